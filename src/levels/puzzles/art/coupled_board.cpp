#include "levels/puzzles/art/coupled_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "levels/puzzles/coupled_dials.h"

namespace vantorels::levels {
namespace {

using namespace art;

constexpr std::array wires{ruby, sapphire, amber, amethyst, jade, rose, lemon, silver, copper};
constexpr std::array rims{gold, copper, amethyst};

// 100 units across. It lights up round its rim when the needle is on the mark; with no goal, it is one of the needle's
// positions as a list shows them.
Symbols gaugeFaces(int values, int goal, const Material& trim) {
    const double step = 360.0 / values;
    Symbols faces;
    for (int value = 1; value <= values; ++value) {
        Picture& face = faces.emplace_back();
        face.ball({}, 49, trim, 2.5).outlined(circle({}, 40), roundLit(paper, around({}, 110)), 2);
        // On the mark it lights round its rim, which keeps the colour that says how many stops it has.
        if (value == goal) face.stroke(circle({}, 53), emerald.lighter().light, 6);
        if (goal > 0) face.fill(sector({}, 14, 39, step * (goal - 1) - 22, step * (goal - 1) + 22), emerald.base);
        // On a list, small, the needle's stop is swept in its colour, so that each stop stands apart from the next.
        else
            face.fill(sector({}, 10, 39, step * (value - 1) - 16, step * (value - 1) + 16), ruby.light);
        // Every notch that the needle stops at, one press apart.
        for (int tick = 0; tick < values; ++tick)
            face.stroke(line(polar(26, step * tick), polar(40, step * tick)), ink, 7);
        face.add(Picture().outlined(polygon({{0, -36}, {6, 0}, {0, 12}, {-6, 0}}), ruby.base, 2), Point{}, 1,
                 step * (value - 1))
            .ball({}, 6, iron);
    }
    return faces;
}

}  // namespace

Fitting coupledBoard(CoupledBoard board) {
    return [board = std::move(board)](Mount& mount) {
        const auto& puzzle = mount.puzzle<CoupledDials>();
        const CoupledRules& rules = puzzle.rules();
        const auto at = [&](const std::vector<Point>& places, int number) {
            return mount.area.at(places.at(number - 1).x, places.at(number - 1).y);
        };
        const auto colourOf = [](int button) { return wires[(button - 1) % wires.size()]; };

        Picture ground;
        ground.recess(mount.area, ebony, 12);
        for (int button = 1; button <= std::ssize(rules.groups); ++button) {
            Path wire;
            for (const int dial : rules.groups[button - 1])
                wire.append(line(at(board.buttons, button), at(board.dials, dial)));
            ground.stroke(wire, ink, 10)
                .stroke(wire, colourOf(button).base, 6)
                .stroke(wire, colourOf(button).light, 1.5);
        }
        mount.clip.put(ground);
        mount.hint = ground;

        // Gauges of unlike counts of stops stand side by side: each count has a rim of its own, the most common the
        // board's, and its positions are listed by the gauges that hold it under that rim, so that a stranger does not
        // take them all to turn alike.
        std::vector<int> counts = rules.values;
        std::ranges::sort(counts);
        counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
        std::ranges::stable_sort(counts, std::greater{},
                                 [&](int count) { return std::ranges::count(rules.values, count); });
        const auto rimOf = [&](int count) {
            const auto rank = std::ranges::find(counts, count) - counts.begin();
            return rank == 0 ? mount.trim : rims[(rank - 1) % rims.size()];
        };
        for (int dial = 1; dial <= std::ssize(rules.goal); ++dial) {
            const int goal = rules.goal[dial - 1];
            const int count = rules.values.at(dial - 1);
            Symbols faces = board.faces.empty() ? gaugeFaces(count, goal, rimOf(count)) : board.faces;
            const Pose pose = posed(at(board.dials, dial), board.size / 100);
            mount.hint.add(faces.at(goal - 1), pose);
            faces.push_back(faces.front());  // as on a lock, the last frame is never rested on
            mount.clip.put(flipbook(faces), puzzle.dialName(dial)).at(pose).startsOn(rules.start[dial - 1]);
        }
        // Where each wire meets a dial, a plug of its colour on the dial's rim: a dial beside its button, whose short
        // wire the two hide, still shows that the button moves it.
        Picture plugs;
        for (int button = 1; button <= std::ssize(rules.groups); ++button) {
            for (const int dial : rules.groups[button - 1]) {
                const Point centre = at(board.dials, dial);
                const Point toward = at(board.buttons, button) - centre;
                const double length = std::hypot(toward.x, toward.y);
                if (length <= 0) continue;
                const Point plug = centre + toward * (board.size * 0.42 / length);
                plugs.ball(plug, board.size * 0.09, colourOf(button), 1.5);
            }
        }
        mount.clip.put(plugs).untouchable();
        mount.hint.add(plugs);
        for (int button = 1; button <= std::ssize(rules.groups); ++button) {
            Picture cap = Picture().plate(around({}, 42), mount.trim, 9).ball({}, 16, colourOf(button), 2);
            // A gauge's button turns its needles on, clockwise.
            if (board.faces.empty()) cap.icon("clockwise-rotation", around({}, 20), ink.faded(0.35));
            mount.clip.put(cap, puzzle.buttonName(button)).at(at(board.buttons, button));
            // On paper a button is only printed: a flat disc of its colour, which nobody tries to press.
            const Path printed = circle({}, 16);
            mount.hint.add(Picture().fill(printed, colourOf(button).base).stroke(printed, ink, 2.5),
                           at(board.buttons, button));
        }
        if (!board.faces.empty()) mount.goal = mount.hint;
        const bool alike = counts.size() == 1;
        if (board.faces.empty() && !alike) {
            for (const int count : counts) {
                std::optional<Rect> held;
                for (int dial = 1; dial <= std::ssize(rules.values); ++dial) {
                    if (rules.values[dial - 1] != count) continue;
                    const Rect place = around(at(board.dials, dial), board.size);
                    held = held ? held->united(place) : place;
                }
                mount.listed.push_back({gaugeFaces(count, 0, rimOf(count)), *held, board.size});
            }
        }
        // As on a lock, faces that do not count themselves are listed beside the board in the order that a press
        // turns them, so that a player who counts presses knows where a dial goes back to its first face.
        if (!board.faces.empty() && alike && rules.values.front() >= 3 && !board.faces.countsItself) {
            Symbols turned = board.faces;
            turned.resize(std::min(turned.size(), static_cast<std::size_t>(rules.values.front())));
            Rect held = around(at(board.dials, 1), board.size);
            for (int dial = 2; dial <= std::ssize(rules.goal); ++dial)
                held = held.united(around(at(board.dials, dial), board.size));
            mount.listed.push_back({turned, held, board.size});
        }
    };
}

}  // namespace vantorels::levels
