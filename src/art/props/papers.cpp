#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

Prop reading(const Picture& body, const Rect& blank) {
    return {.body = body, .face = blank, .cavity = blank};
}

Picture waxSeal(Point at, double radius, const Material& wax) {
    return padded(blob(around(at, radius * 2), 4), wax)
        .add(engraved(circle(at, radius * 0.66), 1.6))
        .add(carved("fleur-de-lys", around(at, radius), wax));
}

}  // namespace

Prop note(const Material& material) {
    const Path page = svg("M-196-138L190-144L198 98L156 140L-190 144L-193 40L-184 34L-194 28z");
    const Path under = box(around({}, 384, 272)).transformed(posed({}, 1, -4).matrix());
    Picture body;
    body.dropShadow(under, 7)
        .add(sheet(under, material.darker(0.14)))
        .dropShadow(page, 3)
        .add(sheet(page, material))
        .stroke(svg("M-2-140L2 141M-193 2L194-3"), material.dark.faded(0.4), 1.4)
        .solid(svg("M198 98Q176 104 160 98Q162 120 156 140z"), material.darker(0.08), 1.5)
        .add(handwriting({-160, -126, 270, 38}, 2))
        .add(handwriting({-160, 96, 240, 22}, 1))
        .add(tube(svg("M146-112v-34a10 10 0 0 1 20 0v44a7 7 0 0 1-14 0v-38"), 2.2, silver));
    return reading(body, around({}, 330, 160));
}

Prop poster(const Material& colour) {
    const Path page = svg("M-172-164H172V118L130 164H-172V90L-160 82L-172 76z");
    Picture body;
    body.dropShadow(page, 5)
        .add(sheet(page, paper))
        .stroke(box({-158, -150, 316, 262}), colour.base, 3)
        .fill(box({-158, -150, 316, 62}), flatLit(colour, {-158, -170, 316, 110}))
        .fill(star({0, -119}, 9, 22, 5), paper.light)
        .add(bothSides(flourish({86, -119}, 104, paper)))
        .stroke(svg("M-130 128H100M-100 145H70"), colour.dark.faded(0.7), 7)
        .solid(svg("M172 118Q150 126 132 118Q136 142 130 164z"), paper.darker(0.1), 1.5)
        .add(rivetRow({-161, -154}, {161, -154}, 2, brass, 6.5))
        .ball({-159, 151}, 6.5, brass);
    return reading(body, {-145, -78, 290, 180});
}

Prop blackboard(const Material& wood, const Material& slate) {
    const Rect frame{-218, -146, 436, 280};
    Picture body;
    body.dropShadow(box(frame), 8)
        .fill(box(frame), radial({-40, -30}, 300, slate.base, slate.dark))
        .stroke(svg("M-160 60q60-90 130-50t150-60M-120 90q120-30 270-10"), white.faded(0.035), 40)
        .add(handwriting({-184, -122, 220, 22}, 1, white.faded(0.55)))
        .stroke(svg("M-184-98q70-4 140 0M150-96l16-22l16 22z"), white.faded(0.45), 1.6)
        .add(moulding(frame, 18, wood))
        .add(cornerCaps(frame, 26, steel))
        .roller(box({-226, 130, 452, 15}, 4), wood)
        .roller(box({-150, 121, 42, 9}, 3), marble, 1.2)
        .roller(box({-96, 121, 24, 9}, 3), lemon, 1.2)
        .plate({100, 120, 72, 10}, rubber, 2, 1.4)
        .plate({98, 106, 76, 15}, oak, 5, 1.4);
    return reading(body, {-185, -84, 370, 180});
}

Prop scroll(const Material& material, const Material& ribbon) {
    const Path page = ragged({-196, -112, 392, 224}, 2, 3);
    const auto roll = [&](double x) {
        return Picture()
            .dropShadow(box({x - 26, -116, 52, 232}, 8), 6)
            .column(box({x - 7, -134, 14, 268}, 4), walnut)
            .add(rivetRow({x, -134}, {x, 134}, 2, brass, 12))
            .column(box({x - 27, -116, 54, 232}, 8), material)
            .stroke(line({x + 12, -114}, {x + 14, 114}), material.darker().dark.faded(0.6), 1.4);
    };
    const Picture tie = Picture()
                            .solid(svg("M-4 6L-40 78L-24 74L-16 90L4 20L22 88L30 72L46 76L8 4z"), ribbon, 1.5)
                            .roller(box({-56, -12, 112, 24}, 4), ribbon, 1.5)
                            .add(waxSeal({}, 30, ribbon));
    Picture open;
    open.dropShadow(page, 5)
        .add(sheet(page, material))
        .add(flourish({0, -92}, 150, bronze))
        .add(flourish({0, 92}, 150, bronze));
    return {.contents = open,
            .leaves = {sliding(roll(-27), {-174, 0}), sliding(roll(27), {174, 0}), falling(tie, {0, 70}, 20)},
            .face = around({}, 130),
            .faceOnLeaf = false,
            .cavity = around({}, 320, 150)};
}

}  // namespace vantorels::art::inline props
