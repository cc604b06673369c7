#pragma once

#include "common/tools/JsonFwd.h"
#include "platform/core/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zd {

/// A user name that has signed in on this device, with its password if the user chose to have it remembered.
struct RememberedLogin {
    std::string name;
    std::optional<std::string> password;
};

/// The logins remembered in the secret store. It loads itself on first use; changes stay in memory until `save`.
class LocalLoginStoreVO : public Singleton<LocalLoginStoreVO> {
public:
    /// Drops unsaved changes. An item that cannot be read counts as empty, and malformed users are skipped.
    void load();
    void save();

    /// No password forgets a remembered one. The user becomes the last user.
    void addUser(const std::string& name, const std::optional<std::string>& password = {}) {
        updateUser(name, password);
    }
    void updateUser(const std::string& name, const std::optional<std::string>& password = {});
    void deleteUser(const std::string& name);

    bool doesUserExist(const std::string& name) { return getUserInfo(name).has_value(); }
    bool doesUserHavePassword(const std::string& name) { return getUserPassword(name).has_value(); }
    std::optional<std::string> getUserPassword(const std::string& name);
    std::optional<RememberedLogin> getUserInfo(const std::string& name);
    /// It may name a user who has been deleted since.
    std::optional<std::string> getLastUserName();

    /// The temporary user is the one whose sign-in is under way.
    void setTempUser(std::string name) { _tempUser = std::move(name); }
    void deleteTempUser();
    void clearTempUser() { _tempUser.reset(); }

private:
    friend Singleton;
    LocalLoginStoreVO();
    ~LocalLoginStoreVO();

    struct Change;

    Json& record();
    void change(Change change);

    /// Kept as it was read, so that members which this version does not know survive a save.
    std::unique_ptr<Json> _record;
    /// Made since the record was read, and not yet stored.
    std::vector<Change> _changes;
    std::optional<std::string> _tempUser;
};

} // namespace zd
