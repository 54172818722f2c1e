#include "levels/zik/level02/props_art.h"

#include <algorithm>
#include <cmath>

#include "art/kit.h"
#include "art/props/leaves.h"

namespace vantorels::levels::zik::level02 {
namespace {

using namespace art;

constexpr Material snow{rgb(0xFFFFFF), rgb(0xE3EEFA), rgb(0x9DB3D6)};

Picture drift(const Path& outline) {
    return Picture().fill(outline, downwards(outline.bounds(), snow.light, snow.base)).stroke(outline, snow.dark, 2);
}

Picture stave(const Rect& area, unsigned seed) {
    Path lines;
    for (int index = 0; index < 5; ++index) lines.append(line(area.at(0, index / 4.0), area.at(1, index / 4.0)));
    Picture music;
    music.stroke(lines, ink.faded(0.6), 1.2).icon("g-clef", around({area.x + 14, area.centre().y}, 46), ink);
    Scatter scatter(seed);
    for (double x = area.x + 50; x < area.right() - 8; x += 27) {
        const Point head{x, area.y + area.h * (3 + scatter.below(6)) / 8};
        music.fill(ellipse(around(head, 11, 8)), ink).stroke(line(head + Point{5, 0}, head + Point{5, -22}), ink, 1.6);
    }
    return music;
}

Prop onShow(Picture body, const Rect& cavity) {
    return {.body = std::move(body), .face = cavity, .cavity = cavity};
}

}  // namespace

Picture sheetOfIce() {
    const Path ice =
        svg("M-118-70L-60-78L10-70L70-80L118-68L120 20L108 84L96 30L80 62L64 28L46 100L30 32L10 66L-8 30L-30 92L-46 30"
            "L-64 58L-80 26L-100 80L-120 16z");
    return Picture()
        .fill(ice, downwards(ice.bounds(), glass.light.faded(0.92), glass.base.faded(0.8)))
        .add(sheen(ice))
        .stroke(svg("M6-22L-24-50M6-22L-44-10L-70-22M6-22L20 14M6-22L52-34L78-16M6-22L22-56"), glass.dark, 2)
        .stroke(ice, glass.dark, 2.5)
        .add(snowCap({0, -72}, 244));
}

Prop snowman() {
    Picture man;
    man.contactShadow({-40, 164}, 240)
        .add(tube(svg("M-100-10L-160-46L-178-44M-160-46L-166-66M20-6L92 14"), 7, walnut))
        .ball({-40, 84}, 86, snow, 2)
        .ball({-40, -8}, 66, snow, 2)
        .ball({-40, -92}, 46, snow, 2)
        .solid(svg("M-86-62Q-40-40 6-62L8-44Q-4-36-14-34L-6 22L-32 24L-36-31Q-66-32-88-44z"), ruby)
        .solid(svg("M-42-94L6-82L-42-78z"), amber, 1.5)
        .add(Picture()
                 .column(box({-30, -48, 60, 48}, 4), rubber)
                 .fill(box({-29, -16, 58, 11}), ruby.base)
                 .plate({-48, -5, 96, 10}, rubber, 5),
             {-44, -126}, 1, -8);
    for (const Point coal : {Point{-56, -104}, {-26, -104}, {-52, 4}, {-50, 52}, {-48, 92}})
        man.ball(coal, 6, ebony, 1);
    return onShow(man, around({110, 40}, 150, 240));
}

Prop birdBath() {
    Picture bath;
    bath.contactShadow({0, 164}, 220)
        .column(svg("M-26 10Q-52 70-20 108L-44 142H44L20 108Q52 70 26 10z"), stone)
        .plate({-80, 140, 160, 26}, stone, 5)
        .column(svg("M-160-34Q-140 30 0 32Q140 30 160-34z"), stone)
        .solid(ellipse(around({0, -34}, 324, 56)), stone.lighter())
        .solid(ellipse(around({0, -34}, 284, 38)), glass, 1.5)
        .add(snowCap({-104, -18}, 90))
        .add(snowCap({0, 142}, 150))
        .icon("sparrow", around({132, -72}, 66), copper)
        .hitArea(box({-70, -160, 140, 100}));
    return onShow(bath, around({0, -92}, 170, 140));
}

Prop snowedUnder(Prop prop) {
    const Path heap =
        svg("M-186 166Q-196 90-168 50Q-184-20-156-70Q-150-118-90-116Q-40-140 10-118Q80-136 118-108Q168-100 160-40"
            "Q186 10 168 60Q198 110 186 166z");
    Picture cover = drift(heap);
    cover
        .stroke(svg("M-120-50q30-22 64-8M30-70q40-14 76 12M-130 70q40-26 84-6M40 40q40-18 80 10M-40 126q40-16 84 0"),
                snow.dark.faded(0.6), 3)
        .icon("broom", around({0, -6}, 96), snow.dark.faded(0.55));
    prop.leaves = {falling(cover, {0, 50}, 0)};
    prop.faceOnLeaf = false;
    return prop;
}

Prop frontDoor() {
    Prop front = door(painted(0x8C2236), gold);
    Picture& leaf = front.leaves.front().picture;
    const Point wreath{0, -92};
    leaf.solid(sector(wreath, 17, 36), foliage);
    for (double angle = 20; angle < 360; angle += 45) leaf.ball(wreath + polar(27, angle), 4.5, ruby, 1);
    front.front.add(snowCap({0, -170}, 304));
    front.face = around({0, 40}, 250, 190);
    return front;
}

Prop sheetMusic() {
    const Rect page = around({}, 400, 310);
    Picture music;
    music.add(sheet(box(page, 3), paper.darker(0.12)), {}, 1, -3)
        .dropShadow(box(page))
        .add(sheet(box(page, 3), paper))
        .add(stave({-178, -130, 356, 28}, 3))
        .add(stave({-178, 108, 356, 28}, 8));
    return onShow(music, around({}, 364, 160));
}

Prop musicStand() {
    Picture stand;
    stand.contactShadow({0, 168}, 200)
        .add(tube(svg("M0 60V132M0 124L-74 166M0 124L74 166M0 124V166"), 10, brass))
        .ball({0, 112}, 11, brass)
        .plate({-162, -150, 324, 214}, mahogany, 8)
        .add(sheetMusic().body, {0, -54}, 0.72)
        .roller(box({-172, 54, 344, 15}, 5), brass);
    return onShow(stand, around({0, -54}, 268, 118));
}

Prop operaBill(const Picture& subject, const Material& colour) {
    const Rect frame = around({}, 270, 330);
    const Rect bill = frame.inset(16);
    Picture print;
    print.dropShadow(box(frame), 8)
        .fill(box(bill), flatLit(colour, bill))
        .within(box(bill), Picture().fill(star({0, -24}, 70, 330, 16), colour.light.faded(0.3)))
        .solid(circle({0, -24}, 96), paper)
        .stroke(circle({0, -24}, 88), gold.base, 3)
        .fit(subject, around({0, -24}, 132))
        .add(flourish({0, 96}, 170, gold))
        .add(handwriting({-84, 112, 168, 28}, 2, paper.light))
        .add(moulding(frame, 16, gold));
    return onShow(print, bill);
}

Prop portrait(const Picture& sitter, Color ground) {
    const Rect frame = around({}, 280, 335);
    const Rect canvas = frame.inset(24);
    Picture painted;
    painted.dropShadow(box(frame), 8)
        .fill(box(canvas), radial({0, -40}, 220, mix(ground, lamplight, 0.5), ground))
        .within(box(canvas), sitter, posed(canvas.at(0.5, 1)))
        .add(moulding(frame, 24, gold))
        .add(cornerCaps(frame, 40, brass));
    return onShow(painted, canvas);
}

Prop piano() {
    const Rect front{-160, -138, 320, 166};
    Picture body;
    body.contactShadow({0, 166}, 460)
        .plate({-208, -156, 416, 316}, ebony.lighter(0.08), 4)
        .roller(box({-220, -168, 440, 16}, 5), ebony.lighter(0.12))
        .add(compartment(front, velvet))
        .add(fieldedPanel({-160, 88, 320, 56}, ebony.lighter(0.1)))
        .add(bothSides(Picture()
                           .column(tapered({188, 76, 28, 90}, -5), ebony.lighter(0.15))
                           .add(candles(), {184, -30}, 1.1)
                           .roller(box({164, -32, 40, 8}, 4), brass)
                           .solid(box({14, 148, 16, 18}, 6), brass)))
        .plate({-228, 34, 456, 48}, ebony.lighter(0.1), 5);
    const Rect keys{-210, 38, 420, 32};
    for (int key = 0; key < 28; ++key) body.outlined(box(keys.cell(key, 28)), marble.light, 1);
    for (int key = 0; key < 27; ++key) {
        if (key % 7 != 2 && key % 7 != 6) body.fill(box({keys.x + 15.0 * key + 10.5, keys.y, 9, 19}), ink);
    }
    return {.body = body,
            .leaves = {sinking(Picture().plate(front, mahogany, 3).add(pinstripe(front.inset(7), gold)))},
            .face = front.inset(10),
            .cavity = front.inset(14),
            .trim = gold};
}

Prop coldHearth() {
    const Rect mouth{-140, -84, 280, 238};
    const Path opening = archway(mouth, 50);
    Picture body;
    body.plate({-204, -140, 408, 296}, marble)
        .add(bothSides(Picture()
                           .column(box({156, -124, 44, 262}), marble)
                           .add(engraved(svg("M168-108V124M178-108V124M188-108V124")))))
        .add(flourish({0, -112}, 200, gold))
        .plate({-226, -164, 452, 26}, marble, 5)
        .within(opening, texture({Pattern::Brick, redBrick.darker(0.86)}, mouth))
        .stroke(opening, ink, 3)
        .plate({-220, 150, 440, 18}, slate, 3);

    const Path fan = archway({-150, -66, 300, 212}, 110);
    Path ribs;
    for (double angle = -75; angle <= 75; angle += 15) ribs.append(line({0, 120}, Point{0, 120} + polar(220, angle)));
    Picture guard;
    guard.solid(fan, jade.darker(0.45))
        .within(fan, Picture().stroke(ribs, brass.base, 3))
        .add(tube(fan, 9, brass))
        .ball({0, 116}, 24, brass)
        .ball({0, -72}, 12, brass);

    Picture found;
    found.within(opening, Picture().glow(around({0, 50}, 330, 290), lamplight.faded(0.75)))
        .add(Picture().add(sheet(ragged(around({}, 130, 86), 5), paper)).add(handwriting(around({}, 96, 54), 4)),
             {0, 30}, 1, -8);
    return {.body = body,
            .leaves = {falling(guard, {-150, 20}, -8)},
            .shown = found,
            .face = mouth,
            .cavity = mouth.inset(30, 40)};
}

Prop greetingCard(const Material& colour, std::string_view emblem) {
    const Rect page = around({}, 370, 270);
    Picture inside;
    inside.dropShadow(box(page, 8))
        .add(sheet(box(page, 8), paper.lighter(0.4)))
        .stroke(box(page.inset(10), 6), colour.base, 3);
    for (int corner = 0; corner < 4; ++corner)
        inside.icon("hearts", around(page.at(corner % 2 ? 0.92 : 0.08, corner / 2 ? 0.89 : 0.11), 24), colour);
    inside.add(handwriting({-110, 82, 220, 30}, 2, colour.dark));
    Picture cover;
    cover.plate(page, colour, 8).add(stitches(page.inset(14), paper.light)).icon(emblem, around({}, 180), marble);
    return {.body = inside,
            .leaves = {swinging(cover, Side::Left, Picture().solid(box(page, 8), paper))},
            .face = page,
            .cavity = around({0, -20}, 324, 176)};
}

Prop brooch(const Material& metal, const Material& jewels) {
    const Rect oval = around({}, 500, 320);
    Picture body;
    body.dropShadow(ellipse(oval), 8).solid(ellipse(oval), metal, 3).solid(ellipse(oval.inset(28)), marble);
    for (int stud = 0; stud < 24; ++stud) {
        const Point reach = polar(0.5, stud * 15);
        body.ball(oval.inset(14).at(0.5 + reach.x, 0.5 + reach.y), stud % 2 ? 6 : 11, stud % 2 ? marble : jewels);
    }
    return onShow(body, around({0, -6}, 350, 170));
}

Prop openTorch() {
    const Rect bay{-196, -54, 240, 108};
    Picture body;
    body.roller(box({-244, -60, 30, 120}, 10), silver)
        .roller(box({-222, -70, 330, 140}, 14), sapphire)
        .roller(svg("M104-70L170-112H204V112H170L104 70z"), silver)
        .solid(ellipse(around({204, 0}, 36, 224)), glass)
        .plate({58, -84, 36, 16}, ruby, 5)
        .recess(bay, ebony, 10);
    Picture lid;
    lid.roller(box(bay, 10), sapphire.lighter(0.1))
        .add(louvres({-182, -34, 36, 68}, 5, sapphire))
        .icon("power-lightning", around(bay.centre(), 70), lemon);
    return {
        .body = body,
        .leaves = {falling(lid, {-20, 130}, -10)},
        .shown =
            Picture().glow(around({226, 0}, 190, 340), lamplight).fill(ellipse(around({204, 0}, 32, 220)), lemon.light),
        .face = bay,
        .cavity = bay};
}

Prop magicLantern(const Picture& slide) {
    const Rect screen{-110, -150, 400, 280};
    const Point mount{-214, -104};
    Picture body;
    body.dropShadow(box(screen))
        .add(sheet(box(screen), paper.darker(0.5)))
        .roller(box({-120, -160, 420, 14}, 6), walnut)
        .roller(box({-120, 126, 420, 14}, 6), walnut)
        .add(tube(svg("M-262 40V-40Q-290-104-256-150"), 8, brass))
        .solid(circle(mount, 58), brass)
        .solid(circle(mount, 51), ebony)
        .overlay(Picture().fill(polygon({{-234, -6}, {-254, -70}, {-174, -70}, {-194, -6}}), lamplight.faded(0.4)))
        .icon("old-lantern", around({-214, 76}, 176), brass)
        .glow(around({-214, 92}, 130), lamplight.faded(0.8));
    Picture lit;
    lit.overlay(Picture().fill(polygon({mount, screen.at(0, 0.02), screen.at(0, 0.98)}), lamplight.faded(0.3)))
        .fill(box(screen.inset(2, 5)), radial(screen.centre(), 260, paper.light, amber.light))
        .fit(slide, screen.inset(14));
    return {.body = body, .contents = lit, .face = around(mount, 106), .cavity = screen};
}

}  // namespace vantorels::levels::zik::level02
