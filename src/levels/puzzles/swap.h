// Swap: one tile is chosen and then another, and their pictures change places.
#pragma once

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

// On a board whose chosen tile waits for an empty place, a child of each tile that rings, on frame 2, the empty places
// that the chosen tile can go to.
inline constexpr const char* wayMarkName = "mcWay";

// On a board whose tiles lie edge to edge, the sign across the seam of two tiles that may change places; a tap on it
// changes them over, as a tap on one and then the other does.
inline std::string swapSignName(int first, int second) {
    return "swap" + std::to_string(first) + "_" + std::to_string(second);
}

struct SwapRules {
    Links links;  // with none, any two can be swapped
    Layout start;
    Layout goal;
    std::vector<Layout> alsoGoals;  // where some pictures look alike
    int gap = 0;                    // the picture, if any, that is an empty place: it cannot be chosen first
    bool intoGapOnly = false;       // a chosen tile waits for an empty place, and other tiles refuse a tap
    bool anyTileLetsGo = false;     // with `intoGapOnly`, a tap on any tile lets the chosen one go instead
    std::string confirm;            // a button that has the layout judged; with none, it is judged after every swap

    bool allows(int first, int second) const;
    // Any two tiles change places, wherever they lie: the board's whole rule is a tap on one and a tap on another.
    bool anyTwo() const;
    bool solved(const Layout& layout) const;
};

class Swap final : public TilePuzzle {
public:
    explicit Swap(SwapRules rules, TileStyle style = {});

    const SwapRules& rules() const { return rules_; }
    bool marksWays() const override { return rules_.intoGapOnly; }
    bool blank(int picture) const override { return rules_.gap != 0 && picture == rules_.gap; }
    bool interchangeable(int, int one, int other) const override {
        return standIn(rules_.goal, rules_.alsoGoals, one, other);
    }
    void play(Board& board) const override;

private:
    void showWays(Board& board, const Layout& layout, int chosen) const;

    SwapRules rules_;
};

}  // namespace vantorels::levels
