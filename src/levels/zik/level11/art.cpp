// A border post high on a mountain pass, snowed in for the night. Zik gets in by the barrier yard, works through the
// guard house to the records room behind its gate, and finds the forged passport that closes the case.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level11/puzzles.h"
#include "levels/zik/level11/room.h"

namespace vantorels::levels::zik::level11 {
namespace {

using namespace art;
using ui::Sign;

const Material frost = painted(0xDCE8F0);
const Material customsGreen = painted(0x3C5A46);
const Material barrierRed = painted(0xC23A2E);
const Material manila = painted(0xD8B878);
const Material fileBlue = painted(0x3A6AB0);
const Material filePink = painted(0xD87A9A);
const Material plateYellow = painted(0xF0C830);

struct Codes {
    Code postbox, toolChest, fuses, cabinetFirst, cabinetSecond, locker, bottleLock, drawer, archive, terminal;
};

// ---- Items

Picture numberPlate(const Material& ground, std::string_view text) {
    return Picture()
        .plate(around({}, 96, 34), ground, 4, 2)
        .text(std::string(text), around({}, 90, 30), {.size = 22, .color = ink, .face = Face::Sans});
}

// A plate as it hangs on the car, with the seal of the lock that its number opens.
Picture sealedPlate(const Material& ground, std::string_view text, const Picture& seal) {
    return Picture()
        .plate(around({}, 300, 90), ground, 8, 3)
        .text(std::string(text), around({20, 0}, 240, 76), {.size = 64, .color = ink, .face = Face::Sans})
        .fit(seal, around({-118, 0}, 56));
}

// The truck's tag: its letters small along the top, the fuse code written large beneath them.
Picture taggedCode(const Code& code) {
    return Picture()
        .plate(around({}, 320, 200), paper, 8, 3)
        .text("TRK", around({0, -70}, 120, 40), {.size = 34, .color = ink, .face = Face::Sans})
        .fit(clueRow(code), around({0, 20}, 290, 130));
}

// Broken open in its view, the bottle is its note among the glass.
Picture brokenBottle() {
    const Path page = ragged(around({}, 74, 50), 1.5, 3);
    Picture broken;
    broken.add(Picture().dropShadow(page).add(sheet(page, paper)).add(handwriting(around({}, 56, 34), 3)), {0, 4}, 1,
               -8);
    broken.solid(svg("M-50-30l22-10l-4 26zM24-44l26 8l-18 16zM30 30l20-6l-8 24zM-46 26l18 2l-14 20z"), emerald, 2);
    return broken;
}

// The post's aluminium ladder: long enough to reach from the snow to the watchtower's cabin.
const Material ladderMetal = painted(0xB8C4CE);

Picture ladderPicture() {
    constexpr double length = 300;
    constexpr double width = 70;
    Picture ladder;
    for (double y = 24; y < length - 10; y += 38)
        ladder.plate({-width / 2 + 4, y - 4, width - 8, 8}, ladderMetal, 3, 1.5);
    for (const double x : {-width / 2, width / 2 - 10})
        ladder.dropShadow(box({x, 0, 10, length}, 4), 2).plate({x, 0, 10, length}, ladderMetal, 4, 2);
    return ladder.plate({-width / 2 - 3, length - 10, 16, 12}, rubber, 3, 1.5)
        .plate({width / 2 - 13, length - 10, 16, 12}, rubber, 3, 1.5);
}

// The box from inside the pump: a flat grey steel case with its plate screwed on, nothing like the red tool chest.
const Material caseSteel = painted(0x5E7488);

// A crowbar: one red bar, hooked at its top, its foot bent and split into a claw. Drawn as an outline it read as
// tongs.
Picture crowbarPicture() {
    const Path bar = svg("M-46 58L30-42Q42-60 26-66Q12-70 6-56");
    const Path foot = svg("M-46 58L-62 52");
    Picture crowbar;
    crowbar.stroke(bar, ink, 17)
        .stroke(foot, ink, 15)
        .stroke(bar, barrierRed.base, 11)
        .stroke(foot, barrierRed.base, 9);
    crowbar.stroke(svg("M-38 46L24-36"), barrierRed.light.faded(0.6), 3).stroke(svg("M-64 52L-52 55"), ink, 2);
    return crowbar;
}

Picture file(const Material& card) {
    return Picture().fit(folder(card).closed(), around({}, 96));
}

void drawItems(LevelArt& art) {
    art.item(cluePaper, Picture().fit(note(paper).closed(), around({}, 90)));
    art.item(rod, art::rod(steel));
    art.item(screwdriver, art::screwdriver(amber));
    art.item(ladder, Picture().fit(ladderPicture(), around({}, 96)));
    art.item(pipeWrench, icon("wrench", barrierRed));
    art.item(toolBox, Picture().fit(briefcase(caseSteel, brass).closed(), around({}, 96)));
    art.item(crank, art::crank(steel, oak));
    art.item(liquid, icon("erlenmeyer", emerald));
    art.item(brush, icon("paint-brush", oak));
    art.item(powerCable, icon("plug", rubber));
    art.item(tape, tapeRoll());
    art.item(truckPlate, numberPlate(paper, "TRK"));
    art.item(carPlate, numberPlate(plateYellow, "CAR"));
    art.item(accessCard, art::accessCard(customsGreen));
    art.item(towerKey, key(iron, Bow::Square));
    art.item(cabinetKey, key(brass, Bow::Trefoil));
    art.item(deskKey, uprightKey(silver, Bow::Heart));
    art.item(blueFile, file(fileBlue));
    art.item(pinkFile, file(filePink));
    art.item(crowbar, Picture().fit(crowbarPicture(), around({}, 96)));
    art.item(puzzleBox, smallBox(walnut, brass));
    art.item(wireCutter, icon("bolt-cutter", steel));
    art.item(passport, icon("passport", painted(0x7A2430)));
    art.item(documents, Picture().fit(note(manila).closed(), around({}, 90)));
    art.item(bottle, Picture().fit(art::bottle(emerald).closed(), around({}, 90)));
    art.laterLook(bottle, brokenBottle());
}

// ---- The token board: three hubs in a triangle, a bridge of three places on each side and two arms on each hub,
// the arm that a kind must fill drawn in its colour.

std::vector<Point> tokenPlaces() {
    return {{0.10, 0.10}, {0.19, 0.21}, {0.28, 0.32},  // the first arm, from its far end to its hub
            {0.72, 0.32}, {0.81, 0.21}, {0.90, 0.10},  // the second, from its hub
            {0.50, 0.74}, {0.50, 0.85}, {0.50, 0.96},  // the third, from its hub
            {0.39, 0.32}, {0.50, 0.32}, {0.61, 0.32},  // the bridges
            {0.67, 0.47}, {0.61, 0.62}, {0.56, 0.70},  //
            {0.44, 0.70}, {0.39, 0.62}, {0.33, 0.47},  //
            {0.14, 0.40}, {0.03, 0.46},                // the other arms
            {0.62, 0.82}, {0.72, 0.90},                //
            {0.97, 0.46}, {0.86, 0.40}};
}

// ---- The box's bolts: ten blocks on a grid of five by four; the big one leaves by the slot on the right.

Picture arrowButton(double turn) {
    Picture head;
    head.fill(polygon({{-8, -9}, {-8, 9}, {9, 0}}), ink);
    return Picture().ball({}, 17, lemon, 2).add(head, {}, 1, turn).hitArea(circle({}, 22));
}

ClipArt blockClip(BlockRules::Kind kind, int block) {
    const double w = BlockRules::width(kind) * SlidingBlocks::cell;
    const double h = BlockRules::height(kind) * SlidingBlocks::cell;
    const Rect face{3, 3, w - 6, h - 6};
    const bool big = kind == BlockRules::Big;
    const Material wood = big ? brass : (kind == BlockRules::Square ? oak : walnut);
    ClipArt clip(2);
    const Picture body = Picture().plate(face, wood, 8, 2.5).stroke(box(face.inset(8), 5), wood.dark.faded(0.6), 2);
    clip.put(body).on(1);
    clip.put(Picture().glow(face.inset(-6), lemon.light.faded(0.4)).add(body)).on(2);
    if (big) {
        Picture marker;
        marker.icon("passport", around(face.centre(), 70), painted(0x7A2430));
        clip.put(marker.hitArea(box(around(face.centre(), 20))), "a1");
    }
    const Point middle = face.centre();
    const std::array<std::pair<BlockRules::Way, Point>, 4> arrows{{{BlockRules::Left, {face.x + 18, middle.y}},
                                                                   {BlockRules::Right, {face.right() - 18, middle.y}},
                                                                   {BlockRules::Up, {middle.x, face.y + 18}},
                                                                   {BlockRules::Down, {middle.x, face.bottom() - 18}}}};
    const std::array<double, 4> turns{180, 0, 270, 90};
    for (const auto& [way, at] : arrows)
        clip.put(arrowButton(turns[static_cast<int>(way)]), SlidingBlocks::arrowName(way)).at(at).hidden();
    (void)block;
    return clip;
}

Fitting slidingBoard() {
    return [](Mount& mount) {
        constexpr double cell = SlidingBlocks::cell;
        const Rect grid{0, 0, BlockRules::columns * cell, BlockRules::rows * cell};
        const double scale = std::min(mount.area.w / (grid.w + 60), mount.area.h / (grid.h + 40));
        const Point corner = mount.area.centre() - Point{grid.w, grid.h} * (scale / 2);
        Picture ground;
        ground.plate(Rect{-14, -14, grid.w + 28, grid.h + 28}, mount.trim, 10, 2.5).recess(grid, ebony, 4);
        for (int column = 1; column < BlockRules::columns; ++column)
            ground.stroke(line({column * cell, 0}, {column * cell, grid.h}), ink.faded(0.4), 1.5);
        for (int row = 1; row < BlockRules::rows; ++row)
            ground.stroke(line({0, row * cell}, {grid.w, row * cell}), ink.faded(0.4), 1.5);
        // The way out: a slot in the right-hand rim, as high as the big block, and its outline where it must come.
        const Rect exit{grid.w - 2 * cell, cell, 2 * cell, 2 * cell};
        ground.fill(box({grid.w - 4, cell + 6, 22, 2 * cell - 12}), ink);
        ground.stroke(box(exit.inset(6), 8), lemon.base.faded(0.8), 3);
        ground.solid(
            polygon({{grid.w + 22, grid.h / 2 - 14}, {grid.w + 22, grid.h / 2 + 14}, {grid.w + 40, grid.h / 2}}), lemon,
            1.5);
        mount.clip.put(ground).at(corner, scale);
        mount.clip.put(Picture().fill(box(exit.inset(30)), white.faded(0.0)), "q2").at(corner, scale).untouchable();
        ClipArt blocks;
        for (int block = 0; block < BlockRules::blocks; ++block) {
            const int start = BlockRules::start()[block];
            const Point at{start % BlockRules::columns * cell, start / BlockRules::columns * cell};
            blocks.put(blockClip(BlockRules::kind(block), block), SlidingBlocks::blockName(block)).at(at);
        }
        mount.clip.put(blocks, SlidingBlocks::grid).at(corner, scale);
        Picture goal = ground;
        goal.plate(exit.inset(4), brass, 8, 2.5).icon("passport", around(exit.centre(), 70), painted(0x7A2430));
        mount.goal = Picture().add(goal, {}, 0.5);
        mount.hint = mount.goal;
    };
}

// ---- The cabinet of the guard house: a latch hangs from its top rail across the meeting edge of the glass doors,
// its foot in a keeper on the rail below. The first code swings it up out of the way; the second opens the doors.

constexpr Point latchPivot{0, -140};
constexpr double latchLength = 148;

Fitting swingsTheLatchUp(Fitting lock) {
    return Fitting([lock](Mount& mount) {
               ClipArt drawn(mount.clip.frameCount());
               drawApart(mount, drawn, lock);
               mount.clip.put(drawn).synced().until(mount.end - 1).fadeOut(mount.acted, mount.end);

               const Point foot = latchPivot + Point{0, latchLength + 2};
               mount.clip.put(Picture()
                                  .dropShadow(box(around(foot, 40, 14), 4), 2)
                                  .plate(around(foot, 40, 14), steel, 4)
                                  .fill(box(around(foot, 22, 6), 2), ink));
               Picture latch;
               latch.dropShadow(box({-10, -8, 20, latchLength + 8}, 8), 3)
                   .plate({-10, -8, 20, latchLength + 8}, steel, 8, 2)
                   .ball({0, latchLength - 8}, 6, steel.darker(0.2), 1.2)
                   .ball({}, 13, mount.trim, 2)
                   .fill(circle({}, 4), ink);
               mount.clip.put(latch)
                   .at(latchPivot)
                   .move(mount.first + 2, mount.first + 12, posed(latchPivot, 1, 90), Ease::QuadInOut);
           })
        .kept()
        .onBody();
}

// ---- The poster of the guard house: the developer brushed over it brings out violet ink, which glows only under
// the two lamps beside it.

const Material lampViolet = painted(0x8A5CF0);

Picture lampHousing() {
    Picture lamp;
    lamp.stroke(line({0, -34}, {0, -8}), ink, 3)
        .solid(polygon({{-14, -10}, {14, -10}, {22, 10}, {-22, 10}}), steel, 2)
        .ball({0, 12}, 7, painted(0x4A4658), 1.5);
    return lamp;
}

Picture lampLit(double reach) {
    Picture lit;
    lit.fill(polygon({{-20, 12}, {20, 12}, {reach * 0.5, reach}, {-reach * 0.5, reach}}), lampViolet.light.faded(0.16))
        .glow(around({0, 12}, 44), lampViolet.light.faded(0.6))
        .ball({0, 12}, 7, lampViolet, 1.5);
    return lit;
}

void hangLamps(ScreenArt& screen, const std::array<Point, 2>& at, double scale, double reach) {
    for (std::size_t lamp = 0; lamp < at.size(); ++lamp) {
        screen.add(lampHousing(), at[lamp], scale);
        screen.extras().put(lampLit(reach), "lamp" + std::to_string(lamp + 1)).at(at[lamp], scale).hidden();
    }
}

Fitting inkUnderLamps(const Code& code) {
    return [code, brushed = tool(Motion::Wipe)](Mount& mount) {
        brushed.draw()(mount);
        const Rect writing = around(mount.area.centre(), mount.area.w * 0.8, mount.area.h * 0.45);
        // Dark: a damp sheen, the bare places of the writing, and an unlit lamp that says what it waits for.
        Picture dark;
        dark.fill(box(writing.inset(-8), 14), rgb(0x7C8698).faded(0.18));
        for (int place = 0; place < 3; ++place) {
            const double x = writing.x + writing.w * (place + 0.5) / 3;
            dark.stroke(line({x - 24, writing.bottom() - 12}, {x + 24, writing.bottom() - 12}), ink.faded(0.35), 3);
        }
        dark.add(lampHousing(), writing.centre() - Point{0, 4}, 1.2);
        mount.clip.put(dark, "dark").from(mount.acted);
        // Lit: the code in glowing violet.
        Picture lit;
        lit.glow(writing, lampViolet.light.faded(0.35)).fit(clueRow(code), writing.inset(6));
        mount.clip.put(lit, "code").from(mount.acted).hidden();
    };
}

// ---- Props of the post

// The yard's water pump, frozen solid: the bolts of its housing must come off.
Prop frozenPump() {
    Prop pump = boiler(iron, copper);
    const Rect body = pump.body.bounds();
    // The icicles hang from the tank's band, none past its sides and none over the firebox beside it.
    constexpr double tankLeft = -216;
    constexpr double tankRight = 48;
    constexpr double tankMiddle = (tankLeft + tankRight) / 2;
    Path icicles;
    for (double x = tankLeft + 22; x <= tankRight - 16; x += 26) {
        const double off = std::abs(x - tankMiddle);
        icicles.append(polygon({{x - 8, 0}, {x + 8, 0}, {x, 30 - off / 6}}));
    }
    pump.front.add(snowCap({body.centre().x, body.y + 10}, body.w * 0.7))
        .fill(icicles, downwards(icicles.bounds(), white.faded(0.95), frost.base.faded(0.6)));
    return pump;
}

// A map of the pass on the records room's wall: the road over the mountains, and the border across it.
Picture mapOfThePass() {
    Picture map;
    const Rect sheet = around({}, 150, 110);
    map.plate(sheet, manila, 2, 1);
    for (const Point peak : {Point{-44, -20}, {-8, -30}, {30, -16}, {50, 20}})
        map.icon("mountain-cave", around(peak, 30), ink.faded(0.55));
    map.stroke(svg("M-70 40C-40 30-30 0 0 5S40 30 70-30"), ink.faded(0.6), 3);
    map.stroke(svg("M10-52L-4-20L6 10L-8 50"), barrierRed.base, 2.5);
    return map;
}

// The crate in the records room stands under a dust sheet; pulled off, it shows the planks nailed across the front,
// which only a crowbar will shift.
Fitting sheetOverPlanks() {
    Picture sheet = draped(svg("M-150-72Q0-86 150-72L162 58Q122 80 80 64Q40 84 0 66Q-40 84-80 64Q-122 80-162 58z"),
                           painted(0xCBBF9E), 4);
    const Fitting pulledOff = draggedOff(sheet, 300, {-196, 150});
    return Fitting([pulledOff](Mount& mount) {
               const Picture nailed = planks();
               mount.clip.put(nailed).at(fitting(nailed.bounds(), mount.area)).until(mount.end - 1);
               pulledOff.draw()(mount);
           })
        .kept();
}

Picture commanderPortrait() {
    return Picture()
        .fill(box(around({}, 180, 220)), frost.dark)
        .add(people::bust(people::policeman, {.mood = people::Mood::Stern}), Point{0, 40}, 0.62);
}

// ---- Scenes

Fitting tokenBoard() {
    Symbols kinds = counters(shapes(4));
    kinds.insert(kinds.begin(), Picture());
    return tileBoard({.faces = kinds, .places = tokenPlaces(), .ground = painted(0x22302A)});
}

const Material hutLogs = painted(0x7A5238);

// The watchtower at the corner of the yard: a cabin on four braced legs, with its shutter box on the front.
Picture watchtower() {
    Picture tower;
    const Rect cabin{46, 96, 128, 96};
    for (const double x : {58.0, 162.0})
        tower.column(box({x - 6, cabin.bottom() - 4, 12, 430 - cabin.bottom()}), pine.darker(0.1));
    Path braces;
    for (double y = cabin.bottom() + 20; y < 400; y += 70)
        braces.append(line({58, y}, {162, y + 60})).append(line({162, y}, {58, y + 60}));
    tower.stroke(braces, ink, 7).stroke(braces, pine.darker(0.2).base, 4);
    tower.dropShadow(box(cabin), 4)
        .add(texture({Pattern::Boards, customsGreen}, cabin, 7))
        .stroke(box(cabin), ink, 2.5);
    tower.plate({cabin.x - 10, cabin.bottom() - 6, cabin.w + 20, 12}, pine, 2);
    tower.solid(
        polygon({{cabin.x - 18, cabin.y + 4}, {cabin.centre().x, cabin.y - 40}, {cabin.right() + 18, cabin.y + 4}}),
        barrierRed);
    tower.add(snowCap({cabin.centre().x, cabin.y - 22}, 150));
    return tower;
}

// The barrier of the post: a post, and its striped boom, which pivots at the post's top and points left.
constexpr Point barrierPost{690, 350};
constexpr Point boomPivot{0, -18};

Picture barrierBoom() {
    constexpr double length = 250;
    Picture boom;
    boom.dropShadow(box({-length, -9, length, 18}, 6), 4).plate({-length, -9, length, 18}, paper, 6);
    for (double x = -length + 10; x < -20; x += 48) boom.plate({x, -9, 24, 18}, barrierRed, 0, 1);
    return boom.ball({-length + 6, 0}, 5, barrierRed, 1.5);
}

Picture barrierPostPicture() {
    Picture post;
    post.contactShadow({0, 66}, 70).plate({-22, -20, 44, 86}, steel, 4).plate({-30, -30, 60, 24}, customsGreen, 5);
    return post.add(snowCap({0, -30}, 66));
}

Picture barrier(double lift) {
    return barrierPostPicture().add(barrierBoom(), boomPivot, 1, lift).ball(boomPivot, 9, brass);
}

Place barrierYard(bool barrierDown = true) {
    Exterior yard{.sky = Sky::Storm,
                  .distance = Distance::Mountains,
                  .ground = {Pattern::Snow, frost},
                  .facades = {{.finish = {Pattern::Logs, hutLogs},
                               .left = 196,
                               .right = 640,
                               .top = 120,
                               .roof = Roof::Gable,
                               .trim = frost}},
                  .seed = 11};
    for (const Point foot : {Point{660, 300}, {700, 292}})
        yard.behind.add(firTree(foliage.towards(frost.base, 0.45), static_cast<unsigned>(foot.x)), foot, 0.6);
    yard.dressing.add(watchtower());
    if (barrierDown) yard.dressing.add(barrier(0), barrierPost, 0.9);
    yard.lamps.add(snowBlanket({196, 106, 444, 18}, 10)).add(snowCap({418, 216}, 90));
    Place place = exterior(yard);
    place.light.add(snowfall(11, 220));
    return place;
}

// A window of the guard house, its panes frosted at the edges and snow on the sill.
Picture frostedWindow() {
    Picture pane = window({.kind = WindowKind::Sash,
                           .width = 84,
                           .height = 104,
                           .frame = painted(0xE8E2D0),
                           .sky = Sky::Storm,
                           .distance = Distance::Mountains});
    pane.glow(around({-30, 40}, 70, 50), white.faded(0.55)).glow(around({32, -44}, 60, 46), white.faded(0.45));
    return pane.add(snowCap({0, 60}, 96));
}

// The wood stove in the corner that keeps the post alive through the night.
Picture woodStove() {
    Picture stove;
    stove.contactShadow({0, 0}, 110).column(box({-6, -230, 12, 120}), iron.darker(0.2));
    stove.plate({-42, -118, 84, 104}, iron, 10).plate({-30, -96, 60, 52}, ebony, 6);
    stove.glow(around({0, -70}, 70, 46), firelight.faded(0.55))
        .fill(box({-24, -86, 48, 30}, 4), rgb(0xE8782A).faded(0.7));
    for (const double x : {-32.0, 32.0}) stove.plate({x - 5, -16, 10, 16}, iron.darker(0.2), 2);
    return stove;
}

Place guardHouse() {
    Interior room{.wall = {Pattern::Panelling, painted(0x5E7A6A)},
                  .floor = {Pattern::Boards, pine.darker(0.15)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Boards, customsGreen},
                  .trim = customsGreen,
                  .table = oak,
                  .light = lamplight,
                  .gloom = 0.6,
                  .seed = 12};
    room.leftWall.add(frostedWindow(), {70, 150});
    room.dressing.add(woodStove(), {40, 470}, 0.8);
    return interior(room);
}

Place recordsRoom() {
    return interior({.wall = {Pattern::Damask, painted(0x6A5A3E)},
                     .floor = {Pattern::Tiles, painted(0x8A8A80)},
                     .ceiling = Ceiling::Pipes,
                     .trim = walnut,
                     .table = walnut,
                     .light = lamplight,
                     .gloom = 0.7,
                     .seed = 13});
}

// The forger's papers from the pink file: the commander's face on a blank passport.
Picture forgedPapers() {
    return Picture()
        .fit(commanderPortrait(), around({-60, 0}, 110, 134))
        .icon("passport", around({70, 0}, 100), painted(0x7A2430));
}

// The blue file's report, in pictures, step by step: the crate under the sheet holds the box, the box holds the heart
// key, the key opens the little chest of drawers, and the passport lies in it.
Picture whereThePassportIs() {
    Picture arrow;
    arrow.fill(polygon({{-14, -7}, {4, -7}, {4, -14}, {16, 0}, {4, 14}, {4, 7}, {-14, 7}}), ink.faded(0.75));
    Picture steps;
    steps.fit(crate(pine, iron).closed(), around({-232, 0}, 72))
        .add(arrow, {-174, 0}, 0.8)
        .fit(smallBox(walnut, brass), around({-116, 0}, 64))
        .add(arrow, {-58, 0}, 0.8)
        .fit(uprightKey(silver, Bow::Heart), around({0, 0}, 64))
        .add(arrow, {58, 0}, 0.8)
        .fit(drawers(walnut, gold).closed(), around({116, 0}, 68))
        .add(arrow, {174, 0}, 0.8)
        .icon("passport", around({232, 0}, 64), painted(0x7A2430));
    return steps;
}

// An entry stamp, inked on a page: a ring and a star.
Picture entryStamp() {
    const Material stampInk = painted(0x3A4FA0);
    Picture stamp;
    stamp.stroke(circle({}, 40), stampInk.base.faded(0.8), 4)
        .stroke(circle({}, 30), stampInk.base.faded(0.8), 2)
        .fill(polygon({{0, -18}, {5, -6}, {18, -6}, {8, 2}, {12, 15}, {0, 7}, {-12, 15}, {-8, 2}, {-18, -6}, {-5, -6}}),
              stampInk.base.faded(0.8));
    return stamp;
}

// The passport's own page: the commander's photo beside an entry stamp.
Picture passportPage() {
    Picture page;
    page.fit(commanderPortrait(), around({-60, 0}, 100, 122));
    page.add(entryStamp(), {60, 0}, 0.8, -14);
    return page;
}

// The case closed, told large over the last paper looked at: Zik hands the forged passport to the guard, the guard
// raises the boom, and Zik walks through. It lies unseen in a corner of the view until it plays.
// Where a standing figure's hand holds what it carries, from its feet, at full size.
constexpr Point zikHand{100, -229};
constexpr Point guardHand{-105, -225};

Fitting caseClosedCard(Point centre, double width) {
    return [centre, width](Mount& mount) {
        using enum people::Stance;
        const double k = width / 440;
        const auto at = [&](Point p) { return centre + p * k; };
        const int first = mount.first;
        const Rect card = around({}, width, width * 0.62);
        Picture told;
        told.dropShadow(box(card, 14), 6).plate(card, frost.darker(0.25), 14, 3);
        told.fill(box({card.x + 10, card.y + card.h * 0.8, card.w - 20, card.h * 0.2 - 10}, 8), frost.base);
        mount.clip.put(told).at(centre).from(first).fadeIn(first, first + 8);

        constexpr Point post{70, 50};
        constexpr double postScale = 0.6;
        const Point pivot = post + boomPivot * postScale;
        mount.clip.put(barrierPostPicture()).at(at(post), postScale * k).from(first).fadeIn(first, first + 8);
        mount.clip.put(barrierBoom())
            .at(at(pivot), postScale * k)
            .from(first)
            .fadeIn(first, first + 8)
            .move(first + 32, first + 48, posed(at(pivot), postScale * k, 72), Ease::QuadInOut);
        mount.clip.put(Picture().ball({}, 9, brass)).at(at(pivot), postScale * k).from(first).fadeIn(first, first + 8);
        // Zik holds the passport out; it passes to the guard's hand, and he raises the boom.
        const Picture pass = Picture().icon("passport", around({}, 100), painted(0x7A2430));
        constexpr Point guard{160, 90};
        constexpr Point zik{-150, 90};
        constexpr int handedAt = 30;
        mount.clip.put(people::figure(people::policeman, {.facing = people::Facing::Left}))
            .at(at(guard), 0.4 * k)
            .from(first)
            .until(first + handedAt - 1)
            .fadeIn(first, first + 8);
        mount.clip
            .put(people::figure(people::policeman, {.stance = Holding, .facing = people::Facing::Left, .held = pass}))
            .at(at(guard), 0.4 * k)
            .from(first + handedAt);
        mount.clip.put(people::figure(people::zik, {.stance = Holding, .mood = people::Mood::Happy, .held = pass}))
            .at(at(zik), 0.42 * k)
            .from(first)
            .until(first + 13)
            .fadeIn(first, first + 8);
        mount.clip.put(people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}))
            .at(at(zik), 0.42 * k)
            .from(first + 14)
            .move(first + 50, first + 72, posed(at({20, 90}), 0.42 * k), Ease::QuadInOut);
        mount.clip.put(Picture().add(pass, {}, 0.22))
            .at(at(zik + zikHand * 0.42))
            .from(first + 14)
            .until(first + handedAt - 1)
            .move(first + 14, first + handedAt - 1, posed(at(guard + guardHand * 0.4), k), Ease::QuadInOut);
    };
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", barrierYard());
    // The ladder stands between the tower's legs, up to the floor of its cabin.
    scene.onFloor("leader1", {110, 430}, 250, Subject(holder(ladderPicture())));
    scene.lying(ladder, {640, 440}, 90, 80);
    scene.onWall("zoom1", {240, 160}, 70, wallCabinet(customsGreen, steel));
    art.screen("zoom1").onWall("zoom2", {359, 230}, 160, note(paper).showing(clueRow(codes.postbox)));
    scene.onFloor("zoom3", {270, 400}, 110, {mailbox(barrierRed, brass), dials(codes.postbox)});
    scene.onFloor("zoom4", {400, 420}, 110, {toolbox(painted(0xB8352C), steel), dials(codes.toolChest)});
    scene.onFloor("zoom5", {520, 420}, 110, {crate(pine, iron), tool(Motion::Pry, planks())});
    scene.onWall("zoom7", {290, 250}, 70, {vent(steel), tool(Motion::Turn, screws())});
    scene.onFloor("zoom8", {600, 380}, 120, {frozenPump(), tool(Motion::Turn, bolts(iron)).in(boilerFireboxDoor)});
    scene.onWall("zoom9", {460, 250}, 80, {fuseBox(painted(0x7D8A80), steel), dials(codes.fuses)});
    scene.onWall("zoom10", {110, 150}, 70, hatch(painted(0x5B7A78), brass));
    // Up close, the hatch has the top of the ladder standing below it.
    art.screen("zoom10").add(ladderPicture(), {359, 340}, 1.2);
    scene.onFloor("zoom11", {359, 330}, 150, {door(customsGreen, brass), keyhole()});
    scene.passage("main2", {359, 290}, Sign::Up, {320, 200, 80, 120});
}

// The lamps' switch box: only its two switches, on its shut door.
Prop switchBox() {
    const Prop box = fuseBox(steel, brass);
    Prop shut = still(box.closed());
    shut.face = box.face;
    shut.faceOnLeaf = false;
    return shut;
}

void drawGuardHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", guardHouse());
    const auto table = scene.add(desk(oak, 240), {330, 430});
    scene.lying(bottle, {214, 396}, 44);
    scene.onFloor("m2gate", {646, 340}, 170, gate(iron, stone));
    scene.onWall("zoom12", {70, 130}, 60, poster(barrierRed).showing(clueRow(codes.cabinetFirst)));
    scene.onWall("zoom13", {70, 236}, 50, note(paper).showing(clueRow(codes.cabinetSecond)));
    scene.onFloor("zoom14", {128, 440}, 140,
                  {cabinet(oak, brass), swingsTheLatchUp(dials(codes.cabinetFirst)), dials(codes.cabinetSecond)});
    scene.onWall("zoom15", {236, 150}, 80, {poster(frost), inlay(0, 80), inkUnderLamps(codes.locker)});
    hangLamps(scene, {Point{186, 104}, Point{286, 104}}, 0.7, 70);
    hangLamps(art.screen("zoom15"), {Point{150, 96}, Point{570, 96}}, 1.4, 180);
    // The lamps' switch box: only its two switches, and it stays shut.
    scene.onWall("zoom16", {344, 140}, 50, switchBox());
    scene.onWall("zoom17", {450, 150}, 70, {wallSafe(iron, brass), dials(codes.locker)});
    scene.onFloor("zoom18", {540, 430}, 110,
                  {radio(walnut, brass), dials(codes.bottleLock, {.form = DialStyle::Form::Knob})});
    // The cutters bite the chalked link from above, their handles clear of the floor.
    scene.onFloor("zoom19", {460, 440}, 60,
                  {crate(pine, iron), tool(Motion::Cut, chains(), posed({40, -80}, 2.1, 30))});
    scene.on("zoom20", table[0], 0.08, 40, tray(silver, customsGreen).opened());
    scene.on("zoom21", table[0], 0.33, 60, {puzzlePanel(iron, brass), tokenBoard()});
    // Once the plate's number is typed, the screen answers with the code of the drawers' lock. The plug goes into the
    // socket on its base and stays there.
    scene.on("zoom22", table[0], 0.64, 60,
             {computer().showing(clueRow(codes.drawer)), inlay(0, 64).in({-176, 58, 110, 56}).kept(), Fitting(),
              bigButton(emerald), keyBoard(codes.terminal, {.columns = 3, .shuffle = {4, 1, 6, 3, 5, 2}})});
    scene.on("zoom23", table[0], 0.92, 44, drawers(oak, brass));
    art.screen("zoom23").onWall("zoom24", {359, 222}, 84, {plaque(brass, oak), dials(codes.drawer)});
    scene.onWall("zoom25", {560, 230}, 44, keypad(steel));
    scene.passage("main1", {359, 446}, Sign::Down);
    scene.passage("main3", {646, 300}, Sign::Up, {606, 220, 80, 120});
}

void drawRecordsRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", recordsRoom());
    scene.onWall("zoom6", {100, 150}, 70, painting(mapOfThePass(), walnut));
    scene.onWall("zoom26", {220, 140}, 60, painting(commanderPortrait(), silver));
    scene.onWall("zoom27", {620, 140}, 60, wallClock(oak, brass));
    scene.onWall("zoom28", {330, 140}, 60, note(paper).showing(cluePart(codes.archive, {0, 1})));
    scene.onWall("zoom29", {500, 140}, 60, note(manila).showing(cluePart(codes.archive, {2, 3})));
    scene.onFloor("zoom30", {130, 400}, 120, {strongbox(iron, steel), dials(codes.archive)});
    scene.onFloor("zoom31", {280, 400}, 130, {suitcase(painted(0x6A4A32), brass), keyhole()});
    scene.onFloor("zoom32", {434, 446}, 88, tray(steel, customsGreen).opened());
    scene.onFloor("zoom33", {540, 420}, 120, {crate(pine, iron), sheetOverPlanks(), tool(Motion::Hold, planks())});
    scene.onFloor("zoom34", {650, 400}, 110, {drawers(walnut, gold), keyhole(KeyLies::Upright)});
    scene.passage("main2", {359, 446}, Sign::Down);
    scene.passage("main4", {400, 290}, Sign::Up, {360, 220, 80, 120});
}

// The case closed, the guard lifts the barrier and Zik walks out through it into the snow.
Subject leavingThePost() {
    const auto leave = [](Mount& mount) {
        using enum people::Stance;
        const int first = mount.first;
        const Point pivot = barrierPost + boomPivot * 0.9;
        mount.clip.put(barrierPostPicture()).at(barrierPost, 0.9);
        mount.clip.put(barrierBoom())
            .at(pivot, 0.9)
            .move(first + 4, first + 22, posed(pivot, 0.9, 72), Ease::QuadInOut);
        mount.clip.put(Picture().ball({}, 9, brass)).at(pivot, 0.9);
        mount.clip.put(people::figure(people::policeman, {.stance = HandsUp, .mood = people::Mood::Happy}))
            .at({600, 452}, 0.72);
        mount.clip.put(people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}))
            .at({150, 452}, 0.9)
            .move(first + 14, first + 56, posed({800, 440}, 0.8), Ease::QuadIn);
    };
    return Subject(Prop{.body = Picture().hitArea(box({60, 60, 598, closeUpFloor - 60}))}, leave);
}

void drawWayOut(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", barrierYard(false));
    scene.onFloor("man", {359, 460}, 598, leavingThePost());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {briefcase(caseSteel, brass), tool(Motion::Turn, screws())});
    art.view("iner2", art::bottle(emerald).showing(clueRow(codes.bottleLock)));
    art.view("zoom36", Subject(art::puzzleBox(walnut, brass), slidingBoard()));
    art.view("iner3", art::puzzleBox(walnut, brass));
    // The blue file is read once, so it lies open at once, and stays so until it is closed.
    art.view("iner4", folder(fileBlue).showing(whereThePassportIs()).opened());
    art.view("iner7", folder(filePink));
    art.view("iner8", Subject(note(manila).showing(forgedPapers()).opened(), caseClosedCard({0, 0}, 420)));
    // The passport's page, the letter in its envelope and the photo in the frame all point at the one man.
    ScreenArt& pass = art.view("iner9", book(painted(0x7A2430), gold).showing(passportPage()));
    pass.onWall("iner9mc2", {628, 170}, 100, envelope(paper, ruby).showing(mapOfThePass()));
    pass.onWall("iner9mc3", {628, 330}, 100, photoFrame(silver).showing(commanderPortrait()));
    const Rect corner{700, 454, 4, 4};
    pass.onWall("panel", corner.centre(), corner.w,
                Subject(still(Picture().fill(box(corner), white.faded(0.0))), caseClosedCard({359, 240}, 440)));
    art.view("iner10", note(paper).showing(clueRow(codes.toolChest)));
    art.view("iner11", Subject(holder(sealedPlate(plateYellow, "825AP", codes.terminal.motif))));
    art.view("iner12", Subject(holder(taggedCode(codes.fuses))));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .postbox = art.code("zoom3", numbers(9), icon("snowflake-1", frost)),
        .toolChest = art.code("zoom4", numbers(9), icon("wrench", barrierRed)),
        .fuses = art.code("zoom9", numbers(9), icon("power-lightning", lemon)),
        // The cabinet's first code hangs on the calendar in plain view, with nothing to find first.
        .cabinetFirst = art.codeInPlainView("zoom14", numbers(9), icon("moon", sapphire)),
        .cabinetSecond = art.code("zoom14", numbers(9), icon("files", manila), 2),
        .locker = art.code("zoom17", numbers(9), icon("crystal-ball", lampViolet)),
        .bottleLock = art.code("zoom18", numbers(10), Picture().fit(art::bottle(emerald).closed(), around({}, 100))),
        .drawer = art.code("zoom24", numbers(9), icon("id-card", customsGreen)),
        .archive = art.code("zoom30", numbers(9), icon("stamper", ruby)),
        .terminal = sequenceOf(art, "zoom22", letters("825APK"), icon("race-car", ruby))};
    drawYard(art, codes);
    drawGuardHouse(art, codes);
    drawRecordsRoom(art, codes);
    drawWayOut(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level11
