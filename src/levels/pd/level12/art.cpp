// The old sea fort in a storm at dusk: its gate over the flooded ditch, the gun battery on its ramparts, and the
// chief's room in the keep, where the ring's feathers are pinned up on a chart of its jobs.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level12/art.h"
#include "levels/pd/level12/puzzles.h"
#include "levels/pd/level12/room.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level12 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code chest, locker, desk, box;
};

// ---- The feathers of the ring: a gull's feather, each with its own pattern, so that no two differ by colour alone.

// Broad enough that its markings read on a dial of the chief's lock, from across the desk.
const Path featherOutline = svg("M0-58Q32-40 30 2Q27 34 5 50L0 58L-5 50Q-27 32-29 4Q-29-38 0-58z");

enum class Markings { Plain, BlackTip, TwoBars, Spotted, DarkVane, WhiteTip, Barred, WhiteSpot };

Picture featherOf(Markings markings) {
    constexpr Color pale = rgb(0xF2F0EA);
    constexpr Color dark = rgb(0x1E2024);
    const bool black = markings == Markings::WhiteTip || markings == Markings::WhiteSpot;
    const Rect vane{-32, -62, 64, 124};
    Picture marks;
    marks.fill(box(vane), downwards(vane, black ? rgb(0x3A3C42) : pale, black ? dark : rgb(0xC8C6C0)));
    switch (markings) {
        case Markings::Plain: break;
        case Markings::BlackTip: marks.fill(box({-32, -62, 64, 34}), dark); break;
        case Markings::TwoBars: marks.fill(box({-32, -34, 64, 14}), dark).fill(box({-32, -6, 64, 14}), dark); break;
        case Markings::Spotted:
            for (const Point spot : {Point{-10, -30}, Point{10, -6}, Point{-9, 20}})
                marks.fill(circle(spot, 8.5), dark);
            break;
        case Markings::DarkVane: marks.fill(box({-32, -62, 32, 124}), dark); break;
        case Markings::WhiteTip: marks.fill(box({-32, -62, 64, 32}), pale); break;
        case Markings::Barred:
            for (double y = -48; y < 44; y += 15)
                marks.fill(polygon({{-32, y + 8}, {32, y - 6}, {32, y - 1}, {-32, y + 13}}), dark);
            break;
        case Markings::WhiteSpot: marks.fill(circle({0, -16}, 13), pale); break;
    }
    Picture quill;
    quill.dropShadow(featherOutline, 3)
        .within(featherOutline, marks)
        .stroke(featherOutline, ink, 2.5)
        .stroke(svg("M0 64Q2 0 0-54"), black ? rgb(0x9A9CA0) : rgb(0x8A8070), 2.8);
    return Picture().add(quill, {}, 1, 14);
}

Symbols featherPatterns() {
    Symbols feathers;
    for (const Markings markings : {Markings::Plain, Markings::BlackTip, Markings::TwoBars, Markings::Spotted,
                                    Markings::DarkVane, Markings::WhiteTip, Markings::Barred, Markings::WhiteSpot})
        feathers.push_back(featherOf(markings));
    return feathers;
}

Codes codesOf(const LevelArt& art) {
    return {.chest = art.code("zoom4", digits(), icon("castle", fortStone)),
            .locker = art.code("zoom10", tallies(), icon("barrel", painted(0xA06A38))),
            .desk = art.code("zoom13", featherPatterns(), icon("feather", paper)),
            .box = art.code("zoom14", zodiac(), icon("night-sky", sapphire))};
}

// ---- Items

Picture crowbarPicture() {
    Picture bar;
    bar.dropShadow(svg("M-56 30L40-40Q52-48 56-36"), 3)
        .stroke(svg("M-56 34L40-38Q52-48 58-34L50-30"), ink, 11)
        .stroke(svg("M-56 34L40-38Q52-48 58-34L50-30"), ruby.darker(0.2).base, 7)
        .stroke(svg("M-52 30L36-36"), white.faded(0.4), 2);
    return bar;
}

// A storm lantern: a tin frame round a glass, its ring on top.
Picture lanternPicture() {
    Picture lamp;
    lamp.dropShadow(box({-26, -30, 52, 70}, 6), 3)
        .stroke(circle({0, -46}, 10), ink, 4)
        .solid(box({-30, 32, 60, 12}, 3), tarredOak.lighter(0.1), 1.5)
        .solid(box({-24, -22, 48, 56}, 8), painted(0xF4E0A0), 1.5)
        .glow(around({0, 6}, 60), rgb(0xFFE090, 0.5))
        .stroke(svg("M-24-10H24M-24 18H24M0-22V34"), gunIron.base, 3)
        .solid(svg("M-30-22L-20-36H20L30-22z"), gunIron, 1.5);
    return lamp;
}

// The fort's keys: three big iron keys on a ring.
Picture fortKeysPicture() {
    Picture keys;
    keys.stroke(circle({0, -32}, 14), ink, 5).stroke(circle({0, -32}, 14), gunIron.light, 2.5);
    for (const double turn : {-28.0, 0.0, 28.0})
        keys.add(Picture().add(key(gunIron.lighter(0.2), Bow::Ring), {0, 4}, 0.7, 90), {0, -20}, 1, turn);
    return keys;
}

// The gun's ramrod: a long staff with a swab of tow at one end and a brass cap at the other.
Picture ramrodPicture() {
    Picture rod;
    rod.dropShadow(box({-58, -5, 116, 10}, 4), 3)
        .column(box({-50, -4, 100, 8}, 3), tarredOak.lighter(0.2), 1.4)
        .solid(box({38, -11, 22, 22}, 8), painted(0xC8B48A), 1.5)
        .solid(box({-60, -7, 12, 14}, 3), brass, 1.4);
    return Picture().add(rod, {}, 1, -34);
}

Picture handcuffsPicture() {
    Picture cuffs;
    for (const double x : {-24.0, 24.0})
        cuffs.stroke(circle({x, 8}, 20), ink, 9)
            .stroke(circle({x, 8}, 20), silver.base, 6)
            .stroke(svg("M" + std::to_string(x - 14) + " -4A20 20 0 0 1 " + std::to_string(x + 6) + " -11"), white, 2);
    cuffs.stroke(svg("M-8-10Q0-24 8-10"), ink, 6).stroke(svg("M-8-10Q0-24 8-10"), silver.light, 3);
    return cuffs;
}

}  // namespace

// The keep's gate, its bridge let down across the ditch to the ramparts.
Picture keepGateLowered() {
    return Picture()
        .fill(box({520, 186, 80, 116}), rgb(0x120C08))
        .solid(svg("M520 302H600L620 330H500z"), tarredOak.lighter(0.1), 2);
}

// The chief with his hands down, the handcuffs shut on his wrists and their chain slung between them.
Picture cuffedChief() {
    Picture chief = people::figure(ringChief, {.stance = people::Stance::Standing, .mood = people::Mood::Angry});
    const Point wrists[] = {{-38, -128}, {45, -128}};
    for (const Point wrist : wrists)
        chief.solid(box(around(wrist, 24, 11), 3), silver, 1.8)
            .stroke(line(wrist + Point{-7, -2}, wrist + Point{5, -2}), white, 1.4);
    const std::string chain = "M-28-126Q4-104 35-126";
    chief.stroke(svg(chain), ink, 7).stroke(svg(chain), silver.light, 3.5);
    return chief;
}

namespace {

// The chief's signet: a slim gold band under a broad flat seal that bears the black gull.
Picture signetPicture() {
    Picture ring;
    ring.dropShadow(circle({0, 18}, 24), 3)
        .stroke(circle({0, 20}, 24), ink, 8)
        .stroke(circle({0, 20}, 24), gold.base, 5)
        .solid(ellipse(around({0, -16}, 76, 52)), gold, 2)
        .fill(ellipse(around({0, -16}, 60, 38)), ebony.base)
        .icon("seagull", around({0, -16}, 50), paper.light);
    return ring;
}

// The chief's orders for the ring's last run, folded, under a black wax gull.
Picture ordersPicture() {
    Picture letter;
    letter.dropShadow(box({-42, -30, 84, 60}, 2), 3)
        .solid(box({-42, -30, 84, 60}, 2), paper, 1.5)
        .stroke(svg("M-42-30L0 4L42-30"), ink.faded(0.45), 1.5)
        .solid(circle({0, 4}, 13), ebony, 1.2)
        .icon("seagull", around({0, 4}, 18), paper.base);
    return Picture().add(letter, {}, 1, -8);
}

void drawItems(LevelArt& art) {
    art.item(crowbar, crowbarPicture());
    art.item(lantern, lanternPicture());
    art.item(fortKeys, fortKeysPicture());
    art.item(ramrod, ramrodPicture());
    art.item(feather, featherPatterns()[7]);
    art.item(cannonball, ball(gunIron));
    art.item(handcuffs, handcuffsPicture());
    art.item(chiefsKey, key(chiefRed.lighter(0.2), Bow::Crown));
    art.item(orders, ordersPicture());
    art.item(signet, signetPicture());
}

// ---- The weather

}  // namespace

Picture rain(const Rect& area, unsigned seed, double strength) {
    Picture drops;
    Scatter scatter(seed);
    for (int i = 0; i < static_cast<int>(160 * strength); ++i) {
        const Point at{area.x + scatter.between(0, area.w), area.y + scatter.between(0, area.h)};
        const double length = scatter.between(14, 30);
        drops.stroke(line(at, at + Point{-length * 0.35, length}), rgb(0xD8E4F0, scatter.between(0.12, 0.3)), 1.2);
    }
    return drops;
}

namespace {

// Storm clouds rolling over the last red of the sunset, and the white of the breakers under them.
Picture stormSky(const Rect& area, unsigned seed) {
    Picture sky = landscape(Sky::Dusk, Distance::Sea, area, seed);
    Scatter scatter(seed + 3);
    for (int i = 0; i < 9; ++i) {
        const Point at{area.x + scatter.between(-40, area.w + 40), area.y + scatter.between(-10, area.h * 0.45)};
        sky.fill(ellipse(around(at, scatter.between(160, 300), scatter.between(40, 80))),
                 rgb(0x242A3A, scatter.between(0.5, 0.8)));
    }
    sky.stroke(svg("M560 20L540 70L556 72L530 130"), rgb(0xF8F4FF, 0.8), 2.5)
        .glow(around({545, 70}, 140, 120), rgb(0xE8E8FF, 0.18));
    return sky;
}

// ---- The fort gate

// The gatehouse: a round-arched gate in the curtain wall, its portcullis half down over the great doors, and the
// battlements above.
Picture gatehouse() {
    Picture house;
    const Path arch = svg("M230 420V250Q230 150 359 150Q488 150 488 250V420z");
    house.fill(svg("M200 420V238Q200 120 359 120Q518 120 518 238V420z"), fortStone.darker(0.2).base)
        .stroke(svg("M200 420V238Q200 120 359 120Q518 120 518 238V420"), ink, 2.5);
    for (int stone = 0; stone < 11; ++stone) {
        const double angle = 180 + stone * 18;
        house.stroke(line(Point{359, 250} + polar(130, angle - 90), Point{359, 250} + polar(160, angle - 90)),
                     ink.faded(0.5), 2);
    }
    house.fill(arch, tarredOak.darker(0.3).base)
        .stroke(line({359, 150}, {359, 420}), ink, 3)
        .add(rivets({250, 200, 218, 210}, gunIron, 7));
    Path grille;
    for (double x = 244; x <= 474; x += 23) grille.append(line({x, 150}, {x, 236}));
    for (double y = 170; y <= 230; y += 22) grille.append(line({232, y}, {486, y}));
    house.within(arch, Picture().add(tube(grille, 7, gunIron)).fill(box({230, 228, 260, 12}), ink));
    return house;
}

// Stones fallen from the wall by the ditch, the crowbar of the fort's masons left among them.
Prop rubble() {
    Picture body;
    body.contactShadow({0, 84}, 420);
    Scatter scatter(5);
    constexpr int rows[] = {4, 3, 2};
    for (int row = 0; row < 3; ++row)
        for (int block = 0; block < rows[row]; ++block) {
            const Point at{(block - (rows[row] - 1) / 2.0) * 96 + scatter.between(-10, 10), 60 - row * 40.0};
            Picture stone;
            stone.plate(around({}, 90, 42), fortStone.darker(scatter.between(0, 0.3)), 5, 1.8)
                .stroke(line({-30, -8}, {-10, 6}), ink.faded(0.3), 1.2);
            body.add(stone, at, 1, scatter.between(-8, 8));
        }
    body.add(puddle(160, stormDusk, 7), {150, 90});
    return {.body = body, .face = around({0, -40}, 220, 70), .cavity = around({0, -40}, 220, 70)};
}

// The datestone over the gate: the year the fort was built, cut in a plaque of pale stone.
Prop datestone(const Code& code) {
    Picture body;
    const Rect plate = around({}, 380, 200);
    body.dropShadow(box(plate, 6), 5)
        .plate(plate, fortStone.lighter(0.1), 6, 2.5)
        .plate(plate.inset(16), painted(0xE4DCC8), 3, 1.5)
        .icon("castle", around({-150, -70}, 30), fortStone.dark);
    return Prop{.body = body, .face = plate.inset(30), .cavity = plate.inset(28)}.showing(clueRow(code));
}

// The sentry box by the gate, its door nailed shut with planks since the fort was given up.
Prop sentryBox() {
    Picture shell;
    const Rect mouth{-100, -150, 200, 300};
    shell.contactShadow({0, 170}, 300)
        .solid(svg("M-130 170V-160L0-230L130-160V170z"), tarredOak, 2.5)
        .solid(svg("M-150-150L0-240L150-150L140-140L0-224L-140-140z"), gunIron, 2)
        .recess(mouth, tarredOak.darker(0.5), 6, 2);
    Picture inside = Picture().recess(mouth.inset(10), painted(0x241C16), 4, 1.5);
    inside.fill(box({-80, -20, 160, 12}), tarredOak.base);
    // The planks reach across the doorway and are nailed to the posts on either side.
    return {.body = shell, .contents = inside, .face = mouth.inset(-20, 40), .cavity = {-80, -130, 160, 110}};
}

// The coastguard's iron-bound chest by the gate, with a dial lock on its hasp.
Prop gateChest() {
    return chest(tarredOak, gunIron);
}

// The postern: the small door in the great gate, with a big keyhole plate.
Prop postern() {
    Prop leaf = door(tarredOak, gunIron);
    leaf.body.add(hinges({-90, -150, 180, 300}, Side::Left, gunIron));
    return leaf;
}

void drawGate(LevelArt& art, const Codes& codes) {
    Exterior gate{.sky = Sky::Dusk,
                  .distance = Distance::Sea,
                  .ground = {Pattern::Flagstones, fortStone.darker(0.3)},
                  .facades = {{.finish = {Pattern::Ashlar, fortStone.darker(0.1)},
                               .top = 70,
                               .roof = Roof::Ruined,
                               .trim = fortStone}},
                  .light = stormDusk,
                  .lamp = {359, 220},
                  .horizon = 420,
                  .behind = stormSky({0, 0, viewRect.w, 420}, 12),
                  .dressing = Picture()
                                  .add(gatehouse())
                                  .add(wallTorch(), {160, 200})
                                  .add(wallTorch(), {558, 200})
                                  .add(puddle(160, stormDusk, 3), {200, 460})
                                  .add(puddle(120, stormDusk, 5), {560, 470}),
                  .lamps = Picture()
                               .glow(around({160, 190}, 200, 160), rgb(0xFFB060, 0.3))
                               .glow(around({558, 190}, 200, 160), rgb(0xFFB060, 0.3))
                               .add(rain({0, 0, viewRect.w, viewRect.h}, 4)),
                  .seed = 12};
    ScreenArt& scene = art.scene("main1", exterior(gate));

    scene.onWall("zoom2", {359, 100}, 90, datestone(codes.chest));
    scene.onWall("zoom5", {359, 340}, 120, {postern(), keyhole(KeyLies::AsDrawn)});
    scene.passage("main2", {359, 320}, Sign::Up, {320, 270, 80, 130});
    art.screen("zoom5").passage("main2", {359, 260}, Sign::Up, {280, 110, 160, 300});
    scene.onFloor("zoom1", {70, 462}, 130, rubble());
    scene.onFloor("zoom3", {640, 440}, 130, {sentryBox(), tool(Motion::Pry, planks(tarredOak.lighter(0.2)))});
    scene.onFloor("zoom4", {205, 442}, 130, {gateChest(), dials(codes.chest)});
}

// ---- The battery

// A great gun on its wooden carriage, its muzzle through an embrasure of the parapet.
Picture cannon(double scale, bool left) {
    Picture gun;
    gun.contactShadow({0, 36}, 180)
        .solid(svg("M-70 30L-60-10H60L70 30z"), tarredOak, 2)
        .ball({-44, 30}, 18, tarredOak.darker(0.2), 1.5)
        .ball({44, 30}, 18, tarredOak.darker(0.2), 1.5)
        .solid(svg("M-80-30Q-90-18-80-6L120-14V-26z"), gunIron, 2)
        .solid(box({112, -30, 16, 20}, 4), gunIron.lighter(0.1), 1.5)
        .ball({-86, -18}, 10, gunIron, 1.5)
        .stroke(svg("M-70-26L110-24"), white.faded(0.3), 2);
    return Picture().add(gun, {}, left ? -scale : scale, 0).add(Picture(), {});
}

// The gun that stands nearest, with its ramrod laid along the carriage.
Prop nearGun() {
    Picture body;
    body.add(cannon(2.2, false), {0, 30});
    return {.body = body, .face = around({-20, -10}, 300, 90), .cavity = around({-20, -10}, 300, 90)};
}

// The flagstaff at the corner of the ramparts; the storm has torn the flag away, and a black feather is caught high in
// its halyard, out of reach.
Prop flagstaff() {
    Picture body;
    body.contactShadow({0, 160}, 120)
        .plate({-40, 140, 80, 20}, fortStone, 3, 1.5)
        .column(box({-7, -220, 14, 362}), tarredOak.lighter(0.1), 1.5)
        .ball({0, -226}, 10, brass, 1.2)
        .stroke(svg("M4-210Q30-60 6 140"), ink.faded(0.6), 1.5)
        .solid(svg("M7-214L40-204L30-196L44-186L8-190z"), velvet.darker(0.3), 1.2)
        .plate({6, 40, 16, 8}, brass, 2, 1);
    return {.body = body, .face = around({24, -150}, 170, 150), .cavity = around({0, 60}, 160, 140)};
}

// Where the ramrod is held up to the feather: its outline reaching up from below the halyard.
const Pose ramrodReach = posed({-70, 62}, 1.1, 0);

// The black feather, caught by its quill in the halyard at the top of the staff, and the ramrod's outline chalked
// reaching up to it.
Picture caughtFeather() {
    return Picture()
        .stroke(svg("M-60-40Q0-10 60 30"), ink.faded(0.7), 2)
        .add(featherOf(Markings::WhiteSpot), {}, 0.9, 40)
        .add(hollowFor(ramrodPicture()), ramrodReach);
}

// The powder magazine: an iron door in a low vault of the rampart, which the fort's crest locks on two rings.
Prop magazine() {
    Picture shell;
    const Rect mouth{-150, -150, 300, 290};
    shell.contactShadow({0, 150}, 420)
        .solid(svg("M-200 150V-120Q-200-220 0-220Q200-220 200-120V150z"), fortStone, 2.5)
        .recess(mouth, painted(0x14100C), 6, 2);
    Picture door;
    door.plate(mouth, gunIron.darker(0.1), 4, 2.5).add(rivets(mouth.inset(10), gunIron.lighter(0.2), 6));
    return {.body = shell,
            .contents = Picture().fill(box(mouth.inset(6)), painted(0x3A3028).base),
            .leaves = {swingingIn(door, Side::Right)},
            .face = mouth.inset(20),
            .cavity = mouth.inset(20),
            .trim = brass};
}

// Inside the magazine: a hook for a lantern, and on the wall the gunners' chalk tallies of the shot in the locker,
// lost in the dark until the lantern hangs there.
Fitting lanternHook(const Code& code) {
    return [code](Mount& mount) {
        const Rect hook = around({mount.area.centre().x, mount.area.y + 60}, 100, 110);
        const Rect wall{mount.area.x + 10, mount.area.y + 125, mount.area.w - 20, mount.area.h - 135};
        mount.clip.put(Picture().plate(wall, painted(0xD8D0BC), 4, 1.5).fit(clueRow(code), wall.inset(10)))
            .from(mount.acted);
        mount.clip
            .put(Picture().fill(box(wall.inset(-4)), rgb(0x0A0806)).add(chalkedIcon("lantern"), wall.centre(), 0.4))
            .until(mount.acted);
        mount.clip.put(Picture().glow(around(hook.centre(), 280, 240), rgb(0xFFD890, 0.35))).from(mount.acted);
        Mount onHook = mount.onto(mount.clip);
        onHook.area = hook;
        inlay(0, 90).draw()(onHook);
        mount.hint = onHook.hint;
        mount.mark = onHook.mark;
    };
}

// The shot rack: nine balls painted with the gunners' marks, and the order they keep painted on its plate.
Prop shotRackProp() {
    return puzzlePanel(tarredOak, gunIron);
}

Symbols gunnersMarks() {
    Symbols marks;
    const Material paints[] = {ruby, lemon, paper};
    const std::string_view emblems[] = {"anchor", "castle", "crown"};
    for (const std::string_view emblem : emblems)
        for (const Material& paint : paints) {
            Picture shot;
            shot.ball({}, 46, gunIron, 2).icon(emblem, around({0, 2}, 52), paint.base);
            marks.push_back(shot);
        }
    return marks;
}

// The plates of the fort's crest on the magazine door: a brass boss each, with its emblem struck in black.
Symbols crestPlates() {
    Symbols plates;
    for (const std::string_view emblem : {"anchor", "castle", "crown", "cannon", "ship-wheel", "trident", "sun",
                                          "tower-flag", "crossed-swords", "sailboat"}) {
        Picture plate;
        plate.ball({}, 48, brass, 2).icon(emblem, around({0, 2}, 60), ebony.base);
        plates.push_back(plate);
    }
    return plates;
}

// The ready locker of the battery, where the ring kept the irons for its prisoners.
Prop readyLocker() {
    return strongbox(gunIron.lighter(0.1), brass);
}

// The bridge to the keep hangs raised on its chains; their counterweight is a basket of shot, one ball short.
Prop counterweight() {
    // The chains run on down behind the basket, so that they still hold it once it has sunk.
    Picture body;
    body.contactShadow({0, 160}, 260)
        .column(box({-150, -220, 24, 380}), fortStone, 2)
        .column(box({126, -220, 24, 380}), fortStone, 2)
        .add(tube(svg("M-88-220V60M88-220V60"), 6, gunIron));
    Picture basket;
    basket.solid(svg("M-110-10H110L90 80H-90z"), gunIron.darker(0.1), 2.5)
        .add(tube(svg("M-88-10V-40M88-10V-40"), 6, gunIron));
    for (const double x : {-60.0, 0.0, 60.0}) basket.ball({x, -26}, 26, gunIron, 1.8);
    // The last ball makes the weight whole: the basket sinks, with the ball in it, and the bridge comes down.
    return {.body = body,
            .leaves = {{.picture = basket, .hinge = {}, .open = {.y = 70}, .keepsFittings = true}},
            .face = around({0, -40}, 200, 80),
            .cavity = around({0, -40}, 200, 80)};
}

// The keep across the inner ditch, its raised bridge against its gate, and a light in the chief's window.
Picture stoneTowerBeyond() {
    Picture keep;
    keep.solid(box({480, 110, 180, 200}), fortStone.darker(0.25), 2.5)
        .stroke(svg("M480 150H660M480 190H660M480 230H660M480 270H660"), ink.faded(0.35), 1.5)
        .add(battlements(200, 30, fortStone.darker(0.2)), {570, 110})
        .fill(archway({600, 150, 26, 40}, 13), rgb(0xFFC070))
        .glow(around({613, 170}, 90), rgb(0xFFC070, 0.35))
        .solid(box({520, 190, 80, 110}), tarredOak, 2)
        .add(tube(svg("M522 190L470 142L404 222M598 190L650 140"), 4, gunIron))
        .ball({470, 142}, 9, gunIron, 1.5);
    return keep;
}

void drawBattery(LevelArt& art, const Codes& codes) {
    Exterior battery{.sky = Sky::Dusk,
                     .distance = Distance::Sea,
                     .ground = {Pattern::Flagstones, fortStone.darker(0.25)},
                     .facades = {{.finish = {Pattern::Ashlar, fortStone.darker(0.15)},
                                  .left = 0,
                                  .right = 320,
                                  .top = 150,
                                  .roof = Roof::Coping,
                                  .trim = fortStone}},
                     .light = stormDusk,
                     .lamp = {420, 200},
                     .horizon = 300,
                     .behind = stormSky({0, 0, viewRect.w, 300}, 21),
                     .dressing = Picture()
                                     .add(battlements(718, 70, fortStone.darker(0.1)), {359, 300})
                                     .add(cannon(0.7, false), {290, 350})
                                     .add(stoneTowerBeyond()),
                     .lamps = Picture().add(rain({0, 0, viewRect.w, viewRect.h}, 9)),
                     .openGround = true,
                     .seed = 21};
    ScreenArt& scene = art.scene("main2", exterior(battery));

    scene.onWall(
        "zoom8", {95, 280}, 140,
        Subject(
            magazine(),
            ringBoard({.faces = crestPlates(),
                       .rings = {{.button = {-110, -110}, .colour = brass}, {.button = {110, -110}, .colour = brass}},
                       .places = {{-80, -40},
                                  {-40, -80},
                                  {0, -40},
                                  {0, 40},
                                  {-40, 80},
                                  {-80, 40},
                                  {40, -80},
                                  {80, -40},
                                  {80, 40},
                                  {40, 80}},
                       .size = 40}),
            Fitting(lanternHook(codes.locker)).in({-140, -140, 280, 270}))
            .opensIn(1));
    scene.onFloor("zoom6", {260, 440}, 200, nearGun());
    scene.onFloor("zoom7", {688, 330}, 170, {flagstaff(), tool(Motion::Reach, caughtFeather(), ramrodReach)});
    scene.onWall("zoom9", {250, 200}, 90, {shotRackProp(), shiftBoard(gunnersMarks())});
    scene.onFloor("zoom10", {490, 445}, 100, {readyLocker(), dials(codes.locker)});
    scene.onFloor("zoom11", {420, 330}, 110, {counterweight(), inlay(0, 60).in(around({0, -26}, 60))});
    // The bridge to the keep stands raised against its gate until the counterweight is whole, and then lies across.
    scene.extras()
        .put(Picture()
                 .plate({522, 186, 76, 116}, tarredOak.lighter(0.1), 3, 2)
                 .add(rivets({530, 196, 60, 96}, gunIron, 4)),
             "raised")
        .untouchable();
    scene.extras().put(keepGateLowered(), "lowered").untouchable();
    // Over the gate, so that the way into the keep shows in its open doorway.
    scene.passage("main3", {560, 240}, Sign::Up, {520, 190, 80, 80});
    scene.passage("main1", {60, 446}, Sign::Down);
}

// ---- The chief's room

// The chart of the ring's jobs on the chief's wall: a feather pinned under each numbered place, and the fourth place
// still bare, its feather's outline chalked on the card.
Prop featherChart(const Code& code) {
    // The pier, the cold store, the lighthouse and this fort, where the feathers were left.
    constexpr std::string_view jobs[] = {"anchor", "snowflake-1", "lighthouse", "castle"};
    Picture body;
    const Rect board = around({}, 440, 260);
    body.dropShadow(box(board, 4), 5)
        .plate(board, tarredOak, 4, 2.5)
        .plate(board.inset(12), painted(0xD8C8A0), 2, 1.5)
        .add(motifBadge(code.motif), board.at(0, 0) + Point{34, 34}, 0.5);
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{-150 + dial * 100.0, 20};
        body.plate(around(at, 84, 170), paper, 3, 1.2)
            .text(std::to_string(dial + 1), around(at + Point{0, -70}, 30, 24), {.size = 20, .color = ink});
        if (dial != 2) body.add(code.symbol(dial), at + Point{0, 2}, 0.92).ball(at + Point{0, -52}, 5, chiefRed, 1);
        body.icon(jobs[dial], around(at + Point{0, 72}, 26), ink.faded(0.35));
    }
    return {.body = body, .face = board.inset(20), .cavity = board.inset(20)};
}

// The bare place on the chart: the feather is laid in its outline and pinned up there as the other three are.
Fitting pinnedUp() {
    return [](Mount& mount) {
        inlay(0, 110).draw()(mount);
        mount.clip.put(Picture().ball(mount.area.centre() + Point{0, -54}, 5, chiefRed, 1)).from(mount.acted);
    };
}

// What stands on the chief's mantelpiece: a pair of candlesticks, and between them the folded orders he left there.
Prop mantelpiece() {
    Picture body;
    body.contactShadow({0, 0}, 300);
    for (const double x : {-110.0, 110.0})
        body.solid(box({x - 14, -20, 28, 20}, 3), brass, 1.5)
            .column(box({x - 8, -110, 16, 90}), paper.lighter(0.1), 1.2)
            .solid(svg("M" + std::to_string(x) + "-112q-8-14 0-30q8 16 0 30z"), painted(0xFFC060), 1)
            .glow(around({x, -126}, 70), rgb(0xFFC060, 0.4));
    return {.body = body, .face = around({0, -40}, 160, 70), .cavity = around({0, -40}, 160, 70)};
}

// The chief's bureau: plain dark oak doors with the black gull inlaid in gold, its lock of four feather dials.
Prop chiefsDesk() {
    Prop desk = cabinet(tarredOak.lighter(0.1), gold);
    const Rect mouth{-152, -134, 304, 140};
    desk.leaves.clear();
    for (const Side side : {Side::Left, Side::Right}) {
        const Rect area = mouth.cell(side == Side::Left ? 0 : 1, 2);
        desk.leaves.push_back(swinging(timber(area, tarredOak.lighter(0.1), 3)
                                           .add(fieldedPanel(area.inset(12), tarredOak.lighter(0.1)))
                                           .icon("seagull", around(area.centre(), 70), gold.base)
                                           .ball(area.at(side == Side::Left ? 0.94 : 0.06, 0.55), 6.5, gold),
                                       side, tarredOak));
    }
    return desk;
}

// The strongbox under the window, with a keyhole and a lock of the stars.
Prop starBox() {
    Prop box = floorSafe(chiefRed.darker(0.3), gold);
    return box;
}

// The panelling of the chief's room: the ring's black gull carved across nine squares, one of them gone. A sea thing
// of its own colour is carved in each corner, so that no corner square is taken for another.
Picture gullCarving() {
    Picture carving;
    carving.fill(box({0, 0, 300, 300}), downwards({0, 0, 300, 300}, tarredOak.light, tarredOak.dark))
        .ball({150, 150}, 120, chiefRed, 3)
        .icon("seagull", around({150, 160}, 210), ebony.base)
        .stroke(box({8, 8, 284, 284}), gold.base, 6)
        .icon("sea-star", around({44, 44}, 56), painted(0xE07A4A))
        .icon("wave-crest", around({256, 44}, 56), painted(0x9EC8E6))
        .icon("nautilus-shell", around({44, 256}, 56), painted(0xE8DCC0))
        .icon("rope-coil", around({256, 256}, 56), painted(0xC8A86A))
        // The chief's crown over the gull and an anchor at its side, so that no arc of the disc is another turned.
        .icon("crown", around({150, 56}, 44), gold)
        .icon("anchor", around({244, 150}, 44), gold);
    return carving;
}

Prop gullDoor() {
    return puzzlePanel(tarredOak.darker(0.1), gold);
}

// Where the signet is pressed once the gull is whole: the ring's hollow in the square that the carving lacks, with
// the gull of its bezel in chalk.
Fitting signetSeal() {
    return [](Mount& mount) {
        // The seal's face is drawn dark in the hollow, the gull on it in chalk, so that the place reads as a seal and
        // not as two rings.
        inlay(0, 70,
              hollowFor(signetPicture())
                  .fill(ellipse(around({0, -16}, 60, 38)), rgb(0x0A0806, 0.55))
                  .add(chalkedIcon("seagull"), Point{0, -16}, 0.45))
            .draw()(mount);
    };
}

// The chief, run to earth in the passage behind the panelling, its carved door swung open beside him.
Prop chiefAtBay() {
    Picture body;
    const Rect frame{-190, -190, 380, 380};
    const Rect gap = frame.inset(34);
    Picture passage;
    passage.fill(box(gap), downwards(gap, rgb(0x2A2018), rgb(0x0C0806)))
        .glow(around({40, -60}, 260, 200), rgb(0xFFB060, 0.25));
    for (int step = 0; step < 5; ++step) {
        const double y = gap.bottom() - 26 - step * 30;
        passage
            .fill(box({gap.x + 40 + step * 22, y, gap.w - 80 - step * 44, 14}),
                  fortStone.darker(0.4 + step * 0.08).base)
            .stroke(line({gap.x + 40 + step * 22, y}, {gap.right() - 40 - step * 22, y}), fortStone.light.faded(0.4),
                    1.5);
    }
    body.dropShadow(box(frame, 8), 5)
        .plate(frame, tarredOak.darker(0.1), 8, 2.5)
        .stroke(box(frame.inset(10), 4), gold.base, 3)
        .within(box(gap), passage)
        .stroke(box(gap), ink, 2.5);
    Picture door;
    door.solid(polygon({gap.at(0, 0), {gap.x - 30, gap.y + 16}, {gap.x - 30, gap.bottom() - 16}, gap.at(0, 1)}),
               tarredOak.darker(0.2), 2);
    return {.body = body, .front = door, .face = gap, .cavity = gap};
}

// He stands with his hands up until the handcuffs go on; they close about his wrists, and his hands come down.
Fitting cuffing() {
    return [](Mount& mount) {
        const Point foot{mount.area.centre().x, mount.area.bottom() - 8};
        const Rect waist = around(foot + Point{0, -150}, 110, 70);
        ClipArt scratch;
        Mount probe = mount.onto(scratch);
        probe.area = waist;
        spentIn(100, {}, {}).draw()(probe);
        mount.clip
            .put(Picture().add(
                people::figure(ringChief, {.stance = people::Stance::HandsUp, .mood = people::Mood::Angry}), foot,
                0.95))
            .until(probe.acted);
        mount.clip.put(Picture().add(cuffedChief(), foot, 0.95)).from(probe.acted);
        Mount place = mount.onto(mount.clip);
        place.area = waist;
        spentIn(100, {}, {}).draw()(place);
        mount.acted = place.acted;
        mount.hint = place.hint;
        mount.mark = place.mark;
    };
}

void drawChiefsRoom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, fortStone.darker(0.1)},
                  .floor = {Pattern::Flagstones, fortStone.darker(0.35)},
                  .ceiling = Ceiling::Beams,
                  .trim = tarredOak,
                  .light = fireGlow,
                  .lamp = {120, 300},
                  .gloom = 0.55,
                  .dressing = Picture()
                                  .add(arrowSlit(120, Sky::Storm), {359, 150})
                                  .add(carpet(chiefRed, 420, 70), {359, 440})
                                  .add(banner("seagull", ebony, 150), {520, 110})
                                  .add(framedView(Distance::Sea, Sky::Storm, 110, 70), {440, 150}),
                  .seed = 31};
    ScreenArt& scene = art.scene("main3", interior(room));
    const std::vector<Surface> mantel = scene.add(fireplace(fortStone, true), {110, 400}, 0.8);
    scene.on("zoom17", mantel[0], 0.5, 70, mantelpiece());

    scene.onWall("zoom12", {230, 170}, 120,
                 {featherChart(codes.desk), Fitting(pinnedUp()).in(around({50, 22}, 120, 150))});
    scene.onFloor("zoom13", {420, 420}, 140, {chiefsDesk(), dials(codes.desk)});
    scene.onFloor("zoom14", {610, 460}, 110, {starBox(), keyhole(), dials(codes.box)});
    scene.onWall(
        "zoom15", {620, 230}, 110,
        Subject(gullDoor(), Fitting(tileBoard({.faces = cutUp(gullCarving(), 3, 3, tarredOak), .columns = 3})).kept(),
                Fitting(signetSeal()).in(around({88, 88}, 76))));
    scene.onWall("zoom16", {620, 230}, 110, Subject(chiefAtBay(), Fitting(cuffing())));
    scene.passage("main2", {60, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", note(paper).showing(clueRow(codes.box)));
}

}  // namespace

Picture fortOnTheRock() {
    const Material rock = fortStone.darker(0.45);
    Picture fort;
    fort.solid(svg("M-320 10L-270-30L-220-44L-150-80L-60-74L30-92L130-80L220-56L320 10z"), rock, 2)
        .stroke(svg("M-220-44L-190-10M-60-74L-40-30M130-80L150-40"), rock.dark.faded(0.6), 2)
        .solid(box({-210, -190, 420, 120}), fortStone.darker(0.1), 2.5)
        .stroke(svg("M-210-160H210M-210-130H210M-210-100H210"), ink.faded(0.3), 1.5)
        .add(battlements(420, 36, fortStone), {0, -190})
        .fill(archway({-26, -130, 52, 60}, 26), rgb(0x1A1410))
        .solid(box({-70, -300, 140, 110}), fortStone, 2.5)
        .stroke(svg("M-70-270H70M-70-240H70M-70-210H70"), ink.faded(0.3), 1.5)
        .add(battlements(140, 30, fortStone.lighter(0.05)), {0, -300})
        .fill(archway({-10, -270, 20, 32}, 10), rgb(0xFFC060))
        .glow(around({0, -255}, 90), rgb(0xFFC060, 0.4))
        .add(flagpole(90, velvet, "police-badge"), {40, -330}, 0.6);
    return fort;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawGate(art, codes);
    drawBattery(art, codes);
    drawChiefsRoom(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    // Behind the title the gate stands as it is, but for the year on its datestone, which is for the player to find.
    Picture cover = art.screen("main1").still();
    cover.add(Picture().plate(around({}, 348, 168), painted(0xE4DCC8), 3, 1.5), {359, 100}, 90.0 / 380);
    return art.finish(look(), cover);
}

}  // namespace vantorels::levels::pd::level12
