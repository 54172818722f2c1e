// The billiard club after midnight: the trophy bar, the baize hall under its green lamps, the cue room and the
// manager's office, where the manager waits locked in his own safe.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level23/boards.h"
#include "levels/zik/level23/club_art.h"
#include "levels/zik/level23/room.h"

namespace vantorels::levels::zik::level23 {
namespace {

using namespace art;
using ui::Sign;

struct Codes {
    Code letterSafe, register5, cabinet6, scoreboard, locker15, fuses, safe20, box22, box23, box27, rodSafe, codeBox;
    Code score21, desk35;
};

// ---- Items

Picture trophyCup(const Material& metal) {
    return icon("trophy-cup", metal);
}

// A cue, lying slantwise: a long taper of maple to a blue-chalked tip, with a dark butt.
Picture cue() {
    Picture stick;
    stick.stroke(line({-44, 44}, {40, -40}), ink, 9)
        .stroke(line({-44, 44}, {40, -40}), pine.lighter(0.2).base, 6)
        .stroke(line({-44, 44}, {-14, 14}), ebony.base, 7)
        .stroke(line({-40, 38}, {36, -38}), pine.light, 1.5)
        .fill(circle({41, -41}, 4), painted(0x3A6AC8).base);
    return stick;
}

// The electric box that powers the scoreboard: a grey case with a lightning sign and two sockets.
Picture electricBoxPicture() {
    Picture box;
    box.dropShadow(art::box(around({}, 90, 76), 8), 3).plate(around({}, 90, 76), painted(0x8C9498), 8, 2);
    box.icon("electric", around({0, -10}, 36), lemon);
    for (const double x : {-20.0, 20.0}) box.ball({x, 22}, 7, ebony, 1.2);
    return box;
}

// The rod stands upright here, head up, as it does in its place on the felt.
constexpr Point rodHeld{-34, -28};

// The magnet holds the rod along its side below the head, across both its poles, its crown standing out to the side:
// a bare rod with a knob at its end read as a screwdriver. `rod` is upright; the two are slanted together, as the
// rod's own picture is.
Picture heldOnRod(const Picture& rod, const Picture& magnet) {
    return Picture().add(Picture().add(rod).add(magnet, rodHeld, 0.75, -90), {}, 1, 45);
}

Picture magnetOnRod() {
    return heldOnRod(Picture().add(items::rod(steel), {}, 1, -45), items::horseshoeMagnet(ruby, silver));
}

// Its place in the vent: the hollow of the two, with the rod's thread and the seams of the magnet's bare poles chalked
// in, so that the bend reads as a magnet's and not as a handle's.
Picture magnetOnRodPlace() {
    const Picture thread = chalkedLines(svg("M-5 38l10-3M-5 44l10-3M-5 50l10-3M-5 56l10-3"), 3);
    const Picture poles = chalkedLines(svg("M-36 21.6H-16.8M16.8 21.6H36"), 4);
    return snugPlace(magnetOnRod()).add(heldOnRod(thread, poles));
}

void drawItems(LevelArt& art) {
    art.item(cup1, trophyCup(gold));
    art.item(cup2, trophyCup(silver));
    art.item(cup3, trophyCup(bronze));
    art.item(cup4, trophyCup(copper));
    art.item(puzzleBox, items::smallBox(mahogany, gold));
    art.item(accessCard, items::accessCard(emerald));
    art.item(ball1, poolBall(11));
    art.item(ball2, poolBall(12));
    art.item(ball3, poolBall(13));
    art.items({cue1, cue2, cue3}, cue());
    art.item(codeBox, items::smallBox(steel, brass));
    art.item(cluePaper1, items::paperScrap(paper, "pool-triangle"));
    art.item(cluePaper2, items::paperScrap(paper, "trophy-cup"));
    art.item(cluePaper3, items::paperScrap(paper, "sun"));
    art.item(cluePaper4, items::paperScrap(paper, "stopwatch"));
    art.item(drawerKey, items::key(brass, Bow::Trefoil));
    art.item(boxKey, items::key(silver, Bow::Square));
    art.item(deskKey, items::key(gold, Bow::Crown));
    art.item(lever, items::lever(ruby, steel));
    art.item(crowbar, icon("crowbar", steel));
    art.item(rod, items::rod(steel));
    art.item(electricBox, electricBoxPicture());
    art.item(magnet, items::horseshoeMagnet(ruby, silver));
    art.item(letter, icon("envelope", paper));
    art.item(magnetRod, magnetOnRod());
}

// ---- Things of the club's own

Picture openLetter(const Picture& clue) {
    const Rect sheet = around({0, 0}, 420, 290);
    Picture letter;
    letter.add(Picture().fit(icon("envelope", paper.darker(0.08)), around({150, 110}, 200)), {}, 1, 12);
    letter.dropShadow(box(sheet, 4), 5).plate(sheet, paper, 4, 2);
    for (int row = 0; row < 3; ++row)
        letter.stroke(line({-170, -110.0 + 16 * row}, {row == 2 ? 40.0 : 170, -110.0 + 16 * row}), ink.faded(0.35), 2);
    return letter.fit(clue, around({0, 30}, 360, 150));
}

// The number plate on a cup's foot: the one symbol of the cabinet's code that this cup carries, and its place.
Picture engraving(const Code& code, int dial) {
    return Picture().plate(around({}, 150, 90), brass, 8, 2).fit(cluePart(code, {dial}), around({}, 136, 80));
}

// Where the rod goes beside the magnet: the hollow of its outline, with its head and its thread chalked in, so that it
// reads as a rod's place and not as a stroke. Drawn slanted, as the rod's own picture is.
Picture rodPlace() {
    const Picture lines = chalkedLines(svg("M-9-48H9M-5 38l10-3M-5 44l10-3M-5 50l10-3M-5 56l10-3"), 3);
    return snugPlace(items::rod(steel)).add(lines, {}, 1, 45);
}

// The big magnet lying on green felt, with the place where the rod's end fits into it.
Prop magnetOnFelt() {
    const Rect felt = around({0, 20}, 520, 300);
    Picture body;
    body.dropShadow(box(felt, 18), 5).plate(felt, baize.darker(0.2), 18, 2.5);
    // Once the rod is in, the magnet goes onto its head: it leaves the felt, and the two lie there as one.
    const Picture lying = Picture().fit(items::horseshoeMagnet(ruby, silver), around({-150, 10}, 150));
    return {
        .body = body,
        .contents = Picture().add(items::horseshoeMagnet(ruby, silver), Point{80, 20} + rodHeld * 1.5, 0.75 * 1.5, -90),
        .leaves = {{.picture = lying, .hinge = {-150, 10}, .open = {.alpha = 0}}},
        .face = around({80, 20}, 240, 240),
        .faceOnLeaf = false,
        .cavity = around({80, 20}, 240, 240),
        .trim = steel};
}

// The rack for the three cues: below their hooks a little cupboard, shut, whose door swings open once all three
// hang, with the box standing on its shelf.
Prop cueRack() {
    Prop board = hangingBoard(walnut);
    const Rect cubby = board.cavity.inset(6);
    board.body.plate(cubby.inset(-8), walnut.darker(0.15), 8, 2)
        .recess(cubby, walnut.darker(0.55), 6, 2)
        .plate({cubby.x, cubby.bottom() - 14, cubby.w, 14}, walnut.lighter(0.1), 3, 1.5);
    Picture door;
    door.plate(cubby, walnut, 6, 2).plate(cubby.inset(14), walnut.darker(0.08), 4, 1.2);
    door.ball({cubby.right() - 22, cubby.centre().y}, 7, brass, 1.2);
    board.leaves = {{.picture = door, .hinge = {cubby.x, cubby.centre().y}, .open = {.scaleX = 0.05}}};
    board.cavity = {cubby.x + 10, cubby.y + 6, cubby.w - 20, cubby.h - 20};
    board.faceOnLeaf = false;
    return board;
}

constexpr people::Person manager{.build = people::Build::Heavy,
                                 .hair = people::Hair::Bald,
                                 .whiskers = people::Whiskers::Moustache,
                                 .coat = people::Coat::Suit,
                                 .coatColor = painted(0x2E4A3A),
                                 .trousers = painted(0x2A2A2A),
                                 .trim = ruby};

// Where the crowbar goes into the door's seam: its hollow, with the lines of its hook chalked in.
Picture crowbarPlace() {
    return hollowFor(icon("crowbar", steel)).add(chalkedIcon("crowbar"));
}

// The manager's strong room: a round door that opens at a tap on its wheel only as far as its jammed bolts let it,
// and then gives way to the crowbar. Inside, the manager.
Subject managersSafe() {
    Prop door = vaultDoor(steel, gold);
    Picture inside = Picture().add(door.contents);
    inside.add(people::figure(manager, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy}), {0, 140},
               0.78);
    door.contents = Picture().within(circle({}, 150), inside);
    // The words stay where they are while the door swings.
    door.faceOnLeaf = false;
    // As the door gives way, the crowbar drops out of the seam it was forcing, rather than hang in the air where the
    // door's edge was.
    const auto forced = [](Mount& mount) {
        ClipArt bar(mount.clip.frameCount());
        Mount prising = mount.onto(bar);
        inlay(30, 100, crowbarPlace()).draw()(prising);
        mount.hint = prising.hint;
        mount.mark = prising.mark;
        mount.acted = prising.acted;
        mount.clip.put(bar).move(mount.acted, mount.acted + 10, {.y = 160, .rotation = 20, .alpha = 0}, Ease::QuadIn);
        mount.clip.put(speech("rescued", {10, -175, 230, 84}, {10, -95}), "txt1")
            .fadeIn(mount.acted + 12, mount.acted + 20);
    };
    // The crowbar's place shows from the first, so that the shut door already says what it will take; the tap that
    // swings it as far as it goes stays as it was.
    const Rect pried = around({150, 10}, 90, 130);
    const Fitting shut = [](Mount& mount) {
        plainest(mount.phase.task).draw()(mount);
        const double scale = std::min({mount.area.w * 0.92, mount.area.h * 0.92, 100.0}) / 100;
        mount.clip.put(crowbarPlace()).at(posed(mount.area.centre(), scale)).untouchable();
    };
    return Subject(door, shut.in(pried), Fitting(forced).in(pried));
}

// ---- The trophy bar

void drawBar(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", trophyBar());
    const auto bar = scene.add(counter(mahogany, 320, marble), {230, 412});
    scene.on("zoom1", bar[0], 0.12, 50, tray(silver, painted(0x5A2430)));
    // A bar towel lies over the ice bucket, plainly over something; a tap pulls it off onto the counter.
    scene.on("zoom2", bar[0], 0.42, 58, {bucket(silver), draggedOff(items::cloth(paper), 210, {190, 120})});
    scene.on("zoom4", bar[0], 0.78, 48, tray(brass, painted(0x2F5A48)));
    scene.onWall("zoom3", {120, 160}, 70, {wallSafe(iron, brass), dials(codes.letterSafe)});
    scene.onWall("zoom5", {250, 160}, 66, {wallCabinet(mahogany, brass), dials(codes.register5)});
    scene.onFloor("zoom6", {440, 412}, 140, {glassCase(walnut, gold), dials(codes.cabinet6)});
    scene.onFloor("zoom7", {600, 412}, 180, {steelDoor(painted(0x3A2A2A), brass), inlay(0, 90)});
    scene.passage("main2", {600, 300}, Sign::Up, around({600, 330}, 110, 150));
    art.screen("zoom7").passage("main2", {359, 240}, Sign::Up, around({359, 250}, 200, 250));
}

// ---- The baize hall

void drawHall(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", baizeHall());
    scene.add(billiardTable(300), {360, 440});
    scene.flat("zoom12", {360, 338}, 200,
               {snookerTop().showing(clueRow(codes.codeBox)),
                withRule(tileBoard({.faces =
                                        [] {
                                            Symbols faces{Picture()};
                                            for (int value = 2; value <= 8; ++value)
                                                faces.push_back(snookerBall(value));
                                            return faces;
                                        }(),
                                    .places =
                                        [] {
                                            std::vector<Point> spots;
                                            for (int spot = 0; spot < 20; ++spot)
                                                spots.push_back({0.1 + 0.2 * (spot % 5), 0.125 + 0.25 * (spot / 5)});
                                            return spots;
                                        }(),
                                    .ground = baize}),
                         tableRule())});
    scene.add(doorway(walnut, 70, 150, rgb(0xE8C890)), {170, 318});
    scene.onWall("zoom16", {100, 120}, 54, {fuseBox(painted(0x4E5A50), steel), dials(codes.fuses)});
    scene.onWall("zoom10", {245, 118}, 52, poster(painted(0x2F6A44)).showing(cluePart(codes.rodSafe, {0})));
    scene.onWall("zoom13", {348, 110}, 104, {puzzlePanel(ebony, brass), dials(codes.scoreboard)});
    scene.onWall("zoom11", {450, 120}, 54, poster(painted(0x6A2A2A)).showing(cluePart(codes.rodSafe, {1})));
    scene.onWall("zoom18", {540, 170}, 84,
                 Subject(trayCabinet(clueRow(codes.desk35)), ballTray().kept(), inlay(0, 100).in(leverSlot())));
    scene.onWall("zoom14", {630, 200}, 70, {cueRack(), hollows()});
    scene.onFloor("zoom15", {80, 440}, 120,
                  {locker(painted(0x2F4A3A), steel).showing(clueRow(codes.safe20)), dials(codes.locker15)});
    scene.onFloor("zoom17", {640, 452}, 90, {drawers(walnut, brass), keyhole()});
    scene.onFloor("zoom8", {170, 456}, 60, basket(pine, painted(0x2F6A44)));
    scene.onFloor("zoom9", {540, 456}, 60, tray(steel, painted(0x6A2A2A)));
    scene.passage("main1", {36, 300}, Sign::Left);
    scene.passage("main3", {690, 300}, Sign::Right);
    scene.passage("main4", {170, 250}, Sign::Up, around({170, 243}, 70, 150));
}

// ---- The cue room

void drawCueRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", cueRoom());
    const auto stand = scene.add(art::table(walnut, 220), {420, 420});
    scene.add(armchair(leather).picture, {620, 452}, 0.9);
    scene.onWall("zoom19", {200, 130}, 56, photoFrame(silver).showing(cluePart(codes.rodSafe, {2})));
    scene.onWall("zoom20", {300, 160}, 70, {wallSafe(steel, brass), dials(codes.safe20)});
    scene.onWall("zoom21", {420, 140}, 70, {buttonPanel(steel), keyBoard(codes.score21)});
    scene.onWall("zoom22", {540, 160}, 70, {wallCabinet(oak, brass), dials(codes.box22)});
    scene.onWall("zoom24", {650, 250}, 60, {vent(steel), inlay(0, 150, magnetOnRodPlace())});
    scene.on("zoom23", stand[0], 0.2, 56, {strongbox(iron, steel), dials(codes.box23)});
    scene.on("zoom25", stand[0], 0.55, 56, emblem("trophy-cup", gold, walnut));
    scene.on("zoom27", stand[0], 0.88, 52,
             {art::puzzleBox(mahogany, gold).showing(clueRow(codes.box22)), dials(codes.box27)});
    scene.onFloor("zoom26", {250, 452}, 110, {chest(oak, brass), keyhole()});
    scene.passage("main2", {190, 300}, Sign::Left);
}

// ---- The manager's office

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", managersOffice());
    const auto desk = scene.add(art::desk(walnut, 240), {230, 420});
    scene.onWall("zoom28", {90, 130}, 54, photoFrame(gold).showing(cluePart(codes.rodSafe, {3})));
    scene.onWall("zoom30", {190, 150}, 70,
                 hingedPainting(icon("pool-triangle", ruby), gold).showing(clueRow(codes.box23)));
    scene.onWall("zoom31", {300, 150}, 64, {wallSafe(steel, gold), dials(codes.rodSafe)});
    scene.onWall("zoom35", {390, 140}, 60, {buttonPanel(iron), keyBoard(codes.desk35)});
    scene.onWall("zoom32", {300, 260}, 56, {puzzlePanel(walnut, brass), hollows()});
    scene.on("zoom33", desk[0], 0.2, 48, tray(brass, painted(0x4A3A5A)));
    scene.on("zoom34", desk[0], 0.8, 50, {drawers(walnut, brass), keyhole()});
    scene.onFloor("zoom29", {540, 420}, 160, managersSafe());
    scene.onWall("zoom36", {660, 150}, 50, painting(icon("pool-table-corner", emerald), gold));
    scene.passage("main2", {40, 300}, Sign::Left);
}

// ---- Inner views

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", still(openLetter(clueRow(codes.letterSafe))));
    art.view("iner2", art::puzzleBox(mahogany, gold).showing(clueRow(codes.register5)));
    {
        const Rect shelf = around({}, 560, 220);
        Picture empty;
        empty.dropShadow(box(shelf, 14)).plate(shelf, mahogany, 14).recess(shelf.inset(12), painted(0x3A1A20), 8);
        ClipArt found;
        const std::array<Item, 4> held{cup1, cup2, cup3, cup4};
        for (int index = 0; index < 4; ++index) {
            const Point at = shelf.inset(16).cell(index, 4).centre();
            empty.add(art.picture(held[index]).silhouette(painted(0x3A1A20).darker(0.5).base), at, 1.2);
            found
                .put(Picture().add(art.picture(held[index])).add(engraving(codes.cabinet6, index), {0, 70}, 0.55),
                     "cup" + std::to_string(index + 1))
                .at(at, 1.2);
        }
        art.view("iner3", still(empty)).extras().put(found, "cups").at(Point{viewRect.w / 2, 232});
    }
    art.view("iner4", foldedNote(paper).showing(clueRow(codes.box27)));
    art.view("iner5", foldedNote(paper).showing(clueRow(codes.locker15)));
    art.view("iner6", {magnetOnFelt(), inlay(-45, 150, rodPlace())});
    art.view("iner7", foldedNote(paper).showing(clueRow(codes.scoreboard)));
    art.view("iner8", {jewelBox(steel, brass), dials(codes.codeBox)});
    art.view("iner9", foldedNote(paper).showing(clueRow(codes.score21)));
    art.view("iner10", fuseBox(painted(0x8C9498), steel).showing(clueRow(codes.fuses)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .letterSafe = art.code("zoom3", numbers(10), icon("envelope", paper)),
        .register5 = art.code("zoom5", numbers(6), icon("cube", mahogany)),
        .cabinet6 = art.code("zoom6", numbers(6), icon("trophy-cup", gold)),
        .scoreboard = art.code("zoom13", iconSymbols({"sun", "moon"}), icon("sun", lemon)),
        .locker15 = art.code("zoom15", numbers(10), icon("trophy", silver)),
        .fuses = art.code("zoom16", numbers(10), icon("electric", lemon)),
        .safe20 = art.code("zoom20", gems(6), icon("locked-chest", steel)),
        .box22 = art.code("zoom22", chess(6), icon("chess-knight", ebony)),
        .box23 = art.code("zoom23", dicePips(8), icon("pool-triangle", ruby)),
        .box27 = art.code("zoom27", arrows(4), icon("pool-triangle", emerald)),
        .rodSafe = art.code("zoom31", romanNumerals(6), icon("magnet", ruby)),
        .codeBox = art.code("iner8", numbers(5), icon("pool-table-corner", emerald)),
        .score21 = sequenceOf(art, "zoom21", iconSymbols({"sun", "moon"}), icon("stopwatch", steel)),
        .desk35 = sequenceOf(art, "zoom35", iconSymbols({"spades", "hearts", "clubs", "diamonds"}), icon("key", gold))};
    drawBar(art, codes);
    drawHall(art, codes);
    drawCueRoom(art, codes);
    drawOffice(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::zik::level23
