#include "levels/zik/level14/boards_art.h"

#include "art/kit.h"
#include "art/ui.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/rule_signs.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/zik/level14/boards.h"

namespace vantorels::levels::zik::level14 {
namespace {

using namespace art;

constexpr Material crateWood = painted(0xB8863E);
constexpr Material planPaper = painted(0x2F4F7A);
constexpr Material live = painted(0x9CF0A0);
constexpr Color signalCap = rgb(0xC03A2E);

// Touched on a square that reaches out the way it points, so that no two of them share a point.
Picture arrowButton(int way, Point outward, double touched) {
    return Picture()
        .ball({}, 26, lemon, 2)
        .add(Picture().solid(svg("M0-17L14 4H6V15H-6V4H-14Z"), iron, 1), {}, 1, 90.0 * (way - 1))
        .hitArea(box(around(outward * (touched / 2), touched)));
}

// The frames of a cell: wall, floor, crate, empty corner, crate in its corner.
std::vector<Picture> cellFaces(double size) {
    const Rect cell = around({}, size);
    const Picture floor = Picture().plate(cell, planPaper, 2, 1).stroke(box(cell.inset(3)), planPaper.light, 1);
    const auto crateOn = [&](const Picture& ground, const Material& wood) {
        const Rect body = cell.inset(size * 0.12);
        const Rect inner = body.inset(size * 0.08);
        return Picture(ground)
            .plate(body, wood, 3, 1.5)
            .stroke(line({inner.x, inner.y}, {inner.right(), inner.bottom()})
                        .append(line({inner.right(), inner.y}, {inner.x, inner.bottom()})),
                    wood.dark, 2.5);
    };
    // An empty corner is the chalked hollow of a crate, as every place that waits for something is.
    Picture corner = Picture(floor);
    corner.add(hollowFor(crateOn(Picture(), crateWood)), {}, 0.8);
    Picture placed = crateOn(floor, crateWood);
    placed.icon("check-mark", around({}, size * 0.5), live.base);
    return {Picture().plate(cell, slate.darker(0.3), 2, 1).fill(box(cell.inset(4)), slate.darker(0.5).base), floor,
            crateOn(floor, crateWood), corner, placed};
}

Point cellCentre(const Rect& area, int cell) {
    return area.cell(cell - 1, PushRules::side, PushRules::side).centre();
}

Picture porter(double size) {
    return Picture()
        .ball({0, size * 0.12}, size * 0.4, sapphire, 1.5)
        .ball({0, -size * 0.2}, size * 0.24, painted(0xE0B48C), 1.5)
        .fill(box({-size * 0.26, -size * 0.42, size * 0.52, size * 0.1}), signalCap)
        .hitArea(circle({}, size * 0.5));
}

// A small plan of the goal: a crate in each corner.
Picture goalPlan(double size) {
    const std::vector<Picture> faces = cellFaces(size);
    Picture plan;
    const Layout start = PushRules::start();
    for (int cell = 1; cell <= std::ssize(start); ++cell) {
        int face = start[cell - 1] == PushRules::Crate ? PushRules::Floor : start[cell - 1];
        if (face == PushRules::Corner) face = PushRules::Placed;
        const int row = (cell - 1) / PushRules::side;
        const int column = (cell - 1) % PushRules::side;
        plan.add(faces.at(face - 1), {size * column, size * row});
    }
    return plan;
}

}  // namespace

Fitting storePlan() {
    return [](Mount& mount) {
        const Rect area = around(mount.area.centre() + Point{-40, 0}, std::min(mount.area.h, mount.area.w - 100));
        const double size = area.w / PushRules::side;
        mount.clip.put(Picture().recess(area.inset(-6), ebony, 4));
        const ClipArt cell = flipbook(cellFaces(size));
        const Layout start = PushRules::start();
        for (int number = 1; number <= std::ssize(start); ++number)
            mount.clip.put(cell, CratePlan::cellName(number)).at(cellCentre(area, number)).startsOn(start[number - 1]);
        // Frame 2, choosing, rings him; the arrows are shown only there, each only if its step is allowed.
        ClipArt man(2);
        man.put(Picture().stroke(circle({}, size * 0.46), lemon.base, 3)).on(2);
        man.put(porter(size));
        // Small, on the edges of his cell, so that what lies beside him stays in sight; each is touched well beyond.
        const double reach = size / 2;
        const double scale = size / 80;
        static constexpr std::array<Point, 4> offsets{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        for (const auto way : PushRules::ways) {
            const Point outward = offsets.at(way - 1);
            man.put(arrowButton(way, outward, reach * 1.6 / scale), CratePlan::arrowName(way))
                .at(outward * reach, scale)
                .hidden();
        }
        man.put(tapCue(), std::string(tapCueName)).at({size * 0.3, size * 0.3}).on(1).hidden().untouchable();
        mount.clip.put(man, CratePlan::porter).at(cellCentre(area, PushRules::startCell));

        Picture resetButton;
        resetButton.ball({}, 30, ruby, 2).icon("anticlockwise-rotation", around({}, 34), paper);
        mount.clip.put(resetButton.hitArea(circle({}, 30)), CratePlan::reset)
            .at({area.right() + 50, area.bottom() - 30});
        mount.goal = mount.hint = goalPlan(24);
    };
}

Fitting barCircuit() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        // The circuit is drawn in the units of the bars' rules, in a group that is scaled to the board, so that a
        // bar's step is the rules' step.
        const Rect span{90, 0, 480, 280};
        const double scale = std::min(area.w / span.w, area.h / span.h);
        const auto rowY = [](int row) { return 36.0 + 54 * row; };
        ClipArt circuit;
        Picture board;
        board.recess(span, painted(0x1C2430), 10);
        for (int row = 0; row < 4; ++row) board.roller(box({span.x + 14, rowY(row) - 5, span.w - 28, 10}, 5), iron, 1);
        circuit.put(board);

        const auto wire = [](const Path& path, const Material& colour) {
            return Picture().stroke(path, ink, 11).stroke(path, colour.base, 7);
        };
        const auto& lines = BarRules::lineTable();
        const Point lamp{lines.at(7).x, rowY(3) + 52};
        for (int number = 1; number <= BarRules::lines; ++number) {
            const BarRules::Line& wireRule = lines.at(number - 1);
            const double x = wireRule.x;
            std::vector<Picture> frames;
            if (number == BarRules::lines) {
                frames = {Picture().ball(lamp, 18, iron, 1.5).ball(lamp, 11, ebony, 1),
                          Picture().glow(around(lamp, 110), lamplight).ball(lamp, 18, lemon, 1.5)};
            } else {
                Path path = number == 1 ? line({span.x + 4, 10}, {x, 10}).append(line({x, 10}, {x, rowY(0) - 20}))
                                        : line({x, rowY(wireRule.fromRow) - 20}, {x, rowY(wireRule.toRow) + 20});
                if (number == 7) path.append(line({x, rowY(3) + 20}, {x, lamp.y - 18}));
                frames = {wire(path, steel.darker(0.4)), wire(path, live).glow(path.bounds().inset(-10), live.base)};
            }
            circuit.put(flipbook(frames), BarCircuit::lineName(number));
        }
        // The side line that the third bar can close leads nowhere: its end is crossed out.
        const Point deadEnd{lines.at(3).x, rowY(3) + 30};
        circuit.put(Picture().stroke(svg("M-9-9L9 9M9-9L-9 9"), ruby.base, 4)).at(deadEnd);

        const auto& bars = BarRules::barTable();
        for (int number = 1; number <= BarRules::bars; ++number) {
            const BarRules::Bar& bar = bars.at(number - 1);
            ClipArt clip;
            const Rect rail{bar.left - 26, -12, bar.right - bar.left + 52, 24};
            Picture body;
            body.dropShadow(box(rail, 8)).roller(box(rail, 8), brass, 2);
            for (const double contact : {bar.left, bar.right}) body.plate(around({contact, 0}, 12, 34), copper, 3, 1.5);
            clip.put(body);
            const Point grip{(bar.left + bar.right) / 2, 0};
            clip.put(Picture()
                         .ball(grip, 20, ruby, 2)
                         .stroke(svg("M-10 0H10M-6-5L-11 0L-6 5M6-5L11 0L6 5"), paper.base, 2.5)
                         .hitArea(box(around(grip, 60, 50))),
                     "hit");
            circuit.put(clip, BarCircuit::barName(number)).at({bar.start, rowY(bar.row)});
        }
        const Point middle = span.centre();
        mount.clip.put(circuit).at(area.centre() - middle * scale, scale).until(mount.acted);
        // The rule with the goal: a bar slid so that its two copper contacts lie on two wire ends joins them, and the
        // current runs on, lit, to the lamp.
        Picture goal;
        goal.add(wire(line({-170, -60}, {-50, -60}).append(line({-50, -60}, {-50, -14})), live))
            .add(wire(line({50, 14}, {50, 60}).append(line({50, 60}, {130, 60})), live));
        const Rect sleeve{-76, -12, 152, 24};
        goal.dropShadow(box(sleeve, 8))
            .roller(box(sleeve, 8), brass, 2)
            .plate(around({-50, 0}, 12, 34), copper, 3, 1.5)
            .plate(around({50, 0}, 12, 34), copper, 3, 1.5)
            .ball({}, 20, ruby, 2)
            .stroke(svg("M-10 0H10M-6-5L-11 0L-6 5M6-5L11 0L6 5"), paper.base, 2.5)
            .glow(around({150, 60}, 90), lamplight)
            .ball({150, 60}, 20, lemon, 1.5);
        mount.goal = mount.hint = goal;
    };
}

Fitting knobPanel() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        const auto knobFrames = [](const Material& cap) {
            std::vector<Picture> frames;
            for (int place = 1; place <= KnobRules::places; ++place) {
                frames.push_back(
                    Picture()
                        .ball({}, 40, iron, 2)
                        .ball({}, 28, cap, 1.5)
                        .add(Picture().roller(box({-5, -38, 10, 30}, 4), paper, 1.2), {}, 1, 90.0 * (place - 1))
                        .hitArea(box(around({}, 90))));
            }
            return frames;
        };
        // The board hides what the cabinet holds until the puzzle is done.
        Picture face;
        face.recess(area, painted(0x1C2430), 8);
        const std::array<Point, 4> places{area.at(0.14, 0.42), area.at(0.36, 0.42), area.at(0.64, 0.42),
                                          area.at(0.86, 0.42)};
        // p1 and p2 on the left, with the switch's first place; b1 and b2 on the right, with its second.
        const std::array<std::pair<const char*, Material>, 4> knobs{
            {{"p1", sapphire}, {"p2", sapphire}, {"b1", amber}, {"b2", amber}}};
        for (int index = 0; index < 4; ++index) {
            for (int place = 1; place <= KnobRules::places; ++place) {
                const Point tick = places.at(index) + polar(54, 90.0 * (place - 1));
                // Home, where every knob must stand before the switch moves, is a notch of its own.
                if (place == KnobRules::wanted)
                    face.solid(star(tick, 5, 11, 5), lemon, 1);
                else if (place == 1)
                    face.solid(polygon({tick + Point{-8, -6}, tick + Point{8, -6}, tick + Point{0, 6}}), paper, 1);
                else
                    face.fill(circle(tick, 4), stone.base);
            }
        }
        face.plate({area.at(0.03, 0.05).x, area.at(0, 0.05).y, area.w * 0.44, 22}, sapphire, 6, 1.5)
            .plate({area.at(0.53, 0.05).x, area.at(0, 0.05).y, area.w * 0.44, 22}, amber, 6, 1.5);
        mount.clip.put(face).until(mount.acted);
        const ClipArt lamp = flipbook({Picture().ball({}, 10, iron, 1.5).ball({}, 6, ebony, 1),
                                       Picture().glow(around({}, 50), lamplight).ball({}, 10, lemon, 1.5)});
        const std::array<int, 4> rulesIndex{3, 2, 0, 1};  // p1, p2, b1, b2 among the rules' knobs
        for (int index = 0; index < 4; ++index) {
            mount.clip.put(flipbook(knobFrames(knobs.at(index).second)), knobs.at(index).first)
                .at(places.at(index), 0.85)
                .until(mount.acted);
            mount.clip.put(lamp, KnobRules::lampOf(rulesIndex.at(index)))
                .at({places.at(index).x, area.at(0, 0.05).y + 11})
                .until(mount.acted);
        }
        const Point lever = area.at(0.5, 0.82);
        const auto leverFrame = [&](double tilt, const Material& lamp) {
            return Picture()
                .plate(around({}, 120, 46), iron, 10)
                .add(Picture().roller(box({-6, -40, 12, 40}, 5), steel, 1.5).ball({0, -40}, 12, ruby, 1.5), {}, 1, tilt)
                .ball({-70, 0}, 10, tilt < 0 ? sapphire : iron, 1.2)
                .ball({70, 0}, 10, tilt > 0 ? amber : iron, 1.2)
                .hitArea(box(around({0, -16}, 130, 80)))
                .add(Picture().fill(circle({0, 18}, 3), lamp.base));
        };
        mount.clip.put(flipbook({leverFrame(-40, sapphire), leverFrame(40, amber)}), "w1").at(lever).until(mount.acted);
        // The rule with the goal: the switch leans to the pair it turns, and each knob goes round from home to its
        // star once, which lights its lamp. The pointers stand at the star, so that the card never looks like the
        // board as it starts.
        const auto smallLever = [](double tilt) {
            return Picture()
                .plate(around({}, 60, 24), iron, 6, 1)
                .add(Picture().roller(box({-3, -22, 6, 22}, 3), steel, 1).ball({0, -22}, 7, ruby, 1), {}, 1, tilt);
        };
        Picture goal;
        for (int pair = 0; pair < 2; ++pair) goal.add(smallLever(pair == 0 ? -40 : 40), {240.0 * pair - 120, -66});
        for (int index = 0; index < 4; ++index) {
            const double x = 120.0 * index - 180;
            const Point centre{x, 20};
            goal.stroke(arc(centre, 46, 22, 140), ink, 6)
                .fill(polygon({centre + polar(46, 172), centre + polar(34, 138), centre + polar(58, 138)}), ink)
                .fill(polygon({centre + Point{-8, -54}, centre + Point{8, -54}, centre + Point{0, -42}}), ink)
                .add(knobFrames(knobs.at(index).second).at(KnobRules::wanted - 1), centre, 0.8)
                .solid(star({x, 66}, 6, 13, 5), lemon, 1)
                .glow(around({x, -64}, 50), lamplight)
                .ball({x, -64}, 10, lemon, 1.2);
        }
        mount.goal = mount.hint = goal;
        // Under the goal, when the switch moves: with every knob at home it goes over, though lamps are lit; with a
        // knob away from home it does not. The first pair is done and lit, as a player finds it on coming back.
        const auto knobRow = [&](int away) {
            Picture row;
            for (int index = 0; index < 4; ++index) {
                const double x = 62.0 * index - 93;
                row.fill(polygon({{x - 6, -36}, {x + 6, -36}, {x, -28}}), ink);
                if (index < 2)
                    row.glow(around({x, -48}, 30), lamplight).ball({x, -48}, 7, lemon, 1);
                else
                    row.ball({x, -48}, 7, iron, 1);
                row.add(knobFrames(knobs.at(index).second).at(index == away ? 1 : 0), {x, 2}, 0.55);
            }
            return row;
        };
        mount.rule = homeFirstRule(knobRow(-1), knobRow(1), Picture().add(smallLever(-40), {}, 1.4),
                                   Picture().add(smallLever(40), {}, 1.4));
    };
}

Fitting reelDeck() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<RingTurn>();
        const Rect& area = mount.area;
        std::vector<Picture> faces;
        for (int picture = 1; picture <= 15; ++picture) {
            Picture tile;
            const bool lower = picture <= 7;
            const Material paint = picture == 15 ? silver : lower ? jade : amber;
            tile.ball({}, 46, paint, 2);
            const std::string label = picture == 15 ? ""
                                      : lower       ? std::string(1, static_cast<char>('A' + picture - 1))
                                                    : std::to_string(picture - 7);
            if (picture == 15)
                tile.icon("film-spool", around({}, 60), ink);
            else
                tile.text(label, around({}, 70), {.size = 56, .color = ink});
            faces.push_back(tile);
        }
        const double radius = std::min(area.h * 0.28, area.w * 0.19);
        const double size = 40;
        const std::array<Point, 2> centres{area.at(0.25, 0.4), area.at(0.75, 0.4)};
        // The first ring begins on the left, so that its seventh place is at the bottom; the second on the right,
        // so that its third is. Each spare place lies below the place it trades with.
        const std::array<double, 2> firsts{-90, 90};
        std::vector<Point> places(18);
        Picture ground;
        ground.recess(area, painted(0x2A2226), 12);
        for (int ring = 0; ring < 2; ++ring) {
            const Path track = circle(centres.at(ring), radius);
            const Material colour = ring == 0 ? amber : jade;
            ground.stroke(track, colour.base, size + 8).stroke(track, colour.darker(0.6).dark, size + 2);
            for (int step = 0; step < 8; ++step)
                places.at(ring * 8 + step) = centres.at(ring) + polar(radius, firsts.at(ring) + 45.0 * step);
        }
        places.at(16) = places.at(6) + Point{0, radius * 0.72};
        places.at(17) = places.at(10) + Point{0, radius * 0.72};
        for (const auto& [spare, partner] : {std::pair{16, 6}, std::pair{17, 10}})
            ground.stroke(line(places.at(spare), places.at(partner)), silver.base, 10);
        mount.clip.put(ground).until(mount.acted);
        const ClipArt piece = flipbook(faces);
        for (int position = 1; position <= 18; ++position)
            mount.clip.put(piece, puzzle.tileName(position))
                .at(places.at(position - 1), size / 100)
                .startsOn(puzzle.start()[position - 1])
                .until(mount.acted);
        const auto button = [&](const char* icon, const Material& paint) {
            return Picture().ball({}, 24, mount.trim, 2).ball({}, 19, paint).icon(icon, around({}, 26), ink);
        };
        const std::array<std::tuple<const char*, Material, Point>, 6> buttons{{
            {"clockwise-rotation", amber, centres[0] + Point{-28, 0}},
            {"anticlockwise-rotation", amber, centres[0] + Point{28, 0}},
            {"clockwise-rotation", jade, centres[1] + Point{-28, 0}},
            {"anticlockwise-rotation", jade, centres[1] + Point{28, 0}},
            {"trade", silver, places.at(16) + Point{-56, 0}},
            {"trade", silver, places.at(17) + Point{56, 0}},
        }};
        for (int number = 1; number <= 6; ++number) {
            const auto& [icon, paint, at] = buttons.at(number - 1);
            mount.clip.put(button(icon, paint).hitArea(circle({}, 26)), puzzle.buttonName(number))
                .at(at)
                .until(mount.acted);
        }
        Picture goal;
        for (int position = 1; position <= 18; ++position)
            goal.add(faces.at(puzzle.rules().goal[position - 1] - 1), places.at(position - 1) - area.centre(),
                     size / 100);
        mount.goal = mount.hint = goal;
    };
}

}  // namespace vantorels::levels::zik::level14
