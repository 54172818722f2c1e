#include "levels/common/game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "levels/common/hint_lead.h"
#include "levels/common/play.h"
#include "levels/common/showing.h"
#include "levels/common/tasks.h"

namespace vantorels::levels {

using stage::Clip;

namespace {

// How long a tap made while input is off stays worth making: after a longer block the player has moved on. A tap that
// waits behind another is counted from the moment the one before it is made.
constexpr stage::Millis lateTapKept = 1500ms;
// How long a tap may wait through a deed that plays with input off and still be made: a short deed ends within it,
// and a tap made a little late still reads as the answer to its own touch. Held longer, it would come to answer a
// later one: it is answered at once, as a tap in an ending is, by the sign that the screen goes on by itself, and is
// not made.
constexpr stage::Millis lateTapHeld = 1000ms;
// How many such taps are made: enough for a player who plays a board a few moves ahead of its pieces, a move being a
// choice and a target. The ones after them say no at once.
constexpr std::size_t lateTapsKept = 8;
// How long an inner view whose item is used up stays open, so that what was done there is seen; then the item fades
// from it, so that it is seen to go, and the view closes.
constexpr stage::Millis spentViewLingers = 700ms;
constexpr stage::Millis spentViewFades = 400ms;

// Where in a close-up an item would be dropped: on the place whose turn it is, if that waits for it now. An item that
// no place there takes now is not taken there, so the close-up is not opened as if something had happened; nor is one
// that a place takes only after a deed still to be done, as a tap that opens a pane.
struct DropPlace {
    std::string clip;
    std::string child;  // empty: the clip itself
};

std::optional<DropPlace> dropPlace(const Screen& closeUp, const Item& item, const Record& record) {
    const auto wanted = [&](const std::vector<Item>& items) {
        return std::ranges::find(items, item.id, &Item::id) != items.end();
    };
    for (const Fixture& fixture : closeUp.fixtures) {
        const std::size_t done = fixture.phasesDone(record);
        if (done >= fixture.phases.size()) continue;
        const Phase& phase = fixture.phases[done];
        if (!record.is(phase.needs)) continue;
        if (const auto* drop = std::get_if<Drop>(&phase.task)) {
            if (wanted(drop->items)) return DropPlace{fixture.clip, drop->target};
        }
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places) {
                if (socket.items.empty() || record.is(socket.flag)) continue;
                if (!socket.until.empty() && record.is(socket.until)) continue;
                if (wanted(socket.items)) return DropPlace{fixture.clip, {}};
            }
        }
    }
    return std::nullopt;
}

void showCues(const Clip& clip, bool shown) {
    for (const Clip& child : clip.children()) {
        if (child.name() == tapCueName)
            child.setVisible(shown);
        else
            showCues(child, shown);
    }
}

}  // namespace

Game::Game(const LevelContext& context, const Room& room, Record& record)
    : context_(context),
      room_(room),
      record_(record),
      gate_(
          context.gameMc,
          [this] {
              holdWaysBackInEnding();
              noteUnheardPress(true);
              makeHeldPress();
              deliverLateTap();
          },
          [this] {
              shutSince_ = context_.stage.now();
              holdWaysBackInEnding();
          }),
      sound_(context),
      inventory_(record, room.items()),
      strip_(context, room.options, inventory_, gate_,
             {.looking = [this](const Item& item) { return inView(item); },
              .hidden = [this](const Item& item) { return room_.options.hidesLookedInto && inView(item); },
              .held =
                  [this](const Item& item) {
                      return room_.options.hidesLookedInto && viewed_ != 0 && !inView(item) &&
                             room_.innerViewOf(item.id, record_);
                  },
              .busy = [this] { lightWayOutOfView(); },
              .tapped =
                  [this](const Item& item) {
                      // An item with nothing to look into is only an item, to be taken along and used: a tap on it
                      // lifts it a little in its slot. The ring of a tap that met nothing would say that nothing is
                      // there, and a player could not tell whether it was a note to read or a thing to place.
                      if (!room_.innerViewOf(item.id, record_)) return strip_.lift(item);
                      openInnerView(item);
                  },
              .secret =
                  [this](const Item& item) {
                      const Item& now = shownAs(item);
                      const Screen* view = room_.innerViewOf(now.id, record_);
                      return view && record_.is(view->opensWhen) && (!seen(*view) || view->holdsMore(record_));
                  },
              .frame = [this](const Item& item) { return room_.frameOf(shownAs(item), record_); },
              .dropped = [this](const Item& item, const Clip& carried) { return drop(item, carried); },
              .notReady = [this](const Item& item) { return answerTooEarly(item); },
              .droppedOn = [this](const Item& item, const Item& onto) { return dropInto(item, onto); },
              .refused = [this] { refuse(); },
              .landed = [this] { settle(); }}),
      scope_(context.stage),
      cue_(context.stage),
      placeLight_(context.stage),
      rings_(context.stage),
      presses_(context.stage),
      endingSign_(context.stage) {
    scope_.on(context.gameMc, stage::Pointer::Click, [this](const stage::PointerEvent& event) {
        if (event.target.name() == emptyPlaceName) answerTappedPlace(event.target);
        // A tap that leads to another screen is answered by that screen: the ring is not left over it at the finger.
        zoomFun(event.target.name());
        const stage::Stage& stage = context_.stage;
        // A tap made late was answered when it was made, by the move that it waited for; but the flight of a find
        // answers only the tap on the find, and one on nothing meanwhile is answered as it is made.
        if (distance(stage.pointerPressedAt(), event.position) <= tapSlop && (!makingLateTap_ || lateOnNothing_) &&
            !answeredSincePress() && !answerByPlace(event.position))
            answerBareTap(event.position);
    });
    const Clip hintBox = context.gameMc["mcHintContainer"];
    scope_.onPress(hintBox, [hintBox] { hintBox.hide(); });
    scope_.on(context.stage.root(), stage::Pointer::Press, [this](const stage::PointerEvent& event) {
        pressHeard_ = true;
        // A tap made late came down when the player made it, not now: a tap that follows it on the same spot is
        // measured from then, so that it is not taken for that tap made twice.
        lastPress_ = makingLateTap_ && latePressed_ ? *latePressed_ : context_.stage.now();
        lastPressAt_ = event.position;
        notePress();
        pressedOnNothing_ = onEmptySlot(event.position) ? std::optional(event.position) : std::nullopt;
        if (!makingLateTap_) forgetLateTaps();
        awaitHesitation();
    });
    scope_.on(context.stage.root(), stage::Pointer::Release, [this](const stage::PointerEvent&) {
        if (answerTapInEnding()) {
            pressHeard_ = false;
            pressedOnNothing_.reset();
            unheard_.reset();
            return;
        }
        // A tap or a drag that began on an empty slot found nothing to take up: it is answered where it began.
        if (const std::optional<Point> at = std::exchange(pressedOnNothing_, std::nullopt);
            at && !over_ && showing_ && (!makingLateTap_ || lateOnNothing_) && !answeredSincePress())
            showRing(*at);
        makeTapOnWayComingToLife();
        noteLateTap();
        unheard_.reset();
        // The finger that the held taps waited for has lifted: they go now, and it after them.
        if (gate_.open() && !late_.empty() && !makingLateTap_) deliverLateTap();
    });
    scope_.everyFrame([this] {
        noteUnheardPress();
        showWaitingDrops();
        answerHeldTaps();
        holdWaysBackInEnding();
    });
    for (const Screen& screen : room_.screens) {
        for (const Spent& spent : screen.spent) {
            if (spent.onlyThen && record_.is(spent.when)) spentMomentsPast_.push_back(&spent);
        }
    }
}

void Game::answerPlace(const Clip& place, movie::Color color, bool jiggles) {
    if (!place) return;
    placeLight_.cancel();
    if (litPlace_ && litPlace_ != place) litPlace_.setGlow(std::nullopt);
    litPlace_ = place;
    // Over a rim that is lit already, as a place that has just come to want its item is, the same light would change
    // nothing: the answer starts with a deeper flash of the same light, so that the tap is seen to be heard.
    const std::optional<stage::Glow> before = place.glow();
    const bool refused = color == refusalColour;
    lightRim(placeLight_, place, color, refused ? dropRefusalShows : wantShows, refused);
    if (before && before->inner)
        place.setGlow(stage::Glow{.color = before->color, .blur = before->blur * 1.8, .inner = true});
    if (jiggles) shake(place);
}

// The place's own answer, "this goes here": its chalk outline, which is the shape of what it wants, brightens and
// jiggles, in none of the blue of "yes, but this first". The item is not shown within it: fitted to all that takes a
// tap there, as the work that a tool's outline is drawn on, it lay over what was done there and read as a thing to
// take.
void Game::answerTappedPlace(const Clip& place) {
    if (place) answerPlace(place, placeTapColour);
}

void Game::shake(const Clip& thing) {
    if (!thing) return;
    auto rest = std::ranges::find(placesAtRest_, thing, &std::pair<Clip, Point>::first);
    if (rest == placesAtRest_.end()) rest = placesAtRest_.insert(rest, {thing, thing.position()});
    jiggle(scope_, thing, rest->second);
}

void Game::answerNotReady(const Clip& thing, const Needs& needs) {
    if (!showing_ || over_) return;
    if (thing) {
        shake(thing);
        pulse(scope_, thing, wantColour, wantShows);
    }
    // A sign of the level's own for a flag still missing, as the dark lamp of a supply not yet on, or a picture of
    // the screen that stands until the flag is set, lights with it.
    for (const std::string& flag : needs.flags) {
        if (record_.is(Needs(flag))) continue;
        Clip sign = thing ? thing.find(waitingName(flag)) : Clip{};
        if (!sign) sign = context_.gameMc.find(waitingName(flag));
        if (sign && sign.showing()) pulse(scope_, sign, wantColour, wantShows);
        for (const Indicator& standing : showing_->screen().indicators) {
            if (standing.shown || std::ranges::count(standing.when.flags, flag) == 0) continue;
            if (const Clip asks = context_.gameMc.find(standing.child); asks && asks.showing())
                pulse(scope_, asks, wantColour, wantShows);
        }
    }
    lightFirst(needs, thing);
}

void Game::answerNotReady(const Fixture& fixture, const Phase& now, const Clip& thing) {
    answerNotReady(thing, now.needs);
    if (!showing_ || over_ || record_.is(now.needs)) return;
    if (const std::optional<FirstWhat> what = firstOutOfSight(fixture, now))
        showFirstWhat(context_.stage.pointer(), *what, thing ? thing.bounds() : Rect{});
}

void Game::showWanted(const Clip& outline) {
    ++wantedShown_;
    if (wanted_ && wanted_ != outline) wanted_.setVisible(false);
    if (!outline.visible()) {
        outline.setAlpha(0);
        outline.setVisible(true);
    }
    wanted_ = outline;
    const int asked = ++wantedAsked_;
    scope_.tween(outline, {.alpha = 1, .time = 150ms});
    scope_.after(wantedShows, [this, outline, asked] {
        if (asked != wantedAsked_) return;
        scope_.tween(outline, {.alpha = 0, .time = 700ms}, [this, outline, asked] {
            if (asked == wantedAsked_) outline.setVisible(false);
        });
    });
}

// A press while input is off is heard by nobody, but its release still reaches the stage. What it was aimed at lights
// at once, so that the tap is seen to be taken while the move before it plays; one beyond the first few says no at
// once. A finger that came down unheard, and lifts once input is back but before the taps held before it are made,
// waits its turn behind them: taps are made in the order they came.
void Game::noteLateTap() {
    const bool waitsItsTurn = gate_.open() && !late_.empty() && !makingLateTap_;
    if (std::exchange(pressHeard_, false) || (gate_.open() && !waitsItsTurn) || over_ || !showing_) return;
    const stage::Stage& stage = context_.stage;
    if (!context_.gameMc.bounds().contains(stage.pointer())) return;
    // A tap lands on what is under the finger as it is made: on a piece on its way that takes taps, where the piece
    // comes to rest; past one that takes none, which only rides over what does, as a cart over a button, on what is
    // there once it has passed. On a board whose places stay put as pictures move over them, a picture that has only
    // just set off has not yet left its place: the tap is on the place, as the next move's target.
    const auto aim = [this, &stage](Point point) {
        if (!stage.handCursorAt(point, stage::InputOff::Counts)) return point;
        if (const std::optional<Rect> place = showing_->placeAt(point)) {
            const Clip piece = stage.clipAt(point, stage::InputOff::Counts);
            if (piece && distance(piece.bounds().centre(), place->centre()) <= tapSlop) return point;
        }
        return stage.arrival(point);
    };
    const Point from = aim(stage.pointerPressedAt());
    const Point at = aim(stage.pointer());
    const Point aimed = distance(from, at) > tapSlop ? from : at;
    if (late_.size() == lateTapsKept) return refuseLateTap(aimed, stage::InputOff::Counts);
    const int item = distance(from, at) <= tapSlop ? 0 : unheard_ ? unheard_->item : strip_.itemAt(from).value_or(0);
    // An item dragged out of the side bar is seen to wait where it was let go, and its slot is not lit: a light there
    // would read as a refusal, or as "this first".
    stage::Clip held;
    if (item == 0 && stage.handCursorAt(aimed, stage::InputOff::Counts)) {
        held = stage.clipAt(aimed, stage::InputOff::Counts);
    } else if (item == 0) {
        // It takes no tap until it has settled, but the tap is the player's press of it, kept and seen to be.
        held = partPressedNextAt(aimed);
    }
    if (held) held.setGlow(stage::Glow{.color = heldColour, .blur = 7});
    // A finger that stayed down was noted as it came down; a quick tap came down as it lifts, now.
    const Millis pressed = unheard_ ? unheard_->when : stage.now();
    // The tap that started what plays was answered by it, and so was that tap made twice, to be sure.
    const bool twice = pressed - lastPress_ < tapMadeTwice && distance(at, lastPressAt_) <= tapSlop * 3;
    late_.push_back(LateTap{.from = from,
                            .at = at,
                            .on = showing_,
                            .when = stage.now(),
                            .pressed = pressed,
                            .held = held,
                            .aimedAt = thingTappedAt(aimed, stage::InputOff::Counts),
                            .under = stage.clipAt(aimed, stage::InputOff::Counts),
                            .item = item,
                            .grip = unheard_ ? unheard_->grip : gripOn(item, from),
                            .duringFlight = strip_.flying(),
                            .afterBlock = pressed > shutSince_ && !twice,
                            // One on a thing at work, as a placed tool that strikes as it is let go and that the
                            // player taps as well, is answered by that work: if it comes to nothing once the work is
                            // done, no ring says that nothing was there.
                            .onWork = showing_->deedPlaysAt(aimed),
                            .reach = showing_->deedShowsFind(aimed, stage.clipAt(aimed, stage::InputOff::Counts)),
                            .inDeed = showing_->unsettled()});
    if (const Clip& under = late_.back().under) {
        late_.back().underWas = under.bounds();
        late_.back().underFrame = under.frame();
    }
    showWaitingDrops();
}

// A finger that comes down while input is off, and stays down, is noted as it comes down: what it pressed on is what
// it holds once input is back. One that came down in the last moment before input came back, before any frame saw it,
// is noted as input comes back.
void Game::noteUnheardPress(bool reopening) {
    const stage::Stage& stage = context_.stage;
    if (!stage.pointerDown()) return unheard_.reset();
    if (pressHeard_ || (gate_.open() && !reopening) || unheard_) return;
    const Point at = stage.pointerPressedAt();
    const int item = strip_.itemAt(at).value_or(0);
    unheard_ = UnheardPress{.at = at, .item = item, .when = stage.now(), .grip = gripOn(item, at)};
}

// How far the middle of the item's slot stands from where a finger came down on it: the item follows the finger so.
Point Game::gripOn(int item, Point at) const {
    const std::optional<Point> slot = item != 0 ? strip_.slotCentreOf(item) : std::nullopt;
    return slot ? *slot - at : Point{};
}

// A finger still down when input comes back, as an item lands in the side bar, is not lost: its press is made now,
// where it came down, and the finger carries on from where it is, so that the tap or the drag is made as it ends. One
// that began on an item of the side bar takes up that item, wherever its slot stands now. Behind taps that are still
// to be made, as the next move of a board played ahead of its pieces, it waits until it lifts, and is made after them.
void Game::makeHeldPress() {
    if (!unheard_ || pressHeard_ || !context_.stage.pointerDown() || !late_.empty()) return;
    scope_.after(0ms, [this, on = std::weak_ptr<Showing>(showing_)] {
        stage::Stage& stage = context_.stage;
        const std::optional<UnheardPress> press = std::exchange(unheard_, std::nullopt);
        // What it carried meanwhile is back in its slot, to be taken up from there as the finger goes on with it.
        showWaitingDrops();
        if (!press || pressHeard_ || !stage.pointerDown() || !gate_.open() || over_ || !showing_ ||
            on.lock() != showing_ || !context_.gameMc.bounds().contains(press->at))
            return;
        // A finger that has not moved is a tap still to come, made where it is; one that has is a drag.
        const Point finger = stage.pointer();
        Point from = press->at;
        if (press->item != 0 && distance(finger, from) > tapSlop && strip_.itemAt(from) != press->item) {
            const std::optional<Point> slot = strip_.slotCentreOf(press->item);
            if (!slot) return;
            from = *slot;
        }
        forgetLateTaps();
        stage.pointerPress(from);
        if (finger != from) stage.pointerMove(finger);
    });
}

// A way out comes to life a moment after its screen, but a tap on it meanwhile is not lost: it brings the way to life
// and is made, unless it is the tap that led here, made twice on the same spot.
void Game::makeTapOnWayComingToLife() {
    if (!gate_.open() || over_ || !showing_ || makingLateTap_) return;
    const stage::Stage& stage = context_.stage;
    const Point at = stage.pointer();
    if (distance(stage.pointerPressedAt(), at) > tapSlop) return;
    const Clip way = showing_->wayComingToLifeAt(stage.pointerPressedAt());
    if (!way || !way.touchableAt(at)) return;
    scope_.after(0ms, [this, way, at, on = std::weak_ptr<Showing>(showing_)] {
        stage::Stage& stage = context_.stage;
        if (!showing_ || on.lock() != showing_ || !gate_.open() || stage.pointerDown()) return;
        showing_->wake(way);
        makingLateTap_ = true;
        stage.pointerPress(at);
        stage.pointerRelease(at);
        makingLateTap_ = false;
    });
}

// Where the item stands in the side bar, or else one just like it, of the same name: a drag begun on the first of a
// row of like phials, while the one before it still went into its place, took up what that slot showed, and the player
// cannot tell which of them it was.
std::optional<Point> Game::slotOfLike(int item) const {
    if (const std::optional<Point> slot = strip_.slotCentreOf(item)) return slot;
    const std::vector<Item> items = room_.items();
    const auto gone = std::ranges::find(items, item, &Item::id);
    if (gone == items.end()) return std::nullopt;
    for (const Item& like : items) {
        if (like.id == item || like.name != gone->name) continue;
        if (const std::optional<Point> slot = strip_.slotCentreOf(like.id)) return slot;
    }
    return std::nullopt;
}

// What a tap there would be made on: the thing that takes it, as a whole, or else the clip that does.
Clip Game::partPressedNextAt(Point at) const {
    if (!showing_) return {};
    const Clip under = context_.stage.clipAt(at, stage::InputOff::Counts);
    if (!under) return {};
    for (const Fixture& fixture : showing_->screen().fixtures) {
        const Clip clip = context_.gameMc.find(fixture.clip);
        if (!clip || !clip.contains(under)) continue;
        const std::size_t done = fixture.phasesDone(record_);
        if (done >= fixture.phases.size() || !record_.is(fixture.phases[done].needs)) return {};
        const auto* click = std::get_if<Click>(&fixture.phases[done].task);
        if (!click || click->target.empty()) return {};
        const Clip part = clip.find(click->target);
        return part && part.contains(under) ? part : Clip{};
    }
    return {};
}

Clip Game::thingTappedAt(Point at, stage::InputOff off) const {
    const stage::Stage& stage = context_.stage;
    if (!showing_ || !stage.handCursorAt(at, off)) return {};
    const Clip thing = showing_->thingAt(at, off);
    return thing ? thing : stage.clipAt(at, off);
}

// The screen has gone by itself with the taps made on it while input was off, as a close-up that a deed closes for
// good plays its closing. The tap that did the deed was answered by it, and so was that tap made twice; the last of
// those made after it came to nothing, and where it landed on the bare set of the screen that shows now it rings, as a
// tap on nothing. It is never made on a thing there, which the player did not see when tapping. The taps made since on
// the screen that shows now, as the deed plays on there, were aimed at what the player saw of it: they are not lost
// with the others, and go in their turn.
void Game::answerTapsOfClosedView(const LateTap& first) {
    const auto gone = [this](const LateTap& tap) {
        return !showing_ || tap.on.lock() != showing_ || showing_->closed();
    };
    std::optional<Point> last;
    const auto rings = [](const LateTap& tap) {
        return tap.afterBlock && !tap.onWork && distance(tap.from, tap.at) <= tapSlop;
    };
    if (rings(first)) last = first.at;
    first.held.setGlow(std::nullopt);
    for (const LateTap& tap : late_) {
        if (!gone(tap)) continue;
        if (rings(tap)) last = tap.at;
        tap.held.setGlow(std::nullopt);
    }
    std::erase_if(late_, gone);
    for (const LateTap& tap : late_)
        if (tap.held) tap.held.setGlow(stage::Glow{.color = heldColour, .blur = 7});
    showWaitingDrops();
    if (last && !over_ && showing_) answerBareTap(*last);
    if (!late_.empty() && gate_.open() && !over_) deliverLateTap();
}

// A tap on a thing while a deed plays is the player's plain wish, as a drag is, however long the deed: it is made once
// the deed is over, unless the deed has since taken that thing away, moved it or played it on, as a chest that opens,
// when what lies there now is not what the player tapped. A tap on what takes none, as the bare set or a wall, is
// answered as any late one is.
bool Game::keptThroughDeed(const LateTap& tap) const {
    if (!tap.inDeed || !tap.afterBlock || !(tap.held || tap.aimedAt || tap.onWork) || !tap.under ||
        tap.under == context_.gameMc || !tap.under.showing() || tap.under.frame() != tap.underFrame)
        return false;
    const Rect now = tap.under.bounds();
    constexpr double still = 2;
    return std::abs(now.x - tap.underWas.x) <= still && std::abs(now.y - tap.underWas.y) <= still &&
           std::abs(now.w - tap.underWas.w) <= still && std::abs(now.h - tap.underWas.h) <= still;
}

// Taps that input has kept waiting too long while a deed plays out: each is answered where it was made, by the sign
// that the screen goes on by itself, and is dropped. A tap waits from when the one before it was made, if later. A
// board's own moves, as a miss that lies face up a while, and the level's own short motions keep theirs: the player
// plays ahead of them, and each tap is made in its turn. So does an item carried out of the side bar to its place,
// and a tap on a thing that the deed leaves as it was.
void Game::answerHeldTaps() {
    if (late_.empty() || gate_.open() || !showing_ || !showing_->unsettled()) return;
    const Millis now = context_.stage.now();
    // A find's flight to the side bar is a short move of its own, however long the deed that gave it.
    // A way out asked for is still the player's wish once the deed is over: it is made then. The deed's own tap made
    // twice, and one on the thing at work, are answered by the deed itself.
    const auto expired = [this, now](const LateTap& tap) {
        return tap.item == 0 && !tap.duringFlight && tap.afterBlock && !tap.onWork && now - tap.when > lateTapHeld &&
               !(tap.aimedAt && showing_->leadsOut(tap.aimedAt)) && !keptThroughDeed(tap);
    };
    std::vector<LateTap> dropped;
    for (const LateTap& tap : late_)
        if (expired(tap)) dropped.push_back(tap);
    if (dropped.empty()) return;
    std::erase_if(late_, expired);
    // What a tap still waiting holds stays lit.
    for (const LateTap& tap : dropped)
        if (std::ranges::find(late_, tap.held, &LateTap::held) == late_.end()) tap.held.setGlow(std::nullopt);
    showEndingSign(dropped.back().at);
}

void Game::forgetLateTaps() {
    for (const LateTap& tap : late_) tap.held.setGlow(std::nullopt);
    late_.clear();
    showWaitingDrops();
}

// The drops that wait to be made: each drag of an item out of the side bar that input has kept waiting, on the screen
// that shows, and the one that a finger makes while input is off, as far as it has gone. Nothing else says that a
// drop waits: once its tap is made or given up, for whatever reason, it waits no more.
std::vector<Strip::WaitingDrop> Game::waitingDrops() const {
    std::vector<Strip::WaitingDrop> drops;
    if (over_ || !showing_ || showing_->closed()) return drops;
    for (const LateTap& tap : late_)
        if (tap.item != 0 && distance(tap.from, tap.at) > tapSlop && tap.on.lock() == showing_)
            drops.push_back({.item = tap.item, .at = tap.at + tap.grip});
    const stage::Stage& stage = context_.stage;
    if (unheard_ && unheard_->item != 0 && !pressHeard_ && stage.pointerDown() &&
        distance(stage.pointer(), unheard_->at) > tapSlop)
        drops.push_back({.item = unheard_->item, .at = stage.pointer() + unheard_->grip});
    std::erase_if(drops, [this](const Strip::WaitingDrop& drop) {
        return !inventory_.holds(drop.item) || inventory_.leaving(drop.item);
    });
    return drops;
}

void Game::showWaitingDrops() {
    strip_.showWaiting(waitingDrops());
}

// A short animation does not swallow the player's taps, but a tap never lands on a screen it was not aimed at: once
// that screen has gone, the new one in its place shows why nothing came of it.
void Game::deliverLateTap() {
    if (late_.empty()) return;
    scope_.after(0ms, [this] {
        stage::Stage& stage = context_.stage;
        if (late_.empty() || !gate_.open()) return;
        if (over_) return forgetLateTaps();
        // A finger that came down unheard is the player's next tap: the held ones wait for it to lift, and go first.
        if (stage.pointerDown()) {
            if (pressHeard_) forgetLateTaps();
            return;
        }
        const LateTap tap = late_.front();
        late_.pop_front();
        // An item whose drop this is shows in its slot again, to be taken up from there.
        showWaitingDrops();
        if (std::ranges::find(late_, tap.held, &LateTap::held) == late_.end()) tap.held.setGlow(std::nullopt);
        // A tap that is not made, or that starts nothing, lets the next one go at once.
        const auto next = [this] {
            if (gate_.open()) deliverLateTap();
        };
        if (!showing_ || tap.on.lock() != showing_ || showing_->closed()) return answerTapsOfClosedView(tap);
        // A way out is made too: the screen it leads to brings its own ways out to life a moment later, so a tap made
        // again meanwhile does not go on past. Only Home, pause and the other controls that every screen shares are
        // not made late, as that would surprise; nor is a tap made after a long wait. Those flash a no.
        // A drag, say of an item onto its place, is made as it was drawn, if it began on something of this screen.
        const bool drag = distance(tap.from, tap.at) > tapSlop;
        // An item carried out of the side bar to a place is the player's plain wish, however long the deeds before it
        // play: it goes where it was put once they are over, as the player meant, and waits there meanwhile. A
        // refusal then would tell a right drop that it was wrong.
        const bool carries = drag && tap.item != 0;
        const Clip target = stage.clipAt(drag ? tap.from : tap.at);
        const bool own = showing_->shows(target) || onStrip(target);
        // A tap on a thing at work is made on that thing, or on a part of it, as a stop of a board that lights up. One
        // on what the work has taken away, or that what it has uncovered would take now, as the dials that a key frees
        // once it has turned by itself, was answered by that work: it is the work's alone, and is never made again on
        // what the player did not see when tapping. One that holds a part to press once it has settled is the
        // player's press of it.
        // One on a find that the work showed coming, as a key seen through a safe's swinging door, is the player's
        // reach for it, and is made on it now that it is offered.
        if (!drag && tap.onWork && !tap.held && !tap.reach && !(tap.under && tap.under.contains(target))) return next();
        // So is a tap on a thing that the deed it waited for has left as it was, and that takes it now.
        const bool kept = !drag && keptThroughDeed(tap) && tap.under.contains(target);
        if (!own || (!tap.reach && !carries && !kept && stage.now() - tap.when > lateTapKept)) {
            // One on the bare set is answered as any tap there is, however late, if it was aimed there too; one whose
            // thing has gone since, as a key that the move it waited for took, was answered by that move.
            if (!drag && target == context_.gameMc) {
                if (!tap.aimedAt && !tap.onWork) answerBareTap(tap.at);
            } else {
                refuseLateTap(drag ? tap.from : tap.at);
            }
            return next();
        }
        // Nor is one made on a way out that has opened under it since, where the player aimed at the thing before it.
        if (!drag && showing_->leadsOut(target) && !(tap.aimedAt && showing_->leadsOut(tap.aimedAt))) return next();
        for (LateTap& waiting : late_) waiting.when = std::max(waiting.when, stage.now());
        // A drag out of the side bar carries the item that it began on, though the others have closed up since. One
        // whose item has gone meanwhile, and no other like it, says no where it began.
        Point from = tap.from;
        if (drag && tap.item != 0) {
            const std::optional<Point> slot = slotOfLike(tap.item);
            if (!slot) {
                refuseLateTap(tap.from);
                return next();
            }
            from = *slot;
        }
        makingLateTap_ = true;
        lateOnNothing_ = !drag && !tap.aimedAt && tap.duringFlight;
        latePressed_ = tap.pressed;
        const Showing* madeOn = showing_.get();
        stage.pointerPress(drag ? from : tap.at);
        if (drag) stage.pointerMove(tap.at);
        stage.pointerRelease(tap.at);
        makingLateTap_ = false;
        lateOnNothing_ = false;
        latePressed_.reset();
        // The taps after one that led off the screen were aimed at the screen that the player chose to leave.
        if (showing_.get() != madeOn) return forgetLateTaps();
        next();
    });
}

// The side bar's items and the buttons that scroll it belong to every screen alike, and a tap on them is made late
// like one on the screen itself: a scroll asked for while an item flies in is not lost.
bool Game::onStrip(const Clip& target) const {
    for (const char* part : {"mcContent", "btnUp", "btnDown", "_mcScrollbar"})
        if (context_.gameMc.find(part).contains(target)) return true;
    return false;
}

// What was tapped flashes red a moment, so that it does not look dead; a tap over the bare set needs no answer.
void Game::refuseLateTap(Point at, stage::InputOff off) {
    const stage::Stage& stage = context_.stage;
    if (!stage.handCursorAt(at, off)) return;
    const Clip target = stage.clipAt(at, off);
    const Clip thing = showing_ && showing_->shows(target) ? showing_->thingAt(at) : Clip{};
    pulse(scope_, thing ? thing : target, refusalColour, refusalShows);
}

// The cues are hidden while the player knows what to do, and each press starts the wait again. What an inner view has
// made is cued at once, as it is the player's already.
void Game::awaitHesitation() {
    cue_.cancel();
    showCues(context_.gameMc, false);
    if (over_) return;
    cueMade();
    cue_.after(room_.options.cueAfter, [this] { showCues(context_.gameMc, true); });
}

void Game::cueMade() const {
    for (const Made& made : madeInView()) {
        const Clip fixture = context_.gameMc.find(made.fixture->clip);
        if (const Clip child = fixture ? fixture.find(made.reward->child) : Clip{}) showCues(child, true);
    }
}

bool Game::inView(const Item& item) const {
    if (viewed_ == 0 || !showing_ || showing_->screen().kind != Screen::Kind::InnerView) return item.id == viewed_;
    const std::vector<Item>& openers = showing_->screen().openers;
    return item.id == viewed_ || std::ranges::find(openers, item.id, &Item::id) != openers.end();
}

// What the deeds of the open inner view have made of the items it shows, and lies there still: an item that is spent
// the moment it is taken.
std::vector<Game::Made> Game::madeInView() const {
    std::vector<Made> made;
    if (viewed_ == 0 || !showing_ || showing_->screen().kind != Screen::Kind::InnerView) return made;
    for (const Fixture& fixture : showing_->screen().fixtures) {
        for (const Phase& phase : fixture.phases) {
            const Needs done = phase.done();
            if (done.empty() || !record_.is(done)) continue;
            for (const Reward& reward : phase.rewards) {
                if (taken(reward.item)) continue;
                const int from = madeFrom(reward.item);
                if (from != 0 && inView(Item{.id = from}))
                    made.push_back({.reward = &reward, .fixture = &fixture, .from = from});
            }
        }
    }
    return made;
}

// A slot shows what its item has been made into already, though that still lies in the view. Where the slot stays in
// sight, what is made flies onto it at once, and it shows the item until then.
const Item& Game::shownAs(const Item& item) const {
    if (!room_.options.hidesLookedInto) return item;
    for (const Made& made : madeInView()) {
        if (made.from == item.id) return made.reward->item;
    }
    return item;
}

// Leaving the view, the player takes along what it has made.
void Game::takeAlongMade() {
    for (const Made& made : madeInView()) inventory_.replace(made.from, made.reward->item);
}

Game::~Game() = default;

namespace {

// Whether any flag under which the view keeps what is noted, taken or worked there answers `kept`. A wait's needs
// are set elsewhere: they say nothing of this view.
bool anyFlagOf(const Screen& view, const std::function<bool(std::string_view)>& kept) {
    const auto taken = [&](const Reward& reward) { return kept(reward.item.flag); };
    if (std::ranges::any_of(view.marks, kept) || std::ranges::any_of(view.lying, taken) ||
        std::ranges::any_of(view.marksOnce, [&](const Derived& derived) { return kept(derived.flag); }))
        return true;
    return std::ranges::any_of(view.fixtures, [&](const Fixture& fixture) {
        return std::ranges::any_of(fixture.phases, [&](const Phase& phase) {
            const auto* await = std::get_if<Await>(&phase.task);
            const bool own = !await || !await->flag.empty();
            return (own && std::ranges::any_of(phase.done().flags, kept)) || std::ranges::any_of(phase.rewards, taken);
        });
    });
}

// Whether anything done in the view is kept in the record under the level's own flags; or the view's item goes as it
// closes, and then no lens is left to show.
bool keepsATrace(const Screen& view) {
    if (std::ranges::any_of(view.spent, [](const Spent& spent) { return spent.onClose; })) return true;
    return anyFlagOf(view, [](std::string_view flag) { return !flag.empty(); });
}

// A view that only shows, and keeps nothing, is remembered as looked into under a key of its own, so that its item's
// lens stays off after a break as it was before it.
std::string lookedIntoKey(const Screen& view) {
    return "seen_" + view.label;
}

}  // namespace

// Whether the player has looked into the view: in this stretch of play, or earlier, as the record shows by what was
// noted, done or taken there; a view that keeps nothing of its own has its own key for it.
bool Game::seen(const Screen& view) const {
    if (seenViews_.contains(view.label)) return true;
    if (!keepsATrace(view)) return record_.is(lookedIntoKey(view));
    return anyFlagOf(view,
                     [this](std::string_view flag) { return !flag.empty() && record_.is(Needs(std::string(flag))); });
}

const Resume* Game::resumed() const {
    const auto resume = std::ranges::find_if(room_.resumes, [this](const Resume& at) { return record_.is(at.when); });
    return resume == room_.resumes.end() ? nullptr : &*resume;
}

void Game::startgame() {
    const Resume* resume = resumed();
    const Screen* saved = room_.find(resume ? resume->label : record_.labelname());
    const bool resumable = saved && saved->kind != Screen::Kind::InnerView;
    fade();
    context_.gameMc.gotoAndStop(resumable ? saved->label : room_.screens.front().label);
    if (room_.whilePlaying && !over_) {
        playing_ = std::make_unique<Play>(*this, context_.gameMc);
        room_.whilePlaying(*playing_);
    }
}

void Game::show(const Screen& screen) {
    // Once an ending is under way, whichever way the player turns leads back into it.
    if (const Resume* resume = resumed(); resume && resume->holds && resume->label != screen.label)
        return context_.gameMc.gotoAndStop(resume->label);
    const bool arriving = showing_ != nullptr;
    const Screen* left = showing_ && showing_->screen().kind == Screen::Kind::InnerView ? &showing_->screen() : nullptr;
    takeAlongMade();
    endShowing();
    strip_.screenChanged();
    if (screen.kind == Screen::Kind::InnerView) {
        // The level's own code may lead here too, and then no item has been pressed.
        // The item keeps its slot, hidden where the level's rules say so; a press on it does nothing.
        viewed_ = room_.innerViewOf(viewed_, record_) == &screen ? viewed_ : screen.openers.front().id;
        seenViews_.insert(screen.label);
        if (!keepsATrace(screen)) record_.set(lookedIntoKey(screen));
    } else {
        viewed_ = 0;
        record_.setLabelname(screen.label);
    }
    // What goes as its view closes is seen to fade from its slot, which is back in sight.
    if (left) {
        for (const Spent& spent : left->spent) {
            if (spent.onClose && spent.item.id != viewed_ && inventory_.holds(spent.item.id)) useUp(spent.item);
        }
    }

    const auto showing = showing_ = std::make_shared<Showing>(*this, screen);
    settle();
    showing->begin();
    if (arriving && showing == showing_) showing->settleWaysOut();
    awaitHesitation();
    cueTapsFirst();
    // What the screen set as it began may have opened passages or spent items.
    if (showing == showing_) settle();
}

void Game::endShowing() {
    if (!showing_) return;
    placesAtRest_.clear();
    showing_->close();
    context_.stage.retire(std::exchange(showing_, nullptr));
}

void Game::zoomFun(const std::string& name) {
    if (over_ || !showing_) return;
    const Options& options = room_.options;
    const auto alias = options.aliases.find(name);
    const Screen* named = room_.find(alias == options.aliases.end() ? name : alias->second);

    if (name == "downbtn") {
        fade();
        move(showing_->screen().back);
    } else if (name == "closeBtn") {
        if (options.closeSoundsTwice) sound_.playsound(options.sounds.move);
        fade();
        move(record_.labelname());
    } else if (named && named->kind != Screen::Kind::InnerView) {
        if (named->kind == Screen::Kind::Scene) fade();
        if (named->kind == Screen::Kind::CloseUp) sound_.loop(options.closeUpLoop);
        move(named->label, !named->entersSilently);
    }
}

void Game::move(const std::string& label, bool sounds) {
    if (sounds) sound_.playsound(room_.options.sounds.move);
    context_.gameMc.gotoAndStop(label);
}

void Game::fade() const {
    if (!room_.options.fade) return;
    const Clip overlay = context_.gameMc["_fade"];
    overlay.gotoAndPlay(2);
    overlay.setScript(overlay.frameCount(), [overlay] { overlay.stop(); });
}

void Game::openInnerView(const Item& item, bool fromView) {
    const Screen* view = room_.innerViewOf(item.id, record_);
    // An item whose secret is not yet within reach is only an item: a tap on it shows nothing.
    if (!view || !record_.is(view->opensWhen)) return;
    if (viewed_ != 0 && room_.innerViewOf(viewed_, record_) == view) return;
    // From within another item's view, a tap on this one looks into it in that one's place, as it would from outside;
    // but a view that is part way through something that leaving would undo, as a key turned some of the times it
    // must be, is not left so: its way out lights instead, for the player to leave it on purpose.
    if (viewed_ != 0 && !fromView && showing_ && showing_->unsettled()) return lightWayOutOfView();
    viewed_ = item.id;
    fade();
    context_.gameMc.gotoAndStop(view->label);
}

// An item let go on another in the strip goes nowhere by itself: where the inner view of either of the two waits for
// the other, or shows the two together, as halves of a torn note that one view joins, that view opens, so that the
// player sees where the two are put together. It does so from within another item's view as well: the player is taken
// from that one into this. Where that view is open already, the two are there together, and nothing is refused.
bool Game::dropInto(const Item& item, const Item& onto) {
    const auto joins = [&](const Screen& view, const Item& held) {
        if (dropPlace(view, held, record_)) return true;
        if (std::ranges::count(view.openers, held.id, &Item::id) > 0) return true;
        return std::ranges::any_of(view.indicators, [&](const Indicator& indicator) {
            return std::ranges::count(indicator.when.flags, held.flag) > 0;
        });
    };
    for (const auto& [holder, held] : {std::pair{onto, item}, std::pair{item, onto}}) {
        const Screen* view = room_.innerViewOf(holder.id, record_);
        if (!view || !record_.is(view->opensWhen) || !joins(*view, held)) continue;
        if (showing_ && &showing_->screen() == view) return true;
        openInnerView(holder, true);
        return viewed_ == holder.id;
    }
    return false;
}

// A press on an item that cannot be looked into while another view is open: the way out of this one lights.
void Game::lightWayOutOfView() {
    if (const Clip close = showing_ ? context_.gameMc.find("closeBtn") : Clip{}; close && close.showing())
        pulse(scope_, close, wantColour, wantShows);
}

// The fixtures of the screen shown whose next deed is a tap, before which they take none of the items that they will.
std::vector<std::pair<const Fixture*, const Click*>> Game::waitingForTaps() const {
    std::vector<std::pair<const Fixture*, const Click*>> waiting;
    if (!showing_) return waiting;
    for (const Fixture& fixture : showing_->screen().fixtures) {
        const std::size_t done = fixture.phasesDone(record_);
        if (done >= fixture.phases.size() || !record_.is(fixture.phases[done].needs)) continue;
        const auto* click = std::get_if<Click>(&fixture.phases[done].task);
        const auto later = fixture.phases.begin() + static_cast<std::ptrdiff_t>(done) + 1;
        if (click && std::any_of(later, fixture.phases.end(),
                                 [](const Phase& phase) { return std::holds_alternative<Drop>(phase.task); }))
            waiting.emplace_back(&fixture, click);
    }
    return waiting;
}

// Such a thing cues its tap as the player comes to it, until the first touch: nothing else says that it is tapped
// first, as a laptop's dark screen must be woken before it shows its slot.
void Game::cueTapsFirst() const {
    for (const auto& [fixture, click] : waitingForTaps()) {
        if (const Clip clip = context_.gameMc.find(fixture->clip)) showCues(clip, true);
    }
}

// Whether what the item's inner view shows, or what is done there, is the clue.
bool Game::bearsClue(const Item& item, const Needs& clue) const {
    const auto isClue = [&](const std::string& flag) { return std::ranges::count(clue.flags, flag) > 0; };
    return std::ranges::any_of(room_.screens, [&](const Screen& view) {
        if (view.kind != Screen::Kind::InnerView || std::ranges::count(view.openers, item.id, &Item::id) == 0)
            return false;
        const auto revealed = [&](const Derived& derived) { return isClue(derived.flag); };
        if (std::ranges::any_of(view.marks, isClue) || std::ranges::any_of(view.marksOnce, revealed) ||
            std::ranges::any_of(view.reveals, revealed))
            return true;
        return std::ranges::any_of(view.fixtures, [&](const Fixture& fixture) {
            return std::ranges::any_of(
                fixture.phases, [&](const Phase& phase) { return std::ranges::any_of(phase.done().flags, isClue); });
        });
    });
}

// Whether the fixture is the item's, but not yet: a later deed of it takes the item, or the deed that it waits at
// waits for what the item shows in its view, as a lock whose clue the item holds or a door that takes its key once a
// paper has been opened at its stamp, before and after the paper is opened. Its own deed, ready for the item, is not:
// the item missed it.
Game::Early Game::takesLater(const Fixture& fixture, const Item& item) const {
    const std::size_t done = fixture.phasesDone(record_);
    if (done >= fixture.phases.size()) return Early::No;
    const Phase& now = fixture.phases[done];
    if (bearsClue(item, now.clue()) || bearsClue(item, now.badge) || bearsClue(item, now.needs)) return Early::ForClue;
    const auto wanted = [&item](const std::vector<Item>& items) {
        return std::ranges::find(items, item.id, &Item::id) != items.end();
    };
    const auto madeOfIt = [&](const std::vector<Item>& items) {
        return std::ranges::any_of(items, [&](const Item& into) { return madeOf(item, into); });
    };
    for (std::size_t index = done; index < fixture.phases.size(); ++index) {
        const Phase& phase = fixture.phases[index];
        if (const auto* drop = std::get_if<Drop>(&phase.task); drop && madeOfIt(drop->items)) return Early::Prepared;
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places) {
                if (madeOfIt(socket.items) && !record_.is(socket.flag)) return Early::Prepared;
            }
        }
        if (index == done && record_.is(phase.needs)) continue;
        if (const auto* drop = std::get_if<Drop>(&phase.task); drop && wanted(drop->items)) return Early::Later;
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places) {
                if (wanted(socket.items) && !record_.is(socket.flag)) return Early::Later;
            }
        }
    }
    return Early::No;
}

// Whether `into` is a later state of `from`, by whatever deeds of the level make one of the other.
bool Game::madeOf(const Item& from, const Item& into) const {
    return room_.firstStepInto(from, into).has_value();
}

// Of the items that the thing takes from its next deed on, the first that the item becomes: the first deed of the
// way there.
std::optional<Becoming> Game::stepTowards(const Fixture& fixture, const Item& item) const {
    for (std::size_t index = fixture.phasesDone(record_); index < fixture.phases.size(); ++index) {
        const Phase& phase = fixture.phases[index];
        std::vector<Item> wanted;
        if (const auto* drop = std::get_if<Drop>(&phase.task)) wanted = drop->items;
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places)
                if (!record_.is(socket.flag)) wanted.insert(wanted.end(), socket.items.begin(), socket.items.end());
        }
        for (const Item& into : wanted)
            if (std::optional<Becoming> step = room_.firstStepInto(item, into)) return step;
    }
    return std::nullopt;
}

// The deed that makes the item into what the place wants, where it is not the item's own view, whose slot is lit
// already: the thing that does it lights where it can be seen from here, and where it cannot, the bubble beside the
// ring shows it. Another item's view is shown by that item, lit in its slot if it is held.
void Game::lightStep(const Item& item, const Becoming& step) {
    const Screen& screen = room_.screens[step.screen];
    if (screen.kind == Screen::Kind::InnerView) {
        if (std::ranges::count(screen.openers, item.id, &Item::id) > 0 || screen.openers.empty()) return;
        for (const Item& opener : screen.openers) {
            if (!inventory_.holds(opener.id)) continue;
            strip_.light(opener, wantColour);
            return;
        }
        firstWhat_ = FirstWhat{.item = room_.frameOf(screen.openers.front(), record_)};
        return;
    }
    const Fixture* by = step.by ? step.by : screen.fixtures.empty() ? nullptr : &screen.fixtures.front();
    if (by && inSight(*by, screen)) {
        if (const Clip clip = context_.gameMc.find(by->clip); clip && clip.showing()) {
            pulse(scope_, clip, wantColour, wantShows);
            return;
        }
    }
    firstWhat_ = FirstWhat{.screen = static_cast<int>(step.screen)};
}

// An item let go on a place that will take it later, or that waits for what the item shows, does not go in: its soft
// no is heard and it goes back. But it is the right place, and nothing of the answer is red, which says "not here":
// a ring in the blue of "this first" opens where the item was let go, its slot lights in that blue, and the place
// shows what it waits for first, so that the player sees where to go first. The answer is the place's, never that of
// the thing under the finger.
bool Game::answerTooEarly(const Item& item) {
    if (!showing_) return false;
    const Point at = context_.stage.pointer();
    const Screen* here = &showing_->screen();
    firstWhat_.reset();
    firstOn_ = {};
    if (!lightWhatComesFirst(item, at)) return false;
    sound_.playsound(room_.options.sounds.refused);
    // Where the answer opened the close-up that asks for a tap, the point let go on is no longer the thing's.
    if (showing_ && &showing_->screen() == here) {
        ringRefusal(at, true);
        if (firstWhat_) showFirstWhat(at, *firstWhat_, firstOn_);
    }
    return true;
}

// A thing on this screen is seen; so is one of a close-up of this scene, on its copy.
bool Game::inSight(const Fixture& fixture, const Screen& on) const {
    const Screen& here = showing_->screen();
    if (&on == &here) return true;
    if (here.kind != Screen::Kind::Scene || on.kind != Screen::Kind::CloseUp || on.back != here.label) return false;
    const Clip copy = context_.gameMc.find(fixture.clip);
    return copy && copy.showing();
}

// The item that the place takes now, where none is held; else, of the flags that it waits for, the first whose deed is
// not seen from here: the item whose taking sets it, or the thing that sets it, also where an item held, whose slot
// then lights, is what goes there. A clue still unseen is told by the lock's badge, and is never shown here, so
// that no code is given away.
std::optional<Game::FirstWhat> Game::firstOutOfSight(const Fixture& fixture, const Phase& now) {
    const auto itemFrame = [&](const Item& item) { return room_.frameOf(item, record_); };
    if (record_.is(now.needs)) {
        const auto* drop = std::get_if<Drop>(&now.task);
        if (!drop || drop->items.empty()) return std::nullopt;
        bool held = false;
        for (const Item& wanted : drop->items) {
            if (!inventory_.holds(wanted.id)) continue;
            strip_.light(wanted, wantColour);
            held = true;
        }
        // One that lies here to be taken is seen.
        const auto lyingHere = [&](const Item& wanted) {
            return std::ranges::any_of(showing_->screen().lying,
                                       [&](const Reward& lying) { return lying.item.id == wanted.id; });
        };
        if (held || std::ranges::any_of(drop->items, lyingHere)) return std::nullopt;
        return FirstWhat{.item = itemFrame(drop->items.front())};
    }
    const std::vector<Item> items = room_.items();
    const auto outOfSight = [&](const std::string& flag) -> std::optional<FirstWhat> {
        if (const auto found = std::ranges::find(items, flag, &Item::flag); found != items.end())
            return FirstWhat{.item = itemFrame(*found)};
        for (std::size_t index = 0; index < room_.screens.size(); ++index) {
            const Screen& screen = room_.screens[index];
            for (const Fixture& setter : screen.fixtures) {
                const auto sets =
                    std::ranges::find_if(setter.phases, [&](const Phase& phase) { return phase.marks(flag); });
                if (&setter == &fixture || sets == setter.phases.end()) continue;
                // An item held whose own view does it lights in its slot, and is at hand. One held that does it by its
                // drop elsewhere lights too, but where that place is out of sight the bubble shows it, for the slot
                // says what to take and not where to take it.
                const auto held = [&](const std::vector<Item>& some) {
                    return std::ranges::any_of(some, [&](const Item& by) { return inventory_.holds(by.id); });
                };
                if (inSight(setter, screen) || (screen.kind == Screen::Kind::InnerView && held(screen.openers)))
                    return std::nullopt;
                return FirstWhat{.screen = static_cast<int>(index)};
            }
        }
        return std::nullopt;
    };
    for (const std::string& flag : now.needs.flags) {
        if (record_.is(Needs(flag))) continue;
        if (const std::optional<FirstWhat> what = outOfSight(flag)) return what;
    }
    return std::nullopt;
}

// What comes first is a plain tap on this part of the thing: the pressing hand presses on it, on the thing itself, and
// the part lights as what comes first does. It stands as long as the bubble, and goes at the next press.
void Game::pressFirst(const Clip& part) {
    if (!part || !part.showing()) return;
    pulse(scope_, part, wantColour, wantShows);
    const Clip hand = context_.gameMc.find(firstPressName);
    if (!hand) return;
    presses_.cancel();
    firstWhatOpened_ = context_.stage.now();
    hand.setPose({});
    hand.setPosition(hand.positionFor(part.bounds().centre()));
    hand.show();
    hand.gotoAndPlay(1);
    presses_.after(firstWhatHolds, [this, hand] {
        presses_.tween(hand, {.alpha = 0, .time = ringFades, .ease = Ease::QuadIn}, [hand] {
            hand.stop();
            hand.hide();
        });
    });
}

// It stands beside the ring, its tail pointing at it: above and to the right, or at the first other corner that the
// room has room for, and clear of the thing answered where a corner is; a little farther off where none near is. It
// stays long enough to be read, and goes at the next press.
void Game::showFirstWhat(Point at, const FirstWhat& what, Rect clear) {
    const Clip bubble = context_.gameMc.find(firstWhatName);
    if (!bubble) return;
    const Clip item = bubble.find(firstItemName);
    const Clip thing = bubble.find(firstThingName);
    if (!item || !thing) return;
    item.setVisible(what.item > 0);
    thing.setVisible(what.item <= 0);
    if (what.item > 0)
        item.gotoAndStop(what.item);
    else
        thing.gotoAndStop(what.screen + 1);
    const Rect room = shapeOf(room_.options.strip).room;
    constexpr double radius = firstBubbleRadius;
    double reach = radius + 26;
    bool left = at.x + reach + radius > room.x + room.w;
    bool below = at.y - reach - radius < std::max(room.y, buttonsFoot);
    struct Spot {
        double reach;
        bool left, below;
    };
    std::optional<Spot> fits, isClear;
    for (const double out : {radius + 26, 1.9 * radius}) {
        for (const bool down : {false, true}) {
            for (const bool back : {false, true}) {
                const Rect disc = around(at + Point{back ? -out : out, down ? out : -out}, 2 * radius);
                if (disc.x < room.x || disc.right() > room.right() || disc.y < std::max(room.y, buttonsFoot) ||
                    disc.bottom() > room.bottom())
                    continue;
                if (!fits) fits = Spot{out, back, down};
                if (!isClear && (clear.empty() || !disc.overlaps(clear))) isClear = Spot{out, back, down};
            }
        }
    }
    if (const std::optional<Spot> spot = isClear ? isClear : fits) {
        reach = spot->reach;
        left = spot->left;
        below = spot->below;
    }
    if (const Clip ground = bubble.find("ground")) ground.gotoAndStop(1 + (left ? 1 : 0) + (below ? 2 : 0));
    firstWhatOpened_ = context_.stage.now();
    bubble.setAlpha(1);
    bubble.setScale(0.6);
    bubble.setPosition(bubble.positionFor(at + Point{left ? -reach : reach, below ? reach : -reach}));
    bubble.show();
    rings_.tween(bubble, {.scale = 1, .time = 150ms, .ease = Ease::QuadOut});
    rings_.after(firstWhatHolds, [this, bubble] {
        rings_.tween(bubble, {.alpha = 0, .time = ringFades, .ease = Ease::QuadIn}, [bubble] { bubble.hide(); });
    });
}

// A thing that must be tapped first, or the part of it, is pressed for by the hand, lit in blue; where it is tapped in
// its close-up, the close-up opens from its scene's copy, so that the tap is seen to be asked for. Otherwise the clue's
// badge lights, or the card that shows the clue. A place that waits for a deed done elsewhere answers as any thing not
// ready does, shaken and lit round in chalk, with its own sign of what it waits for, and never as a tap on its empty
// place, its rim lit, which reads as "put it here". Else what comes first on the thing answers, in chalk: an empty
// place as a tap on it answers, its rim lit in blue and shaken. An item held whose view does what the place waits for
// lights in its slot, as what comes first, the item let go among them.
bool Game::lightWhatComesFirst(const Item& item, Point at) {
    const bool onScene = showing_->screen().kind == Screen::Kind::Scene;
    const Screen* closeUp = onScene ? showing_->closeUpAt(at) : nullptr;
    // Let go on the copy of a thing that cannot be opened yet, an item that it takes, now or later, or that becomes
    // what it takes, is not "not here": the copy answers as a thing not ready, and what opens it lights first.
    // A thing shut behind a step of its own, such as a lock under tape, waits for that step with the drop that it
    // would take now as well.
    if (const Screen* shut = onScene && !closeUp ? showing_->shutCloseUpAt(at) : nullptr) {
        const bool takesNow = dropPlace(*shut, item, record_).has_value();
        for (const Fixture& fixture : shut->fixtures) {
            const Clip copy = context_.gameMc.find(fixture.clip);
            if (!copy || !copy.showing() || (!takesNow && takesLater(fixture, item) == Early::No)) continue;
            answerNotReady(copy, shut->opensWhen);
            return true;
        }
    }
    // Let go on a thing, it is meant for that thing. On a scene it is meant for the close-up whose copy or hotspot it
    // was let go on, and in a close-up for its lock or puzzle wherever it is let go, as on its card, which takes no
    // touch.
    const Fixture* early = nullptr;
    Clip clip;
    bool prepared = false;
    for (const bool onThing : {true, false}) {
        for (const Fixture& fixture : closeUp ? closeUp->fixtures : showing_->screen().fixtures) {
            const Clip found = context_.gameMc.find(fixture.clip);
            if (!found || !found.showing()) continue;
            const Early why = takesLater(fixture, item);
            const bool meant = closeUp || (showing_->screen().kind == Screen::Kind::CloseUp && why == Early::ForClue);
            if (why == Early::No || (onThing ? !found.bounds().contains(at) : !meant)) continue;
            early = &fixture;
            clip = found;
            prepared = why == Early::Prepared;
            break;
        }
        if (early) break;
    }
    if (!early) return false;
    firstOn_ = clip.bounds();
    const Phase& now = early->phases[early->phasesDone(record_)];
    if (const auto* click = std::get_if<Click>(&now.task); click && record_.is(now.needs)) {
        if (closeUp) {
            move(closeUp->label);
            if (!showing_ || &showing_->screen() != closeUp) return true;
            clip = context_.gameMc.find(early->clip);
        }
        pressFirst(click->target.empty() ? clip : clip.find(click->target));
        return true;
    }
    // The item is what the place wants once it has been worked: the place says what it waits for, as when it has just
    // come to want it, the item goes back as it came, for the work is to be done elsewhere, and what works it lights.
    if (prepared && record_.is(now.needs)) {
        if (const Clip place = clip.find(emptyPlaceName); place && place.showing())
            answerPlace(place, wantColour);
        else if (const Clip outline = clip.find(wantedName))
            showWanted(outline);
        else
            pulse(scope_, clip, wantColour, wantShows);
        if (const std::optional<Becoming> step = stepTowards(*early, item)) lightStep(item, *step);
        return true;
    }
    Clip target;
    for (const char* sign : {Solve::goalCard, Solve::askedCard, Lock::clueBadge}) {
        if (const Clip found = clip.find(sign); found && found.showing()) {
            target = found;
            break;
        }
    }
    if (!target || !record_.is(now.needs)) firstWhat_ = firstOutOfSight(*early, now);
    if (target) {
        pulse(scope_, target, wantColour, wantShows);
    } else if (!record_.is(now.needs)) {
        // Not yet, which a tap on its empty place, its rim lit in blue, must not be taken for: the place, or else the
        // thing, answers as one not ready, lit round in chalk, and what comes first lights.
        const Clip place = clip.find(emptyPlaceName);
        answerNotReady(place && place.showing() ? place : clip, now.needs);
    } else if (const Clip place = clip.find(emptyPlaceName); place && place.showing()) {
        answerPlace(place, wantColour);
    } else if (clip.find(wantedName)) {
        // Its places show at a tap on it, as a mound whose spots for each tool come up when it is tapped.
        pressFirst(clip);
    } else {
        pulse(scope_, clip, wantColour, wantShows);
    }
    // The item let go lights too where its own view does what the place waits for: it glides back lit, and its
    // slot, lens and all, says to look into it first.
    if (!record_.is(now.needs)) {
        for (int slot = 0; const std::optional<Item> held = inventory_.inSlot(slot); ++slot) {
            if (bearsClue(*held, now.needs)) strip_.light(*held, wantColour);
        }
    }
    return true;
}

// What a thing waits for, of what can be seen from here: the things of this screen, or of the close-ups of this scene
// on their copies, whose next deed sets it, and the items held that do it, whose view shows it or whose drop elsewhere
// sets it. A sign of the level's own that stands for it is lit by the answer itself.
void Game::lightFirst(const Needs& needs, const Clip& on) {
    if (!showing_) return;
    std::vector<std::string> missing;
    for (const std::string& flag : needs.flags)
        if (!record_.is(Needs(flag))) missing.push_back(flag);
    if (missing.empty()) return;
    const auto setsMissing = [&](const Phase& phase) {
        return std::ranges::any_of(missing, [&](const std::string& flag) { return phase.marks(flag); });
    };
    const Screen& here = showing_->screen();
    std::vector<const Screen*> seen{&here};
    if (here.kind == Screen::Kind::Scene) {
        for (const Screen& screen : room_.screens)
            if (screen.kind == Screen::Kind::CloseUp && screen.back == here.label) seen.push_back(&screen);
    }
    for (const Screen* screen : seen) {
        for (const Fixture& fixture : screen->fixtures) {
            const std::size_t done = fixture.phasesDone(record_);
            if (done >= fixture.phases.size() || !record_.is(fixture.phases[done].needs) ||
                !setsMissing(fixture.phases[done]))
                continue;
            const Clip clip = context_.gameMc.find(fixture.clip);
            if (!clip || !clip.showing()) continue;
            // A plain tap on the thing answered, or on a part of it, as the tape over a lock, is pressed for.
            const auto* click = std::get_if<Click>(&fixture.phases[done].task);
            const Clip part = click && !click->target.empty() ? clip.find(click->target) : clip;
            if (click && on && part && part.bounds().overlaps(on.bounds()))
                pressFirst(part);
            else if (const Clip place = clip.find(emptyPlaceName); place && place.showing())
                answerPlace(place, wantColour);
            else
                pulse(scope_, clip, wantColour, wantShows);
        }
    }
    const auto dropSets = [&](const Item& held) {
        return std::ranges::any_of(room_.screens, [&](const Screen& screen) {
            return std::ranges::any_of(screen.fixtures, [&](const Fixture& fixture) {
                return std::ranges::any_of(fixture.phases, [&](const Phase& phase) {
                    const auto* drop = std::get_if<Drop>(&phase.task);
                    return drop && setsMissing(phase) && std::ranges::count(drop->items, held.id, &Item::id) > 0;
                });
            });
        });
    };
    Needs wanted;
    wanted.flags = missing;
    for (int slot = 0; const std::optional<Item> held = inventory_.inSlot(slot); ++slot) {
        if (bearsClue(*held, wanted) || dropSets(*held)) strip_.light(*held, wantColour);
    }
}

// A scene's copy of a prop takes nothing itself: a drop on it of an item that the close-up waits for is made there,
// by the close-up's rules.
bool Game::drop(const Item& item, const Clip& carried) {
    if (!showing_) return false;
    if (showing_->drop(item, carried)) return true;
    const Screen* closeUp = showing_->closeUpAt(context_.stage.pointer());
    const std::optional<DropPlace> where = closeUp ? dropPlace(*closeUp, item, record_) : std::nullopt;
    if (!where) return false;
    move(closeUp->label);
    const Clip fixture = context_.gameMc.find(where->clip);
    const Clip place = where->child.empty() ? fixture : fixture.find(where->child);
    if (!showing_ || &showing_->screen() != closeUp || !place) return false;
    const Point shift = place.bounds().centre() - carried.bounds().centre();
    carried.setPosition(carried.positionFor(carried.positionOnStage() + shift));
    return showing_->drop(item, carried);
}

// The place that the item was let go on flashes red, and stays red a while, so that a glance still sees the no; so
// does anything else there that answers a tap, such as a thing to take. Let go on one of the empty places of a large
// thing, that place's rim lights red too: the thing's own red is at its edge, far from the finger, and a board of
// several places read as if it had not noticed. On scenery or the bare set, which take nothing, a red ring flashes
// where the item was let go: the no is seen there, as well as on the item in its slot.
void Game::refuse() {
    sound_.playsound(room_.options.sounds.refused);
    if (!showing_) return;
    const stage::Stage& stage = context_.stage;
    const Point at = stage.pointer();
    Clip thing = showing_->thingAt(at);
    if (!thing && stage.handCursorAt(at)) {
        const Clip target = stage.clipAt(at);
        if (showing_->shows(target)) thing = target;
    }
    if (thing) {
        // A place in it lit to ask for its item goes dark: its light beside the red would read as a yes.
        if (const Clip place = thing.find(emptyPlaceName)) putOut(place);
        pulse(scope_, thing, refusalColour, dropRefusalShows, true);
        refusedThing_ = thing;
        if (const Clip place = showing_->emptyPlaceAt(at); place && thing.contains(place) && place != thing)
            answerPlace(place, refusalColour, false);
        return;
    }
    ringRefusal(at);
}

void Game::ringRefusal(Point at, bool early) {
    if (!shapeOf(room_.options.strip).room.contains(at) || at.y < buttonsFoot) return;
    const std::string_view name = early ? firstSignName : refusedSignName;
    popUp(name, at, 1);
    if (early)
        pulse(rings_, context_.gameMc.find(name), wantColour, wantShows);
    else
        pulse(rings_, context_.gameMc.find(name), refusalColour, refusalShows);
}

// The red of a refused drop, on the thing, its place and the item's slot, would read as the answer to the next touch.
void Game::putOutRefusal() {
    if (litIn(refusedThing_, refusalColour)) putOut(refusedThing_);
    refusedThing_ = {};
    if (litIn(litPlace_, refusalColour)) {
        placeLight_.cancel();
        putOut(litPlace_);
    }
    strip_.putOutRefusals();
}

// What the press found, so that its tap can tell whether anything answered it: a light, a sound, a chalked outline, a
// move that plays, a step of progress or another screen.
void Game::notePress() {
    // A thing that answers the finger coming down has answered before the press reaches here: a bubble that it opened
    // is the answer to this press, and stays.
    putOutRefusal();
    if (firstWhatOpened_ != context_.stage.now()) {
        rings_.cancel();
        presses_.cancel();
        for (const std::string_view name :
             {tapRingName, doneSignName, refusedSignName, firstSignName, firstWhatName, firstPressName})
            if (const Clip sign = context_.gameMc.find(name)) sign.hide();
        if (const Clip hand = context_.gameMc.find(firstPressName)) hand.stop();
    }
    atPress_ = {.flashes = flashesStarted(),
                .sounds = sound_.played(),
                .wanted = wantedShown_,
                .blocks = gate_.blocks(),
                .on = showing_,
                .record = record_.data()};
}

bool Game::answeredSincePress() const {
    return atPress_.flashes != flashesStarted() || atPress_.sounds != sound_.played() ||
           atPress_.wanted != wantedShown_ || atPress_.blocks != gate_.blocks() || atPress_.on.lock() != showing_ ||
           atPress_.record != record_.data();
}

// A tap that meets nothing that takes it, on the set or a prop's bare parts, or one that a prop hears and lets pass, is
// still heard: a ring opens where it landed, holds long enough to be seen a moment after, and fades, so that the player
// tells scenery from a tap that missed. It is the only answer such a tap has, it is gone at the next press, and it
// stays away from the buttons and the side bar, which lie in front of the screen; there a slot that holds nothing
// shows it itself.
void Game::answerBareTap(Point at) {
    const stage::Stage& stage = context_.stage;
    if (over_ || !showing_ || showing_->closed() || stage.handCursorAt(at, stage::InputOff::Counts)) return;
    // A tap on a thing at work, as an ice block that a placed pick is breaking, is answered by that work.
    if (showing_->deedPlaysAt(at)) return;
    if (!shapeOf(room_.options.strip).room.contains(at) || at.y < buttonsFoot) return;
    if (onPlacedThing(at)) return showDoneSign(at);
    showRing(at);
}

namespace {

// Whether the clip holds a child of that name, at any depth: a fitting draws into the leaf that carries it.
bool holdsChild(const stage::Clip& clip, std::string_view name) {
    for (const stage::Clip& child : clip.children())
        if (child.name() == name || holdsChild(child, name)) return true;
    return false;
}

}  // namespace

bool Game::onPlacedThing(Point at) const {
    const Clip thing = showing_->thingAt(at, stage::InputOff::Counts);
    if (!thing) return false;
    for (const Fixture& fixture : showing_->screen().fixtures) {
        if (context_.gameMc.find(fixture.clip) != thing) continue;
        const std::size_t done = fixture.phasesDone(record_);
        if (done == 0) return false;
        // One that still has work it can do now, as a tap elsewhere on it or the board that its placed lever turns, is
        // not done.
        if (done < fixture.phases.size() && record_.is(fixture.phases[done].needs)) return false;
        const Task& last = fixture.phases[done - 1].task;
        // A tool that did its work there and went has left nothing set in it: what it laid bare, as the heap under a
        // cut tarp, was never the item's to finish, and a tick on it would say that something was done there.
        if (const Drop* drop = std::get_if<Drop>(&last)) return !holdsChild(thing, toolGoneName(drop->flag));
        return std::holds_alternative<Sockets>(last);
    }
    return false;
}

// The tick stands in the middle of the thing, so that it is read as said of the thing, and never of whatever lies
// under the finger at its edge, as a plank beside a crate that was uncovered.
void Game::showDoneSign(Point at) {
    const Clip thing = showing_->thingAt(at, stage::InputOff::Counts);
    popUp(doneSignName, thing ? thing.bounds().centre() : at, 1);
}

// A tap on a thing that waits for an item, off the place that shows where the item goes, as on a chisel set in a chain
// that waits for the stone to strike it, is no tap on nothing: the place answers, lit and jiggled, and shows what it
// wants.
bool Game::answerByPlace(Point at) {
    const stage::Stage& stage = context_.stage;
    if (over_ || !showing_ || showing_->closed() || stage.handCursorAt(at)) return false;
    const Clip thing = showing_->thingAt(at);
    for (const Fixture& fixture : showing_->screen().fixtures) {
        if (!thing || context_.gameMc.find(fixture.clip) != thing) continue;
        const std::size_t done = fixture.phasesDone(record_);
        if (done >= fixture.phases.size() || !record_.is(fixture.phases[done].needs) ||
            !std::holds_alternative<Drop>(fixture.phases[done].task))
            return false;
        const Clip place = thing.find(emptyPlaceName);
        if (!place || !place.showing()) return false;
        answerTappedPlace(place);
        return true;
    }
    // An empty place that lies past what takes taps there, as one on a scene's copy of a close-up's prop that stands
    // beyond the prop's hotspot, is still a place: it says that it waits for its item, and never that nothing is there.
    if (const Clip place = showing_->emptyPlaceAt(at)) {
        answerTappedPlace(place);
        return true;
    }
    return false;
}

// A slot of the side bar that shows no item: one never filled, one that a spent item has left, or one whose item is
// still seen to go, or is out of it for now.
bool Game::onEmptySlot(Point at) const {
    if (shapeOf(room_.options.strip).room.contains(at)) return false;
    const Clip slots = context_.gameMc.find("mcContent");
    return slots && slots.showing() && slots.contains(context_.stage.clipAt(at)) && !strip_.itemAt(at);
}

void Game::showRing(Point at) {
    popUp(tapRingName, at, 1.15);
}

// The ring, the tick and the red and blue rings open and fade; one hides the others, and the next press any of them.
void Game::popUp(std::string_view name, Point at, double fadesTo) {
    const Clip sign = context_.gameMc.find(name);
    if (!sign) return;
    rings_.cancel();
    for (const std::string_view other : {tapRingName, doneSignName, refusedSignName, firstSignName, firstWhatName})
        if (const Clip shown = context_.gameMc.find(other); shown && other != name) shown.hide();
    sign.setGlow(std::nullopt);
    sign.setPose({});
    sign.setPosition(sign.positionFor(at));
    sign.setScale(0.6);
    sign.show();
    rings_.tween(sign, {.scale = 1, .time = 150ms, .ease = Ease::QuadOut});
    rings_.after(ringHolds, [this, sign, fadesTo] {
        rings_.tween(sign, {.scale = fadesTo, .alpha = 0, .time = ringFades, .ease = Ease::QuadIn},
                     [sign] { sign.hide(); });
    });
}

void Game::endingBegins(bool playsOn) {
    endingOn_ = showing_;
    endingPlaysOn_ = playsOn;
    holdWaysBackInEnding();
}

bool Game::leadsOnlyToTheEnd() const {
    return over_ || (showing_ && endingOn_.lock() == showing_ && !endingPlaysOn_ && !gate_.open());
}

// While the deed that ends the level plays with the player's input off, a way back would be tapped and do nothing:
// it goes. Some levels give input back on that screen before their end, and the player may leave it, to come back
// and see the end again: the way back is there once more as they do.
void Game::holdWaysBackInEnding() {
    if (!showing_ || over_ || endingOn_.lock() != showing_) return;
    showing_->holdWaysBack(!leadsOnlyToTheEnd());
}

// From the moment the deed that ends the level plays, with the player's input off, to the completion screen, a tap has
// nothing to be made on and would go unheard, or ring as a tap on nothing: the player takes that for a step still to be
// done. It is answered where it was made by a sign that the level goes on by itself.
bool Game::answerTapInEnding() {
    const stage::Stage& stage = context_.stage;
    const bool playing = showing_ && endingOn_.lock() == showing_ && !gate_.open();
    if (!over_ && !playing) return false;
    const Point at = stage.pointer();
    // Once play is over nothing on the screen takes a tap, though it may still show the hand; the buttons and the side
    // bar that lie in front of it answer as they do.
    if (distance(stage.pointerPressedAt(), at) > tapSlop || !shapeOf(room_.options.strip).room.contains(at) ||
        at.y < buttonsFoot || (!over_ && stage.handCursorAt(at)))
        return false;
    return showEndingSign(at);
}

bool Game::showEndingSign(Point at) {
    const Clip sign = context_.gameMc.find(endingSignName);
    if (!sign) return false;
    rings_.cancel();
    if (const Clip ring = context_.gameMc.find(tapRingName)) ring.hide();
    endingSign_.cancel();
    sign.setPose({});
    sign.setPosition(sign.positionFor(at));
    sign.setAlpha(0);
    sign.show();
    endingSign_.tween(sign, {.alpha = 1, .time = 150ms});
    const Clip lamps = sign.find(endingSignLampsName);
    lamps.setPose({});
    endingSign_.tween(lamps, {.rotation = 360, .time = endingSignTurns, .ease = Ease::Linear});
    endingSign_.after(endingSignTurns, [this, sign] {
        endingSign_.tween(sign, {.alpha = 0, .time = ringFades}, [sign] { sign.hide(); });
    });
    return true;
}

bool Game::taken(const Item& item) const {
    return record_.is(item.flag) || strip_.inFlight(item);
}

bool Game::collect(const Item& item, const Clip& lying) {
    if (over_ || inventory_.full()) return false;
    sound_.playsound(room_.options.sounds.collect);
    const int from = madeFrom(item);
    if (from == 0) giveUpEmptied(item);
    const Rect there = lying ? lying.bounds() : Rect{};
    strip_.collect(item, from, there.empty() ? std::nullopt : std::optional(there));
    return true;
}

// The container looked into, which this find empties, gives up its slot before the find sets out: the items after it
// close up, and the find lands in the first free slot, not below an empty one. The view stays open on it, empty.
void Game::giveUpEmptied(const Item& item) {
    for (const Screen& screen : room_.screens) {
        for (const Spent& spent : screen.spent) {
            const int id = spent.item.id;
            if (!spent.emptied || id != viewed_ || !inventory_.holds(id) || inventory_.leaving(id) ||
                std::ranges::count(spent.when.flags, item.flag) == 0)
                continue;
            const bool last = std::ranges::all_of(
                spent.when.flags, [&](const std::string& flag) { return flag == item.flag || record_.is(flag); });
            if (!last) continue;
            strip_.spend(spent.item);
            inventory_.release(id);
            strip_.rearrange();
        }
    }
}

bool Game::takeMade(const Item& item, const Clip& lying) {
    if (over_ || room_.options.hidesLookedInto || !showing_ || showing_->screen().kind != Screen::Kind::InnerView ||
        taken(item) || !lying)
        return false;
    const int from = madeFrom(item);
    if (from == 0 || !inView(Item{.id = from})) return false;
    sound_.playsound(room_.options.sounds.collect);
    strip_.collect(item, from, lying.bounds());
    return true;
}

// The held item that is spent the moment this one is taken, and nothing else with it: this one is made from it.
int Game::madeFrom(const Item& item) const {
    for (const Screen& screen : room_.screens) {
        for (const Spent& spent : screen.spent) {
            if (spent.emptied || spent.asItPlays || !inventory_.holds(spent.item.id) ||
                inventory_.leaving(spent.item.id) || record_.is(spent.when) ||
                std::ranges::count(spent.when.flags, item.flag) == 0)
                continue;
            const bool onlyThis = std::ranges::all_of(
                spent.when.flags, [&](const std::string& flag) { return flag == item.flag || record_.is(flag); });
            if (onlyThis) return spent.item.id;
        }
    }
    return 0;
}

void Game::useUp(const Item& item) {
    strip_.spend(item);
    inventory_.remove(item.id);
    strip_.rearrange();
}

void Game::lend(const Item& item) {
    lent_.push_back(item);
    strip_.lend(item);
}

void Game::lentWorkedIn(const stage::Clip& clip) {
    const stage::Clip tool = lent_.empty() ? stage::Clip{} : clip.find(toolAtWorkName);
    if (!tool) return;
    const Rect own = tool.localBounds();
    const Point centre = tool.toStage(own.centre());
    const Point along = tool.toStage(own.centre() + Point{1, 0}) - centre;
    lentAtWork_ = Strip::Drawn{.centre = centre,
                               .width = own.w * std::hypot(along.x, along.y),
                               .turn = std::atan2(along.y, along.x) * 180 / std::numbers::pi};
}

void Game::refresh() {
    if (showing_) showing_->refresh();
    if (playing_) playing_->refresh();
    cueMade();
}

// A lent item that its deed spends goes from where it was used; the others fly back to their slots.
void Game::settle() {
    spend(true);
    const std::optional<Strip::Drawn> atWork = std::exchange(lentAtWork_, std::nullopt);
    for (const Item& item : std::exchange(lent_, {})) strip_.giveBack(item, atWork);
    refresh();
}

void Game::spendDue() {
    spend(false);
}

void Game::spendAsItPlays(const Screen& screen) {
    for (const Spent& spent : screen.spent)
        if (spent.asItPlays && record_.is(spent.when) && inventory_.holds(spent.item.id)) useUp(spent.item);
}

void Game::spend(bool viewedToo) {
    for (const Screen& screen : room_.screens) {
        for (const Spent& spent : screen.spent) {
            const int id = spent.item.id;
            if (spent.onClose || spent.asItPlays || !record_.is(spent.when)) continue;
            if (spent.onlyThen) {
                if (std::ranges::find(spentMomentsPast_, &spent) != spentMomentsPast_.end()) continue;
                if (!inventory_.holds(id)) {
                    spentMomentsPast_.push_back(&spent);
                    continue;
                }
                if (id == viewed_ && !viewedToo) continue;
                spentMomentsPast_.push_back(&spent);
            }
            if (!inventory_.holds(id) || (id == viewed_ && !viewedToo)) continue;
            // An emptied container that is looked into stays in its view, open on it and empty, until the player
            // leaves it; its slot it gives up at once, as any item spent while its view is open does.
            if (spent.emptied && id == viewed_) {
                if (!inventory_.leaving(id)) {
                    strip_.spend(spent.item);
                    inventory_.release(id);
                }
                continue;
            }
            // A spent item that is still held is looked into: it has faded from its slot already.
            if (!inventory_.leaving(id)) strip_.spend(spent.item);
            // An item stays for as long as the player is looking into it, but gives up its slot, as it is spent.
            if (id == viewed_) {
                inventory_.release(id);
                closeSpentView();
            } else {
                inventory_.remove(id);
            }
        }
    }
    // The item looked into has been made into the one taken from its view.
    if (viewedToo && viewed_ != 0 && !inventory_.holds(viewed_)) closeSpentView();
    strip_.rearrange();
}

// An inner view whose item has been used up would go on showing the parts that are gone: once what it did has been
// seen, the item fades from it, and the view closes by itself onto the screen that it was opened over. Where views
// wait for their close button, the button lights instead, so that a view left with nothing in it shows the way out.
void Game::closeSpentView() {
    if (!showing_ || showing_->screen().kind != Screen::Kind::InnerView || showing_->screen().holdsMore(record_))
        return;
    const auto shown = [this, view = std::weak_ptr(showing_)] {
        return !over_ && showing_ && view.lock() == showing_ && !showing_->closed();
    };
    if (!room_.options.spentViewCloses) {
        scope_.after(spentViewLingers, [this, shown] {
            if (shown()) lightWayOutOfView();
        });
        return;
    }
    scope_.after(spentViewLingers, [this, shown] {
        if (!shown()) return;
        for (const Fixture& fixture : showing_->screen().fixtures) {
            if (const Clip clip = context_.gameMc.find(fixture.clip))
                scope_.tween(clip, {.alpha = 0, .time = spentViewFades});
        }
        scope_.after(spentViewFades, [this, shown] {
            if (!shown()) return;
            fade();
            move(record_.labelname());
        });
    });
}

void Game::showHint(int asked) {
    const int hint = leadingHint(room_, record_, asked);
    const Clip hintBox = context_.gameMc["mcHintContainer"];
    hintBox.gotoAndStop(hint);
    if (const Clip step = hintBox.find(std::string(hintStepName))) {
        const auto picked = hintSteps_.find(hint);
        step.gotoAndStop(picked == hintSteps_.end() ? 1 : picked->second);
    }
    hintBox.show();
    if (room_.options.recordsHints) record_.addShownHint(hint);
}

// Where no hint waits here, the box shows the way to the nearest screen where one does, or else that none waits.
void Game::showNoHint() {
    const Clip hintBox = context_.gameMc["mcHintContainer"];
    const std::vector<const Screen*> hinting = hintingScreens(room_);
    const int none = hintBox.frameCount() - static_cast<int>(hinting.size());
    const Screen* waits = nearestHint(room_, record_, showing_ ? showing_->screen().label : record_.labelname());
    const auto way = std::ranges::find(hinting, waits);
    hintBox.gotoAndStop(waits && way != hinting.end() ? none + 1 + static_cast<int>(way - hinting.begin()) : none);
    hintBox.show();
}

void Game::removel(Millis wait, bool playsOn, bool moved) {
    // A closing story shows what the deed led to by itself, and a deed that moved nothing, as a button that closes the
    // case, leaves nothing to be seen.
    if (moved && room_.options.afterEnding == "cong") wait = std::max(wait, endingBeat);
    if (playsOn && wait > 0ms) {
        if (!std::exchange(ending_, true)) scope_.after(wait, [this] { endPlay(0ms); });
        return;
    }
    endPlay(wait);
}

void Game::endPlay(Millis wait) {
    if (std::exchange(over_, true)) return;
    if (showing_) showing_->dropWaysBack();
    cue_.cancel();
    context_.audio.stopAll();
    strip_.close();
    if (playing_) playing_->close();
    if (room_.options.endingHoldsInput) gate_.block(&over_);
    const auto leave = [this] {
        gate_.lift(&over_);
        context_.gameMc.gotoAndStop(room_.options.afterEnding);
    };
    if (wait > 0ms)
        scope_.after(wait, leave);
    else
        leave();
}

void Game::close() {
    over_ = true;
    if (playing_) playing_->close();
    endShowing();
    strip_.close();
    sound_.close();
    cue_.close();
    rings_.close();
    presses_.close();
    endingSign_.close();
    scope_.close();
}

}  // namespace vantorels::levels
