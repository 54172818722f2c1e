// The gilded sphinx has gone from the foyer of the picture palace an hour before the premiere. Qo comes in by the stage
// door to the dark auditorium, climbs behind the screen to the projection booth, comes down its stair to the foyer
// last, and sets the sphinx back on its plinth.
#include "levels/qo/level09/art.h"

#include <cmath>
#include <numbers>

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level09/room.h"

namespace vantorels::levels::qo::level09 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Rect wideRoom{36, 44, 646, 286};

Symbols templeSigns() {
    return iconSymbols({"ankh", "eye-of-horus", "scarab-beetle", "lotus", "crook-flail", "egyptian-pyramids"},
                       {gold, sapphire, jade, rose, ruby, templeOchre});
}

// Each is named after the thing that it opens.
struct Codes {
    Code ticketBooth, usher, stage, strongbox, safe;
};

Codes codesOf(const LevelArt& art) {
    return {.ticketBooth = art.code("zoom2", digits(), icon("ticket", gold)),
            .usher = art.code("zoom6", clockHands(12), icon("clapperboard", silver)),
            .stage = art.code("zoom12", shapes(6), icon("film-projector", amber)),
            .strongbox = art.code("zoom18", tallies(5), icon("film-spool", silver)),
            .safe = art.code("zoom21", templeSigns(), icon("egyptian-sphinx", gold))};
}

// A sign over a door, to tell the auditorium's from the booth's.
Picture doorSign(std::string_view iconName, const Material& plate) {
    const Rect sign = around({}, 84, 40);
    return Picture().dropShadow(box(sign, 6), 3).plate(sign, plate, 6, 1.5).icon(iconName, sign.inset(7), gold);
}

// ---- The foyer

// A papyrus column of the foyer, painted in bands, with a lotus capital.
Picture lotusColumn(double height) {
    Picture column;
    column.contactShadow({0, 0}, 70).column(box({-24, -height, 48, height}, 6), templeOchre.lighter(0.1), 1.5);
    for (double y = -height + 60; y < -30; y += 70)
        column.plate({-25, y, 50, 10}, lotusTeal, 1, 1).plate({-25, y + 12, 50, 4}, gold, 1, 0.8);
    const Picture capital =
        Picture()
            .solid(svg("M-24 0H24V-12H-24z"), templeOchre.darker(0.2), 1.2)
            .solid(svg("M-46-28Q-30 0 -24 0H24Q30 0 46-28Q20-18 0-22Q-20-18 -46-28z"), lotusTeal, 1.5);
    return column.add(capital, {0, -height});
}

// The poster of tonight's premiere, under the sphinx: the last two signs of the safe's word.
Prop premierePoster(const Code& code) {
    Prop bill = poster(seatRed);
    bill.body.icon("egyptian-sphinx", around({0, -120}, 90, 60), gold);
    return badged(bill.showing(cluePart(code, {2, 3})), code, {80, -130}, 34);
}

// The poster of the film that runs after it: only a picture, to look at.
Prop nextPoster() {
    Prop bill = poster(nightBlue);
    bill.body.icon("egyptian-pyramids", around({0, -20}, 150, 110), templeOchre)
        .icon("camel-head", around({60, 70}, 50), sandstone);
    return bill;
}

// The popcorn cart: a red box on wheels, its glass top full of popcorn.
Picture popcornCart() {
    Picture cart;
    cart.contactShadow({0, 0}, 150)
        .solid(circle({-50, -14}, 14), iron, 1.5)
        .solid(circle({50, -14}, 14), iron, 1.5)
        .plate({-70, -130, 140, 104}, seatRed, 6, 2)
        .plate({-58, -118, 116, 30}, gold, 3, 1)
        .icon("popcorn", around({0, -72}, 56), paper)
        .fill(box({-64, -220, 128, 86}, 6), rgb(0xCFE8F0, 0.35))
        .stroke(box({-64, -220, 128, 86}, 6), ink, 2)
        .add(sheen(box({-64, -220, 128, 86}, 6)));
    for (int k = 0; k < 9; ++k) cart.ball({-48.0 + 12 * k, -146.0 - 6 * (k % 3)}, 9, painted(0xF3E2A0), 0.8);
    return cart;
}

// A close-up of something that stands on the floor, against the wall behind it.
Subject standingUpClose(const Picture& thing, const Finish& wall, const Finish& floor) {
    Picture room = texture(wall, viewRect);
    room.add(floorInPerspective(floor, {359, 120}, 330, 1));
    return Subject(holder(thing)).against(room.overlay(vignette()));
}

const Finish foyerWall{Pattern::Glyphs, templeOchre.darker(0.3)};
const Finish foyerFloor{Pattern::Chequer, marble};

// The top of the sphinx's plinth, its gilt rim under the place where it sat.
Prop plinthTop() {
    const Picture plinth = Picture()
                               .contactShadow({0, 120}, 260)
                               .plate({-130, 40, 260, 80}, sandstone, 4, 2)
                               .plate({-138, 26, 276, 18}, gold, 3, 1.5)
                               .add(fretwork({-116, 60, 232, 26}, sandstone.dark));
    const Rect place = around({0, -33}, 200, 150);  // the sphinx set in it stands on the gilt rim
    return {.body = plinth, .face = place, .cavity = place, .trim = gold};
}

// The bar that bolts the doors to the auditorium on the foyer's side.
Picture doorBolt() {
    return Picture()
        .dropShadow(box(around({}, 190, 30), 6), 3)
        .column(box(around({}, 190, 30), 6), brass, 2)
        .plate(around({-60, 0}, 26, 44), brass.darker(0.2), 4, 1.5)
        .plate(around({60, 0}, 26, 44), brass.darker(0.2), 4, 1.5)
        .ball({0, -24}, 12, brass, 1.5);
}

// The stair up to the projection booth: an open doorway in the wall, its steps rising into the dark.
Picture stairDoorway() {
    const Rect opening = around({0, -84}, 96, 168);
    Picture doorway;
    doorway.plate(opening.inset(-10), templeOchre.darker(0.15), 6, 2).fill(box(opening, 4), rgb(0x120C0A));
    for (int step = 0; step < 6; ++step)
        doorway.plate({opening.x + 4, opening.bottom() - 24.0 * (step + 1), opening.w - 8, 10},
                      walnut.darker(0.1 * step), 2, 1);
    return doorway;
}

void drawFoyer(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(carpet(seatRed, 520, 110), {359, 420});
    for (const double x : {176.0, 542.0}) dressing.add(lotusColumn(300), {x, 372});
    dressing.add(relief("egyptian-walk", templeOchre, 90, 120), {250, 130})
        .add(relief("egyptian-bird", templeOchre, 90, 120), {360, 130});
    Picture lamps;
    lamps.add(chandelier(60, gold), {359, 0}).add(sconce(), {226, 170}).add(sconce(), {492, 170});
    lamps.add(lightShaft(120, {0, 330}, lamplight.faded(0.6)), {359, 40});
    ScreenArt& scene = art.scene("main1", interior({.wall = foyerWall,
                                                    .floor = foyerFloor,
                                                    .ceiling = Ceiling::Coffered,
                                                    .trim = gold,
                                                    .table = ebony,
                                                    .gloom = 0.55,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps}));

    const auto stand = scene.add(pedestal(sandstone, 96), {359, 352});
    scene.on("zoom10", stand[0], 0.5, 70, {plinthTop(), inlay(0, 130)});

    // The doors to the auditorium, bolted on this side; drawn back, they swing open on the hall.
    scene.onFloor("zoom1", {96, 334}, 168, {door(seatRed, gold), draggedOff(doorBolt(), 170, {0, 150})});
    scene.passage("main2", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.add(stairDoorway(), {624, 334}, 0.9);
    // The stair up to the booth is the way back, by which the foyer is first come to.
    scene.passage("main3", wayBack, Sign::Down);
    scene.add(doorSign("theater-curtains", seatRed), {96, 150}).add(doorSign("film-projector", nightBlue), {624, 150});

    scene.onWall("zoom5", {236, 250}, 70, premierePoster(codes.safe));
    scene.onWall("zoom6", {290, 320}, 60, {wallCabinet(lotusTeal, gold), dials(codes.usher)});
    scene.onWall("zoom11", {470, 130}, 64, nextPoster());
    scene.onWall("zoom7", {440, 300}, 64,
                 Subject(hatch(nightBlue, brass), Fitting(keyhole(KeyLies::Upright)).in(around({80, 0}, 90)),
                         Fitting(inlay(0, 90)).in(around({0, 0}, 120)))
                     .opensIn(1));
    scene.onFloor("zoom2", {500, 474}, 110,
                  {badged(drawers(ebony, gold), codes.ticketBooth, {0, -150}), dials(codes.ticketBooth)});
    scene.onFloor("zoom3", {180, 474}, 104,
                  standingUpClose(Furniture(chair(ebony, lotusTeal)).picture, foyerWall, foyerFloor));
    scene.onFloor("zoom4", {280, 474}, 100, standingUpClose(popcornCart(), foyerWall, foyerFloor));
}

// ---- The auditorium

// The organ: its gilt pipes, the console with its four stops, the empty fuse socket at its side that feeds the hall's
// lights, and a door below the stops.
constexpr Rect organStops{-170, -70, 340, 130};
constexpr Rect organFuse{180, -150, 70, 160};
constexpr Rect organDoor{-130, 76, 260, 110};

Prop organ() {
    const Rect frame = around({20, -10}, 470, 400);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, walnut.darker(0.1), 10, 3).add(moulding(frame.inset(8), 10, gold));
    for (int pipe = 0; pipe < 9; ++pipe) {
        const double x = -180 + 40 * pipe, rise = 40 + 30 * (4 - std::abs(pipe - 4));
        body.column(box({x - 12, -90 - rise, 24, rise}, 10), gold, 1.2)
            .fill(box({x - 6, -102, 12, 6}, 3), ink.faded(0.7));
    }
    body.plate(organStops.inset(-8), ebony, 4, 2).plate(organFuse.inset(-6), nightBlue, 6, 2);
    return {.body = body,
            .contents = compartment(organDoor, velvet),
            .leaves = {swinging(Picture().plate(organDoor, walnut, 6, 2).add(moulding(organDoor.inset(10), 6, gold)),
                                Side::Left, walnut.darker(0.4))},
            .face = organStops,
            .faceOnLeaf = false,
            .cavity = organDoor.inset(20),
            .trim = gold};
}

// The four stops, each pulled out to a mark from I to IV; a stop drags its neighbours along, as the wires show.
Fitting stopBoard() {
    std::vector<Point> buttons;
    std::vector<Point> dials;
    for (int stop = 0; stop < 4; ++stop) {
        dials.push_back({0.14 + 0.24 * stop, 0.34});
        buttons.push_back({0.14 + 0.24 * stop, 0.84});
    }
    return coupledBoard({.buttons = buttons, .dials = dials, .size = 50, .faces = counters(romanNumerals(4), gold)});
}

// The music on the organ's stand: the marks to which the stops are pulled for the overture.
Prop musicSheet(const LevelArt& art) {
    Prop sheet = note(paper);
    sheet.body.add(tube(line({0, 120}, {0, 330}), 10, brass))
        .add(tube(line({0, 330}, {-70, 400}), 8, brass))
        .add(tube(line({0, 330}, {70, 400}), 8, brass));
    for (const double y : {-60.0, -40.0, -20.0}) sheet.body.stroke(line({-110, y}, {110, y}), ink.faded(0.5), 1.5);
    return sheet.showing(art.goal("zoom14"));
}

// The screen between its curtains, lit only by the booth's little window above the back rows; beside it the stage
// door to the iron ladder that climbs behind the screen.
Picture screenWall() {
    Picture wall;
    const Rect screen = around({359, 176}, 300, 150);
    wall.glow(screen.inset(-30), rgb(0xFFF4DC, 0.25))
        .plate(screen.inset(-8), ebony, 3, 2)
        .fill(box(screen), gradient({359, 100}, {359, 250}, rgb(0xEEE8DA), rgb(0xB8B0A0)));
    wall.add(draped(svg("M0 0H90Q70 90 96 220H-10z"), seatRed, 5), {screen.x - 80, screen.y - 30})
        .add(draped(svg("M0 0H90L100 220H-6Q20 90 0 0z"), seatRed, 5), {screen.right() - 10, screen.y - 30});
    wall.plate({screen.x - 100, screen.y - 48, screen.w + 200, 26}, seatRed.darker(0.2), 4, 1.5)
        .plate({screen.x - 100, screen.y - 26, screen.w + 200, 6}, gold, 1, 1);
    return wall;
}

// Rows of seat backs facing the screen, nearer rows larger.
Picture seatRows() {
    Picture rows;
    for (int row = 0; row < 3; ++row) {
        const double y = 320 + 44 * row, size = 0.6 + 0.2 * row;
        for (double x = 220 - 20 * row; x <= 500 + 20 * row; x += 46 * size) {
            const Rect back = around({x, y}, 40 * size, 46 * size);
            rows.plate(back, seatRed, 8 * size, 1.2)
                .plate(back.inset(6 * size, 4 * size), seatRed.lighter(0.15), 6 * size, 0);
        }
    }
    return rows;
}

// A poster of the evening's three showings, on the side wall, their hours on its clocks.
Prop showingsPoster(const Code& code) {
    Prop bill = poster(lotusTeal);
    bill.body.icon("theater-curtains", around({0, -112}, 90, 60), gold);
    return badged(bill.showing(clueRow(code)), code, {80, -130}, 34);
}

// Until the fuse is in, the hall lies in the dark; only the booth's window lights the front row, where the fuse fell.
Picture hallInTheDark() {
    return Picture()
        .fill(box(viewRect), rgb(0x05030A, 0.8))
        .glow(around({345, 440}, 130, 90), rgb(0xFFF4DC, 0.3))
        .glow(around({120, 360}, 220, 180), rgb(0x6A80FF, 0.12));
}

// A close-up of the hall is as dark as the hall until the fuse is in, but for the dim light that falls on what
// matters there, around `seen`: enough to make it out, and to read what is written on it.
void darkUntilLit(LevelArt& art, const std::string& label, Point seen, double reach = 300) {
    art.screen(label)
        .extras()
        .put(Picture().fill(box(viewRect), radial(seen, reach, rgb(0x05030A, 0.12), rgb(0x05030A, 0.86))), "dark")
        .untouchable();
}

void drawAuditorium(LevelArt& art, const Codes& codes) {
    Picture dressing = screenWall();
    Picture lamps;
    lamps.add(lightShaft(60, {0, 260}, rgb(0xFFF4DC, 0.5)), {359, 44});
    ScreenArt& scene = art.scene("main2", interior({.wall = {Pattern::Damask, seatRed.darker(0.45)},
                                                    .floor = {Pattern::Carpet, seatRed.darker(0.3)},
                                                    .trim = gold,
                                                    .table = walnut,
                                                    .gloom = 0.8,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps,
                                                    .seed = 3}));
    scene.add(seatRows());

    scene.onFloor("zoom14", {120, 430}, 180, {organ(), Fitting(inlay(90, 70)).in(organFuse).kept(), stopBoard()});
    scene.onFloor("zoom15", {236, 452}, 96, musicSheet(art));
    scene.onFloor("zoom23", {345, 474}, 92,
                  standingUpClose(Furniture(chair(seatRed, seatRed.lighter(0.15))).picture,
                                  {Pattern::Damask, seatRed.darker(0.45)}, {Pattern::Carpet, seatRed.darker(0.3)}));
    scene.onFloor("zoom13", {452, 472}, 84, {crate(pine, iron), chalkedTool(art, Motion::Pry, crowbar, planks())});
    scene.onFloor("zoom12", {562, 452}, 112,
                  {badged(cabinet(walnut, brass), codes.stage, {0, -190}), dials(codes.stage)});
    scene.onWall("zoom16", {76, 176}, 74, showingsPoster(codes.usher));
    scene.onFloor("zoom8", {656, 336}, 150, {door(ebony, brass), keyhole()});
    scene.passage("main3", {656, 276}, Sign::Up, {620, 200, 72, 130});
    scene.add(doorSign("film-projector", nightBlue), {656, 166}, 0.8);
    // The doors to the foyer are down the side aisle on the right, and open only once their bolt is drawn on the far
    // side. They are a way on, not the way back: the hall is where the level begins.
    scene.passage("main1", {676, 424}, Sign::Right);
    scene.extras().put(hallInTheDark(), "dark").untouchable();
    say(scene, "pop1", "qo9_dark", {359, 112});

    // The booth's window lights the seat where the fuse fell; elsewhere the light is the little that reaches there.
    darkUntilLit(art, "zoom23", {360, 330}, 240);
    darkUntilLit(art, "zoom14", {423, 193});
    for (const char* label : {"zoom15", "zoom16", "zoom8", "zoom13", "zoom12"}) darkUntilLit(art, label, {359, 220});
}

// ---- The projection booth

// The projector on its stand, aimed through the booth's window; beside it the white test card on the wall, where its
// beam falls once the lens is in and a reel runs through its gate.
constexpr Rect lensMouth{40, -96, 70, 70};
constexpr Rect testCard{130, -190, 200, 150};
constexpr Rect reelGate = around({-95, -170}, 150, 96);

Prop projector() {
    Picture body;
    body.contactShadow({-70, 110}, 220);
    body.add(tube(line({testCard.centre().x, testCard.bottom()}, {testCard.centre().x, 110}), 10, iron))
        .add(tube(line({testCard.centre().x, 110}, {testCard.centre().x - 60, 130}), 8, iron))
        .add(tube(line({testCard.centre().x, 110}, {testCard.centre().x + 60, 130}), 8, iron));
    body.plate(testCard.inset(-8), ebony, 4, 2).plate(testCard, paper.darker(0.05), 2, 1);
    body.column(box({-120, -20, 30, 130}, 6), iron, 1.5).column(box({-20, -20, 30, 130}, 6), iron, 1.5);
    body.plate({-180, -150, 220, 130}, iron.lighter(0.1), 14, 2)
        .solid(circle({-150, -170}, 42), steel, 2)
        .solid(circle({-40, -170}, 42), steel, 2)
        .plate({40, -110, 30, 40}, brass.darker(0.2), 4, 1.5);
    return {.body = body, .face = lensMouth, .cavity = testCard.inset(14), .trim = brass};
}

// Where the premiere's reel goes: its can's hollow on the projector's arms, chalked with a spool, so that it reads as
// a reel's place and not as a part of the projector.
Fitting reelPlace(const LevelArt& art) {
    return chalkedTool(art, Motion::Hold, filmCan, {}, "film-spool");
}

// The reel is threaded over the projector's arms, and the beam throws the stage cupboard's shapes onto the test card,
// where they stay.
Fitting projected(const LevelArt& art, const Code& code) {
    return [clue = clueRow(code), reel = reelPlace(art)](Mount& mount) {
        Picture beam;
        beam.fill(polygon({{lensMouth.right() - 6, lensMouth.centre().y - 14},
                           {testCard.x, testCard.y + 6},
                           {testCard.x, testCard.bottom() - 6},
                           {lensMouth.right() - 6, lensMouth.centre().y + 14}}),
                  rgb(0xFFF4C8, 0.35))
            .glow(testCard, rgb(0xFFF4C8, 0.5))
            .add(clue, fitting(clue.bounds(), testCard.inset(16)));
        mount.clip.put(beam, "clue").from(mount.rest).untouchable();
        Mount gate = mount;
        gate.area = reelGate;
        reel.draw()(gate);
        mount.acted = gate.acted;
        mount.end = gate.end;
        mount.hint = gate.hint;
        mount.mark = gate.mark;
    };
}

// The reel rack: two wheels of six spindles on a steel panel that share their top and bottom ones. The panel swings
// open on the strongbox's tallies once the reels stand right.
Symbols rackReels() {
    const auto reel = [](const Material& metal, std::string_view emblem) {
        return Picture()
            .solid(circle({}, 48), metal.darker(0.2), 2)
            .solid(circle({}, 40), metal, 1.5)
            .icon("film-spool", around({}, 74), metal.darker(0.45))
            .solid(circle({}, 24), paper, 1.5)
            .icon(emblem, around({}, 34), ebony);
    };
    return {reel(copper, "lotus"), reel(silver, "ankh"), reel(gold, "egyptian-sphinx")};
}

Fitting reelWheels() {
    constexpr double radius = 62;
    const double apart = radius * std::sqrt(3.0) / 2;
    // Headings clockwise from the top: each wheel meets the other at its sides' upper and lower sixths.
    const auto at = [radius](Point centre, double heading) {
        const double turn = heading * std::numbers::pi / 180;
        return centre + Point{radius * std::sin(turn), -radius * std::cos(turn)};
    };
    const Point left{-apart, 0};
    const Point right{apart, 0};
    const std::vector<Point> places{at(left, 0),   at(left, 60), at(left, 120), at(left, 180),  at(left, 240),
                                    at(left, 300), at(right, 0), at(right, 60), at(right, 120), at(right, 180)};
    return ringBoard({.faces = rackReels(),
                      .rings = {{.centre = left, .radius = radius, .button = left, .colour = copper},
                                {.centre = right, .radius = radius, .button = right, .colour = silver}},
                      .places = places,
                      .size = 44});
}

// The lantern slide of the cabinet: the sphinx before the pyramids, under a night sky.
Picture lanternPicture() {
    Picture picture;
    const Rect all = around({}, 300, 300);
    picture.fill(box(all), gradient({0, -150}, {0, 150}, rgb(0x1C2A6A), rgb(0xD88A40)));
    picture.fill(star({-90, -100}, 6, 14, 5), rgb(0xFFF0C0)).fill(star({80, -110}, 5, 11, 5), rgb(0xFFF0C0));
    picture.fill(circle({100, -60}, 22), rgb(0xFFF4D8));
    picture.icon("egyptian-pyramids", around({40, 10}, 240, 150), templeOchre.darker(0.3));
    picture.fill(box({-150, 80, 300, 70}), rgb(0xC89A50));
    picture.icon("egyptian-sphinx", around({-50, 60}, 170, 120), gold);
    return picture;
}

constexpr Rect slideBoard{-150, -150, 300, 300};
constexpr Rect slideSlot{160, 90, 80, 70};

Prop slideCabinet() {
    const Rect frame = around({40, 0}, 430, 360);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, ebony.lighter(0.15), 8, 3).add(moulding(frame.inset(8), 10, brass));
    body.recess(slideSlot.inset(-6), ebony, 4);
    const Picture door = Picture()
                             .plate(slideBoard.inset(-8), ebony, 4, 2)
                             .fill(box(slideBoard), gradient({0, -150}, {0, 150}, rgb(0x3A4450), rgb(0x1A2028)))
                             .icon("egyptian-temple", around({}, 160), steel.darker(0.3));
    return {.body = body,
            .contents = compartment(slideBoard, velvet),
            .leaves = {swinging(door, Side::Left, ebony.darker(0.4))},
            .face = slideBoard,
            .cavity = slideBoard.inset(60),
            .trim = brass};
}

void drawBooth(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", interior({.wall = {Pattern::Riveted, nightBlue.lighter(0.1)},
                                                    .floor = {Pattern::Boards, walnut.darker(0.2)},
                                                    .trim = iron,
                                                    .table = walnut,
                                                    .gloom = 0.7,
                                                    .back = wideRoom,
                                                    .seed = 5}));
    // The little window through which the projector shines down onto the screen.
    scene.add(Picture()
                  .plate(around({}, 90, 60), ebony, 4, 2)
                  .fill(box(around({}, 78, 48)), rgb(0x2A2018))
                  .glow(around({}, 70, 40), rgb(0xFFF4DC, 0.4)),
              {300, 150});
    scene.add(hangingLamp(90, nightBlue.lighter(0.2)), {470, 44});
    scene.add(banner("film-strip", seatRed, 120), {420, 90}).add(banner("film-spool", seatRed, 120), {60, 90});
    scene.add(cobweb(60), {38, 40});
    // A strip of film hung up to dry between the banners, its frames lit from behind.
    std::vector<Picture> frames;
    for (int k = 0; k < 7; ++k)
        frames.push_back(Picture()
                             .plate(around({0, 14}, 24, 28), ebony, 2, 1)
                             .fill(box(around({0, 14}, 16, 16)), rgb(0xFFE2A0, 0.55)));
    scene.add(strung({110, 70}, {300, 70}, 14, 26, frames));
    const auto top = scene.add(desk(walnut, 220), {480, 472}, 1.0);

    scene.onFloor("zoom20", {170, 430}, 200,
                  {projector(), Fitting(inlay(0, 70)).in(lensMouth).kept(), projected(art, codes.stage)});
    scene.onWall("zoom22", {310, 270}, 110,
                 {badged(puzzlePanel(steel, brass).showing(clueRow(codes.strongbox)), codes.strongbox, {150, -140}, 40),
                  reelWheels()});
    scene.on("zoom17", top[0], 0.3, 56, tray(steel, nightBlue));
    scene.on("zoom18", top[0], 0.75, 70, {strongbox(nightBlue, silver), dials(codes.strongbox)});
    scene.onWall("zoom19", {520, 190}, 130,
                 {slideCabinet(), Fitting(inlay(0, 70, {})).in(slideSlot).kept(),
                  tileBoard({.faces = cutUp(lanternPicture(), 3, 3), .columns = 3})});
    scene.onWall("zoom21", {520, 190}, 130, {wallSafe(iron, gold), dials(codes.safe)});
    // The stair down to the foyer, its door screwed shut from this side.
    scene.onFloor("zoom9", {650, 334}, 140,
                  {steelDoor(nightBlue, brass), chalkedTool(art, Motion::Turn, screwdriver, screws(nightBlue))});
    scene.passage("main1", {650, 276}, Sign::Right, {614, 204, 72, 126});
    scene.add(doorSign("egyptian-sphinx", templeOchre), {650, 156}, 0.8);
    scene.passage("main2", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The programme's page: the first two signs of the safe's word.
    art.view("iner1", book(lotusTeal, gold).showing(cluePart(codes.safe, {0, 1})).opened());
    // The taped can gives way to the cut one, open on the cloakroom ticket.
    Prop can = holder(filmCanPicture(false));
    can.leaves = {fading(holder(filmCanPicture(true)).body)};
    art.view("iner2", {can, Fitting{}, chalkedTool(art, Motion::Cut, scissors)});
    art.view("iner3", book(nightBlue, silver).showing(clueRow(codes.ticketBooth)).opened());
    art.view("iner4", jewelBox(seatRed, gold));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawFoyer(art, codes);
    drawAuditorium(art, codes);
    drawBooth(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level09
