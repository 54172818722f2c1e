// A key that turns in its lock is seen turned, still, before anything that it unlocks moves or comes up over it.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"
#include "render/painter.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item bigKey{.id = 2, .name = "big key", .flag = "key2_taken"};

// The safe's key frees a lock that comes up over its keyhole; the long chest's key has a phase of its own length.
Room keyRoom() {
    return {.number = 1,
            .saveFile = "keys.conf",
            .screens = {scene("main1"),
                        closeUp("zoom1", "main1", "safe")
                            .drop(key, "safe_unlocked")
                            .lock({.answer = {2, 3, 4}, .solved = "safe_open"}),
                        closeUp("zoom2", "main1", "chest").drop(bigKey, "chest_open").lasts(70)},
            .otherItems = {key, bigKey}};
}

movie::Movie keyMovie() {
    LevelArt art(keyRoom());
    art.item(key, art::key(art::brass));
    art.item(bigKey, art::key(art::steel, art::Bow::Square));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onWall("zoom1", {200, 200}, 120, {art::wallSafe(), keyhole(), dials(art.code("zoom1", art::digits(), {}))});
    scene.onFloor("zoom2", {480, 420}, 120, {art::chest(art::oak, art::brass), keyhole()});
    return art.finish(zik::look(), art.screen("main1").still());
}

struct Keyholes : testing::Test, test::LevelRig {
    Keyholes() : LevelRig(zik::makeLevel, keyRoom(), keyMovie()) {}
};

// A glance 0.7 s after the drop finds the key turned and the dials not yet up; they come soon after.
TEST_F(Keyholes, TheTurnedKeyIsSeenBeforeTheLockItFreesComesUp) {
    resume("zoom1", {key.flag}, {key.id});
    use(key.id, "safe");
    wait(700ms);
    EXPECT_FALSE(gameMc["safe"].find("n1")) << "the dials are up while the key should still be seen";
    wait(1500ms);
    EXPECT_TRUE(gameMc["safe"].find("n1"));
}

// The chest as the stage shows it, its key and its lid.
std::vector<std::uint32_t> painted(stage::Stage& stage, const stage::Clip& chest) {
    render::Painter painter{int(stageWidth), int(stageHeight)};
    for (int round = 0; round < 4; ++round) {
        painter.paint(stage);
        if (painter.settled()) break;
    }
    const Rect box = chest.bounds();
    std::vector<std::uint32_t> pixels;
    for (int y = std::max(0, int(box.y)); y < std::min(painter.image().height, int(box.bottom())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(painter.image().width, int(box.right())); ++x)
            pixels.push_back(painter.image().row(y)[x]);
    return pixels;
}

// Where the phase leaves room, the key stays turned and still for a second after its turn, and the lid waits.
TEST_F(Keyholes, TheKeyStaysTurnedASecondWhereThePhaseLeavesRoom) {
    resume("zoom2", {bigKey.flag}, {bigKey.id});
    use(bigKey.id, "chest");
    wait(500ms);
    const auto turned = painted(stage, gameMc["chest"]);
    wait(700ms);
    EXPECT_TRUE(painted(stage, gameMc["chest"]) == turned) << "the chest moved while its key should be seen turned";
    wait(1500ms);
    EXPECT_FALSE(painted(stage, gameMc["chest"]) == turned) << "the chest never opened";
}

}  // namespace
}  // namespace vantorels::levels
