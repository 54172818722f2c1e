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

// Lying on its side, as it is found; it stands upright again in the organ's front.
Picture brassPipe() {
    return Picture().add(organPipe(brass, 190, 36), {}, 0.95, -90);
}

// A draw-stop of the organ: a turned ebony shank with an ivory face.
Picture drawStop() {
    return Picture()
        .roller(box({-46, -9, 70, 18}, 6), ebony, 1.6)
        .solid(ellipse(around({30, 0}, 28, 56)), ebony.darker(0.2), 1.6)
        .solid(ellipse(around({34, 0}, 22, 46)), ivory, 1.4)
        .fill(circle({34, 0}, 6), ink.faded(0.5));
}

// The short, stout lever that pumps the organ's bellows: a turned oak grip at one end, bound in iron, and a flat iron
// tongue at the other that goes into its socket. Nothing on it is hooked or ringed, so it cannot pass for the pole.
Picture pumpLever() {
    return Picture()
        .roller(box({-40, -11, 84, 22}, 6), oak, 1.6)
        .ball({-52, 0}, 17, oak.darker(0.2))
        .fill(box({-30, -12, 7, 24}), nightIron.base)
        .fill(box({20, -12, 7, 24}), nightIron.base)
        .roller(box({42, -7, 30, 14}, 2), nightIron, 1.6)
        .fill(circle({60, 0}, 3.5), ink);
}

// A bell rope: its woollen grip striped red and white, and a coil of rope above it.
Picture bellPull() {
    Picture rope;
    rope.icon("rope-coil", around({0, -30}, 74), painted(0xC9A46A)).roller(box({-12, 6, 24, 52}, 10), paper, 1.6);
    for (const double y : {16.0, 32.0, 48.0}) rope.fill(box({-12, y - 4, 24, 7}), ruby.base);
    return rope;
}

// A window pole: a long, slim ash staff with a brass crook at its head, open like a shepherd's, to catch a ring.
const Path poleCrook = svg("M58-4Q78-6 80-26Q80-44 64-44Q52-42 54-30");

Picture hookedPole() {
    return Picture()
        .roller(box({-78, -5, 140, 10}, 5), pine.darker(0.1), 1.4)
        .roller(box({-82, -6, 10, 12}, 3), brass, 1.2)
        .stroke(poleCrook, ink, 10)
        .stroke(poleCrook, brass.base, 7)
        .roller(box({54, -6, 12, 12}, 3), brass, 1.2);
}

// Where the pole goes on the shutter: the hollow of the pole, its crook chalked in, so that it reads as the pole.
Picture poleHollow() {
    return hollowFor(hookedPole()).add(chalkedLines(poleCrook, 3));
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
    // The numbers are painted on a pale card slid into the board's grooves.
    body.plate(around({0, 30}, 236, 166), ivory, 4, 1.4);
    return Prop{.body = body, .face = around({0, 30}, 240, 170), .cavity = around({0, 30}, 236, 170)}.showing(hymns);
}

// The family's box pew: panelled sides and a little door with a brass latch.
Prop familyPew() {
    Picture body;
    body.contactShadow({0, 160}, 440);
    // The family's cushioned bench shows over the pew's high sides, between its two carved end posts.
    body.add(padded(box({-200, -112, 400, 34}, 10), wine)).add(stitches({-190, -106, 380, 20}, gold.base));
    for (const double x : {-222.0, 206.0}) {
        body.column(box({x, -130, 16, 70}, 3), chapelOak.darker(0.1), 1.6)
            .solid(svg("M" + std::to_string(x - 4) + " -130Q" + std::to_string(x + 8) + " -170 " +
                       std::to_string(x + 20) + " -130z"),
                   chapelOak.lighter(0.1), 1.6);
    }
    body.add(timber({-220, -70, 440, 230}, chapelOak, 7))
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

// The round window over the altar: three lobes of tracery that meet in its middle. At night an oak shutter covers it,
// with an iron ring at its foot for the hook of a window pole; pulled away, it bares the glass, whose panes turn in
// their lobes. Once every lobe is glazed in one colour, the sill under the window gives up what lies hidden in it.
Prop roseWindow() {
    Picture body;
    body.solid(circle({0, -20}, 170), violetStone, 3)
        .fill(circle({0, -20}, 152), radial({-30, -60}, 170, rgb(0x8A4FC0), rgb(0x24123E)))
        .stroke(circle({0, -20}, 152), ink, 5);
    for (int spoke = 0; spoke < 16; ++spoke) {
        const double turn = spoke * 22.5 * std::numbers::pi / 180;
        const Point way{std::sin(turn), -std::cos(turn)};
        body.stroke(line(Point{0, -20} + way * 118, Point{0, -20} + way * 150), violetStone.light, 4);
    }
    body.plate({-110, 146, 220, 22}, violetStone, 3);
    // The shutter is painted as the night sky, with the family's raven under the violet moon.
    Picture shutter;
    shutter.solid(circle({0, -20}, 152), plum.darker(0.3), 4)
        .stroke(circle({0, -20}, 136), gold.base.faded(0.7), 3)
        .fill(circle({40, -70}, 30), moonGlow.faded(0.85))
        .icon("raven", around({-20, -10}, 110), ink.faded(0.9));
    for (const Point star : {Point{-90, -80}, Point{-50, -120}, Point{90, -10}, Point{-100, 30}, Point{60, 50}})
        shutter.fill(art::star(star, 3, 7, 5), gold.light);
    shutter.stroke(circle({0, 112}, 14), ink, 8).stroke(circle({0, 112}, 14), nightIron.base, 5);
    return {.body = body,
            .contents = compartment(around({0, 157}, 150, 22), ebony),
            .leaves = {fading(shutter)},
            .face = around({-50, 108}, 160, 60),
            .cavity = around({0, 140}, 150, 50)};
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
        .stroke(line({-150, -36}, {150, -36}), nightIron.dark, 10)
        .stroke(line({-150, -36}, {150, -36}), nightIron.base, 7);
    const Picture lid = Picture()
                            .plate({-160, -110, 320, 34}, chapelOak.lighter(0.08), 5)
                            .fill(box({-40, -98, 80, 8}, 3), ink)
                            .stroke(line({-160, -94}, {160, -94}), nightIron.base, 5);
    return {.body = body,
            .contents = compartment({-140, -76, 280, 40}, wine.darker(0.5)),
            .leaves = {lifting(lid, Picture().plate({-160, -110, 320, 34}, chapelOak.darker(0.4), 5), 90)},
            .face = {-130, -34, 260, 104},
            .faceOnLeaf = false,
            .cavity = {-130, -78, 260, 44},
            .trim = nightIron};
}

// A long robe hung from a peg, its folds falling to the hem.
Picture robe(const Material& cloth) {
    Picture hung;
    hung.ball({0, -4}, 5, brass).add(draped(svg("M-14 0H14L40 170H-40z"), cloth, 5));
    hung.add(draped(svg("M-40 0H40L30 50H-30z"), cloth.lighter(0.1), 3), {0, 0}, 0.6);
    return hung;
}

// The vestry's door: oak planks under a pointed head, hung on long iron straps in an arch of the chapel's stone. It
// swings in on the candlelit vestry, where the clergy's robes hang on their pegs.
Prop vestryDoor() {
    const Rect slab{-112, -150, 224, 312};
    Picture leaf;
    leaf.within(lancet(slab), planks(slab, 5, chapelOak, Run::Down)).stroke(lancet(slab), ink, 3);
    for (const double y : {-60.0, 100.0})
        leaf.stroke(svg("M-104 " + std::to_string(y) + "H60"), ink, 14)
            .stroke(svg("M-104 " + std::to_string(y) + "H60"), nightIron.base, 10)
            .ball({60, y}, 6, nightIron);
    leaf.ball({86, 30}, 8, nightIron);
    Picture beyond;
    beyond.fill(lancet(slab), rgb(0x2A1E2A))
        .within(lancet(slab), Picture()
                                  .fill(box({slab.x, 112, slab.w, 50}), stone.darker(0.7).base)
                                  .stroke(line({slab.x, 112}, {slab.right(), 112}), ink.faded(0.6), 2)
                                  .add(robe(wine.darker(0.2)), {-64, -50}, 0.85)
                                  .add(robe(violetStone.darker(0.35)), {-18, -50}, 0.85)
                                  .fill(box(slab), black.faded(0.4)))
        .glow(around({30, 40}, 220, 260), firelight.faded(0.45));
    Picture arch;
    arch.solid(svg("M-150 168V-40Q-150-150 0-176Q150-150 150-40V168H116V-40Q112-128 0-150Q-112-128-116-40V168z"),
               stone.darker(0.1), 2.5)
        .add(engraved(svg("M-133 160V-40Q-130-138 0-163Q130-138 133-40V160"), 1.5));
    return {.body = Picture().contactShadow({0, 166}, 260).add(beyond),
            .contents = Picture(),
            .leaves = {swingingIn(leaf, Side::Left)},
            .front = arch,
            .face = {-95, -10, 190, 150},
            .cavity = {-70, -30, 160, 160},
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
        .add(fieldedPanel({-104, -140, 208, 90}, chapelOak))
        .plate({-200, -40, 400, 16}, chapelOak.lighter(0.1), 4)
        .plate({-210, 110, 420, 50}, chapelOak.darker(0.2), 4);
    // The stop jambs either side of the music desk; the right one has lost its second stop.
    for (const double x : {-160.0, 160.0}) {
        body.recess({x - 44, -146, 88, 100}, chapelOak.darker(0.5), 4);
        for (int row = 0; row < 3; ++row) {
            if (x > 0 && row == 1) continue;
            body.add(drawStop(), {x, -128.0 + row * 32}, 0.6, x > 0 ? 0.0 : 180.0);
        }
    }
    // Blank music paper on the desk: the lord wrote his hymn in the hymn book, not here.
    Picture paper = sheet(box(around({0, -96}, 150, 80)), vellum);
    for (int system = 0; system < 3; ++system)
        for (int line = 0; line < 5; ++line)
            paper.stroke(art::line({-66, -126 + system * 22 + line * 3.5}, {66, -126 + system * 22 + line * 3.5}),
                         ink.faded(0.35), 0.8);
    body.add(paper);
    const Picture drawer = Picture().plate({-120, 116, 240, 38}, chapelOak.lighter(0.05), 4).ball({0, 135}, 7, brass);
    return {.body = body,
            .contents = compartment({-120, 116, 240, 38}, wine.darker(0.4)),
            .leaves = {sliding(drawer, {0, 40})},
            .face = {-200, -20, 400, 124},
            .faceOnLeaf = false,
            .cavity = around({0, 135}, 200, 40),
            .trim = ivory};
}

// A tower of the organ's pipes in flats of rising pipes, one flat for each of the reliquary's bars. Each flat stands on
// a gilt foot that numbers its place among the four and paints its level in bars.
Prop pipeTower(const Code& code, const std::vector<int>& places) {
    Picture body;
    body.dropShadow(box({-200, -150, 400, 310}), 6)
        .solid(lancet({-200, -166, 400, 326}), chapelOak.darker(0.25), 3)
        .add(fretwork({-170, -136, 340, 30}, gold.base.faded(0.8)))
        .recess({-180, -100, 360, 190}, ebony.darker(0.4), 6)
        .add(motifBadge(code.motif), {0, -122}, 0.3);
    const double flat = 360.0 / places.size();
    Picture feet;
    feet.fill(box({-180, 96, 360, 60}), chapelOak.darker(0.4).base);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const int pipes = code.answer[places[index]];
        const double left = -180 + flat * index;
        const double width = (flat - 30) / 5;
        const double first = left + flat / 2 - width * pipes / 2;
        for (int pipe = 0; pipe < pipes; ++pipe) {
            const double height = 60 + 24 * pipe;
            body.add(organPipe(pipeTin, height, width * 0.78), {first + width * (pipe + 0.5), 84 - height / 2});
        }
        const Rect foot{left + 14, 96, flat - 28, 60};
        feet.plate(foot, gold, 5)
            .fill(circle({foot.x + 26, foot.centre().y}, 17), ink.faded(0.85))
            .text(std::to_string(places[index] + 1), around({foot.x + 26, foot.centre().y}, 30, 30),
                  {.size = 22, .color = gold.light})
            .fit(code.symbol(places[index]), around({foot.centre().x + 20, foot.centre().y}, 90, 48));
    }
    return Prop{.body = body, .face = {-180, 96, 360, 60}, .cavity = {-180, 96, 360, 60}}.showing(feet);
}

// The bells that the lord's father brought in from the old tower, hung low on a beam so that they could be rung from
// the loft. The rope that works their hammers has gone from its wheel; once the bells hang in order and the rope is
// back, they ring, and the lid of the box under the beam springs up.
Prop bellBeam() {
    Picture body;
    body.contactShadow({0, 166}, 460)
        .column(box({-226, -150, 24, 316}, 4), chapelOak.darker(0.2), 2)
        .column(box({202, -150, 24, 316}, 4), chapelOak.darker(0.2), 2)
        .plate({-236, -166, 472, 30}, chapelOak, 4)
        .add(grain({-230, -162, 460, 22}, Run::Across, 2));
    for (int hook = 0; hook < 6; ++hook) {
        const double x = -170 + hook * 68;
        body.stroke(line({x, -136}, {x, -112}), nightIron.dark, 6)
            .stroke(line({x, -136}, {x, -112}), nightIron.base, 3);
    }
    // The wheel of the hammers, at the end of the beam, with the groove where the rope runs.
    body.solid(circle({170, 20}, 34), chapelOak.lighter(0.1), 2)
        .stroke(circle({170, 20}, 27), ink.faded(0.6), 3)
        .solid(circle({170, 20}, 8), nightIron, 1.5)
        .add(timber({-150, 104, 250, 62}, chapelOak.darker(0.1), 2));
    // Under the wheel the rope's place waits from the first, a hollow with a chalk line up to the groove, so that the
    // bells coming right later only wakes it and brings nothing new to take.
    body.add(chalkedLines(svg("M170 47V56"), 3))
        .add(Picture().fit(hollowFor(bellPull()), around({170, 80}, 73.6, 73.6)));
    // The box's front bears a brass plate with a bell on it: it is the bells that open it.
    body.ball({-25, 146}, 17, brass).add(bell(22, bronze.darker(0.3)), {-25, 140});
    const Picture lid = Picture().plate({-156, 98, 262, 20}, chapelOak.lighter(0.1), 3);
    return {.body = body,
            .contents = compartment({-140, 112, 230, 48}, wine.darker(0.4)),
            .leaves = {lifting(lid, Picture().plate({-156, 98, 262, 20}, chapelOak.darker(0.3), 3), 60)},
            .face = {-204, -112, 408, 110},
            .faceOnLeaf = false,
            .cavity = around({-25, 136}, 220, 44)};
}

// Each bell on its strap, smaller by a step from the first to the sixth, with its number cast on its waist.
Symbols bellFaces() {
    Symbols faces;
    for (int size = 1; size <= 6; ++size) {
        const double width = 100 - size * 9;
        Picture face;
        face.stroke(line({0, -50}, {0, -30}), ink, 7)
            .stroke(line({0, -50}, {0, -30}), painted(0x6A4A2A).base, 4)
            .add(bell(width, bronze), {0, -30})
            .fill(circle({0, -30 + width * 0.55}, 11), ink.faded(0.6))
            .text(std::to_string(size), around({0, -30 + width * 0.55}, 22, 22), {.size = 16, .color = gold.light});
        faces.push_back(face);
    }
    return faces;
}

// The bells on their hooks. Hung in order, they shine from within and go on shining, so that the beam shows that
// they are right before the rope is back.
Fitting hungBells() {
    const std::vector<Point> places{{0.083, 0.5}, {0.25, 0.5}, {0.417, 0.5}, {0.583, 0.5}, {0.75, 0.5}, {0.917, 0.5}};
    const Fitting board =
        tileBoard({.faces = bellFaces(), .places = places, .size = 64, .ground = chapelOak.darker(0.45)});
    return [board, places](Mount& mount) {
        board.draw()(mount);
        Picture shine;
        for (const Point& place : places) shine.glow(around(mount.area.at(place.x, place.y), 86), rgb(0xFFE27A, 0.4));
        mount.clip.put(shine).from(mount.first).fadeIn(mount.first, mount.first + 12);
    };
}

// The organ's front: three flats of display pipes between carved towers, with three gaps where pipes were pulled.
// With the pipes back and the hymn sounding, the middle of the front swings open on the tower stair.
Prop organFront() {
    Picture body;
    body.plate({-236, -166, 472, 332}, chapelOak.darker(0.2), 8).fill(box({-200, -120, 400, 260}), rgb(0x120A1C));
    // Behind the front: the tower's stone stair, winding up towards a slit of moonlight.
    Picture stair;
    stair.add(masonry({-200, -120, 400, 260}, 6, 5, violetStone.darker(0.45)))
        .fill(lancet({60, -110, 40, 90}), moonGlow.faded(0.5))
        .glow(around({80, -70}, 200, 160), moonGlow.faded(0.35));
    for (int step = 0; step < 8; ++step) {
        const double y = 110 - step * 27.0;
        const double left = -150 + step * 22.0;
        stair.plate({left, y, 170 - step * 12.0, 24}, violetStone.darker(0.05 + step * 0.05), 3, 1.6)
            .fill(box({left, y + 24, 170 - step * 12.0, 6}), ink.faded(0.4));
    }
    stair.add(tube(svg("M-170 70Q-40-10 40-110"), 6, painted(0xC9A46A)));
    body.add(stair);
    // The front is one door, hung on its left side, that carries the whole rank of pipes.
    Picture door;
    door.plate({-200, -120, 400, 260}, chapelOak, 4);
    const double heights[] = {150, 170, 190, 210, 190, 170, 150};
    for (int index = 0; index < 7; ++index) {
        if (index == 1 || index == 3 || index == 5) continue;
        door.add(organPipe(pipeTin, heights[index], 40), {-171 + index * 57.0, 130 - heights[index] / 2});
    }
    door.add(flourish({-100, -100}, 150, gold)).add(flourish({100, -100}, 150, gold));
    return {.body = body,
            .contents = Picture(),
            .leaves = {swinging(door, Side::Left, chapelOak.darker(0.3))},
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
    body.dropShadow(box({-210, -30, 420, 150}, 6), 5)
        .plate({-210, -30, 420, 150}, chapelOak.darker(0.3), 6)
        .add(grain({-200, -20, 400, 130}, Run::Across, 6))
        .plate({-220, -40, 440, 24}, chapelOak, 4)
        .stroke(svg("M-150-16V10Q-150 26-134 26"), brass.base, 7)
        .stroke(svg("M150-16V10Q150 26 134 26"), brass.base, 7)
        .add(candles(), {-150, -40}, 0.8)
        .add(candles(), {150, -40}, 0.8);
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
    const double heights[] = {-91, -82, -73, -77.5, -91};
    leaf.stroke(art::line({10, -73}, {42, -73}), ink.faded(0.7), 1.6);
    for (int note = 0; note < 5; ++note) {
        const Point head{-80 + note * 54.0, heights[note]};
        leaf.fill(ellipse(around(head, 16, 12)), ink).stroke(line(head + Point{7, 0}, head + Point{7, -30}), ink, 2);
    }
    leaf.add(compartment(around({20, 72}, 220, 90), wine.darker(0.4)));
    leaf.add(Picture().fit(clueRow(tune), around({20, -20}, 300, 80)));
    opened.contents = leaf;
    opened.cavity = around({20, 72}, 210, 84);
    return opened;
}

// The panes of the rose window: a rose at the middle, gold suns in the tracery eyes, and a lobe each of ruby lilies,
// blue doves and green oak leaves.
Subject roseSubject() {
    constexpr double radius = 44;
    const double across = radius * std::sqrt(3.0) / 2;
    RingBoard board{.faces = counters(iconSymbols({"rose", "sun", "trefoil-lily", "dove", "oak-leaf"},
                                                  {rose, glassGold, glassRuby, glassBlue, glassGreen}),
                                      nightIron),
                    .rings = {{{0, -radius + 6}, radius, 180, {-120, -100}, glassRuby},
                              {{across, radius / 2 + 6}, radius, 300, {120, 90}, glassBlue},
                              {{-across, radius / 2 + 6}, radius, 60, {-120, 90}, glassGreen}},
                    .size = 30};
    return Subject(roseWindow(), inlay(0, 150, poleHollow()),
                   Fitting(ringBoard(board)).in(around({0, -20}, 212, 212)).kept())
        .opensIn(1);
}

// ---- Scenes

// A plain pew seen from behind: its back, its ends and no door.
Picture pewRow(double width, const Material& wood) {
    Picture pew;
    pew.contactShadow({0, 0}, width + 20)
        .add(timber({-width / 2, -70, width, 70}, wood, 3))
        .plate({-width / 2 - 6, -78, width + 12, 12}, wood.lighter(0.12), 4);
    for (const double x : {-width / 2 - 4, width / 2 - 10})
        pew.solid(svg("M" + std::to_string(x) + " 0V-92Q" + std::to_string(x + 7) + " -104 " + std::to_string(x + 14) +
                      " -92V0z"),
                  wood.darker(0.15), 1.6);
    return pew;
}

// The stair up to the organ loft, climbing the nave's left wall behind a stone arch.
Picture loftStair() {
    Picture stair;
    stair.add(stoneArchway(violetStone, 84, 190, rgb(0x2A1C3C)));
    for (int step = 0; step < 6; ++step)
        stair.plate({-40 + step * 6.0, -24.0 - step * 26, 80 - step * 12.0, 18}, violetStone.darker(0.1 + step * 0.06),
                    2, 1.2);
    return stair;
}

void drawNave(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, painted(0x6C687A)},
                  .floor = {Pattern::Flagstones, stone.darker(0.45)},
                  .ceiling = Ceiling::Vault,
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = moonlight,
                  .lamp = {359, 120},
                  .gloom = 0.82,
                  .dressing = Picture().add(carpet(wine, 110, 220), {359, 440})};
    room.leftWall.add(loftStair(), {60, 330});
    room.leftWall.add(sconce(firelight), {120, 190});
    room.rightWall.add(banner("raven", plum, 150), {40, 150});
    room.rightWall.add(sconce(firelight), {110, 190});
    ScreenArt& scene = art.scene("main1", interior(room));
    scene.add(lightShaft(210, {360, 450}, moonGlow), {359, 190});
    const auto table = scene.add(altar(violetStone, 200), {359, 345});
    scene.add(candles(), {286, 250}, 0.9);
    scene.add(candles(), {432, 250}, 0.9);
    scene.add(hangingLantern(60, firelight), {230, 44});
    scene.add(hangingLantern(60, firelight), {488, 44});
    scene.onWall("zoom4", {359, 122}, 110, roseSubject());
    scene.on("zoom5", table[0], 0.5, 62, {chapelReliquary(), dials(codes.reliquary)});
    scene.onWall("zoom3", {176, 160}, 90, stainedWindow(cluePart(codes.press, {0, 1}), glassGold));
    scene.onWall("zoom1", {542, 176}, 70, hymnBoard(clueRow(codes.pew)));
    // Two rows of pews each side of the aisle; the family's own stands in front on the left.
    for (const double x : {245.0, 473.0}) scene.add(pewRow(170, chapelOak.darker(0.25)), {x, 372});
    scene.add(pewRow(190, chapelOak.darker(0.1)), {487, 410});
    scene.onFloor("zoom2", {220, 450}, 150, {familyPew(), dials(codes.pew)});
    scene.onFloor("zoom6", {600, 456}, 92, {almsBox(), dials(codes.alms)});
    scene.onFloor("zoom7", {120, 420}, 78, font());
    scene.onFloor("zoom16", {640, 330}, 150, {vestryDoor(), keyhole()});
    scene.passage("main3", {640, 260}, Sign::Right, {600, 200, 80, 120});
    art.screen("zoom16").passage("main3", {359, 200}, Sign::Up, {300, 120, 118, 200});
    scene.passage("main2", {58, 250}, Sign::Up, {24, 200, 68, 110});
}

void drawLoft(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Panelling, chapelOak.darker(0.35)},
                  .floor = {Pattern::Boards, chapelOak.darker(0.3)},
                  .ceiling = Ceiling::Beams,
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = lamplight,
                  .lamp = {359, 230},
                  .gloom = 0.8};
    // The loft's balustrade on the left looks down into the nave; the tower's wall on the right has a slit of sky.
    room.leftWall.add(railings(130, 90, nightIron), {70, 330});
    room.leftWall.add(sconce(firelight), {70, 180});
    room.rightWall.add(arrowSlit(110, Sky::Night), {60, 170});
    room.rightWall.add(banner("pipe-organ", plum, 120), {115, 190});
    ScreenArt& scene = art.scene("main2", interior(room));
    // The organ's case: a carved crest over the front and its two towers.
    scene.add(Picture()
                  .solid(lancet({110, 34, 498, 90}), chapelOak.darker(0.3), 3)
                  .add(fretwork({150, 84, 418, 26}, gold.base.faded(0.7)))
                  .add(flourish({359, 64}, 180, gold)));
    scene.onWall("zoom11", {359, 162}, 166,
                 {organFront(), hollows({{0.215, 0.6}, {0.5, 0.56}, {0.785, 0.6}}, 0, 190, {}, 90)});
    scene.onWall("zoom9", {178, 170}, 100, pipeTower(codes.reliquary, {0, 1}));
    scene.onWall("zoom12", {540, 170}, 100, pipeTower(codes.reliquary, {2, 3}));
    scene.onFloor("zoom8", {359, 400}, 150,
                  {organConsole(), Fitting(hollows({{0.04, 0.2}, {0.9, -0.613}}, 0, 70)).kept(),
                   keyBoard(codes.tune, {.columns = 7, .keys = ivory, .lamps = true})});
    scene.add(organBench(), {359, 430}, 0.6);
    scene.add(candles(), {300, 292}, 0.6);
    scene.add(candles(), {418, 292}, 0.6);
    scene.onFloor("zoom10", {580, 446}, 128,
                  {bellBeam(), Fitting(hungBells()).kept(), Fitting(inlay(0, 80)).in(around({170, 80}, 80, 100))});
    scene.add(hangingLantern(50, firelight), {170, 44});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawVestry(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Plaster, painted(0x6A5A7E)},
                  .floor = {Pattern::Flagstones, stone.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Panelling, chapelOak.darker(0.3)},
                  .trim = chapelOak,
                  .table = chapelOak,
                  .light = lamplight,
                  .lamp = {430, 210},
                  .gloom = 0.78,
                  .back = narrowRoom,
                  .dressing = Picture().add(carpet(plum, 160, 70), {380, 430})};
    // The clergy's robes on their pegs along the left wall.
    for (const double x : {30.0, 78.0}) room.leftWall.add(robe(x < 50 ? wine : violetStone.darker(0.2)), {x, 150});
    room.rightWall.add(sconce(firelight), {60, 200});
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.onFloor("zoom13", {260, 340}, 170, {vestmentPress(), dials(codes.press)});
    scene.onWall("zoom14", {470, 140}, 80, stainedWindow(cluePart(codes.press, {2, 3}), glassGreen));
    scene.onWall("zoom15", {462, 262}, 120, poleRack());
    scene.add(table(chapelOak, 110), {560, 450});
    scene.add(candles(), {560, 352}, 0.9);
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", hymnPages(codes.tune));
    // The sexton's stick, notched in fives as he counted; the marks have a badge burnt in beside them.
    Picture stick;
    stick.dropShadow(box({-230, -80, 460, 160}, 70), 8)
        .roller(box({-230, -80, 460, 160}, 70), painted(0xC7A26E), 2.4)
        .add(grain({-200, -70, 400, 140}, Run::Across, 4));
    art.view("iner2", Prop{.body = stick, .face = around({}, 380, 130), .cavity = around({}, 380, 130)}.showing(
                          clueRow(codes.alms)));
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
