/*
 * Keeps sound and movie holders in two maps, both keyed by cleanKey, so adding, finding and
 * deleting agree on what counts as the same key. The two deleting templates serve both maps, and
 * resetVO empties them.
 */
#include "common/downloads/DownloadedAssetsVO.h"

#include "common/tools/StringTool.h"

namespace zd {
namespace {

template <class Holders>
void deleteOne(Holders& holders, std::string_view key) {
    // extract takes the entry out of the map, and gives an empty node for an unknown key, which is
    // then skipped.
    if (const auto entry = holders.extract(DownloadedAssetsVO::cleanKey(key))) entry.mapped()->dispose();
}

template <class Holders>
void deleteAll(Holders& holders) {
    // The map is already empty when the first holder is disposed of.
    for (const auto& entry : std::exchange(holders, {})) entry.second->dispose();
}

} // namespace

void DownloadedAssetsVO::addSoundObject(const std::shared_ptr<QLSoundObject>& holder) {
    // emplace leaves an existing entry alone: while Cat is held, a holder for cat! is not taken
    // in.
    _sounds.emplace(cleanKey(holder->key), holder);
}

SoundPtr DownloadedAssetsVO::retrieveSound(std::string_view key) const {
    const auto found = _sounds.find(cleanKey(key));
    return found == _sounds.end() ? nullptr : found->second->sound;
}

void DownloadedAssetsVO::deleteSoundObject(std::string_view key) {
    deleteOne(_sounds, key);
}

void DownloadedAssetsVO::deleteAllSoundObjects() {
    deleteAll(_sounds);
}

void DownloadedAssetsVO::addSwfObject(const std::shared_ptr<QLSwfObject>& holder) {
    _swfs.emplace(cleanKey(holder->key), holder);
}

std::shared_ptr<MovieClip> DownloadedAssetsVO::retrieveSwf(std::string_view key) const {
    const auto found = _swfs.find(cleanKey(key));
    return found == _swfs.end() ? nullptr : found->second->swf;
}

void DownloadedAssetsVO::deleteSwf(std::string_view key) {
    deleteOne(_swfs, key);
}

void DownloadedAssetsVO::deleteAllSwfObjects() {
    deleteAll(_swfs);
}

std::string DownloadedAssetsVO::cleanKey(std::string_view key) {
    return StringTool::convertToLowerCaseAndRemovePunctuationFromStartAndEnd(key);
}

void DownloadedAssetsVO::resetVO() {
    deleteAllSoundObjects();
    deleteAllSwfObjects();
}

} // namespace zd
