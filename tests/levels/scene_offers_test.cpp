// A thing that shines on a scene's copy of a close-up is taken by a tap there; where the level takes it in the
// close-up only, the copy shows it without the shine, and the tap opens the close-up.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item coin{.id = 2, .name = "coin", .flag = "coin2_taken"};

// The key lies in a crate; the coin is what the box gives once opened.
Room offersRoom(bool rewardsOnScenes, bool lyingOnScenes) {
    return {.number = 1,
            .saveFile = "offers.conf",
            .options = {.rewardsOnScenes = rewardsOnScenes, .lyingOnScenes = lyingOnScenes},
            .screens = {scene("main1"), closeUp("zoom1", "main1").lying(key, "k"),
                        closeUp("zoom2", "main1", "box").click("box_open").gives(coin, "c")},
            .otherItems = {key, coin}};
}

movie::Movie offersMovie(const Room& room) {
    LevelArt art(room);
    art.item(key, art::icon("key", art::gold));
    art.item(coin, art::icon("two-coins", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {200, 440}, 110, holder(art::crate().closed()));
    scene.onFloor("zoom2", {520, 440}, 110, art::crate());
    return art.finish(zik::look(), art.screen("main1").still());
}

TEST(SceneOffers, ShineExactlyWhereATapOnTheSceneTakesThem) {
    struct Case {
        bool rewardsOnScenes;
        bool lyingOnScenes;
    };
    for (const Case each : {Case{true, true}, Case{false, false}, Case{true, false}, Case{false, true}}) {
        const Room room = offersRoom(each.rewardsOnScenes, each.lyingOnScenes);
        test::LevelRig rig(zik::makeLevel, room, offersMovie(room));
        const struct {
            const char* path;
            const char* closeUp;
            bool taken;
            Item item;
        } things[] = {{"k", "zoom1", each.lyingOnScenes, key}, {"box.c", "zoom2", each.rewardsOnScenes, coin}};
        for (const auto& thing : things) {
            const std::string what = std::string(thing.path) + (thing.taken ? ", taken on the scene" : ", not");
            rig.resume("main1", {"box_open"});
            const stage::Clip clip = rig[thing.path];
            ASSERT_TRUE(clip.showing()) << what;
            EXPECT_EQ(clip.find(offerShineName).showing(), thing.taken) << what;
            rig.tap(clip.bounds().centre());
            rig.wait();
            EXPECT_EQ(rig.is(thing.item.flag), thing.taken) << what;
            EXPECT_EQ(rig.screen(), thing.taken ? "main1" : thing.closeUp) << what;
            if (thing.taken) continue;
            // In the close-up it shines, and is taken.
            EXPECT_TRUE(rig[thing.path].find(offerShineName).showing()) << what;
            rig.tap(rig[thing.path].bounds().centre());
            rig.wait();
            EXPECT_TRUE(rig.is(thing.item.flag)) << what;
        }
    }
}

}  // namespace
}  // namespace vantorels::levels
