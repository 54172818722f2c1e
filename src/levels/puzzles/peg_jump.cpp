#include "levels/puzzles/peg_jump.h"

#include <algorithm>
#include <utility>

namespace vantorels::levels {

std::optional<int> PegJumpRules::over(const Layout& layout, int from, int to) const {
    if (layout[from - 1] == hole || layout[to - 1] != hole) return {};
    for (const Jump& jump : jumps) {
        if (jump.from != from || jump.to != to) continue;
        const int jumped = layout[jump.over - 1];
        if (jumped == hole || std::ranges::find(unjumpable, jumped) != unjumpable.end()) return {};
        return jump.over;
    }
    return {};
}

int PegJumpRules::between(int from, int to) const {
    const auto line = std::ranges::find_if(jumps, [from, to](const Jump& jump) {
        return (jump.from == from && jump.to == to) || (jump.from == to && jump.to == from);
    });
    return line == jumps.end() ? 0 : line->over;
}

Layout PegJumpRules::jumped(Layout layout, int from, int to) const {
    const int place = between(from, to);
    layout[to - 1] = layout[from - 1];
    layout[from - 1] = hole;
    if (place != 0) layout[place - 1] = hole;
    return layout;
}

bool PegJumpRules::solved(const Layout& layout) const {
    return std::ranges::find(goals, layout) != goals.end();
}

Links PegJumpRules::landings() const {
    Links links(start.size());
    for (const Jump& jump : jumps) {
        std::vector<int>& from = links[jump.from - 1];
        if (std::ranges::find(from, jump.to) == from.end()) from.push_back(jump.to);
    }
    return links;
}

PegJump::PegJump(PegJumpRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goals.front(), rules.landings(), std::move(style)), rules_(std::move(rules)) {}

// The board is left as the last jump made it, its last peg standing where it landed; come back to, it shows the first
// of its goals.
void PegJump::showGoal(const stage::Clip& clip) const {
    Layout shown;
    for (int place = 1; place <= std::ssize(start()); ++place) {
        const stage::Clip tile = clip.find(tileName(place));
        shown.push_back(tile ? tile.frame() : rules_.hole);
    }
    const Layout& goal = rules_.solved(shown) ? shown : rules_.goals.front();
    for (int place = 1; place <= std::ssize(start()); ++place) {
        if (const stage::Clip tile = clip.find(tileName(place))) {
            tile.gotoAndStop(goal[place - 1]);
            mark(tile, false);
        }
    }
}

void PegJump::play(Board& board) const {
    struct State {
        Layout layout;
        int chosen = 0;
        int pressed = 0;
        bool busy = false;
    };
    State& state = board.keep<State>(State{.layout = start()});
    const auto tapped = [this, &board, &state](int place) {
        if (state.busy) return;
        tile(board, place).raise();
        if (state.chosen == 0) {
            // An empty hole with no peg chosen has nothing to take: it says so.
            if (state.layout[place - 1] == rules_.hole) return refuse(board, place);
            state.chosen = place;
            return mark(tile(board, place), true);
        }
        // The chosen peg tapped again is let go; a tap on another chooses that one, unless the board lets go at a tap
        // on any peg.
        if (state.layout[place - 1] != rules_.hole) {
            const int was = std::exchange(state.chosen, 0);
            mark(tile(board, was), false);
            if (place == was || rules_.anyPegLetsGo) return;
            state.chosen = place;
            return mark(tile(board, place), true);
        }
        const int from = std::exchange(state.chosen, 0);
        const std::optional<int> over = rules_.over(state.layout, from, place);
        mark(tile(board, from), false);
        if (!over) {
            // The peg in the way is what forbids the jump: it flashes. With none between, the chosen peg does.
            const int between = rules_.between(from, place);
            return refuse(board, between != 0 && state.layout[between - 1] != rules_.hole ? between : from);
        }
        mark(tile(board, place), true);
        state.busy = true;
        state.layout = rules_.jumped(state.layout, from, place);
        board.scope().after(style().moveTime,
                            [this, &board, jumped = *over] { tile(board, jumped).gotoAndStop(rules_.hole); });
        // The goal is judged on this board before the player can leave it.
        exchange(board, from, place, [this, &board, &state] {
            state.busy = false;
            if (rules_.solved(state.layout)) reachGoal(board);
        });
    };
    onTap(board, tapped);
    // A peg dragged onto a hole and let go there jumps as the two taps would make it.
    for (int place = 1; place <= std::ssize(start()); ++place)
        board.scope().onPress(tile(board, place), [&state, place] { state.pressed = place; });
    board.scope().on(board.gameMc(), stage::Pointer::Release,
                     [this, &board, &state, tapped](const stage::PointerEvent& event) {
                         const int from = std::exchange(state.pressed, 0);
                         if (from == 0 || state.busy || state.layout[from - 1] == rules_.hole) return;
                         for (int place = 1; place <= std::ssize(start()); ++place) {
                             if (place == from || !tile(board, place).touchableAt(event.position)) continue;
                             if (style().clicks) board.playsound(board.sounds().click);
                             // The dragged peg is chosen first, whatever was chosen before, as a tap on it would.
                             if (state.chosen != from) {
                                 if (state.chosen != 0 && rules_.anyPegLetsGo) tapped(from);
                                 tapped(from);
                             }
                             return tapped(place);
                         }
                     });
}

}  // namespace vantorels::levels
