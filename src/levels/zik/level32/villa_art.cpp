#include "levels/zik/level32/villa_art.h"

#include "art/places/places.h"
#include "art/props/parts.h"
#include "art/props/props.h"

namespace vantorels::levels::zik::level32 {

using namespace art;

namespace {

constexpr Material plaster{rgb(0xF6F0E2), rgb(0xDCD2BC), rgb(0x9C927C)};
// Unbleached canvas, darker than chalk, so that the draped figure is a thing under a sheet and not a pale outline.
constexpr Material dustSheet{rgb(0xCDBF9E), rgb(0xA49676), rgb(0x625844)};
constexpr Material sootyBrick{rgb(0x8E5A44), rgb(0x5E3426), rgb(0x2E1712)};
constexpr Material hedge{rgb(0x4E7A52), rgb(0x2A4A36), rgb(0x102418)};
constexpr Color moltenGlow = rgb(0xFFD060);
constexpr Color water = rgb(0xCFE6FF);

// A figure on a plinth under a dust sheet: the head and shoulders show through the cloth.
Picture drapedStatue(unsigned seed) {
    const Furniture plinth = pedestal(marble, 92);
    const Path cloth =
        svg("M-6-246C-22-246-26-226-20-212C-44-204-52-180-54-150C-60-118-62-96-70-92L-64-84L70-84L64-92"
            "C60-100 58-124 54-152C50-182 40-204 20-212C26-226 22-246 6-246Z");
    return Picture()
        .add(plinth.picture)
        .contactShadow({0, -86}, 140)
        .add(draped(cloth, dustSheet, 5 + static_cast<int>(seed % 3)))
        .stroke(svg("M-20-212Q0-204 20-212"), dustSheet.dark.faded(0.5), 2);
}

// White dust that lies where stone has been worked.
Picture marbleDust(const Rect& area, unsigned seed) {
    Scatter scatter(seed);
    Picture dust;
    for (int speck = 0; speck < 16; ++speck) {
        const Point at = area.at(scatter.between(0, 1), scatter.between(0, 1));
        dust.glow(around(at, scatter.between(40, 110), scatter.between(8, 18)), rgb(0xF6F2E8, 0.4));
    }
    return dust;
}

// Two shelves of plaster casts for a side wall, 120 wide, around the origin.
Picture castShelves(const std::vector<std::string_view>& casts) {
    Picture shelves;
    for (int row = 0; row < 2; ++row) {
        const double y = -30.0 + 90 * row;
        for (int place = 0; place < 2; ++place) {
            const std::string_view cast = casts.at((row * 2 + place) % casts.size());
            const Rect area = around({-30.0 + 60 * place, y - 30}, 50, 56);
            // Each cast is shaded in stone, not a flat pale shape, which reads as a chalked place.
            shelves.contactShadow({area.centre().x, y}, 46).icon(cast, area, figureStone(plaster));
        }
        shelves.plate({-62, y, 124, 9}, walnut.darker(0.2), 1, 1.2)
            .solid(svg("M-50 " + std::to_string(y + 9) + "l8 18h4v-18zM50 " + std::to_string(y + 9) + "l-8 18h-4v-18z"),
                   walnut.darker(0.3), 1);
    }
    return shelves;
}

Picture hedgeRow(double left, double right, double top, double foot) {
    Picture row;
    const double width = right - left;
    const int blocks = std::max(1, static_cast<int>(width / 90));
    for (int block = 0; block < blocks; ++block) {
        const Rect body{left + width * block / blocks, top, width / blocks + 4, foot - top};
        row.solid(box(body, 14), hedge, 1.2)
            .glow(around(body.at(0.45, 0.12), body.w * 0.7, 16), moonlight.faded(0.3))
            .add(speckles(body.inset(6), block + 3));
    }
    return row;
}

// Ladles for the bronze, hanging from a rail by their hooked handles.
Picture ladleRail(int count) {
    Picture rail;
    for (int ladle = 0; ladle < count; ++ladle) {
        const double x = -18.0 * (count - 1) + 36 * ladle;
        const double drop = 70 + 14 * (ladle % 2);
        rail.stroke(Path().moveTo({x + 5, 4}).curveTo({x + 5, -6}, {x - 5, -6}, {x - 5, 2}), iron.dark, 3)
            .add(tube(line({x, 2}, {x, drop}), 5, iron.darker(0.1)))
            .solid(sector({x, drop}, 0, 15, 0, 180), iron.darker(0.2), 1.2)
            .fill(box({x - 15, drop - 2, 30, 3}), iron.dark);
    }
    return rail.add(tube(line({-18.0 * count, 0}, {18.0 * count, 0}), 5, iron));
}

// Moulds of sand boxed in timber, stacked by the wall, with the channel into which the bronze is poured.
Picture sandMoulds() {
    Picture stack;
    stack.contactShadow({}, 130);
    for (int box = 0; box < 3; ++box) {
        const Rect flask{-60.0 + 6 * (box % 2), -36.0 - 34 * box, 120, 34};
        stack.plate(flask, oak.darker(0.25), 2, 1.2).add(grain(flask.inset(4), Run::Across, box + 1));
    }
    // The top box is open: packed sand, and the dark hole of the pour.
    stack.fill(polygon({{-56, -104}, {70, -104}, {62, -116}, {-48, -116}}), yellowBrick.base)
        .fill(ellipse(around({6, -110}, 26, 7)), ink.faded(0.8));
    return stack;
}

Material limewash() {
    return {rgb(0xE6DECC), rgb(0xBEB39C), rgb(0x7E7461)};
}

}  // namespace

Place studio() {
    Picture dressing;
    dressing.add(marbleDust({120, 350, 480, 110}, 3));
    dressing.add(drapedStatue(1), {586, 344}, 0.78);
    dressing.add(marbleBlock(96, 64), {464, 350}, 0.7).add(marbleDust({420, 340, 90, 20}, 7));
    Picture lamps;
    lamps.add(lightShaft(120, {-120, 340}, moonlight), {330, 46});
    const Picture sketches = Picture()
                                 .add(framedIcon("horse-head", paper, 66, 84), {0, 0})
                                 .add(framedIcon("greek-sphinx", paper, 54, 66), {0, 110});
    return interior({.wall = {Pattern::Limewash, limewash()},
                     .floor = {Pattern::Boards, driftwood.lighter(0.15)},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Plaster, limewash().darker(0.18)},
                     .trim = oak.darker(0.1),
                     .table = oak,
                     .light = rgb(0xDCE6FF),
                     .lamp = {330, 220},
                     .gloom = 0.72,
                     .leftWall = Picture().add(sketches, {70, 130}),
                     .rightWall = Picture().add(relief("greek-sphinx", plaster.darker(0.1), 70, 96), {66, 170}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 2});
}

Place gallery() {
    Picture dressing;
    dressing.add(monument("philosopher-bust", marble), {30, 412});
    dressing.add(carpet(painted(0x3E2A2E), 470, 70), {359, 408});
    // The stair up to the studio.
    dressing.add(doorway(marble.darker(0.45), 62, 100, rgb(0x9C8A6A)), {359, 336});
    return interior(
        {.wall = {Pattern::Damask, painted(0x5A3A3A)},
         .floor = {Pattern::Chequer, {rgb(0x9A9488), rgb(0x74706C), rgb(0x55535A)}},
         .ceiling = Ceiling::Coffered,
         .dado = Finish{Pattern::Panelling, marble.darker(0.45)},
         .trim = marble.darker(0.45),
         .table = walnut,
         .light = rgb(0xFFEBC4),
         .lamp = {359, 150},
         .gloom = 0.7,
         .leftWall = Picture().add(castShelves({"stone-bust", "horse-head", "column-vase", "greek-sphinx"}), {66, 150}),
         .rightWall =
             Picture().add(castShelves({"horse-head", "philosopher-bust", "greek-sphinx", "stone-bust"}), {66, 150}),
         .dressing = dressing,
         .lamps = Picture().add(chandelier(60, silver), {359, 44}),
         .seed = 3});
}

Place walledGarden() {
    Place place = garden({.sky = Sky::Night, .seed = 4});
    // Clipped hedges along the foot of the wall, either side of the door.
    place.backdrop.add(hedgeRow(150, 330, 292, 340)).add(hedgeRow(462, 700, 300, 340));
    return place;
}

Place foundry() {
    Picture dressing;
    // The furnace's flue climbs the back wall to the vault.
    dressing.column(box({414, 40, 72, 150}), sootyBrick, 1.4).add(masonry({414, 40, 72, 150}, 2, 9, sootyBrick));
    dressing.fill(box({400, 176, 100, 12}), sootyBrick.dark);
    dressing.add(ladleRail(3), {222, 112}).add(sandMoulds(), {668, 356}, 0.72);
    Picture lamps;
    lamps.glow({300, 200, 300, 240}, firelight.faded(0.45)).glow({370, 320, 160, 80}, moltenGlow.faded(0.3));
    return interior({.wall = {Pattern::Brick, sootyBrick},
                     .floor = {Pattern::Flagstones, fieldstone.darker(0.25)},
                     .ceiling = Ceiling::Vault,
                     .trim = oak.darker(0.2),
                     .table = walnut.darker(0.2),
                     .light = firelight,
                     .lamp = {450, 290},
                     .gloom = 0.78,
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 5});
}

Prop fountain() {
    Picture body;
    body.contactShadow({0, 0}, 330);
    // The basin, seen a little from above, with the water in it catching the moon.
    const Rect rim = around({0, -70}, 320, 56);
    body.solid(Path(ellipse(rim)).append(box({rim.x, rim.centre().y, rim.w, 64})), stone, 1.6)
        .fill(ellipse(rim.inset(16, 8)), downwards(rim, rgb(0x2E4A6A), rgb(0x6E94C0)))
        .glow(around({40, -70}, 120, 16), water.faded(0.5));
    body.solid(box({rim.x, -8, rim.w, 8}, 2), stone.darker(0.2), 1.2);
    // The column and the bowl above it, from which the water falls.
    body.column(box({-18, -240, 36, 170}), stone, 1.6).solid(ellipse(around({0, -160}, 60, 16)), stone.darker(0.1), 1);
    const Rect bowl = around({0, -244}, 170, 34);
    body.solid(Path()
                   .moveTo({bowl.x, bowl.centre().y})
                   .curveTo({bowl.x + 20, bowl.bottom() + 26}, {bowl.right() - 20, bowl.bottom() + 26},
                            {bowl.right(), bowl.centre().y})
                   .close(),
               stone, 1.6)
        .fill(ellipse(bowl), downwards(bowl, rgb(0x4A6A90), rgb(0x8CB4DC)))
        .stroke(ellipse(bowl), stone.dark, 1.6);
    body.column(box({-7, -300, 14, 60}), stone.lighter(0.1), 1.2).ball({0, -304}, 12, stone.lighter(0.1), 1.2);
    for (const double side : {-1.0, 1.0}) {
        for (int jet = 0; jet < 3; ++jet) {
            const double out = 80 + jet * 10;
            body.stroke(Path()
                            .moveTo({side * (out - 4), -244})
                            .curveTo({side * (out + 18), -230}, {side * (out + 26), -160}, {side * (out + 22), -84}),
                        water.faded(0.55 - jet * 0.12), 3);
        }
        body.stroke(Path().moveTo({0, -304}).curveTo({side * 30, -330}, {side * 60, -300}, {side * 70, -252}),
                    water.faded(0.6), 3);
    }
    body.glow(around({0, -80}, 220, 40), water.faded(0.35));
    return {.body = body, .cavity = around({0, -80}, 200, 40)};
}

Prop furnace() {
    Picture body;
    const Rect stack{-150, -300, 300, 300};
    body.contactShadow({}, 320).dropShadow(box(stack, 6), 6);
    body.add(masonry(stack, 6, 12, sootyBrick)).stroke(box(stack, 6), sootyBrick.dark, 2);
    body.plate({-160, -316, 320, 22}, iron.darker(0.2), 3, 1.6).plate({-164, -12, 328, 12}, iron.darker(0.2), 2, 1.4);
    // The mouth: an arch of firebrick round the glowing fire, with the crucible standing in it.
    const Rect mouth{-88, -210, 176, 170};
    body.solid(archway(mouth.inset(-16, -14), 104), yellowBrick.darker(0.2), 1.6)
        .fill(archway(mouth, 88), radial({0, -90}, 120, moltenGlow, rgb(0xB02A08)))
        .glow(around({0, -70}, 200, 120), moltenGlow.faded(0.6));
    const Rect pot{-42, -126, 84, 86};
    body.solid(Path().moveTo(pot.at(0, 0)).lineTo(pot.at(1, 0)).lineTo(pot.at(0.84, 1)).lineTo(pot.at(0.16, 1)).close(),
               {rgb(0x8A7A70), rgb(0x4E4038), rgb(0x241A16)}, 1.6)
        .fill(ellipse(around(pot.at(0.5, 0), 84, 16)), radial(pot.at(0.5, 0), 40, rgb(0xFFF2B0), rgb(0xFF8A20)));
    for (int flame = 0; flame < 5; ++flame) {
        const double x = -70 + 35 * flame;
        body.fill(svg("M" + std::to_string(x - 14) + " -40q6-34 14-50q8 16 14 50z"), rgb(0xFFB040, 0.85));
    }
    body.solid(box({-100, -40, 200, 14}, 2), iron, 1.4);
    return {.body = body, .cavity = around({0, -90}, 150, 90), .trim = iron};
}

Prop anvil() {
    Picture body;
    body.contactShadow({}, 260);
    const Rect log{-80, -120, 160, 120};
    body.column(box(log, 8), oak.darker(0.25), 1.6).add(grain(log.inset(6), Run::Down, 4));
    body.fill(ellipse(around({0, -120}, 160, 22)), oak.darker(0.1).base)
        .stroke(ellipse(around({0, -120}, 120, 14)), oak.dark.faded(0.5), 1.5);
    const Path shape =
        svg("M-150-226H96L132-218C136-214 132-210 126-210L96-204V-194H58C48-186 44-170 48-156L70-132V-122H-70V-132"
            "L-48-156C-44-170-48-186-58-194H-96C-120-196-138-204-150-226Z");
    body.solid(shape, iron.darker(0.1), 2).fill(box({-148, -228, 244, 8}, 3), iron.lighter(0.35).base);
    return {.body = body, .cavity = around({0, -226}, 200, 40), .trim = iron};
}

}  // namespace vantorels::levels::zik::level32
