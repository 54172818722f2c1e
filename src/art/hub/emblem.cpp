#include "art/hub/emblem.h"

#include <map>

namespace vantorels::art {
namespace {

struct Letter {
    double advance = 0;
    std::vector<const char*> parts;
    const char* engraving = "";  // a line cut into its thick stroke
};

const Letter& letter(char which) {
    static const std::map<char, Letter> letters{
        {'V', {68, {"M0 0H24L48 76L72 0H79L46 102H33Z"}, "M13 8L40 91"}},
        {'A', {90, {"M0 100L33 -2H46L79 100H55L31 24L7 100Z", "M14 69H52V76H12Z"}, "M39 9L66 92"}},
        {'N', {83, {"M0 0H7V100H0Z", "M65 0H72V100H65Z", "M0 0H24L72 100H48Z"}, "M16 8L56 92"}},
        {'T', {72, {"M0 0H70V7H46V100H24V7H0Z"}, "M35 10V92"}},
        {'R',
         {88,
          {"M0 0H22V100H0Z", "M20 0H38C78 0 78 56 38 56H20V49H37C66 49 66 7 37 7H20Z", "M28 53H49L78 100H54Z"},
          "M11 8V92"}},
        {'E', {73, {"M0 0H60V7H22V44H52V51H22V93H60V100H0Z"}, "M11 8V92"}},
        {'L', {66, {"M0 0H22V93H58V100H0Z"}, "M11 8V92"}},
        {'S',
         {64,
          {"M60 10C52 2 42 -2 31 -2C13 -2 2 10 2 26C2 60 44 59 44 81C44 90 37 95 28 95C19 95 11 91 4 83L0 89C7 97 17 "
           "102 30 102C50 102 65 90 65 71C65 37 21 39 21 17C21 9 26 5 33 5C41 5 48 8 55 16Z"},
          "M11 22C12 48 53 48 54 75"}},
    };
    return letters.at(which);
}

Paint polishedBrass() {
    return movie::LinearGradient{
        {0, 0},
        {0, 100},
        {{0, rgb(0xFFF8D6)}, {0.46, rgb(0xF2C85B)}, {0.54, rgb(0xC48A26)}, {0.8, rgb(0xE5B23C)}, {1, rgb(0xFFE59A)}}};
}

// The outlines and the depth of all parts go down first, so that the parts melt into one casting.
Picture cast(const std::vector<Path>& parts) {
    Picture casting;
    for (const Path& part : parts) casting.add(Picture().stroke(part, rgb(0x0A0710), 8), Point{3, 5});
    for (const Path& part : parts) casting.stroke(part, rgb(0x0A0710), 7);
    for (const Path& part : parts) casting.add(Picture().fill(part, rgb(0x6E4512)), Point{2, 3});
    for (const Path& part : parts) casting.fill(part, polishedBrass());
    return casting;
}

Picture lensLetter() {
    constexpr Point centre{54, 50};
    const Picture handle = Picture().column(box({-5, 52, 10, 22}), brass).column(box({-9, 70, 18, 62}, 8), mahogany, 3);
    return Picture()
        .add(handle, centre, 1, 24)
        .fill(circle(centre, 48), radial(centre - Point{14, 16}, 70, rgb(0x6FC6D2, 0.9), rgb(0x10304A, 0.92)))
        .icon("finger-print", around(centre, 70), rgb(0xFFF3CC, 0.85))
        .stroke(arc(centre, 37, 285, 345), white.faded(0.7), 3.5)
        .add(cast({sector(centre, 44, 54)}));
}

Picture detectiveShape() {
    return Picture()
        .fill(svg("M-24 -50L-21 -9L-33 -3V0H-8L-4 -50ZM5 -50L11 -9L8 0H33V-3L24 -9L26 -50Z"), black)
        .fill(svg("M-12 -184L-24 -191L-22 -174C-36 -170 -42 -164 -44 -150L-49 -118C-49 -110 -41 -102 -33 -96L-42 "
                  "-44C-16 -36 28 -38 62 -54C46 -66 38 -84 32 -99C41 -105 47 -111 46 -119L41 -152C39 -164 32 -170 20 "
                  "-174L23 -192L11 -184Z"),
              black)
        .fill(ellipse(around({-1, -193}, 25, 30)), black)
        .fill(svg("M-32 -196C-18 -206 14 -211 31 -205C22 -197 -14 -193 -32 -196Z"), black)
        .fill(svg("M-17 -201L-15 -221C-10 -227 -5 -222 0 -224C5 -227 11 -228 13 -223L17 -205Z"), black);
}

}  // namespace

Picture wordmark() {
    Picture word;
    double x = 0;
    for (const char which : std::string_view("VANTORELS")) {
        if (which == 'O') {
            word.add(lensLetter(), Point{x, 0});
            x += 120;
            continue;
        }
        std::vector<Path> parts;
        for (const char* part : letter(which).parts) parts.push_back(svg(part));
        word.add(cast(parts).stroke(svg(letter(which).engraving), rgb(0x5A370C, 0.75), 2), Point{x, 0});
        x += letter(which).advance;
    }
    return Picture().add(word, Point{-x / 2, -50});
}

Picture brassRule(double width) {
    Picture rule;
    for (const double side : {-1.0, 1.0}) {
        const Point end{side * width / 2, 0};
        rule.stroke(line({side * 12, 0}, end), gradient({}, end, gold.base, gold.base.faded(0)), 1.4);
    }
    return rule.fill(regularPolygon({}, 5, 4), gold.light);
}

Picture detective(Color edgeLight) {
    const Picture shape = detectiveShape();
    Picture folds;
    for (const char* fold :
         {"M-33 -150L-35 -120L-26 -106", "M-29 -113C-12 -108 12 -108 28 -112", "M-2 -106L2 -44", "M-18 -104L-25 -50",
          "M-20 -174C-8 -168 8 -168 19 -174", "M-16 -205C-6 -209 6 -210 16 -209"})
        folds.stroke(svg(fold), edgeLight.faded(0.2), 1.2);
    return Picture().add(shape.silhouette(edgeLight), Point{-1.8, -1}).add(shape.silhouette(rgb(0x070910))).add(folds);
}

}  // namespace vantorels::art
