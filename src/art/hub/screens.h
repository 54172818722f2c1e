// The screens of the hub. Each puts its children on the hub's timeline, in front of what is already there.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::hub {

inline constexpr int logoFrame = 1;
inline constexpr int firstChainFrame = 2;
inline constexpr int lastChainFrame = 8;
inline constexpr int titleFrame = 9;
inline constexpr int levelsFrame = 10;
inline constexpr int languageFrame = 12;

// Left clear on the start-up frames and the title, for the promotion.
inline constexpr Rect promotionArea{612, 296, 176, 172};
// The desk under the case tiles, left clear for the gift, earn and more-games buttons.
inline constexpr Rect deskArea{0, 412, stageWidth, 68};

void putLogo(ClipArt& hub);
void putStartUpAndTitle(ClipArt& hub);

// "Levels" has three storeys: the screen itself, the case menus, and the panels that open over both.
void putCaseSelection(ClipArt& hub);
void putCaseMenus(ClipArt& hub);
void putLanguagePanels(ClipArt& hub);  // and the language screen

// Panels that cover the stage and are placed at its origin.
ClipArt settingsPanel();
ClipArt caseCompleteMessage();
ClipArt exitPanel();

// Around its origin.
ClipArt pausePopup();

}  // namespace vantorels::art::hub
