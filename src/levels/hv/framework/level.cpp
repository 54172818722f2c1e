#include "levels/hv/framework/level.h"

#include "levels/common/button_row.h"

namespace vantorels::levels::hv {

Options standardOptions() {
    return {.sounds = {.click = "hv_click",
                       .collect = "hv_itemcollect",
                       .move = "hv_arrow",
                       .slide = "hv_slide",
                       .cupboard = "hv_cupboard",
                       .drawer = "hv_drawer"},
            .lyingOnScenes = true,
            .hidesLookedInto = false,
            .newGameTime = "00:00",
            .spentViewCloses = true,
            .watchesDeedsOnScene = true};
}

std::unique_ptr<LevelContainer> makeLevel(Room room) {
    return makeButtonRowLevel(std::move(room), "hv");
}

}  // namespace vantorels::levels::hv
