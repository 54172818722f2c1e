// What the files that draw the bank share.
#pragma once

#include "art/kit.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo::level02 {

// ---- items_art.cpp

void drawItems(LevelArt& art);
// The glaze of each saving box and the mark on its side, in the order of the scanner's bays.
struct PigLook {
    art::Material glaze;
    art::Outline mark;
};
PigLook pigLook(std::size_t bay);
art::Picture banknote(const art::Material& tint);  // 700 by 200, around the origin
inline constexpr double handOnSlide = 70;          // how wide the hand on the hand-print slide is drawn

// ---- subjects_art.cpp

art::Prop bankDoor(const art::Material& wood, std::string_view emblem);
art::Prop frontDoors();
Subject vaultEntrance();
art::Prop tunnelMouth();

// A wall unit beside a door. Its lamp turns green.
art::Prop reader(const art::Material& metal, std::string_view emblem);
// The item is in its place on the very next frame.
Fitting seated();
// The picture is what the player clicks; it then leaves by so much.
Fitting removed(art::Picture picture, Point by);
// The tool is at work on what is seen so far, beside the chalked hollow of that tool, its place.
Fitting forensics(Motion motion, art::Picture seen);

Subject ringPanel();
Subject coinSlidePanel();
Subject symbolPanel(const LevelArt& art);
Subject tokenPathPanel();
Subject gaugePanel();
Subject banknotePanel();

Subject grilleBoard(const art::Code& code);
Subject pigScanner(const art::Code& code);
Subject handReader();
Subject noteCounter(const art::Code& code);
art::Picture ledger(const art::Code& code);
art::ClipArt foldedNotes(const art::Code& code);

// ---- story_art.cpp

art::ClipArt popUp(std::string_view text);
// After the scenes, which the comics show.
void drawComics(LevelArt& art);
art::Picture goldBars(int rows);  // it stands; each row is 14 high

}  // namespace vantorels::levels::qo::level02
