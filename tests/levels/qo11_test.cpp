// The rules of Qo level 11's own mechanisms, played without a screen, and the truck's tasks that wait their turn.

#include <functional>

#include <gtest/gtest.h>

#include "levels/common/tasks.h"
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/level11/room.h"
#include "levels/qo/level11/yard_puzzles.h"
#include "source_folder.h"

namespace vantorels::levels::qo::level11 {

movie::Movie draw();

namespace {

using test::words;

// s1 to s4 choose a pair, R1 to R4 move it up, right, down and left. Whether the goal was met, if only for the moment
// between the first token's step and the second's, as the board counts it.
struct Steered {
    MazeRules::Tokens tokens;
    bool reached = false;
};

Steered steered(MazeRules::Tokens tokens, const std::string& taps) {
    Steered out{tokens};
    int pair = 0;
    for (const std::string& tap : words(taps)) {
        if (tap[0] == 's') {
            pair = tap[1] - '1';
            continue;
        }
        const auto way = static_cast<MazeRules::Way>(tap[1] - '1');
        const int targetB = MazeRules::next(out.tokens[2 * pair + 1], way);
        out.tokens = MazeRules::stepped(out.tokens, 2 * pair, MazeRules::next(out.tokens[2 * pair], way));
        out.reached = out.reached || MazeRules::solved(out.tokens);
        out.tokens = MazeRules::stepped(out.tokens, 2 * pair + 1, targetB);
        out.reached = out.reached || MazeRules::solved(out.tokens);
        EXPECT_EQ(out.tokens, MazeRules::moved(tokens, pair, way)) << tap;
        tokens = out.tokens;
    }
    return out;
}

TEST(YardMaze, BothTokensOfAPairMoveTogetherAndTheMazeIsSolvedFromItsStart) {
    const MazeRules::Tokens start = MazeRules::start();
    // The red pair: up takes 32 to 25 and 57 to 52, and down brings both back.
    const MazeRules::Tokens up = steered(start, "s1 R1").tokens;
    EXPECT_EQ(up[0], 25);
    EXPECT_EQ(up[1], 52);
    EXPECT_EQ(steered(up, "s1 R3").tokens, start);

    // The second token may follow into the cell that the first has just left, but the first may not step into the
    // second's, which is still taken when it moves.
    MazeRules::Tokens line = start;
    line[0] = 6;
    line[1] = 5;
    EXPECT_EQ(MazeRules::moved(line, 0, MazeRules::Right)[0], 7);
    EXPECT_EQ(MazeRules::moved(line, 0, MazeRules::Right)[1], 6);
    std::swap(line[0], line[1]);
    EXPECT_EQ(MazeRules::moved(line, 0, MazeRules::Right)[0], 5);
    EXPECT_EQ(MazeRules::moved(line, 0, MazeRules::Right)[1], 7);

    EXPECT_FALSE(MazeRules::solved(start));
    EXPECT_TRUE(steered(start,
                        "s4 R4 R4 R1 s3 R1 R4 s4 R1 s3 R3 s1 R2 R4 R1 R4 R1 R1 R4 R1 R4 R4 R3 "
                        "R3 s2 R2 R1 R2 s1 R1 s2 R2 R3 R3 R2 R3 R2 s4 R2 R1 R1 R3")
                    .reached);
}

TEST(YardMaze, EveryPassageGoesBothWays) {
    const MazeRules::Way back[]{MazeRules::Down, MazeRules::Left, MazeRules::Up, MazeRules::Right};
    for (int cell = 1; cell <= MazeRules::cells; ++cell)
        for (const MazeRules::Way way : {MazeRules::Up, MazeRules::Right, MazeRules::Down, MazeRules::Left}) {
            const int next = MazeRules::next(cell, way);
            if (next != 0) {
                EXPECT_EQ(MazeRules::next(next, back[way]), cell) << cell;
            }
        }
}

TEST(YardWheels, ATransferLightsTheMiddleSymbolOnceAndTheWheelsComeRoundInSixTurns) {
    const WheelRules::Wheels start = WheelRules::start();
    EXPECT_FALSE(WheelRules::solved(start)) << "nothing is lit at the start";
    EXPECT_FALSE(WheelRules::transferred(start, 1)) << "piece 3 shows 3, piece 12 shows 6";

    WheelRules::Wheels wheels = start;
    for (int turn = 0; turn < 5; ++turn) wheels = WheelRules::turned(wheels, 2);
    const auto lit = WheelRules::transferred(wheels, 1);
    ASSERT_TRUE(lit);
    EXPECT_EQ((*lit)[11], 7);
    EXPECT_EQ((*lit)[2], 7) << "the outer piece is spent";
    EXPECT_FALSE(WheelRules::transferred(*lit, 1));

    WheelRules::Wheels round = start;
    for (int turn = 0; turn < 6; ++turn) round = WheelRules::turned(round, 1);
    EXPECT_EQ(round, start);

    wheels = start;
    for (const std::string& press : words("n1 n1 n1 n2 n3 left_btn n1 n1 n2 n2 n2 left_btn n1 n2 left_btn n1 "
                                          "right_btn n2 n2 n2 n2 n3 n3 left_btn right_btn")) {
        if (press[0] == 'n') {
            wheels = WheelRules::turned(wheels, press[1] - '0');
            continue;
        }
        const auto done = WheelRules::transferred(wheels, press == "left_btn" ? 1 : 2);
        ASSERT_TRUE(done) << press;
        wheels = *done;
    }
    EXPECT_TRUE(WheelRules::solved(wheels));
}

TEST(YardPlates, TheBoltedPlateNeitherLeavesNorIsEnteredAndTheRackIsSolvedAroundIt) {
    const Room yard = room();
    const GapSlide& rack = test::puzzleOf<GapSlide>(yard, "zoom63");
    EXPECT_TRUE(rack.links().at(8).empty());
    for (const std::vector<int>& links : rack.links()) EXPECT_EQ(std::ranges::count(links, 9), 0);

    Layout layout = rack.rules().start;
    for (const std::string& tap : words("i6 i4 i5 i3 i2 i1 i6 i4 i5 i7 i8 i13 i12 i11 i6 i7 i10 i12 i11 i6 i7 i10 i8 "
                                        "i13 i3 i2 i4 i5 i7")) {
        const int position = std::stoi(tap.substr(1));
        const auto to = rack.rules().destination(layout, position);
        ASSERT_TRUE(to) << tap;
        std::swap(layout[position - 1], layout[*to - 1]);
    }
    EXPECT_TRUE(rack.rules().solved(layout));
}

TEST(YardHints, EveryHintOfferedAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/qo/level11/walkthrough.txt", "main1", true);
}

struct QoLevel11 : testing::Test, test::LevelRig {
    QoLevel11() : LevelRig(makeLevel, room(), draw()) {}
};

// The wheel, the file and the rope pulley are taken from the scenes' copies of their close-ups; other copies only show
// what their close-ups give. The solved wheel panel is not entered again.
TEST_F(QoLevel11, SomeScenesCopiesOfferWhatTheirCloseUpsGive) {
    struct Case {
        const char* label;
        Needs flags;
        std::string reward;
        Item item;
        bool offered;
    };
    const std::vector<Case> cases{
        {"main5", {"puzzlesolved40", "puzzlesolved12"}, "num_clip7.obj36", symbol, false},
        {"main5", {"i36_hit", "puzzlesolved46"}, "puzzle_clip2.obj37", wheel, true},
        {"main6", {"i46_hit", "i64_hit"}, "box7.obj65", file, true},
        {"main6", {"puzzlesolved36"}, "puzzle4.obj49", pulley, true},
    };
    for (const Case& each : cases) {
        resume(each.label, each.flags);
        wait(1s);
        ASSERT_TRUE(gameMc[each.reward].showing()) << each.reward;
        if (each.item.id == wheel.id) {
            EXPECT_FALSE(gameMc["zoom52"].visible()) << "the solved panel";
        }
        tap(gameMc[each.reward].bounds().centre());
        wait();
        EXPECT_EQ(is(each.item.flag), each.offered) << each.reward;
        if (each.offered) {
            EXPECT_EQ(screen(), each.label) << each.reward;
        }
    }
}

// What a view makes of its item is in the bar the moment the player leaves it, untaken: the hook with its chain, the
// jack and the door key are each where the old item was, and the jack goes straight onto the car.
TEST_F(QoLevel11, WhatAViewMakesIsTakenAlongOnLeavingIt) {
    const struct {
        const char* clip;
        Item item, part, made;
    } cases[]{
        {"hook1", hook, chain, chainHook}, {"carjack", carJack, jackRod, jack}, {"box9", viseRod, viseHandle, doorKey}};
    for (const auto& each : cases) {
        resume("main3", {each.item.flag, each.part.flag}, {each.item.id, each.part.id});
        tap(slotOf(each.item.id));
        EXPECT_FALSE(gameMc["mcContent.mcContainer.i1"].visible()) << each.clip << " is in its view";
        use(each.part.id, each.clip);
        wait();
        tap("closeBtn");
        EXPECT_THAT(inventory(), testing::ElementsAre(each.made.id)) << each.clip;
        EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), each.made.id) << each.clip;
    }
    resume("zoom19", {carJack.flag, jackRod.flag, "i16_hit"}, {carJack.id});
    tap(slotOf(carJack.id));
    tap("closeBtn");
    use(jack.id, "car1");
    EXPECT_TRUE(is("carjack_hit1"));
}

// An item that has gone in and waits for a tap asks for it at once: the cross wrench on the car, the lever in the
// cabinet's drawer.
TEST_F(QoLevel11, ADroppedToolAsksAtOnceForTheTapThatWorksIt) {
    const struct {
        const char* label;
        const char* prop;
        Item item;
    } cases[]{{"zoom19", "car1", jack}, {"zoom24", "box2", lever}};
    for (const auto& each : cases) {
        resume(each.label, {each.item.flag}, {each.item.id});
        use(each.item.id, each.prop);
        wait();
        EXPECT_TRUE(gameMc[std::string(each.prop) + ".tapCue"].visible()) << each.prop;
    }
}

// Props with nothing to give rock at a tap; the cabinet's doors do so until the lever is in, and the bucket and the car
// once emptied, but never while a find still waits in them.
TEST_F(QoLevel11, PropsWithNothingToGiveRockAtATap) {
    const struct {
        const char* label;
        const char* prop;
        Needs flags;
        bool rocks;
        Point at{0.5, 0.75};  // of the prop's bounds: a point on what is drawn
    } cases[]{{"zoom10", "bucket1", {"open_play3", hook.flag}, true},
              {"zoom10", "bucket1", {"open_play3"}, false},
              {"zoom9", "carback1", {"plier_hit1", "open_play2", rope.flag, chain.flag}, true, {0.3, 0.25}},
              {"zoom24", "box2", {}, true}};
    for (const auto& each : cases) {
        resume(each.label, each.flags);
        wait();
        const Point home = gameMc[each.prop].position();
        tap(gameMc[each.prop].bounds().at(each.at.x, each.at.y));
        wait(60ms);
        EXPECT_EQ(gameMc[each.prop].position() != home, each.rocks)
            << each.label << (each.rocks ? " rocks" : " holds a find");
        wait();
        EXPECT_EQ(gameMc[each.prop].position(), home) << each.label;
    }
}

// The red can may be held long before the parts store opens: its hint asks for the cap at once, and for the funnel and
// the full can only once each is held.
TEST_F(QoLevel11, TheRedCansHintWaitsForWhatTheStoreHolds) {
    const struct {
        Needs flags;
        std::vector<int> held;
        bool hinted;
    } cases[]{{{}, {emptyCan.id}, true},
              {{"puzzlesolved17"}, {emptyCan.id}, false},
              {{"puzzlesolved17"}, {emptyCan.id, funnel.id}, true},
              {{"puzzlesolved17", "i43_hit"}, {emptyCan.id}, false},
              {{"puzzlesolved17", "i43_hit"}, {emptyCan.id, fullCan.id}, true}};
    for (const auto& each : cases) {
        Needs flags = each.flags;
        for (const int id : each.held)
            for (const Item& item : {emptyCan, funnel, fullCan})
                if (item.id == id) flags.flags.emplace_back(item.flag);
        resume("main4", flags, each.held);
        tap(slotOf(emptyCan.id));
        wait();
        ASSERT_EQ(screen(), "iner10");
        EXPECT_EQ(gameMc["mcHint_49"].visible(), each.hinted) << each.held.size() << " held, " << flags.flags.size();
    }
}

// The cap is what a tap takes off: the hand that cues the tap shows on it alone, not a second time on the can's body.
TEST_F(QoLevel11, TheRedCanCuesItsTapOnTheCapAlone) {
    resume("main4", Needs{emptyCan.flag}, {emptyCan.id});
    tap(slotOf(emptyCan.id));
    wait();
    ASSERT_EQ(screen(), "iner10");
    wait(10s);
    const std::function<int(const stage::Clip&)> shownCues = [&](const stage::Clip& clip) {
        if (!clip.visible()) return 0;
        int count = clip.name() == "tapCue" || clip.name() == "openCue" ? 1 : 0;
        for (const stage::Clip& child : clip.children()) count += shownCues(child);
        return count;
    };
    EXPECT_EQ(shownCues(gameMc.find("petrolcan3")), 1);
}

// The paper may be read over the board itself: the skip is there as soon as its view closes, before any move.
TEST_F(QoLevel11, TheCrushersSkipIsOfferedOnceItsPaperIsRead) {
    resume("zoom34", {}, {crumpledPaper.id});
    wait();
    EXPECT_FALSE(gameMc.find("skip_btn").visible());
    tap(slotOf(crumpledPaper.id));
    wait();
    ASSERT_EQ(screen(), "iner6");
    tap("cluepaper");
    wait();
    tap("closeBtn");
    wait();
    ASSERT_EQ(screen(), "zoom34");
    EXPECT_TRUE(gameMc.find("skip_btn").visible());
}

// The next token and its empty place may be chosen while the last token still slides: both taps are made once it
// has come to rest, so that the choice is neither lost nor left half made.
TEST_F(QoLevel11, TheCrushersTapsWhileATokenSlidesAreMadeWhenItStops) {
    resume("zoom34", "puzzlesolved27");
    wait();
    const auto at = [this](int place) { return pointOn("puzzle_clip1.N" + std::to_string(place)); };
    const Point token = at(21);
    const Point empty = at(27);
    const int picture = gameMc["puzzle_clip1.N21"].frame();
    tap(at(13));
    tap(at(19));
    wait(100ms);
    ASSERT_FALSE(gameMc["puzzle_clip1"].input()) << "the first token is on its way";
    tap(token);
    tap(empty);
    wait();
    EXPECT_EQ(gameMc["puzzle_clip1.N27"].frame(), picture);
    EXPECT_EQ(gameMc["puzzle_clip1.N21"].frame(), 1) << "the place it left is empty";
    EXPECT_NE(gameMc["puzzle_clip1.N19"].frame(), 1) << "the first token stays where it went";
    EXPECT_FALSE(gameMc["puzzle_clip1.N21"].glowing());
    EXPECT_FALSE(gameMc["puzzle_clip1.N27"].glowing());
}

// The shed's passage down lies where the close-up's down arrow was: a second tap made soon after the first is not
// taken as a tap on it, while one made after a pause is, even while the passage is still coming to life.
TEST_F(QoLevel11, ADownArrowTappedTwiceQuicklyGoesBackOneScreen) {
    for (const auto& [pause, lands] : {std::pair{100ms, "main3"}, std::pair{500ms, "main3"}, std::pair{700ms, "main2"},
                                       std::pair{stage::Millis{1200}, "main2"}}) {
        resume("zoom15", "puzzlesolved47");
        wait();
        const Point down = pointOn("downbtn");
        tap(down);
        wait(pause);
        tap(down);
        wait();
        EXPECT_EQ(screen(), lands) << pause.count() << " ms apart";
    }
}

// A tap on the side bar's up button while a find flies in is made once it has landed, as taps on the screen are.
TEST_F(QoLevel11, TheBarsUpButtonIsHeardWhileAFindFliesIn) {
    std::vector<int> items;
    for (int id = 1; id <= 15; ++id)
        if (id != tyre2.id) items.push_back(id);
    resume("zoom8", {}, items);
    wait();
    const auto top = [this] { return gameMc["mcContent.mcContainer"].position().y; };
    tap(pointOn("btnDown"));
    wait();
    const Point up = pointOn("btnUp");
    tap(pointOn("tire2"));
    wait(50ms);
    tap(up);
    wait();
    ASSERT_TRUE(is(tyre2.flag));
    const double landed = top();
    tap(pointOn("btnDown"));
    wait();
    EXPECT_LT(top(), landed) << "the up button scrolled back from the landed find";
}

// The wreck gives up its rope and chain only to a tap on the tarpaulin over them, not to one on the car itself.
TEST_F(QoLevel11, TheWrecksFindsComeOutFromUnderItsTarpAlone) {
    resume("zoom9", "plier_hit1");
    wait();
    tap(gameMc["carback1"].bounds().at(0.5, 0.1));
    wait();
    EXPECT_FALSE(is("open_play2")) << "the car's roof";
    tap("carback1.tarp");
    wait();
    EXPECT_TRUE(is("open_play2"));
}

TEST_F(QoLevel11, TheLidsKeyIsRefusedUntilTheBoxIsOpen) {
    resume("zoom62", {}, {lidKey.id});
    use(lidKey.id, "box7");
    EXPECT_FALSE(is("i64_hit"));
    EXPECT_EQ(inventory(), std::vector<int>{lidKey.id});
}

TEST_F(QoLevel11, TheSymbolBoxTakesCirclesOnlyUntilTheStethoscopeIsSet) {
    resume("main6", {}, {symbolBox.id, stethoscope.id, circle1.id, circle2.id});
    tap(slotOf(symbolBox.id));
    wait();
    use(circle1.id, "symbols");
    EXPECT_TRUE(is("sym_hit1"));
    wait();
    use(stethoscope.id, "box10");
    EXPECT_TRUE(is("i50_hit")) << "the stethoscope does not wait for the circles";
    wait();
    use(circle2.id, "symbols");
    EXPECT_FALSE(is("sym_hit2"));
    EXPECT_EQ(inventory(), (std::vector<int>{symbolBox.id, circle2.id}));
}

TEST_F(QoLevel11, TheGearBoxsButtonIsNotReadyUntilItsLightGearIsTaken) {
    resume("zoom48", {"i33_hit", "i34_hit"});
    wait();
    const std::string refused = level().room().options.sounds.refused;
    tap("box4.k1");
    const std::set<std::string> lit = glowingOver(wantColour, 400ms);
    EXPECT_TRUE(lit.contains(gameMc["box4.k1"].path()));
    EXPECT_TRUE(lit.contains(gameMc["box4.obj35"].path()));
    wait(500ms);
    EXPECT_FALSE(is("puzzlesolved9"));
    EXPECT_EQ(timesPlayed(refused), 0) << "it will work: no red";
    tap("box4.obj35");
    wait();
    tap("box4.k1");
    wait();
    EXPECT_TRUE(is("puzzlesolved9"));
    EXPECT_EQ(timesPlayed(refused), 0);
}

TEST_F(QoLevel11, TheLicenceIsReachedThroughTheOpenedLocker) {
    resume("zoom65", "puzzlesolved28");
    EXPECT_FALSE((*this)["zoom66"].visible());
    turnDials("num_clip8.q", {2, 4, 9});
    tap("num_clip8.lock6");
    wait();
    tap("zoom66");
    wait();
    EXPECT_EQ(screen(), "zoom66");
    tap("downbtn");
    wait();
    EXPECT_EQ(screen(), "main6");
}

TEST_F(QoLevel11, TheComputerTakesItsCodeOnlyOnceTheDarkBoxHasShownIt) {
    const auto typeCode = [this] {
        for (const char digit : std::string(computerCode))
            tap("computer.q" + std::to_string(digit == '0' ? 10 : digit - '0'));
        tap("computer.entr");
        wait();
    };
    const auto switchOn = [this] {
        wait();
        tap("computer.k1");
        wait();
    };
    resume("zoom50");
    switchOn();
    typeCode();
    EXPECT_FALSE(is("puzzlesolved40"));
    resume("zoom50", "puzzlesolved11");
    switchOn();
    tap("computer.q1");
    typeCode();
    EXPECT_FALSE(is("puzzlesolved40")) << "eleven digits are not the code";
    tap("computer.reset1");
    typeCode();
    EXPECT_TRUE(is("puzzlesolved40"));
}

// Before its turn a job on the truck says no at a tap, and the cab door, whose board lists the jobs, glows.
// A job that is not open yet says no to a tap and to an item alike, and lights the cab door's lock and its board of
// jobs, which say what comes first.
TEST_F(QoLevel11, TheTrucksJobsSayNoUntilTheirTurnAndLightTheCabDoorsLockAndBoard) {
    const struct {
        const char* job;
        Needs flags;
        Item held;
    } cases[]{{"truckfront", {}, numberPlate},
              {"cap3", {"s1", "i55_hit", "i54_hit"}, fuelCan},
              {"silencer1", {"s1", "i55_hit", "i54_hit", "i59_hit", "puzzlesolved16", "i56_hit"}, screwdriver}};
    const auto doorLit = [this] {
        return gameMc["truckkeyhole"][cabDoorLock].glowing() && gameMc["truckkeyhole"][cabJobs].glowing();
    };
    for (const auto& each : cases) {
        resume("main7", each.flags, {each.held.id});
        wait();
        EXPECT_FALSE(doorLit()) << each.job;
        const Point home = gameMc[each.job].position();
        tap(gameMc[each.job].bounds().centre());
        wait(60ms);
        EXPECT_NE(gameMc[each.job].position(), home) << each.job;
        EXPECT_TRUE(doorLit()) << each.job;
        wait();
        EXPECT_EQ(screen(), "main7") << each.job;
        EXPECT_EQ(gameMc[each.job].position(), home) << each.job;
        EXPECT_FALSE(doorLit()) << each.job;

        use(each.held.id, each.job);
        wait(60ms);
        EXPECT_TRUE(doorLit()) << each.job << " given an item";
        wait();
        const std::vector<int> held = inventory();
        EXPECT_NE(std::ranges::find(held, each.held.id), held.end()) << each.job;
    }
}

TEST_F(QoLevel11, TheTrucksKeyWaitsForTheScrewedPlateAndTheFuelForThePlate) {
    resume("zoom77", "s1", {truckKey.id});
    use(truckKey.id, "truckkeyhole");
    EXPECT_FALSE(is("i59_hit"));
    resume("zoom75", {"s1", "i59_hit", "puzzlesolved16"}, {fuelCan.id});
    use(fuelCan.id, "cap3");
    EXPECT_FALSE(is("i56_hit"));
}

// A player who has planned the rack taps on faster than its plates slide: each tap is made in its turn, and the rack
// is solved, with none lost or made out of order at the moment that one move ends and the next waits.
TEST_F(QoLevel11, TheRacksTapsMadeFasterThanItsPlatesSlideAreAllMadeInTurn) {
    resume("zoom63", "puzzlesolved43");
    wait();
    tap("puzzle_clip3");
    wait();
    std::map<std::string, Point> at;
    for (int place = 1; place <= 13; ++place)
        if (place != 9) at["i" + std::to_string(place)] = pointOn("puzzle_clip3.i" + std::to_string(place));
    for (const std::string& plate : words("i6 i4 i5 i3 i2 i1 i6 i4 i5 i7 i8 i13 i12 i11 i6 i7 i10 i12 i11 i6 i7 i10 i8 "
                                          "i13 i3 i2 i4 i5 i7")) {
        tap(at[plate]);
        wait(450ms);
    }
    wait(10s);
    EXPECT_TRUE(is("puzzlesolved21"));
}

// A chosen token is let go by a tap on any token, itself included, so that one with no empty place beside it never
// holds the board; the tap chooses nothing.
TEST_F(QoLevel11, TheCrushersChosenTokenIsLetGoByATapOnAnyToken) {
    for (const int other : {13, 14}) {
        resume("zoom34", "puzzlesolved27");
        wait();
        tap(pointOn("puzzle_clip1.N13"));
        wait();
        ASSERT_TRUE(gameMc["puzzle_clip1.N13"].glowing());
        tap(pointOn("puzzle_clip1.N" + std::to_string(other)));
        wait();
        for (int place = 1; place <= 33; ++place)
            EXPECT_FALSE(gameMc["puzzle_clip1.N" + std::to_string(place)].glowing()) << other << ": " << place;
        tap(pointOn("puzzle_clip1.N14"));
        wait();
        EXPECT_TRUE(gameMc["puzzle_clip1.N14"].glowing()) << "then any token may be chosen";
    }
}

// The locks open with the cup's sound; the wheel panel turns and lights its symbols without a sound, its transfer
// buttons act as the finger comes down, and the computer's keys type in silence.
TEST_F(QoLevel11, TheLocksOpenWithTheCupAndTheOfficeBoardsWorkInSilence) {
    resume("zoom23", "puzzlesolved1");
    wait();
    turnDials("num_clip3.q", {2, 1, 3, 4});
    tap("num_clip3.lock1");
    wait();
    EXPECT_TRUE(is("puzzlesolved2"));
    EXPECT_EQ(timesPlayed("epi1cup"), 1);
    EXPECT_EQ(timesPlayed("epi1slide"), 0);

    resume("zoom52", "i36_hit");
    wait();
    const int clicks = timesPlayed("epi1click");
    for (int turn = 0; turn < 5; ++turn) tap("puzzle_clip2.n2");
    stage.pointerPress(pointOn("puzzle_clip2.left_btn"));
    EXPECT_EQ(gameMc["puzzle_clip2.i12"].frame(), WheelRules::lit + 1) << "lit as the finger comes down";
    stage.pointerRelease(pointOn("puzzle_clip2.left_btn"));
    wait();

    resume("zoom50", "puzzlesolved11");
    wait();
    tap("computer.k1");
    wait();
    tap("computer.q1");
    tap("computer.reset1");
    EXPECT_EQ(timesPlayed("epi1click"), clicks);
    EXPECT_EQ(timesPlayed("epi1slide"), 0);
}

// The steps take their tyres, the box its circles and the symbol box its circles with the player left free, and so do
// the toolbox's button, the shed box's flap and the computer as it takes its code.
TEST_F(QoLevel11, WhereTheRulesLeaveThePlayerFreeInputStaysOn) {
    const struct {
        const char* label;
        Needs flags;
        std::vector<int> items;
        std::function<void(QoLevel11&)> deed;
        const char* done;
    } cases[]{
        {"zoom13", {}, {tyre1.id}, [](QoLevel11& rig) { rig.use(tyre1.id, "steps"); }, "tire_hit1"},
        {"zoom39", {"circle_hit1"}, {piece2.id}, [](QoLevel11& rig) { rig.use(piece2.id, "box3"); }, "puzzlesolved22"},
        {"zoom15", {"open_play5"}, {}, [](QoLevel11& rig) { rig.tap("toolbox.k1"); }, "puzzlesolved44"},
        {"zoom16", {}, {}, [](QoLevel11& rig) { rig.tap("num_clip2"); }, ""},
        {"zoom50",
         {"puzzlesolved11"},
         {},
         [](QoLevel11& rig) {
             rig.tap("computer.k1");
             rig.wait();
             for (const char digit : std::string(computerCode))
                 rig.tap("computer.q" + std::to_string(digit == '0' ? 10 : digit - '0'));
             rig.tap("computer.entr");
         },
         "puzzlesolved40"},
    };
    for (const auto& each : cases) {
        resume(each.label, each.flags, each.items);
        wait();
        each.deed(*this);
        if (*each.done) {
            EXPECT_TRUE(is(each.done)) << each.label;
        }
        EXPECT_TRUE(gameMc.input()) << each.label;
        wait();
    }
}

// A flap, a lid, a switch or a cover that was opened and left closes again: the lock boxes, the computer, the maze
// panel and the plate rack ask for their first tap anew on every visit until their lock or board is done, though the
// tap is recorded.
TEST_F(QoLevel11, TheClosedFlapsAskForTheirTapOnEveryVisitUntilDone) {
    const struct {
        const char* label;
        const char* clip;
        const char* tapped;
        Needs before;
    } cases[]{{"zoom5", "num_clip1", "puzzlesolved30", {}},
              {"zoom45", "num_clip5", "puzzlesolved6", {}},
              {"zoom47", "num_clip6", "puzzlesolved8", {}},
              {"zoom50", "computer", "puzzlesolved41", {}},
              {"zoom59", "puzzle_sclip2", "puzzlesolved19", {"i28_hit"}},
              {"zoom63", "puzzle_clip3", "puzzlesolved33", {}}};
    for (const auto& each : cases) {
        resume(each.label, each.before);
        wait();
        const int closed = gameMc[each.clip].frame();
        tap(each.clip == std::string("computer") ? "computer.k1" : each.clip);
        wait();
        EXPECT_TRUE(is(each.tapped)) << each.label;
        EXPECT_NE(gameMc[each.clip].frame(), closed) << each.label;
        Needs again = each.before;
        again.flags.push_back(each.tapped);
        resume(each.label, again);
        wait();
        EXPECT_EQ(gameMc[each.clip].frame(), closed) << each.label << " closes again";
    }
}

// The cut wall gives way to the car that it hid, and the steps keep the player once their last tyre is in, recording
// that they are full only when next seen; the shed records the opened car; the id card goes once the licence is taken
// and the player comes down from the locker.
TEST_F(QoLevel11, TheYardsDeedsLeadOnAndRecordAsTheirRulesSay) {
    resume("zoom6", {}, {cutter.id});
    wait();
    use(cutter.id, "wall1");
    wait(5s);
    EXPECT_EQ(screen(), "zoom9");

    resume("zoom13", {"tire_hit1", "tire_hit2", "tire_hit3"}, {tyre4.id});
    wait();
    use(tyre4.id, "steps");
    wait(5s);
    EXPECT_EQ(screen(), "zoom13");
    EXPECT_TRUE(is("tire_solved"));
    EXPECT_FALSE(is("puzzlesolved34"));
    tap("downbtn");
    wait();
    tap("zoom13");
    wait();
    EXPECT_TRUE(is("puzzlesolved34"));

    resume("main3", "i66_hit");
    wait();
    EXPECT_TRUE(is("puzzlesolved31"));

    resume("zoom66", "puzzlesolved13", {idCard.id});
    wait();
    tap("dri_card4");
    wait();
    EXPECT_THAT(inventory(), testing::ElementsAre(idCard.id, licence.id));
    tap("downbtn");
    wait();
    EXPECT_THAT(inventory(), testing::ElementsAre(licence.id));
}

// The symbol box's lamp blinks for 300 ms as a dial comes to its mark, and not at a turn past it; the box gives its
// key and stays in its slot, empty, until its view is closed.
TEST_F(QoLevel11, TheSymbolBoxsLampBlinksAtEachMarkAndTheBoxWaitsForItsViewToClose) {
    resume("main6", "i50_hit", {symbolBox.id});
    wait();
    tap(slotOf(symbolBox.id));
    wait();
    ASSERT_EQ(screen(), "iner5");
    const stage::Clip lamp = gameMc[std::string("box10.") + symbolLamp];
    tap("box10.s1");
    wait(100ms);
    EXPECT_EQ(lamp.frame(), 2) << "s1 on its mark";
    wait(300ms);
    EXPECT_EQ(lamp.frame(), 1);
    tap("box10.s2");
    wait(100ms);
    EXPECT_EQ(lamp.frame(), 1) << "s2 short of its mark";
    turnDials("box10.s", {2, 4, 6, 8});
    wait();
    tap("box10.obj59");
    wait();
    EXPECT_EQ(screen(), "iner5");
    EXPECT_THAT(inventory(), testing::ElementsAre(symbolBox.id, truckKey.id));
    tap("closeBtn");
    wait();
    EXPECT_THAT(inventory(), testing::ElementsAre(truckKey.id));
}

// The red button waits on the kit's wired seat, not in its own outline of a disc over a stub and two wires, which read
// as a magnifying glass.
TEST_F(QoLevel11, TheButtonWaitsOnAWiredSeat) {
    resume("zoom59", {}, {button.id});
    wait();
    EXPECT_TRUE(waitsOnAWiredSeat("puzzle_sclip2"));
}

// The fuel can, and the empty can that becomes it in its own view, let go on the truck's tank before their turn, are
// answered as too early and never in red, "not here": while the tank cannot be opened yet, before the truck's key, and
// with its cap on; the empty can with the cap off too. Before the key, the tank stays shut on the scene; the cap, which
// waits for the tap that takes it off, opens its close-up. The full can, spent into the empty one, is no fuel can.
TEST_F(QoLevel11, TheCansThatBecomeTheFuelAreTooEarlyOnTheTankNeverRed) {
    const Needs beforeKey{"s1", "i55_hit", "i54_hit"};
    const Needs capOn{"s1", "i55_hit", "i54_hit", "i59_hit"};
    const Needs capOff{"s1", "i55_hit", "i54_hit", "i59_hit", "puzzlesolved16"};
    const struct {
        Needs flags;
        const char* screen;
    } cases[]{{{}, "main7"}, {beforeKey, "main7"}, {capOn, "zoom75"}, {capOff, "main7"}};
    for (const auto& each : cases) {
        for (const Item& can : {emptyCan, fuelCan}) {
            if (can.id == fuelCan.id && each.flags.flags.size() == capOff.flags.size()) continue;  // it goes in
            SCOPED_TRACE(std::to_string(each.flags.flags.size()) + " flags, can " + std::to_string(can.id));
            resume("main7", each.flags, {can.id});
            wait();
            const int refused = timesPlayed("refused");
            use(can.id, "cap3");
            EXPECT_THAT(glowingOver(refusalColour, 500ms), testing::IsEmpty());
            EXPECT_EQ(timesPlayed("refused"), refused + 1);
            EXPECT_EQ(screen(), each.screen);
            EXPECT_FALSE(is("i56_hit"));
            EXPECT_EQ(inventory(), (std::vector<int>{can.id}));
            wait(3s);
        }
    }
}

}  // namespace
}  // namespace vantorels::levels::qo::level11
