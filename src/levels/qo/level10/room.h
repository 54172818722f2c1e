// Qo level 10: a television studio after the late broadcast, from its lobby up to the roof, where the antenna mast
// gives the way out.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level10 {

inline constexpr Item greenCoin{1, "Coin", "greencoin"};
inline constexpr Item chisel{2, "Chisel", "chipsel"};
inline constexpr Item redCoin{3, "Coin", "redcoin"};
inline constexpr Item smallScrewdriver{4, "Screw driver", "screwdrivermin"};
inline constexpr Item woodBox{5, "Wood box", "greybox"};
inline constexpr Item emptyRemote{6, "Remote", "remote1"};
inline constexpr Item batteries{7, "Battery", "batteries"};
inline constexpr Item book{8, "Book", "redbook"};
inline constexpr Item greyKey{9, "Key", "greykey"};
inline constexpr Item tape{10, "Cello tape", "tape"};
inline constexpr Item battery{11, "Battery", "battery"};
inline constexpr Item machineRemote{12, "Remote", "remote2"};
inline constexpr Item cd{13, "Cd", "cd"};
inline constexpr Item cutter{14, "Cutter", "cutter"};
inline constexpr Item wire{15, "Wire", "wire"};
inline constexpr Item blueSymbol{16, "Symbol", "bluediamond"};
inline constexpr Item firstPaper{17, "Clue paper", "cluepaper1"};
inline constexpr Item greenSymbol{18, "Symbol", "greendiamond"};
inline constexpr Item pinkSymbol{19, "Symbol", "pinkdiamond"};
inline constexpr Item stick{20, "Stick", "walkstick"};
inline constexpr Item secondPaper{21, "Clue paper", "cluepaper2"};
inline constexpr Item orangeSymbol{22, "Symbol", "orangediamond"};
inline constexpr Item cloverKey{23, "Key", "claverkey"};
inline constexpr Item mobile{24, "Mobile", "mobile"};
inline constexpr Item lever{25, "Lever", "lever"};
inline constexpr Item rodPlate{26, "Rod plate ", "numplate"};
inline constexpr Item bigScrewdriver{27, "Screw driver ", "screwdriverplus"};
inline constexpr Item fireButton{28, "Button", "firesymbol"};
inline constexpr Item handle{29, "Handle", "handle"};
inline constexpr Item thirdPaper{30, "Clue paper", "cluepaper3"};
inline constexpr Item spanner{31, "Spanner", "spanner"};
inline constexpr Item triangleSymbol{32, "Symbol", "trianglesymbol"};
inline constexpr Item rope{33, "Rope", "rope"};
inline constexpr Item knife{34, "Knife", "knife"};
inline constexpr Item hook{35, "Hook", "hook"};
inline constexpr Item yellowCoin{36, "Coin", "yellowcoin"};
inline constexpr Item fullRemote{37, "Remote", "fullremote"};
inline constexpr Item mobilePaper{38, "Clue paper", "mobilecluepaper"};
inline constexpr Item copperWire{39, "Wire", "copperwire"};
inline constexpr Item ropeWithHook{40, "Hook with rope", "ropewithhook"};

// A tap on the shut studio door is a tap on the coin plate beside it, which opens it.
inline constexpr const char* doorPlate = "doorplate";
// So too a tap on the shut wardrobe door of the studio floor: it is a tap on the keypad that opens it.
inline constexpr const char* wardrobeLatch = "wardrobelatch";
// The corridor's doorway, until the plan beside it has been read, is a tap on the plan.
inline constexpr const char* corridorDoorway = "corridordoorway";
// The gallery's shut door to the props store is a tap on the key plate beside it.
inline constexpr const char* storeDoor = "storedoor";

// The sheets pinned up in the lobby and on the studio floor, each with the code of one of its locks.
inline constexpr const char* cashBoxPoster = "shapesposter";
inline constexpr const char* studioDoorPoster = "moonposter";
inline constexpr const char* cueBoxPoster = "numbersposter";
inline constexpr const char* arrowPoster = "arrowposter";

Room room();

}  // namespace vantorels::levels::qo::level10
