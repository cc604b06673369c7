#include "server/Accounts.h"

#include "server/Refusal.h"
#include "server/Secrets.h"

#include <algorithm>

namespace zd::server {

namespace {

/// The app's sign-in fields hold no more, and drop white space.
constexpr std::ptrdiff_t MAX_CHARACTERS = 20;

constexpr const char* WRONG_CREDENTIALS = "Wrong name or password";

/// The hash, at the standard cost, of 32 random bytes that were then thrown away, which no password that can be typed
/// fits. A name that does not exist is checked against it, so that its sign-in takes as long as a wrong password's and
/// tells nobody which names exist.
constexpr const char* NOBODYS_HASH =
    "$argon2id$v=19$m=65536,t=2,p=1$C65pn00iDsyAxnWnevq3Xg$fN6DapbivWHtFC+9/FS0B4lMsAGIRw/F7F0LHWeKR2c";

bool canBeTyped(const std::string& text) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto isBlank = [](unsigned char byte) { return byte <= ' '; };
    return !text.empty() && std::count_if(text.begin(), text.end(), startsCharacter) <= MAX_CHARACTERS &&
           std::none_of(text.begin(), text.end(), isBlank);
}

} // namespace

Id Accounts::put(const std::string& name, const std::string& password, const std::string& school, HashCost cost) {
    constexpr const char* SQL = R"(
        INSERT INTO students (name, password_hash, school) VALUES (?1, ?2, ?3)
        ON CONFLICT (name) DO UPDATE SET password_hash = ?2, school = iif(?3 = '', school, ?3)
        RETURNING id)";
    if (!canBeTyped(name) || !canBeTyped(password))
        throw Refusal(UNPROCESSABLE, "A name or password has 1 to 20 characters and no white space");
    const std::string hash = hashPassword(password, cost);
    Id student = 0;
    _database.transact([&] {
        student = _database.first(SQL, {name, hash, school})->number(0);
        _database.query("DELETE FROM tokens WHERE student = ?", {student});
    });
    return student;
}

std::optional<Student> Accounts::find(const std::string& name) const {
    const auto row = _database.first("SELECT id, name, school FROM students WHERE name = ?", {name});
    if (!row) return std::nullopt;
    return Student{row->number(0), row->text(1), row->text(2)};
}

std::string Accounts::signIn(const std::string& name, const std::string& password, std::chrono::seconds lifetime,
                             const std::function<void()>& whileChecking) {
    // Only while the password is still the one that was checked, as a new password ends every token.
    constexpr const char* ISSUE = R"(
        INSERT INTO tokens SELECT ?, id, unixepoch() + ? FROM students WHERE id = ? AND password_hash = ?
        RETURNING 1)";
    std::optional<Row> student;
    _database.transact(
        [&] { student = _database.first("SELECT id, password_hash FROM students WHERE name = ?", {name}); });
    if (whileChecking) whileChecking();
    const bool matches = passwordMatches(password, student ? student->text(1) : NOBODYS_HASH);
    if (!student || !matches) throw Refusal(UNAUTHORIZED, WRONG_CREDENTIALS);

    std::string token = generateToken();
    bool issued = false;
    _database.transact([&] {
        _database.query("DELETE FROM tokens WHERE expires <= unixepoch()");
        issued =
            !_database.query(ISSUE, {hashToken(token), lifetime.count(), student->number(0), student->text(1)}).empty();
    });
    if (!issued) throw Refusal(UNAUTHORIZED, WRONG_CREDENTIALS);
    return token;
}

void Accounts::signOut(const std::string& token) {
    ownerOf(token);
    _database.query("DELETE FROM tokens WHERE hash = ?", {hashToken(token)});
}

Id Accounts::ownerOf(const std::string& token) const {
    const auto row =
        _database.first("SELECT student FROM tokens WHERE hash = ? AND expires > unixepoch()", {hashToken(token)});
    if (!row) throw Refusal(UNAUTHORIZED, "Not signed in");
    return row->number(0);
}

} // namespace zd::server
