#include "art/places/furniture.h"

#include <algorithm>

#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

Picture underShade(const Rect& area) {
    return Picture().fill(box(area), fadingShade(area.at(0, 0), area.at(0, 0) + Point{0, 22}, 0.6));
}

// Upright boards, tongued and grooved: no field, knob or seam that could be a door or a drawer, so the front
// plainly opens nothing.
Picture boardedFront(const Rect& body, const Material& material) {
    Picture picture = board(body, material.darker(0.1));
    const int boards = std::max(3, static_cast<int>(body.w / 17));
    Path grooves;
    Path edges;
    for (int index = 1; index < boards; ++index) {
        const double x = body.x + body.w * index / boards;
        grooves.append(line({x, body.y + 1}, {x, body.bottom() - 1}));
        edges.append(line({x + 1.6, body.y + 1}, {x + 1.6, body.bottom() - 1}));
    }
    picture.stroke(grooves, material.dark.faded(0.8), 1.4).stroke(edges, material.light.faded(0.25), 1);
    return picture.add(underShade(body));
}

Picture crateFace(const Rect& face, const Material& wood) {
    const Path brace = line(face.inset(9).at(0, 1), face.inset(9).at(1, 0));
    Picture picture;
    for (int plank = 0; plank < 4; ++plank) picture.add(board(face.cell(plank, 1, 4), wood.darker(0.3)));
    picture.stroke(brace, ink, 11).stroke(brace, wood.base, 8.6);
    for (const double x : {face.x, face.right() - 10}) picture.add(board({x, face.y, 10, face.h}, wood));
    for (const double y : {face.y, face.bottom() - 10}) picture.add(board({face.x, y, face.w, 10}, wood));
    Path nails;
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        nails.append(circle(face.inset(5).at(corner.x, corner.y), 1.3));
    return picture.fill(nails, iron.dark);
}

}  // namespace

Furniture desk(const Material& wood, double width) {
    Furniture desk = onShadow(width);
    const Rect body = standing(width - 14, 82);
    const double side = std::min(64.0, width * 0.3);
    desk.picture.add(board({body.x + 20, body.y, body.w - 40, 60}, wood.darker(0.62)));
    // Closed pedestals and a plain apron: a desk that holds things up has no drawers to try.
    desk.picture.add(board({body.x + side, body.y, body.w - 2 * side, 20}, wood.darker(0.15)));
    for (const double x : {body.x, body.right() - side}) {
        desk.picture.add(boardedFront({x, body.y, side, body.h - 6}, wood));
        desk.picture.add(board({x - 2, -8, side + 4, 8}, wood.darker(0.3)));
    }
    desk.picture.add(underShade({body.x, body.y, body.w, 20}));
    addSlab(desk, standing(width, 8, {0, -81}), 19, wood);
    const Path blotter = symmetric("M0-104H38L45-93H0").transformed({.a = width / 220});
    desk.picture.fill(blotter, rgb(0x24503C)).stroke(blotter, brass.base.faded(0.7), 0.8);
    return desk;
}

Furniture table(const Material& wood, double width) {
    Furniture table = onShadow(width * 0.9);
    for (const double side : {-1, 1}) {
        table.picture.add(turnedLeg(standing(11, 62, {side * (width / 2 - 30), -13}), wood.darker(0.45)));
    }
    table.picture.add(board(standing(width - 26, 16, {0, -59}), wood.darker(0.3)));
    for (const double side : {-1, 1})
        table.picture.add(turnedLeg(standing(14, 75, {side * (width / 2 - 14), 0}), wood));
    addSlab(table, standing(width, 7, {0, -74}), 19, wood);
    return table;
}

Furniture roundTable(const Material& wood, double width) {
    Furniture table = onShadow(width * 0.65);
    const Path foot = svg("M2-30C20-34 22-10 36-5L34 1C18-2 16-20 2-18Z");
    table.picture.solid(foot, wood, 1.2).solid(mirrored(foot), wood, 1.2);
    table.picture.add(turned("M0 0H9V10H4V30Q14 52 4 66Q11 72 6 78V92L2 100H0", standing(22, 70, {0, -10}), wood));
    addDisc(table, around({0, -86}, width, 24), 5, wood);
    return table;
}

Furniture counter(const Material& wood, double width, const Material& top) {
    Furniture counter = onShadow(width);
    const Rect body = standing(width - 14, 92);
    counter.picture.add(boardedFront(body, wood));
    counter.picture.add(board(standing(width - 8, 11), wood.darker()));
    counter.picture.roller(box(standing(width - 14, 3, {0, -81})), brass, 0.7);
    addSlab(counter, standing(width, 9, {0, -91}), 16, top.darker(0.12));
    return counter;
}

Furniture sideboard(const Material& wood, double width) {
    Furniture sideboard = onShadow(width);
    for (const double side : {-1, 1})
        sideboard.picture.add(turned("M0 0H8Q14 40 5 100H0", standing(14, 12, {side * (width / 2 - 16), 0}), wood));
    sideboard.picture.add(boardedFront(standing(width - 12, 74, {0, -10}), wood));
    addSlab(sideboard, standing(width, 7, {0, -83}), 16, wood);
    return sideboard;
}

Furniture labBench(const Material& paint, double width) {
    Furniture bench = onShadow(width);
    bench.picture.solid(box(standing(width - 22, 10)), rubber.darker(), outline);
    // A plain front with no handles: the bench holds things up and opens nothing.
    bench.picture.plate(standing(width - 10, 76, {0, -8}), paint, 3, outline);
    addSlab(bench, standing(width, 8, {0, -83}), 17, slate);
    return bench;
}

Furniture kitchenRange(const Material& metal) {
    Furniture stove = onShadow(120);
    Picture& picture = stove.picture;
    picture.column(box(standing(22, 200, {32, -100})), iron.darker(0.2), outline);
    for (const double y : {-150, -230}) picture.column(box(standing(26, 6, {32, y}), 2), iron, 1);
    const Path leg = svg("M38-18H56Q50-8 58 0H49Q46-10 38-12Z");
    picture.solid(leg, iron, 1.2).solid(mirrored(leg), iron, 1.2).plate(standing(114, 72, {0, -14}), metal, 4, outline);
    picture.plate({-50, -74, 38, 32}, metal.darker(0.2), 3, 1).plate({-50, -38, 38, 17}, metal.darker(0.2), 2, 1);
    picture.plate({-6, -74, 56, 53}, metal.darker(0.2), 3, 1).ball({22, -46}, 7, paper, 1.2);
    picture.stroke(line({22, -46}, {25, -50}), ink, 1).roller(box({4, -67, 36, 4}, 2), brass, 0.8);
    Path slots;
    for (double x = -44; x < -16; x += 7.5) slots.append(box({x, -68, 4, 20}, 2));
    picture.fill(slots, downwards(slots.bounds(), amber.base, lemon.light))
        .glow(around({-31, -56}, 80), firelight.faded(0.45));
    addSlab(stove, standing(124, 7, {0, -85}), 16, iron);
    for (const double x : {-28, 12}) picture.outlined(ellipse(around({x, -100}, 32, 8)), iron.dark, 0.8);
    return stove;
}

Furniture pedestal(const Material& material, double height) {
    Furniture pedestal = onShadow(62);
    const Material dull = material.darker(0.15);
    const Rect shaft = standing(42, height - 34, {0, -16});
    Path flutes;
    for (const double along : {0.13, 0.36, 0.64, 0.87})
        flutes.append(line(shaft.at(along, 0.1), shaft.at(along, 0.94)));
    pedestal.picture.column(box(shaft), dull, outline).stroke(flutes, dull.dark.faded(0.6), 2.5).add(underShade(shaft));
    pedestal.picture.plate(standing(62, 11), dull, 1, outline).column(box(standing(52, 7, {0, -11}), 3), dull, 1.2);
    pedestal.picture.column(box(standing(52, 7, {0, 24 - height}), 3), dull, 1.2);
    addSlab(pedestal, standing(66, 8, {0, 18 - height}), 10, dull);
    return pedestal;
}

Furniture altar(const Material& material, double width) {
    Furniture altar = onShadow(width);
    const Rect body = standing(width - 34, 58, {0, -12});
    altar.picture.plate(body, material.darker(0.15), 0, outline).recess(body.inset(12, 10), material, 2, 1);
    Path carving = star(body.centre(), 7, 15, 12);
    for (double x = 26; x < body.w / 2 - 20; x += 17) {
        const Path lozenge = regularPolygon(body.centre() + Point{x, 0}, 7, 4);
        carving.append(lozenge).append(mirrored(lozenge));
    }
    altar.picture.solid(carving, material, 0.8).add(underShade(body));
    altar.picture.plate(standing(width - 10, 13), material.darker(0.2), 1, outline);
    addSlab(altar, standing(width, 12, {0, -68}), 16, material);
    return altar;
}

Furniture workbench(const Material& wood, double width) {
    Furniture bench = onShadow(width * 0.95);
    const auto legs = [&](double inset, double foot, const Material& material) {
        for (const double side : {-1, 1})
            bench.picture.add(board(standing(13, 76 + foot, {side * (width / 2 - inset), foot}), material));
    };
    legs(30, -12, wood.darker(0.5));
    addSlab(bench, standing(width - 34, 6, {0, -9}), 11, wood.darker(0.35));
    legs(17, 0, wood.darker(0.1));
    bench.picture.add(board(standing(width - 20, 12, {0, -63}), wood.darker(0.3)));
    addSlab(bench, standing(width, 12, {0, -74}), 18, wood);
    // The vice is a pair of wooden jaws of the bench's own timber, with no handle or knob: a set's furniture shows
    // nothing that looks as if it could be worked, nor anything painted that could pass for a lock.
    const Point vice{36 - width / 2, -76};
    bench.picture.plate(around(vice + Point{-6, 0}, 12, 20), wood.darker(0.25), 2, 1.2)
        .plate(around(vice + Point{7, 0}, 12, 20), wood.darker(0.25), 2, 1.2);
    std::ranges::reverse(bench.surfaces);
    return bench;
}

Furniture bookcase(const Material& wood, double width, int shelves, unsigned seed) {
    constexpr double pitch = 68;
    Furniture bookcase = onShadow(width);
    const Rect body = standing(width - 8, pitch * shelves + 22);
    bookcase.picture.add(board(body, wood));
    for (int shelf = 0; shelf < shelves; ++shelf) {
        const Rect niche{body.x + 8, body.y + 9 + pitch * shelf, body.w - 16, pitch - 7};
        const double filled = niche.w - std::max(62.0, niche.w * 0.45);
        const bool booksLeft = (shelf + seed) % 2 == 0;
        const double from = booksLeft ? niche.x + filled : niche.x;
        const double y = niche.bottom() - 2;
        bookcase.picture.recess(niche, wood.darker(0.25), 0, 1)
            .fill(box({niche.x, y - 4, niche.w, 6}), mix(wood.base, wood.light, 0.4))
            .add(books(filled, seed * 7 + shelf), {booksLeft ? niche.x + filled / 2 : niche.right() - filled / 2, y})
            .add(underShade(niche));
        bookcase.surfaces.push_back({{from, y}, {from + niche.w - filled, y}});
    }
    bookcase.picture.add(board(standing(width - 2, 12), wood.darker(0.15)));
    bookcase.picture.add(board(standing(width - 2, 6, {0, body.y + 3}), wood.darker(0.15)));
    bookcase.picture.add(board(standing(width + 6, 7, {0, body.y - 2}), wood));
    return bookcase;
}

Furniture metalRack(const Material& metal, double width, int shelves) {
    Furniture rack = onShadow(width);
    const Rect frame = standing(width, 72.0 * shelves - 40);
    const Rect back = frame.inset(11, 0).moved({0, -9});
    Path struts = line(back.at(0, 0), back.at(0, 1)).append(line(back.at(1, 0), back.at(1, 1)));
    rack.picture.stroke(struts, metal.darker().dark, 4.5);
    struts = line(back.at(0, 0.1), back.at(1, 0.9)).append(line(back.at(1, 0.1), back.at(0, 0.9)));
    rack.picture.stroke(struts, metal.dark, 2);
    for (int shelf = shelves - 1; shelf >= 0; --shelf)
        addSlab(rack, standing(width - 4, 7, {0, -12 - 72.0 * shelf}), 11, metal);
    Path holes;
    for (const double x : {frame.x + 3, frame.right() - 3}) {
        rack.picture.plate(standing(7, frame.h, {x, 0}), metal, 1, 1.2);
        for (double y = frame.y + 7; y < -4; y += 11) holes.append(line({x, y}, {x, y + 2}));
    }
    rack.picture.stroke(holes, ink, 1.8);
    return rack;
}

Furniture fireplace(const Material& material, bool lit) {
    Furniture fireplace = onShadow(190);
    Picture& picture = fireplace.picture;
    const Rect body = standing(168, 124, {0, -8});
    const Rect opening = standing(104, 90, {0, -12});
    const Path mouth = archway(opening, 26);
    picture.dropShadow(box(body)).add(texture({Pattern::Ashlar, material}, body)).stroke(box(body), ink, outline);
    picture.stroke(mouth, ink, 15).stroke(mouth, mix(material.base, material.light, 0.4), 12.5);
    picture.within(mouth, texture({Pattern::Brick, redBrick.darker(0.55)}, opening));
    picture.outlined(mouth, downwards(opening, black.faded(0.9), black.faded(0.2)), outline);
    picture.plate(standing(18, 20, {0, -98}), material, 1, 1.2).add(underShade(body));
    addSlab(fireplace, standing(190, 10, {0, -130}), 10, material);
    addSlab(fireplace, standing(190, 7), 10, material.darker(0.2));
    if (lit) picture.add(logFire(), {0, -14});
    return fireplace;
}

Furniture displayCase(const Material& wood, double width) {
    Furniture display = onShadow(width);
    const Rect pane = standing(width - 10, 80, {0, -68});
    display.picture.add(board(standing(width - 8, 62), wood)).add(panel(standing(width - 30, 40, {0, -12}), wood));
    display.picture.stroke(box(pane.inset(10, 0).moved({0, -10})), brass.dark, 1.5);
    addSlab(display, standing(width, 8, {0, -60}), 14, velvet);
    display.picture.add(board(standing(width, 8, {0, -60}), wood));
    display.picture.fill(box(pane), downwards(pane, glass.light.faded(0.26), glass.base.faded(0.1)));
    display.picture.fill(polygon({pane.at(0.2, 0), pane.at(0.42, 0), pane.at(0.1, 1), pane.at(0, 1), pane.at(0, 0.6)}),
                         white.faded(0.12));
    display.picture.stroke(box(pane), ink, 4.4).stroke(box(pane), brass.base, 2.4);
    addSlab(display, standing(width - 4, 4, {0, -147}), 10, wood);
    std::ranges::reverse(display.surfaces);
    return display;
}

Furniture crateStack(const Material& wood, int crates) {
    Furniture stack = onShadow(crates == 1 ? 78 : 154);
    const auto addCrate = [&](const Rect& face, const Material& material) {
        addSlab(stack, {face.x, face.y, face.w, 4}, 11, material);
        stack.picture.add(crateFace(face, material));
    };
    if (crates > 1) addCrate(standing(74, 58, {-40, 0}), wood.darker(0.15));
    addCrate(standing(78, 61, {crates > 1 ? 38.0 : 0, 0}), wood);
    if (crates > 2) {
        addCrate(standing(66, 54, {-38, -62}), wood.lighter(0.05));
        stack.surfaces = {stack.surfaces[2], stack.surfaces[1]};
    }
    return stack;
}

Furniture stairs(const Material& material, int steps) {
    const double width = 26.0 * steps;
    Furniture flight = onShadow(width);
    const auto nose = [&](double step) { return Point{26 * step - width / 2, -22 * (step + 1)}; };
    Path side = line({width / 2, 0}, {-width / 2, 0});
    Path balusters;
    for (int step = 0; step < steps; ++step) {
        side.lineTo(nose(step)).lineTo(nose(step) + Point{26, 0});
        balusters.append(line(nose(step) + Point{13, -6}, nose(step) + Point{13, -68}));
    }
    side.close();
    const Path rail = line(nose(0) + Point{4, -61}, nose(steps - 1) + Point{24, -78});
    flight.picture.stroke(balusters, ink, 5)
        .stroke(balusters, material.base, 3)
        .stroke(rail, ink, 8)
        .stroke(rail, material.light, 5.5);
    flight.picture.within(side, texture({Pattern::Planks, material.darker()}, side.bounds()))
        .stroke(side, ink, outline);
    for (int step = steps - 1; step >= 0; --step) addSlab(flight, {nose(step).x - 4, nose(step).y, 31, 6}, 5, material);
    return flight;
}

Furniture wallShelf(const Material& wood, double width) {
    Furniture shelf;
    const Rect under{-width / 2 + 3, 4, width, 26};
    shelf.picture.overlay(underShade(under));
    for (const double side : {-1, 1})
        shelf.picture.add(
            turned("M0 0H10V40Q4 60 6 100H0", standing(10, 24, {side * (width / 2 - 18), 28}), wood.darker()));
    addSlab(shelf, around({0, 2}, width, 7), 7, wood);
    return shelf;
}

Furniture cask(const Material& wood) {
    Furniture barrel = onShadow(62);
    barrel.picture.column(symmetric("M0-82H28Q44-42 28-4Q16 2 0 2"), wood, outline);
    Path staves, hoops;
    for (const double x : {-21, -11, 0, 11, 21})
        staves.moveTo({x, -78}).curveTo({x * 1.35, -52}, {x * 1.35, -26}, {x, 0});
    for (const Point end : {Point{30, -72}, {34, -55}, {34, -30}, {30, -13}})
        hoops.append(sagging({-end.x, end.y}, end, 6));
    barrel.picture.stroke(staves, wood.darker().dark.faded(0.8), 1).stroke(hoops, ink, 6);
    barrel.picture.stroke(hoops, columnLit(iron.lighter(0.1), standing(70, 80)), 4);
    addDisc(barrel, around({0, -82}, 57, 15), 2, wood);
    return barrel;
}

Furniture oilDrum(const Material& paint) {
    Furniture drum = onShadow(58);
    const Path body = symmetric("M0-84H30V-4Q22 3 0 3");
    Scatter scatter(3);
    Path ribs;
    for (const double y : {-60, -32, -5}) ribs.append(sagging({-30, y}, {30, y}, 6));
    drum.picture.column(body, paint, outline)
        .stroke(flecks(standing(52, 60, {0, -16}), 16, {0, 14}, scatter), rust.base.faded(0.6), 2.5);
    drum.picture.stroke(ribs, ink, 4).stroke(ribs, columnLit(paint.lighter(), body.bounds()), 2.2);
    drum.picture.outlined(regularPolygon({-3, -40}, 9, 4), lemon.dark, 0.8);
    addDisc(drum, around({0, -85}, 61, 15), 2, paint);
    return drum;
}

Furniture wellHead(const Material& material) {
    Furniture well = onShadow(130);
    Picture& picture = well.picture;
    const Path wall = symmetric("M0-62H62V-6Q44 6 0 6");
    picture.within(wall, texture({Pattern::RoughStone, material}, standing(220, 130, {0, 14})), posed({}, 0.6));
    picture.outlined(wall, gradient({-20, 0}, {62, 0}, shadow.faded(0), shadow.faded(0.55)), outline);
    addDisc(well, around({0, -64}, 134, 28), 8, material);
    picture.outlined(ellipse(around({0, -66}, 98, 15)), shadow, 1).roller(box(around({0, -132}, 126, 11), 3), oak, 1.2);
    picture.stroke(line({0, -128}, {0, -66}), paper.dark, 2).column(box(around({0, -132}, 24, 15), 3), pine, 1);
    for (const double x : {-56, 56}) picture.add(board(standing(10, 104, {x, -63}), driftwood));
    const Path roof = symmetric("M0-205H52L76-160H0");
    picture.within(roof, texture({Pattern::Brick, clay.darker()}, standing(300, 80, {0, -266})), posed({}, 0.6))
        .stroke(roof, ink, outline);
    well.surfaces = {{{-44, -52}, {44, -52}}};
    return well;
}

Furniture boulder(const Material& material, double width, unsigned seed) {
    Furniture rock = onShadow(width);
    Scatter scatter(seed);
    const Rect area = standing(width, width / 2);
    const auto near = [&](double across, double down) {
        return somewhereIn(around(area.at(across, down), width * 0.07, width * 0.03), scatter);
    };
    const std::vector top{near(0.14, 0.16), near(0.3, 0),    near(0.7, 0),
                          near(0.86, 0.18), near(0.62, 0.3), near(0.3, 0.28)};
    const std::vector foot{near(1, 0.7), near(0.96, 1), near(0.66, 1.06), near(0.22, 1.04), near(0, 0.92)};
    const Path whole = polygon({top[0], top[1], top[2], top[3], foot[0], foot[1], foot[2], foot[3], foot[4]});
    rock.picture.fill(whole, flatLit(material, area))
        .fill(polygon({top[4], top[3], foot[0], foot[1], foot[2]}), material.darker().dark.faded(0.6))
        .fill(polygon({top[0], top[5], foot[3], foot[4]}), material.light.faded(0.2))
        .fill(polygon(top), material.light)
        .stroke(crack(top[4], 200, width / 3, scatter), material.dark, 1)
        .within(whole, mottling(area, material, 0.12, scatter))
        .stroke(whole, ink, outline);
    rock.surfaces = {{area.at(0.22, 0.18), area.at(0.78, 0.18)}};
    return rock;
}

Furniture stump(const Material& wood) {
    Furniture stump = onShadow(90);
    Scatter scatter(2);
    stump.picture.column(svg("M-36-46Q-34-12-56-1L-34 0-24-5-14 5 6-1 24 4 32-4 54 0Q34-14 36-46Z"), wood.darker(0.25),
                         outline);
    stump.picture.stroke(flecks({-31, -40, 62, 16}, 7, {0, 22}, scatter), ink.faded(0.45), 1.1);
    addDisc(stump, around({0, -47}, 73, 21), 2, pine.darker(0.15));
    for (const double ring : {12, 28, 45})
        stump.picture.stroke(ellipse(around({0, -47}, ring, ring * 0.26)), pine.dark.faded(0.7), 0.8);
    return stump;
}

}  // namespace vantorels::art
