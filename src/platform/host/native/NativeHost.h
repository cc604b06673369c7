#pragma once

#include "platform/host/native/CurlBackend.h"

namespace zd {

/// What the hosts on a computer share: the network, the secret store and the user's folders. The app lasts as long as
/// its host, whose end resets every singleton.
class NativeHost {
public:
    NativeHost(const NativeHost&) = delete;
    NativeHost& operator=(const NativeHost&) = delete;

protected:
    /// A use of the secret store waits at most `keyringPatience` for the keyring. Without one, there is no store.
    explicit NativeHost(std::optional<std::chrono::milliseconds> keyringPatience);
    ~NativeHost();

    /// Whether an answer from outside is awaited.
    bool isWaiting() const;
    /// Delivers the answers that have arrived. Transfers wait until the network is opened.
    void pollServices();
    /// Opens the network, if it is not open, on another thread.
    void openNetwork();
    /// Waits for the answers to whatever was asked less than `patience` ago in real time.
    void settleServices(Milliseconds patience);

private:
    std::shared_ptr<CurlBackend> _network = CurlBackend::install();
};

} // namespace zd
