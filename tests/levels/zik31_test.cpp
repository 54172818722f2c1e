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

// The panel's full code opens nothing while a ball is missing from the holder beside it; once all three are in, the
// same code opens it. A wrong key empties the entry.
TEST_F(Zik31, NumberPanelWaitsForTheThirdBall) {
    const std::vector<std::string> code{"q7", "q8", "q6", "q9", "q5"};
    resume("zoom15", {"ball_hitted1", "ball_hitted2"});
    for (const auto& key : code) tap("accessMc." + key);
    wait();
    EXPECT_FALSE(is({"puzzlesolved3"}));

    resume("zoom15", {"ball_hitted1", "ball_hitted2", "ball_hitted3", "allball_hitted"});
    tap("accessMc.q7");
    tap("accessMc.q1");
    wait();
    for (const auto& key : code) tap("accessMc." + key);
    wait();
    EXPECT_TRUE(is({"puzzlesolved3"}));
}

// A book read one page far opens on its second page, and one more click reads it to the end.
TEST_F(Zik31, BookReopensOnThePageReached) {
    resume("zoom28", {"page_click1"}, {book.id});
    tap(slotOf(book.id));
    wait();
    EXPECT_EQ(screen(), "iner7");
    tap("bookMc.cmc");
    wait();
    EXPECT_TRUE(is({"page_click2", "clue_seen8"}));
}

// The view by the cave's wall leads back to the cave, also after Continue there.
TEST_F(Zik31, ContinueAtTheCaveWallCanGoBack) {
    resume("zoom39");
    tap("downbtn");
    EXPECT_EQ(screen(), "main4");
}

}  // namespace
}  // namespace vantorels::levels::zik::level31
