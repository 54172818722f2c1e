// What plays in place of an advert: five seconds of the city by night, under the game's name.
#include "art/hub/city.h"
#include "art/hub/economy/economy.h"
#include "art/hub/economy/treasure.h"
#include "art/hub/emblem.h"
#include "art/texts.h"
#include "art/ui.h"

namespace vantorels::art::hub {
namespace {

constexpr int seconds = 5;
constexpr int lastFrame = 2 + seconds * movie::framesPerSecond;
constexpr Rect topBar{0, 0, stageWidth, 60};
constexpr Rect bottomBar{0, 420, stageWidth, 60};
constexpr Rect track{40, 446, 680, 8};

ClipArt progress() {
    ClipArt bar(lastFrame);
    bar.window(track).put(Picture().fill(box(track), white.faded(0.16)));
    bar.put(Picture().roller(box(track), gold, 0)).at(Point{-track.w, 0}).move(2, lastFrame, {}, Ease::Linear);
    return bar;
}

}  // namespace

ClipArt placeholderVideo() {
    ClipArt video(lastFrame);
    video.put(cityAtNight()).from(2);
    video.put(quay()).from(2).at(Point{0, 60}).move(2, 60, {}, Ease::QuadOut);
    video.put(wordmark()).from(2).at(Point{400, 118}, 0.6).fadeIn(30, 60);
    video.put(textClip("tagline", around({400, 198}, 480, 36), {.size = 22, .outline = ink}), "tagline")
        .from(2)
        .fadeIn(66, 90);

    video.put(Picture().fill(box(topBar).append(box(bottomBar)), black).add(goldCoin(15), Point{752, 450})).from(2);
    video.put(textClip("watch_to_the_end", topBar.inset(80, 12), {.size = 18}), "txt").from(2);
    video.put(progress()).from(2).synced();
    for (int second = 0; second < seconds; ++second) {
        const int first = 2 + second * movie::framesPerSecond;
        constexpr Rect badge = around({34, 30}, 36);
        video.put(ui::pill(badge).text(std::to_string(seconds - second), badge))
            .during(first, first + movie::framesPerSecond - 1);
    }
    video.put(ui::roundButton(ui::Sign::Close, 44), "btnClose").from(2).at(Point{766, 30});
    return video;
}

}  // namespace vantorels::art::hub
