#include "playtest/badge_watch.h"

#include <algorithm>

#include "levels/puzzles/press_sequence.h"
#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

using levels::Fixture;
using levels::Screen;

std::string named(const levels::Needs& needs) {
    std::string words;
    for (const std::string& flag : needs.flags) words += (words.empty() ? "'" : ", '") + flag + "'";
    return words;
}

// The phase that the fixture's badge stands for: the first still to be done that bears one. Once none is left, nothing
// waits, and the badge is lit.
const levels::Phase* awaited(const Fixture& fixture, std::size_t done) {
    for (std::size_t index = done; index < fixture.phases.size(); ++index) {
        if (fixture.phases[index].bearsBadge()) return &fixture.phases[index];
    }
    return nullptr;
}

// The puzzle whose card stands beside the prop: the next one still to be done.
const levels::Solve* ahead(const Fixture& fixture, std::size_t done) {
    for (std::size_t index = done; index < fixture.phases.size(); ++index) {
        if (const auto* solve = std::get_if<levels::Solve>(&fixture.phases[index].task)) return solve;
    }
    return nullptr;
}

// On its way from one rest to the next, a clip may still show the badge of the deed just done, lit.
bool mayShowTheLastBadge(const Fixture& fixture, std::size_t done, const Clip& clip) {
    if (done == 0 || !fixture.phases[done - 1].bearsBadge()) return false;
    const int rest = done == fixture.phases.size() ? fixture.last.frame : fixture.phases[done].rest.frame;
    return clip.frame() != rest;
}

// A keyed code shows itself taken, every lamp green, only once the board has taken it: a board still shut that shows
// them so says "right" and then forgets.
void holdLamps(const Fixture& fixture, std::size_t done, const Clip& clip, const std::string& where) {
    if (done >= fixture.phases.size() || fixture.phases[done].markedAtEnd) return;
    const auto* solve = std::get_if<levels::Solve>(&fixture.phases[done].task);
    const auto* sequence = solve ? dynamic_cast<const levels::PressSequence*>(solve->puzzle.get()) : nullptr;
    if (!sequence) return;
    const Clip lamps = clip.find(levels::PressSequence::progress);
    if (lamps && lamps.showing() && lamps.frame() == std::ssize(sequence->rules().answer) + 1)
        throw Failure("the lamps of '" + fixture.clip + "'" + where + " all burn green, though it is still shut");
}

}  // namespace

void BadgeWatch::glance() const {
    seen();
}

void BadgeWatch::look() {
    std::optional<Look> now = seen();
    if (!now) return forget();
    compare(*now);
    last_ = std::move(now);
}

std::optional<BadgeWatch::Look> BadgeWatch::seen() const {
    const Screen* screen = view_.screen();
    if (!screen || !view_.inPlay()) return std::nullopt;
    Look now{.screen = screen->label};
    lookAt(*screen, now);
    for (const Screen& closeUp : view_.room().screens) {
        if (closeUp.kind == Screen::Kind::CloseUp && closeUp.back == screen->label) lookAt(closeUp, now);
    }
    return now;
}

void BadgeWatch::lookAt(const Screen& owner, Look& now) const {
    const Clip level = game_.level();
    for (const Fixture& fixture : owner.fixtures) {
        const Clip clip = level.find(fixture.clip);
        if (!clip) continue;
        const std::size_t done = fixture.phasesDone(view_);
        holdLamps(fixture, done, clip, owner.label == now.screen ? "" : " on the copy of '" + owner.label + "'");
        if (std::ranges::none_of(fixture.phases, &levels::Phase::bearsBadge)) continue;
        const auto where = [&](const std::string& what) {
            return what + " of '" + fixture.clip + "'" +
                   (owner.label == now.screen ? "" : " on the copy of '" + owner.label + "'");
        };
        if (const Clip badge = clip.find(levels::Lock::clueBadge); badge && badge.showing()) {
            const bool veiled = badge.frame() == 1;
            const levels::Phase* phase = awaited(fixture, done);
            const levels::Needs clue = phase ? phase->badgeClue() : levels::Needs{};
            const bool unseen = !clue.empty() && !view_.is(clue);
            if (veiled && !unseen) {
                throw Failure(
                    where("the badge") + " shows its '?', though " +
                    (clue.empty() ? "nothing there waits for a clue" : "its clue " + named(clue) + " has been found"));
            }
            if (!veiled && unseen && !mayShowTheLastBadge(fixture, done, clip))
                throw Failure(where("the badge") + " is lit, though its clue " + named(clue) + " is unseen");
            now.veiled[owner.label + " " + fixture.clip] = veiled;
            now.unseen[owner.label + " " + fixture.clip] = unseen;
        }
        // The card that asks stands beneath the goal's card until the goal is shown: its "?" and its veiled badge.
        const Clip asked = clip.find(levels::Solve::askedCard);
        const levels::Solve* solve = ahead(fixture, done);
        if (!asked || !asked.showing() || !solve) continue;
        const Clip goal = clip.find(levels::Solve::goalCard);
        const bool veiled = !goal || !goal.showing();
        const bool unseen = !view_.is(solve->clue) || !view_.is(solve->goalFound);
        if (veiled != unseen) {
            throw Failure(where("the goal card") + (veiled ? " asks its '?', though" : " shows the goal, though not") +
                          " all of " + named(solve->clue) +
                          (solve->goalFound.empty() ? "" : " " + named(solve->goalFound)) + " has been found");
        }
        now.veiled[owner.label + " " + fixture.clip + " card"] = veiled;
    }
}

void BadgeWatch::compare(const Look& now) const {
    if (!last_ || last_->screen == now.screen) return;
    const Screen* here = view_.room().find(now.screen);
    const Screen* there = view_.room().find(last_->screen);
    if (!here || !there || (here->back != there->label && there->back != here->label)) return;
    for (const auto& [badge, veiled] : now.veiled) {
        const auto before = last_->veiled.find(badge);
        if (before == last_->veiled.end() || before->second == veiled) continue;
        // A clue read on the way in, as one that the close-up itself shows, changes its badge rightly.
        const auto was = last_->unseen.find(badge);
        const auto is = now.unseen.find(badge);
        if (was != last_->unseen.end() && is != now.unseen.end() && was->second != is->second) continue;
        throw Failure("the badge of " + badge + " was " + (before->second ? "veiled" : "lit") + " on '" +
                      last_->screen + "' and is " + (veiled ? "veiled" : "lit") + " on '" + now.screen +
                      "', where only a way between them was taken");
    }
}

}  // namespace vantorels::playtest
