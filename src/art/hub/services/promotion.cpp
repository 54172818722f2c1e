// The promotion: a framed poster in the corner of the title, with the new-release button under it.
#include "art/hub/services/promotion.h"

#include "art/hub/screens.h"
#include "art/hub/services/other_games.h"
#include "art/hub/services/services.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art {
namespace {

using hub::promotionArea;

constexpr Rect window{0, 0, 168, 124};
constexpr Point windowPlace{promotionArea.x + 4, promotionArea.y + 2};
constexpr char standByGame = 'F';

// The name ends `footRoom` above the bottom edge.
Picture poster(char letter, double footRoom) {
    const hub::OtherGame game = hub::otherGame(letter);
    const Rect foot{0, window.h - footRoom - 38, window.w, footRoom + 38};
    return Picture().within(box(window, 4), Picture()
                                                .add(game.scene, {0, -14}, window.w / hub::gameScene.w)
                                                .fill(box(foot), downwards(foot, black.faded(0), black.faded(0.85)))
                                                .text(std::string(game.name), {6, foot.y + 16, window.w - 12, 22},
                                                      {.size = 17, .color = gold.light, .outline = ink}));
}

}  // namespace

movie::Movie promotionMovie() {
    constexpr Rect ribbon{0, 7, 74, 17};
    const Picture flag = Picture().solid(
        polygon({ribbon.at(0, 0), ribbon.at(1.1, 0), ribbon.at(1.02, 0.5), ribbon.at(1.1, 1), ribbon.at(0, 1)}),
        ruby.darker(0.15), 0.8);

    ClipArt newRelease(std::ssize(promotedGames));
    for (int slot = 1; slot <= std::ssize(promotedGames); ++slot)
        newRelease.put(poster(promotedGames.at(slot - 1), 16)).on(slot);
    newRelease.put(textClip("out_now", ribbon.inset(4, 0), {.size = 10.5, .color = white}, flag), "txt2");
    newRelease.put(textClip("can_you_escape", {6, 106, window.w - 12, 16}, {.size = 11, .bold = false}), "txt3");

    ClipArt root;
    root.put(newRelease, "newRelease");
    return {.root = root.timeline()};
}

void hub::putPromotionArea(ClipArt& hub) {
    const auto put = [&hub](const Figure& figure, std::string name, Point place) {
        hub.put(figure, std::move(name)).at(place).during(firstChainFrame, titleFrame).hidden();
    };
    const Path rim = box(window.inset(-2), 6);
    put(Picture().dropShadow(rim, 5).stroke(rim, ink, 6).stroke(rim, flatLit(gold, window), 3.4), "OuterFrame",
        windowPlace);
    put(poster(standByGame, 4), "NewDummy", windowPlace);
    put(ClipArt(), "OutMc", windowPlace);

    constexpr Rect face = around({}, promotionArea.w, 40);
    ClipArt button;
    button.put(textClip("new_release", {face.x + 36, face.y + 4, face.w - 50, face.h - 8}, {.size = 16},
                        ui::pill(face).add(ui::sign(ui::Sign::Star, ui::accent), face.at(0.13, 0.5), 0.18)),
               "txt1");
    put(button, "newReleaseButton", promotionArea.at(0.5, 1) - Point{0, 18});
}

}  // namespace vantorels::art
