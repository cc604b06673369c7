/*
 * Holds the installed SecretStore and owns it. Installing another destroys the previous one, so
 * pointers from `installed` must not be kept across that.
 */
#include "platform/storage/SecretStore.h"

#include "platform/core/Singleton.h"

namespace zd {
namespace {

struct Installed : Singleton<Installed> {
    std::unique_ptr<SecretStore> store;
};

} // namespace

SecretStore* SecretStore::installed() {
    return Installed::getInstance().store.get();
}

void SecretStore::install(std::unique_ptr<SecretStore> store) {
    Installed::getInstance().store = std::move(store);
}

} // namespace zd
