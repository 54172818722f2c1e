#include "art/places/landscape.h"

#include <algorithm>
#include <cmath>

#include "art/places/brush.h"

namespace vantorels::art {
namespace {

using namespace brush;

constexpr double horizon = 330;  // every landscape is painted this high, and then scaled

class Landscaper {
public:
    Landscaper(Sky sky, double width, unsigned seed)
        : sky_(sky), weather_(weatherOf(sky)), width_(width), scatter_(seed + 11) {
        orb_ = {width * (seed % 2 == 1 ? 0.69 : 0.32), sky == Sky::Dusk ? 196.0 : 72.0};
    }

    Picture paint(Distance distance) {
        heavens();
        for (double layer = 0; layer < 3; ++layer) {
            switch (distance) {
                case Distance::None: break;
                case Distance::City: roofs(layer); break;
                case Distance::Forest: firs(layer); break;
                case Distance::Mountains: layer < 2 ? peaks(layer) : firs(2, 0.4); break;
                case Distance::Sea: sea(layer); break;
                case Distance::Desert: dunes(layer); break;
                case Distance::Jungle: canopy(layer); break;
            }
        }
        return picture_;
    }

private:
    // Layer 0 is the farthest, and all but lost in the haze.
    Color colorOf(double layer) const {
        return mix(mix(weather_.haze, weather_.middle, 0.45), weather_.land, 0.3 + layer * 0.33);
    }

    Paint misty(Color color, double top) const {
        return gradient({0, top}, {0, horizon + 30}, color, mix(color, weather_.haze, 0.4));
    }

    void heavens() {
        picture_.fill(box({0, 0, width_, horizon}),
                      movie::LinearGradient{
                          {}, {0, horizon}, {{0, weather_.zenith}, {0.42, weather_.middle}, {0.85, weather_.haze}}});
        if (sky_ == Sky::Night) {
            picture_.stroke(flecks({0, 0, width_, 220}, 36, {0.2, 0}, scatter_), white.faded(0.5), 1.1);
            picture_.stroke(flecks({0, 0, width_, 170}, 78, {0.2, 0}, scatter_), white.faded(0.9), 2);
        }
        if (sky_ != Sky::Storm) {
            picture_.glow(around(orb_, sky_ == Sky::Dusk ? 340 : 210), weather_.light.faded(0.55));
            picture_.fill(circle(orb_, sky_ == Sky::Dusk ? 30 : 23), mix(weather_.light, rgb(0xFFFBE4), 0.85));
        }
        if (sky_ == Sky::Night) {
            const Path craters = circle({-7, -6}, 6).append(circle({8, 5}, 4.5)).append(circle({-4, 11}, 3));
            picture_.fill(craters.transformed({.tx = orb_.x, .ty = orb_.y}), weather_.haze.faded(0.2));
        }
        const bool storm = sky_ == Sky::Storm;
        for (double x = 0; x < width_; x += storm ? 55 : 150) {
            const Point at = somewhereIn({x, 30, 120, storm ? 130.0 : 140.0}, scatter_);
            cloud(at, scatter_.between(130, 230) * (storm ? 1.5 : 1));
        }
        if (storm) {
            const Path bolt = crack({orb_.x, 84}, 185, 190, scatter_);
            picture_.glow(around({orb_.x, 120}, 260, 200), weather_.light.faded(0.4));
            picture_.stroke(bolt, weather_.light.faded(0.3), 7).stroke(bolt, white, 1.8);
            picture_.stroke(flecks({0, 0, width_, horizon}, 30, {-7, 26}, scatter_), weather_.light.faded(0.2), 0.9);
        }
    }

    void cloud(Point base, double width) {
        Path puffs;
        for (double along = 0.08; along < 1; along += 0.14) {
            const double height = width * scatter_.between(0.1, 0.2) * (1.15 - std::abs(along - 0.5) * 1.9);
            puffs.append(ellipse(around(base + Point{(along - 0.5) * width, -height * 0.35}, width * 0.28, height)));
        }
        Color top = weather_.light.faded(0.24);
        if (sky_ == Sky::Day) top = white.faded(0.85);
        if (sky_ == Sky::Storm) top = mix(weather_.zenith, weather_.haze, scatter_.between(0.1, 0.6));
        const Color belly = sky_ == Sky::Dusk ? weather_.haze.faded(0.6) : weather_.middle.faded(0.2);
        picture_.fill(puffs, downwards(puffs.bounds(), top, belly));
    }

    void roofs(double layer) {
        Path houses, windows;
        for (double x = -scatter_.between(0, 30); x < width_;) {
            const double width = scatter_.between(30, 52) + layer * 12;
            const double height = scatter_.between(110, 215) - layer * 38;
            const Rect house{x, horizon - height, width, height};
            houses.append(box(house));
            const Point peak = house.at(0.5, 0);
            switch (scatter_.below(5)) {
                case 0: houses.append(polygon({peak - Point{9, 0}, peak - Point{0, 48}, peak + Point{9, 0}})); break;
                case 1: houses.append(archway(around(peak, width * 0.7, 36), 18)); break;
                case 2: houses.append(box(around(peak, width * 0.6, 22))); break;
                default:
                    houses.append(polygon({house.at(-0.05, 0), peak - Point{0, width * 0.42}, house.at(1.05, 0)}));
                    houses.append(box({house.at(0.72, 0).x, house.y - width * 0.42, 7, width * 0.42}));
            }
            for (double y = house.y + 10; layer > 0 && y < horizon - 14; y += 17) {
                for (double across = x + 7; across < house.right() - 9; across += 12)
                    if (scatter_.below(5) == 0) windows.append(box({across, y, 3 + layer, 5 + layer}));
            }
            x += width + scatter_.between(-3, 10);
        }
        picture_.fill(houses, misty(colorOf(layer), 150 + layer * 40));
        if (layer > 0) picture_.fill(windows, (sky_ == Sky::Day ? weather_.haze : lamplight).faded(0.3 + layer * 0.24));
    }

    void firs(double layer, double size = 1) {
        Path trees = box({0, horizon - (70 - layer * 26) * size, width_, horizon});
        for (double x = 0; x < width_ + 20; x += scatter_.between(18, 44 + layer * 18) * size) {
            const double height = (scatter_.between(130, 215) - layer * 26) * size;
            std::vector<Point> outline{{x, horizon - height}};
            for (double tier = 1; tier <= 6; ++tier) {
                for (const double reach : {0.04, 0.02}) {
                    const Point out{height * reach * (tier * 0.8 + 0.5), horizon - height * (1 - tier / 6.4)};
                    outline.push_back({x + out.x, out.y});
                    outline.insert(outline.begin(), {x - out.x, out.y});
                }
            }
            trees.append(polygon(outline));
        }
        picture_.fill(trees, misty(mix(colorOf(layer), rgb(0x0F3A30), 0.22), 150 + layer * 40));
    }

    void peaks(double layer) {
        const Color color = colorOf(layer);
        for (double x = -scatter_.between(0, 90); x < width_ + 100; x += scatter_.between(120, 200)) {
            const double height = scatter_.between(150, 225) - layer * 72;
            const auto at = [&](double across, double down) {
                return Point{x + across * height, horizon - height * (1 - down)};
            };
            const Path mountain = polygon({at(-1.2, 1), at(-0.55, 0.45), at(-0.4, 0.4), at(0, 0), at(0.2, 0.2),
                                           at(0.32, 0.22), at(0.6, 0.56), at(1.2, 1)});
            picture_.fill(mountain, misty(color, horizon - height));
            if (layer == 0) {
                picture_.fill(
                    polygon({at(0, 0), at(0.2, 0.2), at(0.32, 0.22), at(0.39, 0.31), at(0.2, 0.29), at(0.1, 0.38),
                             at(-0.03, 0.26), at(-0.2, 0.36), at(-0.17, 0.25), at(-0.29, 0.29)}),
                    mix(weather_.light, white, 0.5).faded(0.6));
            }
            picture_.fill(polygon({at(0, 0), at(0.2, 0.2), at(0.32, 0.22), at(0.6, 0.56), at(1.2, 1), at(0.3, 1),
                                   at(0.05, 0.6), at(0.12, 0.4), at(-0.02, 0.2)}),
                          fadingShade(at(0, 0), at(0, 1.6), 0.34));
        }
    }

    void sea(double layer) {
        constexpr double level = 226;
        const Rect water{0, level, width_, horizon - level};
        if (layer == 0) {
            const Point cape{width_ - orb_.x, level};
            picture_.fill(svg("M-150 0L-90-14-50-18-20-34H-5L-3-68H-6L0-77 6-68H3L5-34 40-30 70-12 130 0Z")
                              .transformed({.tx = cape.x, .ty = cape.y}),
                          colorOf(0.8));
            picture_.glow(around(cape - Point{0, 66}, 44, 24), lamplight);
            picture_.fill(box(water),
                          downwards(water, mix(mix(weather_.haze, weather_.middle, 0.55), rgb(0x1D4C7A), 0.4),
                                    mix(weather_.land, rgb(0x124A66), 0.5)));
        }
        const Rect band = water.cell(static_cast<int>(layer), 1, 3).inset(0, 1);
        const Point wave{16 + layer * 14, 0};
        picture_.stroke(flecks(band, 20 + layer * 4, wave, scatter_), weather_.land.faded(0.35), 1 + layer / 2);
        picture_.stroke(flecks(band, 25 + layer * 4, wave, scatter_), weather_.haze.faded(0.5), 0.8 + layer / 3);
        const Rect glitter = around({orb_.x - wave.x / 3, band.centre().y}, 36 + layer * 24, band.h);
        picture_.stroke(flecks(glitter, 10 + layer * 2, wave, scatter_), weather_.light.faded(0.6), 1.2);
    }

    void dunes(double layer) {
        const Color sand = mix(colorOf(layer * 0.6), sandstone.base, sky_ == Sky::Day ? 0.75 : 0.3);
        if (layer == 0) {
            for (const auto& [offset, height] : {std::pair{95.0, 85.0}, {0.0, 130.0}}) {
                const Point tip{width_ - orb_.x + offset, 280 - height};
                const auto foot = [&](double across) { return tip + Point{across, 1} * height; };
                picture_.fill(polygon({foot(-1.1), tip, foot(1.1)}), mix(sand, weather_.light, 0.2));
                picture_.fill(polygon({foot(0.3), tip, foot(1.1)}), mix(sand, weather_.land, 0.45));
            }
        }
        const double y = 268 + layer * 22;
        Path ridge;
        ridge.moveTo({-200, horizon});
        for (double x = -200 + layer * 60; x < width_ + 230; x += 230)
            ridge.curveTo({x - 130, y + 16}, {x - 70, y - scatter_.between(14, 40)}, {x, y});
        ridge.lineTo({width_ + 230, horizon}).close();
        picture_.fill(
            ridge, gradient({0, y - 16}, {0, y + 36}, mix(sand, weather_.light, 0.2), mix(sand, weather_.land, 0.4)));
    }

    void canopy(double layer) {
        Path growth = box({0, horizon - 90 + layer * 32, width_, horizon});
        Path trunks;
        for (double x = 0; x < width_ + 30; x += 34)
            growth.append(circle({x, horizon - 90 + layer * 32}, scatter_.between(18, 40)));
        for (double x = scatter_.between(0, 90); x < width_; x += scatter_.between(80, 150 + layer * 60)) {
            const Point crown = somewhereIn({x - 30, 90 + layer * 10, 60, 80}, scatter_);
            trunks.moveTo({x, horizon}).curveTo({x, 250}, {x, 200}, crown);
            for (double angle = -125; angle <= 125; angle += 31)
                growth.append(leaf(crown, crown + polar(scatter_.between(36, 52) + layer * 8, angle), 11));
        }
        const Paint paint = misty(mix(colorOf(layer), rgb(0x124A2E), 0.38), 150 + layer * 40);
        picture_.stroke(trunks, paint, 4 + layer * 1.5).fill(growth, paint);
    }

    Sky sky_;
    Weather weather_;
    double width_;
    Scatter scatter_;
    Point orb_;  // the sun or the moon
    Picture picture_;
};

}  // namespace

Weather weatherOf(Sky sky) {
    switch (sky) {
        case Sky::Night: break;
        case Sky::Dusk:
            return {rgb(0x27265A), rgb(0x8C4A78), rgb(0xF7A35E), rgb(0x261A33), rgb(0xFFC58A), rgb(0x3A1A42, 0.24)};
        case Sky::Storm:
            return {rgb(0x141A24), rgb(0x303E4C), rgb(0x6F8590), rgb(0x111920), rgb(0xCFE4F2), rgb(0x101C28, 0.33)};
        case Sky::Day:
            return {rgb(0x3B7DC0), rgb(0x7DB5DE), rgb(0xDCEAE2), rgb(0x36566A), rgb(0xFFF2C4), rgb(0x1C3048, 0.06)};
    }
    return {rgb(0x090F2C), rgb(0x1A2C5E), rgb(0x4A6CA0), rgb(0x0A1126), rgb(0xBBD6FF), rgb(0x0B1640, 0.34)};
}

Picture landscape(Sky sky, Distance distance, const Rect& area, unsigned seed) {
    const double scale = area.h / horizon;
    return Picture().within(box(area), Landscaper(sky, area.w / scale, seed).paint(distance),
                            posed(area.at(0, 0), scale));
}

}  // namespace vantorels::art
