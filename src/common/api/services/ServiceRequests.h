#pragma once

#include "common/api/requests/MultiRequest.h"

namespace zd {

class AccomplishmentEvent;
class ExerciseAnalyticsEvent;
class IntercomAnalyticsEvent;

/// Posts the signed-in user's accomplishments. It alone has no "timestamp".
class AccomplishmentDataRequest : public APIPostRequest {
public:
    explicit AccomplishmentDataRequest(const AccomplishmentEvent& event);

    /// The answer to this very sending repeats it.
    const std::string& token() const { return _token; }

private:
    std::string _token;
};

/// Takes credits from the signed-in user.
class SpendCreditsRequest : public APIPostRequest {
public:
    explicit SpendCreditsRequest(int spent);

    int spent() const { return _spent; }

private:
    int _spent;
};

/// Reads or writes one entry of a user's data store.
class UserDataStoreRequest : public MultiRequest {
public:
    static constexpr std::string_view REQUEST_USER_DATA = "UserDataStoreRequest.REQUEST_USER_DATA";
    static constexpr std::string_view SAVE_USER_DATA = "UserDataStoreRequest.SAVE_USER_DATA";

    UserDataStoreRequest(std::string_view subType, uint32_t userId, std::string key, std::string data = {});

    const std::string& key() const { return _key; }

private:
    void setUpRead();
    void setUpSave();

    uint32_t _userId;
    std::string _key;
    std::string _data;
};

/// Posts the analytics of one exercise.
class ExerciseAnalyticsRequest : public APIPostRequest {
public:
    explicit ExerciseAnalyticsRequest(const ExerciseAnalyticsEvent& event);
};

/// Posts a named event with its parameters.
class IntercomAnalyticsRequest : public APIPostRequest {
public:
    explicit IntercomAnalyticsRequest(const IntercomAnalyticsEvent& event);
};

} // namespace zd
