#include "art/menus/level_list.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Rect folder = around({0, 6}, 466, 272);
constexpr Rect sheet = folder.inset(14, 13);
constexpr Point mountAt{-116, 6};
constexpr double column = 102;  // the middle of the writing
constexpr Rect titleArea = around({column, 14}, 204, 62);
constexpr Color writing = rgb(0x33220F);

Picture caseFile(const Look& look) {
    const Rect tab{folder.x + 20, folder.y - 17, 120, 34};
    const Picture leaf = Picture().dropShadow(box(sheet), 2).solid(box(sheet, 2), paper.darker(0.1), 1);
    Picture file;
    file.dropShadow(box(folder, 10), 9)
        .plate(tab, look.cover, 8)
        .text(std::string(look.name), {tab.x + 8, tab.y + 1, tab.w - 16, 16}, {.size = 11, .color = look.metal.base})
        .plate(folder, look.cover, 10)
        .stroke(box(folder.inset(6), 6), look.metal.base.faded(0.45), 1)
        .add(leaf, Point{1, 1}, 1, 1.3)
        .add(leaf, Point{-1, 0}, 1, -0.9)
        .solid(box(sheet, 2), paper, 1)
        .glow(sheet.inset(30, 10), white.faded(0.3))
        .icon(look.crest, around({column + 78, -82}, 50), look.cover.base.faded(0.16));
    for (const double side : {-1, 1})
        file.stroke(line({column + side * 10, -24}, {column + side * 96, -24}), look.cover.base.faded(0.7), 1.2);
    return file.fill(regularPolygon({column, -24}, 4.5, 4), look.cover.base);
}

// For a level with no title: lines of notes too small to read.
Picture notes(int level) {
    Scatter scatter(level);
    Path words;
    for (const double y : {-4, 12, 28})
        for (double x = titleArea.x + 10; x < titleArea.right() - (y > 20 ? 90 : 40);) {
            const double length = scatter.between(12, 36);
            words.append(line({x, y}, {x + length, y}));
            x += length + 8;
        }
    return Picture().stroke(words, writing.faded(0.25), 3);
}

ClipArt solvedStamp() {
    const Color green = rgb(0x1B7038);
    const Rect area = around({}, 150, 38);
    Picture frame;
    frame.dropShadow(box(area, 5), 2)
        .fill(box(area, 5), paper.light)
        .stroke(box(area.inset(2), 4), green, 2.6)
        .stroke(box(area.inset(6), 2), green, 0.8)
        .add(ui::sign(ui::Sign::Tick, green), Point{-54, 0}, 0.2);
    ClipArt stamp(2);
    stamp.put(textClip("solved", {-40, -13, 104, 26}, {.size = 19, .color = green}, frame)).on(2);
    return stamp;
}

ClipArt playButton() {
    const Rect area = around({}, 184, 50);
    const Picture face = Picture()
                             .stroke(box(area, 25), ink, 3)
                             .add(ui::pill(area, ui::Emphasis::Primary))
                             .add(ui::sign(ui::Sign::Play, writing), Point{-62, 0}, 0.24);
    return textClip("play", {-44, -20, 116, 40}, {.size = 24, .color = writing}, face);
}

}  // namespace

ClipArt levelCard(const Look& look) {
    ClipArt card(look.levelCount());
    card.put(caseFile(look));
    card.put(textClip("level", around({column, -95}, 110, 24), {.size = 16, .color = look.cover.base}));
    for (int level = 1; level <= look.levelCount(); ++level) {
        const Look::Emblem& emblem = look.emblems[level - 1];
        card.put(Picture()
                     .add(look.mount(icon(emblem.icon, emblem.material)), mountAt, 1.08)
                     .text(std::to_string(level), around({column, -59}, 110, 66),
                           {.size = 48, .color = look.cover.dark}))
            .on(level);

        const std::string title = "title_" + std::string(look.key) + std::to_string(level);
        if (hasText(title))
            card.put(textClip(title, titleArea, {.size = 21, .color = writing, .wraps = true})).on(level);
        else
            card.put(notes(level)).on(level);
    }
    card.put(playButton()).at(Point{column, 86});

    ClipArt marks;
    marks.put(flipbook({icon("padlock", steel)}), "mcLock").hidden();
    marks.put(solvedStamp(), "t1").at(Point{6, 88}, 1, -9);
    card.put(marks, "mc").at(mountAt);
    return card;
}

}  // namespace vantorels::art::menus
