// The dam's mechanisms that no other level has: a tally of colour toggles, two gates that turn pairs of balls into
// one, and a board whose balls hold gates open while they rest on keys.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/play.h"

namespace vantorels::levels::qo::level06 {

// Four colours, each a pair of toggles of which one is up. Pressing the one that is up flips the pair and counts a
// press of that colour; the panel opens once every colour has been pressed exactly so often.
class ColourTally final : public Puzzle {
public:
    static constexpr std::array<char, 4> colours{'r', 'g', 'y', 'b'};
    static constexpr std::array<int, 4> goal{8, 7, 5, 4};
    // A toggle: frame 1 up, frame 2 down.
    static std::string toggle(int colour, int index) {
        return std::string(1, colours.at(colour)) + std::to_string(index);
    }
    // The count of a colour so far, on frame count + 1; past its goal it shows that the colour is spoilt. Without power
    // the counter is dark, on counterFrames + 1 and after, whatever the count: it shows nothing until the chip is in.
    static std::string counter(int colour) { return std::string("t") + colours.at(colour); }
    static constexpr int counterFrames = 12;
    static int counterFrame(int count, bool powered) {
        return (count < counterFrames ? count + 1 : counterFrames) + (powered ? 0 : counterFrames);
    }
    // Dark until the chip that powers the panel is in its slot, lit from then on; while every count is right without
    // the chip, it asks for it.
    static constexpr std::string_view chipLamp = "mcPower";
    enum LampFrame { LampDark = 1, LampLit = 2, LampAsks = 3 };

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Plus and minus balls. Gate 1 puts out a plus when its two balls are alike, gate 2 only when both are plus; each
// fires twice, and its second output counts.
struct GateRules {
    enum Ball { Empty = 1, Plus = 2, Minus = 3, LastPlus = 4, LastMinus = 5 };
    static constexpr int tries = 2;
    static constexpr std::array<int, 6> pool{Plus, Plus, Plus, Minus, Minus, Minus};

    static bool plus(int ball) { return ball % 2 == 0; }
    static int fired(int gate, int first, int second, bool last);
    // Gate 1 must end on a plus and gate 2 on a minus.
    static int wanted(int gate) { return gate == 1 ? LastPlus : LastMinus; }
    static bool solved(int output1, int output2) { return output1 == wanted(1) && output2 == wanted(2); }
};

class ParityGates final : public Puzzle {
public:
    static std::string holder(int n) { return "p" + std::to_string(n); }
    static std::string input(int n) { return "i" + std::to_string(n); }  // 1 and 2 feed gate 1, 3 and 4 gate 2
    static std::string button(int gate) { return "a" + std::to_string(gate); }
    static std::string output(int gate) { return "o" + std::to_string(gate); }
    static std::string tries(int gate) { return "num" + std::to_string(gate); }  // frame 1 + firings
    // Beside each output, the ball that its last round must put out, and whether it did.
    static std::string want(int gate) { return "want" + std::to_string(gate); }
    enum Verdict { Pending = 1, Met = 2, Missed = 3 };
    static constexpr const char* reset = "r_btn";
    static constexpr const char* selection = "mcSelected";  // a ring over the holder chosen, hidden without one

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Nine rows of seven cells, split by two walls with two gates each. A ball moves a cell at a time; a gate is open
// while a ball rests on a key of its group.
struct MazeRules {
    static constexpr int rows = 9;
    static constexpr int columns = 7;
    static constexpr int cells = rows * columns;
    enum Ball { None = 1, Pink = 2, Violet = 3, Blue = 4, Green = 5, White = 6 };
    enum Move { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum Group { GreenKeys, YellowKeys, OrangeKeys, WhiteKeys };
    using Board = std::array<int, cells>;

    struct Gate {
        int row = 0;
        int left = 0;  // the column left of its wall
        std::vector<Group> needs;
    };
    static const std::vector<Gate>& gates();
    static const std::vector<std::vector<int>>& keys();  // the cells of each group
    static const std::vector<std::pair<int, Ball>>& goals();

    static Board start();
    static bool open(const Board& board, Group group);
    // Where the ball of that cell would go, if it may.
    static std::optional<int> moved(const Board& board, int cell, Move move);
    static bool solved(const Board& board);

    // What the card beside the maze shows of its rule, each a corner of the board before and after one press of an
    // arrow: the chosen ball rolls one cell and no other ball moves; a ball resting on a key holds the gate of its
    // colour open and the chosen ball goes through; with the key bare the gate stays shut and the press is refused.
    struct Lesson {
        Board before;
        int chosen = 0;
        Move move = Right;
        int top = 0;  // the corner shown: its first row and column, and its size in cells
        int left = 0;
        int height = 1;
        int width = 3;
    };
    static const std::vector<Lesson>& lessons();
};

class BallMaze final : public Puzzle {
public:
    static std::string cell(int index) { return "n" + std::to_string(index); }
    static std::string arrow(int move) { return "s" + std::to_string(move); }
    static constexpr const char* highlight = "mcHighLight";
    // The pictures of the gates of each group: frame 1 shut, frame 2 open.
    static const std::vector<std::vector<std::string>>& gatePictures();

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Letters typed on a keyboard and sent with OK; the field shows the last few typed.
class LetterPad final : public Puzzle {
public:
    static constexpr std::string_view answer = "ZDRHM";
    // A place for each letter of the code, filling from the left, so that the field tells how long the code is; a
    // longer entry shows its last letters beside a mark that more came before.
    static constexpr int shown = static_cast<int>(answer.size());
    static constexpr const char* more = "more";
    // Frame 1 dark, frame 2 the display ringed green and ticked: the code was taken.
    static constexpr const char* accepted = "accepted";
    static std::string key(int letter) { return "n" + std::to_string(letter); }  // 1 is A
    static std::string place(int n) { return "l" + std::to_string(n); }          // frame 1 blank, 2 to 27 A to Z
    static constexpr const char* reset = "reset";
    static constexpr const char* ok = "ok";

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::qo::level06
