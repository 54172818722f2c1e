// Walks a level's walkthrough and checks, at every step, that each hint a reachable screen offers asks for a step
// that can be taken then.
#pragma once

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "levels/common/room.h"

namespace vantorels::test {

using levels::Drop;
using levels::Fixture;
using levels::Item;
using levels::Needs;
using levels::Phase;
using levels::Reward;
using levels::Room;
using levels::Screen;
using levels::Socket;
using levels::Sockets;

// How far the way through the level has come: the flags set and the screens stood on.
struct Progress {
    const Room& room;
    std::set<std::string, std::less<>> flags;
    std::set<std::string, std::less<>> seen;

    bool is(const Needs& needs) const {
        return std::ranges::all_of(needs.flags, [this](const std::string& flag) { return flags.contains(flag); });
    }

    // The phase that a fixture waits on; none once it is done. A click that is not remembered is asked for until a
    // later phase is done.
    const Phase* current(const Fixture& fixture) const {
        for (auto phase = fixture.phases.begin(); phase != fixture.phases.end(); ++phase) {
            const Needs done = phase->done();
            const bool passed =
                done.empty()
                    ? std::any_of(phase + 1, fixture.phases.end(),
                                  [this](const Phase& later) { return !later.done().empty() && is(later.done()); })
                    : is(done);
            if (!passed) return &*phase;
        }
        return nullptr;
    }

    bool reachable(const Screen& screen) const {
        if (screen.kind == Screen::Kind::InnerView)
            return std::ranges::any_of(screen.openers, [this](const Item& item) { return flags.contains(item.flag); });
        if (screen.kind == Screen::Kind::Scene) return seen.contains(screen.label);
        return seen.contains(screen.back) && screen.enterable(*this);
    }

    // Whether the player holds the item, or can take it now from where it lies or from a deed that can be done now.
    bool atHand(const Item& item, int depth = 0) const {
        if (flags.contains(item.flag)) return true;
        for (const Screen& screen : room.screens) {
            if (!reachable(screen)) continue;
            for (const Reward& reward : screen.lying)
                if (reward.item.id == item.id) return true;
            for (const Fixture& fixture : screen.fixtures) {
                const Phase* waiting = current(fixture);
                for (const Phase& phase : fixture.phases) {
                    if (std::ranges::none_of(phase.rewards, [&](const Reward& r) { return r.item.id == item.id; }))
                        continue;
                    if (&phase != waiting) return is(phase.done());
                    return depth < 3 && doable(phase, depth + 1);
                }
            }
        }
        return false;
    }

    // Whether the phase's task can be done now, from what is at hand.
    bool doable(const Phase& phase, int depth = 0) const {
        for (const std::string& flag : phase.needs.flags) {
            if (flags.contains(flag)) continue;
            const auto gives = [&](const Item& item) { return item.flag == flag && atHand(item, depth + 1); };
            if (!std::ranges::any_of(room.screens,
                                     [&](const Screen& screen) {
                                         return std::ranges::any_of(screen.lying,
                                                                    [&](const Reward& r) { return gives(r.item); }) ||
                                                std::ranges::any_of(screen.fixtures, [&](const Fixture& fixture) {
                                                    return std::ranges::any_of(fixture.phases, [&](const Phase& p) {
                                                        return std::ranges::any_of(
                                                            p.rewards, [&](const Reward& r) { return gives(r.item); });
                                                    });
                                                });
                                     }) &&
                !awaited(flag, depth))
                return false;
        }
        const auto anyAtHand = [&](const std::vector<Item>& items) {
            return std::ranges::any_of(items, [&](const Item& item) { return atHand(item, depth); });
        };
        if (const auto* drop = std::get_if<Drop>(&phase.task)) return anyAtHand(drop->items);
        if (const auto* sockets = std::get_if<Sockets>(&phase.task))
            return std::ranges::any_of(sockets->places, [&](const Socket& socket) {
                return !is(socket.flag) && (socket.items.empty() || anyAtHand(socket.items));
            });
        return is(phase.clue());
    }

    // Whether each clue that the phase looks for is found, or shown by a screen in reach: a hint to look, offered
    // before its clue is found, leads to that screen first.
    bool cluesInReach(const Phase& phase) const {
        return std::ranges::all_of(phase.clue().flags, [this](const std::string& flag) {
            return flags.contains(flag) || std::ranges::any_of(room.screens, [&](const Screen& screen) {
                       return reachable(screen) && std::ranges::count(screen.marks, flag) > 0;
                   });
        });
    }

    // Whether the deed that sets the flag is a fixture's next one, and can be done now.
    bool awaited(const std::string& flag, int depth) const {
        if (depth > 3) return false;
        for (const Screen& screen : room.screens) {
            if (!reachable(screen)) continue;
            for (const Fixture& fixture : screen.fixtures) {
                const Phase* waiting = current(fixture);
                if (waiting && std::ranges::count(waiting->done().flags, flag) && doable(*waiting, depth + 1))
                    return true;
            }
        }
        return false;
    }

    // Flags that follow from others: what a done phase sets, and what a screen seen marks.
    void settle() {
        for (const Screen& screen : room.screens) {
            if (seen.contains(screen.label)) flags.insert(screen.marks.begin(), screen.marks.end());
            for (const Fixture& fixture : screen.fixtures)
                for (const Phase& phase : fixture.phases)
                    if (!phase.done().empty() && is(phase.done())) flags.insert(phase.sets.begin(), phase.sets.end());
        }
    }
};

// Each hint that a screen in reach offers, at every step of the way through the level, asks first for a step that is
// not yet done and can be done then, with what is held or can be taken. With `earlyTaps`, the same holds after any one
// tap that the player could take sooner than the walkthrough does.
inline void expectEveryHintDoable(const Room& room, const std::string& walkthrough, const std::string& start,
                                  bool earlyTaps = false) {
    Progress progress{room};
    progress.seen.insert(start);
    std::ifstream file(walkthrough);
    ASSERT_TRUE(file) << walkthrough;
    const auto hintsHold = [&room](const Progress& at, const std::string& when) {
        for (const Screen& screen : room.screens) {
            if (!at.reachable(screen)) continue;
            for (const Fixture& fixture : screen.fixtures) {
                const Phase* phase = at.current(fixture);
                if (!phase || phase->hint == 0 || !at.is(phase->hintNeeds.value_or(phase->clue())) ||
                    (phase->hintUntil && at.is(*phase->hintUntil)))
                    continue;
                EXPECT_TRUE(at.doable(*phase) || (phase->sign() == levels::HintSign::Look && at.cluesInReach(*phase)))
                    << when << ", hint " << phase->hint << " on " << screen.label << " asks for " << fixture.clip
                    << "'s " << (phase->done().empty() ? "click" : phase->done().flags.front());
            }
        }
    };
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        std::istringstream words(line);
        std::string label;
        std::string flag;
        if (!(words >> label >> flag) || label.starts_with('#')) continue;
        progress.seen.insert(label);
        if (const Screen* screen = room.find(label); screen && !screen->back.empty())
            progress.seen.insert(screen->back);
        const std::string when = "before line " + std::to_string(number);
        hintsHold(progress, when);
        for (const Screen& screen : room.screens) {
            if (!earlyTaps || !progress.reachable(screen)) continue;
            for (const Fixture& fixture : screen.fixtures) {
                const Phase* phase = progress.current(fixture);
                if (!phase || !std::holds_alternative<levels::Click>(phase->task) || phase->done().empty() ||
                    !progress.doable(*phase))
                    continue;
                Progress early = progress;
                const Needs tapped = phase->done();
                early.flags.insert(tapped.flags.begin(), tapped.flags.end());
                early.settle();
                hintsHold(early, when + " with " + fixture.clip + " tapped early");
            }
        }
        if (flag != "-") progress.flags.insert(flag);
        progress.settle();
    }
}

}  // namespace vantorels::test
