#include "levels/qo/level03/gadgets.h"

#include <array>
#include <utility>

#include "levels/qo/level03/room.h"

namespace vantorels::levels::qo::level03 {

using stage::Clip;

void callLift(Board& board) {
    board.scope().onClick(board.clip()["oc"], [&board] {
        if (!board.solve()) board.set("zm19panel_clicked");
    });
}

void explainLift(Play& play) {
    const Clip panel = play.clip()["zm19panel"];
    play.scope().on(panel, stage::Pointer::Click, [&play](const stage::PointerEvent& event) {
        if (event.target.name() == "btn") play.unset("zm19panel_clicked");
    });
    play.follow([&play, panel] {
        panel.gotoAndStop(play.is("zm19panel_clicked") && !play.is("puz18_Corrected") ? "s2" : "s1");
    });
}

namespace {

// What the tester shows of one jewel: its reading and the jewel in its place once tested, else the jewel's outline.
void showTest(const Clip& tester, int place, bool tested) {
    const std::string number = std::to_string(place);
    for (const auto& [child, shown] : {std::pair{"reading", tested}, {"tested", tested}, {"asks", !tested}})
        if (const Clip clip = tester.find(child + number)) clip.setVisible(shown);
}

}  // namespace

void testJewels(Play& play) {
    for (int place = 1; const Item& jewel : jewels) {
        const std::string tested = "i" + std::to_string(jewel.id) + "_hit";
        const Clip tester = play.clip();
        const Clip test = play.clip()["a" + std::to_string(place)];
        const auto show = [&play, tester, place, tested] { showTest(tester, place, play.is(tested)); };
        show();
        ++place;
        play.onDrop([&play, &jewel, tested, test, show](const Item& item, const Clip& carried) {
            if (item.id != jewel.id || !play.clip().overlaps(carried)) return false;
            play.lend(item);
            play.set(tested);
            play.enablefalse();
            play.playTo(test, 2, test.frameCount(), [&play, test, show] {
                test.gotoAndStop("s1");
                show();
                play.enabletrue();
                play.settle();
            });
            return true;
        });
    }
}

void showTestsOnCopy(Play& play) {
    if (const Clip tester = play.clip().find("m4zoom37"))
        for (int place = 1; const Item& jewel : jewels)
            showTest(tester, place++, play.is("i" + std::to_string(jewel.id) + "_hit"));
}

void leafThrough(Play& play) {
    static constexpr std::array turned{"paper6_clicked", "paper2_clicked", "paper3_clicked", "paper4_clicked"};
    constexpr int pages = 6;
    const Clip book = play.clip()["iner4mc"];
    const auto frameOf = [book](const char* prefix, int page) { return *book.frameOf(prefix + std::to_string(page)); };

    int& page = play.keep<int>(1);
    play.scope().onClick(book["oc"], [&play, &page, book, frameOf] {
        play.playsound(play.sounds().click);
        const int left = std::exchange(page, page % pages + 1);
        if (left <= std::ssize(turned)) play.set(turned[left - 1]);
        if (left == 1 || left == pages) return book.gotoAndStop(frameOf("s", page));

        play.enablefalse();
        play.playTo(book, frameOf("p", left), frameOf("s", page), [&play, &page, book] {
            play.enabletrue();
            // The last page means nothing to someone who has not seen the showroom's poster.
            if (page != pages || !play.is("clue_saw15")) return;
            book["pencilled"].show();
            play.set("paper5_clicked");
        });
    });
}

}  // namespace vantorels::levels::qo::level03
