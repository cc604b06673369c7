#pragma once

#include "common/api/requests/APIRequest.h"
#include "common/api/requests/AssetRequest.h"
#include "common/api/requests/QLLoader.h"
#include "common/tools/QLLogger.h"

namespace zd {

/// A loader that takes requests of one class only, and reports any other with Loader::REFUSAL.
template <class Loader, class Request>
class TypedLoader : public QLLoader {
public:
    using QLLoader::QLLoader;

    /// Each is null also for an entry of another kind.
    static Request* getRequest(const std::string& id) { return dynamic_cast<Request*>(QLLoader::getRequest(id)); }
    static Loader* getLoader(const std::string& id) { return dynamic_cast<Loader*>(QLLoader::getLoader(id)); }

    void pushRequest(std::shared_ptr<QLRequest> request) override {
        if (dynamic_cast<Request*>(request.get()))
            QLLoader::pushRequest(std::move(request));
        else
            QLLogger::error(QLError(Loader::REFUSAL), {{"request", request->className()}});
    }
};

/// Loads text from a server.
class APILoader : public TypedLoader<APILoader, APIRequest> {
public:
    static constexpr std::string_view REFUSAL = "Tried to push a non APIRequest";
    using TypedLoader::TypedLoader;
};

/// Loads pictures and movies, a few at a time, so that a long list of them never has its whole weight in memory at
/// once.
class AssetLoader : public TypedLoader<AssetLoader, AssetRequest> {
public:
    static constexpr std::string_view REFUSAL = "Tried to push a non AssetRequest";
    static constexpr size_t MAX_DOWNLOADS = 6;

    explicit AssetLoader(std::string id = {}) : TypedLoader(std::move(id), MAX_DOWNLOADS) {}
};

} // namespace zd
