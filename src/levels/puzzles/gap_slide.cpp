#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels {

std::optional<int> GapSlideRules::destination(const Layout& layout, int position, int vacated) const {
    if (layout.at(position - 1) == gap) return {};
    std::optional<int> lastResort;
    for (const int neighbour : links.at(position - 1)) {
        if (layout.at(neighbour - 1) != gap) continue;
        if (!movesOn || neighbour != vacated) return neighbour;
        lastResort = neighbour;
    }
    return lastResort;
}

GapSlide::GapSlide(GapSlideRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, rules.links, std::move(style)), rules_(std::move(rules)) {}

void GapSlide::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& vacated = rules_.keepsVacated ? board.lasting("vacated") : board.keep<int>(0);
    onTap(board, [this, &board, &layout, &vacated](int position) {
        const std::optional<int> gap = rules_.destination(layout, position, vacated);
        // A tile with no empty place beside it shakes where it is, so that the tap is seen to have been heard; an
        // empty place has the tiles beside it shake, as those that may come into it.
        if (!gap) return refuse(board, position);
        vacated = position;
        layout = exchanged(layout, position, *gap);
        if (rules_.solved(layout)) board.goalReached();
        mark(tile(board, position), true);
        exchange(board, position, *gap, [this, &board, &layout] {
            if (rules_.solved(layout)) reachGoal(board);
        });
    });
}

}  // namespace vantorels::levels
