#include "levels/zik/level32/track_board.h"

#include <algorithm>
#include <cmath>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level32 {
namespace {

using stage::Clip;

TrackRules::Track row(int row, int length, int start) {
    TrackRules::Track track{.start = start};
    for (int column = 0; column + length <= TrackRules::side; ++column) {
        std::vector<int> covered;
        for (int cell = 0; cell < length; ++cell) covered.push_back(TrackRules::side * row + column + cell);
        track.positions.push_back(covered);
    }
    return track;
}

// Column tracks run up from the bottom row.
TrackRules::Track column(int column, int start) {
    TrackRules::Track track{.column = true, .start = start};
    for (int row = TrackRules::side - 1; row >= 1; --row)
        track.positions.push_back({TrackRules::side * row + column, TrackRules::side * (row - 1) + column});
    return track;
}

}  // namespace

const std::array<TrackRules::Track, TrackRules::pieces>& TrackRules::tracks() {
    static const std::array<Track, pieces> all{row(0, 2, 1), row(0, 1, 3), row(0, 1, 4), row(1, 2, 1),
                                               row(1, 1, 4), row(2, 1, 1), column(2, 2), row(3, 1, 4),
                                               row(5, 2, 1), column(4, 3), column(5, 4), column(3, 1)};
    return all;
}

TrackRules::Positions TrackRules::start() {
    Positions positions{};
    for (int piece = 0; piece < pieces; ++piece) positions[piece] = tracks()[piece].start;
    return positions;
}

TrackRules::Occupancy TrackRules::occupancy(const Positions& positions) {
    Occupancy taken{};
    for (int piece = 0; piece < pieces; ++piece) {
        for (const int cell : tracks()[piece].positions[positions[piece] - 1]) taken[cell] = 1;
    }
    return taken;
}

// Only the cell the piece newly enters is looked at: the other cell of a long piece is its own.
int TrackRules::step(const Positions& positions, int piece, bool forward) {
    const auto& track = tracks()[piece].positions;
    const int to = positions[piece] + (forward ? 1 : -1);
    if (to < 1 || to > std::ssize(track)) return 0;
    const std::vector<int>& entered = track[to - 1];
    return occupancy(positions)[forward ? entered.back() : entered.front()] == 0 ? to : 0;
}

void TrackBoard::showStart(const Clip& clip) const {
    const TrackRules::Positions start = TrackRules::start();
    for (int piece = 0; piece < TrackRules::pieces; ++piece) clip.find(pieceName(piece)).gotoAndStop(start[piece]);
}

void TrackBoard::showGoal(const Clip& clip) const {
    const int end = static_cast<int>(TrackRules::tracks()[TrackRules::key].positions.size());
    clip.find(pieceName(TrackRules::key)).gotoAndStop(end);
}

void TrackBoard::play(Board& board) const {
    // A finger on a block: where it went down, and where the block stood then.
    struct Hold {
        int piece = -1;
        int from = 0;
        Point pressed;
        bool dragging = false;
        bool refused = false;
        bool moved = false;
    };
    auto& positions = board.keep<TrackRules::Positions>(TrackRules::start());
    auto& hold = board.keep<Hold>();
    const Clip& clip = board.clip();
    // One cell on the stage: how far the top row's long block goes in one step.
    const Clip first = clip.find(pieceName(0));
    first.gotoAndStop(1);
    const double before = first.bounds().centre().x;
    first.gotoAndStop(2);
    const double cell = std::max(1.0, first.bounds().centre().x - before);
    showStart(clip);

    const auto pieceOf = [clip](const Clip& target) {
        const Clip block = target.name() == back || target.name() == forward ? target.parent() : target;
        for (int piece = 0; piece < TrackRules::pieces; ++piece) {
            if (block == clip.find(pieceName(piece))) return piece;
        }
        return -1;
    };
    // Moves the piece a step at a time towards the position, as far as it is free to go.
    const auto moveTo = [&board, &positions, &hold, clip](int piece, int wanted) {
        const Clip block = clip.find(pieceName(piece));
        while (positions[piece] != wanted) {
            const int to = TrackRules::step(positions, piece, wanted > positions[piece]);
            if (to == 0) {
                // A block that has gone as far as it can is simply stopped there: only one that could not move at all
                // is refused.
                if (!hold.refused && !hold.moved) board.refuse(block);
                hold.refused = true;
                return;
            }
            positions[piece] = to;
            hold.moved = true;
            block.gotoAndStop(to);
            if (TrackRules::solved(positions)) {
                hold.piece = -1;
                board.solve();
                return;
            }
        }
    };

    // A tap on a block's arrow pushes it a cell that way. A block can also be dragged, from anywhere on it: once the
    // finger has gone a third of a cell along its track, the block follows it a cell at a time.
    board.scope().on(clip, stage::Pointer::Press,
                     [&hold, &positions, pieceOf, moveTo](const stage::PointerEvent& event) {
                         const int piece = pieceOf(event.target);
                         if (piece < 0) return;
                         hold = {.piece = piece, .from = positions[piece], .pressed = event.position};
                         const std::string name = event.target.name();
                         if (name == back || name == forward)
                             moveTo(piece, positions[piece] + (name == forward ? 1 : -1));
                     });
    board.scope().on(board.gameMc(), stage::Pointer::Move, [&hold, cell, moveTo](const stage::PointerEvent& event) {
        if (hold.piece < 0) return;
        // Forward is to the right along a row and up a column.
        const Point moved = event.position - hold.pressed;
        const double along = (TrackRules::tracks()[hold.piece].column ? -moved.y : moved.x) / cell;
        const double reach = std::abs(along);
        if (!hold.dragging && reach < 1.0 / 3) return;
        hold.dragging = true;
        const int steps = reach < 1.0 / 3 ? 0 : std::max(1, static_cast<int>(std::lround(reach)));
        moveTo(hold.piece, hold.from + (along > 0 ? steps : -steps));
    });
    const auto letGo = [&hold](const stage::PointerEvent&) { hold.piece = -1; };
    board.scope().on(board.gameMc(), stage::Pointer::Release, letGo);
    board.scope().on(board.gameMc(), stage::Pointer::Leave, letGo);
}

}  // namespace vantorels::levels::zik::level32
