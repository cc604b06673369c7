#pragma once

#include "server/Accounts.h"

namespace zd::server {

/// Who is whose buddy, and who has asked to be. Two students are buddies only once both have wished it.
class Buddies {
public:
    explicit Buddies(Database& database) : _database(database) {}

    /// Both lists are in the order of the names.
    std::vector<Student> of(Id student) const;
    std::vector<Student> invitersOf(Id student) const;
    bool areBuddies(Id student, Id other) const;

    /// Inviting someone whose own invitation is waiting accepts it.
    void invite(Id student, Id other);
    void accept(Id student, Id inviter);
    void decline(Id student, Id inviter);

private:
    bool hasInvited(Id sender, Id receiver) const;
    void removeInvitation(Id sender, Id receiver);

    Database& _database;
};

} // namespace zd::server
