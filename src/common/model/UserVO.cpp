/*
 * Keeps the user's identity and two balances, and guards when each may be written. The identity is
 * taken once per reset, tracked by a flag, while a balance counts as unset as long as it equals
 * NOT_SET. The public balance methods differ only in field, sign and error text and share the two
 * helpers below. A reset opens both the identity and the balances for writing again.
 */
#include "common/model/UserVO.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"

namespace zd {
namespace {

// NOT_SET doubles as the marker, so a balance set to that very value still counts as unset.
void setBalance(int& balance, int value, const QLError& ifSet) {
    if (balance != UserVO::NOT_SET) return QLLogger::error(ifSet);
    balance = value;
}

/// The amounts come from a server, so the sum is kept from overflowing.
void changeBalance(int& balance, double change, const QLError& ifNotSet) {
    if (balance == UserVO::NOT_SET) return QLLogger::error(ifNotSet);
    // The sum is formed in double, which holds every int exactly, and only then brought back to
    // int. With a balance of 50 and a change of -20.0 the result is 30.
    balance = toInt(balance + change);
}

} // namespace

void UserVO::populateVO(int id, std::string shortName, std::string lang, int accountID) {
    // The exchange tests and clears the flag in one step, so the first call gets through and later
    // ones end here with a warning until resetVO() raises it again.
    if (!std::exchange(_hasNotBeenPopulatedYet, false)) return QLLogger::warning("UserVO - has already been populated");
    _id = id;
    _shortName = std::move(shortName);
    _lang = std::move(lang);
    _accountID = accountID;
}

// The id becomes the unassigned number here, whereas a new record starts with 0. Raising the flag
// is what lets populateVO() store again.
void UserVO::resetVO() {
    _id = UnassignedConsts::NUM;
    _shortName = _lang = UnassignedConsts::STR;
    _questUser = false;
    _accountType.clear();
    _hasNotBeenPopulatedYet = true;
    _credits = _points = NOT_SET;
}

void UserVO::setCredits(int credits) {
    setBalance(_credits, credits,
               QLError("Credits have already been set! You should call incrementCredits() or decrementCredits()"));
}

void UserVO::incrementCredits(int amount) {
    changeBalance(_credits, amount,
                  QLError("Trying to increment _credits but they have not been set in the first place!"));
}

void UserVO::decrementCredits(int amount) {
    // The cast comes before the minus, because negating the lowest int would overflow.
    changeBalance(_credits, -static_cast<double>(amount),
                  QLError("Trying to decrement _credits but they have not been set in the first place!"));
}

void UserVO::setPoints(int points) {
    setBalance(_points, points,
               QLError("Points have already been set! You should call incrementPoints() or decrementPoints()"));
}

void UserVO::incrementPoints(int amount) {
    changeBalance(_points, amount,
                  QLError("Trying to increment _points but they have not been set in the first place!"));
}

Json UserVO::getSession() const {
    // The user id goes out as text, the account id as a number.
    const LogValues session{{"userId", std::to_string(_id)},
                            {"accountId", _accountID},
                            {"userName", _shortName},
                            {"lang", _lang},
                            {"questUser", _questUser}};
    return session.json();
}

} // namespace zd
