#include "art/people.h"

#include <gtest/gtest.h>

namespace vantorels::art::people {
namespace {

TEST(People, HaveTheirFeetOnTheGroundInEveryStance) {
    using enum Stance;
    for (const Person& person : {zik, qo, policeman, burglar, thug, banker, professor, heiress, landlady})
        for (const Stance stance : {Standing, Pointing, Holding, Running, TiedToChair, HandsUp})
            EXPECT_NEAR(figure(person, {.stance = stance}).bounds().bottom(), 0, 4) << static_cast<int>(stance);
}

}  // namespace
}  // namespace vantorels::art::people
