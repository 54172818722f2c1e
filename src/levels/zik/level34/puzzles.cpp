#include "levels/zik/level34/puzzles.h"

#include <utility>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level34 {
namespace {

using stage::Clip;

// The pieces may have gone from the clip by the time it shows the goal.
void showBalls(const Clip& clip, const Layout& layout) {
    for (int ball = 1; ball <= LaneRules::spare; ++ball) {
        if (const Clip piece = clip.find(LaneRules::name(ball))) piece.gotoAndStop(layout[ball - 1]);
    }
}

// While the spare is carried, the heads of the lanes glow: it can go in there and nowhere else.
void lightHeads(const Clip& clip, bool lit) {
    for (int lane = 0; lane < LaneRules::lanes; ++lane)
        clip[LaneRules::name(LaneRules::head(lane))].setGlow(
            lit ? std::optional<stage::Glow>({.color = movie::rgb(0xFFE066), .blur = 12}) : std::nullopt);
}

Layout framesOf(const Clip& clip, int count, const std::function<std::string(int)>& name) {
    Layout layout;
    for (int index = 1; index <= count; ++index) layout.push_back(clip[name(index)].frame());
    return layout;
}

// A bottle in a lane cannot be taken: it shakes on the spot, with the refusal's sound.
void refuseBottle(Board& board, const Clip& bottle, Point home) {
    board.refuse(bottle);
    board.scope().tween(bottle, {.position = home + Point{6, 0}, .time = 45ms}, [&board, bottle, home] {
        board.scope().tween(bottle, {.position = home - Point{6, 0}, .time = 75ms},
                            [&board, bottle, home] { board.scope().tween(bottle, {.position = home, .time = 60ms}); });
    });
}

}  // namespace

// ---- The switch board

Layout SwitchRules::goal() {
    Layout goal(count, Down);
    for (const int cell : {8, 10, 15, 16, 20, 25}) goal[cell - 1] = Up;
    for (const int cell : {5, 14, 23}) goal[cell - 1] = Either;
    return goal;
}

bool SwitchRules::solved(const Layout& layout) {
    const Layout wanted = goal();
    for (int index = 0; index < count; ++index) {
        if (wanted[index] != Either && layout[index] != wanted[index]) return false;
    }
    return true;
}

void SwitchBoard::showStart(const Clip& clip) const {
    for (int cell = 1; cell <= SwitchRules::count; ++cell) {
        if (const Clip toggle = clip.find(SwitchRules::name(cell))) toggle.gotoAndStop(1);
    }
}

void SwitchBoard::showGoal(const Clip& clip) const {
    const Layout goal = SwitchRules::goal();
    for (int cell = 1; cell <= SwitchRules::count; ++cell) {
        if (const Clip toggle = clip.find(SwitchRules::name(cell)))
            toggle.gotoAndStop(goal[cell - 1] == SwitchRules::Up ? 2 : 1);
    }
}

void SwitchBoard::play(Board& board) const {
    for (int cell = 1; cell <= SwitchRules::count; ++cell) {
        const Clip toggle = board.clip()[SwitchRules::name(cell)];
        // The switches are silent.
        board.scope().onClick(toggle, [&board, toggle] {
            toggle.gotoAndStop(toggle.frame() == 1 ? 2 : 1);
            if (SwitchRules::solved(framesOf(board.clip(), SwitchRules::count, SwitchRules::name))) board.solve();
        });
    }
}

// ---- The lanes

Layout LaneRules::pushed(const Layout& layout, int lane) {
    Layout next = layout;
    const int first = head(lane) - 1;
    next[first] = layout[spare - 1];
    next[first + 1] = layout[first];
    next[first + 2] = layout[first + 1];
    next[spare - 1] = layout[first + 2];
    return next;
}

void BottleLanes::showStart(const Clip& clip) const {
    showBalls(clip, LaneRules::start());
}

void BottleLanes::showGoal(const Clip& clip) const {
    showBalls(clip, LaneRules::goal());
}

void BottleLanes::play(Board& board) const {
    struct State {
        Layout layout = LaneRules::start();
        bool carried = false;
        Point home;
    };
    State& state = board.keep<State>();
    const Clip spare = board.clip()[LaneRules::name(LaneRules::spare)];
    for (int ball = 1; ball < LaneRules::spare; ++ball) {
        const Clip bottle = board.clip()[LaneRules::name(ball)];
        board.scope().onClick(bottle,
                              [&board, bottle, home = bottle.position()] { refuseBottle(board, bottle, home); });
    }
    board.scope().onPress(spare, [&board, &state, spare] {
        if (state.carried) return;
        lightHeads(board.clip(), true);
        state.carried = true;
        state.home = spare.position();
        spare.raise();
        spare.startDrag();
    });
    // Let go anywhere, the spare is put back on its stand; over the head of a lane it is pushed in there first.
    board.scope().on(board.gameMc(), stage::Pointer::Release, [&board, &state, spare](const stage::PointerEvent&) {
        if (!std::exchange(state.carried, false)) return;
        spare.stopDrag();
        lightHeads(board.clip(), false);
        int lane = 0;
        while (lane < LaneRules::lanes && !spare.overlaps(board.clip()[LaneRules::name(LaneRules::head(lane))])) ++lane;
        spare.setPosition(state.home);
        if (lane == LaneRules::lanes) return;
        board.playsound(board.sounds().click);
        state.layout = LaneRules::pushed(state.layout, lane);
        showBalls(board.clip(), state.layout);
        if (state.layout == LaneRules::goal()) board.solve();
    });
}

}  // namespace vantorels::levels::zik::level34
