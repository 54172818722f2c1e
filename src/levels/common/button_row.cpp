#include "levels/common/button_row.h"

#include "levels/common/level.h"
#include "levels/common/series.h"

namespace vantorels::levels {
namespace {

class ButtonRowLevel final : public Level {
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

std::unique_ptr<LevelContainer> makeButtonRowLevel(Room room, std::string_view series) {
    const int globalLevel = findSeries(series)->globalLevel(room.number);
    return std::make_unique<ButtonRowLevel>(std::move(room), globalLevel);
}

}  // namespace vantorels::levels
