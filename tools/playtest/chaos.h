// What real players do to a level while a walkthrough plays it. The same seed does the same.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "playtest/level_view.h"
#include "playtest/menus.h"

namespace vantorels::playtest {

class Chaos {
public:
    Chaos(Game& game, std::uint64_t seed);

    // After how many of a step's actions it will strike, if at all.
    std::optional<std::size_t> plan(std::size_t actions);
    // Strikes once, at some moment of what is going on, and says how. It may leave the app on any screen.
    std::string strike();
    // The app has been killed since this was last asked, so progress may have been lost.
    bool takeKill();

private:
    int below(int limit);
    Point anywhere();
    Point somewhereTempting();
    bool harmless(Point point) const;
    void dawdle(Millis most);

    std::string strayTaps();
    std::string strayDrag();
    std::string leaveAtOnce();
    std::string pause();
    std::string goHome();
    std::string restart();

    Game& game_;
    Finger finger_;
    LevelView view_;
    Menus menus_;
    std::mt19937_64 luck_;
    // These cost the most time, and could otherwise keep a walk from ever ending.
    int homesLeft_ = 5;
    int restartsLeft_ = 4;
    bool killed_ = false;
};

}  // namespace vantorels::playtest
