// The rules of Prandel level 3 that its walkthrough does not reach.
#include <span>

#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/pd/framework/level.h"
#include "levels/pd/level03/room.h"

namespace vantorels::levels::pd::level03 {

movie::Movie draw();

namespace {

struct PrandelLevel3 : testing::Test, test::LevelRig {
    PrandelLevel3() : LevelRig(makeLevel, room(), draw()) {}
};

// The crank set on the winch hoists the lamps out of the close-up's sight, up the mast: once it has played, the player
// is back on the gallery, where the lamps are seen to hang high, and not left before a winch that asks for nothing.
TEST_F(PrandelLevel3, TheHoistIsWatchedFromTheGallery) {
    resume("zoom14", {"towerdoor_open", "crank_taken"}, {crank.id});
    wait();
    use(crank.id, "mastmc");
    wait();
    EXPECT_TRUE(is({"lamps_hoisted"}));
    EXPECT_EQ(screen(), "main3");
    EXPECT_TRUE(gameMc["lampsup"].visible());
}

// The book tied on the bundle is drawn as the logbook that the knife frees, in its own deep blue, over the top books
// of the stack (a red and a brown one): not as a pale thing alone, which reads as a place waiting for a tool.
TEST_F(PrandelLevel3, TheThingTiedOnTheBundleIsTheBlueLogbook) {
    resume("zoom8", {"recordsdoor_open", "knife_taken"}, {paperKnife.id});
    wait(1s);
    const Rect bundle = gameMc["bundlemc"].bounds();
    const render::Image top = paintedArea({bundle.x, bundle.y, bundle.w, bundle.h * 0.45});
    int blue = 0;
    for (int y = 0; y < top.height; ++y)
        for (const std::uint32_t pixel : std::span(top.row(y), std::size_t(top.width))) {
            const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
            if (b > r + 25 && b > g + 10 && b < 150) ++blue;
        }
    EXPECT_GT(double(blue) / (top.width * top.height), 0.02) << "share of the logbook's blue over the top books";
}

// The matchbox's place by the lantern stands on the table at the lantern's foot, and is large enough on the room's
// copy to read as a box of matches: not a small card hanging beside the lantern's glass.
TEST_F(PrandelLevel3, TheMatchboxsPlaceStandsOnTheTableByTheLantern) {
    resume("main2", {"recordsdoor_open"});
    wait(1s);
    const Rect lantern = gameMc["lanternmc"].bounds();
    const Rect place = gameMc["lanternmc"].find(emptyPlaceName).bounds();
    ASSERT_GT(place.w, 0);
    EXPECT_NEAR(place.bottom(), lantern.bottom(), lantern.h * 0.06) << "on the table";
    EXPECT_GT(place.w, 36) << "wide enough to be known at the room's size";
}

// The stand's binoculars wait for the signal that the lamp box sends, at the mast's foot beside the winch that hoists
// the lamps. Tapped too early, the stand's bubble rings the lamp box alone: the winch beside it is left out of the
// ring, which was read as meaning the winch while the lamp box still waited.
TEST_F(PrandelLevel3, TheStandsBubbleRingsTheLampBoxAloneAndNotTheWinchBesideIt) {
    resume("zoom16", {"towerdoor_open", "lamps_hoisted", "binoculars_set"});
    wait(1s);
    tap("standmc");
    wait(400ms);
    const auto [shown, cut, ring] = paintedBubble();
    const auto channels = [](std::uint32_t pixel) {
        return std::array{int(pixel >> 16 & 255), int(pixel >> 8 & 255), int(pixel & 255)};
    };
    ASSERT_FALSE(ring.empty()) << "a blue ring about the thing";
    // What it takes in is the lamp box's deep blue, not the winch's grey nor the mast's white.
    int navy = 0, all = 0;
    const Rect within = ring.inset(ring.w * 0.15, ring.h * 0.15);
    for (int y = int(within.y * 2); y < int(within.bottom() * 2); ++y)
        for (int x = int(within.x * 2); x < int(within.right() * 2); ++x) {
            const auto [r, g, b] = channels(shown.row(y)[x]);
            ++all;
            if (b > r + 25 && b > g + 10 && b < 150) ++navy;
        }
    EXPECT_GT(double(navy) / all, 0.7) << "share of the lamp box's blue within the ring";
}

}  // namespace
}  // namespace vantorels::levels::pd::level03
