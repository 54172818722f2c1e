#include "levels/qo/level11/art.h"
#include "levels/qo/level11/room.h"

namespace vantorels::levels::qo::level11 {

using namespace art;

namespace {

// The compressor's air gun: a blow gun's grip and trigger, and the coiled hose from its foot. A fuel pump's picture
// made the compressor's place for it read as the place of the red fuel can.
Picture airGunPicture() {
    return Picture()
        .stroke(svg("M-10 30c-6 16 16 20 8 32s-30 6-34 20"), rubber.dark, 9)
        .stroke(svg("M-10 30c-6 16 16 20 8 32s-30 6-34 20"), rubber.light, 3)
        .add(icon("pistol-gun", truckRed), {}, 0.8);
}

Picture jerrycan(const Material& paint, bool full) {
    Picture can = Picture().add(icon("jerrycan", paint));
    if (full) can.ball({18, 22}, 9, amber.lighter(0.2), 1.2);
    return can;
}

Picture letterPicture() {
    return Picture()
        .plate(around({}, 84, 56), paper, 3, 1.5)
        .stroke(svg("M-42-28L0 4L42-28"), paper.dark, 2)
        .ball({0, 4}, 7, truckRed, 1);
}

Picture gearPicture() {
    return Picture().add(gearWheel(sodium, 12)).ball({}, 12, lemon.lighter(0.3), 1.2);
}

// The gear that the box makes is its light gear: steel, with a green lamp at its hub like the dark box's figures, so
// that it reads as no copy of the brass gear that went in.
Picture lightGearPicture() {
    return Picture()
        .glow(around({}, 70, 70), emerald.light.faded(0.5))
        .add(gearWheel(silver, 12))
        .ball({}, 15, emerald.lighter(0.35), 1.2);
}

Picture numberPlatePicture() {
    return Picture()
        .plate(around({}, 96, 40), lemon, 4, 1.5)
        .text("QO 11", around({}, 84, 30), {.size = 22, .color = ink, .bold = true})
        .ball({-40, 0}, 3, steel)
        .ball({40, 0}, 3, steel);
}

// A cordless driver: its yellow body and chuck, the bit, the black grip with its red trigger and the battery under it,
// so that even its bare outline reads as a pistol-shaped tool.
Picture powerDriverPicture() {
    return Picture()
        .solid(svg("M-30 -8L-8 -8L0 34L-22 34Z"), ebony.lighter(0.25), 1.5)
        .plate(around({-10, 40}, 44, 14), ebony.lighter(0.35), 4, 1.5)
        .plate(around({-8, -22}, 66, 32), hazard, 12, 1.5)
        .plate(around({32, -22}, 16, 20), iron, 3, 1.2)
        .plate(around({48, -22}, 18, 5), steel, 1, 1)
        .plate(around({2, 2}, 8, 12), truckRed, 2, 1);
}

// The gas lance made up from the cylinder, the tube and the drill bit: the small green cylinder at its foot, the
// tube looped up beside a brass rod, and the bit at its tip.
Picture gasLancePicture() {
    const Picture lance = Picture()
                              .stroke(svg("M14 24C44 6 34-24 6-32"), emerald.dark, 7)
                              .column(box({-7, -50, 14, 72}, 4), brass, 1.5)
                              .solid(svg("M-7-50L0-72L7-50Z"), silver, 1.2)
                              .column(box(around({0, 46}, 44, 52), 16), emerald, 1.5)
                              .plate(around({0, 18}, 20, 10), brass, 2, 1);
    return Picture().add(lance, {}, 0.8, 28);
}

// A scrap tyre off its rim, lying as it does in the yard: seen from above its tread, so that it does not read as a
// cog when seen face on.
Picture bareTyre() {
    return art::tyres(1);
}

Picture licencePicture() {
    return Picture()
        .plate(around({}, 92, 60), painted(0xD8E4EC), 6, 1.5)
        .plate(around({-26, 4}, 26, 32), painted(0x9AA8B4), 3, 1)
        .icon("car-key", around({22, 4}, 30), oilBlue)
        .text("DL", around({14, -20}, 40, 14), {.size = 11, .color = ink, .bold = true});
}

Picture paperWeight() {
    return Picture()
        .roller(ellipse(around({0, 10}, 80, 40)), painted(0x9ED0E0), 1.5)
        .solid(ellipse(around({0, 4}, 60, 24)), painted(0xC8ECF4), 1)
        .ball({-14, -2}, 6, painted(0xF4FCFF));
}

}  // namespace

void drawItems(LevelArt& art) {
    art.items({letter1, letter2, letter3, letter4}, letterPicture());
    art.item(cutter, icon("bolt-cutter", truckRed));
    art.items({tyre1, tyre2, tyre3, tyre4}, bareTyre());
    art.item(rope, icon("rope-coil", painted(0xC8A060)));
    art.item(chain, icon("crossed-chains", steel));
    art.item(hook, icon("hook", iron));
    art.item(chainHook, icon("pulley-hook", steel));
    art.item(cuttingPlier, icon("triple-plier", oilBlue));
    art.item(carJack, smallBox(rust, steel));
    art.item(keyBox, smallBox(oilBlue, brass));
    art.item(jackRod, rod(steel));
    art.item(jack, icon("tire-iron-cross", hazard));
    art.item(shedKey, key(iron, Bow::Square));
    art.items({circle1, circle2, circle3, circle4}, tile(Outline::Round, sapphire, "cog"));
    art.item(airGun, airGunPicture());
    art.item(lever, items::lever(hazard, steel));
    art.item(viseRod, rod(iron).add(Picture().ball({0, -40}, 9, iron.darker(0.2))));
    art.item(glove, icon("gloves", painted(0xD0A040)));
    art.item(viseHandle, crank(steel, truckRed));
    art.item(spring, icon("spring", silver));
    art.item(button, looseButton(truckRed, steel));
    art.items({weight1, weight2, weight3, weight4}, paperWeight());
    art.item(powerDriver, powerDriverPicture());
    art.item(gear1, gearPicture());
    art.item(gear2, lightGearPicture());
    art.item(symbol, tile(Outline::Star, gold, "sun"));
    art.item(wheel, icon("steering-wheel", ebony.lighter(0.3)));
    art.item(drillBit, icon("needle-drill", silver));
    art.item(boxKey, key(brass, Bow::Trefoil));
    art.item(tube, icon("transparent-tubes", emerald));
    art.item(emptyCan, jerrycan(truckRed, false));
    art.item(funnel, icon("funnel", silver));
    art.item(gasCylinder, Picture()
                              .column(box(around({0, 8}, 40, 84), 18), emerald, 1.5)
                              .plate(around({0, -40}, 18, 14), brass, 3, 1.2)
                              .stroke(line({-14, -10}, {14, -10}), emerald.dark, 2));
    art.item(gasRod, gasLancePicture());
    art.item(cardKey, key(silver, Bow::Diamond));
    art.item(idCard, accessCard(oilBlue));
    art.item(pulley, Picture()
                         .solid(circle({}, 36), steel, 1.5)
                         .solid(circle({}, 12), iron, 1)
                         .stroke(circle({}, 28), painted(0xC8A060).base, 4));
    art.item(stethoscope, icon("stethoscope", ebony.lighter(0.4)));
    art.items({piece1, piece2}, Picture().solid(svg("M-40 0A40 40 0 0 1 40 0H20A20 20 0 0 0-20 0z"), copper, 1.5));
    art.item(fullCan, jerrycan(emerald, true));
    art.item(glassPiece, icon("shattered-glass", painted(0x9ED0E0)));
    art.item(screwdriver, art::screwdriver(truckRed));
    art.item(numberPlate, numberPlatePicture());
    art.item(fuelCan, jerrycan(oilBlue, true));
    art.item(gauge, icon("speedometer", steel));
    art.item(doorKey, key(copper, Bow::Heart));
    art.item(truckKey, key(silver, Bow::Modern));
    art.item(symbolBox, smallBox(ebony.lighter(0.2), gold));
    // It bears the badge of the board that its drawing solves.
    art.item(crumpledPaper, Picture()
                                .add(icon("paper-bag-crumpled", paper))
                                .fit(motifBadge(icon("anvil", iron.lighter(0.3))), around({24, 26}, 48)));
    art.item(lidKey, key(gold, Bow::Crown));
    art.item(file, icon("full-folder", hazard));
    art.item(carKey, icon("car-key", iron));
    art.item(licence, licencePicture());
    art.item(cluePaper, paperScrap(paper, "crane"));
}

}  // namespace vantorels::levels::qo::level11
