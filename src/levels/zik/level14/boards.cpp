#include "levels/zik/level14/boards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level14 {
namespace {

using stage::Clip;
using stage::Pointer;
using stage::PointerEvent;

}  // namespace

// ---- The store plan

Layout PushRules::start() {
    return {4, 1, 1, 1, 2, 2, 2, 4, 2, 1, 1, 1, 2, 3, 1, 2, 2, 1, 1, 1, 2, 2, 1, 2, 3, 2, 2, 2, 1, 1, 1, 2,
            2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 1, 2, 3, 4, 2, 3, 2, 1, 1, 2, 4};
}

int PushRules::next(int cell, Way way) {
    const int row = (cell - 1) / side;
    const int column = (cell - 1) % side;
    switch (way) {
        case Up: return row == 0 ? 0 : cell - side;
        case Down: return row == side - 1 ? 0 : cell + side;
        case Left: return column == 0 ? 0 : cell - 1;
        case Right: return column == side - 1 ? 0 : cell + 1;
    }
    return 0;
}

bool PushRules::allowed(const Layout& layout, int at, Way way) {
    const int ahead = next(at, way);
    if (ahead == 0 || layout[ahead - 1] == Wall) return false;
    if (layout[ahead - 1] != Crate) return true;
    const int beyond = next(ahead, way);
    return beyond != 0 && (layout[beyond - 1] == Floor || layout[beyond - 1] == Corner);
}

int PushRules::step(Layout& layout, int at, Way way) {
    const int ahead = next(at, way);
    if (layout[ahead - 1] == Crate) {
        layout[next(ahead, way) - 1] = Crate;
        layout[ahead - 1] = Floor;
    }
    for (const int corner : corners) {
        if (layout[corner - 1] == Crate) layout[corner - 1] = Placed;
    }
    return ahead;
}

bool PushRules::solved(const Layout& layout) {
    return std::ranges::all_of(corners, [&layout](int corner) { return layout[corner - 1] == Placed; });
}

std::string CratePlan::arrowName(PushRules::Way way) {
    static constexpr std::array<const char*, 4> names{"mcUp", "mcRight", "mcDown", "mcLeft"};
    return names.at(way - 1);
}

void CratePlan::showStart(const Clip& clip) const {
    const Layout layout = PushRules::start();
    for (int cell = 1; cell <= std::ssize(layout); ++cell) clip.find(cellName(cell)).gotoAndStop(layout[cell - 1]);
    if (const Clip man = clip.find(porter)) man.gotoAndStop(1);
}

void CratePlan::showGoal(const Clip& clip) const {
    Layout layout = PushRules::start();
    std::ranges::replace(layout, static_cast<int>(PushRules::Crate), static_cast<int>(PushRules::Floor));
    for (const int corner : PushRules::corners) layout[corner - 1] = PushRules::Placed;
    for (int cell = 1; cell <= std::ssize(layout); ++cell) clip.find(cellName(cell)).gotoAndStop(layout[cell - 1]);
}

void CratePlan::play(Board& board) const {
    struct State {
        Layout layout = PushRules::start();
        int at = PushRules::startCell;
    };
    State& state = board.keep<State>();
    const Clip& clip = board.clip();
    const Clip man = clip[porter];
    const Point home = man.position();
    const auto stand = [man] {
        man.gotoAndStop(1);
        man.setHandCursor(true);
        for (const auto way : PushRules::ways) man[arrowName(way)].hide();
    };
    const auto lay = [this, clip, &state, man, home, stand] {
        state = State{};
        showStart(clip);
        man.setPosition(home);
        stand();
    };
    lay();
    // He chooses at the touch, so that a finger that tries to drag him finds his arrows. Touches on him while he
    // chooses would close the arrows under the finger.
    const auto choose = [&state, man] {
        if (man.frame() != 1) return;
        man.gotoAndStop(2);
        for (const auto way : PushRules::ways)
            man[arrowName(way)].setVisible(PushRules::allowed(state.layout, state.at, way));
    };
    board.scope().on(man, Pointer::Press, [choose](const PointerEvent&) { choose(); });
    for (const auto way : PushRules::ways) {
        board.scope().onClick(man[arrowName(way)], [this, &board, &state, clip, man, stand, way] {
            if (!PushRules::allowed(state.layout, state.at, way)) return;
            const Point from = clip[cellName(state.at)].position();
            state.at = PushRules::step(state.layout, state.at, way);
            man.setPosition(man.position() + (clip[cellName(state.at)].position() - from));
            for (int cell = 1; cell <= std::ssize(state.layout); ++cell)
                clip[cellName(cell)].gotoAndStop(state.layout[cell - 1]);
            stand();
            if (PushRules::solved(state.layout)) board.solve();
        });
    }
    // Only he moves, by his arrows: a tap on the plan itself shows them, and lights them while they are shown. Where
    // he has no way to go, he lights, and the reset button with him.
    for (int cell = 1; cell <= PushRules::side * PushRules::side; ++cell) {
        board.scope().on(clip[cellName(cell)], Pointer::Click, [&board, clip, man, choose](const PointerEvent&) {
            if (man.frame() == 1) return choose();
            bool shown = false;
            for (const auto way : PushRules::ways) {
                const Clip arrow = man[arrowName(way)];
                if (!arrow.visible()) continue;
                shown = true;
                pulse(board.scope(), arrow, wantColour, wantShows);
            }
            if (shown) return;
            pulse(board.scope(), man, wantColour, wantShows);
            pulse(board.scope(), clip[reset], wantColour, wantShows);
        });
    }
    board.scope().onClick(clip[reset], lay);
}

// ---- The circuit

const std::array<BarRules::Bar, BarRules::bars>& BarRules::barTable() {
    // Each link lies at an end of its bar's run, so that a bar pushed home stays linked. The third bar makes its
    // side link at the left end and its last one at the right.
    static constexpr std::array<Bar, bars> table{{
        {.lowest = 173.45, .highest = 370.55, .start = 300, .left = -45.85, .right = 74.15, .row = 0},
        {.lowest = 195.8, .highest = 347.05, .start = 250, .left = 20.55, .right = 79.3, .row = 2},
        {.lowest = 227.6, .highest = 406.35, .start = 290, .left = 20, .right = 120, .row = 3},
        {.lowest = 253.9, .highest = 386.8, .start = 350, .left = -6.3, .right = 113.7, .row = 1},
    }};
    return table;
}

const std::array<BarRules::Line, BarRules::lines>& BarRules::lineTable() {
    static constexpr std::array<Line, lines> table{{
        {.x = 127.6, .fromRow = -1, .toRow = -1},
        {.x = 127.6, .fromRow = 0, .toRow = 0},
        {.x = 247.6, .fromRow = 0, .toRow = 3},
        {.x = 347.6, .fromRow = 3, .toRow = 3},
        {.x = 367.6, .fromRow = 1, .toRow = 2},
        {.x = 426.35, .fromRow = 2, .toRow = 3},
        {.x = 526.35, .fromRow = 3, .toRow = 3},
        {.x = 526.35, .fromRow = 4, .toRow = 4},
    }};
    return table;
}

BarRules::Places BarRules::start() {
    Places places{};
    for (int bar = 0; bar < bars; ++bar) places.at(bar) = barTable().at(bar).start;
    return places;
}

double BarRules::clamped(int bar, double x) {
    const Bar& rules = barTable().at(bar - 1);
    return std::clamp(x, rules.lowest, rules.highest);
}

bool BarRules::touches(const Places& places, const Link& link) {
    const Bar& bar = barTable().at(link.bar - 1);
    const double x = places.at(link.bar - 1);
    const auto near = [](double contact, int line) { return std::abs(contact - lineTable().at(line - 1).x) < reach; };
    return near(x + bar.left, link.left) && near(x + bar.right, link.right);
}

BarRules::Made BarRules::decide(const Places& places, const Made& before) {
    Made made;
    auto& link = made.links;
    link[0] = touches(places, links[0]);
    link[1] = link[0] && !before.links[2] && touches(places, links[1]);
    link[2] = link[0] && !link[1] && touches(places, links[2]);
    link[3] = link[0] && link[1] && touches(places, links[3]);
    link[4] = link[0] && link[1] && link[3] && touches(places, links[4]);
    return made;
}

namespace {

// The line that each link lights when it holds.
constexpr std::array<int, 5> litBy{3, 5, 4, 6, 7};

void showLines(const Clip& clip, const BarRules::Made& made) {
    clip.find(BarCircuit::lineName(1)).gotoAndStop(2);
    clip.find(BarCircuit::lineName(2)).gotoAndStop(2);
    for (std::size_t link = 0; link < litBy.size(); ++link)
        clip.find(BarCircuit::lineName(litBy.at(link))).gotoAndStop(made.links.at(link) ? 2 : 1);
    clip.find(BarCircuit::lineName(8)).gotoAndStop(made.complete() ? 2 : 1);
}

}  // namespace

void BarCircuit::showStart(const Clip& clip) const {
    showLines(clip, {});
}

void BarCircuit::showGoal(const Clip& clip) const {
    BarRules::Made all;
    all.links = {true, true, false, true, true};
    showLines(clip, all);
    for (int bar = 1; bar <= BarRules::bars; ++bar) clip.find(barName(bar)).hide();
}

void BarCircuit::play(Board& board) const {
    struct State {
        BarRules::Places places = BarRules::start();
        BarRules::Made made;
        int chosen = 0;
        double held = 0;  // where on the chosen bar the finger holds it, in the bar's own units
        bool done = false;
    };
    State& state = board.keep<State>();
    const Clip& clip = board.clip();
    std::array<Clip, BarRules::bars> bars;
    std::array<Point, BarRules::bars> homes;
    for (int bar = 1; bar <= BarRules::bars; ++bar) {
        bars.at(bar - 1) = clip[barName(bar)];
        homes.at(bar - 1) = bars.at(bar - 1).position();
    }
    showLines(clip, state.made);
    const auto check = [&board, &state, clip] {
        state.made = BarRules::decide(state.places, state.made);
        showLines(clip, state.made);
        if (state.made.complete() && !std::exchange(state.done, true)) board.solve();
    };
    const Clip level = board.gameMc();
    const auto ended = [&state](const PointerEvent&) { state.chosen = 0; };
    board.scope().on(level, Pointer::Move, [&state, bars, homes, check](const PointerEvent& event) {
        if (state.chosen == 0 || state.done) return;
        // The bar keeps under the finger, a whole step at a time: it takes the step nearest to where the finger holds
        // it. The circuit is drawn to the board's size, so the finger is measured on the bar itself.
        double& place = state.places.at(state.chosen - 1);
        const double off = bars.at(state.chosen - 1).fromStage(event.position).x - state.held;
        const double steps = std::round(off / BarRules::step);
        const double moved = BarRules::clamped(state.chosen, place + steps * BarRules::step);
        if (moved == place) return;
        place = moved;
        const BarRules::Bar& rules = BarRules::barTable().at(state.chosen - 1);
        bars.at(state.chosen - 1).setPosition(homes.at(state.chosen - 1) + Point{place - rules.start, 0});
        check();
    });
    board.scope().on(level, Pointer::Release, ended);
    board.scope().on(level, Pointer::Leave, ended);
    for (int bar = 1; bar <= BarRules::bars; ++bar) {
        const Clip grip = bars.at(bar - 1)["hit"];
        grip.setHandCursor(true);
        board.scope().on(grip, Pointer::Press, [&state, bar, bars](const PointerEvent& event) {
            if (state.chosen != 0 || state.done) return;
            state.chosen = bar;
            state.held = bars.at(bar - 1).fromStage(event.position).x;
            bars.at(bar - 1).raise();
        });
    }
}

// ---- The knob panel

void KnobPanel::play(Board& board) const {
    const Clip& clip = board.clip();
    const Clip lever = clip["w1"];
    const auto knob = [&clip](int index) { return clip[KnobRules::knobs.at(index)]; };
    const auto allHome = [knob] {
        for (int index = 0; index < 4; ++index) {
            if (knob(index).frame() != 1) return false;
        }
        return true;
    };
    // The switch's first place turns p1 and p2, its second b1 and b2.
    const auto pairOf = [](int index) { return index < 2 ? 2 : 1; };
    const auto showLamps = [&board, &clip] {
        for (int index = 0; index < 4; ++index)
            clip[KnobRules::lampOf(index)].gotoAndStop(board.is(KnobRules::flags.at(index)) ? 2 : 1);
    };
    for (int index = 0; index < 4; ++index) knob(index).gotoAndStop(1);
    showLamps();
    lever.gotoAndStop(1);
    lever.setHandCursor(true);
    // A refused switch or knob is not wrong, only early: it shakes, and what must come first lights with it. The
    // switch waits for every knob that is away from home; a knob of the other pair waits for the switch.
    board.scope().onClick(lever, [&board, lever, knob, allHome] {
        if (!allHome()) {
            board.answerNotReady(lever);
            for (int index = 0; index < 4; ++index) {
                if (knob(index).frame() != 1) board.answerNotReady(knob(index));
            }
            return;
        }
        lever.gotoAndStop(lever.frame() % 2 + 1);
    });
    for (int index = 0; index < 4; ++index) {
        const Clip turned = knob(index);
        turned.setHandCursor(true);
        board.scope().onClick(turned, [&board, lever, turned, index, pairOf, showLamps] {
            if (lever.frame() != pairOf(index)) {
                board.answerNotReady(turned);
                return board.answerNotReady(lever);
            }
            turned.gotoAndStop(turned.frame() % KnobRules::places + 1);
            if (turned.frame() == KnobRules::wanted) board.set(KnobRules::flags.at(index));
            showLamps();
            Needs all;
            all.flags.assign(KnobRules::flags.begin(), KnobRules::flags.end());
            if (board.is(all)) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level14
