#include "levels/common/art/panels.h"

#include "art/texts.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/common/room.h"

namespace vantorels::levels {

using namespace art;
using ui::Emphasis;
using ui::Sign;

namespace {

constexpr TextStyle heading{.size = 28, .color = rgb(0xF3CF6E)};

// A veil, and a panel with a round badge astride its top edge.
Picture badgedPanel(const Rect& area, Sign sign) {
    return ui::veil().add(ui::panel(area)).add(ui::roundButton(sign, 54), area.at(0.5, 0));
}

ClipArt onOffSwitch() {
    const auto position = [](Emphasis emphasis, double knob, Sign sign, Color color) {
        return ui::pill(around({}, 80, 40), emphasis)
            .add(ui::sign(sign, color), {-knob * 0.8, 0}, 0.19)
            .ball({knob, 0}, 15, marble);
    };
    return flipbook({position(Emphasis::Primary, 20, Sign::Tick, ink),
                     position(Emphasis::Plain, -20, Sign::Close, ui::cream.faded(0.6))});
}

ClipArt volumeMeter() {
    constexpr int steps = 5;
    std::vector<Picture> levels(steps);
    for (int level = 0; level < steps; ++level)
        for (int step = 0; step < steps; ++step) {
            const double height = 12 + 7 * step;
            const Path bar = box({-70.0 + 30 * step, 20 - height, 20, height}, 3);
            if (step <= level)
                levels[level].solid(bar, gold, 1);
            else
                levels[level].fill(bar, black.faded(0.4)).stroke(bar, bronze.base, 1);
        }
    return flipbook(levels);
}

Picture quieterButton() {
    return ui::pill(around({}, 42)).stroke(line({-8, 0}, {8, 0}), ui::cream, 3.8);
}

Picture parchment(const Rect& area) {
    const Path outline = box(area, 8);
    const Paint aged = movie::RadialGradient{
        area.centre(), area.w * 0.64, {{0, paper.light}, {0.6, paper.base}, {1, mix(paper.dark, oak.light, 0.25)}}};
    return Picture().outlined(outline, aged).stroke(box(area.inset(8), 3), oak.base.faded(0.45), 1.2);
}

Picture medal() {
    Picture ribbon;
    ribbon.solid(polygon({{-13, 0}, {13, 0}, {13, 62}, {0, 52}, {-13, 62}}), ruby, 1.5);
    return Picture()
        .add(ribbon, {}, 1, 32)
        .add(ribbon, {}, 1, -32)
        .solid(star({}, 38, 44, 20), gold, 1.5)
        .ball({}, 33, gold)
        .fill(circle({}, 28), radial({-8, -10}, 42, rgb(0x3A2E25), rgb(0x0C0908)))
        .icon("magnifying-glass", around({}, 36), gold);
}

ClipArt awardCeremony() {
    Picture rays;
    for (int ray = 0; ray < 14; ++ray)
        rays.fill(sector({}, 0, 130, ray * 360.0 / 14, ray * 360.0 / 14 + 12),
                  radial({}, 130, lamplight.faded(0.55), lamplight.faded(0)));

    ClipArt ceremony(30);
    ceremony.put(rays).at({}, 0.3, -40).move(1, 30, {}, Ease::QuadOut);
    ceremony.put(medal()).at({}, 0.2).move(1, 14, {}, Ease::BackOut);
    return ceremony.playsOnce();
}

}  // namespace

ClipArt soundPanel() {
    constexpr Rect area = around(stageRect.centre(), 360, 310);
    ClipArt panel;
    panel.put(badgedPanel(area, Sign::Sound));
    panel.put(textClip("sound", around({area.centre().x, area.y + 56}, 260, 40), heading), "_soundmc1");

    const auto putSwitch = [&](std::string_view key, std::string caption, std::string name, double y) {
        const TextStyle style{.size = 21, .align = Align::Left};
        panel.put(textClip(key, {area.x + 44, y - 18, 180, 36}, style), std::move(caption));
        panel.put(onOffSwitch(), std::move(name)).at(Point{area.right() - 84, y});
        panel.put(
            Picture().stroke(line({area.x + 40, y + 29}, {area.right() - 40, y + 29}), brass.base.faded(0.25), 1));
    };
    putSwitch("music", "musicMc", "btnMusic", area.y + 114);
    putSwitch("effects", "effectMc", "btnEffects", area.y + 172);

    const Point meter{area.centre().x, area.y + 248};
    panel.put(flipbook({quieterButton()}), "btnQuieter").at(meter - Point{114, 0});
    panel.put(volumeMeter(), "mcVolume").at(meter).startsOn(5);
    panel.put(flipbook({ui::roundButton(Sign::Plus, 42)}), "btnLouder").at(meter + Point{114, 0});
    panel.put(closeButton(), "btnClose").at(area.at(1, 0) + Point{-8, 8});
    return panel;
}

ClipArt pausePanel() {
    constexpr Rect area = around(stageRect.centre(), 320, 190);
    ClipArt panel(2);
    panel.put(badgedPanel(area, Sign::Pause)).on(2);
    panel.put(textClip("paused", around(area.at(0.5, 0.34), 270, 44), heading)).on(2);
    panel.put(ui::textButton("continue", 200, 48, Emphasis::Primary), "MC").at(area.at(0.5, 0.7)).on(2);
    return panel;
}

// No hint on this screen. Two screens stand side by side, each with the same bulb in its corner and, under it, the box
// that the bulb opens: this one's box is empty and crossed out in red; a finger taps the chest here, and the trail
// leads to its close-up, whose box holds a hint.
Picture noHintHere() {
    constexpr Rect here{-236, -128, 204, 128};
    constexpr Rect there{32, -128, 204, 128};
    const auto screen = [](const Rect& area, std::uint32_t hex, double floorFrom) {
        const Material wall = painted(hex);
        const Rect floor{area.x, area.y + area.h * floorFrom, area.w, area.h * (1 - floorFrom)};
        return Picture()
            .dropShadow(box(area, 8), 3)
            .fill(box(area, 8), downwards(area, wall.dark, wall.base))
            .within(box(area, 8), Picture().fill(box(floor), downwards(floor, walnut.base, oak.base)))
            .add(hintBulb(30), area.at(1, 0) + Point{-22, 22})
            .stroke(box(area, 8), brass.base, 2.4);
    };
    // The bulb's box as it opens: parchment under the bulb's badge, tied to the screen above it.
    const auto answer = [](const Rect& area, const Picture& shows) {
        const Point badge = area.at(0.5, 0);
        Picture box_;
        for (int dot = 0; dot < 3; ++dot) box_.fill(circle(badge + Point{0, -30.0 + dot * 8}, 2.6), ink.faded(0.7));
        return box_.dropShadow(box(area, 6), 3)
            .fill(box(area, 6), downwards(area, paper.light, paper.base))
            .stroke(box(area, 6), brass.base, 2.4)
            .fit(shows, area.inset(16, 22))
            .add(hintBulb(28), badge);
    };
    const Picture chest = icon("locked-chest", oak);
    const Picture key = icon("key", gold);

    Picture card;
    card.add(screen(here, 0x3B3F74, 0.66))
        .add(chest, {here.x + 46, here.y + 88}, 0.5)
        .add(ui::tapSign(), Point{here.x + 50, here.y + 96})
        .add(screen(there, 0x2E4A52, 0.86))
        .add(chest, {there.x + 102, there.y + 70}, 1.05);
    for (int dot = 0; dot < 5; ++dot) card.fill(circle({-18.0 + dot * 9, -64}, 3.6), ink.faded(0.8));
    card.fill(regularPolygon({26, -64}, 10, 3, 90), ink.faded(0.8));

    constexpr Rect empty = around({-134, 74}, 150, 84);
    card.add(answer(empty, Picture()))
        .stroke(line(empty.at(0.26, 0.22), empty.at(0.74, 0.86)), ink, 13)
        .stroke(line(empty.at(0.74, 0.22), empty.at(0.26, 0.86)), ink, 13)
        .stroke(line(empty.at(0.26, 0.22), empty.at(0.74, 0.86)), rgb(0xE8402F), 8)
        .stroke(line(empty.at(0.74, 0.22), empty.at(0.26, 0.86)), rgb(0xE8402F), 8);
    constexpr Rect helped = around({134, 74}, 150, 84);
    card.add(answer(helped, bringHint(key, hollowFor(key))));
    return card;
}

ClipArt hintBox(const std::vector<Picture>& hints, const std::map<int, std::vector<Picture>>& steps) {
    constexpr Rect area = around({stageWidth / 2, 250}, 520, 370);
    ClipArt hintBox(static_cast<int>(hints.size()) + 1);
    hintBox.put(ui::veil().add(ui::panel(area)).add(parchment(area.inset(12))));

    int frame = 0;
    for (const Picture& hint : hints) {
        ++frame;
        if (const auto stepped = steps.find(frame); stepped != steps.end()) {
            std::vector<Picture> pages;
            for (const Picture& step : stepped->second) pages.push_back(Picture().fit(step, area.inset(44, 42)));
            hintBox.put(flipbook(pages), std::string(hintStepName)).on(frame).untouchable();
        } else if (!hint.empty()) {
            hintBox.put(Picture().fit(hint, area.inset(44, 42))).on(frame);
        }
    }
    hintBox.put(Picture().fit(noHintHere(), area.inset(44, 42))).on(static_cast<int>(hints.size()) + 1);
    hintBox.put(hintBulb(54)).at(area.at(0.5, 0));
    hintBox.put(ui::roundButton(Sign::Close, 46)).at(area.at(1, 0) + Point{-8, 8});
    return hintBox;
}

ClipArt savedGameDialog() {
    constexpr Rect area = around({}, 470, 220);
    ClipArt dialog;
    dialog.put(badgedPanel(area, Sign::Help));
    dialog.put(textClip("continue_or_new", around({0, -28}, 390, 84), {.size = 22, .wraps = true}), "lang1");
    dialog.put(ui::textButton("new_game", 190, 48), "btnPlay").at(Point{-104, 56});
    dialog.put(ui::textButton("continue", 190, 48, Emphasis::Primary), "btnContinue").at(Point{104, 56});
    return dialog;
}

ClipArt completionPanel() {
    constexpr Rect area{-260, -160, 520, 370};
    constexpr Rect scorePlate = around({0, -12}, 300, 50);
    ClipArt panel;
    panel.put(ui::panel(area).recess(scorePlate, ebony, 25).stroke(box(scorePlate, 25), brass.base.faded(0.6), 1.2));
    panel.put(awardCeremony()).at(area.at(0.5, 0) - Point{0, 8}).untouchable();

    TextStyle banner = heading;
    banner.size = 36;
    panel.put(textClip("mystery_solved", around({0, -76}, 460, 52), banner), "achivetxt1");
    panel.put(textClip("score", {-126, -30, 120, 36}, {.size = 20, .align = Align::Left}), "achivetxt2");
    panel.put(textField({0, -32, 126, 40}, {.size = 28, .color = heading.color, .align = Align::Right}), "score");

    panel.put(ClipArt(), "mccs").at(Point{0, 70});
    panel.put(ui::textButton("play_again", 152, 46), "playagnbtn").at(Point{-160, 158});
    panel.put(ui::textButton("home", 152, 46, Emphasis::Primary), "Homebtn").at(Point{0, 158});
    panel.put(ui::textButton("rate_us", 152, 46), "Rate_btn").at(Point{160, 158});
    return panel;
}

}  // namespace vantorels::levels
