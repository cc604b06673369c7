// Linked only into the module that the browser tests play, so that they can see what the driver sees.
#include "common/tools/QLLogger.h"
#include "drive/StageTree.h"
#include "platform/audio/Sound.h"
#include "platform/display/Stage.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

/// The visible display objects as JSON, which lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* probeStage() {
    static std::string text;
    nlohmann::json nodes = nlohmann::json::array();
    for (const zd::StageNode& node : zd::visibleNodes())
        nodes.push_back({{"class", node.className},
                         {"x", node.bounds.centre().x},
                         {"y", node.bounds.centre().y},
                         {"art", node.art.value_or("")},
                         {"text", node.text.value_or("")}});
    text = nodes.dump();
    return text.c_str();
}

/// The stage's width and height in its own pixels, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* probeStageSize() {
    static std::string text;
    const zd::Stage& stage = zd::Stage::getInstance();
    text = nlohmann::json::array({stage.stageWidth(), stage.stageHeight()}).dump();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int probeErrorCount() {
    return zd::QLLogger::errorCount();
}

/// What the mixer would play of an MP3 file: its samples as JSON, or null when the file is refused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* probeMp3(const char* bytes, int size) {
    static std::string text;
    const zd::SoundPtr sound = zd::Sound::fromMp3({bytes, static_cast<size_t>(size)});
    text = sound ? nlohmann::json(sound->samples()).dump() : "null";
    return text.c_str();
}
