// The diamond of tonight's sale has gone from its case. Qo, on her first case, follows it from the saleroom through
// the porters' store to the auctioneer's office, and sets it back on its cushion.
#include "levels/qo/level01/art.h"

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/shift.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level01/room.h"

namespace vantorels::levels::qo::level01 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Rect wideRoom{36, 44, 646, 286};

// A bidding paddle: a round board on a turned handle, with its bidder's number.
Picture paddle(std::string_view number, const Material& board) {
    return Picture()
        .column(box(around({0, 34}, 14, 40), 5), walnut, 1.5)
        .solid(circle({0, -12}, 38), board, 2)
        .solid(circle({0, -12}, 29), paper, 1)
        .text(std::string(number), {-30, -36, 60, 48}, {.size = 34, .color = ink});
}

Symbols paddles() {
    return {paddle("7", ruby), paddle("12", sapphire), paddle("31", jade), paddle("45", amber)};
}

Symbols antiques() {
    return iconSymbols({"porcelain-vase", "pocket-watch", "violin", "teapot", "crown", "telescope"},
                       {sapphire, gold, walnut, jade, gold, brass});
}

// Each is named after the thing that it opens.
struct Codes {
    Code rostrum, gavelBox, cupboard, locker, cashBox, safe;
};

Codes codesOf(const LevelArt& art) {
    return {.rostrum = art.code("zoom2", digits(), icon("gavel", gold)),
            .gavelBox = art.code("zoom6", clockHands(12), icon("pocket-watch", brass)),
            .cupboard = art.code("zoom12", antiques(), icon("open-book", jade)),
            .locker = sequenceOf(art, "zoom16", paddles(), icon("hand", ruby)),
            .cashBox = art.code("zoom18", tallies(5), icon("coins", gold)),
            .safe = art.code("zoom21", gems(6), icon("cut-diamond", glass))};
}

// The lot board on its easel: three legs, and a card painted with the lot number up for sale.
Prop easel(const Code& code) {
    const Rect board = around({0, -150}, 300, 230);
    Picture legs;
    legs.add(tube(line({-110, 80}, {-60, -250}), 14, oak))
        .add(tube(line({110, 80}, {60, -250}), 14, oak))
        .add(tube(line({0, 86}, {0, -200}), 12, oak.darker(0.2)))
        .plate({-150, -36, 300, 18}, oak, 3, 1.5);
    legs.plate(board, saleGreen, 8, 2.5).plate(board.inset(12), paper, 4, 1.5);
    legs.text("LOT", {board.x, board.y + 18, board.w, 40}, {.size = 32, .color = saleGreen.base});
    const Prop shown{.body = legs, .cavity = Rect{board.x + 24, board.y + 62, board.w - 48, board.h - 80}};
    return badged(shown.showing(clueRow(code)), code, {board.right() - 34, board.y + 34}, 40);
}

// A card of the evening's sale: the three times at which its lots are called, on the wall above the gavel box.
Prop timetable(const Code& code) {
    return badged(plaque(brass, mahogany).showing(clueRow(code)), code, {0, -118}, 70);
}

Prop salePoster() {
    Prop bill = poster(claret);
    bill.body.fit(diamondPicture(), around({0, -16}, 110))
        .text("LOT 1", {-100, 44, 200, 50}, {.size = 40, .color = claret.base});
    return bill;
}

// A chair of the front row, up close, on the saleroom's parquet.
Subject chairOf(const Material& seat) {
    Picture room = texture({Pattern::Damask, saleGreen}, viewRect);
    room.add(floorInPerspective({Pattern::Parquet, walnut}, {359, 120}, 330, 1));
    return Subject(holder(Furniture(chair(mahogany, seat)).picture)).against(room.overlay(vignette()));
}

// The case on its pedestal, a velvet cushion inside with the diamond's hollow.
Prop emptyCase() {
    return glassCase(mahogany, gold);
}

// The crates of the porters' rack, each stencilled with its lot number.
Symbols lotCrates() {
    Symbols crates;
    for (int lot = 1; lot <= 9; ++lot) {
        Picture crate = Picture().plate(around({}, 94, 94), pine, 4, 2).add(planks(around({}, 86, 86), 3, pine));
        crate.plate(around({}, 50, 50), paper, 4, 1.5)
            .text(std::to_string(lot), {-24, -24, 48, 48}, {.size = 38, .color = ink});
        crates.push_back(crate);
    }
    return crates;
}

// The rack: the crates stand in a steel frame whose front gives way once they are in order; its motor is fed from a
// fuse box at its side, whose cover is screwed down.
constexpr Rect rackBoard{-225, -160, 330, 320};
constexpr Rect rackFuse{124, -110, 96, 220};

Prop crateRack(const Shift& puzzle) {
    const Rect frame = around({0, 0}, 480, 350);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, steel.darker(0.2), 6, 3).add(rivets(frame.inset(14), steel));
    body.plate(rackFuse.inset(-6), porterBlue, 6, 2);
    const Picture front = Picture()
                              .plate(rackBoard, steel.darker(0.45), 4)
                              .add(unlit(lotCrates(), puzzle.rules().start, shiftGrid(puzzle, rackBoard.inset(10))));
    return {.body = body,
            .contents = compartment(rackBoard, pine.darker(0.3)),
            .leaves = {fading(front)},
            .face = rackBoard.inset(10),
            .cavity = rackBoard.inset(70),
            .trim = steel};
}

// The stained glass of the office's cabinet: the diamond in a lozenge of blue and gold.
Picture stainedGlassPicture() {
    Picture glassWork;
    const Rect all = around({}, 300, 300);
    glassWork.fill(box(all), gradient({0, -150}, {0, 150}, rgb(0x2C5AA8), rgb(0x14306A)));
    glassWork.fill(polygon({{0, -140}, {140, 0}, {0, 140}, {-140, 0}}), rgb(0xD8A830));
    glassWork.fill(polygon({{0, -110}, {110, 0}, {0, 110}, {-110, 0}}), rgb(0x8A1E3A));
    glassWork.add(diamondPicture(), {}, 1.7);
    // A roundel of its own in each corner, so that no corner's pane is another's turned.
    glassWork.icon("sun", around({-104, -104}, 44), rgb(0xF0C040))
        .icon("moon", around({104, -104}, 40), rgb(0xE8ECF4))
        .icon("round-star", around({-104, 104}, 40), rgb(0xE0504A))
        .icon("rose", around({104, 104}, 42), rgb(0x8AD0A0));
    for (const double at : {-100.0, 0.0, 100.0}) {
        glassWork.stroke(line({at, -150}, {at, 150}), ebony.base.faded(0.4), 2);
        glassWork.stroke(line({-150, at}, {150, at}), ebony.base.faded(0.4), 2);
    }
    return glassWork;
}

constexpr Rect glassBoard{-150, -150, 300, 300};
constexpr Rect glassCorner{160, 90, 70, 70};

Prop glassCabinet(const Layout& start) {
    const Rect frame = around({34, 0}, 420, 360);
    Picture body;
    body.dropShadow(box(frame), 8).plate(frame, mahogany, 8, 3).add(moulding(frame.inset(8), 10, gold));
    body.recess(glassCorner.inset(-6), ebony, 4);
    const Picture door = Picture()
                             .plate(glassBoard.inset(-8), mahogany.darker(0.2), 4, 2)
                             .add(unlit(cutUp(stainedGlassPicture(), 3, 3), start, glassBoard));
    return {.body = body,
            .contents = compartment(glassBoard, velvet),
            .leaves = {swinging(door, Side::Left, mahogany.darker(0.4))},
            .face = glassBoard,
            .cavity = glassBoard.inset(60),
            .trim = gold};
}

// A brass plate set in the desk, engraved too finely to read without the lens.
Subject deskPlate(const Code& code) {
    Prop framed = plaque(brass, walnut);
    framed.body.add(finelyEngraved(), framed.cavity.centre());
    return Subject(badged(framed, code, {-120, -54}, 30), magnified(clueRow(code)));
}

// ---- Scenes

void drawSaleroom(LevelArt& art, const Codes& codes) {
    Picture dressing;
    dressing.add(carpet(claret, 520, 110), {359, 420});
    for (const double x : {150.0, 570.0}) dressing.add(banner("gavel", claret, 120), {x, 60});
    Picture lamps;
    lamps.add(chandelier(70, gold), {359, 0}).add(sconce(), {150, 160}).add(sconce(), {568, 160});
    lamps.add(lightShaft(120, {0, 330}), {359, 40});
    ScreenArt& scene = art.scene("main1", interior({.wall = {Pattern::Damask, saleGreen},
                                                    .floor = {Pattern::Parquet, walnut},
                                                    .ceiling = Ceiling::Coffered,
                                                    .trim = mahogany,
                                                    .table = mahogany,
                                                    .gloom = 0.6,
                                                    .back = wideRoom,
                                                    .dressing = dressing,
                                                    .lamps = lamps}));
    // The back rows of chairs, facing the rostrum.
    for (const double x : {260.0, 310.0, 410.0, 460.0}) scene.add(chair(mahogany, velvet), {x, 372}, 0.5);

    const auto stand = scene.add(pedestal(marble, 96), {359, 352});
    scene.on("zoom10", stand[0], 0.5, 86, {emptyCase(), inlay(0, 96).in(around({0, -8}, 110, 80))});

    scene.onFloor("zoom8", {96, 334}, 168, {door(oak, iron), keyhole()});
    scene.passage("main2", {96, 276}, Sign::Left, {54, 190, 84, 140});
    scene.onFloor("zoom9", {624, 334}, 168, {door(mahogany, gold), keyhole(KeyLies::Upright)});
    scene.passage("main3", {624, 276}, Sign::Right, {582, 190, 84, 140});
    scene.add(doorSign("wooden-crate", porterBlue), {96, 150}).add(doorSign("desk", claret), {624, 150});

    scene.onWall("zoom5", {206, 108}, 84, timetable(codes.gavelBox));
    scene.onWall("zoom6", {200, 220}, 72, {wallCabinet(mahogany, gold), dials(codes.gavelBox)});
    scene.onWall("zoom11", {282, 150}, 62, salePoster());
    scene.onWall("zoom7", {476, 190}, 80, {hatch(claret, brass), inlay(0, 90)});

    scene.onFloor("zoom1", {560, 466}, 110, easel(codes.rostrum));
    scene.onFloor("zoom2", {440, 474}, 110,
                  {badged(drawers(mahogany, gold), codes.rostrum, {0, -150}, 56), dials(codes.rostrum)});
    scene.onFloor("zoom3", {170, 474}, 104, chairOf(velvet));
    scene.onFloor("zoom4", {280, 474}, 104, chairOf(saleGreen.lighter(0.2)));
    say(scene, "pop1", "qo1_saleroom", {359, 112});
}

// Lots waiting for the sale, wrapped in dust sheets and leaning on the wall: two framed pictures and a tall clock's
// case, shapes only, so that nothing on them reads as something to take.
Picture wrappedLots() {
    const Material sheet = painted(0xC9BFA8);
    Picture lots;
    lots.contactShadow({10, 0}, 150)
        .add(draped(svg("M-70 0L-64-120H-4L2 0z"), sheet, 4))
        .add(draped(svg("M-20 0L-14-90H54L60 0z"), sheet.darker(0.1), 3))
        .add(draped(svg("M64 0V-150Q80-170 96-150V0z"), sheet.lighter(0.1), 2));
    return lots;
}

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", storeroom({.accent = porterBlue, .light = lamplight, .seed = 2}));
    scene.add(wrappedLots(), {330, 352}, 0.9);
    scene.add(crateStack(pine.darker(0.2), 3), {660, 470}, 0.8);
    scene.add(cartons(), {620, 340}, 0.6);

    scene.onFloor("zoom12", {104, 420}, 170,
                  {badged(cabinet(pine, iron), codes.cupboard, {0, -190}), dials(codes.cupboard)});
    scene.onFloor("zoom13", {250, 470}, 100, {crate(pine, iron), chalkedTool(art, Motion::Pry, crowbar, planks())});
    scene.onWall("zoom14", {410, 180}, 150,
                 {crateRack(art.puzzle<Shift>("zoom14")),
                  chalkedTool(art, Motion::Turn, screwdriver, screws(porterBlue)).in(rackFuse),
                  inlay(90, 80).in(rackFuse).kept().onBody(), shiftBoard(lotCrates())});
    scene.onWall("zoom15", {600, 150}, 80, blackboard(pine).showing(clueRow(codes.locker)));
    scene.onFloor(
        "zoom16", {520, 470}, 130,
        {badged(locker(porterBlue, steel), codes.locker, {0, -200}, 56), keyBoard(codes.locker, {.columns = 2})});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", office({.accent = claret, .light = lamplight}));
    scene.add(carpet(claret, 420, 90), {330, 440}).add(framedView(Distance::City, Sky::Night, 110, 80), {360, 150});
    scene.add(pottedPlant(brass), {650, 480}, 0.8);
    const auto top = scene.add(desk(mahogany, 320), {320, 472}, 1.05);
    scene.add(bookcase(mahogany, 150, 3, 4), {150, 330}, 0.95);
    scene.add(tableLamp(saleGreen), {180, 360}, 0.8);

    scene.on("zoom17", top[0], 0.45, 60, tray(brass, claret));
    scene.on("zoom18", top[0], 0.75, 70, {strongbox(claret, gold), dials(codes.cashBox)});
    scene.on("zoom20", top[0], 0.2, 56, deskPlate(codes.safe));
    scene.onWall("zoom19", {560, 170}, 130,
                 {glassCabinet(art.puzzle<Swap>("zoom19").rules().start), inlay(0, 70, {}).in(glassCorner).kept(),
                  tileBoard({.faces = cutUp(stainedGlassPicture(), 3, 3), .columns = 3})});
    scene.onWall("zoom21", {560, 170}, 130, {wallSafe(iron, gold), dials(codes.safe)});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(saleGreen, gold).showing(clueRow(codes.cupboard)).opened());
    // The whole bust gives way to the broken one, with the hollow in which the key lay; the key lies in that hollow.
    const Picture broken = bustPicture(true);
    Prop bust = holder(broken);
    bust.leaves = {fading(holder(bustPicture(false)).body)};
    const Rect drawn = broken.bounds();
    const Rect fitted = Picture().fit(broken, around({}, 360, 300)).bounds();
    const double scale = fitted.w / drawn.w;
    const Point hollow = (bustHollow.centre() - drawn.centre()) * scale + Point{0, 164 - fitted.h / 2};
    bust.cavity = around(hollow, bustHollow.w * scale, bustHollow.h * scale);
    // The gavel's place lies on the bust's pale chest, where it is struck, as large as the chest holds it: on the
    // plinth it was small and lost against the plinth's dark face.
    constexpr double placeScale = 1.3;
    art.view("iner2", {bust, tool(Motion::Strike, Picture().add(hollowFor(art.picture(gavel)), {}, placeScale),
                                  posed({}, placeScale))
                                 .in(around({0, 6}, 220, 180))});
    art.view("iner3", book(claret, gold).showing(clueRow(codes.cashBox)).opened());
    art.view("iner4", jewelBox(velvet, gold));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawSaleroom(art, codes);
    drawStore(art, codes);
    drawOffice(art, codes);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level01
