/*
 * Fills the configuration from the build settings on construction, and lets environment variables,
 * a chosen server address or a web page's host change it afterwards. The integrity numbers and the
 * admin code go through the same checking setters from either source, so a malformed value throws
 * before it is stored. An address given later is reduced to its base by toServerBase before it is
 * compared or put to use.
 */
#include "zendrill/model/ZDConfig.h"

#include "common/model/Address.h"
#include "common/model/AirbrakeVO.h"
#include "common/tools/BuildSettings.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zd {
namespace {

constexpr const char* SIGN_UP_PATH = "/au/tablet";
constexpr std::string_view ADMIN_CODE_LETTERS = "DEFMORSW";
constexpr size_t ADMIN_CODE_LENGTH = 4;

// Reads the text as a signed 64-bit number and keeps its low 32 bits, so "-1" gives 4294967295 and
// "0x100000001" gives 1. Empty text, a leading space or plus sign, anything left over after the
// digits and a number too big for 64 bits all give nothing.
std::optional<uint32_t> parseLow32Bits(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x");
    if (hexadecimal) text.remove_prefix(2);
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, hexadecimal ? 16 : 10);
    if (error != std::errc() || stop != end) return std::nullopt;
    return static_cast<uint32_t>(number);
}

} // namespace

std::optional<IntegrityConstants> IntegrityConstants::parse(std::string_view text) {
    std::vector<uint32_t> numbers;
    for (const std::string& piece : StringTool::split(text, ',')) {
        const auto number = parseLow32Bits(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 5) return std::nullopt;
    return IntegrityConstants{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

ZDConfig::ZDConfig()
    : competitionServer(buildSetting("COMPETITION_SERVER"), buildSetting("COMPETITION_SERVER_STAGING")),
      pageHosts(buildSettingList("PAGE_HOSTS")),
      signUpAddress(buildSetting("WEB_SITE") + SIGN_UP_PATH),
      decommissionedAddress(buildSetting("DECOMMISSIONED_ADDRESS")),
      launchScheme(buildSetting("LAUNCH_SCHEME")) {
    setIntegrity(buildSetting("INTEGRITY"));
    setAdminCode(buildSetting("ADMIN_CODE"));
    // With the two competition hosts in the list, usePageHost accepts them even when PAGE_HOSTS
    // does not name them.
    pageHosts.insert(pageHosts.end(), {competitionServer.production(), competitionServer.staging()});
    AirbrakeVO::getInstance().setProductServer(&competitionServer);
}

void ZDConfig::useServer(std::string_view address) {
    // The address is checked before either server is touched, so a refused one leaves both as they
    // were.
    const auto base = toServerBase(address);
    if (!base)
        throw std::invalid_argument(
            "A server's address must be HTTPS, or HTTP on this computer, with no user name or query");
    competitionServer.setCurrent(*base);
    Settings::getInstance().useServer(*base);
}

void ZDConfig::readEnvironment() {
    // A variable that is set but empty is not null, so it gets through here and puts the numbers
    // back to zero.
    if (const char* text = std::getenv("ZENDRILL_INTEGRITY")) setIntegrity(text);
    if (const char* code = std::getenv("ZENDRILL_ADMIN_CODE")) setAdminCode(code);

    ErrorProject& project = Settings::getInstance().tabletErrorProject;
    if (const char* id = std::getenv("ZENDRILL_ERROR_PROJECT_ID")) project.id = id;
    if (const char* key = std::getenv("ZENDRILL_ERROR_API_KEY")) project.apiKey = key;
}

bool ZDConfig::usePageHost(std::string_view host) {
    const auto base = toServerBase(host);
    const auto isBase = [&base](const std::string& known) { return toServerBase(known) == base; };
    // The test for a missing base has to stay: two empty optionals compare equal, so a malformed
    // host would otherwise match a malformed entry in the list.
    if (!base || std::none_of(pageHosts.begin(), pageHosts.end(), isBase)) {
        QLLogger::warning("The page names a host that this build is not configured for");
        return false;
    }
    competitionServer.setCurrent(*base);
    return true;
}

void ZDConfig::setIntegrity(std::string_view text) {
    const auto constants = text.empty() ? IntegrityConstants() : IntegrityConstants::parse(text);
    if (!constants)
        throw std::invalid_argument("ZENDRILL_INTEGRITY must be five numbers: multiplier,constant,mask,factor,addend");
    integrity = *constants;
}

void ZDConfig::setAdminCode(std::string_view code) {
    // Order and repeats are free, but case counts: "MODE" and "DDDD" pass, while "mode" and
    // "MODES" do not.
    const bool canBeTapped =
        code.size() == ADMIN_CODE_LENGTH && code.find_first_not_of(ADMIN_CODE_LETTERS) == std::string_view::npos;
    if (!code.empty() && !canBeTapped)
        throw std::invalid_argument("ZENDRILL_ADMIN_CODE must be four of the letters " +
                                    std::string(ADMIN_CODE_LETTERS));
    adminCode = code;
}

} // namespace zd
