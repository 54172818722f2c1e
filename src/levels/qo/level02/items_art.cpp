#include "art/props/parts.h"
#include "levels/qo/level02/art.h"
#include "levels/qo/level02/room.h"

namespace vantorels::levels::qo::level02 {
namespace {

using namespace art;

Picture bankCard(const Material& plastic, std::string_view emblem) {
    Picture card;
    card.plate(around({}, 100, 64), plastic, 7)
        .fill(box({-49, -22, 98, 10}), ebony.base)
        .plate({-40, -4, 20, 15}, gold, 3, 1);
    return card.icon(emblem, around({28, 8}, 28), plastic.dark).stroke(line({-40, 21}, {6, 21}), plastic.dark, 3);
}

Picture pig(const Material& glaze, Outline mark) {
    Picture box;
    for (const double x : {-26.0, 12.0}) box.column(art::box({x, 18, 14, 22}, 4), glaze.darker(0.15));
    box.stroke(svg("M-42-4q-12-4-8-12q6-4 6 4"), glaze.dark, 3)
        .solid(polygon({{12, -26}, {24, -42}, {32, -18}}), glaze);
    box.outlined(ellipse(around({-2, 0}, 84, 64)), roundLit(glaze, around({}, 90, 70)));
    box.solid(art::box({35, -9, 14, 21}, 5), glaze.lighter()).ball({25, -10}, 3, ebony, 0.5);
    return box.stroke(line({-18, -25}, {0, -27}), ink, 4).add(tile(mark, paper), {-8, 4}, 0.3);
}

}  // namespace

PigLook pigLook(std::size_t bay) {
    const PigLook looks[] = {{amethyst, Outline::Star},
                             {emerald, Outline::Triangle},
                             {rose, Outline::Heart},
                             {leather.lighter(0.15), Outline::Crescent}};
    return looks[bay];
}

namespace {

Picture floppyDisk() {
    Picture disk;
    disk.solid(polygon({{-44, -45}, {34, -45}, {44, -35}, {44, 45}, {-44, 45}}), sapphire.darker());
    disk.plate({-24, -45, 46, 30}, silver, 2, 1.5).fill(box({6, -40, 9, 20}), ebony.base);
    return disk.solid(box({-33, -2, 66, 47}, 3), paper, 1.5).add(handwriting({-26, 6, 52, 32}, 3));
}

Picture lattice() {
    Picture plate;
    plate.plate(around({}, 100, 70), copper, 4);
    for (const Point hole : {Point{-34, 0}, {-11, -21}, {11, 21}, {34, -21}}) plate.outlined(circle(hole, 8), ink, 1);
    return plate.add(
        tube(line({-34, 0}, {-11, -21}).append(line({-11, -21}, {11, 21})).append(line({11, 21}, {34, -21})), 3, gold));
}

Picture pane() {
    const Path outline = box(around({}, 78, 98), 5);
    return Picture().solid(outline, glass).add(sheen(outline));
}

// A neat brick of notes seen a little from above, its paper band wrapped round it: square edges all round, so that
// its place reads as a bundle and never as a torn sheet.
Picture wad() {
    const Rect top = around({0, -9}, 116, 44);
    Picture notes;
    notes.solid(box({top.x, top.y + 6, top.w, top.h + 18}, 3), painted(0x6F9E68), 1.5);
    for (double y = top.bottom() + 4; y < top.bottom() + 16; y += 4)
        notes.stroke(line({top.x + 3, y}, {top.right() - 3, y}), emerald.dark.faded(0.5), 1.2);
    notes.solid(box(top, 3), painted(0x8DBB86), 1.5).stroke(box(top.inset(6), 2), emerald.dark, 1.5);
    return notes.solid(box({-11, top.y, 22, top.h + 24}), paper, 1.5);
}

Picture fannedNotes() {
    Picture notes;
    for (double angle = -36; const Material& tint : {rose, sapphire, amber, jade}) {
        notes.add(Picture().add(banknote(tint), Pose{.x = 44, .scaleX = 0.14, .scaleY = 0.2}), Point{}, 1, angle - 20);
        angle += 20;
    }
    return notes;
}

// A squat jar with shoulders, a narrow neck and a ridged screw cap narrower than its body: a wide cap as deep as the
// jar's side made it a roll of tape, and its outline on the mirror read so.
Picture powderJar() {
    Picture jar;
    jar.column(svg("M-38 52H38Q44 52 44 44V0Q44-12 24-18H-24Q-44-12-44 0V44Q-44 52-38 52z"), glass.darker(0.3));
    jar.fill(svg("M-40 4Q-40-6-22-10H22Q40-6 40 4V44Q40 48 36 48H-36Q-40 48-40 44z"), ink.faded(0.2));
    jar.column(box({-24, -28, 48, 12}, 3), glass.darker(0.3)).column(box({-28, -48, 56, 22}, 4), silver);
    Path ridges;
    for (double x = -20; x <= 20; x += 8) ridges.append(line({x, -45}, {x, -29}));
    jar.stroke(ridges, silver.dark, 2);
    return jar.solid(box({-28, 8, 56, 34}, 4), paper, 1).icon("finger-print", around({0, 25}, 28), ink);
}

Picture lens() {
    Picture tool;
    tool.add(tube(line({12, 12}, {42, 42}), 13, mahogany)).outlined(circle({-14, -14}, 30), glass.base.faded(0.6));
    return tool.add(sheen(circle({-14, -14}, 30))).solid(sector({-14, -14}, 28, 35), gold);
}

}  // namespace

Picture banknote(const Material& tint) {
    const Rect sheet = around({}, 700, 200);
    const Material ground = tint.lighter(0.6);
    Picture note;
    note.outlined(box(sheet), gradient({-350, -100}, {350, 100}, ground.light, tint.lighter(0.25).base), 5);
    for (double rise = -24; rise <= 24; rise += 12)
        note.stroke(svg("M-330 40C-200-120-90 150 0 0S220-110 330 50").transformed(posed({0, rise}).matrix()),
                    tint.dark.faded(0.3), 3);
    note.stroke(box(sheet.inset(14), 10), tint.dark, 8);
    note.outlined(ellipse(around({}, 190, 164)), ground.light, 4).icon("greek-temple", around({0, -4}, 120), tint.dark);
    note.text("100", around({-225, 0}, 220, 130), {.size = 104, .color = tint.dark});
    return note.icon("lion", around({200, 0}, 140), tint.dark)
        .icon("crown", around({298, -44}, 56), tint.dark)
        .icon("laurels", around({298, 44}, 56), tint.dark);
}

void drawItems(LevelArt& art) {
    art.items({starCoin1, starCoin2, starCoin3}, coin(gold, "round-star"));
    art.item(kingKey, key(gold, Bow::Crown));
    art.item(cloverKey, key(copper, Bow::Trefoil));
    // Laid flat, bow to one side and teeth below, so that its place reads as a key even where a wall shows it small.
    art.item(cashRoomKey,
             Picture().fit(Picture().add(uprightKey(steel, Bow::Modern), Point{}, 1, 90), around({}, 100)));
    art.item(greenKey, key(emerald, Bow::Diamond));
    art.item(deskKey, key(silver, Bow::Ring));
    art.item(crumpledNote, paperScrap(paper, "laptop"));
    art.item(lockClue, paperScrap(marble, "padlock"));
    art.item(goldSymbol, items::token(gold, "crown"));
    art.item(purpleSymbol, items::token(amethyst, "scales"));
    art.item(greenSymbol, items::token(emerald, "clover"));
    art.item(redSymbol, items::token(ruby, "anchor"));
    art.item(rodPlate, lattice());
    art.item(staffCard, accessCard(jade));
    // The crown is printed on the card, over the holder's photograph, so that the card keeps its clean edges.
    art.item(managerCard,
             accessCard(ruby).add(
                 Picture().plate(around({}, 28, 32), gold, 3, 1).icon("crown", around({0, 1}, 24), ruby.dark),
                 Point{27, 2}, 1, -14));
    art.item(queueToken, coin(copper, "pocket-watch"));
    art.item(floppy, floppyDisk());
    art.item(padlock, icon("padlock", brass));
    art.item(diamond, icon("cut-diamond", ruby));
    art.item(coinSign, icon("two-coins", gold));
    art.item(mobile, Picture()
                         .plate(around({}, 54, 98), silver, 9)
                         .add(screen(around({0, -4}, 44, 72), sapphire.base, 3))
                         .ball({0, 40}, 4, iron, 1));
    art.item(blueBankCard, bankCard(sapphire, "greek-temple"));
    art.item(goldBankCard, bankCard(gold, "cash"));
    art.item(woodBox, chest(pine, brass).closed());
    art.item(tunnelMap, icon("treasure-map", paper));
    for (std::size_t bay = 0; bay < std::size(savingBoxes); ++bay)
        art.item(savingBoxes[bay], pig(pigLook(bay).glaze, pigLook(bay).mark));
    art.item(file, folder().closed());
    art.item(hammer, icon("claw-hammer", steel.lighter()));
    art.item(screwdriver, art::screwdriver(amber));
    art.item(redBook, book(painted(0xB02630)).closed());
    art.item(markedNotes, fannedNotes());
    art.item(cash, wad());
    art.item(penDrive, icon("usb-key", ruby));
    art.item(powder, powderJar());
    art.item(glassPlate, pane());
    art.item(brush, icon("large-paint-brush", pine));
    art.item(magnifier, lens());
    art.item(handPrint, pane().icon("hand", around({}, handOnSlide), ink));
    art.item(tape, tapeRoll(lemon.lighter()));
    art.item(
        fingerPrint,
        Picture().solid(ragged(around({}, 98, 66), 2), lemon.lighter(0.6)).icon("finger-print", around({}, 56), ink));
}

}  // namespace vantorels::levels::qo::level02
