#include "levels/qo/framework/message_art.h"

#include "art/people.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::levels::qo {

using namespace art;

ClipArt messageBox(std::string_view key) {
    const Rect area = around({}, 440, 84);
    const Point face{area.x + 44, 0};
    Picture card;
    card.dropShadow(box(area, 18)).plate(area, gold, 18).solid(box(area.inset(4), 15), paper.lighter(), 1);
    card.ball(face, 34, painted(0x3A4668))
        .within(circle(face, 33), people::bust(people::qo), posed(face + Point{0, 58}, 0.32))
        .stroke(circle(face, 34), gold.base, 2.5);

    ClipArt message(3);
    message.label("s1", 1).label("s2", 2).label("s3", 3);
    message.put(card).on(2);
    message
        .put(textClip(key, {area.x + 88, area.y + 9, 282, area.h - 18}, {.size = 17, .color = ink, .wraps = true}),
             "txt1")
        .on(2);
    message.put(ui::roundButton(ui::Sign::Tick, 46, ui::Emphasis::Primary), "btn")
        .at(Point{area.right() - 37, 0})
        .on(2);
    return message;
}

void say(ScreenArt& screen, const std::string& clip, std::string_view key, Point at) {
    screen.extras().put(messageBox(key), clip).at(at);
}

}  // namespace vantorels::levels::qo
