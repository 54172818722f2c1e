// Prandel 2's liner painting, put together before its postcard has been seen.
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level02/room.h"

namespace vantorels::levels::pd::level02 {

movie::Movie draw();

namespace {

struct PrandelLevel2 : testing::Test, test::LevelRig {
    PrandelLevel2() : LevelRig(makeLevel, room(), draw()) {}
};

// A goal reached before its clue may well be right: it is not let pass in silence, but answered by the card that asks
// for the clue, and it solves nothing until the clue is seen.
TEST_F(PrandelLevel2, ThePaintingPutTogetherBeforeItsPostcardIsAnsweredByTheCardThatAsksForIt) {
    const auto putTogether = [this](const Needs& flags) {
        resume("zoom12", flags);
        wait(1s);
        const stage::Clip asked = gameMc["paintingmc"].find(Solve::askedCard);
        bool lit = false;
        for (const char* tile : {"n1", "n5", "n4", "n8", "n6", "n7", "n11", "n12"}) {
            tap(std::string("paintingmc.") + tile);
            wait(100ms);
            lit = lit || (asked && asked.glowing());
            wait(500ms);
        }
        wait();
        return std::pair{is("painting_whole"), lit};
    };
    EXPECT_EQ(putTogether({}), std::pair(false, true));
    EXPECT_EQ(putTogether({"postcard_seen"}), std::pair(true, false));
}

// The ice pick strikes as it is let go on the block; a player who taps it as well, as a placed thing is tapped to use
// it, taps a thing at work, and no ring says that nothing was there once the block has gone.
TEST_F(PrandelLevel2, ATapOnTheIcePickAsItStrikesRingsNothing) {
    resume("zoom2", {"icepick_taken"}, {1});
    wait(1s);
    const Point block = pointOn("icemc");
    use(1, "icemc");
    wait(700ms);
    // Where the pick's head is seen as it swings, above the key in the ice, pressed a moment as a finger is.
    const Point head{block.x + 13, block.y - 60};
    stage.pointerPress(head);
    wait(50ms);
    stage.pointerRelease(head);
    bool rang = false;
    for (int step = 0; step < 40 && !rang; ++step) {
        wait(50ms);
        rang = gameMc[tapRingName].showing();
    }
    EXPECT_FALSE(rang);
    EXPECT_TRUE(is("ice_broken"));
}

}  // namespace

}  // namespace vantorels::levels::pd::level02
