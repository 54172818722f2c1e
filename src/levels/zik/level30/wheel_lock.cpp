#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {

// It opens on the turn that completes the answer; there is no handle. Until the film has shown on the television where
// the wheels stand, they do not turn, and a press is answered by the badge.
void playWheels(Board& board) {
    std::array<stage::Clip, wheelAnswer.size()> wheels;
    for (std::size_t index = 0; index < wheels.size(); ++index) {
        wheels[index] = board.clip()["a" + std::to_string(index + 1)];
        wheels[index].stop();
    }
    for (std::size_t index = 0; index < wheels.size(); ++index) {
        const stage::Clip button = board.clip()["b" + std::to_string(index + 1)];
        board.scope().onClick(button, [&board, wheels, index, button] {
            if (!board.clueFound()) return board.refuse(button);
            wheels[index].gotoAndStop(nextPosition(wheels[index].frame()));
            for (std::size_t other = 0; other < wheels.size(); ++other) {
                if (wheels[other].frame() != wheelAnswer[other]) return;
            }
            board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level30
