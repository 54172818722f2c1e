// The keeper of a mountain bathhouse has gone, and the boiler under it is climbing towards bursting. Qo lets herself
// in through the bath hall, works her way down through the steam to the boiler, and pulls its relief lever.
#include "levels/qo/level05/art.h"

#include "art/sounds.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/level05/room.h"

namespace vantorels::levels::qo::level05 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

// Each is named after the thing that it opens.
struct Codes {
    Code chest, locker, boiler, wheelBox, panel, lever;
};

// The chest's sign: three of the house's dolls, all of one size, as they are; their order is their stand's.
Picture dollsSign() {
    return Picture()
        .add(doll(lacquer, "sun"), {-44, 0}, 0.8)
        .add(doll(indigo, "moon"), {0, 0}, 0.8)
        .add(doll(emerald, "snowflake-1"), {44, 0}, 0.8);
}

Codes codesOf(const LevelArt& art) {
    return {.chest = art.code("zoom4", moonPhases(8), dollsSign()),
            .locker = art.code("zoom20", weather(10), icon("steam", silver)),
            .boiler = art.code("zoom26", numbers(10), icon("flame", ruby)),
            .wheelBox = art.code("zoom32", shapes(5), icon("gear-hammer", steel)),
            .panel = art.code("zoom36", tallies(10), icon("paper-crane", emerald)),
            .lever = art.code("zoom38", arrows(4), icon("pressure-cooker", copper))};
}

// The fuse's hollow in the stove: its two caps and the wire inside, lying along the diagonal as the fuse does, so
// that it cannot be taken for a torch.
Picture fuseHollow(const LevelArt& art) {
    Path lines = box({-18, -52, 36, 22}, 4);
    lines.append(box({-18, 30, 36, 22}, 4));
    lines.append(svg("M0-30V-16l-6 5l12 7l-12 7l6 5V30"));
    return hollowFor(art.picture(fuse)).within(box(around({}, 104)), chalkedLines(lines, 4), posed({}, 1, 45));
}

// The ladder's place: two tall rails and the rungs between them, hollowed and chalked in thin lines, so that it reads
// as a ladder standing against the wall and not as a rack of slats, as its icon's outline did at this size.
Picture ladderPlace() {
    const Path rails = svg("M-28-48V48M28-48V48");
    const Path rungs = svg("M-28-30H28M-28-6H28M-28 18H28M-28 40H28");
    const Picture shape = Picture().stroke(rails, ink, 9).stroke(rungs, ink, 7);
    return hollowFor(shape).add(chalkedLines(rails, 2.5)).add(chalkedLines(rungs, 2.5));
}

// The wheel, once turned, stands turned on the door's face; a tap on it again pulls the door open, as a bright arrow
// round it towards the hinges says, so that it reads as the way in and not as a light that has come on.
Fitting wheelSwingsOpen(const Picture& wheel, const Prop& door) {
    const Rect face = door.face;
    return [wheel, face](Mount& mount) {
        const Point centre = face.centre();
        const double size = std::min({face.w * 0.92, face.h * 0.92, 120.0}) / 100;
        mount.clip.put(Picture().add(wheel).hitArea(circle({}, 50)), mount.task<Click>().target)
            .at(posed(centre, size, 90));
        const double radius = 62 * size;
        std::vector<Point> arc;
        for (int step = 0; step <= 12; ++step) arc.push_back(centre + polar(radius, 40.0 - 9.5 * step));
        const Point tip = centre + polar(radius, -86);
        const Point back = centre + polar(radius, -72);
        const Point along = (tip - back) * (1.0 / distance(tip, back));
        const Point across{-along.y, along.x};
        const Picture arrow =
            Picture()
                .stroke(polyline(arc), ink, 14)
                .stroke(polyline(arc), amber.light, 8)
                .fill(polygon({tip + along * 20, tip - along * 8 + across * 18, tip - along * 8 - across * 18}), ink)
                .fill(polygon({tip + along * 14, tip - along * 4 + across * 12, tip - along * 4 - across * 12}),
                      amber.light);
        mount.clip.put(arrow).on(mount.rest).untouchable();
        mount.acted = mount.rest + mount.phase.frames / 4;
        mount.hint = Picture().add(wheel, posed({}, size, 90)).add(arrow, -centre);
    };
}

// The spray's foam over the soot, in bubbles and a wet sheen, across the face of the tiles.
Picture foam(const Rect& face) {
    Picture wet;
    for (int blob = 0; blob < 7; ++blob) {
        const Point at = face.at(0.12 + 0.13 * blob, 0.3 + 0.4 * ((blob * 3) % 5) / 4.0);
        wet.glow(around(at, face.w * 0.3, face.h * 0.5), white.faded(0.55));
    }
    for (int bubble = 0; bubble < 18; ++bubble) {
        const Point at = face.at(0.06 + 0.052 * bubble, 0.2 + 0.6 * ((bubble * 7) % 9) / 8.0);
        const double size = 5.0 + (bubble * 5) % 9;
        wet.ball(at, size, glass, 1);
    }
    return wet;
}

// Sprayed, the soot is seen to soak: the foam spreads over it and stays until it is wiped.
Fitting soaks(Fitting spray) {
    return [spray](Mount& mount) {
        spray.draw()(mount);
        mount.clip.put(foam(mount.area)).from(mount.acted).fadeIn(mount.acted, mount.acted + 8).untouchable();
    };
}

// The foam lies over the soot while the brush is wanted, and goes with the soot as it is wiped.
Fitting wipesTheSoak(Fitting brush) {
    return [brush](Mount& mount) {
        brush.draw()(mount);
        mount.clip.put(foam(mount.area)).until(mount.acted).fadeOut(mount.first, mount.acted).untouchable();
    };
}

// A high shelf with a doll on it, out of reach; knocked off, the doll falls from it. The shelf's face is where the
// wood reaches up to the doll.
Prop highShelf(const Rect& reach) {
    Picture body = Picture()
                       .plate(around({0, 40}, 340, 26), cedar, 4, 2)
                       .solid(svg("M-150 52l20 60h14l-10-60zM150 52l-20 60h-14l10-60z"), cedar.darker(0.2), 1.5);
    const Picture perched = Picture().add(doll(emerald, "snowflake-1"), {-60, -18}, 1.0);
    return {.body = body,
            .leaves = {{.picture = perched, .hinge = {-60, 30}, .open = Pose{.y = 160, .rotation = 70, .alpha = 0}}},
            .face = reach,
            .cavity = around({0, -10}, 220, 110)};
}

// What the wood is for on the shelf: its outline held up from below against the doll, not lying on the shelf as a
// place would, and a chalked arrow of the doll's fall off the end, so that the wood reads as a thing to knock the doll
// down with.
Picture knockOff(const LevelArt& art) {
    const Path fall = svg("M-92-44C-150-44-176 10-160 92");
    const Path head = svg("M-178 70L-160 98L-140 74");
    return Picture()
        .add(hollowFor(art.picture(pole)), {22, 52}, 1.3, 90)
        .add(chalkedLines(fall, 5))
        .add(chalkedLines(head, 5));
}

// Where the doll lands: a folded bath mat.
Prop bathMat() {
    Picture body = Picture()
                       .solid(svg("M-170 40L-150-30H150L170 40z"), indigo, 2)
                       .stroke(svg("M-140-10H140M-146 10H146"), indigo.light, 3)
                       .stroke(svg("M-60-30L-70 40M60-30L70 40"), paper.light.faded(0.5), 2);
    return {.body = body, .face = around({0, 4}, 280, 60), .cavity = around({0, 0}, 230, 110)};
}

// The steam that fills the end of the gallery, in front of the door down to the boiler. It clears at once once the
// mask is on, and the open door is seen a while before Qo goes through.
Prop steamWall() {
    Picture door = doorway(cedar, 150, 250, lamplight);
    Picture steam;
    for (int puff = 0; puff < 9; ++puff) {
        const Point at{-120.0 + 30 * puff, -60.0 + 40 * ((puff * 5) % 4)};
        steam.glow(around(at, 190, 170), white.faded(0.85));
    }
    steam.icon("steam", around({0, 0}, 200, 200), paper.light.faded(0.9));
    return {.body = Picture().add(door, {0, 125}),
            .leaves = {{.picture = steam, .hinge = {0, 0}, .open = Pose{.y = -60, .alpha = 0}, .ease = Ease::ExpoOut}},
            .face = around({0, 20}, 200, 160),
            .cavity = around({0, 40}, 130, 160)};
}

// The mask is put on in the time that a drop usually takes to act, however long its clip then plays.
Fitting actsSoon(Fitting fitting) {
    return [fitting](Mount& mount) {
        mount.acted = std::min(mount.acted, mount.first + 23);
        fitting.draw()(mount);
    };
}

// The bath hall's drain: under its cover a shallow tiled basin round a grated plughole, and no shaft, so that it
// cannot be taken for a way down.
Prop floorDrain() {
    Prop drain = manhole(iron);
    Picture basin;
    basin.outlined(circle({}, 140), radial({-20, -24}, 170, tealTile.light, tealTile.dark), 2);
    for (int joint = 0; joint < 12; ++joint)
        basin.stroke(line(polar(52, joint * 30), polar(138, joint * 30)), ink.faded(0.6), 2);
    basin.stroke(circle({}, 96), ink.faded(0.6), 2)
        .stroke(ellipse(around({-30, 40}, 150, 40)), spring, 2)
        .ball({}, 50, steel.darker(0.2), 2)
        .solid(circle({}, 40), iron.darker(0.4), 1.5);
    for (double y = -24; y <= 24; y += 12)
        basin.stroke(line({-30 + std::abs(y) / 2, y}, {30 - std::abs(y) / 2, y}), steel.light, 4);
    drain.contents = basin;
    return drain;
}

// The hatch up to the loft, high in the pump room's wall, lit from above, with two brackets where a ladder hooks.
Prop loftOpening() {
    Picture body = Picture()
                       .plate(around({0, -120}, 200, 96), steel.darker(0.2), 6, 2)
                       .recess(around({0, -120}, 170, 74), ebony, 4)
                       .glow(around({0, -140}, 150, 50), lamplight.faded(0.5))
                       .plate(around({-50, -64}, 22, 16), iron, 3, 1.5)
                       .plate(around({50, -64}, 22, 16), iron, 3, 1.5)
                       .plate(around({-60, 150}, 40, 10), iron, 2, 1.5)
                       .plate(around({60, 150}, 40, 10), iron, 2, 1.5);
    return {.body = body, .face = around({0, 40}, 200, 200), .cavity = around({0, 40}, 160, 200)};
}

// A deep wooden tub of hot water fed by the spring; what floats in it drifts out of reach.
Prop hotTub() {
    const Rect water = around({0, -50}, 340, 96);
    Picture body;
    body.contactShadow({0, 130}, 400)
        .column(svg("M-196-50L-176 128H176L196-50z"), cedar, 2)
        .stroke(svg("M-192-14H192M-186 40H186M-180 94H180"), iron.base, 7)
        .stroke(svg("M-192-14H192M-186 40H186M-180 94H180"), iron.light, 2);
    for (double x = -150; x <= 150; x += 50) body.stroke(line({x, -50}, {x * 0.92, 128}), cedar.dark, 1.5);
    body.roller(ellipse(around({0, -50}, 400, 120)), cedar.lighter(0.15), 2)
        .solid(ellipse(water), painted(0x3E9A98), 1.5)
        .stroke(ellipse(around({-40, -44}, 120, 30)), spring, 2)
        .stroke(ellipse(around({70, -58}, 90, 22)), spring, 2)
        .glow(around({0, -130}, 360, 140), white.faded(0.8))
        .add(steamBurst(120), {-60, -140})
        .add(steamBurst(100), {80, -150});
    return {.body = body, .face = water.inset(20, 6), .cavity = water.inset(30, 8), .trim = iron};
}

// A print that hangs over the gallery's bench, its frame held by the prongs of a fork-shaped catch.
Prop printOnWall() {
    Picture print = landscape(Sky::Dusk, Distance::Mountains, {0, 0, 280, 200});
    print.icon("pagoda", around({140, 130}, 100, 90), lacquer);
    return hingedPainting(print, gold);
}

// Behind the lever lock, the boiler's relief valve: its main comes down into the valve, with the pressure's gauge
// beside it and a vent to let the steam off. The lever and the gauge's needle are drawn apart, to move.
constexpr Point valveAt{10, -10};
constexpr Point gaugeAt{-78, 30};
constexpr Point ventAt{96, -56};

Picture reliefValve() {
    Picture valve;
    valve.column(box({valveAt.x - 14, -123, 28, 100}), copper, 1.5)
        .column(box({ventAt.x - 10, ventAt.y, 20, 40}), copper, 1.5)
        .column(box({valveAt.x, ventAt.y + 30, ventAt.x - valveAt.x, 18}), copper, 1.5)
        .ball(valveAt, 30, brass, 2)
        .ball(gaugeAt, 44, brass, 2)
        .solid(circle(gaugeAt, 36), paper, 1.5)
        .fill(sector(gaugeAt, 20, 34, -45, 0), ruby.base)
        .fill(sector(gaugeAt, 20, 34, -180, -120), emerald.base);
    for (int tick = 0; tick <= 6; ++tick) {
        const double angle = -180 + 30.0 * tick;
        valve.stroke(line(gaugeAt + polar(27, angle), gaugeAt + polar(34, angle)), ink, 2);
    }
    return valve;
}

Picture reliefLever() {
    return Picture().plate({-8, -8, 120, 16}, steel, 8, 1.5).ball({112, 0}, 16, ruby, 2).ball({}, 12, iron, 1.5);
}

// As the lever lock opens, its dials go with the door, which swings wide at once; the lever inside is thrown down,
// the gauge's needle falls back out of the red into the green, where the gauge lights up as safe, and the steam goes
// off through the vent: the boiler is saved.
Fitting pullsTheLever(Fitting lock) {
    return [lock](Mount& mount) {
        ClipArt dials(mount.clip.frameCount());
        drawApart(mount, dials, lock);
        mount.clip.put(dials).synced().until(mount.acted + 2).fadeOut(mount.acted - 1, mount.acted + 3);
        // The door swings away from the right first: the lever is uncovered before the gauge on the left.
        const int open = mount.acted + 10;
        mount.clip.put(reliefLever())
            .at(posed(valveAt, 1, -55))
            .from(mount.acted + 6)
            .move(open, open + 8, posed(valveAt, 1, 40), Ease::QuadIn);
        mount.clip.put(gaugeNeedle(30))
            .at(posed(gaugeAt, 1, needleAngle(0)))
            .from(mount.acted + 9)
            .move(open + 6, open + 26, posed(gaugeAt, 1, needleAngle(countdownSeconds)), Ease::QuadOut);
        // The needle back in the green, the gauge is seen safe: it lights green, with a tick by it.
        const int safe = std::min(open + 28, mount.end - 4);
        mount.clip
            .put(Picture()
                     .glow(around(gaugeAt, 130), emerald.light.faded(0.3))
                     .stroke(circle(gaugeAt, 46), emerald.light, 5))
            .from(safe)
            .fadeIn(safe, safe + 6);
        mount.clip.put(Picture().ball({}, 18, emerald, 1.5).add(tickMark(), {}, 0.9))
            .at(gaugeAt + Point{34, 40})
            .from(safe)
            .fadeIn(safe, safe + 6);
        for (int puff = 0; puff < 4; ++puff) {
            const int from = open + 8 + 5 * puff;
            const int to = std::min(from + 22, mount.end);
            Pose gone = posed(ventAt + Point{12.0 * puff - 10, -120}, 1.1);
            gone.alpha = 0;
            mount.clip.put(steamBurst(120))
                .at(posed(ventAt, 0.3))
                .from(from)
                .move(from, to, gone, Ease::QuadOut)
                .until(to);
        }
    };
}

// The lever lock's safe: its door swings wide at once, and its dials stay on the door's face only while it is shut.
Prop reliefSafe() {
    Prop safe = wallSafe(copper, brass);
    safe.leaves.front().ease = Ease::ExpoOut;
    safe.faceOnLeaf = false;
    safe.contents.add(reliefValve());
    return safe;
}

// ---- Scenes

void drawBathHall(LevelArt& art, const Codes& codes) {
    Picture falls;
    falls.plate({300, 96, 120, 150}, stone.darker(0.2), 8)
        .fill(box({326, 96, 68, 160}), spring)
        .stroke(svg("M336 100v150M350 100v150M364 100v150M378 100v150"), white.faded(0.5), 3)
        .glow(around({360, 250}, 200, 60), white.faded(0.6));
    Picture lanterns;
    for (const double x : {150.0, 360.0, 570.0}) lanterns.add(hangingLantern(60, lamplight), {x, 0});
    ScreenArt& scene = art.scene("main1", interior({.wall = {Pattern::Tiles, tealTile},
                                                    .floor = {Pattern::Boards, hinoki.darker(0.2)},
                                                    .ceiling = Ceiling::Beams,
                                                    .trim = cedar,
                                                    .table = hinoki,
                                                    .light = lamplight,
                                                    .gloom = 0.55,
                                                    .dressing = falls,
                                                    .lamps = lanterns}));
    const auto shelf = scene.add(wallShelf(cedar, 170), {560, 150});
    scene.add(icon("towel", paper), {640, 230}, 0.5).add(pottedPlant(clay), {40, 380}, 0.8);

    scene.onWall("zoom1", {70, 210}, 66, wallHook(cedar, brass));
    scene.on("zoom2", shelf[0], 0.22, 46, tray(hinoki, indigo));
    scene.onFloor("zoom3", {660, 462}, 62, bucket(hinoki));
    scene.onFloor("zoom4", {110, 462}, 112, {drawers(cedar, brass), dials(codes.chest)});
    scene.flat("zoom5", {250, 452}, 96, {floorDrain(), plungerAtWork(Motion::Strike, false)});
    scene.onFloor("zoom7", {360, 352}, 150, {hotTub(), plungerAtWork(Motion::Reach, true)});
    scene.on("zoom6", shelf[0], 0.68, 56,
             Subject{puzzleBox(cedar, brass), Fitting{}, ringBoard().in(around({0, 3}, 300, 280))}.opensIn(1));
    scene.onFloor("zoom8", {520, 468}, 96, {crate(hinoki, iron), hollows()});
    const Material plaques[]{indigo, lacquer, emerald};
    for (int part = 0; part < 3; ++part) {
        scene.onWall("zoom" + std::to_string(9 + part), {160.0 + 70 * part, 130}, 50,
                     poster(plaques[part]).showing(cluePart(codes.locker, {part})));
    }
    const Prop chipChest = chest(cedar.darker(0.1), iron);
    scene.onFloor("zoom12", {180, 350}, 100,
                  {chipChest, chalkedTool(art, Motion::Pry, crowbar, planks(cedar)), hollows().kept(),
                   // The catch that lets the lid up, on its hasp above the chips, so that it hides none of them.
                   bigButton(brass).in(around({0, chipChest.face.y - 26}, 52, 52))});
    const Prop porthole = hatch(tealTile.darker(0.2), brass);
    scene.onWall("zoom13", {470, 200}, 70,
                 {porthole, chalkedTool(art, Motion::Hold, net, {}, "fishing-net"), inlay(0, 120, wheelPlace(5)),
                  worked(art.picture(redWheel), 90, {}), wheelSwingsOpen(art.picture(redWheel), porthole)});
    scene.onWall(
        "zoom14", {620, 300}, 76,
        Subject{carvedPanel(hinoki, gold, 330), Fitting{}, tileLockBoard().in(around({}, 330, 280))}.opensIn(1));
    scene.onWall("zoom15", {70, 320}, 70,
                 {pegboard(cedar), chalkedTool(art, Motion::Turn, spanner, bolts(), "spanner")});
    scene.passage("main2", {692, 400}, Sign::Right);
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", interior({.wall = {Pattern::Panelling, hinoki.darker(0.3)},
                                                    .floor = {Pattern::Boards, cedar.darker(0.3)},
                                                    .ceiling = Ceiling::Beams,
                                                    .trim = cedar,
                                                    .table = cedar,
                                                    .light = lamplight,
                                                    .gloom = 0.65,
                                                    .lamps = Picture().add(hangingLantern(70), {200, 0})}));
    const auto seat = scene.add(bench(cedar, 190), {560, 460});
    scene.add(hangingLantern(70), {520, 0})
        .add(icon("towel", paper), {680, 330}, 0.45)
        .add(pottedPlant(clay), {40, 400}, 0.7);
    scene.onFloor("smokeMc", {360, 330}, 190,
                  {steamWall(), actsSoon(chalkedTool(art, Motion::Hold, mask, {}, "steampunk-goggles"))});
    scene.passage("main3", {360, 300}, Sign::Up, {310, 220, 100, 140});
    const Picture knock = knockOff(art);
    const Rect reach = knock.bounds();
    scene.onWall("zoom16", {140, 110}, 90,
                 {highShelf(around(reach.centre(), reach.w + 10, reach.h + 10)), tool(Motion::Reach, knock)});
    scene.onFloor("fmain2_upperbg", {140, 470}, 84, {bathMat(), Fitting{}});
    scene.on("zoom17", seat[0], 0.2, 52, {jewelBox(lacquer, gold), Fitting{}});
    scene.on("zoom18", seat[0], 0.5, 46, tray(hinoki, lacquer));
    scene.on("zoom22", seat[0], 0.82, 52, pegboard(pine));
    scene.onWall("zoom19", {560, 130}, 50, poster(amber).showing(cluePart(codes.locker, {3})));
    scene.onFloor("zoom20", {240, 462}, 92, {locker(indigo, brass), dials(codes.locker)});
    scene.onWall("zoom21", {660, 230}, 72, {printOnWall(), chalkedTool(art, Motion::Pry, fork, {}, "pitchfork")});
    scene.onWall("zoom23", {560, 250}, 66, {vent(steel), chalkedTool(art, Motion::Pry, crowbar, screws())});
    scene.passage("main1", wayBack, Sign::Down);
}

void drawBoilerRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene =
        art.scene("main3", interior({.wall = {Pattern::Brick, painted(0x6A3A2C)},
                                     .floor = {Pattern::TreadPlate, steel.darker(0.3)},
                                     .ceiling = Ceiling::Pipes,
                                     .trim = iron,
                                     .table = steel,
                                     .light = firelight,
                                     .gloom = 0.6,
                                     .dressing = Picture().add(pipework({{40, 80}, {40, 200}, {120, 200}}, 8)),
                                     .lamps = Picture().add(hangingLamp(60), {360, 0})}));
    const auto bench = scene.add(workbench(steel.darker(0.2), 200), {560, 380});
    scene.add(pipework({{280, 60}, {280, 140}, {440, 140}, {440, 260}}, 12, copper), {})
        .add(sacks(soot), {680, 470}, 0.8);
    scene.add(oilDrum(lacquer), {40, 470}, 0.9);
    scene.onFloor("zoom25", {360, 350}, 170, {boiler(copper, brass).showing(clueRow(codes.boiler)), hollows()});
    scene.onFloor("zoom26", {110, 462}, 96,
                  {strongbox(iron, steel),
                   // The clue asks for a 10, so its reels say in turn all that they hold.
                   dials(codes.boiler, {.listsFaces = DialStyle::Listing::OverDials})});
    scene.onWall("zoom27", {110, 230}, 70, {locker(soot, steel), keyhole()});
    scene.onFloor("zoom28", {250, 468}, 100, {machine(tealTile, brass), leverSeat(copperLever(), -40)});
    scene.on("zoom24", bench[0], 0.2, 50, tray(steel, soot));
    scene.on(
        "zoom29", bench[0], 0.62, 70,
        {stove(painted(0x6A6F73), brass), chalkedTool(art, Motion::Turn, lighter, {}, "lighter"), bigButton(ruby)});
    scene.onWall("zoom30", {600, 170}, 72, {wallCabinet(soot, brass), hollows()});
    scene.passage("main4", {692, 420}, Sign::Right);
    scene.passage("main2", wayBack, Sign::Down);
}

void drawPumpRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", interior({.wall = {Pattern::Riveted, tealTile.darker(0.3)},
                                                    .floor = {Pattern::Concrete, stone.darker(0.3)},
                                                    .ceiling = Ceiling::Pipes,
                                                    .trim = steel,
                                                    .table = steel,
                                                    .light = lamplight,
                                                    .gloom = 0.6,
                                                    .lamps = Picture().add(hangingLamp(50), {200, 0})}));
    // The boiler's relief main comes through the ceiling down to its lever, under a warning.
    scene.add(pipework({{0, 110}, {718, 110}}, 14, steel))
        .add(pipework({{440, 0}, {440, 236}}, 18, copper))
        .add(warningSign("bright-explosion"), {530, 250}, 0.45);
    scene.add(oilDrum(tealTile), {380, 470}, 0.9);
    scene.onFloor("Ladder_Anim", {650, 440}, 250, {loftOpening(), inlay(0, 180, ladderPlace())});
    scene.passage("main5", {650, 150}, Sign::Up);
    scene.onWall("zoom31", {90, 150}, 66,
                 {hatch(steel, brass).showing(clueRow(codes.wheelBox)), inlay().kept(), bigButton(amber)});
    scene.onFloor("zoom32", {100, 462}, 90, {toolbox(lacquer, steel), dials(codes.wheelBox)});
    scene.onWall("zoom33", {200, 230}, 50, wallHook(steel, brass));
    scene.onWall("zoom34", {320, 160}, 96,
                 Subject{puzzlePanel(steel, brass), Fitting{}, gaugeBoard().in(around({0, 6}, 300, 236))}.opensIn(1));
    scene.onWall("zoom35", {450, 150}, 64, {fuseBox(tealTile, steel).showing(clueRow(codes.panel)), hollows()});
    scene.onWall("zoom36", {200, 320}, 66,
                 Subject{grime(soot, steel), soaks(chalkedTool(art, Motion::Pour, spray, {}, "spray")),
                         wipesTheSoak(chalkedTool(art, Motion::Wipe, brush, {}, "paint-brush")), dials(codes.panel)}
                     .opensIn(2));
    scene.onFloor("zoom37", {480, 468}, 96,
                  {machine(painted(0x4E6A3A), brass), chalkedTool(art, Motion::Pour, gasoline, {}, "jerrycan")});
    scene.onWall("zoom38", {440, 300}, 90,
                 {reliefSafe(), pullsTheLever(dials(codes.lever, {.form = DialStyle::Form::Knob}))});
    art.screen("zoom38").add(warningSign("bright-explosion"), {110, 130}, 1.1);
    scene.passage("main3", wayBack, Sign::Down);
}

void drawLoft(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main5", attic({.accent = lacquer, .light = lamplight}));
    const auto shelf = scene.add(table(cedar, 170), {540, 470});
    scene.add(crateStack(pine.darker(0.2), 2), {60, 470}, 0.8);
    scene.add(sacks(hinoki), {680, 470}, 0.7).add(hangingLantern(70), {360, 0});
    scene.onFloor("zoom39", {130, 420}, 130, Subject{steelDoor(steel, brass), bigButton(amber), inlay()}.opensIn(1));
    // The scale's plate sits to the left of the button that lets the doors open, so that the button hides none of it.
    const Prop liftCabinet = cabinet(iron, brass);
    const Rect front = liftCabinet.face;
    scene.onFloor(
        "zoom40", {270, 462}, 96,
        {liftCabinet, inlay().in({front.x, front.y, front.w * 0.6, front.h}).kept(),
         bigButton(emerald).in({front.x + front.w * 0.64, front.y + front.h * 0.2, front.w * 0.32, front.h * 0.6})});
    scene.on("zoom41", shelf[0], 0.5, 80, {stove(lacquer, steel), inlay(0, 120, fuseHollow(art))});
    // The cupboard opens onto the dark: only the torch brings out what is painted inside.
    scene.onWall("zoom42", {560, 210}, 90,
                 Subject{wallCabinet(cedar, brass).showing(clueRow(codes.lever)), Fitting{},
                         chalkedTool(art, Motion::Hold, torch, {}, "flashlight")}
                     .opensIn(1));
    scene.passage("main4", wayBack, Sign::Down);
}

// The pressure blows: the boiler room fills with steam, and Qo gets out through it.
void drawBlowOut(LevelArt& art) {
    ScreenArt& scene = art.scene("zoom43", interior({.wall = {Pattern::Brick, painted(0x6A3A2C)},
                                                     .floor = {Pattern::TreadPlate, steel.darker(0.3)},
                                                     .ceiling = Ceiling::Pipes,
                                                     .light = firelight,
                                                     .gloom = 0.5}));
    const auto blowOut = [](Mount& mount) {
        const Picture qo =
            people::figure(people::qo, {.stance = people::Stance::Running, .mood = people::Mood::Shocked});
        mount.clip.put(qo).at(Point{-120, 150}, 0.5).move(mount.rest + 10, mount.end - 20, posed({260, 150}, 0.5));
        mount.clip.put(steamBurst(300)).at(Point{0, 0}, 0.2).move(mount.rest, mount.end - 30, posed({0, 0}, 1.3));
    };
    const Prop boilerAlone = boiler(copper, brass);
    scene.onFloor("fmain4_liverpuz2", {360, 400}, 300, {boilerAlone, blowOut});
    scene.extras().put(Picture().plate(around({359, 86}, 560, 70), soot, 16, 2));
    scene.extras().put(textClip("qo5_blowout", around({359, 86}, 540, 60), {.size = 20, .wraps = true}));
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The five dolls of the house on their stand: each robe bears one sign of the chest's code.
    const Rect stand = around({}, 600, 250);
    Picture empty =
        Picture().dropShadow(box(stand, 14)).plate(stand, cedar, 14).recess(stand.inset(12), indigo.darker(0.4), 8);
    ClipArt found;
    const Material robes[]{lacquer, indigo, emerald, amber, amethyst};
    const std::string_view flowers[]{"sun", "moon", "snowflake-1", "water-drop", "flame"};
    for (int index = 0; index < 5; ++index) {
        const Point at = stand.inset(20).cell(index, 5).centre() + Point{0, -10};
        empty.add(hollowFor(doll(robes[index], flowers[index])), at, 1.6);
        Picture figure = Picture().add(doll(robes[index], flowers[index]), {0, -10}, 1.6);
        figure.plate(around({0, 86}, 84, 44), paper, 6, 1.5).add(codes.chest.symbol(index), {0, 86}, 0.36);
        found.put(figure, "i" + std::to_string(index + 1)).at(at);
    }
    empty.add(motifBadge(codes.chest.motif), stand.at(0.5, 0) + Point{0, -6}, 0.5);
    art.view("iner1", Subject(holder(Picture())).against(Picture()))
        .extras()
        .put(found, "finer1_alldoll")
        .at(Point{viewRect.w / 2, 232});
    art.screen("iner1").add(empty, Point{viewRect.w / 2, 232});

    // The cup goes over the wood's foot, set down upright and turned along the wood; the rod onto its head.
    art.view("iner2", {remade(art.picture(pole), cupEnd()), inlay(45, 120, cupPlace())});
    art.view("iner3", note(paper).showing(art.goal("zoom6")));
    art.view("iner4", {remade(art.picture(plunger), rodEnd()), bigButton(brass), inlay()});
    art.view("iner5", note(hinoki.lighter(0.4)).showing(art.goal("zoom14")));
    art.view("iner6", note(paper).showing(art.goal("zoom34")));
}

// The game screen's own part: the boiler's pressure, counted down once the lever lock has been touched.
SeriesLook bathhouseLook() {
    SeriesLook series = look();
    series.drawTemplate = [base = series.drawTemplate](ClipArt& gameMc, movie::Movie& movie, const LevelLook& look,
                                                       const LevelFrames& frames) {
        base(gameMc, movie, look, frames);
        movie.sounds[waterfall] = sounds::waterfall();
        movie.sounds[stillWater] = sounds::stillWater();
        movie.sounds[pressureAlarm] = sounds::alarm();
        gameMc.put(countdownDisplay(), "timeMc").during(frames.firstPlay, frames.lastPlay).at(Point{290, 28}).hidden();
    };
    return series;
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawBathHall(art, codes);
    drawGallery(art, codes);
    drawBoilerRoom(art, codes);
    drawPumpRoom(art, codes);
    drawLoft(art, codes);
    drawBlowOut(art);
    drawInnerViews(art, codes);
    drawComic(art);
    return art.finish(bathhouseLook(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level05
