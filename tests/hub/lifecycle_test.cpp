#include "hub_fixture.h"

namespace vantorels::test {
namespace {

struct Lifecycle : HubTest {
    void playMusic() { platform.audio.play(std::make_shared<movie::Sound>(), 1, platform::Audio::Repeat::Loop); }
    stage::Clip popup() const { return app->levelClip().parent()["popupmc"]; }
};

TEST_F(Lifecycle, TheBackgroundQuitsOnlyOnTheFirstThreeFramesAndTheBackKeyWaitsForTheEighth) {
    launch();
    for (; app->hubClip().frame() <= 8; wait(400)) {
        const int frame = app->hubClip().frame();
        platform.device.hasQuit = false;
        app->background();
        EXPECT_EQ(platform.device.hasQuit, frame <= 3) << frame;
        EXPECT_EQ(app->back(), frame == 8) << frame;
    }
}

TEST_F(Lifecycle, APausedLevelIsSavedAndSilentUntilContinue) {
    reachLevels();
    openFirstLevel(3);
    playMusic();
    level.host->popMcFun();
    app->background();
    app->foreground();
    EXPECT_EQ(level.saves, 2);
    EXPECT_TRUE(level.paused);
    EXPECT_EQ(platform.audio.audibleLoops(), 0);

    tap(popup()["continu"]);
    EXPECT_FALSE(level.paused);
    EXPECT_FALSE(popup().visible());
}

TEST_F(Lifecycle, ThePausePopupIsCentredAndUnstretchedInEveryCase) {
    for (int caseId = 1; caseId <= 4; ++caseId) {
        reachLevels();
        openFirstLevel(caseId);
        app->background();
        const stage::Clip button = popup()["continu"];
        EXPECT_NEAR(button.bounds().h, button.localBounds().h, 0.01) << caseId;
        EXPECT_NEAR(distance(button.positionOnStage(), {400, 302}), 0, 0.01) << caseId;
    }
}

TEST_F(Lifecycle, OnlyALevelOnScreenIsAutosavedOrPaused) {
    reachLevels();
    openFirstLevel(2);
    wait(60'000);
    EXPECT_EQ(level.saves, 2);

    level.host->rootcallfunction();
    level = {};
    playMusic();
    wait(60'000);
    app->background();
    app->close();
    EXPECT_EQ(level.saves, 0);
    EXPECT_EQ(platform.audio.audibleLoops(), 1);
    EXPECT_FALSE(app->levelClip());
    tap("game2.Home_btn");
}

TEST_F(Lifecycle, TheBackKeyTogglesTheExitPanelInTheCurrentLanguage) {
    start();
    app->back();
    EXPECT_TRUE(clip("exit_panel").visible());
    app->back();
    tap("firstLanguagePanel.l8");
    app->back();
    EXPECT_EQ(clip("exit_panel.skp").label(), "japanese");
    EXPECT_EQ(clip("exit_panel.exit_btn").label(), "japanese");
    tap("exit_panel.enter_inside");
    EXPECT_FALSE(clip("exit_panel").visible());
    EXPECT_FALSE(platform.device.hasQuit);
}

TEST_F(Lifecycle, LeavingTheAppSavesTheRunningLevel) {
    reachLevels();
    openFirstLevel(1);
    app->close();
    EXPECT_EQ(level.saves, 1);

    app->back();
    EXPECT_FALSE(level.paused);
    tap("exit_panel.exit_btn");
    EXPECT_EQ(level.saves, 2);
    EXPECT_TRUE(platform.device.hasQuit);
}

}  // namespace
}  // namespace vantorels::test
