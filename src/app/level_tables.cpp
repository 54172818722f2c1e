#include "app/level_tables.h"

namespace vantorels::app {

casemenus::LevelTables levelTables() {
    return {};
}

}  // namespace vantorels::app
