#include "levels/zik/level16/puzzles.h"

#include <algorithm>
#include <ranges>

#include "levels/zik/level16/room.h"

namespace vantorels::levels::zik::level16 {
namespace {

using stage::Clip;

// A key dips for a moment under the finger.
void dip(Board& board, const Clip& key) {
    key.gotoAndStop(2);
    board.scope().after(120ms, [key] { key.gotoAndStop(1); });
}

}  // namespace

std::string buttonName(int button) {
    return "n" + std::to_string(button);
}

std::string lampName(int button) {
    return "s" + std::to_string(button);
}

void PriceBoard::showStart(const Clip& clip) const {
    for (int button = 1; button <= priceButtons; ++button) {
        clip.find(buttonName(button)).gotoAndStop(1);
        clip.find(lampName(button)).gotoAndStop(1);
    }
}

void PriceBoard::showGoal(const Clip& clip) const {
    for (int button = 1; button <= priceButtons; ++button) {
        clip.find(buttonName(button)).gotoAndStop(2);
        clip.find(lampName(button)).gotoAndStop(2);
    }
}

void PriceBoard::play(Board& board) const {
    const Clip& clip = board.clip();
    showStart(clip);
    for (int button = 1; button <= priceButtons; ++button) {
        const Clip part = clip.find(buttonName(button));
        board.scope().onPress(part, [&board, clip, part, button] {
            if (part.frame() != 1) return;
            part.gotoAndStop(2);
            clip.find(lampName(button)).gotoAndStop(2);
            const bool allLit = std::ranges::all_of(std::views::iota(1, priceButtons + 1), [&clip](int other) {
                return clip.find(lampName(other)).frame() == 2;
            });
            if (allLit) board.solve();
        });
    }
}

std::vector<int> KeypadRules::typed(std::vector<int> entry, int digit) {
    if (std::ssize(entry) == places) entry.clear();
    entry.push_back(digit);
    return entry;
}

std::string keyName(int digit) {
    return "n" + std::to_string(digit);
}

std::string placeName(int place) {
    return "s" + std::to_string(place);
}

// The entry lasts for one showing: the display is blank whenever the pump is come to anew.
void playKeypad(Board& board) {
    auto& entry = board.keep<std::vector<int>>();
    const Clip& clip = board.clip();
    const auto show = [clip, &entry] {
        for (int place = 1; place <= KeypadRules::places; ++place)
            clip.find(placeName(place)).gotoAndStop(place <= std::ssize(entry) ? entry[place - 1] + 2 : 1);
    };
    show();
    if (const Clip badge = clip.find(Lock::clueBadge))
        board.follow([&board, badge] { badge.gotoAndStop(board.clueFound() ? 2 : 1); });
    for (int digit = 0; digit <= 9; ++digit) {
        const Clip key = clip.find(keyName(digit));
        board.scope().onPress(key, [&board, &entry, key, digit, show] {
            dip(board, key);
            entry = KeypadRules::typed(entry, digit);
            show();
        });
    }
    const Clip reset = clip.find(resetKey);
    board.scope().onPress(reset, [&board, &entry, reset, show] {
        dip(board, reset);
        entry.clear();
        show();
    });
    const Clip enter = clip.find(enterKey);
    board.scope().onPress(enter, [&board, &entry, enter] {
        dip(board, enter);
        const bool right = std::ranges::equal(entry, pumpCode);
        if (!right || !board.solve()) board.refuse(enter);
    });
}

}  // namespace vantorels::levels::zik::level16
