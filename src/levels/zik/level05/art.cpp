// A bomb lies buried on an old battlefield. Zik finds and defuses it, opens the fort behind it and frees the sapper
// shut in the bunker beneath.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/zik/level05/boards_art.h"
#include "levels/zik/level05/room.h"

namespace vantorels::levels::zik::level05 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person sapper{.build = people::Build::Broad,
                                .hairColor = rust,
                                .whiskers = people::Whiskers::Moustache,
                                .hat = people::Hat::FlatCap,
                                .hatColor = painted(0x55603A),
                                .coat = people::Coat::Jersey,
                                .coatColor = painted(0x6B7446),
                                .trousers = painted(0x4A4F33),
                                .trim = painted(0x8A8A52)};

struct Codes {
    Code crate, locker, gate, chest, radio, panel, cabinet, safe, mobile;
};

// ---- Items

Picture bombPicture() {
    return Picture().icon("unlit-bomb", around({}, 96), iron);
}

// The signpost that the note shares with its lock, in the badge that the lock wears: drawn bare on the flap, it read
// as a little signpost stuck in the seal.
Picture signpostBadge() {
    return motifBadge(icon("wooden-sign", oak));
}

// The envelope of the signpost's note, as its view shows it, with the note's badge on its flap.
Picture sealedEnvelope() {
    return Picture().add(props::envelope(paper).closed(), {}, 0.25).add(signpostBadge(), {0, -8}, 0.4);
}

// The two sticks laid side by side where they overlap, so that both forks show, bound at two places with turns of
// the spool's thread whose ends hang loose: plainly two sticks made one, never a single stick.
Picture longStickPicture() {
    const Picture binding =
        Picture().roller(box(around({}, 34, 12), 4), rose, 1.2).stroke(svg("M14 4C22 14 18 26 26 34"), rose.base, 3.5);
    return Picture()
        .add(items::stick(), {-30, 18}, 1, -8)
        .add(items::stick(), {30, -18}, 1, 172)
        .add(binding, {-8, 6}, 1, -45)
        .add(binding, {10, -10}, 1, -45);
}

// The rod with the display clamped on, a grip and arm rest at its top, and the search coil at its foot: a wide flat
// disc, seen almost edge on, that the rod meets at its middle, so that its outline is never taken for a key's ring.
Picture detectorPicture() {
    const Rect coil = around({-26, 38}, 96, 26);
    return Picture()
        .add(tube(line({-26, 34}, {36, -44}), 7, steel))
        .add(tube(line({30, -36}, {44, -54}), 10, rubber))
        .solid(svg("M36-58L50-62L54-50Z"), rubber, 1.5)
        .add(tube(line({18, -26}, {8, -40}), 7, rubber))
        .plate(around({6, -4}, 30, 22), iron, 4, 1.5)
        .icon("radar-sweep", around({6, -4}, 18), emerald)
        .solid(ellipse(coil), rubber, 2)
        .stroke(ellipse(coil.inset(10, 5)), emerald.base, 3);
}

// A sapper's field cap, side on, its peak to the front. Soldiers keep a spool of thread sewn in under a patch.
constexpr Material capCloth = painted(0x55603A);
constexpr Material capLeather = painted(0x7A5232);

Picture capSideOn() {
    return Picture()
        .solid(svg("M-48 8C-52-24-30-42 0-42C30-42 50-26 46 8Z"), capCloth, 2)
        .stroke(svg("M0-42Q-8-18-6 4M0-42Q18-20 22 4"), capCloth.dark, 1.6)
        .solid(svg("M-50 4Q0-2 48 4L48 20Q0 14-50 20Z"), capCloth.darker(0.2), 2)
        .solid(svg("M26 12Q62 10 68 26Q44 32 18 24Z"), capLeather, 2)
        .ball({30, -10}, 7, brass, 1.4);
}

Picture fieldCap() {
    return Picture().fit(capSideOn(), around({}, 100));
}

// The cap in the hand: a patch is stitched over the back of its crown, and the knife cuts it away from the hollow
// under it, where the spool is kept.
Prop patchedCap() {
    const Point at{-10, 40};
    constexpr double scale = 3.3;
    const Rect hole = around({-44, -22}, 140, 90);
    Picture patch;
    patch.solid(ellipse(hole.inset(-8, -6)), capCloth.lighter(0.06), 1.8);
    const auto onRim = [&hole](double turn) {
        return hole.centre() + Point{hole.w / 2 * std::cos(turn), hole.h / 2 * std::sin(turn)};
    };
    constexpr int stitches = 22;
    constexpr double step = 2 * std::numbers::pi / stitches;
    for (int stitch = 0; stitch < stitches; ++stitch)
        patch.stroke(line(onRim(stitch * step), onRim((stitch + 0.5) * step)), capCloth.light, 2.4);
    return {.body = Picture()
                        .add(capSideOn(), at, scale)
                        .fill(ellipse(hole), downwards(hole, capCloth.darker(0.6).dark, capCloth.darker(0.3).dark))
                        .stroke(ellipse(hole), capCloth.dark, 2),
            .leaves = {falling(patch, {-40, 80}, -10)},
            .face = hole,
            .cavity = hole.inset(20, 10)};
}

// A length of thread pulled off the spool, lying in loose waves, a knot at each end.
Picture threadLength() {
    const Path waves = svg("M-50 34C-40 4-24 4-16 20S8 36 16 4S40-28 50-34");
    return Picture()
        .stroke(waves, ink, 9)
        .stroke(waves, rose.base, 5)
        .ball({-50, 34}, 6, rose, 1.4)
        .ball({50, -34}, 6, rose, 1.4);
}

// A spool of copper wire, seen side on: the wound wire between its two wooden cheeks, the loose end standing off it.
Picture wireSpool() {
    Picture spool;
    spool.column(box({-34, -30, 68, 60}, 4), copper, 2.4);
    for (double y = -22; y <= 22; y += 8) spool.stroke(line({-32, y}, {32, y}), copper.dark, 1.4);
    return spool.column(box({-46, -44, 12, 88}, 3), oak, 2.4)
        .column(box({34, -44, 12, 88}, 3), oak, 2.4)
        .stroke(svg("M20-30L34-52"), ink, 5)
        .stroke(svg("M20-30L34-52"), copper.base, 3);
}

// A push button taken out of its board, side on: its round cap on a collar, on a wide square foot.
Picture boardButton(const Material& cap) {
    return Picture()
        .column(box({-44, 20, 88, 20}, 3), iron, 2.4)
        .column(box({-28, 2, 56, 20}, 3), steel, 2.4)
        .solid(svg("M-24 4C-24-36 24-36 24 4Z"), cap, 2);
}

void drawItems(LevelArt& art) {
    art.item(shovel, icon("spade", steel));
    art.items({stick1, stick2}, items::stick());
    art.item(longStick, longStickPicture());
    art.item(display, icon("radar-sweep", emerald));
    art.item(detectorStick, items::rod(steel));
    art.item(cutter, icon("bolt-cutter", ruby));
    art.item(knife, icon("trench-knife", silver));
    art.item(lever, items::lever());
    art.item(cap, fieldCap());
    art.item(map, items::paperScrap(paper, "compass"));
    art.item(screwdriver, art::screwdriver(amber));
    art.item(bomb, bombPicture());
    art.item(binocular, icon("binoculars", iron));
    art.item(cluePaper, sealedEnvelope());
    art.item(greenButton, boardButton(emerald));
    art.item(redButton, boardButton(ruby));
    art.item(yellowButton, boardButton(lemon));
    art.item(mobile, icon("smartphone", rubber));
    art.item(wire, wireSpool());
    art.item(blade, icon("razor-blade", silver));
    art.item(magnifier, icon("magnifying-glass", brass));
    art.item(book, Picture().add(props::book().closed(), {}, 0.25));
    art.item(thread, icon("sewing-string", rose));
    art.item(threadPiece, threadLength());
    art.item(bombDetector, detectorPicture());
}

// ---- Props of this level's own

// The gate's twenty-five moons, in the rows of five in which its lock has them.
Picture moonBoard(const Code& code) {
    Picture board;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{90.0 * (dial % 5) - 180, 90.0 * (dial / 5) - 180};
        board.plate(around(at, 80), paper, 8, 1.5).add(code.symbol(dial), at, 0.7);
    }
    return board.add(motifBadge(code.motif), {-300, 0});
}

// A pit under a tarpaulin, which is pulled away to show the wire inside.
Subject shellPit() {
    const Rect pit = around({0, -150}, 460, 300);
    const Picture tarp = Picture()
                             .plate(pit.inset(-6), painted(0x6B7446), 14, 2)
                             .stroke(svg("M-200-270H200M-200-30H200"), painted(0x4A4F33).base, 5)
                             .stroke(svg("M-120-290V-10M120-290V-10"), painted(0x4A4F33).base, 10);
    const Prop prop{.body = Picture().plate(pit.inset(-14), sandstone.darker(), 16, 2),
                    .leaves = {sliding(tarp, {0, -330})},
                    .face = pit,
                    .faceOnLeaf = false,
                    .cavity = pit};
    return Subject(prop, Fitting(), wirePit()).opensIn(1);
}

// A red marker flag, as sappers leave where a mine lies.
Picture markerFlag() {
    return Picture()
        .roller(box({-3, -120, 6, 120}, 2), oak, 1.2)
        .solid(svg("M3-118L70-98L3-78Z"), ruby, 1.5)
        .icon("skull-crossed-bones", around({26, -98}, 26), paper);
}

// Sand that the detector is swept over. Once it has found the bomb, a flag stands where it lies.
Prop sweptSand() {
    const Rect patch = around({0, -90}, 420, 180);
    Picture sand;
    sand.solid(ellipse(patch), sandstone.darker(0.1), 2);
    for (const Point pebble : {Point{-170, -110}, Point{-150, -50}, Point{150, -130}, Point{170, -60}})
        sand.ball(pebble, 7, stone, 1);
    return {.body = sand.hitArea(box(patch)),
            .contents = Picture().add(markerFlag(), {140, -60}, 0.9).glow(around({0, -90}, 280, 150), lamplight),
            .face = around({0, -90}, 240, 170),
            .cavity = patch};
}

// The mark of a bomb made harmless.
Picture safeMark() {
    return Picture().ball({}, 17, emerald, 1.5).icon("check-mark", around({}, 22), paper);
}

// The bomb, its cord cut, laid down harmless where it was found.
Picture defusedBomb() {
    return Picture().contactShadow({0, 30}, 90).add(bombPicture(), {0, 0}, 0.7, -70).add(safeMark(), {40, -34});
}

// The flag is planted in the firm ground at the mound's foot, so that it still stands once the mound is dug away.
Prop flaggedMound() {
    Prop mound = dirtMound();
    mound.front.add(markerFlag(), {170, 125}, 0.8);
    return mound;
}

// A painting tied shut with cords. Once they are cut it swings open on a brass plate engraved too finely to read;
// through the magnifier its arrows stand out, and they stay in sight from then on.
Subject tiedPainting(const Code& code) {
    Prop tied = painting(Picture().icon("field", around({}, 200), jade));
    tied.contents.add(finelyEngraved(), tied.cavity.centre());
    return Subject(tied, tool(Motion::Cut, ropes()), magnified(clueRow(code))).opensIn(1);
}

// A warning sign nailed to the wall: a yellow triangle with a plain black "!", its bar solid and its dot apart.
Picture warningSign() {
    return Picture()
        .solid(svg("M-12-80Q0-98 12-80L96 64Q104 82 84 82H-84Q-104 82-96 64Z"), lemon, 4)
        .stroke(svg("M-6-56Q0-64 6-56L72 58Q76 66 66 66H-66Q-76 66-72 58Z"), ink, 3)
        .fill(svg("M-9-34H9L5 26H-5Z"), ink)
        .fill(circle({0, 46}, 9), ink);
}

// ---- Scenes

void drawBattlefield(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", jungle({.sky = Sky::Dusk}));
    // The way into the fort, behind the place where the bomb lies.
    scene.add(stoneArchway(stone, 84, 150, rgb(0x1B2A22)), {400, 330});

    scene.onWall("zoom4", {90, 200}, 80, plaque().showing(clueRow(codes.crate)));
    scene.onWall("zoom5", {250, 185}, 66, Prop{.body = warningSign()});
    scene.onWall("zoom17", {540, 185}, 92, {puzzlePanel(oak), pegBoard()});
    scene.onFloor("zoom9", {95, 330}, 88, {strongbox(painted(0x55603A)), dials(codes.crate)});
    scene.onFloor("zoom10", {192, 322}, 74, crate());
    scene.onFloor("zoom12", {285, 324}, 68, toolbox(painted(0x6B7446)));
    scene.onFloor("zoom14", {515, 322}, 80, {locker(painted(0x4A4F33)), dials(codes.locker)});
    scene.onFloor("zoom15", {625, 322}, 80, {radio(), tool(Motion::Turn, screws()), inlay()});
    scene.onFloor("zoom1", {80, 445}, 78, sack());
    scene.onFloor("zoom2", {165, 455}, 66, bucket());
    scene.onFloor("zoom3", {245, 458}, 66, barrel());
    scene.onFloor("zoom11", {560, 458}, 66, basket());
    scene.onFloor("zoom13", {645, 452}, 76, {treeHollow(), tool(Motion::Reach)});
    scene.onFloor("m1boomp", {400, 412}, 150, {sweptSand(), inlay(0, 200)});
    scene.extras().put(defusedBomb(), "defused").at({400, 392}, 0.6);
    scene.onFloor("zoom16", {470, 458}, 72, {flaggedMound(), tool(Motion::Strike)});
    scene.passage("main2", {400, 250}, Sign::Up, {362, 190, 76, 130});
}

// The binoculars are only lent to the lookout's rail, and come back after each look; once they have been set there,
// a pair is seen resting on it for good.
Fitting restingInlay() {
    return [](Mount& mount) {
        inlay().draw()(mount);
        const Picture& item = mount.items[mount.task<Drop>().items.front()];
        const double scale = std::min({mount.area.w * 0.92, mount.area.h * 0.92, 120.0}) / 100;
        mount.clip.put(item, "placed").at(mount.area.centre(), scale).untouchable();
    };
}

// A heavy bolt across the gate, wearing the badge of the safe that draws it back.
Picture gateBolt(const Code& code) {
    return Picture()
        .dropShadow(box({-150, -14, 300, 28}, 6), 4)
        .roller(box({-150, -12, 300, 24}, 6), steel, 1.5)
        .plate({-170, -26, 40, 52}, iron, 5, 1.5)
        .plate({130, -26, 40, 52}, iron, 5, 1.5)
        .add(motifBadge(code.motif), {0, 0}, 0.8);
}

// What the gate's safe holds: the works of the gate's bolt, bolted to its back wall, the bolt's rod pulled home and
// running out through the safe's side towards the gate. Screwed down and passing into the wall, they read as the
// safe's own works and not as a thing to take.
Picture gateRelease(const Rect& cavity) {
    const Rect back = around(cavity.centre(), cavity.w * 0.5, cavity.h * 0.55);
    Picture works;
    works.plate(back, iron.darker(0.2), 6, 1.2);
    for (const Point at : {back.at(0.12, 0.18), back.at(0.88, 0.18), back.at(0.12, 0.82), back.at(0.88, 0.82)})
        works.ball(at, cavity.h * 0.03, steel, 1);
    const double rod = cavity.h * 0.1;
    works.roller(box({back.x + back.w * 0.2, cavity.centre().y - rod / 2,
                      cavity.right() + cavity.w * 0.06 - back.x - back.w * 0.2, rod},
                     rod / 3),
                 steel, 1.2);
    for (const double x : {0.35, 0.7}) works.plate(around(back.at(x, 0.5), rod * 1.4, rod * 2.4), iron, 3, 1.2);
    return works;
}

void drawFortGate(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", garden({.sky = Sky::Night}));
    scene.onFloor("m2gate", {359, 400}, 240, gate());
    const Rect links = around({}, 220, 160);
    scene.onWall("chain", {359, 300}, 90,
                 {Prop{.body = Picture().hitArea(box(links)), .face = links}, tool(Motion::Cut, chains())});
    scene.passage("main3", {359, 250}, Sign::Up, {280, 170, 160, 200});
    // The binoculars rest on the lookout's rail, where a hollow of their outline waits.
    const Prop watchtower{.body = Picture().icon("watchtower", around({}, 300), oak),
                          .face = around({0, -62}, 150, 90),
                          .cavity = around({0, -40}, 200, 140)};
    scene.onFloor("view", {620, 420}, 140, {watchtower, restingInlay()});
    // Only through the binoculars does the signal board on the far hill come into sight.
    scene.onWall("zoom18", {560, 205}, 56, plaque().showing(moonBoard(codes.gate)));
    // The safe holds the gate's bolt: once it is open, the bolt on the gate is drawn back.
    Prop safe = wallSafe(painted(0x4A4F33));
    safe.contents.add(gateRelease(safe.cavity));
    scene.onWall("zoom19", {150, 250}, 84, {safe, dials(codes.gate, {.columns = 5})});
    scene.extras().put(gateBolt(codes.gate), "bolt").at({359, 352}, 0.667);
    scene.onFloor("zoom7", {100, 440}, 80, Prop{.body = Picture().icon("tank", around({}, 300), painted(0x55603A))});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawBunker(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", cellar());
    scene.onWall("zoom21", {90, 130}, 70, blackboard().showing(clueCards(codes.chest)));
    scene.onWall("zoom22", {180, 130}, 66, {wallCabinet(), dials(codes.chest)});
    scene.onWall("zoom23", {270, 130}, 70, {wallSafe(), dials(codes.radio)});
    scene.onWall("zoom26", {450, 120}, 64, poster().showing(clueRow(codes.mobile)));
    scene.onWall("zoom27", {540, 130}, 66, {fuseBox(), dials(codes.cabinet)});
    scene.onWall("zoom28", {630, 130}, 70, {machine(painted(0x4A4F33)), inlay(), knobPanel()});
    scene.onWall("zoom29", {630, 215}, 60, hatch());
    scene.onWall("zoom25", {90, 230}, 70, {puzzlePanel(iron), hollows(), dials(codes.panel)});
    scene.onWall("zoom31", {180, 230}, 66, tiedPainting(codes.safe));
    scene.onWall("zoom32", {270, 230}, 66, {strongbox(), dials(codes.safe)});
    scene.flat("zoom33", {120, 400}, 110, shellPit());
    scene.onFloor("zoom34", {250, 360}, 100, {puzzlePanel(sandstone), sandTable()});
    scene.onFloor("zoom24", {390, 350}, 60, tray());
    scene.onFloor("zoom30", {500, 360}, 66, drawers());
    scene.onWall("zoom6", {540, 220}, 56, photoFrame().showing(people::bust(sapper, {.mood = people::Mood::Happy})));
    scene.onFloor("gate", {359, 300}, 150, steelDoor());
    scene.passage("main4", {359, 230}, Sign::Up, {300, 150, 120, 150});
    scene.onWall("zoom8", {450, 215}, 56, poster().showing(icon("tank", painted(0x55603A))));
    scene.onWall("zoom20", {450, 290}, 60, poster().showing(icon("military-fort", iron)));
    scene.flat("zoom35", {560, 450}, 70, note().showing(clueRow(codes.panel)));
    scene.passage("main2", {359, 446}, Sign::Down);
}

// Zik leads the sapper out under the stars, and carries out with him the bomb that he dug up and made harmless.
Subject freedom() {
    using people::Mood, people::Stance;
    const Rect room{-230, -300, 460, 300};
    const Point sapperAt = room.at(0.62, 1);
    const Picture bombMadeSafe = Picture().add(bombPicture(), {}, 0.9, -70).add(safeMark(), {36, -30});
    const Fitting walkOut = closingScene(
        {{.look = people::figure(people::zik, {.stance = Stance::Holding, .mood = Mood::Happy, .held = bombMadeSafe}),
          .at = room.at(0.2, 1),
          .size = 0.5},
         {.look = people::figure(sapper, {.mood = Mood::Worried}),
          .at = sapperAt,
          .size = 0.5,
          .enters = posed(sapperAt + Point{60, 0}, 0.5),
          .walk = 20,
          .becomes = people::figure(sapper, {.stance = Stance::HandsUp, .mood = Mood::Happy}),
          .change = 20}},
        {{"rescued", around(room.at(0.5, 0.2), 230, 70), sapperAt + Point{0, -170}, 18}});
    return {Prop{.body = Picture().hitArea(box(room))}, walkOut};
}

void drawOutside(LevelArt& art) {
    ScreenArt& scene = art.scene("main4", forest({.sky = Sky::Night}));
    scene.onFloor("man", {400, 470}, 600, freedom());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {patchedCap(), tool(Motion::Pry)});
    // The spool's loose end runs off to the right, where a length of it can be pulled free.
    const Path thread = svg("M-70 40C0 90 60 -10 120 30S190 70 220 40");
    const Picture looseEnd =
        Picture().stroke(thread, ink, 10).stroke(thread, rose.base, 6).add(icon("sewing-string", rose), {-140, 0}, 2.1);
    art.view("iner2", Prop{.body = looseEnd, .cavity = around({150, 20}, 130)});
    art.view("iner3", {remade(items::stick()), inlay(), inlay()});
    art.view("iner4", props::treasureMap().showing(clueTrail(codes.locker)));
    art.view("iner5", {remade(items::rod(steel)), inlay()});
    art.view("iner6", {Prop{.body = Picture().icon("unlit-bomb", around({}, 300), iron),
                            .contents = Picture().add(safeMark(), {110, 90}, 2.6),
                            .face = around({60, -110}, 150, 70),
                            .cavity = around({}, 120)},
                       tool(Motion::Cut, ropes())});
    Prop envelope = props::envelope(paper);
    envelope.leaves.front().picture.add(signpostBadge(), {0, -26}, 0.85);
    art.view("iner7", envelope.showing(clueTiles(codes.radio)));
    art.view("iner8", {props::handheld().showing(clueRow(codes.cabinet)), keyBoard(codes.mobile, {.columns = 3})});
    // The sapper's field book: shells go into the crate, seen from above as on the board, and never over the wire.
    const Picture shell = icon("artillery-shell", brass);
    const Picture wire = barbedWire(around({}, 110, 20), 1.3);
    const Picture page = Picture()
                             .add(shell, {-120, -50}, 0.8)
                             .solid(svg("M-60-62H10V-76L40-50L10-24V-38H-60Z"), emerald, 1.5)
                             .plate(around({110, -50}, 92, 72), driftwood, 5)
                             .recess(around({110, -50}, 76, 56), ebony, 3)
                             .add(shell, {-120, 70}, 0.8)
                             .add(wire, {0, 70})
                             .stroke(svg("M-30 40L30 100M30 40L-30 100"), ruby.base, 12);
    art.view("iner9", props::book().showing(page));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.crate = art.code("zoom9", numbers(10), icon("ammo-box", lemon)),
                      .locker = art.code("zoom14", shapes(6), icon("compass", brass)),
                      .gate = art.code("zoom19", moonPhases(3), icon("binoculars", iron)),
                      .chest = art.code("zoom22", cardSuits(4), icon("crossed-swords", steel)),
                      .radio = art.code("zoom23", numbers(9), icon("wooden-sign", oak)),
                      .panel = art.code("zoom25", dicePips(8), Picture()),
                      .cabinet = art.code("zoom27", weather(6), icon("smartphone", rubber)),
                      .safe = art.code("zoom32", arrows(4), icon("hourglass", brass)),
                      .mobile = sequenceOf(art, "iner8", runes(9), icon("radio-tower", steel))};
    drawBattlefield(art, codes);
    drawFortGate(art, codes);
    drawBunker(art, codes);
    drawOutside(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level05
