// The two boards that only the bottling plant has: the switch board of the crate store, and the three lanes of the
// bottling hall into which a spare bottle is pushed.
#pragma once

#include <string>

#include "levels/common/puzzle.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level34 {

// Twenty-seven switches in three rows of nine, each up or down. The middle switch of each row is wired to nothing.
struct SwitchRules {
    static constexpr int columns = 9;
    static constexpr int rows = 3;
    static constexpr int count = columns * rows;
    enum Face { Down = 1, Up = 2, Either = 0 };

    static std::string name(int cell) { return "c" + std::to_string(cell); }
    static Layout goal();
    static bool solved(const Layout& layout);
};

class SwitchBoard final : public Puzzle {
public:
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Three lanes of three bottles and a spare. The spare, pushed in at the head of a lane, drives the lane along, and
// the bottle at its foot comes off as the new spare. Each showing starts afresh, but until then the lanes stand as
// they were left: the scene's copy shows them so, and the close-up is seen setting them back as it opens.
struct LaneRules {
    static constexpr int lanes = 3;
    static constexpr int spare = 10;

    static std::string name(int ball) { return "ball" + std::to_string(ball); }
    // The rail that carries a lane, counted from 0 at the top.
    static std::string rail(int lane) { return "rail" + std::to_string(lane + 1); }
    static int head(int lane) { return 1 + 3 * lane; }
    // What a tap on the spare or a lane calls up, once, to show how the lanes are worked: the chalked way from the
    // stand into that lane's head, and a hand carrying a ghost of the spare along it. The spare itself stays put.
    static constexpr const char* guide = "guide";
    static constexpr const char* ghost = "ghost";
    static std::string way(int lane) { return "way" + std::to_string(lane + 1); }
    static Layout start() { return {1, 2, 3, 1, 2, 3, 1, 2, 3, 4}; }
    static Layout goal() { return {3, 3, 3, 1, 1, 1, 2, 2, 2, 4}; }
    static Layout pushed(const Layout& layout, int lane);
    // The lane to push the spare into next on a shortest way to the goal; -1 at the goal.
    static int nextLane(const Layout& layout);
    // Of the hint's steps, the one that shows this spare going into this lane.
    static int hintStep(const Layout& layout) { return (layout[spare - 1] - 1) * lanes + nextLane(layout) + 1; }
};

class BottleLanes final : public Puzzle {
public:
    static constexpr int hint = 12;

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level34
