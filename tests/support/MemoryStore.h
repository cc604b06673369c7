#pragma once

#include "platform/storage/SecretStore.h"

#include <map>

namespace zd {

/// A secret store that needs no keyring, and lasts as long as the app.
struct MemoryStore : SecretStore {
    bool open() override { return true; }
    std::optional<std::string> read(const std::string& key) override {
        return items.contains(key) ? std::optional(items[key]) : std::nullopt;
    }
    void write(const std::string& key, const std::string& text) override { items[key] = text; }

    std::map<std::string, std::string> items;
};

} // namespace zd
