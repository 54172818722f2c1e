// What Prandel's levels add to the template: cut-scenes whose ends their case menu takes on from.
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level01/room.h"
#include "levels/pd_cut_scenes.h"
#include "render/painter.h"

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

// How bright the film between the cut-scene's black bars is painted now, from 0 to 1.
double filmBrightness(const stage::Stage& stage) {
    render::Painter painter(800, 480);
    painter.paint(stage);
    double sum = 0;
    int samples = 0;
    for (int y = 50; y < 380; y += 4)
        for (int x = 0; x < 800; x += 4, ++samples)
            for (const int shift : {0, 8, 16}) sum += painter.image().row(y)[x] >> shift & 255;
    return sum / (3.0 * 255 * samples);
}

// A cut-scene opens on its first picture as painted a while later, and not on the dark that later pictures fade up
// from, whether it follows the instructions or the last deed.
TEST_F(PrandelLevel1, EachCutSceneOpensOnItsFirstPicture) {
    const auto expectOpensOnItsPicture = [this](const char* label) {
        SCOPED_TRACE(label);
        ASSERT_EQ(screen(), label);
        const double atOnce = filmBrightness(stage);
        wait(1s);
        EXPECT_GT(atOnce, 0.9 * filmBrightness(stage));
    };
    start();
    tap("btnPlay");
    tap("backbtn");
    expectOpensOnItsPicture("promo1");

    resume("zoom18", {"cage_open"}, {knife.id});
    use(knife.id, "cagemc");
    for (int step = 0; step < 500 && screen() != "promo2"; ++step) stage.advance(10ms);
    expectOpensOnItsPicture("promo2");
}

// A deed in a close-up whose only change is on its scene, a lamp there or a hotspot that comes, is watched there as it
// has played; one that changes its own close-up or gives something stays where it was done.
TEST(PrandelDeeds, ThoseThatChangeOnlyTheirSceneAreWatchedThere) {
    constexpr Item key{1, "key", "key_taken"};
    const auto table = [&](Options options) {
        return resolved(
            {.options = options,
             .screens = {scene("main1").shows("lamp", "lit"), closeUp("zoom1", "main1", "switchmc").click("lit"),
                         closeUp("zoom2", "main1", "boxmc").click("open").shows("boxmc.inside", "open"),
                         closeUp("zoom3", "main1", "safemc").click("unlocked").gives(key),
                         closeUp("zoom4", "main1", "levermc").click("raised"),
                         closeUp("zoom5", "main1").shownWhen("raised")}});
    };
    const auto goesTo = [](const Room& room, std::string_view label) {
        return room.find(label)->fixtures.front().phases.back().goesTo;
    };
    const Room room = table(standardOptions(false));
    EXPECT_EQ(goesTo(room, "zoom1"), "main1");
    EXPECT_EQ(goesTo(room, "zoom2"), "");
    EXPECT_EQ(goesTo(room, "zoom3"), "");
    EXPECT_EQ(goesTo(room, "zoom4"), "main1");
    EXPECT_EQ(goesTo(table({}), "zoom1"), "") << "a level whose template keeps the player in the close-up";
}

// The crane's levers, pulled in the diagram's order, take the player back to the pier, where the crane is seen to
// lift the container off the shed door.
TEST_F(PrandelLevel1, TheCranesLeversAreWatchedOnThePier) {
    resume("zoom6", {"crane_on", "crane_oiled", "diagram_seen"});
    for (const char* lever : {"cabmc.n3", "cabmc.n1", "cabmc.n4", "cabmc.n2"}) tap(lever);
    wait(4s);
    ASSERT_TRUE(is("container_lifted"));
    EXPECT_EQ(screen(), "main10");
    EXPECT_TRUE((*this)["hoisted"].showing());
}

}  // namespace
}  // namespace vantorels::levels::pd::level01
