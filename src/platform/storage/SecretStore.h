#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zd {

/// Texts by key, kept encrypted from one run to the next. No call keeps the window waiting for long.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// The store that the host has installed, or null: a web page and a plain test have none.
    static SecretStore* installed();
    static void install(std::unique_ptr<SecretStore> store);

    /// Comes before a read or a write. False when the store cannot be used just now, and must be left alone.
    virtual bool open() = 0;
    virtual std::optional<std::string> read(const std::string& key) = 0;
    virtual void write(const std::string& key, const std::string& text) = 0;
};

} // namespace zd
