// A prisoner has broken out and hidden in the ruins of a hill temple. Zik follows him from its forecourt down into the
// tomb, through the room where he slept, and out by the cave he dug, gathering what proves who he is.
#include "levels/zik/framework/art.h"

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

struct Codes {
    Code chest, sarcophagus, strongbox, panel, safe, drawers, radioLock, caveChest;
};

// ---- Items

Picture beadBracelet() {
    Picture beads;
    for (double angle = 0; angle < 360; angle += 30) beads.ball(polar(30, angle), 9, angle < 180 ? jade : gold, 1.2);
    return beads;
}

Picture crumpled() {
    const Path ball = svg("M-34-10L-20-34L6-38L30-24L38 2L26 30L-2 38L-30 26Z");
    return Picture()
        .solid(ball, paper, 2)
        .stroke(svg("M-20-20L4-6L-8 18M4-6L26-12M-26 6L-8 18L16 26"), paper.darker(0.45).base, 2);
}

Picture caseCover() {
    return Picture()
        .plate(around({}, 80, 96), painted(0x3A5A7A), 6, 2)
        .icon("magnifying-glass", around({0, -8}, 46), paper)
        .plate({-30, 26, 60, 12}, paper, 2, 1);
}

Picture framedPhoto() {
    return Picture().plate(around({}, 84, 72), silver, 6, 2).add(people::bust(fugitive), {0, 30}, 0.28);
}

void drawItems(LevelArt& art) {
    art.item(shovel, icon("spade", steel));
    art.item(fireTorch, icon("torch", amber));
    art.item(gateKey, key(bronze, Bow::Trefoil));
    art.item(button, pushButton(ruby));
    art.item(handle, items::lever(oak, bronze));
    art.item(postKey, key(steel, Bow::Square));
    art.items({ball1, ball2, ball3}, items::ball(marble));
    art.item(wheel, valveWheel(bronze));
    art.items({coin1, coin2, coin3, coin4}, coin(gold, "sun"));
    art.item(dollLamp, icon("matryoshka-dolls", rose));
    art.item(drawerScroll, icon("scroll-unfurled", paper));
    art.item(book, icon("book-cover", painted(0x6A2A30)));
    art.item(piece, gem(sapphire, Outline::Hexagon));
    art.item(caseKey, key(silver, Bow::Heart));
    art.item(bracelet, beadBracelet());
    art.item(caveScroll, icon("rolled-cloth", amber));
    art.item(chestKey, key(gold, Bow::Crown));
    art.item(tileScroll, icon("scroll-quill", sandstone));
    art.item(comb, icon("comb", amber));
    art.item(crushedPaper, crumpled());
    art.item(tombScroll, icon("tied-scroll", paper));
    art.item(cluePaper, paperScrap(paper, "star-formation"));
    art.item(cover, caseCover());
    art.item(photo, framedPhoto());
    art.item(file, icon("files", painted(0xD2A75C)));
}

// A clue on a card of its own, to be read inside something dark.
Picture onCard(const Picture& clue) {
    const Rect card = around({}, 320, 160);
    return Picture().dropShadow(box(card, 6), 4).plate(card, paper, 6, 1.5).fit(clue, card.inset(12));
}

// ---- The forecourt

// The wanted notice that brought Zik here.
Picture wanted() {
    return Picture().add(people::bust(fugitive, {.mood = people::Mood::Sly}), {0, 40}, 0.9);
}

void drawForecourt(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", temple({.accent = moss, .seed = 3}));
    scene.add(ivy(140, 120, foliage), {100, 90}).add(ivy(120, 100, foliage, 2), {560, 80});

    scene.onFloor("zoom5", {160, 372}, 190, {stoneDoor(sandstone, bronze), keyhole()});
    scene.passage("main2", {160, 300}, Sign::Up, {95, 200, 130, 170});
    scene.onFloor("zoom10", {585, 372}, 190, {door(oak.darker(0.2), iron), keyhole()});
    scene.passage("main4", {585, 300}, Sign::Up, {520, 200, 130, 170});

    const auto plinth = scene.add(pedestal(marble, 80), {360, 372});
    scene.on("zoom3", plinth[0], 0.5, 150, {statue(marble, "colombian-statue"), inlay(-30)});
    scene.onFloor("zoom4", {360, 430}, 70, stoneChest(stone, bronze));
    scene.onWall("zoom6", {255, 180}, 66, stoneTablet().showing(clueRow(codes.strongbox)));
    scene.onWall("zoom11", {465, 180}, 62, poster(painted(0xB89A5A)).showing(wanted()));
    scene.onWall("zoom8", {360, 120}, 64, niche(sandstone));
    scene.onFloor("zoom9", {660, 450}, 96, {mailbox(painted(0x7A2A22), brass), inlay(90).kept(), Fitting()});
    const auto altarTop = scene.add(altar(sandstone, 160), {250, 470});
    scene.on("zoom7", altarTop[0], 0.5, 86, {chest(walnut, bronze), dials(codes.chest)});
    scene.onFloor("zoom2", {470, 470}, 120, {dirtMound(painted(0x4A3A22)), tool(Motion::Strike)});
    scene.onFloor("zoom1", {80, 470}, 90, rocks());
}

// ---- The tomb

void drawTomb(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", shrine({.seed = 2}));
    scene.add(relief("lotus", shrineStone, 64, 96), {110, 200})
        .add(relief("snake-spiral", shrineStone, 64, 96), {610, 200});
    scene.add(seatedGuardian(shrineStone), {360, 380}, 0.9);

    scene.onFloor("zoom13", {360, 470}, 150, {reliquary(shrineStone, bronze), dials(codes.sarcophagus)});
    scene.onWall("zoom14", {360, 110}, 100, {carvedPanel(shrineStone, bronze), hollows()});
    scene.onWall(
        "zoom15", {210, 200}, 80,
        {puzzlePanel(bronze, gold).showing(onCard(clueRow(codes.chest))), keyBoard(codes.panel, {.columns = 5})});
    scene.onWall("zoom16", {510, 200}, 80, plaque(bronze, ebony).showing(clueRow(codes.panel)));
    scene.onFloor("zoom12", {170, 440}, 76, urn(shrineStone.lighter(0.1), ebony));
    scene.onFloor("zoom17", {560, 445}, 70, basket(pine, velvet));
    scene.passage("main3", {690, 300}, Sign::Right);
    scene.passage("main1", {40, 300}, Sign::Left);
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
const Rect lampSeat = around({-50, 32}, 136);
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
        mount.clip.put(Picture().overlay(ui::tapSign()), std::string(tapCueName))
            .at(at + Point{10, 10})
            .on(mount.rest)
            .hidden()
            .untouchable();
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
    return {lamp.showing(clueRow(moons)), inlay(0, 125).in(lampSeat).kept(), lightSwitch().in(lampSwitch)};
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
    scene.onWall("zoom20", {340, 140}, 66, {wallCabinet(oak, brass), inlay()});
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
    scene.onFloor("zoom19", {655, 380}, 110, {cabinet(mahogany, brass), inlay().kept(), Fitting()});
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
    scene.passage("main1", {359, 460}, Sign::Down);
}

// ---- The evidence and the end

// A tap on the paper itself reads it: the glass passes over it and stays, to show that it has been read.
Fitting readThrough() {
    return [](Mount& mount) {
        mount.clip.put(Picture().hitArea(box(mount.area)), mount.task<Click>().target).until(mount.rest);
        mount.clip.put(Picture().icon("magnifying-glass", around({}, 60), ink.faded(0.8)))
            .at(mount.area.at(0.2, 0.3))
            .move(mount.first, mount.first + 10, posed(mount.area.at(0.75, 0.7)), Ease::QuadInOut)
            .from(mount.first);
        mount.clip.put(Picture().overlay(ui::tapSign()), std::string(tapCueName))
            .at(mount.area.centre() + Point{10, 10})
            .on(mount.rest)
            .hidden()
            .untouchable();
        mount.acted = mount.first + 10;
        mount.hint = Picture().hitArea(box(mount.area));
    };
}

// A corkboard on which the proof comes together: once it is all pinned up, what it shows appears on it.
Subject evidenceBoard(const Picture& proof) {
    const Rect board = around({}, 620, 330);
    Picture body;
    body.dropShadow(box(board, 10), 6).plate(board, walnut, 10, 2).plate(board.inset(16), painted(0xB08A5A), 4, 1);
    const auto reveals = [proof](Mount& mount) {
        const Rect at = around(mount.area.at(0.5, 0.22), 300, 110);
        mount.clip.put(Picture().plate(at, paper, 4, 1.5).add(proof, at.centre(), 0.8))
            .from(mount.first)
            .fadeIn(mount.first, mount.first + 20);
        mount.acted = mount.first + 20;
    };
    return {Prop{.body = body, .face = board.inset(30), .cavity = board.inset(30)}, reveals};
}

Subject caught() {
    const Rect room{-230, -300, 460, 300};
    const auto arrest = [room](Mount& mount) {
        const Point zikAt = room.at(0.22, 1);
        const Point manAt = room.at(0.7, 1);
        mount.clip.put(people::figure(people::zik, {.stance = people::Stance::Pointing, .mood = people::Mood::Stern}))
            .at(zikAt, 0.5);
        mount.clip.put(people::figure(fugitive, {.stance = people::Stance::Running, .mood = people::Mood::Shocked}))
            .at(manAt + Point{80, 0}, 0.5)
            .move(mount.first, mount.first + 20, posed(manAt, 0.5), Ease::QuadOut)
            .until(mount.first + 20);
        mount.clip.put(people::figure(fugitive, {.stance = people::Stance::HandsUp, .mood = people::Mood::Worried}))
            .at(manAt, 0.5)
            .from(mount.first + 20);
        mount.clip.put(speech("thief_gives_up", around(room.at(0.5, 0.15), 240, 70), manAt + Point{0, -170}), "txt1")
            .from(mount.first + 24);
    };
    return {Prop{.body = Picture().hitArea(box(room))}, arrest};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", props::scroll(paper, ruby).showing(clueRow(codes.sarcophagus)));
    art.view("iner2", props::scroll(paper, emerald).showing(clueRow(codes.drawers)));
    art.view("iner5", props::scroll(paper, amber).showing(clueRow(codes.caveChest)));
    art.view("iner6", props::scroll(sandstone, sapphire).showing(art.goal("zoom38")));
    art.view("iner7", {props::book(painted(0x6A2A30), gold).showing(cluePart(codes.radioLock, {0, 1}, true)), Fitting(),
                       Fitting()});
    art.view("iner8", note().showing(art.goal("zoom22")));
    art.view("iner3", evidenceBoard(Picture()
                                        .icon("dna1", around({-60, 0}, 110), jade)
                                        .add(people::bust(fugitive, {.mood = people::Mood::Sly}), {80, 60}, 0.7)));
    ScreenArt& samples = art.screen("iner3");
    samples.onWall("sampleMc1", {230, 300}, 120, {tray(silver, painted(0x2A4A6A)), inlay()});
    samples.onWall("sampleMc2", {490, 300}, 120, {tray(silver, painted(0x4A2A3A)), inlay(-20)});
    samples.extras().put(framedPhoto(), "photoMc").at({150, 150}, 0.9, -6);
    art.view("iner4", evidenceBoard(Picture()
                                        .icon("footprint", around({-80, 0}, 80), soil)
                                        .icon("cave-entrance", around({0, -10}, 100), stone)
                                        .icon("temple-gate", around({90, 0}, 90), marble)));
    ScreenArt& papers = art.screen("iner4");
    papers.onWall("paperMc", {230, 300}, 120, {note(paper), readThrough()});
    papers.onWall("fileMc", {490, 300}, 120, {folder(painted(0xD2A75C)), readThrough()});
    art.view("zoom41", caught().against(Picture()));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    Symbols keys = numbers(9);
    keys.push_back(digits(1).front());
    const Codes codes{.chest = art.code("zoom7", runes(7), icon("torch", amber)),
                      .sarcophagus = art.code("zoom13", animals(5), icon("tied-scroll", paper)),
                      .strongbox = art.code("zoom18", shapes(5), icon("colombian-statue", marble)),
                      .panel = sequenceOf(art, "zoom15", keys, icon("temple-gate", sandstone)),
                      .safe = art.code("zoom25", moonPhases(7), icon("matryoshka-dolls", rose)),
                      .drawers = art.code("zoom27", dicePips(9), icon("scroll-unfurled", paper)),
                      .radioLock = art.code("zoom29", tallies(5), icon("book-cover", painted(0x6A2A30))),
                      .caveChest = art.code("zoom36", romanNumerals(10), icon("rolled-cloth", amber))};
    drawForecourt(art, codes);
    drawTomb(art, codes);
    drawRoom(art, codes);
    drawCave(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level31
