#include "levels/qo/level06/dam_puzzles.h"

#include <algorithm>
#include <utility>

namespace vantorels::levels::qo::level06 {

using stage::Clip;

// ---- Colour tally

void ColourTally::showGoal(const Clip& clip) const {
    clip.find(chipLamp).gotoAndStop(LampLit);
    for (int colour = 0; colour < std::ssize(colours); ++colour) {
        clip.find(counter(colour)).gotoAndStop(goal[colour] + 1);
        clip.find(toggle(colour, 1)).gotoAndStop(1);
        clip.find(toggle(colour, 2)).gotoAndStop(2);
    }
}

void ColourTally::play(Board& board) const {
    const Clip lamp = board.clip()[chipLamp];
    auto& counts = board.keep<std::array<int, 4>>();
    // Every count right but the chip not yet in: the lamp goes on asking for its chip, so that the counts are not read
    // as a solve; the next visit starts them afresh.
    const auto light = [&board, &counts, lamp] {
        lamp.gotoAndStop(board.powered() ? LampLit : counts == goal ? LampAsks : LampDark);
        for (int colour = 0; colour < std::ssize(colours); ++colour)
            board.clip()[counter(colour)].gotoAndStop(counterFrame(counts[colour], board.powered()));
    };
    light();
    board.follow(light);
    for (int colour = 0; colour < std::ssize(colours); ++colour) {
        for (int index = 1; index <= 2; ++index) {
            const Clip pressed = board.clip()[toggle(colour, index)];
            const Clip other = board.clip()[toggle(colour, 3 - index)];
            pressed.gotoAndStop(index);
            board.scope().onClick(pressed, [&board, &counts, colour, pressed, other, lamp, light] {
                // The sunk toggle of a pair says no: the one that stands up is the one to press.
                if (pressed.frame() == 2) return board.refuse(pressed);
                pressed.gotoAndStop(2);
                other.gotoAndStop(1);
                ++counts[colour];
                light();
                // A panel without its power says so at the first press, and at every one after it, as a thing not
                // ready: no one keys a whole code into a dead panel.
                if (!board.powered()) board.answerEarly(pressed);
                if (counts == goal && !board.solve(300ms)) board.refuse(lamp);
            });
        }
    }
}

// ---- Parity gates

int GateRules::fired(int gate, int first, int second, bool last) {
    const bool plusOut = gate == 1 ? plus(first) == plus(second) : plus(first) && plus(second);
    if (last) return plusOut ? LastPlus : LastMinus;
    return plusOut ? Plus : Minus;
}

void ParityGates::showGoal(const Clip& clip) const {
    for (int n = 1; n <= 6; ++n) clip.find(holder(n)).gotoAndStop(GateRules::Empty);
    for (int n = 1; n <= 4; ++n) clip.find(input(n)).gotoAndStop(GateRules::Empty);
    clip.find(output(1)).gotoAndStop(GateRules::LastPlus);
    clip.find(output(2)).gotoAndStop(GateRules::LastMinus);
    for (int gate = 1; gate <= 2; ++gate) {
        clip.find(tries(gate)).gotoAndStop(1 + GateRules::tries);
        clip.find(want(gate)).gotoAndStop(Met);
    }
}

void ParityGates::play(Board& board) const {
    struct Working {
        std::array<int, 2> left{GateRules::tries, GateRules::tries};
        int selected = 0;
        int dragged = 0;  // the holder that the finger went down on
    };
    Working& now = board.keep<Working>();
    const Clip clip = board.clip();
    const Clip ring = clip.find(selection);
    const auto select = [&now, clip, ring](int n) {
        now.selected = n;
        ring.setVisible(n != 0);
        if (n != 0) ring.setPosition(clip[holder(n)].position());
    };
    // A ball goes back to the first empty holder.
    const auto toPool = [clip](const Clip& from, int ball) {
        for (int n = 1; n <= 6; ++n) {
            const Clip place = clip[holder(n)];
            if (place.frame() != GateRules::Empty) continue;
            place.gotoAndStop(GateRules::plus(ball) ? GateRules::Plus : GateRules::Minus);
            from.gotoAndStop(GateRules::Empty);
            return;
        }
    };
    const auto arm = [&now, clip, select] {
        now.left = {GateRules::tries, GateRules::tries};
        select(0);
        for (int n = 1; n <= 6; ++n) clip[holder(n)].gotoAndStop(GateRules::pool[n - 1]);
        for (int n = 1; n <= 4; ++n) clip[input(n)].gotoAndStop(GateRules::Empty);
        for (int gate = 1; gate <= 2; ++gate) {
            clip[output(gate)].gotoAndStop(GateRules::Empty);
            clip[tries(gate)].gotoAndStop(1);
            clip[want(gate)].gotoAndStop(Pending);
        }
    };
    arm();

    const auto tapInput = [&board, &now, clip, select, toPool](const Clip& place) {
        const Clip chosen = now.selected == 0 ? Clip{} : clip[holder(now.selected)];
        if (place.frame() == GateRules::Empty && chosen && chosen.frame() != GateRules::Empty) {
            place.gotoAndStop(chosen.frame());
            chosen.gotoAndStop(GateRules::Empty);
        } else if (place.frame() != GateRules::Empty) {
            toPool(place, place.frame());
        }
        select(0);
    };
    for (int n = 1; n <= 6; ++n) {
        board.scope().onClick(clip[holder(n)], [select, n] { select(n); });
        board.scope().onPress(clip[holder(n)], [&now, n] { now.dragged = n; });
    }
    for (int n = 1; n <= 4; ++n) {
        const Clip place = clip[input(n)];
        board.scope().onClick(place, [tapInput, place] { tapInput(place); });
    }
    // A ball dragged from the pool and let go over an empty input goes in, as a tap on each would put it.
    board.scope().on(board.gameMc(), stage::Pointer::Release,
                     [&now, clip, select, tapInput](const stage::PointerEvent& event) {
                         const int from = std::exchange(now.dragged, 0);
                         if (from == 0) return;
                         for (int n = 1; n <= 4; ++n) {
                             const Clip place = clip[input(n)];
                             if (!place.touchableAt(event.position) || place.frame() != GateRules::Empty) continue;
                             select(from);
                             tapInput(place);
                             return;
                         }
                     });
    for (int gate = 1; gate <= 2; ++gate) {
        const Clip first = clip[input(2 * gate - 1)];
        const Clip second = clip[input(2 * gate)];
        const Clip out = clip[output(gate)];
        const Clip press = clip[button(gate)];
        board.scope().onClick(press, [&board, &now, clip, gate, first, second, out, press] {
            int& left = now.left[gate - 1];
            // A ball of an earlier round still in the output is what stops the gate: it flashes, not the button.
            if (left != 0 && out.frame() != GateRules::Empty) return board.refuse(out);
            if (first.frame() == GateRules::Empty || second.frame() == GateRules::Empty || left == 0) {
                board.refuse(press);
                return;
            }
            --left;
            clip[tries(gate)].gotoAndStop(1 + GateRules::tries - left);
            out.gotoAndStop(GateRules::fired(gate, first.frame(), second.frame(), left == 0));
            first.gotoAndStop(GateRules::Empty);
            second.gotoAndStop(GateRules::Empty);
            if (left == 0) clip[want(gate)].gotoAndStop(out.frame() == GateRules::wanted(gate) ? Met : Missed);
            if (GateRules::solved(clip[output(1)].frame(), clip[output(2)].frame())) board.solve(300ms);
        });
        board.scope().onClick(out, [&board, &now, gate, out, toPool] {
            if (now.left[gate - 1] == 0 || out.frame() == GateRules::Empty) {
                if (out.frame() != GateRules::Empty) board.refuse(out);
                return;
            }
            toPool(out, out.frame());
        });
    }
    board.scope().onClick(clip[reset], [arm] { arm(); });
}

// ---- Ball maze

const std::vector<MazeRules::Gate>& MazeRules::gates() {
    static const std::vector<Gate> all{{2, 1, {GreenKeys}},
                                       {2, 3, {GreenKeys, WhiteKeys}},
                                       {6, 1, {YellowKeys, OrangeKeys}},
                                       {6, 3, {YellowKeys, OrangeKeys}}};
    return all;
}

const std::vector<std::vector<int>>& MazeRules::keys() {
    static const std::vector<std::vector<int>> all{{14, 30, 51}, {28, 33}, {42, 47}, {9}};
    return all;
}

const std::vector<std::pair<int, MazeRules::Ball>>& MazeRules::goals() {
    static const std::vector<std::pair<int, Ball>> all{{5, Pink}, {11, Blue}, {13, Violet}};
    return all;
}

MazeRules::Board MazeRules::start() {
    Board board;
    board.fill(None);
    board[0] = Pink;
    board[21] = Violet;
    board[36] = Blue;
    board[49] = Green;
    board[54] = White;
    return board;
}

bool MazeRules::open(const Board& board, Group group) {
    return std::ranges::any_of(keys()[group], [&board](int cell) { return board[cell] != None; });
}

std::optional<int> MazeRules::moved(const Board& board, int cell, Move move) {
    if (cell < 0 || cell >= cells || board[cell] == None) return std::nullopt;
    const int row = cell / columns;
    const int column = cell % columns;
    const auto throughWall = [&](int leftColumn) {
        const auto gate =
            std::ranges::find_if(gates(), [&](const Gate& gate) { return gate.row == row && gate.left == leftColumn; });
        return gate != gates().end() &&
               std::ranges::all_of(gate->needs, [&](Group group) { return open(board, group); });
    };
    bool allowed = false;
    int target = cell;
    switch (move) {
        case Left:
            allowed = column > 0 && ((column != 2 && column != 4) || throughWall(column - 1));
            target = cell - 1;
            break;
        case Right:
            allowed = column < columns - 1 && ((column != 1 && column != 3) || throughWall(column));
            target = cell + 1;
            break;
        case Up:
            allowed = row > 0;
            target = cell - columns;
            break;
        case Down:
            allowed = row < rows - 1;
            target = cell + columns;
            break;
    }
    if (!allowed || board[target] != None) return std::nullopt;
    return target;
}

bool MazeRules::solved(const Board& board) {
    return std::ranges::all_of(goals(), [&board](const auto& goal) { return board[goal.first] == goal.second; });
}

const std::vector<MazeRules::Lesson>& MazeRules::lessons() {
    static const std::vector<Lesson> all = [] {
        const auto with = [](std::initializer_list<std::pair<int, Ball>> balls) {
            Board board;
            board.fill(None);
            for (const auto& [cell, ball] : balls) board[cell] = ball;
            return board;
        };
        // At the foot of the right strip, under the white ball; then the first gate, whose key is in its own row.
        return std::vector<Lesson>{
            {.before = with({{54, White}, {60, Pink}}), .chosen = 60, .move = Right, .top = 7, .left = 4, .height = 2},
            {.before = with({{14, Violet}, {15, Blue}}), .chosen = 15, .move = Right, .top = 2, .left = 0},
            {.before = with({{15, Blue}}), .chosen = 15, .move = Right, .top = 2, .left = 0}};
    }();
    return all;
}

const std::vector<std::vector<std::string>>& BallMaze::gatePictures() {
    static const std::vector<std::vector<std::string>> all{{"b1", "b2", "b3"}, {"y1", "y2"}, {"r1", "r2"}, {"w1"}};
    return all;
}

namespace {

void showMaze(const Clip& clip, const MazeRules::Board& board) {
    for (int index = 0; index < MazeRules::cells; ++index) clip.find(BallMaze::cell(index)).gotoAndStop(board[index]);
    for (int group = 0; group < std::ssize(BallMaze::gatePictures()); ++group) {
        const bool open = MazeRules::open(board, static_cast<MazeRules::Group>(group));
        for (const std::string& name : BallMaze::gatePictures()[group]) clip.find(name).gotoAndStop(open ? 2 : 1);
    }
}

}  // namespace

void BallMaze::showStart(const Clip& clip) const {
    showMaze(clip, MazeRules::start());
}

void BallMaze::showGoal(const Clip& clip) const {
    MazeRules::Board board;
    board.fill(MazeRules::None);
    for (const auto& [index, ball] : MazeRules::goals()) board[index] = ball;
    board[33] = MazeRules::White;
    board[42] = MazeRules::Green;
    showMaze(clip, board);
}

void BallMaze::play(Board& board) const {
    struct Working {
        MazeRules::Board balls = MazeRules::start();
        int selected = -1;
    };
    Working& now = board.keep<Working>();
    const Clip clip = board.clip();
    showMaze(clip, now.balls);
    const auto select = [&now, clip](int index) {
        if (now.selected >= 0) clip[cell(now.selected)][highlight].setVisible(false);
        now.selected = index;
        if (index >= 0) clip[cell(index)][highlight].setVisible(true);
    };
    for (int index = 0; index < MazeRules::cells; ++index) {
        clip[cell(index)][highlight].setVisible(false);
        board.scope().onClick(clip[cell(index)], [&now, select, index] {
            if (now.balls[index] != MazeRules::None) select(index);
        });
    }
    // An arrow pressed before any ball is chosen lights every ball a moment: one of them must be tapped first.
    const auto beckon = [&board, &now, clip] {
        const auto ringBalls = [&now, clip](bool lit) {
            for (int index = 0; index < MazeRules::cells; ++index)
                if (now.balls[index] != MazeRules::None)
                    clip[cell(index)][highlight].setVisible(lit || index == now.selected);
        };
        ringBalls(true);
        board.scope().after(1200ms, [ringBalls] { ringBalls(false); });
    };
    for (int move = 0; move < 4; ++move) {
        const Clip button = clip[arrow(move)];
        board.scope().onPress(button, [&board, &now, clip, select, beckon, button, move] {
            if (now.selected < 0) beckon();
            const auto target = now.selected < 0
                                    ? std::nullopt
                                    : MazeRules::moved(now.balls, now.selected, static_cast<MazeRules::Move>(move));
            if (!target) {
                board.refuse(button);
                return;
            }
            std::swap(now.balls[*target], now.balls[now.selected]);
            select(-1);
            showMaze(clip, now.balls);
            select(*target);
            if (MazeRules::solved(now.balls)) board.solve();
        });
    }
}

// ---- Letter pad

void LetterPad::showGoal(const Clip& clip) const {
    for (int n = 1; n <= shown; ++n)
        clip.find(place(n)).gotoAndStop(n <= std::ssize(answer) ? answer[n - 1] - 'A' + 2 : 1);
    clip.find(more).gotoAndStop(1);
    clip.find(accepted).gotoAndStop(2);
}

void LetterPad::play(Board& board) const {
    std::string& typed = board.keep<std::string>();
    const Clip clip = board.clip();
    const auto show = [&typed, clip] {
        const int skipped = std::max(0, static_cast<int>(typed.size()) - shown);
        for (int n = 1; n <= shown; ++n) {
            const int at = skipped + n - 1;
            clip[place(n)].gotoAndStop(at < std::ssize(typed) ? typed[at] - 'A' + 2 : 1);
        }
        clip[more].gotoAndStop(skipped > 0 ? 2 : 1);
    };
    show();
    clip[accepted].gotoAndStop(1);
    for (int letter = 1; letter <= 26; ++letter) {
        board.scope().onClick(clip[key(letter)], [&typed, show, letter] {
            typed += static_cast<char>('A' + letter - 1);
            show();
        });
    }
    board.scope().onClick(clip[reset], [&typed, show] {
        typed.clear();
        show();
    });
    board.scope().onClick(clip[ok], [&board, &typed, clip] {
        if (typed != answer || !board.solve(200ms))
            board.refuse(clip[ok]);
        else
            clip[accepted].gotoAndStop(2);
    });
}

}  // namespace vantorels::levels::qo::level06
