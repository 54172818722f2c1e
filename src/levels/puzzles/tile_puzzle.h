// What the views of all tile puzzles share. Tiles keep their places; the pictures, which are their frames, move.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "levels/common/play.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {

struct TileStyle {
    std::string tile = "n";  // followed by the position
    Millis moveTime = 500ms;
    Millis restTime = 0ms;   // moved tiles lie this long, still marked, before the next move can be made
    Millis goalDelay = 0ms;  // between the end of the last move and the solving
    stage::Glow glow;
    double lift = 1;      // a glowing tile grows by this much while it is marked, as if picked up
    std::string marker;   // a child of each tile, on frame 2 while the tile is marked; empty: the tile glows instead
    bool clicks = false;  // every tap sounds
    bool tapAgainCancels = false;  // a chosen tile that is tapped again is let go
    // The moved tiles go dark as they land, and rest unmarked: on a board where a chosen piece is sent on from place
    // to place, one still lit in its rest reads as still chosen.
    bool unmarksOnLanding = false;
    bool blocksLevel = true;    // during a move; otherwise only the puzzle's own clip takes no input
    bool waitsForClue = false;  // until the clue is found no tile moves, and what asks for the clue answers
    bool onPress = false;       // a tile answers the finger coming down, not a whole tap
    // Each tile that a tap would move wears a chevron on its rim, pointing to the place it would go, for a board
    // whose links follow no direction that the eye can see.
    bool pointsWays = false;
    // Its pictures are turns of one another by design, each told apart by the way it points or runs: the bends of a
    // road or of pipes, the arrows of a compass. Otherwise each is a piece of one picture with a mark of its own.
    bool turnedByDesign = false;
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
    // Whether two pictures, shown at a position, may stand in for one another by the rules, so that they may
    // look alike.
    virtual bool interchangeable(int, int, int) const { return false; }
    // Whether a picture is an empty place, which shows nothing of its own.
    virtual bool blank(int) const { return false; }
    // A chosen tile rings the places it can go to, by the child `mcWay` of each tile.
    virtual bool marksWays() const { return false; }

protected:
    TilePuzzle(Layout start, Layout goal, Links links, TileStyle style);

    stage::Clip tile(const Board& board, int position) const { return board.clip()[tileName(position)]; }
    // Wires the tiles. A board that takes a tile dragged onto another gives `dragged`, which is called with both, and
    // whether the drag was held while a move played.
    void onTap(Board& board, const std::function<void(int position)>& tapped,
               const std::function<void(int from, int onto, bool held)>& dragged = {}) const;
    void mark(const stage::Clip& tile, bool marked) const;
    void show(const stage::Clip& clip, const Layout& layout) const;
    // Slides two pictures to each other's places, with input off.
    void exchange(Board& board, int first, int second, stage::Script done) const;
    // Slides each picture of the ring one place on, the last to the first's place, with input off.
    void slideAround(Board& board, const std::vector<int>& ring, stage::Script done) const;
    // A tile that cannot go where it was asked flashes red and shakes, with the refusal's sound. An empty place has
    // nothing to shake: the tiles beside it shake for it, with the same sound and no red, as what may come into it.
    void refuse(Board& board, int position, Millis holds = refusalShows) const;
    // An empty place chosen first has nothing of its own to light: of the places beside it, the pictures that may come
    // into it stir, with no sound and no red.
    void stir(Board& board, const std::vector<int>& beside) const;
    // A chosen tile that may not go to that place: where the place is empty, the chosen tile says no for it.
    void refuseMove(Board& board, int chosen, int position) const;
    // Solves the board after the style's delay, in which no further move can undo the goal. A player who leaves the
    // live level meanwhile finds it solved.
    virtual void reachGoal(Board& board) const;
    // Whether the pictures stand as the goal has them.
    bool showsGoal(const Board& board) const;

private:
    // A tap held while a move plays, or a drag: the place it was made on, and the one a drag let go on.
    struct HeldTap {
        int position = 0;
        int onto = 0;  // 0 for a tap
    };
    // As many taps as a player may make ahead of the moves.
    static constexpr std::size_t heldTaps = 12;
    // `homes`: each tile where it rests, on the stage.
    std::deque<HeldTap>& holdTapsWhileMoving(Board& board, std::vector<Rect> homes,
                                             const std::function<void(int position)>& tapped,
                                             const std::function<void(int from, int onto, bool held)>& dragged) const;
    void onDrag(Board& board, const std::function<void(int from, int onto, bool held)>& dragged,
                std::deque<HeldTap>* held) const;
    void setInput(Board& board, bool enabled) const;
    void shake(Board& board, int position) const;

    Layout start_;
    Layout goal_;
    Links links_;
    TileStyle style_;
};

}  // namespace vantorels::levels
