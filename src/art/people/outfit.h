// Clothes from the neck to the hips, with the origin between the hips.
#pragma once

#include "art/people.h"

namespace vantorels::art::people {

inline constexpr double bodyPen = 1.35;
inline constexpr double shoulderLine = -88;
inline constexpr double waistLine = -30;

// Half widths.
struct Physique {
    double shoulders;
    double waist;
    double hips;
    double arm;
    double leg;
    double neck;
};

Physique physiqueOf(const Person& person);

// The neck and the dressed trunk.
Picture torso(const Person& person);

}  // namespace vantorels::art::people
