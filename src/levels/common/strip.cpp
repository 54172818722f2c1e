#include "levels/common/strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "levels/common/tasks.h"
#include "stage/node.h"

namespace vantorels::levels {
namespace {

using stage::Clip;
using stage::Pointer;
using stage::PointerEvent;

// How long a finger rests on an item before it has taken the item up: a stroke along the strip then carries the item
// and does not scroll.
constexpr stage::Millis takenUpAfter = 300ms;
// The flown copy of an item is drawn twice as big as its slot shows it, and lands at this scale.
constexpr double landedScale = 0.5;
// As it slips into the strip, it shrinks to this, too small to be seen across the strip's edge.
constexpr double speckScale = landedScale / 25;
// How much larger an item shows for a moment as a tap lifts it.
constexpr double liftedScale = 1.18;

}  // namespace

Strip::Strip(const LevelContext& context, const Options& options, Inventory& inventory, InputGate& gate, Hooks hooks)
    : context_(context),
      options_(options),
      inventory_(inventory),
      gate_(gate),
      hooks_(std::move(hooks)),
      scope_(context.stage),
      returns_(context.stage),
      spends_(context.stage),
      closes_(context.stage),
      comebacks_(context.stage),
      pause_(context.stage),
      lifts_(context.stage),
      container_(context.gameMc["mcContent.mcContainer"]),
      txtObject_(context.gameMc["txtObject"]),
      btnUp_(context.gameMc["btnUp"]),
      btnDown_(context.gameMc["btnDown"]),
      row_(options.strip == StripLayout::Row),
      shape_(shapeOf(options.strip)),
      length_(row_ ? container_.localBounds().w : container_.localBounds().h),
      edge_(row_ ? container_.bounds().y : container_.bounds().x),
      scrollBar_(context.stage, context.gameMc["_mcScrollbar"], [this](double position) { update(position); }) {
    for (int index = 0; index < inventaryitemcount; ++index) {
        refusals_.push_back(std::make_unique<stage::Scope>(context.stage));
        refusedFor_.push_back(0);
        wireSlot(index);
    }

    const Clip root = context.stage.root();
    // Each touch begins the pause before a close-up afresh.
    scope_.on(root, Pointer::Press, [this](const PointerEvent&) {
        if (pausing_) closeUpAfterAPause();
    });
    scope_.on(root, Pointer::Release, [this](const PointerEvent&) { upFun(); });
    scope_.on(root, Pointer::Move, [this](const PointerEvent&) { moveFun(); });
    scope_.on(root, Pointer::Leave, [this](const PointerEvent&) {
        swipe_.reset();
        letGo();
        closeUpAfterAPause();
    });
    scope_.on(container_, Pointer::Wheel, [this](const PointerEvent& event) { browse(-event.wheel); });
    scope_.onPress(btnUp_, [this] { browse(-shape_.slotsInView / 2.0); });
    scope_.onPress(btnDown_, [this] { browse(shape_.slotsInView / 2.0); });
    scope_.onEnd([this] { gate_.lift(this); });
    rearrange();
}

void Strip::wireSlot(int index) {
    const Clip slot = slots_.emplace_back(container_["i" + std::to_string(index + 1)]);
    homes_.push_back(slot.position());
    scope_.onPress(slot, [this, index] { downFun(index); });
    if (options_.hoverNames == HoverNames::Never) return;
    const Pointer hover = options_.hoverNames == HoverNames::OnMove ? Pointer::Move : Pointer::Over;
    // A finger that strokes over the slot, from a press somewhere else, is no hover: the name would stay once it lifts.
    scope_.on(slot, hover, [this, index](const PointerEvent&) {
        if (!context_.stage.pointerDown()) showName(index);
    });
    scope_.on(slot, Pointer::Out, [this](const PointerEvent&) {
        if (!press_) txtObject_.setText("");
    });
}

void Strip::showName(int index) {
    // Where a finger has just been lifted, the pointer may linger over a slot that the strip has scrolled under it:
    // that is no hover, and names nothing until the pointer moves on.
    if (liftedAt_ && distance(context_.stage.pointer(), *liftedAt_) <= tapSlop) return;
    liftedAt_.reset();
    const auto item = shownIn(index);
    if (item && !gapOf(item->id) && !press_ && !swipe_) txtObject_.setText(std::string(item->name));
}

void Strip::rearrange() {
    putDownLifted();
    const bool held = std::ranges::any_of(
        gaps_, [this](const Gap& gap) { return inventory_.holds(gap.item.id) && !inventory_.leaving(gap.item.id); });
    if (!gaps_.empty() && fading_ == 0 && !held && !press_ && !swipe_ && !returning_) return closeGaps();
    filled_ = static_cast<int>(shown().size());
    // The player scrolls no further than shows the last item, by the scroll bar too: past it there are only slots that
    // stand empty.
    scrollBar_.setReach(furthest() / slotsOutOfView());
    // Items that go are seen to go, and the others close up behind them. The strip keeps its scroll as they do: the
    // items in view before the gap stay where the player saw them, and the next press where one was takes what was
    // there. Empty slots may then show at the end for a moment, while the tab over it counts those out of sight
    // before them, until the strip closes up after a pause; but where no item at all is left in view, it scrolls back
    // at once to show the last of them, so that the side bar never looks empty while it holds something. Never under
    // the finger, nor while an item flies in.
    if (gaps_.empty() && !press_ && !swipe_ && flying_ == 0 && filled_ > 0 && firstInView() > filled_ - 0.01)
        scrollBar_.moveTo(furthest() / slotsOutOfView());
    if (!pausing_) closeUpAfterAPause();
    showMoreTabs();
    for (int index = 0; index < inventaryitemcount; ++index) {
        const auto item = shownIn(index);
        const Gap* gap = item ? gapOf(item->id) : nullptr;
        slots_[index].gotoAndStop(item ? hooks_.frame(*item) : 1);
        // A lent item that its deed spends is seen to go from its slot, unless it goes from where it was used.
        slots_[index].setVisible(item && (gap ? !gap->atPlace : !inventory_.aside(item->id)) && !hooks_.hidden(*item) &&
                                 !waits(item->id) && item->id != replacing_);
        slots_[index].find(secretMarkName).setVisible(item && !gap && hooks_.secret(*item));
        if (refusedFor_[index] != 0 && (!item || item->id != refusedFor_[index])) {
            refusals_[index]->cancel();
            refusedFor_[index] = 0;
            slots_[index].setGlow(std::nullopt);
        }
    }
}

// What the slots show: the items held, and where spent items are still seen to go, those in the slots that they had.
std::vector<Item> Strip::shown() const {
    std::vector<Item> items;
    for (int index = 0; const auto item = inventory_.inSlot(index); ++index)
        if (!gapOf(item->id)) items.push_back(*item);
    for (const Gap& gap : gaps_)
        items.insert(items.begin() + std::min<std::ptrdiff_t>(gap.slot, std::ssize(items)), gap.item);
    return items;
}

std::optional<Item> Strip::shownIn(int slot) const {
    const std::vector<Item> items = shown();
    return slot < std::ssize(items) ? std::optional(items[slot]) : std::nullopt;
}

const Strip::Gap* Strip::gapOf(int id) const {
    const auto gap = std::ranges::find(gaps_, id, [](const Gap& gap) { return gap.item.id; });
    return gap == gaps_.end() ? nullptr : &*gap;
}

// Under a finger the slots keep their places: they close up once it lets go.
void Strip::fadeEnded() {
    if (--fading_ <= 0 && !press_ && !swipe_ && !returning_) closeGaps();
}

// The items after the spent ones move up into their slots; the strip does not scroll, so that no item before the gaps
// moves.
void Strip::closeGaps() {
    if (gaps_.empty()) return;
    spends_.cancel();
    nextFade_ = {};
    const std::vector<Item> before = shown();
    for (const Gap& gap : gaps_) slots_[gap.slot].setPose({.x = homes_[gap.slot].x, .y = homes_[gap.slot].y});
    gaps_.clear();
    fading_ = 0;
    const std::vector<Item> after = shown();
    filled_ = static_cast<int>(after.size());
    rearrange();
    closeUpAfterAPause();
    for (int index = 0; index < std::ssize(after); ++index) {
        const auto old = std::ranges::find(before, after[index].id, &Item::id) - before.begin();
        const Point from = homes_[old];
        if (!slots_[index].visible() || distance(from, homes_[index]) < 0.5) continue;
        sliding_.push_back(index);
        slots_[index].setPosition(from);
        closes_.tween(slots_[index], {.position = homes_[index], .time = 300ms, .ease = Ease::QuadOut},
                      [this, index] { std::erase(sliding_, index); });
    }
}

// At once, when the strip is needed as it will be.
void Strip::settleSlots() {
    settleComebacks();
    closeGaps();
    settleSlide();
}

void Strip::settleComebacks() {
    comebacks_.cancel();
    for (const int index : std::exchange(comingBack_, {}))
        slots_[index].setPose({.x = homes_[index].x, .y = homes_[index].y});
}

void Strip::settleSlide() {
    closes_.cancel();
    for (const int index : std::exchange(sliding_, {})) slots_[index].setPosition(homes_[index]);
}

void Strip::downFun(int index) {
    putDownLifted();
    // A spent item that is still seen to go has left the inventory: its picture takes no press. One on another item
    // ends the fade there and then, and takes up that item, which stays under the finger as the others close up.
    const auto pressed = shownIn(index);
    if (pressed && gapOf(pressed->id)) return;
    const Point under = slots_[index].positionOnStage();
    settleSlots();
    if (const auto now = pressed ? slotOf(pressed->id) : std::nullopt) index = *now;
    const auto item = inventory_.inSlot(index);
    const Clip slot = slots_[index];
    // An item caught on its way back is taken up where it is; but where it passes over another item of the strip, the
    // press was aimed at that one, which it takes up, and the one on its way is home at once.
    const bool gliding = returning_ && returning_->slot == slot && returning_->carried == slot;
    if (const std::optional<int> under = gliding ? slotAt(context_.stage.pointer(), slot) : std::nullopt;
        under && onStrip(context_.stage.pointer()) && shownIn(*under) && !gapOf(shownIn(*under)->id)) {
        backHome();
        return downFun(*under);
    }
    const bool caught = gliding;
    const Point home = caught ? returning_->home : slot.position();
    if (caught) {
        returns_.cancel();
        returning_.reset();
    }
    backHome();
    if (press_ || !item) return;
    liftedAt_.reset();
    showName(index);
    // Not a no: the item is there, and is looked into once the view that is open has been left.
    if (hooks_.held(*item)) {
        refusals_[index]->cancel();
        refusedFor_[index] = item->id;
        pulse(*refusals_[index], slot, heldColour, wantShows);
        heldTap_ = HeldTap{.item = *item, .from = context_.stage.pointer()};
        return;
    }
    press_ = Press{
        .item = *item, .slot = slot, .home = home, .from = context_.stage.pointer(), .when = context_.stage.now()};
    if (hooks_.looking(*item)) return;

    if (options_.dragCopy.empty()) {
        press_->carried = slot;
        slot.raise();
        slot.setPosition(slot.positionFor(under));
    } else if (const auto copy = context_.sndAD->library.find(options_.dragCopy);
               copy != context_.sndAD->library.end()) {
        press_->carried = context_.stage.root().add(copy->second, "movieMc1");
        press_->carried.gotoAndStop(hooks_.frame(*item));
        press_->carried.setPosition(context_.stage.pointer());
        slot.hide();
    } else {
        context_.stage.fault("the movie has no " + options_.dragCopy);
    }
    press_->carried.startDrag();
}

void Strip::moveFun() {
    if (swipe_) return swipe();
    if (!press_ || press_->moved) return;
    const Point pointer = context_.stage.pointer();
    if (distance(pointer, press_->from) <= tapSlop) return;
    press_->moved = true;
    // A stroke that runs along the strip and stays on it scrolls it, when there is more than it shows.
    const Point way = pointer - press_->from;
    const double lengthwise = std::abs(along(way));
    const double crosswise = std::abs(row_ ? way.y : way.x);
    // Where a copy is carried in place of the slot, the stroke carries it, as before; so it does after the finger has
    // rested on the item a moment, as it takes the item up.
    if (press_->carried != press_->slot || lengthwise < 2 * crosswise || !onStrip(pointer) ||
        filled_ <= shape_.slotsInView || context_.stage.now() - press_->when >= takenUpAfter)
        return;
    press_->carried.stopDrag();
    press_->carried.setPosition(press_->home);
    swipe_ = Swipe{.press = *press_, .from = scrollBar_.position()};
    press_.reset();
    txtObject_.setText("");
    swipe();
}

bool Strip::onStrip(Point point) const {
    return (row_ ? point.y : point.x) >= edge_;
}

void Strip::swipe() {
    const Point pointer = context_.stage.pointer();
    Swipe& swipe = *swipe_;
    // The list moves with the finger: a stage unit of stroke is one of the list's, at its scale.
    const double moved = along(pointer) - along(swipe.press.from);
    const double range = (length_ - shape_.shown) * shape_.scale;
    const double wanted = swipe.from - moved / range;
    // Where the list has no more items to bring into view, the finger goes on alone, towards another item: it carries
    // its own there.
    const double furthest = std::max(swipe.from, std::max(0, filled_ - shape_.slotsInView) / slotsOutOfView());
    const double beyond = std::max(-wanted, wanted - furthest) * range;
    if (!onStrip(pointer) || beyond > along(shape_.cell) * shape_.scale / 2) {
        // Taken out of the strip after all: the strip goes back to where it stood, and the item comes along.
        swipe.at = true;
        scrollBar_.moveTo(swipe.from);
        Press press = std::exchange(swipe_, std::nullopt)->press;
        const Point grip = press.slot.positionOnStage() - press.from;
        press_ = press;
        press.carried.raise();
        press.carried.setPosition(press.carried.positionFor(pointer + grip));
        press.carried.startDrag();
        return;
    }
    swipe_->at = true;
    scrollBar_.moveTo(wanted);
    if (swipe_) swipe_->at = false;
}

void Strip::upFun() {
    closeUpAfterAPause();
    if (press_ || swipe_ || heldTap_) liftedAt_ = context_.stage.pointer();
    if (const std::optional<HeldTap> held = std::exchange(heldTap_, std::nullopt)) {
        txtObject_.setText("");
        if (distance(context_.stage.pointer(), held->from) > tapSlop) {
            if (hooks_.busy) hooks_.busy();
        } else if (gate_.open()) {
            hooks_.tapped(held->item);
        }
        return;
    }
    moveFun();
    // A stroke along the strip ends on a whole slot.
    if (swipe_) {
        swipe_.reset();
        const double first = std::round(scrollBar_.position() * slotsOutOfView());
        return scrollBar_.moveTo(first / slotsOutOfView());
    }
    // A tap only opens: it is never a drop, and a drag never opens.
    if (press_ && press_->carried && !press_->moved) {
        const Item item = press_->item;
        letGo();
        if (gate_.open()) hooks_.tapped(item);
        return;
    }
    if (!press_ || !press_->carried) return letGo();
    const Press press = *press_;
    // Let go over the strip, it has only been put back.
    const Point pointer = context_.stage.pointer();
    const bool putBack = (row_ ? pointer.y : pointer.x) >= edge_;
    const bool open = gate_.open();
    // What took the item has spent it, if it did, into the place where it was let go.
    if (open && hooks_.dropped(press.item, press.carried)) return letGo();
    if (!press_ || press_->slot != press.slot) return letGo();
    // On another item whose inner view takes it, that view opens, so that the player sees where it goes; another
    // item refuses it, as any place does that does not want it. Anywhere else over the strip it has only been put
    // back.
    if (putBack) {
        const std::optional<int> under = slotAt(pointer, press.slot);
        const std::optional<Item> onto = under ? shownIn(*under) : std::nullopt;
        if (!open || !onto || onto->id == press.item.id || gapOf(onto->id) ||
            (hooks_.droppedOn && hooks_.droppedOn(press.item, *onto)))
            return letGo();
        refuseIn(slots_[*under]);
        press_.reset();
        return sendBack(press, true);
    }
    press_.reset();
    // While input is off nothing could have taken it: it glides back, and is not refused.
    if (!open) return sendBack(press, false);
    // A right item that comes too early does not go in, but it is no "not here": its slot lights in the blue of
    // "this first" before the place answers, so that where the item itself comes first, its slot ends lit as that.
    // Where the place has nothing to say, the drop is refused outright, in red.
    lightIn(press.slot, wantColour, wantShows);
    if (!hooks_.notReady || !hooks_.notReady(press.item)) {
        refuseIn(press.slot);
        hooks_.refused();
    }
    sendBack(press, true, true);
}

void Strip::spend(const Item& item) {
    putDownLifted();
    if (gapOf(item.id)) return;
    // Slots that are still on their way come to rest first, so that each fades where it stands.
    settleComebacks();
    settleSlide();
    const std::vector<Item> items = shown();
    const auto found = std::ranges::find(items, item.id, &Item::id);
    bool into = press_ && press_->item.id == item.id;
    const auto lent = std::ranges::find(lentAt_, item.id, &std::pair<int, Point>::first);
    if (lent != lentAt_.end()) {
        into = into || inventory_.aside(item.id);
        lentAt_.erase(lent);
    }
    if (found == items.end()) return;
    const int slot = static_cast<int>(found - items.begin());
    // One whose slot shows nothing, as it is looked into, has nothing there to fade.
    const bool gone = into || hooks_.hidden(item);
    gaps_.insert(std::ranges::upper_bound(gaps_, slot, {}, &Gap::slot), Gap{slot, item, gone});
    // One that goes into a place has left its slot already: the others close up as soon as it has left the
    // inventory, unless they wait for items that fade from their slots.
    if (gone) return rearrange();
    // The fade is only a picture: the player stays as free as the deed leaves them. Several that go at once go one
    // after another, each brought into sight in its turn, so that each is seen to go.
    ++fading_;
    const Millis now = context_.stage.now();
    const Millis turn = std::max(now, nextFade_);
    nextFade_ = turn + fadeFollows;
    const Clip clip = slots_[slot];
    const auto fade = [this, clip, slot] {
        bringIntoSight(slot, slot);
        rearrange();
        const Millis wait = std::max(0ms, inSight_ - context_.stage.now());
        spends_.after(wait, [this, clip] {
            spends_.tween(clip, {.scale = 0.3, .alpha = 0, .time = 450ms, .ease = Ease::QuadIn},
                          [this] { fadeEnded(); });
        });
    };
    if (turn == now) return fade();
    rearrange();
    spends_.after(turn - now, fade);
}

void Strip::lend(const Item& item) {
    putDownLifted();
    std::erase_if(lentAt_, [&](const auto& lent) { return lent.first == item.id; });
    if (press_ && press_->item.id == item.id) lentAt_.emplace_back(item.id, press_->carried.bounds().centre());
    inventory_.putAside(item.id);
    rearrange();
}

void Strip::giveBack(const Item& item, std::optional<Drawn> atWork) {
    putDownLifted();
    const auto lent = std::ranges::find(lentAt_, item.id, &std::pair<int, Point>::first);
    const std::optional<Point> from = lent == lentAt_.end() ? std::nullopt : std::optional(lent->second);
    if (lent != lentAt_.end()) lentAt_.erase(lent);
    if (!inventory_.aside(item.id)) return;
    inventory_.bringBack(item.id);
    const std::vector<Item> items = shown();
    const auto found = std::ranges::find(items, item.id, &Item::id);
    if (found == items.end()) return rearrange();
    const int index = static_cast<int>(found - items.begin());
    bringIntoSight(index, index);
    rearrange();
    const Clip slot = slots_[index];
    if (!slot.visible() || std::ranges::find(comingBack_, index) != comingBack_.end()) return;
    comingBack_.push_back(index);
    // Its flight home says that it came back. Once there it wears no light: a lit slot would read as an item chosen,
    // or as one still wanted where it was used, and the player chose neither.
    const auto home = [this, index] { std::erase(comingBack_, index); };
    slot.raise();
    // Whatever the strip scrolls meanwhile, the flight ends in the slot, since the slot moves with it. Seen at work,
    // it sets out just as it stood there, and shrinks into its slot on its way, so that no second, smaller copy of it
    // is seen where it worked.
    if (atWork) {
        const Rect own = slot.localBounds();
        const double wide = own.w * distance(slot.toStage(own.centre()), slot.toStage(own.centre() + Point{1, 0}));
        if (wide > 0 && atWork->width > 0) {
            slot.setPosition(slot.positionFor(atWork->centre));
            slot.setScale(atWork->width / wide);
            slot.setRotation(atWork->turn);
            return comebacks_.tween(
                slot, {.position = homes_[index], .scale = 1, .rotation = 0, .time = 450ms, .ease = Ease::QuadInOut},
                home);
        }
    }
    // Lent by level code, with no finger on it, it grows back in its slot.
    if (!from) {
        slot.setScale(0);
        return comebacks_.tween(slot, {.scale = 1, .time = 250ms}, home);
    }
    slot.setPosition(slot.positionFor(*from));
    comebacks_.tween(slot, {.position = homes_[index], .time = 450ms, .ease = Ease::QuadInOut}, home);
}

void Strip::refuseIn(const Clip& slot) {
    lightIn(slot, refusalColour, dropRefusalShows, true);
}

void Strip::putOutRefusals() {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Clip& slot = slots_[index];
        if (!litIn(slot, refusalColour)) continue;
        refusals_[index]->cancel();
        putOut(slot);
    }
}

void Strip::lightIn(const Clip& slot, movie::Color color, stage::Millis holds, bool fades) {
    const auto index = std::ranges::find(slots_, slot) - slots_.begin();
    if (index == std::ssize(slots_)) return;
    refusals_[index]->cancel();
    const auto item = shownIn(static_cast<int>(index));
    refusedFor_[index] = item ? item->id : 0;
    pulse(*refusals_[index], slot, color, holds, fades);
}

void Strip::lift(const Item& item) {
    const std::optional<int> index = slotOf(item.id);
    if (!index || gapOf(item.id)) return;
    putDownLifted();
    const Clip slot = slots_[*index];
    lifted_ = slot;
    lifts_.tween(slot, {.scale = liftedScale, .time = 110ms, .ease = Ease::QuadOut}, [this, slot] {
        lifts_.tween(slot, {.scale = 1, .time = 220ms, .ease = Ease::QuadIn}, [this] { lifted_ = {}; });
    });
}

void Strip::putDownLifted() {
    lifts_.cancel();
    if (const Clip slot = std::exchange(lifted_, {})) slot.setScale(1);
}

void Strip::light(const Item& item, movie::Color color) {
    const std::optional<int> index = slotOf(item.id);
    if (!index) return;
    refusals_[*index]->cancel();
    refusedFor_[*index] = item.id;
    pulse(*refusals_[*index], slots_[*index], color, wantShows);
}

// A shake says no, whatever the reason; the slide shows where the item still is.
void Strip::sendBack(Press press, bool refused, bool answered) {
    // While the item is still carried, the pointer passes through it to the place it was let go on. Back in its slot,
    // the item itself glows red for a while.
    if (refused && !answered) {
        hooks_.refused();
        refuseIn(press.slot);
    }
    press.carried.stopDrag();
    txtObject_.setText("");
    Point home = press.home;
    if (press.carried != press.slot) {
        rearrange();
        home = press.carried.positionFor(press.slot.bounds().centre());
        press.slot.setAlpha(0);
    }
    const Clip carried = press.carried;
    const Point from = carried.position();
    returning_ = std::move(press);
    const auto slide = [this, carried, home] {
        returns_.tween(carried, {.position = home, .time = 260ms, .ease = Ease::QuadInOut}, [this] { backHome(); });
    };
    if (!refused) return slide();
    returns_.tween(carried, {.position = from + Point{14, 0}, .time = 50ms}, [this, carried, from, slide] {
        returns_.tween(carried, {.position = from - Point{14, 0}, .time = 90ms}, [this, carried, from, slide] {
            returns_.tween(carried, {.position = from + Point{8, 0}, .time = 70ms}, slide);
        });
    });
}

// Also at once, when the player reaches for an item before it is back.
void Strip::backHome() {
    returns_.cancel();
    if (!returning_) return;
    const Press press = *std::exchange(returning_, std::nullopt);
    if (press.carried != press.slot) press.carried.remove();
    press.slot.setAlpha(1);
    press.slot.setPosition(press.home);
    rearrange();
}

void Strip::screenChanged() {
    if (press_) return;
    txtObject_.setText("");
    // A new screen is looked at afresh, and the strip with it: it shows as many of its items as it can, so that none
    // waits out of sight before slots that stand empty. On the screen where items went, it kept its scroll.
    if (!swipe_ && flying_ == 0 && gaps_.empty() && hidesItemsBeforeEmptySlots()) {
        pause_.cancel();
        pausing_ = false;
        scrollBar_.moveTo(furthest() / slotsOutOfView());
    }
}

bool Strip::busy() const {
    return press_ || swipe_ || heldTap_ || returning_ || flying_ != 0 || !gaps_.empty() || !sliding_.empty() ||
           !comingBack_.empty() || !gate_.open();
}

bool Strip::hidesItemsBeforeEmptySlots() const {
    return firstInView() > furthest() + 0.01;
}

// The pause begins again.
void Strip::closeUpAfterAPause() {
    pause_.cancel();
    pausing_ = hidesItemsBeforeEmptySlots();
    if (pausing_) pause_.after(closeUpAfter, [this] { closeUpIfIdle(); });
}

// Never under a finger, nor while an item is on its way or a deed plays: a finger that is down begins the pause again
// as it lifts, and the pause begins again as the strip and the deed come to rest.
void Strip::closeUpIfIdle() {
    pausing_ = false;
    if (!hidesItemsBeforeEmptySlots() || context_.stage.pointerDown()) return;
    if (busy()) {
        pausing_ = true;
        return pause_.after(100ms, [this] {
            if (busy())
                closeUpIfIdle();
            else
                closeUpAfterAPause();
        });
    }
    closingUp_ = true;
    scrollBar_.moveTo(furthest() / slotsOutOfView());
    closingUp_ = false;
}

void Strip::letGo() {
    heldTap_.reset();
    if (!press_) return;
    press_->carried.stopDrag();
    if (press_->carried != press_->slot) press_->carried.remove();
    press_->slot.setPosition(press_->home);
    press_.reset();
    txtObject_.setText("");
    rearrange();
}

void Strip::showWaiting(const std::vector<WaitingDrop>& drops) {
    const std::vector<Item> items = shown();
    const auto indexOf = [&](int item) -> std::optional<std::size_t> {
        const auto found = std::ranges::find(items, item, &Item::id);
        if (found == items.end() || gapOf(item) || !inventory_.holds(item)) return std::nullopt;
        return static_cast<std::size_t>(found - items.begin());
    };
    bool changed = false;
    std::erase_if(waitingPictures_, [&](const std::pair<int, Clip>& picture) {
        const bool waits =
            indexOf(picture.first) && std::ranges::find(drops, picture.first, &WaitingDrop::item) != drops.end();
        if (!waits) picture.second.remove();
        changed = changed || !waits;
        return !waits;
    });
    const Clip gameMc = context_.gameMc;
    for (const WaitingDrop& drop : drops) {
        const std::optional<std::size_t> index = indexOf(drop.item);
        if (!index) continue;
        const Clip slot = slots_[*index];
        auto picture = std::ranges::find(waitingPictures_, drop.item, &std::pair<int, Clip>::first);
        if (picture == waitingPictures_.end()) {
            const std::shared_ptr<const stage::Node> node = slot.node();
            if (!node || !node->timeline) continue;
            const Clip copy = gameMc.add(movie::Symbol{node->timeline}, std::string(waitingDropName));
            copy.gotoAndStop(hooks_.frame(items[*index]));
            copy.setTouch(stage::Touch::None);
            if (const Clip mark = copy.find(secretMarkName)) mark.setVisible(hooks_.secret(items[*index]));
            const auto scaleOf = [](const Clip& clip) { return distance(clip.toStage({0, 0}), clip.toStage({1, 0})); };
            copy.setScale(scaleOf(slot) / scaleOf(gameMc));
            copy.raise();
            picture = waitingPictures_.insert(waitingPictures_.end(), {drop.item, copy});
            changed = true;
        }
        const Clip& copy = picture->second;
        copy.setPosition(copy.positionFor(copy.positionOnStage() + drop.at - copy.bounds().centre()));
    }
    if (changed) rearrange();
}

bool Strip::waits(int item) const {
    return std::ranges::find(waitingPictures_, item, &std::pair<int, Clip>::first) != waitingPictures_.end();
}

std::optional<int> Strip::slotAt(Point point, const stage::Clip& carried) const {
    for (int index = 0; index < static_cast<int>(slots_.size()); ++index)
        if (slots_[index] != carried && slots_[index].showing() && slots_[index].bounds().contains(point)) return index;
    return std::nullopt;
}

std::optional<int> Strip::itemAt(Point point) const {
    const std::optional<int> slot = onStrip(point) ? slotAt(point, {}) : std::nullopt;
    const std::optional<Item> item = slot ? shownIn(*slot) : std::nullopt;
    if (!item || gapOf(item->id) || !inventory_.holds(item->id)) return std::nullopt;
    return item->id;
}

std::optional<Point> Strip::slotCentreOf(int id) const {
    const std::vector<Item> items = shown();
    const auto found = std::ranges::find(items, id, &Item::id);
    if (found == items.end() || gapOf(id) || !inventory_.holds(id)) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - items.begin());
    const Clip slot = slots_[index];
    // Where it comes to rest, should it still be sliding up into a gap.
    const Point centre = slot.bounds().centre() - slot.positionOnStage() + container_.toStage(homes_[index]);
    const Clip there = context_.stage.clipAt(centre, stage::InputOff::Counts);
    if (!slot.showing() || !slot.contains(there)) return std::nullopt;
    return centre;
}

std::optional<int> Strip::slotOf(int id) const {
    for (int index = 0; index < inventory_.size(); ++index)
        if (inventory_.inSlot(index)->id == id) return index;
    return std::nullopt;
}

void Strip::collect(const Item& item, int replaces, std::optional<Rect> from) {
    putDownLifted();
    const Rect start = from.value_or(Rect{context_.stage.pointer().x, context_.stage.pointer().y, 0, 0});
    if (flying_ != 0) {
        waiting_.push_back({item, replaces, start});
        return;
    }
    flyIn(item, replaces, start);
}

void Strip::flyIn(const Item& item, int replaces, Rect from) {
    // Slots that close up go on sliding: the copy aims at where its slot comes to rest.
    settleComebacks();
    closeGaps();
    gate_.block(this);
    const std::optional<int> replaced = replaces ? slotOf(replaces) : std::nullopt;
    flying_ = item.id;
    // What the item is made from is spent the moment it is made: its slot shows nothing while the copy flies there,
    // as does one that shows the item already, as it was made in a view, so that one copy is in sight at every moment.
    replacing_ = replaced ? replaces : 0;
    const int index = replaced.value_or(inventory_.size());
    rearrange();
    reveal(index);

    const Clip fly = context_.gameMc[options_.flyClip];
    fly.gotoAndStop(hooks_.frame(item));
    fly.setAlpha(1);
    fly.show();
    // An item with a secret wears its lens from the moment it is taken, on its way to the slot too.
    fly.find(secretMarkName).setVisible(hooks_.secret(item));
    fly.setScale(1);
    fly.setPosition(fly.positionFor(from.centre()));
    const Rect own = fly.bounds();
    const Point start = from.centre();
    // How far the copy reaches from its middle at its own size, its lens included: towards the strip, and away from it.
    const double reach = std::max(row_ ? own.bottom() - start.y : own.right() - start.x, 0.0);
    const double behind = std::max(row_ ? start.y - own.y : start.x - own.x, 0.0);

    // Aim at the middle of the slot, where it will be once the strip has finished scrolling: the copy goes into its
    // own slot alone, and never seems to go into the one beside it.
    const double scrollLeft = offsetAt(scrollBar_.position()) - along(container_.position());
    const Point middle = homes_[index] + (row_ ? Point{scrollLeft, 0} : Point{0, scrollLeft});
    const Point target = container_.toStage(middle);

    // Towards the strip, on the stage, and the strip's rim on that line, less a unit that the rounding of a picture's
    // edge may take.
    const auto toStrip = [this](Point point) { return row_ ? point.y : point.x; };
    const auto withToStrip = [this](Point point, double value) {
        return row_ ? Point{point.x, value} : Point{value, point.y};
    };
    const double rim = (row_ ? stripInRow.room.bottom() : sideBarLeft) - 1;
    const Millis flight = options_.flightTime;
    const Millis crossing = std::min<Millis>(200ms, flight / 3);
    const auto landHere = [this, fly, item] { land(item, fly); };

    // The strip comes to rest before the copy darts into it, so that the slot is where the copy aims: a close-up that
    // was under way as the item was taken is slow, and would still be sliding as the copy landed.
    const Point rest = row_ ? Point{offsetAt(scrollBar_.position()), container_.position().y}
                            : Point{container_.position().x, offsetAt(scrollBar_.position())};
    if (distance(container_.position(), rest) > 0.01)
        scope_.tween(container_, {.position = rest, .time = flight - crossing, .ease = Ease::QuadOut});

    // Taken over the strip, it is there already: it glides into its slot at the size that its slot shows it.
    if (toStrip(start) - landedScale * behind >= rim) {
        fly.setScale(landedScale);
        return scope_.tween(fly, {.position = fly.positionFor(target), .time = flight, .ease = Ease::QuadOut},
                            landHere);
    }

    // It sets out as big as the thing was drawn where it was taken, and shrinks in step with its way to the spot
    // beside its slot, at the strip's rim, where it is as big as its slot shows it: it never grows on its way, nor sets
    // out smaller than its slot, and, taken close to the strip, no larger than the rim leaves room for. There it slips
    // into the strip: it shrinks into the rim, and a speck of it darts into its slot, which grows from it. So no frame
    // of it over the strip is larger than the slot, and none lies across the strip's edge, half over the scene: it is
    // seen outside the strip or inside its slot.
    const double drawn = own.empty() || from.empty() ? 1 : std::min(from.w / own.w, from.h / own.h);
    double setOut = std::clamp(drawn, landedScale, 1.0);
    if (reach > 0) setOut = std::clamp((rim - toStrip(start)) / reach, landedScale, setOut);
    fly.setScale(setOut);
    // Taken so close to the rim that it would reach over it at its slot's size, it sets out at that size from just
    // short of the rim, beside where it was taken, and shrinks into the rim from there: no frame of it lies across the
    // strip's edge at a size that its slot does not show.
    const double besideAt = rim - landedScale * reach;
    const bool far = toStrip(start) < besideAt;
    const Point beside = withToStrip(far ? target : start, besideAt);
    const Point atRim = beside + withToStrip({}, (landedScale - speckScale) * reach);
    const Millis shrinking = crossing * 3 / 4;
    const Millis way = far ? flight - crossing : 0ms;
    if (!far) {
        fly.setScale(landedScale);
        fly.setPosition(fly.positionFor(beside));
    }
    const auto dart = [this, fly, target, crossing, shrinking, landHere] {
        scope_.tween(fly, {.position = fly.positionFor(target), .time = crossing - shrinking, .ease = Ease::Linear},
                     landHere);
    };
    const auto slipIn = [this, fly, atRim, shrinking, dart] {
        scope_.tween(fly,
                     {.position = fly.positionFor(atRim), .scale = speckScale, .time = shrinking, .ease = Ease::QuadIn},
                     dart);
    };
    scope_.tween(fly, {.position = fly.positionFor(beside), .scale = landedScale, .time = way, .ease = Ease::QuadOut},
                 slipIn);
}

// The flown copy fades over the slot as the slot grows, so that the item is in sight at every moment of its way.
void Strip::land(const Item& item, const Clip& fly) {
    flying_ = 0;
    const int replaces = std::exchange(replacing_, 0);
    const std::optional<int> replaced = replaces ? slotOf(replaces) : std::nullopt;
    const Clip slot = slots_[replaced.value_or(inventory_.size())];
    if (replaced)
        inventory_.replace(replaces, item);
    else
        inventory_.add(item);
    rearrange();
    slot.setScale(0);
    scope_.tween(fly, {.alpha = 0, .time = 200ms, .ease = Ease::QuadIn}, [fly] { fly.hide(); });
    scope_.tween(slot, {.scale = 1, .time = 200ms}, [this] {
        gate_.lift(this);
        hooks_.landed();
        if (waiting_.empty() || flying_ != 0) return;
        const Waiting next = waiting_.front();
        waiting_.erase(waiting_.begin());
        flyIn(next.item, next.replaces, next.from);
    });
}

// Never past where the strip comes to rest once the item is in: it would scroll back under the copy as it lands.
void Strip::reveal(int index) {
    const double first = scrollBar_.position() * slotsOutOfView();
    const double resting = std::max(0, std::max(filled_, index + 1) - shape_.slotsInView);
    const double wanted = std::min(std::clamp<double>(first, index + 1 - shape_.slotsInView, index), resting);
    if (wanted != first) scrollBy(wanted - first);
}

// As far as need be, and from the first of them where they do not all fit. It scrolls though an item is held, as it
// follows from what the held item did.
void Strip::bringIntoSight(int first, int last) {
    const double at = firstInView();
    const double wanted = std::min<double>(std::max<double>(at, last + 1 - shape_.slotsInView), first);
    if (std::abs(wanted - at) < 0.01) return;
    scrollBar_.moveTo(wanted / slotsOutOfView());
    // The strip eases to a stop: most of the way is behind it by then.
    inSight_ = context_.stage.now() + 250ms;
}

double Strip::firstInView() const {
    return scrollBar_.position() * slotsOutOfView();
}

double Strip::furthest() const {
    return std::max(0, filled_ - shape_.slotsInView);
}

void Strip::scrollBy(double slots) {
    if (!press_) scrollBar_.moveTo(scrollBar_.position() + slots / slotsOutOfView());
}

// The player's own scroll goes no further than the last item, as a stroke does: past it, it would show slots that
// stand empty with items out of sight before them, and close up again.
void Strip::browse(double slots) {
    const double at = firstInView();
    scrollBy(std::min(at + slots, std::max(at, furthest())) - at);
}

void Strip::showMoreTabs() const {
    const double first = scrollBar_.position() * slotsOutOfView();
    // An item cut by the end of the strip counts as out of sight.
    // The tabs count items, never slots: where the strip stands past its last item for a moment, as items have gone,
    // the slots before it that stand empty are not counted.
    const int before = std::min(filled_, static_cast<int>(std::ceil(first - 0.1)));
    const int after = std::max(0, static_cast<int>(std::ceil(filled_ - first - shape_.slotsInView - 0.1)));
    btnUp_.setVisible(before > 0);
    btnDown_.setVisible(after > 0);
    btnUp_.find(moreTabCountName).setText(std::to_string(before));
    btnDown_.find(moreTabCountName).setText(std::to_string(after));
}

double Strip::slotsOutOfView() const {
    return inventaryitemcount - shape_.slotsInView;
}

double Strip::along(Point point) const {
    return row_ ? point.x : point.y;
}

double Strip::offsetAt(double position) const {
    return -std::floor((length_ - shape_.shown) * position + 0.5);
}

void Strip::update(double position) {
    const Point at = container_.position();
    const Point to = row_ ? Point{offsetAt(position), at.y} : Point{at.x, offsetAt(position)};
    if (swipe_ && swipe_->at) {
        // A tween of no time takes over from one still running.
        scope_.tween(container_, {.position = to, .time = 0ms});
        container_.setPosition(to);
    } else if (closingUp_) {
        // Slowly, from a standstill, so that the player sees every item slide down into the slots that stood empty.
        scope_.tween(container_, {.position = to, .time = 700ms, .ease = Ease::QuadInOut});
    } else {
        scope_.tween(container_, {.position = to, .time = 500ms, .ease = Ease::ExpoOut});
    }
    showMoreTabs();
}

void Strip::close() {
    swipe_.reset();
    letGo();
    backHome();
    returns_.close();
    spends_.close();
    closes_.close();
    comebacks_.close();
    pause_.close();
    putDownLifted();
    lifts_.close();
    for (const auto& [item, picture] : std::exchange(waitingPictures_, {})) picture.remove();
    pausing_ = false;
    for (const auto& refusal : refusals_) refusal->close();
    gaps_.clear();
    fading_ = 0;
    sliding_.clear();
    comingBack_.clear();
    lentAt_.clear();
    scope_.close();
}

}  // namespace vantorels::levels
