// A tool that is only lent flies back to its slot from the deed it did: it sets out where it was last drawn at work,
// as large as it was drawn there, so that it is never seen as a second, smaller copy left behind.
#include <cmath>

#include "levels/common/room.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/level.h"
#include "levels/zik/level01/room.h"

namespace vantorels::levels::zik::level01 {

movie::Movie draw();

namespace {

stage::Clip named(const stage::Clip& clip, std::string_view name) {
    for (const stage::Clip& child : clip.children()) {
        if (child.name() == name) return child;
        if (const stage::Clip found = named(child, name)) return found;
    }
    return {};
}

struct LentTool : testing::Test, test::LevelRig {
    LentTool() : LevelRig(makeLevel, room(), draw()) {}
};

TEST_F(LentTool, FliesBackFromWhereItWorkedAtTheSizeItWorkedAt) {
    resume("zoom14", {"spanner_taken"}, {spanner.id});
    const stage::Clip slot = gameMc["mcContent.mcContainer.i1"];
    const Rect home = slot.bounds();
    use(spanner.id, "m3zm14");
    // Its work done, the crate's clip keeps the tool as it last stood; the slot shows it once it sets out.
    Rect atWork;
    const auto away = [&] { return distance(slot.bounds().centre(), home.centre()) > 5; };
    for (int frame = 0; frame < 400 && !away(); ++frame) {
        if (const stage::Clip tool = named(gameMc, toolAtWorkName)) {
            const Rect own = tool.localBounds();
            const Point centre = tool.toStage(own.centre());
            const Point along = tool.toStage(own.centre() + Point{1, 0}) - centre;
            const double scale = std::hypot(along.x, along.y);
            atWork = {centre.x - own.w * scale / 2, centre.y - own.h * scale / 2, own.w * scale, own.h * scale};
        }
        stage.advance(17ms);
    }
    ASSERT_FALSE(atWork.empty()) << "the tool was never drawn at work";
    ASSERT_TRUE(away()) << "the tool never flew back";
    const Rect first = slot.bounds();
    EXPECT_NEAR(first.centre().x, atWork.centre().x, 12);
    EXPECT_NEAR(first.centre().y, atWork.centre().y, 12);
    EXPECT_GT(first.w, home.w * 1.3) << "it sets out at its slot's size, not at the size it worked at";
    wait();
    EXPECT_NEAR(slot.bounds().centre().x, home.centre().x, 1);
    EXPECT_NEAR(slot.bounds().w, home.w, 1);
}

}  // namespace

}  // namespace vantorels::levels::zik::level01
