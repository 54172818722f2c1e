// What the kit has no picture of: the house's own furniture, doors and puzzle caskets.
#include "art/ui.h"
#include "levels/puzzles/art/tile_board.h"
#include "levels/qo/level03/art.h"
#include "levels/qo/level03/ring_feed.h"
#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {

using namespace art;

namespace {

// The fitting, over a picture of what it is fitted to.
Fitting over(Picture work, Fitting fitting) {
    return [work = std::move(work), fitting = std::move(fitting)](Mount& mount) {
        mount.clip.put(work).at(mount.area.centre());
        fitting.draw()(mount);
    };
}

Picture crest(const Rect& below, const Material& enamel) {
    const double half = std::min(below.w / 2, 150.0);
    const Path outline = svg("M-100 0C-90-14-40-6-22-20Q-8-26 0-34Q8-26 22-20C40-6 90-14 100 0z");
    return Picture().solid(outline.transformed(Pose{0, below.y + 1, half / 100, 1}.matrix()), enamel);
}

// A frame beside a ring, 50 units across around the origin: a gold mount round a hollow for a gem.
Picture gemFrame(const Picture& gem) {
    return Picture()
        .plate(around({}, 50), gold, 9)
        .recess(around({}, 43), plum.darker(), 7)
        .add(snugPlace(gem), {}, 0.43 * 0.9);
}

// How a gem gets into a frame, for the goal card: a tap on a gem whose place on its ring is joined to an empty frame
// sends it along their track into the frame; and a tap on the ring's button turns the ring a step. 340 by 100.
Picture feedRule(const Picture& gem, const Picture& button, const Material& track) {
    const Picture arrow = Picture().fill(svg("M-10-5H3V-11L12 0L3 11V5H-10Z"), ink.faded(0.75));
    const auto joined = [&](bool fed) {
        Picture pair = Picture().add(tube(line({-26, 0}, {26, 0}), 9, gold)).ball({-26, 0}, 13, track);
        pair.add(gemFrame(gem), {26, 0}, 0.52);
        pair.add(gem, fed ? Point{26, 0} : Point{-26, 0}, 0.22);
        return pair;
    };
    Picture before = joined(false);
    before.stroke(svg("M-18-22H12"), amber.base, 3)
        .fill(svg("M22-22L10-29V-15Z"), amber.base)
        .add(ui::pointingHand(0.36), {-18, 12});
    // The button at the hub of a ring, tapped, and the ring turning round it.
    Picture turning = Picture().stroke(circle({}, 30), gold.base, 12).stroke(circle({}, 30), track.base, 8);
    turning.add(gem, {0, -30}, 0.18).add(gem, {30, 0}, 0.18).add(gem, {0, 30}, 0.18).add(gem, {-30, 0}, 0.18);
    turning.add(button, {}, 0.42).add(ui::pointingHand(0.36), {8, 12});
    turning.stroke(svg("M-20-37A42 42 0 0 1 37-20"), amber.base, 3).fill(svg("M42-8L31-24L45-25Z"), amber.base);
    return Picture()
        .plate(around({}, 340, 100), paper.darker(0.1), 10, 1.5)
        .add(before, {-128, 6})
        .add(arrow, {-64, 6})
        .add(joined(true), {-4, 6})
        .stroke(line({48, -40}, {48, 40}), ink.faded(0.3), 2)
        .add(turning, {112, 4});
}

void ringsBoard(Mount& mount) {
    const auto& puzzle = mount.puzzle<RingFeed>();
    const FeedRules& rules = puzzle.rules();
    constexpr double radius = 61;
    constexpr double piece = 43;
    const auto hubOf = [&](std::size_t ring) { return mount.area.centre() + Point{ring == 0 ? -87.0 : 87.0, 0}; };

    std::vector<Point> places(rules.start.size());
    Picture tracks;
    for (std::size_t ring = 0; ring < rules.rings.size(); ++ring) {
        const Path track = circle(hubOf(ring), radius);
        tracks.stroke(track, gold.base, piece + 7).stroke(track, plum.darker(0.5).dark, piece + 2);
        for (double angle = 0; const int place : rules.rings[ring]) {
            places[place - 1] = hubOf(ring) + polar(radius, angle);
            for (const FeedRules::Chute& chute : rules.chutes) {
                if (chute.place == place) places[chute.slot - 1] = hubOf(ring) + polar(radius + 60, angle);
            }
            angle += 45;
        }
    }
    Picture ground = Picture().recess(mount.area, ebony, 10);
    for (const FeedRules::Chute& chute : rules.chutes) {
        ground.add(tube(line(places[chute.place - 1], places[chute.slot - 1]), 18, gold));
        ground.plate(around(places[chute.slot - 1], piece + 7), gold, 9)
            .recess(around(places[chute.slot - 1], piece), plum.darker(), 7);
    }
    mount.clip.put(ground.add(tracks));
    mount.goal = ground;

    Symbols faces = counters(gems(8), gold);
    faces.emplace_back();
    // An empty frame is a place for a gem: it shows a gem's hollow, which a gem sent into it covers.
    Picture hollows;
    for (const FeedRules::Chute& chute : rules.chutes)
        hollows.add(snugPlace(faces.front()), places[chute.slot - 1], piece / 100 * 0.9);
    mount.clip.put(hollows).untouchable();
    ClipArt tile = flipbook(faces);
    tile.put(Picture().hitArea(circle({}, 50)));
    for (int position = 1; position <= std::ssize(places); ++position)
        mount.clip.put(tile, puzzle.tileName(position))
            .at(places[position - 1], piece / 100)
            .startsOn(rules.start[position - 1]);
    for (int number = 1; const FeedRules::Chute& chute : rules.chutes) {
        const Path course = line(places[chute.place - 1], places[chute.slot - 1]);
        ClipArt flash(8);
        flash.put(Picture().stroke(course, lamplight.faded(0.8), piece)).from(2).fadeOut(2, 8);
        mount.clip.put(flash, RingFeed::chuteName(number++)).untouchable();
        mount.goal.add(faces[chute.wanted - 1], places[chute.slot - 1], 0.85);
    }
    const auto button = [](const Material& cap) {
        return Picture().ball({}, 28, gold, 2).ball({}, 23, cap).icon("clockwise-rotation", around({}, 30), ink);
    };
    for (int ring = 1; ring <= std::ssize(rules.rings); ++ring)
        mount.clip.put(flipbook({button(jade), button(jade.lighter(0.5))}), RingFeed::buttonName(ring))
            .at(hubOf(ring - 1));
    mount.hint = mount.goal;
    const Rect above = mount.goal.bounds();
    const double scale = above.w / 340;
    mount.goal.add(feedRule(faces[4], button(jade), plum.darker(0.5)),
                   Point{above.centre().x, above.bottom() + 12 * scale + 50 * scale}, scale);
}

// The little door over the clock cabinet's hours, around the origin.
Picture hoursDoor(const Rect& window) {
    Picture door = timber(window, oak, 5).add(moulding(window, 5, oak.darker(0.2)));
    for (const double x : {-104.0, 104.0}) door.add(fieldedPanel(around({x, 0}, 160, 62), oak));
    for (const double x : {-170.0, 170.0})
        door.roller(box(around({x, window.y + 2}, 34, 9), 4), brass).ball({x, window.y + 2}, 3, brass.darker(0.3));
    return door;
}

// No key opens the little door: it bears, on a plate with no keyhole, the cupboard whose key lets it rise.
Picture hoursSeal() {
    const Rect plate = around({}, 60, 80);
    Picture seal = Picture().dropShadow(box(plate, 24), 3).plate(plate, brass, 24);
    return seal.outlined(circle({}, 26), paper.light, 1).fit(clockworkCupboard().closed(), around({}, 40, 34));
}

// A jewel printed on a paper label, 56 by 50 around the origin: what a reading is of.
Picture jewelLabel(const Picture& jewel) {
    const Rect tag = around({}, 56, 50);
    return Picture().plate(tag, paper, 6).fit(jewel.silhouette(ink.faded(0.6)), tag.inset(8));
}

// The same jewel in its own colours on a little brass plate, 64 by 72, with the number of the window that reads it
// engraved under it: a label for the reading, which no one takes for a place to bring the jewel to.
Picture jewelPlate(const Picture& jewel, const std::string& number) {
    const Rect plate = around({}, 64, 72);
    return Picture()
        .dropShadow(box(plate, 6), 2)
        .plate(plate, brass, 6, 1.5)
        .fill(box(around({0, -8}, 52, 44), 4), paper.light)
        .fit(jewel, around({0, -8}, 44, 38))
        .text(number, around({0, 25}, 40, 16), {.size = 15, .color = ink});
}

}  // namespace

// ---- Props

Prop crested(const Material& enamel, const Picture& motif, double width, double height) {
    const Rect face = around({0, 22}, width, height);
    const Rect carcass = face.inset(-16);
    Picture body;
    body.dropShadow(box(carcass, 8)).add(crest(carcass, gold)).plate(carcass, enamel, 8, 2.5);
    body.stroke(box(carcass.inset(7), 5), gold.base, 2).add(cornerCaps(carcass, 24, gold));
    body.fit(motifBadge(motif), around({0, carcass.y - 12}, 54));
    return {.body = body, .face = face, .cavity = face, .trim = gold};
}

Prop casket(const Material& enamel, double width) {
    const Rect door = around({0, 6}, width, 296);
    const Rect carcass = door.inset(-13);
    Picture body;
    body.add(feet(carcass, 6, gold))
        .add(Picture().add(crest({carcass.x, 0, carcass.w, 0}, gold), Pose{0, carcass.y, 1, 0.45}));
    body.plate(carcass, enamel, 8, 2.5).stroke(box(carcass.inset(6), 5), gold.base, 2.5);
    return {.body = body,
            .contents = compartment(door, velvet),
            .leaves = {gathered(Picture().plate(door, enamel.darker(), 4), door.at(0.5, 0), 1, 0.05)},
            .face = door.inset(4),
            .cavity = door.inset(40),
            .trim = gold};
}

Prop clockworkCupboard() {
    // It is a lock of its own, for a key: it wears no clue's badge.
    return wallCabinet(oak);
}

// Its lock opens to the right toys whether or not their machine has been found, so the badge that it shares with the
// machine's view is lit from the start, with no "?" to ask for what it does not wait for. The plate on its crest shows
// that machine as well: the stranger who cannot guess three toys knows what to look for.
Prop toyCabinet(const Material& wood, const Picture& toy) {
    Prop cabinet = wallCabinet(wood);
    const Rect plate = around({0, -146}, 96, 62);
    cabinet.body.dropShadow(box(plate, 20), 3)
        .plate(plate, brass, 20, 2)
        .fill(box(plate.inset(7), 15), paper.light)
        .fit(toy, plate.inset(11, 7));
    return cabinet;
}

Prop coinMachine() {
    return vendingMachine(ruby.darker(0.15), gold);
}

Prop vitrine() {
    Prop display = glassCase(mahogany, gold);
    // Its glass swings open on its side, as a door, and stays in sight: lifted off, it faded into the air.
    const Picture glass = display.leaves.front().picture;
    display.leaves = {swinging(glass, Side::Left, glass)};
    // Its front posts stay with the case, under the glass top, which without them stood in the air once the pane had
    // swung away.
    for (const double x : {-166.0, 166.0}) display.body.add(tube(line({x, -136}, {x, 54}), 6, gold));
    // What it holds rests on its cushion rather than in the air in the middle of the glass.
    display.cavity.y += 16;
    return display;
}

Prop littleDoor() {
    const Rect frame = around({}, 310);
    const Rect opening = frame.inset(22);
    Picture leaf;
    leaf.plate(opening, mahogany, 4, 5).solid(cuspedArch(opening.inset(34, 26)), brass, 5).ball({0, 36}, 26, ruby, 5);
    return {.body = Picture().plate(frame, gold, 6, 5),
            .contents = compartment(opening, painted(0x24306A)).add(padded(box({-96, 78, 192, 40}, 18), velvet)),
            .leaves = {swingingIn(leaf, Side::Left)},
            .face = opening,
            // What lies behind it rests on the cushion rather than in the air over it.
            .cavity = around({0, 20}, 206)};
}

Prop ropeOverParapet() {
    const Rect wall{-200, 20, 400, 140};
    Picture body;
    body.add(masonry(wall, 5, 3, pinkPlaster.darker(0.1))).plate({-212, 2, 424, 22}, ivory, 4);
    body.column(box({-122, -120, 44, 124}), ivory)
        .column(svg("M-130-120C-150-160-108-158-100-178C-92-158-50-160-70-120z"), gold);
    for (const double y : {-76.0, -62.0, -48.0}) body.roller(box({-130, y, 60, 14}, 7), pine);
    body.add(tube(svg("M-72-54C-10-56 30-40 44-8"), 12, pine));
    for (const double y : {-6.0, -17.0, -28.0}) body.add(tube(ellipse(around({104, y}, 132 + y, 22)), 12, pine));
    return {.body = body};
}

// ---- The ways through

Subject chainedDoor(const LevelArt& art) {
    // The chisel stays in sight in the chain's crossing, where it is struck, so no link is chalked for a cut; the
    // stone's place is drawn where it strikes, at the handle's end.
    const Picture chained = Picture().add(chains(steel, {}, false), {}, 0.78);
    const Picture stonePlace = hollowFor(art.picture(hammerStone));
    const Pose struck = fitting(stonePlace.bounds(), around({78, -78}, 58));
    const Picture wedged = Picture(chained).add(art.picture(chisel), {}, 0.9).add(stonePlace, struck);
    return {door(peacockBlue), over(chained, inlay(0, 90)), tool(Motion::Strike, wedged, struck)};
}

Subject rustedGate(const LevelArt& art) {
    const auto works = [](const Material& metal) {
        return Picture()
            .plate(around({}, 196, 124), iron, 10)
            .add(gearWheel(metal, 9), {-58, 22}, 0.66)
            .add(gearWheel(metal, 14), {24, 0}, 1.16);
    };
    // The seized gears wear the oil can's chalked outline, tipped to pour over them: the place says what it wants.
    const Picture canPlace = hollowFor(art.picture(oilCan));
    Pose poured = fitting(canPlace.bounds(), around({-62, -30}, 50));
    poured.rotation = -30;
    const Picture rusted = works(rust).add(speckles(around({}, 180, 110)));
    const Picture seized = Picture(rusted).add(canPlace, poured);
    // The lever, set leaning to the right as its outline shows it, is pulled up to stand straight, so that its knob
    // stays on the plate: thrown down to the right, it passed the plate's edge, and thrown over to the left it came to
    // rest as a mirror of its outline, and was read as set in wrongly.
    return {gate(iron, pinkPlaster), tool(Motion::Pour, seized, poured),
            over(works(brass), inlay(jointedLever(emerald, brass), -45, 100))};
}

Subject lift(const Picture& power) {
    const Rect shaft{-130, -112, 190, 280};
    const Rect plate{84, -30, 84, 130};
    Picture body;
    body.plate({-150, -132, 330, 300}, brass.darker(0.2), 6, 2.5).solid(sector({-35, -130}, 0, 44, -90, 90), ivory);
    body.stroke(line({-35, -132}, {-62, -156}), ruby.base, 4)
        .plate(plate, ebony, 10)
        .fit(motifBadge(power), around({126, -74}, 60));
    body.add(compartment(shaft, mahogany.darker(0.45)));

    Path lattice;
    for (double x = shaft.x; x < shaft.right() - 1; x += 38) {
        lattice.append(line({x + 2, shaft.y}, {x + 2, shaft.bottom()}));
        for (double y = shaft.y; y < shaft.bottom() - 1; y += 70)
            lattice.append(line({x, y}, {x + 38, y + 70})).append(line({x + 38, y}, {x, y + 70}));
    }
    const Prop cage{.body = body,
                    .contents = compartment(shaft, mahogany).glow(shaft, lamplight.faded(0.7)),
                    .leaves = {gathered(tube(lattice, 4, brass), shaft.at(0, 0.5), 0.14, 1)},
                    .face = plate,
                    .faceOnLeaf = false};

    const auto call = [power](Mount& mount) {
        // The button that was taken loose stands fitted in its plate, wires out of sight.
        mount.clip.put(Picture().add(pushButton(emerald, brass), {}, 0.74), "oc").at(mount.area.centre());
        mount.clip.put(Picture().glow(around(mount.area.centre(), 120), emerald.light.faded(0.8))).from(mount.first);
        mount.hint = power;
    };
    // The place is the button's head alone, where it goes in, with its cap chalked: the loose button's whole outline,
    // its stem and wires, read at the scene's size as a coil of cable with a plug.
    const Picture buttonPlace = Picture()
                                    .add(hollowFor(pushButton(emerald, brass)), {-4, -10}, 0.8)
                                    .add(chalkedLines(circle({-5, -12}, 21), 3));
    return {cage, inlay(0, 120, buttonPlace), call};
}

Subject descent() {
    const Prop rope{.body = tube(line({0, -160}, {0, 160}), 5, pine)};
    const auto slideDown = [](Mount& mount) {
        const Picture qo = people::figure(people::qo, {.stance = people::Stance::HandsUp, .mood = people::Mood::Happy});
        // Without the shadow at her feet.
        const Picture aloft =
            Picture().within(box({-200, -400, 400, 394}), qo).add(peacockNecklace(), {-62, -226}, 0.8);
        mount.clip.put(aloft).at(Point{-28, 0}, 0.5).move(mount.rest + 8, mount.end - 22, posed({-28, 176}, 0.5));
    };
    return {rope, slideDown};
}

// ---- Machines and cabinets

Subject clockCabinet(const Code& code) {
    const Rect carcass{-230, -166, 460, 326};
    const Rect door{-216, -62, 432, 214};
    Picture body;
    body.add(feet(carcass, 8, brass)).add(timber(carcass, walnut, 3)).add(moulding(carcass, 8, brass));
    // The door over its hours, as its close-up shows it shut.
    body.add(hoursDoor(around({}, 416, 86)), Point{0, -111}).add(hoursSeal(), Point{0, -111});
    // Its door swings in with its clocks still on it, set to the hours that opened it: the front is seen to open,
    // rather than the clocks going with it.
    Picture front = timber(door, oak, 5);
    const Rect bank = around({0, 17}, 418, 140);
    front.dropShadow(box(bank.inset(-8), 10), 3).plate(bank.inset(-8), brass, 10).recess(bank.inset(-3), ebony, 7);
    for (int dial = 0; dial < code.size(); ++dial)
        front.add(dialFace(code.symbol(dial), DialStyle::Form::Knob, brass), bank.cell(dial, 6, 2).centre(),
                  bank.w / 6 / 100);
    const Prop cabinet{.body = body,
                       .contents = compartment(door, peacockBlue.darker()),
                       .leaves = {swingingIn(front, Side::Left)},
                       .face = door,
                       .cavity = door.inset(50, 30)};
    return {cabinet, dials(code, {.form = DialStyle::Form::Knob, .columns = 6})};
}

// The hours stand as their clocks do, behind a little door that lifts on its top hinges. Its plate shows what opens
// it, the cupboard, with no keyhole, since no key is turned here: the door plainly waits for the cupboard and holds
// something. A tap on it lights the plate.
Subject hoursShutter(const Code& code) {
    const Rect window = around({}, 416, 86);
    Picture hours = Picture().recess(window, paper.lighter(), 4);
    for (int dial = 0; dial < code.size(); ++dial) {
        const Rect cell = window.inset(4, 2).cell(dial, 6, 2).inset(2);
        hours.stroke(box(cell, 5), paper.dark, 1.5)
            .text(std::to_string(code.answer[dial]) + ":00", cell.inset(3), {.size = 22, .color = ink});
    }
    const Picture door = hoursDoor(window);
    const Picture seal = hoursSeal();
    const Prop shutter{
        .contents = hours, .leaves = {lifting(door, timber(window, oak.darker(0.35), 6), 10)}, .face = window};
    const auto waits = [seal](Mount& mount) {
        mount.clip.put(seal, waitingName("i12_hit")).at(mount.area.centre()).untouchable();
    };
    return {shutter, waits};
}

Subject switchboard(const Code& code) {
    Prop board = crested(painted(0x56666A), icon("elevator", gold), 360, 240);
    for (const double x : {-110.0, 110.0}) {
        board.body.add(pilotLamp({x, -66}, 20, ruby, true));
        board.contents.add(pilotLamp({x, -66}, 20, emerald, true));
    }
    board.body.add(hazardStripes(around({0, -66}, 130, 26)));
    board.face = {-175, -36, 350, 176};
    return {board, dials(code)};
}

Subject peacockCage(const LevelArt& art) {
    const Picture plate = Picture().plate(around({}, 156, 122), gold, 4).add(pinstripe(around({}, 140, 106), plum));
    // The door is plated on both sides: swung past edge-on it shows the plate's back, not a bare barred door, and the
    // gem set through it shows there too, so that the open door keeps what was fitted to it.
    Prop cage = birdcage(gold, sapphire);
    cage.leaves.front()
        .reverse.add(plate, cage.face.centre())
        .add(Picture().fit(art.picture(featherSymbol), around({}, 84, 84)), cage.face.centre());
    return {cage, over(plate, inlay(0, 100))};
}

Subject cardReader() {
    const Rect pad{-95, -20, 190, 150};
    Prop reader = crested(steel, icon("open-gate", gold), 240, 240);
    reader.body.add(pilotLamp({0, -60}, 20, ruby, true)).recess(pad, silver, 12);
    reader.contents = pilotLamp({0, -60}, 20, emerald, true);
    return {reader, inlay(0, 150).in(pad)};
}

Subject batteryTelevision(const Code& code) {
    const Rect bay = around({160, 92}, 76, 84);
    Prop set = television().showing(clueTrail(code));
    set.body.plate(bay, silver, 8);
    set.faceOnLeaf = false;
    return {set, inlay().in(bay)};
}

Subject jewelTester(const Code& code) {
    static constexpr Rect windows{-205, -96, 410, 76};
    static constexpr Point pad{0, 96};
    Prop tester = crested(ivory.darker(0.1), code.motif, 430, 250);
    for (int place = 0; place < code.size(); ++place) tester.body.recess(windows.cell(place, 5, 1).inset(5), ebony, 8);
    tester.body.plate(around(pad, 170, 92), steel, 14).recess(around(pad, 150, 74), glass.darker(0.55), 10);
    tester.body.plate(around({-152, 96}, 100), iron, 10);
    tester.contents.glow(around(pad, 220, 130), jade.light.faded(0.7));

    const auto run = [code](Mount& mount) {
        bigButton(emerald).draw()(mount);
        // Running, the glass asks for a jewel, any of the five: the chalked place of a bare cut stone, not of one of
        // the pieces, in a hollow of its own, so that it reads as where a thing goes and not as a picture on a screen.
        const Picture stone = icon("cut-diamond", silver);
        mount.clip
            .put(Picture().fit(hollowFor(stone).add(chalkedIcon("cut-diamond")), around(pad + Point{0, 2}, 62)),
                 "asksOnGlass")
            .fadeIn(mount.rest, mount.end);
        for (int place = 0; place < code.size(); ++place) {
            const Picture& jewel = mount.items[jewels[place]];
            const Rect window = windows.cell(place, 5, 1).inset(5);
            const std::string number = std::to_string(place + 1);
            // Under each window, a plate that names the jewel that it reads, until that jewel has been on the glass.
            const Point under = window.centre() + Point{0, 68};
            mount.clip.put(jewelPlate(jewel, number), "asks" + number).at(under, 0.86).fadeIn(mount.rest, mount.end);
            // Once read, the jewel has gone back to the side bar: its place shows it printed on a label under its
            // reading, so that nothing here looks like a second copy of a jewel still held.
            mount.clip.put(jewelLabel(jewel), "tested" + number).at(under).hidden();
            mount.clip
                .put(Picture().recess(window, paper.lighter(), 8).fit(code.symbol(place), window.inset(9)),
                     "reading" + number)
                .hidden();

            ClipArt test(30);
            test.label("s1", 1).label("p1", 2);
            test.put(jewel).at(pad - Point{0, 30}, 1).from(2).move(2, 8, posed(pad, 0.7), Ease::QuadOut);
            test.put(Picture().glow(around({}, 30, 110), white))
                .at(pad - Point{64, 0})
                .from(9)
                .move(9, 19, posed(pad + Point{64, 0}))
                .move(19, 29, posed(pad - Point{64, 0}));
            mount.clip.put(test, "a" + number);
        }
    };
    return {tester, inlay().in(around({-152, 96}, 90)).kept(), Fitting(run).in(around({152, 96}, 90))};
}

// The wall safe that the tested jewels open: a label of each jewel stands over the dial that takes its reading, as
// under the tester's windows, so that the jewels still held are plainly for this safe, which keeps them.
Subject jewelSafe(const Code& code) {
    const auto labelled = [code](Mount& mount) {
        for (int place = 0; place < std::ssize(jewels); ++place)
            mount.clip.put(jewelLabel(mount.items[jewels[place]]))
                .at(mount.area.centre() + Point{-111 + 55.5 * place, -87}, 0.62);
        dials(code).draw()(mount);
    };
    return {props::wallSafe(), labelled};
}

Subject safeWithFolder(const Code& code, const std::vector<Picture>& pages) {
    Subject safe{floorSafe(plum.darker(0.15)), dials(code)};
    for (const Picture& page : pages) {
        const auto leaf = [page](Mount& mount) {
            const Rect area = mount.area;
            Picture open;
            open.dropShadow(box(area, 8))
                .plate(area, painted(0xD2A75C), 8)
                .add(sheet(box(area.inset(12)), paper.lighter()));
            open.within(box(area.inset(22)), Picture().fit(page, area.inset(24)));
            mount.clip.put(
                open.add(ui::roundButton(ui::Sign::Right, 40, ui::Emphasis::Primary), area.at(1, 1) - Point{14, 14}),
                "oc");
        };
        safe.fittings.push_back(Fitting(leaf).in(around({10, 0}, 310, 230)));
    }
    return safe.opensIn(1);
}

// ---- The puzzle caskets

// The wardrobe that hides the stairs opens once the safe's folder has been read to its last page. A plate on its
// door shows that safe, as the clock cabinet's plate shows its cupboard, so that the door that says "not yet" also
// says what comes first; a tap on the door lights the plate.
Subject stairWardrobe(const Material& wood, const Picture& safe) {
    const auto waits = [safe](Mount& mount) {
        const Rect plate = around({}, 60, 60);
        Picture shown = Picture().dropShadow(circle({}, 30), 3).plate(plate, brass, 30);
        shown.fill(circle({}, 23), paper.light).fit(safe, around({0, 1}, 34));
        const double side = std::min(mount.area.w * 0.34, 60.0);
        mount.clip.put(shown, waitingName("folder3_clicked")).at(mount.area.at(0.5, 0.2), side / 60).untouchable();
    };
    return {door(wood, gold), waits};
}

Subject swapCasket() {
    std::vector<Point> places = onACircle(8, 0.395, -90);
    places.insert(places.end(), {{0.37, 0.5}, {0.63, 0.5}});
    const Symbols faces =
        iconSymbols({"lotus", "elephant", "tiger-head", "feather", "cobra"}, {rose, slate, amber, sapphire, emerald});
    return {casket(peacockBlue, 360), tileBoard({.faces = counters(faces, gold), .places = places, .size = 58})};
}

Subject slideCasket() {
    std::vector<Point> places;
    for (int row = 0; const int cells : {6, 5, 4, 3, 2, 1, 2}) {
        for (int cell = 0; cell < cells; ++cell)
            places.push_back({0.5 + (cell - (cells - 1) / 2.0) * 0.165, 0.075 + 0.1417 * row});
        ++row;
    }
    const Symbols faces{gem(ruby, Outline::Heart),
                        gem(emerald, Outline::Square),
                        gem(sapphire, Outline::Round),
                        gem(lemon, Outline::Star),
                        {}};
    return {casket(plum, 390), tileBoard({.faces = faces, .places = places, .size = 40, .ground = plum.darker(0.6)})};
}

Subject ringsCasket() {
    return {casket(painted(0x24408A), 474), ringsBoard};
}

}  // namespace vantorels::levels::qo::level03
