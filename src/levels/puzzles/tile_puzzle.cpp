#include "levels/puzzles/tile_puzzle.h"

#include <algorithm>
#include <deque>

#include "levels/common/strip.h"

namespace vantorels::levels {
namespace {

using stage::Clip;

// With no delay the step runs at once, not on the next tick.
void afterAny(Board& board, Millis delay, stage::Script step) {
    if (delay > 0ms)
        board.scope().after(delay, std::move(step));
    else
        step();
}

}  // namespace

TilePuzzle::TilePuzzle(Layout start, Layout goal, Links links, TileStyle style)
    : start_(std::move(start)), goal_(std::move(goal)), links_(std::move(links)), style_(std::move(style)) {}

void TilePuzzle::showStart(const Clip& clip) const {
    show(clip, start_);
}

void TilePuzzle::showGoal(const Clip& clip) const {
    for (int position = 1; position <= std::ssize(goal_); ++position) {
        const Clip tile = clip.find(tileName(position));
        tile.gotoAndStop(goal_[position - 1]);
        mark(tile, false);
    }
}

void TilePuzzle::onTap(Board& board, const std::function<void(int position)>& tapped,
                       const std::function<void(int from, int onto, bool held)>& dragged) const {
    std::vector<Rect> places;
    for (int position = 1; position <= std::ssize(start_); ++position) places.push_back(tile(board, position).bounds());
    board.keepsPlaces(places);
    std::deque<HeldTap>* held =
        style_.blocksLevel ? nullptr : &holdTapsWhileMoving(board, std::move(places), tapped, dragged);
    for (int position = 1; position <= std::ssize(start_); ++position) {
        auto answer = [this, &board, tapped, position, held] {
            if (style_.clicks) board.playsound(board.sounds().click);
            // Before the clue no move is told wrong, nor let pass in silence: what asks for the clue answers.
            if (style_.waitsForClue && !board.clueFound()) return board.answerEarly(tile(board, position));
            // Between the end of a move and the next held tap, a tap waits its turn behind those held before it.
            if (held && !held->empty()) {
                if (held->size() < heldTaps) held->push_back({position});
                return;
            }
            tapped(position);
        };
        if (style_.onPress)
            board.scope().onPress(tile(board, position), std::move(answer));
        else
            board.scope().onClick(tile(board, position), std::move(answer));
    }
    if (dragged) onDrag(board, dragged, held);
}

// A tile dragged onto another, as the side bar's items are dragged, is answered as the board takes a drag.
void TilePuzzle::onDrag(Board& board, const std::function<void(int from, int onto, bool held)>& dragged,
                        std::deque<HeldTap>* held) const {
    stage::Stage& stage = board.scope().stage();
    board.scope().on(stage.root(), stage::Pointer::Release,
                     [this, &board, dragged, held, &stage](const stage::PointerEvent&) {
                         if (!board.clip().input() || !board.gameMc().input()) return;
                         if (distance(stage.pointerPressedAt(), stage.pointer()) <= tapSlop) return;
                         const auto under = [this, &board](Point point) {
                             for (int position = 1; position <= std::ssize(start_); ++position) {
                                 const Clip piece = tile(board, position);
                                 if (piece.showing() && piece.bounds().contains(point)) return position;
                             }
                             return 0;
                         };
                         const int from = under(stage.pointerPressedAt());
                         const int onto = under(stage.pointer());
                         if (from == 0 || onto == 0 || from == onto) return;
                         if (style_.waitsForClue && !board.clueFound()) return board.answerEarly(tile(board, from));
                         // Between the end of a move and the next held tap, a drag waits its turn behind those held
                         // before it.
                         if (held && !held->empty()) {
                             if (held->size() < heldTaps) held->push_back({from, onto});
                             return;
                         }
                         dragged(from, onto, false);
                     });
}

// A board that leaves the level live takes no taps of its own while a move plays. A tap on a tile meanwhile is not
// lost, nor a drag from one tile to another: it is made as soon as the move has ended, so that a player who chooses
// the next token while the last one slides is not left with a choice that was never made. Taps are made in the order
// they came, each where the finger met the board: on the place that lies there at rest, whatever passes over it.
std::deque<TilePuzzle::HeldTap>& TilePuzzle::holdTapsWhileMoving(
    Board& board, std::vector<Rect> homes, const std::function<void(int position)>& tapped,
    const std::function<void(int from, int onto, bool held)>& dragged) const {
    struct Held {
        std::vector<Rect> homes;  // each tile where it rests, on the stage
        std::deque<HeldTap> taps;
    };
    Held& held = board.keep<Held>(Held{.homes = std::move(homes)});

    stage::Stage& stage = board.scope().stage();
    board.scope().on(stage.root(), stage::Pointer::Release,
                     [this, &board, &held, &stage, dragged](const stage::PointerEvent&) {
                         // Only while the board itself is off: a block of the whole level keeps its own taps.
                         if (board.clip().input() || !board.gameMc().input()) return;
                         const auto place = [&held](Point at) {
                             const auto home =
                                 std::ranges::find_if(held.homes, [at](const Rect& rect) { return rect.contains(at); });
                             return home == held.homes.end() ? 0 : static_cast<int>(home - held.homes.begin()) + 1;
                         };
                         const bool drag = distance(stage.pointerPressedAt(), stage.pointer()) > tapSlop;
                         const int position = place(drag ? stage.pointerPressedAt() : stage.pointer());
                         const int onto = drag ? place(stage.pointer()) : 0;
                         if (position == 0 || (drag && (!dragged || onto == 0 || onto == position))) return;
                         // One beyond as many as are held says no at once, on its tile.
                         if (held.taps.size() == heldTaps) return board.Play::refuse(tile(board, position));
                         if (style_.clicks) board.playsound(board.sounds().click);
                         held.taps.push_back({position, onto});
                     });
    board.scope().everyFrame([&board, &held, tapped, dragged] {
        if (held.taps.empty() || !board.clip().input()) return;
        const HeldTap next = held.taps.front();
        held.taps.pop_front();
        if (next.onto != 0)
            dragged(next.position, next.onto, true);
        else
            tapped(next.position);
    });
    return held.taps;
}

void TilePuzzle::mark(const Clip& tile, bool marked) const {
    if (!style_.marker.empty()) {
        if (tile) tile[style_.marker].gotoAndStop(marked ? 2 : 1);
        return;
    }
    // The glow says whether it has been lifted already.
    if (style_.lift != 1 && tile && marked != tile.glowing())
        tile.setScale(tile.pose().scaleX * (marked ? style_.lift : 1 / style_.lift));
    tile.setGlow(marked ? std::optional(style_.glow) : std::nullopt);
}

void TilePuzzle::show(const Clip& clip, const Layout& layout) const {
    for (int position = 1; position <= std::ssize(layout); ++position)
        clip[tileName(position)].gotoAndStop(layout[position - 1]);
}

void TilePuzzle::slideAround(Board& board, const std::vector<int>& ring, stage::Script done) const {
    std::vector<Point> homes;
    for (const int position : ring) homes.push_back(tile(board, position).position());
    const auto putBack = [this, &board, ring, homes] {
        for (std::size_t index = 0; index < ring.size(); ++index) tile(board, ring[index]).setPosition(homes[index]);
        setInput(board, true);
    };

    setInput(board, false);
    // With the level live, the board can close while the ring is on its way round.
    if (!style_.blocksLevel) board.scope().onEnd(putBack);
    for (std::size_t index = 0; index + 1 < ring.size(); ++index)
        board.scope().tween(tile(board, ring[index]), {.position = homes[index + 1], .time = style().moveTime});
    // Of tweens of the same length, the latest ends last.
    board.scope().tween(tile(board, ring.back()), {.position = homes.front(), .time = style().moveTime},
                        [putBack, done = std::move(done)] {
                            putBack();
                            done();
                        });
}

void TilePuzzle::exchange(Board& board, int first, int second, stage::Script done) const {
    const Clip a = tile(board, first);
    const Clip b = tile(board, second);
    const Point homeA = a.position();
    const Point homeB = b.position();
    const auto putBack = [this, &board, a, b, homeA, homeB] {
        a.setPosition(homeA);
        b.setPosition(homeB);
        mark(a, false);
        mark(b, false);
        setInput(board, true);
    };
    const auto finish = [a, b, putBack, done = std::move(done)] {
        const int picture = a.frame();
        a.gotoAndStop(b.frame());
        b.gotoAndStop(picture);
        putBack();
        done();
    };

    setInput(board, false);
    // With the level live, a skip can close the board while the tiles are on their way.
    if (!style_.blocksLevel) board.scope().onEnd(putBack);
    // Only the picture that moves is lit: an empty place on its way back to where that picture stood would look as if
    // it were still chosen.
    for (const Clip& piece : {a, b})
        if (blank(piece.frame())) mark(piece, false);
    b.raise();
    a.raise();
    // Of two tweens of the same length, the later one ends last.
    board.scope().tween(a, {.position = homeB, .time = style_.moveTime});
    board.scope().tween(b, {.position = homeA, .time = style_.moveTime}, [this, &board, a, b, finish] {
        if (style_.unmarksOnLanding) {
            mark(a, false);
            mark(b, false);
        }
        afterAny(board, style_.restTime, finish);
    });
}

void TilePuzzle::refuse(Board& board, int position, Millis holds) const {
    const Clip piece = tile(board, position);
    std::vector<int> beside;
    if (blank(piece.frame()) && board.clueFound() && position <= std::ssize(links_)) {
        for (const int next : links_[position - 1])
            if (!blank(tile(board, next).frame())) beside.push_back(next);
    }
    if (beside.empty()) {
        board.refuse(piece, holds);
        return shake(board, position);
    }
    board.playsound(board.sounds().refused);
    for (const int next : beside) shake(board, next);
}

void TilePuzzle::refuseMove(Board& board, int chosen, int position) const {
    refuse(board, chosen != 0 && blank(tile(board, position).frame()) ? chosen : position);
}

void TilePuzzle::stir(Board& board, const std::vector<int>& beside) const {
    for (const int next : beside)
        if (!blank(tile(board, next).frame())) shake(board, next);
}

void TilePuzzle::shake(Board& board, int position) const {
    const Clip piece = tile(board, position);
    const Point home = piece.position();
    const auto putBack = [this, &board, piece, home] {
        piece.setPosition(home);
        setInput(board, true);
    };
    setInput(board, false);
    if (!style_.blocksLevel) board.scope().onEnd(putBack);
    board.scope().tween(piece, {.position = home + Point{8, 0}, .time = 45ms}, [&board, piece, home, putBack] {
        board.scope().tween(piece, {.position = home - Point{8, 0}, .time = 75ms}, [&board, piece, home, putBack] {
            board.scope().tween(piece, {.position = home, .time = 60ms}, putBack);
        });
    });
}

void TilePuzzle::reachGoal(Board& board) const {
    board.goalReached();
    setInput(board, false);
    // The board's own clip takes input again as the clip plays on, with the level live.
    if (!style_.blocksLevel) board.scope().onEnd([clip = board.clip()] { clip.setInput(true); });
    afterAny(board, style_.goalDelay, [this, &board] {
        if (board.solve()) return;
        // Not ready yet, it was answered so as the goal was reached: it stays as it stands, and opens once it is.
        setInput(board, true);
        board.solveOnceReady([this, &board] { return showsGoal(board); });
    });
}

bool TilePuzzle::showsGoal(const Board& board) const {
    for (int position = 1; position <= std::ssize(goal_); ++position) {
        const int shown = tile(board, position).frame();
        const int wanted = goal_[position - 1];
        if (shown != wanted && !interchangeable(position, shown, wanted)) return false;
    }
    return true;
}

void TilePuzzle::setInput(Board& board, bool enabled) const {
    if (!style_.blocksLevel)
        board.clip().setInput(enabled);
    else if (enabled)
        board.enabletrue();
    else
        board.enablefalse();
}

}  // namespace vantorels::levels
