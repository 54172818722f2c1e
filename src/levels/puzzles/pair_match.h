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
    // A miss turns the groups already found face down again, and a found card that is turned again counts in the turn
    // as if it had never been found.
    bool missForgets = false;
    // A turn whose cards can no longer make a group goes on until they are as many as the largest group, and only
    // then misses. Otherwise it misses at the first card that is not of the others' group.
    bool fillsTurn = false;

    int cards() const;
    int largestGroup() const;     // so many cards a turn holds at most where it fills
    int groupOf(int card) const;  // 0 for a lone card
    // The cards of the turn are all different and of one group, which they do not yet make up: each is one more of it.
    bool alike(const std::vector<int>& turned) const;
    // Cards stay face up until they make a group, or until the turn misses.
    Table pressed(Table table, int card) const;
    bool solved(const Table& table) const { return table.found.size() == groups.size(); }
};

// On frame 1 a card is face down and a marker dark; on frame 2 it is face up, or lit. A card out of play shows frame 3:
// face up and plainly set apart, so that it is not taken for a card that waits for the rest of its group. That is a
// card of a group found, or a lone card that has been seen and is not in the turn.
//
// The cards of a turn that are alike so far glow together, and the cards of a miss glow red while they rest face up.
// Where a board draws a tally beside a group's marker (`tally` and the group's number), its frames count the group's
// cards: frame 1 none lit, then one more lit for each card of the group in the turn, and all lit once it is found; so
// the tally says from the start how many cards make the group.
struct PairStyle {
    std::string card = "n";  // followed by its number
    // Each followed by the number of the group that it shows as found. The first shows the group's symbol, so that
    // the board says from the start what is to be found.
    std::vector<std::string> markers = {"s"};
    std::string tally = "tally";
    // The cards of a miss lie face up this long, and no other card turns meanwhile, so that the player sees the last
    // one and can remember it; as do those of a match where found cards leave the board.
    Millis restTime = 900ms;
    bool foundLeave = false;    // the cards of a group found leave the board, in place of staying face up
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
    void show(const stage::Clip& clip, const PairRules::Table& table, bool missed = false) const;

    PairRules rules_;
    PairStyle style_;
};

}  // namespace vantorels::levels
