#include "movie/encoding.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/sample_movie.h"

namespace vantorels::movie {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

ShapePtr shapeOf(std::vector<Mark> marks) {
    return std::make_shared<const Shape>(std::move(marks));
}

TimelinePtr clipOf(Timeline timeline) {
    return std::make_shared<const Timeline>(std::move(timeline));
}

Movie showing(const Symbol& symbol) {
    return {.root = clipOf({.children = {{.symbol = symbol}}})};
}

Movie playing(std::vector<Note> notes) {
    return {.root = clipOf({}), .sounds = {{"s", std::make_shared<const Sound>(Sound{std::move(notes)})}}};
}

ShapePtr lineTo(Point end) {
    return shapeOf({Stroke{Path().moveTo({}).lineTo(end)}});
}

ShapePtr nestedShapes(int depth, int copies, const Matrix& matrix = {}) {
    ShapePtr shape = lineTo({1, 1});
    while (depth-- > 0) shape = shapeOf(std::vector<Mark>(copies, Group{shape, matrix}));
    return shape;
}

TimelinePtr nestedClips(int depth, int copies, Symbol symbol = lineTo({1, 1})) {
    while (depth-- > 0) symbol = clipOf({.children = std::vector<Placement>(copies, {.symbol = symbol})});
    return std::get<TimelinePtr>(symbol);
}

TEST(Encoding, EqualThingsBecomeOne) {
    const auto copy = [] { return clipOf({.children = {{.symbol = lineTo({3, 4})}}}); };
    const Movie read = decode(encode({.root = copy(), .library = {{"twin", copy()}}}));
    EXPECT_EQ(read.root, read.library.at("twin"));
}

TEST(Encoding, APathIsPreciseAtAnySize) {
    for (const double size : {0.01, 1.0, 800.0}) {
        const Point end{size / 3, -size};
        const Movie read = decode(encode(showing(lineTo(end))));
        const auto& stroke = std::get<Stroke>(std::get<ShapePtr>(read.root->children[0].symbol)->marks()[0]);
        EXPECT_LT(distance(stroke.path.points()[1], end), std::min(size / 2000, 0.02)) << size;
    }
}

TEST(Encoding, OnlyWhatSharesAFrameCountsAsShownTogether) {
    const TimelinePtr crowd = nestedClips(4, 10);
    Timeline level{.frameCount = 100};
    for (int frame = 1; frame <= 100; ++frame)
        level.children.push_back({.symbol = crowd, .firstFrame = frame, .lastFrame = frame});
    EXPECT_NO_THROW(decode(encode({.root = clipOf(level)})));
    for (Placement& child : level.children) child.lastFrame = 100;
    EXPECT_THROW(decode(encode({.root = clipOf(level)})), UnsoundMovie);
}

TEST(Encoding, RefusesAnUnsoundMovieAndSaysWhy) {
    const ShapePtr line = lineTo({1, 1});
    const std::pair<const char*, Movie> cases[] = {
        {"null", {}},
        {"undefined", showing(lineTo({std::nan(""), 0}))},
        {"too deeply", showing(nestedShapes(200, 1))},
        {"too deeply", showing(nestedClips(200, 1))},
        {"too much to paint", showing(nestedShapes(10, 10))},
        {"too much to paint", showing(nestedClips(3, 10, nestedShapes(5, 10)))},
        {"too many clips", showing(nestedClips(10, 10))},
        {"enlarged", showing(nestedShapes(60, 1, {.a = 1e6, .d = 1e6}))},
        {"frame 0", {.root = clipOf({.frameCount = 0})}},
        {"frame 2000000000", {.root = clipOf({.frameCount = 2'000'000'000})}},
        {"frame 3 is not one of 2", {.root = clipOf({.frameCount = 2, .labels = {{"late", 3}}})}},
        {"labels are out of order", {.root = clipOf({.frameCount = 2, .labels = {{"b", 2}, {"a", 1}}})}},
        {"keys are out of order", {.root = clipOf({.children = {{.symbol = line, .keys = {{2}, {1}}}}})}},
        {"leaves before", {.root = clipOf({.frameCount = 2, .children = {{.symbol = line, .firstFrame = 2}}})}},
        {"size", showing(shapeOf({Text{.style = {.size = 1e5}}}))},
        {"too long", showing(shapeOf({Text{std::string(100'000, 'x')}}))},
        {"pitch", playing({{.pitch = 0}})},
        {"time", playing({{.start = -1}})},
        {"too many notes", playing(std::vector<Note>(100, {.length = 100}))},
    };
    for (const auto& unsound : cases)
        EXPECT_THAT([&] { decode(encode(unsound.second)); }, ThrowsMessage<UnsoundMovie>(HasSubstr(unsound.first)));
}

// One long path, and a shape that is filled with it very many times.
std::string pathCopiedOften() {
    constexpr int count = 20'000;
    ByteWriter out;
    out.natural(1);
    out.natural(count);
    out.append(std::string(count + 1 + 2 * count, '\0'));  // the verbs, the grid and the points
    out.natural(1);
    out.natural(count);
    out.append(std::string(8 * count, '\0'));
    return out.bytes();
}

TEST(Encoding, RefusesHostileBytes) {
    const std::string oneShapeOfOneMark = "\x00\x01\x01"s;
    const std::string oneMove = "\x01\x01\x00\x00"s;
    const std::pair<const char*, std::string> cases[] = {
        {"ends early", "\xFF\xFF\xFF\xFF\x7F"},
        {"count", std::string(20, '\xFF')},
        {"kind is unknown", oneShapeOfOneMark + "\x04"},
        {"points nowhere", oneShapeOfOneMark + "\x03\x00"s},  // the shape holds itself
        {"undefined", oneShapeOfOneMark + "\x02\x00\x02\x00\x00\xC0\x7F"s},
        {"no start", "\x01\x01\x02"},
        {"point is huge", oneMove + "\xFE\xFF\xFF\xFF\x7F\x00"s},
        {"too much memory", pathCopiedOften()},
        {"after its end", encode(test::sampleMovie()) + '\0'},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { decode(hostile.second); }, ThrowsMessage<UnsoundMovie>(HasSubstr(hostile.first)));
}

TEST(Encoding, RefusesEveryTruncation) {
    const std::string bytes = encode(test::sampleMovie());
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(decode(bytes.substr(0, size)), UnsoundMovie);
}

}  // namespace
}  // namespace vantorels::movie
