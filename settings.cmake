# Everything that differs between one installation of Zendrill and another. Give a value on the command line,
#     cmake --preset release -DZENDRILL_COMPETITION_SERVER=https://games.example.org
# or a file of them with `cmake -C`. The defaults reach no one. Server bases are HTTPS, without a trailing slash.

# Anyone can read what is built into the web page. It gets these settings, and every other one is empty there.
set(ZENDRILL_PUBLIC_SETTINGS ENVIRONMENT COMPETITION_SERVER COMPETITION_SERVER_STAGING PAGE_HOSTS PAGE_USES_ORIGIN
    WEB_SITE MAKER_ADDRESS FILE_DOMAIN ERROR_SERVER MAIN_APP_ERROR_PROJECT_ID MAIN_APP_ERROR_API_KEY INTEGRITY)

zendrill_setting(ENVIRONMENT "production" "Which of each server's addresses is used: production, staging or demo")

# Servers
zendrill_setting(COMPETITION_SERVER "https://competition.invalid" "The competition server")
zendrill_setting(COMPETITION_SERVER_STAGING "https://staging.competition.invalid" "The competition server for staging")
zendrill_setting(PLATFORM_SERVER "https://platform.invalid" "The learning platform, which signs students in")
zendrill_setting(PLATFORM_SERVER_STAGING "https://staging.platform.invalid" "The learning platform for staging")
zendrill_setting(PLATFORM_SERVER_DEMO "https://demo.platform.invalid" "The learning platform for demos")
zendrill_setting(CONTENT_SERVER "https://content.invalid" "The content service, without its path")
zendrill_setting(CONTENT_SERVER_STAGING "https://staging.content.invalid" "The content service for staging")
zendrill_setting(CONTENT_SERVER_DEMO "https://demo.content.invalid" "The content service for demos")
zendrill_setting(ASSET_SERVER "https://assets.invalid" "The asset server")
zendrill_setting(PROBE_FILE "test.txt" "The small file on the asset server that tells whether the app is online")
zendrill_setting(PAGE_HOSTS "" "A list of further competition servers that a web page's host parameter may name")
zendrill_setting(PAGE_USES_ORIGIN "no" "With yes, the address that a web page was served from replaces every server")

# Links
zendrill_setting(WEB_SITE "https://zendrill.invalid" "Zendrill's web site, which has the registration page")
zendrill_setting(MAKER_ADDRESS "https://maker.invalid" "The maker's web site, named in error notices")
zendrill_setting(FILE_DOMAIN "assets.invalid" "The domain that a school is asked to unblock when a file is blocked")
zendrill_setting(DECOMMISSIONED_ADDRESS "https://maker.invalid" "What the menu links to once the competition has closed")
zendrill_setting(MAIN_APP_IOS_STORE "https://ios.store.invalid" "The iOS store page of the maker's main app")
zendrill_setting(MAIN_APP_ANDROID_STORE "https://android.store.invalid" "The Android store page of the maker's main app")
zendrill_setting(APP_SCHEMES "quorlane;itms-apps;market" "A list of the schemes, besides http and https, that may be opened")
zendrill_setting(LAUNCH_SCHEME "zendrill" "The scheme of the address that launches this app")

# Error notices. With no project id or no key, none is posted.
zendrill_setting(ERROR_SERVER "https://errors.invalid" "The error-tracking service")
zendrill_setting(ERROR_PROJECT_ID "" "The project that the app reports to")
zendrill_setting(ERROR_API_KEY "" "The key of that project")
zendrill_setting(WEB_PAGE_ERROR_PROJECT_ID "" "Zendrill's project for its web page")
zendrill_setting(WEB_PAGE_ERROR_API_KEY "" "The key of that project")
zendrill_setting(MAIN_APP_ERROR_PROJECT_ID "" "The main app's project, to which a game without a launcher reports")
zendrill_setting(MAIN_APP_ERROR_API_KEY "" "The key of that project")
zendrill_setting(MAIN_APP_SECOND_ERROR_PROJECT_ID "" "The main app's other project")

# Analytics. Events are only written to the debug log.
zendrill_setting(TRACKER_IOS_PROD "" "The property id on iOS in production")
zendrill_setting(TRACKER_IOS_DEV "" "The property id on iOS in any other environment")
zendrill_setting(TRACKER_ANDROID_PROD "" "The property id on Android in production")
zendrill_setting(TRACKER_ANDROID_DEV "" "The property id on Android in any other environment")

# Competition secrets. These two, ERROR_PROJECT_ID and ERROR_API_KEY can also come from the environment at run time.
zendrill_setting(INTEGRITY "" "What the competition server checks scores with: multiplier,constant,mask,factor,addend")
zendrill_setting(ADMIN_CODE "" "The code of a final's admin lock: four of the letters D, E, F, M, O, R, S and W")
