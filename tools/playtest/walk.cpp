#include "playtest/walk.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <utility>

#include "levels/common/play.h"
#include "levels/common/room.h"
#include "levels/common/strip_layout.h"
#include "levels/common/tasks.h"
#include "playtest/album.h"
#include "playtest/badge_watch.h"
#include "playtest/chaos.h"
#include "playtest/failure.h"
#include "playtest/finger.h"
#include "playtest/flight_watch.h"
#include "playtest/frame_watch.h"
#include "playtest/jump_watch.h"
#include "playtest/navigator.h"
#include "playtest/scratch_folder.h"
#include "render/rasterise.h"
#include "render/snapshot.h"

namespace vantorels::playtest {
namespace {

constexpr int mostStrikesAStep = 2;
constexpr Millis longestWaitForAFlag = 15s;
constexpr Millis longestEnding = 60s;

// Every child in sight under the root, at any depth, with the clip that holds it; hidden clips hide what they hold.
void eachShowing(const Clip& root, const std::function<void(const Clip& parent, const Clip& child)>& visit) {
    for (const Clip& child : root.children()) {
        if (!child.showing()) continue;
        visit(root, child);
        eachShowing(child, visit);
    }
}

class Walker {
public:
    Walker(const LevelName& level, const Walkthrough& steps, const WalkOptions& options, Report& report)
        : level_(level),
          steps_(steps),
          options_(options),
          report_(report),
          game_({.storage = storage_.path(),
                 .luck = options.chaos.value_or(0),
                 .afterSlice = options.afterSlice,
                 .touches = touchLog_.is_open() ? &touchLog_ : nullptr}),
          strikes_(steps.size() + 1) {
        if (options.chaos) chaos_.emplace(game_, *options.chaos);
        if (!options.shots.empty()) album_.emplace(game_, options.shots, options.shotScale);
        game_.watch([this] { observe(); });
    }

    void run() {
        try {
            game_.start();
            while (!completed_) {
                resume();
                passOverDoneSteps();
                next_ < steps_.size() ? attempt(steps_[next_]) : seeEnding();
            }
            seeCompletion();
            report_.finished = true;
        } catch (const std::exception& failure) {
            report_.failure = doing_ + ": " + failure.what();
            if (album_) shootFailure();
        }
    }

private:
    // ---- Getting into play, and back into it

    void resume() {
        if (!levelClip_) enterLevel();
        menus_.dismissPopups();
        menus_.passFrontMatter();
        if (!disturbed_) return;
        // A panel of the level's own cannot be closed while input is off.
        player_.settle();
        menus_.dismissPopups();
    }

    void enterLevel() {
        doing_ = "opening the level";
        menus_.open(level_);
        levelClip_ = game_.level();
        report_.saveFile = view_.room().saveFile;
        next_ = 0;

        const bool killed = chaos_ && chaos_->takeKill();
        for (const std::string& flag : std::exchange(progress_, {})) {
            if (!killed && !view_.is(flag))
                throw Failure("'" + flag + "' was set when the level was left, and is lost");
        }
        progressPrint_ = 0;
    }

    // Called all the time, so it does little unless a flag has changed.
    void observe() {
        if (!levelClip_) return;
        badges_.glance();
        flights_.glance();
        jumps_.glance();
        // A way back drawn where the level only plays on into its end would be tapped, and do nothing.
        if (view_.leadsOnlyToTheEnd())
            for (const std::string_view way : levels::waysBackNames)
                if (levelClip_.find(way).showing())
                    throw Failure("the " + std::string(way) + " is drawn while the level plays into its end");
        completed_ = completed_ || levelClip_.label() == "cong";
        if (const std::size_t print = view_.flagPrint(); print != progressPrint_) {
            progressPrint_ = print;
            progress_ = view_.flags();
            report_.flags.insert(progress_.begin(), progress_.end());
            const std::vector<int> held = view_.inventory();
            for (const levels::Item& item : view_.room().items()) {
                if (std::ranges::count(held, item.id) > 0) report_.items[item.id] = item.name;
            }
        }
    }

    // ---- Steps

    bool isLast(const Step& step) const { return &step == &steps_.back(); }
    bool flagged(const Step& step) const { return !step.flag.empty() && view_.is(step.flag); }

    void passOverDoneSteps() {
        for (; (view_.ended() || completed_) && next_ < steps_.size(); ++next_) {
            const Step& step = steps_[next_];
            if (plain_ && !isLast(step) && !step.flag.empty() && !report_.flags.contains(step.flag)) {
                throw Failure("the level ended with line " + std::to_string(step.line) + " not done");
            }
        }
        while (next_ < steps_.size() &&
               (flagged(steps_[next_]) || (chaos_ && (servesNothingMore(next_) || madeNeedless(steps_[next_]))))) {
            if (!flagged(steps_[next_]) && !steps_[next_].flag.empty() && passedOver_.insert(next_).second)
                report_.disturbances.push_back("line " + std::to_string(steps_[next_].line) + " (" +
                                               steps_[next_].screen + " " + steps_[next_].flag +
                                               "): passed over, as a stray deed has closed its place");
            ++next_;
        }
    }

    // A step without a flag prepares for those that follow it on the same screen.
    bool servesNothingMore(std::size_t index) const {
        if (!steps_[index].flag.empty()) return false;
        bool served = false;
        for (auto later = index + 1; later < steps_.size() && steps_[later].screen == steps_[index].screen; ++later) {
            served = flagged(steps_[later]);
            if (!served && !steps_[later].flag.empty()) return false;
        }
        return served;
    }

    // A placing that a stray deed done out of turn has made needless: its place is closed over, or its fixture has
    // gone on past it, and nothing in the level's table waits for the flag that it would set. A step that something
    // still waits for is attempted as ever, and fails if its place has gone.
    bool madeNeedless(const Step& step) const {
        const auto placing = [](const Action& action) { return std::holds_alternative<Use>(action); };
        if (step.flag.empty() || flagged(step) || step.actions.empty() || !std::ranges::all_of(step.actions, placing))
            return false;
        const levels::Screen* screen = view_.room().find(step.screen);
        if (!screen) return false;
        for (const levels::Fixture& fixture : screen->fixtures) {
            const std::size_t done = fixture.phasesDone(view_);
            for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
                const levels::Phase& phase = fixture.phases[index];
                const auto* sockets = std::get_if<levels::Sockets>(&phase.task);
                const auto closed = [&](const levels::Socket& place) {
                    return index < done || (!place.until.empty() && view_.is(place.until));
                };
                bool gone = false;
                if (sockets) {
                    const auto place = std::ranges::find(sockets->places, step.flag, &levels::Socket::flag);
                    const auto open = [&](const levels::Socket& any) { return !view_.is(any.flag) && !closed(any); };
                    gone = place != sockets->places.end()
                               ? closed(*place)
                               : sockets->flag == step.flag && std::ranges::none_of(sockets->places, open);
                } else if (std::holds_alternative<levels::Drop>(phase.task)) {
                    gone = index < done && std::ranges::count(phase.done().flags, step.flag) > 0;
                }
                if (gone) return !waitedFor(step.flag, phase);
            }
        }
        return false;
    }

    // Whether anything in the level's table waits for the flag, other than the places of that phase itself.
    bool waitedFor(const std::string& flag, const levels::Phase& besides) const {
        const auto in = [&](const levels::Needs& needs) { return std::ranges::count(needs.flags, flag) > 0; };
        const auto inAny = [&](const auto& list, const auto& needs) {
            return std::ranges::any_of(list, [&](const auto& each) { return in(needs(each)); });
        };
        const levels::Room& room = view_.room();
        if (inAny(room.derived, [](const levels::Derived& each) { return each.from; }) ||
            inAny(room.resumes, [](const levels::Resume& each) { return each.when; }) ||
            inAny(room.laterLooks, [](const levels::LaterLook& each) { return each.when; }))
            return true;
        for (const levels::Screen& screen : room.screens) {
            if (in(screen.shownWhen) || in(screen.opensWhen) || (screen.closedWhen && in(*screen.closedWhen)) ||
                inAny(screen.marksOnce, [](const levels::Derived& each) { return each.from; }) ||
                inAny(screen.passages, [](const levels::Passage& each) { return each.needs; }) ||
                inAny(screen.passages, [](const levels::Passage& each) { return each.unless; }) ||
                inAny(screen.indicators, [](const levels::Indicator& each) { return each.when; }) ||
                inAny(screen.spent, [](const levels::Spent& each) { return each.when; }))
                return true;
            for (const levels::Fixture& fixture : screen.fixtures) {
                for (const levels::Phase& phase : fixture.phases) {
                    if (in(phase.needs) || in(phase.badge) || in(phase.wants())) return true;
                    const auto* sockets = std::get_if<levels::Sockets>(&phase.task);
                    if (!sockets || &phase == &besides) continue;
                    if (inAny(sockets->places, [](const levels::Socket& each) { return each.needs; })) return true;
                }
            }
        }
        return false;
    }

    void attempt(const Step& step) {
        doing_ = "line " + std::to_string(step.line) + " (" + step.screen + " " +
                 (step.flag.empty() ? "-" : step.flag) + ")";
        const auto done = [&] { return flagged(step) || view_.ended(); };
        mishap_.clear();

        if (std::exchange(disturbed_, false) && view_.inPlay() && levelClip_.label() == step.screen)
            navigator_.stepAside();
        const bool arrived = tolerate(step.flag.empty(), [&] { navigator_.goTo(step.screen, done); });
        jumps_.acting(true);
        if (arrived && !done() && !(options_.skip && skip(step)) && !act(step)) return;

        if (!step.flag.empty() && !game_.passUntil(done, longestWaitForAFlag)) {
            throw Failure("the flag was not set" + (mishap_.empty() ? "" : "; " + mishap_));
        }
        if (!step.flag.empty()) tryWayTaken();
        ++next_;
        // Chaos has yet to disturb the ending.
        if (chaos_ && isLast(step)) return jumps_.acting(false);
        player_.settle();
        jumps_.acting(false);
        badges_.look();
        jumps_.look();
        frames_.look();
        tryPlaces();
        tryOffers();
        if (album_ && view_.screen() && !step.actions.empty()) {
            album_->add(levelClip_.label() + "-after-" +
                        (step.flag.empty() ? "line" + std::to_string(step.line) : step.flag));
            album_->lookAround();
        }
    }

    // False if chaos came between.
    bool act(const Step& step) {
        const std::size_t never = step.actions.size() + 1;
        const std::size_t strikeAt = mayStrike() ? chaos_->plan(step.actions.size()).value_or(never) : never;
        for (std::size_t index = 0; index < std::min(strikeAt, step.actions.size()); ++index) {
            badges_.forget();
            tolerate(true, [&] { player_.perform(step.actions[index], step); });
        }
        if (strikeAt != never) strike();
        return strikeAt == never;
    }

    // True if that stands in for the step's own actions.
    bool skip(const Step& step) {
        const levels::Solve* puzzle = player_.skipPuzzle();
        if (!puzzle) return false;
        if (!step.flag.empty() && step.flag == puzzle->solved) return true;
        player_.settle();
        if (!step.flag.empty()) return flagged(step) || view_.ended();
        // Steps without a flag were moves of the puzzle.
        const auto isMove = [&](const Step& later) { return later.flag.empty() && later.screen == step.screen; };
        while (next_ + 1 < steps_.size() && isMove(steps_[next_ + 1])) ++next_;
        return true;
    }

    // Chaos may already have done a part of a step. Then only its flag can tell whether anything is wrong.
    bool tolerate(bool allowed, const std::function<void()>& deed) {
        try {
            deed();
            return true;
        } catch (const Unreachable& unreachable) {
            if (!chaos_ || !allowed) throw;
            if (mishap_.empty()) mishap_ = unreachable.what();
            return false;
        }
    }

    bool mayStrike() const { return chaos_ && strikes_[next_] < mostStrikesAStep; }

    void strike() {
        badges_.forget();
        player_.forgetDrop();
        jumps_.acting(false);
        ++strikes_[next_];
        report_.disturbances.push_back(doing_ + ": ");
        report_.disturbances.back() += chaos_->strike();
        game_.check();
        disturbed_ = true;
        // What earlier steps left on this screen may be gone.
        while (next_ > 0 && next_ < steps_.size() && steps_[next_ - 1].screen == steps_[next_].screen) --next_;
    }

    // ---- The grammar of play

    // A deed that leads on to another screen by itself, a while after it has played, is at work until it has: a tap on
    // its thing as it waits, as a player makes for the door that it opened, is answered by the way, and the ring of a
    // tap that met nothing never shows once the next screen does.
    void tryWayTaken() {
        if (!plain_ || !view_.screen()) return;
        const std::string screen = levelClip_.label();
        for (const levels::Fixture& fixture : view_.screen()->fixtures) {
            const std::optional<levels::Jump>& jump = fixture.jump;
            if (!jump || jump->after == 0ms || jump->live || jump->asItPlays || jump->to == screen ||
                fixture.phasesDone(view_) < fixture.phases.size())
                continue;
            const Clip thing = levelClip_.find(fixture.clip);
            if (!thing || !thing.showing()) continue;
            const auto atRest = [&] { return levelClip_.label() != screen || thing.frame() == thing.frameCount(); };
            // A moment after it has come to rest, as the player sees it done.
            game_.passUntil(atRest, longestWaitForAFlag);
            game_.pass(jump->after / 2);
            if (levelClip_.label() != screen) return;
            const Point at = thing.bounds().intersected(levels::stripInColumn.room).centre();
            finger_.tap(at);
            if (!game_.passUntil([&] { return levelClip_.label() != screen; }, longestWaitForAFlag)) return;
            // The tap is answered as the next screen comes.
            game_.pass(100ms);
            if (const Clip ring = levelClip_.find(levels::tapRingName); ring && ring.showing())
                throw Failure("a tap on '" + fixture.clip + "' on '" + screen + "', as it leads on to '" + jump->to +
                              "', is answered there with the ring of a tap that met nothing");
            return;
        }
    }

    // A tap on a place that waits for an item answers as a place, whatever holds it: its rim lights from within, in
    // its chalk, with no glow round it as round a thing to take and no
    // other place lit beside it, nothing is taken, opened or done, and the ring of a tap that met nothing never shows.
    // Each place is tried once on each screen, where nothing else lies over it: on a scene's copy of a close-up's prop,
    // where the prop's hotspot takes the tap and opens the close-up, it is not tried, but where it lies beyond the
    // hotspot it is.
    void tryPlaces() {
        if (!plain_ || !view_.screen()) return;
        const std::string screen = levelClip_.label();
        std::vector<Clip> places;
        eachShowing(levelClip_, [&](const Clip&, const Clip& child) {
            if (child.name() == levels::emptyPlaceName) places.push_back(child);
        });
        for (const Clip& place : places) {
            const std::string where = "the empty place '" + place.path() + "' on '" + screen + "'";
            if (!placesTried_.insert(screen + " " + place.path()).second) continue;
            std::optional<Point> at = finger_.pointOn(place);
            if (at && game_.stage().clipAt(*at) != place) at.reset();
            if (!at) at = pastEveryHotspot(place);
            if (!at) continue;
            if (darkOnTheWhole(place))
                throw Failure(where + " is drawn as a dark blob, which reads as a hole or a thing");
            const std::set<std::string> flags = view_.flags();
            const std::vector<int> held = view_.inventory();
            finger_.tap(*at);
            if (const Clip ring = levelClip_.find(levels::tapRingName); ring && ring.showing())
                throw Failure("a tap on " + where + " is answered with the ring of a tap that met nothing");
            const std::optional<stage::Glow> glow = place.glow();
            if (!glow || !glow->inner) throw Failure("a tap on " + where + " does not light its rim from within");
            if (glow->color != levels::placeTapColour)
                throw Failure("a tap on " + where +
                              " lights it other than in the chalk of a tapped place, unlike the blue of this first");
            for (const Clip& other : places) {
                if (other != place && other.glowing())
                    throw Failure("a tap on " + where + " leaves '" + other.path() + "' lit beside it");
            }
            player_.settle();
            if (view_.flags() != flags || view_.inventory() != held || levelClip_.label() != screen)
                throw Failure("a tap on " + where + " does more than ask for its item");
        }
        for (const levels::Fixture& fixture : view_.screen()->fixtures) tryWant(fixture, screen);
    }

    // A point of the place, as near its middle as may be, where the tap meets nothing that takes it and falls on the
    // bare set: a place that lets the pointer through, as a scene's copy of a close-up's prop does, beyond its hotspot.
    std::optional<Point> pastEveryHotspot(const Clip& place) const {
        if (!place.input()) return std::nullopt;
        const Rect box = place.bounds().intersected(levels::stripInColumn.room);
        std::optional<Point> best;
        for (int cell = 0; cell < 81; ++cell) {
            const Point point = box.cell(cell, 9, 9).centre();
            if (!place.touchableAt(point) || game_.stage().clipAt(point) != levelClip_ ||
                game_.stage().handCursorAt(point))
                continue;
            if (!best || distance(point, box.centre()) < distance(*best, box.centre())) best = point;
        }
        return best;
    }

    // What shines as a thing to take is taken by a tap on its middle, on a scene's copy as in its close-up: on every
    // walk a tap there would reach it and not something beneath or over it, and a plain walk taps each once and sees
    // it go to the side bar.
    void tryOffers() {
        if (!view_.screen() || !levelClip_.input()) return;
        const std::string screen = levelClip_.label();
        std::vector<Clip> offered;
        eachShowing(levelClip_, [&](const Clip& parent, const Clip& child) {
            if (child.name() == levels::offerShineName) offered.push_back(parent);
        });
        for (const Clip& item : offered) {
            if (!item.showing()) continue;  // taken meanwhile, with another
            const std::string where = "'" + item.path() + "', which shines on '" + screen + "' as a thing to take,";
            const Point middle = item.bounds().centre();
            const Clip under = game_.stage().clipAt(middle);
            // Under a panel or a button that every screen shares, or behind a prop that stands before it, it is not in
            // sight there; a tap aimed at it fails by itself. Two copies of one thing may lie together, as a reward on
            // a copy and in the close-up that shows it.
            if (!levelClip_.contains(under)) continue;
            if (!item.contains(under) && item.touchableAt(middle)) continue;
            if (std::ranges::none_of(offered, [&](const Clip& other) { return other.contains(under); }))
                throw Failure(where + " is not taken by a tap on it: the tap goes through it to '" + under.path() +
                              "'");
            if (!plain_ || !placesTried_.insert(screen + " " + item.path() + " taken").second) continue;
            const std::vector<int> held = view_.inventory();
            finger_.tap(middle);
            player_.settle();
            if (view_.inventory() == held) throw Failure("a tap on " + where + " does not take it");
        }
    }

    // A place that waits for an item with no empty place of its own shows, when tapped, the chalked outline of an item
    // that it takes, inside the view, and lets it go again; the tap does nothing else.
    void tryWant(const levels::Fixture& fixture, const std::string& screen) {
        const Clip clip = levelClip_.find(fixture.clip);
        const std::size_t done = fixture.phasesDone(view_);
        if (!clip || !clip.showing() || done >= fixture.phases.size()) return;
        const levels::Phase& phase = fixture.phases[done];
        const auto* drop = std::get_if<levels::Drop>(&phase.task);
        if (!drop || !view_.is(phase.needs) || clip.frame() != phase.rest.frame) return;
        if (holdsShowingPlace(clip)) return;
        const std::string where = "'" + fixture.clip + "' on '" + screen + "', which waits for an item,";
        const Clip outline = clip.find(levels::wantedName);
        if (!outline) throw Failure(where + " has no outline of what it wants");
        const Clip target = drop->target.empty() ? clip : clip.find(drop->target);
        const std::optional<Point> at = target ? spotOn(target, !drop->target.empty()) : std::nullopt;
        if (!at || !placesTried_.insert(screen + " " + fixture.clip + " " + std::to_string(done)).second) return;
        const std::set<std::string> flags = view_.flags();
        const std::vector<int> held = view_.inventory();
        finger_.tap(*at);
        game_.pass(300ms);
        if (!outline.showing()) throw Failure("a tap on " + where + " does not show what it wants");
        if (album_) album_->add(screen + "-wants-" + fixture.clip);
        const Rect shown = outline.bounds();
        const Rect view = levels::stripInColumn.room.inset(-1);
        if (shown.x < view.x || shown.y < view.y || shown.right() > view.right() || shown.bottom() > view.bottom())
            throw Failure("the outline that " + where + " shows when tapped leaves the view");
        player_.settle();
        game_.pass(levels::wantedShows + 1s);
        if (outline.showing()) throw Failure("the outline that " + where + " shows when tapped does not go");
        if (view_.flags() != flags || view_.inventory() != held || levelClip_.label() != screen)
            throw Failure("a tap on " + where + " does more than ask for its item");
    }

    // A place is drawn pale within its rim, so that on a dark ground it is not taken for a hole or a black thing to
    // take: painted on its own, its middle is on the whole no darker than a mid grey's lower half.
    static bool darkOnTheWhole(const Clip& place) {
        const movie::ShapePtr shape = render::snapshotOf(*place.node());
        // Its middle only, where the hollow lies and not what the place's work may draw round it.
        const Rect bounds = shape->bounds();
        const render::Image image = render::rasterise(*shape, bounds.inset(bounds.w / 4, bounds.h / 4), 24, 24);
        // A dark blob hides what it lies on, and bears no chalk; a hollow's shadow lets the ground through, darkened,
        // and is judged by what it is laid on a pale ground, and a plate that a tool's place is drawn on, however
        // dark, bears the place's chalk.
        double lightness = 0, seenThrough = 0;
        int count = 0, chalked = 0;
        for (const std::uint32_t pixel : image.pixels) {
            if ((pixel >> 24) < 32) continue;
            const double through = 255 - (pixel >> 24);  // the pixels are premultiplied
            const auto over = [&](int shift) { return (pixel >> shift & 255) + through; };
            lightness += (0.3 * over(16) + 0.59 * over(8) + 0.11 * over(0)) / 255;
            seenThrough += through / 255;
            chalked += (pixel >> 24) >= 224 && (pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255) >= 3 * 190;
            ++count;
        }
        return count > 0 && lightness / count < 0.3 && seenThrough / count < 0.25 && chalked < 0.01 * count;
    }

    static bool holdsShowingPlace(const Clip& clip) {
        return std::ranges::any_of(clip.children(), [](const Clip& child) {
            return child.showing() && (child.name() == levels::emptyPlaceName || holdsShowingPlace(child));
        });
    }

    // A point of the clip where a tap reaches it, and, unless it takes taps itself, nothing in it that takes taps of
    // its own.
    std::optional<Point> spotOn(const Clip& clip, bool tapped) const {
        const Rect box = clip.bounds().intersected(levels::stripInColumn.room);
        for (int cell = 0; cell < 81; ++cell) {
            const Point point = box.cell(cell, 9, 9).centre();
            const Clip touched = game_.stage().clipAt(point);
            if (touched && clip.contains(touched) && (tapped || !game_.stage().handCursorAt(point))) return point;
        }
        return std::nullopt;
    }

    // ---- The end

    void seeEnding() {
        if (completed_) return;
        doing_ = "after the last step";
        const auto ended = [this] { return view_.ended(); };
        if (!game_.passUntil(ended, longestEnding) && !backToEnding()) throw Failure("the level does not end");
        if (album_ && view_.screen()) album_->add("ending");
        if (mayStrike() && view_.screen()) return strike();
        if (!game_.passUntil([this] { return !view_.screen(); }, longestEnding)) throw Failure("the ending never ends");
        menus_.passFrontMatter();
        if (!game_.passUntil([this] { return completed_; }, longestEnding)) throw Failure("'cong' is never shown");
    }

    // An ending that leaves input on may be walked away from, into a view of its scene: a player goes back to it, and
    // it plays again. True if it has then ended.
    bool backToEnding() {
        const levels::Screen* shown = view_.screen();
        const auto ends = [](const levels::Screen& screen) {
            return std::ranges::any_of(screen.fixtures,
                                       [](const levels::Fixture& fixture) { return fixture.endsLevel.has_value(); });
        };
        const auto ending = std::ranges::find_if(view_.room().screens, ends);
        if (!shown || ending == view_.room().screens.end() || shown->back != ending->label) return false;
        const auto ended = [this] { return view_.ended(); };
        if (!tolerate(true, [&] { navigator_.goTo(ending->label, ended); })) return false;
        return game_.passUntil(ended, longestEnding);
    }

    void seeCompletion() {
        doing_ = "after the completion screen";
        if (levelClip_) {
            player_.settle();
            menus_.dismissPopups();
            if (album_) album_->add("completion");
        }
        if (!menus_.showInList(level_)) throw Failure("the level has no tick in the list");
        if (album_) album_->add("list");
    }

    void shootFailure() {
        try {
            album_->add("failure");
        } catch (const Failure&) {  // the app has quit, and the report says so
        }
    }

    const LevelName& level_;
    const Walkthrough& steps_;
    const WalkOptions& options_;
    Report& report_;

    ScratchFolder storage_;
    std::ofstream touchLog_{options_.touches.empty() ? std::ofstream() : std::ofstream(options_.touches)};
    Game game_;
    LevelView view_{game_};
    Player player_{game_, report_};
    std::optional<Chaos> chaos_;
    std::optional<Album> album_;
    const bool plain_ = !options_.skip && !options_.chaos;
    Menus menus_{game_, {.readsComics = plain_, .looksAt = [this](const std::string& screen) {
                             if (album_) album_->add(screen);
                         }}};
    BadgeWatch badges_{game_};
    FlightWatch flights_{game_};
    JumpWatch jumps_{game_};
    FrameWatch frames_{game_, level_.text()};
    Navigator navigator_{game_, player_, {.minds = plain_, .arrived = [this] {
                                              badges_.look();
                                              jumps_.look();
                                              frames_.look();
                                              tryPlaces();
                                              tryOffers();
                                              if (album_) album_->lookAround();
                                          }}};
    Finger finger_{game_};
    std::set<std::string> placesTried_;  // each as its screen and path
    std::set<std::size_t> passedOver_;   // the steps that a stray deed made needless

    Clip levelClip_;                  // absent once the level has been left
    std::set<std::string> progress_;  // its flags when last seen
    std::size_t progressPrint_ = 0;
    std::size_t next_ = 0;
    std::vector<int> strikes_;  // for each step, and the ending
    std::string doing_ = "starting the app";
    std::string mishap_;
    bool disturbed_ = false;
    bool completed_ = false;
};

}  // namespace

Report walk(const LevelName& level, const Walkthrough& steps, const WalkOptions& options) {
    Report report;
    Walker(level, steps, options, report).run();
    if (!report.finished) {
        const std::string seed = options.chaos ? " --chaos " + std::to_string(*options.chaos) : "";
        report.failure = level.text() + (options.skip ? " --skip" : "") + seed + ": " + report.failure;
    }
    return report;
}

}  // namespace vantorels::playtest
