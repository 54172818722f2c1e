// The yard's mechanisms that no other level has: the office computer's keypad, the panel of three symbol wheels, and
// the maze whose tokens move in pairs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "levels/common/play.h"

namespace vantorels::levels::qo::level11 {

// Digits typed on a keypad and sent with the enter key. The display holds as many digits as the code has; an entry
// longer than that shows its first digits beside a mark that more were typed.
class DigitPad final : public Puzzle {
public:
    explicit DigitPad(std::string code) : code_(std::move(code)) {}

    static std::string key(int n) { return "q" + std::to_string(n); }  // q1 to q9 type 1 to 9, q10 types 0
    static char digit(int key) { return key == 10 ? '0' : static_cast<char>('0' + key); }
    static std::string place(int n) { return "d" + std::to_string(n); }  // frame 1 blank, 2 to 11 the digits 0 to 9
    static constexpr const char* more = "more";
    static constexpr const char* reset = "reset1";
    static constexpr const char* enter = "entr";
    static constexpr const char* accepted = "accepted";  // frame 2: the display ringed green, the code taken

    const std::string& code() const { return code_; }
    int places() const { return static_cast<int>(code_.size()); }

    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    std::string code_;
};

// Three wheels of six pieces. A wheel button turns its wheel a place on; a transfer button lights a symbol of the
// middle wheel when the outer wheel's piece beside it shows that symbol's partner. All six lit solve it.
struct WheelRules {
    static constexpr int pieces = 6;
    static constexpr int lit = 6;  // a picture past this is a lit symbol; a spent outer piece shows lit + 1
    using Wheels = std::array<int, 3 * pieces>;

    struct Transfer {
        int outer;  // the piece of an outer wheel, 1 to 18
        int inner;  // the piece of the middle wheel
        int outerSymbol;
        int innerSymbol;
    };
    static const std::array<Transfer, 6>& transfers();

    static Wheels start();
    static Wheels turned(Wheels wheels, int wheel);  // 1 to 3
    // The first transfer of that side (1 left, 2 right) that matches, done; nothing if none does.
    static std::optional<Wheels> transferred(const Wheels& wheels, int side);
    static bool solved(const Wheels& wheels);
};

class WheelPanel final : public Puzzle {
public:
    static std::string piece(int n) { return "i" + std::to_string(n); }
    static std::string turn(int wheel) { return "n" + std::to_string(wheel); }
    static constexpr std::array<const char*, 2> sides{"left_btn", "right_btn"};

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// Sixty cells of a walled maze and four pairs of tokens. A selector chooses a pair; each direction button then moves
// both of its tokens, the first before the second, into an empty cell past an open wall.
struct MazeRules {
    static constexpr int cells = 60;
    enum Way { Up = 0, Right = 1, Down = 2, Left = 3 };
    struct Pair {
        int colour;  // the cells' frame for its tokens
        std::array<int, 2> start;
        std::array<int, 2> goal;
    };
    static const std::array<Pair, 4>& pairs();
    // The cell past the wall of that side, or 0 where the wall is shut.
    static int next(int cell, Way way);

    using Tokens = std::array<int, 8>;  // pair by pair, token A then B
    static Tokens start();
    // The token, 0 to 7, steps into the target cell if there is one and it is empty.
    static Tokens stepped(Tokens tokens, int token, int target);
    static Tokens moved(Tokens tokens, int pair, Way way);
    static bool solved(const Tokens& tokens);
};

class PairMaze final : public Puzzle {
public:
    static std::string cell(int n) { return "n" + std::to_string(n); }
    static std::string selector(int pair) { return "s" + std::to_string(pair); }  // frame 2 while chosen
    static std::string arrow(int way) { return "R" + std::to_string(way + 1); }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::qo::level11
