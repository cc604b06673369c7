#pragma once

#include "common/tools/JsonFwd.h"
#include "common/tools/UnassignedConsts.h"
#include "platform/core/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// The signed-in user of the learning platform.
class UserVO : public Singleton<UserVO> {
public:
    static constexpr std::string_view ACCOUNT_TYPE_HOME = "Home";
    static constexpr std::string_view ACCOUNT_TYPE_SCHOOL = "School";
    /// What a balance reads until it is set.
    static constexpr int NOT_SET = UnassignedConsts::NUM;

    /// Stores nothing if the record has been populated since its last reset.
    void populateVO(int id, std::string shortName, std::string lang, int accountID);
    /// Forgets everything but the account's id.
    void resetVO();
    bool hasNotBeenPopulatedYet() const { return _hasNotBeenPopulatedYet; }

    int id() const { return _id; }
    std::string shortName() const { return _shortName.value_or(""); }
    std::string lang() const { return _lang.value_or(""); }
    int accountID() const { return _accountID; }

    bool questUser() const { return _questUser; }
    void setQuestUser(bool questUser) { _questUser = questUser; }
    const std::string& accountType() const { return _accountType; }
    void setAccountType(std::string_view accountType) { _accountType = accountType; }

    /// A balance is set once and only changed after that. Anything else is reported and changes nothing.
    int credits() const { return _credits; }
    void setCredits(int credits);
    void incrementCredits(int amount);
    void decrementCredits(int amount);
    int points() const { return _points; }
    void setPoints(int points);
    void incrementPoints(int amount);

    /// Who the user is, for error notices.
    Json getSession() const;

private:
    friend Singleton;
    UserVO() = default;

    int _id = 0;
    std::optional<std::string> _shortName;
    std::optional<std::string> _lang;
    int _accountID = 0;
    bool _questUser = false;
    std::string _accountType;
    bool _hasNotBeenPopulatedYet = true;
    int _credits = NOT_SET;
    int _points = NOT_SET;
};

} // namespace zd
