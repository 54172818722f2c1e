// The faces of the studio's own two mechanisms.
#include "levels/qo/level10/art.h"
#include "levels/qo/level10/studio_puzzles.h"

namespace vantorels::levels::qo::level10 {

using namespace art;

namespace {

constexpr TextStyle label{.size = 17, .color = white, .face = Face::Sans};
constexpr TextStyle printed{.size = 15, .color = ink, .face = Face::Sans};

const Material kinds[]{ruby, sapphire, emerald, amber, amethyst, rose};

Picture pieceOfKind(int kind) {
    return Picture().add(shapes(6).at(kind - 1), Point{}, 0.42).outlined(circle({}, 26), kinds[kind - 1].base, 3);
}

Picture pushCap(const Material& cap, const Material& trim) {
    return Picture().dropShadow(circle({}, 24), 3).ball({}, 24, trim, 2).ball({}, 17, cap, 1.5);
}

}  // namespace

Fitting chuteBoard() {
    return [](Mount& mount) {
        const auto& machine = mount.puzzle<ChuteMachine>();
        const ChuteRules& rules = machine.rules();
        const Rect area = mount.area;
        Picture ground;
        ground.recess(area, ebony, 10);

        // The chart that the machine's makers printed on it: each piece's chute setting, and the setting that feeds
        // the hole into the ring.
        const Rect chart = around(area.at(0.79, 0.5), area.w * 0.36, area.h * 0.92);
        ground.plate(chart, paper, 6);
        const int rows = static_cast<int>(rules.releases.size()) + 1;
        for (int row = 0; row < rows; ++row) {
            const Rect line = chart.inset(8).cell(row, 1, rows);
            const bool fill = row == static_cast<int>(rules.releases.size());
            const std::vector<int>& setting = fill ? rules.fill : rules.releases[row].setting;
            if (fill)
                ground.icon("bottom-right-3d-arrow", around({line.x + 16, line.centre().y}, 26, 26), ink);
            else
                ground.add(pieceOfKind(rules.kindOf[rules.releases[row].piece - 2]), {line.x + 16, line.centre().y},
                           0.5);
            for (int at = 0; at < std::ssize(setting); ++at) {
                const Rect cell = around({line.x + 44 + 26.0 * at, line.centre().y}, 24, line.h - 4);
                ground.text(setting[at] == 0 ? "-" : std::to_string(setting[at]), cell, printed);
            }
        }
        mount.clip.put(ground);
        mount.hint = ground;

        // The four segments, each with its number showing, over their buttons.
        for (int at = 1; at <= std::ssize(rules.positions); ++at) {
            const Point centre = area.at(0.07 + 0.12 * (at - 1), 0.24);
            std::vector<Picture> faces;
            for (int position = 1; position <= rules.positions[at - 1]; ++position) {
                Picture face;
                face.ball({}, 28, steel, 2)
                    .add(Picture().column(box({-6, -28, 12, 40}, 4), copper, 1.5), Point{}, 1,
                         360.0 / rules.positions[at - 1] * (position - 1));
                face.ball({}, 12, iron).text(std::to_string(position), around({}, 20, 20), label);
                faces.push_back(face);
            }
            mount.clip.put(flipbook(faces), machine.segment(at)).at(centre);
            mount.clip.put(pushCap(kinds[at - 1], mount.trim), machine.button(at)).at(centre + Point{0, 50});
            mount.clip.put(Picture().text(std::to_string(at), around({}, 24, 20), label)).at(centre + Point{0, 80});
        }
        // The pieces wait in the hopper above, until they fall.
        for (int release = 1; release <= std::ssize(rules.releases); ++release) {
            const int kind = rules.kindOf[rules.releases[release - 1].piece - 2];
            mount.clip.put(pieceOfKind(kind), machine.piece(release))
                .at(area.at(0.06 + 0.09 * (release - 1), 0.08), 0.6);
        }
        // The hole, empty or holding a piece.
        std::vector<Picture> hole{Picture().ball({}, 30, iron, 2).fill(circle({}, 22), ink)};
        for (int piece = 2; piece <= 7; ++piece)
            hole.push_back(Picture(hole.front()).add(pieceOfKind(rules.kindOf[piece - 2]), Point{}, 0.8));
        const Point holeAt = area.at(0.1, 0.8);
        mount.clip.put(flipbook(hole), ChuteMachine::hole).at(holeAt);

        // The ring of sockets: a chalk outline of its kind while empty, the piece once filled.
        const Point ringAt = area.at(0.42, 0.74);
        std::vector<Picture> sockets;
        for (int kind = 1; kind <= ChuteRules::sockets; ++kind)
            sockets.push_back(Picture()
                                  .ball({}, 22, iron, 1.5)
                                  .add(shapes(6).at(kind - 1).silhouette(white.faded(0.45)), Point{}, 0.34));
        for (int kind = 1; kind <= ChuteRules::sockets; ++kind)
            sockets.push_back(Picture().ball({}, 22, iron, 1.5).add(pieceOfKind(kind), Point{}, 0.8));
        for (int socket = 1; socket <= ChuteRules::sockets; ++socket) {
            const Point at = ringAt + polar(62, 360.0 / ChuteRules::sockets * (socket - ChuteRules::sockets) + 180);
            mount.clip.put(flipbook(sockets), machine.socket(socket)).at(at).startsOn(socket);
        }
        ground.stroke(line(holeAt, ringAt + polar(62, 180)), copper.base, 6);
        mount.clip.put(Picture().stroke(line(holeAt, ringAt + polar(62, 180)), copper.base, 6)).at({});
        mount.clip
            .put(pushCap(silver, mount.trim).icon("clockwise-rotation", around({}, 26, 26), ink),
                 ChuteMachine::ringButton)
            .at(ringAt);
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
        mount.goal = goal;
        mount.hint = goal;
        mount.clip
            .put(
                flipbook({Picture().ball({}, 12, iron), Picture().glow(around({}, 50), lamplight).ball({}, 12, lemon)}),
                CounterPanel::secondStage)
            .at(area.at(0.5, 0.86));
        const Material caps[]{emerald, ruby};
        for (int at = 1; at <= std::ssize(rules.buttonFlags); ++at) {
            const Point centre = area.at(0.3 + 0.4 * (at - 1), 0.86);
            mount.clip
                .put(flipbook({pushCap(caps[at - 1], mount.trim),
                               Picture().add(pushCap(caps[at - 1].darker(0.3), mount.trim), Point{}, 0.88)}),
                     panel.button(at))
                .at(centre);
        }
    };
}

}  // namespace vantorels::levels::qo::level10
