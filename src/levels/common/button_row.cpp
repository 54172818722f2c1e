#include "levels/common/button_row.h"

#include "levels/common/level.h"
#include "levels/common/series.h"

namespace vantorels::levels {
namespace {

class ButtonRowLevel final : public Level {
public:
    using Level::Level;

private:
    void wireButtons() override { wireButtonRow(); }
};

}  // namespace

std::unique_ptr<LevelContainer> makeButtonRowLevel(Room room, std::string_view series) {
    const int globalLevel = findSeries(series)->globalLevel(room.number);
    return std::make_unique<ButtonRowLevel>(std::move(room), globalLevel);
}

}  // namespace vantorels::levels
