#include "levels/puzzles/swap.h"

#include <algorithm>
#include <utility>

#include "levels/common/strip.h"

namespace vantorels::levels {

bool SwapRules::allows(int first, int second) const {
    return first != second && (links.empty() || linked(links, first, second));
}

bool SwapRules::anyTwo() const {
    if (intoGapOnly) return false;
    for (int first = 1; first <= std::ssize(start); ++first)
        for (int second = first + 1; second <= std::ssize(start); ++second)
            if (!allows(first, second)) return false;
    return true;
}

bool SwapRules::solved(const Layout& layout) const {
    return layout == goal || std::ranges::find(alsoGoals, layout) != alsoGoals.end();
}

Swap::Swap(SwapRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, rules.links, std::move(style)), rules_(std::move(rules)) {}

// While a tile waits for an empty place, the empty places that it can go to are ringed. The others stay bare: a
// mark there was taken for a way too.
void Swap::showWays(Board& board, const Layout& layout, int chosen) const {
    if (!rules_.intoGapOnly) return;
    for (int position = 1; position <= std::ssize(layout); ++position) {
        const bool empty = layout[position - 1] == rules_.gap;
        const int frame = chosen != 0 && empty && rules_.allows(chosen, position) ? 2 : 1;
        tile(board, position).find(wayMarkName).gotoAndStop(frame);
    }
}

void Swap::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& chosen = board.keep<int>(0);
    const auto tapped = [this, &board, &layout, &chosen](int position) {
        // An empty place with no tile chosen has nothing to give: it says so.
        if (chosen == 0 && layout[position - 1] == rules_.gap) return refuse(board, position);
        if (chosen != 0 && rules_.intoGapOnly && layout[position - 1] != rules_.gap) {
            // The chosen tile stays chosen, and its ways stay ringed; the other tile says no, so that the board is
            // not taken to have stopped listening.
            if (!rules_.anyTileLetsGo) return position == chosen ? void() : refuse(board, position);
            mark(tile(board, std::exchange(chosen, 0)), false);
            return showWays(board, layout, 0);
        }
        if (chosen == 0 || (chosen == position && !style().tapAgainCancels)) {
            chosen = position;
            tile(board, position).raise();
            showWays(board, layout, chosen);
            return mark(tile(board, position), true);
        }
        const int first = std::exchange(chosen, 0);
        showWays(board, layout, 0);
        if (!rules_.allows(first, position)) {
            mark(tile(board, first), false);
            if (first != position) refuseMove(board, first, position);
            return;
        }
        layout = exchanged(layout, first, position);
        if (rules_.confirm.empty() && rules_.solved(layout)) board.goalReached();
        mark(tile(board, position), true);
        exchange(board, first, position, [this, &board, &layout] {
            if (rules_.confirm.empty() && rules_.solved(layout)) reachGoal(board);
        });
    };
    // A tile dragged onto another is chosen and then sent there, as two taps do, so that a player who drags it, as the
    // side bar's items are dragged, is answered. A tile that answers the finger coming down was chosen as it was
    // pressed, unless the drag was held while a move played, and that press with it.
    onTap(board, tapped, [this, &board, &layout, &chosen, tapped](int from, int onto, bool held) {
        if ((!style().onPress || held) && chosen != from) {
            if (chosen != 0) {
                mark(tile(board, std::exchange(chosen, 0)), false);
                showWays(board, layout, 0);
            }
            tapped(from);
        }
        if (chosen == from) tapped(onto);
    });
    // The sign between two tiles changes them over whatever was chosen before: that one is let go first.
    for (int first = 1; first <= std::ssize(layout); ++first) {
        for (int second = first + 1; second <= std::ssize(layout); ++second) {
            const stage::Clip sign = board.clip().find(swapSignName(first, second));
            if (!sign) continue;
            board.scope().onClick(sign, [this, &board, &layout, &chosen, tapped, first, second] {
                if (style().clicks) board.playsound(board.sounds().click);
                if (style().waitsForClue && !board.clueFound()) return refuse(board, first);
                if (chosen != 0) {
                    mark(tile(board, std::exchange(chosen, 0)), false);
                    showWays(board, layout, 0);
                }
                const bool gapFirst = layout[first - 1] == rules_.gap;
                tapped(gapFirst ? second : first);
                tapped(gapFirst ? first : second);
            });
        }
    }
    if (rules_.confirm.empty()) return;
    const stage::Clip button = board.clip()[rules_.confirm];
    board.scope().onClick(button, [this, &board, &layout, button] {
        if (rules_.solved(layout))
            reachGoal(board);
        else
            board.refuse(button);
    });
}

}  // namespace vantorels::levels
