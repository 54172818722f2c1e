#include "levels/zik/level03/displays.h"

#include "levels/common/play.h"

namespace vantorels::levels::zik::level03 {

constexpr int heldFrame = 2;

void Displays::showGoal(const stage::Clip& clip) const {
    for (std::size_t index = 0; index < targets.size(); ++index) {
        clip.find(display(index)).gotoAndStop(targets[index]);
        clip.find(button(index)).gotoAndStop(heldFrame);
    }
}

void Displays::play(Board& board) const {
    std::size_t& held = board.keep<std::size_t>(0);
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const stage::Clip pressed = board.clip()[button(index)];
        const stage::Clip shown = board.clip()[display(index)];
        board.scope().onClick(pressed, [this, &board, &held, pressed, shown, index] {
            if (pressed.frame() == heldFrame) return;
            shown.gotoAndStop(shown.frame() + 1);
            board.playsound(board.sounds().click);
            // Until then a press is answered as a thing not ready, and what comes first lights.
            if (!board.is(clue_)) return board.answerNotReady(pressed, clue_);
            if (shown.frame() != targets[index]) return;
            pressed.gotoAndStop(heldFrame);
            pressed.setHandCursor(false);
            if (++held == targets.size()) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level03
