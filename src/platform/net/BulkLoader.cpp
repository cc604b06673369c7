/*
 * Runs a queue of downloads with a limited number under way. Adding, removing, reloading, resuming
 * and the end of each load all lead to `loadNext`, which fills the free places in the order of the
 * list. Nothing starts until the queue is running, and pausing puts only unfinished loads back.
 */
#include "platform/net/BulkLoader.h"

#include <algorithm>

namespace zd {

using Status = LoadingItem::Status;

void BulkLoader::add(const std::string& url, const std::string& id, Content::Kind kind) {
    const std::string& key = id.empty() ? url : id;
    // `find` also matches addresses, so the id is checked too: with "x.png" queued under id "a",
    // adding "x.png" without an id still makes a second item.
    if (const LoadingItem* known = find(key); known && known->id() == key) return;
    LoadingItem& item = *_items.emplace_back(make<LoadingItem>(url, key, kind));
    item.addEventListener(Event::COMPLETE, this, &BulkLoader::onItemComplete);
    item.addEventListener(Event::IO_ERROR, this, &BulkLoader::onItemError);
    loadNext();
}

void BulkLoader::remove(std::string_view key) {
    LoadingItem* item = find(key);
    if (!item) return;
    item->reset();
    std::erase(_items, share(item));
    loadNext();
}

void BulkLoader::clear() {
    _running = false;
    // The list is emptied before the items are reset, so whatever a reset sets off finds an empty
    // queue.
    for (const auto& item : std::exchange(_items, {})) item->reset();
}

void BulkLoader::pauseAll() {
    _running = false;
    for (const auto& item : _items)
        if (item->status() == Status::Loading) item->reset();
}

void BulkLoader::resumeAll() {
    _running = true;
    loadNext();
}

void BulkLoader::reload(std::string_view key) {
    if (LoadingItem* item = find(key)) item->reset();
    loadNext();
}

LoadingItem* BulkLoader::find(std::string_view key) const {
    for (const auto& item : _items)
        if (item->id() == key) return item.get();
    for (const auto& item : _items)
        if (item->url() == key) return item.get();
    return nullptr;
}

size_t BulkLoader::count(Status status) const {
    return std::count_if(_items.begin(), _items.end(), [status](const auto& item) { return item->status() == status; });
}

void BulkLoader::loadNext() {
    if (!_running) return;
    // Counted once, then kept up by hand: with 6 loading and a limit of 8, at most two waiting
    // items start.
    size_t loading = count(Status::Loading);
    for (const auto& item : _items) {
        if (loading == MAX_CONNECTIONS) return;
        if (item->status() != Status::Waiting) continue;
        item->load();
        ++loading;
    }
}

void BulkLoader::onItemComplete() {
    loadNext();
    dispatchEvent(Event(PROGRESS));
    // A PROGRESS listener may have cleared the queue, and 0 of 0 must not count as complete. A
    // failed item holds completion back: 2 loaded of 3 is not the end.
    if (!_items.empty() && itemsLoaded() == itemsTotal()) dispatchEvent(Event(Event::COMPLETE));
}

void BulkLoader::onItemError(Event& event) {
    // Stored before the event goes out, so that listeners can read it.
    _lastFailedUrl = event.targetAs<LoadingItem>()->url();
    loadNext();
    dispatchEvent(Event(Event::IO_ERROR));
}

} // namespace zd
