// A small movie in which every field of the model has a value of its own.
#pragma once

#include "movie/movie.h"

namespace vantorels::test {

inline movie::Movie sampleMovie() {
    using namespace movie;
    const Path path = Path().moveTo({1, 2}).lineTo({30.5, -4}).curveTo({5, 6}, {7, 80}, {9.25, 10}).close();
    const std::vector<ColorStop> stops{{0, rgb(0x102030)}, {0.75, rgb(0x405060, 0.5)}};
    const Text text{"鍵", {1, 2, 30, 40}, {21, rgb(0xABCDEF), Align::Right, Face::Mono, false, true, rgb(1)}, "ja"};
    const auto inner =
        std::make_shared<const Shape>(std::vector<Mark>{Fill{path, LinearGradient{{1, 2}, {3, 4}, stops}, true},
                                                        Stroke{path, RadialGradient{{5, 6}, 7, stops}, 2.5}, text});
    const auto outer = std::make_shared<const Shape>(
        std::vector<Mark>{Group{inner, {1, 0.125, 3, 4, 5, 6}, 0.5, path, true}, Fill{path, rgb(0x123456)}});
    const auto door = std::make_shared<const Timeline>(
        Timeline{.frameCount = 9,
                 .labels = {{"shut", 1}, {"open", 8}},
                 .children = {{.symbol = outer,
                               .name = "leaf",
                               .firstFrame = 2,
                               .lastFrame = 7,
                               .keys = {{2, {395.35, 1.0 / 3, 2, 3, 45, 0.5, 0.1}}, {6, {}, Ease::BackOut}},
                               .visible = false},
                              {.symbol = std::make_shared<const Text>(text), .name = "txt", .takesInput = false}},
                 .autoplay = true,
                 .stops = {4, 9},
                 .window = Rect{1, 2, 3, 4},
                 .innerScaleY = 1 / 1.15,
                 .className = "Door"});
    return {
        .name = "zik4",
        .root = std::make_shared<const Timeline>(
            Timeline{.children = {{.symbol = door, .name = "door", .startFrame = 3, .synced = true}}}),
        .library = {{"Door", door}},
        .sounds = {{"creak", std::make_shared<const Sound>(Sound{{{Wave::Pluck, 0.5, 1, 261.626, 2, 0.4, 0.01}}, 2})}}};
}

}  // namespace vantorels::test
