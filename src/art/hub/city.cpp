#include "art/hub/city.h"

#include "art/hub/emblem.h"
#include "art/hub/night.h"

namespace vantorels::art {
namespace {

constexpr double waterline = 338;
constexpr double pavement = 412;
constexpr Color moonlight = rgb(0xE9F0DC);
constexpr Color ironwork = rgb(0x060910);

// It stands on the origin.
Picture clockTower() {
    constexpr Point face{0, -104};
    const Color wall = rgb(0x0C182B);
    return Picture()
        .fill(svg("M-15 0V-84L-19 -88V-122H-15L-9 -138V-146H-6L0 -172L6 -146H9V-138L15 -122H19V-88L15 -84V0Z"), wall)
        .fill(svg("M-8 -76h3v22h-3zM5 -76h3v22h-3zM-8 -46h3v22h-3zM5 -46h3v22h-3zM-2 -143h4v8h-4z"),
              lamplight.faded(0.45))
        .glow(around(face, 70), lamplight.faded(0.45))
        .fill(circle(face, 12), rgb(0xFFE9B0))
        .stroke(circle(face, 9.5), wall.faded(0.4), 0.8)
        .stroke(polyline({face + polar(9, 330), face, face + polar(6.5, 0)}), wall, 1.5);
}

Picture bridge() {
    const Color stonework = rgb(0x08111F);
    constexpr double deck = waterline - 14;
    constexpr double span = 82;
    Picture picture;
    Path arches;
    arches.moveTo({476, deck}).lineTo({810, deck}).lineTo({810, deck + 40});
    for (double pier = 804; pier > 480; pier -= span) {
        arches.lineTo({pier - 7, deck + 40})
            .curveTo({pier - 10, deck}, {pier - span + 10, deck}, {pier - span + 7, deck + 40});
    }
    // Its left end rests on a spit of the far bank.
    arches.lineTo({440, deck + 38}).curveTo({410, deck + 26}, {380, deck + 20}, {330, deck + 14});
    arches.curveTo({400, deck + 10}, {440, deck + 2}, {476, deck}).close();
    picture.fill(arches, stonework).stroke(line({476, deck}, {810, deck}), rgb(0x4F7F92, 0.6), 1);
    for (double pier = 476; pier < 810; pier += span) {
        const Point lamp{pier + 2, deck - 17};
        picture.add(night::reflection({pier - 10, deck + 42, 24, 44}, lamplight.faded(0.6), unsigned(pier)))
            .stroke(line(lamp, {lamp.x, deck}), stonework, 1.8)
            .glow(around(lamp, 40), lamplight.faded(0.6))
            .fill(circle(lamp, 2.6), rgb(0xFFF3CC));
    }
    return picture;
}

Picture railing() {
    constexpr double top = pavement - 40;
    Path bars;
    for (double x = 4; x < stageWidth; x += 16) bars.append(line({x, top + 9}, {x, pavement}));
    Picture picture;
    picture.stroke(bars, ironwork, 1.8)
        .stroke(line({0, top + 9}, {stageWidth, top + 9}), ironwork, 2)
        .stroke(line({0, top}, {stageWidth, top}), ironwork, 4)
        .stroke(line({0, top - 1.6}, {stageWidth, top - 1.6}),
                gradient({60, 0}, {420, 0}, lamplight.faded(0.8), rgb(0x6FA3B5, 0.35)), 0.9);
    for (double x = 20; x < stageWidth; x += 128)
        picture.fill(box({x - 4, top - 6, 8, 48}), ironwork).fill(circle({x, top - 10}, 5.5), ironwork);
    return picture;
}

Picture cobbles() {
    Scatter scatter(4);
    Path stones;
    double height = 5;
    for (double y = pavement + 7; y < stageHeight; y += height + 2, height *= 1.22) {
        for (double x = -scatter.between(0, 30); x < stageWidth;) {
            const double width = height * scatter.between(3, 4.6);
            stones.append(box({x, y, width, height}, height * 0.4));
            x += width + 2.5;
        }
    }
    constexpr Rect ground{0, pavement, stageWidth, stageHeight - pavement};
    return Picture()
        .fill(box(ground), rgb(0x05080F))
        .fill(
            stones,
            movie::RadialGradient{
                {96, 440}, 520, {{0, rgb(0x9A7742)}, {0.25, rgb(0x453C33)}, {0.55, rgb(0x141D2B)}, {1, rgb(0x0D1522)}}})
        .fill(box({0, pavement, stageWidth, 5}), gradient({60, 0}, {400, 0}, rgb(0x6A5636), rgb(0x16222F)));
}

// It stands on the origin.
Picture streetLamp() {
    constexpr Point flame{0, -272};
    return Picture()
        .add(night::beam(flame - Point{0, 24}, {-120, 24}, {150, 24}, lamplight.faded(0.36)))
        .glow(around(flame, 230), lamplight.faded(0.5))
        .fill(
            svg("M-15 0V-8L-10 -14V-48L-6 -56L-4 -64L-3 -236L-8 -242L-3 -247L-10 -254H10L3 -247L8 -242L3 -236L4 -64L6 "
                "-56L10 -48V-14L15 -8V0Z"),
            ironwork)
        .stroke(line({-18, -228}, {18, -228}), ironwork, 3)
        .stroke(line({2, -222}, {3, -66}), lamplight.faded(0.35), 1)
        .fill(svg("M-10 -254L-18 -290H18L10 -254Z"), radial(flame, 26, white, rgb(0xFFC95E)))
        .stroke(svg("M-10 -254L-18 -290H18L10 -254ZM-4 -254L-7 -290M4 -254L7 -290"), ironwork, 1.7)
        .fill(svg("M-23 -289L-7 -304L-3 -305L0 -318L3 -305L7 -304L23 -289Z"), ironwork);
}

Picture drizzle() {
    Scatter scatter(11);
    Path drops;
    for (int count = 0; count < 110; ++count) {
        const Point from = stageRect.at(scatter.between(0, 1), scatter.between(0, 0.95));
        drops.append(line(from, from + polar(scatter.between(10, 26), 192)));
    }
    return Picture().stroke(drops, radial({70, 220}, 330, lamplight.faded(0.4), rgb(0xBFE0F0, 0.08)), 0.7);
}

}  // namespace

Picture cityAtNight() {
    constexpr Rect river{0, waterline, stageWidth, stageHeight - waterline};
    constexpr Point moon{606, 222};
    Picture city =
        night::sky({0, 0, stageWidth, waterline},
                   {.zenith = rgb(0x050817), .middle = rgb(0x112A47), .horizon = rgb(0x3C8590), .stars = 120});
    city.add(night::moon(moon, 54, moonlight))
        .add(night::cloud({716, 212}, 200, rgb(0x3C6580, 0.8)))
        .add(night::cloud({250, 196}, 260, rgb(0x2B4F6B, 0.55)))
        .add(night::cloud({150, 58}, 300, rgb(0x1B2F4E, 0.5)))
        .add(night::beam({330, 320}, {190, 20}, {250, 0}, moonlight.faded(0.16)))
        .add(night::beam({420, 320}, {500, 0}, {556, 16}, moonlight.faded(0.13)))
        .add(night::skyline({-10, waterline - 118, 820, 118},
                            {.wall = rgb(0x183653), .haze = rgb(0x2B6378), .houseWidth = 28, .lit = 0.05, .seed = 3}))
        .add(night::skyline({-10, waterline - 86, 820, 86},
                            {.wall = rgb(0x0F2139), .haze = rgb(0x1B425A), .houseWidth = 34, .lit = 0.2, .seed = 8}))
        .add(clockTower(), Point{578, waterline})
        .add(night::skyline({-20, waterline - 48, 830, 48},
                            {.wall = rgb(0x0A1526), .haze = rgb(0x0D1D30), .houseWidth = 42, .lit = 0.36, .seed = 21}))
        .fill(box(river), downwards(river, rgb(0x27606F), rgb(0x050A16)))
        .glow(around({400, waterline}, 900, 40), rgb(0x8FC9CE, 0.25))
        .add(night::reflection({moon.x - 60, waterline + 2, 120, 110}, moonlight.faded(0.7), 2));
    for (unsigned light = 0; light < 11; ++light)
        city.add(night::reflection({8 + light * 42.0, waterline + 2, 26, 44.0 + light % 3 * 14}, lamplight.faded(0.5),
                                   light));
    return city.add(bridge());
}

Picture quay() {
    return Picture()
        .add(railing())
        .add(cobbles())
        .fill(polygon({{118, 456}, {176, 454}, {330, 480}, {176, 480}}), black.faded(0.55))
        .add(streetLamp(), Point{66, 446})
        .add(detective(lamplight), {146, 458}, 1.04)
        .overlay(drizzle());
}

}  // namespace vantorels::art
