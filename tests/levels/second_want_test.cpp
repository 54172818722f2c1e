// A place that takes two things in turn lights its new want as the first has gone in, and jiggles it as a tapped place
// jiggles: it reads as a place that wants something, not as what the deed gave.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item brassKey{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item ironKey{.id = 2, .name = "key", .flag = "key2_taken"};

Room boxRoom() {
    return {.number = 1,
            .saveFile = "second.conf",
            .screens = {scene("main1"),
                        closeUp("zoom1", "main1", "box").drop(brassKey, "k1_hit", "k1").drop(ironKey, "k2_hit", "k2")},
            .otherItems = {brassKey, ironKey}};
}

movie::Movie boxMovie() {
    LevelArt art(boxRoom());
    art.item(brassKey, art::icon("key", art::gold));
    art.item(ironKey, art::icon("key", art::steel));
    art.scene("main1", art::study()).onWall("zoom1", {360, 200}, 120, {art::wallSafe(), keyhole()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct SecondWant : testing::Test, test::LevelRig {
    SecondWant() : LevelRig(zik::makeLevel, boxRoom(), boxMovie()) {}
};

TEST_F(SecondWant, LightsUpForAWhileAfterTheFirstHasGoneIn) {
    resume("zoom1", {"key1_taken", "key2_taken"}, {brassKey.id, ironKey.id});
    EXPECT_FALSE(gameMc["box"].glowing()) << "nothing has changed on arrival";
    use(brassKey.id, "box.k1");
    for (int step = 0; step < 100 && gameMc["box"].playing(); ++step) wait(30ms);
    wait(30ms);
    const stage::Clip outline = gameMc["box"].find("emptyPlace");
    ASSERT_TRUE(outline);
    std::vector<Point> seen;
    for (int step = 0; step < 12; ++step, wait(20ms)) seen.push_back(outline.position());
    wait(1s);
    EXPECT_TRUE(outline.glowing());
    wait(2s);
    EXPECT_FALSE(gameMc["box"].glowing() || outline.glowing());
    EXPECT_TRUE(std::ranges::any_of(seen, [&](Point at) { return at != outline.position(); }))
        << "the new outline jiggles, and comes back to rest";
}

}  // namespace
}  // namespace vantorels::levels
