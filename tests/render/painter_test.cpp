#include "render/painter.h"

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>
#include <malloc.h>

#include "pictures.h"
#include "stage/scope.h"

namespace vantorels::render {
namespace {

using namespace std::chrono_literals;
using stage::Clip;

class PainterTest : public testing::Test {
protected:
    std::uint32_t pixelAt(int x, int y) {
        painter.paint(stage);
        return painter.image().row(y)[x];
    }

    int differenceFromAFreshPaint() {
        Painter fresh(painter.image().width, painter.image().height);
        fresh.paint(stage);
        return difference(painter.image(), fresh.image());
    }

    stage::Stage stage;
    Clip root = stage.root();
    Painter painter{800, 480};
};

TEST_F(PainterTest, StretchesTheStageOverAnySize) {
    root.add(block({400, 240, 400, 240}, red), "corner");
    painter.paint(stage);
    painter.resize(300, 1000);
    EXPECT_EQ(pixelAt(150, 500), 0xFFFF0000);
    EXPECT_EQ(pixelAt(299, 999), 0xFFFF0000);
    EXPECT_EQ(pixelAt(149, 500), 0xFF000000);
}

TEST_F(PainterTest, FadesAClipAsAWholeAndCutsItToItsWindow) {
    const Clip clip = root.add(folder(around({}, 100)), "clip");
    clip.add(block(around({}, 400), blue), "back");
    clip.add(block(around({}, 400), red), "front");
    clip.setPose({.x = 200, .y = 200, .alpha = 0.5});
    EXPECT_LE(difference(pixelAt(245, 245), 0xFF800000), 1);
    EXPECT_EQ(pixelAt(260, 200), 0xFF000000);
    clip.setRotation(45);
    EXPECT_EQ(pixelAt(245, 245), 0xFF000000);
    EXPECT_LE(difference(pixelAt(260, 200), 0xFF800000), 1);
}

TEST_F(PainterTest, GlowsOutsideOrInsideAndFollowsTheClipsChildren) {
    const Clip clip = root.add(folder(), "clip");
    const Clip child = clip.add(block({100, 100, 100, 100}, blue), "child");
    const auto redAt = [&](int x) { return pixelAt(x, 150) >> 16 & 255; };

    clip.setGlow(stage::Glow{red, 10});
    EXPECT_GT(redAt(98), 128U);
    EXPECT_EQ(redAt(101) + redAt(80), 0U);

    clip.setGlow(stage::Glow{red, 10, true});
    EXPECT_GT(redAt(101), 128U);
    EXPECT_EQ(redAt(98) + redAt(150), 0U);

    child.setPosition({300, 0});
    EXPECT_GT(redAt(401), 128U);
    EXPECT_EQ(redAt(101), 0U);
}

TEST_F(PainterTest, RepaintsOnlyWhatChanged) {
    root.add(block(stageRect, blue), "ground");
    const Clip piece = root.add(block({100, 100, 20, 20}, red), "piece");
    EXPECT_EQ(painter.paint(stage), painter.image().box());
    EXPECT_TRUE(painter.paint(stage).empty());
    piece.setPosition({10, 0});
    EXPECT_EQ(painter.paint(stage), (PixelRect{100, 100, 30, 20}));
}

TEST_F(PainterTest, NeitherRasterisesNorRepaintsWhatIsHidden) {
    const Clip hidden = root.add(block(stageRect, green), "hidden");
    root.add(block({0, 0, 800, 77}, red), "top");
    root.add(block({0, 77, 800, 403}, blue), "bottom");
    painter.paint(stage);
    EXPECT_LT(painter.cachedBytes(), 1.1 * 800 * 480 * 4);
    hidden.setRotation(10);
    EXPECT_TRUE(painter.paint(stage).empty());
}

// Whatever was cached, hidden or left unpainted on the way, the picture must come out as if painted from nothing.
TEST_F(PainterTest, AnySequenceOfChangesGivesTheSamePictureAsAFreshPaint) {
    painter.resize(400, 240);
    const movie::ShapePtr shapes[] = {block(stageRect, blue), block({-900, -90, 1400, 400}, green),
                                      wedge({0, 0, 500, 400}, red), block(around({}, 90), red.faded(0.5))};
    std::vector<Clip> clips{root.add(folder(), "plain"), root.add(folder(Rect{0, 0, 300, 300}), "windowed")};
    for (int i = 0; i < 9; ++i) clips.push_back((i % 3 == 2 ? root : clips[i % 3]).add(shapes[i % 4], "shape"));

    std::mt19937 random(1);
    for (int step = 0; step < 300; ++step) {
        const Clip& clip = clips[random() % clips.size()];
        const bool on = random() % 2;
        switch (random() % 6) {
            case 0: clip.setPosition({random() % 400 - 100.0, random() % 300 - 100.0}); break;
            case 1: clip.setRotation(on ? 30 : 0); break;
            case 2: clip.setAlpha(on ? 0.5 : 1); break;
            case 3: clip.setVisible(!clip.visible() || on); break;
            case 4: clip.setGlow(on ? std::optional(stage::Glow{.inner = step % 2 == 0}) : std::nullopt); break;
            default: clip.raise();
        }
        painter.paint(stage);
        stage.advance(1s);
        painter.paint(stage);
        // Cairo smooths a slanted edge a little differently depending on where it is cut off.
        ASSERT_LE(differenceFromAFreshPaint(), 24) << "step " << step;
    }
}

TEST_F(PainterTest, AnimatesFromFewBitmapsAndEndsSharp) {
    const Clip clip = root.add(wedge(around({}, 200), red), "clip");
    clip.setPosition({400, 240});
    painter.paint(stage);
    const std::size_t atRest = painter.cachedBytes();

    stage::Scope scope(stage);
    scope.tween(clip, {.scale = 1.3, .rotation = 100, .time = 1s});
    for (int frame = 0; frame < 60; ++frame) {
        stage.advance(16ms);
        EXPECT_FALSE(painter.paint(stage).empty());
    }
    EXPECT_EQ(painter.cachedBytes(), atRest);
    EXPECT_FALSE(painter.settled());

    stage.advance(100ms);
    painter.paint(stage);
    EXPECT_TRUE(painter.settled());
    EXPECT_EQ(differenceFromAFreshPaint(), 0);
}

TEST_F(PainterTest, LetsGoOfDeadShapesAndIsNotFooledByTheirAddresses) {
    std::optional<movie::Shape> sameAddress;
    for (const auto& [color, pixel] : {std::pair{red, 0xFFFF0000}, std::pair{green, 0xFF00FF00}}) {
        sameAddress.emplace(block(stageRect, color)->marks());
        bool released = false;
        const Clip clip = root.add(movie::ShapePtr(&*sameAddress, [&](auto*) { released = true; }), "clip");
        EXPECT_EQ(pixelAt(5, 5), pixel);
        clip.remove();
        stage.advance(1ms);
        ASSERT_TRUE(released);
    }
    painter.paint(stage);
    EXPECT_EQ(painter.cachedBytes(), 0U);
}

TEST_F(PainterTest, KeepsWithinItsMemoryEvenWhenOneScreenWantsMore) {
    root.add(block(stageRect, red), "ground");
    for (int i = 0; i < 30; ++i) {
        root.add(shapeOf({movie::Stroke{outlineOf(stageRect.inset(i)), blue}}), "frame");
        EXPECT_EQ(pixelAt(400, 240), 0xFFFF0000);
        EXPECT_LE(painter.cachedBytes(), painter.mostCachedBytes());
    }
}

// The sanitizers keep a heap of their own.
#if defined(M_MMAP_THRESHOLD) && !defined(__SANITIZE_ADDRESS__)
// What the drawing library takes of the heap in large blocks goes back to the system when freed, however large a block
// was freed before, where the heap would otherwise keep such blocks for itself from then on.
TEST_F(PainterTest, HasTheHeapGiveLargeBlocksBack) {
    constexpr std::size_t large = 3 << 20;
    std::free(std::malloc(large));
    const std::size_t before = mallinfo2().hblkhd;
    void* block = std::malloc(large);
    EXPECT_GE(mallinfo2().hblkhd, before + large);
    std::free(block);
}
#endif

}  // namespace
}  // namespace vantorels::render
