#include "server/Database.h"

#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zd::server {

namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

constexpr const char* SCHEMA = R"(
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS students (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        school TEXT NOT NULL,
        password_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        student INTEGER NOT NULL REFERENCES students,
        expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS invitations (
        sender INTEGER NOT NULL REFERENCES students,
        receiver INTEGER NOT NULL REFERENCES students,
        PRIMARY KEY (sender, receiver));
    -- Each pair stands here twice, once from either side.
    CREATE TABLE IF NOT EXISTS buddies (
        student INTEGER NOT NULL REFERENCES students,
        buddy INTEGER NOT NULL REFERENCES students,
        PRIMARY KEY (student, buddy));
    CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY,
        student INTEGER NOT NULL REFERENCES students,
        letters TEXT NOT NULL,
        answers INTEGER REFERENCES challenges,
        activated INTEGER NOT NULL DEFAULT 0,
        score INTEGER,
        details TEXT);
    CREATE TABLE IF NOT EXISTS challenges (
        id INTEGER PRIMARY KEY,
        opening_game INTEGER NOT NULL UNIQUE REFERENCES games,
        challengee INTEGER NOT NULL REFERENCES students,
        answering_game INTEGER UNIQUE REFERENCES games);
    CREATE TABLE IF NOT EXISTS practice_reports (games INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS notices (id INTEGER PRIMARY KEY, json TEXT NOT NULL);
    COMMIT;
)";

int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Value columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

/// The database, and the files that SQLite keeps beside it or may find there from an earlier run.
std::vector<std::string> filesOf(const std::filesystem::path& database) {
    const std::string name = database.string();
    return {name, name + "-wal", name + "-shm", name + "-journal"};
}

/// SQLite would follow a link to wherever it leads, and make the file there if it is missing.
void refuseLink(const std::filesystem::path& path) {
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path)))
        throw std::runtime_error(path.string() + " is a symbolic link, which the server does not follow");
}

/// Makes the database readable by its owner only, whatever the folder and the process's umask would give it. A new
/// file is made so from the start, and SQLite gives the files that it makes beside it the same mode. Those that exist
/// are changed by name only: closing a descriptor of one would drop the locks that this process's own connections
/// hold on it.
void makePrivate(const std::filesystem::path& database) {
    for (const std::string& path : filesOf(database)) refuseLink(path);
    const int made = open(database.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0)
        close(made);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "Could not make " + database.string());
    for (const std::string& path : filesOf(database)) {
        // Nor through a link that has taken the name's place since.
        if (fchmodat(AT_FDCWD, path.c_str(), S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), "Could not protect " + path);
    }
}

} // namespace

Database::Database(const std::string& folder) : _connection(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    // Made normal first, so that no "." or ".." at its end hides the link before it.
    fs::path named = fs::path(folder).lexically_normal();
    if (!named.has_filename()) named = named.parent_path();
    refuseLink(named);
    if (fs::create_directories(named)) fs::permissions(named, fs::perms::owner_all);

    // The folders above may be links, as a home often is; SQLite is then given the path that has none.
    const fs::path path = fs::canonical(named) / "server.sqlite";
    makePrivate(path);
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    _connection.reset(connection);
    check(opened);
    check(sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS));
    check(sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr));
}

std::vector<Row> Database::query(const char* sql, const Values& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : parameters) check(bindValue(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.values.push_back(columnValue(statement, column));
    }
    check(result);
    return rows;
}

std::optional<Row> Database::first(const char* sql, const Values& parameters) {
    std::vector<Row> rows = query(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::transact(const std::function<void()>& work) {
    const std::lock_guard lock(_mutex);
    query("BEGIN IMMEDIATE");
    try {
        work();
        query("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace zd::server
