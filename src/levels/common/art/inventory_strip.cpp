#include "levels/common/art/inventory_strip.h"

#include "art/places/place.h"
#include "art/ui.h"
#include "levels/common/room.h"

namespace vantorels::levels {

using namespace art;

namespace {

constexpr int slotCount = 34;
constexpr int slotsInView = 6;

// The strip scrolls by its own height less 800, so it is drawn for a view that high and scaled to the stage.
constexpr double viewHeight = 800;
constexpr double stripScale = stageHeight / viewHeight;
constexpr Rect cell = around({}, 116, viewHeight / slotsInView);
constexpr double heldSize = 88;

constexpr Rect backingArea{viewRect.right(), 0, stageWidth - viewRect.right(), stageHeight};

Picture backing() {
    const Rect rim{backingArea.x, 0, 2, stageHeight};
    return Picture()
        .fill(box(backingArea), gradient(backingArea.at(0, 0), backingArea.at(1, 0), rgb(0x17110E), rgb(0x0A0807)))
        .fill(box(rim), downwards(rim, brass.light, brass.dark));
}

// An item with something inside wears this until it has been looked into: a spark on a lens.
Picture secretMark() {
    Picture mark;
    mark.dropShadow(circle({}, 17), 2).ball({}, 17, gold, 1.5);
    mark.icon("magnifying-glass", around({0, 1}, 24), ink);
    return mark.fill(svg("M13-21l2.5 6 6 2.5-6 2.5-2.5 6-2.5-6-6-2.5 6-2.5z"), rgb(0xFFF6D8))
        .stroke(svg("M13-21l2.5 6 6 2.5-6 2.5-2.5 6-2.5-6-6-2.5 6-2.5z"), ink, 1.2);
}

ClipArt slots(const std::vector<Picture>& items) {
    const Rect hollow = cell.inset(5, 7);
    Picture pocket;
    pocket.fill(box(hollow, 12), radial({}, 75, rgb(0x4C3F33), rgb(0x261E19)))
        .stroke(box(hollow, 12), rgb(0x62503A), 2);

    ClipArt slot = itemBook(items, heldSize);
    slot.put(Picture().hitArea(box(cell)));
    slot.put(secretMark(), std::string(secretMarkName)).at(cell.at(1, 0) + Point{-22, 24}).hidden().untouchable();
    const Figure anySlot = slot;

    const auto centreOf = [](int index) { return Point{cell.w / 2, (index + 0.5) * cell.h}; };
    ClipArt container;
    container.put(Picture().hitArea(box({0, 0, cell.w, slotCount * viewHeight / slotsInView})));
    for (int i = 0; i < slotCount; ++i) container.put(pocket).at(centreOf(i));
    for (int i = 0; i < slotCount; ++i) container.put(anySlot, "i" + std::to_string(i + 1)).at(centreOf(i)).hidden();
    return container;
}

ClipArt scrollBar() {
    constexpr double length = stageHeight - 12;
    const auto rod = [](double height, const Paint& paint) {
        return flipbook({Picture().hitArea(box({-11, 0, 17, height})).fill(box({-2.5, 0, 5, height}, 2.5), paint)});
    };
    constexpr double thumbLength = length * slotsInView / slotCount;
    ClipArt bar;
    bar.put(rod(length, rgb(0x30271F)), "track");
    bar.put(rod(thumbLength, gradient({}, {0, thumbLength}, gold.light, gold.dark)), "thumb");
    return bar;
}

// It peeps in from the edge of the stage while there are more items that way, no further than the rim of a pocket.
Picture moreTab(ui::Sign direction) {
    const double inwards = direction == ui::Sign::Up ? 3.5 : -3.5;
    return ui::pill(around({}, 50, 20), ui::Emphasis::Primary).add(ui::sign(direction, ink), {0, inwards}, 0.13);
}

}  // namespace

ClipArt itemBook(const std::vector<Picture>& items, double size) {
    std::vector<Picture> pages;
    for (const Picture& item : items) pages.push_back(Picture().add(item, {}, size / 100));
    return flipbook(pages);
}

ClipArt itemsAsHeld(const std::vector<Picture>& items) {
    return itemBook(items, heldSize * stripScale);
}

ClipArt inventoryStrip(const std::vector<Picture>& items) {
    ClipArt content;
    content.put(slots(items), "mcContainer");

    ClipArt strip;
    strip.put(backing());
    strip.put(content, "mcContent").at({backingArea.x + 2, 0}, stripScale);
    strip.put(scrollBar(), "_mcScrollbar").at(Point{stageWidth - 6, 6});
    strip.put(moreTab(ui::Sign::Up), "btnUp").at({backingArea.x + 37, 1}).hidden();
    strip.put(moreTab(ui::Sign::Down), "btnDown").at({backingArea.x + 37, stageHeight - 1}).hidden();
    const TextStyle lettering{.size = 20, .align = Align::Right, .outline = ink};
    strip.put(textField({backingArea.x - 290, stageHeight - 42, 280, 32}, lettering), "txtObject").untouchable();
    return strip;
}

}  // namespace vantorels::levels
