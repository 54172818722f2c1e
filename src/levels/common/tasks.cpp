#include "levels/common/tasks.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>

#include "levels/common/strip.h"
#include "render/overlap.h"

namespace vantorels::levels {
namespace {

using stage::Clip;

Clip targetOf(const Board& board, const std::string& child) {
    return child.empty() ? board.clip() : board.clip()[child];
}

bool among(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item.id, &Item::id) != items.end();
}

// The clue that a lock or a puzzle waits for, if it is either.
const Needs* clueOf(const Task& task) {
    if (const auto* lock = std::get_if<Lock>(&task)) return &lock->clue;
    if (const auto* solve = std::get_if<Solve>(&task)) return &solve->clue;
    return nullptr;
}

std::string dialName(const Lock& lock, std::size_t index) {
    return *lock.dial + std::to_string(index + 1);
}

void showFilled(const Clip& part) {
    part.gotoAndStop(part.frameCount());
}

void showFace(const Clip& part, const Socket& socket, std::size_t chosen) {
    if (socket.items.size() < 2 || !part) return;
    for (std::size_t index = 0; index < socket.items.size(); ++index) {
        if (const Clip face = part.find(Socket::faceName(index))) face.setVisible(index == chosen);
    }
}

// Each filled place shows the item it was given. Where that is not known, as after the game was closed, it shows
// one that no other place of the set shows, so that the set reads as the items that went into it.
void showFaces(const Sockets& sockets, const Play& play, const Clip& clip, bool all) {
    std::vector<std::size_t> shown(sockets.places.size(), 0);
    std::vector<bool> known(sockets.places.size(), false);
    for (std::size_t place = 0; place < sockets.places.size(); ++place) {
        if (const std::optional<int> face = play.socketFace(sockets.places[place].part)) {
            shown[place] = static_cast<std::size_t>(*face - 1);
            known[place] = true;
        }
    }
    for (std::size_t place = 0; place < sockets.places.size(); ++place) {
        const Socket& socket = sockets.places[place];
        if (!all && !play.is(socket.flag)) continue;
        if (!known[place]) {
            for (std::size_t index = 0; index < socket.items.size(); ++index) {
                const bool taken = std::ranges::any_of(std::views::iota(std::size_t{0}, shown.size()), [&](auto other) {
                    return known[other] && sockets.places[other].items.size() == socket.items.size() &&
                           sockets.places[other].items[shown[other]].id == socket.items[index].id;
                });
                if (taken) continue;
                shown[place] = index;
                known[place] = true;
                break;
            }
        }
        const Clip part = clip.find(socket.part);
        showFace(part, socket, shown[place]);
        if (part) showFilled(part);
    }
}

// A tap on it, on its press or on its whole click.
void onTap(Board& board, bool onPress, const Clip& target, stage::Script then) {
    if (onPress)
        board.scope().onPress(target, std::move(then));
    else
        board.scope().onClick(target, std::move(then));
}

void armTask(const Click& click, Board& board) {
    onTap(board, click.onPress, targetOf(board, click.target), [&board] { board.solve(); });
}

void armTask(const Drop& drop, Board& board) {
    // A tap on what waits for the item answers as a place: the empty place where there is one, else the outline of the
    // item comes up over the thing (it does not light and jiggle as well: its light would paint the outline anew on
    // every frame); a thing with no outline lights from within and jiggles. A target of its own lies over the
    // empty place, and takes the tap; where the whole clip waits, a tap on its empty place is answered already by the
    // game, and one on what takes taps of its own, as a thing lying in it to be taken, is that thing's. One on the rest
    // of the thing, as a drawer that opens later, is answered where it was made: the thing shakes, as one not ready
    // does, and its empty place lights as what comes first.
    const auto answer = [&board, target = targetOf(board, drop.target)](bool aside) {
        const Clip place = board.clip().find(emptyPlaceName);
        if (!place && board.clip().find(wantedName)) return board.showWanted();
        if (aside && place && place.showing()) {
            board.answerNotReady(board.clip());
            board.lightPlace(place);
        } else {
            board.answerPlace(place ? place : target);
        }
        board.showWanted();
    };
    if (!drop.target.empty()) {
        board.scope().onClick(targetOf(board, drop.target), [answer] { answer(false); });
    } else {
        board.scope().on(board.clip(), stage::Pointer::Click, [&board, answer](const stage::PointerEvent& event) {
            if (event.target.name() != emptyPlaceName && !board.scope().stage().handCursorAt(event.position))
                answer(true);
        });
    }
    board.onDrop([&, target = targetOf(board, drop.target)](const Item& item, const Clip& carried) {
        if (!among(drop.items, item) || !target.overlaps(carried)) return false;
        if (drop.byPixel && !render::overlapsByPixel(target, carried)) return false;
        if (drop.accepts && !drop.accepts(board.clip())) return false;
        if (drop.lent)
            board.lend(item);
        else
            board.useUp(item);
        return board.solve();
    });
}

void fill(const Sockets& sockets, const Socket& socket, Board& board, const Item* item = nullptr) {
    const Clip part = board.clip()[socket.part];
    if (item) {
        const auto chosen =
            static_cast<std::size_t>(std::ranges::find(socket.items, item->id, &Item::id) - socket.items.begin());
        showFace(part, socket, chosen);
        if (socket.items.size() > 1) board.filledSocket(socket.part, static_cast<int>(chosen) + 1);
    }
    const auto filled = [&](const Socket& other) { return &other == &socket || board.is(other.flag); };
    if (sockets.animated && sockets.blocksInput) {
        board.enablefalse();
        board.playTo(part, 2, part.frameCount(), [&board] { board.enabletrue(); });
    } else if (sockets.animated) {
        board.playTo(part, 2, part.frameCount());
    } else {
        showFilled(part);
    }
    if (!std::ranges::all_of(sockets.places, filled)) return board.set(socket.flag);
    board.solve(socket.delay);
    if (!sockets.flag.empty()) board.set(sockets.flag);
}

void armTask(const Sockets& sockets, Board& board) {
    // What the places keep shut says no to a tap, and lights the places that still wait.
    if (const Clip cover = board.clip().find(socketsCoverName)) {
        const Point home = cover.position();
        board.scope().onClick(cover, [&board, &sockets, cover, home] {
            board.refuse(cover);
            jiggle(board.scope(), cover, home);
            for (const Socket& socket : sockets.places) {
                if (!board.is(socket.flag))
                    lightRim(board.scope(), board.clip()[socket.part].find(emptyPlaceName), wantColour, wantShows);
            }
        });
    }
    for (const Socket& button : sockets.places) {
        if (!button.items.empty()) continue;
        board.scope().onClick(board.clip()[button.part], [&] {
            if (board.is(button.flag)) return;
            if (!sockets.silent) board.playsound(board.sounds().click);
            if (sockets.pressDelay == 0ms) return fill(sockets, button, board);
            board.set(button.flag);
            board.scope().after(sockets.pressDelay, [&] { fill(sockets, button, board); });
        });
    }
    board.onDrop([&](const Item& item, const Clip& carried) {
        const auto free = std::ranges::find_if(sockets.places, [&](const Socket& socket) {
            return among(socket.items, item) && !board.is(socket.flag) && board.is(socket.needs) &&
                   (socket.until.empty() || !board.is(socket.until)) &&
                   (!sockets.onPlace || board.clip()[socket.part].overlaps(carried));
        });
        if (free == sockets.places.end() || !board.clip().overlaps(carried)) return false;
        board.useUp(item);
        fill(sockets, *free, board, &item);
        return true;
    });
}

// Dials that start afresh at each showing are seen to do so: each turns back, face by face, from where it was left to
// its first face, while input waits.
void sweepBack(const Lock& lock, const std::vector<Clip>& dials, Board& board) {
    constexpr stage::Millis step{70};
    int longest = 0;
    for (std::size_t index = 0; index < dials.size(); ++index) {
        const Clip& dial = dials[index];
        const std::string name = dialName(lock, index);
        const int left = std::clamp(board.dialFace(name).value_or(1), 1, std::max(1, dial.frameCount() - 1));
        dial.gotoAndStop(left);
        board.turnedDial(name, 1);
        for (int face = left - 1; face >= 1; --face)
            board.scope().after(step * (left - face), [dial, face] { dial.gotoAndStop(face); });
        longest = std::max(longest, left - 1);
    }
    if (longest == 0) return;
    board.enablefalse();
    board.scope().after(step * longest, [&board] { board.enabletrue(); });
}

void armTask(const Lock& lock, Board& board) {
    std::vector<Clip> dials;
    for (std::size_t index = 0; index < lock.answer.size(); ++index)
        dials.push_back(board.clip()[dialName(lock, index)]);
    const Clip handle = lock.handle->empty() ? Clip{} : board.clip()[*lock.handle];

    const auto checkfun_open = [&, dials, handle] {
        if (!std::ranges::equal(dials, lock.answer, {}, &Clip::frame) || !board.solve()) return false;
        if (board.options().handleTurns == HandleTurns::OnTheTry) handle.gotoAndStop(2);
        return true;
    };
    if (board.options().dialsReset) sweepBack(lock, dials, board);
    for (std::size_t index = 0; index < dials.size(); ++index) {
        const Clip& dial = dials[index];
        onTap(board, lock.onPress, dial, [&, index, dial, dials, checkfun_open] {
            turnDial(dial);
            board.turnedDial(dialName(lock, index), dial.frame());
            if (!lock.silent) board.playsound(board.sounds().click);
            // Without a handle, dials turned to the answer before the lock is ready are the try, and are answered;
            // without its power each turn is a try that nothing can come of, right or wrong, and says so.
            if (lock.handle->empty() && !checkfun_open() &&
                (std::ranges::equal(dials, lock.answer, {}, &Clip::frame) || (board.clueFound() && !board.powered())))
                board.answerEarly(dial);
        });
    }
    const Clip badge = board.clip().find(Lock::clueBadge);
    if (badge) {
        board.follow([&board, badge] { badge.gotoAndStop(board.clueFound() ? 2 : 1); });
        // While veiled, a tap on the badge is answered as a tap on an empty place is: it says that the lock waits for
        // what bears that picture, and is no button.
        if (!board.watches()) {
            badge.setTouch(stage::Touch::Solid);
            const Point home = badge.position();
            board.scope().onClick(badge, [&board, badge, home] {
                if (board.clueFound()) return;
                pulse(board.scope(), badge, wantColour, wantShows);
                jiggle(board.scope(), badge, home);
            });
        }
    }
    if (handle) {
        // A try that opens nothing is answered: the handle jerks and springs back, and the dials flash red and stay lit
        // a while, as every refusal does, so that the answer is not missed.
        const Point home = handle.position();
        // A lock whose clue is still unseen opens to no answer, right or wrong, so its veiled badge alone says why: it
        // is what to find. The dials are not told wrong, as they may well be right.
        onTap(board, lock.onPress, handle, [&board, dials, handle, home, checkfun_open] {
            handle.setPosition(home);
            if (!checkfun_open()) board.refuseTry(handle, home, dials);
        });
        return;
    }
    // Dials that were left on the answer before its clue was found open the lock as soon as the clue is known, here
    // or on coming back, without a reel having to go round again.
    board.follow([&board, checkfun_open] {
        if (board.clueFound()) board.scope().after(0ms, checkfun_open);
    });
}

// A board that stays live while its pieces move takes no taps of its own meanwhile, though the level does: a press on
// one of its controls then, as a button that turns a line, is not lost. It is kept, lit as the level lights a tap made
// while its input is off, and made once the board takes taps again, in the order they came; one beyond the first few
// says no at once. A tap on a place that the board keeps, as a tile, is the board's own to keep.
void holdPressesWhileMoving(Board& board) {
    constexpr std::size_t kept = 4;
    // Beyond this, the board is not busy with a move but done or shut for a while, and the press is dropped.
    static constexpr Millis keptFor = 1500ms;
    struct Press {
        Point at;
        Clip part;
        Millis when;
    };
    struct Held {
        std::deque<Press> presses;
        bool making = false;
    };
    Held& held = board.keep<Held>();
    stage::Stage& stage = board.scope().stage();
    const auto unlight = [&held](const Press& press) {
        if (std::ranges::find(held.presses, press.part, &Press::part) == held.presses.end())
            press.part.setGlow(std::nullopt);
    };
    board.scope().on(stage.root(), stage::Pointer::Release, [&board, &held, &stage](const stage::PointerEvent&) {
        if (held.making || board.closed() || board.clip().input() || !board.gameMc().input()) return;
        const Point at = stage.pointer();
        if (distance(stage.pointerPressedAt(), at) > tapSlop || board.placeAt(at)) return;
        if (!stage.handCursorAt(at, stage::InputOff::Counts)) return;
        const Clip part = stage.clipAt(at, stage::InputOff::Counts);
        if (!part || !board.clip().contains(part) || part == board.clip()) return;
        if (held.presses.size() == kept) return board.Play::refuse(part);
        part.setGlow(stage::Glow{.color = heldColour, .blur = 7});
        held.presses.push_back({at, part, stage.now()});
    });
    board.scope().everyFrame([&board, &held, &stage, unlight] {
        while (!held.presses.empty() && (board.closed() || stage.now() - held.presses.front().when > keptFor)) {
            const Press dropped = held.presses.front();
            held.presses.pop_front();
            unlight(dropped);
        }
        if (held.presses.empty() || !board.clip().input() || !board.gameMc().input() || stage.pointerDown()) return;
        const Press press = held.presses.front();
        held.presses.pop_front();
        unlight(press);
        held.making = true;
        stage.pointerPress(press.at);
        stage.pointerRelease(press.at);
        held.making = false;
    });
    board.scope().onEnd([&held] {
        for (const Press& press : held.presses) press.part.setGlow(std::nullopt);
        held.presses.clear();
    });
}

void armTask(const Solve& solve, Board& board) {
    solve.puzzle->play(board);
    holdPressesWhileMoving(board);
}

void armTask(const Await&, Board& board) {
    board.solve();
}

}  // namespace

void jiggle(stage::Scope& scope, const Clip& clip, Point home) {
    // As far on the screen wherever the thing is drawn: on a small copy of a prop in its scene, a jerk by a share of
    // the copy's size would be too small to be seen.
    const Point across = clip.positionFor({jiggleReach, 0}) - clip.positionFor({0, 0});
    clip.setPosition(home);
    scope.tween(clip, {.position = home + across, .time = 45ms}, [&scope, clip, home, across] {
        scope.tween(clip, {.position = home - across, .time = 80ms}, [&scope, clip, home, across] {
            scope.tween(clip, {.position = home + across * (5.0 / 9), .time = 60ms},
                        [&scope, clip, home] { scope.tween(clip, {.position = home, .time = 60ms}); });
        });
    });
}

void showWaiting(const Task& task, const Play& play) {
    if (const auto* solve = std::get_if<Solve>(&task)) solve->puzzle->showStart(play.clip());
    // What waits for a clue wears its badge veiled while the clue is unseen, whether or not it can be played yet, and
    // on a scene's copy as in the close-up.
    if (const Needs* clue = clueOf(task)) {
        if (const Clip badge = play.clip().find(Lock::clueBadge)) badge.gotoAndStop(play.is(*clue) ? 2 : 1);
    }
    if (const auto* lock = std::get_if<Lock>(&task); lock && !play.options().dialsReset) {
        for (std::size_t index = 0; index < lock->answer.size(); ++index) {
            const std::string dial = dialName(*lock, index);
            if (const std::optional<int> face = play.dialFace(dial)) play.clip().find(dial).gotoAndStop(*face);
        }
    }
    if (const auto* sockets = std::get_if<Sockets>(&task)) showFaces(*sockets, play, play.clip(), false);
}

// The task's own children may have left the clip by now, so every lookup here is optional.
void showDone(const Task& task, const Play& play, bool atRest) {
    const Clip& clip = play.clip();
    if (const auto* solve = std::get_if<Solve>(&task)) solve->puzzle->showGoal(clip);
    if (const auto* sockets = std::get_if<Sockets>(&task)) showFaces(*sockets, play, clip, true);
    if (const auto* lock = std::get_if<Lock>(&task)) {
        for (std::size_t index = 0; index < lock->answer.size(); ++index)
            clip.find(dialName(*lock, index)).gotoAndStop(lock->answer[index]);
        const HandleTurns turns = play.options().handleTurns;
        if ((turns == HandleTurns::OnTheTry || (turns == HandleTurns::OnceOpen && atRest)) && !lock->handle->empty())
            clip.find(*lock->handle).gotoAndStop(2);
    }
    // Done, it waits for nothing.
    if (clueOf(task))
        if (const Clip badge = clip.find(Lock::clueBadge)) badge.gotoAndStop(2);
}

void showRight(const Task& task, Play& play, stage::Millis wait) {
    const auto* lock = std::get_if<Lock>(&task);
    if (!lock) return;
    for (std::size_t index = 0; index < lock->answer.size(); ++index)
        if (const Clip dial = play.clip().find(dialName(*lock, index))) pulse(play.scope(), dial, rightColour, wait);
}

void showSkipped(const Task& task, const Play& play) {
    if (const auto* solve = std::get_if<Solve>(&task)) solve->puzzle->showSkipped(play.clip());
}

bool mayShareChildren(const Task& one, const Task& other) {
    if (one.index() != other.index()) return false;
    const auto* sockets = std::get_if<Sockets>(&one);
    return !sockets || std::ranges::any_of(sockets->places, [&](const Socket& socket) {
        return std::ranges::count(std::get<Sockets>(other).places, socket.part, &Socket::part) > 0;
    });
}

void arm(const Task& task, Board& board) {
    std::visit([&board](const auto& kind) { armTask(kind, board); }, task);
}

void armOpened(const Task& task, Play& play, const std::string& sound) {
    const auto* lock = std::get_if<Lock>(&task);
    if (!lock) return;
    std::vector<Clip> dials;
    for (std::size_t index = 0; index < lock->answer.size(); ++index)
        dials.push_back(play.clip().find(dialName(*lock, index)));
    if (!std::ranges::all_of(dials, [](const Clip& dial) { return static_cast<bool>(dial); })) return;
    const Clip handle = lock->handle->empty() ? Clip{} : play.clip().find(*lock->handle);

    const auto checkfun_open = [&play, lock, dials, sound] {
        if (!std::ranges::equal(dials, lock->answer, {}, &Clip::frame)) return;
        play.playsound(sound);
        play.close();
    };
    for (const Clip& dial : dials) {
        play.scope().onClick(dial, [&play, lock, dial, checkfun_open] {
            turnDial(dial);
            if (!lock->silent) play.playsound(play.sounds().click);
            if (lock->handle->empty()) checkfun_open();
        });
    }
    if (handle) play.scope().onClick(handle, checkfun_open);
}

namespace {

int flashes = 0;

// The latest light of each thing, by its path: a light started later, or put out, ends what is left of an earlier
// one, whose steps would otherwise light the thing again or put the new light out.
std::map<std::string, int>& lights() {
    static std::map<std::string, int> latest;
    return latest;
}

void flash(stage::Scope& scope, const Clip& place, stage::Glow glow, stage::Millis holds, bool fades) {
    if (!place) return;
    ++flashes;
    const std::string path = place.path();
    const int light = ++lights()[path];
    const auto lit = [place, glow, path, light](double strength) {
        if (lights()[path] != light) return;
        stage::Glow dimmed = glow;
        dimmed.color = glow.color.faded(strength);
        place.setGlow(strength > 0 ? std::optional(dimmed) : std::nullopt);
    };
    lit(1);
    scope.after(170ms, [lit] { lit(0); });
    scope.after(300ms, [lit] { lit(1); });
    const stage::Millis end = std::max(holds, stage::Millis{470ms});
    if (!fades) {
        scope.after(end, [lit] { lit(0); });
        return;
    }
    // It dims as the signs of the screen fade, in the same time, and is out when the hold is over.
    constexpr int steps = 4;
    for (int step = 1; step <= steps; ++step) {
        const double strength = 1 - static_cast<double>(step) / steps;
        scope.after(end - ringFades + ringFades * step / steps, [lit, strength] { lit(strength); });
    }
}

}  // namespace

int flashesStarted() {
    return flashes;
}

void putOut(const Clip& thing) {
    if (!thing) return;
    ++lights()[thing.path()];
    thing.setGlow(std::nullopt);
}

bool litIn(const Clip& thing, movie::Color color) {
    const std::optional<stage::Glow> glow = thing.glow();
    return glow && glow->color.r == color.r && glow->color.g == color.g && glow->color.b == color.b;
}

void pulse(stage::Scope& scope, const Clip& place, movie::Color color, stage::Millis holds, bool fades) {
    flash(scope, place, {.color = color, .blur = 9}, holds, fades);
}

void answerByBadge(stage::Scope& scope, const Clip& badge, Point home) {
    if (!badge) return;
    pulse(scope, badge, wantColour, badgeAnswers);
    jiggle(scope, badge, home);
    const Clip ask = badge.find(Lock::badgeAsk);
    const Clip ring = badge.find(Lock::badgeRing);
    if (!ask || !ring) return;
    // A later answer takes over what is left of this one.
    static std::map<std::string, int> latest;
    const std::string path = badge.path();
    const int answer = ++latest[path];
    const auto current = [path, answer] { return latest[path] == answer; };
    const auto rest = [ask, ring] {
        ask.hide();
        ask.setScale(1);
        ring.hide();
    };
    scope.onEnd(rest);
    ask.setScale(1);
    ask.show();
    scope.tween(ask, {.scale = 1.7, .time = 180ms, .ease = Ease::QuadOut});
    constexpr int rings = 3;
    constexpr stage::Millis ringGoes = badgeAnswers / rings;
    for (int nth = 0; nth < rings; ++nth) {
        scope.after(ringGoes * nth, [&scope, ring, current, ringGoes] {
            if (!current()) return;
            ring.setScale(1);
            ring.setAlpha(1);
            ring.show();
            scope.tween(ring, {.scale = 1.9, .alpha = 0, .time = ringGoes, .ease = Ease::QuadOut});
        });
    }
    scope.after(badgeAnswers - 300ms, [&scope, ask, current] {
        if (current()) scope.tween(ask, {.scale = 1, .time = 300ms, .ease = Ease::QuadIn});
    });
    scope.after(badgeAnswers, [current, rest] {
        if (current()) rest();
    });
}

void lightRim(stage::Scope& scope, const Clip& place, movie::Color color, stage::Millis holds, bool fades) {
    // As deep as a hollow's chalk rim is wide where it is seen, so that the light stays on the rim: one that filled a
    // narrow hollow would show it as a thing lit up, a rod or a key to take. On a small copy of a prop in its scene
    // the rim is a hairline, and the light keeps a depth of its own on the screen, so that it is seen there too.
    const double scale = distance(place.toStage({0, 0}), place.toStage({1, 0}));
    const double blur = std::clamp(rimWidth * scale, rimLeast, rimBlur);
    flash(scope, place, {.color = color == wantColour ? placeLightColour : color, .blur = blur, .inner = true}, holds,
          fades);
}

std::function<void(Play&)> shutUntil(std::string clip, Needs opened, std::string opener) {
    return [clip = std::move(clip), opened = std::move(opened), opener = std::move(opener)](Play& play) {
        const Clip shut = play.clip().find(clip);
        if (!shut || play.is(opened)) return;
        shut.setTouch(stage::Touch::Solid);
        play.scope().onClick(shut, [&play, shut, opened, opener] {
            if (play.is(opened)) return;
            play.answerNotReady(shut, opened);
            if (const Clip source = play.clip().find(opener)) pulse(play.scope(), source, wantColour, wantShows);
        });
    };
}

void turnDial(const Clip& dial) {
    dial.gotoAndStop(dial.frame() + 1 < dial.frameCount() ? dial.frame() + 1 : 1);
}

}  // namespace vantorels::levels
