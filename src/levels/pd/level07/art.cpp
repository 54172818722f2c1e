// The customs house on a bright morning: the hall of grilled counters and stamped forms, the clerks' room under its
// green-shaded lamps, and the steel vault behind its round door, where the ring's man keeps its ledger.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level07/art.h"
#include "levels/pd/level07/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level07 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

struct Codes {
    Code dutyBox, cabinet, keys, box, ledger;
};

// ---- Wax seals: a blot of red wax for each, pressed with its own emblem, so that no two differ by colour alone.

Symbols waxSeals() {
    constexpr std::string_view emblems[] = {"anchor", "crown", "key", "ship-wheel", "sun", "moon", "trident", "castle"};
    Symbols seals;
    for (const std::string_view emblem : emblems) {
        Picture seal;
        seal.solid(svg("M0-46Q16-48 26-38Q44-36 44-18Q50 0 42 16Q44 36 24 40Q10 50-6 44Q-26 48-36 32Q-50 20-44 2"
                       "Q-50-18-36-30Q-26-46 0-46z"),
                   sealWax, 2)
            .stroke(circle({}, 37), sealWax.dark, 3)
            .stroke(circle({-1, -1}, 36), sealWax.light.faded(0.6), 1.5)
            .icon(emblem, around({2, 2}, 54), sealWax.dark)
            .icon(emblem, around({}, 54), rgb(0xFFE2B0));
        seals.push_back(seal);
    }
    return seals;
}

Codes codesOf(const LevelArt& art) {
    return {.dutyBox = art.code("zoom5", digits(), icon("post-stamp", paper)),
            .cabinet = art.code("zoom8", waxSeals(), icon("wax-seal", sealWax)),
            .keys = sequenceOf(art, "zoom11", numbers(5), icon("key-card", grilleBrass)),
            .box = art.code("zoom14", clockHands(12), icon("hourglass", grilleBrass)),
            .ledger = art.code("zoom15", letters("AEGLNSU"), icon("open-book", shadeGreen))};
}

// ---- Items

// A paper knife with a long brass blade and a black handle, for the string of parcels.
Picture paperKnifePicture() {
    Picture knife;
    knife.dropShadow(svg("M-60 4L34-6L60 0L34 6z"), 3)
        .solid(svg("M-10-4L52-3Q64 0 52 3L-10 4z"), grilleBrass, 1.6)
        .stroke(line({-8, 0}, {54, 0}), white.faded(0.5), 1.2)
        .solid(box({-62, -7, 52, 14}, 6), ebony, 1.6)
        .plate({-14, -9, 6, 18}, grilleBrass, 2, 1.2);
    return Picture().add(knife, {}, 1, -30);
}

// The customs stamp: a round wooden grip over a brass foot.
Picture stampPicture() {
    Picture stamp;
    stamp.dropShadow(box({-34, 20, 68, 20}, 4), 3)
        .solid(box({-36, 22, 72, 16}, 4), grilleBrass, 1.8)
        .solid(box({-40, 36, 80, 8}, 2), sealWax.darker(0.2), 1.4)
        .column(box({-8, -16, 16, 40}), counterWood, 1.6)
        .ball({0, -30}, 20, counterWood, 1.8);
    return stamp;
}

// A ledger in cloth boards, with a label on its spine: the clerks' in green, the ring's in black with its gull.
Picture ledgerPicture(const Material& cloth, bool ring) {
    Picture book;
    book.dropShadow(box({-40, -50, 80, 100}, 4))
        .solid(box({-40, -50, 80, 100}, 4), cloth, 1.8)
        .fill(box({-40, -50, 14, 100}), cloth.dark.faded(0.6))
        .plate({-4, -30, 36, 22}, paper, 2, 1.2)
        .solid(box({-40, -50, 14, 14}), grilleBrass, 1)
        .solid(box({-40, 36, 14, 14}), grilleBrass, 1);
    if (ring) book.icon("seagull", around({14, 18}, 40), paper.light).plate({36, -8, 12, 20}, grilleBrass, 2, 1.2);
    return book;
}

// The memo of the vault's time lock: a pink slip with a torn top edge and an hourglass printed on it.
Picture memoPicture() {
    Picture memo;
    const Path slip = svg("M-34-44L-24-48L-12-43L0-48L12-43L24-48L34-44V44H-34z");
    memo.dropShadow(slip, 3)
        .solid(slip, painted(0xF0C8C8), 1.5)
        .icon("hourglass", around({0, -4}, 44), painted(0xB06060).base);
    return Picture().add(memo, {}, 1, 8);
}

void drawItems(LevelArt& art) {
    art.item(paperKnife, paperKnifePicture());
    art.item(stamp, stampPicture());
    art.item(clerksLedger, ledgerPicture(shadeGreen, false));
    art.item(bulb, art::bulb(lemon));
    art.item(drawerKey, key(grilleBrass, Bow::Trefoil));
    art.item(memo, memoPicture());
    art.item(vaultWheel, valveWheel(vaultSteel, 6));
    art.item(keyCard, accessCard(painted(0x2E4A7A)));
    art.item(boxKey, key(vaultSteel, Bow::Square));
    art.item(ringLedger, ledgerPicture(ebony, true));
}

// ---- The customs hall

// The clerk's counter window: a brass grille with an arched top over a mahogany ledge.
Prop counterWindow() {
    Picture body;
    const Rect ledge{-190, 60, 380, 40};
    body.contactShadow({0, 100}, 380)
        .solid(svg("M-170 60V-80Q-170-150 0-150Q170-150 170-80V60z"), counterWood, 2.5)
        .fill(svg("M-140 60V-70Q-140-124 0-124Q140-124 140-70V60z"), rgb(0x2A2218));
    for (double x = -120; x <= 120; x += 24)
        body.stroke(line({x, 60}, {x, -110 + std::abs(x) * 0.3}), ink, 6)
            .stroke(line({x, 60}, {x, -110 + std::abs(x) * 0.3}), grilleBrass.base, 3.5);
    body.stroke(svg("M-140-70Q-140-124 0-124Q140-124 140-70"), grilleBrass.dark, 6)
        .fill(svg("M-60 60V20H60V60z"), rgb(0x141008))
        .solid(box(ledge, 4), counterWood.lighter(0.15), 2)
        .fill(box({ledge.x, ledge.y, ledge.w, 6}), white.faded(0.2));
    return {.body = body, .face = around({0, 40}, 260, 60), .cavity = around({0, 50}, 260, 50)};
}

// The morning's forms, one for each dial from left to right, each with its typed lines and, at its foot, the wax seal
// that was pressed on it; the board's badge stands before the first.
Picture stampedForms(const Code& code) {
    Picture forms;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{dial * 124.0, 0};
        const Rect sheet = around(at, 116, 170);
        forms.dropShadow(box(sheet, 3), 3).solid(box(sheet, 3), paper, 1.5);
        for (int row = 0; row < 4; ++row)
            forms.stroke(line(at + Point{-44, -68 + row * 14.0}, at + Point{row % 2 ? 20.0 : 40.0, -68 + row * 14.0}),
                         ink.faded(0.35), 3);
        forms.add(code.symbol(dial), at + Point{0, 28}, 0.95).ball(at + Point{0, -80}, 6, sealWax.darker(0.3), 1);
    }
    return forms.add(motifBadge(code.motif), Point{-44, -70}, 0.6);
}

// The notice board by the door: the morning's stamped forms pinned up on green baize, each under its seal.
Prop noticeBoard(const Code& code) {
    Picture body;
    const Rect board = around({}, 400, 220);
    body.dropShadow(box(board, 6), 5)
        .plate(board, counterWood, 6, 2.5)
        .plate(board.inset(14), painted(0x2F5A3A), 2, 1.5);
    return Prop{.body = body, .face = board.inset(26), .cavity = board.inset(26)}.showing(stampedForms(code));
}

// The parcel's top cut open: its two flaps folded back and leaning out to either side, their brown undersides
// showing, with the dark of the box between them. Drawn as they hang from the top edge, before the lid turns up.
Picture openFlaps() {
    constexpr Material underside = painted(0x8A6A40);
    return Picture()
        .fill(svg("M-140-60H140L120-52H-120z"), rgb(0x2A1C10))
        .solid(svg("M-150-60H-8L-30-20H-196z"), underside, 2)
        .solid(svg("M150-60H8L30-20H196z"), underside, 2)
        .stroke(svg("M-140-54L-176-26M140-54L176-26"), underside.dark.faded(0.5), 1.5);
}

// A parcel held at customs on the inspection bench: brown paper, tied with string and knotted under a lead seal.
Prop parcel() {
    const Rect top{-150, -60, 300, 140};
    Picture shell;
    shell.contactShadow({0, 80}, 320)
        .solid(box(top, 6), painted(0xB08A5A), 2.5)
        .fill(box({top.x, top.y, top.w, 12}), white.faded(0.15));
    Picture lid;
    lid.solid(svg("M-150-60H150L120-100H-120z"), painted(0xC09A68), 2)
        .stroke(line({0, -100}, {0, -60}), painted(0xE8D8B0).base, 5);
    Picture inside = Picture().recess(top.inset(16), painted(0x4A3420), 4, 1.5);
    inside.fill(box(top.inset(24)), painted(0xE8E0C8).base.faded(0.5));
    return {.body = shell,
            .contents = inside,
            .leaves = {lifting(lid, openFlaps(), 80)},
            .face = top.inset(30, 20),
            .cavity = top.inset(40, 30)};
}

// The string round the parcel, knotted on its top: what the paper knife cuts.
Picture parcelString() {
    return Picture()
        .stroke(svg("M-140 0H140M0-60V60"), ink, 7)
        .stroke(svg("M-140 0H140M0-60V60"), painted(0xE8D8B0).base, 4)
        .ball({}, 12, painted(0x8A8A8E), 1.5);
}

// The gate to the clerks' room: brass bars between mahogany posts, and on its lectern a pass that wants the stamp.
Prop clerksGate() {
    const Rect mouth{-120, -150, 240, 310};
    Path bars;
    for (double x = -100; x <= 100; x += 25) bars.append(line({x, -150}, {x, 160}));
    Picture leaf;
    leaf.hitArea(box(mouth))
        .add(tube(bars, 7, grilleBrass))
        .add(tube(svg("M-120-150H120M-120-100H120M-120 110H120M-120 160H120"), 9, grilleBrass))
        .plate({-100, -62, 200, 140}, grilleBrass, 8);
    const Picture post = Picture()
                             .column(box({120, -190, 40, 350}), counterWood, 2)
                             .ball({140, -200}, 20, grilleBrass, 2)
                             .plate({112, 150, 56, 14}, counterWood.darker(0.2), 3);
    Picture beyond;
    beyond.fill(box(mouth), downwards(mouth, painted(0x4A6A52).base, painted(0x2A3A2E).base))
        .add(hangingLamp(40, shadeGreen, lampGreen), {0, -150})
        .fill(box({mouth.x, 100, mouth.w, 60}), oak.dark);
    return {.body = Picture().contactShadow({0, 164}, 360).fill(box(mouth), rgb(0x1A1A16)),
            .contents = beyond,
            .leaves = {swingingIn(leaf, Side::Left)},
            .front = bothSides(post),
            .face = {-100, -56, 200, 130},
            .cavity = {-85, -30, 170, 160},
            .trim = grilleBrass};
}

Picture passForm() {
    Picture form;
    form.plate({-70, -56, 140, 112}, paper, 3, 1.5);
    for (double y = -40; y <= -16; y += 12) form.stroke(line({-56, y}, {56, y}), ink.faded(0.3), 2);
    return form.add(hollowFor(stampPicture()), {0, 18}, 0.6);
}

// The duty box on the wall: a brass money box with a slot, where fees are paid.
Prop dutyBox() {
    return strongbox(grilleBrass.darker(0.1), counterWood);
}

// Tall arched windows with the harbour morning in them, and the hall's brass lamps under green shades.
Picture hallWindows() {
    Picture windows;
    for (const double x : {110.0, 610.0})
        windows
            .add(window({.kind = WindowKind::Arched,
                         .width = 90,
                         .height = 170,
                         .frame = counterWood,
                         .sky = Sky::Day,
                         .distance = Distance::Sea,
                         .seed = static_cast<unsigned>(x)}),
                 {x, 150})
            .add(lightShaft(80, {140, 320}, rgb(0xFFF6E4, 0.25)), {x, 230});
    return windows;
}

Picture greenLamps(const std::vector<double>& xs, double drop) {
    Picture lamps;
    for (const double x : xs) lamps.add(hangingLamp(drop, shadeGreen, lampGreen), {x, 0});
    return lamps;
}

// The long counter across the back of the hall, its grilles between the clerks' windows.
Picture longCounter() {
    Picture counter;
    counter.solid(box({150, 250, 420, 110}), counterWood, 2.5).solid(box({140, 240, 440, 14}, 3), marble, 2);
    for (double x = 160; x <= 560; x += 10)
        counter.stroke(line({x, 240}, {x, 150}), ink.faded(0.6), 3)
            .stroke(line({x, 240}, {x, 150}), grilleBrass.base, 1.6);
    counter.plate({140, 140, 440, 12}, grilleBrass, 2, 1.5);
    for (double x = 190; x <= 540; x += 70) counter.plate({x - 20, 270, 40, 70}, counterWood.darker(0.2), 4, 1.5);
    return counter;
}

void drawHall(LevelArt& art, const Codes& codes) {
    Interior hall{.wall = {Pattern::Limewash, hallCream},
                  .floor = {Pattern::Chequer, marble},
                  .ceiling = Ceiling::Coffered,
                  .dado = Finish{Pattern::Panelling, counterWood},
                  .trim = counterWood,
                  .light = daylight,
                  .lamp = {359, 120},
                  .gloom = 0.3,
                  .dressing = Picture().add(hallWindows()).add(longCounter()),
                  .lamps = greenLamps({250, 470}, 60),
                  .seed = 17};
    ScreenArt& scene = art.scene("main1", interior(hall));

    scene.onWall("zoom1", {359, 196}, 120, counterWindow());
    scene.onWall("zoom2", {190, 110}, 96, noticeBoard(codes.cabinet));
    const std::vector<Surface> bench = scene.add(table(oak, 200), {200, 440});
    scene.on("zoom3", bench[0], 0.5, 130, {parcel(), tool(Motion::Cut, parcelString())});
    scene.onWall("zoom5", {530, 110}, 70, {dutyBox(), dials(codes.dutyBox)});
    scene.onFloor("zoom4", {560, 440}, 170, {clerksGate(), inlay(0, 110, passForm())});
    scene.passage("main2", {560, 330}, Sign::Up, {500, 260, 120, 150});
    art.screen("zoom4").passage("main2", {359, 260}, Sign::Up, {260, 140, 200, 260});
}

// ---- The clerks' room

// A clerk's lamp: a brass stand under a green glass shade, lit.
Picture bankersLamp() {
    return Picture()
        .glow(around({0, -10}, 150, 50), rgb(0xE8FFD0, 0.5))
        .solid(ellipse(around({0, 0}, 60, 14)), grilleBrass, 1.5)
        .column(box({-4, -70, 8, 66}), grilleBrass, 1.2)
        .solid(svg("M-50-64Q-48-92 0-94Q48-92 50-64z"), shadeGreen, 1.8)
        .stroke(svg("M-44-70Q-40-86 0-88"), white.faded(0.35), 3)
        .fill(box({-46, -66, 92, 5}), rgb(0xFFF6D0, 0.8));
}

// The head clerk's desk top, blotter and inkstand, where his ledger lies.
Prop deskTop() {
    const Path top = svg("M-200 40L-170-60H170L200 40z");
    Picture body;
    body.contactShadow({0, 40}, 400)
        .fill(top, counterWood.base)
        .stroke(top, ink, 2)
        .fill(svg("M-120 30L-100-40H100L120 30z"), painted(0x2F5A3A).base)
        .fill(svg("M-200 40H200V52H-200z"), counterWood.dark.faded(0.7))
        .solid(box({130, -70, 40, 24}, 3), grilleBrass, 1.5)
        .ball({150, -74}, 8, ebony, 1)
        .add(bankersLamp(), {-150, -30});
    return {.body = body, .face = around({-10, -10}, 240, 70), .cavity = around({-10, -10}, 240, 70)};
}

// The pigeonholes behind the clerks' desks, a docket face down in each.
Prop pigeonholes() {
    return puzzlePanel(counterWood, grilleBrass);
}

// The spike on the clerk's desk with the last docket he pushed onto it: the fees of the morning.
Prop docketSpike(const Code& code) {
    return note(painted(0xF4EED8)).showing(clueSlip(code));
}

// The cabinet of seized goods, under the house's wax seals.
Prop sealedCabinet() {
    Prop cabinet = art::cabinet(counterWood, grilleBrass, CabinetFace::Below);
    cabinet.body.icon("wax-seal", around({0, -150}, 30), sealWax.base);
    return cabinet;
}

void drawClerksRoom(LevelArt& art, const Codes& codes) {
    Interior room{
        .wall = {Pattern::Panelling, painted(0x4A6A52)},
        .floor = {Pattern::Parquet, oak},
        .ceiling = Ceiling::Plain,
        .trim = counterWood,
        .light = lampGreen,
        .lamp = {300, 160},
        .gloom = 0.5,
        .dressing =
            Picture()
                .add(
                    window(
                        {.width = 80, .height = 110, .frame = counterWood, .sky = Sky::Day, .distance = Distance::Sea}),
                    {90, 150})
                .add(bookcase(counterWood, 120, 3, 5).picture, {660, 340}, 0.8),
        .lamps = greenLamps({200, 420}, 70),
        .seed = 23};
    ScreenArt& scene = art.scene("main2", interior(room));

    scene.onFloor("zoom11", {359, 340}, 200,
                  Subject(vaultDoor(vaultSteel, grilleBrass), Fitting(inlay(0, 100)).in(around({0, -62}, 100)).kept(),
                          Fitting(keyBoard(codes.keys)).in(around({0, 62}, 236, 120))));
    scene.passage("main3", {359, 250}, Sign::Up, {300, 190, 120, 120});
    art.screen("zoom11").passage("main3", {359, 240}, Sign::Up, {260, 150, 200, 180});
    scene.onWall("zoom7", {150, 230}, 90,
                 {pigeonholes(),
                  pairBoard(iconSymbols({"anchor", "crown", "ship-wheel", "castle"}, {sapphire, gold, oak, stone}), 4,
                            icon("post-stamp", paper), counterWood.darker(0.2))});
    scene.onFloor("zoom8", {600, 440}, 140, {sealedCabinet(), dials(codes.cabinet)});
    const std::vector<Surface> top = scene.add(desk(counterWood, 220), {280, 470});
    scene.on("zoom6", top[0], 0.3, 120, deskTop());
    scene.on("zoom9", top[0], 0.8, 60, docketSpike(codes.dutyBox));
    scene.onFloor("zoom10", {470, 470}, 90, {drawers(counterWood, grilleBrass), keyhole()});
    scene.passage("main1", {60, 446}, Sign::Down);
}

// ---- The vault

}  // namespace

Prop vaultLamp(const Picture& bulb) {
    Picture body;
    body.stroke(line({0, -160}, {0, -60}), ink, 5)
        .solid(svg("M-90 0Q-80-60 0-64Q80-60 90 0z"), shadeGreen, 2.5)
        .fill(svg("M-84-6Q-70-50 0-54"), white.faded(0.2))
        .plate({-20, -8, 40, 16}, grilleBrass, 3, 1.5);
    const Rect socket = around({0, 40}, 120, 90);
    // Once lit it burns in its socket, as large as the inlay sets it.
    if (!bulb.empty()) body.glow(around(socket.centre(), 200), lampGreen.faded(0.7)).add(bulb, socket.centre(), 0.83);
    return {.body = body, .face = socket, .cavity = socket};
}

namespace {

// The ring's locker among the deposit boxes: its door bears the house's crest, cut into sliding tiles.
Picture crestPicture() {
    Picture crest;
    crest.fill(box({0, 0, 300, 300}), downwards({0, 0, 300, 300}, shadeGreen.light, shadeGreen.dark));
    crest.solid(svg("M150 40L250 80V160Q250 230 150 270Q50 230 50 160V80z"), grilleBrass, 4)
        .solid(svg("M150 62L228 94V160Q228 214 150 246Q72 214 72 160V94z"), painted(0x23406A), 2)
        .icon("anchor", around({150, 150}, 110), grilleBrass)
        .icon("crown", around({150, 24}, 40), grilleBrass)
        .stroke(box({8, 8, 284, 284}), grilleBrass.base, 6);
    // The harbour's marks round the shield, one to each tile about it, so that no two tiles look alike.
    const std::pair<const char*, Point> marks[] = {{"lighthouse", {36, 40}}, {"sailboat", {264, 40}},
                                                   {"dolphin", {28, 150}},   {"nautilus-shell", {272, 150}},
                                                   {"compass", {40, 258}},   {"crab", {260, 258}}};
    for (const auto& [name, at] : marks) crest.icon(name, around(at, 38), grilleBrass);
    return crest;
}

Prop ringLocker() {
    Prop locker = puzzlePanel(vaultSteel.darker(0.1), grilleBrass);
    return locker;
}

// The reading stand under the vault's lamp, where a ledger is laid and its brass clasp undone.
Prop readingStand() {
    Picture body;
    body.contactShadow({0, 160}, 200)
        .column(box({-14, -20, 28, 180}), counterWood, 2)
        .plate({-70, 150, 140, 14}, counterWood.darker(0.2), 4, 1.5)
        .solid(svg("M-230-20L230-20L210-216H-210z"), counterWood, 2.5)
        .fill(svg("M-208-38L208-38L192-200H-192z"), painted(0x2F5A3A).base)
        .plate({-230, -30, 460, 14}, counterWood.darker(0.15), 3, 1.5);
    return {.body = body, .face = around({0, -118}, 380, 160), .cavity = around({0, -118}, 380, 160)};
}

// Rows of small steel deposit boxes flush in the walls of the vault, with nothing on their faces to take hold of.
Picture depositBoxes(const Rect& area) {
    Picture wall;
    wall.plate(area, vaultSteel.darker(0.3), 2, 2);
    for (double y = area.y + 6; y + 30 <= area.bottom(); y += 34)
        for (double x = area.x + 6; x + 40 <= area.right(); x += 46)
            wall.fill(box({x, y, 40, 30}, 2), vaultSteel.darker(0.1).base)
                .stroke(box({x, y, 40, 30}, 2), ink.faded(0.5), 1.2);
    return wall;
}

void drawVault(LevelArt& art, const Codes& codes) {
    Interior vault{.wall = {Pattern::Riveted, vaultSteel.darker(0.2)},
                   .floor = {Pattern::Concrete, vaultSteel.darker(0.4)},
                   .ceiling = Ceiling::Plain,
                   .trim = vaultSteel.darker(0.3),
                   .light = lampGreen,
                   .lamp = {359, 110},
                   .gloom = 0.6,
                   .dressing = Picture()
                                   .add(depositBoxes({40, 120, 150, 250}))
                                   .add(depositBoxes({310, 150, 190, 170}))
                                   .add(depositBoxes({530, 120, 150, 250})),
                   .seed = 29};
    ScreenArt& scene = art.scene("main3", interior(vault));

    scene.onWall("zoom12", {359, 90}, 90, {vaultLamp(), inlay(0, 90)});
    scene.onWall("zoom13", {230, 240}, 100,
                 {ringLocker(), tileBoard({.faces = cutUp(crestPicture(), 3, 3, shadeGreen), .columns = 3})});
    scene.onFloor("zoom14", {590, 460}, 130,
                  {floorSafe(vaultSteel.darker(0.1), grilleBrass), keyhole(), dials(codes.box)});
    scene.onFloor("zoom15", {380, 460}, 130,
                  Subject(readingStand(), Fitting(inlay(0, 140)).in(around({-120, -118}, 140)).kept(),
                          Fitting(dials(codes.ledger, {.listsFaces = DialStyle::Listing::OverDials}))
                              .in(around({75, -118}, 250, 170))));
    scene.passage("main2", {90, 446}, Sign::Down);

    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x020406, 0.82))
                 .glow(around({359, 110}, 140), rgb(0xE8FFD0, 0.14))
                 .add(chalkedIcon("light-bulb"), Point{359, 120}, 0.3),
             "dark")
        .untouchable();
    scene.extras().put(Picture().glow(around({359, 260}, 560, 400), rgb(0xE8FFD0, 0.3)), "glow").untouchable();
    art.screen("zoom12")
        .extras()
        .put(Picture().glow(around({359, 300}, 420, 300), rgb(0xE8FFD0, 0.6)), "glow")
        .untouchable();
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(shadeGreen, grilleBrass).showing(clueSlip(codes.ledger)).opened());
    art.view("iner2", note(painted(0xC8D8EE)).showing(clueTrail(codes.keys)));
    art.view("iner3", note(painted(0xF0C8C8)).showing(clueRow(codes.box)));
}

}  // namespace

Picture stampedForm(double size, unsigned seed) {
    const double scale = size / 100;
    Picture form;
    form.plate({-50, -64, 100, 128}, paper, 2, 1.2);
    for (int row = 0; row < 6; ++row)
        form.stroke(
            line({-38, -48 + row * 14.0}, {38 - static_cast<double>((seed * 7 + row * 13) % 30), -48 + row * 14.0}),
            ink.faded(0.4), 2);
    form.add(waxSeals()[seed % 8], {24, 40}, 0.4);
    return Picture().add(form, {}, scale);
}

Picture customsFront() {
    Picture front;
    front.solid(box({-260, -300, 520, 300}), hallCream, 2.5)
        .solid(svg("M-280-300L0-380L280-300z"), hallCream.lighter(0.1), 2.5);
    for (double x = -200; x <= 200; x += 100) front.column(box({x - 16, -280, 32, 280}), marble, 2);
    front.ball({0, -330}, 26, grilleBrass, 2).solid(circle({0, -330}, 20), paper, 1.2);
    front.stroke(svg("M0-330V-344M0-330H10"), ink, 3);
    front.solid(box({-50, -140, 100, 140}), counterWood, 2).plate({-270, -6, 540, 12}, marble, 2, 1.5);
    return front;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawHall(art, codes);
    drawClerksRoom(art, codes);
    drawVault(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level07
