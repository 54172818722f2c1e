#include "art/clues.h"
#include "art/props/parts.h"
#include "art/symbols.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level12/locks.h"
#include "levels/zik/level12/puzzle_art.h"

namespace vantorels::levels::zik::level12 {
namespace {

using namespace art;

constexpr Rect footer(const Rect& face) {
    return {face.x, face.bottom() - 54, face.w, 54};
}

void putHandle(Mount& mount, const Picture& motif) {
    const Point middle = footer(mount.area).centre();
    // Veiled until the clue is found, as every badge of what waits for a clue.
    mount.clip.put(clueBadge(motif), Lock::clueBadge).at(middle - Point{58, 0}, 0.44).untouchable();
    mount.clip.put(handleClip(mount.trim), "lock1").at(middle);
}

// ---- The sum grid: cells are 100 apart, around the origin

Picture sumMotif() {
    return icon("perspective-dice-six-faces-five", ruby);
}

Point sumCell(int index) {
    return around({}, 300).cell(index, 3, 3).centre();
}

// An arrow runs along each row and down each column, to a card with its sum; on the grid, which tells none, the card's
// figure is smudged: the sum is the chart's to tell, and the card is no lamp that might light as the dials turn.
Picture sumLines(bool told) {
    Picture lines;
    const auto run = [&](Point from, Point to, double heading, int sum) {
        lines.add(tube(line(from, to), 6, brass))
            .add(Picture().solid(svg("M0-36L13-52H-13z"), brass), to, 1, heading - 180);
        lines.solid(box(around(to, 64, 58), 6), paper.darker(0.1), 2.5);
        if (told)
            lines.text(std::to_string(sum), around(to, 64, 58), {.size = 40, .color = ink});
        else
            lines.add(unreadFigure(around(to, 34, 38), ink.faded(0.5)));
    };
    for (int index = 0; index < 3; ++index) {
        const double across = 100.0 * (index - 1);
        run({-100, across}, {200, across}, 90, rowSums[index]);
        run({across, -100}, {across, 200}, 180, columnSums[index]);
    }
    return lines;
}

Picture sumChart(const Symbols& cells) {
    Picture chart = sumLines(true);
    for (int index = 0; index < 9; ++index)
        chart.solid(circle(sumCell(index), 38), paper, 2.5).add(cells.at(index), sumCell(index), 0.55);
    return chart.add(motifBadge(sumMotif()), {200, 200}, 0.8);
}

// ---- The knobs: each is 100 across

double angleOf(int position) {
    return 360.0 * (position - 1) / KnobLock::positions;
}

Picture knobScale() {
    const Symbols marks = shapes(KnobLock::positions);
    Picture scale;
    scale.ball({}, 50, brass, 1.5).outlined(circle({}, 46), roundLit(paper, around({}, 110)), 1);
    for (int position = 1; position <= KnobLock::positions; ++position)
        scale.add(marks[position - 1], polar(33, angleOf(position)), 0.21);
    return scale;
}

// An arrow, so that its tip is never taken for its tail.
Picture knobPointer() {
    return Picture().solid(svg("M0-27L11-9H4.5V7H-4.5V-9H-11z"), rubber, 1.2).ball({}, 6.5, brass, 1);
}

Picture knobAt(int position) {
    return knobScale().add(knobPointer(), {}, 1, angleOf(position));
}

ClipArt knobClip() {
    const int fullTurn = KnobLock::positions + 1;
    ClipArt knob(KnobLock::frameOf(fullTurn));
    for (int position = 1; position <= fullTurn; ++position)
        knob.label("k" + std::to_string(position), KnobLock::frameOf(position));
    knob.put(knobScale());
    Layer pointer = knob.put(knobPointer());
    for (int position = 2; position <= fullTurn; ++position)
        pointer.move(KnobLock::frameOf(position - 1), KnobLock::frameOf(position), posed({}, 1, angleOf(position)));
    return knob;
}

// A finger on one knob, and an arrow round each of the others.
Picture knobLegend() {
    Picture legend;
    for (int index = 0; index < 4; ++index) {
        const Point at = around({}, 200).cell(index, 2, 2).centre();
        legend.ball(at, 26, brass).add(knobPointer(), at, 0.9);
        if (index == 0) continue;
        legend.stroke(arc(at, 38, -70, 90), ruby.base, 7)
            .fill(polygon({at + Point{26, 0}, at + Point{50, 0}, at + Point{37, 19}}), ruby.base);
    }
    return legend.icon("click", around({-32, -32}, 72), marble);
}

}  // namespace

Fitting sumGrid() {
    return [](Mount& mount) {
        const Symbols values = numbers(6);
        const Picture lines = sumLines(false);
        const Rect room{mount.area.x, mount.area.y + 4, mount.area.w, mount.area.h - footer(mount.area).h - 4};
        const Pose pose = fitting({-142, -142, 380, 380}, room);
        mount.clip.put(Picture().recess(mount.area, ebony, 8).add(lines, pose));
        for (int index = 0; index < 9; ++index) {
            mount.clip.put(dialClip(values, DialStyle::Form::Knob, mount.trim), "n" + std::to_string(index + 1))
                .at(pose.matrix()(sumCell(index)), pose.scaleX * 0.86);
        }
        putHandle(mount, sumMotif());

        Symbols example;
        for (const int value : {4, 3, 4, 4, 4, 4, 4, 3, 3}) example.push_back(values[value - 1]);
        mount.hint = sumChart(example);
    };
}

Picture sumGridClue() {
    return sumChart(Symbols(9, Picture().stroke(svg("M-26 0H26M0-26V26"), bronze.base, 12)));
}

Fitting cycleLock(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Rect bank = around(mount.area.at(0.5, 0) + Point{0, 46}, 198, 76);
        mount.clip.put(Picture().plate(bank.inset(-7), mount.trim, 10).recess(bank.inset(-2), ebony, 7));
        const Picture collar = Picture().ball({}, 22, mount.trim).outlined(circle({}, 17), ink);
        const ClipArt button =
            flipbook({Picture(collar).ball({}, 16, ruby), Picture(collar).ball({}, 14, ruby.darker())});
        for (int index = 0; index < code.size(); ++index) {
            const std::string number = std::to_string(index + 1);
            const Point at = bank.cell(index, code.size()).centre();
            mount.clip.put(dialClip(code.dials[index], DialStyle::Form::Drum, mount.trim), "m" + number).at(at, 0.62);
            mount.clip.put(button, "n" + number).at(at + Point{0, 69});
        }
        putHandle(mount, code.motif);
        mount.hint = clueCards(code);
    };
}

Fitting knobLock() {
    return [](Mount& mount) {
        const Rect bank = around(mount.area.at(0.5, 0) + Point{0, 118}, 290, 234);
        const auto place = [&](int knob) { return bank.cell(knob - 1, 2, 2).centre(); };
        const CoupledRules rules = KnobLock::rules();
        Path rods;
        for (int knob = 1; knob <= 4; ++knob) {
            for (const int other : rules.groups[knob - 1]) rods.append(line(place(knob), place(other)));
        }
        mount.clip.put(tube(rods, 7, mount.trim));
        for (int knob = 1; knob <= 4; ++knob)
            mount.clip.put(knobClip(), "n" + std::to_string(knob)).at(place(knob), 1.1);
        putHandle(mount, knobMotif());
        mount.goal = knobLegend();
        mount.hint = knobClue();
    };
}

Picture knobMotif() {
    return icon("lion", amber);
}

Picture knobClue() {
    const Layout goal = KnobLock::rules().goal;
    Picture clue;
    for (int index = 0; index < std::ssize(goal); ++index)
        clue.add(knobAt(goal[index]), around({}, 380, 208).cell(index, 2, 2).centre());
    return clue.add(motifBadge(knobMotif()), {}, 0.8);
}

}  // namespace vantorels::levels::zik::level12
