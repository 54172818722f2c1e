#include "levels/common/art/inventory_strip.h"

#include "art/places/place.h"
#include "art/ui.h"
#include "levels/common/record.h"
#include "levels/common/room.h"
#include "render/rasterise.h"

namespace vantorels::levels {

using namespace art;

namespace {

constexpr int slotCount = inventaryitemcount;
constexpr double heldSize = 88;
static_assert(stripInColumn.room == viewRect, "a scene beside the side bar fills the view it is drawn for");

constexpr Color backingDark = rgb(0x0A0807);
constexpr Color backingLight = rgb(0x17110E);

// The side bar, with a brass rim towards the scene.
Picture columnBacking() {
    constexpr Rect area{sideBarLeft, 0, stageWidth - sideBarLeft, stageHeight};
    const Rect rim{area.x, 0, 2, stageHeight};
    return Picture()
        .fill(box(area), gradient(area.at(0, 0), area.at(1, 0), backingLight, backingDark))
        .fill(box(rim), downwards(rim, brass.light, brass.dark));
}

// The bar along the foot, and the margins that a shrunk scene leaves at its sides, framed in brass like a window.
Picture rowBacking() {
    constexpr Rect room = stripInRow.room;
    constexpr Rect bar{0, room.bottom(), stageWidth, stageHeight - room.bottom()};
    Picture backing;
    backing.fill(box(bar), downwards(bar, backingLight, backingDark));
    for (const Rect side : {Rect{0, 0, room.x, room.h}, Rect{room.right(), 0, stageWidth - room.right(), room.h}})
        backing.fill(box(side), gradient(side.at(0, 0), side.at(1, 0), backingDark, backingLight));
    const Rect frame = room.inset(-2);
    return backing.stroke(box(frame), brass.base, 4).stroke(box(frame.inset(-3)), brass.dark, 2);
}

}  // namespace

Picture secretMark() {
    Picture mark;
    mark.dropShadow(circle({}, 17), 2).ball({}, 17, gold, 1.5);
    mark.icon("magnifying-glass", around({0, 1}, 24), ink);
    return mark.fill(svg("M13-21l2.5 6 6 2.5-6 2.5-2.5 6-2.5-6-6-2.5 6-2.5z"), rgb(0xFFF6D8))
        .stroke(svg("M13-21l2.5 6 6 2.5-6 2.5-2.5 6-2.5-6-6-2.5 6-2.5z"), ink, 1.2);
}

namespace {

constexpr double landingScale = 0.5;  // as the strip's flight ends

// Where a slot wears its lens, in the list's own units from the slot's middle.
Point secretMarkAt(const StripShape& shape) {
    return around({}, shape.cell.x, shape.cell.y).at(1, 0) + Point{-22, 24};
}

// The pockets and their items, one after the other down a column or along a row, in the list's own units.
ClipArt slots(const std::vector<Picture>& items, const StripShape& shape, bool alongRow) {
    const Rect cell = around({}, shape.cell.x, shape.cell.y);
    const Rect hollow = cell.inset(alongRow ? 7 : 5, alongRow ? 5 : 7);
    Picture pocket;
    pocket.fill(box(hollow, 12), radial({}, 75, rgb(0x4C3F33), rgb(0x261E19)))
        .stroke(box(hollow, 12), rgb(0x62503A), 2);

    ClipArt slot = itemBook(items, heldSize);
    slot.put(Picture().hitArea(box(cell)));
    slot.put(secretMark(), std::string(secretMarkName)).at(secretMarkAt(shape)).hidden().untouchable();
    const Figure anySlot = slot;

    const auto centreOf = [&](int index) {
        return alongRow ? Point{(index + 0.5) * cell.w, cell.h / 2} : Point{cell.w / 2, (index + 0.5) * cell.h};
    };
    ClipArt container;
    const Rect list = alongRow ? Rect{0, 0, slotCount * cell.w, cell.h} : Rect{0, 0, cell.w, slotCount * cell.h};
    container.put(Picture().hitArea(box(list)));
    for (int i = 0; i < slotCount; ++i) container.put(pocket).at(centreOf(i));
    for (int i = 0; i < slotCount; ++i) container.put(anySlot, "i" + std::to_string(i + 1)).at(centreOf(i)).hidden();
    return container;
}

// Drawn upright; as a row it is laid on its side, and scrolls along the stage.
ClipArt scrollBar(double length, int slotsInView) {
    const auto rod = [](double height, const Paint& paint) {
        return flipbook({Picture().hitArea(box({-11, 0, 17, height})).fill(box({-2.5, 0, 5, height}, 2.5), paint)});
    };
    const double thumbLength = length * slotsInView / slotCount;
    ClipArt bar;
    bar.put(rod(length, rgb(0x30271F)), "track");
    bar.put(rod(thumbLength, gradient({}, {0, thumbLength}, gold.light, gold.dark)), "thumb");
    return bar;
}

// Where the parts of an end tab lie, round the end of the strip that it stands on.
struct TabShape {
    Rect tab;
    Point arrow;
    Rect count;
};

TabShape tabShape(ui::Sign direction) {
    const bool back = direction == ui::Sign::Up || direction == ui::Sign::Left;
    const bool across = direction == ui::Sign::Left || direction == ui::Sign::Right;
    const double inwards = back ? 1 : -1;
    // Its outer edge lies on the end of the strip.
    const Rect tab = across ? around({inwards * 13, 0}, 26, 64) : around({0, inwards * 12}, 66, 24);
    return {
        .tab = tab,
        .arrow = across ? tab.centre() + Point{0, -14} : tab.centre() + Point{-15, 0},
        .count = across ? around(tab.centre() + Point{0, 14}, 24, 22) : around(tab.centre() + Point{14, 0}, 32, 22)};
}

Picture tabFace(ui::Sign direction) {
    const TabShape shape = tabShape(direction);
    return ui::pill(shape.tab, ui::Emphasis::Primary).add(ui::sign(direction, ink), shape.arrow, 0.14);
}

constexpr TextStyle tabCount{.size = 17, .color = ink};

// It stands at the end of the strip while there are more items that way, with an arrow and how many there are. A
// tap on it scrolls the strip that way.
ClipArt moreTab(ui::Sign direction) {
    ClipArt art;
    art.put(tabFace(direction));
    art.put(textField(tabShape(direction).count, tabCount), std::string(moreTabCountName)).untouchable();
    return art;
}

void putColumn(ClipArt& strip, const std::vector<Picture>& items) {
    const StripShape& shape = stripInColumn;
    strip.put(columnBacking());
    ClipArt content;
    content.put(slots(items, shape, false), "mcContainer");
    strip.put(content, "mcContent").at({sideBarLeft + 2, shape.margin}, shape.scale);
    // The ends where the tabs stand hide the slots that scroll past them, and keep a press off them.
    const Picture backing = columnBacking();
    for (const double top : {0.0, stageHeight - shape.margin})
        strip.put(Picture().within(box({sideBarLeft + 2, top, stageWidth - sideBarLeft - 2, shape.margin}), backing));
    strip.put(scrollBar(stageHeight - 12, shape.slotsInView), "_mcScrollbar").at(Point{stageWidth - 6, 6});
    strip.put(moreTab(ui::Sign::Up), "btnUp").at({sideBarLeft + 37, 0}).hidden();
    strip.put(moreTab(ui::Sign::Down), "btnDown").at({sideBarLeft + 37, stageHeight}).hidden();
    const TextStyle lettering{.size = 20, .align = Align::Right, .outline = ink};
    strip.put(textField({sideBarLeft - 290, stageHeight - 42, 280, 32}, lettering), "txtObject").untouchable();
}

void putRow(ClipArt& strip, const std::vector<Picture>& items) {
    const StripShape& shape = stripInRow;
    const double top = shape.room.bottom() + 2;
    const double middle = top + shape.cell.y * shape.scale / 2;
    strip.put(rowBacking());
    ClipArt content;
    content.put(slots(items, shape, true), "mcContainer");
    strip.put(content, "mcContent").at({0, top}, shape.scale);
    strip.put(scrollBar(stageWidth - 12, shape.slotsInView), "_mcScrollbar").at(Point{6, stageHeight - 5}, 1, -90);
    strip.put(moreTab(ui::Sign::Left), "btnUp").at({0, middle}).hidden();
    strip.put(moreTab(ui::Sign::Right), "btnDown").at({stageWidth, middle}).hidden();
    const TextStyle lettering{.size = 20, .align = Align::Right, .outline = ink};
    const Rect name{shape.room.right() - 290, shape.room.bottom() - 40, 280, 32};
    strip.put(textField(name, lettering), "txtObject").untouchable();
}

}  // namespace

Picture moreTabShowing(ui::Sign direction, int count) {
    return tabFace(direction).text(std::to_string(count), tabShape(direction).count, tabCount);
}

namespace {

// The box round what a picture shows to the eye, found from its pixels, with its light and shade: not the square that
// it is touched in, nor a faint glint past its body.
Rect shownExtent(const Picture& picture) {
    constexpr double perUnit = 2;           // pixels
    constexpr std::uint32_t seenFrom = 48;  // of 255, in alpha
    const movie::ShapePtr shape = picture.shape();
    const Rect area = shape->extent().inset(-1);
    if (area.empty()) return {};
    const int width = static_cast<int>(std::ceil(area.w * perUnit));
    const int height = static_cast<int>(std::ceil(area.h * perUnit));
    const render::Image image = render::rasterise(*shape, area, width, height);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((image.row(y)[x] >> 24) >= seenFrom) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {area.x + left / perUnit, area.y + top / perUnit, (right + 1 - left) / perUnit,
            (bottom + 1 - top) / perUnit};
}

}  // namespace

ClipArt itemBook(const std::vector<Picture>& items, double size) {
    std::vector<Picture> pages;
    // Each is centred by what it shows, not by the square that it is touched in: a wide one drawn to one side of that
    // square would stand against one edge of its slot, with room to spare at the other.
    for (const Picture& item : items) {
        const Rect shown = shownExtent(item);
        const Point middle = shown.empty() ? Point{} : shown.centre();
        pages.push_back(Picture().add(item, middle * (-size / 100), size / 100));
    }
    return flipbook(pages);
}

ClipArt flownItems(const std::vector<Picture>& items, StripLayout layout) {
    const StripShape& shape = shapeOf(layout);
    // It ends its flight as big as its slot shows it, so that it does not shrink again as it lands.
    const double landed = shape.scale / landingScale;
    ClipArt flown = itemBook(items, heldSize * landed);
    flown.put(secretMark(), std::string(secretMarkName))
        .at(secretMarkAt(shape) * landed, landed)
        .hidden()
        .untouchable();
    return flown;
}

ClipArt inventoryStrip(const std::vector<Picture>& items, StripLayout layout) {
    ClipArt strip;
    if (layout == StripLayout::Row) {
        putRow(strip, items);
    } else {
        putColumn(strip, items);
    }
    return strip;
}

}  // namespace vantorels::levels
