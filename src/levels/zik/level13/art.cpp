// The queen's necklace has been stolen from her bedchamber. Zik follows the thieves down into the palace crypt and out
// to the cave where they hid the loot, and brings the necklace home.
#include "levels/zik/framework/art.h"

#include <cmath>
#include <numbers>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/jump_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level13/room.h"

namespace vantorels::levels::zik::level13 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material royalBlue = painted(0x2C3F7A);
constexpr Material plum = painted(0x5A2A4E);
constexpr Material moss = painted(0x4A5A3A);
constexpr Material iceBlue = painted(0x9AD6F0);

constexpr people::Person queen{.sex = people::Sex::Woman,
                               .hair = people::Hair::Long,
                               .hairColor = painted(0x5A3020),
                               .coat = people::Coat::Dress,
                               .coatColor = painted(0x6A2A6E),
                               .trim = gold};

// The queen as the kit draws her, with her crown on: `person` is a figure or a bust of her, and `top` where the top
// of her head lies in it.
Picture crowned(const Picture& person, Point top, double scale) {
    return Picture().add(person).icon("queen-crown", around(top + Point{2, -8 * scale}, 64 * scale, 40 * scale), gold);
}

struct Codes {
    Code jewels, wardrobe, reliquary, coffer, treasury, loot, strongroom;
};

// ---- Items

Picture spongePicture() {
    Picture block;
    block.roller(box(around({}, 86, 58), 16), lemon, 2);
    for (const Point hole : {Point{-24, -10}, {4, -14}, {26, 4}, {-8, 12}, {-30, 14}, {18, -2}})
        block.fill(circle(hole, 5), amber.dark.faded(0.7));
    return block;
}

// The magnet hung by its bend from the thread, its poles down, over what it is let down to: the thread alone, with no
// spool on it, and the magnet without the lines of its pull, so that its outline over the shaft reads as a magnet on a
// line, not as a reel nor as a bell with its rim.
Picture magnetWithThread() {
    // Turned with its bend up, the icon's lines of pull lie below the ends of its poles, and are cut off there.
    const Picture horseshoe = Picture().within(box({-40, -72, 80, 76.6}), icon("magnet", ruby), Pose{.rotation = 45});
    return Picture().stroke(svg("M10-56C-12-50 14-38-4-30S8-18 0-10"), paper.base, 3).add(horseshoe, {0, 40}, 0.95);
}
// Cut open, the sponge is two halves, apart.
Picture cutSpongePicture() {
    Picture halves;
    for (const bool left : {true, false}) {
        const Path half = svg(left ? "M-43-29H2L-4-14L4 0L-4 14L2 29H-43Z" : "M2-29H43V29H2L-4 14L4 0L-4-14Z");
        Picture piece;
        piece.roller(half, lemon, 2);
        for (const Point hole : left ? std::vector<Point>{{-24, -10}, {-8, 12}, {-30, 14}}
                                     : std::vector<Point>{{20, -14}, {26, 6}, {14, 14}})
            piece.fill(circle(hole, 5), amber.dark.faded(0.7));
        halves.add(piece, {left ? -8.0 : 8.0, 0}, 1, left ? -8 : 8);
    }
    return halves;
}

void drawItems(LevelArt& art) {
    art.item(casketKey, key(gold, Bow::Trefoil));
    art.item(magnet, icon("magnet", ruby));
    art.item(thread, icon("sewing-string", paper));
    art.items({diamond4, diamond7, diamond8, diamond19}, icon("cut-diamond", iceBlue));
    art.item(magnifier, icon("magnifying-glass", brass));
    art.item(sponge, spongePicture());
    art.laterLook(sponge, cutSpongePicture());
    art.item(comb, icon("comb", gold));
    art.item(scissors, icon("scissors", silver));
    art.item(crown, icon("queen-crown", gold));
    art.item(spray, icon("delicate-perfume", rose));
    art.item(necklace, icon("gem-necklace", gold));
    art.item(campNote, icon("folded-paper", paper));
    art.item(casketNote, icon("scroll-unfurled", paper));
    art.item(lever, items::lever(ruby, gold));
    art.item(kerchief, items::cloth(rose));
    art.item(threadedMagnet, magnetWithThread());
}

// ---- The portrait puzzle: eight tiles of the queen's portrait, and a button that has them judged

Picture queenPortrait() {
    const Rect area{0, 0, 400, 200};
    Picture picture;
    picture.fill(box(area), radial(area.at(0.5, 0.35), 260, rgb(0x7A4A6A), rgb(0x2A1430)));
    // Drapes held back at either side, a lotus in a vase on the left and the royal swan on the right.
    for (const bool left : {true, false}) {
        const double x = left ? 0 : 400, toward = left ? 1 : -1;
        picture.solid(
            svg(left ? "M0 0H70Q40 60 58 110Q30 160 40 200H0Z" : "M400 0H330Q360 60 342 110Q370 160 360 200H400Z"),
            ruby.darker(0.2), 2);
        picture.stroke(
            svg(left ? "M20 0Q10 90 18 200M44 0Q30 80 36 120" : "M380 0Q390 90 382 200M356 0Q370 80 364 120"),
            ruby.dark, 2);
        picture.roller(box({x + toward * 46 - 10, 104, 20, 12}, 5), gold, 1.5);
    }
    // Each drape bears an emblem of its own, so that its top is not the other's mirrored.
    picture.icon("round-star", around({30, 42}, 34), gold).icon("moon", around({370, 42}, 34), gold);
    picture.plate({62, 146, 48, 54}, marble, 6, 1.5).icon("lotus", around({86, 122}, 70), rose);
    picture.icon("swan", around({332, 160}, 70), marble);
    const Picture bust = people::bust(queen, {.mood = people::Mood::Happy});
    picture.add(crowned(bust, {0, -300}, 2.2), {200, 200}, 0.62);
    picture.icon("gem-necklace", around({200, 168}, 64, 34), gold);
    picture.add(moulding(area, 6, gold));
    return picture;
}

// A gilt frame for the portrait, its face two tiles high by four wide, with the button on its lower rail.
Prop portraitFrame() {
    const Rect face{-200, -130, 400, 200};
    const Rect outer{-232, -162, 464, 324};
    Picture body;
    body.dropShadow(box(outer, 8), 8)
        .add(moulding(outer, 32, gold))
        .add(cornerCaps(outer, 44, gold.lighter()))
        .plate({-200, 70, 400, 60}, plum.darker(0.3), 4, 1.5)
        .add(flourish({0, -150}, 140, gold.darker(0.5)));
    return {.body = body,
            .contents = Picture().fit(queenPortrait(), face),
            .face = {-200, -130, 400, 260},
            .cavity = face,
            .trim = gold};
}

Fitting portraitBoard() {
    return [](Mount& mount) {
        const Swap& swap = mount.puzzle<Swap>();
        const Rect& area = mount.area;
        Mount board = mount;
        board.area = Rect{area.x, area.y, area.w, area.w / 2};
        tileBoard({.faces = byPicture(cutUp(queenPortrait(), 4, 2), swap.goal()), .columns = 4}).draw()(board);
        mount.goal = board.goal;
        mount.rule = board.rule;
        mount.hint = board.hint;
        // Judged whole, the portrait lights up at once, as its reward comes out of it.
        mount.clip.put(Picture().fill(box(board.area), white.faded(0.45)))
            .from(mount.first)
            .fadeOut(mount.first, mount.end)
            .untouchable();
        // A brass push-plate on the rail, the tick engraved in it: it is pressed to have the tiles judged.
        const Picture tick = Picture()
                                 .dropShadow(box(around({}, 96, 72), 14), 4)
                                 .plate(around({}, 96, 72), brass, 14, 2)
                                 .recess(around({}, 70, 48), brass.darker(0.15), 10, 1.5)
                                 .icon("check-mark", around({0, 1}, 38), ink.faded(0.7))
                                 .hitArea(box(around({}, 100, 90)));
        const double rail = area.h - area.w / 2;
        mount.clip.put(tick, swap.rules().confirm)
            .at(posed({area.centre().x, area.bottom() - rail / 2}, rail * 0.8 / 90));
    };
}

// ---- The symbol panel: two buttons, each turning a row of four moons one phase on

Fitting moonPanel() {
    std::vector<Point> dials;
    for (const double y : {0.3, 0.7})
        for (int column = 0; column < 4; ++column) dials.push_back({0.38 + 0.16 * column, y});
    return coupledBoard(
        {.buttons = {{0.13, 0.3}, {0.13, 0.7}}, .dials = dials, .size = 62, .faces = counters(moonPhases(4), gold)});
}

// ---- The star in the crypt: ten cells where five lines cross

Picture starToken(StarCell cell) {
    switch (cell) {
        case Token: return Picture().ball({}, 40, bronze, 2).ball({}, 26, bronze.lighter(0.15), 1);
        case Seal: return Picture().ball({}, 44, ruby, 2).icon("queen-crown", around({}, 46), gold);
        case Empty: return Picture().fill(circle({}, 30), ebony.dark.faded(0.65));
    }
    return {};
}

Fitting starBoard() {
    return [](Mount& mount) {
        const Rect& area = mount.area;
        const double radius = 0.44 * std::min(area.w, area.h);
        const Point centre = area.at(0.5, 0.54);
        // The tips, clockwise from the top, and the crossings between each two of them.
        const std::array tips{1, 2, 9, 10, 5};
        const std::array crossings{3, 6, 8, 7, 4};
        std::vector<Point> places(10);
        for (int k = 0; k < 5; ++k) {
            const double tip = -90 + 72.0 * k, crossing = tip + 36;
            places[tips[k] - 1] = centre + polar(radius, tip);
            places[crossings[k] - 1] = centre + polar(radius * 0.382, crossing);
        }
        for (Point& place : places) place = {(place.x - area.x) / area.w, (place.y - area.y) / area.h};
        tileBoard({.faces = {starToken(Token), starToken(Empty), starToken(Seal)},
                   .places = places,
                   .size = radius * 0.3,
                   .ground = sandstone.darker(0.2)})
            .draw()(mount);
        // Only the crowned seal is left on the star: every other cell is empty. Beneath, how a token goes: it jumps
        // along a line over its neighbour into the hole beyond, and the one jumped over is taken off.
        Picture goal = Picture().plate(around({0, 74}, 300, 388), sandstone.darker(0.2), 12, 2);
        for (int k = 0; k < 5; ++k)
            goal.stroke(line(polar(96, -90 + 72.0 * k), polar(96, -90 + 72.0 * (k + 2))), ink.faded(0.6), 4);
        for (int k = 1; k < 5; ++k) goal.add(starToken(Empty), polar(96, -90 + 72.0 * k), 0.5);
        for (int k = 0; k < 5; ++k) goal.add(starToken(Empty), polar(96 * 0.382, -54 + 72.0 * k), 0.5);
        goal.add(starToken(Seal), polar(96, -90), 0.7)
            .add(jumpRule(starToken(Token), starToken(Empty), sandstone.lighter(0.1)), {0, 200}, 1.3);
        mount.goal = mount.hint = goal;
    };
}

// The slab let into the crypt's floor, with the star cut into it, seen from above.
Prop starSlab() {
    const Rect slab = around({}, 440, 420);
    const Rect face = slab.inset(30);
    Picture body;
    body.dropShadow(box(slab, 14), 8)
        .plate(slab, sandstone.darker(0.05), 14, 2.5)
        .add(moulding(slab.inset(8), 14, gold))
        .plate(face, sandstone.darker(0.2), 6, 1.5)
        .add(fretwork(Rect{face.x, face.y, face.w, 18}.inset(20, 3), sandstone.dark));
    return {.body = body, .face = face, .cavity = around(face.centre(), 160, 160), .trim = gold};
}

// What a close-up shows beside its subject, so that each keeps the look of its room.
Place withCloseUpSides(Place place, const Picture& sides) {
    for (Picture* backdrop : {&place.wall, &place.ground, &place.shelf}) backdrop->add(sides);
    return place;
}

// ---- The bedchamber

// Down the shaft beneath the trapdoor a diamond glints, out of reach, until the magnet on its thread brings it up. Once
// the hatch is open the magnet's outline in chalk hangs over it: that is what reaches it.
Fitting fishedUp() {
    return [](Mount& mount) {
        const Point bottom = mount.area.at(0.5, 0.6);
        const double size = std::min(mount.area.w, mount.area.h) * 0.4 / 100;
        const Point hangs = bottom + Point{0, -96 * size};
        mount.clip.put(hollowFor(mount.items[threadedMagnet]), std::string(emptyPlaceName))
            .at(hangs, size)
            .from(mount.rest)
            .until(mount.acted);
        mount.clip
            .put(Picture()
                     .fill(ellipse(around({0, 34}, 90, 20)), ebony.dark.faded(0.6))
                     .add(inShade(mount.items[diamond4]), {}, 0.9)
                     .fill(star({24, -22}, 4, 20, 4), white.faded(0.85)))
            .at(bottom, size)
            .until(mount.acted);
        // The magnet is let down where its outline hangs, and reaches from there.
        tool(Motion::Reach, {}, posed(hangs - mount.area.centre(), size)).draw()(mount);
    };
}

void drawBedchamber(LevelArt& art, const Codes& codes) {
    const Picture sides = inShade(Picture()
                                      .add(framedView(Distance::Mountains, Sky::Day), {58, 170}, 1.1)
                                      .add(floorLamp(royalBlue.lighter()), {664, 330}));
    ScreenArt& scene = art.scene(
        "main1", withCloseUpSides(bedroom({.wall = plum.darker(0.1), .accent = royalBlue, .seed = 2}), sides));
    scene.add(bed(royalBlue, walnut), {190, 420}, 1.05);
    const auto vanity = scene.add(sideboard(walnut, 190), {470, 360});
    scene.onWall("zoom3", {300, 150}, 150, {portraitFrame(), portraitBoard()});
    scene.onWall("zoom7", {470, 145}, 78, photoFrame(gold).showing(clueRow(codes.treasury)));
    scene.on("zoom1", vanity[0], 0.28, 74, {jewelBox(royalBlue, gold), dials(codes.jewels)});
    scene.on("zoom5", vanity[0], 0.75, 64, book(ruby, gold));
    scene.onFloor("zoom2", {640, 380}, 170, {cabinet(mahogany, gold), dials(codes.wardrobe)});
    scene.flat(
        "zoom4", {420, 440}, 150,
        Subject(trapdoor(oak, iron), draggedOff(Picture().add(rug(royalBlue, gold).body), 340, {170, 120}).onBody(),
                Fitting(), fishedUp())
            .opensIn(2));
    scene.onFloor("zoom6", {80, 455}, 70, bucket(copper));
    scene.passage("main2", {560, 446}, Sign::Down);
    scene.passage("main3", {80, 250}, Sign::Left);
}

// ---- The crypt beneath the palace

// Once the lever is in its slot, a tap pulls it down about its bolt and the lid slides aside.
Fitting leverPulled() {
    return [](Mount& mount) {
        worked(jointedLever(ruby, gold), 60).draw()(mount);
        mount.hint = mount.mark;
    };
}

// The pink polish the perfume bottle leaves on the mirror's glass, for the cloth to rub off.
Picture polishSmear(const Rect& glass) {
    Picture smear;
    for (const auto& [at, w, h] : {std::tuple{Point{-60, -18}, 150.0, 70.0},
                                   {{40, 10}, 170.0, 80.0},
                                   {{-10, 40}, 120.0, 50.0},
                                   {{70, -30}, 90.0, 46.0}})
        smear.fill(ellipse(around(at, w, h)), rose.base.faded(0.45));
    smear.stroke(svg("M-110-30Q-40-56 20-30T120-34M-100 10Q-30-16 30 10T110 6M-80 44Q-20 20 40 44T100 40"),
                 rose.light.faded(0.4), 8);
    return Picture().add(smear, glass.centre(), glass.w / 264);
}

// The bottle's outline in chalk on the dusty glass says what it wants; the bottle is sprayed over the glass and its
// polish spreads there.
Fitting polishPoured() {
    return [](Mount& mount) {
        tool(Motion::Pour, hollowFor(mount.items[spray])).draw()(mount);
        mount.clip.put(polishSmear(mount.area)).fadeIn(mount.acted - 10, mount.acted);
    };
}

// On the polished glass the cloth's outline comes up in chalk: the polish was right, and the cloth is next. The cloth
// rubs the polish off, and the glass comes clean.
Fitting polishWiped() {
    const Fitting wipe = tool(Motion::Wipe);
    return [wipe](Mount& mount) {
        mount.clip.put(polishSmear(mount.area)).fadeOut(mount.first, mount.acted);
        mount.clip.put(hollowFor(mount.items[kerchief]), std::string(emptyPlaceName))
            .at(posed(mount.area.centre(), mount.area.w / 300))
            .from(mount.rest)
            .until(mount.acted - 1);
        wipe.draw()(mount);
    };
}

void drawCrypt(LevelArt& art, const Codes& codes) {
    const Picture sides = Picture()
                              .add(wallTorch(), {50, 160}, 1.1)
                              .add(wallTorch(), {668, 160}, 1.1)
                              .add(inShade(amphora(clay)), {52, 330}, 1.1)
                              .add(inShade(amphora(jade.darker())), {668, 330}, 1.1);
    ScreenArt& scene = art.scene("main2", withCloseUpSides(tomb({.seed = 3}), sides));
    const auto altarTop = scene.add(altar(sandstone, 200), {560, 345});
    scene.onWall("zoom11", {160, 150}, 86, {wallSafe(stone, bronze), dials(codes.treasury)});
    scene.onWall("zoom12", {330, 140}, 130, {carvedPanel(sandstone, gold, 310), moonPanel()});
    scene.onWall("zoom14", {500, 150}, 90,
                 {dustyMirror(gold).showing(clueRow(codes.strongroom)), polishPoured(), polishWiped()});
    scene.on("zoom9", altarTop[0], 0.3, 70, {strongbox(bronze, gold), dials(codes.loot)});
    scene.on("zoom10", altarTop[0], 0.78, 62, urn(clay, ebony));
    scene.onFloor("zoom8", {130, 440}, 110, {chest(ebony, gold), dials(codes.reliquary)});
    scene.onFloor("zoom15", {340, 420}, 220, Subject(sarcophagus(gold, sapphire), inlay(), leverPulled()).opensIn(2));
    scene.flat("zoom13", {600, 450}, 130, {starSlab(), starBoard()});
    scene.passage("main1", {359, 446}, Sign::Down);
}

// ---- The thieves' cave

// The crown goes on the velvet cushion inside the display case, to its left, clear of where the case's reward lies.
constexpr Rect crownOnCushion{-126, -30, 62, 66};

void drawCave(LevelArt& art, const Codes& codes) {
    const Picture sides = Picture().add(crystals(), {46, 330}, 1.2).add(crystals(), {676, 200}, 0.9, -40);
    ScreenArt& scene = art.scene("main3", withCloseUpSides(cave({.seed = 2}), sides));
    const auto rock = scene.add(boulder(fieldstone, 170), {170, 400});
    scene.add(crystals(), {640, 140});
    scene.onWall("zoom18", {140, 170}, 110, {curtain(moss, iron).showing(clueRow(codes.wardrobe)), Fitting()});
    scene.onWall("zoom19", {300, 150}, 84, stoneTablet(stone).showing(clueRow(codes.loot)));
    scene.on("zoom16", rock[0], 0.5, 66, basket(pine, moss));
    scene.onFloor("zoom17", {300, 430}, 90, {chest(driftwood, iron), keyhole()});
    scene.onFloor("zoom20", {470, 440}, 90, {suitcase(leather, brass), dials(codes.coffer)});
    scene.onFloor("zoom21", {480, 300}, 120,
                  {glassCase(walnut, gold), inlay(0, 100).in(crownOnCushion).kept(), hollows({}, 0, 80)});
    scene.onFloor("zoom22", {620, 440}, 100, {floorSafe(), dials(codes.strongroom)});
}

// ---- Inner views and the ending

Prop combUpClose(const Picture& engraving) {
    const Rect back{-230, -170, 460, 170};
    Picture body;
    body.dropShadow(box(back, 20), 6).plate(back, gold, 20, 2.5);
    for (double x = -215; x <= 215; x += 18) body.roller(box({x, 0, 10, 120}, 5), gold.darker(0.1), 1.2);
    const Rect plate = back.inset(24, 18);
    return {.body = body,
            .contents = Picture().fit(engraving, plate),
            .leaves = {fading(Picture()
                                  .plate(plate, gold.lighter(0.1), 8, 1)
                                  .add(engraved(line(plate.at(0.1, 0.5), plate.at(0.9, 0.5)), 1.5)))},
            .face = plate,
            .cavity = plate,
            .trim = gold};
}

Prop spongeUpClose(const Picture& slip) {
    const Rect block{-220, -140, 440, 280};
    Picture body = Picture().dropShadow(box(block, 60), 8);
    // The scissors cut the sponge in two along a jagged line, and the halves fall apart from the slip inside.
    const auto half = [&](bool left) {
        const Path cut = svg(left ? "M-220-140H10L-14-80L12-20L-12 40L14 100L-6 140H-220Z"
                                  : "M10-140H220V140H-6L14 100L-12 40L12-20L-14-80Z");
        Picture piece;
        // Whole, the block shows no seam: the line it is cut along is only the scissors' to find.
        piece.roller(cut, lemon, 0);
        for (int hole = 0; hole < 14; ++hole) {
            const Point at = block.at(0.1 + 0.06 * hole, 0.2 + 0.55 * ((hole * 7) % 5) / 5.0);
            if ((at.x < -16) == left && std::abs(at.x) > 26)
                piece.fill(circle(at, 10 + hole % 3 * 4), amber.dark.faded(0.6));
        }
        return piece;
    };
    return {.body = body,
            .contents = Picture().fit(slip, block.inset(50)),
            .leaves = {falling(half(true), {-150, 40}, -14), falling(half(false), {150, 40}, 14)},
            .face = block.inset(40),
            .cavity = block.inset(40),
            .trim = amber};
}

Prop magnetUpClose() {
    return {.body = Picture().contactShadow({0, 140}, 300).add(icon("magnet", ruby), {0, 20}, 2.6),
            .face = around({0, -90}, 180, 90),
            .cavity = around({0, 20}, 260, 240),
            .trim = brass};
}

ClipArt queenReturned() {
    ClipArt ending;
    ending.put(people::figure(people::zik, {.mood = people::Mood::Happy})).at(posed({230, 452}, 1.02));
    // She wears her necklace again; her crown stays where it was left, in the thieves' case. She stands clear of the
    // open trapdoor.
    ending.put(people::figure(queen, {.mood = people::Mood::Happy, .facing = people::Facing::Left}))
        .at(posed({580, 452}, 1.12));
    ending.put(icon("gem-necklace", gold)).at(posed({580, 192}, 0.3));
    ending.put(speech("mystery_solved", {270, 62, 230, 72}, {290, 176}), "txt1");
    return ending;
}

void drawViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {combUpClose(clueRow(codes.coffer)), [](Mount& mount) {
                           tool(Motion::Hold, hollowFor(mount.items[magnifier]), Pose{}).draw()(mount);
                       }});
    art.view("iner2", {spongeUpClose(art.goal("zoom12")),
                       [](Mount& mount) { tool(Motion::Cut, hollowFor(mount.items[scissors])).draw()(mount); }});
    art.view("iner3", {magnetUpClose(), inlay()});
    art.view("iner4", props::note().showing(clueRow(codes.jewels)));
    art.view("iner5", props::scroll().showing(clueRow(codes.reliquary)));
    // The necklace goes back to the queen in her own bedchamber.
    const Prop stage{.body = Picture().hitArea(box({60, 60, 598, closeUpFloor - 60}))};
    ScreenArt& end =
        art.view("zoom23", Subject(stage).against(art.screen("main1").stillAtEnd()), ScreenArt::Stance::StandsOnFloor);
    end.extras().put(queenReturned(), "finale");
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.jewels = art.code("zoom1", gems(6), icon("butterfly", royalBlue.lighter())),
                      .wardrobe = art.code("zoom2", moonPhases(6), icon("queen-crown", gold)),
                      .reliquary = art.code("zoom8", runes(6), icon("anchor", iron)),
                      .coffer = art.code("zoom20", dicePips(6), icon("comb", gold)),
                      .treasury = art.code("zoom11", zodiac(6), icon("crowned-heart", ruby)),
                      .loot = art.code("zoom9", clockHands(6), icon("feather", iceBlue)),
                      .strongroom = art.code("zoom22", cardSuits(4), icon("owl", bronze))};
    drawBedchamber(art, codes);
    drawCrypt(art, codes);
    drawCave(art, codes);
    drawViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level13
