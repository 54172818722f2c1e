// Pair matching: cards lie face down, and those of a group leave the board when they are turned over in a row.
#pragma once

#include <string>
#include <vector>

#include "levels/common/play.h"

namespace vantorels::levels {

struct PairRules {
    struct Table {
        std::vector<int> turned;  // the cards pressed since the last match or miss
        std::vector<int> found;   // groups
        std::vector<int> known;   // lone cards that have been turned, and so stay face up
    };

    std::vector<std::vector<int>> groups;  // the cards of each; both count from 1
    // Cards that belong to no group: a turn with one of them is a miss. Once seen, it stays face up.
    std::vector<int> lone;
    bool missForgets = false;  // a miss turns the groups already found face down again

    int cards() const;
    int groupOf(int card) const;  // 0 for a lone card
    // Cards stay face up until they make a group, or are as many as the largest group without making one.
    Table pressed(Table table, int card) const;
    bool solved(const Table& table) const { return table.found.size() == groups.size(); }
};

// On frame 1 a card is face down and a marker dark; on frame 2 it is face up, or lit. A lone card that has been seen
// and is not in the turn shows frame 3: face up, but plainly out of play, so that it is not taken for a card that
// waits for its partner.
struct PairStyle {
    std::string card = "n";            // followed by its number
    std::vector<std::string> markers;  // each followed by the number of the group that it shows as found
    // The cards of a match or a miss lie face up this long, and no other card turns meanwhile, so that the player
    // sees the last one and can remember it.
    Millis restTime = 900ms;
    bool waitsForClue = false;  // the cards take no presses until the clue is found
    bool onPress = false;       // a card turns as the finger comes down, not at the end of a tap
};

class PairMatch final : public Puzzle {
public:
    explicit PairMatch(PairRules rules, PairStyle style = {}) : rules_(std::move(rules)), style_(std::move(style)) {}

    const PairRules& rules() const { return rules_; }
    const PairStyle& style() const { return style_; }
    std::string cardName(int card) const { return style_.card + std::to_string(card); }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const PairRules::Table& table) const;

    PairRules rules_;
    PairStyle style_;
};

}  // namespace vantorels::levels
