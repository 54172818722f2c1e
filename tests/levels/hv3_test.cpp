// The rules of Holvane level 3 that its walkthrough does not reach.
#include "levels/hv/framework/level.h"
#include "levels/hv/level03/room.h"
#include "levels/level_rig.h"

namespace vantorels::levels::hv::level03 {

movie::Movie draw();

namespace {

struct HolvaneLevel3 : testing::Test, test::LevelRig {
    HolvaneLevel3() : LevelRig(makeLevel, room(), draw()) {}

    int shutter(int place) const { return (*this)["bureau.n" + std::to_string(place)].frame(); }
};

// A shutter of the bureau is either shut or open: each tap swings it the other way, and never to a third face.
TEST_F(HolvaneLevel3, AShutterSwingsOpenAndShutAgain) {
    resume("zoom9");
    for (const int expected : {2, 1, 2, 1}) {
        tap("bureau.n3");
        wait(300ms);
        EXPECT_EQ(shutter(3), expected);
    }
    EXPECT_EQ(shutter(1), 1);
}

// The shutters that the painting shows open the bureau, but only once the painting has been looked at.
TEST_F(HolvaneLevel3, TheBureauOpensOnlyOnceThePaintingHasBeenSeen) {
    const std::vector<int> painted{2, 1, 2, 2, 1};
    resume("zoom9");
    turnDials("bureau.n", painted);
    tap("bureau.lock1");
    wait();
    EXPECT_FALSE(is("bureau_open"));

    resume("zoom9", {"painting_seen"});
    turnDials("bureau.n", {2, 2, 2, 2, 1});
    tap("bureau.lock1");
    wait();
    EXPECT_FALSE(is("bureau_open"));

    resume("zoom9", {"painting_seen"});
    turnDials("bureau.n", painted);
    tap("bureau.lock1");
    wait();
    EXPECT_TRUE(is("bureau_open"));
}

// Every block of the top shelf shows a whole picture of its own at the stage's size, none a bare patch of sky.
TEST_F(HolvaneLevel3, NoTwoBlocksOfTheTopShelfLookAlike) {
    resume("zoom4", {"ladder_hooked"});
    wait();
    expectNoTwoPicturesAlike("shelf.i1", 9);
}

// The chart table's plate reads the globe's signs in one row, left to right: the globe's dials stand in one row too, in
// the same order, so that no player has to guess how a row maps onto a grid.
TEST_F(HolvaneLevel3, TheGlobesDialsStandInOneRowAsItsClueReads) {
    resume("zoom8");
    wait();
    const Rect first = (*this)["globe.n1"].bounds();
    for (int dial = 2; dial <= 4; ++dial) {
        const Rect before = (*this)["globe.n" + std::to_string(dial - 1)].bounds();
        const Rect here = (*this)["globe.n" + std::to_string(dial)].bounds();
        EXPECT_NEAR(here.centre().y, first.centre().y, 1) << "dial " << dial;
        EXPECT_GE(here.x, before.right() - 1) << "dial " << dial << " stands right of the one before";
    }
}

// Nothing of the study's dressing peeks out from behind the log basket: a corner of a lamp's shade beside it, with
// its foot standing alone in front, read as a card hidden there and a goblet, though the basket's close-up holds none.
TEST_F(HolvaneLevel3, NothingPeeksOutFromBehindTheLogBasket) {
    resume("main2");
    wait();
    const Rect basket = (*this)["zoom7"].bounds();
    const render::Image around = paintedArea({basket.x - 8, basket.y - 8, basket.w + 16, basket.h + 16});
    int orange = 0;
    for (const std::uint32_t pixel : around.pixels) {
        const int red = int(pixel >> 16 & 255), green = int(pixel >> 8 & 255), blue = int(pixel & 255);
        if (red > 170 && red - blue > 110 && green > 80 && green < red - 40) ++orange;
    }
    EXPECT_EQ(orange, 0) << "a lamp's shade shows round the basket";
}

// How much of that area is painted in the pendant's violet, from 0 to 1.
double violetShare(const render::Image& image) {
    int violet = 0;
    for (const std::uint32_t pixel : image.pixels) {
        const int red = int(pixel >> 16 & 255), green = int(pixel >> 8 & 255), blue = int(pixel & 255);
        if (blue > 110 && blue - green > 60 && red - green > 25) ++violet;
    }
    return double(violet) / double(image.pixels.size());
}

// A torn page is a piece of the leaf that the lectern's board mends, not a note to read: in the side bar it shows a
// piece of the pendant that the mended leaf is sketched with.
TEST_F(HolvaneLevel3, ATornPageShowsAPieceOfTheLeafItMends) {
    resume("zoom6", {}, {tornPage1.id});
    wait();
    EXPECT_GT(violetShare(paintedArea(around(slotOf(tornPage1.id), 56, 56))), 0.05)
        << "the torn page in the side bar shows nothing of the pendant";

    resume("zoom6", {"page1_set", "page2_set", "page3_set", "pages_mended"});
    wait();
    const Rect lectern = (*this)["lectern"].bounds();
    EXPECT_GT(violetShare(paintedArea(lectern)), 0.005) << "the mended leaf shows no pendant to match the page";
}

}  // namespace
}  // namespace vantorels::levels::hv::level03
