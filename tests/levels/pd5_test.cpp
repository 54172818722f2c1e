// Prandel 5 opens with its chase and begins play on the pilot boat's deck; her wheel waits for her engine.
#include "levels/hint_reach.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level05/room.h"
#include "levels/pd_cut_scenes.h"
#include "source_folder.h"

namespace vantorels::levels::pd::level05 {

movie::Movie draw();

namespace {

TEST(PilotBoatHints, EveryHintAsksForAStepThatCanBeTakenThen) {
    test::expectEveryHintDoable(room(), SOURCE_FOLDER "/src/levels/pd/level05/walkthrough.txt", "main1", true);
}

struct PrandelLevel5 : testing::Test, test::LevelRig {
    PrandelLevel5() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(PrandelLevel5, TheOpeningHandsOnToTheMenuWhichBeginsPlayOnTheDeck) {
    test::expectOpeningHandsOnTo(*this, "main1");
}

TEST_F(PrandelLevel5, TheWheelStaysPutOnTheCourseUntilTheEngineRuns) {
    // Before then a tap on the wheel says not yet, with no red: the wheel shakes, and the dead rev counter lights.
    resume("zoom14", {"course_read"});
    const stage::Clip helm = gameMc["wheelmc"];
    const Point rest = helm.position();
    tap("wheelmc.n1");
    wait(60ms);
    EXPECT_NE(helm.position(), rest);
    EXPECT_TRUE(gameMc["wheelmc.revsdead"].glowing());
    turnDials("wheelmc.n", {6});
    wait();
    EXPECT_FALSE(is("course_set"));
    EXPECT_EQ(timesPlayed("refused"), 0);

    const int refusals = timesPlayed("refused");
    resume("zoom14", {"course_read", "engine_running"});
    turnDials("wheelmc.n", {6});
    wait(5s);
    EXPECT_TRUE(is("course_set"));
    EXPECT_EQ(timesPlayed("refused"), refusals) << "a running boat's wheel turns without a refusal";
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

// Before its fuel and ignition, a press on a starting control lights the lamp of whichever is wanting, with no red.
TEST_F(PrandelLevel5, TheEngineTakesNoStartBeforeItsFuelAndIgnitionAndSaysSo) {
    const auto startHer = [this](const Needs& flags, const char* wanting) {
        resume("zoom18", flags);
        const int refusals = timesPlayed("refused");
        for (const char* control : {"enginemc.n3", "enginemc.n1", "enginemc.n4", "enginemc.n2"}) tap(control);
        const bool lit = !*wanting || gameMc[wanting].glowing();
        wait();
        return std::tuple{is("engine_running"), lit, timesPlayed("refused") > refusals};
    };
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "fuel_on"}, "ignitionwaits"),
              std::tuple(false, true, false));
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "ignition_on"}, "fuelwaits"),
              std::tuple(false, true, false));
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "fuel_on", "ignition_on"}, ""),
              std::tuple(true, true, false));
}

TEST_F(PrandelLevel5, TheJoinedFuelLinesStayInSightAMomentBeforeTheRoomComesBack) {
    resume("zoom17");
    for (const char* plate : {"n4", "n7", "n8", "n5", "n6", "n3", "n2", "n1", "n4", "n5", "n8", "n9"}) {
        tap("linesmc." + std::string(plate));
        wait(400ms);
    }
    EXPECT_TRUE(is("fuel_on"));
    wait(1s);
    EXPECT_EQ(screen(), "zoom17") << "the solved board is seen before the view closes";
    wait(3s);
    EXPECT_EQ(screen(), "main3");
}

}  // namespace
}  // namespace vantorels::levels::pd::level05
