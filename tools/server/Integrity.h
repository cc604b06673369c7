#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zd::server {

/// Works out what the two integrity fields of a saved score must be.
class Integrity {
public:
    /// Throws unless `constants` is "multiplier,constant,mask,factor,addend".
    explicit Integrity(std::string_view constants);

    std::string checksum(std::int64_t game, std::int64_t score) const;
    /// The text inside the pretzel's Base64.
    std::string sum(std::int64_t score) const;

private:
    std::uint32_t _multiplier, _constant, _mask, _factor, _addend;
};

} // namespace zd::server
