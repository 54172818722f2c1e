// The cork rack: seven bottles in a six-sided rack, the middle one and a ring of six round it. A tap on a cork drives
// it home if it stands out and draws it if it is home, and does the same to each cork that touches it. The rack gives
// up what it holds once every cork is home.
#pragma once

#include <string>

#include "levels/common/puzzle.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level06 {

struct CorkRules {
    static constexpr int corks = 7;
    enum Face { Out = 1, Home = 2 };

    Layout start;

    // Cork 1 is the middle one; 2 to 7 run clockwise from the top.
    static std::vector<int> touching(int cork);
    static Layout tapped(Layout layout, int cork);
    static bool solved(const Layout& layout);
    static std::string name(int cork) { return "c" + std::to_string(cork); }
};

class CorkRack final : public Puzzle {
public:
    explicit CorkRack(CorkRules rules) : rules_(std::move(rules)) {}

    const CorkRules& rules() const { return rules_; }
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    CorkRules rules_;
};

}  // namespace vantorels::levels::zik::level06
