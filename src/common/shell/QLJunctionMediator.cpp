/*
 * Links two cores through a pair of tables that match notifications with pipe messages. Each end
 * listens for the notifications in its outgoing table and sends the matching message down its
 * output pipe. The other end finds that message type in the same table, as its incoming one, and
 * sends the notification on in its own core. Since both ends read the same rows, one new row is
 * enough to carry another notification across.
 */
#include "common/shell/QLJunctionMediator.h"

#include <span>

namespace zd {
namespace {

using Names = QLNotifications;
using Types = PipeAwareModuleConsts;

// Says whether the body travels along. Nothing is the default, so a row whose receiver needs the
// body has to ask for it.
enum class Carries { Nothing, Body };

/// A notification that reappears in the other core, and the message that takes it there.
struct Crossing {
    std::string_view notification;
    std::string_view messageType;
    Carries carries = Carries::Nothing;
    // Defaults to the name it had in the sending core. The initializer reads notification, so this
    // member has to stay declared after it.
    std::string_view arrivesAs = notification;

    // Applied at both ends: once when the message is built and again when it is turned back into a
    // notification.
    Body pass(const Body& body) const { return carries == Carries::Body ? body : Body(); }
};

// No notification is in both tables. One that was would be heard again by the end that has just
// received it, and sent straight back.
constexpr Crossing TO_MODULE[] = {
    {Names::DEACTIVATE_APP, Types::S2M_DEACTIVATE_MODULE},
    {Names::REACTIVATE_APP, Types::S2M_REACTIVATE_MODULE},
    {Names::CLEAR_ALL_PROXIES, Types::S2M_CLEAR_ALL_PROXIES},
    {Names::RETRY_REQUEST, Types::S2M_RETRY_REQUEST},
    {Names::SET_TO_ONLINE_MODE, Types::S2M_SET_TO_ONLINE},
    {Names::SET_TO_OFFLINE_MODE, Types::S2M_SET_TO_OFFLINE},
    {Names::POPUP_YES_CLICK, Types::S2M_POPUP_YES_CLICK, Carries::Body},
    {Names::POPUP_NO_CLICK, Types::S2M_POPUP_NO_CLICK, Carries::Body},
    {Names::POPUP_OK_CLICK, Types::S2M_POPUP_OK_CLICK, Carries::Body},
    {Names::POPUP_CANCEL_CLICK, Types::S2M_POPUP_CANCEL_CLICK, Carries::Body},
    {Names::POPUP_OK_CLICK_LAST_AWARD, Types::S2M_POPUP_OK_CLICK_LAST_AWARD},
    {Names::KEYBOARD_OPENED, Types::S2M_KEYBOARD_OPENED},
    {Names::KEYBOARD_CLOSED, Types::S2M_KEYBOARD_CLOSED},
    {Names::KEYBOARD_CLOSING, Types::S2M_KEYBOARD_CLOSING},
    {Names::KEYBOARD_RECENTER_TEXT_CONTENT, Types::S2M_KEYBOARD_RECENTER_TEXT_CONTENT, Carries::Body},
    {Names::KEYBOARD_RETURN_PRESSED, Types::S2M_KEYBOARD_RETURN_PRESSED},
    {Names::KEYBOARD_APPEND_CHARACTER, Types::S2M_KEYBOARD_APPEND_CHARACTER, Carries::Body},
    {Names::KEYBOARD_DELETE_LAST_CHARACTER, Types::S2M_KEYBOARD_DELETE_LAST_CHARACTER},
};

// The row for clearing views is the one that changes name on the way:
// CLEAR_VIEWS_FROM_PARENT_LAUNCHER in the module arrives as CLEAR_VIEWS_FROM_LAUNCHER in the
// launcher.
constexpr Crossing TO_LAUNCHER[] = {
    {Names::KEYBOARD_SHOW, Types::M2S_KEYBOARD_SHOW, Carries::Body},
    {Names::KEYBOARD_HIDE, Types::M2S_KEYBOARD_HIDE},
    {Names::CLEAR_VIEWS_FROM_PARENT_LAUNCHER, Types::M2S_CLEAR_VIEWS_FROM_PARENT_LAUNCHER, Carries::Nothing,
     Names::CLEAR_VIEWS_FROM_LAUNCHER},
    {Names::SHOW_ALERT_POPUP, Types::M2S_SHOW_ALERT_POPUP, Carries::Body},
    {Names::SHOW_ERROR_POPUP, Types::M2S_SHOW_ERROR_POPUP, Carries::Body},
    {Names::SHOW_RETRY_ERROR_POPUP, Types::M2S_SHOW_RETRY_ERROR_POPUP, Carries::Body},
    {Names::SHOW_SUCCESS_POPUP, Types::M2S_SHOW_SUCCESS_POPUP, Carries::Body},
    {Names::SHOW_QUERY_POPUP, Types::M2S_SHOW_QUERY_POPUP, Carries::Body},
    {Names::SHOW_TIP_POPUP, Types::M2S_SHOW_TIP_POPUP, Carries::Body},
    {Names::SHOW_SAVING_POPUP, Types::M2S_SHOW_SAVING_POPUP, Carries::Body},
    {Names::SHOW_MISSING_FILE_POPUP, Types::M2S_SHOW_MISSING_FILE_POPUP, Carries::Body},
    {Names::SHOW_NO_CONNECTION_POPUP, Types::M2S_SHOW_NO_CONNECTION_POPUP, Carries::Body},
    {Names::HIDE_SAVING_POPUP, Types::M2S_HIDE_SAVING_POPUP, Carries::Body},
    {Names::SHOW_AWARD_SUCCESS_POPUP, Types::M2S_SHOW_AWARD_SUCCESS_POPUP, Carries::Body},
    {Names::USER_VO_UPDATED, Types::M2S_USER_VO_UPDATED},
};

} // namespace

// The spans only point at the tables and the mediator holds a reference to its End, so all of
// these have to outlive every mediator. As statics they do.
struct QLJunctionMediator::End {
    std::string_view outputPipe;
    std::span<const Crossing> outgoing;
    std::span<const Crossing> incoming;
};

// The two ends are mirror images: what is outgoing for one is incoming for the other. Swapping the
// tables of just one end would leave both sending the same rows and recognising none of what
// arrives.
const QLJunctionMediator::End QLJunctionMediator::LAUNCHER_END{Types::SHELL_TO_MODULE_PIPE, TO_MODULE, TO_LAUNCHER};
const QLJunctionMediator::End QLJunctionMediator::MODULE_END{Types::MODULE_TO_SHELL_PIPE, TO_LAUNCHER, TO_MODULE};

Mediator::Interests QLJunctionMediator::listNotificationInterests() const {
    // Starts from the base's list, so the notifications that the base class handles keep coming as
    // well.
    Interests interests = JunctionMediator::listNotificationInterests();
    for (const Crossing& crossing : _end.outgoing) interests.push_back(crossing.notification);
    return interests;
}

void QLJunctionMediator::handleNotification(const Notification& note) {
    // The first matching row wins and ends the call, so a notification that crosses over is not
    // offered to the base.
    for (const Crossing& crossing : _end.outgoing)
        if (note.name == crossing.notification)
            return sendMessage({.type = std::string(crossing.messageType), .body = crossing.pass(note.body)});
    JunctionMediator::handleNotification(note);
}

void QLJunctionMediator::handlePipeMessage(const PipeMessage& message) {
    // The pipe a message came through is not checked; the type alone selects the row.
    for (const Crossing& crossing : _end.incoming)
        if (message.type == crossing.messageType)
            return sendNotification(crossing.arrivesAs, crossing.pass(message.body));
}

void QLJunctionMediator::sendMessage(const PipeMessage& message) {
    // A pipe message does not pass through sendNotification(), where Trailed does the recording,
    // so it is entered in the trail here. Incoming ones are recorded under their notification's
    // name when handlePipeMessage() sends them on.
    NotificationStackTraceVO::getInstance().addNotification(message.type);
    junction().sendMessage(_end.outputPipe, message);
}

// Removes both pipes by name, so either end can use it without knowing which of them is its
// output.
void QLJunctionMediator::removePipes() {
    junction().removePipe(Types::MODULE_TO_SHELL_PIPE);
    junction().removePipe(Types::SHELL_TO_MODULE_PIPE);
}

} // namespace zd
