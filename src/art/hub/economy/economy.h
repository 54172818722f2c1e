// What the hub shows of coins, gifts and help. Unless a comment says otherwise, each is placed at the stage's origin.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::hub {

// The gift and earn buttons, on the desk of "Levels".
void putDeskButtons(ClipArt& hub);
// All the panels below, hidden, in the order in which they cover one another.
void putEconomyPanels(ClipArt& hub);

// These three show nothing on their first frame, and are played from their second.
ClipArt giftBox();
ClipArt helpAnimation();
ClipArt placeholderVideo();

ClipArt earnCoinsPanel();
ClipArt giftNotReadyNotice();
ClipArt levelBonusPanel();
ClipArt updatePopup();
ClipArt updateRewardPanel();

}  // namespace vantorels::art::hub
