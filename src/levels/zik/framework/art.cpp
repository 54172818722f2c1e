#include "levels/zik/framework/art.h"

#include "levels/common/art/hud.h"

namespace vantorels::levels::zik {

using namespace art;

namespace {

void drawTemplate(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames) {
    drawChrome(gameMc, movie, look, frames, "byline_zik", buttonRow(look.options));
}

}  // namespace

SeriesLook look() {
    return {.key = "zik", .stretch = 1.15, .inContainer = true, .drawTemplate = drawTemplate};
}

}  // namespace vantorels::levels::zik
