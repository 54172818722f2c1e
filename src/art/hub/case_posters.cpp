#include "art/hub/case_posters.h"

#include <stdexcept>

#include "art/hub/emblem.h"
#include "art/hub/night.h"

namespace vantorels::art::hub {
namespace {

// A manor on its crag, under a huge moon.
Picture holvane() {
    const Color wall = rgb(0x150A26);
    const Color crag = rgb(0x0C0616);
    Picture poster = night::sky(
        posterRect, {.zenith = rgb(0x1B0D38), .middle = rgb(0x5B2E8F), .horizon = rgb(0xC07AC8), .stars = 40});
    poster.add(night::moon({96, 74}, 46, rgb(0xF1DFFF)))
        .add(night::cloud({30, 92}, 120, rgb(0x8C5BBE, 0.7)))
        .add(night::cloud({150, 112}, 100, rgb(0x8C5BBE, 0.7)))
        .fill(svg("M0 176Q24 152 52 170T112 164T168 158V232H0Z"), rgb(0x43216B))
        .fill(
            svg("M28 184V124H24L37 88L50 124H46V132H54V112H59V126L68 114V86H64L83 30L102 86H98V112L108 124V108H114V130"
                "L120 136V116H116L130 76L144 116H140V184Z"),
            wall)
        .stroke(svg("M83 30V18M79 22H87M37 88V80M130 76V68"), wall, 1.3)
        .stroke(svg("M83 32L101 85M130 78L143 115M37 90L49 123"), rgb(0xC9A4F0, 0.5), 0.9);
    for (const Point window : {Point{37, 138}, {37, 161}, {58, 148}, {76, 122}, {90, 122}, {108, 148}, {130, 130}}) {
        poster.glow(around(window, 24), amber.light.faded(0.35))
            .fill(archway(around(window, 6.5, 13), 5), lamplight)
            .stroke(line(window - Point{0, 6}, window + Point{0, 6}), wall, 0.8);
    }
    poster.fill(archway(around({130, 158}, 6.5, 13), 5), rgb(0x3A2160))
        .fill(circle({83, 98}, 6), lamplight)
        .stroke(svg("M77 98H89M83 92V104"), wall, 0.9)
        .fill(svg("M0 200Q20 178 48 180H124Q150 180 168 196V232H0Z"), crag)
        .glow(around({83, 174}, 54), amber.light.faded(0.5))
        .fill(archway({76, 156, 14, 24}, 9), downwards({0, 156, 0, 24}, lamplight, amber.base))
        .fill(svg("M76 180H90C102 192 72 200 108 232H52C44 204 88 196 76 180Z"),
              downwards({0, 180, 0, 52}, rgb(0xE6A868), rgb(0x3F1F62)))
        .glow(around({30, 206}, 130, 34), rgb(0xC9A4F0, 0.3))
        .glow(around({146, 214}, 120, 30), rgb(0xC9A4F0, 0.3));
    for (double x = 3; x < posterRect.w; x += 8) {
        if (x > 46 && x < 114) continue;
        poster.stroke(line({x, 232}, {x, 210}), black, 1.4).fill(regularPolygon({x, 208}, 2.6, 3), black);
    }
    const Picture bat =
        Picture().fill(svg("M0 -2L2 -5L3 -1Q9 -9 18 -4Q13 -3 13 2Q8 -1 6 4Q2 2 0 7Q-2 2 -6 4Q-8 -1 -13 2Q-13 -3 -18 "
                           "-4Q-9 -9 -3 -1L-2 -5Z"),
                       wall);
    return poster.stroke(svg("M0 216H44M114 216H168"), black, 1.4)
        .add(bat, {118, 50}, 0.7, 14)
        .add(bat, {40, 44}, 0.55, -18)
        .add(bat, {144, 30}, 0.4, -8);
}

// The harbour: a lighthouse sweeps the freighter that the police have come for.
Picture prandel() {
    constexpr Rect sea{0, 148, 168, 84};
    constexpr Point lantern{132, 52};
    const Color hull = rgb(0x08142C);
    Picture poster = night::sky(
        {0, 0, 168, sea.y}, {.zenith = rgb(0x061233), .middle = rgb(0x17479A), .horizon = rgb(0x6FB8EE), .stars = 36});
    const Path tower = polygon({{124, 64}, {140, 64}, {147, 146}, {117, 146}});
    poster.add(night::cloud({50, 32}, 130, rgb(0x4A7FD0, 0.5)))
        .add(night::skyline({-4, 122, 176, 26},
                            {.wall = rgb(0x2C62AC), .haze = rgb(0x4F93D6), .houseWidth = 14, .lit = 0}))
        .stroke(svg("M14 148L20 74L26 148M8 80L76 62M20 74V60L76 62M20 60L8 80M16 128L25 112L18 100L23 88M68 64V88"),
                rgb(0x0F2554), 1.8)
        .fill(box({58, 88, 20, 10}), rgb(0x0F2554))
        .add(night::beam(lantern, {-40, 30}, {-40, 112}, rgb(0xFFF3C4, 0.85)))
        .fill(box(sea), downwards(sea, rgb(0x2A69B5), rgb(0x06122E)))
        .add(night::reflection({112, 154, 42, 48}, lamplight.faded(0.8), 5))
        .add(night::reflection({10, 160, 84, 34}, rgb(0x9FD2FF, 0.45), 9))
        .fill(svg("M2 138H16V122H24V108H33L34 122H44V130H62V134H78V140L102 136L90 160H8Z"), hull)
        .fill(svg("M19 126h4v4h-4zM27 126h4v4h-4zM35 126h4v4h-4zM20 146h3v3h-3zM34 146h3v3h-3zM48 146h3v3h-3z"),
              lamplight)
        .column(tower, silver, 1)
        .within(tower,
                Picture().fill(svg("M110 84L150 76V92L110 100ZM110 118L150 110V126L110 134Z"), rgb(0x143A80, 0.9)))
        .fill(svg("M104 158L112 146L128 142L152 144L168 138V160Z"), hull)
        .glow(around(lantern, 70), lamplight.faded(0.8))
        .outlined(box(around(lantern, 13, 16)), rgb(0xFFF8DC), 1.2)
        .fill(svg("M122 45L132 33L142 45ZM119 60H145V65H119Z"), hull);

    constexpr Point beacon{72, 176};
    const Color body = rgb(0x060C1C);
    poster.fill(box({0, 218, 168, 14}), downwards({0, 218, 0, 14}, rgb(0x24406E), body))
        .glow(around(beacon, 84, 64), rgb(0xFF4B4B, 0.6))
        .add(night::beam({120, 203}, {190, 188}, {190, 224}, rgb(0xFFF3C4, 0.9)))
        .fill(archway(around(beacon, 8, 8), 4), rgb(0xFF9A8A))
        .fill(svg("M16 212C14 202 22 196 36 195C44 182 54 179 72 179C84 179 90 184 95 194C112 194 124 198 126 212Z"),
              body)
        .stroke(svg("M18 203C22 197 28 196 36 195C44 182 54 179 72 179C84 179 90 184 95 194C108 194 118 196 123 202"),
                rgb(0x9FD2FF, 0.8), 1)
        .fill(svg("M45 194C50 186 56 183 66 183V194ZM70 183C80 183 85 186 89 194H70Z"), rgb(0x7DB9F0))
        .fill(box({53, 197, 34, 13}, 2), silver.light)
        .fill(star({70, 204}, 2.4, 5.6, 5), gold.dark)
        .fill(circle({122, 203}, 2.6), white);
    for (const double x : {37, 104}) poster.fill(circle({x, 213}, 9), black).ball({x, 213}, 4.4, silver, 0.8);
    return poster;
}

// The private eye at his office window, with the sun going down behind the blind.
Picture zik() {
    constexpr Rect window{18, 16, 132, 156};
    const Color frame = rgb(0x06201F);
    Picture view = night::sky(window, {.zenith = rgb(0xC4561A), .middle = rgb(0xF7A93A), .horizon = rgb(0xFFE7A0)});
    view.glow(around({112, 104}, 130), white.faded(0.6))
        .fill(circle({112, 104}, 21), rgb(0xFFF8DC))
        .add(night::skyline({10, 108, 150, 64},
                            {.wall = rgb(0xC9772E), .haze = rgb(0xF0B45E), .houseWidth = 18, .lit = 0}))
        .add(night::skyline({6, 132, 150, 40},
                            {.wall = rgb(0x17605E), .haze = rgb(0x24807A), .houseWidth = 24, .lit = 0.3, .seed = 6}));
    for (double y = window.y + 2; y < 76; y += 8) view.fill(box({window.x, y, window.w, 4.4}), frame.faded(0.85));
    view.stroke(svg("M36 16V76M132 16V76M142 16V104"), frame, 0.9).fill(circle({142, 106}, 2), frame);

    return Picture()
        .fill(box(posterRect), downwards(posterRect, rgb(0x0E4846), rgb(0x0A3030)))
        .glow(window.inset(-40), rgb(0x3FD0B8, 0.5))
        .within(box(window), view)
        .stroke(box(window), frame, 5)
        .add(detective(rgb(0xFFD98A)), {66, 282}, 0.98)
        .fill(box({0, 204, 168, 28}), downwards({0, 204, 0, 28}, rgb(0x9A5A22), rgb(0x2A150A)))
        .stroke(line({0, 204}, {168, 204}), amber.light, 1)
        .add(night::beam({134, 169}, {92, 216}, {176, 216}, lamplight.faded(0.8)))
        .glow(around({132, 213}, 84, 20), lamplight.faded(0.7))
        .column(box({132.5, 178, 3.5, 32}), brass, 0.8)
        .solid(archway({122, 207, 24, 6}, 5), brass, 0.8)
        .roller(archway({113, 168, 42, 14}, 11), jade, 1)
        .solid(polygon({{44, 210}, {84, 208}, {92, 225}, {40, 228}}), paper, 0.8)
        .stroke(svg("M50 215L78 213M50 219L82 217M50 223L70 222"), walnut.base.faded(0.6), 0.9)
        .stroke(line({26, 219}, {12, 226}), ink, 3)
        .fill(ellipse(around({35, 215}, 20, 11)), glass.base.faded(0.5))
        .stroke(ellipse(around({35, 215}, 20, 11)), gold.base, 1.8);
}

// A thief comes down on a rope, between the alarm beams, for a diamond.
Picture qo() {
    constexpr Point gem{84, 158};
    const Color shade = rgb(0x14030A);
    Picture poster;
    poster.fill(box(posterRect), radial({84, 120}, 150, rgb(0xD8323A), rgb(0x3A0614)));
    for (int ray = 0; ray < 16; ++ray)
        poster.fill(sector(gem, 0, 200, ray * 22.5 - 5, ray * 22.5 + 5),
                    radial(gem, 190, gold.base.faded(0.5), gold.base.faded(0)));
    poster.stroke(archway({16, 16, 136, 220}, 64), gold.base.faded(0.8), 1.5)
        .stroke(archway({9, 9, 150, 230}, 71), shade.faded(0.55), 10)
        .fill(box({0, 208, 168, 24}), downwards({0, 208, 0, 24}, rgb(0x500A18), shade));
    for (const char* alarm : {"M0 132L168 196", "M0 198L168 140", "M0 216L168 176"})
        poster.stroke(svg(alarm), rgb(0xFF5A4A, 0.4), 3.5).stroke(svg(alarm), rgb(0xFFE0D0), 0.8);

    Picture thief;
    thief.stroke(svg("M0 -80V0"), shade, 1.4)
        .stroke(svg("M-6 -1L-24 -9M-6 3L-28 8"), shade, 12)
        .stroke(svg("M-25 -9L-31 -30M-29 8L-49 -3"), shade, 8)
        .stroke(svg("M-31 -31L-40 -34M-50 -3L-56 4"), shade, 5)
        .stroke(svg("M-4 1L8 6"), shade, 17)
        .stroke(svg("M10 8L17 13"), shade, 21)
        .stroke(svg("M16 19L13 35M19 7L33 -3M22 17L29 23"), shade, 8)
        .stroke(svg("M13 35L6 50M33 -3L48 -12"), shade, 5.6)
        .stroke(svg("M6 51L0 55M6 51L5 58M6 51L9 57M48 -12L55 -13M48 -12L53 -17"), shade, 2.2)
        .fill(circle({31, 26}, 9.5), shade)
        .fill(svg("M35 19C40 10 46 14 53 8C51 17 44 16 38 22Z"), shade);
    const Picture diamond = Picture()
                                .outlined(svg("M-22 -6L-12 -17H12L22 -6L0 20Z"), glass.base, 1.2)
                                .fill(svg("M-22 -6L-12 -17L-8 -6ZM0 -17L8 -6H-8ZM-8 -6H8L0 20Z"), white)
                                .fill(svg("M22 -6L12 -17L8 -6Z"), glass.light)
                                .fill(svg("M8 -6H22L0 20Z"), glass.dark)
                                .stroke(svg("M-22 -6H22M-8 -6L0 20L8 -6"), glass.dark, 0.7);
    return poster.add(thief.silhouette(gold.base), Point{80, 73})
        .add(thief, Point{80, 72})
        .fill(svg("M104 98L109 100L105 102ZM112 101L117 100L115 103Z"), white)
        .contactShadow({84, 226}, 70)
        .column(box({68, 184, 32, 38}), gold, 1)
        .stroke(svg("M75 190V216M84 190V216M93 190V216"), gold.dark.faded(0.7), 1.2)
        .plate({60, 178, 48, 8}, gold, 2, 1)
        .plate({58, 219, 52, 8}, gold, 2, 1)
        .glow(around(gem, 104), white.faded(0.7))
        .add(diamond, gem)
        .fill(star(gem + Point{-17, -15}, 1.4, 11, 4), white)
        .fill(star(gem + Point{20, 4}, 1, 7, 4), white);
}

}  // namespace

CasePoster casePoster(int caseId) {
    switch (caseId) {
        case 1: return {"case_holvane", painted(0x53298A), holvane()};
        case 2: return {"case_prandel", painted(0x1B4A9C), prandel()};
        case 3: return {"case_zik", painted(0x11635F), zik()};
        case 4: return {"case_qo", painted(0x96182A), qo()};
        default: throw std::invalid_argument("there is no case " + std::to_string(caseId));
    }
}

}  // namespace vantorels::art::hub
