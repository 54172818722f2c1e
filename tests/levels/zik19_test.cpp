// What the walkthrough of Zik level 19 does not reach: the lounge's knobs on a second visit, the lever's quiet pull
// and the safe's hint before its paper is read.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level19/room.h"

namespace vantorels::levels::zik::level19 {

movie::Movie draw();

namespace {

struct Zik19 : testing::Test, test::LevelRig {
    Zik19() : LevelRig(makeLevel, room(), draw()) {}

    void tapAndWait(const std::string& path, int times = 1) {
        for (int time = 0; time < times; ++time) {
            tap(path);
            wait(500ms);
        }
    }
};

TEST_F(Zik19, TheKnobsAreBackAtOneOnTheNextVisitAndOpenWithoutASlide) {
    resume("zoom34");
    tapAndWait("puz34.q2", 2);
    EXPECT_EQ(gameMc["puz34.q2"].frame(), 3);
    tapAndWait("downbtn");
    tapAndWait("zoom34");
    ASSERT_EQ(screen(), "zoom34");
    EXPECT_EQ(gameMc["puz34.q2"].frame(), 1);

    for (int knob = 2; knob <= 8; ++knob) tapAndWait("puz34.q" + std::to_string(knob), knob - 1);
    EXPECT_TRUE(is("puzzlesolved27"));
    EXPECT_EQ(timesPlayed("zik_slide"), 0);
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

TEST_F(Zik19, TheSafesHintWaitsForItsPaperEvenBeforeItsDoorIsOpened) {
    resume("zoom8", {"puzzlesolved9"});
    EXPECT_FALSE(gameMc["mcHint_05"].visible());
    tapAndWait("downbtn");
    resume("zoom8", {"puzzlesolved9", "puzzlesolved23"});
    EXPECT_TRUE(gameMc["mcHint_05"].visible());
}

}  // namespace
}  // namespace vantorels::levels::zik::level19
