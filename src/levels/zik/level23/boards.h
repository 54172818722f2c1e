// The two boards of the billiard club: the snooker table on which the six colours are walked to their spots, and the
// ball tray in which the numbered balls are dragged along the rails into their row.
#pragma once

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level23 {

// ---- The snooker table

// A ball steps along a line to an empty spot. Only the places whose goal is not a gap are judged, so the plain balls
// may end anywhere.
struct SpotRules {
    Links links;
    Layout start;
    Layout goal;
    int gap = 1;

    bool allows(const Layout& layout, int from, int to) const;
    bool solved(const Layout& layout) const;
};

// A tap chooses a ball and lights the spots it can step to; a tap on an empty spot that is lit moves it there, a tap
// on one that is not is refused, and a tap on any ball lets the chosen one go. A ball dragged onto a spot makes the
// same move as the two taps.
class SpotWalk final : public TilePuzzle {
public:
    explicit SpotWalk(SpotRules rules, TileStyle style = {});

    const SpotRules& rules() const { return rules_; }
    bool marksWays() const override { return true; }
    void play(Board& board) const override;

private:
    void showWays(Board& board, const Layout& layout, int chosen) const;

    SpotRules rules_;
};

// ---- The ball tray

// Pockets side by side with no rail between them are linked. A dragged ball passes through empty pockets and stops
// at the first ball or rail that it touches, so it may land in any empty pocket that empty pockets join to its own.
struct TrayRules {
    static constexpr int columns = 6;
    static constexpr int rows = 3;

    Links links;
    Layout start;
    Layout goal;  // as for the table, places whose goal is a gap are not judged
    int gap = 1;

    std::vector<int> reachable(const Layout& layout, int from) const;
    bool solved(const Layout& layout) const;
    // The rails between pockets of the grid that are not linked, each as the pair of pockets it parts.
    std::vector<std::pair<int, int>> rails() const;
};

// A press lifts a ball and it follows the finger. Touching another ball or the tray's rails (`base`) ends the drag,
// and what it touched flashes red; it lands in the last empty pocket it touched, or goes home if it touched none. A
// ball pressed and let go where it lies stays chosen, and a tap on an empty pocket sends it there if a drag could. Once
// solved or skipped the balls drop out of sight through the tray, and its pockets stand empty.
class BallTray final : public TilePuzzle {
public:
    static constexpr const char* railsName = "base";

    explicit BallTray(TrayRules rules, TileStyle style = {});

    const TrayRules& rules() const { return rules_; }
    void showGoal(const stage::Clip& clip) const override;
    void showSkipped(const stage::Clip& clip) const override { showGoal(clip); }
    void play(Board& board) const override;

private:
    TrayRules rules_;
};

}  // namespace vantorels::levels::zik::level23
