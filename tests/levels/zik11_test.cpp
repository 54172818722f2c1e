// What the walkthrough of Zik level 11 does not prove: that both boards can be solved from their start by their own
// rules, whatever way the walkthrough happens to take, and where the level's more-games button leads.
#include <algorithm>
#include <array>
#include <deque>
#include <queue>
#include <set>
#include <unordered_set>

#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level11/puzzles.h"
#include "levels/zik/level11/room.h"

namespace vantorels::levels::zik::level11 {

movie::Movie draw();

namespace {

// The fewest steps between any two places of the token board.
std::vector<std::vector<int>> stepsBetweenPlaces() {
    const Links& links = TokenRules::links();
    std::vector<std::vector<int>> steps(TokenRules::places, std::vector<int>(TokenRules::places, -1));
    for (int from = 0; from < TokenRules::places; ++from) {
        std::deque<int> queue{from};
        steps[from][from] = 0;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (const int next : links[at]) {
                if (steps[from][next - 1] >= 0) continue;
                steps[from][next - 1] = steps[from][at] + 1;
                queue.push_back(next - 1);
            }
        }
    }
    return steps;
}

// How far the tokens of each kind are, at the least, from filling their arm; blocking ignored.
int distanceToGoal(const Layout& layout, const std::vector<std::vector<int>>& steps) {
    int total = 0;
    for (const TokenRules::Arm& arm : TokenRules::arms) {
        std::vector<int> tokens;
        for (int place = 0; place < TokenRules::places; ++place) {
            if (layout[place] == arm.kind) tokens.push_back(place);
        }
        std::array<int, 3> order{0, 1, 2};
        int best = 1 << 20;
        do {
            int sum = 0;
            for (int k = 0; k < 3; ++k) sum += steps[tokens[order[k]]][arm.places[k] - 1];
            best = std::min(best, sum);
        } while (std::ranges::next_permutation(order).found);
        total += best;
    }
    return total;
}

TEST(Zik11Boards, TheTokensCanBeLedIntoTheirArmsFromTheStart) {
    const Links& links = TokenRules::links();
    for (int place = 1; place <= TokenRules::places; ++place) {
        for (const int next : links[place - 1])
            EXPECT_EQ(std::ranges::count(links[next - 1], place), 1) << place << " and " << next << " link both ways";
    }
    const Layout start = TokenRules::start();
    ASSERT_FALSE(TokenRules::solved(start));

    // A best-first search over the board's one move: a token steps along a link into an empty place.
    const auto steps = stepsBetweenPlaces();
    using Entry = std::pair<int, Layout>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::set<Layout> seen{start};
    open.emplace(distanceToGoal(start, steps), start);
    bool solved = false;
    while (!open.empty() && !solved && seen.size() < 2'000'000) {
        const Layout layout = open.top().second;
        open.pop();
        for (int from = 0; from < TokenRules::places && !solved; ++from) {
            if (layout[from] == TokenRules::Empty) continue;
            for (const int to : links[from]) {
                if (layout[to - 1] != TokenRules::Empty) continue;
                Layout next = layout;
                std::swap(next[from], next[to - 1]);
                if (!seen.insert(next).second) continue;
                if (TokenRules::solved(next)) {
                    solved = true;
                    break;
                }
                open.emplace(distanceToGoal(next, steps), next);
            }
        }
    }
    EXPECT_TRUE(solved) << "after " << seen.size() << " layouts";
}

TEST(Zik11Boards, TheBigBoltCanBeSlidOutFromTheStart) {
    using Blocks = std::array<int, BlockRules::blocks>;
    const Blocks start = BlockRules::start();
    ASSERT_FALSE(BlockRules::solved(start));
    std::set<int> covered;
    for (int block = 0; block < BlockRules::blocks; ++block) {
        const auto cells = BlockRules::covers(BlockRules::kind(block), start[block]);
        ASSERT_TRUE(cells) << "block " << block << " lies on the grid";
        for (const int cell : *cells) EXPECT_TRUE(covered.insert(cell).second) << "cell " << cell << " covered twice";
    }

    // Every layout that the arrows can reach, breadth first.
    std::set<Blocks> seen{start};
    std::deque<Blocks> queue{start};
    bool solved = false;
    while (!queue.empty() && !solved) {
        const Blocks layout = queue.front();
        queue.pop_front();
        for (int block = 0; block < BlockRules::blocks; ++block) {
            for (const auto way : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down}) {
                const auto to = BlockRules::moved(layout, block, way);
                if (!to) continue;
                Blocks next = layout;
                next[block] = *to;
                solved = solved || BlockRules::solved(next);
                if (seen.insert(next).second) queue.push_back(next);
            }
        }
    }
    EXPECT_TRUE(solved) << "after " << seen.size() << " layouts";
}

struct Zik11 : testing::Test, test::LevelRig {
    Zik11() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik11, ATapThatABoardDoesNotTakeSaysNo) {
    resume("zoom21");
    int refusals = timesPlayed("refused");
    tap("puzz1.i2");  // an empty place, with no token chosen
    EXPECT_EQ(timesPlayed("refused"), refusals + 1);

    // A place that is not next to the chosen token: the token itself shakes, the empty place having nothing to show.
    const Layout start = TokenRules::start();
    for (int token = 1; token <= TokenRules::places; ++token) {
        if (start[token - 1] == TokenRules::Empty) continue;
        int far = 0;
        for (int place = 1; place <= TokenRules::places && far == 0; ++place)
            if (start[place - 1] == TokenRules::Empty && !std::ranges::count(TokenRules::links()[token - 1], place))
                far = place;
        if (far == 0) continue;
        const stage::Clip chosen = gameMc["puzz1.i" + std::to_string(token)];
        const Point home = chosen.position();
        wait(1s);
        tap(chosen.bounds().centre());
        refusals = timesPlayed("refused");
        tap("puzz1.i" + std::to_string(far));
        EXPECT_EQ(timesPlayed("refused"), refusals + 1);
        wait(50ms);
        EXPECT_NE(chosen.position(), home) << "token " << token << ", place " << far;
        break;
    }

    resume("main2", {}, {puzzleBox.id});
    tap(slotOf(puzzleBox.id));
    wait();
    ASSERT_EQ(screen(), "zoom36");
    const stage::Clip grid = gameMc["board"][SlidingBlocks::grid];
    const int chosen = 2;  // which can move right at the start
    tap(grid[SlidingBlocks::blockName(chosen)].bounds().centre());
    ASSERT_EQ(grid[SlidingBlocks::blockName(chosen)].frame(), 2);
    // The block farthest from the chosen one, clear of its arrows.
    const auto centre = [&grid](int block) { return grid[SlidingBlocks::blockName(block)].bounds().centre(); };
    int other = chosen == 0 ? 1 : 0;
    for (int block = 0; block < BlockRules::blocks; ++block)
        if (distance(centre(block), centre(chosen)) > distance(centre(other), centre(chosen))) other = block;
    refusals = timesPlayed("refused");
    tap(centre(other));
    EXPECT_EQ(timesPlayed("refused"), refusals + 1) << "another block, while one shows its arrows";
    EXPECT_EQ(grid[SlidingBlocks::blockName(chosen)].frame(), 2) << "the chosen block still waits for its arrow";
}

// A drag on a block moves it a cell the way it went, where that way is open; a drag the way that is shut leaves it
// chosen, with the arrows of the ways that are, and its arrow still moves it.
TEST_F(Zik11, ABlockDraggedAlongAnOpenWayMovesACell) {
    resume("main2", {}, {puzzleBox.id});
    tap(slotOf(puzzleBox.id));
    wait();
    ASSERT_EQ(screen(), "zoom36");
    const stage::Clip big = gameMc["board"][SlidingBlocks::grid][SlidingBlocks::blockName(BlockRules::goalBlock)];
    const Point home = big.position();
    const auto drag = [this, &big](Point by) {
        const Point from = big.bounds().centre();
        stage.pointerPress(from);
        stage.pointerMove(from + by * 0.5);
        stage.pointerRelease(from + by);
        wait(100ms);
    };
    drag({45, 6});
    EXPECT_EQ(big.position(), (home + Point{SlidingBlocks::cell, 0}));
    EXPECT_EQ(big.frame(), 1) << "moved, it is let go";

    drag({-3, -50});
    EXPECT_EQ(big.position(), (home + Point{SlidingBlocks::cell, 0})) << "up is shut";
    ASSERT_EQ(big.frame(), 2);
    EXPECT_TRUE(big[SlidingBlocks::arrowName(BlockRules::Left)].visible());
    EXPECT_FALSE(big[SlidingBlocks::arrowName(BlockRules::Up)].visible());
    tap(big[SlidingBlocks::arrowName(BlockRules::Left)].bounds().centre());
    EXPECT_EQ(big.position(), home);
}

// The solved box leaves the player free while it opens and in the moment before its inside shows.
TEST_F(Zik11, TheBoxOpensOnItsInsideAMomentAfterTheBoardWithThePlayerFree) {
    resume("main2", {}, {puzzleBox.id});
    tap(slotOf(puzzleBox.id));
    wait();
    ASSERT_EQ(screen(), "zoom36");
    tap("btnSkip");
    for (int step = 0; step < 30 && screen() == "zoom36"; ++step) {
        EXPECT_TRUE(gameMc.input()) << step * 100 << " ms";
        wait(100ms);
    }
    EXPECT_EQ(screen(), "iner3");
}

TEST_F(Zik11, TheInkOnThePosterShowsOnlyUnderBothLamps) {
    const Needs brushed{"i8_hit", "i9_hit"};
    struct Case {
        Needs lamps;
        bool lit;
    };
    for (const auto& [lamps, lit] : {Case{{}, false},
                                     {{"puzzlesolved15"}, false},
                                     {{"puzzlesolved15", "puzzlesolved16", "puzzlesolved19"}, true}}) {
        Needs flags = brushed;
        flags.flags.insert(flags.flags.end(), lamps.flags.begin(), lamps.flags.end());
        resume("zoom15", flags);
        wait();
        EXPECT_EQ(gameMc["m2zm15.code"].visible(), lit) << lamps.flags.size() << " flags of the lamps";
        EXPECT_EQ(gameMc["m2zm15.dark"].visible(), !lit) << "the dead bulb says that the poster waits for light";
        EXPECT_EQ(gameMc["lamp1"].visible(), !lamps.empty());
    }
}

// The drawers' code is written nowhere but on the terminal's screen, which shows it once the plate's number is in.
TEST_F(Zik11, TheTerminalShowsTheDrawersCodeOnceThePlatesNumberIsTyped) {
    resume("zoom22", {"i10_hit", "i11_hit", "puzzlesolved17", "clue9_saw"});
    wait();
    const stage::Clip terminal = gameMc["m2zm22"];
    EXPECT_NE(terminal.label(), "s5");
    for (const char* key : {"n1", "n2", "n3", "n4", "n5"}) tap(std::string("m2zm22.") + key);
    wait();
    EXPECT_TRUE(is({"num11_corrected"}));
    EXPECT_EQ(terminal.label(), "s5") << "the screen has left the keys for the answer";
    // Only the cable, plugged in beside the screen, stays.
    EXPECT_TRUE(std::ranges::all_of(terminal.children(), [](const stage::Clip& child) {
        return child.name() == levels::fittedName;
    })) << "no key stands over the code";
}

// A key counts only where it goes in, and the yard's cabinet opens only by its button.
TEST_F(Zik11, KeysCountOnlyInTheirKeyholesAndTheCabinetOnlyByItsButton) {
    struct Case {
        const char* label;
        const char* target;
        int item;  // 0: a click
        const char* flag;
    };
    for (const auto& [label, target, item, flag] : {Case{"zoom11", "m1zm11", towerKey.id, "i14_hit"},
                                                    {"zoom31", "m3zm31", cabinetKey.id, "i15_hit"},
                                                    {"zoom33", "m3zm33", crowbar.id, "i21_hit"},
                                                    {"zoom1", "m1zm1", 0, "puzzlesolved1"}}) {
        const std::string part = std::string(target) + (item ? ".a1" : ".oc");
        const Needs before = std::string(label) == "zoom33" ? Needs{"puzzlesolved2"} : Needs{};
        resume(label, before, item ? std::vector<int>{item} : std::vector<int>{});
        wait();
        ASSERT_TRUE(gameMc.find(part)) << part;
        const Rect whole = gameMc[target].bounds();
        const Rect inner = gameMc[part].bounds();
        // The farthest corner of the whole from the part.
        const Point off{inner.centre().x > whole.centre().x ? whole.x + 2 : whole.right() - 2,
                        inner.centre().y > whole.centre().y ? whole.y + 2 : whole.bottom() - 2};
        ASSERT_FALSE(inner.contains(off)) << part;
        if (item) {
            stage.pointerPress(slotOf(item));
            stage.pointerMove(off);
            stage.pointerRelease(off);
        } else {
            tap(off);
        }
        wait();
        EXPECT_FALSE(is({flag})) << label << ": away from " << part;
        if (item)
            use(item, part);
        else
            tap(part);
        wait();
        EXPECT_TRUE(is({flag})) << label << ": on " << part;
    }
}

// Once broken in its view, the bottle shows in its slot as the note among the glass, also after a Continue.
TEST_F(Zik11, TheBottleLooksBrokenInItsSlotOnceItHasBeenBroken) {
    for (const bool broken : {false, true}) {
        resume("main2", broken ? Needs{"puzzlesolved4"} : Needs{}, {bottle.id});
        wait();
        EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), broken ? room().laterFrame(0) : bottle.id) << broken;
    }
}

TEST_F(Zik11, TheMoreGamesButtonAsksForTheMakersHomePage) {
    resume("main2");
    tap("pelmorabtn");
    EXPECT_THAT(calls, testing::ElementsAre("makersHomePage"));
}

// Once its board is solved, the box opens on its inside, and its slot's mark says that the key is still in it.
TEST_F(Zik11, TheSolvedBoxOpensOnItsInsideAndIsMarkedUntilTheKeyIsTaken) {
    resume("main3", {"puzzlesolved24", "seen_zoom36"}, {puzzleBox.id});
    const stage::Clip mark = gameMc["mcContent.mcContainer.i1.secret"];
    EXPECT_TRUE(mark.visible());
    takeFromView(puzzleBox.id, "iner3mc.mc");
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i1.secret"].visible());
}

// Once what it held is taken, a view stays until its close button, and the item that was looked into then leaves the
// side bar; the blue file, read once, stays open for as long as it is read and goes as it is put away.
TEST_F(Zik11, AViewWaitsForItsCloseButtonOnceWhatItHeldIsTaken) {
    expectViewKeptUntilClosed("main3", {"i3_hit1"}, toolBox.id, "iner1mc.mc", truckPlate.id);
    expectViewKeptUntilClosed("main3", {"puzzlesolved8"}, pinkFile.id, "iner7mc.mc", documents.id);

    // The solved box opens straight on its inside.
    resume("main3", {"puzzlesolved24"}, {puzzleBox.id});
    tap(slotOf(puzzleBox.id));
    EXPECT_EQ(screen(), "iner3");
    wait();
    tap("iner3mc.mc");
    wait(5s);
    EXPECT_EQ(screen(), "iner3");
    EXPECT_THAT(inventory(), testing::ElementsAre(puzzleBox.id, deskKey.id));
    tap("closeBtn");
    wait();
    EXPECT_THAT(inventory(), testing::ElementsAre(deskKey.id));

    resume("main3", {}, {blueFile.id});
    tap(slotOf(blueFile.id));
    wait(5s);
    EXPECT_EQ(screen(), "iner4");
    tap("closeBtn");
    wait();
    EXPECT_EQ(screen(), "main3");
    EXPECT_THAT(inventory(), testing::IsEmpty());
}

// The blue file is read once: it stays while it is read and goes as its view closes, for good, and nothing else of
// the game changes. A game saved with the mark that earlier versions kept of the reading loads as any other.
TEST_F(Zik11, TheBlueFileGoesAsItsViewClosesAndLeavesNoMarkInTheRecord) {
    for (const levels::Needs& saved :
         {levels::Needs{"bluefile_taken"}, levels::Needs{"bluefile_taken", "seen_iner4"}}) {
        resume("main3", saved, {blueFile.id, cluePaper.id});
        const std::set<std::string> before = flagsSet();
        tap(slotOf(blueFile.id));
        wait();
        EXPECT_EQ(screen(), "iner4");
        EXPECT_THAT(inventory(), testing::ElementsAre(blueFile.id, cluePaper.id));
        tap("closeBtn");
        wait();
        EXPECT_EQ(screen(), "main3");
        EXPECT_THAT(inventory(), testing::ElementsAre(cluePaper.id));
        EXPECT_EQ(flagsSet(), before);

        tap("Home_btn");
        start();
        tap("btnContinue");
        wait();
        EXPECT_THAT(inventory(), testing::ElementsAre(cluePaper.id));
    }
}

// The walk-off by the barrier plays whenever the yard is entered, also in a game that was left while it played, and
// the record keeps nothing of it; a file that holds the mark that earlier versions kept of it plays it all the same.
TEST_F(Zik11, TheWalkOffPlaysOnEachEntryToTheYardAndLeavesNoMarkInTheRecord) {
    const levels::Needs closed{"clue6_saw", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11"};
    levels::Needs marked = closed;
    marked.flags.emplace_back("seen_main4");
    for (const levels::Needs& saved : {closed, marked}) {
        resume("main4", saved);
        const std::set<std::string> before(saved.flags.begin(), saved.flags.end());
        wait(200ms);
        const stage::Clip man = gameMc["man"];
        EXPECT_GT(man.frame(), 1);
        EXPECT_LT(man.frame(), man.frameCount());
        EXPECT_FALSE(gameMc.input());
        EXPECT_EQ(flagsSet(), before);
        wait(5s);
        EXPECT_EQ(screen(), "cong");
    }
}

// The paper that closes the case, the documents or the passport, tells it over the paper before the level ends.
TEST_F(Zik11, TheCaseClosedIsToldBeforeTheLevelEnds) {
    struct Case {
        Needs flags;
        Item opened;
        std::string view, tapped;
    };
    for (const auto& [flags, opened, view, tapped] :
         {Case{{"puzzlesolved9", "puzzlesolved10", "puzzlesolved11"}, documents, "iner8", ""},
          Case{{"clue6_saw", "puzzlesolved9", "puzzlesolved10"}, passport, "iner9", "iner9mc3"}}) {
        resume("main3", flags, {opened.id});
        tap(slotOf(opened.id));
        wait(500ms);
        ASSERT_EQ(screen(), view);
        if (!tapped.empty()) tap(tapped);
        // How long the view stays with its panel playing, before the completion screen.
        stage::Millis told = 0ms;
        for (int step = 0; step < 100 && screen() == view; ++step) {
            if (gameMc["panel"].frame() > 1) told += 100ms;
            wait(100ms);
        }
        EXPECT_EQ(screen(), "cong") << view;
        EXPECT_GE(told, 2s) << view;
    }
}

// The token board leaves the player free from its solution to the end of its opening.
TEST_F(Zik11, TheTokenBoardOpensWithThePlayerFree) {
    resume("zoom21");
    tap("btnSkip");
    EXPECT_TRUE(is("num12_corrected"));
    for (const stage::Millis moment : {100ms, 600ms}) {
        wait(moment);
        EXPECT_TRUE(gameMc.input());
    }
    EXPECT_GT(gameMc["puzz1"].frame(), 1);
}

// The lamp switches of the guard house turn on without a sound and leave the player free.
TEST_F(Zik11, TheLampSwitchesTurnOnInSilence) {
    resume("zoom16");
    wait(1s);
    const int clicks = timesPlayed("zik_click");
    tap("m2zm16.s1");
    EXPECT_TRUE(is("puzzlesolved15"));
    EXPECT_TRUE(gameMc.input());
    wait(1s);
    tap("m2zm16.s2");
    EXPECT_TRUE(is("puzzlesolved16"));
    EXPECT_TRUE(gameMc.input());
    wait(2s);
    EXPECT_EQ(timesPlayed("zik_click"), clicks);
}

}  // namespace
}  // namespace vantorels::levels::zik::level11
