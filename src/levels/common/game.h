// One stretch of play, from the label "game" to the ending or to Home: the screen on show, the inventory, and moving
// between screens.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "levels/common/sound_controller.h"
#include "levels/common/strip.h"
#include "storage/value.h"

namespace vantorels::levels {

class Showing;
class Play;

class Game {
public:
    Game(const LevelContext& context, const Room& room, Record& record);
    ~Game();

    const LevelContext& context() const { return context_; }
    const Room& room() const { return room_; }
    Record& record() { return record_; }
    const Inventory& inventory() const { return inventory_; }
    InputGate& gate() { return gate_; }
    SoundController& sound() { return sound_; }

    // Goes to the saved screen, or to the first.
    void startgame();
    // The level clip has arrived at this screen's label.
    void show(const Screen& screen);

    // When the finger last came down on the level, as the stage heard it.
    Millis lastPress() const { return lastPress_; }

    bool taken(const Item& item) const;
    // False if the inventory has no room; the item then stays where it is. Taken from `lying`, it flies from there,
    // setting out as big as it lies.
    bool collect(const Item& item, const stage::Clip& lying = {});
    // Where the side bar stays in sight while an item is looked into, what the view makes of that item is the
    // player's at once: it flies from where it lies in the view onto the item's slot, so that it is never shown twice,
    // lying there and held. False, and nothing happens, for anything else.
    bool takeMade(const Item& item, const stage::Clip& lying);
    // A tap on a place that waits for an item lights its rim and jiggles it: it wants something, and is nothing to
    // take. One place is lit at a time, so that taps on a row of places do not add up as a code being entered.
    void answerPlace(const stage::Clip& place, movie::Color color, bool jiggles = true);
    // A tap on an empty place: its chalk brightens and it jiggles, "this goes here"; nothing of it is blue, which is
    // the answer of "yes, but this first".
    void answerTappedPlace(const stage::Clip& place);
    // A tap on a thing that is not ready, as it waits for a deed done first, an item or a clue, is no wrong answer and
    // no miss: the thing shakes where it was tapped and lights in chalk, never in the red of a no, and what comes
    // first lights, as for a right item let go too early. Absent needs, only the thing answers; absent the thing, only
    // what comes first.
    void answerNotReady(const stage::Clip& thing, const Needs& needs = {});
    // As above, for a thing whose deed waits: where what comes first cannot be seen from here, the bubble of "this
    // first" shows it beside the tap.
    void answerNotReady(const Fixture& fixture, const Phase& now, const stage::Clip& thing);
    // A short jerk to and fro, which ends where the thing rests, however often it is asked for.
    void shake(const stage::Clip& thing);
    // The chalked outline of what a place wants comes up over it, stays a moment and fades; one asked again meanwhile
    // stays on, and one of another place goes at once.
    void showWanted(const stage::Clip& outline);
    void useUp(const Item& item);
    void lend(const Item& item);
    // The deed that uses the lent items has played to its end in `clip`: each flies back from where the clip last drew
    // it at work, if it drew it.
    void lentWorkedIn(const stage::Clip& clip);
    void letGo() { strip_.letGo(); }
    // While the hub's pause or the level's own panel is up. The play timer and the level's countdowns skip their ticks.
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    // Progress has changed: the screen catches up.
    void refresh();
    // Besides, lent items come back and spent ones go.
    void settle();
    // The items whose moment has come leave the strip at once, while what spends them plays; one that is being looked
    // into stays until its view has shown what it did.
    void spendDue();
    // A wait of the screen that keeps no flag begins to play: what it spends goes now.
    void spendAsItPlays(const Screen& screen);

    // The hint of that button, or where it leads through a way still shut, the hint of what opens that way.
    void showHint(int hint);
    // Where no hint waits on the screen: says so, and that help is to be had in another view.
    void showNoHint();
    // Which step a hint with steps shows from now on, counted from 1.
    void hintStep(int hint, int step) { hintSteps_[hint] = step; }

    // The ending has played: only the wait for the completion screen is left. Play that goes on meanwhile ends when
    // the wait is over, wherever the player is then. `moved`: the deed that ended it has just played a move to its end;
    // where the completion screen comes next, with no closing story between, the wait is then `endingBeat` at least.
    void removel(Millis wait, bool playsOn = false, bool moved = false);
    // What the last deed did stays in sight for so long before the completion screen, and the panels that stand over
    // it, cover it: the player sees what the last key opened, and knows that it was the last.
    static constexpr Millis endingBeat{2000};
    bool over() const { return over_; }
    // The level is over, or ends once a wait is over.
    bool ending() const { return over_ || ending_; }
    // The deed that ends the level has begun to play on the screen that shows now.
    // Unless the player may go on as before meanwhile, nothing leads back from that screen any more.
    void endingBegins(bool playsOn);
    // From here the level only goes on to its end: a way back would lead nowhere.
    bool leadsOnlyToTheEnd() const;
    // Nothing that it has started happens any more.
    void close();

    // What each dial of a closed lock was turned to, by the lock's clip and the dial, so that the close-up and the
    // scene's copy of it show the same faces. It lasts for this stretch of play and is never saved.
    std::map<std::string, int>& dialFaces() { return dialFaces_; }
    // Likewise which of its items each place of a set was given, where it takes any of several.
    std::map<std::string, int>& socketFaces() { return socketFaces_; }
    // Numbers that a puzzle keeps from one showing to the next, such as how much of a code has been keyed in.
    std::map<std::string, int>& lasting() { return lasting_; }

private:
    // The first of the room's resumes whose flags are set, if any.
    const Resume* resumed() const;
    // Play is over: the screen after the ending follows once the wait is over.
    void endPlay(Millis wait);
    void zoomFun(const std::string& name);
    void move(const std::string& label, bool sounds = true);
    void fade() const;
    // From within another item's view too, in its place; `fromView`: as an item let go on this one there asks.
    void openInnerView(const Item& item, bool fromView = false);
    bool dropInto(const Item& item, const Item& onto);
    void lightWayOutOfView();
    // Why a fixture that does not take the item now is still the item's: a later deed takes it, or it shows what the
    // deed waits for.
    // Or it takes what the item is made into.
    enum class Early { No, Later, ForClue, Prepared };
    Early takesLater(const Fixture& fixture, const Item& item) const;
    // A right item let go too early is refused, and what comes first lights: true if it was the place's.
    bool answerTooEarly(const Item& item);
    bool lightWhatComesFirst(const Item& item, Point at);
    // What comes first, where nothing that the answer lights from here shows it: the item that goes in first, by the
    // frame of its picture, or the screen of the thing whose deed comes first, by its place in the room's order.
    struct FirstWhat {
        int item = 0;
        int screen = -1;
    };
    std::optional<FirstWhat> firstOutOfSight(const Fixture& fixture, const Phase& now);
    bool inSight(const Fixture& fixture, const Screen& on) const;
    // The bubble beside the ring of "this first" that shows it.
    // `clear`, the thing answered, which it keeps clear of where it can.
    void showFirstWhat(Point at, const FirstWhat& what, Rect clear = {});
    bool bearsClue(const Item& item, const Needs& clue) const;
    bool madeOf(const Item& from, const Item& into) const;
    std::optional<Becoming> stepTowards(const Fixture& fixture, const Item& item) const;
    void lightStep(const Item& item, const Becoming& step);
    // `on`, the thing answered: a plain tap on it, or on a part of it, that comes first is pressed for.
    void lightFirst(const Needs& needs, const stage::Clip& on = {});
    void pressFirst(const stage::Clip& part);
    std::vector<std::pair<const Fixture*, const Click*>> waitingForTaps() const;
    void cueTapsFirst() const;
    bool inView(const Item& item) const;
    bool seen(const Screen& view) const;
    struct Made {
        const Reward* reward;
        const Fixture* fixture;
        int from;  // the held item that it is made of
    };
    std::vector<Made> madeInView() const;
    const Item& shownAs(const Item& item) const;
    void takeAlongMade();
    void cueMade() const;
    void closeSpentView();
    int madeFrom(const Item& item) const;
    void giveUpEmptied(const Item& item);
    void spend(bool viewedToo);
    bool drop(const Item& item, const stage::Clip& carried);
    void refuse();
    // The red ring of a no where the item was let go; for a right item too early, the blue ring of "this first".
    void ringRefusal(Point at, bool early = false);
    void notePress();
    void putOutRefusal();
    bool answeredSincePress() const;
    void answerBareTap(Point at);
    bool answerByPlace(Point at);
    bool onEmptySlot(Point at) const;
    void showRing(Point at);
    // Whether a tap there lands on a thing where an item has been set, as its last deed: it is done, not nothing.
    bool onPlacedThing(Point at) const;
    // The tick that says a thing is done, at the point.
    void showDoneSign(Point at);
    void popUp(std::string_view name, Point at, double fadesTo);
    bool answerTapInEnding();
    // The turning ring of lamps that says the screen goes on by itself, at the point.
    bool showEndingSign(Point at);
    void answerHeldTaps();
    void endShowing();
    void awaitHesitation();
    void noteLateTap();
    void makeTapOnWayComingToLife();
    void noteUnheardPress(bool reopening = false);
    void makeHeldPress();
    void deliverLateTap();
    void refuseLateTap(Point at, stage::InputOff off = stage::InputOff::Hides);
    void forgetLateTaps();
    std::vector<Strip::WaitingDrop> waitingDrops() const;
    Point gripOn(int item, Point at) const;
    void showWaitingDrops();
    struct LateTap;
    // Whether a tap made while a deed played lies on a thing that is still there, as it was, so that it is made once
    // the deed is over, however long that took.
    bool keptThroughDeed(const LateTap& tap) const;
    void answerTapsOfClosedView(const LateTap& first);
    stage::Clip thingTappedAt(Point at, stage::InputOff off) const;
    // The part that a tap there will press once the deed that plays now is done, as a button still easing into the
    // socket that it was just set in; none if there is no such part.
    stage::Clip partPressedNextAt(Point at) const;
    std::optional<Point> slotOfLike(int item) const;
    void holdWaysBackInEnding();
    bool onStrip(const stage::Clip& target) const;

    const LevelContext& context_;
    const Room& room_;
    Record& record_;
    InputGate gate_;
    SoundController sound_;
    Inventory inventory_;
    int viewed_ = 0;  // the item whose inner view is open; before the strip, which asks after it from the start
    std::set<std::string> seenViews_;  // the inner views looked into in this stretch of play; also before the strip
    Strip strip_;
    stage::Scope scope_;
    stage::Scope cue_;         // the wait for the player to hesitate
    stage::Scope placeLight_;  // the light of the place last answered
    stage::Clip litPlace_;
    stage::Clip refusedThing_;            // lit red by the last refused drop
    std::optional<FirstWhat> firstWhat_;  // of the right item last let go too early
    Rect firstOn_;                        // and the bounds of the thing that answered it
    stage::Scope rings_;                  // the ring of a tap that met nothing
    stage::Scope presses_;                // the hand that presses on what comes first
    // When the bubble of what comes first last opened: one opened by the press that is being noted is its answer.
    std::optional<Millis> firstWhatOpened_;
    stage::Scope endingSign_;
    std::weak_ptr<Showing> endingOn_;        // where the deed that ends the level plays
    bool endingPlaysOn_ = false;             // the player may go on as before meanwhile
    std::optional<Point> pressedOnNothing_;  // a press on a slot of the side bar that showed no item
    int wantedShown_ = 0;
    struct AtPress {
        int flashes = 0;
        int sounds = 0;
        int wanted = 0;
        int blocks = 0;
        std::weak_ptr<Showing> on;
        storage::Object record;
    } atPress_;
    std::shared_ptr<Showing> showing_;
    std::unique_ptr<Play> playing_;  // the room's `whilePlaying`

    // The taps made while input was off, on the showing that they were aimed at, in turn. Each is made again once
    // input is back, if that showing is still on and nothing has been pressed since: so taps that come faster than
    // the moves they start are all made, one move after another, a way out included.
    struct LateTap {
        Point from;  // where the finger came down: a drag, if far from where it lifted
        Point at;
        std::weak_ptr<Showing> on;
        Millis when;
        Millis pressed;             // when the finger came down for it
        stage::Clip held;           // what was tapped, lit until the tap is made, so that it is seen to have been taken
        stage::Clip aimedAt;        // the thing under the finger as it was made; absent over the set
        stage::Clip under;          // what would have taken it, had input been on
        int item = 0;               // the item in the side bar's slot where a drag began
        Point grip;                 // and how far the middle of its slot stood from where the finger came down
        bool duringFlight = false;  // made while a find flew to the side bar, which answers only the tap on it
        bool afterBlock = false;    // pressed after input went off, and so not the tap that started what plays
        bool onWork = false;        // made on a thing at work, which answers it: it never rings as a tap on nothing
        bool reach = false;         // made on a find that the work shows coming: the player's reach for it
        bool inDeed = false;        // made while a deed played out on its screen
        Rect underWas;              // where what would have taken it stood as it was made, and the frame it showed
        int underFrame = 0;
    };
    std::deque<LateTap> late_;
    // A press made while input was off, as an item flew to the side bar: where it came down, and the item that the
    // side bar showed there then, so that a drag from a slot carries that item though the others have moved since.
    struct UnheardPress {
        Point at;
        int item = 0;
        Millis when;
        Point grip;  // how far the middle of that item's slot stood from where it came down
    };
    std::optional<UnheardPress> unheard_;
    std::vector<std::pair<stage::Clip, Point>> placesAtRest_;  // empty places that a tap has jiggled, where they rest
    stage::Clip wanted_;                                       // the outline of what a place wants, last shown
    int wantedAsked_ = 0;
    bool makingLateTap_ = false;
    std::optional<Millis> latePressed_;  // when the late tap being made came down
    bool lateOnNothing_ = false;         // the late tap being made met nothing that takes a tap, while a find flew
    bool pressHeard_ = false;
    // When input last went off: the tap that started what plays then, as a deed that closes its close-up, was
    // answered by it, and only taps pressed after it are answered once the screen they were made on has gone.
    Millis shutSince_{};
    Millis lastPress_{-1h};
    Point lastPressAt_;

    std::vector<Item> lent_;
    std::optional<Strip::Drawn> lentAtWork_;
    std::vector<const Spent*> spentMomentsPast_;  // of those spent only then, the ones whose moment has come
    std::map<std::string, int> dialFaces_;
    std::map<std::string, int> socketFaces_;
    std::map<std::string, int> lasting_;
    std::map<int, int> hintSteps_;
    bool over_ = false;
    bool ending_ = false;
    bool paused_ = false;
};

}  // namespace vantorels::levels
