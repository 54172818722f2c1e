#include "levels/qo/framework/comic_art.h"

namespace vantorels::levels::qo {
namespace {

using namespace art;

ClipArt comicOf(const std::vector<Page>& pages) {
    ClipArt clip(static_cast<int>(pages.size()) + 1);
    int frame = 0;
    for (const Page& page : pages) {
        clip.put(comic::page(page.panels)).on(++frame);
        clip.put(comic::caption(page.caption), "txt").on(frame);
    }
    clip.put(ui::textButton("skip", 136, 44), "skipbtn").at(comic::leftButton);
    clip.put(ui::textButton("next", 136, 44, ui::Emphasis::Primary), "backbtn").at(comic::rightButton);
    return clip;
}

}  // namespace

void introComic(LevelArt& art, const std::vector<Page>& pages) {
    art.story("promo1", comicOf(pages), "startPromo");
}

void outroComic(LevelArt& art, const std::vector<Page>& pages) {
    art.story("promo2", comicOf(pages), "endPromo");
}

}  // namespace vantorels::levels::qo
