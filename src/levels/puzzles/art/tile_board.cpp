#include "levels/puzzles/art/tile_board.h"

#include <algorithm>
#include <cmath>

#include "art/ui.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels {
namespace {

using namespace art;

constexpr Rect tileBox = around({}, 97);

struct Arrangement {
    std::vector<Point> centres;
    double size = 0;
    Picture ground;
};

Arrangement inGrid(const TileBoard& board, int count, const Mount& mount) {
    const int rows = (count + board.columns - 1) / board.columns;
    Arrangement grid{.size = std::min((mount.area.w - 12) / board.columns, (mount.area.h - 12) / rows)};
    const Rect well = around(mount.area.centre(), grid.size * board.columns, grid.size * rows);
    for (int index = 0; index < count; ++index) grid.centres.push_back(well.cell(index, board.columns, rows).centre());
    grid.ground.plate(well.inset(-7), mount.trim, 6).recess(well.inset(-2), board.ground, 3);
    return grid;
}

// A track that runs one way only carries arrowheads along its open middle, pointing the way a tile may go.
void oneWaySigns(Picture& ground, Point from, Point to, double tileSize) {
    const double length = distance(from, to);
    if (length <= 0) return;
    const Point along = (to - from) * (1 / length);
    const Point across{-along.y, along.x};
    const double half = tileSize * 0.16;
    for (const double at : {0.4, 0.6}) {
        const Point tip = from + (to - from) * at + along * half;
        const Path head =
            polygon({tip, tip - along * (2 * half) + across * half, tip - along * (2 * half) - across * half});
        ground.stroke(head, ink, 4).fill(head, lemon.light);
    }
}

Arrangement onTracks(const TileBoard& board, const Links& links, const Mount& mount) {
    Arrangement graph{.size = board.size};
    for (const Point place : board.places) graph.centres.push_back(mount.area.at(place.x, place.y));
    if (graph.size == 0) {
        graph.size = 64;
        for (const Point& a : graph.centres) {
            for (const Point& b : graph.centres) {
                if (&a != &b) graph.size = std::min(graph.size, distance(a, b) * 0.74);
            }
        }
    }

    graph.ground.recess(mount.area.inset(-4), board.ground, 12);
    // One at a time, so that where two cross, one is seen to pass under the other.
    for (int from = 1; from <= std::ssize(links); ++from) {
        for (const int to : links[from - 1]) {
            if (to < from && linked(links, to, from)) continue;
            const Path track = line(graph.centres.at(from - 1), graph.centres.at(to - 1));
            graph.ground.stroke(track, ink, 12).stroke(track, mount.trim.base, 6).stroke(track, mount.trim.light, 2);
            if (!linked(links, to, from))
                oneWaySigns(graph.ground, graph.centres.at(from - 1), graph.centres.at(to - 1), graph.size);
        }
    }
    for (const Point centre : graph.centres)
        graph.ground.ball(centre, graph.size * 0.52, mount.trim.darker(0.2))
            .outlined(circle(centre, graph.size * 0.44), board.ground.dark, 1);
    return graph;
}

// Empty, and a place that the chosen tile can go to.
ClipArt wayMarks() {
    const Path rim = circle({}, 46);
    return flipbook(
        {{},
         Picture().glow(around({}, 150), lemon.light.faded(0.55)).stroke(rim, ink, 12).stroke(rim, lemon.light, 7)});
}

// Empty, and an arrowhead on the right of the rim, which the board turns to point where a tap would move the tile. It
// stands half over the rim, so that it reads as a sign of the tile and not as a thing between two places.
ClipArt wayPointer() {
    const Path head = svg("M34-20L64 0L34 20L42 0Z");
    return flipbook({{}, Picture().stroke(head, ink, 8).fill(head, lemon.light)});
}

ClipArt marker(bool square) {
    const Path rim = square ? box(tileBox.inset(2), 6) : circle({}, 50);
    return flipbook({{}, Picture().stroke(rim, ink, 11).stroke(rim, white, 7)});
}

// Tiles that lie edge to edge have no tracks, so a sign on the edge says which can change places. It is a thin arrow
// painted across the seam, lines alone with no body or rim, so that it reads as a mark on the board and not as a
// button of its own; a tap on it, or just round it, changes its two tiles over.
void putSwapSigns(ClipArt& clip, const Arrangement& grid, const Links& links, int until) {
    const Path arrow = svg("M-11 0H11M-11 0l5-4.5M-11 0l5 4.5M11 0l-5-4.5M11 0l-5 4.5");
    const Picture sign =
        Picture().overlay(Picture().stroke(arrow, paper.light.faded(0.75), 2.2)).hitArea(box(around({}, 34, 26)));
    for (int from = 1; from <= std::ssize(links); ++from) {
        for (const int to : links[from - 1]) {
            const Point a = grid.centres.at(from - 1);
            const Point b = grid.centres.at(to - 1);
            if (from < to)
                clip.put(sign, swapSignName(from, to))
                    .at(posed((a + b) * 0.5, std::min(1.0, grid.size / 80), a.y == b.y ? 0 : 90))
                    .until(until);
        }
    }
}

// Thin lines where the pieces of a picture laid edge to edge meet, so that the whole still shows how it is cut.
void putSeams(Picture& goal, const Arrangement& grid, int columns) {
    const int rows = static_cast<int>((std::ssize(grid.centres) + columns - 1) / columns);
    Rect well = around(grid.centres.front(), grid.size);
    for (const Point centre : grid.centres) well = well.united(around(centre, grid.size));
    const double width = std::max(1.0, grid.size * 0.025);
    const Color seam = ink.faded(0.7);
    for (int column = 1; column < columns; ++column) {
        const double x = well.x + grid.size * column;
        goal.stroke(line({x, well.y}, {x, well.bottom()}), seam, width);
    }
    for (int row = 1; row < rows; ++row) {
        const double y = well.y + grid.size * row;
        goal.stroke(line({well.x, y}, {well.right(), y}), seam, width);
    }
}

}  // namespace

Fitting tileBoard(TileBoard board) {
    return [board = std::move(board)](Mount& mount) {
        const auto& puzzle = mount.puzzle<TilePuzzle>();
        const int count = static_cast<int>(puzzle.start().size());
        // The picture that is a slide's gap is an empty place, so it is left bare however the faces were cut.
        Symbols faces = board.faces;
        if (const auto* slide = dynamic_cast<const GapSlide*>(&puzzle); slide && slide->rules().gap > 0)
            faces.at(slide->rules().gap - 1) = Picture();
        const Arrangement laid =
            board.columns > 0 ? inGrid(board, count, mount) : onTracks(board, puzzle.links(), mount);

        ClipArt tile = flipbook(faces);
        tile.put(Picture().hitArea(box(around({}, 100))));
        if (!puzzle.style().marker.empty()) tile.put(marker(board.columns > 0), puzzle.style().marker);
        if (puzzle.marksWays()) tile.put(wayMarks(), wayMarkName).untouchable();
        if (puzzle.style().pointsWays) tile.put(wayPointer(), wayPointerName).untouchable();
        mount.clip.put(laid.ground);
        mount.goal = laid.ground;
        // A tile that moves is raised, but only among the tiles.
        ClipArt tiles;
        bool seamed = false;
        for (int index = 0; index < count; ++index) {
            const Pose pose = posed(laid.centres.at(index), laid.size / 100);
            tiles.put(tile, puzzle.tileName(index + 1)).at(pose).startsOn(puzzle.start()[index]);
            const Picture& face = faces.at(puzzle.goal().at(index) - 1);
            // Pieces of one picture that lie edge to edge show the goal as that picture, whole, and not as their
            // mounts, which at a card's size read as bars across it.
            if (const std::optional<Picture> piece = face.unmounted(); piece && board.columns > 0) {
                mount.goal.within(box(around(laid.centres.at(index), laid.size)), *piece, pose);
                seamed = true;
            } else {
                mount.goal.add(face, pose);
            }
        }
        if (seamed) putSeams(mount.goal, laid, board.columns);
        mount.clip.put(tiles);
        Rect spread = around(laid.centres.front(), laid.size);
        for (const Point centre : laid.centres) spread = spread.united(around(centre, laid.size));
        if (!board.goal.empty()) {
            mount.goal = laid.ground;
            mount.goal.fit(board.goal, spread);
        }
        if (!board.uncovers.empty())
            mount.clip.put(Picture().fit(board.uncovers, spread))
                .from(mount.rest + 1)
                .fadeIn(mount.rest, mount.end)
                .untouchable();
        if (board.columns > 0 && dynamic_cast<const Swap*>(&puzzle))
            putSwapSigns(mount.clip, laid, puzzle.links(), mount.rest);
        mount.hint = mount.goal;
        // Where any two tiles change places, the card says so under the goal, with the first two tiles that the board
        // starts with: the goal alone was taken for the order in which to tap them, and tiles in the goal's order, such
        // as numbered bells, read as the same again.
        if (const auto* swap = dynamic_cast<const Swap*>(&puzzle); swap && swap->rules().anyTwo()) {
            std::vector<int> two;
            for (const int picture : puzzle.start())
                if (!puzzle.blank(picture) && std::ranges::find(two, picture) == two.end() && two.size() < 2)
                    two.push_back(picture);
            if (two.size() == 2) mount.rule = tradeRule(faces.at(two[0] - 1), faces.at(two[1] - 1));
        }
    };
}

Fitting ruledBoard(Fitting board, Picture rule) {
    return [board = std::move(board), rule = std::move(rule)](Mount& mount) {
        const Rect whole = mount.area;
        mount.area = Rect{whole.x, whole.y, whole.w, whole.h * 0.77};
        board.draw()(mount);
        mount.area = whole;
        mount.clip.put(Picture().fit(rule, Rect{whole.x, whole.y + whole.h * 0.79, whole.w, whole.h * 0.21}))
            .untouchable();
    };
}

Picture trackPlace(const Material& trim, const Material& ground) {
    return Picture().ball({}, 52, trim.darker(0.2)).outlined(circle({}, 44), ground.dark, 1);
}

Picture laidOut(const Symbols& tiles, const Layout& start, const Rect& area) {
    Picture laid;
    const double cell = area.w / 3;
    for (int place = 0; place < std::ssize(start); ++place)
        laid.add(tiles.at(start[place] - 1),
                 Point{area.x + cell * (place % 3 + 0.5), area.y + cell * (place / 3 + 0.5)}, cell / 110);
    return laid;
}

Picture unlit(const Symbols& tiles, const Layout& start, const Rect& area) {
    return laidOut(tiles, start, area).fill(box(area), black.faded(0.55));
}

Symbols cutUp(const Picture& picture, int columns, int rows, const Material& ground) {
    const Rect whole{0, 0, 100.0 * columns, 100.0 * rows};
    const Picture fitted = Picture().fill(box(whole), flatLit(ground, whole)).fit(picture, whole);
    // Each piece lies in a mount of its own, so that where two pieces meet the picture is seen to break off at their
    // edges rather than run on from one tile into the next.
    const Path outline = box(tileBox, 5);
    const Path window = box(tileBox.inset(6), 3);
    Symbols tiles;
    for (int index = 0; index < columns * rows; ++index) {
        const Pose piece = posed(-whole.cell(index, columns, rows).centre());
        tiles.push_back(Picture()
                            .plate(tileBox, walnut.lighter(0.1), 5, 1.5)
                            .within(window, fitted, piece)
                            .stroke(window, ink, 1.5)
                            .stroke(box(tileBox.inset(7.5), 2), white.faded(0.18), 1.5)
                            .stroke(outline, ink, 1.5)
                            .mountedFrom(Picture().within(box(around({}, 100)), fitted, piece)));
    }
    return tiles;
}

Symbols byPicture(const Symbols& tiles, const Layout& layout) {
    Symbols faces(std::ranges::max(layout));
    for (std::size_t index = 0; index < layout.size(); ++index) faces[layout[index] - 1] = tiles.at(index);
    return faces;
}

Symbols counters(const Symbols& symbols, const Material& rim) {
    Symbols faces;
    faces.countsItself = symbols.countsItself;
    faces.fine = symbols.fine;
    for (const Picture& symbol : symbols) {
        Picture& face = faces.emplace_back();
        if (!symbol.empty())
            face.ball({}, 49, rim, 2.5).outlined(circle({}, 41), roundLit(paper, tileBox), 1.5).add(symbol, {}, 0.62);
    }
    return faces;
}

Symbols squareTiles(const Symbols& symbols, const Material& ground) {
    Symbols faces;
    for (const Picture& symbol : symbols) {
        Picture& face = faces.emplace_back();
        if (!symbol.empty()) face.plate(tileBox, ground, 7).add(symbol, {}, 0.72);
    }
    return faces;
}

Picture firstMoveHint(const Symbols& tiles, const Layout& start, int columns, int from, int to, const Picture& goal) {
    const int rows = (static_cast<int>(start.size()) + columns - 1) / columns;
    const auto centre = [&](int position) {
        return Point{((position - 1) % columns - (columns - 1) / 2.0) * 100,
                     ((position - 1) / columns - (rows - 1) / 2.0) * 100};
    };
    Picture board;
    board.recess(around({}, columns * 100.0 + 4, rows * 100.0 + 4), ebony, 6);
    for (int position = 1; position <= std::ssize(start); ++position)
        board.add(tiles.at(start[position - 1] - 1), centre(position));
    constexpr Color chalk = rgb(0xF2EFE6);
    const Point tail = centre(from);
    const Point head = centre(to);
    const Point way = (head - tail) * (1 / std::hypot(head.x - tail.x, head.y - tail.y));
    const Point across{-way.y, way.x};
    board.stroke(line(tail, head - way * 26), ink, 14)
        .stroke(line(tail, head - way * 26), chalk, 8)
        .fill(polygon({head - way * 6, head - way * 34 + across * 22, head - way * 34 - across * 22}), chalk)
        .add(ui::pointingHand(1.2), tail + Point{30, 10});
    return inARow({board, lookHint(goal)});
}

std::vector<Point> onACircle(int count, double radius, double turn) {
    std::vector<Point> places;
    for (int index = 0; index < count; ++index)
        places.push_back(Point{0.5, 0.5} + polar(radius, turn + 360.0 * index / count));
    return places;
}

}  // namespace vantorels::levels
