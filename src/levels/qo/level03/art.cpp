// A necklace has vanished from a wedding. On a festival night Qo lets herself into the house of the jeweller who has
// it, works her way up to his safe, and leaves by the roof.
#include "levels/qo/level03/art.h"

#include "levels/puzzles/art/key_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material saffron = painted(0xC48A3A);
constexpr Point wayBack{359, 446};
constexpr Point inHand{359, 232};
constexpr Rect wideRoom{36, 44, 646, 286};
constexpr DialStyle::Form knobs = DialStyle::Form::Knob;

// Each is named after the thing that it opens.
struct Codes {
    Code toolbox, drawers, clocks, switchboard;
    Code jewelBox, till, cupboard, lampChest, strongbox, wallSafe, keyBox, pressBox;
    Code bureau, coinBox, wallClock, toyChest, safe;
};

Codes codesOf(const LevelArt& art) {
    const Symbols instruments = iconSymbols({"drum", "banjo", "trumpet", "ringing-bell", "harp"});
    const Symbols ornaments = iconSymbols({"crown", "drop-earrings", "diamond-ring", "gem-pendant", "pearl-necklace"});
    const Symbols toys = iconSymbols({"plastic-duck", "rabbit", "spinning-top", "kite", "jester-hat"});
    return {.toolbox = art.code("zoom2", weather(10), icon("claw-hammer", steel)),
            .drawers = art.code("zoom6", animals(10), icon("lotus", rose)),
            .clocks = art.code("zoom9", clockHands(12), icon("alarm-clock", ruby)),
            .switchboard = art.code("zoom10", instruments, icon("audio-cassette", amber)),
            .jewelBox = art.code("zoom24", gems(10), icon("butterfly", sapphire)),
            .till = art.code("zoom25", tallies(10), icon("notebook", sapphire)),
            .cupboard = art.code("zoom26", digits(), icon("two-coins", gold)),
            .lampChest = art.code("zoom28", ornaments, icon("tiara", gold)),
            .strongbox = art.code("zoom31", shapes(5), icon("feather", jade)),
            .wallSafe = art.code("zoom38", numbers(10), icon("hourglass", gold)),
            // Its lock waits for nothing: it opens to the right toys alone. The toys are read in another place, so
            // it wears the badge of that place, lit from the start, as the toy's view wears it on its crest.
            .keyBox = art.codeInPlainView("zoom47", toys, icon("puppet", plum)),
            .pressBox = sequenceOf(art, "zoom55", cardSuits(4), icon("tv", silver)),
            .bureau = art.code("zoom49", chess(6), icon("camel", amber)),
            .coinBox = art.code("zoom51", moonPhases(6), icon("sun", gold)),
            .wallClock = art.code("zoom53", fruit(6), icon("slot-machine", ruby)),
            .toyChest = art.code("zoom57", arrows(8), icon("indian-palace", rose)),
            .safe = art.code("zoom59", zodiac(10), icon("gem-pendant", gold))};
}

// ---- Scenes

void drawLane(LevelArt& art, const Codes& codes) {
    Picture skyline;
    skyline.add(farPalace(rgb(0x4A2050)), {70, 332}, 0.9).add(domedKiosk(pinkPlaster), {250, 104}, 0.5);
    Picture front;
    front.add(alcove(176, 212, ivory, plum.dark), {470, 332}).add(rangoli(), Pose{470, 392, 1.7, 0.5});
    front.add(garland({170, 110}, {718, 110}, 8)).add(pottedPlant(brass), {590, 348}, 0.8);
    Picture lights = festoonLights({-10, 60}, {400, 20}, 26).add(festoonLights({400, 20}, {730, 56}, 22));
    lights.add(latticeWindow(58, 84, ivory), {226, 246}).add(latticeWindow(58, 84, ivory), {660, 246});
    lights.add(candles(), {372, 346}, 0.7).add(streetLamp(), {140, 356}, 0.85);

    ScreenArt& scene =
        art.scene("main1", exterior({.sky = Sky::Dusk,
                                     .distance = Distance::None,
                                     .ground = {Pattern::Cobbles, fieldstone},
                                     .facades = {{{Pattern::Plaster, pinkPlaster}, 170, 730, 104, Roof::Coping, ivory}},
                                     .pavement = 22,
                                     .behind = skyline,
                                     .dressing = front,
                                     .lamps = lights}));
    scene.add(peacockFigure(), {470, 178}, 0.15);
    const auto crates = scene.add(crateStack(pine.darker(0.2), 1), {92, 440}, 1.1);
    scene.onWall("zoom1", {322, 222}, 76, poster(peacockBlue).showing(clueTrail(codes.toolbox)));
    scene.on("zoom2", crates[0], 0.5, 84, {toolbox(painted(0x2F7A4E), brass), dials(codes.toolbox)});
    scene.onFloor("zoom3", {622, 446}, 96, holder(dirtMound(sandstone).closed()));
    scene.onFloor("zoom4", {470, 334}, 156, chainedDoor(art));
    scene.passage("main2", {470, 280}, Sign::Up, {420, 185, 100, 145});
    say(scene, "pop1", "qo3_back_door", {359, 424});
}

void drawCourtyard(LevelArt& art, const Codes& codes) {
    Picture arcade;
    for (const double x : {82.0, 222.0, 496.0, 636.0})
        arcade.add(alcove(118, 176, ivory.darker(0.1), rgb(0x5A2A30)), {x, 330});
    arcade.add(garland({0, 124}, {718, 124}, 10))
        .add(palmTree(foliage.darker(0.1)), {-6, 440}, 1.15)
        .add(fern(), {704, 480}, 1.3);
    Picture domes;
    for (const double x : {120.0, 359.0, 598.0})
        domes.add(domedKiosk(ivory.darker(0.2)), {x, 122}, x == 359 ? 0.6 : 0.42);
    Picture lamps;
    for (const double x : {152.0, 566.0}) lamps.add(hangingLantern(60), {x, 124});

    ScreenArt& scene =
        art.scene("main2", exterior({.distance = Distance::None,
                                     .ground = {Pattern::Flagstones, sandstone.darker(0.2)},
                                     .facades = {{{Pattern::Limewash, saffron}, -10, 730, 118, Roof::Coping, ivory}},
                                     .behind = domes,
                                     .dressing = arcade,
                                     .lamps = lamps}));
    const Prop chalked{
        .body = Picture().add(rangoli(), Pose{0, 0, 4.8, 3.4}).solid(ellipse(around({}, 340, 200)), paper),
        .cavity = around({}, 270, 130)};
    const Picture paving = texture({Pattern::Flagstones, sandstone.darker(0.4)}, viewRect).overlay(vignette());
    scene.flat("zoom5", {232, 410}, 150, Subject(chalked.showing(clueRow(codes.drawers))).against(paving));
    scene.onFloor("zoom6", {550, 440}, 116, {drawers(mahogany), dials(codes.drawers)});
    // Alone on its wall, its door swings well out, so that it is seen open rather than gone.
    Prop oilCupboard = wallCabinet(peacockBlue);
    oilCupboard.leaves = {swinging(oilCupboard.leaves.front().picture, Side::Left, peacockBlue, 0.5)};
    scene.onWall("zoom7", {92, 258}, 78, oilCupboard);
    scene.onFloor("zoom8", {359, 334}, 172, rustedGate(art));
    scene.passage("main3", {359, 276}, Sign::Up, {315, 200, 88, 130});
    scene.onFloor("zoom9", {216, 342}, 112, clockCabinet(codes.clocks));
    art.screen("zoom9").onWall("hours", {359, 125}, 416, hoursShutter(codes.clocks));
    // The courtyard shows the hours as the close-up does, once the cupboard's key has turned.
    scene.extras()
        .put(hoursShutter(codes.clocks).prop.opened().closed(), "hoursRisen")
        .at({216, 272}, 101.0 / 416)
        .untouchable();
    scene.onWall("zoom10", {496, 246}, 80, switchboard(codes.switchboard));
    scene.add(amphora(brass), {636, 334}, 0.9).add(pipework({{496, 214}, {496, 168}, {430, 168}}, 5));
    scene.passage("main1", wayBack, Sign::Down);
}

void drawPackingRoom(LevelArt& art) {
    ScreenArt& scene =
        art.scene("main3", interior({.wall = {Pattern::Plaster, painted(0x3A5694)},
                                     .floor = {Pattern::Flagstones, clay.darker(0.35)},
                                     .ceiling = Ceiling::Beams,
                                     .leftWall = Picture().add(latticeWindow(70, 110, walnut), {74, 220}),
                                     .dressing = Picture().add(cobweb(), {72, 58}),
                                     .lamps = Picture().add(hangingLantern(92), {330, 0})}));
    const auto bench = scene.add(workbench(oak, 230), {205, 362});
    scene.add(cartons(), {160, 342}, 0.45).add(amphora(brass), {250, 342}, 0.5);

    scene.onWall("zoom11", {126, 128}, 64, wallHook());
    // The tile goes in flat, as its hexagon stands: turned, its lotus would lean in its place.
    // The slab drops away whole, the tile on it, rather than sinking flat into the sill: sinking, it squashed the
    // hexagon into a flat lozenge as it went.
    Prop slabbed = niche(ivory);
    slabbed.leaves.front() = falling(slabbed.leaves.front().picture, {0, 150}, 0);
    scene.onWall("zoom15", {236, 112}, 72, {slabbed, inlay()});
    scene.onWall("zoom17", {410, 140}, 84, {clockworkCupboard(), keyhole()});
    scene.onWall("zoom14", {402, 268}, 100, {boardedHole(pine, clay), chalkedTool(art, Motion::Strike, axe)});
    scene.onFloor("zoom19", {556, 334}, 186, lift(icon("elevator", gold)));
    say(art.screen("zoom19"), "zm19panel", "qo3_no_power", {359, 112});
    scene.passage("main4", {532, 260}, Sign::Up, {484, 180, 100, 150});
    scene.on("zoom16", bench[0], 0.5, 124, swapCasket());
    // What it hides lies within the box's inner edges.
    Prop heap = coveredHeap(saffron);
    heap.cavity = heap.cavity.inset(16, 14);
    scene.onFloor("zoom12", {92, 456}, 120, {heap, chalkedTool(art, Motion::Cut, scissors, ropes())});
    // The buckles' outline is a dark hollow in the leather, only its rim chalked: their frames and prongs chalked in
    // over it read, at the scene's size, as cream latches already there.
    const Picture bucklesPlace = hollowFor(art.picture(buckle));
    scene.onFloor("zoom18", {240, 458}, 96, {suitcase(), inlay(0, 120, bucklesPlace)});
    // The crowbar is set on the boards at their own scale, its hook under the middle one, and so stays on the crate.
    // Its outline waits there from the first.
    const Pose pried = posed({70, 8}, 0.9);
    const Picture nailed = planks().add(hollowFor(art.picture(crowbar)), pried);
    scene.onFloor("zoom13", {570, 462}, 124, {crate(), tool(Motion::Pry, nailed, pried)});
    scene.passage("main2", wayBack, Sign::Down);
}

void drawShowroom(LevelArt& art, const Codes& codes) {
    const Picture dressing = Picture()
                                 .add(alcove(150, 230, gold.darker(0.15), plum.base), {359, 331})
                                 .add(peacockFigure(), {359, 196}, 0.23)
                                 .add(carpet(plum, 230, 96), {359, 396});
    ScreenArt& scene =
        art.scene("main4", interior({.wall = {Pattern::Damask, peacockBlue.darker(0.2)},
                                     .floor = {Pattern::Chequer, {rgb(0xD8CCB0), rgb(0xB0A080), rgb(0x86705A)}},
                                     .ceiling = Ceiling::Coffered,
                                     .trim = mahogany,
                                     .table = mahogany,
                                     .gloom = 0.55,
                                     .back = wideRoom,
                                     .dressing = dressing,
                                     .lamps = Picture().add(chandelier(74, gold), {359, 0})}));
    const auto left = scene.add(counter(mahogany, 260), {150, 362}, 0.92);
    const auto right = scene.add(counter(mahogany, 260), {572, 362}, 0.92);

    const Rect doors{46, 72, 225, 90};
    scene.add(Picture().dropShadow(box(doors.inset(-6))).plate(doors.inset(-6), mahogany, 3));
    // Each door a little larger than its cell, so that the doors meet and a tap anywhere on the panel finds one.
    const double side = doors.w / 5 + 1;
    for (int door = 0; const Showpiece& piece : showpieces) {
        const Point centre = doors.cell(door, 5, 2).centre();
        scene.onWall("m4door" + std::to_string(++door), centre, side, littleDoor());
        scene.onWall("zoom" + std::to_string(piece.closeUp), centre, side, littleDoor());
    }
    const Material frames[]{ruby, emerald, amber, amethyst};
    for (int dial = 0; dial < 4; ++dial) {
        scene.onWall(
            "zoom" + std::to_string(20 + dial), {456 + 58.0 * dial, 88}, 50,
            crested(frames[dial].darker(), numbers(4)[dial], 340, 220).showing(cluePart(codes.jewelBox, {dial})));
    }

    scene.onFloor("m4door11", {359, 334}, 140, steelDoor(steel, gold));
    scene.passage("main5", {359, 275}, Sign::Up, {315, 205, 88, 125});
    scene.onWall("zoom46", {466, 154}, 46, cardReader());
    scene.onWall("zoom38", {524, 152}, 58, jewelSafe(codes.wallSafe));
    scene.onWall("zoom47", {588, 152}, 56, {toyCabinet(saffron, art.picture(shutterToy)), dials(codes.keyBox)});
    scene.onWall("zoom27", {648, 152}, 54,
                 poster(plum).showing(clueShare(codes.lampChest, {0}, 1, 2, art.picture(pamphlet))));

    scene.on("zoom24", left[0], 0.14, 60, {jewelBox(ivory.darker(0.1)), dials(codes.jewelBox)});
    scene.on("zoom25", left[0], 0.5, 66, {cashRegister(), dials(codes.till)});
    scene.on("zoom39", left[0], 0.87, 62, {vitrine(), keyhole()});
    scene.on("zoom37", right[0], 0.15, 72, jewelTester(codes.wallSafe));
    scene.on("zoom30", right[0], 0.52, 66, peacockCage(art));
    const KeyBoard shuffled{
        .form = KeyBoard::Form::Round, .places = {{0.62, 0.5}, {0.14, 0.5}, {0.86, 0.5}, {0.38, 0.5}}, .size = 64};
    scene.on("zoom55", right[0], 0.86, 58, {strongbox(plum, gold), keyBoard(codes.pressBox, shuffled)});

    scene.onFloor("zoom26", {62, 466}, 96, {cabinet(), dials(codes.cupboard)});
    scene.onFloor("zoom28", {190, 462}, 92, {chest(walnut, silver), dials(codes.lampChest, {.form = knobs})});
    Prop wireBox = strongbox(painted(0x2F6A48), gold);
    wireBox.cavity = wireBox.cavity.inset(16, 12);
    scene.onFloor("zoom31", {528, 462}, 86, {wireBox, dials(codes.strongbox, {.columns = 4})});
    // The lamp's bare outline read as a chess rook: its bowl's rim and rings are chalked in.
    const Picture lampPlace =
        hollowFor(art.picture(vilakku)).add(chalkedLines(svg("M-32-24H32M-11-2H11M-11 12H11M-11 26H11M-20 40H20"), 3));
    scene.onFloor("zoom29", {652, 468}, 104, {emblem("elephant", silver, ivory), spentIn(120, lampPlace, {})});
    scene.passage("main3", wayBack, Sign::Down);
    say(scene, "pop2", "qo3_steel_door", {359, 372});
}

void drawPrivateRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene(
        "main5",
        interior(
            {.wall = {Pattern::Stripes, plum},
             .floor = {Pattern::Parquet, walnut},
             .dado = Finish{Pattern::Tiles, peacockBlue.darker(0.2)},
             .trim = brass.darker(0.3),
             .table = walnut,
             .back = wideRoom,
             .dressing = Picture().add(carpet(peacockBlue, 440, 90), {359, 410}).add(garland({36, 56}, {682, 56}, 9)),
             .lamps = Picture().add(latticeWindow(64, 84, ivory), {100, 176})}));
    const auto low = scene.add(sideboard(mahogany, 300), {316, 352}, 0.9);
    const auto shelf = scene.add(wallShelf(brass.darker(), 140), {466, 150});
    const auto stool = scene.add(roundTable(), {600, 476}, 0.75);

    scene.onWall("zoom48", {226, 112}, 84,
                 {crested(peacockBlue, codes.bureau.motif, 430, 220), shutters(codes.bureau)});
    scene.onWall("zoom53", {334, 112}, 74, {props::wallClock(), dials(codes.wallClock)});
    scene.on("zoom51", shelf[0], 0.24, 56, {jewelBox(painted(0x24408A)), dials(codes.coinBox, {.form = knobs})});
    scene.on("zoom58", shelf[0], 0.76, 56, {briefcase(velvet, gold), keyhole()});
    scene.on("zoom50", low[0], 0.2, 116, slideCasket());
    scene.on("zoom56", low[0], 0.76, 140, ringsCasket());
    scene.onFloor("stairDoor", {616, 334}, 156, stairWardrobe(saffron, floorSafe(plum.darker(0.15)).closed()));
    scene.passage("main6", {616, 275}, Sign::Up, {570, 190, 92, 140});
    scene.onFloor("zoom52", {502, 344}, 92, {coinMachine(), hollows({{0.5, 0.25}, {0.5, 0.75}})});

    const Picture portrait = jeweller({.mood = people::Mood::Sly});
    const Picture found = padded(box(around({}, 190, 130), 26), velvet)
                              .glow(around({}, 170, 120), lamplight.faded(0.6))
                              .add(peacockNecklace());
    const Picture escape = inARow({peacockNecklace(), arrows()[1], icon("3d-stairs", saffron)});
    scene.onFloor("zoom59", {104, 346}, 112, safeWithFolder(codes.safe, {portrait, found, escape}));
    scene.onFloor("zoom49", {74, 470}, 108, {drawers(oak), dials(codes.bureau)});
    scene.onFloor("zoom57", {226, 462}, 96, {chest(painted(0x2F7A4E), gold), dials(codes.toyChest, {.form = knobs})});
    scene.on("zoom54", stool[0], 0.5, 80, batteryTelevision(codes.pressBox));
    scene.passage("main4", wayBack, Sign::Down);
}

void drawRoof(LevelArt& art) {
    Picture sky;
    sky.add(firework(rose.base), {120, 120}, 1.3)
        .add(firework(lemon.base), {330, 96}, 0.9)
        .add(firework(jade.light), {480, 150}, 1.1);
    const Picture kiosks = Picture()
                               .add(domedKiosk(ivory.darker(0.15)), {84, 352}, 1.1)
                               .add(rangoli(), Pose{230, 400, 1.6, 0.45})
                               .add(pottedPlant(), {684, 400});
    ScreenArt& roof = art.scene(
        "main6", exterior({.ground = {Pattern::Tiles, clay.darker(0.25)},
                           .facades = {{{Pattern::Plaster, pinkPlaster}, -10, 730, 274, Roof::Coping, ivory}},
                           .skyline = 50,
                           .behind = sky,
                           .dressing = kiosks,
                           .lamps = festoonLights({140, 244}, {730, 190}, 34).add(candles(), {230, 402}, 0.7)}));
    Picture drop =
        landscape(Sky::Night, Distance::City, {0, 0, viewRect.w, 340}).add(firework(rose.base), {110, 150}, 1.4);
    drop.add(texture({Pattern::Plaster, pinkPlaster.darker()}, {0, 316, viewRect.w, 76}))
        .plate({-4, 304, viewRect.w + 8, 14}, ivory.darker());
    drop.add(floorInPerspective({Pattern::Tiles, clay.darker(0.45)}, {359, 160}, 390, 1)).overlay(vignette());
    roof.onFloor("zoom60", {500, 338}, 170, Subject(ropeOverParapet()).against(drop));
    art.screen("zoom60").passage("main7", {440, 186}, Sign::Right, {220, 100, 330, 290});
    roof.passage("main5", wayBack, Sign::Down);
    say(roof, "pop3", "qo3_rope", {359, 112});

    Picture windows;
    for (const double x : {190.0, 300.0, 490.0, 600.0})
        windows.add(latticeWindow(48, 64, ivory), {x, 266}).add(latticeWindow(48, 64, ivory), {x, 380});
    const Picture outwitted =
        Picture().add(jeweller({.stance = people::Stance::HandsUp, .mood = people::Mood::Angry}), {250, 152}, 0.22);
    ScreenArt& street = art.scene(
        "main7", exterior({.facades = {{{Pattern::Plaster, pinkPlaster}, 120, 670, 150, Roof::Coping, ivory}},
                           .pavement = 30,
                           .horizon = 420,
                           .behind = Picture(sky).add(outwitted),
                           .dressing = garland({120, 156}, {670, 156}, 8).add(domedKiosk(ivory), {400, 144}, 0.34),
                           .lamps = windows}));
    street.add(vintageCar(painted(0x22335A)), {150, 476}, 0.8)
        .add(people::figure(people::policeman, {.stance = people::Stance::Pointing, .facing = people::Facing::Left}),
             {560, 468}, 0.52);
    street.onWall("rope", {400, 284}, 325, descent());
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // What it holds lies down in its open mouth, not on the rim.
    Prop pouch = sack();
    pouch.cavity = {-90, 16, 180, 76};
    art.view("iner1", {pouch, chalkedTool(art, Motion::Cut, scissors, ropes())});
    art.view("iner2", book(painted(0x24408A)).showing(clueRow(codes.till)));
    art.view("iner3", printedBill(codes.cupboard));
    const Picture wanted = poster(plum).showing(codes.lampChest.motif).opened().closed();
    art.view("iner4", Prop{.body = Picture().hitArea(box(around({}, 420, 320)))})
        .extras()
        .put(jewelPamphlet(codes.lampChest, wanted), "iner4mc")
        .at(inHand);
    art.view("iner5", Prop{.body = peacockFigure(codes.strongbox)});
    const Picture sun =
        tube(polyline({{-160, -24}, {0, -116}, {160, -24}}), 2, gold).icon("sun", around({0, -116}, 110), gold);
    art.view("iner6", Prop{.body = Picture(sun).fit(clueStrings(codes.coinBox), around({0, 40}, 460, 230))});
    art.view("iner7", photoFrame(brass).showing(clueStairs(codes.toyChest, pinkPlaster)));
    // Its crest is the badge of the cabinet that its toys open.
    art.view("iner8", {crested(lemon.darker(0.1), codes.keyBox.motif, 360, 220), shutters(codes.keyBox, sapphire)});
    Prop keepsake = locket(gold, emerald);
    keepsake.cavity = keepsake.cavity.inset(-10).moved({-4, 0});
    art.view("iner9", keepsake.showing(clueRing(codes.safe)));
    art.view("iner10", tapePlayer(codes.switchboard));
    art.view("iner11", jewelBox(velvet));
    art.view("iner12", billPrinter());
    art.view("iner13", jewelBox(jade.darker()));
    art.view("iner14", fruitMachine(codes.wallClock));
    art.view("iner15", foldedSheet(art.goal("zoom50"), slideGoalPaper(), plum.lighter(0.1)));
    art.view("iner16", foldedSheet(art.goal("zoom56"), ringsGoalPaper(), sapphire));
    art.view("iner17", foldedSheet(art.goal("zoom16"), swapGoalPaper(), jade));
    art.view("iner18", goldScale());
    art.hint(23, bringHint(inARow(std::vector(5, art.picture(biscuit1))), goldScale().prop.closed()));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawLane(art, codes);
    drawCourtyard(art, codes);
    drawPackingRoom(art);
    drawShowroom(art, codes);
    drawPrivateRoom(art, codes);
    drawRoof(art);
    drawInnerViews(art, codes);
    drawComic(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level03
