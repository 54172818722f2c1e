#include "levels/puzzles/shift.h"

#include <algorithm>

namespace vantorels::levels {

Layout ShiftRules::shifted(const Layout& layout, Way way, int line) const {
    const bool upright = way == Way::Up || way == Way::Down;
    const int length = upright ? rows() : columns;
    const int step = way == Way::Down || way == Way::Right ? 1 : length - 1;
    const auto cell = [&](int along) { return upright ? along * columns + line : line * columns + along; };

    Layout moved = layout;
    for (int along = 0; along < length; ++along) moved.at(cell((along + step) % length)) = layout.at(cell(along));
    return moved;
}

bool ShiftRules::solved(const Layout& layout) const {
    if (counted.empty()) return layout == goal;
    return std::ranges::all_of(counted, [&](int position) { return layout.at(position - 1) == goal.at(position - 1); });
}

Shift::Shift(ShiftRules rules, ShiftButtons buttons, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, {}, std::move(style)),
      rules_(std::move(rules)),
      buttons_(std::move(buttons)) {}

void Shift::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    for (const auto& named : buttons_.names) {
        const ShiftRules::Way way = named.first;
        for (int line = 0; line < rules_.lines(way); ++line) {
            board.scope().onClick(board.clip()[buttons_.name(way, line)], [this, &board, &layout, way, line] {
                if (style().clicks) board.playsound(board.sounds().click);
                layout = rules_.shifted(layout, way, line);
                show(board.clip(), layout);
                if (rules_.solved(layout)) reachGoal(board);
            });
        }
    }
}

}  // namespace vantorels::levels
