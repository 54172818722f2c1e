#include "hub_fixture.h"

namespace vantorels::test {
namespace {

using storage::Value;

constexpr std::int64_t second = 1000;
constexpr std::int64_t hour = 3600 * second;
constexpr std::int64_t waitingTime = 24 * hour + second;

class DailyGift : public HubTest {
protected:
    // Arrives at "Levels" and leaves the box alone.
    void arrive() {
        start();
        tap(screen() == "Title" ? "Titlecontinue" : "Titlecontinue6");
    }
    // As a player who claimed the last gift that long ago.
    void arriveAfter(std::int64_t elapsed) {
        store({{"tcoin", 100},
               {"LangEnter", true},
               {"newGift", true},
               {"RewardStance", 3},
               {"GsaveTime", static_cast<double>(platform.device.now - elapsed)}});
        arrive();
    }
    bool boxIsOpen() const { return clip("BonusBox").visible(); }
    std::string countdown(const std::string& timer = "GiftTimer") const {
        if (!clip(timer).showing()) return "hidden";
        return clip(timer + ".Ttxt1").text() + "|" + clip(timer + ".Ttxt2").text() + "|" +
               clip(timer + ".Ttxt3").text();
    }
};

TEST_F(DailyGift, TheFirstOpensByItselfPaysOnceAndStartsTheCountdown) {
    arrive();
    wait(2000);
    EXPECT_EQ(clip("BonusBox.r1").text(), "10");
    EXPECT_FALSE(stage->moving());
    for (int taps = 0; taps < 5; ++taps) {
        tap("BonusBox.clm");
        wait(200);
    }
    EXPECT_EQ(clip("BonusBox.txtCoins").text(), "60");
    EXPECT_EQ(platform.audio.played.size(), 2U);  // clapping and coins

    wait(900);
    EXPECT_FALSE(boxIsOpen());
    EXPECT_FALSE(stage->moving());
    EXPECT_EQ(clip("txtCoins").text(), "60");
    EXPECT_EQ(countdown(), "24 :|00|00");
    wait(1000);
    EXPECT_EQ(countdown(), "23 :|59 :|59");

    tap("bonus");
    EXPECT_FALSE(boxIsOpen());
    tap("mcGiftNotFound.btnClose");
    tap("mcGame1");
}

TEST_F(DailyGift, ItsDaysRunInTheReadingOrderOfTheLanguage) {
    const auto firstDayIsOnTheRight = [this] {
        wait(3000);
        return clip("BonusBox.day1").positionOnStage().x > clip("BonusBox.day7").positionOnStage().x;
    };
    store({{"tcoin", 50}, {"languge", "arabic"}, {"str3", "2"}});
    arrive();
    EXPECT_TRUE(firstDayIsOnTheRight());
    EXPECT_GT(clip("BonusBox.day2").positionOnStage().x, clip("BonusBox.day3").positionOnStage().x);

    store({{"tcoin", 50}, {"languge", "french"}, {"str3", "4"}});
    arrive();
    EXPECT_FALSE(firstDayIsOnTheRight());
}

TEST_F(DailyGift, GrowsOverSevenDaysAndStartsAgain) {
    int total = 50;
    for (const int reward : {10, 10, 15, 20, 30, 40, 50, 10}) {
        arrive();
        EXPECT_EQ(clip("Nxt_Reward_txt").text(), std::to_string(reward));
        claimGift();
        EXPECT_EQ(stored("tcoin"), Value(total += reward));
        platform.device.now += waitingTime;
    }
}

TEST_F(DailyGift, IsPaidExactlyOnceWheneverTheAppIsKilled) {
    for (const int delay : {0, 600, 750, 1200}) {
        arriveAfter(25 * hour);
        wait(2000);
        tap("BonusBox.clm");
        wait(delay);
        reachLevels();
        EXPECT_EQ(app->totalCoins(), 115) << delay;
        EXPECT_EQ(stored("RewardStance"), Value(4)) << delay;
    }
}

TEST_F(DailyGift, TheCountdownResumesByTheClockAndIgnoresOneSetBack) {
    for (const auto& [elapsed, shown] : {std::pair<std::int64_t, std::string>{23 * hour - 125 * second, "01 :|02 :|05"},
                                         {24 * hour - 7 * second, "00|00|07"},
                                         {-400 * hour, "24 :|00|00"},
                                         {waitingTime, "hidden"}}) {
        arriveAfter(elapsed);
        EXPECT_EQ(countdown(), shown);
        EXPECT_EQ(boxIsOpen(), shown == "hidden");
        EXPECT_EQ(stored("GsaveTime").number(), platform.device.now - elapsed);
        EXPECT_EQ(app->totalCoins(), 100);
    }
}

TEST_F(DailyGift, AtZeroTheBoxOpensOnlyWhereItDisturbsNothing) {
    const auto playALevel = [this] {
        openFirstLevel(4);
        level.host->rootcallfunction();
    };
    const auto playAndComeBack = [&] {
        playALevel();
        for (const char* button : {"game4.Home_btn", "Home_btn1", "Titlecontinue"}) tap(button);
        openList(1);
    };
    const auto playAndEarn = [&] {
        playALevel();
        tap("game4.earnbtn");
    };
    const struct {
        const char* where;
        std::function<void()> go;
        bool opens;
    } situations[] = {
        {"the tiles", [] {}, true},
        {"a case's title", [this] { tap("mcGame2"); }, false},
        {"a list", [this] { openList(3); }, true},
        {"a level", [this] { openFirstLevel(4); }, false},
        {"a list after a level", playALevel, false},
        {"a list on a later visit", playAndComeBack, false},
        {"the earn-coins panel", playAndEarn, true},
    };
    for (const auto& [where, go, opens] : situations) {
        arriveAfter(waitingTime - 10 * second);
        go();
        wait(10'000);
        EXPECT_EQ(stored("isGiftBoxAvaiable"), Value(true)) << where;
        EXPECT_EQ(boxIsOpen(), opens) << where;
    }
}

TEST_F(DailyGift, OneThatCameDueUnseenOpensAtTheNextChance) {
    const std::pair<std::function<void()>, std::function<void()>> detours[] = {
        {[this] { openFirstLevel(4); }, [this] { level.host->rootcallfunction(); }},
        {[this] { tap("Home_btn1"); }, [this] { tap("Titlecontinue"); }},
        {[this] { tap("mcGame4"); },
         [this] {
             for (const char* button : {"game4.Titlecontinue", "game4.Home_btn", "bonus"}) tap(button);
         }},
        {[this] { tap("mcGame4"); },
         [this] {
             for (const char* button : {"game4.Titlecontinue", "game4.earnbtn"}) tap(button);
         }},
    };
    for (const auto& [leave, comeBack] : detours) {
        arriveAfter(waitingTime - 10 * second);
        leave();
        wait(10'000);
        comeBack();
        claimGift();
        EXPECT_EQ(app->totalCoins(), 115);
    }
}

TEST_F(DailyGift, TheEarnCoinsPanelShowsItsCountdownAndSharingPaysNothing) {
    arriveAfter(23 * hour);
    tap("earnbtn");
    EXPECT_EQ(countdown("mcEarnCoins.GiftTimer"), "01 :|00|00");
    EXPECT_EQ(clip("mcEarnCoins.mcGiftBox.Nxt_Reward_txt1").text(), "15");
    for (const char* button : {"mcGiftBox.btnGiftBox", "mcGiftNotFound.btnClose", "mcFBShare.btnFBShare"})
        tap(clip("mcEarnCoins")[button]);
    EXPECT_EQ(platform.device.opened.size(), 1U);
    EXPECT_EQ(clip("mcEarnCoins.txtCoins").text(), "100");
    tap("mcEarnCoins.btnClose");
    tap("mcGame1");
}

}  // namespace
}  // namespace vantorels::test
