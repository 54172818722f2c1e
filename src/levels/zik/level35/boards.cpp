#include "levels/zik/level35/boards.h"

#include <algorithm>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level35 {

using stage::Clip;

// ---- Stones and lamps

const std::array<std::vector<int>, ClaimBoard::lampCount + 1>& ClaimBoard::claims() {
    static const std::array<std::vector<int>, lampCount + 1> lists{{{},
                                                                    {35, 36, 19, 20},
                                                                    {13, 36, 21},
                                                                    {13, 22, 23, 14},
                                                                    {14, 24, 15},
                                                                    {15, 16, 25, 26},
                                                                    {16, 17, 27},
                                                                    {17, 18, 28, 29},
                                                                    {18, 35, 30},
                                                                    {29, 30, 19, 31, 34},
                                                                    {20, 21, 22, 31, 32},
                                                                    {23, 24, 25, 32, 33},
                                                                    {26, 27, 28, 33, 34}}};
    return lists;
}

const std::array<int, ClaimBoard::lampCount + 1>& ClaimBoard::counts() {
    static const std::array<int, lampCount + 1> counts{0, 1, 2, 3, 1, 2, 2, 2, 1, 3, 2, 2, 3};
    return counts;
}

void ClaimBoard::reset() {
    for (int cell = 1; cell <= cellCount; ++cell) cells_[cell] = cell <= lampCount ? Lamp : Free;
    chosen_ = claimed_ = 0;
}

bool ClaimBoard::solved() const {
    return std::all_of(cells_.begin() + 1, cells_.end(), [](Cell cell) { return cell == Lit; });
}

ClaimBoard::Answer ClaimBoard::tap(int cell) {
    const Cell was = cells_.at(cell);
    if (chosen_ == 0) {
        // A stone, or a lamp that has claimed its stones, with no lamp chosen.
        if (was != Lamp) return Answer::Refused;
        chosen_ = cell;
        claimed_ = 0;
        cells_[cell] = Lit;
        return Answer::Taken;
    }
    if (was == Lamp) return Answer::Refused;
    const auto& list = claims()[chosen_];
    // A lit stone, the chosen lamp itself or a stone out of its reach: the board starts over.
    if (was == Lit || std::ranges::find(list, cell) == list.end()) {
        reset();
        return Answer::StartedOver;
    }
    cells_[cell] = Lit;
    if (++claimed_ == counts()[chosen_]) chosen_ = claimed_ = 0;
    return Answer::Taken;
}

void StoneClaim::showStart(const Clip& clip) const {
    const ClaimBoard start;
    for (int cell = 1; cell <= ClaimBoard::cellCount; ++cell) clip.find(cellName(cell)).gotoAndStop(start.at(cell));
}

void StoneClaim::showGoal(const Clip& clip) const {
    for (int cell = 1; cell <= ClaimBoard::cellCount; ++cell) clip.find(cellName(cell)).gotoAndStop(ClaimBoard::Lit);
}

void StoneClaim::play(Board& board) const {
    ClaimBoard& stones = board.keep<ClaimBoard>();
    for (int cell = 1; cell <= ClaimBoard::cellCount; ++cell) {
        const Clip stone = board.clip()[cellName(cell)];
        board.scope().onClick(stone, [this, &board, &stones, stone, cell] {
            const ClaimBoard::Answer answer = stones.tap(cell);
            // Every tap is answered: one that changes nothing says no as plainly as one that starts the board over.
            if (answer != ClaimBoard::Answer::Taken) board.refuse(stone);
            for (int each = 1; each <= ClaimBoard::cellCount; ++each)
                board.clip()[cellName(each)].gotoAndStop(stones.at(each));
            if (answer == ClaimBoard::Answer::StartedOver) stone.gotoAndStop(refusedFrame);
            // The board opens a moment after its last stone is taken.
            if (stones.solved()) board.solve(300ms);
        });
    }
}

// ---- The square and its rings

namespace {

// Where each meeting place and hole lies from the middle of each ring, in degrees clockwise from up; -1 where it is
// not beside that ring. Zones 1 to 4 lie between neighbouring rings, 5 to 8 at the square's outer corners.
constexpr std::array<std::array<int, 4>, 9> zoneDirections{{
    {-1, -1, -1, -1},
    {90, 270, -1, -1},  // between R1 and R2
    {-1, 180, -1, 0},   // between R2 and R4
    {-1, -1, 90, 270},  // between R3 and R4
    {180, -1, 0, -1},   // between R1 and R3
    {315, -1, -1, -1},  // R1's corner
    {-1, 45, -1, -1},   // R2's corner
    {-1, -1, -1, 135},  // R4's corner
    {-1, -1, 225, -1},  // R3's corner
}};

constexpr std::array<std::array<int, 4>, 4> startLayout{{{5, 5, 4, 5}, {5, 5, 5, 3}, {1, 5, 5, 5}, {5, 2, 5, 5}}};

}  // namespace

TurningSquare::TurningSquare() : slots_(startLayout) {}

const std::array<TurningSquare::Rules, 4>& TurningSquare::rules() {
    static const std::array<Rules, 4> byOrientation{{
        {{{{2, 4, 2}, {1, 3, 4}}}, {{{3, 4, 8, 4}, {4, 3, 7, 3}}}},
        {{{{4, 3, 3}, {2, 1, 1}}}, {{{1, 2, 5, 1}, {3, 4, 8, 4}}}},
        {{{{3, 1, 4}, {4, 2, 2}}}, {{{1, 2, 5, 1}, {2, 1, 6, 2}}}},
        {{{{1, 2, 1}, {3, 4, 3}}}, {{{4, 3, 7, 3}, {2, 1, 6, 2}}}},
    }};
    return byOrientation;
}

bool TurningSquare::solved() const {
    return std::ranges::all_of(
        slots_, [](const auto& ring) { return std::ranges::all_of(ring, [](int slot) { return slot == empty; }); });
}

bool TurningSquare::atZone(int ring, int slot, int zone) const {
    return zoneDirections[zone][ring - 1] == direction(slot);
}

// A piece moves into the slot below only once both are at their meeting place. Slots are looked at in order, so one
// below a later slot is only noted, and moves on the next settling.
void TurningSquare::settle(std::vector<Sunk>& sunk) {
    const Rules& now = rules()[orientation_];
    for (int rule = 0; rule < 2; ++rule) {
        const Transfer& transfer = now.transfers[rule];
        auto& [kind, from] = memory_[orientation_ * 2 + rule];
        auto& source = slots_[transfer.from - 1];
        auto& target = slots_[transfer.to - 1];
        for (int slot = 1; slot <= 4; ++slot) {
            if (source[slot - 1] != empty && atZone(transfer.from, slot, transfer.zone))
                std::tie(kind, from) = std::pair{source[slot - 1], slot};
            // The piece must still be where it was seen, so that nothing is ever doubled.
            if (target[slot - 1] == empty && atZone(transfer.to, slot, transfer.zone) && kind != 0 &&
                atZone(transfer.from, from, transfer.zone) && source[from - 1] == kind) {
                target[slot - 1] = kind;
                source[from - 1] = empty;
                kind = from = 0;
            }
        }
    }
    for (int slot = 1; slot <= 4; ++slot) {
        for (const Sink& sink : now.sinks) {
            int& piece = slots_[sink.ring - 1][slot - 1];
            if (piece != sink.kind || !atZone(sink.ring, slot, sink.zone)) continue;
            piece = empty;
            sunk.push_back({sink.hole, sink.ring, slot});
        }
    }
}

std::vector<TurningSquare::Sunk> TurningSquare::turnSquare() {
    orientation_ = (orientation_ + 1) % 4;
    std::vector<Sunk> sunk;
    settle(sunk);
    // The check that follows settles once more, then forgets what it saw.
    settle(sunk);
    forget();
    return sunk;
}

std::vector<TurningSquare::Sunk> TurningSquare::turnRings() {
    ringStep_ = (ringStep_ + 1) % 8;
    std::vector<Sunk> sunk;
    // One settling as each ring comes to rest, then each of their four checks.
    for (int ring = 0; ring < 4; ++ring) settle(sunk);
    for (int check = 0; check < 4; ++check) {
        settle(sunk);
        forget();
    }
    return sunk;
}

namespace {

void showSlots(const Clip& clip, const TurningSquare& square) {
    const Clip board = clip[SquareBoard::square];
    for (int ring = 1; ring <= 4; ++ring)
        for (int slot = 1; slot <= 4; ++slot)
            board[SquareBoard::ringName(ring)][SquareBoard::slotName(slot)].gotoAndStop(square.at(ring, slot));
}

}  // namespace

void SquareBoard::showStart(const Clip& clip) const {
    const TurningSquare start;
    const Clip board = clip.find(square);
    if (!board) return;
    board.setRotation(0);
    for (int ring = 1; ring <= 4; ++ring) board[ringName(ring)].setRotation(0);
    showSlots(clip, start);
    for (int hole = 1; hole <= 4; ++hole) board[holeName(hole)].gotoAndStop(1);
}

void SquareBoard::showGoal(const Clip& clip) const {
    const Clip board = clip.find(square);
    if (!board) return;
    for (int ring = 1; ring <= 4; ++ring)
        for (int slot = 1; slot <= 4; ++slot) board[ringName(ring)][slotName(slot)].gotoAndStop(TurningSquare::empty);
    for (int hole = 1; hole <= 4; ++hole) {
        const Clip pit = board[holeName(hole)];
        pit.gotoAndStop(pit.frameCount());
    }
}

void SquareBoard::play(Board& board) const {
    struct State {
        TurningSquare square;
        // The tweens count on past a whole turn, so that each goes the short way.
        int squareTurns = 0;
        int ringTurns = 0;
    };
    State& state = board.keep<State>();
    const Clip square = board.clip()[SquareBoard::square];

    const auto settled = [&board, &state, square](const std::vector<TurningSquare::Sunk>& sunk) {
        showSlots(board.clip(), state.square);
        for (const auto& piece : sunk) {
            const Clip hole = square[holeName(piece.hole)];
            board.playTo(hole, 2, hole.frameCount());
        }
        board.scope().after(200ms, [&board, &state] {
            board.enabletrue();
            if (state.square.solved()) board.solve();
        });
    };

    board.scope().onPress(board.clip()[squareButton], [&board, &state, square, settled] {
        board.enablefalse();
        ++state.squareTurns;
        board.scope().tween(square, {.rotation = -90.0 * state.squareTurns, .time = 800ms},
                            [&state, settled] { settled(state.square.turnSquare()); });
    });
    board.scope().onPress(board.clip()[ringButton], [&board, &state, square, settled] {
        board.enablefalse();
        const int step = ++state.ringTurns;
        for (int ring = 1; ring <= 4; ++ring) {
            const stage::Script done =
                ring < 4 ? stage::Script{} : [&state, settled] { settled(state.square.turnRings()); };
            board.scope().tween(square[ringName(ring)], {.rotation = 45.0 * step, .time = 800ms}, done);
        }
    });
}

}  // namespace vantorels::levels::zik::level35
