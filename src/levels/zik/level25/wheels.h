// The mosaic at the bottom of the fountain: three wheels of eight stones side by side. Each button turns one wheel a
// place on; where an outer wheel touches the middle one, a tap on its stone sets it into the middle stone beside it,
// if that middle stone is carved for it. Eight stones set fill the middle wheel, and the mosaic opens a moment later.
#pragma once

#include <optional>

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::zik::level25 {

struct WheelRules {
    static constexpr int wheelSize = 8;
    static constexpr int wheels = 3;
    static constexpr int middle = 2;  // wheels count from 1, as their buttons do
    // A stone's frame: kinds 1 to 8; a middle stone filled shows its kind + 8, an outer stone given up shows `emptied`.
    static constexpr int filled = 8;
    static constexpr int emptied = 9;

    // Where an outer wheel touches the middle one: the outer place that is tapped, and the middle place beside it.
    struct Junction {
        int place = 0;
        int partner = 0;
    };
    static constexpr Junction left{3, 15};
    static constexpr Junction right{23, 11};

    // An outer stone of this kind fits the middle stone of that one, at its junction.
    struct Pair {
        int place = 0;
        int kind = 0;
        int partnerKind = 0;
    };

    static const Layout& start();
    static const std::vector<Pair>& pairs();
    static const std::vector<int>& wheel(int number);  // its places, in turning order

    // Each stone of the wheel moves to the next place, the eighth to the first.
    static Layout turned(const Layout& layout, int wheel);
    // The board after a tap on that place, if its stone fits the middle stone beside it.
    static std::optional<Layout> exchanged(const Layout& layout, int place);
    static int setStones(const Layout& layout);
    static bool solved(const Layout& layout) { return setStones(layout) == wheelSize; }
    // The board once every stone that fits has been set: the goal.
    static Layout finished();
    // An outer stone of this kind, on that outer wheel, fits no middle stone: such stones are plain, and alike.
    static bool fitsNowhere(int wheel, int kind);
    // The outer place and kind that fit a middle kind.
    static const Pair& pairOf(int partnerKind);
};

class WheelExchange final : public TilePuzzle {
public:
    WheelExchange();

    static std::string buttonName(int wheel) { return "n" + std::to_string(wheel); }
    bool interchangeable(int position, int one, int other) const override;
    // The hand over a meeting point whose stones fit, named after its outer place.
    static std::string handName(int place) { return "hand" + std::to_string(place); }
    static constexpr Millis settleTime = 250ms;
    static constexpr double settleSwell = 1.3;

    void play(Board& board) const override;

private:
    // Where an outer stone fits the carving beside it, the pair glows and a hand points at it.
    void showFits(Board& board, const Layout& layout) const;
    void setStone(Board& board, Layout& layout, WheelRules::Junction junction) const;
};

}  // namespace vantorels::levels::zik::level25
