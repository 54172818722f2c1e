// A level as a table: its screens, what stands on them and what the player does there. The game plays this table
// and the packer draws it, so each name and answer is written once. statement.h is how a level writes it.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "levels/common/item.h"
#include "levels/common/needs.h"
#include "levels/common/options.h"
#include "levels/common/puzzle.h"

namespace vantorels::levels {

class Play;

// ---- The tasks that a close-up can set

// One click.
struct Click {
    std::string flag;    // empty: it is not remembered, and is asked for again on the next visit
    std::string target;  // the child to click; empty: the whole clip
    bool onPress = false;
};

// An item dragged onto the clip.
struct Drop {
    std::vector<Item> items;  // any one of them
    std::string flag;
    std::string target;    // the child that the item must overlap; empty: the whole clip
    bool lent = false;     // the item comes back when the animation has ended
    bool byPixel = false;  // their outlines must overlap, and not just their boxes
    std::function<bool(const stage::Clip& clip)> accepts;  // a further test at the moment of the drop
};

// One that takes no item is a button, and is filled by a click on its part.
struct Socket {
    std::vector<Item> items;  // any one of them; an item goes to the first free socket that takes it
    std::string flag;
    std::string part;  // the child that shows it filled, on its last frame
    Needs needs;       // until then it takes nothing, as a pipe that has nothing yet to join
    std::optional<Millis>
        delay;    // when it completes the set, the wait before the clip plays on, in place of the phase's
    Needs until;  // from then on it takes nothing, as hollows that a lid has closed over

    // Where it takes any of several items, the part's child that shows the item of this place in `items`.
    static std::string faceName(std::size_t index) { return "face" + std::to_string(index + 1); }
};

// Several items, in any order.
struct Sockets {
    static constexpr int partFrames = 10;

    std::vector<Socket> places;
    std::string flag;         // set with the last item, if the level has such a flag
    bool animated = true;     // a part plays into place with input off; otherwise it is simply shown
    bool silent = false;      // a button gives no click as it goes down
    bool blocksInput = true;  // false: the rest of the screen stays live while a part plays into place
    // An item is taken only where it is let go over the part of a place that takes it, not anywhere on the clip.
    bool onPlace = false;
    // A button counts as pressed at once, but goes down only this long after, with the screen live meanwhile.
    Millis pressDelay = 0ms;
};

// Dials to be turned to an answer. A dial of F frames shows the values 1 to F - 1.
struct Lock {
    static constexpr const char* clueBadge = "mcClue";  // an optional child: frame 1 while the clue is missing, else 2
    // Optional hidden children of the badge, for its answer to a try made while the clue is missing: its "?" drawn
    // bright, to swell, and a ring round it, to go out.
    static constexpr const char* badgeAsk = "mcAsk";
    static constexpr const char* badgeRing = "mcRing";
    static constexpr const char* facesInTurn = "mcFaces";  // an optional child: the faces of its dials, in turn
    // A lock whose dials hold more than one set lists each: the first is `facesInTurn`, the next "mcFaces2" and on.
    static std::string listing(int nth) { return facesInTurn + (nth > 1 ? std::to_string(nth) : std::string()); }
    // A lock whose dials stand in more than one row numbers each: "mcOrder1", "mcOrder2" and on, untouchable.
    static std::string order(int nth) { return "mcOrder" + std::to_string(nth); }

    std::vector<int> answer;
    Needs clue;  // until then the right answer does nothing, and the hint is hidden
    std::string solved;
    std::optional<std::string> handle;  // these two default to the level's Names
    std::optional<std::string> dial;
    int video = 0;         // as for a puzzle
    bool silent = false;   // its dials turn without a click
    bool onPress = false;  // its dials and handle answer as the pointer goes down, not on a whole click
    // What else it waits for that is no clue to read: the power, a part fitted elsewhere. The right answer waits for it
    // too, and so does the hint, but the badge does not stand for it: it shows as itself, a dark lamp or an empty
    // place.
    Needs power;
};

// A puzzle to be solved, and the buttons that stand beside it; a button with no name is not there.
struct Solve {
    static constexpr const char* goalCard = "mcGoal";  // an optional child that shows the goal once the clue is found
    // Beneath it until then, a card that asks: its "?", and the veiled badge of the clue, if the goal bears one.
    static constexpr const char* askedCard = "mcAsked";

    std::string solved;
    Needs clue;  // as for a lock; a skip does without it
    std::string skip;
    std::string reset;
    std::string bounce = "again";  // the empty frame that a reset passes through
    int video = 0;                 // its number among the level's puzzle videos
    bool again = false;            // set out anew on every showing, also once solved; a new solution does it all again
    bool anyTime = false;          // its goal is taken before the clue is found: only the help waits for the clue
    std::shared_ptr<const Puzzle> puzzle;
    // Until then the goal card shows a "?", though the puzzle can be solved without it: the goal is written elsewhere.
    Needs goalFound;
    // A reset lays the board out afresh where it stands, and does not show the screen anew: whatever the prop shows
    // before its board, a lid, is not met again.
    bool resetsInPlace = false;
    Needs power;  // as for a lock
};

// Nothing but the phase's needs: a door that opens once its key has turned elsewhere.
struct Await {
    std::string flag;  // set as it starts to play, so that it plays once; empty: it is found already open
    Needs alongside;   // set at the same moment, though they do not say that it has played
    // It keeps no flag and plays again each time the screen is shown with its needs met, as a walk-off on each entry.
    bool again = false;
};

using Task = std::variant<Click, Drop, Sockets, Lock, Solve, Await>;

// ---- Fixtures and screens

// A frame of a fixture's clip. Unless the level fixes the number, it follows from the lengths of the phases.
struct Mark {
    std::string label;
    int frame = 0;
};

struct Reward {
    Item item;
    std::string child;
    int madeFrom = 0;  // the item that this is, worked, where the deed hands back what it took: an empty can, filled
};

// What a hint says of its step: tap here; bring this item here; look here for the answer.
enum class HintSign { Tap, Bring, Look };

// One stage of a fixture. The clip rests until the task is done, then plays to where the next phase rests.
struct Phase {
    Task task;
    Needs needs;  // until then the task cannot be begun
    // For a deed that is no lock or puzzle: the clue whose badge (`Lock::clueBadge`) the prop wears, veiled until the
    // clue is found, as a place that takes nothing before its clue is read.
    Needs badge;
    Mark rest;
    Mark playFrom;
    int frames = 0;                     // from its rest to its end
    std::optional<Millis> delay;        // between the deed and the animation, with input off
    bool blocksInput = true;            // false: the rest of the screen stays live through the delay and the animation
    bool liveThroughDelay = false;      // input goes off only as the animation starts, not through the delay
    std::optional<std::string> sound;   // the task's usual one unless given
    Millis soundAfter = 0ms;            // its wait after the deed, whether or not the clip has set off by then
    std::function<void(Play&)> script;  // the level's own code, alive while the clip rests here
    std::optional<Millis>
        repeats;  // a show that can be watched again: this long after its end the clip rests here anew
    // Its flag is set only once it has played to its end: a screen left while it plays sees it again from its start.
    bool markedAtEnd = false;
    // For a puzzle's skip, where its rules differ from those of a solve.
    std::optional<bool> skipBlocksInput;
    std::optional<bool> skipLiveThroughDelay;

    std::vector<std::string> sets;  // flags set when it has played; for a show, at the end of each watching
    std::vector<Reward> rewards;    // offered from then on
    std::string goesTo;             // the label that the level shows as soon as it has played
    int hint = 0;
    std::optional<Needs> hintNeeds;  // the task's clue unless given
    std::optional<Needs> hintUntil;  // for a phase that never ends: what makes its hint needless
    // For the last phase: once it is done, its hint shows again on each later showing until these are set.
    std::optional<Needs> hintAfterwards;
    std::optional<HintSign> hintSign;  // as its task suggests unless given

    HintSign sign() const;

    int end() const { return rest.frame + frames; }
    // The flags that say that it is done; none if it is never remembered.
    Needs done() const;
    // Whether its deed sets the flag: one that says it is done, a set's own flag for its last item, or one set
    // alongside.
    bool marks(const std::string& flag) const;
    Needs clue() const;
    Needs power() const;  // what else a lock or a puzzle waits for (`Lock::power`)
    Needs wants() const;  // its clue and its power
    // Whether the prop's badge stands for this phase while it waits: a lock's or a puzzle's does, and a place's that
    // waits for a clue. Its clue: a lock's or a puzzle's, or else `badge`.
    bool bearsBadge() const;
    Needs badgeClue() const;
    int video() const;  // 0 if it has none
};

struct Jump {
    std::string to;
    std::string once;  // a flag, set by the jump, that keeps it from happening again
    Millis after = 0ms;
    bool asItPlays = false;  // only as the clip plays into its end, and not when a later showing finds it there
    bool live = false;       // input stays on through its wait; one who leaves meanwhile is not taken
    // The scene's copy of the close-up leads on as well, once the deed is done, as the close-up does: the deed is seen
    // done from the scene, and the way on is taken from there too.
    bool fromCopy = false;
};

// A clip that the player works through, phase by phase.
struct Fixture {
    std::string clip;  // it may be a dotted path
    std::vector<Phase> phases;
    Mark last;
    std::function<void(Play&)> script;  // the level's own code, alive while the clip rests on its last frame
    std::optional<Jump> jump;
    std::optional<Millis> endsLevel;  // the wait before the completion screen
    bool playsOnUntilTheEnd = false;  // through that wait, the player may go on as before
    bool offeredOnScene = false;      // its rewards can be taken from its scene's copy too, whatever the options say

    // How many of its phases lie behind it: all up to the last whose deed the progress holds. A show that repeats,
    // a wait with no flag of its own after an undone phase, and a puzzle that is played again say nothing.
    template <typename Progress>
    std::size_t phasesDone(const Progress& progress) const {
        std::size_t count = 0;
        for (std::size_t index = 0; index < phases.size(); ++index) {
            const Phase& any = phases[index];
            const auto* await = std::get_if<Await>(&any.task);
            const auto* solve = std::get_if<Solve>(&any.task);
            if (any.repeats || (await && (await->again || (await->flag.empty() && count < index))) ||
                (solve && solve->again))
                continue;
            if (const Needs done = any.done(); !done.empty() && progress.is(done)) count = index + 1;
        }
        return count;
    }
};

struct Passage {
    std::string to;
    Needs needs;
    std::string by;  // a button that is pressed; empty: a hotspot named after the label
    Needs unless;    // once these are all set, another way has taken its place

    const std::string& clip() const { return by.empty() ? to : by; }
    template <typename Progress>
    bool offered(const Progress& progress) const {
        return progress.is(needs) && (unless.empty() || !progress.is(unless));
    }
};

// An item that leaves the inventory once it has no more use.
struct Spent {
    Item item;
    Needs when;
    // A container emptied of what it held: nothing taken from it is made of it, so it keeps its own slot until it goes.
    bool emptied = false;
    // Spent only if it is held as `when` comes true; taken after that, it stays.
    bool onlyThen = false;
    // Spent as its view is closed, whatever was done there, as a letter that is read once; `when` is empty.
    bool onClose = false;
    // Spent as the wait that keeps no flag plays, where the record has no flag to tell the moment: as an ending
    // begins.
    bool asItPlays = false;
};

// A child that comes or goes with progress made anywhere, such as a lamp that lights when a far switch is thrown.
struct Indicator {
    std::string child;
    Needs when;
    bool shown = true;  // from then on; until then it is the opposite
};

// A flag that is set as soon as some others are.
struct Derived {
    std::string flag;
    Needs from;
};

struct Screen {
    enum class Kind { Scene, CloseUp, InnerView };

    Kind kind = Kind::Scene;
    std::string label;
    std::string back;           // where the down button leads; a close-up's hotspot and copy stand there
    std::vector<Item> openers;  // the items whose inner view this is

    std::vector<Fixture> fixtures;
    std::vector<Reward> lying;       // items in plain view
    std::vector<std::string> marks;  // flags set by looking at it
    std::vector<Derived> marksOnce;  // flags set by looking at it once their others are set, and not before
    // The clues that its own code shows, each once its others are set, as a last page that means something only once
    // a poster elsewhere has been seen: until each is read there, the view still holds something.
    std::vector<Derived> reveals;
    std::vector<Passage> passages;
    std::vector<Indicator> indicators;  // also on its scene's copy
    std::vector<Spent> spent;
    std::function<void(Play&)> script;  // the level's own code, alive for one showing
    bool lyingOnScene = false;          // what lies in it can be taken from its scene's copy too
    bool entersSilently = false;        // the way into it makes no sound
    // Deeds elsewhere bring it up by themselves, as the level's own rules ask, though it may never have been seen.
    // Any other deed that leads on leads to what has been seen, to what opens from where it was done, or to the same
    // place opened further.
    bool broughtUp = false;

    Needs shownWhen;                  // until then its scene has neither hotspot nor copy
    Needs opensWhen;                  // until then the copy is there but the hotspot is not; an inner view stays shut
    std::optional<Needs> closedWhen;  // from then on the copy stays and the hotspot goes

    // Whether its scene offers the way into it.
    template <typename Progress>
    bool enterable(const Progress& progress) const {
        return progress.is(shownWhen) && progress.is(opensWhen) && !(closedWhen && progress.is(*closedWhen));
    }

    // Whether it still gives or does something: an item not yet taken, a deed that is remembered once done, or a
    // clue that it shows now and that has not been read.
    template <typename Progress>
    bool holdsMore(const Progress& progress) const {
        const auto untaken = [&](const Reward& reward) {
            return !reward.item.flag.empty() && !progress.is(Needs(reward.item.flag));
        };
        const auto unread = [&](const Derived& clue) {
            return progress.is(clue.from) && !progress.is(Needs(clue.flag));
        };
        if (std::ranges::any_of(lying, untaken) || std::ranges::any_of(marksOnce, unread) ||
            std::ranges::any_of(reveals, unread))
            return true;
        return std::ranges::any_of(fixtures, [&](const Fixture& fixture) {
            return std::ranges::any_of(fixture.phases, [&](const Phase& phase) {
                const Needs done = phase.done();
                return (!done.flags.empty() && !progress.is(done)) || std::ranges::any_of(phase.rewards, untaken);
            });
        });
    }
};

// An item that looks otherwise once something has been done to it, as a bottle once broken. Its name stays.
struct LaterLook {
    Item item;
    Needs when;
};

// A deed by which the level makes one item into another, a later state of it: what the item's own view makes of it;
// what a thing hands back, worked, of what it took; what a thing makes of an item let go there, where it bears the
// item's name, as a wet strip that a cabinet dries; what an item is spent into as that is taken.
struct Becoming {
    int from = 0;
    int into = 0;
    std::size_t screen = 0;       // where it is done
    const Fixture* by = nullptr;  // the thing that does it; none where the screen makes it, as an item's view
    int phase = -1;               // of `by`, the one that takes the item
};

// Where play goes once some flags are set: Continue leads there, whatever screen was shown last, and so does any
// other screen, so that an ending under way cannot be walked away from.
struct Resume {
    Needs when;
    std::string label;
    bool holds = true;  // false: only Continue leads there, and the player may walk away from it afterwards
};

struct Room {
    int number = 0;  // within its case
    std::string saveFile;
    Options options;
    std::vector<Screen> screens;  // a new game starts on the first
    std::vector<Derived> derived;
    std::vector<Resume> resumes;   // the first that is met wins over the screen shown last
    std::vector<Item> otherItems;  // those that only the level's own code hands out
    std::vector<LaterLook> laterLooks;
    // The level's own code for what runs across its screens, such as a countdown: a Play on the level clip that lasts
    // from the start of play until the ending, or until the level is left.
    std::function<void(Play&)> whilePlaying;

    const Screen* find(std::string_view label) const;
    // The inner view that the item opens now: of several, the last in the table whose way in is open, as a box shows
    // its puzzle until the puzzle is solved and its inside from then on; the first while none is.
    template <typename Progress>
    const Screen* innerViewOf(int item, const Progress& progress) const {
        const Screen* chosen = nullptr;
        for (const Screen& screen : screens) {
            if (std::ranges::count(screen.openers, item, &Item::id) == 0) continue;
            if (!chosen || progress.is(screen.opensWhen)) chosen = &screen;
        }
        return chosen;
    }
    // Where a screen's way back leads: its `back`, or else the screen from which it is first come to, going out from
    // the first screen by the ways that the table gives. Empty for the first screen.
    std::string wayBack(const Screen& screen) const;
    std::vector<Item> items() const;  // all that can be had, by id
    // Each deed that makes one item into another, once.
    std::vector<Becoming> becomings() const;
    // Where `into` is a later state of `from`, reached by one deed after another: the first of those deeds.
    std::optional<Becoming> firstStepInto(const Item& from, const Item& into) const;
    // Whether the flag is set only by the deed that ends the level, so that nothing waiting for it is ever seen ready:
    // some phase sets it, and each that does is the last of a fixture that ends the level with no more play.
    bool setOnlyAtTheEnd(std::string_view flag) const;

    // The frame of an item's picture: its id, or once its later look has come, that look's frame past all the ids.
    int laterFrame(std::size_t look) const;
    template <typename Progress>
    int frameOf(const Item& item, const Progress& progress) const {
        for (std::size_t look = 0; look < laterLooks.size(); ++look) {
            if (laterLooks[look].item.id == item.id && progress.is(laterLooks[look].when)) return laterFrame(look);
        }
        return item.id;
    }
};

// Fills in what the statements left to the level's options, and lays the phases out on frames.
// Throws std::invalid_argument if the table contradicts itself.
Room resolved(Room room);

// A place that waits for an item is a clip of this name, so that a tap on it can say that it is empty.
inline constexpr std::string_view emptyPlaceName = "emptyPlace";

// What a thing shows of a flag that it waits for before it can be begun, such as the dark lamp of a supply
// that is not yet on: a tap on the thing meanwhile lights it as what comes first.
inline std::string waitingName(std::string_view flag) {
    return "waits_" + std::string(flag);
}

// Where a place that waits for an item has no empty place of its own: the chalked outline of an item that it takes,
// hidden until a tap on the place asks what it wants, and then shown for a moment.
inline constexpr std::string_view wantedName = "wanted";
// What a tool works on, where it is not drawn as the tool's outline, as screws or planks: it says what is to be done,
// and the place's outline (`wantedName`) says with what.
inline constexpr std::string_view workName = "work";
// A lent tool as it was last drawn at work, kept hidden once its strokes are done: its flight back to its slot sets
// out from there, at that size and turn.
inline constexpr std::string_view toolAtWorkName = "toolAtWork";
// Kept hidden in a thing where a tool did the deed of that flag and went, lifted away or lent back: the thing holds
// nothing of the item.
inline std::string toolGoneName(std::string_view flag) {
    return "toolGone_" + std::string(flag);
}

// What a set of places keeps shut until it is full, such as louvres over a lock: a tap on it points at the places.
inline constexpr std::string_view socketsCoverName = "socketsCover";

// Kept hidden among what a door carries, the fittings that turn with it as it swings: they lie within the door.
inline constexpr std::string_view doorFittingsName = "doorFittings";

// The drawn pointing hand that says where a tap is wanted. It is hidden until the player has hesitated.
inline constexpr std::string_view tapCueName = "tapCue";
// The light round an item that a tap takes, a child of the item's clip: a copy on which the item is only seen, and
// taken in its close-up, shows it without.
inline constexpr std::string_view offerShineName = "shine";
// The picture of a reward while it comes into sight, before the reward itself, `child`, is there to be taken.
// An item once set down in its place, its hollow or the work that holds its outline.
inline constexpr std::string_view fittedName = "fitted";

inline std::string comingName(const std::string& child) {
    return child + "_coming";
}

// In each slot of the side bar: the mark of an item whose inner view has not been seen, or still holds something.
inline constexpr std::string_view secretMarkName = "secret";

// The hint button of a screen where no hint waits, drawn as every hint button is: a tap on it says so, and shows where
// to look for help.
inline constexpr std::string_view noHintName = "mcNoHint";

// Behind the completion panel: a frame for each scene, in the room's order, as the level leaves it.
inline constexpr std::string_view closingName = "closing";

// In the hint box, on the frame of a hint that has steps: the step that it shows.
inline constexpr std::string_view hintStepName = "step";

// On each of the strip's end tabs: how many items lie out of sight that way.
inline constexpr std::string_view moreTabCountName = "count";

// The ring that opens where a tap met nothing that takes it. It stays whole for a while, long enough to be seen well
// after the finger has left, and then fades.
inline constexpr std::string_view tapRingName = "_tapRing";
inline constexpr Millis ringHolds{700};
inline constexpr Millis ringFades{300};
// What a tap made while the level plays into its end meets in place of its usual answer: a turning ring of lamps that
// says the level goes on by itself, and that there is nothing to do but watch.
inline constexpr std::string_view endingSignName = "_endingSign";
inline constexpr std::string_view endingSignLampsName = "lamps";  // what turns
// What a tap meets on a thing where an item was set and has done all it does there, as a cable plugged in: a tick in
// the green of a right answer, which says "done", where the ring would say "nothing there" and read as a failure.
inline constexpr std::string_view doneSignName = "_doneSign";
// What an item let go where nothing takes it, on scenery or the bare set, meets there: a red ring that flashes as a
// place that does not want it does, so that the no is seen where the item was dropped, and not in its slot alone.
inline constexpr std::string_view refusedSignName = "_refusedSign";
// What a right item let go before its time meets there: the same ring in the blue of "yes, but this first", never the
// red of a no, which would send the player to look for another place.
inline constexpr std::string_view firstSignName = "_firstSign";
// Where what comes first cannot be seen from where the item was let go, a bubble in the same blue beside the ring shows
// it: the item that goes in first, as its slot shows it, on the page of its picture; or the thing whose deed comes
// first, as its scene's copy shows it, on the page of its screen in the room's order.
inline constexpr std::string_view firstWhatName = "_firstWhat";
inline constexpr std::string_view firstItemName = "item";
inline constexpr std::string_view firstThingName = "thing";
inline constexpr Millis firstWhatHolds{2200};
// Where what comes first is a plain tap on the thing itself, or on a part of it (its tape, its lid, its cover): the
// pressing hand on that part, which lights as what comes first does, for as long as the bubble stands.
inline constexpr std::string_view firstPressName = "_firstPress";
inline constexpr double firstBubbleRadius = 46;
// The ways back that a screen may show: its down arrow, and the close button of a view.
inline constexpr std::array<std::string_view, 2> waysBackNames{"downbtn", "closeBtn"};
inline constexpr Millis endingSignTurns{900};

// The foot of the band of buttons along the top of the stage, which lies in front of every screen.
inline constexpr double buttonsFoot = 52;

std::string twoDigits(int number);
std::string hintButtonName(int hint);
std::string videoButtonName(int video);

}  // namespace vantorels::levels
