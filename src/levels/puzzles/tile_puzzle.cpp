#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

using stage::Clip;

TilePuzzle::TilePuzzle(Layout start, Layout goal, Links links, TileStyle style)
    : start_(std::move(start)), goal_(std::move(goal)), links_(std::move(links)), style_(std::move(style)) {}

void TilePuzzle::showStart(const Clip& clip) const {
    for (int position = 1; position <= std::ssize(start_); ++position)
        clip[tileName(position)].gotoAndStop(start_[position - 1]);
}

void TilePuzzle::showGoal(const Clip& clip) const {
    for (int position = 1; position <= std::ssize(goal_); ++position) {
        const Clip tile = clip.find(tileName(position));
        tile.gotoAndStop(goal_[position - 1]);
        tile.setGlow({});
    }
}

void TilePuzzle::onTap(Board& board, const std::function<void(int position)>& tapped) const {
    for (int position = 1; position <= std::ssize(start_); ++position) {
        board.scope().onClick(tile(board, position), [this, &board, tapped, position] {
            if (style_.clicks) board.playsound(board.sounds().click);
            tapped(position);
        });
    }
}

void TilePuzzle::exchange(Board& board, int first, int second, stage::Script done) const {
    const Clip a = tile(board, first);
    const Clip b = tile(board, second);
    const Point homeA = a.position();
    const Point homeB = b.position();
    board.enablefalse();
    b.raise();
    a.raise();
    // Of two tweens of the same length, the later one ends last.
    board.scope().tween(a, {.position = homeB, .time = style_.moveTime});
    board.scope().tween(b, {.position = homeA, .time = style_.moveTime}, [=, &board, done = std::move(done)] {
        const int picture = a.frame();
        a.gotoAndStop(b.frame());
        b.gotoAndStop(picture);
        a.setPosition(homeA);
        b.setPosition(homeB);
        a.setGlow({});
        b.setGlow({});
        board.enabletrue();
        done();
    });
}

}  // namespace vantorels::levels
