#include "levels/puzzles/art/pair_board.h"

#include <algorithm>

#include "levels/puzzles/pair_match.h"

namespace vantorels::levels {
namespace {

using namespace art;

constexpr Rect cardBox = around({}, 90);
constexpr double markerRow = 62;
const Color chalk = rgb(0xEEE2C0);

// A small card for each of a group's cards, under its marker, which lights as the card is turned: it says how many make
// the group.
Picture tallyOf(int cards, int lit, const Material& backs) {
    Picture all;
    for (int card = 0; card < cards; ++card) {
        const Rect face = around({15 * (card - (cards - 1) / 2.0), 29}, 11, 14);
        all.plate(face, card < lit ? paper : backs.darker(0.2), 2);
        all.stroke(box(face, 2), card < lit ? emerald.base : ebony.base, 1.2);
    }
    return all;
}

double ruleWidth(int most) {
    return 15.0 * most + 26;
}

// Where a turn holds more than two cards, at the end of the markers' row: so many small cards face up, and one more
// face down and struck out in red, since it never turns with them.
Picture turnRule(int most, const Material& backs, const Material& trim) {
    const Rect card = around({}, ruleWidth(most), 40);
    Picture rule;
    rule.plate(card, ebony, 6).stroke(box(card, 6), trim.base, 2);
    for (int index = 0; index <= most; ++index) {
        const Rect face = around({15 * (index - most / 2.0), 0}, 12, 17);
        rule.plate(face, index < most ? paper : backs.darker(0.2), 2);
        rule.stroke(box(face, 2), index < most ? emerald.base : ebony.base, 1.2);
    }
    const Point last{15 * (most / 2.0), 0};
    for (const double sign : {1.0, -1.0}) {
        const Path stroke = line(last + Point{-8, -8 * sign}, last + Point{8, 8 * sign});
        rule.stroke(stroke, ink, 4.5).stroke(stroke, ruby.light, 2.5);
    }
    return rule;
}

// A group's first marker is its symbol. Any further one is a lamp for each of its cards; where there is none, a tally
// of them stands under the symbol.
void putMarkers(Mount& mount, const PairMatch& puzzle, const Symbols& symbols, const Material& backs) {
    Rect row{mount.area.x, mount.area.bottom() - markerRow, mount.area.w, markerRow};
    const int groups = static_cast<int>(puzzle.rules().groups.size());
    if (const int most = puzzle.rules().fillsTurn ? puzzle.rules().largestGroup() : 2; most > 2) {
        row.w -= ruleWidth(most) + 8;
        mount.clip.put(turnRule(most, backs, mount.trim))
            .at(Point{row.right() + ruleWidth(most) / 2, row.centre().y - 2})
            .untouchable();
    }
    for (int group = 0; group < groups; ++group) {
        const Point centre = row.cell(group, groups, 1).centre() - Point{0, 8};
        const int cards = static_cast<int>(puzzle.rules().groups.at(group).size());
        const auto lamps = [&](const Material& colour) {
            Picture all;
            for (int card = 0; card < cards; ++card) all.ball({13 * (card - (cards - 1) / 2.0), 28}, 5, colour, 1);
            return all;
        };
        const Picture socket = Picture().ball({}, 21, mount.trim);
        const Picture dark = Picture(socket)
                                 .outlined(circle({}, 18), ebony.base, 1)
                                 .add(symbols[group].silhouette(iron.light), {}, 0.27);
        const Picture lit = Picture(socket).outlined(circle({}, 18), paper.light, 1).add(symbols[group], {}, 0.27);
        for (const std::string& marker : puzzle.style().markers) {
            const bool first = &marker == &puzzle.style().markers.front();
            mount.clip
                .put(first ? flipbook({dark, lit}) : flipbook({lamps(iron), lamps(emerald.lighter())}),
                     marker + std::to_string(group + 1))
                .at(centre);
        }
        if (puzzle.style().markers.size() == 1) {
            std::vector<Picture> counted;
            for (int lit = 0; lit <= cards; ++lit) counted.push_back(tallyOf(cards, lit, backs));
            mount.clip.put(flipbook(counted), puzzle.style().tally + std::to_string(group + 1)).at(centre);
        }
    }
}

}  // namespace

Fitting pairBoard(Symbols symbols, int columns, Picture back, const Material& backs) {
    return [symbols = std::move(symbols), columns, back = std::move(back), backs](Mount& mount) {
        const auto& puzzle = mount.puzzle<PairMatch>();
        const int count = puzzle.rules().cards();
        const int rows = (count + columns - 1) / columns;
        Rect room = mount.area.inset(4);
        if (!puzzle.style().markers.empty()) room.h -= markerRow;
        const double side = std::min(room.w / columns, room.h / rows);
        const Rect grid = around(room.centre(), side * columns, side * rows);
        const int groups = static_cast<int>(puzzle.rules().groups.size());

        mount.clip.put(Picture().recess(mount.area, ebony, 10));
        const Picture down =
            Picture().plate(cardBox, backs, 9).stroke(box(cardBox.inset(8), 5), mount.trim.base, 2).add(back, {}, 0.52);
        for (int index = 0; index < count; ++index) {
            const int missing = index / columns == rows - 1 ? rows * columns - count : 0;
            const Pose pose =
                posed(grid.cell(index, columns, rows).centre() + Point{missing * side / 2, 0}, side / 100);
            // A lone card shows the symbol after those of the groups.
            const int group = puzzle.rules().groupOf(index + 1);
            const Picture up =
                Picture().plate(cardBox, paper, 9).add(symbols.at(group == 0 ? groups : group - 1), {}, 0.7);
            mount.clip.put(Picture().stroke(box(cardBox.inset(3), 8), mount.trim.dark, 2)).at(pose);
            if (group == 0) {
                // Seen and set aside: dimmed, and barred with a chalk sign, as a card that takes part in no pair.
                const Picture aside = Picture(up)
                                          .fill(box(cardBox, 9), ink.faded(0.55))
                                          .stroke(circle({}, 30), ink, 11)
                                          .stroke(line({-21, 21}, {21, -21}), ink, 11)
                                          .stroke(circle({}, 30), chalk, 6)
                                          .stroke(line({-21, 21}, {21, -21}), chalk, 6);
                mount.clip.put(flipbook({down, up, aside}), puzzle.cardName(index + 1)).at(pose);
            } else {
                // Found, and out of play: face up in a green frame, the light of cards that go together.
                const Picture found = Picture(up).stroke(box(cardBox.inset(5), 7), emerald.base, 7);
                mount.clip.put(flipbook({down, up, found}), puzzle.cardName(index + 1)).at(pose);
            }
            mount.hint.add(up, pose);
        }
        putMarkers(mount, puzzle, symbols, backs);
    };
}

}  // namespace vantorels::levels
