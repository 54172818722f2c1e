// A sculptor's bronze has been stolen from his villa by night. Zik works down from the studio through the gallery of
// casts and the walled garden to the foundry, where the knife that cut the bronze loose still carries a thumbprint.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/zik/level32/room.h"
#include "levels/zik/level32/track_board.h"
#include "levels/zik/level32/villa_art.h"

namespace vantorels::levels::zik::level32 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

inline constexpr Material plaster{rgb(0xF6F0E2), rgb(0xDCD2BC), rgb(0x9C927C)};
inline constexpr Material bone{rgb(0xF4EBD0), rgb(0xD8C9A0), rgb(0x8E7E58)};
inline constexpr Material patina{rgb(0x9EDCC4), rgb(0x4E9C86), rgb(0x22544A)};

constexpr people::Person apprentice{.hairColor = ebony,
                                    .whiskers = people::Whiskers::Stubble,
                                    .hat = people::Hat::None,
                                    .coat = people::Coat::Jersey,
                                    .coatColor = painted(0x6E6A5E),
                                    .trousers = painted(0x3E4A5A),
                                    .trim = plaster};

struct Codes {
    Code chest, toolbox, vitrine, safeFront, safeInner, cabinet, drawers, locker, wallCabinet, mailbox;
};

// ---- Things of the villa's own

// A mason's chisel, whole and sharp: a turned handle, a brass ferrule and a bevelled steel blade.
Picture masonsChisel() {
    const Picture upright = Picture()
                                .roller(box({-9, 4, 18, 56}, 8), oak)
                                .column(box({-10, -4, 20, 10}, 2), brass)
                                .column(box({-6, -50, 12, 47}), steel)
                                .solid(polygon({{-6, -50}, {6, -50}, {6, -61}, {-6, -55}}), steel.lighter(0.35), 1.5);
    return Picture().add(upright, {}, 1, 45);
}

// A pair of iron cuffs joined by a short chain.
Picture shackles(const Material& metal) {
    Picture picture;
    const Point from{-36, 4};
    const Point to{36, 4};
    const Point over{0, -74};
    constexpr int links = 7;
    for (int link = 0; link < links; ++link) {
        const double t = link / (links - 1.0);
        const Point at = from * ((1 - t) * (1 - t)) + over * (2 * (1 - t) * t) + to * (t * t);
        const Point way = (over - from) * (2 * (1 - t)) + (to - over) * (2 * t);
        const double turn = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
        const Picture shape = link % 2 == 0 ? Picture()
                                                  .stroke(box(around({}, 26, 15), 7.5), ink, 8)
                                                  .stroke(box(around({}, 26, 15), 7.5), metal.base, 4.5)
                                            : Picture().roller(box(around({}, 26, 7), 3.5), metal, 1.5);
        picture.add(shape, at, 1, turn);
    }
    for (const Point cuff : {Point{-36, 24}, Point{36, 24}}) {
        picture.stroke(circle(cuff, 19), ink, 13)
            .stroke(circle(cuff, 19), metal.base, 8)
            .stroke(circle(cuff + Point{-1.5, -1.5}, 19), metal.light, 2)
            .column(box(around(cuff + Point{0, -20}, 12, 9), 2), metal, 1.5);
    }
    return Picture().fit(picture, around({}, 100));
}

// A drawstring purse of soft leather.
Prop leatherPurse() {
    return sack(leather);
}

// ---- Items

void drawItems(LevelArt& art) {
    art.item(shovel, icon("spade", steel));
    art.item(screwdriver, art::screwdriver(amber));
    art.item(knife, icon("bowie-knife", silver));
    art.item(ring4, ring(gold, ruby));
    art.item(ring11, icon("diamond-ring", silver));
    art.item(hammer, icon("claw-hammer", oak));
    art.item(symbol6, tile(Outline::Hexagon, patina, "triquetra"));
    art.item(symbol7, tile(Outline::Diamond, sapphire, "sun"));
    art.item(symbol15, tile(Outline::Round, amethyst, "moon"));
    art.item(hand8, icon("hand", plaster));
    art.item(hand22, icon("open-palm", clay));
    art.item(crowbar, icon("crowbar", iron));
    art.item(lever, items::lever(ruby, steel));
    art.item(skull12, icon("death-skull", bone));
    art.item(purse, Picture().fit(leatherPurse().closed(), around({}, 100)));
    art.item(wheel, items::valveWheel(ruby));
    art.item(powder, icon("powder", paper));
    art.item(chisel, masonsChisel());
    art.item(skull18, icon("skull-mask", bone));
    art.item(key, items::key(bronze, Bow::Trefoil));
    art.item(magnifier, icon("magnifying-glass", brass));
    art.item(brush, icon("paint-brush", walnut));
    art.item(skull23, icon("crowned-skull", gold));
    art.item(chain, shackles(steel));
}

// ---- The studio

// A rough crust of old plaster laid over the tablet's carving: lumpy at its rim, pitted and cracked, with a chip
// already out of one corner, so that it reads as something to be knocked off.
Picture plasterCrust() {
    constexpr Material crust{rgb(0xE6DCC4), rgb(0xC4B69A), rgb(0x7C6E54)};
    Scatter scatter(32);
    std::vector<Point> rim;
    for (int step = 0; step < 40; ++step) {
        const Point out = polar(1, step * 9.0);
        const double bump = scatter.between(0.9, 1.05);
        rim.push_back({out.x * 140 * bump, out.y * 70 * bump});
    }
    Picture picture;
    picture.dropShadow(polygon(rim), 5).solid(polygon(rim), crust, 2.5);
    for (int lump = 0; lump < 16; ++lump) {
        const Point at{scatter.between(-112, 112), scatter.between(-46, 46)};
        picture.fill(ellipse(around(at, scatter.between(18, 34), scatter.between(12, 22))), crust.light.faded(0.8));
    }
    for (int pit = 0; pit < 26; ++pit) {
        const Point at{scatter.between(-118, 118), scatter.between(-50, 50)};
        picture.fill(circle(at, scatter.between(1.5, 3.5)), crust.dark.faded(0.7));
    }
    picture.stroke(svg("M-70-58l12 20l-8 16l16 22l-4 14M46-62l-10 24l16 14l-6 20M-4 24l20 12l-6 18"), crust.dark, 2.2);
    // The chip: the carving's stone shows through.
    picture.solid(svg("M92 16L126 2L134 34L106 54z"), plaster.darker(0.22), 1.5)
        .stroke(svg("M104 44Q112 20 128 14"), ink.faded(0.55), 2.5);
    return picture;
}

// A carved tablet under a crust of plaster; the chisel knocks the crust away.
Subject plasterBlock(const Code& code) {
    Prop block = stoneTablet(plaster.darker(0.1)).showing(clueRow(code));
    return Subject(block, tool(Motion::Strike, plasterCrust()));
}

// A brass plate engraved too finely to read; under the Magnifier its marks stand out for as long as it is held there.
Subject engravedPlate(const Code& code) {
    Prop framed = plaque(brass, walnut);
    framed.body.add(finelyEngraved(), framed.cavity.centre());
    return Subject(framed, magnified(clueRow(code)));
}

// Five keys joined by painted arrows: a key gives only once every key whose arrow points at it is down.
Fitting keyPanel() {
    return [](Mount& mount) {
        const Rect area = mount.area.inset(10);
        const std::array<Point, 5> places{area.at(0.15, 0.25), area.at(0.85, 0.25), area.at(0.5, 0.25),
                                          area.at(0.5, 0.8), area.at(0.15, 0.8)};
        Picture arrows;
        for (const PanelKey& key : panelKeys()) {
            for (const int before : key.after) {
                const Point from = places.at(before - 1);
                const Point to = places.at(key.key - 1);
                const Point way = (to - from) * (1.0 / std::max(1.0, distance(from, to)));
                const Point tail = from + way * 40;
                const Point head = to - way * 40;
                const Point side{-way.y * 9, way.x * 9};
                arrows.stroke(line(tail, head), lemon.base, 5)
                    .fill(polygon({head + way * 6, head - way * 12 + side, head - way * 12 - side}), lemon.base);
            }
        }
        mount.clip.put(arrows).untouchable();
        for (int index = 0; index < 5; ++index) {
            ClipArt key(8);
            const Picture up = pushButton(index == 3 ? gold : jade, brass);
            key.put(up).on(1);
            for (int frame = 2; frame <= 8; ++frame) key.put(Picture().add(up, {0, 3.0 * frame / 8}, 0.9)).on(frame);
            key.put(Picture().icon("check-mark", around({}, 40), paper)).on(8);
            mount.clip.put(key, "n" + std::to_string(index + 1)).at(places.at(index), 0.75);
        }
        mount.hint = arrows;
    };
}

void drawStudio(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", studio());
    const auto bench = scene.add(workbench(oak.darker(0.1), 260), {250, 392});

    scene.onWall("zoom2", {110, 150}, 70, engravedPlate(codes.safeFront));
    scene.onWall("zoom6", {470, 160}, 90, {puzzlePanel(iron, brass).showing(clueTiles(codes.drawers)), keyPanel()});
    scene.on("zoom4", bench[0], 0.25, 80, {toolbox(painted(0x3F6E8C), steel), dials(codes.toolbox)});
    scene.on("zoom1", bench[0], 0.75, 70, plasterBlock(codes.vitrine));
    scene.onFloor("zoom3", {600, 456}, 120, {chest(oak, brass), dials(codes.chest)});
    scene.onFloor("zoom5", {120, 452}, 110, {statue(marble, "stone-bust"), hollows()});
    scene.passage("main2", {359, 446}, Sign::Down);
}

// ---- The gallery of casts

// Buttons that may be pressed in any order: the card beside them shows every one of them down, and no order.
Fitting everyButton(Fitting buttons, int count) {
    return [buttons = std::move(buttons), count](Mount& mount) {
        buttons.draw()(mount);
        Picture all;
        for (int index = 0; index < count; ++index) {
            const Point at{index * 110.0, 0};
            all.ball(at, 46, mount.trim, 2).ball(at + Point{0, 3}, 34, ruby.darker(0.3), 2);
            all.icon("check-mark", around(at + Point{0, 3}, 46), paper);
        }
        mount.goal = all;
    };
}

// The safe keeps the Magnifier once its outer door is open: the lens is seen laid on the ledge inside, under the
// dials and clear of them.
Fitting keepsTheLens(Fitting dialsOf, Picture lens) {
    return [dialsOf = std::move(dialsOf), lens = std::move(lens)](Mount& mount) {
        dialsOf.draw()(mount);
        const double size = std::min(mount.area.w, mount.area.h) * 0.26;
        mount.clip.put(lens).at(mount.area.at(0.9, 0.96), size / 100, -60).untouchable();
    };
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", gallery());
    // A plain sheet: a poster's crest would be read as a badge, and the lock inside the safe that it opens wears none.
    const Prop sketch = note(paper).showing(clueCards(codes.safeInner));
    scene.onWall("zoom7", {80, 150}, 64, sketch);
    scene.onWall("zoom11", {190, 150}, 80,
                 {wallSafe(iron, bronze).showing(clueRow(codes.chest)), dials(codes.safeFront),
                  keepsTheLens(dials(codes.safeInner), art.picture(magnifier))});
    scene.onWall("zoom17", {300, 146}, 72, {wallCabinet(walnut, brass), dials(codes.wallCabinet)});
    scene.onWall("zoom10", {420, 146}, 76, {niche(marble), inlay()});
    scene.onWall(
        "zoom15", {540, 150}, 84,
        Subject(carvedPanel(marble, bronze).showing(clueShuffled(codes.locker)), hollows(), everyButton(hollows(), 4)));
    scene.onWall("zoom14", {650, 160}, 66,
                 {puzzleBox(mahogany, gold).showing(clueSlip(codes.mailbox)), everyButton(hollows(), 3)});
    scene.onFloor("zoom8", {110, 440}, 100, {glassCase(walnut, brass), dials(codes.vitrine)});
    scene.onFloor("zoom9", {235, 420}, 80, {jewelBox(painted(0x6A2436), gold), hollows()});
    scene.onFloor("zoom12", {345, 446}, 100, {cabinet(mahogany, brass), dials(codes.cabinet)});
    scene.onFloor("zoom13", {470, 440}, 100, {drawers(walnut, brass), dials(codes.drawers)});
    scene.onFloor("zoom16", {590, 450}, 96, {strongbox(iron, steel), dials(codes.locker)});
    scene.passage("main1", {359, 300}, Sign::Up, {320, 230, 80, 110});
    scene.passage("main3", {680, 300}, Sign::Right);
}

// ---- The walled garden

// A potted plant that lifts out whole, root ball and all, and is laid against the pot.
Prop pottedPlant() {
    Prop pot = flowerPot(clay, rose);
    Picture plant = Picture().solid(ellipse({-38, -6, 76, 30}), walnut.darker(0.3), 1.5);
    plant.stroke(svg("M-20 20q-6 8-2 16M0 22q2 10-4 16M18 20q8 8 4 16"), walnut.dark, 2)
        .add(pot.leaves.front().picture);
    pot.leaves.front() = sliding(plant, {-150, 96}, -64);
    return pot;
}

// The lever's seat on the stone chest: a bolted plate on which the lever's housing is still fixed, with the chalked
// outline of its missing arm, so that the place reads as a lever's and not as a thing of its own.
Fitting housedLeverSeat(Jointed lever, double turn) {
    Picture place = hollowFor(lever.whole());
    place.add(lever.still);
    return leverSeat(std::move(lever), turn, 120, std::move(place));
}

void drawGarden(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", walledGarden());
    scene.onWall("zoom18", {120, 200}, 70, birdhouse(pine, painted(0x3A5A8C)));
    scene.onWall("zoom19", {250, 236}, 70, {looseBricks(redBrick), tool(Motion::Strike, {})});
    // The gardener's cupboard in the wall opens on a tap, on nothing: a door there read as a way on that led nowhere.
    scene.onWall("mc3_dr", {395, 240}, 100, wallCabinet(pine.darker(0.2), iron));
    scene.onWall("zoom22", {540, 226}, 64, {fuseBox(painted(0x4E6A5A), steel), tool(Motion::Turn, screws())});
    scene.onFloor("zoom21", {640, 440}, 100,
                  Subject(stoneChest(stone, bronze).showing(clueCounted(codes.toolbox, "rose", rose, 1)),
                          housedLeverSeat(jointedLever(ruby, steel), -30)));
    scene.onFloor("zoom20", {150, 455}, 130, {dirtMound(), tool(Motion::Pry, {})});
    scene.onFloor("zoom23", {300, 440}, 80, pottedPlant());
    scene.onFloor("zoom24", {450, 440}, 90, {mailbox(painted(0x8C3A2C), brass), dials(codes.mailbox)});
    scene.onFloor("zoom25", {560, 376}, 110, fountain());
    scene.passage("main2", {40, 300}, Sign::Left);
    scene.passage("main4", {359, 446}, Sign::Down);
}

// ---- The foundry

Fitting trackBoard() {
    return [](Mount& mount) {
        // The arrow out of the board stands above it: the board sits low enough on the door to leave it room.
        const double size = std::min(mount.area.w, mount.area.h - 40) / TrackRules::side;
        const Rect board = around(mount.area.centre() + Point{0, 20}, size * TrackRules::side);
        const auto centreOf = [&](const std::vector<int>& cells) {
            Point sum{};
            for (const int cell : cells) sum = sum + board.cell(cell, TrackRules::side, TrackRules::side).centre();
            return sum * (1.0 / cells.size());
        };
        Picture bed;
        bed.recess(board.inset(-8), ebony, 6);
        for (int cell = 0; cell < TrackRules::cells; ++cell)
            bed.recess(board.cell(cell, TrackRules::side, TrackRules::side).inset(3), iron.darker(0.2), 4, 1);
        // The top of the long bar's column is where it is wanted: a chalked slot, and an arrow out of the board.
        const Rect exit = {board.cell(3, 6, 6).x, board.y, size, size * 2};
        bed.stroke(box(exit.inset(4), 6), paper.base, 3)
            .fill(polygon({{exit.centre().x, board.y - 30},
                           {exit.centre().x - 16, board.y - 10},
                           {exit.centre().x + 16, board.y - 10}}),
                  lemon.base);
        mount.clip.put(bed).untouchable();
        const auto& tracks = TrackRules::tracks();
        for (int piece = 0; piece < TrackRules::pieces; ++piece) {
            const TrackRules::Track& track = tracks[piece];
            const Material metal = piece == TrackRules::key ? gold : piece % 2 ? copper : bronze;
            ClipArt block(static_cast<int>(track.positions.size()));
            for (int position = 1; position <= std::ssize(track.positions); ++position) {
                const std::vector<int>& cells = track.positions[position - 1];
                const Point centre = centreOf(cells);
                const double length = size * cells.size() - 8;
                const Rect body = track.column ? around(centre, size - 8, length) : around(centre, length, size - 8);
                block.put(Picture().plate(body, metal, 8, 2)).on(position);
                const Point back = track.column ? Point{0, body.h / 4} : Point{-body.w / 4, 0};
                const double turn = track.column ? -90 : 0;
                Picture arrow;
                arrow.fill(polygon({{-12, 0}, {8, -12}, {8, 12}}), ink)
                    .hitArea(
                        box(around({}, track.column ? size - 8 : body.w / 2, track.column ? body.h / 2 : size - 8)));
                block.put(arrow, TrackBoard::back).at(centre + back, 1, turn).on(position);
                block
                    .put(
                        Picture()
                            .add(arrow, {}, 1, 180)
                            .hitArea(box(around({}, body.w / (track.column ? 1 : 2), body.h / (track.column ? 2 : 1)))),
                        TrackBoard::forward)
                    .at(centre - back, 1, turn)
                    .on(position);
            }
            mount.clip.put(block, TrackBoard::pieceName(piece)).startsOn(track.start);
        }
        Picture goal = Picture().add(bed);
        goal.plate(around(exit.centre(), size - 8, size * 2 - 8), gold, 8, 2);
        mount.goal = mount.hint = goal;
    };
}

Subject endingScene() {
    using people::Facing, people::Mood, people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {{.look = people::figure(apprentice,
                                     {.stance = Stance::HandsUp, .mood = Mood::Shocked, .facing = Facing::Left}),
              .at = {520, 452},
              .size = 0.7},
             {.look = Picture().add(shackles(steel), {}, 0.9), .at = {520, 300}, .size = 1, .appears = 20},
             {.look = people::figure(people::policeman,
                                     {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}),
              .at = {660, 462},
              .size = 0.72},
             {.look = people::figure(
                  people::zik, {.stance = Stance::Holding, .mood = Mood::Happy, .held = icon("finger-print", ink)}),
              .at = {200, 462},
              .size = 0.86,
              .enters = posed({60, 462}, 0.6),
              .walk = 30}},
            {{"thief_gives_up", {330, 70, 300, 90}, {500, 190}, 50}}));
}

void drawFoundry(LevelArt& art, const Codes& codes) {
    // The ending is drawn first: the foundry's copy of it is the apprentice, caught where he stands.
    art.view("zoom34", endingScene().against(foundry().ground), Stance::StandsOnFloor);
    ScreenArt& scene = art.scene("main4", foundry());
    const auto bench = scene.add(workbench(walnut.darker(0.2), 240), {210, 390});
    const auto shelf = scene.add(wallShelf(oak, 150), {570, 170});

    scene.on("zoom26", bench[0], 0.2, 70, tray(steel, painted(0x3A3F4A)));
    scene.on("zoom32", bench[0], 0.75, 70, tray(oak, plaster.darker(0.2)));
    scene.on("zoom27", shelf[0], 0.5, 70, tray(silver, velvet));
    scene.onFloor("zoom36", {450, 346}, 170, furnace());
    scene.onWall("zoom28", {120, 150}, 72, {reliquary(stone, bronze), inlay()});
    scene.onWall("zoom30", {330, 170}, 78,
                 Subject(boiler(copper, brass).showing(clueTiles(codes.cabinet, bronze)), inlay()));
    scene.onFloor("zoom29", {600, 456}, 120, Subject(puzzleBox(iron.darker(0.1), brass), keyhole(), trackBoard()));
    scene.onFloor("zoom31", {80, 460}, 100, sack(painted(0x9A8458)));
    scene.onFloor("zoom33", {500, 440}, 100, {crate(pine, iron), tool(Motion::Pry, planks())});
    scene.onFloor("zoom35", {396, 410}, 70, anvil());
    const Picture caught = people::figure(
        apprentice, {.stance = people::Stance::HandsUp, .mood = people::Mood::Shocked, .facing = people::Facing::Left});
    scene.onFloor("zoom34", {282, 474}, 136, still(caught));
    scene.passage("main3", {359, 446}, Sign::Down);
}

// ---- Inner views

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", Subject(leatherPurse().showing(clueRow(codes.wallCabinet))));
    // The knife lies on a cloth; the powder and the brush bring out the thumbprint on its blade.
    const Rect cloth = around({}, 440, 230);
    Picture laid;
    laid.dropShadow(box(cloth, 14)).plate(cloth, velvet.darker(0.15), 14).stroke(box(cloth.inset(14), 8), gold.base, 2);
    laid.add(art.picture(knife), {-10, 6}, 3.0, 45);
    Prop blade{.body = laid,
               .contents = Picture()
                               .glow(around({0, -40}, 90, 80), rgb(0xFFF6E0, 0.5))
                               .icon("finger-print", around({0, -40}, 34), ink),
               .face = around({0, -40}, 160, 90),
               .cavity = around({0, -40}, 160, 90)};
    // The powder lies dusted over the blade until the brush sweeps it into the print.
    Scatter scatter(16);
    Picture dust;
    dust.glow(around({}, 120, 80), rgb(0xF6F2E8, 0.85)).fill(ellipse(around({}, 76, 46)), rgb(0xEAE6DC, 0.75));
    for (int grain = 0; grain < 70; ++grain) {
        const Point at{scatter.between(-52, 52), scatter.between(-30, 30)};
        dust.fill(circle(at, scatter.between(1.2, 3.2)), rgb(0xFCFAF4));
    }
    art.view("iner2", Subject(blade, tool(Motion::Pour), tool(Motion::Wipe, dust)));
    art.view("iner3", Subject(emblem("skull-mask", bone, walnut), inlay()));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .chest = art.code("zoom3", tools(6), icon("spade", steel)),
        .toolbox = art.code("zoom4", numbers(6), art::screwdriver(amber)),
        .vitrine = art.code("zoom8", shapes(6), icon("diamond-ring", gold)),
        .safeFront = art.code("zoom11", arrows(4), icon("magnifying-glass", brass), 1),
        .safeInner = art.code("zoom11", moonPhases(6), Picture(), 2),
        .cabinet = art.code("zoom12", numbers(10), items::valveWheel(ruby)),
        .drawers = art.code("zoom13", romanNumerals(6), icon("hand", plaster)),
        .locker = art.code("zoom16", numbers(9), icon("crowbar", iron)),
        .wallCabinet = art.code("zoom17", gems(6), Picture().fit(leatherPurse().closed(), around({}, 100))),
        .mailbox = art.code("zoom24", dicePips(6), icon("powder", paper))};
    drawStudio(art, codes);
    drawGallery(art, codes);
    drawGarden(art, codes);
    drawFoundry(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level32
