#include "levels/puzzles/pair_match.h"

#include <algorithm>

#include "levels/common/tasks.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels {
namespace {

bool among(const std::vector<int>& all, int one) {
    return std::ranges::find(all, one) != all.end();
}

// The light of cards that are so far of one group.
constexpr movie::Color alikeColour = movie::rgb(0x9BE87A);

}  // namespace

int PairRules::cards() const {
    std::size_t count = lone.size();
    for (const auto& group : groups) count += group.size();
    return static_cast<int>(count);
}

int PairRules::largestGroup() const {
    std::size_t most = 0;
    for (const auto& group : groups) most = std::max(most, group.size());
    return static_cast<int>(most);
}

int PairRules::groupOf(int card) const {
    if (among(lone, card)) return 0;
    const auto group = std::ranges::find_if(groups, [card](const auto& each) { return among(each, card); });
    return static_cast<int>(group - groups.begin()) + 1;
}

bool PairRules::alike(const std::vector<int>& turned) const {
    if (turned.empty()) return false;
    const int group = groupOf(turned.front());
    if (group == 0 || turned.size() >= groups.at(group - 1).size()) return false;
    std::vector<int> cards = turned;
    std::ranges::sort(cards);
    if (std::ranges::adjacent_find(cards) != cards.end()) return false;
    return std::ranges::all_of(turned, [&](int card) { return groupOf(card) == group; });
}

PairRules::Table PairRules::pressed(Table table, int card) const {
    const int group = groupOf(card);
    if (group != 0 && among(table.found, group)) {
        if (!missForgets) return table;
        std::erase(table.found, group);
    }
    table.turned.push_back(card);
    if (group == 0 && !among(table.known, card)) table.known.push_back(card);
    const bool match = group != 0 && std::ranges::is_permutation(table.turned, groups.at(group - 1));
    if (match) table.found.push_back(group);
    const bool goesOn = !match && (fillsTurn ? largestGroup() > std::ssize(table.turned) : alike(table.turned));
    if (!match && !goesOn && missForgets) table.found.clear();
    if (!goesOn) table.turned.clear();
    return table;
}

void PairMatch::showGoal(const stage::Clip& clip) const {
    if (!clip.find(cardName(1))) return;
    show(clip, {.found = inOrder(static_cast<int>(rules_.groups.size()))});
    // The board is cleared, as the prop opens: what it gives may lie where the cards lay.
    for (int card = 1; card <= rules_.cards(); ++card) clip[cardName(card)].setVisible(false);
}

void PairMatch::play(Board& board) const {
    // Before its clue no card turns, but a tap is answered, and never in red, as it may well be right: the clue's
    // badge says what is missing, or, on a board without one, what shows the clue lights as what comes first.
    if (style_.waitsForClue && !board.clueFound()) {
        for (int card = 1; card <= rules_.cards(); ++card) {
            const stage::Clip face = board.clip()[cardName(card)];
            board.scope().onClick(face, [&board, face] { board.answerEarly(face); });
        }
        return;
    }
    auto& table = board.keep<PairRules::Table>();
    std::vector<std::pair<stage::Clip, Point>> cards;
    for (int card = 1; card <= rules_.cards(); ++card) {
        const stage::Clip clip = board.clip()[cardName(card)];
        cards.emplace_back(clip, clip.position());
    }
    for (int card = 1; card <= rules_.cards(); ++card) {
        auto turn = [this, &board, &table, card, face = cards.at(card - 1)] {
            const int group = rules_.groupOf(card);
            // A group found stays in sight, out of play: a tap on one of its cards is answered, and changes nothing.
            if (group != 0 && among(table.found, group) && !rules_.missForgets)
                return jiggle(board.scope(), face.first, face.second);
            PairRules::Table faceUp = table;
            if (group != 0 && rules_.missForgets) std::erase(faceUp.found, group);
            faceUp.turned.push_back(card);
            table = rules_.pressed(table, card);
            const bool matched = group != 0 && table.turned.empty() && among(table.found, group);
            if (rules_.solved(table)) {
                show(board.clip(), style_.foundLeave ? faceUp : table);
                board.solveAtGoal({}, [this, &table] { return rules_.solved(table); });
                return;
            }
            const bool rests = !table.turned.empty() ? false : matched ? style_.foundLeave : true;
            if (!rests || style_.restTime <= 0ms) {
                show(board.clip(), table);
                return;
            }
            // While cards rest no other turns: a card tapped meanwhile is held, lit, and turns as soon as they have
            // gone back, in the order tapped.
            show(board.clip(), faceUp, !matched);
            board.enablefalse();
            board.scope().after(style_.restTime, [this, &board, &table] {
                show(board.clip(), table);
                board.enabletrue();
            });
        };
        if (style_.onPress)
            board.scope().onPress(cards.at(card - 1).first, std::move(turn));
        else
            board.scope().onClick(cards.at(card - 1).first, std::move(turn));
    }
}

void PairMatch::show(const stage::Clip& clip, const PairRules::Table& table, bool missed) const {
    const bool alike = rules_.alike(table.turned);
    const bool glows = alike && table.turned.size() > 1;  // one card alone is like nothing yet
    for (int card = 1; card <= rules_.cards(); ++card) {
        const int group = rules_.groupOf(card);
        const bool found = group != 0 && among(table.found, group);
        const bool turned = among(table.turned, card);
        const int frame = turned ? 2 : found || among(table.known, card) ? 3 : 1;
        const stage::Clip face = clip[cardName(card)];
        face.gotoAndStop(frame);
        face.setVisible(!found || !style_.foundLeave);
        const std::optional<movie::Color> light = !turned  ? std::nullopt
                                                  : missed ? std::optional(refusalColour)
                                                  : glows  ? std::optional(alikeColour)
                                                           : std::nullopt;
        face.setGlow(light ? std::optional(stage::Glow{.color = *light, .blur = 9}) : std::nullopt);
    }
    for (int group = 1; group <= std::ssize(rules_.groups); ++group) {
        const bool found = among(table.found, group);
        for (const std::string& marker : style_.markers)
            clip[marker + std::to_string(group)].gotoAndStop(found ? 2 : 1);
        if (const stage::Clip tally = clip.find(style_.tally + std::to_string(group))) {
            const auto& cards = rules_.groups.at(group - 1);
            const auto building =
                alike ? std::ranges::count_if(table.turned, [&](int card) { return among(cards, card); }) : 0;
            tally.gotoAndStop(1 + static_cast<int>(found ? std::ssize(cards) : building));
        }
    }
}

}  // namespace vantorels::levels
