// Coupled dials: each button moves a whole group of dials one step on. Dials of two values are toggles.
#pragma once

#include <optional>
#include <string>

#include "levels/common/play.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {

struct CoupledRules {
    Links groups;             // the dials that each button moves
    std::vector<int> values;  // how many each dial has
    Layout start;
    Layout goal;

    Layout pressed(Layout layout, int button) const;
    bool solved(const Layout& layout) const { return layout == goal; }
};

struct CoupledStyle {
    std::string button = "A";  // each followed by its number
    std::string dial = "n";
    bool clicks = false;  // every press sounds
    // Once every dial has been turned, a setting left standing this long short of the goal is refused, so that a
    // player who has set what they believe is right learns that it is not.
    std::optional<Millis> refusesAfter;
    // Like a lock's dials, they are found where they were last turned in this stretch of play, in the close-up and
    // on the scene's copy; otherwise every showing starts again from the start.
    bool keepsFaces = false;
};

class CoupledDials final : public Puzzle {
public:
    explicit CoupledDials(CoupledRules rules, CoupledStyle style = {})
        : rules_(std::move(rules)), style_(std::move(style)) {}

    const CoupledRules& rules() const { return rules_; }
    std::string buttonName(int button) const { return style_.button + std::to_string(button); }
    std::string dialName(int dial) const { return style_.dial + std::to_string(dial); }

    void showStart(const stage::Clip& clip) const override { show(clip, rules_.start); }
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const Layout& layout) const;

    CoupledRules rules_;
    CoupledStyle style_;
};

}  // namespace vantorels::levels
