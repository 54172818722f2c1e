// An opera singer has missed her first night. Her snowed-in villa is full of an admirer's presents, and her diary says
// that she has run away with him.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level02/devices_art.h"
#include "levels/zik/level02/props_art.h"
#include "levels/zik/level02/room.h"

namespace vantorels::levels::zik::level02 {
namespace {

using namespace art;
using people::Mood;
using ui::Sign;

constexpr people::Person admirer{.skin = people::tanSkin,
                                 .hairColor = ebony,
                                 .whiskers = people::Whiskers::Moustache,
                                 .coatColor = painted(0x2B3A5C),
                                 .trim = rose};

// Each is named after its lock. The roses and the music are spread over five views, one dial to a view.
struct Codes {
    Code letterBox, roles, jewelCase, piano, music, hearts, safe, roses, trunk, birds, birdhouse, coffer;
};

// The theatre's batteries are square blocks with two studs, so that their empty places can't be taken for those of
// the torch's round cells.
Picture blockBattery(const Material& wrapper) {
    return Picture()
        .column(box({-22, -52, 14, 12}, 3), silver)
        .column(box({8, -52, 14, 12}, 3), silver)
        .plate({-36, -44, 72, 94}, wrapper, 8)
        .plate({-36, -44, 72, 26}, copper, 8)
        .stroke(svg("M-21-31H-9M15-37V-25M9-31H21"), ink, 3)
        .outlined(svg("M4-6L-10 20H-1L-5 42L11 12H2L8-6z"), lemon.light, 1.2);
}

Codes codesOf(const LevelArt& art) {
    const Symbols flowers =
        iconSymbols({"daisy", "lotus", "sunflower", "maple-leaf", "acorn", "clover", "mushroom-gills", "snail"});
    const Symbols birds =
        iconSymbols({"owl", "swan", "hummingbird", "rooster", "flamingo", "duck", "penguin", "feather"});
    const Symbols band = iconSymbols({"violin", "trumpet", "harp", "drum", "saxophone", "ringing-bell"});
    const Symbols roles = iconSymbols({"swan", "carnival-mask", "top-hat", "crown", "castle", "moon"});
    return {.letterBox = art.code("zoom3", weather(5), icon("snowflake-1", sapphire)),
            .roles = sequenceOf(art, "zoom12", roles, icon("drama-masks", amethyst)),
            .jewelCase = art.code("zoom17", iconSymbols({"swan", "cat", "rabbit", "owl"}), icon("present", ruby)),
            .piano = sequenceOf(art, "zoom19", cardSuits(), icon("pocket-watch", iron)),
            .music = art.code("zoom22", numbers(9), icon("g-clef", ebony)),
            .hearts = sequenceOf(art, "zoom24", fruit(9), icon("hearts", rose)),
            .safe = art.code("zoom29", letters("ABCEVOLR"), icon("dove", sapphire)),
            .roses = art.code("zoom31", flowers, icon("rose", ruby)),
            .trunk = art.code("zoom32", band, icon("musical-notes", jade)),
            .birds = sequenceOf(art, "zoom35", birds, icon("bird-cage", sapphire)),
            .birdhouse = art.code("zoom38", gems(7), icon("snowman", sapphire)),
            .coffer = art.code("zoom42", moonPhases(6), icon("flashlight", iron))};
}

Picture couple() {
    return Picture()
        .add(people::bust(admirer, {.mood = Mood::Happy, .facing = people::Facing::Left}), {56, 0}, 0.72)
        .add(people::bust(people::singer, {.mood = Mood::Happy}), {-52, 0}, 0.68)
        .icon("hearts", around({0, -246}, 50), ruby);
}

// ---- Items

Picture card(const Material& colour, std::string_view emblem) {
    Picture folded;
    folded.solid(svg("M-34-42L38-48V40L-34 46z"), paper)
        .plate({-36, -42, 66, 88}, colour, 3)
        .icon(emblem, around({-3, 2}, 50), marble);
    return Picture().add(folded, {}, 1, -8);
}

Picture roundMirror() {
    const Path pane = circle({}, 35);
    Picture framed;
    framed.solid(star({}, 43, 50, 16), gold).solid(pane, silver.towards(glass.base, 0.4));
    return framed.within(
        pane, Picture().stroke(line({-40, 18}, {18, -40}), white, 11).stroke(line({-28, 32}, {32, -28}), white, 4));
}

void drawItems(LevelArt& art) {
    art.item(broom, icon("broom", pine));
    art.item(ironRod, rod(iron.lighter()));
    art.item(propRod, rod(copper));
    art.item(owlStatue, statuette(copper, "owl"));
    art.item(swanStatue, statuette(marble, "swan"));
    art.item(catStatue, statuette(gold, "cat"));
    art.item(rabbitStatue, statuette(jade, "rabbit"));
    art.item(statueBox, smallBox(painted(0x5A3A8C)));
    art.item(emptyTorch, icon("flashlight", sapphire));
    art.item(torch, Picture().glow(around({22, -22}, 80), lemon.light).add(icon("flashlight", lemon)));
    art.items({torchBattery1, torchBattery2}, battery(sapphire));
    art.items({theatreBattery1, theatreBattery2}, blockBattery(emerald));
    art.item(roseSymbol, medallion(gold, "rose", ruby));
    art.item(birdSymbol, medallion(silver, "bird-cage", sapphire));
    art.item(cageKey, key(gold, Bow::Heart));
    art.item(lamp, icon("old-lantern", brass));
    art.item(mirror, roundMirror());
    // One handle, which only ever is in one place.
    art.items({pumpRod, pumpLever1, pumpLever2, pumpLever3}, pumpHandleItem());
    art.item(organLever, organLeverItem());
    art.item(needle, watchHand());
    art.item(redButton, looseButton(ruby));
    art.item(heartCard, card(rose, "hearts"));
    art.item(doveCard, card(sapphire, "dove"));
    art.item(diary, Picture().fit(book(painted(0x8C2A5A)).closed(), around({}, 96)));
}

// ---- The figure of eight

std::vector<Point> trackPlaces() {
    std::vector<Point> places(15, {0.5, 0.5});
    const auto ring = [&](const std::vector<int>& positions, double side) {
        for (std::size_t step = 0; step < positions.size(); ++step) {
            const Point reach = polar(1, 90 - 360.0 * (step + 1) / 7);
            places[positions[step] - 1] = {0.5 + side * (0.045 + 0.208 * (1 - reach.x)), 0.5 + 0.36 * reach.y};
        }
    };
    ring({2, 1, 5, 10, 13, 11}, -1);
    ring({3, 4, 9, 12, 14, 15}, 1);
    places[5] = {0.5, 0.085};
    places[7] = {0.5, 0.915};
    return places;
}

// The goal counts from 1 to 12, round the left ring and then round the right one.
Symbols trackPieces() {
    const Layout goal = figureOfEight().goal;
    const Symbols numerals = numbers(12);
    Symbols pieces(13);
    int count = 0;
    for (const int position : {2, 1, 5, 10, 13, 11, 3, 4, 9, 12, 14, 15}) {
        pieces[goal[position - 1] - 1] = counters({numerals[count]}, count < 6 ? ruby : sapphire).front();
        ++count;
    }
    return pieces;
}

Picture lanternSlide() {
    const SwapRules rules = figureOfEight();
    const std::vector<Point> places = trackPlaces();
    const Symbols pieces = trackPieces();
    const auto at = [&](int position) { return Point{430 * places[position - 1].x, 280 * places[position - 1].y}; };
    Picture slide;
    for (int position = 1; position <= std::ssize(places); ++position) {
        for (const int other : rules.links[position - 1]) slide.stroke(line(at(position), at(other)), bronze.base, 5);
    }
    for (int position = 1; position <= std::ssize(places); ++position)
        slide.fill(circle(at(position), 12), bronze.base).add(pieces[rules.goal[position - 1] - 1], at(position), 0.68);
    return slide;
}

// Its goal card and its hint show the lantern's slide, whose numbers can be read at that size; beneath it on the
// card, how a piece moves: into an empty place along its track, and never onto or over another piece.
void track(Mount& mount) {
    const Material ground = jade.darker(0.7);
    tileBoard({.faces = trackPieces(), .places = trackPlaces(), .size = 44, .ground = ground}).draw()(mount);
    mount.hint = lanternSlide();
    const Symbols numerals = numbers(12);
    const Picture token = counters({numerals[0]}, ruby).front();
    const Picture other = counters({numerals[6]}, sapphire).front();
    const Picture empty = Picture().ball({}, 50, ground).stroke(circle({}, 44), bronze.base, 5);
    mount.goal = Picture(mount.hint).add(stepRule(token, other, empty, paper.darker(0.1)), {215, 336});
}

// ---- Scenes

void drawGarden(LevelArt& art, const Codes& codes) {
    Exterior garden{.sky = Sky::Dusk,
                    .distance = Distance::Mountains,
                    .ground = {Pattern::Snow, snowdrift},
                    .facades = {{{Pattern::RoughStone, slate}, -10, 730, 226, Roof::Coping, snowdrift},
                                {{Pattern::Ashlar, painted(0x8FA3B8)}, 176, 542, 112, Roof::Tiled, snowdrift}},
                    .skyline = 96};
    for (const Point foot : {Point{50, 300}, {128, 290}, {600, 296}, {680, 304}})
        garden.behind.add(firTree(foliage.towards(snowdrift.base, 0.3), static_cast<unsigned>(foot.x)), foot, 0.72);
    for (const double x : {232.0, 486.0}) {
        garden.lamps.add(litWindow(marble, 54, 84), {x, 186}).add(snowCap({x, 232}, 74));
        garden.lamps.add(sconce(), {359 + (x - 359) * 0.62, 262}, 0.8);
    }
    for (int step = 0; step < 7; ++step)
        garden.dressing.fill(ellipse(around({352 + step * 5 + step % 2 * 16.0, 350 + step * (13 + step * 0.9)},
                                            9 + step * 1.5, 6 + step)),
                             snowdrift.dark.faded(0.6));
    garden.lamps.add(snowBlanket({160, 56, 398, 46}, 20))
        .add(snowBlanket({-10, 211, 186, 12}))
        .add(snowBlanket({542, 211, 186, 12}))
        .glow({-60, 330, 840, 200}, white.faded(0.3));
    Place place = exterior(garden);
    place.tabletop = texture(garden.ground, viewRect).glow(viewRect, white.faded(0.4));
    place.ground.add(snowfall());
    place.light.add(snowfall());
    ScreenArt& scene = art.scene("main1", place);

    Prop bill = operaBill(people::bust(people::singer, {.mood = Mood::Happy}), velvet);
    bill.front.add(Picture()
                       .plate(around({}, 300, 44), marble)
                       .text("? ? ?", around({}, 280, 44), {.size = 36, .color = ruby.base}),
                   {0, 100}, 1, -12);
    Prop letterBox = mailbox(painted(0x2F5A48));
    letterBox.front.add(snowCap(letterBox.body.bounds().at(0.47, 0.03), 210)).add(bothSides(snowCap({150, 160}, 120)));

    scene.onFloor("zoom4", {359, 336}, 172, {frontDoor(), tool(Motion::Strike, sheetOfIce())});
    scene.passage("main2", {359, 285}, Sign::Up, {308, 185, 102, 148});
    scene.onWall("zoom5", {106, 282}, 70, bill);
    scene.onWall("zoom44", {228, 284}, 72, plaque().showing(cluePart(codes.roses, {0})));
    scene.onFloor("zoom3", {500, 372}, 122, {letterBox, dials(codes.letterBox)});
    scene.onFloor("zoom6", {630, 372}, 104, birdBath());
    scene.onFloor("zoom1", {110, 462}, 142, snowman());
    scene.onFloor(
        "zoom2", {560, 466}, 104,
        {snowedUnder(stoneTablet(stone.lighter(0.35))).showing(clueRow(codes.letterBox)), tool(Motion::Wipe)});
    scene.flat("zoom7", {270, 425}, 78, sheetMusic().showing(cluePart(codes.music, {0})));
    art.screen("zoom4").passage("main2", {359, 300}, Sign::Up, {280, 120, 158, 270});
}

// Where a door leads, painted flat on an enamel plate over its lintel: a sign to read, not a thing to take.
Picture roomSign(std::string_view name) {
    const Rect plate = around({}, 60, 40);
    return Picture()
        .plate(plate, brass, 9, 1.6)
        .plate(plate.inset(3), painted(0x28384C), 7, 0.8)
        .fit(icon(name, gold).silhouette(gold.light), plate.inset(12, 7));
}

void drawHall(LevelArt& art, const Codes& codes) {
    Interior hall{.wall = {Pattern::Stripes, painted(0x5D7F9C)},
                  .floor = {Pattern::Chequer, {rgb(0xD8D2C4), rgb(0x8C8C90), rgb(0x39404E)}},
                  .ceiling = Ceiling::Coffered,
                  .dado = Finish{Pattern::Panelling, marble.darker(0.2)},
                  .trim = marble.darker(0.15),
                  .table = walnut,
                  .gloom = 0.6};
    hall.leftWall.add(sconce(), {74, 150});
    hall.rightWall = hall.leftWall;
    hall.dressing.add(carpet(velvet, 210, 120), {359, 420});
    ScreenArt& scene = art.scene("main2", interior(hall));
    scene.add(doorway(marble, 84, 196, rose.light), {134, 331}).add(doorway(marble, 84, 196, jade.light), {584, 331});
    scene.add(roomSign("grand-piano"), {134, 106}).add(roomSign("flower-pot"), {584, 106});
    const auto board = scene.add(sideboard(walnut, 150), {282, 348});
    scene.add(pottedPlant(marble), {680, 420}, 1.15);

    const std::array<Material, 6> colours{sapphire, amethyst, amber, ruby, jade, iron};
    for (int role = 0; role < std::ssize(colours); ++role) {
        scene.onWall("zoom" + std::to_string(45 + role), {226 + 53.0 * role, 92}, 54,
                     operaBill(codes.roles.dials.front()[role], colours[role].darker(0.25)));
    }
    scene.onWall("zoom13", {359, 172}, 92, portrait(Picture().add(people::bust(people::singer), {}, 0.9), velvet.base));
    scene.onWall("zoom8", {254, 156}, 74, plaque(silver, mahogany).showing(cluePart(codes.roses, {1})));
    scene.onWall("zoom11", {464, 164}, 68, sheetMusic().showing(cluePart(codes.music, {1})));
    scene.on("zoom43", board[0], 0.2, 52, portrait(couple(), jade.dark));
    scene.on("zoom10", board[0], 0.66, 62, tray());
    // What the box holds is painted on its door: the torch that the loose cells of the house are for.
    Prop torchBox = puzzleBox(painted(0x23456E));
    const Point emblem{128, -110};
    torchBox.leaves.front()
        .picture.icon("flashlight", around(emblem, 42), gold.light)
        .add(Picture().stroke(svg("M12-16L24-28M17-8L32-12M6-22L10-36"), gold.light, 3), emblem);
    scene.onFloor("zoom12", {452, 346}, 116, {torchBox, keyBoard(codes.roles, {.columns = 3})});
    scene.onFloor("zoom9", {170, 468}, 160, barrelOrgan(codes.trunk));
    scene.add(armchair(velvet), {545, 462}, 1.05);
    scene.passage("main3", {134, 262}, Sign::Up, {92, 136, 84, 194});
    scene.passage("main4", {584, 262}, Sign::Up, {542, 136, 84, 194});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawMusicRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", parlour({.wall = painted(0x7A3F5E),
                                                   .trim = mahogany,
                                                   .accent = painted(0x23566A),
                                                   .sky = Sky::Dusk,
                                                   .distance = Distance::Mountains}));
    const auto shelves = scene.add(bookcase(mahogany, 140, 3), {148, 342});
    const auto board = scene.add(sideboard(mahogany, 160), {545, 346});

    scene.onWall("zoom14", {264, 110}, 70, plaque(gold, ebony).showing(cluePart(codes.roses, {2})));
    scene.onWall("zoom18", {258, 190}, 76, greatWatch(codes.piano));
    scene.onWall("zoom15", {366, 168}, 84, hingedPainting(icon("rose", ruby)));
    scene.onWall("zoom22", {478, 112}, 92, timedShutter(codes.music));
    scene.onWall("zoom29", {586, 112}, 72,
                 {wallSafe(painted(0x23566A), gold), dials(codes.safe, {.listsFaces = DialStyle::Listing::OverDials})});
    scene.on("zoom16", shelves[0], 0.5, 58, basket(pine, sapphire));
    scene.on("zoom17", shelves[1], 0.5, 56, {jewelBox(), dials(codes.jewelCase)});
    scene.on("zoom26", shelves[2], 0.5, 56, radio());
    scene.on("zoom23", board[0], 0.2, 64, snowGlobe(codes.birdhouse));
    scene.on("zoom24", board[0], 0.74, 68,
             {puzzleBox(rose.darker(0.25)), keyBoard(codes.hearts, {.form = KeyBoard::Form::Round, .columns = 3})});
    // The torch's place in the hearth, until it is held there.
    const Fitting torchPlace = [shape = art.picture(torch)](Mount& mount) {
        Pose place = fitting(shape.bounds(), mount.area);
        if (place.scaleX > 1) place = posed(mount.area.centre() - shape.bounds().centre());
        emptyPlace(mount.clip, shape).at(place).until(mount.acted);
        mount.clip.put(chalkedIcon("flashlight")).at(place).until(mount.acted).untouchable();
        tool(Motion::Hold).draw()(mount);
    };
    scene.onFloor("zoom27", {366, 338}, 158, Subject(coldHearth(), Fitting{}, torchPlace).opensIn(1));
    scene.onFloor("zoom19", {104, 472}, 164, {piano(), keyBoard(codes.piano)});
    scene.onFloor("zoom20", {256, 456}, 96, musicStand().showing(cluePart(codes.music, {2})));
    scene.flat("zoom21", {446, 412}, 74, sheetMusic().showing(cluePart(codes.music, {3})));
    scene.onFloor("zoom25", {574, 468}, 128, heatingPump());
    scene.passage("main2", {359, 446}, Sign::Down);

    art.screen("zoom27").passage("zoom28", {359, 350}, Sign::Up, {280, 210, 158, 110});
    const Picture soot =
        texture({Pattern::Brick, redBrick.darker(0.75)}, viewRect).glow(viewRect, lamplight.faded(0.6));
    art.view("zoom28", Subject(note().showing(clueRow(codes.coffer))).against(soot));
    // The lever is brought to the pump, the leaves of the vine painting let it go, and each full gauge hands it on to
    // the next socket until the batteries come out.
    art.hint(12,
             inARow({bringHint(art.picture(pumpRod), heatingPump().prop.closed()),
                     tapHint(clockworkVine().prop.closed()), tapHint(pumpHandingOn()), art.picture(theatreBattery1)}));
}

void drawConservatory(LevelArt& art, const Codes& codes) {
    Interior house{.wall = {Pattern::Brick, painted(0x8FA392)},
                   .floor = {Pattern::Flagstones, clay.darker(0.2)},
                   .ceiling = Ceiling::Beams,
                   .trim = marble.darker(0.15),
                   .table = driftwood,
                   .light = rgb(0xE8F5C8),
                   .gloom = 0.55};
    WindowStyle glazing{.kind = WindowKind::Arched,
                        .width = 164,
                        .height = 196,
                        .frame = marble,
                        .sky = Sky::Dusk,
                        .distance = Distance::Mountains};
    house.dressing.add(window(glazing), {176, 168});
    glazing.seed = 2;
    house.dressing.add(window(glazing), {542, 168});
    glazing.width = 90;
    house.rightWall.add(window(glazing), {74, 168});
    house.leftWall.add(doorway(marble, 76, 190), {70, 330});
    house.dressing.add(ivy(150, 70), {130, 44})
        .add(ivy(170, 60, foliage, 3), {560, 44})
        .add(palmTree(), {700, 420}, 0.95)
        .add(fern(), {359, 336}, 0.9);
    ScreenArt& scene = art.scene("main4", interior(house));
    const auto left = scene.add(table(driftwood, 170), {178, 352});
    const auto right = scene.add(table(driftwood, 190), {540, 352});
    scene.add(Picture().stroke(line({236, 44}, {236, 100}), ink, 2));

    scene.onWall("zoom37", {359, 112}, 130, {carvedPanel(marble, gold, 430), track});
    scene.onWall("zoom39", {320, 214}, 80, clockworkVine());
    scene.onWall("zoom30", {408, 214}, 70, plaque(brass, driftwood).showing(cluePart(codes.roses, {3})));
    scene.onWall("zoom38", {236, 128}, 66, {birdhouse(), dials(codes.birdhouse)});
    scene.on("zoom31", left[0], 0.28, 74, {chest(painted(0x3F7F5A), gold), dials(codes.roses)});
    scene.on("zoom33", left[0], 0.8, 62, flowerPot());
    scene.on("zoom35", right[0], 0.26, 78, {wallCabinet(marble.darker(0.1)), keyBoard(codes.birds, {.columns = 4})});
    scene.on("zoom34", right[0], 0.78, 88, {birdcage(), keyhole()});
    scene.onFloor("zoom42", {359, 384}, 108, {stoneChest(), dials(codes.coffer, {.form = DialStyle::Form::Knob})});
    scene.onFloor("zoom32", {108, 464}, 116, {suitcase(), dials(codes.trunk)});
    scene.flat("zoom36", {244, 440}, 76, sheetMusic().showing(cluePart(codes.music, {4})));
    scene.onFloor("zoom41", {452, 452}, 66, bucket(copper));
    scene.onFloor("zoom40", {584, 468}, 140, toyTheatre(codes.roles));
    scene.add(Picture().contactShadow({246, 374}, 50)).lying(mirror, {246, 353}, 44);
    scene.passage("main2", {38, 270}, Sign::Left, {10, 150, 56, 190});
    // Snow has blown in where the way down leads to the garden.
    scene.add(snowCap({359, 466}, 150));
}

// ---- Inner views

// Each place has three frames: empty, and then with its statue.
void statuePlaces(Mount& mount) {
    std::vector<Picture> statues;
    for (const Socket& socket : mount.task<Sockets>().places) {
        const Rect cell = mount.area.cell(static_cast<int>(statues.size()), 2, 2).inset(7);
        const Picture& statue = statues.emplace_back(mount.items[socket.items.front()]);
        mount.clip.put(Picture().solid(archway(cell, 40), gold).solid(archway(cell.inset(4), 37), velvet));
        mount.clip.put(flipbook({hollowFor(statue), statue, statue}), socket.part).at(cell.centre() + Point{0, 4});
    }
    mount.hint = inARow(statues);
}

// The diary is open well before its words appear, and stays long enough for them to be read.
Subject lastEntry() {
    Prop volume = book(painted(0x8C2A5A));
    Leaf front = volume.leaves.front();
    volume.body.add(volume.contents);
    volume.contents = {};
    volume.leaves.clear();
    const auto read = [front](Mount& mount) {
        constexpr int words = 30;
        const Pose edgeOn{.x = front.hinge.x, .y = front.hinge.y, .scaleX = 0};
        Pose open = front.open;
        open.x += front.hinge.x;
        open.y += front.hinge.y;
        const auto leaf = [&](const Picture& side) { return Picture().add(side, -front.hinge); };
        mount.clip.put(leaf(front.picture)).at(front.hinge).until(16).move(mount.first, 16, edgeOn, Ease::QuadIn);
        mount.clip.put(leaf(front.reverse)).at(edgeOn).from(17).move(17, 24, open, Ease::QuadOut);
        const TextStyle script{.size = 26, .color = rgb(0x5A1A40), .wraps = true};
        mount.clip.put(textClip("zik2_diary", {-112, -76, 276, 150}, script), "txt1")
            .from(words)
            .fadeIn(words, words + 10);
        const Picture snapshot = Picture().add(portrait(couple(), jade.dark).body, {}, 0.5, 8);
        mount.clip.put(snapshot).at(Point{240, 74}).from(words).fadeIn(words + 20, words + 34);
    };
    return {volume, read};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", Subject(openTorch(), Fitting{}, hollows()).opensIn(1));
    art.view("iner2", magicLantern(lanternSlide()));
    art.view("iner3", lastEntry());
    art.view("iner4", {puzzleBox(painted(0x5A3A8C)).showing(clueTiles(codes.jewelCase)), statuePlaces});
    art.view("iner5", brooch(silver, sapphire).showing(clueRow(codes.birds)));
    art.view("iner9", greetingCard(rose, "hearts").showing(clueRow(codes.hearts)));
    art.view("iner12", greetingCard(sapphire, "dove").showing(clueRow(codes.safe)).opened());
    art.view("iner14", brooch(gold, ruby).showing(cluePart(codes.roses, {4})));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawGarden(art, codes);
    drawHall(art, codes);
    drawMusicRoom(art, codes);
    drawConservatory(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level02
