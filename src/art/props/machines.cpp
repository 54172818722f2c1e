#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {

namespace {

constexpr double panelWidth = 326;  // of the front, as a rule
constexpr double panelMargin = 40;  // between the front's edge and its hollow

Rect panelFlange(double width) {
    return around({}, width + 74, 334);
}
Rect panelFront(double width) {
    return around({}, width, 300);
}

Picture panelBody(const Material& metal, const Material& trim, double width = panelWidth) {
    return Picture()
        .dropShadow(chamfered(panelFlange(width), 26), 8)
        .solid(chamfered(panelFlange(width), 26), metal, 3)
        .stroke(chamfered(panelFlange(width).inset(5), 24), metal.light.faded(0.6), 1.5)
        .add(screws(around({}, width + 36, 252), trim, 7));
}

Picture panelPlate(const Material& metal, const Material& trim, double width = panelWidth) {
    const Rect front = panelFront(width);
    return Picture().plate(front, metal.darker(0.35)).add(scratches(front)).add(moulding(front, 7, trim));
}

}  // namespace

Prop puzzlePanel(const Material& metal, const Material& trim, double width) {
    const Rect front = panelFront(width);
    const Picture door = panelPlate(metal, trim, width).plate(around(front.at(1, 0.5), 14, 46), trim, 4);
    // Once its puzzle is done the front swings open on its hinges, with all that is fitted on it, and stands nearly
    // edge-on over the margin between its hinges and the hollow: the board goes with the door that carries it, and
    // what it gives lies in the hollow behind. The hinges stay where they are, on the line that it turns about.
    return {.body = panelBody(metal, trim, width),
            .contents = compartment(front, metal),
            .leaves = {swingingAside(door, Side::Left, panelMargin)},
            .front = hinges(front, Side::Left, trim),
            .face = front.inset(8),
            .cavity = front.inset(panelMargin + 4, 60),
            .trim = trim};
}

Prop fixedPanel(const Material& metal, const Material& trim) {
    // A plate held by a bar down either side of it.
    return {.body = panelBody(metal, trim)
                        .add(bothSides(Picture()
                                           .add(tube(line({181, -84}, {181, 84}), 9, trim))
                                           .plate(around({181, -84}, 20, 14), trim, 3)
                                           .plate(around({181, 84}, 20, 14), trim, 3)))
                        .add(panelPlate(metal, trim)),
            .face = panelFront(panelWidth).inset(8),
            .cavity = panelFront(panelWidth).inset(44, 60),
            .trim = trim};
}

Prop machine(const Material& enamel, const Material& trim) {
    const Rect shell{-232, -116, 312, 272};
    const Rect chute{76, -10, 158, 166};
    const Rect mouth{88, 8, 136, 122};
    const auto lamps = [](bool lit) {
        return pilotLamp({-196, -92}, 9, ruby, lit)
            .add(pilotLamp({-164, -92}, 9, amber, lit))
            .add(pilotLamp({-132, -92}, 9, emerald, lit));
    };
    Picture body;
    body.add(feet({-232, 0, 466, 156}, 13, iron))
        .add(tube(svg("M30-120v-14q0-20 20-20h84q22 0 22 22v40"), 18, copper))
        .column(box({140, -116, 32, 12}, 3), trim)
        .column(svg("M104-8V-66Q104-102 156-102Q208-102 208-66V-8z"), trim)
        .add(rivetRow({114, -20}, {198, -20}, 6, trim, 3))
        .add(gauge({156, -60}, 27, copper, -40))
        .add(topOf(shell, 18, enamel))
        .column(tapered({-190, -164, 36, 40}, -7), iron)
        .column(box({14, -134, 32, 12}, 3), trim)
        .plate(chute, enamel.darker(0.2), 8, 2.5)
        .plate(shell, enamel, 8, 2.5)
        .add(louvres({-96, -106, 156, 30}, 3, enamel))
        .add(lamps(false))
        .recess({-222, -70, 292, 200}, enamel, 8)
        .add(hazardStripes({-222, 137, 292, 12}))
        .add(compartment(mouth, iron))
        .roller(tapered({80, 128, 152, 18}, 8), trim);
    return {.body = body,
            .contents = lamps(true).add(gauge({156, -60}, 27, copper, 80)),
            .light = Picture().glow(mouth, lamplight.faded(0.6)),
            .face = {-216, -65, 280, 190},
            .cavity = mouth.inset(3, 5),
            .trim = trim};
}

Prop cashRegister(const Material& metal, const Material& wood) {
    const Rect base{-186, 14, 372, 148};
    const Rect drawer{-160, 22, 320, 132};
    Picture body;
    body.add(feet(base, 7, metal))
        .solid(archway({-96, -168, 192, 62}, 24), metal)
        .add(screen({-74, -148, 148, 34}, ebony.light, 3))
        .text("0.00", {-60, -148, 120, 34}, {.size = 26, .face = Face::Mono})
        .add(padded(svg("M-132-110H132Q164-90 172 16H-172Q-164-90-132-110z"), metal))
        .add(flourish({0, -92}, 190, metal.darker(0.5)));
    for (int row = 0; row < 3; ++row) {
        const double half = 112 + row * 12;
        body.add(rivetRow({-half, -62.0 + row * 27}, {half, -62.0 + row * 27}, 9, row == 2 ? ruby : marble, 10));
    }
    body.add(timber(base, wood.darker(0.15), 2));
    // There is no room below the drawer, so its front is foreshortened as it comes out.
    const Picture front = timber(drawer, wood, 4).add(pinstripe(drawer.inset(8), metal));
    return {
        .body = body,
        .contents = drawerTray(drawer.inset(0, 4).moved({0, -4}), painted(0x35584A)),
        .leaves = {{.picture = front, .hinge = drawer.at(0.5, 1), .open = {.y = 14, .scaleX = 1.08, .scaleY = 0.22}}},
        .face = around(drawer.centre(), 280, 130),
        .cavity = {-130, 24, 260, 112},
        .trim = metal};
}

Prop atm(const Material& enamel, const Material& trim) {
    const Rect shell{-166, -150, 332, 319};
    const Rect display{-138, -116, 276, 140};
    const Rect mouth{-4, 38, 150, 120};
    Picture body;
    body.contactShadow({0, 165}, 320)
        .plate(shell, enamel, 8, 2.5)
        .plate({-174, -168, 348, 40}, enamel.darker(0.25), 8)
        .text("$  €  ¥", {-100, -166, 200, 36}, {.size = 27, .color = lemon.light, .face = Face::Sans})
        .plate(display.inset(-8), trim, 8)
        .add(screen(display, sapphire.dark))
        .plate({-146, 42, 128, 26}, trim, 4)
        .fill(box({-134, 52, 86, 6}, 3), ink)
        .add(pilotLamp({-32, 55}, 4.5, emerald, true))
        .recess({-146, 76, 128, 82}, enamel, 5)
        .add(buttons({-141, 80, 118, 74}, 4, 3, silver));
    Picture shutter;
    for (int slat = 0; slat < 6; ++slat) shutter.roller(box(mouth.cell(slat, 1, 6), 2), trim, 1.4);
    return {.body = body,
            .contents = compartment(mouth, trim).glow(display, glass.light.faded(0.4)),
            .leaves = {gathered(shutter, mouth.at(0.5, 0), 1, 0.04)},
            .face = display.inset(8, 5),
            .faceOnLeaf = false,
            .cavity = mouth.inset(8, 5),
            .trim = trim};
}

Prop vendingMachine(const Material& enamel, const Material& trim) {
    const Rect shell{-182, -156, 364, 316};
    const Rect window{-168, -142, 184, 164};
    const Rect mouth{-168, 32, 184, 120};
    const Material flavours[] = {ruby, lemon, emerald, sapphire, amber};
    Picture body;
    body.add(feet(shell, 9, iron))
        .add(topOf(shell, 12, enamel))
        .plate(shell, enamel, 8, 2.5)
        .add(compartment(window, glass));
    for (int can = 0; can < 12; ++can) {
        const Rect place = window.inset(8, 4).cell(can, 4, 3).inset(8, 7);
        body.column(box(place, 5), flavours[can % 5], 1.4).fill(ellipse(place.inset(5, 12)), white.faded(0.75));
    }
    body.add(tube(svg("M-166-90H14M-166-38H14M-166 14H14"), 3, trim))
        .add(sheen(box(window)))
        .add(tube(box(window, 3), 5, trim))
        .plate({26, -144, 146, 296}, trim.darker(0.2), 6)
        .add(screen({40, -134, 118, 28}, emerald.dark, 3))
        .add(buttons({40, 80, 80, 60}, 3, 2, marble))
        .plate({130, 82, 30, 56}, trim, 4)
        .fill(box({142, 92, 6, 36}, 3), ink);
    // Its flap is pushed in by a grip across its top: a pointing triangle there read as the way back.
    const Rect grip = around(mouth.at(0.5, 0.22), 104, 20);
    const Picture flap = Picture()
                             .plate(mouth, rubber, 5)
                             .add(sheen(box(mouth)))
                             .dropShadow(box(grip, 10), 3)
                             .plate(grip, trim, 10)
                             .ball(grip.at(0, 0.5) + Point{10, 0}, 5, steel)
                             .ball(grip.at(1, 0.5) - Point{10, 0}, 5, steel);
    return {.body = body,
            .contents = compartment(mouth, trim),
            .leaves = {gathered(flap, mouth.at(0.5, 0), 1, 0.04)},
            .face = {29, -98, 140, 170},
            .faceOnLeaf = false,
            .cavity = mouth.inset(14, 5),
            .trim = trim};
}

namespace {

constexpr Point scalesPivot{0, -126};
constexpr double scalesArm = 152;

// A beam that comes to rest tipped stands tipped the other way until then.
double scalesTilt(const Weighed& weighed) {
    return weighed.beam > 0 ? -6 : 6;
}

// Where a pan's hook hangs from the beam's end, the beam turned by so many degrees.
Point scalesHook(double side, double angle) {
    return scalesPivot + polar(scalesArm * side, 90 + angle);
}

}  // namespace

Rect scalesPan(double side, const Weighed& weighed) {
    const Point hook = scalesHook(side, scalesTilt(weighed));
    // Centred a little above the dish, so that a thing drawn there at the size that the room gives it stands on it.
    return {hook.x - 62, hook.y + 36, 124, 88};
}

Prop scales(const Material& metal, const Material& wood, const Weighed& weighed) {
    constexpr Point pivot = scalesPivot;
    const double tilt = scalesTilt(weighed);
    const Rect base{-164, 34, 328, 128};
    const Rect mouth = base.inset(16, 6);
    Picture body;
    body.add(feet(base, 7, metal))
        .add(topOf(base, 16, wood))
        .column(svg("M-44 28Q-10 18-9-10V-140H9V-10Q10 18 44 28z"), metal)
        .ball({0, -40}, 15, metal)
        .solid(svg("M0-169L11-148L0-136L-11-148z"), metal)
        .add(timber(base, wood.darker(0.15), 2));
    const Path bar = svg("M-152 0Q-80-14 0 0Q80-14 152 0").transformed(posed(pivot, 1, tilt).matrix());
    const Picture beam = tube(bar, 8, metal).ball(pivot, 13, metal);
    // Each pan hangs straight down from its end of the beam, and carries what is set on it as the beam tips.
    const auto pan = [&](double side) {
        const Point hook = scalesHook(side, tilt);
        const Picture dish = tube(svg("M-54 92L0 0L54 92M0 0V92"), 1.6, metal)
                                 .column(svg("M-62 92H62Q50 116 0 116Q-50 116-62 92z"), metal)
                                 .ball({}, 6, metal);
        Leaf hanging = sliding(Picture().add(dish, hook), scalesHook(side, weighed.beam) - hook);
        hanging.carries = {hook.x - 62, hook.y + 20, 124, 96};
        return hanging;
    };
    Picture contents = compartment(mouth, wood);
    for (const auto& [side, load] : {std::pair{-1.0, &weighed.left}, std::pair{1.0, &weighed.right}}) {
        if (!load->empty())
            contents.add(*load, scalesHook(side, weighed.beam) + Point{0, 92 - load->bounds().bottom()});
    }
    return {.body = body,
            .contents = contents,
            .leaves = {sinking(timber(mouth, wood, 4).add(pinstripe(mouth.inset(7), metal))),
                       {.picture = beam, .hinge = pivot, .open = {.rotation = weighed.beam - tilt}},
                       pan(-1),
                       pan(1)},
            .face = around(mouth.centre(), 280, 115),
            .cavity = mouth.inset(24, 2),
            .trim = metal};
}

}  // namespace vantorels::art::inline props
