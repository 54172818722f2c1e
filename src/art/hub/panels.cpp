// The hub's small panels: settings, case complete, exit and pause.
#include "art/hub/case_posters.h"
#include "art/hub/emblem.h"
#include "art/hub/panel_parts.h"
#include "art/hub/screens.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

using ui::Emphasis;

constexpr Point middle = stageRect.centre();

Picture pinnedPoster(const CasePoster& poster) {
    const Rect mount = posterRect.inset(-7);
    const Point seal = posterRect.at(0.9, 0.92);
    return Picture()
        .dropShadow(box(mount), 6)
        .solid(box(mount, 2), paper, 1)
        .within(box(posterRect), poster.picture)
        .solid(polygon({seal, seal + Point{-24, 44}, seal + Point{-9, 40}, seal + Point{-2, 52}, seal + Point{8, 8}}),
               ruby, 1)
        .solid(polygon({seal, seal + Point{26, 42}, seal + Point{11, 39}, seal + Point{5, 52}, seal + Point{-8, 8}}),
               ruby, 1)
        .solid(star(seal, 27, 32, 18), gold, 1.2)
        .stroke(circle(seal, 22), gold.dark, 1.4)
        .add(ui::sign(ui::Sign::Tick, rgb(0x4A2C08)), seal, 0.3);
}

}  // namespace

ClipArt settingsPanel() {
    constexpr Rect area = around(middle + Point{0, 14}, 400, 250);
    ClipArt clip =
        veiled(crestedPanel(area, ui::sign(ui::Sign::Settings, gold.light)).add(brassRule(300), Point{400, 224}));
    clip.put(textClip("settings", around({400, 196}, 330, 40), panelHeading), "txt1");
    clip.put(textClip("contact_invitation", around({400, 264}, 340, 56), panelSentence), "invitation");
    clip.put(ui::textButton("contact_us", 250, 48, Emphasis::Primary), "contact").at(Point{400, 329});
    putCloseButton(clip, area, "clos");
    return clip;
}

ClipArt caseCompleteMessage() {
    constexpr Rect area = around(middle, 580, 310);
    constexpr double column = 512;
    constexpr int cases = 4;
    ClipArt clip = veiled(ui::panel(area).add(brassRule(280), Point{column, 232}), cases);
    for (int caseId = 1; caseId <= cases; ++caseId) {
        const CasePoster poster = casePoster(caseId);
        clip.put(Picture()
                     .glow(around({236, 240}, 260, 300), poster.colour.light.faded(0.5))
                     .add(pinnedPoster(poster), {140, 126}, 0.96, -4))
            .on(caseId);
        clip.put(textClip(poster.nameKey, around({column, 146}, 280, 36), {.size = 24})).on(caseId);
    }
    clip.put(textClip("case_closed", around({column, 194}, 300, 52), {.size = 36, .color = gold.light}), "heading");
    clip.put(textClip("case_closed_praise", around({column, 274}, 300, 62), panelSentence), "praise");
    clip.put(ui::textButton("continue", 200, 48, Emphasis::Primary), "fshar1").at(Point{column, 344});
    putCloseButton(clip, area, "btnClose");
    return clip;
}

ClipArt exitPanel() {
    constexpr Rect area = around(middle + Point{0, 14}, 420, 220);
    ClipArt clip = veiled(crestedPanel(area, icon("exit-door", gold.light)));
    clip.put(textClip("exit_question", around({400, 234}, 364, 76), {.size = 22, .wraps = true}), "skp");
    clip.put(ui::textButton("yes", 160, 48), "exit_btn").at(Point{308, 314});
    clip.put(ui::textButton("no", 160, 48, Emphasis::Primary), "enter_inside").at(Point{492, 314});
    return clip;
}

ClipArt pausePopup() {
    constexpr Rect area = around({0, 14}, 340, 200);
    ClipArt clip = veiled(crestedPanel(area, ui::sign(ui::Sign::Pause, gold.light).hitArea(box(around({}, 110))))
                              .add(brassRule(250), Point{0, 18}));
    clip.put(textClip("paused", around(Point{0, -14}, 290, 42), panelHeading), "heading");
    clip.put(ui::textButton("continue", 220, 50, Emphasis::Primary), "continu").at(Point{0, 62});
    return clip;
}

}  // namespace vantorels::art::hub
