// The aquarium's two puzzles: the mosaic of six tiles whose two squares turn, tested by its handle, and the feeding
// tray, on which sea creatures slide until something stops them, first on one board and then on a second.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::zik::level26 {

// Two rows of three tiles; each button turns one square of four clockwise. Unlike a plain ring puzzle it does not
// open by itself: the handle tries it, and opens it only with every picture in its own place.
class MosaicTurn final : public RingTurn {
public:
    static constexpr const char* handle = "lock1";
    // Lit while every picture is in its own place: frame 1 dark, 2 lit.
    static constexpr const char* lamp = "lamp";

    MosaicTurn();

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// An eight by eight tray without its middle two by two, numbered row by row, so that every row and column but the
// middle two runs the whole way across. A piece slides as far as the cells ahead of it are free.
struct PathRules {
    static constexpr int side = 8;
    static constexpr int cells = 60;
    static constexpr int empty = 1;  // a cell's frame; pieces are 2 to 5

    enum Direction { Up = 1, Right = 2, Down = 3, Left = 4 };

    // By cell, from 1; element 0 is not used.
    using Layout = std::array<int, cells + 1>;

    struct Target {
        int cell = 0;
        int piece = 0;
    };
    struct Tray {
        Layout start{};
        std::vector<Target> goal;
    };

    // The cell at a row and column counted from 0, or 0 where the tray has none.
    static int cellAt(int row, int column);
    static int row(int cell);
    static int column(int cell);
    // The next cell that way, or 0 at the edge or the middle.
    static int next(int cell, Direction direction);

    static const Tray& first();
    static const Tray& second();
    static bool solved(const Tray& tray, const Layout& layout);
};

// The two boards of the feeding tray, played one after the other; the tray's flags say which is up. A slide goes a
// cell at a time, with input off until it stops.
class FeedingTray final : public Puzzle {
public:
    static constexpr const char* firstDone = "puzzlesolved38";
    // Shows which board is up, and that board's targets: frame 1 or 2.
    static constexpr const char* targets = "goals";

    static std::string cellName(int cell) { return "q" + std::to_string(cell); }
    static std::string buttonName(int direction) { return "h" + std::to_string(direction); }
    static Millis stepTime(PathRules::Direction direction) { return direction == PathRules::Left ? 200ms : 300ms; }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    static void lay(const stage::Clip& clip, const PathRules::Layout& layout, int board);
};

}  // namespace vantorels::levels::zik::level26
