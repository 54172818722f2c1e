#include "levels/puzzles/art/ring_board.h"

#include <algorithm>

#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels {

using namespace art;

namespace {

// What a ring's button does, on its face: a turn one way or the other, or, for a ring of two places, a trade. A ring
// with no loop of its own is a circle, whose pieces lie clockwise.
Picture buttonMark(const std::vector<Point>& loop, bool back) {
    if (loop.size() == 2) {
        Picture trade;
        for (const double side : {-1.0, 1.0}) {
            const double y = 6 * side;
            trade.stroke(line({-10 * side, y}, {6 * side, y}), ink, 3.5)
                .fill(polygon({{13 * side, y}, {5 * side, y - 6}, {5 * side, y + 6}}), ink);
        }
        return trade;
    }
    // On the stage y runs down, so a loop that runs clockwise there has a positive sum.
    double turning = 0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Point from = loop[index];
        const Point to = loop[(index + 1) % loop.size()];
        turning += from.x * to.y - to.x * from.y;
    }
    const bool clockwise = (turning >= 0) != back;
    return Picture().icon(clockwise ? "clockwise-rotation" : "anticlockwise-rotation", around({}, 28), ink);
}

}  // namespace

Fitting ringBoard(RingBoard board) {
    return [board = std::move(board)](Mount& mount) {
        const auto& puzzle = mount.puzzle<RingTurn>();
        const Point middle = mount.area.centre();
        std::vector<Point> places(puzzle.start().size());
        Picture stems;
        Picture tracks;
        // The goal card shows the rings alone, without the board's empty margins, so that it is as large as the card
        // allows.
        Point low = middle;
        Point high = middle;
        std::vector<Picture> marks;
        std::vector<Picture> backMarks;
        for (std::size_t index = 0; index < board.rings.size(); ++index) {
            const RingBoard::Ring& ring = board.rings[index];
            const Point centre = middle + ring.centre;
            const std::vector<int>& positions = puzzle.rules().rings.at(index);
            std::vector<Point> loop;
            for (std::size_t step = 0; step < positions.size(); ++step) {
                loop.push_back(board.places.empty()
                                   ? centre + polar(ring.radius, ring.first + 360.0 * step / positions.size())
                                   : middle + board.places.at(positions[step] - 1));
                places.at(positions[step] - 1) = loop.back();
            }

            std::vector<Point> buttons{ring.button};
            if (puzzle.turnsBack()) buttons.push_back(ring.back.value());
            for (const Point button : buttons) {
                if (const Point away = button - ring.centre; distance(away, {}) > ring.radius) {
                    const Path stem = line(centre + away * (ring.radius / distance(away, {})), middle + button);
                    stems.stroke(stem, ink, 14).stroke(stem, ring.colour.base, 10);
                }
            }
            const double reach = board.size / 2 + 4;
            for (const Point place : board.places.empty() ? std::vector<Point>{centre} : loop) {
                const double around = board.places.empty() ? ring.radius + reach : reach;
                low = {std::min(low.x, place.x - around), std::min(low.y, place.y - around)};
                high = {std::max(high.x, place.x + around), std::max(high.y, place.y + around)};
            }
            marks.push_back(buttonMark(board.places.empty() ? std::vector<Point>{} : loop, false));
            backMarks.push_back(buttonMark(board.places.empty() ? std::vector<Point>{} : loop, true));
            const Path track = board.places.empty() ? circle(centre, ring.radius) : polygon(loop);
            tracks.stroke(track, ring.colour.base, board.size + 8)
                .stroke(track, ring.colour.darker(0.6).dark, board.size + 2);
        }
        mount.goal.recess({low.x, low.y, high.x - low.x, high.y - low.y}, ebony, 12).add(tracks);
        mount.clip.put(Picture().recess(mount.area, ebony, 12).add(stems).add(tracks));

        const ClipArt piece = flipbook(board.faces);
        for (int position = 1; position <= std::ssize(places); ++position) {
            const Pose pose = posed(places[position - 1], board.size / 100);
            mount.clip.put(piece, puzzle.tileName(position)).at(pose).startsOn(puzzle.start()[position - 1]);
            mount.goal.add(board.faces.at(puzzle.goal()[position - 1] - 1), pose);
        }
        for (int ring = 1; ring <= std::ssize(board.rings); ++ring) {
            const RingBoard::Ring& shown = board.rings[ring - 1];
            const auto button = [&](const Picture& mark) {
                return Picture().ball({}, 26, mount.trim, 2).ball({}, 21, shown.colour).add(mark);
            };
            mount.clip.put(button(marks[ring - 1]), puzzle.buttonName(ring)).at(middle + shown.button);
            if (puzzle.turnsBack())
                mount.clip.put(button(backMarks[ring - 1]), puzzle.backButtonName(ring)).at(middle + *shown.back);
        }
        mount.hint = mount.goal;
    };
}

}  // namespace vantorels::levels
