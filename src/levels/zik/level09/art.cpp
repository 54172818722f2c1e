// The pizzeria on the corner has baked its last pizza of the night, and its chef has not gone home. Zik lets himself in
// by the dining room, works through the kitchen and its steel door to the owner's office, and finds the chef shut in
// the cellar beneath it.
#include "levels/zik/framework/art.h"

#include <array>
#include <cmath>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/tile_puzzle.h"
#include "levels/zik/level09/room.h"
#include "levels/zik/level09/staged_code.h"

namespace vantorels::levels::zik::level09 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person chef{.build = people::Build::Heavy,
                              .hair = people::Hair::Short,
                              .hairColor = ebony,
                              .whiskers = people::Whiskers::Moustache,
                              .hat = people::Hat::Beanie,
                              .hatColor = painted(0xF4F0E6),
                              .coat = people::Coat::Jersey,
                              .coatColor = painted(0xF4F0E6),
                              .trousers = painted(0x3A3A44),
                              .trim = painted(0xC8322A)};

const Material tomato = painted(0xC8322A);
const Material basil = painted(0x3E8A3A);
const Material crust = painted(0xD9A45A);
const Material cardboard = painted(0xC9A26A);
const Material neon = painted(0xFF5A4E);
const Material olive = painted(0x7A8A2E);

struct Codes {
    Code till, fridge, vitrine, warmer, wallSafe, orders;
};

// ---- Items

Picture chessCoin(std::string_view piece, const Material& metal) {
    return Picture()
        .ball({0, 24}, 30, metal, 2)
        .ball({0, 24}, 22, metal.darker(0.1), 1)
        .icon(piece, around({0, -8}, 76), marble.lighter(0.1));
}

Picture pizzaBox(std::string_view emblem) {
    Picture carton;
    carton.dropShadow(box(around({}, 92, 84), 6)).plate(around({}, 92, 84), cardboard, 6, 2);
    carton.stroke(line({-40, 28}, {40, 28}), cardboard.dark, 2);
    return carton.ball({0, -6}, 24, paper, 1.5).icon(emblem, around({0, -6}, 34), tomato);
}

Picture burgerPicture() {
    Picture burger;
    burger.solid(svg("M-44 14H44Q44 34 24 34H-24Q-44 34-44 14Z"), crust, 2);
    burger.roller(box({-48, -2, 96, 14}, 7), painted(0x6A3A22), 2);
    burger.solid(svg("M-50-4L-38-12H38L50-4L38 2H-38Z"), basil, 1.5);
    burger.solid(svg("M-44-8Q-44-44 0-44Q44-44 44-8Z"), crust, 2);
    for (const Point seed : {Point{-20, -28}, {-4, -34}, {12, -26}, {26, -32}, {-30, -18}})
        burger.fill(circle(seed, 2.5), paper.light);
    return burger;
}

// As its inner view shows it, closed.
Picture menuCardPicture() {
    return Picture().fit(folder(tomato).closed(), around({}, 96));
}

Picture slip(const Material& material) {
    return Picture().fit(note(material).closed(), around({}, 96));
}

Picture lens() {
    return Picture()
        .add(tube(line({18, 18}, {44, 44}), 12, walnut))
        .ball({-8, -8}, 34, brass, 2)
        .ball({-8, -8}, 27, glass, 1.5)
        .glow(around({-16, -16}, 20), white.faded(0.6));
}

Picture chefStatuette() {
    Picture figure;
    figure.plate({-30, 30, 60, 16}, walnut, 3, 1.5);
    return figure.icon("chef-toque", around({0, -38}, 40), gold).column(box({-16, -20, 32, 52}, 10), gold, 2);
}

void drawItems(LevelArt& art) {
    art.item(orderSlip, slip(paper));
    art.item(ledgerPage, slip(painted(0xD8E4C4)));
    art.item(kitchenKey, key(brass, Bow::Trefoil));
    art.item(coldStoreKey, key(steel, Bow::Square));
    art.item(cabinetKey, key(copper, Bow::Heart));
    art.item(cellarKey, key(iron, Bow::Crown));
    art.item(knight, chessCoin("chess-knight", brass));
    art.item(bishop, chessCoin("chess-bishop", copper));
    art.item(rook, chessCoin("chess-rook", silver));
    art.item(queen, chessCoin("chess-queen", gold));
    art.item(menuCard, menuCardPicture());
    art.item(burger, burgerPicture());
    art.item(magnifier, lens());
    art.item(statuette, chefStatuette());
    art.item(pizzaBox1, pizzaBox("full-pizza"));
    art.item(pizzaBox2, pizzaBox("pizza-slice"));
    art.item(pizzaBox3, pizzaBox("chili-pepper"));
    art.items({diamond1, diamond2}, gem(glass, Outline::Diamond));
    art.item(screwdriver, art::screwdriver(amber));
}

// ---- Props of this level's own

// A wood-fired oven: a dome of brick with an iron door, and the embers behind it.
Prop pizzaOven() {
    const Rect mouth = around({0, -30}, 180, 120);
    Prop oven{.face = around(mouth.centre(), 120), .faceOnLeaf = false, .cavity = mouth.inset(16)};
    const Path dome = svg("M-220 120V-40Q-220-240 0-240Q220-240 220-40V120Z");
    oven.body.dropShadow(dome).solid(dome, clay.darker(0.1), 3);
    // The courses of brick follow the dome round, and stop short of its rim.
    Picture courses;
    for (double y = -190; y < 110; y += 34) courses.stroke(line({-230, y}, {230, y}), clay.dark.faded(0.6), 2);
    oven.body.within(svg("M-214 114V-40Q-214-234 0-234Q214-234 214-40V114Z"), courses);
    oven.body.plate({-240, 110, 480, 40}, stone, 6, 2);
    oven.body.recess(mouth, ebony, 60).glow(mouth.inset(10), amber.light).glow(mouth.inset(40), lemon.light);
    oven.body.add(logFire(), {0, 20}, 1.4);
    // An iron door hung on the mouth's left side: open, it stands back against the brick beside the fire.
    Picture door;
    door.plate(mouth.inset(-6), iron, 60, 2.5).roller(box(around(mouth.at(0.5, 0.7), 90, 14), 7), brass, 1.5);
    oven.leaves = {swinging(door, Side::Left, iron)};
    return oven;
}

// The machine by the window that the owner built for his regulars: four chessmen in the slots, and it pays out.
Prop chessMachine() {
    const Rect cabinet{-150, -230, 300, 330};
    const Rect front = around({0, -60}, 230, 160);
    Prop machine{.face = front.inset(10), .cavity = around({0, 60}, 120, 60)};
    machine.body.dropShadow(box(cabinet, 18)).plate(cabinet, painted(0x2E4F3E), 18, 2.5);
    machine.body.recess(front, painted(0x17281F), 10);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column)
            machine.body.fill(box(Rect{-120.0 + column * 30, -215.0 + row * 30, 30, 30}),
                              (row + column) % 2 ? marble.light : ebony.light);
    machine.body.plate({-150, -160, 300, 12}, brass, 3, 1.5);
    machine.body.recess(around({0, 60}, 140, 70), ebony, 12).plate({-130, 100, 260, 20}, brass, 4, 1.5);
    Picture flap;
    flap.plate(around({0, 60}, 140, 70), brass.darker(0.2), 12).stroke(line({-50, 60}, {50, 60}), ink, 3);
    // It tips up into the cabinet, so that only its lower edge shows under the top of the slot, below the glass.
    machine.leaves = {gathered(flap, {0, 25}, 1, 0.1)};
    machine.faceOnLeaf = false;
    return machine;
}

// The steel door from the kitchen to the office: it swings open on its right-hand hinges, its leaf standing out into
// the kitchen beside the lit corridor.
Prop officeDoor() {
    Prop door = steelDoor(steel, brass);
    door.leaves = {swinging(door.leaves.front().picture, Side::Right, steel)};
    return door;
}

// The pizza warmer on the counter, heated from below; its door is held shut by four dials.
Prop warmer() {
    const Rect shell{-210, -160, 420, 320};
    const Rect window = around({0, -55}, 320, 150);
    Prop cabinet{.face = around({0, 82}, 360, 96), .faceOnLeaf = false, .cavity = window.inset(20)};
    cabinet.body.dropShadow(box(shell, 14)).plate(shell, steel, 14, 2.5).recess(window, painted(0x3A1E14), 8);
    cabinet.body.glow(window.inset(10), amber.light.faded(0.5));
    cabinet.body.recess(around({0, 82}, 380, 110), iron.darker(0.2), 8);
    Picture glassDoor;
    glassDoor.plate(window.inset(-8), steel.lighter(0.1), 10, 2).fill(box(window.inset(4), 6), glass.light.faded(0.3));
    glassDoor.stroke(line(window.at(0.1, 0.2), window.at(0.35, 0.05)), white.faded(0.5), 5);
    cabinet.leaves = {swinging(glassDoor, Side::Left, steel.darker(0.2))};
    return cabinet;
}

// A delivery bag, zipped round three sides.
Prop deliveryBag() {
    const Rect bag{-190, -120, 380, 220};
    Prop held{.face = around({0, -40}, 200, 100), .cavity = around({0, 10}, 260, 150)};
    held.body.dropShadow(box(bag, 20)).plate(bag, tomato.darker(0.2), 20, 2.5).recess(bag.inset(16), ebony, 14);
    Picture lid;
    lid.plate(bag, tomato, 20, 2.5).add(stitches(bag.inset(10), paper.light));
    lid.ball({0, -20}, 46, paper, 2).icon("full-pizza", around({0, -20}, 62), tomato);
    lid.add(tube(svg("M-90-120Q0-190 90-120"), 12, rubber));
    held.leaves = {lifting(lid, Picture().plate(bag, tomato.darker(0.35), 20), 230)};
    return held;
}

// A pizza box as its inner view shows it: the lid lifts, and the order is written inside it.
// Cheese melted over the sauce and a dusting of herbs, with no topping that stands alone: olives strewn over it were
// counted, and the count taken for part of the order.
Picture dusted(Point middle, const Material& herbs) {
    Picture pizza;
    pizza.fill(svg("M-44-18Q-30-46 4-44Q40-42 46-8Q52 26 20 42Q-14 52-38 30Q-56 6-44-18z")
                   .transformed({.tx = middle.x, .ty = middle.y}),
               lemon.light.faded(0.55));
    constexpr int specks = 90;
    for (int index = 0; index < specks; ++index) {
        const double reach = 52 * std::sqrt((index + 0.5) / specks);
        pizza.fill(circle(middle + polar(reach, index * 137.5), 1.4 + (index % 3) * 0.5), herbs.base.faded(0.8));
    }
    return pizza;
}

Prop openingBox(std::string_view emblem, const Material& herbs) {
    const Rect whole = around({0, 10}, 340, 300);
    const Rect lid{whole.x, whole.y, whole.w, 130};
    const Rect base{whole.x, lid.bottom() + 10, whole.w, whole.h - lid.h - 10};
    Prop carton{.cavity = lid.inset(16)};
    carton.body.dropShadow(box(lid, 6)).plate(lid, cardboard.lighter(0.15), 6, 2).recess(lid.inset(10), paper, 4);
    carton.body.dropShadow(box(base, 6)).plate(base, cardboard, 6, 2).recess(base.inset(12), cardboard.darker(0.2), 4);
    const Point middle = base.centre();
    carton.body.ball(middle, 66, crust, 2).ball(middle, 56, tomato, 1).add(dusted(middle, herbs));
    Picture cover;
    cover.dropShadow(box(whole, 6))
        .plate(whole, cardboard, 6, 2)
        .stroke(line(lid.at(0, 1), lid.at(1, 1)), cardboard.dark, 2);
    cover.ball(whole.centre(), 70, paper, 2).icon(emblem, around(whole.centre(), 96), tomato);
    // The tab at the front that lifts the lid.
    cover.add(Picture().solid(svg("M-34-2Q-30 20 0 20Q30 20 34-2Z"), cardboard.lighter(0.1), 2), {0, whole.bottom()});
    carton.leaves = {fading(cover)};
    return carton;
}

// The order slip, with the bill for the evening folded over its middle and clipped there: a tap unclips the fold and
// shows what was ordered.
Prop clippedSlip() {
    Prop slip = note();
    const Rect fold = slip.cavity.inset(-12, -14);
    Picture flap;
    flap.dropShadow(box(fold, 2), 4)
        .add(sheet(box(fold, 2), paper.darker(0.06)))
        .stroke(line(fold.at(0.02, 0.12), fold.at(0.98, 0.12)), paper.dark.faded(0.5), 1.6)
        .add(handwriting(Rect{fold.x + 30, fold.y + 40, fold.w - 120, 40}.inset(0, 4), 2))
        .add(tube(svg("M-10 26v-34a10 10 0 0 1 20 0v44a7 7 0 0 1-14 0v-38"), 3.2, silver), fold.at(0.5, 0));
    slip.leaves = {fading(flap)};
    return slip;
}

// The chef's statuette, with the workshop's stamp on its base: tiny until a lens is held over it.
Prop statuetteView() {
    const Rect base = around({0, 90}, 300, 90);
    Prop view{.face = base, .faceOnLeaf = false, .cavity = base.inset(10)};
    view.body.add(chefStatuette(), {0, -20}, 3.4);
    view.body.plate(base, walnut, 8, 2.5).plate(base.inset(12), brass.lighter(0.2), 4, 1.5);
    // Engraving too fine to make out: marks of every size, as letters are, but far too small.
    Picture engraving;
    for (int mark = 0; mark < 30; ++mark) {
        const double x = -110 + mark * 7.6;
        const double tall = 3 + (mark * 7 % 5);
        engraving.fill(box({x, 90 - tall / 2, 2.6 + mark % 3, tall}), ink.faded(0.55));
    }
    view.leaves = {fading(Picture().plate(base.inset(12), brass.lighter(0.2), 4, 1.5).add(engraving))};
    return view;
}

// The lens is held over the engraving; until then its chalked outline lies there, as for any item that is wanted.
Fitting heldLens() {
    return [](Mount& mount) {
        const Picture& lens = mount.items[mount.task<Drop>().items.front()];
        const Point at = mount.area.at(0.84, 0.45);
        emptyPlace(mount.clip, lens).at(at, mount.area.h * 0.9 / 100).until(mount.first);
        tool(Motion::Hold).draw()(mount);
    };
}

// The burger from the kitchen pass, with something hard beneath its top.
Prop burgerView() {
    Prop view{.cavity = around({0, 20}, 150, 80)};
    view.body.add(Picture().ball({}, 190, paper.lighter(0.1), 2).ball({}, 160, paper, 1), {0, 40});
    view.body.solid(svg("M-140 70H140Q140 130 80 130H-80Q-140 130-140 70Z"), crust, 3);
    view.body.roller(box({-152, 26, 304, 44}, 22), painted(0x6A3A22), 2.5);
    view.body.solid(svg("M-160 30L-120 4H120L160 30L120 44H-120Z"), basil, 2);
    Picture top;
    top.solid(svg("M-140 10Q-140-120 0-120Q140-120 140 10Z"), crust, 3);
    for (const Point seed : {Point{-60, -60}, {-10, -84}, {40, -62}, {80, -80}, {-90, -30}, {20, -30}})
        top.fill(circle(seed, 6), paper.light);
    view.leaves = {sliding(top, {-230, -40}, -20)};
    return view;
}

// The three stages of the office safe, one row for each lamp, in the dials' own numbers.
Picture stageRows(const Symbols& faces, const StagedRules& rules) {
    Picture rows;
    const Rect area = around({}, 300, 240);
    for (int stage = 0; stage < std::ssize(rules.stages); ++stage) {
        const Rect row = area.cell(stage, 1, static_cast<int>(rules.stages.size()));
        rows.ball(row.at(0.12, 0.5), 24, lemon, 2)
            .text(std::to_string(stage + 1), around(row.at(0.12, 0.5), 40), {.size = 30, .color = ink});
        rows.stroke(line(row.at(0.26, 0.5), row.at(0.36, 0.5)), ink, 4);
        for (int dial = 0; dial < 2; ++dial)
            rows.fit(faces.at(rules.stages[stage][dial] - 1), around(row.at(0.52 + dial * 0.3, 0.5), 64));
    }
    return rows;
}

// The faces of the safe's dials: the digits as a keyboard sets them out, 1 to 9 and then 0, so that a turn past 9
// finds the 0 a stranger looks for there.
Symbols safeFaces() {
    Symbols faces = numbers(9);
    faces.push_back(digits(1).front());
    return faces;
}

// Two dials, each turned by the button beneath it, an OK to confirm and three lamps that light in turn.
Fitting stagedDials(const Symbols& faces) {
    return [faces](Mount& mount) {
        const auto& puzzle = mount.puzzle<StagedCode>();
        const Rect area = mount.area;
        mount.clip.put(Picture().recess(area, ebony, 14));
        for (int dial = 1; dial <= 2; ++dial) {
            const Point at = area.at(dial == 1 ? 0.28 : 0.62, 0.42);
            const double scale = area.h * 0.42 / 100;
            mount.clip.put(Picture().ball(at, 56 * scale, mount.trim, 2));
            mount.clip.put(flipbook(faces), puzzle.dialName(dial)).at(at, scale);
            const Picture button = Picture()
                                       .plate(around({}, 56, 40), mount.trim, 10)
                                       .solid(polygon({{-12, 6}, {12, 6}, {0, -8}}), ruby, 1.5);
            mount.clip.put(button, puzzle.buttonName(dial)).at(area.at(dial == 1 ? 0.28 : 0.62, 0.85));
        }
        const Picture ok = Picture().ball({}, 28, emerald, 2).stroke(svg("M-12 0L-3 10L13-10"), paper.light, 6);
        mount.clip.put(ok, puzzle.style().confirm).at(area.at(0.88, 0.85));
        for (int stage = 1; stage <= 3; ++stage) {
            ClipArt lamp(2);
            lamp.put(Picture().ball({}, 12, iron, 1.5)).on(1);
            lamp.put(Picture().glow(around({}, 44), lemon.light).ball({}, 12, lemon, 1.5)).on(2);
            const Point at = area.at(0.86, 0.16 + 0.2 * (stage - 1));
            mount.clip.put(lamp, puzzle.lampName(stage)).at(at);
            mount.clip.put(Picture().text(std::to_string(stage), around(at + Point{-30, 0}, 30),
                                          {.size = 20, .color = paper.light}));
        }
        mount.hint = stageRows(faces, puzzle.rules());
    };
}

// The picture that the kitchen's tiles make once they are in their places: the house's colours in bands that end on
// the tiles' edges, and one of the house's things whole on each tile, so that every tile is told from every other at a
// glance and none spills onto its neighbour.
Picture housePicture() {
    struct Cell {
        std::string_view icon;
        Material ground, colour;
    };
    const Material green = basil.darker(0.1);
    const Material white = paper.lighter(0.1);
    const std::array<Cell, 10> cells{{{"chef-toque", green, paper.light},
                                      {"tomato", green, tomato.lighter(0.1)},
                                      {"full-pizza", white, crust.darker(0.1)},
                                      {"pizza-cutter", tomato, silver},
                                      {"chili-pepper", tomato, lemon},
                                      {"garlic", green, paper.light},
                                      {"cheese-wedge", green, lemon},
                                      {"pizza-slice", white, tomato},
                                      {"mushroom", tomato, marble.light},
                                      {"wine-bottle", tomato, emerald.darker(0.2)}}};
    Picture picture;
    const Rect whole{0, 0, 500, 200};
    for (int index = 0; index < std::ssize(cells); ++index) {
        const Rect cell = whole.cell(index, 5, 2);
        picture.fill(box(cell), cells[index].ground.base).icon(cells[index].icon, cell.inset(16), cells[index].colour);
    }
    return picture;
}

Picture framedPortrait() {
    const Rect frame = around({}, 76, 96);
    Picture portrait;
    portrait.dropShadow(box(frame, 3)).plate(frame, gold, 3, 2).recess(frame.inset(7), painted(0x5A7A8A), 2);
    return portrait.fit(people::figure(chef, {.mood = people::Mood::Happy}), frame.inset(10));
}

// ---- Scenes

Place diningRoom() {
    return interior({.wall = {Pattern::Brick, painted(0x8E4A36)},
                     .floor = {Pattern::Chequer, painted(0xE8E0D0)},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Panelling, painted(0x3E5A3A)},
                     .trim = walnut,
                     .table = painted(0x7A2A22),
                     .light = lamplight,
                     .gloom = 0.6,
                     .leftWall = inShade(Picture().add(playbill("sailboat", tomato), {74, 160})),
                     .rightWall = inShade(Picture().add(
                         window({.width = 80, .height = 120, .frame = walnut, .curtains = tomato}), {74, 170})),
                     .seed = 1});
}

Place pizzaKitchen() {
    return interior({.wall = {Pattern::Tiles, painted(0xE6EEE8)},
                     .floor = {Pattern::Flagstones, painted(0xA8563A)},
                     .ceiling = Ceiling::Pipes,
                     .trim = steel,
                     .table = steel,
                     .light = lamplight,
                     .gloom = 0.55,
                     .seed = 2});
}

Place backOffice() {
    return interior({.wall = {Pattern::Damask, painted(0x2F4A5E)},
                     .floor = {Pattern::Parquet, walnut},
                     .ceiling = Ceiling::Coffered,
                     .dado = Finish{Pattern::Panelling, mahogany},
                     .trim = mahogany,
                     .table = mahogany,
                     .light = lamplight,
                     .gloom = 0.75,
                     .leftWall = inShade(Picture().add(framedView(Distance::City, Sky::Night, 70, 90), {74, 160})),
                     .seed = 3});
}

Picture neonSign() {
    Picture sign;
    sign.glow(around({}, 230, 90), neon.light.faded(0.2));
    sign.stroke(box(around({}, 170, 56), 26), neon.base.faded(0.8), 4)
        .stroke(box(around({}, 170, 56), 26), neon.light.faded(0.7), 1.5);
    // Nothing on it is the shape of anything in the house that is used.
    return sign.icon("knife-fork", around({-52, 0}, 38), neon.light.faded(0.75))
        .icon("wine-glass", around({52, 0}, 38), neon.light.faded(0.75));
}

void drawDiningRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", diningRoom());
    scene.add(fairyLights({80, 118}, {640, 118}, 24, {lamplight, tomato.light, basil.light, paper.light}));
    scene.add(neonSign(), {359, 86});
    scene.add(hangingLamp(70, tomato), {200, 0}).add(hangingLamp(70, tomato), {520, 0});
    const auto bar = scene.add(counter(painted(0x5A2A20), 230, marble), {190, 402});
    scene.add(inShade(bottles(80, 2)), scene.add(wallShelf(walnut, 90), {340, 170})[0].at(0.5));
    scene.add(inShade(chair(walnut, tomato).picture), {262, 452}, 0.8);
    const auto table = scene.add(roundTable(painted(0x7A2A22), 110), {340, 462});

    scene.onWall("zoom2", {104, 160}, 64, photoFrame(gold).showing(cluePart(codes.till, {0})));
    scene.onWall("zoom3", {236, 160}, 84, blackboard(walnut).showing(cluePart(codes.till, {1})));
    scene.on("zoom4", bar[0], 0.3, 70, {cashRegister(brass, walnut), dials(codes.till)});
    scene.on("zoom17", bar[0], 0.75, 76, {warmer(), dials(codes.warmer)});
    scene.on("zoom1", table[0], 0.5, 48, tray(silver, tomato).opened());
    scene.onFloor("zoom11", {460, 336}, 136,
                  {chessMachine(), hollows({{0.2, 0.5}, {0.4, 0.5}, {0.6, 0.5}, {0.8, 0.5}})});
    scene.onFloor("zoom5", {606, 336}, 180, {door(painted(0x3E5A3A), brass), keyhole()});
    scene.passage("main2", {606, 290}, Sign::Up, {564, 200, 84, 140});
    art.screen("zoom5").passage("main2", {359, 300}, Sign::Up, {290, 130, 138, 260});
}

void drawKitchen(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", pizzaKitchen());
    const auto bench = scene.add(counter(steel.darker(0.1), 170, steel), {612, 420});
    scene.add(wallShelf(oak, 120), {140, 92});
    scene.add(hangingLamp(60, steel), {359, 0});
    scene.add(pipework({{262, 240}, {262, 40}}, 28, iron));

    scene.onFloor("zoom6", {262, 350}, 160, pizzaOven());
    scene.onWall("zoom7", {140, 74}, 52, tray(oak, tomato).opened());
    scene.onWall("zoom10", {140, 178}, 86,
                 {puzzlePanel(tomato, brass),
                  tileBoard({.faces = byPicture(cutUp(housePicture(), 5, 2), art.puzzle<TilePuzzle>("zoom10").goal()),
                             .columns = 5})});
    scene.onWall("zoom20", {664, 160}, 72, {puzzlePanel(steel, brass), keyBoard(codes.orders, {.columns = 6})});
    scene.onFloor("door2", {440, 338}, 170, officeDoor());
    scene.onFloor("zoom12", {440, 338}, 170, {officeDoor(), keyhole()});
    scene.passage("main3", {440, 290}, Sign::Up, {400, 200, 80, 140});
    scene.onWall("zoom19", {570, 150}, 70, wallCabinet(oak, brass));
    scene.on("zoom9", bench[0], 0.25, 48, tray(silver, basil).opened());
    scene.on("zoom18", bench[0], 0.72, 70, deliveryBag());
    scene.onFloor("zoom8", {100, 362}, 140, {fridge(painted(0xE8E4D6), steel), dials(codes.fridge)});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", backOffice());
    scene.add(carpet(painted(0x6A2A3A), 250, 60), {230, 452});
    const auto writingDesk = scene.add(desk(mahogany, 230), {250, 410});
    scene.add(tableLamp(emerald), {180, 300});

    // The founder looks down on his safe; the plate beneath his portrait is engraved with its combination.
    scene.add(inShade(framedPortrait()), {110, 140});
    scene.onWall("zoom23", {110, 222}, 70, plaque(brass, walnut).showing(clueRow(codes.wallSafe)));
    scene.onWall("zoom24", {240, 160}, 80, {wallSafe(iron, brass), dials(codes.wallSafe)});
    scene.onWall("zoom14", {380, 150}, 90, curtain(painted(0x6A2A3A)).showing(clueRow(codes.vitrine)));
    scene.onWall("zoom27", {510, 110}, 56, {vent(steel), tool(Motion::Turn, screws())});
    scene.on("zoom13", writingDesk[0], 0.2, 60, drawers(walnut, brass));
    scene.on("zoom26", writingDesk[0], 0.75, 60, {jewelBox(painted(0x2C4C9A), gold), hollows()});
    scene.onFloor("zoom15", {480, 360}, 120, {glassCase(walnut, brass), dials(codes.vitrine)});
    scene.onFloor("zoom22", {620, 350}, 150, {cabinet(mahogany, brass), keyhole()});
    const auto shelf = scene.add(wallShelf(mahogany, 110), {620, 176});
    scene.on("zoom28", shelf[0], 0.5, 70, {strongbox(iron, steel), stagedDials(safeFaces())});
    scene.flat("zoom29", {420, 450}, 130, {trapdoor(oak, iron), keyhole()});
    scene.passage("main2", {80, 446}, Sign::Down);
}

Subject freeingTheChef() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {freedFromChair(chef, {470, 440}, 41),
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {220, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {420, 40, 260, 90}, {530, 170}, 17}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 48}}));
}

void drawCellar(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", cellar({.accent = tomato, .seed = 4}));
    scene.add(sacks(painted(0xE8E0C8)), {600, 460}, 0.8).add(cartons(), {110, 440});
    scene.onFloor("zik", {359, 460}, 598, freeingTheChef());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", clippedSlip().showing(cluePart(codes.till, {2})));
    art.view("iner2", openingBox("full-pizza", painted(0x2A2A2A)).showing(cluePart(codes.orders, {0})));
    art.view("iner5", openingBox("pizza-slice", basil).showing(cluePart(codes.orders, {1})));
    art.view("iner6", openingBox("chili-pepper", tomato.darker(0.3)).showing(cluePart(codes.orders, {2})));
    art.view("iner3", folder(tomato).showing(clueRow(codes.fridge)));
    art.view("iner4", burgerView());
    art.view("iner7",
             note(painted(0xD8E4C4)).showing(stageRows(safeFaces(), art.puzzle<StagedCode>("zoom28").rules())));
    art.view("iner8", {statuetteView().showing(clueRow(codes.warmer)), heldLens()});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Symbols toppings = iconSymbols({"tomato", "mushroom", "olive", "cheese-wedge", "chili-pepper", "bell-pepper"},
                                         {tomato, marble, olive, lemon, ruby, basil});
    const Codes codes{.till = art.code("zoom4", toppings, icon("full-pizza", crust)),
                      .fridge = art.code("zoom8", numbers(10), menuCardPicture()),
                      .vitrine = art.code("zoom15", weather(6), chefStatuette()),
                      .warmer = art.code("zoom17", shapes(6), icon("flame", amber)),
                      .wallSafe = art.code("zoom24", cardSuits(4), gem(glass, Outline::Diamond)),
                      .orders = sequenceOf(art, "zoom20", numbers(24), pizzaBox("full-pizza"))};
    drawDiningRoom(art, codes);
    drawKitchen(art, codes);
    drawOffice(art, codes);
    drawCellar(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level09
