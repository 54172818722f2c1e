// The strokes that scenery is painted with. Many small marks of one colour go into one path, which keeps them cheap.
#pragma once

#include <array>
#include <vector>

#include "art/picture.h"

namespace vantorels::art::brush {

inline constexpr Color shadow = rgb(0x070812);  // a little cold, to set off the lamplight

Point somewhereIn(const Rect& area, Scatter& scatter);
// How many marks cover the area when there is one to each square of that side.
int countFor(const Rect& area, double spacing);

Path rounded(const std::vector<Point>& corners);  // a closed curve that cuts every corner
std::vector<Point> raggedRing(const Rect& area, int corners, double roughness, Scatter& scatter);
Path blob(const Rect& area, Scatter& scatter);
Path leaf(Point stalk, Point tip, double width);
Path sagging(Point from, Point to, double sag);
Path crack(Point from, double direction, double length, Scatter& scatter);
Path mirrored(const Path& path);  // about x = 0
// The right half of an outline, from x = 0 back to x = 0, joined to its mirror image.
Path symmetric(std::string_view half);
// Short lines all over the area, each up to `reach` long.
Path flecks(const Rect& area, double spacing, Point reach, Scatter& scatter);

// Shade that is deepest at `from` and gone at `to`.
Paint fadingShade(Point from, Point to, double depth);
// Faint stains, light and dark.
Picture mottling(const Rect& area, const Material& material, double strength, Scatter& scatter);
Picture woodGrain(const Rect& area, const Material& material, Scatter& scatter);  // along the longer side

// Bricks, boards or leaves, each in one of a few tones of a material.
class Tones {
public:
    void add(const Path& path, Scatter& scatter);
    Picture painted(const Material& material, double spread, double outline = 0) const;

private:
    std::array<Path, 6> paths_;
};

}  // namespace vantorels::art::brush
