// The three locks of the circus that have more to them than dials and an answer. Each is tried with its handle.
#pragma once

#include <array>

#include "levels/puzzles/coupled_dials.h"

namespace vantorels::levels::zik::level12 {

// ---- Nine dials in a square. Any setting that has these sums opens it.

using Sums = std::array<int, 3>;
inline constexpr Sums rowSums{11, 12, 10};
inline constexpr Sums columnSums{12, 10, 11};

bool addsUp(const Layout& dials);
void playSumGrid(Board& board);

// ---- Three displays, each stepped by a button of its own.

inline constexpr std::array cycleAnswer{2, 2, 6};

void playCycleLock(Board& board);

// ---- Four knobs. Pressing one turns the other three.

class KnobLock final : public Puzzle {
public:
    static constexpr int positions = 5;
    static constexpr int stepFrames = 7;

    static CoupledRules rules();
    // A knob's clip has one more position than the knob: the end of a full turn.
    static constexpr int frameOf(int position) { return 1 + (position - 1) * stepFrames; }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level12
