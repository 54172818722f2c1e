#include "levels/zik/level08/puzzles_art.h"

#include "art/clip_art.h"
#include "art/items.h"
#include "art/props/parts.h"
#include "art/symbols.h"
#include "art/ui.h"
#include "levels/common/art/fittings.h"

namespace vantorels::levels::zik::level08 {
namespace {

using namespace art;

// ---- Lamps

Picture lampPicture(const Material& colour, bool lit) {
    Picture lamp = Picture().add(pilotLamp({}, 30, colour, lit));
    if (lit) lamp.glow(around({}, 110), colour.base.faded(0.55));
    return lamp;
}

ClipArt lampClip(const Material& colour) {
    return flipbook({lampPicture(colour, false), lampPicture(colour, true)});
}

Picture controlFace(const Picture& value, const Material& trim) {
    return Picture()
        .ball({}, 50, trim, 2)
        .outlined(circle({}, 42), roundLit(paper, around({}, 100)), 1.5)
        .add(value, {}, 0.62);
}

// ---- Tracks: cells on a grid of 40, ten columns by seven rows

constexpr double pitch = 40;

Point at(int column, int row) {
    return {-180 + pitch * column, -120 + pitch * row};
}

struct Course {
    const Track& track;
    Point start;
    std::vector<Point> cells;
    Material colour;
};

const Point goalPlace = at(9, 3);

// Where each ball comes to rest in the goal's cup.
Point cupPlace(bool blue) {
    return goalPlace + Point{blue ? -14.0 : 14.0, 0};
}

Course blueCourse() {
    return {BallRuns::blue(),
            at(0, 1),
            {at(1, 1), at(2, 1), at(2, 2), at(3, 2), at(4, 2), at(4, 1), at(5, 1), at(6, 1), at(6, 2), at(7, 2),
             at(8, 2), at(0, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0)},
            sapphire};
}

Course yellowCourse() {
    return {BallRuns::yellow(),
            at(0, 5),
            {at(1, 5), at(2, 5), at(3, 5), at(3, 4), at(4, 4), at(5, 4), at(6, 4), at(7, 4), at(8, 4), at(0, 6),
             at(1, 6), at(2, 6), at(3, 6), at(4, 6)},
            lemon};
}

Picture rails(const Course& course) {
    Path lines;
    for (const int cell : course.track.fromStart) lines.append(line(course.start, course.cells.at(cell - 1)));
    for (int cell = 1; cell <= course.track.cells(); ++cell) {
        for (const int next : course.track.next.at(cell - 1))
            lines.append(line(course.cells.at(cell - 1), course.cells.at(next - 1)));
    }
    lines.append(line(course.cells.at(course.track.last - 1), goalPlace));
    return Picture().stroke(lines, ink, 15).stroke(lines, course.colour.base, 10).stroke(lines, course.colour.light, 3);
}

Picture cellPicture(const Material& colour, bool lit) {
    Picture cell = Picture().ball({}, 13, lit ? colour : iron, 1.5).outlined(circle({}, 8), ink.faded(0.6), 1);
    if (lit) cell.glow(around({}, 44), colour.base.faded(0.5));
    return cell;
}

Picture startPad(const Material& colour) {
    return Picture().ball({}, 19, colour.darker(0.35), 2).outlined(circle({}, 14), ink, 1.5);
}

// The order in which the balls go, by their starts: the blue ball first, the yellow one second.
Picture turnMark(const Material& colour, int turn) {
    return Picture().ball({}, 14, colour, 1.2).fit(numbers(2).at(turn - 1), around({}, 16));
}

Point turnMarkPlace(bool blue) {
    return blue ? at(0, 2) : at(0, 4);
}

// Long enough to hold both balls side by side, each in its own half.
Picture goalCup() {
    return Picture()
        .solid(box({-37, -23, 74, 46}, 23), gold, 2)
        .fill(box({-31, -17, 62, 34}, 17), ink)
        .stroke(line({0, -8}, {0, -50}), ink, 3)
        .solid(svg("M0-50L24-42L0-34z"), ruby, 1.2);
}

}  // namespace

Fitting lampBoard(LampLook look) {
    return [look = std::move(look)](Mount& mount) {
        const auto& panel = mount.puzzle<LampPanel>();
        const Rect bank{mount.area.x, mount.area.y, mount.area.w, mount.area.h * 0.42};
        const Rect knobs{mount.area.x, bank.bottom(), mount.area.w, mount.area.h - bank.h};
        const double lampSize = std::min(bank.w / panel.rules().lamps, bank.h) / 110;
        Picture goal;
        for (int lamp = 1; lamp <= panel.rules().lamps; ++lamp) {
            const Rect place = bank.cell(lamp - 1, panel.rules().lamps);
            const Point centre = place.at(0.5, 0.42);
            mount.clip.put(lampClip(look.lamp), panel.lampName(lamp)).at(centre, lampSize);
            const Point markAt = place.at(0.5, 0.88);
            const Picture mark =
                Picture().ball(markAt, 17, paper, 1.2).fit(look.lampMarks.at(lamp - 1), around(markAt, 22));
            mount.clip.put(mark);
            goal.add(lampPicture(look.lamp, true), centre - mount.area.centre(), lampSize)
                .add(mark, -mount.area.centre());
        }
        std::vector<Picture> faces;
        for (const Picture& value : look.values) faces.push_back(controlFace(value, mount.trim));
        const ClipArt control = look.knobs ? dialClip(look.values, DialStyle::Form::Knob, mount.trim) : flipbook(faces);
        const double size = std::min(knobs.w / panel.controls(), knobs.h) * 0.8 / 100;
        for (int index = 1; index <= panel.controls(); ++index)
            mount.clip.put(control, panel.controlName(index))
                .at(knobs.cell(index - 1, panel.controls()).centre(), size);
        mount.goal = goal;
        mount.hint = lampClue(panel, look);
    };
}

Picture lampClue(const LampPanel& panel, const LampLook& look) {
    const auto& patterns = panel.rules().patterns;
    const int rows = static_cast<int>(patterns.size());
    const Rect card = around({}, 90.0 * (panel.controls() + 2.5), 92.0 * rows);
    Picture clue;
    for (int row = 0; row < rows; ++row) {
        const Rect line = card.cell(row, 1, rows);
        const Pattern& pattern = patterns[row];
        for (int control = 0; control < panel.controls(); ++control) {
            const Point place{line.x + 45 + 90.0 * control, line.centre().y};
            clue.add(controlFace(look.values.at(pattern.setting.at(control) - 1), brass), place, 0.8);
        }
        const double arrowX = line.x + 90.0 * panel.controls() + 20;
        Picture lamps;
        for (std::size_t index = 0; index < pattern.lamps.size(); ++index) {
            const int lamp = pattern.lamps[index];
            const Point place{arrowX + 70 + 60.0 * index, line.centre().y};
            lamps.add(lampPicture(look.lamp, true), place, 0.7)
                .fit(look.lampMarks.at(lamp - 1), around(place + Point{0, 34}, 24));
        }
        clue.add(Picture().fill(svg("M0-9H22V-18L40 0L22 18V9H0z"), ink), {arrowX - 10, line.centre().y}).add(lamps);
    }
    return clue;
}

Picture ballTracks() {
    Picture ground;
    ground.recess(ballFace, ebony, 14);
    for (const Course& course : {blueCourse(), yellowCourse()}) {
        const bool blue = &course.track == &BallRuns::blue();
        ground.add(rails(course))
            .add(startPad(course.colour), course.start)
            .add(turnMark(course.colour, blue ? 1 : 2), turnMarkPlace(blue));
        for (const Point cell : course.cells) ground.add(cellPicture(course.colour, false), cell);
    }
    return ground.add(goalCup(), goalPlace);
}

Point ballStart(bool yellow) {
    const Point start = yellow ? yellowCourse().start : blueCourse().start;
    return {(start.x - ballFace.x) / ballFace.w, (start.y - ballFace.y) / ballFace.h};
}

Fitting ballBoard() {
    return [](Mount& mount) {
        const Pose pose = fitting(ballFace, mount.area);
        const auto place = [&pose](Point point) { return pose.matrix()(point); };
        for (const Course& course : {blueCourse(), yellowCourse()}) {
            const bool blue = &course.track == &BallRuns::blue();
            const int number = blue ? 1 : 2;
            const ClipArt cell = flipbook({cellPicture(course.colour, false), cellPicture(course.colour, true)});
            for (int index = 1; index <= course.track.cells(); ++index) {
                const std::string name = blue ? BallRuns::blueCell(index) : BallRuns::yellowCell(index);
                mount.clip.put(cell, name).at(place(course.cells[index - 1]), pose.scaleX);
            }
            const Picture ballPicture = Picture().fit(ball(course.colour), around({}, 32));
            mount.clip.put(ballPicture, BallRuns::ballName(number)).at(place(course.start), pose.scaleX);
            // The yellow ball as it waits to be pressed: the same ball, for the press that starts its run.
            if (!blue) mount.clip.put(ballPicture, "_yball").at(place(course.start), pose.scaleX);
            ClipArt cue;
            cue.put(tapCue(), std::string(tapCueName)).at({18, 18}).hidden().untouchable();
            mount.clip.put(cue, BallRuns::waitingCue(number))
                .at(place(course.start), pose.scaleX)
                .hidden()
                .untouchable();
            mount.clip.put(Picture(), BallRuns::cupName(number)).at(place(cupPlace(blue)));
        }
        mount.clip.put(Picture(), "fball").at(place(goalPlace));
        Picture goal = ballTracks();
        for (const bool blue : {true, false})
            goal.add(Picture().fit(ball(blue ? sapphire : lemon), around({}, 32)), cupPlace(blue));
        mount.goal = goal;
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::zik::level08
