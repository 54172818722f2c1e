#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// The back of a safe's door, with its bolts drawn.
Picture boltwork(const Rect& door, const Material& metal) {
    Picture back;
    back.plate(door.inset(30, 0).moved({-30, 0}), metal, 8, 4)
        .plate({door.x + 36, door.y + 24, door.w - 130, door.h - 48}, steel.darker(0.2), 8, 4)
        .solid(box({door.right() - 84, door.y, 54, door.h}, 6), steel.lighter(0.1), 4);
    for (const double down : {0.2, 0.4, 0.6, 0.8})
        back.roller(box(around({door.right() - 30, door.at(0, down).y}, 60, 17), 6), silver, 2.5);
    return back;
}

Picture safeDoor(const Rect& door, const Material& metal, const Material& trim) {
    return Picture()
        .plate(door, metal.lighter(0.07), 10, 2.5)
        .add(scratches(door))
        .add(sheen(box(door, 10)), Pose{.alpha = 0.45})
        .add(pinstripe(door.inset(12), trim));
}

Picture toggleLatch(Point at, const Material& metal) {
    return Picture()
        .plate(around(at + Point{0, 16}, 24, 46), metal, 5, 1.6)
        .add(tube(box(around(at, 16, 30), 5), 3, metal.lighter()))
        .ball(at + Point{0, 29}, 3.5, metal, 1);
}

}  // namespace

Prop wallSafe(const Material& metal, const Material& trim) {
    const Rect shell = around({}, 370, 300);
    const Rect door = shell.inset(27);
    Picture body;
    body.dropShadow(box(shell, 18), 9)
        .plate(shell, metal.darker(0.1), 18, 3)
        .add(rivetRow({-150, -137}, {150, -137}, 9, steel))
        .add(rivetRow({-150, 137}, {150, 137}, 9, steel))
        .add(rivetRow({172, -100}, {172, 100}, 6, steel))
        .recess(door.inset(-5), metal.darker(0.5), 13);
    const Picture leaf =
        safeDoor(door, metal, trim).add(flourish({0, -101}, 100, trim)).add(flourish({0, 101}, 100, trim));
    return {.body = body,
            .contents = compartment(door.inset(4), metal),
            .leaves = {swinging(leaf, Side::Left, boltwork(door, metal))},
            .front = hinges(door.inset(-4), Side::Left, trim),
            .face = around({}, 280, 186),
            .cavity = door.inset(32, 40),
            .trim = trim};
}

Prop floorSafe(const Material& enamel, const Material& trim) {
    const Rect shell{-180, -140, 360, 282};
    const Rect door{-158, -120, 316, 238};
    Picture body;
    body.contactShadow({0, 162}, 360)
        .add(bothSides(Picture()
                           .ball({135, 150}, 18, iron)
                           .ball({135, 150}, 6, trim)
                           .solid(svg("M104 138h62q-2 12-14 10q-17-14-34 0q-12 2-14-10z"), trim)))
        .add(topOf(shell.inset(3, 0), 26, enamel))
        .plate(shell, enamel.darker(0.15), 8, 3)
        .roller(box({-186, -144, 372, 14}, 6), enamel)
        .roller(box({-186, 128, 372, 14}, 6), enamel)
        .recess(door.inset(-4), enamel.darker(0.5), 12);
    const Picture leaf = safeDoor(door, enamel, trim)
                             .icon("crown", around({0, -86}, 36), trim)
                             .add(bothSides(flourish({76, -86}, 96, trim)));
    return {.body = body,
            .contents = compartment(door.inset(4), painted(0x7A2430)),
            .leaves = {swinging(leaf, Side::Left, boltwork(door, enamel))},
            .front = hinges(door.inset(-4), Side::Left, trim),
            .face = {-140, -62, 280, 160},
            .cavity = door.inset(32, 38),
            .trim = trim};
}

Prop strongbox(const Material& metal, const Material& trim) {
    // Low in its close-up, so that its lid thrown back stands at a good part of its height, not as a strip.
    constexpr double sunk = 40;
    const Rect top{-180, -118 + sunk, 360, 120};
    const Rect front{-180, sunk, 360, 162 - sunk};
    Picture lid;
    lid.outlined(tapered({-182, -119, 364, 94}, 22), downwards(top, metal.base, metal.lighter().light))
        .add(scratches({-150, -115, 300, 85}, 4))
        .plate({-186, -27, 372, 30}, metal, 4)
        .add(bothSides(Picture()
                           .solid(svg("M104-119h26l16 92v30h-30v-30z"), trim.darker(0.15))
                           .add(rivetRow({119, -104}, {131, -12}, 5, trim))))
        .add(rivetRow({-90, -12}, {90, -12}, 7, trim, 3.5))
        .add(carryHandle({0, -58}, 130, 34, ebony, trim));
    Prop prop = liddedBox(top, Picture().add(lid, Point{0, sunk}), tapered({-186, -119 + sunk, 372, 122}, 22), metal,
                          painted(0x35584A));
    prop.body.add(feet(front, 7, metal))
        .add(bothSides(tube(ellipse({172, 70, 24, 44}), 6, trim)))
        .plate(front, metal, 4, 2.5)
        .add(scratches(front, 2))
        .add(engraved(box(front.inset(34, 7), 4)))
        .add(bothSides(Picture()
                           .plate({152, front.y, 30, front.h}, trim.darker(0.2), 3)
                           .add(rivetRow({167, front.y + 16}, {167, 146}, 5, trim, 4.5))));
    prop.face = around(front.centre(), 280, front.h - 18);
    prop.trim = trim;
    return prop;
}

Prop locker(const Material& enamel, const Material& trim) {
    const Rect shell{-175, -152, 350, 308};
    const Rect narrow{-166, -143, 108, 286};
    const Rect door{-50, -143, 216, 286};
    const auto pressed = [&](const Rect& area) {
        const Rect slots = around(area.at(0.5, 0.17), area.w * 0.62, 40);
        return Picture()
            .plate(area, enamel, 4)
            .add(louvres(slots, 3, enamel))
            .add(louvres({slots.x, 104, slots.w, 27}, 2, enamel))
            .add(scratches(area, static_cast<unsigned>(area.w)))
            .plate(around(area.at(0.5, 0.055), 46, 15), trim, 2, 1.2)
            .fill(box(around(area.at(0.5, 0.055), 34, 7)), paper.light);
    };
    Picture body;
    body.add(feet(shell, 12, enamel.darker()))
        .add(topOf(shell, 16, enamel))
        .plate(shell, enamel.darker(0.25), 3, 2.5)
        .add(pressed(narrow));
    // The handle is on the door that swings, by its free edge.
    Picture leaf = pressed(door);
    leaf.recess({-44, -22, 18, 62}, enamel, 8).column(box({-40, -14, 10, 46}, 5), trim, 1.4);
    return {.body = body,
            .contents = compartment(door, enamel).add(tube(line({-36, -92}, {152, -92}), 6, trim)),
            .leaves = {swinging(leaf, Side::Right, enamel)},
            .front = hinges(door, Side::Right, trim),
            .face = {-22, -64, 175, 160},
            .cavity = {-26, -60, 168, 170},
            .trim = trim};
}

Prop toolbox(const Material& enamel, const Material& trim) {
    const Rect top{-195, -106, 390, 120};
    const Rect front{-195, 12, 390, 152};
    Picture lid;
    lid.outlined(svg("M-198-14L-174-107H174L198-14z"), enamel.dark)
        .outlined(svg("M-198-14L-166-58H166L198-14z"), downwards({0, -58, 1, 44}, enamel.light, enamel.base))
        .outlined(svg("M-166-58L-152-112H152L166-58z"),
                  downwards({0, -112, 1, 54}, enamel.base, enamel.lighter().light))
        .add(scratches({-160, -105, 320, 90}, 7))
        .plate({-200, -16, 400, 31}, enamel, 5);
    const Path outline = svg("M-200 15V-14L-166-58L-152-112H152L166-58L200-14V15z");
    // Thrown back, the lid shows its underside, where the handle that stands on its top is not seen.
    const Leaf thrownBack = liddedBox(top, lid, outline, enamel, iron).leaves.front();
    Prop prop = liddedBox(top, Picture(lid).add(carryHandle({0, -80}, 170, 44, rubber, trim)), outline, enamel, iron);
    prop.leaves.front().reverse = thrownBack.reverse;
    prop.body.add(feet(front, 5, rubber))
        .plate(front, enamel, 8, 2.5)
        .add(engraved(box(front.inset(50, 7), 8)))
        .add(scratches(front, 3))
        .add(bothSides(Picture()
                           .solid(svg("M196 165h-34q4-30 34-34z"), trim)
                           .ball({186, 155}, 3, trim, 1)
                           .add(toggleLatch({169, 30}, trim))));
    prop.face = around(front.centre(), 280, 138);
    prop.trim = trim;
    return prop;
}

Prop fuseBox(const Material& enamel, const Material& trim) {
    const Rect shell{-172, -128, 344, 262};
    const Rect door = shell.inset(14);
    Picture body;
    body.add(tube(svg("M-110-120V-158"), 18, trim))
        .add(tube(svg("M-70-120V-160"), 12, copper))
        .add(tube(svg("M90-120V-138q0-18 18-18h70"), 16, trim))
        .add(tube(svg("M60 130v10q0 22-30 22h-60q-30 0-30-22v-10"), 9, rubber))
        .plate({-126, -142, 32, 16}, trim, 2)
        .plate({74, -140, 32, 14}, trim, 2)
        .plate({172, -168, 14, 26}, trim, 2)
        .dropShadow(box(shell, 10), 9)
        .plate(shell, enamel.darker(0.2), 10, 3);
    Picture leaf;
    leaf.plate(door, enamel, 7)
        .add(scratches(door, 5))
        .solid(regularPolygon({0, -77}, 31, 3), lemon, 3)
        .fill(svg("M3-97l-11 19h7l-4 14l13-20h-7l5-13z"), ink)
        .add(bothSides(louvres({50, -100, 84, 39}, 3, enamel)))
        .add(hazardStripes({door.x + 8, 100, door.w - 16, 13}));
    Picture inside = compartment(door, enamel);
    inside.add(tube(svg("M-120-80q-14 80 0 190"), 4, ruby)).add(tube(svg("M120-80q14 80 0 190"), 4, sapphire));
    inside.plate({-132, -104, 264, 44}, ebony, 3);
    // Cartridge fuses standing in their clips: a glass tube with its wire, capped in brass at both ends, so that none
    // of them is taken for a button.
    for (int fuse = 0; fuse < 6; ++fuse) {
        const double x = -105.0 + fuse * 42;
        inside.column(box({x - 7, -96, 14, 28}, 3), glass, 1)
            .stroke(line({x, -94}, {x, -70}), copper.base, 1.2)
            .column(box({x - 8, -100, 16, 7}, 2), brass, 1)
            .column(box({x - 8, -71, 16, 7}, 2), brass, 1);
    }
    return {.body = body,
            .contents = inside,
            .leaves = {swinging(leaf, Side::Left, enamel)},
            .front = hinges(door, Side::Left, trim),
            .face = {-140, -54, 280, 150},
            .cavity = {-115, -46, 230, 140},
            .trim = trim};
}

Prop hatch(const Material& metal, const Material& trim) {
    const Rect flange = around({}, 390, 290);
    const Rect door = flange.inset(30);
    Picture body;
    body.dropShadow(box(flange, 84), 8).plate(flange, metal.darker(0.2), 84, 3);
    body.add(rivetRow({-110, -131}, {110, -131}, 7, trim, 5))
        .add(rivetRow({-110, 131}, {110, 131}, 7, trim, 5))
        .add(rivetRow({181, -58}, {181, 58}, 4, trim, 5))
        .add(rivets(around({}, 318, 218), trim))
        .outlined(box(door.inset(-5), 62), rubber.dark);
    Picture leaf;
    leaf.plate(door, metal, 58, 2.5)
        .add(engraved(box(door.inset(13), 46), 2.5))
        .add(scratches(door.inset(20), 6))
        .add(hazardStripes({-80, -96, 160, 14}))
        .add(rivetRow({-80, 90}, {80, 90}, 5, metal.lighter()));
    // Swung open, its back shows the thick rim of its free edge, lit, so that it reads as a heavy door on its hinges.
    const Picture back = Picture()
                             .plate(door, metal.darker(0.1), 58, 5)
                             .recess(door.inset(44, 30), metal, 40, 4)
                             .solid(box({door.right() - 46, door.y + 26, 40, door.h - 52}, 18), metal.lighter(0.2), 4);
    return {.body = body,
            .contents = Picture().within(box(door, 58), compartment(door, metal)),
            .leaves = {swinging(leaf, Side::Left, back)},
            .front = hinges(door.inset(-3, 26), Side::Left, trim),
            .face = around({}, 280, 150),
            .cavity = door.inset(40),
            .trim = trim};
}

Prop vent(const Material& metal) {
    const Rect flange = around({}, 380, 250);
    const Rect grille = flange.inset(16);
    const Rect mouth = grille.inset(24);
    Picture leaf;
    leaf.plate(grille, metal, 8).outlined(box(mouth, 4), ebony.dark);
    for (int slat = 0; slat < 7; ++slat) leaf.roller(box(mouth.cell(slat, 1, 7).inset(0, 5), 2), metal, 1.4);
    leaf.add(bothSides(Picture().column(box({48, mouth.y, 8, mouth.h}), metal.darker(0.2), 1.4)))
        .stroke(box(mouth, 4), ink, 2.5)
        .add(screws(grille.inset(13), metal.lighter(), 7));
    return {.body = Picture().dropShadow(box(flange, 6), 6).plate(flange, metal.darker(0.35), 6, 2.5),
            .contents = compartment(grille.inset(6), metal.darker(0.25)).add(screws(flange.inset(10), ebony, 3)),
            .leaves = {falling(leaf, {20, 110}, 14)},
            .face = mouth,
            .cavity = grille.inset(40, 36),
            .trim = metal};
}

Prop vaultDoor(const Material& metal, const Material& trim) {
    constexpr double radius = 146;
    const Rect wall = around({}, 400, 338);
    Picture body;
    body.contactShadow({0, 166}, 380)
        .plate(wall, metal.darker(0.5), 10, 3)
        .add(bothSides(rivetRow({186, -152}, {186, 152}, 9, metal, 5)))
        .solid(circle({}, 164), metal.darker(0.15), 2.5)
        .fill(circle({}, radius + 4), ink);
    Picture leaf;
    Picture back;
    for (int bolt = 0; bolt < 12; ++bolt) {
        const Picture pin = Picture().column(box({-8, -160, 16, 34}, 3), trim, 1.6);
        leaf.add(pin, Point{}, 1, bolt * 30 + 15);
        back.add(pin, Point{}, 1, bolt * 30 + 15);
    }
    leaf.add(padded(circle({}, radius), metal))
        .add(engraved(circle({}, radius - 22), 2.5))
        .add(sheen(circle({}, radius)))
        .add(flourish({0, -96}, 110, trim))
        .add(flourish({0, 96}, 110, trim));
    for (int stud = 0; stud < 12; ++stud) leaf.ball(polar(radius - 11, stud * 30 + 15), 5, trim, 1.1);
    back.solid(circle({}, radius + 8), metal.darker(0.2), 4)
        .solid(star({}, 76, 92, 14), trim, 4)
        .ball({}, 36, metal, 4);
    return {.body = body,
            .contents = Picture().within(circle({}, radius), compartment(around({}, 2 * radius), metal)),
            .leaves = {swinging(leaf, Side::Left, back)},
            .front = hinges({-158, -96, 1, 192}, Side::Left, trim),
            .face = around({}, 240, 150),
            .cavity = around({}, 230, 150),
            .trim = trim};
}

}  // namespace vantorels::art::inline props
