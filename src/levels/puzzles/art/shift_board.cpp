#include "levels/puzzles/art/shift_board.h"

#include <algorithm>

#include "levels/puzzles/shift.h"

namespace vantorels::levels {
namespace {

using namespace art;
using Way = ShiftRules::Way;

constexpr double frameWidth = 6;  // of the frame that a tile board has round its grid

// It points up, and is 100 units across.
Picture arrowButton(const Material& trim) {
    return Picture()
        .solid(polygon({{0, -32}, {36, 6}, {15, 6}, {15, 30}, {-15, 30}, {-15, 6}, {-36, 6}}), trim.lighter(), 4)
        .hitArea(box(around({}, 100)));
}

Pose buttonPose(Way way, int line, const Rect& grid, double cell) {
    const Point along = Point{grid.x, grid.y} + Point{cell, cell} * (line + 0.5);
    const double beyond = frameWidth + cell / 2;
    switch (way) {
        case Way::Up: return posed({along.x, grid.y - beyond}, cell / 100);
        case Way::Down: return posed({along.x, grid.bottom() + beyond}, cell / 100, 180);
        case Way::Left: return posed({grid.x - beyond, along.y}, cell / 100, -90);
        case Way::Right: break;
    }
    return posed({grid.right() + beyond, along.y}, cell / 100, 90);
}

}  // namespace

Rect shiftGrid(const Shift& puzzle, const Rect& face) {
    const ShiftRules& rules = puzzle.rules();
    const ShiftButtons& buttons = puzzle.buttons();
    // Each side that has buttons takes the room of one more line.
    const auto room = [&](Way way) { return buttons.names.contains(way) ? 1.0 : 0.0; };
    const Rect free = face.inset(frameWidth);
    const double cell = std::min(free.w / (rules.columns + room(Way::Left) + room(Way::Right)),
                                 free.h / (rules.rows() + room(Way::Up) + room(Way::Down)));
    const Point offCentre{room(Way::Left) - room(Way::Right), room(Way::Up) - room(Way::Down)};
    return around(free.centre() + offCentre * (cell / 2), cell * rules.columns, cell * rules.rows());
}

Fitting shiftBoard(Symbols faces) {
    return [faces = std::move(faces)](Mount& mount) {
        const auto& puzzle = mount.puzzle<Shift>();
        const ShiftRules& rules = puzzle.rules();
        const ShiftButtons& buttons = puzzle.buttons();
        const Rect grid = shiftGrid(puzzle, mount.area);
        const double cell = grid.w / rules.columns;

        mount.area = grid.inset(-frameWidth);
        tileBoard({.faces = faces, .columns = rules.columns}).draw()(mount);
        for (const auto& [way, name] : buttons.names) {
            for (int line = 0; line < rules.lines(way); ++line)
                mount.clip.put(arrowButton(mount.trim), buttons.name(way, line)).at(buttonPose(way, line, grid, cell));
        }
    };
}

}  // namespace vantorels::levels
