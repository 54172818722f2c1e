#include "levels/zik/level24/puzzles.h"

#include <algorithm>
#include <utility>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level24 {

using stage::Clip;

// ---- The toy box

void ToyBox::showStart(const Clip& clip) const {
    for (int toy = 1; toy <= toys; ++toy) {
        clip.find(toyName(toy)).show();
        clip.find(slotName(toy)).gotoAndStop(1);
    }
}

void ToyBox::showGoal(const Clip& clip) const {
    for (int toy = 1; toy <= toys; ++toy) {
        clip.find(toyName(toy)).hide();
        clip.find(slotName(toy)).gotoAndStop(2);
    }
}

void ToyBox::play(Board& board) const {
    struct State {
        Clip carried;
        int number = 0;
        Point home;
        int placed = 0;
    };
    State& state = board.keep<State>();
    // The release is heard on the level clip, so that a toy let go anywhere, even without moving, is put down.
    board.scope().on(board.gameMc(), stage::Pointer::Release, [this, &board, &state](const stage::PointerEvent&) {
        if (!state.carried) return;
        const Clip toy = std::exchange(state.carried, {});
        toy.stopDrag();
        const Clip slot = board.clip()[slotName(state.number)];
        if (!toy.overlaps(slot)) {
            // Over another toy's hollow it is refused aloud; anywhere else it is simply put back.
            for (int other = 1; other <= toys; ++other)
                if (toy.overlaps(board.clip()[slotName(other)])) {
                    board.playsound(board.sounds().refused);
                    break;
                }
            return toy.setPosition(state.home);
        }
        toy.hide();
        slot.gotoAndStop(2);
        if (++state.placed == toys) board.solve();
    });
    for (int number = 1; number <= toys; ++number) {
        const Clip toy = board.clip()[toyName(number)];
        board.scope().onPress(toy, [&state, toy, number] {
            if (state.carried) return;
            state = {.carried = toy, .number = number, .home = toy.position(), .placed = state.placed};
            toy.raise();
            toy.startDrag();
        });
    }
}

// ---- The hexagons

const Links& PathRules::neighbours() {
    static const Links links{{2, 4, 5},
                             {1, 3, 5, 6},
                             {2, 6, 7},
                             {1, 5, 8, 9},
                             {1, 2, 4, 6, 9, 10},
                             {2, 3, 5, 7, 10, 11},
                             {3, 6, 11, 12},
                             {4, 9, 13},
                             {4, 5, 8, 10, 13, 14},
                             {5, 6, 9, 11, 14, 15},
                             {6, 7, 10, 12, 15, 16},
                             {7, 11, 16},
                             {8, 9, 14, 17},
                             {9, 10, 13, 15, 17, 18},
                             {10, 11, 14, 16, 18, 19},
                             {11, 12, 15, 19},
                             {13, 14, 18},
                             {14, 15, 17, 19},
                             {15, 16, 18}};
    return links;
}

Layout PathRules::start() {
    return {Free, Blocked, Free, Free,    Free, Free, Free, Free, Free,   Piece,
            Free, Free,    Free, Blocked, Free, Free, Free, Free, Blocked};
}

Layout PathRules::goal() {
    Layout goal(19, Visited);
    for (const int blocked : {2, 14, 19}) goal[blocked - 1] = Blocked;
    goal[startCell - 1] = Free;
    goal[endCell - 1] = Piece;
    return goal;
}

std::optional<Layout> PathRules::stepped(const Layout& layout, int from, int to) {
    if (layout[from - 1] != Piece || layout[to - 1] != Free || !linked(neighbours(), from, to)) return std::nullopt;
    Layout next = layout;
    next[to - 1] = Piece;
    next[from - 1] = from == startCell ? Free : Visited;
    return next;
}

HexPath::HexPath()
    : TilePuzzle(PathRules::start(), PathRules::goal(), PathRules::neighbours(),
                 {.tile = "q", .glow = {.color = movie::rgb(0xFFE066), .blur = 12}}) {}

void HexPath::play(Board& board) const {
    struct State {
        Layout layout;
        int selected = 0;
        bool drawn = false;  // the finger came down on the horse and has not lifted
    };
    State& state = board.keep<State>(State{.layout = start()});
    const auto reset = [this, &board, &state](int position) {
        if (state.selected != 0) mark(tile(board, state.selected), false);
        state = {.layout = start()};
        show(board.clip(), state.layout);
        refuse(board, position);
    };
    onTap(board, [this, &board, &state, reset](int position) {
        const int cell = state.layout[position - 1];
        if (state.selected == 0) {
            // Until the horse is picked up, the horse lights up and is pointed at at a tap on any other hex, so that
            // it is seen to be what is tapped first. A free hex is not refused, as nothing was wrong but the order;
            // a used or blocked one is, and the board starts over.
            if (cell != PathRules::Piece) {
                if (cell != PathRules::Free) reset(position);
                const int horse =
                    static_cast<int>(std::ranges::find(state.layout, PathRules::Piece) - state.layout.begin()) + 1;
                const stage::Clip piece = tile(board, horse);
                pulse(board.scope(), piece);
                piece.find(tapCueName).show();
                return;
            }
            state.selected = position;
            mark(tile(board, position), true);
            return;
        }
        const std::optional<Layout> next = PathRules::stepped(state.layout, state.selected, position);
        if (!next) return reset(position);
        mark(tile(board, state.selected), false);
        state.layout = *next;
        state.selected = position;
        show(board.clip(), state.layout);
        mark(tile(board, position), true);
        if (state.layout == goal()) reachGoal(board);
    });

    // The horse may also be drawn along its way: pressed, it is chosen, and it steps onto each free neighbour that
    // the finger passes onto. A hex that it may not step to is passed over, as the finger only crosses it.
    const int cells = static_cast<int>(start().size());
    board.scope().on(board.clip(), stage::Pointer::Press,
                     [this, &board, &state, cells](const stage::PointerEvent& event) {
                         state.drawn = false;
                         for (int position = 1; position <= cells; ++position) {
                             if (tile(board, position).contains(event.target))
                                 state.drawn = state.layout[position - 1] == PathRules::Piece;
                         }
                     });
    const auto letGo = [&state](const stage::PointerEvent&) { state.drawn = false; };
    board.scope().on(board.gameMc(), stage::Pointer::Release, letGo);
    board.scope().on(board.gameMc(), stage::Pointer::Leave, letGo);
    board.scope().on(
        board.gameMc(), stage::Pointer::Move, [this, &board, &state, cells](const stage::PointerEvent& event) {
            if (!state.drawn || state.layout == goal()) return;
            const int horse =
                static_cast<int>(std::ranges::find(state.layout, PathRules::Piece) - state.layout.begin()) + 1;
            for (int position = 1; position <= cells; ++position) {
                if (position == horse || !tile(board, position).touchableAt(event.position)) continue;
                const std::optional<Layout> next = PathRules::stepped(state.layout, horse, position);
                if (!next) return;
                if (state.selected != 0) mark(tile(board, state.selected), false);
                state.layout = *next;
                state.selected = position;
                show(board.clip(), state.layout);
                mark(tile(board, position), true);
                if (state.layout == goal()) reachGoal(board);
                return;
            }
        });
}

}  // namespace vantorels::levels::zik::level24
