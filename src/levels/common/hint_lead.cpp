#include "levels/common/hint_lead.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace vantorels::levels {
namespace {

// A way from one screen to another, and what keeps it shut until it is met.
struct Way {
    const Screen* from;
    const Screen* to;
    Needs shutUntil;
    bool open;
};

class Ways {
public:
    Ways(const Room& room, const Record& record) : record_(record) {
        for (const Screen& screen : room.screens) {
            if (screen.kind == Screen::Kind::InnerView) continue;
            std::vector<Way>& out = ways_[screen.label];
            const auto add = [&](const std::string& label, Needs needs, bool open) {
                if (const Screen* to = room.find(label); to && to->kind != Screen::Kind::InnerView)
                    out.push_back({&screen, to, std::move(needs), open});
            };
            for (const Passage& passage : screen.passages) add(passage.to, passage.needs, passage.offered(record));
            if (!screen.back.empty()) add(screen.back, {}, true);
            for (const Screen& closeUp : room.screens) {
                // One that has closed for good has done all it had to.
                if (closeUp.kind != Screen::Kind::CloseUp || closeUp.back != screen.label ||
                    (closeUp.closedWhen && record.is(*closeUp.closedWhen)))
                    continue;
                Needs needs = closeUp.shownWhen;
                needs.flags.insert(needs.flags.end(), closeUp.opensWhen.flags.begin(), closeUp.opensWhen.flags.end());
                add(closeUp.label, needs, closeUp.enterable(record));
            }
            for (const Fixture& fixture : screen.fixtures) {
                if (!fixture.jump || fixture.phases.empty()) continue;
                add(fixture.jump->to, fixture.phases.back().done(),
                    fixture.phasesDone(record) == fixture.phases.size());
            }
        }
        // The player stands somewhere, and came from the start; from there, the ways that are open.
        std::deque<const Screen*> next;
        for (const std::string& label : {room.screens.front().label, record.labelname()}) {
            if (const Screen* from = room.find(label); from && reached_.insert(from).second) next.push_back(from);
        }
        while (!next.empty()) {
            const Screen* from = next.front();
            next.pop_front();
            for (const Way& way : ways_[from->label]) {
                if (way.open && reached_.insert(way.to).second) next.push_back(way.to);
            }
        }
    }

    // Whether the player can go there now. An inner view is looked into from the side bar, and counts as in reach.
    bool reachable(const Screen& screen) const {
        return screen.kind == Screen::Kind::InnerView || reached_.contains(&screen);
    }

    // The screens in reach, by how many steps lead to each from `here`; nearer first.
    std::vector<std::pair<const Screen*, int>> nearestFirst(const Screen& here) const {
        std::vector<std::pair<const Screen*, int>> order;
        std::map<const Screen*, int> steps{{&here, 0}};
        std::deque<const Screen*> next{&here};
        while (!next.empty()) {
            const Screen* from = next.front();
            next.pop_front();
            order.emplace_back(from, steps.at(from));
            const auto found = ways_.find(from->label);
            if (found == ways_.end()) continue;
            for (const Way& way : found->second) {
                if (way.open && steps.emplace(way.to, steps.at(from) + 1).second) next.push_back(way.to);
            }
        }
        // Past a way that leads one way only, such as a drop through a hatch, what the start reaches is in reach too,
        // though further than all else.
        const int furthest = order.back().second + 1;
        for (const Screen* reached : reached_)
            if (steps.emplace(reached, furthest).second) order.emplace_back(reached, furthest);
        return order;
    }

    // The flags still unset of the first shut way on the shortest way there from where the player can go.
    std::vector<std::string> shutBy(const Screen& screen) const {
        std::map<const Screen*, const Way*> cameBy;
        std::deque<const Screen*> next(reached_.begin(), reached_.end());
        for (const Screen* from : reached_) cameBy[from] = nullptr;
        while (!next.empty() && !cameBy.contains(&screen)) {
            const Screen* from = next.front();
            next.pop_front();
            const auto found = ways_.find(from->label);
            if (found == ways_.end()) continue;
            for (const Way& way : found->second) {
                if (cameBy.emplace(way.to, &way).second) next.push_back(way.to);
            }
        }
        if (!cameBy.contains(&screen)) return {};
        const Way* first = nullptr;
        for (const Screen* at = &screen; cameBy.at(at);) {
            first = cameBy.at(at);
            at = first->from;
        }
        std::vector<std::string> unset;
        if (!first) return unset;
        for (const std::string& flag : first->shutUntil.flags)
            if (!record_.is(Needs(flag))) unset.push_back(flag);
        return unset;
    }

private:
    const Record& record_;
    std::map<std::string, std::vector<Way>, std::less<>> ways_;
    std::set<const Screen*> reached_;
};

// The phase that the fixture waits at, if any.
const Phase* waitingPhase(const Fixture& fixture, const Record& record) {
    const std::size_t done = fixture.phasesDone(record);
    return done < fixture.phases.size() ? &fixture.phases[done] : nullptr;
}

// Whether its button shows, as the fixture's play decides.
bool offered(const Phase& phase, const Record& record) {
    return phase.hint != 0 && record.is(phase.hintNeeds.value_or(Needs{})) &&
           !(phase.hintUntil && record.is(*phase.hintUntil));
}

// Whether the fixture's hint button shows as its screen is next shown.
bool hintShows(const Fixture& fixture, const Record& record) {
    if (const Phase* phase = waitingPhase(fixture, record)) return offered(*phase, record);
    if (fixture.phases.empty()) return false;
    const Phase& last = fixture.phases.back();
    return last.hint != 0 && last.hintAfterwards && !record.is(*last.hintAfterwards);
}

bool hintsNow(const Screen& screen, const Record& record) {
    return std::ranges::any_of(screen.fixtures, [&](const Fixture& fixture) { return hintShows(fixture, record); });
}

class Leads {
public:
    Leads(const Room& room, const Record& record) : room_(room), record_(record), ways_(room, record) {
        for (const Screen& screen : room.screens) {
            for (const Reward& reward : screen.lying) givers_.try_emplace(reward.item.id, &screen);
            for (const Fixture& fixture : screen.fixtures)
                for (const Phase& phase : fixture.phases)
                    for (const Reward& reward : phase.rewards) givers_.try_emplace(reward.item.id, &screen);
        }
    }

    // What has been followed so far, so that a chain that comes round again ends.
    struct Followed {
        std::set<int> hints;
        std::set<std::string, std::less<>> flags;
    };

    std::optional<int> lead(int hint, Followed& followed) const {
        if (!followed.hints.insert(hint).second) return std::nullopt;
        for (const Screen& screen : room_.screens) {
            for (const Fixture& fixture : screen.fixtures) {
                const Phase* phase = waitingPhase(fixture, record_);
                if (!phase || phase->hint != hint) continue;
                for (const Screen* place : placesOf(screen, *phase)) {
                    if (ways_.reachable(*place)) continue;
                    for (const std::string& flag : ways_.shutBy(*place)) {
                        if (const std::optional<int> opener = openerOf(flag, followed)) return opener;
                    }
                }
            }
        }
        return hint;
    }

private:
    // Where the hint of the phase sends the player: to its own screen, to where each item it wants is found, and,
    // for a hint that may be asked before its clue is found, to where that clue is seen.
    std::vector<const Screen*> placesOf(const Screen& screen, const Phase& phase) const {
        std::vector<const Screen*> places{&screen};
        const auto wanted = [&](const Item& item) {
            if (record_.is(Needs(item.flag))) return;
            if (const auto giver = givers_.find(item.id); giver != givers_.end()) places.push_back(giver->second);
        };
        if (const auto* drop = std::get_if<Drop>(&phase.task); drop && !drop->items.empty())
            wanted(drop->items.front());
        if (const auto* sockets = std::get_if<Sockets>(&phase.task)) {
            for (const Socket& socket : sockets->places)
                if (!socket.items.empty() && !record_.is(Needs(socket.flag))) wanted(socket.items.front());
        }
        if (phase.sign() == HintSign::Look) {
            for (const std::string& flag : phase.clue().flags) {
                if (record_.is(Needs(flag))) continue;
                for (const Screen& other : room_.screens)
                    if (std::ranges::count(other.marks, flag) > 0) places.push_back(&other);
            }
        }
        return places;
    }

    // The hint that leads to the deed that sets the flag, where that deed's fixture offers one now, or else to what
    // that deed waits for.
    std::optional<int> openerOf(const std::string& flag, Followed& followed) const {
        for (const Screen& screen : room_.screens) {
            for (const Fixture& fixture : screen.fixtures) {
                const bool sets = std::ranges::any_of(fixture.phases, [&](const Phase& phase) {
                    return std::ranges::count(phase.done().flags, flag) > 0 || std::ranges::count(phase.sets, flag) > 0;
                });
                if (!sets) continue;
                const Phase* waiting = waitingPhase(fixture, record_);
                if (!waiting) continue;
                if (offered(*waiting, record_)) {
                    if (const std::optional<int> led = lead(waiting->hint, followed)) return led;
                    continue;
                }
                // A deed with no hint of its own, as a door that swings open once its key has turned elsewhere, is
                // led to by the hints of what it waits for.
                for (const std::string& needed : waiting->needs.flags) {
                    if (record_.is(Needs(needed)) || !followed.flags.insert(needed).second) continue;
                    if (const std::optional<int> led = openerOf(needed, followed)) return led;
                }
            }
        }
        return std::nullopt;
    }

    const Room& room_;
    const Record& record_;
    Ways ways_;
    std::map<int, const Screen*> givers_;
};

}  // namespace

int leadingHint(const Room& room, const Record& record, int hint) {
    if (room.screens.empty()) return hint;
    Leads::Followed followed;
    return Leads(room, record).lead(hint, followed).value_or(hint);
}

std::vector<const Screen*> hintingScreens(const Room& room) {
    std::vector<const Screen*> screens;
    for (const Screen& screen : room.screens) {
        const bool hints = std::ranges::any_of(screen.fixtures, [](const Fixture& fixture) {
            return std::ranges::any_of(fixture.phases, [](const Phase& phase) { return phase.hint != 0; });
        });
        if (hints) screens.push_back(&screen);
    }
    return screens;
}

const Screen* nearestHint(const Room& room, const Record& record, const std::string& here) {
    if (room.screens.empty()) return nullptr;
    const Screen* standing = room.find(here);
    // An item's view is looked into over the screen that the player stands on.
    if (!standing || standing->kind == Screen::Kind::InnerView) standing = room.find(record.labelname());
    if (!standing || standing->kind == Screen::Kind::InnerView) standing = &room.screens.front();
    const std::vector<int> held = record.inventory();
    const auto inHand = [&](const Screen& view) {
        return std::ranges::any_of(view.openers,
                                   [&](const Item& item) { return std::ranges::count(held, item.id) > 0; });
    };
    std::vector<std::pair<const Screen*, int>> order = Ways(room, record).nearestFirst(*standing);
    for (const Screen& view : room.screens)
        if (view.kind == Screen::Kind::InnerView && inHand(view)) order.emplace_back(&view, 1);
    std::ranges::stable_sort(order, {}, &std::pair<const Screen*, int>::second);
    for (const auto& [screen, steps] : order)
        if (screen->label != here && hintsNow(*screen, record)) return screen;
    return nullptr;
}

}  // namespace vantorels::levels
