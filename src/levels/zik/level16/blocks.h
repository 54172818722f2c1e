// The tray of blocks in the tyre yard: thirteen blocks, each pushed by four arrows along the tracks painted on the
// tray's floor, until the red, blue and yellow blocks stand on their own marks at once.
#pragma once

#include <array>
#include <string>

#include "levels/common/puzzle.h"
#include "levels/puzzles/way.h"

namespace vantorels::levels::zik::level16 {

// Lengths in twentieths of a tray unit, so that exact places compare exactly. A tray unit is a sixth of a column.
struct Area {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool overlaps(const Area& other) const {
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }
    bool within(const Area& other) const {
        return x >= other.x && y >= other.y && x + w <= other.x + other.w && y + h <= other.y + other.h;
    }
};

struct BlockRules {
    static constexpr int blocks = 13;
    static constexpr int unit = 20;  // one tray unit
    static constexpr int columns = 12;
    static constexpr int rows = 9;
    static constexpr int column = 6 * unit;
    static constexpr int row = 5 * unit;
    static constexpr int left = -36 * unit;  // the tray's top left corner
    static constexpr int top = -25 * unit;

    // The painted tracks, named as their clips.
    enum Zone {
        Hit2,
        Hit2a,
        Hit2b,
        Hit2c,
        Hit3,
        Hit4,
        Hit5,
        Hit5a,
        Hit6,
        Hit7,
        Hit7a,
        Hit8,
        Hit8a,
        Hit9,
        Hit10,
        Hit10a,
        Hit11,
        Hit11a,
        Hit12,
        Hit12a,
        Hit12b,
        Zones
    };
    using Arrow = levels::Way;
    using enum Arrow;

    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    using Layout = std::array<Point, blocks>;  // the blocks' places, block 1 first

    static std::string zoneName(int zone);
    static const Area& zone(int zone);
    // The cells that a coloured block covers when it is home: each ends at the tray's rim, and the block's mark is its
    // far end, so a block stands on its mark only when it covers the whole of its home.
    static Area home(int block);
    // The floor of the tray, as rectangles of whole cells: no block leaves it.
    static const std::vector<Area>& floor();
    // What a block covers, in its own place.
    static Area body(int block, Point at);
    static Layout start();
    // Where the three coloured blocks stand when they are home, and the rest as the shortest way leaves them.
    static Layout goal();

    // The blocks after a press on that arrow, with that block chosen (from 1).
    static Layout pressed(Layout layout, int block, Arrow arrow);
    static bool solved(const Layout& layout);
    // Whether a coloured block covers the whole of its home.
    static bool atHome(const Layout& layout, int block);
    // The ways in which a block is ever pushed, as its face shows them.
    static std::vector<Arrow> ways(int block);

    // Whether a block stands on a zone, or on another block.
    static bool on(const Layout& layout, int block, int zone);
    static bool meets(const Layout& layout, int block, int other);
};

class TrayOfBlocks final : public Puzzle {
public:
    static std::string blockName(int block) { return "n" + std::to_string(block); }
    static std::string arrowName(BlockRules::Arrow arrow) { return "s" + std::to_string(static_cast<int>(arrow) + 1); }
    // Stage units to a tray unit, across and down: a column is 36 units wide and a row 37.5 high.
    static constexpr double scaleX = 6;
    static constexpr double scaleY = 7.5;

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level16
