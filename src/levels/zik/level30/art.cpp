// A society photographer has been burgled, and the police have sealed her studio. The thief took her cameras apart
// but missed one negative; Zik follows it from the back alley, through her office and studio, into the darkroom.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/parts.h"
#include "levels/common/art/chrome.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level30/room.h"
#include "levels/zik/level30/studio_art.h"
#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {
namespace {

using namespace art;
using ui::Sign;
using Stance = ScreenArt::Stance;

constexpr people::Person photographer{.sex = people::Sex::Woman,
                                      .hair = people::Hair::Bun,
                                      .hairColor = amber,
                                      .eyewear = people::Eyewear::Glasses,
                                      .coat = people::Coat::Dress,
                                      .coatColor = painted(0x2F6F6A),
                                      .trim = lemon};

// The cabinet's envelope, blue, so that it is not taken for the letter's white one.
const Material airmail = painted(0xA8C2DE);

struct Codes {
    Code mailbox, safe, strongbox, cabinet, floorSafe, cameraCase, shelf, laptop, wheels;
};

void drawItems(LevelArt& art) {
    art.item(clipboard1, clipboard(ruby, "sun"));
    art.item(clipboard2, clipboard(sapphire, "moon"));
    art.item(clipboard3, clipboard(emerald, "round-star"));
    art.item(spool, canister());
    art.item(doorKey, key(brass, Bow::Trefoil));
    art.item(tab, tablet());
    art.item(dataCable, cableArt());
    art.item(diamond, gem(glass, Outline::Diamond));
    art.item(instantCamera, instantCameraArt());
    art.item(magnifier, icon("magnifying-glass", brass));
    art.item(pocketCamera, pocketCameraArt());
    art.item(bottle, developerBottle());
    art.item(boxCamera, boxCameraArt());
    art.item(film, filmStrip());
    art.item(rawNegative, negative(Stage::Raw));
    art.item(washedNegative, negative(Stage::Bathed));
    art.item(driedNegative, negative(Stage::Dried));
    art.item(framedNegative, negative(Stage::Mounted));
    art.item(laptop, laptopPicture(silver, ruby, LaptopTag::Pair));
    art.item(oldLaptop, laptopPicture(painted(0xCFC6AC), emerald, LaptopTag::Strip));
    art.item(sdCard, memoryCard());
    art.item(cardAdapter, adapterArt(true));
    art.item(emptyAdapter, adapterArt(false));
    art.item(photo, print());
}

void drawClueNotes(LevelArt& art) {
    art.item(shelfNote, paperScrap(paper, "newspaper"));
    // A sealed blue envelope, as its view shows it, where a brown scrap with an envelope on it read as a leaf.
    art.item(cabinetNote, Picture().add(props::envelope(airmail, sapphire).closed(), {}, 0.24, -8));
    art.item(letterNote, Picture().add(props::envelope(paper, ruby).closed(), {}, 0.24));
}

// ---- Subjects of this level's own

// The instant camera's print, which shows the combination of the camera case.
Prop instantPrint(const Picture& shown) {
    const Rect card = around({40, 30}, 300, 250);
    Prop prop{.cavity = card.inset(18, 18)};
    prop.body.add(instantCameraArt(), {-120, -70}, 2.2);
    prop.body.dropShadow(box(card)).solid(box(card, 3), paper, 2).fill(box(card.inset(14, 14)), painted(0x3C4E5E).base);
    return prop.showing(shown);
}

// The card goes into the adapter's slot, and the adapter with the card in it is what is left to take.
Subject emptyAdapterView() {
    return {remade(adapterArt(false), around({-8, 0}, 46, 40)), inlay(90, 120)};
}

// What the letter says can be read only through a lens.
Fitting magnified(Code code) {
    return [code = std::move(code)](Mount& mount) {
        inlay(-20).draw()(mount);
        // As large as the view has room for, so that every mark of the tallies can be counted at a glance, and over
        // the whole of the magnifier that lies beneath it.
        const Rect lens = around(mount.area.centre(), 360, 200);
        Picture read;
        read.dropShadow(box(lens, 20)).solid(box(lens, 20), glass.lighter(0.5), 3).fit(clueRing(code), lens.inset(12));
        mount.clip.put(read).from(mount.end);
    };
}

// Both levers down: the darkroom's power is on.
Picture poweredUp() {
    Picture lamps;
    for (int lamp = 0; lamp < 3; ++lamp) lamps.add(pilotLamp({-60.0 + 60 * lamp, 0}, 20, emerald, true));
    return lamps;
}

Picture thiefOnScreen() {
    Picture screen;
    screen.fill(box(around({}, 300, 180)), painted(0x2C3A48).base).add(print(), {-70, 0}, 1.6);
    return screen.add(people::bust(people::burglar, {.mood = people::Mood::Shocked}), {80, 60}, 0.55);
}

// The last print comes up on the screen, and the case is closed.
Fitting unmasked() {
    return [](Mount& mount) {
        inlay().draw()(mount);
        mount.clip.put(Picture().fit(thiefOnScreen(), mount.area)).from(mount.end - 1);
        mount.clip.put(speech("mystery_solved", {-150, 70, 300, 60}, {40, 30}), "text1").from(mount.end - 1);
    };
}

// ---- Scenes

void drawLanding(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", landing());
    const Prop studioDoor = door(painted(0x2F5A48), brass);
    const Rect doorway = studioDoor.closed().bounds();
    scene.onFloor("zoom7", {359, 336}, 184, {studioDoor, keyhole()});
    scene.onFloor("ribben", {359, 336}, 184, policeTape(doorway));
    scene.passage("main2", {359, 270}, Sign::Up, {316, 168, 86, 150});
    scene.onWall("zoom4", {218, 210}, 82, poster(painted(0x2F6F6A)).showing(clueTrail(codes.mailbox)));
    scene.onWall("zoom6", {500, 200}, 78, {hatch(painted(0x5B6E7A), brass), hollows()});
    scene.onFloor("zoom3", {200, 452}, 120, {machine(painted(0x8C2F3A), gold), inlay()});
    scene.onFloor("zoom5", {520, 440}, 96, {mailbox(painted(0xB8352C), brass), dials(codes.mailbox)});
    scene.onFloor("zoom1", {72, 470}, 82, crate(driftwood));
    scene.onFloor("zoom2", {650, 470}, 80, bucket(steel.darker()));
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", office());
    const auto top = scene.add(desk(walnut, 240), {300, 352});
    scene.add(doorway(walnut, 92, 200), {590, 330});
    // Her own prints, framed along the wall.
    scene.add(framedView(Distance::Sea, Sky::Dusk, 74, 54), {282, 128})
        .add(framedView(Distance::City, Sky::Night, 60, 80), {368, 120})
        .add(framedView(Distance::Mountains, Sky::Day, 74, 54), {452, 128});
    scene.onWall("zoom10", {150, 160}, 72, {wallSafe(painted(0x2F6F6A), brass), dials(codes.safe)});
    scene.on("zoom8", top[0], 0.18, 58, tray(silver, painted(0x2F6F6A)));
    scene.on("zoom12", top[0], 0.5, 50,
             photoFrame(gold).showing(people::bust(photographer, {.mood = people::Mood::Happy})));
    scene.on("zoom13", top[0], 0.82, 60, {strongbox(iron, brass), dials(codes.strongbox)});
    scene.onFloor("zoom9", {96, 380}, 96, drawers(walnut, brass));
    scene.onFloor("zoom14", {490, 358}, 88, {cabinet(walnut, brass), dials(codes.cabinet)});
    scene.onFloor("zoom11", {610, 462}, 92, {glassCase(walnut, brass), inlay()});
    scene.onFloor("zoom15", {470, 466}, 90, {floorSafe(), dials(codes.floorSafe)});
    scene.onFloor("zoom32", {200, 468}, 84, briefcase(leather, brass));
    scene.passage("main3", {590, 262}, Sign::Up, {548, 150, 84, 170});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawStudio(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", studio());
    TileBoard board{.faces = {Picture(), icon("sun", amber), icon("moon", sapphire), icon("round-star", ruby)},
                    .places = {{0.12, 0.14},
                               {0.42, 0.1},
                               {0.72, 0.18},
                               {0.12, 0.5},
                               {0.44, 0.52},
                               {0.68, 0.48},
                               {0.9, 0.42},
                               {0.12, 0.88},
                               {0.42, 0.88},
                               {0.75, 0.86}},
                    .size = 46};
    board.faces = counters(board.faces, silver);
    scene.onWall("zoom19", {150, 150}, 84, {puzzlePanel(painted(0xE6E1D2), silver), tileBoard(board)});
    scene.onWall("zoom22", {150, 248}, 64, {wallCabinet(painted(0x8C8E90), steel), dials(codes.shelf)});
    scene.onWall("zoom21", {420, 150}, 62, poster(painted(0x8C2F3A)).showing(clueCards(codes.cabinet)));
    scene.onFloor("zoom20", {300, 332}, 72, photoFrame(silver).showing(clueTiles(codes.strongbox, silver)));
    scene.onFloor("door1", {604, 334}, 176, door(painted(0x6A2A2A), brass));
    scene.passage("main4", {604, 270}, Sign::Up, {560, 170, 88, 150});
    scene.onFloor("zoom17", {250, 462}, 104, {suitcase(leather, brass), dials(codes.cameraCase)});
    scene.flat("zoom16", {110, 440}, 82, folder());
    scene.onFloor("zoom18", {480, 452}, 96, cameraTripod());
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawDarkroom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", darkroom());
    // Conduits run from the fuse box to the two fittings that wait for its power.
    const auto conduit = [&scene](const char* route) {
        scene.add(Picture().stroke(svg(route), ink, 9).stroke(svg(route), steel.base, 5));
    };
    conduit("M560 118V100H440V118");
    conduit("M580 182V236H622V262");
    const auto bench = scene.add(counter(ebony, 300, slate), {330, 350});
    // The bottle of developer stays on the tank's front beside the negative that it is for.
    scene.on("zoom23", bench[0], 0.18, 70,
             {developingTank(), inlay(0, 90).in(around({-90, -75}, 110, 100)).kept(),
              inlay().in(around({70, -75}, 170, 100))});
    scene.on("zoom28", bench[0], 0.52, 62, {drawers(ebony.lighter(0.2), steel), inlay()});
    scene.on("zoom31", bench[0], 0.85, 56, toolbox(painted(0x3F74A8)));
    scene.onFloor("zoom24", {96, 380}, 100,
                  {television(ebony).showing(clueRow(codes.wheels)), bigButton(emerald), inlay()});
    scene.onWall("zoom25", {560, 150}, 66, {fuseBox(painted(0x4A4A52)), wheels(codes.wheels)});
    scene.onWall("zoom27", {440, 150}, 66, {puzzlePanel(iron, steel).showing(poweredUp()), levers()});
    scene.onFloor("zoom26", {622, 372}, 110, {cabinet(painted(0x5A5A60), steel), bigButton(ruby), inlay()});
    scene.onFloor("zoom30", {480, 462}, 104, {machine(painted(0x3A3A44), silver), inlay()});
    scene.onFloor("zoom29", {120, 470}, 80, locker(painted(0x4C7391)));
    scene.passage("main3", {359, 446}, Sign::Down);
}

// A lamp that lights once power reaches the close-up.
void powerLamp(LevelArt& art, const std::string& label) {
    const Rect plate = around({92, 112}, 64, 104);
    art::ClipArt& extras = art.screen(label).extras();
    extras
        .put(Picture()
                 .dropShadow(box(plate, 10))
                 .plate(plate, iron, 10)
                 .icon("power-lightning", around(plate.at(0.5, 0.74), 30), lemon)
                 .add(pilotLamp(plate.at(0.5, 0.3), 15, emerald, false)),
             std::string(powerPlate))
        .untouchable();
    extras.put(pilotLamp(plate.at(0.5, 0.3), 15, emerald, true), "power");
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {art::laptop(painted(0xCFC6AC)).showing(clueRow(codes.safe)), Fitting(), inlay(), inlay()});
    art.view("iner2", instantPrint(clueShuffled(codes.cameraCase)));
    art.view("iner3", note().showing(clueRow(codes.shelf)));
    art.view("iner4", Subject(cameraBack(pocketCameraArt(), rubber)));
    art.view("iner5", emptyAdapterView());
    art.view("iner6", envelope(airmail, sapphire).showing(clueSlip(codes.floorSafe)).opened());
    art.view("iner7", Subject(envelope(paper, ruby).showing(handwriting(around({}, 240, 100), 6)), Fitting(),
                              magnified(codes.laptop))
                          .opensIn(1));
    art.view("iner9",
             Subject(art::laptop(silver), Fitting(), bigButton(emerald), dials(codes.laptop), inlay(), unmasked())
                 .opensIn(1));
    art.view("iner10", Subject(cameraBack(boxCameraArt(), leather)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.mailbox = art.code("zoom5", fruit(6), icon("pocket-watch", gold)),
                      .safe = art.code("zoom10", digits(), icon("laptop", steel)),
                      .strongbox = art.code("zoom13", numbers(12), icon("portrait", gold)),
                      .cabinet = art.code("zoom14", dicePips(6), icon("clapperboard", marble)),
                      .floorSafe = art.code("zoom15", shapes(6), icon("envelope", sapphire)),
                      .cameraCase = art.code("zoom17", animals(9), icon("photo-camera", amber)),
                      .shelf = art.code("zoom22", weather(5), icon("newspaper", paper)),
                      .laptop = art.code("iner9", tallies(9), icon("film-spool", brass)),
                      .wheels = art.code("zoom25", std::vector(2, clockHands(wheelPositions)),
                                         {wheelAnswer.begin(), wheelAnswer.end()}, icon("film-projector", silver))};
    drawClueNotes(art);
    drawLanding(art, codes);
    drawOffice(art, codes);
    drawStudio(art, codes);
    drawDarkroom(art, codes);
    drawInnerViews(art, codes);
    powerLamp(art, "zoom25");
    powerLamp(art, "zoom26");
    powerLamp(art, "zoom27");
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level30
