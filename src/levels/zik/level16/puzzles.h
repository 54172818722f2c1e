// The forecourt's two boards of buttons: the price board whose four buttons each light a lamp, and the pump's keypad,
// which takes three digits and is tried with its enter key.
#pragma once

#include <string>

#include "levels/common/play.h"
#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level16 {

// ---- Four buttons, each pressed once, in any order. A button stays down with its lamp lit.

inline constexpr int priceButtons = 4;
std::string buttonName(int button);  // from 1
std::string lampName(int button);
class PriceBoard final : public Puzzle {
public:
    void showStart(const stage::Clip& clip) const override;
    // All four buttons down and their lamps lit, in the close-up and on the scene's copy alike.
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

// ---- Ten digit keys, enter and reset, and a display of three places.

struct KeypadRules {
    static constexpr int places = 3;
    // What the display shows after one more digit: a fourth begins a new entry, with the other places blank.
    static std::vector<int> typed(std::vector<int> entry, int digit);
};

std::string keyName(int digit);
std::string placeName(int place);  // from 1; frame 1 blank, frame d + 1 the digit d
inline constexpr const char* enterKey = "enter";
inline constexpr const char* resetKey = "reset1";
void playKeypad(Board& board);

}  // namespace vantorels::levels::zik::level16
