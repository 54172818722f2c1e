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

// A cell lying on its side, its cap to the right: the outline of a battery as every gauge draws one, a bar with a
// small square stud, never a mitten.
Picture cell(const Material& wrapper) {
    const Picture upright = Picture()
                                .column(box({-8, -60, 16, 14}, 2), silver, 1.5)
                                .column(box({-22, -48, 44, 96}, 6), wrapper, 1.5)
                                .column(box({-22, -48, 44, 26}, 6), copper, 1.5)
                                .stroke(svg("M-7-35H7M0-42V-28"), ink, 3.5)
                                .outlined(svg("M4-6L-10 20H-1L-5 40L11 10H2L8-6z"), lemon.light, 1.2);
    return Picture().add(upright, Point{}, 1, 90);
}

// The radio's walkie-talkie: a square-cornered upright body with a short aerial at one shoulder, a small window and
// the round holes of its speaker; nothing else stands off it, so its outline is neither a plug nor a hand.
Picture walkieTalkie(const Material& body) {
    Picture talkie;
    talkie.column(box({-22, -72, 8, 38}, 3), rubber, 1.2)
        .plate(around({0, 10}, 66, 100), body, 5)
        .recess(around({0, -20}, 44, 22), painted(0x203050), 3);
    for (const Point hole : speakerHoles()) talkie.ball(hole, 3.5, ebony, 0.8);
    return talkie;
}

// A walking stick: a straight shaft with its crook at the top and a brass ferrule at the foot.
Picture cane(const Material& wood) {
    const Path shaft = svg("M10 60V-34A17 17 0 0 0-24-34V-22");
    return Picture()
        .stroke(shaft, wood.dark, 15)
        .stroke(shaft, wood.base, 10)
        .column(box({3, 54, 14, 10}, 2), brass, 1.2);
}

// The rope wound in a round coil, its end running up to an iron hook: a ring with a hook above it.
Picture coiledRopeWithHook(const Material& rope, const Material& iron) {
    Picture picture;
    for (const double radius : {34.0, 25.0, 16.0})
        picture.stroke(circle({-8, 20}, radius), rope.dark, 10).stroke(circle({-8, 20}, radius), rope.base, 6);
    const Path end = svg("M-8-14C0-30 22-28 28-40");
    const Path hook = svg("M28-44V-18A15 15 0 0 1-2-18V-26");
    return picture.stroke(end, rope.dark, 8)
        .stroke(end, rope.base, 5)
        .stroke(hook, iron.dark, 10)
        .stroke(hook, iron.base, 6)
        .stroke(circle({28, -52}, 7), iron.base, 5);
}

}  // namespace

std::vector<Point> speakerHoles() {
    std::vector<Point> holes;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) holes.push_back({-14.0 + 14 * column, 8.0 + 11 * row});
    return holes;
}

void drawItems(LevelArt& art) {
    // The three coins for the studio door's plate wear the plate's own badge, and no other lock's.
    art.item(greenCoin, coin(emerald, "film-strip"));
    art.item(chisel, drawn("chisel", steel));
    art.item(redCoin, coin(ruby, "film-strip", Outline::Hexagon));
    // The small screwdriver is a stubby one with a flat blade, and the large one a long one with a cross head and a
    // blue handle: the kit's one screwdriver in two kinds, told apart in the side bar.
    art.item(smallScrewdriver, art::screwdriver(amber, ScrewTip::Flat, 0.45));
    art.item(woodBox, smallBox(walnut, brass));
    art.item(emptyRemote, remote(remoteGrey));
    // Two cells one above the other and apart, so that the pair for the remote is never taken for the lone one of the
    // fuse box, and its outline is two batteries.
    art.item(batteries, Picture().add(cell(emerald), Point{0, -26}, 0.8).add(cell(emerald), Point{0, 26}, 0.8));
    art.item(book, drawn("black-book", ruby));
    art.item(greyKey, key(steel));
    art.item(tape, tapeRoll(sapphire));
    art.item(battery, cell(amber));
    // The sorting machine's remote works the radio: a walkie-talkie, neither in look nor in outline the television's
    // remote.
    art.item(machineRemote, walkieTalkie(painted(0x3F6A70)));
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
    art.item(stick, cane(oak));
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
    art.item(bigScrewdriver, art::screwdriver(sapphire, ScrewTip::Cross, 1.5));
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
                             .add(remote(remoteGrey))
                             .ball({26, 32}, 18, emerald, 1.5)
                             .icon("battery-100", around({26, 32}, 24, 24), paper));
    art.item(mobilePaper, paperScrap(art::paper, "phone"));
    // Cut from its cable, the bared copper stands on its bobbin, flanged top and bottom: its outline is a spool's.
    Picture bobbin;
    bobbin.column(box({-28, -34, 56, 68}, 6), copper, 1.5);
    for (double y = -26; y <= 26; y += 8) bobbin.stroke(line({-28, y}, {28, y + 4}), copper.dark, 2.5);
    bobbin.column(box({-42, -46, 84, 13}, 5), iron, 1.5).column(box({-42, 33, 84, 13}, 5), iron, 1.5);
    art.item(copperWire, bobbin);
    art.item(ropeWithHook, coiledRopeWithHook(painted(0xB08A50), iron));
}

}  // namespace vantorels::levels::qo::level10
