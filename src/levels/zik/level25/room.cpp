#include "levels/zik/level25/room.h"

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/zik/level25/wheels.h"

namespace vantorels::levels::zik::level25 {
namespace {

// Each holder takes its own item, and they may come in any order.
Sockets holders(std::initializer_list<Item> items) {
    Sockets set;
    for (const Item& item : items) {
        set.places.push_back(
            {{item}, "i" + std::to_string(item.id) + "_hit", "a" + std::to_string(set.places.size() + 1)});
    }
    return set;
}

// Once the mask is in its face, the sarcophagus opens the stair down: to the opened stair the first time, and then
// straight into the chamber below. The hall offers it, and so does the way into the hall in its place.
const Needs maskPlaced{"i11_hit"};
const Needs chamberSeen{"puzzlesolved23"};
const Needs alarmOff{"i9_hit", "i10_hit"};

Statement& downTheStair(Statement& screen) {
    return screen.passage({.to = "zoom24", .needs = maskPlaced, .by = "stair24", .unless = chamberSeen})
        .passage({.to = "zoom23", .needs = {"i11_hit", "puzzlesolved23"}, .by = "stair23"});
}

Statement& intoTheHall(Statement& screen, const Needs& doorOpen) {
    return downTheStair(screen.passage({.to = "main3", .needs = doorOpen, .unless = maskPlaced}));
}

// The chamber's panel has done its work once both buttons are in: from then on the chamber leads straight on to the
// alarm board that the panel has switched off.
void onToTheSwitch(Play& play) {
    if (!play.watches() && play.is(alarmOff)) play.goTo("zoom25");
}

// Until the pump has drained it, the pool answers a tap as a thing that waits, not with a no: what lies under the
// water matters, once the pump's four wheels are in, and the pump lights as what comes first.
void poolOutOfReach(Play& play) {
    static const Needs drained{"clue8_saw"};
    if (play.watches() || play.is(drained)) return;
    const stage::Clip pool = play.clip()["pool"];
    play.scope().onClick(pool, [&play, pool] { play.answerNotReady(pool, drained); });
}

std::vector<Screen> screens() {
    Statement gallery = scene("main2").leadsTo("main1");
    intoTheHall(gallery, "puzzlesolved21");
    Statement strongroom = closeUp("zoom21", "main2", "door");
    strongroom.drop(strongroomKey, "i13_hit")
        .waitsForClue("clue20_saw")
        .restsAt("s1")
        .playsFrom("p1")
        .hint(10, Needs{"clue20_saw"})
        .drop(bomb, "i15_hit")
        .hint(10)
        .restsAt("s2")
        .playsFrom("p2")
        .sets("puzzlesolved21")
        .endsAt("s3");
    intoTheHall(strongroom, "puzzlesolved21");
    Statement hall = scene("main3").leadsTo("main2").shows(std::string(stairMouthName), maskPlaced);
    downTheStair(hall);

    return {
        // The fountain court
        scene("main1")
            .leadsTo("main2")
            .with("pool")
            .awaits("clue8_saw", "clue7_saw")
            .markedAtEnd()
            .keepsInput()
            .onShow(poolOutOfReach),
        closeUp("zoom1", "main1").lying(ankhWheel, "wheel1"),
        closeUp("zoom2", "main1", "puzz2")
            .lock({.answer = {4, 2, 3, 5}, .clue = "clue2_saw", .solved = "puzzlesolved2"})
            .gives(knife, "knife")
            .hint(1),
        closeUp("zoom3", "main1", "puzz3")
            .lock({.answer = {1, 2, 3, 4}, .clue = "clue3_saw", .solved = "puzzlesolved3"})
            .gives(scarabWheel, "wheel2")
            .hint(2),
        closeUp("zoom4", "main1").marks("clue14_saw"),
        closeUp("zoom5", "main1").lying(magnet, "magnet"),
        closeUp("zoom6", "main1", "box1").drop(grilleKey, "i12_hit").gives(lotusWheel, "wheel3").hint(3),
        closeUp("zoom7", "main1", "puzz7")
            .sockets(holders({ankhWheel, scarabWheel, lotusWheel, eyeWheel}))
            .sets("clue8_saw")
            .hint(4)
            .jumps({.to = "main1"}),
        closeUp("zoom8", "main1", "puzz8")
            .opensWhen("clue7_saw")
            .puzzle(WheelExchange(), {.solved = "puzzlesolved8", .skip = "btnSkip", .video = 1})
            .after(300ms)
            .gives(bomb, "bomb"),
        closeUp("zoom9", "main1", "puzz9")
            .lock({.answer = {1, 4, 2, 3}, .clue = "clue9_saw", .solved = "puzzlesolved9"})
            .gives(ibisGear, "gwheel1")
            .hint(5),
        closeUp("zoom10", "main1").lying(sunButton, "btn1"),

        // The gallery of glass cases
        gallery,
        closeUp("zoom11", "main2").marks("clue2_saw"),
        closeUp("zoom12", "main2", "stone").drop(knife, "i5_hit").sets("clue3_saw").hint(6),
        closeUp("zoom13", "main2", "puzz13")
            .lock({.answer = {2, 2, 4, 4, 3, 4}, .solved = "puzzlesolved13"})
            .gives(mask, "bmask")
            .gives(moonButton, "btn2")
            .hint(14),
        closeUp("zoom14", "main2", "puzz14")
            .lock({.answer = {2, 4, 1, 3}, .clue = "clue14_saw", .solved = "puzzlesolved14"})
            .gives(eyeWheel, "wheel4")
            .hint(7),
        closeUp("zoom15", "main2", "magneter").drop(magnet, "i16_hit").gives(grilleKey, "key1").hint(8),
        closeUp("zoom16", "main2").marks("clue9_saw"),
        closeUp("zoom17", "main2").lying(sphinxGear, "gwheel2"),
        closeUp("zoom18", "main2").lying(crookGear, "gwheel3"),
        closeUp("zoom19", "main2", "puzz19")
            .sockets(holders({ibisGear, sphinxGear, crookGear}))
            .gives(glassCutter, "cutter")
            .gives(strongroomKey, "key2")
            .hint(9),
        closeUp("zoom20", "main2").marks("clue20_saw"),
        strongroom,
        closeUp("zoom28", "main2", "glassdoor")
            .opensWhen(alarmOff)
            .hides("glassdoor." + std::string(alarmLampName), alarmOff)
            .drop(glassCutter, "i14_hit")
            .hint(13)
            // The cut holds the screen; the curator's thanks leave it live, and play again if it is left before
            // their end.
            .awaits("i14_hit")
            .keepsInput()
            .lasts(150)
            .endsLevel(),

        // The mummy hall, and the chamber under it
        hall.with("man1")
            .awaits(Needs{}, "puzzlesolved33")
            .markedAtEnd()
            .keepsInput()
            .drop(mask, "i11_hit", "underbox")
            .lasts(1)
            .jumps({.to = "zoom24", .asItPlays = true}),
        closeUp("zoom24", "main3").leadsTo("zoom23"),
        closeUp("zoom23", "main3").marks("puzzlesolved23").onShow(onToTheSwitch),
        closeUp("zoom26", "zoom23", "puzz26")
            .sockets(holders({sunButton, moonButton}))
            .hint(12)
            .jumps({.to = "zoom25"}),
        // The chamber's panel brings it up once both buttons are in, as the level's rules have it. Its way on climbs
        // back to the gallery, where the vitrine's lamp has gone dark, rather than into the vitrine's close-up.
        closeUp("zoom25", "main3").leadsTo("main2", alarmOff).broughtUp(),
    };
}

}  // namespace

Room room() {
    return {.number = 25,
            .saveFile = "zik25.conf",
            .options = {.names = {.opening = "p1"}, .openingDelay = 300ms, .pause = PauseStyle::OwnPanel},
            .screens = screens()};
}

}  // namespace vantorels::levels::zik::level25
