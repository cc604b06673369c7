#pragma once

#include "platform/net/LoadingItem.h"

namespace zd {

/// A queue of files that load a few at a time. It raises PROGRESS for each that has loaded, Event::IO_ERROR for each
/// that has failed, and Event::COMPLETE once all have loaded. Destroying it ends its loads.
class BulkLoader : public EventDispatcher {
public:
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr size_t MAX_CONNECTIONS = 8;

    /// Without an id, the address is the id; an id that is taken keeps its first item. A file that is not of the kind
    /// asked for fails to load.
    void add(const std::string& url, const std::string& id = {}, Content::Kind kind = Content::Kind::Any);
    /// The item of that id, or else of that address. Null when there is none.
    const LoadingItem* get(std::string_view key) const { return find(key); }
    void remove(std::string_view key);
    /// Stops and drops every item.
    void clear();

    void start() { resumeAll(); }
    /// Loads under way stop, and start from the beginning when they are resumed.
    void pauseAll();
    /// Failed items stay failed until they are reloaded.
    void resumeAll();
    /// Has an item wait for its turn again, whatever became of it. An unknown key is ignored.
    void reload(std::string_view key);

    size_t itemsTotal() const { return _items.size(); }
    size_t itemsLoaded() const { return count(LoadingItem::Status::Loaded); }
    const std::string& lastFailedUrl() const { return _lastFailedUrl; }

private:
    LoadingItem* find(std::string_view key) const;
    size_t count(LoadingItem::Status status) const;
    void loadNext();
    void onItemComplete();
    void onItemError(Event& event);

    std::vector<std::shared_ptr<LoadingItem>> _items;
    std::string _lastFailedUrl;
    bool _running = false;
};

} // namespace zd
