#include "levels/zik/level32/room.h"

#include <algorithm>

#include "levels/common/play.h"
#include "levels/common/statement.h"
#include "levels/zik/level32/track_board.h"

namespace vantorels::levels::zik::level32 {
namespace {

// The studio's panel: a key gives only once the keys it waits for are down. What is down lasts for one showing.
void playPanel(Board& board) {
    auto& down = board.keep<std::vector<int>>();
    for (const PanelKey& key : panelKeys()) {
        const stage::Clip part = board.clip()["n" + std::to_string(key.key)];
        part.gotoAndStop(1);
        part.setHandCursor(true);
        board.scope().onPress(part, [&board, &down, &key, part] {
            if (std::ranges::count(down, key.key) > 0) return;
            const auto isDown = [&down](int other) { return std::ranges::count(down, other) > 0; };
            if (!std::ranges::all_of(key.after, isDown)) return board.refuse(part);
            down.push_back(key.key);
            part.setHandCursor(false);
            board.playTo(part, 2, part.frameCount());
            if (std::ssize(down) == std::ssize(panelKeys())) board.solve();
        });
    }
}

// The strongbox takes its code once the four steps of the Hands' close-up are done, and its badge says so everywhere
// from then on; its flag is set only as the player comes to it. On that first visit its hint stays hidden; it shows
// from the next one on.
void findsTheSteps(Play& play) {
    if (play.watches() || play.is("puzzlesolved35") || !play.is(numbered("puzzlesolved", 31, 34))) return;
    play.set("puzzlesolved35");
    const stage::Clip hint = play.gameMc().find(hintButtonName(10));
    play.follow([hint] { hint.hide(); });
}

// The ending follows the moment its last condition is met, wherever that happens: a little after the Chain lands in
// its slot, or after the Brush has been drawn over the Knife. A screen that is shown with both already met, as the
// foundry is when the player steps back out of the ending, leaves the player be.
std::function<void(Play&)> leadsToTheEnding(Millis wait) {
    return [wait](Play& play) {
        if (play.is(endingReady)) return;
        auto& started = play.keep<bool>(false);
        play.follow([&play, &started, wait] {
            if (started || !play.is(endingReady)) return;
            started = true;
            play.scope().after(wait, [&play] {
                play.enabletrue();
                play.goTo("zoom34");
            });
        });
    };
}

std::vector<Screen> screens() {
    return {
        // The studio
        scene("main1").leadsTo("main2"),
        closeUp("zoom1", "main1", "zm1_mc").drop(chisel, "obj17_hit").hint(1),
        // The plate is engraved too finely to read; under the Magnifier it can be read for as long as the lens is held.
        closeUp("zoom2", "main1", "zm2_mc")
            .shows("zm2_mc.clue", "obj20_hit")
            .lend(magnifier, "obj20_hit")
            .repeats(4000ms)
            .hint(2, Needs{})
            .hintUntil("obj20_hit"),
        closeUp("zoom3", "main1", "zm3_mc")
            .lock({.answer = {2, 1, 4, 3}, .clue = "puzzlesolved7", .solved = "puzzlesolved1"})
            .gives(shovel)
            .hint(3),
        closeUp("zoom4", "main1", "zm4_mc")
            .lock({.answer = {1, 3, 4, 2}, .clue = "obj10_hit", .solved = "puzzlesolved2"})
            .gives(screwdriver)
            .hint(4),
        closeUp("zoom5", "main1", "zm5_mc")
            .sockets({{{{symbol7}, "obj7_hit", "n1"}, {{symbol15}, "obj15_hit", "n2"}}, "puzzlesolved3"})
            .after(500ms)
            .gives(knife)
            .hint(5),
        // The last key lets the panel swing open with the room still live.
        closeUp("zoom6", "main1", "zm6_mc").puzzle(playPanel, {.solved = "puzzlesolved30"}).keepsInput(),

        // The gallery of casts
        scene("main2").leadsTo("main1").leadsTo("main3"),
        closeUp("zoom7", "main2"),
        closeUp("zoom8", "main2", "zm8_mc")
            .lock({.answer = {2, 4, 3, 1}, .clue = "obj17_hit", .solved = "puzzlesolved4"})
            .gives(ring4)
            .hint(6),
        // The rings lock in faster when the second one dropped in is the garden's.
        closeUp("zoom9", "main2", "zm9_mc")
            .sockets(
                {{{{ring4}, "obj4_hit", "n1", {}, 500ms}, {{ring11}, "obj11_hit", "n2", {}, 300ms}}, "puzzlesolved5"})
            .gives(hammer)
            .hint(21),
        closeUp("zoom10", "main2", "zm10_mc").drop(skull23, "obj23_hit").gives(symbol6).hint(22),
        closeUp("zoom11", "main2", "zm11_mc")
            .lock({.answer = {4, 2}, .clue = "obj20_hit", .solved = "puzzlesolved6"})
            .usesUp(magnifier)
            .lock({.answer = {3, 4, 2, 4}, .solved = "puzzlesolved7", .handle = ""})
            .playsFrom("a2")
            .hint(7),
        closeUp("zoom12", "main2", "zm12_mc")
            .lock({.answer = {7, 4, 6, 9}, .clue = "obj14_hit", .solved = "puzzlesolved8"})
            .gives(symbol7)
            .hint(8),
        closeUp("zoom13", "main2", "zm13_mc")
            .lock({.answer = {2, 4, 1, 3}, .clue = "puzzlesolved30", .solved = "puzzlesolved9"})
            .gives(hand8)
            .hint(9),
        // The buttons go down and light their lamps at once, without a sound.
        closeUp("zoom14", "main2", "zm14_mc")
            .sockets({.places = inTurn({}, numbered("puzzlesolved", 10, 12), "n"),
                      .flag = "puzzlesolved13",
                      .animated = false,
                      .silent = true}),
        closeUp("zoom15", "main2", "zm15_mc")
            .sockets({{{{hand8}, "obj8_hit", "n1"}, {{hand22}, "obj22_hit", "n2"}}, "puzzlesolved15"})
            .after(500ms)
            .buttons(numbered("puzzlesolved", 31, 34), "k")
            .hint(23),
        closeUp("zoom16", "main2", "zm16_mc")
            .lock({.answer = {4, 8, 6, 2}, .clue = numbered("puzzlesolved", 31, 34), .solved = "puzzlesolved16"})
            .whileWaiting(findsTheSteps)
            .gives(crowbar)
            .hint(10, numbered("puzzlesolved", 31, 35)),
        closeUp("zoom17", "main2", "zm17_mc")
            .lock({.answer = {1, 4, 2, 3}, .clue = "puzzlesolved23", .solved = "puzzlesolved17"})
            .usesUp(purse)
            .gives(lever)
            .hint(11),

        // The walled garden
        scene("main3").leadsTo("main2").leadsTo("main4").with("mc3_dr").click("puzzlesolved36"),
        closeUp("zoom18", "main3", "zm18_mc").click("puzzlesolved18").gives(ring11),
        closeUp("zoom19", "main3", "zm19_mc").drop(hammer, "obj5_hit").gives(skull12).hint(12),
        closeUp("zoom20", "main3", "zm20_mc").drop(shovel, "obj1_hit").gives(purse).hint(13),
        closeUp("zoom21", "main3", "zm21_mc").drop(lever, "obj10_hit").hint(14),
        closeUp("zoom22", "main3", "zm22_mc").drop(screwdriver, "obj2_hit").gives(wheel).hint(15),
        closeUp("zoom23", "main3", "zm23_mc").click("puzzlesolved20").gives(symbol15),
        closeUp("zoom24", "main3", "zm24_mc")
            .lock({.answer = {2, 1, 3}, .clue = "puzzlesolved13", .solved = "puzzlesolved21"})
            .gives(powder)
            .hint(16),
        closeUp("zoom25", "main3"),

        // The foundry
        scene("main4").leadsTo("main3").onShow(leadsToTheEnding(300ms)),
        closeUp("zoom26", "main4").lying(chisel, "zm26_mc"),
        closeUp("zoom27", "main4").lying(skull18, "zm27_mc"),
        closeUp("zoom28", "main4", "zm28_mc").drop(symbol6, "obj6_hit").gives(key).hint(17),
        closeUp("zoom29", "main4", "zm29_mc")
            .drop(key, "obj19_hit", "hit")
            .hint(24)
            .puzzle(TrackBoard(), {.solved = "puzzlesolved37"})
            .lasts(1)  // the winning push shows the open board at once
            .gives(magnifier),
        closeUp("zoom30", "main4", "zm30_mc").drop(wheel, "obj14_hit").hint(18),
        closeUp("zoom31", "main4", "zm31_mc").click("puzzlesolved22").gives(brush),
        closeUp("zoom32", "main4").lying(hand22, "zm32_mc"),
        closeUp("zoom33", "main4", "zm33_mc")
            .drop(crowbar, "obj9_hit")
            .gives(chain)
            .hint(19)
            .onShow(leadsToTheEnding(300ms)),
        closeUp("zoom34", "main4", "zm34_mc")
            .shownWhen(endingReady)
            .awaits(endingReady)
            .keepsInput()
            .usesUp(chain)
            .usesUp(knife)
            .lasts(150)
            .endsLevel(),
        closeUp("zoom35", "main4"),
        closeUp("zoom36", "main4"),

        innerView("iner1", purse, "in1_mc").click("puzzlesolved23"),
        innerView("iner2", knife, "in2_mc")
            .drop(powder, "obj16_hit")
            .drop(brush, "obj21_hit")
            .lasts(15)
            .hint(20)
            .onShow(leadsToTheEnding(500ms)),
        innerView("iner3", skull18, "in3_mc").drop(skull12, "obj12_hit").gives(skull23).emptied(skull18, skull23.flag),
    };
}

}  // namespace

const std::vector<PanelKey>& panelKeys() {
    static const std::vector<PanelKey> keys{{1, {}}, {2, {3}}, {3, {}}, {4, {2, 5}}, {5, {1}}};
    return keys;
}

Room room() {
    return {.number = 32,
            .saveFile = "zik32.conf",
            .options = {.names = {.reward = "oc"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .rewardsOnScenes = false,
                        .handleTurns = HandleTurns::OnceOpen},
            .screens = screens(),
            .resumes = {{.when = endingReady, .label = "zoom34", .holds = false}}};
}

}  // namespace vantorels::levels::zik::level32
