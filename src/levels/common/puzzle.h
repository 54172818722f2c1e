// What a close-up needs of a puzzle.
#pragma once

#include "stage/clip.h"

namespace vantorels::levels {

class Board;

// A puzzle is a description and never changes. Its working state is made in `play` and kept by the board, so it
// lasts for one showing.
class Puzzle {
public:
    virtual ~Puzzle() = default;

    // Shows the start layout.
    virtual void showStart(const stage::Clip& /*clip*/) const {}
    // Shows the goal, once the puzzle is solved or skipped. Its pieces may have left the clip by then.
    virtual void showGoal(const stage::Clip& /*clip*/) const {}
    // Shows it skipped, as its clip plays on: by default the pieces stay where the player left them.
    virtual void showSkipped(const stage::Clip& /*clip*/) const {}
    // What of its moves the goal of a board cannot show, and its card shows beside the goal: a piece that goes along
    // its track at one tap, with no tap on where it goes; tracks that meet at a hub which no piece passes; and a piece
    // that moves only while the others stand at their places, where a player sees only that it will not move.
    struct MovesTold {
        bool slidesAtATap = false;
        bool stopsAtTheHub = false;
        bool waitsForTheOthersHome = false;
    };
    virtual MovesTold movesTold() const { return {}; }
    // Turns taps into moves, and calls `board.solve()` at the goal. A scene's copy is played too, on a board that only
    // watches: whatever it shows of the record is in the scene as well.
    virtual void play(Board& board) const = 0;
};

}  // namespace vantorels::levels
