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
    // The other way round, which undoes a turn of the same ring.
    Layout turnedBack(const Layout& layout, int ring) const;
    bool solved(const Layout& layout) const { return layout == goal; }
};

class RingTurn : public TilePuzzle {
public:
    // Given a second button name, each ring also has a button by that name that turns it the other way.
    RingTurn(RingRules rules, std::string button, TileStyle style = {}, std::string backButton = {});

    const RingRules& rules() const { return rules_; }
    std::string buttonName(int ring) const { return button_ + std::to_string(ring); }
    bool turnsBack() const { return !backButton_.empty(); }
    std::string backButtonName(int ring) const { return backButton_ + std::to_string(ring); }
    void play(Board& board) const override;

private:
    RingRules rules_;
    std::string button_;
    std::string backButton_;
};

}  // namespace vantorels::levels
