// The lighthouse's two mechanical puzzles: the signal-flag board, whose rows turn and whose cords trade flags with the
// middle row, and the lamp carriage, which trades lenses with two banks as it rides along them.
#pragma once

#include <array>

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::zik::level21 {

// Six rows of five flags; a row button turns its row one place on, a cord button swaps the two flags it joins. A row
// changes at once, and only a cord's swap slides.
class FlagBoard final : public RingTurn {
public:
    static constexpr int columns = 5;
    static constexpr int rows = 6;
    static constexpr int hubRow = 5;                   // every cord runs to it
    static constexpr const char* cordMarks = "cords";  // drawn over the flags that each cord joins

    FlagBoard();

    void play(Board& board) const override;
};

// The carriage rides along two banks of five lenses, one step a press; where it stands, a bank's button trades the
// lens there with the one the carriage carries for that bank.
struct CarriageRules {
    static constexpr int columns = 5;
    static constexpr int wheels = 12;

    // By wheel number: 1 to 5 the upper bank, 8 to 12 the lower, 6 and 7 the carriage's own.
    using Pictures = std::array<int, wheels + 1>;

    Pictures pictures{0, 1, 2, 3, 4, 6, 5, 2, 1, 3, 4, 5, 6};
    int column = 1;  // where the carriage stands

    static constexpr Pictures goal{0, 3, 4, 2, 5, 1, 0, 0, 4, 1, 3, 2, 5};  // 0: not judged

    // Buttons count from 1: 1 moves right, 2 left, 3 to 7 trade with the upper bank, 8 to 12 with the lower.
    // Returns false for a press that changes nothing.
    bool press(int button);
    bool solved() const;
};

class LampCarriage final : public Puzzle {
public:
    static constexpr double step = 105;  // between two lenses of a bank

    static std::string wheelName(int wheel) { return "q" + std::to_string(wheel); }
    static std::string buttonName(int button) { return "n" + std::to_string(button); }
    // What rides on the carriage.
    static constexpr std::array<const char*, 5> riders{"q6", "q7", "s1", "n1", "n2"};

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level21
