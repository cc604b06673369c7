/*
 * Ranks an app's version against two bounds, all turned into lists of numbers by the same parser.
 */
#include "server/VersionPolicy.h"

#include "server/Numbers.h"
#include "server/Refusal.h"

namespace zd::server {

namespace {

// Dropping trailing zeros lets 1.2.0 and 1.2 both become {1, 2}; "0" becomes an empty list, which
// no version is below.
std::vector<std::int64_t> parseVersion(std::string_view text) {
    auto numbers = parseNumbers(text, '.');
    if (!numbers) throw Refusal(UNPROCESSABLE, "A version is numbers with dots between them");
    while (!numbers->empty() && numbers->back() == 0) numbers->pop_back();
    return *numbers;
}

} // namespace

VersionPolicy::VersionPolicy(std::string_view minimum, std::string_view latest)
    : _minimum(parseVersion(minimum.empty() ? "0" : minimum)), _latest(parseVersion(latest.empty() ? "0" : latest)) {}

std::string_view VersionPolicy::judge(std::string_view version) const {
    const auto numbers = parseVersion(version);
    if (numbers < _minimum) return "FORCE_UPGRADE";
    return numbers < _latest ? "REQUEST_UPGRADE" : "OK";
}

} // namespace zd::server
