// A key that turns in its lock is seen from the front, standing in its hole and turned, still, before anything that it
// unlocks moves or comes up over it.
#include "art/kit.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"
#include "render/painter.h"

namespace vantorels::levels {
namespace {

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
constexpr Item bigKey{.id = 2, .name = "big key", .flag = "key2_taken"};
constexpr Item heartKey{.id = 3, .name = "heart key", .flag = "key3_taken"};
constexpr Item boneKey{.id = 4, .name = "bone key", .flag = "key4_taken"};

// The safe's key frees a lock that comes up over its keyhole; the long chest's key has a phase of its own length.
Room keyRoom() {
    return {.number = 1,
            .saveFile = "keys.conf",
            .screens = {scene("main1"),
                        closeUp("zoom1", "main1", "safe")
                            .drop(key, "safe_unlocked")
                            .lock({.answer = {2, 3, 4}, .solved = "safe_open"}),
                        closeUp("zoom2", "main1", "chest").drop(bigKey, "chest_open").lasts(70),
                        closeUp("zoom3", "main1", "door").drop(heartKey, "door_open"),
                        closeUp("zoom4", "main1", "box").drop(boneKey, "box_open")},
            .otherItems = {key, bigKey, heartKey, boneKey}};
}

movie::Movie keyMovie() {
    LevelArt art(keyRoom());
    art.item(key, art::key(art::brass));
    art.item(bigKey, art::key(art::steel, art::Bow::Square));
    art.item(heartKey, art::uprightKey(art::gold, art::Bow::Heart));
    // A key of a drawing of its own, lying with its bow to the left.
    art.item(boneKey, art::Picture()
                          .roller(art::box({-16, -5, 72, 10}, 4), art::silver, 1.6)
                          .solid(art::svg("M44 4H52V18H44z"), art::silver, 1.4)
                          .solid(art::circle({-30, 0}, 24), art::silver, 1.8));
    ScreenArt& scene = art.scene("main1", art::study());
    scene.onWall("zoom1", {200, 200}, 120, {art::wallSafe(), keyhole(), dials(art.code("zoom1", art::digits(), {}))});
    scene.onFloor("zoom2", {480, 420}, 120, {art::chest(art::oak, art::brass), keyhole()});
    scene.onFloor("zoom3", {640, 330}, 150, {art::door(art::walnut, art::brass), keyhole(KeyLies::Upright)});
    scene.onFloor("zoom4", {330, 420}, 100, {art::chest(art::pine, art::iron), keyhole(-90)});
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

// A player who taps the key as it turns, as if to turn it, has made the key's tap: once the dials come up in its place,
// the tap is not made again on the handle that now lies under it, as a wrong try of dials the player never set. A tap
// made once the lock is up tries it.
TEST_F(Keyholes, ATapOnTheTurningKeyIsNotMadeOnTheLockItUncovers) {
    resume("zoom1", {key.flag, "safe_unlocked"});
    wait();
    const Point handle = pointOn("safe.lock1");
    resume("zoom1", {key.flag}, {key.id});
    use(key.id, "safe");
    wait(300ms);
    ASSERT_FALSE(gameMc.input()) << "the key turns with input off";
    tap(handle);
    wait();
    ASSERT_TRUE(gameMc["safe"].find("n1")) << "the dials came up";
    EXPECT_EQ(timesPlayed("refused"), 0) << "the tap on the key was made on the lock as a wrong try";
    for (const char* dial : {"n1", "n2", "n3"}) {
        const stage::Clip clip = gameMc["safe"][dial];
        EXPECT_FALSE(clip.glowing() && clip.glow()->color == refusalColour) << dial;
    }
    tap(handle);
    wait(50ms);
    EXPECT_EQ(timesPlayed("refused"), 1) << "a tap on the handle once it is up is a try";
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

// Turned, a key of any bow and of any drawing shows only its head, over its hole and within its plate: nothing of it
// lies across the plate or past its edge. A head's shadow lies down and to the right of it, as it did before the key
// turned, not swung round to its left with it.
TEST_F(Keyholes, TheTurnedKeyStandsInItsHoleWithinItsPlate) {
    const struct {
        const char* screen;
        const char* prop;
        Item key;
    } locks[] = {
        {"zoom1", "safe", key}, {"zoom2", "chest", bigKey}, {"zoom3", "door", heartKey}, {"zoom4", "box", boneKey}};
    for (const auto& lock : locks) {
        resume(lock.screen, {lock.key.flag}, {lock.key.id});
        const Rect plate = gameMc[lock.prop].find("keyPlate").bounds();
        use(lock.key.id, lock.prop);
        wait(500ms);
        const Rect head = gameMc[lock.prop].find("keyInLock").bounds();
        const Rect within = plate.inset(-1.01);  // a hair of room for rounding where the head meets the rim
        EXPECT_TRUE(within.contains(head.at(0, 0)) && within.contains(head.at(1, 1)))
            << lock.prop << ": the key's head reaches past its plate";
        EXPECT_LT(head.w, plate.w * 0.85) << lock.prop << ": the key lies across its plate";
        EXPECT_NEAR(head.centre().x, plate.centre().x, plate.w * 0.15) << lock.prop << ": the key is off its hole";
        if (const auto shadow = gameMc[lock.prop].find("keyShadow")) {
            const Point cast = shadow.bounds().centre() - head.centre();
            EXPECT_GT(cast.x, 0.5) << lock.prop;
            EXPECT_GT(cast.y, 0.5) << lock.prop;
        }
    }
}

}  // namespace
}  // namespace vantorels::levels
