#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// A corridor that runs towards a light.
Picture corridor(const Rect& mouth, const Material& walls, Color light) {
    const Rect end = around(mouth.at(0.54, 0.46), mouth.w * 0.34, mouth.h * 0.42);
    const Color far = mix(walls.base, light, 0.55);
    const Path floor = polygon({mouth.at(0, 1), end.at(0, 1), end.at(1, 1), mouth.at(1, 1)});
    Path edges = line(mouth.at(0, 0), end.at(0, 0)).append(line(mouth.at(1, 0), end.at(1, 0)));
    for (int seam = 0; seam <= 5; ++seam) edges.append(line(mouth.at(seam / 5.0, 1), end.at(seam / 5.0, 1)));
    for (const double depth : {0.35, 0.65, 0.85})
        edges.append(box({mouth.x + (end.x - mouth.x) * depth, mouth.y + (end.y - mouth.y) * depth,
                          mouth.w + (end.w - mouth.w) * depth, mouth.h + (end.h - mouth.h) * depth}));
    return Picture()
        .fill(box(mouth), radial(end.centre(), mouth.h * 0.55, far, walls.darker(0.55).dark))
        .fill(floor, gradient(end.at(0, 1), {end.x, mouth.bottom()}, mix(far, light, 0.4), walls.dark))
        .stroke(edges, black.faded(0.25), 1.5)
        .fill(box(end), downwards(end, mix(light, white, 0.6), light))
        .glow(end.inset(-50), light.faded(0.55));
}

}  // namespace

Prop door(const Material& wood, const Material& trim) {
    const Rect slab{-112, -138, 224, 302};
    Picture leaf = timber(slab, wood, 2);
    for (const double x : {-96.0, 6.0})
        leaf.add(fieldedPanel({x, -124, 90, 72}, wood)).add(fieldedPanel({x, 104, 90, 48}, wood));
    leaf.add(fieldedPanel({-96, -42, 192, 136}, wood)).ball({103, 26}, 7, trim);
    Picture architrave;
    architrave
        .add(bothSides(timber({112, -140, 26, 308}, wood.darker(0.2), 2)
                           .add(engraved(svg("M121-128V126M129-128V126"), 1.5))
                           .plate({109, 134, 32, 35}, wood.darker(0.1), 2)))
        .add(timber({-138, -160, 276, 24}, wood.darker(0.15), 4))
        .roller(box({-148, -169, 296, 12}, 4), wood)
        .add(flourish({0, -147}, 100, trim));
    return {.body = Picture().contactShadow({0, 166}, 260).plate({-114, 160, 228, 9}, stone),
            .contents = corridor(slab, wood, lamplight),
            .leaves = {swingingIn(leaf, Side::Left)},
            .front = architrave.add(hinges(slab.inset(0, 44), Side::Left, trim)),
            .face = {-95, -49, 190, 150},
            .cavity = {-70, -30, 160, 160},
            .trim = trim};
}

Prop steelDoor(const Material& metal, const Material& trim) {
    const Rect slab{-124, -136, 248, 298};
    const Material frame = metal.darker(0.45);
    Picture leaf;
    leaf.plate(slab, metal.darker(0.1))
        .add(engraved(chamfered(slab.inset(12), 16), 2.5))
        .add(scratches(slab, 8))
        .plate({-66, -112, 132, 46}, frame, 22)
        .add(screen({-58, -105, 116, 32}, glass.dark, 16))
        .add(bothSides(rivetRow({118, -110}, {118, 110}, 8, metal, 3)))
        .add(hazardStripes({-124, 124, 248, 26}));
    Picture jambs;
    jambs.solid(svg("M-160 169V-140L-132-169H132L160-140V169H122V-116L104-134H-104L-122-116V169z"), frame, 2.5)
        .add(bothSides(rivetRow({142, -120}, {142, 150}, 8, metal, 5)))
        .add(bothSides(louvres({34, -162, 70, 20}, 2, frame)))
        .add(pilotLamp({0, -151}, 9, amber, true));
    return {.body = Picture().contactShadow({0, 166}, 290).plate({-124, 158, 248, 11}, frame),
            .contents = corridor(slab, iron, rgb(0xBFEFFF)),
            .leaves = {gathered(leaf, slab.at(0.5, 0), 1, 0.06)},
            .front = jambs,
            .face = {-105, -46, 210, 150},
            .cavity = {-85, -30, 170, 160},
            .trim = trim};
}

Prop gate(const Material& bars, const Material& piers) {
    const Rect mouth{-140, -120, 280, 286};
    Path uprights;
    Path spears;
    Path rings;
    for (int bar = -4; bar <= 4; ++bar) {
        const Point tip{bar * 33.0, -134 + bar * bar * 2.2};
        uprights.append(line(tip, {tip.x, 160}));
        spears.append(svg("M0-20L8 0L0 7L-8 0z").transformed(posed(tip).matrix()));
        if (bar < 4) rings.append(circle({tip.x + 16.5, 126}, 11));
    }
    Picture leaf;
    leaf.hitArea(box(mouth))
        .add(tube(rings, 3, bars))
        .add(tube(uprights, 8, bars))
        .add(tube(svg("M-136-76Q0-146 136-76M-136 110H136M-136 142H136M-136-30H136M-136 60H136"), 8, bars))
        .solid(spears, brass, 1.5)
        .add(flourish({0, -76}, 190, brass))
        .plate({-108, -52, 216, 142}, bars, 10)
        .add(rivets({-100, -44, 200, 126}, bars.lighter(), 3.5));
    const Picture pier = Picture()
                             .ball({169, -146}, 22, piers, 2)
                             .add(masonry({140, -112, 58, 280}, 1, 7, piers))
                             .plate({133, -126, 72, 17}, piers, 3)
                             .add(tuft({188, 169}, 30));
    return {.body = Picture().contactShadow({0, 164}, 360).add(corridor(mouth, piers.darker(0.6), rgb(0x3C4655))),
            .contents = corridor(mouth, piers, lamplight),
            .leaves = {swingingIn(leaf, Side::Left)},
            .front = bothSides(pier),
            .face = {-100, -46, 200, 130},
            .cavity = {-85, -30, 190, 160},
            .trim = brass};
}

Prop stoneDoor(const Material& rock, const Material& trim) {
    const Rect slab{-128, -122, 256, 290};
    Picture leaf = hewn(box(slab), rock.darker(0.15), 2);
    leaf.add(engraved(box(slab.inset(13)), 2.5))
        .add(carved("sun", around({0, -76}, 56), rock))
        .add(bothSides(carved("gold-scarab", around({76, -76}, 40), rock)))
        .add(fretwork({-104, 132, 208, 15}, rock.dark))
        .add(crack({126, 40}, {84, 100}, 4));
    Picture portal = bothSides(masonry({126, -124, 58, 293}, 1, 6, rock));
    portal.add(hewn(tapered({-186, -168, 372, 50}, -10), rock.lighter(0.08), 6))
        .add(bothSides(fretwork({34, -152, 146, 19}, rock.dark)))
        .solid(star({0, -143}, 15, 22, 8), trim)
        .add(tuft({-176, 169}, 34));
    return {.body = Picture().contactShadow({0, 166}, 360),
            .contents = corridor(slab, rock, lamplight),
            .leaves = {gathered(leaf, slab.at(0.5, 0), 1, 0.06)},
            .front = portal,
            .face = {-110, -44, 220, 170},
            .cavity = {-90, -20, 180, 160},
            .trim = trim};
}

Prop trapdoor(const Material& wood, const Material& metal, bool ringed) {
    const Rect kerb = around({}, 390, 296);
    const Rect slab = kerb.inset(24);
    Picture leaf = planks(slab, 5, wood);
    const Picture strap = Picture()
                              .solid(svg("M-171-11H70l14-8l26 19l-26 19l-14-8H-171z"), metal)
                              .add(rivetRow({-150, 0}, {84, 0}, 6, metal.lighter()));
    leaf.add(strap, Point{0, -98}).add(strap, Point{0, 98});
    if (ringed) leaf.add(tube(circle({146, 12}, 17), 5, metal));
    leaf.ball({146, -6}, 7, metal);
    Picture shaft = compartment(slab, stone);
    // Iron staples set into the lining lead down, rather than a ladder that could pass for a loose one.
    shaft.add(tube(svg("M-26-124v10h52v-10M-22-104v8h44v-8M-18-87v7h36v-7"), 5, metal.darker(0.2)));
    // Thrown open, the lid stands upright on its hinge: seen from above, it is its own thick edge on the kerb, the
    // boards lit along their top and crossed by the straps where they are on its face, and it never lies out over
    // the floor or over what stands beside the trapdoor.
    Picture edge;
    edge.solid(box(slab), wood.darker(0.1), 2.5)
        .add(grain(slab.inset(6), Run::Down, 3))
        .fill(box({slab.x, slab.y, slab.w * 0.3, slab.h}), wood.lighter(0.2).light.faded(0.5));
    for (const double y : {-98.0, 98.0}) edge.plate({slab.x, y - 13, slab.w, 26}, metal, 0, 2);
    Leaf lid = swinging(leaf, Side::Left, edge);
    lid.open.scaleX = -(slab.x - kerb.x) / slab.w;
    lid.open.shear = 0;
    return {.body = Picture()
                        .dropShadow(box(kerb), 4)
                        .add(moulding(kerb, 24, wood.darker(0.3)))
                        .add(cornerCaps(kerb, 36, metal)),
            .contents = shaft,
            .leaves = {lid},
            .face = around({-6, 0}, 260, 150),
            .cavity = slab.inset(44, 48),
            .trim = metal};
}

Prop manhole(const Material& metal) {
    Picture body;
    for (int sett = 0; sett < 16; ++sett)
        body.solid(sector({}, 140, 166, sett * 22.5, (sett + 1) * 22.5), stone.darker(sett % 3 * 0.1));
    Path treads;
    for (int tread = 0; tread < 24; ++tread) treads.append(sector({}, 104, 124, tread * 15 + 3, tread * 15 + 12));
    Picture cover = padded(circle({}, 138), metal);
    cover.outlined(treads, flatLit(metal.lighter(0.15), around({}, 260)), 1.3)
        .add(engraved(circle({}, 94).append(star({}, 30, 80, 8)), 2.2))
        .add(speckles(around({}, 180)));
    const Picture shaft = Picture()
                              .outlined(circle({}, 140), radial({0, 16}, 150, black, stone.dark))
                              .stroke(circle({0, 6}, 118).append(circle({0, 12}, 96)), black.faded(0.35), 2)
                              .add(tube(svg("M-30-134v14h60v-14M-24-108v10h48v-10"), 5, rust))
                              .glow(around({}, 220), lamplight.faded(0.2));
    return {.body = body.fill(circle({}, 141), ink),
            .contents = shaft,
            .leaves = {falling(cover, {170, 10}, 40)},
            .face = around({}, 200, 130),
            .cavity = around({}, 220, 130),
            .trim = steel};
}

}  // namespace vantorels::art::inline props
