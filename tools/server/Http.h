#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zd::server {

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

/// A request whose head and body have been read and checked for their size, as the routes and the site see it.
struct Request {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// In the order that they came.
    NamedTexts headers;
    /// The query's variables, decoded.
    NamedTexts query;
    std::string body;
    /// What the groups of the route's path matched.
    std::vector<std::string> captures;

    /// By a name in any case.
    bool hasHeader(std::string_view name) const;
    size_t headerCount(std::string_view name) const;
    /// The first by that name, or an empty text.
    std::string header(std::string_view name) const;
    bool hasVariable(std::string_view name) const;
    /// The first by that name, or an empty text.
    std::string variable(std::string_view name) const;
};

/// What goes back. A HEAD gets its headers alone.
struct Response {
    int status = 200;
    NamedTexts headers;
    /// Bytes that `keeps` holds for as long as they are being sent.
    std::string_view body;
    std::shared_ptr<const void> keeps;

    /// With a body of its own.
    static Response of(int status, std::string body, const char* type);
};

} // namespace zd::server
