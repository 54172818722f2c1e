#include "art/places/places.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "art/places/perspective.h"
#include "render/rasterise.h"

namespace vantorels::art {
namespace {

int marksIn(const movie::Shape& shape) {
    int count = 0;
    for (const movie::Mark& mark : shape.marks()) {
        const auto* group = std::get_if<movie::Group>(&mark);
        count += group ? marksIn(*group->shape) : 1;
    }
    return count;
}

// Where two planes meet, their smoothed edges may each cover only part of a pixel.
bool fillsTheView(const Picture& picture) {
    const render::Image image = render::rasterise(*picture.shape(), viewRect, 180, 120);
    return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> 24 >= 0xB0; });
}

TEST(Places, FillTheViewCheaplyAndLetClicksThroughTheirLight) {
    const std::array views{centredRoom, leftCorner, rightCorner, narrowRoom};
    unsigned number = 0;
    for (const auto make :
         {study,  parlour,  bedroom, kitchen, attic,  cellar, cabin,  lab,     garage,    workshop, storeroom,
          office, bankHall, vault,   shop,    museum, prison, temple, tomb,    shipCabin, cave,     mine,
          street, alley,    yard,    garden,  forest, jungle, desert, harbour, shipDeck}) {
        SCOPED_TRACE(++number);
        const Place place = make({.back = views[number % views.size()], .seed = number});
        for (const Picture& backdrop : {place.backdrop, place.wall, place.ground, place.shelf, place.tabletop})
            EXPECT_TRUE(fillsTheView(backdrop));
        EXPECT_LT(marksIn(*place.backdrop.shape()), 400);
        EXPECT_TRUE(place.light.bounds().empty());
    }
}

TEST(Furniture, HasItsSurfacesOnItselfAndFromTheTopDown) {
    int number = 0;
    for (const Furniture& furniture :
         {desk(),       table(),  roundTable(), counter(),  sideboard(), labBench(),  kitchenRange(),
          pedestal(),   altar(),  workbench(),  bookcase(), metalRack(), fireplace(), displayCase(),
          crateStack(), stairs(), bed(),        sofa(),     armchair(),  chair(),     bench(),
          wallShelf(),  cask(),   oilDrum(),    wellHead(), boulder(),   stump()}) {
        SCOPED_TRACE(++number);
        ASSERT_FALSE(furniture.surfaces.empty());
        EXPECT_TRUE(
            std::ranges::is_sorted(furniture.surfaces, {}, [](const Surface& surface) { return surface.left.y; }));
        for (const Surface& surface : furniture.surfaces) {
            for (const double along : {0.05, 0.5, 0.95})
                EXPECT_TRUE(furniture.picture.shape()->touchedAt(surface.at(along)));
        }
    }
}

TEST(Perspective, LaysAPlanOnTheFloorAndKeepsItsLightIntangible) {
    const Perspective perspective({300, 100});
    const double depth = perspective.depthAtY(200, 300);
    const Picture plan = Picture().add(Picture().fill(box({0, 0, 100, depth}), black), {250, 0}).glow(viewRect, white);

    // Twice as far below the vanishing point, the near edge is twice as wide.
    const Rect seen = perspective.level(plan, 200).bounds();
    EXPECT_NEAR(seen.x, 200, 0.01);
    EXPECT_NEAR(seen.w, 200, 0.01);
    EXPECT_NEAR(seen.y, 200, 0.01);
    EXPECT_NEAR(seen.bottom(), 300, 0.01);
}

}  // namespace
}  // namespace vantorels::art
