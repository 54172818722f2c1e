// The question before an outside page: frame 1 for any link, frame 2 for a walkthrough.
#include "art/hub/panel_parts.h"
#include "art/hub/services/services.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {

ClipArt confirmDialog() {
    constexpr Rect area = around(stageRect.centre() + Point{0, 14}, 460, 230);
    ClipArt clip = veiled(ui::panel(area), 2);
    const auto ask = [&](int frame, std::string_view question, const Picture& sign) {
        clip.put(crest(area.at(0.5, 0), sign)).on(frame);
        clip.put(textClip(question, around({400, 234}, 416, 88), {.size = 19, .wraps = true}), "txt").on(frame);
    };
    ask(1, "leave_question", icon("wireframe-globe", gold.light));
    ask(2, "walkthrough_question", ui::sign(ui::Sign::Book, gold.light));
    clip.put(ui::textButton("yes", 170, 48, ui::Emphasis::Primary), "yes").at(Point{302, 319});
    clip.put(ui::textButton("no", 170, 48), "no").at(Point{498, 319});
    return clip;
}

}  // namespace vantorels::art::hub
