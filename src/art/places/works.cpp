#include <cmath>

#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/places/joinery.h"

namespace vantorels::art {

using namespace brush;
using namespace joinery;

Picture marbleBlock(double width, double height, const Material& rock) {
    const double depth = height * 0.32;
    const Rect front = standing(width, height, {-depth * 0.35, 0});
    Picture block;
    block.contactShadow({}, width + depth);
    block.solid(polygon({front.at(1, 0), front.at(1, 1), front.at(1, 1) + Point{depth * 0.7, -depth},
                         front.at(1, 0) + Point{depth * 0.7, -depth}}),
                rock.darker(0.22), outline);
    block.solid(polygon({front.at(0, 0), front.at(1, 0), front.at(1, 0) + Point{depth * 0.7, -depth},
                         front.at(0, 0) + Point{depth * 0.7, -depth}}),
                rock.lighter(0.1), outline);
    block.plate(front, rock, 2, outline);
    // Veins run across the stone at a slant, as they do through a bed of marble.
    Path veins;
    veins.append(
        polyline({front.at(0, 0.3), front.at(0.3, 0.42), front.at(0.55, 0.36), front.at(0.8, 0.6), front.at(1, 0.64)}));
    veins.append(polyline({front.at(0.1, 1), front.at(0.3, 0.74), front.at(0.42, 0.78), front.at(0.6, 0.55)}));
    block.stroke(veins, rock.dark.faded(0.55), 1.3);
    // Drill holes along the top edge, where the block was split from the bed.
    Path holes;
    for (double along = 0.12; along < 0.95; along += 0.16)
        holes.append(line(front.at(along, 0), front.at(along, 0.12)));
    block.stroke(holes, rock.dark.faded(0.5), 2);
    return block;
}

Picture flywheel(double radius, const Material& metal) {
    const Point hub{0, -radius - 28};
    Picture wheel;
    wheel.contactShadow({}, radius * 1.4);
    // The pit it turns in, and the two bearing stands astride it.
    wheel.plate(standing(radius * 1.5, 22), stone.darker(0.25), 3, outline);
    Path spokes;
    for (int spoke = 0; spoke < 6; ++spoke) {
        const double degrees = 30 + 60.0 * spoke;
        spokes.append(line(hub + polar(radius * 0.2, degrees), hub + polar(radius * 0.84, degrees)));
    }
    wheel.stroke(spokes, ink, radius * 0.13 + 3).stroke(spokes, metal.base, radius * 0.13);
    wheel.solid(sector(hub, radius * 0.82, radius), metal, outline)
        .stroke(arc(hub, radius * 0.91, 200, 290), metal.light.faded(0.6), 2.5);
    wheel.ball(hub, radius * 0.2, metal.lighter(0.1), outline).ball(hub, radius * 0.08, metal.darker(0.3), 1);
    for (const double side : {-1.0, 1.0}) {
        const double x = side * radius * 0.32;
        wheel.column(polygon({{x - 14, -22}, {x + 14, -22}, {x + 7, hub.y + 6}, {x - 7, hub.y + 6}}), metal.darker(0.2),
                     outline);
    }
    return wheel;
}

Picture drivingBelt(Point from, double fromRadius, Point to, double toRadius, const Material& strap) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    const Point normal{-along.y / length, along.x / length};
    Path belt;
    belt.append(line(from + normal * fromRadius, to + normal * toRadius));
    belt.append(line(from - normal * fromRadius, to - normal * toRadius));
    return Picture().stroke(belt, ink, 8).stroke(belt, strap.base, 5).stroke(belt, strap.light.faded(0.5), 1.2);
}

Picture sawFrame(double width, const Material& timber, const Material& blade, const Material& rock) {
    const double height = width * 1.05;
    Picture frame;
    frame.contactShadow({}, width * 1.1);
    // The block under the blades, half cut through, and the white dust that the cut throws off.
    frame.add(marbleBlock(width * 0.72, height * 0.3, rock), {0, 0});
    frame.glow(around({0, -height * 0.18}, width * 0.9, height * 0.16), rgb(0xF4F0E6));
    const double top = -height;
    for (const double side : {-1.0, 1.0})
        frame.column(box(standing(18, height, {side * width / 2, 0}), 2), timber, outline);
    frame.plate({-width / 2 - 14, top - 8, width + 28, 22}, timber.darker(0.1), 3, outline);
    // The swinging sash that carries the blades, hung from the beam on two rods.
    const Rect sash{-width * 0.4, top + height * 0.28, width * 0.8, height * 0.44};
    frame.stroke(line({sash.x + 10, top + 14}, sash.at(0, 0) + Point{10, 0}), ink, 5)
        .stroke(line({sash.right() - 10, top + 14}, sash.at(1, 0) + Point{-10, 0}), ink, 5);
    frame.plate({sash.x, sash.y, sash.w, 14}, blade.darker(0.2), 2, outline)
        .plate({sash.x, sash.bottom() - 10, sash.w, 10}, blade.darker(0.2), 2, outline);
    Path blades;
    for (double x = sash.x + 14; x < sash.right() - 8; x += 16)
        blades.append(line({x, sash.y + 12}, {x, sash.bottom() + 6}));
    frame.stroke(blades, ink, 4).stroke(blades, blade.light, 2);
    return frame;
}

Picture warningSign(std::string_view icon, const Material& plate) {
    Picture sign;
    sign.dropShadow(regularPolygon({}, 34, 3), 3);
    sign.solid(regularPolygon({}, 34, 3), plate, 2.5)
        .stroke(regularPolygon({}, 27, 3), ink, 2.5)
        // Within the circle that the inner border holds, so that a full round icon such as a snowflake crosses no edge.
        .icon(icon, around({0, 2}, 19), ink);
    return sign;
}

}  // namespace vantorels::art
