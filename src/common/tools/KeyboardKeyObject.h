#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// One key of the on-screen keyboard. A key that types nothing has none of the three characters.
class KeyboardKeyObject {
public:
    KeyboardKeyObject(std::string_view id, std::optional<std::string_view> lowerCase,
                      std::optional<std::string_view> upperCase, std::optional<std::string_view> symbol,
                      std::string_view keySize, double unscaledXPos, double unscaledYPos)
        : _id(id),
          _lowerCase(lowerCase),
          _upperCase(upperCase),
          _symbol(symbol),
          _keySize(keySize),
          _unscaledXPos(unscaledXPos),
          _unscaledYPos(unscaledYPos) {}

    const std::string& id() const { return _id; }
    const std::optional<std::string>& lowerCase() const { return _lowerCase; }
    const std::optional<std::string>& upperCase() const { return _upperCase; }
    const std::optional<std::string>& symbol() const { return _symbol; }
    /// The key's size class, which names its art.
    const std::string& keySize() const { return _keySize; }
    double unscaledXPos() const { return _unscaledXPos; }
    double unscaledYPos() const { return _unscaledYPos; }

private:
    std::string _id;
    std::optional<std::string> _lowerCase;
    std::optional<std::string> _upperCase;
    std::optional<std::string> _symbol;
    std::string _keySize;
    double _unscaledXPos;
    double _unscaledYPos;
};

} // namespace zd
