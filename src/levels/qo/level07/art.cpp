// The countess's silver mask has gone from its stand while the lights of the ball were out. Qo comes by gondola to the
// palazzo's water-gate, goes up into the ballroom, finds the mask in the mask-maker's workshop and sets it back.
#include "levels/qo/level07/art.h"

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/jump_rule.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level07/room.h"

namespace vantorels::levels::qo::level07 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Rect wideRoom{36, 44, 646, 286};

// A mask of the mask-maker's, as its button shows it: the sign painted large on its brow, the mask below it.
Picture maskButton(std::string_view sign, const Material& paint) {
    return Picture()
        .solid(circle({}, 46), paint, 2)
        .icon(sign, around({0, -12}, 50), papier)
        .add(icon("carnival-mask", papier), {0, 26}, 0.4);
}

Symbols paintedMasks() {
    return {maskButton("sun", ruby), maskButton("moon", sapphire), maskButton("flat-star", jade),
            maskButton("hearts", amber)};
}

// The masks of the carnival, as the paint cupboard's dials and the dance card show them.
Symbols carnivalMasks() {
    return iconSymbols({"carnival-mask", "duality-mask", "tribal-mask", "bat-mask", "double-face-mask", "jester-hat"},
                       {silver, gold, jade, ruby, sapphire, amber});
}

// Each is named after the thing that it opens, in the order in which they are met: at the water-gate, in the
// ballroom, in the workshop.
struct Codes {
    Code boatChest, musicCabinet, buffet, wallSafe, paintCupboard, maskCabinet;
};

Codes codesOf(const LevelArt& art) {
    Codes codes;
    codes.boatChest = art.code("zoom4", moonPhases(8), icon("anchor", brass));
    codes.musicCabinet = art.code("zoom8", digits(), icon("drum", amber));
    codes.buffet = art.code("zoom12", clockHands(12), icon("wine-glass", glass));
    // Its shapes are read through the opera glasses, half across the canal and half on the ball's poster.
    codes.wallSafe = art.code("zoom21", shapes(6), icon("binoculars", gold));
    codes.paintCupboard = art.code("zoom17", carnivalMasks(), icon("ballerina-shoes", ballroomRose));
    codes.maskCabinet = sequenceOf(art, "zoom20", paintedMasks(), icon("palette", ochre));
    return codes;
}

// A painted shield over a door, to tell the workshop's from the water-gate's.
Picture doorShield(std::string_view iconName, const Material& paint) {
    const Path shield = svg("M-40-26H40V0Q40 26 0 40Q-40 26-40 0z");
    return Picture().dropShadow(shield, 3).solid(shield, paint, 2).icon(iconName, around({0, 2}, 44), gold);
}

// ---- The ballroom

// The orchestra's music stand, with the programme of the evening's dances clipped to it.
Prop musicStand(const Code& code) {
    const Rect sheet = around({0, -170}, 280, 200);
    Picture stand;
    stand.contactShadow({0, 86}, 160)
        .add(tube(line({0, 80}, {0, -60}), 10, brass))
        .add(tube(line({0, 80}, {-70, 90}), 8, brass))
        .add(tube(line({0, 80}, {70, 90}), 8, brass))
        .plate({-150, -76, 300, 14}, brass, 3, 1.5);
    stand.plate(sheet.inset(-8), ballroomRose, 6, 2).plate(sheet, paper, 4, 1.5);
    stand.text("DANCES", {sheet.x, sheet.y + 10, sheet.w, 36}, {.size = 28, .color = ballroomRose.base});
    const Prop shown{.body = stand, .cavity = Rect{sheet.x + 22, sheet.y + 52, sheet.w - 44, sheet.h - 64}};
    return badged(shown.showing(clueRow(code)), code, {sheet.right() - 30, sheet.y + 26}, 36);
}

// The supper card on the wall above the buffet: the three hours at which it is served.
Prop supperCard(const Code& code) {
    return badged(plaque(silver, mahogany).showing(clueRow(code)), code, {-100, -46}, 30);
}

// The ball's poster: a mask on it bears, too small to see from the floor, the last two shapes of the wall safe.
Subject carnivalPoster(const Code& code) {
    Prop bill = poster(ballroomRose);
    // The mask is drawn large, so that what the glasses find lies on its face.
    bill.body.fit(silverMaskPicture(), around({0, 2}, 290, 140))
        .text("BALL", {-100, 70, 200, 34}, {.size = 30, .color = ballroomRose.base});
    return Subject(badged(bill, code, {-120, -62}, 30), magnified(onCard(cluePart(code, {2, 3}))));
}

// The ballroom's damask and marble, behind what is seen up close there.
Picture ballroomUpClose() {
    Picture room = texture({Pattern::Damask, ballroomRose.darker(0.3)}, viewRect);
    room.add(floorInPerspective({Pattern::Chequer, marble}, {359, 120}, 330, 1));
    return room.overlay(vignette());
}

// A seat of the ballroom, up close, on its marble floor.
Subject seatOf(const Furniture& seat) {
    return Subject(holder(seat.picture)).against(ballroomUpClose());
}

// The supper's silver tray, left on a side table with its cake knife: up close, on the table's walnut top.
Subject cakeTray() {
    Picture room = texture({Pattern::Damask, ballroomRose.darker(0.3)}, viewRect);
    room.add(floorInPerspective({Pattern::Boards, walnut}, {359, 120}, 330, 1));
    return Subject(tray(silver, ballroomRose)).against(room.overlay(vignette()));
}

void drawBallroom(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(carpet(ballroomRose, 520, 110), {359, 420});
    // The tall window at the back looks out on the carnival's night; banners of the town's mask hang beside it.
    dressing.add(window({.kind = WindowKind::Arched,
                         .width = 130,
                         .height = 190,
                         .frame = gold,
                         .sky = Sky::Night,
                         .distance = Distance::City,
                         .curtains = velvet}),
                 {359, 190});
    for (const double x : {200.0, 518.0}) dressing.add(banner("carnival-mask", lagoon, 120), {x, 60});
    dressing.add(fairyLights({60, 70}, {660, 70}, 40, {lamplight, rgb(0xFF8FB0), rgb(0x9FD0FF)}));
    Picture lamps;
    lamps.add(chandelier(80, gold), {240, 0}).add(chandelier(80, gold), {480, 0});
    ScreenArt& scene = art.scene("main2", interior({.wall = {Pattern::Damask, ballroomRose.darker(0.2)},
                                                    .floor = {Pattern::Chequer, marble},
                                                    .ceiling = Ceiling::Coffered,
                                                    .trim = gold,
                                                    .table = walnut,
                                                    .gloom = 0.55,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps}));
    const auto stand = scene.add(pedestal(marble, 96), {250, 360});
    scene.on("zoom16", stand[0], 0.5, 86, {maskStand(), inlay(0, 100).in(around({0, 6}, 120, 80))});

    // The workshop's door is the mask-maker's, under his painted shield; the water-gate lies down the stairs.
    scene.onFloor("zoom15", {96, 334}, 168, {door(walnut, gold), keyhole()});
    scene.passage("main3", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.add(doorShield("paint-brush", ochre), {96, 150});
    scene.passage("main1", wayBack, Sign::Down);

    scene.onWall("zoom14", {200, 190}, 80, {hatch(ballroomRose, brass), inlay(0, 90, cloakTokenPlace())});
    scene.onWall("zoom9", {268, 130}, 56, carnivalPoster(codes.wallSafe));
    scene.onWall("zoom11", {505, 124}, 64, supperCard(codes.buffet));
    const auto buffet = scene.add(sideboard(walnut, 150), {486, 372}, 0.9);
    scene.on("zoom12", buffet[0], 0.5, 72,
             {badged(wallCabinet(walnut, silver), codes.buffet, {0, -130}), dials(codes.buffet)});

    scene.onFloor("zoom7", {150, 466}, 110, musicStand(codes.musicCabinet));
    scene.onFloor("zoom8", {268, 474}, 110,
                  {badged(drawers(walnut, gold), codes.musicCabinet, {0, -150}), dials(codes.musicCabinet)});
    scene.onFloor("zoom10", {450, 474}, 104, seatOf(chair(gold, velvet)));
    const auto sideTable = scene.add(roundTable(walnut, 96), {622, 470});
    scene.on("zoom13", sideTable[0], 0.5, 92, cakeTray());
    say(scene, "pop1", "qo7_ballroom", {359, 112});
}

// ---- The mask-maker's workshop

// Masks drying on a line across the workshop, faces only, so that none reads as a thing to take.
Picture dryingMasks() {
    std::vector<Picture> masks;
    for (const Material& paint : {ruby, papier, jade, gold, sapphire, papier, ballroomRose})
        masks.push_back(Picture().add(icon("carnival-mask", paint.darker(0.25)), {0, 22}, 0.5));
    return strung({90, 70}, {630, 70}, 30, 76, masks);
}

// The holes of the solitaire, at fractions of its face: by rows from the tip.
std::vector<Point> solitairePlaces() {
    std::vector<Point> places;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column <= row; ++column)
            places.push_back({0.5 + 0.2 * (column - row / 2.0), 0.16 + 0.23 * row});
    return places;
}

Picture pegHole() {
    return Picture().fill(circle({}, 28), ebony.dark.faded(0.7)).stroke(circle({}, 28), gold.base.faded(0.5), 2);
}

constexpr Rect solitaireFace{-200, -150, 400, 300};

Point onFace(Point fraction, const Rect& face) {
    return {face.x + face.w * fraction.x, face.y + face.h * fraction.y};
}

// The mask-maker's solitaire: a walnut box whose lid holds a triangle of holes, the masks in them as they wait, and a
// hollow where the one that went missing belongs. A ribbon ties the lid shut.
Prop solitaireBox() {
    const Rect frame = solitaireFace.inset(-40);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, walnut, 10, 3).add(moulding(frame.inset(8), 10, gold));
    Picture lid = Picture().plate(solitaireFace, ochre.darker(0.45), 6, 2);
    const Layout& start = solitaireRules().start;
    const std::vector<Point> places = solitairePlaces();
    for (int place = 0; place < std::ssize(places); ++place) {
        const Point at = onFace(places[place], solitaireFace);
        lid.add(pegHole(), at, 0.9);
        if (start[place] == 1 && place != 8) lid.add(maskPegPicture(), at, 0.8);
    }
    lid.stroke(circle(onFace(places[0], solitaireFace), 36), gold.light, 4);
    return {.body = body,
            .contents = compartment(solitaireFace, velvet),
            .leaves = {fading(lid)},
            .face = solitaireFace,
            .cavity = solitaireFace.inset(110, 70),
            .trim = gold};
}

Fitting solitaireBoard() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        // The gilded tip, where the last mask is to stand.
        mount.clip.put(Picture().fill(circle({}, 34), gold.base.faded(0.35)).stroke(circle({}, 34), gold.light, 5))
            .at(onFace(solitairePlaces()[0], area))
            .until(mount.acted)
            .untouchable();
        tileBoard({.faces = {maskPegPicture(), pegHole()},
                   .places = solitairePlaces(),
                   .size = 0.13 * area.h,
                   .ground = ochre.darker(0.45)})
            .draw()(mount);
        // One mask is left, on the gilded tip; every other hole is empty. Beneath, how a mask goes.
        Picture goal = Picture().plate(around({0, 60}, 300, 360), ochre.darker(0.45), 12, 2);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column <= row; ++column)
                goal.add(pegHole(), {52.0 * (column - row / 2.0), -60.0 + 48 * row}, 0.55);
        goal.stroke(circle({0, -60}, 20), gold.light, 3).add(maskPegPicture(), {0, -60}, 0.5);
        goal.add(jumpRule(maskPegPicture(), pegHole(), papier), {0, 170}, 1.2);
        mount.goal = mount.hint = goal;
    };
}

// The mask-maker's sketch, rolled up in the mould: the order in which his cabinet's four masks are pressed.
Prop sketchIn(Prop mould, const Code& code) {
    mould.cavity = around({0, 95}, 250, 130);
    return mould.showing(onCard(clueRow(code)));
}

void drawWorkshop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", workshop({.accent = ochre, .light = lamplight, .seed = 7}));
    scene.add(dryingMasks());
    scene.add(framedIcon("drama-masks", lagoon.darker(0.2), 90, 76), {250, 190});
    const auto bench = scene.add(workbench(pine.darker(0.2), 260), {350, 474});

    scene.onFloor("zoom17", {104, 420}, 170,
                  {badged(cabinet(pine, iron), codes.paintCupboard, {0, -190}), dials(codes.paintCupboard)});
    scene.onFloor("zoom18", {620, 470}, 100, {crate(pine, iron), chalkedTool(art, Motion::Cut, pliers, chains(steel))});
    scene.on("zoom19", bench[0], 0.5, 110,
             {solitaireBox(), inlay(0, 70).in(around(onFace(solitairePlaces()[8], solitaireFace), 70, 70)).kept(),
              solitaireBoard()});
    // Where the gondolier hid the mask: the mask-maker's safe, whose shapes he had painted where only glasses find
    // them.
    scene.onWall("zoom21", {470, 176}, 84, {wallSafe(iron, gold), dials(codes.wallSafe)});
    scene.onWall("zoom20", {600, 210}, 110,
                 {puzzlePanel(ballroomRose, gold), keyBoard(codes.maskCabinet, {.columns = 2})});
    scene.passage("main2", wayBack, Sign::Down);
}

// ---- The water-gate

// The canal at night: dark green water with the lamps' light broken on it.
Picture canal(const Rect& area) {
    Picture water;
    water.fill(box(area), gradient({0, area.y}, {0, area.bottom()}, rgb(0x173E48), rgb(0x0C242C)));
    for (int ripple = 0; ripple < 9; ++ripple) {
        const double y = area.y + 8 + ripple * (area.h - 12) / 9;
        const double x = area.x + 40 + (ripple * 97) % static_cast<int>(area.w - 120);
        water.stroke(line({x, y}, {x + 60 + ripple % 3 * 20, y}), rgb(0xFFE2A0, 0.35), 2);
    }
    return water;
}

constexpr Rect frescoBoard{-150, -150, 300, 300};
constexpr Rect frescoGap{-150, -50, 100, 100};

// The house across the canal, seen through the water-gate's arch: lit windows and, by its door, a painted sign.
Picture houseOpposite() {
    Picture house = Picture().plate({-140, -120, 280, 150}, ochre.darker(0.35), 2, 1.5);
    for (const double x : {-100.0, -40.0, 40.0, 100.0}) house.add(litWindow(walnut, 26, 40), {x, -70});
    house.plate(around({0, -6}, 60, 30), papier.darker(0.2), 3, 1);
    return house;
}

// The sign across the canal, too far to read by eye; the opera glasses bring close the first two shapes of the wall
// safe.
Subject farSign(const Code& code) {
    Prop view = plaque(papier.darker(0.1), ochre.darker(0.3));
    view.body.add(finelyEngraved(), view.cavity.centre());
    return Subject(badged(view, code, {-120, -54}, 30), magnified(cluePart(code, {0, 1})));
}

// The niche behind the fresco, where the gondolier kept his logbook: bare plaster on a ledge of stone.
Prop logbookNiche() {
    const Rect hollow = frescoBoard;
    Picture body;
    body.dropShadow(box(hollow.inset(-24)), 8).plate(hollow.inset(-24), stone, 8, 3);
    body.recess(hollow, stone.darker(0.5), 10).plate({hollow.x, hollow.bottom() - 40, hollow.w, 40}, stone, 3, 1.5);
    Prop niche = holder(body);
    niche.face = niche.cavity = {hollow.x + 40, hollow.y + 90, hollow.w - 80, hollow.h - 130};
    return niche;
}

// The gondola moored at the steps: its cushioned seat, up close, on the black hull with its gilded rail.
Subject gondolaSeat() {
    const Path hull = svg("M-300 60Q-330 0-340-70Q-200 20 0 20Q200 20 340-70Q330 0 300 60Q0 100-300 60z");
    Picture seat;
    seat.solid(hull, ebony, 2.5)
        .stroke(svg("M-330-40Q-200 34 0 34Q200 34 330-40"), gold.base, 3)
        .solid(svg("M-130 30Q-120-30-90-40H90Q120-30 130 30z"), ebony.lighter(0.15), 2.5)
        .plate(around({0, -30}, 200, 34), velvet, 10, 2)
        .add(fretwork({-110, 0, 220, 16}, gold.base));
    // The hull fills the view across its middle, and what lies on the seat lies on its cushion.
    return Subject(Prop{.body = seat, .face = around({0, -50}, 200, 80), .cavity = around({0, -50}, 200, 80)})
        .against(canal(viewRect).overlay(vignette()));
}

// The fresco over the niche: the lion of the town in nine squares, one of them fallen out. Solved, it swings aside.
Prop frescoPanel(const Layout& start) {
    const Rect frame = frescoBoard.inset(-24);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, stone, 8, 3).add(moulding(frame.inset(6), 10, gold));
    const Symbols squares = cutUp(lionFrescoPicture(), 3, 3);
    if (start.at(3) != fallenSquare) throw std::logic_error("the fresco's gap waits for another square than fell out");
    Picture door = Picture().plate(frescoBoard.inset(-6), stone.darker(0.2), 4, 2);
    const double cell = frescoBoard.w / 3;
    for (int place = 0; place < std::ssize(start); ++place) {
        if (place == 3) continue;
        door.add(squares.at(start[place] - 1),
                 Point{frescoBoard.x + cell * (place % 3 + 0.5), frescoBoard.y + cell * (place / 3 + 0.5)}, cell / 110);
    }
    door.recess(frescoGap.inset(6), stone.darker(0.5), 4);
    return {.body = body,
            .contents = compartment(frescoBoard, stone.darker(0.5)),
            .leaves = {swinging(door, Side::Left, stone.darker(0.4))},
            .face = frescoBoard,
            .cavity = frescoBoard.inset(60),
            .trim = gold};
}

void drawWaterGate(LevelArt& art, const Codes& codes) {
    Picture dressing;
    // Through the arch at the back, the canal and the house across it under the night sky.
    constexpr Rect opening{210, 40, 300, 230};
    Picture view;
    view.fill(box(opening), gradient({0, opening.y}, {0, opening.bottom()}, rgb(0x0E1A38), rgb(0x34466A)));
    view.fill(circle({450, 90}, 16), rgb(0xF4F0D8)).glow(around({450, 90}, 60), rgb(0xF4F0D8, 0.3));
    view.add(houseOpposite(), {360, 230}).add(canal({opening.x, 236, opening.w, 40}));
    dressing.add(stoneArchway(stone, 300, 230), {360, 270}).within(archway(opening, 150), view);
    // The canal runs in under the arch, between the quay and the steps.
    dressing.add(canal({150, 270, 420, 70}));
    dressing.add(railings(120, 60), {120, 330});
    Picture lamps;
    lamps.add(hangingLantern(60), {190, 40}).add(hangingLantern(60), {530, 40});
    ScreenArt& scene = art.scene("main1", interior({.wall = {Pattern::Ashlar, stone.darker(0.2)},
                                                    .floor = {Pattern::Flagstones, stone},
                                                    .trim = stone.darker(0.3),
                                                    .table = stone,
                                                    .light = lamplight,
                                                    .gloom = 0.7,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps}));
    // The gondola, moored along the quay: one boat, whose seat is what its close-up shows.
    scene.onFloor("zoom1", {384, 338}, 340, gondolaSeat());
    scene.onFloor("zoom4", {540, 470}, 120, {chest(oak, brass), dials(codes.boatChest)});
    scene.onWall("zoom2", {110, 190}, 120,
                 {frescoPanel(art.puzzle<Swap>("zoom2").rules().start), inlay(0, 70).in(frescoGap).kept(),
                  tileBoard({.faces = cutUp(lionFrescoPicture(), 3, 3), .columns = 3})});
    scene.onWall("zoom3", {110, 190}, 120, logbookNiche());
    scene.onWall("zoom6", {360, 224}, 56, farSign(codes.wallSafe));
    // The door up into the palazzo, under the town's anchor.
    scene.onFloor("zoom5", {624, 334}, 168, {door(lagoon, gold), keyhole(KeyLies::Upright)});
    scene.passage("main2", {624, 276}, Sign::Right, {582, 190, 84, 140});
    scene.add(doorShield("anchor", lagoon), {624, 150});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(lagoon, gold).showing(clueRow(codes.boatChest)).opened());
    art.view("iner2", book(ballroomRose, gold).showing(clueRow(codes.paintCupboard)).opened());
    // The whole mould gives way to the cut one, and the sketch rolled up in its hollow.
    Prop mask = holder(mouldPicture(true));
    mask.leaves = {fading(holder(mouldPicture(false)).body)};
    art.view("iner3", {sketchIn(mask, codes.maskCabinet), chalkedTool(art, Motion::Cut, cakeKnife)});
    // The countess's box, tied shut with ribbon.
    art.view("iner4", {jewelBox(ballroomRose, gold), chalkedTool(art, Motion::Cut, scissors, ropes())});
}

}  // namespace

// The countess's mask stand: a velvet cushion on a column, under glass, with the hollow of the mask resting on it.
Prop maskStand() {
    return glassCase(ebony, silver);
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawBallroom(art, codes);
    drawWorkshop(art, codes);
    drawWaterGate(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::qo::level07
