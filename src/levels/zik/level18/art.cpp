// A smuggler has come ashore and gone again, leaving wet footprints. Zik follows them along the quay, up the gangway
// of his ship and down to the brig, where the evidence he hid is read at last.
#include "levels/zik/framework/art.h"

#include <array>

#include "art/kit.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/level18/room.h"

namespace vantorels::levels::zik::level18 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code crateHorn, gateLock, chartChest, deckGrid, panelLock, wheelhouse, cabinLock, counters, bells, boxTiles;
};

constexpr Material tarredWood = painted(0x4A3A2C);
constexpr Material seaBlue = painted(0x2E5C7A);

// ---- Items

void drawItems(LevelArt& art) {
    art.item(cutter, icon("bolt-cutter", steel));
    art.items({gateKey, hatchKey}, key(brass, Bow::Trefoil));
    art.items({button3, button4, button5, button6}, pushButton(paper, brass).icon("anchor", around({}, 48), seaBlue));
    art.item(button7, pushButton(paper, ruby).icon("ship-wheel", around({}, 50), ruby));
    art.item(plungerRubber, icon("plunger", rubber));
    art.item(plunger, Picture().add(icon("plunger", rubber)).add(items::stick(walnut), {0, -30}, 0.6));
    art.item(flask, icon("round-bottom-flask", glass));
    art.item(spanner, icon("spanner", silver));
    art.item(scanner, icon("magnifying-glass", brass));
    art.item(readScanner, icon("magnifying-glass", gold));
    art.item(logBook, icon("black-book", painted(0x7A2430)));
    art.item(chartBook, icon("book-cover", seaBlue));
    art.item(codeBook, icon("book-cover", emerald));
    art.item(box, smallBox(walnut, brass));
    art.item(locket, icon("heart-necklace", gold));
    art.item(ball, items::ball(ruby));
    art.item(stick, items::stick(walnut));
    art.item(pendrive, icon("usb-key", silver));
    art.item(stand, icon("anvil", iron));
}

// The panel's buttons, once all four are in: each sinks when pressed, and stays down.
Fitting pushKeys() {
    return [](Mount& mount) {
        const auto& keys = mount.task<Sockets>().places;
        const int count = static_cast<int>(keys.size());
        const Picture cap = pushButton(paper, brass).icon("anchor", around({}, 48), seaBlue);
        for (int index = 0; index < count; ++index) {
            const Rect cell = mount.area.cell(index, count);
            ClipArt part(Sockets::partFrames);
            part.put(cap).at(Point{}).move(1, Sockets::partFrames, posed({0, 6}, 0.86), Ease::QuadInOut);
            mount.clip.put(part, keys[index].part).at(posed(cell.centre(), std::min(cell.w, cell.h) / 112));
        }
        mount.hint = Picture().add(cap).add(ui::pointingHand(1.5), {30, 10});
    };
}

// ---- The deck's grid of studs: three squares of nine, each pressed along a winding path

constexpr std::array<std::array<int, 8>, 3> studPaths{
    {{6, 9, 8, 7, 4, 5, 2, 1}, {12, 15, 18, 17, 14, 11, 10, 13}, {22, 19, 20, 21, 24, 27, 26, 23}}};

Point studAt(int stud) {
    const int square = (stud - 1) / 9, cell = (stud - 1) % 9;
    return {0.09 + square * 0.33 + (cell % 3) * 0.1, 0.25 + (cell / 3) * 0.25};
}

std::vector<Point> studPlaces() {
    std::vector<Point> places;
    for (int stud = 1; stud <= 27; ++stud) places.push_back(studAt(stud));
    return places;
}

// The three paths drawn as they lie on the studs, each from a ringed start to an arrow.
Picture studClue() {
    Picture clue;
    for (const auto& path : studPaths) {
        std::string line;
        for (const int stud : path) {
            const Point at = studAt(stud);
            line += (line.empty() ? "M" : "L") + std::to_string(at.x * 600) + " " + std::to_string(at.y * 300);
        }
        for (int cell = 0; cell < 9; ++cell) {
            const Point at = studAt(path.front() - (path.front() - 1) % 9 + cell);
            clue.fill(circle({at.x * 600, at.y * 300}, 9), ink.faded(0.35));
        }
        clue.stroke(svg(line), ruby.base, 7);
        const Point start = studAt(path.front());
        clue.stroke(circle({start.x * 600, start.y * 300}, 18), ruby.base, 5);
        const Point end = studAt(path.back());
        clue.fill(circle({end.x * 600, end.y * 300}, 12), ruby.base);
    }
    return clue;
}

// ---- The quay

void drawQuay(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", harbour());
    // His wet footprints, from the water's edge to the gangway gate.
    for (int step = 0; step < 4; ++step)
        scene.add(icon("footprint", rgb(0xA8CDE0, 0.35)), {300.0 + step * 60, 470.0 - step * 22}, 0.32, 60);
    scene.onWall("zoom1", {120, 160}, 70, poster(painted(0x35507A)).showing(clueRow(codes.crateHorn)));
    scene.onFloor("zoom2", {220, 420}, 90, {crate(pine, iron), keyBoard(codes.crateHorn)});
    scene.onFloor("zoom3", {110, 450}, 90,
                  {crate(driftwood, iron).showing(clueRow(codes.gateLock)), tool(Motion::Cut, ropes())});
    scene.onFloor("zoom4", {360, 450}, 80, {chest(oak, brass), dials(codes.gateLock)});
    scene.onFloor("zoom5", {560, 380}, 160, {gate(iron, stone), keyhole()});
    scene.onFloor("zoom6", {660, 460}, 70, {manhole(iron)});
    scene.onWall("zoom7", {240, 160}, 60, note().showing(clueRow(codes.boxTiles)));
    scene.passage("main2", {560, 260}, Sign::Up);
    art.screen("zoom5").passage("main2", {359, 200}, Sign::Up);
}

// ---- The deck

void drawDeck(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", shipDeck());
    const GapSlide& slide = art.puzzle<GapSlide>("zoom19");
    const std::vector<Point> places{{0.1, 0.15}, {0.37, 0.15}, {0.63, 0.15}, {0.9, 0.15}, {0.3, 0.5},
                                    {0.6, 0.5},  {0.9, 0.5},   {0.1, 0.85},  {0.5, 0.85}, {0.9, 0.85}};
    Symbols pictures = nautical(9);
    pictures.push_back(Picture());
    const Symbols faces = counters(byPicture(pictures, slide.rules().goal), brass);

    scene.onWall("zoom8", {80, 180}, 60, plaque(brass, walnut).showing(clueRow(codes.chartChest)));
    scene.onFloor("zoom9", {150, 440}, 90, {chest(tarredWood, brass), dials(codes.chartChest)});
    scene.onFloor("zoom10", {260, 420}, 90,
                  {hatch(), Fitting(), keyBoard(codes.deckGrid, {.places = studPlaces(), .size = 30, .lamps = false})});
    scene.onFloor("zoom11", {340, 460}, 50, bucket());
    scene.onFloor("zoom12", {400, 460}, 50, barrel(oak, iron));
    scene.onWall("zoom13", {110, 250}, 70,
                 {puzzlePanel(iron, brass).showing(clueRow(codes.panelLock)), hollows(), pushKeys()});
    scene.onFloor("zoom14", {470, 440}, 80, {strongbox(iron, brass), dials(codes.panelLock)});
    scene.onFloor("zoom15", {530, 460}, 50, toolbox());
    scene.onWall("zoom16", {222, 246}, 60, {wallSafe(iron, brass), dials(codes.wheelhouse)});
    scene.onFloor("zoom17", {600, 440}, 70, {boiler(copper, brass), tool(Motion::Turn, bolts())});
    scene.onWall("zoom18", {420, 262}, 44, Prop{.body = lifebuoy()});
    scene.onWall("zoom19", {600, 196}, 76,
                 {puzzlePanel(painted(0x4A3A5A), gold), tileBoard({.faces = faces, .places = places, .size = 40})});
    scene.onFloor("zoom28", {680, 460}, 50, sack());
    scene.passage("main1", {60, 380}, Sign::Left);
    scene.passage("main3", {660, 300}, Sign::Right);
}

// ---- The cabin

void drawCabin(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", shipCabin());
    scene.onFloor("zoom20", {230, 470}, 46, basket(pine, ruby));
    scene.onFloor("zoom21", {130, 430}, 90, {cabinet(mahogany, brass), tool(Motion::Turn, bolts())});
    scene.onWall("zoom22", {360, 170}, 70, {wallSafe(steel, gold), dials(codes.cabinLock)});
    scene.onWall("zoom23", {480, 170}, 60, {puzzlePanel(iron, brass).showing(clueRow(codes.wheelhouse)), inlay()});
    const auto desk = scene.add(sideboard(mahogany, 180), {300, 400});
    scene.on("zoom24", desk[0], 0.5, 80, {machine(painted(0x6B3A2A), brass), dials(codes.counters)});
    scene.onFloor("zoom25", {500, 440}, 80, {radio(oak, brass), keyBoard(codes.bells)});
    scene.onFloor("zoom26", {620, 450}, 120, {trapdoor(oak, iron), Fitting(), keyhole()});
    scene.passage("main2", {359, 446}, Sign::Down);
    scene.passage("main4", {620, 400}, Sign::Down);
}

// ---- The brig

void drawBrig(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", prison());
    scene.onFloor("zik", {359, 400}, 200, computer());
    scene.onFloor("zoom27", {150, 440}, 80, {locker()});
    scene.onFloor("zoom30", {560, 430}, 90, {laptop(steel), inlay()});
    scene.passage("main3", {359, 446}, Sign::Up);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {jewelBox(ruby, gold).showing(art.goal("zoom19"))});
    art.view("iner2", note().showing(studClue()).opened());
    art.view("iner3", book(painted(0x7A2430), gold).showing(cluePart(codes.cabinLock, {0, 1})).opened());
    art.view("iner4", {puzzleBox(walnut, brass), keyBoard(codes.boxTiles)});
    art.view("iner5", book(seaBlue, gold).showing(cluePart(codes.cabinLock, {2})).opened());
    art.view("iner6", props::locket(gold, ruby).showing(clueRow(codes.bells)).opened());
    art.view("iner7", {book(emerald, gold), inlay()});
    art.view("iner8", {plaque(rubber, walnut), inlay()});
    art.view("iner9", {handheld()});
    art.view("iner10", plaque(iron, walnut).showing(clueRow(codes.counters)).opened());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.crateHorn = sequenceOf(art, "zoom2", nautical(4), icon("anchor", iron)),
                      .gateLock = art.code("zoom4", digits(), icon("bolt-cutter", steel)),
                      .chartChest = art.code("zoom9", arrows(8), icon("compass", brass)),
                      .deckGrid = sequenceOf(art, "zoom10", Symbols(27, Picture().ball({}, 30, steel, 2)),
                                             icon("round-bottom-flask", glass)),
                      .panelLock = art.code("zoom14", shapes(9), icon("anchor", seaBlue)),
                      .wheelhouse = art.code("zoom16", weather(6), icon("ship-wheel", ruby)),
                      .cabinLock = art.code("zoom22", moonPhases(6), icon("book-cover", seaBlue)),
                      .counters = art.code("zoom24", dicePips(6), icon("anvil", iron)),
                      .bells = sequenceOf(art, "zoom25", bars(4), icon("heart-necklace", gold)),
                      .boxTiles = sequenceOf(art, "iner4", shapes(5), icon("sailboat", seaBlue))};
    drawQuay(art, codes);
    drawDeck(art, codes);
    drawCabin(art, codes);
    drawBrig(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::zik::level18
