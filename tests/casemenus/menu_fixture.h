// One case menu with its real art, a hub that only takes notes, and levels that do nothing but obey the contract.
#pragma once

#include <gmock/gmock.h>

#include "art/clip_art.h"
#include "casemenus/case_menu.h"
#include "casemenus/cases.h"
#include "support/http_server.h"
#include "support/test_services.h"

namespace vantorels::casemenus {

using Notes = std::vector<std::string>;

struct NotingHub final : MenuHost {
    Notes notes;
    int coins = 50;
    std::string language = "english";
    std::string address;
    stage::Clip panel;
    stage::Clip popup;
    bool bonusDue = false;
    stage::Script bonusClaimed;

    void note(std::string what, int number) { notes.push_back(what + " " + std::to_string(number)); }

    int totalCoins() const override { return coins; }
    std::string languge() const override { return language; }
    bool android() const override { return true; }
    std::string srcUrl() const override { return address; }
    stage::Clip mcLoadMC() const override { return panel; }
    stage::Clip popupmc() const override { return popup; }
    void earnCoins(int reason) override { note("earnCoins", reason); }
    void HelpFun() override { notes.push_back("HelpFun"); }
    void LangVisFun() override { notes.push_back("LangVisFun"); }
    void VisFun() override { notes.push_back("VisFun"); }
    void updateCoins() override { notes.push_back("updateCoins"); }
    void recordLanguage() override { notes.push_back("recordLanguage"); }
    void storeFinishedCount(int caseId, int count) override { note("gCount" + std::to_string(caseId), count); }
    void showCaseComplete(int caseId) override { note("caseComplete", caseId); }
    bool GivelevelBonus(std::string_view code, int level, stage::Script claimed) override {
        note("bonus " + std::string(code), level);
        bonusClaimed = std::move(claimed);
        return bonusDue;
    }
    void CheckGiftAvailability() override { notes.push_back("gift"); }
    void setGameIDS(int level) override { note("GameIDS", level); }
    void logLevelStartEvent(const std::string& level) override { notes.push_back("start " + level); }
    void logLevelEndEvent(const std::string& level) override { notes.push_back("end " + level); }
    void popMcFun() override {}
    void gameURL() override {}
    void makersHomePage() override {}
    void WalkThroughfun(int) override {}
    void rateusFun(int) override {}
    void skippuzzlefun(int) override {}
};

// Its clip has one button, `home`.
struct TinyLevel final : levels::LevelContainer {
    explicit TinyLevel(Notes& shared) : notes(shared) {}

    void init(const levels::LevelContext& context) override;
    void saveData() override { notes.push_back("saveData"); }
    void pause() override {}
    void soundreset() override {}
    void updateCoins() override { coins = host->totalCoins(); }
    bool removegame() const override { return wantsToGo; }
    void removeLevel() override { notes.push_back("removeLevel"); }

    void finish();

    Notes& notes;
    stage::Clip clip;
    levels::LevelHost* host = nullptr;
    std::weak_ptr<const movie::Movie> movie;
    int coins = 0;
    bool wantsToGo = false;
};

class MenuFixture : public testing::Test {
protected:
    MenuFixture();
    void TearDown() override { EXPECT_THAT(stage.faults(), testing::IsEmpty()); }

    // Builds that case's menu afresh and taps through its title to the list.
    void open(int caseId);
    // As a finger would: it fails the test if the clip is hidden or covered.
    void tap(const stage::Clip& target);
    void choose(int level);
    // Provides the level's movie, starts it and waits until it runs.
    TinyLevel& start(int level);

    movie::Movie levelMovie(int level) const;
    std::string movieFile(int level) const { return machine.signedMovie(levelMovie(level)); }
    std::string pathOf(int level) const { return "/movies/" + theCase->series.movieName(level); }
    void wait(int millis) { stage.advance(stage::Millis{millis}); }
    void finishDownload() { ASSERT_TRUE(test::pollUntilIdle(*machine.web)); }
    Notes takeNotes() { return std::exchange(hub.notes, {}); }

    test::HttpServer server;
    test::TestServices machine;
    stage::Stage stage;
    NotingHub hub;
    LevelTables tables;
    const Case* theCase = nullptr;
    stage::Clip clip;
    std::unique_ptr<CaseMenu> menu;
};

}  // namespace vantorels::casemenus
