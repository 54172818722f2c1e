// Zik level 27: a break-in at the observatory, from the lens room through the workshop and the dome to the roof
// walk, where the last fingerprint gives the burglar away.
#pragma once

#include "levels/common/room.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::zik::level27 {

inline constexpr Item stepLadder{1, "Ladder", "ladder_taken"};
inline constexpr Item lookingGlass{2, "Glass", "glass_taken"};
inline constexpr Item arrow1{3, "Arrow", "arrow1_taken"};
inline constexpr Item arrow2{4, "Arrow", "arrow2_taken"};
inline constexpr Item doorKey{5, "Key", "key1_taken"};
inline constexpr Item symbol1{6, "Symbol", "symbol1_taken"};
inline constexpr Item rod{7, "Rod", "rod_taken"};
inline constexpr Item opener1{8, "Opener", "opener1_taken"};
inline constexpr Item screwdriver{9, "Screwdriver", "screwdriver_taken"};
inline constexpr Item brush{10, "Brush", "brush_taken"};
inline constexpr Item bag{11, "Bag", "bag_taken"};
inline constexpr Item symbol2{12, "Symbol", "symbol2_taken"};
inline constexpr Item symbol3{13, "Symbol", "symbol3_taken"};
inline constexpr Item opener2{14, "Opener", "opener2_taken"};
inline constexpr Item button1{16, "Button", "button1_taken"};
inline constexpr Item button2{17, "Button", "button2_taken"};
inline constexpr Item button3{18, "Button", "button3_taken"};
inline constexpr Item symbol4{19, "Symbol", "symbol4_taken"};
inline constexpr Item symbol5{20, "Symbol", "symbol5_taken"};
inline constexpr Item powder{21, "Powder", "powder_taken"};
inline constexpr Item boxKey{22, "Key", "key2_taken"};
inline constexpr Item opener3{23, "Opener", "opener3_taken"};
inline constexpr Item scanner{24, "Scanner", "scanner_taken"};
inline constexpr Item symbol6{26, "Symbol", "symbol6_taken"};
inline constexpr Item symbol7{27, "Symbol", "symbol7_taken"};

// The seven symbols of the star panel, by the socket that each fills: a1 takes the first.
inline constexpr std::array<Item, 7> panelSymbols{symbol5, symbol4, symbol1, symbol7, symbol2, symbol6, symbol3};

// The dome's drive: once the crank is in, its five buttons are pressed in this order.
inline constexpr std::array<int, 5> driveOrder{3, 5, 1, 4, 2};

// The flags that each of the three fingerprint tools leaves, one for each print it has served.
inline const Needs powderDone{"i21_hit", "i21_hit1", "i21_hit2"};
inline const Needs brushDone{"i10_hit", "i10_hit1", "i10_hit2"};
inline const Needs scannerDone{"i24_hit", "i24_hit1", "i24_hit2"};

// The star ring: seven places, each with a symbol of its own. A turn moves every symbol one place on; a place that
// shows its own symbol can send it to its star, and is blank from then on. The ring is solved when all are blank.
struct StarRing {
    static constexpr int places = 7;
    static constexpr int blank = 8;  // the frame of a place whose symbol has been sent

    static Layout start() { return {7, 5, 4, 3, 2, 1, 6}; }
    static Layout turned(const Layout& layout);
    static bool sendable(const Layout& layout, int place) { return layout.at(place - 1) == place; }
    static Layout sent(Layout layout, int place);
    static bool solved(const Layout& layout);
};

Room room();

}  // namespace vantorels::levels::zik::level27
