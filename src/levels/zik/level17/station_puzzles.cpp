#include "levels/zik/level17/station_puzzles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level17 {

TimerRules::Hands TimerRules::start() {
    Hands hands{};
    for (auto& clock : hands) clock = {1, 1};
    return hands;
}

TimerRules::Hands TimerRules::turned(Hands hands, int clock, int hand) {
    int& place = hands.at(clock - 1).at(hand - 1);
    place = place % places + 1;
    return hands;
}

void TimerBox::show(const stage::Clip& clip, const TimerRules::Hands& hands) const {
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) {
        for (int hand = 1; hand <= 2; ++hand) clip.find(dialName(clock, hand)).gotoAndStop(hands[clock - 1][hand - 1]);
    }
}

void TimerBox::showStart(const stage::Clip& clip) const {
    show(clip, TimerRules::start());
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) clip.find(clockName(clock)).setGlow(std::nullopt);
}

void TimerBox::showGoal(const stage::Clip& clip) const {
    show(clip, rules_.answer);
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) clip.find(clockName(clock)).setGlow(std::nullopt);
    clip.find(handle).gotoAndStop(2);
}

// The hands are dials of the box: like a lock's, they are found where they were last turned in this stretch of play.
TimerRules::Hands TimerBox::lastTurned(const Board& board) {
    TimerRules::Hands hands = TimerRules::start();
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) {
        for (int hand = 1; hand <= 2; ++hand) {
            if (const std::optional<int> face = board.dialFace(dialName(clock, hand)))
                hands[clock - 1][hand - 1] = *face;
        }
    }
    return hands;
}

void TimerBox::play(Board& board) const {
    auto& hands = board.keep<TimerRules::Hands>(lastTurned(board));
    int& chosen = board.keep<int>(0);
    show(board.clip(), hands);

    const stage::Glow chosenGlow{.color = movie::rgb(0x33FF00), .blur = 10, .inner = true};
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) {
        const stage::Clip face = board.clip()[clockName(clock)];
        face.setGlow(std::nullopt);
        board.scope().onClick(face, [this, &board, &chosen, clock, chosenGlow] {
            for (int other = 1; other <= TimerRules::clocks; ++other)
                board.clip()[clockName(other)].setGlow(std::nullopt);
            board.clip()[clockName(clock)].setGlow(chosenGlow);
            chosen = clock;
        });
    }
    for (int hand = 1; hand <= 2; ++hand) {
        const stage::Clip button = board.clip()[buttonName(hand)];
        board.scope().onClick(button, [this, &board, &hands, &chosen, hand, button] {
            // Until a clock is chosen, the buttons have nothing to move.
            if (chosen == 0) return board.refuse(button);
            hands = TimerRules::turned(hands, chosen, hand);
            board.turnedDial(dialName(chosen, hand), hands[chosen - 1][hand - 1]);
            show(board.clip(), hands);
            board.playTo(button, 2, button.frameCount());
        });
    }
    // The badge stays veiled until the timetable has been read.
    const stage::Clip badge = board.clip().find(Lock::clueBadge);
    board.follow([&board, badge] { badge.gotoAndStop(board.clueFound() ? 2 : 1); });
    const stage::Clip lever = board.clip()[handle];
    lever.gotoAndStop(1);
    board.scope().onClick(lever, [this, &board, &hands, lever] {
        if (!rules_.solved(hands) || !board.clueFound()) return board.refuse(lever);
        for (int clock = 1; clock <= TimerRules::clocks; ++clock) board.clip()[clockName(clock)].setGlow(std::nullopt);
        lever.gotoAndStop(2);
        board.solve();
    });
}

bool TokenRules::canWalk(const Layout& layout, int from, int to) const {
    return layout.at(from - 1) != empty && layout.at(to - 1) == empty && linked(links, from, to);
}

bool TokenRules::canWalkAnywhere(const Layout& layout, int from) const {
    return std::ranges::any_of(links.at(from - 1), [&](int to) { return canWalk(layout, from, to); });
}

int sortingCell(int row, int column) {
    return (column <= 4 ? 0 : 16) + (row - 1) * 4 + (column - 1) % 4 + 1;
}

WayFrom sortingWay(int from, int to) {
    const auto place = [](int cell) {
        const int half = (cell - 1) / 16;
        const int index = (cell - 1) % 16;
        return std::pair{index / 4, half * 4 + index % 4};
    };
    const auto [fromRow, fromColumn] = place(from);
    const auto [toRow, toColumn] = place(to);
    if (fromRow == toRow) return fromColumn < toColumn ? WayFrom::Left : WayFrom::Right;
    return fromRow < toRow ? WayFrom::Above : WayFrom::Below;
}

TokenRules sortingRules() {
    constexpr int rows = 4;
    constexpr int columns = 8;
    TokenRules rules{.links = Links(rows * columns), .empty = 5};
    rules.start.resize(rows * columns);
    rules.goal.resize(rows * columns);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const int cell = sortingCell(row, column);
            for (const auto& [down, across] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
                const int r = row + down;
                const int c = column + across;
                if (r >= 1 && r <= rows && c >= 1 && c <= columns) rules.links[cell - 1].push_back(sortingCell(r, c));
            }
            rules.start[cell - 1] = column <= 4 ? column : rules.empty;
            rules.goal[cell - 1] = column <= 4 ? rules.empty : row;
        }
    }
    return rules;
}

TokenBoard::TokenBoard(TokenRules rules)
    : TilePuzzle(rules.start, rules.goal, rules.links, {.moveTime = 160ms, .marker = "mc"}), rules_(std::move(rules)) {}

// While a token is chosen, the empty cells that it can walk to are ringed, each with an arrow from the token's side;
// with none, a chosen token is boxed in.
void TokenBoard::showWays(Board& board, const Layout& layout, int chosen) const {
    for (int position = 1; position <= std::ssize(layout); ++position) {
        const bool way = chosen != 0 && rules_.canWalk(layout, chosen, position);
        const WayFrom from = way ? sortingWay(chosen, position) : WayFrom::None;
        tile(board, position).find(wayMarkName).gotoAndStop(static_cast<int>(from));
    }
}

void TokenBoard::refuseWalk(Board& board, const Layout& layout, int chosen) const {
    refuse(board, chosen);
    std::vector<stage::Clip> flashed;
    for (int position = 1; position <= std::ssize(layout); ++position) {
        if (rules_.canWalk(layout, chosen, position)) flashed.push_back(tile(board, position).find(wayMarkName));
    }
    if (flashed.empty()) {
        // Boxed in: the tokens that have an empty cell beside them light up instead.
        const stage::Glow lit{.color = movie::rgb(0xFFF2A8), .blur = 14};
        for (int position = 1; position <= std::ssize(layout); ++position) {
            if (position == chosen || !rules_.canWalkAnywhere(layout, position)) continue;
            const stage::Clip token = tile(board, position);
            token.setGlow(lit);
            board.scope().after(900ms, [token] { token.setGlow(std::nullopt); });
            board.scope().onEnd([token] { token.setGlow(std::nullopt); });
        }
        return;
    }
    for (const stage::Clip& mark : flashed) {
        const auto blink = [&board, mark](Millis at) {
            board.scope().after(at, [&board, mark] {
                board.scope().tween(mark, {.alpha = 0.15, .time = 110ms},
                                    [&board, mark] { board.scope().tween(mark, {.alpha = 1, .time = 110ms}); });
            });
        };
        blink(0ms);
        blink(260ms);
        board.scope().onEnd([mark] { mark.setAlpha(1); });
    }
}

void TokenBoard::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& chosen = board.keep<int>(0);
    show(board.clip(), layout);
    for (int position = 1; position <= std::ssize(layout); ++position) mark(tile(board, position), false);
    showWays(board, layout, chosen);
    onTap(board, [this, &board, &layout, &chosen](int position) {
        if (layout[position - 1] != rules_.empty) {
            if (chosen != 0) mark(tile(board, chosen), false);
            chosen = position;
            showWays(board, layout, chosen);
            mark(tile(board, position), true);
            // Chosen all the same, but it says that it has nowhere to go, and which tokens have.
            if (!rules_.canWalkAnywhere(layout, position)) refuseWalk(board, layout, position);
            return;
        }
        if (chosen == 0) return refuse(board, position);
        if (!rules_.canWalk(layout, chosen, position)) {
            // Too far: the token is let go of its mark, but stays chosen, and shows where it can go.
            mark(tile(board, chosen), false);
            return refuseWalk(board, layout, chosen);
        }
        const int from = std::exchange(chosen, position);
        layout = exchanged(layout, from, position);
        showWays(board, layout, 0);
        exchange(board, from, position, [this, &board, &layout, &chosen] {
            showWays(board, layout, chosen);
            if (rules_.solved(layout)) reachGoal(board);
        });
    });
}

}  // namespace vantorels::levels::zik::level17
