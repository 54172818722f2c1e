// The night mail has been robbed at a country station. Zik works his way from the booking hall through the station
// master's office and onto the platform, finds the stolen registered post in the mail van and rings the driver on.
#include "levels/zik/framework/art.h"

#include <cmath>

#include "art/kit.h"
#include "art/places/joinery.h"
#include "art/props/parts.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level17/puzzle_art.h"
#include "levels/zik/level17/room.h"

namespace vantorels::levels::zik::level17 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material railGreen = painted(0x2F5E4A);
constexpr Material railCream = painted(0xE4D8B0);
constexpr Material vanMaroon = painted(0x6E2A26);
constexpr Material postRed = painted(0xB8352C);
constexpr Material nightBlue = painted(0x22344F);

constexpr people::Person stationMaster{.build = people::Build::Heavy,
                                       .hairColor = painted(0xB8B0A0),
                                       .whiskers = people::Whiskers::Moustache,
                                       .hat = people::Hat::PeakedCap,
                                       .hatColor = railGreen,
                                       .coat = people::Coat::Uniform,
                                       .coatColor = railGreen,
                                       .trim = gold};

struct Codes {
    Code locker, till, bellBox, cabinet, sideSafe, satchel, pillarBox, levers;
};

// ---- Items

Picture timerClock() {
    return Picture()
        .roller(box(around({0, -44}, 18, 14), 3), brass, 1.5)
        .ball({0, -52}, 7, brass, 1.2)
        .add(clockFace(12, 12), {0, 6}, 0.82);
}

Picture blade(bool crossHead) {
    Picture shaft;
    shaft.roller(box({-6, -52, 12, 92}, 3), silver, 1.5);
    if (crossHead)
        shaft.solid(svg("M-6 40L0 58L6 40z"), silver, 1.5).stroke(svg("M0 42V56M-4 48H4"), ink, 1.6);
    else
        shaft.solid(svg("M-6 40H6V50H-6z"), silver, 1.5).stroke(line({0, 40}, {0, 50}), ink, 1);
    return shaft;
}

Picture grip(const Material& plastic) {
    return Picture()
        .roller(box({-15, -50, 30, 62}, 12), plastic, 2)
        .stroke(svg("M-6-42V4M0-44V6M6-42V4"), plastic.dark, 2)
        .plate({-10, 10, 20, 10}, brass, 2, 1.5);
}

// The blade and the grip as they lie in the whole screwdriver.
Picture bladeOfScrewdriver(bool crossHead) {
    return Picture().add(Picture().add(blade(crossHead), {0, 38}), {}, 0.9, 40);
}

Picture gripOfScrewdriver(const Material& plastic) {
    return Picture().add(Picture().add(grip(plastic), {0, -18}), {}, 0.9, 40);
}

Picture screwdriverOf(bool crossHead, const Material& plastic) {
    return Picture().add(bladeOfScrewdriver(crossHead)).add(gripOfScrewdriver(plastic));
}

Picture drawerPull() {
    Picture pull;
    for (const double x : {-38.0, 38.0}) pull.plate(around({x, 4}, 16, 22), brass.darker(0.1), 4, 1.5);
    return pull.roller(box(around({0, -8}, 96, 12), 6), brass, 1.8);
}

Picture registerBook() {
    return Picture().add(props::book(railGreen, gold).closed(), {}, 0.3).icon("post-stamp", around({}, 36), gold);
}

// The bell push: a red push in its brass collar, round, so that it sits in the bell box's round socket as it is drawn.
Picture bellPushButton() {
    return Picture().add(pushButton(ruby, brass), {}, 1.1);
}

// The porter's duster: a soft checked square of cloth, its edges wavy and one corner turned back on itself, so that
// hung on a hook it is not taken for a bell. A straight hem fringed with strands, and checks drawn as lines, read in
// its chalked outline as a brush's bristles under a grid.
const Path& dusterSheet() {
    static const Path sheet =
        svg("M-42-42Q-20-48 0-42T42-42Q36-20 42 0T40 18L18 40Q0 34-20 40T-42 42Q-36 20-42 0T-42-42Z");
    return sheet;
}

Picture duster() {
    const Path& sheet = dusterSheet();
    // The checks are faint enough that the place leaves them out.
    Picture checks;
    for (double at = -30; at <= 30; at += 20) {
        checks.stroke(line({at, -50}, {at, 50}), ruby.base.faded(0.34), 8);
        checks.stroke(line({-50, at}, {50, at}), ruby.base.faded(0.34), 8);
    }
    const Path flap = svg("M40 18L18 40Q16 22 40 18Z");
    return Picture().solid(sheet, painted(0xE8DDC0), 3).within(sheet, checks).solid(flap, painted(0xD8CCAC), 2);
}

void drawItems(LevelArt& art) {
    art.item(officeKey, key(brass, Bow::Ring));
    art.item(leverKey, key(steel, Bow::Square));
    art.item(vanKey, key(gold, Bow::Crown));
    art.item(drawerHandle, Picture().add(drawerPull(), {}, 1.1));
    art.item(bellPush, bellPushButton());
    art.items({timer1, timer2, timer3, timer4}, timerClock());
    art.item(register_, registerBook());
    art.item(bladePart, Picture().add(blade(false), {}, 1, 40));
    art.item(gripPart, Picture().add(grip(ruby), {}, 1.2, 40));
    art.item(screwdriver, screwdriverOf(false, ruby));
    art.item(crossScrewdriver, screwdriverOf(true, amber));
    art.items({lever1, lever2, lever3}, lever(ruby, steel));
    art.item(cloth, duster());
    art.item(diamond, gem(glass, Outline::Diamond));
}

// The badge of the timer box and of the timetable that sets it.
Picture timerMotif() {
    return icon("pocket-watch", gold);
}

// ---- Symbols of the lever frame: a lever thrown back, or pulled towards the player.

Picture leverAt(bool pulled) {
    Picture quadrant;
    quadrant.solid(sector({0, 34}, 30, 44, 200, 340), iron, 1.5);
    const Point tip = pulled ? Point{30, -30} : Point{-30, -30};
    return quadrant.add(tube(line({0, 34}, tip), 9, steel)).ball(tip, 11, ruby).ball({0, 34}, 8, iron);
}

Symbols leverSymbols() {
    return {leverAt(false), leverAt(true)};
}

// The levers, once in their sockets, are thrown where they stand. They are the lock's dials.
Fitting throwLevers(const Code& code, const std::vector<Point>& places) {
    return [code, places](Mount& mount) {
        const Lock& lock = mount.task<Lock>();
        for (int dial = 1; dial <= code.size(); ++dial) {
            ClipArt lever(3);
            for (int frame = 1; frame <= 3; ++frame)
                lever.put(Picture().add(leverAt(frame == 2), {}, 1.25).hitArea(box(around({}, 110)))).on(frame);
            const Point at = mount.area.at(places[dial - 1].x, places[dial - 1].y);
            mount.clip.put(lever, *lock.dial + std::to_string(dial)).at(at, 0.8);
        }
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge).at(mount.area.at(0.5, 0.9), 0.5).untouchable();
        mount.hint = clueRow(code);
    };
}

// ---- Places

// The booking clerk's window: behind its bars, the lamp-lit racks of printed tickets.
Picture ticketWindow() {
    const Rect glass = around({}, 150, 104);
    Picture window;
    window.plate(glass.inset(-12), railGreen, 6);
    window.fill(box(glass), downwards(glass, rgb(0x6A5232), rgb(0x2E2418)));
    window.glow(around(glass.at(0.7, 0.2), 120, 80), lamplight.faded(0.5));
    const Rect rack{glass.x + 10, glass.y + 10, glass.w - 20, 46};
    window.plate(rack.inset(-3), walnut, 2, 1);
    // All of one pale card, so that nothing in them reads as a code.
    for (int cell = 0; cell < 24; ++cell) {
        const Rect hole = rack.cell(cell, 12, 2).inset(1.5);
        window.fill(box(hole), walnut.darker(0.5).base)
            .fill(box({hole.x + 1, hole.y + 3, hole.w - 2, hole.h - 3}), paper.darker(0.15).base);
    }
    for (int bar = 1; bar < 6; ++bar) window.column(box(around(glass.at(bar / 6.0, 0.5), 4, glass.h)), brass, 1);
    window.plate({glass.x - 16, glass.bottom(), glass.w + 32, 12}, walnut, 3);
    window.solid(svg("M-30 54Q0 74 30 54z"), brass, 1.5);
    return window.add(sheen(box(glass)));
}

Picture bench(double width) {
    return Picture()
        .contactShadow({}, width)
        .add(joinery::board({-width / 2, -56, width, 12}, oak))
        .add(joinery::board({-width / 2, -90, width, 12}, oak))
        .column(box({-width / 2 + 8, -90, 8, 90}), iron, 1.5)
        .column(box({width / 2 - 16, -90, 8, 90}), iron, 1.5);
}

Place bookingHall() {
    Picture dressing;
    dressing.add(ticketWindow(), {420, 214});
    Picture lamps;
    lamps.add(hangingLamp(60, railGreen), {240, 44}).add(hangingLamp(60, railGreen), {480, 44});
    return interior({.wall = {Pattern::Tiles, railCream},
                     .floor = {Pattern::Chequer, painted(0x8A4A34)},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Tiles, railGreen},
                     .trim = painted(0x3A4A40),
                     .lamp = {360, 170},
                     .gloom = 0.6,
                     .rightWall = Picture().add(banner("steam-locomotive", railGreen, 120), {60, 150}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 4});
}

Place stationMastersOffice() {
    Picture dressing;
    dressing.add(bookcase(walnut, 120, 3, 5).picture, {620, 330});
    Picture lamps;
    lamps.add(hangingLamp(70, painted(0x2F5A48)), {300, 44});
    return interior({.wall = {Pattern::Stripes, painted(0x3E5A46)},
                     .floor = {Pattern::Parquet, oak},
                     .dado = Finish{Pattern::Panelling, walnut},
                     .trim = walnut,
                     .lamp = {300, 160},
                     .gloom = 0.62,
                     .leftWall = Picture().add(framedIcon("steam-locomotive", railGreen, 60, 46), {60, 150}),
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 2});
}

// The rails in front of the platform edge, running across the view.
Picture track(double y) {
    const Rect bed{0, y, 718, 44};
    Picture rails;
    rails.fill(box(bed), downwards(bed, rgb(0x2A2622), rgb(0x14110E)));
    for (double x = -20; x < 740; x += 40)
        rails.solid(polygon({{x, y + 14}, {x + 26, y + 14}, {x + 22, y + 36}, {x - 6, y + 36}}), walnut.darker(0.3), 1);
    for (const double rail : {y + 16.0, y + 30.0}) rails.roller(box({0, rail, 718, 5}), steel, 1.2);
    // The near platform's edge.
    return rails.plate({0, y + 44, 718, 9}, railCream.darker(0.1), 2, 1.2);
}

// The platform's canopy: iron columns under a valance of boards.
Picture canopy() {
    Picture roof;
    roof.solid(polygon({{-10, 52}, {728, 52}, {728, 92}, {-10, 92}}), railGreen.darker(0.2), 1.5);
    for (double x = -10; x < 728; x += 18)
        roof.solid(polygon({{x, 92}, {x + 18, 92}, {x + 9, 108}}), railCream.darker(0.1), 1);
    for (const double x : {60.0, 380.0})
        roof.column(box({x - 6, 100, 12, 250}), railGreen, 1.5).solid(svg("M-24 0H24L0 26z"), railGreen, 1.2);
    return roof;
}

Picture lampPost(Point foot) {
    return Picture().add(streetLamp(lamplight), foot, 0.9);
}

Picture vanSide(const Rect& body) {
    Picture van;
    van.plate(body, vanMaroon, 10, 2.5).add(planks(body.inset(8), 9, vanMaroon.darker(0.1), Run::Across));
    van.plate({body.x - 8, body.y - 14, body.w + 16, 18}, ebony, 8);
    van.plate({body.x + 10, body.y + 20, 120, 34}, gold, 4);
    van.icon("hunting-horn", around({body.x + 70, body.y + 37}, 30), vanMaroon);
    return van;
}

// A porter's trolley, loaded with the night's parcels.
Picture trolley() {
    Picture cart;
    cart.contactShadow({}, 130).ball({-44, -14}, 14, iron, 1.5).ball({44, -14}, 14, iron, 1.5);
    cart.plate({-62, -34, 124, 12}, oak, 3, 1.5).add(tube(svg("M58-34L74-96"), 6, iron));
    cart.add(cartons(), {-8, -34}, 0.9);
    return cart;
}

// The van's windows: barred, and lit from inside where the sorters work.
Picture vanWindows(const Rect& body) {
    Picture windows;
    for (const double x : {body.x + 168, body.x + 290}) {
        const Rect pane = around({x, body.y + 40}, 40, 30);
        windows.plate(pane.inset(-4), ebony, 4).fill(box(pane), lamplight.faded(0.6));
        for (int bar = 1; bar < 4; ++bar) windows.fill(box(around(pane.at(bar / 4.0, 0.5), 3, pane.h)), ebony.base);
    }
    return windows;
}

Place platform() {
    Picture dressing;
    dressing.add(vanSide({400, 150, 330, 250})).add(vanWindows({400, 150, 330, 250})).add(bench(110), {150, 392});
    dressing.add(trolley(), {676, 474}, 0.8);
    // The platform's edge, where the van stands at it.
    dressing.fill(box({392, 398, 326, 10}), rgb(0x0E0C0A)).plate({380, 404, 338, 9}, railCream.darker(0.1), 2, 1.2);
    dressing.add(canopy());
    Picture lamps;
    lamps.add(lampPost({24, 390})).add(hangingLantern(26, lamplight), {318, 100});
    return exterior({.sky = Sky::Night,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Flagstones, stone.darker(0.2)},
                     .facades = {{.finish = {Pattern::Brick, redBrick}, .right = 400, .top = 96, .trim = railCream}},
                     .horizon = 392,
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 17});
}

Picture pigeonholes(double width, double height) {
    Picture rack;
    const Rect frame = around({}, width, height);
    rack.plate(frame, pine.darker(0.1), 4);
    const int columns = static_cast<int>(width / 34);
    const int rows = static_cast<int>(height / 30);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Rect cell = frame.inset(6).cell(column + row * columns, columns, rows);
            rack.recess(cell.inset(2), walnut.darker(0.4), 2);
            if ((column * 7 + row * 3) % 4 != 0)
                rack.solid(box(around(cell.centre() + Point{0, 4}, cell.w * 0.7, cell.h * 0.4)), paper.darker(0.1), 1);
        }
    }
    return rack;
}

Place mailVan() {
    Picture dressing;
    dressing.add(pigeonholes(220, 150), {470, 150}).add(sacks(painted(0x9C8A5E)), {560, 345});
    // The sorting table, with the night's letters half sorted, and the sacks still to be opened.
    const Furniture sorting = table(pine.darker(0.15), 190);
    dressing.add(sorting.picture, {250, 430});
    for (int letter = 0; letter < 6; ++letter) {
        const Point at = sorting.surfaces[0].at(0.15 + 0.14 * letter) + Point{250, 430};
        dressing.add(Picture().add(icon("envelope", letter % 3 == 0 ? paper.darker(0.1) : paper)), at + Point{0, -8},
                     0.22, letter % 2 == 0 ? -8 : 6);
    }
    dressing.add(sacks(painted(0x8A7A50)), {640, 470}, 1.5).add(cartons(), {90, 440}, 0.9);
    dressing.add(chair(oak, leather).picture, {420, 440}, 0.9).add(sacks(painted(0x9C8A5E)), {150, 470}, 1.2);
    Picture lamps;
    lamps.add(hangingLantern(60, lamplight), {360, 44});
    return interior({.wall = {Pattern::Planks, vanMaroon.darker(0.2)},
                     .floor = {Pattern::Boards, pine.darker(0.3)},
                     .ceiling = Ceiling::Beams,
                     .trim = walnut,
                     .lamp = {360, 150},
                     .gloom = 0.66,
                     .back = narrowRoom,
                     .dressing = dressing,
                     .lamps = lamps,
                     .seed = 7});
}

Place departure() {
    return exterior({.sky = Sky::Night,
                     .distance = Distance::Forest,
                     .ground = {Pattern::Flagstones, stone.darker(0.2)},
                     .dressing = Picture().add(track(300)).add(canopy()),
                     .lamps = lampPost({690, 420}),
                     .seed = 9});
}

// ---- Subjects

// Work for the screwdrivers: four screws with slots, or with crosses, round the hollow of the one that takes them out.
Picture screwedPlate(bool crossHeads) {
    Picture plate;
    const Rect area = around({}, 240, 150);
    for (const Point at : {area.at(0.06, 0.1), area.at(0.94, 0.1), area.at(0.06, 0.9), area.at(0.94, 0.9)}) {
        plate.ball(at, 11, steel, 1.5);
        if (crossHeads)
            plate.stroke(line(at - Point{6, 0}, at + Point{6, 0}), ink, 2.5)
                .stroke(line(at - Point{0, 6}, at + Point{0, 6}), ink, 2.5);
        else
            plate.stroke(line(at - Point{6, 4}, at + Point{6, -4}), ink, 2.5);
    }
    return plate;
}

// A cord hangs beside the blind; a pull raises it.
Fitting cordPull() {
    return [](Mount& mount) {
        Picture cord = Picture().add(tube(line({0, -90}, {0, 0}), 3, paper));
        // The whole cord takes the pull, as well as its tassel: it opens at the touch, so a drag down it does too.
        cord.solid(svg("M-9 0H9L12 28H-12z"), gold, 1.5).ball({0, -2}, 7, gold).hitArea(box({-24, -92, 48, 126}));
        const Point at = mount.area.at(0.95, 0.1) + Point{0, 70};
        mount.clip.put(cord, mount.task<Click>().target).at(at).until(mount.rest);
        mount.clip.put(cord)
            .at(at)
            .move(mount.first, mount.first + 6, posed(at + Point{0, 22}), Ease::QuadOut)
            .from(mount.first);
        mount.hint = cord;
    };
}

// The radio's tuning knob, on its body to the right of the grille, wears a chalk arrow round it: a turn of it tunes in,
// and the grille drops.
Fitting tuningKnob() {
    return [](Mount& mount) {
        const Point at{162, -24};
        const Picture knob = Picture().solid(star({}, 20, 23, 14), ebony).ball({}, 12, mount.trim);
        const Path arc = svg("M-7-31A31 31 0 1 1-31 7");
        const Picture turn = Picture().add(chalkedLines(arc, 6)).add(chalkedLines(svg("M-40 11L-31-2L-22 11"), 6));
        mount.clip.put(turn).at(at).until(mount.rest).untouchable();
        mount.clip.put(knob)
            .at(at)
            .from(mount.first)
            .move(mount.first, mount.first + 8, posed(at, 1, 120))
            .untouchable();
        mount.hint = Picture().add(knob).add(turn);
    };
}

// The van's door also bears the guard's stamp: veiled until the register has been opened at it.
Picture guardsStamp() {
    return Picture()
        .ball({}, 40, brass, 2)
        .outlined(circle({}, 33), paper.base, 1.5)
        .icon("post-stamp", around({}, 44), postRed);
}

// The register's page at the guard's stamp: the night's entries in ink, and the stamp pressed among them in red, a
// postmark's two rings round the same stamp as on the van's door, with the wavy lines that cancel beside it. It is
// printed on the paper, with nothing round it to say that it could be lifted off.
Picture stampedPage() {
    Picture page;
    const Color writing = ink.faded(0.55);
    for (int row = 0; row < 7; ++row) {
        const double y = -120 + 40.0 * row;
        const bool byStamp = row >= 2 && row <= 4;
        const double from = -170;
        const double to = byStamp ? -80 : 150 - 20 * (row % 3);
        std::string words = "M" + std::to_string(from) + " " + std::to_string(y);
        for (double x = from; x < to; x += 12) words += " q3 -7 6 0 t6 0";
        page.stroke(svg(words), writing, 1.6);
    }
    const Color red = postRed.base.faded(0.85);
    Picture mark;
    mark.stroke(circle({}, 62), red, 4).stroke(circle({}, 50), red, 2).icon("post-stamp", around({}, 64), red);
    for (const double y : {-24.0, -8.0, 8.0, 24.0})
        mark.stroke(svg("M70 " + std::to_string(y) + " q10 -8 20 0 t20 0 t20 0 t20 0"), red, 3);
    return page.add(mark, {10, 0}, 1, -12);
}

// The bell push's place: its round hollow in the box's face with the push's cap ringed in chalk, an empty seat for a
// round push. A finger on a button stamped in the middle, on its stepped base, read as a rubber stamp, and a shine
// on the dark hollow as glass.
Picture pushHollow() {
    return Picture().add(hollowFor(bellPushButton())).add(chalkedLines(circle({-1, -2}, 37)));
}

Fitting stampedKeyhole() {
    return [](Mount& mount) {
        keyhole().draw()(mount);
        const Point at = mount.area.at(0.5, 0.12);
        mount.clip
            .put(Picture()
                     .ball({}, 40, brass, 2)
                     .outlined(circle({}, 33), ebony.base, 1.5)
                     .text("?", around({}, 50), {.size = 40, .color = paper.light, .face = Face::Sans}))
            .at(at, 0.7)
            .untouchable();
        mount.clip.put(guardsStamp(), "stamp").at(at, 0.7).untouchable();
        // With the key, the register comes over from the side bar and is pressed to the guard's stamp, whose plate
        // lights; it lies there, lit, as the door swings open.
        const int pressed = (mount.first + mount.acted) / 2;
        Pose fromBar = posed(at + Point{560, 40}, 0.9);
        fromBar.alpha = 0;
        mount.clip.put(mount.items[register_])
            .at(fromBar)
            .from(mount.first)
            .move(mount.first, mount.first + 3, posed(at + Point{470, 20}, 0.9))
            .move(mount.first + 3, pressed, posed(at, 0.75), Ease::QuadOut)
            .untouchable();
        const Picture lit = Picture()
                                .glow(around({}, 150), emerald.light.faded(0.35))
                                .stroke(circle({}, 44), ink, 10)
                                .stroke(circle({}, 44), emerald.light, 6);
        mount.clip.put(lit).at(at, 0.7).from(pressed).fadeIn(pressed, pressed + 3).untouchable();
    };
}

Prop leverFrame() {
    const Rect frame = around({0, -130}, 330, 250);
    Prop prop{.face = frame.inset(24), .cavity = around({0, -60}, 240, 110), .trim = brass};
    prop.body.contactShadow({}, 340).plate(frame, iron, 12, 2.5).recess(frame.inset(14), ebony, 8);
    prop.body.plate({-150, -12, 300, 12}, iron.darker(0.2), 3);
    prop.contents = Picture()
                        .add(pilotLamp({0, -220}, 16, emerald, true))
                        .icon("railway", around({0, -60}, 90), emerald.lighter(0.2));
    return prop;
}

// The bell to the driver: a push goes into its socket, and its two lamps light when it has rung.
Prop communicationBox() {
    const Rect plate = around({0, -10}, 250, 300);
    Prop prop{.face = around({0, 40}, 150), .cavity = around({0, -104}, 170, 60), .trim = brass};
    prop.body.add(tube(svg("M-60-160V-230M60-160V-230"), 8, iron));
    prop.body.dropShadow(box(plate, 18)).plate(plate.inset(-8), brass, 22, 2).plate(plate, postRed, 18, 2);
    prop.body.solid(svg("M-46-96Q-46-150 0-150Q46-150 46-96z"), brass, 2).ball({0, -154}, 7, brass);
    prop.body.add(pilotLamp({-84, -110}, 15, emerald, false)).add(pilotLamp({84, -110}, 15, emerald, false));
    prop.body.ball({0, 40}, 74, brass, 2).recess(around({0, 40}, 124), ebony, 62);
    prop.body.add(rivets(plate.inset(16), brass, 5));
    prop.contents = Picture()
                        .add(pilotLamp({-84, -110}, 15, emerald, true))
                        .add(pilotLamp({84, -110}, 15, emerald, true))
                        .icon("ringing-bell", around({0, -112}, 74), lemon);
    return prop;
}

Picture wheels(double left, double right, double y) {
    Picture set;
    for (double x = left; x <= right; x += (right - left) / 3)
        set.ball({x, y}, 20, iron, 2).ball({x, y}, 7, steel, 1.2);
    return set;
}

Picture nightMail() {
    Picture train;
    train.add(wheels(-190, 110, -18)).add(vanSide({-210, -160, 340, 140}));
    train.add(wheels(180, 390, -18));
    // Red, as the poster of the night mail paints it.
    train.add(Picture().icon("steam-locomotive", around({0, 0}, 300, 220), ruby), {290, -120});
    return train;
}

// The night mail pulls out with its post, while the thief who robbed it is led away.
Subject nightMailLeaves() {
    const Rect room{-340, -380, 680, 380};
    const auto leave = [room](Mount& mount) {
        const Point from{-120, -150};
        mount.clip.put(nightMail())
            .at(from, 0.62)
            .move(mount.first + 10, mount.end, posed(from + Point{820, 0}, 0.62), Ease::QuadIn);
        for (int puff = 0; puff < 3; ++puff) {
            const int first = mount.first + 12 + 18 * puff;
            const int last = std::min(first + 30, mount.end);
            const Point at = from + Point{150 + 90.0 * puff, -150};
            Pose gone = posed(at + Point{-60, -70}, 1.1);
            gone.alpha = 0;
            mount.clip.put(icon("steam", paper.light)).at(at, 0.5).during(first, last).move(first, last, gone);
        }
        mount.clip.put(people::figure(people::zik, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy}))
            .at(room.at(0.14, 1), 0.62);
        mount.clip
            .put(
                people::figure(people::policeman, {.stance = people::Stance::Pointing, .facing = people::Facing::Left}))
            .at(room.at(0.9, 1), 0.62)
            .fadeIn(mount.first + 30, mount.first + 40);
        mount.clip
            .put(people::figure(
                people::burglar,
                {.stance = people::Stance::HandsUp, .mood = people::Mood::Shocked, .facing = people::Facing::Right}))
            .at(room.at(0.72, 1), 0.6)
            .fadeIn(mount.first + 30, mount.first + 40);
        mount.clip.put(speech("mystery_solved", {-330, -330, 230, 70}, room.at(0.14, 0.45)), "txt")
            .fadeIn(mount.first + 21, mount.first + 29);
    };
    return {Prop{.body = Picture().hitArea(box(room))}, leave};
}

// The poster of the night mail, cut into the tiles of the platform's puzzle.
Picture nightMailPoster() {
    const Rect area = around({}, 400, 300);
    Picture poster;
    poster.fill(box(area), downwards(area, rgb(0x2E2A66), rgb(0xF0934A)));
    for (const Point star : {Point{-60, -120}, {20, -100}, {-110, -40}, {170, -20}, {60, -130}})
        poster.fill(circle(star, 3), lemon.light);
    poster.ball({120, -85}, 36, lemon, 1.5).icon("hunting-horn", around({-135, -92}, 92), gold);
    poster.solid(svg("M-200 60Q-120 10-40 50T120 40T200 50V150H-200z"), painted(0x3B2A4E), 1);
    poster.plate({-200, 96, 400, 54}, walnut.darker(0.2), 0, 1);
    for (double x = -196; x < 200; x += 26) poster.plate({x, 104, 14, 10}, oak, 1, 1);
    poster.roller(box({-200, 98, 400, 6}), steel, 1);
    poster.plate({-185, 8, 150, 86}, jade, 8, 2).icon("envelope", around({-110, 48}, 70), paper);
    poster.icon("steam-locomotive", around({70, 30}, 230, 150), ruby)
        .icon("steam", around({128, -52}, 96), paper.light);
    return Picture().within(box(area), poster).stroke(box(area), gold.base, 6);
}

Symbols posterFaces(const LevelArt& art) {
    return byPicture(cutUp(nightMailPoster(), 4, 3), art.puzzle<Swap>("zoom28").goal());
}

// ---- Scenes

void drawBookingHall(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", bookingHall());
    const auto desk = scene.add(counter(walnut, 220, marble), {420, 400});

    const Picture trainPoster = landscape(Sky::Dusk, Distance::Mountains, around({}, 280, 200))
                                    .add(icon("steam-locomotive", iron.darker(0.1)), {20, 40}, 1.3);
    scene.onWall("zoom1", {150, 140}, 84, hingedPainting(trainPoster, brass).showing(clueRow(codes.locker)));
    scene.onWall("zoom9", {285, 135}, 62,
                 {grime().showing(clueRow(codes.levers)), chalkedTool(art, Motion::Wipe, cloth)});
    scene.onWall("zoom4", {420, 108}, 72, plaque(brass, walnut).showing(cluePart(codes.till, {0})));
    scene.onWall("zoom7", {530, 125}, 58, poster(railGreen).showing(clueRow(codes.sideSafe)));
    scene.onWall("zoom11", {612, 122}, 66, painting(people::bust(stationMaster, {.mood = people::Mood::Stern}), gold));
    scene.onWall("zoom8", {684, 200}, 52, poster(postRed).showing(clueCards(codes.satchel)));
    scene.onWall("zoom6", {262, 250}, 58,
                 {hatch(railGreen, brass), chalkedTool(art, Motion::Turn, screwdriver, screwedPlate(false))});
    const std::vector<Point> sockets{{0.22, 0.42}, {0.5, 0.42}, {0.78, 0.42}};
    scene.onWall("zoom10", {682, 300}, 66, {leverFrame(), hollows(sockets, 0, 80), throwLevers(codes.levers, sockets)});
    scene.on("zoom5", desk[0], 0.5, 60, {cashRegister(brass, walnut), dials(codes.till)});
    scene.onFloor("zoom2", {262, 445}, 100, {locker(railGreen, steel), dials(codes.locker)});
    scene.onFloor("zoom12", {420, 470}, 92, {chest(leather, brass), dials(codes.bellBox)});
    const Prop office = door(oak, brass);
    scene.onFloor("zoom3", {118, 430}, 190, {office, keyhole()});
    scene.passage("main2", {118, 330}, Sign::Up, {70, 260, 96, 160});
    scene.onFloor("gate", {540, 405}, 160, gate(railGreen, stone));
    scene.passage("main3", {540, 330}, Sign::Up, {500, 280, 80, 120});
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", stationMastersOffice());
    const auto writing = scene.add(desk(oak, 230), {300, 400});
    const auto side = scene.add(sideboard(walnut, 170), {560, 392});

    scene.onWall("zoom16", {170, 150}, 96, {curtain(nightBlue, gold).showing(clueRow(codes.cabinet)), cordPull()});
    scene.onWall("zoom14", {395, 140}, 110, {puzzlePanel(walnut, brass), sortingBoard()});
    scene.onWall("zoom17", {560, 150}, 80, {wallCabinet(railGreen, brass), dials(codes.cabinet)});
    scene.onWall("zoom21", {268, 222}, 54, wallHook(oak, brass));
    scene.on("zoom13", writing[0], 0.18, 54, props::note(paper).showing(cluePart(codes.till, {1})));
    scene.on("zoom23", writing[0], 0.5, 62, {radio(walnut, brass), tuningKnob().onBody()});
    scene.on("zoom20", writing[0], 0.84, 60, {briefcase(leather, brass), dials(codes.satchel)});
    scene.on("zoom22", side[0], 0.5, 58, {jewelBox(railGreen, gold), inlay()});
    scene.onFloor("zoom15", {100, 452}, 104, {drawers(walnut, brass), inlay()});
    scene.onFloor("zoom19", {450, 466}, 92, {floorSafe(iron, brass), dials(codes.sideSafe)});
    scene.onFloor("zoom18", {650, 462}, 110, {cabinet(mahogany, brass), keyhole()});
    scene.passage("main1", {330, 446}, Sign::Down);
}

void drawPlatform(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", platform());
    scene.onWall("zoom28", {92, 190}, 92,
                 {puzzlePanel(railGreen, brass), tileBoard({.faces = posterFaces(art), .columns = 4})});
    scene.onWall("zoom29", {250, 190}, 104,
                 {puzzleBox(railGreen, brass).showing(clueRow(codes.bellBox)), hollows(clockPlaces(), 0, 80),
                  timerBoard(timerMotif())});
    scene.onWall("zoom25", {345, 300}, 56,
                 {vent(steel).showing(clueTiles(codes.pillarBox)),
                  chalkedTool(art, Motion::Turn, crossScrewdriver, screwedPlate(true))});
    scene.onFloor("zoom26", {250, 455}, 110, {mailbox(postRed, brass), dials(codes.pillarBox)});
    scene.onFloor("zoom27", {110, 462}, 90, sack(painted(0x9C8A5E)));
    // The van's door is seen against the van's own side.
    const Picture vanPlanks =
        Picture()
            .add(planks(viewRect, 12, vanMaroon.darker(0.1), Run::Across))
            .fill(box({0, closeUpFloor, viewRect.w, viewRect.h - closeUpFloor}), stone.darker(0.4).base)
            .add(vignette());
    scene.onFloor("zoom24", {560, 392}, 170, Subject(door(vanMaroon, brass), stampedKeyhole()).against(vanPlanks));
    scene.passage("main4", {560, 300}, Sign::Up, {510, 230, 100, 150});
    scene.passage("main1", {400, 446}, Sign::Down);
}

void drawMailVan(LevelArt& art, const TimerRules& rules) {
    ScreenArt& scene = art.scene("main4", mailVan());
    scene.onWall("zoom30", {260, 170}, 110,
                 blackboard(pine, painted(0x27423A)).showing(timetable(rules, timerMotif())));
    scene.onWall("zoom31", {560, 250}, 92, {communicationBox(), inlay(0, 120, pushHollow()).kept(), Fitting{}});
    scene.passage("main3", {359, 446}, Sign::Down);
}

void drawDeparture(LevelArt& art) {
    ScreenArt& scene = art.scene("main5", departure());
    scene.onFloor("m5zm32", {359, 470}, 680, nightMailLeaves());
    // The night mail's poster hangs whole again on the canopy's column, as the train it shows pulls out.
    scene.onWall("zoom32", {380, 160}, 64, painting(nightMailPoster(), gold));
}

// The screwdriver, once made, lies in its view this large, in the middle.
constexpr double madeScale = 3.2;

// The blade lies as it will lie in the made screwdriver, and the grip's place where the grip will sit on it, so that
// once the grip is set the two parts are the screwdriver: they give way to it where they lie.
Fitting joinedParts() {
    return [](Mount& mount) {
        const Rect whole = screwdriverOf(false, ruby).bounds();
        const double scale = madeScale * 100 / std::max(whole.w, whole.h);
        const auto inView = [&whole, scale](Point at) { return (at - whole.centre()) * scale; };
        ClipArt pieces(mount.clip.frameCount());
        pieces.put(Picture().add(bladeOfScrewdriver(false), inView({0, 0}), scale));
        // The grip comes as it is drawn in the side bar; it is set down as large as it is in the whole.
        const Rect gripThere = gripOfScrewdriver(ruby).bounds();
        const Rect gripHeld = mount.items[gripPart].bounds();
        const double gripScale = scale * gripThere.w / gripHeld.w;
        Mount onPieces = mount.onto(pieces);
        onPieces.area = around(inView(gripThere.centre()) - gripHeld.centre() * gripScale, 1000);
        inlay(0, gripScale * 100).draw()(onPieces);
        mount.hint = onPieces.hint;
        mount.mark = onPieces.mark;
        mount.acted = onPieces.acted;
        ClipArt parts(mount.clip.frameCount());
        parts.put(pieces).synced().until(mount.end - 1);
        mount.clip.put(parts, "parts").synced();
    };
}

void drawInnerViews(LevelArt& art) {
    const Rect whole = screwdriverOf(false, ruby).bounds();
    const double scale = madeScale * 100 / std::max(whole.w, whole.h);
    const Rect lying = around({}, whole.w * scale, whole.h * scale);
    art.view("iner1",
             {Prop{.body = Picture().hitArea(box(lying)), .face = lying, .cavity = lying, .rewardScale = madeScale},
              joinedParts()});
    art.view("iner2", props::book(railGreen, gold).showing(stampedPage()));
    // The screwdriver lies whole, its blade in the grip; only the ribbed end cap of the grip unscrews, with the turn
    // that undoes it drawn over it, and a spare bit rides inside the handle.
    const Picture made = Picture().add(blade(false), {0, 38}).add(grip(ruby), {0, -18});
    Picture cap = Picture().roller(box(around({200, 0}, 54, 104), 14), ruby.darker(0.15), 2);
    for (double x = 180; x <= 220; x += 8) cap.stroke(line({x, -44}, {x, 44}), ruby.dark, 2);
    cap.icon("anticlockwise-rotation", around({200, -92}, 56), paper.light);
    const Prop handle{.body = Picture().add(made, {}, 3.2, 90),
                      .leaves = {{.picture = cap, .hinge = {200, 0}, .open = {.x = 80, .alpha = 0}}},
                      .cavity = around({0, 110}, 200, 90)};
    art.view("iner3", handle);
}

// Dice of up to nine pips, each with its count on a tag at its corner: seven pips and six are not told apart at a
// glance. The die steps down and aside, so that the tag sits on its corner and clear of every pip.
Symbols numberedDice(int count) {
    Symbols dice;
    const Symbols pips = dicePips(count);
    for (std::size_t index = 0; index < pips.size(); ++index) {
        dice.push_back(Picture()
                           .add(pips[index], {-9, 9}, 0.8)
                           .ball({36, -36}, 15, ebony, 1.5)
                           .text(std::to_string(index + 1), around({36, -35}, 28),
                                 {.size = 23, .color = paper.light, .face = Face::Sans}));
    }
    return dice;
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .locker = art.code("zoom2", numbers(9), icon("ticket", paper)),
        .till = art.code("zoom5", numberedDice(9), icon("coins", gold)),
        .bellBox = art.code("zoom12", shapes(5), icon("ringing-bell", gold)),
        .cabinet = art.code("zoom17", iconSymbols({"steam-locomotive", "envelope", "lantern", "whistle", "suitcase"}),
                            icon("post-office", railGreen)),
        .sideSafe = art.code("zoom19", letters(5), icon("railway", iron)),
        .satchel = art.code("zoom20", tallies(5), icon("hunting-horn", brass)),
        .pillarBox = art.code("zoom26", romanNumerals(5), icon("mailbox", postRed)),
        .levers = art.code("zoom10", leverSymbols(), icon("traffic-lights-green", emerald))};
    drawBookingHall(art, codes);
    drawOffice(art, codes);
    drawPlatform(art, codes);
    drawMailVan(art, art.puzzle<TimerBox>("zoom29").rules());
    drawDeparture(art);
    drawInnerViews(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level17
