// Qo level 2: a bank by night, from its front door to its emptied vault.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level02 {

inline constexpr Item starCoin1{1, "Coin", "starcoin1"};
inline constexpr Item starCoin2{2, "Coin", "starcoin2"};
inline constexpr Item starCoin3{3, "Coin", "starcoin3"};
inline constexpr Item kingKey{4, "Key", "kingkey"};
inline constexpr Item crumpledNote{5, "Clue paper", "dustpaper"};
inline constexpr Item purpleSymbol{6, "Symbol", "purplecoin"};
inline constexpr Item cloverKey{7, "Key", "claverkey"};
inline constexpr Item goldSymbol{8, "Symbol", "goldcoin"};
inline constexpr Item rodPlate{9, "Rod plate", "wayclue"};
inline constexpr Item greenSymbol{10, "Symbol", "greencoin"};
inline constexpr Item redSymbol{11, "Symbol", "redcoin"};
inline constexpr Item staffCard{12, "Access card", "accesscard1"};
inline constexpr Item queueToken{13, "Token", "token"};
inline constexpr Item floppy{14, "Floppy disk", "tape"};
inline constexpr Item padlock{15, "Lock", "locksymbol"};
inline constexpr Item diamond{16, "Diamond", "reddiamond"};
inline constexpr Item coinSign{17, "Symbol", "coinsymbol"};
inline constexpr Item mobile{18, "Mobile", "remotesymbol"};
inline constexpr Item blueBankCard{19, "Atm card", "atmcard1"};
inline constexpr Item woodBox{20, "Wood box", "yellowbox"};
inline constexpr Item tunnelMap{21, "Map", "map"};
inline constexpr Item pinkPig{22, "Saving box", "pinkpig"};
inline constexpr Item file{23, "File", "file"};
inline constexpr Item purplePig{24, "Saving box", "purplepig"};
inline constexpr Item hammer{25, "Hammer", "hammer"};
inline constexpr Item greenPig{26, "Saving box", "greenpig"};
inline constexpr Item brownPig{27, "Saving box", "brownpig"};
inline constexpr Item cashRoomKey{28, "Key", "blackkey"};
inline constexpr Item screwdriver{29, "Screw driver", "screwdriver"};
inline constexpr Item redBook{30, "Book", "redbook"};
inline constexpr Item goldBankCard{31, "Atm card ", "atmcard2"};
inline constexpr Item greenKey{32, "Key", "greenkey"};
inline constexpr Item markedNotes{33, "Cash", "moneyclue"};
inline constexpr Item managerCard{34, "Access card", "accesscard2"};
inline constexpr Item penDrive{35, "Pen drive", "pendrive"};
inline constexpr Item deskKey{36, "Key", "blackkey1"};
inline constexpr Item cash{37, "Cash", "money"};
inline constexpr Item powder{38, "Latent powder", "powder"};
inline constexpr Item glassPlate{39, "Glass plate", "glasssheet"};
inline constexpr Item brush{40, "Brush", "brush"};
inline constexpr Item magnifier{41, "Magnifier", "magnifier"};
inline constexpr Item handPrint{42, "Hand print", "handprint"};
inline constexpr Item tape{43, "Cello tape", "salotape"};
inline constexpr Item fingerPrint{44, "Finger print", "thumbprint"};
inline constexpr Item lockClue{45, "clue paper", "lockclue"};

// In the order of the scanner's bays.
inline constexpr Item savingBoxes[] = {purplePig, greenPig, pinkPig, brownPig};

Room room();

}  // namespace vantorels::levels::qo::level02
