#include "levels/zik/level16/blocks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "levels/common/play.h"
#include "levels/common/strip.h"

namespace vantorels::levels::zik::level16 {
namespace {

using Layout = BlockRules::Layout;
using Point = BlockRules::Point;
using stage::Clip;

// A block of whole cells, and the point by which it is placed, which need not be its corner.
struct Shape {
    int column = 0;
    int row = 0;
    int width = 1;
    int height = 1;
    Point start;
};

// Blocks stand half a unit clear of their cells, so that neighbours touch no more than a zone they leave.
constexpr int margin = BlockRules::unit / 2;

constexpr int cellX(int column) {
    return BlockRules::left + column * BlockRules::column;
}
constexpr int cellY(int row) {
    return BlockRules::top + row * BlockRules::row;
}
constexpr Point corner(int column, int row) {
    return {cellX(column), cellY(row)};
}
constexpr int units(double value) {
    return static_cast<int>(value * BlockRules::unit + (value < 0 ? -0.5 : 0.5));
}
constexpr Point at(double x, double y) {
    return {units(x), units(y)};
}

Area cells(int column, int row, int width = 1, int height = 1) {
    return {cellX(column), cellY(row), width * BlockRules::column, height * BlockRules::row};
}

// Block 1 first. Where a move asks for an exact place, the block starts there.
const std::array<Shape, BlockRules::blocks>& shapes() {
    static const std::array<Shape, BlockRules::blocks> all{{
        {9, 3, 1, 1, at(18, -17.15)},   // a pin across the top lane
        {10, 3, 2, 1, corner(10, 3)},   // red: along the top lane to its left end
        {6, 3, 1, 1, at(0, -8.6)},      // a pin
        {3, 3, 1, 1, at(-18, -8.9)},    // a pin
        {0, 5, 2, 1, corner(0, 5)},     // blue: along the middle lane to its right end
        {3, 5, 1, 1, at(-24.7, -1.1)},  // steps right once, or drops into the pocket below
        {7, 7, 1, 2, corner(7, 7)},     // a bolt that rises once
        {3, 8, 2, 1, corner(3, 8)},     // yellow: along the bottom lane, a step at a time
        {7, 5, 1, 1, at(9.65, -0.25)},  // drops, or steps right and climbs
        {5, 8, 1, 1, at(-6, 14.9)},     // rises once
        {5, 7, 1, 1, at(-10.6, 9.95)},  // steps right out of the way
        {8, 4, 2, 1, corner(8, 4)},     // shifts right
        {5, 5, 1, 1, corner(5, 5)},     // up and down, as far as it is free
    }};
    return all;
}

const std::array<std::vector<Area>, BlockRules::Zones>& zones() {
    static const std::array<std::vector<Area>, BlockRules::Zones> all{{
        {cells(2, 3, 10)},              // hit2: the top lane
        {cells(10, 3, 2)},              // hit2a: the red block's start
        {cells(0, 3)},                  // hit2b: the far end of its home, which it reaches only when wholly home
        {cells(0, 3, 2)},               // hit2c
        {cells(6, 1, 1, 3)},            // hit3: the second pin's slot
        {cells(8, 5)},                  // hit4
        {cells(0, 5, 2)},               // hit5
        {cells(11, 5)},                 // hit5a: the far end of the blue block's home
        {cells(0, 5, 10)},              // hit6: the middle lane
        {cells(7, 6, 1, 2)},            // hit7
        {cells(7, 8)},                  // hit7a
        {cells(3, 8, 5)},               // hit8: the bottom lane
        {cells(9, 8)},                  // hit8a: the far end of the yellow block's home
        {cells(7, 6), cells(4, 8, 6)},  // hit9: the ninth block's pocket, and the bottom lane back
        {cells(3, 5, 2)},               // hit10
        {cells(0, 0)},                  // hit10a: off the floor, so the tenth block never slides right
        {cells(6, 7)},                  // hit11
        {cells(5, 7)},                  // hit11a
        {cells(9, 4, 2)},               // hit12
        {cells(8, 4, 2)},               // hit12a
        {cells(9, 3, 2)},               // hit12b
    }};
    return all;
}

bool onZone(const Area& body, int zone) {
    return std::ranges::any_of(zones()[zone], [&body](const Area& part) { return body.overlaps(part); });
}

// Held to the floor: every cell that the body touches is one of the floor's.
bool onFloor(const Area& body) {
    const auto cellOf = [](int value, int origin, int size) {
        const int offset = value - origin;
        return offset >= 0 ? offset / size : -1 - (-offset - 1) / size;
    };
    for (int column = cellOf(body.x, BlockRules::left, BlockRules::column);
         column <= cellOf(body.x + body.w - 1, BlockRules::left, BlockRules::column); ++column) {
        for (int row = cellOf(body.y, BlockRules::top, BlockRules::row);
             row <= cellOf(body.y + body.h - 1, BlockRules::top, BlockRules::row); ++row) {
            const Area cell = cells(column, row);
            if (std::ranges::none_of(BlockRules::floor(), [&cell](const Area& part) { return cell.within(part); }))
                return false;
        }
    }
    return true;
}

// The ends of the four blocks whose height is held.
struct Range {
    int block = 0;
    int lowest = 0;
    int highest = 0;
};
constexpr std::array ranges{Range{1, units(-21.75), units(-17.15)}, Range{4, units(-18.9), units(-8.9)},
                            Range{3, units(-19), units(-8.6)}, Range{10, units(10.1), units(14.9)}};

class Press {
public:
    Press(Layout& layout, int block) : layout_(layout), block_(block) {}

    bool on(int zone) const { return BlockRules::on(layout_, block_, zone); }
    bool meets(int other) const { return other != block_ && BlockRules::meets(layout_, block_, other); }
    bool meetsAny() const {
        for (int other = 1; other <= BlockRules::blocks; ++other) {
            if (meets(other)) return true;
        }
        return false;
    }
    bool at(Point place) const { return layout_[block_ - 1] == place; }

    // One step; the tray's rim takes back any step off its floor. Returns whether the block moved.
    bool step(int dx, int dy) {
        Point& place = layout_[block_ - 1];
        place.x += dx;
        place.y += dy;
        if (onFloor(BlockRules::body(block_, place))) return true;
        place.x -= dx;
        place.y -= dy;
        return false;
    }
    void back(int dx, int dy) {
        layout_[block_ - 1].x -= dx;
        layout_[block_ - 1].y -= dy;
    }
    // A step taken back if it meets another block.
    bool safeStep(int dx, int dy) {
        if (!step(dx, dy)) return false;
        if (!meetsAny()) return true;
        back(dx, dy);
        return false;
    }
    // Up to twelve safe steps, one for each other block, for as long as the gate holds.
    void slide(int dx, int dy, const std::function<bool()>& gate) {
        for (int other = 1; other <= BlockRules::blocks; ++other) {
            if (other == block_) continue;
            if (!gate() || meets(other)) continue;
            if (!step(dx, dy)) return;
            if (meetsAny()) {
                back(dx, dy);
                return;
            }
        }
    }

private:
    Layout& layout_;
    int block_;
};

using Zone = BlockRules::Zone;
using Arrow = BlockRules::Arrow;

void leftOf11(Press& press, int dx) {
    for (int other = 1; other <= BlockRules::blocks; ++other) {
        if (press.on(Zone::Hit11)) {
            if (other != 11 && !press.meets(other) && press.step(dx, 0) && press.meetsAny()) press.back(dx, 0);
        } else if (press.on(Zone::Hit12b)) {
            if (other == 11 || press.meets(other)) return;
            if (press.step(dx, 0) && press.meetsAny()) press.back(dx, 0);
            return;
        }
    }
}

void rightOf11(Press& press, int dx) {
    for (int other = 1; other <= BlockRules::blocks; ++other) {
        const bool clear = other != 11 && !press.meets(other);
        if (clear && press.on(Zone::Hit11a)) {
            press.step(dx, 0);
            return;
        }
        if (press.meets(12)) {
            press.step(-dx, 0);
            return;
        }
        if (clear && press.at(at(-10.6, 9.95))) {
            press.step(dx, 0);
            return;
        }
        if (press.meets(7)) {
            press.step(-dx, 0);
            return;
        }
    }
}

// The move table: what each arrow does to each block.
void move(Press& press, int block, Arrow arrow) {
    const int across = block == 10 ? units(5) : units(6);
    const int down = units(5);
    const int dx = arrow == Arrow::Left ? -across : arrow == Arrow::Right ? across : 0;
    const int dy = arrow == Arrow::Up ? -down : arrow == Arrow::Down ? down : 0;
    const auto on = [&press](auto... zones) { return (press.on(zones) || ...); };
    const auto gated = [&](bool gate) {
        if (gate) press.safeStep(dx, dy);
    };
    const auto slide = [&](auto gate) { press.slide(dx, dy, gate); };
    const bool up = arrow == Arrow::Up;
    const bool downward = arrow == Arrow::Down;
    switch (block) {
        case 1:
        case 3:
        case 4:
            if (up) press.step(dx, dy);
            if (downward && (block != 3 || on(Zone::Hit3))) press.safeStep(dx, dy);
            break;
        case 2:
            if (arrow == Arrow::Left) slide([&] { return on(Zone::Hit2) || (on(Zone::Hit2b) && !on(Zone::Hit2c)); });
            if (arrow == Arrow::Right) gated(on(Zone::Hit2a, Zone::Hit2c));
            if (up) gated(on(Zone::Hit2a));
            if (downward) gated(on(Zone::Hit2b));
            break;
        case 5:
            if (arrow == Arrow::Left) slide([&] { return on(Zone::Hit5, Zone::Hit7, Zone::Hit6); });
            if (arrow == Arrow::Right) slide([&] { return on(Zone::Hit7, Zone::Hit6, Zone::Hit5a); });
            if (up) gated(on(Zone::Hit8));
            if (downward) gated(on(Zone::Hit5));
            break;
        case 6:
            if (arrow == Arrow::Right) gated(press.at(at(-24.7, -1.1)));
            if (up) gated(on(Zone::Hit10));
            if (downward) gated(on(Zone::Hit6));
            break;
        case 7:
            if (up) gated(on(Zone::Hit7a));
            if (downward) gated(on(Zone::Hit7));
            break;
        case 8:
            if (arrow == Arrow::Left) slide([&] { return on(Zone::Hit9); });
            if (arrow == Arrow::Right) gated(on(Zone::Hit8));
            if (up) gated(on(Zone::Hit8a));
            if (downward) gated(on(Zone::Hit9));
            break;
        case 9:
            if (arrow == Arrow::Left) slide([&] { return on(Zone::Hit4); });
            if (arrow == Arrow::Right) gated(press.at(at(9.65, -0.25)));
            if (up) gated((on(Zone::Hit4) && !on(Zone::Hit3)) || on(Zone::Hit9));
            if (downward) gated(press.at(at(9.65, -0.25)) || press.at(at(15.65, -0.25)));
            break;
        case 10:
            if (arrow == Arrow::Left && on(Zone::Hit10) && !press.meets(1)) press.step(dx, dy);
            if (arrow == Arrow::Right) slide([&] { return on(Zone::Hit10a); });
            if (up) press.safeStep(dx, dy);
            if (downward && on(Zone::Hit10)) press.step(dx, dy);
            break;
        case 11:
            if (arrow == Arrow::Left) leftOf11(press, dx);
            if (arrow == Arrow::Right) rightOf11(press, dx);
            if (up) gated(on(Zone::Hit11a));
            if (downward) gated(on(Zone::Hit11));
            break;
        case 12:
            if (arrow == Arrow::Left) gated(on(Zone::Hit12) && !press.meets(1));
            if (arrow == Arrow::Right) gated(on(Zone::Hit12a));
            if (up) gated(on(Zone::Hit12));
            if (downward) gated(on(Zone::Hit12b));
            break;
        case 13:
            if (up || downward) press.safeStep(dx, dy);
            break;
        default: break;
    }
}

bool coloured(int block) {
    return block == 2 || block == 5 || block == 8;
}

// Each block is drawn at its start; it is moved by how far it has come.
vantorels::Point shift(const Layout& layout, int block) {
    const Point& start = shapes()[block - 1].start;
    const Point& now = layout[block - 1];
    return {(now.x - start.x) * TrayOfBlocks::scaleX / BlockRules::unit,
            (now.y - start.y) * TrayOfBlocks::scaleY / BlockRules::unit};
}

// A coloured block that covers its home wears the green rim of a piece in its place.
void showHome(const Clip& clip, const Layout& layout, int block) {
    if (coloured(block))
        clip.find(TrayOfBlocks::blockName(block)).gotoAndStop(BlockRules::atHome(layout, block) ? 2 : 1);
}

void place(const Clip& clip, const Layout& layout) {
    for (int block = 1; block <= BlockRules::blocks; ++block) {
        clip.find(TrayOfBlocks::blockName(block)).setPosition(shift(layout, block));
        showHome(clip, layout, block);
    }
}

// Where the blocks stand as the clip shows them, if it still holds them all.
std::optional<Layout> shown(const Clip& clip) {
    Layout layout;
    for (int block = 1; block <= BlockRules::blocks; ++block) {
        const Clip piece = clip.find(TrayOfBlocks::blockName(block));
        if (!piece) return std::nullopt;
        const Point& start = shapes()[block - 1].start;
        layout[block - 1] = {
            start.x + static_cast<int>(std::lround(piece.position().x * BlockRules::unit / TrayOfBlocks::scaleX)),
            start.y + static_cast<int>(std::lround(piece.position().y * BlockRules::unit / TrayOfBlocks::scaleY))};
    }
    return layout;
}

}  // namespace

std::string BlockRules::zoneName(int zone) {
    static constexpr std::array<const char*, Zones> names{
        "hit2", "hit2a", "hit2b", "hit2c", "hit3",   "hit4",  "hit5",   "hit5a", "hit6",   "hit7",  "hit7a",
        "hit8", "hit8a", "hit9",  "hit10", "hit10a", "hit11", "hit11a", "hit12", "hit12a", "hit12b"};
    return names.at(zone);
}

Area BlockRules::home(int block) {
    switch (block) {
        case 2: return cells(0, 3, 2);
        case 5: return cells(10, 5, 2);
        case 8: return cells(8, 8, 2);
        default: return {};
    }
}

const Area& BlockRules::zone(int zone) {
    return zones().at(zone).front();
}

const std::vector<Area>& BlockRules::floor() {
    static const std::vector<Area> all{cells(3, 1, 1, 2), cells(6, 1, 1, 2), cells(9, 2),     cells(0, 3, 12),
                                       cells(4, 4, 2),    cells(8, 4, 3),    cells(0, 5, 12), cells(3, 6),
                                       cells(5, 6),       cells(7, 6),       cells(5, 7, 3),  cells(3, 8, 7)};
    return all;
}

Area BlockRules::body(int block, Point at) {
    const Shape& shape = shapes().at(block - 1);
    const Point corner{cellX(shape.column), cellY(shape.row)};
    return {at.x + corner.x - shape.start.x + margin, at.y + corner.y - shape.start.y + margin,
            shape.width * column - 2 * margin, shape.height * row - 2 * margin};
}

Layout BlockRules::start() {
    Layout layout;
    for (int block = 0; block < blocks; ++block) layout[block] = shapes()[block].start;
    return layout;
}

bool BlockRules::on(const Layout& layout, int block, int zone) {
    return onZone(body(block, layout[block - 1]), zone);
}

bool BlockRules::meets(const Layout& layout, int block, int other) {
    return body(block, layout[block - 1]).overlaps(body(other, layout[other - 1]));
}

Layout BlockRules::pressed(Layout layout, int block, Arrow arrow) {
    Press press(layout, block);
    move(press, block, arrow);
    for (const Range& range : ranges) {
        int& y = layout[range.block - 1].y;
        y = std::clamp(y, range.lowest, range.highest);
    }
    return layout;
}

Layout BlockRules::goal() {
    // One shortest way home, as the tray's goal card shows its end.
    static constexpr std::array<std::pair<int, Arrow>, 17> way{{{1, Up},
                                                                {3, Up},
                                                                {4, Up},
                                                                {2, Left},
                                                                {6, Down},
                                                                {9, Down},
                                                                {11, Right},
                                                                {10, Up},
                                                                {8, Right},
                                                                {8, Right},
                                                                {13, Up},
                                                                {5, Right},
                                                                {9, Up},
                                                                {7, Up},
                                                                {8, Right},
                                                                {8, Right},
                                                                {8, Right}}};
    Layout layout = start();
    for (const auto& [block, arrow] : way) layout = pressed(layout, block, arrow);
    return layout;
}

bool BlockRules::atHome(const Layout& layout, int block) {
    switch (block) {
        case 2: return on(layout, 2, Hit2b);
        case 5: return on(layout, 5, Hit5a);
        case 8: return on(layout, 8, Hit8a);
        default: return false;
    }
}

bool BlockRules::solved(const Layout& layout) {
    return atHome(layout, 2) && atHome(layout, 5) && atHome(layout, 8);
}

std::vector<BlockRules::Arrow> BlockRules::ways(int block) {
    switch (block) {
        case 2:
        case 5:
        case 8: return {Left, Right};
        case 6: return {Right, Up, Down};
        case 9:
        case 11:
        case 12: return {Left, Right, Up, Down};
        case 10: return {Up};
        default: return {Up, Down};
    }
}

void TrayOfBlocks::showStart(const Clip& clip) const {
    place(clip, BlockRules::start());
}

// A tray that the player has just solved keeps its blocks where the player left them; one come to anew shows the goal.
void TrayOfBlocks::showGoal(const Clip& clip) const {
    const std::optional<Layout> now = shown(clip);
    place(clip, now && BlockRules::solved(*now) ? *now : BlockRules::goal());
}

// A press chooses a block and an arrow pushes it; a drag on a block pushes it the way it went, as that arrow would.
// The pushed block glides to its new place, and the tray opens once the last of the three has been seen to arrive.
// The tray is set out anew on every showing.
void TrayOfBlocks::play(Board& board) const {
    auto& layout = board.keep<Layout>(BlockRules::start());
    int& chosen = board.keep<int>(0);
    bool& home = board.keep<bool>(false);
    int& gliding = board.keep<int>(0);
    const Clip& clip = board.clip();
    place(clip, layout);
    const auto unmark = [clip] {
        for (int block = 1; block <= BlockRules::blocks; ++block) clip.find(blockName(block)).setGlow({});
    };
    unmark();
    const auto push = [&board, &layout, &chosen, &home, &gliding, clip, unmark](Arrow arrow) {
        unmark();
        if (home) return;
        if (chosen == 0) return board.refuse(clip.find(arrowName(arrow)));
        const Layout moved = BlockRules::pressed(layout, chosen, arrow);
        if (moved == layout) return board.refuse(clip.find(blockName(chosen)));
        const Clip piece = clip.find(blockName(chosen));
        const vantorels::Point to = shift(moved, chosen);
        const double way = distance(piece.position(), to);
        const Millis time{std::min<long>(400, 80 + std::lround(way))};
        layout = moved;
        home = BlockRules::solved(layout);
        if (home) board.goalReached();
        ++gliding;
        // A block pushed again on its way glides on from where it is; it shows its home only once it has arrived, and
        // the tray opens once every block has.
        board.scope().tween(piece, {.position = to, .time = time},
                            [&board, &layout, &home, &gliding, clip, piece, block = chosen, time] {
                                if (piece.position() == shift(layout, block)) showHome(clip, layout, block);
                                if (--gliding == 0 && home) board.solve(std::max(Millis{200}, Millis{500} - time));
                            });
    };
    for (int block = 1; block <= BlockRules::blocks; ++block) {
        const Clip piece = clip.find(blockName(block));
        piece.setHandCursor(true);
        board.scope().onPress(piece, [&chosen, &home, unmark, piece, block] {
            if (home) return;
            unmark();
            chosen = block;
            piece.setGlow(stage::Glow{.color = movie::rgb(0xFFFF00), .blur = 5});
        });
        board.scope().onSwipe(piece, tapSlop, [push](vantorels::Point travel) { push(swipeWay(travel)); });
    }
    for (const Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down})
        board.scope().onPress(clip.find(arrowName(arrow)), [push, arrow] { push(arrow); });
}

}  // namespace vantorels::levels::zik::level16
