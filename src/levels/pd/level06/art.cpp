// The old lighthouse at dawn in a sea fog: its foot on wet black rock with the oil store and the fog bell, the keeper's
// quarters on the landing of its whitewashed stair, and the lantern room round the great amber lens.
#include "levels/pd/framework/art.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "art/props/leaves.h"
#include "levels/pd/level06/art.h"
#include "levels/pd/level06/room.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level06 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

struct Codes {
    Code store, chest, cupboard, shutter;
};

// ---- Light signals: the flashes of a lamp as the code book writes them, a dot for a short flash and a bar for a
// long one, lit on the dark.

Symbols lightSignals() {
    constexpr std::string_view patterns[] = {"s", "ss", "sss", "l", "ls", "sl", "ll", "lss"};
    // Large enough, and far enough apart, that two dots are told from a bar on a small dial.
    constexpr double shortFlash = 20;
    constexpr double longFlash = 34;
    constexpr double gap = 7;
    Symbols signals;
    for (const std::string_view pattern : patterns) {
        Picture face;
        face.ball({}, 49, iron, 2).solid(circle({}, 46), painted(0x1C2430), 1.2);
        double width = gap * static_cast<double>(pattern.size() - 1);
        for (const char flash : pattern) width += flash == 's' ? shortFlash : longFlash;
        double x = -width / 2;
        for (const char flash : pattern) {
            const Rect lit{x, -shortFlash / 2, flash == 's' ? shortFlash : longFlash, shortFlash};
            face.glow(lit.inset(-4), rgb(0xFFF2A0, 0.6)).outlined(box(lit, shortFlash / 2), flashYellow, 1.5);
            x += lit.w + gap;
        }
        signals.push_back(face);
    }
    return signals;
}

Codes codesOf(const LevelArt& art) {
    return {.store = art.code("zoom4", digits(), icon("stone-tower", granite)),
            .chest = art.code("zoom9", arrows(8), icon("windsock", ruby)),
            .cupboard = art.code("zoom12", moonPhases(8), icon("moon", lemon)),
            .shutter = art.code("zoom16", lightSignals(), icon("seagull", silver))};
}

// ---- Items

// The keeper's diary: a tall notebook in brown leather, an elastic band round it and a ribbon hanging out.
Picture diaryPicture() {
    Picture diary;
    diary.dropShadow(box({-30, -44, 60, 88}, 4))
        .solid(box({-30, -44, 60, 88}, 4), leather, 1.6)
        .fill(box({-30, -44, 8, 88}), leather.dark.faded(0.6))
        .stroke(line({16, -44}, {16, 44}), ink, 5)
        .stroke(line({16, -44}, {16, 44}), painted(0x2A2A2A).light, 3)
        .solid(svg("M-8 44L-8 60L-3 55L2 60L2 44z"), ruby, 1);
    return Picture().add(diary, {}, 1, -8);
}

// The ring's code book: a squat book bound in navy cloth, a white gull stamped on it and a strap across its edge.
Picture codeBookPicture() {
    Picture book;
    book.dropShadow(box({-46, -32, 92, 64}, 4))
        .solid(box({-46, -32, 92, 64}, 4), painted(0x23345A), 1.6)
        .fill(box({-46, -32, 10, 64}), rgb(0x101828, 0.6))
        .icon("seagull", around({4, -2}, 44), paper.light)
        .plate({34, -8, 18, 16}, silver, 3, 1.2);
    return Picture().add(book, {}, 1, 6);
}

// A box of matches, its tray slid out where the red heads show: a blue card with a red pin was taken for a ticket.
Picture matchesPicture() {
    return matchbox(ruby);
}

// Where the matches are wanted: their own hollow, with the flame of their label in chalk.
Picture matchesPlace() {
    return hollowFor(matchesPicture()).add(chalkedIcon("candle-flame"), Point{-8, 0}, 0.3);
}

// The keeper's round shaving mirror in a brass rim, on a loop to hang it by.
Picture mirrorPicture() {
    Picture glassDisc;
    glassDisc.stroke(svg("M-8-44Q0-58 8-44"), brass.dark, 4)
        .ball({}, 42, brass, 2)
        .fill(circle({}, 34), radial({-10, -12}, 44, rgb(0xEAF6FA), rgb(0x8AA8B4)))
        .add(sheen(circle({}, 34)));
    return glassDisc;
}

// Where the mirror is wanted: its hollow, with its brass rim and the glints of its glass in broad chalk, and the nail
// that it hangs from, so that the round place reads as a looking glass hung there, even from across the room, and not
// as a lamp's globe.
Picture mirrorPlace() {
    return hollowFor(mirrorPicture())
        .add(chalkedLines(circle({}, 38), 4))
        .add(chalkedLines(svg("M-26 2L2-26M-20 18L18-20M-6 24L24-6"), 7))
        .add(chalkedLines(svg("M-6-64H6M0-64V-56"), 5));
}

// One prism of the great lens: a curved bar of amber glass with bright edges.
Picture prismPicture() {
    const Path bar = sector({0, 60}, 62, 96, -140, -40);
    return Picture()
        .dropShadow(bar, 3)
        .solid(bar, lensAmber, 1.8)
        .stroke(arc({0, 60}, 90, -134, -46), white.faded(0.7), 3)
        .stroke(arc({0, 60}, 70, -128, -52), lensAmber.dark.faded(0.5), 2);
}

void drawItems(LevelArt& art) {
    art.item(spanner, icon("spanner", steel));
    art.item(towerKey, key(bronze, Bow::Heart));
    art.item(oilCan, icon("oil-can", copper));
    art.item(windingCrank, crank(brass, walnut));
    art.item(diary, diaryPicture());
    art.item(matches, matchesPicture());
    art.item(mirror, mirrorPicture());
    art.item(codeBook, codeBookPicture());
    art.item(hatchKey, key(steel, Bow::Square));
    art.item(lensPrism, prismPicture());
}

// ---- Pictures that the puzzles are cut from

// The picture painted across the stove's tiles, blue on white: the lighthouse on its rock, a ship under sail and the
// sun coming up, with a border round it. Every tile holds a part that tells where it goes.
Picture delftPicture() {
    const Color blue = delftBlue.base;
    const Color pale = delftBlue.light.faded(0.55);
    Picture painting;
    painting.fill(box({0, 0, 300, 300}), rgb(0xF6F3EA));
    // The sun and its rays over the sea, top left.
    painting.fill(circle({64, 110}, 26), pale).stroke(circle({64, 110}, 26), blue, 3);
    for (int ray = 0; ray < 9; ++ray)
        painting.stroke(
            line(Point{64, 110} + polar(34, -170 + ray * 20.0), Point{64, 110} + polar(50, -170 + ray * 20.0)), blue,
            3);
    // The sea.
    for (int wave = 0; wave < 5; ++wave) {
        const double y = 150 + wave * 26.0;
        painting.stroke(svg("M0 " + std::to_string(y) + "Q25 " + std::to_string(y - 10) + " 50 " + std::to_string(y) +
                            "T100 " + std::to_string(y) + "T150 " + std::to_string(y) + "T200 " + std::to_string(y) +
                            "T250 " + std::to_string(y) + "T300 " + std::to_string(y)),
                        wave % 2 ? pale : blue, 3);
    }
    // The ship under sail, bottom left.
    painting.fill(svg("M20 232H120L108 252H34z"), blue)
        .fill(svg("M68 228V160L112 220z"), pale)
        .stroke(svg("M68 228V160L112 220zM66 160V232"), blue, 3)
        .fill(svg("M62 226V176L30 222z"), pale)
        .stroke(svg("M62 226V176L30 222z"), blue, 3);
    // The rock and the lighthouse, right.
    painting.fill(svg("M170 250Q190 214 230 210Q270 206 292 252z"), blue);
    painting.fill(svg("M214 212L222 84H250L258 212z"), rgb(0xF6F3EA))
        .stroke(svg("M214 212L222 84H250L258 212z"), blue, 4)
        .fill(box({219, 120, 34, 12}), blue)
        .fill(box({216, 166, 40, 12}), blue)
        .fill(box({218, 60, 36, 24}), pale)
        .stroke(box({218, 60, 36, 24}), blue, 3)
        .fill(svg("M214 60L236 38L258 60z"), blue);
    for (const double angle : {-170.0, -150.0, -30.0, -10.0})
        painting.stroke(line(Point{236, 72} + polar(26, angle), Point{236, 72} + polar(60, angle)), blue, 2.5);
    // Gulls, top right.
    painting.stroke(svg("M150 40Q160 30 170 40Q180 30 190 40M180 70Q188 62 196 70Q204 62 212 70"), blue, 3);
    // The border.
    return painting.stroke(box({6, 6, 288, 288}), blue, 6).stroke(box({14, 14, 272, 272}), pale, 2);
}

}  // namespace

Picture greatLens(double size) {
    const double r = size / 2;
    Picture lens;
    lens.fill(circle({}, r), radial({-r * 0.2, -r * 0.25}, r * 1.1, rgb(0xFFF4D0), lensAmber.dark));
    // Coloured panes in its side quarters, as a sector light shows red and green to the ships on either side: a deep
    // red and a pale green, told apart by their lightness as well.
    lens.fill(sector({}, r * 0.2, r * 0.95, 225, 315), rgb(0xE0402E, 0.6))
        .fill(sector({}, r * 0.2, r * 0.95, 45, 135), rgb(0x8EE0A8, 0.55));
    for (int ring = 1; ring <= 5; ++ring) {
        const double radius = r * (0.16 + ring * 0.16);
        lens.stroke(circle({}, radius), lensAmber.dark.faded(0.8), r * 0.05)
            .stroke(circle({}, radius - r * 0.035), white.faded(0.55), r * 0.02);
    }
    lens.fill(circle({}, r * 0.2), radial({-r * 0.05, -r * 0.06}, r * 0.22, white, lensAmber.light))
        .stroke(circle({}, r * 0.2), lensAmber.dark, r * 0.03);
    // The brass frame: a rim, and bars across at the quarters, thicker below where it bears the weight.
    lens.stroke(circle({}, r * 0.97), ink, r * 0.08).stroke(circle({}, r * 0.97), brass.base, r * 0.055);
    for (const double angle : {45.0, 135.0, 225.0, 315.0})
        lens.stroke(line(polar(r * 0.22, angle), polar(r * 0.95, angle)), ink, r * 0.05)
            .stroke(line(polar(r * 0.22, angle), polar(r * 0.95, angle)), brass.light, r * 0.028);
    lens.ball(polar(r * 0.97, 90), r * 0.07, brass, 1.5).ball(polar(r * 0.97, 270), r * 0.05, brass, 1.5);
    return lens;
}

namespace {

// The lens as its frame's panels are cut from it: in each corner of the frame, past the rim, a brass boss stamped
// with a mark of its own, in a colour of its own, so that the four corner panels are told apart at a glance. Without
// them a corner was its neighbour mirrored, with a red or green pane and the light a little paler.
Picture lensPanels() {
    Picture panels = greatLens(300);
    const auto boss = [&](double x, double y) {
        const Point at{x * 122, y * 122};
        panels.ball(at, 24, brass, 1.5).fill(circle(at, 18), ink.faded(0.85));
        return at;
    };
    panels.fill(circle(boss(-1, -1), 12), painted(0xF4F0E6).base);
    panels.fill(regularPolygon(boss(1, -1), 15, 3), painted(0x5AB0F0).base);
    panels.fill(box(around(boss(-1, 1), 21, 21)), lemon.base);
    panels.fill(star(boss(1, 1), 7, 17, 5), painted(0xE060C0).base);
    // The plain pieces above and below the bull's-eye, whose rings bow one way and the other, each a boss on its rings.
    const Point above = boss(0, -0.8), below = boss(0, 0.8);
    std::vector<Point> plus;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-5, -16},
                                                                     {5, -16},
                                                                     {5, -5},
                                                                     {16, -5},
                                                                     {16, 5},
                                                                     {5, 5},
                                                                     {5, 16},
                                                                     {-5, 16},
                                                                     {-5, 5},
                                                                     {-16, 5},
                                                                     {-16, -5},
                                                                     {-5, -5}})
        plus.push_back(above + Point{x, y});
    panels.fill(polygon(plus), painted(0xF08A30).base);
    panels.fill(polygon({below + Point{0, -18}, below + Point{11, 0}, below + Point{0, 18}, below + Point{-11, 0}}),
                painted(0xA07CF0).base);
    return panels;
}

// ---- Props of the foot

// The landing steps cut into the rock, an iron mooring ring, and the rope the keeper's boat was tied with.
Prop landing() {
    Picture body;
    body.contactShadow({0, 110}, 360);
    body.add(hewn(svg("M-180 110L-170 40H180L190 110z"), wetRock, 3))
        .add(hewn(svg("M-150 40L-140-20H150L160 40z"), wetRock.lighter(0.1), 4))
        .fill(svg("M-150 34H160V40H-150z"), rgb(0x0A1014, 0.4));
    body.stroke(circle({130, 0}, 26), ink, 10)
        .stroke(circle({130, 0}, 26), iron.base, 6)
        .ball({130, -26}, 8, iron, 1.5);
    for (int coil = 0; coil < 3; ++coil)
        body.stroke(ellipse(around({-100, 30 - coil * 8.0}, 110 - coil * 14.0, 30)), ink, 9)
            .stroke(ellipse(around({-100, 30 - coil * 8.0}, 110 - coil * 14.0, 30)), painted(0xC8B48A).base, 6);
    body.stroke(svg("M-46 22Q40 40 104 4"), ink, 9).stroke(svg("M-46 22Q40 40 104 4"), painted(0xC8B48A).base, 6);
    body.add(speckles({-170, 50, 340, 50}, 5));
    return {.body = body, .face = around({20, -60}, 220, 80), .cavity = around({20, -56}, 220, 80)};
}

// The builder's plate set in the granite over the door: cream enamel in an iron rim, with the year the tower was
// first lit painted on it.
Prop builderPlate(const Code& code) {
    Picture body;
    const Rect plate = around({}, 340, 200);
    body.dropShadow(box(plate, 14), 5)
        .outlined(box(plate, 14), flatLit(iron.darker(0.1), plate), 2.5)
        .outlined(box(plate.inset(14), 8), flatLit(paper.darker(0.05), plate.inset(14)), 1.5)
        .add(rivets(plate.inset(7), steel, 4));
    return Prop{.body = body, .face = plate.inset(30), .cavity = plate.inset(26)}.showing(clueRow(code));
}

// The oil store, a stone hut against the tower, with a combination padlock on its plank door.
Prop storeDoor() {
    Prop leaf = door(painted(0x6A4030), iron);
    leaf.body.add(hinges({-90, -150, 180, 300}, Side::Left, iron));
    leaf.contents.icon("oil-drum", around({0, 120}, 50), painted(0x4A2A20).base);
    return leaf;
}

// The bell's striking work at the back of its box: two gears in mesh on a bracket screwed to the back, each held on
// its spindle by a nut, and the rod that lifts the clapper going up out of the box. It is part of the box, not
// something to take.
Picture bellWork() {
    const Rect bracket{-114, -22, 62, 112};
    Picture work;
    work.plate(bracket, iron.darker(0.35), 6, 1.5).add(screws(bracket.inset(8), steel, 3.5));
    work.column(box({-90, -26, 8, 40}), iron.darker(0.1), 1.4);
    for (const auto& [at, radius, teeth] :
         {std::tuple{Point{-86, 14}, 26.0, 12}, std::tuple{Point{-80, 58}, 18.0, 10}}) {
        work.add(greatGear(radius, brass.darker(0.25), teeth), at)
            .solid(regularPolygon(at, radius * 0.32, 6, 30), iron.lighter(0.1), 1.2)
            .ball(at, radius * 0.1, iron.darker(0.3), 1);
    }
    return work;
}

// The fog bell on its iron post, and on the post the box of its striker's works, its cover bolted down.
Prop fogBell() {
    const Material post = painted(0x2C363C);
    const Rect shell{-130, -40, 260, 180};
    const Rect cover = shell.inset(12);
    Picture body;
    body.contactShadow({0, 170}, 200)
        .column(box({-14, -170, 28, 340}), post, 2)
        .plate({-40, 150, 80, 20}, post.darker(0.2), 4, 1.6)
        .stroke(svg("M0-160H120"), ink, 12)
        .stroke(svg("M0-160H120"), post.base, 8)
        .stroke(svg("M14-120L70-160"), post.base, 5)
        .stroke(line({110, -160}, {110, -108}), ink, 5)
        .stroke(line({110, -160}, {110, -108}), iron.light, 2.5)
        .add(bell(96, bronze), {110, -102}, 0.7)
        .dropShadow(box(shell, 8), 6)
        .plate(shell, post.darker(0.1), 8, 2.5);
    Picture leaf;
    leaf.plate(cover, post.lighter(0.1), 6, 2).add(scratches(cover, 7));
    Picture inside = Picture().recess(cover, painted(0x161C20), 6, 2);
    inside.add(bellWork());
    return {.body = body,
            .contents = inside,
            .leaves = {swinging(leaf, Side::Left, post)},
            .front = hinges(cover, Side::Left, steel),
            .face = cover.inset(20),
            .cavity = cover.inset(30, 20)};
}

// ---- Props of the stair

// The keeper's table top: an oilcloth with a tin mug on it, and the last things he left lying there.
Prop tableTop() {
    const Path cloth = svg("M-200 40L-170-60H170L200 40z");
    Picture body;
    body.contactShadow({0, 40}, 400).fill(cloth, painted(0xB8D0C0).base).stroke(cloth, ink, 2);
    for (double x = -160; x <= 160; x += 40)
        body.stroke(line({x * 1.1, 38}, {x, -58}), painted(0x7AA090).base.faded(0.6), 3);
    body.fill(svg("M-200 40H200V52H-200z"), painted(0x8AA898).dark.faded(0.7));
    // The mug stands on the cloth, at its back, clear of what lies there.
    body.contactShadow({138, -34}, 44)
        .solid(box({120, -84, 36, 50}, 6), painted(0xE8E4DA), 1.6)
        .stroke(svg("M156-72Q174-62 156-48"), ink, 4);
    return {.body = body, .face = around({-20, -10}, 300, 90), .cavity = around({-30, -10}, 300, 90)};
}

// The wash stand on the wall: a nail where the mirror hangs over a shelf with a soap dish and a brush.
Prop washStand() {
    Picture body;
    body.plate({-130, 80, 260, 20}, keeperGreen, 3, 1.6)
        .stroke(svg("M-110 100L-96 130M110 100L96 130"), ink, 4)
        .solid(ellipse(around({-70, 70}, 60, 18)), marble, 1.4)
        .solid(box({50, 40, 20, 40}, 4), oak, 1.4)
        .solid(ellipse(around({60, 36}, 30, 20)), paper.darker(0.1), 1.2)
        .ball({0, -100}, 6, iron, 1.4);
    return {.body = body, .face = around({0, -20}, 160, 160), .cavity = around({0, -30}, 150, 150)};
}

// The tiled wall behind the stove, framed in blue: its nine tiles are loose in their grooves, and the wall behind them
// is hollow. What it hides lies at the foot of the hollow, which the tiles uncover first as they lift, so that it is
// in sight from the start of their rise.
Prop tiledWall() {
    Prop panel = puzzlePanel(delftBlue.darker(0.35), brass);
    panel.body.plate({-210, 170, 420, 26}, iron, 4, 2);
    panel.cavity = {-110, 10, 220, 124};
    return panel;
}

// The lighting-up card pinned to the wall: on what nights the lamp is lit early, by the moon.
Prop lightingCard(const Code& code) {
    Picture card;
    const Rect sheetArea = around({}, 380, 230);
    card.dropShadow(box(sheetArea), 4).add(sheet(box(sheetArea), paper));
    card.fill(box({sheetArea.x, sheetArea.y, sheetArea.w, 36}), flatLit(keeperGreen, sheetArea));
    card.ball({0, -108}, 6, ruby, 1);
    return Prop{.body = card, .face = sheetArea.inset(26), .cavity = sheetArea.inset(30).moved({0, 18})}.showing(
        clueRow(code));
}

// ---- Props of the lantern room

// The tank of lamp oil under its pump: three handles, each wired on to the gauges it drives.
Prop oilTank() {
    Picture body;
    body.contactShadow({0, 150}, 380);
    body.roller(box({-200, -30, 400, 170}, 60), copper.darker(0.1), 2.2)
        .add(rivetRow({-170, -10}, {170, -10}, 10, brass, 4))
        .plate({-220, 130, 440, 20}, iron, 4, 2);
    body.column(box({150, -110, 40, 84}, 6), brass, 1.8).ball({170, -116}, 22, brass, 1.8);
    return {.body = body, .face = around({-30, 20}, 320, 240), .cavity = around({-30, 20}, 320, 200)};
}

// The small brass name plate with which a part of the lantern bears the sign that the clockwork's plate gives it: flat,
// its sign engraved in it and a screw at each end, so that it reads as a label fixed to the part and not as a button.
Picture badgePlate(std::string_view sign) {
    const Rect plate = around({}, 64, 36);
    Picture label;
    label.outlined(box(plate, 5), flatLit(brass.darker(0.2), plate), 1.4)
        .stroke(box(plate.inset(3), 3), brass.dark.faded(0.6), 1)
        .icon(sign, around({}, 30, 26), mix(brass.dark, ink, 0.4));
    for (const double x : {-25.0, 25.0})
        label.ball({x, 0}, 3.6, steel, 0.8).stroke(line({x - 2.4, -2.4}, {x + 2.4, 2.4}), ink.faded(0.7), 1);
    return label;
}

// Where the burner shows the pressure of its oil: at nothing until the tank's pumps have raised it, and then upright,
// well short of the red.
constexpr Point burnerGauge{122, -100};
constexpr double emptyNeedle = -120;
constexpr double fullNeedle = 0;

// The burner in the lens's pedestal, behind its glass door: the mantle, and behind it the round hollow of the
// reflector, where a mirror throws the flame's light forward.
Prop burner() {
    Picture body;
    const Rect pedestal{-180, -160, 360, 320};
    body.dropShadow(box(pedestal, 12), 5)
        .outlined(box(pedestal, 12), flatLit(brass.darker(0.25), pedestal), 2.5)
        .recess(pedestal.inset(22), painted(0x1A1612), 8, 2)
        .add(rivets(pedestal.inset(10), brass, 4));
    body.column(box({-16, 10, 32, 100}, 4), brass, 1.6)
        .solid(svg("M-36 110H36L30 130H-30z"), brass.darker(0.1), 1.6)
        .solid(box({-24, -20, 48, 34}, 10), paper.darker(0.05), 1.4)
        .add(gauge(burnerGauge, 28, brass, emptyNeedle))
        .add(badgePlate("lantern-flame"), {-122, -100});
    return {.body = body, .face = pedestal.inset(30), .cavity = pedestal.inset(30)};
}

// The great lens seen from the front: bands of amber prisms above and below, in a brass cage, round its middle panel
// of nine pieces. In the left-hand band one prism is missing, and its slot shows its shape.
Prop lensFrame() {
    const Rect cage{-230, -168, 460, 336};
    const Rect panel = around({40, 0}, 320, 316);
    Picture body;
    body.dropShadow(box(cage, 40), 5).outlined(box(cage, 40), flatLit(brass.darker(0.15), cage), 2.5);
    const Rect band{-218, -150, 90, 300};
    body.fill(box(band, 20), downwards(band, lensAmber.light, lensAmber.dark));
    for (double y = band.y + 24; y < band.bottom(); y += 24)
        body.stroke(svg("M" + std::to_string(band.x) + " " + std::to_string(y) + "Q" + std::to_string(band.x + 45) +
                        " " + std::to_string(y - 8) + " " + std::to_string(band.right()) + " " + std::to_string(y)),
                    white.faded(0.5), 3);
    body.stroke(box(band, 20), ink, 3)
        .recess(panel, painted(0x2A1E10), 10, 2)
        .add(rivetRow({-200, -160}, {200, -160}, 10, brass, 4))
        .add(rivetRow({-200, 160}, {200, 160}, 10, brass, 4))
        .add(badgePlate("bullseye"), {-173, -110});
    return {.body = body, .face = panel, .cavity = panel.inset(10)};
}

// The clockwork that turns the lens: its gears behind glass, the square of its winding arbor, and over them a plate
// with a lamp for each thing the lantern needs before it may turn.
Prop clockwork() {
    Picture body;
    const Rect casing{-200, -150, 400, 290};
    body.contactShadow({0, 150}, 380);
    body.dropShadow(box(casing, 10), 5)
        .outlined(box(casing, 10), flatLit(keeperGreen, casing), 2.5)
        .recess({-180, -30, 360, 150}, painted(0x1A2420), 8, 2)
        .add(greatGear(60, brass, 20), {-90, 50})
        .add(greatGear(44, brass.darker(0.1), 16), {20, 60})
        .add(greatGear(30, brass, 12), {110, 40})
        .add(sheen(box({-180, -30, 360, 150}, 8)));
    body.plate({-170, -136, 340, 90}, brass.darker(0.2), 8, 2);
    const char* const signs[] = {"lantern-flame", "bullseye", "seagull"};
    for (int lamp = 0; lamp < 3; ++lamp) {
        const double x = -110 + lamp * 110.0;
        body.add(pilotLamp({x, -108}, 14, amber, false))
            .icon(signs[lamp], around({x, -70}, 30), paper.light.faded(0.8));
    }
    body.plate({150, 40, 36, 36}, iron.darker(0.2), 4, 1.5).plate({160, 50, 16, 16}, ebony, 2, 1);
    return {.body = body, .face = around({120, 58}, 130, 110), .cavity = around({0, 40}, 200, 120)};
}

// What the burner shows once it is working, each over the place of one of its deeds and kept from then on: the gauge's
// needle on its mark from the moment the tank's pumps have raised the pressure, whichever deed is still to come, and
// the flame on the mantle from the moment the matches have lit it (the level ties `pressure` and `flame` to their
// flags), on the close-up and on the scene's copy alike.
Fitting showingPressure(Fitting place) {
    return [place = std::move(place)](Mount& mount) {
        place.draw()(mount);
        mount.clip.put(Picture().add(gauge(burnerGauge, 28, brass, fullNeedle)), "pressure").untouchable();
    };
}

Fitting showingFlame(Fitting place) {
    return [place = std::move(place)](Mount& mount) {
        place.draw()(mount);
        mount.clip
            .put(Picture()
                     .glow(around({0, -34}, 120, 110), rgb(0xFFD890, 0.7))
                     .add(icon("flame", amber), {0, -46}, 0.7)
                     .glow(around({0, -30}, 34), rgb(0xFFFFFF, 0.85)),
                 "flame")
            .untouchable();
    };
}

Picture crankPlace() {
    return hollowFor(crank(brass, walnut));
}

// The lamp on the clockwork's plate for a thing that is done, lit with its glow.
Picture litLamp(double x) {
    return Picture().add(pilotLamp({x, -108}, 14, amber, true)).glow(around({x, -108}, 60), rgb(0xFFC060, 0.6));
}

// The winding arbor's place for the crank, and over it the plate's lamps, each lit from the moment its part of the
// lantern is done (the level ties `lamp1` to `lamp3` to their flags), on the close-up and on the scene's copy alike.
Fitting windingArbor() {
    return [place = inlay(0, 100, crankPlace())](Mount& mount) {
        place.draw()(mount);
        for (int lamp = 0; lamp < 3; ++lamp)
            mount.clip.put(litLamp(-110 + lamp * 110.0), "lamp" + std::to_string(lamp + 1)).untouchable();
    };
}

// The signal shutter on the lantern's seaward side: black louvres over a lamp of its own, four drums for the call it
// flashes, and a lever that sets it.
Prop signalShutter() {
    Picture body;
    const Rect casing{-200, -160, 400, 320};
    body.dropShadow(box(casing, 12), 5)
        .outlined(box(casing, 12), flatLit(iron.darker(0.2), casing), 2.5)
        .add(rivets(casing.inset(12), steel, 4));
    body.add(badgePlate("seagull"), {-148, 122});
    const Rect window{-170, -146, 340, 96};
    Picture louvres;
    louvres.plate(window, ebony.lighter(0.1), 6, 2);
    for (double y = window.y + 9; y < window.bottom() - 14; y += 17)
        louvres.plate({-160, y, 320, 11}, iron.darker(0.3), 2, 1.2);
    Prop shutter{.body = body,
                 .contents = Picture()
                                 .fill(box(window, 6), painted(0x1A1612).base)
                                 .glow(around(window.centre(), 300, 110), rgb(0xFFF2A0, 0.8))
                                 .ball(window.centre(), 36, lensAmber, 2)
                                 .icon("seagull", around(window.centre() - Point{0, 3}, 46), ink),
                 .leaves = {gathered(louvres, {0, window.y}, 1, 0.12)},
                 .face = around({0, 52}, 360, 192),
                 .faceOnLeaf = false,
                 .cavity = window};
    return shutter;
}

// ---- The foot

Picture oilStoreHut() {
    Picture hut;
    hut.add(masonry({30, 170, 200, 164}, 5, 6, fieldstone.darker(0.15)))
        .stroke(box({30, 170, 200, 164}), ink, 2)
        .solid(svg("M16 176L130 120L244 176z"), slate, 2)
        .stroke(svg("M40 166L130 124L220 166"), slate.light.faded(0.5), 2);
    return hut;
}

// A heap of black rocks, wet from the tide, with weed along their foot and the dawn catching their edges.
Picture wetRocks(const Rect& area, unsigned seed) {
    Picture heap;
    const int count = 2;
    for (int rock = 0; rock < count; ++rock) {
        const Rect one = area.cell(rock, count).inset(-area.w / 8, rock * area.h * 0.15);
        const Point a{one.x, one.bottom()};
        const Point b = one.at(0.12, 0.35);
        const Point c = one.at(0.45, 0.0);
        const Point d = one.at(0.85, 0.2);
        const Point e{one.right(), one.bottom()};
        heap.add(hewn(polygon({a, b, c, d, e}), wetRock, seed + rock))
            .stroke(polyline({b, c, d}), rgb(0xFFE4D0, 0.3), 3);
    }
    return heap.fill(box({area.x, area.bottom() - 6, area.w, 8}, 4), painted(0x3A4A26).base.faded(0.8));
}

// Gulls wheeling in the fog.
Picture gulls() {
    Picture flock;
    for (const Point at : {Point{0, 0}, Point{60, 30}, Point{110, -10}})
        flock.stroke(svg("M" + std::to_string(at.x - 16) + " " + std::to_string(at.y) + "q8-10 16 0q8-10 16 0"),
                     rgb(0x3A4048, 0.8), 3);
    return flock;
}

// The tower's round: light falls on its left, and its right turns away into the fog.
Picture towerShading() {
    return Picture()
        .fill(box({250, 0, 70, 330}), gradient({250, 0}, {320, 0}, rgb(0x101418, 0.4), rgb(0x101418, 0)))
        .fill(box({320, 0, 60, 330}), gradient({320, 0}, {380, 0}, rgb(0xFFF0E0, 0), rgb(0xFFF0E0, 0.12)))
        .fill(box({380, 0, 90, 330}), gradient({380, 0}, {470, 0}, rgb(0x101418, 0), rgb(0x101418, 0.6)))
        .fill(box({250, 0, 220, 330}), downwards({250, 0, 220, 330}, rgb(0xE8DCD4, 0.35), rgb(0xE8DCD4, 0)));
}

void drawFoot(LevelArt& art, const Codes& codes) {
    Exterior foot{.sky = Sky::Day,
                  .distance = Distance::Sea,
                  .ground = {Pattern::Rock, wetRock},
                  .facades = {{.finish = {Pattern::Ashlar, granite},
                               .left = 250,
                               .right = 470,
                               .top = -10,
                               .roof = Roof::Coping,
                               .trim = granite}},
                  .light = dawnLight,
                  .lamp = {180, 120},
                  .horizon = 330,
                  .behind = dawnFog({0, 0, viewRect.w, 330}, 300, 6, 0.82),
                  .dressing = Picture()
                                  .add(towerShading())
                                  .add(oilStoreHut())
                                  .fill(box({0, 300, viewRect.w, 44}),
                                        downwards({0, 300, viewRect.w, 44}, rgb(0xF0E6E0, 0), rgb(0xF0E6E0, 0.45)))
                                  .add(wetRocks({-10, 410, 220, 70}, 4))
                                  .add(wetRocks({200, 440, 130, 40}, 9))
                                  .add(gulls(), {560, 60}),
                  .lamps = Picture().glow(around({150, 110}, 300, 160), rgb(0xFFE0C8, 0.25)),
                  .openGround = true,
                  .seed = 6};
    ScreenArt& scene = art.scene("main2", exterior(foot));

    scene.onWall("zoom5", {360, 250}, 150, {door(keeperGreen, brass), keyhole()});
    scene.passage("main3", {360, 250}, Sign::Up, {320, 180, 80, 140});
    art.screen("zoom5").passage("main3", {359, 260}, Sign::Up, {280, 110, 160, 300});
    scene.onWall("zoom2", {360, 110}, 80, builderPlate(codes.store));
    scene.onWall("zoom4", {130, 262}, 124, {storeDoor(), dials(codes.store)});
    scene.onFloor("zoom3", {575, 392}, 190, {fogBell(), tool(Motion::Turn, bolts(painted(0x3C4A50)))});
    scene.onFloor("zoom1", {625, 472}, 150, landing());
}

// ---- The stair

// The iron stair winding up round its newel to the hatch in the vault, its treads painted the keeper's green. Its rail
// winds with it, in front of the newel on the way from left to right and behind it on the way back.
Picture spiralStair() {
    constexpr double newel = 605;
    constexpr double reach = 85;
    constexpr double turns = 6;
    constexpr double bottom = 440;
    constexpr double rise = 330;
    const auto railAt = [&](double turn) {
        return Point{newel - reach * std::cos(turn * std::numbers::pi), bottom - 34 - turn / (2 * turns) * rise};
    };
    Picture back;
    Picture front;
    for (int half = 0; half < 2 * turns; ++half) {
        std::vector<Point> run;
        for (int i = 0; i <= 12; ++i) run.push_back(railAt(half + i / 12.0));
        Picture& side = half % 2 == 0 ? front : back;
        side.stroke(polyline(run), ink, 5).stroke(polyline(run), keeperGreen.light.faded(half % 2 ? 0.5 : 1), 2.5);
    }
    Picture stair;
    stair.add(back).column(box({newel - 9, 30, 18, 420}), keeperGreen.darker(0.2), 2);
    for (int step = 0; step <= 2 * turns; ++step) {
        const Point tip = railAt(step) + Point{0, 34};
        const Path tread = svg("M" + std::to_string(newel) + " " + std::to_string(tip.y - 6) + "L" +
                               std::to_string(tip.x) + " " + std::to_string(tip.y) + "V" + std::to_string(tip.y + 10) +
                               "L" + std::to_string(newel) + " " + std::to_string(tip.y + 4) + "z");
        stair.solid(tread, keeperGreen, 1.6)
            .stroke(line(tip, tip - Point{0, 34}), ink, 4)
            .stroke(line(tip, tip - Point{0, 34}), keeperGreen.light, 2);
    }
    return stair.add(front);
}

// The keeper's stove, a round iron belly on three legs, the fire glowing through its mica window and its flue going
// up through the vault. It has nothing to open: its door is riveted shut over the window.
Picture potBellyStove() {
    Picture stove;
    stove.contactShadow({0, 0}, 120)
        .column(box({-9, -300, 18, 190}), iron.darker(0.2), 1.6)
        .stroke(svg("M-36-6L-44 0M36-6L44 0M0-6V0"), ink, 6)
        .solid(svg("M-40-20Q-52-70-34-110H34Q52-70 40-20z"), iron, 2)
        .plate({-44, -24, 88, 12}, iron.darker(0.2), 4, 1.6)
        .plate({-38, -122, 76, 14}, iron.darker(0.2), 4, 1.6)
        .solid(ellipse(around({0, -128}, 60, 14)), iron.lighter(0.1), 1.6);
    stove.fill(box({-18, -76, 36, 28}, 6), radial({0, -62}, 30, rgb(0xFFD070), rgb(0xC0401A)))
        .stroke(box({-18, -76, 36, 28}, 6), ink, 2)
        .add(rivetRow({-22, -80}, {22, -80}, 4, iron, 2.5));
    return stove;
}

// An opening in the floor where the stair goes down, its top treads showing in the dark below.
Picture stairwell(const Rect& mouth) {
    Picture well;
    well.fill(box(mouth, 6), downwards(mouth, rgb(0x0A0C0E), rgb(0x1E2420))).stroke(box(mouth, 6), ink, 3);
    for (int step = 0; step < 3; ++step) {
        const Rect tread{mouth.x + 10 + step * 8.0, mouth.y + 8 + step * 14.0, mouth.w * 0.6, 8};
        well.solid(box(tread, 2), keeperGreen.darker(0.3 + step * 0.15), 1.2);
    }
    return well.stroke(line({mouth.x, mouth.y}, {mouth.right(), mouth.y}), granite.light.faded(0.6), 3);
}

void drawStair(LevelArt& art, const Codes& codes) {
    Interior quarters{.wall = {Pattern::Limewash, painted(0xE6DDC8)},
                      .floor = {Pattern::Flagstones, granite},
                      .ceiling = Ceiling::Vault,
                      .trim = keeperGreen,
                      .light = lamplight,
                      .lamp = {220, 200},
                      .gloom = 0.55,
                      .dressing = Picture()
                                      .add(window({.width = 70,
                                                   .height = 96,
                                                   .frame = keeperGreen,
                                                   .sky = Sky::Day,
                                                   .distance = Distance::Sea,
                                                   .outside = dawnFog({-35, -48, 70, 96}, 60, 3)}),
                                           {380, 150})
                                      .add(bed(painted(0x8A3A34), keeperGreen).picture, {420, 336}, 0.7)
                                      .add(potBellyStove(), {150, 336})
                                      .add(stairwell({14, 408, 100, 64}))
                                      .add(spiralStair()),
                      .lamps = Picture().glow(around({150, 270}, 200, 120), rgb(0xFF9A50, 0.35)),
                      .seed = 11};
    ScreenArt& scene = art.scene("main3", interior(quarters));

    scene.onWall("zoom8", {262, 170}, 100,
                 {tiledWall(), tileBoard({.faces = cutUp(delftPicture(), 3, 3, marble), .columns = 3})});
    scene.onWall("zoom10", {480, 100}, 56, lightingCard(codes.cupboard));
    scene.onWall("zoom7", {480, 196}, 60, washStand());
    const std::vector<Surface> top = scene.add(table(oak, 190), {380, 470});
    scene.on("zoom6", top[0], 0.5, 130, tableTop());
    scene.onFloor("zoom9", {190, 460}, 130, {chest(painted(0x3A5A7A), brass), dials(codes.chest)});
    scene.onWall("zoom11", {600, 110}, 84, {hatch(keeperGreen, brass), keyhole()});
    scene.passage("main4", {600, 110}, Sign::Up, {560, 76, 80, 70});
    art.screen("zoom11").passage("main4", {359, 240}, Sign::Up, {260, 140, 200, 200});
    scene.passage("main2", {60, 446}, Sign::Down);
}

// ---- The lantern room

// The lantern's glazing all round, its bars set slantwise, and the fog and the dawn beyond.
Picture lanternGlazing() {
    Picture glazing;
    const Rect glass{40, 50, 638, 190};
    glazing.within(box(glass), dawnFog(glass, 150, 8));
    for (double x = glass.x - 190; x < glass.right(); x += 80) {
        glazing.stroke(line({x, glass.bottom()}, {x + 190, glass.y}), ink, 6)
            .stroke(line({x, glass.bottom()}, {x + 190, glass.y}), copper.darker(0.3).base, 3);
    }
    glazing.stroke(box(glass), ink, 10).stroke(box(glass), copper.darker(0.2).base, 6);
    return Picture().within(box(glass.inset(-4)), glazing);
}

void drawLanternRoom(LevelArt& art, const Codes& codes) {
    Interior lantern{.wall = {Pattern::Riveted, painted(0x55615A)},
                     .floor = {Pattern::TreadPlate, painted(0x7A3A2C)},
                     .ceiling = Ceiling::Beams,
                     .trim = copper.darker(0.2),
                     .light = dawnLight,
                     .lamp = {359, 140},
                     .gloom = 0.5,
                     .dressing = Picture()
                                     .add(lanternGlazing())
                                     .add(stairwell({304, 418, 110, 60}))
                                     .plate({300, 250, 118, 150}, brass.darker(0.3), 8, 2)
                                     .add(greatLens(250), {359, 160})
                                     .solid(svg("M244 40Q359-10 474 40z"), copper.darker(0.3), 2),
                     .seed = 13};
    ScreenArt& scene = art.scene("main4", interior(lantern));

    scene.onWall("zoom15", {359, 160}, 190,
                 Subject(lensFrame(), Fitting(shiftBoard(cutUp(lensPanels(), 3, 3, lensAmber))).kept(),
                         Fitting(inlay(90, 74)).in(around({-173, 0}, 90, 120))));
    scene.onWall(
        "zoom14", {359, 320}, 90,
        Subject(burner(), Fitting(showingPressure(inlay(0, 96, mirrorPlace()))).in(around({0, -84}, 112)).kept(),
                Fitting(showingFlame(tool(Motion::Hold, matchesPlace(), Pose{}))).in(around({0, 60}, 130))));
    scene.onFloor(
        "zoom13", {140, 460}, 150,
        Subject(oilTank(), Fitting(chalkedTool(art, Motion::Pour, oilCan)).in(around({170, -130}, 100)).kept(),
                coupledBoard({.buttons = {{0.2, 0.85}, {0.5, 0.85}, {0.8, 0.85}},
                              .dials = {{0.2, 0.35}, {0.5, 0.35}, {0.8, 0.35}}})));
    scene.onFloor("zoom17", {580, 460}, 140, {clockwork(), windingArbor()});
    scene.onWall("zoom12", {90, 280}, 80, {wallCabinet(keeperGreen, brass), dials(codes.cupboard)});
    scene.onWall("zoom16", {630, 290}, 80,
                 {signalShutter(), dials(codes.shutter, {.listsFaces = DialStyle::Listing::Beside})});
    scene.passage("main3", wayBack, Sign::Down);

    scene.extras()
        .put(Picture()
                 .glow(around({359, 160}, 260), rgb(0xFFE8A0, 0.7))
                 .glow(around({359, 330}, 80), rgb(0xFFE8A0, 0.8)),
             "lamplight")
        .untouchable();
    scene.extras()
        .put(Picture()
                 .fill(svg("M359 160L40 100V220z"), rgb(0xFFF2C0, 0.22))
                 .fill(svg("M359 160L678 100V220z"), rgb(0xFFF2C0, 0.22)),
             "lensglow")
        .untouchable();
    scene.extras().put(Picture().glow(around({359, 160}, 640, 200), rgb(0xFFF2C0, 0.5)), "turning").untouchable();
    art.screen("zoom14")
        .extras()
        .put(Picture().glow(around({359, 230}, 420, 340), rgb(0xFFD890, 0.6)), "lamplight")
        .untouchable();
    // With the amber glass in, the lamp's light leaves the lens in two beams, as the lantern room shows them: out to
    // either side from the bull's-eye, and through the glass in its slot.
    art.screen("zoom15")
        .extras()
        .put(Picture()
                 .fill(svg("M312 232L0 112V352z"), rgb(0xFFF2C0, 0.3))
                 .fill(svg("M312 232L718 92V372z"), rgb(0xFFF2C0, 0.3))
                 .glow(around({100, 232}, 150, 90), rgb(0xFFD870, 0.7))
                 .glow(around({312, 232}, 200), rgb(0xFFF6D0, 0.8)),
             "lensglow")
        .untouchable();
    // Wound, the clockwork turns the lens, and its beam sweeps the lantern.
    art.screen("zoom17")
        .extras()
        .put(Picture()
                 .fill(svg("M359-40L-40 160V300z"), rgb(0xFFF2C0, 0.3))
                 .fill(svg("M359-40L760 140V280z"), rgb(0xFFF2C0, 0.22))
                 .glow(around({359, 0}, 420, 160), rgb(0xFFF2C0, 0.6)),
             "turning")
        .untouchable();
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(leather, brass).showing(clueSlip(codes.chest)).opened());
    art.view("iner2", book(painted(0x23345A), silver).showing(clueRow(codes.shutter)).opened());
}

}  // namespace

Picture dawnFog(const Rect& area, double horizon, unsigned seed, double sun) {
    const double sea = area.y + horizon;
    Picture fog;
    fog.fill(box(area), downwards({area.x, area.y, area.w, horizon}, rgb(0x9AA6B4), dawnRose));
    fog.glow(around({area.x + area.w * sun, sea - horizon * 0.2}, area.w * 0.5, horizon * 0.6), rgb(0xFFE0C0, 0.8))
        .fill(circle({area.x + area.w * sun, sea - horizon * 0.2}, std::max(6.0, horizon * 0.08)), rgb(0xFFF0DC, 0.8));
    fog.fill(box({area.x, sea, area.w, area.bottom() - sea}),
             downwards({area.x, sea, area.w, area.bottom() - sea + 1}, rgb(0x8A9A9C), rgb(0x4A5C60)));
    for (int band = 0; band < 4; ++band) {
        const double y = sea - horizon * 0.1 + band * std::max(4.0, (area.bottom() - sea) / 4);
        fog.fill(ellipse(around({area.x + area.w * ((band * 37 + seed * 13) % 100) / 100.0, y}, area.w * 0.9,
                                std::max(6.0, horizon * 0.12))),
                 rgb(0xF0E6E0, 0.35));
    }
    return fog.fill(box({area.x, sea - 2, area.w, 4}), rgb(0xF4E8E0, 0.6));
}

Picture lighthouse(bool lit) {
    Picture tower;
    tower.add(hewn(svg("M-160 0Q-120-40-60-44H70Q130-40 170 0z"), wetRock, 2));
    tower.solid(svg("M-44-40L-30-340H30L44-40z"), granite, 2);
    for (double y = -70; y > -340; y -= 30)
        tower.stroke(line({-44 + (-40 - y) * 0.047, y}, {44 - (-40 - y) * 0.047, y}), granite.dark.faded(0.5), 1.5);
    tower.fill(svg("M-44-40L-30-340H0L0-40z"), rgb(0xFFFFFF, 0.08))
        .plate({-44, -352, 88, 12}, ebony, 2, 1.5)
        .add(railings(88, 16, ebony), {0, -352})
        .plate({-26, -400, 52, 48}, steel.darker(0.3), 3, 1.5)
        .fill(box({-20, -394, 40, 36}), lit ? rgb(0xFFF0B0) : rgb(0x3A3020))
        .solid(svg("M-32-400Q0-432 32-400z"), copper.darker(0.3), 1.5)
        .ball({0, -428}, 4, copper, 1);
    if (lit) tower.glow(around({0, -376}, 180), rgb(0xFFF0B0, 0.7));
    return tower;
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawFoot(art, codes);
    drawStair(art, codes);
    drawLanternRoom(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main2").still());
}

}  // namespace vantorels::levels::pd::level06
