// The two boards of the tower that no other level has: the stones that each lamp claims, and the square whose rings
// hand their pieces down into the holes.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level35 {

// ---- Stones and lamps

// Lamps 1 to 12 stand among the stones 13 to 36. A lamp chosen claims, one tap at a time, as many of the stones
// listed for it as its count says; the board is won when every stone is lit.
class ClaimBoard {
public:
    // Each is also the frame of the stone's clip.
    enum Cell { Free = 1, Lit, Lamp };

    static constexpr int cellCount = 36;
    static constexpr int lampCount = 12;

    // The stones each lamp may claim, and how many it must.
    static const std::array<std::vector<int>, lampCount + 1>& claims();
    static const std::array<int, lampCount + 1>& counts();

    ClaimBoard() { reset(); }

    Cell at(int cell) const { return cells_.at(cell); }
    int chosen() const { return chosen_; }
    bool solved() const;

    enum class Answer {
        Taken,       // a lamp was chosen, or a stone claimed
        Refused,     // nothing changed: no lamp is chosen, or the tap was on another lamp
        StartedOver  // the whole board went back to its start
    };

    Answer tap(int cell);
    void reset();

private:
    std::array<Cell, cellCount + 1> cells_{};  // from 1
    int chosen_ = 0;
    int claimed_ = 0;
};

class StoneClaim final : public Puzzle {
public:
    static std::string cellName(int cell) { return "a" + std::to_string(cell); }
    // The frame of the place whose tap has put the board back to its start, shown until the next tap.
    static constexpr int refusedFrame = 4;

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- The square and its rings

// Four rings turn inside a square, R1 and R2 above R3 and R4, each with four slots. What lies in a slot falls into
// the ring below where their slots meet, and into its own hole at the square's outer corner when that corner is at
// the bottom and the hole is of its kind. Turning the square a quarter anticlockwise changes which way is down;
// turning the rings an eighth clockwise brings slots to where they meet.
class TurningSquare {
public:
    static constexpr int empty = 5;  // a slot's frame; 1 to 4 are the pieces' kinds

    struct Sunk {
        int hole;  // 1 to 4
        int ring;
        int slot;
    };

    TurningSquare();

    int at(int ring, int slot) const { return slots_.at(ring - 1).at(slot - 1); }
    int ringStep() const { return ringStep_; }        // eighths clockwise
    int orientation() const { return orientation_; }  // quarters anticlockwise, 0 to 3
    bool solved() const;

    // Each turn settles, and says what fell into the holes.
    std::vector<Sunk> turnSquare();
    std::vector<Sunk> turnRings();

    // Where, on the screen, the slot points that a piece falls from into its hole, as the card draws it: out of its
    // ring into the bottom corner, on the left here and on the right in its mirror image.
    static constexpr int fallsFrom = 225;

    // Where a slot points, in degrees clockwise from up within the square.
    int direction(int slot) const { return (90 * (slot - 1) + 45 * ringStep_) % 360; }

private:
    struct Transfer {
        int from, to, zone;
    };
    struct Sink {
        int ring, kind, zone, hole;
    };
    struct Rules {
        std::array<Transfer, 2> transfers;
        std::array<Sink, 2> sinks;
    };
    static const std::array<Rules, 4>& rules();

    bool atZone(int ring, int slot, int zone) const;
    void settle(std::vector<Sunk>& sunk);
    void forget() { memory_.fill({0, 0}); }

    std::array<std::array<int, 4>, 4> slots_{};
    int ringStep_ = 0;
    int orientation_ = 0;
    // A piece seen at a meeting place, waiting for the slot below to come free: its kind and slot, by rule.
    std::array<std::pair<int, int>, 8> memory_{};
};

class SquareBoard final : public Puzzle {
public:
    static constexpr const char* square = "sq_mc";
    static constexpr const char* squareButton = "sq_btn1";
    static constexpr const char* ringButton = "cr_btn";

    static std::string ringName(int ring) { return "R" + std::to_string(ring); }
    static std::string slotName(int slot) { return "q" + std::to_string(slot); }
    static std::string holeName(int hole) { return "hole" + std::to_string(hole); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level35
