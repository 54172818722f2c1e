#include "art/hub/economy/treasure.h"

#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr Material wrapping{rgb(0xEE5A4F), rgb(0xB9232C), rgb(0x62101C)};

Picture bowHalf() {
    return Picture()
        .solid(svg("M4-50C22-46 44-44 58-34L44-32L46-22C32-34 16-40 2-42z"), gold.darker(0.15))
        .solid(svg("M0-52C10-84 44-106 58-88C72-66 40-46 0-48z"), gold)
        .fill(svg("M8-53C22-66 42-76 50-70C46-58 26-52 8-53z"), mix(gold.dark, ink, 0.35))
        .stroke(svg("M14-70C24-86 40-96 50-90"), white.faded(0.6), 2);
}

Picture lyingCoin() {
    return Picture()
        .column(svg("M-20 0V6C-20 15 20 15 20 6V0z"), gold, 1.2)
        .outlined(ellipse(around({}, 40, 14)), mix(gold.light, gold.base, 0.35), 1.2)
        .stroke(ellipse(around({}, 28, 8)), gold.dark.faded(0.6), 1);
}

}  // namespace

Picture presentBody() {
    constexpr Rect side{-72, -22, 144, 106};
    Path stars;
    for (int index = 0; index < 24; ++index) {
        const double stagger = index / 6 % 2 * 12 - 6;
        stars.append(star(side.cell(index, 6, 4).centre() + Point{stagger, 0}, 1.8, 5, 4));
    }
    return Picture()
        .outlined(polygon({{-72, -22}, {-62, -36}, {62, -36}, {72, -22}}), mix(wrapping.dark, ink, 0.5))
        .plate(side, wrapping, 4)
        .within(box(side.inset(3)), Picture().fill(stars, gold.light.faded(0.4)))
        .column(box({-15, side.y, 30, side.h}), gold, 1.5)
        .fill(box({side.x, side.y, side.w, 26}), downwards({0, side.y, 0, 26}, black.faded(0.45), black.faded(0)));
}

Picture presentLid() {
    constexpr Rect rim{-83, -46, 166, 34};
    return Picture()
        .plate(rim, wrapping.lighter(0.08), 5)
        .column(box({-17, rim.y, 34, rim.h}), gold, 1.5)
        .add(bowHalf())
        .add(bowHalf(), Pose{.scaleX = -1})
        .ball({0, -52}, 12, gold, 2);
}

Picture present() {
    return presentBody().add(presentLid());
}

Picture goldCoin(double radius) {
    const Picture coin =
        Picture().ball({}, 30, gold, 3.5).stroke(circle({}, 21), gold.dark, 2.5).fill(star({}, 6, 14, 5), gold.dark);
    return Picture().add(coin, {}, radius / 30);
}

Picture medal() {
    Path beads;
    for (int bead = 0; bead < 36; ++bead) beads.append(circle(polar(52.5, bead * 10), 1.7));
    return Picture()
        .outlined(circle({2, 3}, 60), gold.dark)
        .ball({}, 60, gold, 2)
        .fill(beads, gold.dark)
        .fill(circle({}, 45), gradient({-30, -34}, {30, 34}, gold.light, gold.base))
        .stroke(circle({}, 45), gradient({-30, -34}, {30, 34}, gold.dark, gold.light), 3)
        .fill(star({0, -33}, 2.6, 6, 5).append(star({0, 33}, 2.6, 6, 5)), gold.dark)
        .stroke(arc({}, 57, 290, 345), white.faded(0.75), 2);
}

Figure medalField() {
    return textField(around({}, 80, 64), {.size = 46, .color = rgb(0x5A3408)});
}

Picture coinHeap() {
    struct Stack {
        Point foot;
        int coins;
    };
    Scatter scatter(4);
    Picture heap;
    heap.contactShadow({0, -2}, 280);
    for (const auto& [foot, coins] : {Stack{{-72, -18}, 8}, Stack{{76, -18}, 10}, Stack{{-108, -10}, 4},
                                      Stack{{112, -11}, 5}, Stack{{-44, -6}, 2}, Stack{{52, -6}, 3}}) {
        for (int coin = 0; coin < coins; ++coin)
            heap.add(lyingCoin(), foot + Point{scatter.between(-2, 2), coin * -7.0});
    }
    return heap;
}

Picture sunburst(double radius, Color light) {
    Path rays;
    for (int ray = 0; ray < 16; ++ray) {
        const double heading = ray * 22.5;
        const double spread = ray % 2 ? 3 : 6;
        rays.append(polygon({{}, polar(radius, heading - spread), polar(radius, heading + spread)}));
    }
    return Picture()
        .overlay(Picture().fill(rays, radial({}, radius, light.faded(0.6), light.faded(0))))
        .glow(around({}, radius * 1.2), light.faded(0.45));
}

Picture sparkle(double radius) {
    return Picture().overlay(Picture().fill(star({}, radius * 0.22, radius, 4), rgb(0xFFF8DC)));
}

Picture coinPill(const Rect& area) {
    return ui::pill(area).add(ui::coins(area.h * 0.65), Point{area.x + area.h * 0.6, area.centre().y});
}

Figure coinPillField(const Rect& area, std::string text) {
    return textField({area.x + area.h * 1.05, area.y, area.w - area.h * 1.35, area.h}, {.size = area.h * 0.48},
                     std::move(text));
}

ClipArt giftTimer(double size) {
    const TextStyle digits{.size = size, .color = ui::accent, .align = Align::Left, .face = Face::Mono};
    const double pitch = size * 2;
    const Rect pair{size * -0.6, -size, size * 1.3, size * 2};

    // The texts bring a colon along only while they are not zero. Each is cut off after its digits, so that the
    // colons drawn here can stand still.
    ClipArt timer;
    for (int field = 1; field <= 3; ++field) {
        ClipArt cut;
        cut.window(pair).put(textField({pair.x, pair.y, size * 3, pair.h}, digits), "Ttxt" + std::to_string(field));
        timer.put(cut).at(Point{(field - 2) * pitch, 0});
    }
    Path colons;
    for (const double x : {-pitch / 2, pitch / 2})
        for (const double y : {-0.14, 0.24}) colons.append(circle({x, y * size}, size * 0.09));
    timer.put(Picture().fill(colons, ui::accent));
    return timer;
}

ClipArt spinner() {
    constexpr int dots = 10;
    constexpr int frames = 30;
    Picture ring;
    for (int dot = 1; dot <= dots; ++dot)
        ring.fill(circle(polar(14, dot * 360.0 / dots), 1.4 + 0.2 * dot), gold.light.faded(1.0 * dot / dots));

    ClipArt clip(frames);
    clip.put(ui::pill(around({}, 46)));
    clip.put(ring).move(1, frames, posed({}, 1, 360 - 360.0 / frames), Ease::Linear);
    return clip;
}

}  // namespace vantorels::art::hub
