/*
 * Looks up a request's headers and query variables, and builds responses that own their text. Both
 * lookups share one search that yields the first match, in any case for headers but exactly for
 * variables. A missing name and an empty value read alike, so only the has methods tell them
 * apart.
 */
#include "server/Http.h"

#include <algorithm>
#include <cctype>

namespace zd::server {

namespace {

bool sameInAnyCase(std::string_view a, std::string_view b) {
    // Given both ends, equal also compares lengths, so a mere prefix does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const std::pair<std::string, std::string>* find(const NamedTexts& texts, std::string_view name, bool anyCase) {
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& text) {
        return anyCase ? sameInAnyCase(text.first, name) : text.first == name;
    });
    return found == texts.end() ? nullptr : &*found;
}

} // namespace

bool Request::hasHeader(std::string_view name) const {
    return find(headers, name, true) != nullptr;
}

size_t Request::headerCount(std::string_view name) const {
    return std::count_if(headers.begin(), headers.end(),
                         [&](const auto& header) { return sameInAnyCase(header.first, name); });
}

std::string Request::header(std::string_view name) const {
    const auto* found = find(headers, name, true);
    return found ? found->second : "";
}

bool Request::hasVariable(std::string_view name) const {
    return find(query, name, false) != nullptr;
}

std::string Request::variable(std::string_view name) const {
    const auto* found = find(query, name, false);
    return found ? found->second : "";
}

Response Response::of(int status, std::string body, const char* type) {
    // The body is a view into this shared string, which therefore stays at one address however the
    // response is copied or moved.
    auto kept = std::make_shared<const std::string>(std::move(body));
    Response response{.status = status, .body = *kept, .keeps = kept};
    if (type) response.headers.emplace_back("Content-Type", type);
    return response;
}

} // namespace zd::server
