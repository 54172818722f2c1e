#include "levels/zik/level15/pouring.h"

namespace vantorels::levels::zik::level15 {
namespace {

void show(const stage::Clip& clip, const PourRules::Levels& levels) {
    for (int index = 1; index <= PourRules::vessels; ++index)
        clip.find(Pouring::vesselName(index)).gotoAndStop(levels[index - 1] + 1);
}

}  // namespace

PourRules::Levels PourRules::tapped(Levels levels, int tap) const {
    int& from = levels.at(tap == 1 ? 2 : 1);
    int& into = levels.at(tap == 1 ? 1 : 0);
    for (int measure = 0; measure < measuresPerTap && from > 0 && into < capacity; ++measure) {
        --from;
        ++into;
    }
    return levels;
}

void Pouring::showStart(const stage::Clip& clip) const {
    show(clip, rules_.start);
}

void Pouring::showGoal(const stage::Clip& clip) const {
    show(clip, rules_.goal);
}

void Pouring::play(Board& board) const {
    auto& levels = board.keep<PourRules::Levels>(rules_.start);
    show(board.clip(), levels);
    for (int index = 1; index <= 2; ++index) {
        board.scope().onClick(board.clip()[tapName(index)], [this, &board, &levels, index] {
            const PourRules::Levels after = rules_.tapped(levels, index);
            if (after == levels) return board.refuse(board.clip()[tapName(index)]);
            levels = after;
            board.playsound(board.sounds().click);
            show(board.clip(), levels);
            if (levels == rules_.goal) board.solve();
        });
    }
}

}  // namespace vantorels::levels::zik::level15
