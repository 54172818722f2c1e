// The museum's own puzzles: settings that light lamps, and the two balls that are led along their tracks.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level08 {

// ---- Controls, each stepped round its values, and lamps that light for good when a setting is made

struct Pattern {
    std::vector<int> setting;  // a value for each control, from 1
    std::vector<int> lamps;    // counted from 1
};

struct LampRules {
    int values = 2;  // a control steps 1, 2, ... and then back to 1
    std::vector<Pattern> patterns;
    int lamps = 0;

    int stepped(int value) const { return value % values + 1; }
    // The lamps lit by the setting, besides those already lit.
    std::set<int> lit(const std::vector<int>& setting, std::set<int> already) const;
};

// The controls are `control` + 1, 2 and so on, showing their values as frames; the lamps, `lamp` + 1, 2 and so on,
// are lit on frame 2. Until the board's clue is found, no lamp lights. The controls turn without a sound.
class LampPanel final : public Puzzle {
public:
    LampPanel(LampRules rules, int controls, std::string control, std::string lamp);

    const LampRules& rules() const { return rules_; }
    int controls() const { return controls_; }
    std::string controlName(int control) const { return control_ + std::to_string(control); }
    std::string lampName(int lamp) const { return lamp_ + std::to_string(lamp); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    LampRules rules_;
    int controls_;
    std::string control_;
    std::string lamp_;
};

// ---- A ball led cell by cell along a branching track: only the cells that follow the last one answer

struct Track {
    std::vector<int> fromStart;
    std::vector<std::vector<int>> next;  // by cell, from 1
    int last = 0;                        // the cell beside the goal

    int cells() const { return static_cast<int>(next.size()); }
};

class TrackRun {
public:
    explicit TrackRun(const Track& track) : track_(&track), open_(track.fromStart) {}

    bool opens(int cell) const;
    // Moves the ball on if the cell answers; what followed its last cell no longer does.
    bool press(int cell);
    bool home() const { return at_ == track_->last; }
    bool stuck() const { return open_.empty() && !home(); }
    const std::vector<int>& open() const { return open_; }

private:
    const Track* track_;
    std::vector<int> open_;
    int at_ = 0;
};

// Each ball is set rolling by a press on it at its start, and then led home cell by cell: the blue ball first, by
// its cells `n` + k, and then the yellow one by its cells `m` + k. What has been done is kept in the flags below, and
// the yellow ball's arrival solves the board. Both balls are always in sight: at their start, on their way or in the
// goal's cup. A tap that moves nothing says no, and a dead end points at the way to start over. Neither the balls
// nor the cells make a sound.
class BallRuns final : public Puzzle {
public:
    static const Track& blue();
    static const Track& yellow();

    static constexpr const char* blueRolling = "puzzlesolved61";
    static constexpr const char* blueHome = "puzzlesolved62";
    static constexpr const char* yellowRolling = "puzzlesolved63";

    static constexpr const char* resetButton = "_resetbtn";

    static std::string blueCell(int cell) { return "n" + std::to_string(cell); }
    static std::string yellowCell(int cell) { return "m" + std::to_string(cell); }
    // The blue ball is 1 and the yellow one 2. Its cue beside its start, and its place in the goal's cup.
    static std::string ballName(int ball) { return "ball" + std::to_string(ball); }
    static std::string waitingCue(int ball) { return "waits" + std::to_string(ball); }
    static std::string cupName(int ball) { return "cup" + std::to_string(ball); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level08
