// The quarry master of the Vellmar marble works has not come home. Zik finds the yard deserted at dusk, works the old
// gantry crane, the cutting shed and the site office, gets the engine house running again, and opens the powder store
// in the cliff where the master has been locked in.
#include "levels/zik/framework/art.h"

#include <algorithm>

#include "art/kit.h"
#include "art/props/leaves.h"
#include "art/props/parts.h"
#include "levels/puzzles/art/key_board.h"
#include "levels/zik/level10/crane_art.h"
#include "levels/zik/level10/room.h"
#include "levels/zik/level10/room_parts.h"

namespace vantorels::levels::zik::level10 {
namespace {

using namespace art;
using ui::Sign;

constexpr people::Person quarryMaster{.build = people::Build::Heavy,
                                      .hair = people::Hair::Short,
                                      .hairColor = stone,
                                      .whiskers = people::Whiskers::Beard,
                                      .hat = people::Hat::FlatCap,
                                      .hatColor = painted(0x5A4A3A),
                                      .coat = people::Coat::Jersey,
                                      .coatColor = painted(0x8A5A2E),
                                      .trousers = painted(0x3E4450),
                                      .trim = painted(0xC0862E)};

const Material limestone = painted(0xD8CDB4);
const Material quarryRed = painted(0x9A3B26);
const Material signalGreen = painted(0x2F5E4A);
const Material tarpaulin = painted(0x55603F);
const Material shadedStone = limestone.darker(0.3);

struct Codes {
    Code blockLock, hutLock, officeSafe, deskLock, clockLock, engineBox, boxLock;
    Code panel, signals;
};

// ---- Items

// Hemp-coloured, so that the coil on its plate reads as rope and not as a cone of the pines above the pit.
Picture coiledRope() {
    return Picture().add(icon("rope-coil", painted(0xC8A060)), {}, 1, 0);
}

Picture magnetOnRope() {
    // The rope runs straight up from the magnet's crown to a loop, so that the whole reads as a thing on a line.
    const Path line = svg("M0-6V-58");
    Picture hooked;
    hooked.stroke(line, ink, 8).stroke(line, pine.base, 5);
    hooked.stroke(circle({0, -66}, 9), ink, 8).stroke(circle({0, -66}, 9), pine.base, 5);
    hooked.add(items::horseshoeMagnet(), {0, 22}, 0.7);
    return hooked;
}

Picture woodBlock() {
    Picture block;
    block.roller(box({-44, -24, 88, 48}, 8), pine, 2).ball({-44, 0}, 24, pine.lighter(0.1), 2);
    for (const double radius : {18.0, 12.0, 6.0}) block.stroke(circle({-44, 0}, radius), pine.dark.faded(0.6), 1.2);
    return block;
}

// A broad straight blade on a wooden grip, which reads as a knife even small on its plate.
Picture carvingKnife() {
    return Picture().add(icon("bowie-knife", silver), {}, 1, 0);
}

// What the knife makes of the block: a little owl on a plinth, an ornament like the busts of the shed, to keep.
Picture carvedOwl() {
    return Picture().add(monument("barn-owl", pine), {0, 45}, 0.5);
}

Picture emptyBucket() {
    return Picture().add(icon("empty-wood-bucket-handle", oak), {}, 1, 0);
}

// The well's place for it: the bare outline is a mesh bag on a hoop, so its staves, hoops and handle are chalked in.
Picture bucketPlace() {
    return hollowFor(emptyBucket()).add(chalkedIcon("empty-wood-bucket-handle"));
}

// The water of the bucket drawn up from the well, full to overflowing: it stands in a mound above the rim, under the
// handle, and runs over the rim down the staves.
Path waterMound() {
    return svg("M-39-16Q-42-31-29-37Q0-52 29-37Q42-31 39-16Q0-7-39-16Z");
}

Path waterRunning() {
    return svg("M-28-17C-27-6-26 0-26 5A5 5 0 1 0-16 5C-17-1-18-8-18-15Z")
        .append(svg("M10-14C11-8 11-4 11 0A4 4 0 1 0 19 0C19-5 18-9 18-13Z"));
}

Picture brimmingWater(const Material& water) {
    return Picture().solid(waterRunning(), water, 1.5).solid(waterMound(), water, 1.8);
}

// And drips beside them as it is carried.
Picture fallingDrops(const Material& water) {
    const Path drop = svg("M0-13C4-7 6-3 6 1A6 6 0 0 1-6 1C-6-3-4-7 0-13Z");
    const Picture one = Picture().solid(drop, water, 1.5);
    return Picture().add(one, {-47, 8}, 0.8).add(one, {48, 16}, 0.72).add(one, {-43, 28}, 0.6);
}

// The shine on the water's mound.
Path waterShine() {
    return svg("M-22-34Q0-44 20-36");
}

// The same wooden bucket drawn up from the well: its water brims over the rim, so that even small in the side bar it
// is a full bucket, never the empty one.
Picture waterBucket() {
    const Material clear = sapphire.lighter(0.15);
    return Picture()
        .add(icon("full-wood-bucket-handle", oak), {}, 1, 0)
        .add(brimmingWater(clear))
        .add(fallingDrops(clear))
        .stroke(waterShine(), white.faded(0.35), 3);
}

// The basin's place for it, which takes the bucket only with its water: its outline brims as the bucket does, the water
// drawn in its own clear blue over the chalk and dripping beside it, so that it is no place for the empty bucket drawn
// at the well.
Picture fullBucketPlace() {
    const Picture brimming = Picture().add(icon("full-wood-bucket-handle", oak), {}, 1, 0).add(brimmingWater(oak));
    return hollowFor(brimming)
        .add(chalkedIcon("full-wood-bucket-handle"))
        .add(brimmingWater(sapphire))
        .stroke(waterShine(), sapphire.light, 3)
        .add(fallingDrops(sapphire));
}

// The marble ball as carried: the seam round its middle and the little brass clasp on it say that it is a case to be
// opened, not a knob or a disc to be fitted somewhere.
Picture seamedBall() {
    return Picture()
        .add(items::ball(marble))
        .stroke(svg("M-46 0Q0 16 46 0"), ink, 3)
        .plate(around({0, 8}, 16, 12), brass, 3, 1.5);
}

Picture stoneFragment() {
    Picture fragment;
    fragment.solid(polygon({{-40, -30}, {30, -38}, {42, 10}, {10, 36}, {-36, 24}}), limestone, 2);
    return fragment.icon("ouroboros", around({0, -2}, 40), quarryRed);
}

Picture signalCard() {
    Picture card;
    card.dropShadow(box(around({}, 70, 92), 6)).plate(around({}, 70, 92), paper, 6, 1.5);
    card.plate(around({0, -30}, 56, 18), signalGreen, 3, 1).icon("lightning-branches", around({0, 12}, 44), amber);
    return card;
}

Picture switchPlatePicture() {
    Picture plateFace;
    plateFace.plate(around({}, 92, 60), steel, 6, 1.8);
    for (int number = 0; number < switchCount; ++number)
        plateFace.plate({-38.0 + 16 * number, -10, 10, 20}, iron, 2, 1);
    return plateFace;
}

Picture brassPlate() {
    Picture disc;
    disc.plate(around({}, 84, 56), brass, 10, 2).plate(around({}, 66, 38), brass.lighter(0.15), 6, 1);
    return disc.icon("gem-pendant", around({}, 30), ruby);
}

Picture signalButton() {
    return pushButton(signalGreen, brass);
}

// The badges of the two locks whose codes are read off other things: the engine house strongbox, with a sun of its
// weather dials on its door, and the shed's fuse box, whose counter shows the code once it has run.
Picture weatherBoxBadge() {
    return Picture()
        .fit(strongbox(iron, steel).closed(), around({}, 100))
        .add(icon("heraldic-sun", amber), {0, 6}, 0.36, 0);
}

Picture fuseBoxBadge() {
    return Picture().fit(fuseBox(painted(0x6E7A5E), steel).closed(), around({}, 100));
}

void drawItems(LevelArt& art) {
    art.item(rope, coiledRope());
    art.item(magnet, items::horseshoeMagnet());
    art.item(hookedMagnet, magnetOnRope());
    art.item(lever, items::lever(quarryRed));
    art.item(woodBox, smallBox(walnut, brass));
    art.item(craneKey, key(steel, Bow::Ring));
    art.item(panelKey, key(brass, Bow::Trefoil));
    art.item(storeKey, key(iron, Bow::Crown));
    art.item(ballKey, key(gold, Bow::Heart));
    art.item(wellBucket, emptyBucket());
    art.item(bucket, waterBucket());
    art.item(wedge, carvingKnife());
    art.item(limeLog, woodBlock());
    art.item(carving, carvedOwl());
    art.items({weight8, weight10, weight16, weight23, weight24}, weight(iron));
    art.item(cluePaper, paperScrap(paper, "crane"));
    art.item(ball, seamedBall());
    art.item(chisel, Picture().add(icon("chisel", steel), {}, 1, 0));
    art.item(tileHalf, stoneFragment());
    art.item(switchPlate, switchPlatePicture());
    art.item(plier, Picture().add(icon("pincers", steel), {}, 1, 0));
    art.item(button, signalButton());
    art.item(fuse, items::fuse(amber));
    art.item(plate, brassPlate());
    art.item(boardCard, signalCard());
}

// ---- Props of this level's own

// A drain in the yard, too deep to reach into, with the crane's lever lying at its bottom. The magnet let down on its
// rope draws the lever up to the grate, where it can be taken, and nothing is left below.
Subject drain() {
    const Rect grating = around({0, 20}, 280, 150);
    Prop shaft{.face = grating.inset(60, 30), .faceOnLeaf = false, .cavity = grating.inset(40, 24)};
    shaft.body.plate(grating.inset(-20), fieldstone, 14, 2.5).recess(grating, ebony, 8);
    shaft.body.fill(box(grating.inset(6), 6), ebony.base.faded(0.45));
    for (double x = grating.x + 24; x < grating.right(); x += 34)
        shaft.front.column(box({x - 4, grating.y, 8, grating.h}), iron, 1.5);
    const auto drawnUp = [bars = shaft.front, cavity = shaft.cavity](Mount& mount) {
        const Picture& hooked = mount.items[hookedMagnet];
        const Picture& lying = mount.items[lever];
        mount.hint = hooked;
        const Pose hung = posed(mount.area.centre(), std::min({mount.area.w * 0.92, mount.area.h * 0.92, 120.0}) / 100);
        const Pose below = posed(mount.area.centre() + Point{30, 30}, 0.55, 20);
        const Pose held = posed(hung.position() + Point{0, 40 * hung.scaleY}, 0.55, 0);
        const int in = mount.first + std::min(8, (mount.acted - mount.first) / 2 + 1);
        const int caught = (in + mount.acted) / 2;

        // Behind the grate until the magnet comes down to it.
        mount.clip.put(lying).at(below).until(in - 1);
        mount.clip.put(bars).until(in - 1);
        emptyPlace(mount.clip, hooked).at(hung).until(in);
        mount.mark = Picture().add(hollowFor(hooked), hung);

        Pose lowered = hung;
        lowered.y -= 40;
        lowered.alpha = 0;
        Pose gone = hung;
        gone.y -= 30;
        gone.alpha = 0;
        mount.clip.put(hooked)
            .at(lowered)
            .from(mount.first)
            .move(mount.first, in, hung, Ease::QuadOut)
            .move(caught, mount.acted, gone, Ease::QuadIn)
            .until(mount.acted);
        mount.clip.put(lying)
            .at(below)
            .from(in)
            .move(in, caught, held, Ease::BackOut)
            .move(caught, mount.acted, rewardPose(cavity, 0, 1), Ease::QuadInOut)
            .until(mount.acted);
    };
    return Subject(shaft, Fitting(drawnUp));
}

// The yard's well, whose own pail has gone: the player's bucket is hung on its rope, sinks out of sight and is wound
// up again full.
Subject wellForTheBucket() {
    Prop wellHead = well(fieldstone, clay);
    wellHead.contents = {};
    const auto lowered = [](Mount& mount) {
        const Picture& empty = mount.items[wellBucket];
        mount.hint = empty;
        const Pose hung = rewardPose(mount.area, 0, 1);
        const int in = mount.first + (mount.acted - mount.first) / 3;
        const int sunk = mount.first + 2 * (mount.acted - mount.first) / 3;
        Pose held = hung;
        held.y -= 30;
        held.scaleX *= 1.15;
        held.scaleY *= 1.15;
        Pose down = hung;
        down.y += 90;
        down.alpha = 0;
        mount.clip.put(bucketPlace(), std::string(emptyPlaceName)).at(hung).until(in);
        mount.mark = Picture().add(bucketPlace(), hung);
        mount.clip.put(empty)
            .at(held)
            .from(mount.first)
            .move(mount.first, in, hung, Ease::QuadOut)
            .move(in, sunk, down, Ease::QuadIn)
            .until(sunk);
        mount.clip.put(mount.items[bucket])
            .at(down)
            .from(sunk)
            .move(sunk, mount.acted, hung, Ease::QuadOut)
            .until(mount.acted);
    };
    return Subject(wellHead, Fitting(lowered).in(wellHead.cavity));
}

// The winch of the shed: a stone disc on a shaft, with a socket for its lever and five numbered stops.
Prop winchStand() {
    Prop stand{.face = around({0, -10}, 220, 220), .faceOnLeaf = false, .cavity = around({0, -10}, 150)};
    stand.body.plate({-150, -150, 300, 290}, oak, 10, 2.5).add(feet({-150, -150, 300, 290}, 6, iron));
    stand.body.plate({-130, -130, 260, 250}, oak.darker(0.15), 6, 1.5);
    return stand;
}

// The office's wall fountain: a carved slab whose missing corner holds its spout, and a basin beneath it. The
// fountain has long run dry, so the basin is filled by hand.
Prop fountain() {
    Prop wellHeadPicture{.face = around({60, -100}, 120, 90), .faceOnLeaf = false, .cavity = around({0, 95}, 220, 60)};
    Picture& body = wellHeadPicture.body;
    body.plate({-150, -170, 300, 200}, limestone, 14, 2.5)
        .plate({-130, -150, 260, 160}, limestone.darker(0.08), 10, 1.5);
    body.icon("ouroboros", around({-50, -80}, 90), limestone.darker(0.3));
    body.plate({-16, 0, 32, 30}, limestone.darker(0.2), 4, 1.5);
    body.solid(svg("M-200 40H200L180 150Q0 175-180 150Z"), limestone, 2.5);
    body.fill(svg("M-170 58H170L158 132Q0 150-158 132Z"), stone.darker(0.45).base);
    wellHeadPicture.contents.fill(svg("M-160 78H160L152 130Q0 146-152 130Z"), sapphire.base.faded(0.8));
    return wellHeadPicture;
}

// A patch of fresh plaster on the engine house wall, hiding what was walled up behind it.
Prop plasterPatch() {
    const Rect patch = around({}, 300, 200);
    Prop wall{.face = patch.inset(60, 40), .cavity = patch.inset(40, 30)};
    wall.body.add(texture({Pattern::Brick, redBrick}, patch.inset(-30)));
    wall.body.recess(patch.inset(-4), ebony, 4);
    // Cracked across, where it has dried, so that it reads as something that a blow would break.
    const Path cracks = polyline({patch.at(0.08, 0.3), patch.at(0.3, 0.42), patch.at(0.46, 0.36), patch.at(0.62, 0.58),
                                  patch.at(0.9, 0.64)})
                            .append(polyline({patch.at(0.46, 0.36), patch.at(0.52, 0.12)}))
                            .append(polyline({patch.at(0.62, 0.58), patch.at(0.56, 0.88)}));
    Picture plaster;
    plaster.plate(patch, marble.darker(0.1), 12, 2).stroke(cracks, ink.faded(0.75), 3);
    wall.leaves.push_back({.picture = plaster, .open = {.alpha = 0}});
    return wall;
}

// The bucket of well water, brought to the basin: it tips over it, empties itself and is carried off again, so that
// nothing is left hanging there mid-pour.
Fitting pouredIntoTheBasin() {
    return [](Mount& mount) {
        const Picture& full = mount.items[bucket];
        mount.hint = full;
        const Pose place =
            posed(mount.area.centre(), std::min({mount.area.w * 0.92, mount.area.h * 0.92, 110.0}) / 100);
        const int in = mount.first + std::min(8, (mount.acted - mount.first) / 2 + 1);
        mount.acted = std::max(mount.acted, in + 14);
        const int poured = (in + mount.acted) / 2;
        const Picture hollow = fullBucketPlace();
        mount.clip.put(hollow, std::string(emptyPlaceName)).at(place).until(in);
        mount.mark = Picture().add(hollow, place);
        Pose held = place;
        held.y -= 8 * place.scaleY;
        Pose tipped = place;
        tipped.rotation += 35;
        Pose gone = tipped;
        gone.y -= 50 * place.scaleY;
        gone.alpha = 0;
        mount.clip.put(full)
            .at(held)
            .from(mount.first)
            .move(mount.first, in, place, Ease::QuadOut)
            .move(in, poured, tipped, Ease::QuadInOut)
            .move(poured, mount.acted, gone, Ease::QuadIn)
            .until(mount.acted);
    };
}

// The marble ball, large, with the fine seam round its middle where its two halves meet; a tap parts them, the upper
// lifting away, and what it holds lies in the lower.
Prop splitBall() {
    const Picture whole = Picture().add(items::ball(marble), {}, 3);
    const Rect bounds = whole.bounds();
    const double seam = bounds.centre().y;
    const double radius = bounds.w / 2 - 6;
    const Path upper = box({bounds.x - 10, bounds.y - 10, bounds.w + 20, seam - bounds.y + 10});
    const Path lower = box({bounds.x - 10, seam, bounds.w + 20, bounds.bottom() - seam + 10});
    // The lower half is a bowl: its hollow, seen from a little above, shows once the upper half has gone.
    Prop halves{.body = Picture().within(lower, whole),
                .face = around({0, 10}, 200, 120),
                .cavity = around({0, seam - 8}, radius * 1.2, 44)};
    halves.body.solid(ellipse(around({0, seam - 2}, radius * 2, 40)), marble.darker(0.45), 2)
        .fill(ellipse(around({0, seam + 2}, radius * 1.8, 30)), marble.darker(0.6).base);
    Picture cap = Picture().within(upper, whole);
    cap.stroke(line({bounds.x + 8, seam}, {bounds.right() - 8, seam}), ink, 3);
    halves.leaves.push_back(
        {.picture = cap, .hinge = {bounds.right(), seam}, .open = {.x = 40, .y = -90, .rotation = 35}});
    return halves;
}

// The signal board of the engine house: two small test buttons with their lamps, and the big one that throws it.
void drawSignalBoard(Mount& mount) {
    const Rect face = mount.area;
    for (int lamp = 1; lamp <= 2; ++lamp) {
        const Point at = face.at(0.25 + 0.5 * (lamp - 1), 0.3);
        ClipArt light(12);
        light.put(Picture().ball({}, 18, iron, 2));
        light.put(Picture().glow(around({}, 60), amber.light).ball({}, 16, amber, 1.5)).during(2, 11);
        mount.clip.put(light, "q" + std::to_string(lamp)).at(at);
        mount.clip
            .put(Picture().dropShadow(circle({}, 24), 3).ball({}, 24, brass, 2).ball({}, 17, signalGreen, 1.5),
                 "b" + std::to_string(lamp))
            .at(at + Point{0, 70})
            .until(mount.rest);
    }
    const Point bigAt = face.at(0.5, 0.55);
    mount.clip.put(Picture().dropShadow(circle({}, 40), 4).ball({}, 40, brass, 2).ball({}, 30, ruby, 2), "b3")
        .at(bigAt)
        .until(mount.rest);
    mount.clip.put(Picture().ball({}, 40, brass, 2).ball({}, 27, ruby.darker(0.3), 2)).at(bigAt).from(mount.first);
    mount.hint = tapHint(Picture().ball({}, 40, brass, 2).ball({}, 30, ruby, 2));
}

// Five switches on the plate, each springing back; a lamp over each stays lit once it has been thrown.
void drawSwitches(Mount& mount, const Code& code) {
    const Rect face = mount.area;
    for (int number = 1; number <= switchCount; ++number) {
        const Point at = face.at((number - 0.5) / switchCount, 0.62);
        ClipArt lever(2);
        lever.put(Picture().plate(around({0, -16}, 16, 40), iron, 4, 1.5).ball({0, -36}, 10, ruby, 1.5)).on(1);
        lever.put(Picture().plate(around({0, 16}, 16, 40), iron, 4, 1.5).ball({0, 36}, 10, ruby, 1.5)).on(2);
        lever.put(Picture().hitArea(box(around({}, 56, 100))));
        mount.clip.put(Picture().plate(around({}, 40, 96), steel.darker(0.2), 8, 1.5)).at(at);
        mount.clip.put(lever, switchName(number)).at(at);
        mount.clip.put(Picture().ball({}, 12, iron, 1.5)).at(at + Point{0, -80});
        mount.clip.put(Picture().glow(around({}, 50), lemon.light).ball({}, 11, lemon, 1.5), switchLamp(number))
            .at(at + Point{0, -80});
    }
    // The code shows the moment the fifth lamp lights, while the plate stays live.
    mount.clip.put(Picture().fit(clueRow(code), around({}, 300, 60)), switchCode).at(face.at(0.5, 0.1));
    mount.hint = lookHint(Picture().ball({}, 12, lemon, 1.5));
}

// The winch: phase two of its stand. A disc with a window turns a fifth round at each pull on the lever, and the code
// shows in the window when it comes round under the mark.
void drawWinch(Mount& mount, const Code& code) {
    const Point centre = mount.area.centre();
    std::vector<Picture> faces;
    for (int position = 1; position <= winchPositions; ++position) {
        Picture disc;
        disc.ball({}, 96, limestone, 2.5);
        // The window turns with the disc, so that it clears the hub wherever it stands.
        const Rect window = around({0, -54}, 92, 56);
        Picture turned = Picture().recess(window, ebony, 8);
        if (position == winchPositions)
            turned.plate(window.inset(2), paper, 6, 1).fit(clueRow(code), window.inset(4, 5));
        disc.add(turned, {}, 1, 72.0 * (position - winchPositions)).ball({}, 24, iron, 2);
        faces.push_back(disc);
    }
    mount.clip.put(flipbook(faces), winchDisc).at(centre);
    mount.clip.put(Picture().solid(svg("M-8-112L8-112L0-98Z"), ruby, 1.5)).at(centre);
    // One lever for each stop, at the same place: the board shows the one of the stop that the disc stands at. Until
    // it does, as the lever is being set, only the first shows, so that a pull made meanwhile is on the lever that
    // stays.
    for (int hit = 1; hit <= winchPositions; ++hit) {
        Layer lever = mount.clip.put(
            Picture().add(items::lever(quarryRed), {}, 0.8, 90).hitArea(box(around({}, 90, 70))), winchHit(hit));
        lever.at(centre + Point{130, 40});
        if (hit > 1) lever.hidden();
    }
    mount.hint = lookHint(Picture().fit(clueRow(code), around({}, 140, 60)));
}

// The message screen of the shed: a monitor that, when tapped, shows the panel's ten presses one after another. A red
// lamp by its knobs says that it has power and is only switched off, and a tap anywhere on the set turns it on.
Subject messageScreen(const Code& panel) {
    Prop monitor = television(iron, steel);
    monitor.faceOnLeaf = false;
    monitor.body.add(pilotLamp({162, 30}, 6, ruby, true));
    const auto show = [panel, screenArea = monitor.face, set = monitor.body.bounds()](Mount& mount) {
        mount.clip.put(Picture().plate(screenArea, signalGreen.darker(0.4), 6, 1)).from(mount.first);
        // One press after another, each staying in its place, so that the whole order stands at the end.
        const int presses = panel.size();
        const int each = (mount.end - mount.first) / (presses + 2);
        const Rect grid = screenArea.inset(14, 12);
        const auto tileAt = [&grid](int press) {
            const Rect cell = grid.cell(press, 5, 2);
            return around(cell.centre(), std::min(cell.w, cell.h) - 8);
        };
        const auto pressed = [&panel](int press, const Rect& tile) {
            return Picture().plate(tile, paper, 5, 1.5).fit(panel.symbol(press), tile.inset(5));
        };
        // Once watched, the whole message stays lit on the glass.
        Picture message = Picture().plate(screenArea, signalGreen.darker(0.4), 6, 1);
        for (int press = 0; press < presses; ++press) message.add(pressed(press, tileAt(press)));
        mount.clip.put(message, std::string(messageShown)).on(mount.rest);
        for (int press = 0; press < presses; ++press) {
            const Rect tile = tileAt(press);
            // Every press has its dim place on the glass from the first, so that one who looks in early sees how
            // many are still to come.
            mount.clip
                .put(
                    Picture().recess(tile, signalGreen.darker(0.6), 5).stroke(box(tile, 5), paper.base.faded(0.7), 1.5))
                .from(mount.first);
            mount.clip.put(pressed(press, tile)).fadeIn(mount.first + press * each, mount.first + press * each + 6);
        }
        // The glass only lights up as the message ends.
        mount.acted = mount.end - 2;
        mount.clip.put(Picture().hitArea(box(set)), "screen1").on(mount.rest);
        mount.hint = tapHint(Picture().recess(around({}, 120, 80), ebony, 6));
    };
    return {monitor, show};
}

// The fuse's place in its holder: a bare outline of glass between wider caps reads as a bone, so the caps' edges and
// the wire inside are chalked in, slanted as the fuse lies.
Picture fusePlace() {
    const Path lines = svg("M-15-30H15M-15 30H15M0-30V-16l-6 5l12 7l-12 7l6 5V30");
    return hollowFor(items::fuse(amber)).add(chalkedLines(lines, 4), {}, 1, 45);
}

// A fuse box with a cover to lift, a fuse holder, a run button and a counter that keeps the last run's reading.
Subject fuseCabinet(const Code& clock) {
    Prop cabinetProp = fuseBox(painted(0x6E7A5E), steel);
    const Rect inside = cabinetProp.cavity;
    const auto display = [clock, inside](Mount& mount) {
        const Picture runButton = Picture()
                                      .dropShadow(circle({}, 24), 3)
                                      .ball({}, 24, steel, 2)
                                      .ball({}, 17, ruby, 1.5)
                                      .fill(svg("M-5-8L8 0L-5 8z"), white);
        mount.clip.put(runButton, "btn").at(inside.at(0.78, 0.66));
        mount.clip
            .put(Picture().recess(around({}, 200, 56), ebony, 6).fit(clueRow(clock), around({}, 190, 46)), fuseDisplay)
            .at(inside.at(0.5, 0.16));
        mount.hint = tapHint(runButton);
    };
    return Subject(cabinetProp, bigButton(steel), inlay(0, 80, fusePlace()).in(around(inside.at(0.3, 0.64), 90)).kept(),
                   display)
        .opensIn(1);
}

// The office panel: keyed in, its screen lights on the key of the engine house chest, which is lashed down behind
// the glass with a cord knotted to two rings, so that it wants cutting free.
Subject officePanel(const Code& panel) {
    const Fitting lashed = [](Mount& mount) {
        mount.clip.put(mount.items[panelKey]).at(rewardPose(mount.area, 0, 1)).until(mount.end - 1);
        // The cord runs from corner to corner, through a ring at each end. The pincers' outline, their jaws and
        // handles chalked in, stands over the knot: a bare outline there, small on the busy knot, read as a blade.
        const Picture tied = ropes();
        const Picture cord = Picture().add(tied).add(
            Picture().add(hollowFor(icon("pincers", steel))).add(chalkedIcon("pincers")), {0, -6}, 0.8, -45);
        const Rect span = tied.bounds().inset(6);
        Picture rings;
        for (const Point end : {span.at(0, 0), span.at(1, 0), span.at(0, 1), span.at(1, 1)})
            rings.stroke(circle(end, 10), ink, 7).stroke(circle(end, 10), steel.base, 4);
        mount.clip.put(rings).at(fitting(cord.bounds(), mount.area));
        tool(Motion::Cut, cord).draw()(mount);
    };
    return Subject(keypad(steel), keyBoard(panel, {.columns = 4}), Fitting(lashed).kept()).opensIn(1);
}

// The powder store: an iron gate in the rock with a padlock on it, and behind it the quarry master, who stands up
// and thanks Zik once the gate has gone.
Subject powderStore() {
    const Prop grille = gate(iron.darker(0.2), fieldstone);
    const Prop store{.body = grille.body,
                     .contents = grille.contents,
                     .front = grille.front,
                     .face = grille.face,
                     .cavity = grille.cavity};
    const auto rescue = [grille](Mount& mount) {
        using enum people::Stance;
        const int gone = mount.acted + 12;
        const Point foot = grille.cavity.at(0.5, 1) + Point{0, 10};
        mount.clip.put(people::figure(quarryMaster, {.stance = TiedToChair, .mood = people::Mood::Worried}))
            .at(foot, 0.62)
            .until(gone);
        mount.clip.put(grille.leaves.front().picture).fadeOut(mount.acted, gone);

        const Rect lock = around(mount.area.centre(), 70, 90);
        Picture padlock;
        padlock.stroke(arc(lock.at(0.5, 0.3), 22, 180, 360), steel.dark, 12)
            .stroke(arc(lock.at(0.5, 0.3), 22, 180, 360), steel.base, 7);
        padlock.plate({lock.x, lock.y + 26, lock.w, lock.h - 26}, brass, 10, 2);
        padlock.fill(
            circle(lock.at(0.5, 0.55), 7)
                .append(polygon({lock.at(0.46, 0.58), lock.at(0.54, 0.58), lock.at(0.58, 0.72), lock.at(0.42, 0.72)})),
            ink);
        padlock.outlined(circle(lock.at(0.5, 0.88), 12), paper.light, 1)
            .fit(mount.items[storeKey], around(lock.at(0.5, 0.88), 18));
        mount.clip.put(padlock).fadeOut(mount.acted, gone);
        mount.clip.put(mount.items[storeKey])
            .at(lock.at(0.5, 0.2), 0.9)
            .from(mount.first)
            .move(mount.first, mount.acted, posed(lock.at(0.5, 0.6), 0.7, 90), Ease::QuadOut)
            .fadeOut(mount.acted, gone);

        mount.clip.put(people::figure(quarryMaster, {.stance = HandsUp, .mood = people::Mood::Happy}))
            .at(foot + Point{0, 20}, 0.75)
            .fadeIn(gone, gone + 6);
        mount.clip.put(speech("rescued", {-230, -175, 220, 84}, {-60, -70}), "txt1").fadeIn(gone + 10, gone + 18);
        mount.clip.put(speech("mystery_solved", {40, -175, 200, 70}, {70, -70})).fadeIn(gone + 26, gone + 34);
        mount.hint = bringHint(mount.items[storeKey], Picture().add(padlock));
    };
    return Subject(store, rescue);
}

// ---- Scenes

// The office's back door, out to the cliff path: shutters barred from outside, which swing open as the quarry master
// comes back down from the powder store.
Prop backShutters() {
    const Rect opening = around({0, -20}, 120, 150);
    Prop shutters{.body = Picture().plate(opening.inset(-10), oak.darker(0.35), 4, 2),
                  .face = opening.inset(20),
                  .cavity = opening.inset(20)};
    shutters.body.within(box(opening), landscape(Sky::Dusk, Distance::Mountains, opening, 10))
        .glow(around(opening.at(0.5, 0.85), 90, 40), firelight);
    // A stone lintel and sill, so that it reads as a window put to use as a door onto the cliff path.
    shutters.front.plate({opening.x - 18, opening.y - 24, opening.w + 36, 16}, limestone.darker(0.1), 2, 1.5)
        .plate({opening.x - 18, opening.bottom() + 8, opening.w + 36, 14}, limestone.darker(0.1), 2, 1.5);
    for (const bool left : {true, false}) {
        const Rect half = left ? Rect{opening.x, opening.y, opening.w / 2, opening.h}
                               : Rect{opening.x + opening.w / 2, opening.y, opening.w / 2, opening.h};
        Picture leaf;
        leaf.plate(half, oak.darker(0.15), 2, 1.5);
        Path boards;
        for (double x = half.x + 15; x < half.right(); x += 15)
            boards.append(line({x, half.y + 4}, {x, half.bottom() - 4}));
        leaf.stroke(boards, oak.dark.faded(0.6), 1.2)
            .stroke(polyline({half.at(0.1, 0.12), half.at(0.9, 0.12), half.at(0.1, 0.88), half.at(0.9, 0.88)}),
                    oak.dark, 4);
        shutters.leaves.push_back(gathered(leaf, left ? half.at(0, 0.5) : half.at(1, 0.5), 0.15, 1));
    }
    return shutters;
}

// What a close-up shows beside its subject, so that each keeps the look of its place.
Place withCloseUpSides(Place place, const Picture& sides) {
    for (Picture* backdrop : {&place.wall, &place.ground, &place.shelf}) backdrop->add(sides);
    return place;
}

// The quarry's own plan of its pits, framed under glass: terraces stepping down to the water at the bottom.
Picture pitPlan(const Rect& area) {
    Picture plan;
    plan.fill(box(area), limestone.light);
    for (int step = 0; step < 5; ++step) {
        const Rect terrace = around(area.centre() + Point{6.0 * step, 3.0 * step}, area.w * (0.9 - 0.16 * step),
                                    area.h * (0.86 - 0.15 * step));
        plan.fill(ellipse(terrace), limestone.darker(0.06 * step).base)
            .stroke(ellipse(terrace), limestone.dark.faded(0.8), 1.2);
    }
    plan.fill(ellipse(around(area.centre() + Point{26, 14}, area.w * 0.16, area.h * 0.12)), sapphire.base.faded(0.7));
    return plan;
}

// The pit below the yard: terraces of white stone cut down to a pool, with a derrick at the rim.
Place quarryPit() {
    Picture dressing;
    for (int step = 0; step < 5; ++step) {
        const double y = 250 + 44.0 * step;
        const double inset = 40 + 62.0 * step;
        dressing.plate({inset, y, 718 - 2 * inset, 46}, limestone.darker(0.08 * step), 2, 1.5);
        for (double x = inset + 30; x < 718 - inset - 60; x += 120 - 12 * step)
            dressing.add(marbleBlock(50 - 5 * step, 30 - 3 * step, marble.darker(0.05 * step)), {x, y + 40});
    }
    dressing.fill(ellipse(around({359, 478}, 190, 26)), sapphire.darker(0.2).base.faded(0.85));
    dressing.add(ladder(180, driftwood), {600, 430}, 0.8);
    Picture derrick;
    derrick.stroke(polyline({{-60, 0}, {0, -230}, {60, 0}}), ink, 10)
        .stroke(polyline({{-60, 0}, {0, -230}, {60, 0}}), pine.darker(0.2).base, 7);
    derrick.stroke(line({0, -230}, {150, -170}), ink, 8).stroke(line({0, -230}, {150, -170}), pine.darker(0.2).base, 5);
    derrick.add(art::rope({150, -170}, {150, -60}, 0)).add(marbleBlock(60, 40), {150, -20});
    dressing.add(inShade(derrick), {120, 250});
    return exterior({.sky = Sky::Dusk,
                     .distance = Distance::Mountains,
                     .ground = {Pattern::Sand, limestone.darker(0.3)},
                     .light = amber.light,
                     .lamp = {200, 180},
                     .horizon = 250,
                     .dressing = dressing,
                     .openGround = true,
                     .seed = 16});
}

// The siding where the cut blocks wait for the evening train: a wagon loaded with one, and the buffer stop.
Place loadingSiding() {
    Picture dressing;
    Path rails;
    rails.append(line({0, 420}, {718, 404})).append(line({0, 470}, {718, 452}));
    Path sleepers;
    for (double x = 10; x < 718; x += 42) sleepers.append(line({x, 410 - x / 60}, {x + 12, 476 - x / 60}));
    dressing.stroke(sleepers, pine.darker(0.4).base, 9).stroke(rails, ink, 7).stroke(rails, steel.base, 4);
    Picture wagon;
    wagon.plate({-170, -70, 340, 40}, oak.darker(0.3), 4, 2);
    for (const double x : {-110.0, 110.0}) wagon.ball({x, -22}, 26, iron, 2).ball({x, -22}, 8, steel, 1.5);
    wagon.add(marbleBlock(230, 120), {-10, -70});
    dressing.add(wagon, {330, 440});
    Picture buffer;
    buffer.plate({-50, -80, 100, 26}, quarryRed, 3, 2)
        .column(box({-40, -54, 16, 54}), iron, 1.5)
        .column(box({24, -54, 16, 54}), iron, 1.5);
    dressing.add(buffer, {640, 430});
    dressing.add(inShade(marbleBlock(120, 80)), {90, 380}).add(inShade(marbleBlock(90, 60)), {150, 392});
    return exterior({.sky = Sky::Dusk,
                     .distance = Distance::Mountains,
                     .ground = {Pattern::Sand, limestone.darker(0.35)},
                     .light = amber.light,
                     .lamp = {520, 180},
                     .horizon = 320,
                     .dressing = dressing,
                     .openGround = true,
                     .seed = 17});
}

Place craneYard() {
    Exterior yard{.sky = Sky::Dusk,
                  .distance = Distance::Mountains,
                  .ground = {Pattern::Sand, limestone.darker(0.25)},
                  .facades = {{.finish = {Pattern::Rock, limestone}, .top = 120, .roof = Roof::Ruined, .trim = stone}},
                  .light = amber.light,
                  .lamp = {200, 180},
                  .horizon = 320,
                  .openGround = true,
                  .seed = 10};
    const Picture sides = inShade(Picture()
                                      .add(marbleBlock(110, 80, shadedStone), {62, closeUpFloor + 10})
                                      .add(marbleBlock(80, 54, shadedStone), {40, closeUpFloor - 70})
                                      .add(marbleBlock(110, 76, shadedStone), {664, closeUpFloor + 10}));
    return withCloseUpSides(exterior(yard), sides);
}

Place cuttingShed() {
    Picture dressing;
    dressing.add(inShade(marbleBlock(130, 70, shadedStone)), {610, 345})
        .add(inShade(marbleBlock(90, 50, shadedStone)), {602, 275})
        .add(inShade(Picture().icon("circular-sawblade", around({}, 110), steel.darker(0.2))), {120, 150});
    // Stone dust hangs in the lamplight and lies white along the skirting.
    Picture lamps;
    lamps.glow(around({359, 200}, 520, 200), rgb(0xF2EEE2).faded(0.35))
        .glow(around({359, 350}, 600, 40), rgb(0xF2EEE2));
    const Picture sides =
        inShade(Picture()
                    .add(marbleBlock(120, 90, shadedStone), {60, closeUpFloor + 10})
                    .add(sawFrame(150, oak.darker(0.3), steel.darker(0.2), shadedStone), {680, closeUpFloor + 10}));
    return withCloseUpSides(interior({.wall = {Pattern::Boards, driftwood},
                                      .floor = {Pattern::Flagstones, limestone.darker(0.2)},
                                      .ceiling = Ceiling::Beams,
                                      .trim = oak.darker(0.2),
                                      .table = pine.darker(0.2),
                                      .light = lamplight,
                                      .gloom = 0.65,
                                      .dressing = dressing,
                                      .lamps = lamps,
                                      .seed = 11}),
                            sides);
}

Place siteOffice() {
    Picture dressing;
    // The stove that keeps the clerks warm, and a block of the quarry's best stone kept as a sample.
    dressing.add(inShade(kitchenRange(iron.darker(0.1)).picture), {92, 345}, 0.7);
    dressing.add(inShade(marbleBlock(70, 46, shadedStone)), {520, 345});
    const Picture sides = inShade(Picture()
                                      .add(kitchenRange(iron.darker(0.1)).picture, {30, closeUpFloor + 10})
                                      .add(marbleBlock(90, 60, shadedStone), {676, closeUpFloor + 10}));
    return withCloseUpSides(interior({.wall = {Pattern::Limewash, painted(0xB9B08C)},
                                      .floor = {Pattern::Boards, oak},
                                      .ceiling = Ceiling::Plain,
                                      .dado = Finish{Pattern::Planks, signalGreen},
                                      .trim = oak.darker(0.3),
                                      .table = walnut,
                                      .light = lamplight,
                                      .gloom = 0.6,
                                      .dressing = dressing,
                                      .seed = 13}),
                            sides);
}

// The engine's boiler: a riveted drum on a brick seat with its flue going up through the roof.
Picture boilerDrum() {
    Picture drum;
    drum.contactShadow({}, 150).plate({-80, -40, 160, 40}, redBrick, 2, 1.5);
    drum.column(box({-16, -420, 32, 240}), iron.darker(0.2), 1.5);
    drum.column(box({-66, -200, 132, 160}, 24), copper.darker(0.25), 2);
    Path rivets;
    for (const double y : {-180.0, -60.0})
        for (double x = -54; x <= 54; x += 12) rivets.append(circle({x, y}, 1.8));
    return drum.fill(rivets, copper.dark);
}

Place engineHouse() {
    // The engine's flywheel turns the line shaft under the roof by a belt, and the shaft drives the shed.
    Picture dressing;
    dressing.add(inShade(boilerDrum()), {300, 345}, 0.8)
        .add(inShade(drivingBelt({165, 244}, 66, {330, 70}, 16)))
        .add(inShade(Picture().roller(box({120, 62, 500, 14}, 4), iron, 1.5).ball({330, 70}, 16, iron, 1.5)));
    const Picture sides = inShade(Picture()
                                      .add(flywheel(110, iron), {40, closeUpFloor + 10})
                                      .add(drivingBelt({40, closeUpFloor - 148}, 110, {120, 0}, 12))
                                      .add(boilerDrum(), {690, closeUpFloor + 10}));
    return withCloseUpSides(interior({.wall = {Pattern::Brick, yellowBrick},
                                      .floor = {Pattern::TreadPlate, iron},
                                      .ceiling = Ceiling::Pipes,
                                      .trim = iron,
                                      .table = iron,
                                      .light = painted(0xFFD9A0).base,
                                      .gloom = 0.7,
                                      .dressing = dressing,
                                      .seed = 14}),
                            sides);
}

// A keg of blasting powder, its staves hooped in iron.
Picture powderKeg() {
    Picture keg;
    keg.contactShadow({}, 60).column(box({-28, -70, 56, 70}, 14), oak.darker(0.2), 1.5);
    Path hoops;
    for (const double y : {-14.0, -56.0}) hoops.append(line({-28, y}, {28, y}));
    return keg.stroke(hoops, iron.base, 4).icon("explosion-rays", around({0, -35}, 26), ink.faded(0.7));
}

Place powderCave() {
    Picture stores;
    stores.add(crateStack(pine.darker(0.25), 3).picture, {120, 420})
        .add(powderKeg(), {200, 430})
        .add(powderKeg(), {610, 425})
        .add(powderKeg(), {650, 440}, 0.9);
    const Picture signs = Picture().add(warningSign("explosion-rays"), {150, 170}).add(warningSign("fire"), {590, 170});
    const Picture sides = inShade(Picture()
                                      .add(crateStack(pine.darker(0.25), 2).picture, {60, closeUpFloor + 10})
                                      .add(powderKeg(), {680, closeUpFloor + 10}, 1.3))
                              .add(warningSign("explosion-rays"), {62, 150})
                              .add(warningSign("fire"), {660, 150});
    return withCloseUpSides(cavern({.rock = limestone.darker(0.35),
                                    .ground = {Pattern::Earth, soil},
                                    .light = firelight,
                                    .dressing = Picture().add(inShade(stores)).add(signs),
                                    .seed = 15}),
                            sides);
}

void drawYard(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main1", craneYard());
    scene.add(Picture().add(icon("stone-block", limestone.darker(0.1)), {}, 1), {610, 300}, 0.9);
    scene.add(boulder(limestone.darker(0.15), 140, 10), {120, 330});
    scene.onFloor("zoom8", {350, 330}, 250, crane());
    scene.onWall("zoom1", {120, 190}, 58, stoneTablet(limestone).showing(cluePart(codes.blockLock, {0})));
    scene.onWall("zoom2", {610, 160}, 58, stoneTablet(limestone).showing(cluePart(codes.blockLock, {1})));
    scene.onFloor("zoom3", {660, 440}, 70, Subject(stoneTablet(limestone).showing(cluePart(codes.blockLock, {2}))));
    scene.onFloor("zoom5", {70, 440}, 86, {strongbox(iron, brass), dials(codes.blockLock)});
    scene.onFloor("zoom7", {560, 440}, 84, {toolbox(quarryRed, steel), dials(codes.hutLock)});
    scene.onFloor("zoom6", {190, 460}, 90, drain());
    scene.onFloor("zoom9", {470, 450}, 96, wellForTheBucket());
    scene.onFloor("zoom4", {260, 380}, 60, tray(driftwood, tarpaulin).opened());
    scene.onFloor("zoom10", {470, 362}, 56, tray(steel, tarpaulin).opened());
    scene.onFloor("zoom11", {640, 360}, 56, tray(driftwood, quarryRed).opened());
    scene.passage("main2", {36, 300}, Sign::Left, {0, 220, 60, 120});
    scene.passage("main6", {470, 120}, Sign::Up, {430, 70, 80, 90});
    scene.passage("main7", {690, 280}, Sign::Right, {668, 220, 50, 90});
}

void drawPit(LevelArt& art) {
    ScreenArt& scene = art.scene("main6", quarryPit());
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawSiding(LevelArt& art) {
    ScreenArt& scene = art.scene("main7", loadingSiding());
    scene.passage("main1", {359, 446}, Sign::Down);
}

void drawShed(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main2", cuttingShed());
    scene.add(hangingLamp(60, signalGreen), {359, 0});
    const auto bench = scene.add(workbench(), {470, 420});
    // Two things to look at and nothing to do: the great saw halfway through a block, and a bust in the making.
    scene.onFloor("zoom36", {330, 345}, 120, still(sawFrame(200, oak.darker(0.3), steel)));
    scene.onFloor("zoom37", {545, 468}, 110, still(Picture().add(monument("philosopher-bust", marble), {}, 1.7)));
    scene.onFloor(
        "zoom12", {130, 420}, 130,
        {winchStand(), inlay(0, 90), Fitting([code = codes.hutLock](Mount& mount) { drawWinch(mount, code); })});
    scene.onWall("zoom13", {240, 150}, 60, plaque(brass, oak).showing(cluePart(codes.boxLock, {0, 1})));
    scene.onWall("zoom14", {330, 120}, 54, plaque(brass, oak).showing(cluePart(codes.boxLock, {2})));
    scene.onWall("zoom15", {420, 150}, 54, plaque(brass, oak).showing(cluePart(codes.boxLock, {3})));
    scene.onWall("zoom18", {560, 150}, 76, fuseCabinet(codes.clockLock));
    scene.on("zoom17", bench[0], 0.3, 84, messageScreen(codes.panel));
    scene.on("zoom16", bench[0], 0.8, 50, tray(pine, tarpaulin).opened());
    scene.onFloor("zoom19", {640, 460}, 50, tray(driftwood, quarryRed).opened());
    scene.onFloor("zoom20", {280, 450}, 90, {stoneChest(limestone, brass).showing(clueRow(codes.officeSafe)), inlay()});
    scene.passage("main1", {359, 446}, Sign::Down);
    scene.passage("main3", {690, 300}, Sign::Right, {660, 220, 60, 120});
}

void drawOffice(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main3", siteOffice());
    scene.add(hangingLamp(50, amber), {359, 0});
    const auto desktop = scene.add(desk(walnut, 220), {359, 420});
    scene.onWall("zoom21", {140, 140}, 70, {wallSafe(iron, brass), dials(codes.officeSafe)});
    scene.onWall("zoom26", {270, 120}, 64, {wallClock(oak, brass), dials(codes.clockLock)});
    scene.onWall("zoom25", {470, 150}, 70, officePanel(codes.panel));
    // The bucket's place stands in the basin as large as the basin lets it, so that its water reads across the view.
    scene.onWall("zoom23", {370, 200}, 76,
                 {fountain(), inlay(0, 100).kept(), Fitting(pouredIntoTheBasin()).in(around({0, 86}, 200, 120))});
    scene.on("zoom24", desktop[0], 0.3, 70, {drawers(walnut, brass), dials(codes.deskLock)});
    scene.on("zoom28", desktop[0], 0.8, 44, tray(steel, tarpaulin).opened());
    scene.onFloor("zoom22", {620, 340}, 170, {steelDoor(iron, brass), keyhole()});
    scene.passage("main4", {620, 290}, Sign::Up, {580, 200, 80, 140});
    art.screen("zoom22").passage("main4", {359, 300}, Sign::Up, {290, 130, 138, 260});
    scene.passage("main2", {60, 446}, Sign::Down);
    scene.onWall("zoom27", {575, 100}, 62, painting(pitPlan(around({}, 200, 150)), oak.darker(0.2)));
    scene.onWall("door1", {200, 258}, 84, backShutters());
}

void drawEngineHouse(LevelArt& art, const Codes& codes) {
    ScreenArt& scene = art.scene("main4", engineHouse());
    scene.add(hangingLamp(50, iron), {359, 0});
    const auto rack = scene.add(metalRack(iron, 150, 2), {620, 345});
    scene.add(pipework({{40, 90}, {150, 90}, {150, 300}}, 16, copper));
    scene.add(pipework({{560, 60}, {560, 240}, {700, 240}}, 14, iron.lighter(0.1)));
    scene.add(oilDrum(painted(0x7A2E22)), {130, 420}, 0.9);
    scene.onFloor("zoom29", {220, 440}, 120, {scales(brass, walnut), hollows()});
    scene.onWall("zoom30", {110, 136}, 66, {plasterPatch(), tool(Motion::Strike)});
    scene.onWall("zoom33", {230, 140}, 60,
                 {strongbox(iron, steel).showing(clueRow(codes.deskLock)), dials(codes.engineBox)});
    scene.onWall("zoom38", {350, 140}, 74, {puzzlePanel(signalGreen, brass), inlay(0, 80), Fitting(drawSignalBoard)});
    scene.onWall("zoom39", {470, 150}, 66, {keypad(iron), keyBoard(codes.signals, {.columns = 3})});
    scene.onFloor("zoom32", {360, 440}, 96, {locker(signalGreen, steel), keyhole()});
    scene.onFloor("zoom35", {500, 450}, 90, {chest(oak, iron), keyhole()});
    scene.on("zoom31", rack[0], 0.3, 46, tray(steel, tarpaulin).opened());
    scene.on("zoom40", rack[0], 0.75, 44, tray(iron, quarryRed).opened());
    scene.on("zoom41", rack[1], 0.5, 44, tray(iron, tarpaulin).opened());
    scene.passage("main3", {80, 446}, Sign::Down);
    scene.passage("main5", {36, 300}, Sign::Left, {0, 220, 60, 120});
    scene.onFloor("zoom34", {165, 338}, 160, still(flywheel(120, iron)));
}

void drawPowderStore(LevelArt& art) {
    ScreenArt& scene = art.scene("main5", powderCave());
    scene.onFloor("puz27", {380, 440}, 330, powderStore());
    scene.passage("main4", {80, 446}, Sign::Down);
}

void drawInnerViews(LevelArt& art, const Codes& codes) {
    art.view("iner1", {remade(items::horseshoeMagnet()), inlay()});
    art.view("iner2", {puzzleBox(walnut, brass), dials(codes.boxLock)});
    art.view("iner3", {remade(woodBlock()), inlay()});
    // The crane's paper: the order its blocks must end in, and how the crane moves them.
    Picture cranePaper;
    cranePaper.fit(art.goal("zoom8"), around({0, -40}, 420, 60)).fit(craneRule(), around({0, 50}, 420, 90));
    // Folded as every clue paper is, it opens at a tap anywhere on it, and says so at once on its face.
    art.view("iner4", foldedNote().showing(cranePaper));
    art.view("iner5", {splitBall(), tapToOpen()});
    art.view("iner6", {Prop{.body = Picture().plate(around({}, 440, 300), steel, 20, 3),
                            .face = around({}, 400, 260),
                            .cavity = around({}, 400, 260)},
                       Fitting([code = codes.engineBox](Mount& mount) { drawSwitches(mount, code); })});
    art.view("iner7", Subject(note(paper).showing(clueTrail(codes.signals))));
}

}  // namespace

movie::Movie draw() {
    LevelArt art(room());
    drawItems(art);
    const Codes codes{.blockLock = art.code("zoom5", shapes(8), icon("triquetra", quarryRed)),
                      .hutLock = art.code("zoom7", arrows(8), icon("anchor", sapphire)),
                      .officeSafe = art.code("zoom21", gems(8), brassPlate()),
                      .deskLock = art.code("zoom24", tools(6), weatherBoxBadge()),
                      .clockLock = art.code("zoom26", clockHands(12), fuseBoxBadge()),
                      .engineBox = art.code("zoom33", weather(6), switchPlatePicture()),
                      .boxLock = art.code("iner2", numbers(9), icon("fleur-de-lys", signalGreen)),
                      .panel = sequenceOf(art, "zoom25", numbers(12), icon("tv", signalGreen)),
                      .signals = sequenceOf(art, "zoom39", runes(9), signalCard())};
    drawYard(art, codes);
    drawShed(art, codes);
    drawOffice(art, codes);
    drawEngineHouse(art, codes);
    drawPowderStore(art);
    drawPit(art);
    drawSiding(art);
    drawInnerViews(art, codes);
    return art.finish(look(), art.screen("main1").still());
}

}  // namespace vantorels::levels::zik::level10
