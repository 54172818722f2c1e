// Heads, turned a little to the right: 100 units from crown to chin, around the origin.
#pragma once

#include "art/people.h"

namespace vantorels::art::people {

Picture head(const Person& person, Mood mood);

// The hair that hangs behind the neck and shoulders.
Picture hairBehind(const Person& person);

}  // namespace vantorels::art::people
