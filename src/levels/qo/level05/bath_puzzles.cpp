#include "levels/qo/level05/bath_puzzles.h"

#include <algorithm>
#include <utility>

namespace vantorels::levels::qo::level05 {
namespace {

// The tracks that are drawn: the ring's own, and the swaps.
Links drawnLinks(const SidingRules& rules) {
    Links links = rules.swaps;
    const std::size_t count = rules.ring.size();
    for (std::size_t index = 0; index < count; ++index) {
        const int place = rules.ring[index];
        const int next = rules.ring[(index + 1) % count];
        links.at(place - 1).push_back(next);
        links.at(next - 1).push_back(place);
    }
    return links;
}

}  // namespace

Layout SidingRules::turned(const Layout& layout) const {
    Layout moved = layout;
    for (std::size_t index = 0; index < ring.size(); ++index)
        moved.at(ring[(index + 1) % ring.size()] - 1) = layout.at(ring[index] - 1);
    return moved;
}

RingSidings::RingSidings(SidingRules rules)
    : TilePuzzle(rules.start, rules.goal, drawnLinks(rules),
                 {.tile = "m", .restTime = 500ms, .goalDelay = 100ms, .glow = {.blur = 8}, .lift = 1.12}),
      rules_(std::move(rules)) {}

void RingSidings::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& chosen = board.keep<int>(0);
    // A turn lets go of the chosen tile, as the ring carries it off.
    board.scope().onClick(board.clip()[button], [this, &board, &layout, &chosen] {
        if (chosen != 0) mark(tile(board, std::exchange(chosen, 0)), false);
        layout = rules_.turned(layout);
        slideAround(board, rules_.ring, [this, &board, &layout] { show(board.clip(), layout); });
    });
    onTap(board, [this, &board, &layout, &chosen](int position) {
        // A move the board will not take lets go of the chosen tile, which says no itself where the place it was sent
        // to is empty, as that has nothing to show it.
        if (!rules_.choosable(position)) {
            const int first = std::exchange(chosen, 0);
            if (first != 0) mark(tile(board, first), false);
            return refuseMove(board, first, position);
        }
        if (chosen == 0) {
            chosen = position;
            if (blank(tile(board, position).frame())) return stir(board, rules_.swaps.at(position - 1));
            tile(board, position).raise();
            return mark(tile(board, position), true);
        }
        const int first = std::exchange(chosen, 0);
        if (first == position) return mark(tile(board, first), false);
        if (!linked(rules_.swaps, first, position)) {
            mark(tile(board, first), false);
            return refuseMove(board, first, position);
        }
        layout = exchanged(layout, first, position);
        mark(tile(board, position), true);
        exchange(board, first, position, [this, &board, &layout] {
            if (layout == rules_.goal) reachGoal(board);
        });
    });
}

std::vector<int> GaugeRules::readings(const std::vector<int>& settings) const {
    std::vector<int> sums(goal.size(), 0);
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        const std::vector<int>& adds = amounts[index].at(settings.at(index) - 1);
        for (std::size_t gauge = 0; gauge < sums.size(); ++gauge) sums[gauge] += adds.at(gauge);
    }
    return sums;
}

// The first setting, counting like an odometer, that gives the goal.
std::vector<int> ValveGauges::goalSettings() const {
    std::vector<int> settings = start();
    while (rules_.readings(settings) != rules_.goal) {
        std::size_t place = 0;
        while (place < settings.size() && ++settings[place] > rules_.settings()) settings[place++] = 1;
        if (place == settings.size()) return start();
    }
    return settings;
}

// Once solved, the valves and gauges may have made way for what the machine gives.
void ValveGauges::show(const stage::Clip& clip, const std::vector<int>& settings) const {
    for (std::size_t index = 0; index < settings.size(); ++index) {
        if (const stage::Clip wheel = clip.find(valve + std::to_string(index + 1))) wheel.gotoAndStop(settings[index]);
    }
    const std::vector<int> sums = rules_.readings(settings);
    for (std::size_t index = 0; index < sums.size(); ++index) {
        if (const stage::Clip reading = clip.find(gauge + std::to_string(index + 1)))
            reading.setText(std::to_string(sums[index]));
    }
}

void ValveGauges::play(Board& board) const {
    auto& settings = board.keep<std::vector<int>>(start());
    show(board.clip(), settings);
    for (std::size_t index = 0; index < settings.size(); ++index) {
        const stage::Clip wheel = board.clip()[valve + std::to_string(index + 1)];
        board.scope().onClick(wheel, [this, &board, &settings, index, wheel] {
            board.enablefalse();
            board.scope().tween(wheel, {.rotation = 120, .time = turnTime}, [this, &board, &settings, index, wheel] {
                wheel.setRotation(0);
                settings[index] = settings[index] % rules_.settings() + 1;
                show(board.clip(), settings);
                board.enabletrue();
                if (rules_.readings(settings) == rules_.goal) board.solve();
            });
        });
    }
}

}  // namespace vantorels::levels::qo::level05
