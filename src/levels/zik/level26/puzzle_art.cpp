#include "levels/zik/level26/puzzle_art.h"

#include <cmath>

#include "art/kit.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level26/puzzles.h"

namespace vantorels::levels::zik::level26 {
namespace {

using namespace art;

constexpr Material seaGreen{rgb(0x7FD6C8), rgb(0x2F8A86), rgb(0x124446)};
constexpr Material deepWater{rgb(0x3C7FA8), rgb(0x1E4C74), rgb(0x0C2238)};
constexpr Material shellPink{rgb(0xFFD2C4), rgb(0xE08A7A), rgb(0x8A4036)};

// A sea turtle swimming over a reef, the picture that the mosaic's tiles make up: 300 by 200.
Picture turtleScene() {
    Picture scene;
    const Rect whole{-150, -100, 300, 200};
    scene.fill(box(whole), deepWater.base)
        .glow(around({-40, -90}, 300, 120), rgb(0x9FE8FF, 0.55))
        .fill(svg("M-150 70Q-110 40-70 66T10 60T90 70T150 56V100H-150z"), sandstone.base)
        .icon("coral", around({-112, 52}, 70, 70), ruby)
        .icon("coral", around({118, 58}, 56, 56), amethyst)
        .icon("sea-star", around({48, 78}, 30, 30), amber)
        .icon("spiral-shell", around({-40, 82}, 28, 28), shellPink)
        .icon("sea-turtle", around({8, -12}, 170, 150), emerald);
    for (const Point bubble : {Point{-120, -60}, Point{-108, -80}, Point{120, -40}, Point{112, -72}})
        scene.stroke(circle(bubble, 6), white.faded(0.7), 2);
    scene.icon("clownfish", around({-100, -10}, 54, 40), amber).icon("clownfish", around({108, 10}, 44, 32), lemon);
    return scene;
}

constexpr std::array<std::string_view, 4> creatures{"crab", "octopus", "seahorse", "jellyfish"};
constexpr std::array<Material, 4> creatureColours{ruby, amethyst, amber, sapphire};

// Where a cell of the tray lies, with the tray 8 cells across.
Point cellCentre(const Rect& grid, int cell) {
    return grid.cell(PathRules::row(cell) * PathRules::side + PathRules::column(cell), PathRules::side, PathRules::side)
        .centre();
}

// Where a creature belongs: a dark hollow with the creature drawn in chalk inside, so that each target says whose it
// is without its colour.
Picture chalkTarget(int piece) {
    return Picture().add(hollowFor(trayCreature(piece)), {}, 0.9).add(chalkedIcon(creatures.at(piece - 2)), {}, 0.56);
}

}  // namespace

Picture trayCreature(int piece) {
    const Material& colour = creatureColours.at(piece - 2);
    return Picture()
        .ball({}, 46, colour.darker(0.5), 2)
        .outlined(circle({}, 40), roundLit(colour.lighter(0.3), around({}, 100)), 1.5)
        .icon(creatures.at(piece - 2), around({}, 70), colour.darker(0.55));
}

Fitting mosaicBoard() {
    return [](Mount& mount) {
        const double pitch = std::min(mount.area.w / 4.4, mount.area.h / 2.9);
        const Point middle = mount.area.centre();
        const double lift = 0.3 * pitch;
        std::vector<Point> places;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                places.push_back({pitch * (column - 1), pitch * (row - 0.5) - lift});
        }
        const double ringRadius = pitch / std::sqrt(2.0);
        const RingBoard board{.faces = cutUp(turtleScene(), 3, 2),
                              .rings = {{{-pitch / 2, -lift}, ringRadius, 0, {-1.95 * pitch, -lift}, seaGreen},
                                        {{pitch / 2, -lift}, ringRadius, 0, {1.95 * pitch, -lift}, copper}},
                              .places = places,
                              .size = pitch - 6};
        ringBoard(board).draw()(mount);
        // The handle tries the mosaic; it turns once every tile is in its place.
        const Point handleAt = middle + Point{-0.3 * pitch, 1.05 * pitch};
        mount.clip.put(handleClip(mount.trim), MosaicTurn::handle).at(handleAt, pitch / 80);
        const Picture dark = Picture().ball({}, 30, mount.trim, 2).ball({}, 22, glass.darker(0.75));
        const Picture lit = Picture()
                                .glow(around({}, 110), lamplight)
                                .ball({}, 30, mount.trim, 2)
                                .outlined(circle({}, 22), radial({}, 26, white, lamplight));
        const Pose lampAt = posed(middle + Point{1.05 * pitch, 1.05 * pitch}, pitch / 100);
        mount.clip.put(flipbook({dark, lit}), MosaicTurn::lamp).at(lampAt).until(mount.end - 1);
        mount.clip.put(lit).at(lampAt).from(mount.end);
    };
}

Prop trayTable() {
    const Rect top = around({0, -10}, 476, 326);
    Picture body;
    body.contactShadow({0, 160}, 440).dropShadow(box(top, 18), 6).plate(top, seaGreen.darker(0.55), 18, 2.5);
    body.stroke(box(top.inset(8), 12), brass.base, 3);
    // A painted wave along the rim, as the aquarium's signs have.
    for (int wave = 0; wave < 9; ++wave)
        body.stroke(svg("M" + std::to_string(-220 + wave * 50) + " 146q12-8 25 0t25 0"), seaGreen.light.faded(0.4),
                    2.5);
    return {.body = body, .face = top.inset(14), .cavity = around({-60, -10}, 160, 120), .trim = brass};
}

Fitting feedingTray() {
    return [](Mount& mount) {
        const double side = std::min(mount.area.w - 140, mount.area.h - 16);
        const Point centre = mount.area.centre() - Point{62, 0};
        const Rect grid = around(centre, side);
        const double cell = side / PathRules::side;

        Picture tray;
        tray.recess(grid.inset(-8), deepWater.darker(0.4), 12);
        for (int number = 1; number <= PathRules::cells; ++number)
            tray.recess(around(cellCentre(grid, number), cell - 4), seaGreen.darker(0.35), 5, 1);
        // The middle is a rock: nothing slides through it.
        const Rect rock = around(centre, cell * 2 - 4);
        tray.plate(rock, stone.darker(0.2), 14, 2).icon("coral", rock.inset(10), ruby.darker(0.2));
        mount.clip.put(tray).untouchable();

        // Which board is up, and where its creatures belong.
        const double panelX = grid.right() + (mount.area.right() - grid.right()) / 2;
        ClipArt targets(2);
        for (int board = 1; board <= 2; ++board) {
            const PathRules::Tray& rules = board == 1 ? PathRules::first() : PathRules::second();
            Picture marks;
            for (const PathRules::Target& target : rules.goal)
                marks.add(chalkTarget(target.piece), cellCentre(grid, target.cell), (cell - 6) / 100);
            for (int lamp = 1; lamp <= 2; ++lamp) {
                const Point at{panelX + 44.0 * (lamp - 1.5), grid.y + 22};
                marks.ball(at, 17, lamp == board ? lemon : iron.darker(0.3), 1.5)
                    .text(std::to_string(lamp), around(at, 26), {.size = 20, .color = ink});
            }
            targets.put(marks).on(board);
        }
        mount.clip.put(targets, FeedingTray::targets).untouchable();

        ClipArt piece(5);
        piece.put(Picture().hitArea(box(around({}, 100)))).on(PathRules::empty);
        for (int kind = 2; kind <= 5; ++kind) piece.put(trayCreature(kind)).on(kind);
        const PathRules::Layout& start = PathRules::first().start;
        for (int number = 1; number <= PathRules::cells; ++number) {
            mount.clip.put(piece, FeedingTray::cellName(number))
                .at(cellCentre(grid, number), (cell - 4) / 100)
                .startsOn(start[number]);
        }

        // The arrows stand in a cross beside the tray.
        const Point pad{panelX, grid.bottom() - 70};
        const std::array<Point, 4> ways{Point{0, -48}, Point{48, 0}, Point{0, 48}, Point{-48, 0}};
        for (int direction = 1; direction <= 4; ++direction) {
            Picture arrow = Picture().ball({}, 23, seaGreen, 2);
            arrow.add(Picture().solid(svg("M-9 8L0-10L9 8z"), paper, 1.2), {}, 1, 90.0 * (direction - 1))
                .hitArea(box(around({}, 46)));
            mount.clip.put(arrow, FeedingTray::buttonName(direction)).at(pad + ways.at(direction - 1));
        }

        Picture goal;
        goal.recess(grid.inset(-6), deepWater.darker(0.4), 10);
        for (const PathRules::Target& target : PathRules::first().goal)
            goal.add(trayCreature(target.piece), cellCentre(grid, target.cell), (cell - 6) / 100);
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::zik::level26
