#pragma once

#include "common/downloads/Counted.h"
#include "platform/art/MovieClip.h"
#include "platform/audio/Sound.h"

#include <map>

namespace zd {

/// A loaded sound under its key.
struct QLSoundObject : Counted<QLSoundObject> {
    void dispose() {
        sound = nullptr;
        Counted::dispose();
    }

    std::string key;
    SoundPtr sound;
};

/// A loaded movie under its key.
struct QLSwfObject : Counted<QLSwfObject> {
    void dispose() {
        swf = nullptr;
        Counted::dispose();
    }

    std::string key;
    std::shared_ptr<MovieClip> swf;
};

/// The downloaded sounds and movies, for any screen to use until the game ends. The first holder added under a cleaned
/// key stays until it is deleted, which disposes of it. An unknown key gives null.
class DownloadedAssetsVO : public Singleton<DownloadedAssetsVO> {
public:
    void addSoundObject(const std::shared_ptr<QLSoundObject>& holder);
    SoundPtr retrieveSound(std::string_view key) const;
    void deleteSoundObject(std::string_view key);
    void deleteAllSoundObjects();

    void addSwfObject(const std::shared_ptr<QLSwfObject>& holder);
    std::shared_ptr<MovieClip> retrieveSwf(std::string_view key) const;
    void deleteSwf(std::string_view key);
    void deleteAllSwfObjects();

    /// Keys that differ only in letter case, or in punctuation at their ends, are one key.
    static std::string cleanKey(std::string_view key);
    void resetVO();

private:
    friend Singleton;
    DownloadedAssetsVO() = default;

    std::map<std::string, std::shared_ptr<QLSoundObject>> _sounds;
    std::map<std::string, std::shared_ptr<QLSwfObject>> _swfs;
};

} // namespace zd
