#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "hub/services/descriptions.h"
#include "hub/services/mail_texts.h"
#include "hub_fixture.h"
#include "movie/language.h"
#include "platform/analytics.h"
#include "platform/url.h"
#include "support/http_server.h"

namespace vantorels::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Link = std::pair<std::string, std::string>;  // a button, and its page below example.org

// The player is past the first gift, so nothing opens over the case selection by itself.
class Outward : public HubTest {
protected:
    Outward() { store({{"tcoin", 50}, {"newGift", true}}); }

    std::vector<std::string> takeOpened() { return std::exchange(platform.device.opened, {}); }
};

class Analytics : public Outward {
protected:
    void play(bool supportedDevice, const std::string& configuration) {
        platform.settings.supportedDevice = supportedDevice;
        platform.folder.write("package/services.json", configuration);
        reachLevels();
        tap("Home_btn1");
        tap("Titlecontinue");
        openFirstLevel(3);
    }

    std::vector<std::string> events() const {
        std::vector<std::string> events;
        std::istringstream lines(platform.saves.readBytes(platform::Analytics::eventFile, 1 << 20).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::ordered_json::parse(line);
            events.push_back(event.at("event").get<std::string>() + event.at("parameters").dump());
        }
        return events;
    }

    const std::string sound = platform::AnalyticsConfiguration{.projectId = "project", .appId = "app"}.json();
};

TEST_F(Analytics, EventsAreAppendedAcrossRuns) {
    const std::string title = R"(APP_OPEN{"VALUE":"Player Entry"})";
    const std::string started = R"(LEVEL_START{"LEVEL":"1","CONTENT_TYPE":"LEVEL STARTED"})";
    play(true, sound);
    play(true, sound);
    app->levelClip().gotoAndStop("cong");
    level.host->rootcallfunction();
    EXPECT_THAT(events(), ElementsAre(title, started, title, title, started,
                                      R"(LEVEL_END{"LEVEL":"1","CONTENT_TYPE":"LEVEL ENDED"})"));
}

TEST_F(Analytics, EveryRewardedVideoIsLoggedAsItOpensWhetherOrNotItIsWatched) {
    platform.settings.supportedDevice = true;
    platform.folder.write("package/services.json", sound);
    const auto successes = [this] {
        return std::ranges::count_if(events(), [](const std::string& event) {
            return event.starts_with("EARN_VIRTUAL_CURRENCY") && event.find("REWARD_AD SUCCESS") != std::string::npos;
        });
    };
    reachLevels();
    openList(3);
    tap("game3.earnbtn");
    EXPECT_EQ(successes(), 0);
    tap("mcEarnCoins.mcWatchVideo");
    wait(4000);
    EXPECT_EQ(successes(), 1);
    tap("adScreen.btnClose");
    EXPECT_EQ(successes(), 1);

    tap("mcEarnCoins.mcWatchVideo");
    wait(20'000);
    EXPECT_EQ(successes(), 2);
}

TEST_F(Analytics, ALevelsRatingLinkIsLoggedAndItsMoreGamesLinksAreNot) {
    play(true, sound);
    level.host->rateusFun(22);
    level.host->gameURL();
    level.host->makersHomePage();
    EXPECT_THAT(takeOpened(), ElementsAre("https://example.org/store/vantorels", "https://example.org/games",
                                          "https://example.org/"));
    EXPECT_THAT(events(), ElementsAre(HasSubstr("APP_OPEN"), HasSubstr("LEVEL_START"),
                                      R"(SELECT_CONTENT{"CONTENT":"RATE","CONTENT_TYPE":"RATING EVENT"})"));
}

TEST_F(Analytics, NeedsASupportedDeviceAndASoundConfiguration) {
    play(false, sound);
    for (const char* damaged : {"", "[]", R"({"projectId": 1, "appId": "app"})"}) play(true, damaged);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Outward, TheMoreGamesTilesAskBeforeTheyOpenTheirPage) {
    reachLevels();
    tap("moreMc1");
    for (const auto& [tile, page] : {Link{"v1", "app-a"},
                                     {"v2", "app-b"},
                                     {"v3", "app-c"},
                                     {"v4", "app-d"},
                                     {"v5", "app-e"},
                                     {"promotion1", "app-f"},
                                     {"promotion2", "app-h"},
                                     {"promotion3", "app-i"},
                                     {"promotion4", "app-g"},
                                     {"promotion5", "developer"},
                                     {"promotion6", "app-j"}}) {
        for (const char* answer : {"promoyes.no", "promoyes.yes"}) {
            tap("moreGamees." + tile);
            EXPECT_THAT(takeOpened(), IsEmpty());
            tap(answer);
        }
        EXPECT_THAT(takeOpened(), ElementsAre("https://example.org/store/" + page));
    }
    tap("moreGamees.v6");
    EXPECT_FALSE(clip("promoyes").showing());
    tap("moreGamees.btnClose");
    EXPECT_FALSE(clip("moreGamees").showing());
}

TEST_F(Outward, AQuestionAskedDuringStartUpOutlastsItAndFollowsALanguageChange) {
    launch();
    wait(7000);
    tap("newReleaseButton");
    wait(10'000);
    tap("promoyes.yes");
    EXPECT_THAT(takeOpened(), ElementsAre("https://example.org/store/app-f"));

    tap("firstLanguagePanel.l8");
    tap("Titlecontinue6");
    tap("moreMc1");
    tap("moreGamees.v1");
    for (const char* text : {"promoyes.txt", "promoyes.yes", "promoyes.no"}) EXPECT_EQ(clip(text).label(), "japanese");
}

TEST_F(Outward, TheContactPanelOpensItsPagesAtOnce) {
    reachLevels();
    tap("contactBtn");
    for (const auto& [button, page] : {Link{"via.fbus", "social/facebook"},
                                       {"via.instaus", "social/instagram"},
                                       {"via.tweetus", "social/twitter"},
                                       {"via.watsappus", "social/whatsapp"},
                                       {"direct1", "store/app-k"},
                                       {"direct2", "store/app-i"},
                                       {"direct3", "store/app-c"},
                                       {"direct4", "store/app-h"}}) {
        tap("contactPanel." + button);
        EXPECT_THAT(takeOpened(), ElementsAre("https://example.org/" + page));
    }
    tap("contactPanel.via.mailus");
    EXPECT_THAT(takeOpened(), ElementsAre(testing::StartsWith("mailto:support@example.org?cc=contact@example.org,")));
    tap("contactPanel.btnClose");
    EXPECT_FALSE(clip("contactPanel").showing());
}

TEST_F(Outward, TheSupportMailIsAnEncodedFormInTheLanguageLastChosen) {
    platform.settings.productTitles["german"] = "Van & Torels";
    const auto mail = [this] {
        tap("settingmc");
        tap("settMC.contact");
        tap("settMC.clos");
        return takeOpened().at(0);
    };
    start();
    tap("firstLanguagePanel.l5");
    tap("Titlecontinue6");
    const std::string german =
        "mailto:support@example.org?cc=feedback@example.org,team@example.org,quality@example.org"
        "&subject=in%20Bezug%20auf%20Problem%20oder%20Feedback"
        "&body=Betriebssystem%20des%20Ger%C3%A4ts%3A%20%0AGer%C3%A4tehersteller%3A%20%0AGer%C3%A4temodell%3A%20%0A%0A"
        "Hallo%20KWB%2C%0A%0ASpiel%3A%20Van%20%26%20Torels%0Af%C3%BCr%20Version%3A%201.0-%2864%29%0A%0A"
        "schreibe%20dein%20Problem%3A%20%0Af%C3%BCr%20das%20Niveau%3A%20%0AKommentar%3A%20";
    EXPECT_EQ(mail(), german);

    // A language chosen from a level list reaches the mail at once, not with the next start.
    openList(3);
    for (const char* button : {"game3.lan_btn", "languagePanel.l13", "Titlecontinue5", "game3.Home_btn"}) tap(button);
    EXPECT_THAT(mail(), HasSubstr(platform::percentEncoded("привет KWB,")));

    for (const movie::Language& language : movie::languages)
        EXPECT_TRUE(hub::findMailTexts(language.code)) << language.code;
}

TEST_F(Outward, TheVersionIsAskedForOnceAStartAfterTheCaseSelectionHasBeenReached) {
    HttpServer server;
    platform.settings.promotionServer = server.address();
    const auto asked = [&] {
        EXPECT_TRUE(pollUntilIdle(*platform.web));
        return std::ranges::count_if(server.requests(), [](const std::string& sent) {
            return sent.starts_with("/promotion_assets/multipleoffers/SeasonalOfferXML.xml?12");
        });
    };
    reachLevels();
    EXPECT_EQ(asked(), 0);
    reachLevels();
    EXPECT_EQ(asked(), 1);
}

TEST(VersionDescription, EachBuildReadsItsOwnEntry) {
    const std::string both = "<a><other id='9'/><vantorelv7 id='1.5'/><vantorelv8 id='12'/></a>";
    EXPECT_EQ(hub::readLatestVersion(both, "-(64)"), "12");
    EXPECT_EQ(hub::readLatestVersion(both, "-(32)"), "1.5");
    EXPECT_EQ(hub::readLatestVersion(both, "-(16)"), std::nullopt);
    EXPECT_EQ(hub::readLatestVersion("<a><vantorelv7 id='2'/><b><vantorelv8 id='2'/></b></a>", "-(64)"), "");
    EXPECT_EQ(hub::readLatestVersion("<a><vantorelv8 id='2'/>", "-(64)"), std::nullopt);
}

}  // namespace
}  // namespace vantorels::test
