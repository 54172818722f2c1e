#include "levels/zik/level08/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/zik/level08/puzzles.h"

namespace vantorels::levels::zik::level08 {
namespace {

// Six pictures on a ring; only neighbours change places. A swapped pair rests a moment, still glowing, and a
// picture tapped twice is let go.
Swap portraitRing() {
    return Swap({.links = {{6, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {1, 5}},
                 .start = {3, 4, 6, 2, 1, 5},
                 .goal = {4, 5, 2, 6, 3, 1}},
                {.tile = "i", .restTime = 500ms, .goalDelay = 100ms, .glow = {.blur = 10}, .tapAgainCancels = true});
}

// Three wheels that share pieces: the first carries two, the others three.
RingTurn medalWheels() {
    return RingTurn({.rings = {{1, 2}, {2, 3, 4}, {1, 4, 5}}, .start = {5, 3, 2, 1, 4}, .goal = {1, 2, 3, 5, 4}}, "n",
                    {.tile = "i"});
}

// Two knobs of five settings; each of two settings lights a pair of lamps.
LampPanel sightKnobs() {
    return LampPanel({.values = 5, .patterns = {{{5, 3}, {1, 2}}, {{2, 4}, {3, 4}}}, .lamps = 4}, 2, "p", "lamp");
}

// Four switches, each on or off; each lamp has a setting of its own.
LampPanel rangeSwitches() {
    return LampPanel({.values = 2,
                      .patterns = {{{2, 1, 1, 2}, {1}}, {{2, 2, 1, 1}, {2}}, {{2, 1, 2, 1}, {3}}, {{1, 2, 1, 2}, {4}}},
                      .lamps = 4},
                     4, "p", "lamp");
}

std::vector<Screen> alley() {
    return {
        scene("main1")
            .leadsTo("main2", "shutterdoor_hit")
            .with("shutterdoor")
            .awaits("shutter_hit", "shutterdoor_hit")
            .markedAtEnd()
            .keepsInput(),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1", "puzz1")
            .lock({.answer = {4, 3, 2, 5}, .clue = "clue1_saw", .solved = "puzzlesolved1", .handle = ""})
            .gives(plug, "plug")
            .hint(3),
        closeUp("zoom3", "main1", "bucket").click("bucket1_hit").sound("").gives(bucketNote, "clue4"),
        closeUp("zoom4", "main1", "puzz4")
            .lock({.answer = {2, 4, 3, 1}, .clue = "clue3_saw", .solved = "num4_corrected"})
            .usesUp(bucketNote)
            .gives(pressButton, "pbtn")
            .hint(4),
        closeUp("zoom5", "main1", "gas").drop(pressButton, "i3_hit").press("gbtn", "clue5_saw").keepsInput().hint(5),
        closeUp("zoom6", "main1", "puzz6")
            .lock({.answer = {4, 3, 5, 2}, .clue = "clue5_saw", .solved = "num6_corrected"})
            .gives(colourNote, "cluecolor")
            .hint(6),
        closeUp("zoom7", "main1", "puzz7")
            .lock({.answer = {2, 1, 3, 4}, .clue = "clue6_saw", .solved = "num7_corrected"})
            .usesUp(colourNote)
            .gives(shutterKey, "key1")
            .hint(7),
        closeUp("zoom8", "main1", "shutter")
            .drop(plug, "i1_hit")
            .restsAt("s1")
            .playsFrom("p1")
            .drop(shutterKey, "i5_hit")
            .restsAt("s2")
            .playsFrom("p2")
            .press("obtn", "shutter_hit")
            .restsAt("s3")
            .sound("")
            .hint(8)
            .jumps({.to = "main1", .asItPlays = true}),
    };
}

std::vector<Screen> gallery() {
    return {
        scene("main2").leadsTo("main1").leadsTo("main3", "door_hit").with("m2door").drop(doorKey, "door_hit").hint(1),
        closeUp("zoom9", "main2", "box1").click("puzzlesolved9").gives(boxBullet, "bullet1"),
        closeUp("zoom10", "main2", "book").click("puzzlesolved10").gives(bookBullet, "bullet2"),
        closeUp("zoom11", "main2", "cupboard").click("puzzlesolved11").gives(cupboardBullet, "bullet3"),
        closeUp("zoom12", "main2", "puzz12")
            .puzzle(portraitRing(), {.solved = "puzzlesolved12", .skip = "btnSkip", .video = 1})
            .after(500ms)
            .gives(scale, "vernierscale"),
        closeUp("zoom13", "main2", "puzz14")
            .lock({.answer = {4, 6, 10, 3}, .clue = "clue13_saw", .solved = "num14_corrected"})
            .gives(magLoader, "bulletpart")
            .hint(9),
        closeUp("zoom14", "main2", "cupboard2").click("puzzlesolved41").gives(hammer, "hammer"),
        closeUp("zoom15", "main2", "puzz15")
            .puzzle(medalWheels(), {.solved = "puzzlesolved15"})
            .gives(wheelStatue, "statue1")
            .hint(23),
        closeUp("zoom16", "main2", "puzz16")
            .puzzle(sightKnobs(), {.solved = "puzzlesolved16", .clue = "clue14_saw"})
            .hint(10),
        closeUp("zoom17", "main2", "puzz17")
            .lock({.answer = {4, 11, 6, 10}, .clue = "puzzlesolved16", .solved = "puzzlesolved17"})
            .gives(lockStatue, "statue2")
            .gives(spareBullet, "bullet4")
            .hint(11),
        closeUp("zoom18", "main2", "showcases")
            .sockets({{{{wheelStatue}, "i11_hit", "a1"}, {{lockStatue}, "i14_hit", "a2"}}})
            .gives(emptyGun, "gun1")
            .hint(22),
        closeUp("zoom19", "main2").lying(spareBullet, "bullet4"),
        closeUp("zoom20", "main2", "draw1").click("puzzlesolved20").gives(targetNote, "cluepaper1"),
        closeUp("zoom21", "main2", "shootboard")
            .drop(loadedGun, "i22_hit")
            .needs("clue7_saw")
            .usesUp(targetNote)
            .gives(doorKey, "key2")
            .hint(12),
    };
}

std::vector<Screen> range() {
    return {
        scene("main3")
            .leadsTo("main2")
            .with("underbox")
            .drop(screwdriver, "i28_hit")
            .restsAt("s1")
            .awaits("puzzlesolved28", "puzzlesolved46")
            .markedAtEnd()
            .restsAt("s2")
            .playsFrom("p2")
            .awaits("puzzlesolved45", "puzzlesolved47")
            .markedAtEnd()
            .restsAt("s3")
            .playsFrom("p3")
            .hint(2)
            .endsAt("s4"),
        closeUp("zoom22", "main3", "box2").drop(hammer, "i12_hit").gives(switchNote, "cluepaper2").hint(13),
        closeUp("zoom23", "main3", "puzz23")
            .puzzle(rangeSwitches(), {.solved = "puzzlesolved23", .clue = "clue19_saw"})
            .usesUp(switchNote)
            .hint(14),
        closeUp("zoom24", "main3", "puzz24")
            .lock({.answer = {4, 9, 3, 10}, .clue = "puzzlesolved23", .solved = "puzzlesolved24"})
            .gives(yellowBall, "yball")
            .hint(15),
        closeUp("zoom25", "main3").marks("clue20_saw"),
        closeUp("zoom26", "main3", "puzz26")
            .lock({.answer = {2, 2, 1, 4}, .clue = "clue20_saw", .solved = "puzzlesolved26"})
            .gives(blueBall, "bball")
            .hint(16),
        closeUp("zoom27", "main3", "puzz27")
            .sockets({.places = {{{blueBall}, "i23_hit", "blueball"}, {{yellowBall}, "i33_hit", "yball"}},
                      .animated = false})
            .keepsInput()
            .puzzle(BallRuns(), {.solved = "puzzlesolved64", .skip = "btnSkip", .reset = "_resetbtn", .video = 3})
            .sets(BallRuns::blueRolling)
            .sets(BallRuns::blueHome)
            .sets(BallRuns::yellowRolling)
            .gives(valveWheel)
            .gives(ballNote)
            .hint(24),
        // The arrow that turns the wheel appears once the hatch that the valve opens has lost its screws.
        closeUp("zoom28", "main3", "puzz28")
            .shows("puzz28.h", "i28_hit")
            .drop(valveWheel, "i27_hit")
            .restsAt("s1")
            .click("puzzlesolved28", "h")
            .needs("i28_hit")
            .restsAt("s2")
            .playsFrom("p1")
            .goesTo("main3")
            .click("puzzlesolved45", "h")
            .restsAt("s3")
            .playsFrom("p2")
            .hint(17)
            .endsAt("s4")
            .jumps({.to = "main3", .asItPlays = true}),
        closeUp("zoom29", "main3", "puzz29")
            .lock({.answer = {8, 5, 8, 6}, .clue = "clue9_saw", .solved = "puzzlesolved29"})
            .usesUp(ballNote)
            .gives(screwdriver, "screwdrive")
            .hint(18),
        closeUp("zoom31", "main3", "finalbox")
            .shownWhen("puzzlesolved47")
            .click("puzzlesolved30")
            .lasts(75)
            .endsLevel(),
    };
}

std::vector<Screen> innerViews() {
    const std::vector<Item> weighedRounds{weighedBullet1, weighedBullet2, weighedBullet3};
    return {
        innerView("iner2", bucketNote, "clue4").click("clue3_saw"),
        innerView("iner3", colourNote).marks("clue6_saw"),
        innerView("iner4", magLoader, "puzzin2")
            .marks("clue14_saw")
            // Three chambers for the weighed rounds, and the last for the spare one.
            .sockets({{{weighedRounds, "i7_hit", "a1"},
                       {weighedRounds, "i8_hit", "a2"},
                       {weighedRounds, "i9_hit", "a3"},
                       {{spareBullet}, "i16_hit", "a4"}}})
            .gives(loadedMag, "bulletloaded")
            .usesUp(magLoader, loadedMag.flag)
            .hint(19),
        // Three bullets are weighed, and come back once there is a mag loader to carry them.
        innerView("iner5", scale, "vscale")
            .sockets({inTurn({boxBullet, bookBullet, cupboardBullet}, {"i17_hit", "i18_hit", "i19_hit"}, "a")})
            .hint(20)
            .awaits(magLoader.flag)
            .gives(weighedBullet1, "bullet6")
            .gives(weighedBullet2, "bullet7")
            .gives(weighedBullet3, "bullet8")
            .usesUp(scale, {weighedBullet1.flag, weighedBullet2.flag, weighedBullet3.flag}),
        innerView("iner6", emptyGun, "gun2")
            .drop(loadedMag, "i29_hit")
            .gives(loadedGun, "gun3")
            .usesUp(emptyGun, loadedGun.flag)
            .hint(21),
        innerView("iner7", targetNote).marks("clue7_saw"),
        innerView("iner8", switchNote).marks("clue19_saw"),
        innerView("iner9", ballNote).marks("clue9_saw"),
    };
}

std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (auto part : {alley(), gallery(), range(), innerViews()}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

Room room() {
    return {.number = 8,
            .saveFile = "zik8.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .openingDelay = 300ms,
                        .coinsOnInstructions = true},
            .screens = screens(),
            // The scale shows its reading as soon as the third bullet is on it.
            .derived = {{"clue13_saw", {"i17_hit", "i18_hit", "i19_hit"}}}};
}

}  // namespace vantorels::levels::zik::level08
