#pragma once

#include "common/tools/ColourConsts.h"
#include "common/ui/text/FontConsts.h"
#include "platform/display/Sprite.h"

namespace zd {

class NoConnectionPopupView;
class NotificationPopupView;
class QLFacade;
class QLView;

/// The base of every display root. It starts its core once it is on the stage, and shows one view with at most one
/// notification popup above it.
///
/// It speaks to its mediator only by lobby events: bubbling CustomEvents whose body is the lobby's name.
class QLLobby : public Sprite {
public:
    static constexpr std::string_view CLEAR_CUR_MEDIATOR_DATA = "QLLobby.clearCurMediatorData";
    static constexpr std::string_view REGISTER_CUR_VIEW_MEDIATOR = "QLLobby.registerCurViewMediator";
    static constexpr std::string_view POPUP_OK_CLICK = "QLLobby.popupOKClick";
    static constexpr std::string_view POPUP_YES_CLICK = "QLLobby.popupYesClick";
    static constexpr std::string_view POPUP_NO_CLICK = "QLLobby.popupNoClick";
    static constexpr std::string_view POPUP_FILE_DETAILS_CLICK = "QLLobby.popupFileDetailsClick";
    static constexpr std::string_view POPUP_CANCEL_CLICK = "QLLobby.popupCancelClick";
    static constexpr std::string_view POPUP_RETRY_CLICK = "QLLobby.popupRetryClick";
    static constexpr std::string_view POPUP_LOGOUT_CLICK = "QLLobby.popupLogoutClick";
    static constexpr std::string_view POPUP_CLOSE_CLICK = "QLLobby.popupCloseClick";

    explicit QLLobby(std::string_view lobbyName);

    /// Reading it while it is empty is reported. The first name stays.
    const std::string& lobbyName() const;
    void setLobbyName(std::string_view name);

    /// Such a root leaves popups and error reports to its launcher.
    virtual bool isAModuleWithALauncher() const { return false; }

    /// Called by the root's mediator as it registers.
    virtual void setupLobby();

    /// Null when there is none.
    QLView* curView() const { return _curView.get(); }
    void clearCurViewAndMediatorData();

    void showAlertPopup(std::string_view message);
    void showErrorPopup(std::string_view message);
    /// An error popup with Retry beside OK.
    void showRetryErrorPopup(std::string_view message);
    void showSuccessPopup(std::string_view message);
    void showQueryPopup(std::string_view message);
    void showTipPopup(std::string_view message);
    void showMissingFilePopup(std::string_view message);
    void showSavingPopup(std::string_view message);
    void showInternetDetectionPopup(std::string_view message);
    void showNonCloseablePopup(std::string_view message);
    /// Stands apart from the notification popup. Its Retry and Logout are raised as the notification popup's are, and
    /// Retry closes it; Logout leaves that to the sign-out.
    virtual void showNoConnectionPopup(bool requiresLogoutBtn = true);
    void clearNoConnectionPopup();
    /// Removes the notification popup, whatever its type.
    void hidePopup() { clearNotificationPopup(); }
    /// The text of the notification popup opened last, even when that has gone.
    const std::string& curPopupMsg() const { return _curPopupMsg; }

protected:
    /// These two run in this order when the root first reaches the stage.
    virtual void loadFonts();
    virtual void setupFacade();

    virtual QLFacade* facade() const;
    virtual void populateFlashVarsVO();
    virtual uint32_t popupColour() const { return ColourConsts::POPUP_BROWN; }
    virtual std::string_view popupFont() const { return FontConsts::CFF_MIKADO_BOLD; }

    /// Views and popups can be shown once the holders exist.
    virtual void createHolders();
    virtual void clearHolders();
    void createCurViewHolder() { curViewHolder = addChild(make<Sprite>()); }
    void createPopupHolder() { popupHolder = addChild(make<Sprite>()); }
    void clearSingleHolder(const std::shared_ptr<Sprite>& holder);

    virtual void createCurView(std::shared_ptr<QLView> view);
    void clearCurView();

    void createNewNotificationPopup(std::string_view type, std::string_view message);
    void clearNotificationPopup();

    /// Hands a popup of any kind the launch record, has it build itself, and puts it on
    /// top of the others.
    template <class Popup>
    std::shared_ptr<Popup> openPopup(std::shared_ptr<Popup> popup) {
        prepare(*popup);
        popup->setupMe();
        return popupHolder->addChild(std::move(popup));
    }
    /// Stops listening to a held popup, clears it and lets go of it. Null is ignored.
    template <class Popup>
    void closePopup(std::shared_ptr<Popup>& held) {
        if (const auto popup = std::exchange(held, nullptr)) discard(*popup);
    }

    virtual void clearLobby();

    void sendLobbyEvent(std::string_view name);

    std::shared_ptr<Sprite> curViewHolder;
    std::shared_ptr<Sprite> popupHolder;
    std::shared_ptr<NotificationPopupView> _notificationPopupView;
    std::shared_ptr<NoConnectionPopupView> _noConnectionPopupView;

private:
    void onAddedToStage();
    static void prepare(QLView& view);
    void discard(QLView& popup);

    std::string _lobbyName;
    std::shared_ptr<QLView> _curView;
    std::string _curPopupMsg;
};

} // namespace zd
