// What a level's own code, and a puzzle's, can do while its screen is shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/room.h"
#include "stage/scope.h"

namespace vantorels::levels {

// How long a refusal stays in sight: long enough for a glance after the item has shaken back, and gone before the
// player reaches for the next, so that it is never read as the answer to that one.
inline constexpr Millis refusalShows{1200};
// How long the red of a refused drop stays on what refused it: through a look taken once the item has slid home, and
// dimming only at its end. It goes out as the next touch begins, which it would otherwise seem to answer.
inline constexpr Millis dropRefusalShows{1800};
// How long a place that wants something, or a thing that asks for a tap, stays lit when it is asked what it wants.
inline constexpr Millis wantShows{2500};
// How long the outline of what a place wants stays full before it fades: long enough to be read as an item's.
inline constexpr Millis wantedShows{1600};

class Game;

// A Play is closed when its screen is left, or sooner when its phase is done. Its handlers, delayed steps, tweens, drop
// rules and input block all end then, so none of them needs undoing. It stays valid for callbacks that capture it.
class Play {
public:
    // Returns true if it has taken the item, which it then uses up or lends.
    using DropRule = std::function<bool(const Item& item, const stage::Clip& carried)>;

    // A play that only watches shows how its clip stands, and no more: it takes no input and no item, changes no
    // progress, makes no sound and goes nowhere. What it follows is shown, and kept up to date.
    enum class Role { Acts, Watches };

    Play(Game& game, stage::Clip clip, Role role = Role::Acts);
    virtual ~Play() = default;

    // The fixture's clip; for a screen's own script, the level clip.
    const stage::Clip& clip() const { return clip_; }
    const stage::Clip& gameMc() const;
    stage::Scope& scope() { return watches() ? idle_ : scope_; }
    const Options& options() const;
    const Sounds& sounds() const { return options().sounds; }

    // Makes working state that lives as long as the screen is shown.
    template <typename State, typename... Arguments>
    State& keep(Arguments&&... arguments) {
        auto state = std::make_shared<State>(std::forward<Arguments>(arguments)...);
        kept_.push_back(state);
        return *state;
    }

    // A number of this clip's that outlasts the showing: it lasts for this stretch of play, starts at 0 and is never
    // saved.
    int& lasting(const std::string& name);

    // ---- Progress

    bool is(const Needs& needs) const;
    void set(const std::string& flag);
    // A whole number kept in the record, such as seconds left; the fallback while it has never been written.
    int number(const std::string& key, int fallback) const;
    void setNumber(const std::string& key, int value);
    // While the game is paused.
    bool paused() const;
    void unset(const std::string& flag);
    // Runs now, and again whenever progress may have changed.
    void follow(stage::Script update);

    // ---- Items

    // Makes the clip a pick-up, or hides it if the item has been taken.
    void offer(const stage::Clip& clip, const Item& item);
    bool holds(const Item& item) const;
    void useUp(const Item& item);
    // Hides the item until `settle`, or until the screen is left.
    void lend(const Item& item);
    // What it lent has done its work in the clip, which has played to the end of it.
    void lentWorkedIn();
    void onDrop(DropRule rule);
    // An animation has ended: lent items come back, spent ones go, and passages open.
    void settle();

    // ---- The screen

    // The face a dial of this clip was last turned to in this stretch of play, if any.
    std::optional<int> dialFace(const std::string& dial) const;
    void turnedDial(const std::string& dial, int face);
    // Which of its items a place of a set of this clip was given in this stretch of play, if it is known.
    std::optional<int> socketFace(const std::string& part) const;
    void filledSocket(const std::string& part, int face);

    void playsound(std::string_view name) const;
    void playLoop(std::string_view name) const;  // the sound controller's loop
    // For a hint drawn in steps: the step that it shows from now on, counted from 1, such as the next move from how a
    // board stands.
    void hintStep(int hint, int step);
    // Says no to a tap: the refusal's sound, and the place flashes red and stays lit a while, as it does under a
    // refused item, so that a glance still sees the no.
    virtual void refuse(const stage::Clip& place, Millis holds = refusalShows);
    // Says that a place wants an item, as at a tap on it: its chalk brightens, it jiggles, and the item shows faint
    // within it; in `color`, its rim only lights and it jiggles.
    void answerPlace(const stage::Clip& place);
    // Says which item a place without an empty place wants: its hidden outline (`wantedName`) shows for a moment.
    void showWanted();
    void answerPlace(const stage::Clip& place, movie::Color color);
    // Says that a thing is not ready yet, as it waits for something done first: it shakes and lights in chalk, with no
    // red, and what comes first lights (`Game::answerNotReady`).
    void answerNotReady(const stage::Clip& thing, const Needs& needs = {});
    void answerNotReady(const Fixture& fixture, const Phase& now, const stage::Clip& thing);
    // Lights a place that wants an item, as a tap on it does, but leaves it still: the thing that holds it shakes.
    void lightPlace(const stage::Clip& place);
    void enablefalse();
    void enabletrue();
    // The places of a board whose pieces keep them while their pictures move, on the stage: a tap made on one while
    // a move plays, on a picture that has not yet left it, is aimed at that place.
    void keepsPlaces(std::vector<Rect> places);
    std::optional<Rect> placeAt(Point at) const;
    // Plays a clip on from a frame, stops it on another and then reports.
    void playTo(const stage::Clip& clip, int from, int to, stage::Script arrived = {});
    void goTo(const std::string& label);
    // Builds the screen anew, by way of an empty frame.
    void showAgain(const std::string& bounce);
    // Ends play; the completion screen follows. Play that goes on meanwhile ends when the wait is over. `moved`: as
    // `Game::removel` has it.
    void endLevel(Millis wait, bool playsOn = false, bool moved = false);

    // ---- For the screen that owns it

    void close() { scope_.close(); }
    bool closed() const { return scope_.closed(); }
    bool watches() const { return role_ == Role::Watches; }
    void refresh();
    bool takes(const Item& item, const stage::Clip& carried);

private:
    Game& game_;
    stage::Clip clip_;
    std::vector<std::shared_ptr<void>> kept_;
    std::vector<stage::Script> updates_;
    std::vector<DropRule> dropRules_;
    std::vector<Rect> places_;
    stage::Scope scope_;
    stage::Scope idle_;  // closed from the start: what a watching play is asked to start is ignored
    Role role_;
};

// The Play of a phase that waits for its task.
class Board final : public Play {
public:
    // `done` are the flags that its task sets.
    Board(Game& game, stage::Clip clip, Needs clue, Needs done, stage::Script solved, Role role = Role::Acts,
          Needs power = {})
        : Play(game, std::move(clip), role),
          clue_(std::move(clue)),
          power_(std::move(power)),
          done_(std::move(done)),
          solved_(std::move(solved)) {}

    // The task is done: its flag is set, the board closes and the clip plays on, after the phase's delay unless one
    // is given. Does nothing, and returns false, while the task's clue has not been found.
    bool solve(std::optional<Millis> delay = std::nullopt);
    bool clueFound() const { return is(clue_); }
    // Whatever else the task waits for is there too (`Lock::power`): without it a right answer opens nothing.
    bool powered() const { return is(power_); }
    // A move has reached the goal, though it is still under way, or the board waits before it solves: a player who
    // leaves meanwhile finds it solved, as the deed is done.
    void goalReached();
    // While the clue is unseen, a board that wears its badge answers every try with that badge, which pulses and
    // jerks, and tells no try wrong: the right one is refused as well, until the clue has been found. Without its
    // power, once the clue is found, what was tried answers as a thing not ready (`answerEarly`), never in red.
    void refuse(const stage::Clip& place, Millis holds = refusalShows) override;
    // A try with a lock's handle that opens nothing is answered: the handle jerks and springs back to `home`, and the
    // parts that were tried flash red, or, while the clue is unseen, the badge answers for them where there is one.
    void refuseTry(const stage::Clip& handle, Point home, const std::vector<stage::Clip>& tried);
    // A try that is right, or may be, made before the board is ready: the badge answers for it while the clue is
    // unseen, and without the power the part tried answers as a thing not ready, or with none, the whole board lights
    // in chalk. Never red.
    void answerEarly(const stage::Clip& tried);
    // The board's goal is met: it solves, or, not yet ready, answers as a thing not ready (`answerEarly`), with
    // `tried` as what was tried, and stays as it stands. Where its needs are met while it is still in sight, it solves
    // then (`solveOnceReady`). Returns whether it solved.
    bool solveAtGoal(const stage::Clip& tried = {}, std::function<bool()> stands = {});
    // A board left at its goal before it is ready solves as soon as its needs are met while it is still in sight, if
    // `stands` says the goal still stands.
    void solveOnceReady(std::function<bool()> stands);
    // The fixture whose phase it plays: what its power waits for, where that is done out of sight, is shown beside the
    // early try, as it is beside an early drop.
    void answersFor(const Fixture& fixture) { fixture_ = &fixture; }
    // The wait that the last solve asked for in place of the phase's.
    std::optional<Millis> delay() const { return delay_; }
    // The skip and video buttons go for the rest of the showing: what is left of the puzzle must be played out.
    void withdrawHelp() { helpWithdrawn_ = true; }
    bool helpWithdrawn() const { return helpWithdrawn_; }

private:
    bool answeredByBadge();

    Needs clue_;
    Needs power_;
    Needs done_;
    std::optional<Millis> delay_;
    bool helpWithdrawn_ = false;
    bool goalReached_ = false;
    std::function<bool()> goalStands_;  // while it waits at its goal for what it needs
    std::optional<Point> badgeHome_;    // where the badge rests, from the first time it answered
    const Fixture* fixture_ = nullptr;
    stage::Script solved_;
};

}  // namespace vantorels::levels
