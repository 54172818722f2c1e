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

// The key let go on the nave's door is turned in the door's close-up. Once the door is open, the way into the vestry
// is there as well as in the nave, where the doorway then leads through and no longer into the close-up.
TEST_F(HolvaneLevel5, TheVestryKeyTurnsInTheDoorsCloseUpAndTheWayThroughOpensFromBoth) {
    resume("main1", {}, {bellRope.id, vestryKey.id});
    EXPECT_FALSE(gameMc["main3"].visible());
    use(bellRope.id, "vdoor");
    wait();
    EXPECT_FALSE(is("vestry_open"));
    use(vestryKey.id, "vdoor");
    wait();
    EXPECT_EQ(screen(), "zoom16");
    EXPECT_TRUE(is("vestry_open"));
    EXPECT_EQ(inventory(), std::vector<int>{bellRope.id});
    tap("main3");
    wait();
    EXPECT_EQ(screen(), "main3");

    resume("main1", {"vestry_open"});
    wait();
    EXPECT_FALSE(gameMc["zoom16"].visible());
    tap("main3");
    wait();
    EXPECT_EQ(screen(), "main3");
}

// The rose window wants the pole that stands in the vestry. While the vestry door is locked, the window's bulb shows
// the door's hint, which brings its key; once the door is open, the window's own.
TEST_F(HolvaneLevel5, TheRoseWindowsHintLeadsToTheVestryDoorWhileItIsLocked) {
    for (const auto& [flags, shown] : {std::pair{levels::Needs{}, 5}, std::pair{levels::Needs{"vestry_open"}, 9}}) {
        resume("zoom4", flags);
        wait();
        tap(levels::hintButtonName(9));
        wait(1s);
        EXPECT_EQ(gameMc["mcHintContainer"].frame(), shown) << flags.flags.size();
    }
}

}  // namespace
}  // namespace vantorels::levels::hv::level05
