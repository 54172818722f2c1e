// The two boards that only this level has: a ball pushed along a track by swipes, through gates that turn as it
// passes, and a dodging game on the miller's laptop.
#pragma once

#include <array>
#include <string>

#include "levels/common/options.h"
#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level22 {

// ---- The swipe maze

// Where the track and its parts lie, in the maze clip's own units. The art draws from these, and the rules act on
// what is drawn, so the two cannot drift apart.
struct MazeTrack {
    static constexpr Point start{101.2, 175};
    static constexpr double ballRadius = 21;
    static constexpr double corridor = 56;  // how wide the track is
    // The track: the upper gallery, the shaft and the lower gallery.
    static constexpr Rect upper{72, 147, 316, corridor};
    static constexpr Rect shaft{332, 147, corridor, 206};
    static constexpr Rect lower{332, 297, 184, corridor};
    // The gate across the top of the shaft, which is open only on its frame 2.
    static constexpr Point gate{360, 232};
    static constexpr double gateRadius = 26;
    // The trigger zones and the goal.
    static constexpr Rect turnZone{190, 152, 6, 46};   // w5hit: the pieces turn a step forward, or back
    static constexpr Rect countZone{400, 302, 6, 46};  // w8hit: the same, and counted going forward
    static constexpr Rect finalZone{470, 302, 6, 46};  // w9hit: the pieces are set for the way out
    static constexpr Rect goal{496, 302, 20, 46};      // b_hit
    // The pieces that are not on the track stand as a row of gauges above it: w1..w9, w6 being the gate.
    static Point gauge(int piece) { return {84 + 54.0 * (piece - (piece > 6 ? 2 : 1)), 78}; }
    // How many positions each piece has; w2 needs five for the final step.
    static constexpr std::array<int, 9> positions{4, 5, 4, 4, 4, 3, 4, 4, 4};
};

// The swipe: a press on the ball, then every pointer move steps it 2 units in the way the finger last moved
// squarely, until a release or a wall.
class SwipeMaze final : public Puzzle {
public:
    static std::string pieceName(int piece) { return "w" + std::to_string(piece); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    // The last pointer position read, in the level clip's units. It is kept from one swipe and one visit to the
    // next, so that the first move of a swipe is read against the last move of the one before.
    mutable Point lastPointer_;
};

// ---- The laptop

// Where the runner and the bars lie on the laptop's screen, in the laptop clip's units.
struct DodgeCourse {
    static constexpr Point start{-205.35, -240.05};
    static constexpr double leftLimit = -211;
    static constexpr double rightLimit = 207;
    static constexpr double speed = 3;  // per displayed frame
    static constexpr double runnerHalfWidth = 10;
    static constexpr double runnerHalfHeight = 10;
    // The bars bob up and down across the runner's line, all in step, once in `period` frames.
    static constexpr std::array<double, 4> bars{-120, -30, 60, 150};
    static constexpr double barHalfWidth = 7;
    static constexpr double barHalfHeight = 16;
    static constexpr double swing = 80;
    static constexpr int period = 60;
    static constexpr Rect goal{188, -262, 36, 44};  // `end`
    static constexpr Rect screen{-228, -338, 456, 200};
    static constexpr Millis again{800};
    // A tap on an arrow still moves the boat this many frames, so that even a short press shows what the key does.
    static constexpr int nudge = 4;
    // Where the arrow keys stand on the deck below the screen.
    static constexpr Point key(bool left) { return {left ? -105.0 : 105.0, -64}; }

    // Where a bar stands on a frame of its timeline, counted from 1: at the top on frame 1.
    static double barY(int frame);
    // The stretches of the boat's line where the whole boat lies clear of every post's sweep, so that it may wait
    // there as long as it likes: the first before the first post, then one between each post and the next.
    static constexpr int berths = 4;
    static Rect berth(int stretch);
};

class LaptopDodge final : public Puzzle {
public:
    static std::string barName(int bar) { return "F" + std::to_string(bar); }
    static std::string keyName(bool left) { return left ? "S1" : "S2"; }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level22
