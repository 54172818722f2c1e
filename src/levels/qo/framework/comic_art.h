// The comics that open and close a Qo level.
#pragma once

#include "art/comic.h"
#include "art/people.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo {

struct Page {
    std::string_view caption;  // a key of the table of texts
    std::vector<art::comic::Panel> panels;
};

// The bride whose peacock necklace goes, and comes back, in the case's third and fourth levels.
inline constexpr art::people::Person bride{.sex = art::people::Sex::Woman,
                                           .skin = art::people::tanSkin,
                                           .hair = art::people::Hair::Long,
                                           .hairColor = art::ebony,
                                           .coat = art::people::Coat::Dress,
                                           .coatColor = art::painted(0xC42A5A),
                                           .trim = art::gold};

// The late news's anchor, who reads the palace's story in the ninth level and is held up in his own studio in the
// tenth.
inline constexpr art::people::Person anchor{.build = art::people::Build::Heavy,
                                            .skin = art::people::tanSkin,
                                            .hairColor = art::silver,
                                            .eyewear = art::people::Eyewear::Glasses,
                                            .coat = art::people::Coat::Overcoat,
                                            .coatColor = art::painted(0x2A3A6A),
                                            .trim = art::silver};

// Where a panel's picture usually stands: the middle of the stage, as tall as the stage.
inline constexpr Rect panelMiddle = around({359, 240}, 330, stageHeight);

void introComic(LevelArt& art, const std::vector<Page>& pages);
void outroComic(LevelArt& art, const std::vector<Page>& pages);

}  // namespace vantorels::levels::qo
