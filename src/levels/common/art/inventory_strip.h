// The strip of collected items, down the right of a level or along its foot.
#pragma once

#include <vector>

#include "art/clip_art.h"
#include "art/ui.h"
#include "levels/common/strip_layout.h"

namespace vantorels::levels {

// One frame for each item, `size` units across.
art::ClipArt itemBook(const std::vector<art::Picture>& items, double size);

// One frame for each item, as it flies to its slot: it lands at half its size, as big as a slot shows it, and wears
// the slot's lens where it has one.
art::ClipArt flownItems(const std::vector<art::Picture>& items, StripLayout layout);

// An item with something inside wears this until it has been looked into: a spark on a lens, 34 across.
art::Picture secretMark();

// The tab at an end of the strip, as it stands there while that many items lie out of sight that way.
art::Picture moreTabShowing(art::ui::Sign direction, int count);

// The slots on their backing, the scroll bar and the text that names an item.
art::ClipArt inventoryStrip(const std::vector<art::Picture>& items, StripLayout layout);

}  // namespace vantorels::levels
