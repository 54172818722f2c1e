// What the walkthrough of Zik level 16 does not reach: the tray of blocks' rules and its proof of a way home, the
// keypad's entry and refusals, and the ending that no way out leads from.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level16/blocks.h"
#include "levels/zik/level16/puzzles.h"
#include "levels/zik/level16/room.h"

namespace vantorels::levels::zik::level16 {

movie::Movie draw();

namespace {

using Arrow = BlockRules::Arrow;
using Layout = BlockRules::Layout;

struct Zik16 : testing::Test, test::LevelRig {
    Zik16() : LevelRig(makeLevel, room(), draw()) {}
};

bool anyMeet(const Layout& layout) {
    for (int block = 1; block <= BlockRules::blocks; ++block) {
        for (int other = block + 1; other <= BlockRules::blocks; ++other) {
            if (BlockRules::meets(layout, block, other)) return true;
        }
    }
    return false;
}

TEST(Zik16Blocks, StartIsClearOfItsGoalAndTheGoalIsReached) {
    const Layout start = BlockRules::start();
    EXPECT_FALSE(BlockRules::solved(start));
    EXPECT_FALSE(anyMeet(start));
    const Layout goal = BlockRules::goal();
    EXPECT_TRUE(BlockRules::solved(goal));
    EXPECT_FALSE(anyMeet(goal));
}

// The tray counts a coloured block home only when it covers the whole of its chalk outline: the goal has each on its
// outline, and one cell short of it is not yet solved.
TEST(Zik16Blocks, HomeIsTheWholeOutline) {
    const Layout goal = BlockRules::goal();
    for (const int block : {2, 5, 8}) {
        SCOPED_TRACE(block);
        EXPECT_TRUE(BlockRules::body(block, goal[block - 1]).within(BlockRules::home(block)));
        Layout shy = goal;
        shy[block - 1].x += (block == 2 ? 1 : -1) * BlockRules::column;
        EXPECT_FALSE(BlockRules::solved(shy));
    }
}

// Each case is a press from the start layout, or after the presses before it, and where the block then stands.
TEST(Zik16Blocks, BlocksKeepToTheirMoves) {
    struct Press {
        int block;
        Arrow arrow;
    };
    struct Case {
        const char* what;
        std::vector<Press> before;
        Press press;
        bool moves;
    };
    const std::vector<Case> cases{
        {"a slide stops short of the block in its way", {}, {2, Arrow::Left}, false},
        {"a pin rises over the lane", {}, {1, Arrow::Up}, true},
        {"a pin is held at the top of its range", {{1, Arrow::Up}}, {1, Arrow::Up}, false},
        {"the sixth block steps right from its start only", {{6, Arrow::Right}}, {6, Arrow::Right}, false},
        {"the ninth block drops from its start only", {{9, Arrow::Down}}, {9, Arrow::Down}, false},
        {"a free block climbs until the tray's rim", {{13, Arrow::Up}, {13, Arrow::Up}}, {13, Arrow::Up}, false},
        {"a safe step into another block is taken back", {}, {13, Arrow::Down}, true},
        {"the bolt cannot rise into a filled pocket", {{9, Arrow::Down}}, {7, Arrow::Up}, false},
        {"an empty entry moves nothing", {}, {1, Arrow::Left}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Layout layout = BlockRules::start();
        for (const Press& press : test.before) layout = BlockRules::pressed(layout, press.block, press.arrow);
        const Layout after = BlockRules::pressed(layout, test.press.block, test.press.arrow);
        EXPECT_EQ(after != layout, test.moves);
        EXPECT_FALSE(anyMeet(after));
    }
}

// The first pin rises a little less than a step, to the top of its range, and comes back down to its start.
TEST(Zik16Blocks, PinsAreHeldWithinTheirRanges) {
    Layout layout = BlockRules::pressed(BlockRules::start(), 1, Arrow::Up);
    EXPECT_EQ(layout[0].y, -435);  // -21.75 units
    layout = BlockRules::pressed(layout, 1, Arrow::Down);
    EXPECT_EQ(layout[0], BlockRules::start()[0]);
}

// A plain block's face shows the ways it can be pushed: every push that moves one, over the layouts that the tray
// reaches from its start, is among them, and each of them moves it somewhere.
TEST(Zik16Blocks, FacesShowEveryWayABlockMoves) {
    std::set<std::pair<int, Arrow>> seen;
    std::vector<Layout> todo{BlockRules::start()};
    std::set<std::vector<int>> known;
    for (std::size_t next = 0; next < todo.size() && next < 3000; ++next) {
        for (int block = 1; block <= BlockRules::blocks; ++block) {
            for (const Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
                const Layout after = BlockRules::pressed(todo[next], block, arrow);
                if (after == todo[next]) continue;
                EXPECT_THAT(BlockRules::ways(block), testing::Contains(arrow)) << block;
                seen.emplace(block, arrow);
                std::vector<int> key;
                for (const auto& place : after) key.insert(key.end(), {place.x, place.y});
                if (known.insert(key).second) todo.push_back(after);
            }
        }
    }
    for (int block = 1; block <= BlockRules::blocks; ++block) {
        for (const Arrow arrow : BlockRules::ways(block)) EXPECT_TRUE(seen.contains({block, arrow})) << block;
    }
}

TEST(Zik16Keypad, AFourthDigitBeginsANewEntry) {
    std::vector<int> entry;
    for (const int digit : {1, 9, 8}) entry = KeypadRules::typed(entry, digit);
    EXPECT_EQ(entry, (std::vector<int>{1, 9, 8}));
    EXPECT_EQ(KeypadRules::typed(entry, 7), std::vector<int>{7});
}

TEST_F(Zik16, TrayIsSolvedByHandAndGivesThePump) {
    resume("zoom33");
    wait(1s);
    // The shortest way, with the twelfth block shifted first, off the goal's layout.
    const std::vector<std::pair<int, int>> way{{12, 2}, {1, 3},  {3, 3},  {4, 3}, {2, 1}, {6, 4},
                                               {9, 4},  {11, 2}, {10, 3}, {8, 2}, {8, 2}, {13, 3},
                                               {5, 2},  {9, 3},  {7, 3},  {8, 2}, {8, 2}, {8, 2}};
    for (const auto& [block, arrow] : way) {
        tap("zm33_mc.n" + std::to_string(block));
        tap("zm33_mc.s" + std::to_string(arrow));
    }
    // The last block is seen to reach its home, which lights it green, and the others stay where they were left.
    EXPECT_EQ(gameMc["zm33_mc.n8"].frame(), 1);
    wait(400ms);
    for (const char* home : {"zm33_mc.n2", "zm33_mc.n5", "zm33_mc.n8"}) EXPECT_EQ(gameMc[home].frame(), 2) << home;
    const Point left = pointOn("zm33_mc.n12");
    wait(2s);
    EXPECT_TRUE(is({"puzzlesolved15"}));
    EXPECT_EQ(pointOn("zm33_mc.n12"), left);
    tap("zm33_mc.oc");
    wait();
    EXPECT_THAT(inventory(), testing::Contains(airPump.id));
}

// A drag on a block pushes it the way it went, as the arrow of that way does after a press on it.
TEST_F(Zik16, ABlockDraggedIsPushedAsItsArrowPushesIt) {
    resume("zoom33");
    wait(1s);
    const Point before = pointOn("zm33_mc.n1");
    stage.pointerPress(before);
    stage.pointerMove(before + Point{1, -20});
    stage.pointerRelease(before + Point{3, -45});
    wait(500ms);
    const Point dragged = pointOn("zm33_mc.n1");
    EXPECT_NE(dragged, before);

    resume("zoom33");
    wait(1s);
    tap("zm33_mc.n1");
    tap("zm33_mc.s3");
    wait(500ms);
    EXPECT_EQ(pointOn("zm33_mc.n1"), dragged);
}

// The tray is laid out anew on every showing, so a stuck tray is mended by stepping back.
TEST_F(Zik16, TrayStartsOverOnEveryShowing) {
    resume("zoom33");
    wait(1s);
    const Point before = pointOn("zm33_mc.n1");
    tap("zm33_mc.n1");
    tap("zm33_mc.s3");
    wait(500ms);
    EXPECT_NE(pointOn("zm33_mc.n1").y, before.y);
    tap("downbtn");
    tap("zoom33");
    wait(1s);
    EXPECT_EQ(pointOn("zm33_mc.n1").y, before.y);
    tap("zm33_mc.s3");  // nothing is chosen any more
    EXPECT_EQ(pointOn("zm33_mc.n1").y, before.y);
}

// The display is blank whenever the pump is come to anew, and enter refuses until the note has been read.
TEST_F(Zik16, KeypadStartsBlankAndWaitsForItsNote) {
    resume("zoom30");
    wait(1s);
    for (const char* key : {"n9", "n8", "n7", "enter"}) tap(std::string("zm30_mc.") + key);
    wait();
    EXPECT_FALSE(is({"puzzlesolved17"}));
    EXPECT_GT(gameMc["zm30_mc.s1"].frame(), 1);  // the digits stay shown
    tap("downbtn");
    resume("zoom30", {"obj13_taken", "puzzlesolved23"}, {pumpNote.id});
    wait(1s);
    EXPECT_EQ(gameMc["zm30_mc.s1"].frame(), 1);
    for (const char* key : {"n5", "n8", "n7", "n9", "enter"}) tap(std::string("zm30_mc.") + key);
    wait();
    EXPECT_FALSE(is({"puzzlesolved17"}));  // the fourth digit began a new entry: 9 and two blanks
    EXPECT_EQ(gameMc["zm30_mc.s2"].frame(), 1);
    for (const char* key : {"reset1", "n9", "n8", "n7", "enter"}) tap(std::string("zm30_mc.") + key);
    wait();
    EXPECT_TRUE(is({"puzzlesolved17"}));
    EXPECT_THAT(inventory(), testing::Not(testing::Contains(pumpNote.id)));
}

// The pump's hint stays with it from its keypad until the can has been filled, and no longer.
TEST_F(Zik16, PumpHintLastsUntilTheCanIsFilled) {
    const Needs keypadOpen{"puzzlesolved17", "puzzlesolved23", "obj12_taken", "obj13_taken"};
    Needs canIn = keypadOpen;
    canIn.flags.push_back("obj12_hit");
    Needs filled = canIn;
    filled.flags.push_back("puzzlesolved18");
    for (const auto& [flags, shown] : {std::pair{keypadOpen, true}, std::pair{canIn, true}, std::pair{filled, false}}) {
        resume("zoom30", flags, {emptyCan.id});
        wait(2s);
        EXPECT_EQ(gameMc["mcHint_12"].showing(), shown) << flags.flags.size();
    }
}

// The till's wheels turn without a sound, and its drawer slides out a moment after the handle, with the shop still
// live: leaving meanwhile leaves the drawer open on the counter, and not playing there.
TEST_F(Zik16, TillOpensQuietlyAndLate) {
    resume("zoom10", {"puzzlesolved5"});
    wait(1s);
    turnDials("zm10_mc.n", {5, 5, 10});
    tap("zm10_mc.lock1");
    EXPECT_TRUE(is({"puzzlesolved6"}));
    EXPECT_EQ(timesPlayed("zik_click") + timesPlayed("zik_slide"), 0);
    wait(200ms);
    EXPECT_EQ(gameMc["zm10_mc"].frame(), 1);
    EXPECT_TRUE(gameMc["downbtn"].input());
    tap("downbtn");
    wait(1s);
    EXPECT_EQ(screen(), "main2");
    EXPECT_FALSE(gameMc["zm10_mc"].playing());
    EXPECT_EQ(gameMc["zm10_mc"].frame(), gameMc["zm10_mc"].frameCount());
}

// The till's wheels and its handle answer as the finger goes down, not as it lifts.
TEST_F(Zik16, TheTillAnswersAPress) {
    resume("zoom10", {"puzzlesolved5"});
    wait(1s);
    const auto press = [this](const std::string& path) {
        const Point at = pointOn(path);
        stage.pointerMove(at);
        stage.pointerPress(at);
        return at;
    };
    for (const auto& [wheel, presses] : {std::pair{"zm10_mc.n1", 4}, {"zm10_mc.n2", 4}, {"zm10_mc.n3", 9}}) {
        for (int count = 1; count <= presses; ++count) {
            const Point at = press(wheel);
            EXPECT_EQ(gameMc[wheel].frame(), count + 1);
            stage.pointerRelease(at);
            EXPECT_EQ(gameMc[wheel].frame(), count + 1);
        }
    }
    const Point at = press("zm10_mc.lock1");
    EXPECT_TRUE(is({"puzzlesolved6"}));
    stage.pointerRelease(at);
}

// The pump's handle and the generator's start are pressed in silence, and leave the forecourt live.
TEST_F(Zik16, PumpAndGeneratorStartInSilence) {
    const struct {
        const char* label;
        levels::Needs flags;
        const char* part;
        const char* solved;
    } cases[]{
        {"zoom30",
         {"puzzlesolved17", "puzzlesolved23", "obj12_taken", "obj13_taken", "obj12_hit"},
         "zm30_mc.hit",
         "puzzlesolved18"},
        {"zoom32", {"obj16_taken", "obj14_taken", "obj16_hit", "obj14_hit"}, "zm32_mc.hit_97", "puzzlesolved27"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        resume(test.label, test.flags);
        wait(2s);
        const int clicks = timesPlayed("zik_click");
        tap(test.part);
        EXPECT_TRUE(is({test.solved}));
        EXPECT_EQ(timesPlayed("zik_click"), clicks);
        EXPECT_TRUE(gameMc["downbtn"].input());
        wait(3s);
    }
}

// The newspaper box takes its code only as the player stands at it, also on coming back from the torn note read
// there; until then the record holds only the three parts.
TEST_F(Zik16, NewspaperBoxTakesItsCodeOnlyAtTheBox) {
    resume("main1", {"puzzlesolved1", "puzzlesolved2", "puzzlesolved24", "obj17_taken"}, {tornNote.id});
    wait();
    EXPECT_FALSE(is("puzzlesolved25"));
    tap("zoom38");
    wait();
    EXPECT_TRUE(is("puzzlesolved25"));

    resume("zoom38", {"puzzlesolved1", "puzzlesolved2", "obj17_taken"}, {tornNote.id});
    wait();
    tap(slotOf(tornNote.id));
    wait();
    EXPECT_TRUE(is("puzzlesolved24"));
    EXPECT_FALSE(is("puzzlesolved25"));
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "zoom38");
    EXPECT_TRUE(is("puzzlesolved25"));
    turnDials("zm38_mc.n", {1, 3, 2});
    tap("zm38_mc.lock1");
    EXPECT_TRUE(is("puzzlesolved20"));
}

// The key turned in the Box plays the ending at once, and so does a game saved once the Box has been opened, which
// goes on with it; the ending has no way out, and needs no flag of its own. It plays on the forecourt, and the last
// panels stand over the forecourt too, though the Box was opened in the yard.
TEST_F(Zik16, OpenedBoxPlaysTheEnding) {
    for (const bool saved : {false, true}) {
        if (saved) {
            resume("main3", {"obj21_taken", "obj22_taken", "obj22_hit"});
        } else {
            resume("main3", {"obj21_taken", "obj22_taken"}, {cashBox.id, boxKey.id});
            tap(slotOf(cashBox.id));
            wait(1s);
            use(boxKey.id, "in2_mc");
            wait(2s);
        }
        EXPECT_EQ(screen(), "zoom47") << saved;
        EXPECT_TRUE(gameMc["zm47_mc"].playing()) << saved;
        EXPECT_FALSE(gameMc["downbtn"].showing()) << saved;
        wait(10s);
        EXPECT_THAT(calls, testing::Contains("More_object")) << saved;
        EXPECT_FALSE(is("ending_begun")) << saved;
        EXPECT_EQ(gameMc[closingName].frame(), 1) << saved;
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level16
