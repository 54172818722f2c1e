#include "art/menus/policeman.h"

#include "art/people.h"

namespace vantorels::art::menus {
namespace {

using people::Mood;
using people::Stance;

constexpr double size = 0.82;
constexpr int strideFrames = 5;
constexpr int strides = 4;
constexpr int arrived = 2 + strides * strideFrames;
constexpr int hasLooked = arrived + 26;
constexpr int frames = hasLooked + 8;

Picture officer(Stance stance, Mood mood, const Picture& held = {}) {
    return people::figure(people::policeman,
                          {.stance = stance, .mood = mood, .facing = people::Facing::Left, .held = held});
}

// He lands with a little give in his knees.
void putSettling(ClipArt& clip, const Picture& picture, int first, int last) {
    clip.put(picture)
        .during(first, last)
        .at(Pose{.scaleX = size * 1.03, .scaleY = size * 0.96})
        .move(first, first + 7, posed({}, size), Ease::BackOut);
}

}  // namespace

ClipArt policeman() {
    constexpr double strideLength = 68;
    ClipArt clip(frames);

    Layer run =
        clip.put(officer(Stance::Running, Mood::Stern)).until(arrived - 1).at(Point{strides * strideLength, 0}, size);
    for (int stride = 0; stride < strides; ++stride) {
        const int start = 2 + stride * strideFrames;
        const double landing = (strides - stride - 1) * strideLength;
        run.move(start, start + 3, posed({landing + strideLength * 0.4, -12}, size, 3), Ease::Linear)
            .move(start + 3, start + strideFrames, posed({landing, 0}, size), Ease::Linear);
    }

    const Picture lantern = Picture().glow(around({}, 380), lamplight.faded(0.7)).add(icon("old-lantern", gold));
    putSettling(clip, officer(Stance::Holding, Mood::Stern, lantern), arrived, hasLooked - 1);
    putSettling(clip, officer(Stance::Pointing, Mood::Happy), hasLooked, frames);
    return clip.stopAt(frames);
}

}  // namespace vantorels::art::menus
