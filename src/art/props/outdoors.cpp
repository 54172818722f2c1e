#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// Its feet are at the origin.
Picture songbird(const Material& feathers) {
    return Picture()
        .stroke(svg("M-4-12V0M5-12V0"), amber.dark, 2.5)
        .solid(svg("M26-56l14 5l-14 5z"), amber, 1.3)
        .add(padded(svg("M-50-14L-22-34Q-8-42-2-52C4-72 30-66 29-48C34-14 4-2-20-18L-44-6z"), feathers))
        .solid(svg("M8-40Q10-14-30-22Q-12-44 8-40z"), feathers.darker(0.25), 1.3)
        .fill(circle({18, -54}, 2.6), ink);
}

// A bough in leaf: a scalloped mass with lighter leaves on it.
Picture foliage(const Rect& area, const Material& leaves, unsigned seed) {
    constexpr int lobes = 11;
    const auto rim = [&](double lobe, double reach) {
        const Point unit = polar(reach, 360 * lobe / lobes + seed * 17);
        return area.at(0.5 + unit.x, 0.5 + unit.y);
    };
    Path mass;
    mass.moveTo(rim(0, 0.41));
    for (int lobe = 0; lobe < lobes; ++lobe)
        mass.curveTo(rim(lobe + 0.1, 0.55), rim(lobe + 0.9, 0.55), rim(lobe + 1, 0.41));
    Scatter scatter(seed);
    Path highlights;
    for (int leaf = 0; leaf < 9; ++leaf) {
        const Point at = area.inset(area.w / 5, area.h / 5).cell(leaf, 3, 3).at(scatter.between(0, 1), 0.4);
        highlights.append(svg("M-7 0Q0-7 7 0Q0 7-7 0z").transformed(posed(at, 1, scatter.between(-60, 60)).matrix()));
    }
    return Picture().solid(mass.close(), leaves).fill(highlights, leaves.light.faded(0.7));
}

}  // namespace

Prop mailbox(const Material& enamel, const Material& trim) {
    const Rect shell{-160, -166, 320, 278};
    const Rect door{-142, -56, 284, 154};
    Picture body;
    body.contactShadow({0, 164}, 240)
        .add(bothSides(Picture().column(svg("M150 108L158 168H132L112 108z"), iron).add(tuft({160, 169}, 30))))
        .add(padded(archway(shell, 84), enamel))
        .add(engraved(archway(shell.inset(10), 76)))
        .plate({-92, -108, 184, 38}, trim, 6)
        .outlined(box({-80, -97, 160, 16}, 4), ink)
        .icon("crown", around({0, -134}, 36), trim)
        .roller(box({-168, 104, 336, 14}, 6), enamel.darker(0.2));
    const Picture leaf = Picture().plate(door, enamel, 8).add(scratches(door)).add(rivets(door.inset(9), trim, 3.5));
    return {.body = body,
            .contents = compartment(door, enamel.darker(0.2)),
            .leaves = {swinging(leaf, Side::Left, enamel)},
            .front = hinges(door, Side::Left, trim),
            .face = around(door.centre(), 260, 140),
            .cavity = door.inset(26, 18),
            .trim = trim};
}

Prop birdhouse(const Material& wood, const Material& roof) {
    const Path walls = svg("M0-150L140-34L122 150H-122L-140-34z");
    const Rect door{-106, 2, 212, 136};
    Picture body;
    body.dropShadow(walls, 9)
        .within(walls, planks({-140, -150, 280, 300}, 6, wood, Run::Down))
        .stroke(walls, ink, 2.2)
        .ball({0, -62}, 36, wood.darker(0.2))
        .outlined(circle({0, -62}, 28), radial({4, -54}, 30, walnut.dark, black))
        .ball({0, -13}, 7, oak)
        .add(bothSides(Picture()
                           .solid(svg("M0-168L180-26L162-4L0-132z"), roof, 2.4)
                           .add(engraved(svg("M36-138l-14 20M72-110l-14 20M108-82l-14 20M144-54l-14 20")))))
        .add(timber({-146, 146, 292, 18}, wood.darker(0.2), 2))
        .add(songbird(sapphire), Point{104, -86}, 0.9);
    return {
        .body = body,
        .contents = compartment(door, wood),
        .leaves = {swinging(timber(door, wood.lighter(0.1), 2).add(rivets(door.inset(9), iron, 3)), Side::Left, wood)},
        .front = hinges(door, Side::Left, iron),
        .face = door.inset(6, 8),
        .cavity = door.inset(20, 12)};
}

Prop birdcage(const Material& metal, const Material& bird) {
    const Rect door{-80, 4, 160, 126};
    Path dome;
    Path grille;
    for (int bar = -5; bar <= 5; ++bar) {
        const double x = bar * 27.0;
        const bool overDoor = bar >= -2 && bar <= 2;
        dome.moveTo({0, -134}).curveTo({x * 0.8, -134}, {x, -90}, {x, -30}).lineTo({x, overDoor ? door.y : 134});
        if (overDoor) grille.append(line({x, door.y}, {x, door.bottom()}));
    }
    Picture body;
    body.contactShadow({0, 162}, 280)
        .fill(archway({-135, -134, 270, 268}, 110), black.faded(0.4))
        .add(tube(line({-100, -22}, {100, -22}), 5, oak))
        .add(songbird(bird), Point{4, -24}, 1.2)
        .add(tube(dome, 3.5, metal))
        .add(tube(svg("M-135-30Q0-14 135-30M-135 4H135"), 5, metal))
        .add(tube(circle({0, -152}, 13), 5, metal))
        .column(box({-24, -140, 48, 12}, 6), metal)
        .column(svg("M-146 132H146L138 154L154 168H-154L-138 154z"), metal)
        .add(fretwork({-130, 138, 260, 12}, metal.dark));
    const Picture leaf = Picture().hitArea(box(door)).add(tube(grille, 3.5, metal)).add(tube(box(door, 4), 6, metal));
    return {.body = body,
            .contents = Picture().glow(door, lamplight.faded(0.4)),
            .leaves = {swinging(leaf, Side::Left, leaf)},
            .face = door.inset(5, 8),
            .cavity = door.inset(8, 6),
            .trim = metal};
}

Prop well(const Material& wall, const Material& roof, bool cranked) {
    const Path drum = svg("M-156 34V146C-110 176 110 176 156 146V34z");
    const Path tiles = tapered({-196, -168, 392, 62}, 56);
    Picture body;
    body.contactShadow({0, 158}, 330).add(bothSides(timber({128, -110, 22, 150}, oak, 2)));
    if (cranked) body.add(tube(svg("M150-84h26v34h20"), 6, iron));
    body.roller(box({-130, -95, 260, 22}, 4), oak)
        .add(buttons({-36, -98, 72, 28}, 8, 1, sandstone))
        .within(tiles, masonry({-200, -168, 400, 62}, 11, 3, roof))
        .stroke(tiles, ink, 2.2)
        .within(drum, masonry({-158, 34, 316, 140}, 5, 4, wall)
                          .fill(drum, gradient({-40, 0}, {156, 0}, black.faded(0), black.faded(0.4))))
        .stroke(drum, ink, 2.2)
        .add(hewn(ellipse({-166, 2, 332, 62}), wall.lighter(0.15)))
        .outlined(ellipse({-128, 12, 256, 38}), downwards({0, 12, 1, 38}, wall.darker().dark, black))
        .add(bothSides(tuft({158, 160}, 36)));
    const Picture rope = tube(line({0, -72}, {0, 46}), 4, sandstone);
    const Picture pail = tube(svg("M-62-4Q0-130 62-4"), 4, iron)
                             .column(tapered({-52, -4, 104, 46}, -14), oak)
                             .solid(ellipse({-66, -18, 132, 28}), oak.darker(0.6));
    // Wound up, the bucket hangs from a short end of its rope under the beam, clear of it, over the mouth.
    const Picture hanging = tube(line({0, -74}, {0, -54}), 4, sandstone).add(pail, {0, -4}, 0.74);
    return {.body = body,
            .contents = hanging,
            .leaves = {gathered(rope, {0, -72}, 1, 0.05)},
            .face = cranked ? Rect{-130, 54, 260, 110} : around(wellWinder, 64),
            .faceOnLeaf = false,
            .cavity = {-70, -96, 140, 110},
            .trim = iron};
}

Prop treeHollow(const Material& bark, const Material& leaves) {
    const Path trunk =
        svg("M-206 166Q-136 140-130 "
            "60Q-122-20-134-70L-190-130L-140-150L-84-104L-70-150H70L90-108L150-150L190-120L132-60Q120 0 130 70Q140 140 "
            "208 166Q140 172 96 156Q60 174 0 166Q-60 174-96 156Q-140 172-206 166z");
    const Path hollow = svg("M0-64C70-60 104 10 96 70C88 130-88 130-96 70C-104 10-70-60 0-64z");
    Path furrows;
    Scatter scatter(3);
    for (double x = -126; x < 130; x += 16)
        furrows.moveTo({x, scatter.between(-150, -90)})
            .curveTo({x + scatter.between(-18, 18), -20}, {x * 0.85, 90}, {x * 1.3, 170});
    Picture body;
    body.contactShadow({0, 162}, 360)
        .column(trunk, bark)
        .within(trunk, engraved(furrows, 2.6))
        .add(tube(hollow, 16, bark.lighter(0.1)))
        .outlined(hollow, radial({0, 60}, 110, bark.darker(0.3).dark, black))
        .add(tuft({-140, 169}, 40, leaves))
        .add(tuft({120, 169}, 30, leaves));
    for (int bough = 0; bough < 7; ++bough) {
        const double x = (bough % 2 == 0 ? 1 : -1) * (162 - bough / 2 * 54.0);
        body.add(foliage(around({x * 0.94, -126 + x * x / 1400}, 124, 84), leaves.darker(bough % 3 * 0.1), bough + 1));
    }
    Picture ivy;
    const Picture leaf =
        Picture()
            .solid(svg("M0-20L10-24L24-10L16 0L18 10L0 28L-18 10L-16 0L-24-10L-10-24z"), leaves.lighter(0.1), 1.5)
            .stroke(svg("M0-18V18M-14-8L0 0L14-8"), leaves.dark, 1.2);
    for (int sprig = 0; sprig < 25; ++sprig) {
        const Point at = Rect{-96, -62, 192, 180}.cell(sprig, 5, 5).centre();
        const double turn = scatter.between(-50, 50);
        ivy.add(leaf, Point{at.x * (sprig < 5 ? 0.6 : 1) + turn / 8, at.y + scatter.between(-7, 7)}, 1.05, turn);
    }
    return {.body = body,
            .contents = Picture().glow({-90, -30, 180, 150}, lamplight.faded(0.25)),
            .leaves = {falling(ivy, {0, 60}, 6)},
            .face = {-85, -40, 170, 150},
            .cavity = {-72, -16, 144, 116}};
}

Prop dirtMound(const Material& soil) {
    Picture body;
    body.contactShadow({0, 140}, 380)
        .add(hewn(ellipse({-212, 48, 424, 120}), soil.darker(0.15)))
        .add(tuft({-186, 130}, 40))
        .add(tuft({190, 124}, 32));
    Picture heap = hewn(svg("M-190 128Q-150 90-120 50Q-96 0-56-12Q-20-52 24-36Q70-30 96 14Q140 50 190 126Q110 164 0 "
                            "160Q-110 164-190 128z"),
                        soil, 2);
    Scatter scatter(4);
    for (unsigned clod = 0; clod < 12; ++clod) {
        const double y = scatter.between(10, 140);
        const Point at{scatter.between(-1, 1) * (50 + y * 0.8), y};
        heap.solid(blob(around(at, 16 + clod, 12 + clod / 2.0), clod), clod % 3 == 0 ? stone : soil, 1.2);
    }
    const Rect pit{-150, 56, 300, 100};
    Picture dug = Picture().outlined(ellipse(pit), downwards(pit, soil.dark, black));
    for (unsigned clod = 0; clod < 20; ++clod) {
        const Point rim = polar(0.5, clod * 18.0);
        const double size = scatter.between(22, 44);
        dug.solid(blob(around(pit.at(0.5 + rim.x, 0.5 + rim.y), size, size / 2), clod), soil, 1.4);
    }
    return {.body = body,
            .contents = dug,
            .leaves = {{.picture = heap, .hinge = {0, 150}, .open = {.scaleY = 0.2, .alpha = 0}}},
            .face = {-110, 10, 220, 130},
            .cavity = {-110, 30, 220, 112}};
}

Prop rocks(const Material& rock) {
    const auto boulder = [&](const Rect& area, unsigned seed) {
        return hewn(blob(area, seed), rock.darker(seed % 3 * 0.08), seed)
            .add(crack(area.at(0.55, 0.15), area.at(0.7, 0.55), seed));
    };
    Picture body;
    body.contactShadow({0, 158}, 420)
        .add(hewn(svg("M-214 160L-196 40L-140-40L-70-56L-20-96L70-80L130-30L186 10L218 160z"), rock.darker(0.25), 7))
        .add(crack({-20, -92}, {-50, -20}))
        .outlined(archway({-136, -8, 272, 168}, 60), radial({0, 130}, 150, rock.darker(0.4).dark, black));
    const Picture front = boulder({-226, 106, 84, 62}, 5)
                              .add(boulder({150, 114, 74, 54}, 8))
                              .add(tuft({-140, 169}, 30))
                              .add(tuft({146, 169}, 24));
    return {.body = body,
            .contents = Picture().glow({-130, 20, 260, 140}, lamplight.faded(0.25)),
            .leaves = {falling(boulder({-16, 14, 184, 154}, 2), {90, 6}, 70),
                       falling(boulder({-110, -40, 210, 130}, 3), {30, 110}, 50),
                       falling(boulder({-166, 20, 184, 148}, 1), {-90, 6}, -70)},
            .front = front,
            .face = {-110, 0, 220, 140},
            .cavity = {-112, 34, 224, 116}};
}

}  // namespace vantorels::art::inline props
