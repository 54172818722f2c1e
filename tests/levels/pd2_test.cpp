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

}  // namespace

}  // namespace vantorels::levels::pd::level02
