#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "art/sounds.h"

namespace vantorels::art {
namespace {

TEST(Music, EverySeedGivesItsOwnQuietLoop) {
    std::vector<movie::Sound> heard;
    for (unsigned seed = 0; seed < 70; ++seed) {
        SCOPED_TRACE(seed);
        const movie::Sound loop = *sounds::music(seed);
        EXPECT_TRUE(loop.length >= 20 && loop.length <= 30);
        EXPECT_TRUE(std::ranges::all_of(loop.notes, [&](const movie::Note& note) {
            return note.start >= 0 && note.start < loop.length && note.pitch > 60 && note.volume < 0.15;
        }));
        EXPECT_EQ(std::ranges::count(heard, loop), 0);
        heard.push_back(loop);
    }
}

}  // namespace
}  // namespace vantorels::art
