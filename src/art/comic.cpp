#include "art/comic.h"

#include <algorithm>
#include <stdexcept>

#include "art/texts.h"

namespace vantorels::art::comic {
namespace {

constexpr Rect panelsArea{16, 16, stageWidth - 32, 376};
constexpr double gutter = 19;
constexpr double slant = 0.07;  // how far a gutter leans for each unit of its height

// A row cut into panels by gutters that lean one way and the other in turn.
std::vector<Path> cutRow(const Rect& row, int count, double lean) {
    const auto cut = [&](int index, double down, double side) {
        const Point at = row.at(static_cast<double>(index) / count, down);
        if (index == 0 || index == count) return at;
        return at + Point{(index % 2 == 1 ? lean : -lean) * row.h * (1 - 2 * down) + side * gutter / 2, 0};
    };
    std::vector<Path> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(polygon({cut(i, 0, 1), cut(i + 1, 0, -1), cut(i + 1, 1, -1), cut(i, 1, 1)}));
    return frames;
}

std::vector<Path> layOut(int count) {
    if (count < 1 || count > 4) throw std::invalid_argument("a comic page has one to four panels");
    if (count < 4) return cutRow(panelsArea, count, slant);

    const Rect upper{panelsArea.x, panelsArea.y, panelsArea.w, (panelsArea.h - gutter) / 2};
    std::vector<Path> frames = cutRow(upper, 2, 2 * slant);
    for (Path& frame : cutRow(upper.moved({0, upper.h + gutter}), 2, -2 * slant)) frames.push_back(std::move(frame));
    return frames;
}

Pose covering(const Rect& crop, const Rect& area) {
    const double scale = std::max(area.w / crop.w, area.h / crop.h);
    return posed(area.centre() - crop.centre() * scale, scale);
}

}  // namespace

Picture page(const std::vector<Panel>& panels) {
    const std::vector<Path> frames = layOut(static_cast<int>(panels.size()));
    Picture page;
    page.fill(box(stageRect), downwards(stageRect, rgb(0x231C22), rgb(0x0D0A0E)));
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Path& frame = frames[i];
        const Rect area = frame.bounds();
        Picture framed;
        framed.stroke(frame, paper.light, 9)
            .fill(frame, ink)
            .within(frame, panels[i].picture, covering(panels[i].crop, area))
            .stroke(frame, ink, 2.5);
        const double tilt = i % 2 == 0 ? -0.5 : 0.5;
        page.add(Picture().add(framed, -area.centre()), area.centre(), 1, tilt);
    }
    return page;
}

ClipArt caption(std::string_view key) {
    constexpr Rect area = around({stageWidth / 2, leftButton.y}, 496, 64);
    Picture card;
    card.dropShadow(box(area), 4).outlined(box(area, 2), downwards(area, rgb(0xFBEBB0), rgb(0xEBCB78)), 2.5);
    return textClip(key, area.inset(14, 5), {.size = 19, .color = ink, .wraps = true}, card);
}

Picture burst(const Material& color) {
    const Point centre = viewRect.centre();
    Scatter scatter(7);
    Picture rays;
    for (int angle = 0; angle < 360; angle += 12)
        rays.fill(sector(centre, 0, viewRect.w, angle, angle + scatter.between(3, 8)), color.light.faded(0.2));
    return Picture()
        .fill(box(viewRect), radial(centre, viewRect.w / 2, color.base, color.darker().dark))
        .within(box(viewRect), rays)
        .glow(around(centre, 420), color.light.faded(0.7));
}

}  // namespace vantorels::art::comic
