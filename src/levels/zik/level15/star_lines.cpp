#include "levels/zik/level15/star_lines.h"

#include <algorithm>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level15 {
namespace {

constexpr movie::Color lineColor = movie::rgb(0xFF0000);
constexpr stage::Glow lineGlow{.color = movie::rgb(0x33CCFF), .blur = 9};

Point studAt(const stage::Clip& board, int index) {
    const stage::Clip clip = board.find(StarLines::studName(index));
    return board.find(StarLines::ink).fromStage(clip.positionOnStage());
}

void light(const stage::Clip& board, const std::vector<int>& stroke) {
    for (int index = 1; index <= StrokeRules::studs; ++index)
        board.find(StarLines::studName(index)).gotoAndStop(std::ranges::count(stroke, index) > 0 ? 2 : 1);
}

// The joined segments, and the loose one to the finger if it is down.
void draw(const stage::Clip& board, const std::vector<int>& stroke, std::optional<Point> finger = {}) {
    const stage::Clip ink = board.find(StarLines::ink);
    ink.clearLines();
    for (std::size_t place = 1; place < stroke.size(); ++place)
        ink.drawLine(studAt(board, stroke[place - 1]), studAt(board, stroke[place]), lineColor, StarLines::width);
    if (finger && !stroke.empty())
        ink.drawLine(studAt(board, stroke.back()), ink.fromStage(*finger), lineColor, StarLines::width);
    ink.setGlow(lineGlow);
}

}  // namespace

bool StrokeRules::joins(const std::vector<int>& stroke, int stud) const {
    if (std::ranges::count(stroke, stud) == 0) return true;
    return stud == 1 && stroke.size() == 7;
}

bool StrokeRules::accepted(const std::vector<int>& stroke) const {
    if (stroke.size() < 7) return false;
    int right = 0;
    for (std::size_t place = 0; place < answer.size(); ++place)
        right += place < stroke.size() && stroke[place] == answer[place];
    return right >= std::ssize(answer) - 1;
}

void StarLines::showStart(const stage::Clip& clip) const {
    light(clip, {});
    draw(clip, {});
}

void StarLines::showGoal(const stage::Clip& clip) const {
    light(clip, rules_.answer);
    draw(clip, rules_.answer);
}

void StarLines::play(Board& board) const {
    struct Stroke {
        std::vector<int> studs;
        bool down = false;
    };
    Stroke& stroke = board.keep<Stroke>();
    const stage::Clip clip = board.clip();
    showStart(clip);

    // A stroke that ends without the star is wiped, and says so: the board and the studs it had joined flash red.
    const auto wipe = [&board, clip, &stroke] {
        const bool refused = stroke.down && !stroke.studs.empty();
        stroke.down = false;
        light(clip, {});
        draw(clip, {});
        if (refused) {
            board.refuse(clip[field]);
            for (const int index : stroke.studs) pulse(board.scope(), clip[studName(index)], refusalColour);
        }
        stroke.studs.clear();
    };
    // The finger joins every stud that it is over and may join, the lowest number first.
    const auto follow = [this, &board, clip, &stroke, wipe](Point finger) {
        if (!stroke.down) return;
        if (!clip[field].bounds().contains(finger)) return wipe();
        for (int index = 1; index <= StrokeRules::studs; ++index) {
            if (!clip[studName(index)].bounds().contains(finger) || !rules_.joins(stroke.studs, index)) continue;
            stroke.studs.push_back(index);
            board.playsound(board.sounds().click);
            if (rules_.accepted(stroke.studs) && board.clueFound()) {
                stroke.down = false;
                board.solve();
                return;
            }
        }
        light(clip, stroke.studs);
        draw(clip, stroke.studs, finger);
    };
    for (int index = 1; index <= StrokeRules::studs; ++index) {
        board.scope().on(clip[studName(index)], stage::Pointer::Press,
                         [&stroke, follow](const stage::PointerEvent& event) {
                             stroke.studs.clear();
                             stroke.down = true;
                             follow(event.position);
                         });
    }
    const stage::Clip level = board.gameMc();
    board.scope().on(level, stage::Pointer::Move,
                     [follow](const stage::PointerEvent& event) { follow(event.position); });
    board.scope().on(level, stage::Pointer::Release, [wipe](const stage::PointerEvent&) { wipe(); });
    board.scope().on(level, stage::Pointer::Leave, [wipe](const stage::PointerEvent&) { wipe(); });
}

}  // namespace vantorels::levels::zik::level15
