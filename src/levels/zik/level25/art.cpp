// The antiquities museum has closed for the night, and its curator has not come out. Zik crosses the fountain court
// into the gallery of glass cases, blows the strongroom door into the mummy hall, and finds below it the switch that
// lets the great vitrine be opened: the curator has been shut inside it.
#include "levels/zik/framework/art.h"

#include "art/icons.h"
#include "art/kit.h"
#include "levels/zik/level25/room.h"
#include "levels/zik/level25/wheels_art.h"

namespace vantorels::levels::zik::level25 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr Material lapis{rgb(0x7FA8F0), rgb(0x2C4FA6), rgb(0x13245C)};
constexpr Material faience{rgb(0x9CF0DC), rgb(0x2FA89A), rgb(0x125450)};
constexpr Material museumRed = painted(0x7A2A2E);
constexpr Material plaster = painted(0xE8DCC0);
constexpr Material papyrusSheet = painted(0xD8C08A);
constexpr Color moonWater = rgb(0x9FC8E8);
constexpr Color torchLight = rgb(0xFFB45A);

constexpr people::Person curator{.sex = people::Sex::Woman,
                                 .hair = people::Hair::Bun,
                                 .hairColor = silver,
                                 .eyewear = people::Eyewear::Glasses,
                                 .coat = people::Coat::Suit,
                                 .coatColor = painted(0x4A3A6A),
                                 .trousers = painted(0x2A2438),
                                 .trim = gold};

struct Codes {
    Code chest, safe, cabinet, vitrine, casket;
};

// ---- Items

// A pump wheel with the emblem of its place on its hub.
Picture emblemWheel(const Material& metal, int teeth, std::string_view emblem) {
    return Picture()
        .add(items::gearWheel(metal, teeth))
        .ball({}, 29, lapis, 1.5)
        .icon(emblem, around({}, 42), gold.lighter(0.3));
}

// A spoked release wheel, its emblem on the hub.
Picture releaseWheel(const Material& metal, int spokes, std::string_view emblem) {
    return Picture().add(items::valveWheel(metal, spokes)).ball({}, 22, faience, 1.5).icon(emblem, around({}, 28), ink);
}

// The gold death mask of the hall's pharaoh.
Picture deathMask() {
    Picture mask;
    mask.solid(svg("M-40-38Q-44 10-30 30Q-16 46 0 48Q16 46 30 30Q44 10 40-38Q20-50 0-50Q-20-50-40-38Z"), gold, 2);
    for (int stripe = 0; stripe < 5; ++stripe) {
        const double x = -36 + stripe * 4;
        mask.stroke(line({x, -30.0 + stripe * 8}, {x + 2, 20}), lapis.base, 3);
        mask.stroke(line({-x, -30.0 + stripe * 8}, {-x - 2, 20}), lapis.base, 3);
    }
    mask.fill(ellipse(around({-12, -10}, 14, 7)), ink).fill(ellipse(around({12, -10}, 14, 7)), ink);
    mask.stroke(svg("M-8 14Q0 18 8 14"), gold.dark, 2).fill(box({-4, 30, 8, 18}, 3), lapis.base);
    return mask;
}

Picture knifePicture() {
    return icon("bowie-knife", silver);
}

// A hollow in the item's outline, with its inner lines chalked, so that it reads as that item.
Picture knifePlace() {
    return hollowFor(knifePicture()).add(chalkedIcon("bowie-knife"));
}

// Iron, so that its shine and fuse show against the dark of the side bar.
Picture bombPicture() {
    return icon("unlit-bomb", iron);
}

// The bomb chalked on the door where it is to be set, as the side bar shows it: its lines only, edged in ink, so that
// the steel shows through and it cannot be taken for a hole in the door.
Picture bombPlace() {
    const Path lines = iconPath("unlit-bomb");
    return Picture().fit(Picture().stroke(lines, ink, 22).stroke(lines, rgb(0xEEE2C0), 11), around({}, 100));
}

// A glazier's cutter, tip down: a brass knob, a slender wooden handle, a steel head notched for snapping the glass,
// and the little wheel that scores it.
constexpr std::string_view cutterKnob = "M-9-50a9 9 0 1 0 18 0a9 9 0 1 0-18 0";
constexpr std::string_view cutterHandle = "M-8-42H8L5 8H-5Z";
constexpr std::string_view cutterHead = "M-3 8H3V16H13V30H8V23H4V30H-4V23H-8V30H-13V16H-3Z";
constexpr std::string_view cutterWheel = "M-6 38a6 6 0 1 0 12 0a6 6 0 1 0-12 0";
constexpr double cutterTilt = -35;

Picture glassCutterPicture() {
    Picture cutter;
    cutter.solid(svg(cutterHandle), oak, 1.5).solid(svg(cutterKnob), brass, 1.5).solid(svg(cutterHead), steel, 1.4);
    cutter.solid(svg(cutterWheel), silver, 1.4).fill(circle({0, 38}, 2), steel.dark);
    return Picture().add(cutter, Point{}, 1, cutterTilt);
}

// The cutter chalked on the pane, as the side bar shows it, with the line that it is to score round the pane.
Picture cutterChalkedOnThePane() {
    const Path outline =
        svg(std::string(cutterKnob) + std::string(cutterHandle) + std::string(cutterHead) + std::string(cutterWheel));
    Picture marks;
    marks.add(chalkedLines(svg("M-96 60V-110H96V110H-60"), 3));
    return marks.add(Picture().add(chalkedLines(outline, 3.5), {}, 1.2, cutterTilt), {45, 70});
}

void drawItems(LevelArt& art) {
    art.item(ankhWheel, emblemWheel(brass, 8, "ankh"));
    art.item(scarabWheel, emblemWheel(bronze, 10, "scarab-beetle"));
    art.item(lotusWheel, emblemWheel(silver, 12, "lotus"));
    art.item(eyeWheel, emblemWheel(copper, 14, "eye-of-horus"));
    art.item(knife, knifePicture());
    art.item(ibisGear, releaseWheel(bronze, 4, "ibis"));
    art.item(sphinxGear, releaseWheel(steel, 5, "egyptian-sphinx"));
    art.item(crookGear, releaseWheel(brass, 6, "crook-flail"));
    art.item(sunButton, items::tile(Outline::Round, gold, "sun"));
    art.item(moonButton, items::tile(Outline::Crescent, silver, "moon"));
    art.item(mask, deathMask());
    art.item(grilleKey, items::key(iron, Bow::Trefoil));
    art.item(strongroomKey, items::key(brass, Bow::Crown));
    art.item(glassCutter, glassCutterPicture());
    art.item(bomb, bombPicture());
    art.item(magnet, icon("magnet", ruby));
}

// ---- Places

Place fountainCourt() {
    Place court = garden({.wall = sandstone.darker(0.15), .sky = Sky::Night, .seed = 2});
    return court;
}

Place gallery() {
    return museum({.wall = painted(0x23385E), .floor = marble.darker(0.15), .seed = 3});
}

Place mummyHall() {
    return tomb({.accent = lapis, .light = torchLight, .seed = 2});
}

// ---- Props of the museum's own

// The fountain's round basin; its water drains away once the pump runs, and shows the mosaic on its floor.
Prop basin() {
    const Rect rim = around({0, -40}, 470, 170);
    Picture back;
    back.contactShadow({0, 30}, 470)
        .stroke(ellipse(rim.inset(9)), sandstone.dark, 22)
        .stroke(ellipse(rim.inset(9)), sandstone.base, 17)
        .stroke(ellipse(rim.inset(4)), sandstone.light.faded(0.6), 2);
    Picture water;
    water.fill(ellipse(rim.inset(18)), radial({-60, -70}, 240, moonWater.faded(0.95), rgb(0x24456A, 0.97)));
    for (int ripple = 0; ripple < 4; ++ripple)
        water.stroke(ellipse(around({-40.0 + ripple * 30, -44.0 + ripple * 8}, 140 - ripple * 20, 24)),
                     white.faded(0.8 - ripple * 0.1), 1.5);
    Picture front;
    front.stroke(svg("M-235-40Q-230 40 0 46Q230 40 235-40"), sandstone.dark, 3)
        .fill(svg("M-235-40Q-230 40 0 46Q230 40 235-40V0Q230 70 0 76Q-230 70-235 0Z"), sandstone.darker(0.1).base);
    return {.body = back,
            .leaves = {{.picture = water, .hinge = {0, -40}, .open = {.y = 30, .alpha = 0}}},
            .front = front,
            .face = rim.inset(30),
            .cavity = rim.inset(40)};
}

// The pump house of the fountain: four wheel seats on a green iron housing.
Prop pumpHouse() {
    return machine(painted(0x3F6A5A), brass);
}

// A plaster-skinned relief: the knife scrapes away the plaster and bares the carving under it.
constexpr Point knifeInPlaster{-10, 0};
constexpr double knifeSizeInPlaster = 1.1;

Picture plasterSkin() {
    Picture skin;
    skin.plate(around({}, 250, 130), plaster, 8, 1.5);
    for (int crack = 0; crack < 5; ++crack)
        skin.stroke(line({-110.0 + crack * 50, -50}, {-90.0 + crack * 46, 50}), plaster.dark.faded(0.5), 1.5);
    // Where a flake has come away the carving shows through; the knife that would scrape it waits in the plaster as
    // its hollow, drawn as the side bar shows it.
    skin.fill(svg("M70-65L125-65L125-20Q100-30 90-50Z"), sandstone.darker(0.2).base);
    return skin.add(knifePlace(), knifeInPlaster, knifeSizeInPlaster);
}

// The gallery's chequered marble, seen from above, for what lies in it.
Picture galleryFloor() {
    constexpr double square = 96;
    Picture floor;
    floor.fill(box(viewRect), marble.darker(0.35).base);
    for (int row = 0; row * square < viewRect.h; ++row) {
        for (int column = 0; column * square < viewRect.w; ++column) {
            if ((row + column) % 2 == 0) continue;
            floor.fill(box({viewRect.x + column * square, viewRect.y + row * square, square, square}),
                       stone.darker(0.55).base);
        }
    }
    // Lit from the gallery's chandelier, darker towards the edges.
    return floor.glow(around(viewRect.centre(), viewRect.w * 0.9, viewRect.h * 0.8), lamplight.faded(0.6))
        .fill(box(viewRect), radial(viewRect.centre(), viewRect.w * 0.7, rgb(0x000000, 0), rgb(0x05060C, 0.6)));
}

// A floor grille over the drain, with a key that has fallen down among its bars.
Prop drainGrille() {
    const Rect frame = around({}, 300, 200);
    Picture grille;
    grille.recess(frame, ebony.darker(0.4), 8).stroke(box(frame, 8), iron.base, 10);
    for (int bar = 1; bar < 8; ++bar)
        grille.stroke(line({frame.x + bar * frame.w / 8, frame.y}, {frame.x + bar * frame.w / 8, frame.bottom()}),
                      iron.base, 9);
    return {.body = grille, .face = around({0, -10}, 200, 140), .cavity = around({0, 20}, 140, 90), .trim = iron};
}

constexpr Point paneCentre{0, -183};
constexpr Point lampOnCornice{0, -356};
constexpr Point insideTheVitrine{10, -44};

// The great vitrine of the gallery, its front pane alarmed; inside it, the curator.
Prop greatVitrine() {
    Picture body;
    const Rect plinth{-150, -36, 300, 36};
    const Rect glassBox{-130, -330, 260, 294};
    body.contactShadow({0, 0}, 460).plate({-230, -8, 460, 10}, museumRed.darker(0.3), 3, 1);
    body.plate(plinth, walnut, 4, 2).stroke(line({-140, -26}, {140, -26}), gold.dark, 2);
    body.recess(glassBox, painted(0x1C2A44), 2, 2);
    body.stroke(box(glassBox, 2), brass.base, 8).stroke(box(glassBox.inset(-4), 4), ink, 1.5);
    body.plate({-142, -344, 284, 18}, walnut, 4, 2).stroke(line({-136, -338}, {136, -338}), gold.base, 2);
    // The alarm's lamp, dark once the alarm is off: the gallery shows it lit until then.
    body.ball(lampOnCornice, 14, glass.darker(0.6), 1.5);
    body.glow(around({0, -300}, 220, 80), lamplight.faded(0.7));
    body.plate(around({0, -18}, 90, 16), brass, 3, 1).icon("egyptian-profile", around({0, -18}, 12), ink);
    Picture wire;
    wire.stroke(svg("M128-330Q170-330 176-300V-4"), rubber.base, 3);
    return {.body = body.add(wire), .face = glassBox.inset(10), .cavity = around({0, -120}, 200, 200), .trim = brass};
}

Picture frontPane() {
    Picture pane;
    const Rect area = around({}, 240, 274);
    pane.fill(box(area), rgb(0xCFEAF5, 0.22)).stroke(box(area), white.faded(0.6), 2);
    pane.fill(polygon({{-110, -120}, {-80, -137}, {10, 137}, {-20, 137}}), white.faded(0.9));
    pane.fill(polygon({{30, -137}, {42, -137}, {110, 60}, {98, 60}}), white.faded(0.92));
    return pane;
}

// The sarcophagus's empty face: the mask's hollow, with its eyes and mouth in chalk.
Picture maskPlace() {
    return hollowFor(deathMask())
        .add(chalkedLines(svg("M-19-10a7 3.5 0 1 0 14 0a7 3.5 0 1 0-14 0M5-10a7 3.5 0 1 0 14 0a7 3.5 0 1 0-14 "
                              "0M-8 14Q0 18 8 14"),
                          3));
}

// The red lamp on the vitrine's cornice, lit while its alarm is set.
Picture alarmLamp() {
    return Picture()
        .glow(around({}, 90), rgb(0xFF4030, 0.55))
        .ball({}, 14, ruby, 1.5)
        .fill(circle({-4, -4}, 4), ruby.light);
}

// The curator pleads behind the alarmed pane; the cutter scores it all round. Only then does it come away: see
// `thanks`.
Fitting cutFree() {
    return [](Mount& mount) {
        using people::Facing, people::Mood;
        mount.clip
            .put(people::figure(curator,
                                {.stance = people::Stance::HandsUp, .mood = Mood::Worried, .facing = Facing::Left}))
            .at(insideTheVitrine, 0.8)
            .until(mount.end)
            .untouchable();
        mount.clip.put(frontPane()).at(paneCentre).until(mount.end);
        mount.clip.put(cutterChalkedOnThePane()).at(paneCentre).until(mount.end).untouchable();
        mount.clip.put(alarmLamp(), std::string(alarmLampName)).at(lampOnCornice, 1.15).until(mount.end).untouchable();
        tool(Motion::Cut).draw()(mount);
    };
}

// The pane falls out, and the curator, who has pleaded behind it all night, steps out past the vitrine's post to
// thank Zik.
Fitting thanks() {
    using people::Facing, people::Mood;
    using enum people::Stance;
    const Fitting scene = closingScene(
        {{.look = people::figure(curator, {.stance = HandsUp, .mood = Mood::Worried, .facing = Facing::Left}),
          .at = {250, -8},
          .size = 0.8,
          .enters = posed(insideTheVitrine, 0.8),
          .walk = 24,
          .becomes = people::figure(curator, {.stance = Standing, .mood = Mood::Happy, .facing = Facing::Left}),
          .change = 26},
         {.look = people::figure(people::zik, {.stance = Pointing, .mood = Mood::Happy}),
          .at = {-170, -8},
          .size = 0.85,
          .appears = 12}},
        {{"curator_freed", {-20, -335, 280, 84}, {250, -230}, 30},
         {"mystery_solved", {-230, -330, 200, 70}, {-170, -240}, 70}});
    return [scene](Mount& mount) {
        scene.draw()(mount);
        const Pose place = posed(paneCentre);
        Pose fallen = place;
        fallen.rotation += 12;
        fallen.y += 90;
        fallen.alpha = 0;
        mount.clip.put(frontPane())
            .at(place)
            .move(mount.rest, mount.rest + 10, fallen, Ease::QuadIn)
            .until(mount.rest + 10);
    };
}

// The alarm board below the mummy hall: with both buttons in, its lamp has gone dark.
Prop alarmBoard() {
    Picture board;
    const Rect panel = around({0, -10}, 300, 240);
    board.dropShadow(box(panel, 10))
        .plate(panel, iron.darker(0.2), 10, 2.5)
        .stroke(box(panel.inset(10), 6), brass.base, 2);
    // Its alarm lamp, behind a grille and dark now: a lamp to look at, not a button to press.
    board.recess(around({0, -70}, 76, 60), ebony.darker(0.4), 6, 2).ball({0, -70}, 22, glass.darker(0.7), 1.5);
    for (const double x : {-10.0, 0.0, 10.0}) board.stroke(line({x, -92}, {x, -48}), iron.base, 2.5);
    // Its card: the sun and the moon in, and the vitrine is free to open.
    board.plate(around({0, 40}, 220, 80), paper, 4, 1.5)
        .icon("sun", around({-86, 40}, 28), gold)
        .icon("moon", around({-56, 40}, 28), silver);
    board.stroke(line({-34, 40}, {30, 40}), ink, 3).fill(polygon({{30, 30}, {48, 40}, {30, 50}}), ink);
    board.recess(around({78, 40}, 40, 56), painted(0x1C2A44), 2, 1.5)
        .stroke(box(around({78, 40}, 40, 56), 2), brass.base, 3)
        .icon("person", around({78, 42}, 26), silver);
    return {.body = board, .face = panel.inset(20), .cavity = around({0, 40}, 180, 60), .trim = brass};
}

// The stair that the sarcophagus hid, going down into the dark.
Prop hiddenStair() {
    Picture stair;
    const Rect opening = around({0, -150}, 200, 300);
    stair.recess(opening, ebony.darker(0.5), 6, 2);
    for (int step = 0; step < 6; ++step) {
        const double y = -40.0 - step * 40;
        const double inset = step * 12.0;
        stair.plate({opening.x + inset + 8, y, opening.w - 2 * inset - 16, 16}, sandstone.darker(0.3 + step * 0.1), 2,
                    1);
    }
    stair.glow(around({0, -260}, 160, 60), torchLight.faded(0.7));
    // The sarcophagus stands pushed aside, the mask that was set in it still over its face.
    stair.add(sarcophagus(gold, lapis).closed(), {180, 0}, 0.75);
    stair.add(deathMask(), {178, -76}, 0.66);
    return {.body = stair, .face = opening.inset(30), .cavity = opening.inset(40)};
}

// Once the mask is in its face, the floor of the open sarcophagus has sunk into steps going down into the lit dark.
Picture stairMouth() {
    Picture steps;
    steps.glow(around({0, -34}, 120, 40), torchLight.faded(0.75));
    for (int step = 0; step < 4; ++step) {
        const double width = 110 - step * 16;
        steps.plate({-width / 2, -step * 14.0, width, 10}, sandstone.darker(0.25 + step * 0.12), 2, 1);
    }
    return steps;
}

// The chamber under the hall: bare carved walls around the panel.
Prop chamberWall() {
    Picture wall;
    wall.plate(around({0, -150}, 460, 300), sandstone.darker(0.35), 6, 2);
    for (int row = 0; row < 6; ++row)
        wall.stroke(line({-230, -290.0 + row * 50}, {230, -290.0 + row * 50}), sandstone.dark.faded(0.5), 2);
    constexpr std::array<std::string_view, 7> frieze{"ankh",          "egyptian-bird", "eye-of-horus", "scarab-beetle",
                                                     "egyptian-bird", "ankh",          "lotus-flower"};
    for (std::size_t glyph = 0; glyph < frieze.size(); ++glyph)
        wall.icon(frieze[glyph], around({-180.0 + 60 * glyph, -270}, 34), sandstone.darker(0.55));
    for (const double x : {-200.0, 200.0}) wall.add(wallTorch(), {x, -150}, 0.9);
    return {.body = wall, .face = around({0, -150}, 400, 260), .cavity = around({0, -150}, 300, 200)};
}

Prop buttonPanel() {
    Picture panel;
    const Rect plate = around({}, 300, 160);
    panel.dropShadow(box(plate, 12)).plate(plate, sandstone.darker(0.2), 12, 2.5);
    panel.stroke(box(plate.inset(8), 8), gold.base, 3);
    return {.body = panel, .face = plate.inset(16), .cavity = plate.inset(20), .trim = gold};
}

// The casket of the mask: its exhibit card, printed with the code that opens it, stands on the glass.
Prop labelledCase(const Code& code) {
    Prop display = glassCase(walnut, brass);
    const Rect card = around({0, -150}, 230, 74);
    Picture label;
    label.dropShadow(box(card, 4), 3).plate(card, paper, 4, 1.5);
    label.fit(clueRow(code), card.inset(8, 6));
    display.front.add(label);
    return display;
}

// A gilded pedestal cup in which something small has been left.
Prop pedestalCup() {
    Picture cup;
    cup.contactShadow({0, 150}, 150).column(svg("M-20 150L-10 20H10L20 150Z"), marble, 2);
    cup.solid(svg("M-90-20Q-80 40 0 40Q80 40 90-20Z"), gold, 2);
    return {.body = cup, .face = around({0, -30}, 160, 60), .cavity = around({0, -40}, 150, 60), .trim = gold};
}

// The night guard's order for the strongroom, pinned in the gallery: its key, and the door it opens. Its badge is
// the one that the door wears veiled until the order has been read.
Picture strongroomMotif() {
    return icon("locked-door", steel);
}

Picture strongroomOrder() {
    return Picture()
        .icon("key", around({-50, 6}, 80), brass)
        .stroke(line({-6, 6}, {8, 6}), ink, 3)
        .icon("locked-door", around({50, 6}, 80), steel)
        .add(motifBadge(strongroomMotif()), {0, -50}, 0.45);
}

// ---- Scenes

void drawCourt(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", fountainCourt());
    scene.add(pillar(marble, 300), {250, 330}).add(pillar(marble, 300), {468, 330});
    scene.add(stoneArchway(sandstone, 110, 200), {359, 330});
    const auto bench = scene.add(art::bench(oak.darker(0.2), 160), {585, 430});

    scene.onWall("zoom4", {170, 240}, 52, plaque(brass, walnut).showing(clueRow(codes.cabinet)));
    scene.onWall("zoom3", {560, 240}, 62, {wallSafe(iron, gold), dials(codes.safe)});
    scene.onWall("zoom9", {660, 240}, 60, {wallCabinet(lapis.darker(0.3), gold), dials(codes.casket)});
    scene.onFloor("zoom7", {90, 420}, 110,
                  {pumpHouse(), hollows({{0.27, 0.28}, {0.73, 0.28}, {0.27, 0.74}, {0.73, 0.74}}, 0, 84,
                                        {"ankh", "scarab-beetle", "lotus", "eye-of-horus"})});
    scene.flat("zoom8", {359, 420}, 190, {mosaicSlab(), wheelBoard()});
    scene.onFloor("pool", {359, 462}, 240, Subject(basin()));
    scene.on("zoom2", bench[0], 0.3, 56, {strongbox(iron, gold), dials(codes.chest)});
    scene.on("zoom10", bench[0], 0.78, 46, tray(silver, lapis));
    scene.onFloor("zoom1", {215, 462}, 66, flowerPot(clay, rose));
    scene.onFloor("zoom5", {520, 468}, 50, bucket(steel));
    scene.onFloor("zoom6", {670, 462}, 76, {chest(oak, brass), keyhole()});
    scene.passage("main2", {359, 280}, Sign::Up, {320, 240, 80, 90});
}

// The strongroom door wears the badge of the guard's order beside its keyhole, veiled until the order has been read.
// The key stays in the lock, and the badge on the door, until the door is blown.
Fitting badged(const Fitting& fitting) {
    return withClueBadge(fitting, strongroomMotif(), {0.3, -0.25});
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", gallery());
    scene.onWall("zoom11", {110, 140}, 60, poster(museumRed).showing(clueRow(codes.chest)));
    scene.onWall("zoom16", {220, 130}, 66, note(papyrusSheet).showing(clueRow(codes.casket)));
    scene.onWall("zoom20", {470, 130}, 50, note(paper).showing(strongroomOrder()));
    scene.onWall("zoom12", {130, 250}, 84,
                 {stoneTablet(sandstone).showing(clueRow(codes.safe)),
                  tool(Motion::Pry, plasterSkin(), posed(knifeInPlaster, knifeSizeInPlaster))});
    scene.onWall("zoom19", {470, 240}, 70,
                 {puzzlePanel(iron, brass),
                  hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}}, 0, 105, {"ibis", "egyptian-sphinx", "crook-flail"})});
    // The strongroom door stands clear of the amphora in the corner, so that a tap on the one is not taken for the
    // other.
    scene.onFloor(
        "zoom21", {592, 390}, 150,
        {steelDoor(iron, brass), badged(keyhole()).kept(), inlay(0, 100, bombPlace()).in({-108, -8, 74, 74})});
    constexpr Point vitrineFoot{359, 420};
    constexpr double vitrineSize = 200;
    scene.onFloor("zoom28", vitrineFoot, vitrineSize, Subject(greatVitrine(), cutFree(), thanks()));
    scene.onFloor("zoom13", {110, 440}, 110, {labelledCase(codes.vitrine), dials(codes.vitrine)});
    scene.onFloor("zoom14", {230, 450}, 90, {cabinet(mahogany, gold), dials(codes.cabinet)});
    scene.onFloor("zoom17", {482, 440}, 60, pedestalCup());
    scene.onWall("zoom18", {345, 150}, 56, niche(sandstone, "egyptian-sphinx"));
    scene.flat("zoom15", {520, 462}, 70, Subject(drainGrille(), inlay(0, 90)).against(galleryFloor()));
    scene.passage("main1", {359, 446}, Sign::Down);
    constexpr Point doorway{592, 304};
    constexpr Rect doorwayArea{547, 248, 90, 116};
    for (const char* way : {"main3", "zoom24", "zoom23"}) scene.passage(way, doorway, Sign::Up, doorwayArea);
    for (const char* way : {"main3", "zoom24", "zoom23"})
        art.screen("zoom21").passage(way, {359, 200}, Sign::Up, {280, 100, 160, 200});
}

void drawHall(LevelArt& art) {
    ScreenArt& scene = art.scene("main3", mummyHall());
    // A runner of lapis leads between two painted columns and two braziers to the pharaoh's sarcophagus.
    scene.add(carpet(lapis.darker(0.2), 180, 90), {359, 470});
    scene.add(pillar(sandstone, 320), {190, 410}).add(pillar(sandstone, 320), {528, 410});
    scene.add(brazier(bronze), {250, 450}, 0.8).add(brazier(bronze), {500, 450}, 0.8);
    const Picture sphinx = Picture().icon("egyptian-sphinx", around({}, 120, 90), sandstone.darker(0.1));
    scene.add(Picture().contactShadow({0, 44}, 110).add(sphinx), {110, 356});
    scene.add(Picture().contactShadow({0, 44}, 110).add(sphinx, Pose{.scaleX = -1}), {608, 356});
    scene.onFloor("man1", {359, 430}, 230,
                  Subject(sarcophagus(gold, lapis), Fitting(), inlay(0, 70, maskPlace())).opensIn(1));
    scene.passage("main2", {359, 446}, Sign::Down);
    scene.extras().put(stairMouth(), std::string(stairMouthName)).at({359, 404}).untouchable();
    for (const char* way : {"zoom24", "zoom23"}) scene.passage(way, {359, 382}, Sign::ClimbDown, {300, 356, 118, 60});

    const Place hall = mummyHall();
    art.view("zoom24", Subject(hiddenStair()).against(hall.ground), Stance::StandsOnFloor);
    art.screen("zoom24").passage("zoom23", {359, 250}, Sign::ClimbDown, {280, 150, 160, 200});
    art.view("zoom23", Subject(chamberWall()).against(hall.ground), Stance::StandsOnFloor);
    art.screen("zoom23").onWall("zoom26", {359, 200}, 160,
                                {buttonPanel(), hollows({{0.3, 0.5}, {0.7, 0.5}}, 0, 105, {"sun", "moon"})});
    art.view("zoom25", Subject(alarmBoard()).against(hall.wall), Stance::Hangs);
    art.screen("zoom25").passage("main2", {600, 250}, Sign::Up, {560, 180, 100, 140});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.chest = art.code("zoom2", romanNumerals(6), icon("egyptian-pyramids", sandstone)),
                      .safe = art.code("zoom3",
                                       iconSymbols({"hieroglyph-legs", "zigzag-hieroglyph", "hieroglyph-y",
                                                    "egyptian-bird", "two-feathers"}),
                                       icon("stone-tablet", sandstone)),
                      .cabinet = art.code("zoom14", arrows(4), icon("sundial", brass)),
                      .vitrine = art.code("zoom13", gems(5), Picture()),
                      .casket = art.code("zoom9", moonPhases(6), icon("papyrus", sandstone))};
    drawCourt(art, codes);
    drawGallery(art, codes);
    drawHall(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level25
