// The boards that only the museum has: crates pushed into the corners of a store plan, bars slid to close a circuit,
// and four knobs worked in pairs by a switch.
#pragma once

#include <array>
#include <optional>

#include "levels/common/play.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level14 {

// ---- Eight by eight cells, four crates and four empty corners. The porter walks a cell at a time and pushes.

struct PushRules {
    static constexpr int side = 8;
    enum Cell { Wall = 1, Floor, Crate, Corner, Placed };
    enum Way { Up = 1, Right, Down, Left };
    static constexpr std::array<Way, 4> ways{Up, Right, Down, Left};
    static constexpr std::array<int, 4> corners{1, 8, 57, 64};
    static constexpr int startCell = 37;

    static Layout start();
    // The cell beside it that way, or 0 at the edge.
    static int next(int cell, Way way);
    static bool allowed(const Layout& layout, int at, Way way);
    // A step that way: the porter's new cell, and the crate he pushes goes on with him. A crate that reaches a corner
    // stays there for good.
    static int step(Layout& layout, int at, Way way);
    static bool solved(const Layout& layout);
};

class CratePlan final : public Puzzle {
public:
    static constexpr const char* porter = "char_mc";
    static constexpr const char* reset = "resetbtn";
    static std::string cellName(int cell) { return "q" + std::to_string(cell); }
    static std::string arrowName(PushRules::Way way);

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Four bars on four rows. A bar joins two lines when both its contacts lie on them.

struct BarRules {
    static constexpr int bars = 4;
    static constexpr double step = 4;   // a bar slides in steps of this much
    static constexpr double reach = 9;  // how near a contact must come to a line's middle to touch it
    static constexpr int lines = 8;

    struct Bar {
        double lowest = 0;
        double highest = 0;
        double start = 0;
        double left = 0;  // its contacts, from its own x
        double right = 0;
        int row = 0;  // from the top, from 0
    };
    struct Line {
        double x = 0;
        int fromRow = 0;
        int toRow = 0;
    };
    struct Link {
        int bar = 0;
        int left = 0;  // the lines that its contacts join
        int right = 0;
    };
    // The five links, in the order in which they are decided.
    static constexpr std::array<Link, 5> links{{{1, 2, 3}, {4, 3, 5}, {3, 3, 4}, {2, 5, 6}, {3, 6, 7}}};

    static const std::array<Bar, bars>& barTable();
    // Lines 1 and 8 are the feed and the lamp, and lie on no row.
    static const std::array<Line, lines>& lineTable();

    using Places = std::array<double, bars>;
    static Places start();
    static double clamped(int bar, double x);
    static bool touches(const Places& places, const Link& link);

    // Which links hold, given the places and what held at the last check; the fourth entry joins the last line.
    struct Made {
        std::array<bool, 5> links{};
        bool complete() const { return links[4]; }
    };
    static Made decide(const Places& places, const Made& before);
};

class BarCircuit final : public Puzzle {
public:
    static std::string barName(int bar) { return "bc" + std::to_string(bar); }
    static std::string lineName(int line) { return "l" + std::to_string(line); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Four knobs of four places and a switch. The switch chooses the pair that turns, and moves only while all four
// stand at their first place. Each knob must stand once at its third. Knobs and switch turn without a sound.

struct KnobRules {
    static constexpr int places = 4;
    static constexpr int wanted = 3;
    static constexpr std::array<const char*, 4> knobs{"b1", "b2", "p2", "p1"};
    static constexpr std::array<const char*, 4> flags{"puzzlesolved41", "puzzlesolved42", "puzzlesolved43",
                                                      "puzzlesolved44"};

    // Above each knob, a lamp that lights once it has counted.
    static std::string lampOf(int index) { return std::string("lamp_") + knobs.at(index); }
};

class KnobPanel final : public Puzzle {
public:
    MovesTold movesTold() const override { return {.waitsForTheOthersHome = true}; }
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level14
