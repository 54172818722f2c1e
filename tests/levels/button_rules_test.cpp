// The rules of the puzzles that are played with buttons and cards.
#include <gmock/gmock.h>

#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels {
namespace {

using testing::ElementsAre;
using testing::PrintToString;

TEST(PressSequence, AWrongPressEmptiesTheEntryWithoutBeginningAnother) {
    const PressRules rules{.buttons = 10, .answer = {5, 3, 3}};
    const std::pair<std::vector<int>, int> cases[] = {
        {{5, 3, 3}, 3}, {{5, 5}, 0}, {{5, 5, 3, 3}, 0}, {{5, 10, 5, 3}, 2}, {{5, 3, 3, 5}, 0}};
    for (const auto& [presses, expected] : cases) {
        int entered = 0;
        for (const int button : presses) entered = rules.after(entered, button);
        EXPECT_EQ(entered, expected) << PrintToString(presses);
    }
}

TEST(PressSequence, AWrongPressMayBeginAnotherWhereTheRulesAllow) {
    const PressRules rules{.buttons = 7, .answer = {5, 3, 1, 2, 5}, .wrongMayBegin = true};
    const std::pair<std::vector<int>, int> cases[] = {
        {{5, 3, 2, 1, 5, 5, 3, 1, 2, 5}, 5}, {{5, 5, 3}, 2}, {{5, 3, 4}, 0}, {{4, 4}, 0}, {{5, 3, 1, 2, 5, 5}, 1}};
    for (const auto& [presses, expected] : cases) {
        int entered = 0;
        for (const int button : presses) entered = rules.after(entered, button);
        EXPECT_EQ(entered, expected) << PrintToString(presses);
    }
}

TEST(PressSequence, AFurtherOrderIsRightStepByStep) {
    const PressRules rules{.buttons = 5, .answer = {3, 4, 2, 5, 1}, .alsoRight = {{3, 4, 5, 2, 1}}};
    const std::pair<std::vector<int>, int> cases[] = {
        {{3, 4, 2, 5, 1}, 5}, {{3, 4, 5, 2, 1}, 5}, {{3, 4, 2, 2, 1}, 5},   {{3, 4, 5, 5, 1}, 5},
        {{3, 4, 1}, 0},       {{3, 5, 4}, 0},       {{3, 4, 2, 5, 1, 3}, 0}};
    for (const auto& [presses, expected] : cases) {
        int entered = 0;
        for (const int button : presses) entered = rules.after(entered, button);
        EXPECT_EQ(entered, expected) << PrintToString(presses);
    }
}

TEST(PairMatch, ATurnMissesAtItsFirstStrangerOrWhereItFillsAtTheLargestGroup) {
    struct Case {
        bool fillsTurn;
        std::vector<int> presses;
        PairRules::Table table;
    };
    const Case cases[] = {
        {false, {4, 1}, {.found = {1}}},
        {false, {5, 2}, {.turned = {5, 2}}},
        {false, {5, 2, 3, 1}, {.turned = {1}, .found = {2}}},
        {false, {1, 1}, {}},
        {false, {2, 1, 4}, {.turned = {4}}},
        {false, {2, 3, 3}, {}},
        // A card of a group found is out of play.
        {false, {1, 4, 1, 2}, {.turned = {2}, .found = {1}}},
        {true, {5, 2}, {.turned = {5, 2}}},
        {true, {1, 1}, {.turned = {1, 1}}},
        {true, {2, 1, 4}, {}},
        {true, {1, 2, 4, 2, 3, 5}, {.found = {2}}},
    };
    for (const auto& [fillsTurn, presses, expected] : cases) {
        const PairRules rules{.groups = {{1, 4}, {2, 3, 5}}, .fillsTurn = fillsTurn};
        PairRules::Table table;
        for (const int card : presses) table = rules.pressed(table, card);
        EXPECT_EQ(table.turned, expected.turned) << fillsTurn << PrintToString(presses);
        EXPECT_EQ(table.found, expected.found) << fillsTurn << PrintToString(presses);
    }
}

TEST(PairMatch, ALoneCardMissesAndStaysUpAndAMissCanForgetTheFoundGroups) {
    const PairRules rules{.groups = {{1, 2}, {3, 4}}, .lone = {5}, .missForgets = true, .fillsTurn = true};
    EXPECT_EQ(rules.cards(), 5);
    const std::pair<std::vector<int>, PairRules::Table> cases[] = {
        {{5, 1}, {.known = {5}}},
        {{2, 1, 3, 4}, {.found = {1, 2}}},
        {{2, 1, 3, 1}, {}},
        {{1, 2, 5}, {.turned = {5}, .found = {1}, .known = {5}}},
        {{1, 2, 5, 3}, {.known = {5}}},
        // A found card turned again is in the turn: its partner finds the pair anew, a stranger loses them all.
        {{1, 2, 3, 4, 2, 1}, {.found = {2, 1}}},
        {{1, 2, 3, 4, 2, 3}, {}},
    };
    for (const auto& [presses, expected] : cases) {
        PairRules::Table table;
        for (const int card : presses) table = rules.pressed(table, card);
        EXPECT_EQ(table.turned, expected.turned) << PrintToString(presses);
        EXPECT_EQ(table.found, expected.found) << PrintToString(presses);
        EXPECT_EQ(table.known, expected.known) << PrintToString(presses);
    }
}

TEST(RingTurn, RingsTradePicturesAtTheirSharedPlaces) {
    const RingRules rules{.rings = {{1, 2, 3}, {3, 5, 4}}};
    EXPECT_THAT(rules.turned(rules.turned(inOrder(5), 1), 2), ElementsAre(3, 1, 4, 5, 2));
}

TEST(CoupledDials, EachDialOfAGroupWrapsAtItsOwnCount) {
    const CoupledRules rules{.groups = {{1, 3}}, .values = {2, 2, 3}};
    EXPECT_THAT(rules.pressed({2, 2, 2}, 1), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace vantorels::levels
