#include "levels/zik/level23/boards.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "levels/puzzles/swap.h"
#include "render/overlap.h"

namespace vantorels::levels::zik::level23 {

using stage::Clip;

namespace {

bool judged(const Layout& goal, const Layout& layout, int gap) {
    for (std::size_t place = 0; place < goal.size(); ++place) {
        if (goal[place] != gap && layout.at(place) != goal[place]) return false;
    }
    return true;
}

}  // namespace

// ---- The snooker table

bool SpotRules::allows(const Layout& layout, int from, int to) const {
    return layout.at(from - 1) != gap && layout.at(to - 1) == gap && linked(links, from, to);
}

bool SpotRules::solved(const Layout& layout) const {
    return judged(goal, layout, gap);
}

SpotWalk::SpotWalk(SpotRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, rules.links, std::move(style)), rules_(std::move(rules)) {}

void SpotWalk::showWays(Board& board, const Layout& layout, int chosen) const {
    for (int place = 1; place <= std::ssize(layout); ++place) {
        const bool way = chosen != 0 && rules_.allows(layout, chosen, place);
        tile(board, place).find(wayMarkName).gotoAndStop(way ? 2 : 1);
    }
}

void SpotWalk::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    int& chosen = board.keep<int>(0);
    int& pressed = board.keep<int>(0);
    const std::function<void(int)> tapped = [this, &board, &layout, &chosen](int place) {
        const bool empty = layout[place - 1] == rules_.gap;
        if (chosen == 0) {
            if (empty) return;
            chosen = place;
            tile(board, place).raise();
            showWays(board, layout, chosen);
            return mark(tile(board, place), true);
        }
        const int from = std::exchange(chosen, 0);
        showWays(board, layout, 0);
        mark(tile(board, from), false);
        // A tap on any ball, the chosen one too, lets it go; the next tap chooses afresh.
        if (!empty) return;
        if (!rules_.allows(layout, from, place)) return refuse(board, place);
        layout = exchanged(layout, from, place);
        mark(tile(board, place), true);
        exchange(board, from, place, [this, &board, &layout] {
            if (rules_.solved(layout)) reachGoal(board);
        });
    };
    onTap(board, tapped);

    // A ball dragged from its spot and let go over another is the same move as the two taps: it is chosen, and the
    // spot it is let go over is tapped, so that a spot it cannot step to is refused as a tap on it would be.
    const int spots = static_cast<int>(rules_.start.size());
    for (int place = 1; place <= spots; ++place)
        board.scope().onPress(tile(board, place), [&pressed, place] { pressed = place; });
    board.scope().on(board.gameMc(), stage::Pointer::Release,
                     [this, &board, &layout, &chosen, &pressed, spots, tapped](const stage::PointerEvent& event) {
                         const int from = std::exchange(pressed, 0);
                         if (from == 0 || layout[from - 1] == rules_.gap) return;
                         int over = 0;
                         for (int place = 1; place <= spots && over == 0; ++place)
                             if (tile(board, place).bounds().contains(event.position)) over = place;
                         if (over == 0 || over == from) return;
                         if (chosen != from) {
                             if (chosen != 0) tapped(from);
                             tapped(from);
                         }
                         tapped(over);
                     });
}

// ---- The ball tray

std::vector<int> TrayRules::reachable(const Layout& layout, int from) const {
    std::vector<int> found;
    std::vector<int> queue{from};
    std::vector<bool> seen(layout.size() + 1, false);
    seen[from] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const int neighbour : links.at(queue[next] - 1)) {
            if (seen[neighbour] || layout.at(neighbour - 1) != gap) continue;
            seen[neighbour] = true;
            found.push_back(neighbour);
            queue.push_back(neighbour);
        }
    }
    std::ranges::sort(found);
    return found;
}

bool TrayRules::solved(const Layout& layout) const {
    return judged(goal, layout, gap);
}

std::vector<std::pair<int, int>> TrayRules::rails() const {
    const Links open = gridLinks(columns, rows);
    std::vector<std::pair<int, int>> parted;
    for (int from = 1; from <= std::ssize(open); ++from) {
        for (const int to : open[from - 1]) {
            if (from < to && !linked(links, from, to)) parted.emplace_back(from, to);
        }
    }
    return parted;
}

BallTray::BallTray(TrayRules rules, TileStyle style)
    : TilePuzzle(rules.start, rules.goal, rules.links, std::move(style)), rules_(std::move(rules)) {}

void BallTray::showGoal(const Clip& clip) const {
    for (int pocket = 1; pocket <= std::ssize(rules_.start); ++pocket) clip.find(tileName(pocket)).hide();
}

namespace {

// One drag, from the press to the end. The count of empty pockets touched starts afresh with every press.
struct TrayDrag {
    int chosen = 0;   // a ball pressed and let go where it lay, which a tap on an empty pocket sends there
    int pressed = 0;  // the pocket whose ball is lifted
    int picture = 0;
    int touched = 0;
    int landing = 0;
    bool live = false;
    bool moved = false;
    Point grip;  // from the pointer to the ball's middle
};

}  // namespace

void BallTray::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    TrayDrag& drag = board.keep<TrayDrag>();
    const int pockets = static_cast<int>(rules_.start.size());
    std::vector<Point>& homes = board.keep<std::vector<Point>>();
    for (int place = 1; place <= pockets; ++place) homes.push_back(tile(board, place).position());

    const auto clearMarks = [this, &board, pockets] {
        for (int place = 1; place <= pockets; ++place) mark(tile(board, place), false);
    };
    const auto end = [this, &board, &layout, &drag, &homes, clearMarks] {
        if (!drag.live) return;
        drag.live = false;
        const Clip ball = tile(board, drag.pressed);
        ball.setPosition(homes.at(drag.pressed - 1));
        if (drag.touched == 0) {
            if (!drag.moved && drag.picture != rules_.gap) drag.chosen = drag.pressed;
            return;
        }
        drag.touched = 0;
        layout[drag.landing - 1] = drag.picture;
        layout[drag.pressed - 1] = rules_.gap;
        tile(board, drag.landing).gotoAndStop(drag.picture);
        ball.gotoAndStop(rules_.gap);
        clearMarks();
        if (rules_.solved(layout)) reachGoal(board);
    };

    for (int place = 1; place <= pockets; ++place) {
        board.scope().onPress(tile(board, place), [this, &board, &layout, &drag, place, clearMarks] {
            const int chosen = std::exchange(drag.chosen, 0);
            // A tap on an empty pocket, with a ball chosen, rolls the ball there if it could be dragged there, and
            // is refused if it could not.
            if (chosen != 0 && layout[place - 1] == rules_.gap) {
                drag = {};
                mark(tile(board, chosen), false);
                const std::vector<int> ways = rules_.reachable(layout, chosen);
                if (std::ranges::find(ways, place) == ways.end()) return refuse(board, chosen);
                layout[place - 1] = layout[chosen - 1];
                layout[chosen - 1] = rules_.gap;
                tile(board, place).gotoAndStop(layout[place - 1]);
                tile(board, chosen).gotoAndStop(rules_.gap);
                if (rules_.solved(layout)) reachGoal(board);
                return;
            }
            drag = {.pressed = place, .picture = layout[place - 1], .live = true};
            clearMarks();
            mark(tile(board, place), true);
        });
    }
    const Clip rails = board.clip()[railsName];
    board.scope().on(board.gameMc(), stage::Pointer::Move,
                     [this, &board, &drag, pockets, rails, end](const stage::PointerEvent& event) {
                         if (!drag.live) return;
                         const Clip ball = tile(board, drag.pressed);
                         const Point pointer = board.clip().fromStage(event.position);
                         if (!drag.moved) {
                             drag.moved = true;
                             drag.grip = ball.position() - pointer;
                         }
                         ball.raise();
                         ball.setPosition(pointer + drag.grip);
                         for (int other = 1; other <= pockets; ++other) {
                             if (other == drag.pressed || !ball.overlaps(tile(board, other))) continue;
                             // What stops the ball says so: the ball it ran into, or the rail.
                             if (tile(board, other).frame() != rules_.gap) {
                                 if (drag.picture != rules_.gap) board.refuse(tile(board, other));
                                 return end();
                             }
                             ++drag.touched;
                             drag.landing = other;
                         }
                         if (drag.live && render::overlapsByPixel(ball, rails)) {
                             if (drag.picture != rules_.gap) board.refuse(rails);
                             end();
                         }
                     });
    board.scope().on(board.gameMc(), stage::Pointer::Release, [end](const stage::PointerEvent&) { end(); });
}

}  // namespace vantorels::levels::zik::level23
