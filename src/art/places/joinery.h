// The parts that furniture is put together from.
#pragma once

#include "art/places/place.h"

namespace vantorels::art::joinery {

inline constexpr double outline = 1.4;

// The rectangle that stands with the middle of its foot at `foot`.
constexpr Rect standing(double width, double height, Point foot = {}) {
    return {foot.x - width / 2, foot.y - height, width, height};
}

Furniture onShadow(double width);
Picture board(const Rect& area, const Material& wood);
Picture panel(const Rect& area, const Material& wood);
// A lathe-turned thing that fills the area. The profile is its right half, 10 wide and 100 high.
Picture turned(std::string_view profile, const Rect& area, const Material& material);
Picture turnedLeg(const Rect& area, const Material& wood);
// Adds a slab, and its surface: `edge` is its front, and `depth` of its top shows above that.
void addSlab(Furniture& furniture, const Rect& edge, double depth, const Material& material);
// Adds a round top and its surface.
void addDisc(Furniture& furniture, const Rect& top, double thickness, const Material& material);

}  // namespace vantorels::art::joinery
