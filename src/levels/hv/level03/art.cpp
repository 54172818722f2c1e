// The third night: the lord's library, his study and the long gallery. Someone tore the last pages out of his journal
// and hid them about the rooms; put back together, they say that he feared someone in his own house.
#include "levels/hv/framework/art.h"

#include <cmath>
#include <string>

#include "art/clues.h"
#include "art/kit.h"
#include "art/menus/scenery.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/hv/level03/room.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/ring_turn.h"

namespace vantorels::levels::hv::level03 {
namespace {

using namespace art;
using ui::Sign;

constexpr Material oxblood = painted(0x5A1E2E);
constexpr Material nightBlue = painted(0x1E2A5A);
constexpr Material vellum = painted(0xE8DDBE);
constexpr Material amethyst = painted(0x8A4FC0);
constexpr Material leatherGreen = painted(0x2E5A3E);
constexpr Material leatherRed = painted(0x7A2430);
constexpr Material leatherBlue = painted(0x2E3E7A);

struct Codes {
    Code bookcase, globe, bureau, desk;
};

// ---- Items

// An iron bar with a hook at each end, which hangs the library ladder from its rail.
Picture hookBar() {
    const Path bar = svg("M-40 34V-20Q-40-42-22-42Q-6-42-6-26M40 34V-20Q40-42 22-42Q6-42 6-26M-40 10H40");
    return Picture()
        .stroke(bar, ink, 14)
        .stroke(bar, nightIron.base, 9)
        .ball({-40, 36}, 7, nightIron)
        .ball({40, 36}, 7, nightIron);
}

// A chart of the night sky, rolled and tied with a ribbon.
Picture rolledChart() {
    Picture roll;
    roll.roller(box({-46, -16, 92, 32}, 16), nightBlue, 2)
        .solid(ellipse(around({46, 0}, 14, 32)), vellum, 1.6)
        .stroke(arc({46, 0}, 5, 0, 300), vellum.dark, 1.5);
    for (const Point star : {Point{-30, -4}, Point{-12, 6}, Point{8, -6}, Point{26, 4}})
        roll.fill(art::star(star, 2, 5, 5), gold.light);
    return roll.stroke(line({-4, -17}, {-4, 17}), ruby.base, 6);
}

// The leaf that the lord sketched on, before it was torn: each sixth of it carries a mark of its own, so that no two
// scraps of it look alike: the quill by the date, the candle and the key that he drew in his margin, and the pendant.
Picture journalLeaf() {
    const Rect all{0, 0, 300, 200};
    Picture leaf;
    leaf.fill(box(all), vellum.base)
        .icon("quill-ink", around({34, 36}, 46), ink.faded(0.8))
        .add(handwriting({62, 16, 120, 76}, 4, ink.faded(0.75)))
        .add(handwriting({112, 112, 70, 24}, 2, ink.faded(0.75)))
        .icon("candle-flame", around({50, 148}, 56, 76), ink.faded(0.7))
        .icon("boss-key", around({146, 166}, 44), ink.faded(0.7))
        .icon("gem-pendant", around({225, 86}, 110), amethyst)
        .icon("hood", around({228, 158}, 56, 50), ink)
        .stroke(svg("M170 20Q230 0 280 30"), ink.faded(0.6), 2);
    return leaf;
}

// A page torn from the journal. It is a piece of the sketched leaf, not a note: its straight edge was bound into the
// journal and keeps the stitch holes, the others are torn in teeth, and the drawing runs off over them, broken. The
// journal's own badge is stamped in its corner, as it is in the stubs on the lectern.
constexpr std::string_view journalBadge = "book-cover";

Path tornLeaf() {
    // Bound along the left; torn along the top, the right and the foot.
    std::string path = "M-40-48";
    for (int tooth = 1; tooth <= 8; ++tooth)
        path += "L" + std::to_string(-40 + tooth * 10) + " " + std::to_string(tooth % 2 == 0 ? -48 : -41);
    for (int tooth = 1; tooth <= 8; ++tooth)
        path += "L" + std::to_string(tooth % 2 == 0 ? 40 : 33) + " " + std::to_string(-48 + tooth * 12);
    for (int tooth = 1; tooth <= 8; ++tooth)
        path += "L" + std::to_string(40 - tooth * 10) + " " + std::to_string(tooth % 2 == 0 ? 48 : 41);
    return svg(path + "z");
}

Picture page() {
    const Path leaf = tornLeaf();
    Picture piece;
    piece.solid(leaf, vellum, 2.4)
        .within(leaf, journalLeaf(), Pose{.x = -184, .y = -64, .scaleX = 0.8, .scaleY = 0.8})
        .stroke(leaf, ink, 2.4);
    for (int hole = 0; hole < 5; ++hole) piece.fill(circle({-34, -36 + hole * 18.0}, 1.8), ink.faded(0.6));
    return Picture().fit(piece.icon(journalBadge, around({24, 32}, 28), leatherRed), around({}, 100));
}

void drawItems(LevelArt& art) {
    art.item(ladderHook, hookBar());
    art.item(galleryKey, key(iron, Bow::Trefoil));
    art.item(spellBook, icon("spell-book", painted(0x4A2A6A)));
    art.item(readingGlass, icon("magnifying-glass", brass));
    art.item(starChart, rolledChart());
    art.items({tornPage1, tornPage2, tornPage3}, page());
    art.item(journal, icon("book-cover", leatherRed));
    art.item(ballroomKey, key(gold, Bow::Heart));
}

// ---- Clues in two halves

// The badge of a clue that comes in two halves is split down its middle, on its lock as on each half, so that a lock
// whose "?" stays after one half was read says that there is another.
Picture inHalves(const Picture& motif) {
    const Rect all = motif.bounds();
    const double middle = all.centre().x;
    const Rect left{all.x - 1, all.y - 1, middle - all.x + 1, all.h + 2};
    const Rect right{middle, all.y - 1, all.right() - middle + 1, all.h + 2};
    const double apart = all.w * 0.11;
    std::string tear = "M" + std::to_string(middle) + " " + std::to_string(all.y);
    for (int step = 1; step <= 6; ++step)
        tear += "L" + std::to_string(middle + (step % 2 == 0 ? -1 : 1) * all.w * 0.05) + " " +
                std::to_string(all.y + all.h * step / 6);
    const Picture halves = Picture()
                               .add(Picture().within(box(left), motif), {-apart, 0})
                               .add(Picture().within(box(right), motif), {apart, 0})
                               .stroke(svg(tear), ink.faded(0.7), all.w * 0.035);
    return Picture().add(halves, all.centre() * 0.15, 0.85);
}

// One half of such a clue, which says which half it is, and of how many: "1/2" beside its badge.
Picture clueHalf(const Code& code, const std::vector<int>& dials, int half) {
    Picture card = cluePart(code, dials);
    const Rect all = card.bounds();
    const Rect tag = around({all.right() - 44, all.y + 39}, 76, 44);
    return card.plate(tag, paper.darker(0.08), 22, 2)
        .text(std::to_string(half) + "/2", tag, {.size = 30, .color = ink, .face = Face::Sans});
}

// ---- The shutters of the bureau: each little door is open or shut, and the painting shows which

Picture shutterFace(bool open) {
    const Rect niche = around({}, 70, 92);
    Picture face;
    face.recess(niche, ebony, 4);
    if (open) {
        // Folded back against the jamb, so that the dark pigeonhole shows.
        face.glow(around({0, 6}, 60, 70), amethyst.light.faded(0.25))
            .solid(polygon({{-35, -46}, {-24, -40}, {-24, 40}, {-35, 46}}), walnut.lighter(0.1), 1.6);
    } else {
        face.plate(niche.inset(2), walnut.lighter(0.1), 3, 1.8).add(louvres(niche.inset(9), 6, walnut));
    }
    return face;
}

Symbols shutterStates() {
    return {shutterFace(false), shutterFace(true)};
}

// Dials that are shutters: a tap swings one open or shut. The lock is tried with its handle, like any other.
Fitting shutterRow(Code code) {
    return [code = std::move(code)](Mount& mount) {
        const Lock& lock = mount.task<Lock>();
        if (code.answer != lock.answer) throw std::invalid_argument("the shutters have another lock's code");
        const double side = std::min(mount.area.w / code.size(), 84.0);
        const Rect row = around(mount.area.centre() - Point{0, 26}, side * code.size(), side * 1.3);
        mount.clip.put(Picture()
                           .dropShadow(box(row.inset(-10), 8), 3)
                           .plate(row.inset(-10), mount.trim, 8)
                           .recess(row.inset(-4), walnut.darker(0.5), 5));
        for (int index = 0; index < code.size(); ++index) {
            ClipArt shutter(3);
            shutter.put(Picture().hitArea(box(around({}, 84, 104))));
            shutter.put(code.dials[index][0]).on(1);
            ClipArt opening(4);
            opening.playsOnce().put(code.dials[index][1]).at(posed({}, 1)).move(1, 4, posed({}, 1), Ease::QuadOut);
            shutter.put(opening).on(2);
            mount.clip.put(shutter, *lock.dial + std::to_string(index + 1))
                .at(row.cell(index, code.size(), 1).centre(), side / 96);
            const Rect card = Rect{0, 0, 110.0 * code.size(), 130}.cell(index, code.size(), 1).inset(4);
            mount.hint.plate(card, paper, 10).fit(code.symbol(index), card.inset(10));
        }
        const Point foot{row.centre().x, row.bottom() + 44};
        mount.clip.put(clueBadge(code.motif), Lock::clueBadge).at(foot - Point{58, 0}, 0.44).startsOn(1).untouchable();
        mount.clip.put(handleClip(mount.trim), *lock.handle).at(foot);
    };
}

// ---- Props of the library

// Volumes on a shelf, and a brass card-holder on the shelf's edge with the catalogue card in it.
Prop shelfOfVolumes(const Picture& card, unsigned seed) {
    Picture shelf;
    shelf.recess({-220, -150, 440, 250}, walnut.darker(0.55), 4);
    const Material bindings[] = {leatherRed, leatherGreen, leatherBlue, oxblood, painted(0x6A4A2A)};
    double x = -210;
    for (int index = 0; x < 200; ++index) {
        const double width = 26 + (index * 7 + seed) % 18;
        const double height = 150 + (index * 13 + seed * 5) % 60;
        const Material& binding = bindings[(index + seed) % 5];
        shelf.column(box({x, 96 - height, width, height}, 3), binding, 1.6)
            .stroke(line({x + 4, 96 - height + 18}, {x + width - 4, 96 - height + 18}), gold.base, 2.5)
            .stroke(line({x + 4, 80}, {x + width - 4, 80}), gold.base, 2.5);
        x += width + 2;
    }
    shelf.plate({-236, 96, 472, 22}, walnut, 3)
        .fill(box({-236, 118, 472, 24}), gradient({0, 118}, {0, 142}, ink.faded(0.5), ink.faded(0)));
    Prop prop{.body = shelf, .face = around({0, 40}, 300, 120), .cavity = around({0, 40}, 250, 110)};
    prop.body.plate(around({0, 40}, 270, 130), brass, 8).recess(around({0, 40}, 254, 114), paper, 4);
    return prop.showing(card);
}

// A tall cabinet of glazed doors for the rarest books.
Prop bookCabinet() {
    Prop cabinet = art::cabinet(walnut.darker(0.1), gold);
    cabinet.body.add(flourish({0, -176}, 120, gold));
    return cabinet;
}

// The library's rolling ladder, seen at its top, where it should hang from the rail along the shelves. Its hook is
// missing, and the ladder stands on the floor, too short by a step to reach anything. Once the hook is on the rail,
// the ladder hangs from it, its top rung up against the rail.
Prop libraryLadder() {
    Picture rail;
    rail.plate({-130, -160, 260, 14}, brass, 4)
        .fill(box({-130, -146, 260, 30}), gradient({0, -146}, {0, -116}, ink.faded(0.5), ink.faded(0)));
    const auto ladderAt = [](double top) {
        Picture ladder;
        for (const double x : {-64.0, 64.0}) ladder.column(box({x - 12, top, 24, 210}, 4), oak, 2);
        for (double y = top + 26; y < top + 210; y += 56)
            ladder.roller(box({-56, y, 112, 14}, 5), oak.lighter(0.1), 1.5);
        return ladder;
    };
    Picture hung = ladderAt(-66);
    for (const double x : {-52.0, 52.0}) hung.stroke(line({x, -72}, {x * 1.2, -50}), nightIron.base, 6);
    return {.body = rail,
            .contents = hung,
            .leaves = {fading(ladderAt(-40))},
            .face = around({0, -112}, 130, 90),
            .faceOnLeaf = false,
            .cavity = around({0, -112}, 130, 90)};
}

// The top shelf: nine volumes whose spines, when they stand right, paint the manor under the violet moon. Once they
// do, the back of the shelf slides aside.
Symbols shelfSpines() {
    const Rect all{0, 0, 300, 300};
    // Each block of three volumes carries one whole picture of the night, at its middle, so that no block is a plain
    // patch of sky or a sliver of something cut at its edge: a raven, the stars, the moon; a bat, the castle, a
    // lantern; the ground with a young tree, a gatehouse and a cat.
    Picture picture;
    picture.fill(box(all), downwards(all, rgb(0x1E0F3C), rgb(0xB263AE)))
        .icon("raven", around({50, 50}, 62), ink)
        .icon("star-formation", around({150, 50}, 58), moonGlow)
        .add(menus::moon(28, moonGlow), {250, 50})
        .icon("bat", around({50, 150}, 62), ink)
        .icon("castle", around({150, 150}, 66), ink)
        .icon("old-lantern", around({250, 150}, 58), gold)
        .fill(box({0, 270, 300, 30}), rgb(0x140B26))
        .icon("seedling", around({50, 250}, 58), ink)
        .icon("temple-gate", around({150, 250}, 62), ink)
        .icon("cat", around({250, 250}, 58), ink);
    Symbols spines = cutUp(picture, 3, 3, walnut);
    // Each tile is a block of three volumes: the gaps between their spines and their gilt bands stand over the picture.
    for (Picture& spine : spines) {
        for (const double x : {-17.0, 17.0}) spine.stroke(line({x, -50}, {x, 50}), ink.faded(0.8), 3);
        for (const double y : {-40.0, 40.0}) spine.stroke(line({-50, y}, {50, y}), gold.base.faded(0.8), 2.5);
    }
    return spines;
}

Prop topShelf() {
    const Rect inside{-150, -146, 300, 296};
    Picture shelf;
    shelf.plate(inside.inset(-18), walnut, 6).recess(inside, walnut.darker(0.6), 4);
    const Picture back = Picture().plate(inside, walnut.darker(0.3), 4).add(grain(inside, Run::Across, 3));
    return {.body = shelf,
            .contents = compartment(inside, walnut.darker(0.2)),
            .leaves = {fading(back)},
            .face = inside,
            .cavity = around({0, 10}, 160, 120)};
}

// Rows of letters far too small to read: short strokes with gaps between the words.
Path tinyScript(const Rect& area) {
    std::string lines;
    for (int row = 0; row < 4; ++row) {
        const double y = area.y + 4 + row * (area.h - 8) / 3;
        for (double x = area.x + (row % 2) * 6; x < area.right() - 10;) {
            const double word = 8 + (static_cast<int>(x * 7 + row * 13) % 5) * 4;
            const double end = std::min(x + word, area.right());
            lines += "M" + std::to_string(x) + " " + std::to_string(y) + "H" + std::to_string(end);
            x = end + 5;
        }
    }
    return svg(lines);
}

// A round map table with a brass frame for a chart of the sky, and a drawer that springs out once the chart's rings
// stand right: its front pulls out on the plate that the drawer holds, the sides of the drawer joining the two.
Prop chartTable() {
    Picture table;
    table.plate({-230, -166, 460, 236}, mahogany, 14)
        .recess({-214, -152, 428, 208}, nightBlue.darker(0.5), 10)
        .add(pinstripe({-206, -144, 412, 192}, brass))
        .plate({-224, 70, 448, 40}, mahogany.darker(0.2), 4);
    const Rect front{-134, 74, 268, 32};
    const Point out{0, 76};
    const Picture drawer = Picture().plate(front, mahogany.lighter(0.08), 4).ball({0, 90}, 7, brass);
    Picture plate;
    plate.solid(box({front.x, front.y, front.w, out.y + 4}, 3), mahogany.darker(0.35), 2)
        .recess({front.x + 8, front.y + 2, front.w - 16, out.y}, mahogany.darker(0.55), 3)
        .plate({-118, 78, 236, 70}, brass, 4)
        .add(engraved(tinyScript({-104, 90, 150, 46}), 1.6));
    return {.body = table,
            .contents = plate,
            .leaves = {sliding(drawer, out)},
            .face = {-206, -146, 412, 196},
            .faceOnLeaf = false,
            .cavity = {-118, 78, 236, 70}};
}

// How the rings turn, for the chart's card: a tap on a ring's button turns that ring one place on, clockwise, and
// everything on it goes round with it.
Picture ringTurnRule(const Symbols& faces, const Material& colour) {
    constexpr double radius = 52;
    constexpr double piece = 40;
    const auto ring = [&](Point centre, double first) {
        Picture drawn;
        drawn.stroke(circle(centre, radius), colour.base, piece + 8)
            .stroke(circle(centre, radius), colour.darker(0.6).dark, piece + 2);
        for (int place = 0; place < 6; ++place)
            drawn.fill(circle(centre + polar(radius, first + 60.0 * place), 4), colour.light.faded(0.6));
        drawn.add(faces.at(0), centre + polar(radius, first), piece / 100)
            .add(faces.at(2), centre + polar(radius, first + 120), piece / 100);
        return drawn;
    };
    const auto button = [&](Point at) {
        return Picture()
            .stroke(line(at, at + Point{48, 0}), ink, 10)
            .stroke(line(at, at + Point{48, 0}), colour.base, 6)
            .ball(at, 22, brass, 2)
            .ball(at, 17, colour)
            .icon("clockwise-rotation", around(at, 24), ink);
    };
    const Picture arrow = Picture().fill(svg("M-22-9H4V-20L22 0L4 20V9H-22Z"), ink.faded(0.75));
    const Point before{-100, 0};
    const Point after{190, 0};
    const double round = radius + 28;
    return Picture()
        .plate(around({15, 0}, 540, 180), paper.darker(0.1), 12, 1.5)
        .add(button(before - Point{116, 0}))
        .add(ring(before, -90))
        .add(ui::pointingHand(1.1), before - Point{110, -8})
        .add(arrow, {45, 0}, 1.3)
        .add(ring(after, -30))
        .stroke(arc(after, round, -84, -42), ink.faded(0.85), 5)
        .fill(polygon({after + polar(round, -30), after + polar(round - 11, -44), after + polar(round + 11, -44)}),
              ink.faded(0.85));
}

Subject chartSubject(const Code& globe) {
    // Three rings of six meet at the sun and, pairwise, at three planets.
    constexpr double radius = 54;
    const double across = radius * std::sqrt(3.0) / 2;
    RingBoard board{.faces = counters(iconSymbols({"sun", "ringed-planet", "moon", "polar-star", "comet-spark"},
                                                  {gold, amethyst, silver, lemon, sapphire}),
                                      brass),
                    .rings = {{{0, -radius + 6}, radius, 180, {-140, -90}, silver},
                              {{across, radius / 2 + 6}, radius, 300, {170, 40}, lemon},
                              {{-across, radius / 2 + 6}, radius, 60, {-170, 40}, sapphire}},
                    .size = 34};
    const Fitting rings = [board](Mount& mount) {
        ringBoard(board).draw()(mount);
        const Rect goal = mount.goal.bounds();
        mount.goal.add(ringTurnRule(board.faces, board.rings[0].colour),
                       Point{goal.centre().x, goal.bottom() + goal.w * 0.22}, goal.w / 540);
    };
    return Subject(chartTable(), inlay(0, 150), rings, magnified(clueRow(globe)).in({-112, 82, 224, 62})).opensIn(2);
}

// The journal on its lectern, with the stubs of three torn-out pages.
Symbols journalScraps() {
    return cutUp(journalLeaf(), 3, 2, vellum);
}

Prop lectern() {
    Picture stand;
    stand.solid(svg("M-230-110L230-130V150L-230 170z"), oak.darker(0.2), 2)
        .add(sheet(svg("M-214-100L-6-110V150L-214 158z"), vellum))
        .add(sheet(svg("M6-110L214-120V140L6 150z"), vellum))
        .stroke(line({0, -112}, {0, 152}), ink.faded(0.4), 3);
    return {.body = stand, .face = {-200, -100, 400, 240}, .cavity = around({0, 20}, 200, 150)};
}

// ---- Props of the study

// A globe on a carved stand, whose northern half lifts away; a plate of signs on its meridian ring takes the code.
Prop globe() {
    const Rect sphere = around({0, -62}, 200);
    Picture stand;
    stand.contactShadow({0, 166}, 300)
        .add(feet({-150, 46, 300, 120}, 10, walnut))
        .add(timber({-150, 46, 300, 120}, walnut, 2))
        .roller(box({-160, 40, 320, 14}, 6), walnut.lighter(0.1))
        .column(box({-14, 20, 28, 24}), brass, 1.5)
        .add(tube(arc({0, -62}, 116, 200, 340), 12, brass));
    Picture south;
    south.within(ellipse(sphere), Picture()
                                      .fill(box(sphere), radial({-40, -100}, 180, rgb(0xD8C89A), rgb(0x7A6A44)))
                                      .icon("earth-africa-europe", sphere.inset(16), painted(0x5A6A3A)));
    const Picture north = Picture()
                              .within(box({sphere.x - 4, sphere.y - 4, sphere.w + 8, 104}), south)
                              .stroke(line({sphere.x, -62}, {sphere.right(), -62}), brass.dark, 6)
                              .stroke(line({sphere.x, -62}, {sphere.right(), -62}), brass.light, 3);
    Picture body;
    body.add(stand).add(south).stroke(ellipse(sphere), ink, 2);
    return {.body = body,
            .contents = compartment(around({0, -50}, 150, 70), oxblood),
            .leaves = liddedBox({sphere.x, -62, sphere.w, 50}, north, sector(sphere.centre(), 0, 100, -90, 90), brass,
                                oxblood)
                          .leaves,
            .face = {-140, 56, 280, 104},
            .faceOnLeaf = false,
            .cavity = around({0, -50}, 140, 64),
            .trim = brass};
}

// The lord's writing bureau: a fall front under a row of pigeonholes with little shutters.
Prop bureau() {
    Picture body;
    body.contactShadow({0, 166}, 360)
        .add(feet({-180, -160, 360, 320}, 12, mahogany))
        .add(timber({-180, -160, 360, 320}, mahogany.darker(0.15), 3))
        .roller(box({-192, -170, 384, 14}, 6), mahogany.lighter(0.1))
        .add(fieldedPanel({-160, 90, 320, 62}, mahogany));
    // Pulled out, the front comes down over the panel below it and no further than the rail at the bureau's foot.
    const Rect drawer{-170, -30, 340, 90};
    const Picture front = timber(drawer, mahogany.lighter(0.05), 5)
                              .add(pinstripe(drawer.inset(10, 8), gold))
                              .add(flourish(drawer.centre(), 110, gold));
    return {.body = body,
            .contents = compartment(drawer, oxblood.darker(0.2)),
            .leaves = {pulled(front, {drawer.x, drawer.y, drawer.w, 186})},
            .face = {-170, -160, 340, 130},
            .faceOnLeaf = false,
            .cavity = drawer.inset(20, 6),
            .trim = gold};
}

// The lord, painted at his bureau, with its shutters as he left them.
Picture lordAtHisBureau(const Code& code) {
    Picture canvas;
    canvas.fill(box(around({}, 300, 220)), radial({0, -20}, 220, rgb(0x5A3A7A), rgb(0x1C0E38)));
    canvas.add(people::bust(lord, {.mood = people::Mood::Worried}), {-100, 40}, 0.64);
    const Rect front = around({40, 10}, 210, 160);
    canvas.plate(front, mahogany, 6).add(pinstripe(front.inset(8), gold));
    const double side = 38;
    for (int index = 0; index < code.size(); ++index) {
        const Point at{front.x + 10 + side * (index + 0.5), front.y + 42};
        canvas.add(code.symbol(index), at, side / 100);
        canvas.text(std::to_string(index + 1), around(at + Point{0, 40}, 24, 22), {.size = 17, .color = gold.light});
    }
    return canvas.add(motifBadge(code.motif), {40, 112}, 0.3);
}

// A calendar of the last month of the lord's life, its two marked days ringed in his ink.
Prop calendar(const Picture& marked) {
    Picture sheetOf;
    sheetOf.dropShadow(box(around({}, 330, 300)), 5)
        .add(sheet(box(around({}, 330, 300)), vellum))
        .fill(box({-165, -150, 330, 56}), flatLit(oxblood, {-165, -170, 330, 100}))
        .icon("raven", around({0, -122}, 46), vellum.light)
        .ball({0, -164}, 6, brass);
    return Prop{.body = sheetOf, .face = around({0, 40}, 280, 200), .cavity = around({0, 40}, 280, 190)}.showing(
        marked);
}

// A pile of books on the study's side table, the card of the set tucked under the top one.
Prop bookPile(const Picture& card) {
    Picture pile;
    const Material bindings[] = {leatherGreen, oxblood, leatherBlue, leatherRed};
    for (int index = 0; index < 4; ++index) {
        const Rect cover = around({index % 2 == 0 ? -6.0 : 8.0, 130 - index * 36.0}, 400 - index * 30, 34);
        pile.plate(cover, bindings[index], 5, 2).plate(cover.inset(8, 6), vellum.darker(0.1), 2, 1);
    }
    pile.dropShadow(box(around({10, -64}, 300, 150), 6), 4).add(sheet(box(around({10, -64}, 300, 150), 6), vellum));
    return Prop{.body = pile, .face = around({10, -64}, 280, 130), .cavity = around({10, -64}, 270, 124)}.showing(card);
}

// A log basket by the hearth.
Prop logBasket() {
    Prop basket = art::basket(pine.darker(0.2), oxblood);
    return basket;
}

// ---- Props of the gallery

// A window seat whose cushioned lid lifts by a brass ring on its front.
Prop windowSeat() {
    Picture box;
    box.contactShadow({0, 150}, 420)
        .add(timber({-210, -30, 420, 180}, oak.darker(0.2), 4))
        .add(fieldedPanel({-190, 0, 170, 120}, oak.darker(0.1)))
        .add(fieldedPanel({20, 0, 170, 120}, oak.darker(0.1)));
    const Path outline = art::box({-220, -70, 440, 46}, 18);
    const Picture cushion = Picture()
                                .add(padded(outline, plum))
                                .add(stitches({-200, -60, 400, 26}, gold.base))
                                .add(tube(arc({0, -8}, 14, 20, 160), 5, brass));
    // Thrown back, it shows the cushion's lined underside alone: the ring hangs off its front, out of sight.
    const Leaf lid = liddedBox({-214, -70, 428, 100}, cushion, outline, plum, plum.darker()).leaves.front();
    return {.body = box,
            .contents = compartment({-210, -70, 420, 100}, plum.darker()),
            .leaves = {lid},
            .face = around({0, -30}, 200, 80),
            .cavity = around({0, -20}, 300, 60)};
}

// A tall brass stand for rolled charts.
Prop chartStand() {
    Picture stand;
    stand.contactShadow({0, 160}, 160)
        .column(svg("M-64-40H64L52 156H-52z"), brass, 2)
        .add(engraved(svg("M-58-10H58M-54 120H54"), 2))
        .solid(ellipse(around({0, -40}, 128, 26)), brass.darker(0.5), 2);
    return {.body = stand, .face = around({0, 40}, 100, 120), .cavity = around({0, -110}, 220, 140)};
}

// The double door at the gallery's end, into the ballroom.
// The gallery's door to the ballroom. Once the key has turned it swings open on the lit passage, which wears the sign
// of the way on, as the wardrobe's passage in the library does.
Prop ballroomDoor() {
    Prop doors = door(walnut.darker(0.2), gold);
    doors.contents.add(passageArrow(Sign::Up), {8, 10}, 1.6);
    return doors;
}

// ---- Scenes

void drawLibrary(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Panelling, walnut.darker(0.35)},
                  .floor = {Pattern::Parquet, oak.darker(0.25)},
                  .ceiling = Ceiling::Coffered,
                  .trim = walnut,
                  .table = mahogany,
                  .light = moonlight,
                  .gloom = 0.8,
                  .dressing = Picture().add(carpet(plum, 360, 80), {359, 430})};
    room.leftWall.add(doorway(walnut, 80, 180, rgb(0x2A1A20)), {70, 300});
    room.rightWall.add(
        window(
            {.kind = WindowKind::Arched, .width = 56, .height = 130, .distance = Distance::Forest, .curtains = plum}),
        {70, 170});
    ScreenArt& scene = art.scene("main1", interior(room));
    const auto left = scene.add(bookcase(walnut, 150, 4, 3), {220, 336});
    scene.add(bookcase(walnut, 160, 4, 5), {385, 336});
    scene.add(Picture().plate({150, 48, 330, 8}, brass, 3), {}, 1);
    scene.passage("main2", {72, 250}, Sign::Left, {34, 170, 80, 150});

    // The rolling ladder stands a rung short of the rail that it should hang from.
    Picture ladder;
    ladder.contactShadow({518, 404}, 70);
    for (const double x : {497.0, 539.0}) ladder.column(box({x - 4, 150, 8, 252}, 2), oak, 1.4);
    for (double y = 386; y > 160; y -= 24) ladder.roller(box({497, y - 3, 42, 6}, 3), oak.lighter(0.1), 1);
    scene.add(ladder);

    scene.on("zoom1", left[3], 0.5, 60, shelfOfVolumes(clueHalf(codes.bookcase, {0, 1}, 1), 2));
    scene.onWall("zoom4", {385, 92}, 96, {topShelf(), shiftBoard(shelfSpines())});
    scene.onWall("zoom3", {518, 110}, 108, {libraryLadder(), inlay(0, 110)});
    scene.onFloor("gdoor", {606, 336}, 160, {door(oak.darker(0.2), iron), keyhole()});
    // The way on stands high in the opened cabinet, clear of its lock, so that a tap on the lock while the key still
    // turns lands on the opened cabinet and shows the way, and does not go through it.
    scene.passage("main3", {606, 224}, Sign::Up, {574, 192, 64, 62});
    scene.onFloor("zoom2", {150, 460}, 120, {bookCabinet(), dials(codes.bookcase)});
    scene.add(roundTable(mahogany, 130), {320, 466});
    scene.flat("zoom5", {320, 366}, 120, chartSubject(codes.globe));
    scene.add(Picture()
                  .contactShadow({646, 466}, 90)
                  .solid(ellipse(around({646, 462}, 76, 16)), oak.darker(0.2), 1.4)
                  .column(box({638, 392, 16, 70}), oak, 1.4));
    scene.onFloor("zoom6", {646, 396}, 110,
                  {lectern(), hollows({{0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}}, 0, 105, {3, std::string(journalBadge)}),
                   tileBoard({.faces = journalScraps(), .columns = 3})});
}

void drawStudy(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Damask, oxblood},
                  .floor = {Pattern::Boards, walnut.darker(0.2)},
                  .ceiling = Ceiling::Beams,
                  .dado = Finish{Pattern::Panelling, walnut.darker(0.3)},
                  .trim = walnut,
                  .table = walnut,
                  .light = lamplight,
                  .lamp = {460, 200},
                  .gloom = 0.78,
                  .dressing = Picture().add(rug(plum, gold).closed(), {380, 440}, 0.5)};
    room.leftWall.add(window({.kind = WindowKind::Arched,
                              .width = 60,
                              .height = 120,
                              .distance = Distance::Forest,
                              .curtains = oxblood}),
                      {70, 170});
    ScreenArt& scene = art.scene("main2", interior(room));
    const auto hearth = scene.add(fireplace(stone, true), {380, 336});
    scene.add(candles(), {330, 180});
    scene.onFloor("zoom9", {190, 336}, 170, {bureau(), shutterRow(codes.bureau)});
    scene.onWall("zoom12", {560, 150}, 80, calendar(clueHalf(codes.desk, {2, 3}, 2)));
    scene.onFloor("zoom7", {490, 340}, 70, logBasket());
    scene.onFloor("zoom8", {110, 456}, 130, {globe(), dials(codes.globe, {.columns = 4})});
    const auto side = scene.add(roundTable(walnut, 100), {250, 470});
    scene.on("zoom11", side[0], 0.5, 70, bookPile(clueHalf(codes.bookcase, {2, 3}, 2)));
    const auto desk = scene.add(art::desk(mahogany, 200), {590, 470});
    scene.on("zoom10", desk[0], 0.5, 80, {drawers(mahogany, gold), dials(codes.desk)});
    // The lamp stands at the desk's end, clear of the basket: a shade peeking out from behind it reads as something
    // hidden there.
    scene.add(tableLamp(amber), desk[0].at(0.9), 0.8);
    (void)hearth;
    scene.passage("main1", {380, 446}, Sign::Down);
}

void drawGallery(LevelArt& art, const Codes& codes) {
    Interior room{.wall = {Pattern::Ashlar, violetStone},
                  .floor = {Pattern::Chequer, marble.darker(0.3)},
                  .ceiling = Ceiling::Vault,
                  .trim = violetStone,
                  .table = walnut,
                  .light = moonlight,
                  .lamp = {359, 120},
                  .gloom = 0.85,
                  .back = narrowRoom,
                  .dressing = Picture().add(carpet(plum, 220, 150), {359, 420})};
    for (const double x : {40.0, 110.0}) {
        room.leftWall.add(window({.kind = WindowKind::Arched,
                                  .width = 44,
                                  .height = 140,
                                  .distance = Distance::Forest,
                                  .curtains = plum}),
                          {x, 170});
    }
    for (const double x : {40.0, 110.0}) room.rightWall.add(banner("raven", plum, 150), {x, 120});
    ScreenArt& scene = art.scene("main3", interior(room));
    scene.add(lightShaft(160, {300, 440}), {130, 120});
    scene.onWall("zoom13", {225, 170}, 120, painting(lordAtHisBureau(codes.bureau), gold));
    scene.onFloor("zoom16", {359, 330}, 170, {ballroomDoor(), keyhole()});
    scene.onFloor("zoom15", {490, 340}, 110, windowSeat());
    scene.onFloor("zoom14", {120, 450}, 90, chartStand());
    scene.add(chandelier(70, brass), {359, 44}, 0.8);
    scene.add(monument("philosopher-bust", marble), {545, 430}, 0.5);
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    // The book of spells is hollow: the lord kept his reading glass in it.
    Prop hollowBook = book(painted(0x4A2A6A), gold);
    hollowBook.contents.add(compartment(around({20, 0}, 200, 150), oxblood));
    hollowBook.cavity = around({20, 0}, 190, 140);
    art.view("iner1", hollowBook);
    art.view("iner2", book(leatherRed, gold).showing(clueHalf(codes.desk, {0, 1}, 1)));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.bookcase = art.code("zoom2", romanNumerals(8), inHalves(icon("bookshelf", gold))),
                      .globe = art.code("zoom8", zodiac(12), icon("globe", brass)),
                      .bureau = art.code("zoom9", shutterStates(), icon("quill-ink", gold)),
                      .desk = art.code("zoom10", numbers(9), inHalves(icon("crown", silver)))};
    drawLibrary(art, codes);
    drawStudy(art, codes);
    drawGallery(art, codes);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::hv::level03
