#include "levels/common/fixture_play.h"

#include <algorithm>
#include <utility>

#include "levels/common/game.h"
#include "levels/common/showing.h"
#include "levels/common/tasks.h"

namespace vantorels::levels {

FixturePlay::FixturePlay(Showing& showing, const Fixture& fixture, stage::Clip clip, Role role)
    : showing_(showing),
      fixture_(fixture),
      role_(role),
      play_(showing.open<Play>(std::move(clip))),
      motion_(showing.game().context().stage) {}

void FixturePlay::begin() {
    index_ = fixture_.phasesDone(play_);
    if (role_ == Role::Copy) {
        play_.clip().setTouch(stage::Touch::WiredOnly);
        return rest();
    }

    // A game that was left during its ending sees the ending again, as far back as its waits keep no flag of their
    // own; one that comes back while the level waits to end sees it ended.
    const bool replay = finished() && fixture_.endsLevel && index_ > 0 && !showing_.game().ending();
    const auto flagless = [this](std::size_t index) {
        const auto* await = std::get_if<Await>(&fixture_.phases[index].task);
        return await && await->flag.empty();
    };
    if (replay) --index_;
    while (replay && index_ > 0 && flagless(index_) && flagless(index_ - 1)) --index_;
    rest();
    if (replay) animate(0ms);
    play_.follow([this] { refresh(); });
    holdEarlyDrops();
}

// A deed that leaves the screen live while it plays out brings in the place of the next one as it goes: an item let go
// on that place then is the player's answer to it, already in sight, and is never refused. It stays in its slot and is
// taken as soon as the place is ready; leaving first, the player keeps it.
void FixturePlay::holdEarlyDrops() {
    play_.onDrop([this](const Item& item, const stage::Clip& carried) {
        if (!animating_ || heldDrop_ || index_ + 1 >= fixture_.phases.size()) return false;
        const Phase& next = fixture_.phases[index_ + 1];
        const auto* drop = std::get_if<Drop>(&next.task);
        if (!drop || drop->accepts || drop->byPixel || !play_.is(next.needs)) return false;
        if (std::ranges::find(drop->items, item.id, &Item::id) == drop->items.end()) return false;
        const stage::Clip target = drop->target.empty() ? stage::Clip{} : play_.clip().find(drop->target);
        if (!(target ? target : play_.clip()).overlaps(carried)) return false;
        heldDrop_ = item;
        return true;
    });
}

// The item let go early goes in now, as though let go this moment.
void FixturePlay::takeHeldDrop() {
    const std::optional<Item> held = std::exchange(heldDrop_, std::nullopt);
    if (!held || finished() || play_.closed()) return;
    refresh();
    const auto* drop = std::get_if<Drop>(&phase().task);
    if (!board_ || !drop || !showing_.game().inventory().holds(held->id)) return;
    if (std::ranges::find(drop->items, held->id, &Item::id) == drop->items.end()) return;
    if (drop->lent)
        board_->lend(*held);
    else
        board_->useUp(*held);
    board_->solve();
}

void FixturePlay::rest(bool played) {
    play_.clip().gotoAndStop(finished() ? fixture_.last.frame : phase().rest.frame);
    if (opened_) opened_->close();
    if (role_ == Role::Live) opened_ = &showing_.open<Play>(play_.clip());
    for (std::size_t index = 0; index < index_; ++index) {
        const Phase& done = fixture_.phases[index];
        if (!finished() && mayShareChildren(done.task, phase().task)) continue;
        showDone(done.task, play_, true);
        if (opened_) armOpened(done.task, *opened_, *done.sound);
    }
    while (handedOut_ < index_) handOut(fixture_.phases[handedOut_++]);
    if (!finished()) {
        showWaiting(phase().task, play_);
        answerBeforeBoard();
        answerUntilReady();
    } else if (role_ == Role::Live) {
        finish(played);
    } else if (fixture_.jump && fixture_.jump->fromCopy) {
        leadOn(played);
    }
    if (!finished() && role_ == Role::Copy && play_.is(phase().needs)) watchPhase();
    showing_.holdIndicators();
}

// The copy plays its phase as the close-up would, on a board that only watches, so that whatever the close-up shows
// of the record, a puzzle's included, the scene shows too.
void FixturePlay::watchPhase() {
    const Phase& watched = phase();
    Board& board = showing_.open<Board>(
        play_.clip(), watched.clue(), Needs{}, [] {}, Play::Role::Watches);
    if (watched.script) watched.script(board);
    arm(watched.task, board);
}

namespace {

void collectPlaces(const stage::Clip& clip, std::vector<stage::Clip>& places) {
    for (const stage::Clip& child : clip.children()) {
        if (child.name() == emptyPlaceName) {
            if (child.showing()) places.push_back(child);
        } else {
            collectPlaces(child, places);
        }
    }
}

}  // namespace

// A board that an item has yet to start says what it waits for: a tap on its prop lights the places that wait, as a
// tap on a place does, where it answered nothing.
void FixturePlay::answerBeforeBoard() {
    if (role_ != Role::Live || !opened_) return;
    const Task& task = phase().task;
    if (!std::holds_alternative<Drop>(task) && !std::holds_alternative<Sockets>(task)) return;
    const auto next = fixture_.phases.begin() + static_cast<std::ptrdiff_t>(index_) + 1;
    if (std::none_of(next, fixture_.phases.end(),
                     [](const Phase& any) { return std::holds_alternative<Solve>(any.task); }))
        return;
    const stage::Clip clip = play_.clip();
    Play& opened = *opened_;
    opened.scope().on(clip, stage::Pointer::Click, [&opened, clip](const stage::PointerEvent& event) {
        if (event.target.name() == emptyPlaceName) return;
        std::vector<stage::Clip> places;
        collectPlaces(clip, places);
        for (const stage::Clip& place : places) lightRim(opened.scope(), place, wantColour, wantShows);
    });
}

// A thing whose deed cannot be begun before another is done, as a dark window that waits for a light, answers a tap
// all the same, where it was made: it shakes and lights in chalk, and what comes first lights, with no red, which would
// say that nothing is ever to be done here. A thing to take that lies in it answers for itself.
void FixturePlay::answerUntilReady() {
    if (role_ != Role::Live || !opened_ || play_.is(phase().needs)) return;
    const stage::Clip clip = play_.clip();
    opened_->scope().on(clip, stage::Pointer::Click, [this, clip](const stage::PointerEvent& event) {
        if (finished() || animating_ || play_.is(phase().needs) || event.target.name() == emptyPlaceName) return;
        for (stage::Clip part = event.target; part && part != clip; part = part.parent())
            if (part.find(offerShineName)) return;
        // A thing that waits for the deed that ends the level is never ready while there is play: a tap on it asks for
        // nothing.
        const Room& room = showing_.game().room();
        if (std::ranges::any_of(phase().needs.flags, [&](const std::string& flag) {
                return !play_.is(Needs(flag)) && room.setOnlyAtTheEnd(flag);
            }))
            return;
        play_.answerNotReady(fixture_, phase(), clip);
    });
}

bool FixturePlay::offers() const {
    return role_ == Role::Live || fixture_.offeredOnScene || play_.options().rewardsOnScenes;
}

void FixturePlay::handOut(const Phase& done) {
    for (const std::string& flag : done.sets) showing_.game().record().set(flag);
    for (const Reward& reward : done.rewards) {
        const stage::Clip child = play_.clip()[reward.child];
        if (offers()) {
            play_.offer(child, reward.item);
        } else {
            child.setVisible(!showing_.game().taken(reward.item));
            child.find(offerShineName).hide();
        }
        if (role_ == Role::Live && !play_.closed() && showing_.game().takeMade(reward.item, child)) {
            child.hide();
            continue;
        }
        const bool early = std::erase(tappedEarly_, reward.item.id) > 0;
        if (early && !play_.closed() && !showing_.game().taken(reward.item) &&
            showing_.game().collect(reward.item, child))
            child.hide();
    }
}

bool FixturePlay::showsFind(Point at, const stage::Clip& under) const {
    if (role_ != Role::Live || !animating_ || !under || finished()) return false;
    // The item set in its place, as a ticket that dissolves to show what it bought, still lies over the find as it
    // goes: a tap there is on the find that is seen through it.
    bool onFitted = false;
    if (play_.clip().contains(under))
        for (stage::Clip part = under; part && part != play_.clip(); part = part.parent())
            if (part.name() == fittedName) onFitted = true;
    for (const Reward& reward : phase().rewards)
        for (const stage::Clip& seen : {play_.clip().find(comingName(reward.child)), play_.clip().find(reward.child)})
            if (seen && seen.showing() && (seen.contains(under) || (onFitted && seen.bounds().contains(at))))
                return true;
    return false;
}

// A phase that leaves the screen live while it plays shows what it gives before it offers it: a tap on that, as it
// comes into sight, is the player's reach for it, and is not lost; it is taken once the phase is done.
void FixturePlay::hearEarlyTaps() {
    if (role_ != Role::Live || phase().rewards.empty()) return;
    const Phase& playing = phase();
    play_.scope().on(play_.clip(), stage::Pointer::Click, [this, &playing](const stage::PointerEvent& event) {
        if (!animating_ || finished() || &phase() != &playing) return;
        for (const Reward& reward : playing.rewards) {
            const stage::Clip coming = play_.clip().find(comingName(reward.child));
            const stage::Clip child = play_.clip().find(reward.child);
            // The thing may still be behind a lid or a door that swings past it: the tap is aimed where it is seen.
            const Point at = showing_.game().context().stage.pointer();
            const bool reached =
                (coming && coming.showing() && coming.bounds().contains(at)) || (child && child.contains(event.target));
            if (!reached) continue;
            if (std::ranges::count(tappedEarly_, reward.item.id) == 0) tappedEarly_.push_back(reward.item.id);
            // It lights as a tap held does, so that the reach is seen to be taken, and is no tap on nothing.
            pulse(play_.scope(), coming && coming.showing() ? coming : child, heldColour, wantShows);
        }
    });
}

void FixturePlay::refresh() {
    if (!finished() && !animating_ && !board_ && play_.is(phase().needs)) armPhase();
    if (!play_.closed()) showButtons();
}

void FixturePlay::showButtons() const {
    const auto show = [this](const std::string& button, bool shown) {
        if (!button.empty()) play_.gameMc()[button].setVisible(shown);
    };
    // A done fixture offers its last hint only where that outlasts it, and not in the showing that saw it end.
    const Phase* hinting = !finished() ? &phase() : fixture_.phases.empty() ? nullptr : &fixture_.phases.back();
    const bool hinted =
        hinting && (finished() ? hinting->hintAfterwards && !endedHere_ && !play_.is(*hinting->hintAfterwards)
                               : play_.is(*phase().hintNeeds) && !(phase().hintUntil && play_.is(*phase().hintUntil)));
    for (const Phase& any : fixture_.phases) {
        if (any.hint != 0) show(hintButtonName(any.hint), hinted && hinting->hint == any.hint);

        const bool playable = board_ && &any == &phase();
        const bool helped = playable && !board_->helpWithdrawn();
        const BeforeTheClue offered = play_.is(any.clue()) ? BeforeTheClue::All : play_.options().puzzleButtons;
        if (any.video() != 0) show(videoButtonName(any.video()), helped && offered == BeforeTheClue::All);
        if (const auto* solve = std::get_if<Solve>(&any.task)) {
            show(solve->skip, helped && offered == BeforeTheClue::All);
            show(solve->reset, playable && offered != BeforeTheClue::None);
            if (playable)
                play_.clip().find(Solve::goalCard).setVisible(play_.is(solve->clue) && play_.is(solve->goalFound));
        }
    }
    if (role_ == Role::Live) showing_.holdBulb();
}

void FixturePlay::armPhase() {
    const Phase& armed = phase();
    const auto* solve = std::get_if<Solve>(&armed.task);
    Board& board = showing_.open<Board>(
        play_.clip(), solve && solve->anyTime ? Needs{} : armed.clue(), armed.done(), [this] { complete(); },
        Play::Role::Acts, armed.power());
    board_ = &board;
    board.answersFor(fixture_);
    if (solve) {
        const auto wire = [&board](const std::string& button, stage::Script then) {
            if (board.options().puzzleButtonsOnClick)
                board.scope().onClick(board.gameMc()[button], std::move(then));
            else
                board.scope().onPress(board.gameMc()[button], std::move(then));
        };
        if (!solve->skip.empty()) wire(solve->skip, [this] { complete(Ending::Skipped); });
        if (!solve->reset.empty()) {
            wire(solve->reset, [this, &board, solve] {
                if (solve->resetsInPlace) return layOutAgain();
                board.showAgain(solve->bounce);
            });
        }
    }
    if (armed.script) armed.script(board);
    arm(armed.task, board);
    showing_.holdIndicators();
}

// The board closes, and the prop's children are built anew as the movie places them, so that nothing of the last
// board is left on them: no tile half way, lifted or lit. The phases behind it show on them again, and its rewards
// are offered again, and then a new board is laid out at its start.
void FixturePlay::layOutAgain() {
    std::exchange(board_, nullptr)->close();
    play_.clip().rebuild();
    handedOut_ = 0;
    rest();
    refresh();
}

void FixturePlay::complete(Ending ending) {
    if (!phase().markedAtEnd)
        for (const std::string& flag : phase().done().flags) showing_.game().record().set(flag);
    if (const auto* await = std::get_if<Await>(&phase().task))
        for (const std::string& flag : await->alongside.flags) showing_.game().record().set(flag);
    if (!play_.watches()) showing_.game().spendDue();
    if (phase().soundAfter > 0ms)
        play_.scope().after(phase().soundAfter, [this, sound = *phase().sound] { play_.playsound(sound); });
    else
        play_.playsound(*phase().sound);
    const Millis delay = board_->delay().value_or(*phase().delay);
    std::exchange(board_, nullptr)->close();
    showButtons();
    // A lock that opens only after a wait says at once that its answer is right: its dials light until it opens, so
    // that the pause never reads as a wrong answer.
    if (ending == Ending::Solved && delay >= 300ms) showRight(phase().task, play_, delay);
    animate(delay, ending);
}

void FixturePlay::animate(Millis delay, Ending ending) {
    animating_ = true;
    if (opened_) std::exchange(opened_, nullptr)->close();
    if (role_ == Role::Live && fixture_.endsLevel && index_ + 1 == fixture_.phases.size())
        showing_.game().endingBegins(fixture_.playsOnUntilTheEnd);
    const bool skipped = ending == Ending::Skipped;
    const bool blocks = skipped ? phase().skipBlocksInput.value_or(phase().blocksInput) : phase().blocksInput;
    const bool live =
        skipped ? phase().skipLiveThroughDelay.value_or(phase().liveThroughDelay) : phase().liveThroughDelay;
    if (blocks && !live) play_.enablefalse();
    if (!blocks || live) hearEarlyTaps();
    // Each frame on the way may bring a child in anew.
    leaving_ = play_.clip().find(Lock::clueBadge);
    motion_.everyFrame([this] {
        if (play_.closed()) return;
        showing_.holdIndicators();
        holdComingGoal();
    });
    // The deed's flags are set: what follows them elsewhere on the screen, a copy's badge among them, shows it now.
    showing_.holdIndicators();
    const auto start = [this, ending, blocks] {
        if (blocks) play_.enablefalse();
        if (role_ == Role::Live && std::holds_alternative<Await>(phase().task))
            showing_.game().spendAsItPlays(showing_.screen());
        // A skip does the steps of a solution, and leaves the pieces as the puzzle says.
        if (ending == Ending::Solved)
            showDone(phase().task, play_, false);
        else
            showSkipped(phase().task, play_);
        play_.playTo(play_.clip(), phase().playFrom.frame, phase().end(), [this] {
            play_.lentWorkedIn();
            if (phase().repeats) {
                // What a show tells counts once it has been seen to its end, each time it is watched.
                for (const std::string& flag : phase().sets) showing_.game().record().set(flag);
                // The show stays in sight for a while, but the player is free, and has the lent item back, meanwhile.
                play_.enabletrue();
                play_.settle();
                return play_.scope().after(*phase().repeats, [this] { comeToRest(); });
            }
            if (phase().markedAtEnd)
                for (const std::string& flag : phase().done().flags) showing_.game().record().set(flag);
            const std::string next = phase().goesTo;
            ++index_;
            endedHere_ = finished();
            comeToRest();
            if (!play_.closed()) showButtons();
            if (!next.empty()) play_.goTo(next);
        });
        holdBadge();
        holdComingGoal();
    };
    if (delay > 0ms)
        play_.scope().after(delay, start);
    else
        start();
}

// The badge stands for the first deed still to be done that bears one: a lock or a puzzle, or a place that waits for a
// clue; it is veiled while that one's clue is unseen, and with none left, nothing waits. A copy shows it so as soon as
// the record changes, though it watches no phase. A badge that the clip builds as it plays on from a rest would come
// veiled, as it is drawn: it is held too, while the one that was showing as the clip set off is left as its phase left
// it. At rest, a lock's or a puzzle's board holds its own.
void FixturePlay::holdBadge() const {
    const stage::Clip badge = play_.clip().find(Lock::clueBadge);
    if (!badge || (role_ == Role::Live && animating_ && badge == leaving_)) return;
    if (role_ == Role::Live && !animating_ && !finished() &&
        (std::holds_alternative<Lock>(phase().task) || std::holds_alternative<Solve>(phase().task)))
        return;
    for (std::size_t index = fixture_.phasesDone(play_); index < fixture_.phases.size(); ++index) {
        const Phase& waiting = fixture_.phases[index];
        if (!waiting.bearsBadge()) continue;
        return badge.gotoAndStop(play_.is(waiting.badgeClue()) ? 2 : 1);
    }
    badge.gotoAndStop(2);
}

void FixturePlay::holdComingGoal() const {
    if (!animating_ || index_ + 1 >= fixture_.phases.size()) return;
    const auto* solve = std::get_if<Solve>(&fixture_.phases[index_ + 1].task);
    if (const stage::Clip card = play_.clip().find(Solve::goalCard); card && solve)
        card.setVisible(play_.is(solve->clue) && play_.is(solve->goalFound));
}

void FixturePlay::comeToRest() {
    animating_ = false;
    motion_.cancel();
    play_.enabletrue();
    rest(true);
    // A place that comes to want a thing as a deed is done, a second want or one that a solve brings to light, says so
    // at once as a tapped place does: its outline lights up from within in chalk, never in the gold of a thing to
    // take, and jiggles, so that it reads as a place and not as what the deed gave. A thing that waits with no outline
    // of its own brings up the outline of what it wants, as a tap on it does, and one without even that only lights.
    if (const auto* drop = finished() ? nullptr : std::get_if<Drop>(&phase().task); drop && play_.is(phase().needs)) {
        if (const stage::Clip outline = play_.clip().find(emptyPlaceName))
            play_.answerPlace(outline);
        else if (play_.clip().find(wantedName))
            play_.showWanted();
        else
            lightRim(play_.scope(), drop->target.empty() ? play_.clip() : play_.clip().find(drop->target), wantColour,
                     wantShows);
    }
    // An item that has gone in and now waits for a tap, as a lever to be pulled, asks for it at once: the drop is
    // seen to have been taken, and what comes next.
    const bool dropped = index_ > 0 && std::holds_alternative<Drop>(fixture_.phases[index_ - 1].task);
    if (const auto* click = finished() ? nullptr : std::get_if<Click>(&phase().task);
        click && dropped && play_.is(phase().needs)) {
        const stage::Clip target = click->target.empty() ? play_.clip() : play_.clip().find(click->target);
        pulse(play_.scope(), target, nextWantColour, wantShows);
        if (const stage::Clip cue = play_.clip().find(tapCueName)) cue.setVisible(true);
    }
    play_.settle();
    takeHeldDrop();
}

void FixturePlay::finish(bool played) {
    if (fixture_.script) fixture_.script(play_);
    if (fixture_.endsLevel)
        return play_.endLevel(*fixture_.endsLevel, fixture_.playsOnUntilTheEnd,
                              played && fixture_.phases.back().frames > 1);
    leadOn(played);
}

void FixturePlay::leadOn(bool played) {
    const std::optional<Jump>& jump = fixture_.jump;
    if (!jump || (jump->asItPlays && !played) || (!jump->once.empty() && play_.is(jump->once))) return;
    const auto go = [this, &jump] {
        leading_ = false;
        if (!jump->once.empty()) showing_.game().record().set(jump->once);
        play_.goTo(jump->to);
    };
    if (jump->after == 0ms) return go();
    if (!jump->live) play_.enablefalse();
    leading_ = true;
    play_.scope().after(jump->after, go);
}

}  // namespace vantorels::levels
