#include "hub/economy/update_reward.h"
#include "hub/services/descriptions.h"
#include "hub_fixture.h"

namespace vantorels::test {
namespace {

using storage::Value;

// A returning player with 100 coins, whose next gift is a day away.
class Rewards : public HubTest {
protected:
    Rewards() { store({{"tcoin", 100}, {"LangEnter", true}, {"newGift", true}, {"offerVar", true}}); }

    void finishLevel() {
        app->levelClip().gotoAndStop("cong");
        level.host->More_object({});
    }

    // Starts the app, as far as its title, while the host announces that version. Version 1.0 is running.
    void startWithLatest(const std::string& version) {
        platform.settings.promotionServer = platform.settings.assetServer;
        platform.addToAssets(std::string(hub::latestVersionPath),
                             "<offers><vantorelv8 id='" + version + "'/></offers>");
        start();
    }
    void hearFromTheHost() { ASSERT_TRUE(pollUntilIdle(*platform.web)); }
};

class Videos : public Rewards {
protected:
    Videos() { platform.settings.supportedDevice = true; }

    void askForOne() {
        tap("mcEarnCoins.mcWatchVideo");
        wait(50);
    }
    bool playing() const { return clip("adScreen").visible(); }
};

TEST_F(Rewards, EverySecondLevelPaysOnceInEachCase) {
    const struct {
        int caseId;
        bool claims;
        bool offered;
    } finishes[] = {{3, false, true}, {3, true, true}, {3, false, false}, {4, true, true}};
    int total = 100;
    for (const auto& [caseId, claims, offered] : finishes) {
        reachLevels();
        openLevel(caseId, 2);
        finishLevel();
        ASSERT_EQ(clip("levelBonus").visible(), offered);
        if (claims) {
            tap("levelBonus.claim");
            total += 10;
            EXPECT_FALSE(clip("levelBonus").visible());
            EXPECT_EQ(level.coinsShown, total);
        }
        EXPECT_EQ(stored("tcoin"), Value(total));
    }

    reachLevels();
    openLevel(1, 1);
    finishLevel();
    EXPECT_FALSE(clip("levelBonus").visible());
}

TEST_F(Rewards, ANewerVersionIsOfferedAtEachStartAndArmsTheReward) {
    for (int run = 0; run < 2; ++run) {
        startWithLatest("1.1");
        hearFromTheHost();
        EXPECT_EQ(stored("IsUpdateClicked"), Value(true));
        tap("updatePop.goStoreBtn");
        tap("updatePop.closeBtn");
        tap("Titlecontinue");
        EXPECT_FALSE(clip("rewardPanel").visible());
    }
    EXPECT_EQ(platform.device.opened, std::vector(2, platform.settings.storePage));
}

TEST_F(Rewards, TheUpdatePaysOnceWhenTheAnnouncedVersionRuns) {
    for (const bool replyIsLate : {false, true}) {
        store({{"tcoin", 100}, {"LangEnter", true}, {"newGift", true}, {"offerVar", true}, {"IsUpdateClicked", true}});
        startWithLatest("1.0");
        if (!replyIsLate) hearFromTheHost();
        tap("Titlecontinue");
        EXPECT_EQ(clip("rewardPanel").visible(), !replyIsLate);
        hearFromTheHost();
        tap("rewardPanel.claim");
        EXPECT_EQ(clip("txtCoins").text(), "150");

        startWithLatest("1.0");
        hearFromTheHost();
        tap("Titlecontinue");
        EXPECT_FALSE(clip("rewardPanel").visible());
        EXPECT_EQ(app->totalCoins(), 150);
    }
}

TEST(Versions, ComparePartByPartOrNotAtAll) {
    for (const auto& [version, later] :
         {std::pair{"2.0", "2.1"}, {"9.5", "10"}, {"1.9", "1.10"}, {"1.2.3", "2"}, {"1.0", "1.2.4"}, {"1", "1.0.1"}})
        EXPECT_TRUE(hub::isOlderVersion(version, later)) << version << " before " << later;
    for (const char* other : {"1.0", "1.00", "1", "0.9", "", "inf", "2x", "1e9", "2.", ".2", "1..2", "-2", "+2", " 2"})
        EXPECT_FALSE(hub::isOlderVersion("1.0", other)) << other;
    EXPECT_FALSE(hub::isOlderVersion("1.10", "1.9"));
    EXPECT_FALSE(hub::isOlderVersion("x", "2"));
}

TEST_F(Videos, OneWatchedToItsEndPaysFiveAndOneClosedEarlyNothing) {
    reachLevels();
    openList(3);
    tap("game3.earnbtn");
    askForOne();
    ASSERT_TRUE(playing());
    wait(4000);
    tap("adScreen.btnClose");
    EXPECT_EQ(stored("tcoin"), Value(100));

    // The next one is still loading.
    askForOne();
    EXPECT_FALSE(playing());
    EXPECT_TRUE(clip("mcEarnCoins.pros1").playing());
    wait(1000);
    ASSERT_TRUE(playing());
    wait(20'000);
    EXPECT_FALSE(stage->moving());
    EXPECT_EQ(stored("tcoin"), Value(105));
    for (const char* text : {"txtCoins", "mcEarnCoins.txtCoins", "game3.txtCoins"})
        EXPECT_EQ(clip(text).text(), "105") << text;
}

TEST_F(Videos, ADoubleTapBringsOnlyOne) {
    reachLevels();
    tap("earnbtn");
    tap("mcEarnCoins.mcWatchVideo");
    askForOne();
    wait(20'000);
    EXPECT_EQ(app->totalCoins(), 105);
}

TEST_F(Videos, OneFromTheGiftBoxLeavesTheGiftToBeClaimed) {
    store({{"tcoin", 100}, {"LangEnter", true}});
    start();
    tap("Titlecontinue");
    wait(2000);
    tap("BonusBox.watchAD");
    wait(6000);
    EXPECT_EQ(clip("BonusBox.txtCoins").text(), "105");
    EXPECT_FALSE(stage->moving());
    claimGift();
    EXPECT_EQ(app->totalCoins(), 115);
}

TEST_F(Videos, NothingIsLeftWaitingWhenNoneCanBeHad) {
    platform.settings.rewardedVideoUnitId = "";
    for (const bool supported : {true, false}) {
        platform.settings.supportedDevice = supported;
        reachLevels();
        tap("earnbtn");
        askForOne();
        EXPECT_EQ(clip("mcEarnCoins.pros1").visible(), supported);
        wait(1000);
        EXPECT_FALSE(stage->moving());
        EXPECT_FALSE(clip("mcEarnCoins.pros1").visible());
        EXPECT_EQ(app->totalCoins(), 100);
    }
}

}  // namespace
}  // namespace vantorels::test
