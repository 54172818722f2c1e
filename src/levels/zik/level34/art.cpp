// A bottling plant at night: someone has tainted its sodas. Zik comes in by the loading yard, works through the
// foreman's office, the bottling hall and the crate store, and tests the three sodas at the lab bench.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "art/kit.h"
#include "art/props/parts.h"
#include "art/ui.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/shift.h"
#include "levels/zik/level34/puzzles.h"
#include "levels/zik/level34/room.h"

namespace vantorels::levels::zik::level34 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code gate, guard, capLock, cabinet, store;
};

constexpr Material plantRed = painted(0xB3262A);
constexpr Material cream = painted(0xE8DCC0);
constexpr Material colaBrown = painted(0x5A2E1C);
constexpr Material orangePop = painted(0xE8822A);
constexpr Material limePop = painted(0x7DB83A);
constexpr Material tileWhite = painted(0xC9D2CC);
constexpr Color sodiumLight = rgb(0xFFC27A);
constexpr Color stripLight = rgb(0xE4F2F0);
constexpr Material cardboard = painted(0xB08A5A);
constexpr Color chalkWhite = rgb(0xF2EFE6, 0.85);

// A clue on a card, pinned where the work of the plant is written up.
Prop pinnedCard(const Picture& clue, const Material& card = paper) {
    const Rect sheet = around({}, 300, 220);
    Prop note{.cavity = sheet.inset(26)};
    note.body.dropShadow(box(sheet)).solid(box(sheet, 4), card, 2);
    note.body.fill(box({sheet.x, sheet.y, sheet.w, 26}, 4), plantRed.base);
    for (const Point pin : {sheet.at(0.06, 0.06), sheet.at(0.94, 0.06)}) note.body.ball(pin, 7, steel, 1);
    return note.showing(clue);
}

// ---- Items

Picture soda(std::string_view shape, const Material& glass, std::string_view fruit, bool sealed) {
    Picture bottle = icon(shape, glass);
    if (sealed) bottle.ball({0, -44}, 9, steel, 1.2);
    return bottle.icon(fruit, around({0, 14}, 30), cream);
}

// A crown cap seen from the top, 100 units across: a round face in a crimped skirt, so that it reads as a cap and as
// nothing else, on the caps themselves and on the badge of the lock whose code they give.
Picture crownCap(const Material& paint) {
    constexpr int crimps = 21;
    std::vector<Point> skirt;
    for (int step = 0; step < crimps * 2; ++step) {
        const double turn = std::numbers::pi * step / crimps;
        const double reach = step % 2 == 0 ? 50 : 43;
        skirt.push_back({reach * std::sin(turn), -reach * std::cos(turn)});
    }
    return Picture()
        .fill(polygon(skirt), paint.dark)
        .stroke(polygon(skirt), ink, 2.5)
        .fill(circle({}, 39), paint.base)
        .stroke(circle({}, 39), ink, 2)
        .stroke(circle({}, 32), paint.dark, 3)
        .stroke(arc({}, 35.5, -150, -40), paint.light, 3);
}

// Each cap carries the number of its place in the cap tray, so that three caps read as three parts of one code.
Picture cap(const Material& paint, std::string_view fruit, int number) {
    return crownCap(paint)
        .icon(fruit, around({-4, -2}, 34), cream)
        .ball({30, 30}, 17, cream, 1.5)
        .text(std::to_string(number), around({30, 31}, 26, 26), {.size = 22, .color = ink});
}

// The telephone and the tin of powder that its print kit wants share this badge.
Picture phoneMotif() {
    return icon("rotary-phone", plantRed);
}

// The tin seen face on: its lid, the hasp that holds the lid down, and on its label the print that its powder brings
// out, so that it reads as the dusting powder of a print kit and not as any box.
const Rect tinBody = around({0, 8}, 96, 64);
const Rect tinLid = around({0, -30}, 106, 18);
const Rect tinLabel = around({0, 16}, 50, 42);

Picture powderTin() {
    return Picture()
        .plate(tinBody, silver, 6, 2)
        .plate(tinLid, silver.lighter(0.2), 5, 2)
        .plate(around({0, -18}, 16, 18), steel, 3, 1.4)
        .plate(tinLabel, paper, 3, 1.2)
        .icon("finger-print", around(tinLabel.centre(), 36), ebony);
}

// A lab burner: a heavy foot, a brass tube with its air collar, the gas hose, and the flame it gives.
Picture labBurner() {
    Picture burner;
    burner.stroke(svg("M10 34C30 34 40 40 48 46"), ebony.base, 7)
        .stroke(svg("M10 34C30 34 40 40 48 46"), iron.light, 2);
    burner.plate(around({0, 40}, 86, 16), iron, 7, 2).plate(around({0, 30}, 30, 10), iron.lighter(0.2), 3, 1.5);
    burner.plate(around({0, -4}, 18, 62), brass, 4, 2).plate(around({0, 12}, 28, 12), steel, 3, 1.5);
    burner.fill(svg("M0-82C12-66 14-52 0-36C-14-52-12-66 0-82z"), sapphire.light)
        .stroke(svg("M0-82C12-66 14-52 0-36C-14-52-12-66 0-82z"), sapphire.dark, 2)
        .fill(svg("M0-68C6-58 6-50 0-42C-6-50-6-58 0-68z"), lemon.light);
    return burner;
}

// A wooden rack of three glass test tubes, their tops through the upper bar.
Picture tubeRack() {
    Picture rack;
    rack.plate({-50, 30, 100, 12}, oak, 3, 2);
    for (const double x : {-50.0, 42.0}) rack.plate({x, -14, 8, 56}, oak.darker(0.1), 2, 1.5);
    const std::vector<Material> liquids{ruby, emerald, sapphire};
    for (int tube = 0; tube < 3; ++tube) {
        const double x = -24.0 + 24 * tube;
        rack.plate(around({x, -4}, 16, 72), glass, 8, 2).fill(box(around({x, 16}, 10, 24), 5), liquids[tube].base);
    }
    rack.plate({-54, -18, 108, 12}, oak, 3, 2);
    return rack;
}

// A cordless drill seen from the side: its bit and chuck, the motor housing, the pistol grip with its trigger and the
// battery under it, so that it reads as a drill and not as a brush's head.
Picture powerDrill() {
    Picture drill;
    drill.plate({-50, -23, 20, 8}, steel, 2, 1.2);
    for (const double x : {-46.0, -40.0, -34.0}) drill.stroke(line({x, -23}, {x + 4, -15}), steel.dark, 1.5);
    drill.plate({-32, -30, 14, 22}, iron, 3, 1.5);
    drill.solid(svg("M6-6L28-6L34 30L12 30z"), plantRed, 2);
    drill.plate({-20, -36, 66, 34}, plantRed, 12, 2);
    for (const double x : {26.0, 32.0, 38.0}) drill.stroke(line({x, -28}, {x, -12}), plantRed.dark, 2);
    drill.plate({-2, -2, 9, 12}, ebony, 2, 1.2);
    drill.plate({2, 28, 44, 16}, ebony, 4, 2);
    return drill;
}

// A roll of tape lying on its side, its cardboard core and the hole through it seen from above, and its torn end
// stuck down in front: seen face on, a ring with its end out read as a lens.
Picture tapeRoll() {
    const Material tape = sapphire;
    Picture roll;
    roll.solid(svg("M14 12L42 26L38 31L45 35L39 40L45 45L33 48L4 22z"), tape.darker(0.1), 1.5);
    roll.solid(ellipse(around({0, 8}, 90, 44)), tape.darker(0.25), 2)
        .fill(box({-44, -16, 88, 24}), tape.darker(0.25).base)
        .stroke(line({-44, -16}, {-44, 8}), ink, 2)
        .stroke(line({44, -16}, {44, 8}), ink, 2);
    roll.solid(ellipse(around({0, -16}, 90, 44)), tape, 2)
        .solid(ellipse(around({0, -16}, 46, 22)), cardboard, 1.5)
        .fill(ellipse(around({0, -15}, 34, 15)), ebony.dark);
    return roll;
}

void drawItems(LevelArt& art) {
    art.item(greenButton, items::tile(Outline::Round, emerald, "cargo-crane"));
    art.item(redButton, items::tile(Outline::Triangle, ruby, "cargo-crane"));
    art.item(shovel, icon("spade", painted(0x3C7A3A)));
    art.item(rod, items::rod(iron));
    art.item(ironBox, items::smallBox(iron, steel));
    art.item(screwdriver, art::screwdriver(amber));
    art.item(accessCard, items::accessCard(plantRed));
    // A tin of fingerprint powder, face on, wearing the badge of the telephone that it goes into.
    art.item(powderBox, powderTin().add(motifBadge(phoneMotif()), {34, 30}, 0.34));
    art.item(scissors, icon("scissors", orangePop));
    art.item(fingerPrint, items::paperScrap(paper, "finger-print"));
    art.item(drawerKey, items::key(brass, Bow::Trefoil));
    art.item(microscope, icon("microscope", steel));
    art.item(reagent, icon("round-bottom-flask", sapphire));
    art.item(emptyBottle, icon("beer-bottle", glass));
    art.item(indicator, icon("fizzing-flask", amethyst));
    art.item(crowbar, icon("crowbar", ruby));
    art.item(tape, tapeRoll());
    art.item(doorKey, items::key(silver, Bow::Square));
    art.item(stand, tubeRack());
    art.item(cola, soda("soda-bottle", colaBrown, "coffee-beans", true));
    art.item(orangeade, soda("water-bottle", orangePop, "orange", true));
    art.item(limeade, soda("square-bottle", limePop, "lemon", true));
    art.item(colaSample, soda("soda-bottle", colaBrown, "coffee-beans", false));
    art.item(orangeSample, soda("water-bottle", orangePop, "orange", false));
    art.item(limeSample, soda("square-bottle", limePop, "lemon", false));
    art.item(dropper, icon("eyedropper", glass));
    art.item(drill, powerDrill());
    art.item(lever, items::lever(plantRed, steel));
    art.item(thermometer, icon("thermometer-scale", silver));
    art.item(knife, icon("bowie-knife", steel));
    art.item(brush, icon("paint-brush", oak));
    art.item(parcel, icon("wooden-crate", cardboard));
    art.item(craneBox, icon("wooden-crate", plantRed));
    art.item(opener, icon("corkscrew", steel));
    art.item(burner, labBurner());
    art.item(colaCap, cap(colaBrown, "coffee-beans", 1));
    art.item(orangeCap, cap(orangePop, "orange", 2));
    art.item(limeCap, cap(limePop, "lemon", 3));
}

// ---- Places

Place loadingYard() {
    Exterior yard{.sky = Sky::Night,
                  .distance = Distance::City,
                  .ground = {Pattern::Concrete, stone.darker(0.2)},
                  .facades = {{{Pattern::Brick, redBrick.darker(0.15)}, -10, 730, 96, Roof::Coping, stone}},
                  .light = sodiumLight,
                  .lamp = {359, 200},
                  .seed = 34};
    yard.lamps.add(streetLamp(sodiumLight), {40, 330}, 0.9);
    // The side door into the foreman's office stands open, its strip light on.
    yard.dressing.add(warningSign("cctv-camera"), {640, 140})
        .add(doorway(steel.darker(0.2), 64, 150, stripLight), {684, 330})
        .add(tyres(), {30, 420});
    return exterior(yard);
}

Place foremansOffice() {
    Interior room{.wall = {Pattern::Riveted, painted(0x5E6E63)},
                  .floor = {Pattern::TreadPlate, steel.darker(0.3)},
                  .ceiling = Ceiling::Lamps,
                  .dado = Finish{Pattern::Tiles, cream.darker(0.1)},
                  .trim = plantRed.darker(0.3),
                  .light = stripLight,
                  .lamp = {359, 120},
                  .gloom = 0.72,
                  .seed = 2};
    room.dressing.add(window({.kind = WindowKind::Sash,
                              .width = 150,
                              .height = 100,
                              .frame = steel.darker(0.2),
                              .sky = Sky::Night,
                              .distance = Distance::City}),
                      {470, 130});
    return interior(room);
}

Place bottlingHall() {
    Interior room{.wall = {Pattern::Tiles, tileWhite.darker(0.2)},
                  .floor = {Pattern::Chequer, {rgb(0x8A2C28), rgb(0x6A2420), rgb(0x401612)}},
                  .ceiling = Ceiling::Lamps,
                  .trim = steel.darker(0.3),
                  .light = stripLight,
                  .lamp = {359, 150},
                  .gloom = 0.7,
                  .seed = 3};
    room.dressing.add(pipework({{20, 70}, {700, 70}}, 12, steel), {})
        .add(pipework({{80, 70}, {80, 240}}, 10, copper), {})
        .add(pipework({{300, 70}, {300, 110}, {420, 110}}, 8, copper), {})
        .add(warningSign("hazard-sign"), {250, 230}, 0.7)
        .add(window({.kind = WindowKind::Round,
                     .width = 80,
                     .frame = steel.darker(0.2),
                     .sky = Sky::Night,
                     .distance = Distance::City}),
             {330, 160});
    return interior(room);
}

Place crateStore() {
    Interior room{.wall = {Pattern::Corrugated, painted(0x4A5A64)},
                  .floor = {Pattern::Concrete, stone.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .trim = iron,
                  .light = sodiumLight,
                  .lamp = {330, 120},
                  .gloom = 0.8,
                  .seed = 4};
    room.lamps.add(hangingLamp(60, iron, sodiumLight), {330, 40});
    // The forklifts are kept here: the store's sign wears the same picture as its locker's code.
    room.dressing.add(warningSign("forklift"), {650, 110}, 0.8);
    return interior(room);
}

// ---- Boards

// Twenty-seven switches in three rows of nine; the middle switch of each row is wired to nothing, and says so.
ClipArt switchClip() {
    const auto face = [](bool up) {
        Picture picture;
        picture.plate(around({}, 80, 100), iron, 8).recess(around({}, 34, 70), ebony, 12);
        picture.ball({0, up ? -22.0 : 22.0}, 18, up ? lemon : steel, 1.5);
        return picture.hitArea(box(around({}, 90, 110)));
    };
    return flipbook({face(false), face(true)});
}

Picture switchPattern(bool withEither) {
    Picture chart;
    const Rect grid = around({}, 540, 180);
    const Layout goal = SwitchRules::goal();
    chart.plate(grid.inset(-16), cream, 8, 2);
    for (int cell = 1; cell <= SwitchRules::count; ++cell) {
        const Point at = grid.cell(cell - 1, SwitchRules::columns, SwitchRules::rows).centre();
        const int face = goal[cell - 1];
        if (face == SwitchRules::Either) {
            if (withEither) chart.stroke(line(at + Point{-14, -14}, at + Point{14, 14}), ink.faded(0.5), 4);
            continue;
        }
        chart.solid(box(around(at, 40, 40), 6), face == SwitchRules::Up ? lemon : iron, 2);
        chart.add(Picture().solid(svg(face == SwitchRules::Up ? "M0-12L10 6H-10z" : "M0 12L10-6H-10z"), ebony), at);
    }
    return chart;
}

Fitting switchBoard(const Picture& motif) {
    return [motif](Mount& mount) {
        const Rect grid = around(mount.area.centre() + Point{0, 10}, mount.area.w * 0.94, mount.area.h * 0.74);
        mount.clip.put(Picture().recess(grid.inset(-8), ebony, 8));
        for (int cell = 1; cell <= SwitchRules::count; ++cell) {
            const Point at = grid.cell(cell - 1, SwitchRules::columns, SwitchRules::rows).centre();
            const double scale = std::min(grid.w / SwitchRules::columns, grid.h / SwitchRules::rows) / 116;
            mount.clip.put(switchClip(), SwitchRules::name(cell)).at(at, scale);
        }
        // The unwired middle column wears a plain cover strip, so that it reads as apart from the rest.
        const Rect middle = grid.cell(4, SwitchRules::columns, 1);
        mount.clip.put(Picture().stroke(box(middle.inset(4), 6), ink.faded(0.6), 2)).untouchable();
        mount.badge = motifBadge(motif);
        mount.goal = switchPattern(true).fit(mount.badge, around({300, -110}, 70));
        mount.hint = switchPattern(true);
    };
}

// Four bottles of the lanes: a shape for each, not only a colour.
std::vector<Picture> laneBottles() {
    return {icon("soda-bottle", colaBrown), icon("water-bottle", orangePop), icon("square-bottle", limePop),
            icon("spiral-bottle", sapphire)};
}

// The head of each lane is at its right end, by the spare's stand; the bottle at the left end comes off.
Point lanePlace(const Rect& track, int place) {
    return {track.x + track.w * (1 - (place + 0.5) / 3), track.centre().y};
}

Picture lanesPicture(const Layout& layout) {
    const std::vector<Picture> faces = laneBottles();
    Picture picture;
    for (int lane = 0; lane < LaneRules::lanes; ++lane) {
        const Rect track{-280, -150 + 100.0 * lane, 400, 90};
        picture.plate(track, steel.darker(0.2), 10, 2);
        for (int place = 0; place < 3; ++place)
            picture.add(faces[layout[lane * 3 + place] - 1], lanePlace(track, place), 0.75);
    }
    picture.plate(around({220, -50}, 100, 110), plantRed, 10, 2).add(faces[layout[9] - 1], {220, -50}, 0.75);
    return picture;
}

// How the lanes are worked, for the card under the goal, drawn as every drag is drawn: the hand presses on the spare
// in its box, a dotted way leads into the lane's right end, and the hand lets go of a ghost of the spare there. The
// bottle at the lane's left end comes off into the box, under the lane.
Picture laneRule() {
    const std::vector<Picture> faces = laneBottles();
    const Rect track{-280, -45, 400, 90};
    const Point stand{340, 0};
    Picture rule;
    rule.plate(track, steel.darker(0.2), 10, 2);
    for (int place = 0; place < 3; ++place) rule.add(faces[place], lanePlace(track, place), 0.75);
    rule.plate(around(stand, 100, 110), plantRed, 10, 2).add(faces[3], stand, 0.75);
    const Point foot = lanePlace(track, 2);
    // The hand's fingertip lies this far above and left of where it is put.
    const Point fingertip{10, 22};
    const Point letGo{track.right() + 56, 0};
    rule.add(ui::pointingHand(1.5), stand + fingertip)
        .add(dragTrail(stand + Point{-60, 0}, {track.right() + 6, 0}, ink, 2.4))
        .add(faces[3], Pose{letGo.x, letGo.y, 0.7, 0.7, 0, 0.4})
        .add(ui::pointingHand(1.5), letGo + fingertip);
    // Out at the foot, under the lane.
    const Point tip = stand + Point{0, 60};
    const Path out =
        Path().moveTo(foot + Point{0, 56}).curveTo(foot + Point{0, 140}, stand + Point{0, 150}, stand + Point{0, 82});
    rule.stroke(out, ink, 8).fill(polygon({tip, tip + Point{-15, 26}, tip + Point{15, 26}}), ink);
    return rule;
}

// The next push from where the lanes stand: the spare that is on its stand now, taken up and dragged into the head
// of the lane that is ringed. The lanes' own bottles are left out, since they stand however the player has left them;
// the goal card beside says where it all leads.
Picture laneMoveHint(int face, int lane) {
    const std::vector<Picture> faces = laneBottles();
    const Point stand{220, -50};
    Picture picture;
    for (int each = 0; each < LaneRules::lanes; ++each)
        picture.plate({-280, -150 + 100.0 * each, 400, 90}, steel.darker(0.2), 10, 2);
    picture.plate(around(stand, 100, 110), plantRed, 10, 2).add(faces[face - 1], stand, 0.75);
    const Rect track{-280, -150 + 100.0 * lane, 400, 90};
    const Point head{track.right(), track.centre().y};
    picture.stroke(box(track.inset(-8), 16), lemon.base, 6)
        .stroke(line(stand + Point{-40, 0}, head + Point{22, 0}), ink, 10)
        .fill(polygon({head, head + Point{30, -19}, head + Point{30, 19}}), ink)
        .add(ui::pointingHand(1.2), stand + Point{10, 20});
    return picture;
}

std::vector<Picture> laneMoveHints(const Picture& goal) {
    // The goal stands small on a card of its own at the foot, apart from the move.
    const Rect sheet = around({}, 190, 150);
    Picture card;
    card.dropShadow(box(sheet, 8)).plate(sheet, paper.darker(0.06), 8, 2).fit(goal, sheet.inset(12));
    std::vector<Picture> steps;
    for (int face = 1; face <= 4; ++face) {
        for (int lane = 0; lane < LaneRules::lanes; ++lane)
            steps.push_back(Picture().fit(laneMoveHint(face, lane), {0, 0, 560, 400}).add(card, {680, 330}));
    }
    return steps;
}

Fitting bottleLanes(const Picture& motif) {
    return [motif](Mount& mount) {
        const Rect belt = mount.area.inset(12);
        const Rect lanes{belt.x, belt.y, belt.w * 0.74, belt.h};
        const Rect standArea = around({belt.right() - belt.w * 0.12, belt.centre().y}, belt.w * 0.2, belt.h * 0.42);
        const ClipArt bottle = flipbook(laneBottles());
        Picture ground;
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = lanes.cell(lane, 1, LaneRules::lanes).inset(5);
            // A chalk arrow from the stand into the lane's head: the spare is pushed in there.
            const Point head{track.right() + 4, track.centre().y};
            const Point from = standArea.at(0, 0.5) + Point{-4, (lane - 1) * 26.0};
            ground.stroke(line(from, head + Point{12, 0}), chalkWhite, 6)
                .fill(polygon({head, head + Point{18, -12}, head + Point{18, 12}}), chalkWhite);
        }
        // The spare stands apart on its own stand, ringed in chalk, so that it reads as the one bottle to take.
        ground.plate(standArea, plantRed, 12, 2)
            .recess(standArea.inset(10), plantRed.darker(0.4), 8)
            .stroke(box(standArea.inset(-6), 16), chalkWhite, 3);
        mount.clip.put(ground);
        // Each rail is a part of its own, so that a press on it can show the way in at its head.
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = lanes.cell(lane, 1, LaneRules::lanes).inset(5);
            Picture rail;
            rail.plate(track, steel.darker(0.3), 10, 2);
            for (double x = track.x + 18; x < track.right(); x += 30)
                rail.stroke(line({x, track.y + 8}, {x, track.bottom() - 8}), ebony.base, 3);
            mount.clip.put(rail, LaneRules::rail(lane));
        }
        // Each head's place is ringed in chalk from the first, as a place is: the spare is let go there.
        Picture heads;
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = lanes.cell(lane, 1, LaneRules::lanes).inset(5);
            heads.stroke(box(around(lanePlace(track, 0), track.h * 0.95, track.h - 6), 10), chalkWhite, 3);
        }
        mount.clip.put(heads).untouchable();
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = lanes.cell(lane, 1, LaneRules::lanes).inset(5);
            const double scale = track.h * 0.9 / 100;
            for (int place = 0; place < 3; ++place)
                mount.clip.put(bottle, LaneRules::name(lane * 3 + place + 1)).at(lanePlace(track, place), scale);
        }
        // The spare is no larger than the others, so that over one lane's head it is over no other.
        const double bottleScale = lanes.h / LaneRules::lanes * 0.85 / 100;
        // The spare is taken by a press anywhere on its square, not only on the bottle's painted shape.
        ClipArt spare = flipbook(laneBottles());
        spare.put(Picture().hitArea(box(around({}, 110))));
        mount.clip.put(spare, LaneRules::name(LaneRules::spare)).at(standArea.centre(), bottleScale);
        mount.badge = motifBadge(motif);
        mount.goal = lanesPicture(LaneRules::goal()).fit(mount.badge, around({220, 80}, 70));
        // The card shows how the lanes are worked under where they lead.
        const Rect goal = mount.goal.bounds();
        mount.goal.fit(laneRule(), {goal.x, goal.bottom() + goal.h * 0.06, goal.w, goal.h * 0.9});
        mount.hint = lanesPicture(LaneRules::goal());
        // What a tap calls up to show the drag, once: the chalked way into each lane's head, a ghost of the spare on
        // its stand, of whichever face it shows, and the hand that carries it. None takes a press, so that a press on
        // the spare still takes the spare, and none is seen until a tap asks.
        for (int lane = 0; lane < LaneRules::lanes; ++lane) {
            const Rect track = lanes.cell(lane, 1, LaneRules::lanes).inset(5);
            mount.clip
                .put(dragTrail(standArea.centre() + Point{-bottleScale * 50, 0}, lanePlace(track, 0)),
                     LaneRules::way(lane))
                .on(mount.rest)
                .hidden()
                .untouchable();
        }
        std::vector<Picture> ghosts;
        for (const Picture& face : laneBottles()) ghosts.push_back(face.silhouette(chalkWhite.faded(0.6)));
        mount.clip.put(flipbook(ghosts), LaneRules::ghost)
            .at(standArea.centre(), bottleScale)
            .on(mount.rest)
            .hidden()
            .untouchable();
        mount.clip.put(Picture().overlay(ui::pointingHand(1.2)), std::string(LaneRules::guide))
            .on(mount.rest)
            .hidden()
            .untouchable();
    };
}

// Nine label faces of the lab's tray: numbered bottle labels.
Symbols trayLabels() {
    Symbols labels;
    const Symbols marks = numbers(9);
    for (int index = 0; index < 9; ++index)
        labels.push_back(Picture().plate(around({}, 96, 96), cream, 10, 2).add(marks[index], {}, 0.7));
    return labels;
}

Fitting labelTray() {
    return [](Mount& mount) {
        shiftBoard(trayLabels()).draw()(mount);
        // Only the corners and the middle count: the goal leaves the other places bare.
        const Layout goal = mount.puzzle<Shift>().goal();
        const Symbols labels = trayLabels();
        Picture card;
        for (int position = 1; position <= 9; ++position) {
            const Point at = around({}, 300).cell(position - 1, 3, 3).centre();
            if (position % 2 == 1)
                card.add(labels[goal[position - 1] - 1], at);
            else
                card.stroke(box(around(at, 90, 90), 8), chalkWhite, 3);
        }
        mount.goal = card;
        mount.hint = card;
    };
}

// ---- The lab bench: each step of the test has its place on it, all chalked on the bench from the start with the
// numbers of their steps, so that the whole order can be read there.

Prop labTable();

struct BenchPlace {
    Item item;
    Point at;
    double size;
    std::string steps;  // the numbers of the steps that use it
};

const std::vector<BenchPlace>& benchPlaces() {
    static const std::vector<BenchPlace> places{
        {burner, {-180, -30}, 70, "2"},           {reagent, {-90, -30}, 70, "3"},
        {indicator, {0, -30}, 70, "6"},           {dropper, {90, -30}, 70, "5 9 12"},
        {thermometer, {180, -30}, 70, "7 10 13"}, {stand, {-165, 85}, 80, "1"},
        {orangeSample, {-55, 85}, 80, "4"},       {limeSample, {55, 85}, 80, "8"},
        {colaSample, {165, 85}, 80, "11"}};
    return places;
}

// The bench with every place drawn on it, each with a paper tag of its steps above it.
Prop benchWithPlaces(const LevelArt& art) {
    Prop bench = labTable();
    for (const BenchPlace& place : benchPlaces()) {
        bench.body.add(hollowFor(art.picture(place.item)), place.at, place.size / 100);
        const Rect tag = around(place.at + Point{0, -place.size / 2 - 12}, 16.0 + 8 * std::ssize(place.steps), 22);
        bench.body.plate(tag, paper, 5, 1.2).text(place.steps, tag, {.size = 15, .color = ink});
    }
    return bench;
}

Fitting stepAt(const Item& item, bool stays) {
    const auto place = std::ranges::find(benchPlaces(), item.id, [](const BenchPlace& each) { return each.item.id; });
    const Fitting fitting = Fitting(inlay(0, place->size)).in(around(place->at, place->size, place->size));
    return stays ? fitting.kept() : fitting;
}

// The night foreman, who let himself into the hall with his own print.
constexpr people::Person foreman{.build = people::Build::Heavy,
                                 .hair = people::Hair::Bald,
                                 .whiskers = people::Whiskers::Stubble,
                                 .hat = people::Hat::FlatCap,
                                 .hatColor = painted(0x3C4A5A),
                                 .coat = people::Coat::Uniform,
                                 .coatColor = plantRed,
                                 .trousers = painted(0x3C4A5A),
                                 .trim = cream};

// The result, played out at the bench as the last step settles: the bench dims, Zik holds up the cola sample, and
// the foreman, whose print opened the shutter, is led in with his hands up.
Fitting caught(const LevelArt& art) {
    using people::Facing, people::Mood, people::Stance;
    constexpr double floor = 190;
    const Fitting act = closingScene(
        {{.look = people::figure(foreman, {.stance = Stance::HandsUp, .mood = Mood::Worried, .facing = Facing::Left}),
          .at = {120, floor},
          .size = 0.62,
          .enters = posed({210, floor - 4}, 0.56),
          .walk = 24},
         {.look = people::figure(people::policeman,
                                 {.stance = Stance::Pointing, .mood = Mood::Stern, .facing = Facing::Left}),
          .at = {225, floor + 4},
          .size = 0.62},
         {.look = people::figure(people::zik,
                                 {.stance = Stance::Holding, .mood = Mood::Happy, .held = art.picture(colaSample)}),
          .at = {-175, floor + 4},
          .size = 0.64}},
        {{"poison_found", {-150, -205, 300, 90}, {-160, -40}, 20}});
    return [act](Mount& mount) {
        mount.clip.put(Picture().fill(box(around({0, -20}, 500, 360), 10), rgb(0x10141A, 0.55)))
            .fadeIn(mount.first, mount.first + 10)
            .untouchable();
        act.draw()(mount);
    };
}

Subject labTest(const LevelArt& art) {
    // The dropper and the thermometer come back after each use, so their places wait for them again.
    return Subject(benchWithPlaces(art), stepAt(stand, true), stepAt(burner, true), stepAt(reagent, true),
                   stepAt(orangeSample, true), stepAt(dropper, false), stepAt(indicator, true),
                   stepAt(thermometer, false), stepAt(limeSample, true), stepAt(dropper, false),
                   stepAt(thermometer, false), stepAt(colaSample, true), stepAt(dropper, false),
                   stepAt(thermometer, false), caught(art));
}

// ---- Props of the plant's own

// A bare wooden pallet, seen from the front.
Picture pallet() {
    Picture boards;
    boards.contactShadow({0, 0}, 220);
    for (const double x : {-100.0, -12.0, 76.0}) boards.plate({x, -44, 24, 44}, pine.darker(0.15), 3, 1.5);
    boards.plate({-110, -58, 220, 16}, pine, 3, 1.5).plate({-110, -14, 220, 14}, pine.darker(0.05), 3, 1.5);
    return boards;
}

// The end of the bottling line: three lanes of rollers on steel legs, and the spare's stand beside them.
Prop conveyor() {
    const Rect top = around({0, -190}, 600, 340);
    Picture line;
    line.contactShadow({0, 0}, 600);
    for (const double x : {-270.0, 270.0}) line.roller(box({x - 12, top.bottom() - 10, 24, 30}, 4), steel, 1.5);
    line.dropShadow(box(top, 14)).plate(top, steel.darker(0.35), 14, 2).recess(top.inset(10), ebony.lighter(0.1), 10);
    return {.body = line, .face = top.inset(14)};
}

// A sealed soda standing in a crate's compartment. The opener's hollow is at its cap; once it has been used the
// sealed bottle goes, and the open bottle and its cap are left in the compartment.
Prop sealedSoda(const Picture& bottle) {
    const Rect compartment = around({0, 0}, 300, 300);
    Prop prop{.face = around({0, -92}, 64, 64), .cavity = around({0, 40}, 240, 150), .trim = steel};
    prop.body.dropShadow(box(compartment, 12)).plate(compartment, cardboard, 12, 2);
    prop.body.recess(compartment.inset(16), cardboard.darker(0.45), 10);
    prop.leaves.push_back(
        {.picture = Picture().add(bottle, {0, 14}, 2.3), .hinge = {0, 134}, .open = {0, -40, 1, 1, 0, 0}});
    return prop;
}

// The opener's place waits on the cap; once it is put there it is seen twisting in before the cap comes off.
Fitting uncorked() {
    return [](Mount& mount) {
        inlay().draw()(mount);
        tool(Motion::Turn).draw()(mount);
    };
}

// The crane's console: a lever socket and two button sockets, and the crate that hangs from its hook until the
// crane has lowered it.
Prop craneConsole() {
    const Rect desk = around({0, 60}, 420, 200);
    Prop console{.face = desk.inset(20), .cavity = around({0, -110}, 160, 110), .trim = steel};
    console.body.contactShadow({0, 160}, 420);
    console.body.dropShadow(box(desk, 16)).plate(desk, painted(0xD9A62A), 16, 2.5);
    console.body.fill(box({desk.x, desk.bottom() - 26, desk.w, 26}, 8), ebony.base);
    for (double x = desk.x + 10; x < desk.right() - 20; x += 36)
        console.body.fill(polygon({{x, desk.bottom()},
                                   {x + 18, desk.bottom() - 26},
                                   {x + 34, desk.bottom() - 26},
                                   {x + 16, desk.bottom()}}),
                          lemon.base);
    // The gantry above: two legs, the beam, and the trolley whose cable ends in a hook over the console.
    const Material gantry = painted(0xD9A62A).darker(0.2);
    for (const double x : {-232.0, 206.0}) console.body.plate({x, -170, 26, 330}, gantry, 4, 2);
    console.body.plate({-236, -176, 472, 28}, gantry, 4, 2);
    console.body.plate(around({0, -140}, 50, 20), steel, 4, 1.5);
    console.body.stroke(line({0, -130}, {0, -62}), ebony.base, 3);
    console.body.stroke(svg("M0-62q0 10 8 10t8-10"), steel.dark, 4);
    return console;
}

const Rect benchTop = around({0, 40}, 460, 240);

Prop labTable() {
    Picture bench;
    const Rect wall = around({0, -40}, 480, 320);
    bench.fill(box(wall, 8), tileWhite.darker(0.35).base);
    for (double x = wall.x + 40; x < wall.right(); x += 40)
        bench.stroke(line({x, wall.y}, {x, wall.bottom()}), tileWhite.darker(0.5).base, 1.5);
    for (double y = wall.y + 40; y < wall.bottom(); y += 40)
        bench.stroke(line({wall.x, y}, {wall.right(), y}), tileWhite.darker(0.5).base, 1.5);
    // A shelf of binders and the lab's poison sign on the tiles behind the bench.
    bench.plate({wall.x + 20, wall.y + 78, 170, 10}, steel, 3, 1.5).add(books(150, 34), {wall.x + 105, wall.y + 76});
    bench.add(warningSign("poison-bottle"), {wall.right() - 70, wall.y + 60}, 0.9);
    bench.dropShadow(box(benchTop, 10)).plate(benchTop, tileWhite, 10, 2);
    bench.plate({benchTop.x, benchTop.bottom() - 30, benchTop.w, 30}, steel.darker(0.2), 6, 2);
    return {.body = bench, .face = benchTop, .trim = steel};
}

// A place of a prop that takes its items in turn. It shows from the first the places still to come after it, each
// waiting its turn, so that the prop is seen to want them all and not only the one that it takes now.
struct PlaceInTurn {
    Point at;  // in the prop's units
    double size;
    Picture hollow;      // as it waits for its turn
    bool drawn = false;  // the hollow is a place drawn for the item, and not the item's own outline
    Picture left;        // what the item leaves there once it has gone in
};

Fitting inTurn(const std::vector<PlaceInTurn>& row, std::size_t step) {
    const PlaceInTurn& own = row[step];
    std::vector<PlaceInTurn> later;
    for (std::size_t next = step + 1; next < row.size(); ++next) {
        later.push_back(row[next]);
        later.back().at = row[next].at - own.at;
    }
    return Fitting([own, later](Mount& mount) {
               inlay(0, own.size, own.drawn ? own.hollow : Picture()).draw()(mount);
               if (!own.left.empty())
                   mount.clip.put(own.left, "left").at(mount.area.centre(), own.size / 100).from(mount.acted);
               for (const PlaceInTurn& next : later)
                   mount.clip.put(next.hollow)
                       .at(mount.area.centre() + next.at, next.size / 100)
                       .from(mount.rest)
                       .until(mount.first - 1)
                       .untouchable();
           })
        .in(around(own.at, own.size, own.size))
        .kept();
}

// The fittings of a prop whose places take their items in turn, after the prop itself.
std::vector<Fitting> placesInTurn(const std::vector<PlaceInTurn>& row) {
    std::vector<Fitting> fittings;
    for (std::size_t step = 0; step < row.size(); ++step) fittings.push_back(inTurn(row, step));
    return fittings;
}

// ---- Scenes

// The knife's outline lies along the knot's upper side; the knife is set down on it, as large and as turned.
constexpr Pose knifeOnKnot = posed({0, -44}, 1, -45);

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", crateStore());
    const auto rack = scene.add(metalRack(steel.darker(), 160, 3), {620, 380}, 0.9);
    scene.add(crateStack(pine.darker(0.2), 3), {110, 390}, 0.8);
    scene.onWall(
        "zoom33", {140, 170}, 110,
        {puzzlePanel(iron, brass).showing(clueRow(codes.cabinet)), switchBoard(icon("lightning-frequency", lemon))});
    // The lever first, then the two buttons: all three places show from the first.
    const auto hollow = [&art](const Item& item) { return hollowFor(art.picture(item)); };
    const std::vector<Fitting> crane = placesInTurn(
        {{{-120, 60}, 90, hollow(lever)}, {{20, 60}, 70, hollow(greenButton)}, {{120, 60}, 70, hollow(redButton)}});
    scene.onFloor("zoom34", {360, 350}, 170, {craneConsole(), crane[0], crane[1], crane[2]});
    scene.onFloor("zoom35", {250, 450}, 80,
                  {crate(cardboard, iron), tool(Motion::Cut, ropes("bowie-knife"), knifeOnKnot)});
    scene.onFloor("zoom36", {470, 450}, 80,
                  {crate(cardboard.darker(0.1), iron), tool(Motion::Cut, ropes("bowie-knife"), knifeOnKnot)});
    scene.onWall("zoom37", {560, 150}, 80, {locker(painted(0x4C7391)), dials(codes.store, {.columns = 3})});
    scene.on("zoom38", rack[1], 0.5, 80, {puzzlePanel(steel, brass), labelTray()});
    scene.on("zoom39", rack[2], 0.5, 56, tray(steel, painted(0x2F4F3A)));
    scene.passage("main3", {359, 446}, Sign::Down);
}

void drawHall(LevelArt& art, const Codes&) {
    ScreenArt& scene = art.scene("main3", bottlingHall());
    const auto rack = scene.add(metalRack(steel.darker(), 120, 2), {110, 400}, 0.85);
    scene.onFloor("zoom41", {300, 412}, 220, {conveyor(), bottleLanes(icon("factory", steel))});
    // The hint shows the next push from where the lanes stand, beside their goal.
    art.hint(BottleLanes::hint, laneMoveHints(art.goal("zoom41")));
    scene.onWall("zoom28", {110, 160}, 80, pinnedCard(art.goal("zoom33")));
    // The shutter's switch box is powered from the bottling line, and wears the line's badge.
    Prop switchBox = fuseBox(painted(0x7D8A80), steel);
    switchBox.front.add(motifBadge(icon("factory", steel)), {-118, -128}, 0.5);
    scene.onWall("zoom30", {672, 200}, 62, {switchBox, Fitting(), bigButton(emerald)});
    scene.onFloor("shutterdoor2", {510, 320}, 170, steelDoor(steel.darker(0.2), plantRed));
    scene.passage("main4", {510, 260}, Sign::Up, {460, 180, 100, 130});
    scene.on("zoom32", rack[0], 0.5, 60, tray(steel, painted(0x2F3F5A)));
    scene.on("zoom29", rack[1], 0.5, 60, tray(steel, painted(0x3F4F2A)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", foremansOffice());
    const auto desk = scene.add(art::desk(walnut, 260), {330, 392});
    const auto shelf = scene.add(wallShelf(oak, 140), {620, 240});
    scene.onWall("zoom16", {120, 140}, 80, {wallSafe(iron, brass), dials(codes.capLock)});
    scene.onFloor("zoom19", {110, 440}, 90, {cabinet(walnut, brass), dials(codes.cabinet)});
    scene.onWall("zoom17", {250, 120}, 60, pinnedCard(clueRow(codes.guard)));
    scene.onWall("zoom18", {350, 120}, 60, pinnedCard(clueRow(codes.gate)));
    scene.onWall("zoom26", {470, 230}, 60, pinnedCard(art.goal("zoom41")));
    scene.on("zoom20", desk[0], 0.15, 50, tray(steel, painted(0x3A4A5A)));
    scene.on("zoom23", desk[0], 0.45, 48, folder());
    scene.on("zoom27", desk[0], 0.8, 48, tray(silver, plantRed));
    scene.onFloor("zoom21", {250, 455}, 70, {drawers(walnut, brass), keyhole()});
    scene.on("zoom24", shelf[0], 0.5, 50, tray(brass, plantRed));
    scene.onFloor("zoom22", {650, 455}, 70, toolbox(plantRed, steel).opened());
    scene.onFloor("zoom25", {530, 455}, 70, holder(pallet()));
    scene.passage("main1", {359, 446}, Sign::Down);
}

// The guard's locker: what it holds lies in the middle of its compartment, clear of the door's hinges.
Prop guardLocker() {
    Prop cupboard = locker(painted(0x4C7391));
    cupboard.cavity = {-20, -40, 120, 130};
    return cupboard;
}

// The places that wait for the powder tin and the lifted print are drawn face on, with the item's own mark chalked
// in: the tin's and the paper's outlines in perspective could be any box or sheet.
Picture powderPlace() {
    Path seams = line(tinLid.at(0.04, 1), tinLid.at(0.96, 1));
    seams.append(box(around({0, -18}, 16, 18), 3));
    return Picture()
        .add(hollowFor(powderTin()))
        .add(chalkedLines(seams, 3))
        .add(chalkedLines(box(tinLabel, 3), 3))
        .add(chalkedIcon("finger-print"), tinLabel.centre(), 0.34)
        .add(motifBadge(phoneMotif()), {52, -34}, 0.34);
}

// The lifted print is a torn sheet with a folded corner and a line of writing under the print, so that its place
// reads as a sheet of paper and not as a reader that a finger or a brush is put to.
Picture printPlace() {
    const Rect sheet = around({}, 80, 100);
    Path fold = line(sheet.at(0.74, 0), sheet.at(0.74, 0.2));
    fold.lineTo(sheet.at(1, 0.2));
    Path writing = line(sheet.at(0.2, 0.78), sheet.at(0.8, 0.78));
    writing.append(line(sheet.at(0.2, 0.9), sheet.at(0.62, 0.9)));
    return Picture()
        .add(hollowFor(Picture().fill(ragged(sheet, 2.2, 5), paper.base)))
        .add(chalkedLines(fold, 3))
        .add(chalkedLines(writing, 3))
        .add(chalkedIcon("finger-print"), {0, -10}, 0.5);
}

// The telephone's print kit takes the powder, the brush, the tape and the scissors, two each side of the dial.
Subject printKit(const LevelArt& art) {
    const auto hollow = [&art](const Item& item) { return hollowFor(art.picture(item)); };
    const std::vector<Fitting> places = placesInTurn({{{-88, 44}, 50, powderPlace(), true},
                                                      {{-88, 110}, 50, hollow(brush)},
                                                      {{88, 44}, 50, hollow(tape)},
                                                      {{88, 110}, 50, hollow(scissors)}});
    return Subject(telephone(plantRed, brass), places[0], places[1], places[2], places[3]);
}

// The rod goes into the sand and leaves its probe hole, with a glint of iron at its foot where it struck the buried
// box: the heap is worth digging. The spade's place waits beside the rod's from the first.
std::vector<Fitting> sandHeap(const LevelArt& art) {
    Picture hole;
    hole.fill(ellipse(around({0, 6}, 60, 26)), painted(0xC8A86A).darker(0.35).base)
        .fill(ellipse(around({0, 4}, 44, 18)), rgb(0x1A120C))
        .stroke(arc({0, 6}, 14, 20, 160), iron.light, 4);
    const auto hollow = [&art](const Item& item) { return hollowFor(art.picture(item)); };
    return placesInTurn({{.at = {-60, 80}, .size = 90, .hollow = hollow(rod), .left = hole},
                         {.at = {40, 76}, .size = 110, .hollow = hollow(shovel)}});
}

// The gate's dials run from 1 to 10, and a brass plate over them says so: a clue of 10 is a face of its own.
Fitting dialsToTen(const Code& code) {
    return [code](Mount& mount) {
        dials(code).draw()(mount);
        Picture scale;
        scale.plate(around({}, 150, 40), brass, 8, 1.5).text("1 – 10", around({}, 140, 34), {.size = 26, .color = ink});
        mount.clip.put(scale).at(mount.area.at(0.5, 0.06), mount.area.w / 400).untouchable();
    };
}

// The guard's room as its close-up has it, seen through the yard door from the yard: each thing stands in the
// doorway where the close-up draws it, so that there it lies under the live one. Where the door stands in its
// close-up, and the close-up's things by their feet or centres and longer sides.
constexpr Point doorInItsCloseUp{360, 231};

Picture seenThrough(const Picture& thing, Point at, double size, bool standing) {
    const Rect bounds = thing.bounds();
    // A shade smaller, so that no edge of it peeks out from under the live one.
    const double scale = size * 0.9 / std::max(bounds.w, bounds.h);
    const Point anchor = standing ? Point{bounds.centre().x, bounds.bottom()} : bounds.centre();
    return Picture().add(thing, at - doorInItsCloseUp - anchor * scale, scale);
}

Prop guardRoomDoor() {
    Prop entrance = door(painted(0x3F5A6A), brass);
    entrance.contents.add(seenThrough(wallSafe(iron, brass).closed(), {302, 150}, 46, false))
        .add(seenThrough(pinnedCard(Picture()).closed(), {368, 140}, 50, false))
        .add(seenThrough(wallHook(oak, brass).closed(), {446, 186}, 44, false))
        .add(seenThrough(guardLocker().closed(), {316, 330}, 84, true))
        .add(seenThrough(telephone(plantRed, brass).closed(), {420, 330}, 80, true));
    return entrance;
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", loadingYard());
    scene.onFloor("shutterdoor", {470, 330}, 200, steelDoor(steel.darker(0.2), plantRed));
    scene.passage("main3", {470, 250}, Sign::Up, {410, 160, 120, 150});
    scene.onFloor("zoom10", {140, 330}, 150, {guardRoomDoor(), keyhole()});
    scene.onWall("zoom9", {620, 220}, 60, {fuseBox(plantRed, steel), inlay(0, 120, printPlace()), Fitting()});
    scene.onWall("zoom1", {290, 170}, 60, {wallSafe(iron, brass), dialsToTen(codes.gate)});
    const std::vector<Fitting> sand = sandHeap(art);
    // The iron box comes up beside the rod that marked where to dig, and the rod stays in the ground as the sand
    // goes, where it was set.
    Prop mound = dirtMound(painted(0xC8A86A));
    mound.cavity = {-6, 34, 116, 108};
    mound.faceOnLeaf = false;
    scene.onFloor("zoom4", {330, 440}, 110, {mound, sand[0], sand[1]});
    scene.onWall("zoom5", {290, 260}, 60, looseBricks(redBrick));
    scene.onFloor("zoom7", {560, 445}, 70, manhole(iron));
    scene.onFloor("zoom2", {670, 450}, 64, holder(sacks(painted(0xC8A86A))));
    scene.onFloor("zoom3", {220, 455}, 60, holder(tyres(3)));
    scene.onFloor("zoom6", {70, 455}, 64, holder(Picture().add(icon("oil-drum", painted(0x2F5F7A)), {0, -90}, 1.8)));
    scene.passage("main2", {684, 280}, Sign::Right, {650, 180, 68, 150});

    ScreenArt& room = art.screen("zoom10");
    // What stands behind the door keeps within its posts.
    room.onFloor("zoom11", {316, 330}, 84, {guardLocker(), Fitting()});
    room.onFloor("zoom12", {420, 330}, 80, printKit(art));
    room.onWall("zoom13", {368, 140}, 50, pinnedCard(clueRow(codes.store)));
    room.onWall("zoom14", {302, 150}, 46, {wallSafe(iron, brass), dials(codes.guard)});
    room.onWall("zoom15", {446, 186}, 44, wallHook(oak, brass));
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The strongbox opens to a tap; the tap cue says so to a player who hesitates.
    art.view("iner1", strongbox(iron, steel));
    art.view("iner2", {crate(cardboard, iron), tool(Motion::Cut, ropes("bowie-knife"), knifeOnKnot)});
    art.view("iner3", {crate(plantRed, iron), tool(Motion::Cut, ropes("bowie-knife"), knifeOnKnot)});
    art.view("iner4", {sealedSoda(art.picture(cola)), uncorked()});
    art.view("iner7", {sealedSoda(art.picture(orangeade)), uncorked()});
    art.view("iner8", {sealedSoda(art.picture(limeade)), uncorked()});
    // The three caps, each with one sign of the safe's code printed inside; each cap carries its place.
    const Rect tray = around({}, 560, 220);
    Picture empty;
    empty.dropShadow(box(tray, 14)).plate(tray, steel, 14).recess(tray.inset(12), ebony, 8);
    ClipArt found;
    const std::vector<Picture> caps{art.picture(colaCap), art.picture(orangeCap), art.picture(limeCap)};
    for (int index = 0; index < 3; ++index) {
        const Point at = tray.inset(16).cell(index, 3).centre();
        empty.add(hollowFor(caps[index]), at, 1.6);
        Picture inside = Picture().add(caps[index], {}, 1.6);
        inside.ball({0, 4}, 46, cream, 2).fit(codes.capLock.symbol(index), around({0, -4}, 56));
        found.put(inside, "cap" + std::to_string(index + 1)).at(at);
    }
    art.view("iner5", still(empty)).extras().put(found, "caps").at(Point{viewRect.w / 2, 232});
    art.view("iner6", labTest(art));
    // The test's hint is its whole order, step by step, in rows of five.
    const std::vector<Item> steps{stand,      burner,  reagent,     orangeSample, dropper, indicator,  thermometer,
                                  limeSample, dropper, thermometer, colaSample,   dropper, thermometer};
    Picture order;
    const Rect grid = around({}, 600, 380);
    for (int step = 0; step < std::ssize(steps); ++step) {
        const Rect cell = grid.cell(step, 5, 3).inset(8);
        order.plate(cell, paper.darker(0.05), 10, 1.5)
            .fit(art.picture(steps[step]), around(cell.centre() + Point{0, 8}, cell.h * 0.6))
            .text(std::to_string(step + 1), {cell.x + 6, cell.y + 4, 30, 24}, {.size = 18, .color = ink});
    }
    art.hint(19, lookHint(order));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.gate = art.code("zoom1", numbers(10), icon("truck", plantRed)),
                      .guard = art.code("zoom14", clockHands(12), icon("pocket-watch", gold)),
                      .capLock = art.code("zoom16", dicePips(6), crownCap(plantRed)),
                      .cabinet = art.code("zoom19", romanNumerals(10), icon("fizzing-flask", amethyst)),
                      .store = art.code("zoom37", letters(10), icon("forklift", lemon))};
    drawStore(art, codes);
    drawHall(art, codes);
    drawOffice(art, codes);
    drawYard(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level34
