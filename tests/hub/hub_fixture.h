// The app with its real main movie and a stand-in for the first two levels of each case, played by taps on a virtual
// clock.
#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "support/test_services.h"

namespace vantorels::test {

// What the hub has asked of the stand-in level.
struct LevelLog {
    int saves = 0;
    bool paused = false;
    int coinsShown = 0;
    levels::LevelHost* host = nullptr;
};

// A fault on the stage fails the test.
class HubTest : public testing::Test {
protected:
    HubTest();
    ~HubTest() override;

    // Starts the app from its files, ending the one that was running.
    void launch();
    // The same, and waits for start-up to end.
    void start();
    // A gift that is waiting there is claimed.
    void reachLevels();
    // From a box that has begun to open, until it has gone.
    void claimGift();
    void openList(int caseId);
    void openLevel(int caseId, int number);
    void openFirstLevel(int caseId) { openLevel(caseId, 1); }

    void wait(int milliseconds) { stage->advance(stage::Millis(milliseconds)); }
    stage::Clip clip(std::string_view path) const { return app->hubClip()[path]; }
    std::string screen() const { return app->hubClip().label(); }
    // Fails the test if something else lies over the middle of the clip.
    void tap(const stage::Clip& target);
    void tap(std::string_view path) { tap(clip(path)); }

    storage::Value stored(std::string_view key) const;
    void store(const storage::Object& record);

    TestServices platform;
    LevelLog level;
    std::unique_ptr<stage::Stage> stage;
    std::unique_ptr<app::App> app;

private:
    void end();
};

}  // namespace vantorels::test
