// The whole game on a stage. The window and the playtest tool each make one, and feed the stage time and the pointer.
#pragma once

#include <memory>

#include "app/level_tables.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace vantorels::hub {
class GameHub;
}

namespace vantorels::app {

// The stage, and whatever the services refer to, must outlive it.
class App {
public:
    // Starts on the logo. Throws std::runtime_error if the package holds no sound main movie.
    App(stage::Stage& stage, const platform::Services& services, casemenus::LevelTables levels = levelTables());
    // Saves nothing, as when the process is killed; see `close`.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // ---- The app's lifecycle

    // The back key. False if the game does not handle it yet, so that it keeps its usual meaning.
    bool back();
    // Pauses and saves a running level. Early in start-up it quits instead.
    void background();
    void foreground();
    // The window is closing: a running level is saved.
    void close();

    // ---- For looking on

    stage::Clip hubClip() const;
    stage::Clip levelClip() const;                // absent unless a level is on screen
    const levels::LevelContainer* level() const;  // null unless a level is on screen
    int totalCoins() const;

private:
    stage::Stage& stage_;
    std::unique_ptr<hub::GameHub> hub_;
};

}  // namespace vantorels::app
