#include "levels/zik/level12/locks.h"

#include <algorithm>
#include <utility>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level12 {
namespace {

using stage::Clip;

std::vector<Clip> children(const Clip& clip, const std::string& prefix, int count) {
    std::vector<Clip> all;
    for (int number = 1; number <= count; ++number) all.push_back(clip[prefix + std::to_string(number)]);
    return all;
}

Layout valuesOf(const std::vector<Clip>& dials) {
    Layout values;
    for (const Clip& dial : dials) values.push_back(dial.frame());
    return values;
}

void showKnobs(const Clip& clip, const Layout& layout) {
    for (int knob = 1; knob <= std::ssize(layout); ++knob)
        clip.find("n" + std::to_string(knob)).gotoAndStop(KnobLock::frameOf(layout[knob - 1]));
}

}  // namespace

bool addsUp(const Layout& dials) {
    Sums rows{};
    Sums columns{};
    for (std::size_t index = 0; index < dials.size(); ++index) {
        rows.at(index / 3) += dials[index];
        columns.at(index % 3) += dials[index];
    }
    return rows == rowSums && columns == columnSums;
}

void playSumGrid(Board& board) {
    const std::vector<Clip> dials = children(board.clip(), "n", 9);
    for (const Clip& dial : dials) {
        board.scope().onClick(dial, [&board, dial] {
            board.playsound(board.sounds().click);
            turnDial(dial);
        });
    }
    const Clip handle = board.clip()["lock1"];
    board.scope().onPress(handle, [&board, dials, handle, home = handle.position()] {
        if (!addsUp(valuesOf(dials)) || !board.solve()) board.refuseTry(handle, home, dials);
    });
}

void playCycleLock(Board& board) {
    const std::vector<Clip> buttons = children(board.clip(), "n", 3);
    const std::vector<Clip> displays = children(board.clip(), "m", 3);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        board.scope().onClick(buttons[index], [&board, button = buttons[index], display = displays[index]] {
            button.gotoAndStop(2);
            board.scope().after(100ms, [button] { button.gotoAndStop(1); });
            turnDial(display);
        });
    }
    const Clip handle = board.clip()["lock1"];
    board.scope().onClick(handle, [&board, displays, handle, home = handle.position()] {
        if (!std::ranges::equal(valuesOf(displays), cycleAnswer) || !board.solve())
            board.refuseTry(handle, home, displays);
    });
}

CoupledRules KnobLock::rules() {
    return {.groups = {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}},
            .values = std::vector(4, positions),
            .start = {2, 3, 1, 4},
            .goal = {4, 4, 4, 4}};
}

void KnobLock::showStart(const Clip& clip) const {
    showKnobs(clip, rules().start);
}

void KnobLock::showGoal(const Clip& clip) const {
    showKnobs(clip, rules().goal);
}

void KnobLock::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules().start);
    const std::vector<Clip> knobs = children(board.clip(), "n", 4);
    for (int pressed = 1; pressed <= std::ssize(knobs); ++pressed) {
        board.scope().onClick(knobs[pressed - 1], [&board, &layout, knobs, pressed] {
            board.playsound(board.sounds().click);
            board.enablefalse();
            const Layout before = std::exchange(layout, rules().pressed(layout, pressed));
            for (std::size_t index = 0; index < knobs.size(); ++index) {
                if (layout[index] == before[index]) continue;
                board.playTo(knobs[index], frameOf(before[index]) + 1, frameOf(before[index] + 1),
                             [&board, knob = knobs[index], position = layout[index]] {
                                 knob.gotoAndStop(frameOf(position));
                                 board.enabletrue();
                             });
            }
        });
    }
    const Clip handle = board.clip()["lock1"];
    board.scope().onClick(handle, [&board, &layout, knobs, handle, home = handle.position()] {
        if (!rules().solved(layout) || !board.solve()) board.refuseTry(handle, home, knobs);
    });
}

}  // namespace vantorels::levels::zik::level12
