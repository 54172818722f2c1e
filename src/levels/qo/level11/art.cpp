// Someone has stolen a file and hidden it in a car breaker's yard. At night Qo climbs in, works through the wrecks,
// the sheds and the office, finds the file in the parts store and drives it out in the breaker's own truck.
#include "levels/qo/level11/art.h"

#include "levels/puzzles/art/tile_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level11/room.h"

namespace vantorels::levels::qo::level11 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

// Each is named after the thing that it opens.
struct Codes {
    Code gateBox, shedBox, carBox, pipeBox, weightBox, notesBox, gearBox, nineDials, storeLock, symbolBox;
};

Codes codesOf(const LevelArt& art) {
    return {.gateBox = art.code("zoom5", numbers(6), icon("love-letter", truckRed)),
            .shedBox = art.code("zoom16", shapes(6), icon("toolbox", truckRed)),
            .carBox = art.code("zoom23", dicePips(6), icon("car-key", iron)),
            .pipeBox = art.code("zoom32", bars(9), icon("speedometer", steel)),
            .weightBox = art.code("zoom45", gems(6), icon("weight", glass)),
            .notesBox = art.code("zoom47", tools(6), icon("spanner", oilBlue)),
            .gearBox = art.code("zoom48", tallies(6), icon("cog", sodium)),
            .nineDials = art.code("zoom51", numbers(10), icon("computer-fan", emerald)),
            .storeLock = art.code("zoom65", numbers(10), icon("id-card", oilBlue)),
            .symbolBox = art.code("iner5", clockHands(12), icon("stethoscope", ebony.lighter(0.4)))};
}

// The chalk-rimmed hollow of an item, where it belongs.
Fitting placeOf(const LevelArt& art, const Item& item) {
    return inlay(0, 120, hollowFor(art.picture(item)));
}

// Where a tool acts, the chalk outline of that tool.
Fitting toolFor(const LevelArt& art, Motion motion, const Item& item, Picture work = {}) {
    return tool(motion, work.add(hollowFor(art.picture(item)), {}, 0.9));
}

// The crusher's control board: six offset rows of tokens.
Fitting tokenBoard() {
    std::vector<Point> places;
    for (int row = 0; const int cells : {6, 5, 6, 5, 6, 5}) {
        for (int cell = 0; cell < cells; ++cell)
            places.push_back({0.5 + (cell - (cells - 1) / 2.0) * 0.15, 0.09 + 0.164 * row});
        ++row;
    }
    Symbols faces =
        counters(iconSymbols({"spanner", "car-wheel", "cog", "wrench"}, {truckRed, oilBlue, hazard, emerald}), steel);
    faces.insert(faces.begin(), Picture());
    return tileBoard({.faces = faces, .places = places, .size = 44, .ground = tarmac.darker(0.4)});
}

// Number plates on a rack; the one in the middle of the left hangs on a bolt of its own.
Fitting rackBoard() {
    const std::vector<Point> places{{0.2, 0.15}, {0.5, 0.08}, {0.8, 0.15}, {0.4, 0.32},  {0.6, 0.32},
                                    {0.24, 0.5}, {0.5, 0.5},  {0.76, 0.5}, {0.36, 0.74}, {0.62, 0.72},
                                    {0.2, 0.86}, {0.5, 0.92}, {0.8, 0.86}};
    Symbols faces = squareTiles(numbers(12), lemon);
    faces.insert(faces.begin(), Picture());
    return tileBoard({.faces = faces, .places = places, .size = 50, .ground = iron.darker(0.3)});
}

// Road signs that slide in a frame of three by three, with one place above it.
Fitting signBoard() {
    const std::vector<Point> places{{0.5, 0.1},  {0.3, 0.36}, {0.5, 0.36}, {0.7, 0.36}, {0.3, 0.62},
                                    {0.5, 0.62}, {0.7, 0.62}, {0.3, 0.88}, {0.5, 0.88}, {0.7, 0.88}};
    Symbols faces = counters(iconSymbols({"stop-sign", "traffic-lights-red", "car-wheel", "road", "truck", "wrench"},
                                         {truckRed, hazard, oilBlue, steel, emerald, copper}),
                             paper);
    faces.insert(faces.begin(), Picture());
    return tileBoard({.faces = faces, .places = places, .size = 56, .ground = tarmac.darker(0.3)});
}

// A prop that bears, large, the badge of a code whose lock or clue it holds.
Prop badged(Prop prop, const Code& code, Point at, double size = 60) {
    prop.body.fit(motifBadge(code.motif), around(at, size));
    return prop;
}

Prop paperWith(const Picture& clue, const Material& sheet = paper) {
    return note(sheet).showing(clue);
}

Prop wreck(const Material& paint, double width = 340) {
    const Picture car = Picture().add(vintageCar(paint), {}, width / 340);
    return {.body = car, .face = around({0, -20}, width * 0.4, 60), .cavity = around({0, -20}, width * 0.35, 56)};
}

Prop tyreStack(int count) {
    return holder(art::tyres(count));
}

Prop panel(const Material& metal, double width, double height) {
    const Rect plate = around({}, width, height);
    return {.body = Picture()
                        .plate(plate, metal, 10, 2.5)
                        .ball(plate.at(0.06, 0.08), 5, steel)
                        .ball(plate.at(0.94, 0.08), 5, steel),
            .face = plate.inset(18),
            .cavity = plate.inset(30),
            .trim = steel};
}

Prop darkBox() {
    const Rect face = around({}, 320, 120);
    return {.body = Picture().plate(face.inset(-16), iron, 12, 2.5).recess(face, ebony.darker(0.5), 6),
            .contents = Picture().recess(face, painted(0x0E1A14), 6),
            .face = face,
            .cavity = face,
            .trim = steel};
}

Picture codeDigits(std::string_view code) {
    return Picture()
        .glow(around({}, 300, 80), emerald.light.faded(0.4))
        .text(std::string(code), around({}, 290, 60), {.size = 40, .color = rgb(0x9CF07C), .bold = true});
}

// The truck's three jobs, painted on a board by the keyhole: its plate screwed on, its tank filled, its silencer
// screwed up.
Picture truckJobs(const LevelArt& art) {
    Picture board = Picture().plate(around({}, 330, 120), paper, 8, 2);
    board.add(art.picture(numberPlate), {-120, -18}, 0.6).add(art.picture(screwdriver), {-120, 30}, 0.4);
    board.add(art.picture(fuelCan), {0, 0}, 0.7);
    board.add(art.picture(screwdriver), {120, 30}, 0.4).ball({120, -18}, 20, iron, 1.5).ball({120, -18}, 10, ebony);
    return board;
}

// ---- Scenes

void drawYardGate(LevelArt& art, const Codes& codes) {
    Picture far;
    for (const double x : {90.0, 600.0}) far.add(streetLamp(lamplight), {x, 330}, 0.8);
    ScreenArt& scene = art.scene(
        "main1",
        exterior({.sky = Sky::Night,
                  .distance = Distance::City,
                  .ground = {Pattern::Concrete, tarmac},
                  .facades = {{{Pattern::Corrugated, iron.lighter(0.1)}, 0, viewRect.w, 150, Roof::Coping, rust}},
                  .pavement = 30,
                  .light = lamplight,
                  .lamp = {200, 240},
                  .behind = far,
                  .dressing = Picture().add(art::tyres(3), {660, 470}, 0.9).add(puddle(180, moonlight), {420, 460})}));
    scene.onWall("zoom6", {360, 240}, 130,
                 {panel(iron.lighter(0.2), 300, 260), toolFor(art, Motion::Cut, cutter, chains(steel, "bolt-cutter"))});
    scene.onWall("zoom9", {360, 240}, 120, {wreck(truckRed, 300), Fitting{}});
    scene.onWall("zoom1", {110, 230}, 70, {mailbox(truckRed, brass), Fitting{}});
    scene.onFloor("zoom5", {230, 330}, 80,
                  {badged(strongbox(iron, steel), codes.gateBox, {0, -120}), Fitting{}, dials(codes.gateBox)});
    scene.onFloor("zoom7", {560, 335}, 70, {tyreStack(1), toolFor(art, Motion::Cut, cutter, chains(steel))});
    scene.onFloor("zoom8", {640, 340}, 60, tyreStack(1));
    scene.onFloor("zoom10", {480, 335}, 60, {bucket(steel), Fitting{}});
    scene.flat("zoom11", {300, 430}, 110, {manhole(iron), toolFor(art, Motion::Reach, chainHook)});
    scene.onFloor("zoom12", {120, 440}, 100, {holder(art::tyres(2)), toolFor(art, Motion::Reach, chainHook)});
    scene.onFloor("zoom13", {560, 470}, 120, {holder(Furniture(stairs(steel, 4)).picture), hollows()});
    scene.onFloor("zoom2", {660, 450}, 60, holder(art.picture(letter2)));
    scene.onFloor("zoom3", {40, 350}, 50, holder(art.picture(letter3)));
    scene.onFloor("zoom4", {420, 470}, 50, holder(art.picture(letter4)));
    scene.passage("main2", {600, 270}, Sign::Right, {560, 200, 100, 100});
    scene.extras().put(qo::messageBox("qo11_steps"), "pop2").at(Point{359, 112});
}

void drawRamp(LevelArt& art) {
    ScreenArt& scene = art.scene(
        "main2", exterior({.sky = Sky::Night,
                           .distance = Distance::City,
                           .ground = {Pattern::TreadPlate, steel.darker(0.4)},
                           .facades = {{{Pattern::Brick, redBrick.darker(0.3)}, 0, viewRect.w, 170, Roof::Coping}},
                           .pavement = 20,
                           .light = sodium.base,
                           .lamp = {360, 260},
                           .dressing = Picture().add(warningSign("hazard-sign", hazard), {160, 220}, 0.6)}));
    scene.flat("cap2", {360, 380}, 200, {hatch(hazard.darker(0.3), steel), Fitting{}, placeOf(art, rope)});
    scene.passage("main3", {360, 380}, Sign::Down, {300, 330, 120, 90});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", garage({.accent = hazard, .light = sodium.base}));
    const auto bench = scene.add(workbench(oak.darker(0.2), 240), {190, 390});
    const auto rack = scene.add(metalRack(steel.darker(), 140, 2), {600, 330});
    scene.onWall("zoom21", {560, 170}, 60, {wallCabinet(oak, brass), Fitting{}});
    art.screen("zoom21").onFloor("carfront", {480, 440}, 300, {wreck(oilBlue, 340), keyhole()});
    scene.on("zoom15", bench[0], 0.2, 70,
             {badged(toolbox(truckRed, steel), codes.shedBox, {0, -80}).showing(clueRow(codes.shedBox)), Fitting{},
              bigButton()});
    scene.on("zoom16", bench[0], 0.55, 60, {strongbox(steel, brass), Fitting{}, dials(codes.shedBox)});
    scene.on("zoom20", bench[0], 0.88, 50, holder(art.picture(jackRod)));
    scene.on("zoom17", rack[0], 0.3, 60, {crate(pine, iron), toolFor(art, Motion::Cut, cuttingPlier, chains(steel))});
    scene.on("zoom26", rack[0], 0.8, 44, holder(art.picture(circle1)));
    scene.on("zoom27", rack[1], 0.5, 44, holder(art.picture(circle4)));
    scene.onFloor("zoom19", {120, 470}, 100, {wreck(painted(0x5C7A3A), 260), placeOf(art, jack), Fitting{}});
    scene.onWall("zoom23", {400, 140}, 70,
                 {badged(wallSafe(iron, brass), codes.carBox, {0, -100}), dials(codes.carBox)});
    scene.onWall("zoom24", {420, 250}, 60, {cabinet(oak, brass), placeOf(art, lever), Fitting{}});
    scene.onWall("zoom25", {690, 250}, 44, {panel(steel, 120, 160), keyhole()});
    scene.onFloor("chain", {60, 300}, 80, {holder(Picture().add(icon("crossed-chains", steel))), placeOf(art, pulley)});
    scene.onFloor("zoom22", {440, 400}, 130, wreck(oilBlue, 340).showing(clueSlip(codes.carBox)));
    scene.passage("main4", {690, 250}, Sign::Right, {650, 200, 60, 100});
    scene.passage("main2", wayBack, Sign::Down);
    scene.extras().put(qo::messageBox("qo11_back_door"), "pop1").at(Point{359, 112});
}

void drawCompressorShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", workshop({.accent = oilBlue, .light = lamplight}));
    const auto bench = scene.add(workbench(pine.darker(0.3), 260), {460, 400});
    scene.add(Furniture(oilDrum(oilBlue)).picture, {680, 470});
    scene.onFloor("pump", {130, 460}, 150, {machine(oilBlue, brass), Fitting{}, placeOf(art, airGun), Fitting{}});
    scene.onWall("zoom31", {300, 130}, 70,
                 {panel(steel, 240, 120).showing(clueRow(codes.pipeBox)), placeOf(art, gauge)});
    scene.onWall("zoom32", {420, 130}, 60,
                 {badged(fuseBox(painted(0x7D8A80), steel), codes.pipeBox, {0, -110}), dials(codes.pipeBox)});
    scene.onWall("zoom34", {580, 150}, 90, {puzzlePanel(iron, brass), tokenBoard()});
    scene.on("zoom33", bench[0], 0.1, 60, holder(art.picture(numberPlate)));
    scene.on("zoom35", bench[0], 0.3, 44, holder(art.picture(glove)));
    scene.on("zoom36", bench[0], 0.5, 60, {bucket(steel), placeOf(art, glove)});
    scene.on("zoom37", bench[0], 0.7, 44, holder(art.picture(circle2)));
    scene.on("zoom39", bench[0], 0.9, 60, {puzzleBox(iron, copper), hollows()});
    scene.onWall("zoom38", {250, 260}, 70, {wallCabinet(steel, brass), placeOf(art, glassPiece)});
    scene.onFloor("zoom57", {600, 470}, 60, holder(art.picture(emptyCan)));
    scene.passage("main5", {690, 300}, Sign::Right, {650, 240, 60, 100});
    scene.passage("main3", wayBack, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main5", office({.accent = hazard, .light = lamplight}));
    const auto table = scene.add(desk(oak, 240), {360, 450});
    const auto shelf = scene.add(wallShelf(oak, 200), {130, 120});
    for (int n = 0; n < 4; ++n)
        scene.on("zoom" + std::to_string(41 + n), shelf[0], 0.12 + 0.25 * n, 44, holder(art.picture(weights[n])));
    scene.onWall("zoom45", {90, 220}, 60,
                 {badged(wallSafe(steel, brass), codes.weightBox, {0, -100}), Fitting{}, dials(codes.weightBox)});
    scene.onWall("zoom46", {180, 210}, 50, paperWith(clueRow(codes.notesBox)));
    scene.onWall("zoom47", {270, 220}, 60,
                 {badged(wallSafe(iron, steel), codes.notesBox, {0, -100}), Fitting{}, dials(codes.notesBox)});
    scene.onWall(
        "zoom48", {370, 200}, 70,
        {badged(machine(sodium.darker(0.3), steel), codes.gearBox, {0, -120}).showing(clueRow(codes.gearBox)),
         placeOf(art, powerDriver), placeOf(art, gear1), bigButton(), dials(codes.gearBox), placeOf(art, gear2)});
    scene.onWall("zoom49", {480, 200}, 70, {darkBox().showing(codeDigits(computerCode)), Fitting{}});
    scene.on("zoom50", table[0], 0.5, 90,
             {badged(computer(painted(0xCFC6AC), false), codes.nineDials, {0, -150}).showing(clueRow(codes.nineDials)),
              Fitting{}, digitBoard()});
    scene.onWall("zoom51", {590, 200}, 70,
                 {badged(strongbox(iron, gold), codes.nineDials, {0, -110}), dials(codes.nineDials)});
    scene.onWall("zoom52", {590, 110}, 60, {puzzlePanel(steel, hazard), placeOf(art, symbol), wheelBoard()});
    scene.onFloor("zoom53", {140, 470}, 70, {chest(oak, iron), placeOf(art, wheel)});
    scene.onFloor("zoom54", {230, 470}, 50, holder(art.picture(tube)));
    scene.on("zoom56", table[0], 0.1, 44, holder(art.picture(circle3)));
    scene.on("zoom30", table[0], 0.9, 44, holder(art.picture(cluePaper)));
    scene.onWall("zoom59", {585, 300}, 70,
                 {puzzlePanel(iron, steel), placeOf(art, button), Fitting{}, pairMazeBoard()});
    scene.onWall("zoom60", {680, 280}, 50, {panel(steel, 120, 160), keyhole()});
    scene.passage("main6", {680, 280}, Sign::Right, {640, 220, 70, 120});
    scene.passage("main4", wayBack, Sign::Down);
}

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main6", storeroom({.accent = truckRed, .light = lamplight}));
    const auto rack = scene.add(metalRack(steel.darker(), 200, 3), {170, 380});
    const auto bench = scene.add(workbench(oak.darker(0.2), 220), {560, 420});
    scene.onWall("zoom58", {360, 140}, 60, {panel(steel, 160, 160), placeOf(art, spring)});
    scene.on("zoom61", rack[0], 0.2, 50, holder(art.picture(gasCylinder)));
    scene.on("zoom69", rack[0], 0.55, 44, holder(art.picture(piece1)));
    scene.on("zoom70", rack[0], 0.85, 50, holder(art.picture(fullCan)));
    scene.on("zoom71", rack[1], 0.25, 44, holder(art.picture(glassPiece)));
    scene.on("zoom72", rack[1], 0.7, 44, holder(art.picture(screwdriver)));
    scene.on("zoom62", bench[0], 0.2, 70, {chest(walnut, brass), placeOf(art, gasRod), keyhole()});
    scene.on("zoom64", bench[0], 0.55, 50, {strongbox(steel, brass), keyhole()});
    scene.on("zoom68", bench[0], 0.85, 60, {toolbox(oilBlue, steel), Fitting{}});
    scene.onWall("zoom63", {470, 150}, 80, {puzzlePanel(iron, brass), Fitting{}, rackBoard()});
    scene.onWall("zoom67", {620, 140}, 80, {puzzlePanel(steel, truckRed), signBoard()});
    scene.onWall("zoom65", {370, 270}, 60,
                 {badged(locker(oilBlue, steel), codes.storeLock, {0, -120}), dials(codes.storeLock)});
    scene.onWall("zoom66", {450, 280}, 44, holder(art.picture(licence)));
    scene.passage("main7", {690, 300}, Sign::Right, {650, 240, 60, 100});
    scene.passage("main5", wayBack, Sign::Down);
}

void drawTruckBay(LevelArt& art) {
    ScreenArt& scene = art.scene("main7", garage({.accent = truckRed, .light = sodium.base, .seed = 2}));
    scene.add(icon("truck", truckRed), {360, 330}, 3.6);
    scene.onFloor(
        "zoom74", {200, 430}, 90,
        {panel(truckRed, 260, 140), placeOf(art, numberPlate), toolFor(art, Motion::Turn, screwdriver, screws())});
    scene.onWall("zoom75", {420, 300}, 60, {hatch(truckRed, steel), Fitting{}, placeOf(art, fuelCan)});
    scene.onFloor("zoom76", {560, 450}, 70,
                  {panel(steel.darker(), 220, 120), toolFor(art, Motion::Turn, screwdriver, screws())});
    scene.onWall("zoom77", {300, 270}, 60, {panel(truckRed, 200, 160).showing(truckJobs(art)), keyhole(), Fitting{}});
    scene.passage("main6", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    const auto pieces = [&art](const std::string& label, const std::string& clip, const Code& code,
                               const std::array<Item, 4>& items, Picture sheet) {
        // The pieces lie where their children are named: i1, i3, i2 and i4 for the first to the fourth.
        const char* names[4]{"i1", "i3", "i2", "i4"};
        ClipArt found;
        for (int n = 0; n < 4; ++n) {
            const Point at{-150.0 + 100 * n, 0};
            sheet.add(hollowFor(art.picture(items[n])), at, 0.9);
            found
                .put(Picture().add(art.picture(items[n]), {0, -30}, 0.7).add(cluePart(code, {n}), {0, 40}, 0.5),
                     names[n])
                .at(at);
        }
        art.view(label, holder(sheet)).extras().put(found, clip).at(Point{viewRect.w / 2, 232});
    };
    pieces("iner1", "postcard", codes.gateBox, {letter1, letter2, letter3, letter4},
           Picture().plate(around({}, 460, 200), paper.darker(0.1), 10, 2));
    pieces("iner7", "glassclue", codes.weightBox, {weight1, weight2, weight3, weight4},
           Picture().plate(around({}, 460, 200), glass.darker(0.2), 10, 2));
    art.view("iner2", {holder(art.picture(hook)), placeOf(art, chain)});
    art.view("iner3", {holder(art.picture(keyBox)), keyhole()});
    art.view("iner4", {holder(art.picture(viseRod)), placeOf(art, viseHandle)});
    art.view("iner5",
             {badged(chest(ebony.lighter(0.2), gold), codes.symbolBox, {0, -130}).showing(clueRow(codes.symbolBox)),
              placeOf(art, stethoscope), dials(codes.symbolBox)});
    art.screen("iner5").onWall("symbols", {359, 400}, 300, {panel(iron, 420, 90), hollows()});
    art.view("iner6", paperWith(art.goal("zoom34")));
    art.view("iner8", holder(art.picture(idCard)).showing(clueRow(codes.storeLock)));
    art.view("iner9", {holder(art.picture(carJack)), placeOf(art, jackRod)});
    art.view("iner10", {holder(art.picture(emptyCan)), Fitting{}, placeOf(art, funnel), placeOf(art, fullCan)});
    art.view("iner11", {holder(art.picture(gasCylinder)), placeOf(art, tube), placeOf(art, drillBit)});
    art.view("iner12", {paperWith(art.goal("zoom67"), painted(0xD8E4EC)), Fitting{}});
    art.view("iner13", {paperWith(art.goal("zoom63")), Fitting{}});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawYardGate(art, codes);
    drawRamp(art);
    drawShed(art, codes);
    drawCompressorShed(art, codes);
    drawOffice(art, codes);
    drawStore(art, codes);
    drawTruckBay(art);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level11
