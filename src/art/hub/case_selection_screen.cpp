// "Levels": four case posters on the wall of the detective's office, above his desk.
#include <array>

#include "art/hub/case_posters.h"
#include "art/hub/emblem.h"
#include "art/hub/screens.h"
#include "art/menus/menus.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr std::array<int, 4> levelCounts{9, 12, 35, 12};
constexpr Rect tileRect{0, 0, 180, 318};
constexpr Rect countRect{44, 282, 92, 24};
constexpr Rect purse{668, 12, 120, 40};

Point tilePlace(int caseId) {
    return {19 + (caseId - 1) * 194.0, 76};
}

Picture office() {
    constexpr Rect wall{0, 0, stageWidth, deskArea.y};
    Picture room;
    room.fill(box(wall), downwards(wall, rgb(0x0C1B26), rgb(0x16323C)));
    Path stripes;
    for (double x = 6; x < stageWidth; x += 28) stripes.append(box({x, 0, 12, wall.h}));
    room.fill(stripes, white.faded(0.025));

    // A street lamp shines in through the blind.
    Path slats;
    for (double y = -170; y < 260; y += 34)
        slats.append(polygon({{0, y}, {stageWidth, y + 250}, {stageWidth, y + 272}, {0, y + 17}}));
    room.fill(slats, gradient({0, 0}, {stageWidth, 200}, lamplight.faded(0.17), lamplight.faded(0.02)));

    room.fill(box(deskArea.moved({0, -12})), downwards({0, deskArea.y - 12, 0, 12}, black.faded(0), black.faded(0.5)))
        .fill(box(deskArea), downwards(deskArea, walnut.light, walnut.dark));
    Scatter scatter(2);
    Path grain;
    for (int count = 0; count < 46; ++count) {
        const Point from = deskArea.at(scatter.between(-0.1, 1), scatter.between(0.1, 1));
        grain.append(line(from, from + Point{scatter.between(60, 200), scatter.between(-1, 1)}));
    }
    return room.stroke(grain, ink.faded(0.22), 0.8)
        .stroke(line(deskArea.at(0, 0), deskArea.at(1, 0)), oak.light, 1.5)
        .glow(around(deskArea.centre(), 640, 90), lamplight.faded(0.16))
        .add(ui::vignette())
        .add(brassRule(440), Point{400, 60});
}

Picture tile(int caseId) {
    const CasePoster poster = casePoster(caseId);
    const Rect window = posterRect.moved({6, 6});
    const Path outline = box(tileRect, 9);
    return Picture()
        .dropShadow(outline, 7)
        .fill(outline, downwards({0, window.bottom(), 0, 80}, poster.colour.base, poster.colour.darker(0.4).dark))
        .within(box(window, 4),
                Picture().add(poster.picture, Point{window.x, window.y}).add(ui::vignette(window.inset(-14))))
        .stroke(box(window, 4), ink, 2.6)
        .stroke(box(window, 4), brass.base, 1)
        .stroke(outline, ink, 5)
        .stroke(outline, flatLit(gold, tileRect), 2.6)
        .fill(box(countRect, 12), black.faded(0.5))
        .stroke(box(countRect, 12), brass.base.faded(0.5), 1)
        .add(ui::sign(ui::Sign::Tick, ui::accent), countRect.at(0.17, 0.5), 0.13)
        .text("/ " + std::to_string(levelCounts.at(caseId - 1)), {countRect.x + 52, countRect.y, 36, countRect.h},
              {.size = 14, .color = ui::cream.faded(0.75), .align = Align::Left});
}

}  // namespace

void putCaseSelection(ClipArt& hub) {
    const auto put = [&hub](const Figure& figure, std::string name = {}) {
        return hub.put(figure, std::move(name)).on(levelsFrame);
    };
    put(office().add(ui::pill(purse)).add(ui::coins(26), purse.at(0.2, 0.5)));
    put(textClip("choose_case", around({400, 31}, 440, 44), {.size = 28, .color = gold.light, .outline = ink}), "gs");
    put(ui::roundButton(ui::Sign::Home, 44), "Home_btn1").at(Point{34, 32});
    put(ui::roundButton(ui::Sign::Settings, 44), "settingmc").at(Point{86, 32});
    put(textField({purse.x + 42, purse.y, purse.w - 54, purse.h}, {.size = 19}), "txtCoins");
    put(textField({700, 462, 92, 16}, {.size = 10, .color = ui::cream.faded(0.55), .align = Align::Right}), "VerTxt");

    for (int caseId = 1; caseId <= std::ssize(levelCounts); ++caseId) {
        const std::string id = std::to_string(caseId);
        put(tile(caseId), "mcGame" + id).at(tilePlace(caseId));
        put(textClip(casePoster(caseId).nameKey, {10, 241, 160, 38}, {.size = 28, .color = gold.light, .outline = ink}))
            .at(tilePlace(caseId))
            .untouchable();
        put(textField({countRect.x + 24, countRect.y, 24, countRect.h}, {.size = 14, .align = Align::Right}),
            "gNo" + id)
            .at(tilePlace(caseId))
            .untouchable();
    }
}

void putCaseMenus(ClipArt& hub) {
    for (int caseId = 1; caseId <= std::ssize(levelCounts); ++caseId)
        hub.put(menus::caseMenu(caseId), "game" + std::to_string(caseId)).on(levelsFrame);
    hub.put(menus::loadingPanel(), "mcLoadMC").on(levelsFrame).hidden();
}

}  // namespace vantorels::art::hub
