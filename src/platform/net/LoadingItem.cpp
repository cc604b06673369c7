/*
 * Loads bytes from a server or the disk and decodes them into content. Both ways meet in `finish`,
 * where a failed transfer or read arrives as nullopt. The status and content are set before the
 * event, so listeners see the outcome.
 */
#include "platform/net/LoadingItem.h"

#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace zd {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

/// None unless the address is that of an ordinary file, no larger than a server's answer may be.
std::optional<std::string> readLocal(const std::string& url) {
    const std::string path = url.starts_with(FILE_SCHEME) ? percentDecode(url.substr(FILE_SCHEME.size())) : url;
    return Files::read(path, HttpRequest::MAX_ANSWER_BYTES);
}

} // namespace

LoadingItem::LoadingItem(std::string url, std::string id, Content::Kind kind)
    : _url(std::move(url)), _id(std::move(id)), _kind(kind) {
    _transfer->addEventListener(Event::COMPLETE, this, [this] { finish(_transfer->data()); });
    _transfer->addEventListener(Event::IO_ERROR, this, [this] { finish(std::nullopt); });
}

void LoadingItem::load() {
    // Stops both kinds of load first, so an earlier one cannot finish into this one.
    reset();
    _status = Status::Loading;
    if (_url.starts_with("http://") || _url.starts_with("https://"))
        _transfer->load({.url = _url});
    else
        _localRead.startOnce(Milliseconds(0), [this] { finish(readLocal(_url)); });
}

void LoadingItem::reset() {
    _transfer->close();
    _localRead.stop();
    _content = {};
    _status = Status::Waiting;
}

void LoadingItem::finish(const std::optional<std::string>& bytes) {
    auto content = bytes ? Content::decode(*bytes, _kind) : std::nullopt;
    _status = content ? Status::Loaded : Status::Failed;
    // This empties the content but not the optional around it, so the test below still holds.
    if (content) _content = std::move(*content);
    dispatchEvent(Event(content ? Event::COMPLETE : Event::IO_ERROR));
}

} // namespace zd
