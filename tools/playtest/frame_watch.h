// Holds every view to its frame: a close-up or inner view that lies on the dark cloth draws all that it shows within
// the cloth's gold rule, and no screen draws past its own room into the side bar.
#pragma once

#include <set>
#include <string>

#include "playtest/level_view.h"

namespace vantorels::playtest {

class FrameWatch {
public:
    // `level` as "zik11".
    FrameWatch(const Game& game, std::string level) : game_(game), view_(game), level_(std::move(level)) {}

    // For a screen at rest: throws Failure if what it shows now reaches past its frame, by more than a stroke's width.
    // Each look that finds nothing new is cheap: what has been looked at is not painted again.
    void look();

private:
    const Game& game_;
    LevelView view_;
    std::string level_;
    std::set<std::size_t> seen_;  // the looks already judged, by a print of what they showed
};

}  // namespace vantorels::playtest
