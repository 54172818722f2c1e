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
    Point button;
};

std::vector<Round> rounds() {
    const auto stop = [](int stage) { return WheelBoard::toyPlaces.at(stage); };
    const double middle = stop(3).x;
    return {
        {.centre = {middle, toyRow.y - 2 * spoke}, .colour = amethyst, .button = {middle - 92, -190}},
        {.centre = stop(1), .colour = lemon, .button = {stop(1).x, -120}},
        {.centre = stop(2), .colour = lemon, .button = {stop(2).x, -120}},
        {.centre = stop(3), .colour = lemon, .button = {middle + 92, 175}},
        {.centre = stop(4), .colour = lemon, .button = {stop(4).x, -120}},
        {.centre = stop(5), .colour = lemon, .button = {stop(5).x, -120}},
        {.centre = {middle, toyRow.y + 2 * spoke}, .colour = jade, .button = {middle - 92, 175}},
        {.centre = stop(3), .across = 3 * spoke, .down = 4.2 * spoke, .colour = rose, .button = {middle + 92, -190}}};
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

// A lit lantern is the picture that every stage wants; an unlit one the other.
Symbols lanterns() {
    Picture lit;
    lit.glow(around({}, 150), lamplight).ball({}, 46, lemon.lighter(0.2), 2).icon("sun", around({}, 60), amber);
    Picture dark;
    dark.ball({}, 46, iron, 2).icon("moon", around({}, 54), steel.lighter());
    return {lit, dark};
}

Picture rabbit() {
    return Picture()
        .ball({0, 4}, 30, marble, 2)
        .icon("rabbit", around({0, 2}, 46), ink)
        .glow(around({}, 90), lamplight.faded(0.5));
}

Picture selectorFace(const Material& colour, const Material& trim) {
    return Picture().ball({}, 30, trim, 2).ball({}, 24, colour).icon("cycle", around({}, 30), ink);
}

}  // namespace

Fitting wheelBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<WheelBoard>();
        const std::vector<Point> places = piecePlaces(puzzle.rules());
        const std::vector<Round> all = rounds();
        const double scale = std::min(mount.area.w / 500, mount.area.h / 470);

        Picture ground;
        ground.recess(around({}, 490, 460), painted(0x24301F), 14);
        // The toy's road, from its burrow on the left to the house on the right.
        const Point home = WheelBoard::toyPlaces.back() + Point{58, 0};
        ground.add(tube(line(WheelBoard::toyPlaces.front(), home), 18, sandstone.darker(0.35)));
        ground.icon("hole", around(WheelBoard::toyPlaces.front(), 40), ebony.lighter(0.2));
        Picture tracks;
        for (const Round& round : all) {
            if (round.button.x != 0 || round.button.y != 0) {
                const Path stem = line(round.centre, round.button);
                tracks.stroke(stem, ink, 12).stroke(stem, round.colour.base, 8);
            }
        }
        for (const Round& round : all)
            tracks.stroke(track(round), round.colour.darker(0.5).base, 14).stroke(track(round), round.colour.base, 8);
        ground.add(tracks);
        ground.ball(home, 30, clay, 2).icon("house", around(home, 40), paper);

        ClipArt board;
        board.put(ground);
        const Symbols faces = lanterns();
        const ClipArt piece = flipbook(faces);
        for (int position = 1; position <= WheelRules::pieces; ++position)
            board.put(piece, puzzle.tileName(position))
                .at(places[position - 1], 0.4)
                .startsOn(puzzle.start()[position - 1]);
        for (std::size_t wheel = 0; wheel < all.size(); ++wheel)
            board.put(selectorFace(all[wheel].colour, mount.trim), WheelBoard::selector + std::to_string(wheel + 1))
                .at(all[wheel].button);
        Picture turner;
        turner.ball({}, 40, mount.trim, 2).ball({}, 33, ruby).icon("clockwise-rotation", around({}, 44), white);
        board.put(turner, WheelBoard::turnButton).at({200, 175});
        board.put(rabbit(), WheelBoard::toyName).at(WheelBoard::toyPlaces.front());
        mount.clip.put(board).at(mount.area.centre(), scale);

        // The goal: every stage's wheel lit, and the toy at home.
        Picture goal;
        goal.recess(around({0, -5}, 490, 150), painted(0x24301F), 14)
            .add(tube(line(WheelBoard::toyPlaces.front(), home), 18, sandstone.darker(0.35)));
        for (int stage = 1; stage <= WheelRules::stages; ++stage) {
            goal.stroke(track(all[stage]), lemon.base, 8);
            for (const int position : puzzle.rules().wheels[stage]) goal.add(faces[0], places[position - 1], 0.4);
        }
        goal.ball(home, 30, clay, 2).icon("house", around(home, 40), paper).add(rabbit(), home + Point{0, -48});
        mount.goal = goal;
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::zik::level28
