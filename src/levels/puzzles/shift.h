// Row and column shift: a button moves a whole line of a grid by one cell, and the picture that leaves at one end
// comes in at the other.
#pragma once

#include <algorithm>
#include <map>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

struct ShiftRules {
    enum class Way { Up, Down, Left, Right };

    int columns = 0;
    Layout start;  // row by row
    Layout goal;
    // The positions that the goal holds to; the others may show anything. Empty: all of them.
    std::vector<int> counted;

    // From the start or the goal, whichever is set: a start is often made by shifting the goal.
    int rows() const { return static_cast<int>(std::max(start.size(), goal.size())) / columns; }
    // How many lines can move that way: the columns for Up and Down, otherwise the rows.
    int lines(Way way) const { return way == Way::Up || way == Way::Down ? columns : rows(); }
    // Lines count from 0, from the left or from the top.
    Layout shifted(const Layout& layout, Way way, int line) const;
    bool solved(const Layout& layout) const;
};

struct ShiftButtons {
    std::map<ShiftRules::Way, std::string> names;  // of the ways that have buttons; followed by the line's number
    int firstNumber = 1;

    std::string name(ShiftRules::Way way, int line) const { return names.at(way) + std::to_string(firstNumber + line); }

    // An arrow at both ends of every line, named by its way's initial: "l2" moves the second row left.
    static ShiftButtons arrows() {
        using enum ShiftRules::Way;
        return {.names = {{Down, "d"}, {Up, "u"}, {Right, "r"}, {Left, "l"}}};
    }
};

// The pictures change at once: nothing slides.
class Shift final : public TilePuzzle {
public:
    Shift(ShiftRules rules, ShiftButtons buttons, TileStyle style = {});

    const ShiftRules& rules() const { return rules_; }
    const ShiftButtons& buttons() const { return buttons_; }
    void play(Board& board) const override;

private:
    ShiftRules rules_;
    ShiftButtons buttons_;
};

}  // namespace vantorels::levels
