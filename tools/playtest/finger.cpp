#include "playtest/finger.h"

#include <algorithm>
#include <vector>

#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

// The middles of a grid's cells, from the centre outwards.
std::vector<Point> gridOver(const Rect& box, int side) {
    std::vector<Point> points;
    for (int cell = 0; cell < side * side; ++cell) points.push_back(box.cell(cell, side, side).centre());
    std::ranges::stable_sort(points, {}, [centre = box.centre()](Point point) {
        const Point away = point - centre;
        return away.x * away.x + away.y * away.y;
    });
    return points;
}

}  // namespace

Clip locate(const Clip& base, std::string_view path) {
    Clip hidden;
    std::vector<Clip> places{base};
    for (std::size_t next = 0; next < places.size(); ++next) {
        const Clip place = places[next];
        const Clip found = place.find(path);
        if (found.showing()) return found;
        if (!hidden) hidden = found;
        std::ranges::copy_if(place.children(), std::back_inserter(places), &Clip::visible);
    }
    return hidden;
}

std::optional<Point> Finger::pointOn(const Clip& clip) const {
    if (!clip.showing() || !clip.input()) return std::nullopt;
    const Rect box = clip.bounds().intersected(stageRect);
    if (box.empty()) return std::nullopt;

    constexpr int finestWorthTryingForItself = 9;
    std::optional<Point> onChild;
    for (const int side : {1, 3, 9, 31}) {
        if (onChild && side > finestWorthTryingForItself) break;
        for (const Point point : gridOver(box, side)) {
            const Clip touched = game_.stage().clipAt(point);
            if (touched == clip) return point;
            if (!onChild && clip.contains(touched)) onChild = point;
        }
    }
    return onChild;
}

Point Finger::reach(const Clip& base, std::string_view path, Millis patience) {
    for (Millis waited = 0ms, pause = 100ms;; waited += pause, pause *= 2) {
        const Clip clip = locate(base, path);
        if (const std::optional<Point> point = pointOn(clip)) return *point;
        if (waited >= patience) throw Unreachable("'" + std::string(path) + "' cannot be reached: " + obstacle(clip));
        game_.pass(pause);
    }
}

// The point of the clip's own drawing nearest the middle of it all, so that a ring is touched on its rim.
std::optional<Point> Finger::drawnMiddle(const Clip& clip) const {
    const Rect box = clip.bounds().intersected(stageRect);
    if (box.empty()) return std::nullopt;
    constexpr int side = 31;
    std::vector<Point> drawn;
    Point sum{};
    for (int cell = 0; cell < side * side; ++cell) {
        const Point point = box.cell(cell, side, side).centre();
        if (!clip.touchableAt(point)) continue;
        drawn.push_back(point);
        sum = sum + point;
    }
    if (drawn.empty()) return std::nullopt;
    const Point middle = sum * (1.0 / static_cast<double>(drawn.size()));
    return *std::ranges::min_element(drawn, {}, [middle](Point point) { return distance(point, middle); });
}

Point Finger::aim(const Clip& base, std::string_view path, Millis patience) {
    for (Millis waited = 0ms, pause = 100ms;; waited += pause, pause *= 2) {
        const Clip clip = locate(base, path);
        const std::optional<Point> middle = clip.showing() && clip.input() ? drawnMiddle(clip) : std::nullopt;
        const Clip cover = middle ? game_.stage().clipAt(*middle) : Clip();
        if (middle && cover == clip) return *middle;
        // Its own parts, what lets the tap through and what holds input off are not in the way: another point may do.
        const bool covered = cover && !cover.contains(clip) && !clip.contains(cover);
        if (!covered) {
            if (const std::optional<Point> point = pointOn(clip)) return *point;
        }
        if (waited >= patience) {
            if (covered) {
                throw Failure("a tap on the middle of '" + std::string(path) + "' lands on '" + cover.path() +
                              "', which lies over it");
            }
            throw Unreachable("'" + std::string(path) + "' cannot be reached: " + obstacle(clip));
        }
        game_.pass(pause);
    }
}

Point Finger::middleOf(const Clip& clip) const {
    const Rect box = clip.bounds().intersected(stageRect);
    for (const Point point : gridOver(box, 9)) {
        if (clip.contains(game_.stage().clipAt(point))) return point;
    }
    return box.centre();
}

std::string Finger::obstacle(const Clip& clip) const {
    if (!clip) return "there is no such clip";
    if (!clip.showing()) return "it is hidden";
    if (!clip.input()) return "its input is off";
    if (clip.bounds().empty()) return "it has nothing to touch";
    const Rect box = clip.bounds().intersected(stageRect);
    if (box.empty()) return "it is off the stage";
    const Clip cover = game_.stage().clipAt(box.centre());
    if (!cover) return "it is covered by a clip whose input is off";
    if (cover.contains(clip)) return "a press there names '" + cover.path() + "': it is covered, or lets it through";
    return "it is covered by '" + cover.path() + "'";
}

void Finger::tap(Point point) {
    pull(point, point, 0ms);
    lift(point);
}

bool Finger::tapIfReachable(const Clip& clip) {
    const std::optional<Point> point = pointOn(clip);
    if (point) tap(*point);
    return point.has_value();
}

void Finger::pull(Point from, Point to, Millis time) {
    game_.touch(Game::Touch::Move, from);
    game_.touch(Game::Touch::Press, from);
    slide(from, to, time);
}

void Finger::slide(Point from, Point to, Millis time) {
    constexpr int steps = 12;
    for (int step = 1; step <= steps && from != to; ++step) {
        game_.touch(Game::Touch::Move, from + (to - from) * (1.0 * step / steps));
        if (time > 0ms) game_.pass(time / steps);
    }
}

void Finger::lift(Point point) {
    game_.touch(Game::Touch::Release, point);
    game_.check();
}

void Finger::drag(Point from, Point to, Millis time) {
    pull(from, to, time);
    lift(to);
}

}  // namespace vantorels::playtest
