#include "levels/zik/level24/boards_art.h"

#include "art/props/leaves.h"
#include "art/ui.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level24/puzzles.h"
#include "levels/zik/level24/room.h"

namespace vantorels::levels::zik::level24 {

using namespace art;

namespace {

const std::array<std::string_view, ToyBox::toys> toyIcons{
    "plastic-duck", "spinning-top",     "kite",         "drum",        "vintage-robot", "rocket",
    "sailboat",     "matryoshka-dolls", "trojan-horse", "balloon-dog", "biplane",       "clown"};
const std::array<Material, ToyBox::toys> toyColours{toyYellow, toyRed, toyBlue, toyRed, silver,   toyRed,
                                                    toyBlue,   toyRed, amber,   rose,   toyGreen, toyYellow};

Picture toy(int index) {
    return Picture().icon(toyIcons.at(index), around({}, 90), toyColours.at(index)).hitArea(box(around({}, 96)));
}

std::vector<Point> hexCells(double step) {
    std::vector<Point> cells;
    const int rows[] = {3, 4, 5, 4, 3};
    for (int row = 0; row < 5; ++row)
        for (int cell = 0; cell < rows[row]; ++cell)
            cells.push_back({(cell - (rows[row] - 1) / 2.0) * step, (row - 2) * step * 0.87});
    return cells;
}

Path hexagon(double radius) {
    return regularPolygon({}, radius, 6, 30);
}

Symbols hexFaces() {
    const Picture free = Picture().solid(hexagon(48), sandstone.lighter(0.2), 2.5);
    const Picture piece = Picture(free).ball({}, 30, toyRed, 2).icon("trojan-horse", around({}, 40), paper.light);
    const Picture visited = Picture().solid(hexagon(48), walnut, 2.5).fill(circle({}, 8), walnut.dark);
    const Picture blocked =
        Picture().solid(hexagon(48), slate.darker(0.2), 2.5).stroke(svg("M-20-20L20 20M20-20L-20 20"), ruby.base, 8);
    return {piece, free, visited, blocked};
}

Picture flag() {
    return Picture()
        .stroke(line({-10, 24}, {-10, -26}), ink, 4)
        .solid(polygon({{-8, -26}, {22, -16}, {-8, -6}}), emerald, 1.5);
}

}  // namespace

Picture soccerBall() {
    return Picture().ball({}, 40, marble.lighter(0.2), 2).icon("soccer-ball", around({}, 80), ebony);
}

Picture rugbyBall() {
    const Path body = svg("M-46 0Q-30-30 0-30Q30-30 46 0Q30 30 0 30Q-30 30-46 0Z");
    return Picture()
        .solid(body, walnut.lighter(0.2), 2)
        .stroke(line({-16, 0}, {16, 0}), paper.light, 3)
        .stroke(svg("M-8-6V6M0-6V6M8-6V6"), paper.light, 2);
}

Picture spikyBall() {
    return Picture()
        .fill(star({}, 30, 46, 10), toyGreen.dark)
        .solid(star({}, 30, 44, 10), toyGreen, 2)
        .ball({}, 26, toyGreen);
}

// A jingle bell: a brass ball with a rim round its middle and the slit of a sleigh bell below it, and a red bow tied
// to its loop, so that even its outline is not a bomb's or a kettlebell's. The bow's loops rise from the knot and its
// tails hang down past the ball, as a ribbon's do: loops straight out either side of the knot, over a slit drawn as a
// bar between two rings, read as a drone's propellers over its wheels. The slit is one outline, its
// holes at its ends, and the rim stays within the ball.
Picture jingleBall() {
    const Path loops = svg("M0-36C-6-58-34-68-38-52C-40-40-18-34 0-36ZM0-36C6-58 34-68 38-52C40-40 18-34 0-36Z");
    const Path tails = svg("M-3-36L-33-6L-26-3L-24-11L-16-5L0-30ZM3-36L33-6L26-3L24-11L16-5L0-30Z");
    return Picture()
        .add(tube(circle({0, -26}, 8), 4, brass))
        .ball({0, 14}, 32, gold, 2)
        .plate({-31, 8, 62, 8}, gold.darker(0.15), 4, 1.5)
        .fill(svg("M-12 27.5H12A6 6 0 1 1 12 32.5H-12A6 6 0 1 1-12 27.5Z"), ink)
        .solid(tails, toyRed, 1.5)
        .solid(loops, toyRed, 1.5)
        .ball({0, -36}, 7, toyRed.darker(0.1), 1.5);
}

// The toy chest stands as tall as a child. Its front is a door, and the hollows of its twelve toys are on it.
Prop toyChest() {
    const Rect whole{-232, -150, 464, 300};
    const Rect front{-214, -104, 428, 240};
    Prop chest{.face = front.inset(10), .cavity = front.inset(50, 40)};
    chest.body.dropShadow(box(whole, 12)).plate(whole, toyRed.darker(0.1), 12, 2.5);
    chest.body.plate({-240, -168, 480, 54}, toyRed, 20, 2.5).plate({-240, -124, 480, 10}, gold, 3, 1.5);
    chest.body.recess(front, walnut.darker(0.45), 8).glow(front.inset(60), lamplight.faded(0.25));
    for (const double x : {-200.0, 200.0}) chest.body.plate({x - 10, 146, 20, 18}, gold, 4, 1.5);
    Picture door;
    door.plate(front, oak.lighter(0.15), 8, 2.5).plate(front.inset(6), oak.lighter(0.25), 6, 1.2);
    door.roller(box({front.x + 190, front.y + 14, 48, 12}, 6), gold, 1.5);
    // The front is as wide as the chest, with no room beside it to swing into: it falls open towards the player on
    // its lower hinge, and its inner side is seen lying before the chest's foot.
    Picture inner;
    inner.plate(front, oak.darker(0.2), 8, 2.5).plate(front.inset(16, 30), oak.darker(0.35), 6, 1.2);
    chest.leaves = {{.picture = door, .hinge = front.at(0.5, 1), .open = {.scaleY = -0.14}, .reverse = inner}};
    chest.trim = gold;
    return chest;
}

// Twelve hollows in the middle of the chest's door, and the toys round them: three a side and six along the foot.
Fitting toyLid() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        const double unit = std::min(area.w / 460, area.h / 300);
        const Rect lid = around(area.centre(), 320 * unit, 200 * unit);
        mount.clip.put(Picture().plate(lid.inset(-8), oak.darker(0.1), 10, 2).recess(lid, walnut.darker(0.2), 8));
        for (int toy = 0; toy < ToyBox::toys; ++toy) {
            const Point at = lid.inset(20 * unit).cell(toy, 4, 3).centre();
            ClipArt slot(2);
            emptyPlace(slot, level24::toy(toy)).on(1);
            slot.put(level24::toy(toy)).on(2);
            mount.clip.put(slot, ToyBox::slotName(toy + 1)).at(at, 0.62 * unit);
        }
        std::vector<Point> homes;
        for (int row = 0; row < 3; ++row) homes.push_back(area.at(0.07, 0.2 + 0.27 * row));
        for (int column = 0; column < 6; ++column) homes.push_back(area.at(0.2 + 0.12 * column, 0.93));
        for (int row = 2; row >= 0; --row) homes.push_back(area.at(0.93, 0.2 + 0.27 * row));
        for (int toy = 0; toy < ToyBox::toys; ++toy)
            mount.clip.put(level24::toy(toy), ToyBox::toyName(toy + 1)).at(homes.at(toy), 0.6 * unit);
        mount.hint = Picture().add(level24::toy(8)).add(hollowFor(level24::toy(8)), {130, 0});
    };
}

// The counter crosses every free cell once and finishes on the flag; the goal card shows the board so crossed.
Fitting hexBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<HexPath>();
        const double step = std::min(mount.area.w / 5.6, mount.area.h / 4.9);
        const Point centre = mount.area.centre();
        const std::vector<Point> cells = hexCells(step);
        const Symbols faces = hexFaces();
        mount.clip.put(Picture().recess(mount.area, walnut.darker(0.3), 12));
        ClipArt cell = flipbook(faces);
        cell.put(Picture().hitArea(hexagon(50)));
        // The horse is what the player taps first; a hesitating player is shown it.
        cell.put(tapCue(), std::string(tapCueName)).at(Point{22, 22}).on(PathRules::Piece).hidden();
        Picture goal = Picture().plate(around({}, 300, 270), cream, 10, 2);
        for (std::size_t index = 0; index < cells.size(); ++index) {
            mount.clip.put(cell, puzzle.tileName(static_cast<int>(index) + 1))
                .at(centre + cells[index], step * 0.98 / 100)
                .startsOn(puzzle.start()[index]);
            goal.add(faces.at(puzzle.goal()[index] - 1), cells[index] * (50 / step) + Point{0, 10}, 0.5);
        }
        mount.clip.put(flag()).at(centre + cells[0] + Point{step * 0.3, -step * 0.25}, step / 100).untouchable();
        goal.add(flag(), cells[0] * (50 / step) + Point{14, -4}, 0.5);
        mount.goal = goal;
        mount.hint = goal;
    };
}

// A board with a hollow of each ball, in the order of their flags.
Fitting ballRack() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        mount.clip.put(Picture().recess(area, toyBlue.darker(0.3), 12));
        const std::vector<Picture> balls{soccerBall(), rugbyBall(), spikyBall(), jingleBall()};
        Picture hint;
        for (int place = 0; place < 4; ++place) {
            const Point at = area.inset(16).cell(place, 4).centre();
            const double scale = std::min(area.w / 4.6, area.h * 0.8) / 100;
            ClipArt socket(Sockets::partFrames);
            emptyPlace(socket, balls[place]).on(1);
            socket.put(balls[place]).on(Sockets::partFrames);
            mount.clip.put(socket, "i" + std::to_string(place + 1)).at(at, scale);
            hint.add(hollowFor(balls[place]), {110.0 * place, 0});
        }
        mount.hint = hint;
    };
}

// The rack on which the three stars hang, each in a star's hollow.
Fitting starRack() {
    return [](Mount& mount) {
        const Rect area = mount.area;
        mount.clip.put(Picture().recess(area, sapphire.darker(0.4), 12));
        const Picture starPicture = mount.items[star1];
        for (int place = 0; place < 3; ++place) {
            const Point at = area.inset(12).cell(place, 3).centre();
            ClipArt socket(Sockets::partFrames);
            emptyPlace(socket, starPicture).on(1);
            socket.put(starPicture).on(Sockets::partFrames);
            mount.clip.put(socket, "i" + std::to_string(place + 1)).at(at, std::min(area.w / 3.6, area.h * 0.8) / 100);
        }
        mount.hint = Picture().add(starPicture).add(hollowFor(starPicture), {120, 0});
    };
}

}  // namespace vantorels::levels::zik::level24
