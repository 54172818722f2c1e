// The things that Prandel finds on Pier 10, and the pictures that its clues are drawn from.
#include "art/places/decor.h"
#include "levels/pd/level01/art.h"
#include "levels/pd/level01/room.h"

namespace vantorels::levels::pd::level01 {

using namespace art;

namespace {

constexpr Rect flagArea = around({}, 84, 60);

// A flag on its staff, around the origin; `pattern` is drawn within the cloth.
Picture flag(const Material& ground, const Picture& pattern) {
    const Path cloth = box(flagArea, 2);
    Picture flown;
    flown.column(box({flagArea.x - 9, -46, 6, 92}, 2), oak, 1.2)
        .dropShadow(cloth, 3)
        .outlined(cloth, flatLit(ground, flagArea), 2)
        .within(cloth, pattern)
        .stroke(cloth, ink, 2);
    return flown;
}

Picture fillOf(const Path& path, const Material& material) {
    return Picture().fill(path, material.base);
}

Picture boltCutterPicture() {
    Picture cutters;
    cutters.solid(svg("M-6-8L-40-44Q-46-50-40-54L-4-20z"), steel, 1.6)
        .solid(svg("M6-8L40-44Q46-50 40-54L4-20z"), steel, 1.6)
        .ball({0, -10}, 7, iron, 1.4)
        .column(svg("M-5-4L-24 50Q-24 56-18 56L-2 4z"), ruby, 1.6)
        .column(svg("M5-4L24 50Q24 56 18 56L2 4z"), ruby, 1.6);
    return Picture().add(cutters, {}, 1, -20);
}

Picture oilCanPicture() {
    return Picture()
        .column(svg("M-30-6Q-32 40-24 44H24Q32 40 30-6Q16-18 0-18Q-16-18-30-6z"), painted(0xC8442C), 1.6)
        .column(svg("M20-12L58-44L62-40L28-4z"), brass, 1.4)
        .stroke(svg("M-26-8Q-48-6-46 18Q-44 34-28 30"), iron.base, 6)
        .plate({-22, 6, 44, 18}, paper, 2, 1)
        .icon("drop", around({0, 15}, 14), ink);
}

// The tool alone: the plate it opens already has its own four screws drawn.
Picture screwdriverPicture() {
    Picture tool;
    tool.column(svg("M-3-2H3V-50L1-56H-1L-3-50z"), steel.lighter(0.2), 1.2)
        .column(box(around({0, 24}, 20, 50), 8), amber, 1.5)
        .stroke(line({-4, 8}, {-4, 40}), amber.darker(0.35).base, 2)
        .stroke(line({4, 8}, {4, 40}), amber.darker(0.35).base, 2);
    return Picture().add(tool, {}, 1, 40);
}

Picture logbookPicture() {
    return Picture()
        .fit(book(painted(0x24406A), silver).closed(), around({}, 96))
        .icon("anchor", around({0, 2}, 30), silver);
}

Picture photographPicture() {
    Picture print;
    print.dropShadow(box(around({}, 78, 78)), 3)
        .solid(box(around({}, 78, 78), 2), paper, 1.4)
        .fit(watchmanPhotograph(), around({}, 66, 66));
    return Picture().add(print, {}, 1, -8);
}

}  // namespace

Symbols signalFlags() {
    const Rect a = flagArea;
    return {
        flag(ruby, fillOf(box({a.x, a.y, a.w / 2, a.h}), marble)),                 // split down the middle
        flag(sapphire, fillOf(box(a.inset(16, 14)), marble)),                      // a white square
        flag(lemon, fillOf(polygon({a.at(0, 0), a.at(1, 0), a.at(0, 1)}), ruby)),  // halved corner to corner
        flag(marble, Picture()
                         .stroke(line(a.at(0.5, 0), a.at(0.5, 1)), ruby.base, 16)  // a cross
                         .stroke(line(a.at(0, 0.5), a.at(1, 0.5)), ruby.base, 16)),
        flag(sapphire, Picture()
                           .stroke(line(a.at(0, 0), a.at(1, 1)), marble.base, 12)  // a saltire
                           .stroke(line(a.at(0, 1), a.at(1, 0)), marble.base, 12)),
        flag(lemon, fillOf(box({a.x, a.y + a.h / 3, a.w, a.h / 3}), sapphire)),      // a band across
        flag(marble, fillOf(circle(a.centre(), 17), ruby)),                          // a disc
        flag(jade, fillOf(polygon({a.at(0, 0), a.at(1, 0.5), a.at(0, 1)}), lemon)),  // a wedge
    };
}

Picture watchmanPhotograph() {
    constexpr Rect frame{0, 0, 300, 300};
    Picture photo = landscape(Sky::Dusk, Distance::Sea, {0, 0, 300, 190}, 3);
    photo.fill(box({0, 190, 300, 110}), downwards({0, 190, 300, 110}, rgb(0x6F5A44), rgb(0x3A2C22)));
    for (double x = 0; x < 300; x += 25) photo.stroke(line({x, 190}, {x - 30, 300}), rgb(0x2A2018), 1.5);
    photo.icon("fishing-boat", around({214, 166}, 120), painted(0xC8442C))
        .add(people::bust(watchman, {.mood = people::Mood::Happy}), {92, 300}, 0.62)
        .icon("seagull", around({250, 50}, 40), marble)
        .icon("rope-coil", around({250, 252}, 54), painted(0xC8B48A));
    return Picture().within(box(frame), photo).stroke(box(frame), ink, 3);
}

Picture gullFeather() {
    const Path vane = svg("M-46 40Q-30-6 34-46Q46-50 42-34Q10 24-46 40z");
    Picture feather;
    feather.solid(vane, marble, 1.6)
        .stroke(svg("M-52 48Q0 0 40-40"), iron.dark, 2.2)
        .stroke(svg("M-20 12L-14 0M-6 2L2-12M10-10L16-24M-30 24L-34 34"), iron.base, 1.2)
        .fill(svg("M26-30Q40-46 42-34Q36-22 30-20z"), ink);
    return feather;
}

Picture watchLantern() {
    return Picture().add(hangingLantern(64), {0, -40});
}

void drawItems(LevelArt& art) {
    art.item(torch, Picture().glow(around({26, -26}, 80), lemon.light).add(icon("flashlight", iron)));
    art.item(hutKey, key(brass, Bow::Ring));
    art.item(screwdriver, screwdriverPicture());
    art.item(logbook, logbookPicture());
    art.item(photograph, photographPicture());
    art.item(oilCan, oilCanPicture());
    art.item(fuse, items::fuse(lemon));
    art.item(craneKey, key(steel, Bow::Square).icon("crane", around({-30, 0}, 26), lemon));
    art.item(boltCutters, boltCutterPicture());
    art.item(knife, icon("bowie-knife", steel));
}

}  // namespace vantorels::levels::pd::level01
