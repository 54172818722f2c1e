// A poster for each case, in colours of its own.
#pragma once

#include <string_view>

#include "art/picture.h"

namespace vantorels::art::hub {

inline constexpr Rect posterRect{0, 0, 168, 232};

struct CasePoster {
    std::string_view nameKey;  // the block of texts that writes its name
    Material colour;
    Picture picture;  // it fills posterRect and may reach past it
};

CasePoster casePoster(int caseId);

}  // namespace vantorels::art::hub
