#include "art/places/finishes.h"

#include <algorithm>
#include <cmath>

#include "art/places/brush.h"

namespace vantorels::art {
namespace {

using namespace brush;

struct Bond {
    Point unit;            // the size of one block
    double stagger = 0.5;  // how far each course is shifted, in blocks
    double variety = 0;    // how much the blocks' lengths differ
    double joint = 2;
    double chipping = 0;
    double spread = 0.4;  // of the tones
};

class Finisher {
public:
    Finisher(const Material& material, const Rect& area, unsigned seed)
        : material_(material), area_(area), scatter_(seed) {}

    Picture paint(Pattern pattern) {
        picture_.fill(box(area_), material_.base);
        switch (pattern) {
            case Pattern::Stripes: stripes(); break;
            case Pattern::Damask: damask(); break;
            case Pattern::Panelling: panelling(); break;
            case Pattern::Planks: planks(); break;
            case Pattern::Boards: timber(courses({.unit = {300, 27}, .stagger = 0.37, .variety = 0.3})); break;
            case Pattern::Logs: logs(); break;
            case Pattern::Bamboo: bamboo(); break;
            case Pattern::Brick: masonry({.unit = {40, 17}, .joint = 2.2, .chipping = 0.7, .spread = 0.5}); break;
            case Pattern::Ashlar: masonry({.unit = {84, 42}, .variety = 0.25, .chipping = 1.2, .spread = 0.3}); break;
            case Pattern::RoughStone: rubble({56, 34}); break;
            case Pattern::Rock: rockFace(); break;
            case Pattern::Glyphs: glyphs(); break;
            case Pattern::Plaster: plaster(); break;
            case Pattern::Limewash: stain(0.06); break;
            case Pattern::Tiles: masonry({.unit = {29, 29}, .stagger = 0, .joint = 1.3, .spread = 0.17}); break;
            case Pattern::Concrete: concrete(); break;
            case Pattern::Riveted: riveted(); break;
            case Pattern::Corrugated: corrugated(); break;
            case Pattern::Parquet: parquet(); break;
            case Pattern::Chequer: chequer(); break;
            case Pattern::Flagstones: masonry({.unit = {88, 62}, .variety = 0.35, .joint = 4, .chipping = 2.5}); break;
            case Pattern::Cobbles: rubble({38, 33}); break;
            case Pattern::Carpet: carpet(); break;
            case Pattern::TreadPlate: treadPlate(); break;
            case Pattern::Earth: earth(); break;
            case Pattern::Grass: stain(0.22); break;
            case Pattern::Sand: drifts(46); break;
            case Pattern::Snow: drifts(85); break;
        }
        return Picture().within(box(area_), picture_);
    }

private:
    Color seam() const { return mix(material_.dark, shadow, 0.4); }
    void stain(double strength) { picture_.add(mottling(area_, material_, strength, scatter_)); }

    // Laid from the bottom up, so that a wall stands on a whole course.
    std::vector<Rect> courses(const Bond& bond) {
        std::vector<Rect> blocks;
        double shift = 0;
        for (double y = area_.bottom(); y > area_.y; y -= bond.unit.y) {
            for (double x = area_.x - shift * bond.unit.x; x < area_.right(); x += blocks.back().w) {
                const double length = bond.unit.x * scatter_.between(1 - bond.variety, 1 + bond.variety);
                blocks.push_back({x, y - bond.unit.y, length, bond.unit.y});
            }
            shift = std::fmod(shift + bond.stagger, 1);
        }
        return blocks;
    }

    void cracks(double spacing) {
        Path lines;
        for (int left = countFor(area_, spacing); left > 0; --left) {
            const Point from = somewhereIn(area_, scatter_);
            lines.append(crack(from, 170, from.y > area_.centre().y ? 45 : 70, scatter_));
        }
        picture_.stroke(lines.transformed({.tx = 0.8, .ty = 0.6}), material_.light.faded(0.3), 0.8);
        picture_.stroke(lines, seam().faded(0.55), 0.8);
    }

    void stripes() {
        Path broad, fine, dots;
        for (double x = area_.x; x < area_.right(); x += 36) {
            broad.append(box({x, area_.y, 16, area_.h}));
            for (const double edge : {x - 2.5, x + 18.5}) fine.append(line({edge, area_.y}, {edge, area_.bottom()}));
            for (double y = area_.y + 10; y < area_.bottom(); y += 26)
                dots.append(polygon({{x + 8, y - 4}, {x + 10.5, y}, {x + 8, y + 4}, {x + 5.5, y}}));
        }
        picture_.fill(broad, material_.dark.faded(0.3)).stroke(fine, material_.light.faded(0.32), 0.8);
        picture_.fill(dots, material_.light.faded(0.3));
        stain(0.04);
    }

    void damask() {
        Path flower = leaf({0, 5}, {0, -21}, 9).append(leaf({0, 8}, {0, 20}, 5));
        const Path side = svg("M2 6C3-8 13-14 16-6C11-9 7-2 2 6ZM2 8C9 2 16 5 13 12C11 7 7 7 2 8Z");
        flower.append(side).append(mirrored(side));
        Path flowers, trellis;
        for (const Rect& cell : courses({.unit = {64, 44}})) {
            const Point at = cell.centre();
            flowers.append(flower.transformed({.tx = at.x, .ty = at.y}));
            trellis.append(svg("M-32 0C-32-22 0-22 0-44C0-22 32-22 32 0").transformed({.tx = at.x, .ty = at.y}));
        }
        picture_.stroke(trellis, material_.dark.faded(0.35), 1.6).fill(flowers, material_.light.faded(0.3));
        stain(0.04);
    }

    void panelling() {
        const double across = std::max(1.0, std::round(area_.w / 72));
        const double down = std::max(1.0, std::round(area_.h / 125));
        Path grooves, lit, shaded;
        Tones fields;
        for (const Rect& cell : courses({.unit = {area_.w / across, area_.h / down}, .stagger = 0})) {
            const Rect groove = cell.inset(8, 11);
            const Rect field = groove.inset(6);
            grooves.append(box(groove));
            fields.add(box(field), scatter_);
            lit.append(polyline({groove.at(0, 1), groove.at(1, 1), groove.at(1, 0)}));
            lit.append(polyline({field.at(0, 1), field.at(0, 0), field.at(1, 0)}));
            shaded.append(polyline({groove.at(0, 1), groove.at(0, 0), groove.at(1, 0)}));
            shaded.append(polyline({field.at(0, 1), field.at(1, 1), field.at(1, 0)}));
        }
        picture_.fill(grooves, material_.dark.faded(0.55)).add(fields.painted(material_, 0.25));
        picture_.stroke(flecks(area_, 19, {0, 46}, scatter_), material_.dark.faded(0.25), 0.8);
        picture_.stroke(lit, material_.light.faded(0.65), 1.1).stroke(shaded, seam().faded(0.85), 1.3);
    }

    void planks() {
        std::vector<Rect> lengths;
        for (double x = area_.x; x < area_.right(); x += 31) {
            const double joint = area_.h * scatter_.between(0.1, 0.9);
            lengths.push_back({x, area_.y, 31, joint});
            lengths.push_back({x, area_.y + joint, 31, area_.h - joint});
        }
        timber(lengths);
    }

    void parquet() {
        Tones tones;
        int column = 0;
        for (double x = area_.x; x < area_.right(); x += 46, ++column) {
            const double left = column % 2 == 0 ? 0 : 46;
            const double right = 46 - left;
            for (double y = area_.y - 46; y < area_.bottom(); y += 23) {
                tones.add(polygon({{x, y + left}, {x + 46, y + right}, {x + 46, y + right + 23}, {x, y + left + 23}}),
                          scatter_);
            }
        }
        picture_.add(tones.painted(material_, 0.45, 0.6));
    }

    void timber(const std::vector<Rect>& lengths) {
        Tones tones;
        Path lit, grain, knots, nails;
        for (const Rect& whole : lengths) {
            const Rect board = whole.inset(0.7);
            const bool upright = board.w < 32;
            const auto at = [&](double along, double across) {
                return upright ? board.at(across, along) : board.at(along, across);
            };
            tones.add(box(board), scatter_);
            lit.append(line(at(0, 0.04), at(1, 0.04)));
            for (int left = countFor(board, 32); left > 0; --left) {
                const double from = scatter_.between(0, 0.6);
                const double across = scatter_.between(0.15, 0.85);
                grain.moveTo(at(from, across))
                    .curveTo(at(from + 0.15, across + 0.12), at(from + 0.25, across - 0.12), at(from + 0.4, across));
            }
            if (scatter_.below(4) == 0)
                knots.append(ellipse(around(somewhereIn(board.inset(8), scatter_), upright ? 4 : 9, upright ? 9 : 4)));
            const double end = 5 / std::max(board.w, board.h);
            for (const double across : {0.25, 0.75}) nails.append(line(at(end, across), at(end * 1.05, across)));
        }
        picture_.fill(box(area_), seam()).add(tones.painted(material_, 0.36));
        picture_.stroke(grain, material_.dark.faded(0.42), 0.8).fill(knots, material_.dark.faded(0.55));
        picture_.stroke(lit, material_.light.faded(0.35), 1).stroke(nails, seam().faded(0.7), 1.8);
    }

    // Shaded in flat bands, because a gradient cannot follow a log along a side wall.
    void logs() {
        Tones tones;
        std::array<Path, 3> lit, shaded;
        for (double y = area_.bottom() - 36; y > area_.y - 36; y -= 36) {
            tones.add(box({area_.x, y + 1, area_.w, 34}), scatter_);
            for (std::size_t band = 0; band < lit.size(); ++band) {
                const double width = 4 + 5.0 * band;
                lit[band].append(box({area_.x, y + 10 - width / 2, area_.w, width}));
                shaded[band].append(box({area_.x, y + 38 - width - 2, area_.w, width + 2}));
            }
        }
        picture_.fill(box(area_), seam()).add(tones.painted(material_, 0.3));
        for (const Path& band : lit) picture_.fill(band, material_.light.faded(0.2));
        for (const Path& band : shaded) picture_.fill(band, seam().faded(0.3));
        picture_.stroke(flecks(area_, 27, {70, 0}, scatter_), material_.dark.faded(0.4), 0.9);
        picture_.stroke(flecks(area_, 40, {40, 0}, scatter_), material_.light.faded(0.22), 0.9);
    }

    void bamboo() {
        Tones canes;
        Path nodes, lit, shaded;
        for (double x = area_.x; x < area_.right(); x += 17) {
            canes.add(box({x, area_.y, 15.5, area_.h}), scatter_);
            lit.append(box({x + 3, area_.y, 3, area_.h}));
            shaded.append(box({x + 11, area_.y, 4.5, area_.h}));
            for (double y = area_.y + scatter_.between(0, 60); y < area_.bottom(); y += scatter_.between(55, 80))
                nodes.append(sagging({x, y}, {x + 15.5, y}, 1.2));
        }
        picture_.fill(box(area_), seam()).add(canes.painted(material_, 0.45));
        picture_.fill(lit, material_.light.faded(0.4)).fill(shaded, material_.dark.faded(0.45));
        picture_.stroke(nodes.transformed({.ty = -2}), material_.light.faded(0.6), 1.5).stroke(nodes, seam(), 1.3);
    }

    void masonry(const Bond& bond) {
        Tones tones;
        Path lit, shaded;
        for (const Rect& whole : courses(bond)) {
            const Rect block = whole.inset(bond.joint / 2);
            std::vector<Point> corners{block.at(0, 1), block.at(0, 0), block.at(1, 0), block.at(1, 1)};
            for (Point& corner : corners) corner = somewhereIn(around(corner, 2 * bond.chipping), scatter_);
            tones.add(polygon(corners), scatter_);
            const Point in{0.7, 0.7};
            lit.append(polyline({corners[0] + Point{0.7, -1}, corners[1] + in, corners[2] + Point{-1, 0.7}}));
            if (bond.unit.y > 30) shaded.append(polyline({corners[2], corners[3] - in, corners[0]}));
        }
        picture_.fill(box(area_), mix(material_.dark, rgb(0x25211F), 0.4)).add(tones.painted(material_, bond.spread));
        picture_.stroke(lit, material_.light.faded(0.42), 1.1);
        if (bond.unit.y > 30) {
            picture_.stroke(shaded, material_.dark.faded(0.5), 2.2);
            cracks(210);
        }
        stain(bond.chipping > 0 ? 0.1 : 0.04);
    }

    void rubble(Point unit) {
        Tones tones;
        Path lit, shaded;
        for (const Rect& whole : courses({.unit = unit, .stagger = 0.43, .variety = 0.45})) {
            // Now and then two thin stones take the place of one.
            const int layers = whole.w > unit.x * 1.22 ? 2 : 1;
            for (int layer = 0; layer < layers; ++layer) {
                const Rect lump =
                    whole.cell(layer, 1, layers).inset(1).moved({0, 3 * std::sin(whole.x / 47 + whole.y)});
                std::vector<Point> corners{lump.at(0, 0.76), lump.at(0.01, 0.26), lump.at(0.16, 0.02),
                                           lump.at(0.8, 0),  lump.at(1, 0.24),    lump.at(0.99, 0.76),
                                           lump.at(0.82, 1), lump.at(0.18, 0.99)};
                for (Point& corner : corners)
                    corner = somewhereIn(around(corner, lump.w * 0.09, lump.h * 0.16), scatter_);
                tones.add(polygon(corners), scatter_);
                for (Point& corner : corners) corner = corner + (lump.centre() - corner) * 0.1;
                lit.append(polyline({corners[1], corners[2], corners[3]}));
                shaded.append(polyline({corners[4], corners[5], corners[6], corners[7]}));
            }
        }
        picture_.fill(box(area_), mix(material_.dark, shadow, 0.12)).add(tones.painted(material_, 0.42));
        picture_.stroke(lit, material_.light.faded(0.36), 2).stroke(shaded, material_.dark.faded(0.4), 3.2);
        stain(0.1);
    }

    // A jittered mesh of triangles, whose tones read as facets.
    void rockFace() {
        constexpr Point step{66, 50};
        Tones facets;
        Path ledges;
        std::vector<Point> above;
        for (double y = area_.y - step.y / 2; y < area_.bottom() + 1.5 * step.y; y += step.y) {
            std::vector<Point> row;
            for (double x = area_.x - step.x / 2; x < area_.right() + 1.5 * step.x; x += step.x)
                row.push_back(somewhereIn(around({x, y}, step.x * 0.8, step.y * 0.8), scatter_));
            for (std::size_t i = 1; i < above.size(); ++i) {
                const Point middle = somewhereIn(around((above[i - 1] + row[i]) * 0.5, 16), scatter_);
                facets.add(polygon({above[i - 1], above[i], middle, row[i - 1]}), scatter_);
                facets.add(polygon({above[i], row[i], row[i - 1], middle}), scatter_);
                if (scatter_.below(2) == 0) ledges.append(polyline({row[i - 1], row[i], above[i]}));
            }
            above = std::move(row);
        }
        picture_.add(facets.painted(material_, 0.4));
        picture_.stroke(ledges.transformed({.tx = -2, .ty = -3}), material_.dark.faded(0.25), 7);
        picture_.stroke(ledges.transformed({.tx = 1, .ty = 1.6}), material_.light.faded(0.35), 1.4);
        picture_.stroke(ledges, seam().faded(0.7), 1.4);
        stain(0.08);
        cracks(150);
    }

    void glyphs() {
        masonry({.unit = {104, 52}, .variety = 0.2, .joint = 1.5, .chipping = 1, .spread = 0.22});
        const std::array signs{svg("M0 11V-2M-6-1H6M0-2C-9-13 9-13 0-2"),
                               svg("M-9 0Q0-8 9 0Q0 6-9 0M0-2V1M-2 4L-4 10M2 4Q7 11 9 6"),
                               svg("M-9-2l3-3 3 3 3-3 3 3 3-3 3 3M-9 5l3-3 3 3 3-3 3 3 3-3 3 3"),
                               svg("M-8-7L-3-9Q1-8 1-3L9 6H0Q-5 2-4-5ZM0 6V11H-4"),
                               svg("M-2 11V-11Q8-6 3 5H-2"),
                               svg("M-8 5A8 8 0 0 1 8 5ZM-8 9H8"),
                               svg("M-9 8Q-4 0 0 6T6 0V-8H10"),
                               circle({}, 7).append(circle({}, 1))};
        Path cuts, bands;
        for (double y = area_.bottom() - 208; y > area_.y - 52; y -= 312) {
            bands.append(box({area_.x - 4, y - 26, area_.w + 8, 52}));
            for (double x = area_.x + 14; x < area_.right(); x += 26) {
                for (const double row : {y - 12, y + 12})
                    cuts.append(signs[scatter_.below(signs.size())].transformed({0.85, 0, 0, 0.85, x, row}));
            }
        }
        for (double x = area_.x + 44; x < area_.right(); x += 162) {
            cuts.append(box({x - 16, area_.bottom() - 168, 32, 140}, 14));
            for (double y = area_.bottom() - 147; y < area_.bottom() - 40; y += 25)
                cuts.append(signs[scatter_.below(signs.size())].transformed({.tx = x, .ty = y}));
        }
        picture_.fill(bands, mix(material_.base, material_.dark, 0.2)).stroke(bands, rgb(0x2B6E73, 0.7), 4);
        picture_.stroke(cuts.transformed({.tx = 0.8, .ty = 1}), material_.light.faded(0.55), 1.6);
        picture_.stroke(cuts, material_.dark.faded(0.9), 1.6);
    }

    void plaster() {
        stain(0.09);
        for (int left = countFor(area_, 300); left > 0; --left) {
            const Rect patch = around(somewhereIn(area_, scatter_), 84, 48);
            const Path hole = polygon(raggedRing(patch, 16, 0.45, scatter_));
            const Finish bricks{Pattern::Brick, redBrick.towards(material_.base, 0.55)};
            picture_.stroke(hole.transformed({.ty = 1.2}), material_.light.faded(0.6), 2);
            picture_.within(hole, texture(bricks, patch.inset(-10))).stroke(hole, material_.dark.faded(0.7), 1);
        }
        cracks(170);
    }

    void concrete() {
        Tones slabs;
        Path joints;
        for (const Rect& slab : courses({.unit = {190, 125}, .stagger = 0})) {
            slabs.add(box(slab), scatter_);
            joints.append(polyline({slab.at(0, 1), slab.at(0, 0), slab.at(1, 0)}));
        }
        picture_.add(slabs.painted(material_, 0.16));
        stain(0.11);
        picture_.stroke(joints.transformed({.tx = 1.2, .ty = 1.6}), material_.light.faded(0.35), 1);
        picture_.stroke(joints, seam().faded(0.6), 1.2);
        cracks(200);
    }

    void riveted() {
        Path rivets, lit;
        for (const Rect& sheet : courses({.unit = {144, 98}})) {
            const Material metal = material_.towards(material_.base, 0.55).darker(scatter_.between(0, 0.14));
            picture_.fill(box(sheet), flatLit(metal, sheet)).stroke(box(sheet), seam(), 1.6);
            lit.append(polyline({sheet.inset(2).at(0, 1), sheet.inset(2).at(0, 0), sheet.inset(2).at(1, 0)}));
            for (double along = 0; along <= 6; ++along) {
                for (const double edge : {0.0, 1.0}) {
                    const Point at = sheet.inset(8).at(along / 6, edge);
                    rivets.append(line(at, at + Point{0.1, 0}));
                }
            }
        }
        picture_.stroke(flecks(area_, 60, {0, 36}, scatter_), rust.base.faded(0.14), 3);
        picture_.stroke(lit, material_.light.faded(0.4), 1);
        picture_.stroke(rivets.transformed({.tx = 0.7, .ty = 1}), seam(), 4.4);
        picture_.stroke(rivets, mix(material_.base, material_.light, 0.6), 3);
        stain(0.05);
    }

    void corrugated() {
        Path lit, shaded, laps;
        for (double x = area_.x; x < area_.right(); x += 13) {
            lit.append(box({x, area_.y, 3, area_.h}));
            shaded.append(box({x + 6.5, area_.y, 5, area_.h}));
        }
        Tones sheets;
        for (const Rect& sheet : courses({.unit = {104, 150}})) {
            sheets.add(box(sheet), scatter_);
            laps.append(line(sheet.at(0, 0), sheet.at(1, 0)));
        }
        picture_.add(sheets.painted(material_, 0.3)).add(mottling(area_, rust, 0.08, scatter_));
        picture_.fill(lit, material_.light.faded(0.35)).fill(shaded, material_.dark.faded(0.5));
        picture_.stroke(laps, seam().faded(0.7), 1.5);
    }

    void chequer() {
        Path pale;
        for (const Rect& pair : courses({.unit = {112, 56}})) pale.append(box(pair.cell(0, 2)));
        picture_.fill(box(area_), material_.dark).fill(pale, material_.light).stroke(pale, seam().faded(0.6), 0.8);
        Path veins;
        for (int left = countFor(area_, 75); left > 0; --left)
            veins.append(crack(somewhereIn(area_, scatter_), 130, 60, scatter_));
        picture_.stroke(veins, material_.base.faded(0.35), 0.7);
    }

    void carpet() {
        Path motifs;
        for (const Rect& cell : courses({.unit = {62, 44}})) motifs.append(star(cell.centre(), 5, 14, 4));
        picture_.fill(motifs, material_.light.faded(0.28));
        picture_.stroke(flecks(area_, 20, {4, 0}, scatter_), material_.dark.faded(0.35), 1);
        stain(0.05);
    }

    void treadPlate() {
        Path ribs, joints;
        for (const Rect& cell : courses({.unit = {40, 24}})) {
            ribs.append(line(cell.at(0.1, 0.25), cell.at(0.35, 0.75)));
            ribs.append(line(cell.at(0.6, 0.75), cell.at(0.85, 0.25)));
        }
        for (const Rect& sheet : courses({.unit = {160, 120}, .stagger = 0})) joints.append(box(sheet));
        stain(0.1);
        picture_.stroke(ribs.transformed({.ty = 3}), seam().faded(0.5), 1.8);
        picture_.stroke(ribs, material_.light.faded(0.4), 1.4).stroke(joints, seam(), 1.6);
    }

    void earth() {
        stain(0.17);
        Path pebbles;
        for (int left = countFor(area_, 62); left > 0; --left) {
            const double size = scatter_.between(5, 15);
            pebbles.append(blob(around(somewhereIn(area_, scatter_), size, size * 1.4), scatter_));
        }
        picture_.fill(pebbles.transformed({.tx = 1.5, .ty = 4}), seam().faded(0.6));
        picture_.fill(pebbles, mix(material_.light, stone.base, 0.4));
    }

    void drifts(double spacing) {
        Path crests;
        for (int left = countFor(area_, spacing); left > 0; --left) {
            const Point from = somewhereIn(area_, scatter_);
            crests.append(leaf(from, from + Point{spacing * 2, scatter_.between(-14, 14)}, spacing / 8));
        }
        stain(0.08);
        picture_.fill(crests.transformed({.ty = spacing / 9}), material_.dark.faded(0.25));
        picture_.fill(crests, material_.light.faded(0.4));
    }

    Material material_;
    Rect area_;
    Scatter scatter_;
    Picture picture_;
};

}  // namespace

Picture texture(const Finish& finish, const Rect& area, unsigned seed) {
    return Finisher(finish.material, area, seed).paint(finish.pattern);
}

}  // namespace vantorels::art
