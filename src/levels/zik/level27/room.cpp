#include "levels/zik/level27/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/pair_match.h"
#include "levels/zik/level27/boards.h"

namespace vantorels::levels::zik::level27 {
namespace {

// Four pairs of tiles and one that belongs to none. A miss turns every tile face down again, found pairs too. The
// two tiles of a missed turn lie face up long enough for both faces to be seen, as on every pair board.
PairMatch constellationPairs() {
    return PairMatch({.groups = {{1, 6}, {2, 8}, {3, 5}, {4, 9}}, .lone = {7}, .missForgets = true, .fillsTurn = true});
}

// Each print is dusted, brushed and scanned, in that order. A tool comes back after each print until it has served
// all three; the scanner's last print gives the burglar away.
Statement& fingerprint(Statement& spot, const std::string& suffix, int hint) {
    spot.lend(powder, "i21_hit" + suffix)
        .restsAt("s1")
        .playsFrom("p1")
        .keepsInput()
        .usesUp(powder, powderDone)
        .lend(brush, "i10_hit" + suffix)
        .restsAt("s2")
        .playsFrom("p2")
        .keepsInput()
        .usesUp(brush, brushDone)
        .lend(scanner, "i24_hit" + suffix)
        .restsAt("s3")
        .playsFrom("p3")
        .usesUp(scanner, scannerDone)
        .hint(hint)
        .endsAt("s4")
        .whenDone([](Play& play) {
            if (play.is(scannerDone)) play.goTo("zoom37");
        });
    return spot;
}

std::vector<Screen> screens() {
    std::vector<Socket> starSockets;
    for (int place = 1; place <= std::ssize(panelSymbols); ++place) {
        const Item& symbol = panelSymbols[place - 1];
        starSockets.push_back({{symbol}, "i" + std::to_string(symbol.id) + "_hit", "a" + std::to_string(place)});
    }
    Statement spot46 = closeUp("zoom46", "main2", "m2zm46");
    Statement spot29 = closeUp("zoom29", "main3", "m3zm29");
    Statement spot36 = closeUp("zoom36", "main3", "m3zm36");

    return {
        // The lens room
        scene("main1").leadsTo("main2", "i5_hit"),
        closeUp("zoom1", "main1").marks("clue1_saw"),
        closeUp("zoom2", "main1").marks("clue2_saw"),
        closeUp("zoom3", "main1").marks("clue3_saw"),
        closeUp("zoom4", "main1", "m1zm4")
            .lock({.answer = {2, 4, 3}, .clue = "clue4_saw", .solved = "num1_corrected", .handle = "lock1"})
            .gives(stepLadder)
            .hint(1),
        closeUp("zoom5", "main1", "m1zm5").click("puzzlesolved1").gives(lookingGlass),
        closeUp("zoom6", "main1", "m1zm6")
            .lock({.answer = {2, 3, 4, 5}, .clue = "clue6_saw", .solved = "num2_corrected", .handle = "lock2"})
            .usesUp(lookingGlass)
            .hint(2),
        closeUp("zoom7", "main1", "m1zm7")
            .lock({.answer = {5, 1, 3, 4, 2}, .clue = "num2_corrected", .solved = "num9_corrected", .handle = "lock3"})
            .gives(arrow1)
            .gives(arrow2)
            .hint(3),
        closeUp("zoom8", "main1", "m1zm8")
            .drop(stepLadder, "i1_hit")
            .restsAt("s1")
            .keepsInput()
            .hint(23)
            .drop(arrow1, "i3_hit")
            .restsAt("s2")
            .keepsInput()
            .drop(arrow2, "i4_hit")
            .restsAt("s3")
            .keepsInput()
            .press("btn", "puzzlesolved30")
            .restsAt("s4")
            .keepsInput()
            .sound("")
            .hint(4)
            .endsAt("s5"),
        closeUp("zoom9", "main1", "m1zm9")
            .lock({.answer = {2, 1, 3, 4}, .clue = "puzzlesolved30", .solved = "num3_corrected", .handle = "lock4"})
            .gives(doorKey)
            .hint(5),
        closeUp("zoom10", "main1").lying(symbol1, "m1zm10"),
        closeUp("zoom11", "main1").lying(rod, "m1zm11"),
        // The door's lock: once it has turned, the door stands open and the view of its lock leads back out.
        closeUp("zoom12", "main1", "m1zm12")
            .drop(doorKey, "i5_hit")
            .hint(6)
            .jumps({.to = "main1", .after = 300ms})
            .closedWhen("i5_hit"),

        // The workshop
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom13", "main2").marks("clue7_saw"),
        closeUp("zoom14", "main2"),
        closeUp("zoom15", "main2", "m2zm15").click("puzzlesolved3").gives(screwdriver).gives(brush),
        closeUp("zoom16", "main2", "m2zm16").drop(screwdriver, "i9_hit").gives(button1).hint(7),
        closeUp("zoom17", "main2", "m2zm17").puzzle(pullLevers, {.solved = "puzzlesolved15"}).keepsInput(),
        closeUp("zoom18", "main2", "m2zm18")
            .sockets({.places = inTurn({button1, button2, button3}, {"i16_hit", "i17_hit", "i18_hit"}, "a"),
                      .blocksInput = false})
            .keepsInput()
            .hint(8)
            .puzzle(lightLamps, {.solved = "puzzlesolved16"})
            .keepsInput()
            .gives(bag),
        closeUp("zoom19", "main2"),
        closeUp("zoom20", "main2"),
        closeUp("zoom21", "main2").lying(symbol7, "m2zm21a"),
        closeUp("zoom22", "main2").marks("clue9_saw"),
        closeUp("zoom23", "main2", "m2zm23")
            .lock({.answer = {2, 3, 4, 1, 5}, .clue = "clue15_saw", .solved = "num5_corrected", .handle = "lock5"})
            .gives(symbol3)
            .hint(9),
        closeUp("zoom24", "main2", "m2zm24")
            .lock({.answer = {2, 3, 1, 4, 5}, .clue = "i7_hit", .solved = "num10_corrected", .handle = "lock6"})
            .gives(opener3)
            .hint(10),
        closeUp("zoom25", "main2", "m2zm25")
            .sockets({.places = inTurn({opener1, opener2, opener3}, {"i8_hit", "i14_hit", "i23_hit"}, "a"),
                      .animated = false})
            .keepsInput()
            .gives(symbol2)
            .hint(11),
        fingerprint(spot46, "", 22),
        closeUp("zoom48", "main2").lying(symbol6, "m2zm48"),

        // The dome. The star panel lies behind a shutter that the button in the key box raises.
        scene("main3").leadsTo("main2").leadsTo("main4", "puzzlesolved24").with("m3zm28").awaits("puzzlesolved9"),
        closeUp("zoom26", "main3", "m3zm26")
            .lock({.answer = {1, 2, 3}, .clue = "puzzlesolved15", .solved = "num11_corrected", .handle = "lock7"})
            .gives(button2)
            .hint(12),
        closeUp("zoom27", "main3", "m3zm27")
            .drop(boxKey, "i22_hit")
            .restsAt("s1")
            .hint(13)
            .press("btn", "puzzlesolved9")
            .restsAt("s2")
            .after(300ms)
            .keepsInput()
            .sound("")
            .goesTo("main3"),
        closeUp("zoom28", "main3").marks("clue20_saw"),
        fingerprint(spot29, "1", 14),
        closeUp("zoom30", "main3", "m3zm30").click("puzzlesolved5").gives(symbol4),
        closeUp("zoom31", "main3").lying(symbol5, "m3zm31"),
        closeUp("zoom32", "main3", "m3zm32")
            .shownWhen("puzzlesolved9")
            .sockets({.places = starSockets, .animated = false})
            .restsAt("s1")
            .keepsInput()
            .hint(15)
            .puzzle(StarPanel(), {.solved = "puzzlesolved25"})
            .restsAt("s2")
            .after(300ms)
            .keepsInput()
            .gives(powder)
            .endsAt("s3"),
        closeUp("zoom33", "main3", "m3zm33")
            .lock({.answer = {1, 2, 4, 3}, .clue = "clue7_saw", .solved = "num12_corrected", .handle = "lock8"})
            .gives(button3)
            .hint(16),
        closeUp("zoom34", "main3", "m3zm34")
            .drop(rod, "i7_hit")
            .waitsForClue("clue16_saw")
            .restsAt("s0")
            .puzzle(pressDrive, {.solved = driveStep(5)})
            .restsAt("s1")
            .hint(17)
            .endsAt("s6"),
        fingerprint(spot36, "2", 18),
        closeUp("zoom47", "main3").marks("clue16_saw"),

        // The roof walk
        scene("main4").leadsTo("main3"),
        closeUp("zoom35", "main4"),
        closeUp("zoom38", "main4", "m4zm38")
            .lock({.answer = {2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2},
                   .clue = "clue9_saw",
                   .solved = "num13_corrected",
                   .handle = "lock10"})
            .gives(boxKey)
            .hint(19),
        closeUp("zoom39", "main4", "m4zm39")
            .lock({.answer = {1, 3, 2, 4}, .clue = "clue20_saw", .solved = "num7_corrected", .handle = "lock9"})
            .gives(opener2)
            .hint(20),
        closeUp("zoom40", "main4", "m4zm40")
            .puzzle(constellationPairs(), {.solved = "puzzlesolved28"})
            .keepsInput()
            .gives(scanner)
            .hint(21),
        closeUp("zoom41", "main4").marks("clue10_saw"),
        closeUp("zoom42", "main4").marks("clue11_saw"),
        closeUp("zoom43", "main4").marks("clue12_saw"),
        closeUp("zoom44", "main4").marks("clue13_saw"),
        closeUp("zoom45", "main4").marks("clue14_saw"),

        // The last print is read: the burglar is found, and owns up.
        closeUp("zoom37", "main3", "m3zm37").hides("downbtn", {}).awaits(Needs{}).lasts(150).endsLevel(300ms),

        innerView("iner1", lookingGlass).marks("clue6_saw"),
        innerView("iner2", bag, "iner2mc").click("puzzlesolved4").gives(opener1).emptied(bag, opener1.flag),
    };
}

}  // namespace

Room room() {
    return {.number = 27,
            .saveFile = "zik27.conf",
            .options = {.names = {.opening = "p1"},
                        .aliases = {{"main1A", "main1"}, {"dmain3", "main3"}},
                        .flightTime = 400ms,
                        .openingDelay = 300ms,
                        .infoButton = false},
            .screens = screens(),
            // What the clue views have shown stays known, and is saved with the rest.
            .derived = {{"clue4_saw", {"clue1_saw", "clue2_saw", "clue3_saw"}},
                        {"clue15_saw", {"clue10_saw", "clue11_saw", "clue12_saw", "clue13_saw", "clue14_saw"}}},
            .resumes = {{.when = scannerDone, .label = "zoom37"}}};
}

}  // namespace vantorels::levels::zik::level27
