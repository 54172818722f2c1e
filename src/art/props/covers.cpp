#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// Hills at sunset, 300 by 210 around the origin.
Picture landscape() {
    const Rect canvas = around({}, 300, 210);
    return Picture()
        .fill(box(canvas), gradient({0, -105}, {0, 30}, rgb(0x39587F), rgb(0xF4B76A)))
        .glow(around({50, -8}, 170), lamplight)
        .fill(circle({50, -8}, 20), rgb(0xFFF3C8))
        .stroke(svg("M-120-66h70M-96-54h76M60-72h60"), rgb(0xF6D7B0, 0.5), 7)
        .fill(svg("M-150 10L-100-36L-66-6L-36-24L20 24L90 8L150-18V105H-150z"), rgb(0x5C5578))
        .fill(box({-150, 30, 300, 75}), downwards({0, 30, 1, 75}, rgb(0xDBA66B), rgb(0x2F5168)))
        .stroke(svg("M34 38h32M26 48h44M38 58h26"), rgb(0xFFF3C8, 0.7), 2)
        .fill(svg("M-150 24Q-70 26-30 70Q0 100 60 105H-150z"), rgb(0x23402F))
        .icon("sailboat", around({104, 46}, 46), rgb(0x2A2230))
        .fill(svg("M-108-40l22 46h-10l18 36h-60l18-36h-10z"), rgb(0x172C22));
}

// A layer of dirt too thick to read through.
Picture smeared(const Path& outline, const Material& dirt) {
    const Rect area = outline.bounds();
    Scatter scatter(5);
    Picture marks;
    for (unsigned blot = 0; blot < 12; ++blot) {
        const Point at = area.cell(static_cast<int>(blot), 4, 3).centre() + polar(22, scatter.between(0, 360));
        marks.glow(around(at, scatter.between(90, 170), 80), (blot % 3 == 0 ? dirt.light : dirt.dark).faded(0.5));
    }
    marks.add(speckles(area))
        .stroke(svg("M-70 30q40-50 110-44M-64 44q40-50 110-44M-56 57q40-48 104-43"), dirt.light.faded(0.45), 7);
    return Picture().fill(outline, dirt.base).within(outline, marks);
}

}  // namespace

namespace {

// The painting in its frame, as it swings.
Picture paintingLeaf(const Picture& subject, const Material& frame, const Rect& outer) {
    const Rect canvas = outer.inset(30);
    Picture leaf;
    if (subject.empty()) {
        leaf.add(landscape(), canvas.centre(), 1.02);
    } else {
        leaf.fill(box(canvas), radial(canvas.at(0.45, 0.4), 200, rgb(0x6E7A5E), rgb(0x1E2620)))
            .fit(subject, canvas.inset(8));
    }
    leaf.stroke(box(canvas.inset(3)), black.faded(0.3), 7).add(moulding(outer, 31, frame));
    for (const double y : {outer.y + 15, outer.bottom() - 15}) leaf.add(rivetRow({-130, y}, {130, y}, 21, frame, 3.6));
    leaf.add(bothSides(rivetRow({163, -76}, {163, 104}, 15, frame, 3.6)));
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point at = outer.inset(13).at(corner.x, corner.y);
        leaf.solid(star(at, 15, 23, 8), frame, 1.5).ball(at, 8, frame);
    }
    return leaf;
}

Prop framedOnWall(Picture leaf, const Material& frame, const Rect& outer, Picture wallBehind = {}) {
    const Rect canvas = outer.inset(30);
    // Swung open it shows its back as a plain board, but within its own gilt frame, so that it is still plainly the
    // painting that hung there.
    const Picture back =
        Picture().solid(box(outer), paper.darker(0.35), 4).add(moulding(outer.inset(-10, 0), 30, frame));
    // The frame swings about its own edge, and takes its hanging wire with it: only the nail stays on the wall, in
    // front of the wire while the frame hangs from it.
    Leaf swung = swinging(leaf, Side::Left, back);
    swung.picture.add(tube(svg("M-90-120L0-157L90-120"), 2, bronze));
    return {.body = Picture().dropShadow(box(outer), 8).add(wallBehind),
            .contents = Picture()
                            .plate(outer.inset(-8, 2), stone.darker(0.1), 3)
                            .add(compartment(outer.inset(26), stone.darker(0.2))),
            .leaves = {swung},
            .front = Picture().ball({0, -160}, 7, frame),
            .face = canvas.inset(8, 6),
            .cavity = canvas.inset(26),
            .trim = frame};
}

constexpr Rect paintingFrame{-178, -122, 356, 272};

}  // namespace

Prop painting(const Picture& subject, const Material& frame) {
    return framedOnWall(paintingLeaf(subject, frame, paintingFrame), frame, paintingFrame);
}

Prop hingedPainting(const Picture& subject, const Material& frame) {
    const Rect outer = paintingFrame;
    Picture leaf = paintingLeaf(subject, frame, outer);
    // Iron hinges over the left edge, and a turn catch on the right: the frame is a door.
    leaf.add(hinges(outer.inset(-6, 16), Side::Left, iron));
    const Point catchAt = outer.at(1, 0.5) + Point{-4, 0};
    leaf.dropShadow(box(around(catchAt, 36, 92), 12), 4)
        .plate(around(catchAt, 36, 92), brass, 12)
        .ball(catchAt + Point{0, -32}, 5, iron)
        .ball(catchAt + Point{0, 32}, 5, iron)
        .column(box(around(catchAt, 16, 44), 7), iron, 1.6)
        .ball(catchAt, 9, brass);
    // It stands a little off the wall at its free edge: a dark gap shows down that side.
    const Picture gap = Picture().fill(svg("M170-116L194-102V150L170 154z"), black.faded(0.7));
    return framedOnWall(leaf, frame, outer, gap);
}

Prop dustyMirror(const Material& frame) {
    const Rect pane{-174, -112, 348, 252};
    Picture body;
    body.dropShadow(ellipse(pane.inset(-22)), 8)
        .solid(svg("M-70-118Q-66-150-34-144Q-24-168 0-168Q24-168 34-144Q66-150 70-118z"), frame)
        .add(engraved(svg("M0-132V-160M-14-132L-24-150M14-132L24-150M-36-126L-52-138M36-126L52-138")))
        .add(tube(ellipse(pane.inset(-11)), 22, frame))
        .solid(ellipse(pane), glass.lighter(0.45))
        .add(sheen(ellipse(pane)));
    for (int bead = 0; bead < 20; ++bead) {
        const Point reach = polar(0.5, bead * 18);
        body.ball(pane.inset(-11).at(0.5 + reach.x, 0.5 + reach.y), bead % 5 == 0 ? 11 : 4.5, frame, 1.2);
    }
    const Rect clear = around(pane.centre(), 264, 150);
    return {.body = body,
            .leaves = {fading(smeared(ellipse(pane.inset(1)), painted(0x8E958F)).add(sheen(ellipse(pane))))},
            .face = clear,
            .cavity = clear,
            .trim = frame};
}

Prop grime(const Material& dirt, const Material& tiles) {
    const Rect wall = around({}, 400, 270);
    Picture body;
    body.dropShadow(box(wall), 3).outlined(box(wall, 3), tiles.dark);
    for (int tile = 0; tile < 24; ++tile) {
        const Rect place = wall.cell(tile, 6, 4).inset(1.4);
        body.fill(box(place, 4), downwards(place, tiles.light, tiles.base));
    }
    body.add(fretwork({-192, -127, 384, 14}, sapphire.dark)).add(fretwork({-192, 113, 384, 14}, sapphire.dark));
    const Path splash = svg(
        "M-176-60Q-190-116-124-106Q-80-130-30-108Q30-128 84-106Q170-124 168-70Q200-30 174 10Q196 90 140 96q-8 0-8 22"
        "q-7 14-14 0q0-22-20-18Q50 116 10 102q-8 0-8 22q-8 12-14 0q0-24-30-20Q-100 120-130 98Q-192 96-172 "
        "30Q-200-20-176-60z");
    const Picture cover = Picture().stroke(splash, dirt.base.faded(0.35), 12).add(smeared(splash, dirt));
    return {.body = body, .leaves = {fading(cover)}, .face = around({}, 280, 160), .cavity = around({}, 300, 160)};
}

Prop coveredHeap(const Material& fabric) {
    const Rect bin{-150, 0, 300, 160};
    const Path sheetOfCloth =
        svg("M-218 160Q-186 120-176 10Q-174-30-138-38Q-122-100-70-98L0-92Q30-88 44-58Q110-70 150-44Q178-30 180 20"
            "Q188 120 220 158Q190 172 150 162Q110 174 70 163Q20 174-24 163Q-70 174-116 162Q-170 174-218 160z");
    Picture cloth = draped(sheetOfCloth, fabric, 7);
    cloth.solid(box({92, 60, 52, 46}, 3), fabric.towards(amber.base, 0.35), 1.3)
        .add(stitches({97, 65, 42, 36}, ink.faded(0.7)))
        .add(tube(svg("M-176 14Q0 52 180 18"), 5, pine));
    Picture junk;
    junk.add(planks({-116, -84, 120, 84}, 3, pine))
        .roller(box({30, -40, 110, 20}, 3), painted(0x7A2430))
        .roller(box({20, -20, 124, 20}, 3), painted(0x2B4F7A))
        .add(compartment(bin, oak))
        .add(moulding(bin.inset(-6), 16, oak));
    return {.body = Picture().contactShadow({0, 162}, 400),
            .contents = junk,
            .leaves = {falling(cloth, {110, -70}, 18)},
            .face = {-120, 0, 240, 140},
            .cavity = bin.inset(24, 18)};
}

Prop bottle(const Material& material) {
    const Path outline = svg("M-200-84H30C90-84 96-28 140-26H186V26H140C96 28 90 84 30 84H-200Q-226 84-226 0T-200-84z");
    Picture whole;
    whole.dropShadow(outline, 8)
        .roller(outline, material.darker(0.25), 2.5)
        .add(Picture().roller(box({-170, -24, 220, 48}, 8), paper).roller(box({-70, -26, 16, 52}), ruby, 1.4),
             Pose{.rotation = -7, .alpha = 0.75})
        .fill(outline, material.base.faded(0.25))
        .stroke(svg("M-190-62H24Q56-60 80-38M140-14h32"), white.faded(0.6), 8)
        .stroke(svg("M-186 68H20"), material.light.faded(0.5), 5)
        .roller(box({176, -33, 20, 66}, 8), material.darker(0.15));
    const Picture cork = Picture().roller(box({186, -22, 42, 44}, 6), pine).add(speckles({198, -18, 26, 36}));
    const Path page = ragged(around({-10, 0}, 350, 190), 2.5);
    Picture spilt;
    spilt.dropShadow(page).add(sheet(page, paper));
    spilt.solid(svg("M-226 30l34-24l-4 60zM170-70l44 14l-30 30zM180 50l40-10l-16 46zM-220-70l30-14l-6 34z"), material,
                1.5);
    return {.contents = spilt,
            .leaves = {fading(whole), falling(cork, {10, -90}, 80)},
            .face = around({176, 0}, 120),
            .cavity = around({-10, 0}, 300, 150)};
}

Prop boardedHole(const Material& wood, const Material& wall) {
    const Path hole = ragged(around({}, 320, 220), 9, 2);
    const Path rim = ragged(around({}, 380, 280), 8, 5);
    Prop prop{.body = Picture()
                          .within(rim, masonry(around({}, 400, 300), 6, 7, wall))
                          .stroke(rim, ink, 2)
                          .outlined(hole, ebony.dark),
              .contents = Picture().within(hole, compartment(around({}, 320, 220), wall)).stroke(hole, ink, 2.5),
              .face = around({}, 280, 170),
              .cavity = around({}, 240, 140),
              .trim = iron};
    unsigned seed = 0;
    for (const auto& [y, slant] : {std::pair{30.0, -5.0}, {-82.0, -4.0}, {84.0, 3.0}, {-24.0, 3.0}}) {
        const Rect plank = around({}, 410, 52);
        const Picture nailed = Picture()
                                   .dropShadow(box(plank))
                                   .add(timber(plank, wood.darker(seed * 0.06), seed + 1))
                                   .add(rivets(plank.inset(22, 14), iron, 4));
        prop.leaves.push_back(falling(Picture().add(nailed, Point{0, y}, 1, slant), {slant * 6, 130}, slant * 5));
        ++seed;
    }
    return prop;
}

Prop curtain(const Material& fabric, const Material& trim) {
    const Rect alcove{-176, -126, 352, 274};
    Picture drape = draped(
        svg("M-2-140H196Q202 10 200 160Q176 170 150 160Q124 170 100 160Q74 170 50 160Q24 170-2 160z"), fabric, 6);
    drape.stroke(svg("M198 146Q176 156 150 146Q124 156 100 146Q74 156 50 146Q24 156 0 146"), trim.base, 4);
    Picture pelmet =
        tube(line({-204, -152}, {204, -152}), 10, trim).add(rivetRow({-208, -152}, {208, -152}, 2, trim, 13));
    for (const double x : {-132.0, 132.0, 0.0})
        pelmet.add(padded(svg("M-68-158H68V-134Q0-84-68-134z"), fabric.lighter(0.06))
                       .stroke(svg("M-66-135Q0-88 66-135"), trim.base, 4)
                       .add(engraved(svg("M-52-148Q0-116 52-148"), 1.5)),
                   Point{x, 0});
    // The fittings span both drapes, so they go with neither, but with an empty leaf that fades.
    return {.contents = compartment(alcove, sandstone.darker(0.2)),
            .leaves = {fading({}), gathered(Picture().add(drape, Pose{.scaleX = -1}), {-200, 0}, 0.26, 1),
                       gathered(drape, {200, 0}, 0.26, 1)},
            .front = pelmet,
            .face = around({0, 10}, 240, 160),
            .cavity = around({0, 14}, 270, 160),
            .trim = trim};
}

Prop rug(const Material& wool, const Material& pattern) {
    const Rect whole = around({}, 424, 284);
    const Rect half = whole.cell(1, 2);
    Path fringe;
    for (double y = whole.y + 4; y < whole.bottom(); y += 7)
        fringe.append(line({whole.right(), y}, {whole.right() + 16, y + 2}));
    Picture woven = bothSides(Picture().stroke(fringe, paper.base, 2.5));
    woven.solid(box(whole, 4), wool)
        .stroke(box(whole.inset(26)), sapphire.darker(0.4).dark, 30)
        .stroke(box(whole.inset(10)).append(box(whole.inset(42))), pattern.base, 3)
        .add(fretwork({-190, -124, 380, 16}, pattern.base))
        .add(fretwork({-190, 108, 380, 16}, pattern.base))
        .outlined(svg("M0-84L130 0L0 84L-130 0z"), wool.dark, 1)
        .stroke(svg("M0-74L114 0L0 74L-114 0z"), pattern.base, 3)
        .solid(star({}, 26, 46, 8), pattern, 1)
        .ball({}, 15, jade, 1)
        .add(bothSides(Picture()
                           .fill(star({140, -70}, 7, 17, 4).append(star({140, 70}, 7, 17, 4)), pattern.base)
                           .add(rivetRow({186, -84}, {186, 84}, 7, pattern, 5))));
    const Picture backing = Picture()
                                .stroke(fringe, paper.base, 2.5)
                                .solid(box(half, 4), wool.towards(sandstone.base, 0.55))
                                .add(stitches(half.inset(12), wool.dark));
    const Rect hole{28, -74, 164, 148};
    return {.body = Picture().dropShadow(box(whole.cell(0, 2)), 3).within(box({-240, -150, 241, 300}), woven),
            .contents = planks(half.inset(0, 6), 6, oak).add(compartment(hole, walnut)),
            .leaves = {{.picture = Picture().within(box({0, -150, 240, 300}), woven),
                        .open = {.scaleX = -0.7},
                        .reverse = backing}},
            .face = {10, -75, 190, 150},
            .cavity = hole.inset(12)};
}

Prop cushion(const Material& fabric, const Material& trim) {
    const Path plump = svg("M-170-124Q0-154 170-124Q196 0 170 124Q0 154-170 124Q-196 0-170-124z");
    Path quilting;
    for (double x = -360; x <= 360; x += 90)
        quilting.append(line({x - 150, -150}, {x + 150, 150})).append(line({x + 150, -150}, {x - 150, 150}));
    Picture top = padded(plump, fabric).within(plump, engraved(quilting, 1.5));
    top.add(tube(plump, 6, trim))
        .add(rivetRow({-90, 0}, {90, 0}, 3, trim, 7))
        .add(rivets(around({}, 90, 90), trim, 7))
        .add(rivets(around({}, 346, 252), trim, 14));
    const Rect seat = around({}, 330, 236);
    return {.body = Picture().dropShadow(box(seat, 20), 12),
            .contents = padded(box(seat, 20), fabric.darker(0.45)).add(stitches(seat.inset(16), trim.dark)),
            .leaves = {falling(top, {130, -40}, 24)},
            .face = around({}, 220, 140),
            .cavity = seat.inset(32, 40),
            .trim = trim};
}

}  // namespace vantorels::art::inline props
