#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels {

Layout RingRules::turned(const Layout& layout, int ring) const {
    const std::vector<int>& places = rings.at(ring - 1);
    Layout moved = layout;
    for (std::size_t index = 0; index < places.size(); ++index)
        moved.at(places[(index + 1) % places.size()] - 1) = layout.at(places[index] - 1);
    return moved;
}

RingTurn::RingTurn(RingRules rules, std::string button, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, {}, std::move(style)), rules_(std::move(rules)), button_(std::move(button)) {}

void RingTurn::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    for (int ring = 1; ring <= std::ssize(rules_.rings); ++ring) {
        board.scope().onClick(board.clip()[buttonName(ring)], [this, &board, &layout, ring] {
            if (style().clicks) board.playsound(board.sounds().click);
            layout = rules_.turned(layout, ring);
            slideAround(board, rules_.rings[ring - 1], [this, &board, &layout] {
                show(board.clip(), layout);
                if (rules_.solved(layout)) reachGoal(board);
            });
        });
    }
}

}  // namespace vantorels::levels
