// After hours at the museum of calculating machines, a thief has locked the old mainframe on a stolen file. Zik comes
// in by the loading door on the back street, crosses the gallery and the restorers' workshop, and wakes the machine in
// its computer room.
#include "levels/zik/framework/art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/common/art/chrome.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/zik/level14/boards_art.h"
#include "levels/zik/level14/room.h"

namespace vantorels::levels::zik::level14 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material museumBlue = painted(0x2B4C7E);
constexpr Material consoleGrey = painted(0xB9B4A4);
constexpr Material signalRed = painted(0xB33A2E);

struct Codes {
    Code parcel, cashpoint, showcase, cabinet, drawers, strongbox, suitcase, briefcase, safe, wallCabinet, console;
    Code teleprinter, radio;
};

// ---- Items

Picture foldedLetter() {
    return Picture().add(props::envelope(paper, museumBlue).closed(), {}, 0.24);
}

Picture printoutPicture() {
    Picture sheet;
    sheet.solid(box({-34, -44, 68, 88}, 2), paper, 2);
    for (int row = 0; row < 6; ++row) sheet.fill(box({-26, -34.0 + 12 * row, row % 2 ? 40.0 : 52.0, 4}), ink);
    for (int hole = 0; hole < 5; ++hole) {
        sheet.fill(circle({-30, -36.0 + 18 * hole}, 2.5), paper.dark);
        sheet.fill(circle({30, -36.0 + 18 * hole}, 2.5), paper.dark);
    }
    return sheet;
}

Picture boxPicture(const Material& wood, std::string_view emblem) {
    return Picture().add(smallBox(wood, gold)).icon(emblem, around({0, 8}, 26), paper);
}

Picture scannerPicture() {
    return Picture()
        .solid(box({-22, -44, 44, 88}, 10), rubber, 2)
        .recess({-16, -36, 32, 30}, painted(0x1E4A32), 4)
        .icon("radar-sweep", around({0, -21}, 26), painted(0x9CF0A0))
        .ball({0, 14}, 8, emerald, 1.2)
        .ball({0, 32}, 6, ruby, 1.2);
}

void drawItems(LevelArt& art) {
    art.item(screwdriver, art::screwdriver(amber));
    art.item(accessCard, art::accessCard(signalRed));
    art.item(foldedNote, foldedLetter());
    art.item(button1, tile(Outline::Round, ruby, "power-button"));
    art.item(button2, tile(Outline::Square, emerald, "power-button"));
    art.item(button3, tile(Outline::Triangle, sapphire, "power-button"));
    art.item(box1, boxPicture(mahogany, "cog"));
    art.item(box2, boxPicture(walnut, "gears"));
    art.item(rod, art::rod(steel));
    art.item(wheel, valveWheel(signalRed));
    art.item(pendrive, icon("usb-key", sapphire));
    art.item(printout, printoutPicture());
    art.item(scanner, scannerPicture());
    art.item(pressButton1, tile(Outline::Hexagon, amber, "cog"));
    art.item(pressButton2, tile(Outline::Diamond, jade, "cog"));
    art.item(knife, icon("bowie-knife", silver));
    art.item(panelKey, key(brass, Bow::Square));
    art.item(drawerKey, key(silver, Bow::Trefoil));
    art.item(lockerKey, key(gold, Bow::Modern));
}

// ---- Props of the museum's own

// The mainframe's console: tape reels above, a screen in the middle, and its switches and slot below.
inline constexpr Rect consoleScreen{-110, -150, 220, 130};
inline constexpr Rect powerSwitch{-190, 10, 90, 90};
inline constexpr Rect diskButton{100, 10, 90, 90};
inline constexpr Rect scannerSlot{-60, 10, 120, 90};

Prop mainframe() {
    Picture body;
    const Rect cabinet{-230, -170, 460, 300};
    body.dropShadow(box(cabinet, 12)).plate(cabinet, consoleGrey, 12);
    for (const double x : {-180.0, 180.0}) {
        body.ball({x, -110}, 44, steel, 2).ball({x, -110}, 34, rubber, 1.5).ball({x, -110}, 10, steel, 1.5);
        for (int spoke = 0; spoke < 3; ++spoke)
            body.fill(sector({x, -110}, 14, 30, 120.0 * spoke, 120.0 * spoke + 40), steel.dark);
    }
    body.recess(consoleScreen.inset(-10), ebony, 10);
    body.plate({-228, 0, 456, 8}, consoleGrey.darker(0.2), 0, 1);
    for (int lamp = 0; lamp < 8; ++lamp) body.ball({-70.0 + 20 * lamp, 118}, 5, iron, 1);
    Picture dark;
    dark.fill(box(consoleScreen, 6), rgb(0x10201A)).add(sheen(box(consoleScreen, 6)));
    return {.body = body.add(dark),
            .face = consoleScreen,
            .faceOnLeaf = false,
            .cavity = consoleScreen.inset(8),
            .trim = steel};
}

Fitting onScreen(Picture picture) {
    return [picture = std::move(picture)](Mount& mount) { mount.clip.put(picture).during(mount.rest, mount.first); };
}

// The drive waits in the tape cabinet: its picture, an arrow and a little grey cabinet on the screen.
Picture waitsForDrive(const Picture& drive) {
    const Point cabinet = consoleScreen.centre() + Point{56, 0};
    Picture screen;
    screen.fit(drive, around(consoleScreen.centre() + Point{-56, 0}, 60))
        .add(Picture().icon("plain-arrow", around({}, 36), painted(0x9CF0A0)), consoleScreen.centre(), 1, -90)
        .plate(around(cabinet, 64, 48), painted(0x3C4250), 4, 1.5)
        .fill(box(around(cabinet + Point{0, 6}, 50, 26), 3), rgb(0x22262E));
    const std::array<Material, 3> lamps{signalRed, amber, emerald};
    for (int lamp = 0; lamp < 3; ++lamp) screen.ball(cabinet + Point{-20.0 + 8 * lamp, -15}, 2.5, lamps.at(lamp), 0.5);
    return screen;
}

// The console's last gate: five dials on its screen; once they open it, the dials slide away, the reels spin up,
// the screen lights on the file unlocked, and the case is closed.
Fitting consoleLock(Code code) {
    return [code = std::move(code)](Mount& mount) {
        mount.area = consoleScreen;
        ClipArt drums(mount.clip.frameCount());
        drawApart(mount, drums, dials(code));
        const int away = mount.acted + 14;
        mount.clip.put(drums).synced().until(away).move(mount.acted, away, {.y = -40, .alpha = 0}, Ease::QuadIn);
        const Point middle = consoleScreen.centre();
        mount.clip
            .put(Picture()
                     .fill(box(consoleScreen, 6), rgb(0x10201A))
                     .glow(around(middle, 200, 120), painted(0x9CF0A0).base)
                     .icon("unlocking", around(middle, 96), painted(0x9CF0A0)))
            .from(mount.acted + 6)
            .fadeIn(mount.acted + 6, away + 6);
        for (const double x : {-180.0, 180.0}) {
            Picture spokes;
            for (int spoke = 0; spoke < 3; ++spoke)
                spokes.fill(sector({}, 14, 30, 120.0 * spoke, 120.0 * spoke + 40), paper.base);
            mount.clip.put(spokes)
                .at({x, -110})
                .from(mount.acted)
                .move(mount.acted, mount.end, posed({x, -110}, 1, 1080), Ease::QuadOut)
                .untouchable();
        }
        // The row of lamps along its foot comes alight, one after another.
        for (int lamp = 0; lamp < 8; ++lamp) {
            mount.clip.put(Picture().ball({-70.0 + 20 * lamp, 118}, 5, emerald, 1))
                .from(mount.acted + 4 + 3 * lamp)
                .untouchable();
        }
        mount.clip.put(speech("mystery_solved", {-150, 40, 300, 60}, {0, -60}), "txt1").from(mount.end);
    };
}

Prop console() {
    const Picture saved = Picture().icon("unlocking", around(consoleScreen.centre(), 70), painted(0x9CF0A0));
    return mainframe().showing(saved);
}

Subject consoleSubject(const LevelArt& art, const Code& code) {
    return Subject(console(), bigButton(emerald).in(powerSwitch), bigButton(sapphire).in(diskButton),
                   inlay(0, 80).in(scannerSlot), onScreen(waitsForDrive(art.picture(pendrive))), consoleLock(code));
}

// A wide cabinet whose front is a board: the front slides away once the board is done, or once its key has turned.
Prop boardCabinet(const Material& paint, const Material& trim, const Picture& emblem = {}) {
    const Rect shell = around({}, 480, 340);
    const Rect inside = around({0, 4}, 444, 300);
    Picture body;
    body.dropShadow(box(shell, 14), 8).plate(shell, paint, 14).add(screws(shell.inset(10), trim, 6));
    Picture cover = Picture().plate(inside, paint.darker(0.25), 8).add(scratches(inside));
    cover.fit(emblem, around(inside.at(0.5, 0.3), 110));
    return {.body = body,
            .contents = Picture().recess(inside, painted(0x1C2430), 8),
            .leaves = {gathered(cover, inside.at(0.5, 0), 1, 0.05)},
            .face = inside.inset(6),
            .cavity = inside.inset(16),
            .trim = trim};
}

// A crate on a trolley jack. The jack's rod goes into the socket at its end and lifts the crate, and the code painted
// on the pallet beneath comes to light.
Subject jackedCrate(const Code& code) {
    const Rect pallet = around({30, 86}, 250, 72);
    const Rect socket = around({-182, 104}, 76, 56);
    const Picture lifted = Picture().add(crate(pine, iron).closed(), {30, -30}, 0.62);
    const Leaf raised{.picture = lifted, .hinge = {30, 0}, .open = {.y = -96}};
    Picture body;
    body.plate({-210, 122, 420, 12}, iron, 4).ball({-170, 140}, 12, rubber, 1.5).ball({170, 140}, 12, rubber, 1.5);
    body.solid(svg("M-210 122L-150 84H-110L-110 122Z"), signalRed, 2).recess(socket.inset(14), ebony, 8);
    body.plate(pallet.inset(-6), pine.darker(0.2), 4);
    const Prop prop{.body = body,
                    .contents = Picture()
                                    .fill(box(pallet, 4), slate.base)
                                    .column(box({-118, -50, 16, 114}), steel, 1.5)
                                    .column(box({162, -50, 16, 114}), steel, 1.5),
                    .leaves = {raised},
                    .face = socket,
                    .faceOnLeaf = false,
                    .cavity = pallet};
    return {prop.showing(clueRow(code)), inlay(0, 70)};
}

Picture founder() {
    return people::bust({.hair = people::Hair::Bald,
                         .hairColor = silver,
                         .whiskers = people::Whiskers::Beard,
                         .eyewear = people::Eyewear::Glasses,
                         .coatColor = museumBlue},
                        {.mood = people::Mood::Happy});
}

// ---- Scenes

void drawBackStreet(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", street({.sky = Sky::Dusk, .seed = 2}));
    scene.add(crateStack(pine.darker(0.2)).picture, {96, 470}, 0.7);
    const Prop door = steelDoor(painted(0x3C4E5E), brass);
    scene.onFloor("zoom5", {359, 352}, 190, {door, inlay(0, 90)});
    scene.passage("main2", {359, 280}, Sign::Up, {318, 180, 82, 160});
    // Through the opened door, the lit corridor is the way in.
    art.screen("zoom5").passage("main2", {369, 236}, Sign::Up, {300, 150, 138, 230});
    scene.onWall("zoom1", {206, 206}, 88, blackboard(pine).showing(clueRow(codes.parcel)));
    scene.onWall("zoom3", {512, 210}, 76,
                 Subject(fuseBox(painted(0x6E7A70)).showing(clueCards(codes.cashpoint)), tool(Motion::Turn, screws()),
                         bigButton(emerald)));
    scene.onFloor("zoom2", {520, 452}, 100, {chest(oak, iron), dials(codes.parcel)});
    scene.onFloor("zoom4", {190, 450}, 112, {atm(painted(0x35588C)), dials(codes.cashpoint)});
}

// The code behind the key panel's shutters wears its lock's badge, as every clue does, over the row it gives.
Fitting badgedShutters(const Code& code, const Material& material) {
    return [fitting = shutters(code, material), motif = code.motif](Mount& mount) {
        fitting.draw()(mount);
        mount.clip.put(motifBadge(motif)).at(mount.area.at(0.5, 0.02), 0.45).untouchable();
    };
}

void drawGallery(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", museum({.wall = painted(0x7A2E3A), .seed = 2}));
    scene.add(doorway(walnut, 86, 190, moonlight), {92, 318}).add(doorway(walnut, 86, 190, lamplight), {626, 318});
    const auto lectern = scene.add(pedestal(marble, 96), {462, 372}, 0.9);
    const auto cushionStand = scene.add(pedestal(marble, 80), {258, 380}, 0.8);
    scene.on("zoom6", lectern[0], 0.5, 64, book(painted(0x6A2430)).showing(clueRow(codes.radio)));
    scene.on("zoom10", cushionStand[0], 0.5, 58, cushion(painted(0x8C2236)));
    scene.onWall(
        "zoom12", {359, 150}, 84,
        Subject(puzzlePanel(painted(0x3E5A6E), brass), keyhole(), badgedShutters(codes.drawers, amber)).opensIn(1));
    scene.onWall("zoom11", {200, 196}, 76, {wallCabinet(walnut, brass), dials(codes.cabinet)});
    scene.onWall("zoom8", {520, 200}, 66, plaque(brass, walnut));
    scene.onFloor("zoom9", {180, 462}, 120, {machine(painted(0x5E6E4A), brass), hollows()});
    scene.onFloor("zoom7", {560, 462}, 116, {glassCase(walnut, brass), dials(codes.showcase)});
    scene.passage("main3", {92, 280}, Sign::Left, {52, 224, 80, 190});
    scene.passage("main4", {626, 280}, Sign::Right, {586, 224, 80, 190});
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawComputerRoom(LevelArt& art, const Codes& codes) {
    ScreenArt& scene =
        art.scene("main3", lab({.wall = painted(0x34485A), .floor = painted(0x3A4048), .light = moonlight, .seed = 4}));
    scene.onFloor("zoom21", {359, 372}, 190, consoleSubject(art, codes.console));
    scene.onFloor("zoom23", {600, 380}, 104, {machine(painted(0x3C4250), steel), inlay(0, 80)});
    // Until the scanner is in the console, the cabinet's little screen asks for it: the scanner, an arrow, and the
    // console itself as the room shows it, reels, screen, switches and all.
    const Rect asks = around({300, 186}, 132, 56);
    Picture consoleSeen = mainframe().body;
    consoleSeen.ball(powerSwitch.centre(), 32, emerald, 2).ball(diskButton.centre(), 32, sapphire, 2);
    art.screen("zoom23")
        .extras()
        .put(Picture()
                 .recess(asks.inset(-4), ebony, 4)
                 .fill(box(asks, 4), rgb(0x10201A))
                 .fit(art.picture(scanner), around(asks.at(0.16, 0.5), 44))
                 .add(Picture().icon("plain-arrow", around({}, 24), painted(0xF0A040)), asks.at(0.4, 0.5), 1, -90)
                 .fit(consoleSeen, around(asks.at(0.74, 0.5), 64, 48)),
             "asksForScanner")
        .untouchable();
    scene.onWall("zoom18", {120, 150}, 96, {boardCabinet(painted(0x3A4A60), silver), storePlan()});
    scene.onWall("zoom24", {600, 150}, 96,
                 Subject(boardCabinet(painted(0x40505E), copper, icon("electric", lemon)).showing(clueRow(codes.safe)),
                         keyhole(), barCircuit())
                     .opensIn(1));
    scene.onWall("zoom25", {248, 140}, 60, painting(founder(), gold));
    const auto shelf = scene.add(wallShelf(walnut, 110), {470, 176});
    scene.on("zoom19", shelf[0], 0.5, 66,
             {television(painted(0x5A4630), brass).showing(clueRow(codes.briefcase)), keyBoard(codes.teleprinter)});
    scene.onFloor("zoom14", {86, 430}, 96, {drawers(steel.darker(), brass), dials(codes.drawers)});
    scene.onFloor("zoom15", {200, 452}, 70, {strongbox(iron, steel), dials(codes.strongbox)});
    scene.onFloor("zoom16", {500, 462}, 100, jackedCrate(codes.suitcase));
    scene.onFloor("zoom17", {660, 462}, 84, {suitcase(leather, brass), dials(codes.suitcase)});
    scene.onFloor("zoom20", {260, 470}, 70, {sack(painted(0x8A7A5A)), tool(Motion::Cut, ropes())});
    // The teleprinter's note is pinned to the door of the cabinet that its message unlocks.
    Prop noteCabinet = wallCabinet(walnut, steel);
    const Rect pinned = noteCabinet.face.inset(18);
    noteCabinet.leaves.front().picture.plate(pinned, paper, 4).fit(clueRow(codes.teleprinter), pinned.inset(10));
    scene.onWall("zoom35", {120, 250}, 64, {noteCabinet, Fitting{}});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawWorkshop(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", workshop({.accent = amber, .seed = 5}));
    const auto bench = scene.add(workbench(), {359, 352});
    scene.on("zoom31", bench[0], 0.2, 62, toolbox(painted(0x3F74A8)));
    scene.on("zoom33", bench[0], 0.5, 62, {radio(oak, brass).showing(clueRow(codes.showcase)), keyBoard(codes.radio)});
    scene.on("zoom27", bench[0], 0.8, 62, {briefcase(rubber, silver), dials(codes.briefcase)});
    scene.onWall("zoom32", {150, 150}, 100, {boardCabinet(painted(0x6A3A4A), gold), reelDeck()});
    scene.onWall("zoom28", {568, 150}, 100,
                 Subject(boardCabinet(painted(0x4A5A3A), steel, icon("cog", steel)).showing(clueRow(codes.wallCabinet)),
                         hollows({{0.3, 0.5}, {0.7, 0.5}}), knobPanel())
                     .opensIn(1));
    scene.onWall("zoom34", {359, 128}, 70, {wallCabinet(oak, steel), dials(codes.wallCabinet)});
    scene.onFloor("zoom26", {96, 462}, 118, {machine(painted(0x6A5A8A), silver), inlay()});
    scene.onFloor("zoom29", {650, 440}, 150, {locker(painted(0x4C7391)), keyhole()});
    scene.onFloor("zoom30", {500, 470}, 84, {floorSafe(), dials(codes.safe)});
    scene.passage("main2", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", envelope(paper, museumBlue).showing(clueSlip(codes.strongbox)));
    const Rect tray = around({}, 560, 240);
    Picture empty;
    empty.dropShadow(box(tray, 14)).plate(tray, walnut, 14).recess(tray.inset(12), museumBlue.darker(0.2), 8);
    ClipArt found;
    const std::array<std::pair<Item, std::vector<int>>, 2> halves{{{box1, {0, 1}}, {box2, {2, 3}}}};
    for (int index = 0; index < 2; ++index) {
        const auto& [item, dials] = halves.at(index);
        const Point at = tray.inset(16).cell(index, 2).centre();
        // Where a box is still missing, its chalked hollow says that a second one belongs beside the first; the box
        // found covers it, and it goes.
        found.put(hollowFor(art.picture(item)), index == 0 ? "h1" : "h2").at(at + Point{-72, 0}).untouchable();
        Picture half;
        half.add(art.picture(item), {-72, 0}).plate(around({62, 0}, 132, 132), paper, 8);
        half.fit(cluePart(codes.cabinet, dials), around({62, 0}, 118));
        found.put(half, index == 0 ? "b1" : "b2").at(at);
    }
    art.view("iner2", still(empty)).extras().put(found, "mci2").at(Point{viewRect.w / 2, 232});
    art.view("iner3", note(paper).showing(clueStairs(codes.console, slate)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{
        .parcel = art.code("zoom2", shapes(6), icon("cardboard-box", pine)),
        .cashpoint = art.code("zoom4", romanNumerals(6), icon("id-card", signalRed)),
        .showcase = art.code("zoom7", numbers(12), icon("abacus", brass)),
        .cabinet = art.code("zoom11", letters(8), icon("cog", gold)),
        .drawers = art.code("zoom14", moonPhases(8), icon("owl", silver)),
        .strongbox = art.code("zoom15", dicePips(6), icon("envelope", museumBlue)),
        .suitcase = art.code("zoom17", clockHands(12), icon("hand-truck", signalRed)),
        .briefcase = art.code("zoom27", tallies(6), icon("tv", brass)),
        .safe = art.code("zoom30", arrows(4), icon("lightning-helix", lemon)),
        .wallCabinet = art.code("zoom34", weather(6), icon("gears", steel)),
        .console = art.code("zoom21", digits(8), icon("processor", emerald)),
        .teleprinter = sequenceOf(art, "zoom19", runes(5), icon("keyboard", amber)),
        .radio = sequenceOf(art, "zoom33", chess(2), icon("old-microphone", brass)),
    };
    drawBackStreet(art, codes);
    drawGallery(art, codes);
    drawComputerRoom(art, codes);
    drawWorkshop(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level14
