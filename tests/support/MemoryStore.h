#pragma once

#include "platform/storage/SecretStore.h"

#include <map>

namespace zd {

/// A secret store that lasts as long as the app's singletons.
class MemoryStore : public SecretStore {
public:
    using Items = std::map<std::string, std::string>;

    /// Makes one, has the app use it, and gives its items.
    static Items& install() {
        auto store = std::make_unique<MemoryStore>();
        Items& items = store->_items;
        SecretStore::install(std::move(store));
        return items;
    }

    bool open() override { return true; }
    std::optional<std::string> read(const std::string& key) override {
        return _items.contains(key) ? std::optional(_items[key]) : std::nullopt;
    }
    void write(const std::string& key, const std::string& text) override { _items[key] = text; }

private:
    Items _items;
};

} // namespace zd
