// What surrounds the scenes of every level: its screens, controls and panels. All is drawn in plain stage units.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "art/ui.h"
#include "levels/common/options.h"

namespace vantorels::levels {

struct LevelLook {
    std::string titleKey;
    int number = 0;
    art::Picture cover;  // fills the stage behind the title and the instructions
    // Behind the completion, the room as the player leaves it: each scene as it is at the end, in the room's order.
    std::vector<art::Picture> closings;
    std::vector<art::Picture> items;  // by id - 1; each 100 units across, around the origin, or empty
    std::vector<art::Picture> hints;  // by id - 1; of any size
    std::map<int, std::vector<art::Picture>> hintSteps;  // by id: a hint whose play picks which of these it shows
    std::vector<art::Picture> hintWays;  // the way to each screen that can hold a hint, in the room's order
    std::vector<art::Picture> rooms;     // each scene as the level opens, filling viewRect
    // Each screen as the way to it is seen, in the room's order, or empty: a close-up as its scene's copy shows it, an
    // item's view as that item; only the screens whose things do a deed that another waits for.
    std::vector<art::Picture> ways;
    const Options& options;
};

struct LevelFrames {
    int start = 0;
    int inst = 0;
    int firstPlay = 0;
    int lastPlay = 0;
    int cong = 0;
};

// Everything that the levels of both detectives have, in front of what is on the level clip already. `ownControls`
// holds the rest of the heads-up display.
void drawChrome(art::ClipArt& gameMc, movie::Movie& movie, const LevelLook& look, const LevelFrames& frames,
                std::string_view bylineKey, const art::ClipArt& ownControls);

// ---- Controls for scenes and close-ups, around the origin

// How wide the round ones are.
inline constexpr double roundControlSize = 46;

art::ClipArt downButton();
art::ClipArt closeButton();
// The hint bulb: a round button with a bulb on it, the same on every screen and in every picture of it.
art::Picture hintBulb(double diameter);
// The bulb where a hint waits on the screen: a tap shows that hint.
art::ClipArt hintButton();
// The same bulb where none waits: a tap shows a picture that says so, and that one waits in another view.
art::ClipArt noHintButton();
art::ClipArt skipButton();
art::ClipArt resetButton();
art::ClipArt videoButton();
art::Picture passageArrow(art::ui::Sign direction);
// Where a tap meets nothing that takes it, a faint ring opens at the finger and fades: the tap was heard, and there is
// nothing there. Cream and hollow, it is neither a thing's light, nor the red of a no, nor a chalked place.
art::Picture tapRing();
// A ring of lamps that brighten round it, as a thing at work shows; it is turned as it shows, round three dots that
// stand still in its middle, "wait".
art::Picture endingSign();
art::Picture endingSignMiddle();
// Where a tap meets a thing that an item was set in and that has done all it does: a green tick, "done".
art::Picture doneSign();
// Where an item is let go on scenery or the bare set, which takes nothing: a red ring, the no that a place that does
// not want the item flashes, at the spot where it was let go.
art::Picture refusedSign();
// Where a right item is let go before its time: that ring in the blue of what comes first, "yes, but this first".
art::Picture firstSign();
// Beside that ring, where what comes first cannot be seen from there: a round bubble rimmed in the same blue, its tail
// down to the left, towards the ring, which shows in its middle what comes first.
art::Picture firstBubble();
// What comes first in the bubble: each item as its slot shows it, and each screen as the way to it is seen.
art::ClipArt firstWhat(const std::vector<art::Picture>& items, const std::vector<art::Picture>& screens);
// On the part of a thing whose plain tap comes first, as a tape over a lock or a flap over a box: the pressing hand of
// the boards' rules, its fingertip on the part, pressing over and over in the blue of what comes first.
art::ClipArt firstPress();

// A bubble that fills the area, with a tail that points towards the speaker. It holds an empty child of this name, by
// which the room's picture at the end, behind the completion panel, leaves it out: its words are of the moment, and
// a bubble without them, cut by the panel, reads as a grey band.
inline constexpr std::string_view spokenName = "_spoken";
art::ClipArt speech(std::string_view key, Rect area, Point towards);

}  // namespace vantorels::levels
