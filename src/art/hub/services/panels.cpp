// The more-games panel and the contact panel, and the buttons that open them.
#include "art/hub/emblem.h"
#include "art/hub/panel_parts.h"
#include "art/hub/screens.h"
#include "art/hub/services/other_games.h"
#include "art/hub/services/services.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

// Tiles are drawn around their origin.
constexpr Rect posterArea = around({}, 112, 168);
constexpr Rect posterTitle{-51, 42, 102, 38};
constexpr TextStyle posterLettering{.size = 14, .color = gold.light, .wraps = true, .outline = ink};
constexpr Rect iconArea = around({}, 66);
constexpr Rect iconCaption{-52, 37, 104, 34};
constexpr TextStyle captionLettering{.size = 12, .wraps = true};

Picture poster(Picture scene) {
    constexpr Rect foot{0, 104, gameScene.w, 57};
    return framedScene(scene.fill(box(foot), downwards(foot, black.faded(0), black.faded(0.85))), posterArea, 7);
}

Picture posterTile(char letter) {
    const OtherGame game = otherGame(letter);
    return poster(game.scene).text(std::string(game.name), posterTitle, posterLettering);
}

// Curtains that have not opened yet.
ClipArt comingSoonTile() {
    Picture curtains;
    for (double x = 0; x < gameScene.w; x += 16) curtains.column(box({x, 0, 16, gameScene.h}), ruby.darker(0.55), 0);
    curtains.glow(around({80, 66}, 110), lamplight.faded(0.45))
        .add(ui::sign(ui::Sign::Help, ink.faded(0.6)), {82, 69}, 0.56)
        .add(ui::sign(ui::Sign::Help, gold.light), {80, 66}, 0.56);
    return textClip("coming_soon", posterTitle, posterLettering, poster(curtains));
}

Picture iconTile(char letter) {
    const OtherGame game = otherGame(letter);
    return framedScene(Picture().add(game.scene, {-16, -8}, 1.2), iconArea, 13)
        .text(std::string(game.name), iconCaption, captionLettering);
}

ClipArt developerTile() {
    const Picture scene = Picture()
                              .fill(box(gameScene), radial({56, 48}, 150, rgb(0x2C6577), rgb(0x0A1526)))
                              .add(ui::sign(ui::Sign::Games, gold.base), gameScene.centre());
    return textClip("all_our_games", iconCaption, captionLettering, framedScene(scene, iconArea, 13));
}

Picture envelope(Color color) {
    return Picture().stroke(box(around({}, 88, 64), 6), color, 9).stroke(svg("M-42-28L0 8L42-28"), color, 9);
}

Picture badge(const Picture& sign, const Material& enamel) {
    return Picture()
        .dropShadow(circle({}, 30), 3)
        .ball({}, 28, enamel, 0)
        .solid(sector({}, 27, 31), gold, 1.2)
        .fit(sign, around({}, 32));
}

ClipArt waysToReachUs() {
    constexpr double step = 104;
    constexpr Rect caption{-50, 34, 100, 22};
    constexpr TextStyle lettering{.size = 14};
    ClipArt row;
    double x = -2 * step;
    row.put(textClip("email", caption, lettering, badge(envelope(white), ruby.darker(0.15))), "mailus").at(Point{x, 0});
    const auto put = [&](std::string name, std::string network, std::string_view sign, const Material& enamel) {
        x += step;
        row.put(badge(icon(sign, white), enamel.darker(0.15)).text(std::move(network), caption, lettering),
                std::move(name))
            .at(Point{x, 0});
    };
    put("fbus", "Facebook", "thumb-up", sapphire);
    put("instaus", "Instagram", "photo-camera", amethyst);
    put("tweetus", "Twitter", "hummingbird", jade);
    put("watsappus", "WhatsApp", "chat-bubble", emerald);
    return row;
}

}  // namespace

void putServiceButtons(ClipArt& hub) {
    constexpr Rect face = around({}, 196, 44);
    ClipArt moreGames;
    moreGames.put(ui::pill(face).add(ui::sign(ui::Sign::Games, ui::accent), face.at(0.14, 0.5), 0.21));
    moreGames.put(textClip("more_games", {face.x + 44, face.y + 4, face.w - 58, face.h - 8}), "txt");
    hub.put(moreGames, "moreMc1").at(Point{683, deskArea.y + 28}).on(levelsFrame);

    hub.put(ui::pill(around({}, 44)).add(envelope(ui::cream), {}, 0.24), "contactBtn")
        .at(Point{138, 32})
        .on(levelsFrame);
}

ClipArt moreGamesPanel() {
    constexpr Rect area = around(stageRect.centre(), 768, 424);
    ClipArt clip = veiled(ui::panel(area).add(brassRule(420), Point{400, 92}).add(brassRule(680), Point{400, 302}));
    clip.put(textClip("more_games", around({400, 65}, 440, 42), panelHeading), "heading");

    const auto row = [&clip](const std::string& prefix, double y, std::initializer_list<Figure> tiles) {
        int number = 0;
        for (const Figure& tile : tiles) {
            ++number;
            clip.put(tile, prefix + std::to_string(number)).at(Point{400 + (number - 3.5) * 121, y});
        }
    };
    row("v", 196,
        {posterTile('A'), posterTile('B'), posterTile('C'), posterTile('D'), posterTile('E'), comingSoonTile()});
    row("promotion", 356, {iconTile('F'), iconTile('H'), iconTile('I'), iconTile('G'), developerTile(), iconTile('J')});
    putCloseButton(clip, area, "btnClose");
    return clip;
}

ClipArt contactPanel() {
    constexpr Rect area = around(stageRect.centre() + Point{0, 16}, 590, 384);
    ClipArt clip = veiled(crestedPanel(area, envelope(gold.light)).add(brassRule(480), Point{400, 270}));
    clip.put(textClip("find_us", around({400, 132}, 480, 42), panelHeading), "heading");
    clip.put(waysToReachUs(), "via").at(Point{400, 196});

    clip.put(textClip("in_the_store", around({400, 295}, 480, 26), {.size = 17, .color = ui::accent}), "store");
    int number = 0;
    for (const char game : {'K', 'I', 'C', 'H'}) {
        ++number;
        clip.put(iconTile(game), "direct" + std::to_string(number)).at(Point{400 + (number - 2.5) * 124, 354});
    }
    putCloseButton(clip, area, "btnClose");
    return clip;
}

}  // namespace vantorels::art::hub
