/*
 * Keeps friendships and open invitations in two tables. An invitation is one row from sender to
 * receiver, and accepting it replaces that row by two buddy rows, one for each direction. The
 * methods read before they write and open no transaction themselves, so a caller needs one around
 * them to keep the steps together.
 */
#include "server/Buddies.h"

#include "server/Refusal.h"

namespace zd::server {

namespace {

// Relies on the order of the columns, so both queries must select id, name and school.
std::vector<Student> toStudents(const std::vector<Row>& rows) {
    std::vector<Student> students;
    for (const Row& row : rows) students.push_back({row.number(0), row.text(1), row.text(2)});
    return students;
}

} // namespace

std::vector<Student> Buddies::of(Id student) const {
    return toStudents(_database.query(
        "SELECT id, name, school FROM buddies JOIN students ON id = buddy WHERE student = ? ORDER BY name", {student}));
}

std::vector<Student> Buddies::invitersOf(Id student) const {
    return toStudents(_database.query(
        "SELECT id, name, school FROM invitations JOIN students ON id = sender WHERE receiver = ? ORDER BY name",
        {student}));
}

bool Buddies::areBuddies(Id student, Id other) const {
    return _database.first("SELECT 1 FROM buddies WHERE student = ? AND buddy = ?", {student, other}).has_value();
}

void Buddies::invite(Id student, Id other) {
    if (other == student) throw Refusal(UNPROCESSABLE, "Nobody is their own buddy");
    if (!_database.first("SELECT 1 FROM students WHERE id = ?", {other})) throw Refusal(NOT_FOUND, "No such student");
    // The app reads status 400 as "already invited".
    if (hasInvited(student, other) || areBuddies(student, other)) throw Refusal(BAD_REQUEST, "Already invited");

    // Here `student` is the receiver of the waiting invitation, hence the one who accepts.
    if (hasInvited(other, student))
        accept(student, other);
    else
        _database.query("INSERT INTO invitations VALUES (?, ?)", {student, other});
}

void Buddies::accept(Id student, Id inviter) {
    // Accepting again changes nothing and isn't refused, though the invitation is gone by then.
    if (areBuddies(student, inviter)) return;
    removeInvitation(inviter, student);
    // With a row each way, a lookup by `student` alone finds the buddies of either.
    _database.query("INSERT INTO buddies VALUES (?1, ?2), (?2, ?1)", {student, inviter});
}

void Buddies::decline(Id student, Id inviter) {
    removeInvitation(inviter, student);
}

bool Buddies::hasInvited(Id sender, Id receiver) const {
    return _database.first("SELECT 1 FROM invitations WHERE sender = ? AND receiver = ?", {sender, receiver})
        .has_value();
}

void Buddies::removeInvitation(Id sender, Id receiver) {
    if (!hasInvited(sender, receiver)) throw Refusal(NOT_FOUND, "No such invitation");
    _database.query("DELETE FROM invitations WHERE sender = ? AND receiver = ?", {sender, receiver});
}

} // namespace zd::server
