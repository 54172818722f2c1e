// The ring's warehouse on the quay, the morning after the fire: the burnt floor under its charred beams, the
// foreman's office with its scorched safe, and the cellar below it, cool and dry, which the fire never reached.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level09/art.h"
#include "levels/pd/level09/puzzles.h"
#include "levels/pd/level09/room.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level09 {
namespace {

using namespace art;
using ui::Sign;

// The tools that hung on the warehouse wall, in the order of their dials.
constexpr std::string_view toolNames[] = {"claw-hammer", "hand-saw",  "monkey-wrench", "wood-axe",
                                          "chisel",      "rope-coil", "pincers",       "trowel"};
constexpr std::string_view word = "AEGLNOSTUW";

struct Codes {
    Code tools, safe, trunk, chest;
};

Codes codesOf(const LevelArt& art) {
    std::vector<std::string_view> names(std::begin(toolNames), std::end(toolNames));
    return {.tools = art.code("zoom5", iconSymbols(names, {steel, oak, iron, ruby, amber, sapphire, jade, rust}),
                              icon("hammer-nails", oak)),
            .safe = art.code("zoom10", digits(), icon("flame", ember)),
            .trunk = art.code("zoom15", tallies(8), icon("cargo-crate", pine)),
            .chest = art.code("zoom17", letters(word), icon("seagull", paper))};
}

// ---- Items

// A coal shovel: a long ash handle with a D grip over a square steel blade.
Picture shovelPicture() {
    Picture shovel;
    shovel.dropShadow(svg("M-18 30H18L22 62H-22z"), 3)
        .column(box({-5, -64, 10, 96}), oak, 1.6)
        .stroke(svg("M-14-58Q-14-76 0-76Q14-76 14-58z"), ink, 6)
        .stroke(svg("M-14-58Q-14-76 0-76Q14-76 14-58z"), oak.base, 3.5)
        .solid(svg("M-20 28H20L24 64Q0 70-24 64z"), steel, 1.8)
        .solid(box({-7, 18, 14, 16}, 2), iron, 1.4);
    return Picture().add(shovel, {}, 1, 30);
}

// The foreman's tin: a dented red tea tin, blackened at one corner.
Picture tinPicture() {
    Picture tin;
    tin.dropShadow(box({-44, -26, 88, 62}, 6), 3)
        .solid(box({-44, -20, 88, 56}, 6), painted(0xB83A2E), 1.8)
        .solid(box({-48, -30, 96, 16}, 4), painted(0xC84A3A), 1.6)
        .plate({-26, -4, 52, 28}, paper, 2, 1.2)
        .icon("flame", around({0, 10}, 22), ember.dark)
        .fill(svg("M20-30H48V10Q34 6 30-10z"), charcoal.dark.faded(0.45));
    return tin;
}

// A hand brush: a wooden back over a thick row of bristles.
Picture brushPicture() {
    Picture brush;
    brush.dropShadow(box({-50, -10, 100, 34}, 6), 3);
    for (double x = -44; x <= 44; x += 6) brush.stroke(line({x, 2}, {x * 1.08, 30}), painted(0x6A5030).dark, 4);
    for (double x = -44; x <= 44; x += 6) brush.stroke(line({x, 2}, {x * 1.08, 28}), painted(0xC8A870).base, 2);
    brush.solid(svg("M-54 4Q-54-20-30-22H40Q58-22 58 4z"), oak, 1.8)
        .solid(box({34, -40, 16, 30}, 6), oak.darker(0.1), 1.5)
        .stroke(line({-40, -12}, {30, -12}), white.faded(0.35), 2);
    return brush;
}

// The pages that the ring tore from its day book and burnt, black at every edge.
Picture pagesPicture() {
    Picture pages;
    for (int leaf = 2; leaf >= 0; --leaf) {
        const Path page = ragged(around({leaf * 6.0 - 6, leaf * -4.0 + 4}, 84, 96), 8, leaf + 3);
        pages.dropShadow(page, 2).add(sheet(page, paper)).stroke(page, charcoal.dark, 5);
    }
    pages.add(handwriting(around({0, 0}, 56, 56), 5));
    return Picture().add(pages, {}, 1, -8);
}

void drawItems(LevelArt& art) {
    art.item(shovel, shovelPicture());
    art.item(tinBox, tinPicture());
    art.item(brush, brushPicture());
    art.item(crowbar, Picture().add(icon("crowbar", iron), {}, 1, 0));
    art.item(handLamp, icon("old-lantern", brass));
    art.item(safeKey, key(iron, Bow::Square));
    art.item(burntPages, pagesPicture());
    art.item(cellarKey, key(silver, Bow::Ring));
    art.item(crank, art::crank(iron, oak));
    art.item(chestKey, key(brass, Bow::Trefoil));
}

// ---- The burnt warehouse

// A charred post where a roof beam still rests, its foot deep in ash. It is cold: nothing of the fire glows in it.
Prop burntPost() {
    Picture body;
    body.contactShadow({0, 150}, 360)
        .add(timber({-60, -170, 120, 320}, charcoal, 3))
        .fill(box({-60, -170, 120, 320}), downwards({-60, -170, 120, 320}, black.faded(0.5), charcoal.dark.faded(0.2)))
        .add(crack({-30, -130}, {-14, 40}, 4))
        .add(crack({26, -60}, {14, 100}, 5))
        .solid(svg("M-200 136Q-120 110-60 120Q0 104 60 120Q130 110 200 136V150H-200z"), ash, 1.5);
    return {.body = body, .face = {-180, 0, 360, 140}, .cavity = {-190, 0, 380, 140}};
}

// The ash of a burnt stack of crates, with charred staves sticking out of it.
Prop ashHeap() {
    Picture body;
    body.contactShadow({0, 140}, 400).add(hewn(ellipse({-212, 48, 424, 120}), ash.darker(0.2)));
    Picture heap = hewn(svg("M-190 128Q-150 90-120 50Q-96 0-56-12Q-20-52 24-36Q70-30 96 14Q140 50 190 126Q110 164 0 "
                            "160Q-110 164-190 128z"),
                        ash, 2);
    for (const auto& [from, to] : std::vector<std::pair<Point, Point>>{
             {{-80, 40}, {-120, -30}}, {{40, 20}, {70, -60}}, {{100, 80}, {150, 20}}, {{-20, 60}, {-30, -10}}})
        heap.stroke(line(from, to), ink, 14).stroke(line(from, to), charcoal.base, 10);
    heap.add(speckles({-150, 20, 300, 120}, 7));
    const Rect pit{-150, 56, 300, 100};
    Picture dug = Picture().outlined(ellipse(pit), downwards(pit, ash.dark, black));
    return {.body = body,
            .contents = dug,
            .leaves = {{.picture = heap, .hinge = {0, 150}, .open = {.scaleY = 0.2, .alpha = 0}}},
            .face = {-110, 10, 220, 130},
            .cavity = {-110, 30, 220, 112}};
}

// A crate that the fire only scorched, its lid burnt away.
Prop scorchedCrate() {
    const Rect front{-180, -60, 360, 180};
    Picture body;
    body.contactShadow({0, 120}, 380)
        .add(planks(front, 5, pine.darker(0.25)))
        .stroke(box(front), ink, 2.5)
        .fill(box(front), downwards(front, charcoal.dark.faded(0.75), rgb(0x000000, 0)))
        .fill(svg("M-180-60H180L150-110H-150z"), rgb(0x1A1410))
        .solid(svg("M-180-60L-150-110H-130L-160-60z"), charcoal, 1.5)
        .solid(svg("M180-60L150-110H130L160-60z"), charcoal, 1.5);
    return {.body = body, .face = {-150, -110, 300, 60}, .cavity = {-150, -112, 300, 56}};
}

// Where the tools hung, the smoke could not reach the brick: each left its pale shape behind, in the order of the
// locker's dials, with the wall's badge before the first and its hook above each.
Picture scorchedOutlines(const Code& code) {
    Picture wall;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{dial * 136.0, 0};
        wall.add(code.symbol(dial).silhouette(rgb(0xE8D8C4)), at, 1.04).ball(at + Point{0, -62}, 6, iron, 1.2);
    }
    return wall.add(motifBadge(code.motif), Point{-106, 0}, 0.55);
}

// The stretch of brick wall where the warehouse's tools hung, grey with the ash that fell on it.
Prop toolWall(const Code& code) {
    const Rect wall = around({}, 440, 260);
    Picture body;
    body.dropShadow(box(wall), 4)
        .add(masonry(wall, 8, 9, sootBrick))
        .fill(box(wall), downwards(wall, black.faded(0.35), black.faded(0.7)))
        .stroke(box(wall), ink, 2.5)
        .plate({wall.x - 6, wall.y - 14, wall.w + 12, 16}, charcoal, 2, 1.5);
    return Prop{.body = body, .face = wall.inset(24, 34), .cavity = wall.inset(24, 34)}.showing(scorchedOutlines(code));
}

// The fall of ash over the wall: a tool's work, which the brush sweeps away. The brush's outline is chalked on it.
Picture ashFall() {
    Picture fall;
    fall.fill(ragged(around({}, 400, 200), 12, 5), ash.base.faded(0.05));
    for (unsigned drift = 0; drift < 14; ++drift) {
        const Point at{-170.0 + drift * 53 % 340, -70.0 + drift * 37 % 150};
        fall.fill(blob(around(at, 90 + drift % 4 * 12, 50 + drift % 3 * 10), drift),
                  (drift % 2 ? ash.light : ash.base).faded(0.2));
    }
    return fall.add(speckles(around({}, 380, 180), 11));
}

// The warehouse's tool locker, its green paint blistered by the heat.
Prop toolLocker() {
    Prop box = locker(painted(0x4A6A4A), steel);
    box.body.add(scratches(around({40, -80}, 140, 120), 3));
    return box;
}

// The carter's tally of the crates that went down to the cellar, pinned by the loading door and singed at its foot.
Prop tallySheet(const Code& code) {
    Prop sheet = note(paper).showing(clueSlip(code));
    sheet.body.fill(svg("M-205 150Q-100 120 0 140Q110 118 205 150V160H-205z"), charcoal.dark.faded(0.4));
    return sheet;
}

// The office door: its panels charred, a fallen roof beam jammed across it.
Picture fallenBeam() {
    Picture beam;
    beam.add(timber({-180, -22, 360, 44}, charcoal, 9), Point{}, 1, -14)
        .add(crack({-120, -4}, {-40, 6}, 2), Point{}, 1, -14)
        .glow(around({120, -24}, 60, 30), ember.base.faded(0.5));
    return beam;
}

Prop officeDoor() {
    Prop door = art::door(charcoal.lighter(0.15), iron);
    door.body.add(Picture().fill(box({-150, -170, 300, 40}), black.faded(0.5)));
    return door;
}

// The burnt drum where the fire began, welded to the floor by the heat, the ring's gull chalked on its side.
Prop burntDrum() {
    Picture body;
    body.contactShadow({0, 150}, 260)
        .solid(box({-100, -130, 200, 280}, 12), charcoal, 2.5)
        .fill(box({-100, -130, 200, 280}, 12), downwards({-100, -130, 200, 280}, rust.base.faded(0.5), black))
        .stroke(line({-100, -60}, {100, -60}), ink, 6)
        .stroke(line({-100, 60}, {100, 60}), ink, 6)
        .solid(ellipse(around({0, -130}, 200, 36)), charcoal.darker(0.2), 2)
        .icon("seagull", around({0, 0}, 110), rgb(0xF0ECE0, 0.85))
        .solid(svg("M-160 150Q-60 128 0 138Q80 126 160 150V160H-160z"), ash, 1.5);
    return {.body = body, .face = around({0, 0}, 160, 100), .cavity = around({0, 0}, 160, 100)};
}

void drawWarehouse(LevelArt& art, const Codes& codes) {
    Interior floor{.wall = {Pattern::Brick, sootBrick},
                   .floor = {Pattern::Concrete, ash},
                   .ceiling = Ceiling::Beams,
                   .trim = charcoal,
                   .light = smokyDay,
                   .lamp = {420, 60},
                   .gloom = 0.55,
                   .dressing = burntRoof(viewRect),
                   .seed = 41};
    ScreenArt& scene = art.scene("main1", interior(floor));

    scene.onFloor("zoom1", {80, 456}, 110, burntPost());
    scene.onWall("zoom4", {210, 170}, 150, {toolWall(codes.tools), chalkedTool(art, Motion::Wipe, brush, ashFall())});
    scene.onFloor("zoom5", {345, 390}, 90, {toolLocker(), dials(codes.tools)});
    scene.onFloor("zoom2", {240, 462}, 150, {ashHeap(), tool(Motion::Pry)});
    scene.onFloor("zoom8", {450, 330}, 56, burntDrum());
    scene.onFloor("zoom3", {440, 456}, 100, scorchedCrate());
    scene.onWall("zoom6", {650, 130}, 70, tallySheet(codes.trunk));
    scene.onFloor("zoom7", {600, 430}, 150, {officeDoor(), tool(Motion::Pry, fallenBeam())});
    scene.passage("main2", {600, 320}, Sign::Up, {550, 250, 100, 140});
    art.screen("zoom7").passage("main2", {359, 240}, Sign::Up, {280, 140, 160, 220});
}

// ---- The foreman's office

// A patch where the fire blistered the paint and blackened what was under it, browned at its rim.
Picture scorchMark(Point centre, double width, double height, unsigned seed) {
    const Rect area = around(centre, width, height);
    return Picture()
        .fill(ragged(area, 18, seed), rgb(0x4A2A14, 0.45))
        .fill(ragged(area.inset(width * 0.12, height * 0.12), 14, seed + 1), rgb(0x140C08, 0.7));
}

// The foreman's key board, its tags hung face to the wall.
Prop keyBoard() {
    Prop board = puzzlePanel(oak.darker(0.3), iron);
    board.body
        .fill(box(around({0, 0}, 400, 335)), downwards(around({0, 0}, 400, 335), black.faded(0.6), rgb(0x000000, 0)))
        .icon("house-keys", around({0, -150}, 28), paper.base.faded(0.8));
    return board;
}

// The safe in the office wall: it stood the fire, black with soot.
Prop scorchedSafe() {
    Prop safe = wallSafe(charcoal.lighter(0.3), brass.darker(0.2));
    for (Leaf& door : safe.leaves) {
        const Rect face = door.picture.bounds();
        door.picture.fill(box(face), downwards(face, black.faded(0.55), rgb(0x000000, 0)));
    }
    // Its keyhole plate is iron, as the key off the foreman's board is.
    safe.trim = iron;
    return safe;
}

// The foreman's desk top, its leather burnt through, where the pages are laid and pieced together.
Prop deskTop() {
    const Path top = svg("M-236 150L-200-150H200L236 150z");
    Picture body;
    body.contactShadow({0, 150}, 470)
        .fill(top, walnut.darker(0.2).base)
        .stroke(top, ink, 2)
        .fill(svg("M-170 136L-150-136H150L170 136z"), charcoal.base)
        .add(scratches(around({0, 0}, 300, 260), 8))
        .fill(svg("M-236 150H236V166H-236z"), walnut.dark.faded(0.7))
        .glow(around({150, 90}, 80, 50), black.faded(0.5));
    return {.body = body, .face = around({0, 0}, 290, 270), .cavity = around({0, 0}, 290, 270)};
}

// The burnt page pieced together: a leaf of the ring's day book with its gull at the head, and across its middle the
// four letters that the ring wrote large, in numbered boxes. With `withLetters` false, the boxes are bare: what the
// goal card shows before the page is whole.
Picture dayBookPage(const Code& code, bool withLetters) {
    const Rect page{0, 0, 300, 300};
    Picture leaf;
    leaf.add(sheet(ragged(page.inset(6), 10, 9), paper))
        .stroke(ragged(page.inset(6), 10, 9), charcoal.dark, 10)
        .icon("seagull", around({150, 48}, 60), ink.faded(0.3))
        .add(handwriting({40, 86, 220, 30}, 2))
        // Each corner of the leaf bears a mark of the ring's own, so that no two of its pieces look alike: the anchor
        // and the harbour's star at the head, the compass and the skipper's hand at the foot.
        .icon("anchor", around({56, 48}, 40), ink.faded(0.45))
        .icon("star-formation", around({244, 48}, 36), ruby.base.faded(0.55))
        .icon("compass", around({58, 248}, 44), ink.faded(0.45))
        .add(handwriting({110, 216, 80, 50}, 3))
        .icon("quill-ink", around({246, 246}, 40), ink.faded(0.5));
    for (int dial = 0; dial < code.size(); ++dial) {
        const Rect cell = around({60 + dial * 60.0, 160}, 54, 62);
        leaf.stroke(box(cell, 3), ink.faded(0.6), 2.5)
            .text(std::to_string(dial + 1), {cell.x + 2, cell.y - 15, 16, 14}, {.size = 12, .color = ink.faded(0.5)});
        if (withLetters) leaf.add(code.symbol(dial), cell.centre(), 0.5);
    }
    return leaf;
}

Symbols pageTiles(const Code& code) {
    return cutUp(dayBookPage(code, true), 3, 3, charcoal);
}

// The trapdoor down to the cellar, in the office floor.
Prop cellarHatch() {
    Prop hatch = trapdoor(oak.darker(0.35), iron);
    // Its keyhole plate is silver, as the key from the wall safe is.
    hatch.trim = silver;
    return hatch;
}

// The office window, its glass cracked by the heat, and the quay beyond it.
Prop crackedWindow() {
    Picture body;
    const Rect pane = around({}, 300, 220);
    body.add(window({.kind = WindowKind::Factory,
                     .width = 300,
                     .height = 220,
                     .frame = charcoal,
                     .sky = Sky::Day,
                     .distance = Distance::Sea,
                     .seed = 5}))
        .add(crack({-100, -80}, {20, 60}, 3))
        .add(crack({60, -90}, {110, 40}, 6))
        .fill(box(pane), downwards(pane, black.faded(0.6), rgb(0x000000, 0)));
    return {.body = body, .face = pane.inset(40), .cavity = pane.inset(40)};
}

void drawOffice(LevelArt& art, const Codes& codes) {
    Interior office{.wall = {Pattern::Plaster, scorchedPaint},
                    .floor = {Pattern::Boards, walnut.darker(0.3)},
                    .ceiling = Ceiling::Plain,
                    .dado = Finish{Pattern::Panelling, charcoal.lighter(0.2)},
                    .trim = charcoal,
                    .light = smokyDay,
                    .lamp = {560, 120},
                    .gloom = 0.55,
                    .dressing = Picture()
                                    .fill(box({0, 0, viewRect.w, 200}),
                                          downwards({0, 0, viewRect.w, 200}, black.faded(0.3), rgb(0x000000, 0)))
                                    .glow(around({240, 60}, 380, 200), rgb(0x0C0806, 0.55))
                                    .glow(around({560, 70}, 300, 180), rgb(0x0C0806, 0.45))
                                    .glow(around({40, 240}, 160, 360), rgb(0x0C0806, 0.5))
                                    .add(scorchMark({470, 40}, 260, 120, 3))
                                    .add(scorchMark({690, 120}, 120, 200, 5))
                                    .add(scorchMark({560, 420}, 200, 40, 8))
                                    .add(bookcase(charcoal.lighter(0.1), 110, 3, 9).picture, {660, 340}, 0.8),
                    .seed = 43};
    ScreenArt& scene = art.scene("main2", interior(office));

    scene.onWall("zoom10", {150, 200}, 110, {scorchedSafe(), keyhole(), dials(codes.safe)});
    scene.onWall("zoom9", {330, 150}, 90,
                 {keyBoard(),
                  pairBoard(iconSymbols({"anchor", "ship-wheel", "life-buoy", "seagull"}, {brass, oak, steel, paper}),
                            4, icon("house-keys", iron), oak.darker(0.2))});
    scene.onWall("zoom13", {560, 140}, 110, crackedWindow());
    const std::vector<Surface> top = scene.add(desk(walnut.darker(0.3), 230), {470, 468});
    // Once pieced together, the tears close up and the page lies whole.
    TileBoard page{.faces = pageTiles(codes.chest),
                   .columns = 3,
                   .ground = charcoal,
                   .goal = dayBookPage(codes.chest, false),
                   .uncovers = dayBookPage(codes.chest, true)};
    scene.on(
        "zoom11", top[0], 0.5, 130,
        Subject(deskTop(), Fitting(inlay(0, 140)).in(around({0, 0}, 200, 200)), Fitting(tileBoard(std::move(page)))));
    scene.flat("zoom12", {230, 430}, 150, {cellarHatch(), keyhole()});
    scene.passage("main3", {230, 400}, Sign::Down, {170, 360, 120, 80});
    art.screen("zoom12").passage("main3", {359, 260}, Sign::Down, {260, 160, 200, 200});
    scene.passage("main1", {60, 446}, Sign::Down);
}

// ---- The cellar

// The rack of the ring's crates, their ends stencilled with its gull across all nine. The ends that the gull misses
// bear a shipping mark each, a star, a ring, a diamond, a cross and a wedge, so that no two plain ends of the frame
// look alike.
Picture gullStencil() {
    const Color stencil = rgb(0x2A2A30);
    Picture ends;
    ends.fill(box({0, 0, 300, 300}), flatLit(pine.darker(0.1), {0, 0, 300, 300}));
    ends.icon("seagull", around({150, 150}, 250), stencil).stroke(svg("M20 20H280V280H20z"), ink.faded(0.6), 6);
    ends.fill(svg("M58 30L64 48H83L68 59L74 78L58 66L42 78L48 59L33 48H52z"), stencil)
        .stroke(svg("M118 54A18 18 0 1 0 154 54A18 18 0 1 0 118 54z"), stencil, 9)
        .fill(svg("M58 126L80 150L58 174L36 150z"), stencil)
        .fill(svg("M50 222H66V238H82V254H66V270H50V254H34V238H50z"), stencil)
        .fill(svg("M246 222L270 266H222z"), stencil);
    return ends;
}

// Before its crank is on, the rack's crate ends already show the gull in its muddled order, where the board will lay
// them, so that they don't jump when it starts.
// The rack's door is wide enough to carry the crank's socket beside its board.
constexpr double rackWidth = 400;
constexpr Rect rackBoard = around({40, 10}, 300, 290);

Prop crateRack(const Symbols& ends) {
    Prop rack = puzzlePanel(oak.darker(0.2), iron, rackWidth);
    const Shift puzzle = crateStencils();
    const Rect grid = shiftGrid(puzzle, rackBoard);
    Picture laid;
    for (int place = 0; place < 9; ++place)
        laid.add(ends.at(puzzle.start().at(place) - 1), grid.cell(place, 3, 3).centre(), grid.w / 300);
    rack.leaves.front().picture.add(laid);
    return rack;
}

// The ring's book chest, iron-bound, dry as the day it came down.
Prop bookChest() {
    Prop ringChest = chest(walnut, brass);
    ringChest.body.icon("seagull", around({0, -30}, 40), brass.base.faded(0.7));
    for (int book = 0; book < 3; ++book) {
        const Rect spine =
            around(ringChest.cavity.centre() + Point{book * 8.0 - 8, 30 - book * 26.0}, 200 - book * 16, 26);
        ringChest.contents.solid(box(spine, 3), book == 1 ? ebony : leather.darker(0.2), 1.6)
            .fill(box({spine.x + 12, spine.y, 14, spine.h}), brass.base)
            .fill(box({spine.right() - 26, spine.y, 14, spine.h}), brass.base);
    }
    ringChest.contents.icon("seagull", around(ringChest.cavity.centre() + Point{8, -22}, 30), paper.base);
    return ringChest;
}

void drawCellar(LevelArt& art, const Codes& codes) {
    Interior cellar{.wall = {Pattern::RoughStone, cellarStone},
                    .floor = {Pattern::Flagstones, cellarStone.darker(0.2)},
                    .ceiling = Ceiling::Vault,
                    .trim = oak.darker(0.3),
                    .light = cellarLamp,
                    .lamp = {130, 190},
                    .gloom = 0.6,
                    .dressing = Picture()
                                    .add(stairs(oak.darker(0.2), 7).picture, {6, 470})
                                    .add(wallShelf(oak.darker(0.2), 130).picture, {600, 220})
                                    .add(crateStack(pine.darker(0.25), 3).picture, {650, 420}, 0.9)
                                    .add(cask(oak).picture, {480, 420})
                                    .add(cask(oak).picture, {500, 340}, 0.8)
                                    .add(cobweb(70), {540, 130})
                                    .add(cobweb(60), {230, 130}),
                    .seed = 47};
    ScreenArt& scene = art.scene("main3", interior(cellar));
    const Symbols stencils = cutUp(gullStencil(), 3, 3, pine);

    scene.onWall("zoom14", {130, 220}, 70, {lampHook(), inlay(0, lampSize).in(around(lampAt, 160, 160))});
    scene.onWall("zoom16", {360, 210}, 130,
                 Subject(crateRack(stencils), Fitting(inlay(0, 80)).in(around({-150, 110}, 76)).kept(),
                         Fitting(shiftBoard(stencils)).in(rackBoard)));
    scene.onFloor("zoom15", {580, 456}, 120, {strongbox(iron, steel), dials(codes.trunk)});
    scene.onFloor("zoom17", {330, 462}, 140, {bookChest(), keyhole(), dials(codes.chest)});
    scene.passage("main2", {60, 446}, Sign::Up);

    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x04060A, 0.85))
                 .glow(around({130, 220}, 120), rgb(0xFFE2A8, 0.12))
                 .add(chalkedIcon("old-lantern"), Point{130, 220}, 0.3),
             "dark")
        .untouchable();
    scene.extras()
        .put(Picture().glow(around({200, 240}, 560, 420), rgb(0xFFE2A8, 0.32)).add(lampFlame(), Point{130, 222}, 0.22),
             "glow")
        .untouchable();
    // The lamp burns in its glass, and its light spreads over the wood behind it.
    art.screen("zoom14")
        .extras()
        .put(Picture().glow(around({359, 260}, 460, 340), rgb(0xFFE2A8, 0.32)).add(lampFlame(), Point{359, 240}, 1.1),
             "glow")
        .untouchable();
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    const Path lid = box({-160, -90, 320, 30}, 6);
    Prop tin =
        liddedBox(around({0, 20}, 300, 180), Picture().solid(lid, painted(0xC84A3A), 2), lid, painted(0xB83A2E), paper);
    art.view("iner1", tin.showing(clueSlip(codes.safe)).opened());
}

}  // namespace

Picture burntRoof(const Rect& area) {
    Picture roof;
    // Smoke stains spread up the brick from where the flames licked it, darkest under the roof.
    roof.fill(box({area.x, area.y, area.w, 230}),
              downwards({area.x, area.y, area.w, 230}, black.faded(0.25), rgb(0x000000, 0)));
    for (const double x : {60.0, 250.0, 420.0, 640.0}) roof.glow(around({x, 150}, 220, 260), rgb(0x0C0806, 0.5));
    // Through the burnt roof: a grey sky, and the rafters that are left black across it.
    const Rect hole{area.x + 300, area.y, 300, 66};
    roof.fill(ragged(hole, 14, 3), downwards(hole, rgb(0xE0DEDA), rgb(0xB8B6B0)));
    for (double x = 320; x <= 580; x += 70) roof.add(timber({x, area.y, 14, 74}, charcoal, static_cast<unsigned>(x)));
    roof.add(lightShaft(150, {500, 330}, rgb(0xF4F2EE, 0.18)), {450, 60});
    // A burnt factory window, its panes blown out.
    roof.add(window({.kind = WindowKind::Factory,
                     .width = 110,
                     .height = 90,
                     .frame = charcoal,
                     .sky = Sky::Day,
                     .distance = Distance::Sea,
                     .seed = 9}),
             {520, 150})
        .fill(box({465, 105, 110, 40}), downwards({465, 105, 110, 40}, black.faded(0.4), rgb(0x000000, 0)));
    // A roof beam that broke and hangs down from the rafters to the floor, charred through and cold.
    roof.add(timber({-10, -170, 20, 340}, charcoal, 7), Point{385, 180}, 1, -28);
    // Drifts of ash along the foot of the walls.
    for (unsigned drift = 0; drift < 9; ++drift) {
        const double x = 20 + drift * 84.0;
        roof.fill(blob(around({x, 334}, 140, 16), drift), ash.darker(0.3).base.faded(0.35));
    }
    return roof;
}

Picture lampFlame() {
    return Picture()
        .glow(around({}, 70, 84), rgb(0xFFD070, 0.9))
        .solid(svg("M0-20Q12-4 8 8Q4 16 0 16Q-4 16-8 8Q-12-4 0-20z"), ember.lighter(0.3), 1.2)
        .fill(svg("M0-8Q5 2 3 8Q0 12-3 8Q-5 2 0-8z"), rgb(0xFFF4C0));
}

Prop lampHook(const Picture& lamp) {
    Prop hook = wallHook(oak.darker(0.2), iron);
    if (!lamp.empty())
        hook.body.glow(around(lampAt + Point{0, 10}, 200, 220), cellarLamp.faded(0.5))
            .add(lamp, lampAt, lampSize / 100)
            .add(lampFlame(), lampAt);
    return hook;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawWarehouse(art, codes);
    drawOffice(art, codes);
    drawCellar(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level09
