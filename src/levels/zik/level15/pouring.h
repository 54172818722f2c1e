// The ink still of the winter garden: a reservoir and two flasks, each tap of which lets two measures run one
// vessel further down, until the vessels hold what their marks ask.
#pragma once

#include <array>
#include <string>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level15 {

struct PourRules {
    static constexpr int vessels = 3;
    static constexpr int capacity = 10;  // measures; a vessel's frame is one more than what it holds
    static constexpr int measuresPerTap = 2;

    using Levels = std::array<int, vessels>;  // vessel 1 first

    Levels start{0, 0, 10};
    Levels goal{4, 2, 4};

    // Tap 1 lets vessel 3 run into vessel 2, tap 2 vessel 2 into vessel 1. A measure runs only while the one vessel
    // has some and the other has room; nothing ever runs back up.
    Levels tapped(Levels levels, int tap) const;
};

class Pouring final : public Puzzle {
public:
    static constexpr const char* vessel = "b";  // followed by its number
    static constexpr const char* tap = "btn";   // likewise

    const PourRules& rules() const { return rules_; }
    static std::string vesselName(int index) { return vessel + std::to_string(index); }
    static std::string tapName(int index) { return tap + std::to_string(index); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    PourRules rules_;
};

}  // namespace vantorels::levels::zik::level15
