#pragma once

#include "platform/net/Content.h"
#include "platform/net/HttpTransfer.h"

namespace zd {

/// One file of a BulkLoader, from an http(s) address or from this device: a "file://" address or an absolute path.
/// A load ends in Event::COMPLETE or Event::IO_ERROR, never within the call that starts it.
class LoadingItem : public EventDispatcher {
public:
    enum class Status { Waiting, Loading, Loaded, Failed };

    LoadingItem(std::string url, std::string id, Content::Kind kind);

    const std::string& url() const { return _url; }
    const std::string& id() const { return _id; }
    Status status() const { return _status; }
    /// Empty until it has loaded.
    const Content& content() const { return _content; }

    void load();
    /// Stops a load and forgets its outcome, so that the item waits again.
    void reset();

private:
    void finish(const std::optional<std::string>& bytes);

    std::string _url;
    std::string _id;
    Content::Kind _kind;
    Status _status = Status::Waiting;
    Content _content;
    std::shared_ptr<HttpTransfer> _transfer = make<HttpTransfer>();
    Timer _localRead;
};

} // namespace zd
