#include "levels/zik/level35/boards_art.h"

#include <array>
#include <cmath>

#include "art/kit.h"
#include "levels/common/art/fittings.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/zik/level35/boards.h"

namespace vantorels::levels::zik::level35 {
namespace {

using namespace art;

// ---- Stones and lamps

// Where each lamp and stone lies on a board of five by five places: the lamps at the corners and edges of two
// squares, one inside the other, and each stone on the line between the two lamps that may claim it.
constexpr std::array<Point, ClaimBoard::cellCount + 1> claimPlaces{{
    {},         {0, 2},     {0, 0},     {2, 0},     {4, 0},     {4, 2},     {4, 4},
    {2, 4},     {0, 4},     {1, 3},     {1, 1},     {3, 1},     {3, 3},  // the lamps
    {1, 0},     {3, 0},     {4, 1},     {4, 3},     {3, 4},     {1, 4},  // the outer edge
    {0.5, 2.5}, {0.5, 1.5}, {0.5, 0.5}, {1.5, 0.5}, {2.5, 0.5}, {3.5, 0.5}, {3.5, 1.5},
    {3.5, 2.5}, {3.5, 3.5}, {2.5, 3.5}, {1.5, 3.5}, {0.5, 3.5},  // between the squares
    {1, 2},     {2, 1},     {3, 2},     {2, 3},                  // the inner edge
    {0, 3},     {0, 1},
}};

constexpr Material lampGlass = painted(0xE8B040);

// A lamp shows how many stones it claims, as pips round its top.
Picture lampPicture(int count, bool lit) {
    Picture lamp;
    lamp.ball({}, 24, brass, 2).ball({}, 17, lit ? lampGlass : ebony.lighter(0.15), 1.5);
    if (lit) lamp.glow(around({}, 70), lamplight.faded(0.6));
    for (int pip = 0; pip < count; ++pip) {
        const double angle = (pip - (count - 1) / 2.0) * 0.55;
        lamp.ball({std::sin(angle) * 9, -std::cos(angle) * 9 + 2}, 3.6, lit ? ebony : paper, 1);
    }
    return lamp;
}

Picture stonePicture(bool lit) {
    Picture stone;
    stone.solid(star({}, 9, 14, 4, 45), lit ? lampGlass : steel.darker(0.4), 1.5);
    if (lit) stone.glow(around({}, 46), lamplight.faded(0.5));
    return stone;
}

// A stone that a lamp has claimed carries one of the lamp's pips, so that the pips are seen to be counted off.
Picture claimedStone() {
    return Picture().add(stonePicture(true), {}, 1.3).ball({}, 5, ebony, 1);
}

// A lamp and its three stones, the lamp tapped first; then as many of its stones as it has pips, each counting one
// off, while the one past its count stays dark.
Picture claimRule() {
    const std::array<Point, 3> stones{{{-62, 0}, {62, 0}, {0, 58}}};
    const auto lampWith = [&](bool lit, int claimed) {
        Picture picture;
        for (const Point stone : stones) picture.stroke(line({}, stone), brass.dark, 4);
        picture.add(lampPicture(2, lit), {});
        for (int stone = 0; stone < 3; ++stone)
            picture.add(stone < claimed ? claimedStone() : stonePicture(false), stones[stone],
                        stone < claimed ? 1 : 1.3);
        return picture;
    };
    Picture first = lampWith(true, 0);
    first.add(pressingHand(0.9), {4, 4});
    Picture then = lampWith(true, 2);
    then.add(pressingHand(0.9), stones[1] + Point{10, 10});
    return Picture().add(first, {-84, 0}).add(thenArrow(), {0, 10}, 1.4).add(then, {84, 0});
}

// A stone that one lamp has claimed is not another's: tapped for a second lamp, it is refused, and the whole board
// goes back to its start, as the board leaves it.
Picture takenStoneRule() {
    const auto trio = [](bool lit) {
        Picture trio;
        trio.stroke(line({-56, 0}, {56, 0}), brass.dark, 4)
            .add(lampPicture(1, lit), {-56, 0})
            .add(lampPicture(1, lit), {56, 0})
            .add(lit ? claimedStone() : stonePicture(false), {}, lit ? 1 : 1.3);
        return trio;
    };
    Picture before = trio(true);
    before.add(pressingHand(0.9), {10, 10});
    Picture after = trio(false);
    after.add(refusedCross(34), {});
    return Picture().add(before, {-96, 0}).add(thenArrow(), {0, 0}, 1.4).add(after, {96, 0});
}

Picture claimGround(const Rect& board, const std::function<Point(int)>& at) {
    Picture ground;
    ground.plate(board.inset(-22), walnut.darker(0.2), 16, 2.5).recess(board.inset(-10), ebony, 10);
    for (int stone = ClaimBoard::lampCount + 1; stone <= ClaimBoard::cellCount; ++stone) {
        // The stone lies halfway along the line between its two lamps.
        std::vector<int> lamps;
        for (int lamp = 1; lamp <= ClaimBoard::lampCount; ++lamp)
            if (std::ranges::find(ClaimBoard::claims()[lamp], stone) != ClaimBoard::claims()[lamp].end())
                lamps.push_back(lamp);
        ground.stroke(line(at(lamps[0]), at(lamps[1])), brass.dark, 4);
    }
    return ground;
}

void drawClaimBoard(Mount& mount) {
    const double side = std::min(mount.area.w, mount.area.h) - 50;
    const Rect board = around(mount.area.centre(), side);
    const auto at = [&](int cell) { return board.at(claimPlaces[cell].x / 4, claimPlaces[cell].y / 4); };
    mount.clip.put(claimGround(board, at));
    for (int cell = 1; cell <= ClaimBoard::cellCount; ++cell) {
        const bool lamp = cell <= ClaimBoard::lampCount;
        const int count = lamp ? ClaimBoard::counts()[cell] : 0;
        const Picture free = lamp ? Picture() : stonePicture(false);
        const Picture lit = lamp ? lampPicture(count, true) : stonePicture(true);
        const Picture waiting = lamp ? lampPicture(count, false) : Picture();
        const Picture hit = Picture().hitArea(circle({}, 22));
        const Picture refused = Picture(lamp ? waiting : free).add(refusedCross(30));
        ClipArt clip = flipbook(
            {Picture(free).add(hit), Picture(lit).add(hit), Picture(waiting).add(hit), Picture(refused).add(hit)});
        mount.clip.put(clip, StoneClaim::cellName(cell)).at(at(cell)).startsOn(lamp ? ClaimBoard::Lamp : 1);
    }
    // The goal: every lamp and stone alight; on its card, beside it how a lamp lights its stones, and beneath what
    // puts them out.
    Picture goal = claimGround(
        around({}, 200), [](int cell) { return around({}, 200).at(claimPlaces[cell].x / 4, claimPlaces[cell].y / 4); });
    for (int cell = 1; cell <= ClaimBoard::cellCount; ++cell) {
        const Point place = around({}, 200).at(claimPlaces[cell].x / 4, claimPlaces[cell].y / 4);
        goal.add(cell <= ClaimBoard::lampCount ? lampPicture(ClaimBoard::counts()[cell], true) : stonePicture(true),
                 place, 0.6);
    }
    mount.hint = goal;
    mount.goal =
        Picture().add(goal, {0, -56}, 0.55).add(claimRule(), {0, 62}, 0.95).add(takenStoneRule(), {0, 182}, 0.95);
}

// ---- The turning square

constexpr double squareSide = 380;
constexpr double ringOffset = 82;
constexpr double ringRadius = 66;
constexpr double slotRadius = 42;

constexpr std::array<Material, 5> pieceColours{{{}, sapphire, emerald, ruby, amber}};

// Each kind has its own shape as well as its own colour.
Picture piecePicture(int kind) {
    const Material& paint = pieceColours[kind];
    switch (kind) {
        case 1: return Picture().ball({}, 15, paint, 2);
        case 2: return Picture().solid(polygon({{0, -17}, {16, 12}, {-16, 12}}), paint, 2);
        case 3: return Picture().solid(box(around({}, 27), 3), paint, 2);
        default: return Picture().solid(star({}, 8, 18, 5), paint, 2);
    }
}

Point ringCentre(int ring) {
    return {ring % 2 == 1 ? -ringOffset : ringOffset, ring <= 2 ? -ringOffset : ringOffset};
}

Point toward(double degrees, double distance) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians) * distance, -std::cos(radians) * distance};
}

// The hole of each ring, and the kind that fits it.
struct Hole {
    int ring;
    int kind;
    double direction;
};
constexpr std::array<Hole, 5> holes{{{}, {1, 2, 315}, {2, 1, 45}, {4, 3, 135}, {3, 4, 225}}};

ClipArt ringClip() {
    ClipArt ring;
    Picture disc;
    disc.ball({}, ringRadius, walnut, 2.5).stroke(circle({}, ringRadius - 8), brass.dark, 2);
    for (int slot = 1; slot <= 4; ++slot) disc.recess(around(toward(90.0 * (slot - 1), slotRadius), 38), ebony, 19);
    disc.ball({}, 12, brass, 1.5);
    ring.put(disc);
    std::vector<Picture> faces;
    for (int kind = 1; kind <= 4; ++kind) faces.push_back(piecePicture(kind));
    faces.push_back(Picture());
    for (int slot = 1; slot <= 4; ++slot)
        ring.put(flipbook(faces), SquareBoard::slotName(slot)).at(toward(90.0 * (slot - 1), slotRadius));
    return ring;
}

ClipArt holeClip(int kind) {
    constexpr int frames = 10;
    ClipArt hole(frames);
    Picture pit;
    pit.ball({}, 22, iron.darker(0.3), 2).add(hollowFor(piecePicture(kind)), {}, 0.36);
    hole.put(pit);
    hole.put(piecePicture(kind)).at(posed({}, 1.5)).from(2).move(2, frames, posed({}, 1), Ease::QuadIn);
    return hole;
}

ClipArt squareClip() {
    ClipArt square;
    const Rect frame = around({}, squareSide);
    Picture body;
    body.plate(frame, iron, 18, 3).recess(frame.inset(12), ebony.lighter(0.1), 12);
    // The chutes between neighbouring rings, where pieces pass.
    for (const Point chute : {Point{0, -ringOffset}, Point{ringOffset, 0}, Point{0, ringOffset}, Point{-ringOffset, 0}})
        body.recess(around(chute, 44, 44), ebony.darker(0.3), 10);
    square.put(body);
    for (int hole = 1; hole <= 4; ++hole) {
        const Point at = ringCentre(holes[hole].ring) + toward(holes[hole].direction, slotRadius + 44);
        square.put(holeClip(holes[hole].kind), SquareBoard::holeName(hole)).at(at);
    }
    for (int ring = 1; ring <= 4; ++ring) square.put(ringClip(), SquareBoard::ringName(ring)).at(ringCentre(ring));
    return square;
}

Picture turnButton(bool square) {
    Picture button;
    button.ball({}, 34, brass, 2).ball({}, 26, paper, 1.5);
    if (square)
        button.outlined(box(around({}, 22), 2), ink, 2.5).stroke(arc({}, 18, 200, 330), ruby.base, 4);
    else
        button.outlined(circle({}, 11), ink, 2.5).stroke(arc({}, 18, 30, 160), ruby.base, 4);
    // The arrowhead says which way it turns: the square anticlockwise, the rings clockwise.
    const Point tip = square ? toward(200, 18) : toward(160, 18);
    const Point back = square ? Point{6, 4} : Point{-6, 4};
    button.fill(polygon({tip + Point{0, 7}, tip + back + Point{0, -6}, tip + Point{-back.x, -4}}), ruby.base);
    return button.hitArea(circle({}, 34));
}

// Beside the board, a plumb line says which way is down whatever way the square is turned.
Picture plumbLine() {
    return Picture()
        .stroke(line({0, -70}, {0, 40}), ink, 2)
        .solid(polygon({{0, 70}, {-12, 40}, {12, 40}}), brass, 1.5)
        .ball({0, -70}, 5, iron);
}

// The square in small, as the card shows it turned: its rings, and in each corner the hole with the piece it wants.
Picture smallSquare() {
    Picture square;
    square.plate(around({}, squareSide), iron, 18, 3).recess(around({}, squareSide).inset(12), ebony.lighter(0.1), 12);
    for (int ring = 1; ring <= 4; ++ring)
        square.ball(ringCentre(ring), ringRadius - 12, walnut, 2.5).ball(ringCentre(ring), 12, brass, 1.5);
    // The holes drawn larger than on the board, so that their kinds are seen to go round with the square.
    for (int hole = 1; hole <= 4; ++hole) {
        const Point at = ringCentre(holes[hole].ring) + toward(holes[hole].direction, slotRadius + 40);
        square.ball(at, 46, iron.darker(0.3), 3).add(piecePicture(holes[hole].kind), at, 2.2);
    }
    return square;
}

// An arrow round a circle of `radius`, from `from` to `to` degrees clockwise from up; anticlockwise where `to` is
// less than `from`.
Picture turnArrow(double radius, double from, double to, const Material& colour, double width) {
    const bool clockwise = to > from;
    const Point tip = toward(to, radius);
    const Point along = toward(to + (clockwise ? 90 : -90), 1);
    const Point across = toward(to, 1);
    Picture arrow;
    arrow.stroke(arc({}, radius, clockwise ? from : to, clockwise ? to : from), colour.base, width);
    return arrow.fill(polygon({tip + along * width * 2.4, tip + across * width * 1.6, tip - across * width * 1.6}),
                      colour.base);
}

// An arrow from `from` to `to`, its head at `to`.
Picture wayArrow(Point from, Point to, Color colour, double width) {
    const Point along = (to - from) * (1 / std::hypot(to.x - from.x, to.y - from.y));
    const Point across{-along.y, along.x};
    const Point base = to - along * width * 2.2;
    return Picture()
        .stroke(line(from, base), colour, width)
        .fill(polygon({to, base + across * width * 1.7, base - across * width * 1.7}), colour);
}

// Where two rings meet, one above the other: the piece in the upper ring's slot that points down into the link falls
// through it into the lower ring's slot that points up.
Picture linkFall(int kind) {
    const Point upper{0, -ringOffset}, lower{0, ringOffset};
    Picture rings;
    rings.plate({-112, -200, 224, 400}, iron, 18, 3).recess({-100, -200, 200, 400}, ebony.lighter(0.1), 12);
    rings.recess(around({}, 44, 44), ebony.darker(0.3), 10);
    for (const Point ring : {upper, lower}) {
        rings.ball(ring, ringRadius, walnut, 2.5).stroke(circle(ring, ringRadius - 8), brass.dark, 2);
        for (int slot = 0; slot < 4; ++slot)
            rings.recess(around(ring + toward(90.0 * slot, slotRadius), 38), ebony, 19);
        rings.ball(ring, 12, brass, 1.5);
    }
    // Only where they meet: the lower half of the one and the upper half of the other.
    Picture link;
    link.within(box({-100, -100, 200, 200}), rings);
    const Point from = upper + toward(180, slotRadius), to = lower + toward(0, slotRadius);
    link.add(ghostOf(piecePicture(kind)), from, 1.1).add(piecePicture(kind), to, 1.1);
    return link.add(wayArrow(from + Point{0, 12}, to - Point{0, 18}, lemon.light, 7));
}

// A corner of the square with its ring and its hole, the ring's slot pointing into the corner. At the bottom the piece
// drops into the hole of its kind; at the top the same piece stays in its slot.
Picture cornerSink(int kind, bool bottom) {
    const double out = bottom ? TurningSquare::fallsFrom : 315;
    const Point slot = toward(out, slotRadius);
    const Point hole = toward(out, slotRadius + 44);
    const double flip = bottom ? 1 : -1;
    Picture corner;
    const Rect window{-120, bottom ? -80.0 : -120.0, 200, 200};
    corner.within(box(window), Picture()
                                   .plate({-112, bottom ? -200.0 : -112.0, 300, 312}, iron, 18, 3)
                                   .recess({-100, bottom ? -200.0 : -100.0, 300, 300}, ebony.lighter(0.1), 12));
    corner.ball({}, ringRadius, walnut, 2.5).stroke(circle({}, ringRadius - 8), brass.dark, 2);
    for (int at = 0; at < 4; ++at) corner.recess(around(toward(45 + 90.0 * at, slotRadius), 38), ebony, 19);
    corner.ball(hole, 24, iron.darker(0.3), 2).add(hollowFor(piecePicture(kind)), hole, 0.36);
    corner.ball({}, 12, brass, 1.5);
    if (bottom) {
        corner.add(ghostOf(piecePicture(kind)), slot, 1.1).add(piecePicture(kind), hole, 0.8);
        corner.add(wayArrow(slot * 1.15, hole * 0.8, lemon.light, 6));
        corner.add(tickMark(rightColour), {44, 46 * flip}, 2.2);
    } else {
        corner.add(piecePicture(kind), slot, 1.1);
        corner.add(refusedCross(36), hole);
    }
    return corner;
}

// A button pressed, and what it turns: the square button the whole square, holes and all, a quarter anticlockwise;
// the round button each ring an eighth clockwise, within the square that stays as it was.
Picture pressRule(bool square) {
    Picture rule;
    Picture turned = smallSquare();
    if (square) {
        rule.add(smallSquare(), {-250, 0}, 0.5);
        turned = Picture().add(smallSquare(), {}, 1, -90).add(turnArrow(squareSide * 0.68, 50, -40, ruby, 14));
    } else {
        for (int ring = 1; ring <= 4; ++ring)
            turned.add(turnArrow(ringRadius + 6, 300, 400, ruby, 10), ringCentre(ring));
    }
    return rule.add(turnButton(square), {-100, 0}, 1.4)
        .add(pressingHand(1.1), {-94, 8})
        .add(thenArrow(), {-20, 0}, 3)
        .add(turned, {110, 0}, 0.5);
}

void drawSquareBoard(Mount& mount) {
    const double room = std::min(mount.area.h - 10, mount.area.w - 110);
    const double scale = room / (squareSide + 10);
    const Point centre = mount.area.at(0, 0.5) + Point{room / 2 + 10, 0};
    mount.clip.put(squareClip(), SquareBoard::square).at(centre, scale);
    // Down the right of the face: which way is down, then the two buttons.
    const double right = mount.area.right() - 45;
    mount.clip.put(plumbLine()).at(Point{right, mount.area.at(0, 0.22).y}, 0.6);
    mount.clip.put(turnButton(true), SquareBoard::squareButton).at(Point{right, mount.area.at(0, 0.55).y});
    mount.clip.put(turnButton(false), SquareBoard::ringButton).at(Point{right, mount.area.at(0, 0.85).y});
    // The goal: every piece in the hole of its shape. Beside and beneath it, the rules in pictures: how pieces fall,
    // and what each button turns.
    Picture goal;
    for (int hole = 1; hole <= 4; ++hole) {
        const Point at = ringCentre(holes[hole].ring) * 0.6;
        goal.ball(at * 0.8, 24, iron.darker(0.3), 2).add(piecePicture(holes[hole].kind), at * 0.8);
    }
    // Beneath the goal, the way is down: a piece falls through a link into the ring below, and drops into the hole of
    // its kind only where that corner is at the bottom; where the corner is up, it stays in its ring.
    goal.add(pressRule(true), {250, -50}, 0.5).add(pressRule(false), {250, 50}, 0.5);
    goal.add(linkFall(4), {0, 168}, 0.62).add(plumbLine(), {76, 168}, 0.6);
    goal.add(cornerSink(2, true), {170, 162}, 0.62).add(cornerSink(2, false), {300, 174}, 0.62);
    mount.goal = mount.hint = goal;
}

}  // namespace

Fitting stoneClaimBoard() {
    return drawClaimBoard;
}

Fitting turningSquareBoard() {
    return drawSquareBoard;
}

}  // namespace vantorels::levels::zik::level35
