#include "levels/zik/level16/board_art.h"

#include "art/kit.h"
#include "levels/zik/level16/blocks.h"
#include "levels/zik/level16/puzzles.h"

namespace vantorels::levels::zik::level16 {
namespace {

using namespace art;

Picture lamp(bool lit) {
    Picture picture;
    if (lit) picture.glow(around({}, 70), lemon.light.faded(0.6));
    return picture.ball({}, 17, lit ? lemon.lighter(0.3) : iron.darker(0.2), 2)
        .fill(circle({-5, -6}, 5), lit ? rgb(0xFFFFF0) : iron.base);
}

Picture key(const Picture& face, const Material& cap, bool down, double width = 46, double height = 40) {
    const Rect area = around({0, down ? 3.0 : 0.0}, width, height);
    Picture picture;
    if (!down) picture.plate(around({0, 4}, width, height), cap.darker(0.45), 7, 0);
    picture.plate(area, down ? cap.darker(0.15) : cap, 7, 1.5).fit(face, area.inset(9));
    return picture.hitArea(box(around({}, std::max(width, 42.0), std::max(height, 42.0))));
}

// A display place: blank, then the digits 0 to 9.
ClipArt displayPlace() {
    std::vector<Picture> faces;
    const Rect glass = around({}, 52, 72);
    const auto screen = [&glass] { return Picture().recess(glass, painted(0x10201A), 5); };
    faces.push_back(screen().text("–", glass, {.size = 40, .color = rgb(0x2A5A40)}));
    for (int digit = 0; digit <= 9; ++digit)
        faces.push_back(screen().text(std::to_string(digit), glass, {.size = 52, .color = rgb(0x7CFFB0)}));
    return flipbook(faces);
}

Picture arrowButton(BlockRules::Arrow arrow) {
    static constexpr std::array<double, 4> turns{180, 0, 270, 90};
    Picture button = Picture().ball({}, 20, ruby, 2);
    button.add(Picture().solid(svg("M-9-12L13 0L-9 12z"), paper, 1.5), {}, 1, turns.at(static_cast<int>(arrow)));
    return button.hitArea(box(around({}, 42)));
}

Rect onTray(const Area& area) {
    constexpr double sx = TrayOfBlocks::scaleX / BlockRules::unit;
    constexpr double sy = TrayOfBlocks::scaleY / BlockRules::unit;
    return {area.x * sx, area.y * sy, area.w * sx, area.h * sy};
}

}  // namespace

Fitting priceBoard(Picture motif) {
    return [motif = std::move(motif)](Mount& mount) {
        const Rect bank = around(mount.area.centre() + Point{0, 20}, 300, 150);
        mount.clip.put(Picture().plate(bank.inset(-8), mount.trim, 12).recess(bank, ebony, 10)).untouchable();
        Picture goal;
        for (int button = 1; button <= priceButtons; ++button) {
            const Point at = bank.cell(button - 1, priceButtons).centre();
            const Picture face = Picture().icon("gas-pump", around({}, 30), paper);
            mount.clip
                .put(flipbook({key(face, ruby, false, 54, 50), key(face, ruby, true, 54, 50)}), buttonName(button))
                .at(at + Point{0, 30});
            mount.clip.put(flipbook({lamp(false), lamp(true)}), lampName(button)).at(at + Point{0, -34}).untouchable();
            goal.add(lamp(true), {70.0 * (button - 1), 0});
        }
        mount.clip.put(motifBadge(motif)).at(bank.at(0, 0.5) + Point{-34, 0}, 0.5).untouchable();
        mount.goal = goal;
        mount.hint = goal;
    };
}

Fitting keypadBoard(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Point middle = mount.area.centre();
        const double k = std::min(1.0, std::min(mount.area.w / 230, mount.area.h / 300));
        const Rect panel = around(middle, 230 * k, 300 * k);
        mount.clip
            .put(Picture()
                     .plate(panel, steel.darker(0.2), 14 * k)
                     .recess(around(middle + Point{0, -112 * k}, 190 * k, 86 * k), ebony, 8 * k))
            .untouchable();
        for (int place = 1; place <= KeypadRules::places; ++place)
            mount.clip.put(displayPlace(), placeName(place)).at(middle + Point{60.0 * (place - 2), -112} * k, k);
        // 1 2 3 / 4 5 6 / 7 8 9 / reset 0 enter
        const auto keyAt = [&middle, k](int column, int row) {
            return middle + Point{62.0 * (column - 1), -30 + 50.0 * row} * k;
        };
        for (int digit = 0; digit <= 9; ++digit) {
            const Picture face = Picture().text(std::to_string(digit), around({}, 30), {.size = 30, .color = ink});
            const int index = digit == 0 ? 10 : digit - 1;
            mount.clip.put(flipbook({key(face, paper, false), key(face, paper, true)}), keyName(digit))
                .at(keyAt(index % 3, index / 3), k);
        }
        const Picture cross = Picture().icon("cancel", around({}, 26), paper);
        mount.clip.put(flipbook({key(cross, ruby, false), key(cross, ruby, true)}), resetKey).at(keyAt(0, 3), k);
        const Picture tick = Picture().icon("check-mark", around({}, 26), paper);
        mount.clip.put(flipbook({key(tick, emerald, false), key(tick, emerald, true)}), enterKey).at(keyAt(2, 3), k);
        // The keypad's badge is veiled until the note that gives its code has been read.
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge)
            .at(panel.at(1, 0) + Point{-6, 8} * k, 0.5 * k)
            .untouchable();
        mount.hint = clueRow(code);
    };
}

Picture blockFace(int block) {
    switch (block) {
        case 2: return icon("gas-pump", paper);
        case 5: return icon("car-wheel", paper);
        case 8: return icon("jerrycan", ink);
        default: return {};
    }
}

// A block that runs along its lane on one press wears a double chevron at the end it runs to; where it goes a single
// step a press, a single one, so that a block that creeps is not taken for one that is stuck.
Picture slideMarks(int block, const Rect& body) {
    const bool left = block == 2 || block == 5 || block == 8;
    const bool right = block == 5;
    const bool stepsRight = block == 2 || block == 8;
    Picture marks;
    const double h = body.h * 0.34;
    const Color colour = block == 8 ? ink : paper.base;
    const auto chevrons = [&marks, h, colour](Point tip, double toward, int count = 2) {
        for (const double offset : {0.0, h * 0.75}) {
            if (offset > 0 && count < 2) break;
            const Point at = tip + Point{-toward * offset, 0};
            marks.stroke(polyline({at + Point{-toward * h * 0.6, -h}, at, at + Point{-toward * h * 0.6, h}}), colour,
                         2.5);
        }
    };
    if (left) chevrons(body.at(0, 0.5) + Point{7, 0}, -1);
    if (right) chevrons(body.at(1, 0.5) + Point{-7, 0}, 1);
    if (stepsRight) chevrons(body.at(1, 0.5) + Point{-7, 0}, 1, 1);
    return marks;
}

// A plain block carries a small arrowhead at each side it can be pushed towards, so that a lane that looks open to it
// but that it cannot take is not mistaken for one.
Picture wayMarks(int block, const Rect& body) {
    Picture marks;
    const Color colour = pine.darker(0.35).base;
    const double size = 5;
    for (const BlockRules::Arrow way : BlockRules::ways(block)) {
        const Point tip = way == BlockRules::Left    ? body.at(0, 0.5) + Point{6, 0}
                          : way == BlockRules::Right ? body.at(1, 0.5) + Point{-6, 0}
                          : way == BlockRules::Up    ? body.at(0.5, 0) + Point{0, 6}
                                                     : body.at(0.5, 1) + Point{0, -6};
        const Point back = way == BlockRules::Left    ? Point{size, 0}
                           : way == BlockRules::Right ? Point{-size, 0}
                           : way == BlockRules::Up    ? Point{0, size}
                                                      : Point{0, -size};
        const Point side{back.y, back.x};
        marks.fill(polygon({tip, tip + back + side, tip + back - side}), colour);
    }
    return marks;
}

Fitting trayOfBlocks() {
    return [](Mount& mount) {
        const Point middle = mount.area.centre() + Point{0, 12};
        Picture tray;
        Rect whole{};
        for (const Area& part : BlockRules::floor()) {
            const Rect rect = onTray(part);
            whole = whole.w == 0 ? rect : whole.united(rect);
        }
        tray.dropShadow(box(whole.inset(-16), 12)).plate(whole.inset(-16), oak.darker(0.25), 12, 2.5);
        tray.recess(whole.inset(-6), oak.darker(0.55), 8);
        for (const Area& part : BlockRules::floor()) tray.recess(onTray(part), sandstone.darker(0.15), 2, 0);
        // The marks where the coloured blocks belong: a chalk outline of each, with its picture.
        const auto markOf = [](int block) {
            const Rect mark = onTray(BlockRules::home(block)).inset(3);
            return Picture()
                .stroke(box(mark, 5), paper.base, 3)
                .fit(blockFace(block).silhouette(paper.base), mark.inset(6));
        };
        Picture marks = Picture().add(markOf(2)).add(markOf(5)).add(markOf(8));
        mount.clip.put(Picture().add(tray).add(marks), "tray").at(middle).untouchable();
        const BlockRules::Layout start = BlockRules::start();
        for (int block = 1; block <= BlockRules::blocks; ++block) {
            const Rect body = onTray(BlockRules::body(block, start[block - 1]));
            const Material paint = block == 2 ? ruby : block == 5 ? sapphire : block == 8 ? lemon : pine;
            Picture piece;
            piece.dropShadow(box(body, 4), 3).plate(body, paint, 4, 1.5);
            const Picture face = blockFace(block);
            if (face.empty()) {
                piece.stroke(box(body.inset(4), 2), paint.darker(0.2).base, 1.5).add(wayMarks(block, body));
                mount.clip.put(Picture().add(piece, middle), TrayOfBlocks::blockName(block));
                continue;
            }
            piece.fit(face, body.inset(4)).add(slideMarks(block, body));
            // Home: the green rim of a piece in its place, as other boards show it.
            const Picture home = Picture(piece).stroke(box(body.inset(-1), 5), emerald.light, 4.5);
            mount.clip.put(flipbook({Picture().add(piece, middle), Picture().add(home, middle)}),
                           TrayOfBlocks::blockName(block));
        }
        // The arrows lie in the corner of the tray that no block reaches.
        const Point pad = middle + onTray({BlockRules::left, BlockRules::top + 6 * BlockRules::row,
                                           3 * BlockRules::column, 3 * BlockRules::row})
                                       .centre();
        const std::array<Point, 4> offsets{Point{-42, 0}, Point{42, 0}, Point{0, -40}, Point{0, 40}};
        for (const auto arrow : {BlockRules::Left, BlockRules::Right, BlockRules::Up, BlockRules::Down})
            mount.clip.put(arrowButton(arrow), TrayOfBlocks::arrowName(arrow))
                .at(pad + offsets.at(static_cast<int>(arrow)));
        Picture goal = Picture().add(tray);
        const BlockRules::Layout home = BlockRules::goal();
        for (const int block : {2, 5, 8}) {
            const Rect body = onTray(BlockRules::body(block, home[block - 1]));
            goal.plate(body,
                       block == 2   ? ruby
                       : block == 5 ? sapphire
                                    : lemon,
                       4, 1.5)
                .fit(blockFace(block), body.inset(4));
        }
        mount.goal = goal;
        mount.hint = goal;
    };
}

}  // namespace vantorels::levels::zik::level16
