#include "art/icons.h"
#include "art/props/leaves.h"
#include "art/props/props.h"

namespace vantorels::art::inline props {
namespace {

Picture pilaster(const Rect& area, const Material& rock) {
    Path flutes;
    for (const double across : {0.28, 0.5, 0.72}) flutes.append(line(area.at(across, 0.08), area.at(across, 0.92)));
    return Picture()
        .column(box(area), rock)
        .add(engraved(flutes, 1.6))
        .plate({area.x - 6, area.y, area.w + 12, 14}, rock, 3)
        .plate({area.x - 6, area.bottom() - 14, area.w + 12, 14}, rock, 3);
}

// An icon with thickness, whose gaps read as cuts in the material rather than as drawn lines.
Picture sculpted(std::string_view iconName, const Rect& area, const Material& material) {
    const Path flat = iconPath(iconName);
    const Path figure = flat.transformed(fitting(flat.bounds(), area).matrix());
    const Path side = figure.transformed({.tx = 3.5, .ty = 1});
    const Color cut = material.darker(0.2).dark;
    return Picture()
        .stroke(Path(figure).append(side), ink, 9)
        .fill(side, cut)
        .stroke(Path(figure).append(side), cut, 5.5)
        .fill(figure, roundLit(material, figure.bounds()))
        .within(figure, Picture().stroke(figure.transformed({.tx = 1, .ty = 1.2}),
                                         material.lighter(0.3).light.faded(0.7), 1.4));
}

}  // namespace

Prop stoneChest(const Material& rock, const Material& trim) {
    const Rect top{-196, -112, 392, 120};
    const Rect front{-196, 6, 392, 146};
    Picture slab = hewn(tapered({-210, -118, 420, 104}, 30), rock.lighter(0.15), 2);
    slab.add(engraved(tapered({-180, -106, 360, 80}, 24), 2.5))
        .add(carved("sun", around({0, -66}, 68), rock))
        .add(bothSides(flourish({100, -64}, 110, rock.darker(0.35))))
        .add(crack({120, -116}, {160, -40}, 3))
        .add(hewn(ragged({-214, -17, 428, 28}, 1.2), rock, 4));
    Prop prop = liddedBox(top, slab, tapered({-214, -118, 428, 129}, 30), rock, rock.darker(0.2));
    prop.body.contactShadow({0, 164}, 400)
        .add(hewn(box(front), rock.darker(0.1)))
        .add(engraved(box(front.inset(52, 9))))
        .add(bothSides(pilaster({154, 8, 36, 142}, rock)))
        .add(hewn(ragged({-212, 148, 424, 22}, 1.2, 2), rock, 5))
        .glow({-200, 110, 130, 60}, emerald.dark.faded(0.5));
    prop.face = around(front.centre(), 280, 130);
    prop.trim = trim;
    return prop;
}

Prop reliquary(const Material& rock, const Material& trim) {
    const Rect top{-150, -96, 300, 100};
    const Rect front{-160, 6, 320, 150};
    const Path base = svg("M-170 0L-150-40H150L170 0Z");
    Picture roof = hewn(base, rock.lighter(0.12), 2);
    roof.add(hewn(svg("M-120-40L-96-76H96L120-40Z"), rock.lighter(0.06), 3))
        .add(hewn(svg("M-60-76L-40-104H40L60-76Z"), rock, 4))
        .ball({0, -114}, 12, trim)
        .add(carved("lotus", around({0, -58}, 70, 28), rock))
        .add(crack({110, -36}, {130, -6}, 2));
    // Thrown back on its hinge, the roof shows the flat stone of its base, and stays in sight on the back of the box.
    Prop prop = liddedBox(top, roof, base, rock, rock.darker(0.25));
    prop.body.contactShadow({0, 168}, 340)
        .add(hewn(box(front), rock.darker(0.08)))
        .add(engraved(box(front.inset(40, 10))))
        .add(carved("snake-spiral", around({-124, 80}, 44), rock))
        .add(carved("snake-spiral", around({124, 80}, 44), rock))
        .add(hewn(ragged({-176, 152, 352, 20}, 1.2, 3), rock, 6))
        .glow({-150, 120, 110, 50}, emerald.dark.faded(0.4));
    prop.face = around(front.centre(), 220, 120);
    prop.trim = trim;
    return prop;
}

Prop sarcophagus(const Material& metal, const Material& inlay) {
    const Path outline =
        svg("M0-168C56-168 76-130 78-96Q112-76 110-30L86 140L98 167H-98L-86 140L-110-30Q-112-76-78-96C-76-130-56-168 "
            "0-168z");
    Path stripes;
    for (double y = -160; y < -50; y += 16) stripes.append(box({-120, y, 240, 8}));
    const Picture paintwork = Picture()
                                  .within(svg("M-90-170H90L70-50H-70z"), Picture().fill(stripes, inlay.dark))
                                  .fill(sector({0, -86}, 52, 64, 110, 250), ruby.base)
                                  .fill(sector({0, -86}, 68, 78, 120, 240), jade.base)
                                  .add(fretwork({-90, 134, 180, 14}, inlay.dark))
                                  .add(engraved(svg("M-78 6L-64 124H64L78 6z")))
                                  .add(carved("gold-scarab", around({0, 64}, 80), metal));
    Picture lid = padded(outline, metal).within(outline, paintwork).stroke(outline, ink, 2.2);
    lid.column(box({-7, -70, 14, 34}, 5), inlay.darker())
        .add(padded(svg("M-36-134H36Q42-70 0-62Q-42-70-36-134z"), metal.lighter(0.1)))
        .add(bothSides(Picture()
                           .outlined(svg("M8-110q11-10 22 0q-11 7-22 0z"), white, 2)
                           .fill(circle({19, -111}, 4), ink)
                           .stroke(svg("M7-121q12-7 25 0"), inlay.dark, 3)))
        .stroke(svg("M-5-91q5 4 10 0M-11-79q11 5 22 0"), metal.dark, 2.4)
        .ball({0, -142}, 8, ruby);
    return {.body = Picture().contactShadow({0, 164}, 200).solid(outline, metal.darker(0.3)),
            .contents = Picture().outlined(outline.transformed(posed({}, 0.9).matrix()),
                                           radial({0, 10}, 150, walnut.base, black)),
            .leaves = {{.picture = lid, .hinge = {0, 167}, .open = {.x = 160, .scaleX = 0.62}}},
            .face = {-75, 0, 150, 130},
            .cavity = {-72, -50, 144, 140},
            .trim = metal};
}

Prop emblem(std::string_view iconName, const Material& material, const Material& plinth) {
    const Rect block{-150, 14, 300, 142};
    const Rect mouth = block.inset(14, 7);
    const Picture figure = sculpted(iconName, around({}, 290, 156), material);
    Picture body;
    body.contactShadow({0, 164}, 310)
        .add(topOf({-162, 4, 324, 1}, 18, plinth))
        .contactShadow({0, -5}, 130)
        .add(figure, Point{0, -4 - figure.bounds().bottom()})
        .add(hewn(box(block), plinth.darker(0.15)))
        .plate({-164, 4, 328, 14}, plinth, 4)
        .plate({-166, 152, 332, 17}, plinth, 4);
    return {.body = body,
            .contents = compartment(mouth, plinth),
            .leaves = {sinking(hewn(box(mouth, 3), plinth).add(pinstripe(mouth.inset(8), brass)))},
            .face = around(mouth.centre(), 260, 125),
            .cavity = mouth.inset(22, 8)};
}

Material figureStone(const Material& rock) {
    const Color tone = rock.base;
    const bool pale = 0.3 * tone.r + 0.59 * tone.g + 0.11 * tone.b > 150;
    return pale ? painted(0x8A6A48) : rock;
}

Prop statue(const Material& rock, std::string_view figure) {
    return emblem(figure, figureStone(rock), rock.darker(0.25));
}

Prop carvedPanel(const Material& rock, const Material& trim, double width) {
    const Rect mouth = around({}, width + 8, 288);
    const Rect lintel{mouth.x - 26, -170, mouth.w + 52, 27};
    Picture frame = bothSides(masonry({mouth.right(), mouth.y, 22, mouth.h}, 1, 7, rock));
    for (const Rect& beam : {lintel, lintel.moved({0, 313})})
        frame.add(hewn(box(beam, 4), rock.lighter(0.08), 5)).add(fretwork(beam.inset(16, 7), rock.dark));
    frame.solid(regularPolygon(lintel.centre(), 15, 4), trim);
    return {.body = Picture().dropShadow(box(mouth.inset(-22)), 7),
            .contents = compartment(mouth, rock),
            .leaves = {sinking(hewn(box(mouth), rock.darker(0.35), 3))},
            .front = frame,
            .face = mouth.inset(4),
            .cavity = around({0, 24}, 230, 150),
            .trim = trim};
}

Prop niche(const Material& rock, std::string_view carving) {
    const Rect mouth{-136, -120, 272, 258};
    const Path opening = archway(mouth, 136);
    Picture body;
    body.dropShadow(archway(mouth.inset(-38, 0).moved({0, 10}), 150), 7)
        .add(bothSides(pilaster({136, 16, 40, 124}, rock)));
    for (int block = 0; block < 9; ++block)
        body.add(hewn(sector({0, 16}, 136, block == 4 ? 184 : 174, block * 20 - 90, block * 20 - 70),
                      rock.darker(block % 2 * 0.12), block + 1));
    body.add(hewn(box({-190, 138, 380, 26}, 4), rock));
    const Picture slab = hewn(opening, rock.darker(0.18), 3)
                             .add(carved(carving, around({0, -66}, 70), rock))
                             .add(crack({120, 130}, {96, 70}));
    return {.body = body,
            .contents = Picture().within(opening, compartment({-136, -170, 272, 308}, rock)).stroke(opening, ink, 2),
            .leaves = {sinking(slab)},
            .face = {-120, -24, 240, 150},
            .cavity = {-112, -36, 224, 140},
            .trim = bronze};
}

Prop looseBricks(const Material& brick) {
    const Path patch = ragged(around({}, 420, 290), 9, 4);
    const Rect hole = around({}, 280, 160);
    Prop prop{.body = Picture()
                          .stroke(patch, marble.darker(0.3).base, 7)
                          .within(patch, masonry(around({}, 420, 320), 6, 8, brick.darker(0.15)))
                          .stroke(patch, ink, 2)
                          .fill(box(hole), ink),
              .contents = compartment(hole, brick),
              .face = around({}, 240, 140),
              .cavity = hole.inset(24, 20),
              .trim = iron};
    for (int row = 0; row < 4; ++row) {
        Scatter scatter(row + 7);
        const int count = 3 + row % 2;
        Picture course;
        for (int place = 0; place < count; ++place) {
            const Rect area = hole.cell(row, 1, 4).cell(place, count);
            course.add(hewn(box(around({}, area.w - 5, area.h - 5), 3), brick.lighter(0.12), place + 1), area.centre(),
                       1, scatter.between(-4, 4));
        }
        prop.leaves.push_back(falling(course, {row % 2 * 40.0 - 20, 150.0 - row * 20}, row % 2 * 24 - 12));
    }
    return prop;
}

}  // namespace vantorels::art::inline props
