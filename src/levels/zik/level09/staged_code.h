// The office safe's code: two dials set and confirmed three times over, each setting lighting one lamp in turn.
#pragma once

#include <string>

#include "levels/common/play.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level09 {

struct StagedRules {
    std::vector<int> values;     // how many faces each dial has
    std::vector<Layout> stages;  // the faces that pass each stage, in the order in which they must be confirmed

    // How many stages stand passed once the dials are confirmed on these faces. A wrong setting changes nothing.
    int confirmed(const Layout& dials, int passed) const;
    bool solved(int passed) const { return passed == std::ssize(stages); }
    Layout turned(Layout dials, int dial) const;
};

struct StagedStyle {
    std::string dial = "a";  // each followed by its number
    std::string button = "n";
    std::string lamp = "b";  // frame 1 dark, frame 2 lit
    std::string confirm = "_okbtn";
};

class StagedCode final : public Puzzle {
public:
    explicit StagedCode(StagedRules rules, StagedStyle style = {})
        : rules_(std::move(rules)), style_(std::move(style)) {}

    const StagedRules& rules() const { return rules_; }
    const StagedStyle& style() const { return style_; }
    std::string dialName(int dial) const { return style_.dial + std::to_string(dial); }
    std::string buttonName(int dial) const { return style_.button + std::to_string(dial); }
    std::string lampName(int stage) const { return style_.lamp + std::to_string(stage); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const Layout& dials, int passed) const;

    StagedRules rules_;
    StagedStyle style_;
};

}  // namespace vantorels::levels::zik::level09
