#include "levels/zik/level34/puzzles.h"

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "levels/common/play.h"
#include "levels/common/strip.h"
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

Clip headOf(const Clip& clip, int lane) {
    return clip[LaneRules::name(LaneRules::head(lane))];
}

// The bottles at the heads of the lanes glow where the spare can go in.
void lightLanes(const Clip& clip, bool lit) {
    for (int lane = 0; lane < LaneRules::lanes; ++lane)
        headOf(clip, lane).setGlow(lit ? std::optional(laneLight) : std::nullopt);
}

// The lane that a spare let go here goes into: the first, from the top, whose head it overlaps. None is -1.
int laneAt(const Clip& clip, const Clip& spare) {
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        if (spare.overlaps(headOf(clip, lane))) return lane;
    }
    return -1;
}

// The lane level with where the spare was let go, however far from its head.
int nearestLane(const Clip& clip, const Clip& spare) {
    int nearest = 0;
    for (int lane = 1; lane < LaneRules::lanes; ++lane) {
        if (std::abs(headOf(clip, lane).position().y - spare.position().y) <
            std::abs(headOf(clip, nearest).position().y - spare.position().y))
            nearest = lane;
    }
    return nearest;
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

int LaneRules::nextLane(const Layout& layout) {
    // How many pushes each layout lies from the goal, found once by walking back from the goal.
    static const std::map<Layout, int> away = [] {
        std::map<Layout, int> found{{goal(), 0}};
        std::deque<Layout> open{goal()};
        while (!open.empty()) {
            const Layout next = open.front();
            open.pop_front();
            for (int lane = 0; lane < lanes; ++lane) {
                const int first = head(lane) - 1;
                Layout before = next;
                before[first] = next[first + 1];
                before[first + 1] = next[first + 2];
                before[first + 2] = next[spare - 1];
                before[spare - 1] = next[first];
                if (found.try_emplace(before, found.at(next) + 1).second) open.push_back(before);
            }
        }
        return found;
    }();
    const auto here = away.find(layout);
    if (here == away.end() || here->second == 0) return -1;
    for (int lane = 0; lane < lanes; ++lane) {
        if (away.at(pushed(layout, lane)) < here->second) return lane;
    }
    return -1;
}

void BottleLanes::showStart(const Clip& clip) const {
    showBalls(clip, LaneRules::start());
}

void BottleLanes::showGoal(const Clip& clip) const {
    showBalls(clip, LaneRules::goal());
}

namespace {

// How the lanes were left in this stretch of play; a bottle never written stands as it started.
Layout leftLanes(Play& play) {
    Layout layout = LaneRules::start();
    for (int ball = 1; ball <= LaneRules::spare; ++ball) {
        if (const int kept = play.lasting(LaneRules::name(ball)); kept != 0) layout[ball - 1] = kept;
    }
    return layout;
}

void leaveLanes(Play& play, const Layout& layout) {
    if (play.watches()) return;
    for (int ball = 1; ball <= LaneRules::spare; ++ball) play.lasting(LaneRules::name(ball)) = layout[ball - 1];
}

// The lanes open as they were left and are seen being set back while input waits: each bottle that is out of its
// place sinks away and its starting bottle rises in its stead, lane by lane.
void setBack(Board& board, const Layout& was) {
    constexpr Millis sinking{180};
    constexpr Millis perLane{140};
    const Layout start = LaneRules::start();
    showBalls(board.clip(), was);
    if (was == start) return;
    board.enablefalse();
    for (int ball = 1; ball <= LaneRules::spare; ++ball) {
        if (was[ball - 1] == start[ball - 1]) continue;
        const Clip bottle = board.clip()[LaneRules::name(ball)];
        const double scale = bottle.pose().scaleX;
        const Millis at = perLane * ((ball - 1) / 3);
        board.scope().after(at, [&board, bottle, scale, face = start[ball - 1]] {
            board.scope().tween(
                bottle, {.scale = scale * 0.05, .time = sinking, .ease = Ease::QuadIn}, [&board, bottle, scale, face] {
                    bottle.gotoAndStop(face);
                    board.scope().tween(bottle, {.scale = scale, .time = sinking, .ease = Ease::QuadOut});
                });
        });
    }
    board.scope().after(perLane * LaneRules::lanes + sinking * 2 + 40ms, [&board] {
        showBalls(board.clip(), LaneRules::start());
        board.enabletrue();
    });
}

}  // namespace

void BottleLanes::play(Board& board) const {
    if (board.watches()) return showBalls(board.clip(), leftLanes(board));
    struct State {
        Layout layout = LaneRules::start();
        bool carried = false;
        Point home;       // of the spare on its stand, taken before any jerk has moved it
        Point pressedAt;  // on the stage, where the spare was last taken up
        int shown = 0;    // the latest of the signs that fade, so that an older one does not put out a newer
    };
    State& state = board.keep<State>();
    const Clip spare = board.clip()[LaneRules::name(LaneRules::spare)];
    state.home = spare.position();
    const Layout was = leftLanes(board);
    leaveLanes(board, state.layout);
    board.hintStep(hint, LaneRules::hintStep(state.layout));
    setBack(board, was);

    // A sign that stays lit long enough for a glance, then goes out unless a newer one has come.
    const auto lightFor = [&board, &state](const std::function<void(bool)>& light) {
        light(true);
        const int shown = ++state.shown;
        board.scope().after(refusalShows, [&state, light, shown] {
            if (state.shown == shown && !state.carried) light(false);
        });
    };
    // A tap asks how the lanes are worked, and is answered once with the drag itself, shown as a drag and not made:
    // the lane's way lies in chalk from the stand into its head, which lights, and a hand carries a ghost of the spare
    // along it and lets go there, and all of it fades. The spare and the lanes do not stir, so that nothing seems done
    // and undone. Nothing turns red. A bottle in a lane, or a bare rail, is not taken: the spare answers for it, into
    // that lane. Nothing of it plays unasked, nor over the player's own drag.
    const Clip guide = board.clip().find(LaneRules::guide);
    const Clip ghost = board.clip().find(LaneRules::ghost);
    std::vector<Clip> ways;
    for (int lane = 0; lane < LaneRules::lanes; ++lane) ways.push_back(board.clip().find(LaneRules::way(lane)));
    // Whatever shows the drag stops where it is and goes.
    const auto handsOff = [&board, guide, ghost, ways] {
        std::vector<Clip> shown = ways;
        shown.push_back(guide);
        shown.push_back(ghost);
        for (const Clip& each : shown) {
            if (!each) continue;
            board.scope().tween(each, {.position = each.position(), .alpha = 1, .time = 0ms});
            each.hide();
        }
    };
    const auto showTheWay = [&board, &state, spare, guide, ghost, ways, handsOff, lightFor](int lane) {
        if (state.carried) return;
        const Clip head = headOf(board.clip(), lane);
        lightFor([spare, head](bool lit) {
            spare.setGlow(lit ? std::optional(laneLight) : std::nullopt);
            head.setGlow(lit ? std::optional(laneLight) : std::nullopt);
        });
        const int shown = state.shown;
        const Point home = state.home;
        const Point fingertip{4, 8};
        const Clip way = ways[lane];
        // Each starts afresh, and takes over from whatever it was still doing.
        const auto start = [&board](const Clip& clip, std::optional<Point> at) {
            if (!clip) return;
            if (at) clip.setPosition(*at);
            clip.setAlpha(1);
            board.scope().tween(clip, {.position = clip.position(), .alpha = 1, .time = 0ms});
            clip.show();
            clip.raise();
        };
        handsOff();
        start(way, std::nullopt);
        if (ghost) ghost.gotoAndStop(state.layout[LaneRules::spare - 1]);
        start(ghost, home);
        start(guide, home + fingertip);
        const auto fade = [&board, &state, guide, ghost, way, shown] {
            if (state.carried || state.shown != shown) return;
            for (const Clip& going : {guide, ghost, way}) {
                if (going)
                    board.scope().tween(going, {.alpha = 0, .time = 300ms}, [&state, going, shown] {
                        if (state.shown == shown) going.hide();
                    });
            }
        };
        board.scope().after(150ms, [&board, &state, guide, ghost, head, fingertip, shown, fade] {
            if (state.carried || state.shown != shown) return;
            constexpr Millis carry{520};
            if (guide)
                board.scope().tween(guide,
                                    {.position = head.position() + fingertip, .time = carry, .ease = Ease::QuadInOut});
            if (ghost)
                board.scope().tween(ghost, {.position = head.position(), .time = carry, .ease = Ease::QuadInOut},
                                    [&board, fade] { board.scope().after(300ms, fade); });
        });
    };
    for (int ball = 1; ball < LaneRules::spare; ++ball) {
        const int lane = (ball - 1) / 3;
        board.scope().onPress(board.clip()[LaneRules::name(ball)], [showTheWay, lane] { showTheWay(lane); });
    }
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        if (const Clip rail = board.clip().find(LaneRules::rail(lane)))
            board.scope().onPress(rail, [showTheWay, lane] { showTheWay(lane); });
    }
    board.scope().on(spare, stage::Pointer::Press, [&board, &state, spare, handsOff](const stage::PointerEvent& press) {
        if (state.carried) return;
        ++state.shown;
        state.pressedAt = press.position;
        // It is taken where it is, even while a jerk moves it, and whatever shows the drag steps aside.
        board.scope().tween(spare, {.position = spare.position(), .time = 0ms});
        handsOff();
        spare.setGlow(std::nullopt);
        lightLanes(board.clip(), true);
        state.carried = true;
        spare.raise();
        spare.startDrag();
    });
    // Let go, the spare is put back on its stand; over a lane's head it is pushed in there first, in silence. Only
    // tapped, the drag into the lane it stands by is shown; dragged and let go elsewhere, it jerks towards the lanes.
    board.scope().on(board.gameMc(), stage::Pointer::Release,
                     [&board, &state, spare, lightFor, showTheWay](const stage::PointerEvent& release) {
                         if (!std::exchange(state.carried, false)) return;
                         spare.stopDrag();
                         const int nearest = nearestLane(board.clip(), spare);
                         if (distance(release.position, state.pressedAt) <= tapSlop) {
                             lightLanes(board.clip(), false);
                             spare.setPosition(state.home);
                             return showTheWay(nearestLane(board.clip(), spare));
                         }
                         const int lane = laneAt(board.clip(), spare);
                         spare.setPosition(state.home);
                         if (lane < 0) {
                             // Let go short of every head, it goes in nowhere: the nearest lane's rail says no in
                             // red, and the heads stay lit a moment longer where it would have gone in.
                             nudge(board, spare, state.home, {-14, 0});
                             if (const Clip rail = board.clip().find(LaneRules::rail(nearest))) board.refuse(rail);
                             lightFor([&board](bool lit) { lightLanes(board.clip(), lit); });
                             return;
                         }
                         lightLanes(board.clip(), false);
                         state.layout = LaneRules::pushed(state.layout, lane);
                         showBalls(board.clip(), state.layout);
                         leaveLanes(board, state.layout);
                         board.hintStep(hint, LaneRules::hintStep(state.layout));
                         if (state.layout == LaneRules::goal()) board.solve();
                     });
}

}  // namespace vantorels::levels::zik::level34
