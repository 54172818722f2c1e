#include "levels/qo/level10/art.h"
#include "levels/qo/level10/room.h"

namespace vantorels::levels::qo::level10 {

using namespace art;

namespace {

Picture drawn(std::string_view name, const Material& material, double size = 92) {
    return Picture().icon(name, around({}, size, size), material);
}

Picture symbol(const Material& material, Outline cut) {
    return gem(material, cut);
}

Picture mobilePhone(const Material& shell) {
    return Picture()
        .plate(around({}, 50, 92), shell, 9)
        .recess(around({0, -6}, 40, 62), painted(0x203050), 3)
        .ball({0, 38}, 5, iron);
}

}  // namespace

void drawItems(LevelArt& art) {
    // The three coins for the studio door's plate wear the plate's own badge, and no other lock's.
    art.item(greenCoin, coin(emerald, "film-strip"));
    art.item(chisel, drawn("chisel", steel));
    art.item(redCoin, coin(ruby, "film-strip", Outline::Hexagon));
    art.item(smallScrewdriver, drawn("screwdriver", amber, 80));
    art.item(woodBox, smallBox(walnut, brass));
    art.item(emptyRemote, remote(rubber));
    // Two cells side by side, so that the pair for the remote is never taken for the lone one of the fuse box.
    art.item(batteries,
             Picture().add(art::battery(emerald), Point{-16, 8}, 0.78).add(art::battery(emerald), Point{16, -8}, 0.78));
    art.item(book, drawn("black-book", ruby));
    art.item(greyKey, key(steel));
    art.item(tape, tapeRoll(sapphire));
    art.item(battery, art::battery(amber));
    // The sorting machine's remote works the radio: it has a whip aerial and a badge of the radio, so that neither
    // its look nor its outline is the television's remote.
    art.item(machineRemote, Picture()
                                .stroke(line({22, -22}, {46, -48}), silver.base, 4)
                                .ball({46, -48}, 4, silver)
                                .add(remote(painted(0x3F6A70)), Point{-4, 4}, 0.86)
                                .ball({-26, -24}, 18, amber, 1.5)
                                .icon("pocket-radio", around({-26, -24}, 24, 24), ink));
    art.item(cd, drawn("compact-disc", silver));
    art.item(cutter, drawn("box-cutter", amber));
    // The cable's end is cut back, its copper core showing bright: under the rubber the coil is copper.
    art.item(wire, Picture()
                       .add(drawn("wire-coil", rubber))
                       .stroke(line({42, 36}, {47, 42}), copper.base, 4.5)
                       .stroke(line({42, 36}, {47, 42}), copper.light, 1.5));
    art.item(blueSymbol, symbol(sapphire, Outline::Diamond));
    art.item(firstPaper, paperScrap(art::paper, "film-spool"));
    art.item(greenSymbol, symbol(emerald, Outline::Diamond));
    art.item(pinkSymbol, symbol(rose, Outline::Diamond));
    art.item(stick, art::stick(oak));
    art.item(secondPaper, paperScrap(art::paper, "headphones"));
    art.item(orangeSymbol, symbol(amber, Outline::Diamond));
    art.item(cloverKey, key(gold, Bow::Trefoil));
    art.item(mobile, mobilePhone(amethyst));
    art.item(lever, art::lever(ruby));
    // The selector's order, engraved on the rod's plate.
    Picture plate = Picture().plate(around({}, 100, 40), steel, 6);
    const Symbols marks = gems(6);
    for (int place = 0; const int mark : {3, 5, 1, 6, 2, 4})
        plate.add(marks.at(mark - 1), Point{-40 + 16.0 * place++, 0}, 0.14);
    art.item(rodPlate, plate);
    art.item(bigScrewdriver, drawn("screwdriver", ruby));
    art.item(fireButton, looseButton(ruby, steel).icon("fire", around({}, 40, 40), lemon));
    art.item(handle, drawn("door-handle", brass));
    art.item(thirdPaper, paperScrap(art::paper, "puzzle"));
    art.item(spanner, drawn("spanner", steel));
    art.item(triangleSymbol, symbol(emerald, Outline::Triangle));
    art.item(rope, drawn("rope-coil", painted(0xB08A50)));
    art.item(knife, drawn("bowie-knife", steel));
    art.item(hook, drawn("meat-hook", iron));
    art.item(yellowCoin, coin(gold, "film-strip", Outline::Square));
    // Powered, the remote glows and wears a badge of its battery, so it is never taken for the empty one.
    art.item(fullRemote, Picture()
                             .glow(around({}, 120, 130), emerald.base.faded(0.45))
                             .add(remote(rubber))
                             .ball({26, 32}, 18, emerald, 1.5)
                             .icon("battery-100", around({26, 32}, 24, 24), paper));
    art.item(mobilePaper, paperScrap(art::paper, "phone"));
    // Cut from its cable, the bared copper stands on its bobbin, flanged top and bottom: its outline is a spool's.
    Picture bobbin;
    bobbin.column(box({-28, -34, 56, 68}, 6), copper, 1.5);
    for (double y = -26; y <= 26; y += 8) bobbin.stroke(line({-28, y}, {28, y + 4}), copper.dark, 2.5);
    bobbin.column(box({-42, -46, 84, 13}, 5), iron, 1.5).column(box({-42, 33, 84, 13}, 5), iron, 1.5);
    art.item(copperWire, bobbin);
    art.item(ropeWithHook, Picture()
                               .add(drawn("rope-coil", painted(0xB08A50)), Point{-10, 6}, 0.8)
                               .add(drawn("meat-hook", iron, 60), Point{26, -24}));
}

}  // namespace vantorels::levels::qo::level10
