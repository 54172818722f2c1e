#include "levels/zik/level26/puzzles.h"

#include "levels/common/play.h"

namespace vantorels::levels::zik::level26 {
namespace {

using stage::Clip;

// The tiles are laid out in two rows, 1 to 3 above 4 to 6; each ring lists its tiles in the way a picture travels.
RingRules mosaicRules() {
    return {.rings = {{1, 2, 5, 4}, {2, 3, 6, 5}}, .start = {6, 5, 4, 3, 2, 1}, .goal = inOrder(6)};
}

PathRules::Layout laid(std::initializer_list<PathRules::Target> pieces) {
    PathRules::Layout layout;
    layout.fill(PathRules::empty);
    layout[0] = 0;
    for (const PathRules::Target& piece : pieces) layout.at(piece.cell) = piece.piece;
    return layout;
}

const stage::Glow chosenGlow{.color = movie::rgb(0xFFFFFF), .blur = 10, .inner = true};

}  // namespace

MosaicTurn::MosaicTurn() : RingTurn(mosaicRules(), "n", {.tile = "i"}) {}

void MosaicTurn::showGoal(const Clip& clip) const {
    RingTurn::showGoal(clip);
    clip.find(handle).gotoAndStop(2);
    clip.find(lamp).gotoAndStop(2);
}

void MosaicTurn::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules().start);
    // The lamp over the handle lights, with a click, as soon as the picture is whole, so the handle is not pulled
    // blind.
    const auto light = [this, &board, &layout](bool sounded) {
        const bool whole = rules().solved(layout);
        if (whole && sounded) board.playsound(board.sounds().click);
        board.clip()[lamp].gotoAndStop(whole ? 2 : 1);
    };
    light(false);
    for (int ring = 1; ring <= std::ssize(rules().rings); ++ring) {
        board.scope().onClick(board.clip()[buttonName(ring)], [this, &board, &layout, ring, light] {
            layout = rules().turned(layout, ring);
            slideAround(board, rules().rings[ring - 1], [this, &board, &layout, light] {
                show(board.clip(), layout);
                light(true);
            });
        });
    }
    // The handle answers as soon as it is pressed, where the buttons turn on a whole click.
    const Clip lever = board.clip()[handle];
    board.scope().onPress(lever, [this, &board, &layout, lever] {
        if (!rules().solved(layout) || !board.solve()) board.refuse(lever);
    });
}

int PathRules::cellAt(int row, int column) {
    if (row < 0 || row >= side || column < 0 || column >= side) return 0;
    const bool middle = (row == 3 || row == 4) && (column == 3 || column == 4);
    if (middle) return 0;
    // The rows above the middle are whole; the two beside it lack two cells each.
    int cell = row * side + column + 1;
    if (row > 3 || (row == 3 && column > 4)) cell -= 2;
    if (row > 4 || (row == 4 && column > 4)) cell -= 2;
    return cell;
}

namespace {

// The row and column of each cell, counted from 0, by cell number.
struct Place {
    int row = -1;
    int column = -1;
};

const std::array<Place, PathRules::cells + 1>& places() {
    static const auto table = [] {
        std::array<Place, PathRules::cells + 1> found{};
        for (int row = 0; row < PathRules::side; ++row) {
            for (int column = 0; column < PathRules::side; ++column) {
                if (const int cell = PathRules::cellAt(row, column)) found[cell] = {row, column};
            }
        }
        return found;
    }();
    return table;
}

}  // namespace

int PathRules::row(int cell) {
    return cell < 1 || cell > cells ? -1 : places()[cell].row;
}

int PathRules::column(int cell) {
    return cell < 1 || cell > cells ? -1 : places()[cell].column;
}

int PathRules::next(int cell, Direction direction) {
    const int down = direction == Down ? 1 : direction == Up ? -1 : 0;
    const int across = direction == Right ? 1 : direction == Left ? -1 : 0;
    return cellAt(row(cell) + down, column(cell) + across);
}

const PathRules::Tray& PathRules::first() {
    static const Tray tray{.start = laid({{1, 4}, {8, 5}, {53, 2}, {60, 3}}),
                           .goal = {{4, 2}, {5, 3}, {56, 4}, {57, 5}}};
    return tray;
}

const PathRules::Tray& PathRules::second() {
    static const Tray tray{.start = laid({{1, 2}, {22, 3}, {55, 4}}), .goal = {{60, 2}, {56, 3}, {8, 4}}};
    return tray;
}

bool PathRules::solved(const Tray& tray, const Layout& layout) {
    for (const Target& target : tray.goal) {
        if (layout.at(target.cell) != target.piece) return false;
    }
    return true;
}

void FeedingTray::lay(const Clip& clip, const PathRules::Layout& layout, int board) {
    for (int cell = 1; cell <= PathRules::cells; ++cell) {
        const Clip shown = clip.find(cellName(cell));
        shown.gotoAndStop(layout[cell]);
        shown.setGlow(std::nullopt);
    }
    clip.find(targets).gotoAndStop(board);
}

void FeedingTray::showStart(const Clip& clip) const {
    lay(clip, PathRules::first().start, 1);
}

void FeedingTray::showGoal(const Clip& clip) const {
    PathRules::Layout layout = PathRules::second().start;
    layout.fill(PathRules::empty);
    for (const PathRules::Target& target : PathRules::second().goal) layout.at(target.cell) = target.piece;
    lay(clip, layout, 2);
}

void FeedingTray::play(Board& board) const {
    struct Tray {
        int board = 1;
        PathRules::Layout layout;
        int chosen = 0;  // the cell of the chosen piece; 0: none yet in this showing
        bool sliding = false;
    };
    const bool secondUp = board.is(firstDone);
    auto& tray = board.keep<Tray>(
        Tray{.board = secondUp ? 2 : 1, .layout = secondUp ? PathRules::second().start : PathRules::first().start});
    const Clip clip = board.clip();
    lay(clip, tray.layout, tray.board);
    // A board that is found already half done must be played out: the help is for the first only.
    if (secondUp) board.withdrawHelp();

    for (int cell = 1; cell <= PathRules::cells; ++cell) {
        board.scope().onPress(clip[cellName(cell)], [&tray, clip, cell] {
            if (tray.sliding) return;
            for (int other = 1; other <= PathRules::cells; ++other) clip[cellName(other)].setGlow(std::nullopt);
            // A tap on an empty cell lets the glow go, but the piece chosen before stays chosen.
            if (tray.layout[cell] == PathRules::empty) return;
            tray.chosen = cell;
            clip[cellName(cell)].setGlow(chosenGlow);
        });
    }

    const auto settle = [&board, &tray, clip] {
        tray.sliding = false;
        board.enabletrue();
        const PathRules::Tray& rules = tray.board == 1 ? PathRules::first() : PathRules::second();
        if (!PathRules::solved(rules, tray.layout)) return;
        if (tray.board == 2) {
            board.solve();
            return;
        }
        board.set(firstDone);
        tray = {.board = 2, .layout = PathRules::second().start};
        lay(clip, tray.layout, 2);
    };
    // One cell further, and the next step after its pause; the glow goes along with the piece it marks.
    auto step = std::make_shared<std::function<void(PathRules::Direction)>>();
    *step = [&board, &tray, clip, settle, weak = std::weak_ptr(step)](PathRules::Direction direction) {
        const int to = PathRules::next(tray.chosen, direction);
        if (to == 0 || tray.layout[to] != PathRules::empty) return settle();
        const bool glowing = clip[cellName(tray.chosen)].glowing();
        std::swap(tray.layout[to], tray.layout[tray.chosen]);
        clip[cellName(tray.chosen)].gotoAndStop(PathRules::empty);
        clip[cellName(tray.chosen)].setGlow(std::nullopt);
        clip[cellName(to)].gotoAndStop(tray.layout[to]);
        if (glowing) clip[cellName(to)].setGlow(chosenGlow);
        tray.chosen = to;
        board.scope().after(stepTime(direction), [weak, direction] {
            if (const auto next = weak.lock()) (*next)(direction);
        });
    };

    for (int direction = PathRules::Up; direction <= PathRules::Left; ++direction) {
        const Clip button = clip[buttonName(direction)];
        board.scope().onPress(button, [&board, &tray, button, direction, step] {
            if (tray.sliding) return;
            const auto way = static_cast<PathRules::Direction>(direction);
            const int to = tray.chosen == 0 ? 0 : PathRules::next(tray.chosen, way);
            if (to == 0 || tray.layout[to] != PathRules::empty) return board.refuse(button);
            // Nothing else answers until the piece has stopped.
            tray.sliding = true;
            board.enablefalse();
            board.scope().after(300ms, [step, way] { (*step)(way); });
        });
    }
}

}  // namespace vantorels::levels::zik::level26
