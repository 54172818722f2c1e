// The city by night, seen from the quay where the detective waits.
#pragma once

#include "art/picture.h"

namespace vantorels::art {

Picture cityAtNight();  // sky, rooftops and river; it fills the stage
Picture quay();         // the foreground: railing, street lamp and detective

}  // namespace vantorels::art
