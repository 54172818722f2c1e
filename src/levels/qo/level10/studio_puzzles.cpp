#include "levels/qo/level10/studio_puzzles.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "levels/common/tasks.h"

namespace vantorels::levels::qo::level10 {

using stage::Clip;

ChuteRules::State ChuteRules::start() const {
    State state{.segments = std::vector<int>(positions.size(), 1), .fallen = std::vector<bool>(releases.size())};
    for (int socket = 1; socket <= sockets; ++socket) state.ring.push_back(socket);
    return state;
}

std::optional<int> ChuteRules::released(const State& state) const {
    if (state.hole != emptyHole) return std::nullopt;
    for (int release = 0; release < std::ssize(releases); ++release) {
        const std::vector<int>& setting = releases[release].setting;
        const bool stands = std::ranges::all_of(std::views::iota(std::size_t{0}, setting.size()), [&](std::size_t at) {
            return setting[at] == 0 || setting[at] == state.segments[at];
        });
        // A piece that has fallen once is gone from its chute: there is nothing left there to fall.
        if (stands && !state.fallen[release]) return release;
    }
    return std::nullopt;
}

bool ChuteRules::turnSegment(State& state, int segment) const {
    int& position = state.segments.at(segment - 1);
    position = position % positions.at(segment - 1) + 1;
    return true;
}

bool ChuteRules::drop(State& state) const {
    const std::optional<int> release = released(state);
    if (!release) return false;
    state.fallen[*release] = true;
    state.hole = releases[*release].piece;
    return true;
}

int ChuteRules::chuteOf(int release) const {
    const std::vector<int>& setting = releases.at(release).setting;
    int last = 1;
    for (int at = 1; at <= std::ssize(setting); ++at)
        if (setting[at - 1] != 0) last = at;
    return last;
}

bool ChuteRules::canFill(const State& state) const {
    return state.hole != emptyHole && state.segments == fill && state.ring.at(fed - 1) == kindOf.at(state.hole - 2);
}

bool ChuteRules::fillFromHole(State& state) const {
    if (!canFill(state)) return false;
    state.ring.at(fed - 1) += sockets;
    state.hole = emptyHole;
    return true;
}

void ChuteRules::turnRing(State& state) const {
    std::ranges::rotate(state.ring, state.ring.end() - 1);
}

bool ChuteRules::solved(const State& state) const {
    return std::ranges::all_of(state.ring, [](int socket) { return socket > sockets; });
}

int ChuteRules::hintStep(const State& state) const {
    for (int release = 0; release < std::ssize(releases); ++release) {
        if (state.hole != emptyHole && releases[release].piece == state.hole) return 2 * release + 2;
    }
    for (int release = 0; release < std::ssize(releases); ++release) {
        const int kind = kindOf.at(releases[release].piece - 2);
        if (!state.fallen[release] && std::ranges::count(state.ring, kind) > 0) return 2 * release + 1;
    }
    return 1;
}

void ChuteMachine::show(const Clip& clip, const ChuteRules::State& state) const {
    for (int at = 1; at <= std::ssize(state.segments); ++at) clip.find(segment(at)).gotoAndStop(state.segments[at - 1]);
    for (int at = 1; at <= std::ssize(state.fallen); ++at) clip.find(piece(at)).setVisible(!state.fallen[at - 1]);
    clip.find(hole).gotoAndStop(state.hole);
    for (int at = 1; at <= std::ssize(state.ring); ++at) clip.find(socket(at)).gotoAndStop(state.ring[at - 1]);
    showReady(clip, state);
}

void ChuteMachine::showReady(const Clip& clip, const ChuteRules::State& state) const {
    const auto light = [&clip](const std::string& name, bool lit) {
        if (const Clip shown = clip.find(name)) shown.setVisible(lit);
    };
    const std::optional<int> ready = rules_.released(state);
    for (int at = 1; at <= std::ssize(state.segments); ++at)
        light(segmentReady(at), ready && rules_.chuteOf(*ready) == at);
    for (int at = 1; at <= std::ssize(state.fallen); ++at) light(pieceReady(at), ready == at - 1);
    light(holeReady, rules_.canFill(state));
}

void ChuteMachine::showGoal(const Clip& clip) const {
    ChuteRules::State state = rules_.start();
    state.fallen.assign(state.fallen.size(), true);
    for (int& socket : state.ring) socket += ChuteRules::sockets;
    show(clip, state);
}

ChuteRules::State ChuteMachine::left(Play& play) const {
    ChuteRules::State state = rules_.start();
    // A number never written reads 0: that part stands as it started.
    const auto read = [&play](const std::string& name, int& into) {
        if (const int kept = play.lasting(name); kept != 0) into = kept;
    };
    for (int at = 1; at <= std::ssize(state.segments); ++at) read(segment(at), state.segments[at - 1]);
    for (int at = 1; at <= std::ssize(state.fallen); ++at) state.fallen[at - 1] = play.lasting(piece(at)) != 0;
    read(hole, state.hole);
    for (int at = 1; at <= std::ssize(state.ring); ++at) read(socket(at), state.ring[at - 1]);
    return state;
}

void ChuteMachine::leave(Play& play, const ChuteRules::State& state) const {
    if (play.watches()) return;
    for (int at = 1; at <= std::ssize(state.segments); ++at) play.lasting(segment(at)) = state.segments[at - 1];
    for (int at = 1; at <= std::ssize(state.fallen); ++at) play.lasting(piece(at)) = state.fallen[at - 1] ? 1 : 0;
    play.lasting(hole) = state.hole;
    for (int at = 1; at <= std::ssize(state.ring); ++at) play.lasting(socket(at)) = state.ring[at - 1];
}

// The machine opens as it was left and is seen going back to its start while input waits: every piece that has come
// out rises from its socket or the hole back into its chute, the ring turns back one place at a time and each
// segment's number counts down to 1.
void ChuteMachine::turnBack(Board& board, const ChuteRules::State& was) const {
    constexpr Millis faceStep{70};
    constexpr Millis ringStep{120};
    constexpr Millis rising{450};
    const Clip& clip = board.clip();
    const ChuteRules::State start = rules_.start();
    show(clip, was);
    if (was == start) return;
    // Nothing is ready to act while the machine goes back.
    showReady(clip, start);

    Millis longest{0};
    for (int at = 1; at <= std::ssize(was.segments); ++at) {
        const Clip dial = clip[segment(at)];
        const int from = was.segments[at - 1];
        for (int face = from - 1; face >= 1; --face)
            board.scope().after(faceStep * (from - face), [dial, face] { dial.gotoAndStop(face); });
        longest = std::max(longest, faceStep * (from - 1));
    }

    std::vector<int> emptied;
    for (const int socket : was.ring) emptied.push_back((socket - 1) % ChuteRules::sockets + 1);
    for (int release = 1; release <= std::ssize(was.fallen); ++release) {
        if (!was.fallen[release - 1]) continue;
        const int fell = rules_.releases[release - 1].piece;
        const int kind = rules_.kindOf.at(fell - 2);
        const auto filled = std::ranges::find(was.ring, kind + ChuteRules::sockets);
        const Clip from = was.hole == fell           ? clip[hole]
                          : filled != was.ring.end() ? clip[socket(static_cast<int>(filled - was.ring.begin()) + 1)]
                                                     : Clip{};
        if (!from) continue;
        const Clip shown = clip[piece(release)];
        const Point home = shown.position();
        shown.setPosition(from.position());
        shown.show();
        board.scope().tween(shown, {.position = home, .time = rising, .ease = Ease::QuadInOut});
        longest = std::max(longest, rising);
    }
    clip[hole].gotoAndStop(ChuteRules::emptyHole);
    // Turned on so many places, the emptied ring turns back as many.
    int turns = 0;
    while (turns < ChuteRules::sockets && emptied != start.ring) {
        std::ranges::rotate(emptied, emptied.begin() + 1);
        ++turns;
    }
    std::ranges::rotate(emptied, emptied.end() - turns);
    const auto showRing = [this, clip](const std::vector<int>& ring) {
        for (int at = 1; at <= std::ssize(ring); ++at) clip[socket(at)].gotoAndStop(ring[at - 1]);
    };
    showRing(emptied);
    for (int step = 1; step <= turns; ++step) {
        std::ranges::rotate(emptied, emptied.begin() + 1);
        board.scope().after(ringStep * step, [showRing, ring = emptied] { showRing(ring); });
    }
    longest = std::max(longest, ringStep * turns);

    board.enablefalse();
    board.scope().after(longest + faceStep, [this, &board, start] {
        show(board.clip(), start);
        board.enabletrue();
    });
}

void ChuteMachine::keepsPiece(Board& board, const ChuteRules::State& state) const {
    const Clip& clip = board.clip();
    board.refuse(clip[hole]);
    if (state.hole == ChuteRules::emptyHole) return;
    if (state.segments != rules_.fill) {
        pulse(board.scope(), clip[rule(fillRow())], nextWantColour, refusalShows);
        return;
    }
    pulse(board.scope(), clip[socket(rules_.fed)], refusalColour, refusalShows);
    pulse(board.scope(), clip[ringButton], nextWantColour, refusalShows);
}

void ChuteMachine::play(Board& board) const {
    if (board.watches()) return show(board.clip(), left(board));
    const ChuteRules::State before = left(board);
    ChuteRules::State& state = board.keep<ChuteRules::State>(rules_.start());
    leave(board, state);
    turnBack(board, before);
    board.hintStep(hint_, rules_.hintStep(state));
    // Until the first piece has fallen, and again until the first has gone into its socket, the hand shows at once
    // on the dial or the hole that a tap now works, without waiting for the player to hesitate.
    const auto teach = [this, &board, &state] {
        const bool noneFallen = std::ranges::none_of(state.fallen, std::identity{});
        const bool noneFilled =
            std::ranges::all_of(state.ring, [](int socket) { return socket <= ChuteRules::sockets; });
        std::string cued;
        if (const std::optional<int> ready = rules_.released(state); ready && noneFallen)
            cued = segmentReady(rules_.chuteOf(*ready));
        else if (rules_.canFill(state) && noneFilled)
            cued = holeReady;
        if (cued.empty()) return;
        board.scope().after(Millis{250}, [&board, cued] {
            if (const Clip cue = board.clip().find(cued); cue && cue.visible()) cue[std::string(tapCueName)].show();
        });
    };
    const auto shown = [this, &board, &state, teach] {
        show(board.clip(), state);
        teach();
        leave(board, state);
        board.hintStep(hint_, rules_.hintStep(state));
        if (rules_.solved(state)) board.solve();
    };
    const auto moved = [&board, shown](bool changed, const Clip& place) {
        if (!changed) return board.refuse(place);
        board.playsound(board.sounds().click);
        shown();
    };
    // A piece still in its chute is let fall by the segments, not by a tap: a tap lights its row of the chart.
    for (int release = 1; release <= std::ssize(rules_.releases); ++release) {
        board.scope().onPress(board.clip()[piece(release)], [this, &board, release] {
            board.playsound(board.sounds().click);
            pulse(board.scope(), board.clip()[rule(release)], nextWantColour, refusalShows);
        });
    }
    for (int at = 1; at <= std::ssize(rules_.positions); ++at) {
        board.scope().onPress(board.clip()[button(at)], [this, &state, moved, &board, at] {
            moved(rules_.turnSegment(state, at), board.clip()[button(at)]);
        });
        board.scope().onPress(board.clip()[segment(at)], [this, &state, moved, &board, at] {
            const bool full = state.hole != ChuteRules::emptyHole;
            moved(rules_.drop(state), board.clip()[segment(at)]);
            // Nothing falls into a hole that holds a piece: the hole says so too.
            if (full) pulse(board.scope(), board.clip()[hole], refusalColour, refusalShows);
        });
    }
    board.scope().onPress(board.clip()[hole], [this, &state, moved, &board] {
        if (!rules_.fillFromHole(state)) return keepsPiece(board, state);
        moved(true, board.clip()[hole]);
    });
    // The ring turns as one: each socket slides to the place of the next, the last to the first's, with input off,
    // and then each place shows what the socket before it held.
    board.scope().onClick(board.clip()[ringButton], [this, &state, shown, &board] {
        board.playsound(board.sounds().click);
        std::vector<Clip> ring;
        std::vector<Point> homes;
        for (int at = 1; at <= ChuteRules::sockets; ++at) {
            ring.push_back(board.clip()[socket(at)]);
            homes.push_back(ring.back().position());
        }
        board.enablefalse();
        for (std::size_t at = 0; at + 1 < ring.size(); ++at)
            board.scope().tween(ring[at], {.position = homes[at + 1], .time = ringTurn});
        // Of tweens of the same length, the latest ends last.
        board.scope().tween(ring.back(), {.position = homes.front(), .time = ringTurn},
                            [this, &state, shown, &board, ring, homes] {
                                for (std::size_t at = 0; at < ring.size(); ++at) ring[at].setPosition(homes[at]);
                                rules_.turnRing(state);
                                board.enabletrue();
                                shown();
                            });
    });
}

void CounterPanel::showStart(const Clip& clip) const {
    for (int at = 1; at <= std::ssize(rules_.values); ++at) clip[counter(at)].gotoAndStop(1);
    clip[secondStage].gotoAndStop(1);
    for (int at = 1; at <= std::ssize(rules_.buttonFlags); ++at) clip[button(at)].gotoAndStop(1);
}

void CounterPanel::showGoal(const Clip& clip) const {
    for (int at = 1; at <= std::ssize(rules_.goal); ++at) clip.find(counter(at)).gotoAndStop(rules_.goal[at - 1]);
    clip.find(secondStage).gotoAndStop(2);
    for (int at = 1; at <= std::ssize(rules_.buttonFlags); ++at) clip.find(button(at)).gotoAndStop(2);
}

void CounterPanel::play(Board& board) const {
    struct State {
        Layout counters;
        std::vector<bool> pressed;
        bool reached = false;  // the second stage is open
    };
    State& state = board.keep<State>(Layout(rules_.values.size(), 1), std::vector<bool>(rules_.buttonFlags.size()));
    // The buttons' flags say only what has been pressed in this showing.
    for (const std::string& flag : rules_.buttonFlags) board.unset(flag);
    showStart(board.clip());

    for (int at = 1; at <= std::ssize(rules_.values); ++at) {
        board.scope().onPress(board.clip()[stepper(at)], [this, &board, &state, at] {
            if (state.reached) return board.refuse(board.clip()[stepper(at)]);
            board.playsound(board.sounds().click);
            int& value = state.counters[at - 1];
            value = value % rules_.values[at - 1] + 1;
            board.clip()[counter(at)].gotoAndStop(value);
            // The panel reads its counters a moment after each press, as they stand then: a counter stepped past
            // its mark meanwhile leaves the goal unread.
            board.scope().after(checkDelay, [this, &board, &state] {
                if (state.reached || state.counters != rules_.goal) return;
                state.reached = true;
                board.clip()[secondStage].gotoAndStop(2);
            });
        });
    }
    // The buttons of the second stage answer a whole tap, not the finger coming down.
    for (int at = 1; at <= std::ssize(rules_.buttonFlags); ++at) {
        board.scope().onClick(board.clip()[button(at)], [this, &board, &state, at] {
            if (!state.reached || state.pressed[at - 1]) return board.refuse(board.clip()[button(at)]);
            board.playsound(board.sounds().click);
            state.pressed[at - 1] = true;
            board.set(rules_.buttonFlags[at - 1]);
            board.clip()[button(at)].gotoAndStop(2);
            if (std::ranges::all_of(state.pressed, [](bool pressed) { return pressed; })) board.solve(openingWait);
        });
    }
}

// The arrow that cannot step further from the symbol shown is dimmed.
void Selector::showFace(const Clip& clip, int face) const {
    clip[window].gotoAndStop(face);
    if (const Clip arrow = clip.find(back)) arrow.gotoAndStop(face == 1 ? 2 : 1);
    if (const Clip arrow = clip.find(forward)) arrow.gotoAndStop(face == rules_.faces ? 2 : 1);
}

void Selector::showStart(const Clip& clip) const {
    showFace(clip, 1);
    for (int face = 1; face <= rules_.faces; ++face) clip[lamp(face)].gotoAndStop(1);
}

void Selector::showGoal(const Clip& clip) const {
    if (clip.find(window)) showFace(clip, rules_.answer.back());
    for (const int face : rules_.answer) clip.find(lamp(face)).gotoAndStop(2);
}

void Selector::play(Board& board) const {
    struct State {
        int face = 1;
        int confirmed = 0;
    };
    State& state = board.keep<State>();
    showStart(board.clip());
    const auto step = [this, &board, &state](int by, const Clip& button) {
        const int face = state.face + by;
        if (face < 1 || face > rules_.faces) return board.refuse(button);
        board.playsound(board.sounds().click);
        state.face = face;
        showFace(board.clip(), face);
    };
    board.scope().onClick(board.clip()[forward], [&board, step] { step(1, board.clip()[forward]); });
    board.scope().onClick(board.clip()[back], [&board, step] { step(-1, board.clip()[back]); });
    board.scope().onClick(board.clip()[ok], [this, &board, &state] {
        const int size = static_cast<int>(rules_.answer.size());
        const bool right = state.confirmed < size && rules_.answer[state.confirmed] == state.face;
        // A wrong symbol puts every lamp out, and the row of lamps flashes red with OK, so that the player sees the
        // order start again and not a press that went unheard.
        if (!right) {
            state.confirmed = 0;
            for (int face = 1; face <= rules_.faces; ++face) {
                board.clip()[lamp(face)].gotoAndStop(1);
                if (board.clueFound()) pulse(board.scope(), board.clip()[lamp(face)], refusalColour, refusalShows);
            }
            return board.refuse(board.clip()[ok]);
        }
        board.playsound(board.sounds().click);
        ++state.confirmed;
        if (state.confirmed == size && !board.clueFound()) return;
        board.clip()[lamp(state.face)].gotoAndStop(2);
        if (state.confirmed == size) board.solve();
    });
}

}  // namespace vantorels::levels::qo::level10
