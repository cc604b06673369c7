/*
 * Puts one check in front of the host's secret store. Reads and writes both go through
 * storeOrReport, which asks the store to open at each access instead of remembering an earlier
 * answer.
 */
#include "common/model/EncryptedStorageTool.h"

#include "common/tools/QLLogger.h"
#include "platform/storage/SecretStore.h"

namespace zd {
namespace {

SecretStore* storeOrReport() {
    if (EncryptedStorageTool::isSupported()) return SecretStore::installed();
    QLLogger::error(QLError("Attempted to access EncryptedLocalStore on an unsuported device"));
    return nullptr;
}

} // namespace

bool EncryptedStorageTool::isSupported() {
    SecretStore* store = SecretStore::installed();
    return store && store->open();
}

std::optional<std::string> EncryptedStorageTool::retrieveJSON(const std::string& key) {
    SecretStore* store = storeOrReport();
    return store ? store->read(key) : std::nullopt;
}

void EncryptedStorageTool::storeJSON(const std::string& key, const std::string& text) {
    // Without a usable store the text is dropped after the report, and the caller is not told.
    if (SecretStore* store = storeOrReport()) store->write(key, text);
}

} // namespace zd
