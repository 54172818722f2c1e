// Holds every deed to showing what it has done where the player can place it. A deed that leads the player on leads
// to a close-up already seen, to one that opens from the view where it was done, or to the same place opened
// further: a close-up whose hotspot, once the player is back on the scene, stands where the old view's stood. Ways,
// which the player chooses, lead where they like, and so do the close-ups that the level's rules bring up.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/level_view.h"

namespace vantorels::playtest {

class JumpWatch {
public:
    explicit JumpWatch(const Game& game) : game_(game), view_(game) {}

    // Throws Failure if the screen has changed, while the player was acting, into a close-up never seen before that
    // is not the view where the player acted, does not open from it and is not reached from it by a way, and that
    // stands in another place of its scene. Cheap enough for every slice of time.
    void glance();
    // For a screen at rest: notes where the hotspots of its close-ups stand, and judges the deeds that led into a
    // close-up of this scene which took the place of another.
    void look();
    // The player starts or stops doing what the walkthrough asks: a tap, a drop, a turn of the dials, a skip.
    void acting(bool acting) { acting_ = acting; }

private:
    struct Jump {
        std::string from, to;
    };

    bool judged(const Jump& jump, const levels::Screen& scene) const;  // false while it cannot be told yet
    void judge(const Jump& jump, const Rect& was, const Rect& is) const;

    const Game& game_;
    LevelView view_;
    std::set<std::string> seen_;         // every screen shown in this walk, across restarts
    std::map<std::string, Rect> spots_;  // where the hotspot of each close-up was last seen, on the stage
    std::vector<Jump> pending_;          // from a close-up into another of the same scene, until the scene is seen
    std::string last_;
    bool acting_ = false;
};

}  // namespace vantorels::playtest
