/*
 * Sets up the launcher's display root and then reacts to the app, the connectivity probe and the
 * player. Set-up fills the launch record, builds the layers and ends by loading the first view.
 * After that, application events come in through listeners, change a little state here and mostly
 * go out again as lobby events. One flag tracks whether the app is paused; it is cleared on going
 * to the background and set again only when the player confirms. The content layer holds views and
 * at most one module, and replacing a module runs through clearCurModuleData().
 */
#include "common/shell/QLLauncher.h"

#include "common/api/QLURLMonitor.h"
#include "common/downloads/DownloadedAssetsVO.h"
#include "common/keyboard/KeyboardView.h"
#include "common/model/Address.h"
#include "common/model/AppInfoTool.h"
#include "common/model/ExternalAppURIObject.h"
#include "common/model/NetworkStatusVO.h"
#include "common/model/UserAgentBuilderTool.h"
#include "common/shell/QLModule.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/URLCoder.h"
#include "common/ui/popups/ReactivationPopupView.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"

#include <fmt/format.h>

namespace zd {
namespace {

constexpr std::string_view NEEDS_OVERRIDE = "needs to be overridden";
constexpr std::string_view PARAMETERS_MARK = "//?";

constexpr Milliseconds EXTERNAL_APP_WAIT{3000};
/// A wait that took this long was held up, so the other app must have had the device meanwhile.
constexpr Milliseconds EXTERNAL_APP_WAIT_LIMIT{4000};

} // namespace

// The order matters: the launch record is filled before createStageFill() reads the screen size
// from it, and the fill is added before the holders so that it lies beneath them.
void QLLauncher::setupLobby() {
    Stage::getInstance().addEventListener(OrientationEvent::ORIENTATION_CHANGING, this,
                                          &QLLauncher::onOrientationChanging);
    populateFlashVarsVO();
    createStageFill();
    listenToApplication();
    createHolders();
    setupTrackingCodes();
    loadFirstView();
}

void QLLauncher::onOrientationChanging(OrientationEvent& event) {
    const auto isNatural = [](Orientation orientation) {
        return orientation == Orientation::Default || orientation == Orientation::UpsideDown;
    };
    const Stage& stage = Stage::getInstance();
    // Works out whether the device's natural position is the landscape one, then lets through only
    // turns that stay landscape. On a 1024 by 768 stage at Default it is, so a turn to UpsideDown
    // goes ahead and a quarter turn is prevented. If the same wide stage is already a quarter turn
    // round, it is not, and the two natural positions are refused.
    const bool landscapeIsNatural = stage.stageWidth() <= stage.stageHeight() || isNatural(stage.orientation());
    if (landscapeIsNatural != isNatural(event.afterOrientation)) event.preventDefault();
}

void QLLauncher::populateFlashVarsVO() {
    populateDeviceAndAppParameters();
    buildRequestAgent();
}

void QLLauncher::populateDeviceAndAppParameters() {
    const Stage& stage = Stage::getInstance();
    const AppInfo app = AppInfoTool::getAppInfo();
    FlashVarsVO::getInstance().populateVO({
        .lobbyName = lobbyName(),
        .capabilities = CapabilityUtility::determineCapabilities(stage.stageWidth(), stage.stageHeight()),
        .browserVersionLabel = "",
        .appVersionNum = app.appVersionNumber,
        .appPath = app.appPath,
    });
}

void QLLauncher::buildRequestAgent() {
    // The platform is read from the launch record, so that has to be filled first. Whatever is
    // neither Android nor iOS takes the desktop branch.
    const FlashVarsVO& flashVars = FlashVarsVO::getInstance();
    if (flashVars.isAndroid())
        UserAgentBuilderTool::android();
    else if (flashVars.isIOS())
        UserAgentBuilderTool::ios();
    else
        UserAgentBuilderTool::desktop();
}

void QLLauncher::createStageFill() {
    const FlashVarsVO& flashVars = FlashVarsVO::getInstance();
    const Rect screen{0, 0, double(flashVars.screenResolutionX()), double(flashVars.screenResolutionY())};
    const auto fill = addChild(make<Sprite>());
    fill->addChild(make<Shape>(screen, Pixel::fromRgb(ColourConsts::BLACK)));
    // The fill covers the whole screen and is only a backdrop, so neither it nor its shape may
    // become the target of a click.
    fill->setMouseEnabled(false);
    fill->setMouseChildren(false);
}

// Like loadFirstView(), this only logs in the base, and setupLobby() carries on regardless.
void QLLauncher::setupTrackingCodes() {
    QLLogger::warning(NEEDS_OVERRIDE);
}

void QLLauncher::loadFirstView() {
    QLLogger::warning(NEEDS_OVERRIDE);
}

void QLLauncher::listenToApplication() {
    // Set before the listeners are added, so that an activation during start-up does not bring up
    // the pause popup.
    _isActivated = true;
    Application& app = Application::getInstance();
    app.addEventListener(Application::ACTIVATE, this, &QLLauncher::onActivate);
    app.addEventListener(Application::DEACTIVATE, this, &QLLauncher::handleDeactivate);
    app.addEventListener(Application::EXITING, this, [] { QLLogger::debug("The app is exiting"); });
    app.addEventListener(KeyboardEvent::KEY_DOWN, this, &QLLauncher::onKeyDown);
    app.addEventListener(InvokeEvent::INVOKE, this, &QLLauncher::onInvoke);
    app.addEventListener(InvokeEvent::BROWSER_INVOKE, this, &QLLauncher::onInvoke);
}

void QLLauncher::handleDeactivate() {
    // A second deactivation while the app is still paused ends here, so DEACTIVATE_APP goes out
    // once per pause.
    if (!std::exchange(_isActivated, false)) return;
    // Read by the timer in launchExternalApp() to tell whether another app took over.
    _launchExternalAppDeactivatedCalled = true;
    sendLobbyEvent(DEACTIVATE_APP);
}

// Coming back to the foreground does not resume anything by itself. The flag stays false until OK
// on the popup leads to reactivate().
void QLLauncher::onActivate() {
    if (!_isActivated) showReactivationPopup();
}

void QLLauncher::showReactivationPopup() {
    // The app may come and go several times before the player answers, and each return gets here.
    // Closing the earlier popup keeps them from piling up.
    closePopup(_reactivationPopupView);
    _reactivationPopupView =
        openPopup(make<ReactivationPopupView>(PopupConsts::LOBBY_REACTIVATE_ALERT, popupColour(), popupFont()));
    _reactivationPopupView->addEventListener(PopupEvent::REACTIVATION_POPUP_OK_CLICK, this, [this] {
        closePopup(_reactivationPopupView);
        reactivate();
    });
}

void QLLauncher::reactivate() {
    _isActivated = true;
    // Reactivating resumes the paused calls, and one that still cannot get through asks for the popup again.
    clearNoConnectionPopup();
    sendLobbyEvent(REACTIVATE_APP);
}

void QLLauncher::onKeyDown(KeyboardEvent& event) {
    if (event.keyCode != KeyboardEvent::BACK) return;
    // Without this the platform would carry out its own Back action as well.
    event.preventDefault();
    handleNavigateBack();
}

// Has to run before the query is created, as it looks at the popup still showing. Say a saving
// popup lies at depth 1: asking "Leave?" notes its type, text and depth. Asking "Leave?" again
// matches neither branch, so the note stays. Asking "Stop?" while "Leave?" is up drops it.
void QLLauncher::rememberDisplacedPopup(std::string_view query) {
    const auto& popup = _notificationPopupView;
    if (!popup || (popup->popupType() == NotificationPopupView::POPUP_TYPE_QUERY && popup->message() != query))
        _displacedPopup.reset();
    else if (popup->popupType() != NotificationPopupView::POPUP_TYPE_QUERY)
        _displacedPopup = {popup->popupType(), popup->message(), popupHolder->getChildIndex(*popup).value_or(0)};
}

void QLLauncher::restoreDisplacedPopup() {
    // The exchange empties the note first, so a popup comes back at most once. If another
    // notification popup is showing by now, the note is dropped and that popup stays.
    const auto displaced = std::exchange(_displacedPopup, std::nullopt);
    if (!displaced || _notificationPopupView) return;
    createNewNotificationPopup(displaced->type, displaced->message);
    // On top, a waiting popup without buttons would bar the way to a no-connection popup that lay above it.
    popupHolder->setChildIndex(*_notificationPopupView, displaced->depth);
}

void QLLauncher::exitApp() {
    Application::getInstance().exit();
}

// Only the first argument is looked at, and an event without arguments is ignored.
void QLLauncher::onInvoke(InvokeEvent& event) {
    if (!event.arguments.empty()) parseInvokeEventObject(event.arguments.front());
}

// For example, "x//?%7B%22a%22%3A1%7D" is cut after the mark and unescaped to {"a":1}, which is
// passed on. Valid JSON that is no object, such as 5 or a list, is dropped, so handleOnInvoke()
// can count on an object.
void QLLauncher::parseInvokeEventObject(std::string_view address) {
    const size_t mark = address.find(PARAMETERS_MARK);
    if (mark == std::string_view::npos) return;
    const auto parameters = QLJson::tryParse(URLCoder::unescape(address.substr(mark + PARAMETERS_MARK.size())));
    if (parameters && parameters->is_object()) handleOnInvoke(*parameters);
}

void QLLauncher::handleOnInvoke(const Json&) {
    QLLogger::warning("Override handleOnInvoke in your Launcher.");
}

void QLLauncher::launchExternalApp(const ExternalAppURIObject& app) {
    // Cleared for each launch, or a pause from earlier on would pass for the other app having
    // opened.
    _launchExternalAppDeactivatedCalled = false;
    const Milliseconds start = Clock::getInstance().now();
    // The store address is copied into the callback, because the app object is only a reference
    // and may be gone when the timer fires.
    _launchExternalAppTimer.startOnce(EXTERNAL_APP_WAIT, [this, start, storePage = app.fallbackStoreURL()] {
        const Milliseconds elapsed = Clock::getInstance().now() - start;
        QLLogger::debug(fmt::format("Went to the background: {}", _launchExternalAppDeactivatedCalled));
        QLLogger::debug(fmt::format("Waited for the other app: {:.0f} ms", elapsed.count()));
        // Both signs have to be missing before the store opens. With no deactivation and 3010 ms
        // elapsed it does; with 9000 ms it does not, even if no deactivation was seen.
        if (!_launchExternalAppDeactivatedCalled && elapsed < EXTERNAL_APP_WAIT_LIMIT) openAddress(storePage);
    });
    // Opened last, so the flag is cleared and the clock is running before the other app can take
    // over.
    openAddress(app.installedAppURL());
}

void QLLauncher::setupURLMonitor() {
    const bool allowed = FlashVarsVO::getInstance().internetConnectionAllowed;
    QLLogger::debug(fmt::format("internetConnectionAllowed: {}", allowed));
    NetworkStatusVO& network = NetworkStatusVO::getInstance();
    // An existing monitor means that this has been done before. Going on would add the listeners a
    // second time and put up a waiting popup again.
    if (!allowed || network.qlUrlMonitor()) return;

    // Goes up before the probe starts, because the end of the set-up and the timeout both take it
    // down. Later changes of status leave the popups alone.
    showInternetDetectionPopup(PopupConsts::LOBBY_URL_MONITOR_CHECKING_INTERNET_CONNECTION);
    network.addEventListener(NetworkStatusVO::URL_MONITOR_INITIAL_SETUP_COMPLETE, this, [this] {
        hidePopup();
        sendLobbyEvent(URL_MONITOR_INITIAL_SETUP_COMPLETE);
    });
    network.addEventListener(NetworkStatusVO::URL_MONITOR_CHANGED_TO_ONLINE, this,
                             [this] { sendLobbyEvent(URL_MONITOR_CHANGED_TO_ONLINE); });
    network.addEventListener(NetworkStatusVO::URL_MONITOR_CHANGED_TO_OFFLINE, this,
                             [this] { sendLobbyEvent(URL_MONITOR_CHANGED_TO_OFFLINE); });
    network.addEventListener(NetworkStatusVO::URL_MONITOR_TIMEOUT, this, [this] {
        hidePopup();
        sendLobbyEvent(URL_MONITOR_TIMEOUT);
    });
    QLURLMonitor::install();
    // Comes after the listeners, so an outcome that is reported at once is not missed.
    network.setupURLMonitor();
}

void QLLauncher::showSigningInPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_SIGNING_IN, message);
}

// Clears first, so that a repeated call does not stack new layers on old ones. The keyboard's
// layer is made before the popups' one, and the keyboard itself last, as it needs its holder.
void QLLauncher::createHolders() {
    clearHolders();
    createCurViewHolder();
    createKeyboardHolder();
    createPopupHolder();
    createKeyboardView();
}

void QLLauncher::createKeyboardView() {
    _keyboardView = _keyboardHolder->addChild(make<KeyboardView>());
    // Sent once the field is set, so a listener can already fetch the keyboard through
    // keyboardView().
    sendLobbyEvent(REGISTER_KEYBOARD_MEDIATOR);
}

void QLLauncher::clearHolders() {
    clearSingleHolder(_keyboardHolder);
    QLLobby::clearHolders();
}

void QLLauncher::createCurView(std::shared_ptr<QLView> view) {
    // Has to be read before the next line, which empties _curModule. The hook waits until the new
    // view is in place.
    const bool replacesModule = _curModule != nullptr;
    clearCurModuleData();
    QLLobby::createCurView(std::move(view));
    if (replacesModule) onModuleReplacedByView();
}

void QLLauncher::createModule(std::shared_ptr<QLModule> module) {
    clearCurModuleData();
    // Stored before it is added to the stage, so curModule() already returns the new module while
    // its core starts.
    _curModule = std::move(module);
    // The module starts its core as it reaches the stage, so it is ready for the pipes by the time of the event.
    curViewHolder->addChild(_curModule);
    sendLobbyEvent(MODULE_LOADED);
}

// The event goes out while curModule() still returns the module, so listeners can take leave of it
// before it is removed.
void QLLauncher::clearCurModuleData() {
    sendLobbyEvent(CLEAR_CUR_MODULE_DATA);
    clearCurModule();
}

void QLLauncher::clearCurModule() {
    // The local pointer keeps the module alive until it has left its parent, though curModule() is
    // null by then. Without a module this does nothing, but the record of downloaded assets is
    // reset either way.
    if (const auto module = std::exchange(_curModule, nullptr)) module->removeFromParent();
    DownloadedAssetsVO::getInstance().resetVO();
}

} // namespace zd
