#include "levels/zik/level33/puzzles.h"

#include <set>
#include <utility>

namespace vantorels::levels::zik::level33 {
namespace {

RingRules sorterRules() {
    const std::vector<int> round = inOrder(11);
    const std::vector<int> loop{2, 3, 17, 16, 15, 14, 5, 13, 12};
    return {.rings = {round, loop, {round.rbegin(), round.rend()}, {loop.rbegin(), loop.rend()}},
            .start = {2, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 3, 5, 1, 1, 1, 1},
            .goal = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 4, 3, 2}};
}

}  // namespace

OreSorter::OreSorter() : RingTurn(sorterRules(), "n", {.tile = "q"}) {}

void OreSorter::showGoal(const stage::Clip& clip) const {
    RingTurn::showGoal(clip);
    for (int mark = 0; mark < marks; ++mark) {
        clip.find(tileName(firstMarked + mark)).gotoAndStop(sortedPicture);
        clip.find("s" + std::to_string(mark + 1)).gotoAndStop(2);
    }
}

// The button stays live even if the belts are turned again.
void OreSorter::reachGoal(Board& board) const {
    const stage::Clip confirm = board.clip()["s"];
    confirm.gotoAndStop(2);
    board.scope().onClick(confirm, [&board] { board.solve(); });
}

Shunting::Shunting()
    : TilePuzzle({1, 3, 2, 1, 3, 3, 3, 3, 3, 2, 1, 2}, {2, 3, 1, 2, 3, 3, 3, 3, 3, 1, 2, 1},
                 {{4}, {7}, {10}, {5, 1, 11}, {4, 6}, {5, 7}, {6, 8, 2}, {7, 9}, {8, 10}, {3, 12, 9}, {4}, {10}},
                 {.tile = "a", .moveTime = 200ms, .restTime = 300ms, .blocksLevel = false}) {}

void Shunting::play(Board& board) const {
    Layout& layout = board.keep<Layout>(start());
    int& chosen = board.keep<int>(0);
    bool& lettingGo = board.keep<bool>(false);
    onTap(board, [this, &board, &layout, &chosen, &lettingGo](int position) {
        if (lettingGo) return;
        if (chosen == 0) {
            chosen = position;
            return tile(board, position).setGlow(style().glow);
        }
        // Another wagon says no, and the chosen one stays chosen until an empty place is tapped.
        if (layout[position - 1] != vacant) return position == chosen ? void() : refuse(board, position);
        const int from = std::exchange(chosen, 0);
        tile(board, from).setGlow({});
        if (!linked(links(), from, position)) {
            // The selection is dropped, and the place out of reach says why.
            if (position != from) refuse(board, position);
            lettingGo = true;
            board.scope().after(100ms, [&lettingGo] { lettingGo = false; });
            return;
        }
        layout = exchanged(layout, from, position);
        exchange(board, from, position, [this, &board, &layout] {
            if (layout == goal()) reachGoal(board);
        });
    });
}

void lightSignals(Board& board) {
    auto& lit = board.keep<std::set<int>>();
    for (int lamp = 1; lamp <= signalLamps; ++lamp) {
        board.scope().onPress(board.clip()["b" + std::to_string(lamp)], [&board, &lit, lamp] {
            board.clip()["i" + std::to_string(lamp)].gotoAndStop(2);
            lit.insert(lamp);
            if (std::ssize(lit) == signalLamps) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level33
