/*
 * Stands between the popup and the server calls. Events of the popup go out as notifications, and
 * the answers come back through handleNotification() and fill its lists. The friends must be in
 * place before the challenges are requested, since a challenge is shown in its buddy's row. A
 * found player leads to an alert or to a question, and the question's subject stays in the shared
 * ZDPopupVO until handlePopupYesClick() turns a Yes into a friend request.
 */
#include "zendrill/launcher/buddies/ZDChallengePopupMediator.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "platform/mvc/Facade.h"
#include "zendrill/api/buddies/ZDAvatarProxy.h"
#include "zendrill/api/buddies/ZDChallengeProxy.h"
#include "zendrill/api/buddies/ZDFriendProxy.h"
#include "zendrill/launcher/buddies/ZDRequestBuddyComponent.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDPopupVO.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

using Names = ZDLauncherNotifications;

void ZDChallengePopupMediator::onRegister() {
    QLMediator::onRegister();
    forward(ZDChallengePopupView::REQUEST_CHALLENGE_DATA, Names::LOAD_FRIENDS_LIST);
    forward(ZDChallengePopupView::REQUEST_FRIEND_DATA, Names::LOAD_FRIEND_REQUESTS);
    forward(ZDChallengePopupView::REQUEST_THUMBNAIL_IMAGE, Names::LOAD_AVATAR);
    forward(ZDRequestBuddyComponent::EVENT_ACCEPT_BUDDY, Names::ACCEPT_FRIEND_REQUEST);
    forward(ZDRequestBuddyComponent::EVENT_DECLINE_BUDDY, Names::DECLINE_FRIEND_REQUEST);
    forward(ZDFriendPopupBuddyComponent::ADD_BUDDY, Names::SEARCH_FOR_FRIEND);
    for (const std::string_view click :
         {ZDChallengeBuddyComponent::EVENT_PLAY_CLICK, ZDChallengeBuddyComponent::EVENT_REMATCH_CLICK,
          ZDChallengeBuddyComponent::EVENT_YOUR_TURN_CLICK})
        _popup.addEventListener(click, this, &ZDChallengePopupMediator::playChallenge);
    // Comes after the listeners, because the popup asks for its first data as soon as it selects a
    // tab while building its stage; without a listener that request would be lost.
    _popup.setupMe();
}

// The lambda keeps a string_view and no copy of the name, so the characters behind
// `notificationName` must outlive the listener, as those of a constant do.
void ZDChallengePopupMediator::forward(std::string_view eventName, std::string_view notificationName) {
    _popup.addEventListener(eventName, this, [this, notificationName](CustomEvent& event) {
        sendNotification(notificationName, event.eventBody());
    });
}

void ZDChallengePopupMediator::playChallenge(CustomEvent& event) {
    const auto& choice = event.eventBody().as<ChallengeChoice>();
    // Stored before the module is requested, since ZDGameProxy takes the challenge's id from
    // ZendrillVO.
    ZendrillVO::getInstance().createChallenge(choice.id, choice.cId);
    sendNotification(Names::LOAD_ZENDRILL_MODULE);
}

// A name that handleAnswer() compares has to be listed here too, or its notification does not
// reach this mediator. The base class's interests stay in, for what is passed on to it.
Mediator::Interests ZDChallengePopupMediator::listNotificationInterests() const {
    return appended(QLMediator::listNotificationInterests(),
                    {Names::CLEAR_CHALLENGE_POPUP_MEDIATOR, Names::LOADED_FRIENDS_LIST, Names::LOADED_FRIEND_REQUESTS,
                     Names::ACCEPTED_FRIEND_REQUEST, Names::DECLINED_FRIEND_REQUEST, Names::SEARCHED_FOR_FRIEND,
                     Names::LOADED_AVATAR, Names::REQUESTED_CHALLENGES});
}

// Clearing is obeyed even when the popup is already gone. For other notifications isCleared() is
// tested first, so that handleAnswer() does not fill a cleared popup; what it does not take goes
// to the base class.
void ZDChallengePopupMediator::handleNotification(const Notification& note) {
    if (note.name == Names::CLEAR_CHALLENGE_POPUP_MEDIATOR)
        clearMediatorData();
    else if (_popup.isCleared() || !handleAnswer(note))
        QLMediator::handleNotification(note);
}

bool ZDChallengePopupMediator::handleAnswer(const Notification& note) {
    if (note.name == Names::LOADED_FRIENDS_LIST) {
        _popup.populateFriendList(note.body.as<BuddyList>());
        // Only now, so that the challenges find their rows.
        sendNotification(Names::REQUEST_CHALLENGES);
    } else if (note.name == Names::REQUESTED_CHALLENGES) {
        _popup.populateChallenges(note.body.as<ChallengeList>());
    } else if (note.name == Names::LOADED_FRIEND_REQUESTS) {
        _popup.populateFriendRequestList(note.body.as<BuddyList>());
    } else if (note.name == Names::ACCEPTED_FRIEND_REQUEST || note.name == Names::DECLINED_FRIEND_REQUEST) {
        // Both lists are loaded again, as an accepted player leaves the requests and joins the
        // buddies.
        _popup.refresh();
    } else if (note.name == Names::LOADED_AVATAR) {
        const auto& loaded = note.body.as<LoadedAvatar>();
        _popup.populateAvatar(loaded.avatar, loaded.friendId);
    } else if (note.name == Names::SEARCHED_FOR_FRIEND) {
        judgeSearch(note.body.as<FoundPlayers>());
    } else {
        return false;
    }
    return true;
}

void ZDChallengePopupMediator::judgeSearch(const FoundPlayers& players) {
    if (players.empty())
        return sendNotification(QLNotifications::SHOW_ALERT_POPUP, PopupConsts::ZD_CANT_ADD_NO_USER_FOUND);

    // Each popup replaces the one before, so the player is left with that of the last player found.
    ZDPopupVO& query = ZDPopupVO::getInstance();
    for (const FoundPlayer& player : players) {
        query.setFriendRequestInfo(player.schoolName ? player.username + "\n from " + *player.schoolName
                                                     : player.username);
        // Set together with the text above, so that after the loop a Yes concerns the player whose
        // question is on screen.
        query.confirmFriendId = player.id;
        if (const auto objection = objectionTo(player))
            sendNotification(QLNotifications::SHOW_ALERT_POPUP, *objection);
        else
            sendNotification(QLNotifications::SHOW_QUERY_POPUP, query.confirmAddFriend());
    }
}

// The first objection that applies wins, and no value means that the player may be asked.
std::optional<std::string> ZDChallengePopupMediator::objectionTo(const FoundPlayer& player) const {
    if (player.id == ZDUserVO::getInstance().zdUserId) return std::string(PopupConsts::ZD_CANT_ADD_YOURSELF_ALERT);
    if (_popup.isInChallengeList(player.id))
        return std::string(PopupConsts::ZD_CANT_ADD_ALREADY_IN_FRIENDS_LIST) + player.username + ".";
    if (_popup.isInRequestList(player.id))
        return player.username + std::string(PopupConsts::ZD_CANT_ADD_THEY_ALREADY_INVITED_YOU_ALERT_PART_2);
    return std::nullopt;
}

// ZDAvatarProxy stays registered and loses just its downloads, whereas the other two proxies are
// removed.
void ZDChallengePopupMediator::clearMediatorData() {
    // Their waiting popup can be dismissed. A late answer would hide the popup of whatever came next, and a late
    // failure would show over a game with OK as its only way on, back to the login menu.
    if (Facade* core = facade()) {
        for (const std::string_view name : {ZDFriendProxy::NAME, ZDChallengeProxy::NAME}) core->removeProxy(name);
        // No row is left to show the pictures, which would take the connection from whatever comes next.
        if (auto* avatars = core->retrieveProxy<ZDAvatarProxy>(ZDAvatarProxy::NAME)) avatars->dropDownloads();
    }
    QLMediator::clearMediatorData();
}

void ZDChallengePopupMediator::handlePopupYesClick(std::string_view message) {
    const ZDPopupVO& query = ZDPopupVO::getInstance();
    // The question is recognised by its text, so the name in ZDPopupVO must be unchanged since it
    // was shown; a Yes to another message sends nothing here.
    if (message == query.confirmAddFriend()) sendNotification(Names::ADD_FRIEND_REQUEST, query.confirmFriendId);
}

} // namespace zd
