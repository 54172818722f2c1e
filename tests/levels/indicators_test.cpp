// Children that come and go with progress, drawn inside a prop that changes frame as it is played.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item brassKey{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item ironKey{.id = 2, .name = "key", .flag = "key2_taken"};
const Needs lampOut{"lamp_out"};

// A box of two locks: the second comes with a lamp, which goes out once the flag is set. The lamp is built as the
// second lock fades in, while the box plays on from its first rest.
Room boxRoom() {
    Statement box = closeUp("zoom1", "main1", "box").hides("box.lamp", lampOut);
    box.drop(brassKey, "k1_hit", "k1").drop(ironKey, "k2_hit", "k2");
    return {.number = 1,
            .saveFile = "indicators.conf",
            .screens = {scene("main1"), box},
            .otherItems = {brassKey, ironKey}};
}

Fitting lit() {
    return [](Mount& mount) {
        mount.clip.put(art::Picture().ball({}, 14, art::ruby, 1.5), "lamp").at(mount.area.centre() + Point{0, -60});
        keyhole().draw()(mount);
    };
}

movie::Movie boxMovie() {
    LevelArt art(boxRoom());
    art.item(brassKey, art::icon("key", art::gold));
    art.item(ironKey, art::icon("key", art::steel));
    art.scene("main1", art::study()).onWall("zoom1", {360, 200}, 120, {art::wallSafe(), keyhole(), lit()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct Indicators : testing::Test, test::LevelRig {
    Indicators() : LevelRig(zik::makeLevel, boxRoom(), boxMovie()) {}
};

TEST_F(Indicators, HoldWhileAPropPlaysOnAndOnceItRests) {
    resume("zoom1", {"lamp_out", "key1_taken", "key2_taken"}, {brassKey.id, ironKey.id});
    use(brassKey.id, "box.k1");
    bool seenOnTheWay = false;
    for (int step = 0; step < 100 && !gameMc["box"].find("k2"); ++step) {
        wait(30ms);
        if (const stage::Clip lamp = gameMc["box"].find("lamp"); lamp && gameMc["box"].playing()) {
            seenOnTheWay = true;
            EXPECT_FALSE(lamp.showing()) << "on the way, step " << step;
        }
    }
    EXPECT_TRUE(seenOnTheWay);
    wait();
    EXPECT_FALSE(gameMc["box.lamp"].showing()) << "at rest";

    for (const bool out : {false, true}) {
        resume("main1", out ? Needs{"lamp_out", "k1_hit"} : Needs{"k1_hit"});
        EXPECT_EQ(gameMc["box.lamp"].showing(), !out) << "on the scene's copy";
    }
}

}  // namespace
}  // namespace vantorels::levels
