#include "render/overlap.h"

#include <gtest/gtest.h>

#include "pictures.h"
#include "stage/stage.h"

namespace vantorels::render {
namespace {

using movie::Group;

constexpr Rect square{0, 0, 100, 100};

TEST(OverlapByPixel, GoesByWhatIsDrawn) {
    const struct {
        const char* what;
        movie::ShapePtr shape;
        Point probe;  // the top left corner of a square of 10
        bool overlaps;
    } cases[] = {
        {"on a wedge", wedge(square, red), {20, 70}, true},
        {"only in its box", wedge(square, red), {70, 20}, false},
        {"edge to edge", block(square, red), {100, 20}, false},
        {"by less than a unit", block(square, red), {99.2, 20}, false},
        {"by one unit", block(square, red), {99, 20}, true},
        {"a transparent fill", block(square, movie::Color{}), {20, 20}, true},
        {"a transparent group", shapeOf({Group{.shape = block(square, red), .alpha = 0}}), {20, 20}, true},
        {"a shadow",
         shapeOf({Group{wedge(square, red)}, Group{.shape = block(square, red), .intangible = true}}),
         {70, 20},
         false},
    };
    for (const auto& each : cases) {
        stage::Stage stage;
        const stage::Clip clip = stage.root().add(each.shape, "clip");
        const stage::Clip probe = stage.root().add(block({0, 0, 10, 10}, red), "probe");
        probe.setPosition(each.probe);
        EXPECT_EQ(overlapsByPixel(clip, probe), each.overlaps) << each.what;
        EXPECT_EQ(overlapsByPixel(probe, clip), each.overlaps) << each.what;
    }
}

TEST(OverlapByPixel, TakesClipsAsTheyStand) {
    stage::Stage stage;
    const stage::Clip board = stage.root().add(folder(), "board");
    const stage::Clip piece = board.add(wedge(square, red), "piece");
    const stage::Clip probe = stage.root().add(block({70, 20, 10, 10}, red), "probe");
    EXPECT_FALSE(overlapsByPixel(piece, probe));

    board.setPose(posed({100, 100}, 1, 180));
    EXPECT_TRUE(overlapsByPixel(piece, probe));

    piece.hide();
    EXPECT_TRUE(overlapsByPixel(piece, probe));
    EXPECT_FALSE(overlapsByPixel(board, probe));

    piece.remove();
    EXPECT_FALSE(overlapsByPixel(piece, probe));
}

}  // namespace
}  // namespace vantorels::render
