#include "art/props/parts.h"
#include "levels/qo/level01/art.h"
#include "levels/qo/level01/room.h"

namespace vantorels::levels::qo::level01 {

using namespace art;

namespace {

// The sale's catalogue: a green card cover with the house's gavel in gold.
Picture cataloguePicture() {
    return Picture()
        .plate(around({4, 4}, 70, 92), paper.darker(0.1), 4, 1.5)
        .plate(around({}, 70, 92), saleGreen, 4, 1.5)
        .stroke(box(around({}, 58, 80), 2), gold.base, 1.5)
        .icon("gavel", around({0, -8}, 40), gold)
        .plate(around({0, 28}, 44, 10), gold, 2, 1);
}

// A cloakroom ticket with a torn edge and a round hook printed on it.
Picture ticketPicture() {
    return Picture()
        .solid(ragged(around({}, 84, 44), 2, 3), painted(0xE8B84A), 1.5)
        .stroke(circle({-22, 0}, 11), claret.base, 3)
        .stroke(line({-6, -8}, {30, -8}), claret.base, 3)
        .stroke(line({-6, 6}, {24, 6}), claret.base, 3);
}

// The auctioneer's gavel seen from the side: a long turned head, its two faces narrower than its middle and a gold
// band inset from each, on a handle that ends in a knob. A short head with its bands at its ends read, in outline, as
// the ring of a magnifying glass on its handle.
Picture gavelPicture() {
    return Picture().add(Picture()
                             .column(box(around({0, 18}, 10, 68), 4), mahogany.lighter(0.1), 1.5)
                             .ball({0, 54}, 8, mahogany, 1.5)
                             .plate(around({-38, -26}, 8, 20), mahogany.darker(0.15), 2, 1.5)
                             .plate(around({38, -26}, 8, 20), mahogany.darker(0.15), 2, 1.5)
                             .roller(box(around({0, -26}, 68, 26), 6), mahogany, 1.5)
                             .plate(around({-20, -26}, 6, 28), gold, 2, 1)
                             .plate(around({20, -26}, 6, 28), gold, 2, 1),
                         Pose{.rotation = -30});
}

Picture crowbarPicture() {
    return Picture()
        .stroke(svg("M-34 42L26-30Q34-42 22-46L14-44"), ink, 12)
        .stroke(svg("M-34 42L26-30Q34-42 22-46L14-44"), claret.lighter(0.2).base, 8);
}

Picture lensPicture() {
    return Picture()
        .add(Picture().column(box(around({0, 30}, 14, 40), 6), ebony.lighter(0.2), 1.5), Pose{.rotation = -40})
        .solid(circle({-10, -12}, 30), brass, 1.5)
        .solid(circle({-10, -12}, 23), glass, 1)
        .glow(around({-18, -20}, 20), rgb(0xFFFFFF, 0.6));
}

Picture ledgerPicture() {
    return Picture()
        .plate(around({}, 84, 64), claret, 5, 1.5)
        .plate(around({-40, 0}, 10, 64), leather, 3, 1.2)
        .plate(around({6, 0}, 46, 20), paper, 2, 1)
        .stroke(line({-12, 0}, {24, 0}), ink.faded(0.5), 2);
}

// A square pane of coloured glass, its lead cames across it: as square as the corner of the cabinet it fills.
Picture glassPanePicture() {
    const Path pane = box(around({}, 80, 80));
    return Picture()
        .solid(pane, painted(0x3A7AC8), 2)
        .fill(polygon({{-40, -40}, {40, -40}, {0, 0}}), rgb(0xE8C040, 0.8))
        .stroke(pane, ebony.base, 4)
        .stroke(line({-40, -40}, {0, 0}), ebony.base, 3)
        .stroke(line({40, -40}, {0, 0}), ebony.base, 3)
        .add(sheen(pane));
}

}  // namespace

Picture diamondPicture() {
    return Picture()
        .glow(around({}, 110), rgb(0xCFF2FF, 0.5))
        .solid(svg("M-40-12L-22-34H22L40-12L0 40z"), glass.lighter(0.2), 2)
        .fill(svg("M-40-12H40L0 40z"), rgb(0x9FD8F0, 0.7))
        .stroke(svg("M-22-34L-12-12L0-34L12-12L22-34M-40-12H40M-12-12L0 40L12-12"), rgb(0xFFFFFF, 0.8), 1.5)
        .stroke(svg("M-40-12L-22-34H22L40-12L0 40z"), ink, 2);
}

// A plaster bust of a poet on its little plinth; broken, it shows the hollow in which the key was hidden, its cracks
// running out from the hollow and kept within the chest, so that none shows before the blow.
Picture bustPicture(bool broken) {
    Picture bust;
    bust.plate(around({0, 40}, 56, 14), plaster.darker(0.15), 3, 1.5);
    if (!broken) return bust.add(icon("philosopher-bust", plaster), {0, -6}, 0.85);
    return bust.add(icon("philosopher-bust", plaster), {0, -6}, 0.85)
        .add(crack({-10, -5}, {-19, -16}, 2))
        .add(crack({9, -5}, {18, -15}, 5))
        .add(crack({3, 14}, {5, 25}, 3))
        .recess(bustHollow, ebony, 6);
}

void drawItems(LevelArt& art) {
    art.item(storeKey, key(iron, Bow::Trefoil));
    art.item(catalogue, cataloguePicture());
    art.item(ticket, ticketPicture());
    art.item(screwdriver, art::screwdriver(ruby));
    art.item(gavel, gavelPicture());
    art.item(crowbar, crowbarPicture());
    art.item(fuse, items::fuse(ruby, silver));
    art.item(bust, bustPicture(false));
    art.item(officeKey, uprightKey(gold, Bow::Heart));
    art.item(lens, lensPicture());
    art.item(ledger, ledgerPicture());
    art.item(glassPane, glassPanePicture());
    art.item(jewelCase, smallBox(velvet, gold));
    art.item(diamond, diamondPicture());
}

}  // namespace vantorels::levels::qo::level01
