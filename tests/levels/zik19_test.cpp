// What the walkthrough of Zik level 19 does not reach: the lounge's knobs on a second visit, the lever's quiet pull,
// the safe's hint before its paper is read, the emptied containers and the plate behind the box.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level19/room.h"
#include "source_folder.h"

namespace vantorels::levels::zik::level19 {

movie::Movie draw();

namespace {

constexpr const char* walkthrough = SOURCE_FOLDER "/src/levels/zik/level19/walkthrough.txt";

struct Zik19 : testing::Test, test::LevelRig {
    Zik19() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path, int times = 1) {
        for (int time = 0; time < times; ++time) {
            tap(path);
            wait(500ms);
        }
    }
};

// The sideboard, and the safe that later stands in its place, are come to from the lobby without the sound of a way.
TEST_F(Zik19, TheSideboardAndItsSafeAreEnteredInSilence) {
    for (const auto& [flags, view] :
         std::vector<std::pair<Needs, std::string>>{{{}, "zoom7"}, {{"puzzlesolved6", "puzzlesolved9"}, "zoom8"}}) {
        resume("main1", flags);
        const int moves = timesPlayed("zik_arrowsnd");
        tap(view);
        ASSERT_EQ(screen(), view);
        EXPECT_EQ(timesPlayed("zik_arrowsnd"), moves) << view;
    }
}

TEST_F(Zik19, TheKnobsAreBackAtOneOnTheNextVisitAndOpenWithoutASlide) {
    resume("zoom34");
    tapAndWait("puz34.q2", 2);
    EXPECT_EQ(gameMc["puz34.q2"].frame(), 3);
    tapAndWait("downbtn");
    tapAndWait("zoom34");
    ASSERT_EQ(screen(), "zoom34");
    EXPECT_EQ(gameMc["puz34.q2"].frame(), 1);

    for (int knob = 2; knob < 8; ++knob) tapAndWait("puz34.q" + std::to_string(knob), knob - 1);
    tapAndWait("puz34.q8", 6);
    tap("puz34.q8");
    EXPECT_TRUE(is("puzzlesolved27"));
    EXPECT_TRUE(gameMc.input()) << "the player is free as the panel opens";
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
    EXPECT_EQ(timesPlayed("zik_click"), 0) << "the knobs turn without a sound";
}

// A container emptied of what it held keeps its slot, and its view stays open, until the player closes the view.
TEST_F(Zik19, AnEmptiedContainerKeepsItsSlotAndItsViewUntilItIsClosed) {
    struct Case {
        Item container;
        Needs done;
        std::string view;
        std::string thing;
        Item found;
    };
    for (const auto& [container, done, view, thing, found] :
         {Case{torchCase, {"puzzlesolved31"}, "iner3", "torch.obj32", torch},
          Case{matchbox, {"puzzlesolved34"}, "iner7", "matchbox.obj31", fireStick},
          Case{keyBox, {"i15_hit", "i30_hit"}, "iner8", "key.obj19", loungeKey}}) {
        Needs flags = done;
        flags.flags.emplace_back(container.flag);
        resume("main2", flags, {card1.id, container.id});
        tap(slotOf(container.id));
        wait(500ms);
        ASSERT_EQ(screen(), view);
        tap(thing);
        wait(2s);
        EXPECT_EQ(screen(), view);
        EXPECT_THAT(inventory(), testing::ElementsAre(card1.id, container.id, found.id)) << view;
        tapAndWait("closeBtn");
        EXPECT_EQ(screen(), "main2");
        EXPECT_THAT(inventory(), testing::ElementsAre(card1.id, found.id)) << view;
    }
}

// Once its parts are in, the welding torch is lit and the box gives its key: the view shows what they have become,
// lying to be taken, and no longer the torch unlit or the box shut behind it, nor when it is looked into again.
TEST_F(Zik19, AViewShowsWhatItsItemHasBecomeAndNotWhatItWas) {
    struct Case {
        Item item;
        Needs done;
        std::string view;
        std::string thing;
        std::string made;
    };
    for (const auto& [item, done, view, thing, made] :
         {Case{emptyTorch, {"i18_hit", "i31_hit"}, "iner5", "fire", "obj30"},
          Case{keyBox, {"i15_hit", "i30_hit"}, "iner8", "key", "obj19"}}) {
        SCOPED_TRACE(view);
        Needs flags = done;
        flags.flags.emplace_back(item.flag);
        resume("main2", flags, {item.id});
        // The torch goes along as what it has become once its view is left; the box stays, holding its key.
        const int visits = item.id == keyBox.id ? 2 : 1;
        for (int visit = 0; visit < visits; ++visit) {
            tap(slotOf(item.id));
            wait(1s);
            ASSERT_EQ(screen(), view);
            const stage::Clip lying = gameMc[thing + "." + made];
            ASSERT_TRUE(lying.showing());
            const Rect area = gameMc[thing].bounds();
            lying.setVisible(false);
            EXPECT_LT(paintedShare(gameMc[thing], area), 0.01) << "the view shows more than what lies to be taken";
            lying.setVisible(true);
            tapAndWait("closeBtn");
        }
    }
}

TEST_F(Zik19, ThePlateBehindTheCurtainIsFreeOnlyOnceTheBoxInFrontOfItIsTaken) {
    resume("zoom19", {"puzzlesolved17", "i32_hit"});
    const stage::Clip early = gameMc.find("puz19.obj33");
    EXPECT_FALSE(early && early.visible()) << "the plate waits behind the box";
    tapAndWait("puz19.obj14");
    wait();
    EXPECT_TRUE(is(keyBox.flag));
    tapAndWait("puz19.obj33");
    wait();
    EXPECT_TRUE(is(plate.flag));
}

TEST_F(Zik19, TheLastCardInLeavesInputOnWhileTheRackOpens) {
    resume("zoom17", {"card_hit1", "card_hit2"}, {card3.id});
    use(card3.id, "puz17");
    EXPECT_TRUE(is("puzzlesolved15"));
    EXPECT_TRUE(gameMc.input());
    wait();
    EXPECT_FALSE(is("obj12_taken"));
    EXPECT_TRUE(gameMc["puz17.obj12"].visible());
}

TEST_F(Zik19, TheLeverIsPulledWithoutASoundAndLeavesInputOn) {
    resume("zoom5", {"i2_hit"}, {});
    tap("puz5.lever");
    EXPECT_TRUE(is("puzzlesolved3"));
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
    EXPECT_TRUE(gameMc.input());
}

// What the copper key and the corkscrew free is seen where it lies, and goes to the side bar only when tapped.
TEST_F(Zik19, WhatTheCopperKeyOrTheCorkscrewFreesLiesToBeTaken) {
    for (const auto& [view, used, thing, given] : std::vector<std::tuple<std::string, Item, std::string, Item>>{
             {"zoom33", cellarKey, "puz33.obj25", wheel1}, {"zoom31", wineOpener, "puz31.obj23", wineLabel}}) {
        SCOPED_TRACE(view);
        resume(view, {}, {used.id});
        use(used.id, view == "zoom33" ? "puz33" : "puz31");
        wait(3s);
        EXPECT_FALSE(is(given.flag));
        EXPECT_TRUE(gameMc[thing].showing());
        tapAndWait(thing);
        wait();
        EXPECT_TRUE(is(given.flag));
    }
}

TEST_F(Zik19, TheSafesHintWaitsForItsPaperEvenBeforeItsDoorIsOpened) {
    resume("zoom8", {"puzzlesolved9"});
    EXPECT_FALSE(gameMc["mcHint_05"].visible());
    tapAndWait("downbtn");
    resume("zoom8", {"puzzlesolved9", "puzzlesolved23"});
    EXPECT_TRUE(gameMc["mcHint_05"].visible());
}

// The wheel board keeps the level live while its last move runs and in the wait before it is tested: a player who
// leaves then finds it solved, and its paper offered.
TEST_F(Zik19, LeavingTheWheelBoardInItsLastMoveOrJustAfterKeepsItSolved) {
    const std::vector<int> moves = test::boardTaps(walkthrough, "zoom23");
    ASSERT_FALSE(moves.empty());
    for (const stage::Millis leaves : {100ms, 800ms}) {
        SCOPED_TRACE(leaves.count());
        resume("zoom23");
        wait();
        for (std::size_t move = 0; move + 1 < moves.size(); ++move) {
            tap("puz23.i" + std::to_string(moves[move]));
            wait(600ms);
        }
        tap("puz23.i" + std::to_string(moves.back()));
        wait(leaves);
        EXPECT_TRUE(gameMc.input());
        EXPECT_FALSE(is("puzzlesolved20"));
        tap("downbtn");
        EXPECT_EQ(screen(), "main2");
        EXPECT_TRUE(is("puzzlesolved20"));
        wait();
        tap("zoom23");
        wait();
        tap("puz23.obj16");
        wait();
        EXPECT_TRUE(is("obj16_taken"));
    }
}

// The red box is opened with the steel rod: laid slantwise across a keyhole, the rod's place read as a key's, and a
// player went looking for another key. It lies level, as a bar slid through the hasp's eyes.
TEST_F(Zik19, TheRodsPlaceOnTheRedBoxLiesLevelAsABoltsAndNotSlantwiseAsAKeys) {
    resume("main2", {keyBox.flag, steelRod.flag}, {keyBox.id, steelRod.id});
    tap(slotOf(keyBox.id));
    wait(500ms);
    ASSERT_EQ(screen(), "iner8");
    const stage::Clip place = gameMc["key"].find(emptyPlaceName);
    ASSERT_TRUE(place && place.showing());
    // Where the place is painted: the part of its box that changes when it is hidden.
    const Rect box = place.bounds();
    const render::Image shown = paintedArea(box);
    place.hide();
    const render::Image bare = paintedArea(box);
    int left = shown.width, right = -1, top = shown.height, bottom = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.row(y)[x] != bare.row(y)[x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_GT(right - left, 2.5 * (bottom - top)) << right - left << " by " << bottom - top;
}

}  // namespace
}  // namespace vantorels::levels::zik::level19
