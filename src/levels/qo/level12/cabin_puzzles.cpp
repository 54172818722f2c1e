#include "levels/qo/level12/cabin_puzzles.h"

#include <algorithm>

#include "levels/common/tasks.h"

namespace vantorels::levels::qo::level12 {
namespace {

using stage::Clip;

constexpr Millis turnTime = 300ms;
constexpr Millis cartTime = 600ms;
constexpr Millis cartBack = 150ms;
// Brief, so that a turn is over before a still frame can catch a cross half way round.
constexpr Millis diskTurnTime = 450ms;
constexpr Millis passTime = 700ms;

// The cells of a disk that turn into each other, arm by arm.
const std::vector<std::vector<int>> diskRings{{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}};

// Along its arm: the two cells beside a middle one, or the one beside an end.
std::vector<int> armNeighbours(int cell) {
    switch ((cell - 1) % 3) {
        case 0: return {cell + 1};
        case 1: return {cell - 1, cell + 1};
        default: return {cell - 1};
    }
}

}  // namespace

// ---- Wheels and bridges

bool BridgeRules::movable(const Layout& layout, int bridge) const {
    const Bridge& way = bridges.at(bridge - 1);
    return (layout.at(way.outer - 1) == empty) != (layout.at(way.hub - 1) == empty);
}

bool BridgeRules::cross(Layout& layout, Carts& carts, int bridge) const {
    if (!movable(layout, bridge)) return false;
    const Bridge& way = bridges.at(bridge - 1);
    int& outer = layout.at(way.outer - 1);
    int& hub = layout.at(way.hub - 1);
    const bool atOuter = carts.at(bridge - 1);
    int& from = atOuter ? outer : hub;
    int& to = atOuter ? hub : outer;
    // A cart whose own end is empty makes its trip empty, and waits at the far end to bring that piece back.
    if (from != empty) std::swap(from, to);
    carts[bridge - 1] = !atOuter;
    return true;
}

bool BridgeRules::solved(const Layout& layout) const {
    for (std::size_t place = 0; place < goal.size(); ++place) {
        if (goal[place] != 0 && layout.at(place) != goal[place]) return false;
    }
    return true;
}

WheelBridges::WheelBridges(BridgeRules rules)
    : TilePuzzle(rules.start, rules.goal, {}, {.tile = "i", .moveTime = turnTime}), rules_(std::move(rules)) {}

// Once solved, the pieces may have gone with the case's front.
void WheelBridges::showGoal(const Clip& clip) const {
    for (std::size_t place = 0; place < rules_.goal.size(); ++place) {
        const int picture = rules_.goal[place];
        clip.find(tileName(static_cast<int>(place) + 1)).gotoAndStop(picture == 0 ? rules_.empty : picture);
    }
}

void WheelBridges::play(Board& board) const {
    struct Working {
        Layout layout;
        BridgeRules::Carts carts;
    };
    Working& now = board.keep<Working>(rules_.start, BridgeRules::Carts(rules_.bridges.size(), false));
    const int bridges = static_cast<int>(rules_.bridges.size());
    // Each bridge's button shows what a tap on it does now: where its cart goes, bare or carrying, or that it cannot
    // go as both ends are full or both bare. A tap made while a wheel turns is made once it stops, so the buttons show
    // the board as the turn leaves it from the moment it starts.
    const auto showButtons = [this, &board, &now, bridges] {
        for (int bridge = 1; bridge <= bridges; ++bridge) {
            const BridgeRules::Bridge& way = rules_.bridges[bridge - 1];
            const bool atOuter = now.carts[bridge - 1];
            const bool bare = now.layout[(atOuter ? way.outer : way.hub) - 1] == rules_.empty;
            const bool full = now.layout[way.outer - 1] != rules_.empty;
            board.clip()[bridgeName(bridge)][button].gotoAndStop(
                !rules_.movable(now.layout, bridge) ? (full ? 3 : 4) : (atOuter ? 2 : 1) + (bare ? 4 : 0));
        }
    };
    // Each bridge that can move lights the end that its cart goes to.
    const auto showWays = [this, &board, &now, bridges, showButtons] {
        for (int bridge = 1; bridge <= bridges; ++bridge) {
            const BridgeRules::Bridge& way = rules_.bridges[bridge - 1];
            const bool atOuter = now.carts[bridge - 1];
            const bool bare = now.layout[(atOuter ? way.outer : way.hub) - 1] == rules_.empty;
            const bool movable = rules_.movable(now.layout, bridge);
            board.clip()[wayName(bridge)].gotoAndStop(!movable ? 1 : (atOuter ? 2 : 3) + (bare ? 2 : 0));
        }
        showButtons();
    };
    const auto check = [this, &board, &now, showWays] {
        show(board.clip(), now.layout);
        showWays();
        if (rules_.solved(now.layout)) reachGoal(board);
    };
    for (int bridge = 1; bridge <= bridges; ++bridge)
        board.clip()[bridgeName(bridge)][cart].gotoAndStop(now.carts[bridge - 1] ? 2 : 1);
    showWays();

    for (int wheel = 1; wheel <= std::ssize(rules_.wheels); ++wheel) {
        // A wheel turns, and a cart rolls, without a sound.
        board.scope().onClick(board.clip()[wheelButton(wheel)], [this, &board, &now, wheel, check, showButtons] {
            now.layout = rules_.turned(now.layout, wheel);
            for (int bridge = 1; bridge <= std::ssize(rules_.bridges); ++bridge)
                board.clip()[wayName(bridge)].gotoAndStop(1);
            showButtons();
            slideAround(board, rules_.wheels[wheel - 1], check);
        });
    }
    for (int bridge = 1; bridge <= bridges; ++bridge) {
        board.scope().onClick(board.clip()[bridgeName(bridge)], [this, &board, &now, bridge, bridges, check] {
            const BridgeRules::Bridge& way = rules_.bridges[bridge - 1];
            const bool fromOuter = now.carts[bridge - 1];
            const int load = now.layout[(fromOuter ? way.outer : way.hub) - 1];
            if (!rules_.cross(now.layout, now.carts, bridge)) {
                // The cart shakes where it stands, and the place that stops it flashes red: the one its arrow points
                // to, which is taken, or the one the arrow comes from, which has nothing to give. The ends that can be
                // reached light up.
                const Clip stuck = board.clip()[bridgeName(bridge)][cart];
                const int to = fromOuter ? way.hub : way.outer;
                board.refuse(tile(board, now.layout[to - 1] != rules_.empty ? to : (fromOuter ? way.outer : way.hub)));
                board.enablefalse();
                const Point home = stuck.position();
                board.scope().onEnd([&board, stuck, home] {
                    stuck.setPosition(home);
                    board.enabletrue();
                });
                board.scope().tween(stuck, {.position = home + Point{8, 0}, .time = 45ms}, [&board, stuck, home] {
                    board.scope().tween(stuck, {.position = home - Point{8, 0}, .time = 75ms}, [&board, stuck, home] {
                        board.scope().tween(stuck, {.position = home, .time = 60ms}, [&board] { board.enabletrue(); });
                    });
                });
                for (int other = 1; other <= bridges; ++other) {
                    if (rules_.movable(now.layout, other)) pulse(board.scope(), board.clip()[wayName(other)]);
                }
                return;
            }
            board.clip()[wayName(bridge)].gotoAndStop(1);
            const Clip cartClip = board.clip()[bridgeName(bridge)][cart];
            const Clip piece = tile(board, fromOuter ? way.outer : way.hub);
            const Clip goal = tile(board, fromOuter ? way.hub : way.outer);
            const Point home = piece.position();
            const Point cartHome = cartClip.position();
            board.enablefalse();
            // The piece rides on the cart: its own place empties as it leaves, the far one fills as it arrives. An
            // empty cart rolls over bare, with nothing moving beside it.
            if (load != rules_.empty) {
                piece.raise();
                board.scope().tween(piece, {.position = goal.position(), .time = cartTime});
            }
            // The cart rolls the whole way to the far end, under the piece it carries, and backs off onto its rest
            // there: so that its trip is seen, loaded or bare, and not only its arrow turning round. Its rests lie
            // 0.42 of the way from either end, so it rides 0.58 of the way out and 0.42 back.
            const Point across = goal.position() - home;
            board.scope().tween(cartClip, {.position = cartHome + across * 0.58, .time = cartTime},
                                [&board, cartClip, cartHome, across] {
                                    board.scope().tween(cartClip,
                                                        {.position = cartHome + across * 0.16, .time = cartBack});
                                });
            board.scope().onEnd([cartClip, cartHome] { cartClip.setPosition(cartHome); });
            board.scope().after(cartTime + cartBack, [&board, piece, home, cartClip, cartHome, fromOuter, check] {
                piece.setPosition(home);
                cartClip.setPosition(cartHome);
                cartClip.gotoAndStop(fromOuter ? 1 : 2);
                board.enabletrue();
                check();
            });
        });
    }
}

// ---- Twin disks

DiskRules::State DiskRules::turned(State state, int disk) const {
    Layout& cellsOf = state.disks.at(disk - 1);
    for (const std::vector<int>& ring : diskRings) cellsOf = RingRules{{ring}}.turned(cellsOf, 1);
    return state;
}

int DiskRules::slideTarget(const State& state, int disk, int cell) const {
    const Layout& cellsOf = state.disks.at(disk - 1);
    if (cellsOf.at(cell - 1) == empty) return 0;
    std::vector<int> free;
    for (const int next : armNeighbours(cell)) {
        if (cellsOf.at(next - 1) == empty) free.push_back(next);
    }
    if (free.empty()) return 0;
    // A piece between two empty cells does not go back where it just came from.
    if (free.size() == 2 && free[0] == state.vacated) return free[1];
    return free[0];
}

DiskRules::State DiskRules::slid(State state, int disk, int cell) const {
    const int target = slideTarget(state, disk, cell);
    if (target == 0) return state;
    Layout& cellsOf = state.disks.at(disk - 1);
    const bool doubled = armNeighbours(cell).size() == 2;
    const bool hadChoice =
        doubled && cellsOf.at(armNeighbours(cell)[0] - 1) == empty && cellsOf.at(armNeighbours(cell)[1] - 1) == empty;
    std::swap(cellsOf.at(target - 1), cellsOf.at(cell - 1));
    // Sliding back into the cell that was emptied before keeps the memory of it.
    if (!(doubled && !hadChoice && target == state.vacated)) state.vacated = cell;
    return state;
}

bool DiskRules::canPass(const State& state) const {
    return (state.disks[0].at(gate[0] - 1) == empty) != (state.disks[1].at(gate[1] - 1) == empty);
}

DiskRules::State DiskRules::passed(State state) const {
    if (canPass(state)) std::swap(state.disks[0].at(gate[0] - 1), state.disks[1].at(gate[1] - 1));
    return state;
}

bool DiskRules::solved(const State& state) const {
    return std::ranges::all_of(
        goal, [&](const Goal& wanted) { return state.disks.at(wanted.disk - 1).at(wanted.cell - 1) == wanted.piece; });
}

void TwinDisks::show(const Clip& clip, const DiskRules::State& state) const {
    for (int disk = 1; disk <= 2; ++disk) {
        for (int cell = 1; cell <= DiskRules::cells; ++cell)
            clip[cellName(disk, cell)].gotoAndStop(state.disks[disk - 1][cell - 1]);
    }
    // The gate's button points to the end that its piece would go to, or is barred.
    if (const Clip button = clip.find(gateButton)) {
        const bool leftEmpty = state.disks[0].at(rules_.gate[0] - 1) == rules_.empty;
        button.gotoAndStop(!rules_.canPass(state) ? 3 : leftEmpty ? 1 : 2);
    }
}

void TwinDisks::showStart(const Clip& clip) const {
    show(clip, rules_.begin());
}

void TwinDisks::showGoal(const Clip& clip) const {
    for (int disk = 1; disk <= 2; ++disk) {
        for (int cell = 1; cell <= DiskRules::cells; ++cell) {
            if (const Clip shown = clip.find(cellName(disk, cell)))
                shown.gotoAndStop(rules_.finish[disk - 1][cell - 1]);
        }
    }
}

void TwinDisks::play(Board& board) const {
    DiskRules::State& state = board.keep<DiskRules::State>(rules_.begin());
    const Clip clip = board.clip();
    // Solved, it takes no more moves; the short wait before it opens is the phase's, with the player free.
    const auto check = [this, &board, &state] {
        show(board.clip(), state);
        if (rules_.solved(state)) board.solve();
    };
    // A passage at rest carries nothing.
    const auto rest = [this, clip](int from) {
        clip[passage(from)].gotoAndStop(1);
        clip[passage(from)]["mc"].gotoAndStop(rules_.empty);
    };
    for (int from = 1; from <= 2; ++from) rest(from);

    for (int disk = 1; disk <= 2; ++disk) {
        // The disks turn, and pass their pieces, without a sound.
        // While it turns, arrows round it say so; they go as it comes to rest on its marks.
        const Clip turning = clip.find(turningName(disk));
        if (turning) turning.gotoAndStop(1);
        board.scope().onClick(clip[turnButton(disk)], [this, &board, &state, clip, disk, turning, check] {
            board.enablefalse();
            const Clip wheel = clip[diskName(disk)];
            if (turning) {
                turning.gotoAndStop(2);
                board.scope().onEnd([turning] { turning.gotoAndStop(1); });
            }
            board.scope().tween(wheel, {.rotation = 90, .time = diskTurnTime},
                                [this, &board, &state, wheel, disk, turning, check] {
                                    wheel.setRotation(0);
                                    if (turning) turning.gotoAndStop(1);
                                    state = rules_.turned(state, disk);
                                    board.enabletrue();
                                    check();
                                });
        });
        for (int cell = 1; cell <= DiskRules::cells; ++cell) {
            board.scope().onClick(clip[cellName(disk, cell)], [this, &board, &state, disk, cell, check] {
                if (rules_.slideTarget(state, disk, cell) == 0) {
                    if (state.disks[disk - 1][cell - 1] != rules_.empty)
                        board.refuse(board.clip()[cellName(disk, cell)]);
                    return;
                }
                state = rules_.slid(state, disk, cell);
                check();
            });
        }
    }
    board.scope().onClick(clip[gateButton], [this, &board, &state, clip, check, rest] {
        if (!rules_.canPass(state)) {
            board.refuse(clip[gateButton]);
            return;
        }
        const int from = state.disks[0][rules_.gate[0] - 1] == rules_.empty ? 2 : 1;
        const int piece = state.disks[from - 1][rules_.gate[from - 1] - 1];
        state.disks[from - 1][rules_.gate[from - 1] - 1] = rules_.empty;
        show(clip, state);
        const Clip way = clip[passage(from)];
        way["mc"].gotoAndStop(piece);
        board.enablefalse();
        board.playTo(way, 2, way.frameCount(), [this, &board, &state, from, piece, check, rest] {
            rest(from);
            state.disks[2 - from][rules_.gate[2 - from] - 1] = piece;
            board.enabletrue();
            check();
        });
    });
}

// ---- Levers

void pushLevers(Board& board) {
    struct Held {
        int lever = 0;
    };
    Held& held = board.keep<Held>();
    const auto lever = [&board](int number) { return board.clip()[leverName + std::to_string(number)]; };
    const auto home = [lever](int number) { return lever(number).frame() == lever(number).frameCount(); };
    for (int number = 1; number <= 2; ++number) {
        lever(number).gotoAndStop(1);
        board.scope().onPress(lever(number), [&held, number] { held.lever = number; });
        board.scope().on(lever(number), stage::Pointer::Move, [&board, &held, lever, home, number](const auto&) {
            if (held.lever != number || home(number)) return;
            lever(number).gotoAndStop(lever(number).frame() + 1);
            if (home(number) && home(3 - number)) {
                held.lever = 0;
                board.solve();
            }
        });
    }
    // A release anywhere lets go of the lever that is held, and of none if none is.
    const auto letGo = [&held](const auto&) { held.lever = 0; };
    board.scope().on(board.gameMc(), stage::Pointer::Release, letGo);
    board.scope().on(board.gameMc(), stage::Pointer::Leave, letGo);
}

}  // namespace vantorels::levels::qo::level12
