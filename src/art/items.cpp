#include "art/items.h"

#include <cmath>
#include <string>

#include "art/props/parts.h"

namespace vantorels::art::inline items {
namespace {

constexpr double edge = 2.6;

Picture sized(const Picture& picture) {
    return Picture().fit(picture, around({}, 100));
}

// Long things lie along the diagonal, where a square has most room. They are drawn upright, 124 long at most.
Picture slanted(const Picture& upright) {
    return Picture().within(box(around({}, 104)), upright, posed({}, 1, 45));
}

Path scaled(const Path& path, double scale) {
    return path.transformed(posed({}, scale).matrix());
}

// Corners clockwise, around a centre from which all of them can be seen.
Path cornersOf(Outline outline) {
    switch (outline) {
        case Outline::Round: return regularPolygon({}, 48, 12, 15);
        case Outline::Triangle: return regularPolygon({}, 56, 3);
        case Outline::Square: return chamfered(around({}, 88), 9);
        case Outline::Star: return star({}, 24, 52, 5);
        case Outline::Diamond: return svg("M0-50L36 0L0 50L-36 0z");
        case Outline::Heart: return svg("M0-24L14-40L34-40L48-22L44 2L0 46L-44 2L-48-22L-34-40L-14-40z");
        case Outline::Hexagon: return svg("M-28-42L28-42L52 0L28 42L-28 42L-52 0z");
        case Outline::Drop: return svg("M0-60L30-10L34 12L22 32L0 40L-22 32L-34 12L-30-10z");
        case Outline::Cross: return svg("M-17-48H17V-17H48V17H17V48H-17V17H-48V-17H-17z");
        case Outline::Crescent: return svg("M44-48L18-26L10 0L18 26L44 48L8 46L-18 28L-28 0L-18-28L8-46z");
    }
    return {};
}

Path smoothOf(Outline outline) {
    switch (outline) {
        case Outline::Round: return circle({}, 48);
        case Outline::Square: return box(around({}, 88), 5);
        case Outline::Heart: return svg("M0-22C14-56 62-40 46 0Q34 24 0 46Q-34 24-46 0C-62-40-14-56 0-22z");
        case Outline::Drop: return svg("M0-60Q34-16 34 6A34 34 0 0 1-34 6Q-34-16 0-60z");
        case Outline::Crescent: return svg("M44-44A50 50 0 1 0 44 44A46 46 0 0 1 44-44z");
        default: return cornersOf(outline);
    }
}

Path bowOf(Bow bow) {
    switch (bow) {
        case Bow::Trefoil: return circle({0, -50}, 9).append(circle({-13, -32}, 9)).append(circle({13, -32}, 9));
        case Bow::Heart: return svg("M0-48C8-66 28-54 19-38Q12-28 0-20Q-12-28-19-38C-28-54-8-66 0-48z");
        case Bow::Diamond: return svg("M0-63L14-41L0-19L-14-41z");
        case Bow::Crown: return svg("M-13-23L-19-49L-8-41L0-57L8-41L19-49L13-23z");
        case Bow::Square: return box({-19, -48, 38, 26}, 3);
        default: return circle({0, -38}, 17);
    }
}

Picture glint(Point at, double size) {
    return Picture().fill(star(at, size / 5, size, 4), white.faded(0.9));
}

// Bow up, bit down.
Picture standingKey(const Material& metal, Bow bow) {
    if (bow == Bow::Modern) {
        return Picture()
            .solid(svg("M-9-14H11V6l-5 5l6 6l-6 6l5 6l-6 6l5 7L-1 60L-9 52z"), metal, edge)
            .add(engraved(line({-3, -6}, {-3, 48})))
            .solid(sector({0, -34}, 0, 25), metal, edge)
            .add(engraved(circle({0, -34}, 19), 1.2))
            .outlined(circle({0, -43}, 6), ink.faded(0.85));
    }
    const char* bit = static_cast<int>(bow) % 2 == 0 ? "M2 28H23V36H14V43H23V52H2z" : "M2 26H16V33H24V45H16V52H2z";
    // On a hook it hangs by the top of its bow.
    return Picture()
        .hangingBy({0, -52})
        .solid(svg(bit), metal, edge)
        .column(box({-5, -22, 10, 80}, 5), metal, edge)
        .add(tube(bowOf(bow), 7.5, metal))
        .column(box({-9, -16, 18, 7}, 3), metal, 1.8);
}

Picture struck(const Path& blank, const Material& metal, std::string_view emblem) {
    return Picture()
        .solid(blank.transformed({.tx = 2.5, .ty = 3}), metal.darker(0.4), edge)
        .solid(blank, metal, edge)
        .add(engraved(circle({}, 38)))
        .add(carved(emblem, around({}, 54), metal))
        .add(glint({-30, -30}, 10));
}

}  // namespace

// Laid along the diagonal and made as large as its square allows, whole: a wide bow is not cut by the square's edge.
Picture key(const Material& metal, Bow bow) {
    return sized(Picture().add(standingKey(metal, bow), posed({}, 1, 45)));
}

Picture uprightKey(const Material& metal, Bow bow) {
    return sized(standingKey(metal, bow));
}

Picture gem(const Material& material, Outline cut) {
    constexpr double table = 0.52;
    const Path rim = cornersOf(cut);
    const std::vector<Point>& corners = rim.points();
    Picture picture;
    picture.fill(rim, material.base);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point from = corners[corner];
        const Point to = corners[(corner + 1) % corners.size()];
        const Point along = to - from;
        const double facing = (along.x * 0.8 - along.y * 0.6) / distance(from, to);  // 1 towards the light
        const Color shade = mix(material.base, facing > 0 ? material.light : material.dark, std::abs(facing));
        const Point middle = (from + to) * (table / 2);
        picture.fill(polygon({from, to, to * table, from * table}), shade)
            .fill(polygon({from, middle, from * table}), white.faded(0.2));
    }
    picture.fill(scaled(rim, table), flatLit(material.lighter(0.1), around({}, 50)))
        .stroke(scaled(rim, table), white.faded(0.55), 1.3);
    return sized(Picture().within(rim, picture).stroke(rim, ink, 3.2).add(glint({-11, -13}, 12)));
}

Picture tile(Outline outline, const Material& material, std::string_view emblem) {
    const Path face = smoothOf(outline);
    Picture picture;
    picture.solid(face, material, 3.4).stroke(scaled(face, 0.8), white.faded(0.35), 2);
    if (!emblem.empty())
        picture.add(
            carved(emblem, around({}, outline == Outline::Round || outline == Outline::Square ? 56 : 40), material));
    return sized(picture);
}

Picture coin(const Material& metal, std::string_view emblem, Outline outline) {
    return sized(struck(outline == Outline::Round ? circle({}, 47) : smoothOf(outline), metal, emblem));
}

Picture medallion(const Material& metal, std::string_view emblem, const Material& ribbon) {
    return sized(
        Picture()
            .add(bothSides(
                Picture().solid(svg("M-12-44L16-84H46L14-38z"), ribbon, 3).stroke(svg("M31-82L3-44"), paper.light, 5)))
            .add(struck(star({}, 45, 53, 12), metal, emblem)));
}

Picture token(const Material& material, std::string_view emblem) {
    Picture picture;
    picture.ball({}, 48, material, edge);
    for (int notch = 0; notch < 6; ++notch)
        picture.fill(sector({}, 36, 46.5, notch * 60 - 11, notch * 60 + 11), marble.light);
    return picture.solid(circle({}, 31), marble, 1.6).icon(emblem, around({}, 42), material.dark);
}

Picture pushButton(const Material& cap, const Material& collar) {
    return Picture()
        .ball({}, 48, collar, edge)
        .outlined(circle({}, 38), collar.darker().dark, 1.4)
        .ball({-1, -2}, 34, cap, 2)
        .stroke(arc({-1, -2}, 24, -80, -15), white.faded(0.7), 5);
}

Picture looseButton(const Material& cap, const Material& collar) {
    return looseFitting(pushButton(cap, collar));
}

Picture looseFitting(const Picture& part, bool wired) {
    Picture picture;
    if (wired)
        picture.stroke(svg("M14 30C22 44 34 44 40 54"), ruby.dark, 4)
            .stroke(svg("M2 32C4 46 16 52 14 62"), sapphire.dark, 4);
    picture.column(box({-12, 18, 30, 26}, 3), brass, edge)
        .add(engraved(svg("M-10 26h26M-10 32h26M-10 38h26"), 1.4))
        .add(part, {-4, -10}, 0.8);
    if (wired) picture.seatedBy(Picture().add(part, {-4, -10}, 0.8));
    return picture;
}

Picture knob(const Material& material) {
    return Picture()
        .solid(star({}, 43, 48, 18), material.darker(0.2), edge)
        .ball({}, 36, material, 1.6)
        .column(box({-9, -40, 18, 80}, 8), material.lighter(0.1))
        .stroke(line({0, -32}, {0, -14}), ink, 4);
}

Picture gearWheel(const Material& metal, int teeth) {
    const double step = 360.0 / teeth;
    Path wheel;
    for (int tooth = 0; tooth < teeth; ++tooth)
        for (const auto& [radius, turn] : {std::pair{37, -0.3}, {49, -0.16}, {49, 0.16}, {37, 0.3}})
            wheel.lineTo(polar(radius, (tooth + turn) * step));
    wheel.close().append(arc({}, 7, 360, 0)).close();
    for (int hole = 0; hole < 5; ++hole) wheel.append(sector({}, 17, 28, hole * 72 + 60, hole * 72 + 12));
    return Picture().solid(wheel, metal, 2.2).add(engraved(circle({}, 32.5).append(circle({}, 12)), 1.2));
}

Picture valveWheel(const Material& metal, int spokes) {
    Path arms;
    for (int spoke = 0; spoke < spokes; ++spoke) arms.append(line({}, polar(40, 360.0 * spoke / spokes)));
    return Picture()
        .add(tube(arms, 8, metal))
        .add(tube(circle({}, 42), 12, metal))
        .ball({}, 15, metal)
        .solid(regularPolygon({}, 8, 6), steel, 1.4);
}

Picture tyre(const Material& hub) {
    Picture picture;
    picture.solid(star({}, 46, 49, 28), rubber, 2).add(tube(circle({}, 36), 13, rubber)).ball({}, 27, hub);
    for (int hole = 0; hole < 5; ++hole) picture.fill(circle(polar(17, hole * 72), 4.5), ink);
    return picture.ball({}, 8, hub);
}

Picture Jointed::whole() const {
    return Picture().add(still).add(turning);
}

// A lever thrown over, its arm bolted to the half-round housing of its pivot: the housing's foot and the bolt tell it
// from a stick, a spanner or a bone, in the side bar and as an outline where it goes. Its grip is long, along the arm:
// a round knob on the bare arm, outlined, read as a magnifier's lens and handle.
Jointed jointedLever(const Material& grip, const Material& metal) {
    constexpr Point pivot{-23, 30};
    constexpr Point knob{33, -26};
    const Rect foot{-48, 30, 50, 11};
    const Material housing = metal.darker(0.25);
    Picture still;
    still.dropShadow(box(foot, 4), 2)
        .column(tapered(foot, 4), housing, edge)
        .solid(sector(pivot, 0, 19, -90, 90), housing, edge);
    Picture arm;
    arm.add(tube(line(pivot, knob), 9, metal))
        .add(tube(line(knob + Point{-13, 13}, knob + Point{-9, 9}), 12, metal))
        .solid(box(around({}, 42, 21), 10.5).transformed(Pose{.x = knob.x, .y = knob.y, .rotation = -45}.matrix()),
               grip, edge)
        .ball(pivot, 6, metal, 1.6);
    return {.turning = arm, .still = still, .pivot = pivot};
}

Picture lever(const Material& grip, const Material& metal) {
    return jointedLever(grip, metal).whole();
}

Picture crank(const Material& metal, const Material& grip) {
    return sized(Picture()
                     .add(tube(svg("M-40 30H-6V-26H20"), 10, metal))
                     .roller(box({-54, 19, 22, 22}, 3), metal, edge)
                     .roller(box({10, -38, 44, 24}, 11), grip, edge));
}

Picture pullHandle(const Material& metal) {
    return slanted(Picture()
                       .plate(around({-10, -42}, 24, 26), metal, 8)
                       .plate(around({-10, 42}, 24, 26), metal, 8)
                       .add(tube(svg("M-10-42C26-42 18-20 18 0S26 42-10 42"), 11, metal)));
}

Picture rod(const Material& metal) {
    return slanted(Picture()
                       .column(box({-6, -60, 12, 120}, 3), metal, edge)
                       .column(box({-9, -62, 18, 14}, 3), metal, edge)
                       .add(engraved(svg("M-5 38l10-3M-5 44l10-3M-5 50l10-3M-5 56l10-3"), 1.4)));
}

Picture horseshoeMagnet(const Material& body, const Material& tips) {
    Picture magnet;
    magnet.solid(svg("M-30 30V-6A30 30 0 0 1 30-6V30H14V-6A14 14 0 0 0-14-6V30Z"), body, 2);
    magnet.plate({-30, 18, 16, 14}, tips, 1, 1.5).plate({14, 18, 16, 14}, tips, 1, 1.5);
    return Picture().add(magnet, {}, 1.2, 0);
}

Picture screwdriver(const Material& handle, ScrewTip tip, double shaft) {
    const double reach = 48 * shaft;
    const Pose atItsEnd = posed({0, 48 - reach});
    Picture tool;
    tool.column(box(around({0, 22}, 22, 52), 9), handle, 1.5)
        .column(box({-3.5, -reach, 7, reach}, 2), steel.lighter(0.2), 1.2);
    if (tip == ScrewTip::Flat) {
        tool.add(Picture().solid(svg("M-5-48H5L2-56H-2z"), steel, 1), atItsEnd);
    } else {
        // A cross head narrows to a point, and the cross is cut into it; its handle is ribbed for the grip.
        tool.add(Picture().solid(svg("M-4.5-48H4.5L0-60z"), steel, 1).stroke(svg("M0-59V-50M-2.6-53H2.6"), ink, 1.4),
                 atItsEnd)
            .stroke(svg("M-5 6V40M0 4V42M5 6V40"), handle.darker(0.45).base, 2);
    }
    return Picture().add(tool, Pose{.rotation = 35});
}

Picture stick(const Material& wood) {
    // The twig and its leaf keep within the square that the stick is turned in, so that the leaf is drawn whole.
    return slanted(Picture()
                       .add(tube(svg("M1-8L16-27"), 7, wood))
                       .add(tube(svg("M2 60L-3 22L2-14L-4-60"), 11, wood))
                       .solid(svg("M16-27q-5-15 7-20q7 13-7 20z"), emerald, 1.6));
}

Picture weight(const Material& metal, std::string_view mark) {
    Picture picture;
    picture.add(tube(circle({0, -30}, 14), 8, metal)).column(tapered({-46, -20, 92, 68}, 16), metal, edge);
    if (mark.empty()) return picture.add(engraved(tapered({-32, -9, 64, 46}, 11)));
    return picture.text(std::string(mark), {-30, -18, 60, 64}, {.size = 46, .color = white, .outline = ink});
}

Picture battery(const Material& wrapper) {
    return slanted(Picture()
                       .column(box({-8, -54, 16, 12}, 3), silver)
                       .column(box({-21, -46, 42, 94}, 5), wrapper, edge)
                       .column(box({-21, -46, 42, 28}, 5), copper, edge)
                       .stroke(svg("M-6-32H6M0-38V-26"), ink, 3)
                       .outlined(svg("M4-10L-10 16H-1L-5 38L11 8H2L8-10z"), lemon.light, 1.2));
}

Picture fuse(const Material& band, const Material& caps) {
    return slanted(Picture()
                       .column(box({-15, -34, 30, 68}), glass, edge)
                       .stroke(svg("M0-32V-16l-6 5l12 7l-12 7l6 5V32"), copper.dark, 2.4)
                       .column(box({-15, 16, 30, 12}), band, 1.4)
                       .column(box({-18, -52, 36, 22}, 4), caps, edge)
                       .column(box({-18, 30, 36, 22}, 4), caps, edge));
}

Picture bulb(const Material& material) {
    return Picture()
        .ball({0, 43}, 6, ebony)
        .add(padded(svg("M-14 22C-14 6-32 2-32-18A32 31 0 0 1 32-18C32 2 14 6 14 22z"), material.lighter(0.25)))
        .stroke(svg("M-5 20L-11-14l6 5l5-7l5 7l6-5L5 20"), copper.dark, 2)
        .stroke(arc({0, -18}, 23, -85, -25), white.faded(0.85), 4)
        .column(box({-15, 21, 30, 23}, 4), steel, edge)
        .add(engraved(svg("M-14 30l28-3M-14 37l28-3"), 1.5));
}

Picture matchbox(const Material& label) {
    // The tray stands out of the sleeve at one end, where the red heads of the matches show, so that it is plainly
    // a box of matches, whole, and not a card.
    const Rect sleeve{-56, -32, 92, 64};
    const Rect tray{20, -27, 36, 54};
    Picture matches;
    matches.dropShadow(box(sleeve.united(tray), 4), 3)
        .solid(box(tray, 3), painted(0xB08050), edge)
        .recess(tray.inset(4, 4), painted(0x7A5030), 1, 1);
    for (int match = 0; match < 4; ++match) {
        const double y = -15 + match * 10.0;
        matches.stroke(line({36, y}, {46, y}), painted(0xE8C890).base, 4).ball({47, y}, 5, painted(0xB8283A), 1.2);
    }
    matches.solid(box(sleeve, 4), label, 2)
        .plate(sleeve.inset(10, 8), paper, 3, 1.2)
        .icon("candle-flame", around(sleeve.centre(), 34), label.dark)
        .fill(box({sleeve.x, sleeve.y + 48, sleeve.w, 8}), painted(0x6A3A20).base);
    return sized(Picture().add(matches, Point{}, 1, -12));
}

Picture accessCard(const Material& plastic) {
    const Picture flat = Picture()
                             .plate(around({}, 96, 62), plastic, 7, edge)
                             .fill(box({-47, -22, 94, 10}), ink.faded(0.8))
                             .plate({-39, -4, 22, 18}, gold, 3, 1.2)
                             .stroke(svg("M-39 22h40M-8 1H8M-8 10H4"), white.faded(0.8), 3)
                             .outlined(box({16, -6, 24, 30}, 2), marble.light, 1.2)
                             .icon("person", {17, -4, 22, 27}, plastic.dark);
    return sized(Picture().add(flat, Point{}, 1, -14));
}

Picture remote(const Material& plastic) {
    return slanted(Picture()
                       .ball({0, -49}, 6, ruby)
                       .plate({-21, -49, 42, 98}, plastic.lighter(0.12), 11, edge)
                       .ball({-8, -35}, 6, ruby, 1)
                       .ball({8, -35}, 6, emerald, 1)
                       .ball({0, -12}, 12, silver, 1.2)
                       .add(buttons({-16, 5, 32, 36}, 3, 3, silver)));
}

Picture tapeRoll(const Material& tape) {
    return Picture()
        .solid(svg("M0 22H54l-4 5l4 5l-4 5l4 5H0z"), tape, 1.5)
        .solid(sector({}, 22, 42), tape)
        .stroke(circle({}, 33), tape.light.faded(0.5), 1.5)
        .solid(sector({}, 18, 24), paper, 1);
}

Picture looseWire(const Material& metal) {
    const Path strand = svg("M-44 18C-30-26 4-30 8-2S-10 30 12 26S40-4 44-20");
    Picture wire;
    wire.stroke(strand, ink, 11).stroke(strand, metal.base, 7).stroke(strand, metal.light.faded(0.7), 2);
    for (const Point end : {Point{-44, 18}, Point{44, -20}}) wire.ball(end, 5, metal.lighter(0.2), 1.2);
    return wire;
}

// A square rag lying flat, striped near its hems, with a corner turned over to show that it is limp and thin. A
// cloth gathered to a point read as a bell or a shell.
Picture cloth(const Material& fabric) {
    const Path rag = svg("M-46-4L-18-38L40-44L48 34L-40 44z");
    const Path turned = svg("M-46-4L-18-38L-8 4z");
    Picture stripes;
    for (const double offset : {0.0, 8.0}) {
        stripes.stroke(svg("M-50 30L52 20").transformed({.ty = -offset}), fabric.dark.faded(0.8), 3.5)
            .stroke(svg("M28-50L36 50").transformed({.tx = -offset}), fabric.dark.faded(0.8), 3.5);
    }
    Picture picture;
    picture.solid(rag, fabric, 3)
        .within(rag, stripes)
        .stroke(svg("M-34 36L40 28L34-34"), fabric.light.faded(0.7), 1.5)
        .solid(turned, fabric.darker(0.25), 2.5)
        .stroke(svg("M-40-4L-19-31"), fabric.base.faded(0.6), 1.5);
    return sized(picture);
}

Picture paperScrap(const Material& material, std::string_view emblem) {
    Picture scrap = Picture().solid(ragged(around({}, 78, 92), 2.2, 5), material, edge);
    if (emblem.empty()) {
        scrap.add(handwriting({-28, -36, 58, 68}, 4, ink.faded(0.7)));
    } else {
        scrap.icon(emblem, around({}, 54), walnut.base);
    }
    return sized(Picture().add(scrap, Point{}, 1, 8));
}

Picture ball(const Material& material) {
    return Picture()
        .ball({}, 47, material, edge)
        .stroke(arc({}, 40, 105, 185), material.light.faded(0.45), 4)
        .glow(around({-16, -20}, 44, 36), white.faded(0.8));
}

Picture ring(const Material& metal, const Material& jewel) {
    return sized(Picture()
                     .add(tube(circle({0, 14}, 30), 10, metal))
                     .solid(tapered({-11, -26, 22, 15}, -8), metal)
                     .add(gem(jewel), Point{0, -33}, 0.42));
}

Picture statuette(const Material& material, std::string_view figure) {
    const Picture body = Picture().icon(figure, around({}, 76), material);
    return sized(Picture()
                     .add(body, Point{0, 30 - body.bounds().bottom()})
                     .column(tapered({-28, 28, 56, 12}, 5), material.darker(0.2))
                     .plate({-34, 39, 68, 11}, walnut, 2));
}

Picture smallBox(const Material& material, const Material& trim) {
    return sized(Picture()
                     .solid(svg("M26-12L48-32V18L26 40z"), material.darker(0.3), edge)
                     .solid(svg("M-48-12L-24-32H48L26-12z"), material.lighter(0.25), edge)
                     .add(timber({-48, -12, 74, 52}, material, 2))
                     .add(tube(svg("M-47 4H26L47-16"), 3, trim))
                     .add(cornerCaps({-48, -12, 74, 52}, 14, trim))
                     .plate({-19, -2, 16, 20}, trim, 4, 1.4)
                     .fill(circle({-11, 8}, 2.8), ink));
}

}  // namespace vantorels::art::inline items
