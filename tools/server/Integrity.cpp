/*
 * Works in unsigned 32-bit arithmetic, where an overflow wraps instead of being undefined; wider
 * numbers lose their upper bits first.
 */
#include "server/Integrity.h"

#include "server/Numbers.h"

#include <fmt/core.h>
#include <stdexcept>

namespace zd::server {

namespace {

std::uint32_t low32(std::int64_t number) {
    return static_cast<std::uint32_t>(number);
}

} // namespace

Integrity::Integrity(std::string_view constants) {
    const auto numbers = parseNumbers(constants, ',');
    if (!numbers || numbers->size() != 5)
        throw std::invalid_argument("ZENDRILL_INTEGRITY must be five numbers: multiplier,constant,mask,factor,addend");
    _multiplier = low32((*numbers)[0]);
    _constant = low32((*numbers)[1]);
    _mask = low32((*numbers)[2]);
    _factor = low32((*numbers)[3]);
    _addend = low32((*numbers)[4]);
}

std::string Integrity::checksum(std::int64_t game, std::int64_t score) const {
    // With multiplier 3, constant 5 and mask 255, game 10 and score 7 give 30 ^ 7 ^ 5 = 28,
    // written "1c".
    return fmt::format("{:x}", ((low32(game) * _multiplier) ^ low32(score) ^ _constant) & _mask);
}

// The wrapped result is read as signed, so 0xffffffff becomes "-1".
std::string Integrity::sum(std::int64_t score) const {
    // The app multiplies word by word, but the words' points add up to the score.
    return std::to_string(static_cast<std::int32_t>(low32(score) * _factor + _addend));
}

} // namespace zd::server
