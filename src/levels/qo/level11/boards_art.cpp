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
    return centre + polar(radius, 60.0 * (piece - 1) - 30);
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
        // Three wheels in a row, far enough apart that the two pieces each button joins stand clear on either side of
        // it in one brass window; the cards below hang from their buttons and list the pairs each one lights.
        const double scale = std::clamp((area.w - 92) / 476, 0.5, 1.0);
        const double radius = 54 * scale;
        const double apart = 2 * radius + 48 * scale + 40;
        const double rim = radius + 28 * scale;
        const Point middle{area.x + area.w / 2, area.y + rim + 10};
        const Point centres[3]{middle - Point{apart, 0}, middle, middle + Point{apart, 0}};
        const Point between[2]{(centres[0] + centres[1]) * 0.5, (centres[1] + centres[2]) * 0.5};
        Picture ground = Picture().recess(area, painted(0x262A30), 8);
        for (const Point& centre : centres)
            ground.solid(circle(centre, rim), tarmac, 2).stroke(circle(centre, radius), steel.dark, 3);
        const double window = apart - 2 * radius + 52 * scale;
        for (const Point& at : between)
            ground.plate(around(at, window + 10, 56 * scale + 10), brass.darker(0.25), 28 * scale + 5, 2)
                .recess(around(at, window, 56 * scale), painted(0x1C2026), 28 * scale, 1);
        const Picture bolt = Picture().ball({}, 13, hazard, 1.5).icon("lightning-frequency", around({}, 16), ink);
        const double cardWidth = std::min(212.0, area.w / 2 - 10);
        const double cardTop = middle.y + rim + 18;
        const double rowHeight = std::min(46.0, (area.y + area.h - cardTop - 50) / 4);
        // One row a pair, laid out as the pieces stand at the button: the two that face each other across it, then the
        // middle wheel's piece lit.
        const auto legend = [&](int side) {
            std::vector<const WheelRules::Transfer*> rows;
            for (const WheelRules::Transfer& transfer : WheelRules::transfers())
                if ((side == 1) == (transfer.outer == 3)) rows.push_back(&transfer);
            const double height = rowHeight * static_cast<double>(rows.size()) + 40;
            const Point at{area.x + area.w * (side == 1 ? 0.25 : 0.75), cardTop + height / 2};
            ground.stroke(line(between[side - 1], {between[side - 1].x, cardTop + 8}), brass.dark, 4);
            Picture card = Picture()
                               .plate(around({}, cardWidth, height), paper, 6, 1.5)
                               .add(bolt, {between[side - 1].x - at.x, -height / 2 + 20});
            const double fit = rowHeight / 46 * 0.78;
            for (std::size_t n = 0; n < rows.size(); ++n) {
                const double y = -height / 2 + 40 + rowHeight * (static_cast<double>(n) + 0.5);
                const Picture outer = wheelPiece(symbols[rows[n]->outerSymbol - 1], false);
                const Picture inner = wheelPiece(symbols[rows[n]->innerSymbol - 1], false);
                const double x = -cardWidth / 2 + 28;
                const double step = (cardWidth - 56) / 4;
                card.add(side == 1 ? outer : inner, {x, y}, fit)
                    .add(side == 1 ? inner : outer, {x + step * 1.25, y}, fit)
                    .text("→", around({x + step * 2.6, y}, 30, 30), {.size = 22, .color = ink, .bold = true})
                    .add(wheelPiece(symbols[rows[n]->innerSymbol - 1], true), {x + step * 4, y}, fit);
            }
            ground.add(card, at);
        };
        legend(1);
        legend(2);
        mount.clip.put(ground);
        const Picture spent = Picture().ball({}, 24, tarmac.darker(0.3), 1.5).hitArea(circle({}, 26));
        for (int wheel = 0; wheel < 3; ++wheel) {
            std::vector<Picture> faces;
            for (const Picture& symbol : symbols) faces.push_back(wheelPiece(symbol, false));
            if (wheel == 1) {
                for (const Picture& symbol : symbols) faces.push_back(wheelPiece(symbol, true));
            } else {
                for (int n = 0; n < 6; ++n) faces.push_back(spent);
            }
            for (int piece = 1; piece <= 6; ++piece)
                mount.clip.put(flipbook(faces), WheelPanel::piece(6 * wheel + piece))
                    .at(onWheel(centres[wheel], radius, piece), scale)
                    .startsOn(piece)
                    .untouchable();
            mount.clip
                .put(Picture()
                         .ball({}, 22, brass, 2)
                         .ball({}, 18, steel)
                         .icon("clockwise-rotation", around({}, 24), ink)
                         .hitArea(circle({}, 24)),
                     WheelPanel::turn(wheel + 1))
                .at(centres[wheel], scale);
        }
        for (int side = 0; side < 2; ++side)
            mount.clip
                .put(Picture().ball({}, 18, hazard, 2).add(bolt, {}, 1.2).hitArea(circle({}, 22)),
                     WheelPanel::sides[side])
                .at(between[side]);
        // What is wanted: the middle wheel all lit; the outer wheels only give, whatever is left on them.
        Picture goal;
        for (int wheel = 0; wheel < 3; ++wheel) {
            const Point centre{(wheel - 1) * apart, 0};
            goal.solid(circle(centre, rim), tarmac, 2).stroke(circle(centre, radius), steel.dark, 3);
            for (int piece = 1; piece <= 6; ++piece)
                goal.add(wheel == 1 ? wheelPiece(symbols[piece - 1], true) : spent, onWheel(centre, radius, piece),
                         scale);
        }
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
                .at(pad + steps[way], 1, 90.0 * way + 180);
        Picture goal = ground;
        for (int pair = 0; pair < 4; ++pair)
            for (const int cell : MazeRules::pairs()[pair].goal) goal.add(faces[pair + 1], cellAt(cell));
        mount.goal = goal;
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::qo::level11
