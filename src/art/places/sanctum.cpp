#include "art/places/brush.h"
#include "art/places/decor.h"
#include "art/props/parts.h"

namespace vantorels::art {

using namespace brush;

Picture relief(std::string_view icon, const Material& rock, double width, double height) {
    const Rect slab = around({}, width, height);
    return Picture()
        .add(hewn(box(slab, 3), rock, static_cast<unsigned>(width)))
        .add(engraved(box(slab.inset(7), 2), 1.6))
        .add(carved(icon, slab.inset(14), rock))
        .add(crack(slab.at(0.8, 0), slab.at(0.66, 0.34)));
}

Picture seatedGuardian(const Material& rock) {
    const Rect plinth{-62, -44, 124, 44};
    const Rect figure{-70, -196, 140, 156};
    return Picture()
        .contactShadow({}, 130)
        .add(hewn(box(plinth, 3), rock.darker(0.15), 3))
        .add(carved("lotus", around(plinth.centre(), 60, 30), rock.darker(0.15)))
        .add(hewn(box({-70, -50, 140, 10}, 3), rock, 4))
        .icon("meditation", figure.moved({3, 2}), rock.darker(0.4).dark)
        .icon("meditation", figure, rock.base)
        .add(carved("meditation", figure.inset(4), rock.lighter(0.1)))
        .fill(circle(figure.at(0.5, 0.12), 26), rock.light.faded(0.12));
}

Picture hangingRoots(double width, double drop, unsigned seed) {
    Scatter scatter(seed);
    Picture picture;
    const Color bark = rgb(0x4A3A28);
    for (int root = 0; root < 6; ++root) {
        const double x = width * (root + scatter.between(0.1, 0.9)) / 6 - width / 2;
        const double reach = drop * scatter.between(0.45, 1);
        const Point mid{x + scatter.between(-14, 14), reach * 0.5};
        const Point end{x + scatter.between(-20, 20), reach};
        picture.stroke(sagging({x, 0}, end, scatter.between(-10, 10)), bark.faded(0.9), 5 - root % 3)
            .stroke(sagging(mid, mid + Point{scatter.between(-18, 18), reach * 0.3}, 4), bark.faded(0.8), 1.6);
    }
    return picture;
}

Picture incenseBurner(const Material& metal) {
    Picture smoke;
    smoke.stroke(svg("M0-30C-10-50 10-62 0-80S-8-110 4-130"), rgb(0xD8D8D0).faded(0.35), 3)
        .stroke(svg("M4-30C14-52 -4-70 8-92S14-118 6-140"), rgb(0xD8D8D0).faded(0.2), 2);
    return Picture()
        .contactShadow({}, 44)
        .add(smoke)
        .solid(svg("M-22-30H22L16-8H-16Z"), metal, 1.4)
        .solid(svg("M-10-8H10L14 0H-14Z"), metal.darker(), 1.2)
        .solid(svg("M-16-30Q0-46 16-30Z"), metal.lighter(0.1), 1.2)
        .glow(around({0, -32}, 20, 10), firelight.faded(0.7));
}

Picture strawMat(double width) {
    const Rect mat{-width / 2, -12, width, 12};
    Path weave;
    for (double x = mat.x + 8; x < mat.right(); x += 9) weave.append(line({x, mat.y + 2}, {x - 3, mat.bottom() - 1}));
    return Picture()
        .contactShadow({}, width)
        .solid(box(mat, 4), painted(0xC9A860), 1.4)
        .stroke(weave, painted(0x8A6A34).dark.faded(0.6), 1);
}

Picture stripedShirt() {
    const Path shirt = svg("M-26-30L-10-36Q0-30 10-36L26-30L36-12L24-6L20-14V30H-20V-14L-24-6L-36-12Z");
    Path stripes;
    for (double x = -30; x < 32; x += 10) stripes.append(box({x, -40, 5, 74}));
    return Picture()
        .solid(shirt, paper.towards(slate.light, 0.2), 1.6)
        .within(shirt, Picture().fill(stripes, rgb(0x2A2A30)))
        .stroke(shirt, ink, 1.6);
}

}  // namespace vantorels::art
