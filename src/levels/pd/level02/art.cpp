// A fishmonger has found silver spoons in a crate of cod. Prandel follows the crates through the night market and
// the auctioneer's office into the cold store, where the robbed liner's silver lies under the ice.
#include "levels/pd/framework/art.h"

#include "levels/pd/level02/art.h"
#include "levels/pd/level02/room.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level02 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};
constexpr Color coldLight = rgb(0xD8ECFF);
constexpr Rect wideRoom{36, 44, 646, 286};

struct Codes {
    Code till, bells, safe, cabinet, chest;
};

// The night's catch, by the icons that the market chalks up for each kind.
Symbols catchOf(int kinds) {
    Symbols all = iconSymbols({"crab", "octopus", "jellyfish", "sea-star", "shrimp", "squid"},
                              {ruby, amethyst, sapphire, amber, rose, jade});
    all.resize(kinds);
    return all;
}

Codes codesOf(const LevelArt& art) {
    return {.till = art.code("zoom4", catchOf(6), icon("two-coins", gold)),
            .bells = sequenceOf(art, "zoom5", catchOf(5), icon("ringing-bell", gold)),
            .safe = art.code("zoom9", digits(), icon("price-tag", paper)),
            .cabinet = art.code("zoom11", moonPhases(8), icon("anchor", sapphire)),
            .chest = art.code("zoom15", shapes(6), icon("snowflake-1", frostBlue))};
}

// ---- Items

// A long boat hook: an ash pole, and on its end an iron head with a straight spike and a hook that curls back from
// beside it to a barbed point, as fishermen land a crate with. Nothing of it bends as the crowbar's claw does.
Picture gaffPicture() {
    const Path spike = svg("M-4-38L0-100L4-38z");
    const Path hook = svg("M0-40C34-40 42-58 34-72Q29-80 20-76");
    Picture head;
    head.stroke(hook, ink, 8)
        .stroke(hook, steel.light, 4)
        .solid(svg("M20-76L25-84L26-72z"), steel, 1.2)
        .solid(spike, steel, 1.4)
        .plate({-6, -42, 12, 10}, iron, 2, 1.2);
    return Picture().add(Picture().column(box({-3.5, -32, 7, 106}, 3), oak, 1.4).add(head), {0, -2}, 1, 30);
}

// The ice scraper: a thin blade that fans out from the handle to a long straight edge, ribbed across, on a handle with
// a hole to hang it by. A short thick blade across a handle read, in outline, as a hammer's head.
Picture scraperPicture() {
    const Path blade = svg("M-40-44H40L11-8H-11z");
    Picture scraper;
    scraper.column(box({-7, -12, 14, 62}, 6), ruby, 1.4).fill(circle({0, 40}, 3.5), ink);
    scraper.solid(blade, steel, 1.6).stroke(line({-38, -40}, {38, -40}), steel.light, 2.4);
    for (const double x : {-16.0, 0.0, 16.0}) scraper.stroke(line({x * 1.6, -36}, {x * 0.5, -12}), steel.dark, 1.4);
    return Picture().add(scraper, {}, 1, -25);
}

Picture postcardPicture() {
    Picture card;
    card.dropShadow(box(around({}, 90, 64)), 3).solid(box(around({}, 90, 64), 2), paper, 1.4);
    card.fit(linerPicture(), around({}, 80, 54));
    return Picture().add(card, {}, 1, -10);
}

Picture receiptPicture() {
    Picture slip;
    slip.solid(svg("M-26-44H26V40L18 46L10 40L2 46L-6 40L-14 46L-22 40L-26 44z"), paper, 1.4);
    for (double y = -30; y < 30; y += 12) slip.stroke(line({-16, y}, {16, y}), ink.faded(0.5), 2);
    return Picture().add(slip, {}, 1, 12);
}

void drawItems(LevelArt& art) {
    art.item(icePick, icon("war-pick", steel));
    art.item(gaffHook, gaffPicture());
    art.item(postcard, postcardPicture());
    art.item(officeKey, key(brass));
    art.item(catalogue, Picture().fit(book(painted(0x2F6A5A), brass).closed(), around({}, 96)));
    art.item(receipt, receiptPicture());
    art.item(fuse, items::fuse(sapphire));
    art.item(valveWheel, items::valveWheel(sapphire, 6));
    art.item(scraper, scraperPicture());
    art.item(crowbar, icon("crowbar", ruby));
}

// ---- Fish, which are never things to take: they hang in rows and lie packed in ice

Picture fish(const Material& scales) {
    const Path body = svg("M-36 0Q-14-17 16-9L36-22Q31 0 36 22L16 9Q-14 17-36 0z");
    return Picture()
        .solid(svg("M-10-12Q0-24 12-10z"), scales.darker(0.2), 1.2)
        .solid(body, scales, 1.4)
        .within(body, Picture().fill(box({-40, -26, 60, 16}), scales.dark.faded(0.8)))
        .within(body, Picture().fill(box({-40, 4, 60, 14}), white.faded(0.35)))
        .stroke(svg("M-14-11Q-8 0-14 11"), scales.dark, 1.6)
        .fill(circle({-26, -3}, 3), white)
        .fill(circle({-26, -3}, 1.6), ink);
}

// A rail of fish hung by their tails, from `from` to `to`.
Picture hangingFish(Point from, Point to, int count, const Material& scales) {
    Picture rail;
    rail.stroke(line(from, to), iron.base, 4);
    for (int i = 0; i < count; ++i) {
        const Point hook = from + (to - from) * ((i + 0.5) / count);
        rail.stroke(line(hook, hook + Point{0, 14}), iron.dark, 1.6).add(fish(scales), hook + Point{0, 50}, 1, -90);
    }
    return rail;
}

// Open crates of fish on crushed ice, stacked on the floor; the origin is at their foot.
Picture fishOnIce(unsigned seed) {
    Scatter scatter(seed);
    Picture stack;
    stack.contactShadow({}, 190);
    for (int level = 0; level < 2; ++level) {
        const Rect side = around({level * 16.0 - 8, -30.0 - level * 52}, 170 - level * 30.0, 50);
        stack.plate(side, driftwood.towards(rgb(0x3A6080), 0.25), 3, 1.5)
            .fill(box({side.x + 6, side.y - 8, side.w - 12, 12}, 5), rgb(0xE8F6FF, 0.9));
        for (int i = 0; i < 4; ++i)
            stack.add(fish(i % 2 ? silver : steel.lighter(0.2)), {side.x + 24 + i * (side.w - 48) / 3, side.y - 6},
                      0.55, scatter.between(-20, 20));
    }
    return stack;
}

// ---- Subjects of this level's own

// A block of ice with a key frozen inside it; the ice shatters away.
Prop iceBlock() {
    const Rect block = around({0, 20}, 300, 220);
    Picture ice;
    ice.fill(box(block, 14), downwards(block, rgb(0xE8F6FF, 0.85), rgb(0x7FB4D8, 0.9)))
        .stroke(box(block, 14), rgb(0x4E86AE), 3)
        .stroke(svg("M-120-40L-60 10L-90 80M40-80L80-10L140 20M-20 60L30 110"), white.faded(0.6), 3)
        .add(key(brass), {10, 24}, 1.3, 30)
        .fill(box(block.inset(10), 10), rgb(0xDFF1FF, 0.35));
    Picture trolley;
    trolley.plate({-170, 126, 340, 16}, steel, 3, 1.5).ball({-130, 156}, 14, rubber).ball({130, 156}, 14, rubber);
    return {.body = trolley,
            .leaves = {{.picture = ice, .hinge = block.at(0.5, 1), .open = {.y = 40, .alpha = 0}}},
            .face = around({0, 20}, 200, 140),
            .cavity = around({0, 40}, 220, 130)};
}

Prop silverChest() {
    Prop box = crate(pine.darker(0.15), iron);
    box.contents.add(silverware(), box.cavity.centre(), 1.3);
    return box;
}

// A shelf up under the ceiling, with a crate that the gaff can pull down.
Prop highShelf() {
    Picture shelf;
    shelf.plate({-220, -40, 440, 18}, steel, 2, 1.5);
    for (const double x : {-200.0, 200.0}) shelf.column(box({x - 6, -40, 12, 200}), steel.darker(), 1.4);
    // The very crate that comes down, seen small, with the label of the store on its front.
    Picture crate = Picture().fit(silverChest().closed(), {-90, -160, 180, 120});
    crate.plate({-34, -106, 68, 24}, paper, 2, 1).icon("snowflake-1", around({0, -94}, 18), frostBlue);
    Picture hoop;
    hoop.stroke(svg("M-20-150Q0-178 20-150"), ink, 6).stroke(svg("M-20-150Q0-178 20-150"), iron.light, 3);
    return {.body = shelf,
            .leaves = {{.picture = crate.add(hoop), .hinge = {0, -40}, .open = {.y = 180, .alpha = 0}}},
            .face = around({0, -120}, 200, 120),
            .cavity = around({0, -100}, 220, 110)};
}

Prop lectern() {
    return puzzleBox(walnut, brass);
}

// ---- Scenes

void drawMarket(LevelArt& art, const Codes& codes) {
    Interior hall{.wall = {Pattern::Tiles, tileWhite.darker(0.25)},
                  .floor = {Pattern::Flagstones, slate.darker(0.2)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Tiles, painted(0x2F6A5A)},
                  .trim = painted(0x2F4E5A),
                  .light = coldLight,
                  .gloom = 0.65,
                  .back = wideRoom,
                  .dressing = Picture()
                                  .add(puddle(140), {420, 430})
                                  .add(puddle(90, moonlight, 2), {620, 470})
                                  .add(hangingFish({420, 62}, {660, 62}, 5, painted(0x5F86A8)))
                                  .add(window({.kind = WindowKind::Factory,
                                               .width = 96,
                                               .height = 70,
                                               .frame = painted(0x2F4E5A),
                                               .distance = Distance::Sea}),
                                       {380, 210}),
                  .lamps = Picture()
                               .add(hangingLamp(80, painted(0x2F6A5A), coldLight), {250, 0})
                               .add(hangingLamp(80, painted(0x2F6A5A), coldLight), {520, 0})};
    ScreenArt& scene = art.scene("main2", interior(hall));
    const auto stall = scene.add(counter(painted(0x2F6A5A), 250, tileWhite), {300, 372});
    scene.add(fishOnIce(3), {680, 440}, 0.8);

    scene.onFloor("zoom6", {110, 334}, 150, {door(painted(0x3A5A6A), brass), keyhole()});
    scene.passage("main4", {110, 290}, Sign::Up, {70, 210, 80, 120});
    art.screen("zoom6").passage("main4", {359, 300}, Sign::Up, {300, 140, 118, 240});
    scene.onWall("zoom3", {240, 136}, 104, blackboard(oak).showing(clueTiles(codes.till)));
    scene.onWall("zoom18", {370, 128}, 62, pegboard(driftwood));
    scene.onFloor("zoom17", {560, 334}, 170, {vaultDoor(steel, brass), inlay(60)});
    scene.passage("main3", {560, 282}, Sign::Up, {510, 200, 100, 130});
    art.screen("zoom17").passage("main3", {359, 300}, Sign::Up, {290, 140, 138, 240});
    // Over the cold store's door, the lamp that lights green once the compressor is off and the door may be opened:
    // the valves are seen to have done it from the market. It is a bulkhead lamp, its glass behind a wire cage and
    // fed by a conduit down the wall: a lit lens alone in its ring was taken for a button to press.
    const auto coldLamp = [](bool lit) {
        Picture lamp;
        if (lit) lamp.glow(around({}, 56), rgb(0x7CFF9A, 0.7));
        lamp.column(box({-2.5, -44, 5, 34}, 2), steel).plate(around({0, -13}, 24, 8), steel, 3, 1);
        lamp.ball({}, 10.5, lit ? emerald.lighter(0.3) : emerald.darker(0.5), 1.2)
            .fill(circle({-3.5, -4}, 2.4), white.faded(lit ? 0.8 : 0.5));
        Picture cage;
        for (const double x : {-5.5, 0.0, 5.5}) cage.stroke(line({x, -12}, {x, 12}), steel.dark, 1.6);
        cage.stroke(line({-12, 0}, {12, 0}), steel.dark, 1.6);
        return lamp.within(circle({}, 10.5), cage).stroke(circle({}, 10.5), steel.base, 2.2);
    };
    scene.add(coldLamp(false), {560, 150});
    scene.extras().put(Picture().add(coldLamp(true), {560, 150}), "coldlamp").untouchable();
    ScreenArt& coldDoor = art.screen("zoom17");
    coldDoor.extras().put(Picture().add(coldLamp(false), {359, 62}, 1.8));
    coldDoor.extras().put(Picture().add(coldLamp(true), {359, 62}, 1.8), "coldlamp").untouchable();
    scene.onWall("zoom7", {668, 170}, 62,
                 Subject(fuseBox(painted(0x5A7A8A)), inlay(90),
                         coupledBoard({.buttons = {{0.2, 0.85}, {0.5, 0.85}, {0.8, 0.85}},
                                       .dials = {{0.2, 0.35}, {0.5, 0.35}, {0.8, 0.35}}}))
                     .opensIn(1));
    scene.on("zoom1", stall[0], 0.25, 70, tray(steel, frostBlue));
    scene.on("zoom4", stall[0], 0.75, 70, {cashRegister(), dials(codes.till)});
    scene.onFloor("zoom5", {210, 462}, 110, {lectern(), keyBoard(codes.bells, {.form = KeyBoard::Form::Round})});
    scene.onFloor("zoom2", {450, 466}, 100, {iceBlock(), tool(Motion::Strike)});
}

// The liner's painting waits for the postcard that shows it whole, and bears its badge.
Fitting paintingBoard() {
    return badgedBoard(tileBoard({.faces = cutUp(linerPicture(), 4, 3), .columns = 4}),
                       motifBadge(icon("photo-camera", ebony)));
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", office({.wall = painted(0x3A4E6A), .seed = 2}));
    const auto desk = scene.add(art::desk(mahogany, 230), {260, 362});

    scene.onWall("zoom10", {150, 150}, 72, poster(painted(0xE4DCC4)).showing(clueRing(codes.cabinet)));
    scene.onWall("zoom12", {330, 140}, 112, {puzzlePanel(gold.darker(0.2), gold), paintingBoard()});
    scene.on("zoom8", desk[0], 0.28, 70, tray(brass, painted(0x2F6A5A)));
    scene.on("zoom13", desk[0], 0.78, 60,
             holder(Picture().column(box({-3, -80, 6, 80}), steel, 1).plate({-30, -4, 60, 8}, walnut, 2, 1)));
    scene.onFloor("zoom9", {490, 352}, 110, {floorSafe(), dials(codes.safe)});
    scene.onFloor("zoom11", {610, 350}, 116, {drawers(steel.darker(0.1), brass), dials(codes.cabinet)});
    scene.passage("main2", wayBack, Sign::Down);
}

void drawColdStore(LevelArt& art, const Codes& codes) {
    Picture icicles;
    for (double x = 80; x < 640; x += 23)
        icicles.solid(polygon({{x, 44}, {x + 12, 44}, {x + 6, 60 + static_cast<int>(x) % 3 * 9.0}}),
                      frostBlue.lighter(), 1);
    Interior store{.wall = {Pattern::Riveted, frostBlue.darker(0.35)},
                   .floor = {Pattern::TreadPlate, steel.darker(0.2)},
                   .trim = steel,
                   .light = coldLight,
                   .gloom = 0.6,
                   .dressing = Picture()
                                   .add(hangingFish({96, 70}, {300, 70}, 4, painted(0x7FA0BC)))
                                   .add(hangingFish({470, 70}, {540, 70}, 2, painted(0x7FA0BC)))
                                   .glow({40, 300, 640, 120}, white.faded(0.25))
                                   .add(fishOnIce(7), {620, 476}, 0.9)
                                   .add(crateStack(pine.darker(0.3), 2).picture, {130, 362}, 0.9)
                                   .add(crateStack(pine.darker(0.35), 3).picture, {640, 360}, 0.8)
                                   .add(icicles),
                   .lamps = Picture().add(hangingLamp(60, steel, coldLight), {430, 0}),
                   .seed = 4};
    ScreenArt& scene = art.scene("main3", interior(store));

    // The scraper and the boat hook are set down on their own outlines, as large and as turned, and work from there.
    scene.onWall("zoom14", {360, 150}, 96,
                 {grime(frostBlue.lighter(0.3), tileWhite).showing(clueRow(codes.chest)),
                  tool(Motion::Wipe, hollowFor(art.picture(scraper)), posed({}))});
    scene.onWall("zoom16", {600, 230}, 120,
                 {highShelf(), tool(Motion::Reach, hollowFor(art.picture(gaffHook)), posed({}))});
    scene.onFloor("zoom15", {420, 450}, 130,
                  {silverChest(), tool(Motion::Pry, planks()), dials(codes.chest, {.form = DialStyle::Form::Knob})});
    scene.passage("main2", {200, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(painted(0x2F6A5A), brass).showing(clueTrail(codes.bells)).opened());
    art.view("iner2", photoFrame(paper).showing(art.goal("zoom12")));
    art.view("iner3", note().showing(clueSlip(codes.safe)));
}

}  // namespace

Picture linerPicture() {
    constexpr Rect frame{0, 0, 400, 300};
    Picture sea = landscape(Sky::Dusk, Distance::Sea, {0, 0, 400, 200}, 5);
    sea.fill(box({0, 200, 400, 100}), downwards({0, 200, 400, 100}, rgb(0x2A5A8A), rgb(0x0E2A48)));
    // The sky over the bow and the stern, each with its own mark, so that its two tiles are told apart.
    sea.icon("moon", around({48, 46}, 52), lemon.lighter(0.2)).icon("seagull", around({150, 50}, 56), marble);
    Picture liner;
    liner.solid(svg("M-170 0H170L150 40H-150z"), painted(0x1A1A22), 2)
        .stroke(line({-160, 30}, {160, 30}), ruby.base, 5)
        .plate({-120, -40, 230, 40}, marble, 2, 1.5)
        .plate({-90, -66, 160, 26}, marble, 2, 1.5);
    for (int i = 0; i < 12; ++i) liner.fill(circle({-100 + i * 18.0, -20}, 4), lamplight);
    for (const double x : {-50.0, 10.0, 70.0})
        liner.column(box({x - 12, -120, 24, 54}), ruby, 1.5).fill(box({x - 12, -120, 24, 10}), ink);
    sea.add(liner, {200, 210});
    // The anchor at her bow and the line's star amidships, so that the tiles of her hull are not one another mirrored.
    sea.icon("anchor", around({64, 226}, 24), marble).icon("round-star", around({250, 226}, 24), lemon);
    for (int i = 0; i < 30; ++i)
        sea.stroke(line({i * 14.0, 250 + (i % 3) * 12.0}, {i * 14.0 + 8, 250 + (i % 3) * 12.0}), white.faded(0.4), 1.5);
    return Picture().within(box(frame), sea).stroke(box(frame), ink, 3);
}

Picture silverware() {
    return Picture()
        .icon("spoon", around({-30, 0}, 70), silver)
        .icon("knife-fork", around({10, 0}, 80), silver)
        .icon("pouring-chalice", around({40, 10}, 60), silver);
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawMarket(art, codes);
    drawOffice(art, codes);
    drawColdStore(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::pd::level02
