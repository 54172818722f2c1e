// A tap that meets nothing that takes it is answered by a faint ring where it landed, and one on a thing whose item
// is set in it and has done its part by a tick; a tap that something takes is answered by that thing alone.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item medal{.id = 1, .name = "medal", .flag = "medal1_taken"};
constexpr Item key{.id = 2, .name = "key", .flag = "key2_taken"};

// A study with a chest to look into, whose latch beside it opens it too, a door on, a key in hand that nothing in the
// room takes, and a safe in the close-up that it opens.
Room studyRoom() {
    Options options;
    options.aliases = {{"latch", "zoom1"}};
    return {.number = 1,
            .saveFile = "baretaps.conf",
            .options = std::move(options),
            .screens = {scene("main1").leadsTo("main2"), scene("main2").leadsTo("main1"),
                        closeUp("zoom1", "main1", "chest").click("chest_open").gives(medal, "medal"),
                        closeUp("zoom2", "main1", "safe").drop(key, "safe_open")},
            .otherItems = {medal, key}};
}

movie::Movie studyMovie() {
    LevelArt art(studyRoom());
    art.item(medal, art::icon("medal", art::gold));
    art.item(key, art::icon("key", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {400, 440}, 120, art::chest(art::oak, art::brass));
    scene.onWall("zoom2", {660, 170}, 90, {art::wallSafe(), keyhole()});
    scene.extras().put(art::Picture().hitArea(art::box(around({250, 420}, 60, 60))), "latch");
    scene.passage("main2", {600, 300}, art::ui::Sign::Up);
    art.scene("main2", art::study()).passage("main1", {359, 446}, art::ui::Sign::Down);
    return art.finish(zik::look(), art.screen("main1").still());
}

struct BareTaps : testing::Test, test::LevelRig {
    BareTaps() : LevelRig(zik::makeLevel, studyRoom(), studyMovie()) {}

    stage::Clip ring() const { return gameMc[tapRingName]; }
    // Whether the ring came up, within a moment of the tap, around that point.
    bool ringsAt(Point at) {
        wait(50ms);
        const bool around = ring().showing() && distance(ring().bounds().centre(), at) < 3;
        wait();
        return around;
    }
};

TEST_F(BareTaps, ATapOnTheBareSetOpensAFadingRingWhereItLanded) {
    for (const auto& [label, at] : {std::pair{"main1", Point{200, 150}}, std::pair{"main1", Point{60, 400}},
                                    std::pair{"zoom1", Point{90, 300}}}) {
        resume(label);
        wait();
        tap(at);
        EXPECT_TRUE(ringsAt(at)) << "on " << label;
        EXPECT_FALSE(ring().showing()) << "the ring is gone a moment later";
        EXPECT_EQ(screen(), label) << "the tap led nowhere";
    }
}

// A shot taken well after the finger has left still finds the ring whole; it fades soon after, and the next press
// clears it at once, so that it never stands over what comes next.
TEST_F(BareTaps, TheRingHoldsAMomentThenFadesAndGoesAtTheNextPress) {
    resume("main1");
    wait();
    const Point at{200, 150};
    tap(at);
    wait(ringHolds - 20ms);
    EXPECT_TRUE(ring().showing());
    EXPECT_GT(ring().pose().alpha, 0.95) << "still whole";
    wait(ringFades + 60ms);
    EXPECT_FALSE(ring().showing()) << "gone within about a second";

    tap(at);
    wait(200ms);
    ASSERT_TRUE(ring().showing());
    stage.pointerPress({300, 300});
    EXPECT_FALSE(ring().showing()) << "the next press clears it";
    stage.pointerRelease({300, 300});
}

// A prop that has done all it does takes no more taps: a tap on it is answered as one on the bare set.
TEST_F(BareTaps, ATapOnAPropThatHasNothingMoreToDoOpensTheRing) {
    resume("zoom1", {"chest_open", medal.flag}, {medal.id});
    wait();
    const Rect chest = gameMc["chest"].bounds();
    const Point at{chest.x + chest.w * 0.2, chest.y + chest.h * 0.8};
    ASSERT_TRUE(gameMc["chest"].contains(stage.clipAt(at, stage::InputOff::Counts))) << "the tap lands on the chest";
    tap(at);
    EXPECT_TRUE(ringsAt(at));
}

// Set in its place, the key has done its part: a tap on it says so, and never that nothing is there, which reads as a
// failure. A prop whose last deed was a tap, above, still rings. The tick stands in the middle of the thing wherever
// on it the tap landed, so that a tap at its edge is not read as said of what lies beside it.
TEST_F(BareTaps, ATapOnAThingWhoseItemIsSetAndDoneShowsATickAndNoRing) {
    resume("zoom2", {key.flag, "safe_open"});
    wait();
    const Rect safe = gameMc["safe"].bounds();
    const stage::Clip done = gameMc[doneSignName];
    for (const Point at : {safe.centre(), safe.at(0.1, 0.85)}) {
        ASSERT_TRUE(gameMc["safe"].contains(stage.clipAt(at, stage::InputOff::Counts)));
        tap(at);
        wait(50ms);
        EXPECT_TRUE(done.showing());
        EXPECT_LT(distance(done.bounds().centre(), safe.centre()), 3) << "at " << at.x << ", " << at.y;
        EXPECT_FALSE(ring().showing());
        wait();
        EXPECT_FALSE(done.showing()) << "gone a moment later";
    }
}

TEST_F(BareTaps, ATapThatSomethingTakesOpensNoRing) {
    resume("main1", {key.flag}, {key.id});
    wait();
    const Rect coins = gameMc["txtCoins"].bounds();
    const Point purse{coins.x - 15, coins.centre().y};
    for (const Point at : {pointOn("zoom1"), pointOn("pausebut"), coins.centre(), purse, Point{760, 470}}) {
        resume("main1", {key.flag}, {key.id});
        wait();
        tap(at);
        EXPECT_FALSE(ringsAt(at)) << "at " << at.x << ", " << at.y;
        if (HasFailure()) return;
    }
    resume("main1");
    wait();
    const Point way = pointOn("main2");
    tap(way);
    EXPECT_FALSE(ringsAt(way)) << "a way out";
    EXPECT_EQ(screen(), "main2");

    // What a tap opens answers it: no ring is left standing over the close-up at the finger.
    resume("main1");
    wait();
    const Point latch = pointOn("latch");
    tap(latch);
    EXPECT_EQ(screen(), "zoom1");
    EXPECT_FALSE(ringsAt(latch)) << "a latch that opens its close-up";
}

// A slot that shows no item answers a tap, and a drag begun on it, as the bare set does: the ring opens where the
// finger came down. A tap on an item that holds nothing to look into lifts it a little in its slot, and opens no ring,
// which would say that nothing is there.
TEST_F(BareTaps, ATapOrADragOnAnEmptySlotOpensTheRingAndATapOnAnItemWithNothingInsideLiftsIt) {
    resume("main1", {key.flag}, {key.id});
    wait();
    const Point keySlot = slotOf(key.id);
    const stage::Clip keyPicture = gameMc["mcContent.mcContainer.i1"];
    tap(keySlot);
    wait(100ms);
    EXPECT_GT(keyPicture.pose().scaleX, 1.1) << "lifted";
    EXPECT_FALSE(ringsAt(keySlot)) << "a key, which holds no view";
    wait(1s);
    EXPECT_EQ(keyPicture.pose().scaleX, 1) << "and put down again";
    EXPECT_EQ(screen(), "main1");
    const Rect held = keyPicture.bounds();
    const Point empty = held.centre() + Point{0, held.h};
    tap(empty);
    EXPECT_TRUE(ringsAt(empty)) << "a tap";
    stage.pointerPress(empty);
    for (int step = 1; step <= 10; ++step) stage.pointerMove(empty + (Point{200, 150} - empty) * (step / 10.0));
    stage.pointerRelease({200, 150});
    EXPECT_TRUE(ringsAt(empty)) << "a drag";
    EXPECT_EQ(inventory(), (std::vector<int>{key.id}));
}

// A drop that nothing takes is refused where it was let go, on scenery as on the bare set: a red ring flashes there,
// and the ring, which answers a tap, stays away. Let go over the side bar, the item's own slot says it.
TEST_F(BareTaps, AnItemLetGoWhereNothingTakesItFlashesRedThereAndOpensNoRing) {
    const auto refused = [&] { return gameMc[refusedSignName]; };
    const auto letGoAt = [&](Point at) {
        resume("main1", {key.flag}, {key.id});
        wait();
        const Point from = slotOf(key.id);
        stage.pointerPress(from);
        for (int step = 1; step <= 10; ++step) stage.pointerMove(from + (at - from) * (step / 10.0));
        stage.pointerRelease(at);
        wait(50ms);
    };
    for (const Point at : {Point{200, 150}, Point{60, 400}}) {
        letGoAt(at);
        EXPECT_TRUE(refused().showing()) << "at " << at.x << ", " << at.y;
        EXPECT_LT(distance(refused().bounds().centre(), at), 3);
        EXPECT_TRUE(refused().glowing()) << "in the red of a no";
        EXPECT_FALSE(ringsAt(at));
        EXPECT_FALSE(refused().showing()) << "gone a moment later";
        EXPECT_EQ(inventory(), (std::vector<int>{key.id}));
    }
    letGoAt(slotOf(key.id) + Point{0, 90});
    EXPECT_FALSE(refused().showing()) << "over the side bar";
    wait();
}

}  // namespace
}  // namespace vantorels::levels
