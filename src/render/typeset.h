// Turns text into outlines that fit its box, so that it is drawn like any other path, at any scale, on any thread.
#pragma once

#include "movie/shape.h"

namespace vantorels::render {

// The text's letters and their outline, as fills and strokes.
movie::ShapePtr typeset(const movie::Text& text);

// Loads the fonts of every script now, so that the first screen to show one does not have to wait for it.
void loadFonts();

// The em at which the text is drawn: its style's size, or less if it had to shrink to fit its box.
double fittedSize(const movie::Text& text);

}  // namespace vantorels::render
