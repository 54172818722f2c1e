// What the walkthrough of Zik level 25 does not reach: the mosaic of three wheels can be solved from its start and
// from nowhere else faster than its stones allow, a stone that does not fit is refused and changes nothing, the board
// starts afresh on every visit and stays put once solved, the way into the mummy hall gives way to the stair found
// behind the sarcophagus, and the curator's thanks can be left and seen again.
#include <algorithm>
#include <deque>
#include <map>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level25/room.h"
#include "levels/zik/level25/wheels.h"

namespace vantorels::levels::zik::level25 {

movie::Movie draw();

namespace {

using Rules = WheelRules;

const Needs alarmOff{"i9_hit", "i10_hit"};

struct Zik25 : testing::Test, test::LevelRig {
    Zik25() : LevelRig(makeLevel, room(), draw()) {}

    int shown(int place) const { return gameMc["puzz8.q" + std::to_string(place)].frame(); }
    void press(const std::string& part) {
        tap("puzz8." + part);
        wait(1s);
    }
    // Plays a solution from the start layout, and stops on the tap that sets the last stone.
    void solveByHand() {
        std::vector<std::string> parts = test::words(
            "n2 n2 q3 n1 n2 n2 q3 n1 n1 n1 n2 q3 q23 n3 n3 n2 n2 n2 n2 n2 q23 n1 n1 n2 q3 n3 q23 n3 n3 n2 q23");
        const std::string last = parts.back();
        parts.pop_back();
        for (const std::string& part : parts) press(part);
        tap("puzz8." + last);
    }
};

// The fewest taps from the start to the goal, turns and settings alike, found by trying every tap in turn.
int fewestTaps() {
    std::map<Layout, int> seen{{Rules::start(), 0}};
    std::deque<Layout> waiting{Rules::start()};
    while (!waiting.empty()) {
        const Layout at = waiting.front();
        waiting.pop_front();
        if (Rules::solved(at)) return seen[at];
        std::vector<Layout> next;
        for (int wheel = 1; wheel <= Rules::wheels; ++wheel) next.push_back(Rules::turned(at, wheel));
        for (const int place : {Rules::left.place, Rules::right.place}) {
            if (const auto set = Rules::exchanged(at, place)) next.push_back(*set);
        }
        for (const Layout& layout : next) {
            if (seen.emplace(layout, seen[at] + 1).second) waiting.push_back(layout);
        }
    }
    return -1;
}

Layout turnedTimes(Layout layout, int wheel, int times) {
    for (int turn = 0; turn < times; ++turn) layout = Rules::turned(layout, wheel);
    return layout;
}

TEST(WheelRules, AreSolvableFromTheirStart) {
    // Each of the eight stones must be set, and most want turns first.
    const int fewest = fewestTaps();
    EXPECT_GE(fewest, 8);
    EXPECT_LE(fewest, 31);
}

TEST(WheelRules, AskForTurnsBeforeTheFirstStone) {
    EXPECT_EQ(Rules::exchanged(Rules::start(), Rules::left.place), std::nullopt);
    EXPECT_EQ(Rules::exchanged(Rules::start(), Rules::right.place), std::nullopt);
    // Only the two meeting points take a tap.
    EXPECT_EQ(Rules::exchanged(turnedTimes(Rules::start(), 2, 2), 4), std::nullopt);
}

TEST(WheelRules, TurnAWheelAroundAndBack) {
    for (int wheel = 1; wheel <= Rules::wheels; ++wheel)
        EXPECT_EQ(turnedTimes(Rules::start(), wheel, Rules::wheelSize), Rules::start()) << "wheel " << wheel;
    // Half a turn of the middle wheel brings the stone of one meeting point to the other.
    const Layout half = turnedTimes(Rules::start(), Rules::middle, 4);
    EXPECT_EQ(half[Rules::right.partner - 1], Rules::start()[Rules::left.partner - 1]);
    // A turn moves no other wheel.
    const Layout turned = Rules::turned(Rules::start(), 1);
    EXPECT_TRUE(std::equal(turned.begin() + 8, turned.end(), Rules::start().begin() + 8));
}

TEST(WheelRules, SetAStoneOnceAndOnlyWhereItFits) {
    // Two turns of the middle wheel bring its kind 4 beside the left wheel's kind 2.
    const Layout ready = turnedTimes(Rules::start(), Rules::middle, 2);
    ASSERT_EQ(ready[Rules::left.partner - 1], 4);
    const auto set = Rules::exchanged(ready, Rules::left.place);
    ASSERT_TRUE(set);
    EXPECT_EQ((*set)[Rules::left.place - 1], Rules::emptied);
    EXPECT_EQ((*set)[Rules::left.partner - 1], 4 + Rules::filled);
    EXPECT_EQ(Rules::setStones(*set), 1);
    // The emptied socket and the set stone fit nothing more.
    EXPECT_EQ(Rules::exchanged(*set, Rules::left.place), std::nullopt);
    EXPECT_EQ(Rules::exchanged(turnedTimes(*set, 1, 8), Rules::left.place), std::nullopt);
}

// Every tap on a stone answers: a ringed stone that does not fit, a middle stone, a stone away from the meeting
// points. None of them changes the board.
TEST_F(Zik25, AStoneThatCannotBeSetIsRefused) {
    resume("zoom8", {"clue8_saw", "clue7_saw"});
    wait(1s);
    for (const int place : {Rules::left.place, Rules::left.partner, Rules::right.partner, 1, 20}) {
        const int refusals = timesPlayed("refused");
        press("q" + std::to_string(place));
        EXPECT_GT(timesPlayed("refused"), refusals) << "q" << place;
        for (int each = 1; each <= 24; ++each) EXPECT_EQ(shown(each), Rules::start()[each - 1]) << "q" << each;
    }
}

// The stones that a tap sets are the ones drawn where the wheels touch. Only the outer stone takes the tap, and both
// stones change on it.
TEST_F(Zik25, EachMeetingPointIsWhereItsWheelsTouch) {
    resume("zoom8", {"clue8_saw", "clue7_saw"});
    wait(1s);
    const auto at = [this](int place) { return gameMc["puzz8.q" + std::to_string(place)].positionOnStage(); };
    const auto nearest = [&](int place, int wheel) {
        const std::vector<int>& places = Rules::wheel(wheel);
        return *std::ranges::min_element(places, {}, [&](int other) { return distance(at(place), at(other)); });
    };
    for (const auto& [junction, outer] : {std::pair{Rules::left, 1}, std::pair{Rules::right, 3}}) {
        EXPECT_EQ(nearest(junction.place, Rules::middle), junction.partner) << "q" << junction.place;
        EXPECT_EQ(nearest(junction.partner, outer), junction.place) << "q" << junction.partner;
    }
    press("n2");
    press("n2");
    press("q" + std::to_string(Rules::left.partner));
    EXPECT_EQ(shown(Rules::left.place), 2);
    EXPECT_EQ(shown(Rules::left.partner), 4);
    tap("puzz8.q" + std::to_string(Rules::left.place));
    EXPECT_EQ(shown(Rules::left.place), Rules::emptied);
    EXPECT_EQ(shown(Rules::left.partner), 4 + Rules::filled);
}

TEST_F(Zik25, TheBoardStartsAfreshOnEveryVisit) {
    resume("zoom8", {"clue8_saw", "clue7_saw"});
    wait(1s);
    press("n2");
    press("n2");
    press("q3");
    EXPECT_EQ(shown(Rules::left.place), Rules::emptied);
    tap("downbtn");
    wait(1s);
    tap("zoom8");
    wait(1s);
    EXPECT_EQ(shown(Rules::left.place), 2);
    EXPECT_EQ(shown(Rules::left.partner), 3);
}

// The last stone solves the board on its tap, and the mosaic opens 300 ms later. Once solved the board takes no
// further taps, so its solving cannot play again.
TEST_F(Zik25, TheSolvedBoardStaysSolved) {
    resume("zoom8", {"clue8_saw", "clue7_saw"});
    wait(1s);
    const int board = gameMc["puzz8"].frame();
    solveByHand();
    EXPECT_TRUE(is({"puzzlesolved8"}));
    wait(250ms);
    EXPECT_EQ(gameMc["puzz8"].frame(), board);
    wait(100ms);
    EXPECT_GT(gameMc["puzz8"].frame(), board);
    wait(5s);
    // The prize lies in the mosaic's heart, clear of the buttons that turn the wheels.
    for (int wheel = 1; wheel <= Rules::wheels; ++wheel)
        EXPECT_FALSE(gameMc["puzz8.bomb"].overlaps(gameMc["puzz8." + WheelExchange::buttonName(wheel)])) << wheel;
    const int frame = gameMc["puzz8"].frame();
    tap("puzz8.bomb");
    wait(2s);
    EXPECT_TRUE(is({"bomb_taken"}));
    EXPECT_EQ(gameMc["puzz8"].frame(), frame);
}

// Taps on the buttons and the meeting points of a solved board neither move it nor play its solving again.
TEST_F(Zik25, TheSolvedBoardTakesNoFurtherTaps) {
    resume("zoom8", {"clue8_saw", "clue7_saw"});
    wait(1s);
    solveByHand();
    wait(5s);
    ASSERT_TRUE(is({"puzzlesolved8"}));
    const int frame = gameMc["puzz8"].frame();
    std::vector<int> stones;
    for (int place = 1; place <= 24; ++place) stones.push_back(shown(place));
    const int clicks = timesPlayed("zik_click");
    const int slides = timesPlayed("zik_slide");
    for (const std::string& part : test::words("n1 n2 n3 q3 q23 n2 q23")) {
        tap("puzz8." + part);
        wait(100ms);
        EXPECT_EQ(gameMc["puzz8"].frame(), frame) << part;
    }
    wait(3s);
    EXPECT_EQ(gameMc["puzz8"].frame(), frame);
    for (int place = 1; place <= 24; ++place) EXPECT_EQ(shown(place), stones[place - 1]) << "q" << place;
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
    EXPECT_EQ(timesPlayed("zik_slide"), slides);
}

// The pool drains, and the sarcophagus opens, with the screen still live; left before its end, either plays again.
TEST_F(Zik25, AShowLeftBeforeItsEndPlaysAgain) {
    struct Show {
        std::string scene, clip, flag, away;
        Needs given;
    };
    const std::vector<Show> shows{
        {"main1", "pool", "clue7_saw", "main2", {"i1_hit", "i2_hit", "i3_hit", "i4_hit", "clue8_saw"}},
        {"main3", "man1", "puzzlesolved33", "main2", {"i13_hit", "i15_hit", "puzzlesolved21"}},
    };
    for (const Show& show : shows) {
        Needs seen = show.given;
        seen.flags.push_back(show.flag);
        resume(show.scene, seen);
        wait(1s);
        const int end = gameMc[show.clip].frame();

        resume(show.scene, show.given);
        wait(300ms);
        ASSERT_GT(gameMc[show.clip].frame(), 1) << show.clip;
        EXPECT_FALSE(is({show.flag})) << show.flag;
        tap(show.away);
        wait(1s);
        ASSERT_EQ(screen(), show.away);
        EXPECT_FALSE(is({show.flag})) << show.flag;
        tap(show.scene);
        wait(300ms);
        EXPECT_LT(gameMc[show.clip].frame(), end) << show.clip;
        wait(10s);
        EXPECT_TRUE(is({show.flag})) << show.flag;
        EXPECT_EQ(gameMc[show.clip].frame(), end) << show.clip;
    }
}

// Until the pump has drained it, the pool answers a tap as a thing that waits for something first, not with a no.
TEST_F(Zik25, TheFullPoolWaitsForThePump) {
    resume("main1");
    wait(1s);
    const int flashes = levels::flashesStarted();
    tap("pool");
    wait(1s);
    EXPECT_GT(levels::flashesStarted(), flashes);
    EXPECT_EQ(timesPlayed("refused"), 0);
    EXPECT_EQ(screen(), "main1");
}

// The badge on the door is drawn on the door itself, and stays veiled or plain through the door's phases, in the
// close-up and on the gallery's copy alike.
TEST_F(Zik25, TheDoorsBadgeIsVeiledUntilTheOrderIsRead) {
    struct Case {
        const char* label;
        Needs flags;
        bool read;
    };
    for (const Case& each : std::vector<Case>{{"zoom21", {}, false},
                                              {"zoom21", {"clue20_saw"}, true},
                                              {"zoom21", {"clue20_saw", "i13_hit"}, true},
                                              {"main2", {}, false},
                                              {"main2", {"clue20_saw", "i13_hit"}, true}}) {
        resume(each.label, each.flags);
        wait(1s);
        EXPECT_EQ(gameMc["door.mcClue"].frame(), each.read ? 2 : 1) << each.label << " " << each.flags.flags.size();
    }
}

TEST_F(Zik25, TheVitrinesLampBurnsUntilTheAlarmIsOff) {
    for (const bool off : {false, true}) {
        resume("main2", off ? alarmOff : Needs{});
        wait(1s);
        EXPECT_EQ(gameMc["glassdoor.alarmLamp"].showing(), !off);
    }
    resume("zoom28", alarmOff);
    wait(1s);
    EXPECT_FALSE(gameMc["glassdoor.alarmLamp"].showing());
}

// Until the bomb has blown the door, its hint stays up once the order has been read.
TEST_F(Zik25, TheStrongroomHintLastsUntilTheDoorIsOpen) {
    resume("zoom21", {"clue20_saw", "i13_hit"});
    wait(1s);
    EXPECT_TRUE(gameMc["mcHint_10"].showing());
    resume("zoom21", {"clue20_saw", "i13_hit", "i15_hit", "puzzlesolved21"});
    wait(1s);
    EXPECT_FALSE(gameMc["mcHint_10"].showing());
}

TEST_F(Zik25, TheHallGivesWayToTheStairOnceTheMaskIsIn) {
    resume("main2", {"i13_hit", "i15_hit", "puzzlesolved21"});
    wait(1s);
    tap("main3");
    wait(1s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_FALSE(gameMc[stairMouthName].showing());
    EXPECT_FALSE(gameMc["stair24"].showing());

    resume("main2", {"i13_hit", "i15_hit", "puzzlesolved21", "i11_hit"});
    wait(1s);
    EXPECT_FALSE(gameMc["main3"].showing());
    tap("stair24");
    wait(1s);
    EXPECT_EQ(screen(), "zoom24");
    // Its way back leads up into the hall, which shows the stair down in the open sarcophagus.
    tap("downbtn");
    wait(1s);
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(gameMc[stairMouthName].showing());
    tap("stair24");
    wait(1s);
    EXPECT_EQ(screen(), "zoom24");

    resume("main2", {"i13_hit", "i15_hit", "puzzlesolved21", "i11_hit", "puzzlesolved23"});
    wait(1s);
    EXPECT_FALSE(gameMc["stair24"].showing());
    tap("stair23");
    wait(1s);
    EXPECT_EQ(screen(), "zoom23");
    tap("downbtn");
    wait(1s);
    EXPECT_FALSE(gameMc["stair24"].showing());
    tap("stair23");
    wait(1s);
    EXPECT_EQ(screen(), "zoom23");
}

// The cut holds the screen; the curator's thanks leave it live. A game left during them goes on where it was left,
// and the thanks play again from their start when the vitrine is seen again, straight into the completion screen.
TEST_F(Zik25, TheCuratorsThanksCanBeLeftAndSeenAgain) {
    Needs ready = alarmOff;
    ready.flags.emplace_back(glassCutter.flag);
    resume("zoom28", ready, {glassCutter.id});
    wait(1s);
    use(glassCutter.id, "glassdoor");
    wait(100ms);
    ASSERT_TRUE(is({"i14_hit"}));
    EXPECT_FALSE(gameMc["downbtn"].input());
    for (int tries = 0; tries < 100 && !gameMc["downbtn"].input(); ++tries) wait(100ms);
    ASSERT_EQ(screen(), "zoom28");
    const int thanks = gameMc["glassdoor"].frame();
    wait(1s);
    tap("downbtn");
    wait(1s);
    EXPECT_EQ(screen(), "main2");

    ready.flags.emplace_back("i14_hit");
    resume("main2", ready);
    wait(1s);
    EXPECT_EQ(screen(), "main2");
    tap("zoom28");
    wait(200ms);
    EXPECT_LE(gameMc["glassdoor"].frame(), thanks + 10);
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

}  // namespace
}  // namespace vantorels::levels::zik::level25
