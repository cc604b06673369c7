/*
 * Keeps the remembered logins as one JSON record, a list of users plus the last user's name, read
 * from encrypted storage on first use. Each update or deletion is applied to the record in memory
 * at once and also queued. Lookups therefore see unsaved changes, while saving replays the queue,
 * in order, on a freshly read record and stores the result.
 */
#include "common/model/LocalLoginStoreVO.h"

#include "common/model/EncryptedStorageTool.h"
#include "common/tools/QLJson.h"

#include <algorithm>

namespace zd {
namespace {

constexpr const char* ITEM = "login";
constexpr const char* USERS = "users";
constexpr const char* LAST_USER = "last_user";
constexpr const char* NAME = "name";
constexpr const char* PASSWORD = "password";

// A password that is neither null nor a string, such as 123, disqualifies the whole user.
bool isWellFormedUser(const Json& user) {
    const Json& password = QLJson::field(user, PASSWORD);
    return QLJson::text(user, NAME) && (password.is_null() || password.is_string());
}

// Callers may count on a users array: text that is missing, unparsable or without one gives a
// fresh empty record.
Json readRecord(const std::optional<std::string>& text) {
    Json record = QLJson::tryParse(text.value_or("")).value_or(Json());
    if (!QLJson::array(record, USERS)) return {{USERS, Json::array()}, {LAST_USER, nullptr}};
    std::erase_if(record[USERS].get_ref<Json::array_t&>(), [](const Json& user) { return !isWellFormedUser(user); });
    return record;
}

// The predicate holds the name by reference, so it must not outlive that string.
auto named(const std::string& name) {
    return [&name](const Json& user) { return QLJson::text(user, NAME) == name; };
}

void setPassword(Json& record, const std::string& name, const Json& password) {
    Json& users = record[USERS];
    if (std::none_of(users.begin(), users.end(), named(name))) users.push_back({{NAME, name}});
    for (Json& user : users)
        if (named(name)(user)) user[PASSWORD] = password;
    record[LAST_USER] = name;
}

// Takes out one entry, the last of that name. With users A, B, A the reverse search stops at index
// 2, whose `base()` is 3, hence the `prev`.
void removeLast(Json& record, const std::string& name) {
    auto& users = record[USERS].get_ref<Json::array_t&>();
    const auto last = std::find_if(users.rbegin(), users.rend(), named(name));
    if (last != users.rend()) users.erase(std::prev(last.base()));
}

} // namespace

struct LocalLoginStoreVO::Change {
    std::string name;
    /// The password to remember, null to forget it; none to delete the user.
    std::optional<Json> password;

    void applyTo(Json& record) const {
        if (password)
            setPassword(record, name, *password);
        else
            removeLast(record, name);
    }
};

// Defined here because destroying the vector needs the complete `Change`, which the header only
// declares.
LocalLoginStoreVO::LocalLoginStoreVO() = default;
LocalLoginStoreVO::~LocalLoginStoreVO() = default;

void LocalLoginStoreVO::load() {
    _record = std::make_unique<Json>(readRecord(EncryptedStorageTool::retrieveJSON(ITEM)));
    _changes.clear();
}

// Another copy of the app, or a keyring that was locked or slow at the load, may have stored other children's logins
// since, which a save must not wipe. So this run's changes are made again on the record as it is stored now.
void LocalLoginStoreVO::save() {
    // Without storage support there is nothing to merge with, so the queue stays as it is.
    if (EncryptedStorageTool::isSupported()) {
        Json stored = readRecord(EncryptedStorageTool::retrieveJSON(ITEM));
        for (const Change& change : _changes) change.applyTo(stored);
        _record = std::make_unique<Json>(std::move(stored));
        _changes.clear();
    }
    EncryptedStorageTool::storeJSON(ITEM, QLJson::stringify(record()));
}

void LocalLoginStoreVO::updateUser(const std::string& name, const std::optional<std::string>& password) {
    // A missing password becomes a JSON null, not an empty optional, which would delete the user.
    change({name, password ? Json(*password) : Json()});
}

void LocalLoginStoreVO::deleteUser(const std::string& name) {
    change({name, std::nullopt});
}

std::optional<std::string> LocalLoginStoreVO::getUserPassword(const std::string& name) {
    const auto user = getUserInfo(name);
    return user ? user->password : std::nullopt;
}

std::optional<RememberedLogin> LocalLoginStoreVO::getUserInfo(const std::string& name) {
    const Json& users = record()[USERS];
    const auto user = std::find_if(users.begin(), users.end(), named(name));
    if (user == users.end()) return std::nullopt;
    return RememberedLogin{name, QLJson::text(*user, PASSWORD)};
}

std::optional<std::string> LocalLoginStoreVO::getLastUserName() {
    return QLJson::text(record(), LAST_USER);
}

void LocalLoginStoreVO::deleteTempUser() {
    if (_tempUser) deleteUser(*_tempUser);
    clearTempUser();
}

Json& LocalLoginStoreVO::record() {
    if (!_record) load();
    return *_record;
}

void LocalLoginStoreVO::change(Change change) {
    // This must come before the push: on first use `record()` loads, and loading empties the
    // queue.
    change.applyTo(record());
    _changes.push_back(std::move(change));
}

} // namespace zd
