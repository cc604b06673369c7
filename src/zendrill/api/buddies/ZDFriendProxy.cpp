/*
 * Runs six buddy calls through one table, whose rows tie a request's subtype to its notifications,
 * its popup text and its failure texts. The public methods build a request and pass it to call(),
 * and when the answer comes, the subtype stored in that request finds the row again. No state is
 * kept here between call and answer, which is what lets several calls overlap. When there is no
 * token there is no request either, so the row is then found by the name of the notification that
 * asked.
 */
#include "zendrill/api/buddies/ZDFriendProxy.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/QLNotifications.h"
#include "zendrill/api/ListReader.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"

#include <algorithm>

namespace zd {
namespace {

using Notes = ZDLauncherNotifications;

/// What tells one buddy call from another.
struct Operation {
    std::string_view subType;
    // Read only when a token could not be had; a successful call never looks at it.
    std::string_view askedBy;
    std::string_view answeredBy;
    std::string_view waitingText;
    FailureTexts failure;
};

// Both subType and askedBy must be unique among the rows, because the search stops at the first
// match. A new subtype needs a row here before it can be sent.
constexpr Operation OPERATIONS[] = {
    {ZDFriendRequest::FRIENDS,
     Notes::LOAD_FRIENDS_LIST,
     Notes::LOADED_FRIENDS_LIST,
     PopupConsts::LOADING_DATA_MSG,
     {"Zendrill - Error loading friends", "Zendrill - OAUTH - Error loading friends",
      PopupConsts::ZD_FRIENDS_LIST_LOAD_ERROR}},
    {ZDFriendRequest::REQUESTS,
     Notes::LOAD_FRIEND_REQUESTS,
     Notes::LOADED_FRIEND_REQUESTS,
     PopupConsts::LOADING_DATA_MSG,
     {"Zendrill - Error loading requests", "Zendrill - OAUTH - Error loading requests",
      PopupConsts::ZD_FRIEND_REQUESTS_LOAD_ERROR}},
    {ZDFriendRequest::SEARCH,
     Notes::SEARCH_FOR_FRIEND,
     Notes::SEARCHED_FOR_FRIEND,
     PopupConsts::LOADING_DATA_MSG,
     {"Zendrill - Error searching for friend", "Zendrill - OAUTH - Error searching for friend",
      PopupConsts::ZD_SEARCH_FRIEND_LOAD_ERROR}},
    {ZDFriendRequest::ADD,
     Notes::ADD_FRIEND_REQUEST,
     Notes::ADDED_FRIEND_REQUEST,
     PopupConsts::SAVING_DATA_MSG,
     {"Zendrill - Error adding a friend", "Zendrill - OAUTH - Error adding a friend",
      PopupConsts::ZD_ADD_FRIEND_LOAD_ERROR}},
    {ZDFriendRequest::ACCEPT,
     Notes::ACCEPT_FRIEND_REQUEST,
     Notes::ACCEPTED_FRIEND_REQUEST,
     PopupConsts::SAVING_DATA_MSG,
     {"Zendrill - Error accepting a friend", "Zendrill - OAUTH - Error accepting a friend",
      PopupConsts::ZD_ACCEPT_FRIEND_LOAD_ERROR}},
    {ZDFriendRequest::DECLINE,
     Notes::DECLINE_FRIEND_REQUEST,
     Notes::DECLINED_FRIEND_REQUEST,
     PopupConsts::SAVING_DATA_MSG,
     {"Zendrill - Error declining a friend", "Zendrill - OAUTH - Error declining a friend",
      PopupConsts::ZD_DECLINE_FRIEND_LOAD_ERROR}},
};

// The column is a pointer to a member, so one search serves both keys. Null means that no row
// matches.
const Operation* findOperation(std::string_view Operation::*column, std::string_view value) {
    const auto found = std::find_if(std::begin(OPERATIONS), std::end(OPERATIONS),
                                    [&](const Operation& each) { return each.*column == value; });
    return found == std::end(OPERATIONS) ? nullptr : found;
}

// The subtype must have a row, since the pointer is followed without a check. The six subtypes
// sent from here all have one.
const Operation& operationOf(const ZDFriendRequest& request) {
    return *findOperation(&Operation::subType, request.subType());
}

// Keeps an unreadable list apart from an empty one: the first gives none and so fails the call,
// while the second still gives a body and counts as a result.
template <class List>
std::optional<Body> asBody(std::optional<List> list) {
    if (!list) return std::nullopt;
    return Body(std::move(*list));
}

/// What the result's notification carries. None when the answer should be a list and is not.
std::optional<Body> resultOf(const ZDFriendRequest& request) {
    if (request.subType() == ZDFriendRequest::FRIENDS || request.subType() == ZDFriendRequest::REQUESTS)
        return asBody(ListReader::buddies(request.responseString()));
    if (request.subType() == ZDFriendRequest::SEARCH) return asBody(ListReader::foundPlayers(request.responseString()));
    // ADD, ACCEPT and DECLINE need nothing from the answer's text, so an empty body stands for
    // success.
    return Body();
}

} // namespace

ZDFriendProxy::ZDFriendProxy() : ZDProxy(NAME, Notes::FACADE_KEY) {}

void ZDFriendProxy::getFriends(const std::string& token) {
    call(make<ZDFriendRequest>(token, ZDFriendRequest::FRIENDS));
}

void ZDFriendProxy::getFriendRequests(const std::string& token) {
    call(make<ZDFriendRequest>(token, ZDFriendRequest::REQUESTS));
}

void ZDFriendProxy::searchForFriend(const std::string& token, const std::string& friendName) {
    // The 0 only fills the place of the friend's id, as a search goes by name.
    call(make<ZDFriendRequest>(token, ZDFriendRequest::SEARCH, 0, friendName));
}

void ZDFriendProxy::sendFriendRequest(const std::string& token, int friendId) {
    call(make<ZDFriendRequest>(token, ZDFriendRequest::ADD, friendId));
}

void ZDFriendProxy::acceptFriendRequest(const std::string& token, int friendId) {
    call(make<ZDFriendRequest>(token, ZDFriendRequest::ACCEPT, friendId));
}

void ZDFriendProxy::declineFriendRequest(const std::string& token, int friendId) {
    call(make<ZDFriendRequest>(token, ZDFriendRequest::DECLINE, friendId));
}

void ZDFriendProxy::customOAuthTokenLoadError(const TokenError& failure, const Notification& asking) {
    QLLogger::debug("customOAuthTokenLoadError - " + failure.text +
                    " httpStatus = " + std::to_string(failure.httpStatus));
    if (const Operation* operation = findOperation(&Operation::askedBy, asking.name))
        handleOAuthTokenLoadError(failure, operation->failure);
    else
        QLLogger::switchNotFound(asking.name);
}

void ZDFriendProxy::call(std::shared_ptr<ZDFriendRequest> request) {
    showSavingPopup(operationOf(*request).waitingText);
    send(std::move(request));
}

void ZDFriendProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto& request = event.qlRequest<ZDFriendRequest>();
    const auto result = resultOf(request);
    // Tested before the popup is hidden and before anything is sent, so listeners never receive a
    // list that could not be read.
    if (!result) return onRequestError(event);

    hideSavingPopup();
    // An ADD that succeeds with a status other than "created" made no new request, so it ends
    // quietly: the popup goes and no notification follows.
    if (request.subType() == ZDFriendRequest::ADD && event.statusCode() != QLRequestEvent::STATUS_CODE_CREATED) return;
    sendNotification(operationOf(request).answeredBy, *result);
}

void ZDFriendProxy::onRequestError(QLRequestEvent& event) {
    QLLogger::debug("onRequestError - " + event.toString());
    const auto& request = event.qlRequest<ZDFriendRequest>();
    // This refusal is an expected outcome of ADD, so the player gets an alert and the general
    // failure handling below is skipped.
    if (request.subType() == ZDFriendRequest::ADD && event.statusCode() == QLRequestEvent::STATUS_CODE_BAD_REQUEST)
        return sendNotification(QLNotifications::SHOW_ALERT_POPUP,
                                PopupConsts::ZD_CANT_ADD_YOU_ALREADY_INVITED_THEM_ALERT);

    const FailureTexts& texts = operationOf(request).failure;
    handleRequestError(event, QLError(texts.requestError), texts.popup);
}

} // namespace zd
