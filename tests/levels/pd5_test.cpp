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
    resume("zoom14", {"course_read"});
    turnDials("wheelmc.n", {6});
    wait();
    EXPECT_FALSE(is("course_set"));
    EXPECT_GE(timesPlayed("refused"), 1) << "a dead wheel says no to a tap";

    const int refusals = timesPlayed("refused");
    resume("zoom14", {"course_read", "engine_running"});
    turnDials("wheelmc.n", {6});
    wait(5s);
    EXPECT_TRUE(is("course_set"));
    EXPECT_EQ(timesPlayed("refused"), refusals) << "a running boat's wheel turns without a refusal";
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

TEST_F(PrandelLevel5, TheEngineTakesNoStartBeforeItsFuelAndIgnitionAndSaysSo) {
    const auto startHer = [this](const Needs& flags) {
        resume("zoom18", flags);
        const int refusals = timesPlayed("refused");
        for (const char* control : {"enginemc.n3", "enginemc.n1", "enginemc.n4", "enginemc.n2"}) tap(control);
        wait();
        return std::pair{is("engine_running"), timesPlayed("refused") > refusals};
    };
    const std::pair refused{false, true};
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "fuel_on"}), refused);
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "ignition_on"}), refused);
    EXPECT_EQ(startHer({"oil_filled", "crank_fitted", "card_read", "fuel_on", "ignition_on"}), std::pair(true, false));
}

// A tap on the gap of the sliding plates, which has nothing to shake, is refused by the plates beside it, which shake
// where they lie, with no red on them; the others stay still.
TEST_F(PrandelLevel5, ATapOnTheGapOfTheFuelLinesShakesThePlatesThatMayComeIntoIt) {
    resume("zoom17");
    wait(1s);
    std::vector<Point> homes;
    for (int plate = 1; plate <= 9; ++plate) homes.push_back((*this)["linesmc.n" + std::to_string(plate)].position());
    const int refusals = timesPlayed("refused");
    tap("linesmc.n5");  // the gap at the start
    wait(50ms);
    EXPECT_EQ(timesPlayed("refused"), refusals + 1);
    for (int plate = 1; plate <= 9; ++plate) {
        const stage::Clip clip = (*this)["linesmc.n" + std::to_string(plate)];
        const bool beside = plate == 2 || plate == 4 || plate == 6 || plate == 8;
        EXPECT_EQ(clip.position() != homes[plate - 1], beside) << "plate " << plate;
        EXPECT_FALSE(clip.glowing()) << "plate " << plate;
    }
    wait(1s);
    EXPECT_EQ((*this)["linesmc.n2"].position(), homes[1]);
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
