#include "levels/common/art/level_art.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "levels/common/hint_lead.h"
#include "levels/common/tasks.h"

namespace vantorels::levels {
namespace {

using namespace art;

Picture darkCloth() {
    Picture cloth;
    cloth.fill(box(viewRect), rgb(0x14100F)).glow(viewRect.inset(-60), rgb(0x6B2530));
    Path weave;
    for (double x = -stageHeight; x < viewRect.w; x += 14) weave.append(line({x, 0}, {x + stageHeight, stageHeight}));
    return cloth.stroke(weave, black.faded(0.1), 3).stroke(box(viewRect.inset(22, 60), 14), gold.base.faded(0.3), 1.5);
}

// A whole scene, framed like a photograph, with a ring round one place in it and the pointing hand on that place.
Picture spotHint(const Picture& scene, const Rect& spot) {
    Picture view = Picture().within(box(viewRect), scene);
    view.stroke(box(viewRect, 4), art::paper.light, 22).stroke(box(viewRect.inset(-11), 8), art::ink, 4);
    const Rect ring = spot.inset(-18);
    view.stroke(box(ring, 18), art::ink.faded(0.6), 16).stroke(box(ring, 18), gold.light, 9);
    const Pose fitted = fitting(view.bounds(), around({}, 240, 160));
    Picture hint;
    hint.add(view, fitted);
    const Point at{fitted.x + spot.centre().x * fitted.scaleX, fitted.y + spot.centre().y * fitted.scaleY};
    return hint.add(ui::pointingHand(1.3), at + Point{4, 4});
}

// How far apart two boxes stand; nothing where they overlap.
double gapBetween(const Rect& one, const Rect& other) {
    const double across = std::max({0.0, other.x - one.right(), one.x - other.right()});
    const double down = std::max({0.0, other.y - one.bottom(), one.y - other.bottom()});
    return std::hypot(across, down);
}

// A round cut of a scene about a thing on it, wide enough to take in what stands about the thing, so that the thing is
// known again where it stands, and a ring in the blue of what comes first about the part of the thing that does the
// deed: the thing's own bounds, or the part of it that its art tells apart, such as a socket on a wall screen. The ring
// keeps to that part, and where another thing stands close it stops short of it, so that it is never read as a ring
// about both. The cut shows in a small bubble: the ring's width is set for the bubble, not for the scene.
Picture cutAbout(const Picture& scene, const Rect& spot, const Rect& part, const std::vector<Rect>& others) {
    const double radius = std::max({std::max(part.w, part.h) * 1.05 + 20, std::max(spot.w, spot.h) * 0.8, 60.0});
    const double shown = radius * 2 / (firstBubbleRadius * 1.5);  // scene units to a unit of the bubble
    const double halfWidth = 1.2 * shown;
    double margin = 2 * shown;
    for (const Rect& other : others) {
        // One that overlaps the thing, as a note on its desk, cannot be kept out of the ring.
        if (other.overlaps(part) || other.contains(part.centre())) continue;
        margin = std::min(margin, gapBetween(part, other) - halfWidth);
    }
    margin = std::max(margin, 0.6 * shown);
    const Rect ringed = around(part.centre(), part.w + 2 * margin, part.h + 2 * margin);
    const Path ring = box(ringed, std::min(ringed.w, ringed.h) * 0.2);
    return Picture()
        .within(circle(part.centre(), radius), scene)
        .stroke(ring, art::ink.faded(0.55), 2 * halfWidth)
        .stroke(ring, wantColour, 1.3 * shown);
}

// The steps of one hint stand side by side, or one above the other where a row would be too long to read.
Picture hintOf(const std::vector<Picture>& steps) {
    const Picture row = inARow(steps);
    if (steps.size() < 2 || row.bounds().w < 4 * row.bounds().h) return row;
    Picture column;
    double y = 0;
    for (const Picture& step : steps) {
        if (step.empty()) continue;
        const double height = step.bounds().w < 2 * step.bounds().h ? 190 : 100;
        column.fit(step, {0, y, 500, height});
        y += height + 20;
    }
    return column;
}

std::set<std::string> bouncesOf(const Room& room) {
    std::set<std::string> labels{Solve{}.bounce};
    for (const Screen& screen : room.screens) {
        for (const Fixture& fixture : screen.fixtures) {
            for (const Phase& phase : fixture.phases) {
                if (const auto* solve = std::get_if<Solve>(&phase.task)) labels.insert(solve->bounce);
            }
        }
    }
    return labels;
}

}  // namespace

void LevelArt::items(std::initializer_list<Item> alike, const Picture& picture) {
    for (const Item& each : alike) item(each, picture);
}

Code LevelArt::code(const std::string& label, const Symbols& symbols, Picture motif, int nth) const {
    return code(label, std::vector<Symbols>{symbols}, std::move(motif), nth);
}

Code LevelArt::code(const std::string& label, std::vector<Symbols> dials, Picture motif, int nth) const {
    return lockCode(label, std::move(dials), std::move(motif), nth, false);
}

Code LevelArt::codeInPlainView(const std::string& label, const Symbols& symbols, Picture motif, int nth) const {
    return lockCode(label, std::vector<Symbols>{symbols}, std::move(motif), nth, true);
}

Code LevelArt::lockCode(const std::string& label, std::vector<Symbols> dials, Picture motif, int nth,
                        bool inPlainView) const {
    const std::size_t given = dials.size();
    const std::string which = nth > 1 ? "lock " + std::to_string(nth) + " of " + label : "lock of " + label;
    for (const Fixture& fixture : declared(label).fixtures) {
        for (const Phase& phase : fixture.phases) {
            const auto* lock = std::get_if<Lock>(&phase.task);
            if (!lock || --nth > 0) continue;
            // Its badge's "?" follows the clue, and would never show: a badge says that a clue opens the lock. Only a
            // code shown in plain view lends its badge to a lock that waits for nothing, lit from the start; and a
            // lock that waits for a clue is not in plain view.
            if (inPlainView && !lock->clue.empty())
                throw std::invalid_argument("the " + which + " waits for a clue, so its code is not in plain view");
            if (!inPlainView && !motif.empty() && lock->clue.empty())
                throw std::invalid_argument("the " + which + " wears a badge but waits for no clue");
            if (inPlainView && motif.empty())
                throw std::invalid_argument("the " + which + " is in plain view but shares no badge with its code");
            dials.resize(lock->answer.size(), Symbols(dials.back()));
            for (std::size_t dial = 0; dial < dials.size(); ++dial) {
                if (lock->answer[dial] > std::ssize(dials[dial]))
                    throw std::invalid_argument(label + " has too few symbols");
            }
            const bool oneSet = given == 1;
            std::vector<int> sets;
            if (!oneSet)
                for (std::size_t dial = 0; dial < dials.size(); ++dial)
                    sets.push_back(static_cast<int>(std::min(dial, given - 1)));
            return {std::move(dials), lock->answer, std::move(motif), oneSet, std::move(sets)};
        }
    }
    throw std::invalid_argument(label + " has no such lock");
}

Code LevelArt::code(const std::string& label, std::vector<Symbols> dials, std::vector<int> answer,
                    Picture motif) const {
    for (const Fixture& fixture : declared(label).fixtures) {
        for (const Phase& phase : fixture.phases) {
            if (!std::holds_alternative<Solve>(phase.task)) continue;
            // Its badge would be lit from the first, and say that a clue not yet seen has been. One that waits only for
            // its power may: its clue hangs in plain view, with nothing to find first.
            if (!motif.empty() && phase.wants().empty())
                throw std::invalid_argument("the puzzle of " + label + " wears a badge but waits for no clue");
            dials.resize(answer.size(), Symbols(dials.back()));
            return {std::move(dials), std::move(answer), std::move(motif)};
        }
    }
    throw std::invalid_argument(label + " has no puzzle");
}

const Picture& LevelArt::goal(const std::string& label) const {
    for (const Fixture& fixture : declared(label).fixtures) {
        const auto drawn = fixtures_.find(&fixture);
        if (drawn == fixtures_.end()) continue;
        for (const Picture& goal : drawn->second.goals) {
            if (!goal.empty()) return goal;
        }
    }
    throw std::invalid_argument("no goal of " + label + " has been drawn");
}

const Puzzle& LevelArt::anyPuzzle(const std::string& label) const {
    for (const Fixture& fixture : declared(label).fixtures) {
        for (const Phase& phase : fixture.phases) {
            if (const auto* solve = std::get_if<Solve>(&phase.task)) return *solve->puzzle;
        }
    }
    throw std::invalid_argument(label + " has no puzzle");
}

ScreenArt& LevelArt::scene(const std::string& label, Place place) {
    const auto [added, fresh] = screens_.try_emplace(label, *this, declared(label), std::move(place));
    if (!fresh) throw std::invalid_argument(label + " is drawn twice");
    return added->second;
}

ScreenArt& LevelArt::view(const std::string& label, const Subject& subject, ScreenArt::Stance stance) {
    // A close-up may be in view from more than one screen.
    if (screens_.contains(label)) return screen(label);
    const Picture backdrop = subject.backdrop.empty() ? darkCloth() : subject.backdrop;
    // What is seen from it stands before the same backdrop.
    ScreenArt& drawn = scene(
        label, {.backdrop = backdrop, .wall = backdrop, .ground = backdrop, .shelf = backdrop, .tabletop = backdrop});
    drawn.feature(subject, stance);
    return drawn;
}

ScreenArt& LevelArt::screen(const std::string& label) {
    const auto found = screens_.find(label);
    if (found == screens_.end()) throw std::invalid_argument(label + " has not been drawn");
    return found->second;
}

void LevelArt::story(std::string label, const ClipArt& clip, std::string name) {
    stories_.push_back({std::move(label), clip, std::move(name)});
}

const Screen& LevelArt::declared(const std::string& label) const {
    if (const Screen* screen = room_.find(label)) return *screen;
    throw std::invalid_argument("the level has no screen " + label);
}

const FixtureArt& LevelArt::fixture(const Screen& screen, const Fixture& fixture, const Subject& subject) {
    try {
        if (!fixtures_.contains(&fixture))
            fixtures_.emplace(&fixture, drawFixture(fixture, subject, items_, screen.kind));
    } catch (const std::exception& error) {
        throw std::invalid_argument(fixture.clip + ": " + error.what());
    }
    return fixtures_.at(&fixture);
}

const FixtureArt* LevelArt::drawnSoFar(const Fixture& fixture) const {
    const auto found = fixtures_.find(&fixture);
    return found == fixtures_.end() ? nullptr : &found->second;
}

std::optional<Rect> LevelArt::standing(const std::string& label) const {
    const auto found = standing_.find(label);
    return found == standing_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<const Screen*> LevelArt::handingOverTo(const Screen& screen) const {
    std::vector<const Screen*> from;
    if (screen.kind != Screen::Kind::CloseUp) return from;
    const auto leads = [&](const Fixture& fixture) {
        return (fixture.jump && fixture.jump->to == screen.label) ||
               std::ranges::any_of(fixture.phases, [&](const Phase& phase) { return phase.goesTo == screen.label; });
    };
    const auto givesWay = [&](const Screen& other) {
        return other.closedWhen && !other.closedWhen->empty() && other.closedWhen->flags == screen.shownWhen.flags;
    };
    for (const Screen& other : room_.screens) {
        if (&other != &screen && other.kind == Screen::Kind::CloseUp && other.back == screen.back &&
            (std::ranges::any_of(other.fixtures, leads) || givesWay(other)))
            from.push_back(&other);
    }
    return from;
}

std::vector<Picture> LevelArt::itemPictures() const {
    std::vector<Picture> pictures;
    for (const Item& item : room_.items()) {
        pictures.resize(item.id);
        pictures.back() = items_[item];
    }
    for (std::size_t look = 0; look < room_.laterLooks.size(); ++look) {
        const Item& item = room_.laterLooks[look].item;
        const auto drawn = laterLooks_.find(item.id);
        if (drawn == laterLooks_.end()) throw std::invalid_argument(std::string(item.name) + " has no later look");
        pictures.resize(room_.laterFrame(look));
        pictures.back() = drawn->second;
    }
    return pictures;
}

namespace {

// Every flag that the table sets on the way through the level, and those that follow from them.
std::set<std::string, std::less<>> flagsSetBy(const Room& room) {
    std::set<std::string, std::less<>> flags;
    const auto add = [&](const auto& list) {
        for (const auto& flag : list)
            if (!std::string_view(flag).empty()) flags.emplace(flag);
    };
    for (const Item& item : room.items()) add(std::vector{item.flag});
    for (const Screen& screen : room.screens) {
        add(screen.marks);
        for (const Derived& derived : screen.marksOnce) add(std::vector{derived.flag});
        for (const Derived& derived : screen.reveals) add(std::vector{derived.flag});
        for (const Fixture& fixture : screen.fixtures) {
            if (fixture.jump) add(std::vector{fixture.jump->once});
            for (const Phase& phase : fixture.phases) {
                add(phase.done().flags);
                add(phase.sets);
                if (const auto* await = std::get_if<Await>(&phase.task)) add(await->alongside.flags);
                if (const auto* sockets = std::get_if<Sockets>(&phase.task)) add(std::vector{sockets->flag});
            }
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const Derived& derived : room.derived) {
            if (std::ranges::all_of(derived.from.flags, [&](const std::string& flag) { return flags.contains(flag); }))
                grew = flags.insert(derived.flag).second || grew;
        }
    }
    return flags;
}

}  // namespace

LevelArt::LevelArt(Room room) : room_(resolved(std::move(room))), setAtTheEnd_(flagsSetBy(room_)) {}

bool LevelArt::setAtTheEnd(const Needs& needs) const {
    return std::ranges::all_of(needs.flags, [this](const std::string& flag) { return setAtTheEnd_.contains(flag); });
}

// The way to a screen: its middle framed like a photograph, with the pointing hand on it; an item's view comes after
// that item in its slot of the side bar, tapped, and a close-up after its scene with the hand on the close-up's place.
// A badge, where given, stands in the photograph's corner.
Picture LevelArt::wayToScreen(const std::string& label, const Picture& badge) const {
    const auto drawn = screens_.find(label);
    if (drawn == screens_.end()) return {};
    const Rect middle = around(viewRect.centre(), viewRect.w * 0.72, viewRect.h * 0.78);
    Picture view = Picture().within(box(middle), drawn->second.still());
    view.stroke(box(middle, 4), art::paper.light, 14).stroke(box(middle.inset(-7), 8), art::ink, 3);
    if (!badge.empty()) view.add(badge, middle.at(1, 0) + Point{-62, 62});
    const Screen* offering = room_.find(label);
    if (offering && offering->kind == Screen::Kind::InnerView && !offering->openers.empty())
        return inARow({slotHint(items_[offering->openers.front()]), tapHint(view)});
    if (offering && offering->kind == Screen::Kind::CloseUp) {
        const auto scene = screens_.find(offering->back);
        if (scene != screens_.end()) {
            if (const auto spot = scene->second.hotspot(offering->label))
                return inARow({spotHint(scene->second.still(), *spot), tapHint(view)});
        }
    }
    return tapHint(view);
}

std::vector<Picture> LevelArt::hintWays() const {
    std::vector<Picture> ways;
    for (const Screen* screen : hintingScreens(room_)) ways.push_back(wayToScreen(screen->label, hintBulb(112)));
    return ways;
}

// A close-up is shown as its copy on its scene, cut about its hotspot, so that it is known again there; one with no
// hotspot as itself, and an item's view as the item.
std::vector<Picture> LevelArt::waysToDeeds() const {
    std::set<std::string, std::less<>> awaited;
    for (const Screen& screen : room_.screens)
        for (const Fixture& fixture : screen.fixtures)
            for (const Phase& phase : fixture.phases) {
                // A lock waits for its power as for its needs, and shows what brings it; never its clue, which
                // its badge tells.
                awaited.insert(phase.needs.flags.begin(), phase.needs.flags.end());
                const Needs power = phase.power();
                awaited.insert(power.flags.begin(), power.flags.end());
            }
    const auto phaseDoesAwaited = [&](const Phase& phase) {
        return std::ranges::any_of(awaited, [&](const std::string& flag) { return phase.marks(flag); });
    };
    // A thing that makes an item into a later state of it is what comes first for that state's place, as well.
    const std::vector<Becoming> steps = room_.becomings();
    const auto works = [&](const Fixture& fixture, int phase) {
        return std::ranges::any_of(
            steps, [&](const Becoming& step) { return step.by == &fixture && (phase < 0 || step.phase == phase); });
    };
    const auto doesAwaited = [&](const Fixture& fixture) {
        return std::ranges::any_of(fixture.phases, phaseDoesAwaited) || works(fixture, -1);
    };
    // Where on its copy a close-up's thing does what is awaited of it: the parts that its art tells apart, or else the
    // whole thing. A deed that plays on the whole thing, such as a film that a wall screen shows once its socket has
    // its cable, leaves the ring on the part that the player is to act on.
    const auto partFor = [&](const Screen& screen, const ScreenArt& scene, const Rect& spot) {
        const std::vector<Rect> parts = scene.partsOf(screen.label);
        const std::vector<Phase>& phases = screen.fixtures.front().phases;
        Rect part;
        for (std::size_t index = 0; index < phases.size() && index < parts.size(); ++index)
            if (phaseDoesAwaited(phases[index]) || works(screen.fixtures.front(), static_cast<int>(index)))
                part = part.united(parts[index]);
        return part.empty() ? spot : part;
    };
    std::vector<Picture> ways;
    for (const Screen& screen : room_.screens) {
        ways.emplace_back();
        if (!std::ranges::any_of(screen.fixtures, doesAwaited)) continue;
        const auto drawn = screens_.find(screen.label);
        if (screen.kind == Screen::Kind::InnerView && !screen.openers.empty()) {
            ways.back() = items_[screen.openers.front()];
        } else if (const auto scene = screens_.find(screen.back); screen.kind == Screen::Kind::CloseUp &&
                                                                  scene != screens_.end() &&
                                                                  scene->second.hotspot(screen.label)) {
            const Rect spot = *scene->second.hotspot(screen.label);
            ways.back() = cutAbout(scene->second.still(), spot, partFor(screen, scene->second, spot),
                                   scene->second.hotspotsBut(screen.label));
        } else if (drawn != screens_.end()) {
            ways.back() = drawn->second.still();
        }
    }
    return ways;
}

std::vector<Picture> LevelArt::roomStills() const {
    std::vector<Picture> stills;
    for (const Screen& screen : room_.screens)
        if (screen.kind == Screen::Kind::Scene) stills.push_back(screens_.at(screen.label).still());
    return stills;
}

std::vector<Picture> LevelArt::hintPictures() const {
    // Where each item is first offered, so that a hint that brings it can show the way to it too. Nothing where the
    // item is taken on the very screen that wants it.
    std::map<int, const std::string*> givers;
    for (const Screen& screen : room_.screens) {
        for (const Reward& reward : screen.lying) givers.try_emplace(reward.item.id, &screen.label);
        for (const Fixture& fixture : screen.fixtures) {
            for (const Phase& phase : fixture.phases)
                for (const Reward& reward : phase.rewards) givers.try_emplace(reward.item.id, &screen.label);
        }
    }
    const auto wayTo = [&](const Item& item, const Screen& here) -> Picture {
        const auto giver = givers.find(item.id);
        if (giver == givers.end() || *giver->second == here.label) return {};
        return wayToScreen(*giver->second);
    };
    // A hint that is offered before the clue that it looks for has been found leads first to the screen that shows
    // that clue, as one that brings an item leads to where the item is found.
    const auto withWayToClue = [&](const Screen& screen, const Phase& phase, const Picture& step) {
        if (phase.sign() != HintSign::Look || !phase.hintNeeds) return step;
        std::vector<Picture> row;
        for (const std::string& flag : phase.clue().flags) {
            if (std::ranges::count(phase.hintNeeds->flags, flag)) continue;
            const auto shows = std::ranges::find_if(
                room_.screens, [&](const Screen& other) { return std::ranges::count(other.marks, flag) > 0; });
            if (shows != room_.screens.end() && shows->label != screen.label) row.push_back(wayToScreen(shows->label));
        }
        if (row.empty()) return step;
        row.push_back(step);
        return inARow(row);
    };
    // Before the step that brings an item, the way to it; before a set of places, the way to each of their items.
    const auto withWayTo = [&](const Screen& screen, const Phase& phase, const Picture& step) {
        if (const auto* drop = std::get_if<Drop>(&phase.task)) {
            if (drop->items.empty() || phase.sign() != HintSign::Bring) return step;
            const Picture way = wayTo(drop->items.front(), screen);
            return way.empty() ? step : inARow({way, step});
        }
        const auto* sockets = std::get_if<Sockets>(&phase.task);
        if (!sockets) return step;
        std::vector<Picture> ways;
        for (const Socket& socket : sockets->places) {
            if (socket.items.empty()) continue;
            const Picture way = wayTo(socket.items.front(), screen);
            if (!way.empty()) ways.push_back(inARow({way, items_[socket.items.front()]}));
        }
        if (ways.empty()) return step;
        // Two to a row, beside the places that they fill.
        Picture grid;
        for (std::size_t index = 0; index < ways.size(); ++index)
            grid.fit(ways[index], {260.0 * (index % 2), 110.0 * (index / 2), 240, 100});
        return inARow({grid, step});
    };

    std::map<int, std::vector<Picture>> steps;
    for (const Screen& screen : room_.screens) {
        for (const Fixture& fixture : screen.fixtures) {
            const auto drawn = fixtures_.find(&fixture);
            if (drawn == fixtures_.end()) throw std::invalid_argument(fixture.clip + " has not been drawn");
            for (std::size_t index = 0; index < fixture.phases.size(); ++index) {
                const Phase& phase = fixture.phases[index];
                if (phase.hint)
                    steps[phase.hint].push_back(
                        withWayToClue(screen, phase, withWayTo(screen, phase, drawn->second.hints[index])));
            }
        }
    }
    for (const auto& [number, picture] : ownHints_) steps[number] = {picture};

    std::vector<Picture> pictures;
    for (const auto& [number, each] : steps) {
        pictures.resize(number);
        pictures.back() = hintOf(each);
        if (pictures.back().empty()) throw std::invalid_argument("hint " + std::to_string(number) + " shows nothing");
    }
    return pictures;
}

void LevelArt::hint(int number, std::vector<Picture> steps) {
    if (steps.empty()) throw std::invalid_argument("hint " + std::to_string(number) + " has no steps");
    ownHints_[number] = steps.front();
    hintSteps_[number] = std::move(steps);
}

std::vector<Picture> LevelArt::closingStills(double enlarged) const {
    std::vector<Picture> stills;
    for (const Screen& screen : room_.screens) {
        if (screen.kind != Screen::Kind::Scene) continue;
        stills.push_back(Picture().within(box(stageRect), screens_.at(screen.label).stillAtEnd(),
                                          posed({0, stageHeight * (1 - enlarged) / 2}, enlarged)));
    }
    return stills;
}

movie::Movie LevelArt::finish(const SeriesLook& series, const Picture& cover) const {
    ClipArt gameMc;
    gameMc.unstretch(series.stretch).addFrame("add");
    LevelFrames frames{.start = gameMc.addFrame("start"), .inst = gameMc.addFrame("inst")};
    for (const Story& story : stories_) {
        const int frame = gameMc.addFrame(story.label);
        gameMc.put(story.clip, story.name).on(frame);
    }
    frames.firstPlay = gameMc.addFrame("game");
    for (const Screen& screen : room_.screens) {
        const auto drawn = screens_.find(screen.label);
        if (drawn == screens_.end()) throw std::invalid_argument(screen.label + " has not been drawn");
        const int frame = gameMc.addFrame(screen.label);
        // Beside a strip that lies along the foot, a scene is shrunk into the room above it.
        // A copy of the layer, as the one that `on` returns dies with this statement.
        Layer scene = gameMc.put(drawn->second.finish()).on(frame);
        if (const StripShape& strip = shapeOf(room_.options.strip); strip.sceneScale != 1)
            scene.at(strip.room.at(0, 0), strip.sceneScale);
    }
    for (const std::string& label : bouncesOf(room_)) gameMc.addFrame(label);
    frames.lastPlay = gameMc.frameCount();
    frames.cong = gameMc.addFrame("cong");

    movie::Movie movie;
    const double enlarged = stageWidth / viewRect.w;
    const LevelLook look{
        .titleKey = "title_" + series.key + std::to_string(room_.number),
        .number = room_.number,
        .cover = Picture().within(box(stageRect), cover, posed({0, stageHeight * (1 - enlarged) / 2}, enlarged)),
        .closings = closingStills(enlarged),
        .items = itemPictures(),
        .hints = hintPictures(),
        .hintSteps = hintSteps_,
        .hintWays = hintWays(),
        .rooms = roomStills(),
        .ways = waysToDeeds(),
        .options = room_.options};
    series.drawTemplate(gameMc, movie, look, frames);

    ClipArt holder;
    holder.put(gameMc, "gameMc");
    ClipArt root;
    root.put(holder, "gamecontainer");
    movie.root = (series.inContainer ? root : holder).timeline();
    return movie;
}

Fitting chalkedTool(const LevelArt& art, Motion motion, const Item& item, art::Picture work, std::string_view icon) {
    art::Picture place = hollowFor(art.picture(item));
    if (!icon.empty()) place.add(chalkedIcon(icon));
    return tool(motion, work.add(place, {}, 0.9), posed({}, 0.9));
}

}  // namespace vantorels::levels
