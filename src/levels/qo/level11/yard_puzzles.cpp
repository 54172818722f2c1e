#include "levels/qo/level11/yard_puzzles.h"

#include <algorithm>

namespace vantorels::levels::qo::level11 {

using stage::Clip;

// ---- The keypad

void DigitPad::showGoal(const Clip& clip) const {
    for (int n = 1; n <= places(); ++n) clip.find(place(n)).gotoAndStop(code_[n - 1] - '0' + 2);
    clip.find(more).gotoAndStop(1);
    clip.find(accepted).gotoAndStop(2);
}

void DigitPad::play(Board& board) const {
    std::string& typed = board.keep<std::string>();
    const Clip clip = board.clip();
    const auto show = [this, &typed, clip] {
        for (int n = 1; n <= places(); ++n)
            clip[place(n)].gotoAndStop(n <= std::ssize(typed) ? typed[n - 1] - '0' + 2 : 1);
        clip[more].gotoAndStop(std::ssize(typed) > places() ? 2 : 1);
    };
    show();
    clip[accepted].gotoAndStop(1);
    for (int n = 1; n <= 10; ++n) {
        board.scope().onClick(clip[key(n)], [&typed, show, n] {
            typed += digit(n);
            show();
        });
    }
    board.scope().onClick(clip[reset], [&typed, show] {
        typed.clear();
        show();
    });
    board.scope().onClick(clip[enter], [this, &board, &typed, clip] {
        if (typed != code_ || !board.solve(200ms))
            board.refuse(clip[enter]);
        else
            clip[accepted].gotoAndStop(2);
    });
}

// ---- The symbol wheels

const std::array<WheelRules::Transfer, 6>& WheelRules::transfers() {
    // Wheel 1's piece 3 faces wheel 2's piece 6 across the left button; wheel 3's piece 6 faces wheel 2's piece 3
    // across the right one.
    static const std::array<Transfer, 6> all{
        {{3, 12, 3, 1}, {3, 12, 4, 2}, {3, 12, 2, 3}, {3, 12, 6, 5}, {18, 9, 5, 4}, {18, 9, 3, 6}}};
    return all;
}

WheelRules::Wheels WheelRules::start() {
    Wheels wheels{};
    for (int n = 0; n < 3 * pieces; ++n) wheels[n] = n % pieces + 1;
    return wheels;
}

WheelRules::Wheels WheelRules::turned(Wheels wheels, int wheel) {
    const auto first = wheels.begin() + (wheel - 1) * pieces;
    std::rotate(first, first + pieces - 1, first + pieces);
    return wheels;
}

std::optional<WheelRules::Wheels> WheelRules::transferred(const Wheels& wheels, int side) {
    for (const Transfer& transfer : transfers()) {
        if ((side == 1) != (transfer.outer == 3)) continue;
        if (wheels[transfer.outer - 1] != transfer.outerSymbol || wheels[transfer.inner - 1] != transfer.innerSymbol)
            continue;
        Wheels done = wheels;
        done[transfer.outer - 1] = lit + 1;
        done[transfer.inner - 1] = lit + transfer.innerSymbol;
        return done;
    }
    return std::nullopt;
}

bool WheelRules::solved(const Wheels& wheels) {
    return std::all_of(wheels.begin() + pieces, wheels.begin() + 2 * pieces, [](int picture) { return picture > lit; });
}

namespace {

void showWheels(const Clip& clip, const WheelRules::Wheels& wheels) {
    for (int n = 1; n <= std::ssize(wheels); ++n) clip.find(WheelPanel::piece(n)).gotoAndStop(wheels[n - 1]);
}

}  // namespace

void WheelPanel::showStart(const Clip& clip) const {
    showWheels(clip, WheelRules::start());
}

void WheelPanel::showGoal(const Clip& clip) const {
    WheelRules::Wheels wheels = WheelRules::start();
    for (int n = WheelRules::pieces; n < 2 * WheelRules::pieces; ++n) wheels[n] = WheelRules::lit + wheels[n];
    showWheels(clip, wheels);
}

void WheelPanel::play(Board& board) const {
    WheelRules::Wheels& wheels = board.keep<WheelRules::Wheels>(WheelRules::start());
    const Clip clip = board.clip();
    showWheels(clip, wheels);
    for (int wheel = 1; wheel <= 3; ++wheel) {
        board.scope().onClick(clip[turn(wheel)], [&wheels, clip, wheel] {
            wheels = WheelRules::turned(wheels, wheel);
            showWheels(clip, wheels);
        });
    }
    // The transfer buttons act as the finger comes down; the wheels turn at a whole tap.
    for (int side = 1; side <= 2; ++side) {
        board.scope().onPress(clip[sides[side - 1]], [&board, &wheels, clip, side] {
            const auto done = WheelRules::transferred(wheels, side);
            if (!done) {
                board.refuse(clip[sides[side - 1]]);
                return;
            }
            wheels = *done;
            showWheels(clip, wheels);
            if (WheelRules::solved(wheels)) board.solve(300ms);
        });
    }
}

// ---- The pair maze

const std::array<MazeRules::Pair, 4>& MazeRules::pairs() {
    static const std::array<Pair, 4> all{
        {{2, {32, 57}, {18, 38}}, {3, {17, 37}, {31, 52}}, {4, {4, 36}, {12, 33}}, {5, {16, 51}, {15, 27}}}};
    return all;
}

int MazeRules::next(int cell, Way way) {
    // Up, right, down and left of each cell; 0 is a wall.
    static constexpr std::array<std::array<int, 4>, cells> walls{{
        {0, 0, 10, 0},   {0, 3, 11, 0},   {0, 4, 12, 2},    {0, 5, 13, 3},    {0, 6, 14, 4},  {0, 7, 15, 5},
        {0, 0, 16, 6},   {0, 9, 18, 0},   {0, 10, 0, 8},    {1, 0, 19, 9},    {2, 12, 20, 0}, {3, 13, 0, 11},
        {4, 14, 0, 12},  {5, 15, 0, 13},  {6, 16, 0, 14},   {7, 0, 21, 15},   {0, 18, 0, 0},  {8, 0, 23, 17},
        {10, 0, 24, 0},  {11, 0, 25, 0},  {16, 22, 27, 0},  {0, 0, 28, 21},   {18, 0, 29, 0}, {19, 0, 30, 0},
        {20, 0, 32, 0},  {0, 27, 33, 0},  {21, 28, 34, 26}, {22, 0, 35, 27},  {23, 0, 0, 0},  {24, 31, 0, 0},
        {0, 32, 0, 30},  {25, 0, 0, 31},  {26, 34, 0, 0},   {27, 35, 36, 33}, {28, 0, 0, 34}, {34, 0, 42, 0},
        {0, 38, 44, 0},  {0, 39, 45, 37}, {0, 40, 0, 38},   {0, 0, 46, 39},   {0, 42, 48, 0}, {36, 0, 49, 41},
        {0, 0, 51, 0},   {37, 45, 0, 0},  {38, 0, 0, 44},   {40, 47, 0, 0},   {0, 0, 52, 46}, {41, 49, 0, 0},
        {42, 50, 0, 48}, {0, 51, 0, 49},  {43, 0, 53, 50},  {47, 0, 57, 0},   {51, 0, 0, 0},  {0, 55, 0, 0},
        {0, 56, 0, 54},  {0, 57, 0, 55},  {52, 58, 0, 56},  {0, 59, 0, 57},   {0, 60, 0, 58}, {0, 0, 0, 59},
    }};
    return walls[cell - 1][way];
}

MazeRules::Tokens MazeRules::start() {
    Tokens tokens{};
    for (int pair = 0; pair < 4; ++pair) {
        tokens[2 * pair] = pairs()[pair].start[0];
        tokens[2 * pair + 1] = pairs()[pair].start[1];
    }
    return tokens;
}

MazeRules::Tokens MazeRules::stepped(Tokens tokens, int token, int target) {
    if (target != 0 && std::ranges::find(tokens, target) == tokens.end()) tokens[token] = target;
    return tokens;
}

MazeRules::Tokens MazeRules::moved(Tokens tokens, int pair, Way way) {
    const int targetB = next(tokens[2 * pair + 1], way);
    tokens = stepped(tokens, 2 * pair, next(tokens[2 * pair], way));
    return stepped(tokens, 2 * pair + 1, targetB);
}

bool MazeRules::solved(const Tokens& tokens) {
    for (int pair = 0; pair < 4; ++pair) {
        const auto goal = pairs()[pair].goal;
        const int a = tokens[2 * pair];
        const int b = tokens[2 * pair + 1];
        if (!((a == goal[0] && b == goal[1]) || (a == goal[1] && b == goal[0]))) return false;
    }
    return true;
}

namespace {

void showTokens(const Clip& clip, const MazeRules::Tokens& tokens) {
    for (int n = 1; n <= MazeRules::cells; ++n) clip.find(PairMaze::cell(n)).gotoAndStop(1);
    for (int token = 0; token < std::ssize(tokens); ++token)
        clip.find(PairMaze::cell(tokens[token])).gotoAndStop(MazeRules::pairs()[token / 2].colour);
}

}  // namespace

void PairMaze::showStart(const Clip& clip) const {
    showTokens(clip, MazeRules::start());
    for (int pair = 1; pair <= 4; ++pair) clip.find(selector(pair)).gotoAndStop(1);
}

void PairMaze::showGoal(const Clip& clip) const {
    MazeRules::Tokens tokens{};
    for (int pair = 0; pair < 4; ++pair) {
        tokens[2 * pair] = MazeRules::pairs()[pair].goal[0];
        tokens[2 * pair + 1] = MazeRules::pairs()[pair].goal[1];
    }
    showTokens(clip, tokens);
    for (int pair = 1; pair <= 4; ++pair) clip.find(selector(pair)).gotoAndStop(1);
}

void PairMaze::play(Board& board) const {
    struct State {
        MazeRules::Tokens tokens = MazeRules::start();
        int chosen = 0;  // the pair, from 1; 0 for none
    };
    State& state = board.keep<State>();
    const Clip clip = board.clip();
    showStart(clip);
    for (int pair = 1; pair <= 4; ++pair) {
        board.scope().onClick(clip[selector(pair)], [&state, clip, pair] {
            state.chosen = state.chosen == pair ? 0 : pair;
            for (int other = 1; other <= 4; ++other) clip[selector(other)].gotoAndStop(other == state.chosen ? 2 : 1);
        });
    }
    // A pair is chosen at a whole tap, and moved as the finger comes down on an arrow.
    for (int way = 0; way < 4; ++way) {
        board.scope().onPress(clip[arrow(way)], [&board, &state, clip, way] {
            if (state.chosen == 0) {
                board.refuse(clip[arrow(way)]);
                return;
            }
            // Both targets are found before either token steps; the goal counts the moment it is met, even
            // halfway through a move.
            const int a = 2 * (state.chosen - 1);
            const auto direction = static_cast<MazeRules::Way>(way);
            const int targetB = MazeRules::next(state.tokens[a + 1], direction);
            const MazeRules::Tokens before = state.tokens;
            state.tokens = MazeRules::stepped(state.tokens, a, MazeRules::next(state.tokens[a], direction));
            const bool reached = MazeRules::solved(state.tokens);
            state.tokens = MazeRules::stepped(state.tokens, a + 1, targetB);
            if (state.tokens == before) {
                board.refuse(clip[arrow(way)]);
                return;
            }
            showTokens(clip, state.tokens);
            if (reached || MazeRules::solved(state.tokens)) board.solve(300ms);
        });
    }
}

}  // namespace vantorels::levels::qo::level11
