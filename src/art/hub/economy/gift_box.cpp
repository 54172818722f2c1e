// The daily gift: a present drops in, shakes, bursts open, and a medal with the reward rises out of it.
#include <array>

#include "art/hub/economy/economy.h"
#include "art/hub/economy/treasure.h"
#include "art/hub/emblem.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr int landed = 12;
constexpr int lidOff = 26;
constexpr int risen = 42;
constexpr int open = 58;

constexpr Point rest{400, 244};
constexpr Point medalPlace{400, 156};
constexpr Point lidPlace{190, 326};
constexpr double presentScale = 0.86;
constexpr Rect purse{668, 12, 120, 40};
constexpr Rect claimButton = around({528, 438}, 236, 50);
constexpr Rect videoButton = around({272, 438}, 236, 50);

Picture backdrop() {
    return Picture()
        .fill(box(stageRect), radial({400, 190}, 470, rgb(0x1D4656), rgb(0x05070F)))
        .add(brassRule(400), Point{400, 64})
        .add(coinPill(purse));
}

// Both pieces of the present fall and shake as one.
Layer dropIn(Layer piece) {
    piece.from(2).at(Point{rest.x, -90}, presentScale).move(2, landed - 3, posed(rest, presentScale), Ease::QuadIn);
    piece.move(landed - 3, landed - 1, {rest.x, rest.y + 8, presentScale * 1.08, presentScale * 0.9}, Ease::QuadOut);
    int frame = landed - 1;
    for (const double tilt : {0, -4, 5, -7, 0}) {
        piece.move(frame, frame + 3, posed(rest, presentScale, tilt));
        frame += 3;
    }
    return piece;
}

void putConfetti(ClipArt& clip) {
    constexpr std::array colours{ruby.base, gold.base, jade.light, sapphire.light, gold.light};
    Scatter scatter(11);
    for (int piece = 0; piece < 30; ++piece) {
        const Point peak = rest + polar(scatter.between(120, 250), scatter.between(-80, 80));
        const double spin = scatter.between(-300, 300);
        clip.put(Picture().fill(box(around({}, 11, 5), 1), colours[piece % colours.size()]))
            .during(lidOff, open - 1)
            .at(rest)
            .move(lidOff, lidOff + 12, posed(peak, 1, spin), Ease::QuadOut)
            .move(lidOff + 12, open - 1, {peak.x + (peak.x - rest.x) * 0.2, peak.y + 70, 1, 1, spin * 2, 0},
                  Ease::QuadIn);
    }
}

// Its frames: claimed, today's, still to come.
ClipArt dayCard(int day) {
    constexpr Rect area = around({}, 62, 60);
    const Path outline = box(area, 9);
    const auto face = [&](Color top, Color rim, double rimWidth, const Picture& sign) {
        return Picture()
            .fill(outline, downwards(area, top, rgb(0x100C0A)))
            .stroke(outline, rim, rimWidth)
            .add(sign, Point{0, -7})
            .add(ui::pill(around(area.at(0.5, 0), 18)))
            .text(std::to_string(day), around(area.at(0.5, 0), 16), {.size = 11});
    };
    const Picture coins = ui::coins(17 + day * 1.3);
    ClipArt card = flipbook({
        face(rgb(0x1C3A2A), emerald.dark, 1.4, Picture().add(ui::sign(ui::Sign::Tick, emerald.light), {}, 0.2)),
        Picture().glow(around({}, 120), lamplight.faded(0.55)).add(face(rgb(0x8A5A18), gold.light, 2.6, coins)),
        face(rgb(0x2E2520), brass.dark, 1.4, coins),
    });
    card.put(textField({-26, 6, 52, 22}, {.size = 16}), "txt");
    return card;
}

// Its second frame is for a device that has no videos.
ClipArt watchButton() {
    const Rect& area = videoButton;
    const Point sign = area.at(0.13, 0.5);
    ClipArt button(2);
    button
        .put(ui::pill(area)
                 .add(ui::sign(ui::Sign::Video, ui::accent), sign, 0.24)
                 .add(goldCoin(9), area.at(0.81, 0.5))
                 .text("5", around(area.at(0.9, 0.5), 22, 30), {.size = 20}))
        .on(1);
    button.put(textClip("watch_video", {area.x + 48, area.y + 5, 130, 40}, {.size = 16, .wraps = true}), "txt").on(1);
    button.put(ui::pill(area).add(ui::sign(ui::Sign::Video), sign, 0.24)).on(2).at({.alpha = 0.4});
    button.put(textClip("no_video", {area.x + 48, area.y + 5, 170, 40}, {.size = 16}), "txt").on(2).at({.alpha = 0.5});
    return button;
}

// The coins fly from the medal into the purse.
ClipArt flyingCoins() {
    constexpr int frames = 23;
    constexpr int flight = 14;
    ClipArt clip(frames);
    Scatter scatter(3);
    for (int start = 2; start + flight < frames; ++start) {
        const Point out = medalPlace + polar(scatter.between(70, 110), scatter.between(-30, 130));
        clip.put(goldCoin(16))
            .during(start, start + flight)
            .at(medalPlace)
            .move(start, start + 5, posed(out), Ease::QuadOut)
            .move(start + 5, start + flight, posed(purse.at(0.2, 0.5), 0.65), Ease::QuadIn);
    }
    return clip;
}

}  // namespace

ClipArt giftBox() {
    ClipArt clip(open);
    const auto appear = [&clip](int first, const Figure& figure, std::string name = {}, Point at = {}) {
        return clip.put(figure, std::move(name)).from(2).at(at).fadeIn(first, first + 6);
    };
    const auto rise = [&clip](const Figure& figure, std::string name = {}) {
        clip.put(figure, std::move(name))
            .from(2)
            .at({rest.x, rest.y, 0.4, 0.4, 0, 0})
            .move(lidOff - 1, lidOff, posed(rest, 0.4))
            .move(lidOff, risen, posed(medalPlace), Ease::BackOut);
    };

    appear(2, backdrop());
    appear(2, textClip("daily_gift", around({400, 34}, 440, 48), {.size = 32, .color = gold.light, .outline = ink}),
           "heading");
    appear(2, coinPillField(purse), "txtCoins");
    appear(lidOff, sunburst(230, lamplight), {}, medalPlace + Point{0, 24});
    appear(landed - 6, Picture().contactShadow({}, 190), {}, rest + Point{0, 72});
    appear(risen - 6, Picture().contactShadow({}, 170), {}, lidPlace - Point{0, 10});
    appear(risen - 8, coinHeap(), {}, rest + Point{0, 76});

    putConfetti(clip);
    rise(medal());
    rise(medalField(), "r1");
    dropIn(clip.put(presentBody()));
    dropIn(clip.put(presentLid()))
        .move(lidOff, lidOff + 7, posed({290, 130}, presentScale, -32), Ease::QuadOut)
        .move(lidOff + 7, risen, posed(lidPlace, presentScale), Ease::QuadIn);
    for (const Point at : {Point{-84, -34}, Point{78, -50}, Point{104, 22}})
        appear(risen, sparkle(13), {}, medalPlace + at);

    // Each card stands in a group of its own, which fades in, so that the hub may move the card within it to suit the
    // reading order.
    for (int day = 1; day <= 7; ++day) {
        ClipArt place;
        place.put(dayCard(day), "day" + std::to_string(day));
        appear(risen - 6 + day, place, {}, {400 + (day - 4) * 71.6, 368});
    }

    const Rect& claim = claimButton;
    const Color engraving = rgb(0x2A1806);
    appear(open - 6, watchButton(), "watchAD");
    appear(open - 6,
           textClip("claim", {claim.x + 18, claim.y + 5, 136, 40}, {.size = 22, .color = engraving},
                    ui::pill(claim, ui::Emphasis::Primary).add(goldCoin(11), claim.at(0.73, 0.5))),
           "clm");
    appear(open - 6, textField(around(claim.at(0.86, 0.5), 34, 36), {.size = 22, .color = engraving}), "r2")
        .untouchable();
    clip.put(spinner(), "pros").from(2).at(videoButton.at(0.11, 0.5)).hidden().untouchable();
    clip.put(flyingCoins(), "coin").from(open).untouchable();
    return clip;
}

}  // namespace vantorels::art::hub
