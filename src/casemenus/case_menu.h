// The menu of one case: its title, its level list, and the level that runs on top of them.
#pragma once

#include "casemenus/case_record.h"
#include "casemenus/level_list.h"
#include "casemenus/menu_context.h"

namespace vantorels::casemenus {

struct Case;
class LevelLoader;
class RunningLevel;

// It lives as long as its clip, `game<caseId>`: the hub makes one on every entry to "Levels".
class CaseMenu {
public:
    // The clip's frames. The idle menu shows nothing; the other two cover the whole stage.
    enum class Screen { Idle = 1, Title = 2, List = 3 };

    // The menu starts idle, with its record read.
    CaseMenu(int caseId, stage::Clip clip, const MenuContext& context);
    ~CaseMenu();

    Screen screen() const;
    void show(Screen screen);

    // Shows the coin total, on the list and in the running level.
    void showCoins();
    // The same, and the finished levels are counted into the hub.
    void updateCoins();

    // For the hub's `callLoad`: the loading animation has ended, so the packaged movie is read.
    void loadFun();

    // The level on screen and its clip, for the hub to pause and save; null and absent when there is none.
    levels::LevelContainer* runningLevel() const;
    stage::Clip currentGameMc() const;
    // A level has been started from this menu, whether or not it is still on screen.
    bool hasStartedLevel() const { return hasStartedLevel_; }
    // The hub has resumed.
    void soundreset();

private:
    void enterList();
    void goHome();
    void loadGame();
    bool initLevel(int number, const movie::MoviePtr& movie);
    void levelFinished();
    void leaveLevel();
    void unblockList();
    stage::Clip loadimg() const;

    const Case& case_;
    stage::Clip clip_;
    MenuContext context_;
    CaseRecord record_;
    LevelList list_;
    std::unique_ptr<LevelLoader> loader_;
    std::unique_ptr<RunningLevel> level_;
    bool hasStartedLevel_ = false;
};

}  // namespace vantorels::casemenus
