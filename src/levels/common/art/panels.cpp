#include "levels/common/art/panels.h"

#include <algorithm>

#include "art/places/place.h"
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

// No hint waits on any screen in reach: each of the level's rooms, framed like a photograph, with its bulb in the
// corner crossed out in red.
Picture noHintHere(const std::vector<Picture>& rooms) {
    const std::size_t columns = std::clamp<std::size_t>(rooms.size(), 1, 3);
    constexpr double gap = 90;
    const double bulb = viewRect.h * 0.34;
    Picture card;
    const std::size_t shown = std::max<std::size_t>(rooms.size(), 1);
    for (std::size_t index = 0; index < shown; ++index) {
        // A last row that is not full stands in the middle.
        const std::size_t row = index / columns;
        const std::size_t inRow = std::min<std::size_t>(columns, shown - row * columns);
        const double indent = (viewRect.w + gap) * static_cast<double>(columns - inRow) / 2;
        const Rect frame{indent + (viewRect.w + gap) * static_cast<double>(index % columns),
                         (viewRect.h + gap) * static_cast<double>(row), viewRect.w, viewRect.h};
        Picture photo;
        photo.dropShadow(box(frame.inset(-14), 10), 6).fill(box(frame.inset(-14), 10), paper.light);
        if (index < rooms.size())
            photo.within(box(frame), rooms[index], posed(frame.at(0, 0) - viewRect.at(0, 0)));
        else
            photo.fill(box(frame), downwards(frame, painted(0x3B3F74).dark, painted(0x3B3F74).base));
        photo.stroke(box(frame.inset(-14), 10), ink, 4);
        const Point corner = frame.at(1, 0) + Point{-bulb * 0.62, bulb * 0.62};
        const Rect cross = around(corner, bulb * 0.74);
        photo.add(hintBulb(bulb), corner);
        for (const auto& [from, to] :
             {std::pair{cross.at(0, 0), cross.at(1, 1)}, std::pair{cross.at(1, 0), cross.at(0, 1)}}) {
            photo.stroke(line(from, to), ink, bulb * 0.15);
            photo.stroke(line(from, to), rgb(0xE8402F), bulb * 0.09);
        }
        card.add(photo);
    }
    return card;
}

ClipArt hintBox(const std::vector<Picture>& hints, const std::map<int, std::vector<Picture>>& steps,
                const std::vector<Picture>& ways, const std::vector<Picture>& rooms) {
    constexpr Rect area = around({stageWidth / 2, 250}, 520, 370);
    const int none = static_cast<int>(hints.size()) + 1;
    ClipArt hintBox(none + static_cast<int>(ways.size()));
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
    hintBox.put(Picture().fit(noHintHere(rooms), area.inset(60, 70))).on(none);
    for (std::size_t way = 0; way < ways.size(); ++way)
        hintBox.put(Picture().fit(ways[way], area.inset(44, 42))).on(none + 1 + static_cast<int>(way));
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
