// A tap made while the level plays into its end, and while it waits for the completion screen, is heard.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

using namespace std::chrono_literals;

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Millis endWait = 3s;

// The key drives the van off, and the level ends a while after.
Room depotRoom() {
    return {.number = 1,
            .saveFile = "ending.conf",
            .screens = {scene("main1"),
                        closeUp("zoom1", "main1", "van").drop(key, "van_gone").lasts(12).endsLevel(endWait)},
            .otherItems = {key}};
}

movie::Movie depotMovie() {
    LevelArt art(depotRoom());
    art.item(key, art::icon("key", art::gold));
    art.scene("main1", art::study()).onWall("zoom1", {420, 240}, 120, {art::wallSafe(), keyhole()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct EndingTaps : testing::Test, test::LevelRig {
    EndingTaps() : LevelRig(zik::makeLevel, depotRoom(), depotMovie()) {}

    // A tap on the bare cloth beside the van, and what answers it.
    std::pair<bool, bool> tapBeside() {
        tap(Point{120, 400});
        wait(60ms);
        return {gameMc[endingSignName].visible(), gameMc[tapRingName].visible()};
    }
};

TEST_F(EndingTaps, AreAnsweredByASignThatTheLevelEndsByItselfAndLeaveItsWaitAsItIs) {
    resume("zoom1", {key.flag}, {key.id});
    wait(1s);
    EXPECT_EQ(tapBeside(), std::pair(false, true)) << "before the end, a ring on nothing";
    wait(2s);

    use(key.id, "van");
    wait(80ms);
    EXPECT_EQ(tapBeside(), std::pair(true, false)) << "as the van drives off";
    wait(1500ms);
    EXPECT_EQ(tapBeside(), std::pair(true, false)) << "as the level waits for its end";
    EXPECT_NE(screen(), "cong");
    wait(endWait);
    EXPECT_EQ(screen(), "cong");
}

}  // namespace
}  // namespace vantorels::levels
