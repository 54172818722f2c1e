#include "levels/qo/level03/ring_feed.h"

#include <algorithm>

namespace vantorels::levels::qo::level03 {
namespace {

// The start, with each wanted piece moved from its ring to its slot.
Layout goalOf(const FeedRules& rules) {
    Layout layout = rules.start;
    for (const FeedRules::Chute& chute : rules.chutes) {
        for (const std::vector<int>& ring : rules.rings) {
            if (std::ranges::count(ring, chute.place) == 0) continue;
            const auto holder = std::ranges::find(ring, chute.wanted, [&](int place) { return layout[place - 1]; });
            layout = exchanged(layout, *holder, chute.slot);
        }
    }
    return layout;
}

}  // namespace

int FeedRules::chuteFrom(const Layout& layout, int position) const {
    if (layout.at(position - 1) == gap) return 0;
    const auto found = std::ranges::find_if(
        chutes, [position](const Chute& chute) { return chute.place == position || chute.slot == position; });
    return found == chutes.end() ? 0 : static_cast<int>(found - chutes.begin()) + 1;
}

Layout FeedRules::fed(const Layout& layout, int chute) const {
    return exchanged(layout, chutes.at(chute - 1).place, chutes.at(chute - 1).slot);
}

bool FeedRules::solved(const Layout& layout) const {
    return std::ranges::all_of(chutes, [&](const Chute& chute) { return layout.at(chute.slot - 1) == chute.wanted; });
}

RingFeed::RingFeed(FeedRules rules)
    : TilePuzzle(rules.start, goalOf(rules), {}, {.tile = "i", .clicks = true}), rules_(std::move(rules)) {}

void RingFeed::play(Board& board) const {
    Layout& layout = board.keep<Layout>(rules_.start);
    const int rings = static_cast<int>(rules_.rings.size());
    for (int ring = 1; ring <= rings; ++ring) {
        board.scope().onClick(board.clip()[buttonName(ring)], [this, &board, &layout, ring, rings] {
            board.playsound(board.sounds().click);
            for (int any = 1; any <= rings; ++any) board.clip()[buttonName(any)].gotoAndStop(any == ring ? 2 : 1);
            layout = rules_.turned(layout, ring);
            show(board.clip(), layout);
        });
    }
    onTap(board, [this, &board, &layout](int position) {
        const int chute = rules_.chuteFrom(layout, position);
        if (chute == 0) return;
        layout = rules_.fed(layout, chute);
        show(board.clip(), layout);

        const stage::Clip way = board.clip()[chuteName(chute)];
        board.enablefalse();
        board.playTo(way, 2, way.frameCount(), [&board, way] {
            way.gotoAndStop(1);
            board.enabletrue();
        });
        if (rules_.solved(layout)) board.solve();
    });
}

}  // namespace vantorels::levels::qo::level03
