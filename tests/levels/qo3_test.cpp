// The rules of Qo level 3 that its walkthrough does not reach.
#include <cmath>
#include <numbers>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct QoLevel3 : testing::Test, test::LevelRig {
    QoLevel3() : LevelRig(makeLevel, room(), draw()) {}

    void press(const std::string& path, int times = 1) {
        for (; times > 0; --times) {
            tap(path);
            wait(400ms);
        }
    }

    // All but the last move, which is a tap on i13.
    void nearlySolveTheRings() {
        const std::pair<const char*, int> moves[]{{"n1", 4}, {"i1", 1}, {"i7", 1},  {"n1", 3}, {"i5", 1},
                                                  {"i9", 1}, {"n2", 6}, {"i11", 1}, {"n2", 1}};
        for (const auto& [child, times] : moves) press(std::string("m5zoom56.") + child, times);
    }
};

// Behind the completion panel stands the scene that the player was in last, or whose close-up was shown last, as the
// level leaves it; not the cover.
TEST_F(QoLevel3, TheCompletionStandsOverTheSceneThatThePlayerLeft) {
    std::vector<std::string> scenes;
    for (const Screen& screen : room().screens)
        if (screen.kind == Screen::Kind::Scene) scenes.push_back(screen.label);
    for (const auto& [shown, scene] : {std::pair{"main1", "main1"}, {"zoom10", "main2"}, {"zoom13", "main3"}}) {
        resume(shown);
        gameMc.gotoAndStop("cong");
        const stage::Clip closing = gameMc[closingName];
        EXPECT_TRUE(closing.showing());
        EXPECT_EQ(closing.frame(), std::ranges::find(scenes, scene) - scenes.begin() + 1) << shown;
    }
}

TEST_F(QoLevel3, APuzzleKeepsItsGoalAndItsSkipUntilItsPaperIsRead) {
    resume("zoom56");
    for (const char* hidden : {"m5zoom56.mcGoal", "skip_btn", "mcVideo_03"})
        EXPECT_FALSE(gameMc[hidden].visible()) << hidden;
    nearlySolveTheRings();
    press("m5zoom56.i13");
    EXPECT_FALSE(is("puz21_Corrected"));
    EXPECT_TRUE(gameMc.input());
    press("btnrest");
    EXPECT_EQ(gameMc["m5zoom56.i17"].frame(), 9);

    resume("zoom56", "cluepaper2_clicked");
    for (const char* shown : {"m5zoom56.mcGoal", "skip_btn", "mcVideo_03"})
        EXPECT_TRUE(gameMc[shown].visible()) << shown;
}

TEST_F(QoLevel3, InputIsOffFromSolvingUntilTheSceneIsBack) {
    resume("zoom56", "cluepaper2_clicked");
    nearlySolveTheRings();
    tap("m5zoom56.i13");
    EXPECT_FALSE(gameMc.input());
    wait(150ms);
    EXPECT_EQ(screen(), "main5");
    EXPECT_TRUE(gameMc.input());

    for (const auto& [puzzle, scene] : {std::pair{"zoom16", "main3"}, {"zoom50", "main5"}}) {
        resume(puzzle, {"cluepaper1_clicked", "cluepaper3_clicked"}, {sunCatcher.id});
        const Point slot = slotOf(sunCatcher.id);
        tap("skip_btn");
        wait(100ms);
        tap(slot);
        EXPECT_EQ(screen(), puzzle);
        wait(150ms);
        EXPECT_EQ(screen(), scene);
        EXPECT_TRUE(gameMc.input());
    }
}

TEST_F(QoLevel3, TheClocksAreStillAndTheirHoursHiddenUntilTheKeyHasTurned) {
    for (const bool turned : {false, true}) {
        resume("zoom9", turned ? Needs{"i12_hit"} : Needs{});
        press("m2zoom9.n1");
        EXPECT_EQ(gameMc["m2zoom9.n1"].frame(), turned ? 2 : 1);
        EXPECT_EQ(gameMc["hours"].frame() > 1, turned);
    }
}

// A door that waits for a deed elsewhere says not yet, with no red, and what it waits for: before the key has turned
// in the cupboard, the little door over the hours shakes and its plate, which shows the cupboard, lights; before
// the safe's folder has been read, the wardrobe over the stairs does the same with the plate that shows the safe. Each
// stays shut.
TEST_F(QoLevel3, ADoorThatWaitsSaysWhatItWaitsFor) {
    for (const auto& [screen, doorPath, flag, aim] : {std::tuple{"zoom9", "hours", "i12_hit", Point{-150, 0}},
                                                      {"main5", "stairDoor", "folder3_clicked", Point{0, 40}}}) {
        resume(screen, {"pop2_over"});
        const stage::Clip door = gameMc[doorPath];
        const stage::Clip sign = gameMc[std::string(doorPath) + "." + waitingName(flag)];
        const Point rest = door.position();
        tap(door.toStage(aim));
        wait(60ms);
        EXPECT_NE(door.position(), rest) << doorPath;
        EXPECT_TRUE(sign.glow() && sign.glow()->color == wantColour) << doorPath;
        wait();
        EXPECT_EQ(door.frame(), 1) << doorPath;
        EXPECT_EQ(timesPlayed("refused"), 0) << doorPath;
    }
}

// The key turns in the packing room's cupboard, and the player stays there, free, to take the radio it holds; then
// the courtyard is shown. The clock cabinet there is found with its little door open, in the courtyard and in its
// close-up alike, and a tap on the courtyard's copy still opens the cabinet.
TEST_F(QoLevel3, TheCupboardsKeyLeavesTheHoursOpenForTheNextVisit) {
    resume("zoom17", {}, {cupboardKey.id});
    use(cupboardKey.id, "m3zoom17");
    for (int step = 0; step < 30; ++step) {
        ASSERT_EQ(screen(), "zoom17") << "taken away from the cupboard after " << step * 100 << "ms";
        wait(100ms);
    }
    EXPECT_TRUE(gameMc.input());
    tap("m3zoom17.obj1");
    wait();
    EXPECT_TRUE(is(cassettePlayer.flag)) << "the tap on the radio went nowhere";
    EXPECT_EQ(screen(), "main2") << "shown where the hours rose";

    for (const bool turned : {false, true}) {
        resume("main2", turned ? Needs{"i12_hit"} : Needs{});
        const stage::Clip hours = gameMc["hoursRisen"];
        EXPECT_EQ(hours.visible(), turned);
        tap(hours.toStage({}));
        wait(100ms);
        ASSERT_EQ(screen(), "zoom9") << turned;
        EXPECT_EQ(gameMc["hours"].frame() == gameMc["hours"].frameCount(), turned) << "the door opens only in sight";
    }
}

// The clock box's hours are nowhere to be read before the key has turned: its badge asks until then.
TEST_F(QoLevel3, TheClockBoxsBadgeAsksUntilTheKeyHasTurned) {
    for (const bool turned : {false, true}) {
        resume("zoom9", turned ? Needs{"i12_hit"} : Needs{});
        EXPECT_EQ(gameMc["m2zoom9.mcClue"].frame(), turned ? 2 : 1);
        EXPECT_TRUE(gameMc["mcHint_05"].visible());
    }
}

// Once the key has turned, the hours are read in the clock box itself: its badge asks, there and on the courtyard's
// copy of it, until the player has come to the box and seen them.
TEST_F(QoLevel3, TheClockBoxsBadgeAsksUntilItsHoursHaveBeenSeen) {
    resume("main2", {"i12_hit"});
    EXPECT_EQ(gameMc["m2zoom9.mcClue"].frame(), 1) << "the key has turned, but the hours are unseen";
    tap("zoom9");
    wait();
    ASSERT_EQ(screen(), "zoom9");
    EXPECT_EQ(gameMc["m2zoom9.mcClue"].frame(), 2);
    tap("downbtn");
    wait();
    EXPECT_EQ(gameMc["m2zoom9.mcClue"].frame(), 2);
}

// The little doors meet: a tap near any edge of one, or on the seam between two, opens a door.
TEST_F(QoLevel3, EachLittleDoorOpensAtATapAnywhereOnItsFace) {
    const std::pair<Point, int> taps[]{{{-22, -22}, 3}, {{22, -22}, 3}, {{-22, 22}, 3},
                                       {{22, 22}, 3},   {{0, 22.5}, 0}, {{22.5, 0}, 0}};
    for (const auto& [offset, door] : taps) {
        resume("main4", "pop2_over");
        const Point centre = pointOn("m4door3");
        tap(Point{centre.x + offset.x, centre.y + offset.y});
        wait(1s);
        int opened = 0;
        for (int each = 1; each <= 10; ++each)
            if (is("door" + std::to_string(each) + "_clicked")) opened = opened ? -1 : each;
        if (door)
            EXPECT_EQ(opened, door) << offset.x << " " << offset.y;
        else
            EXPECT_GT(opened, 0) << "on the seam at " << offset.x << " " << offset.y;
    }
}

TEST_F(QoLevel3, TheLiftSaysThatItHasNoPowerUntilThePlayerAnswers) {
    resume("zoom19", "i14_hit");
    press("m3zoom19.oc");
    EXPECT_FALSE(is("liftbutton_clicked"));
    press("downbtn");
    press("zoom19");
    EXPECT_TRUE(is("zm19panel_clicked"));
    press("zm19panel.btn");
    EXPECT_FALSE(is("zm19panel_clicked"));
    EXPECT_FALSE(gameMc.find("zm19panel.btn"));
}

// The pamphlet wears its lens until it has been leafed through, and again once the poster has given its last page a
// meaning, until that page has been read.
TEST_F(QoLevel3, ThePamphletsLastPageCountsOnlyAfterThePoster) {
    const auto lens = [this] { return gameMc["mcContent.mcContainer.i1"].find(secretMarkName).showing(); };
    resume("main4", "pop2_over", {pamphlet.id});
    EXPECT_TRUE(lens());
    tap(slotOf(pamphlet.id));
    press("iner4mc.oc", 5);
    EXPECT_FALSE(is("paper5_clicked"));
    EXPECT_FALSE(gameMc["iner4mc.pencilled"].visible());
    press("iner4mc.oc");
    EXPECT_EQ(gameMc["iner4mc"].label(), "s1");

    press("closeBtn");
    EXPECT_FALSE(lens()) << "nothing in it is news yet";
    press("zoom27");
    EXPECT_TRUE(lens()) << "the poster gives the last page a meaning";
    tap(slotOf(pamphlet.id));
    press("iner4mc.oc", 5);
    EXPECT_TRUE(is("paper5_clicked"));
    EXPECT_TRUE(gameMc["iner4mc.pencilled"].visible());
    press("closeBtn");
    EXPECT_FALSE(lens());
}

TEST_F(QoLevel3, TheTesterTakesAJewelOnlyWhileRunningAndAlwaysGivesItBack) {
    resume("zoom37", "i20_hit", {greenRing.id});
    use(greenRing.id, "m4zoom37");
    EXPECT_FALSE(is("i24_hit"));

    tap("m4zoom37.oc");
    for (int test = 0; test < 2; ++test) {
        wait();
        use(greenRing.id, "m4zoom37");
        EXPECT_FALSE(gameMc.input());
    }
    wait();
    EXPECT_THAT(inventory(), ElementsAre(greenRing.id));
    EXPECT_TRUE(gameMc["m4zoom37.reading4"].visible());
    EXPECT_FALSE(gameMc["m4zoom37.reading5"].visible());
    // The tested ring stands in its place in the row; the untested one's outline still asks for it.
    EXPECT_TRUE(gameMc["m4zoom37.tested4"].visible());
    EXPECT_FALSE(gameMc["m4zoom37.asks4"].visible());
    EXPECT_TRUE(gameMc["m4zoom37.asks5"].visible());
}

// The toy box opens to its toys whether or not the toy has been found, and the toys are read in the toy's view: the
// box wears that view's badge lit from the start, with no "?" to ask for what it does not wait for, in its close-up
// and on the showroom's wall alike.
TEST_F(QoLevel3, TheToyBoxWearsTheToysBadgeLitFromTheStart) {
    for (const char* where : {"zoom47", "main4"}) {
        resume(where);
        const stage::Clip badge = gameMc.find("m4zoom47").find(Lock::clueBadge);
        ASSERT_TRUE(badge && badge.showing()) << where;
        EXPECT_EQ(badge.frame(), 2) << where;
    }
}

TEST_F(QoLevel3, TheToyGoesWithItsLockButIsKeptIfFoundAfterwards) {
    resume("zoom47", {}, {shutterToy.id});
    for (const auto& [dial, turns] : {std::pair{"n1", 3}, {"n2", 1}, {"n3", 2}, {"lock10", 1}})
        press(std::string("m4zoom47.") + dial, turns);
    wait();
    EXPECT_THAT(inventory(), ElementsAre());

    resume("zoom57", {"puz11_Corrected", "puz16_Corrected"});
    tap("m5zoom57.obj1");
    wait();
    press("downbtn");
    EXPECT_THAT(inventory(), ElementsAre(shutterToy.id));
}

TEST_F(QoLevel3, TheFruitMachineKeepsItsFruitOnceItHasSpun) {
    resume("main5", reelToy.flag, {reelToy.id});
    tap(slotOf(reelToy.id));
    EXPECT_FALSE(gameMc.find("iner14mc.found").visible());
    press("iner14mc.oc");
    wait(5s);
    EXPECT_EQ(gameMc["iner14mc"].label(), "s1");
    EXPECT_TRUE(gameMc["iner14mc.found"].visible());

    resume("main5", {reelToy.flag, "button_clicked"}, {reelToy.id});
    tap(slotOf(reelToy.id));
    EXPECT_TRUE(gameMc["iner14mc.found"].visible());
}

TEST_F(QoLevel3, AnEmptiedContainerStaysUntilItsViewIsClosed) {
    const struct {
        Item container;
        Needs opened;
        const char* content;
        Item taken;
    } containers[]{{sandBag, "sccissor_hit", "iner1mc.obj1", lotusSymbol},
                   {redBox, "box1_clicked", "iner11mc.obj1", billBook},
                   {greenBox, "box2_clicked", "iner13mc.obj1", sunCatcher}};
    for (const auto& [container, opened, content, taken] : containers) {
        resume("main3", opened, {container.id});
        tap(slotOf(container.id));
        tap(content);
        wait();
        EXPECT_THAT(inventory(), ElementsAre(container.id, taken.id)) << container.name;
        press("closeBtn");
        EXPECT_THAT(inventory(), ElementsAre(taken.id)) << container.name;
    }
}

// The way on through the vault's door shows only once the door stands open, not over it while it is still shut.
TEST_F(QoLevel3, TheVaultsWayOnShowsOnceItsDoorIsOpen) {
    resume("main4", {"pop2_over", "i32_hit"});
    const stage::Clip way = gameMc.find("main5");
    const stage::Clip door = gameMc["m4door11"];
    ASSERT_TRUE(way);
    for (int step = 0; step < 60; ++step, wait(50ms))
        if (way.showing()) {
            EXPECT_EQ(door.frame(), door.frameCount()) << "the way on stands over a shut door";
        }
    EXPECT_TRUE(way.showing());
}

// A tap on the showroom's wall of little doors opens the door drawn under the finger, also close to the line between
// two of them.
TEST_F(QoLevel3, ATapOnTheWallOfDoorsOpensTheDoorUnderIt) {
    // The wall spans 46 to 271 across and 72 to 162 down, five doors by two.
    for (const auto& [at, door] : {std::pair{Point{68, 76}, 1},
                                   {{68, 114}, 1},
                                   {{68, 120}, 6},
                                   {{68, 158}, 6},
                                   {{89, 94}, 1},
                                   {{95, 94}, 2},
                                   {{250, 139}, 10}}) {
        resume("main4", "pop2_over");
        tap(at);
        wait();
        for (int other = 1; other <= 10; ++other)
            EXPECT_EQ(is("door" + std::to_string(other) + "_clicked"), other == door)
                << at.x << "," << at.y << " opened door " << other;
    }
}

TEST_F(QoLevel3, TheShowroomsDoorsAndMachinesStartWithInputOn) {
    resume("main4", "pop2_over");
    tap("m4door1");
    EXPECT_TRUE(gameMc.input());
    wait();
    EXPECT_TRUE(is("door1_clicked"));

    resume("zoom37", "i20_hit");
    tap("m4zoom37.oc");
    EXPECT_TRUE(is("switch_on"));
    EXPECT_TRUE(gameMc.input());

    resume("main4", "pop2_over", {billMachine.id});
    tap(slotOf(billMachine.id));
    tap("iner12mc.oc");
    EXPECT_TRUE(is("billmachine_on"));
    EXPECT_TRUE(gameMc.input());
}

// The cassette lock opens with the player free, also while the spent player fades from the side bar.
TEST_F(QoLevel3, TheCassetteLockOpensWithThePlayerFree) {
    resume("zoom10", "i5_hit", {cassettePlayer.id});
    turnDials("m2zoom10.n", {2, 4, 3, 1});
    tap("m2zoom10.lock16");
    EXPECT_TRUE(is("puz18_Corrected"));
    for (int step = 0; step < 6; ++step) {
        wait(100ms);
        EXPECT_TRUE(gameMc.input()) << step;
    }
    EXPECT_LT(gameMc["m2zoom10"].frame(), gameMc["m2zoom10"].frameCount()) << "it still opens";
}

// Two things outlast a visit, until the level is left: the place that the slide's last move emptied, which a token
// takes only when it has no other, and the presses keyed into the showroom's box.
TEST_F(QoLevel3, TheSlidesLastEmptiedPlaceAndTheBoxsPressesOutlastAVisit) {
    resume("zoom50");
    // From the start, cell 13 goes into 9 and, with nowhere else to go, back out again: 9 is the last emptied place.
    press("m5zoom50.N13");
    press("m5zoom50.N9");
    press("downbtn");
    press("zoom50");
    ASSERT_EQ(screen(), "zoom50");
    // With both 9 and 16 empty beside it, the token now goes into 16.
    press("m5zoom50.N13");
    EXPECT_EQ(gameMc["m5zoom50.N9"].frame(), 5);
    EXPECT_EQ(gameMc["m5zoom50.N16"].frame(), 4);

    resume("zoom55", {"pop2_over", "i39_hit"});
    press("m5zoom55.n1");
    press("m5zoom55.n2");
    press("downbtn");
    press("zoom55");
    ASSERT_EQ(screen(), "zoom55");
    press("m5zoom55.n3");
    press("m5zoom55.n4");
    wait();
    EXPECT_TRUE(is("puz15_Corrected"));
}

// Each gem that a tap would move wears an arrowhead turned to the cell it would go to, and only those; after each move
// the arrowheads are drawn afresh, the last emptied cell counted as the rules count it.
TEST_F(QoLevel3, EveryGemThatCanMovePointsWhereATapWouldTakeIt) {
    const Room shop = room();
    const Solve& solve = std::get<Solve>(shop.find("zoom50")->fixtures.at(0).phases.at(0).task);
    const GapSlideRules& rules = dynamic_cast<const GapSlide&>(*solve.puzzle).rules();
    resume("zoom50");
    const auto cell = [this](int position) { return gameMc["m5zoom50.N" + std::to_string(position)]; };
    int vacated = 0;
    for (const int tapped : {0, 13, 9, 13}) {
        if (tapped != 0) {
            press("m5zoom50.N" + std::to_string(tapped));
            vacated = tapped;
        }
        Layout layout;
        for (int position = 1; position <= std::ssize(rules.start); ++position)
            layout.push_back(cell(position).frame());
        for (int position = 1; position <= std::ssize(layout); ++position) {
            const stage::Clip pointer = cell(position).find(wayPointerName);
            const std::optional<int> way = rules.destination(layout, position, vacated);
            ASSERT_EQ(pointer.frame(), way ? 2 : 1) << tapped << " " << position;
            if (!way) continue;
            const Point from = cell(position).position();
            const Point to = cell(*way).position();
            EXPECT_NEAR(pointer.pose().rotation, std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi,
                        0.01)
                << tapped << " " << position;
        }
    }
}

// A gem beside both empty places goes into one of them only: its arrowhead shows which, and the tap takes it there.
// Played by taps alone, preferring such gems, and read from the board, not from the rule that draws the arrows.
TEST_F(QoLevel3, AGemBesideBothEmptyPlacesGoesWhereItsArrowheadPoints) {
    const Room shop = room();
    const Solve& solve = std::get<Solve>(shop.find("zoom50")->fixtures.at(0).phases.at(0).task);
    const GapSlideRules& rules = dynamic_cast<const GapSlide&>(*solve.puzzle).rules();
    resume("zoom50");
    const auto cell = [this](int position) { return gameMc["m5zoom50.N" + std::to_string(position)]; };
    const auto isGap = [&](int position) { return cell(position).frame() == rules.gap; };
    const int cells = static_cast<int>(rules.start.size());
    int torn = 0;
    for (int move = 0; move < 40; ++move) {
        std::vector<int> movable, besideBoth;
        for (int position = 1; position <= cells; ++position) {
            if (isGap(position)) continue;
            const auto& links = rules.links.at(position - 1);
            const auto gaps = std::ranges::count_if(links, isGap);
            if (gaps > 0) movable.push_back(position);
            if (gaps > 1) besideBoth.push_back(position);
        }
        ASSERT_FALSE(movable.empty());
        const std::vector<int>& choice = besideBoth.empty() ? movable : besideBoth;
        const int tapped = choice.at(move % choice.size());
        const double pointing = cell(tapped).find(wayPointerName).pose().rotation;
        const int face = cell(tapped).frame();
        press("m5zoom50.N" + std::to_string(tapped));
        ASSERT_TRUE(isGap(tapped)) << "the gem did not move from " << tapped;
        std::vector<int> filled;
        for (const int neighbour : rules.links.at(tapped - 1))
            if (cell(neighbour).frame() == face && !isGap(neighbour)) filled.push_back(neighbour);
        const auto reached = std::ranges::find_if(filled, [&](int to) {
            const Point a = cell(tapped).position(), b = cell(to).position();
            return std::abs(std::remainder(std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi - pointing, 360)) <
                   0.01;
        });
        EXPECT_NE(reached, filled.end()) << "the gem from " << tapped << " went elsewhere than its arrowhead pointed";
        if (!besideBoth.empty()) ++torn;
    }
    EXPECT_GT(torn, 5) << "too few gems stood beside both empty places to try";
}

// Once only is the courtyard shown: a radio taken on a later visit, after it, leaves the player in the cupboard.
TEST_F(QoLevel3, TheCourtyardIsShownOnceForTheRisenHours) {
    resume("zoom17", {cupboardKey.flag, "i12_hit", "hours_shown"});
    wait();
    tap("m3zoom17.obj1");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(cassettePlayer.id));
    EXPECT_EQ(screen(), "zoom17");
}

// How light that area of the stage is painted, from 0 (black) to 1 (white).
double lightness(const render::Image& image) {
    double sum = 0;
    for (const std::uint32_t pixel : image.pixels)
        for (const int shift : {0, 8, 16}) sum += pixel >> shift & 255;
    return sum / (3.0 * 255 * std::ssize(image.pixels));
}

Rect between(Point one, Point other) {
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(other.x - one.x), std::abs(other.y - one.y)};
}

// Places that take a thing read as places: each empty frame beside the rings shows a gem's chalked hollow, not a bare
// socket, the glass of the running tester shows the hollow of a stone rather than a picture's thin lines, and the
// little door over the hours, which no key opens, shows no keyhole.
TEST_F(QoLevel3, PlacesThatTakeAThingReadAsPlaces) {
    resume("zoom56");
    wait();
    for (int slot = 17; slot <= 22; ++slot) {
        const stage::Clip frame = gameMc["m5zoom56.i" + std::to_string(slot)];
        ASSERT_EQ(frame.frame(), 9);
        // A bare socket is painted dark, at about a sixth of white, with no chalk; the hollow bears its gem's outline
        // in chalk.
        const render::Image seen = paintedArea(between(frame.toStage({-25, -25}), frame.toStage({25, 25})));
        const auto chalked = std::ranges::count_if(seen.pixels, [](std::uint32_t pixel) {
            return (pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255) >= 3 * 150;
        });
        EXPECT_GT(double(chalked) / std::ssize(seen.pixels), 0.005) << slot;
    }

    resume("zoom37", {"i20_hit", "switch_on"});
    wait();
    const stage::Clip asks = gameMc["m4zoom37.asksOnGlass"];
    ASSERT_TRUE(asks.showing());
    // Thin chalk lines make about a tenth of the glass's picture there; a hollow, half as much again.
    EXPECT_GT(paintedShare(asks, between(asks.toStage({-27, 75}), asks.toStage({27, 125}))), 0.13);

    resume("zoom9");
    wait();
    const stage::Clip plate = gameMc["hours." + waitingName("i12_hit")];
    // Where a keyhole would be cut, the plate shows the pale disc of the cupboard's picture.
    EXPECT_GT(lightness(paintedArea(between(plate.toStage({-7, -31}), plate.toStage({7, -9})))), 0.45);
}

// The jewel safe's key is seen through its door as the door swings open with input off: a tap on it then is the
// player's reach for it, and takes it once the door is open, as the player of the safe expected.
TEST_F(QoLevel3, ATapOnTheSafesKeySeenAsItsDoorSwingsTakesIt) {
    std::vector<int> held;
    for (const Item& jewel : jewels) held.push_back(jewel.id);
    resume("zoom38", {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit"}, held);
    turnDials("m4zoom38.n", {9, 7, 10, 4, 5});
    tap("m4zoom38.lock9");
    const stage::Clip safe = gameMc["m4zoom38"];
    stage::Clip seen;
    for (int frame = 0; frame < 120 && !seen; ++frame) {
        wait(16ms);
        for (const std::string& name : {comingName("obj1"), std::string("obj1")})
            if (const stage::Clip found = safe.find(name);
                found && found.showing() &&
                found.contains(stage.clipAt(found.bounds().centre(), stage::InputOff::Counts)))
                seen = found;
    }
    ASSERT_TRUE(seen) << "the key is seen past the swinging door";
    ASSERT_FALSE(gameMc.input()) << "with input off";
    tap(seen.bounds().centre());
    wait(3s);
    EXPECT_TRUE(is(caseKey.flag)) << "the reach for the key is made once it is offered";
}

}  // namespace
}  // namespace vantorels::levels::qo::level03
