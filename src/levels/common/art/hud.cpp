#include "levels/common/art/hud.h"

#include "levels/common/art/how_to_play.h"
#include "movie/language.h"

namespace vantorels::levels {

using namespace art;
using ui::Sign;

namespace {

constexpr double purseHeight = 33;

// Links that leave the game look smaller than the other buttons, but are no harder to hit.
ClipArt linkButton(Sign sign, int frames) {
    ClipArt button(frames);
    button.put(ui::roundButton(sign, 32).hitArea(circle({}, 20)));
    return button;
}

ClipArt moreGamesButton() {
    return linkButton(Sign::Games, 2);
}

// The level sends these to the frame of its language, though they have no words.
ClipArt languageLink(Sign sign) {
    ClipArt button = linkButton(sign, static_cast<int>(movie::languages.size()));
    int frame = 0;
    for (const movie::Language& language : movie::languages) button.label(std::string(language.code), ++frame);
    return button;
}

ClipArt purse(double left, double width) {
    ClipArt clip;
    const Rect area{left, hudMiddle - purseHeight / 2, width, purseHeight};
    clip.put(ui::pill(area).add(ui::coins(21), Point{left + 23, hudMiddle}));
    clip.put(textField({left + 39, area.y + 4, 56, area.h - 8}, {.size = 16, .align = Align::Left}), "txtCoins");
    return clip;
}

// The card is a part of the button, so a click on either folds it away.
ClipArt infoButton(Point place, StripLayout strip) {
    ClipArt button(2);
    button.put(hudButton(Sign::Info)).on(1);
    button.put(ui::roundButton(Sign::Info, 39, ui::Emphasis::Primary)).on(2);
    button.put(howToPlayCard(strip)).at(-place).on(2);
    return button;
}

}  // namespace

ClipArt buttonRow(const Options& options) {
    ClipArt row;
    row.put(hudButton(Sign::Home), "Home_btn").at(hudPlace(0));
    row.put(hudButton(Sign::Pause), "pausebut").at(hudPlace(1));
    row.put(hudButton(Sign::Sound), "btnMute").at(hudPlace(2));
    if (options.infoButton) row.put(infoButton(hudPlace(3), options.strip), "infrm_btn").at(hudPlace(3));
    return row;
}

ClipArt hudButton(Sign sign) {
    return flipbook({ui::roundButton(sign, 39).hitArea(circle({}, 21))});
}

ClipArt sharedControls(const Options& options) {
    ClipArt row;
    row.put(purse(540, 168));
    row.put(textField({636, hudMiddle - 12, 58, 24}, {.size = 16, .align = Align::Right}), "timeText");

    const double first = options.moreGamesButton ? 436 : 476;
    row.put(languageLink(Sign::Book), "WalkThroughMc").at(Point{first, hudMiddle});
    row.put(languageLink(Sign::Star), "commentMc").at(Point{first + 40, hudMiddle});
    if (options.moreGamesButton) row.put(moreGamesButton(), "pelmorabtn").at(Point{first + 80, hudMiddle});
    row.put(ClipArt(), "mcNewGameInfo");
    return row;
}

ClipArt frontControls(bool showsCoins) {
    ClipArt row;
    row.put(hudButton(Sign::Home), "Home_btn").at(hudPlace(0));
    row.put(moreGamesButton(), "pelmorabtn").at(Point{showsCoins ? 660.0 : 772.0, hudMiddle});
    Layer coins = row.put(purse(684, 106));
    if (!showsCoins) coins.hidden();
    return row;
}

}  // namespace vantorels::levels
