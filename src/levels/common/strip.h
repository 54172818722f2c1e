// The inventory on screen, down the side bar or along the foot of the stage: its slots and scroll bar, the flight of
// an item into it, and dragging one out of it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "levels/common/input_gate.h"
#include "levels/common/inventory.h"
#include "levels/common/level_container.h"
#include "stage/scroll_bar.h"

namespace vantorels::levels {

// How far a finger may wander during a tap, in stage units, so that a tap is not taken for a drag.
inline constexpr double tapSlop = 8;
// The picture of an item dragged out of the side bar while a deed plays, where the finger took it, until its drop is
// made.
inline constexpr std::string_view waitingDropName = "mcWaitingDrop";

class Strip {
public:
    struct Hooks {
        std::function<bool(const Item&)> looking;  // true while the item is looked into: a press on it does nothing
        std::function<bool(const Item&)> hidden;   // its slot is kept for it, but shows nothing
        // It may not be taken up now, as another item's view is open: a press on it shows it chosen. A tap on it is a
        // tap still (`tapped`); a drag of it lights the way out of that view (`busy`).
        std::function<bool(const Item&)> held;
        stage::Script busy;
        std::function<void(const Item&)> tapped;  // pressed and let go without moving: it opens, if it can
        std::function<bool(const Item&)> secret;  // true while its inner view is unseen or holds more
        std::function<int(const Item&)> frame;    // of the pictures of items, the one that shows it as it is now
        // True if something took the item. Otherwise it shakes, and slides back to its slot.
        std::function<bool(const Item&, const stage::Clip& carried)> dropped;
        // Let go on a place that takes it only once something else is done first: true if that place has said what
        // comes first. The item does not go in, and its return is shaken, but it is no "not here": its slot lights in
        // the blue of what comes first, never red, and the place answers in place of `refused`. What comes first may
        // be lit on the thing, or in the item's own slot.
        std::function<bool(const Item&)> notReady;
        // Let go on another item in the strip: true if the inner view of either takes the other, and has opened.
        std::function<bool(const Item& item, const Item& onto)> droppedOn;
        stage::Script refused;
        stage::Script landed;
    };

    Strip(const LevelContext& context, const Options& options, Inventory& inventory, InputGate& gate, Hooks hooks);

    // Brings the slots up to date with the inventory.
    void rearrange();

    // Flies the item from the pointer, or from `from`, to the first free slot, with input off. It is held from the
    // moment it lands. An item that is made from one held, which it spends, flies onto that one's slot and takes its
    // place, so that the two never stand in the strip together. One taken while another flies, as two finds tapped on
    // their way into sight, sets out from where it was taken once the other has landed. Taken from `from`, the box
    // that the thing filled on the stage, it sets out as big as it was drawn there, and shrinks to its slot's size.
    void collect(const Item& item, int replaces = 0, std::optional<Rect> from = std::nullopt);
    bool flying() const { return flying_ != 0; }
    bool inFlight(const Item& item) const {
        return flying_ == item.id ||
               std::ranges::any_of(waiting_, [&](const Waiting& waiting) { return waiting.item.id == item.id; });
    }

    // The item is being used up, and leaves the inventory next. Carried, or lent, it has gone into the place that
    // took it, which draws it there from then on: the strip shows nothing of it. Otherwise it fades from its slot,
    // which the strip brings into sight first. Items spent together fade one after another, and the items after them
    // wait where they were until all have gone; then they close up at once, and the strip keeps its scroll until the
    // player has let it be a moment, unless no item is left in view.
    void spend(const Item& item);

    // Where, and how large, a lent item was last drawn at work: the middle of its picture on the stage, that picture's
    // width there as it stands unturned, and its turn.
    struct Drawn {
        Point centre;
        double width = 0;
        double turn = 0;
    };

    // The item is put aside while a deed uses it, and comes back to its slot afterwards: it flies back into its slot,
    // which the strip brings into sight, from where it was last drawn at work, as large and as turned as it was there,
    // shrinking as it goes; or, drawn nowhere at work, from where it was let go. One that the deed spends after all
    // goes from there.
    void lend(const Item& item);
    void giveBack(const Item& item, std::optional<Drawn> atWork = std::nullopt);

    // The item's slot lights for a while, as what is wanted first.
    void light(const Item& item, movie::Color color);
    // The red of a refused drop goes from every slot that shows it.
    void putOutRefusals();
    // The item rises a little in its slot and settles back, as a thing lifted and put down: what a tap on an item that
    // holds nothing to look into says, that it is a thing to take along and use, not a thing to read.
    void lift(const Item& item);

    // Ends a press without a drop; the item is back in its slot.
    void letGo();

    // A drop that waits to be made: the item, and where the middle of its picture stands on the stage.
    struct WaitingDrop {
        int item = 0;
        Point at;
    };
    // Draws the pictures of the drops that wait now, and of no others: it is told every frame, and whenever a drop
    // is made or given up, so that a drop that ends for any reason takes its picture along, and its item shows in its
    // slot again. Each stands over the stage, unlit and untouchable, as large as its slot shows it, and its slot shows
    // nothing for as long as it stands.
    void showWaiting(const std::vector<WaitingDrop>& drops);
    // Another screen shows. An item's name belongs to the screen where it was shown, and goes with it, unless the
    // item is still in hand; and where items have gone, the strip closes up to show all that it can at once, as it
    // does on the same screen after a pause.
    void screenChanged();

    // The item whose slot is in sight under that point, and not on its way out.
    std::optional<int> itemAt(Point point) const;
    // The middle of that item's slot on the stage, once the slots have settled, if it is held and in sight there.
    std::optional<Point> slotCentreOf(int id) const;
    void close();

private:
    struct Press {
        Item item;
        stage::Clip slot;
        Point home;
        Point from;           // where the pointer was pressed
        stage::Millis when;   // and when
        stage::Clip carried;  // absent when the press is not a drag
        bool moved = false;   // past the slop: the press is a drag, not a tap
    };

    void wireSlot(int index);
    void showName(int index);
    void downFun(int index);
    void upFun();
    void moveFun();
    void flyIn(const Item& item, int replaces, Rect from);
    void land(const Item& item, const stage::Clip& fly);
    std::optional<int> slotOf(int id) const;
    bool waits(int item) const;  // its picture stands for a drop that waits, and its slot shows nothing
    // A refused item shakes on its way back. Unless `answered`, the refusal is heard and its slot lights red.
    void sendBack(Press press, bool refused, bool answered = false);
    // The slot says no in red, for the item that it shows.
    void refuseIn(const stage::Clip& slot);
    // The slot lights in that colour for a while, for the item that it shows.
    void lightIn(const stage::Clip& slot, movie::Color color, stage::Millis holds, bool fades = false);
    // The slot under that point, other than the one that is carried there.
    std::optional<int> slotAt(Point point, const stage::Clip& carried) const;
    void backHome();
    std::vector<Item> shown() const;
    std::optional<Item> shownIn(int slot) const;
    struct Gap;
    const Gap* gapOf(int id) const;
    void fadeEnded();
    void closeGaps();
    void settleSlots();
    void settleComebacks();
    void settleSlide();
    void update(double position);
    void reveal(int index);
    void bringIntoSight(int first, int last);
    // Items wait out of sight before slots that stand empty at the strip's end.
    bool hidesItemsBeforeEmptySlots() const;
    void closeUpAfterAPause();
    // A slot still lifted is put down at once, before anything else moves or sizes it.
    void putDownLifted();
    void closeUpIfIdle();
    bool busy() const;           // the strip is in use, or on its way to rest, or a deed plays
    double firstInView() const;  // in slots
    double furthest() const;     // the first slot in view where the strip shows its last item at its end
    void scrollBy(double slots);
    void browse(double slots);
    void swipe();
    bool onStrip(Point point) const;
    void showMoreTabs() const;
    double slotsOutOfView() const;
    double along(Point point) const;  // its part along the strip
    double offsetAt(double position) const;

    const LevelContext& context_;
    const Options& options_;
    Inventory& inventory_;
    InputGate& gate_;
    Hooks hooks_;
    stage::Scope scope_;
    stage::Scope returns_;
    stage::Scope spends_;
    stage::Scope closes_;
    stage::Scope comebacks_;
    stage::Scope pause_;
    stage::Scope lifts_;
    stage::Clip lifted_;
    // The pictures of drops that wait, by item, as last drawn: only what `showWaiting` was last told.
    std::vector<std::pair<int, stage::Clip>> waitingPictures_;
    // The red of each slot that says no, and the item that it says it for: should another item come into the slot
    // meanwhile, the red goes, as it was not that one's.
    std::vector<std::unique_ptr<stage::Scope>> refusals_;
    std::vector<int> refusedFor_;

    stage::Clip container_;
    stage::Clip txtObject_;
    stage::Clip btnUp_;
    stage::Clip btnDown_;
    std::vector<stage::Clip> slots_;
    std::vector<Point> homes_;
    bool row_;
    const StripShape& shape_;
    double length_;  // of the slot list, in its own units
    double edge_;    // of the strip, on the stage: its left as a column, its top as a row
    stage::ScrollBar scrollBar_;

    std::optional<Press> press_;
    // An item that may not be taken up now, pressed: let go where it was pressed, it is a tap on it.
    struct HeldTap {
        Item item;
        Point from;
    };
    std::optional<HeldTap> heldTap_;
    std::optional<Press> returning_;  // a refused item on its way back
    // A stroke along the strip, which scrolls it; if it leaves the strip, it carries the item it began on after all.
    struct Swipe {
        Press press;
        double from;      // scroll position at its start
        bool at = false;  // the strip follows the finger at once, with no easing
    };
    std::optional<Swipe> swipe_;
    std::optional<Point> liftedAt_;  // where the last press on the strip ended
    int flying_ = 0;
    struct Waiting {
        Item item;
        int replaces;
        Rect from;
    };
    std::vector<Waiting> waiting_;  // taken while another flies, in the order taken
    int replacing_ = 0;             // the held item that the flying one is made from: its slot shows nothing
    int filled_ = 0;                // slots, when they were last brought up to date
    // A spent item that is still seen to go: its slot keeps its place meanwhile.
    struct Gap {
        int slot;  // among the slots as they are shown
        Item item;
        bool atPlace;  // it went into the place that took it, and its slot shows nothing
    };
    std::vector<Gap> gaps_;     // by slot
    int fading_ = 0;            // of those, the ones whose fade has not ended
    stage::Millis inSight_{};   // when the strip has scrolled far enough to show the slots that it brings into sight
    stage::Millis nextFade_{};  // the soonest that the next spent item may start to fade, after the one before
    static constexpr stage::Millis fadeFollows{250};
    std::vector<int> sliding_;                   // the slots that are moving up into the gaps that spent items left
    std::vector<int> comingBack_;                // the slots of lent items on their way back
    std::vector<std::pair<int, Point>> lentAt_;  // where each lent item was let go, on the stage
    // Where items have gone and left slots that stand empty at the end, the strip keeps its scroll while the player is
    // at work, so that the next press where an item stood takes it; once the player has let the strip be a moment, it
    // closes up, slowly enough to be seen.
    static constexpr stage::Millis closeUpAfter{1000};
    bool pausing_ = false;    // the close-up waits for the pause to end
    bool closingUp_ = false;  // the scroll that follows is that close-up
};

}  // namespace vantorels::levels
