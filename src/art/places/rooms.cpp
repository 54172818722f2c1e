#include "art/places/brush.h"
#include "art/places/places.h"

namespace vantorels::art {
namespace {

// Recolours a room by a palette, and dresses it wherever the palette's view puts its walls.
class Room {
public:
    Room(const Palette& palette, Interior room, const Material& accent = velvet)
        : room_(std::move(room)),
          accent_(palette.accent.value_or(accent)),
          sky_(palette.sky.value_or(Sky::Night)),
          distance_(palette.distance) {
        room_.wall.material = palette.wall.value_or(room_.wall.material);
        room_.floor.material = palette.floor.value_or(room_.floor.material);
        room_.wall.pattern = palette.wallPattern.value_or(room_.wall.pattern);
        room_.floor.pattern = palette.floorPattern.value_or(room_.floor.pattern);
        room_.trim = palette.trim.value_or(room_.trim);
        if (room_.dado && room_.dado->pattern == Pattern::Panelling) room_.dado->material = room_.trim;
        room_.light = palette.light.value_or(room_.light);
        room_.back = palette.back;
        constexpr std::array lampPositions{0.66, 0.5, 0.34};
        const bool ridged = room_.ceiling == Ceiling::Vault || room_.ceiling == Ceiling::Attic;
        room_.lamp.x = palette.back.at(ridged ? 0.5 : lampPositions[palette.seed % 3], 0).x;
        room_.seed = palette.seed;
    }

    const Material& accent() const { return accent_; }
    const Material& trim() const { return room_.trim; }
    Color light() const { return room_.light; }

    Room& onLeftWall(const Picture& picture, double y) { return hang(!swapped(), picture, y); }
    Room& onRightWall(const Picture& picture, double y) { return hang(swapped(), picture, y); }
    Room& onBothWalls(const Picture& picture, double y) { return onLeftWall(picture, y).onRightWall(picture, y); }

    // A window in the left wall, and the light that falls through it.
    Room& withWindow(const WindowStyle& style, double y = 165) {
        const Picture shaft =
            lightShaft(style.height * 0.55, {swapped() ? -210.0 : 210.0, 445 - y}, weatherOf(sky_).light);
        return onLeftWall(glazed(style), y)
            .shining(shaft, {swapped() ? room_.back.right() + 40 : room_.back.x - 40, y - 15});
    }

    Picture glazed(WindowStyle style) const {
        style.sky = sky_;
        style.distance = distance_.value_or(style.distance);
        style.seed = room_.seed;
        return window(style);
    }

    // Things of the near corners stand at the foot of a side wall, partly out of view.
    Room& nearLeft(const Picture& picture, double scale = 1.15) { return add(picture, nearCorner(!swapped()), scale); }
    Room& nearRight(const Picture& picture, double scale = 1.15) { return add(picture, nearCorner(swapped()), scale); }
    Room& lampNearLeft(const Picture& lamp) { return shining(lamp, nearCorner(!swapped()), 1.15); }
    Room& lampNearRight(const Picture& lamp) { return shining(lamp, nearCorner(swapped()), 1.15); }

    Room& inBackCorners(const Picture& picture) {
        if (room_.back.x > 0) add(picture, room_.back.at(0, 1) + Point{-4, 16});
        if (room_.back.right() < viewRect.w) add(picture, room_.back.at(1, 1) + Point{4, 16});
        return *this;
    }

    Room& withCobwebs(double drop = 14) {
        room_.dressing.add(cobweb(), room_.back.at(0, 0) + Point{0, drop});
        return add(Picture().add(cobweb(52), {.scaleX = -1}), room_.back.at(1, 0) + Point{0, drop});
    }

    Room& overhead(const Picture& lamp) { return shining(lamp, {room_.lamp.x, 0}); }
    Room& underfoot(const Picture& picture, double aside = 0) {
        return add(picture, {room_.back.centre().x + aside, 418});
    }

    Room& add(const Picture& picture, Point at, double scale = 1) {
        room_.dressing.add(picture, at, scale);
        return *this;
    }

    Room& shining(const Picture& lamp, Point at, double scale = 1) {
        room_.lamps.add(lamp, at, scale);
        return *this;
    }

    Place place() const { return interior(room_); }

private:
    static Point nearCorner(bool left) { return {left ? 44 : viewRect.w - 44, 408}; }

    // In a corner view, what was meant for the left goes to the only side wall there is.
    bool swapped() const { return room_.back.x <= 0 || (room_.back.right() < viewRect.w && room_.seed % 2 == 0); }

    Room& hang(bool left, const Picture& picture, double y) {
        (left ? room_.leftWall : room_.rightWall).add(picture, {74, y});
        return *this;
    }

    Interior room_;
    Material accent_;
    Sky sky_;
    std::optional<Distance> distance_;
};

constexpr Finish wainscot{Pattern::Panelling, walnut};

Picture stocked(const Picture& goods, const Material& wood) {
    return wallShelf(wood, 104).picture.add(goods, {0, -4});
}

// Panes of a lantern, framed by their astragals, which lean as they wind round the tower; the outer gallery's rail
// crosses them low down.
Picture stormPanes(const Rect& area, Sky sky, unsigned seed, const Material& metal, double bays) {
    Picture panes = landscape(sky, Distance::Sea, area, seed);
    panes.fill(box(area), downwards(area, rgb(0x9CC8E0, 0.1), rgb(0x0A1424, 0.18)));
    panes.within(box(area), railings(area.w + 40, 34, iron.darker()), posed({area.centre().x, area.bottom() - 6}));
    Path astragals;
    const double bay = area.w / bays;
    for (double x = area.x - area.h * 0.35; x < area.right() + bay; x += bay)
        astragals.append(line({x, area.bottom()}, {x + area.h * 0.35, area.y}));
    astragals.append(line(area.at(0, 0.5), area.at(1, 0.5)));
    Picture bars;
    bars.stroke(astragals, ink, 6).stroke(astragals, metal.base, 3.5);
    panes.within(box(area), bars);
    for (double x = area.x + bay * 0.3; x < area.right(); x += bay * 1.7)
        panes.within(box(area), Picture().fill(polygon({{x, area.bottom()},
                                                        {x + 12, area.bottom()},
                                                        {x + 12 + area.h * 0.35, area.y},
                                                        {x + area.h * 0.35, area.y}}),
                                               white.faded(0.06)));
    panes.plate({area.x - 2, area.y - 6, area.w + 4, 10}, metal, 2, 1.2)
        .plate({area.x - 2, area.bottom() - 4, area.w + 4, 12}, metal, 2, 1.2);
    return panes;
}

// Ribs of the roof, which run from the top of the panes over the viewer's head.
Picture roofRibs(const Rect& back, const Material& metal) {
    Picture ribs;
    const Point vanishing = back.at(0.5, 0.45);
    for (int rib = -3; rib <= 3; ++rib) {
        const Point foot{back.centre().x + rib * back.w / 6, back.y - 2};
        const Path spoke = line(foot, foot + (foot - vanishing) * 1.2);
        ribs.stroke(spoke, ink, 10)
            .stroke(spoke, metal.base, 7)
            .stroke(spoke.transformed({.tx = -2}), metal.light, 1.5);
    }
    return ribs.plate({back.x - 4, back.y - 8, back.w + 8, 10}, metal, 2, 1.2);
}

}  // namespace

Place study(const Palette& palette) {
    Room room(palette, {.floor = {Pattern::Planks, oak.darker(0.15)}, .ceiling = Ceiling::Coffered, .dado = wainscot});
    return room.underfoot(carpet(room.accent()))
        .withWindow({.width = 70, .height = 130, .curtains = room.accent()}, 158)
        .onRightWall(framedView(Distance::Sea, Sky::Dusk, 92, 70), 120)
        .onRightWall(stocked(books(84, palette.seed), room.trim()), 215)
        .overhead(hangingLamp(72, brass, room.light()))
        .place();
}

Place parlour(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Damask, painted(0x692630)}, .floor = {Pattern::Parquet, oak}, .dado = wainscot},
              painted(0x27523F));
    return room.underfoot(carpet(room.accent(), 430))
        .withWindow({.kind = WindowKind::Arched, .width = 66, .height = 140, .curtains = room.accent()}, 160)
        .onRightWall(framedIcon("stag-head", room.accent(), 84, 100), 150)
        .nearRight(pottedPlant(brass))
        .overhead(chandelier())
        .place();
}

Place bedroom(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Damask, painted(0x574A74)},
               .floor = {Pattern::Carpet, painted(0x35395A)},
               .dado = Finish{Pattern::Stripes, painted(0x6A5870)},
               .trim = mahogany},
              painted(0xA8606E));
    return room.underfoot(carpet(room.accent().darker(0.15), 300, 62))
        .withWindow({.width = 70,
                     .height = 130,
                     .frame = marble.darker(),
                     .distance = Distance::Forest,
                     .curtains = room.accent()},
                    158)
        .onRightWall(framedView(Distance::Mountains, Sky::Day), 140)
        .lampNearRight(floorLamp(room.accent().lighter()))
        .overhead(hangingLamp(68, room.accent(), room.light()))
        .place();
}

Place kitchen(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Plaster, painted(0xA08A5C)},
                        .floor = {Pattern::Chequer, {rgb(0xA89C82), rgb(0x77624E), rgb(0x5C2E26)}},
                        .ceiling = Ceiling::Beams,
                        .dado = Finish{Pattern::Tiles, palette.accent.value_or(painted(0x3F7268))},
                        .trim = oak});
    return room.withWindow({.width = 84, .height = 104, .frame = oak, .distance = Distance::Forest}, 158)
        .onRightWall(stocked(bottles(88, 2), room.trim()), 140)
        .onRightWall(stocked(bottles(88, 5), room.trim()), 205)
        .overhead(hangingLamp(84, copper, room.light()))
        .place();
}

Place attic(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Planks, driftwood},
                        .floor = {Pattern::Planks, driftwood.lighter(0.05)},
                        .ceiling = Ceiling::Attic,
                        .trim = oak.darker(0.2)});
    const Point eye{palette.back.centre().x, 96};
    return room.shining(room.glazed({.kind = WindowKind::Round, .width = 58, .frame = room.trim()}), eye)
        .add(lightShaft(56, {90, 330}), eye)
        .add(cobweb(60), palette.back.at(0, 0.46))
        .nearLeft(cartons())
        .place();
}

Place cellar(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::RoughStone, fieldstone},
                        .floor = {Pattern::Flagstones, fieldstone.darker(0.12)},
                        .ceiling = Ceiling::Vault,
                        .trim = oak,
                        .light = rgb(0xFFC56E),
                        .gloom = 0.8});
    return room.underfoot(puddle(110, slate.light, palette.seed), 150)
        .onRightWall(stocked(bottles(88, palette.seed), room.trim()), 200)
        .add(cobweb(52), palette.back.at(0.012, 0.41))
        .overhead(hangingLantern(104, room.light()))
        .place();
}

Place cabin(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Logs, oak.darker(0.15)},
               .floor = {Pattern::Planks, driftwood},
               .ceiling = Ceiling::Beams,
               .light = rgb(0xFFC56E)},
              painted(0x8A3A24));
    return room.underfoot(carpet(room.accent(), 320, 66))
        .withWindow({.width = 70, .height = 92, .distance = Distance::Mountains, .curtains = room.accent()})
        .onRightWall(framedIcon("deer-head", foliage.darker(), 80, 90), 155)
        .nearRight(pottedPlant())
        .overhead(hangingLantern(96, room.light()))
        .place();
}

Place lab(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Tiles, painted(0x4F7676)},
                        .floor = {Pattern::Chequer, {rgb(0x788A8A), rgb(0x55666A), rgb(0x34444C)}},
                        .ceiling = Ceiling::Lamps,
                        .dado = Finish{Pattern::Tiles, palette.accent.value_or(painted(0x244A54))},
                        .trim = slate,
                        .table = slate,
                        .light = tubeLight});
    return room.onLeftWall(stocked(flasks(84, 1), room.trim()), 140)
        .onLeftWall(stocked(flasks(84, 3), room.trim()), 210)
        .add(pipework({{-10, 62}, {palette.back.x + 9, 62}, {palette.back.x + 9, 326}}, 8, copper.darker(0.15)), {})
        .place();
}

Place garage(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Brick, redBrick.towards(cement.dark, 0.3)},
                        .floor = {Pattern::Concrete, cement},
                        .ceiling = Ceiling::Lamps,
                        .dado = Finish{Pattern::Concrete, palette.accent.value_or(painted(0x35585E))},
                        .trim = iron,
                        .light = rgb(0xFFE7B8)});
    const Path bay = polygon({{-190, -76}, {-183, -76}, {-292, 62}, {-305, 62}});
    // The bill on the wall is a racing one: a wheel there was taken for the badge of a lock that wears one.
    return room.underfoot(Picture().fill(brush::mirrored(bay).append(bay), lemon.dark.faded(0.55)))
        .underfoot(puddle(130, rgb(0x4A4660), palette.seed), 30)
        .withWindow({.kind = WindowKind::Factory, .width = 100, .height = 84, .frame = iron}, 145)
        .onRightWall(playbill("full-motorcycle-helmet"), 150)
        .nearLeft(tyres())
        .nearRight(oilDrum(painted(0x8A3226)).picture)
        .place();
}

Place workshop(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Boards, painted(0x5C6648)},
                        .floor = {Pattern::Planks, pine.darker(0.35)},
                        .ceiling = Ceiling::Beams,
                        .dado = Finish{Pattern::Brick, redBrick.darker(0.15)},
                        .trim = oak});
    room.withWindow({.kind = WindowKind::Factory, .width = 96, .height = 96, .frame = room.trim()}, 155);
    if (!palette.plainWalls) room.onRightWall(toolBoard(112), 160);
    return room.nearRight(crateStack(pine.darker(), 1).picture)
        .overhead(hangingLamp(86, palette.accent.value_or(painted(0x8A3226)), room.light()))
        .place();
}

Place storeroom(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Corrugated, painted(0x4C6068)},
               .floor = {Pattern::Boards, driftwood},
               .ceiling = Ceiling::Pipes,
               .trim = driftwood,
               .gloom = 0.8},
              painted(0x2F5A48));
    return room.inBackCorners(timberPost(300, room.trim()))
        .onLeftWall(stocked(bottles(88, 4), room.trim()), 170)
        .withCobwebs(30)
        .nearLeft(cartons())
        .overhead(hangingLamp(92, room.accent(), room.light()))
        .place();
}

Place office(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Stripes, painted(0x566344)},
               .floor = {Pattern::Parquet, walnut.lighter(0.08)},
               .dado = wainscot,
               .trim = oak.darker(0.1)},
              painted(0x2F5A48));
    room.withWindow({.width = 92, .height = 130, .frame = room.trim()}, 155);
    if (!palette.plainWalls) room.onRightWall(framedIcon("scales", room.accent(), 76, 90), 150);
    return room.nearLeft(pottedPlant()).overhead(hangingLamp(76, room.accent(), room.light())).place();
}

Place bankHall(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Ashlar, painted(0x94866C)},
               .floor = {Pattern::Chequer, {rgb(0xB0A890), rgb(0x66705F), rgb(0x22392F)}},
               .ceiling = Ceiling::Coffered,
               .dado = wainscot,
               .trim = mahogany},
              painted(0x1F5040));
    return room.onBothWalls(banner("two-coins", room.accent(), 130), 150)
        .inBackCorners(pillar(marble.darker(0.1), 306))
        .overhead(chandelier())
        .place();
}

Place vault(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Riveted, painted(0x4C5C6C)},
               .floor = {Pattern::TreadPlate, iron},
               .ceiling = Ceiling::Lamps,
               .trim = iron,
               .light = rgb(0xCFE6FF)},
              brass.darker(0.25));
    Picture lockers;
    for (int index = 0; index < 18; ++index) {
        const Rect door = around({}, 114, 200).cell(index, 3, 6);
        lockers.plate(door, room.accent(), 1, 1).fill(circle(door.centre(), 2.5), ink);
    }
    return room.onBothWalls(lockers, 190).place();
}

Place shop(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Stripes, painted(0x78592A)},
                        .floor = {Pattern::Planks, walnut.lighter(0.1)},
                        .ceiling = Ceiling::Beams,
                        .dado = wainscot,
                        .trim = painted(0x27483E)});
    for (const int shelf : {0, 1, 2}) {
        room.onLeftWall(stocked(bottles(88, palette.seed + shelf), oak), 122 + 54 * shelf);
        room.onRightWall(stocked(shelf == 1 ? bottles(88) : books(84, shelf), oak), 122 + 54 * shelf);
    }
    return room.nearLeft(pottedPlant(clay)).overhead(hangingLantern(94, room.light())).place();
}

Place museum(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Damask, painted(0x253C62)},
                        .floor = {Pattern::Chequer, {rgb(0x9A9488), rgb(0x74706C), rgb(0x55535A)}},
                        .ceiling = Ceiling::Coffered,
                        .dado = wainscot,
                        .trim = marble.darker(0.45),
                        .light = rgb(0xFFEBC4)});
    return room.onLeftWall(banner("amphora", room.accent()), 150)
        .onRightWall(framedView(Distance::Desert, Sky::Dusk, 104, 84), 150)
        .nearLeft(monument(), 1)
        .nearRight(amphora())
        .overhead(chandelier(84, silver))
        .place();
}

Place prison(const Palette& palette) {
    Room room(palette, {.wall = {Pattern::Ashlar, slate},
                        .floor = {Pattern::Flagstones, cement.darker(0.2)},
                        .ceiling = Ceiling::Pipes,
                        .trim = driftwood,
                        .light = rgb(0xE4EDC8),
                        .gloom = 0.82});
    return room.underfoot(puddle(100), -130)
        .withWindow({.kind = WindowKind::Barred, .width = 84, .height = 70, .frame = slate, .distance = Distance::None},
                    130)
        .onRightWall(railings(118, 240), 330)
        .withCobwebs(24)
        .overhead(hangingLamp(88, iron, room.light()))
        .place();
}

Place temple(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Ashlar, painted(0x48584A)},
               .floor = {Pattern::Flagstones, painted(0x55543F)},
               .trim = fieldstone,
               .table = fieldstone,
               .light = rgb(0xFFD07A)},
              foliage);
    return room.inBackCorners(pillar(room.trim().lighter(0.1), 306))
        .add(ivy(170, 90, room.accent(), 1), palette.back.at(0.17, -0.03))
        .add(ivy(130, 120, room.accent(), 2), palette.back.at(0.9, -0.03))
        .overhead(lightShaft(110, {40, 430}, room.light()))
        .lampNearLeft(brazier())
        .lampNearRight(brazier())
        .place();
}

Place tomb(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Glyphs, sandstone.darker(0.33)},
               .floor = {Pattern::Sand, sandstone.darker(0.2)},
               .trim = sandstone.darker(0.3),
               .table = sandstone.darker(0.35),
               .light = rgb(0xFFBE6A),
               .gloom = 0.82},
              clay);
    return room.shining(wallTorch(), {palette.back.x - 36, 170})
        .shining(wallTorch(), {palette.back.right() + 36, 170})
        .withCobwebs()
        .nearLeft(amphora(room.accent()))
        .nearRight(amphora(jade.darker()), 0.95)
        .place();
}

Place shrine(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Ashlar, painted(0x5E6A5C)},
               .floor = {Pattern::Flagstones, painted(0x4E5448)},
               .ceiling = Ceiling::Vault,
               .trim = painted(0x6E786A),
               .table = painted(0x5A6456),
               .light = rgb(0xE8E0B0),
               .gloom = 0.84},
              painted(0x6A8A5A));
    const Material rock = room.trim();
    return room.onLeftWall(relief("lotus-flower", rock, 70, 120), 190)
        .onRightWall(relief("cobra", rock, 70, 120), 190)
        .add(hangingRoots(150, 130, palette.seed), palette.back.at(0.12, 0.02))
        .add(hangingRoots(120, 100, palette.seed + 3), palette.back.at(0.88, 0.02))
        .overhead(lightShaft(70, {-60, 400}, room.light()))
        .shining(lightShaft(46, {50, 380}, room.light()), palette.back.at(0.75, 0))
        .nearLeft(incenseBurner())
        .nearRight(incenseBurner(), 0.9)
        .place();
}

Place cell(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Limewash, painted(0x9C9478)},
               .floor = {Pattern::Flagstones, painted(0x5E5A4C)},
               .ceiling = Ceiling::Vault,
               .dado = Finish{Pattern::RoughStone, fieldstone.darker(0.1)},
               .trim = fieldstone,
               .table = pine.darker(0.2),
               .light = rgb(0xFFC872),
               .gloom = 0.8},
              painted(0x7A5A3A));
    return room
        .withWindow({.kind = WindowKind::Arched,
                     .width = 52,
                     .height = 80,
                     .frame = fieldstone,
                     .distance = Distance::Mountains},
                    150)
        .add(hangingRoots(110, 70, palette.seed), palette.back.at(0.92, 0.02))
        .place();
}

Place shipCabin(const Palette& palette) {
    Room room(palette,
              {.wall = {Pattern::Boards, mahogany.towards(oak.base, 0.4)},
               .floor = {Pattern::Planks, pine.darker(0.35)},
               .ceiling = Ceiling::Beams,
               .dado = wainscot},
              painted(0x22405E));
    const WindowStyle porthole{.kind = WindowKind::Round, .width = 76, .frame = brass, .distance = Distance::Sea};
    return room.underfoot(carpet(room.accent(), 330, 66))
        .onBothWalls(room.glazed(porthole), 155)
        .overhead(hangingLantern(98, room.light()))
        .place();
}

Place lanternRoom(const Palette& palette) {
    constexpr double sill = 196;
    const Material metal = painted(0x2F3B3E);
    Room room(palette,
              {.wall = {Pattern::Riveted, painted(0x44565C)},
               .floor = {Pattern::TreadPlate, iron},
               .trim = metal,
               .table = oak.darker(0.2),
               .light = moonlight,
               .lamp = {359, 250},
               .gloom = 0.75},
              painted(0x22405E));
    const Sky sky = palette.sky.value_or(Sky::Storm);
    const Rect& back = palette.back;
    const Rect glass{back.x, back.y + 6, back.w, sill - back.y - 6};
    room.add(stormPanes(glass, sky, palette.seed, metal, 6), {})
        .add(roofRibs(back, painted(0x4A6A5E)), {})
        .onBothWalls(
            stormPanes({-62, back.y + 6 - sill / 2, 124, sill - back.y - 6}, sky, palette.seed + 1, metal, 1.4),
            sill / 2)
        .shining(lightShaft(back.w * 0.8, {0, 260}, weatherOf(sky).light.faded(0.5)), {back.centre().x, sill});
    return room.place();
}

}  // namespace vantorels::art
