// Qo level 12: a smuggler's cabin by a misty lake, from the woodshed to the boathouse loft, and away in his truck.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::qo::level12 {

inline constexpr Item hammerHead{1, "hammer head", "hammerhead_taken1"};
inline constexpr Item hammerWood{2, "hammer Wood", "hammerwood_taken1"};
inline constexpr Item saw{3, "saw", "saw_taken1"};
inline constexpr Item sawHandle{4, "saw handle", "sawhead_taken1"};
inline constexpr Item tong{5, "tong", "tong_taken1"};
inline constexpr Item scraper{6, "scraper", "chis_taken1"};
inline constexpr Item photoKey{7, "key", "key_taken1"};
inline constexpr Item bowlSymbol{8, "symbol", "symbol_taken1"};
inline constexpr Item mirror{9, "mirror", "photoframe_taken1"};
inline constexpr Item fishingRod{10, "fishing rod", "fishingrod_taken1"};
inline constexpr Item stool{11, "stool", "table_taken1"};
inline constexpr Item doorKey{12, "key", "key_taken2"};
inline constexpr Item tankSymbol{13, "symbol", "symbol_taken2"};
inline constexpr Item cloth{14, "cloth", "towel_taken1"};
inline constexpr Item bowl{15, "bowl", "bowlfire_taken1"};
inline constexpr Item wetCloth{16, "wet cloth", "wetcloth_taken1"};
inline constexpr Item dustSymbol{17, "symbol", "symbol_taken3"};
inline constexpr Item wheelSymbol{18, "symbol", "symbol_taken4"};
inline constexpr Item tape{19, "sello tape", "cellotape_taken1"};
inline constexpr Item cassettePlayer{20, "cassette player", "caste_taken1"};
inline constexpr Item greenHandle{21, "handle", "greenhandle_taken1"};
inline constexpr Item slideMagnet{22, "magnet", "magnet_taken1"};
inline constexpr Item chainWeight{23, "chain weight", "chainweight_taken1"};
inline constexpr Item collarMagnet{24, "magnet", "magnt_taken2"};
inline constexpr Item cuttingPlier{25, "cutting plier", "cut_taken1"};
inline constexpr Item woodBox{26, "box", "wbox_taken1"};
inline constexpr Item candle{27, "candle", "candlelight_taken1"};
inline constexpr Item moldingCup{28, "molding cup", "coinb_taken1"};
inline constexpr Item lighter{29, "lighter", "liter_taken1"};
inline constexpr Item musicPlate{30, "music plate", "cdplate_taken1"};
inline constexpr Item playerKey{31, "key", "ckey_taken1"};
inline constexpr Item netGun{33, "net gun", "batry_taken1"};
inline constexpr Item pot{34, "pot", "fpot_taken1"};
inline constexpr Item sandPot{35, "pot with sand", "sandpot_taken1"};
inline constexpr Item hammer{36, "hammer", "hammer_taken1"};
inline constexpr Item chainKey{37, "key", "cutkey_taken1"};
inline constexpr Item weight{38, "weight", "weightkey_taken1"};
inline constexpr Item plate{39, "plate", "circlesqure_taken1"};
inline constexpr Item cupSymbol{40, "Symbol", "circlesqure_taken2"};
inline constexpr Item lever{41, "lever", "finalhand_taken1"};
inline constexpr Item oldTruckKey{42, "truck key", "carkey_taken1"};
inline constexpr Item truckKey{43, "truck key", "carkey_taken2"};

// The ventilator as the main room shows it high over the door, before the stool stands under it.
inline constexpr std::string_view ventOutOfReach = "ventHigh";

Room room();

}  // namespace vantorels::levels::qo::level12
