#include "levels/zik/level16/station_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "levels/common/art/chrome.h"

namespace vantorels::levels::zik::level16 {
namespace {

using namespace art;

const Material stucco = painted(0xD8C49C);
const Material signRed = painted(0xB8352C);
const Material asphalt = painted(0x4A4A4E);
const Material desertSand = painted(0xC89A5A);

Picture canopy() {
    Picture roof;
    roof.column(box({26, 300, 16, 96}), steel.darker(0.1)).column(box({376, 300, 16, 96}), steel.darker(0.1));
    roof.plate({0, 96, 420, 40}, signRed, 4, 2).plate({0, 132, 420, 10}, paper, 2, 1.5);
    roof.column(box({26, 142, 16, 160}), steel).column(box({376, 142, 16, 160}), steel);
    for (int lamp = 0; lamp < 4; ++lamp) roof.plate({40 + 96.0 * lamp, 142, 60, 6}, lemon.lighter(0.5), 2, 0.8);
    roof.icon("gas-pump", around({210, 116}, 30), paper);
    return roof;
}

Picture canopyLight() {
    Picture light;
    for (int lamp = 0; lamp < 4; ++lamp) light.glow(around({70 + 96.0 * lamp, 200}, 150, 140), lamplight.faded(0.5));
    return light;
}

Picture cactusAt(double height) {
    return Picture()
        .icon("cactus", around({0, -height / 2}, height), painted(0x5E8A4A))
        .contactShadow({}, height * 0.6);
}

}  // namespace

Place forecourt() {
    Picture dressing;
    dressing.add(cactusAt(90), {20, 330}).add(cactusAt(60), {420, 322});
    // The island under the canopy.
    dressing.plate({40, 384, 340, 16}, cement.lighter(0.1), 6, 1.5);
    dressing.add(canopy(), {20, -10});
    return exterior({.sky = Sky::Dusk,
                     .distance = Distance::Desert,
                     .ground = {Pattern::Concrete, asphalt},
                     .facades = {{.finish = {Pattern::Plaster, stucco},
                                  .left = 440,
                                  .right = 718,
                                  .top = 150,
                                  .roof = Roof::Cornice,
                                  .trim = signRed}},
                     .light = amber.light,
                     .lamp = {220, 220},
                     .horizon = 320,
                     .dressing = dressing,
                     .lamps = canopyLight(),
                     .seed = 16});
}

Place shop16() {
    Picture dressing;
    dressing.add(metalRack(steel.darker(), 150, 3).picture, {620, 330});
    for (int shelf = 0; shelf < 3; ++shelf) {
        for (int tin = 0; tin < 5; ++tin) {
            const Point at{562 + 28.0 * tin, 140 + 72.0 * shelf};
            dressing.roller(box(around(at, 20, 34), 3), tin % 2 ? painted(0xC8B88A) : painted(0x6A8A6A), 1.2);
        }
    }
    dressing.add(window({.width = 150, .height = 110, .frame = steel, .sky = Sky::Dusk, .distance = Distance::Desert}),
                 {500, 140});
    // The drinks maker's sign: a giant bottle cap on a hook, its crimped rim and the bottle it stands for.
    const Point cap{300, 200};
    std::string crimp;
    for (int tooth = 0; tooth < 42; ++tooth) {
        const double turn = tooth * std::numbers::pi / 21;
        const double reach = tooth % 2 ? 36 : 40;
        crimp += (tooth ? "L" : "M") + std::to_string(cap.x + reach * std::cos(turn)) + " " +
                 std::to_string(cap.y + reach * std::sin(turn));
    }
    dressing.stroke(line(cap + Point{0, -52}, cap + Point{0, -38}), steel.dark, 2)
        .solid(svg(crimp + "z"), signRed, 2)
        .stroke(circle(cap, 29), paper.base, 2.5)
        .add(Picture().icon("beer-bottle", around({}, 44), paper), cap, 1, 15);
    return interior({.wall = {Pattern::Tiles, painted(0xE4E0D0)},
                     .floor = {Pattern::Chequer, painted(0x9A3A30)},
                     .ceiling = Ceiling::Lamps,
                     .dado = Finish{Pattern::Tiles, painted(0x3C6A8C)},
                     .trim = steel,
                     .table = painted(0x8A3A2A),
                     .light = rgb(0xF0F4E8),
                     .lamp = {330, 120},
                     .gloom = 0.6,
                     .dressing = dressing,
                     .seed = 6});
}

Place tyreYard() {
    Picture dressing;
    dressing.add(oilDrum(painted(0x8A3A2A)).picture, {650, 402}).add(oilDrum(painted(0x2F5F7A)).picture, {700, 410});
    dressing.add(cactusAt(120), {470, 330}).add(fairyLights({0, 60}, {718, 80}, 30, {lamplight, signRed.light}));
    return exterior({.sky = Sky::Night,
                     .distance = Distance::Desert,
                     .ground = {Pattern::Sand, desertSand.darker(0.2)},
                     .facades = {{.finish = {Pattern::Corrugated, painted(0x7D8A80)},
                                  .left = 0,
                                  .right = 280,
                                  .top = 140,
                                  .roof = Roof::Gable,
                                  .trim = rust},
                                 {.finish = {Pattern::Planks, driftwood.darker(0.2)},
                                  .left = 280,
                                  .right = 718,
                                  .top = 150,
                                  .roof = Roof::Coping,
                                  .trim = driftwood}},
                     .light = lamplight,
                     .lamp = {400, 200},
                     .horizon = 320,
                     .dressing = dressing,
                     .openGround = true,
                     .seed = 26});
}

Prop dispenser(const Material& paint) {
    Picture body;
    body.dropShadow(box({-110, -330, 220, 330}, 10)).plate({-120, -18, 240, 18}, cement, 4, 1.5);
    body.plate({-100, -300, 200, 284}, paint, 10, 2.5).plate({-90, -330, 180, 40}, paper, 8, 2);
    body.icon("gas-pump", around({-30, -310}, 30), paint).icon("drop", around({30, -310}, 26), amber);
    // A tall screen, so that what it shows is read at a glance, its badge too.
    body.recess({-88, -288, 176, 98}, ebony, 6).plate({-84, -184, 168, 138}, paint.darker(0.15), 8, 1.5);
    body.add(tube(svg("M96-150Q140-100 112-30"), 8, rubber));
    return {.body = body, .face = {-80, -178, 160, 126}, .cavity = {-84, -284, 168, 90}, .trim = steel};
}

Prop wideDispenser(const Material& paint) {
    Picture body;
    body.dropShadow(box({-220, -330, 440, 330}, 10)).plate({-230, -18, 460, 18}, cement, 4, 1.5);
    body.plate({-210, -320, 420, 304}, paint, 12, 2.5).plate({-200, -338, 160, 30}, paper, 8, 2);
    body.icon("gas-pump", around({-145, -323}, 26), paint).icon("drop", around({-95, -323}, 24), amber);
    body.recess({-196, -308, 236, 292}, paint.darker(0.35), 10);
    body.recess({56, -300, 140, 110}, ebony, 8).plate({56, -180, 140, 150}, paint.darker(0.15), 8, 1.5);
    body.add(tube(svg("M200-150Q240-100 214-30"), 8, rubber));
    // What it fills stands under its nozzle, where the can to be filled stood.
    return {.body = body, .face = {-194, -306, 232, 288}, .cavity = {56, -180, 140, 100}, .trim = steel};
}

Prop priceSign(const Picture& shown) {
    Picture body;
    body.dropShadow(box(around({}, 400, 300), 12)).plate(around({}, 400, 300), signRed, 12, 2.5);
    body.plate({-186, -136, 372, 40}, paper, 6, 1.5).icon("price-tag", around({0, -116}, 34), signRed);
    body.recess({-180, -86, 360, 100}, ebony, 8);
    return Prop{.body = body, .face = around({0, 80}, 340, 120), .cavity = {-176, -82, 352, 92}}.showing(shown);
}

Prop billboard(const Picture& shown) {
    Picture body;
    body.column(box({-120, 80, 14, 80}), steel).column(box({106, 80, 14, 80}), steel);
    body.dropShadow(box(around({}, 440, 250), 6)).plate(around({}, 440, 250), paper.darker(0.1), 6, 2.5);
    body.plate(around({}, 420, 230), paper, 4, 1).icon("car-wheel", around({-170, -80}, 50), rubber);
    return Prop{.body = body, .cavity = around({20, 10}, 340, 170)}.showing(shown);
}

Prop shopDoor() {
    const Rect opening{-80, -330, 160, 330};
    Picture frame;
    frame.plate({-96, -346, 192, 346}, steel.darker(0.2), 4);
    Picture leaf;
    leaf.plate(opening, painted(0x3C6A8C), 4, 2).recess(around({0, -220}, 120, 150), glass, 4);
    leaf.plate({-60, -180, 120, 30}, paper, 4, 1.5).icon("shopping-cart", around({0, -165}, 26), ink);
    leaf.roller(box({50, -150, 14, 40}, 5), steel, 1.5);
    return {.body = frame,
            .contents = Picture().recess(opening, painted(0xE8E4D0), 0),
            .leaves = {swingingIn(leaf, Side::Right)},
            .face = around({0, -110}, 120, 120),
            .cavity = opening.inset(20)};
}

Prop backDoor() {
    Prop door = steelDoor(painted(0x6F7A70), brass);
    return door;
}

Prop newspaperBox() {
    Picture body;
    body.dropShadow(box({-120, -330, 240, 330}, 8))
        .column(box({-80, -50, 20, 50}), steel)
        .column(box({60, -50, 20, 50}), steel);
    body.plate({-120, -330, 240, 282}, painted(0x2E6A3A), 10, 2.5);
    body.plate({-106, -320, 212, 34}, paper, 4, 1.5).icon("newspaper", around({0, -303}, 28), ink);
    // The glass door lifts on its top hinge, and its inner side, the frame round the pane, is seen above.
    Picture lid;
    lid.plate({-106, -280, 212, 80}, glass, 6, 2).icon("newspaper", around({0, -240}, 60), paper.darker(0.2));
    Picture inner;
    inner.plate({-106, -280, 212, 80}, painted(0x2E6A3A).darker(0.2), 6, 2)
        .recess({-94, -270, 188, 60}, glass.darker(0.3), 4);
    return {.body = body,
            .contents = Picture().recess({-106, -280, 212, 80}, painted(0x2E6A3A).darker(0.55), 6),
            .leaves = {{.picture = lid, .hinge = {0, -280}, .open = {.scaleY = -0.4}, .reverse = inner}},
            .face = {-110, -194, 220, 140},
            .faceOnLeaf = false,
            .cavity = {-100, -276, 200, 74}};
}

Prop oilDrumLid(const Picture& plate) {
    const Material drum = painted(0x2F5F7A);
    Picture body;
    body.contactShadow({}, 300).column(box({-130, -290, 260, 290}, 12), drum);
    for (const double y : {-250.0, -46.0}) body.roller(box({-134, y, 268, 14}, 6), drum.darker(0.2), 1.5);
    body.solid(ellipse(around({0, -292}, 270, 60)), drum.lighter(0.1), 2);
    const Rect label = around({0, -140}, 200, 130);
    body.plate(label, paper.darker(0.1), 6, 1.5);
    return Prop{.body = body, .face = label, .cavity = label.inset(10)}.showing(plate);
}

// Two oil drums on a pallet, before which a thing can lie.
Picture drumsOnAPallet() {
    Picture pallet;
    pallet.contactShadow({}, 320).plate({-150, -24, 300, 24}, pine.darker(0.2), 3, 1.5);
    pallet.add(oilDrum(painted(0x8A3A2A)).picture, {-70, -24}, 1.6)
        .add(oilDrum(painted(0x2F5F7A)).picture, {72, -24}, 1.6);
    return pallet;
}

Prop jukebox(const Code& code) {
    Picture body;
    body.dropShadow(box({-150, -340, 300, 340}, 60))
        .solid(svg("M-150 0V-220Q-150-340 0-340Q150-340 150-220V0z"), painted(0x8A3A7A), 2.5);
    body.solid(svg("M-120-20V-210Q-120-310 0-310Q120-310 120-210V-20z"), amber.lighter(0.2), 2);
    // The tune card: the tune that opens it, in its own shapes.
    const Rect card = around({0, -248}, 200, 64);
    body.plate(card, paper, 6, 1.5).fit(clueRow(code), card.inset(6));
    body.recess({-110, -206, 220, 190}, ebony, 8);
    // The tray at its foot, where what it pays out drops.
    body.plate({-84, -80, 168, 60}, gold.darker(0.2), 8, 1.5).recess({-76, -74, 152, 48}, ebony.lighter(0.1), 6);
    return {.body = body, .face = {-106, -204, 212, 118}, .cavity = {-74, -76, 148, 52}, .trim = gold};
}

Prop tyreRack() {
    Picture body;
    body.contactShadow({}, 440)
        .column(box({-210, -40, 420, 20}), iron)
        .column(box({-200, -20, 16, 20}), iron)
        .column(box({184, -20, 16, 20}), iron);
    body.plate({-220, -300, 440, 260}, painted(0x7D6A50), 10, 2.5);
    body.plate({-206, -290, 412, 132}, painted(0x9A8664), 6, 2);
    body.recess({-150, -150, 300, 102}, ebony.lighter(0.1), 6);
    // The tyres stand in the rack's top; the hatch beneath them drops open on its lower hinge.
    Picture hatch;
    hatch.plate({-152, -152, 304, 106}, painted(0x9A8664), 6, 2).roller(box({-30, -80, 60, 12}, 5), iron, 1.5);
    Picture inner;
    inner.plate({-152, -152, 304, 106}, painted(0x7D6A50).darker(0.2), 6, 2);
    return {.body = body,
            .leaves = {{.picture = hatch, .hinge = {0, -46}, .open = {.scaleY = -0.3}, .reverse = inner}},
            .face = {-200, -288, 400, 128},
            .faceOnLeaf = false,
            .cavity = {-140, -146, 280, 94}};
}

Prop blockTable() {
    Picture body;
    body.contactShadow({}, 460)
        .column(box({-200, -30, 22, 30}), oak.darker(0.3))
        .column(box({178, -30, 22, 30}), oak.darker(0.3));
    body.plate({-236, -344, 472, 316}, oak.darker(0.1), 10, 2.5);
    return {.body = body,
            .contents = Picture().icon("air-zigzag", around({0, -186}, 120), sapphire),
            .face = {-232, -340, 464, 308},
            .cavity = {-110, -250, 220, 130}};
}

Prop cashBoxProp() {
    Picture body;
    body.dropShadow(box(around({0, 20}, 360, 220), 12)).plate(around({0, 20}, 360, 220), painted(0x5A6B46), 12, 2.5);
    body.plate(around({0, -100}, 380, 50), painted(0x6F8258), 10, 2).roller(box({-60, -140, 120, 26}, 8), steel, 1.5);
    body.icon("cash", around({-120, 80}, 50), paper.darker(0.2));
    return {.body = body, .face = around({0, 10}, 160, 140), .cavity = around({0, 10}, 220, 120), .trim = brass};
}

Subject candleLight(const Picture& candle, const Picture& clue) {
    const Rect sheet = around({40, 0}, 300, 220);
    Picture body;
    body.dropShadow(box(sheet, 4)).plate(sheet, paper.darker(0.35), 4, 1.5);
    body.add(candle, {-190, 20}, 2.2);
    Prop prop{.body = body.hitArea(box(around({}, 440, 300))), .face = sheet, .cavity = sheet.inset(20)};
    // Held to the flame, the blank sheet shows what was written on it in lemon juice.
    prop.contents.glow(around({-190, -80}, 260), lamplight.faded(0.4));
    return {prop.showing(clue)};
}

// The attendant, who buried the night's takings in his own yard and reported a robbery.
constexpr people::Person attendant{.build = people::Build::Broad,
                                   .skin = people::tanSkin,
                                   .hairColor = ebony,
                                   .whiskers = people::Whiskers::Stubble,
                                   .hat = people::Hat::PeakedCap,
                                   .hatColor = signRed,
                                   .coat = people::Coat::Jersey,
                                   .coatColor = painted(0x3C6A8C),
                                   .trousers = painted(0x4A4A4E),
                                   .trim = signRed};

Subject theEnd(const Picture& box, const Picture& forecourtAtEnd) {
    const auto ending = [box](Mount& mount) {
        mount.clip
            .put(people::figure(people::zik,
                                {.stance = people::Stance::Holding, .mood = people::Mood::Happy, .held = box}))
            .at({120, 462}, 0.8);
        // More of the cash rises out of the opened box.
        mount.clip.put(Picture().icon("money-stack", around({}, 110), emerald))
            .at({205, 290}, 0.4)
            .fadeIn(mount.first + 10, mount.first + 20)
            .move(mount.first + 20, mount.first + 45, posed({250, 230}, 1));
        mount.clip
            .put(people::figure(
                attendant,
                {.stance = people::Stance::HandsUp, .mood = people::Mood::Shocked, .facing = people::Facing::Left}))
            .at({470, 462}, 0.74);
        mount.clip
            .put(people::figure(
                people::policeman,
                {.stance = people::Stance::Pointing, .mood = people::Mood::Stern, .facing = people::Facing::Left}))
            .at({760, 462}, 0.76)
            .move(mount.first, mount.first + 45, posed({650, 462}, 0.76), Ease::QuadOut);
        // The attendant owns up, and then the case is closed, each line in the player's language.
        mount.clip.put(speech("thief_gives_up", {340, 70, 270, 100}, {470, 250}), "ab")
            .fadeIn(mount.first + 50, mount.first + 58);
        mount.clip.put(speech("mystery_solved", {40, 120, 230, 70}, {130, 270}), "txt")
            .fadeIn(mount.first + 90, mount.first + 98);
    };
    const Prop stage{.body = Picture().hitArea(art::box({60, 60, 598, closeUpFloor - 60}))};
    return Subject(stage, Fitting(ending)).against(forecourtAtEnd);
}

}  // namespace vantorels::levels::zik::level16
