// What the billiard club has of its own: its rooms, its tables and balls, and its two boards.
#pragma once

#include "art/kit.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels::zik::level23 {

inline constexpr art::Material baize{art::rgb(0x3E9A5C), art::rgb(0x1F6A3A), art::rgb(0x0C3219)};

// A pool ball: a coloured ball with a white disc and its number.
art::Picture poolBall(int number);
// The snooker colours by value, 2 (yellow) to 7 (black), and a plain red for anything else.
art::Picture snookerBall(int value);

art::Place trophyBar();
art::Place baizeHall();
art::Place cueRoom();
art::Place managersOffice();

// A billiard table from the side, for a scene: its top is its first surface.
art::Furniture billiardTable(double width);

// The snooker table seen from above, with its spots joined by chalk lines and the colours' values by their spots.
art::Prop snookerTop();
// How the table and the tray are played, for their cards: a red ball tapped and then the empty spot it steps to, and
// neither onto nor over another ball; a drag that stops at a ball or a rail.
art::Picture tableRule();
art::Picture trayRule();
// A board whose card shows its rule below its goal.
Fitting withRule(Fitting board, const art::Picture& rule);
// The ball tray: eighteen pockets in three rows, parted here and there by rails.
Fitting ballTray();
// The cabinet round the tray: below it a shutter over the clue that the lever raises, and the lever's slot.
art::Prop trayCabinet(const art::Picture& clue);
Rect leverSlot();
Rect trayWindow();

}  // namespace vantorels::levels::zik::level23
