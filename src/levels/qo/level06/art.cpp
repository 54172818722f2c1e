// Someone has frozen the sluices of a mountain dam. In a blizzard Qo digs her way into the dam, wakes its machines
// room by room, and opens the spillway before the ice splits the wall.
#include "levels/qo/level06/art.h"

#include <cmath>
#include <numbers>

#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/qo/framework/art.h"
#include "levels/qo/framework/message_art.h"
#include "levels/qo/level06/room.h"

namespace vantorels::levels::qo::level06 {
namespace {

using namespace art;
using ui::Sign;

// A room's way back stands on a free patch of its floor, off the middle of the foot of the stage, where a close-up
// has its own back arrow: a habit of tapping there never walks the player out of the room.
constexpr double wayBackY = 446;

constexpr Material strongboxBlue = painted(0x2F4F7A);

// Each is named after the thing that it opens.
struct Codes {
    Code safe13, locker22, cabinet26, console28, drawer31, wall37, levers20, panel41, meter44, fuses46, panel48,
        tiles49, log51, hatch55, rods57, sluice58;
};

Codes codesOf(const LevelArt& art) {
    const Symbols twoWays = iconSymbols({"snowflake-1", "sun"}, {sapphire, amber});
    return {
        .safe13 = art.code(
            "zoom13",
            iconSymbols({"gears", "lightning-helix", "water-drop", "turbine"}, {steel, lemon, sapphire, emerald}),
            icon("chess-knight", silver)),
        .locker22 = art.code("zoom22", numbers(10), icon("toolbox", sapphire)),
        .cabinet26 = art.code("zoom26", shapes(8), icon("cog", jade)),
        .console28 = art.code("zoom28", numbers(8), icon("hourglass", amber)),
        .drawer31 = art.code("zoom31", numbers(10), icon("card-random", ruby)),
        .wall37 = art.code("zoom37", twoWays, icon("snowflake-2", sapphire)),
        .levers20 = sequenceOf(art, "zoom20", {arrows()[0], arrows()[2]}, icon("power-generator", signalOrange)),
        .panel41 = sequenceOf(art, "zoom41", numbers(7), icon("belt-buckles", gold)),
        .meter44 = art.code("zoom44", numbers(6), icon("electric", lemon)),
        .fuses46 = art.code("zoom46", romanNumerals(5), icon("anchor", ruby)),
        .panel48 = sequenceOf(art, "zoom48", iconSymbols({"sun", "moon"}, {amber, silver}), icon("owl", violet)),
        .tiles49 = sequenceOf(art, "zoom49", numbers(16), icon("dice-six-faces-six", ink)),
        .log51 = art.code("zoom51", iconSymbols({"water-drop", "fire"}, {sapphire, ruby}), icon("notebook", sapphire)),
        .hatch55 = art.code("zoom55", weather(6), icon("car-battery", sapphire)),
        .rods57 = sequenceOf(art, "zoom57", gems(5), icon("gears", amber)),
        .sluice58 = art.code("zoom58", moonPhases(4), icon("crown", sapphire))};
}

// Symbols in rows, for a code too long for one line.
Picture symbolGrid(const Code& code, int columns, const Material& ground = paper, double cell = 44) {
    const int rows = (code.size() + columns - 1) / columns;
    Picture card = Picture().plate(around({}, columns * cell + 40, rows * cell + 60), ground, 10, 2);
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point at{(dial % columns - (columns - 1) / 2.0) * cell, (dial / columns - (rows - 1) / 2.0) * cell + 10};
        card.add(code.symbol(dial), at, cell * 0.0086);
    }
    return card.add(motifBadge(code.motif), {(columns * cell) / 2.0, -(rows * cell) / 2.0 - 10}, 0.3);
}

// A generator runs off a box of cells elsewhere in the dam: under its keys a paper label pictures that box, small,
// grey and with its badge, filled with what it takes and an arrow from it to the bolt, so that it reads as a sign and
// the box bearing that badge as the place to fill. A right code waits, with the label ringed, until the box is full.
// A fitting drawn in a part of the face, given as fractions of it. A place set so beside the controls that come up once
// it is filled keeps the tap that follows its item off them: a place under them had that tap press a key.
Fitting within(Fitting fitting, double x, double y, double w, double h) {
    return [fitting = std::move(fitting), x, y, w, h](Mount& mount) {
        const Rect face = mount.area;
        mount.area = {face.x + face.w * x, face.y + face.h * y, face.w * w, face.h * h};
        fitting.draw()(mount);
        mount.area = face;
    };
}

// The keys take the face from `left` across, above the strip that says where the power comes from.
Fitting poweredKeys(const Code& code, Picture motif, Picture source, double left = 0) {
    return [code, motif = std::move(motif), source = std::move(source), left](Mount& mount) {
        const Rect face = mount.area;
        const Rect strip = around(face.at(0.5, 0.9), std::min(face.w * 0.55, 190.0), std::min(face.h * 0.19, 50.0));
        Mount keys = mount;
        keys.area = {face.x + face.w * left, face.y, face.w * (1 - left), strip.y - 4 - face.y};
        keyBoard(code, {.waitsOn = strip, .waitsForPower = true}).draw()(keys);
        mount.acted = keys.acted;
        mount.hint = keys.hint;
        Picture plate;
        plate.dropShadow(box(strip, 6), 3).plate(strip, paper, 6, 1.5);
        const Rect box = Rect{strip.x + 5, strip.y + 5, strip.w * 0.62, strip.h - 10};
        plate.plate(box, painted(0x7D8A80), 4, 1.2);
        plate.fit(source, Rect{box.x + 4, box.y + 4, box.w - box.h * 0.9 - 6, box.h - 8});
        plate.fit(motifBadge(motif), around({box.x + box.w - box.h * 0.42, box.centre().y}, box.h * 0.82));
        const double from = box.x + box.w + 4;
        const double bolt = strip.x + strip.w - strip.h * 0.45;
        const double y = strip.centre().y;
        plate.stroke(line({from, y}, {bolt - strip.h * 0.3, y}), ink, 2.5)
            .stroke(line({bolt - strip.h * 0.3 - 6, y - 5}, {bolt - strip.h * 0.3, y}), ink, 2.5)
            .stroke(line({bolt - strip.h * 0.3 - 6, y + 5}, {bolt - strip.h * 0.3, y}), ink, 2.5);
        plate.icon("electric", around({bolt, y}, strip.h * 0.6), amber);
        mount.clip.put(plate);
    };
}

// A box of cells that feeds one generator: the generator's badge on its lid, and once it is full, the cells charged
// and the power running from them to that badge.
Prop feeder(const Picture& motif, const Picture& cells) {
    Prop box = fuseBox(painted(0x7D8A80), steel);
    // On the rim of the box's top right corner, clear of the row of fuses that the open door shows.
    box.front.add(motifBadge(motif), {154, -122}, 0.4);
    Picture charged;
    charged.glow(around({0, 0}, 420, 200), lemon.light.faded(0.45));
    charged.fit(cells, around({-90, 0}, 200, 90));
    charged.icon("electric", around({40, 0}, 60), lemon.base);
    charged.stroke(line({14, 34}, {86, 34}), lemon.light, 5).stroke(line({72, 22}, {86, 34}), lemon.light, 5);
    charged.stroke(line({72, 46}, {86, 34}), lemon.light, 5);
    charged.add(motifBadge(motif), {140, 0}, 0.9);
    return box.showing(charged);
}

Picture fiveCells() {
    Picture cells;
    for (int cell = 0; cell < 5; ++cell) cells.add(battery(ruby), {46.0 * cell, 0}, 0.5);
    return cells;
}

// Inside the radio once it has its cells: both in their clips, and the set humming out of its speaker.
Picture radioPlaying() {
    Picture inside = Picture().recess(around({}, 240, 150), ebony.darker(0.2), 8);
    for (const double x : {-66.0, -24.0}) inside.add(battery(emerald), {x, 10}, 0.8);
    inside.ball({60, 10}, 34, steel.darker(0.4), 1.5).ball({60, 10}, 14, ebony, 1);
    for (int arc = 1; arc <= 2; ++arc) {
        const double r = 34 + 14.0 * arc;
        inside.stroke(svg("M" + std::to_string(60 + r * 0.7) + " " + std::to_string(10 - r * 0.7) + "a" +
                          std::to_string(r) + " " + std::to_string(r) + " 0 0 1 0 " + std::to_string(r * 1.4)),
                      lemon.light, 4);
    }
    return inside;
}

Picture written(std::string_view text, const Material& ground = paper) {
    return Picture()
        .plate(around({}, 300, 120), ground, 8, 2)
        .text(std::string(text), around({}, 270, 90), {.size = 60, .color = ink, .bold = true});
}

// The board of a puzzle that gives something: once it is done, it swings open against its frame with all that is on
// it, and what it gives lies in the dark hollow behind, clear of the board.
Prop board(const Material& frame, double width = 420, double height = 280) {
    const Rect face = around({}, width, height);
    return {.body = Picture().plate(face.inset(-14), frame, 10, 2.5).recess(face, ebony.darker(0.3), 4),
            .leaves = {swingingAside(Picture().plate(face, painted(0x27423A), 4, 1.5), Side::Left, 14)},
            .face = face,
            .cavity = face.inset(20),
            .trim = steel};
}

// A machine's front that is all one panel, for a board of many parts. `givesSomething`: the panel swings open once
// it is done, to show what it gives behind it.
Prop bigPanel(const Material& paint, bool givesSomething = false) {
    const Rect face = around({0, 6}, 460, 310);
    Prop panel{.body = Picture()
                           .plate(face.inset(-16), paint.darker(0.2), 12, 2.5)
                           .add(rivets(face.inset(-8), steel, 4))
                           .add(hazardStripes({face.x, face.bottom() + 2, face.w, 10})),
               .face = face,
               .cavity = face.inset(30),
               .trim = steel};
    if (givesSomething) {
        panel.body.recess(face, ebony.darker(0.3), 6);
        panel.leaves = {swingingAside(Picture().plate(face, paint.darker(0.2), 6, 1.5), Side::Left, 16)};
    }
    return panel;
}

// A board behind a cover that swings open against its frame once all on it is done, with what was on it; edge-on,
// the cover lies within the frame's width.
Prop coveredBoard(const Material& paint, double width = 400, double height = 280) {
    const Rect face = around({}, width, height);
    return {.body = Picture().plate(face.inset(-14), paint.darker(0.3), 10, 2.5).recess(face, painted(0x27423A), 4),
            .leaves = {swingingAside(Picture().plate(face, paint, 6, 2).add(rivets(face.inset(10), steel, 4)),
                                     Side::Left, 10)},
            .face = face.inset(18),
            .cavity = face.inset(20),
            .trim = steel};
}

// A steel cabinet of the dam's, with a door that swings open on its `hinged` side.
Prop damCabinet(const Material& paint, double width = 300, double height = 300, Side hinged = Side::Left) {
    const Rect front = around({}, width, height);
    const Rect carcass = front.inset(-12);
    const Point handle = front.at(hinged == Side::Left ? 0.88 : 0.12, 0.5);
    return {.body = Picture().plate(carcass, paint.darker(0.25), 6, 2.5),
            .contents = compartment(front, ebony.lighter(0.15)),
            .leaves = {swinging(Picture()
                                    .plate(front, paint, 4, 2)
                                    .stroke(box(front.inset(14), 4), paint.darker(0.2).dark, 2)
                                    .add(hinges(front, hinged, steel))
                                    .plate(around(handle, 16, 54), steel, 6, 1.5)
                                    .ball(handle, 7, brass, 1),
                                hinged, paint.darker(0.3))},
            .face = front.inset(26),
            .cavity = front.inset(40),
            .trim = steel};
}

// The keyboard of the stair door, with the housing of its camera screen bolted to its left flank.
constexpr Point keyPanelScreen{-298, -58};
Prop keyPanel() {
    Prop panel = bigPanel(steel.darker(0.1));
    const Rect housing = around(keyPanelScreen + Point{0, 12}, 108, 124);
    panel.body.plate(housing, steel.darker(0.25), 8, 2.5)
        .add(rivets(housing.inset(6), steel, 3))
        .icon("cctv-camera", around(keyPanelScreen + Point{-12, 52}, 20), steel.darker(0.5))
        .ball(keyPanelScreen + Point{22, 52}, 4, ruby, 1);
    return panel;
}

Prop snowHeap() {
    // Shovelled snow, heaped on the ground: it rises to a blunt top in small lumps, and its foot spreads out into a
    // skirt of loose snow, with clumps fallen from it, so that it lies on the ground and no edge shows where it meets
    // it. The sunless side and the hollows between the lumps are blue.
    const Path slope =
        svg("M-200 78Q-176 70-158 62Q-146 48-126 44Q-118 24-98 18Q-92-2-70-10Q-60-34-36-40Q-26-58-4-58"
            "Q14-66 28-52Q48-52 54-32Q76-28 80-8Q104-4 108 18Q130 22 136 40Q156 50 172 62Q190 72 204 78");
    const Path mound = Path(slope).lineTo({204, 92}).lineTo({-200, 92}).close();
    const Rect heap = mound.bounds();
    Picture shade;
    shade.fill(mound, downwards(heap, snowdrift.light, snowdrift.base))
        .glow(around({110, 40}, 200, 110), iceBlue.darker(0.1).base.faded(0.55))
        .glow(around({40, 0}, 100, 70), iceBlue.base.faded(0.35))
        .glow(around({-70, -10}, 160, 70), white.faded(0.8));
    Picture snowPile;
    snowPile.fill(ellipse(around({0, 86}, 440, 20)), snowdrift.base)
        .within(mound, shade)
        .stroke(slope, snowdrift.dark, 2)
        .stroke(svg("M-98 18Q-80 26-62 20M-36-40Q-24-30-8-34M54-32Q44-20 50-6M80-8Q72 6 84 18M108 18Q100 32 114 40"
                    "M-126 44Q-104 54-84 48M-12 30Q8 40 30 32"),
                iceBlue.darker(0.2).base.faded(0.7), 2)
        .glow(around({0, 92}, 460, 16), snowdrift.light.faded(0.6));
    // Clumps that have rolled off the heap lie by its foot.
    for (const Point clump : {Point{-200, 90}, Point{196, 91}, Point{-150, 95}})
        snowPile.solid(svg("M-16 4Q-16-6-6-8Q2-14 10-6Q18-4 16 4Z").transformed(posed(clump, 1).matrix()), snowdrift,
                       1.2);
    return holder(snowPile);
}

// Thirteen gauges on the pipework; the four alike are plain pressure dials.
Fitting gaugeBoard() {
    Symbols faces{Picture()};
    for (const auto& [name, tint] : std::vector<std::pair<std::string_view, Material>>{{"water-drop", sapphire},
                                                                                       {"fire", ruby},
                                                                                       {"snowflake-1", iceBlue},
                                                                                       {"lightning-helix", lemon},
                                                                                       {"oak-leaf", emerald},
                                                                                       {"cog", steel},
                                                                                       {"sun", amber},
                                                                                       {"moon", amethyst},
                                                                                       {"speedometer", paper}})
        faces.push_back(Picture().icon(name, around({}, 60), tint));
    const std::vector<Point> places{{0.35, 0.1}, {0.65, 0.1}, {0.08, 0.5}, {0.3, 0.33}, {0.7, 0.33},
                                    {0.92, 0.5}, {0.5, 0.5},  {0.08, 0.8}, {0.3, 0.67}, {0.7, 0.67},
                                    {0.92, 0.8}, {0.35, 0.9}, {0.65, 0.9}};
    const Symbols tokens = counters(faces, steel);
    const Material ground = painted(0x1A2430);
    // Under the pipework, how a gauge moves: one tap slides it along its pipe into the empty one.
    return ruledBoard(tileBoard({.faces = tokens, .places = places, .size = 48, .ground = ground}),
                      slideRule(tokens[1], tokens[7], trackPlace(steel, ground), paper.darker(0.1)));
}

// `about`, where given, is the badge of the thing that the message speaks of, pinned to the message's top edge.
void say(ScreenArt& screen, const std::string& clip, std::string_view key, Point at, const Picture& about = {}) {
    ClipArt message = messageBox(key);
    if (!about.empty()) message.put(Picture().add(motifBadge(about), {}, 0.5)).at(Point{120, -44}).on(2);
    screen.extras().put(message, clip).at(at);
}

// A board behind a roller blind, slat under slat, that rolls up into its box along the top edge once all on it is
// done, with what was behind it.
Prop blindBoard(const Material& frame, double width, double height) {
    const Rect face = around({}, width, height);
    Picture blind = Picture().plate(face, steel.darker(0.15), 4, 2);
    for (double y = face.y + 22; y < face.bottom() - 8; y += 22)
        blind.stroke(line({face.x + 4, y}, {face.right() - 4, y}), steel.darker(0.45).dark, 2)
            .stroke(line({face.x + 4, y + 2}, {face.right() - 4, y + 2}), steel.light.faded(0.5), 1.5);
    blind.plate({face.x, face.bottom() - 16, face.w, 16}, steel.darker(0.3), 3, 2);  // the bottom rail
    const Rect roller{face.x - 10, face.y - 22, face.w + 20, 26};
    return {.body = Picture().plate(face.inset(-14), frame, 10, 2.5).recess(face, painted(0x27423A), 4),
            .leaves = {{.picture = blind, .hinge = face.at(0.5, 0), .open = Pose{.scaleY = 0.04}}},
            .front = Picture().plate(roller, frame.darker(0.2), 6, 2).add(rivets(roller.inset(6), steel, 3)),
            .face = face.inset(24),
            .cavity = face.inset(20),
            .trim = steel};
}

// The handle on a roller blind's bottom rail, that rolls it up: a steel bar on two posts, clear of the rail so that
// fingers go behind it, with the tap cue beside it. A slot in a plate read as a socket for an item.
Fitting blindHandle(const std::string& name) {
    const auto grip = [](Point at) {
        return Picture()
            .plate(around(at + Point{-44, 0}, 12, 26), steel.darker(0.3), 3, 1.5)
            .plate(around(at + Point{44, 0}, 12, 26), steel.darker(0.3), 3, 1.5)
            .plate(around(at + Point{0, 6}, 120, 16), steel.lighter(0.2), 8, 2);
    };
    return [name, grip](Mount& mount) {
        const Point at = {mount.area.centre().x, mount.area.bottom() + 4};
        mount.clip.put(grip(at).hitArea(box(around(at, 150, 56))), name).during(mount.rest, mount.rest);
        cueTap(mount, at + Point{16, 12});
        mount.hint = tapHint(grip({}));
    };
}

// A big button of the level's own, for a task that is not a plain click.
Fitting pressButton(const std::string& name) {
    return [name](Mount& mount) {
        const Point at = mount.area.centre();
        const Picture button = Picture()
                                   .dropShadow(circle({}, 42), 4)
                                   .ball({}, 42, mount.trim, 2)
                                   .ball({}, 30, ruby, 2)
                                   .hitArea(circle({}, 44));
        mount.clip.put(button, name).at(at).during(mount.rest, mount.rest);
        mount.hint = tapHint(button);
    };
}

// The item just set into its place is itself the thing to tap next, where it lies, and not a button drawn over it. The
// whole of it takes the tap, gaps and all: a tap between the two plates of a buckle missed it, and seemed to do
// nothing.
Fitting tapSetItem(Picture item, double size = 120) {
    item.hitArea(box(item.bounds()));
    return [item = std::move(item), size](Mount& mount) {
        const Point at = mount.area.centre();
        const double scale = std::min({mount.area.w * 0.92, mount.area.h * 0.92, size}) / 100;
        mount.clip.put(item, mount.task<Click>().target)
            .at(Pose{.x = at.x, .y = at.y, .scaleX = scale, .scaleY = scale})
            .during(mount.rest, mount.rest);
        cueTap(mount, at + Point{10, 10});
        mount.hint = tapHint(item);
    };
}

// The silver key unlocks a hatch in the panel's face: from its turn on the hatch stands open on its hinge, and what
// goes in after has its place in the compartment behind, not on a face that was never seen to open.
void openHatch(Mount& mount, const Material& enamel) {
    const Rect mouth = around(mount.area.centre(), mount.area.w * 0.66, mount.area.h * 0.7);
    const Rect leaf{mouth.x - 34, mouth.y - 6, 28, mouth.h + 12};
    const double hinge = leaf.x + leaf.w / 2;
    mount.clip
        .put(Picture()
                 .add(compartment(mouth, iron))
                 .plate(leaf, enamel.darker(0.15), 4, 2)
                 .add(rivetRow({hinge, leaf.y + 14}, {hinge, leaf.y + leaf.h - 14}, 4, steel, 3)))
        .from(mount.rest)
        .untouchable();
}

Fitting behindHatch(Fitting inside, const Material& enamel) {
    return [inside = std::move(inside), enamel](Mount& mount) {
        openHatch(mount, enamel);
        inside.draw()(mount);
    };
}

// The rope set into the panel is its fuse: a cord that runs from the panel's face over to the firebox and down into
// its mouth, its free end frayed into a wick on the face. The match's place lies at that wick, its flame on the end,
// so that the lit match is plainly put to the fuse; once lit, the cord is burnt black into the firebox.
Fitting fuseSocket(const LevelArt& art, const Material& enamel) {
    return [&art, enamel](Mount& mount) {
        openHatch(mount, enamel);
        const Rect face = mount.area;
        const Point wick = face.at(0.5, 0.3);
        const Point rim{face.right() + face.w * 0.12, face.y + face.h * 0.12};
        Path cord;
        cord.moveTo(wick)
            .curveTo(wick + Point{60, -10}, rim + Point{-70, -20}, rim)
            .curveTo(rim + Point{30, 10}, rim + Point{40, 40}, rim + Point{36, 80});
        const Material rope = painted(0xC8A060);
        const auto drawn = [&cord](const Material& hemp) {
            return Picture()
                .stroke(cord, hemp.dark, 15)
                .stroke(cord, hemp.base, 10)
                .stroke(cord, hemp.light.faded(0.5), 3);
        };
        Picture frayed;
        for (const double turn : {-40.0, 0.0, 40.0})
            frayed.add(Picture().stroke(line({0, 0}, {-16, 0}), rope.dark, 4), Pose{.rotation = turn});
        // The cord stands off the panel: its shadow falls under it, and two steel staples hold it down on its way over,
        // so that it reads as a fuse run across the face and not as a rope painted on it.
        const auto onCord = [&](double t) {
            const Point a = wick, b = wick + Point{60, -10}, c = rim + Point{-70, -20}, d = rim;
            const double u = 1 - t;
            return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
        };
        const auto laid = [&](const Picture& cordDrawn) {
            Picture run =
                Picture().add(Picture().stroke(cord, black.faded(0.3), 14), Pose{.x = 4, .y = 7}).add(cordDrawn);
            for (const double t : {0.35, 0.75}) run.plate(around(onCord(t), 8, 26), steel, 2, 1.2);
            return run;
        };
        mount.clip.put(laid(drawn(rope).add(frayed, wick))).during(mount.rest, mount.acted).untouchable();
        mount.clip.put(laid(drawn(painted(0x2A2420)))).from(mount.acted + 1).untouchable();
        // The match lies with its head on the wick and its flame at the wick's end.
        const Picture place = chalkedPlace(art, fireStick);
        const Point at = wick + Point{-22, 40};
        mount.clip.put(Picture().add(place).hitArea(box(around({}, 120, 120))), "hit")
            .at(at)
            .during(mount.rest, mount.rest);
        mount.hint = bringHint(art.picture(fireStick), place);
    };
}

// An open carton seen from the front and above: its dark inside framed by the flaps folded out, the back one standing
// up behind, and the tape down its front. An icon's crossed flaps read as a box turned inside out.
Picture openCarton() {
    const Material card = painted(0xC49A64);
    return Picture()
        .contactShadow({0, 84}, 210)
        .solid(polygon({{-64, -58}, {64, -58}, {56, -110}, {-56, -110}}), card.lighter(0.1), 2)
        .solid(polygon({{-90, -16}, {-64, -58}, {-120, -80}, {-140, -40}}), card.darker(0.06), 2)
        .solid(polygon({{90, -16}, {64, -58}, {120, -80}, {140, -40}}), card.darker(0.06), 2)
        .fill(polygon({{-90, -16}, {90, -16}, {64, -58}, {-64, -58}}), rgb(0x3A2816))
        .fill(polygon({{-64, -58}, {64, -58}, {74, -44}, {-74, -44}}), rgb(0x5A4024))
        .plate({-90, -16, 180, 100}, card, 0, 2)
        .fill(box({-13, -16, 26, 100}), card.lighter(0.25).base.faded(0.7))
        .stroke(line({-90, -16}, {90, -16}), card.darker(0.3).base, 3);
}

// The kit's firebox once the fuse is lit: a bed of embers, glowing, and the flames that rise from it.
Picture fireboxBlaze() {
    Picture blaze;
    blaze.glow(around({0, 0}, 150, 130), amber.base.faded(0.8))
        .fill(box(around({0, 40}, 120, 30), 10), gradient({0, 55}, {0, 25}, rgb(0xFFD866), rgb(0xA8300E)));
    for (const auto& [x, size] : {std::pair{-34.0, 0.5}, {0.0, 0.7}, {34.0, 0.5}})
        blaze.add(icon("flame", x == 0 ? lemon : signalOrange), {x, 40 - 50 * size}, size);
    return blaze;
}

// The computer reads a stick in the port at the front of its case. While it waits, its screen shows the stick
// going down into that port; once in, the stick stays there, and the screen moves on to what the stick holds.
// The hollow of a stick `size` across, and the collar of its port standing over the stick's plug end, so that the
// plug is seen to go into the case and not to lie on it.
void plugPort(Mount& mount, double size, const Material& casing) {
    inlay(0, size).draw()(mount);
    const double scale = size / 70;
    const Point plug = mount.area.centre() + Point{20 * scale, 0};
    mount.clip
        .put(Picture()
                 .plate(around(plug + Point{6 * scale, 0}, 26 * scale, 26 * scale), casing.darker(0.15), 3 * scale, 1.5)
                 .recess(around(plug + Point{-5 * scale, 0}, 3 * scale, 18 * scale), ebony, 1))
        .untouchable();
}

Fitting drivePort(const LevelArt& art, const Item& drive) {
    const Fitting port = [&art, drive](Mount& mount) {
        plugPort(mount, 70, painted(0xCFC6AC));
        const Rect screen{-145, -136, 290, 160};
        const Point arrow = screen.at(0.3, 0.76);
        mount.clip
            .put(Picture()
                     .fit(art.picture(drive), around(screen.at(0.5, 0.3), 150, 60))
                     .add(icon("plain-arrow", lemon),
                          Pose{.x = arrow.x, .y = arrow.y, .scaleX = 0.4, .scaleY = 0.4, .rotation = 40}))
            .during(mount.rest, mount.rest)
            .untouchable();
    };
    return port.in(around({-96, 103}, 150, 40)).kept();
}

// The strongbox of the console, as the camera over it shows it: shut with its row of dials, or with its lid up, the
// stick lying inside (`mc`) until it is taken.
ClipArt strongboxWatched(const LevelArt& art) {
    const Prop safe = strongbox(strongboxBlue, steel);
    const Point dials = safe.face.at(0.5, 0.3);
    Picture dialRow;
    dialRow.plate(around(dials, 250, 44), paper, 4, 1.5);
    for (int dial = 0; dial < 8; ++dial)
        dialRow.fill(box(around(dials + Point{(dial - 3.5) * 29, 0}, 20, 30), 2), ink.faded(0.55));
    ClipArt watched(2);
    watched.put(Picture(safe.closed()).add(dialRow)).on(1);
    watched.put(Picture(safe.opened().closed()).add(dialRow)).on(2);
    watched.put(art.picture(blackDrive), "mc").at(rewardPose(safe.cavity, 0, 1)).on(2).untouchable();
    return watched;
}

// Bolted to the keyboard's flank, a small screen that watches the strongbox on the console, dim and lined as a camera's
// picture is: it shows the box as it stands, but nothing can be taken from it.
Fitting strongboxScreen(const LevelArt& art, const Point& at, Fitting under) {
    return Fitting([&art, at, under](Mount& mount) {
               under.draw()(mount);
               const Rect glass = around(at, 92, 84);
               Picture lines;
               for (double y = glass.y + 3; y < glass.bottom(); y += 5)
                   lines.stroke(line({glass.x, y}, {glass.right(), y}), black.faded(0.2), 1.5);
               lines.fill(box(glass), rgb(0x5CC8A8).faded(0.12));
               mount.clip.put(Picture().recess(glass.inset(-3), painted(0x0C1A18), 4)).untouchable();
               ClipArt view;
               view.put(strongboxWatched(art), "puzz28").at(at, 0.2).untouchable();
               view.put(Picture().within(box(glass), lines));
               view.window(glass);
               mount.clip.put(view).untouchable();
           })
        .kept();
}

// The button on the computer's screen, which goes as the screen lights up with what it called up.
Fitting screenButton() {
    return [](Mount& mount) {
        ClipArt button(mount.clip.frameCount());
        drawApart(mount, button, bigButton());
        mount.clip.put(button).synced().until(mount.acted + 6).fadeOut(mount.acted, mount.acted + 6);
    };
}

// ---- The dam road

void drawRoad(LevelArt& art) {
    Picture far;
    far.add(Picture().plate({0, 140, viewRect.w, 200}, damConcrete.darker(0.3), 0, 0), {}, 1);
    for (double x = 40; x < viewRect.w; x += 120)
        far.add(firTree(foliage.darker(0.4), static_cast<unsigned>(x)), {x, 330}, 0.6);
    Picture front = Picture().add(snowBlanket({0, 380, viewRect.w, 100}, 0)).add(snowfall(6, 90));
    ScreenArt& scene = art.scene(
        "main1",
        exterior({.sky = Sky::Storm,
                  .distance = Distance::Mountains,
                  .ground = {Pattern::Snow, snowdrift},
                  .facades = {{{Pattern::Concrete, damConcrete}, 160, 560, 120, Roof::Coping, damConcrete.lighter()}},
                  .pavement = 20,
                  .light = moonlight,
                  .behind = far,
                  .dressing = front,
                  .lamps = Picture().add(streetLamp(lamplight), {600, 356}, 0.9)}));

    // The tunnel gate, shut and snowed up. As the car's kit warms the drift, a pocket thaws in it where the charge
    // goes; the charge cracks the ice that held the shutter down, and the shutter rolls up into its box under the
    // lintel as the drift blows away.
    const Rect gate = around({0, 0}, 300, 300);
    const Picture shutter = rollerShutter(steel.darker(), gate.w, gate.h);
    const Rect housing{gate.x - 12, gate.y - 14, gate.w + 24, 30};
    const Prop tunnel{
        .body = Picture().plate(gate.inset(-16), damConcrete.darker(0.2), 4, 2.5).recess(gate, ebony, 2),
        .leaves = {{.picture = Picture().add(snowBlanket(around({0, 90}, 300, 120), 40)),
                    .hinge = gate.at(0.5, 1),
                    .open = Pose{.alpha = 0}},
                   {.picture = shutter, .hinge = gate.at(0.5, 0), .open = Pose{.scaleY = 0.06}}},
        .front = Picture()
                     .plate(housing, steel.darker(0.35), 4, 2)
                     .stroke(line({housing.x + 6, housing.centre().y}, {housing.right() - 6, housing.centre().y}),
                             steel.darker(0.6).dark, 2),
        .face = around({0, 90}, 200, 110),
        .cavity = gate.inset(30),
        .trim = steel};
    // The pocket that thaws in the drift as the kit warms it, and stays for the charge.
    const Fitting thaw =
        Fitting([](Mount& mount) {
            const Point at = mount.area.centre();
            mount.acted = mount.end - 2;
            mount.clip
                .put(Picture()
                         .solid(ellipse(around({0, 6}, 230, 120)), iceBlue.darker(0.35), 2.5)
                         .solid(ellipse(around({0, 14}, 190, 86)), iceBlue.darker(0.6), 0))
                .at(at)
                .from(mount.first)
                .fadeIn(mount.first, mount.first + (mount.acted - mount.first) / 3);
            mount.clip.put(Picture().glow(around({}, 240, 160), lamplight.faded(0.8)))
                .at(at)
                .from(mount.first)
                .fadeIn(mount.first, (mount.first + mount.acted) / 2)
                .fadeOut((mount.first + mount.acted) / 2, mount.acted);
            // The warmth that thaws it: puffs of warm air drift from the car's running kit, off to
            // the right of the gate and below it, over the snow into the drift.
            const Point kit = at + Point{470, 80};
            const int span = std::max(mount.acted - mount.first, 10);
            for (int puff = 0; puff < 5; ++puff) {
                const int start = mount.first + span * puff / 10;
                const int end = start + span / 2;
                mount.clip
                    .put(Picture()
                             .glow(around({}, 110, 70), lamplight.faded(0.5))
                             .glow(around({}, 46, 30), lamplight.faded(0.25)))
                    .at(Pose{.x = kit.x, .y = kit.y, .alpha = 0})
                    .from(mount.first)
                    .untouchable()
                    .move(start, (start + end) / 2, Pose{.x = (kit.x + at.x) / 2, .y = at.y - 70, .alpha = 1})
                    .move((start + end) / 2, end, Pose{.x = at.x, .y = at.y, .scaleX = 0.7, .scaleY = 0.7, .alpha = 0});
            }
        }).kept();
    // Set in the pocket, the charge goes off: a flash of frost bursts from it and lumps of the drift fly out of the
    // gateway, so that the shutter is seen to be freed by it as it rolls up.
    const Fitting goesOff = [set = inlay(0, 200, chalkedPlace(art, snowBomb))](Mount& mount) {
        set.draw()(mount);
        const Point at = mount.area.centre();
        const int from = mount.acted;
        const int to = std::max(from + 10, from + (mount.end - from) * 2 / 3);
        const auto flies = [&](const Picture& part, Pose start, Pose end) {
            mount.clip.put(part).at(start).from(from).until(to).untouchable().move(from, to, end, Ease::QuadOut);
        };
        const Picture flash = Picture()
                                  .glow(around({}, 260, 200), rgb(0xF4FBFF).faded(0.15))
                                  .glow(around({}, 150, 120), rgb(0xFFFFFF))
                                  .icon("snowflake-2", around({}, 110), iceBlue);
        flies(flash, Pose{.x = at.x, .y = at.y, .scaleX = 0.3, .scaleY = 0.3},
              Pose{.x = at.x, .y = at.y, .scaleX = 1.3, .scaleY = 1.3, .alpha = 0});
        for (int lump = 0; lump < 8; ++lump) {
            const double angle = std::numbers::pi * (0.1 + 0.8 * lump / 7.0);
            const Point out = at + Point{std::cos(angle) * 170, -std::sin(angle) * 120 + 40};
            flies(Picture().solid(circle({}, 12 + 3 * (lump % 3)), snowdrift, 1.2), Pose{.x = at.x, .y = at.y},
                  Pose{.x = out.x, .y = out.y, .alpha = 0});
        }
    };
    scene.onFloor("doorz1", {360, 332}, 170, {tunnel, thaw, goesOff});
    // The jack in the gateway: it comes out folded as the shutter rolls up, and winds up under the lintel to hold it.
    Picture scissor;
    for (const double y : {-20.0, -50.0})
        scissor.stroke(svg("M-40 " + std::to_string(y) + "L40 " + std::to_string(y - 30) + "M40 " + std::to_string(y) +
                           "L-40 " + std::to_string(y - 30)),
                       signalOrange.base, 9);
    // Only the arms stretch as it winds up: the pin at their joint and the plate on top ride up with them and keep
    // their own size, where a jack stretched whole grew a thick block over the gateway's top.
    constexpr double lift = 4.7;
    const Picture pin = Picture().stroke(svg("M-56 -50L56 -50"), steel.base, 6);
    const Picture top = Picture().plate({-46, -92, 92, 12}, iron, 2, 2);
    const auto ridesUp = [&](const Picture& part, double from) {
        return Leaf{.picture = part, .hinge = {0, from}, .open = Pose{.y = (from + 20) * (lift - 1)}};
    };
    const Prop jack{.body = Picture().plate({-60, -20, 120, 18}, iron, 3, 2),
                    .leaves = {{.picture = scissor, .hinge = {0, -20}, .open = Pose{.scaleY = lift}},
                               ridesUp(pin, -50),
                               ridesUp(top, -80)},
                    .face = around({0, -50}, 100, 60),
                    .cavity = around({0, -50}, 100, 60)};
    scene.onFloor("jack", {328, 332}, 36, jack);
    scene.passage("main2", {360, 260}, Sign::Up, {300, 180, 120, 140});

    // Pushed, the stone slides aside and lies there, its blue shade in the snow going with it: a dip left behind where
    // it lay read as a patch that might be tapped.
    const Prop stone{.leaves = {{.picture = Picture()
                                                .glow(around({0, 0}, 270, 44), iceBlue.base.faded(0.6))
                                                .glow(around({0, -10}, 200, 16), snowdrift.darker(0.15).base.faded(0.6))
                                                .add(Furniture(boulder(fieldstone, 240)).picture),
                                 .hinge = {0, 0},
                                 .open = Pose{.x = 250, .rotation = -8}}},
                     .face = around({0, 40}, 160, 80),
                     .cavity = around({0, 40}, 160, 80)};
    // Once the kit runs, a hand tapping the stone's crown says that a tap will now push it aside. It points from above,
    // so that the stone stays in sight below it.
    const Fitting pushCue = [](Mount& mount) {
        const Point at = mount.area.centre();
        mount.clip.put(ui::tapSign(), std::string(stonePushCue))
            .at(at + Point{0, -190}, 4, 200)
            .on(mount.rest)
            .hidden()
            .untouchable();
    };
    scene.onFloor("stonez1", {250, 470}, 80, {stone, pushCue});
    const Prop jeep{.body = Picture().add(vintageCar(signalOrange.darker(0.2)), {}, 1.3).add(snowCap({0, -80}, 220)),
                    .contents = Picture().glow(around({200, -10}, 140, 80), lamplight.faded(0.7)),
                    .face = around({0, 0}, 300, 120),
                    .cavity = around({0, 0}, 300, 120)};
    scene.onFloor("car", {520, 470}, 260, jeep);
    const Material enamel = signalOrange.darker(0.2);
    scene.onFloor("zoom7", {610, 420}, 70,
                  {machine(enamel, steel).showing(fireboxBlaze()), keyhole(), behindHatch(inlay(), enamel),
                   fuseSocket(art, enamel)});
    scene.onFloor("zoom5", {450, 410}, 56, damCabinet(signalOrange.darker(0.3), 240, 200));
    say(art.screen("zoom7"), "pop2", "qo6_no_charge", {359, 112});

    scene.onFloor("zoom1", {90, 350}, 80, holder(Furniture(stump(oak.darker(0.2))).picture));
    scene.onFloor("zoom2", {150, 460}, 70, snowHeap());
    scene.onFloor("zoom3", {680, 470}, 80,
                  {coveredHeap(painted(0x4C6A8A)), chalkedTool(art, Motion::Cut, knife, ropes())});
    scene.onFloor("zoom4", {44, 470}, 70, {crate(pine, iron)});
    scene.onWall("zoom6", {200, 190}, 60, holder(warningSign("snowflake-2", lemon)));
    // The key hangs upright by its bow from the bend of the hook.
    Prop shield = wallHook(oak, iron);
    shield.cavity = around({16, -4}, 100, 100);
    scene.onWall("zoom8", {520, 180}, 50, shield);
}

// ---- The turbine hall

void drawHall(LevelArt& art, const Codes& codes) {
    ScreenArt& scene =
        art.scene("main2", interior({.wall = {Pattern::Tiles, hallGreen},
                                     .floor = {Pattern::TreadPlate, steel.darker(0.2)},
                                     .ceiling = Ceiling::Lamps,
                                     .dado = Finish{Pattern::Concrete, damConcrete},
                                     .trim = steel,
                                     .table = steel,
                                     .light = moonlight,
                                     .dressing = Picture()
                                                     .add(greatGear(70, iron), {359, 250}, 0.9)
                                                     .add(pipework({{80, 330}, {80, 90}, {640, 90}}, 10)),
                                     .lamps = Picture()}));
    const auto desk = scene.add(workbench(steel, 220), {359, 420});
    const Material yellowDoor = painted(0xC8A030);
    scene.onFloor("pendoor", {140, 334}, 150, steelDoor(violet, steel));
    scene.passage("main3", {140, 270}, Sign::Left, {100, 200, 80, 130});
    scene.onFloor("keydoor", {580, 334}, 150, steelDoor(yellowDoor, steel));
    scene.passage("main4", {580, 270}, Sign::Right, {540, 200, 80, 130});
    scene.onWall("zoom9", {210, 250}, 44,
                 {fuseBox(violet, steel), Fitting([](Mount& mount) { plugPort(mount, 120, violet); }).kept()});
    // Once the key has turned, the plate says that its door is unlocked: a green lamp lights on each side of the
    // keyhole, under an open padlock.
    Prop doorLock = plaque(yellowDoor, steel);
    for (const double x : {-118.0, 118.0})
        doorLock.contents.glow(around({x, 0}, 110, 110), emerald.light.faded(0.45))
            .ball({x, 24}, 16, emerald, 1.5)
            .icon("padlock-open", around({x, -28}, 54), emerald.darker(0.4));
    scene.onWall("zoom10", {510, 250}, 44, {doorLock, keyhole(KeyLies::Upright)});

    scene.onWall("zoom12", {260, 110}, 70, television(steel, brass).showing(clueRow(codes.safe13)));
    scene.onWall("zoom13", {360, 150}, 60, {strongbox(iron, steel), dials(codes.safe13)});
    scene.onWall("zoom14", {460, 110}, 56,
                 {puzzlePanel(iron, brass).showing(tallyPowered()), inlay(0, 120, chalkedPlace(art, circuitSymbol))});
    scene.onWall("zoom15", {260, 190}, 62, {bigPanel(hallGreen.darker(), true), tallyBoard()});
    scene.onWall("zoom17", {460, 190}, 56, blackboard(steel).showing(tallyChart()));
    scene.on("zoom16", desk[0], 0.25, 96, {bigPanel(painted(0x35588C), true), hollows(), gatesBoard()});
    scene.on(
        "zoom19", desk[0], 0.62, 70,
        {feeder(icon("power-generator", signalOrange), Picture()
                                                           .icon("car-battery", around({0, 0}, 90), painted(0x2F4F7A))
                                                           .icon("wire-coil", around({90, 0}, 70), ruby)
                                                           .icon("wire-coil", around({160, 0}, 70), sapphire)),
         inlay(), hollows({{0.3, 0.5}, {0.7, 0.5}})});
    scene.on("zoom18", desk[0], 0.9, 44, holder(icon("wire-coil", copper)));
    scene.onFloor(
        "zoom20", {52, 470}, 90,
        {machine(painted(0x5E7A48), steel), within(inlay(0, 120, chalkedPlace(art, doorLever)), 0, 0.05, 0.3, 0.7),
         poweredKeys(codes.levers20, icon("power-generator", signalOrange),
                     Picture()
                         .icon("car-battery", around({0, 0}, 60), painted(0x2F4F7A))
                         .icon("wire-coil", around({64, 0}, 50), ruby)
                         .icon("wire-coil", around({118, 0}, 50), sapphire),
                     0.28)});
    // The spanner hangs by its jaw from the one hook in the middle of a dark board, so that it stands out as a thing
    // of its own.
    Prop toolBoard = pegboard(painted(0x34413C));
    toolBoard.body.add(tube(svg("M0-112v66q0 12 12 6"), 6, steel)).ball({0, -112}, 7, steel, 1);
    toolBoard.hook = Point{5, -42};  // what lies on it hangs from this hook of its own
    scene.onFloor("zoom11", {668, 456}, 84, toolBoard);
    scene.onWall("zoom62", {60, 180}, 50, note(paper).showing(clueRow(codes.levers20)));
    scene.onWall(
        "zoom63", {660, 180}, 50,
        note(paper).showing(Picture(written("ZDRHM")).add(motifBadge(icon("key-card", sapphire)), {150, -60}, 0.3)));
    scene.onWall("zoom64", {560, 130}, 52, poster(sapphire).showing(gateChart()));
    scene.passage("main1", {150, wayBackY}, Sign::Down);
}

// ---- The control room

void drawControlRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", interior({.wall = {Pattern::Panelling, painted(0x5A6470)},
                                                    .floor = {Pattern::Carpet, painted(0x34404C)},
                                                    .ceiling = Ceiling::Plain,
                                                    .trim = steel,
                                                    .table = steel,
                                                    .light = lamplight,
                                                    .lamps = Picture().add(hangingLamp(60, steel), {359, 0})}));
    scene.add(window({.kind = WindowKind::Factory,
                      .width = 130,
                      .height = 90,
                      .frame = steel,
                      .sky = Sky::Storm,
                      .distance = Distance::Mountains,
                      .outside = snowfall(4, 20)}),
              {470, 190});
    const auto consoles = scene.add(counter(steel, 300), {240, 380}, 0.9);
    for (const double x : {170.0, 330.0}) scene.add(chair(steel, painted(0x34404C)), {x, 476}, 0.6);
    const auto shelf = scene.add(wallShelf(steel, 150), {560, 140});

    scene.onWall("zoom21", {110, 120}, 60,
                 {damCabinet(painted(0x6A7480)).showing(onCard(clueRow(codes.locker22))), Fitting{}});
    scene.onWall("zoom22", {200, 120}, 60, {locker(sapphire, steel), dials(codes.locker22)});
    scene.onWall("zoom24", {300, 110}, 50,
                 damCabinet(painted(0x4E8C86), 420, 300).showing(onCard(clueRow(codes.cabinet26))));
    scene.onWall("zoom26", {400, 110}, 60, {cabinet(steel, brass), dials(codes.cabinet26)});
    scene.on("zoom34", shelf[0], 0.2, 44, holder(icon("wire-coil", sapphire)));
    scene.on("zoom35", shelf[0], 0.5, 44, toolbox(painted(0x3E6A8C), steel).opened());
    // The spanner stands in the carton's mouth, over its dark inside, and not across its front.
    Prop carton = holder(openCarton());
    carton.cavity = {-120, -80, 240, 110};
    scene.on("zoom36", shelf[0], 0.8, 44, carton);
    scene.on("zoom25", consoles[0], 0.12, 60, {radio(steel, brass).showing(radioPlaying()), inlay()});
    say(art.screen("zoom25"), "pop1", "qo6_cabinet_code", {359, 112}, codes.cabinet26.motif);
    scene.on("zoom27", consoles[0], 0.32, 56,
             {coveredBoard(painted(0x4C7391), 360, 240).showing(clueSlip(codes.console28)), buttonSeat({}, 120),
              bigButton()});
    scene.on("zoom28", consoles[0], 0.52, 60, {strongbox(strongboxBlue, steel), dials(codes.console28)});
    Prop pc = computer(painted(0xCFC6AC));
    pc.faceOnLeaf = false;  // the stick stays in its port when the screen lights up
    scene.on("zoom29", consoles[0], 0.74, 60, {pc, Fitting{}, drivePort(art, blackDrive), screenButton()});
    scene.on("zoom31", consoles[0], 0.93, 50, {drawers(steel), dials(codes.drawer31)});
    scene.onFloor("zoom30", {600, 466}, 110, {board(steel), gaugeBoard()});
    scene.onWall("zoom37", {540, 240}, 70, {board(damConcrete, 420, 240), dials(codes.wall37, {.columns = 9})});
    scene.onFloor("zoom33", {110, 470}, 100, {bigPanel(painted(0x3F5A70), true), hollows(), mazeBoard()});
    // The door down to the generators opens to the code typed beside it.
    scene.onFloor("stairdoor", {646, 334}, 150, steelDoor(steel.darker(0.2), brass));
    scene.passage("main5", {646, 270}, Sign::Right, {606, 200, 80, 130});
    scene.onWall(
        "zoom32", {530, 336}, 66,
        {keyPanel(), strongboxScreen(art, keyPanelScreen, within(inlay(), 0.36, 0.78, 0.28, 0.24)), letterBoard()});
    scene.passage("main2", {478, 383}, Sign::Down);
}

// ---- The switchgear room

void drawSwitchgear(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene(
        "main4",
        interior({.wall = {Pattern::Riveted, painted(0x6E7C6A)},
                  .floor = {Pattern::Concrete, damConcrete.darker(0.2)},
                  .ceiling = Ceiling::Pipes,
                  .trim = steel,
                  .table = steel,
                  .light = lamplight,
                  .gloom = 0.6,
                  .dressing = Picture()
                                  .plate({56, 70, 588, 184}, painted(0x4A5648), 6, 2)
                                  .add(rivets(Rect{56, 70, 588, 184}.inset(8), steel, 4))
                                  .add(hazardStripes({56, 254, 588, 10}))
                                  .add(pipework({{60, 160}, {640, 160}}, 8, rubber))
                                  .add(pipework({{60, 262}, {640, 262}}, 8, rubber))
                                  .add(warningSign("electric", lemon), {600, 320}, 0.6),
                  .lamps = Picture().add(hangingLamp(40, steel), {200, 0}).add(hangingLamp(40, steel), {520, 0})}));
    const auto bench = scene.add(workbench(steel, 260), {360, 400});
    // At the shelf's left end, its door swings open to the right, into the gap before the fuse box, and not out past
    // the shelf's edge.
    scene.onWall("zoom38", {100, 110}, 50, damCabinet(painted(0x8A5A3A), 220, 220, Side::Right));
    scene.onWall("zoom39", {180, 110}, 56, {fuseBox(steel, brass), inlay(), tapSetItem(art.picture(buckle))});
    scene.onWall("zoom40", {260, 110}, 56, television(steel, brass).showing(clueRow(codes.panel41)));
    scene.onWall("zoom41", {340, 110}, 56, {puzzlePanel(steel, brass), keyBoard(codes.panel41)});
    scene.onWall("zoom42", {420, 110}, 52, poster(hallGreen).showing(symbolGrid(codes.panel48, 8)));
    scene.onWall("zoom43", {500, 110}, 56,
                 {coveredBoard(painted(0x4C7391), 360, 260).showing(clueSlip(codes.meter44)), inlay(),
                  tapSetItem(art.picture(multimeter))});
    scene.onWall("zoom44", {580, 110}, 56, {strongbox(iron, steel), dials(codes.meter44)});
    scene.onWall("zoom45", {100, 210}, 60, {coveredBoard(iron, 380, 240).showing(clueSlip(codes.fuses46)), leverRow()});
    scene.onWall("zoom46", {180, 210}, 56, {strongbox(painted(0x2F5A48), steel), dials(codes.fuses46)});
    scene.onWall("zoom47", {270, 210}, 60, {feeder(icon("owl", violet), fiveCells()), Fitting{}, hollows()});
    scene.onWall("zoom48", {360, 210}, 56,
                 {machine(painted(0x6A5A8C), steel), poweredKeys(codes.panel48, icon("owl", violet), fiveCells())});
    scene.onWall("zoom49", {450, 210}, 60,
                 {blindBoard(steel, 380, 300).showing(symbolGrid(codes.wall37, 9)), Fitting{},
                  keyBoard(codes.tiles49, {.columns = 4}), blindHandle("h1")});
    scene.on("zoom50", bench[0], 0.15, 50, chest(steel, brass));
    scene.on("zoom51", bench[0], 0.45, 56, {briefcase(rubber, silver), dials(codes.log51, {.columns = 5})});
    scene.on("zoom52", bench[0], 0.85, 44, toolbox(ruby.darker(0.1), steel).opened());
    scene.onFloor("zoom53", {610, 470}, 100, {machine(iron, steel), hollows(), pressButton("h1")});
    scene.passage("main2", {150, wayBackY}, Sign::Down);
}

// ---- The generator gallery and the spillway

void drawGallery(LevelArt& art, const Codes& codes) {
    Picture machines;
    for (const double x : {130.0, 588.0}) {
        machines.add(Furniture(oilDrum(hallGreen.darker(0.1))).picture, {x, 330}, 1.9)
            .add(Picture().ball({x, 250}, 18, steel, 1.5).ball({x, 250}, 8, ebony, 1));
    }
    machines.add(flywheel(80, iron), {359, 330})
        .add(drivingBelt({359, 252}, 30, {130, 250}, 18, rubber))
        .add(drivingBelt({359, 252}, 30, {588, 250}, 18, rubber))
        .add(pipework({{40, 120}, {680, 120}}, 14, copper))
        .add(warningSign("electric", lemon), {470, 200}, 0.7)
        .add(railings(720, 60, steel.darker()), {359, 392});
    const Color cold = rgb(0xCFE8FF);
    ScreenArt& scene = art.scene(
        "main5",
        interior(
            {.wall = {Pattern::Concrete, damConcrete},
             .floor = {Pattern::TreadPlate, iron},
             .ceiling = Ceiling::Vault,
             .trim = iron,
             .light = rgb(0x9CC8F0),
             .dressing = machines,
             .lamps =
                 Picture().add(hangingLamp(50, steel, cold), {220, 0}).add(hangingLamp(50, steel, cold), {500, 0})}));
    scene.onFloor("zoom54", {160, 440}, 100, {machine(sapphire, steel), hollows({{0.3, 0.5}, {0.7, 0.5}})});
    scene.onWall("zoom55", {560, 180}, 80, {hatch(iron, brass), dials(codes.hatch55)});
    scene.onFloor("zoom56", {560, 470}, 70, holder(icon("oil-drum", painted(0x2F5F7A))));
    scene.passage("main6", {359, 250}, Sign::Up, {310, 180, 100, 120});
    scene.passage("main3", {50, wayBackY}, Sign::Down);

    // The spillway's chute, frozen solid, with the sluice at its head.
    Picture chute;
    chute.solid(polygon({{250, 90}, {470, 90}, {560, 330}, {160, 330}}), iceBlue.lighter(0.2), 2)
        .solid(polygon({{300, 90}, {420, 90}, {470, 330}, {250, 330}}), iceBlue, 1)
        .stroke(svg("M320 120l20 60l-14 50l24 70M400 110l-10 70l18 40l-6 80"), paper.base, 3);
    for (double x = 170; x < 560; x += 34)
        chute.solid(polygon({{x, 330}, {x + 16, 330}, {x + 8, 372}}), iceBlue.lighter(0.4), 1);
    chute.add(railings(720, 70, steel.darker()), {359, 392}).add(snowCap({160, 90}, 160)).add(snowCap({560, 90}, 160));
    ScreenArt& spillway = art.scene(
        "main6",
        exterior(
            {.sky = Sky::Storm,
             .distance = Distance::Mountains,
             .ground = {Pattern::Snow, snowdrift},
             .facades = {{{Pattern::Concrete, damConcrete}, 0, viewRect.w, 90, Roof::Coping, damConcrete.lighter()}},
             .light = moonlight,
             .dressing = Picture(chute).add(snowfall(9, 70)),
             .lamps = Picture().add(streetLamp(cold), {60, 356}, 0.9).add(streetLamp(cold), {660, 356}, 0.9)}));
    spillway.onFloor(
        "zoom57", {220, 440}, 120,
        {coveredBoard(signalOrange, 420, 280).showing(clueSlip(codes.hatch55)), inlay(), keyBoard(codes.rods57)});
    spillway.onFloor("zoom58", {520, 440}, 140, {vaultDoor(steel, brass), dials(codes.sluice58), Fitting{}});
    spillway.passage("main5", {70, wayBackY}, Sign::Down);
}

// The computer's printout comes folded in half along its crease, its blank back up: a tap anywhere on it unfolds it
// to the right.
Prop foldedPrintout(const Picture& printed) {
    const Picture face = note(paper).showing(printed).opened().body;
    const Rect page = face.bounds();
    const Rect left{page.x - 20, page.y - 20, -page.x + 20, page.h + 40};
    const Rect right{0, page.y - 20, page.right() + 20, page.h + 40};
    const Pose mirrored{.scaleX = -1};
    // The back of the folded half, through which the print shows faintly.
    Picture back;
    back.within(box(left), Picture().add(sheet(box(around({}, 386, 284)), paper.darker(0.06)), mirrored));
    back.stroke(line({-3, page.y + 6}, {-3, page.bottom() - 6}), paper.dark.faded(0.5), 2.5)
        .fill(svg("M-190 -132L-150 -132L-190 -92z"), paper.darker(0.18).base)
        .stroke(svg("M-150 -132L-190 -92"), paper.dark.faded(0.6), 1.5);
    const Picture inside = Picture().add(Picture().within(box(right), face), mirrored);
    // Its face is the folded half that the player sees, so that the hand which asks for the tap stands on the paper.
    // No arrow is drawn over the fold: a tap opens it, and a sign of a swipe would ask for a gesture that does nothing.
    const Rect folded{page.x + 30, page.y + 40, -page.x - 60, page.h - 80};
    Prop prop{.body = Picture().within(box(left), face), .face = folded, .cavity = around({}, 330, 160)};
    prop.leaves.push_back({.picture = back, .hinge = {0, 0}, .open = {.scaleX = -1}, .reverse = inside});
    return prop;
}

// The match box seen close: a tap strikes its match, which rises out of the box and leaves it empty, and the match
// comes up burning, to be taken.
Prop matchBoxOpened() {
    constexpr double scale = 3.6;
    const Point at{0, 160 - 32 * scale};
    const Picture match = Picture().add(standingMatch(), at, scale);
    return {.body = Picture().contactShadow({0, 160}, 84 * scale).add(matchBoxCase(), at, scale),
            .leaves = {{.picture = match,
                        .hinge = at + Point{30 * scale, -12 * scale},
                        .open = Pose{.y = -90, .alpha = 0}}},
            .face = {-85, 36, 170, 130},
            .cavity = {-85, 36, 170, 130}};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", matchBoxOpened());
    art.view("iner2", {toolbox(painted(0x2F6A8A), steel), inlay()});
    art.view("iner3", foldedPrintout(art.goal("zoom30")));
    art.view("iner4", note(paper).showing(clueRow(codes.drawer31)));
    art.view("iner5", note(paper).showing(clueRow(codes.sluice58)));
    art.view("iner6", note(paper).showing(symbolGrid(codes.tiles49, 5, paper, 64)));
    art.view("iner7", book(painted(0x2F4F7A), silver).showing(symbolGrid(codes.log51, 5)));
    art.view("iner8", note(paper).showing(clueRow(codes.rods57)));
}

// Two rows of a hint, one above the other.
Picture twoRows(const Picture& first, const Picture& second) {
    return Picture().fit(first, {0, 0, 560, 190}).fit(second, {0, 210, 560, 120});
}

// The lever machine's hint: the lever into the machine, and its code. Once the lever is in and the machine still has
// no power, it shows where the power comes from: the battery and the two wires into the box on the bench, which then
// runs the machine.
void drawLeverHint(LevelArt& art, const Codes& codes) {
    const Picture machine = art.screen("zoom20").still();
    const Picture leverAndCode = twoRows(bringHint(art.picture(doorLever), machine), lookHint(clueRow(codes.levers20)));
    const Picture power =
        twoRows(bringHint(inARow({art.picture(bigBattery), art.picture(redWire), art.picture(blueWire)}),
                          art.screen("zoom19").still()),
                inARow({Picture().icon("electric", around({}, 90), amber), machine}));
    art.hint(leverHint, {leverAndCode, power});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawRoad(art);
    drawHall(art, codes);
    drawControlRoom(art, codes);
    drawSwitchgear(art, codes);
    drawGallery(art, codes);
    drawInnerViews(art, codes);
    drawLeverHint(art, codes);
    // Unfolded, the printout shows in the side bar as its view shows it.
    art.laterLook(printout, Picture().fit(note(paper).showing(art.goal("zoom30")).opened().body, around({}, 100)));
    drawComics(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::qo::level06
