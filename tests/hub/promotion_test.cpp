#include "art/hub/services/promotion.h"

#include <gmock/gmock.h>

#include "art/hub/main_movie.h"
#include "hub/services/descriptions.h"
#include "hub_fixture.h"
#include "support/cramped_texts.h"
#include "support/http_server.h"

namespace vantorels::test {
namespace {

using storage::Value;

const std::string descriptionPath = "/promotion_assets/assets/NewReleaseAlert.xml";
const std::string moviePath = "/promotion_assets/assets/NewlyReleased-Land";
const std::string cacheFile = "NewlyReleased-Land";
const std::string fallbackPage = "https://example.org/store/app-f";

struct Description {
    std::string changeId = "1";
    std::string apps;
    std::string firstLink = "https://games.test/1";

    std::string xml() const {
        return "<Any><Changed id='" + changeId + "'/><PromoID " + apps + "/><NewLink id1='" + firstLink +
               "' id2='https://games.test/2' id3='https://games.test/3' id4='https://games.test/4'/></Any>";
    }
};

class Promotion : public HubTest {
protected:
    Promotion() {
        platform.settings.promotionServer = server.address();
        server.serve(moviePath, movieFile);
        publish({});
        remember({});
    }

    std::string posters(std::string name) const {
        movie::Movie movie = art::promotionMovie();
        movie.name = std::move(name);
        return platform.signedMovie(movie);
    }

    void publish(const Description& description) { server.serve(descriptionPath, description.xml()); }

    void remember(storage::Object record) {
        record.insert({{"tcoin", 50}, {"newGift", true}, {"LangEnter", true}});
        store(record);
    }

    // Starts the app with these slots drawn. The replies come that long after its launch.
    void run(std::initializer_list<int> draws = {}, int repliesAt = 3000) {
        for (const int slot : draws) platform.device.randoms.push_back((slot - 0.5) / 4);
        launch();
        wait(repliesAt);
        ASSERT_TRUE(pollUntilIdle(*platform.web));
        wait(15'000 - repliesAt);
    }

    int slotShown() const {
        const stage::Clip artwork = app->hubClip().find("OutMc.promotion.newRelease");
        EXPECT_NE(artwork.showing(), clip("NewDummy").showing());
        return artwork.showing() ? artwork.frame() : 0;
    }

    std::string pageBehind(std::string_view button) {
        platform.device.opened.clear();
        tap(button);
        tap("promoyes.yes");
        return platform.device.opened.at(0);
    }

    long downloads() const {
        return std::ranges::count_if(server.requests(), [](const auto& sent) { return sent.starts_with(moviePath); });
    }

    std::optional<std::string> cache() const { return platform.saves.readBytes(cacheFile, 1 << 20); }

    HttpServer server;
    const std::string movieFile = posters(cacheFile);
};

TEST_F(Promotion, ShowsItsSlotInThePlayersLanguageAndLeadsToItsLink) {
    remember({{"languge", "german"}});
    run({3});
    EXPECT_THAT(server.requests(), testing::ElementsAre(testing::MatchesRegex(descriptionPath + "\\?23[0-9][0-9]"),
                                                        testing::MatchesRegex(moviePath + "\\?23[0-9][0-9]")));
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(slotShown(), 3);
        for (const char* text :
             {"newReleaseButton.txt1", "OutMc.promotion.newRelease.txt2", "OutMc.promotion.newRelease.txt3"})
            EXPECT_EQ(clip(text).label(), "german") << text;
        EXPECT_EQ(pageBehind("OutMc"), "https://games.test/3");
        EXPECT_EQ(pageBehind("newReleaseButton"), "https://games.test/3");
        EXPECT_FALSE(stage->moving());
        tap("Titlecontinue");
        tap("Home_btn1");
    }
}

TEST_F(Promotion, AppearsFromTheFourthFrameOnButNotOnceTheTitleHasBeenLeft) {
    launch();
    wait(3000);
    ASSERT_TRUE(pollUntilIdle(*platform.web));
    for (const char* part : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"}) EXPECT_FALSE(clip(part).showing());
    wait(3000);
    EXPECT_EQ(screen(), "ganalytics");
    EXPECT_NE(slotShown(), 0);

    run({}, 15'000);
    EXPECT_NE(slotShown(), 0);

    reachLevels();
    ASSERT_TRUE(pollUntilIdle(*platform.web));
    tap("Home_btn1");
    EXPECT_EQ(slotShown(), 0);
}

TEST_F(Promotion, AvoidsTheLastRunsSlotAndThisVeryApp) {
    const struct {
        int last;
        std::initializer_list<int> draws;
        std::string apps;
        int shown;
    } cases[] = {
        {2, {4}, "", 4},
        {3, {3, 1}, "", 1},
        {3, {3, 3}, "", 2},
        {1, {1, 1}, "", 2},
        {0, {1}, "id1='org.example.vantorels'", 2},
        {0, {4}, "id4='org.example.vantorels'", 3},
        {0, {4}, "id3='org.example.vantorels' id4='org.example.vantorels'", 0},
    };
    for (const auto& [last, draws, apps, shown] : cases) {
        SCOPED_TRACE(std::to_string(last) + ' ' + apps);
        remember({{"LastClickProm", last}});
        publish({.apps = apps});
        run(draws);
        EXPECT_EQ(slotShown(), shown);
        EXPECT_EQ(stored("LastClickProm"), Value(shown));
        EXPECT_EQ(pageBehind("newReleaseButton"), shown ? "https://games.test/" + std::to_string(shown) : fallbackPage);
    }
}

TEST_F(Promotion, DownloadsAgainOnlyWhenTheChangeIdRises) {
    const struct {
        const char* published;
        const char* kept;
        int downloadsSoFar;
    } runs[] = {{"9", "9", 1},   {"9", "9", 1},   {"soon", "9", 1}, {"", "9", 1},
                {"inf", "9", 1}, {"10", "10", 2}, {"2", "2", 2},    {"2.5", "2.5", 3}};
    for (const auto& [published, kept, downloadsSoFar] : runs) {
        SCOPED_TRACE(published);
        publish({.changeId = published});
        run();
        EXPECT_NE(slotShown(), 0);
        EXPECT_EQ(stored("CurChange"), Value(kept));
        EXPECT_EQ(downloads(), downloadsSoFar);
        EXPECT_EQ(stored("PromoCount"), downloadsSoFar > 1 ? Value(1) : Value());
    }
}

TEST_F(Promotion, OpensNothingButWebPages) {
    for (const auto& [link, opened] : {std::pair<std::string, std::string>{"file:///etc/passwd", fallbackPage},
                                       {"view-source:https://games.test", fallbackPage},
                                       {"httpx://games.test", fallbackPage},
                                       {"", fallbackPage},
                                       {"HTTP://games.test/?a=1&amp;b=2", "HTTP://games.test/?a=1&b=2"}}) {
        remember({});
        publish({.firstLink = link});
        run({1});
        EXPECT_EQ(pageBehind("OutMc"), opened);
    }
}

TEST_F(Promotion, WithoutASoundDescriptionEvenACachedMovieStaysHiddenAndUntouched) {
    const std::string newer = Description{.changeId = "2"}.xml();
    const std::function<void()> mishaps[] = {
        [&] { server.fail(descriptionPath, 500); },
        [&] { server.cutHalfWay(descriptionPath, newer); },
        [&] { server.serve(descriptionPath, ""); },
        [&] { server.serve(descriptionPath, newer.substr(0, newer.size() - 3)); },
        [&] { server.serve(descriptionPath, newer + std::string(hub::mostDescriptionBytes, ' ')); },
        [&] { platform.settings.promotionServer = HttpServer().address(); },
    };
    run();
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(&mishap - mishaps);
        mishap();
        run();
        EXPECT_EQ(slotShown(), 0);
        EXPECT_EQ(pageBehind("newReleaseButton"), fallbackPage);
        EXPECT_EQ(stored("CurChange"), Value("1"));
        EXPECT_TRUE(cache() == movieFile);
    }
}

TEST_F(Promotion, AMovieThatFailsItsCheckIsNeitherShownNorKept) {
    std::string damaged = movieFile;
    damaged[damaged.size() / 2] ^= 1;
    for (const std::string& bad : {damaged, posters("another"), std::string()}) {
        server.serve(moviePath, bad);
        run();
        EXPECT_EQ(slotShown(), 0);
        EXPECT_FALSE(cache());

        server.serve(moviePath, movieFile);
        platform.saves.writeBytes(cacheFile, bad);
        run();
        EXPECT_EQ(slotShown(), 0);
        EXPECT_FALSE(cache());
    }
    run();
    EXPECT_NE(slotShown(), 0);
}

TEST(HubArt, EveryTextFitsInEveryLanguage) {
    EXPECT_THAT(crampedTexts(art::mainMovie()), testing::IsEmpty());
    EXPECT_THAT(crampedTexts(art::promotionMovie()), testing::IsEmpty());
}

}  // namespace
}  // namespace vantorels::test
