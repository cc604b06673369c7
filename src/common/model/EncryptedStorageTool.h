#pragma once

#include <optional>
#include <string>

namespace zd {

/// Reads and writes items of the host's secret store. Doing either where there is no store is reported.
struct EncryptedStorageTool {
    /// Whether there is a store, and it can be used just now.
    static bool isSupported();

    static std::optional<std::string> retrieveJSON(const std::string& key);
    static void storeJSON(const std::string& key, const std::string& text);
};

} // namespace zd
