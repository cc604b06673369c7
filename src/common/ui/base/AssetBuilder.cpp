/*
 * Turns a table of linkage names into clips and hands them out by key. Loading either resolves the
 * table at once from the app's library or queues a download whose completion resolves it from the
 * bundle. Success or failure is told by events, and in the library case they are sent before load
 * returns, so listeners must be attached first. Lookups make sense only after the success event.
 */
#include "common/ui/base/AssetBuilder.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/QLLogger.h"
#include "common/tools/URLTrimmer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/net/BulkLoader.h"

namespace zd {

AssetBuilder::AssetBuilder(std::string assetBuilderName, std::string s3SwfURL, std::string baseSwfURL)
    : _assetBuilderName(std::move(assetBuilderName)),
      _s3SwfURL(std::move(s3SwfURL)),
      _baseSwfURL(std::move(baseSwfURL)) {}

void AssetBuilder::load() {
    clearAssetBuilder();
    if (!_isSwfConfig) return storeClassDefs(ArtLibrary::getInstance());

    _completeSwfURL = _s3SwfURL + _baseSwfURL;
    _bloader = make<BulkLoader>();
    _bloader->addEventListener(Event::COMPLETE, this, &AssetBuilder::onLoadComplete);
    _bloader->addEventListener(Event::IO_ERROR, this, &AssetBuilder::onLoadError);
    // The address doubles as the item's key, by which the completion handler fetches it.
    _bloader->add(_completeSwfURL, _completeSwfURL, Content::Kind::Movie);
    _bloader->start();
}

// Both outcomes release the queue before they are told, since a listener may load again.
void AssetBuilder::onLoadComplete() {
    // The bundle is taken out first, because releasing the queue sets _bloader to null.
    const auto bundle = _bloader->get(_completeSwfURL)->content().art;
    clearAssetBuilder();
    storeClassDefs(*bundle);
}

void AssetBuilder::onLoadError() {
    clearAssetBuilder();
    QLLogger::error(QLError("Error loading AssetBuilder assets"),
                    {{"assetBuilderName", _assetBuilderName}, {"url", _completeSwfURL}});
    // With one slash to go back, "art/menu.swf" is reported as "menu.swf".
    sendCustomEvent(LOAD_SWF_ERROR, LoadError{URLTrimmer::trimURL(_baseSwfURL, 1)});
}

void AssetBuilder::storeClassDefs(const ArtLibrary& library) {
    if (!_classListObj) {
        QLLogger::error(QLError("classListObj is null. Make sure your AssetBuilder subclass calls super()"),
                        {{"assetBuilderName", _assetBuilderName}});
        return sendEvent(STORE_CLASS_DEFS_ERROR_SUPER_NOT_CALLED);
    }

    // The table is emptied and refilled in key order. After a null clip the remaining keys stay
    // out, so getRef reports them as not found and the null one as not valid.
    const ClassList unresolved = std::exchange(*_classListObj, {});
    for (const auto& [key, entry] : unresolved) {
        const auto* linkageName = std::get_if<std::string>(&entry);
        // An entry that already holds a clip, as after an earlier load, is kept, so loading again
        // does not look its name up again.
        const ClipPtr clip = linkageName ? library.find(*linkageName) : std::get<ClipPtr>(entry);
        _classListObj->emplace(key, clip);
        if (clip) continue;
        QLLogger::error(QLError("defs[key] is null"), {{"_assetBuilderName", _assetBuilderName}, {"key", key}});
        return sendEvent(STORE_CLASS_DEFS_ERROR_DEFS_KEY_IS_NULL);
    }
    sendEvent(STORE_CLASS_DEFS_SUCCESSFUL);
}

ClipPtr AssetBuilder::getRef(std::string_view key) {
    const bool found = _classListObj && _classListObj->count(key) > 0;
    // A name that is still unresolved gives null here, and so counts as found but not valid.
    const ClipPtr* clip = found ? std::get_if<ClipPtr>(&_classListObj->find(key)->second) : nullptr;
    if (clip && *clip) return *clip;

    QLLogger::error(QLError(found ? "$key was not valid" : "$key was not found"),
                    {{"assetBuilderName", _assetBuilderName}, {"$key", key}});
    sendEvent(found ? GET_REF_NOT_VALID_ERROR : GET_REF_NOT_FOUND_ERROR);
    return nullptr;
}

void AssetBuilder::clearAssetBuilder() {
    // The member is null before the loader is cleared, so a repeated call does nothing.
    if (const auto loader = std::exchange(_bloader, nullptr)) loader->clear();
}

void AssetBuilder::sendCustomEvent(std::string_view name, Body body) {
    dispatchEvent(CustomEvent(name, std::move(body)));
}

} // namespace zd
