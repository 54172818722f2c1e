// The Gullrock light has been dark for three nights. Zik climbs the cliff path to the lighthouse, works through the
// keeper's room and up to the lamp room, and finds the keeper shut in the oil store beside the great lamp.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level21/puzzle_art.h"
#include "levels/zik/level21/room.h"

namespace vantorels::levels::zik::level21 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr Material seaBlue = painted(0x24506E);
constexpr Material signalRed = painted(0xB23A30);
constexpr Material whitewash = painted(0xE6E0CF);
constexpr Material tarred = painted(0x2E3438);
constexpr Material twine = painted(0xB89B6A);

constexpr people::Person keeper{.build = people::Build::Broad,
                                .skin = people::tanSkin,
                                .hairColor = silver,
                                .whiskers = people::Whiskers::Beard,
                                .hat = people::Hat::PeakedCap,
                                .hatColor = seaBlue,
                                .coat = people::Coat::Jersey,
                                .coatColor = seaBlue,
                                .trousers = tarred,
                                .trim = whitewash};

struct Codes {
    Code cabinet, locker, seaChest, drawers, strongbox, oilLocker;
};

// ---- Items

Picture mug(const Material& metal) {
    return Picture()
        .stroke(svg("M26-20Q48-20 48 0T26 20"), ink, 11)
        .stroke(svg("M26-20Q48-20 48 0T26 20"), metal.base, 7)
        .column(svg("M-30-34H30L26 34H-26z"), metal, 2)
        .stroke(line({-30, -34}, {30, -34}), metal.light, 3);
}

Picture teacup() {
    return Picture()
        .solid(ellipse(around({0, 34}, 110, 22)), marble, 1.5)
        .stroke(svg("M34-12Q56-12 52 6T28 20"), ink, 9)
        .stroke(svg("M34-12Q56-12 52 6T28 20"), marble.base, 5)
        .solid(svg("M-42-24H42Q40 26 0 30Q-40 26-42-24z"), marble, 2)
        .stroke(svg("M-36-10Q0 4 36-10"), sapphire.base, 5);
}

Picture gobletPicture() {
    return Picture()
        .solid(svg("M-36-46H36Q34 0 0 6Q-34 0-36-46z"), gold, 2)
        .column(box({-6, 4, 12, 30}), gold, 1.5)
        .solid(ellipse(around({0, 40}, 64, 16)), gold, 1.5)
        .ball({0, -22}, 8, ruby, 1);
}

// Half a gear wheel, made so: its teeth stand on a flat bar along the cut, so that it reads as a part of its own and
// not as a wheel cut off by its slot.
Picture halfGear() {
    return Picture().within(box({-60, -60, 120, 60}), gearWheel()).plate({-44, -6, 88, 10}, brass, 3, 2);
}

Picture chankShell() {
    return Picture().icon("nautilus-shell", around({}, 110), painted(0xF0D2C0));
}

Picture plank() {
    const Rect board = around({}, 150, 58);
    return Picture().plate(board, pine.darker(0.1), 10, 2).add(grain(board.inset(4), Run::Across));
}

// An item that opens into a view of its own looks, in the side bar and where it lies, as it does there.
Picture shut(const Prop& prop) {
    return Picture().fit(prop.closed(), around({}, 96));
}

Picture symbolTile(Outline outline, const Material& colour, std::string_view emblem) {
    return tile(outline, colour, emblem);
}

void drawItems(LevelArt& art) {
    art.item(gateKey, key(iron, Bow::Ring));
    art.item(halfWheel, halfGear());
    art.item(toolBox, Picture().add(props::toolbox(signalRed).closed(), {}, 0.3));
    art.item(shovel, icon("spade", steel));
    art.item(anchorSymbol, symbolTile(Outline::Round, ruby, "anchor"));
    art.item(hacksaw, icon("hand-saw", silver));
    art.item(pumpWheel, valveWheel());
    art.item(logPage, shut(props::book(seaBlue, gold)));
    art.item(chartPage, shut(props::scroll(paper, seaBlue)));
    art.item(tinMug, mug(steel));
    art.item(teaCup, teacup());
    art.item(goblet, gobletPicture());
    art.item(chank, chankShell());
    art.item(moneybag, shut(props::sack(leather.lighter())));
    art.item(shellBox, Picture().add(props::jewelBox(seaBlue, gold).closed(), {}, 0.3));
    art.item(skull, icon("death-skull", marble));
    art.item(bottle, Picture().add(props::bottle(emerald).closed(), {}, 0.28, -40));
    art.item(scissor, icon("scissors", silver));
    art.item(gearPage, shut(props::envelope(paper, signalRed)));
    art.item(starSymbol, symbolTile(Outline::Star, amber, "sea-star"));
    art.item(tinBox, Picture().add(props::strongbox(silver, copper).closed(), {}, 0.3));
    art.item(knife, icon("bowie-knife", silver));
    art.item(crowbar, icon("crowbar", signalRed));
    art.item(lampKey, key(gold, Bow::Crown));
    art.item(jug, shut(props::urn(clay, seaBlue)));
    art.item(doorKey, key(brass, Bow::Trefoil));
    art.item(diamond, gem(sapphire, Outline::Diamond));
    art.item(chestKey, key(copper, Bow::Heart));
    art.item(wheelSymbol, symbolTile(Outline::Hexagon, emerald, "ship-wheel"));
    art.item(cogWheel, gearWheel());
    art.item(tape, tapeRoll(amber));
    art.item(woodPiece, plank());
}

// ---- Subjects of this level's own

// A split pipe that wants binding.
Picture splitPipe() {
    Picture pipe;
    pipe.roller(box(around({}, 260, 40), 6), copper, 2).stroke(svg("M-10-20L4-4L-6 6L8 20"), ink, 4);
    return pipe.fill(ellipse(around({0, 0}, 30, 10)), glass.base.faded(0.5));
}

// The same pipe with its split bound in tape.
Picture tapedPipe() {
    Picture pipe;
    pipe.roller(box(around({}, 260, 40), 6), copper, 2);
    for (const double x : {-16.0, 0.0, 16.0}) pipe.roller(box(around({x, 0}, 14, 48), 2), amber, 1.5);
    return pipe;
}

// The split pipe lies across the cords that tie the box shut. Tape binds the split, and the mended pipe is lifted
// off and laid aside, where it stays.
Fitting bindsThePipe() {
    return Fitting([](Mount& mount) {
               const Picture split = splitPipe();
               Pose place = fitting(split.bounds(), mount.area);
               if (place.scaleX > 1) place = posed(mount.area.centre() - split.bounds().centre());
               const Pose aside = posed({-56, 104}, place.scaleX * 0.5, -8);
               mount.clip.put(split).at(place).until(mount.acted - 1);
               // The roll's place is chalked over the split for as long as the split waits for it.
               emptyPlace(mount.clip, tapeRoll(amber)).at(place.position(), place.scaleX * 0.8).until(mount.acted - 1);
               mount.clip.put(tapedPipe())
                   .at(place)
                   .from(mount.acted)
                   .move(mount.acted + 2, std::max(mount.acted + 3, mount.end), aside, Ease::QuadInOut);
               tool(Motion::Hold).draw()(mount);
           })
        .kept();
}

// A fisherman's net hung up to dry: knotted diamond meshes, a corded headrope and cork floats along it.
Picture fishingNet(double size) {
    const double half = size / 2;
    const Path outline =
        svg("M-1-1Q0-0.9 1-1L0.92 0.6Q0.5 1.04 0 0.96Q-0.5 1.04-0.92 0.6z").transformed({.a = half, .d = half});
    Path meshes;
    Path knots;
    const double mesh = size / 9;
    for (double x = -size; x <= size; x += mesh) {
        meshes.append(line({x, -half}, {x + size, half})).append(line({x, -half}, {x - size, half}));
        for (double y = -half; y <= half; y += mesh / 2) knots.append(circle({x + (y + half), y}, 1.8));
    }
    Picture net;
    net.within(outline,
               Picture().stroke(meshes, ink.faded(0.5), 3.2).stroke(meshes, twine.base, 1.8).fill(knots, twine.dark));
    net.stroke(svg("M-1-1Q0-0.9 1-1").transformed({.a = half, .d = half}), ink, 6)
        .stroke(svg("M-1-1Q0-0.9 1-1").transformed({.a = half, .d = half}), twine.base, 4);
    for (int cork = 0; cork < 4; ++cork) {
        const double x = -half * 0.75 + cork * half * 0.5;
        net.solid(ellipse(around({x, -half * 0.96}, size * 0.08, size * 0.05)), painted(0xC9753A), 1.5);
    }
    return net;
}

Subject shellNiche(const Code& code) {
    const Prop stone = niche(sandstone, "nautilus-shell").showing(clueRow(code));
    return {stone, draggedOff(fishingNet(180), 180, {92, 88}), inlay()};
}

// The great lens: tiers of glass prisms above and below a drum of bull's-eyes, in a brass cage, on the iron pedestal
// whose clockwork turns it. The pedestal's face, 96 wide, is 62 above the foot. Dark, or with its burner lit.
Picture greatLens(bool lit = false) {
    Picture lens;
    const Material cast = painted(0x2E3A3E);
    lens.contactShadow({0, 0}, 170)
        .solid(svg("M-66 0L-58-14H58L66 0z"), cast, 2)
        .column(svg("M-50-14L-44-104H44L50-14z"), cast, 2)
        .plate({-62, -116, 124, 14}, brass, 4, 1.5);
    // The dark hollow where the burner stands, seen through the glass.
    const Path hollow = svg("M-66-116C-96-170-96-260-54-322H54C96-260 96-170 66-116z");
    if (lit)
        lens.fill(hollow, radial({0, -207}, 150, rgb(0xFFF8E0), rgb(0xE89A2A)));
    else
        lens.fill(hollow, rgb(0x0B151C));
    const Color glassLight = lit ? rgb(0xFFFBEA, 0.9) : rgb(0xD8F0F6, 0.85);
    const Color glassDeep = lit ? rgb(0xF2B645, 0.85) : rgb(0x35687A, 0.9);
    const auto prism = [&](double y, double width) {
        const Rect ring = around({0, y}, width, 9);
        lens.fill(box(ring, 4.5), downwards(ring, glassLight, glassDeep))
            .stroke(line(ring.at(0.06, 0), ring.at(0.94, 0)), white.faded(0.5), 1.2)
            .stroke(line(ring.at(0, 1), ring.at(1, 1)), brass.dark, 1.5);
    };
    for (int step = 0; step < 4; ++step) prism(-126 - step * 12.0, 136 + step * 10);
    for (int step = 0; step < 6; ++step) prism(-266 - step * 11.0, 172 - step * 14);
    // The drum: a bull's-eye to the front, and one to each side, turned away.
    const Rect drum = around({0, -207}, 180, 100);
    if (lit)
        lens.fill(box(drum, 6), radial(drum.centre(), 100, rgb(0xFFFFF4, 0.95), rgb(0xF5C060, 0.9)));
    else
        lens.fill(box(drum, 6), downwards(drum, rgb(0x9FCBD8, 0.85), rgb(0x1E4452, 0.95)));
    for (const double side : {-1.0, 0.0, 1.0}) {
        const Point eye = drum.centre() + Point{side * 64, 0};
        const double squeeze = side == 0 ? 1 : 0.34;
        for (const double radius : {42.0, 32.0, 22.0, 12.0}) {
            const Rect ring = around(eye, 2 * radius * squeeze, 2 * radius);
            lens.stroke(ellipse(ring), glassLight.faded(0.75), 2.5).stroke(ellipse(ring.inset(1.5)), ink.faded(0.3), 1);
        }
    }
    lens.fill(circle(drum.centre(), 6), lit ? white : rgb(0x0E1A20));
    // The brass cage.
    Path cage;
    for (const double x : {-1.0, 1.0}) {
        cage.moveTo({x * 68, -116}).curveTo({x * 96, -170}, {x * 96, -260}, {x * 54, -322});
        cage.moveTo({x * 32, -116}).lineTo({x * 44, drum.y}).moveTo({x * 44, drum.bottom()}).lineTo({x * 32, -116});
        cage.moveTo({x * 44, drum.y}).lineTo({x * 26, -322});
    }
    cage.append(line(drum.at(0, 0), drum.at(1, 0))).append(line(drum.at(0, 1), drum.at(1, 1)));
    lens.stroke(cage, ink, 6).stroke(cage, brass.base, 3.5);
    lens.stroke(svg("M-74-150Q-88-210-60-300"), white.faded(0.3), 4);
    lens.solid(svg("M-56-322Q0-372 56-322z"), brass, 2).ball({0, -356}, 8, brass, 1.5);
    if (lit) return lens.glow(around({0, -210}, 300, 300), lamplight.faded(0.7)).glow(around({0, -207}, 120), white);
    return lens.glow(around({0, -210}, 260, 220), moonlight.faded(0.12));
}

// The oil store behind the lamp room: casks and cans on a shelf, and the keeper, who has been shut in among them.
Subject oilStore() {
    Prop store = door(painted(0x46555A), brass);
    const Rect slab{-112, -138, 224, 302};
    Picture inside;
    inside.fill(box(slab), radial(slab.at(0.5, 0.3), 260, painted(0x5A4A36).base, rgb(0x0C0A08)))
        .plate({slab.x, slab.y + 60, slab.w, 8}, oak.darker(0.3), 0, 1);
    for (int can = 0; can < 4; ++can) {
        const Rect body{slab.x + 14 + can * 52.0, slab.y + 22, 34, 38};
        inside.plate(body, can % 2 == 0 ? signalRed.darker(0.3) : seaBlue.darker(0.2), 4, 1.2)
            .stroke(line(body.at(0.3, 0), body.at(0.3, -0.25)), ink, 3);
    }
    inside.glow(around(slab.at(0.5, 0.4), 240, 260), lamplight.faded(0.25));
    store.contents = inside.fit(
        people::figure(keeper, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy}), {-80, -70, 160, 234});
    store.leaves.front().ease = Ease::QuadOut;
    // The lock stays before the door, so that the keeper's thanks can stand over it; it rides on the door as it swings.
    store.faceOnLeaf = false;
    const Leaf swing = store.leaves.front();
    const auto rescue = [swing](Mount& mount) {
        // The key turns briskly, so that the keeper has time to thank the detective before the case closes.
        mount.acted = mount.first + 36;
        ClipArt lock(mount.clip.frameCount());
        Mount onLock = mount.onto(lock);
        keyhole().draw()(onLock);
        mount.hint = onLock.hint;
        mount.mark = onLock.mark;
        ClipArt riding(mount.clip.frameCount());
        riding.put(lock)
            .synced()
            .at(-swing.hinge)
            .until(mount.end - 1)
            .fadeOut(mount.acted, mount.acted + (mount.end - mount.acted) / 2);
        Pose open = swing.open;
        open.x += swing.hinge.x;
        open.y += swing.hinge.y;
        mount.clip.put(riding).synced().at(posed(swing.hinge)).move(mount.acted, mount.end, open, swing.ease);
        mount.clip.put(speech("rescued", {124, -120, 216, 96}, {30, -70}), "txt1")
            .fadeIn(mount.acted + 22, mount.acted + 30);
        // The keeper is free, and the great lens beside the store lights again.
        const Point lensFoot{262, 166};
        mount.clip.put(greatLens()).at(lensFoot, 0.42);
        mount.clip.put(greatLens(true)).at(lensFoot, 0.42).fadeIn(mount.acted + 34, mount.acted + 46);
        mount.clip.put(Picture().glow(around({20, 20}, 640, 420), lamplight.faded(0.22)))
            .fadeIn(mount.acted + 34, mount.acted + 52);
    };
    return {store, Fitting(rescue)};
}

// A coil of hawser on the floor, seen a little from above.
Picture ropeCoil() {
    Picture coil;
    coil.contactShadow({0, 6}, 110);
    for (int turn = 0; turn < 4; ++turn) {
        const Rect ring = around({0, -turn * 7.0}, 104 - turn * 14, 34 - turn * 3);
        coil.stroke(ellipse(ring), ink, 12)
            .stroke(ellipse(ring), twine.base, 8)
            .stroke(ellipse(ring.moved({0, -2})), twine.light.faded(0.6), 2);
    }
    return coil;
}

// The tower, standing on its origin: white with red bands, its lantern dark under the gallery.
Picture lighthouseTower() {
    Picture tower;
    const auto width = [](double y) { return 120 + (y + 330) / 330 * 110; };
    for (int band = 0; band < 5; ++band) {
        const double top = -330 + band * 66.0;
        const double bottom = top + 66;
        const Path ring = polygon(
            {{-width(top) / 2, top}, {width(top) / 2, top}, {width(bottom) / 2, bottom}, {-width(bottom) / 2, bottom}});
        tower.column(ring, band % 2 == 0 ? signalRed : whitewash, 1.5);
    }
    tower.plate({-88, -348, 176, 18}, tarred, 4, 1.5);
    for (double x = -80; x <= 80; x += 20) tower.stroke(line({x, -348}, {x, -372}), ink, 3);
    tower.stroke(line({-88, -372}, {88, -372}), ink, 4);
    tower.plate({-48, -430, 96, 70}, painted(0x27323A), 8, 2).fill(box({-38, -422, 76, 54}, 4), glass.dark);
    tower.solid(svg("M-58-430L0-470L58-430z"), signalRed, 2);
    return tower.glow(around({0, -395}, 160, 90), glass.base.faded(0.25));
}

// The mound that the shovel digs away sinks into the ground, solid all the while, so that what it hides comes to light
// only as it goes.
Prop sinkingMound() {
    Prop mound = dirtMound();
    mound.leaves.front().open = {.scaleY = 0.01};
    return mound;
}

// Boards nailed across the crate, with the crowbar's place chalked over them, slanting as a bar would go in.
Fitting prisedBoards() {
    const Pose bar{.scaleX = 1.1, .scaleY = 1.1, .rotation = -30};
    return tool(Motion::Pry, planks().add(hollowFor(icon("crowbar", signalRed)), bar), bar);
}

// ---- Scenes

void drawCliffPath(LevelArt& art) {
    ScreenArt& scene = art.scene("main1", yard({.sky = Sky::Dusk, .distance = Distance::Sea, .seed = 3}));
    scene.add(lighthouseTower(), {470, 335});
    scene.add(inShade(lifebuoy()), {612, 205});
    scene.onFloor("zoom2", {470, 334}, 165, {door(seaBlue, brass), keyhole()});
    scene.passage("main2", {470, 285}, Sign::Up, {425, 190, 90, 140});
    // The light's own plate bears an anchor: the lighthouse is the cabinet's badge, and a plate with it read as its
    // clue. The anchor is cut dark into the brass, as a maker's mark is; drawn pale it read as a place for one.
    scene.onWall("zoom4", {610, 250}, 70, plaque(brass, oak).showing(icon("anchor", ebony)));
    scene.onWall("zoom6", {110, 210}, 74, wallHook(oak, iron));
    scene.onWall("zoom5", {210, 215}, 70, basket(pine, seaBlue));
    scene.onFloor("zoom1", {300, 400}, 96, crate(driftwood, iron));
    scene.onFloor("zoom7", {150, 445}, 120, sinkingMound());
    scene.onFloor("zoom3", {600, 440}, 80, bucket(steel));
}

void drawKeepersRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", study({.wall = whitewash,
                                                 .wallPattern = Pattern::Planks,
                                                 .floor = oak,
                                                 .accent = seaBlue,
                                                 .sky = Sky::Storm,
                                                 .distance = Distance::Sea,
                                                 .seed = 2}));
    const auto shelf = scene.add(wallShelf(oak, 230), {205, 235});
    const auto table = scene.add(desk(oak, 200), {440, 360});

    scene.onWall("zoom15", {95, 160}, 88, {puzzlePanel(seaBlue, brass), flagBoard()});
    scene.onWall("zoom10", {215, 125}, 64,
                 {wallCabinet(seaBlue, brass).showing(clueTiles(codes.locker)), dials(codes.cabinet)});
    scene.onWall("zoom13", {318, 122}, 70, painting(clueCounted(codes.drawers, "seagull", whitewash, 1), oak));
    scene.onWall("zoom8", {420, 130}, 64, {fuseBox(painted(0x6F8A84), steel), inlay()});
    scene.onWall("zoom34", {525, 130}, 70, shellNiche(codes.strongbox));
    scene.onWall("zoom16", {612, 120}, 64,
                 {cabinet(walnut, brass, CabinetFace::Below), hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}})});
    scene.on("zoom18", shelf[0], 0.2, 54, tray(silver, seaBlue));
    scene.on("zoom21", shelf[0], 0.55, 50, wallHook(oak, brass));
    scene.on("zoom14", shelf[0], 0.86, 54, {drawers(walnut, brass), dials(codes.drawers)});
    scene.on("zoom11", table[0], 0.2, 60, {strongbox(iron, brass), dials(codes.locker)});
    scene.on("zoom19", table[0], 0.55, 58,
             {toolbox(painted(0x3A6E5A), steel), draggedOff(fishingNet(160), 160, {100, 62}), bindsThePipe(),
              tool(Motion::Cut, ropes("scissors"))});
    scene.on("zoom12", table[0], 0.85, 60, {chest(mahogany, brass), dials(codes.seaChest)});
    scene.onFloor("zoom9", {95, 450}, 110, {boiler(copper, brass), inlay()});
    scene.onFloor("zoom22", {250, 460}, 100, {crate(pine, iron), prisedBoards()});
    scene.onFloor("zoom17", {640, 455}, 100, {floorSafe(seaBlue, gold), dials(codes.strongbox)});
    // The stair up the tower.
    scene.onFloor("zoom23", {612, 332}, 166, {door(oak.darker(0.1), iron), keyhole()});
    scene.passage("main3", {612, 290}, Sign::Up, {566, 200, 92, 120});
    scene.passage("main1", {400, 446}, Sign::Down);
}

void drawLampRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", lanternRoom({.sky = Sky::Storm, .seed = 4}));
    const Point lensFoot{359, 352};
    scene.add(greatLens(), lensFoot, 0.8);
    scene.add(ropeCoil(), {262, 352}, 0.7);
    scene.add(hangingLantern(70, lamplight), {560, 0});

    scene.onWall("zoom25", lensFoot + Point{0, -50}, 76, lampCarriage());
    scene.onFloor("zoom32", {150, 334}, 190, oilStore());
    scene.onWall("zoom26", {505, 262}, 68,
                 {puzzlePanel(painted(0x5A4632), gold), hollows({{0.2, 0.3}, {0.8, 0.3}, {0.2, 0.75}, {0.8, 0.75}})});
    scene.onWall("zoom31", {592, 262}, 62, {niche(stone, "ship-wreck"), inlay()});
    // The keeper's saw is the hacksaw that the player carries, so the board holds nothing but the crowbar.
    scene.onWall("zoom30", {680, 215}, 56, pegboard(pine));
    const auto bench = scene.add(workbench(oak, 200), {560, 470});
    scene.on("zoom24", bench[0], 0.18, 60, drawers(oak, brass));
    scene.on("zoom33", bench[0], 0.52, 52, tray(copper, signalRed));
    scene.on("zoom27", bench[0], 0.85, 50, bucket(copper));
    scene.onFloor("zoom28", {80, 462}, 104, {chest(seaBlue, brass), dials(codes.oilLocker)});
    scene.onFloor("zoom29", {250, 462}, 100, {chest(oak, iron), keyhole()});
    scene.passage("main2", {400, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {props::toolbox(signalRed, steel), tool(Motion::Cut, chains(steel, "hand-saw"))});
    art.view("iner2", props::book(seaBlue, gold).showing(clueRow(codes.cabinet)));
    art.view("iner3", props::scroll(paper, seaBlue).showing(clueTrail(codes.seaChest)));
    art.view("iner4", props::sack(leather.lighter()));
    art.view("iner5", props::jewelBox(seaBlue, gold));
    art.view("iner6", {props::bottle(emerald), tool(Motion::Pry)});
    art.view("iner7", props::urn(clay, seaBlue));
    art.view("iner8", props::envelope(paper, signalRed).showing(carriageGoal()));
    art.view("iner9", {props::strongbox(silver, copper), inlay()});
    const Rect board = around({}, 420, 170);
    Prop wood{.cavity = board.inset(26)};
    wood.body.dropShadow(box(board, 16)).plate(board, pine.darker(0.1), 16, 2).add(grain(board.inset(6), Run::Across));
    art.view("iner10", wood.showing(clueRow(codes.oilLocker)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.cabinet = art.code("zoom10", clockHands(6), icon("lighthouse", whitewash)),
                      .locker = art.code("zoom11", weather(6), icon("big-wave", sapphire)),
                      .seaChest = art.code("zoom12", moonPhases(6), icon("crab", painted(0xC8553A))),
                      .drawers = art.code("zoom14", numbers(6), icon("seagull", whitewash)),
                      // The safe opens to its code whether or not the niche behind the net has shown it: it
                      // waits for no clue, and wears the badge over the niche's code lit from the start.
                      .strongbox = art.codeInPlainView("zoom17", numbers(9), icon("octopus", amethyst)),
                      .oilLocker = art.code("zoom28", shapes(6), icon("log", pine))};
    drawCliffPath(art);
    drawKeepersRoom(art, codes);
    drawLampRoom(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level21
