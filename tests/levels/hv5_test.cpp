// The rules of Holvane level 5 that its walkthrough does not reach.
#include "levels/hv/framework/level.h"
#include "levels/hv/level05/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level05 {

movie::Movie draw();

namespace {

struct HolvaneLevel5 : testing::Test, test::LevelRig {
    HolvaneLevel5() : LevelRig(makeLevel, room(), draw()) {}

    void play(const std::vector<int>& keys) {
        for (const int key : keys) {
            tap("console.n" + std::to_string(key));
            wait(400ms);
        }
        wait();
    }
};

const Needs organReady{"handle_set", "stop_set"};

// The console takes its lever and its draw-stop in whichever order they come.
TEST_F(HolvaneLevel5, TheConsoleTakesTheStopBeforeTheLever) {
    resume("zoom8", {}, {organStop.id, bellowsHandle.id});
    use(organStop.id, "console");
    wait();
    EXPECT_TRUE(is("stop_set"));
    EXPECT_FALSE(is("handle_set"));
    use(bellowsHandle.id, "console");
    wait();
    EXPECT_TRUE(is("handle_set"));
}

// The marked hymn opens the console only once the hymn book has been read, and only note for note.
TEST_F(HolvaneLevel5, TheHymnOpensTheConsoleOnlyOnceItHasBeenRead) {
    const std::vector<int> hymn{5, 3, 1, 2, 5};
    resume("zoom8", organReady);
    play(hymn);
    EXPECT_FALSE(is("hymn_played"));

    const Needs read{"handle_set", "stop_set", "hymn_read"};
    resume("zoom8", read);
    play({5, 3, 2, 1, 5});
    EXPECT_FALSE(is("hymn_played"));

    resume("zoom8", read);
    play(hymn);
    EXPECT_TRUE(is("hymn_played"));
}

}  // namespace
}  // namespace vantorels::levels::hv::level05
