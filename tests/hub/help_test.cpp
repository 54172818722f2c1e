#include "hub/economy/help_addresses.h"
#include "hub_fixture.h"

namespace vantorels::test {
namespace {

using storage::Value;
using Help = HubTest;

const platform::Settings shortNames{
    .helpPageBase = "/", .walkthroughNames = {"H", "P", "Z", "Q"}, .videoNames = {"h", "p", "z", "q"}};

TEST(HelpAddresses, WalkthroughsAreNumberedWithinTheirCase) {
    for (const auto& [globalLevel, address] : std::map<int, std::string>{{0, "none"},
                                                                         {1, "/H-1"},
                                                                         {9, "/H-9"},
                                                                         {10, "/P-1"},
                                                                         {22, "/Z-1"},
                                                                         {56, "/Z-35"},
                                                                         {68, "/Q-12"},
                                                                         {69, "none"}})
        EXPECT_EQ(hub::walkthroughUrl(shortNames, globalLevel).value_or("none"), address);
}

TEST(HelpAddresses, OnlyPuzzlesWithAVideoHaveOneAndThreeAreIrregular) {
    std::vector<int> pages(6);
    for (int caseId = 0; caseId <= 5; ++caseId)
        for (int level = -1; level <= 40; ++level)
            for (int puzzle = 0; puzzle <= 9; ++puzzle)
                pages[caseId] += hub::skipvideoUrl(shortNames, {caseId, level, puzzle}).has_value();
    EXPECT_EQ(pages, (std::vector{0, 19, 32, 62, 36, 0}));

    EXPECT_EQ(hub::skipvideoUrl(shortNames, {2, 11, 5}), "/p-l11-p5");
    EXPECT_EQ(hub::skipvideoUrl(shortNames, {3, 23, 1}), "/zl23-p1");
    EXPECT_EQ(hub::skipvideoUrl(shortNames, {3, 23, 2}), "/z-l23-p2");
    EXPECT_EQ(hub::skipvideoUrl(shortNames, {3, 25, 1}), "/z-l25p1");
    EXPECT_EQ(hub::skipvideoUrl(shortNames, {4, 10, 4}), "/q-l10p4");
}

TEST_F(Help, PagesOpenForFreeAndAreRecordedButAWalkthroughAsksFirst) {
    reachLevels();
    openLevel(4, 2);
    for (const char* answer : {"promoyes.no", "promoyes.yes", "promoyes.yes"}) {
        level.host->WalkThroughfun(58);
        tap(answer);
    }
    level.host->skippuzzlefun(3);
    level.host->skippuzzlefun(4);  // there is no such puzzle
    level.host->rateusFun(58);

    const std::string base = platform.settings.helpPageBase;
    EXPECT_EQ(platform.device.opened, (std::vector{base + "qo-walkthrough-2", base + "qo-walkthrough-2",
                                                   base + "qo-video-l2-p3", platform.settings.storePage}));
    EXPECT_EQ(stored("arrWalkthroughEnabled"), Value(storage::Array{58}));
    EXPECT_EQ(stored("puzzlevideo_var_423"), Value(true));
    EXPECT_EQ(stored("puzzlevideo_var_424"), Value(true));
    EXPECT_EQ(stored("tcoin"), Value(60));
}

TEST_F(Help, TheAnimationCoversTheListUntilItIsSkippedOrEnds) {
    reachLevels();
    openList(3);
    tap("game3.helpbtn1");
    wait(5000);
    tap("skipbtn");
    EXPECT_FALSE(stage->moving());

    tap("game3.helpbtn1");
    for (int second = 0; second < 23; ++second) {
        EXPECT_TRUE(clip("playpanel").contains(stage->clipAt(clip("game3.Home_btn").bounds().centre()))) << second;
        wait(1000);
    }
    EXPECT_FALSE(clip("skipbtn").visible());
    EXPECT_FALSE(stage->moving());
    tap("game3.Home_btn");
}

}  // namespace
}  // namespace vantorels::test
