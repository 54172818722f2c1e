// The Qo case: a diamond, a vault and a web of alarm beams in a crimson gallery.
#include "art/menus/look.h"
#include "art/menus/scenery.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Color night = rgb(0x1A040A);
constexpr double skirting = 336;

Picture gallery() {
    const Rect wall{0, 0, stageWidth, skirting};
    Picture room;
    room.fill(box(wall), downwards(wall, rgb(0x3C0814), rgb(0x8A1828)));
    Path damask;
    for (int row = 0; row < 11; ++row)
        for (int column = 0; column < 21; ++column)
            damask.append(star({column * 40.0 + row % 2 * 20, 28 + row * 28.0}, 3, 9, 4));
    room.fill(damask, gold.base.faded(0.09))
        .roller(box({-4, -4, 808, 18}), brass.darker(0.35), 1.5)
        .solid(box({-4, 290, 808, 46}), mahogany.darker(0.35), 1.5)
        .roller(box({-4, 286, 808, 6}), brass.darker(0.15), 1);
    for (double x = 10; x < stageWidth; x += 66) room.stroke(box({x, 301, 54, 25}), brass.base.faded(0.3), 1);

    room.fill(box({0, skirting, stageWidth, stageHeight - skirting}), rgb(0x1E0A0E));
    const auto onFloor = [](int column, int row) {
        const double spread = 1 / (1 - row * 0.105);
        return Point{560 + column * 52 * spread, skirting + (spread - 1) * 110};
    };
    Path tiles;
    for (int row = 0; row < 6; ++row)
        for (int column = -12 + row % 2; column < 6; column += 2)
            tiles.append(polygon({onFloor(column, row), onFloor(column + 1, row), onFloor(column + 1, row + 1),
                                  onFloor(column, row + 1)}));
    return room.within(box(stageRect),
                       Picture().fill(tiles, gradient({0, skirting}, {0, stageHeight}, rgb(0x8A5A48), rgb(0x4A2426))));
}

Picture vaultDoor() {
    Picture door;
    door.dropShadow(circle({}, 138), 8).solid(circle({}, 138), bronze.darker(0.15), 2.5);
    for (int i = 0; i < 24; ++i) door.ball(polar(128, i * 15 + 7.5), 3.4, brass, 1);
    door.solid(circle({}, 116), gold.darker(0.1), 2.5)
        .outlined(circle({}, 96), radial({-30, -30}, 150, bronze.base, rgb(0x2A170C)));
    for (int i = 0; i < 12; ++i)
        door.add(Picture()
                     .column(box({-5, -126, 10, 52}, 3), silver.towards(gold.base, 0.3), 1.4)
                     .plate({-9, -100, 18, 13}, brass, 2, 1.2),
                 {}, 1, i * 30);
    door.solid(circle({}, 70), brass, 2).stroke(circle({}, 63), brass.dark, 1);
    for (int i = 0; i < 40; ++i) door.stroke(line(polar(i % 5 ? 58 : 54, i * 9), polar(63, i * 9)), brass.dark, 1);
    for (const double y : {-62, 34})
        door.plate({104, y, 46, 28}, bronze, 4).column(box({124, y - 5, 12, 38}, 4), brass, 1.5);
    return door.outlined(circle({}, 50), radial({}, 56, rgb(0xB42A36), rgb(0x3C0814)));
}

Picture diamond() {
    const Color edge = rgb(0x2A5E86);
    const double crown[] = {-26, -9, 9, 26};
    const double girdle[] = {-42, -19, 0, 19, 42};
    const Color facets[] = {rgb(0xFFFFFF), rgb(0xBDEBFF), rgb(0xE8FAFF), rgb(0x7CC4EE)};
    Picture gem;
    gem.glow(around({}, 210), rgb(0xDFF4FF, 0.6)).outlined(svg("M-26-30H26L42-9L0 40L-42-9z"), rgb(0x9FD9F7), 3);
    for (int i = 0; i < 4; ++i) {
        const Path top = polygon({{girdle[i], -9}, {crown[i], -30}, {girdle[i + 1], -9}});
        const Path bottom = polygon({{girdle[i], -9}, {0, 40}, {girdle[i + 1], -9}});
        gem.fill(top, facets[i]).stroke(top, edge, 0.7);
        gem.fill(bottom, mix(facets[(i + 1) % 4], sapphire.base, 0.1 + i * 0.1)).stroke(bottom, edge, 0.7);
    }
    for (const Pose& glint :
         {posed({-27, -29}, 1.3), posed({35, -2}, 0.8), posed({50, -42}, 0.55), posed({-52, 18}, 0.5)})
        gem.add(Picture().fill(star({}, 1.8, 14, 4), white), glint);
    return gem;
}

// With the origin at its foot.
Picture pedestal() {
    const Material stone = marble.towards(rgb(0x8A4038), 0.15);
    Picture stand;
    stand.contactShadow({}, 110).column(box({-27, -112, 54, 100}), stone, 1.5);
    for (double x = -18; x <= 18; x += 9) stand.stroke(line({x, -106}, {x, -24}), stone.dark.faded(0.7), 2.4);
    return stand.plate({-42, -12, 84, 12}, stone, 2, 1.5)
        .roller(box({-34, -20, 68, 8}, 4), gold, 1.4)
        .roller(box({-34, -118, 68, 8}, 4), gold, 1.4)
        .plate({-44, -129, 88, 11}, stone, 2, 1.5)
        .solid(svg("M-40-129Q-46-139-38-146Q0-139 38-146Q46-139 40-129z"), ruby.darker(0.15), 1.5)
        .ball({-41, -130}, 3.5, gold, 1)
        .ball({41, -130}, 3.5, gold, 1);
}

Picture curtain() {
    const Material velvet{rgb(0xC22E3C), rgb(0x8A1424), rgb(0x3E0612)};
    Picture drape;
    for (double fold = 4; fold >= 1; --fold)
        drape.column(svg("M0 0H22Q21 170 8 250Q13 310 14 372H0z").transformed({.a = fold}), velvet, 1.2);
    return drape.roller(box({-4, 244, 40, 9}, 4), gold, 1.2).column(svg("M32 252l-5 30h12z"), gold, 1);
}

Picture alarmBeams() {
    const Path beams = svg("M800 262L400 480M800 430L0 392M800 356L0 474M800 476L0 420");
    const Color red = rgb(0xFF3040);
    return Picture()
        .stroke(beams, red.faded(0.14), 8)
        .stroke(beams, red.faded(0.55), 2.6)
        .stroke(beams, rgb(0xFFD0C8), 0.8);
}

Picture scene() {
    return gallery()
        .glow(around({640, 200}, 620, 520), rgb(0xFF8A4A, 0.35))
        .add(vaultDoor(), Point{646, 196})
        .add(curtain())
        .overlay(Picture().fill(polygon({{626, 0}, {666, 0}, {760, 380}, {532, 380}}),
                                gradient({}, {0, 380}, rgb(0xFFF0C8, 0.42), rgb(0xFFF0C8, 0.03))))
        .glow(around({646, 378}, 300, 64), rgb(0xFFE2B0, 0.55))
        .overlay(alarmBeams())
        .add(pedestal(), Point{646, 378})
        .add(diamond(), Point{646, 199})
        .add(icon("domino-mask", silver), Point{722, 366}, 0.4, 12)
        .add(ui::vignette());
}

// A gilt frame on velvet, as a gallery would hang it.
Picture masterpiece(const Picture& emblem) {
    const Rect frame = around({}, 160, 182);
    Picture hung;
    hung.dropShadow(box(frame), 4)
        .plate(frame, gold, 2, 1.5)
        .stroke(box(frame.inset(7)), gold.dark, 2.5)
        .outlined(box(frame.inset(14)), radial({0, -14}, 110, rgb(0xB82A3A), rgb(0x340610)), 2.5)
        .contactShadow({0, 56}, 76)
        .add(emblem, {}, 1.04);
    for (const double across : {0, 1})
        for (const double down : {0, 1}) {
            const Point corner = frame.inset(6).at(across, down);
            hung.solid(star(corner, 8, 12, 8), gold, 1.2).ball(corner, 4.5, ruby, 1);
        }
    return hung;
}

}  // namespace

Look qoLook() {
    return {.key = "qo",
            .name = "QO",
            .crest = "domino-mask",
            .cover = {rgb(0xBE3040), rgb(0x86182A), rgb(0x450914)},
            .metal = gold,
            .night = night,
            .scene = scene(),
            .badge = svg("M-18-34H18L32-20V20L18 34H-18L-32 20V-20z"),
            .mount = masterpiece,
            .buttonsOnPage = 6,
            .emblems = {{"cut-diamond", glass},
                        {"greek-temple", marble},
                        {"feather-necklace", gold},
                        {"perfume-bottle", rose},
                        {"bathtub", copper},
                        {"dam", glass},
                        {"carnival-mask", silver},
                        {"gold-stack", gold},
                        {"egyptian-sphinx", sandstone},
                        {"tv", silver},
                        {"tow-truck", copper},
                        {"heron", jade}},
            .helpButton = "helpbtn11"};
}

}  // namespace vantorels::art::menus
