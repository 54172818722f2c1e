#include <algorithm>

#include "art/menus/level_list.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

Picture tick() {
    return Picture().ball({}, 11, emerald).add(ui::sign(ui::Sign::Tick, white), {}, 0.15);
}

ClipArt levelButton(const Look& look, int level) {
    const Path& badge = look.badge;
    const Look::Emblem& emblem = look.emblems[level - 1];
    Picture face;
    face.dropShadow(badge, 3)
        .fill(badge, flatLit(look.cover, badge.bounds()))
        .stroke(badge, ink, 4.5)
        .stroke(badge, flatLit(look.metal.darker(0.2), badge.bounds()), 2)
        .icon(emblem.icon, around({0, -10}, 26), look.metal.base)
        .text(std::to_string(level), around({0, 16}, 46, 28), {.size = 21, .color = white, .outline = look.night});

    const Picture halo = Picture()
                             .glow(around({}, 124), lamplight.faded(0.85))
                             .overlay(Picture().stroke(badge, ink, 12).stroke(badge, gold.light, 9.5));
    ClipArt button;
    button.put(flipbook({halo}), "chosen").hidden().untouchable();
    button.put(face);
    button.put(flipbook({icon("padlock", steel)}), "mcLock").at(Point{}, 0.4).hidden();
    button.put(flipbook({Picture(), tick()}), "t1").at(Point{24, -25});
    return button;
}

Picture pageDot(const Look& look, bool shown) {
    return Picture().fill(circle({}, shown ? 3.4 : 2.4), look.metal.base.faded(shown ? 1 : 0.35));
}

}  // namespace

ClipArt levelStrip(const Look& look) {
    const int onPage = look.buttonsOnPage;
    const int pages = (look.levelCount() + onPage - 1) / onPage;
    const double pitch = std::min(98.0, 644.0 / onPage);
    ClipArt strip(pages);
    for (int index = 0; index < look.levelCount(); ++index) {
        strip.put(levelButton(look, index + 1), "a" + std::to_string(index + 1))
            .at(Point{(index % onPage - (onPage - 1) / 2.0) * pitch, 0})
            .on(index / onPage + 1);
    }
    for (int page = 0; pages > 1 && page < pages; ++page)
        for (int dot = 0; dot < pages; ++dot)
            strip.put(flipbook({pageDot(look, dot == page)}), "dot" + std::to_string(dot + 1))
                .at(Point{(dot - (pages - 1) / 2.0) * 14, 44})
                .on(page + 1)
                .untouchable();
    return strip;
}

}  // namespace vantorels::art::menus
