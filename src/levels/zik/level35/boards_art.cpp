#include "levels/zik/level35/boards_art.h"

#include <array>
#include <cmath>

#include "art/kit.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/step_rule.h"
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

// A place the board refused: it keeps a red ring until the next tap.
Picture refusedMark() {
    return Picture()
        .stroke(circle({}, 21), ruby.base, 4)
        .stroke(line({-9, -9}, {9, 9}), ruby.base, 3.5)
        .stroke(line({9, -9}, {-9, 9}), ruby.base, 3.5);
}

// The rules beneath the goal. A lamp is tapped first, and then as many of its stones as it has pips: a lamp of two
// pips among three of its stones lights two of them.
Picture claimRule() {
    const Point lamp{0, 0};
    const std::array<Point, 3> stones{{{-70, 0}, {70, 0}, {0, 62}}};
    Picture rule;
    for (const Point stone : stones) rule.stroke(line(lamp, stone), brass.dark, 4);
    rule.add(lampPicture(2, true), lamp);
    rule.add(stonePicture(true), stones[0]).add(stonePicture(true), stones[1]).add(stonePicture(false), stones[2]);
    rule.add(tapNumber("1", {}), lamp + Point{6, -6}, 1.3);
    rule.add(tapNumber("2", {}), stones[0], 1.3).add(tapNumber("3", {}), stones[1], 1.3);
    return rule;
}

// A lit stone tapped again puts the whole board out: before, a lamp and the stone it lit; after, both dark and the
// stone crossed in red, as the board leaves it.
Picture startOverRule() {
    const auto pair = [](bool lit) {
        Picture pair;
        pair.stroke(line({-34, 0}, {34, 0}), brass.dark, 4)
            .add(lit ? lampPicture(1, true) : lampPicture(1, false), {-34, 0})
            .add(stonePicture(lit), {34, 0});
        return pair;
    };
    Picture before = pair(true);
    before.add(ui::tapSign(), {34, 0}, 0.8);
    Picture after = pair(false);
    after.add(refusedMark(), {34, 0});
    return Picture()
        .add(before, {-86, 0})
        .add(Picture().fill(svg("M-10-5H3V-11L12 0L3 11V5H-10Z"), ink.faded(0.75)), {0, 0}, 1.4)
        .add(after, {86, 0});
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
        const Picture refused = Picture(lamp ? waiting : free).add(refusedMark());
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
        Picture().add(goal, {-90, 0}, 0.62).add(claimRule(), {92, -22}, 1.05).add(startOverRule(), {0, 118}, 1.05);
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

// The rule beneath the goal: a piece falls into a hole of its own kind only from a slot that points straight down at
// it, at the bottom of the square.
Picture fallRule() {
    const int kind = 2;
    Picture rule;
    rule.ball({0, 0}, 46, walnut, 2.5).stroke(circle({}, 38), brass.dark, 2);
    rule.recess(around({0, 26}, 30), ebony, 15).ball({}, 8, brass, 1.5);
    rule.add(piecePicture(kind), {0, 26}, 0.8);
    rule.stroke(line({0, 52}, {0, 88}), ink, 3)
        .fill(polygon({{0, 100}, {-9, 84}, {9, 84}}), ink)
        .ball({0, 126}, 22, iron.darker(0.3), 2)
        .add(hollowFor(piecePicture(kind)), {0, 126}, 0.36)
        .add(piecePicture(kind), {0, 126}, 0.6);
    return rule.add(plumbLine(), {78, 60}, 0.6);
}

// And never into the hole of another kind: a piece beside such a hole, its way into it crossed out.
Picture wrongHoleRule() {
    return Picture()
        .recess(around({-50, 0}, 34), ebony, 17)
        .add(piecePicture(1), {-50, 0}, 0.8)
        .stroke(line({-26, 0}, {18, 0}), ruby.base, 4)
        .fill(polygon({{28, 0}, {14, -9}, {14, 9}}), ruby.base)
        .stroke(svg("M-13-11L7 9M7-11L-13 9"), ruby.base, 5)
        .ball({52, 0}, 22, iron.darker(0.3), 2)
        .add(hollowFor(piecePicture(2)), {52, 0}, 0.36);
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
    // The goal: every piece in the hole of its shape; beside it, how a piece falls into its hole, and beneath, that
    // it falls into no other.
    Picture goal;
    for (int hole = 1; hole <= 4; ++hole) {
        const Point at = ringCentre(holes[hole].ring) * 0.6;
        goal.ball(at, 24, iron.darker(0.3), 2).add(piecePicture(holes[hole].kind), at);
    }
    goal.add(fallRule(), {150, -40}, 0.85).add(wrongHoleRule(), {0, 112}, 0.9);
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
