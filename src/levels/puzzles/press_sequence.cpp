#include "levels/puzzles/press_sequence.h"

#include <algorithm>
#include <utility>

#include "levels/common/tasks.h"

namespace vantorels::levels {

using stage::Clip;
using Feedback = PressStyle::Feedback;

int PressRules::after(int entered, int button) const {
    const auto rightIn = [entered, button](const std::vector<int>& order) {
        return entered < std::ssize(order) && order[entered] == button;
    };
    const bool right = entered < std::ssize(answer) && (rightIn(answer) || std::ranges::any_of(alsoRight, rightIn));
    if (right) return entered + 1;
    return wrongMayBegin && entered > 0 ? after(0, button) : 0;
}

PressSequence::PressSequence(PressRules rules, PressStyle style) : rules_(std::move(rules)), style_(std::move(style)) {}

int PressSequence::presses(int button) const {
    return static_cast<int>(std::ranges::count(rules_.answer, button));
}

void PressSequence::showGoal(const Clip& clip) const {
    raiseAll(clip);
    if (const Clip badge = clip.find(Lock::clueBadge)) badge.gotoAndStop(2);
    clip.find(progress).gotoAndStop(static_cast<int>(rules_.answer.size()) + 1);
    if (style_.feedback == Feedback::Counts) {
        for (int button = 1; button <= rules_.buttons; ++button)
            clip.find(buttonName(button)).gotoAndStop(1 + presses(button));
    }
    if (style_.feedback != Feedback::Latches) return;
    for (const int button : rules_.answer) clip.find(buttonName(button)).gotoAndStop(2);
}

void PressSequence::play(Board& board) const {
    if (const Clip badge = board.clip().find(Lock::clueBadge))
        board.follow([&board, badge] { badge.gotoAndStop(board.clueFound() ? 2 : 1); });
    // Before its clue no button goes down, but a press is answered, and never in red: the clue's badge says what is
    // missing, or, on a board without one, what shows the clue lights as what comes first.
    if (style_.waitsForClue && !board.clueFound()) {
        for (int number = 1; number <= rules_.buttons; ++number) {
            const Clip button = board.clip()[buttonName(number)];
            board.scope().onClick(button, [&board, button] { board.answerEarly(button); });
        }
        return;
    }
    int& entered = style_.keepsEntry ? board.lasting("entered") : board.keep<int>(0);
    if (entered > 0) {
        const bool early = board.clueFound() && !board.powered();
        showEntered(board.clip(), entered, false, early);
        if (style_.feedback == Feedback::Latches && !early) {
            for (int step = 0; step < std::min<int>(entered, std::ssize(rules_.answer)); ++step)
                board.clip().find(buttonName(rules_.answer[step])).gotoAndStop(2);
        }
    }
    auto& pressed = board.keep<std::vector<int>>(rules_.buttons + 1, 0);  // how often each was pressed
    int& pressesInAll = board.keep<int>(0);
    bool& raising = board.keep<bool>(false);  // the latched buttons wait to be raised after a wrong press
    bool& enteredEarly = board.keep<bool>(false);
    const Clip lamps = board.clip().find(progress);
    const Point lampsHome = lamps ? lamps.position() : Point{};
    const Clip badge = board.clip().find(Lock::clueBadge);
    const Point badgeHome = badge ? badge.position() : Point{};
    for (int number = 1; number <= rules_.buttons; ++number) {
        const Clip button = board.clip()[buttonName(number)];
        board.scope().onClick(button, [this, &board, &entered, &pressed, &pressesInAll, &raising, &enteredEarly, button,
                                       number, lamps, lampsHome, badgeHome] {
            if (style_.clicks) board.playsound(board.sounds().click);
            if (style_.holdsInput > 0ms) {
                board.enablefalse();
                board.scope().after(style_.holdsInput, [&board] {
                    if (!board.closed()) board.enabletrue();
                });
            }
            if (std::exchange(raising, false)) raiseAll(board.clip());
            // What was keyed into the board before its power came was never taken: the first press after begins anew.
            const bool early = board.clueFound() && !board.powered();
            if (std::exchange(enteredEarly, early) && !early) entered = 0;
            const int press = ++pressed[number];
            const int pressNow = ++pressesInAll;
            // The press after a whole answer that opened nothing, as the board was not ready, begins a new entry, so
            // that the code keyed in again is taken from its first key.
            if (rules_.solved(entered)) {
                entered = 0;
                if (style_.feedback == Feedback::Latches || style_.feedback == Feedback::Counts) raiseAll(board.clip());
            }
            // No press is told wrong while the clue is unseen, as the player cannot know the order yet: where the
            // board would refuse it, the clue's badge answers, and says what is missing. Nor without the power, as it
            // may well be right: from the first press, every one answers as a thing not ready, and what comes first
            // lights. The entry is still counted, so that a whole code keyed in meanwhile is told that it waits.
            const bool mistaken = rules_.after(entered, number) == 0;
            const bool wrong = mistaken && board.clueFound() && board.powered();
            const Clip badge = board.clip().find(Lock::clueBadge);
            if (mistaken && !board.clueFound() && style_.refusesWrong && badge) {
                answerByBadge(board.scope(), badge, badgeHome);
            }
            entered = rules_.after(entered, number);
            showEntered(board.clip(), entered, wrong, early);
            // A dead board takes nothing: its buttons spring back, as no latch holds and no count goes on.
            if (early) {
                button.gotoAndStop(2);
                if (rules_.solved(entered)) return refuseUnlessSolved(board, button, lampsHome, badgeHome);
                board.answerEarly(button);
                board.scope().after(style_.moment, [button, press, &pressed, number] {
                    if (pressed[number] == press) button.gotoAndStop(1);
                });
                return;
            }
            if (wrong && lamps) {
                // A wrong press is seen to be wrong, however often it comes: the lamps, lit red, shake. A while
                // later they go dark, as the entry has, so that the board is seen to have started over by itself.
                jiggle(board.scope(), lamps, lampsHome);
                board.scope().after(refusalShows, [this, &board, &entered, &pressesInAll, pressNow] {
                    if (pressesInAll == pressNow) showEntered(board.clip(), entered, false);
                });
            }

            if (style_.feedback == Feedback::Counts) {
                if (entered == 0)
                    raiseAll(board.clip());
                else
                    button.gotoAndStop(std::min(button.frame() + 1, button.frameCount()));
                // Where no lamps say that the count has emptied, the wrong button says it itself.
                if (wrong && (style_.refusesWrong || !lamps)) board.refuse(button, style_.moment * 4);
                if (rules_.solved(entered)) refuseUnlessSolved(board, button, lampsHome, badgeHome);
                return;
            }
            const bool raisesLater = style_.feedback == Feedback::Latches && entered == 0 && style_.raisesAfter > 0ms;
            if (style_.feedback == Feedback::Latches && entered == 0 && !raisesLater) raiseAll(board.clip());
            button.gotoAndStop(2);
            if (raisesLater) {
                raising = true;
                board.scope().after(style_.raisesAfter, [this, &board, &raising, &pressesInAll, pressNow] {
                    if (pressesInAll == pressNow && std::exchange(raising, false)) raiseAll(board.clip());
                });
            }
            button.setGlow(style_.feedback == Feedback::Glows ? std::optional(stage::Glow{}) : std::nullopt);
            // Where no lamps say that the entry has emptied, the wrong button says it itself.
            const bool refused = (style_.refusesWrong || !lamps) && wrong;
            if (refused) {
                button.setGlow(stage::Glow{.color = movie::rgb(0xE0402C), .blur = 10});
                board.playsound(board.sounds().refused);
            }
            if (style_.feedback != Feedback::Latches || entered == 0) {
                // A refused button pressed again meanwhile, rightly this time, stays down.
                board.scope().after(refused ? style_.moment * 4 : style_.moment,
                                    [button, refused, press, &pressed, number] {
                                        if (refused && pressed[number] != press) return;
                                        button.gotoAndStop(1);
                                        button.setGlow({});
                                    });
            }
            if (rules_.solved(entered)) refuseUnlessSolved(board, button, lampsHome, badgeHome);
        });
    }
}

void PressSequence::refuseUnlessSolved(Board& board, const Clip& last, Point lampsHome, Point badgeHome) const {
    if (board.solve()) return;
    // The right order, before the board is ready, opens nothing, and never shows itself right: the lamps, which would
    // all burn green, stand dark at once, as the board has not taken it, with what it waits for ringed where the
    // board names it. The entry stays whole, and the next press begins another.
    const Clip lamps = board.clip().find(progress);
    const int waiting = static_cast<int>(rules_.answer.size()) + 2;
    lamps.gotoAndStop(lamps.frameCount() >= waiting ? waiting : 1);
    if (board.clueFound()) {
        // What is missing is the power, or a deed done elsewhere: the last key answers as a thing not ready, and what
        // comes first lights, or is shown beside it where it is out of sight. No refusal sounds, as nothing here was
        // wrong.
        board.answerEarly(last);
        board.scope().after(style_.moment * 4, [this, &board] { raiseAll(board.clip()); });
        return;
    }
    // Before the clue is found it is refused as any entry is that the board will not take: the lamps shake, and the
    // clue's badge lights and jerks to say what is wanted.
    board.scope().after(style_.moment * 4, [this, &board, lampsHome, badgeHome] {
        board.playsound(board.sounds().refused);
        const Clip lamps = board.clip().find(progress);
        if (lamps) jiggle(board.scope(), lamps, lampsHome);
        if (const Clip badge = board.clip().find(Lock::clueBadge)) answerByBadge(board.scope(), badge, badgeHome);
        raiseAll(board.clip());
    });
}

void PressSequence::showEntered(const Clip& clip, int entered, bool wrong, bool early) const {
    const Clip lamps = clip.find(progress);
    // Lit lamps would say that the presses are taken: on a board not yet ready they stay dark.
    if (early) return lamps.gotoAndStop(1);
    const int refused = static_cast<int>(rules_.answer.size()) + 3;
    lamps.gotoAndStop(wrong && lamps.frameCount() >= refused ? refused : entered + 1);
}

void PressSequence::raiseAll(const Clip& clip) const {
    for (int number = 1; number <= rules_.buttons; ++number) {
        const Clip button = clip.find(buttonName(number));
        button.gotoAndStop(1);
        button.setGlow({});
    }
}

}  // namespace vantorels::levels
