// The puzzles that only this level has.
#pragma once

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::zik::level33 {

// Four stones are brought to their marks on two belts that run both ways; then a button must be pressed.
class OreSorter final : public RingTurn {
public:
    static constexpr int firstMarked = 14;  // the marks are at this position and the three after it
    static constexpr int marks = 4;
    static constexpr int sortedPicture = 6;

    OreSorter();

    void showGoal(const stage::Clip& clip) const override;

private:
    void reachGoal(Board& board) const override;
};

// Wagons and engines change ends on a single track with one siding. A move is a tap on a piece and one on an empty
// place beside it.
class Shunting final : public TilePuzzle {
public:
    static constexpr int vacant = 3;

    Shunting();

    void play(Board& board) const override;
};

inline constexpr int signalLamps = 4;

// Each button lights its lamp, and the lamps are not remembered until all are lit.
void lightSignals(Board& board);

}  // namespace vantorels::levels::zik::level33
