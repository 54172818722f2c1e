// The title. The start-up frames show it too, with a progress bar where its buttons will be.
#include "art/hub/city.h"
#include "art/hub/emblem.h"
#include "art/hub/screens.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr Point controls{400, 428};
constexpr int chainFrames = 25 * movie::framesPerSecond / 2;  // start-up takes twelve and a half seconds

Picture backdrop() {
    return cityAtNight()
        .add(ui::vignette())
        .add(quay())
        .glow(around({430, 84}, 760, 170), rgb(0x03050E, 0.5))
        .add(wordmark(), {430, 80}, 0.76);
}

// A magnifying glass travels the bar and leaves gold behind it.
ClipArt progress() {
    constexpr Rect track = around({}, 300, 10);
    ClipArt gilding(chainFrames);
    gilding.put(Picture().roller(box(track, 5), gold, 0)).at(Point{-track.w, 0}).move(1, chainFrames, {}, Ease::Linear);

    const Picture glass = Picture()
                              .stroke(line({9, 9}, {19, 19}), ink, 8)
                              .stroke(line({9, 9}, {19, 19}), mahogany.light, 5)
                              .fill(circle({}, 12), rgb(0xBFE8F0, 0.4))
                              .solid(sector({}, 10.5, 14.5), gold, 1.2);
    ClipArt bar(chainFrames);
    bar.put(ui::pill(track.inset(-6)));
    bar.put(gilding.window(track)).synced();
    bar.put(glass).at(Point{track.x, 0}).move(1, chainFrames, posed({track.right(), 0}), Ease::Linear);
    return bar.playsOnce();
}

}  // namespace

void putStartUpAndTitle(ClipArt& hub) {
    const TextStyle caption{.size = 17, .outline = rgb(0x060A16)};
    hub.put(backdrop()).during(firstChainFrame, titleFrame);
    hub.put(textClip("tagline", around({570, 142}, 274, 28),
                     {.size = 18, .align = Align::Right, .outline = rgb(0x060A16)}),
            "tagline")
        .during(firstChainFrame, titleFrame);

    hub.put(progress(), "progress").at(controls).during(firstChainFrame, lastChainFrame);
    hub.put(textClip("loading", around(controls + Point{0, 30}, 280, 26), caption), "loading")
        .during(firstChainFrame, lastChainFrame);
    hub.put(textField({10, 8, 120, 16}, {.size = 11, .color = ui::cream.faded(0.6), .align = Align::Left}), "VerTxt")
        .during(firstChainFrame, titleFrame);

    hub.put(ui::textButton("continue", 220, 54, ui::Emphasis::Primary), "Titlecontinue").at(controls).on(titleFrame);
    hub.put(ui::roundButton(ui::Sign::Language, 46), "lang_panel").at(Point{766, 34}).on(titleFrame);
}

}  // namespace vantorels::art::hub
