#include "levels/zik/level30/room.h"

#include "levels/common/statement.h"
#include "levels/common/tasks.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/zik/level30/wheel_lock.h"

namespace vantorels::levels::zik::level30 {
namespace {

constexpr const char* slide = "zik_slide";
constexpr const char* click = "zik_click";

// Before the power is on, what it drives answers a tap as a thing not ready, and the power lamp's plate glows.
std::function<void(Play&)> unpowered(std::vector<std::string> parts, std::string power) {
    return [parts = std::move(parts), power = std::move(power)](Play& play) {
        for (const std::string& part : parts) shutUntil(part, power, std::string(powerPlate))(play);
    };
}

std::vector<Screen> screens() {
    return {
        // The landing, where the police have sealed the studio door
        scene("main1").leadsTo("main2", "i5_hit5").with("ribben").click("puzzlesolved55").sound(click).playsFrom("a1"),
        closeUp("zoom1", "main1").lying(clipboard1, "obj1"),
        closeUp("zoom2", "main1").lying(spool, "obj2"),
        closeUp("zoom3", "main1", "puz3").drop(spool, "i4_hit4").gives(clipboard3).hint(1),
        closeUp("zoom4", "main1").marks("puzzlesolved4"),
        closeUp("zoom5", "main1", "puz5")
            .lock({.answer = {3, 2, 4, 5},
                   .clue = "puzzlesolved4",
                   .solved = "puzzlesolved5",
                   .handle = "lock1",
                   .dial = "n"})
            .playsFrom("a5")
            .sound(slide)
            .gives(clipboard2, "obj4")
            .hint(2),
        closeUp("zoom6", "main1", "puz6")
            .sockets({.places = {{{clipboard1}, "i_hit1", "i1"},
                                 {{clipboard2}, "i_hit2", "i2"},
                                 {{clipboard3}, "i_hit3", "i3"}},
                      .flag = "puzzlesolved6",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(doorKey)
            .hint(3),
        closeUp("zoom7", "main1", "puz7")
            .entersSilently()
            .drop(doorKey, "i5_hit5")
            .hint(4)
            .jumps({.to = "main1"})
            .opensWhen("puzzlesolved55")
            .closedWhen("i5_hit5"),

        // The office
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom8", "main2").lying(tab, "obj6"),
        closeUp("zoom9", "main2").lying(dataCable, "obj7"),
        closeUp("zoom10", "main2", "puz10")
            .lock({.answer = {2, 1, 4, 3},
                   .clue = "puzzlesolved65",
                   .solved = "puzzlesolved10",
                   .handle = "lock2",
                   .dial = "q"})
            .playsFrom("a10")
            .sound(slide)
            .usesUp(oldLaptop)
            .usesUp(tab)
            .usesUp(dataCable)
            .gives(diamond)
            .hint(6),
        closeUp("zoom11", "main2", "puz11").drop(diamond, "i8_hit8").gives(instantCamera).hint(7),
        closeUp("zoom12", "main2"),
        closeUp("zoom13", "main2", "puz13")
            .lock({.answer = {10, 5, 7, 8},
                   .clue = "puzzlesolved20",
                   .solved = "puzzlesolved13",
                   .handle = "lock3",
                   .dial = "s"})
            .playsFrom("a13")
            .sound(slide)
            .gives(magnifier)
            .hint(8),
        closeUp("zoom14", "main2", "puz14")
            .lock({.answer = {2, 3, 4, 2},
                   .clue = "puzzlesolved21",
                   .solved = "puzzlesolved14",
                   .handle = "lock4",
                   .dial = "h"})
            .playsFrom("a14")
            .sound(slide)
            .gives(shelfNote)
            .hint(9),
        closeUp("zoom15", "main2", "puz15")
            .lock({.answer = {2, 1, 4, 4},
                   .clue = "puzzlesolved35",
                   .solved = "puzzlesolved15",
                   .handle = "lock5",
                   .dial = "a"})
            .playsFrom("a15")
            .sound(slide)
            .usesUp(cabinetNote)
            .gives(pocketCamera)
            .hint(10),
        closeUp("zoom32", "main2").lying(oldLaptop, "obj26"),

        // The studio
        scene("main3")
            .leadsTo("main2")
            .leadsTo("main4", "puzzlesolved40")
            .with("door1")
            .click("puzzlesolved40")
            .sound(slide)
            .playsFrom("a38"),
        closeUp("zoom16", "main3").lying(letterNote, "obj25"),
        closeUp("zoom17", "main3", "puz17")
            .lock({.answer = {7, 2, 4, 8, 7},
                   .clue = "puzzlesolved31",
                   .solved = "puzzlesolved17",
                   .handle = "lock6",
                   .dial = "l"})
            .playsFrom("a17")
            .sound(slide)
            .usesUp(instantCamera)
            .gives(bottle)
            .hint(11),
        closeUp("zoom18", "main3").lying(boxCamera, "obj14"),
        closeUp("zoom19", "main3", "puz19")
            .puzzle(GapSlide(negativeSlide(), {.tile = "a",
                                               .goalDelay = 600ms,
                                               .glow = {.color = movie::rgb(0xFFFFFF), .blur = 10, .inner = true},
                                               .blocksLevel = false}),
                    {.solved = "puzzlesolved19", .skip = "skip", .video = 1})
            .sound("")
            .keepsInput()
            .gives(rawNegative)
            .hint(12),
        closeUp("zoom20", "main3").marks("puzzlesolved20"),
        closeUp("zoom21", "main3").marks("puzzlesolved21"),
        closeUp("zoom22", "main3", "puz22")
            .lock({.answer = {3, 4, 2, 1},
                   .clue = "puzzlesolved32",
                   .solved = "puzzlesolved22",
                   .handle = "lock7",
                   .dial = "m"})
            .playsFrom("a22")
            .sound(slide)
            .usesUp(shelfNote)
            .gives(cabinetNote)
            .hint(13),

        // The darkroom
        scene("main4").leadsTo("main3"),
        closeUp("zoom23", "main4", "puz23")
            .drop(bottle, "i13_hit13")
            .restsAt("b1")
            .drop(rawNegative, "i16_hit16")
            .restsAt("b2")
            .gives(washedNegative)
            .hint(14)
            .endsAt("b3"),
        closeUp("zoom24", "main4", "puz24")
            .click("puzzlesolved24")
            .restsAt("a1")
            .sound(click)
            .drop(film, "i15_hit15")
            .restsAt("a2")
            .hint(15)
            .endsAt("a3"),
        closeUp("zoom25", "main4", "puz25")
            .puzzle(playWheels, {.solved = "puzzlesolved25", .clue = "i15_hit15"})
            .sound("")
            .hint(16, "i15_hit15")
            .shows("power", "puzzlesolved25"),
        closeUp("zoom26", "main4", "puz26")
            .shows("power", "puzzlesolved27")
            .onShow(unpowered({"puz26"}, "puzzlesolved27"))
            .click("puzzlesolved26")
            .needs("puzzlesolved27")
            .restsAt("a1")
            .sound("")
            .drop(washedNegative, "i18_hit18")
            .restsAt("a2")
            .gives(driedNegative)
            .hint(17)
            .endsAt("a3"),
        // A lamp on the fuse box and on each of the two fittings that it feeds tells whether the power is on.
        closeUp("zoom27", "main4", "puz27")
            .sockets({.places = inTurn({}, {"puzzlesolved27", "puzzlesolved62"}, "l"), .silent = true})
            .needs("puzzlesolved25")
            .shows("power", "puzzlesolved25")
            .onShow(unpowered({"puz27.l1", "puz27.l2"}, "puzzlesolved25")),
        closeUp("zoom28", "main4", "puz28")
            .drop(driedNegative, "i19_hit19")
            .restsAt("a1")
            .gives(framedNegative)
            .hint(18)
            .endsAt("a2"),
        closeUp("zoom29", "main4").lying(laptop, "obj21"),
        closeUp("zoom30", "main4", "puz37").drop(framedNegative, "i20_hit20").gives(photo).hint(19),
        closeUp("zoom31", "main4").lying(emptyAdapter, "obj27"),

        innerView("iner1", oldLaptop, "puz30")
            .click("puzzlesolved30")
            .restsAt("q1")
            .sound(slide)
            .drop(tab, "i6_hit6")
            .restsAt("q2")
            .drop(dataCable, "i7_hit7")
            .restsAt("q3")
            .hint(20)
            .endsAt("q5"),
        innerView("iner2", instantCamera).marks("puzzlesolved31"),
        innerView("iner3", shelfNote).marks("puzzlesolved32"),
        // A camera emptied of its card or its film keeps its slot, and its view stays open, until the player closes it.
        innerView("iner4", pocketCamera, "puz33")
            .click("puzzlesolved33")
            .playsFrom("a33")
            .sound(click)
            .gives(sdCard)
            .emptied(pocketCamera, sdCard.flag)
            .hint(21),
        // The adapter and the card in it are the loaded adapter once it is taken: they go from the view with it.
        innerView("iner5", emptyAdapter, "puz34")
            .hides("puz34", cardAdapter.flag)
            .drop(sdCard, "i22_hit22")
            .gives(cardAdapter)
            .usesUp(emptyAdapter, cardAdapter.flag)
            .hint(25),
        innerView("iner6", cabinetNote).marks("puzzlesolved35"),
        innerView("iner7", letterNote, "puz36")
            .click("puzzlesolved36")
            .restsAt("d1")
            .sound(slide)
            .drop(magnifier, "i10_hit10")
            .restsAt("d2")
            .hint(22)
            .endsAt("d3"),
        innerView("iner9", laptop, "puz38")
            .click("puzzlesolved38")
            .restsAt("c1")
            .sound(slide)
            .hint(23, "i10_hit10")
            .click("puzzlesolved39", "btn")
            .restsAt("c2")
            .sound("")
            .hint(23, "i10_hit10")
            .lock({.answer = {8, 7, 5, 3}, .clue = "i10_hit10", .solved = "puzzlesolved51", .handle = "", .dial = "g"})
            .restsAt("c3")
            .sound(slide)
            .hint(23, "i10_hit10")
            .drop(cardAdapter, "i23_hit23")
            .restsAt("c4")
            .usesUp(letterNote, "puzzlesolved51")
            .drop(photo, "i28_hit28")
            .restsAt("c6")
            .hint(23)
            .endsAt("c5")
            .endsLevel(300ms),
        innerView("iner10", boxCamera, "puz39")
            .click("puzzlesolved50")
            .playsFrom("a39")
            .sound(slide)
            .gives(film)
            .emptied(boxCamera, film.flag),
    };
}

}  // namespace

GapSlideRules negativeSlide() {
    return {
        .links =
            {{2, 4}, {1, 3}, {2, 6, 5, 7}, {1, 5, 8}, {4, 3, 6, 9, 10}, {5, 3}, {3, 10}, {4, 9}, {8, 5, 10}, {9, 5, 7}},
        .start = {2, 3, 4, 4, 2, 3, 1, 2, 3, 4},
        .goal = {4, 4, 4, 2, 2, 2, 1, 3, 3, 3},
        .gap = 1};
}

Room room() {
    return {.number = 30,
            .saveFile = "zik30.conf",
            .options = {.names = {.reward = "obj#"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}}},
            .screens = screens(),
            // The laptop shows the safe's combination as soon as its cable is in.
            .derived = {{"puzzlesolved65", {"i7_hit7"}}}};
}

}  // namespace vantorels::levels::zik::level30
