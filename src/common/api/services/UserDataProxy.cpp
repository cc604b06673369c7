/*
 * Reads and saves data store entries through one request class with two subtypes. Both kinds come
 * back to the same handlers, which use the subtype to choose the notification or the error
 * message.
 */
#include "common/api/services/UserDataProxy.h"

#include "common/api/services/ServiceRequests.h"
#include "common/model/UserVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void UserDataProxy::requestUserData(const std::string& key) {
    // The user id is read at the time of the call, so a request already made keeps its user.
    send(make<UserDataStoreRequest>(UserDataStoreRequest::REQUEST_USER_DATA, UserVO::getInstance().id(), key));
}

void UserDataProxy::saveUserData(const std::string& key, const std::string& data) {
    send(make<UserDataStoreRequest>(UserDataStoreRequest::SAVE_USER_DATA, UserVO::getInstance().id(), key, data));
}

void UserDataProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto& request = event.qlRequest<UserDataStoreRequest>();
    const std::string answer = request.responseString();
    // The search is case-sensitive and covers both subtypes. A match ends the call with no
    // notification, so whoever asked for the entry hears nothing.
    if (answer.find("Error") != std::string::npos) return endCall();

    // The answer's whole text is the entry's data, and the key is taken from the request, so
    // overlapping reads can be told apart.
    if (request.subType() == UserDataStoreRequest::REQUEST_USER_DATA)
        sendNotification(QLNotifications::RECEIVED_USER_DATA, UserDataEntry{request.key(), answer});
    else
        QLLogger::debug("Successfully saved user data");
    endCall();
}

void UserDataProxy::onRequestError(QLRequestEvent& event) {
    if (event.qlRequest<UserDataStoreRequest>().subType() == UserDataStoreRequest::REQUEST_USER_DATA)
        handleRequestError(event, QLError("Loading user_data_store data"), PopupConsts::REQUEST_USER_DATA_ERROR);
    else
        handleRequestError(event, QLError("Saving user_data_store data"), PopupConsts::SAVE_USER_DATA_ERROR);
}

} // namespace zd
