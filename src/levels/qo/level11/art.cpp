// Someone has stolen a file and hidden it in a car breaker's yard. At night Qo climbs in, works through the wrecks,
// the sheds and the office, finds the file in the parts store and drives it out in the breaker's own truck.
#include "levels/qo/level11/art.h"

#include "art/props/parts.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level11/room.h"

namespace vantorels::levels::qo::level11 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

// Each is named after the thing that it opens.
struct Codes {
    Code gateBox, shedBox, carBox, pipeBox, weightBox, notesBox, gearBox, nineDials, storeLock, symbolBox;
};

Codes codesOf(const LevelArt& art) {
    return {.gateBox = art.code("zoom5", numbers(6), icon("love-letter", truckRed)),
            // The silver case's own likeness, so that the clue in the red toolbox points away from where it lies.
            .shedBox = art.code("zoom16", shapes(4), Picture().fit(strongbox(steel, brass).closed(), around({}, 100))),
            .carBox = art.code("zoom23", dicePips(6), icon("car-key", iron)),
            .pipeBox = art.code("zoom32", bars(9), icon("speedometer", steel)),
            .weightBox = art.code("zoom45", gems(4), icon("weight", glass)),
            .notesBox = art.code("zoom47", tools(4), icon("spanner", oilBlue)),
            .gearBox = art.code("zoom48", tallies(4), Picture()),
            .nineDials = art.code("zoom51", numbers(10), icon("computer-fan", emerald)),
            .storeLock = art.code("zoom65", numbers(10), icon("id-card", oilBlue)),
            .symbolBox = art.code("iner5", clockHands(12), Picture())};
}

// The chalk-rimmed hollow of an item, where it belongs.
Fitting placeOf(const LevelArt& art, const Item& item) {
    return inlay(0, 120, hollowFor(art.picture(item)));
}

// A hazard notice screwed to the wall: a square board with its triangle and lines of print, so that it reads as a
// sign and never as a way on.
Picture wallNotice() {
    const Rect board = around({}, 84, 100);
    Picture notice = Picture().dropShadow(box(board, 4), 3).plate(board, paper.darker(0.08), 4, 2);
    notice.add(warningSign("hazard-sign", hazard), {0, -14}, 0.9);
    for (const double y : {28.0, 38.0}) notice.stroke(line({-28, y}, {28, y}), ink.faded(0.55), 3);
    for (const Point at : {Point{-34, -42}, Point{34, -42}, Point{-34, 42}, Point{34, 42}})
        notice.ball(at, 3, steel, 0.8);
    return notice;
}

// The light gear's place, once the tally lock has opened: the brass gear sits turning in the works beside it, and
// the hollow is chalked round the hub where the light gear's lamp goes, so that it is plainly a new want.
Fitting lightGearPlace(const LevelArt& art) {
    const Fitting place = inlay(0, 120,
                                Picture()
                                    .add(hollowFor(art.picture(gear2)))
                                    .stroke(circle({}, 15), paper.light.faded(0.8), 3)
                                    .stroke(circle({}, 34), paper.light.faded(0.35), 2));
    const Picture brassGear = art.picture(gear1);
    return [place, brassGear](Mount& mount) {
        const double across = std::min(mount.area.w, mount.area.h);
        mount.clip.put(brassGear).at(mount.area.at(0.16, 0.26), across / 260).from(mount.rest).untouchable();
        place.draw()(mount);
    };
}

// The rope pulley's place: the twists of its rope round the groove and its hub are chalked into the round hollow,
// so that it reads as the pulley's place and not as a target or the place of any other round thing.
Fitting pulleyPlace(const LevelArt& art) {
    Path rope;
    for (int twist = 0; twist < 18; ++twist) {
        const double turn = 20.0 * twist;
        rope.append(line(polar(23, turn), polar(33, turn + 12)));
    }
    Picture hub = Picture().fill(circle({}, 11), chalkWhite.faded(0.55)).add(chalkedLines(circle({}, 11), 3));
    return inlay(0, 120, Picture().add(hollowFor(art.picture(pulley))).add(chalkedLines(rope, 3.5)).add(hub));
}

// The hollow of an item that is drawn as an icon, with the icon's inner lines chalked in, so that the place says
// what fits it even where its bare outline could be something else.
Fitting chalkedPlaceOf(const LevelArt& art, const Item& item, std::string_view iconName) {
    return inlay(0, 120, Picture().add(hollowFor(art.picture(item))).add(chalkedIcon(iconName)));
}

// The compressor's start button, up on its control panel clear of the air gun's place, so that once the gun is in,
// the machine plainly asks for a press of its own.
Fitting startButton() {
    const Fitting button = bigButton(truckRed);
    return [button](Mount& mount) {
        const Rect whole = mount.area;
        mount.area = around(whole.at(0.84, 0.2), whole.h * 0.34, whole.h * 0.34);
        button.draw()(mount);
        mount.area = whole;
    };
}

// The pipe box's plate: the gauge's place above and the clue printed on the plate below it, so that the fitted gauge
// stands clear of what it brings out.
Prop gaugePlate() {
    const Rect plate = around({}, 460, 330);
    return {.body = Picture()
                        .plate(plate, steel, 12, 3)
                        .ball(plate.at(0.05, 0.06), 7, steel)
                        .ball(plate.at(0.95, 0.06), 7, steel),
            .face = around({0, -78}, 300, 140),
            .cavity = around({0, 92}, 430, 130),
            .trim = steel};
}

// A chain, cut: the cutter bites through the chalked link, and the two ends of the chain drop to lie slack at the foot
// of what it held from then on, so that what was cut stays in sight. The icon, if named, is chalked into the cutter's
// one hollow only: a second, smaller cutter by the chalked link read as a better cutter still to be found.
Fitting chainCutOff(const LevelArt& art, std::string_view icon = {}) {
    const Fitting cut = chalkedTool(art, Motion::Cut, cutter, chains(steel), icon);
    Picture ends;
    for (const double side : {-1.0, 1.0})
        for (int link = 0; link < 4; ++link) {
            const Point at{side * (70.0 + 30 * link), 8.0 * (link % 2)};
            ends.stroke(box(around(at, link % 2 ? 18 : 36, link % 2 ? 30 : 20), 10), steel.dark, 9)
                .stroke(box(around(at, link % 2 ? 18 : 36, link % 2 ? 30 : 20), 10), steel.light, 5);
        }
    return Fitting([cut, ends](Mount& mount) {
               cut.draw()(mount);
               const double across = std::min(mount.area.w, mount.area.h);
               mount.clip.put(ends).at(mount.area.at(0.5, 0.98), across / 220).from(mount.acted).untouchable();
           })
        .kept();
}

// The badges that a board's goal shares with the paper that shows it.
Picture tokensBadge() {
    return motifBadge(icon("anvil", iron.lighter(0.3)));
}
Picture plateRackBadge() {
    return motifBadge(icon("crane", hazard));
}
Picture signsBadge() {
    return motifBadge(icon("traffic-cone", truckRed));
}

// Dials with a lamp above them: frame 1 dark, frame 2 lit.
Fitting withLamp(Fitting dials) {
    return [dials = std::move(dials)](Mount& mount) {
        dials.draw()(mount);
        mount.clip.put(flipbook({pilotLamp({}, 12, emerald, false), pilotLamp({}, 12, emerald, true)}), symbolLamp)
            .at(mount.area.at(0.94, 0.02))
            .untouchable();
    };
}

// The crusher's control board: six offset rows of tokens on tracks, small enough that the tracks between them show,
// and under them a plate of how a token goes: along a track into an empty place beside it, the token tapped first, and
// neither onto nor over another token.
Fitting tokenBoard() {
    std::vector<Point> places;
    for (int row = 0; const int cells : {6, 5, 6, 5, 6, 5}) {
        for (int cell = 0; cell < cells; ++cell)
            places.push_back({0.5 + (cell - (cells - 1) / 2.0) * 0.15, 0.08 + 0.168 * row});
        ++row;
    }
    Symbols faces =
        counters(iconSymbols({"spanner", "car-wheel", "cog", "wrench"}, {truckRed, oilBlue, hazard, emerald}), steel);
    const Picture token = faces[2];
    const Picture other = faces[0];
    faces.insert(faces.begin(), Picture());
    const Material ground = tarmac.darker(0.4);
    return ruledBoard(tileBoard({.faces = faces, .places = places, .size = 34, .ground = ground}),
                      stepRule(token, other, trackPlace(steel, ground), paper.darker(0.1)));
}

// Number plates on a rack; the one in the middle of the left hangs on a bolt of its own.
Fitting rackBoard() {
    const std::vector<Point> places{{0.2, 0.15}, {0.5, 0.08}, {0.8, 0.15}, {0.4, 0.32},  {0.6, 0.32},
                                    {0.24, 0.5}, {0.5, 0.5},  {0.76, 0.5}, {0.36, 0.74}, {0.62, 0.72},
                                    {0.2, 0.86}, {0.5, 0.92}, {0.8, 0.86}};
    Symbols faces = squareTiles(numbers(12), lemon);
    // That plate is the 12, which no link reaches: its four bolts say that it stays where it is.
    const Rect plate = faces.back().bounds();
    for (const double x : {0.11, 0.89})
        for (const double y : {0.11, 0.89})
            faces.back().ball({plate.x + plate.w * x, plate.y + plate.h * y}, plate.w * 0.055, steel);
    faces.insert(faces.begin(), Picture());
    return tileBoard({.faces = faces, .places = places, .size = 50, .ground = iron.darker(0.3)});
}

// Road signs that slide in a frame of three by three, with one place above it.
Fitting signBoard() {
    const std::vector<Point> places{{0.5, 0.1},  {0.3, 0.36}, {0.5, 0.36}, {0.7, 0.36}, {0.3, 0.62},
                                    {0.5, 0.62}, {0.7, 0.62}, {0.3, 0.88}, {0.5, 0.88}, {0.7, 0.88}};
    Symbols faces = counters(iconSymbols({"stop-sign", "traffic-lights-red", "car-wheel", "road", "truck", "wrench"},
                                         {truckRed, hazard, oilBlue, steel, emerald, copper}),
                             paper);
    faces.insert(faces.begin(), Picture());
    return tileBoard({.faces = faces, .places = places, .size = 56, .ground = tarmac.darker(0.3)});
}

// What a loose find lies on: a tray on a shelf, bench or desk, or a crate on the ground.
Prop stand() {
    return tray(steel, painted(0x3A4048));
}

Prop pallet() {
    return crate(pine.darker(0.2), iron);
}

// A paper slip round a code's clue, as wide as the clue needs.
Picture slip(const Code& code) {
    const Picture row = clueRow(code);
    return Picture().plate(row.bounds().inset(-14), paper, 8, 2).add(row);
}

// A prop with its own code printed on a slip fixed to it, in plain view from the start.
Prop printed(Prop prop, const Code& code, Point at, double scale) {
    prop.front.add(slip(code), at, scale);
    return prop;
}

Prop paperWith(const Picture& clue, const Material& sheet = paper) {
    return note(sheet).showing(clue);
}

// A clue paper folded shut: its flap bears the badge of the board that it helps, and a tap turns the flap aside. Its
// lower corner is curled up off the paper, so that the flap plainly lifts.
Fitting foldedShut(const Picture& badge, const Material& sheet = paper) {
    const Path flap = svg("M-164-88H164Q170-88 170-82V36L118 88H-164Q-170 88-170 82V-82Q-170-88-164-88Z");
    const Path curl = svg("M170 36L118 88Q112 50 120 42Q132 32 170 36Z");
    Picture cover = Picture().dropShadow(flap, 4).solid(flap, sheet.darker(0.06), 1.5);
    cover.stroke(line({-170, 0}, {170, 0}), sheet.dark.faded(0.4), 1.4).fit(badge, around({}, 120));
    cover.dropShadow(curl, 5).solid(curl, sheet.lighter(0.12), 1.5);
    return draggedOff(cover, 340, {250, 130});
}

// A cover hinged at its left edge, which a tap swings open past the hinge, so that it is seen to open like a door and
// hangs there, edge on, from then on.
Fitting swungOpen(const Picture& cover, double size) {
    return Fitting([cover, size](Mount& mount) {
               const Rect drawn = cover.bounds();
               const double scale = size / std::max(drawn.w, drawn.h);
               const Picture door = Picture().add(cover, Point{-drawn.x, -drawn.centre().y});
               const Pose shut = posed(mount.area.centre() + Point{drawn.x, drawn.centre().y} * scale, scale);
               Pose open = shut;
               open.scaleX = -scale * 0.22;
               open.shear = 0.18;
               mount.acted = mount.rest + std::max(8, mount.phase.frames / 2);
               mount.clip.put(door).at(shut).move(mount.first, mount.acted, open, Ease::QuadInOut);
               cueTap(mount, mount.area.centre() + Point{10, 10});
               mount.mark = Picture().add(door, shut);
           })
        .kept();
}

// A plate on two screws, which a tap knocks loose: it swings down on one screw, then drops to lie at `aside`, in the
// prop's coordinates, so that it is seen to fall.
Fitting fallsOff(const Picture& plate, double size, Point aside) {
    return Fitting([plate, size, aside](Mount& mount) {
               const double scale = size / std::max(plate.bounds().w, plate.bounds().h);
               const Pose on = posed(mount.area.centre(), scale);
               Pose hanging = posed(mount.area.centre() + Point{-10, 18}, scale, -16);
               const Pose lying = posed(aside, scale * 0.42, 14);
               mount.acted = mount.rest + std::max(10, mount.phase.frames / 2);
               const int swung = mount.first + (mount.acted - mount.first) / 3;
               mount.clip.put(plate)
                   .at(on)
                   .move(mount.first, swung, hanging, Ease::QuadOut)
                   .move(swung + 1, mount.acted, lying, Ease::QuadIn);
               cueTap(mount, mount.area.centre() + Point{10, 10});
               mount.mark = Picture().add(plate, on);
           })
        .kept();
}

// A plate screwed over a machine's works, which a tap knocks off: it swings on a screw and falls beside the machine.
Fitting servicePlate() {
    const Rect plate = around({}, 300, 200);
    Picture cover = Picture().dropShadow(box(plate, 10), 4).plate(plate, steel.darker(0.1), 10, 2);
    for (const double x : {0.06, 0.94})
        for (const double y : {0.08, 0.92}) cover.ball(plate.at(x, y), 7, steel.lighter(0.2), 1.2);
    cover.stroke(line(plate.at(0.2, 0.5), plate.at(0.8, 0.5)), ink.faded(0.3), 3);
    return fallsOff(cover, 300, {230, 170});
}

// A steel flap latched over the gate box's lock: four dial windows are pressed into it and its badge is riveted on,
// so that the box reads as locked from the first look, and a tap swings the flap open on its hinge to bare the dials.
Fitting lockFlap(const Code& code) {
    const Rect flap = around({}, 320, 170);
    Picture cover = Picture().dropShadow(box(flap, 12), 4).plate(flap, iron.lighter(0.15), 12, 2.5);
    for (int n = 0; n < 4; ++n) cover.recess(around({-96.0 + 64 * n, -6}, 46, 62), iron.darker(0.45), 6);
    cover.plate(around({0, 62}, 90, 18), steel, 8, 1.5).fit(motifBadge(code.motif), around({128, -58}, 40));
    for (const double y : {-50.0, 50.0}) cover.plate(around({-156, y}, 10, 34), steel, 3, 1.2);
    cover.ball({146, 0}, 8, steel, 1.2);
    return swungOpen(cover, 300);
}

// A round wooden lid sits on the bucket's mouth; a tap lifts it off and lays it by, and what the bucket held is seen
// inside.
Fitting bucketLid() {
    const Rect rim = around({}, 276, 112);
    Picture planks;
    for (const double x : {-70.0, 0.0, 70.0}) planks.stroke(line({x, -60}, {x, 60}), pine.dark.faded(0.6), 3);
    Picture lid =
        Picture().dropShadow(ellipse(rim), 4).column(ellipse(rim), pine.darker(0.15)).within(ellipse(rim), planks);
    lid.roller(box(around({0, -4}, 90, 26), 12), oak.darker(0.2));
    return draggedOff(lid, 276, {-250, 170}).in(around({0, -34}, 276, 112));
}

// The can's screw cap sits on its spout; a tap screws it off and lays it by.
Fitting capOff(Point spout) {
    Picture cap = Picture().plate(around({}, 60, 36), iron.lighter(0.35), 8, 2);
    for (const double x : {-18.0, -6.0, 6.0, 18.0}) cap.stroke(line({x, -14}, {x, 14}), iron.dark.faded(0.6), 2);
    return draggedOff(cap, 60, spout + Point{250, 210}).in(around(spout, 60, 36));
}

// A tarpaulin heaped before the wreck over what it held. It alone takes the tap, under the tap cue, and it is seen to
// be pulled off and thrown aside out of sight, so that the finds under it plainly come from there.
Fitting tarpOver(Rect area) {
    return Fitting([area](Mount& mount) {
               const Material canvas = painted(0x56643E);
               const Rect sheet = around({}, area.w, area.h);
               Picture tarp = Picture().dropShadow(ragged(sheet, 6), 5).solid(ragged(sheet, 6), canvas, 2);
               for (const double x : {-0.3, -0.05, 0.22})
                   tarp.stroke(svg("M0-30Q14 0 4 30").transformed(posed({x * area.w, 0}, area.h / 80).matrix()),
                               canvas.dark.faded(0.5), 3);
               tarp.ball(sheet.at(0.08, 0.18), 5, brass).ball(sheet.at(0.92, 0.18), 5, brass);
               mount.acted = mount.rest + std::max(6, mount.phase.frames / 2);
               const Pose over = posed(area.centre());
               // It is gone once thrown, so that the scene's copy, hung on the wall, has no tarp left in the air.
               Pose aside = posed(area.centre() + Point{area.w * 0.95, area.h * 0.35}, 0.45, 24);
               aside.alpha = 0;
               mount.clip.put(tarp, mount.task<Click>().target)
                   .at(over)
                   .move(mount.first, mount.acted, aside, Ease::QuadInOut);
               cueTap(mount, area.centre() + Point{10, 6});
               mount.mark = Picture().add(tarp, over);
           })
        .kept();
}

Prop wreck(const Material& paint, double width = 340) {
    const Picture car = Picture().add(vintageCar(paint), {}, width / 340);
    return {.body = car, .face = around({0, -20}, width * 0.4, 60), .cavity = around({0, -20}, width * 0.35, 56)};
}

// A stack of scrap tyres; what lies on it lies in the top tyre's hole, not against its wall.
Prop tyreStack(int count) {
    const Picture stack = art::tyres(count);
    Prop prop = holder(stack);
    const Rect room = around({}, 360, 300);
    const Pose fitted = fitting(stack.bounds(), room);
    const double lift = 164 - Picture().fit(stack, room).bounds().bottom();
    const Point hole = fitted.matrix()(Point{(count - 1) % 2 * 5 - 2.0, -24 - 19.0 * (count - 1)}) + Point{0, lift};
    prop.cavity = around(hole, 200, 120);
    return prop;
}

Prop panel(const Material& metal, double width, double height) {
    const Rect plate = around({}, width, height);
    return {.body = Picture()
                        .plate(plate, metal, 10, 2.5)
                        .ball(plate.at(0.06, 0.08), 5, steel)
                        .ball(plate.at(0.94, 0.08), 5, steel),
            .face = plate.inset(18),
            .cavity = plate.inset(30),
            .trim = steel};
}

// A display that is off: its glass holds the faint unlit figures and a sheen, and its frame bears the badge of the box
// whose work lights it.
Prop darkBox(const Code& lightsIt, int figures) {
    const Rect face = around({}, 320, 120);
    Picture body = Picture().plate(face.inset(-16), iron, 12, 2.5).recess(face, ebony.darker(0.5), 6);
    body.text(std::string(static_cast<std::size_t>(figures), '8'), around({}, 290, 60),
              {.size = 40, .color = rgb(0x1C2A22), .bold = true});
    body.fill(polygon({face.at(0.06, 0.9), face.at(0.2, 0.1), face.at(0.3, 0.1), face.at(0.16, 0.9)}),
              white.faded(0.08));
    body.fit(motifBadge(lightsIt.motif), around(face.at(0, 1), 44));
    return {.body = body,
            .contents = Picture().recess(face, painted(0x0E1A14), 6),
            .face = face,
            .cavity = face,
            .trim = steel};
}

Picture codeDigits(std::string_view code) {
    return Picture()
        .glow(around({}, 300, 80), emerald.light.faded(0.4))
        .text(std::string(code), around({}, 290, 60), {.size = 40, .color = rgb(0x9CF07C), .bold = true});
}

Prop silencer();

// The truck's three jobs, painted on a board by the keyhole in the order they are done: its plate screwed on, then
// the truck's key turned in the door, its tank filled, its silencer screwed up. Each job is numbered in a chalk ring
// and an arrow leads from each to the next, so that the board reads as a list to work down.
Picture truckJobs(const LevelArt& art) {
    const auto number = [](std::string digit) {
        return Picture()
            .fill(circle({}, 13), ink.faded(0.85))
            .stroke(circle({}, 13), paper.light, 2)
            .text(std::move(digit), around({}, 24), {.size = 18, .color = paper.light, .bold = true});
    };
    const Picture arrow = Picture().fill(svg("M-14-5H4V-12L16 0L4 12V5H-14Z"), ink.faded(0.7));
    Picture board = Picture().plate(around({}, 330, 120), paper, 8, 2);
    board.add(art.picture(numberPlate), {-120, -18}, 0.6).add(art.picture(screwdriver), {-120, 30}, 0.4);
    board.add(art.picture(fuelCan), {0, 0}, 0.7);
    // The silencer as it hangs under the truck, never the round end of its pipe, which read as a cap to be found.
    board.add(art.picture(screwdriver), {120, 30}, 0.4).fit(silencer().closed(), around({128, -8}, 72, 34));
    // Between the plate and the fuel, the key: the door's lock takes it once the plate is on, and opens the tank.
    board.add(arrow, {-60, 30}).fit(art.picture(truckKey), around({-60, -6}, 34));
    board.add(arrow, {60, 30});
    board.add(number("1"), {-150, -38}).add(number("2"), {-32, -38}).add(number("3"), {88, -38});
    return board;
}

// ---- Scenes

void drawYardGate(LevelArt& art, const Codes& codes) {
    Picture far;
    for (const double x : {90.0, 600.0}) far.add(streetLamp(lamplight), {x, 330}, 0.8);
    ScreenArt& scene = art.scene(
        "main1",
        exterior({.sky = Sky::Night,
                  .distance = Distance::City,
                  .ground = {Pattern::Concrete, tarmac},
                  .facades = {{{Pattern::Corrugated, iron.lighter(0.1)}, 0, viewRect.w, 150, Roof::Coping, rust}},
                  .pavement = 30,
                  .light = lamplight,
                  .lamp = {200, 240},
                  .behind = far,
                  .dressing = Picture().add(art::tyres(3), {660, 470}, 0.9).add(puddle(180, moonlight), {420, 460})}));
    scene.onWall("zoom6", {360, 240}, 130,
                 {panel(iron.lighter(0.2), 300, 260).showing(vintageCar(truckRed)), chainCutOff(art)});
    // What the car held lies before it at a size that reads, the chain's links as plain as they are in the side bar.
    Prop car = wreck(truckRed, 300);
    car.cavity = around({0, 20}, 240, 110);
    scene.onWall("zoom9", {360, 240}, 120, {car, tarpOver(car.cavity)});
    scene.onWall("zoom1", {110, 230}, 70, {mailbox(truckRed, brass), Fitting{}});
    scene.onFloor("zoom5", {230, 330}, 80, {strongbox(iron, steel), lockFlap(codes.gateBox), dials(codes.gateBox)});
    scene.onFloor("zoom7", {560, 335}, 70, {tyreStack(1), chainCutOff(art)});
    scene.onFloor("zoom8", {640, 340}, 60, tyreStack(1));
    scene.onFloor("zoom10", {480, 335}, 60, {bucket(steel), bucketLid()});
    scene.flat("zoom11", {300, 430}, 110, {manhole(iron), chalkedTool(art, Motion::Reach, chainHook)});
    scene.onFloor("zoom12", {120, 440}, 100, {tyreStack(2), chalkedTool(art, Motion::Reach, chainHook)});
    scene.onFloor("zoom13", {560, 470}, 120, {holder(Furniture(stairs(steel, 4)).picture), hollows()});
    scene.onFloor("zoom2", {660, 450}, 60, pallet());
    scene.onFloor("zoom3", {40, 350}, 50, pallet());
    scene.onFloor("zoom4", {420, 470}, 50, pallet());
    scene.passage("main2", {600, 270}, Sign::Right, {560, 200, 100, 100});
    scene.extras().put(qo::messageBox("qo11_steps"), "pop2").at(Point{359, 112});
}

void drawRamp(LevelArt& art) {
    ScreenArt& scene =
        art.scene(
            "main2", exterior(
                         {.sky = Sky::Night,
                          .distance = Distance::City,
                          .ground = {Pattern::TreadPlate, steel.darker(0.4)},
                          .facades = {{{Pattern::Brick, redBrick.darker(0.3)}, 0, viewRect.w, 170, Roof::Coping}},
                          .pavement = 20,
                          .light = sodium.base,
                          .lamp = {360, 260},
                          .dressing = Picture()
                                          .add(wallNotice(), {160, 212}, 0.6)
                                          .add(art::tyres(4), {90, 440}, 1.2)
                                          .add(Furniture(oilDrum(oilBlue)).picture, {620, 440})
                                          .add(Furniture(oilDrum(truckRed)).picture, {680, 450})
                                          .add(Furniture(crateStack(pine.darker(0.3), 2)).picture, {220, 300}, 0.7)}));
    scene.flat("cap2", {360, 380}, 200, {hatch(hazard.darker(0.3), steel), Fitting{}, placeOf(art, rope)});
    // Down the rope into the hatch: a ladder sign, so that it is never taken for the way back below it.
    scene.passage("main3", {360, 372}, Sign::ClimbDown, {300, 330, 120, 90});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", garage({.accent = hazard, .light = sodium.base}));
    const auto bench = scene.add(workbench(oak.darker(0.2), 240), {190, 390});
    const auto rack = scene.add(metalRack(steel.darker(), 140, 2), {600, 330});
    scene.onFloor("zoom21", {565, 470}, 160, {wreck(oilBlue, 340), keyhole(KeyLies::AsDrawn)});
    art.screen("zoom21").onWall("door", {140, 170}, 120, {wallCabinet(oak, brass), Fitting{}});
    scene.on("zoom15", bench[0], 0.2, 70,
             {badged(toolbox(truckRed, steel), codes.shedBox, {0, -80}, 60).showing(clueRow(codes.shedBox)), Fitting{},
              bigButton()});
    scene.on("zoom16", bench[0], 0.55, 60, {strongbox(steel, brass), Fitting{}, dials(codes.shedBox)});
    scene.on("zoom20", bench[0], 0.88, 50, stand());
    scene.on("zoom17", rack[0], 0.3, 60,
             {crate(pine, iron), chalkedTool(art, Motion::Cut, cuttingPlier, chains(steel))});
    scene.on("zoom26", rack[0], 0.8, 44, stand());
    scene.on("zoom27", rack[1], 0.5, 44, stand());
    // The cross wrench stands on the wheel nut once it is on, and a tap turns it.
    scene.onFloor("zoom19", {120, 470}, 100,
                  {wreck(painted(0x5C7A3A), 260), placeOf(art, jack), worked(art.picture(jack), 90, {0, 0})});
    scene.onWall("zoom23", {400, 140}, 70,
                 {badged(wallSafe(iron, brass), codes.carBox, {0, -100}, 60), dials(codes.carBox)});
    // The lever stands in the drawer once it is in, and a tap pulls it down about the bolt in its housing.
    scene.onWall("zoom24", {420, 250}, 60,
                 {cabinet(oak, brass), placeOf(art, lever), worked(jointedLever(hazard, steel), 50)});
    scene.onWall("zoom25", {690, 250}, 44, {panel(steel, 120, 160), keyhole()});
    scene.onFloor("chain", {60, 300}, 80, {holder(Picture().add(icon("crossed-chains", steel))), pulleyPlace(art)});
    scene.onFloor("zoom22", {420, 392}, 70, envelope(paper, oilBlue).showing(clueSlip(codes.carBox)).opened());
    scene.passage("main4", {690, 250}, Sign::Right, {650, 200, 60, 100});
    scene.passage("main2", wayBack, Sign::Down);
    scene.extras().put(qo::messageBox("qo11_back_door"), "pop1").at(Point{359, 112});
}

void drawCompressorShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", workshop({.accent = oilBlue, .light = lamplight, .plainWalls = true}));
    const auto bench = scene.add(workbench(pine.darker(0.3), 260), {460, 400});
    scene.add(Furniture(oilDrum(oilBlue)).picture, {680, 470});
    scene.onFloor("pump", {130, 460}, 150,
                  {machine(oilBlue, brass), servicePlate(), placeOf(art, airGun).kept(), startButton()});
    scene.onWall("zoom31", {300, 130}, 70,
                 {badged(gaugePlate(), codes.pipeBox, {-180, -78}, 56).showing(clueRow(codes.pipeBox)),
                  chalkedPlaceOf(art, gauge, "speedometer")});
    scene.onWall("zoom32", {420, 130}, 60,
                 {badged(fuseBox(painted(0x7D8A80), steel), codes.pipeBox, {0, -158}, 60), dials(codes.pipeBox)});
    scene.onWall("zoom34", {580, 150}, 90, {puzzlePanel(iron, brass), badgedBoard(tokenBoard(), tokensBadge())});
    scene.on("zoom33", bench[0], 0.1, 60, stand());
    scene.on("zoom35", bench[0], 0.3, 44, stand());
    scene.on("zoom36", bench[0], 0.5, 60, {bucket(steel), placeOf(art, glove)});
    scene.on("zoom37", bench[0], 0.7, 44, stand());
    scene.on("zoom39", bench[0], 0.9, 60, {puzzleBox(iron, copper), hollows()});
    scene.onWall("zoom38", {250, 260}, 70, {wallCabinet(steel, brass), placeOf(art, glassPiece)});
    scene.onFloor("zoom57", {600, 470}, 60, pallet());
    scene.passage("main5", {690, 300}, Sign::Right, {650, 240, 60, 100});
    scene.passage("main3", wayBack, Sign::Down);
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main5", office({.accent = hazard, .light = lamplight, .plainWalls = true}));
    const auto table = scene.add(desk(oak, 240), {360, 450});
    const auto shelf = scene.add(wallShelf(oak, 200), {130, 120});
    for (int n = 0; n < 4; ++n) scene.on("zoom" + std::to_string(41 + n), shelf[0], 0.12 + 0.25 * n, 44, stand());
    scene.onWall("zoom45", {90, 220}, 60,
                 {badged(wallSafe(steel, brass), codes.weightBox, {0, -100}, 60), Fitting{}, dials(codes.weightBox)});
    // The office's memo holds both of the wall's codes, each row under the badge of the lock that it opens, so that
    // neither is read off its own lock.
    scene.onWall("zoom46", {180, 210}, 50,
                 paperWith(Picture().add(clueRow(codes.notesBox), {0, -105}).add(clueRow(codes.gearBox), {0, 105})));
    scene.onWall("zoom47", {270, 220}, 60,
                 {badged(wallSafe(iron, steel), codes.notesBox, {0, -100}, 60), Fitting{}, dials(codes.notesBox)});
    scene.onWall("zoom48", {370, 200}, 70,
                 {badged(machine(sodium.darker(0.3), steel), codes.gearBox, {0, -120}, 60), placeOf(art, powerDriver),
                  placeOf(art, gear1), bigButton(), dials(codes.gearBox), lightGearPlace(art)});
    scene.onWall("zoom49", {480, 200}, 70,
                 {darkBox(codes.gearBox, static_cast<int>(std::string_view(computerCode).size()))
                      .showing(codeDigits(computerCode)),
                  Fitting{}});
    // The dark box lights from the gear box, once its last gear is in.
    art.hint(23, bringHint(art.picture(gear2), machine(sodium.darker(0.3), steel).closed()));
    scene.on(
        "zoom50", table[0], 0.5, 90,
        {badged(computer(painted(0xCFC6AC), false), codes.nineDials, {0, -150}, 60).showing(clueRow(codes.nineDials)),
         Fitting{}, digitBoard()});
    scene.onWall("zoom51", {590, 200}, 70, {strongbox(iron, gold), dials(codes.nineDials)});
    scene.onWall("zoom52", {590, 110}, 60, {puzzlePanel(steel, hazard), placeOf(art, symbol), wheelBoard()});
    scene.onFloor("zoom53", {140, 470}, 70, {chest(oak, iron), chalkedPlaceOf(art, wheel, "steering-wheel")});
    scene.onFloor("zoom54", {230, 470}, 50, pallet());
    scene.on("zoom56", table[0], 0.1, 44, stand());
    scene.on("zoom30", table[0], 0.9, 44, stand());
    scene.onWall("zoom59", {585, 300}, 70,
                 {puzzlePanel(iron, steel), buttonSeat({}, 120), bigButton(truckRed), pairMazeBoard()});
    scene.onWall("zoom60", {680, 280}, 50, {panel(steel, 120, 160), keyhole()});
    scene.passage("main6", {680, 280}, Sign::Right, {640, 220, 70, 120});
    scene.passage("main4", wayBack, Sign::Down);
}

void drawStore(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main6", storeroom({.accent = truckRed, .light = lamplight}));
    const auto rack = scene.add(metalRack(steel.darker(), 200, 3), {170, 380});
    const auto bench = scene.add(workbench(oak.darker(0.2), 220), {560, 420});
    scene.onWall("zoom58", {360, 140}, 60, {panel(steel, 160, 160), placeOf(art, spring)});
    scene.on("zoom61", rack[0], 0.2, 50, stand());
    scene.on("zoom69", rack[0], 0.55, 44, stand());
    scene.on("zoom70", rack[0], 0.85, 50, stand());
    scene.on("zoom71", rack[1], 0.25, 44, stand());
    scene.on("zoom72", rack[1], 0.7, 44, stand());
    scene.on("zoom62", bench[0], 0.2, 70, {chest(walnut, brass), placeOf(art, gasRod), keyhole()});
    scene.on("zoom64", bench[0], 0.55, 50, {strongbox(steel, brass), keyhole()});
    scene.on("zoom68", bench[0], 0.85, 60, {toolbox(oilBlue, steel), Fitting{}});
    scene.onWall("zoom63", {470, 150}, 80,
                 {puzzlePanel(iron, brass), Fitting{}, badgedBoard(rackBoard(), plateRackBadge())});
    scene.onWall("zoom67", {620, 140}, 80, {puzzlePanel(steel, truckRed), badgedBoard(signBoard(), signsBadge())});
    scene.onWall("zoom65", {370, 270}, 60,
                 {badged(locker(oilBlue, steel), codes.storeLock, {0, -120}, 60), dials(codes.storeLock)});
    // Behind the opened locker's door stands the licence.
    art.screen("zoom65").onWall("zoom66", {415, 290}, 110, stand());
    scene.passage("main7", {690, 300}, Sign::Right, {650, 240, 60, 100});
    scene.passage("main5", wayBack, Sign::Down);
}

// The cab's nose: its grille, its lamps, and the place on the bumper where the plate is screwed on.
Prop truckFront() {
    const Rect cab = around({0, -20}, 420, 280);
    Picture body = Picture().plate(cab, truckRed, 28, 2.5);
    body.recess(around({0, -70}, 300, 110), ebony.lighter(0.1), 10);
    for (int bar = 0; bar < 7; ++bar) body.plate(around({-120.0 + 40 * bar, -70}, 16, 96), steel.darker(0.2), 4, 1);
    body.ball({-170, 30}, 28, lemon.lighter(0.3), 2).ball({170, 30}, 28, lemon.lighter(0.3), 2);
    body.plate(around({0, 90}, 440, 60), steel, 10, 2);
    return {.body = body, .face = around({0, 90}, 200, 52), .cavity = around({0, 90}, 190, 48), .trim = steel};
}

// The tank under the load, with its cap.
Prop fuelTank() {
    Prop cap = hatch(steel, brass);
    Picture tank = Picture().roller(box(around({}, 560, 300), 120), steel.darker(0.1), 2.5);
    tank.stroke(line({-200, -150}, {-200, 150}), steel.dark, 3).stroke(line({200, -150}, {200, 150}), steel.dark, 3);
    cap.body = tank.add(cap.body, {}, 0.8);
    return cap;
}

// The silencer, hanging loose from its bracket until it is screwed up.
Prop silencer() {
    Picture body = Picture().roller(box(around({0, 20}, 380, 130), 60), steel.darker(0.3), 2.5);
    body.column(box({170, -10, 120, 30}, 12), steel.darker(0.2), 2).plate(around({-40, -80}, 160, 40), iron, 6, 2);
    return {.body = body, .face = around({-40, -80}, 150, 36), .cavity = around({0, 20}, 300, 100), .trim = steel};
}

// Where each of the truck's jobs stands on its board, in the cab door's coordinates: a tick comes there once it is
// done.
constexpr std::array<Point, 3> jobTicks{Point{-70, -146}, Point{40, -146}, Point{140, -146}};

// The truck's key stays turned in the cab door's lock, and the board above ticks off each job as it is done. The
// board and a ring around the lock are clips of their own, so that a job that is not yet open can light them.
Fitting cabLock(const Picture& jobs) {
    const Fitting lock = keyhole();
    const Path tick = svg("M-14 0l9 10l19-21");
    const Picture ticked =
        Picture().ball({}, 20, emerald.darker(0.2), 1.5).stroke(tick, ink, 9).stroke(tick, paper.light, 5);
    return Fitting([lock, ticked, jobs](Mount& mount) {
               mount.clip.put(jobs, std::string(cabJobs)).at({0, -110}, 0.95).untouchable();
               lock.draw()(mount);
               const double reach = std::min(mount.area.w, mount.area.h) * 0.5;
               mount.clip
                   .put(
                       Picture().stroke(circle({}, reach), steel.dark, 5).stroke(circle({}, reach - 3), brass.light, 3),
                       std::string(cabDoorLock))
                   .at(mount.area.centre())
                   .untouchable();
               for (std::size_t job = 0; job < jobTicks.size(); ++job)
                   mount.clip.put(ticked, "jobdone" + std::to_string(job + 1)).at(jobTicks[job]).untouchable();
           })
        .kept();
}

// The cab's door, with the window where the breaker's list of what the truck still needs hangs, and the keyhole that
// starts it.
Prop cabDoor() {
    Picture body = Picture().plate(around({}, 420, 380), truckRed, 22, 2.5);
    body.recess(around({0, -110}, 340, 130), glass.darker(0.35), 12);
    body.plate(around({120, 40}, 70, 20), steel, 8, 1.5);
    return {.body = body, .face = around({0, 90}, 120, 120), .cavity = around({0, 90}, 110, 110), .trim = steel};
}

// The number plate set on the bumper, and its two screws lying ready beside it: the screwdriver turns them into the
// plate's holes, and the plate stays screwed on. The loose screws are the place's want, so that they light with it.
Fitting plateScrewedOn() {
    const Picture screw = Picture()
                              .ball({}, 9, silver, 1.5)
                              .stroke(line({-6, 0}, {6, 0}), ink, 2.5)
                              .stroke(line({0, 9}, {0, 30}), steel.dark, 5);
    const Picture head = Picture().ball({}, 6, silver, 1.2).stroke(line({-4, 0}, {4, 0}), ink, 2);
    return [screw, head](Mount& mount) {
        const Pose plate =
            posed(mount.area.centre(), std::min({mount.area.w * 0.92, mount.area.h * 0.92, 120.0}) / 100);
        const double scale = plate.scaleX;
        const int seated = std::max(mount.first, mount.acted - 3);
        ClipArt loose;
        for (const double side : {-1.0, 1.0}) loose.put(screw).at(Point{side * 62, 6} * scale, scale * 0.9, side * 70);
        mount.clip.put(loose, std::string(emptyPlaceName))
            .at(plate.position())
            .from(mount.rest)
            .fadeOut(seated - 3, seated);
        for (const double side : {-1.0, 1.0})
            mount.clip.put(head)
                .at(plate.position() + Point{side * 40, 0} * scale, scale)
                .fadeIn(seated - 3, seated)
                .untouchable();
        tool(Motion::Turn).draw()(mount);
    };
}

void drawTruckBay(LevelArt& art) {
    ScreenArt& scene = art.scene("main7", garage({.accent = truckRed, .light = sodium.base, .seed = 2}));
    const Point at{370, 440};
    constexpr double scale = 1.1;
    const auto onTruck = [&](Point local) { return at + local * scale; };
    scene.add(truckPicture(), at, scale);
    scene.onWall("zoom74", onTruck({-262, -80}), 60,
                 {truckFront(), placeOf(art, numberPlate).kept(), plateScrewedOn()});
    scene.onWall("zoom77", onTruck({-120, -140}), 56, {cabDoor(), cabLock(truckJobs(art)), Fitting{}});
    scene.onWall("zoom75", onTruck({25, -80}), 50, {fuelTank(), Fitting{}, placeOf(art, fuelCan)});
    scene.onWall("zoom76", onTruck({230, -60}), 60,
                 {silencer(), chalkedTool(art, Motion::Turn, screwdriver, screws())});
    scene.passage("main6", wayBack, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    const auto pieces = [&art](const std::string& label, const std::string& clip, const Code& code,
                               const std::array<Item, 4>& items, const Material& sheet) {
        // The pieces lie where their children are named: i1, i3, i2 and i4 for the first to the fourth. Each bears
        // its part of the code below it, clear of the piece.
        const char* names[4]{"i1", "i3", "i2", "i4"};
        const Rect card = around({}, 580, 260);
        Picture empty = Picture().dropShadow(box(card, 14)).plate(card, sheet, 14, 2.5);
        ClipArt found;
        for (int n = 0; n < 4; ++n) {
            const Point at{-210.0 + 140 * n, -40};
            // The dial's number, and a bare rule where its symbol will stand.
            empty.add(hollowFor(art.picture(items[n])), at, 0.9)
                .text(std::to_string(n + 1), around(at + Point{-52, 96}, 24, 24),
                      {.size = 18, .color = ink, .bold = true})
                .stroke(line(at + Point{-34, 124}, at + Point{34, 124}), ink.faded(0.5), 3);
            found.put(Picture().add(art.picture(items[n]), {}, 0.9).add(code.symbol(n), {0, 92}, 0.5), names[n]).at(at);
        }
        empty.add(motifBadge(code.motif), {250, -100}, 0.35);
        art.view(label, Prop{.body = empty}).extras().put(found, clip).at(Point{viewRect.w / 2, 232});
    };
    pieces("iner1", "postcard", codes.gateBox, {letter1, letter2, letter3, letter4}, paper.darker(0.1));
    pieces("iner7", "glassclue", codes.weightBox, {weight1, weight2, weight3, weight4}, glass.darker(0.2));
    art.view("iner2", {remade(art.picture(hook)), placeOf(art, chain)});
    art.view("iner3", {remade(art.picture(keyBox)), keyhole()});
    art.view("iner4", {remade(art.picture(viseRod)), placeOf(art, viseHandle)});
    art.view("iner5", {printed(badged(chest(ebony.lighter(0.2), gold), codes.symbolBox, {0, -130}, 60), codes.symbolBox,
                               {0, -78}, 0.4),
                       placeOf(art, stethoscope), withLamp(dials(codes.symbolBox))});
    art.screen("iner5").onWall("symbols", {359, 384}, 300, {panel(iron, 420, 90), hollows()});
    art.view("iner6", {paperWith(art.goal("zoom34")), foldedShut(tokensBadge())});
    art.view("iner8", holder(art.picture(idCard)).showing(clueRow(codes.storeLock)).opened());
    art.view("iner9", {remade(art.picture(carJack)), placeOf(art, jackRod)});
    art.view("iner10", {remade(art.picture(emptyCan)), capOff({-84, -96}),
                        // The funnel goes into the spout and stays; the full can stands beside it and tips to pour.
                        placeOf(art, funnel).in(around({-84, -116}, 96, 96)).kept(),
                        inlay(-50, 120, hollowFor(art.picture(fullCan))).in(around({150, -60}, 130, 130))});
    art.view("iner11", {remade(art.picture(gasCylinder)), placeOf(art, tube), placeOf(art, drillBit)});
    art.view("iner12", {paperWith(art.goal("zoom67"), painted(0xD8E4EC)), foldedShut(signsBadge(), painted(0xD8E4EC))});
    art.view("iner13", {paperWith(art.goal("zoom63")), foldedShut(plateRackBadge())});
}

}  // namespace

art::Picture truckPicture() {
    using namespace art;
    Picture truck;
    truck.plate({-250, -84, 500, 18}, iron, 4, 2);
    truck.plate({-70, -250, 330, 170}, truckRed.darker(0.25), 8, 2.5);
    for (int rib = 1; rib < 6; ++rib)
        truck.stroke(line({-70.0 + 55 * rib, -246}, {-70.0 + 55 * rib, -84}), ink.faded(0.4), 2);
    truck.text("SCRAP", {-20, -200, 240, 60}, {.size = 40, .color = hazard.light, .bold = true});
    truck.plate({-270, -210, 190, 136}, truckRed, 20, 2.5).recess({-250, -196, 90, 56}, glass.darker(0.3), 6);
    truck.stroke(line({-160, -190}, {-160, -84}), ink.faded(0.5), 2)
        .stroke(line({-80, -190}, {-80, -84}), ink.faded(0.5), 2);
    truck.plate({-290, -92, 60, 26}, steel, 5, 1.5).ball({-272, -120}, 11, lemon.lighter(0.3), 1.5);
    truck.column(box({-66, -290, 14, 150}, 6), steel, 1.5);
    truck.roller(box({-30, -100, 110, 40}, 18), steel, 1.5);
    for (const double x : {-200.0, 120.0, 200.0}) truck.add(tyre(silver), {x, -40}, 0.9);
    return truck;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawYardGate(art, codes);
    drawRamp(art);
    drawShed(art, codes);
    drawCompressorShed(art, codes);
    drawOffice(art, codes);
    drawStore(art, codes);
    drawTruckBay(art);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level11
