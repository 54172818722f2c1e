// Rings that feed slots: each slot trades pieces with one place of a ring, and only the slots count for the goal.
#pragma once

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::qo::level03 {

struct FeedRules {
    struct Chute {
        int place = 0;  // on a ring
        int slot = 0;
        int wanted = 0;  // the piece that belongs in the slot
    };

    std::vector<std::vector<int>> rings;
    std::vector<Chute> chutes;
    Layout start;
    int gap = 0;

    Layout turned(const Layout& layout, int ring) const { return RingRules{rings}.turned(layout, ring); }
    // The number of the chute that a tap on that position sends a piece along; 0 if nothing moves.
    int chuteFrom(const Layout& layout, int position) const;
    Layout fed(const Layout& layout, int chute) const;
    bool solved(const Layout& layout) const;
};

class RingFeed final : public TilePuzzle {
public:
    explicit RingFeed(FeedRules rules);

    const FeedRules& rules() const { return rules_; }
    static std::string buttonName(int ring) { return "n" + std::to_string(ring); }
    static std::string chuteName(int chute) { return "way" + std::to_string(chute); }

    void play(Board& board) const override;

private:
    FeedRules rules_;
};

}  // namespace vantorels::levels::qo::level03
