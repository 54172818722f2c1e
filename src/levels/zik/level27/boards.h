// The boards that only this level has: the lever boxes of the workshop, the dome's drive and the star panel.
#pragma once

#include "levels/common/play.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::zik::level27 {

// Three levers, `s1` to `s3`, that stay down once pulled; the box opens when all are down.
void pullLevers(Board& board);
inline constexpr int boxLevers = 3;

// Eight levers `b1` to `b8` that go up and down, each lighting its own lamp `n1` to `n8`; all down opens the panel.
void lightLamps(Board& board);
inline constexpr int lampLevers = 8;

// The drive's buttons `b1` to `b5`, pressed in their order. Each right press is remembered by a flag of its own, so
// that a row left half done is found so when the dome is seen again.
void pressDrive(Board& board);
std::string driveStep(int step);  // the flag of each right press, from 1

// The ring of the star panel: its places `q1` to `q7` and their stars `t1` to `t7`, which show frame 2 once filled,
// turned by `n1`.
class StarPanel final : public RingTurn {
public:
    StarPanel();

    static std::string starName(int place) { return "t" + std::to_string(place); }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level27
