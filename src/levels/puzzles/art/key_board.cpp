#include "levels/puzzles/art/key_board.h"

#include <algorithm>
#include <optional>

#include "art/clues.h"
#include "levels/puzzles/press_sequence.h"

namespace vantorels::levels {
namespace {

using namespace art;

constexpr double headerHeight = 42;
constexpr double largestKey = 84;

// A key is drawn 100 units across and scaled into place.
Picture keyCap(const Picture& symbol, const KeyBoard& board, const Material& trim, bool down) {
    const Material cap = down ? board.keys.towards(gold.base, 0.55) : board.keys;
    const Point centre{0, down ? 2.0 : -3.0};
    Picture key;
    if (board.form == KeyBoard::Form::Round)
        key.ball({}, 48, trim.darker(0.15), 2).outlined(circle(centre, 40), roundLit(cap, around(centre, 96)), 2);
    else
        key.solid(box(around({0, 2}, 90, 88), 12), cap.darker(0.5)).plate(around(centre, 88, 84), cap, 11);
    return key.add(symbol, centre, 0.6);
}

// The key once it has been rightly pressed so many times: a pip for each along its foot.
Picture keyCounting(const Picture& symbol, const KeyBoard& board, const Material& trim, int presses) {
    Picture key = keyCap(symbol, board, trim, false);
    for (int pip = 0; pip < presses; ++pip) key.ball({12.0 * pip - 6.0 * (presses - 1), 33}, 4.5, emerald.lighter(), 1);
    return key;
}

// Up and down, or up and then one frame for each right press.
ClipArt keyFrames(const PressSequence& sequence, int button, const Picture& symbol, const KeyBoard& board,
                  const Material& trim) {
    std::vector<Picture> frames{keyCap(symbol, board, trim, false)};
    if (sequence.style().feedback != PressStyle::Feedback::Counts) {
        frames.push_back(keyCap(symbol, board, trim, true));
        return flipbook(frames);
    }
    for (int presses = 1; presses <= sequence.presses(button); ++presses)
        frames.push_back(keyCounting(symbol, board, trim, presses));
    return flipbook(frames);
}

// One frame for each number of right presses; one for a whole answer that opens nothing yet, where what it waits for
// is ringed in gold, so that it reads as "not yet" and never as wrong. Its lamps are dark then, whatever it waits for:
// all of them green says that the board has taken the code and opened, and a board that is still shut has not. A last
// frame is for a wrong press, whose lamps all burn red until the next press.
ClipArt lamps(int count, const Rect& row, const std::optional<Rect>& awaited, bool power) {
    const double pitch = std::min(24.0, (row.w - 12) / count);
    const Rect strip = around(row.centre(), pitch * count, 16);
    const int waiting = count + 2;
    const int wrong = waiting + 1;
    ClipArt clip(wrong);
    clip.put(Picture().recess(strip.inset(-6), ebony, 12));
    for (int index = 0; index < count; ++index) {
        const Point centre = strip.cell(index, count, 1).centre();
        const double cross = pitch * 0.14;
        clip.put(Picture().ball(centre, pitch * 0.33, iron.darker(), 1));
        clip.put(Picture()
                     .glow(around(centre, pitch * 1.5), emerald.light.faded(0.6))
                     .ball(centre, pitch * 0.33, emerald.lighter(), 1))
            .during(index + 2, waiting - 1);
        const Picture refused =
            Picture()
                .glow(around(centre, pitch * 1.5), ruby.light.faded(0.6))
                .ball(centre, pitch * 0.33, ruby.lighter(), 1)
                .stroke(line(centre + Point{-cross, -cross}, centre + Point{cross, cross}), white, 1.8)
                .stroke(line(centre + Point{cross, -cross}, centre + Point{-cross, cross}), white, 1.8);
        clip.put(refused).on(wrong);
    }
    if (awaited) {
        const double reach = std::max(awaited->w, awaited->h) * 0.45;
        clip.put(Picture()
                     .glow(awaited->inset(-reach), gold.light.faded(0.45))
                     .stroke(box(awaited->inset(-6), std::min(awaited->w, awaited->h) / 2 + 6), lemon.light, 3))
            .on(waiting);
    }
    if (awaited && power) {
        // The code was right, but the lamps are dark: a struck-out bolt beside the power says that it is missing.
        const double side = std::max(34.0, awaited->h * 1.1);
        const Rect bolt = around({awaited->x - side * 0.75, awaited->centre().y}, side);
        clip.put(Picture()
                     .glow(bolt.inset(-side * 0.3), ruby.light.faded(0.5))
                     .ball(bolt.centre(), side * 0.5, ebony, 1.5)
                     .icon("electric", bolt.inset(side * 0.14), lemon.base)
                     .stroke(circle(bolt.centre(), side * 0.46), ruby.light, 3.5)
                     .stroke(line(bolt.at(0.16, 0.84), bolt.at(0.84, 0.16)), ruby.light, 3.5))
            .on(waiting);
    }
    return clip;
}

std::vector<Rect> inGrid(int count, const KeyBoard& board, const Rect& room) {
    const auto sideFor = [&](int columns) {
        return std::min(
            {room.w / columns, room.h / ((count + columns - 1) / columns), board.size > 0 ? board.size : largestKey});
    };
    int columns = board.columns > 0 ? board.columns : count;
    for (int fewer = count - 1; board.columns == 0 && fewer >= 1; --fewer) {
        if (sideFor(fewer) > sideFor(columns) * 1.1) columns = fewer;
    }
    const int rows = (count + columns - 1) / columns;
    const double side = sideFor(columns);
    const Rect bank = around(room.centre(), side * columns, side * rows);
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const int missing = index / columns == rows - 1 ? rows * columns - count : 0;
        cells.push_back(bank.cell(index, columns, rows).moved({missing * side / 2, 0}));
    }
    return cells;
}

}  // namespace

Code sequenceOf(const LevelArt& art, const std::string& label, const Symbols& buttons, Picture motif) {
    for (const Fixture& fixture : art.declared(label).fixtures) {
        for (const Phase& phase : fixture.phases) {
            const auto* solve = std::get_if<Solve>(&phase.task);
            const auto* sequence = solve ? dynamic_cast<const PressSequence*>(solve->puzzle.get()) : nullptr;
            if (!sequence) continue;
            const PressRules& rules = sequence->rules();
            if (std::ssize(buttons) != rules.buttons)
                throw std::invalid_argument(label + " needs a symbol for each button");
            return {std::vector(rules.answer.size(), buttons), rules.answer, std::move(motif)};
        }
    }
    throw std::invalid_argument(label + " has no press sequence");
}

Fitting keyBoard(Code code, KeyBoard board) {
    return [code = std::move(code), board = std::move(board)](Mount& mount) {
        const auto& sequence = mount.puzzle<PressSequence>();
        if (code.answer != sequence.rules().answer)
            throw std::invalid_argument("the keys have another sequence's code");

        Rect room = mount.area.inset(8);
        Rect header{room.x, room.y - 6, room.w, headerHeight - 4};
        if (board.lamps || !code.motif.empty()) room = {room.x, room.y + headerHeight, room.w, room.h - headerHeight};
        std::optional<Rect> badge;
        if (!code.motif.empty()) {
            const double width = board.lamps ? std::min(header.w, 24.0 * code.size() + 12 + headerHeight) : header.h;
            header = around(header.centre(), width, header.h);
            badge = Rect{header.x, header.y, header.h, header.h};
            // A board that waits for a clue wears the clue's badge veiled until the clue has been found, whether its
            // keys take presses meanwhile or not.
            const Picture plain = motifBadge(code.motif);
            const double scale = badge->h / plain.bounds().h;
            const bool waits = !mount.task<Solve>().clue.empty();
            mount.clip.put(clueBadge(code.motif), Lock::clueBadge)
                .at(badge->centre() - plain.bounds().centre() * scale, scale)
                .startsOn(waits ? 1 : 2)
                .untouchable();
            header = {header.x + headerHeight, header.y, header.w - headerHeight, header.h};
        }
        if (!board.rule.empty()) {
            const Rect across = around(badge ? badge->centre() : header.centre(), room.w, header.h);
            mount.clip.put(Picture().fit(board.rule, across), KeyBoard::ruleName).untouchable();
        }
        if (board.lamps)
            mount.clip.put(lamps(code.size(), header, board.waitsOn ? board.waitsOn : badge, board.waitsForPower),
                           PressSequence::progress);

        std::vector<Rect> cells;
        for (const Point place : board.places)
            cells.push_back(around(room.at(place.x, place.y), board.size > 0 ? board.size : 56));
        if (cells.empty()) {
            cells = inGrid(sequence.rules().buttons, board, room);
            Rect bank = cells.front();
            for (const Rect& cell : cells) bank = bank.united(cell);
            mount.clip.put(Picture().plate(bank.inset(-8), mount.trim, 12).recess(bank.inset(-3), ebony, 9));
            if (!board.shuffle.empty()) {
                std::vector<Rect> shuffled;
                for (const int cell : board.shuffle) shuffled.push_back(cells.at(cell - 1));
                cells = std::move(shuffled);
            }
        }
        for (int index = 0; index < sequence.rules().buttons; ++index) {
            Picture symbol = code.dials.front().at(index);
            if (std::ranges::find(board.ringed, index + 1) != board.ringed.end())
                symbol.stroke(circle({}, 46), board.ring.base, 9);
            mount.clip.put(keyFrames(sequence, index + 1, symbol, board, mount.trim), sequence.buttonName(index + 1))
                .at(cells.at(index).centre(), cells.at(index).w / 100);
        }

        // The last key opens the board at once: the keys stand as they were pressed a moment first.
        mount.acted = std::max(mount.acted, mount.first + 12);

        const int columns = std::min(code.size(), 8);
        for (int step = 0; step < code.size(); ++step)
            mount.hint.add(keyCap(code.symbol(step), board, mount.trim, false),
                           {104.0 * (step % columns), 104.0 * (step / columns)});
    };
}

}  // namespace vantorels::levels
