#include <algorithm>

#include "art/props/parts.h"

namespace vantorels::art::inline props {

Path tapered(const Rect& area, double taper) {
    return polygon({{area.x + taper, area.y}, {area.right() - taper, area.y}, area.at(1, 1), area.at(0, 1)});
}

Path chamfered(const Rect& area, double corner) {
    const Rect wide = area.inset(0, corner);
    const Rect tall = area.inset(corner, 0);
    return polygon({tall.at(0, 0), tall.at(1, 0), wide.at(1, 0), wide.at(1, 1), tall.at(1, 1), tall.at(0, 1),
                    wide.at(0, 1), wide.at(0, 0)});
}

Path ragged(const Rect& area, double roughness, unsigned seed) {
    Scatter scatter(seed);
    const Rect mean = area.inset(roughness);
    const Point corners[] = {mean.at(0, 0), mean.at(1, 0), mean.at(1, 1), mean.at(0, 1)};
    Path path;
    for (int side = 0; side < 4; ++side) {
        const Point from = corners[side];
        const Point to = corners[(side + 1) % 4];
        const int steps = std::max(2, static_cast<int>(distance(from, to) / (8 + 5 * roughness)));
        for (int step = 0; step < steps; ++step)
            path.lineTo(from + (to - from) * (1.0 * step / steps) +
                        Point{scatter.between(-1, 1), scatter.between(-1, 1)} * roughness);
    }
    return path.close();
}

Path blob(const Rect& area, unsigned seed) {
    constexpr int count = 9;
    Scatter scatter(seed);
    std::vector<Point> corners;
    for (int corner = 0; corner < count; ++corner) {
        const Point reach = polar(scatter.between(0.45, 0.55), 360.0 * (corner + scatter.between(-0.3, 0.3)) / count);
        corners.push_back(area.at(0.5 + reach.x, 0.5 + reach.y));
    }
    Path path;
    path.moveTo((corners.back() + corners.front()) * 0.5);
    for (int corner = 0; corner < count; ++corner)
        path.curveTo(corners[corner], corners[corner], (corners[corner] + corners[(corner + 1) % count]) * 0.5);
    return path.close();
}

}  // namespace vantorels::art::inline props
