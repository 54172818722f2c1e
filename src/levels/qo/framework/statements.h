// Close-ups that many Qo levels have: a door that a key opens, and the place where the stolen thing goes back.
#pragma once

#include <string>

#include "levels/common/statement.h"

namespace vantorels::levels::qo {

// The close-up of a door in `scene` that takes `key`: once it has turned, the player is back on the scene to see the
// way open, and the close-up is not offered again.
inline Statement keyedDoor(std::string label, const std::string& scene, std::string clip, Item key,
                           const std::string& turned, int hint) {
    return closeUp(std::move(label), scene, std::move(clip))
        .drop(key, turned)
        .hint(hint, key.flag)
        .jumps({scene})
        .closedWhen(turned);
}

// The close-up of the place in `scene` where the stolen `thing` belongs: set back there, it ends the level.
inline Statement setBack(std::string label, const std::string& scene, std::string clip, Item thing,
                         const std::string& back, int hint) {
    return closeUp(std::move(label), scene, std::move(clip))
        .drop(thing, back)
        .hint(hint, thing.flag)
        .lasts(30)
        .endsLevel(600ms);
}

}  // namespace vantorels::levels::qo
