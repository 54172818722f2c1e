// Slide into the gap: a tile that is linked to an empty place moves there.
#pragma once

#include <algorithm>
#include <optional>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

// With `TileStyle::pointsWays`, the child of each tile that points to where a tap would move it: frame 1 empty, 2 the
// chevron, drawn to the right of the tile's middle and turned to its way.
inline constexpr const char* wayPointerName = "mcPoint";

struct GapSlideRules {
    Links links;
    Layout start;
    Layout goal;
    int gap = 0;                    // the picture that is an empty place; there may be several
    bool movesOn = false;           // the place that the last move emptied is taken only if there is no other
    bool keepsVacated = false;      // with `movesOn`, that place outlasts the showing, for this stretch of play
    std::vector<Layout> alsoGoals;  // where some pictures look alike, so that other layouts read as the goal too

    // Where the tile at that position would move: the first of its links that is empty.
    std::optional<int> destination(const Layout& layout, int position, int vacated = 0) const;
    bool solved(const Layout& layout) const {
        return layout == goal || std::ranges::find(alsoGoals, layout) != alsoGoals.end();
    }
};

class GapSlide final : public TilePuzzle {
public:
    explicit GapSlide(GapSlideRules rules, TileStyle style = {});

    const GapSlideRules& rules() const { return rules_; }
    bool interchangeable(int, int one, int other) const override {
        return standIn(rules_.goal, rules_.alsoGoals, one, other);
    }
    bool blank(int picture) const override { return picture == rules_.gap; }
    void play(Board& board) const override;

private:
    void pointWays(const Board& board, const Layout& layout, int vacated, bool moving = false) const;

    GapSlideRules rules_;
};

}  // namespace vantorels::levels
