#include <algorithm>
#include <numbers>

#include "levels/qo/level11/art.h"
#include "levels/qo/level11/room.h"
#include "levels/qo/level11/yard_puzzles.h"

namespace vantorels::levels::qo::level11 {

using namespace art;

namespace {

constexpr TextStyle bold{.size = 20, .color = ink, .bold = true};

Picture keyCap(std::string_view label, const Material& cap, double width = 40) {
    return Picture()
        .plate(around({}, width, 38), cap, 6, 1.2)
        .text(std::string(label), around({}, width - 6, 30), bold)
        .hitArea(box(around({}, width + 4, 42)));
}

// The six symbols of the wheels, each with its own outline so that colour is never the only difference.
Symbols wheelSymbols() {
    return iconSymbols({"spanner", "screwdriver", "claw-hammer", "drill", "monkey-wrench", "hand-saw"},
                       {truckRed, oilBlue, hazard, emerald, silver, copper});
}

Picture wheelPiece(const Picture& symbol, bool lit) {
    Picture piece = Picture().ball({}, 24, lit ? lemon.lighter(0.2) : tarmac.lighter(0.2), 1.5);
    if (lit) piece.glow(around({}, 64, 64), lemon.light.faded(0.5));
    return piece.add(symbol, {}, 0.36).hitArea(circle({}, 26));
}

Point onWheel(Point centre, double radius, int piece) {
    // Piece 3 faces right and piece 6 left, where the transfer buttons stand between the wheels.
    return centre + polar(radius, 60.0 * (piece - 1) - 30 - 90);
}

}  // namespace

Fitting digitBoard() {
    return [](Mount& mount) {
        const DigitPad& pad = mount.puzzle<DigitPad>();
        const Rect area = mount.area;
        mount.clip.put(Picture().recess(area, painted(0x1E2630), 8));
        std::vector<Picture> digits{Picture().recess(around({}, 26, 36), painted(0x0E1A14), 4)};
        for (char digit = '0'; digit <= '9'; ++digit)
            digits.push_back(Picture()
                                 .recess(around({}, 26, 36), painted(0x0E1A14), 4)
                                 .text(std::string(1, digit), around({}, 24, 32),
                                       {.size = 24, .color = rgb(0x9CF07C), .bold = true}));
        const Point display = area.at(0.5, 0.12);
        const double middle = (pad.places() + 1) / 2.0;
        for (int n = 1; n <= pad.places(); ++n)
            mount.clip.put(flipbook(digits), DigitPad::place(n))
                .at(display + Point{30.0 * (n - middle), 0})
                .untouchable();
        const double reach = 30.0 * pad.places();
        mount.clip
            .put(flipbook({Picture(), Picture().text("…", around({}, 30, 34),
                                                     {.size = 24, .color = rgb(0x9CF07C), .bold = true})}),
                 DigitPad::more)
            .at(display + Point{reach / 2 + 20, 0})
            .untouchable();
        mount.clip
            .put(flipbook({Picture(), Picture()
                                          .glow(around({}, reach + 60, 70), emerald.light.faded(0.5))
                                          .stroke(box(around({}, reach + 12, 48), 8), emerald.light, 3)}),
                 DigitPad::accepted)
            .at(display)
            .untouchable();
        // Three keys to a row, with the clear key and the enter key either side of the 0; they shrink to leave a gap
        // between rows as well as between columns.
        const auto keyAt = [&area](int row, int column) { return area.at(0.36 + 0.14 * column, 0.32 + 0.19 * row); };
        const double keyScale = std::min({1.0, area.w * 0.14 * 0.88 / 44, area.h * 0.19 * 0.88 / 42});
        for (int key = 1; key <= 10; ++key) {
            const int place = key == 10 ? 10 : key - 1;  // 0 sits below the 8
            const int row = key == 10 ? 3 : place / 3;
            const int column = key == 10 ? 1 : place % 3;
            mount.clip.put(keyCap(std::string(1, DigitPad::digit(key)), paper), DigitPad::key(key))
                .at(keyAt(row, column), keyScale);
        }
        mount.clip.put(keyCap("C", truckRed), DigitPad::reset).at(keyAt(3, 0), keyScale);
        mount.clip.put(keyCap("⏎", emerald), DigitPad::enter).at(keyAt(3, 2), keyScale);
        Picture goal = Picture().recess(around({}, reach + 20, 44), painted(0x0E1A14), 6);
        goal.text(pad.code(), around({}, reach, 36), {.size = 24, .color = rgb(0x9CF07C), .bold = true});
        mount.goal = goal;
        mount.hint = goal;
    };
}

Fitting wheelBoard() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        const Symbols symbols = wheelSymbols();
        const double radius = std::min(area.w / 8.4, area.h / 3.2);
        const Point centres[3]{area.at(0.5, 0.4) - Point{radius * 2.7, 0}, area.at(0.5, 0.4),
                               area.at(0.5, 0.4) + Point{radius * 2.7, 0}};
        Picture ground = Picture().recess(area, painted(0x262A30), 8);
        for (const Point& centre : centres)
            ground.solid(circle(centre, radius + 26), tarmac, 2).stroke(circle(centre, radius), steel.dark, 3);
        // The partners that each button joins: the outer symbol above, the middle one it lights below.
        const auto legend = [&](Point at, int side) {
            Picture card = Picture().plate(around({}, 150, 84), paper, 6, 1.5);
            int row = 0;
            for (const WheelRules::Transfer& transfer : WheelRules::transfers()) {
                if ((side == 1) != (transfer.outer == 3)) continue;
                const double x = -54.0 + 36 * row++;
                card.add(symbols[transfer.outerSymbol - 1], {x, -20}, 0.26)
                    .text("↓", around({x, 4}, 20, 18), {.size = 14, .color = ink, .bold = true})
                    .add(symbols[transfer.innerSymbol - 1], {x, 26}, 0.26);
            }
            ground.add(card, at);
        };
        legend(area.at(0.3, 0.86), 1);
        legend(area.at(0.7, 0.86), 2);
        mount.clip.put(ground);
        for (int wheel = 0; wheel < 3; ++wheel) {
            std::vector<Picture> faces;
            for (const Picture& symbol : symbols) faces.push_back(wheelPiece(symbol, false));
            if (wheel == 1) {
                for (const Picture& symbol : symbols) faces.push_back(wheelPiece(symbol, true));
            } else {
                const Picture spent = Picture().ball({}, 24, tarmac.darker(0.3), 1.5).hitArea(circle({}, 26));
                for (int n = 0; n < 6; ++n) faces.push_back(spent);
            }
            for (int piece = 1; piece <= 6; ++piece)
                mount.clip.put(flipbook(faces), WheelPanel::piece(6 * wheel + piece))
                    .at(onWheel(centres[wheel], radius, piece))
                    .startsOn(piece)
                    .untouchable();
            mount.clip
                .put(Picture()
                         .ball({}, 22, brass, 2)
                         .ball({}, 18, steel)
                         .icon("clockwise-rotation", around({}, 24), ink)
                         .hitArea(circle({}, 24)),
                     WheelPanel::turn(wheel + 1))
                .at(centres[wheel]);
        }
        const Point between[2]{(centres[0] + centres[1]) * 0.5, (centres[1] + centres[2]) * 0.5};
        for (int side = 0; side < 2; ++side)
            mount.clip
                .put(Picture()
                         .ball({}, 18, hazard, 2)
                         .icon("lightning-frequency", around({}, 22), ink)
                         .hitArea(circle({}, 22)),
                     WheelPanel::sides[side])
                .at(between[side]);
        Picture goal;
        for (int piece = 1; piece <= 6; ++piece) goal.add(wheelPiece(symbols[piece - 1], true), onWheel({}, 60, piece));
        mount.goal = goal;
        mount.hint = goal;
    };
}

Fitting pairMazeBoard() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        // Where each cell lies, worked out from the maze's passages; the little region sits in the big one's corner.
        static constexpr std::array<std::array<int, 2>, MazeRules::cells> places{{
            {3, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},  {10, 0}, {1, 1}, {2, 1},  {3, 1},  {5, 1},  {6, 1},
            {7, 1},  {8, 1},  {9, 1},  {10, 1}, {0, 2},  {1, 2},  {3, 2},  {5, 2}, {10, 2}, {11, 2}, {1, 3},  {3, 3},
            {5, 3},  {9, 3},  {10, 3}, {11, 3}, {1, 4},  {3, 4},  {4, 4},  {5, 4}, {9, 4},  {10, 4}, {11, 4}, {10, 5},
            {0, 5},  {1, 5},  {2, 5},  {3, 5},  {9, 6},  {10, 6}, {12, 6}, {0, 6}, {1, 6},  {3, 6},  {4, 6},  {9, 7},
            {10, 7}, {11, 7}, {12, 7}, {4, 7},  {12, 8}, {1, 8},  {2, 8},  {3, 8}, {4, 8},  {5, 8},  {6, 8},  {7, 8},
        }};
        const Rect grid{area.x + 6, area.y + 6, area.w - 130, area.h - 12};
        const double size = std::min(grid.w / 13, grid.h / 9);
        const auto cellAt = [&](int cell) {
            return Point{grid.x + size * (places[cell - 1][0] + 0.5), grid.y + size * (places[cell - 1][1] + 0.5)};
        };
        const Material tints[4]{truckRed, oilBlue, hazard, emerald};
        const char* marks[4]{"triangle-target", "plain-square", "star-formation", "plain-circle"};
        Picture ground = Picture().recess({grid.x - 4, grid.y - 4, size * 13 + 8, size * 9 + 8}, painted(0x1A1E24), 6);
        for (int cell = 1; cell <= MazeRules::cells; ++cell)
            for (const MazeRules::Way way : {MazeRules::Right, MazeRules::Down})
                if (const int next = MazeRules::next(cell, way))
                    ground.stroke(line(cellAt(cell), cellAt(next)), steel.base, size * 0.34);
        for (int cell = 1; cell <= MazeRules::cells; ++cell)
            ground.recess(around(cellAt(cell), size - 6, size - 6), painted(0x2E343C), 3, 0.8);
        for (int pair = 0; pair < 4; ++pair)
            for (const int cell : MazeRules::pairs()[pair].goal)
                ground.stroke(box(around(cellAt(cell), size - 8, size - 8), 3), tints[pair].light, 2.5)
                    .icon(marks[pair], around(cellAt(cell), size * 0.4), tints[pair].base.faded(0.6));
        mount.clip.put(ground);
        std::vector<Picture> faces{Picture()};
        for (int pair = 0; pair < 4; ++pair)
            faces.push_back(
                Picture().ball({}, size * 0.38, tints[pair], 1.2).icon(marks[pair], around({}, size * 0.4), ink));
        const MazeRules::Tokens start = MazeRules::start();
        for (int cell = 1; cell <= MazeRules::cells; ++cell) {
            int frame = 1;
            for (int token = 0; token < 8; ++token)
                if (start[token] == cell) frame = MazeRules::pairs()[token / 2].colour;
            mount.clip.put(flipbook(faces), PairMaze::cell(cell)).at(cellAt(cell)).startsOn(frame).untouchable();
        }
        const double right = grid.x + size * 13 + 60;
        for (int pair = 1; pair <= 4; ++pair) {
            const Picture chip =
                Picture().ball({}, 17, tints[pair - 1], 1.5).icon(marks[pair - 1], around({}, 18), ink);
            mount.clip
                .put(
                    flipbook(
                        {Picture().plate(around({}, 44, 44), tarmac, 8, 1.5).add(chip).hitArea(box(around({}, 46, 46))),
                         Picture()
                             .glow(around({}, 70, 70), lemon.light.faded(0.6))
                             .plate(around({}, 44, 44), lemon, 8, 1.5)
                             .add(chip)
                             .hitArea(box(around({}, 46, 46)))}),
                    PairMaze::selector(pair))
                .at({right - 24 + 48.0 * ((pair - 1) % 2), area.y + 40 + 48.0 * ((pair - 1) / 2)});
        }
        const Point pad{right, area.y + area.h * 0.7};
        const Point steps[4]{{0, -34}, {34, 0}, {0, 34}, {-34, 0}};
        for (int way = 0; way < 4; ++way)
            mount.clip
                .put(
                    Picture().ball({}, 16, steel, 1.5).icon("plain-arrow", around({}, 20), ink).hitArea(circle({}, 20)),
                    PairMaze::arrow(way))
                .at(pad + steps[way], 1, 90.0 * way - 90);
        Picture goal = ground;
        for (int pair = 0; pair < 4; ++pair)
            for (const int cell : MazeRules::pairs()[pair].goal) goal.add(faces[pair + 1], cellAt(cell));
        mount.goal = goal;
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::qo::level11
