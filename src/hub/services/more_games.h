// The panel of the maker's other games, which opens over the case selection.
#pragma once

#include "hub/services/outside_links.h"

namespace vantorels::hub {

// Wires the panel `moreGamees` and its button `moreMc1`. Every tile asks before it opens its page.
void wireMoreGames(const HubContext& hub, const OutsideLinks& links);

}  // namespace vantorels::hub
