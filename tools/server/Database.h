#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zd::server {

using Id = std::int64_t;
using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
using Values = std::vector<Value>;

/// One row of a query's result.
struct Row {
    Values values;

    bool isNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(values.at(column)); }
    std::int64_t number(size_t column) const { return std::get<std::int64_t>(values.at(column)); }
    const std::string& text(size_t column) const { return std::get<std::string>(values.at(column)); }
};

/// The SQLite file in a data folder, which several processes may have open. Values reach SQL only as parameters.
class Database {
public:
    /// Makes the folder, the file and its tables if they are missing.
    explicit Database(const std::string& folder);

    std::vector<Row> query(const char* sql, const Values& parameters = {});
    std::optional<Row> first(const char* sql, const Values& parameters = {});

    /// Runs `work` while no other transaction runs. If it throws, nothing that it wrote is kept.
    void transact(const std::function<void()>& work);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::mutex _mutex;
};

} // namespace zd::server
