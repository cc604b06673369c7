/*
 * Judges a loaded item by whether its content has the expected part; the three checks differ only
 * in the part and the type name they pass to lacks.
 */
#include "common/downloads/CorruptFileChecker.h"

#include "common/tools/QLLogger.h"
#include "platform/net/LoadingItem.h"

namespace zd {
namespace {

// A pointer to a member of Content picks the part, so one template serves parts of different
// types.
template <class Part>
bool lacks(const LoadingItem* item, Part Content::*part, const std::string& typeName) {
    if (item && item->content().*part) return false;
    if (item)
        QLLogger::error(QLError("File appears to be BLOCKED!"),
                        {{"info", "Failed to get content as type: " + typeName}, {"url", item->url()}});
    else
        QLLogger::error(QLError("The loaded item is missing"));
    return true;
}

} // namespace

bool CorruptFileChecker::isThisMP3Corrupt(const LoadingItem* item) {
    return lacks(item, &Content::sound, "Sound");
}

bool CorruptFileChecker::isThisSWFCorrupt(const LoadingItem* item) {
    return lacks(item, &Content::movie, "MovieClip");
}

bool CorruptFileChecker::isThisBinaryCorrupt(const LoadingItem* item) {
    return lacks(item, &Content::text, "Bytes");
}

} // namespace zd
