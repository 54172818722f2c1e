// The boards that only this level has: pegs that jump, tokens that slide, knobs with lamps and shells carried past
// wire.
#pragma once

#include <array>
#include <optional>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level05 {

// ---- Twenty-three holes with pegs of two kinds. A peg jumps over its neighbour, which is taken off.

enum Peg { Hole = 1, Brass = 2, Steel = 3 };

struct JumpRules {
    // What the jumped peg must be.
    enum class Over { Other, Brass, Steel, Any };

    struct Jump {
        int from = 0;
        int over = 0;
        int to = 0;
        Over needs = Over::Any;
    };

    static const std::vector<Jump>& jumps();
    static Layout start();
    // One brass peg left in the centre, or one steel peg left on the top row's middle.
    static std::vector<Layout> goals();

    // The hole that a peg jumps over on its way from one hole to the other, if that jump is allowed now.
    static std::optional<int> over(const Layout& layout, int from, int to);
    // The hole midway between two holes, or 0 where no jump, either way, runs between them.
    static int between(int from, int to);
    // The holes that the peg in that hole may jump to now.
    static std::vector<int> landings(const Layout& layout, int from);
    static bool solved(const Layout& layout);
};

class JumpBoard final : public TilePuzzle {
public:
    JumpBoard();

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Eighteen cells and three tokens. A token slides in a straight line until a cell is taken or missing.

struct SlideRules {
    static constexpr int cells = 18;
    static constexpr int columns = 6;
    enum Way { Up = 1, Right, Down, Left };

    // Where the board has no cell, by row and column from 0.
    static bool missing(int row, int column);
    // The cell's place on a grid of six columns.
    static std::pair<int, int> placeOf(int cell);
    // The neighbour of a cell in that way, or 0.
    static int next(int cell, Way way);
    static int slid(const Layout& layout, int cell, Way way);  // where its token comes to rest

    static Layout start();
    static Layout goal();
};

class SlideBoard final : public TilePuzzle {
public:
    static constexpr Millis stepTime = 100ms;
    static constexpr Millis pause = 300ms;

    SlideBoard();

    static std::string wayName(SlideRules::Way way) { return "h" + std::to_string(way); }
    // The tap cue that follows the token of that frame about the board.
    static std::string cueName(int token) { return "c" + std::to_string(token); }

    void play(Board& board) const override;
};

// ---- Three knobs of four places. Each lights its lamp at the right place.

struct KnobRules {
    static constexpr int places = 4;
    static constexpr std::array<int, 3> answer{3, 2, 4};
    // Where a knob at that place points, in degrees clockwise from up.
    static constexpr double bearing(int place) { return 90.0 * (place - 1); }
};

class KnobBoard final : public Puzzle {
public:
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Six shells to be carried into the crate without touching the wire.

class ShellBoard final : public Puzzle {
public:
    static constexpr int shells = 6;
    static constexpr std::array<const char*, 4> wires{"rhit", "lhit", "uhit", "dhit"};
    // Followed by a shell's number: the record's mark that it has landed.
    static constexpr const char* landedMark = "dhit";

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level05
