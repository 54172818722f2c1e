#include "levels/puzzles/layout.h"

#include <algorithm>
#include <numeric>

namespace vantorels::levels {

bool linked(const Links& links, int from, int to) {
    const auto& neighbours = links.at(from - 1);
    return std::ranges::find(neighbours, to) != neighbours.end();
}

Layout exchanged(Layout layout, int first, int second) {
    std::swap(layout.at(first - 1), layout.at(second - 1));
    return layout;
}

bool standIn(const Layout& goal, const std::vector<Layout>& alsoGoals, int one, int other) {
    return std::ranges::any_of(alsoGoals, [&](const Layout& also) {
        for (std::size_t place = 0; place < std::min(goal.size(), also.size()); ++place)
            if ((goal[place] == one && also[place] == other) || (goal[place] == other && also[place] == one))
                return true;
        return false;
    });
}

Layout inOrder(int count) {
    Layout layout(count);
    std::iota(layout.begin(), layout.end(), 1);
    return layout;
}

Links gridLinks(int columns, int rows) {
    Links links(columns * rows);
    const auto link = [&links](int a, int b) {
        links[a].push_back(b + 1);
        links[b].push_back(a + 1);
    };
    for (int cell = 0; cell < columns * rows; ++cell) {
        if (cell % columns > 0) link(cell - 1, cell);
        if (cell >= columns) link(cell - columns, cell);
    }
    return links;
}

}  // namespace vantorels::levels
