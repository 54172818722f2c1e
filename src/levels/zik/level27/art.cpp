// Someone has broken into the old observatory by night. Zik works from the lens room through the workshop and the
// dome to the roof walk, lifting the burglar's prints on the way, until the last of them gives him away.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/zik/level27/boards.h"
#include "levels/zik/level27/boards_art.h"
#include "levels/zik/level27/room.h"

namespace vantorels::levels::zik::level27 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

const Material nightBlue = painted(0x1F2E4E);
const Material domeBlue = painted(0x23335A);
const Material verdigris = painted(0x3C7A6E);
const Material plum = painted(0x5A2E4E);

constexpr people::Person burglar{.build = people::Build::Broad,
                                 .hair = people::Hair::Short,
                                 .hairColor = ebony,
                                 .whiskers = people::Whiskers::Stubble,
                                 .eyewear = people::Eyewear::Mask,
                                 .hat = people::Hat::Beanie,
                                 .hatColor = rubber,
                                 .coat = people::Coat::Jersey,
                                 .coatColor = painted(0x2A2A38),
                                 .trousers = rubber,
                                 .trim = ruby};

// The planets of the star panel, by the place that each belongs to.
const std::vector<std::string_view> planets{"sun",    "moon",         "ringed-planet", "comet-spark",
                                            "galaxy", "falling-star", "moon-orbit"};
const std::vector<Material> planetColours{amber, silver, jade, ruby, amethyst, lemon, sapphire};

struct Codes {
    Code cabinet, safe, chest, strongbox, chart, telescope, toolChest, medicine, switches, roofBox, drive;
};

// ---- Items

Picture planetTile(int place) {
    return tile(Outline::Round, planetColours.at(place - 1), planets.at(place - 1));
}

Picture lens() {
    Picture picture;
    // The handle leans out from the rim along the diagonal, as a magnifying glass's does, and a brass ferrule joins it
    // to the rim.
    picture.add(Picture().roller(box(around({}, 20, 46), 9), walnut, 1.5), {44, 44}, 1, -45);
    picture.add(Picture().roller(box(around({}, 26, 12), 3), brass, 1.5), {29, 29}, 1, -45);
    picture.ball({-6, -6}, 44, brass, 2).solid(circle({-6, -6}, 35), glass, 1.5).add(sheen(circle({-6, -6}, 35)));
    return picture;
}

// The clock's two hands: the hour hand short with a spade tip, the minute hand long with a spear tip.
Picture hand(bool hour) {
    const double reach = hour ? 30 : 46;
    Picture picture;
    picture.add(tube(line({-reach, 0}, {reach - 14, 0}), hour ? 9 : 6, brass));
    const Path tip = hour ? svg("M0-16C12-16 22-6 26 0C22 6 12 16 0 16C6 8 6-8 0-16z") : svg("M0-10L26 0L0 10L5 0z");
    picture.solid(tip, gold, 1.5).add(Picture(), {});
    Picture placed;
    placed.add(picture, {reach - 14, 0}).ball({-reach, 0}, hour ? 11 : 8, gold, 1.5);
    return Picture().add(placed, {}, 1, -35);
}

// Where a hand goes on the clock's face: its shape in chalk lines, open inside, so that it reads as drawn on the
// dial and not as a dark hand lying there.
Picture handPlace(bool hour) {
    const double reach = hour ? 30 : 46;
    const double width = hour ? 9 : 6;
    const double pivot = hour ? 11 : 8;
    const double from = -reach + pivot - 1;
    const double to = reach - 11;
    const Path shaft = box(around({(from + to) / 2, 0}, to - from, width), width / 2);
    const Path tip = hour ? svg("M0-16C12-16 22-6 26 0C22 6 12 16 0 16C6 8 6-8 0-16z") : svg("M0-10L26 0L0 10L5 0z");
    const auto drawn = [&](Color color, double weight) {
        Picture lines;
        lines.stroke(shaft, color, weight).stroke(circle({-reach, 0}, pivot), color, weight);
        return lines.add(Picture().stroke(tip, color, weight), {reach - 14, 0});
    };
    return Picture().add(Picture().add(drawn(ink, 6.5)).add(drawn(rgb(0xEEE2C0), 3.2)), {}, 1, -35);
}

// Where the ladder stands beneath the clock: a marked-out recess with its rails and rungs chalked in, so that it reads
// as a place for a ladder and not as a pale ladder lying there.
Picture ladderPlace() {
    Picture place = hollowFor(Picture().solid(box({-28, -102, 56, 106}, 6), oak));
    Path parts = line({-20, -2}, {-18, -96}).append(line({20, -2}, {18, -96}));
    for (double y = -20; y > -88; y -= 26) parts.append(line({-19, y}, {19, y}));
    return place.stroke(parts, chalkWhite.faded(0.75), 3);
}

Picture opener() {
    return Picture()
        .roller(box(around({0, 16}, 16, 62), 5), brass, 1.5)
        .solid(svg("M-30-30H30L22-10H-22z"), brass.darker(0.1), 1.5)
        .ball({0, -20}, 7, ebony, 1);
}

Picture scannerPicture() {
    Picture device;
    device.roller(box(around({0, 30}, 26, 44), 8), rubber, 1.5);
    device.plate(around({0, -12}, 78, 56), steel, 12).recess(around({0, -12}, 60, 40), painted(0x0F3A2E), 6);
    return device.add(fingerprint(2, emerald.lighter(0.2)), {0, -12}, 0.4);
}

Picture powderJar() {
    Picture jar;
    jar.plate(around({0, -30}, 50, 16), ebony, 4).solid(box(around({0, 8}, 62, 64), 14), glass, 1.5);
    jar.fill(box(around({0, 20}, 56, 36), 10), silver.light).add(sheen(box(around({0, 8}, 62, 64), 14)));
    return jar.add(fingerprint(4, ebony), {0, 18}, 0.32);
}

Picture printBrush() {
    return Picture()
        .roller(box(around({0, 22}, 14, 64), 5), oak, 1.5)
        .plate(around({0, -14}, 20, 12), brass, 2)
        .solid(svg("M-10-18C-20-38-16-48 0-52C16-48 20-38 10-18z"), painted(0x2A2A2A), 1.5);
}

void drawItems(LevelArt& art) {
    art.item(stepLadder, Picture().add(ladder(96, oak), {}, 1, 0));
    art.item(lookingGlass, lens());
    art.item(arrow1, hand(true));
    art.item(arrow2, hand(false));
    art.item(doorKey, key(brass, Bow::Trefoil));
    art.item(rod, crank(brass, walnut));
    art.items({opener1, opener2, opener3}, opener());
    art.item(screwdriver, art::screwdriver(amber));
    art.item(brush, printBrush());
    // The sack is drawn in the side bar as its close-up shows it, tied at the neck.
    art.item(bag, sack(leather.darker(0.1)).leaves.front().picture);
    art.items({button1, button2, button3}, looseButton(emerald, steel));
    art.item(powder, powderJar());
    art.item(boxKey, key(silver, Bow::Diamond));
    art.item(scanner, scannerPicture());
    for (int place = 1; place <= std::ssize(panelSymbols); ++place)
        art.item(panelSymbols[place - 1], planetTile(place));
}

// ---- Props of this level's own

// A framed chart of the sky, with room on its paper for what it shows.
Prop starChart(const Material& frame, const Picture& shown) {
    const Rect page = around({}, 300, 230);
    Prop chart{.cavity = page.inset(34)};
    chart.body.dropShadow(box(page.inset(-16))).plate(page.inset(-16), frame, 6);
    chart.body.solid(box(page, 3), nightBlue);
    Path stars;
    for (int index = 0; index < 36; ++index) {
        const Point at = page.inset(10).at((index * 37 % 100) / 100.0, (index * 61 % 100) / 100.0);
        stars.append(star(at, 1.6, 4.2, 4));
    }
    chart.body.fill(stars, lemon.light.faded(0.7)).stroke(circle({}, 100), paper.base.faded(0.3), 1.5);
    chart.body.add(sheet(box(page.inset(28), 8), paper));
    return chart.showing(shown);
}

// The great clock of the lens room, high on its wall. Its hands are gone; the ladder stands beneath it.
Subject skyClock(const Code& code) {
    const Rect face = around({0, -40}, 250);
    Prop clock{.face = face, .cavity = around({0, -40}, 150)};
    clock.body.dropShadow(circle({0, -40}, 140)).ball({0, -40}, 140, walnut, 2).ball({0, -40}, 124, brass, 2);
    clock.body.solid(circle({0, -40}, 114), nightBlue, 1.5);
    for (int hour = 0; hour < 12; ++hour) {
        const Point at = Point{0, -40} + polar(100, hour * 30.0);
        clock.body.fill(star(at, 3, 8, 4), lemon.light);
    }
    const Leaf shutter{.picture = Picture().solid(circle({0, -40}, 80), domeBlue, 2).ball({0, -40}, 12, gold, 1.5),
                       .hinge = {0, -40},
                       .open = {.scaleX = 0.1, .scaleY = 0.1, .alpha = 0}};
    clock.leaves = {shutter};
    clock.shown = Picture().fit(clueRow(code), around({0, 26}, 190, 76));
    clock.faceOnLeaf = false;
    // The ladder, once set up, stays beneath the clock; the hands stay on it. Each hand's place is set so that its
    // pivot lies on the hub, and the hour hand turns on to ten o'clock once in, so the two join there as a clock's.
    return {clock, inlay(0, 90, ladderPlace()).in(around({0, 110}, 110, 62)).kept(),
            inlay(-90, 80, handPlace(true)).in(around({-16, -63}, 80)).kept(),
            inlay(0, 100, handPlace(false)).in(around({38, -67}, 96)).kept(), bigButton(gold).in(around({0, -40}, 60))};
}

// The observer's logbook, lying open: last night's entries on the left, and a page of its own on the right.
Prop logbook(const Picture& shown) {
    const Rect cover = around({0, 6}, 420, 280);
    const Path left = svg("M-4-120Q-90-136-190-118V120Q-90 104-4 124z");
    const Path right = svg("M4-120Q90-136 190-118V120Q90 104 4 124z");
    Prop book{.cavity = {24, -96, 150, 196}};
    book.body.dropShadow(box(cover, 10), 7).plate(cover, painted(0x2E4A6E), 10);
    book.body.add(stitches(cover.inset(10), gold.light.faded(0.6)));
    book.body.add(sheet(left, paper)).add(sheet(right, paper));
    book.body.add(handwriting({-172, -100, 150, 190}, 8)).stroke(line({0, -124}, {0, 124}), ink.faded(0.35), 3);
    book.body.fill(svg("M-20-130H0V130H-20z"), ebony.base.faded(0.12))
        .fill(svg("M-64 124L-54 164L-44 124z"), ruby.base);
    return book.showing(shown);
}

// The leather case of a spare eyepiece, with its paper label.
Prop labelledCase(const Picture& shown) {
    const Rect shell = around({0, 20}, 400, 180);
    const Rect label = around({0, 14}, 250, 120);
    Prop case_{.cavity = label.inset(14, 10)};
    case_.body.contactShadow({0, 112}, 400).add(padded(box(shell, 60), leather));
    case_.body.add(stitches(shell.inset(14), leather.light.faded(0.7)));
    for (const double x : {-170.0, 170.0}) case_.body.plate(around({x, 20}, 18, 150), brass, 4);
    case_.body.dropShadow(box(label, 4), 3).add(sheet(box(label, 4), paper));
    return case_.showing(shown);
}

Prop lensCase() {
    return glassCase(walnut, brass);
}

// The little folded card that marks a place where evidence lies, numbered for the report.
Picture evidenceTent(int number) {
    Picture tent;
    tent.dropShadow(svg("M-30 26L-22-24H22L30 26z"), 3).solid(svg("M-30 26L-22-24H22L30 26z"), lemon, 2);
    return tent.text(std::to_string(number), around({0, 2}, 40, 36), {.size = 30, .color = ink});
}

// The three tools of a print, in the order they are used, as marks below it: dark until each has done its work.
Picture printTool(int step) {
    return step == 0 ? powderJar() : step == 1 ? printBrush() : scannerPicture();
}

Point printMarkAt(const Rect& print, int step) {
    return {print.x + print.w * (1 + 2 * step) / 6, print.bottom() + 20};
}

Picture printMark(int step, bool done) {
    Picture mark;
    if (done) mark.glow(around({}, 64), emerald.light.faded(0.55));
    mark.ball({}, 20, done ? emerald.lighter(0.2) : ebony.darker(0.2), 1.5);
    const Picture tool_ = printTool(step);
    return mark.add(done ? tool_ : Picture().add(tool_).fill(circle({}, 40), ebony.base.faded(0.45)), {}, 0.36);
}

// A surface where a print waits, with its numbered marker beside it and its tools' marks below it.
Prop printPlace(const Picture& surface, int number) {
    const Rect top = around({}, 360, 230);
    const Rect print = around({-20, 0}, 150);
    Prop prop{.face = print, .cavity = print};
    prop.body.dropShadow(box(top, 14)).add(surface);
    prop.body.stroke(box(print.inset(-8), 18), paper.base.faded(0.5), 3);
    prop.body.add(evidenceTent(number), {130, 70}, 1.2);
    for (int step = 0; step < 3; ++step) {
        if (step > 0)
            prop.body.stroke(line(printMarkAt(print, step - 1) + Point{24, 0}, printMarkAt(print, step) - Point{24, 0}),
                             paper.base.faded(0.6), 2.5);
        prop.body.add(printMark(step, false), printMarkAt(print, step));
    }
    return prop;
}

// Each tool's work on the print, and its mark lit once that work is done.
Fitting printWork(PrintStep step, unsigned seed) {
    const Fitting work = printStep(step, seed);
    return [work, step](Mount& mount) {
        work.draw()(mount);
        const int index = static_cast<int>(step);
        mount.clip.put(printMark(index, true)).at(printMarkAt(mount.area, index)).fadeIn(mount.acted - 6, mount.acted);
    };
}

Subject spot(const Picture& surface, int number) {
    const unsigned seed = static_cast<unsigned>(number);
    return {printPlace(surface, number), printWork(PrintStep::Dusted, seed).kept(),
            printWork(PrintStep::Brushed, seed).kept(), printWork(PrintStep::Scanned, seed)};
}

Picture workbenchTop() {
    const Rect top = around({}, 360, 230);
    return Picture().add(timber(top, pine)).plate(around({150, -80}, 60, 40), steel, 6);
}

Picture eyepiecePlate() {
    const Rect top = around({}, 360, 230);
    Picture plate;
    plate.plate(top, brass.darker(0.1), 18).plate(top.inset(14), brass, 12);
    for (const Point corner :
         {top.inset(28).at(0, 0), top.inset(28).at(1, 0), top.inset(28).at(0, 1), top.inset(28).at(1, 1)})
        plate.ball(corner, 7, brass.darker(0.3), 1);
    return plate.ball({130, -60}, 34, ebony, 2).ball({130, -60}, 22, glass, 1.5);
}

Picture railTop() {
    const Rect top = around({}, 360, 230);
    return Picture().plate(top, painted(0x3B4A5E), 10).add(tube(line({-180, -90}, {180, -90}), 26, brass));
}

// The drive's badge stands at the left end of its dark screen, clear of the numbers that the screen shows once lit.
constexpr double driveBadgeScale = 0.7;
const Point driveBadgeAt{-128, -182};
const Rect driveNumbers{-80, -230, 260, 96};

// The dome's drive: a socket for its crank, a screen that lights once it turns, and a row of five buttons. Its dark
// screen bears the badge of the note that tells its buttons, so the two are seen to belong together.
Prop driveConsole(const Code& drive) {
    const Rect desk_ = around({0, -120}, 440, 250);
    const Rect screen{-180, -230, 360, 96};
    Prop console{.face = {-200, -118, 140, 110}, .faceOnLeaf = false, .cavity = screen, .trim = brass};
    console.body.dropShadow(box(desk_, 14))
        .plate(desk_, verdigris, 14)
        .plate(desk_.inset(10), verdigris.darker(0.15), 10);
    console.body.recess(screen.inset(-6), ebony, 8).solid(box(screen, 6), painted(0x0F2A24), 1.5);
    console.body.add(motifBadge(drive.motif), driveBadgeAt, driveBadgeScale);
    console.body.recess({-200, -118, 140, 110}, ebony, 10)
        .ball({-130, -63}, 26, brass, 2)
        .ball({-130, -63}, 12, ebony, 1);
    console.contents.glow(screen.inset(-20), emerald.light.faded(0.4)).solid(box(screen, 6), painted(0x2E6B4E), 1.5);
    return console;
}

// The crank's socket. The drive takes no crank before its note has been read, so until then its badge is veiled and
// asks, as a lock's does.
Fitting crankSocket(const Code& drive) {
    return [drive](Mount& mount) {
        inlay(90, 96).draw()(mount);
        mount.clip.put(clueBadge(drive.motif), Lock::clueBadge).at(driveBadgeAt, driveBadgeScale).untouchable();
    };
}

// Once the crank is in, the screen shows the telescope lock's numbers above the five buttons.
Fitting litScreen(Fitting buttons, const Code& telescope) {
    return [buttons, telescope](Mount& mount) {
        mount.clip.put(Picture().fit(clueRow(telescope), driveNumbers.inset(10, 10)));
        buttons.draw()(mount);
    };
}

// The dome's wall panel behind its shutter.
Prop shutter() {
    const Rect area = around({0, -150}, 300, 290);
    Picture slats;
    for (double y = area.y; y < area.bottom(); y += 22)
        slats.roller(box({area.x, y, area.w, 20}, 3), steel.darker(0.2), 1);
    const Leaf leaf{.picture = slats, .hinge = {0, area.y}, .open = {.y = -240, .alpha = 0}, .ease = Ease::QuadOut};
    return {.body = Picture().plate(area.inset(-10), iron, 6), .leaves = {leaf}, .face = area, .cavity = area};
}

// ---- The ending

// The burglar holds out the astrolabe he took, and Zik the scanner that gave him away, in the dome as the player
// leaves it: every box, panel and shutter as it was opened.
Subject caught(const Picture& domeAtTheEnd) {
    using people::Facing, people::Mood, people::Stance;
    const Fitting act = closingScene(
        {{.look = people::figure(burglar, {.stance = Stance::Holding,
                                           .mood = Mood::Worried,
                                           .facing = Facing::Left,
                                           .held = Picture().icon("astrolabe", around({}, 100), gold)}),
          .at = {520, 462},
          .size = 0.7,
          .enters = posed({470, 458}, 0.62),
          .walk = 24,
          .ease = Ease::BackOut},
         {.look = people::figure(people::policeman,
                                 {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}),
          .at = {650, 466},
          .size = 0.72},
         {.look =
              people::figure(people::zik, {.stance = Stance::Holding, .mood = Mood::Happy, .held = scannerPicture()}),
          .at = {120, 466}}},
        {{"thief_gives_up", {250, 60, 300, 90}, {470, 200}, 30}});
    return Subject(wholeCloseUp(), act).against(domeAtTheEnd);
}

// ---- Scenes

// A brass orrery on its turned stand, its foot at the origin: the sun in the middle and three planets on their arms.
Picture orrery() {
    Picture model;
    model.contactShadow({}, 80).solid(ellipse(around({0, -6}, 76, 16)), walnut, 1.5);
    model.column(svg("M-8-8L-5-70H5L8-8z"), brass, 1.5).ball({0, -40}, 7, brass, 1);
    const Point sun{0, -96};
    const std::array<double, 3> orbits{34, 56, 78};
    for (const double radius : orbits) model.stroke(ellipse(around(sun, radius * 2, radius * 0.6)), brass.dark, 2.2);
    model.stroke(ellipse(around(sun, orbits[1] * 2, orbits[1] * 0.6)), brass.light.faded(0.5), 1);
    const std::array<Point, 3> planets_{Point{-30, 8}, Point{44, -10}, Point{-62, -14}};
    const std::array<Material, 3> colours{copper, sapphire.darker(0.2), jade.darker(0.2)};
    for (int index = 0; index < 3; ++index) {
        const Point at = sun + planets_[index];
        model.add(tube(line(sun, at), 3, brass)).add(tube(line(at, at + Point{0, 22}), 2.5, brass));
        model.ball(at, 6 + 2 * index, colours[index], 1.2);
    }
    return model.add(tube(line({0, -70}, sun), 5, brass))
        .ball(sun, 16, gold, 1.5)
        .glow(around(sun, 60), lemon.light.faded(0.25));
}

// Spyglasses of the observatory's early days, laid on pegs along the wall, longest at the top.
Picture spyglassRack() {
    Picture rack;
    double y = 0;
    for (const double length : {104.0, 86.0, 68.0}) {
        for (const double x : {-30.0, 30.0})
            rack.solid(svg("M-3 0V14H3V0z").transformed(Pose{.x = x, .y = y}.matrix()), walnut.darker(0.3), 1);
        Picture glass_;
        glass_.roller(box(around({0, 0}, length, 12), 3), brass, 1.2)
            .roller(box(around({-length / 2 + 8, 0}, 16, 9), 2), brass.darker(0.2), 1)
            .roller(box(around({length / 2 - 6, 0}, 12, 15), 3), leather, 1.2);
        rack.add(glass_, {0, y + 6});
        y += 30;
    }
    return rack;
}

Place lensRoom() {
    return interior({.wall = {Pattern::Panelling, painted(0x2B3F5E)},
                     .floor = {Pattern::Parquet, walnut},
                     .ceiling = Ceiling::Coffered,
                     .trim = mahogany,
                     .table = walnut,
                     .light = lamplight,
                     .lamp = {330, 160},
                     .gloom = 0.72,
                     .leftWall = Picture().add(spyglassRack(), {66, 128}).add(books(110, 4), {60, 262}),
                     .rightWall = Picture().add(framedView(Distance::City, Sky::Night, 90, 120), {70, 170}),
                     .lamps = Picture().add(hangingLamp(70, brass), {330, 44}),
                     .seed = 2});
}

void drawLensRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", lensRoom());
    const auto desk_ = scene.add(desk(mahogany, 200), {330, 360});
    scene.onWall("zoom8", {160, 140}, 110, skyClock(codes.strongbox));
    scene.onWall("zoom1", {286, 104}, 54, starChart(gold, cluePart(codes.cabinet, {0})));
    scene.onWall("zoom2", {350, 104}, 54, starChart(gold, cluePart(codes.cabinet, {1})));
    scene.onWall("zoom3", {414, 104}, 54, starChart(gold, cluePart(codes.cabinet, {2})));
    scene.onWall("zoom6", {350, 200}, 70, {wallSafe(steel, brass).showing(clueRow(codes.chest)), dials(codes.safe)});
    const auto stand = scene.add(pedestal(walnut, 58), {196, 345});
    scene.add(orrery(), stand[0].at(0.5), 0.55);
    scene.on("zoom5", desk_[0], 0.22, 58, lensCase());
    scene.on("zoom10", desk_[0], 0.78, 52, tray(brass, painted(0x24345C)));
    scene.onFloor("zoom12", {560, 352}, 210, {door(mahogany, brass), keyhole()});
    scene.passage("main2", {560, 262}, Sign::Up, {518, 170, 84, 170});
    scene.onFloor("zoom4", {88, 440}, 118, {cabinet(walnut, brass), dials(codes.cabinet)});
    scene.onFloor("zoom9", {240, 462}, 96, {strongbox(iron, brass), dials(codes.strongbox)});
    scene.onFloor("zoom7", {430, 466}, 104, {chest(mahogany, gold), dials(codes.chest)});
    scene.onFloor("zoom11", {666, 462}, 80, bucket(copper));
}

Place workshop_() {
    return workshop({.wall = Material(painted(0x5A4632)), .light = lamplight, .seed = 3});
}

void drawWorkshop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", workshop_());
    const auto bench = scene.add(workbench(pine.darker(0.2), 240), {250, 370});
    scene.onWall("zoom13", {110, 130}, 58, poster(plum).showing(clueRow(codes.medicine)));
    scene.onWall("zoom22", {200, 122}, 60, blackboard(pine, painted(0x27423A)).showing(clueRow(codes.switches)));
    scene.onWall("zoom18", {330, 150}, 96, {puzzlePanel(iron, brass), hollows(), lampBoard()});
    scene.onWall("zoom17", {470, 140}, 70,
                 {fuseBox(painted(0x7D8A80), steel).showing(clueRow(codes.toolChest)), leverRow()});
    scene.onWall("zoom16", {570, 146}, 66, {hatch(painted(0x5B7A78), brass), tool(Motion::Turn, screws())});
    scene.onWall("zoom23", {470, 236}, 62, {wallCabinet(oak, brass), dials(codes.chart)});
    scene.on("zoom15", bench[0], 0.2, 60, toolbox(painted(0x8C3A2E), steel));
    scene.on("zoom46", bench[0], 0.55, 54, spot(workbenchTop(), 1));
    scene.on("zoom48", bench[0], 0.86, 44, tray(steel, painted(0x3A2A24)));
    scene.onFloor("zoom24", {110, 452}, 100, {crate(pine, iron), dials(codes.telescope)});
    scene.onFloor("zoom25", {470, 458}, 100, {puzzleBox(mahogany, gold), hollows()});
    scene.onFloor("zoom21", {585, 458}, 80, basket(pine, plum));
    scene.onFloor("zoom14", {640, 372}, 56, still(Picture().icon("telescope", around({0, -100}, 200), brass)));
    scene.onFloor("zoom19", {250, 462}, 64, bucket(steel));
    scene.onWall("zoom20", {570, 236}, 54,
                 plaque(brass, walnut).showing(Picture().icon("sextant", around({}, 120), brass)));
    scene.passage("main3", {692, 290}, Sign::Right, {668, 200, 48, 170});
    scene.passage("main1", {359, 446}, Sign::Down);
}

// The great refractor on its pier. The tube turns about the pier's head, at the origin; it points to the right.
Picture greatTelescope() {
    const Material enamel = painted(0xE6DCC2);
    Picture pier;
    pier.column(svg("M-54 250H54L38 40H-38z"), iron).plate(around({0, 250}, 150, 20), iron.darker(0.3), 4);
    pier.plate(around({0, 36}, 130, 20), brass.darker(0.2), 4);
    pier.solid(svg("M-34 30L-22-6H22L34 30z"), iron.darker(0.25), 2);
    for (const double x : {-26.0, 26.0}) pier.ball({x, 200}, 5, brass, 1);
    Picture tube_;
    tube_.roller(box(around({80, 0}, 420, 62), 14), enamel, 2);
    tube_.roller(box(around({-150, 0}, 50, 40), 6), enamel.darker(0.15), 2);
    tube_.roller(box(around({300, 0}, 60, 80), 12), enamel.darker(0.08), 2);
    for (const double x : {-60.0, 80.0, 210.0}) tube_.roller(box(around({x, 0}, 16, 70), 4), brass, 1.5);
    tube_.roller(box(around({-185, 0}, 26, 24), 4), brass, 1.5).roller(box(around({-206, 12}, 16, 30), 3), ebony, 1.5);
    tube_.add(tube(line({0, -44}, {150, -44}), 16, enamel.darker(0.1)))
        .roller(box(around({160, -44}, 26, 22), 4), brass, 1.5);
    tube_.ball({0, 0}, 26, brass, 2).ball({0, 0}, 9, ebony, 1);
    return pier.add(tube_, {}, 1, -40);
}

// Where the slit of the dome stands open on the night, and where the telescope under it points.
constexpr Rect domeSlit{456, 0, 96, 214};
constexpr Point telescopeHead{350, 182};

// The dome from inside: its ribs curve up from the turning ring to the slit, whose shutters stand slid apart.
Picture domeShell() {
    Picture ribs;
    const Point crown{domeSlit.centre().x, -420};
    const Material rib = brass.darker(0.45);
    for (const double foot : {-60.0, 80.0, 230.0, 380.0, 640.0, 780.0}) {
        Path course;
        course.moveTo({foot, 332}).curveTo({foot, 140}, {(foot + crown.x) / 2, -60}, crown);
        ribs.add(tube(course, 14, rib));
    }
    const Rect wall = centredRoom;
    ribs.add(tube(line({wall.x, 318}, {wall.right(), 318}), 20, iron.darker(0.2)));
    for (double x = wall.x + 24; x < wall.right(); x += 60) ribs.ball({x, 318}, 4, brass.darker(0.2), 1);
    Picture shell;
    shell.within(box(wall), ribs);
    const Rect frame = domeSlit.inset(-12, 0);
    shell.plate({frame.x - 26, 0, 26, frame.bottom() + 8}, domeBlue.darker(0.25), 0, 1.5)
        .plate({frame.right(), 0, 26, frame.bottom() + 8}, domeBlue.darker(0.25), 0, 1.5);
    shell.within(box(domeSlit), landscape(Sky::Night, Distance::None, domeSlit, 7));
    return shell.stroke(box(domeSlit), brass.dark, 5)
        .plate({frame.x, frame.bottom() - 4, frame.w, 12}, brass.darker(0.3), 3);
}

Place dome() {
    Picture dressing = domeShell();
    dressing.add(lightShaft(domeSlit.w, {-110, 300}), {domeSlit.centre().x, domeSlit.bottom()});
    dressing.add(greatTelescope(), telescopeHead, 0.6);
    return interior({.wall = {Pattern::Riveted, domeBlue},
                     .floor = {Pattern::Boards, oak.darker(0.3)},
                     .ceiling = Ceiling::Vault,
                     .trim = brass.darker(0.4),
                     .light = moonlight,
                     .lamp = {430, 170},
                     .gloom = 0.78,
                     .dressing = dressing,
                     .seed = 4});
}

void drawDome(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", dome());
    const auto table_ = scene.add(table(walnut, 190), {560, 372});
    scene.onWall("m3zm28", {150, 160}, 110, shutter());
    Symbols faces;
    Symbols marks;
    for (int place = 1; place <= StarRing::places; ++place) {
        faces.push_back(planetTile(place));
        marks.push_back(Picture().icon(planets.at(place - 1), around({}, 100), silver.light));
    }
    faces.push_back(Picture().ball({}, 44, iron.darker(0.3), 1.5));
    scene.onWall(
        "zoom32", {150, 160}, 110,
        {puzzlePanel(domeBlue, gold),
         hollows({{0.15, 0.3}, {0.38, 0.3}, {0.62, 0.3}, {0.85, 0.3}, {0.27, 0.72}, {0.5, 0.72}, {0.73, 0.72}}),
         starRing(faces, marks)});
    scene.onWall("zoom28", {104, 270}, 50, starChart(silver, clueRow(codes.roofBox)));
    scene.onWall("zoom47", {196, 270}, 50, note().showing(clueTrail(codes.drive)));
    scene.onWall("zoom26", {600, 118}, 62, {wallCabinet(walnut, gold), dials(codes.toolChest)});
    scene.onWall("zoom33", {600, 212}, 60, {hatch(iron, brass), dials(codes.medicine)});
    scene.onFloor("zoom34", {420, 410}, 110,
                  Subject(driveConsole(codes.drive), crankSocket(codes.drive),
                          litScreen(driveButtons(codes.drive), codes.telescope).in({-40, -118, 230, 110}))
                      .opensIn(1));
    scene.on("zoom30", table_[0], 0.2, 52, jewelBox(plum, gold));
    scene.on("zoom31", table_[0], 0.55, 46, tray(silver, painted(0x24345C)));
    scene.on("zoom29", table_[0], 0.86, 46, spot(eyepiecePlate(), 2));
    scene.onFloor("zoom27", {110, 458}, 96, Subject(strongbox(steel, brass), keyhole(), bigButton(ruby)).opensIn(1));
    scene.onFloor("zoom36", {640, 456}, 84, spot(railTop(), 3));
    scene.passage("main4", {692, 290}, Sign::Right, {668, 200, 48, 170});
    scene.passage("main2", {250, 446}, Sign::Down);
    art.view("zoom37", caught(scene.stillAtEnd()), Stance::StandsOnFloor);
}

// A chimney stack of the observatory's house, standing on the roof walk, its foot at the origin.
Picture chimney(double height) {
    const Rect stack{-44, -height, 88, height};
    Picture chimney_;
    chimney_.contactShadow({}, 110)
        .dropShadow(box(stack), 4)
        .add(texture({Pattern::Brick, redBrick.darker(0.2)}, stack, 6));
    chimney_.fill(box({stack.x + 58, stack.y, 30, stack.h}), ebony.base.faded(0.35)).stroke(box(stack), ink, 2);
    chimney_.plate({stack.x - 8, stack.y - 14, stack.w + 16, 16}, stone, 3);
    for (const double x : {-20.0, 20.0}) {
        chimney_.add(
            Picture().column(svg("M-12 0L-9-34H9L12 0z"), clay, 1.5).plate({-11, -40, 22, 7}, clay.darker(0.2), 2),
            {x, stack.y - 14});
    }
    return chimney_;
}

// The observatory's dome behind the parapet: ribbed copper gone green, its slit open, the great tube looking out.
Picture outerDome(Point base, double radius) {
    Picture dome;
    const Path shell =
        svg("M-1 0A1 1 0 0 1 1 0z")
            .transformed(Pose{.x = base.x, .y = base.y, .scaleX = radius, .scaleY = radius * 0.92}.matrix());
    dome.solid(shell, verdigris.darker(0.2), 2);
    Picture ribs;
    for (const double along : {-0.8, -0.55, -0.28, 0.28, 0.55, 0.8}) {
        const double x = base.x + along * radius;
        Path rib;
        rib.moveTo({x, base.y})
            .curveTo({x, base.y - radius * 0.6}, {base.x + along * radius * 0.35, base.y - radius * 0.9},
                     {base.x, base.y - radius * 0.92});
        ribs.stroke(rib, verdigris.light.faded(0.55), 3);
    }
    dome.within(shell, ribs);
    dome.within(shell,
                Picture().fill(box({base.x + radius * 0.3, base.y - radius, radius, radius}), ebony.base.faded(0.3)));
    const Rect slit{base.x - 22, base.y - radius * 0.92, 44, radius * 0.92};
    dome.fill(box(slit), painted(0x0C1224).base).stroke(box(slit.inset(-3, 0)), verdigris.dark, 4);
    Picture scope;
    scope.roller(box(around({0, 0}, 150, 34), 8), painted(0xE6DCC2), 2)
        .roller(box(around({62, 0}, 26, 44), 6), painted(0xE6DCC2).darker(0.1), 2);
    scope.roller(box(around({20, 0}, 10, 40), 3), brass, 1.5);
    dome.within(box({slit.x, slit.y - 200, slit.w + 200, slit.h + 200}), scope,
                {.x = base.x - 4, .y = base.y - radius * 0.55, .rotation = -50});
    return dome.ball({base.x, base.y - radius * 0.92 - 8}, 9, brass, 1.5);
}

Place roofWalk() {
    return exterior(
        {.sky = Sky::Night,
         .distance = Distance::City,
         .ground = {Pattern::Flagstones, slate},
         .facades =
             {{.finish = {Pattern::Ashlar, stone}, .left = 0, .right = viewRect.w, .top = 214, .roof = Roof::Coping}},
         .light = moonlight,
         .lamp = {360, 260},
         .skyline = 110,
         .behind = outerDome({590, 222}, 170),
         .dressing = Picture().add(railings(viewRect.w, 34), {359, 214}),
         .seed = 5});
}

Prop tripodTelescope() {
    Picture scope;
    for (const double foot : {-70.0, 0.0, 70.0}) scope.add(tube(line({0, -150}, {foot, 0}), 9, walnut));
    scope.add(tube(line({-110, -120}, {120, -210}), 30, brass))
        .roller(box(around({-120, -116}, 22, 16), 3), ebony, 1.5);
    return {.body = scope.contactShadow({0, 0}, 170)};
}

void drawRoofWalk(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", roofWalk());
    const Symbols pairs = iconSymbols({"compass", "sextant", "astrolabe", "spyglass", "hourglass"});
    scene.add(chimney(250), {70, 372});
    scene.onWall("zoom38", {210, 268}, 84, {fuseBox(painted(0x35506A), steel), dials(codes.switches, {.columns = 10})});
    scene.onWall("zoom39", {330, 268}, 66, {wallSafe(iron, brass), dials(codes.roofBox)});
    scene.onWall("zoom40", {456, 262}, 86,
                 {puzzlePanel(nightBlue, silver), pairBoard(pairs, 3, icon("telescope", gold))});
    // The five signs of the workshop's chart lock are left about the roof, each on something of its own.
    const auto bench_ = scene.add(bench(oak.darker(0.2), 170), {250, 436});
    const auto crate_ = scene.add(crateStack(pine.darker(0.3), 1), {500, 446});
    scene.onWall("zoom41", {570, 280}, 46, note().showing(cluePart(codes.chart, {0})));
    scene.on("zoom42", bench_[0], 0.74, 52, blackboard(pine, slate).showing(cluePart(codes.chart, {1})));
    scene.on("zoom43", crate_[0], 0.5, 52, labelledCase(cluePart(codes.chart, {2})));
    scene.on("zoom44", bench_[0], 0.26, 56, logbook(cluePart(codes.chart, {3})));
    scene.onWall("zoom45", {70, 236}, 46, plaque(brass, walnut).showing(cluePart(codes.chart, {4})));
    scene.onFloor("zoom35", {630, 440}, 140, tripodTelescope());
    scene.passage("main3", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", still(Picture().add(lens(), {}, 3.2).fit(clueRow(codes.safe), around({-20, -20}, 160, 60))));
    art.view("iner2", sack(leather.darker(0.1)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    Symbols lever;
    lever.push_back(Picture().add(tube(line({0, 20}, {0, -30}), 10, steel)).ball({0, -30}, 14, ruby, 1.5));
    lever.push_back(Picture().add(tube(line({0, -20}, {0, 30}), 10, steel)).ball({0, 30}, 14, ruby, 1.5));
    Symbols drive;
    const Codes codes{
        .cabinet = art.code("zoom4", moonPhases(8), icon("moon", silver)),
        .safe = art.code("zoom6", numbers(9), art.picture(lookingGlass)),
        .chest = art.code("zoom7", zodiac(9), icon("clockwork", brass)),
        .strongbox = art.code("zoom9", clockHands(8), icon("cuckoo-clock", walnut)),
        .chart = art.code("zoom23", shapes(8), icon("compass", brass)),
        .telescope = art.code("zoom24", digits(8), icon("telescope", brass)),
        .toolChest = art.code("zoom26", dicePips(6), items::lever(ruby, steel)),
        .medicine = art.code("zoom33", runes(8), icon("round-bottom-flask", jade)),
        .switches = art.code("zoom38", lever, icon("power-button", ruby)),
        .roofBox = art.code("zoom39", weather(8), icon("sun-cloud", sapphire)),
        .drive = {
            std::vector(5, shapes(5)), {driveOrder.begin(), driveOrder.end()}, icon("clockwise-rotation", brass)}};
    drawLensRoom(art, codes);
    drawWorkshop(art, codes);
    drawDome(art, codes);
    drawRoofWalk(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main3").still());
}

}  // namespace vantorels::levels::zik::level27
