// The whole art kit, for drawing a level.
#pragma once

#include "art/clues.h"
#include "art/items.h"
#include "art/people.h"
#include "art/places/places.h"
#include "art/props/props.h"
#include "art/symbols.h"
#include "art/texts.h"
#include "art/ui.h"
