#include "levels/zik/level21/puzzles.h"

#include <algorithm>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level21 {
namespace {

std::vector<std::vector<int>> flagLines() {
    std::vector<std::vector<int>> lines;
    for (int row = 0; row < FlagBoard::rows; ++row) {
        std::vector<int> line;
        for (int column = 1; column <= FlagBoard::columns; ++column) line.push_back(row * FlagBoard::columns + column);
        lines.push_back(line);
    }
    // The cords, each from another row to the middle one.
    for (const auto& cord : {std::vector{3, 25}, {9, 21}, {14, 22}, {23, 30}, {17, 24}}) lines.push_back(cord);
    return lines;
}

Layout flagsAt(std::initializer_list<int> byRow, bool staggered) {
    Layout layout;
    for (int row = 0; row < FlagBoard::rows; ++row) {
        for (int column = 0; column < FlagBoard::columns; ++column) {
            const int index = row * FlagBoard::columns + column;
            layout.push_back(staggered ? index % 6 + 1 : std::data(byRow)[row]);
        }
    }
    return layout;
}

}  // namespace

FlagBoard::FlagBoard()
    : RingTurn({.rings = flagLines(), .start = flagsAt({}, true), .goal = flagsAt({1, 6, 3, 2, 4, 5}, false)}, "n",
               {.tile = "q", .blocksLevel = false}) {}

void FlagBoard::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules().start);
    for (int line = 1; line <= std::ssize(rules().rings); ++line) {
        board.scope().onClick(board.clip()[buttonName(line)], [this, &board, &layout, line] {
            layout = rules().turned(layout, line);
            const auto judge = [this, &board, &layout] {
                show(board.clip(), layout);
                if (rules().solved(layout)) reachGoal(board);
            };
            const std::vector<int>& places = rules().rings[line - 1];
            if (places.size() == 2) {
                exchange(board, places[0], places[1], judge);
                // The sliding flags are raised; the cords' marks stay over them.
                board.clip()[cordMarks].raise();
            } else
                judge();
        });
    }
}

bool CarriageRules::press(int button) {
    if (button == 1 || button == 2) {
        const int to = column + (button == 1 ? 1 : -1);
        if (to < 1 || to > columns) return false;
        column = to;
        return true;
    }
    const bool upper = button <= 7;
    const int at = upper ? button - 2 : button - 7;
    if (at != column) return false;
    std::swap(pictures[upper ? at : at + 7], pictures[upper ? 6 : 7]);
    return true;
}

bool CarriageRules::solved() const {
    for (int wheel = 1; wheel <= wheels; ++wheel) {
        if (goal[wheel] != 0 && pictures[wheel] != goal[wheel]) return false;
    }
    return true;
}

void LampCarriage::showStart(const stage::Clip& clip) const {
    const CarriageRules start;
    for (int wheel = 1; wheel <= CarriageRules::wheels; ++wheel)
        clip[wheelName(wheel)].gotoAndStop(start.pictures[wheel]);
}

void LampCarriage::showGoal(const stage::Clip& clip) const {
    for (int wheel = 1; wheel <= CarriageRules::wheels; ++wheel) {
        // Each bank and its carriage lens hold all six pictures, so the carriage ends on the sixth.
        const int picture = CarriageRules::goal[wheel] == 0 ? 6 : CarriageRules::goal[wheel];
        if (const stage::Clip shown = clip.find(wheelName(wheel))) shown.gotoAndStop(picture);
    }
}

void LampCarriage::play(Board& board) const {
    auto& rules = board.keep<CarriageRules>();
    // The carriage is drawn at the first column; it goes back there on every showing.
    showStart(board.clip());
    for (int button = 1; button <= 2 + 2 * CarriageRules::columns; ++button) {
        board.scope().onClick(board.clip()[buttonName(button)], [&board, &rules, button] {
            const int from = rules.column;
            if (!rules.press(button)) return board.refuse(board.clip()[buttonName(button)]);
            if (rules.column != from) {
                for (const char* rider : riders) {
                    const stage::Clip part = board.clip()[rider];
                    part.setPosition(part.position() + Point{step * (rules.column - from), 0});
                }
                return;
            }
            for (int wheel = 1; wheel <= CarriageRules::wheels; ++wheel)
                board.clip()[wheelName(wheel)].gotoAndStop(rules.pictures[wheel]);
            if (rules.solved()) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level21
