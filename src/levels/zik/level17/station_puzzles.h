// The station's two boards of its own: the timer box, whose four clocks are set by two buttons, and the sorting
// board, on which tokens are walked one cell at a time into empty neighbours.
#pragma once

#include <array>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level17 {

// Four clocks of two hands each, twelve places a hand. A button moves one hand of the chosen clock one place on.
struct TimerRules {
    static constexpr int clocks = 4;
    static constexpr int places = 12;

    // By clock, the hour hand and then the minute hand, each at 1 to 12.
    using Hands = std::array<std::array<int, 2>, clocks>;

    Hands answer;

    static Hands start();                                   // every hand at its first place
    static Hands turned(Hands hands, int clock, int hand);  // clock and hand count from 1
    bool solved(const Hands& hands) const { return hands == answer; }
};

class TimerBox final : public Puzzle {
public:
    static constexpr const char* handle = "lock13";
    static std::string clockName(int clock) { return "c" + std::to_string(clock); }
    static std::string handName(int hand) { return "a" + std::to_string(hand); }
    static std::string buttonName(int hand) { return "b" + std::to_string(hand); }
    static std::string dialName(int clock, int hand) { return clockName(clock) + "." + handName(hand); }

    explicit TimerBox(TimerRules rules) : rules_(rules) {}
    const TimerRules& rules() const { return rules_; }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const TimerRules::Hands& hands) const;
    static TimerRules::Hands lastTurned(const Board& board);

    TimerRules rules_;
};

// Tokens on a board of cells. A tapped token is chosen; a tap on an empty neighbour walks it there, and it stays
// chosen, so that the next empty neighbour takes it on. A tap on another token chooses that one.
struct TokenRules {
    Links links;
    Layout start;
    Layout goal;
    int empty = 0;  // the picture of a cell without a token

    bool canWalk(const Layout& layout, int from, int to) const;
    bool canWalkAnywhere(const Layout& layout, int from) const;
    bool solved(const Layout& layout) const { return layout == goal; }
};

// The station master's sorting board: four rows of eight cells, numbered row by row in its left half and then row
// by row in its right half. The tokens start in the left half, a colour to a column, and go to the right half, a
// colour to a row.
TokenRules sortingRules();
int sortingCell(int row, int column);  // both from 1

// The mark of an empty cell that the chosen token can walk to: an arrow from the token's side, the frame saying which.
enum class WayFrom { None = 1, Left, Right, Above, Below };
WayFrom sortingWay(int from, int to);

class TokenBoard final : public TilePuzzle {
public:
    explicit TokenBoard(TokenRules rules);

    const TokenRules& rules() const { return rules_; }
    void play(Board& board) const override;

private:
    void showWays(Board& board, const Layout& layout, int chosen) const;
    // The token shakes, and the cells that it can walk to, or else the tokens that can walk, flash.
    void refuseWalk(Board& board, const Layout& layout, int chosen) const;

    TokenRules rules_;
};

}  // namespace vantorels::levels::zik::level17
