#include "menu_fixture.h"

namespace vantorels::casemenus {
namespace {

using testing::ElementsAre;

using CaseMenuTest = MenuFixture;

struct Expected {
    int caseId;
    std::string code;
    std::string saveFile;
    int levels;
    double levelStretch;  // on the stage, of a clip that its movie scales by 0.9
};

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.code;
}

class EachCase : public MenuFixture, public testing::WithParamInterface<Expected> {
protected:
    void SetUp() override { open(GetParam().caseId); }
};

INSTANTIATE_TEST_SUITE_P(, EachCase,
                         testing::Values(Expected{1, "HV", "HV1_08.conf", 9, 0.9},
                                         Expected{2, "PD", "TimeSave-1-75.conf", 12, 1.15},
                                         Expected{3, "ZIK", "zikfile1_591.conf", 35, 1.15},
                                         Expected{4, "QO", "QO_1.conf", 12, 1}),
                         [](const auto& test) { return test.param.code; });

TEST_P(EachCase, EveryLevelCanBeChosenAndPagingStopsAtBothEnds) {
    EXPECT_FALSE(clip["L1"].visible());
    EXPECT_EQ(clip["icon_clip2"].frameCount(), GetParam().levels);
    for (int level = 1; level <= GetParam().levels; ++level) {
        choose(level);
        EXPECT_EQ(clip["icon_clip2"].frame(), level);
    }
    EXPECT_FALSE(clip["L2"].visible());

    wait(5000);
    EXPECT_EQ(stage.quietFor(), std::nullopt);
    EXPECT_THAT(takeNotes(), testing::IsEmpty()) << "with no level finished the hub's count is left alone";
}

TEST_P(EachCase, TheListsButtonsReachTheHub) {
    for (const std::string_view button :
         {std::string_view("earnbtn"), theCase->helpButton, {"lan_btn"}, theCase->homeButton})
        tap(clip[button]);
    Notes expected{"earnCoins 0", "HelpFun", "LangVisFun", "updateCoins", "VisFun"};
    if (GetParam().code == "QO") expected.insert(expected.begin() + 3, "recordLanguage");
    EXPECT_EQ(takeNotes(), expected);
}

TEST_P(EachCase, AFinishedLevelIsReportedTickedAndRemembered) {
    const std::string count = "gCount" + std::to_string(GetParam().caseId) + " 1";
    TinyLevel& level = start(8);
    EXPECT_THAT(takeNotes(), ElementsAre("GameIDS 8", "start 8"));
    EXPECT_EQ(level.clip.label(), "add");
    EXPECT_NEAR(level.clip.toStage({0, 1}).y, GetParam().levelStretch, 1e-4);

    hub.language = "german";
    level.finish();
    EXPECT_THAT(takeNotes(), ElementsAre(count, "bonus " + GetParam().code + " 8"));
    EXPECT_EQ(level.clip["mccs.More.achivetxt2"].label(), "german");

    tap(level.clip["home"]);
    EXPECT_THAT(takeNotes(), ElementsAre("saveData", "gift", "end 8", "removeLevel", count));
    EXPECT_EQ(clip["icon_clip1.a8.t1"].frame(), 2);
    EXPECT_EQ(clip["icon_clip2.mc.t1"].frame(), 2);
    EXPECT_TRUE(machine.saves.readRecord(GetParam().saveFile));

    open(GetParam().caseId);
    EXPECT_EQ(clip["icon_clip2.mc.t1"].frame(), 1);
    choose(8);
    EXPECT_EQ(clip["icon_clip1.a8.t1"].frame(), 2);
    EXPECT_EQ(clip["icon_clip2.mc.t1"].frame(), 2);
}

TEST_P(EachCase, OnlyHolvaneTicksALevelThatIsLeftAtItsEndWithoutSayingSo) {
    TinyLevel& level = start(1);
    level.clip.gotoAndStop("cong");
    tap(level.clip["home"]);
    EXPECT_EQ(clip["icon_clip1.a1.t1"].frame(), GetParam().code == "HV" ? 2 : 1);
}

TEST_F(CaseMenuTest, TheCompletionPanelWaitsHiddenBehindADueBonusUntilItIsClaimed) {
    open(4);
    for (const bool due : {false, true}) {
        hub.bonusDue = due;
        TinyLevel& level = start(2);
        level.finish();
        const stage::Clip completion = level.clip["mccs"].parent();
        EXPECT_EQ(completion.visible(), !due);
        if (due) hub.bonusClaimed();
        EXPECT_TRUE(completion.visible());
        level.wantsToGo = true;
        level.host->rootcallfunction();
    }
}

TEST_F(CaseMenuTest, ALevelLeftHalfWayIsSavedAndLeavesNothingBehind) {
    open(3);
    TinyLevel& level = start(1);
    const std::weak_ptr<const movie::Movie> movie = level.movie;
    EXPECT_EQ(clip.children().back(), hub.popup);
    EXPECT_NEAR(hub.popup.positionOnStage().y, 246.85 * 1.15, 1e-4);
    EXPECT_FALSE(clip["backdrop"].visible());
    hub.coins = 75;
    menu->showCoins();
    EXPECT_EQ(level.coins, 75);

    machine.audio.play(nullptr, 1, platform::Audio::Repeat::Loop);
    takeNotes();
    level.host->More_object(level.clip["mccs"]);  // too early to count
    tap(level.clip["home"]);

    EXPECT_THAT(takeNotes(), ElementsAre("saveData", "gift", "removeLevel"));
    EXPECT_EQ(menu->runningLevel(), nullptr);
    EXPECT_TRUE(movie.expired());
    EXPECT_EQ(machine.audio.audibleLoops(), 0);
    EXPECT_EQ(hub.popup.parent(), stage.root());
    EXPECT_TRUE(clip["backdrop"].visible());
    EXPECT_FALSE(clip["L1"].visible());
    EXPECT_EQ(clip["txtCoins"].text(), "75");
    EXPECT_EQ(start(1).clip.label(), "add");
}

// Whichever level is finished last, the story's end among them, completes the case, and does so again each time.
TEST_F(CaseMenuTest, TheLastLevelCompletesTheCaseEveryTimeItIsFinished) {
    const std::pair<int, storage::Array> lastOfAll[] = {{8, storage::Array{1, 2, 3, 4, 5, 6, 7, 9}},
                                                        {9, storage::Array{1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& [last, others] : lastOfAll) {
        machine.saves.writeRecord("HV1_08.conf", {{"endTime", 1}, {"isAllreadyEnter_level", others}});
        open(1);
        TinyLevel& level = start(last);
        takeNotes();
        for (int time = 0; time < 2; ++time) {
            level.finish();
            EXPECT_THAT(takeNotes(), ElementsAre("gCount1 9", "caseComplete 1", "bonus HV " + std::to_string(last)))
                << "level " << last;
        }
        tap(level.clip["home"]);
        takeNotes();
    }
}

// The story's end, finished after the eleven before it, completes the Prandel case: the hub shows its message at the
// case's own frame.
TEST_F(CaseMenuTest, TheBlackGullFinishedLastCompletesThePrandelCase) {
    machine.saves.writeRecord(
        "TimeSave-1-75.conf",
        {{"endTime", 1}, {"isAllreadyEnter_level", storage::Array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}});
    open(2);
    TinyLevel& level = start(12);
    takeNotes();
    level.finish();
    EXPECT_THAT(takeNotes(), ElementsAre("gCount2 12", "caseComplete 2", "bonus PD 12"));
}

TEST_F(CaseMenuTest, PrandelRelaysCutScenesAndReplaysItsPoliceman) {
    open(2);
    const stage::Clip policeman = clip["policeman"];
    for (const auto& [number, opening] :
         {std::pair{1, "main10"}, {3, "cong"}, {6, "main2"}, {7, "main1"}, {10, "main3"}}) {
        EXPECT_TRUE(policeman.playing());
        EXPECT_EQ(policeman.frame(), 2);
        wait(5000);
        EXPECT_EQ(policeman.frame(), policeman.frameCount());

        TinyLevel& level = start(number);
        level.host->add_promo1();
        EXPECT_EQ(level.clip.label(), opening);
        level.host->add_promo();
        EXPECT_EQ(level.clip.label(), "cong");
        tap(level.clip["home"]);
    }
}

}  // namespace
}  // namespace vantorels::casemenus
