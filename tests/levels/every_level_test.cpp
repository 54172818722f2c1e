// What must hold of every level's table and movie.
#include <gmock/gmock.h>

#include "levels/common/room.h"
#include "support/cramped_texts.h"

#define LEVEL(series, folder, number)             \
    namespace vantorels::levels::series::folder { \
    Room room();                                  \
    movie::Movie draw();                          \
    }
#include "level_list.inc"
#undef LEVEL

namespace vantorels::levels {
namespace {

struct Built {
    const char* name;
    int number;
    Room (*room)();
    movie::Movie (*draw)();
};

constexpr Built built[] = {
#define LEVEL(series, folder, number) {#series #number, number, series::folder::room, series::folder::draw},
#include "level_list.inc"
#undef LEVEL
};

void PrintTo(const Built& level, std::ostream* out) {
    *out << level.name;
}

struct BuiltLevel : testing::TestWithParam<Built> {};

TEST_P(BuiltLevel, HasRoomForEveryTextInEveryLanguage) {
    EXPECT_THAT(test::crampedTexts(GetParam().draw()), testing::IsEmpty());
}

// A new level starts as a copy of another, and would otherwise overwrite its saved game.
TEST_P(BuiltLevel, HasItsOwnNumberAndSaveFile) {
    const Room room = GetParam().room();
    EXPECT_EQ(room.number, GetParam().number);
    EXPECT_EQ(std::ranges::count(built, room.saveFile, [](const Built& other) { return other.room().saveFile; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Every, BuiltLevel, testing::ValuesIn(built),
                         [](const auto& instance) { return instance.param.name; });

// Holvane and Prandel levels name their save files after their case and number, as "pd2.conf".
TEST(HolvaneAndPrandelLevels, SaveUnderTheirCaseAndNumber) {
    for (const Built& level : built) {
        const std::string name = level.name;
        if (name.starts_with("hv") || name.starts_with("pd")) {
            EXPECT_EQ(level.room().saveFile, name + ".conf");
        }
    }
}

}  // namespace
}  // namespace vantorels::levels
