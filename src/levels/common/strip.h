// The inventory on screen, down the side bar or along the foot of the stage: its slots and scroll bar, the flight of
// an item into it, and dragging one out of it.
#pragma once

#include <functional>
#include <optional>

#include "levels/common/input_gate.h"
#include "levels/common/inventory.h"
#include "levels/common/level_container.h"
#include "stage/scroll_bar.h"

namespace vantorels::levels {

// How far a finger may wander during a tap, in stage units, so that a tap is not taken for a drag.
inline constexpr double tapSlop = 8;

class Strip {
public:
    struct Hooks {
        std::function<bool(const Item&)> looking;  // true while the item is looked into: a press on it does nothing
        std::function<bool(const Item&)> hidden;   // its slot is kept for it, but shows nothing
        std::function<bool(const Item&)> held;     // it may not be taken up now: a press on it says no
        std::function<void(const Item&)> tapped;   // pressed and let go without moving: it opens, if it can
        std::function<bool(const Item&)> secret;   // true while its inner view is unseen or holds more
        std::function<int(const Item&)> frame;     // of the pictures of items, the one that shows it as it is now
        // True if something took the item. Otherwise it shakes, and slides back to its slot.
        std::function<bool(const Item&, const stage::Clip& carried)> dropped;
        // Let go on another item in the strip: true if that one's inner view takes it, and has opened.
        std::function<bool(const Item& item, const Item& onto)> droppedOn;
        stage::Script refused;
        stage::Script landed;
    };

    Strip(const LevelContext& context, const Options& options, Inventory& inventory, InputGate& gate, Hooks hooks);

    // Brings the slots up to date with the inventory.
    void rearrange();

    // Flies the item from the pointer to the first free slot, with input off. It is held from the moment it lands.
    // An item that is made from one held, which it spends, flies onto that one's slot and takes its place, so that the
    // two never stand in the strip together.
    void collect(const Item& item, int replaces = 0);
    bool inFlight(const Item& item) const { return flying_ == item.id; }

    // The item has been used up: its picture goes into the place at that point, or fades from its slot. While it
    // fades there, the items after it wait a slot lower, and then move up into the gap.
    void spend(const Item& item, std::optional<Point> into = std::nullopt);

    // A new screen is shown: the strip may scroll back now over the slots that items have left, since nothing on it
    // is under the player's finger.
    void newScreen();

    // Ends a press without a drop; the item is back in its slot.
    void letGo();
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
    void showName(int index) const;
    void downFun(int index);
    void upFun();
    void moveFun();
    void land(const Item& item, const stage::Clip& fly);
    std::optional<int> slotOf(int id) const;
    void sendBack(Press press, bool refused);
    // The slot under that point, other than the one that is carried there.
    std::optional<int> slotAt(Point point, const stage::Clip& carried) const;
    void backHome();
    std::optional<Item> shownIn(int slot) const;
    void closeGap();
    void settleSlots();
    void update(double position);
    void reveal(int index);
    void scrollBy(double slots);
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
    std::optional<Press> returning_;  // a refused item on its way back
    // A stroke along the strip, which scrolls it; if it leaves the strip, it carries the item it began on after all.
    struct Swipe {
        Press press;
        double from;      // scroll position at its start
        bool at = false;  // the strip follows the finger at once, with no easing
    };
    std::optional<Swipe> swipe_;
    int flying_ = 0;
    int replacing_ = 0;     // the held item that the flying one is made from
    int filled_ = 0;        // slots, when they were last brought up to date
    bool backDue_ = false;  // items have gone while the strip was scrolled past them
    struct Gap {
        int slot;
        int item;
    };
    std::optional<Gap> gap_;      // where a spent item is fading from its slot
    std::optional<int> sliding_;  // the first of the slots that are moving up into such a gap
};

}  // namespace vantorels::levels
