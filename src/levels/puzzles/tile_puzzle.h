// What the views of all tile puzzles share. Tiles keep their places; the pictures, which are their frames, move.
#pragma once

#include <string>

#include "levels/common/play.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {

struct TileStyle {
    std::string tile = "n";  // followed by the position
    Millis moveTime = 500ms;
    stage::Glow glow;
    bool clicks = false;  // every tap sounds
};

class TilePuzzle : public Puzzle {
public:
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;

    const Layout& start() const { return start_; }
    const Layout& goal() const { return goal_; }
    const Links& links() const { return links_; }
    const TileStyle& style() const { return style_; }
    std::string tileName(int position) const { return style_.tile + std::to_string(position); }

protected:
    TilePuzzle(Layout start, Layout goal, Links links, TileStyle style);

    stage::Clip tile(const Board& board, int position) const { return board.clip()[tileName(position)]; }
    void onTap(Board& board, const std::function<void(int position)>& tapped) const;
    // Slides two pictures to each other's places, with input off.
    void exchange(Board& board, int first, int second, stage::Script done) const;

private:
    Layout start_;
    Layout goal_;
    Links links_;
    TileStyle style_;
};

}  // namespace vantorels::levels
