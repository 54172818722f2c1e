#include "levels/zik/level28/wheels_art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/parts.h"
#include "art/symbols.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/zik/level28/wheels.h"

namespace vantorels::levels::zik::level28 {
namespace {

using namespace art;

constexpr double spoke = 37;  // from a wheel's middle to each of its pieces
constexpr Point toyRow{0, -5.2};
constexpr double homeGap = 62;  // from the last stop to the house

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
    const Point home = WheelBoard::toyPlaces.back() + Point{homeGap, 0};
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

// An arrowhead at the end of an arc, pointing on round it clockwise.
Picture arcTip(Point centre, double radius, double at, Color colour, double size) {
    const double end = at * std::numbers::pi / 180;
    const Point tip = centre + Point{radius * std::sin(end), -radius * std::cos(end)};
    const Point along{std::cos(end), std::sin(end)};
    const Point across{-along.y, along.x};
    return Picture().fill(polygon({tip + along * size, tip - along * size * 0.6 + across * size,
                                   tip - along * size * 0.6 - across * size}),
                          colour);
}

// Two neighbouring stops as a rule card shows them: the ring the toy stands in (none for its burrow) and the next,
// each lit all round or not, the toy in one of them, and the hop it makes from there. A ring lit all round shines, so
// that the cards read at a glance as the one rule they tell: the toy hops by itself to the first ring on its road that
// shines.
Picture ruleStep(const RuleCard& card, const std::vector<Round>& all, const Symbols& faces) {
    const Round* stop = card.stop == 0 ? nullptr : &all.at(card.stop);
    const Point here{0, 0};
    const Point next{2 * spoke, 0};
    Picture picture;
    picture.add(tube(line(here + Point{-spoke - 20, 0}, next + Point{spoke + 20, 0}), 20, sandstone.darker(0.35)));
    if (stop == nullptr) picture.ball(here, 24, ebony, 2);
    const auto ring = [&](const Round& round, Point centre, bool lit) {
        if (lit) picture.stroke(circle(centre, spoke), lamplight.faded(0.75), 34);
        picture.stroke(circle(centre, spoke), round.colour.darker(0.5).base, 13)
            .stroke(circle(centre, spoke), round.colour.base, 7);
    };
    if (stop != nullptr) ring(*stop, here, card.stopLit);
    ring(all.at(card.stop + 1), next, true);
    // The lantern between the two rings belongs to both, and the next ring wants it lit; a ring that is not lit all
    // round shows its other lanterns dark, so that it never passes for one that is.
    const std::array<Point, 4> around4{Point{0, -spoke}, Point{spoke, 0}, Point{0, spoke}, Point{-spoke, 0}};
    if (stop != nullptr)
        for (const std::size_t side : {std::size_t{0}, std::size_t{2}, std::size_t{3}})
            picture.add(faces[card.stopLit ? 0 : 1], here + around4[side], 0.37);
    // Another wheel that crosses the next ring beneath it, and whose turn, not the next ring's own, brought the last
    // lantern round into the piece the two share: the toy hops on all the same.
    if (card.through != 0) {
        const Round& crossing = all.at(card.through - 1);
        const Point below = next + Point{0, 2 * spoke};
        picture.stroke(arc(below, spoke, -90, 90), crossing.colour.darker(0.5).base, 13)
            .stroke(arc(below, spoke, -90, 90), crossing.colour.base, 7);
        for (const Point side : {Point{-spoke, 0}, Point{spoke, 0}}) picture.add(faces[1], below + side, 0.37);
        constexpr double reach = spoke - 15;
        picture.stroke(arc(below, reach, -84, -22), amber.dark, 8).stroke(arc(below, reach, -84, -22), amber.base, 5);
        picture.add(arcTip(below, reach, -22, amber.base, 8));
        picture.add(tag(card.through, crossing.colour, 13), below + Point{spoke + 26, 0});
        picture.stroke(circle(next + around4[2], 17), white, 3);
    }
    for (const Point& side : around4) picture.add(faces[0], next + side, 0.37);
    picture.add(rabbit(), card.toyInNext ? next : here, 0.8);

    // The hop, over the rings from where the toy stands to where it goes.
    constexpr double rise = 44;
    const Point middle{spoke, -spoke - 6};
    const double to = card.toyInNext ? -60 : 60;
    picture.stroke(arc(middle, rise, -60, 60), amber.dark, 8).stroke(arc(middle, rise, -60, 60), amber.base, 5);
    const double end = to * std::numbers::pi / 180;
    const Point tip = middle + Point{rise * std::sin(end), -rise * std::cos(end)};
    const Point along = Point{std::cos(end), std::sin(end)} * (to > 0 ? 1.0 : -1.0);
    const Point across{-along.y, along.x};
    return picture.solid(polygon({tip + along * 10, tip - along * 4 + across * 9, tip - along * 4 - across * 9}), amber,
                         1.5);
}

// The toy goes one ring at a time: it does not pass a ring lit only along its road for a lit one beyond, and its hop
// there is crossed out.
Picture passingRule(const std::vector<Round>& all, const Symbols& faces) {
    const std::array<Point, 4> around4{Point{0, -spoke}, Point{spoke, 0}, Point{0, spoke}, Point{-spoke, 0}};
    const Point here{0, 0};
    const Point next{2 * spoke, 0};
    const Point after{4 * spoke, 0};
    Picture picture;
    picture.add(tube(line(here + Point{-spoke - 20, 0}, after + Point{spoke + 20, 0}), 20, sandstone.darker(0.35)));
    const auto ring = [&](const Round& round, Point centre, bool lit) {
        if (lit) picture.stroke(circle(centre, spoke), lamplight.faded(0.75), 34);
        picture.stroke(circle(centre, spoke), round.colour.darker(0.5).base, 13)
            .stroke(circle(centre, spoke), round.colour.base, 7);
    };
    ring(all.at(passedStop), here, false);
    ring(all.at(passedStop + 1), next, false);
    ring(all.at(passedStop + 2), after, true);
    for (const std::size_t side : {std::size_t{0}, std::size_t{2}, std::size_t{3}})
        picture.add(faces[1], here + around4[side], 0.37);
    for (std::size_t side = 0; side < 4; ++side) picture.add(faces[side % 2 == 1 ? 0 : 1], next + around4[side], 0.37);
    for (const Point& side : around4) picture.add(faces[0], after + side, 0.37);
    picture.add(rabbit(), here, 0.8);
    constexpr double rise = 70;
    const Point middle{2 * spoke, -6};
    picture.stroke(arc(middle, 2 * spoke, -62, 62), ruby.dark, 8).stroke(arc(middle, 2 * spoke, -62, 62), ruby.base, 5);
    picture.add(arcTip(middle, 2 * spoke, 62, ruby.base, 10));
    return picture.add(refusedCross(40), middle + Point{0, -2 * spoke + rise * 0.1});
}

// The turn button: a wheel of four pieces whose lit top piece an arrow carries a quarter of the way round, to the
// right, so that it reads as turning the chosen wheel on by one step, and never as starting over.
Picture turnSign(const Material& trim) {
    Picture picture;
    picture.ball({}, 28, trim, 2).ball({}, 23, paper, 1.5);
    picture.stroke(circle({0, 2}, 8), ink, 2.5);
    for (const Point side : {Point{0, -8}, Point{8, 0}, Point{0, 8}, Point{-8, 0}})
        picture.ball(side + Point{0, 2}, 3.6, side.y < 0 ? lemon : iron, 1);
    constexpr double radius = 15;
    picture.stroke(arc({0, 2}, radius, 0, 80), ink, 3.5);
    return picture.add(arcTip({0, 2}, radius, 80, ink, 5));
}

// How a wheel is turned, on the card: its number chooses it, and only the turn button then moves it, a quarter of the
// way round and clockwise, each piece to where the next one stood.
Picture turnRule(const Round& round, int number, const Symbols& faces, const Material& trim) {
    Picture picture;
    picture.stroke(circle({}, 30), white.faded(0.6), 6)
        .ball({}, 26, trim, 2)
        .add(tag(number, round.colour, 21))
        .add(arrow({34, 0}, {76, 0}, lemon))
        .add(turnSign(trim), Point{110, 0})
        .add(arrow({144, 0}, {186, 0}, lemon));
    const Point centre{250, 0};
    picture.stroke(circle(centre, spoke), round.colour.darker(0.5).base, 13)
        .stroke(circle(centre, spoke), round.colour.base, 7);
    const std::array<Point, 4> sides{Point{0, -spoke}, Point{spoke, 0}, Point{0, spoke}, Point{-spoke, 0}};
    for (std::size_t side = 0; side < sides.size(); ++side)
        picture.add(faces[side == 0 ? 0 : 1], centre + sides[side], 0.37);
    constexpr double reach = spoke + 26;
    picture.stroke(arc(centre, reach, 12, 78), amber.dark, 8).stroke(arc(centre, reach, 12, 78), amber.base, 5);
    return picture.add(arcTip(centre, reach, 78, amber.base, 10));
}

// Once the last ring is lit, the toy hops out of it into the house, whose window lights up behind it: only then does
// the board give what it holds.
void goHome(ClipArt& board, Mount& mount) {
    const Point last = WheelBoard::toyPlaces.back();
    const Point door = last + Point{homeGap, 0};
    const int up = mount.first + 6;
    const int in = up + 6;
    const int gone = in + 5;
    board.put(Picture().ball(door + Point{0, 4}, 9, lemon.lighter(0.3), 1.5).glow(around(door, 70), lamplight))
        .from(mount.first)
        .fadeIn(in, gone);
    board.put(rabbit())
        .at(last)
        .from(mount.first)
        .move(mount.first, up, posed((last + door) * 0.5 + Point{0, -34}, 0.9), Ease::QuadOut)
        .move(up, in, posed(door, 0.55), Ease::QuadIn)
        .fadeOut(in, gone);
    mount.acted = std::max(mount.acted, gone + 2);
}

// The rule of the road, on a card for each lighting of two rings, in the board's corners, read left to right and top
// to bottom. They stand large on the board itself, where the player looks while turning, so that the step a player
// must take to move the toy on, breaking its own ring, is in plain sight.
Picture drawnRules(const std::vector<Round>& all, const Symbols& faces) {
    const std::vector<RuleCard> shown = ruleCards();
    const std::array<Rect, 4> corners{Rect{-268, -178, 148, 122}, Rect{106, -178, 144, 122}, Rect{-268, 58, 148, 122},
                                      Rect{106, 58, 144, 122}};
    Picture cards;
    for (std::size_t card = 0; card < shown.size(); ++card) {
        const Rect& corner = corners.at(card);
        cards.plate(corner, paper.darker(0.05), 10, 1.5).fit(ruleStep(shown[card], all, faces), corner.inset(8));
        cards.add(tag(static_cast<int>(card) + 1, paper.darker(0.3), 11), corner.at(0, 0) + Point{14, 14});
    }
    return cards;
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

        // The board plays along with the clip, so that its toy can go home as the board is solved.
        ClipArt board(mount.clip.frameCount());
        board.put(ground);
        // The chosen wheel's track shines under its pieces, so that a number is seen to choose a wheel, not to turn it.
        for (std::size_t wheel = 0; wheel < all.size(); ++wheel) {
            const Picture lit = Picture().stroke(track(all[wheel]), white.faded(0.55), 22);
            board.put(flipbook({Picture(), lit}), WheelBoard::chosenTrackName(static_cast<int>(wheel) + 1))
                .untouchable();
        }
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
        board.put(drawnRules(all, faces), WheelBoard::rulesName).untouchable();
        board.put(turnSign(mount.trim), WheelBoard::turnButton).at(buttonPlace(8));
        board.put(rabbit(), WheelBoard::toyName).at(WheelBoard::toyPlaces.front()).until(mount.rest);
        goHome(board, mount);
        mount.clip.put(board).synced().at(mount.area.centre() - extent.centre() * scale, scale);

        // The goal card: the road with its stops, and the rule in pictures beneath.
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
        // Beneath the rule, how a wheel is turned: chosen by its number, then turned by the button.
        goal.add(turnRule(all[2], 3, faces, mount.trim), Point{-88, WheelBoard::toyPlaces.front().y + 130}, 1.25);
        goal.add(passingRule(all, faces), Point{-130, WheelBoard::toyPlaces.front().y + 300}, 1.25);
        mount.goal = goal;
        // The hint shows the same card, with room beside the last step for the magnifying glass.
        const Rect card = goal.bounds();
        mount.hint = Picture(goal).hitArea(box({card.x + card.w, card.y + card.h, 100, 60}));
    };
}

}  // namespace vantorels::levels::zik::level28
