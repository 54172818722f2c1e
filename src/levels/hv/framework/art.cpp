#include "levels/hv/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/hud.h"

namespace vantorels::levels::hv {

using namespace art;

namespace {

constexpr Color night = rgb(0x0E071C);
constexpr Color moonlight = moonGlow;
constexpr Material masonry{rgb(0x4E3A74), rgb(0x33244F), rgb(0x1B1230)};

// Dark stone behind the buttons, a lancet over each, little points hanging between them and a raven at the end.
Picture buttonBand() {
    constexpr double right = 208;
    Picture band;
    band.dropShadow(box({-6, -6, right + 6, 58}, 4), 4)
        .solid(box({-6, -6, right + 6, 58}, 4), masonry.darker(0.25), 1.5);
    for (int place = 0; place < 4; ++place)
        band.solid(lancet(around(hudPlace(place) - Point{0, 3}, 46, 50)), masonry, 1.2);
    for (int gap = 0; gap < 4; ++gap) {
        const double x = hudPlace(gap).x + 22;
        band.solid(polygon({{x - 5, 51}, {x, 62}, {x + 5, 51}}), masonry.darker(0.25), 1.2);
    }
    band.stroke(line({-6, 48}, {right, 48}), moonlight.faded(0.45), 1.2);
    return band.icon("raven", around({192, 24}, 26), moonlight.faded(0.8));
}

// A pointed arch of masonry over the title and the completion, on clustered columns at the sides.
Picture gothicFrame() {
    Picture frame;
    const Path arch = svg("M0 480V0H800V480H770V150Q770 70 400 48Q30 70 30 150V480z");
    frame.solid(arch, masonry.darker(0.35), 2);
    const Path inner = svg("M44 480V156Q44 88 400 66Q756 88 756 156V480");
    frame.stroke(inner, moonlight.faded(0.5), 2);
    for (const double x : {14.0, 786.0}) {
        for (double y = 170; y < 480; y += 46) frame.stroke(line({x - 10, y}, {x + 10, y}), night.faded(0.5), 1.4);
        frame.ball({x, 160}, 9, masonry, 1.2);
    }
    for (const double x : {160.0, 640.0}) frame.icon("bat", around({x, 44}, 34, 20), night);
    return frame.icon("raven", around({400, 26}, 30), moonlight);
}

void drawTemplate(ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames) {
    gameMc.put(buttonBand()).during(frames.firstPlay, frames.lastPlay).untouchable();
    drawChrome(gameMc, movie, look, frames, "byline_hv", buttonRow(look.options));
    for (const int frame : {frames.start, frames.cong}) gameMc.put(gothicFrame()).on(frame).untouchable();
}

}  // namespace

// The sitter runs down to the lower edge of the canvas, as a painted half-length does.
Picture familyPortrait(const people::Person& sitter, people::Mood mood) {
    return Picture()
        .fill(box(around({}, 100)), radial({0, -10}, 80, rgb(0x5A3A7A), rgb(0x1C0E38)))
        .add(people::bust(sitter, {.mood = mood}), {0, 50}, 0.9);
}

Path lancet(const Rect& area) {
    return svg("M0 1V.45Q0 .17 .5 0Q1 .17 1 .45V1z").transformed({area.w, 0, 0, area.h, area.x, area.y});
}

Prop cryptDoorway(const Picture& boss, const Material& wall, const Material& bronze, const Material& arch,
                  double face) {
    const Rect slab{-150, -160, 300, 326};
    const Path doorway = archway(slab, 110);
    Picture leaf;
    leaf.solid(doorway, bronze, 2.4)
        .add(engraved(archway(slab.inset(16), 96), 2))
        .add(rivetRow({-130, 150}, {130, 150}, 9, bronze.darker(0.2)))
        .add(boss);
    Picture beyond;
    beyond.fill(doorway, rgb(0x120A20)).glow(around({0, 60}, 260, 300), moonGlow.faded(0.55));
    for (int step = 0; step < 4; ++step)
        beyond.plate({-110 + step * 14.0, 130 - step * 30.0, 220 - step * 28.0, 22},
                     violetStone.darker(0.2 + step * 0.1), 2, 1.2);
    return {.body = Picture().add(props::masonry({-236, -166, 472, 332}, 5, 6, wall)).add(beyond),
            .contents = Picture(),
            .leaves = {sinking(leaf)},
            .front = Picture()
                         .stroke(archway(slab.inset(-10), 120), arch.base, 16)
                         .stroke(archway(slab.inset(-10), 120), ink, 2),
            .face = around({0, -10}, face, face),
            .cavity = around({0, 80}, 160, 120),
            .trim = bronze};
}

SeriesLook look() {
    return {.key = "hv", .inContainer = true, .drawTemplate = drawTemplate};
}

}  // namespace vantorels::levels::hv
