/*
 * Drives the registration web views through the launcher's real notifications, with a recording
 * backend in place of a platform web view. A notification reaches the launcher root, the manager
 * opens or places its pages, and the backend notes each address and view port for the tests to
 * read. The preload notification has to come before any test looks at a page, since the helpers
 * index into the pages opened so far.
 */
#include "common/ui/buttons/ButtonComponent.h"
#include "platform/host/Application.h"
#include "platform/host/WebViewBackend.h"
#include "support/ShellTest.h"
#include "zendrill/launcher/core/ZDLauncher.h"
#include "zendrill/launcher/core/ZDLauncherFacade.h"
#include "zendrill/launcher/popups/ZDLoginPopupView.h"
#include "zendrill/launcher/webviews/ZDWebViewMananger.h"
#include "zendrill/model/ZDConfig.h"

namespace zd {
namespace {

using Notes = ZDLauncherFacade;
using testing::ElementsAre;

constexpr const char* ADDRESS = "https://site.example/au/tablet";

/// Keeps what its pages are asked to do.
struct RecordingBackend : WebViewBackend {
    struct RecordingPage : Page {
        void load(const std::string& address) override { loads.push_back(address); }
        void place(std::optional<Rect> newViewPort) override { viewPort = newViewPort; }

        std::vector<std::string> loads;
        // Empty while the page is hidden, which is what showing() goes by.
        std::optional<Rect> viewPort;
        // The callback handed to open(); a test calls it to play a failed load.
        std::function<void()> fail;
    };

    std::shared_ptr<Page> open(std::function<void()> onLoadError) override {
        const auto page = std::make_shared<RecordingPage>();
        page->fail = std::move(onLoadError);
        pages.push_back(page);
        return page;
    }

    // Weak, so that the backend keeps no page alive and expired() tells whether the launcher has
    // let go of it.
    std::vector<std::weak_ptr<RecordingPage>> pages;
};

/// The real root on its login menu, at half as large again as the design screen.
class RegistrationWebViews : public ShellTest {
protected:
    RegistrationWebViews() {
        // 1536 by 1152 is 1.5 times 1024 by 768, so positions in these tests are device pixels and
        // not design units.
        setUpDevice(1536, 1152);
        installSecretStore();
        // Has to be in place before the manager is created, as that is when the pages are opened.
        WebViews::getInstance().backend = &backend;
        ZDConfig::getInstance().signUpAddress = ADDRESS;
        FlashVarsVO::getInstance().internetConnectionAllowed = false;
        root = stage().addChild(make<ZDLauncher>()).get();
        runFrames(2);
    }

    static void send(std::string_view name) { ZDLauncherFacade::getInstance().sendNotification(name); }
    // Pages are told apart by the order in which they were opened: student first, adult second.
    // The reference holds only while the launcher still owns the page, because the locked pointer
    // is gone when this returns.
    RecordingBackend::RecordingPage& student() const { return *backend.pages.at(0).lock(); }
    RecordingBackend::RecordingPage& adult() const { return *backend.pages.at(1).lock(); }

    /// "student", "adult", both or neither. Each page must have its bar and buttons exactly while it shows.
    std::string showing() const {
        std::string names;
        for (const size_t index : {0, 1}) {
            const bool shown = backend.pages.at(index).lock()->viewPort.has_value();
            // Relies on the views standing on the stage in the same order as the backend's pages.
            for (const auto& part : findAll<ZDWebView>().at(index)->children()) EXPECT_EQ(part->visible(), shown);
            if (shown) names += index == 0 ? "student" : "adult";
        }
        // If both pages showed, this would be "studentadult", so comparing with one name also
        // proves that the other is hidden.
        return names;
    }

    RecordingBackend backend;
    ZDLauncher* root = nullptr;
};

TEST_F(RegistrationWebViews, BothPreloadOnceAndAtMostOneShowsUntilTheLoginMenuIsLeft) {
    // With no manager yet, each of these requests has to pass without opening a page.
    for (const auto request : {Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW, Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW,
                               Notes::HIDE_ALL_WEB_VIEWS, Notes::CLEAR_WEB_VIEW_MANAGER})
        send(request);
    EXPECT_TRUE(backend.pages.empty());

    send(Notes::CREATE_WEB_VIEW_MANAGER_AND_PRELOAD);
    // The repeat must neither open a second pair nor load again; the size check here and the load
    // checks below would show it.
    send(Notes::CREATE_WEB_VIEW_MANAGER_AND_PRELOAD);
    ASSERT_EQ(backend.pages.size(), 2u);
    // The last child is drawn on top, so the manager lies over the menu.
    EXPECT_EQ(root->children().back()->className(), "ZDWebViewMananger");
    EXPECT_EQ(showing(), "");

    send(Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW);
    EXPECT_EQ(showing(), "student");
    // The page leaves a strip of 90 pixels at the top, which is 60 design units at 1.5, and fills
    // the rest: 1152 - 90 = 1062.
    EXPECT_EQ(student().viewPort, (Rect{0, 90, 1536, 1062}));
    send(Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW);
    EXPECT_EQ(showing(), "adult");
    root->showLoginPopup();
    // The popup's own button event must lead to the same page as the notification, and take the
    // adult page's place.
    findAll<ZDLoginPopupView>().at(0)->sendEvent(ZDLoginPopupView::STUDENT_REGISTER_CLICK);
    EXPECT_EQ(showing(), "student");
    send(Notes::HIDE_ALL_WEB_VIEWS);
    EXPECT_EQ(showing(), "");
    // One load for each page after all the showing and hiding: a view is moved in and out of sight
    // and not loaded anew.
    EXPECT_THAT(student().loads, ElementsAre(ADDRESS));
    EXPECT_THAT(adult().loads, ElementsAre(ADDRESS));

    root->createDecommissionedMenuView();
    // Leaving the login menu must free the pages and not merely hide them.
    EXPECT_TRUE(backend.pages[0].expired() && backend.pages[1].expired());
    EXPECT_TRUE(findAll<ZDWebViewMananger>().empty());
}

TEST_F(RegistrationWebViews, AFailedLoadIsLoggedStartOverTriesAgainAndCloseKeepsThePage) {
    send(Notes::CREATE_WEB_VIEW_MANAGER_AND_PRELOAD);
    send(Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW);
    student().fail();
    runFrames(1);
    EXPECT_THAT(takeErrors(), ElementsAre("Could not load https://site.example/au/tablet in the WebView"));

    // Start over sits at the left of the top strip and close at the right, both at a height of 40
    // and so above the page, which begins at 90.
    click({30, 40});
    EXPECT_THAT(student().loads, ElementsAre(ADDRESS, ADDRESS));
    EXPECT_EQ(showing(), "student");
    click({1490, 40});
    EXPECT_EQ(showing(), "");
    send(Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW);
    // Still the first load and the one from starting over; closing and showing again adds none.
    EXPECT_EQ(student().loads.size(), 2u);
    EXPECT_EQ(adult().loads.size(), 1u);

    // A click event that comes from the view itself, and from none of its buttons, is logged as an
    // error and does nothing silently.
    findAll<ZDWebView>().at(0)->sendEvent(ButtonComponent::CLICK);
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));
}

TEST_F(RegistrationWebViews, AShowingViewStaysAwayFromGoingToTheBackgroundUntilThePlayerResumes) {
    const auto leaveAndReturn = [] {
        Application::getInstance().deactivate();
        Application::getInstance().activate();
    };
    send(Notes::CREATE_WEB_VIEW_MANAGER_AND_PRELOAD);
    send(Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW);
    leaveAndReturn();
    // A second trip to the background, with the view already hidden, must not make the launcher
    // forget which view to bring back.
    leaveAndReturn();
    EXPECT_EQ(showing(), "");
    clickButton("okBtn");
    EXPECT_EQ(showing(), "adult");

    leaveAndReturn();
    // A request made before the player resumes replaces the remembered view, so the student page
    // comes back and not the adult one.
    send(Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW);
    clickButton("okBtn");
    EXPECT_EQ(showing(), "student");
}

} // namespace
} // namespace zd
