// Takes one fixture's clip through its phases, for one showing of a screen.
#pragma once

#include <optional>

#include "levels/common/play.h"

namespace vantorels::levels {

class Showing;

// All that it knows comes from the flags, and a flag is set before its animation starts. So whenever the player
// leaves, the next showing finds the clip in a sound state.
class FixturePlay {
public:
    // A scene's copy only mirrors its close-up: it shows the phase as the close-up would, and takes no part in it,
    // though it may offer what the close-up gives.
    enum class Role { Live, Copy };

    FixturePlay(Showing& showing, const Fixture& fixture, stage::Clip clip, Role role);

    void begin();
    // Shows the badge of its clue, if the clip has one, as the record stands.
    void holdBadge() const;
    // Whether it is part way through what it does: a deed under way, or steps done in this showing that keep no flag,
    // and that leaving would undo.
    bool unsettled() const { return role_ == Role::Live && (animating_ || index_ > fixture_.phasesDone(play_)); }
    // Whether a deed of it plays out, seen at that point: a tap there is on the thing at work, which answers it. A deed
    // that leads on to another screen is at work until it has: a tap on the door that it opened, made as the way
    // through it is taken, was answered by that way.
    bool playsAt(Point at) const {
        return role_ == Role::Live && (animating_ || leading_) && play_.clip().bounds().contains(at);
    }
    // Whether what takes a tap at that point is, or lies on, a thing that the deed playing now gives and that is in
    // sight, on its way or where it will be offered.
    bool showsFind(Point at, const stage::Clip& under) const;

private:
    bool finished() const { return index_ == fixture_.phases.size(); }
    const Phase& phase() const { return fixture_.phases[index_]; }

    void rest(bool played = false);
    bool offers() const;  // whether what it gives can be taken on it
    void handOut(const Phase& done);
    void refresh();
    void showButtons() const;
    void answerBeforeBoard();
    void answerUntilReady();
    void armPhase();
    void layOutAgain();
    void watchPhase();
    enum class Ending { Solved, Skipped };
    void complete(Ending ending = Ending::Solved);
    void animate(Millis delay, Ending ending = Ending::Solved);
    void comeToRest();
    void finish(bool played);
    void leadOn(bool played);  // by its jump, if it has one that is due
    void hearEarlyTaps();
    void holdEarlyDrops();
    void takeHeldDrop();
    // The card of the goal of the puzzle that the deed under way brings: it shows the goal as it comes into sight only
    // where the goal's clue is found, as it does at rest.
    void holdComingGoal() const;

    Showing& showing_;
    const Fixture& fixture_;
    Role role_;
    Play& play_;
    stage::Scope motion_;     // while it plays on from a rest
    Board* board_ = nullptr;  // while the phase is armed
    Play* opened_ = nullptr;  // the open locks that still show their dials, while at rest
    stage::Clip leaving_;     // the badge that was showing as the clip set off from its last rest
    std::size_t index_ = 0;
    std::size_t handedOut_ = 0;
    bool animating_ = false;
    bool leading_ = false;    // its jump waits to be taken
    bool endedHere_ = false;  // its last phase has played in this showing
    // What it gives, tapped while it played into sight with the screen live: taken as soon as it is offered.
    std::vector<int> tappedEarly_;
    // What was let go on the place of the next deed while this one played out, to be taken once it is ready.
    std::optional<Item> heldDrop_;
};

}  // namespace vantorels::levels
