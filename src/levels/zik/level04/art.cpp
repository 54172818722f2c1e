// The clockmaker has not wound the town clock for a week. Zik finds his house full of his own puzzle boxes, and him
// shut in the greatest of them, down in the cellar.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/level04/room.h"

namespace vantorels::levels::zik::level04 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person clockmaker{.build = people::Build::Slim,
                                    .hair = people::Hair::Bald,
                                    .hairColor = silver,
                                    .whiskers = people::Whiskers::Moustache,
                                    .eyewear = people::Eyewear::Glasses,
                                    .coat = people::Coat::Suit,
                                    .coatColor = painted(0x6B3A2A),
                                    .trousers = painted(0x3A3A44),
                                    .trim = gold};

struct Codes {
    Code workbench, sunAndMoon, hatbox, ballLock, badgeLock, tileLock, frameLock, paperLock, weatherLock, cellarLock,
        chimes, runeLock, chessLock;
};

// ---- Items

Picture glassBall(const Material& glass) {
    return Picture().ball({}, 38, glass, 2).fill(circle({-12, -13}, 8), white.faded(0.6));
}

// The black ball wears a white star, so that it is not a red one in the dark.
Picture blackMarble() {
    return Picture().ball({}, 42, rubber, 2.5).fill(circle({}, 21), white).solid(star({}, 8, 18, 5), rubber, 1);
}

// Its place in the strongbox has the star chalked in, so that no red ball's round hollow is read in it.
Picture blackMarblePlace() {
    return hollowFor(blackMarble()).fill(star({}, 8, 18, 5), chalkWhite).stroke(star({}, 8, 18, 5), ink, 1.5);
}

Picture board(const Material& frame) {
    const Rect slate = around({}, 92, 70);
    return Picture()
        .plate(slate.inset(-6), frame, 4, 1.5)
        .solid(box(slate, 2), painted(0x27423A), 1)
        .add(handwriting(slate.inset(12), 3, white.faded(0.55)));
}

Picture pictureFrame(const Material& gilt) {
    const Rect canvas = around({}, 72, 88);
    return Picture()
        .add(moulding(canvas.inset(-12), 12, gilt))
        .add(landscape(Sky::Dusk, Distance::Mountains, canvas), {}, 1);
}

// The silver locket that the clockmaker's badge comes in, alike in the hand and open in the view: no box of the house
// looks like it.
Prop makersBox() {
    return locket(silver, sapphire);
}

// The box that takes the five balls, and shows its clue once they are in.
Prop ballCase() {
    return puzzleBox(pine, iron);
}

void drawItems(LevelArt& art) {
    art.item(clueBoard, board(pine));
    // The machine's two keys, out of it: a round tile with the sun and a square one with the moon, flat, so that their
    // places on the machine are a round and a square hollow and nothing like a key's outline.
    art.item(sunButton, tile(Outline::Round, paper).icon("sun", around({}, 56), lemon));
    art.item(moonButton, tile(Outline::Square, paper).icon("moon", around({}, 56), sapphire));
    // Six-sided, so that its place in the cabinet's door is no ball's round hollow.
    art.item(coin, items::coin(gold, "pocket-watch", Outline::Hexagon));
    art.items({ball1, ball2, ball3, ball4, ball5}, glassBall(ruby));
    art.item(blackBall, blackMarble());
    art.item(tokenClue, paperScrap(paper, "jigsaw-piece"));
    art.item(chimeClue, paperScrap(lemon.lighter(0.5), "ringing-bell"));
    art.item(tileClue, tile(Outline::Square, sandstone, "stone-block"));
    // Its quill is its own: the chess case's knight is another lock's badge.
    art.item(cluePaper, paperScrap(paper, "quill-ink"));
    art.item(silverKey, key(silver, Bow::Trefoil));
    art.item(copperKey, key(copper, Bow::Heart));
    // The box of its view, shut, with a ball on its lid for what it takes.
    art.item(ballBox, Picture().fit(ballCase().closed(), around({0, 8}, 96, 84)).add(glassBall(ruby), {0, -34}, 0.4));
    // Its chain is gathered within the slot.
    art.item(makerBox, Picture().fit(makersBox().closed(), around({}, 92)));
    art.item(badge, medallion(gold, "cog", sapphire));
    art.item(frame, pictureFrame(gold));
    art.item(stick, items::stick(walnut));
    art.item(statue, statuette(bronze, "owl"));
    art.item(scissor, icon("scissors", silver));
}

// ---- Props of the house

// A clock face for the walls, its hands at the given minute past nine.
Picture clockFace(double radius, const Material& case_, double minute) {
    Picture face;
    face.dropShadow(circle({}, radius + 6), 3).ball({}, radius + 6, case_).solid(circle({}, radius), paper, 1.5);
    for (int hour = 0; hour < 12; ++hour) face.fill(circle(polar(radius * 0.8, hour * 30.0), radius * 0.07), ink);
    const Point hourHand = polar(radius * 0.45, 270 + minute / 2);
    const Point minuteHand = polar(radius * 0.72, minute * 6);
    return face.add(tube(line({}, hourHand), radius * 0.1, iron))
        .add(tube(line({}, minuteHand), radius * 0.07, iron))
        .ball({}, radius * 0.1, brass);
}

// The clockmaker's masterpiece: a cabinet as tall as a man, with a clock in its door, on feet and under a pediment so
// that it reads as furniture and not as a way out.
Prop escapeCabinet() {
    const Rect door{-100, -296, 200, 270};
    const Rect carcass{-122, -316, 244, 302};
    Picture leaf;
    leaf.add(timber(door, mahogany)).add(fieldedPanel(door.inset(16), mahogany));
    leaf.add(clockFace(42, brass, 40), {0, -226});
    for (const double y : {-130.0, -84.0}) leaf.plate(around({0, y}, 110, 11), brass, 5, 1.2);
    Picture body;
    body.dropShadow(box(carcass)).plate(carcass, mahogany.darker(0.2), 8);
    body.solid(polygon({{-134, -314}, {134, -314}, {0, -338}}), mahogany.darker(0.1), 2);
    body.ball({0, -322}, 8, gold, 1);
    for (const double x : {-106.0, 78.0}) body.plate({x, -14, 28, 14}, gold, 4, 1.2);
    body.add(cornerCaps(carcass, 24, gold));
    return {.body = body,
            .contents = Picture().solid(box(door), velvet.darker(0.4)),
            .leaves = {swingingIn(leaf, Side::Left)},
            .face = around({0, -160}, 170),
            .faceOnLeaf = false,
            .cavity = door};
}

// The door swings open at once, and only then is the clockmaker seen inside, who steps out beside it.
Subject rescue() {
    Prop cabinet = escapeCabinet();
    cabinet.leaves.front().ease = Ease::ExpoOut;
    const auto stepsOut = [](Mount& mount) {
        mount.acted = mount.first;
        const int inSight = mount.first + 44;
        mount.clip.put(people::figure(clockmaker, {.mood = people::Mood::Worried}))
            .at({0, -8}, 0.95)
            .from(inSight)
            .fadeIn(inSight, inSight + 14)
            .move(inSight + 24, inSight + 74, posed({150, 0}, 1), Ease::QuadOut);
        mount.clip.put(speech("rescued", {-300, -470, 420, 120}, {120, -300}), "txt1")
            .from(inSight + 74)
            .fadeIn(inSight + 74, inSight + 89);
    };
    return Subject(cabinet, Fitting(stepsOut)).opensIn(1);
}

// The cabinet's catch: a bar across a brass plate, which a tap turns upright. It stays turned beside the coin's slot
// that it frees, so that nothing round and red stands where the coin goes.
Fitting turnCatch() {
    return [](Mount& mount) {
        const Point at = mount.area.centre();
        const Rect plate = around({}, 40, 104);
        Picture back;
        back.dropShadow(box(plate, 16), 4).plate(plate, brass, 16).ball({0, -40}, 4, iron, 1).ball({0, 40}, 4, iron, 1);
        const Picture bar = Picture()
                                .dropShadow(box(around({}, 66, 18), 9), 3)
                                .plate(around({}, 66, 18), brass.darker(0.15), 9)
                                .ball({}, 12, brass, 1.5)
                                .hitArea(circle({}, 36));
        mount.clip.put(back).at(at);
        Pose across = posed(at);
        Pose upright = across;
        upright.rotation = 90;
        mount.acted = std::min(mount.first + 8, mount.end - 1);
        mount.clip.put(bar, mount.task<Click>().target).at(across).move(mount.first, mount.first + 6, upright);
        cueTap(mount, at + Point{10, 10});
        mount.hint = Picture().add(back).add(bar);
    };
}

// The twig's place, with its stem, its side shoot and its leaf chalked in, so that its outline reads as a twig with
// a leaf and not as a tool with a hook. It lies along the diagonal, as the twig does in the side bar.
Picture twigPlace() {
    const Path leaf = svg("M20-32q-6-18 8-24q8 16-8 24z");
    const Picture lines = Picture()
                              .add(chalkedLines(svg("M2 52L-3 22L2-14L-4-52M1-8L18-30"), 3.5))
                              .fill(leaf, chalkWhite)
                              .stroke(leaf, ink, 1.6)
                              .stroke(svg("M20-32Q24-42 26-50"), ink, 1.6);
    return hollowFor(items::stick(walnut)).add(Picture().within(box(around({}, 104)), lines, posed({}, 1, 45)));
}

// A catch that only something long and thin can reach.
Picture stickSlot() {
    return Picture()
        .plate(around({}, 150, 128), iron, 8)
        .add(twigPlace(), {}, 1.2)
        .ball({-62, -51}, 5, brass, 1)
        .ball({62, 51}, 5, brass, 1);
}

// The catch's panel, which shows the weather safe's code once the stick has sprung it.
Prop weatherPanel(const Code& weatherLock) {
    return puzzlePanel(iron, brass).showing(clueRow(weatherLock));
}

// The stick springs the catch and the panel opens on its code. The stick comes back, to spring it again, but the panel
// is drawn open from then on, in the room as in its close-up, with no outline left asking for the stick. Until then the
// open panel waits hidden, so that the hint finds the catch shut.
Fitting sprungCatch(const Prop& panel) {
    const Prop open = panel.opened();
    Picture sprung = Picture(open.body).add(open.front);
    return [sprung = std::move(sprung)](Mount& mount) {
        tool(Motion::Pry, stickSlot()).draw()(mount);
        mount.clip.put(sprung, "sprung").until(mount.first - 1).hidden().untouchable();
    };
}

// The clockmaker himself, in an oval frame of dark wood: his one picture on the walls, and nothing like the gilt
// frame in which he hid a clue.
Picture portrait() {
    const Rect oval = around({}, 150, 190);
    Picture picture;
    picture.dropShadow(ellipse(oval.inset(-14)), 6)
        .add(tube(ellipse(oval.inset(-7)), 14, walnut))
        .fill(ellipse(oval), downwards(oval, painted(0x4C5A48).light, painted(0x4C5A48).dark))
        .within(ellipse(oval), people::bust(clockmaker, {.mood = people::Mood::Calm}), posed({0, 78}, 0.5));
    return picture.add(tube(svg("M-40-104L0-124L40-104"), 2, bronze)).ball({0, -124}, 5, brass, 1);
}

// ---- Scenes

void drawWorkshop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", workshop());
    const auto bench = scene.add(workbench(oak, 240), {230, 350});
    // His clocks all stopped at the hour he went missing.
    scene.add(clockFace(34, walnut, 40), {500, 96}).add(clockFace(26, brass, 40), {575, 128});
    scene.add(clockFace(22, gold, 40), {640, 92});

    scene.onWall("zoom1", {120, 140}, 86, poster(painted(0x35507A)).showing(clueRow(codes.workbench)));
    scene.onWall("zoom4", {240, 125}, 70, blackboard().showing(clueRow(codes.sunAndMoon)));
    scene.onWall("zoom3", {350, 130}, 62, still(wallClock().closed()));
    scene.on("zoom2", bench[0], 0.22, 84,
             {puzzleBox(walnut, gold), keyBoard(codes.workbench, {.columns = 4, .shuffle = {6, 3, 8, 1, 5, 2, 7, 4}})});
    scene.on("zoom6", bench[0], 0.74, 84,
             {machine(painted(0x4E6B5C), brass), hollows({{0.3, 0.5}, {0.7, 0.5}}, 0, 105, {"sun", "moon"}),
              keyBoard(codes.sunAndMoon)});
    scene.on("zoom5", bench[1], 0.3, 58, tray(brass));
    scene.onFloor("zoom7", {560, 360}, 170,
                  {door(walnut, brass), turnCatch().in({52, -16, 48, 104}).kept(),
                   inlay(0, 90, hollowFor(art.picture(coin)).add(chalkedIcon("pocket-watch"), {}, 0.5))});
    scene.passage("main2", {560, 290}, Sign::Up, {512, 200, 96, 150});
    scene.onFloor("zoom9", {120, 455}, 104, {chest(oak, brass), dials(codes.hatbox)});
    art.screen("zoom7").passage("main2", {359, 260}, Sign::Up, {300, 110, 118, 250});
    scene.onFloor("zoom8", {395, 455}, 80, basket(pine, ruby));
}

void drawParlour(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", study());
    const auto shelves = scene.add(bookcase(walnut, 200, 3), {150, 372});
    const auto board = scene.add(sideboard(walnut, 200), {470, 372});

    scene.on("zoom12", shelves[0], 0.5, 58, {jewelBox(painted(0x2C4C9A), gold), dials(codes.ballLock)});
    scene.on("zoom14", shelves[1], 0.5, 58, {strongbox(iron, brass), dials(codes.badgeLock)});
    scene.on("zoom15", shelves[2], 0.5, 58,
             {puzzleBox(mahogany, brass).showing(cluePart(codes.chessLock, {2, 3})), dials(codes.tileLock)});
    scene.on("zoom17", board[0], 0.2, 60, {cabinet(walnut, gold), dials(codes.frameLock)});
    scene.on("zoom18", board[0], 0.52, 56, {suitcase(leather, brass), dials(codes.paperLock)});
    scene.on("zoom11", board[0], 0.84, 54, tray(silver));
    scene.onWall("zoom19", {470, 160}, 74, {wallSafe(iron, brass), dials(codes.weatherLock)});
    scene.onWall("zoom10", {600, 150}, 70, plaque(brass, walnut).showing(clueRow(codes.cellarLock)));
    scene.onFloor("zoom16", {615, 400}, 190, grandfatherClock(mahogany, gold));
    // On to the cellar through the door between the furniture, up to the attic by the ladder, back by the hall.
    scene.add(doorway(walnut, 84, 200, rgb(0x1A1410)), {304, 372});
    scene.add(clockFace(20, walnut, 40), {304, 146});
    scene.passage("main3", {304, 290}, Sign::Up, {264, 180, 80, 190});
    scene.add(ladder(330), {690, 400});
    scene.passage("main4", {690, 250}, Sign::Up, {666, 110, 48, 270});
    scene.passage("main1", {36, 330}, Sign::Left, {10, 260, 56, 120});
}

void drawCellar(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", cellar());
    // The strongbox beside it is piped into its works.
    scene.add(pipework({{550, 395}, {505, 395}, {505, 290}, {436, 290}}, 9, brass));
    scene.onFloor("escapebox", {359, 390}, 230, rescue());
    scene.onWall("zoom20", {130, 150}, 74, {machine(painted(0x7A2E28), brass), keyBoard(codes.cellarLock)});
    const Prop panel = weatherPanel(codes.weatherLock);
    scene.onWall("zoom22", {590, 150}, 70, {panel, sprungCatch(panel)});
    scene.onFloor("zoom23", {120, 440}, 120, coveredHeap().showing(cluePart(codes.chessLock, {0, 1})));
    scene.onFloor("zoom24", {230, 455}, 84,
                  {crate(pine, iron).showing(cluePart(codes.runeLock, {0, 1, 2})), tool(Motion::Cut, ropes())});
    scene.onFloor("zoom25", {580, 445}, 110,
                  Subject(strongbox(steel, gold), dials(codes.runeLock), inlay(0, 120, blackMarblePlace())).opensIn(1));
    scene.onFloor("zoom21", {680, 440}, 70, barrel(oak, iron));
    scene.passage("main2", {470, 446}, Sign::Down);
}

void drawAttic(LevelArt& art, const Codes& codes, const Symbols& numerals) {
    ScreenArt& scene = art.scene("main4", attic());
    std::vector<Point> nodes{{0.5, 0.08}, {0.3, 0.28}, {0.7, 0.28}, {0.1, 0.5},  {0.5, 0.46}, {0.9, 0.5},
                             {0.2, 0.76}, {0.4, 0.7},  {0.6, 0.7},  {0.8, 0.76}, {0.5, 0.92}};
    const GapSlide& slide = art.puzzle<GapSlide>("zoom30");
    Symbols inGoalOrder(numerals.begin(), numerals.end());
    inGoalOrder.push_back(Picture());
    const Symbols faces = counters(byPicture(inGoalOrder, slide.rules().goal), brass);

    scene.onWall("zoom30", {150, 150}, 90,
                 {puzzlePanel(painted(0x4A3A5A), gold), tileBoard({.faces = faces, .places = nodes, .size = 40})});
    scene.onWall("zoom27", {560, 130}, 70, still(portrait()));
    scene.onWall("zoom31", {440, 120}, 60, still(clockFace(60, pine, 15)));
    scene.onFloor("zoom26", {130, 440}, 110, {chest(pine, iron), keyhole()});
    scene.onFloor("zoom33", {280, 420}, 90, {glassCase(walnut, brass), keyhole()});
    scene.onFloor("zoom35", {445, 450}, 96, {suitcase(painted(0x5E3585), gold), dials(codes.chessLock)});
    scene.onFloor("zoom32", {560, 440}, 76, {jewelBox(painted(0x8E2A24), gold), keyBoard(codes.chimes)});
    scene.onFloor("zoom28", {660, 440}, 70, sack());
    scene.onFloor("zoom29", {600, 340}, 60, flowerPot(clay, rose));
    scene.onFloor("zoom34", {320, 330}, 64, crate(driftwood, iron));
    scene.onFloor("zoom36", {440, 340}, 64, basket(pine, sapphire));
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", blackboard(pine).showing(clueCards(codes.hatbox)).opened());
    art.view("iner2", props::scroll().showing(clueRow(codes.chimes)).opened());
    const Prop ballsIn = ballCase().showing(clueTiles(codes.ballLock));
    art.view("iner3", {ballsIn, hollows()});
    const Prop open = ballsIn.opened();
    art.laterLook(ballBox, Picture().fit(Picture(open.body).add(open.front), around({}, 96)));
    art.view("iner4", photoFrame(gold).showing(clueRow(codes.frameLock)).opened());
    art.view("iner5", plaque(gold, walnut).showing(clueRow(codes.badgeLock)).opened());
    art.view("iner6", props::statue(bronze, "owl").showing(cluePart(codes.runeLock, {3, 4})).opened());
    art.view("iner7", note().showing(clueSlip(codes.paperLock)).opened());
    art.view("iner8", folder().showing(clueTiles(codes.tileLock)).opened());
    art.view("iner9", envelope(paper, ruby).showing(art.goal("zoom30")).opened());
    art.view("iner10", {makersBox()});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.workbench = sequenceOf(art, "zoom2", zodiac(8), icon("hourglass", gold)),
                      .sunAndMoon = sequenceOf(art, "zoom6", iconSymbols({"sun", "moon"}, {lemon, sapphire}),
                                               icon("sun-cloud", lemon)),
                      // A compass: the watch is the coin's face.
                      .hatbox = art.code("zoom9", clockHands(6), icon("compass", gold)),
                      .ballLock = art.code("zoom12", romanNumerals(9), art.picture(ballBox)),
                      .badgeLock = art.code("zoom14", dicePips(9), art.picture(badge)),
                      .tileLock = art.code("zoom15", shapes(9), art.picture(tileClue)),
                      .frameLock = art.code("zoom17", animals(6), art.picture(frame)),
                      .paperLock = art.code("zoom18", numbers(9), art.picture(cluePaper)),
                      // The stick brings the safe's code out, and stays until the safe is open, as a clue does.
                      .weatherLock = art.code("zoom19", weather(8), art.picture(stick)),
                      .cellarLock = sequenceOf(art, "zoom20", cardSuits(4), icon("spades", ruby)),
                      .chimes = sequenceOf(art, "zoom32", bars(4), icon("ringing-bell", gold)),
                      .runeLock = art.code("zoom25", runes(9), art.picture(statue)),
                      .chessLock = art.code("zoom35", chess(6), icon("chess-knight", marble))};
    drawWorkshop(art, codes);
    drawParlour(art, codes);
    drawCellar(art, codes);
    drawAttic(art, codes, romanNumerals(10));
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::zik::level04
