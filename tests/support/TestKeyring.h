#pragma once

#include <memory>

namespace zd {

/// While it lives, this process and those that it starts find a real keyring of their own, at first empty and unlocked.
class TestKeyring {
public:
    TestKeyring();
    ~TestKeyring();

    /// A frozen keyring answers nothing until it is thawed.
    void freeze() const;
    void thaw() const;
    /// For good: nobody is there to give the password.
    void lock() const;
    /// A keyring that refuses writes still answers reads: its default collection is gone. Accepting writes again
    /// makes the session's collection the default one.
    void refuseWrites() const;
    void acceptWrites() const;
    /// Leaves the desktop without a keyring.
    void remove();

private:
    class Session;

    std::unique_ptr<Session> _session;
};

} // namespace zd
