// The cold room's four displays: each button raises its display by a step, and holds once that is at its target.
#pragma once

#include <array>
#include <string>

#include "levels/common/needs.h"
#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level03 {

class Displays final : public Puzzle {
public:
    static constexpr std::array targets{5, 2, 2, 4};

    // Until the clue has been found no button holds, so the displays only climb.
    explicit Displays(Needs clue) : clue_(std::move(clue)) {}

    // Both count from 0.
    static std::string button(std::size_t index) { return "n" + std::to_string(index + 1); }
    static std::string display(std::size_t index) { return "M" + std::to_string(index + 1); }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    Needs clue_;
};

}  // namespace vantorels::levels::zik::level03
