// The logo: a magnifying glass follows a trail of footprints and finds the detective at its end.
#include "art/hub/emblem.h"
#include "art/hub/night.h"
#include "art/hub/screens.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr int logoFrames = 71;
constexpr Point crest{400, 170};
constexpr double lensRadius = 92;

Picture magnifyingGlass() {
    const Picture handle = Picture()
                               .column(box({-7, lensRadius + 4, 14, 22}), brass)
                               .column(box({-12, lensRadius + 22, 24, 74}, 10), mahogany)
                               .column(box({-13, lensRadius + 20, 26, 9}, 3), gold);
    return Picture()
        .add(handle, {}, 1, -48)
        .fill(circle({}, lensRadius), radial({-30, -36}, 130, rgb(0xBFE8F0, 0.16), rgb(0x6FC6D2, 0.04)))
        .stroke(arc({}, lensRadius - 11, 290, 340), white.faded(0.45), 4)
        .solid(sector({}, lensRadius - 2, lensRadius + 10), gold, 2.5)
        .stroke(circle({}, lensRadius + 4), gold.dark.faded(0.6), 1);
}

Picture portrait() {
    constexpr Rect view = around({}, 2 * lensRadius);
    Picture scene = night::sky(view, {.zenith = rgb(0x0B1631), .middle = rgb(0x1D4763), .horizon = rgb(0x3C8590)});
    scene.add(night::moon({0, -14}, 62, rgb(0xF8E9B8)))
        .add(night::skyline({view.x, 24, view.w, 70}, {.wall = rgb(0x122740), .haze = rgb(0x1F4C63), .houseWidth = 22}))
        .add(detective(lamplight), {0, 278}, 1.46);
    return Picture().within(circle({}, lensRadius), scene);
}

Picture footprint() {
    return Picture().fill(svg("M-2 -6C8 -9 19 -7 19 0C19 7 8 8 -2 5ZM-16 -5H-6V5H-16C-20 3 -20 -3 -16 -5Z"),
                          brass.base.faded(0.7));
}

ClipArt logo() {
    ClipArt clip(logoFrames);
    constexpr int steps = 7;
    for (int step = 0; step < steps; ++step) {
        const double side = step % 2 == 0 ? -11 : 11;
        clip.put(footprint())
            .at({40 + step * 52.0, 300 - step * 19 + side}, 1, -18)
            .fadeIn(1 + step * 3, 4 + step * 3)
            .fadeOut(24 + step, 33 + step);
    }
    clip.put(portrait()).at(crest).fadeIn(25, 36);
    clip.put(magnifyingGlass()).at({70, 292}, 0.5, -20).move(2, 28, posed(crest));
    clip.put(Picture().add(wordmark(), {}, 0.5).add(brassRule(420), Point{0, 76})).at(Point{400, 356}).fadeIn(30, 44);
    return clip.stopAt(logoFrames);
}

}  // namespace

void putLogo(ClipArt& hub) {
    hub.put(Picture().fill(box(stageRect), radial(crest, 480, rgb(0x16304A), rgb(0x04060D)))).on(logoFrame);
    hub.put(logo(), "KWB").on(logoFrame);
}

}  // namespace vantorels::art::hub
