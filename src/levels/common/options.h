// How one level differs from the template that all levels follow. The defaults are those of most Zik levels.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "levels/common/strip_layout.h"

namespace vantorels::levels {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// The class names of the level movie's effects. One that the level never plays is left empty.
struct Sounds {
    std::string click = "zik_click";
    std::string collect = "zik_itemcollect";
    std::string move = "zik_arrowsnd";
    std::string slide = "zik_slide";
    std::string refused = "refused";  // a drop that nothing took, a move that the rules forbid
    std::string cupboard;
    std::string drawer;
};

// What the level calls the parts of its close-ups, wherever a statement does not say.
struct Names {
    std::string dial = "n";        // followed by the dial's number
    std::string handle = "lock1";  // empty: locks have none, and open on the turn that completes them
    std::string opening = "a1";    // the label that a lock or a one-click plays from
    std::string reward = "mc";     // a '#' stands for the item's id; otherwise further rewards are numbered from 1
    // If given, each followed by a phase's number: the labels on which it rests and from which it plays.
    std::string resting;
    std::string playing;
};

enum class PauseStyle { HubPopup, OwnPanel };

// When an item's name shows, besides while it is pressed.
enum class HoverNames { OnMove, OnEnter, Never };

// When a lock's handle shows itself turned, on its frame 2: as the right code is tried, once the lock has swung open
// (and from then on, on every showing), or never.
enum class HandleTurns { OnTheTry, OnceOpen, Never };

// Which of a puzzle's skip, video and reset buttons show while its clue has not been found.
enum class BeforeTheClue { All, OnlyReset, None };

struct Options {
    Sounds sounds;
    Names names;
    std::map<std::string, std::string, std::less<>> aliases;  // further clip names that lead to a label

    Millis cueAfter = 8s;  // how long the player may hesitate before the tap cues show
    Millis flightTime = 800ms;
    std::string flyClip = "_tween";
    std::string dragCopy;  // the library clip that is dragged in an item's place; empty: the slot itself is dragged
    HoverNames hoverNames = HoverNames::OnMove;
    StripLayout strip = StripLayout::Column;
    bool rewardsOnScenes = true;  // a reward can also be taken from the scene's copy of its close-up
    bool lyingOnScenes = false;   // so can what merely lies in a close-up
    // While an item's inner view is open its slot is kept but shows nothing, as the item is in the view, and no other
    // item that has an inner view can be taken up.
    bool hidesLookedInto = true;

    BeforeTheClue puzzleButtons = BeforeTheClue::All;
    bool puzzleButtonsOnClick = false;  // a puzzle's skip and reset buttons answer a click, not a press

    bool dialsReset = false;  // arming a lock turns its dials to frame 1
    HandleTurns handleTurns = HandleTurns::OnTheTry;
    Millis openingDelay = 0ms;

    // What the play time reads in a new game until its first second has passed.
    std::string newGameTime = "0:0";
    PauseStyle pause = PauseStyle::HubPopup;
    // How long the opening comic's skip button waits before play begins.
    Millis storySkipDelay = 0ms;
    bool infoButton = true;
    bool infoPanel = false;       // the info button also shows the panel `infrm`, until a tap on it puts it away
    bool soundShutsMenu = false;  // a menu that slides out closes as its sound button opens the sound panel
    bool moreGamesButton = true;
    bool moreGamesLeadHome = false;  // the button opens the maker's home page, not the games page
    bool coinsOnInstructions = false;
    bool closeSoundsTwice = true;
    std::string closeUpLoop;  // a loop of the sound controller that each way into a close-up from its hotspot starts
    bool recordsHints = true;
    // A new game and the completion screen write the emptied record to the file at once, not at the next save.
    bool clearWritesAtOnce = false;
    bool fade = false;  // `_fade` plays on every move but that into a close-up

    // An inner view whose item is used up closes by itself a moment later; otherwise it waits for its close button.
    bool spentViewCloses = false;
    // A deed in a close-up that changes nothing there but its scene, such as a switch that lights the room, takes the
    // player back to the scene as it has played, so that the change is seen where it lies.
    bool watchesDeedsOnScene = false;
    // Nothing answers, Home included, between the last animation and the move to `afterEnding`.
    bool endingHoldsInput = false;
    std::string afterInstructions = "game";
    std::string afterEnding = "cong";
};

}  // namespace vantorels::levels
