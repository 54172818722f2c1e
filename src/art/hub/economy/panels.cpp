// The small panels of gifts and rewards, and where everything of the economy lies on the hub.
#include "art/hub/economy/economy.h"
#include "art/hub/economy/treasure.h"
#include "art/hub/emblem.h"
#include "art/hub/panel_parts.h"
#include "art/hub/screens.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

using ui::Emphasis;

constexpr Rect rewardArea = around({400, 240}, 420, 372);

// A medal among stacks of coins, and the button that claims it, unless the caller puts its own. The heading is left
// to the caller.
ClipArt rewardPanel(const Material& colour, bool claims = true) {
    constexpr Rect niche{rewardArea.x + 26, 124, rewardArea.w - 52, 164};
    constexpr Point medalPlace = niche.at(0.5, 0.5);
    const Picture hoard = Picture()
                              .fill(box(niche), downwards(niche, colour.dark, colour.darker(0.6).dark))
                              .add(sunburst(200, lamplight), medalPlace)
                              .add(coinHeap(), niche.at(0.5, 0.96), 1.1)
                              .add(medal(), medalPlace)
                              .add(sparkle(13), medalPlace + Point{-48, -42})
                              .add(sparkle(9), medalPlace + Point{92, -36})
                              .add(sparkle(7), medalPlace + Point{-116, -20});
    ClipArt clip = veiled(ui::panel(rewardArea).within(box(niche, 10), hoard).stroke(box(niche, 10), brass.base, 1.6));
    clip.put(medalField(), "amount").at(medalPlace);
    if (claims) clip.put(ui::textButton("claim", 220, 50, Emphasis::Primary), "claim").at(Point{400, 378});
    return clip;
}

// The bonus is paid as a level ends, and the level's own completion panel waits behind it. Its claim leads on, as a
// way on does, with the arrow after its word; and the two dots beneath, the first lit, say at a glance that another
// panel follows this one.
ClipArt claimLeadingOn() {
    constexpr Color claimInk = rgb(0x2A1806);
    constexpr Rect area = around({}, 236, 50);
    const Picture face =
        ui::pill(area, Emphasis::Primary).add(ui::sign(ui::Sign::Right, claimInk), Point{area.right() - 30, 0}, 0.2);
    return textClip("claim", {area.x + 22, area.y + 3, area.w - 66, area.h - 6}, {.size = 22, .color = claimInk}, face);
}

Picture twoPanels() {
    return Picture().fill(circle({-11, 0}, 5), gold.light).stroke(circle({11, 0}, 4.5), gold.base, 1.6);
}

constexpr Rect rewardHeading = around({400, 92}, 350, 44);
constexpr Rect rewardSentence = around({400, 320}, 370, 52);

}  // namespace

ClipArt levelBonusPanel() {
    ClipArt clip = rewardPanel(jade, false);
    clip.put(claimLeadingOn(), "claim").at(Point{400, 372});
    clip.put(twoPanels()).at(Point{400, 409});
    clip.put(textClip("level_bonus", rewardHeading, panelHeading), "lvl_txt");
    clip.put(textClip("level_bonus_praise", rewardSentence, panelSentence), "msg");
    return clip;
}

ClipArt updateRewardPanel() {
    ClipArt clip = rewardPanel(amethyst);
    clip.put(Picture().fit(wordmark(), rewardHeading.inset(60, 4)));
    clip.put(textClip("update_thanks", rewardSentence, {.size = 21, .wraps = true}), "rwd_txt");
    return clip;
}

ClipArt updatePopup() {
    constexpr Rect area = around({400, 254}, 440, 250);
    const Picture arrow = Picture().fill(svg("M-13-46H13V-12H34L0 24L-34-12H-13zM-42 34H42V46H-42z"), gold.light);
    ClipArt clip = veiled(crestedPanel(area, arrow).add(brassRule(320), Point{400, 224}));
    clip.put(textClip("update_available", around({400, 196}, 390, 40), {.size = 25, .color = gold.light}), "txt1");
    clip.put(textClip("update_offer", around({400, 264}, 380, 56), panelSentence), "txt2");
    clip.put(ui::textButton("update", 250, 48, Emphasis::Primary), "goStoreBtn").at(Point{400, 329});
    putCloseButton(clip, area, "closeBtn");
    return clip;
}

ClipArt giftNotReadyNotice() {
    constexpr Rect area = around({400, 254}, 440, 250);
    ClipArt clip = veiled(crestedPanel(area, present()));
    clip.put(textClip("gift_not_ready", around({400, 212}, 380, 64), {.size = 22, .color = gold.light, .wraps = true}),
             "txt");
    clip.put(textClip("gift_come_back", around({400, 270}, 390, 50), panelSentence), "txt1");
    clip.put(ui::textButton("ok", 180, 48, Emphasis::Primary), "btnClose").at(Point{400, 331});
    return clip;
}

void putDeskButtons(ClipArt& hub) {
    const auto put = [&hub](const Figure& figure, std::string name) {
        return hub.put(figure, std::move(name)).on(levelsFrame);
    };
    constexpr Rect gift{19, deskArea.y + 6, 250, 44};
    put(textClip("daily_gift", {gift.x + 58, gift.y + 3, 118, 21}, {.size = 14},
                 ui::pill(gift)
                     .glow(around(gift.at(0.13, 0.4), 80), lamplight.faded(0.35))
                     .add(present(), gift.at(0.13, 0.4), 0.29, -8)
                     .add(goldCoin(10), gift.at(0.77, 0.5))),
        "bonus");
    put(giftTimer(15), "GiftTimer").at(Point{gift.x + 117, gift.y + 31}).untouchable();
    put(textField(around(gift.at(0.885, 0.5), 30), {.size = 19}), "Nxt_Reward_txt").untouchable();

    constexpr Rect earn = around({427, gift.centre().y}, 230, gift.h);
    ClipArt earnButton;
    earnButton.put(ui::pill(earn).add(ui::coins(30), earn.at(0.14, 0.5)));
    earnButton.put(textClip("earn_coins", {earn.x + 54, earn.y + 4, earn.w - 70, earn.h - 8}, {.size = 18}), "txt");
    put(earnButton, "earnbtn");
}

void putEconomyPanels(ClipArt& hub) {
    const auto put = [&hub](const Figure& figure, std::string name) {
        return hub.put(figure, std::move(name)).on(levelsFrame).hidden();
    };
    put(helpAnimation(), "playpanel");
    put(ui::textButton("skip", 130, 42), "skipbtn").at(Point{80, 446});
    put(earnCoinsPanel(), "mcEarnCoins");
    put(giftNotReadyNotice(), "mcGiftNotFound");
    put(updateRewardPanel(), "rewardPanel");
    put(levelBonusPanel(), "levelBonus");
    put(giftBox(), "BonusBox");
    hub.put(updatePopup(), "updatePop").from(firstChainFrame).hidden();
    hub.put(placeholderVideo(), "adScreen").from(firstChainFrame).hidden();
}

}  // namespace vantorels::art::hub
