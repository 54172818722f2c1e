#include "render/rasterise.h"

#include <gtest/gtest.h>

#include "pictures.h"

namespace vantorels::render {
namespace {

using movie::Fill;
using movie::Group;
using movie::Path;
using movie::Stroke;
using movie::Text;

constexpr Rect square{0, 0, 100, 100};

TEST(Rasterise, PaintsEachKindOfMark) {
    const std::vector<movie::ColorStop> redToBlue{{0, red}, {1, blue}};
    const Path frame = outlineOf(square).append(outlineOf(square.inset(20)));
    const Path rule = Path().moveTo({10, 50}).lineTo({90, 50});
    const movie::ShapePtr redOnBlue = shapeOf({Group{block(square, blue)}, Group{block(square, red)}});
    const movie::ShapePtr oval = block(square, movie::RadialGradient{{50, 0}, 50, redToBlue});
    const struct {
        const char* what;
        movie::Mark mark;
        int x, y;
        std::uint32_t pixel;
    } cases[] = {
        {"winding fill", Fill{frame, red}, 50, 50, 0xFFFF0000},
        {"even-odd fill", Fill{frame, red, true}, 50, 50, 0},
        {"round cap", Stroke{rule, green, 10}, 6, 50, 0xFF00FF00},
        {"stroke scales with its group", Group{shapeOf({Stroke{rule, green, 10}}), {.d = 0.5}}, 50, 29, 0},
        {"gradient across", Fill{frame, movie::LinearGradient{{0, 0}, {100, 0}, redToBlue}}, 25, 9, 0xFFBF0040},
        {"gradient down", Fill{frame, movie::LinearGradient{{0, 50}, {0, 100}, redToBlue}}, 9, 75, 0xFF800080},
        {"before a gradient", Fill{frame, movie::LinearGradient{{0, 50}, {0, 100}, redToBlue}}, 9, 9, 0xFFFF0000},
        {"squashed radial gradient", Group{oval, {.d = 0.5}}, 50, 12, 0xFF800080},
        {"a group fades as a whole", Group{.shape = redOnBlue, .alpha = 0.5}, 50, 50, 0x80800000},
        {"inside a clip", Group{redOnBlue, {.tx = -40}, 1, outlineOf({0, 0, 50, 50})}, 45, 45, 0xFFFF0000},
        {"outside a clip", Group{redOnBlue, {}, 1, std::get<Fill>(wedge(square, red)->marks()[0]).path}, 60, 40, 0},
    };
    for (const auto& each : cases) {
        const Image image = rasterise(*shapeOf({each.mark}), square, 100, 100);
        EXPECT_LE(difference(image.row(each.y)[each.x], each.pixel), 4) << each.what;
    }
}

TEST(Rasterise, AbsurdMarksSpoilNothingElse) {
    const Path rule = Path().moveTo({10, 50}).curveTo({20, 0}, {70, 99}, {90, 50});
    const movie::ShapePtr line = shapeOf({Stroke{rule, blue, 3}});
    const std::vector<movie::Mark> marks{
        Fill{},
        Fill{outlineOf(square.inset(-1e30)), blue},
        Fill{rule, movie::LinearGradient{}},
        Fill{rule, movie::RadialGradient{{1e30, 0}, -1, {{0.5, blue}, {0.5, red}, {-3, green}}}},
        Stroke{rule, blue, 1e12},
        Stroke{rule, blue, 4e5},
        Stroke{rule, blue, -1},
        Group{line, {.a = 0}},
        Group{line, {.a = 1e200, .d = 1e200}},
        Group{line, {.a = 1e-9, .d = 1e3}},
        Group{.shape = line, .alpha = 1e9, .clip = Path()},
        Text{std::string("\xFF\xC0 a\0b", 6), square},
        Text{std::string(20'000, 'w'), square, {.size = 1e9, .wraps = true}},
        Text{"a b", {0, 0, 1e-9, 1e9}, {.size = 1e-9, .wraps = true}},
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Image image = rasterise(*shapeOf({marks[i], Group{block(square, red)}}), square, 100, 100);
        EXPECT_EQ(image.row(50)[50], 0xFFFF0000) << "mark " << i;
    }
}

TEST(Rasterise, GivesUpOnAShapeThatDoublesSixtyTimes) {
    movie::ShapePtr shape = block({0, 0, 1, 1}, red);
    for (int i = 0; i < 60; ++i) shape = shapeOf({Group{shape}, Group{shape}});
    EXPECT_EQ(rasterise(*shape, {0, 0, 1, 1}, 1, 1).pixels[0], 0xFFFF0000);
}

TEST(Typeset, EveryScriptFillsItsBoxAndStaysInside) {
    const Rect box{10, 20, 150, 30};
    const std::pair<const char*, const char*> samples[] = {
        {"en", "A line that is a good deal too long for its box"},
        {"ar", "ابحث عن المفتاح وافتح الباب قبل فوات الأوان"},
        {"ja", "鍵を見つけて扉を開けてください"},
        {"el", "Βρες το κλειδί και άνοιξε την πόρτα"},
        {"vi", "Hãy tìm chìa khóa và mở cánh cửa Ẩn"},
    };
    for (const auto& [locale, words] : samples) {
        const Rect ink = typeset({words, box, {.size = 40, .outline = red}, locale})->extent();
        EXPECT_EQ(box.inset(-0.01).united(ink), box.inset(-0.01)) << locale;
        EXPECT_GT(ink.w, 0.9 * box.w) << locale;
    }
}

TEST(Typeset, ShrinksNoMoreThanItMust) {
    Text text{"Find the key and open the door", {0, 0, 400, 60}, {.size = 20}};
    EXPECT_DOUBLE_EQ(fittedSize(text), 20);
    text.box.w = 120;
    EXPECT_LT(fittedSize(text), 9);
    text.style.wraps = true;
    EXPECT_GT(fittedSize(text), 14);
    EXPECT_LT(fittedSize(text), 20);
}

TEST(Typeset, DrawsASharedCharacterTheWayOfItsLanguage) {
    const auto picture = [](const char* locale) {
        return rasterise(*shapeOf({Text{"直", square, {.size = 80}, locale}}), square, 100, 100);
    };
    EXPECT_GT(difference(picture("ja"), picture("zh-cn")), 200);
}

}  // namespace
}  // namespace vantorels::render
