#include "levels/zik/level08/puzzles.h"

#include <algorithm>
#include <utility>

#include "levels/common/play.h"
#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level08 {
namespace {

constexpr Millis rollTime = 1000ms;
// The warm flash that points at what to press instead.
constexpr movie::Color invitation = movie::rgb(0xFFE08A);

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
            // Before the clue no lamp lights, but the turn is answered: the clue's badge says what is missing.
            if (!board.clueFound()) return board.answerEarly(knob);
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
    clip.find(waitingCue(1)).hide();
    clip.find(waitingCue(2)).hide();
}

// Both balls lie in the goal's cup, as its card shows them.
void BallRuns::showGoal(const stage::Clip& clip) const {
    for (const int ball : {1, 2}) {
        const stage::Clip moved = clip.find(ballName(ball));
        if (const stage::Clip cup = clip.find(cupName(ball))) moved.setPosition(cup.position());
        moved.show();
        clip.find(waitingCue(ball)).hide();
    }
    clip.find("_yball").hide();
}

void BallRuns::play(Board& board) const {
    struct Run {
        const Track& track;
        std::string (*cellName)(int);
        stage::Clip ball;
        stage::Clip cue;
        stage::Clip cup;
        TrackRun run;
    };
    // The run whose cells answer, and the ball that waits to be pressed; at most one of them at a time.
    struct Turn {
        Run* rolling = nullptr;
        stage::Clip waiting;
        stage::Clip cue;  // the waiting ball's
    };
    const stage::Clip clip = board.clip();
    showStart(clip);
    const auto makeRun = [clip](const Track& track, std::string (*cellName)(int), int ball) {
        return Run{track, cellName, clip[ballName(ball)], clip[waitingCue(ball)], clip[cupName(ball)], TrackRun(track)};
    };
    Run& blue = board.keep<Run>(makeRun(BallRuns::blue(), &BallRuns::blueCell, 1));
    Run& yellow = board.keep<Run>(makeRun(BallRuns::yellow(), &BallRuns::yellowCell, 2));
    Turn& turn = board.keep<Turn>();
    const stage::Clip yellowStart = clip["_yball"];
    yellowStart.hide();
    blue.ball.show();
    yellow.ball.show();

    // The balls go in turn, the blue one first, as the marks by their starts say: a press out of turn says no, and
    // the ball whose turn it is lights and shows at once that it is pressed.
    // Every press hides the cues, this one too once it has been answered, so the hand comes up just after it.
    const auto pointAtWaiting = [&board, &turn] {
        if (!turn.waiting) return;
        pulse(board.scope(), turn.waiting, invitation);
        board.scope().after(100ms, [&turn] {
            if (const stage::Clip hand = turn.cue ? turn.cue.find(tapCueName) : stage::Clip{}) hand.show();
        });
    };
    // A dead end is undone only from the start, and the way back says so.
    const auto pointAtStartOver = [&board] {
        const stage::Clip startOver = board.gameMc().find(resetButton);
        pulse(board.scope(), startOver, invitation);
        board.scope().after(600ms, [&board, startOver] { pulse(board.scope(), startOver, invitation); });
    };
    const auto yellowArrives = [&board, &yellow] {
        board.enablefalse();
        board.scope().after(rollTime, [&board, &yellow] { roll(board, yellow.ball, yellow.cup); });
        board.scope().after(rollTime + 600ms, [&board] { board.solve(); });
    };
    // The yellow ball is pressed where it lies, at its start.
    const auto offerYellow = [&yellow, &turn, yellowStart] {
        yellow.ball.hide();
        yellowStart.show();
        yellow.cue.show();
        turn.waiting = yellowStart;
        turn.cue = yellow.cue;
    };
    const auto blueArrives = [&board, &blue, offerYellow] {
        // Home is home, even if the screen is left while the ball still rolls.
        board.set(blueHome);
        board.scope().after(600ms, [&board, &blue] { roll(board, blue.ball, blue.cup); });
        board.scope().after(1500ms, offerYellow);
    };

    // Every cell of both tracks answers: the next ones take the rolling ball, and any other says no.
    for (Run* each : {&blue, &yellow}) {
        for (int cell = 1; cell <= each->track.cells(); ++cell) {
            const stage::Clip place = clip[each->cellName(cell)];
            board.scope().onPress(place, [&board, &turn, each, &blue, place, cell, pointAtWaiting, pointAtStartOver,
                                          yellowArrives, blueArrives] {
                if (turn.rolling != each || !each->run.press(cell)) {
                    board.refuse(place);
                    pointAtWaiting();
                    if (turn.rolling && turn.rolling->run.stuck()) pointAtStartOver();
                    return;
                }
                place.gotoAndStop(2);
                roll(board, each->ball, place);
                if (each->run.home()) {
                    turn.rolling = nullptr;
                    return each == &blue ? blueArrives() : yellowArrives();
                }
                if (each->run.stuck()) pointAtStartOver();
            });
        }
    }
    // A press on the waiting ball sets it rolling; the other ball says no.
    const auto setRolling = [&board, &turn](Run& run, const char* flag) {
        run.cue.hide();
        turn.waiting = {};
        turn.cue = {};
        turn.rolling = &run;
        board.set(flag);
    };
    board.scope().onPress(blue.ball, [&board, &blue, &turn, setRolling] {
        if (turn.waiting == blue.ball) setRolling(blue, blueRolling);
    });
    board.scope().onPress(yellowStart, [&yellow, &turn, yellowStart, setRolling] {
        if (turn.waiting != yellowStart) return;
        yellowStart.hide();
        yellow.ball.show();
        setRolling(yellow, yellowRolling);
    });
    board.scope().onPress(yellow.ball, [&board, &yellow, &turn, pointAtWaiting] {
        if (turn.rolling == &yellow) return;
        board.refuse(yellow.ball);
        pointAtWaiting();
    });

    if (board.is(blueHome)) {
        blue.ball.setPosition(blue.cup.position());
        if (!board.is(yellowRolling)) return offerYellow();
        turn.rolling = &yellow;
        return;
    }
    if (board.is(blueRolling)) {
        turn.rolling = &blue;
        return;
    }
    blue.cue.show();
    turn.waiting = blue.ball;
    turn.cue = blue.cue;
}

}  // namespace vantorels::levels::zik::level08
