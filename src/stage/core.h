// What lies behind a Stage. Clips and scopes reach it; nothing outside this layer does.
#pragma once

#include "stage/clock.h"
#include "stage/housekeeping.h"
#include "stage/pointer_router.h"
#include "stage/tree.h"

namespace vantorels::stage {

struct Core {
    Housekeeping house;
    Tree tree{*this};
    Clock clock{tree, house};
    PointerRouter pointer{tree, house};
};

}  // namespace vantorels::stage
