#include "art/props/parts.h"
#include "art/ui.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/qo/level06/art.h"
#include "levels/qo/level06/dam_puzzles.h"

namespace vantorels::levels::qo::level06 {

using namespace art;

namespace {

const TextStyle bold{.size = 20, .color = ink, .bold = true};

// Each colour of the tally has a sign of its own, so that colour is never the only difference.
struct Tint {
    Material material;
    std::string_view sign;
};
const Tint tints[]{{ruby, "fire"}, {emerald, "oak-leaf"}, {lemon, "sun"}, {sapphire, "water-drop"}};

Picture toggleFace(const Tint& tint, bool up) {
    Picture face = Picture().recess(around({}, 56, 78), ebony, 8);
    const Rect cap = around({0, up ? -12.0 : 12.0}, 46, 40);
    face.plate(cap, up ? tint.material : tint.material.darker(0.55), 6, 1.5)
        .icon(tint.sign, around(cap.centre(), 26), up ? ink : tint.material.darker(0.7).dark);
    return face.hitArea(box(around({}, 56, 78)));
}

// A colour's count beside the count it wants: pale while short of it, green and ticked once it is met, red and
// crossed once it has gone past, which no further press can mend.
// Without its power the counter is dark: an unlit screen shows no count, so that nothing on it reads as taken.
Picture counterFace(int count, int goal, bool powered = true) {
    if (!powered) return Picture().recess(around({}, 96, 38), painted(0x0C100E), 4);
    Picture face = Picture().recess(around({}, 96, 38), painted(0x1E2A22), 4);
    const std::string tally = std::to_string(count) + "/" + std::to_string(goal);
    if (count == goal || count > goal) {
        // The tick and the cross are drawn, beside the count.
        const Color color = rgb(count > goal ? 0xF05A40 : 0x9CF07C);
        face.add(ui::sign(count > goal ? ui::Sign::Close : ui::Sign::Tick, color), {-30, 0}, 0.2);
        return face.text(tally, around({12, 0}, 66, 32), {.size = 20, .color = color, .bold = true});
    }
    return face.text(tally, around({}, 90, 32), {.size = 20, .color = rgb(0xE8E0B0), .bold = true});
}

// The lamp that says whether the panel has its chip, on a strip beside the panel: dark under a dim picture of the chip
// until the chip sits in its slot, then lit below the chip's badge.
ClipArt chipLamp() {
    const Picture motif = icon("circuitry", silver);
    const auto face = [&motif](bool lit) {
        Picture lamp = Picture().plate(around({}, 64, 150), ebony.darker(0.2), 8, 1.5);
        lamp.stroke(line({-34, 0}, {-60, 0}), copper.base, 4);
        // Dark, it shows the chip that it waits for as a place, not as a clue's "?".
        if (lit)
            lamp.fit(motifBadge(motif), around({0, -36}, 46, 46));
        else
            lamp.icon("circuitry", around({0, -36}, 40), steel.darker(0.55));
        if (lit)
            lamp.ball({0, 36}, 16, emerald, 1.2).glow(around({0, 36}, 60, 60), emerald.light.faded(0.5));
        else
            lamp.ball({0, 36}, 16, emerald.darker(0.7), 1.2).stroke(line({-14, 36}, {14, 36}), ink, 2);
        return lamp;
    };
    // Every count right without the chip: the chip's own chalked place over a struck-out bolt: the panel has no power,
    // so the counts do not hold. Nothing on it is lit, so that it never reads as a prize or a solve; ringed in red, the
    // chip read as a refusal, "not here".
    Picture asks = Picture().plate(around({}, 64, 150), ebony.darker(0.2), 8, 1.5);
    asks.stroke(line({-34, 0}, {-60, 0}), copper.base, 4)
        .fit(hollowFor(motif).add(chalkedIcon("circuitry"), {}, 0.56), around({0, -36}, 46, 46))
        .solid(circle({0, 36}, 17), ebony.darker(0.3), 1.2)
        .icon("electric", around({0, 36}, 26), amber.darker(0.5))
        .stroke(line({-13, 49}, {13, 23}), ink, 7)
        .stroke(line({-13, 49}, {13, 23}), rgb(0xE04A3A), 4);
    return flipbook({face(false), face(true), asks});
}

Picture ballFace(int frame) {
    Picture face = Picture().solid(circle({}, 20), ebony.darker(0.3), 1.5);
    if (frame == GateRules::Empty) return face.stroke(circle({}, 14), paper.base, 1.5).hitArea(circle({}, 22));
    const bool plus = GateRules::plus(frame);
    face.add(plus ? plusBall() : minusBall(), {}, 0.5);
    if (frame >= GateRules::LastPlus) face.stroke(circle({}, 20), gold.light, 3);
    return face.hitArea(circle({}, 22));
}

ClipArt ballClip() {
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 5; ++frame) frames.push_back(ballFace(frame));
    return flipbook(frames);
}

// A gate's output: a ball of a first round bears a small arrow up to the pool, where a tap sends it to be used
// again; the ball of the last round is ringed gold, as the wanted ball beside it is.
ClipArt outputClip() {
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 5; ++frame) {
        Picture face = ballFace(frame);
        if (frame == GateRules::Plus || frame == GateRules::Minus)
            face.ball({17, -17}, 9, lemon, 1.2).add(ui::sign(ui::Sign::Up, ink), {17, -17}, 0.13);
        frames.push_back(face);
    }
    return flipbook(frames);
}

// The rounds a gate has fired, "0/2" to "2/2", over a lamp for each round that lights green once it has run.
ClipArt roundsClip() {
    std::vector<Picture> frames;
    for (int done = 0; done <= GateRules::tries; ++done) {
        Picture face = Picture().recess(around({}, 50, 46), painted(0x142019), 6);
        face.text(std::to_string(done) + "/" + std::to_string(GateRules::tries), around({0, -8}, 46, 22),
                  {.size = 18, .color = rgb(0xE8E0B0), .bold = true});
        for (int n = 0; n < GateRules::tries; ++n) {
            const Point at{-10.0 + 20 * n, 12};
            if (n < done)
                face.ball(at, 5, emerald, 1).glow(around(at, 22, 22), emerald.light.faded(0.5));
            else
                face.ball(at, 5, ebony.lighter(0.3), 1);
        }
        frames.push_back(face);
    }
    return flipbook(frames);
}

// What the gate's last round must put out: the ball ringed gold after "2/2". Pending, met (green and ticked) or
// missed (red and crossed, with the sign of the reset button, since only a fresh start can mend it).
ClipArt wantClip(int gate) {
    const Picture target = gate == 1 ? plusBall() : minusBall();
    const std::string last = std::to_string(GateRules::tries) + "/" + std::to_string(GateRules::tries);
    std::vector<Picture> frames;
    for (const int verdict : {ParityGates::Pending, ParityGates::Met, ParityGates::Missed}) {
        const Material rim = verdict == ParityGates::Met      ? emerald
                             : verdict == ParityGates::Missed ? ruby
                                                              : paper.darker(0.2);
        Picture face = Picture()
                           .plate(around({}, 66, 34), paper, 6, 1.2)
                           .stroke(box(around({}, 66, 34), 6), rim.base, verdict == ParityGates::Pending ? 1 : 3);
        face.text(last, around({-16, 0}, 32, 24), {.size = 15, .color = ink, .bold = true})
            .add(target, {16, 0}, 0.3)
            .stroke(circle({16, 0}, 12), gold.base, 2.5);
        if (verdict == ParityGates::Met)
            face.ball({33, -16}, 9, emerald, 1).add(ui::sign(ui::Sign::Tick, ink), {33, -16}, 0.13);
        if (verdict == ParityGates::Missed)
            face.ball({33, -16}, 9, ruby, 1)
                .text("✕", around({33, -16}, 16, 16), {.size = 13, .color = paper.light, .bold = true})
                .ball({33, 16}, 9, steel, 1)
                .icon("anticlockwise-rotation", around({33, 16}, 12), ink);
        frames.push_back(face);
    }
    return flipbook(frames);
}

Picture pressButton(const Material& cap, std::string_view sign) {
    return Picture()
        .ball({}, 22, steel, 1.5)
        .ball({0, -2}, 17, cap, 1.5)
        .icon(sign, around({0, -2}, 20), ink)
        .hitArea(circle({}, 24));
}

// The sign that each gate works by, two rows: alike makes a plus; two plusses make a plus and two minuses a minus.
Picture gateSign(int gate) {
    Picture sign = Picture().plate(around({}, 120, 62), paper, 6, 1.2);
    const auto row = [&sign](double y, bool first, bool out) {
        sign.add(first ? plusBall() : minusBall(), {-44, y}, 0.34)
            .add(first ? plusBall() : minusBall(), {-22, y}, 0.34)
            .text("→", around({2, y}, 20, 26), bold)
            .add(out ? plusBall() : minusBall(), {30, y}, 0.38);
    };
    row(-15, true, true);
    row(15, false, gate == 1);
    return sign;
}

// Pink, violet, blue, green and white, each with a sign of its own.
const Tint mazeTints[]{{rose, "hearts"},
                       {amethyst, "moon"},
                       {sapphire, "water-drop"},
                       {emerald, "oak-leaf"},
                       {painted(0xF0F0F0), "star-formation"}};
const Material groupTints[]{emerald, lemon, signalOrange, painted(0xF0F0F0)};

Picture mazeBall(int frame, double size) {
    if (frame == MazeRules::None) return Picture().hitArea(box(around({}, size, size)));
    const Tint& tint = mazeTints[frame - 2];
    return Picture()
        .ball({}, size * 0.42, tint.material, 1.5)
        .icon(tint.sign, around({}, size * 0.44), ink)
        .hitArea(box(around({}, size, size)));
}

ClipArt mazeCell(double size) {
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 6; ++frame) frames.push_back(mazeBall(frame, size));
    ClipArt cell = flipbook(frames);
    cell.put(Picture().stroke(circle({}, size * 0.48), lemon.light, 3), BallMaze::highlight).hidden();
    return cell;
}

ClipArt lamp(const Material& tint, double size) {
    return flipbook({Picture().ball({}, size, tint.darker(0.65), 1.2).stroke(line({-size, 0}, {size, 0}), ink, 2),
                     Picture().ball({}, size, tint, 1.2).glow(around({}, size * 4, size * 4), tint.light.faded(0.5))});
}

// Which group a key cell belongs to, if it is one.
std::optional<int> keyGroup(int cell) {
    for (int group = 0; group < std::ssize(MazeRules::keys()); ++group)
        if (std::ranges::count(MazeRules::keys()[group], cell) > 0) return group;
    return std::nullopt;
}

// A corner of the board as the lesson shows it, its top left cell's centre at the origin: cells, keys, walls with
// their gates and lamps lit as the balls hold them, and the balls, the chosen one ringed.
Picture mazeCorner(const MazeRules::Lesson& lesson, const MazeRules::Board& board, int chosen, double size) {
    Picture corner;
    const auto centre = [&](int row, int column) {
        return Point{size * (column - lesson.left), size * (row - lesson.top)};
    };
    for (int row = lesson.top; row < lesson.top + lesson.height; ++row)
        for (int column = lesson.left; column < lesson.left + lesson.width; ++column) {
            const int cell = row * MazeRules::columns + column;
            const Point at = centre(row, column);
            corner.recess(around(at, size - 4, size - 4), painted(0x2A3644), 3, 0.8);
            if (const auto group = keyGroup(cell))
                corner.stroke(box(around(at, size - 6, size - 6), 3), groupTints[*group].base, 3)
                    .icon("key", around(at + Point{size * 0.3, size * 0.3}, size * 0.3), groupTints[*group]);
            if (board[cell] != MazeRules::None) corner.add(mazeBall(board[cell], size), at);
            if (cell == chosen) corner.stroke(circle(at, size * 0.48), lemon.light, 3);
        }
    for (const int left : {1, 3}) {
        if (left < lesson.left || left + 1 >= lesson.left + lesson.width) continue;
        for (int row = lesson.top; row < lesson.top + lesson.height; ++row) {
            const double x = centre(row, left).x + size / 2;
            const double y = centre(row, left).y;
            const auto gate = std::ranges::find_if(
                MazeRules::gates(), [&](const MazeRules::Gate& each) { return each.row == row && each.left == left; });
            if (gate == MazeRules::gates().end()) {
                corner.plate({x - 4, y - size / 2, 8, size}, steel, 1, 1);
                continue;
            }
            // The wall goes on above and below its gate, past the corner, so that the gap reads as a gate.
            corner.plate({x - 4, y - size * 0.95, 8, size * 0.4}, steel, 1, 1)
                .plate({x - 4, y + size * 0.55, 8, size * 0.4}, steel, 1, 1);
            const double step = size * 0.44 / std::max<double>(1, std::ssize(gate->needs));
            for (int n = 0; n < std::ssize(gate->needs); ++n) {
                const MazeRules::Group group = gate->needs[n];
                const Material& tint = groupTints[group];
                const Point lampAt{x, y + step * (n - (std::ssize(gate->needs) - 1) / 2.0)};
                if (MazeRules::open(board, group))
                    corner.glow(around(lampAt, size * 0.64, size * 0.64), tint.light.faded(0.5))
                        .ball(lampAt, size * 0.22, tint, 1.2);
                else
                    corner.ball(lampAt, size * 0.22, tint.darker(0.65), 1.2)
                        .stroke(line(lampAt - Point{size * 0.22, 0}, lampAt + Point{size * 0.22, 0}), ink, 2);
            }
        }
    }
    return corner;
}

// The maze's rule, for beneath its goal, in cells of `size`: each lesson's corner of the board, the press of its
// arrow, and the corner after it, the chosen ball's old place ghosted, or crossed out where the board refuses.
Picture mazeRule(double size) {
    const double turns[]{90, -90, 180, 0};  // the arrow is drawn pointing down
    double height = 0;
    for (const MazeRules::Lesson& lesson : MazeRules::lessons()) height += size * (lesson.height + 0.6);
    Picture rule = Picture().recess(around({}, size * 7.8, height + size * 0.3), painted(0x1A2430), 6);
    double y = -height / 2 + size * 0.3;
    for (const MazeRules::Lesson& lesson : MazeRules::lessons()) {
        const Point before{-size * (lesson.width + 0.2), y + size * 0.5};
        const Point after{size * 1.2, y + size * 0.5};
        const auto target = MazeRules::moved(lesson.before, lesson.chosen, lesson.move);
        MazeRules::Board board = lesson.before;
        if (target) std::swap(board[*target], board[lesson.chosen]);
        const auto at = [&](Point origin, int cell) {
            return origin + Point{size * (cell % MazeRules::columns - lesson.left),
                                  size * (cell / MazeRules::columns - lesson.top)};
        };
        rule.add(mazeCorner(lesson, lesson.before, lesson.chosen, size), before)
            .add(tapNumber("1", {}), at(before, lesson.chosen), size / 40);
        const Point button{0, y + size * 0.5 * lesson.height};
        rule.ball(button, size * 0.38, signalOrange, 1.2)
            .add(Picture().icon("plain-arrow", around({}, size * 0.48), ink), button, 1, turns[lesson.move])
            .add(tapNumber("2", {}), button, size / 40);
        rule.add(mazeCorner(lesson, board, target ? *target : lesson.chosen, size), after);
        if (target)
            rule.add(ghostOf(mazeBall(lesson.before[lesson.chosen], size)), at(after, lesson.chosen));
        else
            rule.add(refusedCross(size * 0.5), at(after, lesson.chosen) + Point{size * 0.5, 0});
        y += size * (lesson.height + 0.6);
    }
    return rule;
}

}  // namespace

Fitting tallyBoard() {
    return [](Mount& mount) {
        // Sunk into the cover, its rim within the cover's edge.
        const Rect area = mount.area.inset(8);
        mount.clip.put(Picture().recess(area, painted(0x2E3A36), 10));
        // Four columns, and the chip's lamp beside them on the same cover.
        const double scale = std::min(area.w / 5 / 70, area.h / 280);
        for (int colour = 0; colour < 4; ++colour) {
            const double x = 0.1 + 0.2 * colour;
            const Tint& tint = tints[colour];
            const ClipArt toggle = flipbook({toggleFace(tint, true), toggleFace(tint, false)});
            mount.clip.put(toggle, ColourTally::toggle(colour, 1)).at(area.at(x, 0.42), scale);
            mount.clip.put(toggle, ColourTally::toggle(colour, 2)).at(area.at(x, 0.72), scale).startsOn(2);
            std::vector<Picture> counts;
            for (const bool powered : {true, false})
                for (int count = 0; count < ColourTally::counterFrames; ++count)
                    counts.push_back(counterFace(count, ColourTally::goal[colour], powered));
            mount.clip.put(flipbook(counts), ColourTally::counter(colour)).at(area.at(x, 0.12), scale);
            mount.clip.put(Picture().icon(tint.sign, around(area.at(x, 0.93), 24 * scale), tint.material));
        }
        mount.clip.put(chipLamp(), std::string(ColourTally::chipLamp)).at(area.at(0.9, 0.45), scale).untouchable();
        Picture goal = Picture().recess(area, painted(0x2E3A36), 10);
        for (int colour = 0; colour < 4; ++colour)
            goal.add(counterFace(ColourTally::goal[colour], ColourTally::goal[colour]),
                     area.at(0.1 + 0.2 * colour, 0.12))
                .icon(tints[colour].sign, around(area.at(0.1 + 0.2 * colour, 0.5), 60), tints[colour].material);
        mount.hint = goal;
    };
}

Picture tallyPowered() {
    // The chip sits sunk in a socket with its legs in the socket's rows of pins, flat and unlit: a chip that stood
    // proud of the board in a glow read as a thing still to be taken.
    Picture shown = Picture().recess(around({}, 300, 260), ebony.darker(0.2), 10);
    const Rect socket = around({0, -50}, 104, 96);
    shown.recess(socket, iron.darker(0.4), 6);
    for (int pin = 0; pin < 5; ++pin)
        for (const double x : {socket.x + 7, socket.right() - 7})
            shown.solid(box(around({x, socket.y + 16 + 16.0 * pin}, 8, 8)), brass, 0.8);
    shown.plate(around({0, -50}, 78, 78), painted(0x2A3036), 6, 1.2)
        .icon("circuitry", around({0, -50}, 62), silver)
        .ball({0, 30}, 14, emerald, 1.2)
        .glow(around({0, 30}, 60, 60), emerald.light.faded(0.5));
    for (int colour = 0; colour < 4; ++colour) {
        const Point sign{-105 + 70.0 * colour, 92};
        shown.stroke(line({0, 44}, {sign.x, sign.y - 24}), copper.base, 3)
            .plate(around(sign, 52, 44), tints[colour].material, 6, 1.2)
            .icon(tints[colour].sign, around(sign, 30), ink);
    }
    return shown;
}

Picture tallyChart() {
    Picture chart = Picture().plate(around({}, 400, 240), painted(0x27423A), 8, 2);
    for (int colour = 0; colour < 4; ++colour) {
        const double y = -84 + 56.0 * colour;
        chart.icon(tints[colour].sign, around({-150, y}, 34), tints[colour].material);
        const int count = ColourTally::goal[colour];
        for (int mark = 0; mark < count; ++mark) {
            const double x = -100 + 26.0 * mark + 8.0 * (mark / 5);
            if (mark % 5 == 4)
                chart.stroke(line({x - 104, y + 14}, {x, y - 14}), paper.base, 4);
            else
                chart.stroke(line({x, y - 16}, {x, y + 16}), paper.base, 4);
        }
    }
    return chart;
}

Fitting leverRow() {
    return [](Mount& mount) {
        const auto& levers = mount.task<Sockets>().places;
        const int count = static_cast<int>(levers.size());
        for (int index = 0; index < count; ++index) {
            ClipArt part(Sockets::partFrames);
            part.put(Picture().plate(around({0, 40}, 70, 40), iron, 8, 2).ball({0, 40}, 12, steel, 1.5));
            // It is thrown over about its pivot, from the left on frame 1 to the right on the last; short enough, and
            // leaning little enough, that two neighbours leaning towards each other keep their knobs apart.
            part.put(Picture().add(tube(line({0, 0}, {0, -70}), 10, steel)).ball({0, -74}, 14, ruby, 1.5), "arm")
                .at(Pose{.y = 40, .rotation = -25})
                .move(1, Sockets::partFrames, Pose{.y = 40, .rotation = 25});
            part.put(Picture().hitArea(box(around({0, 0}, 90, 170))));
            // Painted on the panel above it, the way that each lever is to be thrown: over to the right.
            const Path swing = svg("M-40-88A60 60 0 0 1 40-88");
            part.put(Picture()
                         .stroke(swing, ink.faded(0.7), 11)
                         .stroke(swing, lemon.light, 6)
                         .fill(svg("M52-78L24-82L42-104z"), lemon.light)
                         .stroke(svg("M52-78L24-82L42-104z"), ink.faded(0.7), 2));
            const Rect cell = mount.area.cell(index, count, 1);
            mount.clip.put(part, levers[index].part).at(cell.centre(), std::min(cell.w / 100, cell.h / 180));
        }
        // Below them, the goal painted small: every lever thrown over to the right, and then the cover opens.
        const double size = std::min(mount.area.w / 12, 26.0);
        const Point foot = mount.area.at(0.5, 1) + Point{0, size * 0.2};
        Picture goal = Picture().plate(around(foot, size * (count + 2.6), size * 1.3), paper, 5, 1.2);
        for (int index = 0; index < count; ++index) {
            const Point base = foot + Point{size * (index - (count - 1) / 2.0 - 0.7), size * 0.35};
            goal.add(Picture()
                         .stroke(line({0, 0}, {0, -size * 0.8}), steel.dark, size * 0.14)
                         .ball({0, -size * 0.8}, size * 0.16, ruby, 0.8),
                     Pose{.x = base.x, .y = base.y, .rotation = 25});
        }
        const Point tick = foot + Point{size * (count / 2.0 + 0.4), 0};
        goal.ball(tick, size * 0.4, emerald, 1).add(ui::sign(ui::Sign::Tick, ink), tick, size * 0.006);
        mount.clip.put(goal).untouchable();
    };
}

Fitting gatesBoard() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        const auto middleOf = [&area](int gate) { return area.at(gate == 1 ? 0.27 : 0.73, 0.68); };
        Picture ground = Picture().recess(area, painted(0x20302C), 10);
        for (int gate = 1; gate <= 2; ++gate) {
            const Point middle = middleOf(gate);
            ground.plate(around(middle + Point{6, 4}, 190, 128), hallGreen.darker(0.2), 10, 2)
                .add(gateSign(gate), middle + Point{0, -100}, 0.9)
                .stroke(line(middle + Point{-30, -26}, middle + Point{0, 10}), steel.base, 4)
                .stroke(line(middle + Point{30, -26}, middle + Point{0, 10}), steel.base, 4)
                .stroke(line(middle + Point{0, 10}, middle + Point{0, 40}), steel.base, 4);
        }
        mount.clip.put(ground);
        const ClipArt ball = ballClip();
        for (int n = 1; n <= 6; ++n)
            mount.clip.put(ball, ParityGates::holder(n))
                .at(area.at(0.2 + 0.12 * (n - 1), 0.14))
                .startsOn(GateRules::pool[n - 1]);
        mount.clip.put(Picture().stroke(circle({}, 24), lemon.light, 3), ParityGates::selection)
            .at(area.at(0.2, 0.14))
            .hidden()
            .untouchable();
        const ClipArt output = outputClip();
        const ClipArt rounds = roundsClip();
        for (int gate = 1; gate <= 2; ++gate) {
            const Point middle = middleOf(gate);
            mount.clip.put(ball, ParityGates::input(2 * gate - 1)).at(middle + Point{-30, -34});
            mount.clip.put(ball, ParityGates::input(2 * gate)).at(middle + Point{30, -34});
            mount.clip.put(pressButton(signalOrange, "play-button"), ParityGates::button(gate))
                .at(middle + Point{-56, 30});
            mount.clip.put(output, ParityGates::output(gate)).at(middle + Point{0, 44});
            mount.clip.put(wantClip(gate), ParityGates::want(gate)).at(middle + Point{60, 44}).untouchable();
            mount.clip.put(rounds, ParityGates::tries(gate)).at(middle + Point{70, -14}).untouchable();
        }
        mount.clip.put(pressButton(steel, "anticlockwise-rotation"), ParityGates::reset).at(area.at(0.93, 0.14));
        Picture goal = ground;
        goal.add(ballFace(GateRules::LastPlus), middleOf(1) + Point{0, 44})
            .add(ballFace(GateRules::LastMinus), middleOf(2) + Point{0, 44});
        mount.hint = goal;
    };
}

Picture gateChart() {
    Picture chart = Picture().plate(around({}, 420, 260), paper, 8, 2);
    const auto row = [&chart](double y, const Picture& a, const Picture& b, const Picture& out) {
        chart.add(a, {-70, y}, 0.34)
            .add(b, {-40, y}, 0.34)
            .text("→", around({0, y}, 24, 24), bold)
            .add(out, {40, y}, 0.36);
    };
    chart.text("1", around({-150, -80}, 40, 40), bold).text("2", around({-150, 50}, 40, 40), bold);
    row(-100, plusBall(), plusBall(), plusBall());
    row(-70, minusBall(), minusBall(), plusBall());
    row(-40, plusBall(), minusBall(), minusBall());
    row(30, plusBall(), plusBall(), plusBall());
    row(60, minusBall(), minusBall(), minusBall());
    row(90, plusBall(), minusBall(), minusBall());
    return chart.stroke(line({-190, -5}, {190, -5}), ink, 2);
}

Fitting mazeBoard() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        // Its sunk ground lies within the area, rim and all.
        const double size = std::min((area.h - 16) / MazeRules::rows, (area.w - 90) / MazeRules::columns);
        const Point corner{area.x + 8, area.centre().y - size * MazeRules::rows / 2};
        const auto cellAt = [&](int index) {
            return corner + Point{size * (index % MazeRules::columns + 0.5), size * (index / MazeRules::columns + 0.5)};
        };
        Picture ground = Picture().recess(
            around({corner.x + size * 3.5, area.centre().y}, size * 7 + 10, size * 9 + 10), painted(0x1A2430), 6);
        for (int index = 0; index < MazeRules::cells; ++index)
            ground.recess(around(cellAt(index), size - 4, size - 4), painted(0x2A3644), 3, 0.8);
        for (int group = 0; group < 4; ++group) {
            for (const int key : MazeRules::keys()[group])
                ground.stroke(box(around(cellAt(key), size - 6, size - 6), 3), groupTints[group].base, 3)
                    .icon("key", around(cellAt(key) + Point{size * 0.3, size * 0.3}, size * 0.3), groupTints[group]);
        }
        for (const auto& [index, ball] : MazeRules::goals())
            ground.stroke(circle(cellAt(index), size * 0.44), mazeTints[ball - 2].material.light, 3)
                .icon(mazeTints[ball - 2].sign, around(cellAt(index), size * 0.34),
                      mazeTints[ball - 2].material.base.faded(0.6));
        // The two walls, open only where a gate stands.
        for (const int left : {1, 3}) {
            const double x = corner.x + size * (left + 1);
            for (int row = 0; row < MazeRules::rows; ++row) {
                const bool gate = row == 2 || row == 6;
                if (!gate) ground.plate({x - 4, corner.y + size * row, 8, size}, steel, 1, 1);
            }
        }
        mount.clip.put(ground);
        const ClipArt cell = mazeCell(size);
        const MazeRules::Board start = MazeRules::start();
        for (int index = 0; index < MazeRules::cells; ++index)
            mount.clip.put(cell, BallMaze::cell(index)).at(cellAt(index)).startsOn(start[index]);
        // At each gate a lamp for every group that must be open; together they are the bars of the gate.
        const struct {
            std::string name;
            int gate;
            int group;
            double offset;
        } lamps[]{{"b1", 0, 0, 0},    {"b2", 1, 0, -0.22}, {"w1", 1, 3, 0.22}, {"y1", 2, 1, -0.22},
                  {"r1", 2, 2, 0.22}, {"y2", 3, 1, -0.22}, {"r2", 3, 2, 0.22}};
        for (const auto& each : lamps) {
            const MazeRules::Gate& gate = MazeRules::gates()[each.gate];
            const Point at{corner.x + size * (gate.left + 1), corner.y + size * (gate.row + 0.5 + each.offset)};
            mount.clip.put(lamp(groupTints[each.group], size * 0.16), each.name).at(at).untouchable();
        }
        mount.clip.put(lamp(emerald, 6), "b3").at(corner + Point{-2, -6}).untouchable().hidden();
        const double right = corner.x + size * 7 + 44;
        const Point pad{right, area.centre().y};
        const std::pair<Point, std::string_view> arrows[]{
            {{-30, 0}, "plain-arrow"}, {{30, 0}, "plain-arrow"}, {{0, -30}, "plain-arrow"}, {{0, 30}, "plain-arrow"}};
        const double turns[]{90, -90, 180, 0};  // the arrow is drawn pointing down
        for (int move = 0; move < 4; ++move)
            mount.clip.put(pressButton(signalOrange, arrows[move].second), BallMaze::arrow(move))
                .at(pad + arrows[move].first * 1.2, 0.9, turns[move]);
        Picture goal = ground;
        for (const auto& [index, ball] : MazeRules::goals()) goal.add(mazeBall(ball, size), cellAt(index));
        mount.hint = goal;
        // The card tells the rule too, beneath the balls where they must end.
        goal.add(mazeRule(size), {corner.x + size * 3.5, corner.y + size * 12.3});
        mount.goal = goal;
    };
}

Fitting letterBoard() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        mount.clip.put(Picture()
                           .recess(area, painted(0x1E2630), 8)
                           .add(motifBadge(icon("key-card", sapphire)), area.at(0.93, 0.1), 0.3));
        constexpr double pitch = 34;
        std::vector<Picture> letters{Picture().recess(around({}, 30, 38), painted(0x0E1A14), 4)};
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            letters.push_back(Picture()
                                  .recess(around({}, 30, 38), painted(0x0E1A14), 4)
                                  .text(std::string(1, letter), around({}, 26, 32),
                                        {.size = 22, .color = rgb(0x9CF07C), .bold = true}));
        const double middle = (LetterPad::shown + 1) / 2.0;
        for (int n = 1; n <= LetterPad::shown; ++n)
            mount.clip.put(flipbook(letters), LetterPad::place(n))
                .at(area.at(0.5, 0.1) + Point{pitch * (n - middle), 0})
                .untouchable();
        const Point display = area.at(0.5, 0.1);
        const double reach = pitch * LetterPad::shown;
        mount.clip
            .put(flipbook({Picture(), Picture().text("…", around({}, 30, 34),
                                                     {.size = 24, .color = rgb(0x9CF07C), .bold = true})}),
                 LetterPad::more)
            .at(display - Point{reach / 2 + 20, 0})
            .untouchable();
        mount.clip
            .put(flipbook({Picture(), Picture()
                                          .glow(around({}, reach + 60, 80), emerald.light.faded(0.5))
                                          .stroke(box(around({}, reach + 12, 52), 8), emerald.light, 3)
                                          .ball({-reach / 2 - 32, 0}, 16, emerald, 1.2)
                                          .add(tickMark(white), Point{-reach / 2 - 32, 0}, 0.8)}),
                 LetterPad::accepted)
            .at(display)
            .untouchable();
        for (int letter = 1; letter <= 26; ++letter) {
            const int row = (letter - 1) / 9;
            const int column = (letter - 1) % 9;
            const Point at = area.at(0.1 + 0.1 * column + (row == 2 ? 0.05 : 0), 0.34 + 0.2 * row);
            mount.clip
                .put(Picture()
                         .plate(around({}, 36, 36), paper, 5, 1.2)
                         .text(std::string(1, static_cast<char>('A' + letter - 1)), around({}, 30, 30), bold)
                         .hitArea(box(around({}, 38, 38))),
                     LetterPad::key(letter))
                .at(at);
        }
        mount.clip
            .put(Picture().plate(around({}, 70, 36), ruby, 6, 1.2).text("⌫", around({}, 60, 30), bold),
                 LetterPad::reset)
            .at(area.at(0.2, 0.9));
        mount.clip
            .put(Picture().plate(around({}, 70, 36), emerald, 6, 1.2).text("OK", around({}, 60, 30), bold),
                 LetterPad::ok)
            .at(area.at(0.8, 0.9));
    };
}

}  // namespace vantorels::levels::qo::level06
