// The Gilded Ace has closed for the night with its croupier still inside. Zik lets himself into the lobby, plays his
// way through the card room and the billiard lounge, and breaks open the vault where the croupier sits tied up.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level19/room.h"

namespace vantorels::levels::zik::level19 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person croupier{.build = people::Build::Slim,
                                  .hair = people::Hair::Short,
                                  .hairColor = ebony,
                                  .whiskers = people::Whiskers::Moustache,
                                  .coat = people::Coat::Jersey,
                                  .coatColor = painted(0x7A1F2A),
                                  .trousers = painted(0x1E1E26),
                                  .trim = gold};

const Material felt = painted(0x1F6B45);
const Material claret = painted(0x7A1F2A);
const Material velvet = painted(0x4A1A3A);
const Material ivory = painted(0xF2EAD6);

struct Codes {
    Code till, diceSafe, sideSafe, cashBox, dealer, rack, cellarLock, wine, knobs;
};

// ---- Items

Picture playingCard(std::string_view face) {
    const Rect card = around({}, 66, 92);
    Picture picture;
    picture.dropShadow(box(card, 6)).plate(card, ivory, 6, 1.5);
    return picture.icon(face, card.inset(4),
                        face.find("hearts") != std::string_view::npos || face.find("diamonds") != std::string_view::npos
                            ? ruby
                            : ebony);
}

Picture pokerChip(const Material& colour, std::string_view emblem) {
    Picture chip;
    chip.ball({}, 44, colour, 2).ball({}, 34, ivory, 1).ball({}, 28, colour, 1);
    return chip.icon(emblem, around({}, 34), ivory);
}

Picture die(int pips) {
    const Rect face = around({}, 76);
    Picture cube;
    cube.dropShadow(box(face, 14)).plate(face, ivory, 14, 2);
    for (const Point at : pipPlaces(pips, face.inset(12))) cube.ball(at, pipRows(pips) > 3 ? 5.5 : 7, ebony, 1);
    return cube;
}

Picture slip(const Material& material) {
    return Picture().fit(foldedNote(material).closed(), around({}, 96));
}

Picture cylinderPicture() {
    Picture bottle;
    bottle.column(box({-22, -36, 44, 80}, 18), painted(0xC8402E), 2);
    bottle.plate({-10, -48, 20, 14}, brass, 3, 1.5).plate({-16, -54, 32, 8}, steel, 3, 1.5);
    return bottle.stroke(line({-22, 10}, {22, 10}), ivory.light, 4);
}

Picture weldingTorch(bool lit) {
    Picture torch;
    // Lit, it carries the gas cylinder fitted under its grip.
    if (lit) torch.add(cylinderPicture(), {-35, 46}, 0.5);
    torch.add(tube(line({-40, 24}, {20, -8}), 12, brass));
    torch.add(tube(line({20, -8}, {42, -20}), 6, steel));
    torch.plate({-48, 14, 26, 26}, steel, 6, 1.5);
    if (lit) torch.glow(around({48, -24}, 40), amber.light).icon("flame", around({52, -28}, 30), amber);
    return torch;
}

// The croupier's heavy flashlight: a ribbed barrel with its switch, under a wide head that unscrews.
Picture flashlightBarrel() {
    Picture barrel;
    barrel.column(box({-26, -44, 52, 150}, 10), steel, 2);
    for (const double y : {40.0, 56.0, 72.0, 88.0}) barrel.stroke(line({-24, y}, {24, y}), steel.dark, 2);
    return barrel.plate(around({0, -10}, 18, 30), ebony, 6, 1.5);
}

Picture flashlightHead() {
    Picture head;
    head.solid(svg("M-30-40L-46-96H46L30-40Z"), steel.lighter(0.1), 2);
    return head.ball({0, -96}, 44, silver, 2).ball({0, -96}, 34, lemon.lighter(0.3), 1);
}

Picture flashlight() {
    return Picture().add(flashlightBarrel()).add(flashlightHead());
}

// The slim pocket torch hidden in its barrel: a head that flares out round its lit lens over a plain barrel, with its
// button on the barrel's side and a cap at its foot, nothing like a flame. Its outline is a torch's: a clip standing
// off the barrel by its head made it a hook, or a cane.
Picture pocketTorch() {
    Picture torch;
    torch.glow(around({0, -62}, 60), lemon.light).column(box({-8, -30, 16, 82}, 5), sapphire, 2);
    torch.solid(svg("M-8-28L-18-56H18L8-28z"), silver, 1.8).plate({-20, -62, 40, 8}, silver, 3, 1.5);
    torch.ball({0, -60}, 13, lemon.lighter(0.4), 1).plate({-10, 46, 20, 10}, silver, 3, 1.5);
    return torch.plate({-4, -14, 8, 12}, ebony, 3, 1);
}

// A swan is engraved on the plate, dark on its silver: the lobby's coin bears a crown, and the two badges must not
// look alike at the size of a badge.
Picture silverPlate() {
    Picture dish;
    return dish.ball({}, 46, silver, 2).ball({}, 34, silver.lighter(0.15), 1).icon("swan", around({}, 44), sapphire);
}

// The little red box has no keyhole: its lid's hasp comes down between two eyes, and a bar slid through all three
// holds it shut. Each eye's hole is as round and as wide as the rod's end, so that its place reads as a bolt's, and
// never as a key's laid over a keyhole.
Picture boltedBox() {
    Picture chest = smallBox(claret, gold);
    chest.fill(box({-21, -7, 20, 23}), claret.base).plate({-18, -12, 14, 24}, gold, 3, 1.4);
    for (const double x : {-31.0, -11.0, 9.0}) {
        chest.plate(around({x, 5}, 10, 13), gold.darker(0.15), 3, 1.2);
        chest.fill(circle({x, 5}, 3), ink);
    }
    return chest;
}

Picture wheelPicture(const Material& metal) {
    return gearWheel(metal, 12);
}

// A folded note with a mark on it, which it keeps in the side bar, open and on the lock that it serves: the paper
// that the croupier's wheel gave up, and the label soaked off the wine barrel, so that no two papers look alike.
Prop markedNote(const Material& material, std::string_view mark) {
    return foldedNote(material, Picture().icon(mark, around({}, 60), claret));
}

constexpr Material wheelNotePaper = painted(0xE4D8F0), barrelNotePaper = painted(0xF0E0C0);
Prop wheelNote() {
    return markedNote(wheelNotePaper, "cartwheel");
}
Prop barrelNote() {
    return markedNote(barrelNotePaper, "wine-bottle");
}
// In the side bar and on the badge of its lock, the paper's mark is drawn large over it: at the note's own size it
// would be a dot there, and the papers would look alike.
Picture markedPaper(const Material& material, std::string_view mark) {
    return Picture().fit(foldedNote(material).closed(), around({-6, 10}, 84)).icon(mark, around({18, 2}, 44), claret);
}
Picture wheelPaper() {
    return markedPaper(wheelNotePaper, "cartwheel");
}
Picture barrelLabel() {
    return markedPaper(barrelNotePaper, "wine-bottle");
}

void drawItems(LevelArt& art) {
    art.item(lobbyKey, key(brass, Bow::Trefoil));
    art.item(cardRoomKey, key(gold, Bow::Heart));
    art.item(loungeKey, key(steel, Bow::Crown));
    art.item(cellarKey, key(copper, Bow::Diamond));
    art.item(slotCoin, coin(gold, "crown"));
    art.item(die1, die(5));
    art.item(die2, die(3));
    art.item(tallySlip, slip(paper));
    art.item(slidePaper, wheelPaper());
    art.item(wineLabel, barrelLabel());
    art.item(matchbox, art::matchbox(ruby));
    art.item(fireStick, Picture().add(icon("match-tip", amber), {}, 1, 0));
    art.item(card1, playingCard("card-ace-spades"));
    art.item(card2, playingCard("card-king-hearts"));
    art.item(card3, playingCard("card-queen-diamonds"));
    art.item(chip1, pokerChip(sapphire, "spades"));
    art.item(chip2, pokerChip(ruby, "hearts"));
    art.item(torchCase, Picture().fit(flashlight(), around({}, 96)));
    art.item(torch, Picture().fit(pocketTorch(), around({}, 96)));
    art.item(keyBox, boltedBox());
    art.item(plate, silverPlate());
    art.item(steelRod, rod(steel));
    art.item(emptyTorch, weldingTorch(false));
    art.item(litTorch, weldingTorch(true));
    art.item(cylinder, cylinderPicture());
    // The two balls are alike but for their colour, which a hollow cannot show: each bears a sign of its own, which its
    // hollow on the tray chalks in.
    art.item(ball1, ball(lemon).icon("sun", around({}, 50), lemon.darker(0.45)));
    art.item(ball2, ball(sapphire).icon("moon", around({}, 46), sapphire.lighter(0.55)));
    art.item(wineOpener, Picture().add(icon("corkscrew", silver), {}, 1, 0));
    // Any wheel fits any place on the machine, so the three are alike, as the machine shows them once placed.
    for (const Item& wheel : {wheel1, wheel2, wheel3}) art.item(wheel, wheelPicture(brass));
    art.item(hammer, Picture().add(icon("claw-hammer", steel), {}, 1, 0));
    art.item(knife, Picture().add(icon("bowie-knife", silver), {}, 1, 0));
}

// ---- Props of this level's own

// A one-armed bandit: a coin slot, three reels and the arm at its side.
Prop slotMachine() {
    const Rect cabinet{-130, -220, 260, 360};
    Prop bandit{.face = around({0, 40}, 160, 80), .faceOnLeaf = false, .cavity = around({0, 100}, 160, 50)};
    bandit.body.dropShadow(box(cabinet, 30)).plate(cabinet, claret, 30, 2.5);
    bandit.body.plate(around({0, -150}, 220, 60), gold, 12, 2)
        .text("777", around({0, -150}, 200, 50), {.size = 40, .color = claret.dark});
    const Rect reels = around({0, -60}, 200, 90);
    bandit.body.recess(reels, ebony, 8);
    for (int reel = 0; reel < 3; ++reel)
        bandit.body.plate(reels.cell(reel, 3, 1).inset(6), ivory, 4, 1)
            .icon(reel == 1 ? "cherry" : "crown", reels.cell(reel, 3, 1).inset(16), reel == 1 ? ruby : gold);
    bandit.body.recess(around({0, 100}, 180, 60), ebony, 10);
    return bandit;
}

// The croupier's wheel: sixteen places in two rings round a hub, and what they must show printed round its rim.
Subject wheelBoard(const Symbols& faces) {
    std::vector<Point> places(17);
    constexpr std::array outer{1, 2, 7, 15, 16, 17, 11, 3};
    constexpr std::array inner{5, 4, 8, 12, 13, 14, 10, 6};
    const std::vector<Point> outerRing = onACircle(8, 0.42);
    const std::vector<Point> innerRing = onACircle(8, 0.24);
    for (int index = 0; index < 8; ++index) {
        places[outer[index] - 1] = outerRing[index];
        places[inner[index] - 1] = innerRing[index];
    }
    places[8] = {0.5, 0.5};
    // Under the wheel, how a token moves: one tap slides it along its line into the empty place.
    const Material ground = felt.darker(0.5);
    return {puzzlePanel(felt.darker(0.2), gold),
            ruledBoard(tileBoard({.faces = faces, .places = places, .size = 44, .ground = ground}),
                       slideRule(faces[0], faces[1], trackPlace(gold, ground), paper.darker(0.1)))};
}

// An item as its inner view shows it, three times its size in the side bar.
Prop atLarge(const Picture& item) {
    return Prop{.body = Picture().add(item, {}, 3), .face = around({0, 150}, 200, 60), .cavity = around({}, 200)};
}

// Eight knobs in two rows, and pinned to the door beneath them the slip with the lock's seal that says where each
// is to point; the slip goes with the door when the panel swings open.
Prop knobPanel(const Code& code) {
    Prop panel = puzzlePanel(walnut, brass);
    panel.face = around({0, -34}, 300, 190);
    panel.leaves.front().picture.add(Picture().fit(clueSlip(code), around({0, 106}, 300, 56)));
    return panel;
}

// ---- Scenes

Place lobby() {
    return interior({.wall = {Pattern::Damask, claret},
                     .floor = {Pattern::Chequer, painted(0xE8E0D0)},
                     .ceiling = Ceiling::Coffered,
                     .dado = Finish{Pattern::Panelling, walnut},
                     .trim = gold,
                     .table = claret,
                     .light = lamplight,
                     .gloom = 0.6,
                     .seed = 19});
}

Place cardRoom() {
    return interior({.wall = {Pattern::Stripes, painted(0x1E4A3A)},
                     .floor = {Pattern::Carpet, velvet},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Panelling, mahogany},
                     .trim = gold,
                     .table = felt,
                     .light = lamplight,
                     .gloom = 0.7,
                     .seed = 20});
}

Place lounge() {
    return interior({.wall = {Pattern::Panelling, painted(0x4A2E1E)},
                     .floor = {Pattern::Parquet, walnut},
                     .ceiling = Ceiling::Plain,
                     .trim = brass,
                     .table = mahogany,
                     .light = lamplight,
                     .gloom = 0.65,
                     .seed = 21});
}

void drawLobby(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", lobby());
    scene.add(chandelier(90, gold), {359, 0});
    scene.add(carpet(claret, 260, 50), {359, 452});
    const auto desk = scene.add(counter(walnut, 220, marble), {470, 410});
    scene.onWall("zoom2", {110, 160}, 84, {wallCabinet(walnut, gold), keyhole()});
    scene.onWall("zoom3", {110, 160}, 84, plaque(gold, walnut).showing(clueRow(codes.till)));
    scene.on("zoom4", desk[0], 0.3, 70, {cashRegister(brass, walnut), dials(codes.till)});
    scene.on("zoom1", desk[0], 0.75, 48, tray(silver, claret).opened());
    // The coin stays in its slot, and the button that it wakes lights beside it: the coin is never seen to turn red.
    scene.onFloor("zoom5", {240, 350}, 150,
                  {slotMachine(), inlay().in(around({-42, 40}, 70)).kept(), bigButton().in(around({42, 40}, 70))});
    scene.onWall("zoom6", {240, 120}, 64, {wallSafe(iron, gold), dials(codes.diceSafe)});
    const Prop sideboardDoors = cabinet(mahogany, gold);
    scene.onFloor("zoom7", {660, 360}, 110, sideboardDoors);
    scene.onFloor("zoom8", {660, 350}, 60,
                  {strongbox(steel, gold).showing(clueRow(codes.cashBox)), Fitting{}, dials(codes.sideSafe)});
    scene.onWall("zoom9", {470, 150}, 70, {strongbox(iron, brass), dials(codes.cashBox)});
    scene.on("zoom11", scene.add(wallShelf(walnut, 80), {620, 190})[0], 0.5, 56, tray(gold, velvet).opened());
    scene.onFloor("door2", {359, 338}, 170, door(claret.darker(0.2), gold));
    scene.onFloor("zoom10", {359, 338}, 170, {door(claret.darker(0.2), gold), keyhole()});
    scene.passage("main2", {359, 290}, Sign::Up, {319, 200, 80, 140});
}

void drawCardRoom(LevelArt& art, const Codes& codes, const Symbols& wheelFaces) {
    ScreenArt& scene = art.scene("main2", cardRoom());
    scene.add(hangingLamp(70, felt), {300, 0});
    const auto baize = scene.add(table(felt.darker(0.1), 230), {300, 420});
    const auto bar = scene.add(sideboard(mahogany, 160), {600, 410});
    scene.onWall("zoom15", {80, 150}, 70, painting(Picture().fit(clueRow(codes.dealer), around({}, 120, 80)), gold));
    scene.onWall("zoom16", {190, 140}, 64, {wallSafe(steel, gold), dials(codes.dealer)});
    scene.on("zoom17", baize[0], 0.25, 70, {tray(felt, felt.darker(0.3)), hollows()});
    scene.on("zoom18", baize[0], 0.7, 60, {jewelBox(velvet, gold), hollows()});
    scene.on("zoom12", bar[0], 0.2, 40, tray(silver, claret).opened());
    scene.on("zoom25", bar[0], 0.75, 44, tray(steel, ebony).opened());
    scene.onFloor("zoom13", {80, 380}, 100, drawers(mahogany, gold));
    scene.onFloor("zoom14", {170, 390}, 80, chest(claret, gold));
    // The curtain parts once the torch is in; the box stands in front of the plate, which is free once the box is.
    scene.onWall("zoom19", {320, 130}, 80, Subject(curtain(velvet, gold), Fitting{}, inlay()).opensIn(2));
    scene.onWall("zoom22", {430, 130}, 56, {strongbox(iron, gold), dials(codes.rack)});
    scene.onWall("zoom23", {540, 140}, 80, wheelBoard(wheelFaces));
    scene.onWall("zoom24", {660, 140}, 60, {wallSafe(iron, brass), dials(codes.cellarLock)});
    scene.onFloor("door3", {460, 338}, 150, steelDoor(steel, gold));
    scene.onFloor("zoom27", {460, 338}, 150, {steelDoor(steel, gold), keyhole()});
    scene.passage("main3", {460, 290}, Sign::Up, {420, 200, 80, 140});
    scene.passage("main1", {80, 446}, Sign::Down);
}

// The tray for the two balls, which lie in its left, and what they give lies at its right, clear of them.
Prop ballTray() {
    Prop held = tray(walnut, felt);
    held.face = {-170, 0, 340, 130};
    return givesBeside(held, 0.62);
}

// The gear lies on the locker's floor, below where its lock was, so that a second tap on the lock after the key has
// turned does not take it unseen.
Prop lockerWithAFloor() {
    Prop cupboard = locker(claret, brass);
    cupboard.cavity = {-26, 66, 168, 76};
    return cupboard;
}

// The wine barrel keeps its head on: the corkscrew draws only the cork from its bunghole, and the label that was
// pushed in through it lies on the head beside the open hole.
Prop corkedBarrel() {
    Prop cask = barrel(oak, iron);
    const Rect bung{44, -104, 36, 18};
    cask.body.add(cask.leaves.front().picture).solid(ellipse(bung), ebony, 1.5);
    const Picture cork = Picture()
                             .column(svg("M42-96V-108A20 9 0 0 1 82-108V-96A20 9 0 0 1 42-96Z"), pine.lighter(0.2), 1.5)
                             .solid(ellipse({42, -117, 40, 18}), pine.lighter(0.35), 1.5);
    cask.leaves = {falling(cork, {70, -50}, 40)};
    cask.contents = Picture();
    cask.face = around(bung.centre() + Point{0, -10}, 90, 70);
    cask.faceOnLeaf = false;
    cask.cavity = around({-50, -98}, 130, 70);
    return cask;
}

void drawLounge(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", lounge());
    scene.add(hangingLamp(60, felt), {250, 0}).add(hangingLamp(60, felt), {420, 0});
    const auto pool = scene.add(table(felt, 260), {330, 430});
    const auto bar = scene.add(counter(mahogany, 170, marble), {620, 420});
    scene.add(sconce(), {570, 170}).add(sconce(), {670, 170});
    scene.on("zoom28", pool[0], 0.15, 40, tray(felt, felt.darker(0.3)).opened());
    scene.on("zoom29", pool[0], 0.85, 40, tray(felt, felt.darker(0.3)).opened());
    scene.on("zoom30", pool[0], 0.5, 60, {ballTray(), hollows({}, 0, 105, {"moon", "sun"})});
    scene.on("zoom31", bar[0], 0.3, 50, {corkedBarrel(), tool(Motion::Pry)});
    scene.on("zoom36", bar[0], 0.75, 50, toolbox(claret, brass));
    scene.onWall("zoom32", {90, 140}, 60, {wallSafe(iron, gold), dials(codes.wine)});
    scene.onWall("zoom33", {200, 140}, 60, {lockerWithAFloor(), keyhole()});
    scene.onWall("zoom34", {330, 130}, 80,
                 {knobPanel(codes.knobs), dials(codes.knobs, {.form = DialStyle::Form::Knob, .columns = 4})});
    scene.onWall("zoom37", {470, 140}, 70, {machine(felt.darker(0.2), brass), hollows()});
    scene.onFloor("zoom38", {110, 340}, 150, {vaultDoor(steel, brass), tool(Motion::Strike, planks())});
    scene.passage("main4", {110, 290}, Sign::Up, {70, 200, 80, 140});
    art.screen("zoom38").passage("main4", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.passage("main2", {359, 446}, Sign::Down);
}

Subject freeingTheCroupier() {
    // He stands up and steps away from the chair that he was tied to, which stays where it was, to the left: his thanks
    // keep clear of the right of the close-up, where the panel that ends the level would cut them off.
    const Fitting freed = closingScene(
        {freedFromChair(croupier, {470, 440}, 31, 0.9, -80)},
        {{"rescued", {340, 40, 250, 90}, {400, 170}, 32}, {"mystery_solved", {40, 40, 240, 70}, {200, 160}, 44}});
    // The ropes that he is tied with are cut first, by the knife at its own size over the knot, and the croupier
    // stands up out of them.
    const auto rescue = [cut = tool(Motion::Cut), freed](Mount& mount) {
        Mount atTheKnot = mount;
        atTheKnot.area = around({462, 322}, 80);
        cut.draw()(atTheKnot);
        mount.acted = atTheKnot.acted;
        mount.hint = atTheKnot.hint;
        mount.mark = atTheKnot.mark;
        freed.draw()(mount);
    };
    return Subject(wholeCloseUp(), Fitting(rescue).in(around({470, 330}, 150)));
}

void drawVault(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", vault({.accent = gold, .seed = 22}));
    scene.onFloor("zoom39", {430, 460}, 420, freeingTheCroupier());
    const auto shelf = scene.add(table(steel, 140), {130, 420});
    scene.on("zoom40", shelf[0], 0.3, 40, tray(steel, claret).opened());
    scene.on("zoom41", shelf[0], 0.7, 40, tray(steel, ebony).opened());
    scene.passage("main3", {80, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // Both dice open the one view: the pair on a felt tray, rolled aside to show the count printed beneath them.
    const Rect baize = around({}, 420, 300);
    const Picture pair = Picture().add(die(5), {-60, 0}, 1.6).add(die(3), {60, 0}, 1.6);
    art.view("iner1", Prop{.body = Picture().dropShadow(box(baize, 18)).plate(baize, felt, 18, 2.5),
                           .leaves = {sliding(pair, {0, -150}, 0)},
                           .face = around({0, 120}, 200, 40),
                           .cavity = baize.inset(40, 60)}
                          .showing(clueRow(codes.diceSafe)));
    art.view("iner2", foldedNote().showing(clueRow(codes.sideSafe)));
    // The flashlight's head comes off and shows the pocket torch standing in its barrel.
    art.view("iner3", Prop{.body = Picture().add(flashlightBarrel(), {0, 40}, 1.8),
                           .contents = Picture().solid(box(around({0, -40}, 70, 40), 6), ebony, 1),
                           .leaves = {sliding(Picture().add(flashlightHead(), {0, 40}, 1.8), {190, -40}, 40)},
                           .face = around({0, 60}, 80, 60),
                           .cavity = around({0, -70}, 120, 120)});
    art.view("iner4", wheelNote().showing(clueRow(codes.cellarLock)));
    // The torch and the box become what is made of them, which lies where they stood: the view never goes on showing
    // them as they were. The cylinder goes on the torch's foot and the fire stick at its nozzle.
    art.view("iner5", {remade(weldingTorch(false)), inlay().in(around({-120, 110}, 120, 110)).kept(),
                       inlay().in(around({140, -50}, 110, 110))});
    art.view("iner6", barrelNote().showing(clueRow(codes.wine)));
    art.view("iner7", atLarge(art::matchbox(ruby)));
    // The rod goes through the box's hasp, and the torch cuts beside it.
    art.view("iner8", {remade(boltedBox()), inlay(45).in(around({-50, 45}, 140, 110)).kept(),
                       inlay().in(around({110, 20}, 110, 110))});
    art.view("iner9",
             Subject(Prop{.body = Picture().add(silverPlate(), {0, -50}, 2.6).add(clueRow(codes.rack), {0, 130})}));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    // The till gives the slot's crowned coin, but its badge is a banknote: the slot machine wears the coin's crown
    // on its slot and reels, and the plaque's code is not for the slot.
    const Codes codes{.till = art.code("zoom4", cardSuits(4), icon("banknote", emerald)),
                      .diceSafe = art.code("zoom6", dicePips(8), die(5)),
                      .sideSafe = art.code("zoom8", numbers(10), slip(paper)),
                      .cashBox = art.code("zoom9", shapes(9), key(gold, Bow::Heart)),
                      .dealer = art.code("zoom16", arrows(4), playingCard("card-queen-diamonds")),
                      .rack = art.code("zoom22", gems(10), silverPlate()),
                      .cellarLock = art.code("zoom24", clockHands(12), wheelPaper()),
                      .wine = art.code("zoom32", weather(4), barrelLabel()),
                      .knobs = art.code("zoom34", numbers(8), Picture())};
    Symbols wheelFaces =
        counters(iconSymbols({"spades", "hearts", "clubs", "diamonds", "crown", "cherry", "chess-queen", "top-hat"},
                             {ebony, ruby, emerald, sapphire, gold, rose, amethyst, slate}),
                 gold);
    wheelFaces.push_back({});  // the gap
    drawLobby(art, codes);
    drawCardRoom(art, codes, wheelFaces);
    drawLounge(art, codes);
    drawVault(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level19
