/*
 * Names the message types that a shell and its module exchange, so that both sides compare the
 * same text. The s2m_ or m2s_ in a type tells its direction. Some types form a dialogue: when a
 * module's proxy pauses for want of a connection, the module sends M2S_SHOW_NO_CONNECTION_POPUP,
 * and a click on Retry comes back as S2M_RETRY_REQUEST. The texts must stay distinct, or a
 * receiver could not tell two messages apart.
 */
#pragma once

#include <string_view>

namespace zd {

/// The names of the two pipes between a launcher and its module, and the types of the messages on them.
struct PipeAwareModuleConsts {
    // The prefix of every other text here. Each literal spells it out, so a change to this
    // constant does not carry over to them.
    static constexpr std::string_view NOTIFICATION_KEY = "PipeAwareModuleConsts.";

    // The pipes are named apart from the messages: their texts have no s2m_ or m2s_ marker.
    static constexpr std::string_view SHELL_TO_MODULE_PIPE = "PipeAwareModuleConsts.shellToModulePipe";
    static constexpr std::string_view MODULE_TO_SHELL_PIPE = "PipeAwareModuleConsts.moduleToShellPipe";

    // From the shell to the module.
    static constexpr std::string_view S2M_CLEAR_CUR_MODULE_DATA = "PipeAwareModuleConsts.s2m_clearCurModuleData";
    // Deactivating and reactivating are separate types, so the type alone tells a receiver which
    // one is meant.
    static constexpr std::string_view S2M_DEACTIVATE_MODULE = "PipeAwareModuleConsts.s2m_deactivateModule";
    static constexpr std::string_view S2M_REACTIVATE_MODULE = "PipeAwareModuleConsts.s2m_reactivateModule";
    static constexpr std::string_view S2M_CLEAR_ALL_PROXIES = "PipeAwareModuleConsts.s2m_clearAllProxies";
    // The connection state is likewise told by two types rather than by one type with a flag.
    static constexpr std::string_view S2M_SET_TO_ONLINE = "PipeAwareModuleConsts.s2m_setToOnline";
    static constexpr std::string_view S2M_SET_TO_OFFLINE = "PipeAwareModuleConsts.s2m_setToOffline";
    // Each popup button has its own type, so the answer can be read without looking at a body.
    static constexpr std::string_view S2M_POPUP_YES_CLICK = "PipeAwareModuleConsts.s2m_popupYesClick";
    static constexpr std::string_view S2M_POPUP_NO_CLICK = "PipeAwareModuleConsts.s2m_popupNoClick";
    static constexpr std::string_view S2M_POPUP_OK_CLICK = "PipeAwareModuleConsts.s2m_popupOkClick";
    static constexpr std::string_view S2M_POPUP_CANCEL_CLICK = "PipeAwareModuleConsts.s2m_popupCancelClick";
    // Differs from S2M_POPUP_OK_CLICK, so a handler that compares with the plain OK type does not
    // match this one.
    static constexpr std::string_view S2M_POPUP_OK_CLICK_LAST_AWARD = "PipeAwareModuleConsts.s2m_popupOkClickLastAward";
    /// Retry was clicked on the no-connection popup, so the module's paused proxies go again.
    static constexpr std::string_view S2M_RETRY_REQUEST = "PipeAwareModuleConsts.s2m_retryRequest";
    // Opened, closing and closed are three types. A handler for closed does not hear of closing.
    static constexpr std::string_view S2M_KEYBOARD_OPENED = "PipeAwareModuleConsts.s2m_keyboardOpened";
    static constexpr std::string_view S2M_KEYBOARD_CLOSED = "PipeAwareModuleConsts.s2m_keyboardClosed";
    static constexpr std::string_view S2M_KEYBOARD_CLOSING = "PipeAwareModuleConsts.s2m_keyboardClosing";
    static constexpr std::string_view S2M_KEYBOARD_RECENTER_TEXT_CONTENT =
        "PipeAwareModuleConsts.s2m_keyboardRecenterTextContent";
    static constexpr std::string_view S2M_KEYBOARD_RETURN_PRESSED = "PipeAwareModuleConsts.s2m_keyboardReturnPressed";
    static constexpr std::string_view S2M_KEYBOARD_APPEND_CHARACTER =
        "PipeAwareModuleConsts.s2m_keyboardAppendCharacter";
    // The text ends in "deleteCharacter", without the "Last" of the constant's name, which matters
    // when searching logs.
    static constexpr std::string_view S2M_KEYBOARD_DELETE_LAST_CHARACTER =
        "PipeAwareModuleConsts.s2m_keyboardDeleteCharacter";
    static constexpr std::string_view S2M_ZENDRILL_MODULE_SEND_STARTUP_DATA =
        "PipeAwareModuleConsts.s2m_zendrillModuleSendStartupData";

    // From the module to the shell.
    static constexpr std::string_view M2S_CLEAR_VIEWS_FROM_PARENT_LAUNCHER =
        "PipeAwareModuleConsts.m2s_clearViewsFromParentLauncher";
    // These two go from the module to the shell, while the keyboard's states and key presses come
    // back as s2m_ types.
    static constexpr std::string_view M2S_KEYBOARD_SHOW = "PipeAwareModuleConsts.m2s_keyboardShow";
    static constexpr std::string_view M2S_KEYBOARD_HIDE = "PipeAwareModuleConsts.m2s_keyboardHide";
    // One type for each kind of popup. The clicks on popup buttons travel the other way, as the
    // s2m_popup types.
    static constexpr std::string_view M2S_SHOW_ALERT_POPUP = "PipeAwareModuleConsts.m2s_showAlertPopup";
    static constexpr std::string_view M2S_SHOW_ERROR_POPUP = "PipeAwareModuleConsts.m2s_showErrorPopup";
    static constexpr std::string_view M2S_SHOW_RETRY_ERROR_POPUP = "PipeAwareModuleConsts.m2s_showRetryErrorPopup";
    static constexpr std::string_view M2S_SHOW_SUCCESS_POPUP = "PipeAwareModuleConsts.m2s_showSuccessPopup";
    static constexpr std::string_view M2S_SHOW_QUERY_POPUP = "PipeAwareModuleConsts.m2s_showQueryPopup";
    static constexpr std::string_view M2S_SHOW_TIP_POPUP = "PipeAwareModuleConsts.m2s_showTipPopup";
    // The saving popup is the only one here with a hide message, M2S_HIDE_SAVING_POPUP.
    static constexpr std::string_view M2S_SHOW_SAVING_POPUP = "PipeAwareModuleConsts.m2s_showSavingPopup";
    static constexpr std::string_view M2S_SHOW_MISSING_FILE_POPUP = "PipeAwareModuleConsts.m2s_showMissingFilePopup";
    /// A proxy of the module has paused for want of a connection.
    static constexpr std::string_view M2S_SHOW_NO_CONNECTION_POPUP = "PipeAwareModuleConsts.m2s_showNoConnectionPopup";
    static constexpr std::string_view M2S_HIDE_SAVING_POPUP = "PipeAwareModuleConsts.m2s_hideSavingPopup";
    // A type of its own, so a handler for M2S_SHOW_SUCCESS_POPUP does not match it.
    static constexpr std::string_view M2S_SHOW_AWARD_SUCCESS_POPUP = "PipeAwareModuleConsts.m2s_showAwardSuccessPopup";
    static constexpr std::string_view M2S_USER_VO_UPDATED = "PipeAwareModuleConsts.m2s_userVoUpdated";
    static constexpr std::string_view M2S_EXIT_ZENDRILL_MODULE = "PipeAwareModuleConsts.m2s_exitZendrillModule";
};

} // namespace zd
