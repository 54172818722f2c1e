// The two boards that only this level has: the toys to be put away in their box, and the hexagons that a counter
// must cross once each.
#pragma once

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level24 {

// Twelve toys lie round the lid of the toy box, and each is dragged into the hollow of its own outline.
class ToyBox final : public Puzzle {
public:
    static constexpr int toys = 12;

    static std::string toyName(int toy) { return "q" + std::to_string(toy); }
    static std::string slotName(int toy) { return "hit" + std::to_string(toy); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Nineteen cells in rows of 3, 4, 5, 4 and 3. The counter steps to a free neighbour, and the cell it leaves is
// spent; the way must spend every free cell and end on cell 1. The cell it starts on reads as free once left.
struct PathRules {
    enum Cell { Piece = 1, Free = 2, Visited = 3, Blocked = 4 };
    static constexpr int startCell = 10;
    static constexpr int endCell = 1;

    static const Links& neighbours();
    static Layout start();
    static Layout goal();

    // The layout after a step from the counter's cell to another, or none if the step is not allowed.
    static std::optional<Layout> stepped(const Layout& layout, int from, int to);
};

class HexPath final : public TilePuzzle {
public:
    HexPath();

    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level24
