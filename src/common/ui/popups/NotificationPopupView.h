#pragma once

#include "common/ui/popups/PopupShell.h"

namespace zd {

/// A standard message to the player, whose type chooses its sound, icon and buttons. It reports a click as a
/// PopupEvent that carries the message, and then clears itself, except after File details.
class NotificationPopupView : public PopupShell {
public:
    static constexpr std::string_view POPUP_TYPE_ERROR = "popupTypeError";
    /// An error whose call waits to be tried again: Retry, or OK to give it up.
    static constexpr std::string_view POPUP_TYPE_RETRY_ERROR = "popupTypeRetryError";
    static constexpr std::string_view POPUP_TYPE_ALERT = "popupTypeAlert";
    static constexpr std::string_view POPUP_TYPE_SUCCESS = "popupTypeSuccess";
    static constexpr std::string_view POPUP_TYPE_QUERY = "popupTypeQuery";
    static constexpr std::string_view POPUP_TYPE_TIP = "popupTypeTip";
    static constexpr std::string_view POPUP_TYPE_SAVING = "popupTypeSaving";
    static constexpr std::string_view POPUP_TYPE_MISSING_FILE = "popupTypeMissingFile";
    static constexpr std::string_view POPUP_TYPE_NO_CONNECTION = "popupTypeNoConnection";
    /// These have no button, so only their owner removes them.
    static constexpr std::string_view POPUP_TYPE_SIGNING_IN = "popupTypeSigningIn";
    static constexpr std::string_view POPUP_TYPE_INTERNET_DETECTION = "popupTypeInternetDetection";
    static constexpr std::string_view POPUP_TYPE_NON_CLOSEABLE = "popupTypeNonCloseable";

    /// The colour is 0xRRGGBB. A popup of any other type shows only its message.
    NotificationPopupView(std::string_view popupType, std::string_view message, uint32_t fontColour,
                          std::string_view fontName)
        : _popupType(popupType), _message(message), _fontColour(fontColour), _fontNameStr(fontName) {}

    const std::string& popupType() const { return _popupType; }
    const std::string& message() const { return _message; }

protected:
    static constexpr std::string_view OK_BTN = "okBtn";
    static constexpr std::string_view YES_BTN = "yesBtn";
    static constexpr std::string_view NO_BTN = "noBtn";
    static constexpr std::string_view CANCEL_BTN = "cancelBtn";
    static constexpr std::string_view RETRY_BTN = "retryBtn";
    static constexpr std::string_view LOGOUT_BTN = "logoutBtn";
    static constexpr std::string_view FILE_DETAILS_BTN = "fileDetailsBtn";

    /// The slots of a single button and of a pair.
    static constexpr std::string_view BTN_1_OF_1 = "btn_1of1";
    static constexpr std::string_view BTN_1_OF_2 = "btn_1of2";
    static constexpr std::string_view BTN_2_OF_2 = "btn_2of2";

    void buildStage() override;
    void onButtonClick(Event& event) override;

    std::shared_ptr<ButtonComponent> createAndAddNewButton(const Art& art, std::string_view title,
                                                           std::string_view slot);

    bool _noConnectionPopupRequiresLogoutBtn = true;
    /// Null unless the type has that button.
    std::shared_ptr<ButtonComponent> _okBtnComponent;
    std::shared_ptr<ButtonComponent> _yesBtnComponent;
    std::shared_ptr<ButtonComponent> _noBtnComponent;
    std::shared_ptr<ButtonComponent> _cancelBtnComponent;
    std::shared_ptr<ButtonComponent> _retryBtnComponent;
    std::shared_ptr<ButtonComponent> _logoutBtnComponent;
    std::shared_ptr<ButtonComponent> _fileDetailsBtnComponent;

private:
    void createPartsOfType();

    void createAlertIcon();
    void createErrorIcon();
    void createSuccessIcon();
    void createQueryIcon();
    void createTipIcon();
    void createSavingIcon();
    void createSigningInIcon();
    void createNewIcon(const Art& art, std::string_view sequenceName);
    void createNewWhiteSpinner();

    void createOkBtn(std::string_view slot);
    void createYesBtn(std::string_view slot);
    void createNoBtn(std::string_view slot);
    void createCancelBtn(std::string_view slot);
    void createRetryBtn(std::string_view slot);
    void createLogoutBtn(std::string_view slot);
    void createFileDetailsBtn(std::string_view slot);
    /// In design coordinates.
    static Point getButtonPoint(std::string_view slot);

    void updateMessage();

    std::string _popupType;
    std::string _message;
    uint32_t _fontColour;
    std::string _fontNameStr;
    std::shared_ptr<AnimatedSpriteComponent> _iconComponent;
};

} // namespace zd
