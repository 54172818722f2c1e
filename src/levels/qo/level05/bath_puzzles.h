// The two puzzles of the bathhouse that no other level has: the tile ring with its two sidings, and the pressure
// gauge whose five valves add up three readings.
#pragma once

#include "levels/puzzles/tile_puzzle.h"

namespace vantorels::levels::qo::level05 {

// A ring of tiles that a button turns by one place, and two sidings that leave it at two of its places. Along a
// siding, and from the ring into it, a chosen tile swaps with its neighbour.
struct SidingRules {
    std::vector<int> ring;  // in turning order
    Links swaps;            // by position; the ring's places have none but those where a siding leaves
    Layout start;
    Layout goal;

    bool choosable(int position) const { return !swaps.at(position - 1).empty(); }
    Layout turned(const Layout& layout) const;
};

class RingSidings final : public TilePuzzle {
public:
    static constexpr const char* button = "n1";

    explicit RingSidings(SidingRules rules);

    static constexpr int empty = 13;  // the picture of a place that holds none

    const SidingRules& rules() const { return rules_; }
    void play(Board& board) const override;

protected:
    bool blank(int picture) const override { return picture == empty; }

private:
    SidingRules rules_;
};

// Valves of three settings, each of which adds its own three amounts to three gauges; the goal is three readings.
struct GaugeRules {
    std::vector<std::vector<std::vector<int>>> amounts;  // by valve, by setting: what it adds to each gauge
    std::vector<int> goal;                               // the readings

    int settings() const { return static_cast<int>(amounts.front().size()); }
    // The settings count from 1, as the valves' frames do.
    std::vector<int> readings(const std::vector<int>& settings) const;
};

class ValveGauges final : public Puzzle {
public:
    static constexpr const char* valve = "N";     // followed by its number
    static constexpr const char* gauge = "atxt";  // a text field, followed by its number
    static constexpr Millis turnTime = 1000ms;

    explicit ValveGauges(GaugeRules rules) : rules_(std::move(rules)) {}

    const GaugeRules& rules() const { return rules_; }
    std::vector<int> start() const { return std::vector<int>(rules_.amounts.size(), 1); }
    std::vector<int> goalSettings() const;

    void showStart(const stage::Clip& clip) const override { show(clip, start()); }
    void showGoal(const stage::Clip& clip) const override { show(clip, goalSettings()); }
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const std::vector<int>& settings) const;

    GaugeRules rules_;
};

}  // namespace vantorels::levels::qo::level05
