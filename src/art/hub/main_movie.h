// The movie that the app starts with: the hub's twelve frames, with the case menus on "Levels".
#pragma once

#include "movie/movie.h"

namespace vantorels::art {

movie::Movie mainMovie();

}  // namespace vantorels::art
