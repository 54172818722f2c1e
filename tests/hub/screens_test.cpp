#include "art/clip_art.h"
#include "hub_fixture.h"
#include "movie/language.h"

namespace vantorels::test {
namespace {

using storage::Value;

using StartUp = HubTest;
using Languages = HubTest;
using CaseSelection = HubTest;

TEST_F(StartUp, EachFrameStaysItsTimeWhileTheProgressBarFills) {
    launch();
    while (app->hubClip().frame() == 1 && stage->now().count() < 3000) wait(1);
    EXPECT_NEAR(stage->now().count(), 2300, 40);

    const stage::Clip bar = clip("progress");
    int filled = 0;
    for (const auto& [label, stay] : {std::pair{"declaration", 2000},
                                      {"purchase", 1200},
                                      {"ganalytics", 5000},
                                      {"admob", 2000},
                                      {"promote", 1200},
                                      {"coremob", 600},
                                      {"preloader", 500}}) {
        EXPECT_EQ(screen(), label);
        wait(stay - 2);
        EXPECT_EQ(screen(), label);
        EXPECT_GT(bar.frame(), filled);
        filled = bar.frame();
        if (screen() == "preloader") {
            EXPECT_NEAR(bar.frame(), bar.frameCount(), 2);
        }
        wait(2);
    }
    EXPECT_EQ(screen(), "languagePanel");
    EXPECT_FALSE(stage->moving());
}

TEST_F(StartUp, ADamagedMainMovieIsReported) {
    storage::SaveFolder(platform.package.folder()).writeBytes("main", "not a movie");
    EXPECT_THROW(launch(), std::runtime_error);
}

TEST_F(Languages, TheFirstRunScreenComesBackUntilALanguageIsConfirmed) {
    start();
    EXPECT_EQ(clip("firstLanguagePanel.l1").frame(), 2);
    tap("firstLanguagePanel.l4");
    EXPECT_EQ(clip("firstLanguagePanel.l1").frame(), 1);
    EXPECT_EQ(clip("firstLanguagePanel.lang_btn").label(), "french");
    EXPECT_EQ(clip("Titlecontinue6").frame(), 4);
    EXPECT_EQ(stored("str3"), Value("4"));

    start();
    ASSERT_EQ(screen(), "languagePanel");
    EXPECT_EQ(clip("firstLanguagePanel.l4").frame(), 2);
    EXPECT_EQ(clip("Titlecontinue6").frame(), 4);
    tap("Titlecontinue6");
    EXPECT_EQ(clip("gs").label(), "french");

    start();
    ASSERT_EQ(screen(), "Title");
    EXPECT_EQ(clip("tagline").label(), "french");
    EXPECT_FALSE(stage->moving());
    tap("lang_panel");
    tap("Titlecontinue6");
    EXPECT_EQ(screen(), "Levels");
}

TEST_F(Languages, AnUnknownStoredLanguageIsEnglish) {
    store({{"tcoin", 50}, {"languge", "klingon"}, {"str3", "99"}});
    start();
    EXPECT_EQ(clip("firstLanguagePanel.l1").frame(), 2);
    tap("Titlecontinue6");
    EXPECT_EQ(stored("languge"), Value("english"));
}

TEST_F(Languages, ThePanelOfACaseSavesAtOnceAndChangesTheTextsOnConfirm) {
    reachLevels();
    openList(3);
    tap("game3.lan_btn");
    tap("languagePanel.l13");
    EXPECT_EQ(stored("languge"), Value("russian"));
    EXPECT_EQ(clip("gs").label(), "english");

    tap("Titlecontinue5");
    EXPECT_EQ(clip("game3").frame(), 3);
    for (const char* text : {"gs", "settMC.txt1", "settMC.contact", "mcLoadMC.txtInfo2", "mcSuccess_msg.praise"})
        EXPECT_EQ(clip(text).label(), "russian") << text;

    tap("game3.icon_clip2");
    wait(2000);
    app->background();
    EXPECT_EQ(clip("game3.popupmc.continu").label(), "russian");
}

// Zik's list has seven levels on a page, and five pages.
TEST_F(Languages, RowsReadInOrderRunFromTheRightInArabicAndTurnBackWithTheLanguage) {
    const auto before = [this](const std::string& first, const std::string& second) {
        const double x = clip("game3.icon_clip1." + first).positionOnStage().x;
        return x < clip("game3.icon_clip1." + second).positionOnStage().x ? "left" : "right";
    };
    const auto choose = [this](const char* language) {
        tap("game3.lan_btn");
        tap(std::string("languagePanel.") + language);
        tap("Titlecontinue5");
    };
    reachLevels();
    openList(3);
    choose("l2");
    ASSERT_EQ(stored("languge"), Value("arabic"));
    EXPECT_STREQ(before("a1", "a7"), "right");
    EXPECT_STREQ(before("a3", "a4"), "right");
    EXPECT_STREQ(before("dot1", "dot5"), "right");
    EXPECT_FALSE(clip("game3.L2").visible()) << "the way back, on the right, leads nowhere from the first page";
    tap("game3.L1");
    EXPECT_EQ(clip("game3.icon_clip1").frame(), 2);
    EXPECT_STREQ(before("a8", "a9"), "right");

    choose("l1");
    EXPECT_EQ(clip("game3.icon_clip1").frame(), 1) << "the list opens again at its first page";
    EXPECT_STREQ(before("a1", "a7"), "left");
    EXPECT_STREQ(before("dot1", "dot2"), "left");
    EXPECT_FALSE(clip("game3.L1").visible());
    tap("game3.L2");
    EXPECT_EQ(clip("game3.icon_clip1").frame(), 2);
    EXPECT_STREQ(before("a8", "a14"), "left");

    // Anything drawn as such a row, as the steps of How to Play are, is built in the language's order.
    choose("l2");
    art::ClipArt steps;
    steps.className(std::string(movie::readingRowClass));
    for (int step = 0; step < 3; ++step)
        steps
            .put(art::flipbook({art::Picture().fill(art::box({0, 0, 10, 10}), art::black)}),
                 "step" + std::to_string(step + 1))
            .at(Point{20.0 * step, 0});
    const stage::Clip row = stage->root().add(steps.timeline(), "steps");
    wait(100);
    EXPECT_GT(row["step1"].position().x, row["step3"].position().x);
}

TEST_F(CaseSelection, ShowsTheStoredProgressAndOpensEachCaseAlsoOnALaterVisit) {
    store({{"tcoin", 1234}, {"LangEnter", true}, {"newGift", true}, {"gCount3", 28}});
    reachLevels();
    EXPECT_EQ(stored("offerVar"), Value(true));
    tap("Home_btn1");
    tap("Titlecontinue");
    EXPECT_EQ(clip("txtCoins").text(), "1234");
    EXPECT_EQ(clip("gNo3").text(), "28");
    EXPECT_EQ(clip("gNo4").text(), "0");
    EXPECT_EQ(clip("VerTxt").text(), "v" + platform.package.version() + "-(64)");

    for (int caseId = 1; caseId <= 4; ++caseId) {
        const stage::Clip menu = clip("game" + std::to_string(caseId));
        openList(caseId);
        EXPECT_EQ(menu["txtCoins"].text(), "1234");
        tap(menu[caseId == 1 ? "Homebtn" : "Home_btn"]);
        EXPECT_EQ(menu.frame(), 1);
    }
    EXPECT_FALSE(stage->moving());
}

TEST_F(CaseSelection, TheSettingsPanelCoversTheTilesUntilItIsClosed) {
    reachLevels();
    tap("settingmc");
    EXPECT_EQ(stage->clipAt(clip("mcGame1").bounds().centre()), clip("settMC"));
    tap("settMC.clos");
    tap("mcGame1");
}

TEST_F(CaseSelection, TheLastLevelOfACaseBringsItsMessageAndTheCountIsSaved) {
    platform.saves.writeRecord(
        "QO_1.conf", {{"endTime", 1}, {"isAllreadyEnter_level", storage::Array{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}});
    reachLevels();
    openFirstLevel(4);
    app->levelClip().gotoAndStop("cong");
    for (const char* button : {"mcSuccess_msg.btnClose", "mcSuccess_msg.fshar1"}) {
        level.host->More_object({});
        EXPECT_EQ(clip("mcSuccess_msg").frame(), 4);
        tap(button);
        EXPECT_FALSE(clip("mcSuccess_msg").visible());
    }
    level.host->rootcallfunction();
    tap("game4.Home_btn");
    EXPECT_EQ(clip("gNo4").text(), "12");
    EXPECT_EQ(stored("gCount4"), Value(12));
}

}  // namespace
}  // namespace vantorels::test
