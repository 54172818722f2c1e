#include "levels/zik/level32/track_board.h"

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
    auto& positions = board.keep<TrackRules::Positions>(TrackRules::start());
    showStart(board.clip());
    // Each position of a piece is a frame with buttons of its own, so the press is read from what was pressed.
    board.scope().on(board.clip(), stage::Pointer::Press, [&board, &positions](const stage::PointerEvent& event) {
        const std::string name = event.target.name();
        if (name != back && name != forward) return;
        const Clip block = event.target.parent();
        for (int piece = 0; piece < TrackRules::pieces; ++piece) {
            if (block != board.clip().find(pieceName(piece))) continue;
            const int to = TrackRules::step(positions, piece, name == forward);
            if (to == 0) return board.refuse(event.target);
            positions[piece] = to;
            block.gotoAndStop(to);
            if (TrackRules::solved(positions)) board.solve();
            return;
        }
    });
}

}  // namespace vantorels::levels::zik::level32
