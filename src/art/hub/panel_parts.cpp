#include "art/hub/panel_parts.h"

#include "art/ui.h"

namespace vantorels::art::hub {

Picture crestedPanel(const Rect& area, const Picture& sign) {
    return ui::panel(area).add(crest(area.at(0.5, 0), sign));
}

Picture crest(Point centre, const Picture& sign) {
    return Picture()
        .glow(around(centre, 150), lamplight.faded(0.2))
        .fill(circle(centre, 40), radial(centre - Point{10, 14}, 60, rgb(0x2C6577), rgb(0x0A1526)))
        .solid(sector(centre, 38, 43), gold, 1.5)
        .fit(sign, around(centre, 44));
}

ClipArt veiled(const Picture& panel, int frames) {
    ClipArt clip(frames);
    clip.put(ui::veil());
    clip.put(panel);
    return clip;
}

void putCloseButton(ClipArt& clip, const Rect& panel, std::string name) {
    clip.put(ui::roundButton(ui::Sign::Close, 44), std::move(name)).at(panel.at(1, 0) + Point{-8, 8});
}

}  // namespace vantorels::art::hub
