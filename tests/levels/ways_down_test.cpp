// The down arrow is the way back, so a way down from a close-up or a scene, into a hatch, must look otherwise.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"
#include "render/painter.h"

namespace vantorels::levels {
namespace {

Room hatchRoom() {
    return {.number = 1,
            .saveFile = "hatch.conf",
            .screens = {scene("main1").leadsTo("main2"), scene("main2").leadsTo("main1"),
                        closeUp("zoom1", "main1").leadsTo("main2")}};
}

movie::Movie hatchMovie() {
    LevelArt art(hatchRoom());
    ScreenArt& scene = art.scene("main1", art::study());
    scene.flat("zoom1", {360, 400}, 200, art::trapdoor().opened());
    scene.passage("main2", {600, 300}, art::ui::Sign::Down);
    art.screen("zoom1").passage("main2", {359, 260}, art::ui::Sign::Down, {260, 160, 200, 200});
    art.scene("main2", art::study()).passage("main1", {359, 446}, art::ui::Sign::Down);
    return art.finish(zik::look(), art.screen("main1").still());
}

// The painted square around a point, as wide as the middle of a round button.
std::vector<std::uint32_t> paintedAround(const render::Image& image, Point middle) {
    std::vector<std::uint32_t> square;
    for (int y = -20; y < 20; ++y)
        for (int x = -20; x < 20; ++x) square.push_back(image.row(int(middle.y) + y)[int(middle.x) + x]);
    return square;
}

// Their colours apart, on average, as a share of the whole range. Drawn alike, they would differ by their edges'
// smoothing alone.
double apart(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    double apart = 0;
    for (std::size_t at = 0; at < one.size(); ++at)
        for (const int shift : {0, 8, 16})
            apart += std::abs(int(one[at] >> shift & 255) - int(other[at] >> shift & 255));
    return apart / (3.0 * 255 * one.size());
}

// A cellar under the back room: its way down and the way back to the bar are both drawn as down arrows.
Room cellarRoom() {
    return {.number = 1,
            .saveFile = "cellar.conf",
            .screens = {scene("main1").leadsTo("main2"), scene("main2").leadsTo("main1").leadsTo("main3"),
                        scene("main3").leadsTo("main2")}};
}

movie::Movie cellarMovie(Point wayDown = {120, 420}, art::ui::Sign upFromTheCellar = art::ui::Sign::Down) {
    LevelArt art(cellarRoom());
    art.scene("main1", art::study()).passage("main2", {600, 300}, art::ui::Sign::Up);
    ScreenArt& backRoom = art.scene("main2", art::study());
    backRoom.passage("main1", {359, 446}, art::ui::Sign::Down);
    backRoom.passage("main3", wayDown, art::ui::Sign::Down);
    art.scene("main3", art::study()).passage("main2", {359, 446}, upFromTheCellar);
    return art.finish(zik::look(), art.screen("main1").still());
}

// The way back from the cellar may be given as the ladder up that it climbs, or as a side door: it is still the way
// back, and is drawn as every way back is.
TEST(WaysDown, AWayOnFromASceneLooksUnlikeItsWayBack) {
    for (const art::ui::Sign given : {art::ui::Sign::Down, art::ui::Sign::Up, art::ui::Sign::Left}) {
        SCOPED_TRACE("the way back from the cellar given as sign " + std::to_string(int(given)));
        test::LevelRig rig(zik::makeLevel, cellarRoom(), cellarMovie({120, 420}, given));
        rig.resume("main2");
        render::Painter painter(800, 480);
        painter.paint(rig.stage);
        EXPECT_GT(apart(paintedAround(painter.image(), {120, 420}), paintedAround(painter.image(), {359, 446})), 0.03)
            << "the way down to the cellar is drawn as the way back is";
        const auto back = paintedAround(painter.image(), {359, 446});
        rig.tap("main3");
        rig.wait();
        ASSERT_EQ(rig.screen(), "main3");
        painter.paint(rig.stage);
        EXPECT_LT(apart(paintedAround(painter.image(), {359, 446}), back), 0.03)
            << "the way back from the cellar is drawn unlike the way back from the back room";
        rig.tap("main2");
        rig.wait();
        EXPECT_EQ(rig.screen(), "main2");
    }
}

TEST(WaysDown, NoWayIsDrawnPastTheScreensEdge) {
    EXPECT_THROW(cellarMovie({120, 465}), std::invalid_argument);
    EXPECT_THROW(cellarMovie({705, 300}), std::invalid_argument);
}

TEST(WaysDown, AWayDownFromACloseUpLooksUnlikeItsWayBack) {
    test::LevelRig rig(zik::makeLevel, hatchRoom(), hatchMovie());
    rig.resume("main1");
    rig.tap("zoom1");
    rig.wait();
    ASSERT_EQ(rig.screen(), "zoom1");
    render::Painter painter(800, 480);
    painter.paint(rig.stage);
    const auto down = paintedAround(painter.image(), {359, 260});
    const auto back = paintedAround(painter.image(), {359, 446});
    EXPECT_GT(apart(down, back), 0.03) << "the way down is drawn as the way back is";

    rig.tap("main2");
    rig.wait();
    EXPECT_EQ(rig.screen(), "main2");
}

}  // namespace
}  // namespace vantorels::levels
