// Ring rotation: each button moves the pictures of one ring on by a place. Rings that share places trade pictures.
#pragma once

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels {

struct RingRules {
    std::vector<std::vector<int>> rings;  // the positions of each, in turning order
    Layout start;
    Layout goal;

    // Rings count from 1, as their buttons do.
    Layout turned(const Layout& layout, int ring) const;
    bool solved(const Layout& layout) const { return layout == goal; }
};

class RingTurn : public TilePuzzle {
public:
    RingTurn(RingRules rules, std::string button, TileStyle style = {});

    const RingRules& rules() const { return rules_; }
    std::string buttonName(int ring) const { return button_ + std::to_string(ring); }
    void play(Board& board) const override;

private:
    RingRules rules_;
    std::string button_;
};

}  // namespace vantorels::levels
