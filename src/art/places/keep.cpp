#include <cmath>

#include "art/clock_face.h"
#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {
namespace {

using namespace brush;
using namespace joinery;

Path cogOutline(double radius, int teeth, double depth) {
    std::vector<Point> corners;
    const double step = 360.0 / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double from = step * tooth;
        corners.push_back(polar(radius - depth, from));
        corners.push_back(polar(radius, from + step * 0.18));
        corners.push_back(polar(radius, from + step * 0.5));
        corners.push_back(polar(radius - depth, from + step * 0.68));
    }
    return polygon(corners);
}

}  // namespace

Picture arrowSlit(double height, Sky sky) {
    const Rect slit = around({}, 16, height);
    const Rect splay = around({}, 46, height + 24);
    return Picture()
        .solid(archway(splay, 23), stone.darker(0.2), outline)
        .solid(archway(splay.inset(6, 6), 17), stone.darker(0.45), 1)
        .within(box(slit), landscape(sky, Distance::Mountains, slit.inset(-40, 0)))
        .stroke(box(slit), ink, 1.6)
        .plate(around({0, height / 2 + 14}, 58, 10), stone.lighter(0.1), 2, outline);
}

Picture weaponRack(double width, const Material& wood) {
    const Rect frame = standing(width, 170);
    Picture rack;
    rack.contactShadow({}, width + 10);
    // Spears, a halberd and a pike lean in the notches of the upper rail, their butts in the trough below.
    const Material shaft = wood.lighter(0.1);
    const Material blade = steel.darker(0.1);
    const int count = std::max(3, static_cast<int>(width / 26));
    for (int index = 0; index < count; ++index) {
        const double x = frame.x + frame.w * (index + 0.5) / count;
        const double top = frame.y - 26 - (index % 2) * 14;
        rack.column(box({x - 3, top, 6, frame.h + 20 - (top - frame.y)}), shaft, 1.2);
        switch (index % 3) {
            case 0:  // a spear
                rack.solid(polygon({{x, top - 30}, {x + 8, top - 6}, {x, top + 2}, {x - 8, top - 6}}), blade, 1.2);
                break;
            case 1:  // a halberd
                rack.solid(svg("M0-26L4-6H14Q18 6 12 16H4V20H-4V-6Z").transformed({.tx = x, .ty = top}), blade, 1.2);
                break;
            default:  // a pike with a tuft of cord under its head, in the shaft's own brown so that it reads as no knob
                rack.solid(polygon({{x, top - 22}, {x + 5, top}, {x - 5, top}}), blade, 1.2)
                    .solid(polygon({{x - 3, top + 1}, {x + 3, top + 1}, {x + 5, top + 12}, {x - 5, top + 12}}),
                           shaft.darker(0.35), 1);
        }
    }
    rack.add(board({frame.x, frame.y + 20, frame.w, 14}, wood))
        .add(board({frame.x, frame.bottom() - 34, frame.w, 24}, wood))
        .column(box({frame.x - 6, frame.y + 6, 12, frame.h - 6}), wood.darker(0.15), outline)
        .column(box({frame.right() - 6, frame.y + 6, 12, frame.h - 6}), wood.darker(0.15), outline);
    return rack;
}

Picture shield(const Material& paint, std::string_view emblem, const Material& rim) {
    const Path heater = svg("M-30-36H30V-4Q30 24 0 40Q-30 24-30-4Z");
    const Path inner = svg("M-24-30H24V-5Q24 18 0 32Q-24 18-24-5Z");
    return Picture()
        .dropShadow(heater, 4)
        .solid(heater, rim, outline)
        .solid(inner, paint, 1)
        .fill(svg("M0-30H24V-5Q24 18 0 32Z"), paint.dark.faded(0.35))
        .icon(emblem, around({0, -2}, 30), rim.light);
}

Picture greatGear(double radius, const Material& metal, int teeth) {
    const Path rim = cogOutline(radius, teeth, radius * 0.09);
    Picture gear;
    gear.dropShadow(rim, 5).solid(rim, metal, outline);
    gear.fill(circle({}, radius * 0.78), metal.dark.faded(0.85));
    for (int spoke = 0; spoke < 6; ++spoke) {
        const Point end = polar(radius * 0.8, 60.0 * spoke + 15);
        gear.stroke(line({}, end), metal.dark, radius * 0.13).stroke(line({}, end), metal.base, radius * 0.08);
    }
    return gear.stroke(circle({}, radius * 0.8), metal.base, radius * 0.07)
        .ball({}, radius * 0.2, metal.lighter(0.1), 1.4)
        .ball({}, radius * 0.07, metal.darker(), 1);
}

Picture pendulum(double length, const Material& metal) {
    return Picture()
        .column(box({-3, 0, 6, length}), metal.darker(0.15), 1.2)
        .ball({0, length}, 26, metal, outline)
        .ball({0, length}, 16, metal.lighter(0.15), 0.8)
        .ball({}, 7, metal, 1.2);
}

Picture clockFaceFromBehind(double radius, Color light) {
    Picture face;
    face.glow(around({}, radius * 3.2), light.faded(0.45))
        .ball({}, radius + 10, iron.darker(0.2), outline)
        .fill(circle({}, radius), light.faded(0.85));
    // The hours are painted on the far side and show through, backwards.
    face.add(hourMarks({}, radius * 0.95, ink.faded(0.55)))
        .add(handsAt({}, radius * 0.95, -150, -40, ink.faded(0.7), ink.faded(0.7)));
    // The glazing bars that hold the glass.
    return face.stroke(line({-radius, 0}, {radius, 0}), iron.darker(0.2).base, 4)
        .stroke(line({0, -radius}, {0, radius}), iron.darker(0.2).base, 4)
        .stroke(circle({}, radius * 0.55), iron.darker(0.2).base, 3)
        .ball({}, radius * 0.12, brass.darker(0.2), 1.2);
}

Picture bell(double width, const Material& metal) {
    const double w = width / 2;
    const double h = width * 0.95;
    const Path body = Path()
                          .moveTo({-w * 0.32, h * 0.06})
                          .curveTo({-w * 0.42, h * 0.08}, {-w * 0.4, h * 0.25}, {-w * 0.42, h * 0.45})
                          .curveTo({-w * 0.44, h * 0.68}, {-w * 0.62, h * 0.8}, {-w, h * 0.9})
                          .lineTo({w, h * 0.9})
                          .curveTo({w * 0.62, h * 0.8}, {w * 0.44, h * 0.68}, {w * 0.42, h * 0.45})
                          .curveTo({w * 0.4, h * 0.25}, {w * 0.42, h * 0.08}, {w * 0.32, h * 0.06})
                          .curveTo({w * 0.2, -h * 0.02}, {-w * 0.2, -h * 0.02}, {-w * 0.32, h * 0.06})
                          .close();
    const Rect headstock{-w * 0.9, -h * 0.12, w * 1.8, h * 0.12};
    return Picture()
        .add(board(headstock, oak.darker(0.2)))
        .column(box({-w * 0.16, -h * 0.02, w * 0.32, h * 0.1}, 4), iron, 1.2)
        .column(body, metal, outline)
        .solid(ellipse({-w, h * 0.86, 2 * w, h * 0.1}), metal.darker(0.1), 1.4)
        .fill(ellipse({-w * 0.86, h * 0.885, 1.72 * w, h * 0.05}), metal.dark.faded(0.8))
        .ball({0, h * 0.95}, w * 0.12, metal.darker(0.2), 1.2)
        .stroke(
            Path().moveTo({-w * 0.55, h * 0.74}).curveTo({-w * 0.2, h * 0.8}, {w * 0.2, h * 0.8}, {w * 0.55, h * 0.74}),
            metal.dark, 2)
        .stroke(Path()
                    .moveTo({-w * 0.41, h * 0.22})
                    .curveTo({-w * 0.2, h * 0.26}, {w * 0.2, h * 0.26}, {w * 0.41, h * 0.22}),
                metal.dark, 1.6);
}

Picture battlements(double width, double height, const Material& rock) {
    Picture wall;
    const double merlon = 54;
    const double gap = 34;
    const Rect parapet{-width / 2, -height * 0.55, width, height * 0.55};
    wall.add(Picture().solid(box(parapet), rock, outline));
    for (double x = -width / 2; x < width / 2; x += merlon + gap) {
        const Rect block{x, -height, std::min(merlon, width / 2 - x), height * 0.45 + 2};
        wall.solid(box(block), rock.lighter(0.05), outline)
            .plate({block.x - 3, block.y - 6, block.w + 6, 8}, rock.lighter(0.15), 1, 1.2);
    }
    Path joints;
    for (double y = parapet.y + 18; y < 0; y += 18) joints.append(line({parapet.x, y}, {parapet.right(), y}));
    return wall.stroke(joints, rock.dark.faded(0.5), 1.4)
        .plate({parapet.x - 4, parapet.y - 4, parapet.w + 8, 8}, rock.lighter(0.15), 1, 1.2);
}

Picture flagpole(double height, const Material& cloth, std::string_view emblem) {
    const Path flag = svg("M3 0Q40 10 70 2Q96-4 118 6L108 30L118 54Q96 46 70 52Q40 60 3 50Z");
    return Picture()
        .contactShadow({}, 30)
        .column(box({-4, -height, 8, height}), steel.darker(0.2), 1.2)
        .ball({0, -height - 6}, 8, gold, 1.2)
        .solid(flag.transformed({.ty = -height + 4}), cloth, outline)
        .icon(emblem, around({56, -height + 31}, 34), gold.light);
}

}  // namespace vantorels::art
