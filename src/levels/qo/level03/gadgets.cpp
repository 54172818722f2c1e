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

void testJewels(Play& play) {
    for (int place = 1; const Item& jewel : jewels) {
        const std::string tested = "i" + std::to_string(jewel.id) + "_hit";
        const Clip reading = play.clip()["reading" + std::to_string(place)];
        const Clip asks = play.clip()["asks" + std::to_string(place)];
        const Clip shown = play.clip()["tested" + std::to_string(place)];
        const Clip test = play.clip()["a" + std::to_string(place++)];
        const auto show = [&play, tested, reading, asks, shown] {
            reading.setVisible(play.is(tested));
            asks.setVisible(!play.is(tested));
            shown.setVisible(play.is(tested));
        };
        show();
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
