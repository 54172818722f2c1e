#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {

Prop boiler(const Material& metal, const Material& trim) {
    const Path tank = svg("M-216 150V-84Q-216-140-84-140Q48-140 48-84V150z");
    const Rect firebox{44, -4, 176, 158};
    const Rect door = boilerFireboxDoor;
    Picture body;
    body.add(feet({-216, 0, 436, 154}, 15, iron))
        .add(tube(svg("M-150-128V-158H-226"), 14, trim))
        .add(tube(svg("M40-84H150q24 0 24 24V0M174-60V-158"), 20, iron))
        .plate({158, -22, 32, 16}, trim, 2)
        .plate({158, -169, 32, 14}, trim, 2)
        // A plain flanged joint in the steam pipe: nothing on it turns.
        .column(box(around({104, -84}, 18, 34), 3), trim, 1.5)
        .add(rivetRow({104, -96}, {104, -72}, 2, trim, 3))
        .plate(firebox, iron, 6, 2.5)
        .column(tank, metal, 2.5)
        .add(scratches({-200, -60, 230, 180}));
    for (const double y : {-68.0, 126.0})
        body.column(box({-220, y, 272, 20}, 3), trim).add(rivetRow({-206, y + 10}, {38, y + 10}, 11, trim, 3.5));
    body.add(gauge({-84, -110}, 38, trim, 40));
    Picture leaf;
    leaf.plate(door, iron.lighter(0.08), 8)
        .add(louvres(door.inset(26, 30), 4, iron))
        .glow(door, amber.base.faded(0.3))
        .add(rivets(door.inset(11), trim, 4));
    return {.body = body,
            .contents = compartment(door, rust),
            .leaves = {gathered(leaf, door.at(0.5, 0), 1, 0.05)},
            .face = {-204, -38, 240, 150},
            .faceOnLeaf = false,
            .cavity = door.inset(8),
            .trim = trim};
}

Prop stove(const Material& enamel, const Material& trim, bool bare) {
    const Rect shell{-180, -66, 360, 222};
    const Rect door{-156, -16, 312, 160};
    Picture body;
    body.add(feet(shell, 13, trim))
        .plate({-150, -136, 300, 40}, enamel, 14)
        .add(topOf(shell, 34, iron))
        .add(bothSides(
            Picture().solid(ellipse({40, -94, 96, 22}), ebony).stroke(ellipse({62, -89, 52, 11}), steel.base, 2)));
    if (!bare)
        body.add(tube(svg("M-116-128C-116-174-56-174-56-128M-52-104l22-24"), 6, copper.darker(0.2)))
            .add(padded(svg("M-128-86Q-134-138-86-138Q-38-138-44-86Q-86-78-128-86z"), copper))
            .ball({-86, -141}, 6, ebony);
    body.add(gauge({84, -117}, 15, trim, 30)).plate(shell, enamel, 8, 2.5).roller(box({-186, -69, 372, 10}, 5), trim);
    for (int knob = 0; !bare && knob < 5; ++knob) {
        const Point at{-124.0 + knob * 62, -38};
        body.ball(at, 14, ebony).stroke(line(at, at + polar(11, knob * 50 - 70)), white, 2.5);
    }
    Picture leaf;
    leaf.plate(door, enamel, 10)
        .add(screen(door.inset(22, 22).moved({0, 8}), iron.base, 12))
        .add(tube(line({-120, -4}, {120, -4}), 8, trim));
    return {.body = body,
            .contents = compartment(door, iron),
            .leaves = {{.picture = leaf,
                        .hinge = door.at(0.5, 1),
                        .open = {.scaleX = 1.06, .scaleY = -0.15},
                        .reverse = Picture().plate(door, iron, 10, 4)}},
            .face = {-135, 6, 270, 135},
            .cavity = door.inset(30, 20),
            .trim = trim};
}

Prop fridge(const Material& enamel, const Material& trim) {
    const Rect shell{-128, -168, 256, 326};
    const Rect door{-120, -66, 240, 200};
    Picture body;
    body.add(feet(shell, 11, trim))
        .solid(archway(shell, 36), enamel.darker(0.25))
        .add(padded(archway({-120, -162, 240, 90}, 32), enamel))
        .add(tube(line({102, -116}, {102, -86}), 8, trim))
        .add(flourish({0, -130}, 80, trim))
        .add(louvres({-100, 138, 200, 16}, 2, enamel));
    const Picture leaf =
        padded(box(door, 12), enamel).add(sheen(box(door, 12))).add(tube(line({104, -48}, {104, 22}), 9, trim));
    Picture inside;
    inside.outlined(box(door, 10), radial({0, -40}, 220, white, glass.base))
        .stroke(box(door.inset(14), 6), glass.dark.faded(0.4), 2)
        .add(tube(svg("M-114-4H114M-114 122H114"), 4, silver));
    return {.body = body,
            .contents = inside,
            .leaves = {swinging(leaf, Side::Left, marble)},
            .face = {-102, -40, 190, 150},
            .cavity = {-102, 4, 204, 112},
            .trim = trim};
}

Prop fan(const Material& enamel, const Material& metal) {
    const Point hub{0, -74};
    const Rect mouth{-112, 44, 224, 114};
    Picture blades;
    for (int blade = 0; blade < 4; ++blade)
        blades.add(Picture().solid(svg("M0 0C-50-40-30-84 8-82C44-78 30-30 0 0z"), metal), hub, 1, blade * 90 + 20);
    Path guard = circle(hub, 54);
    for (int wire = 0; wire < 12; ++wire)
        guard.append(line(hub + polar(18, wire * 30), hub + polar(90, wire * 30 + 14)));
    Picture body;
    body.contactShadow({0, 164}, 280)
        .column(box({-18, -60, 36, 100}), enamel)
        .fill(circle(hub, 90), black.faded(0.3))
        .add(padded(svg("M-148 168Q-140 32-100 32H100Q140 32 148 168z"), enamel));
    return {
        .body = body,
        .contents = compartment(mouth, enamel),
        .leaves = {sinking(Picture().plate(mouth, enamel, 8).add(screws(mouth.inset(10), metal, 4))),
                   {.picture = blades, .hinge = hub, .open = {.rotation = 720}}},
        .front = Picture().stroke(guard, silver.base, 1.8).add(tube(circle(hub, 90), 5, enamel)).ball(hub, 19, enamel),
        .face = around(mouth.centre(), 220, 100),
        .cavity = mouth.inset(16, 2),
        .trim = metal};
}

Prop radio(const Material& wood, const Material& trim) {
    const Rect shell{-204, -112, 408, 270};
    const Rect mouth{-146, 2, 292, 144};
    const Rect scale{-120, -74, 240, 56};
    Path ticks;
    for (int tick = 0; tick <= 20; ++tick)
        ticks.append(
            line(scale.at(0.08 + tick * 0.042, 0.8), scale.at(0.08 + tick * 0.042, tick % 5 == 0 ? 0.35 : 0.6)));
    Picture body;
    body.add(feet(shell, 11, ebony))
        .add(tube(line({120, -96}, {196, -160}), 3.5, silver))
        .ball({197, -161}, 6, silver)
        .add(padded(archway(shell, 70), wood))
        .within(archway(shell, 70), grain(shell, Run::Across, 2))
        .outlined(box(scale, 24), radial(scale.centre(), 140, lamplight, amber.base))
        .stroke(ticks, ink, 1.5)
        .stroke(line({34, -70}, {34, -22}), ruby.base, 3)
        .add(tube(box(scale, 24), 5, trim))
        .add(bothSides(Picture()
                           .solid(star({162, -24}, 20, 23, 14), ebony)
                           .ball({162, -24}, 12, trim)
                           .add(louvres({158, 20, 34, 120}, 8, wood))));
    Picture cloth;
    cloth.solid(box(mouth, 8), sandstone.darker(0.15))
        .add(louvres(mouth.inset(8), 14, sandstone), Pose{.alpha = 0.3})
        .add(tube(box(mouth, 8), 4, trim));
    return {.body = body,
            .contents = compartment(mouth, wood),
            // The grille swings open beside the mouth and no further out than the cabinet's own side.
            .leaves = {swinging(cloth, Side::Left, wood, (mouth.x - shell.x - 6) / mouth.w)},
            .face = around(mouth.centre(), 270, 135),
            .cavity = mouth.inset(28, 14),
            .trim = trim};
}

Prop telephone(const Material& shell, const Material& trim) {
    const Rect mouth{-122, 8, 244, 138};
    Path flex;
    flex.moveTo({-176, -30});
    for (double y = -30; y < 130; y += 16) flex.curveTo({-224, y + 20}, {-224, y - 8}, {-186, y + 16});
    Picture body;
    body.add(feet({-170, 0, 340, 162}, 7, rubber))
        .add(tube(flex.lineTo({-160, 146}), 4, shell.darker()))
        .add(bothSides(Picture().column(box({58, -96, 18, 44}, 4), trim)))
        .add(padded(svg("M-96-62H96C130-50 170 70 174 146Q174 162 156 162H-156Q-174 162-174 146C-170 70-130-50-96-62z"),
                    shell))
        .add(padded(svg("M-190-56C-196-150 196-150 190-56H112Q112-92 84-94H-84Q-112-92-112-56z"), shell))
        .add(bothSides(Picture().column(box({102, -60, 98, 28}, 12), shell)))
        .stroke(svg("M-140-100Q-80-120 10-118"), white.faded(0.45), 5)
        .add(buttons({-78, -48, 156, 48}, 5, 2, marble));
    Picture leaf;
    leaf.plate(mouth, shell.darker(0.15), 14).ball(mouth.centre(), 60, trim);
    for (int hole = 0; hole < 10; ++hole)
        leaf.outlined(circle(mouth.centre() + polar(43, 60 - hole * 29), 9), paper.light, 1.4);
    leaf.ball(mouth.centre(), 23, marble);
    // The door swings out no further than the phone's own side beside the mouth, which narrows towards the top, and
    // without the sag of a tall door, which would take its free edge down past the phone's foot.
    Leaf door = swinging(leaf, Side::Right, shell, 0.07);
    door.open.shear = 0;
    return {.body = body,
            .contents = compartment(mouth, shell.darker()),
            .leaves = {door},
            .face = around(mouth.centre(), 230, 130),
            .cavity = mouth.inset(11),
            .trim = trim};
}

}  // namespace vantorels::art::inline props
