#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {

// It opens on the turn that completes the answer; there is no handle.
void playWheels(Board& board) {
    std::array<stage::Clip, wheelAnswer.size()> wheels;
    for (std::size_t index = 0; index < wheels.size(); ++index) {
        wheels[index] = board.clip()["a" + std::to_string(index + 1)];
        wheels[index].stop();
    }
    for (std::size_t index = 0; index < wheels.size(); ++index) {
        board.scope().onClick(board.clip()["b" + std::to_string(index + 1)], [&board, wheels, index] {
            wheels[index].gotoAndStop(nextPosition(wheels[index].frame()));
            for (std::size_t other = 0; other < wheels.size(); ++other) {
                if (wheels[other].frame() != wheelAnswer[other]) return;
            }
            board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level30
