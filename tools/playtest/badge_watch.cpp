#include "playtest/badge_watch.h"

#include <algorithm>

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

const levels::Needs* clueOf(const levels::Task& task) {
    if (const auto* lock = std::get_if<levels::Lock>(&task)) return &lock->clue;
    if (const auto* solve = std::get_if<levels::Solve>(&task)) return &solve->clue;
    return nullptr;
}

// The clue that the fixture's badge stands for: that of the first lock or puzzle still to be done, if it waits for
// one. Once none is left, nothing waits, and the badge is lit.
const levels::Needs* clueAwaited(const Fixture& fixture, std::size_t done) {
    for (std::size_t index = done; index < fixture.phases.size(); ++index) {
        if (const levels::Needs* clue = clueOf(fixture.phases[index].task)) return clue->empty() ? nullptr : clue;
    }
    return nullptr;
}

// On its way from one rest to the next, a clip may still show the badge of the lock or puzzle just done, lit.
bool mayShowTheLastBadge(const Fixture& fixture, std::size_t done, const Clip& clip) {
    if (done == 0 || !clueOf(fixture.phases[done - 1].task)) return false;
    const int rest = done == fixture.phases.size() ? fixture.last.frame : fixture.phases[done].rest.frame;
    return clip.frame() != rest;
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
        // Only a lock or a puzzle wears a badge.
        if (std::ranges::none_of(fixture.phases, [](const levels::Phase& phase) { return clueOf(phase.task); }))
            continue;
        const Clip clip = level.find(fixture.clip);
        const Clip badge = clip ? clip.find(levels::Lock::clueBadge) : Clip{};
        if (!badge || !badge.showing()) continue;
        const bool veiled = badge.frame() == 1;
        const std::size_t done = fixture.phasesDone(view_);
        const levels::Needs* clue = clueAwaited(fixture, done);
        const bool unseen = clue && !view_.is(*clue);
        const auto where = [&] {
            return "the badge of '" + fixture.clip + "'" +
                   (owner.label == now.screen ? "" : " on the copy of '" + owner.label + "'");
        };
        if (veiled && !unseen) {
            throw Failure(where() + " shows its '?', though " +
                          (clue ? "its clue " + named(*clue) + " has been found" : "nothing there waits for a clue"));
        }
        if (!veiled && unseen && !mayShowTheLastBadge(fixture, done, clip))
            throw Failure(where() + " is lit, though its clue " + named(*clue) + " is unseen");
        now.veiled[owner.label + " " + fixture.clip] = veiled;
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
        throw Failure("the badge of " + badge + " was " + (before->second ? "veiled" : "lit") + " on '" +
                      last_->screen + "' and is " + (veiled ? "veiled" : "lit") + " on '" + now.screen +
                      "', where only a way between them was taken");
    }
}

}  // namespace vantorels::playtest
