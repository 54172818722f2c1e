#include "levels/zik/level28/wheels_art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/parts.h"
#include "art/symbols.h"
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

// The toy's road from its burrow to the house, each stop marked with its count of pips, so that a player sees how far
// the toy has come and which stop comes next.
Picture road() {
    const Point burrow = WheelBoard::toyPlaces.front();
    const Point home = WheelBoard::toyPlaces.back() + Point{62, 0};
    Picture picture;
    picture.add(tube(line(burrow, home), 20, sandstone.darker(0.35)))
        .ball(burrow, 24, ebony, 2)
        .ball(home, 30, clay, 2)
        .icon("house", around(home, 40), paper);
    const Symbols pips = dicePips(WheelRules::stages);
    for (int stage = 1; stage <= WheelRules::stages; ++stage) {
        const Point stop = WheelBoard::toyPlaces.at(stage);
        picture.ball(stop, 17, sandstone.lighter(0.25), 1.5).fit(pips.at(stage - 1), around(stop, 22));
    }
    return picture;
}

Picture arrow(Point from, Point to, const Material& colour) {
    const Point tip = to;
    const Point back = to + (from - to) * (14 / std::hypot(to.x - from.x, to.y - from.y));
    const Point side{(tip.y - back.y) * 0.6, (back.x - tip.x) * 0.6};
    return Picture()
        .add(tube(line(from, back), 7, colour))
        .solid(polygon({tip, back + side, back - side}), colour, 1.5);
}

// Two neighbouring stops as the goal card shows them: the ring the toy stands in (none for its burrow) and the next,
// each lit all round or not, and the toy in one of them.
struct TwoStops {
    const Round* here;  // nullptr: the toy is still in its burrow
    const Round& next;
    bool hereLit;
    bool toyMoved;
};

Picture twoStops(const TwoStops& stops, const Symbols& faces) {
    const Point here{0, 0};
    const Point next{2 * spoke, 0};
    Picture picture;
    picture.add(tube(line(here + Point{-spoke - 20, 0}, next + Point{spoke + 20, 0}), 20, sandstone.darker(0.35)));
    if (stops.here == nullptr) picture.ball(here, 24, ebony, 2);
    const auto ring = [&](const Round& round, Point centre) {
        picture.stroke(circle(centre, spoke), round.colour.darker(0.5).base, 13)
            .stroke(circle(centre, spoke), round.colour.base, 7);
    };
    if (stops.here != nullptr) ring(*stops.here, here);
    ring(stops.next, next);
    // The lantern between the two rings belongs to both, and the next ring wants it lit.
    const std::array<Point, 4> around4{Point{0, -spoke}, Point{spoke, 0}, Point{0, spoke}, Point{-spoke, 0}};
    if (stops.here != nullptr)
        for (const std::size_t side : {std::size_t{0}, std::size_t{2}, std::size_t{3}})
            picture.add(faces[stops.hereLit || side != 0 ? 0 : 1], here + around4[side], 0.37);
    for (const Point& side : around4) picture.add(faces[0], next + side, 0.37);
    picture.add(rabbit(), stops.toyMoved ? next : here, 0.8);
    return picture;
}

// One step of the rule: what the board shows before, and after, a turn; a barred arrow where the toy stays.
Picture ruleStep(const Picture& before, const Picture& after, bool stays) {
    Picture picture;
    const Rect left = before.bounds();
    picture.add(before, {-left.x - left.w - 40, 0});
    if (stays) {
        picture.add(arrow({-28, 0}, {28, 0}, steel));
        picture.stroke(circle({0, 0}, 22), ruby.base, 6).stroke(line({-15, 15}, {15, -15}), ruby.base, 6);
    } else {
        picture.add(arrow({-28, 0}, {28, 0}, lemon));
    }
    const Rect right = after.bounds();
    picture.add(after, {40 - right.x, 0});
    return picture;
}

// The turn button: a wheel of four pieces under an arrow that goes a quarter of the way round it, so that it reads as
// turning the chosen wheel on by one step, and never as starting over.
Picture turnSign(const Material& trim) {
    Picture picture;
    picture.ball({}, 28, trim, 2).ball({}, 23, paper, 1.5);
    picture.stroke(circle({0, 3}, 8), ink, 2.5);
    for (const Point side : {Point{0, -8}, Point{8, 0}, Point{0, 8}, Point{-8, 0}})
        picture.ball(side + Point{0, 3}, 3.6, side.y < 0 ? lemon : iron, 1);
    constexpr double radius = 15;
    constexpr double end = 65 * std::numbers::pi / 180;
    picture.stroke(arc({0, 3}, radius, -65, 55), ink, 3.5);
    const Point tip{radius * std::sin(end), 3 - radius * std::cos(end)};
    const Point along{std::cos(end), std::sin(end)};
    const Point across{-along.y, along.x};
    return picture.fill(polygon({tip + along * 5, tip - along * 3 + across * 5.5, tip - along * 3 - across * 5.5}),
                        ink);
}

}  // namespace

Fitting wheelBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<WheelBoard>();
        const std::vector<Point> places = piecePlaces(puzzle.rules());
        const std::vector<Round> all = rounds();
        const Rect extent{-270, -180, 520, 428};
        const double scale = std::min(mount.area.w / extent.w, mount.area.h / extent.h);

        Picture ground;
        ground.add(road());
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
        board.put(turnSign(mount.trim), WheelBoard::turnButton).at(buttonPlace(8));
        board.put(rabbit(), WheelBoard::toyName).at(WheelBoard::toyPlaces.front());
        mount.clip.put(board).at(mount.area.centre() - extent.centre() * scale, scale);

        // The goal card: the road with its stops, and the rule in pictures beneath. Lighting the first ring all round
        // takes the toy out of its burrow; from there it hops on into the next ring once that ring is lit all round and
        // its own is not, and a ring still lit all round keeps it where it is.
        Picture goal;
        goal.add(road());
        for (int stage = 1; stage <= WheelRules::stages; ++stage)
            goal.stroke(track(all[stage]), all[stage].colour.base, 7);
        goal.add(rabbit(), WheelBoard::toyPlaces.front());
        for (int stage = 0; stage < WheelRules::stages; ++stage) {
            const Point from = WheelBoard::toyPlaces.at(stage) + Point{0, -spoke - 14};
            const Point to = WheelBoard::toyPlaces.at(stage + 1) + Point{0, -spoke - 14};
            goal.add(arrow(from + Point{16, 0}, to - Point{16, 0}, lemon));
        }
        const Round& first = all[1];
        const Round& second = all[2];
        const Round& third = all[3];
        const std::array<Picture, 3> steps{ruleStep(twoStops({nullptr, first, false, false}, faces),
                                                    twoStops({nullptr, first, false, true}, faces), false),
                                           ruleStep(twoStops({&second, third, false, false}, faces),
                                                    twoStops({&second, third, false, true}, faces), false),
                                           ruleStep(twoStops({&second, third, true, false}, faces),
                                                    twoStops({&second, third, true, false}, faces), true)};
        double row = WheelBoard::toyPlaces.front().y + 150;
        for (const Picture& step : steps) {
            goal.add(step, {WheelBoard::toyPlaces.at(3).x, row});
            row += 2 * spoke + 50;
        }
        mount.goal = goal;
        // The hint shows the same card, with room beside the last step for the magnifying glass.
        const Rect card = goal.bounds();
        mount.hint = Picture(goal).hitArea(box({card.x + card.w, card.y + card.h, 100, 60}));
    };
}

}  // namespace vantorels::levels::zik::level28
