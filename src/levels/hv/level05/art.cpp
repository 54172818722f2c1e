// The fifth night: the hidden stair comes up into the manor's chapel. The lord marked a hymn in the family's hymn book;
// played on the organ with its lost pipes back in their places, it opens the way to the bell tower.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/hv/level05/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::hv::level05 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material chapelOak = painted(0x5E3A22);
constexpr Material vellum = painted(0xE8DDBE);
constexpr Material ivory = painted(0xF2EAD2);
constexpr Material pipeTin = painted(0xB9BCC8);
constexpr Material wine = painted(0x6A1E34);
constexpr Material hymnBinding = painted(0x2E2250);
constexpr Material glassRuby = painted(0xC8324A);
constexpr Material glassBlue = painted(0x2E5AC0);
constexpr Material glassGreen = painted(0x2E9A5A);
constexpr Material glassGold = painted(0xE8B83A);

struct Codes {
    Code pew, press, reliquary, alms, tune;
};

// ---- Items

// A brass organ pipe: a tall cylinder on a cone foot, with its mouth cut in the front.
Picture organPipe(const Material& metal, double height = 180, double bore = 34) {
    const double top = -height / 2;
    const double mouth = height / 2 - 48;
    Picture pipe;
    pipe.solid(svg("M" + std::to_string(-bore / 2) + " " + std::to_string(mouth) + "L-4 " + std::to_string(height / 2) +
                   "H4L" + std::to_string(bore / 2) + " " + std::to_string(mouth) + "z"),
               metal.darker(0.1), 1.6)
        .column(box({-bore / 2, top, bore, mouth - top}, 3), metal, 1.8)
        .solid(svg("M" + std::to_string(-bore / 3) + " " + std::to_string(mouth - 2) + "Q0 " +
                   std::to_string(mouth - 22) + " " + std::to_string(bore / 3) + " " + std::to_string(mouth - 2) + "z"),
               ebony, 1.2)
        .stroke(line({-bore / 2, top + 6}, {bore / 2, top + 6}), metal.dark, 1.5);
    return pipe;
}

Picture brassPipe() {
    return Picture().add(organPipe(brass, 190, 36), {}, 0.95);
}

// A draw-stop of the organ: a turned ebony shank with an ivory face.
Picture drawStop() {
    return Picture()
        .roller(box({-46, -9, 70, 18}, 6), ebony, 1.6)
        .solid(ellipse(around({30, 0}, 28, 56)), ebony.darker(0.2), 1.6)
        .solid(ellipse(around({34, 0}, 22, 46)), ivory, 1.4)
        .fill(circle({34, 0}, 6), ink.faded(0.5));
}

// The long wooden lever that pumps the organ's bellows, with its iron eye.
Picture pumpLever() {
    return Picture()
        .roller(box({-60, -8, 110, 16}, 7), oak, 1.6)
        .roller(box({-70, -11, 28, 22}, 9), oak.darker(0.25), 1.6)
        .stroke(circle({56, 0}, 12), ink, 9)
        .stroke(circle({56, 0}, 12), nightIron.base, 6);
}

// A bell rope: its woollen grip striped red and white, and a coil of rope above it.
Picture bellPull() {
    Picture rope;
    rope.icon("rope-coil", around({0, -30}, 74), painted(0xC9A46A)).roller(box({-12, 6, 24, 52}, 10), paper, 1.6);
    for (const double y : {16.0, 32.0, 48.0}) rope.fill(box({-12, y - 4, 24, 7}), ruby.base);
    return rope;
}

// A window pole: a long ash staff with a brass hook at its head.
Picture hookedPole() {
    const Path hook = svg("M44-46Q60-58 52-70Q44-78 36-68");
    return Picture()
        .roller(box({-54, -6, 96, 12}, 6), pine.darker(0.1), 1.6)
        .stroke(svg("M38-6Q44-30 44-46"), ink, 9)
        .stroke(svg("M38-6Q44-30 44-46"), brass.base, 6)
        .stroke(hook, ink, 9)
        .stroke(hook, brass.base, 6)
        .roller(box({32, -9, 14, 18}, 4), brass, 1.4);
}

// The sexton's tally stick: a hazel rod notched along one side.
Picture notchedStick() {
    Picture stick;
    stick.roller(box({-56, -10, 112, 20}, 8), painted(0xB08A5A), 1.6);
    for (double x = -44; x < 48; x += 12) stick.stroke(line({x, -10}, {x + 3, -2}), ink.faded(0.8), 3);
    return stick;
}

void drawItems(LevelArt& art) {
    art.item(hymnBook,
             Picture().icon("black-book", around({}, 96), hymnBinding).icon("musical-notes", around({4, 0}, 40), gold));
    art.item(organStop, drawStop());
    art.item(bellowsHandle, pumpLever());
    art.item(vestryKey, key(nightIron, Bow::Crown));
    art.item(bellRope, bellPull());
    art.item(windowPole, hookedPole());
    art.item(tallyStick, notchedStick());
    art.items({brassPipe1, brassPipe2, brassPipe3}, brassPipe());
}

// ---- Props of the nave

// The hymn board on its pillar: a slatted oak board under a pointed head, with the four hymns of the last service.
Prop hymnBoard(const Picture& hymns) {
    const Rect board{-150, -150, 300, 290};
    Picture body;
    body.dropShadow(box(board), 6)
        .solid(lancet(board.inset(-12)), chapelOak.darker(0.2), 3)
        .solid(lancet(board), chapelOak, 2)
        .add(grain(board.inset(14), Run::Down, 5))
        .recess(around({0, 30}, 250, 180), ebony.darker(0.3), 4)
        .icon("musical-notes", around({0, -96}, 56), gold);
    return Prop{.body = body, .face = around({0, 30}, 240, 170), .cavity = around({0, 30}, 236, 170)}.showing(hymns);
}

// The family's box pew: panelled sides and a little door with a brass latch.
Prop familyPew() {
    Picture body;
    body.contactShadow({0, 160}, 440)
        .add(timber({-220, -70, 440, 230}, chapelOak, 7))
        .plate({-230, -86, 460, 20}, chapelOak.lighter(0.1), 6)
        .add(fieldedPanel({-204, -40, 120, 180}, chapelOak))
        .add(fieldedPanel({84, -40, 120, 180}, chapelOak));
    const Picture door = Picture()
                             .add(timber({-76, -60, 152, 210}, chapelOak.lighter(0.06), 3))
                             .add(fieldedPanel({-62, 60, 124, 76}, chapelOak))
                             .add(hinges({-76, -60, 152, 210}, Side::Left, brass));
    return {.body = body,
            .contents = compartment({-76, -60, 152, 210}, wine.darker(0.4)),
            .leaves = {swinging(door, Side::Left, chapelOak.darker(0.3))},
            .face = {-70, -56, 140, 110},
            .cavity = around({0, 90}, 140, 110),
            .trim = brass};
}

// A pointed window of coloured glass, its panes held in lead, and in its lights the signs that it shows.
Prop stainedWindow(const Picture& signs, const Material& ground) {
    const Rect glass{-120, -160, 240, 310};
    Picture body;
    body.solid(lancet(glass.inset(-18)), violetStone, 3).fill(lancet(glass), ground.base.faded(0.9));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Rect pane{glass.x + column * 60.0, glass.y + 40 + row * 46.0, 60, 46};
            const Material& tint = (row + column) % 3 == 0 ? glassBlue : (row + column) % 3 == 1 ? glassRuby : ground;
            body.fill(box(pane.inset(3)), radial(pane.centre(), 50, tint.light.faded(0.8), tint.dark.faded(0.9)));
        }
    }
    body.stroke(lancet(glass), ink, 5).glow(around({0, 0}, 260, 300), moonGlow.faded(0.2));
    for (double x = glass.x + 60; x < glass.right(); x += 60) body.stroke(line({x, -120}, {x, 150}), ink, 3);
    for (double y = -120; y < 150; y += 46) body.stroke(line({glass.x, y}, {glass.right(), y}), ink, 3);
    body.plate(around({0, 30}, 232, 140), paper.darker(0.05), 6).stroke(box(around({0, 30}, 232, 140), 6), ink, 3);
    return Prop{.body = body, .face = around({0, 30}, 220, 130), .cavity = around({0, 30}, 220, 130)}.showing(signs);
}

// The round window over the altar: three lobes of tracery that meet in its middle, where a stone boss sits. A ring
// under the window takes the hook of a pole, and once the panes stand right the boss swings down.
Prop roseWindow() {
    Picture body;
    body.solid(circle({0, -20}, 170), violetStone, 3)
        .fill(circle({0, -20}, 150), radial({0, -20}, 150, rgb(0x2A2050), rgb(0x120A24)))
        .stroke(circle({0, -20}, 150), ink, 5)
        .stroke(circle({0, -20}, 140), violetStone.light, 3);
    for (int spoke = 0; spoke < 12; ++spoke) {
        const double turn = spoke * 30.0;
        const Point way{std::sin(turn * std::numbers::pi / 180), -std::cos(turn * std::numbers::pi / 180)};
        body.stroke(line(Point{0, -20} + way * 100, Point{0, -20} + way * 148), violetStone.base, 5);
    }
    // Where the pole's hook catches: an iron ring at the window's foot.
    body.stroke(circle({0, 148}, 14), ink, 8).stroke(circle({0, 148}, 14), nightIron.base, 5);
    const Picture boss =
        Picture().solid(circle({0, -20}, 26), violetStone, 2).icon("rose", around({0, -20}, 34), violetStone.dark);
    return {.body = body,
            .contents = compartment(around({0, -20}, 60, 44), ebony),
            .leaves = {fading(boss)},
            .face = around({0, -20}, 300, 300),
            .faceOnLeaf = false,
            .cavity = around({0, 120}, 140, 60)};
}

// The reliquary on the altar: a little stone house with a stepped roof, banded in gold.
Prop chapelReliquary() {
    return reliquary(violetStone, gold);
}

// The alms box on its turned post: an oak box bound in iron, with a slot in its lid.
Prop almsBox() {
    Picture body;
    body.contactShadow({0, 166}, 200)
        .column(box({-28, 70, 56, 96}, 4), chapelOak.darker(0.15), 2)
        .roller(box({-50, 150, 100, 16}, 6), chapelOak.darker(0.3))
        .add(timber({-150, -80, 300, 156}, chapelOak, 4))
        .add(rivets({-146, -76, 292, 148}, nightIron))
        .stroke(line({-150, -58}, {150, -58}), nightIron.dark, 10)
        .stroke(line({-150, -58}, {150, -58}), nightIron.base, 7);
    const Picture lid = Picture()
                            .plate({-160, -110, 320, 34}, chapelOak.lighter(0.08), 5)
                            .fill(box({-40, -98, 80, 8}, 3), ink)
                            .stroke(line({-160, -94}, {160, -94}), nightIron.base, 5);
    return {.body = body,
            .contents = compartment({-140, -76, 280, 120}, wine.darker(0.5)),
            .leaves = {lifting(lid, Picture().plate({-160, -110, 320, 34}, chapelOak.darker(0.4), 5), 90)},
            .face = {-130, -44, 260, 110},
            .faceOnLeaf = false,
            .cavity = {-120, -72, 240, 110},
            .trim = nightIron};
}

// A stone font by the door, and the sexton's things leant against it.
Prop font() {
    Picture body;
    body.contactShadow({0, 160}, 300)
        .column(svg("M-70 160L-50 40H50L70 160z"), stone, 2)
        .solid(svg("M-150-40H150L120 50H-120z"), stone.lighter(0.05), 2.5)
        .solid(ellipse(around({0, -40}, 300, 40)), stone.darker(0.2), 2)
        .solid(ellipse(around({0, -40}, 250, 26)), painted(0x2A3A50), 1.5)
        .add(engraved(svg("M-120-10H120M-110 20H110"), 2));
    return {.body = body, .face = around({0, 100}, 160, 100), .cavity = around({0, 110}, 260, 90)};
}

// ---- Props of the organ loft

// The organ's console: two stop jambs, a music desk and one manual of seven naturals. The drawer under the keys holds
// what the hymn sets free. The lever that pumps the bellows goes into its socket on the left cheek; the draw-stop that
// lets wind into the pipes into the gap on the right jamb.
Prop organConsole() {
    Picture body;
    body.contactShadow({0, 166}, 460)
        .add(timber({-230, -160, 460, 326}, chapelOak.darker(0.1), 9))
        .plate({-200, -150, 400, 110}, chapelOak.darker(0.35), 6)
        .add(fieldedPanel({-150, -140, 300, 90}, chapelOak))
        .plate({-200, -40, 400, 16}, chapelOak.lighter(0.1), 4)
        .plate({-210, 110, 420, 50}, chapelOak.darker(0.2), 4);
    for (const double x : {-214.0, 214.0}) {
        for (int row = 0; row < 3; ++row) {
            if (x > 0 && row == 1) continue;
            body.add(drawStop(), {x - (x > 0 ? 8.0 : -8.0), -126.0 + row * 36}, 0.3, x > 0 ? 180.0 : 0.0);
        }
    }
    body.add(sheet(box(around({0, -96}, 150, 76)), vellum)).add(handwriting(around({0, -96}, 120, 54), 4));
    const Picture drawer = Picture().plate({-120, 116, 240, 38}, chapelOak.lighter(0.05), 4).ball({0, 135}, 7, brass);
    return {.body = body,
            .contents = compartment({-120, 116, 240, 38}, wine.darker(0.4)),
            .leaves = {sliding(drawer, {0, 40})},
            .face = {-200, -20, 400, 124},
            .faceOnLeaf = false,
            .cavity = around({0, 135}, 200, 40),
            .trim = ivory};
}

// A tower of the organ's pipes in flats of rising pipes, one flat for each of the reliquary's bars.
Prop pipeTower(const Code& code, std::vector<int> places) {
    Picture body;
    body.solid(lancet({-200, -166, 400, 300}), chapelOak.darker(0.25), 3)
        .recess({-180, -100, 360, 200}, ebony.darker(0.4), 6);
    const double flat = 360.0 / places.size();
    for (std::size_t index = 0; index < places.size(); ++index) {
        const int pipes = code.answer[places[index]];
        const double left = -180 + flat * index;
        const double width = (flat - 24) / pipes;
        for (int pipe = 0; pipe < pipes; ++pipe) {
            const double height = 80 + 20 * pipe;
            body.add(organPipe(pipeTin, height, width * 0.8), {left + 12 + width * (pipe + 0.5), 90 - height / 2});
        }
        body.plate({left + 10, 92, flat - 20, 14}, gold, 3);
    }
    Prop prop{.body = body, .face = {-180, 110, 360, 50}, .cavity = {-180, 110, 360, 50}};
    return prop.showing(cluePart(code, places));
}

// The bells that the lord's father brought in from the old tower, hung low on a beam so that they could be rung from
// the loft. The rope that works their hammers has gone from its wheel; once the bells ring in order, the box under
// the beam springs open.
Prop bellBeam() {
    Picture body;
    body.contactShadow({0, 166}, 460)
        .column(box({-226, -160, 24, 320}, 4), chapelOak.darker(0.2), 2)
        .column(box({202, -160, 24, 320}, 4), chapelOak.darker(0.2), 2)
        .plate({-230, -166, 460, 30}, chapelOak, 4)
        .solid(circle({200, -110}, 30), chapelOak.lighter(0.1), 2)
        .solid(circle({200, -110}, 8), nightIron, 1.5)
        .add(timber({-130, 104, 260, 60}, chapelOak.darker(0.1), 2));
    const Picture lid = Picture().plate({-130, 100, 260, 20}, chapelOak.lighter(0.1), 3);
    return {.body = body,
            .contents = compartment({-120, 110, 240, 50}, wine.darker(0.4)),
            .leaves = {lifting(lid, Picture().plate({-130, 100, 260, 20}, chapelOak.darker(0.3), 3), 60)},
            .face = {-200, -130, 380, 220},
            .faceOnLeaf = false,
            .cavity = around({0, 130}, 220, 40)};
}

Symbols bellFaces() {
    Symbols faces;
    for (int size = 1; size <= 6; ++size) {
        const double width = 96 - size * 10;
        Picture face;
        face.add(bell(width, bronze), {0, -40 + size * 3.0})
            .text(std::to_string(size), around({0, 36}, 40, 26), {.size = 22, .color = gold.light});
        faces.push_back(face);
    }
    return faces;
}

// The organ's front: three flats of display pipes between carved towers, with three gaps where pipes were pulled.
// With the pipes back and the hymn sounding, the middle of the front swings open on the tower stair.
Prop organFront() {
    Picture body;
    body.plate({-236, -166, 472, 332}, chapelOak.darker(0.2), 8).fill(box({-200, -120, 400, 260}), rgb(0x120A1C));
    const Picture stair = Picture()
                              .fill(box({-110, -120, 220, 260}), rgb(0x1C1230))
                              .add(stairs(violetStone, 6).picture, {-60, 140}, 1.2)
                              .glow(around({40, -60}, 120), moonGlow.faded(0.3));
    body.add(stair);
    Picture leftDoor;
    Picture rightDoor;
    leftDoor.plate({-200, -120, 200, 260}, chapelOak, 4);
    rightDoor.plate({0, -120, 200, 260}, chapelOak, 4);
    const double heights[] = {150, 170, 190, 210, 190, 170, 150};
    for (int index = 0; index < 7; ++index) {
        const double x = -171 + index * 57;
        if (index == 1 || index == 3 || index == 5) continue;
        Picture& door = x < 0 ? leftDoor : rightDoor;
        door.add(organPipe(pipeTin, heights[index], 40), {x, 130 - heights[index] / 2});
    }
    leftDoor.add(flourish({-100, -100}, 150, gold));
    rightDoor.add(flourish({100, -100}, 150, gold));
    return {.body = body,
            .contents = Picture(),
            .leaves = {swinging(leftDoor, Side::Left, chapelOak.darker(0.3)),
                       swinging(rightDoor, Side::Right, chapelOak.darker(0.3))},
            .face = {-200, -120, 400, 260},
            .cavity = around({0, 40}, 160, 120)};
}

// The organ bench, its cushion worn by the lord's late organist.
Picture organBench() {
    return Picture()
        .contactShadow({0, 0}, 180)
        .column(box({-80, -50, 14, 50}), chapelOak.darker(0.2), 1.4)
        .column(box({66, -50, 14, 50}), chapelOak.darker(0.2), 1.4)
        .add(padded(box({-90, -66, 180, 20}, 6), wine));
}

// ---- Props of the vestry

// The press where the vestments hang: tall doors with four dials of card-sign enamel in their rail.
Prop vestmentPress() {
    Prop press = cabinet(chapelOak, brass);
    press.body.add(flourish({0, -176}, 120, gold));
    return press;
}

// A rack on the wall for the sexton's long tools: two brass hooks and a shelf.
Prop poleRack() {
    Picture body;
    body.plate({-200, -40, 400, 24}, chapelOak, 4)
        .stroke(svg("M-150-16V10Q-150 26-134 26"), brass.base, 7)
        .stroke(svg("M150-16V10Q150 26 134 26"), brass.base, 7)
        .add(books(90, 3), {-140, -40})
        .add(candles(), {120, -40}, 0.8);
    return {.body = body, .face = around({0, 60}, 300, 80), .cavity = around({0, 60}, 320, 100)};
}

// ---- The hymn book

Prop hymnPages(const Code& tune) {
    Prop opened = book(hymnBinding, gold);
    const Rect page{-146, -132, 326, 262};
    Picture leaf = sheet(box(page, 3), vellum);
    // The staff of the hymn, and under it the names of its notes, written by the lord.
    for (int line = 0; line < 5; ++line)
        leaf.stroke(art::line({-120, -118 + line * 9.0}, {160, -118 + line * 9.0}), ink.faded(0.5), 1.4);
    const double heights[] = {-82, -100, -118, -109, -82};
    for (int note = 0; note < 5; ++note) {
        const Point head{-80 + note * 54.0, heights[note] + 0};
        leaf.fill(ellipse(around(head, 16, 12)), ink).stroke(line(head + Point{7, 0}, head + Point{7, -30}), ink, 2);
    }
    leaf.add(compartment(around({20, 72}, 220, 90), wine.darker(0.4)));
    leaf.add(Picture().fit(clueRow(tune), around({20, -20}, 300, 80)));
    opened.contents = leaf;
    opened.cavity = around({20, 72}, 210, 84);
    return opened;
}

// ---- Scenes

void drawNave(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, violetStone.darker(0.1)},
                  .floor = {Pattern::Flagstones, stone.darker(0.45)},
                  .ceiling = Ceiling::Vault,
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = moonlight,
                  .lamp = {359, 120},
                  .gloom = 0.82,
                  .dressing = Picture().add(carpet(wine, 120, 200), {359, 430})};
    room.leftWall.add(window({.kind = WindowKind::Stained, .width = 46, .height = 130, .distance = Distance::Forest}),
                      {60, 170});
    room.rightWall.add(doorway(chapelOak, 70, 160, rgb(0x2A1A30)), {70, 300});
    ScreenArt& scene = art.scene("main1", interior(room));
    scene.add(lightShaft(200, {360, 440}, moonGlow), {360, 170});
    scene.add(altar(violetStone, 200), {359, 345});
    scene.onWall("zoom4", {359, 130}, 110,
                 {roseWindow(), inlay(0, 120),
                  ringBoard({.faces = counters(
                                 iconSymbols({"rose", "sun", "card-ace-hearts", "card-ace-spades", "card-ace-clubs"},
                                             {rose, glassGold, glassRuby, glassBlue, glassGreen}),
                                 nightIron),
                             .rings = {{{0, -74}, 54, 180, {-150, -150}, glassRuby},
                                       {{47, 7}, 54, 300, {150, 60}, glassBlue},
                                       {{-47, 7}, 54, 60, {-150, 60}, glassGreen}},
                             .size = 34})});
    scene.on("zoom5", scene.add(pedestal(violetStone, 10), {359, 254})[0], 0.5, 60,
             {chapelReliquary(), dials(codes.reliquary)});
    scene.onWall("zoom3", {170, 160}, 90, stainedWindow(cluePart(codes.press, {0, 1}), glassGold));
    scene.onWall("zoom1", {530, 170}, 70, hymnBoard(clueRow(codes.pew)));
    scene.onFloor("zoom2", {190, 440}, 150, {familyPew(), dials(codes.pew)});
    scene.add(bench(chapelOak, 170), {520, 450});
    scene.onFloor("zoom6", {620, 440}, 90, {almsBox(), dials(codes.alms)});
    scene.onFloor("zoom7", {90, 400}, 80, font());
    scene.onFloor("vdoor", {640, 330}, 150, {door(chapelOak, nightIron), keyhole()});
    scene.passage("main3", {640, 260}, Sign::Right, {600, 200, 80, 120});
    scene.passage("main2", {60, 250}, Sign::Up, {20, 190, 70, 110});
}

void drawLoft(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Panelling, chapelOak.darker(0.35)},
                  .floor = {Pattern::Boards, chapelOak.darker(0.3)},
                  .ceiling = Ceiling::Beams,
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = lamplight,
                  .lamp = {300, 220},
                  .gloom = 0.8};
    room.leftWall.add(railings(120, 80, nightIron), {70, 330});
    ScreenArt& scene = art.scene("main2", interior(room));
    scene.onWall("zoom11", {359, 150}, 170, {organFront(), hollows({{0.29, 0.45}, {0.5, 0.45}, {0.71, 0.45}}, 0, 90)});
    scene.onWall("zoom9", {170, 150}, 100, pipeTower(codes.reliquary, {0, 1}));
    scene.onWall("zoom12", {548, 150}, 100, pipeTower(codes.reliquary, {2, 3}));
    scene.onFloor("zoom8", {359, 400}, 150,
                  {organConsole(), hollows({{0.04, 0.2}, {0.96, 0.0}}, 0, 80),
                   keyBoard(codes.tune, {.columns = 7, .keys = ivory, .lamps = true})});
    scene.add(organBench(), {359, 430}, 0.6);
    scene.onFloor("zoom10", {590, 440}, 130,
                  {bellBeam(), inlay(0, 90), tileBoard({.faces = bellFaces(), .columns = 6, .ground = chapelOak})});
    scene.add(candles(), {150, 330});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawVestry(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Limewash, painted(0xB8AEC8)},
                  .floor = {Pattern::Flagstones, stone.darker(0.3)},
                  .ceiling = Ceiling::Beams,
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = lamplight,
                  .lamp = {420, 200},
                  .gloom = 0.75,
                  .back = narrowRoom};
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.onFloor("zoom13", {250, 340}, 170, {vestmentPress(), dials(codes.press)});
    scene.onWall("zoom14", {470, 150}, 80, stainedWindow(cluePart(codes.press, {2, 3}), glassGreen));
    scene.onWall("zoom15", {470, 280}, 90, poleRack());
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", hymnPages(codes.tune));
    Picture marks;
    marks.add(notchedStick(), {}, 3.4);
    art.view("iner2", Prop{.body = Picture().add(sheet(box(around({}, 420, 280)), vellum)),
                           .face = around({}, 360, 200),
                           .cavity = around({}, 360, 200)}
                          .showing(clueRow(codes.alms)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.pew = art.code("zoom2", romanNumerals(12), icon("musical-notes", gold)),
                      .press = art.code("zoom13", cardSuits(4), icon("window", glassGold)),
                      .reliquary = art.code("zoom5", bars(5), icon("pipe-organ", brass)),
                      .alms = art.code("zoom6", tallies(9), icon("coins", gold)),
                      .tune = sequenceOf(art, "zoom8", letters("CDEFGAB"), icon("open-book", gold))};
    drawNave(art, codes);
    drawLoft(art, codes);
    drawVestry(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level05
