#include "levels/zik/framework/level.h"

#include "levels/common/level.h"
#include "levels/common/series.h"

namespace vantorels::levels::zik {
namespace {

// A Zik level has its buttons in a row along the top.
class ZikLevel final : public Level {
public:
    using Level::Level;

private:
    void wireButtons() override {
        scope().onPress(gameMc()["Home_btn"], [this] { Homeclickfun(); });
        scope().onPress(gameMc()["pausebut"], [this] { pauseGame(); });
        scope().onClick(gameMc()["btnMute"], [this] { soundActions(); });
        if (!room().options.infoButton) return;
        const stage::Clip info = gameMc()["infrm_btn"];
        scope().onClick(info, [info] { info.gotoAndStop(info.frame() == 1 ? 2 : 1); });
    }
};

}  // namespace

std::unique_ptr<LevelContainer> makeLevel(Room room) {
    const int globalLevel = findSeries("zik")->globalLevel(room.number);
    return std::make_unique<ZikLevel>(std::move(room), globalLevel);
}

}  // namespace vantorels::levels::zik
