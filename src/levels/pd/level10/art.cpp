// The freighter at anchor by night: her deck stacked with painted containers under the floodlights, the captain's
// cabin in her deckhouse, and the rust-red hold below, where the reefer box hums.
#include "levels/pd/framework/art.h"

#include "art/props/leaves.h"
#include "levels/pd/level10/art.h"
#include "levels/pd/level10/puzzles.h"
#include "levels/pd/level10/room.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/puzzles/art/pair_board.h"
#include "levels/puzzles/art/tile_board.h"

namespace vantorels::levels::pd::level10 {
namespace {

using namespace art;
using ui::Sign;

constexpr Point wayBack{359, 446};

struct Codes {
    Code chest, hatch, crate, power, reefer;
};

// ---- Container codes: the side of a container in its owner's paint, its code stencilled on it in white. The letters
// differ as well as the paint.

// The upright ribs of a container's steel, `pitch` apart, in the shadow of its paint.
Picture corrugations(const Rect& area, const Material& paint, double pitch, double width) {
    Picture ribs;
    for (double x = area.x + pitch; x < area.right() - pitch / 2; x += pitch)
        ribs.stroke(line({x, area.y + 4}, {x, area.bottom() - 4}), paint.dark.faded(0.5), width);
    return ribs;
}

struct Owner {
    std::string_view code;
    Material paint;
};

constexpr Owner owners[] = {
    {"KRV", painted(0xB8352C)}, {"TOL", painted(0x2C5A9A)}, {"MAZ", painted(0x3E7A3A)}, {"HVE", painted(0xD88A2A)},
    {"SPN", painted(0x6A3A7A)}, {"BUX", painted(0x2A8A8A)}, {"ODR", painted(0x8A5A3A)}, {"LYC", painted(0x5A6470)},
};

Picture containerSide(const Owner& owner) {
    Picture side;
    const Rect body{-48, -28, 96, 56};
    side.solid(box(body, 2), owner.paint, 2);
    side.add(corrugations(body, owner.paint, 8, 2));
    side.fill(box({body.x, body.y, body.w, 5}), white.faded(0.18))
        .plate({body.x - 2, body.y - 2, 8, 8}, iron, 1, 1)
        .plate({body.right() - 6, body.y - 2, 8, 8}, iron, 1, 1)
        .plate({body.x - 2, body.bottom() - 6, 8, 8}, iron, 1, 1)
        .plate({body.right() - 6, body.bottom() - 6, 8, 8}, iron, 1, 1)
        .text(std::string(owner.code), {-44, -22, 88, 44},
              {.size = 40, .color = rgb(0xFFFFFF), .face = movie::Face::Mono, .outline = rgb(0x101010)});
    return side;
}

Symbols containerCodes() {
    Symbols codes;
    for (const Owner& owner : owners) codes.push_back(containerSide(owner));
    return codes;
}

Codes codesOf(const LevelArt& art) {
    return {.chest = art.code("zoom9", digits(), icon("life-buoy", rustRed)),
            .hatch = art.code("zoom7", nautical(), icon("cargo-crate", hatchYellow)),
            .crate = art.code("zoom13", clockHands(12), icon("ship-wheel", cabinTeak)),
            .power = sequenceOf(art, "zoom14", numbers(4), icon("snowflake-1", glass)),
            .reefer = art.code("zoom15", containerCodes(), icon("cargo-ship", steel))};
}

// ---- Items

// A seal cutter: short jaws on two long red-gripped arms, for the steel bolt seals of containers.
Picture sealCutterPicture() {
    Picture cutter;
    cutter.dropShadow(svg("M-10-10L60-60L70-50L10 0L70 50L60 60L-10 10z"), 3)
        .stroke(line({-4, -4}, {58, -52}), ink, 12)
        .stroke(line({-4, 4}, {58, 52}), ink, 12)
        .stroke(line({-4, -4}, {58, -52}), steel.base, 8)
        .stroke(line({-4, 4}, {58, 52}), steel.base, 8)
        .stroke(line({30, -28}, {64, -56}), ink, 15)
        .stroke(line({30, 28}, {64, 56}), ink, 15)
        .stroke(line({30, -28}, {64, -56}), ruby.base, 11)
        .stroke(line({30, 28}, {64, 56}), ruby.base, 11)
        .solid(svg("M-4-8L-52-14L-62 0L-52 14L-4 8z"), steel, 2)
        .ball({-4, 0}, 8, iron, 1.5);
    return Picture().add(cutter, {4, 0}, 1, -20);
}

// The ship's logbook, in black boards with a brass corner and her wheel on its cover.
Picture logbookPicture() {
    Picture book;
    book.dropShadow(box({-38, -48, 76, 96}, 4))
        .solid(box({-38, -48, 76, 96}, 4), ebony.lighter(0.15), 1.8)
        .fill(box({-38, -48, 12, 96}), cabinTeak.dark.faded(0.8))
        .icon("ship-wheel", around({6, -4}, 44), brass)
        .solid(box({22, 32, 16, 16}), brass, 1);
    return book;
}

// The stowage plan: a blue sheet folded in three, with the stack's grid on it.
Picture stowagePlanPicture() {
    Picture plan;
    const Rect sheet{-44, -36, 88, 72};
    plan.dropShadow(box(sheet, 2), 3).solid(box(sheet, 2), painted(0x9CC0E8), 1.5);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            plan.stroke(box({-30.0 + column * 20, -26.0 + row * 18, 18, 16}), painted(0x2A4A7A).base, 2);
    plan.stroke(line({-44, -12}, {44, -12}), painted(0x6A90C0).dark.faded(0.4), 1.5);
    return Picture().add(plan, {}, 1, -6);
}

// The crane's lever: a yellow shaft with a black knob and a square foot.
Picture craneLeverPicture() {
    return Picture()
        .dropShadow(svg("M-8 50L-8-40L8-40L8 50z"), 3)
        .column(box({-7, -40, 14, 80}), hatchYellow, 1.8)
        .ball({0, -48}, 15, ebony.lighter(0.2), 1.8)
        .plate({-16, 38, 32, 22}, iron, 2, 1.8);
}

// The hatch wrench: a long T-bar with a square socket.
Picture hatchWrenchPicture() {
    Picture wrench;
    wrench.dropShadow(svg("M-60-8H60V8H-60z"), 3)
        .column(box({-62, -7, 124, 14}, 3), iron, 1.8)
        .column(box({-7, -4, 14, 70}, 2), iron, 1.8)
        .plate({-13, 56, 26, 22}, steel, 3, 1.8)
        .fill(box({-6, 62, 12, 10}), ink);
    return Picture().add(wrench, {0, -16}, 1, 20);
}

// The engineer's card: a white card with a snowflake, for the reefer.
Picture engineCardPicture() {
    Picture card;
    card.dropShadow(box({-40, -28, 80, 56}, 4), 3)
        .solid(box({-40, -28, 80, 56}, 4), marble, 1.5)
        .fill(box({-40, -28, 80, 12}), painted(0x2A8AC0).base)
        .icon("snowflake-1", around({0, 8}, 32), glass.dark);
    return Picture().add(card, {}, 1, 8);
}

// The manifest on its clipboard: typed sheets under a steel clip, a container at its head.
Picture manifestPicture() {
    Picture board;
    board.dropShadow(box({-36, -50, 72, 100}, 4))
        .solid(box({-36, -50, 72, 100}, 4), cabinTeak, 1.8)
        .solid(box({-30, -40, 60, 84}), paper, 1.2);
    for (int row = 0; row < 5; ++row) board.stroke(line({-22, -10 + row * 10.0}, {22, -10 + row * 10.0}), ink, 2);
    board.icon("cargo-ship", around({0, -26}, 26), steel.dark).plate({-16, -56, 32, 14}, steel, 3, 1.5);
    return board;
}

// The reefer's door handle: a long steel bar with a flat grip.
Picture reeferHandlePicture() {
    return Picture()
        .dropShadow(svg("M-8-60H8V60H-8z"), 3)
        .column(box({-6, -64, 12, 128}, 4), steel, 1.8)
        .plate({-14, -20, 28, 44}, ruby, 5, 1.8)
        .ball({0, -64}, 9, steel, 1.5)
        .ball({0, 64}, 9, steel, 1.5);
}

void drawItems(LevelArt& art) {
    art.item(sealCutter, sealCutterPicture());
    art.item(cabinKey, key(brass, Bow::Ring));
    art.item(logbook, logbookPicture());
    art.item(stowagePlan, stowagePlanPicture());
    art.item(craneLever, craneLeverPicture());
    art.item(hatchWrench, hatchWrenchPicture());
    art.item(deskKey, key(silver, Bow::Diamond));
    art.item(engineCard, engineCardPicture());
    art.item(manifest, manifestPicture());
    art.item(reeferHandle, reeferHandlePicture());
}

// ---- The deck

// A floodlight on its pole: a square lamp tipped down, and the cone of white light it throws.
Picture floodlightPole(double height, bool facingLeft) {
    const double lean = facingLeft ? -1 : 1;
    Picture pole;
    pole.column(box({-5, -height, 10, height}), houseWhite.darker(0.3), 1.5)
        .solid(box({-18, -height - 20, 36, 24}, 3), iron, 1.8)
        .fill(box({-14 + lean * 2, -height + 2, 28, 6}), floodlight);
    return pole;
}

Picture floodGlow(Point lamp, double reach) {
    return Picture()
        .glow(around(lamp, 60), floodlight.faded(0.15))
        .glow(around(lamp + Point{0, reach * 0.6}, reach * 1.4, reach), floodlight.faded(0.8));
}

// Stacked containers in the dark beyond the floodlights: tiers of long sides, without doors to open.
Picture containerTiers(double left, double floor, int bays, int tiers, unsigned seed) {
    Picture stack;
    for (int tier = 0; tier < tiers; ++tier)
        for (int bay = 0; bay < bays; ++bay) {
            const Owner& owner = owners[(seed + tier * 3 + bay * 5) % std::size(owners)];
            const Rect side{left + bay * 122.0, floor - (tier + 1) * 52.0, 120, 50};
            stack.solid(box(side, 2), owner.paint.darker(0.25), 1.6);
            stack.add(corrugations(side, owner.paint, 7, 1.5));
            stack.fill(box({side.x, side.y, side.w, 4}), white.faded(0.12))
                .stroke(box(side.inset(2), 1), rustRed.dark.faded(0.35), 1);
        }
    return stack;
}

// The lifebuoy on the deckhouse rail, with the ship's number painted on a board below it.
Prop lifebuoyBoard(const Code& code) {
    Picture body;
    const Rect board{-200, -30, 400, 150};
    body.dropShadow(box(board, 4), 4).plate(board, houseWhite, 4, 2);
    body.add(lifebuoy(), {0, -90}, 2.4).add(rivets(board.inset(8), iron, 3));
    return Prop{.body = body, .face = board.inset(20), .cavity = board.inset(18)}.showing(clueRow(code));
}

// The bosun's store: a short container with a steel bolt seal through its door bars.
Prop storeContainer() {
    const Rect end{-170, -150, 340, 300};
    const Material paint = painted(0x2C5A9A);
    Picture body;
    body.contactShadow({0, 150}, 360).fill(box(end), ink).add(compartment(end.inset(14), iron.darker(0.3)));
    const auto door = [&](double x0) {
        Picture leaf;
        const Rect rect{x0, end.y, end.w / 2, end.h};
        leaf.solid(box(rect), paint, 2.5);
        leaf.add(corrugations(rect, paint, 14, 3));
        for (const double x : {rect.x + 40, rect.right() - 40})
            leaf.add(tube(line({x, rect.y + 4}, {x, rect.bottom() - 4}), 9, steel));
        return leaf;
    };
    Picture left = door(end.x);
    Picture right = door(0);
    right.text("BOSUN", {20, -130, 130, 40}, {.size = 30, .color = white.faded(0.85), .face = movie::Face::Mono});
    return {.body = body,
            .contents = Picture().recess(around({0, 60}, 200, 40), iron.darker(0.2), 2),
            // The seal hangs on the right door's bar, and goes with it.
            .leaves = {swinging(right, Side::Right, iron.darker(0.2)), swinging(left, Side::Left, iron.darker(0.2))},
            .face = around({85, 10}, 140, 120),
            .cavity = around({0, 40}, 220, 120),
            .trim = steel};
}

// The steel bolt seal on the right door's bar: what the cutter bites through.
Picture boltSeal() {
    return Picture()
        .stroke(svg("M-30-30V20Q-30 40 0 40Q30 40 30 20V-30"), ink, 10)
        .stroke(svg("M-30-30V20Q-30 40 0 40Q30 40 30 20V-30"), steel.base, 6)
        .plate({-40, -46, 80, 30}, lemon, 4, 2);
}

// The door of the deckhouse, steel with rounded corners and dogs round its rim.
Prop cabinDoor() {
    const Rect mouth{-100, -160, 200, 320};
    Picture leaf;
    leaf.hitArea(box(mouth, 30))
        .solid(box(mouth, 30), houseWhite, 3)
        .stroke(box(mouth.inset(14), 22), houseWhite.dark, 3);
    for (const double y : {-120.0, 0.0, 120.0}) leaf.plate({82, y - 8, 26, 16}, iron, 4, 1.5);
    leaf.solid(circle({0, -80}, 30), glass, 2.5).stroke(circle({0, -80}, 30), iron.base, 5);
    Picture beyond;
    beyond.fill(box(mouth, 30), downwards(mouth, cabinTeak.base, cabinTeak.dark))
        .add(hangingLantern(40, holdLamp), {0, -150});
    return {.body = Picture().contactShadow({0, 164}, 280).fill(box(mouth, 30), ink),
            .contents = beyond,
            .leaves = {swinging(leaf, Side::Right, houseWhite.darker(0.2))},
            .face = {-60, -10, 120, 120},
            .cavity = mouth.inset(30),
            .trim = brass};
}

// The foot of the stack by the hatch: four container doors side by side, and on each a cargo mark stencilled in a
// white disc, numbered from the left. The doors are the prop; the marks are what is read.
constexpr double markPitch = 104;
constexpr double markRadius = 30;
constexpr double markDrop = 24;  // of the discs' centres below the doors' middle
constexpr Rect markBand{-205, markDrop - markRadius - 14, 410, 2 * markRadius + 14};

Point markAt(int dial) {
    return {(dial - 1.5) * markPitch, 0};
}

Prop stackFoot() {
    Picture body;
    const Rect frame = around({}, 450, 210);
    body.dropShadow(box(frame, 4), 4).plate(frame, hullBlack, 4, 2);
    for (int dial = 0; dial < 4; ++dial) {
        const Owner& owner = owners[(dial * 3 + 1) % std::size(owners)];
        const Rect side = around(markAt(dial), 100, 190);
        body.solid(box(side, 2), owner.paint.darker(0.1), 2);
        body.add(corrugations(side, owner.paint, 9, 2));
        body.add(tube(line({side.x + 14, side.y + 6}, {side.x + 14, side.bottom() - 6}), 5, steel))
            .add(tube(line({side.right() - 14, side.y + 6}, {side.right() - 14, side.bottom() - 6}), 5, steel));
        // The door's number and its stencilled disc are the door's own, and read from across the deck.
        body.ball(markAt(dial) + Point{0, markDrop}, markRadius, marble, 1.5)
            .text(std::to_string(dial + 1), {markAt(dial).x - 22, -90, 44, 34},
                  {.size = 28, .color = white, .face = movie::Face::Mono, .outline = ink});
    }
    // Only the row of marks is read close to: what the deck's copy hazes is that band across the discs.
    return {.body = body, .face = frame.inset(10), .cavity = markBand};
}

// The marks, each in its door's disc, and the badge of the lock that they open, to the left of the row.
Picture stencilledMarks(const Code& code) {
    Picture marks;
    marks.fill(box(markBand), rgb(0, 0));
    for (int dial = 0; dial < code.size(); ++dial)
        marks.fit(code.symbol(dial), around(markAt(dial) + Point{0, markDrop}, 1.5 * markRadius));
    return marks.add(motifBadge(code.motif), Point{markBand.x + 14, markBand.y + 14}, 0.3);
}

// The nine containers of the stack, each in its owner's paint and with its emblem, so that no two differ by paint
// alone.
Symbols stackFaces() {
    constexpr std::string_view emblems[] = {"anchor",      "lighthouse", "sailboat", "compass",  "ship-wheel",
                                            "cargo-crate", "seagull",    "trident",  "life-buoy"};
    Symbols faces;
    for (int tile = 0; tile < 9; ++tile) faces.push_back(containerEnd(owners[tile % 8].paint, emblems[tile]));
    faces[8] = containerEnd(painted(0xC8C4B4), emblems[8]);
    return faces;
}

// Where the stack's board lies on its prop, and where the crane's post stands beside it with its socket for the
// lever and its tool locker.
constexpr Rect stackBoard = around({50, 10}, 280, 280);
constexpr Point leverSocket{-160, 120};
constexpr Rect toolLocker = around({-160, -50}, 96, 150);

// The stack on the foredeck as it stands before the crane can move it: the containers out of their order, lashed to
// the deck, and the crane's yellow post beside them with an empty socket for its lever and a shut tool locker.
Prop craneStack() {
    Picture body;
    const Rect frame = around({0, 20}, 460, 330);
    body.contactShadow({0, 186}, 480)
        .plate(frame, hullBlack.lighter(0.1), 6, 2.5)
        .add(hazardStripes({frame.x, frame.bottom() - 16, frame.w, 16}))
        .add(rivets(frame.inset(6), iron, 3))
        .column(box({-210, -140, 100, 310}, 4), hatchYellow.darker(0.1), 2.5);
    const Symbols faces = stackFaces();
    const Layout start = containerStack().rules().start;
    const double cell = stackBoard.w / 3;
    for (int place = 0; place < 9; ++place)
        body.add(faces[start[place] - 1],
                 Point{stackBoard.x + (place % 3 + 0.5) * cell, stackBoard.y + (place / 3 + 0.5) * cell}, cell / 100);
    Picture inside;
    inside.add(compartment(toolLocker.inset(8), iron.darker(0.3)));
    Picture door;
    // A plain door: a tool drawn on it read as the tool that it wants, beside the lever's place.
    door.solid(box(toolLocker, 4), hatchYellow, 2.5).stroke(box(toolLocker.inset(10), 3), hatchYellow.dark, 2);
    return {.body = body,
            .contents = inside,
            .leaves = {swinging(door, Side::Left, hatchYellow.darker(0.3))},
            .face = frame.inset(18),
            .faceOnLeaf = false,
            .cavity = toolLocker.inset(14),
            .trim = hatchYellow};
}

// The hold's hatch cover: yellow-rimmed steel panels, dogged down with a bolt that takes the wrench. Opened, it is a
// square hole in the deck inside its yellow coaming, the ladder going down into the dark, and the cover tipped up on
// its hinges at the far side, low enough to stand over nothing beside the hatch.
Prop holdHatch() {
    const Rect cover{-220, -120, 440, 240};
    Picture leaf;
    leaf.hitArea(box(cover)).solid(box(cover, 6), deckGreen.lighter(0.1), 3);
    for (const double x : {-110.0, 0.0, 110.0}) leaf.stroke(line({x, cover.y + 6}, {x, cover.bottom() - 6}), ink, 3);
    leaf.stroke(box(cover.inset(4), 6), hatchYellow.base, 6).add(rivets(cover.inset(16), iron, 4));
    // Tipped up, the cover shows its underside: the same green panels and yellow rim, darker for facing away from the
    // floodlights, with its hinges along the foot (its top edge while shut).
    const Rect edge{cover.x, cover.y, cover.w, 46};
    Picture underside;
    underside.solid(box(edge, 6), deckGreen.darker(0.1), 2.5).stroke(box(edge.inset(4), 4), hatchYellow.base, 6);
    for (const double x : {-110.0, 0.0, 110.0}) underside.stroke(line({x, edge.y + 8}, {x, edge.bottom() - 8}), ink, 3);
    for (const double x : {-170.0, 170.0}) underside.plate(around({x, edge.y + 4}, 30, 10), iron, 2, 1.5);
    // The hole: a broad yellow coaming round a shaft that falls away into the dark, its ladder going down.
    const Rect shaft = cover.inset(26);
    Picture below;
    below.solid(box(cover, 6), hatchYellow.darker(0.05), 3)
        .stroke(box(cover.inset(13), 4), hatchYellow.dark, 2)
        .fill(box(shaft, 3), downwards(shaft, rgb(0x1A1C20), rgb(0x020203)))
        .fill(box({shaft.x, shaft.y, shaft.w, 18}), rgb(0x3A3C40))
        .add(ladder(shaft.h + 10, steel), {0, shaft.bottom()})
        .fill(box({shaft.x, shaft.bottom() - 60, shaft.w, 60}),
              downwards({shaft.x, shaft.bottom() - 60, shaft.w, 60}, rgb(0x020203, 0), rgb(0x020203)));
    return {.body = Picture().contactShadow({0, 124}, 460).fill(box(cover), ink),
            .contents = below,
            .leaves = {lifting(leaf, underside, 52)},
            .face = {-200, -100, 400, 200},
            .cavity = cover.inset(30),
            .trim = hatchYellow};
}

// A seaman's toolbox by the hatch coaming, its lid open, where the cutter lies.
Prop deckToolbox() {
    Picture body;
    body.contactShadow({0, 60}, 300);
    // The lid stands open at the back, its inside to us, narrowing as it leans away; before it the box's open top.
    body.solid(svg("M-134-44L-122-112H122L134-44z"), ruby.darker(0.35), 2)
        .stroke(svg("M-122-52L-113-102H113L122-52z"), ruby.darker(0.55).base, 2)
        .solid(svg("M-140-20L-134-44H134L140-20z"), ebony.lighter(0.15), 2);
    body.solid(box({-140, -20, 280, 80}, 4), ruby, 2.5)
        .fill(box({-140, -20, 280, 10}), white.faded(0.2))
        .plate(around({0, -6}, 34, 16), steel, 3);
    return {.body = body, .face = around({0, -30}, 220, 60), .cavity = around({0, -34}, 240, 60)};
}

// The crane: its yellow post and boom over the stack, and its hook on a wire.
Picture crane(Point foot) {
    Picture crane;
    crane.column(box({foot.x - 14, foot.y - 330, 28, 330}), hatchYellow.darker(0.15), 2)
        .add(tube(line(foot + Point{0, -300}, foot + Point{-230, -380}), 16, hatchYellow.darker(0.1)))
        .stroke(line(foot + Point{-220, -376}, foot + Point{-220, -200}), ink, 2)
        .stroke(svg("M" + std::to_string(foot.x - 226) + " " + std::to_string(foot.y - 200) + "q6 14 12 0"), iron.base,
                4);
    return crane;
}

// The deckhouse's portholes: a brass ring bolted round thick glass. The cabin's lamp glows through the glass, drawn
// with the deck's lamps so that the night does not dim it.
constexpr std::array<Point, 2> portholes{Point{28, 172}, Point{68, 172}};
constexpr double portholeRadius = 11;

Picture porthole(Point at) {
    Picture window;
    window.ball(at, portholeRadius + 7, brass.darker(0.15), 2);
    for (int bolt = 0; bolt < 8; ++bolt)
        window.ball(at + polar(portholeRadius + 3.5, bolt * 45.0 + 22.5), 1.6, brass.darker(0.4), 0.8);
    return window.solid(circle(at, portholeRadius), painted(0xF2B860), 2);
}

Picture portholeLight() {
    Picture light;
    for (const Point at : portholes) {
        light.glow(around(at, portholeRadius * 4), rgb(0xFFD890, 0.3))
            .fill(circle(at, portholeRadius - 1), rgb(0xFFD890))
            .fill(circle(at + Point{0, 2}, portholeRadius * 0.55), rgb(0xFFF0C8))
            .stroke(circle(at, portholeRadius - 1.5), brass.darker(0.5).base, 2)
            .add(sheen(circle(at, portholeRadius)));
    }
    return light;
}

// The deckhouse's lit portholes, and her name on its front.
Picture deckhouseDressing() {
    Picture house;
    for (const Point at : portholes) house.add(porthole(at));
    house.text("NORDVIK", {20, 114, 220, 28}, {.size = 22, .color = rustRed.base, .face = movie::Face::Sans})
        .stroke(svg("M30 240q4 60-2 120M180 200q-4 40 2 90"), rustRed.base.faded(0.5), 5);
    return house;
}

void drawDeck(LevelArt& art, const Codes& codes) {
    Exterior deck{
        .sky = Sky::Night,
        .distance = Distance::Sea,
        .ground = {Pattern::TreadPlate, deckGreen.darker(0.2)},
        .facades = {{.finish = {Pattern::Riveted, houseWhite.darker(0.25)},
                     .left = 0,
                     .right = 250,
                     .top = 110,
                     .roof = Roof::Coping,
                     .trim = rustRed}},
        .light = floodlight,
        .lamp = {480, 220},
        .horizon = 300,
        .behind = Picture().add(containerTiers(270, 300, 4, 3, 1)),
        .dressing = Picture()
                        .add(deckhouseDressing())
                        .add(bollard(), {40, 440}, 1.2)
                        .add(floodlightPole(180, true), {300, 300})
                        .add(floodlightPole(200, false), {690, 300})
                        .add(crane({680, 300})),
        .lamps = Picture().add(floodGlow({300, 110}, 160)).add(floodGlow({690, 90}, 180)).add(portholeLight()),
        .openGround = true,
        .seed = 10};
    ScreenArt& scene = art.scene("main3", exterior(deck));

    scene.onWall("zoom4", {125, 250}, 120, {cabinDoor(), keyhole()});
    scene.passage("main2", {125, 250}, Sign::Up, {90, 190, 70, 120});
    art.screen("zoom4").passage("main2", {359, 260}, Sign::Up, {280, 110, 160, 300});
    scene.onWall("zoom2", {212, 170}, 60, lifebuoyBoard(codes.chest));
    scene.onWall("zoom5", {400, 215}, 120, stackFoot().showing(stencilledMarks(codes.hatch)));
    scene.onFloor("zoom6", {590, 430}, 150,
                  Subject(craneStack(), Fitting(inlay(0, 90)).in(around(leverSocket, 90)).kept(),
                          Fitting(tileBoard({.faces = stackFaces(), .columns = 3})).in(stackBoard)));
    scene.onFloor("zoom3", {296, 420}, 110, {storeContainer(), tool(Motion::Cut, boltSeal())});
    scene.onFloor("zoom7", {446, 470}, 130,
                  Subject(holdHatch(), Fitting(inlay(20, 110)).in(around({-120, 40}, 120)).kept(),
                          Fitting(dials(codes.hatch)).in(around({70, 0}, 260, 160))));
    scene.passage("main1", {446, 440}, Sign::Down, {396, 410, 100, 60});
    art.screen("zoom7").passage("main1", {359, 300}, Sign::Down, {250, 200, 220, 180});
    scene.onFloor("zoom1", {150, 460}, 80, deckToolbox());
}

// ---- The captain's cabin

// The captain's sea chest at the foot of his bunk, its lid bound in brass.
Prop seaChest() {
    Prop chest = art::chest(cabinTeak, brass);
    chest.body.icon("anchor", around({0, 80}, 30), brass.base.faded(0.6));
    return chest;
}

// The rack of port cards on the bulkhead, each face down under the ship's flag.
Prop cardRack() {
    return puzzlePanel(cabinTeak.darker(0.2), brass);
}

// The captain's desk top: a blotter, a brass lamp and his logbook.
Prop captainsDesk() {
    const Path top = svg("M-200 40L-170-60H170L200 40z");
    Picture body;
    body.contactShadow({0, 40}, 400)
        .fill(top, cabinTeak.base)
        .stroke(top, ink, 2)
        .fill(svg("M-120 30L-100-40H100L120 30z"), painted(0x6A2A2A).base)
        .fill(svg("M-200 40H200V52H-200z"), cabinTeak.dark.faded(0.7))
        .add(tableLamp(brass), {150, -40}, 1.2);
    return {.body = body, .face = around({-20, -10}, 240, 70), .cavity = around({-20, -10}, 240, 70)};
}

// Framed charts and a barometer on the panelled bulkheads, a bunk with a grey blanket.
Picture cabinDressing() {
    Picture cabin;
    cabin.add(framedView(Distance::Sea, Sky::Dusk, 90, 66), {250, 150})
        .add(framedView(Distance::City, Sky::Night, 70, 56), {470, 140});
    cabin.solid(box({520, 290, 190, 70}, 6), painted(0x6A6E70), 2)
        .solid(box({520, 270, 60, 30}, 8), marble, 1.5)
        .column(box({510, 250, 14, 130}), cabinTeak, 1.5);
    return cabin;
}

void drawCabin(LevelArt& art, const Codes& codes) {
    Interior cabin{.wall = {Pattern::Riveted, painted(0xD8CFB4)},
                   .floor = {Pattern::Carpet, painted(0x2E5A4A)},
                   .ceiling = Ceiling::Beams,
                   .dado = Finish{Pattern::Panelling, cabinTeak.darker(0.1)},
                   .trim = cabinTeak.darker(0.3),
                   .light = holdLamp,
                   .lamp = {330, 170},
                   .gloom = 0.55,
                   .dressing = Picture()
                                   .add(window({.kind = WindowKind::Round,
                                                .width = 70,
                                                .height = 70,
                                                .frame = brass,
                                                .sky = Sky::Night,
                                                .distance = Distance::Sea}),
                                        {110, 160})
                                   .add(cabinDressing()),
                   .lamps = Picture().add(hangingLantern(60, holdLamp), {359, 0}),
                   .seed = 31};
    ScreenArt& scene = art.scene("main2", interior(cabin));

    scene.onWall("zoom10", {360, 220}, 100,
                 {cardRack(), pairBoard(iconSymbols({"anchor", "lighthouse", "sailboat", "compass"},
                                                    {rustRed, steel, painted(0x2C5A9A), hatchYellow}),
                                        4, icon("harbor-dock", brass), cabinTeak.darker(0.3))});
    const std::vector<Surface> top = scene.add(desk(cabinTeak, 230), {200, 470});
    scene.on("zoom8", top[0], 0.3, 110, captainsDesk());
    scene.onFloor("zoom11", {260, 470}, 80, {drawers(cabinTeak, brass), keyhole()});
    scene.onFloor("zoom9", {570, 460}, 130, {seaChest(), dials(codes.chest)});
    scene.passage("main3", wayBack, Sign::Down);
}

// ---- The hold

// The reefer's power panel on the hold's bulkhead, with a lamp that lights when the box has power.
Prop powerPanel() {
    Prop panel = fuseBox(painted(0x6A7A70), steel);
    panel.body.icon("snowflake-1", around({130, -90}, 30), glass.base);
    return panel;
}

// A crate lashed down to the floor of the hold at both corners.
Prop lashedCrate() {
    Prop box = crate(pine.darker(0.1), iron);
    box.body.add(tube(svg("M-178 150L-230 168M178 150L230 168"), 8, hatchYellow.darker(0.2)))
        .ball({-232, 168}, 9, iron, 1.5)
        .ball({232, 168}, 9, iron, 1.5);
    return box;
}

// A pallet at the foot of the ladder, a coil of rope on it: where the engineer dropped his card.
Prop holdPallet() {
    Picture body;
    body.contactShadow({0, 70}, 440);
    for (const double x : {-180.0, -10.0, 160.0}) body.column(box({x - 10, 30, 40, 40}), pine.darker(0.3), 2);
    body.add(planks({-200, -10, 400, 44}, 5, pine.darker(0.1)));
    for (int turn = 0; turn < 4; ++turn)
        body.stroke(ellipse(around({120, -22}, 150 - turn * 26, 44 - turn * 8)), ink, 12)
            .stroke(ellipse(around({120, -22}, 150 - turn * 26, 44 - turn * 8)), painted(0xC8A870).base, 8);
    return {.body = body, .face = around({-80, -10}, 200, 50), .cavity = around({-90, -14}, 180, 40)};
}

// The hold's ribs and the frames of the hull, rust-red, with a shaft of the floodlights down through the hatch.
Picture holdDressing() {
    Picture hold;
    for (const double x : {70.0, 180.0, 540.0, 650.0}) hold.column(box({x - 10, 40, 20, 360}), rustRed.darker(0.2), 2);
    hold.add(lightShaft(200, {300, 400}, floodlight.faded(0.3)), {359, 0})
        .add(ladder(300, iron), {359, 360})
        .add(containerTiers(40, 400, 1, 4, 2))
        .add(containerTiers(556, 400, 1, 3, 5));
    return hold;
}

void drawHold(LevelArt& art, const Codes& codes) {
    Interior hold{.wall = {Pattern::Riveted, rustRed.darker(0.25)},
                  .floor = {Pattern::TreadPlate, iron.darker(0.2)},
                  .ceiling = Ceiling::Pipes,
                  .trim = rustRed.darker(0.4),
                  .light = holdLamp,
                  .lamp = {359, 140},
                  .gloom = 0.65,
                  .dressing = holdDressing(),
                  .seed = 41};
    ScreenArt& scene = art.scene("main1", interior(hold));

    scene.onFloor("zoom15", {470, 420}, 170,
                  Subject(reeferBox(), Fitting(inlay(0, 110)).in(around({-40, 70}, 100, 130)).kept(),
                          Fitting(dials(codes.reefer)).in(around({60, -50}, 250, 120))));
    scene.onWall("zoom14", {230, 200}, 80, {powerPanel(), keyBoard(codes.power, {.columns = 4})});
    scene.onFloor("zoom13", {200, 446}, 120, {lashedCrate(), dials(codes.crate)});
    scene.onFloor("zoom12", {610, 466}, 120, holdPallet());
    // The way back up the ladder, by the foot of the screen as everywhere, and the ladder itself.
    scene.passage("main3", {359, 446}, Sign::Up, {336, 60, 46, 300});

    // A fixed indicator in its steel bezel on a small plate: lit, but nothing to take.
    const Picture lamp = Picture()
                             .plate(around({}, 26, 26), steel.darker(0.2), 4, 1.5)
                             .glow(around({}, 24), rgb(0x8AE0FF, 0.35))
                             .ball({}, 8, steel, 1.2)
                             .ball({}, 5, glass.lighter(0.3), 1);
    scene.extras().put(Picture().add(lamp, {411, 297}, 0.7), "powerlamp").untouchable();
    art.screen("zoom14").extras().put(Picture().add(lamp, {359, 90}, 1.6), "powerlamp").untouchable();
    art.screen("zoom15").extras().put(Picture().add(lamp, {220, 100}, 1.6), "powerlamp").untouchable();
}

// ---- What is read in the hand

// The manifest: the containers loaded at the last port, one under another, numbered, the stowaway's box among them.
Picture manifestSheet(const Code& code) {
    Picture sheet;
    for (int dial = 0; dial < code.size(); ++dial) {
        const double y = -72 + dial * 48.0;
        sheet
            .text(std::to_string(dial + 1) + ".", {-130, y - 20, 40, 40},
                  {.size = 28, .color = ink, .face = movie::Face::Mono})
            .add(code.symbol(dial), Point{-40, y}, 0.85)
            .stroke(line({20, y}, {90, y}), ink.faded(0.35), 3);
    }
    return sheet.add(motifBadge(code.motif), Point{70, -100}, 0.4);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", book(ebony.lighter(0.15), brass).showing(clueSlip(codes.crate)).opened());
    art.view("iner2", note(painted(0x9CC0E8)).showing(art.goal("zoom6")));
    art.view("iner3", note(marble).showing(clueTrail(codes.power)));
    art.view("iner4", note(paper).showing(manifestSheet(codes.reefer)));
}

}  // namespace

Prop reeferBox(bool occupied) {
    const Rect end{-200, -150, 400, 300};
    Picture body;
    body.contactShadow({0, 150}, 420).solid(box(end, 4), marble.darker(0.1), 2.5);
    body.add(louvres({end.x + 16, end.y + 20, 90, 100}, 8, steel));
    body.icon("snowflake-1", around({end.x + 60, end.y + 190}, 60), glass.dark);
    Picture leaf;
    const Rect door{-90, -140, 280, 280};
    leaf.solid(box(door, 3), marble, 2.5);
    leaf.add(corrugations(door, marble, 14, 2));
    Picture inside;
    inside.fill(box(door), downwards(door, rgb(0x8AA8C0), rgb(0x2A3A4A)));
    if (occupied)
        inside.add(people::figure(stowaway, {.stance = people::Stance::Standing, .mood = people::Mood::Worried}),
                   {50, door.bottom() - 6}, 0.42);
    inside.glow(around({50, -20}, 240, 260), rgb(0xE8F6FF, 0.3));
    return {.body = body,
            .contents = inside,
            .leaves = {swinging(leaf, Side::Right, marble.darker(0.3))},
            .face = door.inset(10),
            .cavity = door.inset(20),
            .trim = steel};
}

Picture containerEnd(const Material& paint, std::string_view emblem) {
    Picture end;
    const Rect body{-50, -50, 100, 100};
    end.solid(box(body, 2), paint, 2);
    end.add(corrugations(body, paint, 7, 1.5));
    for (const double x : {-30.0, -12.0, 12.0, 30.0}) end.add(tube(line({x, -46}, {x, 46}), 4, steel));
    end.ball({}, 26, marble, 1.5).icon(emblem, around({}, 38), paint.dark);
    return end;
}

Picture freighterAtAnchor(double scale) {
    Picture ship;
    ship.solid(svg("M-300 0L-280 60H270L310-10z"), hullBlack, 2.5)
        .stroke(svg("M-290 30H290"), rustRed.base, 4)
        .solid(box({-260, -110, 110, 110}), houseWhite, 2)
        .solid(box({-250, -150, 90, 40}), houseWhite.lighter(0.1), 2)
        .column(box({-230, -200, 26, 50}), rustRed, 1.5);
    for (int row = 0; row < 3; ++row)
        for (int window = 0; window < 4; ++window)
            ship.fill(box({-250.0 + window * 24, -96.0 + row * 30, 14, 12}, 2), rgb(0xFFD890, row == 1 ? 0.5 : 0.9));
    for (int bay = 0; bay < 6; ++bay)
        for (int tier = 0; tier < 2; ++tier)
            ship.solid(box({-130.0 + bay * 66, -40.0 - tier * 34, 64, 32}), owners[(bay + tier * 3) % 8].paint, 1.5);
    ship.column(box({250, -160, 10, 160}), hatchYellow, 1.5)
        .glow(around({-200, -130}, 200, 80), floodlight.faded(0.6))
        .glow(around({60, -120}, 300, 100), floodlight.faded(0.6));
    return Picture().add(ship, {}, scale);
}

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes = codesOf(art);
    drawDeck(art, codes);
    drawCabin(art, codes);
    drawHold(art, codes);
    drawInnerViews(art, codes);
    drawCutScenes(art);
    return art.finish(look(), art.screen("main3").still());
}

}  // namespace vantorels::levels::pd::level10
