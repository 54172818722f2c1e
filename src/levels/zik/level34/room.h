// Zik level 34: someone has tainted the sodas of a bottling plant. Zik comes in by the loading yard at night, works
// through the foreman's office, the bottling hall and the crate store, and proves in the lab which batch was poisoned.
#pragma once

#include "levels/common/room.h"

namespace vantorels::levels::zik::level34 {

inline constexpr Item greenButton{1, "button", "btn1_taken"};
inline constexpr Item redButton{2, "button", "btn2_taken"};
inline constexpr Item shovel{3, "shovel", "shoval_taken"};
inline constexpr Item rod{4, "rod", "rod_taken"};
inline constexpr Item ironBox{5, "ironbox", "ironbox_taken"};
inline constexpr Item screwdriver{7, "screwdriver", "screwdriver_taken"};
inline constexpr Item accessCard{8, "Access card", "acard_taken"};
inline constexpr Item powderBox{9, "box", "cbox1_taken"};
inline constexpr Item scissors{10, "scissors", "scissors_taken"};
inline constexpr Item fingerPrint{11, "finger print", "cluepaper1_taken"};
inline constexpr Item drawerKey{12, "key", "key1_taken"};
inline constexpr Item microscope{13, "microscope", "microscope_taken"};
inline constexpr Item reagent{14, "bottle", "bottle1_taken"};
// An empty bottle off the line, which nothing needs.
inline constexpr Item emptyBottle{16, "bottle", "bottle3_taken"};
inline constexpr Item indicator{17, "bottle", "bottle4_taken"};
inline constexpr Item crowbar{18, "crowbar", "crowbar_taken"};
inline constexpr Item tape{19, "tape", "tape_taken"};
inline constexpr Item doorKey{20, "key", "key2_taken"};
inline constexpr Item stand{21, "stand", "stand_taken"};
inline constexpr Item cola{22, "cooldrinks bottle", "cbottle1_taken"};
inline constexpr Item orangeade{23, "cooldrinks bottle", "cbottle2_taken"};
inline constexpr Item limeade{24, "cooldrinks bottle", "cbottle3_taken"};
inline constexpr Item dropper{25, "dropper", "tube_taken"};
inline constexpr Item drill{26, "driller machine", "machine_taken"};
inline constexpr Item lever{27, "lever", "lever_taken"};
inline constexpr Item thermometer{28, "temperature meter", "tempscale_taken"};
inline constexpr Item knife{29, "knife", "knife_taken"};
inline constexpr Item brush{30, "brush", "brush_taken"};
inline constexpr Item parcel{31, "box", "box1_taken"};
inline constexpr Item craneBox{32, "box", "box2_taken"};
inline constexpr Item opener{33, "opener", "opener_taken"};
inline constexpr Item burner{34, "burner", "fire_taken"};
inline constexpr Item colaSample{35, "cooldrinks bottle", "tbottle1_taken"};
inline constexpr Item orangeSample{36, "cooldrinks bottle", "tbottle2_taken"};
inline constexpr Item limeSample{37, "cooldrinks bottle", "tbottle3_taken"};
inline constexpr Item colaCap{38, "bottle cap", "cap1_taken"};
inline constexpr Item orangeCap{39, "bottle cap", "cap2_taken"};
inline constexpr Item limeCap{40, "bottle cap", "cap3_taken"};

Room room();

}  // namespace vantorels::levels::zik::level34
