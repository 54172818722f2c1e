#include "playtest/menus.h"

#include <algorithm>
#include <array>

#include "casemenus/case_menu.h"
#include "playtest/failure.h"

namespace vantorels::playtest {
namespace {

using MenuScreen = casemenus::CaseMenu::Screen;

constexpr Millis patience = 3s;
constexpr int mostTaps = 40;  // on any one way; more means that it leads in a circle

// The buttons that close what may lie over the hub, its menus or a level.
constexpr std::array hubPopups{
    "exit_panel.enter_inside",
    "promoyes.no",
    "updatePop.closeBtn",
    "levelBonus.claim",
    "mcSuccess_msg.btnClose",
    "rewardPanel.claim",
    "BonusBox.clm",
    "Titlecontinue6",
    "Titlecontinue5",
    "mcEarnCoins.btnClose",
    "mcGiftNotFound.btnClose",
    "mcEarnCoins.mcGiftNotFound.btnClose",
    "adScreen.btnClose",
    "settMC.clos",
    "moreGamees.btnClose",
    "contactPanel.btnClose",
    "skipbtn",
};
constexpr std::array levelPopups{"pauseMc.MC", "_soundmc.btnClose", "mcHintContainer", "menuclip.mc2"};

std::vector<Clip> popupButtons(const Game& game) {
    std::vector<Clip> buttons;
    for (const char* path : hubPopups) buttons.push_back(game.hub().find(path));
    buttons.push_back(game.level().parent().find("popupmc.continu"));
    for (const char* path : levelPopups) buttons.push_back(game.level().find(path));
    if (const Clip info = game.level().find("infrm_btn"); info.frame() == 2) buttons.push_back(info);
    // A level's own information panel is put away by a tap on it.
    if (const Clip panel = game.level().find("infrm"); panel.frame() == 2) buttons.push_back(panel);
    std::erase_if(buttons, [](const Clip& button) { return !button.showing(); });
    return buttons;
}

Clip menuOf(const Clip& hub, int caseId) {
    return hub.find("game" + std::to_string(caseId));
}

MenuScreen screenOf(const Clip& menu) {
    return static_cast<MenuScreen>(menu.frame());
}

}  // namespace

void Menus::open(const LevelName& level) {
    showInList(level);
    const Clip menu = menuOf(game_.hub(), level.series.caseId);
    finger_.tap(menu, "icon_clip1.a" + std::to_string(level.number), patience);
    finger_.tap(menu, "icon_clip2", patience);
    if (!game_.passUntil([this] { return game_.level().label() == "start"; }, 40s)) {
        throw Failure(level.text() + " did not load");
    }
    rest();
}

bool Menus::showInList(const LevelName& level) {
    leaveLevel();
    const Clip menu = showList(level.series);
    const Clip strip = menu.find("icon_clip1");
    const std::string button = "a" + std::to_string(level.number);
    const auto pageTowards = [&](std::string_view arrow) {
        for (int page = 0; page < strip.frameCount() && !strip.find(button) && menu.find(arrow).showing(); ++page) {
            finger_.tap(menu, arrow, patience);
        }
    };
    pageTowards("L2");
    pageTowards("L1");
    return strip.find(button + ".t1").frame() == 2;
}

Clip Menus::showList(const levels::Series& series) {
    const auto started = [this] {
        const std::string label = game_.hub().label();
        return label == "Title" || label == "Levels" || label == "languagePanel";
    };
    if (!game_.passUntil(started, 60s)) throw Failure("start-up stopped at '" + game_.hub().label() + "'");

    const Clip hub = game_.hub();
    for (int taps = 0; taps < mostTaps; ++taps) {
        rest();
        dismissPopups();
        const Clip menu = menuOf(hub, series.caseId);
        if (screenOf(menu) == MenuScreen::List) return menu;

        const auto inFront = std::ranges::find_if(levels::allSeries, [&](const levels::Series& any) {
            return screenOf(menuOf(hub, any.caseId)) > MenuScreen::Idle;
        });
        if (hub.label() == "Title") {
            finger_.tap(hub, "Titlecontinue", patience);
        } else if (inFront == levels::allSeries.end()) {
            finger_.tap(hub, "mcGame" + std::to_string(series.caseId), patience);
        } else if (const Clip front = menuOf(hub, inFront->caseId); screenOf(front) == MenuScreen::Title) {
            tapAny(front, "Titlecontinue", "Titlecontinue2");
        } else {
            tapAny(front, "Home_btn", "Homebtn");
        }
    }
    throw Failure("the hub does not lead to the level list; it shows '" + hub.label() + "'");
}

void Menus::leaveLevel() {
    for (int taps = 0; game_.level(); ++taps) {
        if (taps == mostTaps) throw Failure("the level cannot be left from '" + game_.level().label() + "'");
        rest();
        dismissPopups();
        if (game_.level().label() == "cong") {
            finger_.tap(game_.level(), "Homebtn", patience);
        } else if (!tapControl("Home_btn")) {
            passFrontMatter();  // a comic has no Home button
            game_.pass(500ms);
        }
    }
}

void Menus::passFrontMatter() {
    for (int taps = 0; taps < mostTaps; ++taps) {
        const Clip level = game_.level();
        const std::string label = level.label();
        const bool comic = label == "promo1" || label == "promo2";
        if (!comic && label != "start" && label != "inst") return;
        rest();
        dismissPopups();

        if (label == "start") {
            look("title");
            const Clip dialog = level.find("mc_Indication");
            const Clip buttons = dialog.showing() ? dialog : level;
            finger_.tap(buttons, buttons.find("btnContinue").showing() ? "btnContinue" : "btnPlay", patience);
        } else {
            look(comic ? label : "instructions");
            const bool skips = comic && !manner_.readsComics;
            finger_.tap(level, skips ? "skipbtn" : "backbtn", patience);
            // A comic may take a moment to give way to play once skipped.
            if (skips) game_.passUntil([this, &label] { return !game_.level() || game_.level().label() != label; }, 1s);
        }
    }
    throw Failure("the level does not get past '" + game_.level().label() + "'");
}

void Menus::dismissPopups() {
    for (int taps = 0;; ++taps) {
        std::vector<Clip> buttons = popupButtons(game_);
        if (buttons.empty()) return;
        if (taps == mostTaps) throw Failure("'" + buttons.front().path() + "' does not close its popup");
        // The level's bonus stands before its completion panel, and is seen as a player sees it.
        if (taps == 0 && std::ranges::any_of(buttons, [](const Clip& button) { return button.name() == "claim"; }))
            look("bonus");
        // One popup may lie over another, or behind a level and so in nobody's way.
        if (std::ranges::none_of(buttons, [this](const Clip& button) { return finger_.tapIfReachable(button); }))
            return;
        rest();
        game_.pass(400ms);
    }
}

bool Menus::tapControl(std::string_view name) {
    finger_.tapIfReachable(game_.level().find("menuclip.mc1"));
    return finger_.tapIfReachable(locate(game_.level(), name));
}

void Menus::rest() {
    game_.passUntil([this] { return !game_.stage().moving(); }, 5s);
}

void Menus::tapAny(const Clip& base, std::string_view name, std::string_view otherName) {
    finger_.tap(base, base.find(name) ? name : otherName, patience);
}

void Menus::look(const std::string& what) const {
    if (manner_.looksAt) manner_.looksAt(what);
}

}  // namespace vantorels::playtest
