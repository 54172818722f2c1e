#include <algorithm>

#include "art/places/brush.h"
#include "art/places/furniture.h"
#include "art/places/joinery.h"

namespace vantorels::art {

using namespace brush;
using namespace joinery;

Furniture bed(const Material& blanket, const Material& wood) {
    Furniture bed = onShadow(240);
    Picture& picture = bed.picture;
    const Material linen = paper.towards(slate.light, 0.3);
    const auto post = [&](Point foot, double height, const Material& material) {
        picture.add(turned("M0 0Q11 3 4 9Q10 11 7 14V70H10V88H6L4 100H0", standing(16, height, foot), material));
    };
    post({-100, -16}, 120, wood.darker());
    post({100, -16}, 84, wood.darker());
    picture.solid(svg("M-117-108Q-108-128-100-118V-50L-117-36Z"), wood, outline);
    picture.add(board(standing(232, 20, {0, -16}), wood));
    picture.solid(svg("M-100-82H100L114-58V-36H-114V-58Z"), linen, outline);
    picture.solid(svg("M-104-66Q-110-92-92-96Q-66-98-54-80Q-52-64-66-62Z"), linen.lighter(), 1.2);
    const Path cover = svg("M-44-85H101L115-60V-26Q96-20 76-25T32-24T-10-24T-50-25V-60Z");
    picture.outlined(
        cover,
        movie::LinearGradient{
            {0, -85}, {0, -22}, {{0, blanket.base}, {0.38, blanket.light}, {0.48, blanket.base}, {1, blanket.dark}}},
        outline);
    Path quilting = line({-48, -34}, {114, -34});
    for (double x = -6; x < 100; x += 27) quilting.append(polyline({{x * 0.88, -84}, {x, -60}, {x + 1, -26}}));
    picture.stroke(quilting, blanket.dark.faded(0.55), 1)
        .solid(svg("M-46-86H-26L-29-60V-28H-51V-60Z"), linen.lighter(), 1.1);
    post({-117, 0}, 128, wood);
    post({117, 0}, 90, wood);
    bed.surfaces = {{{-24, -68}, {98, -68}}};
    return bed;
}

Furniture sofa(const Material& cloth, double width) {
    Furniture sofa = onShadow(width);
    Picture& picture = sofa.picture;
    const Path back = symmetric("M0-117C30-117 40-106 68-108Q88-108 88-88V-40H0").transformed({.a = width / 210});
    picture.stroke(back, ink, 7).stroke(back, walnut.light, 4.5).solid(back, cloth, 1);
    Path tufts, buttons;
    const int columns = static_cast<int>(width / 30);
    for (int index = 0; index < 2 * columns; ++index) {
        const Point at = standing(width * 0.72, 44, {0, -58}).cell(index, columns, 2).centre();
        tufts.append(regularPolygon(at, 10, 4));
        buttons.append(circle(at, 1.7));
    }
    picture.stroke(tufts, cloth.dark.faded(0.35), 1).fill(buttons, cloth.darker().dark);
    for (const double side : {-1, 1})
        picture.add(turned("M0 0H9Q12 40 4 100H0", standing(13, 14, {side * (width / 2 - 18), 0}), walnut));
    picture.solid(box(standing(width - 20, 22, {0, -11}), 4), cloth.darker(0.2), outline);
    const Rect seat = standing(width - 44, 30, {0, -30});
    const int cushions = std::max(1, static_cast<int>(width / 90));
    for (int index = 0; index < cushions; ++index) {
        const Rect cushion = seat.cell(index, cushions);
        picture.solid(box(cushion, 9), cloth.lighter(0.06), 1.2);
        picture.stroke(sagging(cushion.at(0.06, 0.48), cushion.at(0.94, 0.48), 1), cloth.light.faded(0.8), 1.2);
    }
    const Path arm = svg("M-25-12V-58C-34-80 0-86 0-64Q0-56-7-52V-12Z").transformed({.tx = width / 2});
    picture.solid(arm, cloth, outline).solid(mirrored(arm), cloth, outline);
    for (const double side : {-1, 1}) picture.ball({side * (width / 2 - 14), -65}, 2.5, brass, 0.8);
    sofa.surfaces = {{seat.at(0.05, 0.38), seat.at(0.95, 0.38)}};
    return sofa;
}

Furniture armchair(const Material& cloth) {
    return sofa(cloth, 112);
}

Furniture chair(const Material& wood, const Material& seat) {
    Furniture chair = onShadow(50);
    Picture& picture = chair.picture;
    for (const double x : {-20, 20}) picture.add(board(standing(6, 112, {x, -9}), wood.darker(0.2)));
    picture.add(turned("M0 0H6Q2 15 9 35Q12 55 3 80L6 100H0", standing(20, 52, {0, -62}), wood));
    picture.solid(symmetric("M0-128Q14-128 26-121V-111Q14-115 0-115"), wood, 1.2);
    for (const double x : {-25, 25}) picture.add(turnedLeg(standing(9, 48, {x, 0}), wood));
    addSlab(chair, standing(60, 6, {0, -47}), 12, seat);
    picture.add(board(standing(58, 6, {0, -42}), wood));
    return chair;
}

Furniture bench(const Material& wood, double width) {
    Furniture bench = onShadow(width * 0.92);
    const Path end = svg("M-24-96V-12M-22-70C-4-74-2-60-9-46C-2-26-18-18-8-1").transformed({.tx = width / 2});
    const Path ends = mirrored(end).append(end);
    bench.picture.stroke(ends, ink, 6).stroke(ends, iron.base, 3.4);
    for (const double y : {-87, -74, -61}) bench.picture.add(board(standing(width - 26, 10, {0, y}), wood));
    addSlab(bench, standing(width - 6, 6, {0, -36}), 13, wood);
    return bench;
}

}  // namespace vantorels::art
