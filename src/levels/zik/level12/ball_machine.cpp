#include "levels/zik/level12/ball_machine.h"

#include <algorithm>
#include <utility>

#include "levels/common/play.h"
#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level12 {
namespace {

// clang-format off
constexpr std::array<int, BallBoard::cellCount> fixarray{2, 4, 3, 5, 3, 6, 2,
                                                         2, 3, 2, 2, 1, 2, 3,
                                                         2, 3, 2, 1, 3, 2, 2,
                                                         3, 1, 2, 2, 3, 2, 2,
                                                         3, 2, 2, 2, 3, 2, 1,
                                                         2, 2, 2, 3, 1, 2, 3};
// clang-format on

bool isBall(BallBoard::Cell cell) {
    return cell >= BallBoard::BlueBall;
}

void sendDownTube(Board& board, BallBoard::Cell ball) {
    const stage::Clip tube = board.clip()[BallMachine::tubeName(ball)];
    board.enablefalse();
    tube.show();
    board.playTo(tube, BallMachine::tubeStart, tube.frameCount(), [&board, tube, ball] {
        tube.hide();
        board.clip()[BallMachine::cupName(ball)].show();
        board.enabletrue();
    });
}

}  // namespace

BallBoard::BallBoard() {
    std::ranges::transform(fixarray, cells_.begin(), [](int frame) { return static_cast<Cell>(frame); });
}

bool BallBoard::solved() const {
    return std::ranges::none_of(cells_, isBall);
}

int BallBoard::leavingEnd(int row, Way way) {
    return row * columncount + (way == Way::Right ? columncount - 1 : 0);
}

std::optional<BallBoard::Cell> BallBoard::turn(int row, Way way) {
    const auto first = cells_.begin() + row * columncount;
    const auto last = first + columncount - 1;
    // A refused turn to the left still shakes the board; one to the right does not.
    if (way == Way::Right && !turns(row, way)) return std::nullopt;
    if (way == Way::Right)
        std::rotate(first, last, last + 1);
    else if (turns(row, way))
        std::rotate(first, first + 1, last + 1);

    while (dropOneBall()) {
    }
    if (!isBall(cells_[exit])) return std::nullopt;
    return std::exchange(cells_[exit], Empty);
}

// Balls fall straight down, so the order in which they do it makes no difference.
bool BallBoard::dropOneBall() {
    for (int cell = 0; cell + columncount < cellCount; ++cell) {
        if (!isBall(cells_[cell]) || cells_[cell + columncount] != Empty) continue;
        std::swap(cells_[cell], cells_[cell + columncount]);
        return true;
    }
    return false;
}

std::string BallMachine::buttonName(int row, BallBoard::Way way) {
    return (way == BallBoard::Way::Right ? "j" : "k") + std::to_string(row);
}

std::string BallMachine::tubeName(BallBoard::Cell ball) {
    return std::array{"b4", "r5", "g6"}.at(ball - BallBoard::BlueBall);
}

std::string BallMachine::cupName(BallBoard::Cell ball) {
    return "cup" + std::to_string(ball);
}

void BallMachine::play(Board& board) const {
    BallBoard& balls = board.keep<BallBoard>();
    for (int row = 0; row < BallBoard::rowcount; ++row) {
        for (const auto way : {BallBoard::Way::Left, BallBoard::Way::Right}) {
            const stage::Clip button = board.clip()[buttonName(row, way)];
            const stage::Clip end = board.clip()[cellName(BallBoard::leavingEnd(row, way))];
            board.scope().onClick(button, [&board, &balls, row, way, button, end, home = end.position()] {
                // A row that its lock holds says no: the lock jerks against the wall and the arrow flashes red.
                if (!balls.turns(row, way)) {
                    jiggle(board.scope(), end, home);
                    board.refuse(button);
                }
                const auto out = balls.turn(row, way);
                for (int cell = 0; cell < BallBoard::cellCount; ++cell)
                    board.clip()[cellName(cell)].gotoAndStop(balls.at(cell));
                if (out) sendDownTube(board, *out);
                if (balls.solved()) board.solve();
            });
        }
    }
}

}  // namespace vantorels::levels::zik::level12
