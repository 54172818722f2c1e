// The comics that open and close a Qo level.
#pragma once

#include "art/comic.h"
#include "levels/common/art/level_art.h"

namespace vantorels::levels::qo {

struct Page {
    std::string_view caption;  // a key of the table of texts
    std::vector<art::comic::Panel> panels;
};

void introComic(LevelArt& art, const std::vector<Page>& pages);
void outroComic(LevelArt& art, const std::vector<Page>& pages);

}  // namespace vantorels::levels::qo
