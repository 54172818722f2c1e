// The controls that stand in scenes and close-ups.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/texts.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/inventory_strip.h"
#include "levels/common/tasks.h"

namespace vantorels::levels {

using namespace art;
using ui::Sign;

namespace {

constexpr double roundSize = roundControlSize;
constexpr Rect captioned = around({}, 112, 40);

ClipArt roundControl(Sign sign) {
    return flipbook({ui::roundButton(sign, roundSize)});
}

ClipArt captionedControl(std::string_view key) {
    return textClip(key, captioned.inset(8, 4), {.size = 16}, ui::pill(captioned));
}

}  // namespace

ClipArt downButton() {
    return roundControl(Sign::Down);
}

ClipArt closeButton() {
    return roundControl(Sign::Close);
}

// One look on every screen, whether or not a hint waits there: the bulb says "help", and nothing about it can be read
// as "something to do here" or as "no help here". What it gives is told by the box that a tap opens.
Picture hintBulb(double diameter) {
    return ui::roundButton(Sign::Hint, diameter);
}

ClipArt hintButton() {
    ClipArt button;
    button.put(hintBulb(roundSize));
    button.put(flipbook({ui::coins(18)}), "mcCoinCount").at(Point{15, 15}).hidden();
    return button;
}

ClipArt noHintButton() {
    return flipbook({hintBulb(roundSize)});
}

ClipArt skipButton() {
    return captionedControl("skip");
}

ClipArt resetButton() {
    return captionedControl("reset");
}

ClipArt videoButton() {
    ClipArt button;
    button.put(ui::pill(captioned).add(ui::sign(Sign::Video, ui::accent), {-31, 0}, 0.19));
    button.put(textClip("video", {-18, -16, 62, 32}, {.size = 16}), "txt1").untouchable();
    return button;
}

// A light ring on a dark one, a little wider, so that it shows on pale things as on dark ones.
Picture tapRing() {
    return Picture()
        .stroke(circle({}, 13), ink.faded(0.75), 4.8)
        .stroke(circle({}, 20), ink.faded(0.45), 3.4)
        .stroke(circle({}, 13), ui::cream.faded(0.9), 2.2)
        .stroke(circle({}, 20), ui::cream.faded(0.45), 1.4);
}

// Lamps round a dark disc, each brighter than the one before, as a thing at work shows: a full disc that turns, never a
// hollow ring, so that it cannot be taken for the ring of a tap on nothing.
Picture endingSign() {
    constexpr int lamps = 8;
    Picture sign = Picture().fill(circle({}, 26), ink.faded(0.8)).stroke(circle({}, 26), ui::accent.faded(0.5), 1.4);
    for (int lamp = 0; lamp < lamps; ++lamp) {
        const double turn = 2 * std::numbers::pi * lamp / lamps;
        const Point at{18 * std::sin(turn), -18 * std::cos(turn)};
        sign.fill(circle(at, 2.4 + 1.8 * lamp / (lamps - 1)), ui::accent.faded(0.2 + 0.8 * lamp / (lamps - 1)));
    }
    return sign;
}

Picture endingSignMiddle() {
    Picture dots;
    for (int dot = -1; dot <= 1; ++dot) dots.fill(circle({6.0 * dot, 0}, 1.9), ui::cream);
    return dots;
}

// A tick in the green of a right answer on a dark disc: done.
Picture doneSign() {
    const Path tick = polyline({{-8, 0}, {-2.5, 6}, {9, -6.5}});
    return Picture()
        .fill(circle({}, 17), ink.faded(0.8))
        .stroke(circle({}, 17), rightColour, 1.6)
        .stroke(tick, ink, 6.5)
        .stroke(tick, rightColour, 4);
}

Picture refusedSign() {
    return Picture()
        .stroke(circle({}, 15), ink.faded(0.75), 6.5)
        .stroke(circle({}, 15), refusalColour, 3.6)
        .stroke(circle({}, 15), white.faded(0.35), 1);
}

Picture firstSign() {
    return Picture()
        .stroke(circle({}, 15), ink.faded(0.75), 6.5)
        .stroke(circle({}, 15), wantColour, 3.6)
        .stroke(circle({}, 15), white.faded(0.35), 1);
}

namespace {

// The bubble's ground, its tail towards the ring at one of its four corners below or above, to the left or right.
Picture firstBubbleTowards(Point corner) {
    constexpr double radius = firstBubbleRadius;
    const Point along = corner * (1 / std::hypot(corner.x, corner.y));
    const Point across{-along.y, along.x};
    const Point tip = along * (radius * 1.45);
    const Path tail = polygon({along * (radius * 0.7) + across * 9, tip, along * (radius * 0.7) - across * 9});
    const Path disc = circle({}, radius);
    return Picture()
        .stroke(tail, ink.faded(0.75), 6.5)
        .stroke(disc, ink.faded(0.75), 6.5)
        .fill(tail, wantColour)
        .fill(disc, paper.light)
        .stroke(disc, wantColour, 3.6)
        .stroke(disc, white.faded(0.35), 1);
}

}  // namespace

Picture firstBubble() {
    return firstBubbleTowards({-1, 1});
}

ClipArt firstWhat(const std::vector<Picture>& items, const std::vector<Picture>& screens) {
    ClipArt bubble;
    std::vector<Picture> grounds;
    for (const Point corner : {Point{-1, 1}, Point{1, 1}, Point{-1, -1}, Point{1, -1}})
        grounds.push_back(firstBubbleTowards(corner));
    bubble.put(flipbook(grounds), "ground");
    const Rect within = around({}, firstBubbleRadius * 1.5);
    bubble.put(itemBook(items, within.w), std::string(firstItemName)).hidden();
    std::vector<Picture> ways;
    for (const Picture& way : screens) ways.push_back(way.empty() ? Picture() : Picture().fit(way, within));
    if (ways.empty()) ways.emplace_back();
    bubble.put(flipbook(ways), std::string(firstThingName)).hidden();
    return bubble;
}

ClipArt firstPress() {
    constexpr Pose raised = posed({9, 10});
    Pose spread = posed({}, 2.4);
    spread.alpha = 0;
    ClipArt press(36);
    press
        .put(Picture().overlay(
            Picture().stroke(circle({}, 11), ink.faded(0.6), 5).stroke(circle({}, 11), wantColour, 3)))
        .at(posed({}, 0.6))
        .during(11, 26)
        .move(11, 26, spread, Ease::QuadOut);
    press.put(Picture().overlay(ui::pointingHand(1.1)))
        .at(raised)
        .move(4, 11, posed({}, 0.94), Ease::QuadIn)
        .move(14, 22, raised);
    // It presses only while it is shown: the game plays it as it shows it, and stops it as it hides it.
    return press;
}

Picture passageArrow(Sign direction) {
    return Picture().glow(around({}, 78), lamplight.faded(0.3)).add(ui::roundButton(direction, roundSize));
}

ClipArt speech(std::string_view key, Rect area, Point towards) {
    const double corner = std::min(18.0, area.h / 2);
    const Path body = box(area, corner);

    // The tail starts well inside the body, at the place nearest to the speaker, and stops short of a far one.
    const Point root{std::clamp(towards.x, area.x + corner, area.right() - corner),
                     std::clamp(towards.y, area.y + corner, area.bottom() - corner)};
    const double reach = std::max(1.0, distance(root, towards));
    const Point along = (towards - root) * (1 / reach);
    const Point across = Point{-along.y, along.x} * (corner * 0.8);
    const Path tail = polygon({root + across, root + along * std::min(reach, corner + 34), root - across});

    const Paint sheet = downwards(area, rgb(0xFFFBEE), paper.light);
    Picture bubble;
    bubble.dropShadow(body, 4).stroke(body, ink, 4.5).stroke(tail, ink, 4.5).fill(tail, sheet).fill(body, sheet);
    ClipArt spoken = textClip(key, area.inset(14, 7), {.size = 17, .color = ink, .wraps = true}, bubble);
    spoken.put(ClipArt(), std::string(spokenName));
    return spoken;
}

}  // namespace vantorels::levels
