// Prandel 5 opens with its chase and begins play on the pilot boat's deck; her wheel waits for her engine.
#include <span>

#include "levels/common/tasks.h"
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

// What a board waits for lights in chalk at a press on it, with no red and no refusal: it is early, not wrong.
bool litAsWaited(const stage::Clip& clip) {
    return clip.glow() && clip.glow()->color == wantColour;
}

TEST_F(PrandelLevel5, TheWheelStaysPutOnTheCourseUntilTheEngineRuns) {
    // Before then a tap on the wheel says not yet, with no red: the wheel shakes, and the dead rev counter lights.
    resume("zoom14", {"course_read"});
    const stage::Clip helm = gameMc["wheelmc"];
    const Point rest = helm.position();
    tap("wheelmc.n1");
    wait(60ms);
    EXPECT_NE(helm.position(), rest);
    EXPECT_TRUE(litAsWaited(gameMc["wheelmc." + waitingName("engine_running")]));
    turnDials("wheelmc.n", {6});
    wait(300ms);
    EXPECT_TRUE(litAsWaited(gameMc["wheelmc." + waitingName("engine_running")])) << "the dead rev counter";
    wait();
    EXPECT_FALSE(is("course_set"));
    EXPECT_EQ(timesPlayed("refused"), 0);

    resume("zoom14", {"course_read", "engine_running"});
    turnDials("wheelmc.n", {6});
    wait(5s);
    EXPECT_TRUE(is("course_set"));
    EXPECT_EQ(timesPlayed("refused"), 0) << "a running boat's wheel turns without a refusal";
    test::expectClosingSceneHandsOnToTheMenu(*this);
}

TEST_F(PrandelLevel5, TheEngineIsShutAndTakesNoStartBeforeItsFuelAndIgnitionAndLightsWhatItWaitsFor) {
    struct Case {
        Needs flags;
        bool runs;
        bool fuelLit;
        bool ignitionLit;
    };
    const Needs ready{"oil_filled", "crank_fitted", "card_read"};
    const auto with = [&ready](std::initializer_list<const char*> more) {
        Needs flags = ready;
        flags.flags.insert(flags.flags.end(), more.begin(), more.end());
        return flags;
    };
    for (const auto& [flags, runs, fuelLit, ignitionLit] : {
             Case{with({"fuel_on"}), false, false, true},
             Case{with({"ignition_on"}), false, true, false},
             Case{with({}), false, true, true},
             Case{with({"fuel_on", "ignition_on"}), true, false, false},
         }) {
        resume("zoom18", flags);
        const std::string name = flags.flags.back();
        EXPECT_EQ(gameMc["enginemc.unpowered"].showing(), !runs) << name << ": the controls are shut until both are on";
        const int refusals = timesPlayed("refused");
        for (const char* control : {"enginemc.n3", "enginemc.n1", "enginemc.n4", "enginemc.n2"}) tap(control);
        wait(300ms);
        EXPECT_EQ(litAsWaited(gameMc[waitingName("fuel_on")]), fuelLit) << name;
        EXPECT_EQ(litAsWaited(gameMc[waitingName("ignition_on")]), ignitionLit) << name;
        wait();
        EXPECT_EQ(is("engine_running"), runs) << name;
        EXPECT_EQ(timesPlayed("refused"), refusals) << name;
    }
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

// The joined lines ask for nothing more: their valve stands open, with no red on it that reads as a tap still shut.
TEST_F(PrandelLevel5, TheJoinedFuelLinesShowNoRedValve) {
    resume("zoom17", {"fuel_on"});
    wait(1s);
    ASSERT_EQ(screen(), "zoom17");
    const render::Image lines = paintedArea(gameMc["linesmc"].bounds());
    int red = 0;
    for (int y = 0; y < lines.height; ++y)
        for (const std::uint32_t pixel : std::span(lines.row(y), std::size_t(lines.width))) {
            const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
            if (r > 150 && r > 2 * g && r > 2 * b) ++red;
        }
    EXPECT_LT(red, 20) << "red pixels on the joined lines";
}

}  // namespace
}  // namespace vantorels::levels::pd::level05
