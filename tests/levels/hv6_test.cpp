// The rules of Holvane level 6 that its walkthrough does not reach.
#include <cstdlib>

#include "levels/common/tasks.h"
#include "levels/hv/framework/level.h"
#include "levels/hv/level06/room.h"
#include "levels/level_rig.h"
#include "render/painter.h"

namespace vantorels::levels::hv::level06 {

movie::Movie draw();

namespace {

struct HolvaneLevel6 : testing::Test, test::LevelRig {
    HolvaneLevel6() : LevelRig(makeLevel, room(), draw()) {}
};

// What marks a plate apart from the plain lattice, quarter by quarter: how much of each quarter is brass (the band and
// the rose) and how much the dark iron of the rose's disc. The lattice's grey bars and the gaps between them are
// neither, so where the lattice happens to fall on a plate does not count.
std::vector<double> marks(const render::Image& image) {
    std::vector<double> share(8);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.row(y)[x];
            const int red = pixel >> 16 & 255, blue = pixel & 255;
            const auto quarter = static_cast<std::size_t>((y * 2 / image.height * 2 + x * 2 / image.width) * 2);
            if (red - blue > 50) share[quarter] += 1;
            if (blue - red > 12) share[quarter + 1] += 1;
        }
    }
    for (double& part : share) part /= image.width * image.height / 4.0;
    return share;
}

// How far apart the marks of two plates are: the largest difference in any quarter.
double unlike(const render::Image& one, const render::Image& other) {
    const std::vector<double> a = marks(one), b = marks(other);
    double most = 0;
    for (std::size_t k = 0; k < a.size(); ++k) most = std::max(most, std::abs(a[k] - b[k]));
    return most;
}

// The part of the image under a box of the stage.
render::Image cropped(const render::Image& image, const vantorels::Rect& place) {
    render::Image part = render::Image::transparent(static_cast<int>(place.w), static_cast<int>(place.h));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x)
            part.row(y)[x] = image.row(static_cast<int>(place.y) + y)[static_cast<int>(place.x) + x];
    }
    return part;
}

// The grating is won by the plates that its tiles show, so a grating laid out to look whole must be whole: no two of
// its plates may look alike. Each plate is shown in turn on the same tile, so that all are painted alike.
TEST_F(HolvaneLevel6, NoTwoPlatesOfTheGratingLookAlike) {
    resume("zoom16", {"lamp_hung"});
    wait();
    const stage::Clip tile = gameMc["grating.i1"];
    const vantorels::Rect place = tile.bounds();
    std::vector<render::Image> plates;
    for (int plate = 1; plate <= 8; ++plate) {
        tile.gotoAndStop(plate);
        render::Painter painter(800, 480);
        painter.paint(stage);
        plates.push_back(cropped(painter.image(), place));
    }
    for (std::size_t one = 0; one < plates.size(); ++one) {
        for (std::size_t other = one + 1; other < plates.size(); ++other) {
            EXPECT_GT(unlike(plates[one], plates[other]), 0.05)
                << "plate " << one + 1 << " looks like plate " << other + 1;
        }
    }
}

// The lamp stands dry until the third phial has run into it: a tap on it says no till then, a tap on a phial's place
// is not taken for one on the lamp, and once the lamp is lit it is taken as any reward.
TEST_F(HolvaneLevel6, TheDryLampRefusesATapUntilTheThirdPhialIsIn) {
    const auto lamp = [this] {
        const vantorels::Rect shelf = gameMc["lamp"].bounds();
        return Point{shelf.x + shelf.w * 0.17, shelf.y + shelf.h * 0.5};
    };
    resume("zoom11", {"funnel_set", "phial1_poured"}, {phial2.id, phial3.id});
    wait();
    tap(lamp());
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1);
    tap(gameMc["lamp.p2"].bounds().centre());
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1);

    resume("zoom11", {"funnel_set", "phial1_poured", "phial2_poured", "phial3_poured"});
    wait();
    tap(lamp());
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_TRUE(is({"lamp_taken"}));
}

// The stair's door is the way on only once the poison's label has said where the trail goes: till then a tap on it
// says no and it wears no sign; then it wears the sign of a way on, and a tap on it climbs to the end.
TEST_F(HolvaneLevel6, TheTowerDoorLeadsOnOnlyOnceTheLabelIsRead) {
    const levels::Needs open{"lamp_hung", "grating_lifted", "poison_taken"};
    resume("zoom16", open, {poisonBottle.id});
    wait();
    EXPECT_FALSE(gameMc["grating.wayup"].visible());
    tap("grating.towerdoor");
    wait();
    EXPECT_EQ(timesPlayed("refused"), 1);
    EXPECT_FALSE(is({"tower_climbed"}));

    resume("zoom16", {"lamp_hung", "grating_lifted", "poison_taken", "label_read"}, {poisonBottle.id});
    wait();
    EXPECT_TRUE(gameMc["grating.wayup"].visible());
    tap("grating.towerdoor");
    wait(500ms);
    EXPECT_TRUE(is({"tower_climbed"}));
    EXPECT_EQ(timesPlayed("refused"), 1);
}

// Phials dragged to the lamp one after another, each while the one before still pours with input off, all go in, in
// turn, however long they wait behind the pours before them: a right drop is never refused for having been early.
// Each is taken from the first slot that shows one; a phial that waits its turn stands at the lamp meanwhile, and
// leaves its slot empty.
TEST_F(HolvaneLevel6, PhialsDraggedWhileOnePoursAreEachPouredInTurn) {
    resume("zoom11", {"funnel_set", "phial1_taken", "phial2_taken", "phial3_taken"}, {7, 8, 9});
    wait();
    const int flashes = flashesStarted();
    for (int place = 1; place <= 3; ++place) {
        const Point target = gameMc["lamp.p" + std::to_string(place)].bounds().centre();
        stage::Clip first;
        for (int slot = 1; slot <= 3 && !first; ++slot)
            if (const stage::Clip clip = gameMc["mcContent.mcContainer.i" + std::to_string(slot)]; clip.showing())
                first = clip;
        ASSERT_TRUE(first);
        stage.pointerPress(first.bounds().centre());
        stage.pointerMove(target);
        stage.pointerRelease(target);
        wait(700ms);
        EXPECT_FALSE(gameMc.input()) << "the phial before it pours";
    }
    wait(10s);
    EXPECT_TRUE(is({"phial1_poured", "phial2_poured", "phial3_poured"}));
    EXPECT_TRUE(inventory().empty());
    EXPECT_EQ(flashesStarted(), flashes) << "nothing is refused";
}

}  // namespace
}  // namespace vantorels::levels::hv::level06
