// What the files that draw the jeweller's house share.
#pragma once

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level03 {

inline constexpr art::Material peacockBlue = art::painted(0x14707E);
inline constexpr art::Material pinkPlaster = art::painted(0xC8705E);
inline constexpr art::Material plum = art::painted(0x6E1F4E);
inline constexpr art::Material ivory = art::painted(0xE8D8B8);

// ---- bazaar_art.cpp

art::Path cuspedArch(const Rect& area);
// These stand on their origin, but for those that run between two points.
art::Picture alcove(double width, double height, const art::Material& frame, art::Color inside);
art::Picture latticeWindow(double width, double height, const art::Material& frame);
art::Picture domedKiosk(const art::Material& material);  // 130 by 190
art::Picture farPalace(art::Color color);                // 260 by 230
art::Picture garland(Point from, Point to, int swags);
art::Picture festoonLights(Point from, Point to, double sag);
// These lie around their origin, 100 across.
art::Picture rangoli();
art::Picture firework(art::Color color);

// ---- items_art.cpp

void drawItems(LevelArt& art);
art::Picture peacockNecklace();
// It stands, 460 by 330. With a code, four of its feathers show it.
art::Picture peacockFigure(const art::Code& code = {});

// ---- subjects_art.cpp

// A cabinet without a door, under a crest. Its face is as large as given.
art::Prop crested(const art::Material& enamel, const art::Picture& motif, double width, double height);
art::Prop casket(const art::Material& enamel, double width);               // for a puzzle: its face is 296 high
art::Prop clockworkCupboard();                                             // its key also frees the courtyard's clocks
art::Prop toyCabinet(const art::Material& wood, const art::Picture& toy);  // a lock whose clue that toy holds
art::Prop coinMachine();                                                   // its flap gives what it sells
art::Prop vitrine();                                                       // the glass case of the weight machine
art::Prop littleDoor();
art::Prop ropeOverParapet();

Subject chainedDoor(const LevelArt& art);
Subject rustedGate(const LevelArt& art);
Subject clockCabinet(const art::Code& code);
Subject hoursShutter(const art::Code& code);
Subject switchboard(const art::Code& code);
Subject peacockCage(const LevelArt& art);
Subject cardReader();
Subject batteryTelevision(const art::Code& code);
Subject lift(const art::Picture& power);
Subject jewelTester(const art::Code& code);
Subject jewelSafe(const art::Code& code);
Subject safeWithFolder(const art::Code& code, const std::vector<art::Picture>& pages);
Subject swapCasket();
Subject slideCasket();
Subject ringsCasket();
Subject stairWardrobe(const art::Material& wood, const art::Picture& safe);
Subject descent();

// ---- handheld_art.cpp

// A casket's goal, sealed in a folded sheet: the sheet is of the paper of its scrap in the side bar, and its seal
// carries the scrap's emblem, so that the view opens on the thing that the player took.
struct GoalPaper {
    art::Material paper;
    std::string_view emblem;
};
GoalPaper swapGoalPaper();
GoalPaper slideGoalPaper();
GoalPaper ringsGoalPaper();
art::Prop foldedSheet(const art::Picture& drawing, const GoalPaper& sheet, const art::Material& seal);
art::Prop printedBill(const art::Code& code);
Subject tapePlayer(const art::Code& code);
Subject billPrinter();
Subject goldScale();
Subject fruitMachine(const art::Code& code);
// Some places of a clue that is read in parts, tagged with which part it is and of how many ("1/2"). Where `rest` is
// given, it stands over the blank places: the thing in which the others are read.
art::Picture clueShare(const art::Code& code, const std::vector<int>& dials, int share, int shares,
                       const art::Picture& rest = {});
art::ClipArt jewelPamphlet(const art::Code& code, const art::Picture& poster);  // 420 by 320, around the origin

// ---- story_art.cpp

// After the scenes, which the comic shows.
void drawComic(LevelArt& art);
art::Picture jeweller(const art::people::Acting& acting);  // his bust

}  // namespace vantorels::levels::qo::level03
