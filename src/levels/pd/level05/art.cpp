// A pilot boat adrift at night on the basin, left by the ring's men: her wet deck under a flare's warm light, the
// wheelhouse with its wheel, chart table and flare locker, and the cramped engine room below by a caged bulb.
#include "levels/pd/framework/art.h"

#include "art/icons.h"
#include "levels/common/room.h"
#include "levels/pd/level05/art.h"
#include "levels/pd/level05/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level05 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

struct Codes {
    Code locker, flarebox, keybox, wheel, start;
};

// ---- The heading: eight points of the compass, north at the top, each an arrow as the chart draws the course.

constexpr int headingCount = 8;

Codes codesOf(const LevelArt& art) {
    return {.locker = art.code("zoom7", tallies(9), icon("anchor", steel)),
            .flarebox = art.code("zoom11", clockHands(12), icon("life-buoy", ruby)),
            .keybox = art.code("zoom12", digits(), icon("trident", brass)),
            .wheel = art.code("zoom14", arrows(headingCount), icon("compass", gold)),
            .start = sequenceOf(art, "zoom18", shapes(4), icon("boat-propeller", brass))};
}

}  // namespace

Picture shipsWheel(double radius) {
    Picture wheel;
    const double rim = radius * 0.72;
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double angle = spoke * 45.0;
        wheel.stroke(line(polar(radius * 0.16, angle), polar(radius * 0.86, angle)), ink, radius * 0.12)
            .stroke(line(polar(radius * 0.16, angle), polar(radius * 0.86, angle)), teak.base, radius * 0.08)
            .ball(polar(radius * 0.9, angle), radius * 0.08, teak.lighter(0.15), 1.5);
    }
    // One handle is bound in white twine, so that the wheel's turn can be followed.
    wheel.ball(polar(radius * 0.9, 0), radius * 0.085, hullWhite, 1.5);
    wheel.stroke(circle({}, rim), ink, radius * 0.16).stroke(circle({}, rim), teak.base, radius * 0.12);
    wheel.stroke(circle({}, rim), teak.light.faded(0.5), radius * 0.03);
    return wheel.ball({}, radius * 0.18, brass, 2).ball({}, radius * 0.07, brass.darker(0.2), 1);
}

namespace {

// The compass card under its glass, north marked red, with the ship's heading as an arrow from its middle.
Picture compassBowl(double radius, const Code& code, int heading) {
    Picture bowl;
    bowl.dropShadow(circle({}, radius + 8), 4)
        .ball({}, radius + 8, brass, 2.5)
        .outlined(circle({}, radius), paper.light, 2);
    for (int point = 0; point < 16; ++point) {
        const double angle = point * 22.5;
        const bool main = point % 2 == 0;
        bowl.stroke(line(polar(radius * (main ? 0.78 : 0.86), angle), polar(radius * 0.96, angle)), ink,
                    main ? 3 : 1.5);
    }
    bowl.solid(svg("M0-1L-7-12L0-34L7-12z").transformed(posed({0, -radius + 34}, radius / 60).matrix()), ruby, 1);
    if (heading > 0) bowl.add(code.dials.at(0).at(heading - 1), {}, radius / 70);
    return bowl.add(sheen(circle({}, radius)));
}

// A lit arrow over the wheel's top, turning to starboard: the way that each tap turns her.
Picture turnArrow(double radius) {
    const Path bow = arc({}, radius, -60, 40);
    const Picture head =
        Picture().outlined(polygon({{-6, -radius - 12}, {14, -radius}, {-6, -radius + 12}}), lemon.light, 2);
    return Picture().stroke(bow, ink, 10).stroke(bow, lemon.light, 6).add(head, Point{}, 1, 40);
}

Prop engine();

// The engine's rev counter, on an arm of the binnacle at `from`, and under it a lamp that is lit green while the engine
// runs, on a plate with the engine beside it, as the engine's own lamps show the fuel and the key that they wait for:
// so a helm that waits for its engine says which thing comes first.
Picture revCounter(Point at, Point from, double radius, bool lit) {
    Picture counter;
    counter.stroke(line(at, from), ink, radius * 0.34).stroke(line(at, from), brass.base, radius * 0.24);
    const Point lampAt = at + Point{radius * 0.5, radius * 1.6};
    const double lamp = radius * 0.3;
    counter.add(gaugeFace(at, radius, brass))
        .plate(around(lampAt + Point{-lamp * 2.4, 0}, lamp * 8, lamp * 3.6), ebony.lighter(0.2), lamp * 0.6, 1.6)
        .fit(engine().body, around(lampAt + Point{-lamp * 3.8, 0}, lamp * 4.2, lamp * 3))
        .add(pilotLamp(lampAt, lamp, jade, lit));
    return counter;
}

// The wheel and the compass in its binnacle above it: each tap on either turns her one point to starboard, and the
// lock opens as soon as her heading is the chart's course. The rev counter beside them says whether the engine runs,
// and only while it does has the wheel its arrow; the course's badge is set in a plate on the binnacle's other arm.
Fitting helm(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Lock& lock = mount.task<Lock>();
        const double radius = std::min(mount.area.w / 2.2, mount.area.h / 3.0);
        const Point bowlAt = mount.area.centre() + Point{0, -radius * 0.95};
        mount.acted = std::max(mount.acted, mount.first + 12);
        mount.clip.put(Picture().glow(around(bowlAt, radius * 3), lemon.light))
            .during(mount.first, mount.acted)
            .fadeIn(mount.first, mount.first + 3);

        const Point revsAt = bowlAt + Point{-radius * 1.4, radius * 0.1};
        const double revsRadius = radius * 0.36;
        mount.clip
            .put(Picture()
                     .add(revCounter(revsAt, bowlAt, revsRadius, false))
                     .add(gaugeNeedle(revsRadius, brass), revsAt, 1, -120),
                 waitingName("engine_running"))
            .untouchable();
        ClipArt runs(8);
        runs.autoplay().put(Picture()
                                .glow(around(revsAt, revsRadius * 3), jade.light.faded(0.3))
                                .add(revCounter(revsAt, bowlAt, revsRadius, true)));
        runs.put(gaugeNeedle(revsRadius, brass))
            .at(revsAt, 1, -4)
            .move(1, 4, posed(revsAt, 1, 12))
            .move(5, 8, posed(revsAt, 1, -4));
        mount.clip.put(runs, "revs").untouchable();

        const Point plateAt = bowlAt + Point{radius * 1.4, radius * 0.1};
        mount.clip.put(Picture()
                           .stroke(line(plateAt, bowlAt), ink, revsRadius * 0.34)
                           .stroke(line(plateAt, bowlAt), brass.base, revsRadius * 0.24)
                           .plate(around(plateAt, radius * 0.62, radius * 0.62), brass.darker(0.15), radius * 0.08, 2)
                           .add(screws(around(plateAt, radius * 0.46, radius * 0.46), steel, radius * 0.035))
                           .hitArea(box(around(plateAt, radius * 0.62, radius * 0.62))));

        ClipArt dial(headingCount + 1);
        dial.put(Picture().hitArea(box(around({0, radius * 0.75}, radius * 2.2, radius * 3.4))));
        for (int heading = 1; heading <= headingCount; ++heading) {
            ClipArt turning(5);
            turning.playsOnce()
                .put(shipsWheel(radius))
                .at({0, radius * 1.5}, 1, (heading - 2) * 45.0)
                .move(1, 5, posed({0, radius * 1.5}, 1, (heading - 1) * 45.0), Ease::QuadOut);
            dial.put(turning).on(heading);
            dial.put(compassBowl(radius * 0.55, code, heading)).on(heading);
        }
        mount.clip.put(dial, *lock.dial + "1").at(bowlAt).startsOn(1);
        mount.clip.put(Picture().add(turnArrow(radius * 1.02), bowlAt + Point{0, radius * 1.5}), "turnarrow")
            .untouchable();

        mount.clip.put(clueBadge(code.motif), Lock::clueBadge).at(plateAt, 0.5).startsOn(1).untouchable();
        mount.hint = compassBowl(60, code, code.answer[0]);
    };
}

// ---- Items

Picture boathookPicture() {
    Picture hook;
    hook.stroke(line({-60, 40}, {44, -26}), ink, 11).stroke(line({-60, 40}, {44, -26}), oak.base, 7);
    hook.stroke(svg("M40-24L58-36M50-30Q66-24 60-8"), ink, 8)
        .stroke(svg("M40-24L58-36M50-30Q66-24 60-8"), brass.base, 4.5);
    return hook.ball({-60, 40}, 6, brass, 1);
}

Picture keyOnFloat() {
    Picture tag;
    tag.add(key(brass, Bow::Ring), {-14, 10}, 0.7, -30)
        .roller(box({10, -34, 34, 52}, 14), painted(0xE8742A), 1.8)
        .stroke(line({12, -10}, {42, -10}), paper.light.faded(0.7), 3);
    return tag;
}

// A hand flare: a red tube with a grey striker cap at one end and a white band that bears a flame.
Picture flarePicture() {
    Picture flareStick;
    flareStick.roller(box({-50, -11, 84, 22}, 5), pilotRed, 1.6)
        .plate({34, -13, 20, 26}, steel.lighter(0.1), 3, 1.4)
        .fill(box({-36, -11, 26, 22}), paper.light)
        .icon("flame", around({-23, 0}, 20), pilotRed.base)
        .column(box({-56, -8, 8, 16}, 2), ebony, 1.2);
    for (double x = 37; x < 52; x += 4) flareStick.stroke(line({x, -10}, {x, 10}), ink.faded(0.5), 1.2);
    return Picture().add(flareStick, {}, 1, -20);
}

Picture engineCardPicture() {
    Picture card;
    card.dropShadow(box(around({}, 88, 64))).solid(box(around({}, 88, 64), 3), paper, 1.4);
    card.fill(box({-44, -32, 88, 14}), engineGreen.base);
    card.icon("boat-propeller", around({-18, 8}, 34), ink.faded(0.7));
    for (double y = -4; y < 26; y += 10) card.stroke(line({4, y}, {34, y}), ink.faded(0.5), 2.5);
    return card;
}

Picture chartRoll() {
    Picture roll;
    roll.solid(box({-46, -20, 92, 40}, 4), paper.lighter(0.1), 1.5)
        .stroke(svg("M-34-6Q-10-14 6-2T32 0"), sapphire.base.faded(0.7), 2.5)
        .fill(box({-36, 6, 30, 8}), sandstone.base.faded(0.7))
        .column(box({-52, -24, 14, 48}, 6), paper.darker(0.1), 1.4);
    return Picture().add(roll, {}, 1, -20);
}

void drawItems(LevelArt& art) {
    art.item(boathook, boathookPicture());
    art.item(wheelhouseKey, keyOnFloat());
    art.item(oilCan, icon("oil-can", copper));
    art.item(logbook, Picture().fit(book(painted(0x24406A), brass).closed(), around({}, 96)));
    art.item(seaChart, chartRoll());
    art.item(flare, flarePicture());
    art.item(engineCard, engineCardPicture());
    art.item(rope, icon("rope-coil", oak));
    art.item(startingCrank, crank(steel, oak));
    art.item(ignitionKey, key(steel, Bow::Square));
}

// ---- Props of the deck

// The anchor winch at the bow, its drum wound with chain; the boathook was dropped across it.
Prop anchorWinch() {
    Picture body;
    body.contactShadow({0, 120}, 320);
    body.plate({-150, 40, 300, 80}, pilotRed.darker(0.2), 6, 2)
        .roller(box({-120, -30, 240, 80}, 36), steel.darker(0.2), 2)
        .add(rivetRow({-130, 100}, {130, 100}, 8, steel, 4));
    for (double x = -100; x <= 100; x += 20) body.stroke(svg("M" + std::to_string(x) + "-24V44"), iron.light, 3);
    body.ball({-150, 10}, 30, steel, 2).ball({150, 10}, 30, steel, 2);
    // What lies on the winch rests on its drum.
    return {.body = body, .face = around({0, 10}, 240, 90), .cavity = around({0, -51}, 260, 42)};
}

// Over the side: the black water below the rail and the rubbing strake. The float that bobs on it is the boathook's
// fitting; once hooked it floats in against the hull, its line made fast to the cleat on the rail.
constexpr Point floatAt{60, 50};
constexpr Point hookedAt{40, -22};
constexpr Point cleatAt{-10, -118};

Prop overTheSide() {
    Picture body;
    body.fill(svg("M-260-40Q-130-52 0-40T260-40V190H-260z"),
              downwards({-260, -40, 520, 230}, rgb(0x16304A, 0.55), nightWater));
    for (double y = 0; y < 180; y += 26)
        body.stroke(svg("M-250 " + std::to_string(y) + "Q-120 " + std::to_string(y - 8) + " 0 " + std::to_string(y) +
                        "T250 " + std::to_string(y)),
                    moonlight.faded(0.18), 2);
    body.plate({-270, -150, 540, 40}, hullWhite, 4, 2).plate({-270, -114, 540, 18}, teak, 3, 1.6);
    body.glow(around(floatAt + Point{0, 20}, 160, 90), moonlight.faded(0.3));
    // The cleat on the rail, where a line is made fast.
    body.plate(around(cleatAt, 70, 12), steel, 6, 1.4).plate(around(cleatAt + Point{0, 8}, 22, 14), steel, 3, 1.2);
    // The ripple that the float rides on once it is drawn in.
    body.stroke(svg("M-20-6Q40-16 100-4"), white.faded(0.35), 3).stroke(svg("M-6 4Q40-2 86 6"), white.faded(0.2), 2);
    return {.body = body, .face = around({0, -40}, 420, 120), .cavity = around(hookedAt, 210, 96)};
}

// The key's cork float, bobbing in its ripple.
Picture floatInWater() {
    return Picture()
        .add(keyOnFloat(), {}, 0.9, 12)
        .stroke(svg("M-50 28Q0 18 50 30"), white.faded(0.4), 3)
        .stroke(svg("M-34 40Q0 34 34 42"), white.faded(0.2), 2);
}

// The float is out of reach from the rail: the boathook's hollow, rimmed in chalk, reaches down over the water to its
// line, so a tap on either bobs the float away and says what fetches it. Brought, the boathook comes down the same way,
// catches the line and draws the float in against the hull, where the key can be taken off it.
Fitting hookedFloat() {
    return [](Mount& mount) {
        // The hook's bill is at the far end of its picture; turned so, it hangs down from the rail to the float.
        const Pose reaching = posed(floatAt + Point{50, -44}, 1, 165);
        const Pose drawnIn = posed(hookedAt + Point{50, -44}, 1, 165);
        const Pose off = [&] {
            Pose pose = posed(floatAt + Point{160, -150}, 1, 165);
            pose.alpha = 0;
            return pose;
        }();
        const Picture hook = boathookPicture();
        mount.clip
            .put(Picture().add(hollowFor(hook), reaching).add(floatInWater(), floatAt), std::string(emptyPlaceName))
            .until(mount.first - 1);

        const int span = mount.acted - mount.first;
        const int caught = mount.first + span / 2;
        mount.clip.put(floatInWater())
            .at(floatAt)
            .during(mount.first, mount.acted)
            .move(caught, mount.acted - 2, posed(hookedAt), Ease::QuadInOut)
            .fadeOut(mount.acted - 2, mount.acted);
        // Drawn in, the float rides on its line from the cleat, where the key is taken off it.
        const Point lineEnd = hookedAt + Point{12, -14};
        const Path line = svg("M" + std::to_string(cleatAt.x) + " " + std::to_string(cleatAt.y + 6) + "Q" +
                              std::to_string(cleatAt.x + 10) + " " + std::to_string(lineEnd.y) + " " +
                              std::to_string(lineEnd.x) + " " + std::to_string(lineEnd.y));
        mount.clip.put(Picture().stroke(line, ink, 4.5).stroke(line, paper.light, 2.5))
            .from(mount.acted - 2)
            .fadeIn(mount.acted - 2, mount.acted)
            .untouchable();
        mount.clip.put(hook)
            .at(off)
            .during(mount.first, mount.acted)
            .move(mount.first, caught, reaching, Ease::QuadOut)
            .move(caught, mount.acted - 2, drawnIn, Ease::QuadInOut)
            .fadeOut(mount.acted - 2, mount.acted);
        mount.hint = hook;
    };
}

// The wheelhouse door: white planks, a brass porthole, and a lock.
Prop wheelhouseDoor() {
    Prop leaf = door(hullWhite, brass);
    leaf.body.ball({0, -120}, 34, brass, 2).fill(circle({0, -120}, 26), rgb(0x1A2A3A));
    return leaf;
}

// The fish box at the stern: a plastic crate of ice gone to water, with an oil can left on its lid.
Prop fishBox() {
    Picture body;
    body.contactShadow({0, 70}, 240);
    body.plate({-110, -20, 220, 90}, painted(0x2F6A9A), 8, 2);
    for (double x = -90; x <= 90; x += 30) body.fill(box({x - 8, 0, 16, 50}, 4), painted(0x1F4A6A).base);
    body.plate({-118, -34, 236, 18}, painted(0x3A7AAA), 6, 1.6);
    return {.body = body, .face = around({0, 20}, 200, 80), .cavity = around({0, -76}, 180, 80)};
}

// The bracket on the mast where a hand flare is held upright between two clips.
Prop flareBracket() {
    Picture body;
    body.column(box({-24, -220, 48, 440}), hullWhite.darker(0.15), 2).add(rivetRow({0, -200}, {0, 200}, 9, steel, 3));
    body.plate({-70, -80, 140, 18}, steel, 4, 1.4).plate({-70, 70, 140, 18}, steel, 4, 1.4);
    return {.body = body, .face = around({}, 240, 240), .cavity = around({}, 240, 240)};
}

// The flame of the lit flare over its cap, its foot at the origin: warm fire, so that its light is never read as the
// red of a refusal.
Picture flareFlame() {
    return Picture()
        .icon("flame", around({0, -30}, 60), amber.base)
        .icon("flame", around({0, -20}, 34), lemon.light)
        .glow(around({0, -24}, 80), rgb(0xFFE8B0, 0.6));
}

// The flare's place in the bracket: its outline, with its striker cap and its flame band chalked in, so that the
// place reads as a flare and not as a bar. It lies as the flare lies in hand, and the flare, set in it, is turned
// upright into the clips.
Fitting flarePlace() {
    const Picture stick = flarePicture();
    const Path flame = iconPath("flame");
    const Rect flameBounds = flame.bounds();
    const double flameScale = 18 / std::max(flameBounds.w, flameBounds.h);
    Picture marks;
    marks.add(chalkedLines(svg("M34-11V11M43-11V11M-36-11V11M-10-11V11"), 2.6))
        .add(chalkedLines(flame.transformed(posed(Point{} - flameBounds.centre()).matrix())
                              .transformed(posed({-23, 0}, flameScale).matrix()),
                          2));
    // Laid over the flare's own bounds, so that the marks fit as the flare's picture fits its place.
    const Picture lines =
        Picture().fit(Picture().hitArea(box(stick.bounds())).add(Picture().add(marks, {}, 1, -20)), around({}, 100));
    const Picture place = Picture().fit(stick, around({}, 100));
    return inlay(-70, 200, Picture().add(hollowFor(place)).add(lines));
}

// The slate on the wheelhouse side where the crew chalk their tallies; it shows only in the flare's light.
Prop tallySlate(const Code& code) {
    return blackboard(teak, painted(0x27323A)).showing(clueTiles(code, steel));
}

// The stern locker, a bench seat with a padlocked lid.
Prop sternLocker() {
    Prop box = chest(teak, steel);
    box.body.stroke(line({-150, -10}, {150, -10}), ink.faded(0.4), 2);
    return box;
}

// The engine-room hatch in the deck, too heavy to lift by hand: the rope's place is chalked on its lid.
Prop engineHatch() {
    return hatch(painted(0x5B6A78), steel);
}

// ---- Props of the wheelhouse

// The pilot's console under the windows: the radio, and a shelf where the logbook lies.
Prop console() {
    Picture body;
    body.contactShadow({0, 100}, 300);
    body.plate({-140, -60, 280, 160}, teak.darker(0.1), 6, 2).plate({-150, -76, 300, 22}, teak.lighter(0.1), 4, 1.6);
    body.add(props::radio(oak, brass).closed(), {80, 10}, 0.35);
    // What lies on the console lies on its top, as low as the top's edge.
    return {.body = body, .face = around({-50, 10}, 140, 100), .cavity = around({-60, -97}, 150, 42)};
}

// The chart table's drawer pulled out: a tray of the pilot's light cards, face down.
Prop chartTable() {
    Prop tray = puzzlePanel(teak.darker(0.2), brass);
    tray.body.plate({-200, -190, 400, 30}, teak.lighter(0.1), 4, 1.6);
    return tray;
}

// The flare locker on the wall: red steel, for the rockets and hand flares.
Prop flareLocker() {
    Prop box = wallCabinet(pilotRed, steel);
    box.body.icon("life-buoy", around({0, -134}, 30), paper.base.faded(0.85));
    return box;
}

// The dashboard beside the wheel: the ignition lock and the engine lamps, dark until the key turns.
Prop dashboard() {
    Picture body;
    body.plate({-170, -90, 340, 180}, ebony.lighter(0.2), 10, 2).plate({-150, -70, 300, 60}, ebony, 6, 1.4);
    for (int lamp = 0; lamp < 3; ++lamp) body.add(pilotLamp({-90 + lamp * 90.0, -40}, 14, amber, false));
    // Beside the ignition, the switches of the running lights and the horn, bare of any reading.
    for (const double x : {-110.0, -70.0, 70.0, 110.0})
        body.plate({x - 12, 30, 24, 34}, steel.darker(0.2), 4, 1.2).column(box({x - 4, 26, 8, 20}, 3), ebony, 1);
    return {.body = body, .face = around({0, 44}, 100, 80), .cavity = around({0, 44}, 100, 80)};
}

Picture litDashboard() {
    Picture lit;
    for (int lamp = 0; lamp < 3; ++lamp)
        lit.add(pilotLamp({-90 + lamp * 90.0, -40}, 14, amber, true))
            .glow(around({-90 + lamp * 90.0, -40}, 50), rgb(0xFFC060, 0.5));
    return lit;
}

// The wheel on its pedestal, seen from the helm.
Prop wheelStand() {
    Picture body;
    body.contactShadow({0, 220}, 260);
    body.plate({-50, -20, 100, 240}, teak.darker(0.15), 8, 2).plate({-70, 200, 140, 20}, teak.darker(0.3), 4, 1.6);
    body.plate({-60, -200, 120, 90}, brass.darker(0.1), 30, 2);
    // The helm's rev counter and its badge's plate stand out to either side of the compass: a tap on them is a tap on
    // the helm.
    body.hitArea(box({-244, -200, 488, 420}));
    return {.body = body, .face = around({0, 0}, 300, 420), .cavity = around({0, 0}, 200, 200)};
}

// ---- Props of the engine room

constexpr Material fuelRed = painted(0x7A3A2A);

// The drum of the engine's fuel, as it stands in the engine room, `height` tall about the origin: the fuel lines draw
// it at their tank, and the engine's fuel lamp beside its lamp.
Picture fuelDrum(double height) {
    return Picture().fit(oilDrum(fuelRed).picture, around({}, height));
}

// The brass plate of the engine builder, riveted to the bulkhead, with the engine's number on it.
Prop enginePlate(const Code& code) {
    return plaque(brass, engineGreen.darker(0.2)).showing(clueTiles(code, brass));
}

// Where the starting crank goes in, at the front of the engine beside its controls, and where those stand.
constexpr Rect crankSocket{118, -4, 72, 140};
constexpr Rect startingControls{-168, -60, 276, 200};

// The engine: its oil filler, its crank socket at the front, and its four starting controls.
Prop engine() {
    Picture body;
    body.contactShadow({0, 170}, 440);
    body.plate({-210, -80, 420, 250}, engineGreen, 14, 2.5)
        .plate({-180, -150, 360, 80}, engineGreen.lighter(0.1), 10, 2);
    for (double x = -150; x <= 150; x += 75) body.ball({x, -110}, 18, steel, 1.5);
    body.add(pipework({{-210, -40}, {-250, -40}, {-250, 160}}, 16, copper));
    body.plate({-230, 150, 460, 26}, iron.darker(0.2), 4, 1.6);
    body.recess(crankSocket.inset(-4), engineGreen.darker(0.35), 10);
    return {.body = body, .face = around({0, 40}, 380, 200), .cavity = around({0, 40}, 360, 180)};
}

// The fuel lines, as they run when their plates lie in place: from the tank at the top left, to and fro through the
// middle of each plate, down to the pump at the bottom right. Every plate shows a whole bend or a whole straight, and
// the three straights are told apart by what stands on them: the tank's drum, a valve, the engine.
Picture fuelDiagram() {
    constexpr Rect frame{0, 0, 300, 300};
    Picture diagram;
    diagram.fill(box(frame), engineGreen.darker(0.3).base);
    const Path run =
        svg("M50 16V30Q50 50 70 50H230Q250 50 250 70V130Q250 150 230 150H70Q50 150 50 170V230Q50 250 70 "
            "250H230Q250 250 250 270V284");
    diagram.stroke(run, ink, 30).stroke(run, copper.base, 22).stroke(run, copper.light.faded(0.6), 6);
    diagram.plate({24, 4, 52, 20}, steel, 4, 1.4).plate({224, 280, 52, 18}, steel, 4, 1.4);
    diagram.add(fuelDrum(34), Point{150, 82});
    // The valve stands open, its green handle along the line as the fuel runs through it; the engine is drawn as it
    // stands in the room, whole, so that nothing on the lines reads as a leak or a tap still to turn.
    diagram.ball({150, 150}, 13, jade, 1.5).plate(around({150, 150}, 52, 10), jade.darker(0.1), 4, 1.4);
    diagram.add(Picture().fit(engine().body, around({}, 44, 28)), Point{150, 220});
    return diagram.stroke(box(frame), ink, 3);
}

// The panel of the fuel lines: once they are slid back, it shows them joined, the fuel running to the pump, and the
// small lamp in the panel's rim beside the pump is lit.
Prop fuelPanel() {
    Prop panel = puzzlePanel(steel.darker(0.2), brass);
    const double scale = std::min(panel.cavity.w, panel.cavity.h) / 300;
    panel.contents.add(fuelDiagram(), panel.cavity.centre() - Point{150 * scale, 150 * scale}, scale)
        .add(pilotLamp(panel.cavity.centre() + Point{150 * scale + 14, 120 * scale}, 7, jade, true));
    return panel;
}

Prop crankRack() {
    Picture body;
    body.plate({-150, -90, 300, 180}, engineGreen.darker(0.15), 4, 2).add(rivets(around({}, 280, 160), steel, 5));
    for (const double x : {-70.0, 70.0})
        body.stroke(
            svg("M" + std::to_string(x) + "-40V-10Q" + std::to_string(x) + " 6 " + std::to_string(x + 14) + " 6"),
            iron.light, 7);
    return {.body = body, .face = around({}, 240, 140), .cavity = around({}, 240, 140)};
}

// The starting controls, and over their buttons a shutter while the engine has no fuel or no ignition: they are
// plainly not yet live, the shutter shows the two that they wait for, and a press on it lights what is still missing.
// The level lifts the shutter once both are on.
Fitting startingPanel(const Code& code) {
    return [board = keyBoard(code)](Mount& mount) {
        board.draw()(mount);
        const Rect buttons = around(mount.area.centre() + Point{0, 28}, mount.area.w - 8, mount.area.h - 72);
        Picture shutter;
        shutter.plate(buttons, steel.darker(0.25), 10, 2);
        for (double y = buttons.y + 14; y < buttons.bottom() - 10; y += 18)
            shutter.stroke(line({buttons.x + 14, y}, {buttons.right() - 14, y}), ink.faded(0.35), 3);
        const Point middle = buttons.centre();
        shutter.plate(around(middle, 170, 64), ebony.lighter(0.2), 10, 1.6)
            .add(fuelDrum(40), middle + Point{-50, 0})
            .add(key(steel, Bow::Square), middle + Point{50, 0}, 0.3, -90);
        mount.clip.put(shutter, "unpowered").untouchable();
    };
}

// ---- Scenes

Picture harbourLights(double y) {
    Picture lights;
    const Color warm = rgb(0xFFD890);
    for (int i = 0; i < 22; ++i) {
        const double x = 16 + i * 33 + (i % 3) * 7;
        lights.fill(circle({x, y - (i % 4) * 3.0}, 2.2), warm).glow(around({x, y}, 14), rgb(0xFFD890, 0.4));
        lights.stroke(line({x, y + 8}, {x, y + 24 + (i % 3) * 6.0}), rgb(0xFFD890, 0.25), 2);
    }
    return lights;
}

// The searchlight on the wheelhouse roof, dark: nobody is at the helm to work it.
Picture searchlight() {
    Picture lamp;
    lamp.column(box({-6, -10, 12, 24}), steel.darker(0.2), 1.2)
        .roller(box({-30, -40, 60, 34}, 12), steel, 1.6)
        .fill(circle({30, -23}, 13), rgb(0x2A3440))
        .stroke(circle({30, -23}, 13), steel.light, 2);
    return lamp;
}

void drawDeck(LevelArt& art, const Codes& codes) {
    Exterior deck{.sky = Sky::Night,
                  .distance = Distance::Sea,
                  .ground = {Pattern::Boards, teak.darker(0.35)},
                  .facades = {{.finish = {Pattern::Boards, hullWhite.darker(0.2)},
                               .left = 0,
                               .right = 300,
                               .top = 120,
                               .roof = Roof::Coping,
                               .trim = pilotRed}},
                  .light = moonlight,
                  .lamp = {520, 180},
                  .horizon = 300,
                  .behind = Picture().add(harbourLights(292)),
                  .dressing = Picture()
                                  .text("PILOT", {20, 128, 260, 40}, {.size = 34, .color = pilotRed.base})
                                  .add(railings(418, 70, steel.darker(0.1)), {509, 300})
                                  .column(box({592, 60, 16, 240}), hullWhite.darker(0.1), 1.6)
                                  .plate({572, 70, 56, 34}, steel, 6, 1.4)
                                  .add(art::rope({600, 64}, {700, 300}, 14))
                                  .add(art::rope({600, 64}, {310, 130}, 20))
                                  .add(lifebuoy(), {470, 250})
                                  .add(tyres(1), {690, 330})
                                  .add(searchlight(), {230, 96})
                                  .add(bollard(), {600, 392}, 1.1)
                                  .add(puddle(140, moonlight, 2), {420, 470}),
                  .lamps = Picture().glow(around({600, 20}, 220, 120), moonlight.faded(0.3)),
                  .openGround = true,
                  .seed = 5};
    ScreenArt& scene = art.scene("main1", exterior(deck));

    scene.onWall("zoom3", {150, 250}, 120, {wheelhouseDoor(), keyhole(KeyLies::AsDrawn)});
    scene.passage("main2", {150, 240}, Sign::Up, {110, 170, 80, 130});
    art.screen("zoom3").passage("main2", {359, 260}, Sign::Up, {280, 110, 160, 300});
    scene.onWall("zoom6", {246, 214}, 58, tallySlate(codes.locker));
    scene.onWall("zoom5", {600, 190}, 90, {flareBracket(), flarePlace()});
    scene.onFloor("zoom1", {640, 420}, 120, anchorWinch());
    scene.onWall("zoom2", {500, 300}, 110, {overTheSide(), hookedFloat().in(around(floatAt, 220, 130))});
    scene.onFloor("zoom4", {470, 440}, 90, fishBox());
    scene.onFloor("zoom7", {330, 420}, 120, {sternLocker(), dials(codes.locker)});
    scene.onFloor("zoom8", {110, 470}, 110, {engineHatch(), inlay(0, 100, hollowFor(art.picture(rope)))});
    scene.passage("main3", {110, 440}, Sign::Down, {60, 410, 100, 70});
    art.screen("zoom8").passage("main3", {359, 300}, Sign::Down, {250, 220, 220, 180});

    // The flare's light on the wet deck, and the slate that it lights.
    scene.extras()
        .put(Picture()
                 .glow(around({600, 180}, 520, 420), flareLight.faded(0.35))
                 .glow(around({600, 170}, 60), rgb(0xFFE8B0, 0.9))
                 .add(flareFlame(), {600, 168}, 0.3),
             "flarelight")
        .untouchable();
    scene.extras()
        .put(Picture()
                 .fill(circle({270, 96}, 14), rgb(0x9AA4B0, 0.45))
                 .fill(circle({286, 74}, 20), rgb(0x9AA4B0, 0.35))
                 .fill(circle({310, 48}, 26), rgb(0x9AA4B0, 0.25))
                 .stroke(svg("M430 480Q520 462 610 480T718 470"), white.faded(0.5), 4),
             "running")
        .untouchable();
    art.screen("zoom5")
        .extras()
        .put(Picture()
                 .glow(around({359, 200}, 700, 520), flareLight.faded(0.4))
                 .glow(around({359, 150}, 90), rgb(0xFFE8B0, 0.95))
                 .add(flareFlame(), {359, 160}),
             "flarelight")
        .untouchable();
    // Until the flare burns, the slate is too dark to read: only its frame and the ghost of its marks catch the moon.
    // Nothing is drawn on it to be set there; the light that it wants comes from the mast.
    art.screen("zoom6")
        .extras()
        .put(Picture()
                 .fill(box(viewRect), rgb(0x03060C, 0.86))
                 .glow(around({359, 240}, 560, 360), rgb(0x8AA0C0, 0.12))
                 .stroke(box(around({359, 240}, 420, 300), 10), rgb(0x8AA0C0, 0.22), 4)
                 .stroke(svg("M230 170H300M240 210H320M250 250H290"), rgb(0x8AA0C0, 0.1), 5),
             "dark")
        .untouchable();
}

void drawWheelhouse(LevelArt& art, const Codes& codes) {
    Picture windows;
    for (int pane = 0; pane < 3; ++pane) {
        const Rect glass{130.0 + pane * 160, 60, 140, 110};
        windows.add(Picture().within(box(glass, 8), basinAtNight(3 + pane)).stroke(box(glass, 8), teak.dark, 8));
    }
    Interior house{.wall = {Pattern::Panelling, teak.darker(0.2)},
                   .floor = {Pattern::Boards, teak.darker(0.4)},
                   .ceiling = Ceiling::Beams,
                   .trim = teak,
                   .light = bulbLight,
                   .lamp = {359, 90},
                   .gloom = 0.72,
                   .dressing = Picture().add(windows).add(hangingLamp(40, brass, bulbLight), {359, 20}),
                   .seed = 7};
    ScreenArt& scene = art.scene("main2", interior(house));

    scene.onFloor("zoom14", {359, 470}, 174, {wheelStand(), helm(codes.wheel)});
    scene.onFloor("zoom9", {130, 420}, 120, console());
    scene.onFloor("zoom10", {600, 420}, 120,
                  {chartTable(), pairBoard(iconSymbols({"lighthouse", "buoy", "fishing-boat", "sailboat"},
                                                       {paper, ruby, sapphire, amber}),
                                           4, icon("wave-crest", paper), teak.darker(0.3))});
    scene.onWall("zoom11", {620, 230}, 70, {flareLocker(), dials(codes.flarebox)});
    scene.onWall("zoom12", {84, 250}, 80, {strongbox(steel, brass), dials(codes.keybox)});
    scene.onWall("zoom13", {230, 300}, 60, {dashboard(), keyhole()});
    scene.passage("main1", {60, 446}, Sign::Down);

    scene.extras().put(Picture().glow(around({230, 296}, 90, 40), rgb(0xFFC060, 0.6)), "dashlit").untouchable();
    art.screen("zoom13").extras().put(Picture().add(litDashboard(), viewRect.centre()), "dashlit").untouchable();
}

// The haze over a running engine and the shake lines beside it, `scale` times the close-up's size.
Picture runningEngine(Point top, double scale) {
    Picture running;
    for (const double x : {-150.0, -50.0, 50.0, 150.0})
        running.stroke(svg("M" + std::to_string(x) + " 0Q" + std::to_string(x + 12) + "-20 " + std::to_string(x) +
                           "-40T" + std::to_string(x) + "-80"),
                       rgb(0xFFE2A8, 0.45), 4);
    for (const double side : {-1.0, 1.0})
        running.stroke(svg("M" + std::to_string(side * 230) + " 40V120M" + std::to_string(side * 250) + " 50V110"),
                       rgb(0xFFFFFF, 0.55), 4);
    running.glow(around({0, 60}, 520, 260), rgb(0xFFE2A8, 0.25));
    return Picture().add(running, top, scale);
}

void drawEngineRoom(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Riveted, engineGreen.darker(0.35)},
                  .floor = {Pattern::Chequer, steel.darker(0.3)},
                  .ceiling = Ceiling::Beams,
                  .trim = steel.darker(0.2),
                  .light = bulbLight,
                  .lamp = {359, 110},
                  .gloom = 0.8,
                  .dressing = Picture()
                                  .add(ladder(260, steel.darker(0.2)), {640, 330})
                                  .add(pipework({{40, 90}, {680, 90}}, 18, copper.darker(0.1)))
                                  .add(pipework({{60, 90}, {60, 400}}, 14, iron))
                                  .add(oilDrum(fuelRed).picture, {40, 420}, 0.8),
                  .lamps = Picture().add(hangingLantern(30, bulbLight), {359, 40}),
                  .seed = 9};
    ScreenArt& scene = art.scene("main3", interior(room));

    scene.onFloor("zoom18", {359, 450}, 190,
                  {engine(), chalkedTool(art, Motion::Pour, oilCan), Fitting(inlay(360, 120)).in(crankSocket).kept(),
                   Fitting(startingPanel(codes.start)).in(startingControls)});
    TileBoard lines{.faces = cutUp(fuelDiagram(), 3, 3, engineGreen), .columns = 3, .ground = ebony};
    scene.onWall("zoom17", {150, 210}, 110, {fuelPanel(), tileBoard(lines)});
    scene.onWall("zoom15", {560, 180}, 70, enginePlate(codes.keybox));
    scene.onWall("zoom16", {470, 260}, 70, crankRack());
    scene.passage("main1", {640, 200}, Sign::Up, {600, 120, 90, 200});

    // Once she runs, the engine shakes in a haze of heat and the bulb burns brighter.
    scene.extras().put(runningEngine({359, 330}, 0.45), "running").untouchable();
    art.screen("zoom18").extras().put(runningEngine({290, 150}, 1), "running").untouchable();
    // What the engine waits for before it will start: a lamp for the fuel, by the tank's drum of the fuel lines, and
    // one for the ignition, by its key. Each lights as its own is done.
    const Point fuelLamp{150, 190};
    const Point ignitionLamp{430, 190};
    ScreenArt& engineArt = art.screen("zoom18");
    engineArt.extras()
        .put(Picture()
                 .plate(around(fuelLamp + Point{-22, 0}, 96, 50), ebony.lighter(0.2), 8, 1.6)
                 .add(fuelDrum(40), fuelLamp + Point{-44, 0})
                 .add(pilotLamp(fuelLamp, 13, jade, false)),
             waitingName("fuel_on"))
        .untouchable();
    engineArt.extras()
        .put(Picture()
                 .plate(around(ignitionLamp + Point{22, 0}, 96, 50), ebony.lighter(0.2), 8, 1.6)
                 .add(key(steel, Bow::Square), ignitionLamp + Point{46, 0}, 0.3, -90)
                 .add(pilotLamp(ignitionLamp, 13, jade, false)),
             waitingName("ignition_on"))
        .untouchable();
    engineArt.extras().put(pilotLamp(fuelLamp, 13, jade, true), "fuellamp").untouchable();
    engineArt.extras().put(pilotLamp(ignitionLamp, 13, jade, true), "ignitionlamp").untouchable();
}

// The ring's chart of the basin: north at the top, the boat's mark where she lay, and their course pencilled from
// it to the old lighthouse, its heading drawn as the compass draws it.
Prop chartOfTheBasin(const Code& code) {
    const Rect sheetArea = around({}, 500, 340);
    const Rect sea = sheetArea.inset(26);
    const double heading = (code.answer[0] - 1) * 45.0;
    const Point from = sea.centre() + polar(110, heading + 180);
    const Point to = sea.centre() + polar(110, heading);
    Picture chart;
    chart.dropShadow(box(sheetArea), 5).add(sheet(box(sheetArea), paper));
    chart.fill(box(sea), downwards(sea, rgb(0xCFE3EA), rgb(0xA9CBD8))).stroke(box(sea), ink.faded(0.6), 2);
    chart.solid(svg("M-224-144H-60Q-90-100-150-90Q-200-84-224-60z"), sandstone.lighter(0.2), 1.5);
    // The rose that sets north at the top.
    const Point rose = sea.at(0.9, 0.2);
    for (int ring = 1; ring <= 2; ++ring) chart.stroke(circle(rose, ring * 15.0), ink.faded(0.3), 1.2);
    chart.solid(svg("M0-38L7 0H-7z").transformed(posed(rose).matrix()), ruby, 1)
        .solid(svg("M0 38L7 0H-7z").transformed(posed(rose).matrix()), marble, 1);
    // The course, dashed in pencil, from the boat's mark to the lighthouse.
    for (double part = 0; part < 1; part += 0.1)
        chart.stroke(line(from + (to - from) * part, from + (to - from) * (part + 0.06)), ink, 4);
    chart.add(pilotBoat(), from + Point{0, 8}, 0.12).icon("lighthouse", around(to + Point{0, -14}, 44), ink);
    chart.add(code.dials.at(0).at(code.answer[0] - 1), sea.centre() + polar(64, heading + 90), 0.5);
    chart.add(motifBadge(code.motif), sea.at(0.1, 0.86), 0.4);
    return Prop{.body = chart, .face = sheetArea.inset(24), .cavity = sheetArea.inset(22)};
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(painted(0x24406A), brass).showing(clueSlip(codes.flarebox)).opened());
    art.view("iner2", chartOfTheBasin(codes.wheel));
    art.view("iner3", note().showing(clueTrail(codes.start)));
}

}  // namespace

Picture basinAtNight(unsigned seed) {
    Picture basin = landscape(Sky::Night, Distance::Sea, {0, 0, viewRect.w, 300}, seed);
    basin.fill(box({0, 300, viewRect.w, viewRect.h - 300}),
               downwards({0, 300, viewRect.w, viewRect.h - 300}, rgb(0x16304A), nightWater));
    return basin.add(harbourLights(296));
}

Picture pilotBoat() {
    const Path hull = svg("M-200-40H190L220-70L206-10Q196 14 160 20H-180Q-206 0-200-40z");
    Picture boat;
    boat.solid(svg("M-120-130H40L60-40H-120z"), hullWhite, 2)
        .fill(box({-104, -116, 130, 30}), rgb(0x1A2A3A))
        .text("PILOT", {-110, -72, 160, 28}, {.size = 22, .color = pilotRed.base})
        .column(box({-60, -200, 10, 70}), steel, 1.2)
        .solid(hull, hullWhite, 2.5)
        .within(hull, Picture().fill(box({-220, -8, 460, 40}), pilotRed.base));
    return boat;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawDeck(art, codes);
    drawWheelhouse(art, codes);
    drawEngineRoom(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::pd::level05
