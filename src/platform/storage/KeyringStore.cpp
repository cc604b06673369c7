/*
 * Keeps a copy of the keyring's items in memory and lets one worker thread do the blocking calls.
 * `write` puts a text into `unwritten` and wakes the worker, which stores what is waiting and then
 * fetches everything anew. `read` looks only at memory, and `open` asks for a new exchange and
 * waits briefly for it. Both threads meet in Shared, whose mutex is released while the keyring is
 * being called.
 */
#include "platform/storage/KeyringStore.h"

#include "platform/core/Console.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace zd {
namespace {

using Items = std::map<std::string, std::string>;

// Together these bound the destructor's two waits, to 2.25 seconds at most.
constexpr std::chrono::seconds TIME_FOR_LAST_WRITES{2};
constexpr std::chrono::milliseconds TIME_TO_STOP{250};

// The name and attributes are what stored items are found by, so changing them would lose sight of
// items already in a keyring.
const SecretSchema SCHEMA{"zd.SecretStore",
                          SECRET_SCHEMA_NONE,
                          {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// One connection to the keyring. Every call blocks.
class Keyring {
public:
    Keyring(const std::string& application, GCancellable* cancellable)
        : _application(application),
          _cancellable(cancellable),
          _service(
              secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable, nullptr),
              g_object_unref) {}

    /// None when there is no keyring, or an item stays locked.
    std::optional<Items> fetch(bool askToUnlock) const {
        // The search names the application but no key, so it finds all of the application's items.
        if (!_service) return std::nullopt;
        g_autoptr(GHashTable) wanted = secret_attributes_build(&SCHEMA, "application", _application.c_str(), nullptr);
        g_autoptr(GError) error = nullptr;
        const int flags = SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS | (askToUnlock ? SECRET_SEARCH_UNLOCK : 0);
        GList* found =
            secret_service_search_sync(_service.get(), &SCHEMA, wanted, SecretSearchFlags(flags), _cancellable, &error);

        Items items;
        // One item without its secret makes the whole fetch fail, rather than letting a locked
        // item look like one that does not exist.
        bool complete = !error;
        for (const GList* link = found; link; link = link->next) {
            auto* item = static_cast<SecretItem*>(link->data);
            g_autoptr(GHashTable) attributes = secret_item_get_attributes(item);
            g_autoptr(SecretValue) secret = secret_item_get_secret(item);
            const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
            complete = complete && secret;
            if (!secret || !key) continue;
            gsize length = 0;
            const char* text = secret_value_get(secret, &length);
            // The length is passed along, so a text with zero bytes in it is kept whole. If a key
            // turns up twice, the first one found stays.
            items.try_emplace(key, text, length);
        }
        g_list_free_full(found, g_object_unref);
        return complete ? std::optional(std::move(items)) : std::nullopt;
    }

    bool store(const std::string& key, const std::string& text) const {
        if (!_service) return false;
        // These attributes identify the item, so storing a key again updates its item instead of
        // adding another.
        g_autoptr(GHashTable) attributes =
            secret_attributes_build(&SCHEMA, "application", _application.c_str(), "key", key.c_str(), nullptr);
        g_autoptr(SecretValue) secret = secret_value_new(text.data(), static_cast<gssize>(text.size()), "text/plain");
        const std::string label = _application + " " + key;
        return secret_service_store_sync(_service.get(), &SCHEMA, attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                         secret, _cancellable, nullptr);
    }

private:
    // Only a reference, so the string must outlive the connection. Shared owns it, and the worker
    // holds Shared.
    const std::string& _application;
    GCancellable* _cancellable;
    std::unique_ptr<SecretService, void (*)(gpointer)> _service;
};

} // namespace

/// What the window's thread and the worker share. The worker keeps it alive if it has to be left behind.
struct KeyringStore::Shared {
    explicit Shared(std::string application) : application(std::move(application)) {}
    ~Shared() { g_object_unref(cancellable); }

    void work() {
        std::unique_lock lock(mutex);
        // A user who has declined to unlock the keyring is not asked again at every read.
        for (bool askToUnlock = true;; askToUnlock = false) {
            // Refused writes do not set `wanted`, so they are not retried in a tight loop but wait
            // for the next `open`, `write` or the destructor.
            changed.wait(lock, [this] { return wanted || stopping; });
            if (stopping) break;
            // Both flags change under one lock, so a waiting `open` never sees them both false
            // before the exchange is done.
            wanted = false;
            busy = true;
            // A copy, because `write` may change the map while the lock is released.
            const Items writes = unwritten;
            lock.unlock();
            std::vector<std::string> failed;
            std::optional<Items> fetched = exchange(writes, askToUnlock, failed);
            lock.lock();

            items = std::move(fetched);
            failedKeys.insert(failedKeys.end(), failed.begin(), failed.end());
            // A refused write stays unwritten, so that reads still see it and the next exchange tries it again.
            for (const auto& [key, text] : writes)
                if (unwritten.at(key) == text && std::find(failed.begin(), failed.end(), key) == failed.end())
                    unwritten.erase(key);
            busy = false;
            changed.notify_all();
        }
        stopped = true;
        changed.notify_all();
    }

    std::optional<Items> exchange(const Items& writes, bool askToUnlock, std::vector<std::string>& failed) const {
        // Each exchange connects anew, so a keyring that was missing earlier can still be found.
        const Keyring keyring(application, cancellable);
        // Storing comes before fetching, so that the new copy already holds these writes.
        for (const auto& [key, text] : writes)
            if (!keyring.store(key, text)) failed.push_back(key);
        return keyring.fetch(askToUnlock);
    }

    /// The console belongs to the window's thread, so the worker leaves its failures to be told from there.
    void reportFailedWrites() {
        // Call it with the mutex held. Taking the list empties it, so a failure is not told again
        // by the next call. Only the key is shown, not its text.
        for (const std::string& key : std::exchange(failedKeys, {}))
            Console::getInstance().write("WARN The keyring did not store the item " + key);
    }

    const std::string application;
    // Cancelling it makes a blocked keyring call return early, which is how the destructor frees
    // the worker.
    GCancellable* const cancellable = g_cancellable_new();

    std::mutex mutex;
    std::condition_variable changed;
    // None before the first exchange ends, and again after any fetch that fails.
    std::optional<Items> items;
    // Texts not yet stored. They take precedence over `items` in reads.
    Items unwritten;
    std::vector<std::string> failedKeys;
    // True from the start, so the worker fetches without being asked.
    bool wanted = true;
    bool busy = false;
    bool stopping = false;
    bool stopped = false;
};

KeyringStore::KeyringStore(std::string application, std::chrono::milliseconds patience)
    : _shared(std::make_shared<Shared>(std::move(application))),
      _patience(patience),
      _worker([shared = _shared] { shared->work(); }) {}

KeyringStore::~KeyringStore() {
    Shared& shared = *_shared;
    std::unique_lock lock(shared.mutex);
    // Writes that the keyring has refused are tried once more, and not waited for beyond that.
    if (!shared.unwritten.empty()) shared.wanted = true;
    shared.changed.notify_all();
    // Ends at once when nothing is unwritten, even if a fetch is still running.
    shared.changed.wait_for(lock, TIME_FOR_LAST_WRITES,
                            [&] { return shared.unwritten.empty() || (!shared.wanted && !shared.busy); });
    // Writes that ran out of time are in no list yet, so they are added and reported too.
    for (const auto& [key, text] : shared.unwritten)
        if (std::find(shared.failedKeys.begin(), shared.failedKeys.end(), key) == shared.failedKeys.end())
            shared.failedKeys.push_back(key);
    shared.reportFailedWrites();

    shared.stopping = true;
    shared.changed.notify_all();
    g_cancellable_cancel(shared.cancellable);
    const bool stopped = shared.changed.wait_for(lock, TIME_TO_STOP, [&] { return shared.stopped; });
    // A worker left behind still needs the mutex to finish.
    lock.unlock();
    // Destroying a thread that is neither joined nor detached would end the program, and joining
    // one that is still blocked would hold up the window.
    stopped ? _worker.join() : _worker.detach();
}

bool KeyringStore::open() {
    Shared& shared = *_shared;
    std::unique_lock lock(shared.mutex);
    // Another running copy of the app may have written since the last look.
    shared.wanted = true;
    shared.changed.notify_all();
    // If an exchange is already running, this waits for it and for the one just asked for. When
    // patience runs out, the answer rests on the copy from before.
    shared.changed.wait_for(lock, _patience, [&] { return !shared.wanted && !shared.busy; });
    shared.reportFailedWrites();
    return shared.items.has_value();
}

std::optional<std::string> KeyringStore::read(const std::string& key) {
    const std::lock_guard lock(_shared->mutex);
    if (_shared->unwritten.contains(key)) return _shared->unwritten.at(key);
    if (_shared->items && _shared->items->contains(key)) return _shared->items->at(key);
    return std::nullopt;
}

void KeyringStore::write(const std::string& key, const std::string& text) {
    const std::lock_guard lock(_shared->mutex);
    // A later text for the same key replaces one that is still waiting, so only the last is sent.
    _shared->unwritten[key] = text;
    _shared->wanted = true;
    _shared->changed.notify_all();
}

} // namespace zd
