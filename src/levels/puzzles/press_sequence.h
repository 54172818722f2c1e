// Press in order: keypads and panels whose buttons must be pressed in one fixed sequence.
#pragma once

#include <string>
#include <vector>

#include "levels/common/play.h"

namespace vantorels::levels {

struct PressRules {
    int buttons = 0;
    std::vector<int> answer;  // buttons, from 1
    // Further orders, step by step as good as the answer: a press is right if it is the button of any of them at
    // that step. The answer is the order that the puzzle shows as its goal.
    std::vector<std::vector<int>> alsoRight;
    // A wrong press that is the first of the answer begins a new entry, as a tune is played again from its start.
    bool wrongMayBegin = false;

    // How much of the answer stands entered after one more press. A wrong press empties the entry and does not begin
    // a new one, unless it may; nothing is right after the whole answer.
    int after(int entered, int button) const;
    bool solved(int entered) const { return entered == std::ssize(answer); }
};

struct PressStyle {
    // A button's frame 1 is up, and its frame 2 down.
    enum class Feedback {
        Dips,     // down for a moment
        Glows,    // down and glowing for a moment
        Latches,  // down until a wrong press raises them all
        Counts,   // a frame on for each right press, until a wrong press raises them all
    };

    std::string button = "n";  // followed by its number
    Feedback feedback = Feedback::Dips;
    Millis moment = 100ms;
    bool clicks = false;        // every press sounds
    bool waitsForClue = false;  // the buttons take no presses until the clue is found; its badge answers them
    // A wrong press is answered: its button stays down a moment, glowing red, and the refusal sounds. Otherwise the
    // board's lamps answer it, and where it has none, the button answers all the same.
    bool refusesWrong = false;
    // How long a wrong press leaves the latched buttons down before it raises them, so that the wrong one is seen
    // to go down with them; a press meanwhile raises them first.
    Millis raisesAfter = 0ms;
    // The entry outlasts the showing: a code left half keyed in goes on from there on coming back, until the game
    // ends or a wrong press empties it.
    bool keepsEntry = false;
    // Each press takes this long to play, as a lever thrown over and back, and the level takes no other input
    // meanwhile: presses cannot overlap.
    Millis holdsInput = 0ms;
};

class PressSequence final : public Puzzle {
public:
    // An optional child, whose frame is one more than the number of right presses. Once a whole answer has opened
    // nothing, as its clue is not yet found, it shows its frame after that, if it has one, until the next press;
    // else it is back on 1. After a wrong press it shows the frame after that one, if it has one, for as long as a
    // refusal stays in sight or until the next press, so that an emptied entry reads as refused rather than as never
    // begun, and then goes back to 1, so that the board is seen to have started over. On a board not yet ready, as its
    // power has not come, it stays on 1 until a whole answer shows the frame after the last.
    static constexpr const char* progress = "mcEntered";

    explicit PressSequence(PressRules rules, PressStyle style = {});

    const PressRules& rules() const { return rules_; }
    const PressStyle& style() const { return style_; }
    std::string buttonName(int button) const { return style_.button + std::to_string(button); }
    // How often the answer presses that button.
    int presses(int button) const;

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void refuseUnlessSolved(Board& board, const stage::Clip& last, Point lampsHome, Point badgeHome) const;
    void showEntered(const stage::Clip& clip, int entered, bool wrong, bool early = false) const;
    void raiseAll(const stage::Clip& clip) const;

    PressRules rules_;
    PressStyle style_;
};

}  // namespace vantorels::levels
