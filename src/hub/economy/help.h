// The help that the hub gives, all of it free: pages outside the app, and the animation that shows how to play.
#pragma once

#include "hub/case_selection.h"
#include "hub/services/outward_services.h"

namespace vantorels::hub {

class Help {
public:
    Help(const HubContext& hub, const CaseSelection& cases, const OutwardServices& outward)
        : hub_(hub), cases_(cases), outward_(outward) {}

    // That level, counted within its case, is the one that puzzle videos are asked for from now on.
    void setGameIDS(int level) { GameIDS_ = level; }

    // Asks first, and opens the page on yes.
    void WalkThroughfun(int globalLevel) const;
    // Opens the page at once.
    void skippuzzlefun(int puzzle) const;
    // Plays the animation, until it ends or is skipped.
    void HelpFun() const;

private:
    void gotoWalkthroughPage(int globalLevel) const;
    void HelpFun1() const;

    const HubContext& hub_;
    const CaseSelection& cases_;
    const OutwardServices& outward_;
    int GameIDS_ = 0;
};

}  // namespace vantorels::hub
