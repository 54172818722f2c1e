#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels {

Layout RingRules::turned(const Layout& layout, int ring) const {
    const std::vector<int>& places = rings.at(ring - 1);
    Layout moved = layout;
    for (std::size_t index = 0; index < places.size(); ++index)
        moved.at(places[(index + 1) % places.size()] - 1) = layout.at(places[index] - 1);
    return moved;
}

Layout RingRules::turnedBack(const Layout& layout, int ring) const {
    const std::vector<int>& places = rings.at(ring - 1);
    Layout moved = layout;
    for (std::size_t index = 0; index < places.size(); ++index)
        moved.at(places[index] - 1) = layout.at(places[(index + 1) % places.size()] - 1);
    return moved;
}

RingTurn::RingTurn(RingRules rules, std::string button, TileStyle style, std::string backButton)
    : TilePuzzle(rules.start, rules.goal, {}, std::move(style)),
      rules_(std::move(rules)),
      button_(std::move(button)),
      backButton_(std::move(backButton)) {}

void RingTurn::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    const auto turn = [this, &board, &layout](int ring, bool back) {
        if (style().clicks) board.playsound(board.sounds().click);
        layout = back ? rules_.turnedBack(layout, ring) : rules_.turned(layout, ring);
        const std::vector<int>& places = rules_.rings[ring - 1];
        slideAround(board, back ? std::vector<int>(places.rbegin(), places.rend()) : places, [this, &board, &layout] {
            show(board.clip(), layout);
            if (rules_.solved(layout)) reachGoal(board);
        });
    };
    for (int ring = 1; ring <= std::ssize(rules_.rings); ++ring) {
        board.scope().onClick(board.clip()[buttonName(ring)], [turn, ring] { turn(ring, false); });
        if (turnsBack()) board.scope().onClick(board.clip()[backButtonName(ring)], [turn, ring] { turn(ring, true); });
    }
}

}  // namespace vantorels::levels
