#pragma once

#include "server/Database.h"
#include "server/Options.h"

namespace zd::server {

struct Student {
    Id id;
    std::string name;
    /// Empty for a student without a class.
    std::string school;
};

/// The students and their tokens. Passwords and tokens are kept only as hashes; names are the same in any case.
/// Working out a password's hash takes long on purpose, so the calls that do it take the database only for moments,
/// in transactions of their own, and must not be made inside one.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    /// Makes the student, or resets the password and ends their tokens. An empty school leaves theirs as it is.
    Id put(const std::string& name, const std::string& password, const std::string& school, HashCost cost);
    std::optional<Student> find(const std::string& name) const;

    /// A new token for the student with this name and password. `whileChecking` runs while the password is checked.
    std::string signIn(const std::string& name, const std::string& password, std::chrono::seconds lifetime,
                       const std::function<void()>& whileChecking = {});
    /// Ends this token only, so that the student stays signed in elsewhere.
    void signOut(const std::string& token);
    /// Refuses a token that is unknown or has expired.
    Id ownerOf(const std::string& token) const;

private:
    Database& _database;
};

} // namespace zd::server
