#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {

Prop puzzlePanel(const Material& metal, const Material& trim) {
    const Rect flange = around({}, 400, 334);
    const Rect slider = around({}, 326, 300);
    Picture body;
    body.dropShadow(chamfered(flange, 26), 8)
        .solid(chamfered(flange, 26), metal, 3)
        .stroke(chamfered(flange.inset(5), 24), metal.light.faded(0.6), 1.5)
        .add(bothSides(Picture()
                           .add(tube(line({181, -84}, {181, 84}), 9, trim))
                           .plate(around({181, -84}, 20, 14), trim, 3)
                           .plate(around({181, 84}, 20, 14), trim, 3)))
        .add(screws(around({}, 362, 252), trim, 7));
    const Picture leaf =
        Picture().plate(slider, metal.darker(0.35)).add(scratches(slider)).add(moulding(slider, 7, trim));
    return {.body = body,
            .contents = interior(slider, metal),
            .leaves = {gathered(leaf, slider.at(0.5, 0), 1, 0.05)},
            .face = slider.inset(8),
            .cavity = slider.inset(44, 60),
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
        .add(interior(mouth, iron))
        .roller(tapered({80, 128, 152, 18}, 8), trim);
    return {.body = body,
            .contents = lamps(true).add(gauge({156, -60}, 27, copper, 80)).glow(mouth, lamplight.faded(0.6)),
            .face = {-216, -65, 280, 190},
            .cavity = mouth.inset(3, 5),
            .trim = trim};
}

}  // namespace vantorels::art::inline props
