#include "levels/zik/level28/wheels_art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/zik/level28/wheels.h"

namespace vantorels::levels::zik::level28 {
namespace {

using namespace art;

constexpr double spoke = 37;  // from a wheel's middle to each of its pieces
constexpr Point toyRow{0, -5.2};

// The middle of each wheel, and how far its pieces stand from it across and down.
struct Round {
    Point centre;
    double across = spoke;
    double down = spoke;
    Material colour;
};

std::vector<Round> rounds() {
    const auto stop = [](int stage) { return WheelBoard::toyPlaces.at(stage); };
    const double middle = stop(3).x;
    return {{.centre = {middle, toyRow.y - 2 * spoke}, .colour = amethyst},
            {.centre = stop(1), .colour = lemon},
            {.centre = stop(2), .colour = amber},
            {.centre = stop(3), .colour = ruby},
            {.centre = stop(4), .colour = emerald},
            {.centre = stop(5), .colour = sapphire},
            {.centre = {middle, toyRow.y + 2 * spoke}, .colour = jade},
            {.centre = stop(3), .across = 3 * spoke, .down = 3.8 * spoke, .colour = rose}};
}

// The selectors stand in a row beneath the wheels, and the turn button at its end.
constexpr double buttonRow = 212;
constexpr double buttonGap = 56;

Point buttonPlace(int index) {
    return {-236 + buttonGap * index, buttonRow};
}

// Piece K of a wheel lies up, right, down and left of its middle, in turning order.
std::vector<Point> piecePlaces(const WheelRules& rules) {
    std::vector<Point> places(WheelRules::pieces);
    const std::vector<Round> all = rounds();
    for (std::size_t wheel = 0; wheel < all.size(); ++wheel) {
        const Round& round = all[wheel];
        const std::array<Point, 4> sides{Point{0, -round.down}, Point{round.across, 0}, Point{0, round.down},
                                         Point{-round.across, 0}};
        for (std::size_t step = 0; step < 4; ++step)
            places.at(rules.wheels.at(wheel).at(step) - 1) = round.centre + sides[step];
    }
    return places;
}

Path track(const Round& round) {
    return ellipse(around(round.centre, 2 * round.across, 2 * round.down));
}

// A wheel's number, on its track between its first two pieces and on its selector.
Picture tag(int number, const Material& colour, double radius) {
    return Picture()
        .ball({}, radius, colour, 1.5)
        .text(std::to_string(number), around({}, radius * 1.6), {.size = radius * 1.3, .color = ink});
}

// A lit lantern is the picture that every stage wants; an unlit one the other.
Symbols lanterns() {
    Picture lit;
    lit.glow(around({}, 150), lamplight).ball({}, 46, lemon.lighter(0.2), 2).icon("sun", around({}, 60), amber);
    Picture dark;
    dark.ball({}, 46, iron, 2).icon("moon", around({}, 54), steel.lighter());
    return {lit, dark};
}

Picture rabbit() {
    return Picture().ball({0, 4}, 27, marble, 2).icon("rabbit", around({0, 2}, 42), ink);
}

}  // namespace

Fitting wheelBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<WheelBoard>();
        const std::vector<Point> places = piecePlaces(puzzle.rules());
        const std::vector<Round> all = rounds();
        const Rect extent{-270, -180, 520, 428};
        const double scale = std::min(mount.area.w / extent.w, mount.area.h / extent.h);

        // The toy's road, from its burrow on the left to the house on the right.
        const Point home = WheelBoard::toyPlaces.back() + Point{62, 0};
        const Picture road = Picture()
                                 .add(tube(line(WheelBoard::toyPlaces.front(), home), 20, sandstone.darker(0.35)))
                                 .ball(WheelBoard::toyPlaces.front(), 24, ebony, 2)
                                 .ball(home, 30, clay, 2)
                                 .icon("house", around(home, 40), paper);
        Picture ground;
        ground.add(road);
        for (const Round& round : all)
            ground.stroke(track(round), round.colour.darker(0.5).base, 13).stroke(track(round), round.colour.base, 7);
        for (std::size_t wheel = 0; wheel < all.size(); ++wheel) {
            const Round& round = all[wheel];
            ground.add(tag(static_cast<int>(wheel) + 1, round.colour, 12),
                       round.centre + Point{round.across * 0.71, -round.down * 0.71});
        }

        ClipArt board;
        board.put(ground);
        const Symbols faces = lanterns();
        const ClipArt piece = flipbook(faces);
        for (int position = 1; position <= WheelRules::pieces; ++position)
            board.put(piece, puzzle.tileName(position))
                .at(places[position - 1], 0.37)
                .startsOn(puzzle.start()[position - 1]);
        for (std::size_t wheel = 0; wheel < all.size(); ++wheel) {
            Picture button =
                Picture().ball({}, 26, mount.trim, 2).add(tag(static_cast<int>(wheel) + 1, all[wheel].colour, 21));
            board.put(button, puzzle.selectorName(static_cast<int>(wheel) + 1))
                .at(buttonPlace(static_cast<int>(wheel)));
        }
        Picture turner;
        turner.ball({}, 28, mount.trim, 2).ball({}, 23, ruby).icon("clockwise-rotation", around({}, 32), white);
        board.put(turner, WheelBoard::turnButton).at(buttonPlace(8));
        board.put(rabbit(), WheelBoard::toyName).at(WheelBoard::toyPlaces.front());
        mount.clip.put(board).at(mount.area.centre() - extent.centre() * scale, scale);

        // The goal, told by its first stop: a wheel lit all round takes the toy in, one stop nearer home. The
        // wheels beyond wait unlit, for the lanterns cannot light them all at once. The lit wheel is drawn last, so
        // that the lantern it shares with the next shows lit, as the stop wants it.
        Picture goal;
        goal.add(road);
        for (int stage = WheelRules::stages; stage >= 1; --stage) {
            goal.stroke(track(all[stage]), all[stage].colour.base, 7);
            for (const int position : puzzle.rules().wheels[stage])
                goal.add(faces[stage == 1 ? 0 : 1], places[position - 1], 0.37);
        }
        const Point first = WheelBoard::toyPlaces.at(1);
        goal.add(tube(svg("M-210-30Q-190-70-162-34"), 5, lemon)).add(rabbit(), first);
        for (int stage = 1; stage < WheelRules::stages; ++stage) {
            const Point gap = (WheelBoard::toyPlaces.at(stage) + WheelBoard::toyPlaces.at(stage + 1)) * 0.5;
            goal.solid(polygon({gap + Point{-7, -9}, gap + Point{9, 0}, gap + Point{-7, 9}}), lemon, 1.5);
        }
        mount.goal = goal;
        mount.hint = mount.goal;
    };
}

}  // namespace vantorels::levels::zik::level28
