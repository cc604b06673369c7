/*
 * Checks addresses as plain text before the app opens them or uses them as a server. schemeOf
 * reads the part before the first colon, and hostOf the part after "//"; both give nothing when
 * the text breaks their rules. openAddress asks mayOpen, which wants a plain host for http and
 * https, but for other schemes only a match in the settings' list. toServerBase is stricter and
 * builds on the same two helpers.
 */
#include "common/model/Address.h"

#include "common/model/Settings.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "platform/host/Application.h"

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view DIGITS = "0123456789";

// True for an empty text too, so callers that need at least one character test for that
// themselves.
bool isMadeOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool isLettersDigitsOr(std::string_view text, std::string_view others) {
    return std::all_of(text.begin(), text.end(), [others](char character) {
        return StringTool::isLetterOrDigit(character) || others.find(character) != std::string_view::npos;
    });
}

/// In lower case. None if the address has no scheme, or holds a character that no address may.
std::optional<std::string> schemeOf(std::string_view address) {
    // The first colon ends the scheme, so "HTTP:x" gives "http". Spaces and backslashes are not in
    // the list, and one anywhere in the address refuses all of it.
    const size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos || !isLettersDigitsOr(address, "-._~:/?#[]@!$&'()*+,;=%"))
        return std::nullopt;
    return StringTool::toLowerCase(address.substr(0, colon));
}

/// The host of a web address, in lower case. None unless "//" is followed by a plain host and perhaps a port.
std::optional<std::string> hostOf(std::string_view address) {
    // Expects an address that schemeOf has accepted, so that there is a colon to cut at.
    address.remove_prefix(address.find(':') + 1);
    if (!address.starts_with("//")) return std::nullopt;
    address.remove_prefix(2);
    std::string_view host = address.substr(0, address.find_first_of("/?#"));

    // A host that ends in "]" has no port, and its colons belong to the brackets. Otherwise the
    // last colon starts the port: "Host:8080" leaves "Host", while "[::1]:80" leaves "[::1]".
    if (const size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5 || !isMadeOf(port, DIGITS)) return std::nullopt;
        host = host.substr(0, colon);
    }
    const bool bracketed = host.size() > 2 && host.starts_with('[') && host.ends_with(']');
    const bool plain =
        bracketed ? isLettersDigitsOr(host.substr(1, host.size() - 2), ":.") : isLettersDigitsOr(host, "-._");
    // An "@" is not plain, so an address with a user name or password before its host gives none.
    if (host.empty() || !plain) return std::nullopt;
    return StringTool::toLowerCase(host);
}

// Compares in lower case, as hostOf returns the host. Any 127.x.x.x counts, but a short form such
// as "127.1" does not, since it has two parts instead of four.
bool isLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    const std::vector<std::string> numbers = StringTool::split(host, '.');
    return numbers.size() == 4 && numbers[0] == "127" &&
           std::all_of(numbers.begin(), numbers.end(), [](const std::string& number) {
               // The checks for emptiness, length and digits must come before std::stoi, which
               // throws on text without a number or on one too large for an int.
               return !number.empty() && number.size() <= 3 && isMadeOf(number, DIGITS) && std::stoi(number) <= 255;
           });
}

bool mayOpen(std::string_view address) {
    const auto scheme = schemeOf(address);
    if (scheme == "http" || scheme == "https") return hostOf(address).has_value();
    const auto& appSchemes = Settings::getInstance().appSchemes;
    // An address without a scheme equals no entry here, so it is refused. Entries must be in lower
    // case to match.
    return std::find(appSchemes.begin(), appSchemes.end(), scheme) != appSchemes.end();
}

} // namespace

bool openAddress(std::string_view address) {
    if (!mayOpen(address)) {
        // The address itself stays out of the log, as it may hold a password.
        QLLogger::warning("Refused to open an address that is malformed or has an unexpected scheme");
        return false;
    }
    Application::getInstance().openAddress(std::string(address));
    return true;
}

std::optional<std::string> toServerBase(std::string_view address) {
    const auto scheme = schemeOf(address);
    if (!scheme || address.find_first_of("?#") != std::string_view::npos) return std::nullopt;
    const auto host = hostOf(address);
    if (!host || !(scheme == "https" || (scheme == "http" && isLoopback(*host)))) return std::nullopt;
    // Cuts every trailing slash, so a path of "/api//" becomes "/api". The host is not empty, so
    // the cut cannot reach the slashes after the scheme.
    return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

} // namespace zd
