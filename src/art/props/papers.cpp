#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

// A printed form that nobody has filled in: a dark heading band, two fields to write on, and an empty table with its
// head row shaded, all in one printer's ink, so that the sheet reads as a blank form and not as a page whose writing
// has gone, nor as a thing to work.
Picture blankForm(const Rect& area) {
    const Color print = rgb(0x4A5A6E);
    Picture form;
    const Rect band{area.x, area.y, area.w, area.h * 0.13};
    form.fill(box(band, 2), print.faded(0.85)).fill(circle(band.at(0.06, 0.5), band.h * 0.3), paper.lighter(0.4).base);
    Path rules;
    for (const double at : {0.3, 0.44}) {
        const double y = area.y + area.h * at;
        rules.append(line({area.x + area.w * 0.2, y}, {area.right(), y}));
        form.fill(box({area.x, y - 9, area.w * 0.15, 7}, 1), print.faded(0.45));
    }
    const Rect table{area.x, area.y + area.h * 0.54, area.w, area.h * 0.46};
    const Rect head{table.x, table.y, table.w, table.h / 4};
    form.fill(box(head), print.faded(0.25));
    rules.append(box(table));
    for (int row = 1; row < 4; ++row) rules.append(line(table.at(0, row / 4.0), table.at(1, row / 4.0)));
    for (const double column : {0.4, 0.7}) rules.append(line(table.at(column, 0), table.at(column, 1)));
    return form.stroke(rules, print.faded(0.8), 1.4);
}

Prop reading(const Picture& body, const Rect& blank) {
    return {.body = body, .face = blank, .cavity = blank};
}

Picture waxSeal(Point at, double radius, const Material& wax, std::string_view emblem = "fleur-de-lys") {
    return padded(blob(around(at, radius * 2), 4), wax)
        .add(engraved(circle(at, radius * 0.66), 1.6))
        .add(carved(emblem, around(at, radius), wax));
}

// A written sheet on another, creased in four, with a paper clip at its head; `footLine` rules a line under the room
// left for what it says. Its corners lie flat: a corner turned down reads as a page to turn, or a fold to open, as only
// a folded note's is.
Picture notePage(const Material& material, bool footLine) {
    const Path page = svg("M-196-138L190-144L198 140L-190 144z");
    const Path under = box(around({}, 384, 272)).transformed(posed({}, 1, -4).matrix());
    Picture body;
    body.dropShadow(under, 7)
        .add(sheet(under, material.darker(0.14)))
        .dropShadow(page, 3)
        .add(sheet(page, material))
        .stroke(svg("M-2-140L2 141M-193 2L194-3"), material.dark.faded(0.4), 1.4)
        .add(handwriting({-160, -126, 270, 38}, 2));
    if (footLine) body.add(handwriting({-160, 96, 240, 22}, 1));
    return body.add(tube(svg("M146-112v-34a10 10 0 0 1 20 0v44a7 7 0 0 1-14 0v-38"), 2.2, silver));
}

}  // namespace

Prop note(const Material& material) {
    return reading(notePage(material, true), around({}, 330, 160));
}

Prop foldedNote(const Material& material, const Picture& mark) {
    // What it says takes the whole of the lower half, which the fold covers.
    const Picture page = Picture(notePage(material, false)).add(mark, {150, -100});
    const Path above = box({-260, -200, 520, 200});
    const Path below = box({-260, 0, 520, 200});
    const Pose flipped{.scaleY = -1};
    // The outside of the upper half, as it lies turned down over the lower, the writing of its other side showing
    // faintly through it, and its corner by the fold's end turned up, which says that the paper opens.
    const Path back = svg("M-193 0L194 0L190 144L-196 138Z");
    const Point cornerFrom{120, 143};
    const Point cornerTo{194, 72};
    Picture flap;
    flap.dropShadow(back, 6)
        .add(sheet(back, material.darker(0.06)))
        .stroke(line({-193, 2}, {194, 2}), material.dark.faded(0.5), 2)
        .add(handwriting({-160, 96, 270, 34}, 2, ink.faded(0.08)))
        .add(mark, {-150, 70})
        .fill(polygon({cornerFrom, {190, 144}, cornerTo}), material.darker(0.25).base);
    const Path turned = polygon({cornerFrom, cornerTo, {122, 73}});
    flap.dropShadow(turned, 4).add(sheet(turned, material));

    Prop folded{.body = Picture().within(below, page),
                .leaves = {{.picture = flap,
                            .hinge = {},
                            .open = flipped,
                            .reverse = Picture().add(Picture().within(above, page), flipped)}},
                .face = {-193, 0, 387, 144},
                .cavity = {-162, 12, 318, 106}};
    return folded;
}

Prop poster(const Material& colour) {
    // Pinned flat at all four corners: a corner curled up reads as one to peel.
    const Path page = box({-172, -164, 344, 328});
    Picture body;
    body.dropShadow(page, 5)
        .add(sheet(page, paper))
        .stroke(box({-158, -150, 316, 262}), colour.base, 3)
        .fill(box({-158, -150, 316, 62}), flatLit(colour, {-158, -170, 316, 110}))
        .fill(star({0, -119}, 9, 22, 5), paper.light)
        .add(bothSides(flourish({86, -119}, 104, paper)))
        .stroke(svg("M-130 128H100M-100 145H70"), colour.dark.faded(0.7), 7)
        .add(rivetRow({-161, -154}, {161, -154}, 2, brass, 6.5))
        .add(rivetRow({-161, 153}, {161, 153}, 2, brass, 6.5));
    return reading(body, {-145, -78, 290, 180});
}

Prop blackboard(const Material& wood, const Material& slate) {
    const Rect frame{-218, -146, 436, 280};
    Picture body;
    body.dropShadow(box(frame), 8)
        .fill(box(frame), radial({-40, -30}, 300, slate.base, slate.dark))
        // Only the smears of old chalk wiped off: writing or a drawing would be read as part of the clue.
        .stroke(svg("M-160 60q60-90 130-50t150-60M-120 90q120-30 270-10"), white.faded(0.035), 40)
        .add(moulding(frame, 18, wood))
        .add(cornerCaps(frame, 26, steel))
        .roller(box({-226, 130, 452, 15}, 4), wood)
        // Only dust on the ledge: a stick of chalk or a duster would look like something to take.
        .fill(box({-150, 127, 70, 3}, 1.5), white.faded(0.3))
        .fill(box({90, 127, 50, 3}, 1.5), white.faded(0.22));
    return reading(body, {-185, -84, 370, 180});
}

Prop scroll(const Material& material, const Material& ribbon) {
    const Path page = ragged({-196, -112, 392, 224}, 2, 3);
    const auto roll = [&](double x) {
        return Picture()
            .dropShadow(box({x - 26, -116, 52, 232}, 8), 6)
            .column(box({x - 7, -134, 14, 268}, 4), walnut)
            .add(rivetRow({x, -134}, {x, 134}, 2, brass, 12))
            .column(box({x - 27, -116, 54, 232}, 8), material)
            .stroke(line({x + 12, -114}, {x + 14, 114}), material.darker().dark.faded(0.6), 1.4);
    };
    const Picture tie = Picture()
                            .solid(svg("M-4 6L-40 78L-24 74L-16 90L4 20L22 88L30 72L46 76L8 4z"), ribbon, 1.5)
                            .roller(box({-56, -12, 112, 24}, 4), ribbon, 1.5)
                            .add(waxSeal({}, 30, ribbon));
    Picture open;
    open.dropShadow(page, 5)
        .add(sheet(page, material))
        .add(flourish({0, -92}, 150, bronze))
        .add(flourish({0, 92}, 150, bronze));
    return {.contents = open,
            .leaves = {falling(tie, {0, 70}, 20), sliding(roll(-27), {-174, 0}), sliding(roll(27), {174, 0})},
            .face = around({}, 130),
            .cavity = around({}, 320, 150)};
}

Prop treasureMap(const Material& material) {
    const Path page = ragged(around({}, 440, 310), 4, 6);
    const Path coast =
        svg("M-176-60Q-186-120-110-112Q-60-136 10-112Q90-130 140-100Q190-84 170-20Q196 40 160 84Q110 112 50 100Q-10 "
            "132-70 102Q-160 116-166 50Q-196 0-176-60z");
    Picture body;
    body.dropShadow(page, 6)
        .add(sheet(page, material.towards(jade.base, 0.25)))
        .stroke(coast, jade.dark.faded(0.18), 16)
        .fill(coast, material.light)
        .stroke(coast, walnut.base, 2)
        .stroke(svg("M-73-150V150M73-150V150M-214 0H214"), walnut.base.faded(0.18), 1.5)
        .stroke(svg("M-110-86l14-18l14 18l10-12l12 12M-196 128q8-8 16 0t16 0t16 0M110-134q8-8 16 0t16 0t16 0"),
                walnut.base, 2)
        .stroke(svg("M84-108l18 18m0-18l-18 18"), ruby.base, 5)
        .solid(star({180, 116}, 7, 28, 4).append(star({180, 116}, 6, 17, 4, 45)), bronze, 1)
        .icon("sailboat", around({-188, -122}, 38), walnut.base);
    return reading(body, around({}, 290, 160));
}

Prop photoFrame(const Material& frame) {
    const Rect outer{-180, -108, 360, 272};
    Picture body;
    body.contactShadow({0, 162}, 360)
        .add(sheet(box(outer.inset(20)), paper.lighter(0.4)))
        .stroke(box(outer.inset(38)), paper.dark, 1.5)
        .add(moulding(outer, 28, frame))
        .add(cornerCaps(outer, 46, frame.lighter()))
        .solid(svg("M-64-106Q-34-112-24-124Q0-146 24-124Q34-112 64-106z"), frame)
        .add(flourish({0, -94}, 130, frame.darker(0.5)))
        .add(flourish({0, 150}, 130, frame.darker(0.5)));
    return reading(body, around(outer.centre(), 270, 170));
}

Prop plaque(const Material& metal, const Material& wood) {
    const Path back =
        svg("M-190-108H-70Q0-150 70-108H190Q190-84 214-84V84Q190 84 190 108H70Q0 150-70 108H-190Q-190 84-214 "
            "84V-84Q-190-84-190-108z");
    const Rect plate = around({}, 364, 176);
    Picture body;
    body.dropShadow(back, 8)
        .add(padded(back, wood))
        .within(back, grain(back.bounds(), Run::Across, 2))
        .plate(plate, metal.lighter(0.35), 6)
        .add(sheen(box(plate)))
        .add(engraved(chamfered(plate.inset(10), 18), 1.4))
        .add(screws(plate.inset(11), metal, 5))
        .add(flourish({0, -106}, 90, metal))
        .add(flourish({0, 106}, 90, metal));
    return reading(body, around({}, 310, 140));
}

Prop stoneTablet(const Material& rock) {
    const Path slab = svg("M-170 160L-174 20L-172-6V-90Q-150-160-20-166L60-162L74-144L100-152Q164-130 172-84L168 160z");
    Picture body;
    body.contactShadow({0, 162}, 350)
        .solid(slab.transformed({.tx = 13}), rock.darker(0.4))
        .add(hewn(slab, rock.lighter(0.25)))
        .add(carved("sun", around({0, -116}, 58), rock))
        .add(bothSides(fretwork({40, -112, 96, 17}, rock.dark)))
        .add(engraved(box({-150, -78, 300, 192}, 6)))
        .add(crack({74, -144}, {56, -84}, 2))
        .add(hewn(ragged({-190, 132, 384, 38}, 3), rock.darker(0.15), 3))
        .add(tuft({-170, 169}, 40));
    return reading(body, {-140, -67, 280, 170});
}

Prop book(const Material& binding, const Material& trim) {
    const Rect cover{-150, -142, 340, 276};
    const Rect page{-146, -132, 326, 262};
    Picture body;
    body.dropShadow(box(cover.moved({0, 12})), 8)
        .solid(box(cover.moved({2, 14}), 8), binding.darker(0.25))
        .solid(svg("M90 130h22v36l-11-9l-11 9z"), ruby, 1.4)
        .solid(box(page.moved({3, 11}), 3), paper.darker(0.1), 1.4)
        .stroke(svg("M-140 134H180M-140 137H180"), paper.darker().dark, 0.8)
        .column(box({-170, -143, 28, 292}, 10), binding);
    // The spine is banded across, as a bound book's is, and the cover is capped only at its free corners: it turns at
    // the spine, and nothing along that edge may read as a door's hinge, either on the spine or on the edge of the
    // cover swung open.
    for (const double y : {-118.0, -104.0, 98.0, 112.0}) body.plate({-171, y, 30, 6}, trim, 2, 1.2);
    Picture front = padded(box(cover, 8), binding);
    front.add(pinstripe(cover.inset(22), trim))
        .within(box({cover.centre().x, cover.y - 4, cover.w, cover.h + 8}), cornerCaps(cover, 44, trim))
        .add(flourish({20, -98}, 150, trim))
        .add(flourish({20, 92}, 150, trim))
        .icon("fleur-de-lys", around(cover.centre(), 92), trim);
    Picture leaf = sheet(box(page, 3), paper);
    leaf.fill(box({page.x, page.y, 36, page.h}), gradient({page.x, 0}, {page.x + 36, 0}, ink.faded(0.35), ink.faded(0)))
        .add(handwriting({-110, -120, 264, 38}, 2))
        .add(handwriting({-110, 82, 264, 38}, 2));
    const Picture endpaper = Picture().solid(box(cover, 8), binding, 4).solid(box(page.inset(14, 2)), paper, 2);
    return {.body = body,
            .contents = leaf,
            .leaves = {swinging(front, Side::Left, endpaper)},
            .face = around(cover.centre(), 240, 150),
            .cavity = around({22, -2}, 280, 150),
            .trim = trim};
}

Prop envelope(const Material& material, const Material& wax, bool written, std::string_view seal) {
    const Rect pocket{-194, -86, 388, 228};
    const Material manila = material.darker(0.1);
    Picture sealed = sheet(box(pocket, 5), manila);
    sealed.add(engraved(svg("M-192 140L-40 20M192 140L40 20"), 1.4))
        .dropShadow(svg("M-190-86H190L0 52z"), 3)
        .add(sheet(svg("M-193-86H193L16 48Q0 58-16 48z"), material))
        .add(waxSeal({0, 40}, 36, wax, seal));
    const Path page = box({-176, -128, 352, 230}, 2);
    Picture opened;
    opened.solid(svg("M-194-84L0-166L194-84z"), manila.darker(0.1), 1.6)
        .solid(box(pocket, 5), manila.darker(0.3), 1.6)
        .add(sheet(page, material.lighter(0.4)));
    if (written) opened.add(handwriting({-150, -120, 280, 22}, 1));
    opened.add(sheet(svg("M-194 30L-120 76H120L194 30V142H-194z"), manila));
    return {.body = Picture().dropShadow(box(pocket), 6),
            .contents = opened,
            // The sealed side folds up into the pocket's top edge as the flap lifts, whole until it is edge-on and
            // gone, so that the letter comes to light below it and is never seen through the envelope.
            .leaves = {{.picture = sealed,
                        .hinge = {0, pocket.y},
                        .open = {.scaleY = -0.02},
                        .reverse = Picture().fill(box(pocket), Color{})}},
            .face = around({0, 40}, 150, 120),
            .cavity = {-150, -90, 300, 150}};
}

Prop folder(const Material& card) {
    const Rect cover{-168, -122, 364, 266};
    const Path back = svg("M-168-126H40l14-22H170l14 22h18V144H-168z");
    Picture body;
    body.dropShadow(back, 7)
        .solid(back, card.darker(0.2))
        .solid(box({66, -143, 92, 16}, 2), paper, 1)
        .add(sheet(box({-150, -130, 340, 262}), marble), Point{}, 1, 1.5);
    Picture front = sheet(box(cover, 5), card);
    front.add(engraved(line({-152, -120}, {-152, 142}), 1.4))
        .plate({-110, -104, 160, 40}, paper, 3, 1.2)
        .add(handwriting({-100, -98, 190, 24}, 1, ink))
        .stroke(circle({132, 86}, 38).append(circle({132, 86}, 32)), ruby.base.faded(0.75), 2.5)
        .icon("magnifying-glass", around({132, 86}, 42), ruby.base.faded(0.75))
        .stroke(arc({-84, 86}, 32, 20, 320), walnut.base.faded(0.22), 5);
    Picture papers = sheet(box({-152, -116, 336, 250}), paper.lighter(0.4));
    papers.add(blankForm({-126, -104, 290, 226})).add(rivetRow({-140, -60}, {-140, 80}, 2, brass));
    return {.body = body,
            .contents = papers,
            .leaves = {swinging(front, Side::Left, Picture().solid(box(cover, 5), card, 3))},
            .face = around({16, 14}, 260, 140),
            .cavity = around({22, 16}, 290, 150)};
}

}  // namespace vantorels::art::inline props
