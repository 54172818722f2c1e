#include "art/props/leaves.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/zik/level12/ball_machine.h"
#include "levels/zik/level12/puzzle_art.h"

namespace vantorels::levels::zik::level12 {
namespace {

using namespace art;
using Cell = BallBoard::Cell;
using Way = BallBoard::Way;

constexpr double pitch = 44;
constexpr Rect grid = around({0, -26}, pitch* BallBoard::columncount, pitch* BallBoard::rowcount);
constexpr Point outlet{0, grid.bottom() + 34};
constexpr std::array balls{BallBoard::BlueBall, BallBoard::RedBall, BallBoard::GreenBall};
constexpr std::array ballPaints{sapphire, ruby, emerald};
constexpr Material cabinetPaint = painted(0xA82E2A);

Picture cellPicture(Cell cell) {
    const Rect tile = around({}, pitch - 2);
    if (cell == BallBoard::Empty) return {};
    if (cell == BallBoard::Block) return Picture().plate(tile, pine, 4, 1.2).add(grain(tile.inset(3), Run::Across));
    if (cell == BallBoard::Stop) return Picture().plate(tile, iron, 4, 1.2).icon("padlock", tile.inset(9), steel.light);
    const int kind = cell - BallBoard::BlueBall;
    return Picture()
        .ball({}, pitch / 2 - 2, ballPaints[kind])
        .icon(std::array{"moon", "hearts", "clubs"}[kind], around({}, 21), white);
}

Picture arrow(Way way) {
    return Picture().add(Picture().solid(svg("M-8-11L12 0L-8 11z"), cabinetPaint, 1.2), {}, 1,
                         way == Way::Left ? 180 : 0);
}

Point cupOf(Cell ball) {
    return outlet + Point{100.0 * (ball - BallBoard::RedBall), 0};
}

// Where a ball that is out comes to rest: it has rolled along the trough to its own ring.
Pose inCup(Cell ball) {
    return posed(cupOf(ball), 0.7, cupOf(ball).x * 3.6);
}

// The trough under the board, with a ring of each ball's colour where that ball comes to rest.
Picture trough() {
    Picture picture;
    picture.recess(around(outlet, 250, 36), ebony, 18);
    for (const Cell ball : balls) picture.solid(sector(cupOf(ball), 15, 20), ballPaints[ball - BallBoard::BlueBall], 1);
    return picture;
}

Picture funnel() {
    return Picture()
        .solid(svg("M-30-2H30L22 12H-22z"), gold, 1.5)
        .fill(svg("M-9 1H9L0 10z"), ink)
        .glow(around({0, -10}, 70, 50), lamplight.faded(0.5));
}

ClipArt tubeClip(Cell ball) {
    constexpr int first = BallMachine::tubeStart;
    ClipArt clip(first + 22);
    clip.put(cellPicture(ball))
        .at(grid.cell(BallBoard::exit, BallBoard::columncount, BallBoard::rowcount).centre())
        .during(first, clip.frameCount() - 1)
        .move(first, first + 7, posed(outlet, 0.7), Ease::QuadIn)
        .move(first + 7, first + 17, inCup(ball), Ease::QuadOut);
    return clip;
}

// Each ball goes down into the ring of its own colour, whichever goes first, and a locked block cannot go round the
// end of its row.
Picture legend() {
    constexpr double scale = 0.8;
    Picture card;
    card.add(trough(), Point{0, -12} - outlet * scale, scale);
    for (const Cell ball : balls) {
        const double x = cupOf(ball).x * scale;
        card.add(cellPicture(ball), {x, -84}).add(thenArrow(), {x, -46}, 1.3, 90);
    }
    card.stroke(line({-80, 26}, {80, 26}), paper.dark, 2).add(cellPicture(BallBoard::Stop), {-44, 62});
    card.add(arrow(Way::Right), {-8, 62}).plate({10, 36, 8, 52}, gold, 2, 1.2);
    return card.stroke(svg("M36 48L64 76M64 48L36 76"), ruby.base, 8);
}

void drawBoard(Mount& mount) {
    std::vector<Picture> faces;
    for (int frame = BallBoard::Empty; frame <= BallBoard::GreenBall; ++frame)
        faces.push_back(cellPicture(static_cast<Cell>(frame)));
    const ClipArt cellClip = flipbook(faces);

    Picture ground;
    ground.plate(grid.inset(-5), gold, 5).recess(grid.inset(-1), ebony, 3).add(trough());
    mount.clip.put(ground);
    mount.clip.put(funnel(), "fhit").at(grid.at(0.5, 1));

    const BallBoard start;
    for (int cell = 0; cell < BallBoard::cellCount; ++cell) {
        mount.clip.put(cellClip, BallMachine::cellName(cell))
            .at(grid.cell(cell, BallBoard::columncount, BallBoard::rowcount).centre())
            .startsOn(start.at(cell));
    }
    for (int row = 0; row < BallBoard::rowcount; ++row) {
        for (const Way way : {Way::Left, Way::Right}) {
            const Picture button = Picture().ball({}, 19, paper).add(arrow(way)).hitArea(box(around({}, pitch)));
            mount.clip.put(button, BallMachine::buttonName(row, way))
                .at(grid.cell(row, 1, BallBoard::rowcount).inset(-30, 0).at(way == Way::Left ? 0 : 1, 0.5));
        }
    }
    for (const Cell ball : balls) {
        mount.clip.put(cellPicture(ball), BallMachine::cupName(ball)).at(inCup(ball)).hidden().untouchable();
        mount.clip.put(tubeClip(ball), BallMachine::tubeName(ball)).hidden();
    }
    // The last ball is home before the front moves.
    mount.acted = mount.first + mount.phase.frames / 2;
    mount.goal = mount.hint = legend();
}

}  // namespace

Subject ballMachine() {
    const Rect shell{-232, -176, 464, 346};
    const Rect front = shell.inset(20, 8);
    Picture body;
    body.add(feet(shell, 8, gold)).plate(shell, painted(0x1F5C6B), 14, 3);
    for (const double x : {shell.x + 10, shell.right() - 10})
        body.add(rivetRow({x, shell.y + 22}, {x, shell.bottom() - 22}, 9, lemon, 5.5));
    const Prop cabinet{.body = body,
                       .contents = compartment(front, cabinetPaint),
                       .leaves = {gathered(Picture().plate(front, cabinetPaint, 6), front.at(0.5, 0), 1, 0)},
                       .face = front,
                       .cavity = front.inset(90, 80),
                       .trim = gold};
    return {cabinet, drawBoard};
}

}  // namespace vantorels::levels::zik::level12
