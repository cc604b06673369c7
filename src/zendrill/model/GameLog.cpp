/*
 * Turns a game's log into a JSON array with one short-keyed object for each entry, in the order in
 * which the entries were logged.
 */
#include "zendrill/model/GameLog.h"

#include "common/tools/QLJson.h"

namespace zd {
namespace {

Json toJson(const WordLogEntry& entry) {
    return {{"w", entry.word}, {"c", entry.multiplier}, {"t", entry.elapsedSeconds}};
}

Json toJson(const PowerUpLogEntry& entry) {
    // The letter is made a string of length one, so that it goes out as text.
    return {{"e", entry.kind == PowerUpLogEntry::Kind::GOLD ? "g" : "d"}, {"l", std::string(1, entry.letter)}};
}

} // namespace

Json gameLogToJson(const GameLog& log) {
    Json list = Json::array();
    for (const GameLogEntry& entry : log)
        list.push_back(std::visit([](const auto& each) { return toJson(each); }, entry));
    return list;
}

} // namespace zd
