#include "levels/zik/level33/blasting_art.h"

#include "art/kit.h"
#include "art/props/leaves.h"
#include "levels/common/art/chrome.h"
#include "levels/common/art/fittings.h"
#include "levels/zik/level33/room.h"

namespace vantorels::levels::zik::level33 {
namespace {

using namespace art;

// ---- The mine

Picture portal() {
    const Rect adit{-128, -126, 256, 292};
    Picture picture;
    picture.fill(box(adit), radial({0, 40}, 200, rgb(0x6A3A18), rgb(0x120A08)));
    for (const double depth : {0.5, 0.74}) {
        const Path prop = polyline({{-118 * depth, 166 * depth},
                                    {-110 * depth, -116 * depth},
                                    {110 * depth, -116 * depth},
                                    {118 * depth, 166 * depth}});
        picture.stroke(prop, walnut.darker(0.75 - depth * 0.6).base, 18 * depth);
    }
    picture.add(bothSides(Picture()
                              .add(tube(svg("M14 84L52 166"), 4, iron))
                              .add(tube(line({128, -66}, {76, -126}), 18, driftwood))
                              .add(timber({120, -130, 36, 296}, driftwood.lighter(0.1)))));
    picture.add(timber({-184, -164, 368, 40}, driftwood.lighter(0.1), 2));
    return picture.add(rivetRow({-138, -144}, {138, -144}, 2, iron, 7)).icon("horseshoe", around({0, -144}, 32), steel);
}

// From the top of the heap down, which is also from the back to the front.
std::vector<Rect> rockfall() {
    return {around({-70, -70}, 130, 110), around({86, -30}, 110, 110), around({-4, 0}, 130, 104),
            around({-104, 30}, 124, 116), around({100, 56}, 136, 116), around({-10, 82}, 140, 116),
            around({-132, 122}, 140, 96), around({140, 130}, 120, 80), around({44, 138}, 104, 64),
            around({-46, 146}, 76, 48)};
}

Picture rock(const Rect& area, unsigned seed) {
    return hewn(blob(around({}, area.w * 1.1, area.h * 1.1), seed),
                seed % 3 == 0 ? redRock.lighter(0.15) : redRock.darker(0.08 * (seed % 3)), seed);
}

Picture charge() {
    Picture sticks;
    for (const double x : {-15.0, 15.0, 0.0}) sticks.column(box(around({x, 0}, 17, 70), 4), ruby, 1.5);
    for (const double y : {-18.0, 18.0}) sticks.plate(around({0, y}, 50, 7), rubber, 2, 1);
    return Picture().add(tube(svg("M4 92Q-10 140 0 170"), 4, lemon)).add(sticks, {8, 62}, 1, 12);
}

Picture dustCloud(unsigned seed) {
    Scatter scatter(seed + 1);
    Picture cloud;
    for (double angle = 0; angle < 360; angle += 60) {
        const Rect billow = around(polar(scatter.between(22, 38), angle), scatter.between(44, 68));
        cloud.fill(ellipse(billow), roundLit(sandstone.lighter(0.35), billow));
    }
    return cloud.fill(circle({}, 28), sandstone.lighter(0.35).light);
}

Picture firedBox();

void drawBlast(Mount& mount) {
    constexpr int bang = 22;
    constexpr int speaks = 102;
    const people::Acting freed{.stance = people::Stance::Holding,
                               .mood = people::Mood::Happy,
                               .facing = people::Facing::Left,
                               .held = Picture().glow(around({}, 220), lamplight).add(nugget())};
    // The box that fired it stands where its wire ends, to the left of the mouth.
    mount.clip.put(Picture().add(tube(svg("M0 168Q-10 214-60 206T-112 194"), 4, lemon)));
    mount.clip.put(firedBox()).at(Point{-172, 182}, 0.26);
    mount.clip.put(people::figure(prospector, freed))
        .at(Pose{.x = 10, .y = 100, .scaleX = 0.5, .scaleY = 0.5})
        .from(bang + 8)
        .move(bang + 36, speaks - 4, posed({20, 205}, 0.95));

    unsigned seed = 0;
    Scatter scatter(7);
    for (const Rect& area : rockfall()) {
        const Point from = area.centre();
        const double side = from.x < 0 ? -1 : 1;
        // Those thrown to the left land beyond the box, and not on it.
        const Point rest{side < 0 ? -scatter.between(330, 400) : scatter.between(150, 300), scatter.between(160, 195)};
        mount.clip.put(rock(area, ++seed))
            .at(from)
            .move(bang, bang + 10, posed({(from.x + rest.x) / 2, from.y - 150}, 0.7, side * 160), Ease::QuadOut)
            .move(bang + 10, bang + 24, posed(rest, 0.42, side * 360), Ease::QuadIn);
    }

    mount.clip.put(charge()).until(bang);
    mount.clip.put(Picture().glow(around({}, 90), lemon.light).fill(star({}, 5, 18, 8), white))
        .at(Point{0, 170})
        .until(bang)
        .move(1, bang, posed({4, 92}, 1.4, 200), Ease::Linear);

    for (unsigned puff = 0; puff < 12; ++puff) {
        const Point way = polar(1, puff * 30.0);
        Pose drifted = posed({way.x * 210, way.y * 110 - 20}, 1.7);
        Pose gone = posed({way.x * 260, way.y * 130 - 90}, 2.2);
        gone.alpha = 0;

        mount.clip.put(dustCloud(puff))
            .at(Point{0, 50} + way * 40, 0.5)
            .during(bang, bang + 60)
            .move(bang, bang + 16, drifted, Ease::QuadOut)
            .move(bang + 16, bang + 60, gone);
    }
    const Picture fireball = Picture()
                                 .solid(star({}, 120, 210, 13), ruby, 3)
                                 .fill(star({}, 92, 160, 11, 12), amber.base)
                                 .fill(star({}, 54, 104, 9), lemon.light);
    mount.clip.put(fireball)
        .at(Point{0, 40}, 0.2)
        .during(bang, bang + 18)
        .move(bang, bang + 6, posed({0, 10}, 1.25), Ease::QuadOut)
        .fadeOut(bang + 8, bang + 18);
    mount.clip.put(speech("rescued", {112, -140, 194, 110}, {60, -30}), "txt1").from(speaks);
}

// ---- The blasting box

constexpr Rect boxShell{-220, -84, 440, 250};
constexpr Rect boxMouth = boxShell.inset(18);
constexpr Point splice{-62, 104};
constexpr Point powerLamp{160, -12};
constexpr Point firingLamp{160, 94};
constexpr double plungerTravel = 52;

Picture plungerRod() {
    return Picture().column(box({-8, -plungerTravel - 6, 16, plungerTravel + 6}), silver);
}

Picture plungerGrip() {
    return Picture().roller(box(around({}, 170, 24), 12), oak).plate(around({}, 34, 30), brass, 5);
}

Picture brokenCable() {
    return bothSides(Picture()
                         .stroke(svg("M34 0L12-9M34 0L8-2M34 0L13 6M34 0L18 12"), copper.light, 2.5)
                         .add(tube(svg("M34 0Q70 8 112-6"), 13, lemon))
                         .ball({114, -6}, 14, brass));
}

Picture barbedWire() {
    Picture tangle;
    for (int coil = -3; coil <= 3; ++coil) {
        Picture loop = tube(ellipse(around({}, 44, 76)), 2.5, steel);
        for (const Point barb : {Point{20, -16}, Point{-18, 22}, Point{0, -38}})
            loop.stroke(
                line(barb - Point{6, 6}, barb + Point{6, 6}).append(line(barb - Point{6, -6}, barb + Point{6, -6})),
                silver.light, 2);
        tangle.add(loop, {coil * 24.0, 0}, 1, coil % 2 == 0 ? 16 : -12);
    }
    return tangle;
}

// Where the cutters and the tape work on the cable: drawn at a hand's size they would reach past the box's front, so
// they are drawn apart and set down smaller, a little above the splice.
constexpr Rect cableWork = around(splice - Point{0, 20}, 210, 90);
constexpr double toolScale = 0.6;

void onTheCable(Mount& mount, const Fitting& fitting) {
    art::ClipArt layer(mount.clip.frameCount());
    Mount apart = mount.onto(layer);
    apart.area = around({}, cableWork.w / toolScale, cableWork.h / toolScale);
    fitting.draw()(apart);
    mount.acted = apart.acted;
    mount.hint = apart.hint;
    mount.area = cableWork;
    if (!apart.mark.empty()) mount.mark = Picture().add(apart.mark, posed(cableWork.centre(), toolScale));
    mount.clip.put(layer).synced().at(cableWork.centre(), toolScale);
}

// The cutter's fitting also carries all that outlasts it: the plunger, and what the level lights from its flags.
Fitting cutWire(const Picture& fuseMotif) {
    return [fuseMotif](Mount& mount) {
        const int last = mount.clip.frameCount();
        const Point collar{0, boxShell.y - 14};
        mount.clip.put(plungerRod()).at(collar).move(last - 18, last - 8, {.y = collar.y, .scaleY = 0.1}, Ease::QuadIn);
        mount.clip.put(plungerGrip())
            .at(collar - Point{0, plungerTravel + 10})
            .move(last - 18, last - 8, posed(collar - Point{0, 12}), Ease::QuadIn);
        mount.clip.put(pilotLamp(firingLamp, 24, emerald, true), "armed");

        Picture sparks;
        sparks.glow(around(splice, 150), sapphire.light).outlined(star(splice, 7, 28, 7), white, 1);
        sparks.fit(motifBadge(fuseMotif), around(splice + Point{0, -46}, 36));
        mount.clip.put(sparks, "sparks");
        onTheCable(mount, tool(Motion::Cut, barbedWire()));
    };
}

Picture taping() {
    Picture wrap;
    for (double x = -42; x <= 42; x += 12)
        wrap.add(Picture().roller(box(around({}, 16, 28), 4), sapphire, 1), {x, 0}, 1, 12);
    return wrap;
}

void tapeCable(Mount& mount) {
    mount.clip.put(taping()).at(splice).from(mount.first).fadeIn(mount.first + 4, mount.acted);
    onTheCable(mount, tool(Motion::Turn));
}

void lightPowerLamp(Mount& mount) {
    mount.clip.put(pilotLamp(powerLamp, 24, emerald, true)).fadeIn(mount.first, mount.end);
}

// ---- The switchboard

constexpr Rect switchScreen{-190, -120, 270, 240};
constexpr Point switchPivot{150, 40};

Picture switchBlade() {
    return Picture()
        .add(tube(svg("M-22 0V70H22V0"), 8, copper))
        .column(box({-10, 70, 20, 36}, 9), ruby)
        .add(rivetRow({-22, 0}, {22, 0}, 2, brass, 9));
}

Prop switchPanel() {
    const Rect slab = around({}, 440, 310);
    Picture body;
    body.dropShadow(box(slab, 10), 8).plate(slab, slate, 10, 3).add(screws(slab.inset(14), brass));
    body.plate(switchScreen.inset(-9), brass, 14).add(screen(switchScreen, rgb(0x1C3A34), 8));
    body.fit(motifBadge(powerMotif()), around({150, -108}, 62)).plate({104, -62, 92, 200}, marble, 6);
    for (const double x : {128.0, 172.0}) body.plate(around({x, -22}, 18, 34), copper, 3);
    return {.body = body, .face = switchScreen};
}

void throwSwitch(Mount& mount) {
    const Rect view = switchScreen.inset(14);
    mount.clip
        .put(Picture()
                 .add(brokenCable().add(taping()), view.at(0.5, 0.74), 0.9)
                 .icon("click", around(view.at(0.36, 0.3), 80), paper)
                 .add(arrows()[1], view.at(0.76, 0.3), 0.7))
        .until(mount.rest);
    Picture fault = screen(switchScreen, rgb(0x4A1414), 8);
    // The break is in the blasting box, and that is where the tape goes.
    fault.add(brokenCable(), view.at(0.5, 0.78), 0.9).fit(mount.items[tape], around(view.at(0.15, 0.32), 68));
    fault.add(arrows()[1], view.at(0.45, 0.32), 0.5).icon("detonator", around(view.at(0.8, 0.3), 104), ruby);
    mount.clip.put(fault, "fault").until(mount.rest);
    mount.clip.put(switchBlade())
        .at(switchPivot)
        .move(mount.rest, mount.end - 4, {switchPivot.x, switchPivot.y, 1, -1});

    const Picture lit = Picture().outlined(box(switchScreen, 8), radial(view.centre(), 190, white, jade.light));
    mount.clip.put(lit).from(mount.first).fadeIn(mount.end - 6, mount.end);
    mount.clip
        .put(textClip("power_question", {view.x, view.y, view.w, 130}, {.size = 26, .color = ink, .wraps = true}),
             "txt1")
        .on(mount.end);
    mount.clip.put(ui::textButton("ok", 140, 52, ui::Emphasis::Primary), "b1").at(view.at(0.5, 0.8)).on(mount.end);
    mount.clip.put(Picture(lit).add(ui::sign(ui::Sign::Tick, emerald.dark), view.centre(), 1.4), "powered")
        .on(mount.end);
}

Picture boxBody() {
    const Material enamel = painted(0xB8352C);
    const Point collar{0, boxShell.y - 14};
    Picture body;
    body.contactShadow({0, 166}, 470).add(topOf(boxShell, 20, enamel)).plate(boxShell, enamel, 6, 3);
    return body.add(cornerCaps(boxShell, 30, brass)).column(box(around(collar + Point{0, 4}, 54, 14), 4), brass);
}

Picture boxDoor() {
    const Material enamel = painted(0xB8352C);
    Picture door = planks(boxMouth, 4, enamel.darker(0.1));
    door.add(hazardStripes({boxMouth.x, boxMouth.bottom() - 26, boxMouth.w, 26}));
    return door.plate(around({0, 28}, 350, 140), brass, 70).icon("bright-explosion", around({0, 28}, 76), enamel);
}

// As the blast leaves it: shut, with its plunger pushed home.
Picture firedBox() {
    return boxBody().add(boxDoor()).add(plungerGrip(), {0, boxShell.y - 26});
}

}  // namespace

Picture powerMotif() {
    return icon("power-button", jade);
}

Picture firingMotif() {
    return icon("dynamite", ruby);
}

Picture nugget() {
    return Picture()
        .solid(svg("M-46 10L-36-18L-14-22L0-40L26-32L34-12L48 2L38 30L8 38L-10 30L-32 34z"), gold)
        .fill(svg("M-36-18L-14-22L0-40L26-32L8-10L-22 2z"), gold.light.faded(0.7))
        .stroke(svg("M-46 10L-22 2L8-10L34-12M-22 2L-10 30M8-10L20 12L38 30"), gold.dark, 1.5)
        .fill(star({22, -26}, 3, 18, 4), white);
}

Prop blockedMine() {
    Picture body = portal();
    body.glow(around({48, -92}, 170), firelight.faded(0.7));
    body.add(people::bust(prospector, {.mood = people::Mood::Worried}), {44, -6}, 0.4);
    unsigned seed = 0;
    for (const Rect& area : rockfall()) body.add(rock(area, ++seed), area.centre());
    return {.body = body.add(charge())};
}

Subject blast() {
    return {Prop{.body = portal()}, drawBlast};
}

Subject blastingBox(const Code& fuseBox) {
    const Point collar{0, boxShell.y - 14};
    Picture works = compartment(boxMouth, walnut);
    works.fit(clueSlip(fuseBox), {-186, -58, 248, 98}).add(brokenCable(), splice);
    for (const auto& [lamp, motif] : {std::pair{powerLamp, powerMotif()}, {firingLamp, firingMotif()}}) {
        works.plate(around(lamp - Point{26, 0}, 118, 70), iron, 12)
            .add(pilotLamp(lamp, 24, emerald.darker(0.4), false));
        works.fit(motifBadge(motif), around(lamp - Point{56, 0}, 48));
    }
    const Picture plunger =
        Picture().add(plungerRod(), collar).add(plungerGrip(), collar - Point{0, plungerTravel + 10});
    const Prop blaster{.body = boxBody(),
                       .contents = works,
                       .leaves = {sinking(boxDoor()), fading(plunger)},
                       .face = around({0, 28}, 350, 140),
                       .cavity = boxMouth};
    // Each disc's place has the disc's own emblem chalked in, or the two bare places read as a speaker's grilles.
    return Subject(blaster, hollows({{0.2, 0.5}, {0.8, 0.5}}, 0, 105, {"sun", "moon"}), cutWire(fuseBox.motif).kept(),
                   Fitting(tapeCable).kept(), Fitting(lightPowerLamp).kept())
        .opensIn(1);
}

Subject firingDesk(const Code& code) {
    const Material enamel = painted(0x56683E);
    const Rect head{-210, -166, 420, 120};
    const Rect front{-226, -46, 452, 190};
    const Point lamp{0, -140};
    Picture body;
    body.contactShadow({0, 164}, 470).add(feet(front, 22, iron));
    body.plate(head, enamel.darker(0.2), 14, 2.5).plate(front, enamel, 8, 2.5).add(screws(front.inset(13), brass));
    body.add(pilotLamp(lamp, 16, emerald.darker(0.4), false)).fit(motifBadge(firingMotif()), around({0, -86}, 62));
    body.add(louvres(around({0, 28}, 380, 66), 5, enamel)).add(hazardStripes({-226, 132, 452, 12}));
    const Prop desk{.body = body, .contents = pilotLamp(lamp, 16, emerald, true), .face = front.inset(14, 10)};
    return {desk, hollows({{0.2, 0.5}, {0.8, 0.5}}).in(head).kept(), dials(code)};
}

Subject switchboard() {
    return {switchPanel(), throwSwitch};
}

Picture switchboardAtRest() {
    return switchPanel().closed().add(switchBlade(), switchPivot);
}

Picture wiringDiagram() {
    Picture chart;
    chart.stroke(svg("M-150-44H-90V0H-40M-150 44H-90V0M40 0H110"), paper.light, 4);
    chart.fit(motifBadge(powerMotif()), around({-160, -44}, 66)).fit(motifBadge(firingMotif()), around({-160, 44}, 66));
    return chart.icon("detonator", around({}, 100), ruby).icon("bright-explosion", around({150, 0}, 110), amber);
}

}  // namespace vantorels::levels::zik::level33
