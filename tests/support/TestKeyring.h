#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace zd {

/// While it lives, this process and those that it starts find a real keyring of their own, at first empty and unlocked.
class TestKeyring {
public:
    TestKeyring();
    TestKeyring(const TestKeyring&) = delete;
    TestKeyring& operator=(const TestKeyring&) = delete;
    ~TestKeyring();

    /// A frozen keyring answers nothing until it is thawed.
    void freeze() const;
    void thaw() const;
    /// For good: nobody is there to give the password.
    void lock() const;

private:
    pid_t _session = 0;
    pid_t _daemon = 0;
    /// The session lasts until this is closed, so it ends with a test that crashes too.
    int _socket = -1;
    std::optional<std::string> _previousBus;
};

} // namespace zd
