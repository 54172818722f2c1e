#include "levels/zik/level17/puzzle_art.h"

#include <cmath>

#include "art/kit.h"
#include "art/places/joinery.h"
#include "art/props/parts.h"
#include "art/ui.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/step_rule.h"
#include "levels/puzzles/swap.h"

namespace vantorels::levels::zik::level17 {
namespace {

using namespace art;

const std::array<Picture, 4>& tokenFaces() {
    static const std::array<Picture, 4> faces{token(ruby, "hearts"), token(sapphire, "spades"),
                                              token(amber, "diamonds"), token(emerald, "clubs")};
    return faces;
}

// The lit hole of an empty cell that the chosen token can walk to, with a bright arrow in from the token's side.
Picture wayMark(WayFrom from = WayFrom::Left) {
    constexpr std::array<double, 5> turn{0, 0, 180, 90, 270};
    const Path arrow = svg("M-46-9H2V-24L32 0L2 24V9H-46z");
    return Picture()
        .glow(around({}, 150), lemon.light.faded(0.3))
        .fill(circle({}, 40), lemon.light.faded(0.35))
        .stroke(circle({}, 42), ink, 13)
        .stroke(circle({}, 42), lemon.light, 9)
        .add(Picture().outlined(arrow, lemon.light, 3), {}, 1.15, turn.at(static_cast<int>(from) - 1));
}

// A cell of the sorting board: a pigeonhole, with a token in it or not, and the ring that marks the chosen one.
ClipArt cellClip() {
    ClipArt cell(5);
    const Rect hole = around({}, 96);
    const Picture empty = Picture().recess(hole, walnut.darker(0.3), 8).hitArea(box(hole));
    for (int face = 1; face <= 5; ++face) {
        Picture shown = empty;
        if (face <= 4) shown.add(tokenFaces()[face - 1], {}, 0.86);
        cell.put(shown).on(face);
    }
    ClipArt ring(2);
    ring.put(Picture().stroke(circle({}, 46), lemon.light, 7).stroke(circle({}, 46), ink.faded(0.5), 1.5)).on(2);
    cell.put(ring, "mc").untouchable();
    // An empty cell that the chosen token can walk to, by the side the token is on.
    ClipArt way(5);
    for (const WayFrom from : {WayFrom::Left, WayFrom::Right, WayFrom::Above, WayFrom::Below})
        way.put(wayMark(from)).on(static_cast<int>(from));
    cell.put(way, wayMarkName).untouchable();
    return cell;
}

// One real first move: the token at the inner end of the top row, ringed, walks into the empty cell across the gap.
Picture walkingHint() {
    constexpr double pitch = 44;
    const Picture hole = Picture().recess(around({}, 96), walnut.darker(0.3), 8);
    const auto place = [&](int row, int column) {
        return Point{(column - 4.5) * pitch + (column <= 4 ? -0.3 : 0.3) * pitch, (row - 2.5) * pitch};
    };
    Picture hint;
    for (const double side : {-1.0, 1.0}) {
        const Rect half = around({side * 2.3 * pitch, 0}, 4.3 * pitch, 4.3 * pitch);
        hint.plate(half, oak, 6).recess(half.inset(3), walnut.darker(0.4), 3);
    }
    const TokenRules rules = sortingRules();
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const Point at = place(row, column);
            hint.add(hole, at, pitch / 100);
            const int face = rules.start[sortingCell(row, column) - 1];
            if (face != rules.empty) hint.add(tokenFaces()[face - 1], at, 0.86 * pitch / 100);
        }
    }
    const Point from = place(1, 4);
    const Point to = place(1, 5);
    hint.stroke(circle(from, 0.46 * pitch), lemon.light, 4).add(wayMark(WayFrom::Left), to, pitch / 100);
    const Path way = svg("M-30-34C-14-58 14-58 30-34");
    hint.add(Picture().stroke(way, ink, 9).stroke(way, paper.light, 5), (from + to) * 0.5)
        .fill(polygon({{to.x + 8, to.y - 30}, {to.x - 14, to.y - 38}, {to.x + 6, to.y - 52}}), paper.light)
        .outlined(polygon({{to.x + 8, to.y - 30}, {to.x - 14, to.y - 38}, {to.x + 6, to.y - 52}}), ink, 2);
    return hint.add(ui::pointingHand(0.9), to + Point{22, 14});
}

// The rule beneath the goal: the two halves are one board, joined across the gap. The chosen token (1) walks into an
// empty cell beside it that shows an arrow (2), across the gap as well, and stays chosen there, so that the next
// arrowed cell (3) takes it on.
Picture sortingRule() {
    constexpr double pitch = 40;
    const Picture hole = Picture().recess(around({}, 96), walnut.darker(0.3), 8);
    const Picture& token = tokenFaces()[0];
    Picture rule;
    // Cells in a row, the first in the left half and the others in the right, each empty, holding the token, or lit
    // as a way for it.
    enum class Cell { Empty, Chosen, Way };
    // Each cell with the order of its tap, if it is tapped.
    const auto row = [&](double left, std::initializer_list<std::pair<Cell, const char*>> cells) {
        const double across = pitch * 1.6;
        const int inRight = static_cast<int>(cells.size()) - 1;
        const Rect leftHalf = around({left, 0}, pitch * 1.1, pitch * 1.1);
        const Rect rightHalf{left + across - pitch * 0.55, -pitch * 0.55, pitch * (inRight + 0.1), pitch * 1.1};
        for (const Rect& half : {leftHalf, rightHalf})
            rule.plate(half, oak, 5).recess(half.inset(3), walnut.darker(0.4), 3);
        int index = 0;
        for (const auto& [cell, tap] : cells) {
            const Point at{index == 0 ? left : left + across + pitch * (index - 1), 0};
            rule.add(hole, at, (pitch - 4) / 100);
            if (cell == Cell::Chosen)
                rule.add(token, at, 0.86 * (pitch - 4) / 100).stroke(circle(at, 0.46 * pitch), lemon.light, 4);
            if (cell == Cell::Way) rule.add(wayMark(WayFrom::Left), at, (pitch - 4) / 100);
            if (*tap != 0) rule.add(tapNumber(tap, at));
            ++index;
        }
    };
    row(-126, {{Cell::Chosen, "1"}, {Cell::Way, "2"}});
    rule.text("→", around({-18, 0}, 30, 30), {.size = 28, .color = ink, .bold = true});
    row(18, {{Cell::Empty, ""}, {Cell::Chosen, ""}, {Cell::Way, "3"}});
    return rule;
}

Picture hand(double length, double width, const Material& metal, int place) {
    const double angle = 30.0 * place;
    const Point tip = polar(length, angle);
    return Picture().add(tube(line(polar(-8, angle), tip), width, metal)).ball(tip * 0.86, width * 0.55, metal, 1);
}

ClipArt handClip(double length, double width, const Material& metal) {
    ClipArt clip(12);
    for (int place = 1; place <= 12; ++place) clip.put(hand(length, width, metal, place)).on(place);
    return clip;
}

Picture dialOf(int number) {
    Picture face;
    face.ball({}, 50, brass, 2).outlined(circle({}, 43), radial({-10, -12}, 60, paper.light, paper.base), 1.5);
    for (int tick = 1; tick <= 12; ++tick) {
        const Point at = polar(36, 30.0 * tick);
        face.fill(circle(at, tick % 3 == 0 ? 4.5 : 2.5), ink);
    }
    // The number sits on the rim at the top left, where no hand reaches it.
    if (number > 0)
        face.ball({-40, -40}, 13, ebony, 1.5)
            .text(std::to_string(number), around({-40, -39}, 24),
                  {.size = 19, .color = paper.light, .face = Face::Sans});
    return face;
}

Picture button(const Material& cap, std::string_view sign) {
    return Picture()
        .ball({}, 30, steel, 2)
        .ball({0, -2}, 23, cap, 1.5)
        .icon(sign, around({0, -2}, 30), paper.light)
        .hitArea(box(around({}, 64)));
}

}  // namespace

Picture clockFace(int hour, int minute, int number) {
    return dialOf(number).add(hand(24, 7, ebony, hour)).add(hand(36, 4, ruby.darker(0.2), minute)).ball({}, 5, brass);
}

std::vector<Point> clockPlaces() {
    return {{0.14, 0.36}, {0.38, 0.36}, {0.62, 0.36}, {0.86, 0.36}};
}

Fitting sortingBoard() {
    return [](Mount& mount) {
        const auto& puzzle = mount.puzzle<TokenBoard>();
        const double pitch = std::min(mount.area.w / 8.6, mount.area.h / 4.4);
        const Point middle = mount.area.centre();
        const auto place = [&](int row, int column) {
            const double x = (column - 4.5) * pitch + (column <= 4 ? -0.3 : 0.3) * pitch;
            return middle + Point{x, (row - 2.5) * pitch};
        };
        Picture ground;
        for (const double side : {-1.0, 1.0}) {
            const Rect half = around(middle + Point{side * 2.3 * pitch, 0}, 4.3 * pitch, 4.3 * pitch);
            ground.plate(half, oak, 6).recess(half.inset(4), walnut.darker(0.4), 4);
        }
        // The way the tokens go.
        ground.add(Picture().solid(svg("M-14-10H4V-20L20 0L4 20V10H-14z"), brass, 1.5), middle);
        mount.clip.put(ground);
        const ClipArt cell = cellClip();
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 8; ++column) {
                const int position = sortingCell(row, column);
                mount.clip.put(cell, puzzle.tileName(position))
                    .at(posed(place(row, column), (pitch - 4) / 100))
                    .startsOn(puzzle.start()[position - 1]);
            }
        }
        // The goal: in the right half, a suit to a row.
        Picture goal;
        goal.plate(around({}, 4.4 * 50, 4.4 * 50), oak, 6).recess(around({}, 4.2 * 50, 4.2 * 50), walnut, 4);
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column)
                goal.add(tokenFaces()[row - 1], {(column - 2.5) * 50, (row - 2.5) * 50}, 0.44);
        }
        mount.hint = inARow({walkingHint(), goal});
        mount.goal = Picture(goal).add(sortingRule(), {0, 4.4 * 25 + 44});
    };
}

Fitting timerBoard(const Picture& motif) {
    return [motif](Mount& mount) {
        const std::vector<Point> places = clockPlaces();
        const double size = std::min(mount.area.w * 0.22, mount.area.h * 0.5);
        mount.clip.put(Picture().recess(around(mount.area.at(0.5, 0.36), mount.area.w - 6, size + 22), ebony, 10))
            .untouchable();
        for (int clock = 1; clock <= TimerRules::clocks; ++clock) {
            const Point at = mount.area.at(places[clock - 1].x, places[clock - 1].y);
            ClipArt face;
            face.put(dialOf(clock).hitArea(circle({}, 50)));
            face.put(handClip(24, 7, ebony), TimerBox::handName(1)).untouchable();
            face.put(handClip(36, 4, ruby.darker(0.2)), TimerBox::handName(2)).untouchable();
            face.put(Picture().ball({}, 5, brass)).untouchable();
            mount.clip.put(face, TimerBox::clockName(clock)).at(at, size / 100);
        }
        const double low = mount.area.at(0, 0.8).y;
        for (int hand = 1; hand <= 2; ++hand) {
            ClipArt press(6);
            const Picture up = button(hand == 1 ? ebony.lighter(0.2) : ruby, "clockwise-rotation");
            press.put(up).on(1);
            for (int frame = 2; frame <= 6; ++frame) press.put(Picture().add(up, {0, 3}, 0.93)).on(frame);
            // A short hand and a long one say which hand each button moves.
            Picture label = Picture().plate(around({0, 44}, 56, 18), paper, 4, 1.2);
            label.add(tube(line({-18, 44}, hand == 1 ? Point{2, 44} : Point{18, 44}), hand == 1 ? 6 : 3.5,
                           hand == 1 ? ebony : ruby.darker(0.2)));
            press.put(label).untouchable();
            mount.clip.put(press, TimerBox::buttonName(hand)).at({mount.area.at(hand == 1 ? 0.2 : 0.4, 0).x, low});
        }
        ClipArt lever(2);
        const Picture base = Picture().plate(around({0, 18}, 64, 22), iron, 6);
        lever.put(Picture(base).add(tube(line({0, 16}, {-20, -30}), 9, steel)).ball({-20, -32}, 11, ruby)).on(1);
        lever.put(Picture(base).add(tube(line({0, 16}, {22, -26}), 9, steel)).ball({22, -28}, 11, emerald)).on(2);
        mount.clip.put(lever, TimerBox::handle).at({mount.area.at(0.8, 0).x, low});
        // Until the timetable has been read, the box's badge is veiled.
        ClipArt badge(2);
        const Picture shown = motifBadge(motif);
        badge.put(veiledBadge(motif)).on(1);
        badge.put(shown).on(2);
        mount.clip.put(badge, Lock::clueBadge).at({mount.area.at(0.6, 0).x, low}, 0.44).untouchable();
        const TimerRules& rules = mount.puzzle<TimerBox>().rules();
        mount.hint = timetable(rules, motif);
    };
}

Picture timetable(const TimerRules& rules, const Picture& motif) {
    Picture table;
    for (int clock = 1; clock <= TimerRules::clocks; ++clock) {
        const auto& [hour, minute] = rules.answer[clock - 1];
        const Point at{-165 + 110.0 * (clock - 1), 10};
        table.add(icon("steam-locomotive", ink.faded(0.75)), at + Point{0, -78}, 0.42);
        table.add(clockFace(hour, minute, clock), at, 0.95);
        // The same time in figures, as the departure board prints it.
        const int minutes = minute % 12 * 5;
        const std::string time = std::to_string(hour) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
        table.plate(around(at + Point{0, 66}, 70, 26), paper, 4, 1.2)
            .text(time, around(at + Point{0, 67}, 66, 24), {.size = 20, .color = ink, .face = Face::Sans});
    }
    return table.add(motifBadge(motif), {0, 116}, 0.44);
}

}  // namespace vantorels::levels::zik::level17
