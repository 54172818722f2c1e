#include "levels/common/room.h"

#include <algorithm>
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
