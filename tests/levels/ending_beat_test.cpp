// What the last deed did is seen before the completion screen covers it.
#include "art/kit.h"
#include "levels/common/game.h"
#include "levels/common/statement.h"
#include "levels/level_rig.h"
#include "levels/zik/framework/art.h"
#include "levels/zik/framework/level.h"

namespace vantorels::levels {
namespace {

using namespace std::chrono_literals;

constexpr Item key{.id = 1, .name = "key", .flag = "key1_taken"};
// The key opens the door, and the level ends a while after the door stands open.
Room hallRoom(Millis wait, const std::string& afterEnding, int doorFrames) {
    Room room{.number = 1,
              .saveFile = "beat.conf",
              .screens = {scene("main1"),
                          closeUp("zoom1", "main1", "door").drop(key, "door_open").lasts(doorFrames).endsLevel(wait)},
              .otherItems = {key}};
    room.options.afterEnding = afterEnding;
    return room;
}

movie::Movie hallMovie(const Room& room) {
    LevelArt art(room);
    art.item(key, art::icon("key", art::gold));
    art.scene("main1", art::study()).onWall("zoom1", {420, 240}, 120, {art::wallSafe(), keyhole()});
    art.story("promo2", art::ClipArt(), "endPromo");
    return art.finish(zik::look(), art.screen("main1").still());
}

// From the moment the door stands open to the next screen: how long the open door is seen, to the nearest step.
Millis openDoorSeen(Millis wait, const std::string& afterEnding, int doorFrames) {
    struct Hall : test::LevelRig {
        explicit Hall(const Room& room) : LevelRig(zik::makeLevel, room, hallMovie(room)) {}
    } hall(hallRoom(wait, afterEnding, doorFrames));
    constexpr Millis step = 50ms;
    hall.resume("zoom1", {key.flag}, {key.id});
    hall.wait(1s);
    hall.use(key.id, "door");
    Millis open = 0ms;
    for (Millis passed = 0ms; passed < 10s; passed += step) {
        hall.wait(step);
        if (hall.screen() != "zoom1") return hall.screen() == afterEnding ? open : -1ms;
        if (hall["door"].frame() == hall["door"].frameCount()) open += step;
    }
    return -1ms;
}

// The level's own wait is kept where it is longer, and where a closing story follows, which shows what the deed led
// to; a deed that moves nothing, as a button that closes the case, leaves nothing to be seen.
TEST(EndingBeat, TheLastDeedIsSeenDoneForABeatBeforeTheCompletionScreen) {
    struct Case {
        Millis wait;
        std::string afterEnding;
        int frames;
        Millis seen;
    };
    for (const Case& ending : {Case{0ms, "cong", 12, Game::endingBeat}, Case{300ms, "cong", 12, Game::endingBeat},
                               Case{3s, "cong", 12, 3s}, Case{300ms, "promo2", 12, 300ms}, Case{0ms, "cong", 1, 0ms}}) {
        SCOPED_TRACE(std::to_string(ending.wait.count()) + "ms into " + ending.afterEnding + ", " +
                     std::to_string(ending.frames) + " frames");
        EXPECT_NEAR(openDoorSeen(ending.wait, ending.afterEnding, ending.frames).count(), ending.seen.count(), 100);
    }
}

}  // namespace
}  // namespace vantorels::levels
