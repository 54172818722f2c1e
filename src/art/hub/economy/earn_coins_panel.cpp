// The ways to earn coins, as three cards side by side.
#include "art/hub/economy/economy.h"
#include "art/hub/economy/treasure.h"
#include "art/hub/panel_parts.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr Rect panelArea = around({400, 246}, 660, 388);
constexpr Rect purse{panelArea.x + 24, panelArea.y + 24, 116, 38};

// A card and its parts, around its middle.
constexpr Rect cardArea = around({}, 194, 284);
constexpr Point subject{0, -58};
constexpr Rect captionArea = around({0, 32}, 174, 54);
constexpr Rect footArea = around({0, 108}, 150, 40);
constexpr Rect rewardArea = around(footArea.centre(), 100, 40);
constexpr TextStyle caption{.size = 19, .wraps = true, .outline = ink};

Point cardPlace(int index) {
    return {400 + (index - 1) * 208.0, 274};
}

Picture card(const Material& colour, const Picture& picture) {
    const Path outline = box(cardArea, 12);
    return Picture()
        .dropShadow(outline, 5)
        .fill(outline, downwards(cardArea, colour.base, colour.darker(0.5).dark))
        .within(outline, Picture().add(sunburst(130, colour.light), subject))
        .contactShadow(subject + Point{0, 58}, 130)
        .fit(picture, around(subject, 130, 116))
        .stroke(outline, ink, 4.5)
        .stroke(outline, flatLit(gold, cardArea), 2.2);
}

Picture clapperboard(const Material& playButton) {
    const auto striped = [](const Rect& bar) {
        Path stripes;
        for (double x = bar.x + 4; x < bar.right(); x += 30)
            stripes.append(polygon({{x + 10, bar.y}, {x + 25, bar.y}, {x + 15, bar.bottom()}, {x, bar.bottom()}}));
        return Picture().solid(box(bar, 2), ebony).within(box(bar.inset(1)), Picture().fill(stripes, marble.light));
    };
    return Picture()
        .plate({-62, -8, 124, 72}, iron.darker(0.35), 5)
        .add(striped({-62, -24, 124, 17}))
        .add(striped({0, -17, 124, 17}), {-62, -25}, 1, -14)
        .ball({-55, -24}, 5, steel)
        .ball({0, 28}, 24, playButton)
        .add(ui::sign(ui::Sign::Play, rgb(0x2A1806)), {1, 28}, 0.27);
}

Picture sealedLetter() {
    constexpr Rect envelope{-64, -22, 128, 80};
    Picture letter;
    letter.solid(polygon({{-64, -22}, {0, -62}, {64, -22}, {0, 30}}), paper.darker(0.3))
        .solid(box({-50, -52, 100, 84}, 2), marble, 1.5)
        .icon("magnifying-glass", around({0, -22}, 44), rgb(0x24545C))
        .solid(polygon({{-64, -22}, {0, 22}, {64, -22}, envelope.at(1, 1), envelope.at(0, 1)}), paper)
        .stroke(svg("M-64 58L-12 14M64 58L12 14"), paper.dark, 1.6)
        .solid(star({0, 24}, 14, 16, 12), ruby, 1.4)
        .stroke(circle({0, 24}, 9), ruby.dark, 1.6);
    return Picture().add(letter, {}, 1, -6);
}

ClipArt giftCard() {
    ClipArt clip;
    clip.put(textClip("daily_gift", captionArea, caption, card(painted(0x1F6470), present()).add(coinPill(rewardArea))),
             "btnGiftBox");
    clip.put(coinPillField(rewardArea), "Nxt_Reward_txt1").untouchable();
    return clip;
}

// Its second frame is for a device that has no videos.
ClipArt videoCard() {
    ClipArt clip(2);
    clip.put(card(painted(0x6A3A86), clapperboard(gold)).add(coinPill(rewardArea))).on(1);
    clip.put(coinPillField(rewardArea, "5")).on(1);
    clip.put(textClip("watch_video", captionArea, caption), "adsTxt").on(1);
    clip.put(card(painted(0x403C44), clapperboard(steel))).on(2);
    clip.put(textClip("watch_video", captionArea, caption), "adsTxt").on(2).at({.alpha = 0.6});
    clip.put(textClip("no_video", footArea, {.size = 15, .color = steel.light, .bold = false, .wraps = true}), "none")
        .on(2);
    return clip;
}

ClipArt shareCard() {
    ClipArt button;
    button.put(card(painted(0x96502A), sealedLetter()));
    button.put(textClip("tell_friends", captionArea, caption), "txt");
    button.put(ui::textButton("share", footArea.w, footArea.h), "label").at(footArea.centre());
    ClipArt clip;
    clip.put(button, "btnFBShare");
    return clip;
}

}  // namespace

ClipArt earnCoinsPanel() {
    ClipArt clip = veiled(ui::panel(panelArea).add(coinPill(purse)));
    clip.put(textClip("earn_coins", around({400, purse.centre().y}, 340, 44), panelHeading), "dtxt");
    clip.put(coinPillField(purse), "txtCoins");

    clip.put(giftCard(), "mcGiftBox").at(cardPlace(0));
    clip.put(giftTimer(18), "GiftTimer").at(cardPlace(0) + Point{0, 68}).untouchable();
    clip.put(videoCard(), "mcWatchVideo").at(cardPlace(1));
    clip.put(spinner(), "pros1").at(cardPlace(1) + subject + Point{0, 24}, 1.1).hidden().untouchable();
    clip.put(shareCard(), "mcFBShare").at(cardPlace(2));

    putCloseButton(clip, panelArea, "btnClose");
    clip.put(giftNotReadyNotice(), "mcGiftNotFound").hidden();
    return clip;
}

}  // namespace vantorels::art::hub
