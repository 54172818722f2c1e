#include "levels/common/room.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <stdexcept>

namespace vantorels::levels {
namespace {

using movie::Overloaded;

int usualFrames(const Task& task) {
    if (std::holds_alternative<Drop>(task)) return 40;  // the item is seen at work before anything opens
    return std::holds_alternative<Click>(task) ? 16 : 22;
}

void applyDefaults(Phase& phase, const Options& options) {
    if (auto* lock = std::get_if<Lock>(&phase.task)) {
        lock->handle = lock->handle.value_or(options.names.handle);
        lock->dial = lock->dial.value_or(options.names.dial);
        phase.delay = phase.delay.value_or(options.openingDelay);
        phase.sound = phase.sound.value_or(options.sounds.slide);
    }
    if (std::holds_alternative<Click>(phase.task)) phase.sound = phase.sound.value_or(options.sounds.click);
    phase.delay = phase.delay.value_or(0ms);
    // The last item is in place before the clip plays on.
    if (auto* sockets = std::get_if<Sockets>(&phase.task); sockets && sockets->animated) {
        const Millis settling(1000 * (Sockets::partFrames - 1) / movie::framesPerSecond);
        phase.delay = std::max(*phase.delay, settling);
        for (Socket& socket : sockets->places) {
            if (socket.delay) socket.delay = std::max(*socket.delay, settling);
        }
    }
    phase.sound = phase.sound.value_or("");
    phase.hintNeeds = phase.hintNeeds.value_or(phase.wants());
}

// A lone lock or one-click has no stages: it plays from the level's opening label.
void labelStages(Fixture& fixture, const Names& names) {
    if (names.resting.empty() || fixture.phases.empty()) return;
    const Task& first = fixture.phases.front().task;
    if (fixture.phases.size() == 1 && (std::holds_alternative<Lock>(first) || std::holds_alternative<Click>(first)))
        return;
    int stage = 1;
    const auto label = [&stage](Mark& mark, const std::string& prefix) {
        if (mark.label.empty()) mark.label = prefix + std::to_string(stage);
    };
    for (Phase& phase : fixture.phases) {
        label(phase.rest, names.resting);
        label(phase.playFrom, names.playing);
        ++stage;
    }
    label(fixture.last, names.resting);
}

// The first lock or one-click plays from the level's usual label, unless the clip uses that label for something else.
void labelOpening(Fixture& fixture, const std::string& label) {
    const auto uses = [&](const Phase& phase) { return phase.rest.label == label || phase.playFrom.label == label; };
    if (fixture.last.label == label || std::ranges::any_of(fixture.phases, uses)) return;
    const auto opening = std::ranges::find_if(fixture.phases, [](const Phase& phase) {
        return std::holds_alternative<Lock>(phase.task) || std::holds_alternative<Click>(phase.task);
    });
    if (opening != fixture.phases.end() && opening->playFrom.label.empty()) opening->playFrom.label = label;
}

void layOut(Fixture& fixture) {
    int frame = 1;
    for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
        Phase& phase = fixture.phases[index];
        const Mark& next = index + 1 < fixture.phases.size() ? fixture.phases[index + 1].rest : fixture.last;
        phase.rest.frame = frame;
        if (next.frame != 0)
            phase.frames = next.frame - frame;
        else if (phase.frames == 0)
            phase.frames = usualFrames(phase.task);
        if (phase.playFrom.frame == 0) {
            const bool sameLabel = !phase.playFrom.label.empty() && phase.playFrom.label == phase.rest.label;
            phase.playFrom.frame = sameLabel ? frame : frame + 1;
        }
        if (phase.frames < 1 || phase.playFrom.frame < frame || phase.playFrom.frame > phase.end())
            throw std::invalid_argument("the frames of " + fixture.clip + " are out of order");
        frame = phase.end();
    }
    fixture.last.frame = frame;
}

void nameRewards(Fixture& fixture, const std::string& pattern) {
    const auto idAt = pattern.find('#');
    int count = 0;
    for (Phase& phase : fixture.phases) {
        for (Reward& reward : phase.rewards) {
            if (reward.child.empty() && idAt != pattern.npos)
                reward.child = std::string(pattern).replace(idAt, 1, std::to_string(reward.item.id));
            else if (reward.child.empty())
                reward.child = count == 0 ? pattern : pattern + std::to_string(count);
            ++count;
        }
    }
}

void checkLabels(const Room& room, const Screen& screen) {
    const auto require = [&](const std::string& label) {
        if (!room.find(label))
            throw std::invalid_argument(screen.label + " leads to " + label + ", which is no screen");
    };
    if (room.find(screen.label) != &screen) throw std::invalid_argument(screen.label + " is declared twice");
    if (screen.kind == Screen::Kind::CloseUp || !screen.back.empty()) require(screen.back);
    for (const Passage& passage : screen.passages) require(passage.to);
    for (const Fixture& fixture : screen.fixtures) {
        if (fixture.jump) require(fixture.jump->to);
    }
    // A later inner view of the same item takes over from the one before once its way in opens; one that is always
    // open would leave the first never seen.
    for (const Item& opener : screen.openers) {
        const auto before = [&](const Screen& other) {
            return &other != &screen && std::ranges::count(other.openers, opener.id, &Item::id) > 0;
        };
        if (screen.opensWhen.empty() &&
            std::ranges::any_of(room.screens.begin(), room.screens.begin() + (&screen - room.screens.data()), before))
            throw std::invalid_argument(screen.label + " takes over from an earlier view of its item, but never opens");
    }
}

// What lies in the close-up is what the close-up whose place it takes gave, and the scene's copy of that one, which
// stays, offers it. Taking either takes both, so the scene offers both.
bool offeredBeside(const Room& room, const Screen& closeUp) {
    return std::ranges::any_of(room.screens, [&](const Screen& other) {
        if (&other == &closeUp || other.kind != Screen::Kind::CloseUp || other.back != closeUp.back) return false;
        if (!other.closedWhen || other.closedWhen->empty() || other.closedWhen->flags != closeUp.shownWhen.flags)
            return false;
        return std::ranges::any_of(other.fixtures, [&](const Fixture& fixture) {
            if (!fixture.offeredOnScene && !room.options.rewardsOnScenes) return false;
            return std::ranges::any_of(fixture.phases, [&](const Phase& phase) {
                return std::ranges::any_of(phase.rewards, [&](const Reward& reward) {
                    return std::ranges::any_of(closeUp.lying,
                                               [&](const Reward& lying) { return lying.item.id == reward.item.id; });
                });
            });
        });
    });
}

// A close-up that its own deed closes, and that offers nothing once done, hands over to the close-up that takes its
// place in the scene: the one that appears with the same flags. So what the deed brings to light is in sight at once,
// and not only after the player has gone back to the scene and in again.
void leadOn(const Room& room, Screen& screen) {
    if (screen.kind != Screen::Kind::CloseUp || !screen.closedWhen || screen.closedWhen->empty()) return;
    const auto takesItsPlace = [&](const Screen& other) {
        return &other != &screen && other.kind == Screen::Kind::CloseUp && other.back == screen.back &&
               other.shownWhen.flags == screen.closedWhen->flags;
    };
    const auto successor = std::ranges::find_if(room.screens, takesItsPlace);
    if (successor == room.screens.end()) return;
    for (Fixture& fixture : screen.fixtures) {
        if (fixture.jump || fixture.endsLevel || fixture.phases.empty() || !fixture.phases.back().goesTo.empty())
            continue;
        const auto gives = [](const Phase& phase) { return !phase.rewards.empty(); };
        const Needs done = fixture.phases.back().done();
        const auto closes = [&](const std::string& flag) { return std::ranges::count(done.flags, flag) > 0; };
        if (std::ranges::none_of(fixture.phases, gives) && std::ranges::all_of(screen.closedWhen->flags, closes))
            fixture.jump = Jump{.to = successor->label, .asItPlays = true};
    }
}

bool follows(const Needs& needs, const Needs& done) {
    return std::ranges::any_of(needs.flags,
                               [&](const std::string& flag) { return std::ranges::count(done.flags, flag); });
}

// Whether anything on the screen comes or goes with the flags: a child, a way, a deed that they let begin, or a
// close-up whose hotspot they bring or take away there. `besides` is left out, as the deed itself.
bool changesWith(const Room& room, const Screen& screen, const Needs& done, const Fixture* besides) {
    const auto changes = [&](const Indicator& indicator) { return follows(indicator.when, done); };
    if (std::ranges::any_of(screen.indicators, changes)) return true;
    if (std::ranges::any_of(screen.passages, [&](const Passage& way) { return follows(way.needs, done); })) return true;
    for (const Fixture& fixture : screen.fixtures) {
        if (&fixture == besides) continue;
        if (std::ranges::any_of(fixture.phases, [&](const Phase& phase) { return follows(phase.needs, done); }))
            return true;
    }
    return std::ranges::any_of(room.screens, [&](const Screen& other) {
        return other.kind == Screen::Kind::CloseUp && other.back == screen.label &&
               (follows(other.shownWhen, done) || follows(other.opensWhen, done) ||
                (other.closedWhen && follows(*other.closedWhen, done)));
    });
}

// A deed in a close-up whose only change is on its scene, in the scene itself, in a hotspot that comes or goes there
// or in what a copy of another close-up shows, is watched there: the close-up goes back to the scene once it has
// played, so that the player sees what it did.
void watchOnScene(const Room& room, Screen& screen) {
    if (!room.options.watchesDeedsOnScene || screen.kind != Screen::Kind::CloseUp) return;
    const Screen* scene = room.find(screen.back);
    if (!scene || scene->kind != Screen::Kind::Scene) return;
    for (Fixture& fixture : screen.fixtures) {
        if (fixture.jump || fixture.endsLevel || fixture.phases.empty()) continue;
        Phase& last = fixture.phases.back();
        const Needs done = last.done();
        if (!last.goesTo.empty() || !last.rewards.empty() || done.empty() || last.repeats) continue;
        if (screen.closedWhen && follows(*screen.closedWhen, done)) continue;
        if (changesWith(room, screen, done, &fixture)) continue;
        const auto copyChanges = [&](const Screen& other) {
            return &other != &screen && other.kind == Screen::Kind::CloseUp && other.back == scene->label &&
                   std::ranges::any_of(other.indicators,
                                       [&](const Indicator& indicator) { return follows(indicator.when, done); });
        };
        if (changesWith(room, *scene, done, nullptr) || std::ranges::any_of(room.screens, copyChanges))
            last.goesTo = scene->label;
    }
}

}  // namespace

Needs Phase::done() const {
    const auto unlessEmpty = [](const std::string& flag) { return flag.empty() ? Needs{} : Needs{flag}; };
    return std::visit(Overloaded{[&](const Click& click) { return unlessEmpty(click.flag); },
                                 [](const Drop& drop) { return Needs{drop.flag}; },
                                 [](const Sockets& sockets) {
                                     Needs all;
                                     for (const Socket& socket : sockets.places) all.flags.push_back(socket.flag);
                                     return all;
                                 },
                                 [](const Lock& lock) { return Needs{lock.solved}; },
                                 [&](const Solve& solve) { return unlessEmpty(solve.solved); },
                                 [this](const Await& await) {
                                     if (await.again) return Needs{};
                                     return await.flag.empty() ? needs : Needs{await.flag};
                                 }},
                      task);
}

bool Phase::marks(const std::string& flag) const {
    if (std::ranges::count(done().flags, flag) > 0 || std::ranges::count(sets, flag) > 0) return true;
    const auto* sockets = std::get_if<Sockets>(&task);
    return sockets && !flag.empty() && sockets->flag == flag;
}

Needs Phase::clue() const {
    if (const auto* lock = std::get_if<Lock>(&task)) return lock->clue;
    if (const auto* solve = std::get_if<Solve>(&task)) return solve->clue;
    return {};
}

Needs Phase::power() const {
    if (const auto* lock = std::get_if<Lock>(&task)) return lock->power;
    if (const auto* solve = std::get_if<Solve>(&task)) return solve->power;
    return {};
}

Needs Phase::wants() const {
    Needs all = clue();
    const Needs more = power();
    all.flags.insert(all.flags.end(), more.flags.begin(), more.flags.end());
    return all;
}

bool Phase::bearsBadge() const {
    return std::holds_alternative<Lock>(task) || std::holds_alternative<Solve>(task) || !badge.empty();
}

Needs Phase::badgeClue() const {
    return std::holds_alternative<Lock>(task) || std::holds_alternative<Solve>(task) ? clue() : badge;
}

int Phase::video() const {
    if (const auto* lock = std::get_if<Lock>(&task)) return lock->video;
    if (const auto* solve = std::get_if<Solve>(&task)) return solve->video;
    return 0;
}

const Screen* Room::find(std::string_view label) const {
    const auto found = std::ranges::find(screens, label, &Screen::label);
    return found == screens.end() ? nullptr : &*found;
}

std::string Room::wayBack(const Screen& screen) const {
    if (!screen.back.empty() || screens.empty()) return screen.back;
    std::map<std::string, std::string, std::less<>> cameFrom{{screens.front().label, {}}};
    std::deque<const Screen*> next{&screens.front()};
    const auto reach = [&](const Screen& from, const std::string& to) {
        const Screen* found = find(to);
        if (found && cameFrom.emplace(to, from.label).second) next.push_back(found);
    };
    while (!next.empty()) {
        const Screen& from = *next.front();
        next.pop_front();
        for (const Passage& passage : from.passages) reach(from, passage.to);
        for (const Screen& other : screens)
            if (other.kind == Screen::Kind::CloseUp && other.back == from.label) reach(from, other.label);
    }
    const auto found = cameFrom.find(screen.label);
    return found == cameFrom.end() ? std::string() : found->second;
}

int Room::laterFrame(std::size_t look) const {
    const std::vector<Item> all = items();
    return (all.empty() ? 0 : all.back().id) + static_cast<int>(look) + 1;
}

bool Room::setOnlyAtTheEnd(std::string_view flag) const {
    bool set = false;
    for (const Screen& screen : screens) {
        for (const Fixture& fixture : screen.fixtures) {
            for (const Phase& phase : fixture.phases) {
                if (std::ranges::count(phase.done().flags, flag) == 0 && std::ranges::count(phase.sets, flag) == 0)
                    continue;
                if (!fixture.endsLevel || fixture.playsOnUntilTheEnd || &phase != &fixture.phases.back()) return false;
                set = true;
            }
        }
    }
    return set;
}

std::vector<Item> Room::items() const {
    std::vector<Item> all = otherItems;
    for (const Screen& screen : screens) {
        for (const Reward& reward : screen.lying) all.push_back(reward.item);
        for (const Fixture& fixture : screen.fixtures) {
            for (const Phase& phase : fixture.phases) {
                for (const Reward& reward : phase.rewards) all.push_back(reward.item);
            }
        }
    }
    std::ranges::sort(all, {}, &Item::id);
    all.erase(std::ranges::unique(all, {}, &Item::id).begin(), all.end());
    return all;
}

namespace {

// Names that differ only by case or by spaces at their ends are one: the table writes the same thing so.
bool sameName(std::string_view one, std::string_view other) {
    const auto trimmed = [](std::string_view name) {
        const auto first = name.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view()
                                               : name.substr(first, name.find_last_not_of(' ') - first + 1);
    };
    one = trimmed(one);
    other = trimmed(other);
    return !one.empty() && std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The items that the phase takes and keeps; a lent tool comes back as it was.
std::vector<Item> keptBy(const Phase& phase) {
    if (const auto* drop = std::get_if<Drop>(&phase.task)) return drop->lent ? std::vector<Item>{} : drop->items;
    std::vector<Item> kept;
    if (const auto* sockets = std::get_if<Sockets>(&phase.task))
        for (const Socket& socket : sockets->places) kept.insert(kept.end(), socket.items.begin(), socket.items.end());
    return kept;
}

}  // namespace

std::vector<Becoming> Room::becomings() const {
    std::vector<Becoming> steps;
    const std::vector<Item> all = items();
    const auto add = [&](const Item& from, const Item& into, std::size_t screen, const Fixture* by, int phase) {
        if (from.id == into.id || std::ranges::any_of(steps, [&](const Becoming& step) {
                return step.from == from.id && step.into == into.id;
            }))
            return;
        steps.push_back({.from = from.id, .into = into.id, .screen = screen, .by = by, .phase = phase});
    };
    for (std::size_t index = 0; index < screens.size(); ++index) {
        const Screen& screen = screens[index];
        const bool view = screen.kind == Screen::Kind::InnerView;
        if (view) {
            for (const Item& opener : screen.openers) {
                for (const Reward& lying : screen.lying) add(opener, lying.item, index, nullptr, -1);
                for (const Fixture& fixture : screen.fixtures)
                    for (int phase = 0; const Phase& each : fixture.phases) {
                        for (const Reward& reward : each.rewards) add(opener, reward.item, index, &fixture, phase);
                        ++phase;
                    }
            }
        }
        for (const Fixture& fixture : screen.fixtures) {
            for (std::size_t phase = 0; phase < fixture.phases.size(); ++phase) {
                const int at = static_cast<int>(phase);
                for (const Reward& reward : fixture.phases[phase].rewards) {
                    if (const auto from = std::ranges::find(all, reward.madeFrom, &Item::id);
                        reward.madeFrom != 0 && from != all.end())
                        add(*from, reward.item, index, &fixture, at);
                }
                // Let go on a thing, the item is what the thing gives from then on that bears its name. What it
                // gives of another name was had for it, as a coin buys a ticket, and is no state of it; so is what
                // an item let go in another's view makes of that one, as matches light a lamp. A set that takes
                // several of a name and gives fewer of it back, as six balls for two, gives what was had for them
                // all.
                const Phase& taking = fixture.phases[phase];
                for (const Item& kept : keptBy(taking)) {
                    std::vector<const Item*> named;
                    for (std::size_t later = phase; later < fixture.phases.size(); ++later)
                        for (const Reward& reward : fixture.phases[later].rewards)
                            if (sameName(kept.name, reward.item.name)) named.push_back(&reward.item);
                    std::size_t places = 1;
                    if (const auto* sockets = std::get_if<Sockets>(&taking.task))
                        places =
                            static_cast<std::size_t>(std::ranges::count_if(sockets->places, [&](const Socket& socket) {
                                return std::ranges::any_of(
                                    socket.items, [&](const Item& item) { return sameName(kept.name, item.name); });
                            }));
                    if (named.size() < places) continue;
                    for (const Item* into : named) add(kept, *into, index, &fixture, at);
                }
            }
        }
        for (const Spent& spent : screen.spent) {
            if (spent.emptied) continue;
            for (const Item& into : all)
                if (std::ranges::count(spent.when.flags, into.flag) > 0) add(spent.item, into, index, nullptr, -1);
        }
    }
    return steps;
}

std::optional<Becoming> Room::firstStepInto(const Item& from, const Item& into) const {
    if (from.id == into.id) return std::nullopt;
    const std::vector<Becoming> steps = becomings();
    std::map<int, Becoming> firstOnTheWay;  // each state reached, by the first deed of the way to it
    std::deque<int> next{from.id};
    while (!next.empty()) {
        const int at = next.front();
        next.pop_front();
        for (const Becoming& step : steps) {
            if (step.from != at || step.into == from.id || firstOnTheWay.contains(step.into)) continue;
            const Becoming first = at == from.id ? step : firstOnTheWay.at(at);
            if (step.into == into.id) return first;
            firstOnTheWay.emplace(step.into, first);
            next.push_back(step.into);
        }
    }
    return std::nullopt;
}

Room resolved(Room room) {
    for (Screen& screen : room.screens) {
        checkLabels(room, screen);
        if (screen.kind == Screen::Kind::CloseUp && !screen.lying.empty() &&
            (room.options.lyingOnScenes || offeredBeside(room, screen)))
            screen.lyingOnScene = true;
        for (Fixture& fixture : screen.fixtures) {
            for (Phase& phase : fixture.phases) applyDefaults(phase, room.options);
            labelStages(fixture, room.options.names);
            labelOpening(fixture, room.options.names.opening);
            layOut(fixture);
            nameRewards(fixture, room.options.names.reward);
        }
    }
    for (Screen& screen : room.screens) leadOn(room, screen);
    for (Screen& screen : room.screens) watchOnScene(room, screen);
    return room;
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

HintSign Phase::sign() const {
    if (hintSign) return *hintSign;
    if (std::holds_alternative<Drop>(task)) return HintSign::Bring;
    if (const auto* sockets = std::get_if<Sockets>(&task))
        return std::ranges::any_of(sockets->places, [](const Socket& socket) { return !socket.items.empty(); })
                   ? HintSign::Bring
                   : HintSign::Tap;
    return std::holds_alternative<Click>(task) ? HintSign::Tap : HintSign::Look;
}

std::string hintButtonName(int hint) {
    return "mcHint_" + twoDigits(hint);
}

std::string videoButtonName(int video) {
    return "mcVideo_" + twoDigits(video);
}

}  // namespace vantorels::levels
