#include "levels/qo/level03/art.h"
#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {

using namespace art;

namespace {

Picture coldChisel() {
    Picture upright;
    upright.column(svg("M-5-10H5V18L11 30V58H-11V30L-5 18z"), steel.lighter(), 1.5)
        .solid(box({-11, 48, 22, 10}), silver.lighter(), 1)
        .column(box({-10, -54, 20, 46}, 6), pine, 1.5)
        .column(box({-11, -14, 22, 8}, 2), brass, 1)
        .column(box({-12, -60, 24, 9}, 3), iron, 1);
    return Picture().add(upright, Pose{.rotation = 45});
}

// A whole hatchet, ready to swing: a lone head would ask for a handle first.
Picture hatchet() {
    Picture upright;
    upright.column(svg("M-7-50H7L9 50Q0 58-9 50z"), oak, 1.5)
        .column(box({-10, 30, 20, 8}, 3), iron, 1)
        .solid(svg("M-12-58H8Q30-60 44-70Q52-44 44-18Q30-30 8-32H-12z"), steel.lighter(), 1.5)
        .stroke(svg("M44-70Q52-44 44-18"), steel.lighter(0.5).light, 3)
        .solid(box({-14, -60, 10, 30}, 2), iron, 1);
    return Picture().add(upright, Pose{.rotation = 30});
}

Picture portablePlayer() {
    return Picture()
        .add(tube(svg("M-30-20V-36H30V-20"), 5, silver))
        .plate({-50, -22, 100, 62}, peacockBlue, 7, 1.5)
        .recess({-42, -15, 84, 12}, paper, 3)
        .ball({-26, 18}, 16, silver, 1)
        .ball({-26, 18}, 12, rubber, 1)
        .icon("audio-cassette", around({18, 18}, 42), silver);
}

Picture featherEye() {
    return Picture()
        .solid(svg("M0 46C-44 10-34-34 0-50C34-34 44 10 0 46z"), emerald.darker(0.1), 1.5)
        .solid(ellipse(around({0, -8}, 42, 52)), gold, 1)
        .ball({0, -4}, 15, jade, 1)
        .ball({0, -2}, 9, sapphire.darker(), 1);
}

Picture oilLamp() {
    Picture lamp;
    lamp.column(svg("M-30 50Q-26 38-6 34V-14H6V34Q26 38 30 50z"), silver, 1.5);
    for (const double y : {-2.0, 12.0, 26.0}) lamp.roller(ellipse(around({0, y}, 22, 8)), silver, 1);
    lamp.column(svg("M0-52Q10-38 4-22H-4Q-10-38 0-52z"), silver, 1.2)
        .column(svg("M-32-24H32Q24-10 0-10T-32-24z"), silver, 1.5);
    // Its flames burn clear of the bowl's rim, so that even its outline shows a lamp alight, not a crown of points.
    return lamp.add(bothSides(Picture().solid(svg("M25-34q-10-8 0-24q10 16 0 24z"), amber, 1)));
}

Picture goldBiscuit() {
    return Picture()
        .plate(around({}, 62, 100), gold, 12)
        .stroke(box(around({}, 48, 86), 7), gold.dark, 1.5)
        .icon("lotus", around({0, -14}, 36), gold.dark)
        .text("999", around({0, 22}, 44, 24), {.size = 19, .color = gold.dark});
}

Picture sunCatcherCharm() {
    Picture charm;
    const Material beads[]{ruby, sapphire, emerald, amethyst};
    for (int string = 0; string < 4; ++string) {
        const Point end{-33 + 22.0 * string, string % 3 == 0 ? 26.0 : 40.0};
        charm.stroke(line({end.x, -14}, end), gold.light, 2).add(gem(beads[string], Outline::Drop), end, 0.24);
    }
    return charm.roller(box({-42, -18, 84, 6}, 3), gold, 1).icon("sun", around({0, -36}, 44), gold);
}

// A little machine of that colour, with something on its front.
Picture gadget(const Material& shell, const Picture& front) {
    return Picture().plate(around({0, 6}, 96, 76), shell, 12).fit(front, around({0, 6}, 78, 56));
}

Picture threeWindows(const Material& inside) {
    Picture windows;
    for (const double x : {-26.0, 0.0, 26.0})
        windows.plate(around({x, -8}, 22, 30), inside, 3, 1.5).ball({x, 20}, 7, ruby);
    return windows;
}

}  // namespace

Picture peacockNecklace() {
    Picture necklace;
    necklace.add(tube(arc({0, -22}, 36, 50, 310), 4, gold));
    for (const double angle : {115.0, 245.0, 147.0, 213.0})
        necklace.add(featherEye(), Point{0, -22} + polar(46, angle), 0.26, angle);
    return necklace.add(featherEye(), {0, 32}, 0.42, 180);
}

Picture peacockFigure(const Code& code) {
    constexpr Point root{0, -76};
    Picture bird;
    bird.solid(sector(root, 0, 196, -92, 92), peacockBlue.darker(0.2));
    for (double angle = -84; angle <= 84; angle += 14) {
        bird.stroke(line(root, root + polar(190, angle)), gold.base, 1.5);
        bird.add(featherEye(), root + polar(204, angle), 0.56, angle);
    }
    for (double angle = -77; angle <= 77 && code.answer.empty(); angle += 22)
        bird.add(featherEye(), root + polar(138, angle), 0.56, angle);
    for (int dial = 0; dial < code.size(); ++dial) {
        const Point centre = root + polar(136, -66 + 44.0 * dial);
        bird.ball(centre, 40, gold).ball(centre, 34, paper.lighter(), 1).add(code.symbol(dial), centre, 0.5);
    }
    bird.column(tapered({-84, -26, 168, 26}, 16), gold)
        .column(svg("M-30-24C-62-60-24-92-14-112C-8-128-22-150 0-156C22-156 16-130 16-112C26-88 62-60 30-24z"),
                sapphire)
        .solid(svg("M12-148l20 7-19 6z"), gold, 1)
        .ball({4, -144}, 3.5, ebony, 1);
    for (const double angle : {-28.0, 0.0, 28.0})
        bird.stroke(line({0, -155}, Point{0, -155} + polar(16, angle)), gold.light, 1.5)
            .ball(Point{0, -155} + polar(18, angle), 3.5, jade, 1);
    return code.motif.empty() ? bird : bird.fit(motifBadge(code.motif), around({0, -56}, 48));
}

GoalPaper swapGoalPaper() {
    return {paper, "lotus"};
}

GoalPaper slideGoalPaper() {
    return {paper.towards(rose.base, 0.35), "cut-diamond"};
}

GoalPaper ringsGoalPaper() {
    return {paper.towards(jade.base, 0.35), "clockwise-rotation"};
}

void drawItems(LevelArt& art) {
    art.item(chisel, coldChisel());
    art.item(hammerStone, hewn(blob(around({}, 100, 78), 3), stone.lighter(0.15)));
    art.item(gateLever, lever(emerald, brass));
    art.item(oilCan, icon("oil-can", copper));
    art.item(cassette, icon("audio-cassette", amber));
    art.item(buckle, icon("belt-buckles", gold));
    art.item(scissors, icon("scissors", silver));
    art.item(crowbar, icon("crowbar", ruby));
    art.item(axe, hatchet());
    art.item(sandBag, sack().closed());
    for (const auto& [item, goal] : {std::pair{swapPaper, swapGoalPaper()}, std::pair{slidePaper, slideGoalPaper()},
                                     std::pair{ringsPaper, ringsGoalPaper()}})
        art.item(item, paperScrap(goal.paper, goal.emblem));
    art.item(cupboardKey, key(brass, Bow::Trefoil));
    art.item(caseKey, key(silver, Bow::Diamond));
    art.item(casketKey, key(gold, Bow::Heart));
    art.item(cassettePlayer, portablePlayer());
    art.item(liftButton, looseButton(emerald, brass));
    art.item(redBox, jewelBox(velvet).closed());
    art.item(greenBox, jewelBox(jade.darker()).closed());
    art.item(billMachine,
             Picture().add(paperScrap(), {0, -38}, 0.55).add(gadget(ivory, buttons(around({}, 80, 56), 4, 3, iron))));
    art.item(billBook, book(painted(0x24408A)).closed());
    art.item(bill, paperScrap(marble, "two-coins"));
    art.item(pamphlet, Picture().plate(around({}, 72, 100), plum, 4).add(icon("tiara", gold), {}, 0.56));
    art.item(vilakku, oilLamp());
    art.item(peacock, peacockFigure());
    art.item(wire, icon("jack-plug", ruby));
    art.item(chain1, icon("pearl-necklace", gold));
    art.item(chain2, icon("double-necklace", gold));
    art.item(chain3, icon("heart-necklace", gold));
    art.item(greenRing, ring(gold, emerald));
    art.item(blueRing, icon("big-diamond-ring", sapphire.lighter()));
    art.items({biscuit1, biscuit2, biscuit3, biscuit4, biscuit5}, goldBiscuit());
    art.item(doorCard, accessCard(amethyst));
    art.items({coin1, coin2}, coin(gold, "elephant"));
    art.item(reelToy, icon("slot-machine", ruby));
    art.item(shutterToy, gadget(lemon, threeWindows(sapphire)));
    art.item(cell, battery(amber));
    art.item(photograph, photoFrame(brass).showing(farPalace(plum.base)).opened().closed());
    art.item(goldLocket, locket(gold, emerald).closed());
    art.item(lotusSymbol, tile(Outline::Hexagon, rose, "lotus"));
    art.item(featherSymbol, featherEye());
    art.item(sunCatcher, sunCatcherCharm());
    art.item(weightMachine, goldScale().prop.closed());
}

}  // namespace vantorels::levels::qo::level03
