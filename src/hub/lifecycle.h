// Whatever interrupts play: the pause, the app going to the background, the autosave, the back key and leaving.
#pragma once

#include "hub/case_selection.h"
#include "stage/scope.h"

namespace vantorels::hub {

class Lifecycle {
public:
    Lifecycle(const HubContext& hub, const CaseSelection& cases);

    // Start-up is nearly over: from now on the back key is handled and the running level is saved regularly.
    void begin();

    stage::Clip popupmc() const { return popupmc_; }

    // Pauses and saves the level on screen; without one it does nothing.
    void popMcFun();
    void continueFun();
    // The app has gone to the background.
    void deActivate();
    // The back key toggles the exit panel. False before `begin`.
    bool buttonPressed();
    void saveRunningLevel() const;

private:
    void showPopup() const;
    void quitFun22() const;

    const HubContext& hub_;
    const CaseSelection& cases_;
    stage::Clip popupmc_;
    stage::Clip exit_panel_;  // absent before `begin`
    stage::Scope saveProgressTimer_;
};

}  // namespace vantorels::hub
