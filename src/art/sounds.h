// The game's effects and music, as scores.
#pragma once

#include <memory>

#include "movie/sound.h"

namespace vantorels::art::sounds {

using SoundPtr = std::shared_ptr<const movie::Sound>;

SoundPtr click();
SoundPtr collect();
SoundPtr whoosh();
SoundPtr slide();
SoundPtr cupboard();
SoundPtr drawer();
SoundPtr refused();  // soft and low: not this, not here
SoundPtr alarm();    // two rising calls over a hiss: a count against the player has begun
SoundPtr coins();
SoundPtr fanfare();
SoundPtr clapping();

// A quiet loop. Each seed gives another tune.
SoundPtr music(unsigned seed);

// Loops of water: the steady rush of a fall, and the slow lapping and dripping of a still pool.
SoundPtr waterfall();
SoundPtr stillWater();

}  // namespace vantorels::art::sounds
