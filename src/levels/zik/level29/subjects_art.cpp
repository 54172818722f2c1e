#include "levels/zik/level29/subjects_art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/puzzles/art/shift_board.h"
#include "levels/puzzles/art/swap_rule.h"
#include "levels/puzzles/tile_puzzle.h"
#include "levels/zik/level29/room.h"

namespace vantorels::levels::zik::level29 {
namespace {

using namespace art;

// A pyramid and a palm, 100 units to a tile. Tiles are alike exactly where the goal repeats a picture.
Picture pyramidAtNoon() {
    Picture view;
    view.fill(box({0, 0, 500, 500}), rgb(0x3F9BC9));
    view.solid(star({100, 50}, 32, 48, 12), amber, 3).ball({100, 50}, 29, lemon);
    const Picture cloud =
        Picture().outlined(svg("M-26 16a14 14 0 0 1 0-28a20 20 0 0 1 38-4a16 16 0 0 1 14 32z"), white);
    for (const double x : {50.0, 250.0, 350.0}) view.add(cloud, {x, 152});

    const auto tier = [&view](const Rect& area, const Material& rock) {
        view.plate(area, rock).add(louvres({122, area.y, 56, area.h}, 5, rock.lighter(0.3)));
    };
    view.plate({114, 128, 72, 72}, ruby).plate({106, 112, 88, 20}, gold).fill(archway({136, 152, 28, 48}, 14), ink);
    tier({30, 200, 168, 100}, sandstone);
    tier({12, 300, 350, 100}, clay);
    tier({0, 400, 398, 100}, slate);
    view.icon("totem-head", around({66, 250}, 62), jade).icon("sun", around({56, 350}, 66), gold);
    view.icon("snake", around({250, 350}, 70), emerald).icon("fire", around({330, 350}, 54), lemon);
    view.icon("tiger-head", around({50, 450}, 72), amber).icon("frog", around({250, 450}, 72), jade);
    view.icon("parrot-head", around({350, 450}, 72), ruby);

    for (double y = 175; y < 500; y += 25) view.column(tapered({436, y, 28, 25}, -4), oak);
    const Picture frond = Picture().solid(svg("M0 0Q-18-28 0-50Q18-28 0 0z"), emerald);
    for (double angle = -110; angle <= 110; angle += 44) view.add(frond, {450, 166}, 1, angle);
    return view;
}

Picture remoteShell() {
    return Picture().ball({-206, 0}, 16, ruby.darker(0.5)).plate(around({}, 410, 170), steel, 44, 3);
}

void turnOver(Mount& mount) {
    Picture front = remoteShell();
    front.ball({-150, -34}, 21, ruby).ball({-150, 34}, 21, emerald).ball({-62, 0}, 48, silver).ball({-62, 0}, 20, iron);
    front.add(buttons({16, -58, 156, 116}, 3, 3, silver));
    const int edgeOn = (mount.rest + mount.end) / 2;
    mount.clip.put(front).until(edgeOn).move(mount.rest, edgeOn, {.scaleY = 0.1}, Ease::QuadIn);
    mount.clip.put(remoteShell()).at(Pose{.scaleY = 0.1}).from(edgeOn + 1).move(edgeOn, mount.end, {}, Ease::QuadOut);
    mount.acted = mount.end - 1;
}

void slideCoverOff(Mount& mount) {
    const Rect bay = around({20, 0}, 280, 140);
    const Picture cover = Picture()
                              .plate(bay, steel.darker(0.15), 12)
                              .add(louvres(around({110, 0}, 50, 80), 5, steel))
                              .icon("battery-0", around({-10, 0}, 80), ruby);
    mount.clip.put(Picture().recess(bay, iron, 12));
    // The bay shows its places as the cover goes; from then each battery's own place stands in for its one here.
    for (const double x : {-45.0, 85.0})
        emptyPlace(mount.clip, mount.items[battery1]).at(Point{x, 0}, 1.1).until(mount.end);
    mount.clip.put(cover).move(mount.rest, mount.end, {.x = 260, .alpha = 0}).until(mount.end - 1);
    mount.acted = mount.end - 1;
}

void tearIvyDown(Mount& mount) {
    Picture growth;
    for (unsigned layer = 0; layer < 3; ++layer)
        growth.add(ivy(230, 190, foliage.darker(0.1 * (2 - layer)), layer + 3), {0, -30 - 46.0 * layer});
    mount.clip.put(growth).move(mount.rest, mount.end, {.y = 60, .alpha = 0}, Ease::QuadIn).until(mount.end - 1);
}

}  // namespace

Picture goldenIdol() {
    return statuette(gold, "totem-head");
}

Prop handPump() {
    const Material enamel = painted(0xB0402E);
    const Rect trough{-215, 84, 270, 80};
    Picture body;
    body.contactShadow({-20, 164}, 420)
        .add(tube(svg("M70-60H-30Q-70-60-70-14"), 28, enamel))
        .column(box({-90, -20, 40, 14}, 4), brass)
        .column(box({62, -120, 76, 270}), enamel)
        .column(archway({54, -166, 92, 50}, 36), enamel)
        .column(tapered({36, 124, 128, 40}, 18), enamel.darker());
    for (const double y : {-120.0, 60.0}) body.column(box({52, y, 96, 14}, 4), brass);
    body.ball({100, -28}, 62, brass, 2).ball({100, -28}, 54, enamel.lighter());
    const Picture front = planks(trough, 3, driftwood).add(cornerCaps(trough, 24, iron));
    body.add(topOf(trough, 30, ebony));
    const Picture water = Picture()
                              .add(topOf(trough, 24, glass))
                              .column(svg("M-81-6h22l6 78h-34z"), glass, 1)
                              .stroke(ellipse(around({-70, 72}, 90, 12)), white, 2);
    return {.body = body,
            .contents = water,
            .front = front,
            .face = around({100, -28}, 104),
            .cavity = around({-150, 70}, 130, 110)};
}

Prop projector() {
    const Material enamel = painted(0x4A6A72);
    const Rect shell{-150, -24, 280, 170};
    Picture body;
    body.contactShadow({0, 164}, 340).add(feet(shell, 18, rubber));
    for (const Point hub : {Point{-90, -98}, Point{62, -98}}) {
        body.add(tube(line(hub, {hub.x * 0.6, -20}), 12, iron)).ball(hub, 68, silver, 2);
        for (double angle = 0; angle < 360; angle += 72) body.outlined(circle(hub + polar(40, angle), 17), ebony.base);
        body.ball(hub, 10, brass);
    }
    body.roller(box({126, 22, 50, 56}), iron).roller(box({170, 12, 28, 76}, 6), brass);
    body.plate(shell, enamel, 16, 2.5).add(louvres({-132, 50, 80, 76}, 5, enamel));
    body.add(pilotLamp({-92, 14}, 14, emerald, false));
    // The eye that the remote is pointed at, low on the shell's front by the lens.
    body.recess(around({96, 118}, 30, 16), painted(0x5A1020), 5, 1.2);
    const Picture beam = Picture()
                             .fill(polygon({{198, 20}, {330, -50}, {330, 130}, {198, 80}}),
                                   gradient({198, 0}, {330, 0}, lamplight, lamplight.faded(0)))
                             .glow(around({200, 50}, 130), white.faded(0.8));
    return {.body = body,
            .contents = Picture().overlay(beam).add(pilotLamp({-92, 14}, 14, emerald, true)),
            // The remote is set down on the table before it, pointed at its eye: it is not a part of the machine.
            .face = around({240, 128}, 110, 76)};
}

Prop bedSheet(bool lit) {
    const Rect cloth = around({}, 420, 290);
    Picture body;
    body.dropShadow(box(cloth))
        .add(draped(box(cloth, 3), marble.darker(0.35), 7))
        .roller(box({-228, -156, 456, 16}, 8), pine);
    if (lit) body.fill(box(cloth.inset(20, 30), 18), radial({}, 260, white, lamplight));
    return {.body = body, .cavity = cloth.inset(36, 50)};
}

Prop facelessGod() {
    const Material rock = painted(0x7F8A6A);
    const Rect slab{-176, 52, 352, 104};
    Picture body;
    body.contactShadow({0, 168}, 400);
    const Path feather = svg("M0-50Q-30-100 0-128Q30-100 0-50z");
    for (int plume = -3; plume <= 3; ++plume)
        body.add(Picture().solid(feather, plume % 2 == 0 ? jade : clay), {0, -44}, 1, plume * 25);
    body.add(hewn(tapered({-140, 4, 280, 40}, 40), rock, 4))
        .add(bothSides(Picture().ball({78, -28}, 19, gold)))
        .add(hewn(box(around({0, -46}, 136, 148), 44), rock.lighter(0.1), 2))
        .add(hewn(box(slab.inset(-16, -12), 6), rock, 3));
    return {.body = body,
            .contents = compartment(slab, rock),
            .leaves = {sinking(hewn(box(slab), rock.darker(0.15), 5).add(fretwork(slab.inset(20, 34), rock.dark)))},
            .face = around({0, -46}, 130),
            .faceOnLeaf = false,
            .cavity = slab.inset(6)};
}

Subject foldingFan(const Picture& clue) {
    const auto spread = [clue](Mount& mount) {
        constexpr Point pivot{0, 140};
        for (int fold = -6; fold <= 6; ++fold) {
            const Picture blade =
                Picture()
                    .solid(tapered({-4, -100, 8, 122}, -2), mahogany, 1)
                    .solid(sector({}, 84, 290, -5.6, 5.6), fold % 2 == 0 ? paper : paper.darker(0.1), 1)
                    .solid(sector({}, 268, 290, -5.6, 5.6), ruby, 1);
            mount.clip.put(blade).at(pivot, 1, fold).move(mount.rest, mount.end, posed(pivot, 1, fold * 11));
        }
        mount.clip.put(Picture().ball(pivot, 10, gold));
        mount.clip.put(Picture().fit(clue, around({0, -24}, 310, 150))).fadeIn(mount.end - 4, mount.end);
    };
    return {Prop{.body = Picture().hitArea(box(around({0, 8}, 160, 320)))}, spread};
}

// The fittings draw all of it, on a leaf that fades to leave the remote that works.
Subject remoteControl() {
    const Prop remote{.leaves = {fading(Picture().hitArea(box(around({}, 440, 180))))}, .cavity = around({}, 160)};
    const auto battery = [](double x) { return inlay(0, 110).in(around({x, 0}, 130)).kept(); };
    return {remote, Fitting(turnOver).kept(), Fitting(slideCoverOff).kept(), battery(-45), battery(85)};
}

Subject mosaic() {
    const auto board = [](Mount& mount) {
        shiftBoard(byPicture(cutUp(pyramidAtNoon(), 5, 5), mount.puzzle<TilePuzzle>().goal())).draw()(mount);
    };
    return {carvedPanel(), board};
}

Subject animalBox(const Symbols& pieces) {
    constexpr double size = 68;
    const std::vector<Point> places{{0.13, 0.15}, {0.5, 0.15},  {0.87, 0.15}, {0.13, 0.52},
                                    {0.5, 0.52},  {0.87, 0.52}, {0.5, 0.86}};
    // The board starts with these four pieces, and with hollows where the swap will find the other three.
    Prop casket = puzzleBox(painted(0xC9A66B));
    for (const auto& [place, piece] : {std::pair{0, 6}, {2, 5}, {4, 3}, {5, 4}})
        casket.leaves[0].picture.add(pieces[piece], casket.face.at(places[place].x, places[place].y), size / 100);
    return {casket, hollows({places[6], places[1], places[3]}, 0, size),
            tileBoard({.faces = pieces, .places = places, .size = size})};
}

Subject serpentPanel(const Code& code) {
    const Rect sockets{-200, -134, 400, 104};
    const Rect lock{-208, -30, 416, 166};
    Prop panel = carvedPanel(slate.lighter(0.15), silver, 420);
    panel.leaves[0]
        .picture.icon("snake-totem", around(sockets.centre(), 92), jade)
        .add(louvres(around({0, 25}, 380, 56), 4, slate))
        .add(bothSides(fretwork({104, 92, 92, 26}, slate.light)));
    return {panel, hollows({{0.2, 0.5}, {0.8, 0.5}}).in(sockets).kept(),
            dials(code, {.form = DialStyle::Form::Knob}).in(lock)};
}

Subject offeringTable(const Symbols& offerings) {
    Prop table = carvedPanel(clay, gold, 420);
    const Symbols animals = iconSymbols({"sitting-dog", "bear-head", "monkey", "cat"}, {paper, oak, amber, silver});
    const Rect shelf{-200, -128, 400, 130};
    Picture guests;
    for (int index = 0; index < 4; ++index) {
        const Rect niche = shelf.cell(index, 4, 1).inset(5);
        table.leaves[0].picture.solid(archway(niche, 40), jade.darker(0.45));
        // Only eyes show until the table is laid: the hollows do not say who wants what.
        for (const double x : {-13.0, 13.0})
            table.leaves[0]
                .picture.ball(niche.centre() + Point{x, 0}, 7, lemon)
                .ball(niche.centre() + Point{x, 1}, 3, ebony);
        guests.solid(archway(niche, 40), jade.darker(0.45)).add(animals[index], niche.at(0.5, 0.58), 0.8);
    }
    const Rect row{-200, 16, 400, 112};
    const std::vector<Point> places{{0.125, 0.5}, {0.375, 0.5}, {0.625, 0.5}, {0.875, 0.5}};
    const Fitting board = tileBoard({.faces = counters(offerings), .places = places, .size = 82});
    const auto serve = [guests, board, offerings](Mount& mount) {
        mount.clip.put(guests);
        board.draw()(mount);
        addSwapRule(mount.goal, {.tokens = counters(offerings), .track = gold});
    };
    // Each offering is set down where the swap then finds it.
    return {table, hollows({places[1], places[3], places[0], places[2]}).in(row), Fitting(serve).in(row)};
}

Subject sanctumDoor() {
    Prop door = stoneDoor(painted(0x9A9468), gold);
    const people::Acting caught{.stance = people::Stance::HandsUp, .mood = people::Mood::Shocked};
    door.contents.add(people::figure(people::burglar, caught), {-34, 160}, 0.78)
        .glow(around({70, 90}, 170), lamplight)
        .add(goldenIdol(), {70, 108}, 1.1);
    const auto confess = [](Mount& mount) {
        mount.clip.put(speech("thief_gives_up", {95, -140, 230, 110}, {10, -30}), "text1").from(42);
    };
    // The sun turns once round as it settles, and rests with its face upright, as the player holds it.
    return Subject(door, tearIvyDown, inlay(360, 140), Fitting(confess).in(door.cavity)).opensIn(2);
}

}  // namespace vantorels::levels::zik::level29
