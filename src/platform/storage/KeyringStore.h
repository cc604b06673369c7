#pragma once

#include "platform/storage/SecretStore.h"

#include <chrono>
#include <thread>

namespace zd {

/// The desktop's keyring as a SecretStore. A keyring may be slow, or wait for its password, so only a thread of the
/// store's own talks to it: reads are answered from a copy, and writes follow in the background. A write that the
/// keyring refuses is kept, read back, and tried again with the next exchange.
class KeyringStore : public SecretStore {
public:
    static constexpr std::chrono::milliseconds DEFAULT_PATIENCE{100};

    /// Starts fetching the application's items. `open` waits at most `patience` for the keyring's latest.
    explicit KeyringStore(std::string application, std::chrono::milliseconds patience = DEFAULT_PATIENCE);
    /// Gives unfinished writes a moment to arrive, and refused ones a last try.
    ~KeyringStore() override;

    /// False until the keyring has first answered, and while it is missing or locked.
    bool open() override;
    std::optional<std::string> read(const std::string& key) override;
    void write(const std::string& key, const std::string& text) override;

private:
    struct Shared;

    std::shared_ptr<Shared> _shared;
    std::chrono::milliseconds _patience;
    std::thread _worker;
};

} // namespace zd
