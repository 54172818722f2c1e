// The buttons of a press sequence.
#pragma once

#include <optional>

#include "levels/common/art/level_art.h"

namespace vantorels::levels {

// The sequence of that screen as a code, for its clue and its buttons. `buttons` has one symbol for each button.
art::Code sequenceOf(const LevelArt& art, const std::string& label, const art::Symbols& buttons, art::Picture motif);

struct KeyBoard {
    enum class Form { Square, Round };

    Form form = Form::Square;
    // The buttons lie in a grid of this many columns, its last row centred; 0: as many as suit the face.
    int columns = 0;
    std::vector<Point> places;  // or at these fractions of the face
    // Key K takes the grid's cell shuffle[K - 1], so that pressing in order is not reading the grid; empty: in order.
    std::vector<int> shuffle;
    double size = 0;  // 0: as large as there is room for
    art::Material keys = art::paper;
    bool lamps = true;  // a row of lamps counts the right presses
    // What a whole answer waits for, where the board shows it, ringed in gold while a right code waits for it; the
    // badge of its clue if none. The lamps are dark meanwhile, as the board has not taken the code.
    std::optional<Rect> waitsOn;
    bool waitsForPower = false;  // what it waits on is the power: a struck-out bolt beside it says that it is missing
    // Keys with a ring painted round their symbol, as the clue marks them: where each of its paths starts.
    std::vector<int> ringed;
    art::Material ring = art::ruby;
    // How the keys are pressed, where a clue could be read otherwise: drawn across the header, either side of the
    // badge.
    art::Picture rule;
    static constexpr const char* ruleName = "mcRule";
};

Fitting keyBoard(art::Code code, KeyBoard board = {});

}  // namespace vantorels::levels
