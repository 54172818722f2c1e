#include "playtest/player.h"

#include <algorithm>
#include <deque>
#include <map>
#include <span>
#include <utility>

#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

constexpr Millis patience = 3s;
constexpr Millis longestMovement = 10s;  // after that it is taken to move for ever, like a needle to be stopped
constexpr Millis longestBlock = 60s;
constexpr Millis dragTime = 200ms;

template <typename Kind>
std::vector<const Kind*> tasksOf(const levels::Fixture& fixture) {
    std::vector<const Kind*> tasks;
    for (const levels::Phase& phase : fixture.phases) {
        if (const auto* task = std::get_if<Kind>(&phase.task)) tasks.push_back(task);
    }
    return tasks;
}

std::vector<int> framesOf(const std::vector<Clip>& clips) {
    std::vector<int> frames;
    for (const Clip& clip : clips) frames.push_back(clip.frame());
    return frames;
}

}  // namespace

void Player::settle() {
    const auto free = [this] { return game_.level().input() || !view_.inPlay(); };
    if (!game_.passUntil(free, longestBlock)) throw Failure("input was switched off and never came back on");
    game_.passUntil([&] { return free() && !game_.stage().moving(); }, longestMovement);
    if (!game_.passUntil(free, longestBlock)) throw Failure("input was switched off and never came back on");
    checkDrop();
}

void Player::perform(const Action& action, const Step& step) {
    const bool awaits = std::holds_alternative<AwaitFrame>(action);
    if (!std::exchange(onCue_, awaits) && !awaits && !std::holds_alternative<Wait>(action)) settle();
    std::visit(movie::Overloaded{[&](const Tap& it) { tap(it.path); },          //
                                 [&](const Use& it) { use(it); },               //
                                 [&](const Dials& it) { turn(it, step); },      //
                                 [&](const Drag& it) { drag(it); },             //
                                 [&](const Trace& it) { trace(it); },           //
                                 [&](const Wait& it) { game_.pass(it.time); },  //
                                 [&](const AwaitFrame& it) { await(it); }},
               action);
}

void Player::tap(const std::string& path) {
    finger_.tap(finger_.aim(game_.level(), path, patience));
    noteOpenedLock();
}

Clip Player::showing(const std::string& path) {
    if (!game_.passUntil([&] { return locate(game_.level(), path).showing(); }, patience)) {
        throw Unreachable("'" + path + (locate(game_.level(), path) ? "' is hidden" : "' is not on this screen"));
    }
    return locate(game_.level(), path);
}

const levels::Solve* Player::skipPuzzle() {
    const levels::Screen* screen = view_.screen();
    if (!screen) return nullptr;
    for (const levels::Fixture& fixture : screen->fixtures) {
        for (const levels::Solve* solve : tasksOf<levels::Solve>(fixture)) {
            if (!game_.level().find(solve->skip).showing() || view_.is(solve->solved)) continue;
            tap(solve->skip);
            ++report_.skips;
            return solve;
        }
    }
    return nullptr;
}

// ---- The inventory

void Player::use(const Use& use) {
    const Clip target = showing(use.target);
    const Point from = reachItem(use.items);
    Places before = places();
    finger_.drag(from, finger_.middleOf(target), dragTime);
    // Up to the timeline frame after the drop, and through it: a drop let go in the very moment that a frame runs
    // still shows that frame until the next, which may come 33 or 34 later.
    game_.pass(game_.stage().nextFrame() - game_.stage().now());
    dropped_ = Dropped{.target = use.target, .before = std::move(before), .next = places()};
}

Player::Places Player::places() const {
    Places found{.screen = view_.inPlay() ? game_.level().label() : std::string()};
    if (found.screen.empty()) return found;
    const auto look = [&](const auto& self, const Clip& clip) -> void {
        for (const Clip& child : clip.children()) {
            if (!child.showing()) continue;
            if (child.name() != levels::emptyPlaceName && child.name() != levels::wantedName) {
                self(self, child);
            } else if (child.pose().alpha > 0.05 || child.glowing()) {
                found.shown.push_back({.path = child.path(), .drawn = child.bounds(), .lit = child.glowing()});
            }
        }
    };
    look(look, game_.level());
    return found;
}

// A place that the drop filled is one that was drawn before it and has gone once all is still again, on the same
// screen. It goes the moment its item is taken, lit or not: one left round the item while its deed plays reads as a
// place that still waits, or, lit, as "this first".
void Player::checkDrop() {
    if (!dropped_) return;
    const Dropped dropped = *std::exchange(dropped_, std::nullopt);
    const Places after = places();
    if (after.screen != dropped.before.screen || dropped.next.screen != dropped.before.screen) return;
    // A place that is answering a touch may have been shaken a little off where it stands.
    const auto at = [](const std::vector<Place>& places, const Place& place) {
        return std::ranges::find_if(places, [&](const Place& other) {
            return other.path == place.path && distance(other.drawn.centre(), place.drawn.centre()) < 12;
        });
    };
    for (const Place& place : dropped.before.shown) {
        if (at(after.shown, place) != after.shown.end()) continue;
        const auto still = at(dropped.next.shown, place);
        if (still == dropped.next.shown.end()) continue;
        throw Failure("the place '" + place.path + "' that the drop on '" + dropped.target + "' filled is still " +
                      (still->lit ? "lit" : "drawn") + " on the frame after the drop");
    }
}

Point Player::reachItem(const std::vector<int>& items) {
    if (!game_.passUntil([&] { return static_cast<bool>(slotOf(items)); }, patience)) {
        std::string ids;
        for (const int item : items) ids += (ids.empty() ? "" : " or ") + std::to_string(item);
        throw Unreachable("item " + ids + " is not in the inventory");
    }
    const Clip slot = slotOf(items);
    if (!stageRect.inset(20).contains(slot.bounds().centre())) scrollTo(slot);
    return finger_.reach(slot.parent(), slot.name(), patience);
}

Clip Player::slotOf(const std::vector<int>& items) const {
    const std::vector<Clip> slots = game_.level().find("mcContent.mcContainer").children();
    for (const int item : items) {
        for (const Clip& slot : slots) {
            if (slot.visible() && slot.frame() == item) return slot;
        }
    }
    return {};
}

// Down a column or along a row, whichever way the strip runs.
void Player::scrollTo(const Clip& slot) {
    const Rect strip = slot.parent().bounds();
    const bool row = strip.w > strip.h;
    const auto along = [row](Point point) { return row ? point.x : point.y; };
    const auto length = [row](const Rect& rect) { return row ? rect.w : rect.h; };
    const double shown = row ? stageWidth : stageHeight;
    const double position =
        (along(slot.bounds().centre()) - along({strip.x, strip.y}) - shown / 2) / (length(strip) - shown);
    const Rect track = game_.level().find("_mcScrollbar.track").bounds();
    const Rect thumb = game_.level().find("_mcScrollbar.thumb").bounds();
    const double start = along({track.x, track.y}) + std::clamp(position, 0.0, 1.0) * (length(track) - length(thumb));
    const double by = start - along({thumb.x, thumb.y});
    const Point grip = finger_.reach(game_.level(), "_mcScrollbar.thumb", patience);
    finger_.drag(grip, grip + (row ? Point{by, 0} : Point{0, by}), dragTime);
    settle();
}

// ---- Dials

void Player::turn(const Dials& dials, const Step& step) {
    if (const levels::CoupledDials* board = dials.by.empty() ? nullptr : coupledBoard(dials))
        return setCoupled(*board, dials, step);
    const levels::Lock* lock = shutLock(dials);
    std::string prefix = dials.prefix;
    if (prefix.empty()) prefix = lock ? *lock->dial : view_.room().options.names.dial;
    const auto pathOf = [&](std::size_t index) { return dials.clip + "." + prefix + std::to_string(index + 1); };

    std::vector<Clip> clips;
    for (std::size_t index = 0; index < dials.frames.size(); ++index) clips.push_back(showing(pathOf(index)));
    const std::string flag = lock ? lock->solved : step.flag;
    // Dials that buttons turn are no lock's, and their answer is not reported.
    if (dials.by.empty()) watched_ = {flag, clips, framesOf(clips)};
    const auto turner = [&](std::size_t index) {
        return dials.by.empty() ? pathOf(index) : dials.clip + "." + dials.by + std::to_string(index + 1);
    };

    for (std::size_t index = 0; index < clips.size(); ++index) {
        const int goal = dials.frames[index];
        for (int turns = 0; clips[index].frame() != goal && !view_.is(flag); ++turns) {
            if (turns > clips[index].frameCount()) {
                throw Unreachable("'" + pathOf(index) + "' never comes to frame " + std::to_string(goal));
            }
            // A lock with no handle may take its dials away on the very turn that opens it.
            if (!watched_.frames.empty())
                watched_.frames[index] = clips[index].frame() % std::max(1, clips[index].frameCount() - 1) + 1;
            tap(turner(index));
            settle();
            noteOpenedLock();
        }
    }
}

const levels::Lock* Player::shutLock(const Dials& dials) const {
    const levels::Screen* screen = view_.screen();
    if (!screen) return nullptr;
    const Clip clip = locate(game_.level(), dials.clip);
    for (const levels::Fixture& fixture : screen->fixtures) {
        if (game_.level().find(fixture.clip) != clip) continue;
        for (const levels::Lock* lock : tasksOf<levels::Lock>(fixture)) {
            if (!view_.is(lock->solved) && (dials.prefix.empty() || dials.prefix == lock->dial)) return lock;
        }
    }
    return nullptr;
}

const levels::CoupledDials* Player::coupledBoard(const Dials& dials) const {
    const levels::Screen* screen = view_.screen();
    if (!screen) return nullptr;
    const Clip clip = locate(game_.level(), dials.clip);
    for (const levels::Fixture& fixture : screen->fixtures) {
        if (game_.level().find(fixture.clip) != clip) continue;
        for (const levels::Solve* solve : tasksOf<levels::Solve>(fixture)) {
            if (const auto* board = dynamic_cast<const levels::CoupledDials*>(solve->puzzle.get())) return board;
        }
    }
    return nullptr;
}

// Each button of a coupled board turns several dials, and the dials may not stand at the start: the fewest presses
// that bring them from where they stand to the faces wanted are found by the board's own rules.
void Player::setCoupled(const levels::CoupledDials& board, const Dials& dials, const Step& step) {
    const levels::CoupledRules& rules = board.rules();
    levels::Layout now;
    for (std::size_t index = 0; index < dials.frames.size(); ++index)
        now.push_back(showing(dials.clip + "." + board.dialName(static_cast<int>(index) + 1)).frame());
    const levels::Layout& goal = dials.frames;
    std::map<levels::Layout, std::pair<levels::Layout, int>> cameFrom{{now, {{}, 0}}};
    std::deque<levels::Layout> next{now};
    while (!next.empty() && !cameFrom.contains(goal)) {
        const levels::Layout layout = next.front();
        next.pop_front();
        for (int button = 1; button <= std::ssize(rules.groups); ++button) {
            const levels::Layout pressed = rules.pressed(layout, button);
            if (cameFrom.try_emplace(pressed, layout, button).second) next.push_back(pressed);
        }
    }
    if (!cameFrom.contains(goal)) throw Unreachable("'" + dials.clip + "' never comes to the faces asked for");
    std::vector<int> presses;
    for (levels::Layout at = goal; at != now; at = cameFrom.at(at).first) presses.push_back(cameFrom.at(at).second);
    for (auto press = presses.rbegin(); press != presses.rend() && !view_.is(step.flag); ++press) {
        tap(dials.clip + "." + board.buttonName(*press));
        settle();
    }
}

void Player::noteOpenedLock() {
    if (watched_.dials.empty()) return;
    const bool there = std::ranges::all_of(watched_.dials, &Clip::showing);
    if (there) watched_.frames = framesOf(watched_.dials);
    const bool opened = view_.is(watched_.flag);
    if (opened) report_.locks[watched_.flag] = watched_.frames;
    if (opened || !there) watched_ = {};
}

// ---- Drags and cues

void Player::drag(const Drag& drag) {
    const Point from = finger_.reach(game_.level(), drag.path, patience);
    const auto onto = [&](const std::string& path) {
        return showing(path).bounds().centre() - locate(game_.level(), drag.path).bounds().centre();
    };
    const Point by = std::visit(movie::Overloaded{onto, [](Point offset) { return offset; }}, drag.to);
    finger_.drag(from, from + by, dragTime);
}

void Player::trace(const Trace& trace) {
    Point at = finger_.reach(game_.level(), trace.paths.front(), patience);
    finger_.pull(at, at, 0ms);
    for (const std::string& path : std::span(trace.paths).subspan(1)) {
        const Point next = finger_.middleOf(showing(path));
        finger_.slide(at, next, dragTime);
        at = next;
    }
    finger_.lift(at);
}

void Player::await(const AwaitFrame& await) {
    if (!game_.passUntil([&] { return locate(game_.level(), await.path).frame() == await.frame; }, longestBlock)) {
        throw Unreachable("'" + await.path + "' never comes to frame " + std::to_string(await.frame));
    }
}

}  // namespace vantorels::playtest
