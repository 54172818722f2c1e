// The harbour tavern by night: the smoky taproom with its long bar and its one-armed bandit, the back room where the
// card players sit under one lamp and the informer waits for his price, and the cellar of barrels under the trapdoor.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level11/art.h"
#include "levels/pd/level11/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level11 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code cashBox, bank, bolts, cage, barrel;
};

// ---- Playing cards: a white card for each, with its corner rank and its suit, red or black and shaped apart.

constexpr std::string_view cardNames[] = {"card-king-hearts",   "card-7-clubs",    "card-ace-spades",
                                          "card-jack-diamonds", "card-2-diamonds", "card-queen-clubs",
                                          "card-9-hearts",      "card-10-spades"};

Picture playingCard(std::string_view name) {
    const bool red = name.find("hearts") != std::string_view::npos || name.find("diamonds") != std::string_view::npos;
    const Rect card = around({}, 70, 98);
    return Picture()
        .dropShadow(box(card, 7), 3)
        .solid(box(card, 7), paper, 2)
        .icon(name, around({}, 92), red ? rgb(0xB8202A) : rgb(0x141418));
}

Symbols playingCards() {
    Symbols cards;
    for (const std::string_view name : cardNames) cards.push_back(playingCard(name));
    return cards;
}

Codes codesOf(const LevelArt& art) {
    return {.cashBox = art.code("zoom5", dicePips(6), icon("rolling-dices", paper)),
            .bank = art.code("zoom8", playingCards(), icon("poker-hand", paper)),
            .bolts = sequenceOf(art, "zoom11", numbers(5), icon("bolt-drop", barBrass)),
            .cage = art.code("zoom14", digits(), icon("wine-bottle", wineRed)),
            .barrel = art.code("zoom15", tallies(9), icon("barrel", tarredOak))};
}

// ---- Items

Picture coinPicture() {
    return art::coin(silver, "anchor");
}

// The card club's brass token, stamped with a spade and holed for the door's slot.
Picture tokenPicture() {
    return Picture()
        .dropShadow(svg("M-40-30H40L50 0L40 30H-40L-50 0z"), 3)
        .solid(svg("M-40-30H40L50 0L40 30H-40L-50 0z"), barBrass, 2)
        .stroke(svg("M-34-22H34L42 0L34 22H-34L-42 0z"), barBrass.dark, 1.5)
        .icon("spades", around({}, 40), barBrass.dark);
}

// A matchbox with a blue label and a gull on it, the ring's mark. Its tray stands out of the sleeve at one end, where
// the red heads of the matches show, so that it is plainly a box of matches and not a card.
Picture matchboxPicture() {
    const Rect sleeve{-56, -32, 92, 64};
    const Rect tray{20, -27, 36, 54};
    Picture matches;
    matches.dropShadow(art::box(sleeve.united(tray), 4), 3)
        .solid(art::box(tray, 3), painted(0xB08050), 1.6)
        .recess(tray.inset(4, 4), painted(0x7A5030), 1, 1);
    for (int match = 0; match < 4; ++match) {
        const double y = -15 + match * 10.0;
        matches.stroke(line({36, y}, {46, y}), painted(0xE8C890).base, 4).ball({47, y}, 5, wineRed, 1.2);
    }
    return matches.solid(art::box(sleeve, 4), painted(0x2A4A8A), 2)
        .plate(sleeve.inset(10, 8), paper, 3, 1.2)
        .icon("seagull", around(sleeve.centre(), 38), ink)
        .fill(art::box({sleeve.x, sleeve.y + 48, sleeve.w, 8}), painted(0x6A3A20).base);
}

// A hurricane lantern with a wire bail and a glass chimney.
Picture lanternPicture() {
    return Picture()
        .dropShadow(box({-30, -40, 60, 90}, 8), 3)
        .stroke(svg("M-22-44Q0-78 22-44"), iron.base, 4)
        .solid(box({-26, -46, 52, 12}, 4), iron, 1.6)
        .solid(ellipse(around({0, 4}, 48, 70)), painted(0xF4E4C0), 1.6)
        .glow(around({0, 6}, 40, 50), rgb(0xFFE0A0, 0.7))
        .stroke(line({-24, 4}, {24, 4}), iron.base, 3)
        .solid(box({-30, 36, 60, 18}, 4), tarredOak.lighter(0.2), 1.6);
}

// The flame that burns in the lantern's glass once it hangs lit, 40 units tall around the origin.
Picture lanternFlame() {
    const Path flame = svg("M0-22C9-8 13 4 0 18C-13 4-9-8 0-22z");
    const Path core = svg("M0-6C4 0 6 6 0 14C-6 6-4 0 0-6z");
    return Picture()
        .glow(around({0, 2}, 60, 70), rgb(0xFFD890, 0.8))
        .fill(flame, rgb(0xF59A2A))
        .stroke(flame, rgb(0xC0601A), 1.5)
        .fill(core, rgb(0xFFF2B0));
}

// A cigar box key: small and brass, with a round bow.
Picture cigarKeyPicture() {
    return key(barBrass, Bow::Ring);
}

Picture deliveryNotePicture() {
    Picture slip;
    const Path paperEdge = svg("M-36-46H36V46H-36z");
    slip.dropShadow(paperEdge, 3).solid(paperEdge, painted(0xEEE2C0), 1.5);
    for (int row = 0; row < 4; ++row)
        slip.stroke(line({-26, -30 + row * 12.0}, {26, -30 + row * 12.0}), ink.faded(0.4), 2);
    slip.icon("wine-bottle", around({0, 24}, 34), wineRed.base);
    return Picture().add(slip, {}, 1, -6);
}

// The iron ring of the trapdoor, on its square staple.
Picture trapRingPicture() {
    // Its shadow is a ring too, so that the place that waits for it is ring-shaped, and plainly not a hole.
    return Picture()
        .overlay(Picture().stroke(circle({}, 34), black.faded(0.3), 16), posed({2.1, 3}, 1))
        .stroke(circle({}, 34), ink, 14)
        .stroke(circle({}, 34), iron.base, 9)
        .stroke(circle({-3, -3}, 34), iron.light.faded(0.6), 2)
        .plate({-14, -48, 28, 20}, iron, 3, 1.5);
}

// The landlord's card of the bolts: a stiff white card with a bolt printed on it.
Picture boltCardPicture() {
    const Rect card = around({}, 90, 60);
    return Picture()
        .dropShadow(box(card, 4), 3)
        .solid(box(card, 4), painted(0xF0ECE0), 1.5)
        .stroke(box(card.inset(5), 3), wineRed.base, 2)
        .icon("bolt-drop", around({0, 0}, 40), iron.dark);
}

// A long iron key with a square bow, for the rum cage.
Picture cageKeyPicture() {
    return key(iron, Bow::Square);
}

}  // namespace

Picture rumBottle() {
    Picture bottle;
    bottle.dropShadow(svg("M-10-60H10V-30Q28-20 28 0V56H-28V0Q-28-20-10-30z"), 3)
        .solid(svg("M-10-60H10V-30Q28-20 28 0V56H-28V0Q-28-20-10-30z"), painted(0x5A3414), 2)
        .fill(svg("M-20 0Q-20-14-6-22V48H-20z"), white.faded(0.25))
        .solid(box({-12, -70, 24, 14}, 3), wineRed, 1.5)
        .plate({-22, 8, 44, 34}, paper, 3, 1.2)
        .icon("anchor", around({0, 25}, 26), wineRed.dark);
    return bottle;
}

Picture pursePicture() {
    const Path bag = svg("M-16-34Q-44-10-44 20Q-44 50 0 50Q44 50 44 20Q44-10 16-34z");
    return Picture()
        .dropShadow(bag, 3)
        .solid(bag, purseLeather, 2)
        .stroke(svg("M-20-32Q0-24 20-32"), ink, 4)
        .solid(svg("M-16-34L-24-52L0-42L24-52L16-34z"), purseLeather.lighter(0.15), 1.6)
        .ball({-10, -48}, 5, silver, 1)
        .add(art::coin(silver, "anchor"), {10, 18}, 0.4);
}

namespace {

void drawItems(LevelArt& art) {
    art.item(coin, coinPicture());
    art.item(token, tokenPicture());
    art.item(matchbox, matchboxPicture());
    art.item(lantern, lanternPicture());
    art.item(cigarKey, cigarKeyPicture());
    art.item(deliveryNote, deliveryNotePicture());
    art.item(trapRing, trapRingPicture());
    art.item(boltCard, boltCardPicture());
    art.item(cageKey, cageKeyPicture());
    art.item(rum, rumBottle());
    art.item(purse, pursePicture());
}

// Pipe smoke drifting in slow bands across a room.
Picture smoke(double density, unsigned seed) {
    Picture haze;
    for (int band = 0; band < 6; ++band) {
        const double y = 80 + band * 58 + (seed * 13 + band * 29) % 30;
        const double x = (seed * 37 + band * 71) % 300;
        haze.stroke(svg("M" + std::to_string(x - 200) + " " + std::to_string(y) + "Q" + std::to_string(x + 60) + " " +
                        std::to_string(y - 40) + " " + std::to_string(x + 300) + " " + std::to_string(y) + "T" +
                        std::to_string(x + 820) + " " + std::to_string(y + 10)),
                    rgb(0xD8D4C8, density * (0.5 + 0.1 * (band % 3))), 26 + band % 3 * 10);
    }
    return haze;
}

// ---- The taproom

// A bar stool with a round leather seat: a coin has rolled onto it.
Prop barStool() {
    Picture body;
    body.contactShadow({0, 150}, 200)
        .stroke(svg("M-60 150L-30-10M60 150L30-10M0 150V-10"), ink, 12)
        .stroke(svg("M-60 150L-30-10M60 150L30-10M0 150V-10"), tarredOak.base, 8)
        .stroke(svg("M-50 90H50"), barBrass.base, 6)
        .solid(ellipse(around({0, -20}, 200, 60)), wineRed, 2.5)
        .fill(ellipse(around({-20, -30}, 110, 24)), white.faded(0.15));
    return {.body = body, .face = around({0, -24}, 150, 40), .cavity = around({0, -24}, 150, 40)};
}

// The record hand of the house, framed over the bar: four cards in a fan, in the order they were laid down.
Picture recordHand(const Code& code) {
    Picture hand;
    hand.fill(box(around({}, 380, 170)), radial({0, 0}, 220, baize.base, baize.dark));
    for (int dial = 0; dial < code.size(); ++dial) {
        const double x = -120 + dial * 80.0;
        hand.add(code.symbol(dial), Point{x, 10}, 1.25, (dial - 1.5) * 6);
    }
    return hand.add(motifBadge(code.motif), Point{-170, -60}, 0.55);
}

// The club's token machine by the door, in oak and brass like a ship's binnacle: through its porthole the tokens
// stand stacked, and its plate shows that a coin buys one. What it pays out drops into the tray at its foot.
Prop tokenMachine() {
    Picture body;
    body.contactShadow({0, 180}, 260)
        .solid(svg("M-110 180V-150Q-110-210 0-214Q110-210 110-150V180z"), tarredOak.lighter(0.15), 2.5)
        .stroke(svg("M-96 170V-146Q-96-196 0-200Q96-196 96-146V170"), barBrass.base, 3)
        .ball({0, -122}, 62, barBrass, 2)
        .outlined(circle({0, -122}, 50), radial({-14, -136}, 60, rgb(0x5A4A3A), rgb(0x1A120C)), 1.5);
    for (int stack = 0; stack < 4; ++stack) body.add(tokenPicture(), Point{0, -100 - stack * 12.0}, 0.62);
    body.fill(svg("M-36-160Q-10-168 10-150"), white.faded(0.35))
        .plate({-80, -46, 160, 34}, paper, 4, 1.2)
        .add(coinPicture(), Point{-48, -29}, 0.26)
        .stroke(svg("M-20-29H16M8-36L16-29L8-22"), ink, 3)
        .add(tokenPicture(), Point{48, -29}, 0.3)
        .plate({-70, 90, 140, 70}, barBrass.darker(0.2), 8, 1.8)
        .recess({-60, 98, 120, 54}, painted(0x221410), 6, 1.5);
    return {.body = body, .face = around({0, 30}, 160, 70), .cavity = around({0, 125}, 110, 48), .trim = barBrass};
}

// The coin slot, a brass plate with a coin's hollow: where the coin goes in.
Picture coinSlot() {
    return Picture().plate({-60, -40, 120, 80}, barBrass, 10, 1.8).add(hollowFor(coinPicture()), {}, 0.8);
}

// The same plate once the coin has gone through it: only the slit it went in by.
Picture spentCoinSlot() {
    return Picture().plate({-60, -40, 120, 80}, barBrass, 10, 1.8).recess({-30, -5, 60, 10}, painted(0x221410), 4, 1.2);
}

// The door of the back room: dark planks, a brass slot for the club's token, and a spade painted over it.
Prop backRoomDoor() {
    Prop door = art::door(tarredOak, barBrass);
    door.body.icon("spades", around({0, -220}, 40), barBrass.base);
    return door;
}

Picture tokenSlot() {
    return Picture().plate({-70, -44, 140, 88}, barBrass, 8, 1.8).add(hollowFor(tokenPicture()), {}, 1);
}

// The landlord's cash box on the bar: black tin, with a pair of dice painted on its lid.
Prop cashBox() {
    return strongbox(painted(0x2A2A2E), barBrass);
}

// The shelves of bottles behind the bar, the long counter, and brass pumps that are only brass.
Picture barBack() {
    Picture bar;
    bar.plate({150, 110, 420, 180}, tarredOak.darker(0.2), 2, 2);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 160 + shelf * 56.0;
        bar.plate({150, y, 420, 8}, tarredOak, 1, 1.2);
        for (double x = 168; x < 560; x += 58) bar.add(bottles(56, static_cast<unsigned>(x + shelf * 7)), {x + 24, y});
    }
    bar.fill(box({150, 110, 420, 180}), rgb(0xFFC870, 0.06));
    return bar;
}

Picture longBar() {
    Picture counter;
    counter.solid(box({120, 300, 480, 90}), tarredOak, 2.5)
        .solid(box({110, 290, 500, 16}, 3), tarredOak.lighter(0.25), 2)
        .fill(box({110, 290, 500, 4}), white.faded(0.2));
    for (double x = 150; x <= 560; x += 82) counter.plate({x, 316, 64, 60}, tarredOak.darker(0.15), 4, 1.5);
    counter.stroke(line({110, 384}, {610, 384}), barBrass.base, 5);
    return counter;
}

// A net hung from the beams, with its cork floats.
Picture fishingNet() {
    Picture net;
    for (int i = 0; i <= 6; ++i) {
        net.stroke(svg("M" + std::to_string(i * 16) + " 0Q" + std::to_string(i * 18) + " 90 " + std::to_string(i * 22) +
                       " 170"),
                   rgb(0xB8A888, 0.6), 1.5);
    }
    for (int j = 1; j <= 5; ++j)
        net.stroke(svg("M0 " + std::to_string(j * 30) + "Q70 " + std::to_string(j * 30 + 14) + " 130 " +
                       std::to_string(j * 30)),
                   rgb(0xB8A888, 0.6), 1.5);
    for (int k = 0; k < 4; ++k) net.ball({10.0 + k * 36, 8}, 7, painted(0xC89A4A), 1.2);
    return net;
}

void drawTaproom(LevelArt& art, const Codes& codes) {
    Interior room{
        .wall = {Pattern::Brick, smokedBrick},
        .floor = {Pattern::Boards, tarredOak.lighter(0.1)},
        .ceiling = Ceiling::Beams,
        .dado = Finish{Pattern::Planks, tarredOak},
        .trim = tarredOak,
        .light = lampAmber,
        .lamp = {359, 200},
        .gloom = 0.6,
        .leftWall = fishingNet(),
        .dressing = Picture().add(barBack()).add(longBar()),
        .lamps = Picture().add(hangingLantern(60, lampAmber), {250, 0}).add(hangingLantern(60, lampAmber), {470, 0}),
        .seed = 41};
    ScreenArt& scene = art.scene("main1", interior(room));

    scene.onWall("zoom2", {360, 70}, 110, photoFrame(barBrass).showing(recordHand(codes.bank)));
    scene.onFloor("zoom5", {500, 292}, 80, {cashBox(), dials(codes.cashBox)});
    scene.onFloor("zoom1", {250, 460}, 90, barStool());
    scene.onFloor(
        "zoom3", {90, 440}, 150,
        Subject(tokenMachine(), Fitting(spentIn(90, coinSlot(), spentCoinSlot())).in(around({0, 34}, 120, 64))));
    scene.onFloor("zoom4", {640, 430}, 190,
                  Subject(backRoomDoor(), Fitting(inlay(0, 110, tokenSlot())).in(around({0, -20}, 140, 90))));
    scene.passage("main2", {640, 320}, Sign::Up, {590, 250, 100, 160});
    art.screen("zoom4").passage("main2", {359, 260}, Sign::Up, {260, 140, 200, 260});
    scene.extras().put(smoke(0.10, 1)).untouchable();
}

// ---- The back room

// The card players' table, green baize under the lamp, with the cards of the last game face down.
// The winnings go to the pot at its right, ringed in brass.
Prop cardTable() {
    const Rect top = around({}, 560, 300);
    const Rect pot = around({210, 0}, 110, 150);
    Picture body;
    body.dropShadow(box(top, 40), 6)
        .solid(box(top, 40), tarredOak, 2.5)
        .outlined(box(top.inset(22), 26), radial({-40, -20}, 320, baize.light, baize.dark), 1.5)
        .stroke(box(top.inset(30), 20), barBrass.base.faded(0.5), 2)
        .stroke(box(pot, 14), barBrass.base, 3);
    return {.body = body, .face = around({-60, 0}, 380, 230), .cavity = pot.inset(10)};
}

// The club's bank: an iron safe in the wall, a card fan painted on its door.
Prop clubBank() {
    return wallSafe(painted(0x3A3A40), barBrass);
}

// The slate of the dice players, with the last throws chalked on it.
Prop diceSlate(const Code& code) {
    return blackboard(tarredOak).showing(clueRow(code));
}

// A coat on a hook, the matchbox sticking out of its pocket.
Prop coatOnHook() {
    const Material wool = painted(0x2E3A5A);
    Picture body;
    const Path coat = svg("M-26-112Q-60-104-74-80L-84 120H84L74-80Q60-104 26-112L0-70z");
    body.plate({-110, -150, 220, 22}, tarredOak, 4, 1.8)
        .column(box({-8, -140, 16, 30}, 4), tarredOak.lighter(0.2), 1.5)
        .dropShadow(coat, 4)
        .solid(coat, wool, 2.5)
        .solid(svg("M-74-80Q-98-20-92 110L-70 110L-62-40z"), wool.darker(0.15), 2)
        .solid(svg("M74-80Q98-20 92 110L70 110L62-40z"), wool.darker(0.15), 2)
        .solid(svg("M-26-112L0-70L-8 0L-40-70z"), wool.lighter(0.15), 1.8)
        .solid(svg("M26-112L0-70L8 0L40-70z"), wool.lighter(0.15), 1.8);
    for (const double y : {20.0, 60.0}) body.ball({-14, y}, 6, barBrass, 1.2).ball({14, y}, 6, barBrass, 1.2);
    body.plate({20, 26, 54, 46}, wool.darker(0.2), 4, 1.5).plate({18, 20, 58, 14}, wool.lighter(0.1), 3, 1.5);
    return {.body = body, .face = around({47, 10}, 80, 40), .cavity = around({47, 10}, 80, 40)};
}

// The informer's cigar box, on the sideboard.
Prop cigarBox() {
    Prop box = chest(mahogany, barBrass);
    box.body.icon("smoking-pipe", around({0, -90}, 30), barBrass.base.faded(0.8));
    return box;
}

// The trapdoor to the cellar, in the floor boards.
Prop cellarTrapdoor() {
    return trapdoor(tarredOak, iron, false);
}

}  // namespace

Prop informerSeat(const Picture& rum, const Picture& purse) {
    Picture body;
    body.add(informer(), {0, 60}, 0.9)
        .contactShadow({0, 250}, 420)
        .column(box({-190, 80, 24, 170}), tarredOak, 2)
        .column(box({166, 80, 24, 170}), tarredOak, 2)
        .solid(box({-210, -20, 420, 100}, 6), baize, 2.5)
        .fill(box({-210, -20, 420, 10}), white.faded(0.12))
        .plate({-220, 70, 440, 18}, tarredOak, 3, 1.8);
    // Paid, his price stands on the baize where its places were, either side of him.
    body.add(rum, {-76, 20}, 0.66).add(purse, {76, 20}, 0.66);
    return {.body = body, .face = around({0, 20}, 380, 80), .cavity = around({0, 20}, 380, 80)};
}

namespace {

void drawBackRoom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Boards, painted(0x34484A)},
                  .floor = {Pattern::Boards, tarredOak},
                  .ceiling = Ceiling::Plain,
                  .dado = Finish{Pattern::Panelling, tarredOak},
                  .trim = tarredOak,
                  .light = lampAmber,
                  .lamp = {359, 260},
                  .gloom = 0.8,
                  .lamps = Picture().add(hangingLantern(90, lampAmber), {300, 0}),
                  .seed = 43};
    ScreenArt& scene = art.scene("main2", interior(room));

    scene.onWall("zoom8", {100, 160}, 90, {clubBank(), dials(codes.bank)});
    scene.onWall("zoom9", {620, 130}, 100, diceSlate(codes.cashBox));
    scene.onWall("zoom6", {215, 190}, 80, coatOnHook());
    scene.onFloor(
        "zoom16", {500, 420}, 200,
        Subject(informerSeat(), Fitting(hollows({{0.3, 0.5}, {0.7, 0.5}}, 0, 80)).in(around({0, 20}, 380, 80))));
    const std::vector<Surface> top = scene.add(table(tarredOak, 170), {270, 470});
    scene.on("zoom7", top[0], 0.5, 110,
             {cardTable(),
              pairBoard(iconSymbols({"card-ace-spades", "card-king-hearts", "card-queen-clubs", "card-jack-diamonds"},
                                    {paper, wineRed, paper, wineRed}),
                        4, icon("spades", wineRed), wineRed.darker(0.2))});
    const std::vector<Surface> side = scene.add(sideboard(tarredOak, 110), {660, 470});
    scene.on("zoom10", side[0], 0.5, 80, {cigarBox(), keyhole()});
    scene.flat("zoom11", {90, 440}, 120,
               Subject(cellarTrapdoor(), Fitting(inlay(0, 70)).in(around({139, 12}, 70)).kept(),
                       Fitting(keyBoard(codes.bolts)).in(around({-30, 0}, 260, 110))));
    scene.passage("main3", {90, 400}, Sign::Down, {40, 380, 100, 60});
    art.screen("zoom11").passage("main3", {359, 300}, Sign::Down, {260, 220, 200, 160});
    scene.passage("main1", {359, 446}, Sign::Down);
    scene.extras().put(smoke(0.16, 2)).untouchable();
}

// ---- The cellar

Prop lanternHook() {
    Picture body;
    const Path hook = svg("M0-130V-22Q0-4 14-8Q22-12 20-22");
    body.stroke(hook, ink, 9).stroke(hook, iron.base, 5).plate({-24, -146, 48, 24}, iron, 3, 1.5);
    // The lantern's place hangs with the top of its bail in the hook's curl.
    const Rect hanging = around({8, 30}, 120, 96);
    return {.body = body, .face = hanging, .cavity = hanging};
}

// The tavern's old painted sign, "the Gull and Anchor", kept in the cellar and cut into tiles on the cupboard door.
Picture oldSign() {
    Picture sign;
    sign.fill(box({0, 0, 300, 300}), downwards({0, 0, 300, 300}, rgb(0x2A4A7A), rgb(0x0E1A30)));
    sign.stroke(box({8, 8, 284, 284}), barBrass.base, 8)
        .solid(circle({150, 160}, 100), painted(0xE8D8A8), 3)
        .icon("anchor", around({150, 170}, 140), wineRed.base)
        .icon("seagull", around({150, 60}, 70), paper.light)
        .fill(box({30, 250, 240, 24}), barBrass.dark.faded(0.6));
    // The tavern's marks round the gull and anchor, one to each tile about them, so that no two tiles look alike.
    const std::pair<const char*, Point> marks[] = {{"beer-stein", {40, 40}}, {"sailboat", {260, 40}},
                                                   {"compass", {28, 150}},   {"lighthouse", {272, 150}},
                                                   {"crab", {34, 222}},      {"sea-star", {266, 222}}};
    for (const auto& [name, at] : marks) sign.icon(name, around(at, 38), paper.light);
    return sign;
}

Prop smugglersCupboard() {
    return puzzlePanel(tarredOak.darker(0.1), iron);
}

// The wire cage where the good bottles are kept, under a padlock and dials.
Prop rumCage() {
    return wallCabinet(tarredOak, iron);
}

// The false barrel: its head is a lid, with the barrel's own count cut into a dial ring.
Prop falseBarrel() {
    Prop cask = barrel(oak.darker(0.1), iron);
    return cask;
}

// Casks lying in two rows on a rack of squared beams.
Picture caskRack() {
    Picture rack;
    rack.plate({0, 356, 260, 14}, tarredOak, 2, 1.5)
        .plate({20, 298, 240, 12}, tarredOak, 2, 1.5)
        .column(box({4, 298, 14, 72}), tarredOak.darker(0.2), 1.5)
        .column(box({242, 298, 14, 72}), tarredOak.darker(0.2), 1.5);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            const Point at{40.0 + i * 60 + row * 30, 330.0 - row * 58};
            rack.solid(ellipse(around(at, 58, 58)), oak.darker(0.2), 2)
                .stroke(circle(at, 22), iron.base, 3)
                .ball(at, 5, oak.darker(0.5), 1);
        }
    return rack;
}

void drawCellar(LevelArt& art, const Codes& codes) {
    Interior cellar{.wall = {Pattern::RoughStone, cellarStone},
                    .floor = {Pattern::Concrete, cellarStone.darker(0.3)},
                    .ceiling = Ceiling::Vault,
                    .trim = cellarStone.darker(0.3),
                    .light = lampAmber,
                    .lamp = {359, 140},
                    .gloom = 0.75,
                    .dressing = Picture().add(caskRack()).add(caskRack(), {460, 0}),
                    .seed = 47};
    ScreenArt& scene = art.scene("main3", interior(cellar));

    scene.onWall("zoom12", {359, 100}, 80, {lanternHook(), inlay(0, 90)});
    Symbols signTilesArt = cutUp(oldSign(), 3, 3, tarredOak);
    signTilesArt[8] = Picture();
    scene.onWall("zoom13", {200, 220}, 100, {smugglersCupboard(), tileBoard({.faces = signTilesArt, .columns = 3})});
    scene.onFloor("zoom14", {560, 380}, 140, {rumCage(), keyhole(), dials(codes.cage)});
    scene.onFloor("zoom15", {360, 460}, 110, {falseBarrel(), dials(codes.barrel)});
    scene.passage("main2", {80, 446}, Sign::Up);

    scene.extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x020406, 0.84))
                 .glow(around({359, 100}, 140), rgb(0xFFC870, 0.14))
                 // The hook's empty place, as plain in the dark as under the lantern: the lantern's own outline, unlit,
                 // with no flame over it that asks for a match.
                 .add(hollowFor(lanternPicture()), Point{365, 158}, 0.5),
             "dark")
        .untouchable();
    // Hung on its hook the lantern burns: its flame stands in the glass, on the scene and in the close-up.
    scene.extras()
        .put(Picture().glow(around({359, 240}, 560, 400), rgb(0xFFC870, 0.3)).add(lanternFlame(), {365, 160}, 0.3),
             "glow")
        .untouchable();
    art.screen("zoom12")
        .extras()
        .put(Picture().glow(around({359, 300}, 420, 300), rgb(0xFFC870, 0.6)).add(lanternFlame(), {367, 344}, 0.9),
             "glow")
        .untouchable();
}

// The matchbox slid open: its tray of matches below, and above it the white inside of the sleeve, where someone has
// pencilled the count of the false cask.
Prop openMatchbox() {
    const Rect sleeve = around({0, -70}, 460, 180);
    const Rect tray = around({0, 110}, 420, 120);
    Picture body;
    body.dropShadow(box(sleeve, 6), 5)
        .solid(box(sleeve, 6), painted(0x2A4A8A), 2.5)
        .plate(sleeve.inset(14), paper, 3, 1.5)
        .dropShadow(box(tray, 4), 4)
        .solid(box(tray, 4), painted(0xB08050), 2.5)
        .recess(tray.inset(12), painted(0x7A5030), 2, 1.5);
    // The matches lie loose and crossed, their heads both ways, so that nobody counts them as strokes of the clue.
    constexpr struct {
        Point middle;
        double turn;
    } loose[] = {{{-40, 96}, 8}, {{30, 112}, -6}, {{-10, 126}, 172}, {{60, 92}, 186}, {{-60, 118}, -14}};
    for (const auto& match : loose) {
        const Point along = polar(130, 90 + match.turn);
        const Point tail = match.middle - along;
        const Point head = match.middle + along;
        body.stroke(line(tail, head), ink, 8)
            .stroke(line(tail, head), painted(0xE8C890).base, 5)
            .ball(head + along * (6 / 130.0), 6, wineRed, 1.2);
    }
    return {.body = body, .face = sleeve.inset(24), .cavity = sleeve.inset(24)};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", openMatchbox().showing(clueRow(codes.barrel)));
    art.view("iner2", note(painted(0xF0ECE0)).showing(clueTrail(codes.bolts)));
    art.view("iner3", note(painted(0xEEE2C0)).showing(clueSlip(codes.cage)));
}

}  // namespace

Picture informer(people::Stance stance) {
    using namespace people;
    constexpr Person oldSailor{.build = Build::Slim,
                               .skin = tanSkin,
                               .hair = Hair::Short,
                               .hairColor = painted(0xB0B0A8),
                               .whiskers = Whiskers::Beard,
                               .hat = Hat::FlatCap,
                               .hatColor = painted(0x3A3A40),
                               .coat = Coat::Jersey,
                               .coatColor = painted(0x24406A),
                               .trousers = painted(0x2A2A30),
                               .trim = wineRed};
    return bust(oldSailor, {.stance = stance, .mood = Mood::Sly});
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawTaproom(art, codes);
    drawBackRoom(art, codes);
    drawCellar(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level11
