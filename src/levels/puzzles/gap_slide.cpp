#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels {

std::optional<int> GapSlideRules::destination(const Layout& layout, int position) const {
    if (layout.at(position - 1) == gap) return {};
    for (const int neighbour : links.at(position - 1)) {
        if (layout.at(neighbour - 1) == gap) return neighbour;
    }
    return {};
}

GapSlide::GapSlide(GapSlideRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, rules.links, std::move(style)), rules_(std::move(rules)) {}

void GapSlide::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    onTap(board, [this, &board, &layout](int position) {
        const std::optional<int> gap = rules_.destination(layout, position);
        if (!gap) return;
        layout = exchanged(layout, position, *gap);
        mark(tile(board, position), true);
        exchange(board, position, *gap, [this, &board, &layout] {
            if (rules_.solved(layout)) reachGoal(board);
        });
    });
}

}  // namespace vantorels::levels
