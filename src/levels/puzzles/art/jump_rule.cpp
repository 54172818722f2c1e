#include "levels/puzzles/art/jump_rule.h"

#include <array>

#include "art/kit.h"
#include "levels/puzzles/art/rule_signs.h"

namespace vantorels::levels {

using namespace art;

Picture jumpRule(const Picture& peg, const Picture& hole, const Material& card) {
    const auto cells = [&](const Picture& first, const Picture& middle, const Picture& last, bool arc) {
        Picture row;
        row.stroke(line({-30, 0}, {30, 0}), ink.faded(0.6), 3);
        const std::array<const Picture*, 3> places{&first, &middle, &last};
        for (int at = 0; at < 3; ++at) row.add(*places[at], {-30.0 + 30 * at, 0}, 0.34);
        if (arc) {
            row.stroke(svg("M-30-18Q0-52 26-22"), ruby.base, 4).fill(svg("M32-14L16-22L30-32Z"), ruby.base);
        } else {
            row.add(refusedCross(16));
        }
        return row;
    };
    return Picture()
        .plate(around({0, -8}, 220, 76), card, 8, 1.5)
        .add(cells(peg, peg, hole, true), {-64, 4})
        .fill(svg("M-14-6H4V-14L16 0L4 14V6H-14Z"), ink.faded(0.75))
        .add(cells(hole, hole, peg, false), {64, 4});
}

}  // namespace vantorels::levels
