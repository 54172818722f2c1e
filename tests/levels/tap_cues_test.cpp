// A shut thing that opens at a tap says so at once, and goes on saying so while it waits.
#include "art/kit.h"
#include "levels/common/art/fixture_art.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

constexpr Item medal{.id = 1, .name = "medal", .flag = "medal1_taken"};

// A chest that opens at a tap.
Room cueRoom() {
    return {.number = 1,
            .saveFile = "tapcues.conf",
            .screens = {scene("main1"), closeUp("zoom1", "main1", "chest").click("chest_open").gives(medal, "medal")},
            .otherItems = {medal}};
}

movie::Movie cueMovie() {
    LevelArt art(cueRoom());
    art.item(medal, art::icon("medal", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {300, 440}, 120, art::chest(art::oak, art::brass));
    return art.finish(zik::look(), art.screen("main1").still());
}

struct TapCues : testing::Test, test::LevelRig {
    TapCues() : LevelRig(zik::makeLevel, cueRoom(), cueMovie()) {}

    bool cued(std::string_view prop) const {
        const stage::Clip cue = gameMc[prop].find(openingCueName);
        return cue && cue.showing();
    }
};

TEST_F(TapCues, AShutThingThatOpensAtATapCuesItAtOnceAndAfterEveryPress) {
    resume("zoom1");
    wait(300ms);
    EXPECT_TRUE(cued("chest")) << "as the close-up comes up";
    tap(Point{90, 300});
    wait(300ms);
    EXPECT_TRUE(cued("chest")) << "a press elsewhere does not hide it";
    tap("chest");
    wait();
    EXPECT_TRUE(is("chest_open"));
    EXPECT_FALSE(cued("chest")) << "open, it has no more to say";
}

}  // namespace
}  // namespace vantorels::levels
