#include "levels/zik/framework/level.h"

#include "levels/common/button_row.h"

namespace vantorels::levels::zik {

std::unique_ptr<LevelContainer> makeLevel(Room room) {
    return makeButtonRowLevel(std::move(room), "zik");
}

}  // namespace vantorels::levels::zik
