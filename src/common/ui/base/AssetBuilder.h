#pragma once

#include "platform/art/Clip.h"
#include "platform/core/Body.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <optional>
#include <variant>

namespace zd {

class ArtLibrary;
class BulkLoader;

/// Gives a screen its art by key, from a downloaded art bundle or from the app's own library. A subclass fills the
/// table in its constructor. Every failure is both a logged error and an event.
class AssetBuilder : public EventDispatcher {
public:
    static constexpr std::string_view EVENT_ID = "AssetBuilder.";
    static constexpr std::string_view STORE_CLASS_DEFS_SUCCESSFUL = "AssetBuilder.storeClassDefsSuccessful";
    static constexpr std::string_view STORE_CLASS_DEFS_ERROR_DEFS_KEY_IS_NULL =
        "AssetBuilder.storeClassDefsErrorDefsKeyIsNull";
    static constexpr std::string_view STORE_CLASS_DEFS_ERROR_SUPER_NOT_CALLED =
        "AssetBuilder.storeClassDefsErrorSuperNotCalled";
    /// A CustomEvent whose body is a LoadError. A malformed file is such an error too.
    static constexpr std::string_view LOAD_SWF_ERROR = "AssetBuilder.loadSwfError";
    static constexpr std::string_view GET_REF_NOT_VALID_ERROR = "AssetBuilder.getRefNotValidError";
    static constexpr std::string_view GET_REF_NOT_FOUND_ERROR = "AssetBuilder.getRefNotFoundError";

    struct LoadError {
        std::string missingFileShortURL;
    };

    /// The bundle's address is the asset server's followed directly by the path.
    AssetBuilder(std::string assetBuilderName, std::string s3SwfURL, std::string baseSwfURL);

    /// Resolves the table's names: after the download if there is one, and otherwise at once.
    void load();
    /// Null when the table has no clip for the key.
    ClipPtr getRef(std::string_view key);
    /// Stops a download. The table stays.
    void clearAssetBuilder();

protected:
    /// By key: a linkage name, or the clip itself.
    using ClassList = std::map<std::string, std::variant<std::string, ClipPtr>, std::less<>>;

    void sendEvent(std::string_view name) { dispatchEvent(Event::bubbling(name)); }
    void sendCustomEvent(std::string_view name, Body body);

    /// Whether the names are those of the downloaded bundle.
    bool _isSwfConfig = false;
    std::optional<ClassList> _classListObj = ClassList();
    std::string _assetBuilderName;
    std::string _s3SwfURL;
    std::string _baseSwfURL;

private:
    void onLoadComplete();
    void onLoadError();
    void storeClassDefs(const ArtLibrary& library);

    std::string _completeSwfURL;
    std::shared_ptr<BulkLoader> _bloader;
};

} // namespace zd
