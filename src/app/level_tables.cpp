#include "app/level_tables.h"

#include "levels/common/room.h"
#include "levels/common/series.h"

// A level is known by its folder alone, so its two functions are declared here and not included.
#define LEVEL(series, folder, number)                     \
    namespace vantorels::levels::series {                 \
    std::unique_ptr<LevelContainer> makeLevel(Room room); \
    namespace folder {                                    \
    Room room();                                          \
    }                                                     \
    }
#include "level_list.inc"
#undef LEVEL

namespace vantorels::app {

casemenus::LevelTables levelTables() {
    casemenus::LevelTables tables;
#define LEVEL(series, folder, number)                                     \
    tables.at(levels::findSeries(#series)->caseId - 1)[number] = [] {     \
        return levels::series::makeLevel(levels::series::folder::room()); \
    };
#include "level_list.inc"
#undef LEVEL
    return tables;
}

}  // namespace vantorels::app
