#include "levels/common/art/how_to_play.h"

#include <cmath>
#include <numbers>

#include "art/places/place.h"
#include "art/texts.h"
#include "art/ui.h"
#include "movie/language.h"

namespace vantorels::levels {

using namespace art;

namespace {

constexpr Rect view{0, 0, 160, 150};  // of one illustration

Picture room(std::uint32_t wallpaper) {
    constexpr Rect wall{0, 0, view.w, 112};
    constexpr Rect floor{0, wall.h, view.w, view.h - wall.h};
    const Material paint = painted(wallpaper);
    Picture room;
    room.fill(box(wall), downwards(wall, paint.dark, paint.base));
    for (double x = 4; x < view.w; x += 20) room.fill(box({x, 0, 9, wall.h}), white.faded(0.05));
    return room.fill(box(floor), downwards(floor, walnut.base, oak.base))
        .solid(box({-2, wall.h - 7, view.w + 4, 7}), walnut, 1)
        .glow(around({66, 62}, 170), lamplight.faded(0.28));
}

// A dotted curve that ends in an arrowhead.
Picture trail(Point from, Point bend, Point to) {
    constexpr int dots = 8;
    Picture trail;
    for (int dot = 0; dot < dots; ++dot) {
        const double t = static_cast<double>(dot) / dots;
        trail.outlined(circle(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t), 2.2), ui::cream,
                       0.8);
    }
    const double heading = std::atan2(to.x - bend.x, bend.y - to.y) * 180 / std::numbers::pi;
    return trail.outlined(regularPolygon(to, 7, 3, heading), ui::cream, 1);
}

// Where the inventory lies in an illustration: down the right side, or along the foot.
Rect barIn(StripLayout strip) {
    return strip == StripLayout::Row ? Rect{0, 118, view.w, 32} : Rect{122, 0, 38, view.h};
}

// The middle of the inventory's first slot.
Point firstSlot(StripLayout strip) {
    return strip == StripLayout::Row ? Point{21, 134} : Point{141, 21};
}

// The inventory with a key in its first slot.
Picture sideBar(double keyAlpha, StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    const Rect bar = barIn(strip);
    Picture picture;
    picture.fill(box(bar), rgb(0x100C0A))
        .stroke(row ? line(bar.at(0, 0), bar.at(1, 0)) : line(bar.at(0, 0), bar.at(0, 1)), brass.base, 1.2);
    for (int slot = 0; slot < 4; ++slot) {
        const Rect cell =
            row ? bar.inset(2, 0).cell(slot, 4).inset(2.5, 4) : bar.inset(0, 2).cell(slot, 1, 4).inset(4, 2.5);
        const Path pocket = box(cell, 4);
        picture.fill(pocket, rgb(0x30271F)).stroke(pocket, rgb(0x62503A), 1);
    }
    const Point key = firstSlot(strip);
    return picture.add(icon("key", gold), Pose{key.x, key.y, 0.24, 0.24, 0, keyAlpha});
}

Picture safe() {
    Picture safe;
    safe.plate(around({}, 100, 84), iron, 6).stroke(box(around({}, 86, 70), 3), brass.base, 1.2);
    for (int dial = 0; dial < 3; ++dial) {
        const Rect face = around({-24.0 + 24 * dial, -12}, 20, 26);
        safe.roller(box(face, 2), paper, 1.2).text(std::string(1, "4?7"[dial]), face, {.size = 17, .color = ink});
    }
    return safe.ball({-4, 18}, 9, brass).roller(box({-6, 15, 30, 6}, 3), steel, 1.2);
}

Picture looking() {
    constexpr Point lens{108, 48};
    const Picture enlarged = Picture().fill(box(view), rgb(0x3C7F86)).add(safe(), lens, 0.62);
    return room(0x25636B)
        .icon("wooden-chair", {98, 88, 50, 46}, oak)
        .add(safe(), {38, 74}, 0.44)
        .fill(polygon({{40, 56}, {92, 14}, {112, 85}, {56, 92}}), white.faded(0.14))
        .within(circle(lens, 38), enlarged)
        .stroke(circle(lens, 38), ink, 6)
        .stroke(circle(lens, 38), flatLit(gold, around(lens, 76)), 3.5)
        .add(ui::tapSign(), Point{38, 80});
}

Picture collecting(StripLayout strip) {
    const bool row = strip == StripLayout::Row;
    return room(0x6B2F3A)
        .contactShadow({54, 134}, 70)
        .solid(box({22, 98, 7, 36}), walnut, 1.2)
        .solid(box({80, 98, 7, 36}), walnut, 1.2)
        .plate({14, 90, 81, 10}, oak, 2, 1.2)
        .glow(around({48, 72}, 70), lamplight.faded(0.6))
        .add(icon("key", gold), {48, 72}, 0.38)
        .add(sideBar(1, strip))
        .add(row ? trail({34, 68}, {14, 80}, {20, 118}) : trail({58, 48}, {74, 16}, {112, 20}))
        .add(ui::tapSign(), Point{54, 78});
}

Picture applying(StripLayout strip) {
    constexpr Rect door{12, 18, 60, 94};
    const bool row = strip == StripLayout::Row;
    return room(0x39572F)
        .solid(box({8, 14, 68, 98}), walnut, 1.2)
        .plate(door, oak, 0, 1.2)
        .recess({19, 26, 24, 34}, oak)
        .recess({19, 70, 24, 34}, oak)
        .glow(around({57, 68}, 56), lamplight.faded(0.8))
        .plate(around({57, 68}, 17, 28), brass, 4, 1.2)
        .fill(circle({57, 64}, 3.6), ink)
        .fill(polygon({{57, 63}, {60.5, 76}, {53.5, 76}}), ink)
        .add(sideBar(0.3, strip))
        .add(row ? trail({30, 122}, {100, 118}, {92, 90}) : trail({128, 22}, {100, 20}, {92, 50}))
        .add(icon("key", gold), {82, 74}, 0.32)
        .add(ui::pointingHand(0.92), Point{86, 80});
}

Picture askingForAHint() {
    constexpr Point bulb{122, 34};
    return room(0x3B3F74)
        .contactShadow({56, 128}, 80)
        .add(safe(), {56, 92}, 0.84)
        .glow(around(bulb, 90), lamplight.faded(0.7))
        .add(ui::roundButton(ui::Sign::Hint, 42), bulb)
        .add(ui::pointingHand(0.92), bulb + Point{6, 14});
}

}  // namespace

ClipArt howToPlay(StripLayout strip) {
    const std::pair<std::string_view, Picture> steps[] = {{"howto_look", looking()},
                                                          {"howto_collect", collecting(strip)},
                                                          {"howto_use", applying(strip)},
                                                          {"howto_hint", askingForAHint()}};
    ClipArt row;
    row.className(std::string(movie::readingRowClass));
    int number = 0;
    for (const auto& [key, illustration] : steps) {
        const Point corner{-335.0 + 170 * number, -112};
        const Path frame = box(view, 8);
        Picture card;
        card.within(frame, illustration)
            .stroke(frame, brass.base, 1.6)
            .add(ui::pill(around(view.at(0.5, 1), 24), ui::Emphasis::Primary))
            .text(std::to_string(++number), around(view.at(0.5, 1), 20), {.size = 15, .color = ink});
        row.put(textClip(key, {2, view.h + 15, view.w - 4, 59}, {.size = 15, .wraps = true}, card),
                "step" + std::to_string(number))
            .at(corner);
    }
    return row;
}

std::string_view inspectTextKey(StripLayout strip) {
    return strip == StripLayout::Row ? "howto_inspect_row" : "howto_inspect";
}

ClipArt howToPlayCard(StripLayout strip) {
    constexpr Rect area{7, 62, viewRect.w - 14, 336};
    const double middle = area.centre().x;
    ClipArt card;
    card.put(ui::panel(area).add(ui::roundButton(ui::Sign::Close, 34), area.at(1, 0) + Point{-44, 32}));
    card.put(textClip("howto_heading", around({middle, 94}, 400, 36), {.size = 24, .color = brass.light}));
    card.put(howToPlay(strip)).at(Point{middle, 234});
    card.put(textClip(inspectTextKey(strip), around({middle, 365}, 630, 24), {.size = 14, .color = brass.light}));
    return card;
}

}  // namespace vantorels::levels
