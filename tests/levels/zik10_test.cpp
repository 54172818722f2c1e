// Zik level 10: the crane's rules and a way from its start to its goal, and what the walkthrough does not reach: the
// shed's winch after a visit, the switch plate over two visits, the crane before its paper is read and an ending
// that was cut short.
#include "levels/common/art/fixture_art.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level10/crane.h"
#include "levels/zik/level10/room.h"

namespace vantorels::levels::zik::level10 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

// L, R and M for the left, right and lowering buttons.
void press(CraneYard& yard, std::string_view presses) {
    for (const char button : presses) {
        if (button == 'L') yard.left();
        if (button == 'R') yard.right();
        if (button == 'M') yard.lowerOrRaise();
    }
}

std::vector<int> bays(const CraneYard& yard) {
    std::vector<int> blocks;
    for (int bay = 1; bay <= CraneYard::bays; ++bay) blocks.push_back(yard.bay(bay));
    return blocks;
}

constexpr int none = CraneYard::none;

TEST(Zik10Crane, TheCarriageStopsAtBothEndsOfTheGantry) {
    CraneYard yard;
    EXPECT_FALSE(yard.left());
    for (int step = 1; step <= 10; ++step) EXPECT_TRUE(yard.right()) << step;
    EXPECT_FALSE(yard.right());
    EXPECT_EQ(yard.stop(), CraneYard::stops - 1);
}

TEST(Zik10Crane, LoweredGrabbersTakeTradeAndSetDownBlocks) {
    CraneYard yard;
    // Down at home from the start: the first press takes blocks 1 and 2 and rises.
    press(yard, "M");
    EXPECT_FALSE(yard.lowered());
    EXPECT_EQ(std::pair(yard.held(1), yard.held(2)), std::pair(1, 2));
    EXPECT_THAT(bays(yard), ElementsAre(none, none, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));

    // Over two full bays they trade, and the carriage comes up again.
    press(yard, "RRRM");
    EXPECT_FALSE(yard.lowered());
    EXPECT_EQ(std::pair(yard.held(1), yard.held(2)), std::pair(4, 5));
    EXPECT_THAT(bays(yard), ElementsAre(none, none, 3, 1, 2, 6, 7, 8, 9, 10, 11, 12));

    // Over one empty bay and one full, only the grabber over the full one trades.
    press(yard, "LLM");
    EXPECT_FALSE(yard.lowered());
    EXPECT_EQ(std::pair(yard.held(1), yard.held(2)), std::pair(4, 3));
    EXPECT_THAT(bays(yard), ElementsAre(none, none, 5, 1, 2, 6, 7, 8, 9, 10, 11, 12));

    // Over two empty bays they set down, and the carriage stays down; a step then leaves the bays as they are.
    press(yard, "LM");
    EXPECT_TRUE(yard.lowered());
    EXPECT_EQ(std::pair(yard.held(1), yard.held(2)), std::pair(none, none));
    press(yard, "R");
    EXPECT_THAT(bays(yard), ElementsAre(4, 3, 5, 1, 2, 6, 7, 8, 9, 10, 11, 12));
}

TEST(Zik10Crane, TheWalkthroughsPressesReachTheGoalFromTheStart) {
    CraneYard yard;
    press(yard, "RMRRMRMRRMRMLMRRRRMLMLMLMLLLLLMRMLLMLMRMLM");
    EXPECT_TRUE(yard.solved());
    EXPECT_THAT(bays(yard), ElementsAre(1, 4, 10, 9, 2, 5, 6, 8, 11, 3, 12, 7));
}

struct Zik10 : testing::Test, test::LevelRig {
    Zik10() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(Zik10, TheGoalOrderOpensNothingBeforeThePaperIsRead) {
    resume("zoom8");
    EXPECT_FALSE(gameMc["skip"].visible());
    EXPECT_FALSE(gameMc["mcHint_04"].visible());
    for (const char button : std::string_view("RMRRMRMRRMRMLMRRRRMLMLMLMLLLLLMRMLLMLMRMLM")) {
        tap(button == 'L' ? "puz8.left_arrw" : button == 'R' ? "puz8.right_arrw" : "puz8.move_arrw");
        wait(1s);
    }
    for (int bay = 1; bay <= CraneYard::bays; ++bay)
        EXPECT_EQ(gameMc["puz8." + Crane::bayName(bay)].frame(), CraneYard::goal.at(bay - 1)) << bay;
    EXPECT_FALSE(is("puzzlesolved43"));
}

TEST_F(Zik10, StartingOverLaysTheBlocksOutAgain) {
    resume("zoom8", {"puzzlesolved22"});
    tap("puz8.move_arrw");
    wait(1s);
    ASSERT_EQ(gameMc["puz8.q1"].frame(), CraneYard::none);
    tap("btn1");
    wait(1s);
    EXPECT_EQ(screen(), "zoom8");
    EXPECT_EQ(gameMc["puz8.q1"].frame(), 1);
    EXPECT_EQ(gameMc["puz8.hold_mc.h1"].frame(), CraneYard::none);
}

TEST_F(Zik10, TheWinchKeepsItsClueButStartsAgainAtItsFirstStop) {
    resume("zoom12", {"i3_hit"});
    for (int hit = 1; hit <= 4; ++hit) {
        tap("puz12.hit" + std::to_string(hit));
        wait(200ms);
    }
    EXPECT_TRUE(is("puzzlesolved35"));
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 5);
    tap("puz12.hit5");
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 1);

    tap("downbtn");
    wait(500ms);
    tap("zoom12");
    wait(500ms);
    ASSERT_EQ(screen(), "zoom12");
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 1);
    EXPECT_TRUE(is("puzzlesolved35"));
}

// A pull on the lever as it is still being set in the winch, early in the setting or as it settles, is made once it
// has settled: the disc turns on by one stop.
TEST_F(Zik10, APullOnTheLeverWhileItIsBeingSetTurnsTheDiscOnceItHasSettled) {
    resume("zoom12", {"i3_hit"});
    wait();
    const Point lever = pointOn("puz12.hit1");
    for (const stage::Millis early : {100ms, 700ms, 1100ms}) {
        SCOPED_TRACE(early.count());
        resume("zoom12", {}, {3});
        wait();
        use(3, "puz12");
        wait(early);
        ASSERT_FALSE(gameMc.input());
        tap(lever);
        wait(2s);
        EXPECT_EQ(gameMc["puz12.disc"].frame(), 2);
    }
}

// The lever set in the winch has work still to do: a tap on the disc's hub is no tap on a thing that is done, and
// never shows the tick, which would say that the winch had nothing more to give.
TEST_F(Zik10, TheWinchWithItsLeverSetShowsNoTickAtATapOnItsDisc) {
    resume("zoom12", {"i3_hit"});
    wait();
    const stage::Clip disc = gameMc["puz12.disc"];
    tap(disc.bounds().centre());
    wait(50ms);
    EXPECT_FALSE(gameMc[doneSignName].showing());
}

// The winch as it was left, seen from the shed: the scene's copy shows the disc where the lever turned it, and the
// close-up, come back to, turns it back to its first stop before the lever takes it on.
TEST_F(Zik10, TheShedShowsTheWinchWhereItWasLeft) {
    resume("zoom12", {"i3_hit"});
    wait();
    for (int hit = 1; hit <= 4; ++hit) {
        tap("puz12.hit" + std::to_string(hit));
        wait(200ms);
    }
    ASSERT_EQ(gameMc["puz12.disc"].frame(), 5);
    tap("downbtn");
    wait(500ms);
    ASSERT_EQ(screen(), "main2");
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 5);
    tap("zoom12");
    wait(50ms);
    ASSERT_EQ(screen(), "zoom12");
    EXPECT_GT(gameMc["puz12.disc"].frame(), 1) << "it is seen to turn back";
    wait(1s);
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 1);
    tap("puz12.hit1");
    EXPECT_EQ(gameMc["puz12.disc"].frame(), 2);
}

// The office basin wants the bucket drawn up full from the well. The empty one, let go on the basin just as the tile
// has gone in and its place has lit up to ask for the bucket, does not go in, but it is no wrong item: nothing is red,
// the ring of "this first" opens where it was let go, and the bubble beside it shows the well, where it is filled.
TEST_F(Zik10, TheBasinSendsTheEmptyBucketToTheWell) {
    resume("zoom23", {tileHalf.flag, wellBucket.flag}, {tileHalf.id, wellBucket.id});
    wait();
    use(tileHalf.id, "puz23");
    wait(2s);
    ASSERT_TRUE(is("i18_hit"));
    const stage::Clip place = gameMc["puz23"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const std::vector<Screen> screens = room().screens;
    expectThisFirst(
        wellBucket.id, "puz23",
        [&] {
            const stage::Clip bubble = gameMc[firstWhatName];
            ASSERT_TRUE(bubble.visible());
            EXPECT_EQ(bubble.find(firstThingName).frame(),
                      std::ranges::find(screens, "zoom9", &Screen::label) - screens.begin() + 1);
        },
        1500ms);
    EXPECT_FALSE(is("i6_hit"));
}

// The crane's paper lies folded as every clue paper does: it says at once, on its face and not on its turned-up corner,
// that a tap opens it, and a tap anywhere on it does.
TEST_F(Zik10, TheCranesPaperCuesItsOpeningAtOnceAndOpensAtATapAnywhereOnIt) {
    for (const Point share : {Point{0.15, 0.3}, Point{0.5, 0.5}, Point{0.9, 0.85}}) {
        resume("main3", {}, {cluePaper.id});
        tap(slotOf(cluePaper.id));
        wait(300ms);
        ASSERT_EQ(screen(), "iner4");
        const stage::Clip paper = gameMc["clue1"];
        const Rect face = paper.bounds();
        const stage::Clip cue = paper.find(openingCueName);
        ASSERT_TRUE(cue && cue.showing()) << "as the paper comes up";
        EXPECT_LT(cue.bounds().x, face.x + face.w * 0.75) << "on its face";
        tap(Point{face.x + face.w * share.x, face.y + face.h * share.y});
        wait(50ms);
        EXPECT_TRUE(is("puzzlesolved22")) << share.x << " " << share.y;
    }
}

// The basin's place asks for the bucket full, and says so at the close-up's own size: its water, in clear blue, fills a
// good part of it and runs over the rim down into its lower half, where a faint blue under the rim would pass for the
// empty bucket's outline.
TEST_F(Zik10, TheBasinsPlaceIsPlainlyABrimmingBucket) {
    resume("zoom23", {tileHalf.flag}, {tileHalf.id});
    wait();
    use(tileHalf.id, "puz23");
    wait(2s);
    const stage::Clip place = gameMc["puz23"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    const render::Image image = paintedArea(place.bounds());
    int water = 0;
    int below = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The water's own blue, deep and clear: not the light round a place, nor chalk over blue.
            const std::uint32_t pixel = image.row(y)[x];
            const int red = pixel >> 16 & 255, green = pixel >> 8 & 255, blue = pixel & 255;
            if (blue <= 170 || blue - green <= 70 || red >= 100) continue;
            ++water;
            if (y > image.height / 2) ++below;
        }
    EXPECT_GT(water, image.width * image.height / 10);
    EXPECT_GT(below, 40) << "it runs over the rim";
}

// The owl carved out of the log is a keepsake: nothing takes it, and nothing asks for it. Let go on any lock, box or
// place of the level, it is refused as a wrong item is, by the thing itself, and never answered as an item that is
// right but early, beside a light on what comes first.
TEST_F(Zik10, TheCarvedOwlIsRefusedEverywhereAsAWrongItem) {
    const std::function<bool(const stage::Clip&)> lit = [&lit](const stage::Clip& clip) {
        if (clip.glowing() && (clip.glow()->color == wantColour || clip.glow()->color == nextWantColour)) return true;
        return std::ranges::any_of(clip.children(), lit);
    };
    for (const Screen& screen : room().screens) {
        if (screen.kind == Screen::Kind::InnerView) continue;
        for (const Fixture& fixture : screen.fixtures) {
            SCOPED_TRACE(screen.label + " " + fixture.clip);
            resume(screen.label, {}, {carving.id});
            wait(1s);
            const auto before = flagsSet();
            const int refused = timesPlayed("refused");
            use(carving.id, fixture.clip);
            wait(60ms);
            EXPECT_EQ(timesPlayed("refused"), refused + 1);
            EXPECT_FALSE(lit(gameMc)) << "nothing lights as what comes first";
            EXPECT_EQ(flagsSet(), before);
            EXPECT_THAT(inventory(), ElementsAre(carving.id));
        }
    }
}

TEST_F(Zik10, SwitchesThrownOnAnEarlierVisitStayCounted) {
    resume("main4", {"puzzlesolved30", "puzzlesolved31", "puzzlesolved33"}, {switchPlate.id});
    tap(slotOf(switchPlate.id));
    ASSERT_EQ(screen(), "iner6");
    EXPECT_TRUE(gameMc["board.lamp2"].visible());
    EXPECT_FALSE(gameMc["board.lamp3"].visible());
    EXPECT_FALSE(gameMc["board.code"].visible());
    tap("board.q3");
    wait(500ms);
    tap("board.q3");
    wait(500ms);
    EXPECT_EQ(gameMc["board.q3"].frame(), 1);
    EXPECT_FALSE(is("puzzlesolved24"));
    tap("board.q5");
    EXPECT_TRUE(is("puzzlesolved24"));
    // The code shows at once, without leaving the plate.
    EXPECT_TRUE(gameMc["board.code"].visible());
    // The last one springs back too, and the board never takes input away.
    EXPECT_TRUE(gameMc.input());
    wait(500ms);
    EXPECT_EQ(gameMc["board.q5"].frame(), 1);
}

TEST_F(Zik10, AGameLeftDuringTheEndingSeesItAgain) {
    resume("main5", {"i15_hit"});
    EXPECT_FALSE(gameMc.input());
    wait(8s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik10, TheOfficeBackDoorOpensOnceThePowderStoreIsUnlockedAndStaysOpen) {
    resume("main3");
    wait();
    EXPECT_EQ(gameMc["door1"].frame(), 1);
    EXPECT_FALSE(is({"puzzlesolved29"}));

    resume("main3", {"i15_hit"});
    wait(100ms);
    // It counts as open only once it has swung all the way.
    EXPECT_FALSE(is({"puzzlesolved29"}));
    wait();
    EXPECT_TRUE(is({"puzzlesolved29"}));
    const stage::Clip door = gameMc["door1"];
    EXPECT_EQ(door.frame(), door.frameCount());
    EXPECT_TRUE(gameMc.input());
}

TEST_F(Zik10, TheShedsMessageAndTheFuseBoxCountOnlyOnceWatchedToTheirEnd) {
    struct Show {
        std::string label;
        Needs before;
        std::string button;
        std::string flag;
        std::string reading;  // what stays on the screen once watched
    };
    for (const Show& show :
         {Show{"zoom17", {}, "puz17.screen1", "i13_hit", "puz17.message"},
          Show{"zoom18", {"puzzlesolved25", "i22_hit"}, "puz18.btn", "puzzlesolved37", "puz18.display"}}) {
        resume(show.label, show.before);
        EXPECT_FALSE(gameMc.find(show.reading).showing()) << show.label;
        tap(show.button);
        wait(100ms);
        EXPECT_FALSE(is(show.flag)) << show.label;
        EXPECT_FALSE(gameMc.input()) << show.label;
        wait(15s);
        EXPECT_TRUE(is(show.flag)) << show.label;
        EXPECT_TRUE(gameMc.input()) << show.label;
        EXPECT_TRUE(gameMc.find(show.reading).showing()) << show.label;
        // It can be watched again.
        tap(show.button);
        wait(100ms);
        EXPECT_FALSE(gameMc.input()) << show.label;
    }
}

// Where a player stood with the carved owl and the pliers: the office panel takes the pliers only once it is open,
// and it opens only after the shed's message has been watched; then it gives the key of the engine house chest.
TEST_F(Zik10, TheOfficePanelTakesThePliersOnlyOnceTheShedsMessageHasOpenedIt) {
    const std::vector<int> answer{1, 6, 6, 11, 9, 10, 7, 3, 8, 4};
    const auto enter = [this, &answer] {
        for (const int key : answer) {
            tap("puz25.q" + std::to_string(key));
            wait(300ms);
        }
        wait(2s);
    };
    resume("zoom25", {}, {carving.id, plier.id});
    enter();
    use(plier.id, "puz25");
    wait();
    EXPECT_FALSE(is({"puzzlesolved39"}));
    EXPECT_FALSE(is({"i20_hit"}));
    EXPECT_THAT(inventory(), ElementsAre(carving.id, plier.id));

    resume("zoom17", {}, {carving.id, plier.id});
    tap("puz17.screen1");
    wait(15s);
    ASSERT_TRUE(is({"i13_hit"}));
    resume("zoom25", {"i13_hit"}, {carving.id, plier.id});
    enter();
    ASSERT_TRUE(is({"puzzlesolved39"}));
    use(plier.id, "puz25");
    wait();
    EXPECT_TRUE(is({"i20_hit"}));
    tap("puz25.obj14");
    wait();
    EXPECT_THAT(inventory(), ElementsAre(carving.id, panelKey.id));
}

// Each hint shows once its clue is found and goes once its task is done; those without a clue show from the start.
TEST_F(Zik10, HintsFollowTheirCluesAndGoWithTheirTasks) {
    struct Case {
        std::string label;
        Needs flags;
        int hint;
        bool shown;
    };
    const std::vector<Case> cases{
        {"zoom5", {}, 1, false},
        {"zoom5", {"puzzlesolved4"}, 1, true},
        {"zoom5", {"puzzlesolved4", "puzzlesolved5"}, 1, false},
        {"zoom6", {}, 2, true},
        {"zoom6", {"i25_hit"}, 2, false},
        {"zoom7", {}, 3, false},
        {"zoom7", {"puzzlesolved35"}, 3, true},
        {"zoom8", {}, 4, false},
        {"zoom8", {"puzzlesolved22"}, 4, true},
        {"zoom12", {}, 6, true},
        {"zoom12", {"i3_hit"}, 6, false},
        {"zoom18", {"puzzlesolved25", "i22_hit"}, 8, true},
        {"zoom18", {"puzzlesolved25", "i22_hit", "puzzlesolved37"}, 8, false},
        {"zoom21", {}, 10, false},
        {"zoom21", {"i26_hit"}, 10, true},
        {"zoom24", {}, 12, false},
        {"zoom24", {"puzzlesolved19"}, 12, true},
        {"zoom25", {}, 13, false},
        {"zoom25", {"i13_hit", "puzzlesolved39"}, 13, true},
        {"zoom25", {"i13_hit", "puzzlesolved39", "i20_hit"}, 13, false},
        {"zoom26", {}, 14, false},
        {"zoom26", {"puzzlesolved37"}, 14, true},
        {"zoom33", {}, 16, false},
        {"zoom33", {"puzzlesolved24"}, 16, true},
        {"zoom38", {"i21_hit"}, 17, true},
        {"zoom39", {}, 18, false},
        {"zoom39", {"puzzlesolved38"}, 18, true},
    };
    for (const Case& hint : cases) {
        resume(hint.label, hint.flags);
        wait(1s);
        const std::string name = (hint.hint < 10 ? "mcHint_0" : "mcHint_") + std::to_string(hint.hint);
        EXPECT_EQ(gameMc[name].visible(), hint.shown) << hint.label << " with " << hint.flags.flags.size() << " flags";
    }
}

// Once what it held is taken, or what was made in it, a view stays until its close button; the item that was looked
// into then leaves the side bar.
TEST_F(Zik10, AViewWaitsForItsCloseButtonOnceWhatItGaveIsTaken) {
    expectViewKeptUntilClosed("main1", {"i1_hit"}, magnet.id, "magnet.obj25", hookedMagnet.id);
    expectViewKeptUntilClosed("main1", {"puzzlesolved21"}, woodBox.id, "box.obj26", plate.id);
    expectViewKeptUntilClosed("main1", {"i7_hit"}, limeLog.id, "wood.obj27", carving.id);
    expectViewKeptUntilClosed("main1", {"puzzlesolved23"}, ball.id, "ball.obj28", ballKey.id);
}

// The winch, the crane's buttons, the fuse box and the signal board work without a sound of their own.
TEST_F(Zik10, TheShedAndEngineHouseMachinesWorkInSilence) {
    const std::vector<std::string> sounds{"zik_click", "zik_slide"};
    expectSilentTaps("zoom12", {"i3_hit"}, {"puz12.hit1", "puz12.hit2"}, sounds, 1s);
    expectSilentTaps("zoom8", {}, {"puz8.right_arrw", "puz8.move_arrw", "puz8.left_arrw"}, sounds, 1s);
    expectSilentTaps("zoom18", {}, {"puz18.hit1"}, sounds, 1s);
    expectSilentTaps("zoom18", {"puzzlesolved25", "i22_hit"}, {"puz18.btn"}, sounds, 1s);
    expectSilentTaps("zoom38", {"i21_hit"}, {"puz38.b1", "puz38.b2", "puz38.b3"}, sounds, 1s);
}

// The signal board counts as opened only once its opening has played out: a game saved on the way opens it again.
TEST_F(Zik10, TheSignalBoardIsOpenOnlyOnceItsOpeningHasPlayed) {
    resume("zoom38", {"i21_hit"});
    wait();
    tap("puz38.b3");
    wait(100ms);
    EXPECT_FALSE(is("puzzlesolved40"));
    EXPECT_GT(gameMc["puz38"].frame(), 1) << "it plays at once";
    wait();
    EXPECT_TRUE(is("puzzlesolved40"));
}

// The crane opens with a slide and the key panels a moment after their last key, and all three leave the player free
// while they open.
TEST_F(Zik10, TheCraneAndTheKeyPanelsLeaveThePlayerFreeAsTheyOpen) {
    resume("zoom8", {"puzzlesolved22"});
    const int slides = timesPlayed("zik_slide");
    tap("skip");
    EXPECT_EQ(timesPlayed("zik_slide"), slides + 1);
    wait(100ms);
    EXPECT_TRUE(gameMc.input());
    EXPECT_GT(gameMc["puz8"].frame(), 1);

    struct Case {
        std::string label;
        Needs clue;
        std::vector<int> answer;
    };
    const std::vector<Case> cases{
        {"zoom25", {"i13_hit"}, {1, 6, 6, 11, 9, 10, 7, 3, 8, 4}},
        {"zoom39", {"puzzlesolved38"}, {7, 6, 1, 4, 2, 5, 8, 9}},
    };
    for (const Case& panel : cases) {
        SCOPED_TRACE(panel.label);
        resume(panel.label, panel.clue);
        const std::string clip = panel.label == "zoom25" ? "puz25" : "puz39";
        for (const int key : panel.answer) {
            wait(300ms);
            tap(clip + ".q" + std::to_string(key));
        }
        wait(100ms);
        EXPECT_EQ(gameMc[clip].frame(), 1) << "it waits a moment after the last key";
        EXPECT_TRUE(gameMc.input());
        wait(200ms);
        EXPECT_GT(gameMc[clip].frame(), 1);
        EXPECT_TRUE(gameMc.input());
    }
}

}  // namespace
}  // namespace vantorels::levels::zik::level10
