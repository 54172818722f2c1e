// A level on screen: its object, its clip and its movie, and all that it can reach of the menu and the hub.
#pragma once

#include <vector>

#include "casemenus/cases.h"
#include "casemenus/menu_context.h"

namespace vantorels::casemenus {

// Where a level's clip stands in its movie; null if the movie has none at that dotted path.
const movie::Placement* findLevelClip(const movie::Movie& movie, std::string_view path);

class RunningLevel final : public levels::LevelHost {
public:
    struct Outcomes {
        stage::Script finished;  // it has reached "cong"
        stage::Script leaving;   // it has been saved, and may ask to be removed
    };

    RunningLevel(const MenuContext& context, const Case& theCase, int number,
                 std::unique_ptr<levels::LevelContainer> container, Outcomes outcomes);

    // Puts the clip and the pause popup on top of the menu, and runs the level's first screen.
    void initLevel(const stage::Clip& menu, movie::MoviePtr movie, const movie::Placement& levelClip);
    void removeLevel();

    int number() const { return number_; }
    levels::LevelContainer& container() const { return *container_; }
    stage::Clip clip() const { return clip_; }
    bool atCompletion() const { return clip_.label() == "cong"; }
    // The panel that says the level is done, with its score and buttons; absent before.
    stage::Clip completionPanel() const { return completion_; }

    int totalCoins() const override { return context_.hub.totalCoins(); }
    std::string languge() const override { return context_.hub.languge(); }
    bool android() const override { return context_.hub.android(); }
    void gameURL() override { context_.hub.gameURL(); }
    void makersHomePage() override { context_.hub.makersHomePage(); }
    void WalkThroughfun(int globalLevel) override { context_.hub.WalkThroughfun(globalLevel); }
    void rateusFun(int globalLevel) override { context_.hub.rateusFun(globalLevel); }
    void skippuzzlefun(int puzzle) override { context_.hub.skippuzzlefun(puzzle); }
    void popMcFun() override { context_.hub.popMcFun(); }

    void More_object(stage::Clip mccs) override;
    void rootcallfunction() override;
    void add_promo1() override;
    void add_promo() override;

private:
    void tempfun(std::string_view label);

    const MenuContext& context_;
    const Case& case_;
    int number_;
    Outcomes outcomes_;
    movie::MoviePtr movie_;
    stage::Clip clip_;
    stage::Clip popupOwner_;
    stage::Clip completion_;
    std::vector<stage::Clip> covered_;                   // the menu's own clips, hidden so that they are not painted
    std::unique_ptr<levels::LevelContainer> container_;  // last, so that it can use its host until it has gone
};

}  // namespace vantorels::casemenus
