// How a level writes its table: one statement for each screen.
//
//     closeUp("zoom3", "main2", "m2zm3").drop(stick, "i3_hit").gives(wheel).hint(3)
#pragma once

#include <concepts>

#include "levels/common/room.h"

namespace vantorels::levels {

// For an inner view of a set: shows those pieces that have been found, each a child of the clip. Looking at the whole
// set is what counts as having read it.
struct ShowsFound {
    std::string clip;
    std::vector<Reward> pieces;
    std::string allSeen;

    void operator()(Play& play) const;
};

class Statement {
public:
    explicit Statement(Screen screen) : screen_(std::move(screen)) {}
    operator Screen() const { return screen_; }

    // ---- The screen

    Statement& marks(std::string flag);
    // Set on a showing that finds those set already: a clue that reads only once its parts have all been seen.
    Statement& marks(std::string flag, Needs once);
    // The screen's own code sets the clue as it shows it, once those are set: until then the clue is not there to be
    // read, and from then until it is read the view still holds something, and its item wears its lens.
    Statement& reveals(std::string clue, Needs once = {});
    Statement& lying(Item item, std::string clip);  // the clip may be a dotted path
    // What lies in this close-up can be taken on its scene as well, from the copy there.
    Statement& takenFromScene();
    // Its scene's hotspot leads into it without the sound of a way taken.
    Statement& entersSilently();
    // Deeds elsewhere bring it up by themselves, as the level's rules ask, before the player may have come to it.
    Statement& broughtUp();
    Statement& leadsTo(std::string label, Needs needs = {});
    Statement& passage(Passage passage);
    Statement& shownWhen(Needs needs);
    Statement& opensWhen(Needs needs);
    // A close-up whose own deed closes it, and gives nothing, goes on into the close-up that is shownWhen the same.
    Statement& closedWhen(Needs needs);
    Statement& shows(std::string child, Needs when);
    Statement& hides(std::string child, Needs when);
    Statement& onShow(std::function<void(Play&)> script);
    // Begins a further fixture.
    Statement& with(std::string clip);

    // ---- Each of these adds a phase to the latest fixture

    Statement& click(std::string flag, std::string target = {});
    Statement& press(std::string button, std::string flag = {});
    Statement& drop(Item item, std::string flag, std::string target = {});
    Statement& lend(Item item, std::string flag, std::string target = {});
    Statement& drop(Drop drop);
    Statement& sockets(Sockets sockets);
    // Buttons `part` + 1, 2 and so on, pressed in any order. Each stays down, by a flag of its own; with a delay, each
    // goes down that long after its press.
    Statement& buttons(const Needs& flags, const std::string& part, Millis delay = 0ms);
    Statement& lock(Lock lock);
    Statement& awaits(Needs needs, std::string flag = {}, Needs alongside = {});
    // Plays each time the screen is shown with these set, and remembers nothing of it.
    Statement& awaitsEachTime(Needs needs);
    // For the latest wait or click: its flag is set when it has played to its end, not as it starts.
    Statement& markedAtEnd();
    template <std::derived_from<Puzzle> Kind>
    Statement& puzzle(Kind kind, Solve solve) {
        solve.puzzle = std::make_shared<const Kind>(std::move(kind));
        return phase(std::move(solve));
    }
    // For a task too small to be a class: the function is its `play`.
    Statement& puzzle(std::function<void(Board&)> play, Solve solve);

    // ---- The latest phase

    Statement& needs(Needs needs);
    // It needs that clue, and the prop wears the clue's badge, veiled until then (`withClueBadge`).
    Statement& waitsForClue(Needs clue);
    Statement& restsAt(std::string label, int frame = 0);
    Statement& playsFrom(std::string label, int frame = 0);
    Statement& lasts(int frames);
    Statement& after(Millis delay);
    // Input stays on from the deed until the clip rests again.
    Statement& keepsInput();
    // Input stays on through the delay after the deed, and goes off only as the clip plays on.
    Statement& keepsInputUntilItPlays();
    // The same for a skip of the latest puzzle, where it differs from its solve.
    Statement& skipKeepsInput();
    Statement& skipKeepsInputUntilItPlays();
    Statement& sound(std::string name);
    // The sound comes this long after the deed, however long the clip waits before it plays on.
    Statement& soundAfter(Millis wait);
    Statement& whileWaiting(std::function<void(Play&)> script);
    Statement& repeats(Millis pause = 0ms);
    Statement& sets(std::string flag);
    // Where the player is taken when it has played, as a deed in a close-up is watched on its scene.
    Statement& goesTo(std::string label);
    Statement& gives(Item item, std::string child = {});
    // What it took, handed back worked, as an empty can comes back filled: the place that wants the worked one takes
    // the other as right, only not yet.
    Statement& handsBack(Item worked, Item taken);
    // When the phase is done, unless told when.
    Statement& usesUp(Item item, Needs when = {});
    // Spent as `when` comes true, if it is held then; one taken later stays.
    Statement& usesUpIfHeld(Item item, Needs when);
    // The container is spent once all that it holds is taken, but stays itself, empty, until then.
    Statement& emptied(Item container, Needs when);
    // For an inner view: the item is spent as the view is closed, and the record needs no flag for it, as the item
    // has left the inventory by then.
    Statement& usesUpOnClose(Item item);
    // Also for the phases before it that have none.
    Statement& hint(int number, std::optional<Needs> needs = {});
    Statement& hintUntil(Needs needless);
    // For the last phase: once done, its hint is offered again on later showings, until these are set.
    Statement& hintAfterwards(Needs needless);
    // In place of the sign that the task suggests.
    Statement& hintSays(HintSign sign);

    // ---- The end of the latest fixture

    Statement& endsAt(std::string label, int frame = 0);
    Statement& whenDone(std::function<void(Play&)> script);
    Statement& jumps(Jump jump);
    Statement& endsLevel(Millis wait = 0ms);
    // The same, but play goes on through the wait, and the level ends when it is over, wherever the player is then.
    Statement& endsLevelAfterPlay(Millis wait);
    // Its rewards can be taken from its scene's copy as well as in the close-up, also in a level whose copies only
    // show them.
    Statement& offeredOnScene();

private:
    Statement& phase(Task task);
    Fixture& fixture();
    Phase& phase();
    Phase& skipped();  // the latest phase, which must be a puzzle with a skip

    Screen screen_;
};

Statement scene(std::string label, std::string back = {});
Statement closeUp(std::string label, std::string back, std::string clip = {});
Statement innerView(std::string label, Item opener, std::string clip = {});
Statement innerView(std::string label, std::initializer_list<Item> openers, std::string clip = {});

// Sockets that any of the items can fill, in the order of the flags. Their parts are `part` + 1, 2 and so on.
std::vector<Socket> inTurn(const std::vector<Item>& items, const Needs& flags, const std::string& part);

ShowsFound showsFound(std::string clip, std::vector<Reward> pieces, std::string allSeen);

// The flags prefix + first to prefix + last, each followed by the suffix.
Needs numbered(const std::string& prefix, int first, int last, const std::string& suffix = {});

}  // namespace vantorels::levels
