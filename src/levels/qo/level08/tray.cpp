#include "levels/qo/level08/tray.h"

namespace vantorels::levels::qo::level08 {

PegJumpRules assayTray() {
    constexpr int places = trayColumns * trayRows;
    const auto at = [](int column, int row) { return row * trayColumns + column + 1; };
    std::vector<PegJumpRules::Jump> jumps;
    for (int row = 0; row < trayRows; ++row)
        for (int column = 0; column < trayColumns; ++column) {
            if (column + 2 < trayColumns) {
                jumps.push_back({at(column, row), at(column + 1, row), at(column + 2, row)});
                jumps.push_back({at(column + 2, row), at(column + 1, row), at(column, row)});
            }
            if (row + 2 < trayRows) {
                jumps.push_back({at(column, row), at(column, row + 1), at(column, row + 2)});
                jumps.push_back({at(column, row + 2), at(column, row + 1), at(column, row)});
            }
        }
    std::vector<Layout> goals;
    for (int place = 0; place < places; ++place) {
        Layout goal(places, Hollow);
        goal[place] = Coin;
        goals.push_back(goal);
    }
    Layout start(places, Hollow);
    for (int place = 0; place < 7; ++place) start[place] = Coin;
    return {.jumps = jumps, .start = start, .goals = goals, .hole = Hollow};
}

}  // namespace vantorels::levels::qo::level08
