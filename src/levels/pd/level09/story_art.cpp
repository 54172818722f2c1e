// The cut-scene after the burnt warehouse.
#include "levels/pd/framework/art.h"
#include "levels/pd/level09/art.h"
#include "levels/pd/level09/room.h"

namespace vantorels::levels::pd::level09 {

using namespace art;
using namespace art::people;

namespace {

// Prandel finds the ring's books in their chest in the cellar, dry under the lamp that he hung at the stair's foot.
// The cellar is raised a little in the frame, so that the chest on its floor is seen whole.
Picture booksFound(LevelArt& art) {
    const double foot = stillArea().bottom() - 8;
    return Picture()
        .add(art.screen("main3").stillAtEnd({{"zoom14", lampHook(art.picture(handLamp))}}), Point{0, -60})
        .glow(around({130, 170}, 260, 240), cellarLamp.faded(0.35))
        .glow(around({330, 330}, 300, 180), rgb(0xFFE2A8, 0.4))
        .add(figure(policeman, {.stance = Stance::Pointing, .mood = Mood::Happy, .facing = Facing::Left}), {500, foot},
             0.6);
}

// Out on the quay the warehouse still smokes; the books go to the harbour police.
Picture smokingShell() {
    Picture quay;
    quay.fill(box(viewRect), downwards(viewRect, rgb(0x9A9890), rgb(0xD8D0C4)));
    quay.fill(box({0, 330, viewRect.w, 50}), downwards({0, 330, viewRect.w, 50}, rgb(0x4A6A80), rgb(0x2A4A60)));
    quay.fill(box({0, 380, viewRect.w, 100}), painted(0x7A746C).base);
    const Path shell = svg("M120 380V190L200 150L260 200L300 160L380 210L440 170L520 190V380z");
    quay.solid(shell, sootBrick.darker(0.2), 2.5);
    // Its roof is gone: the charred rafters stand black against the smoke, and embers still glow in the windows.
    for (double x = 140; x <= 500; x += 40)
        quay.stroke(line({x, 200 - (static_cast<int>(x) % 80) * 0.4}, {x + 10, 150}), ink, 6);
    for (double x = 150; x <= 480; x += 60)
        quay.fill(box({x, 250, 30, 50}, 3), rgb(0x120C0A)).glow(around({x + 15, 290}, 40, 24), ember.base.faded(0.5));
    quay.fill(box({100, 372, 440, 10}), ash.dark).add(policeTape(420), {330, 340});
    for (const double x : {220.0, 330.0, 430.0})
        quay.glow(around({x, 120}, 160, 140), rgb(0x3A3836, 0.55))
            .glow(around({x + 20, 60}, 200, 110), rgb(0x5A5856, 0.4));
    quay.add(figure(policeman, {.stance = Stance::Holding, .mood = Mood::Stern, .facing = Facing::Left}),
             {600, stillArea().bottom() - 8}, 0.6);
    return quay.overlay(ui::vignette(viewRect));
}

}  // namespace

void drawCutScenes(LevelArt& art) {
    closingScene(art, {{booksFound(art), "pd9_books"}, {smokingShell(), "pd9_quay"}});
}

}  // namespace vantorels::levels::pd::level09
