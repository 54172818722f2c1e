// The 21 languages, each in its own script: as a screen of its own, and as a panel over the case selection.
#include "art/hub/city.h"
#include "art/hub/emblem.h"
#include "art/hub/screens.h"
#include "art/texts.h"
#include "art/ui.h"
#include "movie/language.h"

namespace vantorels::art::hub {
namespace {

constexpr Rect grid{70, 72, 660, 336};
constexpr Point confirmPlace{400, 443};

movie::Symbol ownName(const movie::Language& language, const Rect& area, Color color) {
    const movie::Text name{
        translated("language_name", language.code), area, {.size = 19, .color = color}, std::string(language.locale)};
    return std::make_shared<const movie::Shape>(std::vector<movie::Mark>{name});
}

// Frame 1 is plain, frame 2 marked.
ClipArt choice(const movie::Language& language) {
    constexpr Rect area = around({}, 208, 42);
    constexpr Rect label = area.inset(30, 3);
    const Color engraved = rgb(0x2A1806);
    const Picture plain = Picture()
                              .fill(box(area, 21), downwards(area, rgb(0x182438, 0.92), rgb(0x0A101C, 0.92)))
                              .stroke(box(area.inset(0.6), 21), brass.base.faded(0.55), 1.2);
    ClipArt clip = flipbook(
        {plain, ui::pill(area, ui::Emphasis::Primary).add(ui::sign(ui::Sign::Tick, engraved), {area.x + 20, 0}, 0.17)});
    clip.put(ownName(language, label, ui::cream)).on(1);
    clip.put(ownName(language, label, engraved)).on(2);
    return clip;
}

ClipArt languagePanel() {
    ClipArt panel;
    panel.put(cityAtNight()
                  .fill(box(stageRect), rgb(0x050812, 0.55))
                  .add(ui::vignette())
                  .add(brassRule(560), Point{400, 61}));
    panel.put(textClip("choose_language", around({400, 32}, 560, 44), {.size = 28, .color = gold.light}), "lang_btn");
    int number = 0;
    for (const movie::Language& language : movie::languages) {
        const Point place = grid.cell(number, 3, 7).centre();
        panel.put(choice(language), "l" + std::to_string(++number)).at(place);
    }
    return panel;
}

}  // namespace

void putLanguagePanels(ClipArt& hub) {
    const Figure panel = languagePanel();
    ClipArt confirm = ui::textButton("continue", 220, 48, ui::Emphasis::Primary);

    hub.put(panel, "languagePanel").on(levelsFrame).hidden();
    hub.put(confirm, "Titlecontinue5").at(confirmPlace).on(levelsFrame).hidden();

    // Both buttons start in the language in force, and follow the taps.
    hub.put(panel, "firstLanguagePanel").on(languageFrame);
    hub.put(confirm, "Titlecontinue6").at(confirmPlace).on(languageFrame);
}

}  // namespace vantorels::art::hub
