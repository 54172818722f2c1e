// An old toymaker waits on his doorstep in the snow: someone has hidden his late wife's jewel box deep in his own
// house, behind the locks and riddles he once made for his grandchildren. Zik goes in by the shop, works through the
// workshop to the attic, and brings the box back to him.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/zik/level24/boards_art.h"
#include "levels/zik/level24/puzzles.h"
#include "levels/zik/level24/room.h"

namespace vantorels::levels::zik::level24 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person toymaker{.build = people::Build::Heavy,
                                  .hair = people::Hair::Bald,
                                  .hairColor = marble,
                                  .whiskers = people::Whiskers::Beard,
                                  .eyewear = people::Eyewear::Glasses,
                                  .coat = people::Coat::Overcoat,
                                  .coatColor = painted(0x6A3A5A),
                                  .trousers = painted(0x3A3446),
                                  .trim = painted(0xC8A040)};

struct Codes {
    Code till, safe, strongbox, chestLock, musicLock, cabinet;
};

// ---- Items

// The bow and the upper shaft of a key, snapped off short: its bit and the end of its shaft are missing.
Picture keyBlank() {
    return Picture()
        .column(box({-6, -24, 12, 52}, 5), brass, 2)
        .stroke(svg("M-6 26L-2 22L2 27L6 23"), ink, 2)
        .ball({0, -38}, 18, brass, 2)
        .ball({0, -38}, 8, ebony, 1.2);
}

// Where the broken key's missing end goes, in its own units: below the break, as long as the end.
constexpr Rect keyEndPlace{-6, 22, 36, 46};

// The end that snapped off the key: the last of its shaft, broken off jagged at the top, and the bit with its two
// teeth, as the whole key shows them.
Picture keyBitPicture() {
    return Picture()
        .column(box({-6, -16, 12, 44}, 5), brass, 2)
        .solid(svg("M5 2H30V10H20V16H30V26H5Z"), brass, 2)
        .stroke(svg("M-6-14L-2-18L2-13L6-17"), ink, 2);
}

Picture letterPicture(const Material& wax) {
    return Picture().fit(envelope(cream, wax).closed(), around({}, 96));
}

Picture cluePaperPicture(const Material& tint) {
    return Picture().fit(note(tint).closed(), around({}, 96));
}

// One of the four papers from the letters: a card that marks one numbered place of the wall safe's code. Alone its
// figure is a smear that cannot be read; laid in the holder, where all four are read together, it shows its figure.
Picture paperCard(const Code& code, int part, bool inHolder) {
    Code shown = code;
    if (!inHolder) shown.dials.at(part).at(code.answer.at(part) - 1) = unreadFigure(around({}, 90, 110), toyRed.base);
    const Rect card = around({}, 220, 120);
    return Picture()
        .dropShadow(box(card, 6))
        .plate(card, cream, 6, 2)
        .stroke(box(card.inset(6), 4), toyRed.base, 1.5)
        .fit(cluePart(shown, {part}), card.inset(12));
}

// A wooden alphabet block: the number of its place on the strongbox above the symbol that goes there.
Picture block(const Code& code, int dial) {
    const Rect face = around({}, 84);
    Picture cube;
    cube.dropShadow(box(face, 8)).plate(face, oak.lighter(0.2), 8, 2.5).recess(face.inset(8), cream, 5, 1.2);
    cube.fit(code.symbol(dial), around({0, 8}, 50));
    return cube.ball({-26, -26}, 12, toyRed, 1.2)
        .text(std::to_string(dial + 1), around({-26, -26}, 20), {.size = 16, .color = paper.light});
}

void drawItems(LevelArt& art, const Codes& codes) {
    art.item(keyBow, keyBlank());
    art.item(keyBit, keyBitPicture());
    art.item(shopKey, key(brass, Bow::Ring));
    art.item(atticKey, key(iron, Bow::Trefoil));
    art.item(cupboardKey, key(silver, Bow::Heart));
    art.item(letter1, letterPicture(ruby));
    art.item(letter2, letterPicture(toyBlue));
    art.item(letter3, letterPicture(toyGreen));
    art.item(letter4, letterPicture(amber));
    const std::vector<Item> papers{paper1, paper2, paper3, paper4};
    for (int part = 0; part < 4; ++part)
        art.item(papers[part], Picture().fit(paperCard(codes.safe, part, false), around({}, 96)));
    art.item(codePaper, cluePaperPicture(painted(0xCFE0F0)));
    art.item(book, Picture().fit(props::book(toyBlue, gold).closed(), around({}, 96)));
    art.items({star1, star2, star3}, Picture().solid(star({}, 20, 46, 5), toyYellow, 2.5));
    const std::vector<Item> symbols{symbol1, symbol2, symbol3, symbol4, symbol5};
    for (int dial = 0; dial < 5; ++dial) art.item(symbols[dial], block(codes.cabinet, dial));
    art.item(ball1, soccerBall());
    art.item(ball2, rugbyBall());
    art.item(ball3, spikyBall());
    art.item(ball4, jingleBall());
    art.item(diamond, gem(glass, Outline::Diamond));
    art.item(jewelBox, Picture().fit(props::jewelBox(plum, gold).closed(), around({}, 96)));
}

// ---- The toymaker's story, one picture a page

Picture bubble(const Picture& inside, const Rect& area, Point towards) {
    const Path body = box(area, 18);
    const Point root{std::clamp(towards.x, area.x + 30, area.right() - 30), area.bottom() - 10};
    const Path tail = polygon({root + Point{-14, 0}, towards, root + Point{14, 0}});
    Picture speech;
    speech.dropShadow(body, 4)
        .stroke(body, ink, 4.5)
        .stroke(tail, ink, 4.5)
        .fill(tail, paper.light)
        .fill(body, paper.light);
    return speech.fit(inside, area.inset(16, 10));
}

// Pictures in a row, an arrow between each and the next.
Picture pictograms(const std::vector<Picture>& pictures) {
    Picture row;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const double x = 130.0 * static_cast<double>(index);
        row.add(Picture().fit(pictures[index], around({}, 100)), {x, 0});
        if (index + 1 < pictures.size()) row.fill(polygon({{x + 56, -12}, {x + 74, 0}, {x + 56, 12}}), ink);
    }
    return row;
}

std::vector<Picture> storyPages(const LevelArt& art) {
    const Picture box = art.picture(jewelBox);
    const Picture heart = icon("hearts", rose);
    const Picture mask = icon("domino-mask", ebony);
    const Picture house = icon("house", clay);
    const Picture lock = icon("padlock", brass);
    const Picture toys = icon("trojan-horse", amber);
    const Picture lens = icon("magnifying-glass", brass);
    const Picture man = Picture().fit(people::figure(toymaker, {.mood = people::Mood::Happy}), around({}, 100));
    return {pictograms({box, heart}),        pictograms({mask, box}),  pictograms({box, house}),
            pictograms({house, lock, lock}), pictograms({toys, lock}), pictograms({lens, box}),
            pictograms({box, man})};
}

Subject toymakersTale(const LevelArt& art) {
    const Rect talkArea{170, 56, 300, 104};
    const Point mouth{128, 112};
    const Point standing{110, 404};
    const std::vector<Picture> pages = storyPages(art);
    Subject tale(Prop{.body = Picture().hitArea(box({30, 60, 330, 344}))});
    const auto figure = [standing](people::Mood mood, people::Stance stance) {
        return Picture().add(people::figure(toymaker, {.stance = stance, .mood = mood}), standing, 1.05);
    };
    for (const Picture& page : pages) {
        tale.fittings.push_back(Fitting([=](Mount& mount) {
            mount.clip.put(figure(people::Mood::Worried, people::Stance::Standing)).on(mount.rest);
            mount.clip.put(bubble(page, talkArea, mouth)).on(mount.rest);
            mount.clip.put(ui::textButton("next", 120, 40, ui::Emphasis::Primary), "nxt").at({390, 196}).on(mount.rest);
        }));
    }
    // His story told, he has nothing more to say: he points the way in, and waits there until the box is back, when
    // he has his last word.
    // The box comes back open, as Zik left it, and the necklace it kept is in his hand again.
    const Picture necklace = icon("pearl-necklace", marble);
    const Picture openBox = Picture().fit(props::jewelBox(plum, gold).opened().closed(), around({}, 96));
    const Picture thanking = Picture().add(people::figure(toymaker, {.stance = people::Stance::Holding,
                                                                     .mood = people::Mood::Happy,
                                                                     .held = Picture().fit(necklace, around({}, 60))}),
                                           standing, 1.05);
    tale.fittings.push_back(Fitting([=](Mount& mount) {
        mount.clip.put(figure(people::Mood::Calm, people::Stance::Pointing)).until(mount.acted);
        mount.clip.put(thanking).from(mount.acted + 1);
        mount.clip.put(openBox).at({250, 372}, 0.8).from(mount.acted + 1);
        mount.clip.put(speech("mystery_solved", talkArea, mouth), "txt1").fadeIn(mount.acted + 4, mount.acted + 12);
    }));
    return tale;
}

// A shelf of the shop's own stock, for dressing. None of it is one of the chest's toys, nor anything that is used.
Picture toyShelfDressing(double width, unsigned seed) {
    static const std::array<std::string_view, 8> stock{"abacus",    "xylophone",  "marbles",    "toy-mallet",
                                                       "party-hat", "jester-hat", "tambourine", "balloons"};
    static const std::array<Material, 4> paints{toyRed, toyBlue, toyGreen, toyYellow};
    Picture shelf;
    const int count = static_cast<int>(width / 34);
    for (int index = 0; index < count; ++index) {
        const auto kind = (index * 3 + seed * 5) % stock.size();
        shelf.icon(stock.at(kind), around({-width / 2 + 17 + index * 34.0, -14}, 30),
                   paints.at((index + seed) % paints.size()).darker(0.25));
    }
    return shelf;
}

// Little flags on a string, for a shop that is ready for the holidays.
Picture pennants(Point from, Point to) {
    std::vector<Picture> flags;
    for (const Material& paint : {toyRed, toyYellow, toyBlue, toyGreen})
        flags.push_back(Picture().solid(polygon({{-9, 0}, {9, 0}, {0, 18}}), paint, 1));
    return strung(from, to, 18, 24, flags);
}

// ---- Scenes

// Flakes caught in mid-air, thinning towards the ground: a still picture, so that the street rests.
Picture snowfall() {
    Picture flakes;
    unsigned seed = 24;
    const auto next = [&seed](double span) {
        seed = seed * 1103515245 + 12345;
        return static_cast<double>((seed >> 8) % 10000) / 10000 * span;
    };
    for (int flake = 0; flake < 90; ++flake) {
        const Point at{next(718), next(1) * next(1) * 380};
        flakes.fill(circle(at, 1.2 + next(2.2)), white.faded(0.35 + next(0.4)));
    }
    return flakes;
}

// Snow lying along a sill or a kerb.
Picture snowdrift(double width) {
    const double half = width / 2;
    Picture drift;
    drift.fill(svg("M" + std::to_string(-half) + " 0Q" + std::to_string(-half * 0.5) + " -9 0 -6T" +
                   std::to_string(half) + " 0Z"),
               white.faded(0.85));
    return drift;
}

void drawDoorstep(LevelArt& art) {
    ScreenArt& scene = art.scene(
        "main1", exterior({.sky = Sky::Dusk,
                           .distance = Distance::City,
                           .ground = {Pattern::Cobbles, slate.lighter(0.3)},
                           .facades = {{{Pattern::Plaster, plum.lighter(0.1)}, 40, 680, 80, Roof::Tiled, walnut}},
                           .pavement = 70,
                           .seed = 7}));
    scene.add(awning(toyRed, 250), {470, 140});
    scene.add(Picture()
                  .plate(around({}, 250, 44), walnut, 6)
                  .icon("jester-hat", around({-90, 0}, 32), toyYellow)
                  .icon("abacus", around({0, 0}, 32), toyYellow)
                  .icon("balloons", around({90, 0}, 32), toyYellow),
              {470, 104});
    Picture window;
    window.plate(around({}, 150, 120), walnut, 6, 2).recess(around({}, 132, 102), painted(0x3A2A20), 4);
    window.glow(around({}, 140, 110), lamplight.faded(0.6)).add(toyShelfDressing(120, 2), {0, 20}, 1);
    window.add(toyShelfDressing(120, 5), {0, -20}, 1);
    scene.add(inShade(window), {420, 232}).add(streetLamp(), {690, 420});
    scene.add(fairyLights({330, 170}, {610, 170}, 16, {lamplight, rose.light, lemon.light}));
    scene.add(snowfall(), {}).add(snowdrift(160), {420, 294}).add(snowdrift(700), {360, 470});

    scene.onFloor("man", {195, 460}, 344, toymakersTale(art));
    scene.onFloor("door1", {560, 372}, 190, door(toyGreen.darker(0.2), brass));
    scene.passage("main2", {560, 310}, Sign::Up, {515, 200, 90, 150});
}

Place toyShop() {
    return interior({.wall = {Pattern::Stripes, painted(0x8A3A4E)},
                     .floor = {Pattern::Boards, oak.lighter(0.1)},
                     .ceiling = Ceiling::Beams,
                     .dado = Finish{Pattern::Panelling, painted(0x2E5A4A)},
                     .trim = walnut,
                     .table = walnut,
                     .light = lamplight,
                     .gloom = 0.55,
                     .seed = 4});
}

void drawShop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", toyShop());
    const auto bar = scene.add(counter(painted(0x5A2E3A), 240, oak), {250, 410});
    const auto shelf = scene.add(wallShelf(walnut, 170), {560, 118});
    scene.add(inShade(toyShelfDressing(150, 1)), shelf[0].at(0.5));
    scene.add(inShade(hangingLamp(60, toyRed)), {360, 0});
    const auto lowShelf = scene.add(wallShelf(walnut, 150), {150, 262});
    scene.add(inShade(toyShelfDressing(130, 3)), lowShelf[0].at(0.5));
    const auto highShelf = scene.add(wallShelf(walnut, 170), {560, 208});
    scene.add(inShade(toyShelfDressing(150, 4)), highShelf[0].at(0.5));
    scene.add(carpet(painted(0x2E5A4A), 420, 60), {380, 452});
    scene.add(pennants({90, 60}, {630, 60}));
    scene.add(inShade(playbill("balloons", toyBlue)), {300, 170}, 0.7);

    scene.onWall("zoom1", {150, 150}, 90, blackboard(walnut).showing(clueRow(codes.till)));
    scene.on("zoom2", bar[0], 0.3, 70, {cashRegister(brass, walnut), dials(codes.till)});
    scene.on("zoom3", bar[0], 0.78, 56, basket(pine, toyRed).opened());
    scene.onFloor("door4", {470, 340}, 170, door(walnut, brass));
    scene.onFloor("zoom4", {470, 340}, 170, {door(walnut, brass), keyhole()});
    scene.passage("main3", {470, 290}, Sign::Up, {430, 200, 80, 140});
    scene.onFloor("zoom5", {630, 450}, 100, chest(toyBlue, gold).opened());
    scene.passage("main1", {80, 446}, Sign::Down);
}

Place workshop() {
    return interior({.wall = {Pattern::Planks, pine.darker(0.15)},
                     .floor = {Pattern::Planks, walnut},
                     .ceiling = Ceiling::Beams,
                     .trim = oak.darker(0.2),
                     .table = pine,
                     .light = lamplight,
                     .gloom = 0.65,
                     .seed = 2});
}

void drawWorkshop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", workshop());
    const auto bench = scene.add(workbench(pine.darker(0.1), 230), {260, 352});
    scene.add(inShade(hangingLamp(70, amber)), {260, 0});
    scene.add(inShade(window({.width = 86, .height = 64, .frame = oak.darker(0.2), .sky = Sky::Night})), {390, 215});
    const auto stock = scene.add(wallShelf(oak, 110), {110, 300});
    scene.add(inShade(toyShelfDressing(100, 6)), stock[0].at(0.5));

    scene.onWall("zoom10", {110, 120}, 74, {wallSafe(iron, brass), dials(codes.safe)});
    const Prop cupboard = wallCabinet(toyGreen.darker(0.2), brass);
    scene.onWall("zoom11", {240, 120}, 96, cupboard);
    scene.onWall("zoom12", {240, 122}, 50, {strongbox(steel, brass), dials(codes.strongbox)});
    scene.onWall("zoom16", {380, 110}, 90, {puzzlePanel(sapphire, gold), starRack()});
    scene.onWall("zoom7", {500, 116}, 70, pegboard(pine));
    scene.on("zoom6", bench[0], 0.2, 54, tray(oak, toyRed).opened());
    scene.on("zoom9", bench[0], 0.5, 62, drawers(walnut, brass));
    scene.on("zoom18", bench[0], 0.82, 62, toolbox(toyRed, steel));
    scene.onWall("zoom13", {110, 225}, 60, wallHook(oak, brass));
    scene.onWall("zoom20", {500, 220}, 60, basket(pine, toyBlue).opened());
    scene.onFloor("zoom15", {150, 452}, 150, {toyChest(), toyLid()});
    scene.onFloor("zoom14", {150, 452}, 150, toyChest());
    scene.onFloor("zoom8", {395, 452}, 80, crate(pine, iron).opened());
    scene.onFloor("zoom19", {500, 452}, 70, bucket(steel).opened());
    scene.onFloor("zoom17", {620, 340}, 170, {door(oak.darker(0.2), iron), keyhole()});
    scene.passage("main4", {620, 290}, Sign::Up, {578, 200, 84, 140});
    scene.passage("main2", {300, 446}, Sign::Down);
}

Place attic() {
    return interior({.wall = {Pattern::Boards, driftwood.darker(0.2)},
                     .floor = {Pattern::Boards, driftwood},
                     .ceiling = Ceiling::Attic,
                     .trim = walnut,
                     .table = driftwood,
                     .light = moonlight,
                     .gloom = 0.75,
                     .seed = 3});
}

void drawAttic(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", attic());
    scene.add(inShade(hangingLantern(80)), {360, 0}).add(inShade(cobweb(70)), {100, 190});
    scene.add(
        inShade(window({.kind = WindowKind::Round, .width = 70, .height = 70, .frame = driftwood, .sky = Sky::Night})),
        {470, 100});
    scene.add(lightShaft(90, {420, 440}), {470, 110});

    scene.onWall("zoom21", {180, 200}, 80,
                 {toolbox(painted(0x3A6A8A), silver).showing(clueRow(codes.chestLock)),
                  coupledBoard({.buttons = {{0.2, 0.8}, {0.4, 0.8}, {0.6, 0.8}, {0.8, 0.8}},
                                .dials = {{0.2, 0.38}, {0.4, 0.38}, {0.6, 0.38}, {0.8, 0.38}},
                                .faces = dicePips(6)})});
    scene.onWall("zoom24", {330, 200}, 90, {puzzlePanel(walnut, brass), hexBoard()});
    scene.onWall("zoom31", {480, 200}, 86, {puzzlePanel(toyBlue, gold), ballRack()});
    scene.onWall("door35", {610, 220}, 80, hatch(plum, brass));
    scene.onWall("zoom35", {610, 220}, 80, {hatch(plum, brass), keyhole()});
    // The inner door is purple within as without.
    Prop innerSafe = wallSafe(painted(0x6A2A4A), gold);
    innerSafe.leaves.front() = swinging(innerSafe.leaves.front().picture, Side::Left, painted(0x6A2A4A).darker(0.2));
    scene.onWall("zoom36", {610, 222}, 44, {innerSafe, inlay()});
    const Prop wardrobe = cabinet(walnut, brass);
    scene.onFloor("zoom28", {110, 380}, 150, wardrobe);
    // The suitcase and the tin stand on the floor of the wardrobe's shelf. The suitcase opens on the tin inside it, so
    // that the tin's close-up is plainly what it held.
    const Prop hatbox = suitcase(leather, brass).showing(strongbox(iron, steel).closed());
    scene.onFloor("zoom29", {110, 311}, 66, hatbox);
    scene.onFloor("zoom30", {110, 309}, 44, {strongbox(iron, steel), dials(codes.musicLock)});
    scene.onFloor("zoom22", {240, 400}, 76, {strongbox(toyGreen.darker(0.2), brass), dials(codes.chestLock)});
    scene.onFloor("zoom26", {385, 440}, 120, chest(oak, iron));
    scene.onFloor("zoom27", {385, 420}, 56, puzzleBox(plum, gold).showing(clueRow(codes.musicLock)));
    scene.onFloor("zoom34", {530, 420}, 92, {floorSafe(painted(0x3A4A6A), gold), dials(codes.cabinet)});
    scene.onFloor("zoom23", {650, 455}, 80, basket(pine, toyGreen).opened());
    scene.onFloor("zoom32", {165, 462}, 70, crate(driftwood, iron).opened());
    scene.onFloor("zoom33", {640, 350}, 60, sack(painted(0xB0925E)).opened());
    scene.passage("main3", {80, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The broken key, at large: a hollow of its missing end below the break.
    // The view makes room for the whole key, so that the end's place lies within its frame.
    const Picture wholeKey = Picture(keyBlank()).hitArea(box({-18, -56, 48, 124}));
    art.view("iner1", {remade(wholeKey, keyEndPlace), inlay(0, 400)});
    const std::array<Material, 4> seals{ruby, toyBlue, toyGreen, amber};
    const std::vector<std::string> letters{"iner2", "iner3", "iner4", "iner5"};
    for (int letter = 0; letter < 4; ++letter) art.view(letters[letter], envelope(cream, seals[letter]));

    // The four papers side by side, each in its own place, as they are found.
    {
        const Rect board = around({}, 600, 250);
        Picture empty;
        empty.dropShadow(box(board, 12)).plate(board, oak, 12).recess(board.inset(12), plum.darker(0.3), 8);
        ClipArt found;
        for (int part = 0; part < 4; ++part) {
            const Rect place = board.inset(16).cell(part, 2, 2).inset(6);
            empty.stroke(box(place, 6), paper.light.faded(0.4), 2);
            found.put(Picture().fit(paperCard(codes.safe, part, true), place),
                      "obj" + std::to_string(paper1.id + part));
        }
        art.view("iner6", Subject(Prop{.body = empty})).extras().put(found, "clue").at(Point{viewRect.w / 2, 232});
    }
    art.view("iner7", foldedNote(painted(0xCFE0F0)).showing(art.goal("zoom21")));
    art.view("iner8", props::book(toyBlue, gold).showing(clueRow(codes.strongbox)));
    {
        const Rect board = around({}, 600, 200);
        Picture empty;
        empty.dropShadow(box(board, 12)).plate(board, walnut, 12).recess(board.inset(12), toyBlue.darker(0.4), 8);
        // The blue safe's seal, so that the blocks are read as its clue.
        empty.add(motifBadge(codes.cabinet.motif), {board.x + 4, board.y + 4}, 0.6);
        ClipArt found;
        for (int part = 0; part < 5; ++part) {
            const Point at = board.inset(20).cell(part, 5).centre();
            empty.add(block(codes.cabinet, part).silhouette(toyBlue.darker(0.6).base), at, 1.1);
            found.put(block(codes.cabinet, part), "symbol" + std::to_string(part + 1)).at(at, 1.1);
        }
        art.view("iner9", Subject(Prop{.body = empty})).extras().put(found, "clue2").at(Point{viewRect.w / 2, 232});
    }
    art.view("iner14", props::jewelBox(plum, gold).showing(icon("pearl-necklace", marble)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    const Codes codes{.till = art.code("zoom2", animals(10), icon("feather", toyBlue)),
                      .safe = art.code("zoom10", digits(10), icon("butterfly", ruby)),
                      .strongbox = art.code("zoom12", cardSuits(4), icon("open-book", toyBlue)),
                      .chestLock = art.code("zoom22", weather(6), icon("dice-six-faces-five", marble)),
                      .musicLock = art.code("zoom30", fruit(6), icon("trumpet", gold)),
                      .cabinet = art.code("zoom34", shapes(6), icon("anchor", ruby))};
    drawItems(art, codes);
    drawDoorstep(art);
    drawShop(art, codes);
    drawWorkshop(art, codes);
    drawAttic(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level24
