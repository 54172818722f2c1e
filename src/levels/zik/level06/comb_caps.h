// The comb window: seven cells of a honeycomb, the middle one and a ring of six round it. A tap on a cell caps it
// with wax if it is open and opens it if it is capped, and does the same to each cell that touches it. The window
// opens once every cell is capped.
#pragma once

#include <string>

#include "levels/common/puzzle.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level06 {

struct CapRules {
    static constexpr int cells = 7;
    enum Face { Open = 1, Capped = 2 };

    Layout start;

    // Cell 1 is the middle one; 2 to 7 run clockwise from the top.
    static std::vector<int> touching(int cell);
    static Layout tapped(Layout layout, int cell);
    static bool solved(const Layout& layout);
    static std::string name(int cell) { return "c" + std::to_string(cell); }
};

class CombCaps final : public Puzzle {
public:
    explicit CombCaps(CapRules rules) : rules_(std::move(rules)) {}

    const CapRules& rules() const { return rules_; }
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    CapRules rules_;
};

}  // namespace vantorels::levels::zik::level06
