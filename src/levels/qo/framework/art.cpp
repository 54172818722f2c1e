#include "levels/qo/framework/art.h"

#include "art/clues.h"
#include "art/places/place.h"
#include "art/texts.h"
#include "levels/common/art/how_to_play.h"
#include "levels/common/art/hud.h"
#include "levels/common/art/inventory_strip.h"

namespace vantorels::levels::qo {

using namespace art;
using ui::Sign;

namespace {

constexpr Rect menuTab{10, hudMiddle - 20, 126, 40};

ClipArt menuSwitch(Sign sign, ui::Emphasis emphasis) {
    return flipbook({ui::pill(menuTab).add(ui::roundButton(sign, menuTab.h, emphasis), Point{30, hudMiddle})});
}

// The buttons slide out from beneath the tab.
ClipArt menuButtons() {
    constexpr int slide = 6;
    ClipArt row(slide);
    double x = menuTab.right() - 20;
    const auto putButton = [&](Sign sign, std::string name) {
        x += 44;
        return row.put(hudButton(sign), std::move(name))
            .at(Point{menuTab.right() - 22, hudMiddle})
            .move(1, slide, posed({x, hudMiddle}), Ease::QuadOut);
    };
    putButton(Sign::Home, "Home_btn");
    putButton(Sign::Pause, "pausebut");
    putButton(Sign::Sound, "btnMute");
    putButton(Sign::Info, "infrm_btn");
    putButton(Sign::Book, "promo_btn").hidden();
    return row.playsOnce();
}

ClipArt slideOutMenu() {
    ClipArt menu(2);
    menu.label("s1", 1).label("s22", 2);
    menu.put(menuButtons()).on(2);
    menu.put(menuSwitch(Sign::Menu, ui::Emphasis::Plain), "mc1").on(1);
    menu.put(menuSwitch(Sign::Left, ui::Emphasis::Primary), "mc2").on(2);
    menu.put(textClip("menu", {53, menuTab.y + 6, 72, menuTab.h - 12}, {.size = 17}), "text1").untouchable();
    return menu;
}

ClipArt informationPanel(StripLayout strip) {
    ClipArt panel(2);
    panel.put(howToPlayCard(strip)).on(2);
    return panel;
}

ClipArt fadeFromDark() {
    constexpr int frames = 10;
    ClipArt fade(frames);
    fade.put(Picture().fill(box(viewRect), black)).during(2, frames - 1).fadeOut(2, frames);
    return fade;
}

void drawTemplate(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames) {
    if (look.options.fade) gameMc.put(fadeFromDark(), "_fade").during(frames.firstPlay, frames.lastPlay).untouchable();

    ClipArt controls;
    controls.put(slideOutMenu(), "menuclip");
    controls.put(informationPanel(look.options.strip), "infrm");
    drawChrome(gameMc, movie, look, frames, "byline_qo", controls);
    movie.library[look.options.dragCopy] = itemBook(look.items, 64).timeline();
}

}  // namespace

SeriesLook look() {
    return {.key = "qo", .drawTemplate = drawTemplate};
}

Picture doorSign(std::string_view iconName, const Material& plate) {
    const Rect sign = around({}, 84, 40);
    return Picture().dropShadow(box(sign, 6), 3).plate(sign, plate, 6, 1.5).icon(iconName, sign.inset(7), gold);
}

}  // namespace vantorels::levels::qo
