// The cabin's three mechanisms that no other level has: wheels whose pieces cross on carts, two disks that trade
// pieces, and a pair of levers that are pushed home stroke by stroke.
#pragma once

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::qo::level12 {

// Five wheels of four places turn by a place at a time; a cart on each bridge carries a piece between a place of the
// hub wheel and a place of an outer wheel. A cart rests at one end of its bridge, and its trip always starts there.
struct BridgeRules {
    struct Bridge {
        int outer = 0;  // a place of an outer wheel
        int hub = 0;    // a place of the hub wheel
    };
    // Which end each cart rests at.
    using Carts = std::vector<bool>;  // true: at the outer end

    std::vector<std::vector<int>> wheels;
    std::vector<Bridge> bridges;
    Layout start;
    Layout goal;  // for the places that count; the others are 0
    int empty = 0;

    Layout turned(const Layout& layout, int wheel) const { return RingRules{wheels}.turned(layout, wheel); }
    bool movable(const Layout& layout, int bridge) const;
    // A bridge moves only while one of its ends is empty. Its cart then goes to its other end, taking the piece that
    // stands at its own end, if any. Returns false if nothing moves.
    bool cross(Layout& layout, Carts& carts, int bridge) const;
    bool solved(const Layout& layout) const;
};

class WheelBridges final : public TilePuzzle {
public:
    explicit WheelBridges(BridgeRules rules);

    const BridgeRules& rules() const { return rules_; }
    static std::string wheelButton(int wheel) { return "S" + std::to_string(wheel); }
    static std::string bridgeName(int bridge) { return "a" + std::to_string(bridge); }
    static constexpr const char* cart = "cart";  // of each bridge: frame 1 at the hub end, frame 2 at the outer end
    // Of each bridge: frame 1 points to the outer end, 2 to the hub end; while the cart cannot go, 3 is barred as
    // both ends hold a piece, 4 as neither does; 5 and 6 are 1 and 2 for a trip made bare, to fetch a piece.
    static constexpr const char* button = "button";
    // Over each bridge, the end its cart goes to next while it can go: frame 1 unlit; 2 the hub end, 3 the outer, lit
    // gold where the cart takes its piece; 4 the hub end, 5 the outer, ringed in the cart's colour where it must go
    // over empty to fetch the piece that waits there.
    static std::string wayName(int bridge) { return "way" + std::to_string(bridge); }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    BridgeRules rules_;
};

// Two disks of four arms of three cells. A disk turns by an arm; a piece slides along its arm into an empty cell; one
// cell of each disk meets the other's through a gate that passes a piece across.
struct DiskRules {
    static constexpr int cells = 12;
    struct Goal {
        int disk = 0;
        int cell = 0;
        int piece = 0;
    };
    struct State {
        std::array<Layout, 2> disks;
        int vacated = 0;  // the cell that the last slide emptied, on either disk; 0 for none

        bool operator==(const State&) const = default;
    };

    std::array<Layout, 2> start;
    std::vector<Goal> goal;
    // A finished board that can be played to from the start, as the goal card shows it: the goal's pieces on their
    // cells and the plain ones where that play leaves them.
    std::array<Layout, 2> finish;
    std::array<int, 2> gate{};  // the cell of each disk that meets the other's
    int empty = 0;

    State begin() const { return {start, 0}; }
    State turned(State state, int disk) const;
    // The cell into which a tap moves the piece of that cell; 0 if none.
    int slideTarget(const State& state, int disk, int cell) const;
    State slid(State state, int disk, int cell) const;
    // Both gate cells full, or both empty, pass nothing.
    bool canPass(const State& state) const;
    State passed(State state) const;
    bool solved(const State& state) const;
};

class TwinDisks final : public Puzzle {
public:
    explicit TwinDisks(DiskRules rules) : rules_(std::move(rules)) {}

    const DiskRules& rules() const { return rules_; }
    static std::string diskName(int disk) { return "M" + std::to_string(disk); }
    static std::string cellName(int disk, int cell) { return diskName(disk) + ".a" + std::to_string(cell); }
    static std::string turnButton(int disk) { return "R" + std::to_string(disk); }
    static constexpr const char* gateButton = "swapmc";
    // Round each disk, still while it rests and lit with arrows the way it goes while it turns: frame 1, then 2.
    static std::string turningName(int disk) { return "spin" + std::to_string(disk); }
    // The piece in passage: `s1` from disk 1, `s2` from disk 2; each plays from frame 2 with the piece in its `mc`.
    static std::string passage(int from) { return "s" + std::to_string(from); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    // The goal shows only where the marked pieces go; a piece goes along its arm at a tap, and never past the hub.
    MovesTold movesTold() const override { return {.slidesAtATap = true, .stopsAtTheHub = true}; }
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const DiskRules::State& state) const;
    DiskRules rules_;
};

// Two levers that each go home in so many strokes of the finger over it; both home solves it.
void pushLevers(Board& board);
inline constexpr const char* leverName = "a";  // followed by 1 or 2

}  // namespace vantorels::levels::qo::level12
