// Peg jump: a peg jumps along a line over its neighbour into the empty place beyond, and the peg jumped is taken off.
#pragma once

#include <optional>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

struct PegJumpRules {
    struct Jump {
        int from = 0;
        int over = 0;
        int to = 0;
    };

    std::vector<Jump> jumps;  // every jump that the board has, each way
    Layout start;
    std::vector<Layout> goals;
    int hole = 1;                 // the picture of an empty place
    std::vector<int> unjumpable;  // pictures of pegs that may jump but are never jumped over
    // A tap on another peg lets the chosen one go and chooses nothing; otherwise it chooses that peg in its place.
    bool anyPegLetsGo = false;

    // The place jumped over on the way from one place to the other, if that jump can be made now.
    std::optional<int> over(const Layout& layout, int from, int to) const;
    // The place midway between two places, or 0 where no jump runs between them.
    int between(int from, int to) const;
    Layout jumped(Layout layout, int from, int to) const;
    bool solved(const Layout& layout) const;
    // Where a peg on each place may land, which are also the lines that the board shows.
    Links landings() const;
};

class PegJump final : public TilePuzzle {
public:
    explicit PegJump(PegJumpRules rules, TileStyle style = {});

    const PegJumpRules& rules() const { return rules_; }
    // The pegs have gone from the board.
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    PegJumpRules rules_;
};

}  // namespace vantorels::levels
