/*
 * Sets up what the hosts on a computer share. The environment and signals come first, then the
 * device facts, then the secret store if a patience is given. Polling, opening and settling are
 * passed on to the network backend.
 */
#include "platform/host/native/NativeHost.h"

#include "platform/host/Application.h"
#include "platform/host/native/ShaderCache.h"
#include "platform/storage/KeyringStore.h"

#include <csignal>
#include <cstdlib>
#include <sys/utsname.h>

namespace zd {
namespace {

constexpr const char* APPLICATION_NAME = "zendrill";

/// Empty when the user has no home.
std::string cacheFolder() {
    // A relative path counts as unset: with XDG_CACHE_HOME as "cache" and HOME as "/home/me", the
    // folder becomes "/home/me/.cache/zendrill".
    const auto absolutePath = [](const char* variable) {
        const char* path = std::getenv(variable);
        return path && *path == '/' ? path : nullptr;
    };
    if (const char* cache = absolutePath("XDG_CACHE_HOME")) return std::string(cache) + "/" + APPLICATION_NAME;
    const char* home = absolutePath("HOME");
    return home ? std::string(home) + "/.cache/" + APPLICATION_NAME : "";
}

} // namespace

NativeHost::NativeHost(std::optional<std::chrono::milliseconds> keyringPatience) {
    // Before the keyring's thread, which reads the environment.
    keepShaderCacheOffAFullDisk();
    // A peer that hangs up is an error of that one write.
    std::signal(SIGPIPE, SIG_IGN);

    DeviceFacts& device = Application::getInstance().device;
    // If the call fails, the system's name stays as it was.
    if (utsname system; uname(&system) == 0) device.os = std::string(system.sysname) + " " + system.release;
    device.appVersion = ZENDRILL_VERSION;
    device.cacheFolder = cacheFolder();

    if (keyringPatience) SecretStore::install(std::make_unique<KeyringStore>(APPLICATION_NAME, *keyringPatience));
}

NativeHost::~NativeHost() {
    // Members are destroyed only after this body, so the host still holds its network backend
    // while the singletons are reset.
    resetSingletons();
}

bool NativeHost::isWaiting() const {
    return !_network->idle();
}

void NativeHost::pollServices() {
    _network->poll();
}

void NativeHost::openNetwork() {
    CurlBackend::openLibrary();
}

void NativeHost::settleServices(Milliseconds patience) {
    _network->settle(patience);
}

} // namespace zd
