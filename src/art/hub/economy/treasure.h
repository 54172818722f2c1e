// What the pictures of coins and gifts are made of. Everything is drawn around the origin unless it takes a rectangle.
#pragma once

#include "art/clip_art.h"

namespace vantorels::art::hub {

// A present about 170 units across and 190 high, in two pieces that lie where they belong.
Picture presentBody();
Picture presentLid();
Picture present();

Picture goldCoin(double radius);
// A great coin, 120 across, whose middle is left free for the amount: see medalField.
Picture medal();
Figure medalField();
Picture coinHeap();  // 260 wide; it stands on the origin
Picture sunburst(double radius, Color light);
Picture sparkle(double radius);

// A pill with a coin at its left end, and the field for the number beside the coin.
Picture coinPill(const Rect& area);
Figure coinPillField(const Rect& area, std::string text = {});

// The countdown to the next gift, 5.2 times as wide as its digits are large.
ClipArt giftTimer(double size);
// It turns for as long as it plays.
ClipArt spinner();

}  // namespace vantorels::art::hub
