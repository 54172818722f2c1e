#include <cmath>
#include <numbers>

#include "art/props/leaves.h"
#include "levels/puzzles/art/coupled_board.h"
#include "levels/puzzles/art/ring_board.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/level02/art.h"
#include "levels/qo/level02/room.h"
#include "levels/qo/level02/token_path.h"

namespace vantorels::levels::qo::level02 {
namespace {

using namespace art;

Picture glazedLeaf(const Rect& slab, const Material& wood, std::string_view emblem) {
    const Rect pane{slab.x + 20, slab.y + 22, slab.w - 40, slab.h * 0.42};
    Picture leaf = timber(slab, wood, 2);
    leaf.solid(box(pane), painted(0x35585C)).add(sheen(box(pane))).add(moulding(pane.inset(-5), 6, brass));
    leaf.icon(emblem, around(pane.centre(), pane.w * 0.72), gold);
    leaf.add(fieldedPanel({pane.x, slab.y + slab.h * 0.62, pane.w, slab.h * 0.25}, wood));
    return leaf.plate({slab.x + 4, slab.bottom() - 26, slab.w - 8, 22}, brass, 2, 1.2);
}

// Wider than the kit's panel, for boards that need the room.
Prop widePanel(const Material& metal, const Material& trim, double height = 334) {
    const Rect flange = around({}, 484, height);
    const Rect slider = flange.inset(18);
    Picture body;
    body.dropShadow(box(flange, 14), 8).plate(flange, metal, 14, 3).add(screws(flange.inset(11), trim, 5));
    // Its front swings aside on its hinges with the board on it, flat against the flange, and what it gives lies in
    // the hollow behind.
    const Picture door = Picture().plate(slider, metal.darker(0.35)).add(moulding(slider, 5, trim));
    return {.body = body,
            .contents = compartment(slider, metal),
            .leaves = {swingingAside(door, Side::Left, slider.x - flange.x)},
            .front = hinges(slider, Side::Left, trim),
            .face = slider.inset(8),
            .cavity = around({}, 220, 140),
            .trim = trim};
}

// One lamp for the finger and one for the hand.
Fitting vaultLamps(int lit) {
    return [lit](Mount& mount) {
        mount.clip.put(Picture().add(valveWheel(brass, 6), {0, 22}, 1.45));
        for (int index = 0; const char* sign : {"finger-print", "hand"}) {
            const Point centre{index * 110 - 55.0, -78};
            const auto lamp = [&](const Material& colour) {
                return Picture().ball(centre, 30, colour, 3).icon(sign, around(centre, 42), ink);
            };
            mount.clip.put(lamp(index < lit ? emerald.lighter() : ruby));
            if (index++ == lit) mount.clip.put(lamp(emerald.lighter())).from(mount.rest + 1);
        }
    };
}

Picture upArrow(const Material& material) {
    return Picture().solid(polygon({{0, -14}, {13, 9}, {-13, 9}}), material, 1.5);
}

}  // namespace

// ---- Ways through

Prop bankDoor(const Material& wood, std::string_view emblem) {
    const Rect slab{-80, -320, 160, 320};
    return {.body = Picture().add(doorway(walnut, 105, 210), Point{}, slab.h / 210),
            .leaves = {swingingIn(glazedLeaf(slab, wood, emblem).ball({66, -144}, 9, brass), Side::Left)}};
}

Prop frontDoors() {
    const auto half = [](double x, Side hinge, double handle) {
        return swingingIn(
            glazedLeaf({x, -320, 130, 320}, mahogany, "lion").add(tube(line({handle, -175}, {handle, -115}), 8, gold)),
            hinge);
    };
    return {.body = Picture().add(doorway(marble.darker(0.25), 171, 210), Point{}, 320.0 / 210),
            .leaves = {half(-130, Side::Left, -11), half(0, Side::Right, 11)}};
}

Subject vaultEntrance() {
    return {vaultDoor(), vaultLamps(0), vaultLamps(1)};
}

Prop tunnelMouth() {
    Picture mouth;
    // The steel lining has been peeled back from the earth behind it.
    Scatter scatter(5);
    std::vector<Point> torn;
    for (int angle = -130; angle <= 130; angle += 13) torn.push_back(polar(scatter.between(160, 186), angle));
    torn.insert(torn.end(), {{130, 156}, {-130, 156}});
    mouth.solid(polygon(torn), steel, 3).add(hewn(polygon(torn).transformed(posed({0, 14}, 0.9).matrix()), soil));
    for (int depth = 1; depth <= 4; ++depth)
        mouth.fill(archway(around({depth * 7.0, 22}, 270 - depth * 48, 300 - depth * 52), 110 - depth * 20),
                   soil.darker(0.2 * depth).dark);
    mouth.glow(around({28, 30}, 150), firelight.faded(0.85));
    for (const double x : {-98.0, 80.0}) mouth.add(timber({x, -96, 20, 250}, pine.darker(0.2)));
    mouth.add(timber({-112, -112, 226, 22}, pine.darker(0.1))).add(hangingLantern(70), {-44, -92});
    for (unsigned rock = 0; rock < 7; ++rock)
        mouth.add(hewn(blob(around({rock * 50 - 150.0, 150.0 + rock % 2 * 8}, 62, 40), rock), cement, rock));
    return {.body = mouth};
}

// ---- Readers and fittings

Prop reader(const Material& metal, std::string_view emblem) {
    const Rect shell = around({}, 270, 340);
    Picture body;
    body.dropShadow(box(shell, 22), 9).plate(shell, metal, 22, 3).add(screws(shell.inset(16), metal.lighter()));
    body.icon(emblem, around({-30, -146}, 32), metal.darker(0.5).dark).add(pilotLamp({30, -146}, 12, ruby, true));
    body.recess({-120, -124, 240, 268}, metal.darker(0.25), 12);
    return {.body = body,
            .contents = pilotLamp({30, -146}, 12, emerald, true),
            .face = {-118, -122, 236, 264},
            .trim = steel};
}

Fitting seated() {
    return [](Mount& mount) {
        mount.hint = mount.items[mount.task<Drop>().items.front()];
        const Point centre = mount.area.centre();
        emptyPlace(mount.clip, mount.hint).at(centre, 1.6).on(mount.rest);
        mount.clip.put(mount.hint).at(centre, 1.6).from(mount.end);
    };
}

Fitting removed(Picture picture, Point by) {
    return [picture = std::move(picture), by](Mount& mount) {
        const Picture fitted = Picture().fit(picture, mount.area.inset(-4));
        mount.clip.put(fitted, mount.task<Click>().target)
            .move(mount.rest, mount.end, {.x = by.x, .y = by.y, .rotation = 20, .alpha = 0}, Ease::QuadIn)
            .until(mount.end - 1);
        mount.hint = Picture().fit(picture, around({}, 140));
    };
}

Fitting forensics(Motion motion, Picture seen) {
    return [motion, seen = std::move(seen)](Mount& mount) {
        mount.clip.put(Picture().add(seen, mount.area.centre() - Point{30, 0}))
            .fadeOut(mount.acted, mount.end)
            .until(mount.end - 1);
        // Beside the print, the chalk-rimmed hollow of the tool that brings it on, as any tool's place is drawn; the
        // tool is set down on it, and it goes as the tool comes.
        const Point at = mount.area.at(1, 0.5) - Point{34, 0};
        const Picture place = hollowFor(mount.items[mount.task<Drop>().items.front()]);
        mount.clip.put(place, std::string(emptyPlaceName)).at(at, 0.72).until(mount.first - 1);
        mount.mark = Picture().add(place, posed(at, 0.72)).add(markedPlace({}, around(at, 90)));
        mount.area = mount.area.moved({-30, 0});
        tool(motion, {}, posed(at - mount.area.centre(), 0.72)).draw()(mount);
    };
}

// ---- Puzzles

Subject ringPanel() {
    // The small rings cross the large one at its pieces, which sets their size and distance.
    constexpr double large = 123;
    constexpr double small = large * 0.6085;
    constexpr double apart = large * 0.9665;
    return {widePanel(painted(0x27404F), brass),
            ringBoard({.faces = {coin(copper, "anchor"), coin(gold, "crown"), items::token(sapphire, "round-star")},
                       .rings = {{{-apart, 0}, small, 15, {-184, 112}, copper},
                                 {{}, large, 306, {}, gold},
                                 {{apart, 0}, small, 345, {184, 112}, sapphire}},
                       .size = 33})};
}

Subject coinSlidePanel() {
    return {widePanel(mahogany, brass), tileBoard({.faces = {{}, coin(gold, "crown"), coin(silver, "lion")},
                                                   .places = {{0.07, 0.87},
                                                              {0.06, 0.42},
                                                              {0.14, 0.64},
                                                              {0.28, 0.78},
                                                              {0.14, 0.18},
                                                              {0.26, 0.34},
                                                              {0.65, 0.55},
                                                              {0.66, 0.11},
                                                              {0.50, 0.91},
                                                              {0.34, 0.11},
                                                              {0.35, 0.55},
                                                              {0.74, 0.34},
                                                              {0.86, 0.18},
                                                              {0.72, 0.78},
                                                              {0.86, 0.64},
                                                              {0.94, 0.42},
                                                              {0.93, 0.87}},
                                                   .size = 42,
                                                   .ground = painted(0x1C4034)})};
}

Subject symbolPanel(const LevelArt& art) {
    const std::vector<Point> places{{0.09, 0.14}, {0.09, 0.38}, {0.09, 0.62}, {0.09, 0.86}, {0.36, 0.5}, {0.52, 0.27},
                                    {0.52, 0.73}, {0.72, 0.13}, {0.7, 0.5},   {0.72, 0.87}, {0.9, 0.32}, {0.9, 0.68}};
    const auto shuttered = [places](Mount& mount) {
        const Rect face = mount.area;
        mount.clip.put(Picture()
                           .recess(face.inset(-4), ebony, 12)
                           .add(louvres({face.x + 88, face.y + 4, face.w - 92, face.h - 8}, 12, brass.darker(0.25)))
                           .icon("greek-temple", around(face.at(0.6, 0.5), 150), gold));
        mount.area = around(face.at(places[0].x, 0.5), 140, face.h);
        hollows({{0.5, places[0].y}, {0.5, places[1].y}, {0.5, places[2].y}, {0.5, places[3].y}}).draw()(mount);
    };
    const Symbols faces{
        {}, art.picture(goldSymbol), art.picture(purpleSymbol), art.picture(greenSymbol), art.picture(redSymbol)};
    const auto board = [places, faces](Mount& mount) {
        tileBoard({.faces = faces, .places = places, .size = 54}).draw()(mount);
        Picture goals;
        for (const auto& [place, colour] : {std::pair{7, gold}, {10, amethyst}, {11, emerald}, {9, ruby}})
            goals.solid(sector(mount.area.at(places[place].x, places[place].y), 27, 34), colour, 1.5);
        mount.clip.put(goals).untouchable();
        // The first four tracks are one-way.
        const Point junction = mount.area.at(places[4].x, places[4].y);
        for (int start = 0; start < 4; ++start) {
            const Point way = junction - mount.area.at(places[start].x, places[start].y);
            mount.clip.put(upArrow(silver))
                .at(junction - way * 0.52, 1, 90 + std::atan2(way.y, way.x) * 180 / std::numbers::pi)
                .untouchable();
        }
    };
    return {widePanel(painted(0x2F5A48), brass), shuttered, board};
}

Subject tokenPathPanel() {
    const auto board = [](Mount& mount) {
        const Rect grid{mount.area.x + 6, mount.area.y + 6, 270, 270};
        const auto centreOf = [&](Cell cell) { return grid.cell(cell.row * 5 + cell.column, 5, 5).centre(); };
        std::vector<Point> course;
        for (const Cell cell : track) course.push_back(centreOf(cell));
        Picture ground;
        ground.plate(grid, steel.darker(0.2), 10)
            .stroke(polyline(course), brass.base, 47)
            .stroke(polyline(course), ebony.base, 41);
        ground.outlined(circle(course.back(), 18), emerald.base)
            .icon("padlock-open", around(course.back(), 24), paper.light);
        mount.clip.put(ground);

        const ClipArt cell =
            flipbook({Picture().fill(circle({}, 3), brass.dark), Picture().add(coin(gold, "crown"), {}, 0.4)});
        for (std::size_t index = 0; index < course.size(); ++index)
            mount.clip.put(cell, "i" + std::to_string(index + 1)).at(course[index]).startsOn(index == 0 ? 2 : 1);

        const Point pad{grid.right() + 80, grid.centre().y};
        const auto angleOf = [](Cell step) { return step.column != 0 ? 90.0 * step.column : 90 + 90.0 * step.row; };
        for (int button = 0; const Cell step : steps) {
            mount.clip
                .put(Picture().plate(around({}, 46), silver, 9).add(upArrow(ruby), Point{}, 1, angleOf(step)),
                     "s" + std::to_string(++button))
                .at(pad + Point{48.0 * step.column, 48.0 * step.row});
        }
        mount.hint = ground;
        for (std::size_t index = 0; index + 1 < track.size(); ++index)
            mount.hint.add(
                upArrow(gold), course[index], 1,
                angleOf({track[index + 1].column - track[index].column, track[index + 1].row - track[index].row}));
    };
    return {widePanel(painted(0x8A6A2A), steel), board};
}

Subject gaugePanel() {
    return {widePanel(painted(0x5A6C7C), steel), coupledBoard({.buttons = {{0.69, 0.1},
                                                                           {0.69, 0.9},
                                                                           {0.79, 0.5},
                                                                           {0.94, 0.5},
                                                                           {0.27, 0.9},
                                                                           {0.27, 0.5},
                                                                           {0.27, 0.1},
                                                                           {0.52, 0.5},
                                                                           {0.06, 0.5}},
                                                               .dials = {{0.12, 0.2},
                                                                         {0.165, 0.5},
                                                                         {0.12, 0.8},
                                                                         {0.68, 0.38},
                                                                         {0.68, 0.62},
                                                                         {0.4, 0.24},
                                                                         {0.55, 0.2},
                                                                         {0.395, 0.5},
                                                                         {0.55, 0.8},
                                                                         {0.4, 0.76},
                                                                         {0.87, 0.2},
                                                                         {0.87, 0.8}},
                                                               .size = 50})};
}

Subject banknotePanel() {
    const auto board = [](Mount& mount) {
        const Symbols pieces = cutUp(banknote(emerald), 7, 2);
        Symbols faces(pieces.size());
        for (std::size_t place = 0; place < pieces.size(); ++place)
            faces[mount.puzzle<Swap>().goal()[place] - 1] = pieces[place];
        tileBoard({.faces = faces, .columns = 7}).draw()(mount);
    };
    return {widePanel(walnut, gold, 210), board};
}

// ---- Clues

// A table of numbers. The plate hides all but one of each column.
Subject grilleBoard(const Code& code) {
    constexpr Rect table = around({}, 300, 210);
    constexpr int rowOf[] = {1, 0, 2, 0};
    Picture board;
    board.dropShadow(box(table.inset(-34), 8), 8)
        .plate(table.inset(-34), walnut, 8, 3)
        .add(moulding(table.inset(-12), 10, copper));
    board.solid(box(table.inset(-2)), paper).add(rivets(table.inset(-22), copper, 7));
    Picture plate = Picture()
                        .plate(table, copper, 6)
                        .add(scratches(table))
                        .fit(motifBadge(code.motif), around(table.at(0.125, 0.83), 54));
    std::vector<Point> windows;
    for (int cell = 0; cell < 12; ++cell) {
        const Point centre = table.cell(cell, 4, 3).centre();
        const bool shows = rowOf[cell % 4] == cell / 4;
        board.add(shows ? code.symbol(cell % 4) : code.dials[0][(cell * 7 + 2) % code.dials[0].size()], centre, 0.46);
        if (cell < 4) windows.push_back(table.cell(rowOf[cell] * 4 + cell, 4, 3).centre());
    }
    plate.add(tube(polyline(windows), 7, gold));
    for (int dial = 0; dial < code.size(); ++dial)
        plate.ball(windows[dial], 33, gold)
            .outlined(circle(windows[dial], 28), paper.light)
            .add(code.symbol(dial), windows[dial], 0.46);

    const auto laid = [plate](Mount& mount) {
        // Under the table, the chalked place of the plate, which shows its outline and nothing of its windows.
        mount.hint = mount.items[rodPlate];
        emptyPlace(mount.clip, mount.hint).at(mount.area.at(0.5, 1) + Point{0, 30}, 0.8).until(mount.rest);
        mount.clip.put(plate)
            .at(Point{0, -40}, 1.15, -6)
            .from(mount.rest + 1)
            .move(mount.rest + 1, mount.acted, {}, Ease::QuadOut);
    };
    return {Prop{.body = board, .face = table}, laid};
}

Subject pigScanner(const Code& code) {
    constexpr Rect shell = around({}, 470, 300);
    Picture body;
    body.add(feet(shell, 14, iron))
        .plate(shell, painted(0xC9C2A8), 16, 3)
        .add(hazardStripes({shell.x + 10, shell.bottom() - 26, shell.w - 20, 14}));
    body.fit(motifBadge(code.motif), around({0, -122}, 46)).add(bothSides(louvres({44, -134, 170, 24}, 3, steel)));
    const auto bays = [code](Mount& mount) {
        constexpr int frames = 40;
        constexpr Rect display = around({0, -50}, 92, 82);
        constexpr Rect bay = around({0, 58}, 102, 112);
        std::vector<Picture> boxes;
        for (int index = 0; const Item& item : savingBoxes) {
            const Picture& pig = boxes.emplace_back(mount.items[item]);
            // Each bay is rimmed in the glaze of its own box and wears that box's mark, so that the box it reads is
            // plain before it is brought.
            const PigLook look = pigLook(index);
            ClipArt slot(frames);
            slot.put(screen(display, rgb(0x24404A))
                         .add(compartment(bay, steel))
                         .stroke(box(bay.inset(-3), 4), look.glaze.base, 7)
                         .add(hollowFor(pig), {0, 66}, 0.8)
                         .ball(bay.at(0.5, 0) + Point{0, 4}, 17, look.glaze, 2)
                         .add(tile(look.mark, paper), bay.at(0.5, 0) + Point{0, 4}, 0.22));
            // Once read, the box lifts out of its bay, shrinking towards the size of a side-bar slot, as it is handed
            // back: the player sees it leave the scanner before it flies home.
            slot.put(pig)
                .at(Point{0, 30}, 1.05)
                .during(2, frames - 1)
                .move(2, 8, posed({0, 66}, 0.86), Ease::QuadOut)
                .move(33, frames - 1, posed({0, 40}, 0.7), Ease::QuadIn);
            slot.put(Picture().glow(around({}, 130, 36), emerald.light).stroke(line({-48, 0}, {48, 0}), white, 2))
                .at(Point{0, bay.y + 8})
                .during(9, 30)
                .move(9, 30, posed({0, bay.bottom() - 8}));
            slot.put(Picture().outlined(box(display, 6), glass.light).add(code.symbol(index), display.centre(), 0.66))
                .from(20)
                .fadeIn(20, 32);
            mount.clip.put(slot, "p" + std::to_string(index + 1)).at(Point{111 * (index - 1.5), 0});
            ++index;
        }
        mount.hint = inARow(boxes);
    };
    return {Prop{.body = body, .face = shell}, bays};
}

Subject handReader() {
    const auto scan = [](Mount& mount) {
        const Rect pane = mount.area.inset(8);
        const auto display = [&](Color ground, Color sign) {
            return screen(pane, ground).icon("hand", pane.inset(30), sign);
        };
        mount.hint = mount.items[handPrint];
        mount.clip.put(display(rgb(0x141C20), iron.base));
        mount.clip.put(display(jade.dark, jade.light), "ready").on(mount.rest).hidden();
        // The slide settles with its print over the hand that the screen shows, as large, so that the one is seen to
        // lie on the other.
        const double fitted = pane.inset(30).w / handOnSlide;
        mount.clip.put(mount.hint)
            .at(pane.centre(), fitted * 1.15)
            .from(2)
            .move(2, 10, posed(pane.centre(), fitted), Ease::QuadOut);
        mount.acted = mount.end - 10;
        mount.clip.put(Picture().glow(around({}, 260, 60), emerald.light).stroke(line({-105, 0}, {105, 0}), white, 3))
            .at(pane.at(0.5, 0.04))
            .during(11, mount.acted)
            .move(11, 33, posed(pane.at(0.5, 0.96)))
            .move(33, mount.acted, posed(pane.at(0.5, 0.04)));
    };
    return {reader(steel, "hand"), scan};
}

// It counts the cash into its display.
Subject noteCounter(const Code& code) {
    constexpr Rect shell = around({0, 10}, 360, 300);
    constexpr Rect display = around({0, -72}, 300, 96);
    constexpr Rect hopper = around({0, 68}, 230, 140);
    Picture body;
    body.add(feet(shell, 12, iron))
        .plate(shell, painted(0xCFC6AC), 24, 3)
        .plate(display.inset(-8), rubber, 10)
        .add(screen(display, rgb(0x24404A)));
    body.add(compartment(hopper, steel)).add(bothSides(buttons({128, 10, 38, 116}, 1, 3, sapphire)));
    const Picture lit = Picture().outlined(box(display, 6), glass.light).fit(clueRow(code), display.inset(8));
    // The cash's outline alone read as a sheet of paper or loose notes: its band is chalked solid round the middle,
    // and its edge below is laid in sheets, so that the place plainly wants a banded brick.
    const auto banded = [](Mount& mount) {
        const Picture& cash = mount.items[mount.task<Drop>().items.front()];
        const Rect edge = cash.bounds();
        Path sheets;
        for (double y = edge.at(0, 0.68).y; y < edge.bottom() - 3; y += edge.h * 0.09)
            sheets.append(line({edge.x + 4, y}, {edge.right() - 4, y}));
        const Rect band = around(edge.centre(), edge.w * 0.2, edge.h);
        Picture place = hollowFor(cash).add(chalkedLines(sheets, edge.w * 0.025));
        place.add(Picture().fill(box(band), chalkWhite).stroke(box(band), ink, edge.w * 0.02).outliningAnItem());
        inlay(0, 120, place).draw()(mount);
    };
    return {Prop{.body = body, .contents = lit, .face = hopper}, banded};
}

// The sequence as an account: a line for each run of one button, with a tally of its presses.
Picture ledger(const Code& code) {
    Picture page;
    page.fit(motifBadge(code.motif), around({-50, 75}, 70));
    for (int step = 0, row = 0; step < code.size(); ++row) {
        int run = 1;
        while (step + run < code.size() && code.answer[step + run] == code.answer[step]) ++run;
        page.text(std::to_string(row + 1) + ".", around({20, 50.0 * row}, 40), {.size = 24, .color = ink.faded(0.6)});
        for (int press = 0; press < run; ++press) page.add(code.symbol(step), {66.0 + 42 * press, 50.0 * row}, 0.38);
        page.stroke(line({0, 50.0 * row + 25}, {430, 50.0 * row + 25}), ruby.dark.faded(0.4), 1.5);
        step += run;
    }
    return page;
}

ClipArt foldedNotes(const Code& code) {
    ClipArt notes;
    for (int index = 0; const Material& tint : {rose, sapphire, amber, jade}) {
        const Rect sheet = around({}, 250, 120);
        const Picture open = Picture()
                                 .dropShadow(box(sheet))
                                 .solid(box(sheet), tint.lighter(0.55))
                                 .stroke(box(sheet.inset(7), 5), tint.dark, 3);
        const Rect half = around({}, 140, 120);
        Picture folded;
        folded.dropShadow(box(half)).within(box(half), banknote(tint), posed({}, 0.6)).stroke(box(half), ink, 2);
        folded.solid(polygon({{70, 26}, {36, 60}, {36, 26}}), tint.lighter(0.7), 1.5);
        notes
            .put(flipbook({folded, Picture(open).fit(cluePart(code, {index}), sheet.inset(13))}),
                 "m" + std::to_string(index + 1))
            .at(around({}, 540, 290).cell(index, 2, 2).centre(), 1, index % 3 == 0 ? -3 : 2);
        ++index;
    }
    return notes;
}

}  // namespace vantorels::levels::qo::level02
