#include "render/overlap.h"

#include <algorithm>

#include "render/drawing.h"
#include "render/snapshot.h"

namespace vantorels::render {
namespace {

// Puzzles may reach beyond the stage, but the grid must stay small.
constexpr Rect playground = stageRect.inset(-stageWidth, -stageHeight);

struct Figure {
    explicit Figure(const stage::Node& node) : shape(snapshotOf(node)), matrix(node.matrixToStage()) {}

    Rect bounds() const { return matrix(shape->bounds()); }

    Image covering(const Rect& area, const PixelRect& grid) const {
        return Drawing(*shape, Matrix{.tx = -area.x, .ty = -area.y} * matrix, grid, Drawing::Look::Solid).image();
    }

    movie::ShapePtr shape;
    Matrix matrix;
};

}  // namespace

bool overlapsByPixel(const stage::Clip& first, const stage::Clip& second) {
    if (!first || !second) return false;
    const Figure one(*first.node());
    const Figure other(*second.node());

    constexpr double noise = 1e-6;
    const Rect common = one.bounds().intersected(other.bounds()).intersected(playground);
    if (!(common.w + noise >= 1 && common.h + noise >= 1)) return false;

    const PixelRect grid{0, 0, static_cast<int>(common.w + noise), static_cast<int>(common.h + noise)};
    const auto apart = [](std::uint32_t a, std::uint32_t b) { return a == 0 || b == 0; };
    return !std::ranges::equal(one.covering(common, grid).pixels, other.covering(common, grid).pixels, apart);
}

}  // namespace vantorels::render
