#include "art/props/parts.h"
#include "levels/qo/level12/art.h"
#include "levels/qo/level12/room.h"

namespace vantorels::levels::qo::level12 {

using namespace art;

namespace {

// A claw hammer's steel head, lying across: the round striking face on the left, the eye in the middle that the
// handle goes through, and the split claw curving down on the right, so that it reads as a hammer's head and nothing
// with a lens or a bore.
Picture hammerHeadPicture() {
    return Picture()
        .solid(svg(hammerClaw), iron, 1.5)
        .stroke(svg("M50 8L30 1"), ink, 3)
        .plate(around({-16, 0}, 36, 22), iron, 4, 1.5)
        .plate(around({-38, 0}, 14, 34), iron.lighter(0.15), 4, 1.5)
        .plate(around({0, 0}, 22, 32), iron.darker(0.1), 5, 1.5)
        .recess(hammerEye, ebony, 3);
}

// The stick that a hammer's head goes on: ash, a little thicker towards its foot, where a dark grip is wound round it.
Picture handlePicture(const Material& wood) {
    return Picture().add(Picture()
                             .column(svg("M-6-46H6L8 38Q8 46 0 46Q-8 46-8 38z"), wood, 1.5)
                             .plate({-9, 16, 18, 30}, rubber, 6, 1.5)
                             .stroke(line({-8, 24}, {8, 22}), rubber.light, 1.5)
                             .stroke(line({-8, 32}, {8, 30}), rubber.light, 1.5),
                         Pose{.rotation = 40});
}

Picture sawGrip();

Picture handSaw(bool whole) {
    Picture saw;
    saw.solid(svg("M-50 6L22-22H36V18H-44z"), steel.lighter(0.1), 1.5);
    saw.stroke(svg("M-44 18l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6l4 6l4-6"),
               steel.dark, 1.5);
    // The grip that the handle on the hook is, bolted on at the blade's heel.
    if (whole) saw.add(sawGrip(), Pose{54, -2, 0.5, 0.5});
    return saw;
}

// The truck's own key: a cut blade under a black rubber head that bears a truck, so that it is no door key with a
// bow. It alone bears the truck.
Picture truckKeyPicture() {
    return Picture()
        .solid(svg("M-10-9H40L50 0L42 9H34L31 14L27 9H22L19 14L15 9H-10z"), silver, 1.5)
        .stroke(line({-6, -2}, {38, -2}), silver.dark, 2)
        .plate(around({-32, 0}, 48, 52), rubber, 16, 2)
        .icon("truck", around({-32, 0}, 34), silver.light);
}

Picture potPicture(bool sand) {
    Picture pot;
    pot.column(svg("M-34-20H34L26 40H-26z"), clay, 1.5)
        .roller(ellipse(around({0, -20}, 72, 16)), clay.lighter(0.1), 1.5);
    if (sand)
        pot.solid(ellipse(around({0, -20}, 60, 10)), painted(0xD8C08A), 1).ball({-8, -24}, 6, painted(0xE6D09A));
    else
        pot.solid(ellipse(around({0, -20}, 60, 10)), ebony, 1);
    return pot;
}

Picture cassettePlayerPicture() {
    return Picture()
        .plate({-50, -30, 100, 64}, lakeBlue, 7, 1.5)
        .recess({-40, -20, 80, 24}, paper, 3)
        .icon("audio-cassette", around({0, -8}, 34, 22), ink)
        .ball({-26, 20}, 8, silver, 1)
        .ball({0, 20}, 8, ruby, 1)
        .ball({26, 20}, 8, silver, 1);
}

// A rod with a cork grip and a reel below it, and the line hanging from its tip to a hook.
Picture fishingRodPicture() {
    const Point butt{-48, 48};
    const Point grip = butt + (rodTip - butt) * 0.3;
    return Picture()
        .stroke(line(rodTip, rodHook), paper.light, 2)
        .add(Picture().stroke(svg("M0 0V14A8 8 0 0 1-16 14"), steel.light, 3.5), rodHook)
        .add(tube(line(grip, rodTip), 7, oak))
        .add(tube(line(butt, grip), 13, painted(0xB08A5A)))
        .stroke(line(rodReel, grip + Point{-4, 4}), steel.dark, 4)
        .ball(rodReel, 12, brass, 1.5)
        .stroke(line(rodReel, rodReel + Point{9, 7}), steel.dark, 3);
}

// A casting ladle: a wide, shallow copper pan with a pouring lip and a long handle, so that it is no pot or pail.
Picture moldingCupPicture() {
    return Picture()
        .add(tube(line({-34, -4}, {-76, -34}), 10, oak))
        .column(svg("M-38-8H44L36 18Q4 30-30 18z"), copper, 1.5)
        .solid(svg("M40-12L58-16L46 0z"), copper.lighter(0.1), 1.2)
        .roller(ellipse(around({3, -8}, 82, 16)), copper.lighter(0.15), 1.5)
        .solid(ellipse(around({3, -8}, 66, 10)), ebony, 1);
}

Picture musicPlatePicture() {
    return Picture()
        .solid(circle({}, 46), ebony, 1.5)
        .stroke(circle({}, 36), rubber.light, 1)
        .stroke(circle({}, 28), rubber.light, 1)
        .solid(circle({}, 14), ruby, 1)
        .ball({}, 3, paper);
}

// A square bar handle on two screwed feet, as a box's lid is pulled by.
Picture barHandle(const Material& metal) {
    const Path bar = svg("M-6-38H26V38H-6");
    return Picture()
        .stroke(bar, ink, 17)
        .stroke(bar, metal.base, 12)
        .stroke(svg("M-6-41H23V38"), metal.light, 3)
        .plate(around({-16, -38}, 22, 30), metal.darker(0.1), 5, 1.5)
        .plate(around({-16, 38}, 22, 30), metal.darker(0.1), 5, 1.5)
        .ball({-16, -38}, 4, steel, 1)
        .ball({-16, 38}, 4, steel, 1);
}

// A saw's grip, loose: the closed pistol grip of a hand saw, its hand hole slanting back, a horn over the heel, the
// kerf along its front that the blade goes into and the row of three brass saw nuts that bolt it there. Drawn aslant
// and in pale beech, so that it reads as a saw's handle, not a buckle or a plate fixed to whatever it hangs on.
Picture sawGrip() {
    return Picture()
        .solid(svg(sawGripOutline), birch, 2)
        .solid(svg(sawGripHole), ebony.darker(0.2), 1.5)
        .plate(around({-34, 0}, 8, 90), steel.darker(0.1), 2, 1.2)
        .ball({-25, -30}, 4.5, brass)
        .ball({-25, -2}, 4.5, brass)
        .ball({-25, 26}, 4.5, brass);
}

Picture sawHandlePicture() {
    return Picture().add(sawGrip(), Pose{.rotation = -24});
}

// A small iron fire pail of glowing embers with flames over them, and a wire bail to carry it by, so that it reads as
// a thing to pick up and take, and not as a dish fixed to the shelf.
Picture emberPail() {
    const Path flame = svg("M0-26C8-14 12-6 10 2A10 10 0 0 1-10 2C-12-6-6-12 0-26z");
    return Picture()
        .stroke(svg("M-42-12Q-44-58 0-60Q44-58 42-12"), ink, 7)
        .stroke(svg("M-42-12Q-44-58 0-60Q44-58 42-12"), steel.light, 3.5)
        .column(svg("M-44-10H44Q40 34 0 34T-44-10z"), iron, 1.5)
        .solid(ellipse(around({0, -10}, 84, 16)), ebony, 1)
        .glow(around({0, -20}, 70, 40), firelight)
        .fill(flame, amber.light)
        .add(Picture().fill(flame, ruby.lighter(0.3).light), Pose{-18, 2, 0.6, 0.6})
        .add(Picture().fill(flame, ruby.lighter(0.3).light), Pose{18, 2, 0.55, 0.55})
        .ball({-14, -12}, 7, ruby.lighter(0.3))
        .ball({10, -13}, 6, amber.lighter(0.2))
        .ball({-42, -12}, 4, steel)
        .ball({42, -12}, 4, steel);
}

// A hand towel hung by its loop: a cloth folded once over at the top, two coloured stripes near its foot and a fringe
// under them, so that it reads as a towel to take down.
Picture towel(const Material& fabric) {
    const Path body = svg("M-30-36H30L34 44H-34z");
    Picture stripes = Picture().fill(box({-40, 18, 80, 6}), ruby.base).fill(box({-40, 28, 80, 4}), ruby.base);
    Picture towel;
    towel.stroke(svg("M-6-36Q0-52 6-36"), fabric.dark, 4)
        .add(draped(body, fabric, 2))
        .within(body, stripes)
        .plate(around({0, -32}, 64, 12), fabric.darker(0.1), 3, 1.5);
    for (double x = -30; x <= 30; x += 6) towel.stroke(line({x, 44}, {x, 52}), fabric.dark, 2);
    return towel;
}
}  // namespace

// A candle that has never burnt: a bare black wick over a flat top, so that it plainly waits to be lit.
Picture unlitCandle() {
    return Picture()
        .column(box({-16, -30, 32, 76}, 3), birch, 1.5)
        .roller(ellipse(around({0, -30}, 32, 8)), birch.lighter(0.1), 1.5)
        .stroke(svg("M0-32C0-40 3-44 1-48"), ink, 3.5);
}

Picture netGunPicture() {
    return Picture()
        .plate({-46, -16, 74, 26}, rubber, 6, 1.5)
        .column(svg("M-20 8H-2L-8 40H-24z"), oak, 1.5)
        .roller(ellipse(around({34, -3}, 30, 40)), moss, 1.5)
        .icon("fishing-net", around({34, -3}, 26, 34), paper);
}

void drawItems(LevelArt& art) {
    art.item(hammerHead, hammerHeadPicture());
    art.item(hammerWood, handlePicture(oak));
    art.item(saw, handSaw(true));
    art.item(sawHandle, sawHandlePicture());
    art.item(tong, Picture()
                       .stroke(svg("M-6 44Q-4 0-20-44"), steel.base, 7)
                       .stroke(svg("M6 44Q4 0 20-44"), steel.light, 7)
                       .ball({0, 40}, 8, steel, 1.5)
                       .stroke(line({-26, -44}, {-14, -44}), steel.dark, 6)
                       .stroke(line({14, -44}, {26, -44}), steel.dark, 6));
    // The handle runs up into the blade's foot, where a ferrule holds the two together.
    art.item(scraper, Picture()
                          .add(Picture().column(box(around({0, 30}, 14, 64), 5), pine, 1.5),
                               Pose{.x = -4, .y = -22, .rotation = -20})
                          .solid(svg("M-28-40H20L14-14H-22z"), steel.lighter(), 1.5)
                          .plate(around({-4, -12}, 20, 10), brass, 2, 1.2));
    art.item(photoKey, key(brass, Bow::Heart));
    art.item(bowlSymbol, tile(Outline::Triangle, ruby, "heron"));
    art.item(mirror, Picture()
                         .plate(around({}, 70, 90), gold, 30, 2)
                         .solid(ellipse(around({}, 54, 74)), silver.lighter(0.2), 1)
                         .fit(motifBadge(mirrorMotif()), around({0, 0}, 40)));
    art.item(fishingRod, fishingRodPicture());
    // A squat milking stool with a thick seat and stout legs: its place before the door is then a hatched recess
    // with a rim, where thin legs had been all rim, a pale stool standing there.
    art.item(stool, Picture()
                        .column(polygon({{-30, -14}, {-18, -14}, {-30, 42}, {-44, 42}}), pine.darker(0.2), 1.5)
                        .column(polygon({{18, -14}, {30, -14}, {44, 42}, {30, 42}}), pine.darker(0.2), 1.5)
                        .column(box({-7, -10, 14, 54}, 2), pine.darker(0.2), 1.5)
                        .roller(ellipse(around({0, -24}, 90, 34)), pine, 1.5));
    art.item(doorKey, key(iron, Bow::Trefoil));
    art.item(tankSymbol, tile(Outline::Round, sapphire, "angler-fish"));
    art.item(cloth, towel(painted(0xE8E0CC)));
    art.item(bowl, emberPail());
    art.item(wetCloth, towel(painted(0x7E9CB4)).add(Picture().ball({-14, 58}, 5, sapphire.lighter(0.5))));
    art.item(dustSymbol, tile(Outline::Square, emerald, "oak-leaf"));
    art.item(wheelSymbol, tile(Outline::Star, amber, "sun"));
    art.item(tape, tapeRoll(amber));
    art.item(cassettePlayer, cassettePlayerPicture());
    art.item(greenHandle, barHandle(emerald));
    art.item(slideMagnet, icon("magnet", ruby));
    art.item(chainWeight,
             Picture().add(items::weight(iron)).stroke(svg("M0-40c-20-14-20-40 0-46c20 6 20 32 0 46"), steel.base, 5));
    art.item(collarMagnet, icon("horseshoe", steel));
    art.item(cuttingPlier, icon("bolt-cutter", ruby));
    art.item(woodBox, smallBox(walnut, brass));
    art.item(candle, unlitCandle());
    art.item(moldingCup, moldingCupPicture());
    art.item(lighter, icon("lighter", silver));
    art.item(musicPlate, musicPlatePicture());
    art.item(playerKey, key(gold, Bow::Diamond));
    art.item(netGun, netGunPicture());
    art.item(pot, potPicture(false));
    art.item(sandPot, potPicture(true));
    art.item(hammer, Picture().add(handlePicture(oak)).add(hammerHeadPicture(), hammerHeadOnHandle));
    art.item(chainKey, key(steel, Bow::Square));
    art.item(weight, items::weight(brass, "5"));
    art.item(plate, Picture()
                        .solid(circle({}, 46), silver, 1.5)
                        .stroke(circle({}, 36), silver.dark, 1.5)
                        .icon("triquetra", around({}, 40), silver.dark));
    art.item(cupSymbol, tile(Outline::Hexagon, gold, "rune-stone"));
    art.item(lever, items::lever(ruby, steel));
    // The old key from the car is a plain key with a ring for its bow, rusted: it opens the small crate, and bears
    // nothing of the truck.
    art.item(oldTruckKey, key(rust, Bow::Ring));
    art.item(truckKey, truckKeyPicture());
}

}  // namespace vantorels::levels::qo::level12
