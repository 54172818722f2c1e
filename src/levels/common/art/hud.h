// The row of controls along the top of a level.
#pragma once

#include "art/ui.h"
#include "levels/common/options.h"

namespace vantorels::levels {

inline constexpr double hudMiddle = 28;  // the height at which every control of the row is centred

// The centre of a button at the left end of the row. Places count from 0.
constexpr Point hudPlace(int place) {
    return {29.0 + 44 * place, hudMiddle};
}

art::ClipArt hudButton(art::ui::Sign sign);

// The right end of the row during play: outside links, coins and play time.
art::ClipArt sharedControls(const Options& options);
// Home, pause, sound and, if the level has it, the card that teaches the game, from the left end of the row.
art::ClipArt buttonRow(const Options& options);
// The whole row on the title and the instructions: Home, more games and coins.
art::ClipArt frontControls(bool showsCoins);

}  // namespace vantorels::levels
