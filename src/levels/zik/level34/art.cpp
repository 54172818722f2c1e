// A bottling plant at night: someone has tainted its sodas. Zik comes in by the loading yard, works through the
// foreman's office, the bottling hall and the crate store, and tests the three sodas at the lab bench.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/shift.h"
#include "levels/zik/level34/puzzles.h"
#include "levels/zik/level34/room.h"

namespace vantorels::levels::zik::level34 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

struct Codes {
    Code gate, guard, capLock, cabinet, store;
};

constexpr Material plantRed = painted(0xB3262A);
constexpr Material cream = painted(0xE8DCC0);
constexpr Material colaBrown = painted(0x5A2E1C);
constexpr Material orangePop = painted(0xE8822A);
constexpr Material limePop = painted(0x7DB83A);
constexpr Material tileWhite = painted(0xC9D2CC);
constexpr Color sodiumLight = rgb(0xFFC27A);
constexpr Color stripLight = rgb(0xE4F2F0);
constexpr Material cardboard = painted(0xB08A5A);
constexpr Color chalkWhite = rgb(0xF2EFE6, 0.85);

Prop still(const Picture& picture) {
    return {.body = picture};
}

// A clue on a card, pinned where the work of the plant is written up.
Prop pinnedCard(const Picture& clue, const Material& card = paper) {
    const Rect sheet = around({}, 300, 220);
    Prop note{.cavity = sheet.inset(26)};
    note.body.dropShadow(box(sheet)).solid(box(sheet, 4), card, 2);
    note.body.fill(box({sheet.x, sheet.y, sheet.w, 26}, 4), plantRed.base);
    for (const Point pin : {sheet.at(0.06, 0.06), sheet.at(0.94, 0.06)}) note.body.ball(pin, 7, steel, 1);
    return note.showing(clue);
}

// ---- Items

Picture soda(std::string_view shape, const Material& glass, std::string_view fruit, bool sealed) {
    Picture bottle = icon(shape, glass);
    if (sealed) bottle.ball({0, -44}, 9, steel, 1.2);
    return bottle.icon(fruit, around({0, 14}, 30), cream);
}

Picture cap(const Material& paint, std::string_view fruit) {
    return icon("bottle-cap", paint).icon(fruit, around({0, 4}, 34), cream);
}

void drawItems(LevelArt& art) {
    art.item(greenButton, items::tile(Outline::Round, emerald, "cargo-crane"));
    art.item(redButton, items::tile(Outline::Triangle, ruby, "cargo-crane"));
    art.item(shovel, icon("spade", steel));
    art.item(rod, items::rod(iron));
    art.item(ironBox, items::smallBox(iron, steel));
    art.item(screwdriver, icon("screwdriver", amber));
    art.item(accessCard, items::accessCard(plantRed));
    art.item(powderBox, icon("powder", silver));
    art.item(scissors, icon("scissors", steel));
    art.item(fingerPrint, items::paperScrap(paper, "finger-print"));
    art.item(drawerKey, items::key(brass, Bow::Trefoil));
    art.item(microscope, icon("microscope", steel));
    art.item(reagent, icon("round-bottom-flask", sapphire));
    art.item(indicator, icon("fizzing-flask", amethyst));
    art.item(crowbar, icon("crowbar", ruby));
    art.item(tape, items::tapeRoll(lemon));
    art.item(doorKey, items::key(silver, Bow::Square));
    art.item(stand, icon("test-tube-rack", steel));
    art.item(cola, soda("soda-bottle", colaBrown, "coffee-beans", true));
    art.item(orangeade, soda("water-bottle", orangePop, "orange", true));
    art.item(limeade, soda("square-bottle", limePop, "lemon", true));
    art.item(colaSample, soda("soda-bottle", colaBrown, "coffee-beans", false));
    art.item(orangeSample, soda("water-bottle", orangePop, "orange", false));
    art.item(limeSample, soda("square-bottle", limePop, "lemon", false));
    art.item(dropper, icon("eyedropper", glass));
    art.item(drill, icon("drill", plantRed));
    art.item(lever, items::lever(plantRed, steel));
    art.item(thermometer, icon("thermometer-scale", silver));
    art.item(knife, icon("bowie-knife", steel));
    art.item(brush, icon("paint-brush", oak));
    art.item(parcel, icon("cardboard-box-closed", cardboard));
    art.item(craneBox, icon("cardboard-box-closed", plantRed));
    art.item(opener, icon("corkscrew", steel));
    art.item(burner, icon("gas-stove", steel));
    art.item(colaCap, cap(colaBrown, "coffee-beans"));
    art.item(orangeCap, cap(orangePop, "orange"));
    art.item(limeCap, cap(limePop, "lemon"));
}

// ---- Places

Place loadingYard() {
    Exterior yard{.sky = Sky::Night,
                  .distance = Distance::City,
                  .ground = {Pattern::Concrete, stone.darker(0.2)},
                  .facades = {{{Pattern::Brick, redBrick.darker(0.15)}, -10, 730, 96, Roof::Coping, stone}},
                  .light = sodiumLight,
                  .lamp = {359, 200},
                  .seed = 34};
    yard.lamps.add(streetLamp(sodiumLight), {40, 330}, 0.9);
    yard.dressing.add(warningSign("forklift"), {640, 140}).add(cartons(), {690, 388}, 0.9).add(tyres(), {30, 420});
    return exterior(yard);
}

Place foremansOffice() {
    Interior room{.wall = {Pattern::Riveted, painted(0x5E6E63)},
                  .floor = {Pattern::TreadPlate, steel.darker(0.3)},
                  .ceiling = Ceiling::Lamps,
                  .dado = Finish{Pattern::Tiles, cream.darker(0.1)},
                  .trim = plantRed.darker(0.3),
                  .light = stripLight,
                  .lamp = {359, 120},
                  .gloom = 0.72,
                  .seed = 2};
    room.dressing.add(window({.kind = WindowKind::Sash,
                              .width = 150,
                              .height = 100,
                              .frame = steel.darker(0.2),
                              .sky = Sky::Night,
                              .distance = Distance::City}),
                      {470, 130});
    return interior(room);
}

Place bottlingHall() {
    Interior room{.wall = {Pattern::Tiles, tileWhite.darker(0.2)},
                  .floor = {Pattern::Chequer, {rgb(0x8A2C28), rgb(0x6A2420), rgb(0x401612)}},
                  .ceiling = Ceiling::Lamps,
                  .trim = steel.darker(0.3),
                  .light = stripLight,
                  .lamp = {359, 150},
                  .gloom = 0.7,
                  .seed = 3};
    room.dressing.add(pipework({{20, 70}, {700, 70}}, 12, steel), {})
        .add(pipework({{80, 70}, {80, 240}}, 10, copper), {})
        .add(bottles(90, 3), {660, 250});
    return interior(room);
}

Place crateStore() {
    Interior room{.wall = {Pattern::Corrugated, painted(0x4A5A64)},
                  .floor = {Pattern::Concrete, stone.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .trim = iron,
                  .light = sodiumLight,
                  .lamp = {330, 120},
                  .gloom = 0.8,
                  .seed = 4};
    room.lamps.add(hangingLamp(60, iron, sodiumLight), {330, 40});
    return interior(room);
}

// ---- Boards

// Twenty-seven switches in three rows of nine; the middle switch of each row is wired to nothing, and says so.
ClipArt switchClip() {
    const auto face = [](bool up) {
        Picture picture;
        picture.plate(around({}, 80, 100), iron, 8).recess(around({}, 34, 70), ebony, 12);
        picture.ball({0, up ? -22.0 : 22.0}, 18, up ? lemon : steel, 1.5);
        return picture.hitArea(box(around({}, 90, 110)));
    };
    return flipbook({face(false), face(true)});
}

Picture switchPattern(bool withEither) {
    Picture chart;
    const Rect grid = around({}, 540, 180);
    const Layout goal = SwitchRules::goal();
    chart.plate(grid.inset(-16), cream, 8, 2);
    for (int cell = 1; cell <= SwitchRules::count; ++cell) {
        const Point at = grid.cell(cell - 1, SwitchRules::columns, SwitchRules::rows).centre();
        const int face = goal[cell - 1];
        if (face == SwitchRules::Either) {
            if (withEither) chart.stroke(line(at + Point{-14, -14}, at + Point{14, 14}), ink.faded(0.5), 4);
            continue;
        }
        chart.solid(box(around(at, 40, 40), 6), face == SwitchRules::Up ? lemon : iron, 2);
        chart.add(Picture().solid(svg(face == SwitchRules::Up ? "M0-12L10 6H-10z" : "M0 12L10-6H-10z"), ebony), at);
    }
    return chart;
}

Fitting switchBoard(const Picture& motif) {
    return [motif](Mount& mount) {
        const Rect grid = around(mount.area.centre() + Point{0, 10}, mount.area.w * 0.94, mount.area.h * 0.74);
        mount.clip.put(Picture().recess(grid.inset(-8), ebony, 8));
        for (int cell = 1; cell <= SwitchRules::count; ++cell) {
            const Point at = grid.cell(cell - 1, SwitchRules::columns, SwitchRules::rows).centre();
            const double scale = std::min(grid.w / SwitchRules::columns, grid.h / SwitchRules::rows) / 116;
            mount.clip.put(switchClip(), SwitchRules::name(cell)).at(at, scale);
        }
        // The unwired middle column wears a plain cover strip, so that it reads as apart from the rest.
        const Rect middle = grid.cell(4, SwitchRules::columns, 1);
        mount.clip.put(Picture().stroke(box(middle.inset(4), 6), ink.faded(0.6), 2)).untouchable();
        mount.badge = motifBadge(motif);
        mount.goal = switchPattern(true).fit(mount.badge, around({300, -110}, 70));
        mount.hint = switchPattern(true);
    };
}

// Four bottles of the lanes: a shape for each, not only a colour.
std::vector<Picture> laneBottles() {
    return {icon("soda-bottle", colaBrown), icon("water-bottle", orangePop), icon("square-bottle", limePop),
            icon("spiral-bottle", sapphire)};
}

Picture lanesPicture(const Layout& layout, bool withSpare) {
    const std::vector<Picture> faces = laneBottles();
    Picture picture;
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        const double y = -110 + 110.0 * lane;
        picture.plate({-260, y - 40, 420, 80}, steel.darker(0.2), 10, 2);
        for (int place = 0; place < 3; ++place)
            picture.add(faces[layout[lane * 3 + place] - 1], {-200 + 130.0 * place, y}, 0.7);
    }
    if (withSpare) picture.add(faces[layout[9] - 1], {240, 0}, 0.7);
    return picture;
}

Fitting bottleLanes(const Picture& motif) {
    return [motif](Mount& mount) {
        const Rect belt = mount.area.inset(20);
        const std::vector<Picture> faces = laneBottles();
        ClipArt bottle = flipbook(faces);
        Picture ground;
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = belt.cell(lane, 1, LaneRules::lanes).inset(6);
            ground.plate({track.x, track.y, track.w * 0.72, track.h}, steel.darker(0.3), 10, 2);
            for (double x = track.x + 20; x < track.x + track.w * 0.72; x += 36)
                ground.stroke(line({x, track.y + 6}, {x, track.bottom() - 6}), ink.faded(0.5), 2);
            // A chalk arrow at each lane's head: the spare goes in there.
            ground.stroke(line({track.x - 8, track.centre().y}, {track.x + 30, track.centre().y}), chalkWhite, 5);
        }
        const Rect standArea{belt.x + belt.w * 0.78, belt.centre().y - 70, belt.w * 0.2, 140};
        ground.plate(standArea, plantRed, 12, 2)
            .text("HOLD", {standArea.x, standArea.bottom() - 34, standArea.w, 30}, {.size = 20, .color = white});
        mount.clip.put(ground);
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = belt.cell(lane, 1, LaneRules::lanes).inset(6);
            const double scale = track.h * 0.9 / 100;
            for (int place = 0; place < 3; ++place) {
                const Point at{track.x + track.w * 0.72 * (place + 0.5) / 3, track.centre().y};
                mount.clip.put(bottle, LaneRules::name(lane * 3 + place + 1)).at(at, scale);
            }
        }
        mount.clip.put(bottle, LaneRules::name(LaneRules::spare))
            .at(standArea.centre() + Point{0, -14}, standArea.w * 0.8 / 100);
        mount.badge = motifBadge(motif);
        mount.goal = lanesPicture(LaneRules::goal(), true).fit(mount.badge, around({300, -160}, 70));
        mount.hint = lanesPicture(LaneRules::goal(), true);
    };
}

// Nine label faces of the lab's tray: numbered bottle labels.
Symbols trayLabels() {
    Symbols labels;
    const Symbols marks = numbers(9);
    for (int index = 0; index < 9; ++index)
        labels.push_back(Picture().plate(around({}, 96, 96), cream, 10, 2).add(marks[index], {}, 0.7));
    return labels;
}

Fitting labelTray() {
    return [](Mount& mount) {
        shiftBoard(trayLabels()).draw()(mount);
        // Only the corners and the middle count: the goal leaves the other places bare.
        const Layout goal = mount.puzzle<Shift>().goal();
        const Symbols labels = trayLabels();
        Picture card;
        for (int position = 1; position <= 9; ++position) {
            const Point at = around({}, 300).cell(position - 1, 3, 3).centre();
            if (position % 2 == 1)
                card.add(labels[goal[position - 1] - 1], at);
            else
                card.stroke(box(around(at, 90, 90), 8), chalkWhite, 3);
        }
        mount.goal = card;
        mount.hint = card;
    };
}

// ---- The lab bench: each step of the test has its place on it.

const Rect benchTop = around({0, 20}, 640, 300);

Prop labTable() {
    Picture bench;
    bench.dropShadow(box(benchTop, 10)).plate(benchTop, tileWhite, 10, 2);
    bench.plate({benchTop.x, benchTop.bottom() - 40, benchTop.w, 40}, steel.darker(0.2), 6, 2);
    return {.body = bench, .face = benchTop};
}

Fitting stepAt(Point at, double size, bool stays) {
    const Fitting fitting = Fitting(inlay(0, size)).in(around(at, size, size));
    return stays ? fitting.kept() : fitting;
}

Subject labTest() {
    return Subject(labTable(), stepAt({0, -20}, 130, true), stepAt({0, 90}, 90, true), stepAt({0, -60}, 90, true),
                   stepAt({200, -40}, 90, true), stepAt({-120, -80}, 80, false), stepAt({-220, -40}, 90, true),
                   stepAt({110, -80}, 90, false), stepAt({200, 80}, 90, true), stepAt({-120, -80}, 80, false),
                   stepAt({110, -80}, 90, false), stepAt({-220, 80}, 90, true), stepAt({-120, -80}, 80, false),
                   stepAt({110, -80}, 90, false));
}

// ---- Props of the plant's own

// The end of the bottling line: three lanes of rollers on steel legs, and the spare's stand beside them.
Prop conveyor() {
    const Rect top = around({0, -190}, 600, 340);
    Picture line;
    line.contactShadow({0, 0}, 600);
    for (const double x : {-270.0, 270.0}) line.roller(box({x - 12, top.bottom() - 10, 24, 30}, 4), steel, 1.5);
    line.dropShadow(box(top, 14)).plate(top, steel.darker(0.35), 14, 2).recess(top.inset(10), ebony.lighter(0.1), 10);
    return {.body = line, .face = top.inset(14)};
}

// ---- Scenes

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", crateStore());
    const auto rack = scene.add(metalRack(steel.darker(), 160, 3), {620, 380}, 0.9);
    scene.add(crateStack(pine.darker(0.2), 3), {110, 390}, 0.8);
    scene.onWall(
        "zoom33", {140, 170}, 110,
        {puzzlePanel(iron, brass).showing(clueRow(codes.cabinet)), switchBoard(icon("lightning-frequency", lemon))});
    scene.onFloor("zoom34", {360, 330}, 150, machine(painted(0xD9A62A), steel));
    scene.onFloor("zoom35", {250, 450}, 80, {crate(cardboard, iron), tool(Motion::Cut, ropes())});
    scene.onFloor("zoom36", {470, 450}, 80, {crate(cardboard.darker(0.1), iron), tool(Motion::Cut, ropes())});
    scene.onWall("zoom37", {560, 150}, 80, {locker(painted(0x4C7391)), dials(codes.store)});
    scene.on("zoom38", rack[1], 0.5, 80, {puzzlePanel(steel, brass), labelTray()});
    scene.on("zoom39", rack[0], 0.5, 50, still(Picture().plate(around({}, 120, 80), oak, 6)));
    scene.passage("main3", {359, 446}, Sign::Down);
}

void drawHall(LevelArt& art, const Codes&) {
    ScreenArt& scene = art.scene("main3", bottlingHall());
    scene.onFloor("zoom41", {300, 430}, 240, {conveyor(), bottleLanes(icon("factory", steel))});
    scene.onWall("zoom28", {110, 160}, 80, pinnedCard(art.goal("zoom33")));
    scene.onWall("zoom30", {620, 200}, 70, {fuseBox(painted(0x7D8A80), steel), Fitting(), bigButton(emerald)});
    scene.onFloor("shutterdoor2", {560, 320}, 170, steelDoor(steel.darker(0.2), plantRed));
    scene.passage("main4", {560, 260}, Sign::Up, {510, 180, 100, 130});
    scene.onFloor("zoom32", {120, 450}, 70, still(Picture().plate(around({}, 200, 100), steel, 8)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", foremansOffice());
    const auto desk = scene.add(art::desk(walnut, 260), {330, 392});
    const auto shelf = scene.add(wallShelf(oak, 140), {620, 240});
    scene.onWall("zoom16", {120, 140}, 80, {wallSafe(iron, brass), dials(codes.capLock)});
    scene.onFloor("zoom19", {110, 440}, 90, {cabinet(walnut, brass), dials(codes.cabinet)});
    scene.onWall("zoom17", {250, 120}, 60, pinnedCard(clueRow(codes.guard)));
    scene.onWall("zoom18", {350, 120}, 60, pinnedCard(clueRow(codes.gate)));
    scene.onWall("zoom26", {470, 230}, 60, pinnedCard(art.goal("zoom41")));
    scene.on("zoom20", desk[0], 0.15, 46, still(Picture().plate(around({}, 140, 90), steel, 6)));
    scene.on("zoom23", desk[0], 0.4, 44, still(Picture().plate(around({}, 140, 90), paper, 6)));
    scene.on("zoom27", desk[0], 0.65, 44, still(Picture().plate(around({}, 140, 90), walnut, 6)));
    scene.onFloor("zoom21", {250, 455}, 70, {drawers(walnut, brass), keyhole()});
    scene.on("zoom24", shelf[0], 0.5, 46, still(Picture().plate(around({}, 140, 90), oak, 6)));
    scene.onFloor("zoom22", {640, 450}, 60, still(Picture().plate(around({}, 160, 90), iron, 6)));
    scene.onFloor("zoom25", {540, 450}, 60, still(Picture().plate(around({}, 160, 90), cardboard, 6)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", loadingYard());
    scene.onFloor("shutterdoor", {470, 330}, 200, steelDoor(steel.darker(0.2), plantRed));
    scene.passage("main3", {470, 250}, Sign::Up, {410, 160, 120, 150});
    scene.onFloor("zoom10", {140, 330}, 150, {door(painted(0x3F5A6A), brass), keyhole()});
    scene.onWall("zoom9", {620, 220}, 60, {fuseBox(plantRed, steel), Fitting(), Fitting()});
    scene.onWall("zoom1", {290, 170}, 60, {wallSafe(iron, brass), dials(codes.gate)});
    scene.onFloor("zoom4", {330, 440}, 110, dirtMound(painted(0xC8A86A)));
    scene.onWall("zoom5", {290, 260}, 60, looseBricks(redBrick));
    scene.onFloor("zoom7", {560, 445}, 70, manhole(iron));
    scene.onFloor("zoom2", {680, 440}, 50, still(Picture().plate(around({}, 160, 90), pine, 6)));
    scene.onFloor("zoom3", {220, 460}, 50, still(Picture().plate(around({}, 160, 90), iron, 6)));
    scene.onFloor("zoom6", {60, 460}, 50, still(Picture().plate(around({}, 160, 90), cardboard, 6)));
    scene.passage("main2", {680, 320}, Sign::Right, {650, 260, 60, 100});

    ScreenArt& room = art.screen("zoom10");
    room.onFloor("zoom11", {250, 330}, 120, {locker(painted(0x4C7391)), Fitting()});
    room.onFloor("zoom12", {460, 330}, 100, telephone(plantRed, brass));
    room.onWall("zoom13", {360, 160}, 60, pinnedCard(clueRow(codes.store)));
    room.onWall("zoom14", {250, 160}, 60, {wallSafe(iron, brass), dials(codes.guard)});
    room.onFloor("zoom15", {560, 400}, 50, still(Picture().plate(around({}, 160, 90), oak, 6)));
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", strongbox(iron, steel));
    art.view("iner2", {crate(cardboard, iron), tool(Motion::Cut, ropes())});
    art.view("iner3", {crate(plantRed, iron), tool(Motion::Cut, ropes())});
    art.view("iner4", props::bottle(colaBrown));
    art.view("iner7", props::bottle(orangePop));
    art.view("iner8", props::bottle(limePop));
    // The three caps, each with one sign of the safe's code printed inside.
    const Rect tray = around({}, 560, 220);
    Picture empty;
    empty.dropShadow(box(tray, 14)).plate(tray, steel, 14).recess(tray.inset(12), ebony, 8);
    ClipArt found;
    const std::vector<Picture> caps{art.picture(colaCap), art.picture(orangeCap), art.picture(limeCap)};
    for (int index = 0; index < 3; ++index) {
        const Point at = tray.inset(16).cell(index, 3).centre();
        empty.add(hollowFor(caps[index]), at, 1.4);
        found
            .put(Picture().ball({}, 66, cream, 2).add(cluePart(codes.capLock, {index}), {}, 0.9),
                 "cap" + std::to_string(index + 1))
            .at(at, 1.4);
    }
    art.view("iner5", still(empty)).extras().put(found, "caps").at(Point{viewRect.w / 2, 232});
    art.view("iner6", labTest());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.gate = art.code("zoom1", numbers(10), icon("truck", plantRed)),
                      .guard = art.code("zoom14", clockHands(12), icon("pocket-watch", gold)),
                      .capLock = art.code("zoom16", dicePips(6), icon("bottle-cap", plantRed)),
                      .cabinet = art.code("zoom19", romanNumerals(10), icon("fizzing-flask", amethyst)),
                      .store = art.code("zoom37", letters(10), icon("forklift", lemon))};
    drawStore(art, codes);
    drawHall(art, codes);
    drawOffice(art, codes);
    drawYard(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level34
