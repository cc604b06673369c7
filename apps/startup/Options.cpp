/*
 * Registers the app's options on a CommandLine, each with a lambda that checks the text and stores
 * the result. Nothing is stored until the command line runs, so the Options object has to live
 * until then. Bad values throw std::invalid_argument, to which CommandLine adds the option's name.
 * Games and mascots count from 1 for the user and from 0 in the fields.
 */
#include "startup/Options.h"

#include "startup/ReadNumber.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/rules/ZDGrandFinalConsts.h"

#include <algorithm>
#include <span>

namespace zd {
namespace {

using Value = const std::string&;
using Choice = std::pair<std::string_view, std::string_view>;

// Pairs the word that the user types with the text that is stored. The tables have static storage,
// which lets the lambda in `addChoice` keep a span of them.
constexpr Choice BUILD_TYPES[] = {{"regular", ZendrillVO::REGULAR_COMPETITION},
                                  {"promo", ZendrillVO::LIVE_TV_BUILD},
                                  {"showcase", ZendrillVO::SHOWCASE_BUILD},
                                  {"final", ZendrillVO::GRAND_FINAL_BUILD}};
constexpr Choice ROUNDS[] = {{"semi-final-1", ZDGrandFinalConsts::SEMIFINAL_01},
                             {"semi-final-2", ZDGrandFinalConsts::SEMIFINAL_02},
                             {"grand-final", ZDGrandFinalConsts::GRAND_FINAL}};
constexpr int GAMES_IN_A_ROUND = ZDGrandFinalConsts::NUM_GAMES_PER_SECTION;
// The range check follows the size of the table, but the help of `--mascot` spells out its range
// by hand.
constexpr int MASCOTS = std::size(ZDGrandFinalConsts::USERS_AR);

/// Adds an option whose value is one of a few words, each of which stands for a text.
void addChoice(CommandLine& commandLine, const std::string& name, const std::string& valueName,
               std::span<const Choice> choices, std::optional<std::string>& chosen) {
    std::string words;
    for (const Choice& choice : choices) words.append(words.empty() ? "" : ", ").append(choice.first);
    // `choices` and `words` are captured by value because the lambda outlives this call; only
    // `chosen` refers to the caller's field.
    commandLine.addOption(name, valueName, "One of " + words, [choices, words, &chosen](Value value) {
        // The match is exact and minds case: `final` is found, `Final` is not.
        const auto found =
            std::find_if(choices.begin(), choices.end(), [&](Choice choice) { return choice.first == value; });
        if (found == choices.end()) throw std::invalid_argument("expected one of " + words);
        chosen = found->second;
    });
}

void addFinalOptions(CommandLine& commandLine, FinalOptions& options) {
    addChoice(commandLine, "--round", "ROUND", ROUNDS, options.roundName);
    // Typing 2 stores 1. A value outside the range throws before anything is stored, so the field
    // stays empty.
    commandLine.addOption("--game", "N", "The game of a final's round, 1 to 3",
                          [&](Value value) { options.gameIndex = readNumber(value, 1, GAMES_IN_A_ROUND) - 1; });
    commandLine.addOption("--finalist", "NAME", "The finalist's first name and initial, as in Mia T",
                          [&](Value value) { options.finalist = value; });
    commandLine.addOption("--mascot", "N", "The finalist's mascot, 1 to 12",
                          [&](Value value) { options.mascotId = readNumber(value, 1, MASCOTS) - 1; });
    // The bounds make this read a double, and both are allowed. `nan` is refused, since it fails
    // every comparison with them.
    commandLine.addOption("--handicap", "FACTOR", "What the finalist's points are multiplied by (1)",
                          [&](Value value) { options.handicap = readNumber(value, 0.1, 10.0); });
}

void readSize(std::string_view text, Options& options) {
    constexpr int SHORTEST_SIDE = 240;
    constexpr int LONGEST_SIDE = 8192;
    // Cuts at the first `x`: in `1024x768` that is index 4, which leaves `1024` and `768`.
    // `1024x768x2` leaves `768x2` for the height, which `readNumber` refuses because it is not a
    // number to its end. An empty side is refused as well.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument("expected a width and a height, as in 1024x768");
    options.width = readNumber(text.substr(0, cross), SHORTEST_SIDE, LONGEST_SIDE);
    options.height = readNumber(text.substr(cross + 1), SHORTEST_SIDE, LONGEST_SIDE);
}

} // namespace

void addOptions(CommandLine& commandLine, Options& options) {
    // Having no dashes makes this positional, so `run` blanks it in `argv`; `launchAddress` holds
    // its own copy.
    commandLine.addOption("address", "ADDRESS", "The address that the app was launched with",
                          [&](Value value) { options.launchAddress = value; });
    commandLine.addOption("--size", "WxH", "The size of the window (1024x768)",
                          [&](Value value) { readSize(value, options); });
    commandLine.addFlag("--fullscreen", "Fill the screen", options.fullscreen);
    commandLine.addOption("--server", "URL", "Replaces every server: HTTPS, or HTTP on loopback",
                          [&](Value value) { options.server = value; });
    addChoice(commandLine, "--build-type", "TYPE", BUILD_TYPES, options.buildType);
    addFinalOptions(commandLine, options.finalGame);
}

} // namespace zd
