#include "levels/zik/level24/room.h"

#include <algorithm>
#include <array>

#include "levels/common/statement.h"
#include "levels/puzzles/coupled_dials.h"
#include "levels/zik/level24/puzzles.h"

namespace vantorels::levels::zik::level24 {
namespace {

// Each button turns the one display above it, without a sound.
CoupledDials tinCode() {
    return CoupledDials(
        {.groups = {{1}, {2}, {3}, {4}}, .values = {6, 6, 6, 6}, .start = {1, 1, 1, 1}, .goal = {2, 6, 3, 4}},
        {.button = "b", .dial = "p"});
}

// The pieces of a set, each shown by the child of that name once it has been found.
std::vector<Reward> found(const std::vector<Item>& pieces, const std::vector<std::string>& children) {
    std::vector<Reward> shown;
    for (std::size_t index = 0; index < pieces.size(); ++index) shown.push_back({pieces[index], children[index]});
    return shown;
}

// The toymaker tells his story a picture at a time; the way in opens once he has finished.
Statement toymaker() {
    Statement doorstep = scene("main1");
    doorstep.leadsTo("main2", "puzzlesolved59").with("man");
    for (int page = 1; page < 7; ++page) doorstep.click("", "nxt").lasts(1).sound("");
    doorstep.click("puzzlesolved60", "nxt").lasts(1).sound("");
    doorstep.awaits("puzzlesolved61").restsAt("s2").playsFrom("s3").lasts(45).sets("puzzlesolved68").endsLevel(600ms);
    doorstep.with("door1").click("puzzlesolved59").needs("puzzlesolved60").sound("");
    return doorstep;
}

// Each letter is opened once, and gives the clue paper folded inside it. Emptied, it keeps its slot, and its view stays
// open, until the player closes the view.
struct Letter {
    Item letter;
    Item paper;
    std::string opened;
};

const std::array<Letter, 4> letters{{{letter1, paper1, "puzzlesolved24"},
                                     {letter2, paper2, "puzzlesolved25"},
                                     {letter3, paper3, "puzzlesolved26"},
                                     {letter4, paper4, "puzzlesolved27"}}};

// The fourth paper taken, the four are laid out together, so that the clue they make can't be missed. Input waits
// for them: a tap on the way out, made while the paper flew, would otherwise leave first and lose the holder.
void showsCardsOnceAllTaken(Play& play) {
    play.follow([&play, shown = false]() mutable {
        if (shown || !std::ranges::all_of(letters, [&play](const Letter& each) { return play.is(each.paper.flag); }))
            return;
        shown = true;
        play.enablefalse();
        play.scope().after(400ms, [&play] { play.goTo("iner6"); });
    });
}

std::vector<Screen> screens() {
    const std::string slide = Sounds{}.slide;
    std::vector<Screen> all{
        toymaker(),

        // The shop. Its back door opens on the scene once the joined key has turned in it.
        scene("main2")
            .leadsTo("main1")
            .leadsTo("main3", "puzzlesolved3")
            .with("door4")
            .awaits("i3_hit", "puzzlesolved3"),
        closeUp("zoom1", "main2").marks("puzzlesolved1"),
        closeUp("zoom2", "main2", "puz2")
            .lock({.answer = {6, 10, 6, 10}, .clue = "puzzlesolved1", .solved = "puzzlesolved2", .handle = "lock1"})
            .gives(keyBow, "obj1")
            .hint(1),
        closeUp("zoom3", "main2").lying(keyBit, "obj2"),
        closeUp("zoom4", "main2", "puz4")
            .drop(shopKey, "i3_hit", "hit1")
            .hint(3)
            .jumps({.to = "main2"})
            .closedWhen("i3_hit"),
        closeUp("zoom5", "main2").lying(symbol1, "obj4"),

        // The workshop
        scene("main3").leadsTo("main2").leadsTo("main4", "i13_hit"),
        closeUp("zoom6", "main3").lying(letter1, "obj5"),
        closeUp("zoom7", "main3").lying(letter2, "obj6"),
        closeUp("zoom8", "main3").lying(letter3, "obj7"),
        closeUp("zoom9", "main3", "puz9").click("puzzlesolved4").sound(slide).gives(letter4, "obj8"),
        closeUp("zoom10", "main3", "puz10")
            .lock({.answer = {7, 2, 1, 9}, .clue = "puzzlesolved42", .solved = "puzzlesolved5", .handle = "lock7"})
            .usesUp(paper1)
            .usesUp(paper2)
            .usesUp(paper3)
            .usesUp(paper4)
            .gives(book, "obj9")
            .hint(4),
        // The cabinet opens on a strongbox, which then has the cabinet's place in the workshop.
        closeUp("zoom11", "main3", "puz11")
            .click("puzzlesolved6")
            .sound(slide)
            .jumps({.to = "zoom12"})
            .closedWhen("puzzlesolved6"),
        closeUp("zoom12", "main3", "puz12")
            .lock({.answer = {2, 3, 4, 1}, .clue = "puzzlesolved31", .solved = "puzzlesolved7", .handle = "lock2"})
            .usesUp(book)
            .gives(star1, "obj10")
            .hint(5)
            .shownWhen("puzzlesolved6"),
        closeUp("zoom13", "main3").lying(star2, "obj11"),
        // The toy box stays shut until its toys are put away; then its open lid has the place of its puzzle.
        closeUp("zoom15", "main3", "puz15")
            .puzzle(ToyBox(), {.solved = "puzzlesolved8", .skip = "btnSkip", .video = 1})
            .after(200ms)
            .keepsInput()
            .jumps({.to = "zoom14"})
            .closedWhen("puzzlesolved8"),
        closeUp("zoom14", "main3", "puz14").awaits("puzzlesolved8").gives(star3, "obj12").shownWhen("puzzlesolved8"),
        closeUp("zoom16", "main3", "puz16")
            .sockets({.places = inTurn({star1, star2, star3}, numbered("symbol_hit", 1, 3), "i"),
                      .flag = "puzzlesolved9",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(atticKey, "obj13")
            .hint(6),
        closeUp("zoom17", "main3", "puz17")
            .drop(atticKey, "i13_hit", "hit2")
            .hint(7)
            .jumps({.to = "main3"})
            .closedWhen("i13_hit"),
        closeUp("zoom18", "main3", "puz18").click("puzzlesolved11").sound(slide).gives(codePaper, "obj14"),
        closeUp("zoom19", "main3").lying(symbol2, "obj15"),
        closeUp("zoom20", "main3").lying(symbol3, "obj16"),

        // The attic. The cupboard under the eaves opens on the scene once its key has turned.
        scene("main4").leadsTo("main3").with("door35").awaits("i24_hit", "puzzlesolved50"),
        closeUp("zoom21", "main4", "puz21")
            .puzzle(tinCode(), {.solved = "puzzlesolved12", .clue = "puzzlesolved29"})
            .usesUp(codePaper)
            .sets("puzzlesolved13")
            .hint(8),
        closeUp("zoom22", "main4", "puz22")
            .lock({.answer = {5, 2, 3, 4}, .clue = "puzzlesolved13", .solved = "puzzlesolved14", .handle = "lock4"})
            .gives(ball1, "obj17")
            .hint(9),
        closeUp("zoom23", "main4").lying(ball2, "obj18"),
        closeUp("zoom24", "main4", "puz24")
            .puzzle(HexPath(), {.solved = "puzzlesolved15"})
            .gives(ball3, "obj19")
            .hint(15),
        // The trunk holds a music box, which then has the trunk's place.
        closeUp("zoom26", "main4", "puz26")
            .click("puzzlesolved16")
            .sound(slide)
            .jumps({.to = "zoom27", .once = "puzzlesolved40"})
            .closedWhen("puzzlesolved40"),
        closeUp("zoom27", "main4", "puz27")
            .marks("puzzlesolved40")
            .click("puzzlesolved17")
            .sound(slide)
            .sets("puzzlesolved18")
            .shownWhen("puzzlesolved40"),
        // The wardrobe holds a hatbox, and the hatbox a strongbox, each taking the place of the one before.
        closeUp("zoom28", "main4", "puz28")
            .click("puzzlesolved19")
            .sound(slide)
            .sets("puzzlesolved39")
            .jumps({.to = "zoom29"})
            .closedWhen("puzzlesolved39"),
        closeUp("zoom29", "main4", "puz29")
            .click("puzzlesolved20")
            .sound(slide)
            .sets("puzzlesolved41")
            .jumps({.to = "zoom30"})
            .shownWhen("puzzlesolved39")
            .closedWhen("puzzlesolved41"),
        closeUp("zoom30", "main4", "puz30")
            .lock({.answer = {3, 2, 1, 4}, .clue = "puzzlesolved18", .solved = "puzzlesolved21", .handle = "lock5"})
            .gives(ball4, "obj20")
            .hint(10)
            .shownWhen("puzzlesolved41"),
        closeUp("zoom31", "main4", "puz31")
            .sockets({.places = {{{ball1}, "ball_hit1", "i1"},
                                 {{ball2}, "ball_hit2", "i2"},
                                 {{ball3}, "ball_hit3", "i3"},
                                 {{ball4}, "ball_hit4", "i4"}},
                      .flag = "puzzlesolved22",
                      .animated = false})
            .sound(slide)
            .after(200ms)
            .keepsInput()
            .gives(diamond, "obj21")
            .hint(11),
        closeUp("zoom32", "main4").lying(symbol4, "obj22"),
        closeUp("zoom33", "main4").lying(symbol5, "obj23"),
        closeUp("zoom34", "main4", "puz34")
            .lock({.answer = {2, 1, 3, 4, 5}, .clue = "puzzlesolved57", .solved = "puzzlesolved23", .handle = "lock6"})
            .usesUp(symbol1)
            .usesUp(symbol2)
            .usesUp(symbol3)
            .usesUp(symbol4)
            .usesUp(symbol5)
            .gives(cupboardKey, "obj24")
            .hint(12),
        closeUp("zoom35", "main4", "puz35")
            .drop(cupboardKey, "i24_hit", "hit3")
            .hint(13)
            .jumps({.to = "main4"})
            .closedWhen("i24_hit"),
        closeUp("zoom36", "main4", "puz36")
            .drop(diamond, "i21_hit")
            .gives(jewelBox, "obj29")
            .hint(14)
            .shownWhen("puzzlesolved50"),

        innerView("iner1", keyBow, "key1")
            .drop(keyBit, "i2_hit")
            .gives(shopKey, "obj3")
            .usesUp(keyBow, shopKey.flag)
            .hint(2),
        innerView("iner6", {paper1, paper2, paper3, paper4})
            .onShow(showsFound("clue", found({paper1, paper2, paper3, paper4}, {"obj25", "obj26", "obj27", "obj28"}),
                               "puzzlesolved42")),
        innerView("iner7", codePaper, "cluepaper").click("puzzlesolved28").sound(slide).sets("puzzlesolved29"),
        innerView("iner8", book, "book").click("puzzlesolved30").sound(slide).sets("puzzlesolved31"),
        innerView("iner9", {symbol1, symbol2, symbol3, symbol4, symbol5})
            .onShow(showsFound("clue2",
                               found({symbol1, symbol2, symbol3, symbol4, symbol5},
                                     {"symbol1", "symbol2", "symbol3", "symbol4", "symbol5"}),
                               "puzzlesolved57")),
        // The box opens on what the toymaker has waited for, and Zik takes it back to him on the doorstep.
        innerView("iner14", jewelBox, "jewelbox")
            .click("puzzlesolved61")
            .sound(slide)
            .usesUp(jewelBox)
            .jumps({.to = "main1", .after = 400ms}),
    };
    for (int index = 0; index < std::ssize(letters); ++index) {
        const auto& [letter, paper, opened] = letters.at(index);
        const std::string number = std::to_string(index + 1);
        all.push_back(innerView("iner" + std::to_string(index + 2), letter, "letter" + number)
                          .click(opened)
                          .sound(slide)
                          .gives(paper, "obj" + std::to_string(paper.id))
                          .emptied(letter, paper.flag)
                          .whenDone(showsCardsOnceAllTaken));
    }
    return all;
}

}  // namespace

Room room() {
    return {.number = 24,
            .saveFile = "zik24.conf",
            .options = {.names = {.dial = "q"},
                        .aliases = {{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}},
                        .flyClip = "_tween1",
                        .pause = PauseStyle::OwnPanel,
                        .coinsOnInstructions = true},
            .screens = screens(),
            // The jewel box opened, the way home is under way: a game left before the doorstep is reached, or
            // while the toymaker thanks Zik there, comes back to the doorstep and its ending.
            .resumes = {{.when = "puzzlesolved61", .label = "main1"}}};
}

}  // namespace vantorels::levels::zik::level24
