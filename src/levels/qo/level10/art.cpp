// The anchor of the late news has vanished on air, and the studio has locked itself for the night. Qo works her way
// from the lobby through the studio floor and the gallery to the props store, and leaves by the roof.
#include "levels/qo/level10/art.h"

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level10/room.h"

namespace vantorels::levels::qo::level10 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

// The studio door's four moons, bold enough to tell apart from across the lobby: a black night side, a bright lit
// side with a gold rim round it, and the line between them straight, so that the moon lit on the right is never
// taken for the one lit on the left.
Symbols boldMoons() {
    constexpr double radius = 42;
    const Path half = arc({}, radius, 0, 180).append(arc({}, radius, 180, 0).transformed({.a = 0}));
    Symbols moons;
    for (int index = 0; index < 4; ++index) {
        Picture moon = Picture().ball({}, 47, painted(0x0C0F1C), 3).stroke(circle({}, radius), silver.dark, 2);
        if (index == 2) moon.fill(circle({}, radius), lemon.light).stroke(circle({}, radius), gold.base, 5);
        if (index % 2 == 1)
            moon.add(Picture().fill(half, lemon.light).stroke(half, gold.base, 5),
                     Pose{.scaleX = index == 1 ? 1.0 : -1.0});
        moons.push_back(moon);
    }
    return moons;
}

// Each is named after the thing that it opens.
struct Codes {
    Code cashBox, wallSafe, studioDoor, cueBox, monitorSafe, bookSafe, arrow, cdSafe, exitDoor;
    Code archive, filmCan, reelSafe, leverSafe, trunk, plateSafe, wardrobe, toolChest;
    Code cueButtons, remoteKeys, patchKeys, mixerKeys, selector;
};

Codes codesOf(const LevelArt& art) {
    return {.cashBox = art.code("zoom1", shapes(6), Picture()),
            .wallSafe = art.code("zoom4", cardSuits(4), icon("chisel", steel)),
            .studioDoor = art.code("zoom7", boldMoons(), Picture()),
            .cueBox = art.code("zoom10", numbers(9), Picture()),
            .monitorSafe = art.code("zoom12", dicePips(6), icon("tv", sapphire)),
            .bookSafe = art.code("zoom13", arrows(4), icon("black-book", ruby)),
            .arrow = art.code("zoom15", arrows(8), Picture()),
            .cdSafe = art.code("zoom19", gems(4), icon("compact-disc", silver)),
            .exitDoor = art.code("zoom24", shapes(2), icon("wire-coil", copper)),
            .archive = art.code("zoom32", weather(5), icon("film-projector", amber)),
            .filmCan = art.code("zoom33", fruit(4), icon("film-spool", ruby)),
            .reelSafe = art.code("zoom37", animals(4), icon("headphones", jade)),
            .leverSafe = art.code("zoom41", chess(4), icon("lever", ruby)),
            .trunk = art.code("zoom42", nautical(4), icon("phone", amethyst)),
            .plateSafe = art.code("zoom45", bars(5), icon("spotted-bug", amber)),
            .wardrobe = art.code("zoom49", zodiac(5), icon("fire", ruby)),
            .toolChest = art.code("zoom55", numbers(8), icon("triangle-target", emerald)),
            .cueButtons = sequenceOf(art, "zoom9", iconSymbols({"sun", "moon"}), icon("cctv-camera", silver)),
            .remoteKeys = sequenceOf(art, "zoom17", numbers(10), icon("tv-remote", rubber)),
            .patchKeys = sequenceOf(art, "zoom18", letters("ABCDE"), icon("megaphone", onAirRed)),
            .mixerKeys = sequenceOf(art, "zoom21", numbers(16), icon("compact-disc", gold)),
            .selector = selectorCode(art, gems(6), icon("rod-of-asclepius", steel))};
}

// A sheet pinned to the wall that gives a code away in plain sight, for locks whose answer nothing else gives away.
// Its badge is printed large at its head, or beside a code of two rows, so that it says across the room which lock it
// is for.
Picture pinnedPoster(const Code& code, double width, double height) {
    Code bare = code;
    bare.motif = {};
    const Picture row = clueRow(bare);
    const Rect sheetArea = around({}, width, height);
    const bool beside = code.size() > 6;
    const double badge = beside ? height * 0.5 : height * 0.36;
    const double margin = height * 0.08;
    const Rect head = beside
                          ? Rect{sheetArea.x + margin, sheetArea.y + margin, badge + margin, sheetArea.h - 2 * margin}
                          : Rect{sheetArea.x + margin, sheetArea.y + margin, sheetArea.w - 2 * margin, badge + margin};
    const Rect body = beside ? Rect{head.right(), sheetArea.y + margin, sheetArea.right() - head.right() - margin,
                                    sheetArea.h - 2 * margin}
                             : Rect{sheetArea.x + margin, head.bottom(), sheetArea.w - 2 * margin,
                                    sheetArea.bottom() - head.bottom() - margin};
    const Path paperEdge = ragged(sheetArea, height * 0.015);
    Picture poster;
    poster.dropShadow(paperEdge, height * 0.04)
        .add(sheet(paperEdge, paper))
        .add(motifBadge(code.motif), head.centre(), badge / 100)
        .fit(row, body);
    // Drawing pins at its top corners.
    const double pin = height * 0.04;
    for (const double x : {sheetArea.x + 2 * pin, sheetArea.right() - 2 * pin})
        poster.ball({x, sheetArea.y + 1.6 * pin}, pin, onAirRed, pin / 4);
    return poster;
}

// The same as a prop of its own, drawn large enough to fill its close-up.
Subject posterSubject(const Code& code, double width, double height) {
    const double scale = 360 / width;
    return Subject(Prop{.body = pinnedPoster(code, width * scale, height * scale),
                        .face = around({}, width * scale, height * scale)});
}

// A studio light on its stand.
Picture studioLight(double turn = 0) {
    Picture lamp;
    lamp.stroke(line({0, 0}, {0, -150}), iron.base, 5)
        .stroke(line({0, 0}, {-34, 14}), iron.base, 4)
        .stroke(line({0, 0}, {34, 14}), iron.base, 4);
    Picture head;
    head.column(box({-26, -20, 52, 40}, 6), studioBlack, 2).fill(ellipse(around({26, 0}, 12, 34)), lamplight);
    return lamp.add(head, Point{0, -160}, 1, turn);
}

// A broadcast camera on its pedestal.
Picture camera() {
    Picture body;
    body.stroke(line({0, 0}, {0, -100}), iron.base, 8)
        .stroke(line({-40, 0}, {40, 0}), iron.base, 6)
        .column(box({-46, -150, 92, 52}, 8), studioBlack, 2)
        .column(box({40, -142, 36, 36}, 6), iron, 2)
        .fill(circle({76, -124}, 12), rgb(0x3050A0))
        .ball({-26, -158}, 7, onAirRed);
    return body;
}

Picture onAirSign(bool lit) {
    Picture sign;
    sign.plate(around({}, 110, 36), studioBlack, 6)
        .text("ON AIR", around({}, 100, 28), {.size = 22, .color = lit ? onAirRed.light : iron.base});
    if (lit) sign.glow(around({}, 160, 70), onAirRed.base.faded(0.5));
    return sign;
}

// ---- The lobby

// A tool's outline chalked where it is to work, with the inner lines of its icon, so that the place says what it
// wants. `size` is the one that the item is drawn at.
Picture chalkedTool(const LevelArt& art, const Item& tool, std::string_view icon, double size) {
    return Picture().add(hollowFor(art.picture(tool))).add(chalkedIcon(icon), Point{}, size / 100);
}

// A note whose clue is on its back: a turn-over arrow curls on its folded corner until it is turned.
Prop turnedNote() {
    Prop page = note(paper);
    page.faceOnLeaf = false;
    page.leaves.push_back(fading(Picture()
                                     .ball({172, 116}, 20, paper.lighter(0.2), 1.5)
                                     .icon("anticlockwise-rotation", around({172, 116}, 28), ink)));
    return page;
}

// The tool chest's code counts once the triangle stands in the plaque beside its note, and the note says so: after
// the digits, a plus, and under them the green triangle going into the plaque's empty hollow.
// Drawn as the plaque on the wall is, framed in dark wood and wearing the chest's badge: with its triangle in, or
// with the hollow that waits for it.
Picture triangleOnPlaque(const Code& code, bool in) {
    const Path triangle = svg("M0-22L24 18H-24z");
    return Picture()
        .plate(around({}, 130, 92), ebony, 8)
        .plate(around({}, 112, 74), brass, 4)
        .fill(triangle, in ? emerald.base : ink)
        .stroke(triangle, in ? ink : chalkWhite, in ? 2 : 3)
        .add(motifBadge(code.motif), {-40, -22}, 0.22);
}

// The triangle, an arrow and the plaque's empty hollow: the triangle is to be put into the plaque. Centred on the
// arrow, 220 units wide.
Picture triangleIntoPlaque(const LevelArt& art, const Code& code) {
    return Picture()
        .add(art.picture(triangleSymbol), Point{-72, 0}, 0.62)
        .add(Picture().icon("plain-arrow", around({}, 34), ink), Point{-16, 0}, 1, -90)
        .add(triangleOnPlaque(code, false), Point{56, 0}, 0.72);
}

Picture toolChestNote(const LevelArt& art, const Code& code) {
    const Picture row = clueRow(code);
    const Rect bounds = row.bounds();
    const Point at{bounds.x + bounds.w + 50, bounds.centre().y};
    return Picture()
        .add(row)
        .add(Picture().stroke(svg("M-20 0H20M0-20V20"), ink, 9), at)
        .add(triangleIntoPlaque(art, code), Point{bounds.centre().x + 25, bounds.bottom() + 70}, 1.3);
}

// Once the note has been read, the chest says what it still waits for until the triangle is on its plaque: a tag with
// the note, ticked off, a plus, and the green triangle with an arrow into the plaque's empty hollow.
Fitting toolChestLock(const LevelArt& art, const Code& code) {
    Picture readNote = Picture().dropShadow(box(around({}, 50, 62)), 2).add(sheet(box(around({}, 50, 62)), paper));
    for (int row = 0; row < 4; ++row) {
        const double y = -18.0 + 12 * row;
        readNote.stroke(line({-16, y}, {16, y}), ink.faded(0.45), 3);
    }
    readNote.ball({18, 22}, 15, emerald, 1.5).icon("check-mark", around({18, 22}, 20, 20), paper.light);
    const Picture tag = Picture()
                            .plate(around({}, 340, 116), paper, 8)
                            .add(readNote, Point{-128, 0})
                            .stroke(svg("M-88 0H-62M-75-13V13"), ink, 6)
                            .add(triangleIntoPlaque(art, code), Point{50, 0});
    return [lock = dials(code), tag](Mount& mount) {
        lock.draw()(mount);
        ClipArt read;
        read.put(tag, "wanted");
        mount.clip.put(read, "noteRead").at(mount.area.at(0.5, -0.4), 0.6).untouchable();
    };
}

// The studio door's plate: three coin holes below, and above them the ten dials under shut louvres, which open once
// the last coin is in.
Subject doorPlateSubject(const Code& code) {
    const Rect holes = around({0, 88}, 290, 100);
    const Rect dialRoom = around({0, -52}, 300, 172);
    const Fitting coins = hollows().in(holes).kept();
    const auto covered = [coins, dialRoom](Mount& mount) {
        coins.draw()(mount);
        Picture louvres;
        louvres.plate(dialRoom.inset(6), iron.darker(0.2), 8).recess(dialRoom.inset(14), ebony, 5);
        for (int window = 0; window < 10; ++window) {
            const Rect cell = dialRoom.inset(22).cell(window, 5, 2).inset(5);
            louvres.plate(cell, steel.darker(0.3), 4);
            for (int slat = 1; slat < 4; ++slat) {
                const double y = cell.y + cell.h * slat / 4;
                louvres.stroke(line({cell.x + 5, y}, {cell.right() - 5, y}), ink.faded(0.6), 2);
            }
            // Numbered as the sheet on the wall numbers its moons.
            const Point middle = cell.centre();
            louvres.outlined(circle(middle, 13), rgb(0x23345C), 2)
                .text(std::to_string(window + 1), around(middle, 22, 24),
                      {.size = 17, .color = paper.light, .face = Face::Sans});
        }
        mount.clip.put(louvres, std::string(socketsCoverName)).until(mount.end - 1).fadeOut(mount.acted, mount.end);
    };
    // The plate itself never opens: the door beside it does, so its coins and dials stay in sight once it is solved,
    // here and on the lobby's wall.
    return Subject(fixedPanel(iron, brass), Fitting(covered).in(holes).kept(),
                   dials(code, {.columns = 5}).in(dialRoom));
}

// The ring whose middle button trades two reels: the two are ringed in its colour and joined outside the ring by a
// bow with a head at each end, so that the reel between them is plainly not part of the trade.
Fitting tradeMarked(RingBoard board) {
    return [board, ring = ringBoard(board)](Mount& mount) {
        ring.draw()(mount);
        const Point middle = mount.area.centre();
        Picture marks;
        for (std::size_t index = 0; index < board.rings.size(); ++index) {
            const std::vector<int>& positions = mount.puzzle<RingTurn>().rules().rings.at(index);
            if (positions.size() != 2) continue;
            const Material& colour = board.rings[index].colour;
            const Point one = board.places.at(positions[0] - 1);
            const Point two = board.places.at(positions[1] - 1);
            for (const Point place : {one, two})
                marks.stroke(circle(middle + place, board.size / 2 + 5), colour.light, 4);
            const Point bend = (one + two) * (0.5 * 1.9);
            std::vector<Point> bow;
            for (int step = 0; step <= 16; ++step) {
                const double t = step / 16.0;
                const Point from = one * 1.32;
                const Point to = two * 1.32;
                bow.push_back(middle + from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t));
            }
            marks.stroke(polyline(bow), ink, 8).stroke(polyline(bow), colour.light, 4);
            for (const auto& [tip, before] :
                 {std::pair{bow.front(), bow[2]}, std::pair{bow.back(), bow[bow.size() - 3]}}) {
                const Point along = (tip - before) * (1 / distance(tip, before));
                const Point side{-along.y, along.x};
                marks.fill(polygon({tip + along * 6, tip - along * 8 + side * 8, tip - along * 8 - side * 8}),
                           colour.light);
            }
        }
        mount.clip.put(marks).untouchable();
        mount.goal.add(marks);
    };
}

void drawLobby(LevelArt& art, const Codes& codes) {
    const Picture dressing = Picture().add(onAirSign(false), {359, 62});
    ScreenArt& scene = art.scene(
        "main1",
        interior(
            {.wall = {Pattern::Panelling, painted(0x6E4A3A)},
             .floor = {Pattern::Chequer, {rgb(0xC8C0B0), rgb(0x9A9080), rgb(0x6A6050)}},
             .ceiling = Ceiling::Lamps,
             .trim = walnut,
             .gloom = 0.5,
             .dressing = dressing,
             .lamps =
                 Picture().add(hangingLamp(60, studioBlack), {200, 0}).add(hangingLamp(60, studioBlack), {520, 0})}));
    const auto desk = scene.add(counter(walnut, 300, marble), {210, 370});
    scene.onWall("door1", {470, 300}, 150, steelDoor(studioBlack, silver));
    scene.extras().put(Picture().hitArea(box(around({470, 300}, 140, 150))), doorPlate);
    scene.passage("main2", {470, 250}, Sign::Up, {420, 180, 100, 140});
    scene.onWall("zoom7", {600, 262}, 84, doorPlateSubject(codes.studioDoor));
    scene.onWall(cashBoxPoster, {68, 150}, 104, posterSubject(codes.cashBox, 104, 88));
    scene.onWall(studioDoorPoster, {575, 148}, 190, posterSubject(codes.studioDoor, 200, 100));
    scene.on("zoom1", desk[0], 0.2, 58, {strongbox(onAirRed, steel), dials(codes.cashBox)});
    std::vector<Point> reels;
    for (int reel = 0; reel < 12; ++reel) reels.push_back(polar(100, 30.0 * reel));
    const RingBoard filmRing{.faces = counters(numbers(12), silver),
                             .rings = {{.button = {-124, 114}, .colour = ruby},
                                       {.button = {124, 114}, .colour = sapphire},
                                       {.button = {0, 0}, .colour = amber}},
                             .places = reels,
                             .size = 40};
    scene.on("zoom2", desk[0], 0.62, 70, {puzzleBox(walnut, brass), tradeMarked(filmRing)});
    scene.onWall("zoom3", {160, 170}, 62,
                 {boardedHole(pine, painted(0xD8C8A8)).showing(clueRow(codes.wallSafe)), tool(Motion::Strike)});
    scene.onWall("zoom4", {270, 175}, 60, {wallSafe(), dials(codes.wallSafe)});
    scene.onFloor("zoom5", {600, 462}, 80, holder(studioLight()));
    scene.onWall("zoom6", {676, 318}, 46,
                 {vent(), tool(Motion::Turn, chalkedTool(art, smallScrewdriver, "screwdriver", 80))});
    scene.add(camera(), {80, 460}, 0.6);
    say(scene, "main1pop", "qo10_lobby", {359, 424});
}

// ---- The studio floor

// The radio's place for its walkie-talkie: the hollow of it, aerial and all, with its window and its speaker's holes
// chalked in, as the talkie itself has them.
Picture radioRemotePlace(const LevelArt& art) {
    Path marks = box(around({0, -20}, 40, 20), 3);
    for (const Point hole : speakerHoles()) marks.append(circle(hole, 2.5));
    return Picture().add(hollowFor(art.picture(machineRemote))).add(chalkedLines(marks, 3));
}

// The television's place for the powered remote: its hollow, with its round button, its keys and its battery badge
// chalked in, slanted as the remote lies, so that it reads as a remote and not as a microphone.
Picture tvRemotePlace(const LevelArt& art) {
    Path keys = circle({0, -12}, 12).append(circle({-8, -35}, 6)).append(circle({8, -35}, 6));
    for (int key = 0; key < 9; ++key) keys.append(box(Rect{-16, 5, 32, 36}.cell(key, 3, 3).inset(2.5), 2));
    return Picture()
        .add(hollowFor(art.picture(fullRemote)))
        .add(chalkedLines(keys, 2.5), Point{}, 1, 45)
        .add(chalkedIcon("battery-100"), Point{26, 32}, 0.22);
}

void drawStudio(LevelArt& art, const Codes& codes) {
    const Picture dressing =
        Picture().add(onAirSign(true), {359, 56}).add(curtain(painted(0x3A2A5A), silver).closed(), {110, 230}, 0.5);
    ScreenArt& scene = art.scene(
        "main2", interior({.wall = {Pattern::Riveted, acoustic},
                           .floor = {Pattern::Boards, ebony.lighter(0.2)},
                           .ceiling = Ceiling::Pipes,
                           .trim = iron,
                           .gloom = 0.65,
                           .dressing = dressing,
                           .lamps = Picture().add(studioLight(-20), {60, 420}).add(studioLight(200), {660, 420})}));
    const auto newsDesk = scene.add(desk(studioBlack, 260), {359, 380});
    scene.onWall(cueBoxPoster, {606, 134}, 100, posterSubject(codes.cueBox, 100, 76));
    scene.onWall(arrowPoster, {446, 96}, 76, posterSubject(codes.arrow, 76, 46));
    const auto rack = scene.add(metalRack(steel.darker(), 150, 3), {600, 400});
    scene.onWall("door2", {230, 270}, 130, door(painted(0x5A3A2A), brass));
    // The wardrobe is the way on: a sign over it, its keypad on the door above a latch handle, which leads to that
    // keypad too until the door opens. No light shows under it, which would read as a glow that asks for something.
    scene.add(Picture()
                  .plate(around({232, 184}, 44, 16), studioBlack, 3, 1.5)
                  .icon("exit-door", around({232, 184}, 12, 12), painted(0x7CF08A)),
              {});
    scene.extras().put(Picture()
                           .hitArea(box({172, 276, 120, 64}))
                           .column(box({252, 302, 20, 6}, 3), brass, 1)
                           .ball({268, 305}, 5, brass, 1),
                       wardrobeLatch);
    scene.passage("main3", {230, 230}, Sign::Up, {190, 170, 80, 130});
    scene.onWall("zoom8", {110, 110}, 44, note(paper).showing(clueRow(codes.cueButtons)));
    scene.onWall("zoom9", {170, 170}, 46, {keypad(), keyBoard(codes.cueButtons)});
    scene.on("zoom10", newsDesk[0], 0.12, 48, {cashRegister(), dials(codes.cueBox)});
    scene.on("zoom11", newsDesk[0], 0.36, 60,
             {television(studioBlack, silver).showing(clueRow(codes.monitorSafe)), inlay(0, 120, tvRemotePlace(art))});
    scene.on("zoom12", newsDesk[0], 0.6, 48, {strongbox(painted(0x2F4A6A), steel), dials(codes.monitorSafe)});
    scene.on("zoom13", newsDesk[0], 0.86, 46, {jewelBox(ruby.darker(), gold), dials(codes.bookSafe)});
    scene.onWall("zoom14", {330, 150}, 60, {locker(), keyhole()});
    scene.onWall("zoom15", {420, 150}, 56,
                 {fuseBox().showing(clueSlip(codes.remoteKeys)), bigButton(emerald), Fitting{}, dials(codes.arrow)});
    scene.onFloor("zoom16", {100, 460}, 124, {puzzlePanel(painted(0x3F6A70), brass, 406), chuteBoard()});
    scene.on("zoom17", rack[0], 0.3, 50,
             {radio(studioBlack, silver).showing(clueSlip(codes.patchKeys)), inlay(0, 120, radioRemotePlace(art)),
              bigButton(onAirRed), keyBoard(codes.remoteKeys)});
    scene.on("zoom18", rack[0], 0.75, 44, {handheld(steel).showing(clueRow(codes.cdSafe)), keyBoard(codes.patchKeys)});
    scene.on("zoom19", rack[1], 0.3, 46, {wallCabinet(iron, brass), dials(codes.cdSafe)});
    scene.on("zoom20", rack[1], 0.75, 46, computer(studioBlack).showing(clueRow(codes.mixerKeys)));
    scene.onWall("zoom21", {520, 150}, 60,
                 {puzzlePanel(studioBlack, silver), keyBoard(codes.mixerKeys, {.columns = 4})});
    scene.onFloor("zoom22", {520, 460}, 60, crate());
    // The copper wire, the tape and the cutter each have a place of their own on the box, and each stays in sight there
    // once it is in, so that the box shows how far its mending has come.
    const auto part = [](double x, Picture place = {}) {
        return inlay(0, 90, std::move(place)).in(around({x, 4}, 84, 84)).kept();
    };
    // The wire's place is its bobbin's outline with bright bare copper wound across it: the cable cut back to its core,
    // not the rubber coil as it is found.
    const Path windings = svg("M-22-20L22-16M-22-6L22-2M-22 8L22 12M-22 22L22 26");
    const Picture spoolPlace = Picture()
                                   .add(hollowFor(art.picture(copperWire)))
                                   .stroke(windings, copper.dark, 5)
                                   .stroke(windings, copper.light, 2.5);
    scene.onWall("zoom23", {660, 250}, 54,
                 {fuseBox(painted(0x6A6A40)).showing(clueRow(codes.exitDoor)), part(-90, spoolPlace), part(0), part(90),
                  bigButton().in(around({0, 70}, 48, 48))});
    scene.onWall("zoom24", {238, 246}, 44, {keypad(iron), dials(codes.exitDoor)});
    scene.passage("main1", wayBack, Sign::Down);
}

// ---- The corridor

void drawCorridor(LevelArt& art) {
    ScreenArt& scene =
        art.scene("main3", interior({.wall = {Pattern::Stripes, painted(0x4A6A58)},
                                     .floor = {Pattern::Carpet, painted(0x6A2A30)},
                                     .trim = oak,
                                     .gloom = 0.6,
                                     .lamps = Picture().add(sconce(), {200, 150}).add(sconce(), {520, 150})}));
    // The station's shows down the years, and the way on to the gallery under its sign.
    scene.add(playbill("tv", velvet), {110, 206}).add(playbill("musical-notes", sapphire), {190, 214});
    scene.add(framedIcon("video-camera", painted(0x3A2A20)), {258, 206}, 0.8);
    scene.add(onAirSign(false), {560, 150}, 0.8).add(pottedPlant(clay), {450, 410}, 0.75);
    Picture plan;
    plan.plate(around({}, 300, 200), paper, 4)
        .stroke(box(around({-40, 0}, 180, 140)), ink, 4)
        .stroke(box(around({100, -30}, 80, 60)), ink, 4)
        .icon("arrowhead", around({60, 40}, 50, 40), onAirRed.base)
        .icon("stairs", around({100, -30}, 50, 44), ink);
    scene.onWall("zoom25", {359, 170}, 70, note(paper).showing(plan));
    scene.add(doorway(iron, 96, 200, lamplight), {560, 380});
    scene.extras().put(Picture().hitArea(box(around({560, 290}, 96, 180))), corridorDoorway);
    scene.passage("main4", {560, 280}, Sign::Up, {515, 190, 90, 180});
    scene.passage("main2", wayBack, Sign::Down);
    say(scene, "main3pop", "qo10_corridor", {359, 424});
}

// ---- The control gallery

// The gems' plaque keeps its key in a velvet tray under the plate, behind a shutter that folds aside once all four
// gems are in, so that the key lies clear of them, plainly a thing of its own to take.
Prop gemPlaque() {
    const Prop plate = plaque(silver, ebony);
    constexpr Point raised{0, -60};
    constexpr double scale = 0.78;
    const Rect tray = around({0, 116}, 230, 90);
    Picture shutter = Picture().plate(tray.inset(8), steel.darker(0.15), 4);
    for (int slat = 1; slat < 6; ++slat) {
        const double x = tray.x + 8 + (tray.w - 16) * slat / 6;
        shutter.stroke(line({x, tray.y + 12}, {x, tray.bottom() - 12}), ink.faded(0.5), 2.5);
    }
    Prop prop;
    prop.body = Picture()
                    .dropShadow(box(tray, 10), 6)
                    .plate(tray, ebony, 10)
                    .recess(tray.inset(8), velvet.darker(0.2), 4)
                    .add(plate.body, raised, scale);
    prop.face = around(raised + plate.face.centre() * scale, plate.face.w * scale, plate.face.h * scale);
    prop.leaves = {gathered(shutter, tray.at(0.96, 0.5), 0.06, 1)};
    prop.faceOnLeaf = false;
    prop.cavity = tray.inset(12);
    prop.trim = plate.trim;
    return prop;
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", interior({.wall = {Pattern::Tiles, painted(0x30404A)},
                                                    .floor = {Pattern::TreadPlate, steel.darker()},
                                                    .ceiling = Ceiling::Lamps,
                                                    .trim = iron,
                                                    .gloom = 0.6}));
    // The bank of monitors over the console, still showing the empty news desk from its cameras: a dim picture with
    // its scan lines, nothing like a button.
    Picture monitors;
    for (int screen = 0; screen < 4; ++screen) {
        const Rect frame = around({300 + 62.0 * screen, 168}, 56, 40);
        const Rect picture = frame.inset(4);
        const Point middle = picture.centre();
        const double turn = screen % 2 ? 6 : -6;
        monitors.dropShadow(box(frame), 3)
            .plate(frame, studioBlack, 3)
            .fill(box(picture, 2), rgb(0x22324A))
            .fill(box({picture.x, middle.y + 5, picture.w, picture.bottom() - middle.y - 5}), rgb(0x1A2232))
            .fill(box({middle.x - 14 + turn, middle.y - 2, 28, 7}, 1), rgb(0x3A4A62))
            .fill(box({middle.x - 4 + turn, middle.y - 10, 8, 8}, 2), rgb(0x2E3C52));
        for (double y = picture.y + 3; y < picture.bottom(); y += 4)
            monitors.stroke(line({picture.x, y}, {picture.right(), y}), ink.faded(0.25), 1);
    }
    scene.add(monitors);
    const auto console = scene.add(desk(studioBlack, 320), {300, 390});
    const Material frames[]{ruby, sapphire, emerald, amber};
    for (int clue = 0; clue < 4; ++clue) {
        // Each clue shows one patch: the two sockets that share a symbol are joined by a cord of their colour.
        Picture pair;
        pair.stroke(line({-40, 0}, {40, 0}), frames[clue].base, 8);
        for (const double x : {-40.0, 40.0})
            pair.ball({x, 0}, 34, paper, 2)
                .outlined(circle({x, 0}, 34), frames[clue].base, 6)
                .add(shapes(5).at(clue), Point{x, 0}, 0.46);
        scene.onWall("zoom" + std::to_string(26 + clue), {110 + 60.0 * clue, 110}, 46, note(paper).showing(pair));
    }
    scene.onWall("zoom30", {200, 200}, 70,
                 {puzzlePanel(studioBlack, silver), pairBoard(shapes(5), 4, icon("plug", silver))});
    // Beside the bay, its card: the four shapes of the notes are the patches to be found, each ticked; the diamond
    // is barred, a socket that is patched to nothing.
    Picture card =
        Picture().dropShadow(box(around({}, 124, 210), 8), 4).add(sheet(box(around({}, 124, 210), 8), paper));
    for (int kind = 0; kind < 4; ++kind) {
        const Point at{-28.0 + 56 * (kind % 2), -66.0 + 54 * (kind / 2)};
        card.add(shapes(5).at(kind), at, 0.3)
            .ball(at + Point{16, 16}, 9, emerald, 1)
            .icon("check-mark", around(at + Point{16, 16}, 12, 12), paper.light);
    }
    card.stroke(line({-44, 18}, {44, 18}), ink.faded(0.4), 2)
        .add(shapes(5).at(4), Point{0, 62}, 0.42)
        .stroke(circle({0, 62}, 30), onAirRed.base, 6)
        .stroke(line({-21, 83}, {21, 41}), onAirRed.base, 6);
    art.screen("zoom30").add(card, {642, 250});
    scene.onWall("zoom31", {600, 110}, 44, poster(amber).showing(clueRow(codes.archive)));
    scene.on("zoom32", console[0], 0.1, 46, {drawers(studioBlack, silver), dials(codes.archive)});
    scene.on("zoom33", console[0], 0.32, 46, {jewelBox(painted(0x5A5A5A), silver), dials(codes.filmCan)});
    scene.on("zoom34", console[0], 0.56, 60, {puzzlePanel(studioBlack, silver), counterBoard()});
    scene.onFloor("zoom35", {660, 460}, 70, crate(pine));
    // The vent wants the walking stick, to reach in: its outline with the crook at the top, and its ferrule chalked.
    const Picture stickPlace = Picture().add(hollowFor(art.picture(stick))).add(chalkedLines(svg("M3 54H17"), 3));
    scene.onWall("zoom36", {420, 230}, 50, {vent(), tool(Motion::Reach, stickPlace)});
    scene.on("zoom37", console[0], 0.82, 46, {strongbox(jade.darker(), gold), dials(codes.reelSafe)});
    scene.onWall("zoom38", {380, 110}, 60, {gemPlaque(), hollows()});
    scene.onWall("door3", {560, 290}, 130, steelDoor(iron, silver));
    scene.extras().put(Picture().hitArea(box(around({555, 290}, 96, 130))), storeDoor);
    scene.onWall("zoom39", {624, 280}, 40, {plaque(brass, ebony), keyhole()});
    scene.passage("main5", {560, 250}, Sign::Up, {515, 180, 90, 140});
    // The roof hatch wants the hook on its rope, to be caught in it and pulled: the outline of the coiled rope with
    // its hook, and the coil's turns and the hook's curve chalked in it, so that it reads as a grappling rope and not
    // as a cable's socket, a telephone or a hand.
    const Picture hookOnRope =
        Picture()
            .add(hollowFor(art.picture(ropeWithHook)))
            .add(chalkedLines(
                circle({-8, 20}, 25).append(circle({-8, 20}, 16)).append(svg("M28-44V-18A15 15 0 0 1-2-18")), 3));
    // A ladder climbs the wall to it: it is the way up to the roof.
    Picture ladder;
    for (const double x : {650.0, 686.0}) ladder.stroke(line({x, 186}, {x, 332}), iron.base, 4);
    for (double y = 200; y < 330; y += 18) ladder.stroke(line({650, y}, {686, y}), iron.light, 3);
    scene.add(ladder);
    scene.onWall("hookanim", {668, 146}, 86, {hatch(iron, brass), inlay(0, 110, hookOnRope)});
    scene.passage("main6", {668, 150}, Sign::Up, {632, 114, 72, 64});
    scene.passage("main3", wayBack, Sign::Down);
}

// ---- The props store

// The four buttons of the lever safe's panel, taken round from the top left, and under them a plate engraved with the
// panel as it opens: every button down and ticked, numbered round in the same way.
Fitting fourButtonPanel() {
    const std::vector<Point> round{{0.3, 0.22}, {0.7, 0.22}, {0.7, 0.62}, {0.3, 0.62}};
    const Fitting buttons = hollows(round, 0, 80);
    return [buttons, round](Mount& mount) {
        buttons.draw()(mount);
        const Rect area = mount.area;
        const Rect plate{area.x + area.w * 0.2, area.y + area.h * 0.79, area.w * 0.6, area.h * 0.19};
        const Path tick = svg("M-12 0l8 9l16-18");
        Picture engraved;
        engraved.plate(plate, brass, 6);
        const double cap = plate.h * 0.17;
        for (int at = 0; at < std::ssize(round); ++at) {
            const bool right = at == 1 || at == 2;
            const Point place{plate.x + plate.w * (right ? 0.37 : 0.15), plate.y + plate.h * (at < 2 ? 0.28 : 0.72)};
            engraved.ball(place, cap, ruby.darker(0.55), 1.5)
                .add(Picture().stroke(tick, gold.light, 5), place, cap / 18)
                .text(std::to_string(at + 1),
                      around(place + Point{(right ? 2.1 : -2.1) * cap, 0}, cap * 1.6, cap * 1.8),
                      {.size = cap * 1.6, .color = ink, .face = Face::Sans});
        }
        const Point turn{plate.x + plate.w * 0.26, plate.centre().y};
        engraved.add(Picture().icon("clockwise-rotation", around({}, cap * 1.9), ink), turn)
            .add(Picture().icon("plain-arrow", around({}, cap * 1.8), ink), {plate.x + plate.w * 0.6, plate.centre().y},
                 1, -90)
            .add(Picture()
                     .plate(around({}, cap * 4, cap * 3.4), paper, 3)
                     .icon("chess-knight", around({}, cap * 2.6), ink),
                 {plate.x + plate.w * 0.82, plate.centre().y});
        mount.clip.put(engraved).untouchable();
    };
}

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main5", interior({.wall = {Pattern::Brick, clay.darker(0.3)},
                                                    .floor = {Pattern::Concrete, stone},
                                                    .ceiling = Ceiling::Beams,
                                                    .trim = oak,
                                                    .gloom = 0.65,
                                                    .lamps = Picture().add(hangingLamp(70), {359, 0})}));
    const auto shelf = scene.add(metalRack(steel.darker(), 200, 3), {200, 400});
    const auto bench = scene.add(workbench(oak, 240), {520, 400});
    scene.onWall("zoom40", {80, 150}, 60,
                 {puzzlePanel(iron, brass).showing(clueSlip(codes.leverSafe)), fourButtonPanel()});
    scene.onWall("zoom41", {160, 120}, 44, {wallSafe(iron, silver), dials(codes.leverSafe)});
    scene.on("zoom42", shelf[0], 0.25, 44, {chest(oak, brass), dials(codes.trunk)});
    scene.onWall("zoom43", {250, 120}, 48, machine(painted(0x6A3A3A)));
    scene.on("zoom45", shelf[0], 0.75, 44, {strongbox(painted(0x4A4A6A), brass), dials(codes.plateSafe)});
    scene.on("zoom46", shelf[1], 0.25, 48, {puzzlePanel(studioBlack, gold), selectorBoard(codes.selector)});
    scene.on("zoom47", shelf[1], 0.75, 44, {fuseBox(painted(0x7A4A3A)), tool(Motion::Turn, screws())});
    scene.on("zoom48", shelf[2], 0.25, 44,
             {puzzlePanel(iron, silver).showing(clueRow(codes.wardrobe)), buttonSeat("fire", 120)});
    scene.on("zoom49", shelf[2], 0.75, 44, {cabinet(walnut, brass), dials(codes.wardrobe)});
    scene.onWall("zoom50", {360, 130}, 48, hatch(painted(0x4A6A4A), brass));
    scene.on("zoom51", bench[0], 0.2, 60,
             {puzzlePanel(studioBlack, silver), tileBoard({.faces = squareTiles(shapes(4)), .columns = 4})});
    scene.onWall("zoom52", {470, 140}, 60,
                 {fuseBox(painted(0x6A5A3A)), tool(Motion::Turn, chalkedTool(art, spanner, "spanner", 80)),
                  tileBoard({.faces = squareTiles({Picture(), icon("star-medal", gold), icon("sun", lemon),
                                                   icon("moon", silver), Picture().plate(around({}, 90, 90), iron)}),
                             .columns = 3})});
    // The plaque wears the tool chest's badge: the triangle that it takes counts for the chest.
    const Fitting triangleHollow = inlay();
    scene.onWall("zoom53", {560, 130}, 44,
                 {plaque(brass, ebony), Fitting([triangleHollow, motif = codes.toolChest.motif](Mount& mount) {
                      triangleHollow.draw()(mount);
                      mount.clip.put(motifBadge(motif)).at(mount.area.at(0.1, 0.18), 0.5).untouchable();
                  })});
    scene.onWall("zoom54", {640, 130}, 44, note(paper).showing(toolChestNote(art, codes.toolChest)));
    scene.on("zoom55", bench[0], 0.55, 50, {toolbox(painted(0x2F6A48)), toolChestLock(art, codes.toolChest)});
    scene.on("zoom56", bench[0], 0.85, 50, {suitcase(), tool(Motion::Cut, ropes())});
    scene.passage("main4", wayBack, Sign::Down);
    // Once the lever has been pulled, the machine prints its slip into the lit tray, where a tap looks at it closely.
    art.screen("zoom43").onWall("zoom44", {515, 300}, 110, note(paper).showing(clueRow(codes.plateSafe)));
}

// ---- The roof

void drawRoof(LevelArt& art) {
    ScreenArt& scene = art.scene("main6", exterior({.sky = Sky::Night, .distance = Distance::City}));
    Picture mast;
    for (const double side : {-1.0, 1.0}) mast.stroke(line({side * 60, 0}, {side * 8, -400}), iron.base, 7);
    for (int rung = 0; rung < 8; ++rung) {
        const double y0 = -50.0 * rung;
        const double y1 = y0 - 50;
        const auto half = [](double y) { return 60 + (8 - 60) * (-y / 400); };
        mast.stroke(line({-half(y0), y0}, {half(y1), y1}), iron.base, 3)
            .stroke(line({half(y0), y0}, {-half(y1), y1}), iron.base, 3);
    }
    mast.stroke(line({0, -400}, {0, -440}), iron.base, 4).plate(around({40, -300}, 60, 30), steel, 4);
    scene.add(mast, {250, 470});
    scene.add(Picture().glow(around({}, 60, 60), onAirRed.base).ball({}, 8, onAirRed), {250, 30});
    scene.add(anchorFigure(), {130, 460}, 0.75);
    Picture rope;
    rope.stroke(svg("M0-120C-20-60 20-20 0 40S-10 100 0 120"), painted(0xB08A50).base, 10)
        .stroke(svg("M0-120C-20-60 20-20 0 40S-10 100 0 120"), ink, 2)
        .add(art.picture(hook), Point{0, -130}, 0.8)
        .hitArea(box(around({0, -10}, 90, 290)));
    // The rope down from the roof is the way out: a tap anywhere along it takes it, and the hand says so from the
    // first, since nothing else up here is left to do.
    const Fitting climbDown = [](Mount& mount) {
        mount.clip.put(tapCue()).at(mount.area.centre() + Point{10, 10}).on(mount.rest).untouchable();
    };
    scene.onFloor("puzzm6", {480, 450}, 150, Subject(Prop{.body = rope, .face = around({}, 60, 200)}, climbDown));
    scene.passage("main4", wayBack, Sign::Down);
}

// The remote turned over, to its back: the same body with its red eye at the top, plain but for the hollow
// for its two cells in the lower half, where two springs and two studs wait at the ends. The cells lie across it, as
// the lid shows them, so that what goes in fills it and covers none of the keys, which are on its face.
constexpr Rect remoteCells{-17, -4, 34, 46};

Picture remoteBack() {
    Picture back;
    back.ball({0, -49}, 6, ruby)
        .plate({-21, -49, 42, 98}, remoteGrey.lighter(0.12), 11, 2.6)
        .stroke(line({-12, -38}, {12, -38}), ink.faded(0.5), 2)
        .recess(remoteCells, ebony, 3);
    for (const double y : {remoteCells.y + 12, remoteCells.bottom() - 12}) {
        const Path spring =
            svg("M0-6L3-4L-3-2L3 0L-3 2L3 4L0 6").transformed(Pose{.x = remoteCells.x + 3, .y = y}.matrix());
        back.stroke(spring, steel.light, 1.2).ball({remoteCells.right() - 3, y}, 2, silver, 0.6);
    }
    return back;
}

// The lid over the cells: ridged at its top edge where a thumb slides it off, and marked with the two cells it
// covers, so that a tap on it reads as opening the remote for its batteries.
Picture remoteLid() {
    Picture lid = Picture().plate(around({}, remoteCells.w, remoteCells.h), remoteGrey.darker(0.15), 4, 1.5);
    for (const double y : {-18.0, -15.0, -12.0}) lid.stroke(line({-10, y}, {10, y}), ink.faded(0.55), 1.2);
    for (const double y : {0.0, 12.0}) {
        lid.stroke(box(around({-1, y}, 20, 8), 1.5), ink.faded(0.55), 1.2)
            .fill(box(around({10, y}, 2.5, 4)), ink.faded(0.55));
    }
    return lid;
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", chest(walnut, brass));
    // The remote, turned over: a tap slides its battery lid off, the cells go into the hollow under it, and once they
    // are in, it is powered, and lies there to be taken, face up.
    art.view("iner2", Subject(remade(remoteBack(), remoteCells), draggedOff(remoteLid(), 130, {150, 70})));
    // The book's clasp is three buttons: each stays down once pressed, and the next lights beside it, so that every
    // press plainly takes.
    const auto clasp = [](double x) { return bigButton().in(around({x, -4}, 70, 70)).kept(); };
    art.view("iner3", Subject(art::book(ruby, gold).showing(clueRow(codes.bookSafe)), Fitting(), clasp(20), clasp(-65),
                              clasp(105)));
    art.view("iner4", turnedNote().showing(clueRow(codes.filmCan)));
    art.view("iner5", note(paper).showing(clueRow(codes.reelSafe)).opened());
    art.view("iner6", Prop{.body = Picture().add(art.picture(mobile), Point{}, 3.2),
                           .face = around({0, -10}, 130, 190),
                           .cavity = around({0, -10}, 120, 180)});
    art.view("iner7", turnedNote().showing(clueRow(codes.trunk)));
    art.view("iner8", plaque(steel, ebony)
                          .showing(Picture()
                                       .add(motifBadge(codes.selector.motif), {-330, 0}, 0.8)
                                       .add(selectorOrder(codes.selector), {-200, -16}))
                          .opened());
    art.view("iner9", turnedNote().showing(art.goal("zoom51")));
    // The cutter's outline waits on the coil for the cable to be cut, and the hook's on the rope for the hook; each
    // then gives way to what it has made, the bared copper on its bobbin and the rope with its hook.
    art.view("iner10", {remade(art.picture(wire)), tool(Motion::Cut, chalkedTool(art, cutter, "box-cutter", 92))});
    art.view("iner11", {remade(art.picture(rope)), inlay(0, 120, chalkedTool(art, hook, "meat-hook", 92))});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawLobby(art, codes);
    drawStudio(art, codes);
    drawCorridor(art);
    drawGallery(art, codes);
    drawStore(art, codes);
    drawRoof(art);
    drawInnerViews(art, codes);
    const ChuteMachine& sorter = art.puzzle<ChuteMachine>("zoom16");
    art.hint(sorter.hint(), chuteHints(sorter.rules()));
    drawComic(art);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::qo::level10
