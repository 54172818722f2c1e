#include "levels/qo/level02/room.h"

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/puzzles/gap_slide.h"
#include "levels/puzzles/pair_match.h"
#include "levels/puzzles/press_sequence.h"
#include "levels/puzzles/ring_turn.h"
#include "levels/puzzles/swap.h"
#include "levels/qo/framework/level.h"
#include "levels/qo/framework/message.h"
#include "levels/qo/level02/token_path.h"

namespace vantorels::levels::qo::level02 {
namespace {

using stage::Clip;

std::string solved(int number) {
    return "puzzlesolved" + std::to_string(number);
}

// ---- Puzzles

RingTurn threeRings() {
    return RingTurn({.rings = {inOrder(12),
                               {1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 6, 28, 29, 30},
                               {18, 31, 32, 33, 34, 35, 36, 22, 37, 38, 39, 40}},
                     .start = {1, 3, 3, 1, 1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 2, 2, 2, 3, 2, 2,
                               2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 2, 2, 1, 3, 1, 1, 1},
                     .goal = {2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
                              2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
                    "n", {.tile = "i"});
}

GapSlide coinSlide() {
    return GapSlide({.links = {{4, 9, 2, 3},
                               {1, 3, 5, 10},
                               {2, 1, 6, 11},
                               {1, 9, 14, 5, 6},
                               {2, 4, 10, 6},
                               {3, 11, 5, 4},
                               {12, 15, 8, 9},
                               {7, 13, 16, 9, 10},
                               {8, 7, 14, 17, 10, 11, 4, 1},
                               {9, 8, 5, 2, 11},
                               {10, 9, 6, 3},
                               {7, 15, 13, 14},
                               {12, 16, 14, 8},
                               {17, 9, 4, 13, 12},
                               {12, 7, 16, 17},
                               {15, 17, 13, 8},
                               {16, 15, 14, 9}},
                     .start = {2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 3, 3, 3, 3, 3, 3, 3},
                     .goal = {3, 3, 3, 3, 3, 3, 2, 2, 1, 3, 3, 2, 2, 2, 2, 2, 2},
                     .gap = 1},
                    {.tile = "i", .glow = {.blur = 10}});
}

TileStyle swapStyle() {
    return {.tile = "i", .restTime = 500ms, .goalDelay = 100ms, .glow = {.blur = 10}, .tapAgainCancels = true};
}

// Its tiles answer the finger coming down. A chip sent on is no longer chosen, and lies unlit as it lands.
Swap symbolSwap() {
    TileStyle style = swapStyle();
    style.onPress = true;
    style.unmarksOnLanding = true;
    return Swap({.links = {{5}, {5}, {5}, {5}, {6, 7}, {5, 8, 9}, {5, 9, 10}, {6}, {6, 7, 11, 12}, {7}, {9}, {9}},
                 .start = {2, 3, 4, 5, 1, 1, 1, 1, 1, 1, 1, 1},
                 .goal = {1, 1, 1, 1, 1, 1, 1, 2, 1, 5, 3, 4},
                 .gap = 1},
                style);
}

Swap banknoteSwap() {
    return Swap({.start = {4, 7, 9, 8, 6, 13, 12, 2, 5, 1, 3, 11, 14, 10},
                 .goal = {1, 2, 5, 3, 10, 9, 4, 6, 11, 8, 7, 12, 14, 13}},
                swapStyle());
}

PairMatch pairs() {
    return PairMatch({.groups = {{4, 6}, {1, 7}, {3, 10}, {8, 9, 11}, {2, 5}}, .fillsTurn = true},
                     {.markers = {"s", "k"}, .foundLeave = true, .onPress = true});
}

CoupledDials gauges() {
    return CoupledDials(
        {.groups = {{4, 7, 11}, {5, 9, 12}, {4, 5}, {11, 12}, {3, 10}, {2, 8}, {1, 6}, {6, 7, 8, 9, 10}, {1, 2, 3}},
         .values = {7, 7, 7, 7, 7, 4, 7, 4, 7, 7, 7, 7},
         .start = Layout(12, 1),
         .goal = {4, 4, 3, 2, 4, 1, 5, 1, 7, 4, 2, 4}});
}

PressSequence glowingKeys(int buttons, std::vector<int> answer) {
    return PressSequence({buttons, std::move(answer)}, {.feedback = PressStyle::Feedback::Glows});
}

// ---- What no stock close-up does

// Each saving box is scanned in a bay of its own and given back, as often as the player likes.
void scanner(Board& board) {
    for (int bay = 1; const Item& box : savingBoxes) {
        const Clip slot = board.clip()["p" + std::to_string(bay)];
        if (board.is(solved(27 + bay))) slot.gotoAndStop(slot.frameCount());
        board.onDrop([&board, &box, bay, slot](const Item& item, const Clip& carried) {
            if (item.id != box.id || !board.clip().overlaps(carried)) return false;
            board.lend(item);
            board.set(solved(27 + bay));
            board.enablefalse();
            board.playTo(slot, 2, slot.frameCount(), [&board] {
                board.enabletrue();
                board.settle();
            });
            return true;
        });
        ++bay;
    }
}

// One note is unfolded at a time.
void unfoldNotes(Play& play) {
    const auto note = [&play](int number) { return play.clip()["puzin10.m" + std::to_string(number)]; };
    for (int tapped = 1; tapped <= 4; ++tapped) {
        play.scope().onClick(note(tapped), [&play, note, tapped] {
            for (int number = 1; number <= 4; ++number) note(number).gotoAndStop(number == tapped ? 2 : 1);
            play.set(solved(66 + tapped));
        });
    }
}

// ---- The table

std::vector<Screen> screens() {
    return {
        // The street
        scene("main1")
            .leadsTo("main2", solved(8))
            .with("puzz8v")
            .awaits("kingkey_hit", solved(8))
            .keepsInput()
            .sets(solved(73)),
        closeUp("zoom1", "main1", "puzz1")
            .click(solved(1))
            .restsAt("a1")
            .playsFrom("a1")
            .click(solved(2), "hit")
            .restsAt("a2")
            .playsFrom("a2")
            .after(200ms)
            .endsAt("a3")
            .hint(1)
            .jumps({.to = "zoom2", .once = solved(72)}),
        // Shown at once, the first time the object is worked, as the level's rules have it.
        closeUp("zoom2", "main1").marks(solved(72)).shownWhen(solved(2)).broughtUp(),
        closeUp("zoom3", "main1", "puzz3").lock({{1, 4, 3}, solved(2), solved(3), "lz3"}).gives(starCoin1).hint(2),
        closeUp("zoom4", "main1", "puzz4").click(solved(4)),
        closeUp("zoom5", "main1", "puzz5").lock({{1, 2, 3, 4}, solved(4), solved(5), "lz5"}).gives(starCoin2).hint(3),
        closeUp("zoom6", "main1", "puzz6")
            .puzzle(threeRings(), {.solved = solved(50), .skip = "skip_btn", .reset = "btnrest", .bounce = "zoom62"})
            .gives(starCoin3)
            .hint(4),
        closeUp("zoom7", "main1", "puzz7")
            .sockets({inTurn({starCoin1, starCoin2, starCoin3}, numbered("starcoin_hit", 1, 3), "c"), solved(7)})
            .gives(kingKey)
            .hint(5),
        closeUp("zoom8", "main1", "puzz8")
            .drop(kingKey, "kingkey_hit")
            .hint(6)
            .jumps({.to = "main1", .once = solved(73)})
            .closedWhen(solved(8)),

        // The banking hall
        scene("main2")
            .onShow(remark("main2pop", solved(79)))
            .leadsTo("main1")
            .leadsTo("main3", solved(18))
            .leadsTo("main4", solved(34))
            .leadsTo("main5", solved(38))
            .with("puzm2")
            .awaits("asscesscard_hit1", solved(74))
            .after(200ms)
            .sets(solved(18))
            .with("cashroom")
            .awaits("blackkey_hit", solved(34), solved(75))
            .with("manroom")
            .awaits(solved(38))
            .lasts(1),
        closeUp("zoom9", "main2", "puzz9").click(solved(9)).gives(crumpledNote),
        closeUp("zoom10", "main2", "puzz10")
            .lock({{2, 1, 3, 1, 4}, solved(19), solved(10), "lz10"})
            .gives(purpleSymbol)
            .hint(7),
        closeUp("zoom11", "main2", "puzz11").puzzle(coinSlide(), {.solved = solved(49)}).gives(cloverKey).hint(8),
        closeUp("zoom12", "main2", "puzz12").drop(cloverKey, "claverkey_hit").gives(goldSymbol).hint(9),
        closeUp("zoom13", "main2").marks(solved(63)),
        closeUp("zoom14", "main2", "puzz14").lock({{6, 2, 5}, solved(63), solved(11), "lz14"}).gives(rodPlate).hint(10),
        closeUp("zoom15", "main2", "puzz15").drop(rodPlate, "wayclue_hit").hint(11),
        closeUp("zoom16", "main2", "puzz16")
            .lock({{8, 5, 7, 4}, "wayclue_hit", solved(12), "lz16"})
            .gives(greenSymbol)
            .hint(12),
        closeUp("zoom17", "main2", "puzz17").click(solved(13)),
        closeUp("zoom18", "main2", "puzz18")
            .lock({{4, 3, 2, 1}, solved(13), solved(14), "lz18"})
            .gives(redSymbol)
            .hint(13),
        closeUp("zoom19", "main2", "puzz19")
            .sockets({.places = {{{goldSymbol}, "coin_hit1", "i1"},
                                 {{purpleSymbol}, "coin_hit2", "i2"},
                                 {{greenSymbol}, "coin_hit3", "i3"},
                                 {{redSymbol}, "coin_hit4", "i4"}},
                      .flag = solved(17),
                      .animated = false})
            .after(300ms)
            .keepsInputUntilItPlays()
            .lasts(1)
            .hint(14)
            .puzzle(symbolSwap(), {.solved = solved(51)})
            .after(500ms)
            .keepsInputUntilItPlays()
            .gives(staffCard),
        closeUp("zoom20", "main2", "puzz20").click(solved(15), "hit").gives(queueToken),
        closeUp("zoom21", "main2", "puzz21")
            .drop(staffCard, "asscesscard_hit1")
            .lasts(1)
            .hint(15)
            .jumps({"main2"})
            .closedWhen("asscesscard_hit1"),
        closeUp("zoom22", "main2", "puzz22")
            .lock({{1, 4, 7, 6, 5}, solved(56), solved(19), "hit"})
            .usesUp(crumpledNote)
            .hint(16),
        closeUp("zoom30", "main2", "puzz30")
            .drop(managerCard, "accesscard_hit1")
            .hint(18)
            .puzzle(PressSequence({10, {2, 3, 7, 5, 8}}), {.solved = solved(38), .clue = "pendrive_hit"})
            .lasts(1)
            .hint(43)
            .jumps({"main2"})
            .closedWhen(solved(38)),
        closeUp("zoom42", "main2", "puzz42")
            .drop(cashRoomKey, "blackkey_hit")
            .lasts(1)
            .hint(27)
            .jumps({"main2"})
            .closedWhen("blackkey_hit"),
        closeUp("zoom65", "main2"),
        closeUp("zoom66", "main2"),
        closeUp("zoom67", "main2"),

        // The strongroom
        scene("main3")
            .onShow(remark("main3pop", solved(80)))
            .leadsTo("main2")
            .leadsTo("main6", solved(76))
            .with("adoor")
            .awaits(solved(33), solved(77))
            .lasts(1)
            .awaits("handprint_hit", solved(76)),
        closeUp("zoom23", "main3").lying(floppy, "puzz23"),
        closeUp("zoom24", "main3", "puzz24").click(solved(20)).gives(padlock),
        closeUp("zoom25", "main3", "puzz25").click(solved(21)).gives(diamond),
        closeUp("zoom26", "main3", "puzz26").click(solved(22)).gives(coinSign),
        closeUp("zoom27", "main3").lying(mobile, "puzz27"),
        closeUp("zoom28", "main3", "puzz28")
            .sockets({.places = {{{blueBankCard}, "symbol_hit1", "i1"},
                                 {{coinSign}, "symbol_hit2", "i2"},
                                 {{padlock}, "symbol_hit3", "i3"},
                                 {{mobile}, "symbol_hit4", "i4"},
                                 {{diamond}, "symbol_hit5", "i5"}},
                      .flag = solved(24),
                      .animated = false})
            .after(300ms)
            .keepsInputUntilItPlays()
            .gives(woodBox)
            .hint(17),
        closeUp("zoom29", "main3").lying(blueBankCard, "puzz29"),
        closeUp("zoom31", "main3", "puzz31")
            .lock({{2, 2, 2, 2, 2, 1, 1, 1}, solved(59), solved(25), "lz31"})
            .usesUp(lockClue)
            .gives(tunnelMap)
            .gives(pinkPig)
            .hint(19),
        closeUp("zoom32", "main3", "puzz32")
            .puzzle(pairs(), {.solved = solved(55)})
            .after(200ms)
            .keepsInput()
            .gives(file)
            .hint(20),
        closeUp("zoom33", "main3", "puzz33")
            .lock({{2, 5, 1, 3, 4}, solved(46), solved(26), "lz33"})
            .usesUp(file)
            .gives(purplePig)
            .hint(21),
        closeUp("zoom34", "main3").lying(hammer, "puzz34"),
        closeUp("zoom35", "main3", "puzz35").drop(hammer, "hammer_hit").gives(greenPig).hint(22),
        closeUp("zoom36", "main3").marks(solved(64)),
        closeUp("zoom37", "main3", "puzz37")
            .puzzle(glowingKeys(4, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}),
                    {.solved = solved(27), .clue = solved(64)})
            .keepsInput()
            .gives(brownPig)
            .hint(23),
        closeUp("zoom38", "main3", "puzz38").puzzle(scanner, {}).hint(44),
        closeUp("zoom39", "main3", "puzz39")
            .lock({{3, 4, 1, 2}, solved(65), solved(32), "lz39"})
            .usesUp(pinkPig)
            .usesUp(purplePig)
            .usesUp(greenPig)
            .usesUp(brownPig)
            .gives(cashRoomKey)
            .hint(24),
        closeUp("zoom40", "main3", "puzz40")
            .drop(fingerPrint, "thumbprint_hit")
            .restsAt("a1")
            .puzzle(glowingKeys(10, {5, 3, 7, 2, 8}), {.solved = solved(33), .clue = solved(44)})
            .restsAt("a2")
            .playsFrom("a2")
            .after(200ms)
            .keepsInput()
            .endsAt("a3")
            .hint(25, Needs{})
            .jumps({.to = "main3", .once = solved(77)}),
        closeUp("zoom41", "main3", "puzz41")
            .drop(handPrint, "handprint_hit")
            .needs(solved(33))
            .whileWaiting([](Play& play) { play.clip()["ready"].show(); })
            .endsAt("", 65)
            .hint(26)
            .onShow([](Play& play) {
                if (play.is("handprint_hit") && !play.is(solved(76))) play.goTo("main3");
            }),

        // The cash room
        scene("main4").leadsTo("main2"),
        closeUp("zoom43", "main4", "puzz43")
            .puzzle(tokenPath, {.solved = solved(52)})
            .after(400ms)
            .keepsInput()
            .gives(screwdriver)
            .hint(28),
        closeUp("zoom44", "main4", "puzz44").drop(screwdriver, "screwdriver_hit").gives(redBook).hint(29),
        closeUp("zoom45", "main4", "puzz45")
            .puzzle(gauges(), {.solved = solved(54), .skip = "skip_btn", .reset = "btnrest", .bounce = "zoom63"})
            .after(300ms)
            .gives(goldBankCard)
            .hint(30),
        closeUp("zoom46", "main4", "puzz46")
            .drop(floppy, "tape_hit")
            .restsAt("a1")
            .playsFrom("a1")
            .lock({{1, 2, 3, 3, 4, 5, 3}, solved(48), solved(35), "ok"})
            .restsAt("a2")
            .playsFrom("a2")
            .endsAt("a3")
            .usesUp(redBook)
            .hint(31),
        closeUp("zoom47", "main4", "puzz47")
            .lock({{1, 6, 3, 7, 5}, solved(66), solved(36), "lz47"})
            .usesUp(goldBankCard)
            .gives(greenKey)
            .hint(32),
        closeUp("zoom48", "main4", "puzz48").drop(greenKey, "greenkey_hit").gives(markedNotes).hint(33),
        closeUp("zoom49", "main4", "puzz49")
            .lock({{4, 5, 3, 7}, solved(71), solved(37), "lz49"})
            .usesUp(markedNotes)
            .gives(managerCard)
            .gives(penDrive)
            .hint(34),
        closeUp("zoom50", "main4", "puzz50").drop(penDrive, "pendrive_hit").hint(35),
        closeUp("zoom51", "main4", "puzz51").drop(cash, "money_hit").hint(45),

        // The manager's office
        scene("main5").leadsTo("main2"),
        closeUp("zoom52", "main5", "puzz52")
            .lock({{1, 4, 7}, solved(57), solved(39), "lz52"})
            .usesUp(queueToken)
            .gives(deskKey)
            .hint(36),
        closeUp("zoom53", "main5", "puzz53").drop(deskKey, "blackkey_hit1").gives(cash).hint(37),
        closeUp("zoom54", "main5", "puzz54")
            .lock({{4, 8, 5, 5}, "money_hit", solved(40), "lz54"})
            .gives(powder)
            .hint(38),
        closeUp("zoom55", "main5", "puzz55")
            .lock({{3, 1, 2, 1}, solved(42), solved(41), "lz55"})
            .gives(glassPlate)
            .gives(brush)
            .hint(39),
        closeUp("zoom56", "main5", "puzz56")
            .lend(magnifier, "magnifier_hit")
            .restsAt("a1")
            .playsFrom("a1")
            .drop(powder, "powder_hit")
            .restsAt("a2")
            .playsFrom("a2")
            .drop(brush, "brush_hit")
            .restsAt("a3")
            .playsFrom("a3")
            .drop(glassPlate, "glasssheet_hit")
            .restsAt("a4")
            .playsFrom("a4")
            .endsAt("a5")
            .gives(handPrint)
            .usesUp(magnifier, {"magnifier_hit", "magnifier_hit1"}),
        closeUp("zoom57", "main5", "puzz57").click(solved(42)),
        closeUp("zoom58", "main5", "puzz58").click(solved(43)).gives(tape),
        closeUp("zoom59", "main5", "puzz59")
            .puzzle(banknoteSwap(), {.solved = solved(53), .skip = "skip_btn", .reset = "btnrest", .bounce = "zoom64"})
            .after(500ms)
            .keepsInput()
            .gives(magnifier)
            .hint(41),
        closeUp("zoom60", "main5", "puzz60")
            .lend(magnifier, "magnifier_hit1")
            .restsAt("a1")
            .playsFrom("a1")
            .drop(tape, "salotape_hit")
            .restsAt("a2")
            .playsFrom("a2")
            .gives(fingerPrint)
            .awaits(fingerPrint.flag)
            .restsAt("a3")
            .playsFrom("a3")
            .lasts(8)
            .hint(42)
            .click(solved(44), "hit")
            .restsAt("a4")
            .playsFrom("a4")
            .endsAt("a5"),

        // The vault
        scene("main6").leadsTo("main3").onShow([](Play& play) { play.useUp(tunnelMap); }),
        closeUp("zoom61", "main6").onShow([](Play& play) { play.endLevel(200ms); }),

        innerView("iner1", crumpledNote).marks(solved(56)),
        innerView("iner2", queueToken).marks(solved(57)),
        innerView("iner4", woodBox, "puzin4").click(solved(45)).gives(lockClue).usesUp(woodBox, lockClue.flag),
        innerView("iner5", lockClue).marks(solved(59)),
        innerView("iner6", tunnelMap).marks(solved(60)),
        innerView("iner7", file, "puzin7").click(solved(46)),
        innerView("iner8", redBook, "puzin8")
            .click(solved(47))
            .restsAt("a1")
            .playsFrom("a1")
            .click(solved(48), "hit")
            .restsAt("a2")
            .playsFrom("a2")
            .endsAt("a3"),
        innerView("iner9", goldBankCard).marks(solved(61)),
        innerView("iner10", markedNotes).onShow(unfoldNotes),
    };
}

}  // namespace

Room room() {
    Options options = standardOptions(
        {.click = "bankclick", .collect = "bankitemcollect", .move = "bankarrowsnd", .slide = "bankslide"},
        "banktweenMc1");
    options.aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}};
    return {.number = 2,
            .saveFile = "qo1_01.conf",
            .options = std::move(options),
            .screens = screens(),
            .derived = {{solved(65), numbered("puzzlesolved", 28, 31)},
                        {solved(66), {"puzzlesolved35", "puzzlesolved61"}},
                        {solved(71), numbered("puzzlesolved", 67, 70)}}};
}

}  // namespace vantorels::levels::qo::level02
