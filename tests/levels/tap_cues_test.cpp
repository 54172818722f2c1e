// A shut thing that opens at a tap says so at once, and goes on saying so while it waits, on the part to be tapped.
#include "art/kit.h"
#include "levels/common/art/fittings.h"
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

constexpr Item key{.id = 2, .name = "key", .flag = "key_taken"};

// A cabinet with two buttons set side by side on its face: the first, kept once pressed, on the right, and the
// second on the left.
Room buttonsRoom() {
    return {
        .number = 1,
        .saveFile = "placedcues.conf",
        .screens = {scene("main1"),
                    closeUp("zoom1", "main1", "cabinet").click("first_down").click("second_down").gives(key, "key")},
        .otherItems = {key}};
}

const art::Prop cabinet = art::cabinet(art::iron, art::brass);
const Rect leftHalf{cabinet.face.x, cabinet.face.y, cabinet.face.w * 0.4, cabinet.face.h};
const Rect rightHalf{cabinet.face.x + cabinet.face.w * 0.45, cabinet.face.y, cabinet.face.w * 0.55, cabinet.face.h};

movie::Movie buttonsMovie() {
    LevelArt art(buttonsRoom());
    art.item(key, art::icon("key", art::gold));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onFloor("zoom1", {300, 440}, 120,
                  {cabinet, bigButton(art::ruby).in(rightHalf).kept(), bigButton(art::jade).in(leftHalf)});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct PlacedCues : testing::Test, test::LevelRig {
    PlacedCues() : LevelRig(zik::makeLevel, buttonsRoom(), buttonsMovie()) {}

    // Whether the cue stands on that part of the cabinet rather than on the other.
    bool cuedOn(const Rect& part, const Rect& other) const {
        const stage::Clip prop = gameMc["cabinet"];
        const stage::Clip cue = prop.find(openingCueName);
        if (!cue || !cue.showing()) return false;
        const Point at = cue.positionOnStage();
        return distance(at, prop.toStage(part.centre())) < distance(at, prop.toStage(other.centre()));
    }
};

// Once the first button is down, the cue moves on to the second, and does not stay on the first, which the player
// would press again for nothing.
TEST_F(PlacedCues, AButtonSetOnAPartOfThePropHasItsTapCuedThere) {
    resume("zoom1");
    wait(20s);
    EXPECT_TRUE(cuedOn(rightHalf, leftHalf)) << "the first button waits";
    tap("cabinet");
    wait(20s);
    ASSERT_TRUE(is("first_down"));
    EXPECT_TRUE(cuedOn(leftHalf, rightHalf)) << "the second button waits, and the first is down";
}

}  // namespace
}  // namespace vantorels::levels
