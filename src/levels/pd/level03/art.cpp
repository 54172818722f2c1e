// The harbour master's office on a night of storm: his panelled office with the old ship's telegraph, the records
// room of logbooks behind it, and the signal tower over the basin, from which the ring's ship can be called up.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level03/art.h"
#include "levels/pd/level03/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::pd::level03 {
namespace {

using namespace art;
using ui::Sign;

constexpr Color stormLight = rgb(0xBFD4F0);
constexpr Color greenLamp = rgb(0xCFF2C0);

// ---- The engine orders of the telegraph: from full astern on the left, over stop at the top, to full ahead on the
// right. Ahead is a green plate of upward chevrons, astern a red one of downward chevrons, one to three by speed.

constexpr int orderCount = 7;

double orderAngle(int order) {
    return -90 + (order - 1) * 180.0 / (orderCount - 1);
}

Picture orderMark(int order) {
    const int speed = order - 4;
    Picture mark;
    if (speed == 0) {
        mark.ball({}, 44, marble, 3).plate(around({}, 62, 16), ebony, 3, 1.5);
        return mark;
    }
    const Material plate = speed > 0 ? emerald : ruby;
    mark.ball({}, 44, plate, 3);
    const int count = speed > 0 ? speed : -speed;
    const double step = 20;
    for (int index = 0; index < count; ++index) {
        const double y = (index - (count - 1) / 2.0) * step;
        const Path chevron = speed > 0 ? svg("M-22 8L0-10L22 8") : svg("M-22-8L0 10L22-8");
        mark.stroke(chevron.transformed(posed({0, y}).matrix()), white, 7);
    }
    return mark;
}

Symbols engineOrders() {
    Symbols orders;
    for (int order = 1; order <= orderCount; ++order) orders.push_back(orderMark(order));
    return orders;
}

// The handle of a face, pointing up from its pivot.
Picture telegraphHandle(double radius) {
    return Picture()
        .solid(svg("M-7 0L-4-80H4L7 0z").transformed(posed({}, radius / 100).matrix()), ebony, 2)
        .ball({0, -radius * 0.82}, radius * 0.1, brass, 1.5)
        .ball({}, radius * 0.12, brass, 1.5);
}

// One engine's face, `radius` across the middle: its orders round the upper half, and below them its lamp, red for
// port and green for starboard. `order` 0 leaves the handle off.
Picture telegraphFace(double radius, bool port, int order) {
    Picture face;
    face.dropShadow(circle({}, radius + 10), 4)
        .ball({}, radius + 10, brass, 2.5)
        .outlined(circle({}, radius), roundLit(marble, around({}, radius * 2)), 2);
    for (int index = 1; index <= orderCount; ++index) {
        const double angle = orderAngle(index);
        face.stroke(line(polar(radius * 0.42, angle - 15), polar(radius * 0.96, angle - 15)), ink.faded(0.5), 2);
        face.add(orderMark(index), polar(radius * 0.7, angle), radius / 250);
    }
    face.stroke(line(polar(radius * 0.42, 105), polar(radius * 0.96, 105)), ink.faded(0.5), 2);
    face.ball({0, radius * 0.5}, radius * 0.16, port ? ruby : emerald, 2)
        .glow(around({0, radius * 0.5}, radius * 0.7), (port ? ruby : emerald).light.faded(0.45));
    if (order > 0) face.add(telegraphHandle(radius), {}, 1, orderAngle(order));
    return face;
}

// A lit arrow round the rim of a face, from the order its handle stands at to the one that a tap swings it to: the
// next order on, or from full ahead back over the top to full astern.
Picture nextOrderArrow(double radius, int order) {
    const double from = orderAngle(order);
    const double to = order == orderCount ? orderAngle(1) : orderAngle(order + 1);
    const double way = to > from ? 1 : -1;
    const double along = radius + 4;
    const Path bow = arc({}, along, from + way * 7, to - way * 9);
    const Picture head = Picture().outlined(
        polygon({{-way * 6, -along - 10}, {way * 12, -along}, {-way * 6, -along + 10}}), lemon.light, 2);
    return Picture().stroke(bow, ink, 9).stroke(bow, lemon.light, 5).add(head, Point{}, 1, to - way * 9);
}

// A dial of the telegraph: each tap anywhere on it swings its handle one order on, as the arrow on its rim shows.
ClipArt telegraphDial(bool port, double radius) {
    ClipArt clip(orderCount + 1);
    clip.put(telegraphFace(radius, port, 0).hitArea(circle({}, radius + 16)));
    for (int order = 1; order <= orderCount; ++order) {
        ClipArt swing(4);
        swing.playsOnce()
            .put(telegraphHandle(radius))
            .at({}, 1, orderAngle(order == 1 ? 1 : order - 1))
            .move(1, 4, posed({}, 1, orderAngle(order)), Ease::QuadOut);
        clip.put(swing).on(order);
        clip.put(nextOrderArrow(radius, order)).on(order).untouchable();
    }
    return clip;
}

// The telegraph's two faces, port on the left: a tap on a face moves its handle, and the lock opens as soon as both
// stand at the logbook's orders.
Fitting telegraphHandles(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Lock& lock = mount.task<Lock>();
        const double radius = std::min(mount.area.w / 4.8, mount.area.h / 2.3);
        const Point centre = mount.area.centre();
        const Point faces[2] = {centre + Point{-radius * 1.18, 0}, centre + Point{radius * 1.18, 0}};
        mount.acted = std::max(mount.acted, mount.first + 12);
        for (int index = 0; index < 2; ++index) {
            mount.clip.put(Picture().glow(around(faces[index], radius * 3), lemon.light))
                .during(mount.first, mount.acted)
                .fadeIn(mount.first, mount.first + 3);
            mount.clip.put(telegraphDial(index == 0, radius), *lock.dial + std::to_string(index + 1))
                .at(faces[index])
                .startsOn(4);
        }
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge)
            .at(centre + Point{0, radius * 0.9}, 0.4)
            .startsOn(1)
            .untouchable();
        mount.hint = inARow({telegraphFace(50, true, code.answer[0]), telegraphFace(50, false, code.answer[1])});
    };
}

// The last entry of the logbook: the two orders rung down to the engines, each on a small face.
Picture loggedOrders(const Code& code) {
    Picture page;
    page.add(telegraphFace(78, true, code.answer[0]), {-96, 6});
    page.add(telegraphFace(78, false, code.answer[1]), {96, 6});
    return page.add(motifBadge(code.motif), {0, 120}, 0.4);
}

// The course pencilled on the sea chart: four legs from the harbour mouth, each numbered and each run along one of
// the compass points of the rose in the chart's corner, north at the top.
Picture plottedCourse(const Code& code) {
    const Rect sea = around({}, 420, 270);
    Picture chart;
    chart.within(box(sea), Picture()
                               .fill(box(sea), downwards(sea, rgb(0xCFE3EA), rgb(0xA9CBD8)))
                               .solid(svg("M-210-135H-110Q-130-70-180-50L-210-40z"), sandstone.lighter(0.2), 1.5)
                               .solid(svg("M210 135H110Q150 80 200 70L210 68z"), sandstone.lighter(0.2), 1.5));
    chart.stroke(box(sea), ink.faded(0.6), 2);
    // The rose that sets north at the top.
    for (int ring = 1; ring <= 2; ++ring) chart.stroke(circle({165, -85}, ring * 16.0), ink.faded(0.3), 1.2);
    chart.solid(svg("M165-125L172-85H158z"), ruby, 1).solid(svg("M165-45L172-85H158z"), marble, 1);
    // The breakwater of the harbour mouth, where the course begins.
    chart.stroke(svg("M-210-2H-176Q-168-2-168-10"), stone.dark, 7);
    Point at{-180, -30};
    chart.ball(at, 8, ruby, 1.5);
    for (int leg = 0; leg < code.size(); ++leg) {
        const double angle = (code.answer[leg] - 1) * 45.0;
        const Point to = at + polar(100, angle);
        chart.stroke(line(at, to), ink, 3.5);
        const Point middle = at + (to - at) * 0.5;
        chart.add(code.symbol(leg), middle + polar(32, angle - 90), 0.3);
        chart.ball(middle + polar(24, angle + 90), 12, paper, 1)
            .text(std::to_string(leg + 1), around(middle + polar(24, angle + 90), 22, 22), {.size = 17, .color = ink});
        at = to;
    }
    // The course ends at an anchorage, marked with a cross.
    chart.stroke(svg("M-9-9L9 9M9-9L-9 9").transformed(posed(at).matrix()), ruby.dark, 4);
    return chart.add(motifBadge(code.motif), {-170, 100}, 0.4);
}

// The sea chart unrolled, weighted at its corners.
Prop unrolledChart(const Code& code) {
    const Rect sheetArea = around({}, 470, 320);
    Picture chart;
    chart.dropShadow(box(sheetArea), 5).add(sheet(box(sheetArea), paper));
    for (const Point corner :
         {sheetArea.at(0.03, 0.05), sheetArea.at(0.97, 0.05), sheetArea.at(0.03, 0.95), sheetArea.at(0.97, 0.95)})
        chart.ball(corner, 14, iron, 1.5);
    return Prop{.body = chart, .face = sheetArea.inset(24), .cavity = sheetArea.inset(22)}.showing(plottedCourse(code));
}

// ---- The codes

struct Codes {
    Code telegraph, strongbox, chest, clockbox, lamps;
};

Codes codesOf(const LevelArt& art) {
    return {.telegraph = art.code("zoom4", engineOrders(), icon("ship-wheel", brass)),
            .strongbox = art.code("zoom7", digits(), icon("cargo-ship", sapphire)),
            .chest = art.code("zoom12", arrows(8), icon("compass", gold)),
            .clockbox = art.code("zoom15", clockHands(12), icon("wave-crest", sapphire)),
            .lamps = sequenceOf(art, "zoom14", shapes(4), icon("lighthouse", paper))};
}

// ---- Items

Picture paperKnifePicture() {
    Picture knife;
    knife.solid(svg("M-6-50L6-50L4 10H-4z"), silver, 1.4)
        .column(box({-8, 10, 16, 40}, 5), ebony, 1.4)
        .plate({-14, 6, 28, 8}, brass, 2, 1);
    return Picture().add(knife, {}, 1, 35);
}

// A box of matches, its tray slid out where the red heads show, and a flame on its label.
Picture matchboxPicture() {
    return art::matchbox(ruby);
}

// Where the matchbox is wanted: its own hollow, with the flame of its label in chalk.
Picture matchboxPlace() {
    return hollowFor(matchboxPicture()).add(chalkedIcon("candle-flame"), Point{-8, 0}, 0.3);
}

Picture logbookPicture() {
    return Picture().fit(book(harbourNavy, gold).closed(), around({}, 96));
}

Picture seaChartPicture() {
    Picture roll;
    roll.roller(box({-46, -14, 92, 28}, 12), paper, 1.6)
        .stroke(line({-30, -14}, {-30, 14}), sapphire.base, 2.5)
        .solid(ellipse(around({46, 0}, 12, 28)), paper.darker(0.1), 1.4);
    return Picture().add(roll, {}, 1, -30);
}

// The signal card from outside: the lighthouse of the ring's signal and its beams, and nothing of the signal itself,
// which is read only inside.
Picture signalCardPicture() {
    Picture card;
    card.dropShadow(box(around({}, 84, 60)), 3).solid(box(around({}, 84, 60), 3), marble, 1.4);
    for (const double y : {-16.0, -4.0})
        card.stroke(line({-4, -12}, {-34, y}), lemon.base, 3).stroke(line({4, -12}, {34, y}), lemon.base, 3);
    return Picture().add(card.icon("lighthouse", around({0, 4}, 44), ink.faded(0.75)), {}, 1, 8);
}

// The tower's own signal bulb, so as not to be taken for a hint: a round globe of clear glass with its filament, on a
// threaded brass cap with a dark contact.
Picture signalBulb() {
    Picture bulb;
    bulb.solid(svg("M-12 12Q-36-4-36-30A36 36 0 0 1 36-30Q36-4 12 12z"), painted(0xCFE4EC), 2)
        .stroke(svg("M-22-50Q-30-38-26-24"), white.faded(0.8), 4)
        .stroke(svg("M-7 12V-18L-3-30L1-18L5-30L7-18V12"), ruby.light, 2.5)
        .roller(box({-15, 10, 30, 28}, 3), brass, 1.6)
        .stroke(svg("M-15 18L15 22M-15 27L15 31"), brass.dark, 2)
        .solid(svg("M-9 38H9L5 46H-5z"), ebony, 1.2);
    return bulb;
}

// Where the bulb goes: its hollow, with its filament and its cap's threads in chalk.
Picture bulbPlace() {
    return hollowFor(signalBulb()).add(chalkedLines(svg("M-7 10V-18L-3-30L1-18L5-30L7-18V10M-14 20H14M-14 29H14"), 3));
}

// One lamp of the signal string, as every other: a round lantern with a cap and a foot, dark until it is hoisted.
Picture signalLantern(bool lit) {
    Picture lamp;
    if (lit) lamp.glow(around({}, 130), lamplight.faded(0.45));
    return lamp.ball({}, 26, lit ? lemon : glass.darker(0.5), 2)
        .plate({-20, -34, 40, 12}, iron, 3)
        .plate({-16, 24, 32, 10}, iron, 3)
        .stroke(line({0, -34}, {0, -46}), iron.dark, 3);
}

void drawItems(LevelArt& art) {
    art.item(binoculars, icon("binoculars", ebony));
    art.item(paperKnife, paperKnifePicture());
    art.item(matchbox, matchboxPicture());
    art.item(recordsKey, key(brass, Bow::Trefoil));
    art.item(logbook, logbookPicture());
    art.item(seaChart, seaChartPicture());
    art.item(crank, items::crank(steel, ruby));
    art.item(lampBulb, signalBulb());
    art.item(signalCard, signalCardPicture());
    art.item(towerKey, key(iron, Bow::Ring));
}

// ---- Props of the office

// A coat stand, the harbour master's reefer jacket and cap on its hooks and an empty hook with a strap.
Prop coatStand() {
    Picture stand;
    stand.contactShadow({0, 166}, 140)
        .column(box({-8, -150, 16, 310}), walnut, 2)
        .solid(svg("M-60 166L0 130L60 166z"), walnut.darker(0.1), 2)
        .stroke(svg("M0-130Q-40-140-56-110M0-130Q40-140 56-110"), walnut.dark, 7)
        .stroke(svg("M0-130Q-40-140-56-110M0-130Q40-140 56-110"), walnut.light, 3)
        // The strap of the binoculars hangs from the right-hand peg.
        .stroke(svg("M56-108Q40-80 44-62M56-108Q70-80 66-62"), leather.base, 3);
    Picture coat;
    coat.solid(svg("M-56-112Q-40-124-24-112L-10 60H-24L-40-30L-56 60H-104z"), harbourNavy, 2)
        .solid(svg("M-56-112L-40-60L-24-112z"), paper, 1.5)
        .fill(circle({-46, -44}, 4), gold.base)
        .fill(circle({-46, -14}, 4), gold.base)
        .fill(circle({-46, 16}, 4), gold.base);
    coat.solid(svg("M38-120Q56-150 80-126L86-110H32z"), harbourNavy, 2)
        .plate({30, -112, 58, 8}, ebony, 3, 1)
        .icon("anchor", around({58, -128}, 16), gold);
    stand.add(coat);
    return {.body = stand, .face = around({48, -40}, 80, 120), .cavity = around({54, -40}, 90, 110)};
}

// The blotter on the desk: green leather in a brass frame, blotted here and there, with an inkwell and a pen tray.
Prop blotter() {
    Picture pad;
    pad.dropShadow(box({-210, -110, 420, 220}, 8), 4)
        .plate({-210, -110, 420, 220}, leather, 8)
        .plate({-190, -92, 380, 184}, recordsGreen, 4, 1.5)
        .fill(ellipse(around({-120, -30}, 26, 14)), ink.faded(0.18))
        .fill(ellipse(around({-40, 40}, 14, 9)), ink.faded(0.14))
        .solid(ellipse(around({150, -60}, 56, 30)), ebony, 2)
        .ball({150, -70}, 16, glass.darker(0.3), 1.5)
        .stroke(line({140, -80}, {176, -120}), ink, 3);
    return {.body = pad, .face = around({40, 30}, 300, 120), .cavity = around({40, 30}, 300, 110)};
}

// The chart table: a drawer under a top inlaid with the compass rose.
Prop chartTable() {
    Picture table;
    table.contactShadow({0, 160}, 440)
        .add(feet({-220, -130, 440, 230}, 30, walnut))
        .add(timber({-220, -130, 440, 230}, walnut, 3))
        .add(moulding({-220, -130, 440, 230}, 12, brass.darker(0.2)));
    const Picture drawer = Picture()
                               .add(timber({-120, 104, 240, 40}, walnut.lighter(0.1), 4))
                               .add(tube(line({-24, 124}, {24, 124}), 8, brass));
    return {.body = table,
            .contents = compartment({-120, 104, 240, 40}, ebony),
            .leaves = {pulled(drawer, {-130, 104, 260, 83})},
            .face = {-210, -124, 420, 220},
            .faceOnLeaf = false,
            .cavity = around({0, 132}, 220, 44),
            .trim = brass};
}

// The retired telegraph of the harbour master's old ship, on its pedestal. The pedestal's door opens on a hollow.
Prop telegraphStand() {
    Picture stand;
    stand.contactShadow({0, 166}, 240)
        .column(svg("M-54 60H54L70 160H-70z"), brass.darker(0.15), 2)
        .plate({-90, 150, 180, 18}, brass.darker(0.3), 4)
        .plate({-234, -170, 468, 236}, brass.darker(0.1), 44)
        .plate({-220, -156, 440, 208}, ebony, 38, 1.5);
    const Rect doorway = around({0, 112}, 70, 72);
    const Picture door = Picture()
                             .plate(doorway, brass.darker(0.05), 6)
                             .recess(doorway.inset(10), brass.darker(0.25), 4, 1)
                             .ball(doorway.at(0.8, 0.5), 6, brass.lighter(0.1), 1);
    return {.body = stand,
            .contents = compartment(doorway, ebony),
            .leaves = {swinging(door, Side::Left, brass.darker(0.35))},
            .face = {-216, -152, 432, 200},
            .faceOnLeaf = false,
            .cavity = doorway.inset(6),
            .trim = brass};
}

// ---- Props of the records room

// A stack of old logbooks, bound with twine.
Prop logbookBundle() {
    Picture stack;
    const Material bindings[] = {harbourNavy, recordsGreen, leather, painted(0x5A2A22)};
    stack.contactShadow({0, 150}, 420);
    for (int index = 0; index < 4; ++index) {
        const Rect cover = around({index % 2 == 0 ? -8.0 : 8.0, 126 - index * 44.0}, 380 - index * 16, 40);
        stack.plate(cover, bindings[index], 5, 2)
            .plate({cover.x + cover.w - 40, cover.y + 6, 16, cover.h - 12}, gold.darker(0.2), 2, 1);
    }
    return {.body = stack, .face = around({0, 60}, 300, 150), .cavity = around({0, -20}, 220, 110)};
}

// The harbour master's own logbook, tied on top of the bundle in its blue and gold, as it will be taken: the twine
// round it and down the stack, knotted over its top, where the knife's outline lies to cut it.
Picture twine() {
    const Material cord = painted(0x9A7A44);
    Picture tied;
    tied.add(logbookPicture(), Point{0, 40}, 1.2);
    for (const double x : {-30.0, 30.0})
        tied.stroke(line({x, -10}, {x, 150}), cord.dark, 9).stroke(line({x, -10}, {x, 150}), cord.base, 6);
    tied.stroke(line({-62, 40}, {62, 40}), cord.dark, 9).stroke(line({-62, 40}, {62, 40}), cord.base, 6);
    return tied.stroke(svg("M-30-10Q0-40 30-10"), cord.base, 7).ball({0, -26}, 12, cord, 1.5);
}

// A wicker bin of rolled charts standing on end, one of them laid across its rim.
Prop chartBin() {
    Picture bin;
    bin.contactShadow({0, 160}, 300);
    const double leans[] = {-16, -6, 4, 12, 20, -10, 8};
    for (int index = 0; index < 7; ++index) {
        const double x = -80 + index * 27.0;
        Picture roll;
        roll.roller(box({-13, -150, 26, 190}, 12), paper.darker(0.05 * (index % 3)), 1.5)
            .solid(ellipse(around({0, -150}, 26, 9)), paper.darker(0.25), 1.2)
            .stroke(line({-13, -110}, {13, -110}), (index % 2 ? ruby : sapphire).base, 3);
        bin.add(roll, {x, 40}, 1, leans[index]);
    }
    bin.column(svg("M-120-10H120L100 160H-100z"), pine.darker(0.25), 2);
    for (double y = 10; y < 160; y += 24)
        bin.stroke(line({-116 + (y + 10) * 0.12, y}, {116 - (y + 10) * 0.12, y}), pine.dark, 2);
    return {.body = bin, .face = around({0, -40}, 240, 70), .cavity = around({0, -30}, 260, 70)};
}

// The storm lantern on the reading table: unlit, with the matchbox's outline chalked at its foot. Lit, it fills the
// room with its light.
Prop stormLantern() {
    Picture lantern;
    lantern.contactShadow({0, 160}, 200)
        .plate({-70, 130, 140, 24}, iron, 6)
        .column(svg("M-56 130L-46-40H46L56 130z"), glass.darker(0.5), 2)
        .stroke(svg("M-46 130V-40M46 130V-40M0 130V-40"), iron.base, 6)
        .solid(svg("M-64-40H64L40-90H-40z"), iron, 2)
        .stroke(svg("M-30-90Q0-150 30-90"), iron.dark, 7)
        .column(box({-8, 70, 16, 40}), paper, 1.5);
    Picture flame;
    flame.glow(around({0, 40}, 420, 360), lamplight.faded(0.6))
        .solid(svg("M0 40Q-18 60-10 80Q0 90 10 80Q18 60 0 40z"), amber, 1.5)
        .solid(svg("M0 54Q-8 66-4 76Q0 80 4 76Q8 66 0 54z"), lemon, 1);
    return {.body = lantern, .contents = flame, .face = around({110, 80}, 110, 110), .cavity = around({0, 60}, 80, 80)};
}

// The tide table, pinned up on the wall: in the dark it cannot be read.
Prop tideTable(const Code& code) {
    Picture card;
    card.dropShadow(box(around({}, 420, 300)), 5)
        .add(sheet(box(around({}, 420, 300)), paper))
        .fill(box({-210, -150, 420, 56}), flatLit(sapphire.darker(0.3), {-210, -150, 420, 56}))
        .icon("waves", around({-150, -122}, 44), paper.light)
        .icon("wave-crest", around({150, -122}, 44), paper.light);
    return Prop{.body = card, .face = around({0, 40}, 360, 200), .cavity = around({0, 40}, 360, 190)}.showing(
        clueTiles(code, sapphire));
}

// The locker of signal flags: nine pennants in a rack, set out as its door shows.
Symbols signalFlags() {
    struct Flag {
        int pattern;
        Material a, b;
    };
    const Flag flags[] = {{0, ruby, ruby},       {1, marble, ruby}, {2, lemon, sapphire},
                          {3, sapphire, marble}, {4, lemon, ruby},  {5, sapphire, marble},
                          {6, sapphire, marble}, {7, ruby, lemon},  {8, emerald, marble}};
    Symbols faces;
    for (const Flag& flag : flags) {
        const Rect cloth = around({}, 84, 64);
        Picture pennant;
        pennant.plate(around({}, 96, 96), paper.darker(0.15), 10, 2).solid(box(cloth), flag.a, 2);
        Picture inside;
        switch (flag.pattern) {
            case 0: break;
            case 1: inside.fill(box(cloth.cell(0, 1, 2)), flag.b.base); break;
            case 2: inside.fill(box(cloth.cell(1, 2, 1)), flag.b.base); break;
            case 3: inside.fill(box(around({}, 84, 14)), flag.b.base).fill(box(around({}, 14, 64)), flag.b.base); break;
            case 4: inside.fill(polygon({cloth.at(1, 0), cloth.at(1, 1), cloth.at(0, 1)}), flag.b.base); break;
            case 5: inside.fill(box(around({}, 34, 26)), flag.b.base); break;
            case 6:
                for (int cell = 0; cell < 16; ++cell)
                    if ((cell / 4 + cell % 4) % 2 == 0) inside.fill(box(cloth.cell(cell, 4, 4)), flag.b.base);
                break;
            case 7: inside.stroke(box(cloth.inset(8)), flag.b.base, 14); break;
            default: inside.fill(polygon({cloth.at(0, 0), cloth.at(1, 0.5), cloth.at(0, 1)}), flag.b.base); break;
        }
        pennant.within(box(cloth), inside).stroke(box(cloth), ink, 2);
        faces.push_back(pennant);
    }
    return faces;
}

// ---- Props of the signal tower

// The foot of the signal mast: the winch that hoists the string of lamps, the lamp's empty socket and the keys that
// flash it. Hoisted, the lamps go up the mast, above this view, where the quay sees them hang; the socket takes the
// bulb.
Prop mastFoot() {
    Picture foot;
    foot.contactShadow({0, 166}, 440)
        .column(box({-24, -170, 48, 340}), painted(0xD8D2C0), 2)
        .plate({-210, -20, 170, 150}, iron, 10)
        .ball({-125, 55}, 52, iron.lighter(0.2), 2)
        .ball({-125, 55}, 18, steel, 1.5)
        .plate({40, -120, 180, 260}, harbourNavy, 10)
        .recess({56, -114, 148, 100}, painted(0xD6D0BE), 6);
    // The string of lamps lies coiled on the boards until the winch hoists it up the mast: lamps all alike, which say
    // nothing of the signal.
    Picture coiled;
    coiled.stroke(svg("M-20 150Q-60 130-100 150Q-60 170-20 150"), iron.dark, 3);
    for (int index = 0; index < 4; ++index) coiled.add(signalLantern(false), {-180.0 + index * 44, 150}, 0.5);
    // Once the crank has done its work the halyard is wound round the winch's drum and runs taut up the mast, out of
    // sight, and the winch's lamp burns green: the lamps are up, and the crank needs no more turning.
    const Path halyard = polyline({{-118, 22}, {-24, -40}, {-4, -40}});
    Picture hoisted;
    hoisted.stroke(line({0, -170}, {0, -30}), iron.dark, 3)
        .stroke(circle({-125, 55}, 34), pine.dark, 9)
        .stroke(circle({-125, 55}, 34), pine.light, 3)
        .stroke(halyard, pine.dark, 6)
        .stroke(halyard, pine.light, 2)
        .glow(around({-66, 104}, 60), emerald.light.faded(0.6))
        .ball({-66, 104}, 11, emerald, 2);
    return {.body = foot,
            .contents = hoisted,
            .leaves = {{.picture = coiled, .hinge = {-100, 150}, .open = {.y = -60, .alpha = 0}}},
            .face = {40, -120, 180, 260},
            .faceOnLeaf = false,
            .cavity = around({130, -64}, 140, 70)};
}

// The far side of the basin through the binocular stand's eyepiece, with the ring's ship lying dark at anchor. Once
// it answers the signal, its lights come on and the number on its bow can be read.
Picture basinView(bool lit, const Code& code) {
    const Rect view = around({0, -60}, 380, 200);
    Picture sea = landscape(Sky::Storm, Distance::Sea, view, 7);
    Picture ship;
    ship.solid(svg("M-150 0H150L130 40H-130z"), painted(0x1C1C22), 2)
        .plate({-100, -40, 150, 40}, painted(0x2A2A32), 2, 1.5)
        .column(box({-10, -90, 20, 50}), painted(0x2A2A32), 1.5);
    if (lit) {
        for (int index = 0; index < 8; ++index) ship.fill(circle({-86 + index * 18.0, -20}, 4), lamplight);
        ship.glow(around({0, -110}, 60), lamplight.faded(0.8)).ball({0, -100}, 8, lemon, 1);
        ship.plate({-60, -4, 180, 44}, marble, 4, 1.5).fit(clueRow(code), {-54, -1, 168, 38});
        ship.add(motifBadge(code.motif), {-100, 16}, 0.34);
    }
    sea.add(ship, {0, -20});
    Picture eyepiece;
    eyepiece.within(box(view, 90), sea).stroke(box(view, 90), ebony.base, 10);
    return eyepiece;
}

Prop binocularStand(const Code& code) {
    Picture stand;
    stand.contactShadow({0, 166}, 160)
        .column(box({-14, 50, 28, 116}), brass.darker(0.2), 2)
        .plate({-90, 30, 180, 30}, brass, 8)
        .add(basinView(false, code));
    return {.body = stand,
            .contents = basinView(true, code),
            .face = around({0, 44}, 160, 40),
            .cavity = around({0, -60}, 360, 190)};
}

// ---- Scenes

void drawOffice(LevelArt& art, const Codes& codes) {
    Interior office{.wall = {Pattern::Panelling, panelOak},
                    .floor = {Pattern::Boards, oak.darker(0.3)},
                    .ceiling = Ceiling::Coffered,
                    .trim = walnut,
                    .light = lamplight,
                    .lamp = {400, 200},
                    .gloom = 0.72,
                    .leftWall = Picture().add(window({.kind = WindowKind::Sash,
                                                      .width = 80,
                                                      .height = 110,
                                                      .frame = walnut,
                                                      .sky = Sky::Storm,
                                                      .distance = Distance::Sea}),
                                              {70, 190}),
                    .rightWall = Picture().add(lifebuoy(), {70, 180}, 1.3),
                    .dressing = Picture()
                                    .add(window({.kind = WindowKind::Sash,
                                                 .width = 120,
                                                 .height = 120,
                                                 .frame = walnut,
                                                 .sky = Sky::Storm,
                                                 .distance = Distance::Sea,
                                                 .curtains = painted(0x24406A)}),
                                         {360, 160})
                                    .add(carpet(painted(0x5A2A22), 420, 80), {370, 440})
                                    // A seascape of the harbour master's old ship's waters, over the records door.
                                    .add(framedView(Distance::Sea, Sky::Dusk, 84, 56), {140, 112}),
                    .lamps = Picture().add(hangingLamp(70, brass, lamplight), {360, 0}),
                    .seed = 3};
    ScreenArt& scene = art.scene("main1", interior(office));
    const auto desk = scene.add(art::desk(mahogany, 250), {380, 372});

    scene.onFloor("zoom5", {140, 334}, 150, {door(oak.darker(0.2), brass), keyhole()});
    scene.passage("main2", {140, 286}, Sign::Up, {100, 205, 80, 125});
    art.screen("zoom5").passage("main2", {359, 300}, Sign::Up, {300, 140, 118, 240});
    scene.onFloor("zoom6", {588, 334}, 150, {door(painted(0x7A2A22), brass), keyhole()});
    scene.passage("main3", {588, 286}, Sign::Up, {548, 205, 80, 125});
    art.screen("zoom6").passage("main3", {359, 300}, Sign::Up, {300, 140, 118, 240});

    scene.onFloor("zoom1", {70, 446}, 170, coatStand());
    scene.on("zoom2", desk[0], 0.3, 90, blotter());
    scene.on("zoom7", desk[0], 0.8, 66, {strongbox(iron, brass).showing(timetable()), dials(codes.strongbox)});
    scene.onFloor("zoom4", {224, 470}, 150, {telegraphStand(), telegraphHandles(codes.telegraph)});
    scene.onFloor("zoom3", {560, 470}, 150,
                  {chartTable(),
                   ringBoard({.faces =
                                  [] {
                                      Symbols faces = arrows(8);
                                      faces.push_back(icon("star-flag", lemon));
                                      faces.push_back(icon("anchor", sapphire));
                                      return faces;
                                  }(),
                              .rings = {{.button = {-200, 0}, .colour = brass}, {.button = {200, 0}, .colour = brass}},
                              .places = {{-120, -55},
                                         {-60, -100},
                                         {0, -55},
                                         {0, 55},
                                         {-60, 100},
                                         {-120, 55},
                                         {60, -100},
                                         {120, -55},
                                         {120, 55},
                                         {60, 100}},
                              .size = 46})});
}

void drawRecords(LevelArt& art, const Codes& codes) {
    Interior records{.wall = {Pattern::Plaster, painted(0x5A6A58)},
                     .floor = {Pattern::Flagstones, slate.darker(0.2)},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Planks, oak.darker(0.35)},
                     .trim = oak.darker(0.3),
                     .light = greenLamp,
                     .lamp = {330, 240},
                     .gloom = 0.8,
                     .leftWall = Picture().add(books(110, 4), {60, 210}).add(books(110, 5), {60, 260}),
                     .rightWall = Picture().add(books(110, 6), {60, 210}).add(books(110, 7), {60, 260}),
                     .dressing = Picture().add(cobweb(80), {74, 44}),
                     .seed = 5};
    ScreenArt& scene = art.scene("main2", interior(records));
    scene.add(bookcase(oak.darker(0.25), 150, 4, 3), {170, 334});
    scene.add(bookcase(oak.darker(0.25), 130, 4, 8), {410, 334});
    const auto table = scene.add(art::table(oak.darker(0.2), 170), {300, 400});

    scene.onFloor("zoom8", {110, 466}, 150, {logbookBundle(), chalkedTool(art, Motion::Cut, paperKnife, twine())});
    scene.onFloor("zoom9", {650, 420}, 130, chartBin());
    // The matchbox's hollow stands level on the table at the lantern's foot, larger than the box is drawn in the side
    // bar, so that at the room's size it reads as the place of a box of matches and not as a card lying there.
    const Pose upright = posed({}, 1.8, 12);
    scene.on("zoom10", table[0], 0.3, 84,
             Subject(stormLantern(), Fitting(tool(Motion::Hold, Picture().add(matchboxPlace(), upright), upright))
                                         .in(around({172, 98}, 204, 116))));
    scene.onWall("zoom11", {290, 150}, 92, tideTable(codes.clockbox));
    scene.onFloor("zoom12", {500, 470}, 120,
                  {drawers(oak.darker(0.1), brass), dials(codes.chest, {.form = DialStyle::Form::Knob})});
    scene.onWall("zoom13", {560, 170}, 110, {puzzlePanel(recordsGreen.lighter(0.1), brass), shiftBoard(signalFlags())});
    scene.passage("main1", {359, 446}, Sign::Down);

    // Until the lantern is lit the room lies in the dark, and the tide table on the wall cannot be read.
    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x02080A, 0.6))
                 .fill(box(around({290, 150}, 92, 66), 2), rgb(0x3A4A40, 0.9))
                 .fill(circle({290, 120}, 3), rgb(0x6A6A5A)),
             "dark")
        .untouchable();
    scene.extras().put(Picture().glow(around({300, 250}, 520, 380), lamplight.faded(0.45)), "lamp").untouchable();
}

// The ring's ship, lying dark at anchor beyond the breakwater.
Picture distantShip() {
    return Picture()
        .fill(svg("M-46 0H46L40 9H-40z"), rgb(0x0A0E16))
        .fill(box({-30, -9, 44, 9}), rgb(0x0A0E16))
        .fill(box({-4, -22, 6, 13}), rgb(0x0A0E16));
}

// The white iron rail round the tower's gallery, along its edge over the sea.
Picture galleryRail(double left, double right, double foot) {
    Path rails;
    for (const double y : {foot - 44, foot - 24}) rails.append(line({left, y}, {right, y}));
    for (double x = left + 10; x < right; x += 42) rails.append(line({x, foot}, {x, foot - 44}));
    return Picture().stroke(rails, ink, 6).stroke(rails, painted(0xD8D2C0).base, 3);
}

// The string of signal lamps hoisted up the mast, shining out over the basin.
Picture hoistedLamps() {
    Picture string;
    string.stroke(line({560, 60}, {560, 270}), iron.dark, 2);
    for (int index = 0; index < 4; ++index) string.add(signalLantern(true), {560, 80.0 + index * 56}, 0.6);
    return string;
}

void drawTower(LevelArt& art, const Codes& codes) {
    Exterior gallery{.sky = Sky::Storm,
                     .distance = Distance::Sea,
                     .ground = {Pattern::Boards, driftwood.darker(0.3)},
                     .facades = {{.finish = {Pattern::Ashlar, stone.darker(0.2)},
                                  .left = 0,
                                  .right = 250,
                                  .top = 70,
                                  .roof = Roof::Coping,
                                  .trim = stone}},
                     .pavement = 120,
                     .light = stormLight,
                     .lamp = {360, 200},
                     .horizon = 320,
                     .dressing = Picture()
                                     .add(distantShip(), {430, 236}, 1.3)
                                     .add(galleryRail(250, 718, 338))
                                     .column(box({548, 30, 24, 296}), painted(0xD8D2C0), 2)
                                     .add(doorway(iron, 80, 170, rgb(0x3A3020)), {110, 330}),
                     .openGround = true,
                     .seed = 3};
    ScreenArt& scene = art.scene("main3", exterior(gallery));
    scene.extras().put(hoistedLamps(), "lampsup").untouchable();
    scene.extras()
        .put(Picture().glow(around({430, 226}, 110, 50), lamplight.faded(0.8)).ball({430, 222}, 4, lemon, 1), "answer")
        .untouchable();

    scene.onFloor("zoom14", {560, 440}, 170,
                  Subject(mastFoot(), Fitting(inlay(270, 110)).in(around({-125, 55}, 120)).kept(),
                          Fitting(inlay(0, 90, bulbPlace())).in(around({130, -64}, 100)).kept(),
                          Fitting(keyBoard(codes.lamps, {.form = KeyBoard::Form::Round})).in({56, -10, 148, 140}))
                      .opensIn(1));
    scene.onWall("zoom15", {180, 180}, 80, {hatch(painted(0x4A6A78), brass), dials(codes.clockbox)});
    scene.onFloor("zoom16", {380, 440}, 120,
                  {binocularStand(codes.strongbox), Fitting(inlay(0, 96)).in(around({0, 44}, 120, 80)).kept()});
    scene.passage("main1", {110, 330}, Sign::Down, {70, 250, 80, 160});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(harbourNavy, gold).showing(loggedOrders(codes.telegraph)).opened());
    art.view("iner2", unrolledChart(codes.chest));
    art.view("iner3", note(marble).showing(clueTrail(codes.lamps)));
}

}  // namespace

Picture timetable() {
    Picture sheetOf;
    sheetOf.dropShadow(box(around({}, 300, 220)), 4).add(sheet(box(around({}, 300, 220)), paper));
    sheetOf.fill(box({-150, -110, 300, 40}), flatLit(harbourNavy, {-150, -110, 300, 40}))
        .icon("cargo-ship", around({0, -90}, 34), paper.light);
    for (int row = 0; row < 5; ++row) {
        const double y = -50 + row * 32.0;
        sheetOf.stroke(line({-130, y + 14}, {130, y + 14}), ink.faded(0.3), 1.5)
            .add(handwriting({-120, y - 8, 150, 18}, 1, ink.faded(0.5)))
            .add(clockHands(12)[(row * 5 + 2) % 12], {100, y}, 0.22);
    }
    return sheetOf.icon("feather", around({40, 30}, 90), marble.darker(0.1));
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawOffice(art, codes);
    drawRecords(art, codes);
    drawTower(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level03
