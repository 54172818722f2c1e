// A retired conjurer has not been seen since his last trick. Zik follows it from his orchard, through the farmhouse
// kitchen and the attic where he kept his props, down to the cellar, where his own vanishing cage has kept him.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/zik/level28/room.h"
#include "levels/zik/level28/wheels_art.h"

namespace vantorels::levels::zik::level28 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person conjurer{.hair = people::Hair::Short,
                                  .hairColor = silver,
                                  .whiskers = people::Whiskers::Beard,
                                  .coat = people::Coat::Suit,
                                  .coatColor = painted(0x3A2458),
                                  .trousers = rubber,
                                  .trim = gold};

const Material night = painted(0x2B2547);
const Material velvet = painted(0x5B2A6E);

struct Codes {
    Code gate, well, drawers, hatbox, umbrellaStand, oven, vitrine, toolbox, chest, deck, barrel, toyCrate, strongbox;
    Code bells;
};

// ---- Items

Picture tornHalf(bool left) {
    const Path edge =
        left ? svg("M-40-44H8L0-28L12-10L2 8L14 26L4 44H-40z") : svg("M-8-44H40V44H-4L6 26L-6 8L4-10L-8-28z");
    // The writing leaves a clear band across the middle, where the code runs.
    const double x = left ? -16.0 : 16.0;
    return Picture()
        .add(sheet(edge, paper))
        .add(handwriting(around({x, -30}, 44, 16), 2))
        .add(handwriting(around({x, 31}, 44, 20), 2));
}

// The lamp glass of the fuse box: a cut teal stone in an eight-sided brass mount with two lugs, so that its place
// is never taken for a ball's.
Picture lens() {
    Picture picture;
    for (const double side : {-1.0, 1.0}) picture.plate(around({side * 50, 0}, 24, 30), brass.darker(0.1), 4, 1.6);
    picture.solid(regularPolygon({}, 48, 8, 22.5), brass, 2)
        .solid(regularPolygon({}, 35, 8, 22.5), jade, 1.6)
        .solid(regularPolygon({}, 18, 8, 22.5), jade.lighter(0.25), 1.2);
    for (int facet = 0; facet < 8; ++facet) {
        const double angle = (facet * 45 + 22.5) * std::numbers::pi / 180;
        const Point inner{18 * std::cos(angle), 18 * std::sin(angle)};
        const Point outer{35 * std::cos(angle), 35 * std::sin(angle)};
        picture.stroke(line(inner, outer), jade.dark, 1.2);
    }
    return picture.stroke(line({-10, -24}, {6, -28}), white.faded(0.7), 4);
}

// The conjurer's stage sword, lying point to the right: a long plain blade, a broad gilt guard and a round pommel, so
// that nothing of it reads as a key's bow or teeth. Its runes go on the blade's flat, between `runes`' ends.
constexpr double runesFrom = -8, runesTo = 34;

Picture stageSword() {
    Picture picture;
    picture.solid(polygon({{-14, -8}, {34, -8}, {50, 0}, {34, 8}, {-14, 8}}), silver, 2)
        .stroke(line({-12, 0}, {40, 0}), silver.dark.faded(0.5), 1.5)
        .roller(box({-38, -5, 22, 10}, 4), velvet, 1.5);
    for (const double x : {-33.0, -27.0, -21.0}) picture.stroke(line({x, -4}, {x + 3, 4}), gold.dark, 1.5);
    return picture.roller(box({-18, -24, 7, 48}, 3), gold, 1.8).ball({-42, 0}, 6.5, gold, 1.5);
}

// A big red horseshoe magnet, crown up and poles down, lashed by its crown to the end of a stick that comes in aslant:
// the magnet hangs square across the stick's line, so that the whole is no spanner's head on its handle, and its red
// and bare tips say magnet at a slot's size.
Picture magnetOnRod() {
    const Path stick = svg("M-50-52L8-12");
    Picture picture;
    picture.stroke(stick, ink, 11).stroke(stick, oak.base, 7.5);
    picture.add(items::horseshoeMagnet(), {16, 16}, 0.72);
    const Path lashing = svg("M0-22L10-8M5-25L15-11");
    return picture.stroke(lashing, ink, 4.5).stroke(lashing, paper.base, 2.5);
}

Picture toyRabbit() {
    return Picture()
        .icon("rabbit", around({0, -6}, 84), marble.lighter())
        .roller(box(around({0, 38}, 70, 14), 5), ruby, 1.5)
        .ball({-24, 44}, 8, iron, 1)
        .ball({24, 44}, 8, iron, 1);
}

void drawItems(LevelArt& art) {
    art.item(hammer, icon("claw-hammer", steel));
    art.item(fruits, icon("fruit-bowl", amber));
    art.item(carrot, icon("carrot", amber));
    art.item(button, lens());
    art.item(leftHalf, tornHalf(true));
    art.item(rightHalf, tornHalf(false));
    art.item(sword, Picture().add(stageSword(), {}, 1, -35));
    art.item(hat, icon("magic-hat", rubber.lighter(0.15)));
    art.item(umbrella, icon("umbrella", ruby));
    art.item(puzzleBox, smallBox(walnut, gold));
    art.item(henKey, key(copper, Bow::Heart));
    art.item(cageKey, key(gold, Bow::Crown));
    art.items({ball1, ball2, ball3}, items::ball(sapphire));
    art.item(wheel, valveWheel(brass, 6));
    art.item(lever, items::lever(jade, steel));
    art.item(book, icon("spell-book", velvet.lighter(0.2)));
    art.item(rod, Picture().add(items::rod(oak), {}, 1, -30));
    art.item(magnetRod, magnetOnRod());
    art.item(cardBox, icon("cardboard-box-closed", sandstone));
    art.item(toy, toyRabbit());
    art.item(wand, icon("fairy-wand", amethyst));
    art.item(chicken, icon("rooster", marble.lighter()));
    art.item(hatNote, Picture().add(props::note().closed(), {}, 0.28, -8));
}

// ---- Props of this level's own

// A painted board on a post, as orchards have for their rows.
Prop rowSign(const Material& paint, const Picture& shown) {
    const Rect board = around({0, -40}, 320, 190);
    Prop sign{.cavity = board.inset(30)};
    sign.body.column(box({-12, 40, 24, 120}), oak.darker()).dropShadow(box(board, 10));
    sign.body.plate(board, paint, 10).plate(board.inset(20), paper, 6);
    return sign.showing(shown);
}

// The rabbit sits behind the wire of its hutch until it is fed. The hutch has an open feed box on the right, beside
// the wire, where its carrot goes in, and the run behind the wire on the left.
Prop hutch() {
    const Rect front{-170, -250, 340, 220};
    constexpr double divider = 30;
    Picture wire;
    for (double x = front.x + 22; x < divider - 8; x += 24)
        wire.stroke(line({x, front.y + 18}, {x, front.bottom() - 18}), steel.base, 3);
    const Rect run{front.x, front.y, divider - front.x, front.h};
    wire.plate({run.x, run.y, run.w, 18}, oak.darker(), 3)
        .plate({run.x, run.bottom() - 18, run.w, 18}, oak.darker(), 3);
    Picture body;
    body.dropShadow(box(front.inset(-18), 8)).plate(front.inset(-18), oak, 8).recess(front, painted(0x3A2A18), 4);
    body.add(feet({front.x - 18, front.bottom() + 18, front.w + 36, 0}, 30, oak.darker()));
    body.plate({divider, front.y, 16, front.h}, oak, 3)
        .plate({divider + 16, front.bottom() - 26, front.right() - divider - 16, 26}, oak.darker(0.1), 3);
    body.icon("rabbit", around({-112, -84}, 96), marble);
    return {.body = body,
            .leaves = {fading(wire)},
            .face = around({(divider + 16 + front.right()) / 2, -140}, 120, 150),
            .faceOnLeaf = false,
            .cavity = around({40, -146}, 240, 170)};
}

// The winch that raises the cellar's grille; its handwheel is missing.
Prop winch() {
    Picture post;
    post.column(box({-28, -250, 56, 250}), oak.darker(), 2).roller(box({-130, -190, 260, 40}, 14), iron, 2);
    post.add(tube(svg("M-110-170Q-170-150-170-10"), 8, rubber));
    post.ball({0, -170}, 26, steel, 2).ball({0, -170}, 9, ebony);
    return {.body = post, .face = around({0, -170}, 150), .cavity = around({0, -170}, 150)};
}

// The conjurer's vanishing cage, with himself inside. Its barred door hangs on the right and locks to a post on the
// left; once the key has turned, the door swings in and he stands free, and only then does he speak.
Subject vanishingCage() {
    const Rect bars{-150, -300, 300, 290};
    Picture door;
    for (double x = bars.x + 46; x < bars.right(); x += 26)
        door.add(tube(line({x, bars.y}, {x, bars.bottom()}), 7, gold));
    const Rect lockPlate = around(bars.at(0.1, 0.55), 70, 96);
    Picture frame;
    frame.roller(box({bars.x - 14, bars.y - 24, bars.w + 28, 24}, 6), velvet, 2)
        .roller(box({bars.x - 14, bars.bottom(), bars.w + 28, 26}, 6), velvet, 2)
        .icon("sparkles", around({0, bars.y - 48}, 60), gold);
    Picture post;
    post.add(tube(line({bars.x + 14, bars.y}, {bars.x + 14, bars.bottom()}), 10, gold)).plate(lockPlate, velvet, 8);
    const Picture inside =
        Picture().add(people::figure(conjurer, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy}),
                      {-10, bars.bottom()}, 0.9);
    const Leaf waiting{
        .picture =
            Picture().add(people::figure(conjurer, {.stance = people::Stance::Standing, .mood = people::Mood::Worried}),
                          {-10, bars.bottom()}, 0.9),
        .open = {.alpha = 0}};
    Prop prop{.body = frame,
              .contents = inside,
              .leaves = {swingingIn(door, Side::Right), waiting},
              .front = Picture(frame).add(post),
              .face = lockPlate,
              .faceOnLeaf = false,
              .cavity = bars,
              .trim = gold};
    const auto freed = [](Mount& mount) {
        keyhole().draw()(mount);
        mount.clip.put(speech("rescued", {-400, -300, 236, 96}, {-60, -250}), "text1").fadeIn(mount.end - 8, mount.end);
    };
    return {prop, freed};
}

// The grille before the cage, which the winch raises: the cage stands behind it all along, drawn where the cellar
// shows the cage itself, so that nothing is missing from the wall while the bars fade and the cage comes to the front.
constexpr double grilleSize = 220, cageSize = 210;

Subject grille() {
    const Rect arch{-140, -290, 280, 290};
    Picture bars;
    for (double x = arch.x + 14; x < arch.right(); x += 28)
        bars.add(tube(line({x, arch.y}, {x, arch.bottom()}), 9, iron));
    for (const double y : {arch.y + 40, arch.y + 150, arch.bottom() - 30})
        bars.roller(box({arch.x, y, arch.w, 14}, 4), iron.darker(0.2), 1.5);
    Prop prop{.body = Picture().hitArea(box(arch)), .leaves = {fading(bars)}, .face = arch, .cavity = arch};
    const Rect own = prop.closed().bounds();
    const Picture cage = vanishingCage().prop.closed();
    const Rect drawn = cage.bounds();
    // Both stand on one foot in the cellar, each scaled to its size there.
    const double scale = (cageSize / std::max(drawn.w, drawn.h)) / (grilleSize / std::max(own.w, own.h));
    prop.contents.add(cage, own.at(0.5, 1) - drawn.at(0.5, 1) * scale, scale);
    return {prop};
}

// Presses that keep count: a lamp for each, lit for those made so far, and the newest from the moment it is made.
struct Tally {
    std::vector<Point> lamps;
    std::vector<Material> colours;
    double radius = 9;

    Fitting counting(Fitting fitting, int done, bool pressing) const {
        return [tally = *this, fitting = std::move(fitting), done, pressing](Mount& mount) {
            fitting.draw()(mount);
            for (int lamp = 0; lamp < std::ssize(tally.lamps); ++lamp) {
                const Material& colour = tally.colours[lamp % tally.colours.size()];
                const Picture dark = pilotLamp(tally.lamps[lamp], tally.radius, colour, false);
                const Picture lit = pilotLamp(tally.lamps[lamp], tally.radius, colour, true);
                if (lamp < done) {
                    mount.clip.put(lit).untouchable();
                } else if (lamp == done && pressing) {
                    mount.clip.put(dark).until(mount.acted).untouchable();
                    mount.clip.put(lit).from(mount.acted).untouchable();
                } else {
                    mount.clip.put(dark).untouchable();
                }
            }
        };
    }
};

// The machine's chute and tray: each ball, once knocked on, rolls down into the tray and stays there behind its
// glass. The tray has a cup for each of the three balls, and those still to come are hollows.
constexpr std::array<Point, 3> trayPlaces{{{116, 108}, {156, 108}, {196, 108}}};
constexpr double trayScale = 0.4;

Picture trayGlass() {
    const Rect pane{90, 78, 132, 54};
    return Picture()
        .fill(box(pane, 6), glass.light.faded(0.28))
        .stroke(line({pane.x + 14, pane.bottom() - 8}, {pane.x + 40, pane.y + 8}), white.faded(0.55), 4)
        .stroke(line({pane.x + 34, pane.bottom() - 8}, {pane.x + 52, pane.y + 18}), white.faded(0.4), 2.5)
        .stroke(box(pane, 6), brass.dark, 2.5);
}

// A cup of the tray that no ball has rolled into yet: a plain dish in the brass, and no place to drop a ball on, as
// the balls go into the machine's hole and reach the tray only through the chute.
Picture emptyCup() {
    return Picture()
        .fill(ellipse(around({0, 10}, 84, 40)), brass.darker(0.55).base)
        .fill(ellipse(around({0, 14}, 70, 28)), brass.darker(0.35).base)
        .stroke(ellipse(around({0, 10}, 84, 40)), brass.base, 4);
}

// The tray as it stands with so many balls in it, and the one now rolling in shown or not.
void putTray(Mount& mount, int lying) {
    const Picture ball = items::ball(sapphire);
    for (int cup = 0; cup < 3; ++cup) {
        const Picture inCup = cup < lying ? ball : emptyCup();
        mount.clip.put(inCup).at(trayPlaces[cup], trayScale).untouchable();
    }
}

// The ball sits in its hole above the button that knocks it on; the two share the seat of the balls.
constexpr Rect holeSeat{-66, -52, 128, 110};
constexpr Rect buttonSeat{-66, 58, 128, 60};
constexpr double holeSize = 90;

Pose inHole() {
    return posed(holeSeat.centre(), std::min({holeSeat.w * 0.92, holeSeat.h * 0.92, holeSize}) / 100);
}

// A fitting drawn on one part of the seat that its phase is given.
void drawOn(Mount& mount, const Rect& part, const Fitting& fitting) {
    Mount on = mount.onto(mount.clip);
    on.area = part;
    fitting.draw()(on);
    mount.acted = on.acted;
    mount.hint = on.hint;
    mount.mark = on.mark;
}

Fitting knockedOn(const Material& cap, int ball) {
    return [cap, ball](Mount& mount) {
        drawOn(mount, buttonSeat, bigButton(cap));
        const Picture picture = items::ball(sapphire);
        putTray(mount, ball);
        // The ball sinks into its hole, comes out at the top of the chute and rolls down into the tray.
        mount.clip.put(hollowFor(picture)).at(inHole()).untouchable();
        const int sunk = mount.acted + 5;
        const int rolled = sunk + 12;
        Pose deep = inHole();
        deep.scaleX = deep.scaleY = trayScale * 0.6;
        mount.clip.put(picture).at(inHole()).until(sunk).move(mount.acted, sunk, deep, Ease::QuadIn).untouchable();
        mount.clip.put(picture)
            .at(Point{60, -40}, trayScale)
            .move(sunk, sunk + 6, posed({156, 20}, trayScale), Ease::QuadIn)
            .move(sunk + 6, rolled, posed(trayPlaces[ball], trayScale), Ease::QuadOut)
            .from(sunk)
            .untouchable();
        mount.clip.put(trayGlass()).untouchable();
        mount.acted = rolled;
    };
}

// The balls lying in the tray, while the next is awaited.
Fitting awaitingBall(int rolled) {
    return [rolled](Mount& mount) {
        drawOn(mount, holeSeat, inlay(0, holeSize));
        putTray(mount, rolled);
        mount.clip.put(trayGlass()).untouchable();
    };
}

// The box goes in corner-on, so its hollow is a hexagon: chalk marks the three edges that meet at its near corner,
// so that the hexagon reads as a box's.
Fitting boxHollow() {
    return [](Mount& mount) {
        inlay().draw()(mount);
        const Picture& box = mount.items[mount.task<Drop>().items.front()];
        const Rect area = box.bounds();
        const Point corner{area.centre().x, area.y + area.h * 0.5};
        Picture edges;
        for (const Point end : {Point{area.x + area.w * 0.08, area.y + area.h * 0.27},
                                Point{area.right() - area.w * 0.08, area.y + area.h * 0.27},
                                Point{area.centre().x, area.bottom() - area.h * 0.06}})
            edges.stroke(line(corner, end), rgb(0xEEE2C0).faded(0.8), 4);
        const double scale = std::min({mount.area.w * 0.92, mount.area.h * 0.92, 120.0}) / 100;
        mount.clip.put(edges).at(posed(mount.area.centre(), scale)).until(mount.first).untouchable();
    };
}

// A machine into which the balls go one by one, once the box sits in its hexagon: each is knocked on by a press of
// its button, rolls down the chute into the tray and lights one of the three lamps.
Subject ballRun() {
    Prop prop = machine(painted(0x6A3F2A), brass);
    for (int ball = 0; ball < 3; ++ball) prop.contents.add(items::ball(sapphire), trayPlaces[ball], trayScale);
    prop.contents.add(trayGlass());
    const Tally lamps{.lamps = {{-196, -92}, {-164, -92}, {-132, -92}}, .colours = {ruby, amber, emerald}};
    const Rect boxSeat{-214, -52, 144, 170};
    const Rect ballSeat{-66, -52, 128, 170};
    return {prop,
            boxHollow().in(boxSeat).kept(),
            lamps.counting(awaitingBall(0), 0, false).in(ballSeat),
            lamps.counting(knockedOn(ruby, 0), 0, true).in(ballSeat),
            lamps.counting(awaitingBall(1), 1, false).in(ballSeat),
            lamps.counting(knockedOn(amber, 1), 1, true).in(ballSeat),
            lamps.counting(awaitingBall(2), 2, false).in(ballSeat),
            lamps.counting(knockedOn(emerald, 2), 2, true).in(ballSeat)};
}

// A nest of straw, with a drawer beneath it that opens when a hen sits on the nest.
Prop nestBox() {
    return basket(pine, lemon.darker(0.1));
}

// The garden table on which the conjurer laid out his toy's road.
Prop wheelTable() {
    const Rect top = around({}, 480, 340);
    Prop table{.face = top.inset(14), .cavity = around({0, -20}, 220, 130)};
    table.body.dropShadow(box(top, 18)).plate(top, oak.darker(0.2), 18).recess(top.inset(14), painted(0x24301F), 10);
    return table;
}

// The conjurer's card trunk: its lid is embroidered with the suits that its sixteen dials want, row for row.
Prop cardTrunk(const Code& code) {
    const Rect whole{-235, -175, 470, 340};
    const Rect sampler{-205, -160, 410, 118};
    const Rect front{-215, -25, 430, 176};
    Prop trunk{.face = front.inset(10), .cavity = front.inset(24)};
    trunk.body.dropShadow(box(whole, 16)).plate(whole, velvet, 16).plate(whole.inset(8), velvet.darker(0.2), 12);
    trunk.body.plate(sampler, paper, 8).add(stitches(sampler.inset(6), gold.base));
    const int columns = code.size() / 2;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Rect cell = Rect{sampler.x + 62, sampler.y + 10, sampler.w - 72, sampler.h - 20}.cell(dial, columns, 2);
        trunk.body.fit(code.symbol(dial), cell.inset(4));
    }
    trunk.body.add(motifBadge(code.motif), {sampler.x + 32, sampler.centre().y}, 0.45);
    trunk.body.add(compartment(front, painted(0x1E2452)));
    Picture lid;
    lid.plate(front, velvet.lighter(0.1), 10).add(cornerCaps(front, 26, gold));
    trunk.leaves = {swinging(lid, Side::Left, velvet.darker(0.2))};
    return trunk;
}

// The magnet lies out of a hand's reach behind the bars, the same red horseshoe that the rod takes up; the hollow of a
// rod reaches in to it.
Picture caughtMagnet(const LevelArt& art) {
    return Picture().add(hollowFor(art.picture(rod)), {-70, -62}, 1.1).add(items::horseshoeMagnet(), {}, 1.05, -25);
}

// What has fallen through a grating, as it glints far below.
Picture fallenKey(const Item& item, const LevelArt& art) {
    Picture deep = Picture().recess(around({}, 150, 110), ebony, 10).glow(around({}, 110), lamplight.faded(0.6));
    deep.add(art.picture(item), {}, 0.8, 30);
    for (double y = -40; y <= 40; y += 20) deep.add(tube(line({-70, y}, {70, y}), 7, iron));
    return deep;
}

// The well's four dials stand two over two, so its clue is written as they stand: a square of four printed cells,
// flat on the card, the lock's badge beside it.
Picture clueSquare(const Code& code) {
    Picture grid;
    constexpr double cell = 116;
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{(dial % 2 - 0.5) * cell, (dial / 2 - 0.5) * cell};
        const Path square = box(around(at, cell - 10), 6);
        grid.fill(square, paper.light).stroke(square, ink.faded(0.45), 3).add(code.symbol(dial), at, 0.86);
    }
    const Path frame = box(around({}, 2 * cell + 14), 10);
    Picture picture;
    picture.fill(frame, rgb(0x3A3530).faded(0.85)).add(grid);
    return picture.add(motifBadge(code.motif), {-cell - 80, 0}, 0.8);
}

// ---- Scenes

void drawOrchard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", garden({.sky = Sky::Dusk, .seed = 3}));
    scene.add(tree(painted(0x5E8C3A), 2), {70, 330}, 0.95).add(tree(painted(0x6A9440), 5), {660, 330}, 0.9);
    // The conjurer strung his orchard with lights for his garden shows.
    const std::vector<Color> bulbs{lamplight, rose.light, glass.light, lemon.light};
    scene.add(fairyLights({96, 130}, {360, 150}, 30, bulbs)).add(fairyLights({360, 150}, {628, 128}, 30, bulbs));
    scene.add(bush(foliage, 120, rose.base), {290, 350}).add(bush(foliage.darker(0.1), 110, lemon.base), {620, 352});
    scene.add(inShade(playbill("drama-masks", velvet)), {470, 236})
        .add(inShade(playbill("dove", painted(0x2F5A48))), {526, 236});

    scene.onWall("zoom9", {370, 240}, 120, {wheelTable(), wheelBoard()});
    scene.onWall("zoom6", {200, 226}, 74, poster(painted(0x5B2A6E)).showing(clueSlip(codes.drawers)));
    scene.onWall("zoom3", {612, 226}, 66, plaque(brass, walnut).showing(cluePart(codes.gate, {2})));
    scene.onFloor("zoom4", {150, 398}, 100,
                  {mailbox(painted(0x3F6B3A), brass).showing(clueSquare(codes.well)), dials(codes.gate)});
    scene.onFloor("zoom5", {510, 410}, 128, {well(stone, clay), dials(codes.well)});
    scene.onFloor("zoom1", {62, 462}, 88, rowSign(ruby, cluePart(codes.gate, {0})));
    scene.onFloor("zoom2", {664, 462}, 88, rowSign(lemon.darker(), cluePart(codes.gate, {1})));
    scene.onFloor("zoom7", {250, 462}, 96, basket(pine, ruby).opened());
    scene.flat("zoom8", {590, 458}, 100, dirtMound().opened());
    scene.passage("main2", {690, 300}, Sign::Right, {660, 200, 56, 150});
}

void drawKitchen(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", kitchen({.seed = 2}));
    // The stairs to the attic go up beyond the doorway; the cellar's hatch stands open in the floor.
    scene.add(doorway(oak, 84, 196, lamplight), {300, 330});
    scene.add(Picture()
                  .plate(around({}, 120, 40), oak.darker(0.3), 6)
                  .recess(around({}, 104, 28), ebony, 4)
                  .add(tube(line({-40, -6}, {40, -6}), 4, oak)),
              {420, 446});
    const auto dresser = scene.add(sideboard(oak, 210), {160, 400});
    const auto range = scene.add(counter(walnut, 190, marble), {560, 400});
    scene.add(wallShelf(oak, 120), {640, 150});
    scene.add(bottles(100, 3), {640, 128});

    scene.on("zoom10", dresser[0], 0.22, 56, {urn(clay, ebony), tool(Motion::Strike)});
    scene.on("zoom12", dresser[0], 0.72, 70, {suitcase(velvet, gold), dials(codes.hatbox)});
    scene.onWall("zoom11", {96, 196}, 78, {wallCabinet(oak, brass), dials(codes.drawers)});
    scene.onWall("zoom13", {222, 196}, 74, {locker(painted(0x6A7E5A), steel), dials(codes.umbrellaStand)});
    scene.onWall("zoom14", {380, 186}, 74, {hatch(painted(0x5B7A78), brass), inlay()});
    art.screen("zoom14").onWall("zoom15", {360, 200}, 150, plaque(brass, walnut).showing(clueRow(codes.strongbox)));
    scene.onWall("zoom16", {500, 186}, 76,
                 {puzzlePanel(painted(0x6A2E2E), gold), keyBoard(codes.bells, {.columns = 5})});
    scene.on("zoom20", range[0], 0.5, 70, {stove(painted(0xE4DCC4), steel), dials(codes.oven)});
    scene.onFloor("zoom17", {668, 452}, 92, {hutch(), inlay()});
    scene.onFloor("zoom18", {668, 452}, 92, hutch().opened().showing(clueTrail(codes.chest)));
    scene.flat("zoom19", {250, 456}, 84, {manhole(iron), tool(Motion::Reach, fallenKey(henKey, art))});
    scene.onWall("zoom21", {630, 236}, 60, {glassCase(walnut, brass), dials(codes.vitrine)});
    scene.passage("main1", {36, 300}, Sign::Left, {4, 220, 60, 140});
    scene.passage("main3", {300, 270}, Sign::Up, {270, 220, 60, 108});
    scene.passage("main4", {420, 446}, Sign::Down);
}

void drawAttic(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", attic({.seed = 4}));
    const auto bench = scene.add(workbench(), {190, 410}, 1.05);
    scene.add(bookcase(walnut, 110, 3, 2), {640, 400});
    scene.add(cobweb(80), {96, 90});
    // What is left of his shows: their bills, his banners and a rug from the stage.
    scene.add(carpet(velvet, 360, 60), {400, 440});
    scene.add(inShade(banner("star-swirl", velvet, 150)), {150, 180})
        .add(inShade(banner("juggling-clubs", painted(0x2F4A7A), 150)), {330, 170});
    scene.add(inShade(playbill("juggler", painted(0x2F4A7A))), {250, 200})
        .add(inShade(playbill("theater-curtains", velvet)), {470, 196});
    scene.add(inShade(framedIcon("dove", painted(0x3A2458), 70, 54)), {640, 200});
    scene.add(fairyLights({120, 118}, {600, 118}, 26, {lamplight, rose.light, lemon.light}));
    scene.add(hangingLantern(70), {359, 40});

    scene.on("zoom22", bench[0], 0.28, 74, {toolbox(painted(0x3F5E8A), steel), dials(codes.toolbox)});
    scene.on("zoom23", bench[0], 0.76, 60, {fuseBox(painted(0x7D8A80), steel), inlay()});
    scene.on("zoom24", bench[0], 0.76, 60,
             fuseBox(painted(0x7D8A80), steel)
                 .opened()
                 .showing(Picture()
                              .fit(clueTrail(codes.bells), around({0, -40}, 300, 90))
                              .fit(clueTiles(codes.toyCrate), around({0, 50}, 300, 80))));
    scene.onFloor("zoom29", {390, 400}, 150, ballRun());
    scene.onFloor("zoom30", {390, 400}, 150,
                  machine(painted(0x6A3F2A), brass).opened().showing(clueRow(codes.vitrine)));
    scene.onWall("zoom26", {560, 176}, 72, {birdcage(brass, lemon), inlay(), tool(Motion::Reach, caughtMagnet(art))});
    scene.onFloor("zoom25", {510, 466}, 110, {chest(mahogany, brass), dials(codes.chest)});
    scene.onFloor("zoom28", {660, 468}, 104, {cardTrunk(codes.deck), dials(codes.deck, {.columns = 8})});
    scene.onFloor("zoom27", {60, 462}, 76, bucket(copper));
    scene.passage("main2", {260, 446}, Sign::Down);
}

void drawCellar(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", cellar({.seed = 5}));
    // He was rehearsing his vanishing act down here, by candlelight.
    scene.add(inShade(banner("magic-swirl", velvet, 130)), {240, 200})
        .add(inShade(banner("drama-masks", velvet, 130)), {478, 200});
    scene.add(candles(), {196, 318}).add(candles(), {522, 318});
    scene.add(inShade(sacks(painted(0xB0925E))), {430, 472}, 0.8);
    scene.onFloor("cage", {359, 380}, grilleSize, grille());
    scene.onFloor("zoom37", {359, 380}, cageSize, vanishingCage());
    scene.onFloor("zoom31", {80, 452}, 96, {barrel(oak, iron), dials(codes.barrel)});
    scene.onFloor("zoom32", {196, 462}, 88, {crate(pine, iron), dials(codes.toyCrate)});
    scene.onFloor("zoom33", {540, 462}, 94, {strongbox(iron, steel), dials(codes.strongbox)});
    scene.onWall("zoom34", {120, 226}, 74, {birdhouse(pine, painted(0xA83A2C)), keyhole()});
    scene.onFloor("zoom35", {650, 462}, 88, {nestBox(), inlay()});
    scene.onFloor("zoom36", {610, 340}, 110, {winch(), inlay(360)});
    scene.passage("main2", {359, 446}, Sign::Up);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    Picture torn;
    ClipArt halves;
    const Rect page = around({}, 520, 300);
    torn.recess(page, night, 14);
    // The halves lie where they were torn apart, edge to edge, so that the code reads across the tear.
    constexpr double apart = 11;
    torn.add(tornHalf(true).silhouette(night.lighter(0.1).base), {-apart, 0}, 2.6);
    torn.add(tornHalf(false).silhouette(night.lighter(0.1).base), {apart, 0}, 2.6);
    // One row of four places was written across the page before it was torn: each half keeps its own two, cut at
    // the row's middle, so that the joined halves read as the one numbered row.
    // The hat's badge heads the left half.
    Code unmarked = codes.hatbox;
    unmarked.motif = {};
    const Picture row = cluePart(unmarked, {0, 1, 2, 3});
    constexpr double rowScale = 0.3;
    const auto half = [&](bool left) {
        const double middle = left ? -8 : 20;
        const Rect side = left ? Rect{-200, -200, 200 + middle, 400} : Rect{middle, -200, 200, 400};
        Picture piece = Picture().add(tornHalf(left), {}, 2.6).within(box(side), row, posed({middle, 6}, rowScale));
        if (left) piece.add(motifBadge(codes.hatbox.motif), {-52, -38}, 0.36);
        return piece;
    };
    halves.put(half(true), "a1").at({-apart, 0});
    halves.put(half(false), "a2").at({apart, 0});
    art.view("iner1", still(torn)).extras().put(halves, "iner1mc").at(Point{viewRect.w / 2, 232});
    // The runes are etched along the blade.
    constexpr double viewScale = 5.4;
    const Point swordAt{-40, 0};
    const Rect etching =
        Rect{runesFrom * viewScale, -6.5 * viewScale, (runesTo - runesFrom) * viewScale, 13 * viewScale}.moved(swordAt);
    art.view("iner2", still(Picture()
                                .add(stageSword(), swordAt, viewScale)
                                .plate(etching, silver.lighter(0.4), 10, 1.5)
                                .fit(clueRow(codes.barrel), etching.inset(4))));
    art.view("iner3", {Prop{.body = Picture().icon("magic-hat", around({0, -120}, 300), rubber.lighter(0.15)),
                            .face = around({0, -190}, 200, 90),
                            .cavity = around({0, -180}, 180, 100)},
                       tool(Motion::Hold, hollowFor(icon("fairy-wand", amethyst)))});
    art.view("iner4", note().showing(clueRow(codes.umbrellaStand)));
    art.view("iner5",
             // A luggage label hangs from its handle, its string looped round the shaft.
             Prop{.body = Picture()
                              .icon("umbrella", around({-90, 0}, 300), ruby)
                              .stroke(ellipse(around({-91, 58}, 24, 10)), paper.base, 3)
                              .add(tube(svg("M-80 60Q-30 130 40 84"), 3, paper))
                              .dropShadow(box(around({150, 30}, 250, 130), 12))
                              .plate(around({150, 30}, 250, 130), paper, 12),
                  .cavity = around({150, 30}, 226, 106)}
                 .showing(clueRow(codes.toolbox)));
    art.view("iner6", props::book(velvet, gold).showing(clueRow(codes.oven)));
    // The toy rabbit sits in the lid, and the button beneath it is pressed five times: a pip lights for each press,
    // and the box opens at the fifth.
    const Rect seat{-150, -137, 300, 150};
    const Rect press{-60, 40, 120, 110};
    Tally pips{.colours = {lemon}, .radius = 11};
    for (int pip = 0; pip < 5; ++pip) pips.lamps.push_back({-80.0 + 40 * pip, 24});
    Subject box{props::puzzleBox(walnut, gold), inlay().in(seat).kept()};
    for (int done = 0; done < 5; ++done)
        box.fittings.push_back(pips.counting(bigButton(done < 4 ? amber : ruby), done, true).in(press));
    art.view("iner7", box);
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.gate = art.code("zoom4", fruit(6), icon("shiny-apple", ruby)),
                      .well = art.code("zoom5", animals(6), icon("claw-hammer", steel)),
                      .drawers = art.code("zoom11", numbers(10), Picture().add(stageSword(), {}, 1, -35)),
                      .hatbox = art.code("zoom12", romanNumerals(12), icon("magic-hat", rubber)),
                      .umbrellaStand = art.code("zoom13", weather(6), icon("umbrella", ruby)),
                      .oven = art.code("zoom20", dicePips(6), items::ball(sapphire)),
                      .vitrine = art.code("zoom21", moonPhases(8), icon("fairy-wand", amethyst)),
                      .toolbox = art.code("zoom22", tools(6), items::lever(jade, steel)),
                      .chest = art.code("zoom25", chess(6), icon("spell-book", velvet)),
                      .deck = art.code("zoom28", cardSuits(4), Picture()),
                      .barrel = art.code("zoom31", runes(6), icon("folded-paper", paper)),
                      .toyCrate = art.code("zoom32", shapes(6), icon("rabbit", marble)),
                      .strongbox = art.code("zoom33", clockHands(12), valveWheel(brass, 6)),
                      .bells = sequenceOf(art, "zoom16", iconSymbols({"chicken", "rabbit", "cow", "pig", "sheep"}),
                                          smallBox(walnut, gold))};
    drawOrchard(art, codes);
    drawKitchen(art, codes);
    drawAttic(art, codes);
    drawCellar(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level28
