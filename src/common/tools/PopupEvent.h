#pragma once

#include "common/tools/CustomEvent.h"

namespace zd {

/// A click on a popup's button. The body is the popup's message, which is its identity; the last three have none.
class PopupEvent : public BodyEvent {
public:
    static constexpr std::string_view EVENT_ID = "PopupEvent.";
    static constexpr std::string_view OK_CLICK = "PopupEvent.OkClick";
    static constexpr std::string_view YES_CLICK = "PopupEvent.YesClick";
    static constexpr std::string_view NO_CLICK = "PopupEvent.NoClick";
    static constexpr std::string_view CANCEL_CLICK = "PopupEvent.CancelClick";
    static constexpr std::string_view RETRY_CLICK = "PopupEvent.RetryClick";
    static constexpr std::string_view FILE_DETAILS_CLICK = "PopupEvent.FileDetailsClick";
    static constexpr std::string_view LOGOUT_CLICK = "PopupEvent.LogoutClick";
    static constexpr std::string_view NO_CONNECTION_POPUP_RETRY_CLICK = "PopupEvent.NoConnectionPopupRetryClick";
    static constexpr std::string_view NO_CONNECTION_POPUP_LOGOUT_CLICK = "PopupEvent.NoConnectionPopupLogoutClick";
    static constexpr std::string_view REACTIVATION_POPUP_OK_CLICK = "PopupEvent.ReactivationPopupOkClick";
    static constexpr std::string_view CLOSE_CLICK = "PopupEvent.CloseClick";
    /// Raised as a plain bubbling Event by a popup that is clearing itself.
    static constexpr std::string_view REMOVE_ME = "PopupEvent.RemoveMe";

    using BodyEvent::BodyEvent;
};

} // namespace zd
