#pragma once

#include <optional>
#include <string>

namespace zd {

/// One server's base address in each environment, and the one in use.
class ServerBase {
public:
    ServerBase(std::string production, std::string staging, std::optional<std::string> demo = std::nullopt)
        : _production(std::move(production)), _staging(std::move(staging)), _demo(std::move(demo)) {}

    const std::string& production() const { return _production; }
    const std::string& staging() const { return _staging; }
    const std::optional<std::string>& demo() const { return _demo; }

    /// Chosen by the environment on first use. One that this server lacks is reported, and gives production.
    const std::string& current() const;
    void setCurrent(std::string address) { _current = std::move(address); }

private:
    std::string _production;
    std::string _staging;
    std::optional<std::string> _demo;
    mutable std::optional<std::string> _current;
};

} // namespace zd
