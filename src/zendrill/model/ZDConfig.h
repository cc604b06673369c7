#pragma once

#include "common/model/ServerBase.h"
#include "platform/core/Singleton.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zd {

/// The numbers by which the competition server checks a score. They work in 32-bit arithmetic that wraps round.
struct IntegrityConstants {
    uint32_t multiplier = 0;
    uint32_t constant = 0;
    uint32_t mask = 0;
    uint32_t factor = 0;
    uint32_t addend = 0;

    /// Reads the five, in this order between commas, each decimal or after "0x" hexadecimal.
    static std::optional<IntegrityConstants> parse(std::string_view text);
};

/// The product's addresses and secrets. They start as settings.cmake gives them, where each is described.
/// What is refused throws std::invalid_argument, with a message for the user that does not repeat the value.
class ZDConfig : public Singleton<ZDConfig> {
public:
    /// Points every server, those of the shared library too, at one address: HTTPS, or HTTP on loopback.
    void useServer(std::string_view address);

    /// Takes ZENDRILL_INTEGRITY, ZENDRILL_ADMIN_CODE, ZENDRILL_ERROR_PROJECT_ID and ZENDRILL_ERROR_API_KEY from the
    /// environment where they are set, even to nothing.
    void readEnvironment();

    /// Makes a web page's "host" the competition server if the build is configured for it, and says whether it did.
    bool usePageHost(std::string_view host);

    ServerBase competitionServer;
    std::vector<std::string> pageHosts;
    std::string signUpAddress;
    std::string decommissionedAddress;
    std::string launchScheme;

    /// All zero until they are given.
    IntegrityConstants integrity;
    /// Four letters of the admin lock's keypad, or empty when there is no code.
    std::string adminCode;

private:
    friend Singleton;
    ZDConfig();

    void setIntegrity(std::string_view text);
    void setAdminCode(std::string_view code);
};

} // namespace zd
