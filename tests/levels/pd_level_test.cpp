// What Prandel's levels add to the template: cut-scenes whose ends their case menu takes on from.
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level01/room.h"
#include "levels/pd_cut_scenes.h"

namespace vantorels::levels::pd::level01 {

movie::Movie draw();

namespace {

using testing::ElementsAre;

struct PrandelLevel1 : testing::Test, test::LevelRig {
    PrandelLevel1() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel1, TheOpeningHandsOnToTheMenuWhichBeginsPlayOnItsScene) {
    start();
    tap("btnPlay");
    tap("backbtn");
    tap("startPromo.backbtn");
    EXPECT_EQ(screen(), "promo1");
    EXPECT_TRUE(calls.empty());
    tap("startPromo.backbtn");
    EXPECT_THAT(calls, ElementsAre("add_promo1"));
    EXPECT_FALSE(level().inPlay());

    // What the menu does on add_promo1.
    gameMc.gotoAndStop("main10");
    EXPECT_EQ(gameMc["timeText"].text(), "00:00") << "a new game's clock reads minutes and seconds from the start";
    EXPECT_TRUE(level().inPlay());
    EXPECT_EQ(level().record().labelname(), "main10");
    tap("zoom1");
    EXPECT_EQ(screen(), "zoom1");
}

TEST_F(PrandelLevel1, SkippingTheOpeningAsksTheMenuOnce) {
    start();
    tap("btnPlay");
    tap("backbtn");
    tap("startPromo.skipbtn");
    EXPECT_THAT(calls, ElementsAre("add_promo1"));
}

TEST_F(PrandelLevel1, TheEndingPlaysTheClosingSceneAndThenTheMenuShowsTheCompletion) {
    resume("zoom18", {"cage_open"}, {knife.id});
    use(knife.id, "cagemc");
    wait(5s);
    test::expectClosingSceneHandsOnToTheMenu(*this);

    gameMc.gotoAndStop("cong");
    EXPECT_THAT(calls, ElementsAre("add_promo", "More_object"));
}

}  // namespace
}  // namespace vantorels::levels::pd::level01
