// The board of a ring rotation: its pieces on their tracks, and a button for each ring, or two where it turns both
// ways.
#pragma once

#include <optional>

#include "art/code.h"
#include "levels/common/art/subject.h"

namespace vantorels::levels {

// Places and lengths are in units of the prop, from the middle of its face.
struct RingBoard {
    // Its pieces lie evenly round it, clockwise.
    struct Ring {
        Point centre;
        double radius = 0;
        double first = 0;  // the angle of its first piece
        Point button;
        art::Material colour = art::brass;  // of its track and its buttons
        // Of the button that turns it back, on a board whose rings turn both ways.
        std::optional<Point> back;
    };

    art::Symbols faces;  // by picture, 100 units across
    std::vector<Ring> rings;
    // Rings that share more than two places cannot all be circles: given these, by position, each ring runs as a
    // loop through its places, and its centre and radius are not used.
    std::vector<Point> places;
    double size = 34;  // of a piece
};

Fitting ringBoard(RingBoard board);

}  // namespace vantorels::levels
