// What the walkthrough of Zik level 31 does not reach: Continue in the middle of the ending.
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level31/room.h"

namespace vantorels::levels::zik::level31 {

movie::Movie draw();

namespace {

struct Zik31 : testing::Test, test::LevelRig {
    Zik31() : LevelRig(makeLevel, room(), draw()) {}
};

const Needs allEvidence{"comb_hitted", "bracelet_hitted", "file_click", "crushedpaper_click", "anim_overa"};

// A game saved after the proof was complete, but before the wait for the finale was over, goes on into the finale
// from wherever it was left; the evidence leaves the side bar, and the level ends.
TEST_F(Zik31, ContinueWithTheProofCompletePlaysTheFinale) {
    resume("main3", allEvidence, {cover.id, photo.id, crushedPaper.id, file.id, wheel.id});
    EXPECT_EQ(screen(), "zoom41");
    wait(1s);
    EXPECT_EQ(inventory(), (std::vector<int>{wheel.id}));
    wait(10s);
    EXPECT_EQ(screen(), "cong");
}

TEST_F(Zik31, ContinueWithHalfTheProofGoesBackToTheScreenLeft) {
    resume("zoom33", {"comb_hitted", "bracelet_hitted", "anim_overa"});
    EXPECT_EQ(screen(), "zoom33");
    tap("downbtn");
    EXPECT_EQ(screen(), "main3");
}

}  // namespace
}  // namespace vantorels::levels::zik::level31
