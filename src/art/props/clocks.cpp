#include "art/clock_face.h"
#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

Picture chapterRing(Point centre, double radius, const Material& bezel) {
    return Picture()
        .ball(centre, radius, paper.lighter(0.35))
        .add(tube(circle(centre, radius), radius / 11, bezel))
        .add(hourMarks(centre, radius * 0.9, ink))
        .stroke(circle(centre, radius * 0.66), ink.faded(0.3), 1);
}

Picture hands(Point centre, double radius, const Material& metal, ClockTime shows) {
    const double minute = shows.minute * 6.0;
    const double hour = (shows.hour % 12) * 30.0 + shows.minute * 0.5;
    return handsAt(centre, radius * 0.9, hour, minute).ball(centre, radius * 0.07, metal, 1);
}

}  // namespace

Prop grandfatherClock(const Material& wood, const Material& trim, ClockTime shows) {
    const Rect door{-84, -14, 168, 154};
    Picture body;
    body.add(feet({-112, 0, 224, 160}, 9, wood))
        .add(timber({-98, -26, 196, 172}, wood.darker(0.15), 2))
        .add(timber({-112, 144, 224, 18}, wood, 2))
        .solid(archway({-96, -158, 192, 132}, 44), wood)
        .add(tube(svg("M-104-124Q-60-126-44-148Q-30-162-16-154M104-124Q60-126 44-148Q30-162 16-154"), 11,
                  wood.lighter(0.1)))
        .add(bothSides(Picture()
                           .column(box({78, -118, 15, 88}), trim)
                           .ball({98, -139}, 9, trim)
                           .add(engraved(line({91, -14}, {91, 138})))))
        .ball({0, -159}, 9, trim)
        .roller(box({-112, -33, 224, 15}, 6), wood.lighter(0.1))
        .add(chapterRing({0, -88}, 50, trim))
        .add(hands({0, -88}, 50, trim, shows));
    // The door is a glazed frame: the pendulum and the weights hang in the case behind its glass, and stay there
    // when it opens, and the glass goes with the door.
    const Rect pane = door.inset(14);
    const Path glazing = archway(pane, 26);
    body.add(compartment(door, wood))
        .add(tube(svg("M0 2V90M-40 10V40M40 10V60"), 3, trim))
        .column(box({-49, 36, 18, 48}, 4), trim)
        .column(box({31, 54, 18, 48}, 4), trim)
        .ball({0, 98}, 22, trim);
    // Round the opening the other way, so that the frame has a hole in it where the glass is.
    const Path frame = box(door).append(svg("M-70 126H70V26A70 26 0 0 0-70 26Z"));
    const auto glazed = [&](const Material& timbered) {
        return Picture()
            .within(frame, timber(door, timbered, 2))
            .fill(glazing, glass.light.faded(0.12))
            .add(sheen(glazing))
            .stroke(glazing, timbered.darker(0.5).dark, 2)
            .stroke(box(door), ink, 2);
    };
    return {.body = body,
            .leaves = {swinging(glazed(wood), Side::Left, glazed(wood.darker(0.2)))},
            .face = door.inset(4, 7),
            .cavity = door.inset(14, 16),
            .trim = trim};
}

Prop wallClock(const Material& wood, const Material& trim, ClockTime shows) {
    constexpr double radius = 122;
    const Point centre{0, -4};
    const Path shell = regularPolygon(centre, 176, 8, 22.5);
    Path joints;
    for (int corner = 0; corner < 8; ++corner)
        joints.append(line(centre + polar(radius, 22.5 + corner * 45), centre + polar(175, 22.5 + corner * 45)));
    Picture body;
    body.dropShadow(shell, 9)
        .add(padded(shell, wood))
        .within(shell, grain(shell.bounds(), Run::Across, 2))
        .add(engraved(joints))
        .stroke(regularPolygon(centre, 158, 8, 22.5), trim.base, 2.5);
    const Picture dial =
        chapterRing(centre, radius, trim).add(hands(centre, radius, trim, shows)).add(sheen(circle(centre, radius)));
    const Picture works =
        Picture().solid(circle(centre, radius + 5), trim.darker(0.2), 4).icon("cog", around(centre, 170), trim);
    return {.body = body,
            .contents = Picture().within(circle(centre, radius), compartment(around(centre, 2 * radius), wood)),
            .leaves = {swinging(dial, Side::Left, works)},
            .face = around(centre, 190, 130),
            .cavity = around(centre, 180, 130),
            .trim = trim};
}

}  // namespace vantorels::art::inline props
