#include "levels/zik/level25/wheels.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level25 {
namespace {

// A stone just set swells into its carving and shrinks back to its size; leaving the board leaves it at its size.
void settle(Board& board, const stage::Clip& stone) {
    const double size = stone.pose().scaleX;
    stone.setScale(size * WheelExchange::settleSwell);
    board.scope().onEnd([stone, size] { stone.setScale(size); });
    board.scope().tween(stone, {.scale = size, .time = WheelExchange::settleTime});
}

}  // namespace

const Layout& WheelRules::start() {
    static const Layout layout{1, 5, 2, 6, 3, 7, 4, 8,   // the left wheel
                               1, 7, 2, 6, 4, 5, 3, 8,   // the middle wheel
                               1, 5, 2, 6, 3, 7, 4, 8};  // the right wheel
    return layout;
}

// Every middle kind has exactly one outer stone that fits it: four on the left wheel, four on the right.
const std::vector<WheelRules::Pair>& WheelRules::pairs() {
    static const std::vector<Pair> table{
        {left.place, 2, 4},  {left.place, 3, 6},  {left.place, 4, 7},  {left.place, 5, 2},
        {right.place, 3, 1}, {right.place, 4, 5}, {right.place, 5, 3}, {right.place, 6, 8},
    };
    return table;
}

const std::vector<int>& WheelRules::wheel(int number) {
    static const std::array<std::vector<int>, wheels> places = [] {
        std::array<std::vector<int>, wheels> all;
        for (int index = 0; index < wheels; ++index) {
            for (int place = 1; place <= wheelSize; ++place) all[index].push_back(index * wheelSize + place);
        }
        return all;
    }();
    return places.at(number - 1);
}

Layout WheelRules::turned(const Layout& layout, int number) {
    const std::vector<int>& places = wheel(number);
    Layout moved = layout;
    for (std::size_t index = 0; index < places.size(); ++index)
        moved.at(places[(index + 1) % places.size()] - 1) = layout.at(places[index] - 1);
    return moved;
}

std::optional<Layout> WheelRules::exchanged(const Layout& layout, int place) {
    const int partner = place == left.place ? left.partner : place == right.place ? right.partner : 0;
    if (partner == 0) return std::nullopt;
    const int kind = layout.at(place - 1);
    const int partnerKind = layout.at(partner - 1);
    const bool fits = std::ranges::any_of(pairs(), [&](const Pair& pair) {
        return pair.place == place && pair.kind == kind && pair.partnerKind == partnerKind;
    });
    if (!fits) return std::nullopt;
    Layout next = layout;
    next.at(place - 1) = emptied;
    next.at(partner - 1) = partnerKind + filled;
    return next;
}

int WheelRules::setStones(const Layout& layout) {
    const std::vector<int>& places = wheel(middle);
    return static_cast<int>(std::ranges::count_if(places, [&](int place) { return layout.at(place - 1) > filled; }));
}

Layout WheelRules::finished() {
    Layout layout = start();
    for (const Pair& pair : pairs()) {
        const int outer = pair.place == left.place ? 1 : wheels;
        for (const int place : wheel(outer)) {
            if (layout.at(place - 1) == pair.kind) layout.at(place - 1) = emptied;
        }
    }
    for (const int place : wheel(middle)) layout.at(place - 1) += filled;
    return layout;
}

bool WheelRules::fitsNowhere(int wheel, int kind) {
    if (wheel == middle || kind < 1 || kind > wheelSize) return false;
    const int place = wheel == 1 ? left.place : right.place;
    return std::ranges::none_of(pairs(), [&](const Pair& pair) { return pair.place == place && pair.kind == kind; });
}

const WheelRules::Pair& WheelRules::pairOf(int partnerKind) {
    const auto found = std::ranges::find(pairs(), partnerKind, &Pair::partnerKind);
    if (found == pairs().end()) throw std::out_of_range("no outer stone fits that middle stone");
    return *found;
}

WheelExchange::WheelExchange() : TilePuzzle(WheelRules::start(), WheelRules::finished(), {}, {.tile = "q"}) {}

bool WheelExchange::interchangeable(int position, int one, int other) const {
    const int wheel = (position - 1) / WheelRules::wheelSize + 1;
    return WheelRules::fitsNowhere(wheel, one) && WheelRules::fitsNowhere(wheel, other);
}

void WheelExchange::play(Board& board) const {
    Layout& layout = board.keep<Layout>(WheelRules::start());
    showFits(board, layout);
    for (int number = 1; number <= WheelRules::wheels; ++number) {
        board.scope().onClick(board.clip()[buttonName(number)], [this, &board, &layout, number] {
            layout = WheelRules::turned(layout, number);
            showFits(board, {});
            slideAround(board, WheelRules::wheel(number), [this, &board, &layout] {
                show(board.clip(), layout);
                showFits(board, layout);
            });
        });
    }
    // Only the outer stone of a meeting point takes a tap: the carving beside it is where it goes, not a button.
    for (const WheelRules::Junction junction : {WheelRules::left, WheelRules::right}) {
        board.scope().onClick(tile(board, junction.place),
                              [this, &board, &layout, junction] { setStone(board, layout, junction); });
    }
    // A tap on any other stone is answered as well: it says no, and the two ringed stones light as the ones to tap.
    for (int place = 1; place <= WheelRules::wheels * WheelRules::wheelSize; ++place) {
        if (place == WheelRules::left.place || place == WheelRules::right.place) continue;
        board.scope().onClick(tile(board, place), [this, &board, place] {
            refuse(board, place);
            for (const WheelRules::Junction junction : {WheelRules::left, WheelRules::right})
                pulse(board.scope(), tile(board, junction.place), wantColour);
        });
    }
}

void WheelExchange::showFits(Board& board, const Layout& layout) const {
    for (const WheelRules::Junction junction : {WheelRules::left, WheelRules::right}) {
        const bool fits = !layout.empty() && WheelRules::exchanged(layout, junction.place).has_value();
        const std::optional<stage::Glow> glow =
            fits ? std::optional<stage::Glow>({.color = movie::rgb(0xFFE08A), .blur = 14}) : std::nullopt;
        tile(board, junction.place).setGlow(glow);
        tile(board, junction.partner).setGlow(glow);
        if (const stage::Clip hand = board.clip()[handName(junction.place)]) hand.setVisible(fits);
    }
}

void WheelExchange::setStone(Board& board, Layout& layout, WheelRules::Junction junction) const {
    const std::optional<Layout> next = WheelRules::exchanged(layout, junction.place);
    if (!next) {
        // The carving beside it is lit red with it: the stone would have to show that carving.
        pulse(board.scope(), tile(board, junction.partner), refusalColour, refusalShows);
        return refuse(board, junction.place);
    }
    // Both stones change on the tap, and the board is tested at once: the board stays live while the set stone
    // settles into its carving.
    layout = *next;
    show(board.clip(), layout);
    showFits(board, layout);
    settle(board, tile(board, junction.partner));
    if (WheelRules::solved(layout)) reachGoal(board);
}

}  // namespace vantorels::levels::zik::level25
