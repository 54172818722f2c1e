#include "art/menus/menus.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::menus {

// A notice and not a button, so it has no button's rim.
ClipArt moreGames() {
    const Rect file = around({0, -30}, 32, 42);
    Picture notice;
    notice.fill(box(around({}, 300, 70), 8), black.faded(0.3));
    double lean = -33;
    for (const Material& cover : {amethyst, sapphire, jade, ruby}) {
        const Picture caseFile =
            Picture().plate(file, cover.darker(0.15), 3, 1.2).fill(box(around({0, -39}, 18, 8), 1), paper.base);
        notice.add(caseFile, Point{-104, 27}, 1, lean);
        lean += 22;
    }
    notice.icon("magnifying-glass", around({-98, 12}, 32), gold);

    ClipArt panel;
    panel.put(notice);
    panel.put(textClip("more_cases", {-54, -30, 196, 26}, {.size = 17, .color = ui::accent}), "achivetxt2");
    panel.put(textClip("more_cases_note", {-54, -4, 196, 36}, {.size = 13, .bold = false, .wraps = true}),
              "achivetxt3");
    return panel;
}

}  // namespace vantorels::art::menus
