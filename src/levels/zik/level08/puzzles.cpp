#include "levels/zik/level08/puzzles.h"

#include <algorithm>
#include <utility>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level08 {
namespace {

constexpr Millis rollTime = 1000ms;

void roll(Board& board, const stage::Clip& ball, const stage::Clip& to) {
    board.scope().tween(ball, {.position = to.position(), .time = rollTime, .ease = Ease::QuadInOut});
}

}  // namespace

// ---- Lamps

std::set<int> LampRules::lit(const std::vector<int>& setting, std::set<int> already) const {
    for (const Pattern& pattern : patterns) {
        if (pattern.setting == setting) already.insert(pattern.lamps.begin(), pattern.lamps.end());
    }
    return already;
}

LampPanel::LampPanel(LampRules rules, int controls, std::string control, std::string lamp)
    : rules_(std::move(rules)), controls_(controls), control_(std::move(control)), lamp_(std::move(lamp)) {}

void LampPanel::showStart(const stage::Clip& clip) const {
    for (int control = 1; control <= controls_; ++control) clip[controlName(control)].gotoAndStop(1);
    for (int lamp = 1; lamp <= rules_.lamps; ++lamp) clip[lampName(lamp)].gotoAndStop(1);
}

void LampPanel::showGoal(const stage::Clip& clip) const {
    for (int lamp = 1; lamp <= rules_.lamps; ++lamp) clip.find(lampName(lamp)).gotoAndStop(2);
}

void LampPanel::play(Board& board) const {
    struct State {
        std::vector<int> setting;
        std::set<int> lit;
    };
    State& state = board.keep<State>(State{std::vector<int>(controls_, 1), {}});
    showStart(board.clip());
    for (int control = 1; control <= controls_; ++control) {
        const stage::Clip knob = board.clip()[controlName(control)];
        board.scope().onClick(knob, [this, &board, &state, knob, control] {
            int& value = state.setting[control - 1];
            value = rules_.stepped(value);
            knob.gotoAndStop(value);
            if (!board.clueFound()) return;
            state.lit = rules_.lit(state.setting, std::move(state.lit));
            for (const int lamp : state.lit) board.clip()[lampName(lamp)].gotoAndStop(2);
            if (std::ssize(state.lit) == rules_.lamps) board.solve();
        });
    }
}

// ---- Tracks

bool TrackRun::opens(int cell) const {
    return std::ranges::find(open_, cell) != open_.end();
}

bool TrackRun::press(int cell) {
    if (!opens(cell)) return false;
    at_ = cell;
    open_ = track_->next.at(cell - 1);
    return true;
}

// The blue track runs from its start to the goal by cells 1 to 11; cells 12 to 16 lead off the start to a dead end.
const Track& BallRuns::blue() {
    static const Track track{
        .fromStart = {1, 12},
        .next = {{2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {}, {13}, {14}, {15}, {16}, {}},
        .last = 11};
    return track;
}

// The yellow track reaches the goal by cells 1 to 9. Cell 10 is a dead end beside the start, and cells 11 to 14 a
// longer one that leaves the way after cell 1.
const Track& BallRuns::yellow() {
    static const Track track{.fromStart = {1, 10},
                             .next = {{2, 11}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {}, {}, {12}, {13}, {14}, {}},
                             .last = 9};
    return track;
}

void BallRuns::showStart(const stage::Clip& clip) const {
    for (int cell = 1; cell <= blue().cells(); ++cell) clip[blueCell(cell)].gotoAndStop(1);
    for (int cell = 1; cell <= yellow().cells(); ++cell) clip[yellowCell(cell)].gotoAndStop(1);
}

void BallRuns::showGoal(const stage::Clip& clip) const {
    clip.find("ball1").hide();
    clip.find("ball2").hide();
    clip.find("_yball").hide();
}

void BallRuns::play(Board& board) const {
    struct Run {
        const Track& track;
        std::string (*cellName)(int);
        stage::Clip ball;
        TrackRun run;
        bool rolling = false;
    };
    const stage::Clip clip = board.clip();
    showStart(clip);
    clip["ball2"].hide();
    clip["_yball"].hide();

    const auto wire = [&board, clip](Run& run, std::function<void()> home) {
        if (std::exchange(run.rolling, true)) return;
        for (int cell = 1; cell <= run.track.cells(); ++cell) {
            const stage::Clip place = clip[run.cellName(cell)];
            board.scope().onPress(place, [&board, &run, place, cell, home] {
                if (!run.run.press(cell)) return;
                place.gotoAndStop(2);
                roll(board, run.ball, place);
                if (run.run.home()) home();
            });
        }
    };

    Run& yellow =
        board.keep<Run>(Run{BallRuns::yellow(), &BallRuns::yellowCell, clip["ball2"], TrackRun(BallRuns::yellow())});
    const auto startYellow = [&board, clip, &yellow, wire] {
        clip["ball1"].hide();
        yellow.ball.show();
        wire(yellow, [&board, &yellow, clip] {
            board.enablefalse();
            board.scope().after(rollTime, [&board, &yellow, clip] { roll(board, yellow.ball, clip["fball"]); });
            board.scope().after(rollTime + 600ms, [&board] { board.solve(); });
        });
    };

    // The yellow ball waits at its start until it is pressed.
    const auto offerYellow = [&board, clip, startYellow] {
        const stage::Clip start = clip["_yball"];
        clip["ball1"].hide();
        start.show();
        board.scope().onPress(start, [&board, start, startYellow] {
            start.hide();
            board.set(yellowRolling);
            startYellow();
        });
    };

    if (board.is(yellowRolling)) return startYellow();
    if (board.is(blueHome)) return offerYellow();

    Run& blue = board.keep<Run>(Run{BallRuns::blue(), &BallRuns::blueCell, clip["ball1"], TrackRun(BallRuns::blue())});
    const auto startBlue = [&blue, &board, clip, wire, offerYellow] {
        wire(blue, [&board, &blue, clip, offerYellow] {
            // Home is home, even if the screen is left while the ball still rolls.
            board.set(blueHome);
            board.scope().after(600ms, [&board, &blue, clip] { roll(board, blue.ball, clip["fball"]); });
            board.scope().after(1500ms, offerYellow);
        });
    };
    if (board.is(blueRolling)) return startBlue();
    board.scope().onPress(blue.ball, [&board, startBlue] {
        board.set(blueRolling);
        startBlue();
    });
}

}  // namespace vantorels::levels::zik::level08
