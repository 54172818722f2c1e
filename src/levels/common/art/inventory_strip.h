// The strip of collected items at the right of a level.
#pragma once

#include <vector>

#include "art/clip_art.h"

namespace vantorels::levels {

// One frame for each item, `size` units across.
art::ClipArt itemBook(const std::vector<art::Picture>& items, double size);

// One frame for each item, as big as a slot shows it.
art::ClipArt itemsAsHeld(const std::vector<art::Picture>& items);

// The slots on their backing, the scroll bar and the text that names an item.
art::ClipArt inventoryStrip(const std::vector<art::Picture>& items);

}  // namespace vantorels::levels
