// The city aquarium has closed for the night, and its night keeper has not come up from the pump room. Zik works
// from the tunnel of tanks past the penguin pool down to the pump room, and lets the keeper out of the flooded filter
// chamber in which someone has shut him.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/chrome.h"
#include "levels/zik/level26/aquarium_art.h"
#include "levels/zik/level26/puzzle_art.h"
#include "levels/zik/level26/room.h"

namespace vantorels::levels::zik::level26 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr Material keeperBlue = painted(0x2C5A86);
constexpr Material algae{rgb(0x8CC46A), rgb(0x4E8A3A), rgb(0x22421A)};
constexpr Material snowWhite{rgb(0xFFFFFF), rgb(0xDCEAF2), rgb(0x8FB0C4)};
constexpr Material signRed = painted(0xB23A30);

constexpr people::Person keeper{.build = people::Build::Broad,
                                .hairColor = silver,
                                .whiskers = people::Whiskers::Moustache,
                                .hat = people::Hat::PeakedCap,
                                .hatColor = keeperBlue,
                                .coat = people::Coat::Uniform,
                                .coatColor = keeperBlue,
                                .trousers = painted(0x22303E),
                                .trim = amber};

struct Codes {
    Code junction, kiosk, switches, cage, vending, cupboard, toolbox, sluice, safe;
};

// ---- Items

// Where the torch's cell lies, along its barrel.
constexpr Rect cellBed{-218, 8, 126, 56};

// A gift-shop penguin, painted blue with a white front, standing on its plinth: seen from the front, plump, its
// flippers out, so that its outline is a penguin's and it fills the hollow that waits for it.
Picture penguinFigure() {
    Picture penguin;
    penguin.solid(ellipse(around({-14, 31}, 20, 9)), amber, 1.2).solid(ellipse(around({14, 31}, 20, 9)), amber, 1.2);
    penguin.add(Picture().solid(ellipse(around({0, 0}, 14, 46)), sapphire.darker(0.15), 1.6), {-27, -2}, 1, 22)
        .add(Picture().solid(ellipse(around({0, 0}, 14, 46)), sapphire.darker(0.15), 1.6), {27, -2}, 1, -22);
    penguin.solid(ellipse(around({0, -2}, 56, 70)), sapphire, 2)
        .solid(ellipse(around({0, 4}, 38, 54)), snowWhite, 1.2)
        .ball({0, -40}, 21, sapphire, 2)
        .solid(ellipse(around({0, -36}, 26, 18)), snowWhite, 1);
    for (const double x : {-7.0, 7.0}) penguin.ball({x, -43}, 3, rubber, 0.8);
    penguin.solid(polygon({{-6, -36}, {6, -36}, {0, -27}}), amber, 1.2);
    penguin.column(tapered({-28, 34, 56, 10}, 5), sapphire.darker(0.2)).plate({-34, 43, 68, 11}, walnut, 2);
    return Picture().fit(penguin, around({}, 100));
}

// A wiring hub: a round block with four sockets and a screw thread.
Picture hubPicture() {
    Picture hub;
    hub.roller(box(around({0, 30}, 34, 28), 4), brass, 1.5);
    hub.ball({0, -6}, 40, painted(0x4A5560), 2).outlined(circle({0, -6}, 28), steel.base, 1.5);
    for (int socket = 0; socket < 4; ++socket) hub.ball(Point{0, -6} + polar(28, socket * 90.0 + 45), 7, iron, 1);
    return hub.ball({0, -6}, 10, copper, 1.2);
}

// The chamber door's two buttons: the red one round on a round collar, the green one square on a square one, so that
// their places in the door differ in shape as well as in colour.
Picture chamberButton(const Material& cap, bool square) {
    Picture button;
    if (square)
        button.dropShadow(box(around({}, 84, 84), 12), 4)
            .plate(around({}, 84, 84), steel, 12, 2)
            .plate(around({0, -4}, 56, 56), cap, 8, 2);
    else
        button.dropShadow(circle({}, 44), 4).ball({}, 44, steel, 2).ball({0, -4}, 30, cap, 2);
    return button;
}

// The junction box, shut: a grey case screwed at its corners, with cable glands along its foot and the cut ends of
// its wires standing out of them, so that it reads as a box that wiring goes into, and not as a cell.
Picture junctionBoxPicture() {
    const Rect shell = around({0, -8}, 96, 72);
    Picture box;
    for (const double x : {-26.0, 0.0, 26.0}) {
        box.add(tube(svg("M" + std::to_string(x) + " 30V44"), 5, x == 0 ? ruby : copper));
        box.column(art::box(around({x, 32}, 14, 10), 2), rubber, 1.2);
    }
    box.dropShadow(art::box(shell, 8), 3).plate(shell, painted(0x8C9498), 8, 2);
    box.stroke(art::box(shell.inset(8), 5), painted(0x6A7276).dark, 1.5);
    for (const Point screw : {shell.at(0.1, 0.13), shell.at(0.9, 0.13), shell.at(0.1, 0.87), shell.at(0.9, 0.87)})
        box.ball(screw, 3.5, steel, 1).stroke(line(screw - Point{2, 2}, screw + Point{2, 2}), ink, 1);
    const Path warning = polygon({{0, -30}, {16, -2}, {-16, -2}});
    return box.solid(warning, lemon, 1.4).stroke(svg("M0-22V-11M0-7V-6"), ink, 2.5);
}

// The padlock's back plate, screwed over its works, with a lip along its foot to lift it by.
Picture backPlate() {
    Picture plate;
    plate.plate(around({}, 240, 130), steel.darker(0.05), 14, 2);
    for (const Point screw : {Point{-100, -45}, Point{100, -45}, Point{-100, 45}, Point{100, 45}})
        plate.ball(screw, 7, steel.lighter(0.2), 1.2).stroke(line(screw - Point{4, 4}, screw + Point{4, 4}), ink, 1.5);
    plate.plate(around({0, 60}, 90, 26), steel.lighter(0.15), 8, 1.5);
    return plate.fill(ellipse(around({0, 58}, 50, 10)), ink.faded(0.55));
}

// The padlock from the feeding tray. It has no keyhole: a plate screwed over its face, with a lip to lift it by, is
// what gives way.
Picture padlockPicture() {
    const Rect body = around({0, 30}, 150, 110);
    Picture lock;
    lock.stroke(svg("M-46-24V-54Q-46-100 0-100Q46-100 46-54V-24"), ink, 22)
        .stroke(svg("M-46-24V-54Q-46-100 0-100Q46-100 46-54V-24"), steel.base, 15);
    lock.dropShadow(box(body, 16), 4).plate(body, steel.darker(0.15), 16, 2);
    return lock.add(Picture().fit(backPlate(), body.inset(16)));
}

void drawItems(LevelArt& art) {
    art.item(padlock, padlockPicture());
    art.item(brassKey, items::key(brass, Bow::Ring));
    art.item(silverKey, items::key(silver, Bow::Trefoil));
    art.item(bronzeKey, items::key(bronze, Bow::Heart));
    art.items({penguin3, penguin4, penguin5}, penguinFigure());
    art.item(lever, items::lever(ruby, steel));
    art.item(hub, hubPicture());
    art.item(coin, items::coin(gold, "anchor"));
    art.item(redButton, chamberButton(ruby, false));
    art.item(greenButton, chamberButton(emerald, true));
    art.item(torch, icon("flashlight", steel));
    art.item(wire, items::looseWire());
    art.item(junctionBox, junctionBoxPicture());
    art.item(torchCell, items::battery(amber));
}

// ---- Things of the aquarium's own

// A mat of green algae grown over a tank's glass, which a tap wipes away.
Picture algaeMat() {
    Scatter scatter(9);
    Picture mat;
    std::vector<Point> rim;
    for (int step = 0; step < 30; ++step) {
        const Point out = polar(1, step * 12.0);
        const double bump = scatter.between(0.85, 1.05);
        rim.push_back({out.x * 120 * bump, out.y * 80 * bump});
    }
    mat.solid(polygon(rim), algae, 2);
    for (int blot = 0; blot < 18; ++blot) {
        const Point at{scatter.between(-90, 90), scatter.between(-56, 56)};
        mat.fill(ellipse(around(at, scatter.between(14, 30), scatter.between(10, 20))), algae.dark.faded(0.5));
    }
    return mat;
}

// A heap of fake snow that a tap brushes off.
Picture snowHeap() {
    Picture heap;
    heap.solid(svg("M-120 50Q-110-20-60-36Q-30-70 10-50Q60-76 96-30Q126-6 120 50z"), snowWhite, 2);
    heap.glow(around({-30, -30}, 120, 40), white.faded(0.6));
    return heap;
}

// A grate of wet steel over the drain, lifted aside by a tap.
Picture drainGrate() {
    Picture grate;
    grate.plate(around({}, 220, 150), iron.darker(0.2), 8, 2);
    for (int bar = 0; bar < 9; ++bar) grate.fill(box({-96.0 + 22 * bar, -60, 10, 120}, 3), iron.darker(0.5).base);
    return grate;
}

// The sluice panel of the tunnel's tanks: a seat for its lever, and a shutter that the lever raises from the window
// beside it.
Prop sluicePanel(const Picture& clue) {
    const Rect shell = around({0, 0}, 440, 300);
    const Rect window = around({90, -10}, 220, 150);
    Picture body;
    body.contactShadow({0, 150}, 420).dropShadow(box(shell, 16), 5).plate(shell, painted(0x3F6E7A), 16, 2.5);
    body.add(pipework({{-200, -150}, {-200, -180}, {200, -180}, {200, -150}}, 12, copper));
    body.plate(around({-120, 0}, 130, 220), steel.darker(0.15), 10, 2).recess(window.inset(-8), ebony, 8);
    for (int stripe = 0; stripe < 6; ++stripe) {
        body.fill(polygon({{-210.0 + 70 * stripe, 130},
                           {-180.0 + 70 * stripe, 130},
                           {-200.0 + 70 * stripe, 146},
                           {-230.0 + 70 * stripe, 146}}),
                  lemon.base);
    }
    Picture shutter;
    shutter.plate(window, steel.darker(0.3), 6, 2);
    for (int slat = 1; slat < 6; ++slat)
        shutter.stroke(
            line({window.x + 6, window.y + window.h * slat / 6}, {window.right() - 6, window.y + window.h * slat / 6}),
            ink.faded(0.5), 2);
    Prop prop{.body = body,
              .contents = Picture().plate(window, paper, 6, 1.5),
              .leaves = {{.picture = shutter, .hinge = window.at(0.5, 0), .open = {.scaleY = 0.05}}},
              .face = around({-120, 0}, 120, 200),
              .faceOnLeaf = false,
              .cavity = window.inset(14),
              .trim = brass};
    return prop.showing(clue);
}

// The padlock, large, with the cover of its back plate that a tap swings open.
Prop padlockView(const Picture& clue) {
    const Rect body = around({0, 40}, 300, 220);
    Picture lock;
    lock.stroke(svg("M-90-70V-130Q-90-220 0-220Q90-220 90-130V-70"), ink, 40)
        .stroke(svg("M-90-70V-130Q-90-220 0-220Q90-220 90-130V-70"), steel.base, 30)
        .stroke(svg("M-96-80V-130Q-96-210-20-214"), steel.light, 5);
    lock.dropShadow(box(body, 30), 6).plate(body, steel.darker(0.15), 30, 2.5);
    Prop prop{.body = lock, .face = body.inset(40), .cavity = around({0, 40}, 220, 110), .trim = steel};
    return prop.showing(clue);
}

// The coin, face up; a tap turns it over, and its back carries the code.
Prop coinView(const Picture& clue) {
    const Picture front = Picture().fit(items::coin(gold, "anchor"), around({}, 300));
    Picture back;
    Picture face;
    face.ball({}, 150, gold, 3).outlined(circle({}, 128), gold.darker(0.15).base, 2).fit(clue, around({}, 220, 110));
    // The back is seen through the turn, so it is drawn the other way round to read the right way.
    back.add(face, Pose{.scaleX = -1});
    Prop prop{.body = Picture().contactShadow({0, 150}, 260),
              .leaves = {{.picture = front, .hinge = {}, .open = {.scaleX = -1}, .reverse = back}},
              .face = around({}, 200),
              .cavity = around({}, 200, 110),
              .trim = gold};
    return prop;
}

// Nothing on the coin says that it turns over, so after a while the pointing hand says where to tap.
Fitting flipCue() {
    return [](Mount& mount) {
        cueTap(mount, mount.area.centre() + Point{40, 40});
        mount.acted = mount.rest + std::max(2, mount.phase.frames / 3);
        mount.hint = Picture().fit(items::coin(gold, "anchor"), around({}, 100));
    };
}

// The torch laid on the floor, its cell's cover slid off, before a bare stretch of wall in the dark; with a cell in
// place it lights, and its beam picks out the code on the wall.
Prop torchView(const Picture& clue) {
    const Rect wall = around({140, 10}, 170, 250);
    Picture body;
    body.fill(box(wall.inset(-14), 12), ink.faded(0.35)).contactShadow({-100, 72}, 300);
    body.roller(box({-236, -6, 186, 84}, 28), steel.darker(0.25), 2.5)
        .solid(svg("M-50-18L10-40V112L-50 90z"), steel, 2.5)
        .fill(ellipse(around({10, 36}, 18, 152)), glass.base);
    for (int grip = 0; grip < 3; ++grip)
        body.stroke(line({-72.0 + 7 * grip, -2}, {-72.0 + 7 * grip, 74}), steel.dark.faded(0.5), 2);
    // The cell's bed along the barrel, a spring at its foot and the contact at its head.
    body.recess(cellBed, ebony, 12)
        .add(tube(svg("M-210 22l6 8l-6 8l6 8l-6 8"), 3, steel.lighter(0.2)))
        .ball({-88, 36}, 6, brass, 1.2);
    body.add(Picture().plate(around({0, 0}, 150, 22), steel.darker(0.25), 10, 1.8), {-140, 116}, 1, -4);
    Picture beam;
    beam.fill(svg("M16-40L226-130V150L16 112z"), rgb(0xFFF6C8, 0.4))
        .glow(around({140, 10}, 200, 280), rgb(0xFFF6C8, 0.45))
        .fit(clue, wall.inset(10, 60));
    return {.body = body,
            .contents = beam,
            .face = around(cellBed.centre(), 120),
            .cavity = wall.inset(10, 60),
            .trim = steel};
}

// The cell's hollow in its bed lies along the barrel; the cell turns from its slant in the side bar as it goes in.
Fitting cellInBed() {
    return inlay(45, 110);
}

// The junction box opened: a channel for the wire, a seat for the hub, and the display that lights with power.
Prop junctionView(const Picture& clue) {
    const Rect shell = around({0, 10}, 440, 320);
    Picture body;
    body.dropShadow(box(shell, 14))
        .plate(shell, painted(0x8C9498), 14, 2.5)
        .recess(shell.inset(16), painted(0x3A4248), 8);
    for (const Point screw : {shell.at(0.04, 0.05), shell.at(0.96, 0.05), shell.at(0.04, 0.95), shell.at(0.96, 0.95)})
        body.ball(screw, 6, steel, 1.2);
    // The wire's terminals, waiting at both ends of its channel, and the hub's pins.
    body.ball({-170, 60}, 7, copper, 1.2).ball({-70, 60}, 7, copper, 1.2);
    const Rect display = around({0, -90}, 300, 90);
    body.recess(display, ebony, 6);
    Prop prop{.body = body,
              .contents = Picture().fill(box(display.inset(6), 4), rgb(0x0E2A1A)).fit(clue, display.inset(12)),
              .face = shell.inset(30),
              .cavity = display,
              .trim = steel};
    return prop;
}

// The filter chamber's door and its two button sockets; behind the door, the keeper.
Subject chamberDoor() {
    Prop door = steelDoor(steel.darker(0.2), brass);
    const Rect slab{-112, -138, 224, 302};
    Picture inside;
    inside.fill(box(slab), radial(slab.at(0.5, 0.3), 260, rgb(0x2A6A86), rgb(0x06141C)))
        .fill(box({slab.x, slab.y + 200, slab.w, 102}), rgb(0x2A7CA8, 0.75))
        .glow(around(slab.at(0.5, 0.4), 240, 260), rgb(0x6FD8F0, 0.25));
    door.contents = inside.fit(people::figure(keeper, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy}),
                               {-80, -70, 160, 234});
    door.faceOnLeaf = false;
    const auto rescue = [](Mount& mount) {
        ClipArt sockets(mount.clip.frameCount());
        Mount onSockets = mount.onto(sockets);
        hollows({{0.3, 0.78}, {0.7, 0.78}}).draw()(onSockets);
        mount.hint = onSockets.hint;
        // The buttons stay until the door swings, so that the keeper can step out past them.
        mount.acted = mount.first + 30;
        mount.clip.put(sockets).synced().until(mount.acted + 6).fadeOut(mount.acted, mount.acted + 6);
        mount.clip.put(speech("rescued", {124, -96, 216, 96}, {30, -40}), "text1")
            .fadeIn(mount.acted + 30, mount.acted + 40);
    };
    return {door, Fitting(rescue)};
}

// ---- The tunnel of tanks

void drawTunnel(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", tankTunnel());
    scene.onWall("zoom2", {110, 160}, 80, {fuseBox(painted(0x4E6A7A), steel), dials(codes.junction)});
    scene.onWall("zoom6", {610, 150}, 90, {puzzlePanel(painted(0x2C4A5A), brass), mosaicBoard()});
    scene.onWall(
        "zoom1", {230, 268}, 70,
        Subject(wallTank(3).showing(onCard(cluePart(codes.cage, {0}))), draggedOff(algaeMat(), 200, {140, 120})));
    scene.onWall("zoom3", {340, 262}, 58, plaque(brass, walnut).showing(cluePart(codes.cupboard, {0})));
    scene.onWall("zoom4", {430, 262}, 58, plaque(steel, walnut).showing(cluePart(codes.cupboard, {1})));
    scene.onWall("zoom8", {530, 262}, 70,
                 blackboard(walnut, painted(0x24403A)).showing(clueCounted(codes.vending, "clownfish", amber, 1)));
    scene.onFloor("zoom5", {120, 452}, 120,
                  Subject(sluicePanel(clueRow(codes.sluice)), leverSeat(jointedLever(ruby, steel), -30)));
    scene.passage("main2", {560, 446}, Sign::Right);
}

// ---- The penguin pool

void drawPool(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", penguinPool());
    scene.onWall("zoom11", {120, 120}, 66, poster(keeperBlue).showing(clueRow(codes.kiosk)));
    scene.onWall("zoom17", {220, 120}, 66, {wallCabinet(keeperBlue, brass), dials(codes.switches)});
    // The box swings open at the fourth press, so the whole code is pasted inside its door as well: the last arrow
    // stays to be read.
    scene.onWall(
        "zoom15", {330, 118}, 80,
        {fuseBox(painted(0x4E6A7A), steel).showing(clueSlip(codes.switches)), shutters(codes.switches, amber)});
    scene.onWall("zoom21", {440, 118}, 56, plaque(brass, walnut).showing(cluePart(codes.cupboard, {2})));
    scene.onWall("zoom22", {520, 118}, 56, plaque(steel, walnut).showing(cluePart(codes.cupboard, {3})));
    scene.onWall("zoom24", {610, 230}, 64,
                 Subject(niche(snowWhite, "penguin").showing(onCard(cluePart(codes.cage, {1}))),
                         draggedOff(snowHeap(), 200, {130, 110})));
    scene.onFloor("zoom19", {350, 392}, 170, {iceRock(), hollows()});
    scene.onFloor("zoom12", {90, 392}, 110, {locker(keeperBlue, steel), dials(codes.kiosk)});
    scene.onFloor("zoom27", {640, 392}, 120, {vendingMachine(signRed, steel), dials(codes.vending)});
    scene.onFloor("zoom25", {520, 390}, 90, {crate(pine, iron), dials(codes.cage)});
    scene.onFloor("zoom29", {190, 388}, 90, Subject(trayTable(), feedingTray()));
    scene.onFloor("zoom10", {255, 452}, 80, rocks(snowWhite));
    scene.onFloor("zoom23", {470, 456}, 70, tray(steel, keeperBlue));
    scene.passage("main1", {36, 200}, Sign::Left);
    scene.passage("main3", {680, 446}, Sign::Down);
}

// ---- The pump room

void drawPumpRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", pumpRoom());
    const auto bench = scene.add(workbench(steel.darker(0.3), 220), {560, 392});
    scene.onFloor("zoom42", {359, 336}, 170, chamberDoor());
    scene.onWall("zoom38", {170, 150}, 80, {hangingBoard(pine), hollows()});
    scene.onWall("zoom40", {560, 150}, 80, {wallSafe(iron, brass), dials(codes.safe)});
    scene.onFloor("zoom31", {90, 440}, 120, {locker(painted(0x5A7A6A), steel), dials(codes.cupboard)});
    scene.onFloor("zoom36", {230, 455}, 90, {floorSafe(painted(0x2F5A48), gold), dials(codes.sluice)});
    scene.on("zoom32", bench[0], 0.25, 64, {toolbox(signRed, steel), dials(codes.toolbox)});
    scene.on("zoom34", bench[0], 0.75, 60, tray(steel, painted(0x3A3F4A)));
    scene.flat(
        "zoom35", {430, 450}, 90,
        Subject(manhole(iron).showing(onCard(cluePart(codes.cage, {2}))), draggedOff(drainGrate(), 200, {150, 110})));
    scene.passage("main2", {40, 300}, Sign::Left);
}

// ---- Inner views

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1",
             Subject(padlockView(onCard(cluePart(codes.cage, {3}))), draggedOff(backPlate(), 240, {170, 150})));
    art.view("iner2", Subject(coinView(clueRow(codes.safe)), flipCue()));
    art.view("iner3", Subject(torchView(clueRow(codes.toolbox)), cellInBed()));
    art.view("iner4", Subject(junctionView(clueTiles(codes.junction, steel)),
                              inlay().in(around({-120, 60}, 110, 110)).kept(), inlay().in(around({60, 70}, 100, 100))));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.junction = art.code("zoom2", numbers(15), icon("electric", lemon)),
                      .kiosk = art.code("zoom12", shapes(5), icon("penguin", painted(0x2E3440))),
                      .switches = art.code("zoom17", arrows(4), icon("power-button", amber)),
                      .cage = art.code("zoom25", iconSymbols({"dolphin", "shark-fin", "sperm-whale", "manta-ray"}),
                                       icon("sea-turtle", emerald)),
                      .vending = art.code("zoom27", numbers(8), icon("clownfish", amber)),
                      .cupboard = art.code("zoom31", cardSuits(4), icon("flashlight", steel)),
                      .toolbox = art.code("zoom32", gems(4), icon("wire-coil", copper)),
                      .sluice = art.code("zoom36", romanNumerals(5), icon("lever", ruby)),
                      .safe = art.code("zoom40", numbers(19), icon("coinflip", gold))};
    drawTunnel(art, codes);
    drawPool(art, codes);
    drawPumpRoom(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level26
