#include "levels/zik/level23/club_art.h"

#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/zik/level23/boards.h"

namespace vantorels::levels::zik::level23 {

using namespace art;

namespace {

// A set's colours: one to seven solid, eight black, and from nine on the first ones again, striped.
constexpr std::array<unsigned, 13> poolColours{0xE8C020, 0x2850B8, 0xC8302A, 0x6A3A9A, 0xE07020, 0x2A8A4A, 0x8A2A2A,
                                               0x202020, 0xE8C020, 0x2850B8, 0xC8302A, 0x6A3A9A, 0xE07020};
constexpr std::array<unsigned, 8> snookerColours{0xE8C828, 0x2A8A3A, 0x7A4A22, 0x2A5AC8, 0xE87AA8, 0x1A1A1A};

}  // namespace

Picture poolBall(int number) {
    const Material colour = painted(poolColours.at(number - 1));
    Picture ball;
    ball.ball({}, 46, colour, 2.5);
    // From nine on the balls are striped, so that no two read alike by colour alone. The band lies on the ball and
    // ends at its rim.
    if (number >= 9)
        ball.within(circle({}, 46), Picture().fill(box(around({}, 92, 40)), white.faded(0.9)))
            .stroke(circle({}, 46), ink, 2.5);
    ball.fill(circle({0, 0}, 22), white).stroke(circle({0, 0}, 22), ink.faded(0.5), 1.5);
    ball.text(std::to_string(number), around({0, 1}, 40, 34), {.size = 28, .color = rgb(0x141414)});
    return ball.glow(around({-16, -18}, 30, 22), white.faded(0.55));
}

Picture snookerBall(int value) {
    const bool coloured = value >= 2 && value <= 7;
    const Material colour = painted(coloured ? snookerColours.at(value - 2) : 0xC0201C);
    Picture ball;
    ball.ball({}, 46, colour, 2.5).glow(around({-16, -18}, 30, 22), white.faded(0.55));
    if (coloured)
        ball.fill(circle({}, 20), white)
            .text(std::to_string(value), around({0, 1}, 36, 30), {.size = 26, .color = rgb(0x141414)});
    return ball;
}

// ---- How each board is played, drawn below its goal on its card

namespace {

// An arrow in ink from left to right along the middle of the rule.
Picture arrow(double from, double to) {
    const std::string head =
        "M" + std::to_string(to - 14) + " -11L" + std::to_string(to) + " 0L" + std::to_string(to - 14) + " 11Z";
    return Picture().stroke(line({from, 0}, {to - 10, 0}), ink, 5).fill(svg(head), ink);
}

}  // namespace

Picture tableRule() {
    // The red balls step as the colours do, and only they are drawn stepping: on the goal the colours alone stand on
    // their spots, and the reds, which may end anywhere, read as fixed studs of the table without it.
    Picture spot;
    spot.fill(circle({}, 46), baize.dark).stroke(circle({}, 46), brass.base, 5);
    return stepRule(snookerBall(8), snookerBall(3), spot, paper.darker(0.1));
}

Picture trayRule() {
    // Drag a ball: it rolls through empty pockets and stops at the first ball or rail.
    Picture rule;
    rule.add(poolBall(1), {-110, 0}, 0.5).add(ui::pointingHand(1.1), {-104, 6}).add(arrow(-66, 40));
    rule.fill(circle({76, 0}, 23), baize.dark).stroke(circle({76, 0}, 23), ink, 2);
    return rule.plate(around({116, 0}, 12, 64), mahogany.lighter(0.1), 2, 1.2);
}

Fitting withRule(Fitting board, const Picture& rule) {
    return [board, rule](Mount& mount) {
        board.draw()(mount);
        const Rect goal = mount.goal.bounds();
        mount.goal.fit(rule, {goal.x, goal.bottom() + goal.h * 0.08, goal.w, goal.h * 0.3});
    };
}

// ---- Rooms

Place trophyBar() {
    Interior room{.wall = {Pattern::Damask, painted(0x5A2430)},
                  .floor = {Pattern::Boards, walnut.darker(0.1)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Panelling, mahogany.darker(0.2)},
                  .trim = mahogany,
                  .table = mahogany,
                  .light = rgb(0xFFD890),
                  .lamp = {280, 150},
                  .gloom = 0.78};
    room.dressing.add(wallShelf(mahogany, 220).picture, {400, 92}).add(bottles(160, 3), {400, 70});
    room.lamps.add(hangingLamp(60, painted(0x7A3020), rgb(0xFFD08A)), {260, 44});
    return interior(room);
}

Place baizeHall() {
    Interior room{.wall = {Pattern::Stripes, painted(0x28483A)},
                  .floor = {Pattern::Carpet, painted(0x4A2A2A)},
                  .ceiling = Ceiling::Plain,
                  .dado = Finish{Pattern::Panelling, walnut.darker(0.15)},
                  .trim = walnut,
                  .table = baize,
                  .light = rgb(0xFFF0C0),
                  .lamp = {360, 260},
                  .gloom = 0.86};
    room.lamps.add(hangingLamp(70, painted(0x2F6A44), rgb(0xFFF2C4)), {290, 44})
        .add(hangingLamp(70, painted(0x2F6A44), rgb(0xFFF2C4)), {430, 44});
    return interior(room);
}

Place cueRoom() {
    Interior room{.wall = {Pattern::Panelling, oak.darker(0.25)},
                  .floor = {Pattern::Parquet, oak},
                  .ceiling = Ceiling::Coffered,
                  .trim = walnut,
                  .table = walnut,
                  .light = rgb(0xFFE4B0),
                  .lamp = {420, 160},
                  .gloom = 0.74,
                  .back = leftCorner};
    room.lamps.add(sconce(rgb(0xFFE0A0)), {358, 96}).add(sconce(rgb(0xFFE0A0)), {606, 96});
    room.leftWall.add(framedIcon("pool-triangle", painted(0x2F5A3A), 60, 70), {60, 150});
    room.dressing.add(carpet(painted(0x5A2A22), 360, 70), {430, 440});
    return interior(room);
}

Place managersOffice() {
    Interior room{.wall = {Pattern::Stripes, painted(0x4A3A5A)},
                  .floor = {Pattern::Parquet, walnut.lighter(0.05)},
                  .ceiling = Ceiling::Plain,
                  .dado = Finish{Pattern::Panelling, walnut.darker(0.1)},
                  .trim = walnut,
                  .table = leather,
                  .light = rgb(0xFFE8B8),
                  .lamp = {300, 180},
                  .gloom = 0.76,
                  .back = rightCorner};
    room.dressing.add(window({.width = 90, .height = 120, .frame = walnut}), {480, 150});
    room.lamps.add(hangingLamp(66, painted(0x8A6A2A), rgb(0xFFE8B0)), {300, 44});
    return interior(room);
}

Furniture billiardTable(double width) {
    const double h = 86;
    Picture table;
    table.contactShadow({0, 0}, width * 1.05);
    for (const double x : {-0.42, -0.14, 0.14, 0.42})
        table.plate(around({x * width, -30}, 20, 60), mahogany.darker(0.1), 4);
    table.plate({-width / 2, -h, width, 30}, mahogany, 8, 2.5);
    table.fill(box({-width / 2 + 10, -h - 10, width - 20, 12}, 4), baize.base)
        .stroke(line({-width / 2 + 14, -h - 9}, {width / 2 - 14, -h - 9}), baize.light, 2);
    for (const double x : {-0.5, 0.0, 0.5}) table.fill(circle({x * (width - 20), -h - 4}, 6), ink);
    return {.picture = table, .surfaces = {{{-width / 2 + 20, -h - 10}, {width / 2 - 20, -h - 10}}}};
}

// ---- The snooker table

Prop snookerTop() {
    const Rect top = around({0, -40}, 460, 300);
    const Rect drawer = around({0, 170}, 320, 70);
    Picture body;
    body.dropShadow(box(top.inset(-26), 22), 6).plate(top.inset(-26), mahogany, 22, 2.5).recess(top, baize, 6, 2);
    for (const Point pocket : {top.at(0, 0), top.at(0.5, 0), top.at(1, 0), top.at(0, 1), top.at(0.5, 1), top.at(1, 1)})
        body.ball(pocket, 15, ebony, 1.5);
    // The scorer's drawer in the cushion rail below, which the table lets out once its colours are on their spots.
    body.plate(drawer.inset(-14), mahogany.darker(0.15), 10, 2).recess(drawer, ebony, 6);
    Picture front;
    front.plate(drawer, mahogany, 6, 2).plate(around(drawer.centre(), 60, 14), brass, 6, 1.5);
    return {.body = body,
            .contents = Picture().plate(drawer.inset(4), paper, 4, 1.5),
            .leaves = {{.picture = front, .hinge = drawer.at(0.5, 1), .open = {.scaleY = 0.05}}},
            .face = top.inset(16),
            .faceOnLeaf = false,
            .cavity = drawer.inset(8),
            .trim = brass};
}

// ---- The ball tray

namespace {

constexpr Rect trayArea = around({}, 480, 250);

Rect pocketBox(const Rect& area, int pocket) {
    return area.cell(pocket - 1, TrayRules::columns, TrayRules::rows);
}

}  // namespace

Fitting ballTray() {
    return [](Mount& mount) {
        const auto& tray = mount.puzzle<BallTray>();
        const Rect area = mount.area;
        const double cell = std::min(area.w / TrayRules::columns, area.h / TrayRules::rows);
        const Rect grid = around(area.centre(), cell * TrayRules::columns, cell * TrayRules::rows);
        const double ball = cell * 0.74;
        const double rail = cell * 0.1;

        Picture floor;
        floor.recess(grid.inset(-cell * 0.08), baize.darker(0.25), 10, 2);
        for (int pocket = 1; pocket <= 18; ++pocket) {
            const Rect at = pocketBox(grid, pocket);
            floor.fill(circle(at.centre(), ball * 0.52), baize.dark.faded(0.7));
            // The row that the balls belong in: each pocket shows its number.
            if (pocket <= 10)
                floor.text(std::to_string(pocket - 0), around(at.centre(), ball * 0.6, ball * 0.5),
                           {.size = ball * 0.4, .color = baize.light.faded(0.8)});
        }
        mount.clip.put(floor);

        // The rails: the frame round the tray, and the bars between pockets that are not linked.
        Picture rails;
        const Rect outer = grid.inset(-cell * 0.14);
        for (const Rect side :
             {Rect{outer.x, outer.y, outer.w, rail}, Rect{outer.x, outer.bottom() - rail, outer.w, rail},
              Rect{outer.x, outer.y, rail, outer.h}, Rect{outer.right() - rail, outer.y, rail, outer.h}})
            rails.plate(side, mahogany.lighter(0.1), 2, 1.2);
        for (const auto& [a, b] : tray.rules().rails()) {
            const Rect first = pocketBox(grid, a);
            const Rect second = pocketBox(grid, b);
            const bool across = first.y == second.y;
            const Point middle = (first.centre() + second.centre()) * 0.5;
            const Rect bar = across ? around(middle, rail, cell * 0.96) : around(middle, cell * 0.96, rail);
            rails.plate(bar, mahogany.lighter(0.1), 2, 1.2);
        }
        mount.clip.put(rails, BallTray::railsName).untouchable();

        std::vector<Picture> faces{Picture()};
        for (int number = 1; number <= 10; ++number) faces.push_back(poolBall(number));
        ClipArt tile = flipbook(faces);
        tile.put(Picture().hitArea(box(around({}, 100))));
        ClipArt tiles;
        for (int pocket = 1; pocket <= 18; ++pocket) {
            tiles.put(tile, tray.tileName(pocket))
                .at(posed(pocketBox(grid, pocket).centre(), ball / 100))
                .startsOn(tray.start()[pocket - 1]);
        }
        mount.clip.put(tiles);

        mount.goal = Picture();
        for (int pocket = 1; pocket <= 10; ++pocket)
            mount.goal.add(poolBall(pocket), pocketBox(grid, pocket).centre(), ball / 100);
        mount.hint = Picture().add(floor).add(mount.goal);
        const Rect goal = mount.goal.bounds();
        mount.goal.fit(trayRule(), {goal.x, goal.bottom() + goal.h * 0.12, goal.w, goal.h * 0.9});
    };
}

Prop trayCabinet(const Picture& clue) {
    const Rect shell = around({0, 0}, 580, 430);
    const Rect window = trayWindow();
    Picture body;
    body.dropShadow(box(shell, 14), 5).plate(shell, walnut, 14, 2.5).recess(shell.inset(14), walnut.darker(0.3), 8);
    body.recess(window.inset(-6), ebony, 6).plate(around({-170, 150}, 130, 96), steel.darker(0.2), 8, 2);
    Picture shutter;
    shutter.plate(window, mahogany, 6, 2);
    for (int slat = 1; slat < 4; ++slat)
        shutter.stroke(
            line({window.x + 6, window.y + window.h * slat / 4}, {window.right() - 6, window.y + window.h * slat / 4}),
            ink.faded(0.5), 2);
    Prop prop{.body = body,
              .contents = Picture().plate(window, paper, 6, 1.5),
              .leaves = {{.picture = shutter, .hinge = window.at(0.5, 0), .open = {.scaleY = 0.05}}},
              .face = around({0, -56}, 520, 280),
              .faceOnLeaf = false,
              .cavity = window.inset(8),
              .trim = brass};
    return prop.showing(clue);
}

Rect leverSlot() {
    return around({-170, 150}, 110, 86);
}

Rect trayWindow() {
    return around({110, 150}, 300, 92);
}

}  // namespace vantorels::levels::zik::level23
