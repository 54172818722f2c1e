// The template and the stock close-ups, tried on Zik level 1.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level01/room.h"

namespace vantorels::levels::zik::level01 {

movie::Movie draw();

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Template : testing::Test, test::LevelRig {
    explicit Template(Room level = room()) : LevelRig(makeLevel, std::move(level), draw()) {}

    bool slotShows(int slot) const { return gameMc["mcContent.mcContainer.i" + std::to_string(slot)].visible(); }
};

TEST_F(Template, PlayOverASavedGameAsksFirstAndEmptiesOnlyTheRecordInMemory) {
    start();
    EXPECT_FALSE(gameMc["btnContinue"].visible());
    EXPECT_EQ(gameMc["txtCoins"].text(), "70");

    resume("zoom3", "stick_taken", {3});
    EXPECT_EQ(screen(), "zoom3");
    start();
    tap("btnPlay");
    EXPECT_EQ(screen(), "start");
    tap("mc_Indication.btnPlay");
    EXPECT_EQ(screen(), "inst");
    EXPECT_TRUE(saves.readRecord("zik1_01.conf")->contains("stick_taken"));

    tap("backbtn");
    EXPECT_EQ(screen(), "main1");
    EXPECT_FALSE(is("stick_taken"));
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(Template, TheRecordHasItsKeysAndSlotEntries) {
    resume("zoom2");
    tap("m2zm2");
    EXPECT_FALSE(is("stick_taken")) << "an item is taken when it lands";
    EXPECT_FALSE(gameMc.input());
    wait(2s);
    tap("Home_btn");

    const storage::Object record = *saves.readRecord("zik1_01.conf");
    EXPECT_EQ(record.at("inven1"), storage::Value(storage::Array{true, true, 3, "i3"}));
    EXPECT_EQ(record.at("inven34"), storage::Value(storage::Array{}));
    EXPECT_EQ(record.at("stick_taken"), true);
    EXPECT_EQ(record.at("labelname"), "zoom2");
    EXPECT_EQ(record.at("saved"), "saved");
    EXPECT_EQ(record.at("timeCount"), 2);
}

TEST_F(Template, ADamagedRecordResumesAtTheFirstSceneWithTheItemsThatExist) {
    for (const char* label : {"zoom99", "iner1", "zoom38", "cong", ""}) {
        resume(label, {}, {3, 99, -1, 3, 8});
        EXPECT_EQ(screen(), "main1") << label;
        EXPECT_THAT(inventory(), ElementsAre(3, 8));
    }
}

TEST_F(Template, TheTimerCountsOnlyWhileUnpaused) {
    start();
    tap("btnPlay");
    tap("backbtn");
    EXPECT_EQ(gameMc["timeText"].text(), "0:0");
    wait(65s);
    EXPECT_EQ(gameMc["timeText"].text(), "01:05");

    tap("pausebut");
    EXPECT_THAT(calls, ElementsAre("popMcFun"));
    wait(10s);
    level().soundreset();
    EXPECT_EQ(audio.audibleLoops(), 1);
    wait(5935s);
    EXPECT_EQ(gameMc["timeText"].text(), "100:00");
}

struct OwnPausePanel : Template {
    static Room withOwnPanel() {
        Room level = room();
        level.options.pause = PauseStyle::OwnPanel;
        return level;
    }
    OwnPausePanel() : Template(withOwnPanel()) {}
};

TEST_F(OwnPausePanel, KeepsTimerAndMusicStoppedAfterAReturnFromTheBackground) {
    resume("main2");
    tap("pausebut");
    level().pause();
    level().soundreset();
    wait(5s);
    EXPECT_EQ(level().record().timeCount(), 0);
    EXPECT_EQ(audio.audibleLoops(), 0);
    EXPECT_THAT(calls, IsEmpty());

    tap("pauseMc.MC");
    wait(5s);
    EXPECT_EQ(level().record().timeCount(), 5);
    EXPECT_EQ(audio.audibleLoops(), 1);
}

struct DropByPixel : Template {
    static Room withExactMirror() {
        Room level = room();
        Screen& mirror = *std::ranges::find(level.screens, "zoom15", &Screen::label);
        std::get<Drop>(mirror.fixtures.front().phases.front().task).byPixel = true;
        return level;
    }
    DropByPixel() : Template(withExactMirror()) {}
};

TEST_F(DropByPixel, MissesInTheCornerOfARoundTargetsBox) {
    resume("zoom15", {}, {17});
    const Point corner = gameMc["m3zm15"].bounds().inset(-20).at(0, 1);
    stage.pointerPress(slotOf(17));
    stage.pointerMove(corner);
    ASSERT_TRUE(gameMc["m3zm15"].overlaps(gameMc["mcContent.mcContainer.i1"]));
    stage.pointerRelease(corner);
    EXPECT_FALSE(is("i17_hit"));
    use(17, "m3zm15");
    EXPECT_TRUE(is("i17_hit"));
}

TEST_F(Template, TheSoundPanelSilencesMusicAndEffectsApart) {
    resume("zoom11");
    tap("btnMute");
    tap("_soundmc.btnMusic");
    tap("_soundmc.btnQuieter");
    tap("_soundmc.btnClose");
    tap("m3zm11.n1");
    EXPECT_EQ(audio.audibleLoops(), 0);
    EXPECT_EQ(timesPlayed("zik_click"), 1);
    EXPECT_LT(audio.played.back().volume, 1);

    tap("btnMute");
    tap("_soundmc.btnEffects");
    tap("_soundmc.btnClose");
    tap("m3zm11.n1");
    EXPECT_EQ(timesPlayed("zik_click"), 1);
}

TEST_F(Template, HelpButtonsPassTheGlobalLevelNumberAndHintsAreRecorded) {
    resume("zoom3");
    tap("WalkThroughMc");
    tap("commentMc");
    tap("pelmorabtn");
    EXPECT_THAT(calls, ElementsAre("WalkThroughfun 22", "rateusFun 22", "gameURL"));

    tap("mcHint_03");
    EXPECT_EQ(gameMc["mcHintContainer"].frame(), 3);
    EXPECT_EQ(level().record().data().at("arrShownHint2"), storage::Value(storage::Array{3}));
    tap(stageRect.centre());
    EXPECT_FALSE(gameMc["mcHintContainer"].visible());
}

// The bulb looks the same whether or not a hint waits on the screen, and a tap on it always answers: with the hint
// that waits here, or else with the way to where one does, which is no hint shown.
TEST_F(Template, TheBulbLooksTheSameAndAnswersATapWhetherOrNotAHintWaits) {
    resume("zoom11", "cluepaper_taken", {13});
    ASSERT_FALSE(gameMc["mcHint_07"].visible());
    ASSERT_TRUE(gameMc["mcNoHint"].showing());
    const Rect bulb = gameMc["mcNoHint"].bounds().inset(-16);  // with room for any light round it
    const render::Image noneWaits = paintedArea(bulb);
    tap("mcNoHint");
    EXPECT_TRUE(gameMc["mcHintContainer"].visible());
    EXPECT_FALSE(level().record().data().contains("arrShownHint2"));
    tap(stageRect.centre());
    EXPECT_FALSE(gameMc["mcHintContainer"].visible());

    resume("zoom11", {"cluepaper_taken", "puzzlesolved4"}, {13, 3});
    ASSERT_TRUE(gameMc["mcHint_07"].showing());
    EXPECT_FALSE(gameMc["mcNoHint"].visible()) << "one bulb stands for help";
    EXPECT_LT(test::apart(paintedArea(bulb), noneWaits), 0.002);
    tap("mcHint_07");
    EXPECT_TRUE(gameMc["mcHintContainer"].visible());
    EXPECT_EQ(gameMc["mcHintContainer"].frame(), 7);
}

TEST_F(Template, ALockNeedsItsClueItsAnswerAndItsHandle) {
    resume("zoom11", "cluepaper_taken", {13});
    EXPECT_FALSE(gameMc["mcHint_07"].visible());
    turnDials("m3zm11.n", {9, 7, 10, 5});
    tap("m3zm11.lock1");
    EXPECT_FALSE(is("num1_corrected"));
    tap("m3zm11.n3");
    EXPECT_EQ(gameMc["m3zm11.n3"].frame(), 1) << "the last frame is passed over";

    resume("zoom11", {"cluepaper_taken", "puzzlesolved4"}, {13, 3});
    EXPECT_TRUE(gameMc["mcHint_07"].visible());
    turnDials("m3zm11.n", {9, 7, 10, 4});
    tap("m3zm11.lock1");
    tap("m3zm11.n4");
    EXPECT_FALSE(is("num1_corrected"));
    tap("m3zm11.lock1");
    EXPECT_TRUE(is("num1_corrected"));
    EXPECT_EQ(timesPlayed("zik_slide"), 1);
    wait(290ms);
    EXPECT_EQ(gameMc["m3zm11"].frame(), 1);
    EXPECT_FALSE(gameMc.input());
    wait();
    EXPECT_THAT(inventory(), ElementsAre(3));
    EXPECT_FALSE(gameMc["mcHint_07"].visible());
}

TEST_F(Template, EachRewardOnASceneGivesItsOwnItem) {
    resume("main2", {"puzzlesolved11", "i3_hit"});
    for (const char* reward : {"m2zm1.mc", "m2mc1", "m2zm3.mc"}) {
        tap(reward);
        wait();
    }
    EXPECT_THAT(inventory(), ElementsAre(1, 28, 2));
    tap(gameMc["m2zm1.mc"].positionOnStage());
    EXPECT_EQ(screen(), "zoom1");
    EXPECT_FALSE(gameMc["m2zm1.mc"].visible());
}

TEST_F(Template, ADragThatEndsInAnyOtherWayPutsTheItemBack) {
    resume("zoom3", {}, {4, 3, 9});
    const Point home = slotOf(3);
    const Point target = gameMc["m2zm3.a1"].bounds().centre();
    const std::vector<stage::Script> endings{[&] { stage.pointerLeave(); }, [&] { level().pause(); }};
    for (const stage::Script& end : endings) {
        stage.pointerPress(home);
        stage.pointerMove(target);
        EXPECT_EQ(gameMc["txtObject"].text(), "stick");
        end();
        stage.pointerRelease(target);
        EXPECT_EQ(slotOf(3), home);
    }
    use(4, "m2zm3.a1");
    use(3, "downbtn");
    EXPECT_THAT(inventory(), ElementsAre(4, 3, 9));

    use(3, "m2zm3.a1");
    EXPECT_THAT(inventory(), ElementsAre(4, 9));
    EXPECT_FALSE(slotShows(3));
}

// The name of the item under the pointer belongs to its screen: another screen that comes while the pointer rests, as
// at the end of a move, does not show it, until the pointer moves over the item again.
TEST_F(Template, AHoveredNameGoesWithItsScreen) {
    resume("zoom3", {}, {3});
    const stage::Clip name = gameMc["txtObject"];
    stage.pointerMove(slotOf(3));
    EXPECT_EQ(name.text(), "stick");
    gameMc.gotoAndStop("main2");
    EXPECT_EQ(name.text(), "");
    stage.pointerMove(slotOf(3) + Point{2, 0});
    EXPECT_EQ(name.text(), "stick");
}

TEST_F(Template, ARefusedItemShakesAndSlidesBackToItsSlotWithASound) {
    resume("zoom3", {}, {4, 3, 9});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    const Point rest = slot.position();
    use(4, "m2zm3.a1");
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_NE(slot.position(), rest) << "it slides, and does not jump";
    EXPECT_TRUE(gameMc["m2zm3"].glowing()) << "the place that refused it flashes";
    wait(1s);
    EXPECT_EQ(slot.position(), rest);
    EXPECT_TRUE(gameMc["m2zm3"].glowing() && slot.glowing()) << "the no stays in sight a while, on place and item";
    wait(2s);
    EXPECT_FALSE(gameMc["m2zm3"].glowing() || slot.glowing());
    EXPECT_THAT(inventory(), ElementsAre(4, 3, 9));

    use(4, "mcContent.mcContainer.i3");
    EXPECT_EQ(timesPlayed("refused"), 2) << "another item in the side bar that does not take it says no too";
    wait(3s);
    const Point from = slotOf(4);
    const Point bare = gameMc["mcContent.mcContainer.i3"].bounds().centre() + Point{0, 150};
    stage.pointerPress(from);
    stage.pointerMove(bare);
    stage.pointerRelease(bare);
    EXPECT_EQ(timesPlayed("refused"), 2) << "an item let go over the bare side bar has only been put back";
    EXPECT_EQ(slot.position(), rest);
}

TEST_F(Template, ADropOnAScenesCopyIsMadeInItsCloseUp) {
    resume("main2", {}, {4, 3});
    use(4, "zoom3");
    EXPECT_EQ(screen(), "main2") << "a wrong item is refused on the scene, and the close-up stays shut";
    EXPECT_EQ(timesPlayed("refused"), 1);
    wait();
    EXPECT_THAT(inventory(), ElementsAre(4, 3));

    resume("main2", {}, {4, 3});
    use(3, "zoom3");
    EXPECT_EQ(screen(), "zoom3");
    EXPECT_TRUE(is("i3_hit"));
    EXPECT_THAT(inventory(), ElementsAre(4));

    resume("main2", "puzzlesolved11", {3});
    use(3, "zoom1");
    EXPECT_EQ(screen(), "main2") << "a close-up that takes nothing is not opened";
    EXPECT_EQ(timesPlayed("refused"), 2);
    EXPECT_TRUE(gameMc["m2zm1"].glowing()) << "its copy flashes";
}

TEST_F(Template, AnItemUsedUpGoesIntoThePlaceThatTookIt) {
    resume("zoom3", {}, {4, 3});
    use(3, "m2zm3.a1");
    // The place draws it from the moment it takes it: no copy of it lingers in hand, nor fades beside the place.
    EXPECT_FALSE(slotShows(2));
    for (int step = 0; step < 10; ++step) {
        wait(50ms);
        EXPECT_FALSE(slotShows(2));
    }

    resume("zoom5", "puzzlesolved3", {8, 3});
    tap(slotOf(8));
    // What it is made into, taken from its view, flies onto its slot and takes its place: the two never show
    // together, and nothing fades.
    tap("iner1mc.mc");
    for (int step = 0; step < 40; ++step) {
        wait(50ms);
        EXPECT_FALSE(slotShows(3));
    }
    EXPECT_THAT(inventory(), ElementsAre(10, 3));
    EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), 10);
    wait(2s);
    EXPECT_EQ(screen(), "iner1") << "with nothing left in it, the view still waits for its close button";
    tap("closeBtn");
    EXPECT_EQ(screen(), "zoom5");
    EXPECT_THAT(inventory(), ElementsAre(10, 3));
}

TEST_F(Template, ATapOnAnEmptyPlaceMakesItsRimPulseAndItJiggles) {
    resume("zoom25", {}, {22});
    const stage::Clip place = gameMc["m4zm25.emptyPlace"];
    const Point rest = place.position();
    tap("m4zm25.emptyPlace");
    ASSERT_TRUE(place.glowing());
    EXPECT_TRUE(place.glow()->inner) << "its rim lights from within, with no glow round it as round a thing to take";
    wait(60ms);
    EXPECT_NE(place.position(), rest) << "it shakes: it wants something, and is nothing to take";
    tap("m4zm25.emptyPlace");
    wait(1s);
    EXPECT_EQ(place.position(), rest) << "and comes to rest where it was, however often it is tapped";
    EXPECT_TRUE(place.glowing()) << "still lit for a glance";
    wait(2s);
    EXPECT_FALSE(place.glowing());
}

// A thing that opens at a tap cues it at once, and through any other press, as a glance must tell it from one that is
// only to be looked at.
TEST_F(Template, TheTapCueOfAThingThatOpensAtATapShowsAtOnce) {
    resume("zoom1");
    const stage::Clip cue = gameMc["m2zm1.openCue"];
    wait(300ms);
    EXPECT_TRUE(cue.visible());
    tap(Point{400, 470});
    EXPECT_TRUE(cue.visible()) << "another press leaves it";
    tap("m2zm1");
    wait();
    EXPECT_FALSE(gameMc["m2zm1"].find("openCue")) << "it goes with its task";
}

// What an inner view has made is the player's already: its hand shows at once, and stays through other taps.
TEST_F(Template, WhatAnInnerViewMakesShowsItsTapCueAtOnce) {
    resume("zoom5", "puzzlesolved3", {8, 3});
    tap(slotOf(8));
    wait();
    const stage::Clip cue = gameMc["iner1mc.mc.tapCue"];
    EXPECT_TRUE(cue.visible());
    tap(Point{300, 60});
    EXPECT_TRUE(cue.visible());
}

// Item 8 opens the first inner view, and 13 the second, where a tap finds a clue.
TEST_F(Template, AnItemWithAnInnerViewIsMarkedUntilTheViewIsSeenAndHoldsNothingMoreEvenAfterAContinue) {
    const auto marked = [this](int slot) {
        return gameMc["mcContent.mcContainer.i" + std::to_string(slot) + ".secret"].visible();
    };
    resume("zoom5", {}, {8, 13, 4});
    EXPECT_THAT((std::array{marked(1), marked(2), marked(3)}), ElementsAre(true, true, false));
    tap(slotOf(13));
    EXPECT_EQ(screen(), "iner2");
    EXPECT_TRUE(marked(2)) << "a look does not find what a tap would";
    tap("iner2mc");
    wait();
    EXPECT_FALSE(marked(2));
    tap("closeBtn");
    tap("Home_btn");

    start();
    tap("btnContinue");
    EXPECT_THAT((std::array{marked(1), marked(2)}), ElementsAre(true, false));

    resume("zoom5", "seen_iner2", {13});
    EXPECT_TRUE(marked(1)) << "a game saved with the view seen but its clue not found";
}

struct ViewThatOnlyShows : Template {
    static Room bareScroll() {
        Room level = room();
        std::ranges::find(level.screens, "iner2", &Screen::label)->fixtures.clear();
        return level;
    }
    ViewThatOnlyShows() : Template(bareScroll()) {}
};

// A view that keeps nothing of its own is remembered as looked into under a key of its own, so that its lens stays
// off after a break too.
TEST_F(ViewThatOnlyShows, IsMarkedUntilSeenAlsoAfterABreak) {
    resume("zoom5", {}, {13});
    const stage::Clip mark = gameMc["mcContent.mcContainer.i1.secret"];
    EXPECT_TRUE(mark.visible());
    tap(slotOf(13));
    EXPECT_FALSE(mark.visible());
    tap("closeBtn");
    wait();
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i1.secret"].visible());
    EXPECT_EQ(flagsSet(), std::set<std::string>{"seen_iner2"});

    resume("zoom5", "seen_iner2", {13});
    EXPECT_FALSE(gameMc["mcContent.mcContainer.i1.secret"].visible());
}

TEST_F(Template, AnItemWithAnInnerViewOpensOnATapAndIsDraggedOnAPressThatMoves) {
    resume("zoom3", "puzzlesolved3", {8, 3});
    const Point slot = slotOf(8);
    const auto press = [&](std::vector<Point> way) {
        stage.pointerPress(slot);
        for (const Point point : way) stage.pointerMove(point);
        stage.pointerRelease(way.empty() ? slot : way.back());
    };
    use(8, "m2zm3.a1");
    EXPECT_EQ(screen(), "zoom3") << "a refused drag opens nothing";
    EXPECT_EQ(timesPlayed("refused"), 1);
    wait(1s);
    press({slot + Point{-60, 0}, slot});
    EXPECT_EQ(screen(), "zoom3") << "nor does one put back";
    press({slot + Point{5, -3}});
    EXPECT_EQ(screen(), "iner1") << "a finger may wander a little during a tap";
}

struct ViewedItemInUse : Template {
    static Room bottleForTheTrunk() {
        Room level = room();
        Screen& trunk = *std::ranges::find(level.screens, "zoom3", &Screen::label);
        std::get<Drop>(trunk.fixtures.front().phases.front().task).items = {bottle};
        return level;
    }
    ViewedItemInUse() : Template(bottleForTheTrunk()) {}
};

TEST_F(ViewedItemInUse, CanBeDroppedOnThePlaceThatTakesIt) {
    resume("zoom3", "puzzlesolved3", {8, 3});
    use(8, "m2zm3.a1");
    EXPECT_TRUE(is("i3_hit"));
    EXPECT_EQ(screen(), "zoom3");
}

TEST_F(Template, ATapMadeWhileAnItemFliesIsMadeOnceItHasLanded) {
    resume("main2");
    const Point trunk = pointOn("zoom3");
    tap("m2mc1");
    ASSERT_FALSE(gameMc.input());
    tap(trunk + Point{4, 0});
    tap(trunk);
    EXPECT_EQ(screen(), "main2");
    wait();
    EXPECT_EQ(screen(), "zoom3") << "the last tap is made";

    resume("main2", {}, {4});
    tap("m2mc1");
    stage.pointerPress(trunk);
    stage.pointerMove(trunk + Point{0, 60});
    stage.pointerRelease(trunk + Point{0, 60});
    wait();
    EXPECT_EQ(screen(), "main2") << "a drag is no tap";

    resume("main2", {}, {4});
    const Point home = pointOn("Home_btn");
    tap("m2mc1");
    tap(home);
    wait(1500ms);
    EXPECT_EQ(screen(), "main2") << "nor is a late tap made on the controls that every screen shares";
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(stage.clipAt(home).glowing()) << "but it says no, so that the button does not look dead";

    resume("zoom2");
    const Point back = pointOn("downbtn");
    tap("m2zm2");
    tap(back);
    tap(back);
    wait();
    EXPECT_EQ(screen(), "main2") << "a late tap on the way out is made, and one more does not go on past";
}

TEST_F(Template, ADropMadeWhileAnItemFliesIsMadeOnceItHasLanded) {
    const auto drag = [this](Point from, Point to) {
        stage.pointerPress(from);
        stage.pointerMove(to);
        stage.pointerRelease(to);
    };
    resume("main2", {}, {3});
    const Point trunk = pointOn("zoom3");
    Point slot = slotOf(3);
    tap("m2mc1");
    ASSERT_FALSE(gameMc.input());
    drag(slot, trunk);
    EXPECT_FALSE(is("i3_hit"));
    wait();
    EXPECT_TRUE(is("i3_hit")) << "the item is carried to its place as it was drawn there";
    EXPECT_EQ(screen(), "zoom3");

    resume("main2", {}, {4, 3});
    slot = slotOf(4);
    tap("m2mc1");
    drag(slot, trunk);
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1) << "a wrong one is refused, as it would have been at once";
}

TEST_F(Template, TapsMadeWhileInputIsOffBeyondTheFirstFewSayNo) {
    resume("zoom2");
    const Point stick = pointOn("m2zm2");
    const Point back = pointOn("downbtn");
    tap(stick);
    ASSERT_FALSE(gameMc.input());
    for (int taps = 0; taps < 8; ++taps) tap(stick);
    tap(back);
    EXPECT_TRUE(stage.clipAt(back, stage::InputOff::Counts).glowing())
        << "the ninth flashes a no at once, on what it was aimed at";
    wait(1500ms);
    EXPECT_EQ(screen(), "zoom2") << "only the first eight are made, here where the stick lay";
}

TEST_F(Template, ATapMadeWhileInputIsOffLightsWhatItWillBeMadeOn) {
    resume("zoom2");
    const Point back = pointOn("downbtn");
    tap("m2zm2");
    ASSERT_FALSE(gameMc.input());
    tap(back);
    const stage::Clip way = stage.clipAt(back, stage::InputOff::Counts);
    EXPECT_TRUE(way.glowing()) << "the tap is seen to be taken while the move plays";
    wait();
    EXPECT_EQ(screen(), "main2") << "then it is made";
}

struct JumpAfterTheWheel : Template {
    static Room jumpingBack() {
        Room level = room();
        std::ranges::find(level.screens, "zoom1", &Screen::label)->fixtures.front().jump =
            Jump{.to = "main2", .after = 1s};
        return level;
    }
    JumpAfterTheWheel() : Template(jumpingBack()) {}
};

TEST_F(JumpAfterTheWheel, ATapMadeWhileInputIsOffNeverLandsOnAnotherScreen) {
    resume("main2");
    const Point trunk = pointOn("zoom3");
    tap("zoom1");
    tap("m2zm1");
    wait(200ms);
    ASSERT_FALSE(gameMc.input());
    tap(trunk);
    wait();
    EXPECT_EQ(screen(), "main2") << "it was aimed at the close-up";
}

TEST_F(Template, ASecondTapOnTheWayBackDoesNotLeadOnOutOfTheRoom) {
    resume("zoom14");
    const Point back = pointOn("downbtn");
    tap(back);
    ASSERT_EQ(screen(), "main3");
    wait(150ms);
    // Meanwhile it looks as live as it is a moment later: it is not drawn as a way that would not answer.
    EXPECT_EQ(stage.clipAt(back, stage::InputOff::Counts).pose().alpha, 1);
    tap(back);
    EXPECT_EQ(screen(), "main3");
    wait(1s);
    tap(back);
    EXPECT_EQ(screen(), "main2") << "a moment later the way out is alive";
}

// The strip scrolls to a new item, and keeps its scroll as an item goes and the others close up: no item in view
// before the gap moves, so the next press where one stood takes it. As another screen shows, it closes up at once, so
// that no item waits out of sight above a slot that stands empty.
TEST_F(Template, TheStripScrollsToANewItemAndKeepsItsScrollAsItemsGo) {
    resume("zoom2", {}, {4, 5, 6, 7, 9, 10});
    const Point top = slotOf(4);
    tap("m2zm2");
    wait();
    EXPECT_LT(distance(slotOf(5), top), 1);
    tap("btnUp");
    wait();
    EXPECT_EQ(slotOf(4), top);
    tap("btnDown");
    wait();

    tap("downbtn");
    tap("zoom3");
    wait();
    const Point seven = slotOf(7);
    const Point ten = slotOf(10);
    use(3, "m2zm3.a1");
    for (int step = 0; step < 60 && !gameMc.input(); ++step) wait(50ms);
    wait(500ms);
    EXPECT_EQ(slotOf(7), seven);
    EXPECT_EQ(slotOf(10), ten);
    tap("downbtn");
    wait();
    EXPECT_GT(slotOf(7).y, seven.y + 1);
    EXPECT_FALSE(gameMc["btnUp"].visible()) << "all that is left fits";
}

// The tabs that say more items lie up or down the strip stand at its ends, clear of every slot in view; a slot that
// has scrolled past an end is hidden there, and a press on the end takes nothing.
TEST_F(Template, TheStripsEndTabsCoverNoItem) {
    resume("zoom2", {}, {3, 4, 5, 6, 7, 8, 9, 10, 13, 16, 27});
    tap("btnDown");
    wait();
    const stage::Clip up = gameMc["btnUp"];
    const stage::Clip down = gameMc["btnDown"];
    ASSERT_TRUE(up.visible());
    ASSERT_TRUE(down.visible());
    int inView = 0;
    for (int slot = 1; slot <= 11; ++slot) {
        const Rect bounds = gameMc["mcContent.mcContainer.i" + std::to_string(slot)].bounds();
        if (bounds.y < up.bounds().bottom() - 1 || bounds.bottom() > down.bounds().y + 1) continue;
        ++inView;
        EXPECT_FALSE(bounds.inset(2).overlaps(up.bounds())) << slot;
        EXPECT_FALSE(bounds.inset(2).overlaps(down.bounds())) << slot;
    }
    EXPECT_EQ(inView, 6);
    const std::vector<int> held = inventory();
    const Point end{up.bounds().right() + 4, 3};
    stage.pointerPress(end);
    stage.pointerMove(end - Point{300, -100});
    stage.pointerRelease(end - Point{300, -100});
    wait();
    EXPECT_EQ(inventory(), held);
}

TEST_F(Template, AStrokeAlongTheStripScrollsItAndOneThatLeavesItCarriesTheItem) {
    resume("zoom2", {}, {4, 5, 6, 7, 9, 10, 13});
    const stage::Clip firstSlot = gameMc["mcContent.mcContainer.i1"];
    const double top = firstSlot.bounds().centre().y;
    ASSERT_TRUE(gameMc["btnDown"].visible());

    // Up the strip by a slot and a bit: it follows the finger and comes to rest on a whole slot.
    const Point from = slotOf(10);
    stage.pointerPress(from);
    stage.pointerMove(from - Point{0, 40});
    stage.pointerMove(from - Point{0, 100});
    stage.pointerRelease(from - Point{0, 100});
    wait();
    const double slot = firstSlot.bounds().h;
    EXPECT_NEAR(firstSlot.bounds().centre().y, top - slot, 1);
    EXPECT_TRUE(gameMc["btnUp"].visible());
    EXPECT_EQ(gameMc["btnUp.count"].text(), "1");
    EXPECT_FALSE(gameMc["btnDown"].visible());
    EXPECT_EQ(screen(), "zoom2");

    // Begun along the strip and then taken out of it, the stroke carries its item, and the strip stands as it did.
    const stage::Clip held = gameMc["mcContent.mcContainer.i5"];
    const Point home = held.bounds().centre();
    stage.pointerPress(home);
    stage.pointerMove(home + Point{0, 30});
    stage.pointerMove(home + Point{-300, 30});
    EXPECT_NEAR(firstSlot.bounds().centre().y, top - slot, 1);
    EXPECT_NEAR(held.bounds().centre().x, home.x - 300, 1);
    stage.pointerRelease(home + Point{-300, 30});
    wait();
    EXPECT_EQ(held.bounds().centre(), home);
    EXPECT_EQ(inventory().size(), 7U);
}

TEST_F(Template, ALentToolKeepsItsSlotAndStagesComeInOrder) {
    resume("zoom14", {}, {16, 27});
    use(16, "m3zm14");
    EXPECT_FALSE(slotShows(1));
    EXPECT_THAT(inventory(), ElementsAre(16, 27));
    wait();
    EXPECT_TRUE(slotShows(1));

    resume("zoom30", {}, {16, 27});
    use(16, "m4zm30");
    EXPECT_FALSE(is("i16_hit1"));
    resume("zoom30", "i27_hit", {16});
    EXPECT_EQ(gameMc["m4zm30"].label(), "s2");
    use(16, "m4zm30");
    wait();
    EXPECT_EQ(gameMc["m4zm30"].label(), "s3");
    EXPECT_THAT(inventory(), IsEmpty());
}

TEST_F(Template, AnInnerViewHoldsItsItemUntilItIsClosed) {
    // The item keeps its slot while it is looked into, but the slot shows nothing: the item is in the view. Another
    // item that has a view is not taken up meanwhile: it shows itself chosen, with no red, and the way out lights.
    resume("zoom5", {}, {8, 13});
    tap(slotOf(8));
    EXPECT_FALSE(slotShows(1));
    const Point other = slotOf(13);
    stage.pointerPress(other);
    stage.pointerMove(other - Point{300, 0});
    EXPECT_NEAR(gameMc["mcContent.mcContainer.i2"].bounds().centre().x, other.x, 1);
    stage.pointerRelease(other - Point{300, 0});
    EXPECT_EQ(timesPlayed("refused"), 0);
    EXPECT_TRUE(gameMc["closeBtn"].glowing());
    EXPECT_EQ(screen(), "iner1");
    EXPECT_EQ(level().record().labelname(), "zoom5");
    tap("closeBtn");
    EXPECT_TRUE(slotShows(1));
    EXPECT_THAT(inventory(), ElementsAre(8, 13));

    // What the view has made is taken along as it is left: the key is in the bottle's slot.
    resume("zoom5", "puzzlesolved3", {8, 13});
    tap(slotOf(8));
    tap("closeBtn");
    EXPECT_THAT(inventory(), ElementsAre(10, 13));
    EXPECT_TRUE(slotShows(1));
    EXPECT_EQ(gameMc["mcContent.mcContainer.i1"].frame(), 10);

    // Once what it held has been taken, the view of a used-up item stays open until its close button.
    resume("zoom5", "puzzlesolved3", {8, 13});
    tap(slotOf(8));
    tap("iner1mc.mc");
    wait(2s);
    EXPECT_EQ(screen(), "iner1");
    EXPECT_THAT(inventory(), ElementsAre(10, 13));
    tap("closeBtn");
    EXPECT_EQ(screen(), "zoom5");
    EXPECT_THAT(inventory(), ElementsAre(10, 13));

    resume("main3", "key2_taken", {8, 10});
    EXPECT_THAT(inventory(), ElementsAre(10));
}

TEST_F(Template, PassagesAndUncoveredThingsWaitForTheirFlags) {
    resume("main2", {}, {4});
    use(4, "m2door");
    EXPECT_FALSE(gameMc["main3"].visible()) << "until the door has opened";
    wait();
    tap("main3");
    EXPECT_FALSE(gameMc["main4"].visible());

    resume("main4", "i27_hit");
    EXPECT_FALSE(gameMc["zoom34"].visible());
}

TEST_F(Template, APuzzleForgetsItsMovesAndItsChoiceOnResetAndOnLeaving) {
    resume("zoom23");
    for (const std::vector<const char*>& way : {std::vector{"btn2"}, std::vector{"downbtn", "zoom23"}}) {
        tap("m4zm23.i1");
        tap("m4zm23.i2");
        wait();
        EXPECT_EQ(gameMc["m4zm23.i1"].frame(), 4);
        tap("m4zm23.i4");
        for (const char* button : way) tap(button);
        EXPECT_EQ(gameMc["m4zm23.i1"].frame(), 8);
        EXPECT_FALSE(gameMc["m4zm23.i4"].glowing());
    }
}

TEST_F(Template, ASkippedTileBoardPlaysOpenWithTheScreenStillLive) {
    for (const auto& [label, board, skip, reward] :
         {std::tuple{"zoom8", "m3zm8", "skip1", 7}, std::tuple{"zoom23", "m4zm23", "skip", 21}}) {
        resume(label);
        tap(skip);
        wait(300ms);
        EXPECT_TRUE(gameMc.input()) << board << " while it waits or plays";
        wait();
        tap(std::string(board) + ".mc");
        wait();
        EXPECT_EQ(inventory().back(), reward);
    }
}

TEST_F(Template, AGameLeftDuringItsEndingCanStillBeFinished) {
    resume("zoom37", "i32_hit");
    EXPECT_EQ(gameMc["m4zm37"].frame(), 69);
    tap("m4zm37.btn1");
    wait(1900ms);
    EXPECT_FALSE(gameMc["downbtn"].showing()) << "the level plays on into its end: a way back would lead nowhere";
    EXPECT_EQ(screen(), "zoom37");
    tap("Home_btn");
    wait();
    EXPECT_THAT(calls, ElementsAre("rootcallfunction"));

    start();
    tap("btnContinue");
    tap("m4zm37.btn1");
    wait(2s);
    EXPECT_THAT(calls, Contains("More_object"));
    EXPECT_EQ(gameMc["congUI.fgameCong.score"].text(), "1000000") << "no time has been played";
    tap("congUI.fgameCong.playagnbtn");
    EXPECT_FALSE(gameMc["btnContinue"].visible());
}

TEST(Score, IsAMillionOverThePlayTimeWithHalvesGoingUp) {
    EXPECT_EQ(scoreFor(3200), 313);
    EXPECT_EQ(scoreFor(7), 142857);
}

}  // namespace
}  // namespace vantorels::levels::zik::level01
