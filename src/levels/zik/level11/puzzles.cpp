#include "levels/zik/level11/puzzles.h"

#include <algorithm>
#include <utility>

#include "levels/common/strip.h"

namespace vantorels::levels::zik::level11 {
namespace {

using stage::Clip;

Point cornerOf(int cell) {
    return {cell % BlockRules::columns * SlidingBlocks::cell, cell / BlockRules::columns * SlidingBlocks::cell};
}

void hideArrows(const Clip& piece) {
    for (const auto way : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down})
        piece[SlidingBlocks::arrowName(way)].setVisible(false);
}

void place(const Clip& clip, const std::array<int, BlockRules::blocks>& layout) {
    // Once solved, the box may have opened over its board.
    const Clip grid = clip.find(SlidingBlocks::grid);
    if (!grid) return;
    for (int block = 0; block < BlockRules::blocks; ++block) {
        const Clip piece = grid[SlidingBlocks::blockName(block)];
        piece.gotoAndStop(1);
        piece.setPosition(cornerOf(layout[block]));
        hideArrows(piece);
    }
}

}  // namespace

// ---- Tokens

const Links& TokenRules::links() {
    static const Links links{{2},     {1, 3},  {2, 18, 10, 19}, {5, 12, 13, 24}, {4, 6},  {5},     {21, 8, 15, 16},
                             {9, 7},  {8},     {3, 11},         {12, 10},        {4, 11}, {14, 4}, {13, 15},
                             {7, 14}, {17, 7}, {18, 16},        {3, 17},         {3, 20}, {19},    {7, 22},
                             {21},    {24},    {4, 23}};
    return links;
}

Layout TokenRules::start() {
    return {2, 1, 1, 5, 1, 3, 3, 5, 4, 5, 1, 5, 1, 5, 5, 3, 2, 1, 4, 5, 4, 5, 5, 2};
}

bool TokenRules::solved(const Layout& layout) {
    return std::ranges::all_of(arms, [&layout](const Arm& arm) {
        return std::ranges::all_of(arm.places, [&](int place) { return layout[place - 1] == arm.kind; });
    });
}

// The goal that the board shows once solved: the arms filled, and the rest as the shortest known way leaves it.
TokenArms::TokenArms()
    : TilePuzzle(TokenRules::start(), {2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 5, 5, 1, 1, 5, 1, 1, 5, 5, 5, 1, 5, 5, 5},
                 TokenRules::links(), {.tile = "i", .glow = {.blur = 10}, .marker = marker}) {}

void TokenArms::showGoal(const Clip& clip) const {
    TilePuzzle::showGoal(clip);
    for (int position = 1; position <= TokenRules::places; ++position) clip.find(tileName(position)).setGlow({});
}

void TokenArms::play(Board& board) const {
    Layout& layout = board.keep<Layout>(start());
    int& chosen = board.keep<int>(0);
    bool& busy = board.keep<bool>(false);
    const auto unmarkAll = [this, &board] {
        for (int position = 1; position <= TokenRules::places; ++position) mark(tile(board, position), false);
    };
    const auto letGo = [this, &board, &chosen] {
        if (chosen != 0) tile(board, std::exchange(chosen, 0)).setGlow({});
    };
    onTap(board, [this, &board, &layout, &chosen, &busy, unmarkAll, letGo](int position) {
        unmarkAll();
        if (busy) return;
        const bool empty = layout[position - 1] == TokenRules::Empty;
        if (chosen == 0) {
            // An empty place with no token chosen has nothing to give: it says so.
            if (empty) return refuse(board, position);
            chosen = position;
            tile(board, position).setGlow(style().glow);
            for (const int next : links()[position - 1]) {
                if (layout[next - 1] == TokenRules::Empty) mark(tile(board, next), true);
            }
            return;
        }
        if (!empty) return letGo();
        const int from = chosen;
        if (!linked(links(), from, position)) {
            // A token goes one step at a time.
            letGo();
            busy = true;
            refuseMove(board, from, position);
            board.scope().after(100ms, [&busy] { busy = false; });
            return;
        }
        busy = true;
        layout = exchanged(layout, from, position);
        exchange(board, from, position, [this, &board, &layout, &busy, letGo] {
            letGo();
            // The moved token settles a moment before the next can be chosen.
            board.enablefalse();
            board.scope().after(100ms, [this, &board, &layout, &busy] {
                busy = false;
                board.enabletrue();
                if (TokenRules::solved(layout)) reachGoal(board);
            });
        });
    });
}

// ---- Blocks

BlockRules::Kind BlockRules::kind(int block) {
    static constexpr std::array<Kind, blocks> kinds{Wide, Wide, Big, Tall, Tall, Tall, Square, Square, Square, Square};
    return kinds.at(block);
}

const std::array<int, BlockRules::blocks>& BlockRules::start() {
    static constexpr std::array<int, blocks> cells{12, 17, 0, 3, 10, 11, 4, 9, 14, 19};
    return cells;
}

std::optional<std::vector<int>> BlockRules::covers(Kind kind, int cell) {
    const int column = cell % columns;
    const int row = cell / columns;
    if (cell < 0 || column + width(kind) > columns || row + height(kind) > rows) return std::nullopt;
    std::vector<int> cells;
    for (int down = 0; down < height(kind); ++down) {
        for (int across = 0; across < width(kind); ++across) cells.push_back(cell + down * columns + across);
    }
    return cells;
}

std::optional<int> BlockRules::moved(const std::array<int, blocks>& layout, int block, Way way) {
    const int cell = layout[block];
    const int column = cell % columns;
    int to = cell;
    switch (way) {
        case Left:
            if (column == 0) return std::nullopt;
            to = cell - 1;
            break;
        case Right:
            if (column + width(kind(block)) >= columns) return std::nullopt;
            to = cell + 1;
            break;
        case Up: to = cell - columns; break;
        case Down: to = cell + columns; break;
    }
    const auto target = covers(kind(block), to);
    if (!target) return std::nullopt;
    for (int other = 0; other < blocks; ++other) {
        if (other == block) continue;
        const auto taken = covers(kind(other), layout[other]);
        for (const int wanted : *target) {
            if (std::ranges::count(*taken, wanted) > 0) return std::nullopt;
        }
    }
    return to;
}

std::string SlidingBlocks::arrowName(BlockRules::Way way) {
    static constexpr std::array<const char*, 4> names{"mcLeft", "mcRight", "mcUp", "mcDown"};
    return names.at(static_cast<int>(way));
}

void SlidingBlocks::showStart(const Clip& clip) const {
    place(clip, BlockRules::start());
}

void SlidingBlocks::showGoal(const Clip& clip) const {
    // Where the shortest way leaves the others.
    place(clip, {10, 15, BlockRules::goalCell, 2, 1, 0, 12, 17, 18, 19});
}

// A press on a block that can move shows its arrows; a tap on an arrow moves it one cell and lets it go. A drag
// does the same at once: the block that it starts on moves one cell the way the drag went, where that way is open,
// and otherwise stays chosen with its arrows showing the ways that are.
void SlidingBlocks::play(Board& board) const {
    auto& layout = board.keep<std::array<int, BlockRules::blocks>>(BlockRules::start());
    int& chosen = board.keep<int>(-1);
    const Clip grid = board.clip()[SlidingBlocks::grid];
    for (int block = 0; block < BlockRules::blocks; ++block) {
        const Clip piece = grid[blockName(block)];
        const auto move = [&board, &layout, &chosen, piece, block](BlockRules::Way way) {
            if (chosen != block) return;
            const auto to = BlockRules::moved(layout, block, way);
            if (!to) return;
            layout[block] = *to;
            chosen = -1;
            piece.gotoAndStop(1);
            hideArrows(piece);
            piece.setPosition(cornerOf(*to));
            if (BlockRules::solved(layout)) board.solve();
        };
        board.scope().onPress(piece, [&board, &layout, &chosen, piece, block] {
            // While one block shows its arrows, another says no: the chosen one waits for its arrow.
            if (chosen >= 0 && chosen != block) return board.refuse(piece);
            if (chosen >= 0 || piece.frame() != 1) return;
            bool any = false;
            for (const auto way : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down})
                any = any || BlockRules::moved(layout, block, way).has_value();
            if (!any) return board.refuse(piece);
            chosen = block;
            piece.raise();
            piece.gotoAndStop(2);
            for (const auto way : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down})
                piece[arrowName(way)].setVisible(BlockRules::moved(layout, block, way).has_value());
        });
        board.scope().onSwipe(piece, tapSlop, [move](Point travel) { move(swipeWay(travel)); });
        for (const auto way : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down})
            board.scope().onClick(piece[arrowName(way)], [move, way] { move(way); });
    }
}

}  // namespace vantorels::levels::zik::level11
