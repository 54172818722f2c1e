// A prisoner has broken out and hidden in the ruins of a hill temple. Zik follows him from its forecourt down into the
// tomb, through the room where he slept, and out by the cave he dug, gathering what proves who he is.
#include "levels/zik/framework/art.h"

#include <array>

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/level31/room.h"

namespace vantorels::levels::zik::level31 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person fugitive{.build = people::Build::Broad,
                                  .hair = people::Hair::Short,
                                  .hairColor = ebony,
                                  .whiskers = people::Whiskers::Beard,
                                  .coat = people::Coat::Jersey,
                                  .coatColor = painted(0xC8C0A4),
                                  .trousers = painted(0x4A4A44),
                                  .trim = painted(0x2E2E2A)};

const Material moss = painted(0x4F6B3A);
const Material shrineStone = painted(0x6E786A);

// The seven moons of the lamp's safe, from the new moon round: each lit part differs from the next by nearly a third of
// the disc or more, and the full moon alone is lit to its rim and shows its seas, so that it is never taken for the
// gibbous moon beside it.
Symbols moons() {
    constexpr double radius = 42;
    const Material night = painted(0x1F2A55);
    // How much of the disc is lit, and on which side: the waxing moon is lit on the right.
    constexpr std::array<std::pair<double, bool>, 7> phases{
        {{0, true}, {0.2, true}, {0.5, true}, {0.8, true}, {1, true}, {0.5, false}, {0.2, false}}};
    Symbols set;
    for (const auto& [lit, waxing] : phases) {
        Picture moon;
        if (lit == 1) {
            moon.fill(circle({}, 47), night.dark)
                .fill(circle({}, 44), lemon.light)
                .fill(circle({-14, -12}, 8), lemon.base.faded(0.45))
                .fill(circle({14, 14}, 6), lemon.base.faded(0.45))
                .fill(circle({16, -18}, 4), lemon.base.faded(0.45));
        } else {
            moon.ball({}, 47, night, 3);
            // Two arcs from pole to pole: the second adds to the half disc or, running the other way round, bites
            // into it.
            const Path light = arc({}, radius, 0, 180).append(arc({}, radius, 180, 0).transformed({.a = 1 - 2 * lit}));
            if (lit > 0) moon.add(Picture().fill(light, lemon.light), Pose{.scaleX = waxing ? 1.0 : -1.0});
        }
        set.push_back(moon);
    }
    return set;
}

struct Codes {
    Code chest, sarcophagus, strongbox, panel, safe, drawers, radioLock, caveChest;
};

// ---- Items

Picture smoothedMap();

// A digger's spade, leant as it was left: an oak shaft with a crossbar grip over a pointed steel blade, so that it
// reads as a thing to take even small, in the dark of its hole.
Picture spade() {
    Picture tool;
    tool.dropShadow(svg("M-26 8H26V40Q0 74-26 40z"), 3)
        .column(box({-6, -70, 12, 84}), oak, 1.8)
        .column(box({-22, -80, 44, 12}, 5), oak.darker(0.15), 1.8)
        .solid(svg("M-26 8H26V40Q0 74-26 40z"), steel, 2)
        .stroke(svg("M-16 16V38Q0 60 10 50"), steel.light, 3)
        .solid(box({-9, 0, 18, 16}, 2), brass, 1.4);
    return Picture().add(tool, {0, 6}, 1, 20);
}

Picture beadBracelet() {
    Picture beads;
    for (double angle = 0; angle < 360; angle += 30) beads.ball(polar(30, angle), 9, angle < 180 ? jade : gold, 1.2);
    return beads;
}

// A ball of paper: a ragged rim, creases running across it and a scrap of writing between them, so that it is not
// taken for a stone.
Picture crumpled() {
    constexpr std::array reach{36, 33, 37, 34, 31, 35, 38, 33, 30, 34, 37, 35, 32, 36, 34, 31, 35, 37, 33, 36};
    std::vector<Point> rim;
    for (std::size_t corner = 0; corner < reach.size(); ++corner)
        rim.push_back(polar(reach[corner], 360.0 * corner / reach.size()));
    const Material sheet = paper.lighter(0.3);
    return Picture()
        .solid(polygon(rim), sheet, 2)
        // Folds in shade, then the creases between them.
        .fill(svg("M-6-14L-30-16L-34 4ZM4 6L30 0L24 24ZM-4 10L-24 24L-8 34Z"), sheet.dark.faded(0.35))
        .stroke(svg("M-33-8L-6-14L4 6L33 0M-24 22L-4 10L10 34M-10-35L-6-14M12-33L4 6"), sheet.dark.faded(0.8), 1.6)
        .add(handwriting({-22, -8, 36, 12}, 2, rgb(0x2A3A7A).faded(0.7)));
}

// The file, as it lies on his table and on the board: a folder.
Picture fileFolder() {
    return Picture().add(folder(painted(0xD2A75C)).closed(), {}, 0.27);
}

Picture caseCover() {
    return Picture()
        .plate(around({}, 80, 96), painted(0x3A5A7A), 6, 2)
        .icon("magnifying-glass", around({0, -8}, 46), paper)
        .plate({-30, 26, 60, 12}, paper, 2, 1);
}

// His face behind the glass of a frame: the bust is cut off at the glass's edge, never drawn over the frame.
Picture framedPhoto() {
    const Rect glass = around({}, 84, 72).inset(6);
    return Picture()
        .plate(around({}, 84, 72), silver, 6, 2)
        .fill(box(glass), paper.light)
        .within(box(glass), people::bust(fugitive), posed({0, 32}, 0.21));
}

// The drawers' mark, on them and on the scroll that tells their dice.
Picture diceMark() {
    return icon("inverted-dice-5", ruby);
}

// A scroll in the side bar is the scroll that its view unrolls, tied with the same ribbon.
Picture rolled(const Material& material, const Material& ribbon) {
    return Picture().fit(props::scroll(material, ribbon).closed(), around({}, 96));
}

Picture diceScroll() {
    return Picture().add(rolled(paper, emerald)).add(motifBadge(diceMark()), {30, 30}, 0.42);
}

void drawItems(LevelArt& art) {
    art.item(shovel, spade());
    art.item(fireTorch, icon("torch", amber));
    art.item(gateKey, key(bronze, Bow::Trefoil));
    art.item(button, looseButton(ruby));
    art.item(handle, items::lever(oak, bronze));
    art.item(postKey, key(steel, Bow::Square));
    art.items({ball1, ball2, ball3}, items::ball(marble));
    art.item(wheel, valveWheel(bronze));
    art.items({coin1, coin2, coin3, coin4}, coin(gold, "sun"));
    art.item(dollLamp, icon("matryoshka-dolls", rose));
    art.item(drawerScroll, diceScroll());
    art.item(book, icon("book-cover", painted(0x6A2A30)));
    art.item(piece, gem(sapphire, Outline::Hexagon));
    art.item(caseKey, key(silver, Bow::Heart));
    art.item(bracelet, beadBracelet());
    art.item(caveScroll, rolled(paper, amber));
    art.item(chestKey, key(gold, Bow::Crown));
    art.item(tileScroll, rolled(sandstone, sapphire));
    art.item(comb, icon("comb", amber));
    art.item(crushedPaper, crumpled());
    // Smoothed out on the board, it is a map from then on, in the side bar too.
    art.laterLook(crushedPaper, Picture().fit(smoothedMap(), around({}, 100)));
    art.item(tombScroll, rolled(paper, ruby));
    art.item(cluePaper, paperScrap(paper, "star-formation"));
    art.item(cover, caseCover());
    art.item(photo, framedPhoto());
    art.item(file, fileFolder());
}

// ---- The forecourt

// The wanted notice that brought Zik here.
Picture wanted() {
    return Picture().add(people::bust(fugitive, {.mood = people::Mood::Sly}), {0, 40}, 0.9);
}

// The statue takes the torch into the front of its plinth, where it stays, and the torch lights it up. The idol is
// hewn from a warm, dark stone on its pale plinth: in pale marble, lit, it would read as the chalk of a place.
Prop litStatue() {
    const Prop carved = statue(marble, "colombian-statue");
    return {.body = carved.closed(),
            .contents = Picture().glow(around({0, -30}, 380, 340), lamplight.faded(0.45)),
            .face = carved.face,
            .cavity = carved.cavity};
}

// The handle, once it is set into the letter box, is what opens it: a tap throws it over about its bolt, and the door
// comes open.
Fitting turningHandle() {
    return [](Mount& mount) {
        worked(jointedLever(oak, bronze), 90).draw()(mount);
        mount.clip.put(Picture().hitArea(box(mount.area)), mount.task<Click>().target).until(mount.rest);
        mount.hint = mount.mark;
    };
}

// Behind the second door is the tunnel that he dug: bare rock held up by timbers, dark but for his lantern far in,
// as the cave that it leads to is.
Prop mineDoor() {
    Prop way = door(oak.darker(0.2), iron);
    const Rect mouth{-112, -138, 224, 302};
    const Path rock = svg("M-84 164V-30Q-90-104-20-112Q52-118 78-60Q92-20 86 164z");
    way.contents = Picture()
                       .fill(box(mouth), rgb(0x2A2622))
                       .fill(rock, radial({4, 10}, 150, mix(stone.dark, lamplight, 0.22), rgb(0x0C0B0A)))
                       .add(timberPost(200, oak.darker()), {-58, 150}, 0.8)
                       .add(timberPost(200, oak.darker()), {58, 150}, 0.8)
                       .column(box({-76, -18, 152, 14}), oak.darker(), 1.5)
                       .glow(around({6, 30}, 60), lamplight.faded(0.5))
                       .ball({6, 30}, 6, amber, 1);
    return way;
}

void drawForecourt(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", temple({.accent = moss, .seed = 3}));
    scene.add(ivy(140, 120, foliage), {100, 90}).add(ivy(120, 100, foliage, 2), {560, 80});

    scene.onFloor("zoom5", {160, 372}, 190, {stoneDoor(sandstone, bronze), keyhole()});
    scene.passage("main2", {160, 300}, Sign::Up, {95, 200, 130, 170});
    scene.onFloor("zoom10", {585, 372}, 190, {mineDoor(), keyhole()});
    scene.passage("main4", {585, 300}, Sign::Up, {520, 200, 130, 170});

    const auto plinth = scene.add(pedestal(marble, 80), {360, 372});
    scene.on("zoom3", plinth[0], 0.5, 150, {litStatue(), inlay().kept()});
    scene.onFloor("zoom4", {360, 430}, 70, stoneChest(stone, bronze));
    scene.onWall("zoom6", {255, 180}, 66, stoneTablet().showing(clueRow(codes.strongbox)));
    scene.onWall("zoom11", {465, 180}, 62, poster(painted(0xB89A5A)).showing(wanted()));
    scene.onWall("zoom8", {360, 120}, 64, niche(sandstone));
    scene.onFloor("zoom9", {660, 450}, 96, {mailbox(painted(0x7A2A22), brass), inlay(), turningHandle().kept()});
    const auto altarTop = scene.add(altar(sandstone, 160), {250, 470});
    scene.on("zoom7", altarTop[0], 0.5, 86, {chest(walnut, bronze), dials(codes.chest)});
    scene.onFloor("zoom2", {470, 470}, 120, {dirtMound(painted(0x4A3A22)), tool(Motion::Strike)});
    scene.onFloor("zoom1", {80, 470}, 90, rocks());
}

// ---- The tomb

// A round glass window, dark while nothing is behind it: one of the panel's three telltales of the holder.
Picture telltale(double radius) {
    return Picture()
        .ball({}, radius + 5, bronze, 1.5)
        .fill(circle({}, radius), radial({-radius * 0.3, -radius * 0.3}, radius * 1.6, rgb(0x3A4650), rgb(0x10151A)))
        .stroke(arc({}, radius * 0.72, -150, -100), white.faded(0.55), 2.5);
}

// The pipe that runs from the panel's telltales up to the holder of three balls.
const Material pipe = bronze.darker(0.15);

// The panel is worked by the holder of three balls above it: under its keys three glass telltales, joined by a pipe to
// the holder, show a ball for each one set into it. They are windows, not places: nothing is put into them. A right
// code waits, with these ringed, until all three are in.
Fitting wiredKeys(const Code& code) {
    return [code](Mount& mount) {
        const Rect face = mount.area;
        const Rect strip = around(face.at(0.5, 0.86), 150, 48);
        Mount keys = mount;
        keys.area = {face.x, face.y, face.w, strip.y - 4 - face.y};
        keyBoard(code, {.columns = 5, .waitsOn = strip}).draw()(keys);
        mount.acted = keys.acted;
        mount.hint = keys.hint;

        const Picture& ball = mount.items[ball1];
        Picture holder;
        holder.dropShadow(box(strip, 12), 3).plate(strip, shrineStone, 12, 1.5);
        for (int place = 0; place < 3; ++place) holder.add(telltale(15), strip.cell(place, 3, 1).centre());
        mount.clip.put(holder);
        for (int place = 0; place < 3; ++place)
            mount.clip.put(ball, "ballIn" + std::to_string(place + 1)).at(strip.cell(place, 3, 1).centre(), 0.36);
    };
}

void drawTomb(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", shrine({.seed = 2}));
    scene.add(relief("lotus", shrineStone, 64, 96), {110, 200})
        .add(relief("snake-spiral", shrineStone, 64, 96), {610, 200});
    scene.add(seatedGuardian(shrineStone), {360, 380}, 0.9);
    // The panel's pipe, up the wall and into the side of the holder that works it.
    Path pipeway = line({249, 160}, {249, 118});
    pipeway.lineTo({314, 118});
    scene.add(Picture().add(tube(pipeway, 3.5, pipe)), {});

    scene.onFloor("zoom13", {360, 470}, 150, {reliquary(shrineStone, bronze), dials(codes.sarcophagus)});
    scene.onWall("zoom14", {360, 110}, 100, {carvedPanel(shrineStone, bronze), hollows()});
    scene.onWall("zoom15", {210, 200}, 80,
                 {puzzlePanel(bronze, gold).showing(onCard(clueRow(codes.chest))), wiredKeys(codes.panel)});
    scene.onWall("zoom16", {510, 200}, 80, plaque(bronze, ebony).showing(clueRow(codes.panel)));
    // In the panel's close-up, its pipe leaves the casing by the telltales and climbs the wall to the holder.
    Path riser = line({550, 333}, {604, 333});
    riser.lineTo({604, -20});
    art.screen("zoom15").extras().put(Picture().add(tube(riser, 12, pipe)).ball({552, 333}, 11, bronze, 1.5));
    scene.onFloor("zoom12", {170, 440}, 76, urn(shrineStone.lighter(0.1), ebony));
    scene.onFloor("zoom17", {560, 445}, 70, basket(pine, velvet));
    scene.passage("main3", {690, 300}, Sign::Right);
    // The way back to the forecourt is behind the player, as it is from every close-up.
    scene.passage("main1", {60, 452}, Sign::Down);
}

// ---- The fugitive's room

// Two square loops of eight that share their middle column; each turns about the button in its hollow.
Fitting starBoard() {
    const auto at = [](int column, int row) { return Point{(column - 2) * 64.0, (row - 1) * 64.0}; };
    return ringBoard({.faces = counters(numbers(13), brass),
                      .rings = {{.centre = at(1, 1), .button = at(1, 1), .colour = brass},
                                {.centre = at(3, 1), .button = at(3, 1), .colour = copper}},
                      .places = {at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0), at(0, 1), at(2, 1), at(4, 1),
                                 at(0, 2), at(1, 2), at(2, 2), at(3, 2), at(4, 2)},
                      .size = 50});
}

// His reading lamp: a stand with a seat for the doll, a switch on its front, and a paper screen behind it on which
// the doll's light throws the moons that he painted there.
const Rect lampScreen = around({0, -92}, 400, 150);
const Rect lampSeat = around({-50, 54}, 136);
const Rect lampSwitch = around({150, 124}, 64, 72);

Picture switchPlate(bool on) {
    const Rect plate = around({}, 52, 70);
    const Point knob{0, on ? -24.0 : 24.0};
    return Picture()
        .dropShadow(box(plate, 8), 3)
        .plate(plate, brass, 8)
        .recess(around({}, 14, 40), ebony, 6)
        .add(tube(line({}, knob), 9, marble))
        .ball(knob, 10, marble, 1.5);
}

Fitting lightSwitch() {
    return [](Mount& mount) {
        const Point at = mount.area.centre();
        mount.clip.put(switchPlate(true)).at(at).from(mount.first);
        // It stays live when the lamp is lit, to put it out again.
        mount.clip.put(Picture().hitArea(box(mount.area)), mount.task<Click>().target);
        mount.clip.put(Picture().glow(lampSeat.inset(-20), lamplight.faded(0.55)))
            .from(mount.first)
            .fadeIn(mount.first, mount.end);
        cueTap(mount, at + Point{10, 10});
        mount.acted = mount.first + 3;
        mount.hint = Picture().add(switchPlate(false), at);
    };
}

Subject readingLamp(const Code& moons) {
    const Rect stand{-210, 92, 420, 64};
    Picture body;
    body.dropShadow(box(lampScreen.inset(-14), 4), 6)
        .add(moulding(lampScreen.inset(-14), 14, walnut))
        .add(sheet(box(lampScreen), paper.darker(0.5)))
        .add(feet(lampScreen.inset(-14), 95, walnut))
        .contactShadow({0, stand.bottom()}, 440)
        .add(timber(stand, walnut))
        .stroke(line(stand.at(0, 0), stand.at(1, 0)), walnut.light, 3)
        .add(tube(svg("M-20 94Q40 84 90 96T150 100"), 6, ebony))
        .solid(ellipse(around({lampSeat.centre().x, stand.y + 2}, 150, 22)), brass)
        .add(switchPlate(false), lampSwitch.centre());
    Picture light;
    light.fill(box(lampScreen), radial(lampScreen.at(0.4, 1), 300, lamplight, paper.base))
        .glow(around(lampSeat.centre(), 260, 220), lamplight.faded(0.4));
    const Prop lamp{.body = body, .contents = light, .face = stand, .cavity = lampScreen.inset(12, 18)};
    return {lamp.showing(clueTiles(moons, walnut)), inlay(0, 125).in(lampSeat).kept(), lightSwitch().in(lampSwitch)};
}

void drawRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", cell({.seed = 5}));
    // Where he slept: a mat and blankets, his prison shirt thrown off, his washing hung up to dry.
    scene.add(strawMat(190), {170, 440});
    scene.add(stripedShirt(), {250, 430}, 0.5, 24).add(candles(), {575, 146}, 0.9);
    scene.add(strung({560, 70}, {700, 84}, 12, 46,
                     {Picture().add(icon("t-shirt", painted(0x8A7A5A)), {0, 18}, 0.22),
                      Picture().add(icon("loincloth", paper), {0, 14}, 0.18)}),
              {});
    const auto table = scene.add(workbench(pine.darker(0.2), 240), {470, 392});
    const auto shelf = scene.add(wallShelf(oak, 150), {560, 160});

    scene.onWall("zoom22", {120, 150}, 96, {puzzlePanel(walnut, brass), starBoard()});
    scene.onWall("zoom25", {235, 120}, 62, {wallSafe(iron, brass), dials(codes.safe)});
    scene.onWall("zoom20", {340, 140}, 66, {wallCabinet(oak, brass), inlay(0, 120, wheelPlace(5))});
    scene.onWall("zoom28", {445, 140}, 58,
                 {radio(walnut, brass).showing(onCard(cluePart(codes.radioLock, {2, 3}, true))), Fitting()});
    scene.on("zoom23", shelf[0], 0.3, 40, cushion(painted(0x6A4A8C), gold));
    scene.on("zoom26", shelf[0], 0.75, 56, {jewelBox(painted(0x2C4C9A), gold), hollows()});
    scene.onFloor("zoom21", {120, 438}, 50, cushion(painted(0x7A5A3A), gold));
    scene.onFloor("zoom40", {215, 438}, 56, basket(pine, ruby));
    scene.on("zoom24", table[0], 0.15, 60, readingLamp(codes.safe));
    scene.on("zoom30", table[0], 0.4, 50, {puzzleBox(walnut, gold), inlay()});
    scene.on("zoom32", table[0], 0.65, 46, tray(silver));
    scene.on("zoom33", table[0], 0.9, 46, folder());
    scene.onFloor("zoom18", {660, 465}, 76, {strongbox(iron, gold), dials(codes.strongbox)});
    scene.onFloor("zoom19", {655, 380}, 110, {cabinet(mahogany, brass), buttonSeat().kept(), tapToOpen()});
    scene.onFloor("zoom27", {500, 470}, 84, {drawers(walnut, brass), dials(codes.drawers)});
    scene.onFloor("zoom29", {410, 470}, 66, {floorSafe(), dials(codes.radioLock)});
    scene.onFloor("zoom31", {70, 470}, 76, {suitcase(leather, brass), keyhole()});
    scene.passage("main2", {300, 420}, Sign::Down);
}

// ---- The cave

// The way he went, round the edge of a map: from his broken chains through the temple, the tomb, his room and his camp,
// to the cave that he dug, and out. Each ninth of it shows a place of its own, so no two tiles can be mistaken, and
// the middle is left bare for the gap.
Picture escapeMap() {
    const Rect whole{0, 0, 300, 300};
    Picture map;
    map.fill(box(whole), flatLit(sandstone.lighter(0.25), whole));
    const std::vector<Point> stops{{50, 50},   {150, 50},  {250, 50}, {250, 150},
                                   {250, 250}, {150, 250}, {50, 250}, {50, 150}};
    for (std::size_t leg = 0; leg + 1 < stops.size(); ++leg) {
        const Point from = stops[leg];
        const Point to = stops[leg + 1];
        for (double step = 0.2; step < 0.85; step += 0.15) map.ball(from + (to - from) * step, 3.5, walnut, 0);
    }
    const std::vector<std::pair<std::string_view, Material>> places{
        {"crossed-chains", iron}, {"temple-gate", marble}, {"coffin", oak},          {"bed", ruby},
        {"campfire", amber},      {"war-pick", steel},     {"cave-entrance", stone}, {"footprint", soil}};
    for (std::size_t place = 0; place < places.size(); ++place)
        map.icon(places[place].first, around(stops[place], 66), places[place].second);
    return map;
}

void drawCave(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", cave({.seed = 3}));
    scene.add(crystals(jade), {660, 330}).add(crystals(amethyst), {60, 340});
    // Where he lay low: his lantern on a crate, a pick, and the planks he propped his tunnel with.
    scene.add(timberPost(290, oak.darker()), {40, 372}).add(timberPost(290, oak.darker()), {680, 372});
    scene.add(hangingLantern(80), {360, 40});
    scene.add(icon("war-pick", iron), {560, 395}, 0.6, 20).add(sacks(), {100, 430});

    const GapSlide& big = art.puzzle<GapSlide>("zoom35");
    // The picture is cut into the grid as it stands: top row q2 q1 q3, then q4 q5 q6 and q7 q8 q9.
    Symbols cells = cutUp(escapeMap(), 3, 3);
    cells[4] = Picture();
    const Symbols byPlace{cells[1], cells[0], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8]};
    const std::vector<Point> grid{{0.5, 0.17}, {0.17, 0.17}, {0.83, 0.17}, {0.17, 0.5}, {0.5, 0.5},
                                  {0.83, 0.5}, {0.17, 0.83}, {0.5, 0.83},  {0.83, 0.83}};
    const auto leftCrates = scene.add(crateStack(pine.darker(0.2), 2), {160, 390});
    scene.on("zoom35", leftCrates.back(), 0.5, 100,
             {puzzlePanel(stone, bronze),
              tileBoard({.faces = byPicture(byPlace, big.rules().goal), .places = grid, .size = 60})});

    const GapSlide& small = art.puzzle<GapSlide>("zoom38");
    Symbols marks = iconSymbols({"sun", "moon", "star-formation", "flame", "water-drop"});
    marks.insert(marks.begin() + 2, Picture());
    const std::vector<Point> hub{{0.5, 0.15}, {0.83, 0.38}, {0.5, 0.5}, {0.17, 0.38}, {0.7, 0.82}, {0.3, 0.82}};
    const auto rightCrates = scene.add(crateStack(pine.darker(0.3), 2), {565, 390});
    scene.on("zoom38", rightCrates.back(), 0.5, 100,
             {puzzleBox(walnut, bronze),
              tileBoard({.faces = counters(byPicture(marks, small.rules().goal), bronze), .places = hub, .size = 46})});

    scene.onFloor("zoom36", {250, 450}, 100, {chest(oak.darker(0.2), iron), dials(codes.caveChest)});
    scene.onFloor("zoom37", {470, 450}, 100, {stoneChest(stone, bronze), keyhole()});
    scene.onFloor("zoom34", {640, 460}, 70, bucket(iron));
    scene.onWall("zoom39", {360, 250}, 110, boardedHole(pine, stone));
    scene.passage("main1", {359, 446}, Sign::Down);
}

// ---- The evidence and the end

// The book is sealed shut. The first tap breaks the seal, whose halves fall away; the next opens the cover.
Fitting brokenSeal() {
    return [](Mount& mount) {
        const Point at = mount.area.centre();
        Picture seal;
        seal.add(padded(blob(around({}, 64), 3), ruby))
            .add(engraved(circle({}, 21), 1.6))
            .add(carved("fleur-de-lys", around({}, 30), ruby));
        const Rect band = around(at, 30, mount.area.h + 24);
        mount.clip.put(Picture().plate(band, ruby.darker(0.2), 2, 1.2))
            .until(mount.first + 10)
            .fadeOut(mount.first, mount.first + 10);
        for (const int side : {-1, 1}) {
            Picture half;
            half.within(box(Rect{side < 0 ? -40.0 : 0.0, -40, 40, 80}), seal)
                .stroke(svg("M2-34L-4-12L4 2L-3 16L2 34"), ruby.dark, 2);
            Pose fallen = posed(at + Point{side * 46.0, 70}, 1, side * 35.0);
            fallen.alpha = 0;
            mount.clip.put(half)
                .at(at)
                .until(mount.first + 12)
                .move(mount.first, mount.first + 12, fallen, Ease::QuadIn);
        }
        mount.clip.put(Picture().hitArea(box(around(at, 120))), mount.task<Click>().target).until(mount.rest);
        cueTap(mount, at + Point{10, 10});
        mount.acted = mount.first + 12;
        mount.hint = Picture().add(seal, at);
    };
}

// The ball of paper from his bin, smoothed out: the way he drew for himself, from the temple gate round to the cave.
const Rect mapPage = around({}, 380, 270);

Picture smoothedMap() {
    const Rect page = mapPage;
    Picture flat;
    flat.dropShadow(box(page), 4)
        .add(sheet(box(page), paper))
        .stroke(svg("M-190-40L-60-20L40-60L190-30M-80-135L-60-20L-70 135M60-135L40-60L70 135"), paper.dark.faded(0.5),
                1.5)
        .icon("temple-gate", around({-130, -60}, 80), walnut)
        .icon("cave-entrance", around({130, 40}, 90), walnut)
        // His way ends in the cave's mouth, an arrow and no cross: a cross on a map says "dig here".
        .stroke(svg("M-90-40C-40 60 30 54 92 38"), ink.faded(0.6), 3)
        .stroke(svg("M76 26L96 37L80 53"), ink.faded(0.6), 3)
        .add(handwriting({-170, 90, 200, 30}, 2));
    return flat;
}

Subject smoothedOut() {
    const Rect page = mapPage;
    const Leaf ball{.picture = Picture().add(crumpled(), {}, 3.4),
                    .open = Pose{.scaleX = 1.6, .scaleY = 1.6, .alpha = 0}};
    return {Prop{.body = Picture().contactShadow({0, 120}, 220),
                 .contents = smoothedMap(),
                 .leaves = {ball},
                 .face = around({}, 220),
                 .cavity = page.inset(30)},
            tapToOpen()};
}

// His record in the file: the face on the poster, over the number that he wore.
Picture record() {
    return Picture()
        .plate(around({-70, 0}, 110, 130), paper.darker(0.1), 3, 1.2)
        .add(people::bust(fugitive), {-70, 56}, 0.45)
        .add(handwriting({0, -50, 130, 100}, 4))
        .stroke(circle({95, 40}, 26), ruby.base.faded(0.8), 3);
}

// A board on which the proof comes together: once it is all there, what it shows appears at its head.
Subject evidenceBoard(const Picture& proof, const Picture& ground) {
    const Rect board = around({}, 620, 330);
    Picture body;
    body.dropShadow(box(board, 10), 6).plate(board, walnut, 10, 2).add(ground);
    const auto reveals = [proof](Mount& mount) {
        const Rect at = around(mount.area.at(0.5, 0.22), 300, 110);
        // What it shows stays on its card: a face is cut off at the card's edge, as a photograph would be.
        mount.clip.put(Picture().plate(at, paper, 4, 1.5).within(box(at.inset(4)), proof, posed(at.centre(), 0.8)))
            .from(mount.first)
            .fadeIn(mount.first, mount.first + 20);
        mount.acted = mount.first + 20;
    };
    return {Prop{.body = body, .face = board.inset(30), .cavity = board.inset(30)}, reveals};
}

// Cork with pins, for the case: the cover of the case and its photo are pinned to it.
Picture corkboard() {
    const Rect cork = around({}, 620, 330).inset(16);
    return Picture().plate(cork, painted(0xB08A5A), 4, 1).add(speckles(cork, 7));
}

// Green leather, as on a desk, for the papers he left behind.
Picture blotter() {
    const Rect leather = around({}, 620, 330).inset(16);
    return Picture().plate(leather, painted(0x2F5A44), 4, 1).stroke(box(leather.inset(12), 3), gold.base.faded(0.6), 2);
}

// The cover of the case, opened out on the board: the trays that it holds wait for what matches the samples.
Picture openCover() {
    return Picture().dropShadow(box(around({}, 84, 100), 6), 4).add(caseCover()).ball({-32, -40}, 5, ruby, 1.2);
}

Subject caught() {
    using people::Mood, people::Stance;
    const Rect room{-230, -300, 460, 300};
    const Point manAt = room.at(0.7, 1);
    const Fitting arrest =
        closingScene({{.look = people::figure(people::zik, {.stance = Stance::Pointing, .mood = Mood::Stern}),
                       .at = room.at(0.22, 1),
                       .size = 0.5},
                      {.look = people::figure(fugitive, {.stance = Stance::Running, .mood = Mood::Shocked}),
                       .at = manAt,
                       .size = 0.5,
                       .enters = posed(manAt + Point{80, 0}, 0.5),
                       .walk = 20,
                       .becomes = people::figure(fugitive, {.stance = Stance::HandsUp, .mood = Mood::Worried}),
                       .change = 20}},
                     {{"thief_gives_up", around(room.at(0.5, 0.15), 240, 70), manAt + Point{0, -170}, 24}});
    return {Prop{.body = Picture().hitArea(box(room))}, arrest};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", props::scroll(paper, ruby).showing(clueRow(codes.sarcophagus)));
    art.view("iner2", props::scroll(paper, emerald).showing(clueRow(codes.drawers)));
    art.view("iner5", props::scroll(paper, amber).showing(clueRow(codes.caveChest)));
    art.view("iner6", props::scroll(sandstone, sapphire).showing(art.goal("zoom38")));
    art.view("iner7", {props::book(painted(0x6A2A30), gold).showing(cluePart(codes.radioLock, {0, 1}, true)),
                       brokenSeal(), tapToOpen()});
    art.view("iner8", note().showing(art.goal("zoom22")));
    art.view("iner3", evidenceBoard(Picture()
                                        .icon("dna1", around({-60, 0}, 110), jade)
                                        .add(people::bust(fugitive, {.mood = people::Mood::Sly}), {80, 56}, 0.38),
                                    corkboard()));
    ScreenArt& samples = art.screen("iner3");
    samples.onWall("sampleMc1", {320, 318}, 205, {tray(silver, painted(0x2A4A6A)), inlay(0, 160)});
    samples.onWall("sampleMc2", {530, 318}, 205, {tray(silver, painted(0x4A2A3A)), inlay(-20, 160)});
    samples.extras()
        .put(Picture().add(framedPhoto()).ball({-34, -28}, 5, ruby, 1.2), "photoMc")
        .at({135, 165}, 1.3, -5);
    samples.extras().put(openCover(), "coverMc").at({135, 305}, 1.35, 4);
    art.view("iner4", evidenceBoard(Picture()
                                        .icon("footprint", around({-80, 0}, 80), soil)
                                        .icon("cave-entrance", around({0, -10}, 100), stone)
                                        .icon("temple-gate", around({90, 0}, 90), marble),
                                    blotter()));
    ScreenArt& papers = art.screen("iner4");
    papers.onWall("paperMc", {215, 262}, 150, smoothedOut());
    papers.onWall("fileMc", {480, 285}, 190, {folder(painted(0xD2A75C)).showing(record()), tapToOpen()});
    art.view("zoom41", caught().against(Picture()));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    Symbols keys = numbers(9);
    keys.push_back(digits(1).front());
    const Codes codes{.chest = art.code("zoom7", runes(7), icon("torch", amber)),
                      .sarcophagus = art.code("zoom13", animals(5), rolled(paper, ruby)),
                      .strongbox = art.code("zoom18", shapes(5), icon("colombian-statue", marble)),
                      .panel = sequenceOf(art, "zoom15", keys, icon("temple-gate", sandstone)),
                      .safe = art.code("zoom25", moons(), icon("matryoshka-dolls", rose)),
                      .drawers = art.code("zoom27", dicePips(9), diceMark()),
                      .radioLock = art.code("zoom29", tallies(5), icon("book-cover", painted(0x6A2A30))),
                      .caveChest = art.code("zoom36", romanNumerals(10), rolled(paper, amber))};
    drawForecourt(art, codes);
    drawTomb(art, codes);
    drawRoom(art, codes);
    drawCave(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level31
