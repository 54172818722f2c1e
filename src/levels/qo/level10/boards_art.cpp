// The faces of the studio's own two mechanisms.
#include <cmath>
#include <numbers>

#include "levels/qo/level10/art.h"
#include "levels/qo/level10/studio_puzzles.h"

namespace vantorels::levels::qo::level10 {

using namespace art;

namespace {

constexpr TextStyle label{.size = 17, .color = white, .face = Face::Sans};
constexpr TextStyle printed{.size = 15, .color = ink, .face = Face::Sans};

const Material kinds[]{ruby, sapphire, emerald, amber, amethyst, rose};

// A piece wears its colour and, in white, the shape of the socket it fills.
Picture pieceOfKind(int kind) {
    return Picture().ball({}, 26, kinds[kind - 1], 1.5).add(shapes(6).at(kind - 1).silhouette(white), Point{}, 0.36);
}

Picture pushCap(const Material& cap, const Material& trim) {
    return Picture().dropShadow(circle({}, 24), 3).ball({}, 24, trim, 2).ball({}, 17, cap, 1.5);
}

Picture emptyHole() {
    return Picture().ball({}, 30, iron, 2).fill(circle({}, 22), ink);
}

// A segment's face: round its rim a numbered stud for each of its positions and no more, spread evenly over the
// whole turn, so that a dial of five plainly has fewer than one of six; the stud it is at is lit, its copper tab
// points there and its number stands large in the middle.
Picture segmentFace(int position, int positions) {
    constexpr double rim = 35;
    constexpr TextStyle studNumber{.size = 10, .color = ink, .face = Face::Sans};
    Picture face;
    const auto studAt = [positions](int stud) {
        const double angle = (360.0 * (stud - 1) / positions - 90) * std::numbers::pi / 180;
        return Point{rim * std::cos(angle), rim * std::sin(angle)};
    };
    face.ball({}, 30, steel, 2).stroke(circle({}, rim), ebony.dark.faded(0.7), 9);
    for (int stud = 1; stud <= positions; ++stud) {
        if (stud == position) continue;
        face.ball(studAt(stud), 6, silver, 1).text(std::to_string(stud), around(studAt(stud), 10, 10), studNumber);
    }
    face.add(Picture().column(box({-6, -30, 12, 40}, 4), copper, 1.5), Point{}, 1, 360.0 * (position - 1) / positions)
        .glow(around(studAt(position), 24), lemon.light)
        .ball(studAt(position), 7.5, lemon, 1.5)
        .text(std::to_string(position), around(studAt(position), 12, 12),
              {.size = 12, .color = ink, .face = Face::Sans})
        .ball({}, 13, iron)
        .text(std::to_string(position), around({}, 22, 22), label);
    return face;
}

// A setting in the chart: the number a segment must show, on a small face of its own, or a bare ring for any.
Picture settingFace(int position, double size) {
    if (position == 0) return Picture().stroke(circle({}, size * 0.42), ink.faded(0.45), size * 0.06);
    return Picture()
        .ball({}, size * 0.46, steel, 1)
        .text(std::to_string(position), around({}, size * 0.7, size * 0.7),
              {.size = size * 0.56, .color = ink, .face = Face::Sans});
}

// The ring at the end of the fill setting's row, as the machine's own ring looks, its turning button in the middle:
// the socket by the pipe lit, and in it the piece, if one is named.
Picture ringFed(int kind) {
    Picture ring;
    ring.stroke(circle({}, 20), ink.faded(0.5), 3).ball({}, 9, silver, 1);
    for (int socket = 0; socket < ChuteRules::sockets; ++socket) {
        const double angle = 60.0 * socket * std::numbers::pi / 180;
        const Point at{-20 * std::cos(angle), 20 * std::sin(angle)};
        if (socket == 0) ring.glow(around(at, 30), lemon.light);
        ring.ball(at, 8, socket == 0 ? copper : iron, 1);
        if (socket == 0 && kind != 0) ring.add(pieceOfKind(kind), at, 0.3);
    }
    return ring;
}

template <typename Paint>
Picture arrowTo(double degrees, double size, const Paint& paint) {
    return Picture().add(Picture().icon("plain-arrow", around({}, size), paint), Point{}, 1, degrees);
}

// Round a face that a press would now work: a lit ring that leaves the face itself plain, and the tap cue, which
// shows when the player hesitates.
ClipArt readyCue(double radius) {
    ClipArt cue;
    cue.put(Picture()
                .stroke(circle({}, radius + 3), lemon.light.faded(0.45), 12)
                .stroke(circle({}, radius), lemon.base, 4))
        .untouchable();
    cue.put(tapCue(), std::string(tapCueName)).at({radius * 0.3, radius * 0.3}).hidden().untouchable();
    return cue;
}

Picture heldPiece(int kind) {
    return Picture(emptyHole()).add(pieceOfKind(kind), Point{}, 0.8);
}

}  // namespace

std::vector<Picture> chuteHints(const ChuteRules& rules) {
    const int segments = static_cast<int>(rules.positions.size());
    // The segments as a step wants them, each that matters ringed; one that may stand anywhere is a bare ring.
    const auto setTo = [&](const std::vector<int>& setting) {
        Picture faces;
        for (int at = 0; at < segments; ++at) {
            const Point place{100.0 * at, 0};
            if (setting[at] == 0) {
                faces.add(settingFace(0, 60), place);
                continue;
            }
            faces.add(segmentFace(setting[at], rules.positions[at]), place).stroke(circle(place, 44), lemon.dark, 5);
        }
        return faces;
    };
    const Point after{100.0 * segments - 10, 0};
    std::vector<Picture> steps;
    for (int at = 0; at < std::ssize(rules.releases); ++at) {
        const ChuteRules::Release& release = rules.releases[at];
        // A press on the face of the segment under the piece lets it fall: the hand presses it.
        const Point pressedOn{100.0 * (rules.chuteOf(at) - 1) + 12, 14};
        const int kind = rules.kindOf.at(release.piece - 2);
        steps.push_back(lookHint(Picture(setTo(release.setting))
                                     .add(ui::pointingHand(0.9), pressedOn)
                                     .add(arrowTo(-90, 44, ink), after)
                                     .add(heldPiece(kind), after + Point{80, 0}, 1.3)));
        // Then into its socket: the fill setting, the ring turned until that socket is at the pipe, and a press on
        // the hole.
        steps.push_back(lookHint(Picture(setTo(rules.fill))
                                     .add(heldPiece(kind), after + Point{20, 0}, 1.1)
                                     .add(ui::pointingHand(0.9), after + Point{32, 14})
                                     .add(arrowTo(-90, 40, ink), after + Point{100, 0})
                                     .add(ringFed(kind), after + Point{200, 0}, 2.2)));
    }
    return steps;
}

Fitting chuteBoard() {
    return [](Mount& mount) {
        const auto& machine = mount.puzzle<ChuteMachine>();
        const ChuteRules& rules = machine.rules();
        const Rect area = mount.area;
        const double scale = std::min(area.w / 520, area.h / 360);
        const auto at = [&](double across, double down) { return area.at(across, down); };
        Picture ground;
        ground.recess(area, ebony, 10);

        // The chart that the machine's makers printed on it: the setting that lets each piece fall into the hole,
        // and the setting in which the hole empties into the ring. Each row is a clip of its own, which lights when a
        // tap asks what it says.
        const Rect chart{area.x + area.w * 0.6, area.y + area.h * 0.04, area.w * 0.38, area.h * 0.92};
        ground.plate(chart, paper, 6);
        const int rows = static_cast<int>(rules.releases.size()) + 1;
        std::vector<Picture> chartRows;
        for (int row = 0; row < rows; ++row) {
            const Rect line = chart.inset(6).cell(row, 1, rows);
            const bool fill = row == static_cast<int>(rules.releases.size());
            const std::vector<int>& setting = fill ? rules.fill : rules.releases[row].setting;
            const double size = line.h / 64;
            const Point first{line.x + line.w * 0.1, line.centre().y};
            const Point last{line.x + line.w * 0.9, line.centre().y};
            Picture shown;
            shown.fill(box(line.inset(1), 4), paper.base.faded(0.01));
            if (fill) {
                ground.stroke(art::line({line.x, line.y}, {line.x + line.w, line.y}), ink.faded(0.5), 1.5);
                // As large as the holes and pieces of the rows above, so that it reads as one of them.
                shown.add(emptyHole(), first, size * 0.86).add(ringFed(0), last, size * 1.1);
            } else {
                shown.add(pieceOfKind(rules.kindOf[rules.releases[row].piece - 2]), first, size)
                    .add(emptyHole(), last, size * 0.8);
            }
            shown.add(arrowTo(-90, 26, ink), {line.x + line.w * 0.76, line.centre().y}, size);
            const auto faceAt = [&](int place) {
                return Point{line.x + line.w * (0.27 + 0.13 * place), line.centre().y};
            };
            for (int place = 0; place < std::ssize(setting); ++place)
                shown.add(settingFace(setting[place], std::min(line.h * 0.8, line.w * 0.125)), faceAt(place));
            // What to tap once the dials read so: the last dial of the row, or the hole to empty it.
            const Point tapped = fill ? first : faceAt(rules.chuteOf(row) - 1);
            shown.add(ui::pointingHand(size * 0.42), tapped + Point{5 * size, 7 * size});
            chartRows.push_back(shown);
        }
        // The way a piece goes: from the hopper through the segments into the hole, and along the pipe into the ring.
        const int segments = static_cast<int>(rules.positions.size());
        const auto segmentX = [](int segment) { return 0.075 + 0.15 * (segment - 1); };
        for (int segment = 1; segment <= segments; ++segment)
            ground.add(arrowTo(0, 22, brass), at(segmentX(segment), 0.165), scale);
        ground.add(arrowTo(0, 30, brass), at(segmentX(1), 0.645), scale);
        mount.clip.put(ground);
        for (int row = 1; row <= rows; ++row) mount.clip.put(chartRows[row - 1], machine.rule(row)).untouchable();

        // Each piece waits over the last segment that its setting names: that segment lets it fall.
        const auto chuteOf = [&rules](int release) { return rules.chuteOf(release - 1); };
        for (int release = 1; release <= std::ssize(rules.releases); ++release) {
            const int kind = rules.kindOf[rules.releases[release - 1].piece - 2];
            int sharing = 0;
            int before = 0;
            for (int other = 1; other <= std::ssize(rules.releases); ++other) {
                if (chuteOf(other) != chuteOf(release)) continue;
                ++sharing;
                if (other < release) ++before;
            }
            const double across = segmentX(chuteOf(release)) + 0.034 * (2 * before - (sharing - 1));
            mount.clip.put(Picture().glow(around({}, 96), lemon.light), machine.pieceReady(release))
                .at(at(across, 0.075), 0.56 * scale)
                .hidden()
                .untouchable();
            mount.clip.put(pieceOfKind(kind), machine.piece(release)).at(at(across, 0.075), 0.56 * scale);
        }
        // The four segments, each with its number showing, over the buttons that turn them on.
        for (int segment = 1; segment <= segments; ++segment) {
            std::vector<Picture> faces;
            for (int position = 1; position <= rules.positions[segment - 1]; ++position)
                faces.push_back(segmentFace(position, rules.positions[segment - 1]));
            mount.clip.put(flipbook(faces), machine.segment(segment)).at(at(segmentX(segment), 0.3), scale);
            mount.clip.put(readyCue(46), machine.segmentReady(segment))
                .at(at(segmentX(segment), 0.3), scale)
                .hidden()
                .untouchable();
            mount.clip
                .put(pushCap(steel, mount.trim).icon("clockwise-rotation", around({}, 24, 24), ink),
                     machine.button(segment))
                .at(at(segmentX(segment), 0.48), scale);
        }
        // The hole, empty or holding a piece, piped to the socket that it feeds.
        std::vector<Picture> hole{emptyHole()};
        for (int piece = 2; piece <= 7; ++piece)
            hole.push_back(Picture(hole.front()).add(pieceOfKind(rules.kindOf[piece - 2]), Point{}, 0.8));
        const Point holeAt = at(segmentX(1), 0.81);
        const Point ringAt = at(0.39, 0.77);
        const double radius = 62 * scale;
        const Point fedAt = ringAt + Point{-radius, 0};
        mount.clip.put(Picture().stroke(line(holeAt, fedAt), copper.base, 8 * scale));
        mount.clip.put(flipbook(hole), ChuteMachine::hole).at(holeAt, scale);
        mount.clip.put(readyCue(36), ChuteMachine::holeReady).at(holeAt, scale).hidden().untouchable();

        // The ring of sockets: a pale outline of its kind while empty, the piece once filled.
        std::vector<Picture> sockets;
        for (int kind = 1; kind <= ChuteRules::sockets; ++kind)
            sockets.push_back(Picture()
                                  .ball({}, 24, iron, 1.5)
                                  .add(shapes(6).at(kind - 1).silhouette(white.faded(0.45)), Point{}, 0.36));
        for (int kind = 1; kind <= ChuteRules::sockets; ++kind)
            sockets.push_back(Picture().ball({}, 24, iron, 1.5).add(pieceOfKind(kind), Point{}, 0.8));
        const auto socketAt = [](Point centre, double ringRadius, int socket) {
            // The fed socket is the one nearest the hole, and the ring turns clockwise.
            const double angle = (180 + 60.0 * (socket - ChuteRules::sockets)) * std::numbers::pi / 180;
            return centre + Point{ringRadius * std::cos(angle), ringRadius * std::sin(angle)};
        };
        for (int socket = 1; socket <= ChuteRules::sockets; ++socket)
            mount.clip.put(flipbook(sockets), machine.socket(socket))
                .at(socketAt(ringAt, radius, socket), scale)
                .startsOn(socket);
        mount.clip
            .put(pushCap(silver, mount.trim).icon("clockwise-rotation", around({}, 26, 26), ink),
                 ChuteMachine::ringButton)
            .at(ringAt, scale);

        mount.hint = chuteHints(rules).front();

        // The goal: the ring as it stands empty, and beyond the arrow every socket of it filled with its piece.
        const auto ringOf = [&](int frames) {
            Picture ring;
            ring.ball({}, 24, silver, 2);
            for (int socket = 1; socket <= ChuteRules::sockets; ++socket)
                ring.add(sockets[frames + socket - 1], socketAt({}, 62, socket));
            return ring;
        };
        // Beneath it the rule of the hole: with the segments at the fill setting and the piece's own socket at the
        // pipe, a tap on the hole sends the piece along the pipe into it.
        const int kind = rules.kindOf.at(rules.releases.front().piece - 2);
        Picture fill;
        for (int place = 0; place < segments; ++place)
            fill.add(settingFace(rules.fill[place], 50), Point{52.0 * place, 0});
        const Point holeOn{52.0 * segments + 30, 0};
        fill.add(heldPiece(kind), holeOn, 1.2)
            .add(ui::pointingHand(0.9), holeOn + Point{12, 14})
            .add(arrowTo(-90, 40, ink), holeOn + Point{84, 0})
            .add(ringFed(kind), holeOn + Point{170, 0}, 2);
        mount.goal = Picture()
                         .add(ringOf(0), Point{-110, -60}, 0.56)
                         .add(arrowTo(0, 44, ink), Point{-20, -60})
                         .add(ringOf(ChuteRules::sockets), Point{90, -60})
                         .add(fill, Point{-200, 80});
    };
}

Fitting counterBoard() {
    return [](Mount& mount) {
        const auto& panel = mount.puzzle<CounterPanel>();
        const CounterRules& rules = panel.rules();
        const Rect area = mount.area;
        mount.clip.put(Picture().recess(area, ebony, 10));
        Picture goal;
        for (int at = 1; at <= std::ssize(rules.values); ++at) {
            const Point centre = area.at(0.14 + 0.18 * (at - 1), 0.3);
            std::vector<Picture> faces;
            for (int value = 1; value <= rules.values[at - 1]; ++value)
                faces.push_back(Picture()
                                    .recess(around({}, 46, 56), paper, 4)
                                    .text(std::to_string(value), around({}, 40, 44), {.size = 34, .color = ink}));
            mount.clip.put(flipbook(faces), panel.counter(at)).at(centre);
            mount.clip.put(pushCap(steel, mount.trim), panel.stepper(at)).at(centre + Point{0, 58});
            goal.recess(around(centre, 46, 56), paper, 4)
                .text(std::to_string(rules.goal[at - 1]), around(centre, 40, 44), {.size = 34, .color = ink});
        }
        // Both buttons are wired to the lamp, and each shows a tick once pressed: the panel opens when both do.
        const Material caps[]{emerald, ruby};
        const auto buttonAt = [&](int at) { return area.at(0.3 + 0.4 * (at - 1), 0.86); };
        const auto pressed = [&](int at) {
            return Picture()
                .glow(around({}, 70), caps[at - 1].light)
                .add(pushCap(caps[at - 1].darker(0.3), mount.trim), Point{}, 0.88)
                .icon("check-mark", around({}, 22), white);
        };
        Picture wiring;
        for (int at = 1; at <= std::ssize(rules.buttonFlags); ++at)
            wiring.stroke(line(area.at(0.5, 0.86), buttonAt(at)), copper.base, 4);
        mount.clip.put(wiring);
        // Between the two ticked buttons of the goal a plus: both are wanted, and neither comes first.
        for (int at = 1; at <= std::ssize(rules.buttonFlags); ++at) goal.add(pressed(at), buttonAt(at));
        goal.add(Picture().stroke(svg("M-18 0H18M0-18V18"), ink, 7), area.at(0.5, 0.86));
        mount.goal = goal;
        mount.hint = goal;
        mount.clip
            .put(
                flipbook({Picture().ball({}, 12, iron), Picture().glow(around({}, 50), lamplight).ball({}, 12, lemon)}),
                CounterPanel::secondStage)
            .at(area.at(0.5, 0.86));
        for (int at = 1; at <= std::ssize(rules.buttonFlags); ++at)
            mount.clip.put(flipbook({pushCap(caps[at - 1], mount.trim), pressed(at)}), panel.button(at))
                .at(buttonAt(at));
    };
}

art::Code selectorCode(const LevelArt& art, const art::Symbols& faces, art::Picture motif) {
    const SelectorRules& rules = art.puzzle<Selector>("zoom46").rules();
    if (std::ssize(faces) != rules.faces) throw std::invalid_argument("the selector needs a symbol for each face");
    return {std::vector(rules.answer.size(), faces), rules.answer, std::move(motif)};
}

Fitting selectorBoard(art::Code code) {
    return [code = std::move(code)](Mount& mount) {
        const auto& selector = mount.puzzle<Selector>();
        const SelectorRules& rules = selector.rules();
        const Rect area = mount.area;
        const art::Symbols& faces = code.dials.front();
        mount.clip.put(Picture().recess(area, ebony, 10));

        // The window shows the symbol chosen; the arrows either side of it step through the symbols.
        const Point windowAt = area.at(0.5, 0.36);
        std::vector<Picture> shown;
        for (const Picture& face : faces)
            shown.push_back(Picture().recess(around({}, 104, 104), paper, 5).add(face, Point{}, 0.75));
        mount.clip.put(flipbook(shown), Selector::window).at(windowAt).untouchable();
        // At either end of the symbols the arrow that cannot go further is dimmed.
        const auto arrow = [&mount](double turn) {
            const auto cap = [&](const Material& metal, const auto& paint) {
                return pushCap(metal, mount.trim)
                    .add(Picture().icon("plain-arrow", around({}, 30), paint), Point{}, 1, turn);
            };
            return flipbook({cap(steel, ink), cap(iron.darker(0.3), ink.faded(0.3))});
        };
        mount.clip.put(arrow(90), Selector::back).at(windowAt + Point{-110, 0});
        mount.clip.put(arrow(-90), Selector::forward).at(windowAt + Point{110, 0});
        mount.clip.put(pushCap(emerald, mount.trim).icon("check-mark", around({}, 30, 30), ink), Selector::ok)
            .at(windowAt + Point{0, 92});

        // A numbered slot for each step of the order, which fills with the symbol confirmed in its turn. Each lamp
        // belongs to its symbol, so it stands at the slot of that symbol's step.
        constexpr TextStyle stepNumber{.size = 20, .color = paper.light, .face = Face::Sans};
        for (int step = 1; step <= std::ssize(rules.answer); ++step) {
            const int face = rules.answer[step - 1];
            const Point at = area.at(0.12 + 0.76 * (step - 1) / std::max<int>(1, std::ssize(rules.answer) - 1), 0.88);
            const Picture symbol = faces.at(face - 1);
            mount.clip
                .put(flipbook({Picture()
                                   .recess(around({}, 44, 44), ebony.darker(0.3), 4)
                                   .text(std::to_string(step), around({}, 30, 30), stepNumber),
                               Picture()
                                   .glow(around({}, 64), lamplight)
                                   .recess(around({}, 44, 44), paper, 4)
                                   .add(symbol, Point{}, 0.36)}),
                     selector.lamp(face))
                .at(at)
                .untouchable();
        }

        // The plate's badge, on the panel that its order is for, veiled until the plate is found.
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge).at(area.at(0.1, 0.14), 0.5).untouchable();

        mount.hint = selectorOrder(code);
    };
}

Picture selectorOrder(const art::Code& code) {
    constexpr TextStyle numbered{.size = 24, .color = ink, .face = Face::Sans};
    Picture order;
    for (int step = 0; step < code.size(); ++step) {
        const Point at{104.0 * step, 0};
        order.recess(around(at, 96, 96), paper, 4)
            .add(code.symbol(step), at, 0.7)
            .text(std::to_string(step + 1), around(at + Point{0, 70}, 40, 30), numbered);
        if (step + 1 < code.size())
            order.add(Picture().icon("plain-arrow", around({}, 18), ink.faded(0.6)), at + Point{52, 70}, 1, -90);
    }
    return order;
}

}  // namespace vantorels::levels::qo::level10
