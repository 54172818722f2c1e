// The toy's road on the orchard's wheel board: wheels of four pieces, chosen by a selector and turned by one button,
// bring the toy home stage by stage as five wheels in turn come to show their first picture all round.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level28 {

struct WheelRules {
    static constexpr int pieces = 24;
    static constexpr int stages = 5;

    // The pieces of each wheel in turning order. Stage K is won by wheel K + 1.
    std::vector<std::vector<int>> wheels;
    Layout start;  // pictures 1 and 2

    // Each picture moves on one piece along the wheel; the last comes round to the first.
    Layout turned(const Layout& layout, int wheel) const;
    // The stage that a test reaches, or 0. Stage 1 counts only until it is reached, a later stage only once the one
    // before it has been; the first stage that holds ends the test, even one that was reached before.
    int stageHeld(const Layout& layout, int reached) const;
};

WheelRules wheelRules();

// What a rule card on the board shows: two neighbouring stops of the toy's road, the next ring lit all round, and the
// hop that the toy makes there by itself. No two cards show the same lighting, so that each rule is told once.
struct RuleCard {
    int stop = 0;            // the ring the toy stands in, by its stage; 0: its burrow
    bool stopLit = false;    // that ring is lit all round too
    bool toyInNext = false;  // the toy stands in the next ring and hops back; otherwise it hops on into it
    // The wheel whose turn lit the next ring, through the piece the two share; 0: the next ring's own turn. The toy
    // hops whichever wheel was turned.
    int through = 0;
};
std::vector<RuleCard> ruleCards();
// The stop from which the goal's card shows that the toy goes one ring at a time: the next ring is lit only along
// the road, the one after it all round, and the toy stays where it is.
constexpr int passedStop = 1;

class WheelBoard final : public TilePuzzle {
public:
    static constexpr const char* selector = "n";  // followed by the wheel's number
    static constexpr const char* turnButton = "s1";
    static constexpr const char* toyName = "toy";
    // The cards that tell how the toy goes on by itself.
    static constexpr const char* rulesName = "rules";
    // Where the toy stands at each stage, in the board's units; its start lies left of the first.
    static constexpr std::array<Point, WheelRules::stages + 1> toyPlaces{
        {{-226, -5.2}, {-151.25, -5.2}, {-76, -5.2}, {-2.45, -5.2}, {70.25, -5.2}, {146.3, -5.2}}};

    WheelBoard();

    const WheelRules& rules() const { return rules_; }
    std::string selectorName(int wheel) const { return selector + std::to_string(wheel); }
    // A child for each wheel that shows its second frame while the wheel is chosen.
    static std::string chosenTrackName(int wheel) { return "lit" + std::to_string(wheel); }
    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    WheelRules rules_;
};

// The 25 turns that bring the toy home from the start, by wheel.
std::vector<int> shortestRoad();

}  // namespace vantorels::levels::zik::level28
