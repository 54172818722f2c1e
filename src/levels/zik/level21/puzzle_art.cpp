#include "levels/zik/level21/puzzle_art.h"

#include "art/kit.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level21/puzzles.h"

namespace vantorels::levels::zik::level21 {
namespace {

using namespace art;

constexpr double pitch = 42;
constexpr Rect flagGrid = around({8, 0}, pitch* FlagBoard::columns, pitch* FlagBoard::rows);

Point flagPlace(int position) {
    return flagGrid.cell(position - 1, FlagBoard::columns, FlagBoard::rows).centre();
}

// Each cord is told by its mark, on its button and on the two flags it joins.
Picture cordMark(int cord) {
    constexpr std::array outlines{Outline::Round, Outline::Triangle, Outline::Square, Outline::Diamond, Outline::Star};
    const std::array<Material, 5> paints{ruby, amber, emerald, sapphire, amethyst};
    return tile(outlines.at(cord), paints.at(cord));
}

Picture rowArrow() {
    return Picture().ball({}, 17, paper, 1.5).fill(svg("M-7-9L9 0L-7 9z"), ink);
}

Symbols lensFaces() {
    return counters(shapes(6), brass);
}

}  // namespace

Fitting flagBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<FlagBoard>();
        const Point middle = mount.area.centre();
        const Symbols faces = squareTiles(nautical(6), paper);
        Picture ground;
        ground.recess(mount.area, ebony, 10)
            .plate(around(middle + flagGrid.centre(), flagGrid.w + 10, flagGrid.h + 10), brass, 6);
        mount.clip.put(ground);

        const ClipArt flag = flipbook(faces);
        for (int position = 1; position <= FlagBoard::columns * FlagBoard::rows; ++position) {
            mount.clip.put(flag, puzzle.tileName(position))
                .at(posed(middle + flagPlace(position), (pitch - 4) / 100))
                .startsOn(puzzle.start()[position - 1]);
        }
        Picture marks;
        for (int line = FlagBoard::rows; line < std::ssize(puzzle.rules().rings); ++line) {
            for (const int position : puzzle.rules().rings[line])
                marks.add(cordMark(line - FlagBoard::rows), middle + flagPlace(position) + Point{13, -13}, 0.17);
        }
        mount.clip.put(marks, FlagBoard::cordMarks).untouchable();
        for (int row = 1; row <= FlagBoard::rows; ++row) {
            const Point at = middle + Point{flagGrid.right() + 24, flagPlace(row * FlagBoard::columns).y};
            mount.clip.put(rowArrow().hitArea(box(around({}, 40))), puzzle.buttonName(row)).at(at);
        }
        for (int cord = 0; cord < 5; ++cord) {
            const Point at = middle + Point{flagGrid.x - 28, flagGrid.y + 20 + 52.0 * cord};
            Picture button = Picture().ball({}, 19, paper, 1.5).add(cordMark(cord), {}, 0.26);
            mount.clip.put(button.hitArea(box(around({}, 42))), puzzle.buttonName(FlagBoard::rows + 1 + cord)).at(at);
        }
        // The goal: every row one flag, in this order from the top.
        Picture goal;
        for (int row = 0; row < FlagBoard::rows; ++row) {
            for (int column = 0; column < FlagBoard::columns; ++column) {
                goal.add(faces.at(puzzle.goal()[row * FlagBoard::columns] - 1),
                         flagPlace(row * FlagBoard::columns + column + 1), (pitch - 4) / 100);
            }
        }
        mount.goal = Picture().recess(flagGrid.inset(-6), ebony, 8).add(goal);
        mount.hint = mount.goal;
    };
}

Subject lampCarriage() {
    constexpr double step = LampCarriage::step;
    const Rect panel = around({}, 640, 390);
    Prop frame{.face = panel.inset(10), .cavity = around({}, 220, 120), .trim = gold};
    frame.body.dropShadow(box(panel, 18)).plate(panel, painted(0x3B4A52), 18, 2.5);
    const auto draw = [](Mount& mount) {
        const Symbols faces = lensFaces();
        const ClipArt lens = flipbook(faces);
        const CarriageRules start;
        const auto columnX = [](int column) { return step * (column - 3); };
        Picture rails;
        for (const double y : {-35.0, 35.0}) rails.roller(box(around({0, y}, 5 * step, 8), 3), steel, 1.2);
        rails.roller(box(around({0, 0}, 5 * step + 20, 14), 4), iron, 1.5);
        mount.clip.put(rails);
        for (int column = 1; column <= CarriageRules::columns; ++column) {
            const double x = columnX(column);
            mount.clip.put(lens, LampCarriage::wheelName(column))
                .at(posed({x, -100}, 0.5))
                .startsOn(start.pictures[column]);
            mount.clip.put(lens, LampCarriage::wheelName(column + 7))
                .at(posed({x, 100}, 0.5))
                .startsOn(start.pictures[column + 7]);
            const Picture swap =
                Picture().ball({}, 21, paper, 1.5).icon("cycle", around({}, 26), ink).hitArea(box(around({}, 44)));
            mount.clip.put(swap, LampCarriage::buttonName(column + 2)).at({x, -158});
            mount.clip.put(swap, LampCarriage::buttonName(column + 7)).at({x, 158});
        }
        const double x = columnX(1);
        mount.clip.put(Picture().plate(around({}, 70, 150), brass, 10, 2), LampCarriage::riders[2]).at({x, 0});
        mount.clip.put(lens, LampCarriage::riders[0]).at(posed({x, -38}, 0.5)).startsOn(start.pictures[6]);
        mount.clip.put(lens, LampCarriage::riders[1]).at(posed({x, 38}, 0.5)).startsOn(start.pictures[7]);
        for (const bool right : {true, false}) {
            Picture arrow = Picture().ball({}, 21, ruby, 1.5);
            arrow.add(Picture().solid(svg("M-8-10L10 0L-8 10z"), paper, 1), {}, 1, right ? 0 : 180)
                .hitArea(box(around({}, 44)));
            mount.clip.put(arrow, right ? "n1" : "n2").at({x + (right ? 50.0 : -50.0), 0});
        }
        // The keeper's page gives the setting; until it has been read, the card beside the panel asks for it.
        mount.goal = carriageGoal();
        mount.hint = mount.goal;
    };
    return {frame, Fitting(draw)};
}

Picture carriageGoal() {
    const Symbols faces = lensFaces();
    Picture page;
    for (int column = 1; column <= CarriageRules::columns; ++column) {
        page.add(faces.at(CarriageRules::goal[column] - 1), {58.0 * (column - 3), -40}, 0.5);
        page.add(faces.at(CarriageRules::goal[column + 7] - 1), {58.0 * (column - 3), 40}, 0.5);
    }
    return page.stroke(line({-150, 0}, {150, 0}), ink, 2);
}

}  // namespace vantorels::levels::zik::level21
