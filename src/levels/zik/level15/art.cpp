// A spy has hidden stolen plans in an embassy. Zik follows him from the winter garden where he brewed his secret ink,
// through the post room and the ambassador's smoking room, down behind the burning hearth to his radio room.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/zik/level15/pouring.h"
#include "levels/zik/level15/room.h"
#include "levels/zik/level15/star_lines.h"

namespace vantorels::levels::zik::level15 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person spy{.hair = people::Hair::Short,
                             .hairColor = ebony,
                             .whiskers = people::Whiskers::Moustache,
                             .eyewear = people::Eyewear::Glasses,
                             .hat = people::Hat::Fedora,
                             .hatColor = painted(0x2E3440),
                             .coat = people::Coat::Trench,
                             .coatColor = painted(0x8A7350),
                             .trousers = rubber,
                             .trim = ebony};

const Material frostGreen = painted(0x4F7A6C);
const Material wroughtIron = painted(0x2C3432);
const Material postRed = painted(0x8E2A24);
const Material tobacco = painted(0x3D4A36);
const Material radioGrey = painted(0x4A5250);
const Material signalBlue = painted(0x233A58);
const Material inkViolet = painted(0x5B3C8C);
const Color chalk = rgb(0xEEE2C0);

struct Codes {
    Code seedTin, wallSafe, toolbox, smokingSafe, fireCabinet, radioSafe, briefcase;
};

// ---- Items

Picture tubeItem();

Picture woodBlock() {
    const Rect block = around({}, 92, 40);
    return Picture().dropShadow(box(block, 4)).add(timber(block, pine)).stroke(box(block, 4), pine.dark, 2);
}

// The power cord of the film set: cut in two, and whole again once wired and taped.
Picture powerCord(bool mended) {
    Picture cord;
    if (mended) {
        cord.add(tube(svg("M-44 30Q-20-30 10 0T40-26"), 9, rubber));
        cord.roller(box(around({-6, -4}, 26, 20), 4), steel, 1.5);
    } else {
        cord.add(tube(svg("M-44 30Q-30-6-16-6"), 9, rubber)).add(tube(svg("M6 4Q24 10 40-26"), 9, rubber));
        for (const Point end : {Point{-14, -6}, Point{4, 4}}) cord.ball(end, 5, copper, 1);
    }
    return cord.icon("plug", around({40, -32}, 36), steel).ball({-44, 30}, 8, rubber);
}

Picture sealedLetter() {
    return Picture()
        .solid(box({-46, -32, 92, 64}, 4), paper, 2)
        .stroke(svg("M-44-30L0 4L44-30"), paper.dark, 2)
        .ball({0, 4}, 15, ruby, 1.5)
        .icon("fleur-de-lys", around({0, 4}, 18), ruby.dark);
}

void drawItems(LevelArt& art) {
    art.item(knife, Picture().add(icon("switchblade", silver), {}, 1, 30));
    art.items({wood1, wood2, wood3}, woodBlock());
    art.item(hammer, icon("claw-hammer", steel));
    art.item(pushButton, items::looseButton(ruby, steel));
    art.items({flask1, flask2}, icon("erlenmeyer", glass));
    art.item(valveButton, items::looseFitting(items::knob(brass), false));
    art.item(liquid, icon("round-bottom-flask", inkViolet.lighter(0.2)));
    art.items({tube1, tube2, tube3, tube4}, tubeItem());
    art.item(gun, icon("revolver", iron.lighter(0.2)));
    art.item(apparatusKey, key(brass, Bow::Trefoil));
    art.item(boxKey, key(silver, Bow::Heart));
    art.item(hearthKey, key(iron.lighter(0.3), Bow::Square));
    art.items({bullet1, bullet2}, Picture().add(icon("silver-bullet", brass), {}, 1, -40));
    art.items({toy1, toy2, toy3}, icon("vintage-robot", ruby.darker(0.1)));
    art.item(extinguisher, icon("fire-extinguisher", ruby));
    art.item(cutCord, powerCord(false));
    art.item(mendedCord, powerCord(true));
    art.item(bag, icon("swap-bag", leather));
    art.item(pendrive, icon("usb-key", sapphire));
    art.item(wire, items::looseWire());
    art.item(tape, items::tapeRoll(steel));
    art.item(wallet, icon("wallet", leather.darker(0.1)));
    art.item(foldedNote, Picture().add(props::foldedNote().closed(), {}, 0.28, -8));
    art.item(sealedNote, sealedLetter());
    art.item(scissor, icon("scissors", steel));
}

// ---- The ink still

// Three vessels stand on the still's bench: the first flask, the second and the reservoir. A siphon of two glass
// tubes runs from each vessel into the one on its left, with a tap at its top.
constexpr Rect stillFace{-240, -130, 480, 300};
constexpr double benchTop = 150;
constexpr double siphonTop = -70;
constexpr std::array<double, 3> vesselX{-165, 0, 165};
constexpr std::array<double, 4> tubeX{-165, -9, 9, 150};  // t1 to t4
constexpr std::array<Point, 2> tapAt{{{79.5, siphonTop}, {-87, siphonTop}}};

Path flaskShape() {
    return svg("M-13-124H13V-84L46-14Q49 0 35 0H-35Q-49 0-46-14L-13-84Z");
}

Path reservoirShape() {
    return box({-52, -118, 104, 118}, 26);
}

Path shapeOf(int vessel) {
    return vessel == 3 ? reservoirShape() : flaskShape();
}

Point footOf(int vessel) {
    return {vesselX.at(vessel - 1), benchTop};
}

// A vessel holding so many measures of ink, and the chalk mark that the goal asks of it. Its origin is its foot.
Picture vessel(const Path& shape, int measures, std::optional<int> goal) {
    const Rect bounds = shape.bounds();
    const double floor = bounds.bottom() - 4;
    const double rise = (bounds.h - 8) * 0.8;
    Picture picture;
    picture.solid(shape, glass.lighter(0.3), 2.5);
    if (measures > 0) {
        const double top = floor - rise * measures / PourRules::capacity;
        Picture ink;
        ink.fill(box({bounds.x, top, bounds.w, bounds.bottom() - top}), inkViolet.base)
            .fill(box({bounds.x, top, bounds.w, 4}), inkViolet.light);
        picture.within(shape, ink);
    }
    for (int tick = 1; tick < PourRules::capacity; ++tick) {
        const double y = floor - rise * tick / PourRules::capacity;
        picture.stroke(line({-8, y}, {8, y}), glass.dark, tick % 5 == 0 ? 2.2 : 1.2);
    }
    if (goal) {
        const double y = floor - rise * *goal / PourRules::capacity;
        picture.stroke(line({bounds.x - 8, y}, {bounds.right() + 8, y}), chalk, 3)
            .fill(polygon({{bounds.x - 22, y - 9}, {bounds.x - 8, y}, {bounds.x - 22, y + 9}}), chalk);
    }
    return picture.add(sheen(shape));
}

ClipArt vesselFrames(int index, int goal) {
    std::vector<Picture> frames;
    for (int measures = 0; measures <= PourRules::capacity; ++measures)
        frames.push_back(vessel(shapeOf(index), measures, goal));
    return flipbook(frames);
}

Picture tubeItem() {
    return Picture().add(tube(line({0, -44}, {0, 44}), 14, glass)).ball({0, -44}, 8, rubber).ball({0, 44}, 8, rubber);
}

// Where a tube of the siphons stands, as the item is drawn: upright, and a little shorter than its run.
Pose tubePose(int tube, double scale, Point origin) {
    const double bottom = tube == 4 ? benchTop - 112 : benchTop - 118;
    return posed(origin + Point{tubeX.at(tube - 1), (siphonTop + bottom) / 2} * scale,
                 scale * (bottom - siphonTop) / 96);
}

// The bench and the copper bends and taps at the tops of the siphons, which never move.
Picture stillFrame() {
    Picture frame;
    frame.dropShadow(box({-236, benchTop, 472, 20}, 4)).plate({-236, benchTop, 472, 20}, oak, 4);
    frame.column(box({-230, siphonTop - 60, 12, benchTop - siphonTop + 60}), brass, 1.5)
        .column(box({218, siphonTop - 60, 12, benchTop - siphonTop + 60}), brass, 1.5);
    for (const auto& [from, to] : {std::pair{tubeX[2], tubeX[3]}, std::pair{tubeX[0], tubeX[1]}}) {
        frame.add(tube(
            svg("M" + std::to_string(from) + " -50V" + std::to_string(siphonTop) + "H" + std::to_string(to) + "V-50"),
            13, copper));
    }
    return frame;
}

Picture tapBody() {
    return Picture().ball({}, 30, brass.darker(0.2), 2).ball({}, 18, brass.darker(0.45), 1.5);
}

Fitting stillParts() {
    return [](Mount& mount) {
        const double scale = std::min(mount.area.w / stillFace.w, mount.area.h / stillFace.h);
        const Point origin = mount.area.centre() - stillFace.centre() * scale;
        const auto& places = mount.task<Sockets>().places;
        mount.clip.put(vessel(reservoirShape(), 0, {})).at(origin + footOf(3) * scale, scale).untouchable();
        mount.clip.put(tapBody().add(items::valveWheel(ruby, 5), {}, 0.55)).at(origin + tapAt[0] * scale, scale);
        mount.clip.put(tapBody()).at(origin + tapAt[1] * scale, scale);
        for (const Socket& socket : places) {
            const Picture& item = mount.items[socket.items.front()];
            ClipArt part(2);
            emptyPlace(part, item).on(1);
            part.put(item).on(2);
            const char kind = socket.part.front();
            const int number = socket.part.back() - '0';
            Pose pose;
            if (kind == 'a') pose = posed(origin + (footOf(number) + Point{0, -64}) * scale, scale * 1.3);
            if (kind == 't') pose = tubePose(number, scale, origin);
            if (kind == 'b') pose = posed(origin + tapAt[1] * scale, scale * 0.55);
            mount.clip.put(part, socket.part).at(pose);
        }
        mount.hint = inARow({mount.items[places[0].items.front()], mount.items[places[2].items.front()],
                             mount.items[places[6].items.front()]});
    };
}

// Once the parts stand, the reservoir waits for the ink poured into its funnel.
Picture assembled(double scale, Point origin, bool filled) {
    Picture picture;
    for (int tube = 1; tube <= 4; ++tube) picture.add(tubeItem(), tubePose(tube, scale, origin));
    for (int index = 1; index <= 2; ++index)
        picture.add(vessel(flaskShape(), 0, {}), origin + footOf(index) * scale, scale);
    picture.add(vessel(reservoirShape(), filled ? PourRules::capacity : 0, {}), origin + footOf(3) * scale, scale);
    picture.add(tapBody().add(items::valveWheel(ruby, 5), {}, 0.55), origin + tapAt[0] * scale, scale)
        .add(tapBody().add(items::knob(brass), {}, 0.55), origin + tapAt[1] * scale, scale);
    return picture;
}

Fitting stillFunnel() {
    return [](Mount& mount) {
        const double scale = std::min(mount.area.w / stillFace.w, mount.area.h / stillFace.h);
        const Point origin = mount.area.centre() - stillFace.centre() * scale;
        mount.clip.put(assembled(scale, origin, false)).until(mount.acted);
        mount.clip.put(assembled(scale, origin, true)).from(mount.acted);
        const Point funnel = origin + Point{vesselX[2] + 30, benchTop - 126} * scale;
        const Picture mouth = Picture().solid(svg("M-30-22H30L8 10V20H-8V10Z"), brass, 2);
        mount.clip.put(mouth).at(funnel, scale);
        const Picture& ink = mount.items[liquid];
        mount.clip.put(ink)
            .at(funnel + Point{70, -70} * scale, scale)
            .during(mount.first, mount.acted)
            .move(mount.first, mount.acted, posed(funnel + Point{30, -50} * scale, scale, -120));
        mount.hint = Picture().add(ink, {0, -30}).add(mouth, {0, 50});
    };
}

Picture stillGoal(const PourRules& rules) {
    Picture card;
    for (int index = 1; index <= PourRules::vessels; ++index)
        card.add(vessel(shapeOf(index), rules.goal[index - 1], {}), {120.0 * (index - 2), 60}, 0.9);
    return card;
}

Fitting pourBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<Pouring>();
        const PourRules& rules = puzzle.rules();
        const double scale = std::min(mount.area.w / stillFace.w, mount.area.h / stillFace.h);
        const Point origin = mount.area.centre() - stillFace.centre() * scale;
        Picture tubes;
        for (int tube = 1; tube <= 4; ++tube) tubes.add(tubeItem(), tubePose(tube, scale, origin));
        mount.clip.put(tubes).untouchable();
        for (int index = 1; index <= PourRules::vessels; ++index) {
            mount.clip.put(vesselFrames(index, rules.goal[index - 1]), Pouring::vesselName(index))
                .at(origin + footOf(index) * scale, scale)
                .startsOn(rules.start[index - 1] + 1)
                .untouchable();
        }
        const std::array<Picture, 2> handles{items::valveWheel(ruby, 5), items::knob(brass)};
        for (int index = 1; index <= 2; ++index) {
            mount.clip.put(tapBody().add(handles[index - 1], {}, 0.55), Pouring::tapName(index))
                .at(origin + tapAt[index - 1] * scale, scale * 1.25);
        }
        mount.goal = stillGoal(rules);
        mount.hint = lookHint(mount.goal);
    };
}

Subject inkStill() {
    Prop stand{.body = stillFrame(), .face = stillFace, .cavity = around({0, 60}, 200, 110)};
    return {stand, stillParts(), stillFunnel(), pourBoard()};
}

// ---- The signal board of the smoking room

// The studs stand round a ring, with the ninth in the middle; the answer goes round the ring three places at a
// time, so that no stretch of its line runs over a stud.
constexpr double ringRadius = 128;
constexpr std::array<int, 8> ringStuds{4, 2, 5, 7, 6, 3, 1, 8};  // clockwise from the top

Point studPlace(int stud) {
    if (stud == 9) return {};
    const auto found = std::ranges::find(ringStuds, stud);
    const double angle = (-90 + 45.0 * (found - ringStuds.begin())) * std::numbers::pi / 180;
    return {ringRadius * std::cos(angle), ringRadius * std::sin(angle)};
}

Picture studPicture(bool lit) {
    Picture stud;
    if (lit) stud.glow(around({}, 90), rgb(0x33CCFF, 0.6));
    return stud.ball({}, 26, brass.darker(0.2), 2).ball({}, 18, lit ? sapphire.lighter(0.3) : iron, 1.5);
}

Picture starFace() {
    Picture face;
    face.plate(around({}, 360, 340), signalBlue.darker(0.3), 18);
    face.stroke(circle({}, ringRadius), signalBlue.lighter(0.2).base, 2);
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double angle = spoke * 45 * std::numbers::pi / 180;
        face.stroke(line({18 * std::cos(angle), 18 * std::sin(angle)},
                         {(ringRadius - 26) * std::cos(angle), (ringRadius - 26) * std::sin(angle)}),
                    signalBlue.lighter(0.1).base, 1);
    }
    return face;
}

Fitting starBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<StarLines>();
        const double scale = std::min(mount.area.w / 360, mount.area.h / 340);
        const Point origin = mount.area.centre();
        mount.clip.put(starFace(), StarLines::field).at(origin, scale);
        mount.clip.put(ClipArt(), StarLines::ink).at(origin, scale).untouchable();
        const ClipArt stud = flipbook({studPicture(false), studPicture(true)});
        for (int index = 1; index <= StrokeRules::studs; ++index)
            mount.clip.put(stud, StarLines::studName(index)).at(origin + studPlace(index) * scale, scale);
        Picture goal;
        const auto& answer = puzzle.rules().answer;
        for (std::size_t place = 1; place < answer.size() - 1; ++place)
            goal.stroke(line(studPlace(answer[place - 1]), studPlace(answer[place])), ruby.base, 10);
        mount.hint = lookHint(goal);
    };
}

// A card beside the signal board says how it is worked: a finger draws the studs together without being lifted.
ClipArt strokeCard() {
    const Rect card = around({}, 210, 180);
    Picture picture;
    picture.dropShadow(box(card, 8)).plate(card, paper, 8, 1.5);
    const std::array<Point, 4> studs{{{-66, -42}, {-26, -66}, {10, -38}, {50, -62}}};
    for (std::size_t index = 1; index < studs.size(); ++index)
        picture.stroke(line(studs[index - 1], studs[index]), ruby.base, 5);
    for (const Point stud : studs) picture.ball(stud, 8, brass.darker(0.2), 1.5);
    picture.add(ui::pointingHand(0.9), studs.back());
    return textClip("one_stroke", {-96, -8, 192, 90}, {.size = 16, .color = ink, .wraps = true}, picture);
}

// The spy's star as he chalked it on his chart: the studs, the line between them and the order of its strokes.
Picture starChart(const std::vector<int>& answer) {
    Picture chart;
    chart.plate(around({}, 380, 360), painted(0x1C2A44), 10).add(ui::vignette(around({}, 380, 360)));
    for (int stud = 1; stud <= StrokeRules::studs; ++stud) chart.ball(studPlace(stud), 12, paper, 1.5);
    for (std::size_t place = 1; place + 1 < answer.size(); ++place) {
        const Point from = studPlace(answer[place - 1]);
        const Point to = studPlace(answer[place]);
        chart.stroke(line(from, to), chalk, 4);
        const Point middle = from + (to - from) * 0.62;
        const Point across = Point{-(to - from).y, (to - from).x} * (9 / std::hypot(to.x - from.x, to.y - from.y));
        chart.fill(polygon({middle + (to - from) * 0.06, middle + across, middle - across}), chalk);
    }
    for (std::size_t place = 0; place + 1 < answer.size(); ++place) {
        const Point at = studPlace(answer[place]) * 1.24;
        chart.ball(at, 15, place == 0 ? ruby : paper, 1)
            .text(std::to_string(place + 1), around(at, 26), {.size = 20, .color = place == 0 ? white : ink});
    }
    return chart;
}

// ---- Props of the level's own

// The folding grille before the door to the smoking room: it gathers to one side at a tap.
Subject grille() {
    const Rect opening{-80, -300, 160, 300};
    Picture bars;
    for (double x = opening.x + 10; x < opening.right(); x += 22)
        bars.add(tube(line({x, opening.y + 8}, {x, opening.bottom() - 4}), 6, wroughtIron.lighter(0.4)));
    for (double y = opening.y + 30; y < opening.bottom(); y += 60)
        bars.add(tube(svg("M-76 0L-58-20L-40 0L-22-20L-4 0L14-20L32 0L50-20L68 0").transformed(Matrix{.ty = y}), 4,
                      wroughtIron.lighter(0.2)));
    bars.plate({opening.x - 6, opening.y - 10, opening.w + 12, 14}, wroughtIron, 4)
        .plate({opening.right() - 20, -160, 16, 40}, brass, 4);
    // The whole grille takes the tap that folds it, and once folded it leaves the door free to be tapped.
    bars.hitArea(box(opening));
    const Prop prop{.body = Picture(),
                    .leaves = {gathered(bars, {opening.x, 0}, 0.12, 1)},
                    .face = around({70, -150}, 60, 80),
                    .cavity = opening};
    return {prop};
}

// The seed chest of the winter garden; a small tin waits inside beside the scissors.
Prop seedChest() {
    Prop prop = chest(painted(0x5E7A4A), brass);
    return prop;
}

// A propagator: a glass case on legs whose lamp switch has lost its button.
Prop propagator() {
    return glassCase(wroughtIron, brass);
}

// The embassy's stamps, framed on the post room's wall: a sheet of each issue.
Prop stampSheet() {
    const Rect sheetArea = around({}, 400, 260);
    Prop prop{.body = Picture().dropShadow(box(sheetArea.inset(-16), 8)).plate(sheetArea.inset(-16), walnut, 8)};
    prop.body.plate(sheetArea, paper.lighter(0.3), 2);
    const std::array<Material, 6> inks{postRed, signalBlue, emerald.darker(0.2), amber.darker(0.2), inkViolet, tobacco};
    const std::array<std::string_view, 6> pictures{"dove", "crown", "world", "post-stamp", "fleur-de-lys", "sailboat"};
    for (int index = 0; index < 6; ++index) {
        const Rect cell = sheetArea.inset(14).cell(index, 3, 2).inset(10);
        prop.body.plate(cell, paper, 3, 1.5)
            .plate(cell.inset(8), inks[index].lighter(0.3), 2, 1)
            .icon(pictures[index], cell.inset(20), inks[index].darker(0.3));
    }
    return prop;
}

// The parcel of glass tubes, tied up for the post.
Prop parcel() {
    const Rect box{-170, -130, 340, 200};
    Prop prop{.face = box.inset(20), .cavity = box.inset(30)};
    prop.body.dropShadow(art::box(box, 6)).add(sheet(art::box(box, 6), painted(0xC9A46C)));
    prop.body.stroke(line({box.x, -30}, {box.right(), -30}), pine.dark, 6)
        .stroke(line({0, box.y}, {0, box.bottom()}), pine.dark, 6);
    prop.body.plate(around({110, 40}, 70, 44), paper, 3).icon("post-stamp", around({110, 40}, 36), postRed);
    prop.leaves = {fading(Picture().add(sheet(art::box(box, 6), painted(0xC9A46C))))};
    return prop;
}

// The hearth of the smoking room: its fire burns papers, its fireback slides aside, and the iron door behind it has
// a keyhole.
constexpr Rect hearthMouth{-120, -150, 240, 170};

Prop hearth() {
    Prop prop{.face = hearthMouth.inset(30), .cavity = hearthMouth.inset(10), .trim = iron};
    prop.body.dropShadow(box({-200, -260, 400, 300}, 6)).plate({-200, -260, 400, 300}, marble.darker(0.1), 6);
    prop.body.plate({-220, -272, 440, 26}, marble, 4).plate({-210, 20, 420, 24}, marble.darker(0.2), 3);
    prop.body.recess(hearthMouth, ebony, 40);
    prop.contents = Picture()
                        .recess(hearthMouth.inset(16), painted(0x161210), 30)
                        .add(doorway(iron, 130, 140, rgb(0x6E8A9A)), {0, 20});
    return prop;
}

Picture fire() {
    Picture flames;
    flames.glow(around({0, -40}, 260, 160), amber.light.faded(0.5));
    flames.add(logFire(), {0, 0}, 2.4).icon("newspaper", around({-50, -10}, 50), paper.darker(0.1));
    return flames;
}

Picture fireback() {
    Picture plate;
    plate.plate(hearthMouth.inset(18), iron.darker(0.2), 30).icon("fleur-de-lys", around({0, -60}, 80), iron);
    return plate;
}

Fitting slidingFireback() {
    return [](Mount& mount) {
        const Picture plate = fireback();
        const Picture knob = Picture().ball({}, 20, brass, 2).ball({}, 8, brass.darker(0.3));
        mount.acted = std::min(mount.end, mount.first + 14);
        mount.clip.put(plate).until(mount.first);
        mount.clip.put(plate).from(mount.first).move(mount.first, mount.acted, posed({240, 0}), Ease::QuadInOut);
        mount.clip.put(knob).at({80, -60}).until(mount.first);
        cueTap(mount, Point{90, -50});
        mount.hint = tapHint(plate);
    };
}

// Behind the fireback an iron door fills the hearth. The key turns in its lock, and the door swings back into the
// dark against its left jamb, taking its lock with it: the passage behind is left clear.
Fitting ironDoor() {
    return [](Mount& mount) {
        const Rect slab = hearthMouth.inset(20);
        const Point hinge = slab.at(0, 0.5);
        Picture door;
        door.plate(slab, iron.darker(0.1), 22).recess(slab.inset(16), iron.darker(0.3), 14);
        for (const double x : {slab.x + 12, slab.right() - 12}) {
            for (const double y : {slab.y + 16, slab.bottom() - 16}) door.ball({x, y}, 4, iron.lighter(0.2), 1);
        }

        ClipArt lock(mount.clip.frameCount());
        Mount onDoor = mount.onto(lock);
        keyhole().draw()(onDoor);
        mount.acted = std::min(onDoor.acted, mount.end - 8);
        mount.hint = onDoor.hint;

        ClipArt leaf(mount.clip.frameCount());
        leaf.put(door).at(-hinge);
        leaf.put(lock).synced().at(-hinge).until(mount.end - 1).fadeOut(mount.acted, mount.end);
        mount.clip.put(leaf).synced().at(hinge).move(
            mount.acted, mount.end, {.x = hinge.x, .y = hinge.y, .scaleX = 0.13, .shear = -14 / slab.w});
    };
}

Subject smokingHearth() {
    return {hearth(), tool(Motion::Pour, fire()), slidingFireback(), ironDoor()};
}

// The book lies shut in the safe until a tap opens it; from then on the copy of its own close-up lies there open, as
// large, in its place.
Fitting tappedBook() {
    return [](Mount& mount) {
        const Pose place = posed(mount.area.centre(), std::min(mount.area.w, mount.area.h) / 150);
        const Picture shut = Picture().add(props::book(painted(0x6A2A24), gold).closed(), {}, 0.5);
        mount.clip.put(shut, mount.task<Click>().target).at(place).until(mount.rest);
        mount.hint = tapHint(shut);
    };
}

// The ambassador's globe, on its brass meridian.
Picture floorGlobe() {
    return Picture()
        .ball({0, -90}, 80, sapphire, 2)
        .icon("world", around({0, -90}, 130), emerald.darker(0.1))
        .stroke(arc({0, -90}, 92, 150, 390), brass.base, 6)
        .column(box({-6, -8, 12, 20}), brass, 1.5);
}

// A hatch in the panelling that springs open when the signal board is worked. It is painted as the board is, and
// the board's conduits run down into it.
Prop panelHatch() {
    return hatch(signalBlue, brass);
}

// The pair of brass conduits from the foot of the signal board into the top of its hatch, `from` one end `to` the
// other, the pair `apart` wide.
Picture conduits(Point from, Point to, double apart, double width) {
    Picture pair;
    for (const double side : {-0.5, 0.5}) {
        const Point shift{apart * side, 0};
        pair.add(tube(line(from + shift, to + shift), width, brass));
        for (const Point end : {from, to})
            pair.plate(around(end + shift, width * 2.2, width * 0.9), brass.darker(0.2), width * 0.3, 1);
    }
    return pair;
}

constexpr Point socketAt{150, 130};

// A wall socket: a raised plate of pale plastic, screwed to the wall, with a round well and its two pin holes.
Picture wallSocket() {
    const Material plastic = painted(0xE6E0D2);
    const Rect plate = around({}, 58);
    Picture socket;
    socket.dropShadow(box(plate, 9), 4).plate(plate, plastic, 9, 1.5);
    socket.fill(circle({}, 21), plastic.darker(0.12).base).stroke(circle({}, 21), ink.faded(0.5), 1.5);
    for (const double x : {-8.0, 8.0}) socket.ball({x, 0}, 3.6, ebony, 0);
    for (const double y : {-21.0, 21.0}) socket.fill(box(around({0, y}, 8, 3), 1), steel.base);
    return socket;
}

// The film set of the radio room: its cord plugs in, and its screen shows what the pendrive holds.
Prop filmScreen() {
    const Rect screen = around({0, -30}, 360, 230);
    // The cord's place lies below the socket, the head of its plug at the socket's face, so that the socket is
    // still seen for what it is: an outline laid over it, on a pale square, read as a small framed picture.
    Prop prop{.face = around(socketAt + Point{-46, 42}, 96, 84), .cavity = screen.inset(14)};
    prop.body.dropShadow(box(screen.inset(-22), 14)).plate(screen.inset(-22), walnut, 14).recess(screen, ebony, 8);
    prop.body.plate({-80, 104, 160, 26}, walnut.darker(0.2), 6);
    prop.body.add(wallSocket(), socketAt);
    return prop;
}

// The mended cord plugged into the wall socket: the back of its plug stands in the socket's face, and the cord runs
// from it up into the foot of the screen.
Picture pluggedIn() {
    const Point socket = socketAt;
    Picture plug;
    plug.add(tube(svg("M150 150C150 190 100 184 100 104"), 10, rubber));
    plug.dropShadow(circle(socket, 26), 4).ball(socket, 26, rubber, 2).ball(socket, 17, rubber.lighter(0.2), 1.2);
    return plug.roller(box(around(socket + Point{0, 24}, 16, 18), 4), rubber.darker(0.2), 1.4);
}

// The film's first half: the thief caught, who gives up. Its second half has the mystery solved.
Fitting endingFilm() {
    return [](Mount& mount) {
        const Rect screen = around({0, -30}, 360, 230);
        Picture lit;
        lit.fill(box(screen.inset(14), 8), rgb(0x9FC8D8)).add(landscape(Sky::Dusk, Distance::City, screen.inset(14)));
        // Plugged in, the screen stands by with its lamp lit until the set on the bench sends it the film.
        mount.clip.put(pluggedIn()).from(mount.rest).untouchable();
        mount.clip
            .put(Picture()
                     .fill(box(screen.inset(14), 8), rgb(0x1E3A4A))
                     .glow(around({0, -30}, 300, 180), rgb(0x5FA8C8, 0.35))
                     .icon("pc", around({0, -30}, 90), rgb(0x8FC8DC)))
            .from(mount.rest)
            .until(mount.first)
            .untouchable();
        mount.clip.put(pilotLamp({-150, 116}, 7, emerald, true)).from(mount.rest).untouchable();
        mount.clip.put(lit).from(mount.first).fadeIn(mount.first, mount.first + 8);
        const people::Acting caught{.stance = people::Stance::HandsUp, .mood = people::Mood::Shocked};
        mount.clip.put(people::figure(spy, caught)).at({-60, 80}, 0.42).from(mount.first + 6);
        mount.clip
            .put(
                people::figure(people::policeman, {.stance = people::Stance::Pointing, .facing = people::Facing::Left}))
            .at({90, 84}, 0.44)
            .from(mount.first + 6);
        mount.clip.put(speech("thief_gives_up", {-170, -150, 220, 76}, {-60, -60}), "txt1").from(mount.end - 10);
    };
}

Fitting endingFilmsEnd() {
    return [](Mount& mount) {
        mount.clip.put(speech("mystery_solved", {-100, 140, 200, 56}, {0, 120}), "txt2").from(mount.end - 12);
    };
}

Subject radioScreen() {
    // The screen lights as the film starts, and shows it on to its end.
    return Subject(filmScreen(), inlay(), endingFilm(), endingFilmsEnd()).opensIn(2);
}

// The set that reads the pendrive: switched on with a tap, then it takes the drive in its slot. Until then its
// power switch is dark.
constexpr Point setSwitch{146, 53};

Prop readingSet() {
    return computer(painted(0xCFC6AC), false);
}

// A tap switches the set on: its switch lights, and its screen lights and asks for a drive.
Fitting switchedOn() {
    return [](Mount& mount) {
        mount.acted = std::min(mount.end, mount.first + 8);
        mount.clip.put(powerSwitch(setSwitch, 10, emerald, true))
            .from(mount.first)
            .fadeIn(mount.first, mount.acted)
            .untouchable();
        Picture screen;
        screen.fill(box(mount.area.inset(10), 8), rgb(0x1F4A3C))
            .glow(around(mount.area.centre(), mount.area.w, mount.area.h), rgb(0x6FE0A8, 0.3))
            .icon("usb-key", around(mount.area.centre(), mount.area.h * 0.55), rgb(0x9FF0C4));
        mount.clip.put(screen).from(mount.first).fadeIn(mount.first, mount.acted).untouchable();
        mount.hint =
            tapHint(Picture().plate(around({}, 160, 100), painted(0xCFC6AC), 10).recess(around({}, 130, 70), ebony, 6));
    };
}

// The three robots' stand on the map table: each has its place, and the bag lies beneath.
Prop robotStand() {
    return glassCase(walnut, brass);
}

// ---- Scenes

Place winterGarden() {
    Interior room{.wall = {Pattern::Limewash, painted(0x6E8C80)},
                  .floor = {Pattern::Chequer, painted(0xB8B2A2)},
                  .ceiling = Ceiling::Beams,
                  .trim = painted(0xDCD8CC),
                  .table = pine,
                  .light = moonlight,
                  .gloom = 0.6,
                  .seed = 41};
    for (const double x : {150.0, 568.0}) {
        room.dressing.add(window({.kind = WindowKind::Arched,
                                  .width = 96,
                                  .height = 190,
                                  .frame = painted(0xE2DED2),
                                  .sky = Sky::Night,
                                  .distance = Distance::Forest}),
                          {x, 150});
    }
    room.dressing.add(ivy(160, 90, foliage, 3), {200, 46}).add(ivy(140, 80, foliage.darker(0.1), 5), {460, 46});
    return interior(room);
}

void drawWinterGarden(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", winterGarden());
    scene.add(palmTree(foliage, 2), {62, 340}, 0.85).add(palmTree(foliage.darker(0.1), 5), {668, 336}, 0.8);
    const auto bench = scene.add(workbench(pine.darker(0.1), 250), {300, 410});
    const auto shelf = scene.add(wallShelf(painted(0xDCD8CC), 150), {150, 240});
    scene.add(pottedPlant(clay, foliage), {640, 470}, 0.7).add(fern(foliage, 2), {470, 470}, 0.8);

    scene.on("zoom10", bench[0], 0.42, 150, inkStill());
    scene.on("zoom7", bench[0], 0.88, 54, {toolbox(frostGreen, steel), dials(codes.toolbox)});
    scene.on("zoom3", shelf[0], 0.3, 46, {strongbox(painted(0x6A4A3A), brass), dials(codes.seedTin)});
    scene.on("zoom8", shelf[0], 0.75, 44, tray(steel, postRed));
    scene.onWall("zoom4", {270, 130}, 64, {wallSafe(painted(0x44524C), brass), dials(codes.wallSafe, {.columns = 3})});
    scene.onWall("zoom12", {380, 120}, 56, painting(landscape(Sky::Day, Distance::Jungle, around({}, 280, 200))));
    scene.onFloor("zoom11", {520, 336}, 190, {door(painted(0x3E5A4E), brass), keyhole()});
    scene.onFloor("m1gate", {520, 336}, 190, grille());
    scene.passage("main3", {520, 260}, Sign::Up, {476, 160, 88, 170});
    scene.onFloor("zoom1", {96, 462}, 100, {seedChest(), Fitting{}});
    scene.onFloor("zoom9", {660, 400}, 100, {propagator(), buttonSeat({}, 80)});
    scene.onFloor("zoom6", {400, 470}, 96, {crate(pine, iron), tool(Motion::Strike, planks())});
    scene.onWall("zoom5", {60, 200}, 60, wallHook(oak, brass));
    scene.passage("main2", {36, 300}, Sign::Left, {4, 220, 60, 140});

    ScreenArt& chest = art.screen("zoom1");
    // The jewel box stands inside the opened chest, at the back of its floor beside the scissors.
    const Surface chestFloor{{190, 232}, {530, 232}};
    chest.on("zoom2", chestFloor, 0.82, 90, {jewelBox(painted(0x7A5A3A), brass), Fitting{}});
}

Place postRoom() {
    Interior room{.wall = {Pattern::Panelling, painted(0x6B5238)},
                  .floor = {Pattern::Boards, oak.darker(0.2)},
                  .ceiling = Ceiling::Pipes,
                  .dado = Finish{Pattern::Panelling, walnut},
                  .trim = walnut,
                  .table = walnut,
                  .light = lamplight,
                  .gloom = 0.65,
                  .seed = 42};
    // The pigeonholes of the embassy's mail, row on row.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Rect hole{98.0 + 34 * column, 70.0 + 34 * row, 30, 30};
            room.dressing.recess(hole, walnut.darker(0.4), 2);
            if ((row + column) % 3 != 1) room.dressing.plate(around(hole.centre() + Point{0, 6}, 24, 14), paper, 1, 1);
        }
    }
    return interior(room);
}

void drawPostRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", postRoom());
    scene.add(hangingLamp(70, postRed, lamplight), {420, 0});
    const auto counterTop = scene.add(counter(walnut, 300, oak), {400, 404});
    const auto sortingBench = scene.add(bench(oak, 150), {130, 440}, 0.9);
    scene.add(inShade(sacks(painted(0xA89470))), sortingBench[0].at(0.5), 0.7);
    scene.add(inShade(cartons()), {660, 430}, 0.8);
    scene.add(inShade(playbill("post-stamp", postRed)), {120, 250})
        .add(inShade(playbill("dove", signalBlue)), {190, 250});
    scene.add(inShade(framedIcon("world", signalBlue.darker(0.2), 84, 60)), {380, 200});

    scene.on("zoom13", counterTop[0], 0.18, 58, {envelope(paper, ruby), tool(Motion::Cut)});
    scene.on("zoom15", counterTop[0], 0.5, 70, {props::puzzleBox(walnut, brass), Fitting{}});
    scene.on("zoom16", counterTop[0], 0.84, 40, basket(pine, inkViolet));
    scene.onWall("zoom14", {520, 150}, 60, props::note(paper).opened().showing(clueRow(codes.toolbox)));
    scene.onWall("zoom18", {620, 140}, 74, stampSheet());
    scene.onFloor("zoom17", {230, 470}, 104, {parcel(), tool(Motion::Cut, ropes())});
    scene.passage("main1", {690, 300}, Sign::Right, {660, 200, 56, 150});
}

Place smokingRoom() {
    Interior room{.wall = {Pattern::Damask, tobacco},
                  .floor = {Pattern::Parquet, walnut},
                  .ceiling = Ceiling::Coffered,
                  .dado = Finish{Pattern::Panelling, mahogany},
                  .trim = gold,
                  .table = mahogany,
                  .light = lamplight,
                  .gloom = 0.7,
                  .seed = 43};
    return interior(room);
}

void drawSmokingRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", smokingRoom());
    scene.add(chandelier(80, gold), {359, 0});
    scene.add(carpet(painted(0x6A2430), 340, 60), {359, 452});
    const auto table = scene.add(roundTable(mahogany, 110), {560, 420});
    const auto writingDesk = scene.add(desk(mahogany, 200), {150, 400});
    scene.add(armchair(leather), {470, 440}, 0.8);

    scene.onFloor("zoom28", {359, 330}, 180, smokingHearth());
    scene.onWall("zoom20", {359, 110}, 70, painting(people::figure(people::banker), gold));
    scene.onWall("zoom24", {220, 130}, 66,
                 Subject{wallSafe(iron, gold), dials(codes.smokingSafe, {.columns = 3}), tappedBook()}.opensIn(1));
    scene.onWall("zoom23", {130, 130}, 60, plaque(gold, walnut).showing(clueRow(codes.smokingSafe)));
    scene.onWall("zoom27", {600, 200}, 64, {wallCabinet(ruby.darker(0.2), brass), dials(codes.fireCabinet)});
    scene.add(conduits({500, 148}, {500, 201}, 24, 4));
    scene.onWall("zoom32", {500, 120}, 66, {puzzlePanel(signalBlue, brass), starBoard()});
    art.screen("zoom32").extras().put(strokeCard()).at({598, 190}).untouchable();
    art.screen("zoom32").extras().put(conduits({270, 398}, {270, 490}, 60, 12)).untouchable();
    scene.onWall(
        "zoom44", {620, 110}, 56,
        blackboard(walnut, signalBlue.darker(0.4)).showing(starChart(art.puzzle<StarLines>("zoom32").rules().answer)));
    scene.onWall("zoom29", {500, 220}, 56, {panelHatch(), Fitting{}});
    art.screen("zoom29").extras().put(conduits({340, -10}, {340, 88}, 60, 12)).untouchable();
    scene.on("zoom19", writingDesk[0], 0.3, 56, {drawers(walnut, brass), Fitting{}});
    scene.on("zoom22", writingDesk[0], 0.78, 46, props::note(paper).showing(icon("newspaper", ink)));
    scene.on("zoom21", table[0], 0.5, 60, {glassCase(mahogany, gold), keyhole()});
    const auto stand = scene.add(pedestal(walnut, 70), {650, 470}, 0.9);
    scene.on("zoom30", stand[0], 0.5, 70, still(floorGlobe()));
    scene.onWall("zoom31", {640, 300}, 50,
                 photoFrame(silver).showing(people::figure(spy, {.mood = people::Mood::Sly})));
    scene.onFloor("zoom26", {470, 420}, 54, cushion(painted(0x6A2430), gold));
    scene.passage("main1", {359, 446}, Sign::Down);
    scene.passage("main4", {359, 300}, Sign::Up, {320, 220, 80, 110});

    art.screen("zoom28").passage("main4", {359, 250}, Sign::Up);
    ScreenArt& safe = art.screen("zoom24");
    safe.onWall("zoom25", {345, 233}, 238,
                props::book(painted(0x6A2A24), gold).opened().showing(clueRow(codes.fireCabinet)));
}

Place radioRoom() {
    Interior room{.wall = {Pattern::Riveted, radioGrey},
                  .floor = {Pattern::TreadPlate, iron},
                  .ceiling = Ceiling::Pipes,
                  .trim = iron,
                  .table = iron,
                  .light = rgb(0xC8E0D0),
                  .gloom = 0.7,
                  .seed = 44};
    return interior(room);
}

void drawRadioRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", radioRoom());
    scene.add(hangingLamp(60, iron, rgb(0xC8E0D0)), {200, 0});
    const auto bench = scene.add(labBench(radioGrey.lighter(0.2), 280), {400, 410});
    const auto shelf = scene.add(metalRack(steel.darker(), 150, 2), {110, 400});
    scene.add(inShade(framedIcon("world", signalBlue.darker(0.2), 130, 90)), {120, 130});
    scene.add(pipework({{0, 70}, {300, 70}, {300, 40}}, 6, rubber));
    // His wireless set, on a table of its own beside his chair.
    const auto radioTable = scene.add(table(walnut, 110), {640, 430}, 0.9);
    scene.add(inShade(Picture().add(radio(walnut, brass).closed(), {}, 0.24)), radioTable[0].at(0.5) + Point{0, -36});
    scene.add(chair(iron, leather), {572, 450}, 0.75);

    scene.onWall("zoom42", {400, 150}, 150, radioScreen());
    scene.on("zoom41", bench[0], 0.2, 66,
             {readingSet(), switchedOn().kept(), inlay(0, 80).in(around({116, 100}, 100, 46))});
    scene.on("zoom38", bench[0], 0.55, 62, {briefcase(rubber, silver), dials(codes.briefcase)});
    scene.on("zoom33", bench[0], 0.86, 54, {strongbox(iron, steel), dials(codes.radioSafe)});
    scene.on("zoom34", shelf[0], 0.5, 70, {robotStand(), hollows()});
    scene.on("zoom39", shelf[1], 0.5, 60, {props::strongbox(painted(0x4E5A3A), brass), hollows()});
    scene.onWall("zoom36", {220, 140}, 58, props::note(paper).opened().showing(cluePart(codes.briefcase, {0})));
    scene.onWall("zoom35", {610, 150}, 70, {wallCabinet(painted(0x55644A), brass), Fitting{}});
    scene.onFloor("zoom43", {640, 470}, 90, coveredHeap(painted(0x6A7460)).showing(clueRow(codes.radioSafe)));
    scene.onFloor("zoom40", {250, 470}, 60, bucket(steel));
    scene.passage("main3", {359, 446}, Sign::Down);

    ScreenArt& cabinet = art.screen("zoom35");
    cabinet.onWall("zoom37", {359, 230}, 120, photoFrame(silver).showing(cluePart(codes.briefcase, {1})));
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", props::foldedNote(paper).showing(clueRow(codes.wallSafe)));
    art.view("iner2", props::envelope(paper, ruby).opened().showing(clueRow(codes.seedTin)));
    // Its cylinder swings out at a tap, and one chamber still holds a bullet.
    Picture cylinder;
    cylinder.ball({}, 58, steel, 2.5);
    for (int chamber = 0; chamber < 6; ++chamber) {
        const double angle = chamber * std::numbers::pi / 3;
        cylinder.ball({34 * std::cos(angle), 34 * std::sin(angle)}, 12, ebony, 1.5);
    }
    cylinder.ball({}, 10, steel.darker(0.2), 1.5);
    art.view("iner3", Prop{.body = Picture()
                                       .icon("revolver", around({}, 420, 300), iron.lighter(0.2))
                                       .recess(around({-22, -40}, 110, 100), ebony, 20),
                           .leaves = {sliding(Picture().add(cylinder, {-22, -40}), {0, 150})},
                           .cavity = around({-22, -40}, 90)});
    art.view("iner5", props::sack(leather));
    // A visiting card tucked in the wallet carries the last sign of the briefcase's code.
    const Rect card = around({20, 10}, 240, 150);
    art.view("iner6", Prop{.body = Picture()
                                       .icon("wallet", around({}, 460, 330), leather.darker(0.1))
                                       .dropShadow(box(card, 8))
                                       .plate(card, paper, 8),
                           .cavity = card.inset(12)}
                          .showing(cluePart(codes.briefcase, {2})));
    // The wire goes into the gap between the cut ends and stays there under the tape; then the cut cord gives way to
    // the mended one.
    art.view("iner7", {remade(powerCord(false), around({-5, -1}, 25, 20)), inlay().kept(), inlay()});
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .seedTin = art.code("zoom3", shapes(6), icon("acorn", clay)),
        .wallSafe = art.code("zoom4", romanNumerals(6), icon("quill-ink", inkViolet)),
        .toolbox = art.code("zoom7", dicePips(6), icon("trowel", steel)),
        .smokingSafe = art.code("zoom24", numbers(9), icon("cigar", leather)),
        .fireCabinet = art.code("zoom27", cardSuits(4), icon("fire-extinguisher", ruby)),
        .radioSafe = art.code("zoom33", clockHands(12), icon("binoculars", steel)),
        .briefcase = art.code("zoom38", zodiac(12), icon("usb-key", sapphire)),
    };
    drawWinterGarden(art, codes);
    drawPostRoom(art, codes);
    drawSmokingRoom(art, codes);
    drawRadioRoom(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level15
