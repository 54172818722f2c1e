#include "levels/zik/framework/art.h"

#include "levels/common/art/how_to_play.h"
#include "levels/common/art/hud.h"

namespace vantorels::levels::zik {

using namespace art;
using ui::Sign;

namespace {

// The card is a part of the button, so a click on either folds it away.
ClipArt infoButton(Point place) {
    ClipArt button(2);
    button.put(hudButton(Sign::Info)).on(1);
    button.put(ui::roundButton(Sign::Info, 39, ui::Emphasis::Primary)).on(2);
    button.put(howToPlayCard()).at(-place).on(2);
    return button;
}

void drawTemplate(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames) {
    ClipArt controls;
    controls.put(hudButton(Sign::Home), "Home_btn").at(hudPlace(0));
    controls.put(hudButton(Sign::Pause), "pausebut").at(hudPlace(1));
    controls.put(hudButton(Sign::Sound), "btnMute").at(hudPlace(2));
    if (look.options.infoButton) controls.put(infoButton(hudPlace(3)), "infrm_btn").at(hudPlace(3));
    drawChrome(gameMc, movie, look, frames, "byline_zik", controls);
}

}  // namespace

SeriesLook look() {
    return {.key = "zik", .stretch = 1.15, .inContainer = true, .drawTemplate = drawTemplate};
}

}  // namespace vantorels::levels::zik
