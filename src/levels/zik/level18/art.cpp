// A smuggler has come ashore and gone again, leaving wet footprints. Zik follows them along the quay, up the gangway
// of his ship and down to the brig, where the evidence he hid is read at last.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <array>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/rule_signs.h"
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

// The boiler's firebox door and the meeting edge of the cabinet's glass doors: the bolted plates that hold them shut.
constexpr Rect fireboxDoor{58, 12, 148, 126};
constexpr Rect glassDoors{-84, -116, 168, 104};

constexpr Material tarredWood = painted(0x4A3A2C);
constexpr Material seaBlue = painted(0x2E5C7A);

// ---- Items

// A plunger's red rubber cup, with the brass socket that its handle screws into.
Picture rubberCup() {
    const Material red = painted(0x9A2C24);
    return Picture()
        .solid(svg("M-46 26C-46-18-24-34 0-34C24-34 46-18 46 26Z"), red)
        .roller(art::box({-54, 18, 108, 14}, 7), red.darker(0.2))
        .column(art::box({-10, -50, 20, 18}, 3), brass, 1.5);
}

// The stick stood upright, its foot down in the cup's socket and its twig broken off: a straight handle as stout as a
// plunger's. Its chalked place on the well cover, the twig's side shoot and its thin shaft in broken chalk, read as a
// hook on a chain.
Picture plungerPicture() {
    return Picture()
        .add(tube(svg("M1 40L-2 8L1-20L-2-44"), 28, walnut))
        .stroke(svg("M-3-24l8-6M1 12l-8 5"), walnut.dark, 2.5)
        .add(rubberCup(), {0, 84});
}

void drawItems(LevelArt& art) {
    art.item(cutter, icon("bolt-cutter", steel));
    art.items({gateKey, hatchKey}, key(brass, Bow::Trefoil));
    art.items({button3, button4, button5, button6},
              looseButton(paper, brass).icon("anchor", around({-5, -12}, 38), seaBlue));
    art.item(button7, looseButton(paper, ruby).icon("ship-wheel", around({-5, -12}, 40), ruby));
    art.item(plungerRubber, Picture().add(rubberCup(), {0, 10}));
    art.item(plunger, plungerPicture());
    art.item(flask, icon("round-bottom-flask", glass));
    art.item(spanner, icon("spanner", silver));
    art.item(scanner, icon("magnifying-glass", brass));
    art.item(readScanner, icon("spyglass", brass));
    art.item(logBook, icon("black-book", painted(0x7A2430)));
    art.item(chartBook, icon("book-cover", seaBlue));
    art.item(codeBook, icon("book-cover", emerald));
    art.item(box, smallBox(walnut, brass));
    // The casket, the locket and the plaque are drawn in the side bar as their views show them.
    art.item(locket, Picture().fit(props::locket(gold, ruby).closed(), around({}, 96)));
    art.item(ball, Picture().fit(props::jewelBox(ruby, gold).closed(), around({}, 96)));
    art.item(stick, items::stick(walnut));
    art.item(pendrive, icon("fountain-pen", painted(0x24365E)));
    art.item(stand, Picture().fit(plaque(iron, walnut).closed(), around({}, 96)));
}

// The panel's buttons, once all four are in: each stands where it was put, raised in a collar, and sinks into it for
// good when pressed. The first shows the tap cue when the player hesitates.
Fitting pushKeys() {
    return [](Mount& mount) {
        const auto& keys = mount.task<Sockets>().places;
        const int count = static_cast<int>(keys.size());
        const int rows = count > 3 && mount.area.w < mount.area.h * count / 2 ? 2 : 1;
        const Picture cap = pushButton(paper, brass).icon("anchor", around({}, 48), seaBlue);
        const Picture collar = Picture()
                                   .dropShadow(circle({}, 62), 5)
                                   .ball({}, 62, mount.trim, 2)
                                   .outlined(circle({}, 53), ebony.darker(0.2).base);
        for (int index = 0; index < count; ++index) {
            const Rect cell = mount.area.cell(index, (count + rows - 1) / rows, rows).inset(4);
            ClipArt part(Sockets::partFrames);
            part.put(collar);
            // Raised and casting a shadow until pressed, then sunk in the collar.
            part.put(Picture().glow(around({6, 10}, 110), black.faded(0.5))).until(1);
            part.put(cap).at(posed({0, -6}, 1.02)).move(1, Sockets::partFrames, posed({0, 4}, 0.86), Ease::QuadInOut);
            if (index == 0) part.put(tapCue(), std::string(tapCueName)).at(Point{24, 24}).on(1).hidden().untouchable();
            mount.clip.put(part, keys[index].part).at(posed(cell.centre(), std::min({cell.w, cell.h, 130.0}) / 130));
        }
        mount.hint = Picture().add(collar).add(cap);
    };
}

// ---- The deck's grid of studs: three squares of nine, each pressed along a winding path

constexpr std::array<std::array<int, 8>, 3> studPaths{
    {{6, 9, 8, 7, 4, 5, 2, 1}, {12, 15, 18, 17, 14, 11, 10, 13}, {22, 19, 20, 21, 24, 27, 26, 23}}};

// A stud of the hatch, as its keys and the rule beside them show it.
Picture stud() {
    return Picture().ball({}, 30, steel, 2);
}

Point studAt(int stud) {
    const int square = (stud - 1) / 9, cell = (stud - 1) % 9;
    return {0.09 + square * 0.33 + (cell % 3) * 0.1, 0.25 + (cell / 3) * 0.25};
}

std::vector<int> pathStarts() {
    std::vector<int> starts;
    for (const auto& path : studPaths) starts.push_back(path.front());
    return starts;
}

std::vector<Point> studPlaces() {
    std::vector<Point> places;
    for (int stud = 1; stud <= 27; ++stud) places.push_back(studAt(stud));
    return places;
}

// The three paths drawn as they lie on the studs: each starts at a ringed dot, as the hatch rings its first stud, and
// runs to an arrowhead.
Picture studClue() {
    const auto onNote = [](int stud) {
        const Point at = studAt(stud);
        return Point{at.x * 600, at.y * 300};
    };
    Picture clue;
    for (const auto& path : studPaths) {
        std::string line;
        for (const int stud : path) {
            const Point at = onNote(stud);
            line += (line.empty() ? "M" : "L") + std::to_string(at.x) + " " + std::to_string(at.y);
        }
        for (int cell = 0; cell < 9; ++cell)
            clue.fill(circle(onNote(path.front() - (path.front() - 1) % 9 + cell), 9), ink.faded(0.35));
        clue.stroke(svg(line), ruby.base, 7);
        const Point start = onNote(path.front());
        clue.fill(circle(start, 11), ruby.base).stroke(circle(start, 21), ruby.base, 5);
        const Point end = onNote(path.back());
        const Point from = onNote(path[path.size() - 2]);
        const Point along = (end - from) * (1 / distance(from, end));
        const Point across{-along.y, along.x};
        const Point tip = end + along * 6;
        clue.fill(polygon({tip, tip - along * 24 + across * 14, tip - along * 24 - across * 14}), ruby.base);
    }
    return clue;
}

// ---- The quay

// A wet fishing net, with its floats.
Picture net() {
    const Rect heap = around({}, 300, 190);
    Picture net = draped(blob(heap, 4), painted(0x4E5A3A), 6);
    Path mesh;
    for (double x = heap.x + 20; x < heap.right() - 10; x += 26)
        mesh.append(line({x, heap.y + 24}, {x + 30, heap.bottom() - 20}));
    for (double x = heap.x + 40; x < heap.right(); x += 26)
        mesh.append(line({x, heap.y + 24}, {x - 30, heap.bottom() - 20}));
    net.within(blob(heap.inset(14), 4), Picture().stroke(mesh, painted(0x2A3220).base, 2.5));
    return net.ball(heap.at(0.2, 0.3), 12, amber, 1.5).ball(heap.at(0.8, 0.65), 12, amber, 1.5);
}

// A riveted plate screwed over the hatch's studs, with a grip to pull it by.
Picture coverPlate() {
    const Rect plate = around({}, 290, 160);
    return Picture()
        .dropShadow(art::box(plate, 14), 5)
        .plate(plate, iron, 14, 2)
        .add(rivets(plate.inset(14), steel, 5))
        .add(carryHandle({0, 20}, 90, 30, rubber, steel));
}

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
    scene.flat("zoom6", {630, 440}, 120, {manhole(iron), draggedOff(net(), 340, {-196, 112})});
    scene.onWall("zoom7", {240, 160}, 60, note().showing(clueRow(codes.boxTiles)));
    scene.passage("main2", {560, 260}, Sign::Up);
    art.screen("zoom5").passage("main2", {359, 200}, Sign::Up);
}

// ---- The deck

// A life ring on its hook, on a board of its own, its line coiled beneath: a thing of the ship and nothing more, whole
// and in its place. The board shows through the ring, so that its middle is not taken for a hollow.
Prop hangingLifebuoy() {
    const Rect board = around({0, 10}, 350, 350);
    Picture body;
    body.dropShadow(art::box(board, 18), 6)
        .plate(board, pine.darker(0.1), 18, 2)
        .add(grain(board.inset(14), Run::Down, 5));
    body.add(rivets(board.inset(16), brass, 5));
    body.add(tube(svg("M-150-20C-170 120 170 120 150-20"), 7, driftwood));
    body.stroke(circle({5, 7}, 112), black.faded(0.3), 74).stroke(circle({}, 150), yellowBrick.base, 8);
    body.solid(sector({}, 75, 140), paper.darker(0.15), 3);
    for (double angle = 25; angle < 360; angle += 90)
        body.solid(sector({}, 75, 140, angle, angle + 40), velvet.lighter(0.1), 2);
    body.add(tube(svg("M-18-150q18-22 36 0"), 5, iron)).ball({0, -150}, 9, iron);
    return {.body = body, .face = around({0, 0}, 200, 200), .cavity = around({0, 0}, 120, 120)};
}

void drawDeck(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", shipDeck({.wall = painted(0x40605A)}));
    const GapSlide& slide = art.puzzle<GapSlide>("zoom19");
    const std::vector<Point> places{{0.1, 0.15}, {0.37, 0.15}, {0.63, 0.15}, {0.9, 0.15}, {0.3, 0.5},
                                    {0.6, 0.5},  {0.9, 0.5},   {0.1, 0.85},  {0.5, 0.85}, {0.9, 0.85}};
    // In the order of the goal's places, and so with nothing where the goal has its gap.
    Symbols pictures = nautical(9);
    const Layout& goal = slide.rules().goal;
    pictures.insert(pictures.begin() + (std::ranges::find(goal, slide.rules().gap) - goal.begin()), Picture());
    const Symbols faces = counters(byPicture(pictures, slide.rules().goal), brass);

    scene.onWall("zoom8", {80, 180}, 60, plaque(brass, walnut).showing(clueRow(codes.chartChest)));
    scene.onFloor("zoom9", {150, 440}, 90, {chest(tarredWood, brass), dials(codes.chartChest)});
    scene.onFloor(
        "zoom10", {260, 420}, 90,
        {hatch(), draggedOff(coverPlate(), 290, {150, 112}).onBody(),
         keyBoard(codes.deckGrid, {.places = studPlaces(),
                                   .size = 30,
                                   .lamps = false,
                                   .ringed = pathStarts(),
                                   .rule = pressEachRule(Picture().plate(around({}, 96), paper, 14).add(stud()))})});
    scene.onFloor("zoom11", {340, 460}, 50, bucket());
    scene.onFloor("zoom12", {400, 460}, 50, barrel(oak, iron));
    scene.onWall("zoom13", {110, 250}, 70,
                 {puzzlePanel(iron, brass).showing(clueRow(codes.panelLock)),
                  hollows({}, 0, 105, std::vector<std::string>(4, "anchor")), pushKeys()});
    scene.onFloor("zoom14", {470, 440}, 80, {strongbox(iron, brass), dials(codes.panelLock)});
    scene.onFloor("zoom15", {530, 460}, 50, toolbox());
    scene.onWall("zoom16", {222, 246}, 60, {wallSafe(iron, brass), dials(codes.wheelhouse)});
    scene.onFloor("zoom17", {600, 440}, 70, {boiler(copper, brass), tool(Motion::Turn, bolts()).in(fireboxDoor)});
    scene.onWall("zoom18", {420, 262}, 44, hangingLifebuoy());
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
    scene.onFloor("zoom21", {130, 430}, 90,
                  {cabinet(mahogany, brass), tool(Motion::Turn, bolts()).in(glassDoors).onBody()});
    scene.onWall("zoom22", {360, 170}, 70, {wallSafe(steel, gold), dials(codes.cabinLock)});
    scene.onWall("zoom23", {480, 170}, 60,
                 {puzzlePanel(iron, brass).showing(clueRow(codes.wheelhouse)), buttonSeat("ship-wheel", 120)});
    const auto desk = scene.add(sideboard(mahogany, 180), {300, 400});
    scene.on("zoom24", desk[0], 0.5, 80, {machine(painted(0x6B3A2A), brass), dials(codes.counters)});
    scene.onFloor("zoom25", {500, 440}, 80, {radio(oak, brass), keyBoard(codes.bells)});
    scene.onFloor("zoom26", {620, 450}, 120, {trapdoor(oak, iron), Fitting(), keyhole()});
    scene.passage("main2", {359, 446}, Sign::Down);
    scene.passage("main4", {620, 400}, Sign::Down);
}

// ---- The brig

// What the smuggler hid on film: his schooner, the crates he landed, and his own wet footprint.
Picture evidence(const Rect& area) {
    const Material sepia = painted(0x4A3422);
    Picture picture;
    picture.fill(art::box(area, 4), radial(area.centre(), area.w * 0.7, rgb(0xFFF4D8), rgb(0xE2CFA2)));
    picture.icon("shooner-sailboat", around(area.at(0.3, 0.45), area.h * 0.62, area.h * 0.62), sepia);
    for (int crate = 0; crate < 3; ++crate) {
        const Rect crateBox{area.x + area.w * (0.56 + crate * 0.11), area.y + area.h * 0.52, area.w * 0.1,
                            area.h * 0.22};
        picture.outlined(art::box(crateBox, 2), sepia.base.faded(0.85), 2)
            .stroke(line(crateBox.at(0, 0), crateBox.at(1, 1)).append(line(crateBox.at(1, 0), crateBox.at(0, 1))),
                    rgb(0xE2CFA2), 2);
    }
    picture.icon("footprint", around(area.at(0.75, 0.28), area.h * 0.3, area.h * 0.3), sepia.base.faded(0.8));
    return picture.stroke(art::box(area.inset(6), 2), sepia.base.faded(0.5), 2);
}

// The screen stays rolled up on its wall until the film is shown; then it comes down and the picture lights on it.
constexpr Rect screenSheet{-200, -110, 400, 230};

Prop rolledScreen() {
    Picture body;
    body.add(bothSides(Picture().plate({214, -146, 16, 30}, iron, 3)))
        .roller(art::box({-224, -134, 448, 26}, 12), walnut, 2)
        .add(bothSides(Picture().ball({228, -121}, 12, brass)));
    return {.body = body, .face = screenSheet, .cavity = screenSheet, .trim = brass};
}

// It unrolls in a second and the picture fades in; then it stands for a few seconds before the level ends.
Fitting unrolls() {
    return [](Mount& mount) {
        const Picture plain = Picture()
                                  .dropShadow(art::box(screenSheet.inset(-6), 4), 7)
                                  .plate(screenSheet.inset(-6), paper.darker(0.35), 4);
        // Hung from its top edge, so that it grows downwards from the roller.
        const Picture sheet = Picture().add(plain, Point{0, -screenSheet.y + 6});
        const int down = mount.first + 24;
        const Pose rolled{.x = 0, .y = screenSheet.y - 6, .scaleY = 0.03};
        mount.clip.put(sheet).at(rolled).from(mount.first).move(mount.first, down, posed({0, screenSheet.y - 6}));
        mount.clip.put(Picture().glow(screenSheet.inset(-40), rgb(0xFFF4D8).faded(0.35)).add(evidence(screenSheet)))
            .from(down)
            .fadeIn(down, down + 20);
        mount.acted = down + 20;
    };
}

// A film reader of wood and brass: the pen goes into its slot, and the lamp throws what it holds onto the pane.
Prop filmReader() {
    const Rect shell{-200, -150, 400, 290};
    const Rect pane{-170, -124, 250, 170};
    Picture body;
    body.contactShadow({0, 150}, 380)
        .add(feet({-180, 140, 360, 0}, 12, brass))
        .plate(shell, walnut, 14, 2.5)
        .add(grain(shell.inset(10), Run::Across, 3))
        .plate(pane.inset(-12), brass.darker(0.2), 10)
        .plate({100, -124, 80, 170}, walnut.darker(0.2), 8)
        .roller(art::box({108, -110, 64, 38}, 14), brass)
        .ball({140, -91}, 14, glass)
        .add(gauge({140, 6}, 24, brass, 0.2))
        .plate({-170, 70, 340, 54}, walnut.darker(0.25), 8)
        .add(screws(shell.inset(16), brass.lighter()));
    const Picture lit = Picture().glow(pane.inset(-30), rgb(0xFFF4D8).faded(0.3)).add(evidence(pane));
    return {.body = body,
            .contents = lit,
            .leaves = {fading(screen(pane, rgb(0x2A2620), 8))},
            .face = {-150, 72, 300, 50},
            .faceOnLeaf = false,
            .cavity = pane.inset(12),
            .trim = brass};
}

// The brass spyglass seen close: its eyepiece screws off, and the pen lies in the tube.
Prop spyglass() {
    Picture body;
    body.dropShadow(art::box({-220, -36, 440, 72}, 30), 9)
        .roller(art::box({-220, -40, 150, 80}, 16), brass.darker(0.1))
        .roller(art::box({-80, -32, 170, 64}, 14), brass)
        .roller(art::box({80, -26, 120, 52}, 12), brass.lighter(0.1))
        .roller(art::box({-150, -44, 22, 88}, 6), leather)
        .ball({-220, 0}, 34, glass, 2);
    body.add(engraved(line({-40, -16}, {60, -16}), 1.6));
    const Picture tube =
        Picture().roller(art::box({196, -22, 40, 44}, 10), ebony.lighter(0.1)).ball({216, 0}, 16, ebony);
    const Picture eyepiece = Picture().roller(art::box({196, -28, 40, 56}, 12), brass.darker(0.2));
    return {.body = Picture(body).add(tube),
            .leaves = {falling(eyepiece, {30, 150}, 70)},
            .face = around({0, 0}, 200, 80),
            .cavity = around({40, -100}, 260, 90),
            .trim = brass};
}

void drawBrig(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", prison());
    scene.onWall("zik", {359, 200}, 190, {rolledScreen(), unrolls()});
    scene.onFloor("zoom27", {150, 440}, 80, {locker()});
    scene.onFloor("zoom30", {560, 430}, 90, {filmReader(), inlay(0, 90)});
    scene.passage("main3", {359, 446}, Sign::Up);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {jewelBox(ruby, gold).showing(art.goal("zoom19"))});
    // The paper is blank until it is tapped, and the tap cue says so.
    art.view("iner2", {note().showing(studClue()), tapToOpen()});
    art.view("iner3", {book(painted(0x7A2430), gold).showing(cluePart(codes.cabinLock, {0, 1}, true))});
    art.view("iner4", {puzzleBox(walnut, brass), keyBoard(codes.boxTiles)});
    art.view("iner5", {book(seaBlue, gold).showing(cluePart(codes.cabinLock, {2}, true))});
    art.view("iner6", {props::locket(gold, ruby).showing(clueRing(codes.bells))});
    art.view("iner7", {book(emerald, gold), inlay()});
    // The stick settles in the socket and turns upright, as it stands in the plunger; once it is in, the cup and the
    // stick give way to the plunger they make, which is there to be taken.
    art.view("iner8", {Prop{.body = Picture().contactShadow({0, 150}, 300),
                            .leaves = {fading(Picture().add(rubberCup(), {0, 72}, 2.8))},
                            .face = around({0, -60}, 170, 150),
                            .cavity = around({0, 30}, 280, 240),
                            .trim = brass},
                       inlay(-45)});
    art.view("iner9", {spyglass()});
    art.view("iner10", plaque(iron, walnut).showing(clueRow(codes.counters)).opened());
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.crateHorn = sequenceOf(art, "zoom2", nautical(4), icon("crab", copper)),
                      .gateLock = art.code("zoom4", digits(), icon("bolt-cutter", steel)),
                      .chartChest = art.code("zoom9", arrows(8), icon("compass", brass)),
                      .deckGrid = sequenceOf(art, "zoom10", Symbols(27, stud()), icon("round-bottom-flask", glass)),
                      .panelLock = art.code("zoom14", shapes(9), icon("anchor", seaBlue)),
                      .wheelhouse = art.code("zoom16", weather(6), icon("ship-wheel", ruby)),
                      .cabinLock = art.code("zoom22", moonPhases(6), icon("open-book", gold)),
                      .counters = art.code("zoom24", dicePips(6), art.picture(stand)),
                      .bells = sequenceOf(art, "zoom25", bars(4), art.picture(locket)),
                      .boxTiles = sequenceOf(art, "iner4", shapes(5), icon("sailboat", seaBlue))};
    drawQuay(art, codes);
    drawDeck(art, codes);
    drawCabin(art, codes);
    drawBrig(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::zik::level18
