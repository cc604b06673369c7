#pragma once

#include <string_view>

namespace zd {

/// The names of the notifications that every core shares. QLFacade inherits them; the layers below it use them here.
struct QLNotifications {
    static constexpr std::string_view NOTIFICATION_KEY = "QLFacade.";

    // Popups. The body is the popup's text; the saving popup may have none, and the hiding ones have none.
    static constexpr std::string_view SHOW_ALERT_POPUP = "QLFacade.showAlertPopup";
    static constexpr std::string_view SHOW_ERROR_POPUP = "QLFacade.showErrorPopup";
    /// An error popup that offers Retry beside OK, for a call that is kept through its failure.
    static constexpr std::string_view SHOW_RETRY_ERROR_POPUP = "QLFacade.showRetryErrorPopup";
    static constexpr std::string_view SHOW_SUCCESS_POPUP = "QLFacade.showSuccessPopup";
    static constexpr std::string_view SHOW_QUERY_POPUP = "QLFacade.showQueryPopup";
    static constexpr std::string_view SHOW_TIP_POPUP = "QLFacade.showTipPopup";
    static constexpr std::string_view SHOW_SAVING_POPUP = "QLFacade.showSavingPopup";
    static constexpr std::string_view SHOW_SIGNING_IN_POPUP = "QLFacade.showSigningInPopup";
    /// The body is a bool that says whether to offer Logout; none counts as true.
    static constexpr std::string_view SHOW_NO_CONNECTION_POPUP = "QLFacade.showNoConnectionPopup";
    static constexpr std::string_view SHOW_MISSING_FILE_POPUP = "QLFacade.showMissingFilePopup";
    static constexpr std::string_view SHOW_NON_CLOSEABLE_POPUP = "QLFacade.showNonCloseablePopup";
    static constexpr std::string_view HIDE_SAVING_POPUP = "QLFacade.hideSavingPopup";
    static constexpr std::string_view HIDE_SIGNING_IN_POPUP = "QLFacade.hideSigningInPopup";
    static constexpr std::string_view SHOW_AWARD_SUCCESS_POPUP = "QLFacade.showAwardSuccessPopup";

    // Popup clicks. The body is the text of the popup that was clicked; a Retry travels as RETRY_REQUEST, without one.
    static constexpr std::string_view POPUP_OK_CLICK = "QLFacade.popupOkClick";
    static constexpr std::string_view POPUP_YES_CLICK = "QLFacade.popupYesClick";
    static constexpr std::string_view POPUP_NO_CLICK = "QLFacade.popupNoClick";
    static constexpr std::string_view POPUP_CANCEL_CLICK = "QLFacade.popupCancelClick";
    static constexpr std::string_view POPUP_CLOSE_CLICK = "QLFacade.popupCloseClick";
    static constexpr std::string_view POPUP_RETRY_CLICK = "QLFacade.popupRetryClick";
    static constexpr std::string_view POPUP_OK_CLICK_LAST_AWARD = "QLFacade.popupOkClickLastAward";
    static constexpr std::string_view RETRY_REQUEST = "QLFacade.retryRequest";

    // The body is an ErrorReport.
    static constexpr std::string_view SEND_ERROR_REPORT = "QLFacade.sendErrorReport";

    // Clearing views, mediators, proxies and the module.
    static constexpr std::string_view CLEAR_CUR_MEDIATOR_DATA = "QLFacade.clearCurMediatorData";
    static constexpr std::string_view CLEAR_PERSISTENT_MEDIATORS = "QLFacade.clearPersistentMediators";
    static constexpr std::string_view CLEAR_ALL_PROXIES = "QLFacade.clearAllProxies";
    static constexpr std::string_view CLEAR_CUR_MODULE_DATA = "QLFacade.clearCurModuleData";
    static constexpr std::string_view CLEAR_VIEWS_FROM_PARENT_LAUNCHER = "QLFacade.clearViewsFromParentLauncher";
    static constexpr std::string_view CLEAR_VIEWS_FROM_LAUNCHER = "QLFacade.clearViewsFromLauncher";

    // The on-screen keyboard.
    static constexpr std::string_view KEYBOARD_OPENED = "QLFacade.keyboardOpened";
    static constexpr std::string_view KEYBOARD_CLOSED = "QLFacade.keyboardClosed";
    static constexpr std::string_view KEYBOARD_CLOSING = "QLFacade.keyboardClosing";
    /// The body is a double: the selected field's vertical position.
    static constexpr std::string_view KEYBOARD_RECENTER_TEXT_CONTENT = "QLFacade.keyboardTextFieldHeight";
    static constexpr std::string_view KEYBOARD_RETURN_PRESSED = "QLFacade.keyboardReturnPressed";
    static constexpr std::string_view KEYBOARD_HIDE = "QLFacade.keyboardHide";
    /// The body is the selected field's InputTextEvent.
    static constexpr std::string_view KEYBOARD_SHOW = "QLFacade.keyboardShow";
    static constexpr std::string_view KEYBOARD_APPEND_CHARACTER = "QLFacade.keyboardAppendChar";
    static constexpr std::string_view KEYBOARD_DELETE_LAST_CHARACTER = "QLFacade.keyboardDeleteLastChar";

    // The app's state.
    static constexpr std::string_view SET_TO_ONLINE_MODE = "QLFacade.setToOnlineMode";
    static constexpr std::string_view SET_TO_OFFLINE_MODE = "QLFacade.setToOfflineMode";
    static constexpr std::string_view DEACTIVATE_APP = "QLFacade.deactivateApp";
    static constexpr std::string_view REACTIVATE_APP = "QLFacade.reactivateApp";

    // Accomplishments, credits and points.
    static constexpr std::string_view SEND_ACCOMPLISHMENT_DATA = "QLFacade.sendAccomplishmentData";
    static constexpr std::string_view INCREMENT_CREDITS_DISPLAY = "QLFacade.incrementCreditsDisplay";
    static constexpr std::string_view DECREMENT_CREDITS_DISPLAY = "QLFacade.decrementCreditsDisplay";
    static constexpr std::string_view INCREMENT_POINTS_DISPLAY = "QLFacade.incrementPointsDisplay";
    static constexpr std::string_view SPEND_CREDITS = "QLFacade.spendCredits";
    static constexpr std::string_view SPEND_CREDITS_SUCCESS = "QLFacade.spendCreditsSuccess";
    static constexpr std::string_view USER_VO_UPDATED = "QLFacade.userVoUpdated";
    static constexpr std::string_view EXERCISE_SEND_REPORT_SUCCESS = "QLFacade.sendExerciseReportSuccess";

    // A module's life.
    static constexpr std::string_view MODULE_ADDED = "QLFacade.moduleAdded";
    static constexpr std::string_view MODULE_REMOVED = "QLFacade.moduleRemoved";
    static constexpr std::string_view EXIT_MODULE = "QLFacade.exitModule";
    static constexpr std::string_view MODULE_PIPES_CONNECTED_TO_LAUNCHER =
        "QLModuleFacade.ModulePipesConnectedToLauncher";

    // The hosting page, user data, asset downloads, other apps and analytics.
    static constexpr std::string_view MAKE_EXTERNAL_INTERFACE_CALL = "QLFacade.makeExternalInterfaceCall";
    static constexpr std::string_view MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL =
        "QLFacade.makeFlashBridgeExternalInterfaceCall";
    static constexpr std::string_view REQUEST_USER_DATA = "QLFacade.REQUEST_USER_DATA";
    static constexpr std::string_view SAVE_USER_DATA = "QLFacade.SAVE_USER_DATA";
    static constexpr std::string_view RECEIVED_USER_DATA = "QLFacade.RECEIVED_USER_DATA";
    static constexpr std::string_view ADD_MULTIPLE_ASSETS_TO_LOAD_QUEUE = "QLFacade.addMultipleAssetsToLoadQueue";
    static constexpr std::string_view ADD_SINGLE_ASSET_TO_LOAD_QUEUE = "QLFacade.addSingleAssetToLoadQueue";
    static constexpr std::string_view START_ASSET_LOAD_QUEUE = "QLFacade.startAssetLoadQueue";
    static constexpr std::string_view LOAD_ASSETS_PROGRESS = "QLFacade.loadAssetsProgress";
    static constexpr std::string_view LOAD_ASSETS_SUCCESS = "QLFacade.loadAssetsSuccess";
    static constexpr std::string_view CANCEL_ASSET_LOADING = "QLFacade.cancelAssetLoading";
    static constexpr std::string_view LAUNCH_EXTERNAL_APP = "QLFacade.LaunchExternalApp";
    static constexpr std::string_view SEND_EXERCISE_ANALYTICS_EVENT = "QLFacade.SendExerciseAnalyticsEvent";
    static constexpr std::string_view SEND_INTERCOM_ANALYTICS_EVENT = "QLFacade.SendIntercomAnalyticsEvent";
};

} // namespace zd
