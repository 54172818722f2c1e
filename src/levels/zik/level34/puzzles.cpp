#include "levels/zik/level34/puzzles.h"

#include <functional>
#include <optional>
#include <utility>

#include "levels/common/play.h"
#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level34 {
namespace {

using stage::Clip;

// The pieces may have gone from the clip by the time it shows the goal.
void showBalls(const Clip& clip, const Layout& layout) {
    for (int ball = 1; ball <= LaneRules::spare; ++ball) {
        if (const Clip piece = clip.find(LaneRules::name(ball))) piece.gotoAndStop(layout[ball - 1]);
    }
}

constexpr stage::Glow laneLight{.color = movie::rgb(0xFFE066), .blur = 12};

// The rails of the lanes glow where the spare can go in.
void lightLanes(const Clip& clip, bool lit) {
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        if (const Clip rail = clip.find(LaneRules::rail(lane)))
            rail.setGlow(lit ? std::optional(laneLight) : std::nullopt);
    }
}

// The lane that a spare let go here goes into: the one whose rail is under the finger, else the first whose head the
// spare overlaps. None is -1.
int laneAt(const Clip& clip, const Clip& spare, Point finger) {
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        const Clip rail = clip.find(LaneRules::rail(lane));
        if (rail && rail.bounds().contains(finger)) return lane;
    }
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        if (spare.overlaps(clip[LaneRules::name(LaneRules::head(lane))])) return lane;
    }
    return -1;
}

Layout framesOf(const Clip& clip, int count, const std::function<std::string(int)>& name) {
    Layout layout;
    for (int index = 1; index <= count; ++index) layout.push_back(clip[name(index)].frame());
    return layout;
}

// A short jerk to one side and back, over 180 ms.
void nudge(Board& board, const Clip& clip, Point home, Point towards) {
    board.scope().tween(clip, {.position = home + towards, .time = 45ms}, [&board, clip, home, towards] {
        board.scope().tween(clip, {.position = home - towards, .time = 75ms},
                            [&board, clip, home] { board.scope().tween(clip, {.position = home, .time = 60ms}); });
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
        Point home;     // of the spare on its stand, taken before any jerk has moved it
        int shown = 0;  // the latest of the signs that fade, so that an older one does not put out a newer
    };
    State& state = board.keep<State>();
    const Clip spare = board.clip()[LaneRules::name(LaneRules::spare)];
    state.home = spare.position();
    // A sign that stays lit long enough for a glance, then goes out unless a newer one has come.
    const auto lightFor = [&board, &state](const std::function<void(bool)>& light) {
        light(true);
        const int shown = ++state.shown;
        board.scope().after(refusalShows, [&state, light, shown] {
            if (state.shown == shown && !state.carried) light(false);
        });
    };
    const auto lightSpare = [spare](bool lit) { spare.setGlow(lit ? std::optional(laneLight) : std::nullopt); };
    // A bottle in a lane cannot be taken, by a tap or a drag: it shakes on the spot with the refusal's sound, and the
    // spare lights up as the one bottle that moves.
    for (int ball = 1; ball < LaneRules::spare; ++ball) {
        const Clip bottle = board.clip()[LaneRules::name(ball)];
        board.scope().onPress(bottle, [&board, &state, bottle, lightFor, lightSpare, home = bottle.position()] {
            if (state.carried) return;
            board.playsound(board.sounds().refused);
            pulse(board.scope(), bottle, refusalColour, refusalShows);
            nudge(board, bottle, home, {6, 0});
            lightFor(lightSpare);
        });
    }
    // A bare rail says no as well, and points to the spare; the rail itself keeps its light for where the spare may
    // go.
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        const Clip rail = board.clip().find(LaneRules::rail(lane));
        if (!rail) continue;
        board.scope().onPress(rail, [&board, &state, lightFor, lightSpare] {
            if (state.carried) return;
            board.playsound(board.sounds().refused);
            lightFor(lightSpare);
        });
    }
    board.scope().onPress(spare, [&board, &state, spare] {
        if (state.carried) return;
        ++state.shown;
        spare.setGlow(std::nullopt);
        lightLanes(board.clip(), true);
        state.carried = true;
        spare.raise();
        spare.startDrag();
    });
    // Let go, the spare is put back on its stand; over a lane it is pushed in at that lane's head first. Let go
    // elsewhere, or only tapped, it jerks towards the lanes, and they stay lit a moment longer.
    board.scope().on(board.gameMc(), stage::Pointer::Release,
                     [&board, &state, spare, lightFor](const stage::PointerEvent& event) {
                         if (!std::exchange(state.carried, false)) return;
                         spare.stopDrag();
                         const int lane = laneAt(board.clip(), spare, event.position);
                         spare.setPosition(state.home);
                         if (lane < 0) {
                             nudge(board, spare, state.home, {-14, 0});
                             lightFor([&board](bool lit) { lightLanes(board.clip(), lit); });
                             return;
                         }
                         lightLanes(board.clip(), false);
                         board.playsound(board.sounds().click);
                         state.layout = LaneRules::pushed(state.layout, lane);
                         showBalls(board.clip(), state.layout);
                         if (state.layout == LaneRules::goal()) board.solve();
                     });
}

}  // namespace vantorels::levels::zik::level34
