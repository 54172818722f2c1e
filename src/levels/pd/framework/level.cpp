#include "levels/pd/framework/level.h"

#include "levels/common/level.h"
#include "levels/common/series.h"

namespace vantorels::levels::pd {
namespace {

// A Prandel level has its buttons in a row along the top, and hands the end of each cut-scene to its case menu,
// which knows where the level goes on from there.
class PrandelLevel final : public Level {
public:
    using Level::Level;

private:
    void bindLabels() override {
        bindStory("promo1", "startPromo", [this] { host().add_promo1(); });
        bindStory("promo2", "endPromo", [this] { host().add_promo(); });
    }

    void wireButtons() override { wireButtonRow(); }
};

}  // namespace

Options standardOptions(bool opensWithCutScene) {
    return {.sounds = {.click = "pd_click", .collect = "pd_collect", .move = "pd_step", .slide = "pd_slide"},
            .lyingOnScenes = true,
            .hidesLookedInto = false,
            .newGameTime = "00:00",
            .spentViewCloses = true,
            .watchesDeedsOnScene = true,
            .afterInstructions = opensWithCutScene ? "promo1" : "game",
            .afterEnding = "promo2"};
}

std::unique_ptr<LevelContainer> makeLevel(Room room) {
    const int globalLevel = findSeries("pd")->globalLevel(room.number);
    return std::make_unique<PrandelLevel>(std::move(room), globalLevel);
}

}  // namespace vantorels::levels::pd
