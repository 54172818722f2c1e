// The level classes of the four cases.
#pragma once

#include "casemenus/menu_context.h"

namespace vantorels::app {

// One entry for every level folder that was built.
casemenus::LevelTables levelTables();

}  // namespace vantorels::app
