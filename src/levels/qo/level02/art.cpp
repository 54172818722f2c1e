// The gold has left a locked vault. Qo works her way through the bank, opens the vault with the manager's own prints,
// and finds the tunnel to his cellar.
#include "levels/qo/level02/art.h"

#include "art/comic.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/level02/room.h"

namespace vantorels::levels::qo::level02 {
namespace {

using namespace art;
using ui::Sign;

const DialStyle knobs{.form = DialStyle::Form::Knob};
constexpr Rect wideRoom{26, 44, 666, 286};

// By what each opens.
struct Codes {
    explicit Codes(const LevelArt& art)
        : postBox(art.code("zoom3", animals(6), icon("envelope", ruby))),
          alarmBox(art.code("zoom5", weather(6), icon("power-lightning", amber))),
          hallSafe(art.code("zoom10", cardSuits(), icon("greek-temple", jade))),
          lostCase(art.code("zoom14", numbers(9), icon("briefcase", pine))),
          till(art.code("zoom16", numbers(9), icon("two-coins", copper))),
          tellersBox(art.code("zoom18", chess(), icon("feather", amethyst))),
          terminal(art.code("zoom22", letters("VBEATLUS"), icon("laptop", iron))),
          depositBox(art.code("zoom31", iconSymbols({"sun", "moon"}, {amber, sapphire}), icon("padlock", brass))),
          oldSafe(art.code("zoom33", shapes(6), icon("full-folder", pine))),
          keyBox(art.code("zoom39", gems(6), icon("piggy-bank", rose))),
          password(art.code("zoom46", letters("CASIUORT"), icon("book-cover", ruby))),
          pin(art.code("zoom47", digits(), icon("cash", gold))),
          cashSafe(art.code("zoom49", romanNumerals(8), icon("banknote", emerald))),
          managersCase(art.code("zoom52", clockHands(12), icon("pocket-watch", copper))),
          cupboard(art.code("zoom54", digits(), icon("money-stack", emerald))),
          travelBag(art.code("zoom55", arrows(4), icon("sailboat", sapphire))),
          officeKeys(sequenceOf(art, "zoom30", letters("1234567890"), icon("crown", gold))),
          tallyKeys(sequenceOf(art, "zoom37",
                               {coin(gold, "crown"), icon("cut-diamond", sapphire),
                                Picture().fit(goldBars(2), around({}, 100)), icon("banknote", emerald)},
                               icon("abacus", pine))),
          vaultKeys(sequenceOf(art, "zoom40", letters(10), icon("finger-print", glass))) {}

    Code postBox, alarmBox, hallSafe, lostCase, till, tellersBox, terminal, depositBox, oldSafe, keyBox, password, pin,
        cashSafe, managersCase, cupboard, travelBag, officeKeys, tallyKeys, vaultKeys;
};

// ---- Scenes

Place bankFront() {
    constexpr Material ashlar = painted(0x8C8270);
    Picture portico;
    portico.add(pillar(marble.darker(0.15), 226), {236, 342}).add(pillar(marble.darker(0.15), 226), {482, 342});
    portico.solid(polygon({{186, 100}, {359, 40}, {532, 100}}), marble.darker(0.2))
        .solid(polygon({{232, 95}, {359, 51}, {486, 95}}), ashlar.darker(0.3), 1.2);
    portico.plate({190, 98, 338, 22}, marble.darker(0.15), 2).add(fretwork({200, 103, 318, 12}, gold.dark));
    portico.icon("scales", around({359, 76}, 34), gold).plate({262, 334, 194, 12}, marble.darker(0.25), 2);
    return exterior(
        {.facades = {{.finish = {Pattern::Ashlar, ashlar}, .left = 52, .right = 666, .top = 96, .roof = Roof::Cornice}},
         .pavement = 48,
         .dressing = portico,
         .lamps = Picture().add(streetLamp(), {34, 392}).add(streetLamp(), {684, 392}),
         .seed = 6});
}

void drawStreet(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", bankFront());
    scene.add(puddle(150, lamplight), {440, 436});
    scene.onFloor("puzz8v", {359, 336}, 200, frontDoors());
    scene.passage("main2", {359, 280}, Sign::Up, {290, 150, 138, 185});
    scene.onWall("zoom8", {482, 248}, 54, {reader(brass, "lion"), keyhole()});
    scene.onWall("zoom6", {132, 176}, 108, ringPanel());
    scene.onWall("zoom7", {132, 272}, 90, {hatch(painted(0x6E1F28)), hollows({}, 180)});
    scene.onWall("zoom4", {588, 168}, 96, grime().showing(clueRow(codes.alarmBox)));
    scene.onWall("zoom5", {588, 262}, 76, {fuseBox(), dials(codes.alarmBox)});
    scene.onFloor("zoom3", {594, 446}, 112, {mailbox(), dials(codes.postBox)});
    scene.onFloor("zoom1", {150, 446}, 92,
                  Subject(suitcase(), Fitting{}, removed(envelope().closed(), {240, 120})).opensIn(1));
    scene.flat("zoom2", {262, 440}, 72,
               Subject(note().showing(clueRow(codes.postBox)))
                   .against(texture({Pattern::Cobbles, slate}, viewRect).add(art::vignette())));
}

Picture founder() {
    return comic::burst(painted(0x4A3A22))
        .add(people::bust(people::banker, {.mood = people::Mood::Sly}), {359, 482}, 1.4);
}

void drawHall(LevelArt& art, const Codes& codes) {
    ScreenArt& scene =
        art.scene("main2", interior({.wall = {Pattern::Ashlar, painted(0xA39272)},
                                     .floor = {Pattern::Chequer, {rgb(0xC9C0A8), rgb(0x6F7566), rgb(0x27403A)}},
                                     .ceiling = Ceiling::Coffered,
                                     .dado = Finish{Pattern::Panelling, painted(0x24483E)},
                                     .table = walnut,
                                     .gloom = 0.6,
                                     .back = wideRoom,
                                     .dressing = Picture().add(carpet(velvet, 150, 140), {359, 408}),
                                     .seed = 2}));
    const auto door = [&](const std::string& clip, const std::string& to, double x, const Prop& prop) {
        scene.onFloor(clip, {x, 332}, 172, prop);
        scene.passage(to, {x, 262}, Sign::Up, {x - 40, 170, 80, 160});
    };
    door("cashroom", "main4", 92, bankDoor(painted(0x46586E), "money-stack"));
    door("puzm2", "main3", 359, bankDoor(oak, "gold-stack"));
    door("manroom", "main5", 626, bankDoor(mahogany, "crown"));
    scene.onWall("zoom42", {163, 244}, 46, {reader(brass, "money-stack"), seated()});
    scene.onWall("zoom21", {430, 244}, 46, {reader(silver, "gold-stack"), seated()});
    scene.onWall("zoom30", {555, 244}, 46,
                 {reader(gold, "crown"), inlay(0, 160), keyBoard(codes.officeKeys, {.columns = 4})});

    // The bank's crest: its temple within one wreath, with no round shape beside it that reads as an empty place.
    scene.onWall(
        "zoom66", {92, 114}, 74,
        plaque().showing(
            Picture().icon("laurels", around({}, 200), bronze).icon("greek-temple", around({0, -4}, 96), bronze)));
    scene.onWall("zoom17", {184, 104}, 72,
                 painting(framedView(Distance::Sea, Sky::Dusk, 280, 200)).showing(clueTiles(codes.tellersBox)));
    scene.onWall("zoom10", {272, 104}, 68, {wallSafe(painted(0x2F5A48)), dials(codes.hallSafe)});
    scene.onWall("zoom67", {359, 110}, 68, Prop{.body = wallClock().closed()});
    scene.onWall("zoom15", {448, 104}, 70, grilleBoard(codes.till));
    scene.onWall("zoom13", {536, 104}, 68,
                 poster(painted(0x2F5A48)).showing(clueCounted(codes.lostCase, "crown-coin", gold, 1)));
    scene.onWall("zoom65", {614, 110}, 72, Prop{.body = painting(founder()).closed()});
    scene.onWall("zoom11", {238, 184}, 92, coinSlidePanel());
    scene.onWall("zoom19", {490, 184}, 92, symbolPanel(art));
    scene.onFloor("zoom20", {254, 338}, 92, {vendingMachine(painted(0x8A6A2A)), bigButton(ruby, true)});
    scene.onFloor("zoom12", {492, 338}, 74, {cabinet(), keyhole()});

    const auto counterTop = scene.add(counter(mahogany, 260), {140, 512}, 0.95)[0];
    scene.on("zoom22", counterTop, 0.17, 70,
             {computer().showing(clueRow(codes.hallSafe)),
              dials(codes.terminal, {.listsFaces = DialStyle::Listing::OverDials})});
    scene.on("zoom16", counterTop, 0.52, 66, {cashRegister(), dials(codes.till)});
    scene.on("zoom18", counterTop, 0.86, 56, {strongbox(painted(0x6E1F28), brass), dials(codes.tellersBox)});
    const auto seat = scene.add(sofa(painted(0x24483E), 170), {624, 474})[0];
    scene.on("zoom14", seat, 0.5, 68, {briefcase(), dials(codes.lostCase)});
    scene.onFloor("zoom9", {484, 464}, 76, basket(oak, painted(0x2F5A48)));
    scene.passage("main1", {359, 446}, Sign::Down);
    scene.extras().put(popUp("qo2_hall"), "main2pop");
}

Symbols memorySymbols() {
    return iconSymbols({"crown", "anchor", "lion", "cut-diamond", "scales"});
}

Picture cardBack() {
    return icon("greek-temple", gold);
}

// The memory tiles' rule, on a card beside them, read from the top: three tiles of the symbol with three dots stay
// up, as do two of one with two dots; three unlike tiles turn red, and all three go face down again.
Picture memoryRule() {
    const Symbols faces = memorySymbols();
    const auto tile = [](Picture& card, Point at, const Picture& face, const Material& edge) {
        const Rect area = around(at, 26, 32);
        card.plate(area, paper, 3, 1.2).stroke(box(area, 3), edge.base, 2).fit(face, area.inset(4));
    };
    const auto dots = [](Picture& card, Point at, int count) {
        for (int n = 0; n < count; ++n) card.ball(at + Point{(n - (count - 1) / 2.0) * 10, 0}, 3.5, gold, 1);
    };
    const auto kept = [](Picture& card, Point at) {
        card.ball(at, 12, emerald, 1.2).add(ui::sign(Sign::Tick, ink), at, 0.16);
    };
    const Rect area = around({}, 132, 256);
    Picture card = Picture().plate(area, ebony.lighter(0.1), 10, 2).stroke(box(area.inset(5), 7), gold.base, 1.5);
    // Three alike stay up.
    for (int n = 0; n < 3; ++n) tile(card, {-42.0 + 28 * n, -92}, faces[3], emerald);
    dots(card, {-14, -66}, 3);
    kept(card, {46, -92});
    // Two alike stay up.
    for (int n = 0; n < 2; ++n) tile(card, {-28.0 + 28 * n, -30}, faces[1], emerald);
    dots(card, {-14, -4}, 2);
    kept(card, {46, -30});
    card.stroke(line({-54, 12}, {54, 12}), gold.base.faded(0.5), 1.5);
    // Three unlike: all three turn back.
    for (int n = 0; n < 3; ++n) tile(card, {-42.0 + 28 * n, 44}, faces[n * 2], ruby);
    card.ball({46, 44}, 12, ruby, 1.2).add(ui::sign(Sign::Close), {46, 44}, 0.14);
    card.add(ui::sign(Sign::Down, gold.light), {-14, 76}, 0.2);
    for (int n = 0; n < 3; ++n) {
        const Rect back = around({-42.0 + 28 * n, 104}, 26, 32);
        card.plate(back, sapphire, 3, 1.2).fit(cardBack(), back.inset(5));
    }
    return card;
}

void drawStrongroom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", interior({.wall = {Pattern::Panelling, painted(0x2C3F5E)},
                                                    .floor = {Pattern::Flagstones, slate},
                                                    .ceiling = Ceiling::Lamps,
                                                    .trim = brass.darker(0.3),
                                                    .light = tubeLight,
                                                    .gloom = 0.6,
                                                    .back = wideRoom}));
    scene.onWall("zoom31", {86, 108}, 76,
                 {wallSafe(steel), dials(codes.depositBox, {.form = DialStyle::Form::Knob, .columns = 4})});
    scene.onWall("zoom28", {184, 106}, 80, hatch(painted(0x8A6A2A)));
    scene.onWall("zoom36", {280, 104}, 76, note().showing(ledger(codes.tallyKeys)));
    scene.onWall(
        "zoom37", {372, 104}, 76,
        {puzzlePanel(painted(0x6E1F28)), keyBoard(codes.tallyKeys, {.form = KeyBoard::Form::Round, .columns = 2})});
    scene.onWall("zoom32", {464, 104}, 76, {puzzlePanel(painted(0x2F5A48)), pairBoard(memorySymbols(), 4, cardBack())});
    art.screen("zoom32").extras().put(memoryRule()).at(Point{634, 262}).untouchable();
    scene.onWall("zoom24", {548, 106}, 72, wallCabinet());
    scene.onWall("zoom34", {624, 108}, 72, wallHook());

    const auto rack = scene.add(metalRack(steel.darker(), 150, 2), {122, 346});
    scene.on("zoom23", rack[0], 0.3, 70, tray());
    scene.add(books(44, 3), rack[0].at(0.8));
    scene.on("zoom25", rack[1], 0.26, 54, jewelBox());
    scene.on("zoom39", rack[1], 0.74, 60, {strongbox(), dials(codes.keyBox)});
    scene.onFloor("adoor", {359, 334}, 206, vaultEntrance());
    scene.passage("main6", {359, 250}, Sign::Up, {290, 180, 138, 140});
    scene.onWall("zoom40", {490, 200}, 54,
                 {reader(silver, "finger-print"), inlay(0, 170), keyBoard(codes.vaultKeys, {.columns = 4})});
    scene.onWall("zoom41", {490, 264}, 54, handReader());
    const auto side = scene.add(sideboard(walnut, 150), {606, 346})[0];
    scene.on("zoom38", side, 0.5, 108, pigScanner(codes.keyBox));

    scene.onFloor("zoom33", {84, 462}, 104, {floorSafe(), dials(codes.oldSafe)});
    scene.onFloor("zoom26", {208, 440}, 76, sack());
    scene.onFloor("zoom29", {526, 462}, 84, flowerPot(marble));
    scene.onFloor("zoom27", {432, 440}, 62, bucket(brass));
    scene.onFloor(
        "zoom35", {636, 464}, 112,
        {urn(),
         tool(Motion::Strike,
              crack({-30, -60}, {20, 60}, 2).add(crack({-6, -4}, {60, -26}, 5)).add(crack({0, 10}, {-56, 36}, 7)))});
    scene.passage("main2", {340, 446}, Sign::Down);
    scene.extras().put(popUp("qo2_prints"), "main3pop");
}

void drawCashRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", office({.wall = painted(0x7A6A48),
                                                  .wallPattern = Pattern::Brick,
                                                  .floor = painted(0x4E5A52),
                                                  .floorPattern = Pattern::Tiles,
                                                  .seed = 3}));
    scene.onWall("zoom43", {150, 130}, 104, tokenPathPanel());
    scene.onWall("zoom44", {272, 112}, 78, {vent(), tool(Motion::Turn, screws())});
    scene.onWall("zoom45", {390, 140}, 104, gaugePanel());
    scene.onWall("zoom49", {556, 136}, 86, {wallSafe(), dials(codes.cashSafe)});
    const auto top = scene.add(desk(oak, 260), {226, 352})[0];
    scene.on("zoom46", top, 0.24, 78,
             {computer().showing(cluePart(codes.pin, {0, 1})), inlay(),
              dials(codes.password, {.columns = 7, .listsFaces = DialStyle::Listing::OverDials})});
    scene.on("zoom51", top, 0.74, 66, noteCounter(codes.cupboard));
    scene.onFloor("zoom48", {436, 344}, 104, {drawers(painted(0x2F6A48), steel), keyhole()});
    scene.onFloor("zoom47", {570, 344}, 134, {atm(), dials(codes.pin)});
    const auto near = scene.add(table(walnut, 170), {560, 510})[0];
    scene.on("zoom50", near, 0.4, 84, {laptop().showing(clueRow(codes.officeKeys)), inlay()});
    scene.add(books(36, 5), near.at(0.86));
    scene.passage("main2", {359, 446}, Sign::Down);
}

// A print as it comes to light: a smudge, a faint shape, a cloud of powder, and at last a clear mark.
Picture smudge() {
    return Picture().glow(around({}, 130, 140), ink.faded(0.3));
}

Picture faint(std::string_view print, double alpha, double size) {
    return smudge().icon(print, around({}, size), ink.faded(alpha));
}

Subject mirrorWithHandPrint() {
    const Prop mirror = dustyMirror(gold);
    Picture dusted =
        faint("hand", 0.3, 130).glow(around({}, 190, 150), ink.faded(0.85)).add(speckles(around({}, 140, 120)));
    return {Prop{.body = mirror.opened().closed(), .face = mirror.face, .cavity = mirror.cavity},
            forensics(Motion::Hold, smudge()), forensics(Motion::Pour, faint("hand", 0.2, 130)),
            forensics(Motion::Wipe, dusted), forensics(Motion::Hold, faint("hand", 0.9, 130))};
}

// The manager's jewel box, dusted for prints on its side: the print that the tape lifts lies there, where it was
// found, and not over the lid's ornament.
Prop printedBox(const Codes& codes) {
    Prop box = jewelBox(painted(0xC9B68A)).showing(clueSlip(codes.vaultKeys));
    box.rewardScale = 1;
    box.madeRoom = around(box.face.centre() - Point{30, 0}, 104, 72);
    return box;
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main5", parlour({.wall = painted(0x5A2230), .accent = painted(0x8A6A2A), .seed = 4}));
    scene.onWall("zoom54", {132, 140}, 80, {wallCabinet(walnut), dials(codes.cupboard)});
    scene.onWall("zoom57", {232, 140}, 88,
                 painting(framedView(Distance::Sea, Sky::Day, 280, 200)).showing(clueTrail(codes.travelBag)));
    scene.onWall("zoom59", {352, 160}, 120, banknotePanel());
    scene.onWall("zoom56", {476, 146}, 88, mirrorWithHandPrint());
    scene.onFloor("zoom58", {594, 344}, 190, grandfatherClock());
    scene.onFloor("zoom53", {146, 346}, 118, {drawers(mahogany), keyhole()});
    scene.add(armchair(leather), {370, 352}, 1.05);
    const auto top = scene.add(desk(mahogany, 250), {370, 412}, 1.05)[0];
    scene.add(tableLamp(painted(0x2F7A52)), top.at(0.88));
    scene.on("zoom52", top, 0.16, 68, {briefcase(leather, brass), dials(codes.managersCase, knobs)});
    scene.on("zoom60", top, 0.62, 56,
             {printedBox(codes), forensics(Motion::Hold, smudge()),
              forensics(Motion::Hold, faint("finger-print", 0.85, 90)), [](Mount&) {}, bigButton(ruby, true)});
    scene.onFloor("zoom55", {140, 456}, 104, {suitcase(painted(0x35507A)), dials(codes.travelBag, knobs)});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawVault(LevelArt& art) {
    ScreenArt& scene = art.scene("main6", vault());
    for (const double x : {152.0, 566.0}) {
        const auto shelves = scene.add(metalRack(steel.darker(), 140, 3), {x, 346});
        scene.add(cobweb(36), shelves[0].at(0.04) + Point{0, 6});
    }
    for (int step = 0; step < 3; ++step)
        scene.add(icon("boot-prints", soil.dark.faded(0.8)), {470.0 - 42 * step, 440.0 - 34 * step}, 0.42 - 0.06 * step,
                  -50);

    scene.onFloor("zoom61", {359, 346}, 250, tunnelMouth());
    scene.extras().put(passageArrow(Sign::Up)).at(Point{359, 276}).untouchable();
    scene.passage("main3", {359, 446}, Sign::Down);
}

// ---- Inner views

Picture routePlan() {
    Picture plan;
    for (int dash = 0; dash < 12; ++dash)
        plan.fill(circle({-82.0 + 15 * dash, 52 - 0.9 * (dash - 5.5) * (dash - 5.5)}, 4), ruby.dark);
    plan.icon("greek-temple", around({-120, -14}, 86), ink).icon("spade", around({0, 10}, 48), ink);
    return plan.icon("house", around({120, -14}, 80), ink)
        .text("?", around({120, -76}, 44), {.size = 40, .color = ruby.dark});
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", note().showing(clueRow(codes.terminal)));
    const Picture disc = Picture()
                             .dropShadow(circle({}, 166), 8)
                             .ball({}, 166, copper, 3)
                             .solid(sector({}, 146, 152), copper.darker(), 1)
                             .add(bothSides(flourish({0, -104}, 130, gold).add(flourish({0, 104}, 130, gold))));
    art.view("iner2", Prop{.body = disc, .cavity = around({}, 260, 140)}.showing(clueSlip(codes.managersCase)));
    art.view("iner4", chest(pine, brass));
    art.view("iner5", note(marble).showing(clueRow(codes.depositBox)));
    art.view("iner6", treasureMap().showing(routePlan()));
    art.view("iner7", folder().showing(clueStairs(codes.oldSafe)));

    Picture flyleaf = sheet(box(around({}, 250, 190)), paper).icon("philosopher-bust", around({0, -6}, 130), ink);
    flyleaf.solid(polygon({{125, 51}, {81, 95}, {81, 51}}), paper.darker(0.15), 1.5);
    art.view("iner8",
             Subject(book(painted(0xB02630)).showing(clueRow(codes.password)), Fitting{}, removed(flyleaf, {-260, -30}))
                 .opensIn(1));

    Picture cardBack = Picture().dropShadow(box(around({}, 460, 290), 22), 8).plate(around({}, 460, 290), gold, 22, 3);
    cardBack.fill(box({-228, -112, 456, 52}), ebony.base).icon("greek-temple", around({180, 96}, 56), gold.dark);
    art.view("iner9", Prop{.body = cardBack, .cavity = {-200, -42, 340, 166}}.showing(cluePart(codes.pin, {2, 3, 4})));

    const Rect blotter = around({}, 590, 330);
    art.view("iner10",
             Prop{.body = Picture().plate(blotter, painted(0x24483E), 12).add(cornerCaps(blotter, 40, brass))})
        .extras()
        .put(foldedNotes(codes.cashSafe), "puzin10")
        .at(Point{359, 232});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes(art);
    drawStreet(art, codes);
    drawHall(art, codes);
    drawStrongroom(art, codes);
    drawCashRoom(art, codes);
    drawOffice(art, codes);
    drawVault(art);
    drawInnerViews(art, codes);
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level02
