#pragma once

#include "Habitat.h"
#include "Scene.h"

#include <map>

namespace zd {

/// What monkeys have done and seen.
struct Tally {
    /// Each press, move, release, key and trip to the background or back is one action.
    long actions = 0;
    long frames = 0;
    /// How often each screen came to the top, and each feat was done.
    std::map<std::string, int> sights;
};

/// Uses the app at random. It favours real controls, knows a password and can spell, so that it gets everywhere.
class Monkey {
public:
    Monkey(Habitat& habitat, uint64_t seed, Tally& tally) : _habitat(habitat), _dice(~seed), _tally(tally) {}

    /// Goes on for about that many actions, or until it has quit the app. Throws std::logic_error on finding a fault.
    void play(long actions);

private:
    // The moves.
    void makeAMove();
    void useAControl();
    void clickAnywhere();
    void dragAnything();
    void fumble();
    void typeNonsense();
    void fillInAForm();
    void goBack();
    void goAway();
    void toggleTheNetwork();
    void dawdle();
    void spellAWord();
    void inspectTheBoard();
    void findTheWayOut();

    std::string thinkOfAWord();
    void clickOn(std::string_view art);
    void retype(size_t field, std::string_view text);
    Point anywhere();
    Point somewhereInteresting();

    // The actions.
    void act(const std::string& description, const std::function<void()>& action);
    void press(Point point);
    void move(Point point);
    void release(Point point);
    void click(Point point);
    /// The second click of a double click.
    void clickAgain(Point point);
    void key(uint32_t code, char32_t character = 0);
    void wait(int frames);

    const Scene& scene();
    /// Checks what must always hold, and counts what is new.
    void lookAround();
    void see(const std::string& sight) { ++_tally.sights[sight]; }

    Habitat& _habitat;
    Dice _dice;
    Tally& _tally;
    std::optional<Scene> _scene;
    std::string _lastSight;
    std::string _lastPowerup;
    int _wordsToSpell = 0;
};

} // namespace zd
