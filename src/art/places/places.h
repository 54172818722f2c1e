// Places that are ready to be furnished. Their character lies on the side walls, overhead and in the near corners:
// unless a comment says otherwise, the back wall and the floor between x 90 and 630 are the level's to fill.
#pragma once

#include <optional>

#include "art/places/decor.h"
#include "art/places/exterior.h"
#include "art/places/furniture.h"
#include "art/places/interior.h"

namespace vantorels::art {

// What makes one study differ from another. Whatever is left out stays as the place has it.
struct Palette {
    std::optional<Material> wall;
    std::optional<Pattern> wallPattern;
    std::optional<Material> floor;
    std::optional<Pattern> floorPattern;
    std::optional<Material> trim;    // woodwork, or the stone of copings and pillars
    std::optional<Material> accent;  // curtains, rugs, banners, lampshades and leaves
    std::optional<Color> light;
    std::optional<Sky> sky;  // overhead, or in the windows
    std::optional<Distance> distance;
    Rect back = centredRoom;  // indoors only: see interior.h
    // It varies the textures and the sky. Indoors an even seed also swaps left and right, and the ceiling lamp, which
    // hangs down to y 105 at most, is in the middle for seeds 1, 4, 7..., left of it for 2, 5... and right for 3, 6...
    unsigned seed = 1;
    // Without the picture or tool board that a room hangs on its side wall, where the level's own finds would be
    // taken for it, or it for one of them.
    bool plainWalls = false;
};

// ---- Homes

Place study(const Palette& palette = {});    // teal stripes over panelling, a moonlit window, a rug
Place parlour(const Palette& palette = {});  // red damask, parquet, a chandelier
Place bedroom(const Palette& palette = {});  // mauve wallpaper, carpet, curtains
Place kitchen(const Palette& palette = {});  // plaster over green tiles, a chequered floor, beams
Place attic(const Palette& palette = {});    // rafters, cobwebs, a round window at (359, 96)
Place cellar(const Palette& palette = {});   // a rubble vault, a lantern, barrels
Place cabin(const Palette& palette = {});    // logs and beams

// ---- Places of work

Place lab(const Palette& palette = {});        // tiles, strip lights, pipes, flasks
Place garage(const Palette& palette = {});     // brick over painted concrete, tyres, an oil stain
Place workshop(const Palette& palette = {});   // planks, beams, tool boards
Place storeroom(const Palette& palette = {});  // corrugated iron, one lamp, cartons and sacks
Place office(const Palette& palette = {});     // green stripes over panelling, parquet
Place bankHall(const Palette& palette = {});   // marble, with a pillar in each back corner
Place vault(const Palette& palette = {});      // riveted steel in a cold light
Place shop(const Palette& palette = {});       // ochre stripes, shelves of bottles
Place museum(const Palette& palette = {});     // deep blue walls, a statue, banners
Place prison(const Palette& palette = {});     // grey blocks, a barred window

// ---- Old and far places

Place temple(const Palette& palette = {});     // mossy blocks, pillars in the back corners, braziers
Place tomb(const Palette& palette = {});       // carved sandstone, torches, urns
Place shrine(const Palette& palette = {});     // grey-green stone, reliefs, roots, incense, shafts of light
Place cell(const Palette& palette = {});       // a limewashed stone cell with an arched slit of sky
Place shipCabin(const Palette& palette = {});  // boards, portholes, a lantern
// A lighthouse's lantern: storm panes all round, down to y 196, over an iron parapet; a domed roof of ribs.
Place lanternRoom(const Palette& palette = {});
Place cave(const Palette& palette = {});  // blue rock and crystals; free below y 90
Place mine(const Palette& palette = {});  // pit props at x 100 and 618, rails along y 440

// ---- Out of doors. Each names the wall on which things can hang.

Place street(const Palette& palette = {});    // a brick front: x 130 to 590, from y 110; a pavement down to y 372
Place alley(const Palette& palette = {});     // between two houses; a wall: x 150 to 570, from y 150
Place yard(const Palette& palette = {});      // a shed: x 30 to 290, from y 140; a fence beside it, from y 190
Place garden(const Palette& palette = {});    // a stone wall right across, from y 185
Place forest(const Palette& palette = {});    // no wall: trees at both sides
Place jungle(const Palette& palette = {});    // a ruin: x 170 to 550, from y 160
Place desert(const Palette& palette = {});    // a ruin: x 0 to 330, from y 150
Place harbour(const Palette& palette = {});   // a warehouse: x 0 to 300, from y 120; the sea beside it
Place shipDeck(const Palette& palette = {});  // a deckhouse: x 0 to 280, from y 130; a mast at x 600

}  // namespace vantorels::art
