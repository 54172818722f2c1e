// The town's tailor has not opened on the morning of the mayor's wedding fitting. Zik gets in by his shop floor,
// climbs to the cloth stockroom under the roof, works into the cutting room behind the shop and at last unclasps the
// fitting room's curtain, behind which a rival cutter has shut him in.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level20/room.h"

namespace vantorels::levels::zik::level20 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person tailor{.build = people::Build::Slim,
                                .hair = people::Hair::Short,
                                .hairColor = stone,
                                .whiskers = people::Whiskers::Moustache,
                                .eyewear = people::Eyewear::Glasses,
                                .coat = people::Coat::Suit,
                                .coatColor = painted(0x3A4660),
                                .trousers = painted(0x2E3548),
                                .trim = ruby};

constexpr Material plum = painted(0x6E3A4E);
constexpr Material tweed = painted(0x8A7A5C);
constexpr Material serge = painted(0x2F3F66);
constexpr Material horn = painted(0xEDE3CC);  // the big buttons of the dials
constexpr Material fittingPaint = painted(0x5A2E3E);

struct Codes {
    Code till, cabinet, cashBox, drawers, wardrobe;
};

// ---- Pictures of the level's own

// A brass coat button with its four thread holes: the side bar's and the door's.
Picture brassButton() {
    Picture button;
    button.ball({}, 44, brass, 2).stroke(circle({}, 34), brass.dark, 3).stroke(circle({}, 38), brass.light, 1.5);
    for (const Point hole : {Point{-10, -10}, Point{10, -10}, Point{-10, 10}, Point{10, 10}})
        button.recess(around(hole, 9), ebony, 4.5);
    return button;
}

// A spool of thread between two wooden flanges.
Picture spool(const Material& thread, double scale = 1) {
    Picture reel;
    reel.roller(box({-15, -22, 30, 44}, 4), thread, 1.5)
        .stroke(svg("M-15-12H15M-15-2H15M-15 8H15"), thread.dark.faded(0.5), 1.2)
        .plate({-20, -28, 40, 7}, pine, 2, 1.2)
        .plate({-20, 21, 40, 7}, pine, 2, 1.2);
    return Picture().add(reel, {}, scale);
}

// A dress form on its stand: a padded torso, a turned neck, a pole and three feet.
Picture dressForm(const Material& cover, const Material& stand = walnut) {
    const Path torso =
        svg("M-44-150Q-56-104-40-72Q-30-48-42-20H42Q30-48 40-72Q56-104 44-150Q22-162 0-162Q-22-162-44-150Z");
    Picture form;
    form.contactShadow({0, 120}, 120)
        .column(box({-5, -22, 10, 136}), stand, 1.5)
        .stroke(svg("M0 110L-46 122M0 110L46 122M0 110L0 124"), stand.dark, 7)
        .add(padded(torso, cover))
        .stroke(svg("M0-160V-22"), cover.dark.faded(0.45), 1.5)
        .column(box({-9, -178, 18, 20}, 4), stand, 1.5)
        .ball({0, -182}, 8, stand, 1.5);
    return form;
}

// Cloth folded in piles, one pile for every colour given, each pile of `layers` folds.
Picture clothBolts(const std::vector<Material>& cloths, double width = 40, double height = 110, int layers = 4) {
    Picture piles;
    const double step = width * 1.1;
    const double fold = height / layers;
    for (std::size_t index = 0; index < cloths.size(); ++index) {
        const double x = (static_cast<double>(index) - (static_cast<double>(cloths.size()) - 1) / 2) * step;
        const Material& cloth = cloths[index];
        for (int layer = 0; layer < layers; ++layer) {
            const double shift = ((index + layer) % 3 - 1.0) * width * 0.03;
            const Rect folded{x - width / 2 + shift, -(layer + 1) * fold, width, fold};
            piles.roller(box(folded, fold * 0.45), layer % 2 ? cloth.darker(0.08) : cloth, 1.2)
                .stroke(line({folded.x + fold * 0.4, folded.y + fold * 0.5},
                             {folded.right() - fold * 0.4, folded.y + fold * 0.5}),
                        cloth.dark.faded(0.35), 1);
        }
    }
    return piles;
}

// A round hat box with a striped band and a lid.
Picture hatBox(const Material& paint, double width = 90) {
    const double height = width * 0.62;
    Picture box_;
    box_.roller(box({-width / 2, -height, width, height}, 6), paint, 1.8)
        .plate({-width / 2, -height * 0.6, width, height * 0.16}, paint.darker(0.25), 0, 1)
        .solid(ellipse(around({0, -height}, width + 8, width * 0.2)), paint.lighter(0.15), 1.8);
    return box_;
}

// The fashion plate in the window: a wedding suit over a lady's gown, cut into nine squares for the board.
Picture fashionPlate() {
    const Rect area{0, 0, 300, 300};
    Picture plate;
    plate.fill(box(area), rose.light)
        .fill(box({0, 230, 300, 70}), rose.base.faded(0.5))
        .icon("dress", around({210, 170}, 190), ruby)
        .icon("shirt", around({90, 130}, 150), serge)
        .icon("bow-tie", around({90, 70}, 60), ink)
        .stroke(svg("M20 270Q150 236 280 270"), gold.base, 8);
    return plate;
}

// The thread colours of the spool carousel, in the order its goal wants them.
const std::vector<Material> threads{ruby, amber, lemon, emerald, sapphire, amethyst};

// The spools of the carousel, 100 units across.
Symbols carouselSpools() {
    Symbols faces;
    for (const Material& thread : threads) faces.push_back(Picture().add(spool(thread), {}, 1.7));
    return faces;
}

// The long pole with a brass hook at its end that lowers the window's blinds and the stockroom's ladder.
Picture hookPoleItem() {
    const Path pole = line({-44, 46}, {28, -28});
    const Path crook = svg("M28-28L34-40Q40-52 29-53Q18-53 20-42");
    return Picture()
        .stroke(pole, oak.dark, 10)
        .stroke(pole, oak.base, 6)
        .stroke(crook, brass.dark, 9)
        .stroke(crook, brass.light, 5);
}

// The tailor's tape measure: a round red case with its winding stud, and the yellow tape run out of its slot, `run`
// long and ruled in inches, to the brass hook at its end.
Picture tapeMeasurePicture(double run = 40) {
    const Rect tape{18, 18, run, 14};
    Picture picture;
    picture.plate(tape, lemon, 2, 1.5);
    for (int inch = 0; tape.x + 6 + 7 * inch < tape.right() - 4; ++inch) {
        const double x = tape.x + 6 + 7 * inch;
        picture.stroke(line({x, tape.y}, {x, tape.y + (inch % 2 ? 4 : 7)}), ink, 1.4);
    }
    // The hook, bent down over the tape's end.
    picture.plate({tape.right() - 2, tape.y - 4, 6, tape.h + 10}, brass, 1.5, 1.2);
    picture.plate({-44, -40, 64, 64}, ruby, 20, 2)
        .stroke(box({-38, -34, 52, 52}, 15), ruby.light.faded(0.5), 1.5)
        .ball({-12, -8}, 11, steel, 1.5)
        .ball({-12, -8}, 4, steel.darker(0.3), 1)
        .plate({14, 16, 8, 18}, ebony, 2, 1);
    return picture;
}

// A flat cake of tailor's chalk, worn to a point.
Picture chalkItem() {
    const Material blueChalk = painted(0xB9D3EC);
    return Picture()
        .solid(svg("M-44 26Q-46 36-36 36H36Q46 36 44 26L6-36Q0-44-6-36Z"), blueChalk, 2.5)
        .stroke(svg("M-30 24H30"), blueChalk.dark.faded(0.4), 2);
}

// The treadle sewing machine: black and gold on its table, with a locked drawer below.
Prop sewingMachine() {
    const Path arm = svg("M20 0V-128Q20-150-2-150H-136Q-156-150-156-130V-64H-114V-108H-18V0Z");
    Picture body;
    body.contactShadow({0, 168}, 400)
        .stroke(svg("M-170 40L-150 168M170 40L150 168M-150 168H150M-120 120L120 160M120 120L-120 160"), iron.dark, 8)
        .plate({-200, 20, 400, 26}, oak, 4)
        .plate({-176, -4, 300, 26}, ebony, 6, 2)
        .solid(arm, ebony, 2.5)
        .add(flourish({-66, -130}, 110, gold))
        .add(flourish({-30, 9}, 150, gold))
        .column(box({-140, -64, 10, 50}), steel, 1.5)
        .stroke(line({-135, -14}, {-135, -2}), steel.light, 2)
        .plate({-162, -64, 54, 10}, steel, 2, 1.2)
        .plate({-190, 48, 260, 60}, oak.darker(0.1), 3);
    const Picture front = Picture().plate({-180, 52, 240, 50}, oak, 3);
    Prop prop{.body = body,
              .contents = drawerTray({-180, 52, 240, 84}, pine.darker(0.2)),
              .face = {-110, 56, 100, 42},
              .cavity = {-160, 58, 200, 50},
              .trim = gold};
    prop.leaves = {pulled(front, {-190, 52, 260, 113})};
    return prop;
}

// A parcel in brown paper on the counter, tied with string. The paper tears away to show its box.
Prop parcel() {
    const Material kraft = painted(0xC49A64);
    const Rect front{-170, -100, 340, 200};
    Prop prop{.face = front.inset(30), .cavity = front.inset(34), .trim = steel};
    prop.body.contactShadow({0, 104}, 380).plate(front, kraft.darker(0.25), 6).add(compartment(front.inset(12), paper));
    const Picture wrap =
        Picture()
            .plate(front, kraft, 6)
            .stroke(svg("M-170-40L-110-100M170-30L100-100M-170 60L-120 100"), kraft.dark.faded(0.5), 1.5)
            .plate({60, -86, 96, 56}, paper, 4, 1.2)
            .add(handwriting({68, -80, 80, 44}, 3));
    prop.leaves = {falling(wrap, {40, 260}, -12)};
    return prop;
}

// The great wardrobe of the stockroom, its doors closed over the finished suits.
Prop wardrobe() {
    Prop prop = cabinet(walnut, brass);
    prop.trim = horn;
    return prop;
}

// The tailor's own likeness, hung in his shop: only furniture, and so it shows him alone, with nothing of the shop
// beside him that the player might go looking for.
Picture portrait() {
    const Rect area = around({}, 300, 210);
    Picture picture;
    picture.fill(box(area), plum.light)
        .fill(box({-150, 70, 300, 35}), plum.base.faded(0.5))
        .add(people::figure(tailor, {.stance = people::Stance::Holding, .mood = people::Mood::Happy}), {0, 105}, 0.7);
    const Prop frame = photoFrame(gold);
    return Picture().add(frame.body).fit(picture, frame.cavity);
}

Prop tapeWithTag() {
    // The tape run out long across the view, and the tag tied to it hanging below.
    Picture tape;
    tape.fit(tapeMeasurePicture(160), {-220, -150, 440, 170});
    Prop prop{.body = tape, .cavity = around({70, 95}, 200, 110)};
    prop.body.plate(prop.cavity.inset(-8), paper, 8);
    return prop;
}

// The hatch to the stockroom, high on the shop's wall: open, it shows the ladder that the hook pulled down.
Prop roofHatch() {
    Prop prop = hatch(walnut, brass);
    prop.contents.icon("ladder", prop.cavity.inset(12), oak);
    return prop;
}

// The top shelf under the eaves, with a hat box standing at its edge, out of reach but for a hook.
Prop topShelf() {
    Prop prop{.face = {-150, -150, 300, 146}, .cavity = {-110, -126, 220, 116}};
    prop.body.dropShadow(box({-190, -4, 380, 24}), 4)
        .plate({-190, -4, 380, 24}, pine, 3)
        .stroke(svg("M-150 20V70L-110 20M150 20V70L110 20"), iron.dark, 6);
    return prop;
}

Picture hatBoxOnShelf() {
    return Picture().add(hatBox(sapphire, 200), {0, -4}).stroke(line({0, -128}, {0, -4}), lemon.base, 6);
}

// ---- Items

void drawItems(LevelArt& art) {
    art.item(hookPole, hookPoleItem());
    art.item(scissors, icon("scissors", steel));
    art.item(tapeMeasure, tapeMeasurePicture());
    art.item(paperPattern, icon("tied-scroll", paper));
    art.item(handWheel, valveWheel(silver, 6));
    art.item(chalk, chalkItem());
    art.item(doorKey, key(iron, Bow::Ring));
    art.items({button1, button2}, brassButton());
    art.item(smallKey, key(brass, Bow::Heart));
    art.item(hammer, icon("claw-hammer", steel));
    art.item(patternBook, icon("notebook", serge));
}

// ---- The shop floor

Place shopFloor() {
    Picture dressing;
    dressing
        .add(window({.kind = WindowKind::Sash,
                     .width = 180,
                     .height = 120,
                     .sky = Sky::Day,
                     .distance = Distance::City,
                     .seed = 5}),
             {200, 190})
        .add(clothBolts({serge, tweed, ruby, emerald}, 20, 44), {530, 140})
        .plate({480, 140, 100, 8}, walnut, 1, 1.2);
    return interior({.wall = {Pattern::Stripes, plum},
                     .floor = {Pattern::Parquet, oak},
                     .ceiling = Ceiling::Plain,
                     .dado = Finish{Pattern::Panelling, walnut},
                     .trim = walnut,
                     .table = walnut,
                     .light = rgb(0xFFE6C0),
                     .lamp = {360, 170},
                     .gloom = 0.5,
                     .dressing = dressing,
                     .seed = 5});
}

void drawShop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", shopFloor());
    scene.onWall("zoom3", {200, 190}, 80, poster(rose.darker(0.3)).showing(clueRow(codes.cashBox)));
    scene.add(portrait(), {330, 160}, 50.0 / 360);
    scene.onWall("zoom5", {425, 170}, 76,
                 {puzzlePanel(walnut, gold), tileBoard({.faces = cutUp(fashionPlate(), 3, 3), .columns = 3})});
    scene.onWall("zoom24", {110, 78}, 70, {roofHatch(), chalkedTool(art, Motion::Reach, hookPole)});
    scene.passage("main3", {110, 120}, Sign::Up, {75, 55, 70, 50});
    art.screen("zoom24").passage("main3", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.onFloor("zoom23", {120, 430}, 130,
                  holder(Picture().add(dressForm(tweed), {70, -10}, 0.9).add(dressForm(ruby), {-70, 0})));
    const auto till = scene.add(counter(walnut, 240, marble), {340, 376});
    Prop tillProp = cashRegister(brass, walnut);
    tillProp.trim = horn;
    scene.on("zoom4", till[0], 0.35, 90, {tillProp, dials(codes.till, {.form = DialStyle::Form::Button})});
    scene.on("zoom2", till[0], 0.8, 64, {parcel(), tool(Motion::Cut, ropes("scissors"))});
    scene.onFloor("zoom1", {510, 450}, 70, basket(pine, rose));
    scene.onWall("zoom25", {522, 258}, 110,
                 {curtain(fittingPaint, gold), hollows({{-0.14, 0.5}, {1.14, 0.5}}, 0, 80).kept(),
                  coupledBoard({.buttons = {{0.2, 0.78}, {0.4, 0.78}, {0.6, 0.78}, {0.8, 0.78}},
                                .dials = {{0.2, 0.38}, {0.4, 0.38}, {0.6, 0.38}, {0.8, 0.38}},
                                .size = 56,
                                .faces = counters(dicePips(4), horn)})});
    scene.onFloor("zoom6", {640, 330}, 150, {door(walnut, brass), keyhole()});
    scene.passage("main2", {640, 280}, Sign::Right, {595, 190, 90, 150});
    art.screen("zoom6").passage("main2", {359, 300}, Sign::Up, {290, 130, 138, 260});
}

// ---- The cutting room

Place cuttingRoom() {
    std::vector<Picture> patterns{Picture().add(sheet(svg("M-18 0H18L24 60H-24Z"), paper)),
                                  Picture().add(sheet(svg("M-22 0H22V48L0 58L-22 48Z"), paper.darker(0.05)))};
    Picture dressing;
    dressing
        .add(window({.kind = WindowKind::Factory,
                     .width = 130,
                     .height = 90,
                     .sky = Sky::Day,
                     .distance = Distance::City,
                     .seed = 3}),
             {470, 120})
        .add(inShade(strung({540, 80}, {660, 80}, 6, 50, patterns)));
    return interior({.wall = {Pattern::Plaster, paper.darker(0.2)},
                     .floor = {Pattern::Boards, pine},
                     .ceiling = Ceiling::Beams,
                     .trim = oak,
                     .table = pine,
                     .light = rgb(0xFFF2D8),
                     .lamp = {360, 150},
                     .gloom = 0.55,
                     .dressing = dressing,
                     .seed = 3});
}

void drawCuttingRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", cuttingRoom());
    scene.onWall("zoom8", {150, 150}, 84, {wallCabinet(pine, brass), dials(codes.cabinet)});
    scene.onWall("zoom10", {400, 150}, 74, poster(sapphire.darker(0.3)).showing(clueTiles(codes.cabinet)));
    scene.onWall("zoom14", {630, 190}, 84,
                 still(Picture()
                           .dropShadow(box({-200, -120, 400, 250}), 5)
                           .plate({-200, -120, 400, 250}, oak.darker(0.2), 4)
                           .add(clothBolts({serge, tweed, ruby, emerald, plum}, 70, 100), {0, -10})
                           .plate({-196, -12, 392, 12}, oak)
                           .add(clothBolts({marble, amber, sapphire, ebony, rose}, 70, 100), {0, 118})
                           .plate({-196, 116, 392, 12}, oak)));
    const auto bench = scene.add(table(pine, 200), {170, 372});
    // A length of serge laid out for cutting, chalked, and falling over the table's end.
    scene.add(Picture()
                  .solid(svg("M74 268H130L126 276H84V318Q80 322 76 318Q72 322 70 316V276Z"), serge, 1.5)
                  .stroke(svg("M92 271H122"), paper.base, 1.5));
    scene.on("zoom11", bench[0], 0.5, 84, {strongbox(iron, steel), dials(codes.cashBox)});
    scene.onFloor("zoom12", {350, 416}, 130, {sewingMachine(), keyhole()});
    // The wedding suit half made, pinned on its form.
    scene.onFloor("zoom13", {540, 420}, 120, holder(dressForm(serge)));
    scene.passage("main1", {359, 446}, Sign::Down);
}

// ---- The stockroom under the roof

Place stockroom() {
    return attic({.wall = tweed.darker(0.3), .light = lamplight, .seed = 2});
}

// A finished coat on its hanger, waiting on the rail to be fetched.
Picture hungCoat(const Material& cloth) {
    return Picture().icon("hanger", around({0, 10}, 34), steel).icon("shirt", around({0, 44}, 58), cloth);
}

void drawStockroom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", stockroom());
    scene.add(inShade(clothBolts({serge, plum, tweed, emerald, ruby, amber}, 22, 64)), {236, 346})
        .add(inShade(strung({420, 92}, {560, 92}, 5, 40, {hungCoat(serge), hungCoat(tweed), hungCoat(plum)})));
    scene.onWall("zoom15", {135, 170}, 70, {note(paper), revealed(Motion::Wipe, clueRow(codes.wardrobe))});
    scene.onWall("zoom16", {245, 170}, 76,
                 plaque(brass, walnut).showing(Picture().icon("sewing-needle", around({}, 130), ebony)));
    scene.onWall("zoom17", {370, 175}, 100,
                 {puzzlePanel(walnut, brass).showing(clueRow(codes.till)),
                  inlay(0, 90, wheelPlace(6)).in({86, -32, 64, 64}).kept(),
                  ringBoard({.faces = carouselSpools(),
                             .rings = {{.centre = {-45, 0}, .button = {-45, 0}, .colour = brass},
                                       {.centre = {45, 0}, .button = {45, 0}, .colour = copper}},
                             .places = {{-90, -45}, {0, -45}, {90, -45}, {-90, 45}, {0, 45}, {90, 45}},
                             .size = 58})
                      .in({-160, -110, 250, 220})});
    scene.onWall("zoom21", {630, 190}, 110, {topShelf(), chalkedTool(art, Motion::Reach, hookPole, hatBoxOnShelf())});
    scene.onFloor("zoom20", {490, 360}, 130, {wardrobe(), dials(codes.wardrobe, {.form = DialStyle::Form::Button})});
    scene.onFloor("zoom18", {140, 450}, 100, {chest(leather, brass), chalkedTool(art, Motion::Pry, hammer, planks())});
    scene.onFloor("zoom19", {290, 440}, 90, {drawers(walnut, brass), dials(codes.drawers)});
    // Hat boxes waiting for their hats, stacked with their lids on: nothing ties them, so nothing asks to be cut.
    const Picture boxes = Picture().add(hatBox(rose, 190)).add(hatBox(sapphire, 150), {0, -128});
    scene.onFloor("zoom22", {445, 455}, 80, still(Picture().add(boxes, {0, 110})));
    scene.passage("main1", {359, 446}, Sign::Down);
}

// ---- The fitting room: the tailor, free

Subject freeingTheTailor() {
    using enum people::Stance;
    return Subject(
        wholeCloseUp(),
        closingScene(
            {freedFromChair(tailor, {470, 440}, 31, 0.72),
             {.look = people::figure(people::zik, {.stance = Pointing, .mood = people::Mood::Happy}),
              .at = {220, 440},
              .enters = posed({40, 440}, 0.9)}},
            {{"rescued", {420, 40, 260, 90}, {530, 220}, 38}, {"mystery_solved", {60, 40, 240, 70}, {200, 160}, 56}}));
}

// Mirrors and curtains, and the wedding suit on its form.
Place fittingRoom() {
    Picture dressing;
    dressing.add(dustyMirror(gold).body, {150, 210}, 0.5).add(inShade(dressForm(serge)), {600, 330}, 0.7);
    return interior({.wall = {Pattern::Damask, fittingPaint},
                     .floor = {Pattern::Carpet, ruby.darker(0.3)},
                     .ceiling = Ceiling::Coffered,
                     .trim = gold.darker(0.3),
                     .light = rgb(0xFFE0B8),
                     .lamp = {360, 160},
                     .gloom = 0.6,
                     .dressing = dressing,
                     .seed = 4});
}

void drawFittingRoom(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", fittingRoom());
    scene.onFloor("tailor", {359, 460}, 598, freeingTheTailor());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", tapeWithTag().showing(cluePart(codes.drawers, {0, 1})));
    art.view("iner3", props::scroll().showing(cluePart(codes.drawers, {2, 3})).opened());
    art.view("iner2", note(paper).showing(art.goal("zoom25")));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.till = art.code("zoom4",
                                       iconSymbols({"shirt", "dress", "bow-tie", "skirt", "socks", "gloves"},
                                                   {sapphire, ruby, ebony, amethyst, emerald, leather}),
                                       spool(ruby)),
                      .cabinet = art.code("zoom8", digits(), icon("calendar", ruby)),
                      .cashBox = art.code("zoom11", clockHands(6), icon("pocket-watch", brass)),
                      .drawers = art.code("zoom19", digits(), tapeMeasurePicture()),
                      .wardrobe = art.code("zoom20", shapes(6), icon("shirt-button", horn))};
    drawShop(art, codes);
    drawCuttingRoom(art, codes);
    drawStockroom(art, codes);
    drawFittingRoom(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level20
