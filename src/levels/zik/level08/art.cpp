// The museum of arms has been broken into at night, and its duelling pistol is gone. Zik comes in by the service
// alley, works through the gallery and finds the pistol in the range beneath it.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/fixture_art.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level08/puzzles_art.h"
#include "levels/zik/level08/room.h"

namespace vantorels::levels::zik::level08 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material museumBlue = painted(0x22355E);
constexpr Material rangeGreen = painted(0x3C5B47);
constexpr Material brick = painted(0x8A4A36);

struct Codes {
    Code fuseBox, mailbox, meter, safe, locker, cabinet, wallSafe, range, powder, tools;
};

// ---- Items

Picture cartridge() {
    Picture round;
    round.column(box({-9, -8, 18, 46}, 2), brass, 1.5)
        .solid(svg("M-9-8Q-9-34 0-44Q9-34 9-8z"), copper, 1.5)
        .plate({-11, 36, 22, 7}, brass, 2, 1.2)
        .stroke(line({-9, 0}, {9, 0}), brass.dark, 1.5);
    return Picture().add(round, {}, 1.2, 20);
}

// The spare round: a long, slim rifle round in silver, so that it reads as a bullet even when small and is not taken
// for one of the three brass rounds that are weighed.
Picture silverRound() {
    Picture round;
    round.column(box({-8, -6, 16, 52}, 2), silver, 1.5)
        .solid(svg("M-8-6Q-8-32 0-48Q8-32 8-6z"), steel.lighter(0.1), 1.5)
        .plate({-10, 44, 20, 6}, silver, 2, 1.2)
        .stroke(line({-8, 2}, {8, 2}), steel.dark, 1.5);
    return Picture().add(round, {}, 1.2, 20);
}

Picture magazine(bool loaded) {
    Picture mag;
    mag.plate({-18, -46, 36, 92}, iron, 6, 1.8).recess({-9, -36, 18, 60}, ebony, 4);
    if (loaded) {
        for (int index = 0; index < 4; ++index)
            mag.solid(svg("M-6 0Q-6-10 0-14Q6-10 6 0z"), copper, 1)
                .add(Picture(), {0, 0})
                .stroke(line({-6, -28.0 + 15 * index}, {6, -28.0 + 15 * index}), brass.base, 6);
    }
    return Picture().add(mag.plate({-22, 40, 44, 10}, steel, 3, 1.5), {}, 1, 12);
}

Picture pistol(bool loaded) {
    Picture gun = Picture().fit(icon("pistol-gun", loaded ? gold : iron), around({}, 100));
    if (loaded) gun.glow(around({}, 120), lemon.base.faded(0.25));
    return gun;
}

// What was stolen: the museum's duelling pistol, in its case.
Picture duellingPistol() {
    Picture pistolCase;
    pistolCase.recess(around({}, 300, 150), painted(0x6A1E2A), 14)
        .add(Picture().fit(icon("saber-and-pistol", gold), around({}, 240, 120)));
    return pistolCase;
}

// The scale as its view shows it, pans, beam and base, so that the side bar's copy reads as the same scale.
Picture balance() {
    return Picture().fit(scales(brass, walnut).closed(), around({}, 100));
}

// The valve's wheel, with a painted mark on its rim that shows how far it has been turned.
Picture markedWheel() {
    return Picture(art::valveWheel(ruby, 5)).ball(polar(42, 0), 7, lemon, 1.4);
}

void drawItems(LevelArt& art) {
    art.item(plug, icon("plug", amber));
    art.item(bucketNote, paperScrap(paper, "spade"));
    art.item(pressButton, looseButton(emerald));
    art.item(colourNote, paperScrap(paper, "arrow-cluster"));
    art.item(shutterKey, key(steel, Bow::Square));
    art.items({boxBullet, bookBullet, cupboardBullet, weighedBullet1, weighedBullet2, weighedBullet3}, cartridge());
    // The spare round is for the mag loader alone, so it is not shaped like the three that are weighed.
    art.item(spareBullet, silverRound());
    art.item(scale, balance());
    art.item(wheelStatue, statuette(marble, "stone-bust"));
    art.item(lockStatue, statuette(bronze, "swordman"));
    art.item(hammer, icon("claw-hammer", steel));
    art.item(magLoader, magazine(false));
    art.item(loadedMag, magazine(true));
    art.item(emptyGun, pistol(false));
    art.item(loadedGun, pistol(true));
    art.item(targetNote, paperScrap(paper, "archery-target"));
    art.item(doorKey, key(gold, Bow::Crown));
    art.item(yellowBall, ball(lemon));
    art.item(blueBall, ball(sapphire));
    art.item(switchNote, paperScrap(paper, "light-bulb"));
    art.item(ballNote, paperScrap(paper, "moon"));
    art.item(valveWheel, markedWheel());
    art.item(screwdriver, art::screwdriver(amber));
}

// ---- Props of this level's own

// The alley's roller shutter, which rolls up into its box.
Prop rollerDoor() {
    const Rect opening{-110, -120, 220, 250};
    Picture frame;
    frame.plate({-126, -150, 252, 34}, steel.darker(0.3), 4, 2)
        .column(box({-126, -118, 16, 250}), steel.darker(0.2), 1.5)
        .column(box({110, -118, 16, 250}), steel.darker(0.2), 1.5);
    return {.body = Picture().contactShadow({0, 132}, 240),
            .contents = compartment(opening, museumBlue),
            .leaves = {gathered(Picture().add(rollerShutter(steel, opening.w, opening.h - 10), {0, opening.bottom()}),
                                opening.at(0.5, 0), 1, 0.05)},
            .front = frame,
            .face = around({0, 30}, 120),
            .cavity = opening.inset(40)};
}

// A gas meter: the push button is pressed into its socket below, and the window above lights to show the reading.
Prop gasMeter() {
    constexpr Material olive = painted(0x6F7B4A);
    const Rect window{-150, -120, 300, 120};
    Picture body;
    body.contactShadow({0, 150}, 360)
        .add(tube(svg("M-120-150V-190H120V-150"), 18, copper))
        .plate({-180, -150, 360, 300}, olive, 22, 3)
        .add(rivets({-164, -134, 328, 268}, brass, 5))
        .add(hazardStripes({-160, 118, 320, 16}))
        .recess(window.inset(-8), ebony, 10);
    return {.body = body,
            .contents = Picture().recess(window, painted(0xE9DFC0), 6).glow(window.inset(-20), lamplight),
            .face = {-100, 10, 200, 100},
            .faceOnLeaf = false,
            .cavity = window.inset(14),
            .trim = brass};
}

// The push button's socket on the meter: the round button alone, without the stem and wires that it lies loose with,
// whose outline read as a balloon on its string.
Picture buttonPlace() {
    return hollowFor(Picture().add(pushButton(emerald, steel), {-4, -10}, 0.8));
}

// The scale's drawer holds the reading of three bullets; it opens once they are weighed. The bullets then stand on
// its base, clear of the reading, where they are taken back once there is a mag loader to carry them.
Prop readingScale(const Picture& reading) {
    Prop scale = scales(brass, walnut);
    scale.contents.add(Picture().fit(reading, scale.cavity.inset(6)));
    scale.cavity = {-150, -14, 300, 44};
    return scale;
}

// Until then they stand there as they are, not yet to be taken.
Fitting weighedRounds(const Rect& base, int rounds) {
    return [base, rounds](Mount& mount) {
        for (int index = 0; index < rounds; ++index)
            mount.clip.put(cartridge()).at(rewardPose(base, index, rounds)).during(mount.rest, mount.end - 1);
    };
}

// The badge that the chess box's card and the mag loader's engraved settings share: the chess box waits for them.
Picture loaderBadge() {
    return motifBadge(magazine(false));
}

// The mag loader seen close: a bar of four chambers below, and the knob settings engraved on its side plate.
Prop loaderView(const Picture& settings) {
    Picture body;
    body.plate({-230, -160, 460, 330}, iron, 18, 3).recess({-210, -140, 420, 170}, steel.darker(0.3), 10);
    body.add(Picture().fit(settings, around({0, -55}, 380, 150)));
    body.recess({-200, 50, 400, 100}, ebony, 12);
    return {.body = body, .face = {-200, 50, 400, 100}, .cavity = {-200, 50, 400, 100}, .trim = steel};
}

// Its chambers, where the four rounds are set; once all four are in, they go into the magazine that comes up in their
// place, and it takes them along: the chambers it leaves behind are bare.
Fitting loaderChambers() {
    return [](Mount& mount) {
        ClipArt chambers(mount.clip.frameCount());
        drawApart(mount, chambers, hollows({}, 0, 80, {}, -20));
        mount.clip.put(chambers).synced().until(mount.end - 1).fadeOut(mount.acted, mount.end);
    };
}

// The gallery's dresser: its top is a fall front with a pull at its upper edge, which folds down as a desk's flap
// does and leaves the drawers below it in sight.
Prop dresser() {
    Prop chest = drawers(walnut, brass);
    Picture flap = chest.leaves.front().picture;
    const Rect front = flap.bounds();
    flap.column(box({-10, front.y + 12, 20, 10}, 3), brass.darker(0.2), 1.2)
        .roller(box({-34, front.y + 18, 68, 12}, 6), brass);
    chest.leaves.front() = sinking(flap);
    return chest;
}

// The gallery's cupboard opens at its glass doors, so its tap is cued on them, not on the plain panel below.
Prop glassCupboard() {
    Prop cupboard = cabinet(walnut, brass);
    cupboard.face = {-152, -134, 304, 140};
    return cupboard;
}

// The powder box: what it holds lies low in it, below the lid as the lid lifts, and not up under the lid's edge.
Prop powderBox() {
    Prop box = strongbox(steel, brass);
    box.cavity = {box.cavity.x, -74, box.cavity.w, 70};
    return box;
}

// The range's target, on which a shot knocks the key out of its bull.
Prop targetBoard() {
    Picture board;
    board.plate({-150, -160, 300, 320}, pine, 8, 2);
    for (int ring = 5; ring >= 1; --ring) board.solid(circle({0, -10}, 26.0 * ring), ring % 2 ? marble : ruby, 1.5);
    board.add(Picture().stroke(svg("M-150-10H150M0-170V150"), ink.faded(0.35), 2));
    return {.body = board.contactShadow({0, 162}, 260),
            .contents = Picture().recess(around({0, -10}, 80), ebony, 40),
            .leaves = {fading(Picture().ball({0, -10}, 26, ruby, 1.5))},
            .face = around({0, -10}, 210),
            .cavity = around({0, -10}, 70)};
}

// The ball run: a glass-fronted cabinet whose back board carries the two tracks.
Prop ballCabinet() {
    const Rect shell{-240, -170, 480, 340};
    Picture body;
    body.contactShadow({0, 170}, 440).plate(shell, painted(0x2C4A5A), 16, 3).add(ballTracks(), {0, 4});
    body.add(rivetRow({shell.x + 10, shell.y + 14}, {shell.right() - 10, shell.y + 14}, 14, brass, 4));
    const Rect face = ballFace.moved({0, 4});
    // What the board gives lies in its empty corner, below the blue run's goal and right of the yellow rows.
    return {.body = body, .face = face, .cavity = around({110, 104}, 170, 64), .trim = brass};
}

// The wheels of the medal box. The two large ones cross at the bottom; the small one joins their tops.
std::vector<RingBoard::Ring> medalRings() {
    constexpr double radius = 70;
    constexpr double apart = 56;
    const double low = std::sqrt(radius * radius - apart * apart);
    const auto heading = [](Point way) { return std::atan2(way.x, -way.y) * 180 / std::numbers::pi; };
    const Point right{apart, 0};
    const Point left{-apart, 0};
    const Point bottom{0, low};
    // Round each ring its pieces follow its order clockwise; the shared bottom piece is the last of the right ring
    // and the second of the left one.
    const double rightFirst = heading(bottom - right) - 240;
    const double leftFirst = heading(bottom - left) - 120;
    const Point topRight = right + polar(radius, rightFirst);
    const Point topLeft = left + polar(radius, leftFirst);
    const Point top = (topLeft + topRight) * 0.5;
    const Point lift{0, 22};
    return {{top + lift, distance(topLeft, top), heading(topLeft - top), Point{0, -118}, gold},
            {right + lift, radius, rightFirst, Point{124, 116}, silver},
            {left + lift, radius, leftFirst, Point{-124, 116}, copper}};
}

// The range's valve: a pipe whose wheel is missing. Once the wheel is on, it is turned twice, each time by the arrow
// on its rim, and each turn shows itself three ways: the wheel's painted mark goes round, the gauge's needle climbs
// and one of the two lamps beside the gauge lights.
constexpr Point valveGauge{0, 100};
constexpr double valveGaugeSize = 22;
constexpr double wheelTurnDegrees = 150;

Point turnLamp(int turn) {
    return {turn == 1 ? -56.0 : 56.0, 100};
}

Pose needleAfter(int turns) {
    return posed(valveGauge, 1, -110.0 + 100 * turns);
}

// The wheel is set on the spindle; the needle rests low.
Fitting wheelSocket() {
    return [](Mount& mount) {
        inlay(0, 130, wheelPlace(5)).draw()(mount);
        mount.clip.put(gaugeNeedle(valveGaugeSize, brass)).at(needleAfter(0));
    };
}

Fitting wheelTurn(int turn) {
    return [turn](Mount& mount) {
        // The wheel turns for most of the animation; the valve opens as it stops.
        mount.acted = std::max(mount.first + 1, mount.end - 2);
        const auto wheelAfter = [&mount](int turns) {
            return posed(mount.area.centre(), 1.3, wheelTurnDegrees * turns);
        };
        mount.clip.put(markedWheel())
            .at(wheelAfter(turn - 1))
            .move(mount.first, mount.acted, wheelAfter(turn), Ease::QuadInOut);
        mount.clip.put(gaugeNeedle(valveGaugeSize, brass))
            .at(needleAfter(turn - 1))
            .move(mount.first, mount.acted, needleAfter(turn), Ease::QuadOut);
        for (int lamp = 1; lamp < turn; ++lamp) mount.clip.put(pilotLamp(turnLamp(lamp), 11, emerald, true));
        mount.clip.put(pilotLamp(turnLamp(turn), 11, emerald, true)).from(mount.acted);

        const Point rim = mount.area.centre() + Point{mount.area.w * 0.34, -mount.area.h * 0.34};
        const Picture arrow =
            Picture().ball({}, 30, brass, 2).icon("clockwise-rotation", around({}, 40), ink).hitArea(circle({}, 34));
        mount.clip.put(arrow, mount.task<Click>().target).at(rim).on(mount.rest);
        cueTap(mount, rim + Point{12, 12});
        mount.hint = arrow;
    };
}

Prop pipeValve() {
    Picture body;
    body.contactShadow({0, 150}, 420)
        .add(tube(line({-200, 40}, {200, 40}), 56, copper))
        .plate({-120, -130, 240, 270}, iron, 24, 3)
        .add(rivets({-104, -114, 208, 238}, brass, 6))
        .add(gaugeFace(valveGauge, valveGaugeSize, brass));
    for (const int turn : {1, 2}) body.add(pilotLamp(turnLamp(turn), 11, emerald, false));
    return {.body = body, .face = around({0, -20}, 170), .cavity = around({0, -20}, 120), .trim = brass};
}

Subject rangeValve() {
    return Subject(pipeValve(), wheelSocket(), wheelTurn(1), wheelTurn(2));
}

// ---- Clues

Prop clueCard(const Picture& clue, const Material& paperColour = paper) {
    return note(paperColour).showing(clue);
}

// The cards of the target note: the pistol, loaded, and the board.
Picture shotClue(const Picture& gun) {
    Picture clue;
    clue.add(gun, {-90, 0}, 0.9).fill(svg("M-20-9H10V-20L34 0L10 20V-9H-20z"), ink);
    clue.add(Picture().fit(icon("archery-target", ruby), around({}, 90)), {90, 0});
    return clue;
}

// ---- Scenes

// A folded note lies on the bucket's floor, over its seam, so that the bucket shows what it holds; it is lifted out
// as the note comes up.
Prop bucketWithNote() {
    Prop pail = bucket();
    const Picture note = Picture()
                             .solid(polygon({{-34, -34}, {30, -40}, {40, -18}, {-26, -12}}), paper, 1.8)
                             .stroke(line({-2, -37}, {8, -15}), paper.dark, 1.5);
    pail.leaves.push_back({.picture = note, .hinge = {0, -26}, .open = {.y = -30, .alpha = 0}});
    return pail;
}

void drawAlley(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", alley({.wall = brick, .sky = Sky::Night, .seed = 3}));
    scene.add(Picture()
                  .plate(around({}, 200, 40), museumBlue, 6)
                  .icon("crossed-pistols", around({-70, 0}, 30), gold)
                  .icon("swords-emblem", around({0, 0}, 30), gold)
                  .icon("crossed-pistols", around({70, 0}, 30), gold),
              {395, 172});
    scene.onFloor("shutterdoor", {400, 378}, 200, rollerDoor());
    scene.passage("main2", {400, 300}, Sign::Up, {318, 220, 164, 150});
    scene.onWall("zoom1", {205, 230}, 70, poster(museumBlue).showing(clueRow(codes.fuseBox)));
    scene.onWall("zoom2", {270, 300}, 58, {fuseBox(), dials(codes.fuseBox)});
    scene.onWall("zoom8", {528, 270}, 56, {puzzlePanel(steel, brass), inlay(), keyhole(), bigButton(emerald)});
    scene.onWall("zoom6", {540, 192}, 52, {wallSafe(), dials(codes.meter)});
    scene.onFloor("zoom5", {120, 400}, 110,
                  {gasMeter().showing(clueTiles(codes.meter)), inlay(0, 120, buttonPlace()), bigButton(emerald)});
    scene.onFloor("zoom4", {655, 400}, 100, {mailbox(), dials(codes.mailbox)});
    scene.onFloor("zoom7", {250, 450}, 96, {locker(painted(0x5A6E3A)), dials(codes.safe)});
    scene.onFloor("zoom3", {560, 455}, 64, bucketWithNote());
}

// The gallery's painting, whose back as it swings aside keeps the gilt edge of its frame, so that it is plainly the
// same frame turned round and not a board of its own.
Prop swungPainting() {
    Prop picture = painting({}, gold);
    Leaf& frame = picture.leaves.front();
    const Rect edge = frame.reverse.bounds().inset(7);
    frame.reverse.stroke(box(edge), gold.dark, 16).stroke(box(edge), gold.base, 11).stroke(box(edge), gold.light, 2);
    return picture;
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", bankHall({.wall = museumBlue, .seed = 2}));
    // Numbered so that the goal counts round the ring.
    const Symbols portraits = byPicture(iconSymbols({"musket", "revolver", "crossbow", "cannon", "rifle", "bowman"},
                                                    {amber, silver, copper, iron, oak, ruby}),
                                        art.puzzle<Swap>("zoom12").goal());
    scene.onWall(
        "zoom12", {260, 160}, 82,
        {swungPainting(), tileBoard({.faces = counters(portraits), .places = onACircle(6, 0.36), .size = 56})});
    scene.onWall("zoom17", {365, 135}, 56, {wallSafe(museumBlue.darker(), gold), dials(codes.wallSafe)});
    scene.onWall("zoom16", {365, 215}, 58,
                 {puzzleBox(walnut, brass).showing(clueTiles(codes.wallSafe)),
                  badgedBoard(lampBoard({.values = chess(5), .lampMarks = numbers(4), .lamp = emerald, .knobs = true}),
                              loaderBadge())});
    const Symbols medals = iconSymbols({"medal", "ribbon-medal", "star-medal", "laurels-trophy", "shield"},
                                       {gold, ruby, silver, gold, steel});
    scene.onWall(
        "zoom15", {480, 160}, 74,
        {puzzleBox(mahogany, gold), ringBoard({.faces = counters(medals, bronze), .rings = medalRings(), .size = 50})});
    scene.onWall("zoom21", {595, 170}, 70, {targetBoard(), inlay()});
    scene.onFloor("zoom18", {405, 372}, 136, {glassCase(walnut, gold), hollows({{0.35, 0.5}, {0.65, 0.5}})});
    scene.onFloor("zoom13", {145, 455}, 82, {strongbox(iron, gold), dials(codes.cabinet)});
    scene.onFloor("zoom11", {540, 372}, 110, glassCupboard());
    scene.onFloor("zoom14", {655, 368}, 90, wallCabinet(oak, brass));
    scene.onFloor("zoom20", {262, 388}, 84, dresser());
    scene.onFloor("zoom9", {300, 458}, 62, chest(oak, brass));
    scene.onFloor("zoom10", {495, 458}, 62, book(painted(0x6A2A30), gold));
    scene.onFloor("m2door", {130, 350}, 170, {steelDoor(steel, brass), keyhole()});
    scene.passage("main3", {130, 285}, Sign::Up, {80, 210, 100, 130});
    scene.flat("zoom19", {630, 452}, 72, Subject(plaque(brass, walnut)));
    scene.passage("main1", {400, 446}, Sign::Down);
}

void drawRange(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", vault({.wall = rangeGreen, .light = lamplight, .seed = 5}));
    // The range's far wall: the targets that the lanes shoot at.
    const Picture target = Picture()
                               .dropShadow(box({-34, -46, 68, 92}), 3)
                               .add(sheet(box({-34, -46, 68, 92}), paper))
                               .icon("human-target", around({0, 4}, 56, 76), painted(0x2B2B2B));
    for (const double x : {425.0, 482.0}) scene.add(target, {x, 172}, 0.78);
    scene.onWall("zoom25", {140, 160}, 64, plaque(brass, oak).showing(clueRow(codes.powder)));
    scene.onWall("zoom23", {230, 170}, 70,
                 {fuseBox(painted(0x4A5A50), steel).showing(clueTiles(codes.range)),
                  lampBoard({.values = {Picture().solid(svg("M-12 30V-30H12V30z"), iron, 2),
                                        Picture().solid(svg("M-12 30V-30H12V30z"), lemon, 2)},
                             .lampMarks = cardSuits(4),
                             .lamp = ruby})});
    scene.onWall("zoom24", {330, 160}, 62, {wallSafe(rangeGreen.darker(), brass), dials(codes.range)});
    scene.onWall("zoom29", {560, 165}, 62, {hatch(painted(0x7A3A2A), brass), dials(codes.tools)});
    scene.onFloor("zoom27", {430, 372}, 170,
                  {ballCabinet(), hollows({ballStart(false), ballStart(true)}, 0, 34), ballBoard()});
    scene.onFloor("zoom22", {130, 400}, 100, {crate(pine, iron), tool(Motion::Strike, planks())});
    scene.onFloor("zoom26", {250, 420}, 90, {powderBox(), dials(codes.powder)});
    scene.onFloor("zoom28", {640, 372}, 130, rangeValve());
    scene.flat("underbox", {565, 440}, 130, {trapdoor(oak, iron), tool(Motion::Turn, screws())});
    scene.onFloor("zoom31", {565, 448}, 66, {chest(walnut, gold).showing(duellingPistol()), bigButton(gold)});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner2", foldedNote(paper).showing(clueRow(codes.mailbox)));
    art.view("iner3", clueCard(clueRow(codes.safe)));
    Picture knobSettings =
        lampClue(art.puzzle<LampPanel>("zoom16"), {.values = chess(5), .lampMarks = numbers(4), .lamp = emerald});
    knobSettings.fit(loaderBadge(), around(knobSettings.bounds().at(1, 0), 56));
    art.view("iner4", {loaderView(knobSettings), loaderChambers()});
    const Prop weighing = readingScale(clueTiles(codes.cabinet));
    art.view("iner5", Subject(weighing, hollows({}, 0, 105, {}, -20), weighedRounds(weighing.cavity, 3)).opensIn(1));
    // The magazine goes up into the grip, and the pistol it loads is made where the empty one lies, as large.
    art.view("iner6", {Prop{.body = Picture().add(pistol(false), {0, -10}, 3.2),
                            .face = around({-88, 34}, 80, 120),
                            .cavity = around({0, -10}, 330),
                            .rewardScale = 3.2,
                            .madeRoom = around({0, -10}, 330)},
                       inlay(8, 90)});
    art.view("iner7", clueCard(shotClue(pistol(true))));
    art.view("iner8", clueCard(lampClue(art.puzzle<LampPanel>("zoom23"),
                                        {.values = {Picture().solid(svg("M-12 30V-30H12V30z"), iron, 2),
                                                    Picture().solid(svg("M-12 30V-30H12V30z"), lemon, 2)},
                                         .lampMarks = cardSuits(4),
                                         .lamp = ruby})));
    art.view("iner9", clueCard(clueRow(codes.tools)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.fuseBox = art.code("zoom2", shapes(6), icon("plug", amber)),
                      .mailbox = art.code("zoom4", cardSuits(4), icon("envelope", paper)),
                      .meter = art.code("zoom6", dicePips(6), icon("flame", amber)),
                      .safe = art.code("zoom7", arrows(4), icon("key", steel)),
                      .cabinet = art.code("zoom13", numbers(10), icon("metal-scales", brass)),
                      .wallSafe = art.code("zoom17", romanNumerals(12), icon("swordman", bronze)),
                      .range = art.code("zoom24", clockHands(12), icon("light-bulb", lemon)),
                      .powder = art.code("zoom26", gems(5), icon("powder", iron)),
                      .tools = art.code("zoom29", moonPhases(8), icon("moon", silver))};
    drawAlley(art, codes);
    drawGallery(art, codes);
    drawRange(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::zik::level08
