#include "levels/zik/level27/boards_art.h"

#include "art/clues.h"
#include "art/props/parts.h"
#include "art/symbols.h"
#include "art/ui.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/zik/level27/boards.h"
#include "levels/zik/level27/room.h"

namespace vantorels::levels::zik::level27 {
namespace {

using namespace art;

Picture leverAt(bool down, const Material& grip, const Material& trim) {
    Picture lever;
    lever.plate(around({}, 34, 92), trim.darker(0.2), 8).recess(around({}, 12, 74), ebony, 6);
    const Point knob = down ? Point{0, 32} : Point{0, -32};
    lever.add(tube(line({0, 0}, knob), 9, steel)).ball(knob, 15, grip, 2).ball({}, 7, trim, 1);
    return lever;
}

Material glassy() {
    return painted(0xB9C4CC);
}

Picture lampAt(bool lit) {
    Picture lamp;
    if (lit) lamp.glow(around({}, 70), lemon.light.faded(0.6));
    return lamp.ball({}, 17, iron, 1.5).ball({}, 12, lit ? lemon.lighter(0.3) : iron.darker(0.4), 1);
}

// How the star ring plays, for its goal card. Above: a tap on the middle button turns the ring one place on. Below: a
// symbol that stands over its own chalk mark is tapped and flies to its star; one over another's mark is not sent.
Picture starRingRule(const Symbols& symbols, const Symbols& marks) {
    const Picture arrow = Picture().fill(svg("M-22-9H4V-20L22 0L4 20V9H-22Z"), ink.faded(0.75));
    // A symbol on the ring, with the chalk mark of the place inside it, as the board sets them side by side.
    const auto placed = [&](int symbol, int mark) {
        return Picture()
            .add(symbols.at(symbol), {0, -14}, 0.5)
            .ball({0, 34}, 17, ebony, 1)
            .add(marks.at(mark), {0, 34}, 0.26);
    };
    const Picture star = Picture().ball({}, 30, gold, 1.5).add(symbols.at(0), {}, 0.42);
    const Picture turn = Picture()
                             .ball({}, 30, brass, 2)
                             .ball({}, 24, brass.darker(0.2))
                             .icon("clockwise-rotation", around({}, 34), ink);
    const Point hub{90, 10};
    constexpr double round = 80;
    Picture rule;
    rule.plate(around({}, 460, 260), paper.darker(0.1), 12, 1.5);
    // The turn: the button, then the ring's symbols each one place further on.
    rule.add(turn, {-170, -70})
        .add(ui::pointingHand(1), {-162, -60})
        .add(arrow, {-100, -70}, 1.2)
        .stroke(arc(hub, round, -160, -30), brass.base, 8)
        .add(symbols.at(0), hub + polar(round, -140), 0.42)
        .add(symbols.at(1), hub + polar(round, -90), 0.42)
        .fill(polygon({hub + polar(round, -22), hub + polar(round - 14, -40), hub + polar(round + 14, -40)}),
              brass.base);
    // The send: a symbol over its own mark goes to its star; one over another's mark stays, crossed in red.
    rule.add(placed(0, 0), {-180, 60})
        .add(ui::pointingHand(1), {-172, 62})
        .add(arrow, {-116, 50}, 1.1)
        .add(star, {-56, 50})
        .add(tickMark(), {-18, 20}, 0.6)
        .add(placed(1, 0), {110, 70})
        .add(ui::pointingHand(1), {118, 72})
        .stroke(svg("M160 40L200 84M200 40L160 84"), ruby.base, 8);
    return rule;
}

}  // namespace

Fitting leverRow() {
    return [](Mount& mount) {
        const Rect row = mount.area.inset(10);
        mount.clip.put(Picture().recess(row, ebony, 10));
        Picture goal;
        for (int number = 1; number <= boxLevers; ++number) {
            const Point at = row.cell(number - 1, boxLevers).centre();
            const Pose pose = posed(at, row.h / 110);
            mount.clip
                .put(flipbook({leverAt(false, ruby, mount.trim), leverAt(true, ruby, mount.trim)}),
                     "s" + std::to_string(number))
                .at(pose);
            goal.add(leverAt(true, ruby, mount.trim), pose);
        }
        mount.goal = goal;
        mount.hint = goal;
    };
}

Fitting lampBoard() {
    return [](Mount& mount) {
        // The board stands on a solid back, so that the lamps set in before it are not seen through it.
        const Rect panel = mount.area.inset(6);
        mount.clip.put(Picture().solid(box(panel, 10), ebony.darker(0.3), 1).recess(panel, ebony, 10));
        const Rect lamps{panel.x, panel.y, panel.w, panel.h * 0.36};
        const Rect levers{panel.x, panel.y + panel.h * 0.4, panel.w, panel.h * 0.6};
        Picture goal;
        for (int number = 1; number <= lampLevers; ++number) {
            const std::string name = std::to_string(number);
            const Point lampAtPlace = lamps.cell(number - 1, lampLevers).centre();
            const Point leverAtPlace = levers.cell(number - 1, lampLevers).centre();
            // A wire runs from each lever to its own lamp, so that what it lights is plain.
            mount.clip.put(Picture().add(tube(line(lampAtPlace, leverAtPlace), 3, copper)));
            const double scale = std::min(levers.w / lampLevers / 40, levers.h / 100);
            mount.clip.put(flipbook({lampAt(false), lampAt(true)}), "n" + name).at(lampAtPlace, scale);
            mount.clip
                .put(flipbook({leverAt(false, sapphire, mount.trim), leverAt(true, sapphire, mount.trim)}), "b" + name)
                .at(leverAtPlace, scale);
            goal.add(lampAt(true), lampAtPlace, scale).add(leverAt(true, sapphire, mount.trim), leverAtPlace, scale);
        }
        mount.goal = goal;
        mount.hint = goal;
    };
}

Fitting driveButtons(const Code& drive) {
    return [drive](Mount& mount) {
        const Rect row = mount.area;
        mount.clip.put(Picture().recess(row, ebony, 10));
        for (int number = 1; number <= std::ssize(driveOrder); ++number) {
            const Point at = row.cell(number - 1, std::ssize(driveOrder)).centre();
            const int step = static_cast<int>(std::ranges::find(driveOrder, number) - driveOrder.begin());
            const Picture& face = drive.symbol(step);
            const auto cap = [&](bool down) {
                Picture button;
                button.ball({}, 40, mount.trim, 2).ball({0, down ? 4.0 : 0.0}, 32, down ? emerald : paper, 2);
                if (down) button.glow(around({}, 90), emerald.light.faded(0.5));
                return button.add(face, {0, down ? 4.0 : 0.0}, 0.42);
            };
            const double scale = std::min(row.w / std::ssize(driveOrder) / 95, row.h / 95);
            mount.clip.put(flipbook({cap(false), cap(true)}), "b" + std::to_string(number)).at(at, scale);
        }
        mount.hint = clueTrail(drive);
    };
}

Fitting starRing(const Symbols& symbols, const Symbols& marks) {
    const Point ringCentre{-50, 0};
    const Fitting ring =
        ringBoard({.faces = symbols,
                   .rings = {{.centre = ringCentre, .radius = 78, .first = -90, .button = ringCentre, .colour = brass}},
                   .size = 46});
    return [ring, ringCentre, symbols, marks](Mount& mount) {
        ring.draw()(mount);
        // Inside the track, each place bears in chalk the mark of the symbol that it sends to its star: a symbol
        // goes only from its own place.
        for (int place = 1; place <= StarRing::places; ++place) {
            const Point at = mount.area.centre() + ringCentre + polar(40, -90 + 360.0 * (place - 1) / StarRing::places);
            mount.clip.put(Picture().add(marks.at(place - 1), {}, 0.24)).at(at);
        }
        // The stars stand in a column beside the ring, each showing in outline the symbol that it takes.
        const Point middle = mount.area.centre();
        Picture goal;
        Picture hint;
        for (int place = 1; place <= StarRing::places; ++place) {
            const Point at = middle + Point{92 + 40.0 * ((place - 1) % 2), -117 + 39.0 * (place - 1)};
            const Picture& symbol = symbols.at(place - 1);
            const Picture empty = Picture().ball({}, 30, iron.darker(0.3), 1.5).add(marks.at(place - 1), {}, 0.42);
            const Picture filled =
                Picture().glow(around({}, 80), lemon.light.faded(0.5)).ball({}, 30, gold, 1.5).add(symbol, {}, 0.42);
            mount.clip.put(flipbook({empty, filled}), StarPanel::starName(place)).at(at, 0.66);
            hint.add(filled, at, 0.66);
            // The card sets the stars out in a row, over the rule of the ring, so that both read at the card's size.
            goal.add(filled, {-186 + 62.0 * (place - 1), -150}, 0.9);
        }
        mount.hint = hint;
        goal.add(starRingRule(symbols, marks), {0, 0}, 1);
        mount.goal = goal;
    };
}

Picture fingerprint(unsigned seed, const Material& ink) {
    Picture print;
    const double lean = seed % 2 ? 8 : -8;
    for (int ridge = 0; ridge < 7; ++ridge) {
        const double radius = 6 + 6.0 * ridge;
        const double gap = 20 + 9.0 * ((ridge + seed) % 3);
        print.stroke(arc({0, 4}, radius, -90 + gap + lean, 270 - gap + lean), ink.base, 2.6);
    }
    return print;
}

Fitting printStep(PrintStep step, unsigned seed) {
    return [step, seed](Mount& mount) {
        const Point at = mount.area.centre();
        const double scale = std::min(mount.area.w, mount.area.h) / 110;
        // What each tool leaves stays for good: the dust, then the ridges brushed out of it, then the reader's frame.
        if (step == PrintStep::Dusted) {
            mount.clip.put(Picture().glow(around({}, 90, 100), paper.base.faded(0.2)).add(fingerprint(seed, glassy())))
                .at(at, scale)
                .until(mount.acted);
            mount.clip.put(Picture().glow(around({}, 130, 140), silver.light.faded(0.95)))
                .at(at, scale)
                .fadeIn(mount.first + 4, mount.acted);
        } else if (step == PrintStep::Brushed) {
            mount.clip.put(fingerprint(seed, ebony)).at(at, scale).fadeIn(mount.first + 4, mount.acted);
        } else {
            mount.clip
                .put(Picture()
                         .glow(around({}, 150), emerald.light.faded(0.5))
                         .stroke(box(around({}, 110), 12), emerald.light, 5)
                         .add(fingerprint(seed, emerald.darker(0.2))))
                .at(at, scale)
                .fadeIn(mount.acted - 6, mount.acted);
        }
        const Motion motion = step == PrintStep::Dusted    ? Motion::Pour
                              : step == PrintStep::Brushed ? Motion::Wipe
                                                           : Motion::Hold;
        tool(motion).draw()(mount);
        mount.mark = Picture().add(fingerprint(seed, stone), at, scale);
    };
}

}  // namespace vantorels::levels::zik::level27
