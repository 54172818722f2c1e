// The two boards of the border post: tokens led along a network into their own arms, and the bolts of the box that
// slide on their grid until the big one reaches the way out.
#pragma once

#include <array>
#include <optional>

#include "levels/puzzles/tile_puzzle.h"
#include "levels/puzzles/way.h"

namespace vantorels::levels::zik::level11 {

// ---- Twenty-four places, three hubs joined by bridges, two arms on each hub. A chosen token steps into an empty
// neighbour; the tokens of three kinds must fill their own arms.

struct TokenRules {
    enum Content { Empty = 1 };
    static constexpr int places = 24;
    // The arm whose three places a kind must fill, from its hub outwards, and its kind.
    struct Arm {
        int kind = 0;
        std::array<int, 3> places;
    };
    static constexpr std::array<Arm, 3> arms{{{2, {3, 2, 1}}, {3, {4, 5, 6}}, {4, {7, 8, 9}}}};

    static const Links& links();
    static Layout start();
    static bool solved(const Layout& layout);
};

class TokenArms final : public TilePuzzle {
public:
    static constexpr const char* marker = "b1";

    TokenArms();

    bool blank(int picture) const override { return picture == TokenRules::Empty; }
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Ten blocks on a grid of five columns and four rows; each moves one cell at a time, by an arrow.

struct BlockRules {
    enum Kind { Square, Wide, Tall, Big };
    static constexpr int columns = 5;
    static constexpr int rows = 4;
    static constexpr int blocks = 10;
    static constexpr int goalBlock = 2;  // the big one
    static constexpr int goalCell = 8;   // where its top left must come: its right side on the way out
    using Way = levels::Way;
    using enum Way;

    static Kind kind(int block);
    static const std::array<int, blocks>& start();  // the top left cell of each block
    static int width(Kind kind) { return kind == Wide || kind == Big ? 2 : 1; }
    static int height(Kind kind) { return kind == Tall || kind == Big ? 2 : 1; }
    // The cells that a block of that kind covers from that top left cell, or none if it would leave the grid.
    static std::optional<std::vector<int>> covers(Kind kind, int cell);
    // Where the block's top left cell goes that way, or none if the way is shut.
    static std::optional<int> moved(const std::array<int, blocks>& layout, int block, Way way);
    static bool solved(const std::array<int, blocks>& layout) { return layout[goalBlock] == goalCell; }
};

class SlidingBlocks final : public Puzzle {
public:
    static constexpr double cell = 80;  // in the grid's own units
    static constexpr const char* grid = "grid";
    static std::string blockName(int block) { return "mc" + std::to_string(block); }
    static std::string arrowName(BlockRules::Way way);

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level11
