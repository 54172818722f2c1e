// A professor has tried his cold sleep on himself, and nobody was left to wake him. Zik works his way through the
// chemist's shop and the laboratory to the cold room, and thaws him out.
#include "levels/zik/framework/art.h"

#include <algorithm>
#include <cmath>

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level03/glassware_art.h"
#include "levels/zik/level03/room.h"
#include "levels/zik/level03/subjects_art.h"

namespace vantorels::levels::zik::level03 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material shopGreen = painted(0x2C5A48);
constexpr Material enamel = painted(0xD5DCD6);

// ---- Items

Picture aslant(const Picture& picture, double degrees) {
    return Picture().add(picture, {}, 1, degrees);
}

Picture ratchet() {
    Picture wrench;
    wrench.column(box({-5, -40, 10, 60}), silver, 1.5)
        .column(box({-9, 12, 18, 48}, 7), ruby, 1.5)
        .ball({0, -46}, 17, steel)
        .outlined(regularPolygon({0, -46}, 10, 6), ink, 1);
    return aslant(wrench, 45);
}

// Its tip is its grip: at work it stands on a screw's head and turns about it, its handle lying over the plate.
Picture crossDriver() {
    Picture driver;
    driver.column(svg("M-3 68V12L0 0L3 12V68z"), silver, 1.3)
        .column(box({-11, 64, 22, 50}, 9), amber, 1.5)
        .stroke(svg("M-4 76V104M4 76V104"), amber.dark, 2)
        .gripping({});
    return aslant(driver, 20);
}

Picture powerCable() {
    const Picture plug = Picture()
                             .column(box({-7, -24, 4, 14}), gold, 1)
                             .column(box({3, -24, 4, 14}), gold, 1)
                             .plate(around({}, 24), iron, 5);
    return Picture()
        .add(tube(svg("M-34-22C-40 50 24 50 16 12C10-10-14-6-14 12C-14 50 40 50 34-22"), 7, amber))
        .add(plug, {-34, -26})
        .add(plug, {34, -26});
}

void drawItems(LevelArt& art) {
    art.items({tube1, tube2, tube3, tube4}, testTube(glass.lighter(), 0.6));
    art.items({bottle1, bottle2, bottle3, bottle4}, dropBottle(amber, 0.72));
    art.item(corkedFlask, roundFlask(ruby, 0.35).add(cork()));
    art.item(greenFlask, conicalFlask(emerald, 0.55));
    art.item(reagent, Picture().glow(around({0, 14}, 130), lemon.base.faded(0.5)).add(roundFlask(lemon, 0.62)));
    art.item(sample1, sample(0));
    art.item(sample2, sample(1));
    art.item(sample3, sample(2));
    art.item(emptyNeedle, aslant(syringe(0), -40));
    art.item(fullNeedle, aslant(syringe(1), -40));
    art.item(crossSymbol, tile(Outline::Cross, emerald));
    art.item(snakeSymbol, tile(Outline::Round, gold, "caduceus"));
    art.item(scissors, icon("scissors", silver));
    art.item(microscope, brassMicroscope());
    art.item(doorKey, key(silver, Bow::Diamond));
    art.item(notebook, book(painted(0x2B4A7A)).closed());
    art.item(torqueWrench, ratchet());
    art.item(screwdriver, crossDriver());
    art.item(lever, items::lever());
    art.item(cable, powerCable());
    art.item(thermometer, aslant(glassThermometer(), 35));
    art.item(bloodBag, transfusionBag(0.85));
}

// ---- Symbols

Picture lettering(const std::string& text, double size, Color color, double y = 0) {
    return Picture().text(text, around({0, y}, 100, 80), {.size = size, .color = color, .face = Face::Sans});
}

Symbols elements() {
    const std::array colours{sapphire, ruby, emerald, amethyst, amber};
    Symbols tiles;
    for (const char* name : {"H", "O", "Na", "Fe", "Cu", "Zn", "Ag", "Hg", "Au", "Pb"}) {
        const Material& colour = colours[tiles.size() % colours.size()];
        // A cell of the periodic table, flat as on a chart.
        const Path cell = box(around({}, 98), 4);
        tiles.push_back(Picture()
                            .fill(cell, colour.darker(0.25).base)
                            .stroke(cell, colour.darker(0.25).dark, 3)
                            .add(lettering(name, 56, white)));
    }
    return tiles;
}

Symbols bloodGroups() {
    Symbols drops;
    for (const char* group : {"A+", "A−", "B+", "B−", "O+", "O−"}) {
        drops.push_back(Picture()
                            .solid(svg("M0-52C18-26 44-8 44 16C44 62-44 62-44 16C-44-8-18-26 0-52z"), ruby.darker(0.15))
                            .add(lettering(group, 44, white, 14)));
    }
    return drops;
}

Symbols degrees() {
    Symbols readings;
    for (int value = 0; value < 100; value += 10) readings.push_back(lettering(std::to_string(value) + "°", 54, ink));
    readings.countsItself = true;
    return readings;
}

Symbols xRays() {
    Symbols films;
    for (const char* bone : {"ribcage", "skeletal-hand", "pelvis-bone", "broken-skull", "broken-bone", "tooth"})
        films.push_back(
            Picture().outlined(box(around({}, 100), 6), rgb(0x12243C)).icon(bone, around({}, 82), glass.light));
    return films;
}

// A capsule standing upright, red over white, 100 high.
Picture capsule() {
    const Path whole = box(around({}, 36, 100), 18);
    return Picture()
        .within(whole, Picture().fill(box({-18, -50, 36, 50}), ruby.base).fill(box({-18, 0, 36, 50}), paper.light))
        .stroke(line({-18, 0}, {18, 0}), ink, 3)
        .stroke(whole, ink, 4)
        .stroke(line({-8, -38}, {-8, -12}), white.faded(0.6), 5);
}

// The pills to count for each dial: upright capsules well apart, in rows of at most four, so that a row is taken in
// at a glance and a card reads as, say, four and three. No pills, as on a die, would pass for a blank: it says 0.
Picture countedPills(int count) {
    Picture pills;
    if (count == 0) return pills.add(digits(1).front(), Point{}, 0.6);
    constexpr int perRow = 4;
    const int rows = (count + perRow - 1) / perRow;
    const double pitchX = 27;
    const double pitchY = rows > 2 ? 38 : 54;
    for (int pill = 0; pill < count; ++pill) {
        const int row = pill / perRow;
        const int inRow = std::min(perRow, count - row * perRow);
        const Point at{(pill % perRow - (inRow - 1) / 2.0) * pitchX, (row - (rows - 1) / 2.0) * pitchY};
        pills.add(capsule(), at, rows > 2 ? 0.34 : 0.46);
    }
    return pills;
}

// The painting's clue: a card of pills for each dial of the safe, counted as the digit less one, as 0 is the first.
Picture pillCards(const Code& pills) {
    Code counted{.answer = std::vector<int>(pills.answer.size(), 1), .motif = pills.motif};
    for (const int value : pills.answer) counted.dials.push_back(Symbols{countedPills(value - 1)});
    return clueCards(counted);
}

// Two strands that twist round each other, one red and one blue, with rungs between: drawn aslant, so that a reel
// of it reads as a twisted ladder even across the room, where an upright one passed for an hourglass.
Picture doubleHelix() {
    constexpr double pi = 3.14159265358979;
    Picture helix;
    std::vector<Point> redPoints;
    std::vector<Point> bluePoints;
    for (int step = 0; step <= 40; ++step) {
        const double y = -56 + step * 2.8;
        const double x = 20 * std::sin(step / 40.0 * 3 * pi);
        redPoints.push_back({x, y});
        bluePoints.push_back({-x, y});
    }
    const Path red = polyline(redPoints);
    const Path blue = polyline(bluePoints);
    for (int rung = 1; rung < 14; ++rung) {
        const double y = -56 + rung * 8;
        const double x = 20 * std::sin((y + 56) / 112 * 3 * pi);
        if (std::abs(x) > 5) helix.stroke(line({-x, y}, {x, y}), rung % 2 == 0 ? lemon.base : emerald.base, 5);
    }
    helix.stroke(blue, ink, 12).stroke(blue, sapphire.base, 7).stroke(red, ink, 12).stroke(red, ruby.base, 7);
    return Picture().add(helix, {}, 0.9, 32);
}

// A heart as the body has it: a lopsided muscle with the aorta's arch over it and the blue veins beside, never the
// two round lobes of a playing card's heart.
Picture anatomicalHeart() {
    // The muscle leans, its point low on the right; the vessels rise from its top, the blue veins on the left.
    const Path muscle = svg("M-34-22C-52 0-36 36 26 52C44 26 46-2 34-20C22-34-14-36-34-22z");
    return Picture()
        .add(tube(svg("M-30-16V-54"), 8, sapphire))
        .add(tube(svg("M2-22V-40Q2-56-16-56Q-30-56-34-46"), 8, ruby.lighter(0.25)))
        .add(tube(svg("M-4-52V-64M6-48V-60"), 3.5, ruby.lighter(0.25)))
        .add(tube(svg("M14-20Q20-40 40-42"), 7, sapphire.lighter(0.2)))
        .solid(muscle, ruby.darker(0.05), 3)
        .stroke(svg("M14-18Q2 8 22 44"), lemon.dark, 3)
        .stroke(svg("M-26-6Q-30 12-14 26"), white.faded(0.35), 5);
}

std::vector<int> spelling(std::string_view word) {
    std::vector<int> places;
    for (const char letter : word) places.push_back(letter - 'A' + 1);
    return places;
}

// ---- Scenes

// The dosing card pinned to the blackboard. Across the room its tags lie under a haze, so it wears its lock's badge
// over the haze, on its corner: the slate round it and the badge say that a card hangs here to be read, and for which
// lock, where a haze that filled the board read as an empty frame.
Prop dosingBoard(const Code& doses) {
    Code unbadged = doses;
    unbadged.motif = {};
    Prop board = blackboard(mahogany);
    const Rect card = board.cavity.inset(34, 22);
    board.shown.fit(onCard(clueStrings(unbadged)), card);
    return badged(board, doses, card.at(0.03, 0.1), 62);
}

Prop firstAidCabinet() {
    Prop cabinet = wallCabinet(enamel, steel);
    cabinet.leaves.front().picture.fit(tile(Outline::Cross, ruby), around(cabinet.face.centre(), 120));
    return cabinet;
}

void drawShop(LevelArt& art) {
    // The safe's badge is one of the capsules its clue counts, where a bottle of pills read as a stack of books.
    const Code pills = art.code("zoom2", digits(), aslant(capsule(), 40));
    const Code herbs = respelled(
        art.code("zoom4",
                 iconSymbols({"ginkgo-leaf", "spotted-mushroom", "oak-leaf", "lotus-flower", "acorn", "daisy"},
                             {gold, ruby, emerald, rose, oak, amethyst}),
                 Picture()),
        {4, 1, 2, 5});
    const Code metals = respelled(art.code("zoom5", elements(), icon("atom", sapphire)), {5, 7, 9, 4});
    const Code crystals = respelled(art.code("zoom9", gems(6), icon("test-tubes", amethyst)), {3, 6, 1, 4});
    const Code doses = art.code("zoom11", clockHands(), icon("hourglass", mahogany));
    const Code signs = respelled(art.code("zoom12", zodiac(6), icon("medical-pack", ruby)), {5, 1, 6, 3});
    Symbols lifeForms = iconSymbols(
        {"tick", "jellyfish", "trilobite", "molecule", "virus", "leeching-worm", "ammonite", "parmecia", "sea-star"});
    lifeForms.insert(lifeForms.begin(), doubleHelix());
    const Code microbes = art.code("zoom16", lifeForms, icon("microscope", iron));

    ScreenArt& scene = art.scene("main1", shop({.wall = painted(0x3C6650), .trim = mahogany, .seed = 2}));
    const auto counterTop = scene.add(counter(mahogany, 300), {245, 362});

    scene.onWall("zoom7", {118, 112}, 68, poster(shopGreen).showing(clueRow(herbs)));
    scene.onWall("zoom4", {198, 140}, 70, {wallCabinet(oak).showing(clueTiles(metals)), dials(herbs)});
    scene.onWall("zoom1", {312, 108}, 72, painting(icon("caduceus", gold)).showing(pillCards(pills)));
    scene.onWall("zoom2", {398, 104}, 68, {wallSafe(enamel, brass), dials(pills)});
    scene.onWall("zoom11", {480, 102}, 66,
                 {wallClock(mahogany).showing(clueSlip(signs)),
                  dials(doses, {.form = DialStyle::Form::Knob}).in(around({0, 10}, 226, 128))});
    scene.onWall("zoom10", {576, 104}, 84, dosingBoard(doses));
    scene.onWall("zoom17", {462, 196}, 66, {hatch(shopGreen), hollows()});
    scene.on("zoom9", counterTop[0], 0.13, 62, {cashRegister(), dials(crystals)});
    scene.on("zoom8", counterTop[0], 0.48, 94, reagentRack(crystals));
    scene.on("zoom14", counterTop[0], 0.84, 86, specimenBench());
    scene.onFloor("zoom16", {452, 344}, 82, {floorSafe(painted(0x6A2430)), dials(microbes)});
    scene.onFloor("zoom18", {570, 334}, 172, {door(shopGreen), keyhole()});
    scene.passage("main2", {570, 280}, Sign::Up, {522, 180, 96, 152});
    scene.onFloor("zoom3", {72, 440}, 104, crate());
    scene.onFloor("zoom12", {205, 462}, 88, {suitcase(ebony.lighter(0.1)), dials(signs)});
    scene.onFloor("zoom6", {338, 428}, 74, basket(pine, emerald));
    scene.onFloor("zoom5", {462, 464}, 104, {chest(walnut), dials(metals)});
    scene.onFloor("zoom13", {602, 464}, 104, instrumentCase());

    art.screen("zoom14").passage("zoom15", {512, 86}, Sign::Left, {400, 56, 120, 110});
    art.view("zoom15", Subject(eyepieceView(microbes)).against(Picture().fill(box(viewRect), rgb(0x0A0D0A))));
}

void drawLaboratory(LevelArt& art) {
    const Code readings = art.code("zoom23", degrees(), icon("thermometer-hot", ruby));
    Symbols organSet =
        iconSymbols({"lungs", "brain", "eyeball", "kidneys", "stomach"}, {sapphire, rose, jade, mahogany, amber});
    organSet.insert(organSet.begin(), anatomicalHeart());
    const Code organs = art.code("zoom25", organSet, Picture());
    const Code groups = respelled(art.code("zoom27", bloodGroups(), icon("heart-beats", ruby)), {4, 5, 1});
    const Code bones = respelled(art.code("zoom29", xRays(), icon("radioactive", ink)), {4, 1, 6, 2});
    const Code word = respelled(art.code("zoom36", letters(), Picture()), spelling("ANTIDOTE"));
    const Code sight = art.code("zoom37", digits(), Picture());

    ScreenArt& scene = art.scene("main2", lab({.wall = painted(0x7FA6A8)}));
    scene.add(doorway(steel, 76, 172, moonlight), {590, 332});
    const auto benchTop = scene.add(labBench(painted(0xB4C0BA), 260), {300, 352});
    const auto stand = scene.add(roundTable(steel, 90), {54, 464});
    scene.add(Picture().plate(around({}, 64, 30), painted(0x2B4A7A), 6).icon("snowflake-2", around({}, 22), white),
              {590, 126});

    scene.onWall("zoom42", {122, 118}, 76, eyeChart(sight));
    scene.onWall("zoom19", {216, 126}, 100, incubator());
    scene.onWall("zoom28", {322, 126}, 84, xRayViewer(bones));
    scene.onWall("zoom24", {412, 112}, 68, hazardCabinet(clueTiles(organs, steel)));
    scene.onWall("zoom25", {496, 112}, 68, {wallSafe(enamel, steel), dials(organs, {.columns = 4})});
    scene.on("zoom21", stand[0], 0.5, 84, burnerStand());
    scene.onWall("zoom22", {490, 196}, 62, firstAidCabinet());
    scene.on("zoom26", benchTop[0], 0.18, 80, bloodAnalyser(groups));
    scene.on("zoom20", benchTop[0], 0.53, 62, hotPlate());
    scene.on("zoom36", benchTop[0], 0.86, 60, {puzzleBox(painted(0x2B4A7A)), dials(word, {.columns = 4})});
    scene.onFloor("zoom37", {122, 346}, 124, {fridge(enamel), dials(sight)});
    scene.onFloor("zoom29", {488, 344}, 96, {drawers(painted(0x5E8C88), silver), dials(bones)});
    scene.onFloor("zoom23", {196, 466}, 124, {boiler(silver, copper), dials(readings)});
    scene.onFloor("zoom27", {520, 456}, 92, {toolbox(), dials(groups)});
    scene.passage("main3", {590, 280}, Sign::Up, {550, 164, 80, 168});
    scene.passage("main1", {345, 446}, Sign::Down);

    art.view("iner1", book(painted(0x2B4A7A)).showing(clueRow(word)));
    art.view("iner2", drawingBlood());
    art.view("iner3", takingTemperatures(readings));
}

Prop sleepingComputer() {
    Prop terminal = computer(enamel);
    terminal.leaves.front().picture.icon("power-button", around(terminal.face.centre(), 80), jade.light);
    return terminal;
}

Picture icicles(double width, unsigned seed) {
    Scatter scatter(seed);
    Picture fringe;
    for (double x = 0; x < width; x += scatter.between(7, 20))
        fringe.column(polygon({{x - 5, 0}, {x + 5, 0}, {x, scatter.between(10, 40)}}), snowdrift, 0.8);
    return fringe.solid(box({-6, -4, width + 6, 7}, 3), snowdrift, 0.8);
}

Picture gasBottle(const Material& paint) {
    return Picture()
        .contactShadow({}, 50)
        // A plain cap, since a valve wheel would ask to be turned.
        .column(box({-5, -140, 10, 18}), brass, 1.2)
        .solid(box({-8, -146, 16, 8}, 3), brass, 1.2)
        .column(archway({-19, -126, 38, 126}, 22), paint, 1.5)
        .column(box({-19, -92, 38, 34}), marble, 1)
        .icon("snowflake-2", around({0, -75}, 26), sapphire.dark);
}

void drawColdRoom(LevelArt& art) {
    const Code switches = art.code("zoom31", switchLamps(), {});
    Picture frost;
    frost.add(pipework({{72, 66}, {646, 66}}, 12, silver.darker(0.2)))
        .add(icicles(564, 1), {80, 73})
        .add(gasBottle(sapphire), {40, 420}, 1.3)
        .add(gasBottle(steel), {88, 440}, 1.3)
        .add(puddle(190, moonlight, 2), {500, 430});
    const Place place = interior({.wall = {Pattern::Riveted, painted(0x44548A)},
                                  .floor = {Pattern::TreadPlate, slate},
                                  .ceiling = Ceiling::Pipes,
                                  .trim = slate,
                                  .table = slate,
                                  .light = moonlight,
                                  .lamp = {300, 220},
                                  .dressing = frost});
    ScreenArt& scene = art.scene("main3", place);
    scene.add(Picture().glow(around({}, 520, 110), white.faded(0.3)), {340, 384});
    const auto stand = scene.add(labBench(painted(0x5A6C94), 116), {610, 412});

    scene.onWall("zoom30", {140, 170}, 104, frostedPlate().showing(wiringPlan(switches)));
    scene.onWall("zoom31", {578, 168}, 100, {puzzlePanel(iron, copper), switchBank(switches)});
    scene.onFloor("zoom33", {362, 376}, 306, coldCapsule());
    scene.on("zoom32", stand[0], 0.5, 78, sleepingComputer().showing(displayTargets()));
    scene.passage("main2", {359, 446}, Sign::Down);
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    drawShop(art);
    drawLaboratory(art);
    drawColdRoom(art);
    art.view("iner4", mixingFlask());
    return art.finish(look(), art.screen("main3").still());
}

}  // namespace vantorels::levels::zik::level03
