#include "levels/puzzles/gap_slide.h"

#include <cmath>
#include <numbers>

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

// Tiles keep their places, so the way from one to another is that of their homes; the chevrons are hidden while a
// move plays and drawn afresh once it has ended.
void GapSlide::pointWays(const Board& board, const Layout& layout, int vacated, bool moving) const {
    if (!style().pointsWays) return;
    const bool live = !moving && (!style().waitsForClue || board.clueFound());
    for (int position = 1; position <= std::ssize(layout); ++position) {
        const stage::Clip pointer = tile(board, position).find(wayPointerName);
        if (!pointer) continue;
        const std::optional<int> way = live ? rules_.destination(layout, position, vacated) : std::nullopt;
        pointer.gotoAndStop(way ? 2 : 1);
        if (!way) continue;
        const Point from = tile(board, position).position();
        const Point to = tile(board, *way).position();
        pointer.setRotation(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
    }
}

void GapSlide::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& vacated = rules_.keepsVacated ? board.lasting("vacated") : board.keep<int>(0);
    pointWays(board, layout, vacated);
    onTap(board, [this, &board, &layout, &vacated](int position) {
        const std::optional<int> gap = rules_.destination(layout, position, vacated);
        // A tile with no empty place beside it shakes where it is, so that the tap is seen to have been heard; an
        // empty place has the tiles beside it shake, as those that may come into it.
        if (!gap) return refuse(board, position);
        vacated = position;
        layout = exchanged(layout, position, *gap);
        if (rules_.solved(layout)) board.goalReached();
        mark(tile(board, position), true);
        pointWays(board, layout, vacated, true);
        exchange(board, position, *gap, [this, &board, &layout, &vacated] {
            pointWays(board, layout, vacated);
            if (rules_.solved(layout)) reachGoal(board);
        });
    });
}

}  // namespace vantorels::levels
