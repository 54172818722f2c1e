// The root of the game: it owns the hub's pieces, gives each frame of the main movie its script, and passes on what
// the case menus ask for.
#pragma once

#include "casemenus/menu_host.h"
#include "hub/case_selection.h"
#include "hub/economy/economy.h"
#include "hub/lifecycle.h"
#include "hub/services/outward_services.h"
#include "hub/start_up_chain.h"

namespace vantorels::hub {

class GameHub final : public casemenus::MenuHost {
public:
    // Puts the main movie on the stage and starts its logo.
    GameHub(stage::Stage& stage, const platform::Services& services, movie::MoviePtr mainMovie,
            casemenus::LevelTables levelTables);
    ~GameHub() override;
    GameHub(const GameHub&) = delete;
    GameHub& operator=(const GameHub&) = delete;

    stage::Clip clip() const { return context_.clip; }
    const CaseSelection& cases() const { return cases_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    int totalCoins() const override { return record_.totalCoins(); }
    std::string languge() const override { return record_.languge(); }
    bool android() const override { return context_.frame() >= Frame::Preloader; }
    std::string srcUrl() const override;
    stage::Clip mcLoadMC() const override { return clip()["mcLoadMC"]; }
    stage::Clip popupmc() const override { return lifecycle_.popupmc(); }

    void LangVisFun() override { cases_.LangVisFun(); }
    void VisFun() override { cases_.VisFun(); }
    void showCaseComplete(int caseId) override { cases_.showCaseComplete(caseId); }
    void popMcFun() override { lifecycle_.popMcFun(); }
    void recordLanguage() override { record_.keepLanguage(); }
    void storeFinishedCount(int caseId, int count) override;
    void updateCoins() override { economy_.purse().updateCoins(); }

    void rateusFun(int) override { outward_.links().Ratingfun1(); }
    void gameURL() override { outward_.links().gameURL(); }
    void makersHomePage() override { outward_.links().makersHomePage(); }
    void logLevelStartEvent(const std::string& level) override { outward_.events().logLevelStartEvent(level); }
    void logLevelEndEvent(const std::string& level) override { outward_.events().logLevelEndEvent(level); }

    void earnCoins(int) override { economy_.earnCoinsPanel().earnCoins(); }
    bool GivelevelBonus(std::string_view code, int level, stage::Script claimed) override {
        return economy_.levelBonus().GivelevelBonus(code, level, std::move(claimed));
    }
    void CheckGiftAvailability() override { economy_.gift().CheckGiftAvailability(); }
    void HelpFun() override { economy_.help().HelpFun(); }
    void setGameIDS(int level) override { economy_.help().setGameIDS(level); }
    void WalkThroughfun(int globalLevel) override { economy_.help().WalkThroughfun(globalLevel); }
    void skippuzzlefun(int puzzle) override { economy_.help().skippuzzlefun(puzzle); }

private:
    void enterDeclaration();
    void enterTitle();
    void enterLevels();
    void enterLanguagePanel();
    void showVersion() const;

    HubRecord record_;
    casemenus::LevelTables levelTables_;
    HubContext context_;
    casemenus::MenuContext menuContext_;

    OutwardServices outward_{context_};
    CaseSelection cases_{context_, menuContext_, [this] { outward_.ContactDetails(); }};
    Lifecycle lifecycle_{context_, cases_};
    Economy economy_{context_, cases_, lifecycle_, outward_};
    StartUpChain chain_{context_};
};

}  // namespace vantorels::hub
