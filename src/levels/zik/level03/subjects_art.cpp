#include "levels/zik/level03/subjects_art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/swap_rule.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/zik/level03/displays.h"
#include "levels/zik/level03/glassware_art.h"
#include "levels/zik/level03/room.h"

namespace vantorels::levels::zik::level03 {
namespace {

using namespace art;

constexpr Material enamel = painted(0xC9D4CC);
constexpr Material coldSteel = painted(0x4A5F86);

// A row of places. Later phases see them filled, whatever became of the parts.
Fitting rackRow(double size, double drop) {
    return Fitting([size, drop](Mount& mount) {
               const auto& places = mount.task<Sockets>().places;
               const Picture& item = mount.hint = mount.items[places.front().items.front()];
               ClipArt part(Sockets::partFrames);
               emptyPlace(part, item).on(1);
               part.put(item).at(Point{0, -drop}).from(2).move(2, Sockets::partFrames, {}, Ease::QuadOut);
               for (int index = 0; index < std::ssize(places); ++index) {
                   const Pose pose = posed(mount.area.cell(index, 4).centre(), size / 100);
                   mount.clip.put(part, places[index].part).at(pose).on(mount.rest);
                   mount.clip.put(item).at(pose).from(mount.end);
               }
           })
        .kept();
}

// The item is tipped over a mouth from its right, and a stream runs into it.
void pour(Mount& mount, Point mouth, double scale, const Material& liquid, int until) {
    const Picture& item = mount.hint = mount.items[mount.task<Drop>().items.front()];
    const Point held = mouth + Point{46, -30} * scale;
    const int tipped = mount.first + 8;
    mount.clip.put(Picture().add(tube(line(mouth - Point{0, 18 * scale}, mouth + Point{0, 14 * scale}), 5, liquid)))
        .during(tipped, until - 6);
    mount.clip.put(item)
        .at(held, scale)
        .during(mount.first, until - 1)
        .move(mount.first, tipped, posed(held, scale, -104))
        .fadeOut(until - 6, until);
}

Picture nightshade() {
    const Picture leaf = Picture()
                             .solid(svg("M0 0Q22-26 62-4Q28 22 0 0z"), foliage, 1.5)
                             .stroke(svg("M2 0Q28-6 54-4"), foliage.dark, 1.2);
    Picture plant;
    plant.add(tube(svg("M0-60Q-12-130 4-214"), 5, foliage));
    for (const auto& [y, turn] : {std::pair{-92.0, -20.0}, {-104, -160}, {-146, -150}, {-182, -45}, {-190, -130}})
        plant.add(leaf, {-4, y}, 1, turn);
    for (const Point at : {Point{4, -222}, Point{-38, -172}, Point{34, -128}})
        plant.solid(star(at, 9, 20, 5), amethyst, 1.5).ball(at, 5, lemon, 1);
    return plant.column(tapered({-36, -62, 72, 62}, -10), clay)
        .column(box({-52, -74, 104, 16}, 4), clay)
        .solid(box(around({0, -30}, 40, 36), 4), paper, 1)
        .icon("skull-crossed-bones", around({0, -30}, 28), ink);
}

// So many of its bars are lit as its frame says, less one.
Picture display(int frame) {
    constexpr int bars = 5;
    const Rect glassPane = around({}, 44, 84);
    Picture picture;
    picture.plate(glassPane.inset(-4), steel, 5).recess(glassPane, ebony, 3);
    for (int bar = 0; bar < bars; ++bar) {
        const Rect cell = glassPane.inset(3).cell(bars - 1 - bar, 1, bars).inset(2);
        picture.fill(box(cell, 2), bar < frame - 1 ? flatLit(amber.lighter(), cell) : Paint(rgb(0x3A302C)));
    }
    return picture;
}

Picture fastenedCover(const Rect& area) {
    return Picture()
        .plate(area, steel, 6)
        .add(props::screws(area.inset(14), brass, 8))
        .add(louvres(around(area.centre(), area.w * 0.45, area.h * 0.5), 3, steel))
        .gripping(area.inset(14).at(1, 0));
}

Picture frozenPane(const Rect& pane, const Picture& sleeper) {
    const Path outline = box(pane, 56);
    Picture ice = Picture(sleeper).fill(box(pane), downwards(pane, rgb(0xCDEBFF, 0.55), rgb(0x7FB8F0, 0.7)));
    Scatter scatter(3);
    for (int index = 0; index < 12; ++index) {
        const Point at = pane.at(index % 2 == 0 ? scatter.between(0, 0.16) : scatter.between(0.84, 1), index / 11.0);
        ice.icon("snowflake-2", around(at, scatter.between(26, 52)), white.faded(0.7));
    }
    return Picture().within(outline, ice).add(sheen(outline)).stroke(outline, white.faded(0.7), 3);
}

}  // namespace

// ---- The shop

Subject reagentRack(const Code& crystals) {
    const Rect bottles{-184, -72, 368, 84};
    const Rect tubes{-184, 26, 368, 112};
    const Point funnel{0, -138};
    Path pipes = line({-138, -94}, {138, -94}).append(line(funnel, {0, -94}));
    for (int index = 0; index < 4; ++index) {
        const double x = bottles.cell(index, 4).centre().x;
        pipes.append(line({x, -94}, {x, -72})).append(line({x, 14}, {x, 30}));
    }
    Picture body;
    body.add(planks({-196, -108, 392, 252}, 5, painted(0x1F3A34), Run::Down))
        .add(bothSides(timber({190, -116, 18, 262}, mahogany).ball({199, -124}, 11, brass)))
        .add(tube(pipes, 7, glass))
        .solid(svg("M-34-150H34L6-116H-6z"), glass)
        .solid(ellipse(around({0, -150}, 70, 12)), glass.darker(0.3), 1.5)
        .add(timber({-204, 11, 408, 11}, mahogany, 2))
        .add(timber({-222, 138, 444, 30}, mahogany, 3))
        .fit(motifBadge(crystals.motif), around({0, 148}, 42))
        // Room above the funnel for the flask that is tipped over it, so that the close-up keeps it in view.
        .hitArea(box({-222, -216, 444, 80}));

    const auto reaction = [crystals, tubes, pipes, funnel](Mount& mount) {
        const Picture& flask = mount.items[reagent];
        mount.clip.put(Picture().glow(around({}, 110), lemon.base.faded(0.3)))
            .at(funnel + Point{66, -4}, 0.6)
            .on(mount.rest);
        emptyPlace(mount.clip, flask).at(funnel + Point{66, -4}, 0.6).on(mount.rest);
        mount.clip.put(Picture().stroke(pipes, lemon.base, 4))
            .from(mount.first)
            .fadeIn(mount.first + 8, mount.first + 22);
        pour(mount, funnel + Point{0, -8}, 0.8, lemon, mount.first + 30);
        for (int index = 0; index < crystals.size(); ++index) {
            const Point at = tubes.cell(index, 4).centre() + Point{0, 16};
            const int from = mount.first + 24 + 10 * index;
            mount.clip.put(Picture().glow(around({}, 190), white.faded(0.55)).add(crystals.symbol(index)))
                .at(at, 0.05)
                .from(from)
                .move(from, from + 12, posed(at, 0.58), Ease::QuadOut);
        }
    };
    return {{.body = body, .face = tubes, .cavity = tubes},
            rackRow(112, 26).in(tubes),
            rackRow(84, 18).in(bottles),
            reaction};
}

Subject specimenBench() {
    const Pose stand = posed({92, -12}, 3);
    const Point stalk{-138, -6};
    const Point slide{66, 26};
    const Point eyepiece{97, -156};
    const Picture leaf = Picture().solid(svg("M0 0Q22-26 62-4Q28 22 0 0z"), foliage.lighter(), 1.5);
    Picture body;
    body.add(timber({-226, 138, 452, 30}, walnut))
        .add(pinstripe({-218, 144, 436, 18}, brass))
        .add(nightshade(), {-136, 138})
        .solid(box({-16, 132, 216, 8}, 3), velvet, 1.5)
        .hitArea(box({-226, -164, 452, 330}));

    const auto setUp = [stand, stalk, leaf](Mount& mount) {
        const Picture& item = mount.hint = mount.items[microscope];
        Pose lifted = stand;
        lifted.y -= 30;
        mount.clip.put(leaf).at(stalk, 1.3, -22).until(mount.end);
        emptyPlace(mount.clip, item).at(stand).on(mount.rest);
        mount.clip.put(item).at(lifted).from(mount.first).move(mount.first, mount.end - 4, stand, Ease::QuadOut);
        mount.acted = mount.end - 1;
    };
    const auto cut = [stalk, slide, leaf](Mount& mount) {
        mount.clip.put(leaf).at(stalk, 1.3, -22).move(mount.acted, mount.end - 4, posed(slide - Point{22, 0}, 0.75, 4));
        emptyPlace(mount.clip, mount.items[scissors]).at(stalk + Point{52, 26}, 0.7).on(mount.rest);
        mount.area = around(stalk + Point{20, 0}, 100);
        tool(Motion::Cut).draw()(mount);
        mount.acted = mount.end - 1;
    };
    const auto look = [slide, eyepiece](Mount& mount) {
        mount.clip
            .put(Picture()
                     .glow(around({}, 110), lamplight.faded(0.7))
                     .icon("semi-closed-eye", around({-64, 16}, 52), paper))
            .at(eyepiece)
            .on(mount.rest);
        mount.clip.put(Picture().glow(around(slide, 170, 110), lamplight.faded(0.8)))
            .from(mount.first)
            .fadeIn(mount.rest, mount.end);
    };
    const Rect whole{-210, -150, 420, 290};
    return {{.body = body, .face = whole, .cavity = whole}, Fitting(setUp).kept(), Fitting(cut).kept(), look};
}

Prop eyepieceView(const Code& microbes) {
    const Path lens = circle({}, 160);
    Picture tissue;
    tissue.fill(lens, radial({}, 170, rgb(0xF4FBD8), rgb(0x9CC878)));
    for (int index = 0; index < 72; ++index) {
        const Point at{(index % 8) * 48.0 - 180 + (index / 8 % 2) * 24, (index / 8) * 42.0 - 168};
        tissue.stroke(regularPolygon(at, 27, 6), foliage.base.faded(0.22), 2);
    }
    const Rect row = around({}, 296, 84);
    for (int dial = 0; dial < microbes.size(); ++dial)
        tissue.fit(microbes.symbol(dial), row.cell(dial, 4).inset(4).moved({0, dial % 2 == 0 ? -14.0 : 14.0}));
    Picture body;
    body.ball({}, 172, brass, 3)
        .within(lens, tissue)
        .stroke(lens, ink, 4)
        .fit(motifBadge(microbes.motif), around({0, 112}, 52));
    return {.body = body, .face = row, .cavity = row};
}

Prop instrumentCase() {
    const Rect mouth{-84, -110, 168, 220};
    const Picture door = Picture()
                             .add(timber({94, -124, 84, 248}, oak, 2))
                             .add(fieldedPanel({106, -108, 60, 216}, oak))
                             .ball({168, 0}, 6, brass);
    Picture body;
    body.add(carryHandle({0, -126}, 100, 34, leather, brass))
        .add(feet(mouth.inset(-16), 10, brass))
        .add(timber(mouth.inset(-16), oak))
        .add(compartment(mouth, painted(0xB8503C)))
        .add(bothSides(door))
        .add(cornerCaps(mouth.inset(-16), 26, brass));
    return {.body = body, .face = mouth, .cavity = around({0, 34}, 150)};
}

// ---- The laboratory

Prop hotPlate() {
    const Rect base{-120, 66, 240, 84};
    Picture body;
    body.add(feet(base, 10, iron))
        .add(tube(line({-96, 66}, {-96, -110}), 9, silver))
        .add(tube(line({-96, -84}, {-30, -84}), 7, silver))
        .ball({-96, -84}, 12, brass)
        .roller(box({-84, 50, 168, 18}, 5), copper)
        .plate(base, enamel, 10, 2.5)
        .add(gauge({-64, 108}, 26, steel, 40))
        .add(knob(steel), {14, 108}, 0.44)
        .add(pilotLamp({78, 108}, 11, amber, true));
    const Rect place = around({0, -12}, 150);
    return {.body = body, .face = place, .cavity = place};
}

Prop burnerStand() {
    Picture body;
    body.add(bothSides(tube(svg("M62 30L92 156"), 9, steel)))
        .add(tube(svg("M14 146H70Q120 146 124 156"), 8, amber))
        .solid(tapered({-36, 144, 72, 16}, 20), iron)
        .column(box({-9, 90, 18, 56}), brass)
        .glow(around({0, 64}, 130), sapphire.light.faded(0.6))
        .solid(svg("M0 38C20 62 18 90 0 90C-18 90-20 62 0 38z"), sapphire.lighter(0.3), 1)
        .roller(box({-82, 22, 164, 13}, 5), steel)
        .hitArea(box({-82, -104, 164, 130}));
    const Rect place = around({0, -40}, 150);
    return {.body = body, .face = place, .cavity = place};
}

Subject incubator() {
    const Rect shell = around({}, 480, 300);
    const Rect pane{-222, -88, 444, 220};
    // Only a vent along its top: a gauge or lamps there were taken for a count of moves.
    Picture body;
    body.dropShadow(box(shell, 16), 8).plate(shell, enamel, 16, 3).add(louvres({-180, -136, 360, 34}, 3, enamel));
    const Prop prop{.body = body,
                    .contents = compartment(pane, copper).glow(pane, amber.base.faded(0.4)),
                    .leaves = {gathered(Picture().plate(pane, steel, 8), pane.at(0.5, 0), 1, 0.05)},
                    .face = pane.inset(12),
                    .cavity = pane.inset(40),
                    .trim = steel};
    TileBoard board{.size = 58, .ground = painted(0x2A2226)};
    for (const Material& growth : {ruby, amber, emerald, jade, sapphire, amethyst})
        board.faces.push_back(petriDish(static_cast<int>(board.faces.size()) + 1, growth));
    for (int index = 0; index < 12; ++index) board.places.push_back(Rect{0, 0, 1, 1}.cell(index, 6, 2).centre());
    const auto swapping = [board](Mount& mount) {
        tileBoard(board).draw()(mount);
        addSwapRule(mount.goal, {.tokens = board.faces, .track = steel, .tracksApart = true});
    };
    return {prop, swapping};
}

Subject hazardCabinet(const Picture& clue) {
    const Prop cabinet = wallSafe(painted(0xB8922C), iron).showing(clue);
    // The tiles stand a little right of the middle, so that the picture that they make, at the left, is large
    // enough to match them by.
    const Rect face = cabinet.face;
    const Rect well = around(face.centre() + Point{face.w * 0.07, 0}, 156);
    const double gap = well.x - face.x;
    const Rect reference = around({face.x + gap / 2, face.centre().y}, std::min(gap - 14, 96.0));
    const Picture sign = Picture().fill(box(around({}, 200)), lemon.base).icon("anatomy", around({}, 188), ink);
    const Symbols quarters = cutUp(sign, 2, 2);
    const std::array firstTurns{1, 3, 2, 1};
    const auto tileAt = [well](int index) { return posed(well.cell(index, 2, 2).centre(), well.w / 200); };

    const auto unbolt = [=](Mount& mount) {
        const Picture& wrench = mount.hint = mount.items[torqueWrench];
        Picture tiles;
        for (int index = 0; index < 4; ++index)
            tiles.add(Picture().add(quarters[index], {}, 1, 90 * firstTurns[index]), tileAt(index));
        mount.clip.put(Picture().recess(well.inset(-5), ebony, 6));
        mount.clip.put(tiles).on(mount.rest);

        constexpr int frames = 36;
        ClipArt cover(frames);
        // A square plate covers the tiles alone, not the picture beside them; the nut at its top right is the one
        // that the wrench turns.
        const double plate = (well.w + 20) / 100;
        Picture nutted = Picture().dropShadow(box(around({}, 100), 6)).plate(around({}, 100), steel, 6);
        for (double y = -12; y <= 12; y += 12) nutted.recess(around({0, y}, 44, 5), steel, 2, 1);
        for (const Point at : {Point{-35, -30}, {35, -30}, {-35, 30}, {35, 30}})
            nutted.solid(regularPolygon(at, 11, 6), brass).ball(at, 4.5, brass.darker(0.15), 1);
        const Pose closed = posed(well.centre(), plate);
        const Point nut = well.centre() + Point{35, -30} * plate;
        cover.put(nutted)
            .at(closed)
            .until(frames - 1)
            .move(24, frames,
                  Pose{.x = closed.x, .y = 110, .scaleX = plate, .scaleY = plate, .rotation = 12, .alpha = 0},
                  Ease::QuadIn);
        Layer turning = cover.put(Picture().add(wrench, {-32, 32})).at(nut, 1.3, -30).during(2, 24);
        for (int stroke = 0; stroke < 3; ++stroke)
            turning.move(2 + 7 * stroke, 9 + 7 * stroke, posed(nut, 1.3, stroke % 2 == 0 ? 35 : -30));
        mount.clip.put(cover, mount.task<Sockets>().places.front().part).on(mount.rest);
    };
    const auto turn = [=](Mount& mount) {
        for (int index = 0; index < 4; ++index) {
            ClipArt tile(5);
            for (int value = 1; value <= 4; ++value) tile.put(quarters[index]).at({}, 1, 90 * value).on(value);
            mount.clip.put(tile, *mount.task<Lock>().dial + std::to_string(index + 1))
                .at(tileAt(index))
                .startsOn(firstTurns[index]);
        }
        mount.hint = sign;
    };
    Prop marked = cabinet;
    marked.leaves.front().picture.fit(Picture(sign).stroke(box(around({}, 200)), ink, 8), reference);
    return {marked, Fitting(unbolt).kept(), turn};
}

Subject bloodAnalyser(const Code& groups) {
    const Rect shell{-224, -150, 448, 306};
    const Rect monitor{-196, -124, 300, 150};
    const Rect cradle{-196, 52, 300, 84};
    Picture body;
    body.add(feet(shell, 12, iron))
        .add(topOf(shell, 16, enamel))
        .plate(shell, enamel, 14, 3)
        .plate(monitor.inset(-9), iron, 12)
        .add(screen(monitor, jade.dark))
        .icon("heart-beats", around(monitor.centre(), 110), jade.base.faded(0.4))
        .plate(cradle, ruby.darker(0.35), 10)
        .add(gauge({166, -92}, 34, steel, -50))
        .add(buttons({130, -40, 74, 70}, 3, 3, silver))
        .add(louvres({130, 56, 74, 78}, 6, enamel));
    const Prop prop{.body = body,
                    .contents = Picture().outlined(box(monitor, 6), downwards(monitor, rgb(0xEAFFF2), rgb(0xB4E6CC))),
                    .face = cradle,
                    .cavity = monitor.inset(10)};
    const auto inject = [](Mount& mount) {
        const Picture& item = mount.hint = mount.items[fullNeedle];
        const Pose place = posed(mount.area.centre(), 2.3);
        const int in = mount.first + 8;
        emptyPlace(mount.clip, Picture().fit(syringe(1), around({}, 100))).at(place).until(in);
        mount.clip.put(item)
            .at(place.position(), 1.6)
            .during(mount.first, in - 1)
            .move(mount.first, in, posed(place.position(), 2, 40));
        // It stays full in its cradle: the analyser reads the blood that the player drew.
        mount.clip.put(syringe(1)).at(mount.area.centre() + Point{-8, 0}, 1.8).from(in);
    };
    return {prop.showing(clueRow(groups)), inject};
}

Subject xRayViewer(const Code& bones) {
    const Rect shell = around({}, 440, 270);
    const Rect pane = around({}, 396, 226);
    Picture films;
    films.outlined(box(pane, 6), radial({}, 230, white, rgb(0xA9D6F0)));
    for (int dial = 0; dial < bones.size(); ++dial) {
        const Rect film = Rect{-190, -96, 380, 140}.cell(dial, 4).inset(3);
        films.fit(bones.symbol(dial), film).plate(around(film.at(0.5, 0.14), 30, 14), steel, 3, 1);
    }
    films.fit(motifBadge(bones.motif), around({0, 72}, 56));
    Picture cover;
    const Rect screwed = pane.inset(26);
    const Point screw = screwed.at(1, 0);
    cover.plate(pane, steel, 6)
        .add(props::screws(screwed, silver, 15))
        .ball({}, 62, lemon, 2.5)
        .icon("radioactive", around({}, 100), ink);
    return {{.body = Picture().dropShadow(box(shell, 14), 8).plate(shell, enamel, 14, 3),
             .contents = films,
             .leaves = {falling(cover, {30, 120}, 10)},
             .face = around(screw, 100),
             .faceOnLeaf = false,
             .cavity = pane},
            // The screwdriver sets its tip on the upper right screw's head and turns about it.
            tool(Motion::Turn, Picture().hitArea(circle({}, 30)).gripping({}))};
}

Prop eyeChart(const Code& code) {
    const Rect chart = around({0, 4}, 270, 324);
    const Rect marked{-72, -4, 190, 50};
    const auto letters = [](double size) { return TextStyle{.size = size, .color = ink, .face = Face::Sans}; };
    Picture body;
    body.dropShadow(box(chart))
        .add(sheet(box(chart), marble))
        .roller(box(around(chart.at(0.5, 0), 292, 14), 7), oak)
        .roller(box(around(chart.at(0.5, 1), 292, 14), 7), oak)
        .text("E", around({0, -112}, 200, 100), letters(78))
        .text("F   P   T", around({0, -42}, 260, 70), letters(46))
        .text("P  E  C  F  D", around({0, 78}, 240, 40), letters(25))
        .text("E  D  F  C  Z  P", around({0, 111}, 240, 30), letters(17))
        .text("F  E  L  O  P  Z  D", around({0, 137}, 240, 22), letters(11))
        .stroke(box({-126, -10, 252, 62}, 26), ruby.base, 4)
        .fit(motifBadge(code.motif), around({-96, 21}, 44));
    for (int dial = 0; dial < code.size(); ++dial) body.add(code.symbol(dial), marked.cell(dial, 4).centre(), 0.46);
    return {.body = body, .face = marked, .cavity = marked};
}

// ---- The cold room

Prop frostedPlate() {
    const Rect plate = around({}, 420, 300);
    const Rect pane = plate.inset(22, 44);
    Picture body;
    body.dropShadow(box(plate, 10), 8)
        .plate(plate, steel, 10, 3)
        .add(hazardStripes({pane.x, pane.y - 30, pane.w, 20}))
        .add(hazardStripes({pane.x, pane.bottom() + 10, pane.w, 20}))
        .recess(pane, iron, 6);
    const Path crust = ragged(pane.inset(-8), 7);
    Picture frost = Picture().solid(crust, snowdrift, 1.5).add(sheen(crust));
    Scatter scatter(5);
    for (int index = 0; index < 8; ++index)
        frost.icon("snowflake-2",
                   around(pane.cell(index, 4, 2).at(scatter.between(0.35, 0.65), scatter.between(0.3, 0.7)),
                          scatter.between(36, 72)),
                   white);
    return {.body = body, .leaves = {fading(frost)}, .face = pane, .cavity = pane.inset(8)};
}

Symbols switchLamps() {
    const Picture base = Picture().plate(around({}, 96), iron, 10);
    return {Picture(base).outlined(circle({}, 30), rgb(0x14181E), 3).stroke(line({-13, 0}, {13, 0}), steel.dark, 7),
            Picture(base).ball({}, 38, lemon, 3).icon("power-lightning", around({}, 56), ink)};
}

Picture wiringPlan(const Code& switches) {
    const Rect grid{0, 0, 700, 400};
    Picture plan;
    for (int dial = 0; dial < switches.size(); ++dial) plan.add(switches.symbol(dial), grid.cell(dial, 7, 4).centre());
    return plan;
}

Fitting switchBank(Code switches) {
    return [switches = std::move(switches)](Mount& mount) {
        const double side = mount.area.w / 7;
        const Rect grid = around(mount.area.centre(), mount.area.w, side * 4);
        mount.clip.put(Picture()
                           .add(hazardStripes({grid.x, grid.y - 40, grid.w, 26}))
                           .add(hazardStripes({grid.x, grid.bottom() + 14, grid.w, 26})));
        for (int dial = 0; dial < switches.size(); ++dial) {
            ClipArt toggle = flipbook({switches.dials[dial][0], switches.dials[dial][1], {}});
            toggle.put(Picture().hitArea(box(around({}, 100))));
            mount.clip.put(toggle, *mount.task<Lock>().dial + std::to_string(dial + 1))
                .at(grid.cell(dial, 7, 4).centre(), side / 100);
        }
        mount.hint = wiringPlan(switches);
    };
}

Picture displayTargets() {
    Picture row;
    double x = 0;
    for (const int target : Displays::targets) row.add(display(target), Point{x += 60, 0});
    return row;
}

Subject coldCapsule() {
    const Rect capsule{-240, -168, 190, 318};
    const Rect pane = capsule.inset(18, 16);
    const Rect console{-30, -106, 270, 262};
    const Rect gauges{-20, -92, 250, 96};
    const Rect socket{-16, 66, 96, 80};
    const Rect slot{92, 66, 134, 80};
    const auto buttonAt = [gauges](int index) { return gauges.cell(index, 4).at(0.5, 1) + Point{0, 30}; };
    const auto professor = [pane](const people::Acting& acting) {
        return Picture()
            .fill(box(pane, 56), downwards(pane, rgb(0x24406C), rgb(0x101A34)))
            .add(people::figure(people::professor, acting), pane.at(0.5, 0.97), 0.88);
    };

    Picture body;
    body.add(tube(svg("M-60-136H30Q50-136 50-116V-100"), 16, copper))
        .add(tube(svg("M-60-156H150Q176-156 176-130V-100"), 10, silver))
        .add(gauge({110, -152}, 17, brass, -100))
        .add(feet(console, 12, iron))
        .column(box(capsule, 70), steel, 3)
        .column(box({-246, 134, 202, 34}, 6), coldSteel, 2.5)
        .add(hazardStripes({-236, 146, 182, 12}))
        .plate(console, coldSteel, 12, 3)
        .recess(socket, iron, 8)
        .recess(slot, iron, 8);
    for (int index = 0; index < 4; ++index)
        body.add(display(1), gauges.cell(index, 4).centre())
            .ball(buttonAt(index), 24, steel)
            .ball(buttonAt(index), 18, iron);
    const Prop prop{.body = body,
                    .contents = professor({.mood = people::Mood::Happy}).glow(pane, lamplight.faded(0.25)),
                    .leaves = {fading(frozenPane(pane, professor({.mood = people::Mood::Shocked})))},
                    .face = console,
                    .faceOnLeaf = false,
                    .cavity = pane};

    // The cover over the lever's slot is there from the start, so each phase shows it until the screwdriver's turn.
    const auto plugIn = [slot](Mount& mount) {
        mount.clip.put(fastenedCover(slot)).until(mount.end);
        inlay(0, 76).draw()(mount);
    };
    const auto tune = [slot, gauges, buttonAt](Mount& mount) {
        mount.clip.put(fastenedCover(slot)).until(mount.end);
        const ClipArt levels = flipbook({display(1), display(2), display(3), display(4), display(5), display(6)});
        const ClipArt button = flipbook({Picture().ball({}, 21, ruby).hitArea(box(around({}, 52))),
                                         Picture().ball({}, 18, emerald).add(ui::sign(ui::Sign::Tick), {}, 0.22)});
        for (int index = 0; index < 4; ++index) {
            mount.clip.put(levels, Displays::display(index)).at(gauges.cell(index, 4).centre());
            mount.clip.put(button, Displays::button(index)).at(buttonAt(index));
        }
        mount.hint = displayTargets();
    };
    const auto wake = [pane](Mount& mount) {
        mount.acted = mount.first + 24;
        inlay(jointedLever(), -70, 76).draw()(mount);
        const Rect bubble{-34, -170, 270, 96};
        mount.clip.put(speech("rescued", bubble, pane.at(0.74, 0.24)), "txt1").from(mount.end - 60);
    };
    return {prop, Fitting(plugIn).in(socket).kept(), Fitting(tune).kept(),
            tool(Motion::Turn, fastenedCover(slot)).in(slot), Fitting(wake).in(slot)};
}

// ---- Inner views

Subject mixingFlask() {
    // Low and small enough that the green flask, tipped over the mouth, stays within the view.
    const Pose stands = posed({0, 50}, 2.2);
    const Point mouth{0, -51};
    const auto uncork = [stands](Mount& mount) {
        mount.clip.put(cork()).at(stands).move(mount.rest, mount.end, posed({-90, -10}, 2.6, -30), Ease::QuadOut);
        mount.acted = mount.end - 4;
    };
    const auto mix = [stands, mouth](Mount& mount) {
        emptyPlace(mount.clip, mount.items[greenFlask]).at(mouth + Point{90, -30}, 1.1, -70).on(mount.rest);
        mount.clip.put(roundFlask(lemon, 0.62)).at(stands).from(mount.first).fadeIn(mount.first + 10, mount.acted);
        pour(mount, mouth, 1.2, emerald, mount.acted);
    };
    const Prop prop{.leaves = {fading(Picture().add(roundFlask(ruby, 0.35), stands))},
                    .face = around({}, 200),
                    .cavity = around({0, 30}, 160)};
    return {prop, uncork, mix};
}

Subject drawingBlood() {
    const Pose hangs = posed({-90, -20}, 2.9);
    const Point port{-30, 134};
    const Picture hose = tube(svg("M-90 110Q-90 134-66 134H-34"), 9, ruby).roller(box(around(port, 22, 24), 4), marble);
    const auto draw = [hangs, port](Mount& mount) {
        mount.hint = mount.items[emptyNeedle];
        const Pose in = posed(port + Point{104, 0}, 1.9);
        emptyPlace(mount.clip, syringe(0)).at(in).on(mount.rest);
        mount.clip.put(transfusionBag(0.3)).at(hangs).from(mount.first).fadeIn(mount.first, mount.acted);
        for (int step = 0; step <= 8; ++step)
            mount.clip.put(syringe(step / 8.0)).at(in).during(mount.first + 3 * step, mount.first + 3 * step + 2);
    };
    return {{.body = Picture(hose).add(transfusionBag(0.3), hangs).hitArea(box({-180, -170, 380, 330})),
             .leaves = {fading(Picture().add(transfusionBag(0.85), hangs))},
             .face = around(port, 100),
             .faceOnLeaf = false,
             .cavity = around({120, 40}, 150)},
            draw};
}

Picture sample(int index) {
    if (index == 0) return conicalFlask(rose, 0.5);
    return index == 1 ? roundFlask(sapphire, 0.55) : boxFlask(amethyst, 0.6);
}

// The flasks take their places by themselves as they are found; until then each plate shows the outline of the flask
// it waits for, and the thermometer's place is an empty one.
Subject takingTemperatures(const Code& readings) {
    const Rect row{-225, -60, 450, 170};
    Picture body;
    body.add(feet({-236, 122, 472, 36}, 10, iron)).plate({-236, 122, 472, 40}, enamel, 8, 2.5);
    for (int index = 0; index < 3; ++index) {
        const Point foot = row.cell(index, 3).at(0.5, 1);
        body.glow(around(foot, 190, 70), amber.base.faded(0.6))
            .roller(box(around(foot + Point{0, 6}, 124, 12), 4), copper)
            .add(pilotLamp(foot + Point{-40, 32}, 7, amber, true));
    }
    body.fit(motifBadge(readings.motif), around({0, 146}, 44));

    const auto measure = [readings, row](Mount& mount) {
        const Picture upright = glassThermometer();
        const auto above = [row](int index, double y) { return posed({row.cell(index, 3).centre().x, y}, 1.7); };
        const int each = (mount.end - mount.first) / 3;
        // Between flasks it is lifted no higher than its place, so that it stays within the view.
        constexpr double lifted = -90;
        Layer dipping = mount.clip.put(upright).at(above(0, lifted)).during(mount.first, mount.end - 1);
        for (int index = 0; index < 3; ++index) {
            const int from = mount.first + each * index;
            dipping.move(from, from + 5, above(index, lifted))
                .move(from + 5, from + 11, above(index, -6))
                .move(from + each - 6, from + each, above(index, lifted));
        }
        std::vector<Picture> needed;
        for (int index = 0; const Item& item : {sample1, sample2, sample3}) {
            const Rect cell = row.cell(index, 3);
            const Picture& flask = needed.emplace_back(sample(index));
            // While a flask is still to be found, its plate shows its outline, so that the thermometer's "this
            // first" points at a place the player can see.
            mount.clip.put(hollowFor(flask), "h" + std::to_string(item.id))
                .at(cell.centre(), 1.7)
                .on(mount.rest)
                .untouchable();
            mount.clip.put(flask, "pt" + std::to_string(item.id)).at(cell.centre(), 1.7).on(mount.rest);
            mount.clip.put(flask).at(cell.centre(), 1.7).from(mount.first);
            const int read = mount.first + each * (index + 1) - 6;
            mount.clip.put(Picture().plate(around({}, 104), paper, 12).add(readings.symbol(index), {}, 0.9))
                .at(Point{cell.centre().x, -120}, 0.9)
                .from(read)
                .fadeIn(read, read + 6);
            ++index;
        }
        emptyPlace(mount.clip, upright).at(above(1, lifted)).on(mount.rest);
        needed.push_back(mount.items[thermometer]);
        mount.hint = inARow(needed);
    };
    return {{.body = body.hitArea(box({-236, -170, 472, 330})), .face = row, .cavity = row}, measure};
}

}  // namespace vantorels::levels::zik::level03
