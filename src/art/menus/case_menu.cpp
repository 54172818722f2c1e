#include <stdexcept>

#include "art/menus/level_list.h"
#include "art/menus/menus.h"
#include "art/menus/policeman.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr int titleFrame = 2;
constexpr int listFrame = 3;
constexpr int prandelCase = 2;
constexpr double stripY = 430;

Look lookOf(int caseId) {
    switch (caseId) {
        case 1: return holvaneLook();
        case prandelCase: return prandelLook();
        case 3: return zikLook();
        case 4: return qoLook();
        default: throw std::invalid_argument("there is no case " + std::to_string(caseId));
    }
}

// The case's name in raised metal, around the origin.
Picture lettering(const Look& look, double size) {
    const std::string name(look.name);
    const Rect area = around({}, size * 7, size * 1.5);
    Picture letters;
    letters
        .text(name, area.moved({size * 0.03, size * 0.06}), {.size = size, .color = look.night, .outline = look.night})
        .text(name, area.moved({0, size * 0.03}), {.size = size, .color = look.metal.dark, .outline = look.night})
        .text(name, area, {.size = size, .color = look.metal.base});
    const Picture shine =
        Picture().text(name, area, {.size = size, .color = mix(look.metal.light, look.metal.base, 0.25)});
    return letters.within(box({area.x, area.y, area.w, area.h * 0.5}), shine);
}

// Two tapering rules with a gap between them, around the origin.
Picture rules(const Look& look, double gap, double reach) {
    Picture both;
    for (const double side : {-1, 1})
        both.fill(polygon({{side * (gap + 10), -1.4}, {side * reach, 0}, {side * (gap + 10), 1.4}}), look.metal.base)
            .fill(regularPolygon({side * (gap + 4), 0}, 4, 4), look.metal.base);
    return both;
}

Picture crest(const Look& look) {
    return rules(look, 42, 170)
        .dropShadow(circle({}, 33), 4)
        .solid(circle({}, 33), look.metal, 1.5)
        .ball({}, 29, look.cover)
        .icon(look.crest, around({}, 38), look.metal);
}

Picture heading(const Look& look) {
    return crest(look).add(lettering(look, look.name.size() > 3 ? 70 : 100), Point{0, 88});
}

void putTitle(ClipArt& menu, const Look& look) {
    constexpr double middle = 262;
    menu.put(Picture(look.scene)
                 .glow(around({middle - 30, 200}, 560, 420), look.night.faded(0.6))
                 .glow(around({middle, 294}, 600, 170), look.night.faded(0.9))
                 .add(heading(look), Point{middle, 100}))
        .on(titleFrame);
    menu.put(textClip("story_" + std::string(look.key), around({middle, 292}, 316, 84),
                      {.size = 19, .bold = false, .wraps = true, .outline = look.night}))
        .on(titleFrame);
    menu.put(ui::textButton("continue", 210, 52, ui::Emphasis::Primary), std::string(look.titleButton))
        .at(Point{middle, 388})
        .on(titleFrame);
}

Picture listBackdrop(const Look& look) {
    const Rect top{0, 0, stageWidth, 76};
    const Rect ledge{0, 384, stageWidth, stageHeight - 384};
    return Picture(look.scene)
        .fill(box(top), downwards(top, look.night.faded(0.8), look.night.faded(0)))
        .fill(box(ledge), downwards(ledge, mix(look.night, look.cover.dark, 0.6).faded(0.93), look.night))
        .stroke(line(ledge.at(0, 0), ledge.at(1, 0)), ink, 4)
        .stroke(line(ledge.at(0, 0), ledge.at(1, 0)),
                movie::LinearGradient{
                    {}, {stageWidth, 0}, {{0, look.metal.dark}, {0.5, look.metal.light}, {1, look.metal.dark}}},
                1.6)
        .add(rules(look, 14 + 11.0 * static_cast<double>(look.name.size()), 180), Point{400, 29})
        .add(lettering(look, 27), Point{400, 28});
}

Picture purse() {
    return ui::pill(around({}, 140, 38))
        .add(ui::coins(24), Point{-47, 0})
        .add(ui::roundButton(ui::Sign::Plus, 30, ui::Emphasis::Primary), Point{51, 0});
}

void putList(ClipArt& menu, const Look& look) {
    const auto put = [&menu](const Figure& figure, std::string_view name, Point at = {}) {
        return menu.put(figure, std::string(name)).at(at).on(listFrame);
    };
    const auto button = [](ui::Sign sign, double diameter = 42) { return flipbook({ui::roundButton(sign, diameter)}); };

    put(flipbook({listBackdrop(look)}), "backdrop");
    put(levelCard(look), "icon_clip2", {264, 220});
    put(levelStrip(look), "icon_clip1", {400, stripY});
    put(button(ui::Sign::Left, 50), "L1", {40, stripY});
    put(button(ui::Sign::Right, 50), "L2", {760, stripY});
    put(button(ui::Sign::Home), look.homeButton, {30, 29});
    put(button(ui::Sign::Language), "lan_btn", {78, 29});
    put(button(ui::Sign::Help), look.helpButton, {126, 29});
    put(flipbook({purse()}), "earnbtn", {720, 29});
    put(textField(around({}, 62, 28), {.size = 18}), "txtCoins", {721, 29}).untouchable();
    put(textField(around({}, 200, 20)), "txtInfo", {400, 60}).hidden();
}

Picture loadingPicture(const Look& look) {
    return Picture(look.scene)
        .glow(around({400, 130}, 620, 260), look.night.faded(0.6))
        .add(heading(look), Point{400, 62}, 0.85);
}

}  // namespace

ClipArt caseMenu(int caseId) {
    const Look look = lookOf(caseId);
    constexpr int frames = 4;

    ClipArt screens(frames);
    screens.unstretch(look.stretch);
    putTitle(screens, look);
    putList(screens, look);
    if (caseId == prandelCase)
        screens.put(policeman(), "policeman").at(Point{634, 376}).on(listFrame).untouchable();
    else
        screens.put(flipbook({loadingPicture(look)}), "loadimg").on(listFrame).hidden();
    screens.put(flipbook({Picture().hitArea(box(stageRect))}), "mcHider").on(listFrame).hidden();

    // The screens alone undo the stretch: a level and the pause popup, which are added beside them, see all of it.
    ClipArt menu(frames);
    menu.label("Levels", listFrame).put(screens).synced();
    return menu;
}

}  // namespace vantorels::art::menus
