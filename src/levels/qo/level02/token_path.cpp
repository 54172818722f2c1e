#include "levels/qo/level02/token_path.h"

#include <algorithm>

namespace vantorels::levels::qo::level02 {

void tokenPath(Board& board) {
    std::size_t& token = board.keep<std::size_t>();
    const auto cell = [&board](std::size_t index) { return board.clip()["i" + std::to_string(index + 1)]; };
    for (std::size_t button = 0; button < steps.size(); ++button) {
        board.scope().onClick(
            board.clip()["s" + std::to_string(button + 1)], [&board, &token, cell, step = steps[button]] {
                const auto next =
                    std::ranges::find(track, Cell{track[token].column + step.column, track[token].row + step.row});
                if (next == track.end()) return;
                cell(token).gotoAndStop(1);
                token = next - track.begin();
                cell(token).gotoAndStop(2);
                if (token + 1 == track.size()) board.solve();
            });
    }
}

}  // namespace vantorels::levels::qo::level02
