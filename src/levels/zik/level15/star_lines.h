// The signal board of the smoking room: nine studs to be joined in one stroke of the finger, in the order of the
// spy's star. The line glows as it is drawn; letting go, or leaving the board, wipes it.
#pragma once

#include <string>
#include <vector>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level15 {

struct StrokeRules {
    static constexpr int studs = 9;

    // The stud at each place of the stroke. The last place closes the star on its first stud.
    std::vector<int> answer{4, 7, 1, 2, 6, 8, 5, 3, 4};

    // Whether the stud may be joined next. A stud is joined once, but for the first one, which seven joined studs
    // may come back to.
    bool joins(const std::vector<int>& stroke, int stud) const;
    // From seven studs on: whether at most one place of the stroke differs from the answer.
    bool accepted(const std::vector<int>& stroke) const;
};

class StarLines final : public Puzzle {
public:
    static constexpr const char* stud = "b";      // followed by its number; frame 1 dark, frame 2 lit
    static constexpr const char* field = "base";  // the board, which the finger must not leave
    static constexpr const char* ink = "ink";     // the clip that the line is drawn on
    static constexpr double width = 8;

    const StrokeRules& rules() const { return rules_; }
    static std::string studName(int index) { return stud + std::to_string(index); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    StrokeRules rules_;
};

}  // namespace vantorels::levels::zik::level15
