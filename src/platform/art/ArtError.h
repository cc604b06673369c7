#pragma once

#include <stdexcept>
#include <string>

namespace zd {

/// Art that is missing or malformed. The message begins with the file at fault.
class ArtError : public std::runtime_error {
public:
    ArtError(const std::string& file, const std::string& fault) : std::runtime_error(file + ": " + fault) {}
};

/// Runs `work`. A std::invalid_argument, by which the art code says what is wrong, leaves as an ArtError of `file`.
template <class Work>
auto blaming(const std::string& file, Work&& work) {
    try {
        return work();
    } catch (const std::invalid_argument& fault) {
        throw ArtError(file, fault.what());
    }
}

} // namespace zd
