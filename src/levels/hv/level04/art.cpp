// The fourth night: the ballroom of mirrors, the lord's bedroom and the lady's dressing room. The great mirror of the
// ballroom lies in pieces about the rooms; made whole again, it shows a passage that the house does not.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/hv/level04/room.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"

namespace vantorels::levels::hv::level04 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material ivoryPaint = painted(0xD8CDB4);
constexpr Material roseSilk = painted(0xB0587A);
constexpr Material deepRose = painted(0x6A2440);
constexpr Material bottleGreen = painted(0x1E4A3A);
constexpr Material moonSilver = painted(0xC9CEE6);
constexpr Material cardStock = painted(0xF2E4D0);
constexpr Material lacquer = painted(0x2A1A3A);

struct Codes {
    Code vanity, wardrobe, musicBox, jewels;
};

// ---- Items

// A shard of the great mirror: a sliver of silvered glass that catches the light.
Picture shard() {
    const Path glassPiece = svg("M-6-58L30-8L12 56L-28 20z");
    // No shadow: its place in the frame is chalked round its own outline, and a shadow would widen that outline.
    return Picture()
        .outlined(glassPiece, gradient({-30, -50}, {30, 40}, moonSilver.light, moonSilver.dark), 2.5)
        .stroke(svg("M-4-40L18-8M-16 16L6 36"), white.faded(0.85), 3);
}

// A winding key for a music box: a butterfly bow on a square shank.
Picture windingKey() {
    const Path bow = svg("M0-6C-20-40-52-30-46-6C-52 18-20 26 0 6C20 26 52 18 46-6C52-30 20-40 0-6z");
    return Picture()
        .solid(bow, gold, 2.5)
        .stroke(svg("M-26-8H-14M14-8H26"), gold.dark, 3)
        .column(box({-7, 6, 14, 46}, 2), gold, 2)
        .plate({-10, 44, 20, 14}, gold.darker(0.2), 2);
}

// A candle in its chamberstick, burning.
Picture litCandle() {
    return Picture()
        .glow(around({0, -54}, 70, 80), lamplight.faded(0.6))
        .solid(ellipse(around({0, 40}, 90, 24)), silver, 2)
        .column(box({-14, -30, 28, 72}, 4), cardStock, 2)
        .stroke(line({0, -30}, {0, -38}), ink, 2)
        .fill(svg("M0-70Q12-50 0-38Q-12-50 0-70z"), amber.light)
        .stroke(svg("M40 36Q56 24 46 10"), silver.dark, 5);
}

// The lady's powder box: a round enamel box with a puff on its lid.
Picture powderBoxLook() {
    return Picture()
        .solid(box({-46, -6, 92, 40}, 10), roseSilk, 2.5)
        .stroke(line({-46, 12}, {46, 12}), gold.base, 3)
        .solid(ellipse(around({0, -8}, 100, 32)), roseSilk.lighter(0.15), 2.5)
        .ball({0, -20}, 14, cardStock, 2);
}

// A dancing card: a little folded card on a silk cord with its pencil.
Picture dancingCardLook() {
    return Picture()
        .dropShadow(box({-34, -46, 68, 92}, 4), 4)
        .solid(box({-34, -46, 68, 92}, 4), cardStock, 2.5)
        .add(flourish({0, -22}, 50, gold))
        .add(engraved(svg("M-20 0H20M-20 12H20M-20 24H12"), 2))
        .stroke(svg("M-30-40Q-60-10-44 40"), roseSilk.base, 3)
        .column(box({-50, 30, 8, 36}, 2), amber, 1.5);
}

// A closed lady's fan, its sticks together.
Picture foldedFan() {
    return Picture()
        .solid(svg("M-6 50L-34-46Q0-58 34-46L6 50z"), deepRose.lighter(0.2), 2.5)
        .add(engraved(svg("M0 48L-20-48M0 48L0-54M0 48L20-48"), 1.5))
        .ball({0, 48}, 7, gold)
        .stroke(svg("M0 54Q-10 70 6 74"), gold.base, 3);
}

void drawItems(LevelArt& art) {
    art.item(bedroomKey, key(brass, Bow::Trefoil));
    art.item(candle, litCandle());
    art.item(dressingKey, key(silver, Bow::Heart));
    art.item(powderBox, powderBoxLook());
    art.item(dancingCard, dancingCardLook());
    art.item(fan, foldedFan());
    art.item(musicKey, windingKey());
    art.items({shard1, shard2, shard3, shard4}, shard());
}

// ---- The ballroom

// The great mirror at the head of the ballroom, cracked and with four pieces missing. Whole again, its glass clears
// and shows what the room does not: an arch and a stair that climbs away into the dark.
Prop greatMirror() {
    const Rect pane{-120, -150, 240, 300};
    // Its foot's corners are rounded, so that the gilt's light turns them smoothly instead of ending in a pale notch.
    const Path arched = svg("M0 150H-108Q-120 150-120 138V-60Q-120-150 0-150Q120-150 120-60V138Q120 150 108 150z");
    Picture frame;
    frame.dropShadow(arched, 8)
        .add(tube(arched, 30, gold))
        .add(flourish({0, -160}, 160, gold))
        .ball({0, -166}, 10, gold);
    Picture stair;
    stair.fill(arched, radial({0, 40}, 220, rgb(0x3A2258), rgb(0x0A0614)));
    for (int step = 0; step < 7; ++step) {
        const double y = 140 - step * 26.0;
        const double half = 100 - step * 11.0;
        stair.plate({-half, y - 12, 2 * half, 14}, violetStone.darker(0.1 * step), 2, 1.4);
    }
    // Stone walls close in on the steps, and far down a lantern lights the turn of the stair.
    stair
        .within(arched, Picture()
                            .fill(svg("M-120 150L-60-40V-110L-120-150z"), violetStone.darker(0.5).base)
                            .fill(svg("M120 150L60-40V-110L120-150z"), violetStone.darker(0.6).base))
        .outlined(lancet(around({0, -50}, 90, 120)), rgb(0x05030A), 2)
        .glow(around({0, -40}, 110, 140), moonGlow.faded(0.35))
        .glow(around({34, -60}, 60, 60), lamplight.faded(0.7))
        .add(hangingLantern(16, lamplight), {34, -86}, 0.5);
    Picture glassFace;
    glassFace.fill(arched, gradient({-120, -150}, {120, 150}, moonSilver.light, moonSilver.darker(0.3).base))
        .add(sheen(arched))
        .add(crack({-60, -90}, {10, 40}, 2))
        .add(crack({70, -40}, {-20, 110}, 5));
    // The reflection: the chandelier and the tall windows across the room, faint in the silver.
    glassFace.add(Picture().add(chandelier(40, gold), {0, -150}, 0.9), Pose{.alpha = 0.35});
    for (const double x : {-80.0, 80.0}) glassFace.fill(lancet(around({x, 10}, 40, 110)), moonGlow.faded(0.18));
    return {.body = frame,
            .contents = stair,
            .leaves = {fading(glassFace)},
            .face = pane.inset(10),
            .cavity = around({0, 40}, 160, 160),
            .trim = gold};
}

// The music box on its stand by the dais: two dancers' shoes on its lid and a keyhole for its winding key in front;
// once it is wound, four dials in its place that are steps of the dance.
Prop musicBoxProp() {
    const Rect top{-170, -70, 340, 90};
    const Path outline = svg("M-176 0V-40Q-176-70-146-74H146Q176-70 176-40V0z");
    Picture shell = padded(outline, lacquer);
    shell.add(pinstripe({-156, -60, 312, 50}, gold)).roller(box({-182, -8, 364, 14}, 6), gold);
    // The dancers stand on a little turntable in the middle of the lid.
    const Picture lid = Picture(shell)
                            .solid(ellipse(around({0, -78}, 110, 22)), gold, 2)
                            .icon("ballerina-shoes", around({-22, -112}, 50), rose)
                            .icon("ballerina-shoes", around({22, -112}, 50), silver);
    Prop prop = liddedBox(top, lid, outline, gold, deepRose);
    // Thrown back, the lid shows only its own shape: the dancers step down from it into the box and stand there.
    prop.contents.icon("ballerina-shoes", around({-110, -30}, 46), rose)
        .icon("ballerina-shoes", around({110, -30}, 46), silver);
    prop.body.contactShadow({0, 160}, 340)
        .add(padded(box({-172, 6, 344, 140}, 10), lacquer))
        .add(pinstripe({-156, 18, 312, 116}, gold))
        .add(feet({-172, 6, 344, 140}, 12, gold))
        .icon("musical-notes", around({-150, 40}, 30), gold)
        .icon("musical-notes", around({150, 40}, 30), gold);
    prop.face = {-140, 26, 280, 110};
    prop.trim = gold;
    return prop;
}

// The music stand of the dancing master, with the page of the dance that he left on it.
Prop musicStand(const Picture& steps) {
    Picture stand;
    stand.contactShadow({0, 166}, 160)
        .column(box({-6, 60, 12, 100}), brass, 1.5)
        .add(tube(svg("M-60 164L0 150L60 164"), 8, brass))
        .plate({-200, -150, 400, 220}, brass.darker(0.2), 6)
        .add(sheet(box({-190, -142, 380, 204}, 3), paper));
    Path staves;
    for (const double y : {-130.0, -118.0, -106.0, -94.0, -82.0}) staves.append(line({-176, y}, {176, y}));
    stand.stroke(staves, ink.faded(0.5), 1.5).icon("musical-notes", around({-120, -106}, 40), ink.faded(0.7));
    return Prop{.body = stand, .face = around({0, -10}, 330, 130), .cavity = around({0, -10}, 330, 130)}.showing(steps);
}

// The rose of marble in the middle of the ballroom floor, cut into square tiles. Once it lies whole, it sinks and
// shows the bedroom key in the hollow beneath.
Symbols roseTiles() {
    const Rect all{0, 0, 300, 300};
    Picture rose;
    rose.fill(box(all), radial({150, 150}, 220, marble.light, marble.darker(0.25).base))
        .solid(star({150, 150}, 40, 140, 8), deepRose, 2)
        .solid(star({150, 150}, 20, 90, 8), gold, 2)
        .stroke(circle({150, 150}, 120), ink.faded(0.6), 3)
        .ball({150, 150}, 14, bottleGreen);
    // A stone of its own colour on each point, so that no point's tile is another's turned.
    const art::Material stones[] = {ruby, amethyst, sapphire, emerald, lemon, amber, jade, silver};
    for (int point = 0; point < 8; ++point)
        rose.ball(Point{150, 150} + polar(point % 2 ? 92 : 104, point * 45.0), 9, stones[point], 1.5);
    Symbols tiles = cutUp(rose, 3, 3, marble);
    tiles[8] = Picture();
    return tiles;
}

Prop floorRose() {
    const Rect inside = around({}, 300);
    Picture ground;
    ground.plate(inside.inset(-22), oak.darker(0.3), 6).recess(inside, ebony, 4);
    return {.body = ground,
            .contents = compartment(around({}, 130, 90), deepRose.darker(0.2)),
            .leaves = {sinking(Picture().plate(inside, marble.darker(0.5), 4))},
            .face = inside,
            .cavity = around({}, 120, 80)};
}

// A mirror of the wall, on a pivot: its silvered face and its dark wooden back, with a bold beam of light thrown from
// the glass to one of the eight studs round its rim, so that every way it turns reads at a glance, even small.
Symbols pivotMirrors() {
    Symbols faces;
    for (int turn = 0; turn < 8; ++turn) {
        Picture mirror;
        mirror.ball({}, 48, gold, 2.5).fill(circle({}, 40), rgb(0x1A1226));
        for (int stud = 0; stud < 8; ++stud)
            mirror.add(Picture().ball({0, -44}, stud == turn ? 8 : 3, stud == turn ? ivoryPaint : walnut, 1.5), Point{},
                       1, 45.0 * stud);
        // The beam is a broad wedge of light from the glass to the lit stud, so that it reads even on the goal's card.
        Picture beam;
        beam.outlined(polygon({{-24, 4}, {0, -46}, {24, 4}}), lamplight, 3)
            .solid(ellipse(around({0, 4}, 44, 16)), moonSilver, 2);
        mirror.add(beam, Point{}, 1, 45.0 * turn).ball({}, 5, gold);
        faces.push_back(mirror);
    }
    return faces;
}

// A gilt panel on the wall with a chamberstick and three mirrors on pivots; once they turn the candle's light into
// the little door at the top, it springs open.
Prop sconcePanel() {
    // Low and wide, so that the mirrors' faces can be listed in a row under it, clear of the way back.
    const Rect panel{-200, -115, 400, 230};
    Picture body;
    body.dropShadow(box(panel, 14), 6).plate(panel, lacquer.lighter(0.1), 14).add(pinstripe(panel.inset(16), gold));
    const Picture niche = compartment(around({0, -86}, 90, 46), deepRose.darker(0.3));
    const Picture door = Picture().plate(around({0, -86}, 96, 52), gold, 6).ball({30, -86}, 5, gold.darker(0.3));
    // A bracket for the chamberstick at the lower left, and the beam's way up to the door marked in gilt.
    body.plate({-190, 82, 76, 14}, gold, 4)
        .stroke(polyline({{-152, 40}, {-152, -70}, {-50, -86}}), gold.dark.faded(0.5), 3);
    Picture lit;
    lit.add(niche)
        .glow(around({0, -86}, 150, 80), lamplight.faded(0.8))
        .stroke(polyline({{-152, 20}, {-152, -70}, {-40, -86}}), lamplight.faded(0.9), 6);
    return {.body = body,
            .contents = lit,
            .leaves = {swinging(door, Side::Left, gold.darker(0.3))},
            .face = around({40, 14}, 300, 170),
            .faceOnLeaf = false,
            .cavity = around({0, -86}, 80, 40),
            .trim = gold};
}

// ---- The lord's bedroom

// The lord's last game of chess, still on its table in his bedroom: four of his pieces stand on the first rank, each
// over a number in the board's rim. The board is the table's own, seen from across the room as in its close-up; only
// the pieces are the clue, and they alone are veiled from afar.
Prop chessTable(const Code& code) {
    const Rect tray = around({0, 4}, 360, 280);
    Picture top;
    top.dropShadow(box(tray, 8), 6).plate(tray, walnut, 8).add(pinstripe(tray.inset(10), gold));
    // The board, and in the rim below it a number under each of the four pieces on the first rank.
    const Rect board{-160, -120, 320, 200};
    for (int cell = 0; cell < 40; ++cell) {
        const Rect square = board.cell(cell, 8, 5);
        top.fill(box(square), (cell % 8 + cell / 8) % 2 == 0 ? cardStock.base : walnut.darker(0.3).base);
    }
    top.stroke(box(board), gold.base, 3);
    Picture pieces;
    for (int index = 0; index < code.size(); ++index) {
        const Rect square = board.cell(32 + 2 * index, 8, 5);
        pieces.add(code.symbol(index), square.centre() - Point{0, 4}, 0.44);
        top.ball({square.centre().x, board.bottom() + 26}, 15, cardStock, 1.5)
            .text(std::to_string(index + 1), around({square.centre().x, board.bottom() + 26}, 26, 26),
                  {.size = 20, .color = ink, .face = Face::Sans});
    }
    top.add(motifBadge(code.motif), {136, board.bottom() + 26}, 0.3);
    return {.body = top, .shown = pieces, .face = tray.inset(20), .cavity = tray.inset(14)};
}

// The lady, painted in her ball gown, over the bedroom fireplace.
constexpr people::Person lady{.sex = people::Sex::Woman,
                              .hair = people::Hair::Bun,
                              .hairColor = painted(0x3A2418),
                              .coat = people::Coat::Dress,
                              .coatColor = roseSilk,
                              .trim = gold};

Symbols portraitPieces() {
    const Rect all{0, 0, 300, 300};
    Picture canvas;
    canvas.fill(box(all), radial({150, 110}, 220, rgb(0x5A3A7A), rgb(0x1C0E38)))
        .add(people::bust(lady, {.mood = people::Mood::Calm}), {150, 250}, 0.95)
        .icon("gem-pendant", around({150, 272}, 34), amethyst.lighter(0.2))
        .icon("rose", around({44, 44}, 60), rose)
        .icon("moon", around({256, 44}, 54), gold.lighter(0.2))
        .icon("candle-flame", around({44, 252}, 56), lemon)
        .icon("butterfly", around({256, 252}, 56), sapphire.lighter(0.2))
        // Beside her head too, so that no plain piece of the ground is another turned.
        .icon("crown", around({40, 150}, 46), gold.lighter(0.2))
        .icon("feather", around({262, 150}, 50), rose.lighter(0.3));
    // Cut to the canvas, so that the bust's shoulders below its edge do not stretch the board.
    return cutUp(Picture().within(box(all), canvas), 3, 3, walnut);
}

// The lord's four-poster, its curtains drawn; a tasselled cord draws them back.
Prop fourPoster() {
    Prop drapes = curtain(bottleGreen, gold);
    Picture bed;
    bed.add(compartment(around({0, 14}, 352, 274), bottleGreen.darker(0.5)))
        .add(padded(svg("M-150 40Q-150 10-120 10H120Q150 10 150 40V150H-150z"), cardStock))
        .add(padded(box({-120, -20, 110, 46}, 20), cardStock.lighter(0.1)))
        .add(padded(box({10, -20, 110, 46}, 20), cardStock.lighter(0.1)))
        .add(padded(svg("M-160 70H160V150H-160z"), bottleGreen.lighter(0.15)))
        .add(stitches({-150, 80, 300, 60}, gold.base));
    drapes.contents = bed;
    // The posts and the canopy of the bed stand round the curtains.
    Picture frame;
    for (const double x : {-214.0, 214.0})
        frame.column(box({x - 11, -166, 22, 330}, 5), walnut.darker(0.1), 2).ball({x, -172}, 12, gold);
    frame.plate({-226, -190, 452, 26}, walnut.darker(0.1), 4).add(pinstripe({-220, -186, 440, 18}, gold));
    drapes.body = Picture().contactShadow({0, 166}, 460).add(frame);
    drapes.front.stroke(svg("M190-130Q200-40 186 30"), gold.base, 4).ball({186, 36}, 10, gold);
    drapes.cavity = around({-60, 0}, 120, 50);
    return drapes;
}

// The lord's jewel case, on the low chest beside his bed.
Prop jewelCase() {
    return jewelBox(lacquer, gold);
}

// The door from the bedroom into the lady's dressing room.
Prop dressingDoor() {
    return door(walnut.lighter(0.05), silver);
}

// ---- The dressing room

// The lady's dressing table: a drawer under a lace runner, locked by four jewels.
Prop vanityTable() {
    Prop table = drawers(roseSilk.darker(0.3), gold);
    // A runner of lace along its top, scalloped where it hangs over the edge.
    Path scallops;
    for (double x = -150; x < 150; x += 30) scallops.append(svg("M0 0Q15 14 30 0").transformed({.tx = x, .ty = -150}));
    table.body.add(Picture().fill(box({-150, -160, 300, 10}), cardStock.base).stroke(scallops, cardStock.base, 4));
    return table;
}

// The oval glass over the dressing table. A card is tucked into its frame face to the glass, so that what is written
// on it is seen only in the mirror, backwards: the numbers run from right to left.
Prop vanityMirror(const Code& code) {
    const Rect oval = around({0, -10}, 330, 250);
    Picture body;
    body.dropShadow(ellipse(oval.inset(-16)), 6)
        .add(tube(ellipse(oval.inset(-8)), 18, gold))
        .fill(ellipse(oval), gradient({-160, -120}, {160, 120}, moonSilver.light, moonSilver.darker(0.35).base))
        .add(sheen(ellipse(oval)));
    // The card itself, its plain back towards us, tucked into the frame's lower edge.
    body.add(Picture().solid(box({-70, -30, 140, 60}, 4), cardStock.darker(0.1), 2).add(flourish({}, 90, gold)),
             Point{0, 130}, 1, 4);
    // Its reflection, mirrored as a mirror shows it, with the stroke that the lady drew under her gems from the first
    // to the last: it starts at a dot under the first and ends in a head under the last, so the order reads plain.
    const Path stroke = line({88, 68}, {-80, 68});
    body.stroke(stroke, ink, 8)
        .stroke(stroke, deepRose.base, 4)
        .ball({92, 68}, 7, deepRose, 2)
        .outlined(polygon({{-78, 58}, {-98, 68}, {-78, 78}}), deepRose.base, 2);
    const Picture reflected = Picture().add(cluePart(code, {0, 1, 2, 3}), Pose{.scaleX = -1, .alpha = 0.9});
    return Prop{.body = body, .face = oval.inset(40), .cavity = oval.inset(40)}.showing(reflected);
}

// The tall wardrobe, its doors shut by four shapes set in the rail beneath them.
Prop wardrobe() {
    const Rect carcass{-150, -160, 300, 316};
    const Rect mouth{-132, -140, 264, 196};
    Picture body;
    body.contactShadow({0, 166}, 320)
        .add(feet(carcass, 12, walnut))
        .add(timber(carcass, walnut.darker(0.2), 3))
        .solid(svg("M-160-160Q-80-160-50-174Q0-190 50-174Q80-160 160-160z"), walnut.lighter(0.05))
        .add(flourish({0, -168}, 90, gold))
        .add(fieldedPanel({-140, 64, 280, 88}, walnut));
    Picture inside = compartment(mouth, walnut.darker(0.4));
    inside.stroke(line({-120, -118}, {120, -118}), brass.base, 5)
        .icon("dress", around({-60, -40}, 90, 180), roseSilk)
        .icon("ample-dress", around({60, -40}, 90, 180), moonSilver);
    const auto door = [&](Side side) {
        const Rect area = mouth.cell(side == Side::Left ? 0 : 1, 2);
        return swinging(timber(area, walnut, side == Side::Left ? 4 : 5)
                            .add(fieldedPanel(area.inset(16, 18), walnut.lighter(0.05)))
                            .ball(area.at(side == Side::Left ? 0.92 : 0.08, 0.5), 6, gold),
                        side, walnut.darker(0.2));
    };
    return {.body = body,
            .contents = inside,
            .leaves = {door(Side::Left), door(Side::Right)},
            .face = around({0, 108}, 260, 80),
            .faceOnLeaf = false,
            .cavity = around({0, -40}, 120, 100),
            .trim = gold};
}

// The chaise longue by the dressing screen, where the lady left her fan.
Prop chaise() {
    Picture seat;
    seat.contactShadow({0, 150}, 420)
        .add(padded(svg("M-200 60Q-210-90-150-90Q-120-40-100 10H190Q210 10 210 40V120H-200z"), roseSilk))
        .add(stitches({-180, 40, 360, 60}, gold.base))
        .add(feet({-200, 60, 410, 70}, 14, gold));
    return {.body = seat, .face = around({40, 20}, 260, 80), .cavity = around({40, 20}, 260, 80)};
}

// ---- Inner views

// The powder box opened: under its lid, folded on the puff, the lady's dancing card.
Prop openedPowderBox() {
    const Rect top{-160, -90, 320, 110};
    const Path dome = svg("M-170 0Q-170-90 0-96Q170-90 170 0z");
    Picture lid = padded(dome, roseSilk.lighter(0.1));
    lid.ball({0, -60}, 40, cardStock, 2).add(pinstripe({-130, -30, 260, 20}, gold));
    Prop prop = liddedBox(top, lid, dome, gold, cardStock);
    prop.body.contactShadow({0, 150}, 320)
        .add(padded(box({-166, -4, 332, 144}, 20), roseSilk))
        .stroke(line({-166, 70}, {166, 70}), gold.base, 5);
    prop.face = {-120, 20, 240, 100};
    return prop;
}

// The dancing card: the dances of the ball, each with a shape beside it.
Prop dancingCardView(const Code& code) {
    const Rect page{-10, -140, 220, 280};
    Picture back;
    back.dropShadow(box(page, 4), 6).add(sheet(box(page, 4), cardStock));
    const Picture front = Picture()
                              .add(sheet(box(page, 4), cardStock.darker(0.05)))
                              .add(pinstripe(page.inset(12), gold))
                              .icon("rose", around({100, -20}, 100), roseSilk)
                              .add(flourish({100, 80}, 120, gold));
    const Picture inner =
        Picture().add(sheet(box(page, 4), cardStock)).add(handwriting(page.inset(30, 40), 8, ink.faded(0.35)));
    return Prop{.body = back,
                .leaves = {swinging(front, Side::Left, inner)},
                .face = around({100, 0}, 180, 200),
                .cavity = around({100, -10}, 190, 150)}
        .showing(Picture().add(cluePart(code, {0, 1, 2, 3}), Point{}, 0.55));
}

// The fan opened: the first two steps of the dance painted on it, under the music box's badge.
Prop fanView(const Code& code) {
    const Path spread = svg("M0 150L-210-40Q0-200 210-40z");
    Picture open;
    open.dropShadow(spread, 6).outlined(spread, radial({0, 0}, 220, rose.light, deepRose.lighter(0.2).base), 2.5);
    Path ribs;
    for (int rib = -3; rib <= 3; ++rib) ribs.append(line({0, 150}, polar(220, rib * 15.0) + Point{0, 150}));
    open.within(spread, Picture().stroke(ribs, gold.dark.faded(0.5), 1.5));
    open.ball({0, 146}, 12, gold);
    Picture shut = Picture().add(foldedFan(), Point{0, 60}, 2.4);
    return Prop{.body = Picture(),
                .contents = open,
                .leaves = {fading(shut)},
                .face = around({0, -10}, 300, 130),
                .cavity = around({0, -30}, 280, 120)}
        .showing(cluePart(code, {0, 1}));
}

// ---- Scenes

// A tall arched glass between gilt pilasters, as the ballroom's back wall has them.
Picture wallMirror(Point centre, double width, double height) {
    const Rect area = around(centre, width, height);
    return Picture()
        .add(tube(lancet(area.inset(-4)), 8, gold))
        .fill(lancet(area), gradient(area.at(0, 0), area.at(1, 1), moonSilver.darker(0.2).base, rgb(0x3A3450)))
        .add(sheen(lancet(area)))
        .glow(around(centre - Point{0, height * 0.2}, width * 0.8, height * 0.4), lamplight.faded(0.25));
}

Picture pilaster(double x) {
    return Picture()
        .column(box({x - 9, 64, 18, 262}), ivoryPaint.darker(0.15), 1.4)
        .plate({x - 13, 58, 26, 10}, gold, 2)
        .plate({x - 13, 320, 26, 10}, gold, 2);
}

// A little gilt chair of the kind that stands round a ballroom's walls.
Picture giltChair() {
    return Picture()
        .column(box({-22, -96, 44, 56}, 16), roseSilk, 1.6)
        .add(tube(box({-22, -96, 44, 56}, 16), 4, gold))
        .solid(box({-26, -44, 52, 14}, 6), roseSilk.lighter(0.1), 1.6)
        .column(box({-24, -30, 6, 30}), gold, 1.2)
        .column(box({18, -30, 6, 30}), gold, 1.2)
        .contactShadow({0, 0}, 60);
}

void drawBallroom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Panelling, painted(0xB89A6A).darker(0.2)},
                  .floor = {Pattern::Parquet, oak.lighter(0.1)},
                  .ceiling = Ceiling::Coffered,
                  .trim = gold,
                  .table = walnut,
                  .light = lamplight,
                  .lamp = {359, 150},
                  .gloom = 0.7,
                  .dressing = Picture().glow(around({359, 420}, 460, 120), lamplight.faded(0.25))};
    for (const double x : {50.0, 115.0}) {
        room.leftWall.add(window({.kind = WindowKind::Arched,
                                  .width = 44,
                                  .height = 150,
                                  .distance = Distance::Forest,
                                  .curtains = deepRose}),
                          {x, 170});
        room.rightWall.add(Picture()
                               .add(tube(lancet(around({}, 46, 150)), 8, gold))
                               .fill(lancet(around({}, 40, 144)), moonSilver.darker(0.3).base)
                               .add(sheen(lancet(around({}, 40, 144)))),
                           {x, 170});
    }
    ScreenArt& scene = art.scene("main1", interior(room));
    for (const double x : {96.0, 232.0, 486.0, 622.0}) scene.add(pilaster(x));
    scene.add(wallMirror({164, 200}, 84, 230));
    // Garlands of gilt between the pilasters, and a swag of rose velvet over the great mirror.
    for (const double x : {164.0, 554.0}) scene.add(Picture().add(flourish({x, 72}, 110, gold)));
    scene.add(Picture()
                  .add(draped(svg("M250 60Q359 120 468 60V78Q359 142 250 78z"), deepRose, 4))
                  .ball({250, 66}, 9, gold)
                  .ball({468, 66}, 9, gold));
    scene.add(chandelier(50, gold), {359, 44}, 1.25);
    scene.onWall("zoom1", {359, 196}, 200,
                 {greatMirror(), hollows({{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.72}, {0.7, 0.72}}, 0, 74)});
    // The musicians' dais on the left, with the harp, the music box on its stand and the master's music.
    scene.add(Picture()
                  .plate({80, 318, 210, 20}, walnut.darker(0.1), 3)
                  .plate({72, 334, 226, 14}, walnut.darker(0.3), 3)
                  .add(pinstripe({86, 322, 198, 12}, gold)));
    scene.add(Picture().icon("harp", around({112, 270}, 70, 100), gold));
    const auto stand = scene.add(roundTable(walnut, 84), {170, 336});
    scene.on("zoom2", stand[0], 0.5, 64, {musicBoxProp(), keyhole(0.0), dials(codes.musicBox)});
    scene.onFloor("zoom5", {256, 330}, 66, musicStand(cluePart(codes.musicBox, {2, 3})));
    scene.onWall("zoom4", {554, 196}, 84,
                 Subject(sconcePanel(), inlay(0, 76).in({-194, -38, 84, 120}).kept(),
                         coupledBoard({.buttons = {{0.2, 0.86}, {0.5, 0.86}, {0.8, 0.86}},
                                       .dials = {{0.2, 0.32}, {0.5, 0.32}, {0.8, 0.32}},
                                       .size = 70,
                                       .faces = pivotMirrors()})
                             .in({-86, -50, 272, 144}))
                     .opensIn(2));
    for (const double x : {470.0, 528.0}) scene.add(giltChair(), {x, 340}, 0.9);
    scene.add(pottedPlant(marble, foliage), {50, 440}, 1.1);
    // The floor's inlaid ring of marble round the rose.
    scene.add(Picture()
                  .stroke(ellipse(around({359, 420}, 300, 92)), marble.darker(0.2).base, 10)
                  .stroke(ellipse(around({359, 420}, 300, 92)), gold.dark, 2)
                  .stroke(ellipse(around({359, 420}, 250, 70)), deepRose.base, 5));
    scene.flat("zoom3", {359, 420}, 128,
               Subject(floorRose(), tileBoard({.faces = roseTiles(), .columns = 3}))
                   .against(texture({Pattern::Parquet, oak}, viewRect).overlay(vignette())));
    scene.onFloor("bdoor", {640, 336}, 118, {door(walnut, gold), keyhole()});
    scene.passage("main2", {640, 270}, Sign::Right, {596, 200, 90, 140});
}

// The lord's chest of drawers, low and plain, for the jewel case to stand on.
Picture lowChest() {
    return Picture()
        .contactShadow({0, 0}, 130)
        .add(timber({-62, -70, 124, 70}, walnut, 3))
        .plate({-68, -76, 136, 10}, walnut.lighter(0.1), 3)
        .stroke(svg("M-56-46H56M-56-24H56"), walnut.dark, 2);
}

void drawBedroom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Damask, bottleGreen},
                  .floor = {Pattern::Boards, walnut.darker(0.1)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Panelling, walnut.darker(0.3)},
                  .trim = walnut,
                  .table = walnut,
                  .light = lamplight,
                  .lamp = {470, 260},
                  .gloom = 0.82,
                  .dressing = Picture().add(rug(deepRose, gold).closed(), {506, 440}, 0.55)};
    room.leftWall.add(window({.kind = WindowKind::Arched,
                              .width = 60,
                              .height = 130,
                              .distance = Distance::Forest,
                              .curtains = bottleGreen}),
                      {70, 170});
    ScreenArt& scene = art.scene("main2", interior(room));
    // The house's raven hangs between the bed and the hearth, in the open, where nothing of the screen's own hides it.
    scene.add(banner("raven", bottleGreen.lighter(0.1), 120), {337, 134});
    scene.onFloor("zoom10", {196, 338}, 200, fourPoster());
    scene.add(lowChest(), {336, 336});
    scene.add(tableLamp(painted(0x3A6A4A)), {366, 262}, 0.7);
    scene.add(Picture().glow(around({470, 300}, 260, 120), lamplight.faded(0.35)));
    const auto hearth = scene.add(fireplace(marble, true), {478, 336});
    scene.onWall("zoom8", {478, 118}, 118,
                 {hingedPainting(Picture().fill(box(around({}, 400)), rgb(0x1C0E38)), gold),
                  tileBoard({.faces = portraitPieces(), .columns = 3})});
    scene.lying(candle, hearth[0].at(0.16) - Point{0, 20}, 44);
    scene.add(Picture().ball({336, 262}, 0.1, walnut));
    scene.on("zoom7", {{296, 260}, {376, 260}}, 0.5, 62, {jewelCase(), dials(codes.jewels)});
    const auto games = scene.add(roundTable(walnut, 120), {130, 474});
    scene.on("zoom6", games[0], 0.5, 86, chessTable(codes.jewels));
    scene.onFloor("zoom15", {640, 336}, 110, {dressingDoor(), keyhole()});
    scene.passage("main3", {640, 264}, Sign::Right, {600, 196, 80, 136});
    art.screen("zoom15").passage("main3", {359, 270}, Sign::Up, {280, 110, 180, 280});
    scene.passage("main1", {359, 446}, Sign::Down);
}

// A folding screen of three painted panels, behind which the lady dressed.
Picture dressingScreen() {
    Picture screen;
    const char* birds[] = {"butterfly", "hummingbird", "butterfly"};
    for (int panel = 0; panel < 3; ++panel) {
        const double x = 520 + panel * 48;
        const Rect leaf{x, 170, 46, 166};
        screen.column(box(leaf, 4), gold, 1.5)
            .fill(box(leaf.inset(5)), downwards(leaf, roseSilk.lighter(0.1).base, roseSilk.darker(0.2).base))
            .icon(birds[panel], around(leaf.centre() - Point{0, 30}, 32), gold.darker(0.2))
            .icon("lotus-flower", around(leaf.centre() + Point{0, 40}, 30), cardStock.darker(0.3));
    }
    return screen.contactShadow({592, 336}, 160);
}

void drawDressingRoom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Stripes, roseSilk.darker(0.35)},
                  .floor = {Pattern::Carpet, deepRose},
                  .ceiling = Ceiling::Plain,
                  .trim = gold,
                  .table = roseSilk.darker(0.3),
                  .light = lamplight,
                  .lamp = {380, 160},
                  .gloom = 0.74,
                  .dressing = Picture().add(carpet(roseSilk.darker(0.2), 300, 70), {390, 430})};
    room.rightWall.add(window({.kind = WindowKind::Arched,
                               .width = 50,
                               .height = 120,
                               .distance = Distance::Forest,
                               .curtains = roseSilk}),
                       {70, 170});
    room.leftWall.add(framedIcon("rose", deepRose, 50, 64), {70, 160});
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.onFloor("zoom13", {180, 338}, 220, {wardrobe(), dials(codes.wardrobe)});
    scene.onWall("zoom12", {384, 150}, 100, vanityMirror(codes.vanity));
    scene.onFloor("zoom11", {384, 338}, 130, {vanityTable(), dials(codes.vanity)});
    scene.add(dressingScreen());
    scene.onFloor("zoom14", {590, 460}, 150, chaise());
    scene.add(hangingLamp(50, roseSilk, lamplight), {384, 44});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", openedPowderBox());
    art.view("iner2", dancingCardView(codes.wardrobe));
    art.view("iner3", fanView(codes.musicBox));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.vanity = art.code("zoom11", gems(8), icon("lipstick", ruby)),
                      .wardrobe = art.code("zoom13", shapes(8), icon("dress", roseSilk)),
                      .musicBox = art.code("zoom2", arrows(8), icon("ballerina-shoes", rose)),
                      .jewels = art.code("zoom7", chess(6), icon("chess-queen", silver))};
    drawBallroom(art, codes);
    drawBedroom(art, codes);
    drawDressingRoom(art, codes);
    drawInnerViews(art, codes);
    art.hint(1, firstMoveHint(roseTiles(), art.puzzle<GapSlide>("zoom3").rules().start, 3, 4, 7, art.goal("zoom3")));
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level04
