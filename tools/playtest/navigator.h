// Walks from screen to screen of a level. The level's table is its map, but it taps only what is showing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace vantorels::playtest {

class Navigator {
public:
    struct Manner {
        bool minds = false;             // it fails on a hotspot that is too small for a finger
        std::function<void()> arrived;  // on each screen, once it has settled
    };

    Navigator(Game& game, Player& player, Manner manner)
        : game_(game), player_(player), finger_(game), view_(game), manner_(std::move(manner)) {}

    // Stops early if `enough` comes true on the way. Throws Unreachable if no way leads there.
    void goTo(const std::string& label, const std::function<bool()>& enough);
    // Goes to a neighbouring screen from which there is a way back, so that this one can be shown afresh.
    void stepAside();

private:
    struct Way {
        std::string from;
        std::string clip;
        std::string to;
        bool open = true;
        bool operator==(const Way&) const = default;
    };

    std::vector<Way> waysFrom(const levels::Screen& screen) const;
    std::optional<Way> firstWay(const std::string& goal, const std::function<bool(const Way&)>& usable) const;
    void take(const Way& way);
    void arrive();

    Game& game_;
    Player& player_;
    Finger finger_;
    LevelView view_;
    Manner manner_;
};

}  // namespace vantorels::playtest
