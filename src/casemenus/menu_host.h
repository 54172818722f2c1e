// What a case menu needs of the hub.
#pragma once

#include <string>
#include <string_view>

#include "stage/clip.h"

namespace vantorels::casemenus {

class MenuHost {
public:
    virtual ~MenuHost() = default;

    virtual int totalCoins() const = 0;
    virtual std::string languge() const = 0;
    virtual bool android() const = 0;
    // The address that a downloaded movie's file name is appended to.
    virtual std::string srcUrl() const = 0;

    // The loading panel, which lies above the menus.
    virtual stage::Clip mcLoadMC() const = 0;
    // The pause popup. A menu borrows it while a level runs, and then gives it back, hidden, to its own parent.
    virtual stage::Clip popupmc() const = 0;

    // ---- The buttons of the level list

    virtual void earnCoins(int reason) = 0;
    virtual void HelpFun() = 0;
    virtual void LangVisFun() = 0;
    virtual void VisFun() = 0;
    // Shows the coin total and writes the hub record.
    virtual void updateCoins() = 0;
    // Copies `languge` and `str3` into the hub record, without writing it.
    virtual void recordLanguage() = 0;

    // ---- Progress

    // Sets `gCount<caseId>` and writes the hub record.
    virtual void storeFinishedCount(int caseId, int count) = 0;
    // Shows `mcSuccess_msg` at the frame of that case.
    virtual void showCaseComplete(int caseId) = 0;
    // The two arguments become `LevelCate` and `CurrentLvl`. Whether a bonus is due, and so its panel shows until it
    // is claimed, when `claimed` runs.
    virtual bool GivelevelBonus(std::string_view caseCode, int level, stage::Script claimed) = 0;
    virtual void CheckGiftAvailability() = 0;

    // That level, counted within its case, is being loaded.
    virtual void setGameIDS(int level) = 0;
    virtual void logLevelStartEvent(const std::string& level) = 0;
    virtual void logLevelEndEvent(const std::string& level) = 0;

    // ---- Passed on from the running level

    virtual void popMcFun() = 0;
    virtual void gameURL() = 0;
    virtual void makersHomePage() = 0;
    virtual void WalkThroughfun(int globalLevel) = 0;
    virtual void rateusFun(int globalLevel) = 0;
    virtual void skippuzzlefun(int puzzle) = 0;
};

}  // namespace vantorels::casemenus
