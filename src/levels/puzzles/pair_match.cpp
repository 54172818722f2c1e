#include "levels/puzzles/pair_match.h"

#include <algorithm>

#include "levels/common/tasks.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {
namespace {

bool among(const std::vector<int>& all, int one) {
    return std::ranges::find(all, one) != all.end();
}

}  // namespace

int PairRules::cards() const {
    std::size_t count = lone.size();
    for (const auto& group : groups) count += group.size();
    return static_cast<int>(count);
}

int PairRules::groupOf(int card) const {
    if (among(lone, card)) return 0;
    const auto group = std::ranges::find_if(groups, [card](const auto& each) { return among(each, card); });
    return static_cast<int>(group - groups.begin()) + 1;
}

PairRules::Table PairRules::pressed(Table table, int card) const {
    table.turned.push_back(card);
    const int group = groupOf(card);
    if (group == 0 && !among(table.known, card)) table.known.push_back(card);
    const bool match = group != 0 && std::ranges::is_permutation(table.turned, groups.at(group - 1));
    if (match) table.found.push_back(group);
    const bool couldGrow =
        std::ranges::any_of(groups, [&](const auto& each) { return each.size() > table.turned.size(); });
    if (!match && !couldGrow && missForgets) table.found.clear();
    if (match || !couldGrow) table.turned.clear();
    return table;
}

void PairMatch::showGoal(const stage::Clip& clip) const {
    if (clip.find(cardName(1))) show(clip, {.found = inOrder(static_cast<int>(rules_.groups.size()))});
}

void PairMatch::play(Board& board) const {
    struct State {
        PairRules::Table table;
        bool resting = false;
    };
    if (style_.waitsForClue && !board.clueFound()) return;
    auto& state = board.keep<State>();
    auto& table = state.table;
    // A skip may close the board while cards rest.
    board.scope().onEnd([clip = board.clip()] { clip.setInput(true); });
    for (int card = 1; card <= rules_.cards(); ++card) {
        auto turn = [this, &board, &state, &table, card] {
            PairRules::Table faceUp = table;
            faceUp.turned.push_back(card);
            table = rules_.pressed(table, card);
            if (rules_.solved(table)) {
                show(board.clip(), faceUp);
                board.solve();
                return;
            }
            if (!table.turned.empty() || style_.restTime <= 0ms) {
                show(board.clip(), table);
                return;
            }
            show(board.clip(), faceUp);
            board.clip().setInput(false);
            state.resting = true;
            board.scope().after(style_.restTime, [this, &board, &state] {
                show(board.clip(), state.table);
                board.clip().setInput(true);
                state.resting = false;
            });
        };
        const stage::Clip face = board.clip()[cardName(card)];
        if (style_.onPress)
            board.scope().onPress(face, std::move(turn));
        else
            board.scope().onClick(face, std::move(turn));
    }

    // While cards rest no other turns, and the board hears nothing; but a card tapped meanwhile shakes, so that the tap
    // is seen to come too soon. Only the release of such a tap still reaches the root.
    stage::Clip root = board.clip();
    while (const stage::Clip up = root.parent()) root = up;
    std::vector<std::pair<stage::Clip, Point>> cards;
    for (int card = 1; card <= rules_.cards(); ++card) {
        const stage::Clip clip = board.clip()[cardName(card)];
        cards.emplace_back(clip, clip.position());
    }
    board.scope().on(root, stage::Pointer::Release, [&board, &state, cards](const stage::PointerEvent& event) {
        if (!state.resting) return;
        for (const auto& [clip, home] : cards) {
            if (clip.showing() && clip.bounds().contains(event.position)) return jiggle(board.scope(), clip, home);
        }
    });
}

void PairMatch::show(const stage::Clip& clip, const PairRules::Table& table) const {
    for (int card = 1; card <= rules_.cards(); ++card) {
        const int group = rules_.groupOf(card);
        const int frame = among(table.turned, card) ? 2 : among(table.known, card) ? 3 : 1;
        clip[cardName(card)].gotoAndStop(frame);
        clip[cardName(card)].setVisible(group == 0 || !among(table.found, group));
    }
    for (int group = 1; group <= std::ssize(rules_.groups); ++group) {
        const bool found = among(table.found, group);
        for (const std::string& marker : style_.markers)
            clip[marker + std::to_string(group)].gotoAndStop(found ? 2 : 1);
    }
}

}  // namespace vantorels::levels
