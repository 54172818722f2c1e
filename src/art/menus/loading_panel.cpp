#include "art/menus/menus.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::menus {
namespace {

constexpr Rect panelArea = around({400, 276}, 460, 150);
constexpr Rect track = around({}, 380, 12);

// A magnifying glass follows a trail of footprints along a filling bar; it has arrived on the last frame.
ClipArt progressBar(int frames) {
    ClipArt filling(frames);
    filling.window(track)
        .put(Picture().roller(box(track), gold, 0))
        .at(Point{-track.w, 0})
        .move(1, frames, Pose{}, Ease::Linear);

    ClipArt bar(frames);
    bar.put(Picture().fill(box(track), black));
    bar.put(filling).synced();
    bar.put(Picture().stroke(box(track.inset(-1), 4), brass.base, 2.2));

    constexpr int steps = 14;
    const Picture shoe = Picture().fill(svg("M-9-3h4v6h-4q-3-3 0-6zM-3-3Q10-7 11 0Q10 7-3 3z"), ui::cream.faded(0.6));
    for (int step = 0; step < steps; ++step) {
        const double along = (step + 0.5) / steps;
        bar.put(shoe)
            .at(track.at(along, 0) + Point{0, step % 2 ? -13.0 : -23.0}, 0.85)
            .from(1 + static_cast<int>(along * frames));
    }

    const Picture lens = Picture()
                             .stroke(line({9, 9}, {20, 20}), ink, 8)
                             .stroke(line({9, 9}, {20, 20}), mahogany.light, 5)
                             .fill(circle({}, 13), glass.base.faded(0.35))
                             .stroke(circle({}, 13), ink, 5.5)
                             .stroke(circle({}, 13), flatLit(gold, around({}, 26)), 3.2)
                             .stroke(arc({}, 8, 280, 350), white.faded(0.8), 1.6);
    bar.put(lens).at(Point{track.x, -24}).move(1, frames, posed({track.right(), -24}), Ease::Linear);
    return bar.stopAt(frames);
}

ClipArt weakSign() {
    Picture sign;
    sign.fill(box(around({}, 300, 34), 6), rgb(0x2A1604, 0.92));
    for (int bar = 0; bar < 4; ++bar) {
        const double height = 6 + bar * 4.5;
        sign.fill(box({-132 + bar * 7.0, 10 - height, 5, height}, 1), bar == 0 ? amber.base : ui::cream.faded(0.25));
    }
    return textClip("weak_connection", {-98, -14, 232, 28}, {.size = 16, .color = amber.light}, sign);
}

}  // namespace

ClipArt loadingPanel() {
    const Rect message = around({400, 238}, 410, 46);
    ClipArt panel;
    panel.put(Picture()
                  .fill(box(stageRect), gradient({0, 120}, {0, 380}, black.faded(0.1), black.faded(0.68)))
                  .add(ui::panel(panelArea)));
    panel.put(textClip("loading", message, {.size = 24}), "txtInfo2");
    panel.put(textClip("load_failed", message, {.size = 16, .wraps = true}), "txtInfo1").hidden();
    panel.put(progressBar(100), "LoaderBar").at(Point{400, 306});
    panel.put(progressBar(50), "LoaderBar1").at(Point{400, 306}).hidden();
    panel.put(textField(around({400, 328}, 100, 24), {.size = 16, .color = ui::accent}), "txtInfo");
    // The way back stands out: retrying is no help with a level that has not been published.
    panel.put(ui::textButton("home", 190, 48, ui::Emphasis::Primary), "home_btn2").at(Point{298, 388}).hidden();
    panel.put(ui::textButton("retry", 190, 48), "refresBtn").at(Point{502, 388}).hidden();
    panel.put(weakSign(), "weak").at(Point{400, 442}).hidden();
    return panel;
}

}  // namespace vantorels::art::menus
