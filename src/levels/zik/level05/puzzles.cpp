#include "levels/zik/level05/puzzles.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vantorels::levels::zik::level05 {
namespace {

using stage::Clip;

constexpr stage::Glow whiteGlow{.blur = 10};
constexpr stage::Glow landingGlow{.color = movie::rgb(0xFFD75E), .blur = 9, .inner = true};

bool fits(JumpRules::Over needs, int jumping, int jumped) {
    switch (needs) {
        case JumpRules::Over::Other: return jumped != Hole && jumped != jumping;
        case JumpRules::Over::Brass: return jumped == Brass;
        case JumpRules::Over::Steel: return jumped == Steel;
        case JumpRules::Over::Any: return jumped != Hole;
    }
    return false;
}

// The lines drawn on the board are the jumps that the rules know of, one line for a jump either way, so that no line
// offers a jump that is never allowed.
Links landings() {
    Links links(23);
    for (const JumpRules::Jump& jump : JumpRules::jumps()) links[jump.from - 1].push_back(jump.to);
    return links;
}

}  // namespace

// ---- Jumps

const std::vector<JumpRules::Jump>& JumpRules::jumps() {
    using enum Over;
    static const std::vector<Jump> all{
        {1, 2, 3, Other},    {1, 6, 11, Any},     {2, 3, 4, Any},      {3, 2, 1, Brass},    {3, 7, 11, Brass},
        {3, 8, 13, Brass},   {4, 3, 2, Any},      {4, 8, 12, Steel},   {5, 4, 3, Brass},    {6, 7, 8, Other},
        {6, 11, 16, Steel},  {7, 8, 9, Other},    {7, 11, 15, Other},  {7, 12, 17, Other},  {8, 7, 6, Other},
        {8, 12, 16, Other},  {8, 13, 18, Other},  {9, 13, 17, Other},  {10, 11, 12, Other}, {11, 6, 1, Any},
        {11, 12, 13, Brass}, {11, 15, 19, Brass}, {11, 16, 21, Brass}, {12, 7, 2, Any},     {12, 11, 10, Steel},
        {12, 13, 14, Steel}, {12, 16, 20, Steel}, {12, 17, 22, Steel}, {13, 8, 3, Other},   {13, 9, 5, Brass},
        {13, 12, 11, Any},   {13, 17, 21, Other}, {13, 18, 23, Brass}, {14, 9, 4, Other},   {14, 13, 12, Steel},
        {15, 11, 7, Steel},  {15, 16, 17, Other}, {16, 11, 6, Steel},  {16, 12, 8, Other},  {16, 17, 18, Other},
        {17, 12, 7, Other},  {17, 13, 9, Other},  {17, 16, 15, Other}, {18, 13, 8, Steel},  {18, 17, 16, Other},
        {20, 21, 22, Any},   {21, 16, 11, Brass}, {21, 17, 13, Other}, {21, 20, 19, Brass}};
    return all;
}

Layout JumpRules::start() {
    return {1, 1, 1, 1, 1, 2, 3, 2, 1, 1, 3, 2, 3, 2, 2, 3, 1, 1, 1, 1, 3, 1, 1};
}

std::vector<Layout> JumpRules::goals() {
    Layout centre(23, Hole);
    centre[12 - 1] = Brass;
    Layout top(23, Hole);
    top[3 - 1] = Steel;
    return {centre, top};
}

std::optional<int> JumpRules::over(const Layout& layout, int from, int to) {
    const int jumping = layout[from - 1];
    if (jumping == Hole || layout[to - 1] != Hole) return {};
    for (const Jump& jump : jumps()) {
        if (jump.from == from && jump.to == to && fits(jump.needs, jumping, layout[jump.over - 1])) return jump.over;
    }
    return {};
}

std::vector<int> JumpRules::landings(const Layout& layout, int from) {
    std::vector<int> holes;
    for (const Jump& jump : jumps()) {
        if (jump.from == from && over(layout, from, jump.to)) holes.push_back(jump.to);
    }
    return holes;
}

int JumpRules::between(int from, int to) {
    const auto line = std::ranges::find_if(jumps(), [from, to](const Jump& jump) {
        return (jump.from == from && jump.to == to) || (jump.from == to && jump.to == from);
    });
    return line == jumps().end() ? 0 : line->over;
}

bool JumpRules::solved(const Layout& layout) {
    const std::vector<Layout> all = goals();
    return std::ranges::find(all, layout) != all.end();
}

JumpBoard::JumpBoard()
    : TilePuzzle(JumpRules::start(), JumpRules::goals().front(), landings(),
                 {.tile = "i", .moveTime = 500ms, .restTime = 500ms, .glow = whiteGlow}) {}

// The pegs have gone, and the board has opened.
void JumpBoard::showGoal(const Clip& clip) const {
    for (int hole = 1; hole <= std::ssize(start()); ++hole) clip.find(tileName(hole)).hide();
}

void JumpBoard::play(Board& board) const {
    struct State {
        Layout layout;
        int first = 0;
        bool busy = false;
    };
    State& state = board.keep<State>(State{.layout = start()});
    // The holes that the chosen peg may land in now are lit, so that the rules show themselves as the player plays.
    const auto showLandings = [this, &board, &state](bool shown) {
        if (state.first == 0) return;
        for (const int hole : JumpRules::landings(state.layout, state.first))
            tile(board, hole).setGlow(shown ? std::optional(landingGlow) : std::nullopt);
    };
    const auto letGo = [this, &board, &state, showLandings] {
        showLandings(false);
        mark(tile(board, state.first), false);
        state.first = 0;
    };
    const auto choose = [this, &board, &state, showLandings](int hole) {
        state.first = hole;
        mark(tile(board, hole), true);
        showLandings(true);
    };
    onTap(board, [this, &board, &state, letGo, choose, showLandings](int hole) {
        if (state.busy) return;
        tile(board, hole).raise();
        if (state.first == 0) {
            if (state.layout[hole - 1] != Hole) choose(hole);
            return;
        }
        // A tap on any peg, the chosen one included, lets the chosen peg go; the tapped one is not chosen by it.
        if (state.layout[hole - 1] != Hole) return letGo();
        const std::optional<int> over = JumpRules::over(state.layout, state.first, hole);
        if (!over) {
            // The hole that the peg may not land in says no.
            refuse(board, hole);
            letGo();
            state.busy = true;
            board.enablefalse();
            return board.scope().after(100ms, [&board, &state] {
                state.busy = false;
                board.enabletrue();
            });
        }
        showLandings(false);
        mark(tile(board, hole), true);
        state.busy = true;
        const int from = std::exchange(state.first, 0);
        state.layout[hole - 1] = state.layout[from - 1];
        state.layout[from - 1] = Hole;
        state.layout[*over - 1] = Hole;
        board.scope().after(style().moveTime,
                            [this, &board, jumped = *over] { tile(board, jumped).gotoAndStop(Hole); });
        // The goal is judged on this board before the player can leave it.
        exchange(board, from, hole, [this, &board, &state] {
            state.busy = false;
            if (JumpRules::solved(state.layout)) reachGoal(board);
        });
    });
}

// ---- Slides

bool SlideRules::missing(int row, int column) {
    static constexpr std::array<std::pair<int, int>, 6> gaps{{{0, 2}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 3}}};
    return std::ranges::find(gaps, std::pair{row, column}) != gaps.end();
}

std::pair<int, int> SlideRules::placeOf(int cell) {
    int count = 0;
    for (int row = 0;; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!missing(row, column) && ++count == cell) return {row, column};
        }
    }
}

int SlideRules::next(int cell, Way way) {
    static constexpr std::array<std::pair<int, int>, 4> steps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    const auto [row, column] = placeOf(cell);
    const auto [down, across] = steps[way - 1];
    for (int other = 1; other <= cells; ++other) {
        if (placeOf(other) == std::pair{row + down, column + across}) return other;
    }
    return 0;
}

int SlideRules::slid(const Layout& layout, int cell, Way way) {
    for (int ahead = next(cell, way); ahead != 0 && layout[ahead - 1] == 1; ahead = next(cell, way)) cell = ahead;
    return cell;
}

Layout SlideRules::start() {
    return {1, 1, 1, 2, 4, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

Layout SlideRules::goal() {
    return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4};
}

SlideBoard::SlideBoard()
    : TilePuzzle(SlideRules::start(), SlideRules::goal(), {}, {.tile = "i", .moveTime = stepTime, .glow = whiteGlow}) {}

void SlideBoard::play(Board& board) const {
    struct State {
        Layout layout;
        int chosen = 0;  // the cell of the token chosen last; it stays chosen after a slide
        SlideRules::Way way = SlideRules::Up;
        bool pending = false;
    };
    State& state = board.keep<State>(State{.layout = start()});
    const auto unmarkAll = [this, &board] {
        for (int cell = 1; cell <= SlideRules::cells; ++cell) mark(tile(board, cell), false);
    };
    const auto placeCues = [this, &board, &state] {
        for (int cell = 1; cell <= SlideRules::cells; ++cell) {
            if (const int token = state.layout[cell - 1]; token != 1)
                board.clip()[cueName(token)].setPosition(tile(board, cell).position());
        }
    };
    placeCues();
    // A token is chosen as the finger comes down on it, as the arrows are pressed.
    for (int cell = 1; cell <= SlideRules::cells; ++cell) {
        board.scope().onPress(tile(board, cell), [this, &board, &state, unmarkAll, cell] {
            unmarkAll();
            if (state.layout[cell - 1] == 1) return;
            state.chosen = cell;
            mark(tile(board, cell), true);
        });
    }
    // One step every so often, with input off, until the token is stopped.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, &board, &state, unmarkAll, placeCues, weak = std::weak_ptr(step)] {
        const int ahead = SlideRules::next(state.chosen, state.way);
        if (ahead != 0 && state.layout[ahead - 1] == 1) {
            board.enablefalse();
            tile(board, ahead).gotoAndStop(state.layout[state.chosen - 1]);
            tile(board, state.chosen).gotoAndStop(1);
            std::swap(state.layout[ahead - 1], state.layout[state.chosen - 1]);
            state.chosen = ahead;
            if (const auto again = weak.lock()) board.scope().after(stepTime, *again);
            return;
        }
        state.pending = false;
        board.enabletrue();
        unmarkAll();
        placeCues();
        if (state.layout == goal()) reachGoal(board);
    };
    board.keep<std::shared_ptr<std::function<void()>>>(step);
    for (const SlideRules::Way way : {SlideRules::Up, SlideRules::Right, SlideRules::Down, SlideRules::Left}) {
        const Clip arrow = board.clip()[wayName(way)];
        board.scope().onPress(arrow, [&board, &state, step, way, arrow] {
            // With no token chosen the arrow says no, and the hands on the tokens show what to tap first.
            if (state.chosen == 0) {
                board.refuse(arrow);
                // After the press itself has hidden every cue.
                board.scope().after(0ms, [&board] {
                    for (int token = 2; token <= 4; ++token)
                        board.clip()[cueName(token)][std::string(tapCueName)].show();
                });
                return;
            }
            if (std::exchange(state.pending, true)) return;
            state.way = way;
            // A second way pressed in the pause would send the token off on two slides at once.
            board.enablefalse();
            board.scope().after(pause, *step);
        });
    }
}

// ---- Knobs

namespace {

void showKnobs(const Clip& clip, const std::array<int, 3>& places) {
    for (int knob = 1; knob <= 3; ++knob) {
        const std::string number = std::to_string(knob);
        clip.find("n" + number).gotoAndStop(places[knob - 1]);
        clip.find("l" + number).gotoAndStop(places[knob - 1] == KnobRules::answer[knob - 1] ? 2 : 1);
    }
}

}  // namespace

void KnobBoard::showStart(const Clip& clip) const {
    showKnobs(clip, {1, 1, 1});
}

void KnobBoard::showGoal(const Clip& clip) const {
    showKnobs(clip, KnobRules::answer);
}

void KnobBoard::play(Board& board) const {
    auto& places = board.keep<std::array<int, 3>>(std::array{1, 1, 1});
    for (int knob = 1; knob <= 3; ++knob) {
        board.scope().onClick(board.clip()["n" + std::to_string(knob)], [&board, &places, knob] {
            places[knob - 1] = places[knob - 1] % KnobRules::places + 1;
            showKnobs(board.clip(), places);
            if (places == KnobRules::answer) board.solve();
        });
    }
}

// ---- Shells

namespace {

std::string shellName(int shell) {
    return "d" + std::to_string(shell);
}

std::string placedName(int shell) {
    return "h" + std::to_string(shell);
}

}  // namespace

void ShellBoard::showStart(const Clip& clip) const {
    for (int shell = 1; shell <= shells; ++shell) {
        clip.find(shellName(shell)).show();
        clip.find(placedName(shell)).hide();
    }
}

void ShellBoard::showGoal(const Clip& clip) const {
    for (int shell = 1; shell <= shells; ++shell) {
        clip.find(shellName(shell)).hide();
        clip.find(placedName(shell)).show();
    }
}

void ShellBoard::play(Board& board) const {
    // Until the field book has been read the shells stay where they lie.
    if (!board.clueFound()) return;
    struct State {
        Clip carried;
        Point pickedAt;
        int landed = 0;
    };
    State& state = board.keep<State>();
    const Clip area = board.clip()["hit"];
    std::vector<Clip> fence;
    for (const char* wire : wires) fence.push_back(board.clip()[wire]);
    const auto drop = [&state] {
        state.carried.stopDrag();
        state.carried.setPosition(state.pickedAt);
        state.carried = {};
    };
    board.scope().on(board.gameMc(), stage::Pointer::Move, [&state, fence, drop](const stage::PointerEvent&) {
        if (!state.carried) return;
        if (std::ranges::any_of(fence, [&state](const Clip& wire) { return state.carried.overlaps(wire); })) drop();
    });
    board.scope().on(board.gameMc(), stage::Pointer::Release, [&board, &state, area, drop](const stage::PointerEvent&) {
        if (!state.carried) return;
        const Clip shell = state.carried;
        if (!shell.overlaps(area)) return drop();
        shell.stopDrag();
        shell.hide();
        state.carried = {};
        const std::string number = shell.name().substr(1);
        board.clip()[placedName(std::stoi(number))].show();
        // Each landing is written down, though a visit to come lays the shells out anew whatever the record holds.
        board.set(landedMark + number);
        if (++state.landed == shells) board.solve();
    });
    for (int number = 1; number <= shells; ++number) {
        const Clip shell = board.clip()[shellName(number)];
        board.scope().onPress(shell, [&state, shell] {
            if (state.carried) return;
            state.carried = shell;
            state.pickedAt = shell.position();
            shell.raise();
            shell.startDrag();
        });
    }
}

}  // namespace vantorels::levels::zik::level05
