/*
 * Mixes memory use, uptime, the wall clock and a random number into the hexadecimal groups of an
 * identifier.
 */
#include "common/tools/GUIDTool.h"

#include "platform/core/Numbers.h"
#include "platform/display/BitmapData.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

#include <fmt/core.h>

#include <cstring>

namespace zd {

std::string GUIDTool::create() {
    const Clock& clock = Clock::getInstance();
    // Only the low 32 bits are kept, so this value wraps about every 49.7 days.
    const auto time = static_cast<uint32_t>(clock.epochMillis());
    // Pixels are nearly all of the memory that the app uses.
    const uint32_t memory = static_cast<uint32_t>(BitmapData::liveBytes()) ^ time;
    const uint32_t uptime = static_cast<uint32_t>(toInt<int64_t>(clock.now().count())) ^ time;
    const double real = Random::getInstance().next() * time;
    uint64_t bits = 0;
    // Copies the raw bits of the double. Converting it to an integer would drop the fraction.
    std::memcpy(&bits, &real, sizeof bits);
    // Uptime fills groups two and three. The top 16 of the random bits make group four and the
    // other 48 the last.
    return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:012X}", memory, uptime >> 16, uptime & 0xFFFF, bits >> 48,
                       bits & 0xFFFF'FFFF'FFFF);
}

} // namespace zd
