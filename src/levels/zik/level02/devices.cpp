#include "levels/zik/level02/devices.h"

#include <utility>

#include "levels/common/tasks.h"

namespace vantorels::levels::zik::level02 {
namespace {

using stage::Clip;

void runOnce(Play& play, const Clip& clip) {
    play.playTo(clip, 2, clip.frameCount(),
                [&play, clip] { play.scope().after(200ms, [clip] { clip.gotoAndStop(1); }); });
}

Clip handleIn(const Play& play, int socket) {
    return play.clip()["lever" + std::to_string(socket)];
}

// `full` runs on every stroke that leaves the gauge full.
void pump(Play& play, int socket, stage::Script full) {
    const Gauge& gauge = gauges.at(socket - 1);
    const Clip handle = handleIn(play, socket);
    const Clip level = play.clip()["q" + std::to_string(socket)];
    if (play.is(gauge.flag)) {
        level.gotoAndStop(gauge.full);
        handle.gotoAndStop(gauge.full);
    }
    play.scope().onClick(handle, [&play, &gauge, handle, level, full = std::move(full)] {
        // Held by its catch, the pump takes no stroke, but a pull on it is answered as a thing not ready, and what
        // frees it lights.
        if (!play.is(pumpReleased)) {
            play.answerNotReady(handle, Needs{pumpReleased});
            if (const Clip held = play.clip().find("mcCatch"); held && held.showing())
                pulse(play.scope(), held, wantColour, wantShows);
            return;
        }
        if (level.frame() < gauge.full) {
            handle.gotoAndStop(handle.frame() + 1);
            level.gotoAndStop(level.frame() + 1);
        }
        if (level.frame() == gauge.full) full();
    });
}

}  // namespace

void windOrgan(Play& play, const stage::Script& wound) {
    const Clip drum = play.clip()["lvr"];
    play.scope().onClick(drum["lever"], [drum, wound] {
        drum.gotoAndStop(drum.frame() % organFrames + 1);
        if (drum.frame() == 1 && wound) wound();
    });
}

void workShutter(Play& play) {
    const Clip button = play.clip()["s1"];
    const Clip shutter = play.clip()["s2"];
    play.scope().onClick(button, [&play, button, shutter] {
        if (button.frame() != 1) return;
        play.set("puzzlesolved51");
        runOnce(play, button);
        runOnce(play, shutter);
    });
}

bool shutterIsUp(const Clip& clip) {
    return clip["s1"].frame() >= shutterOpen;
}

void countLeaves(Board& board) {
    int& leafcount = board.keep<int>(0);
    for (int number = 1; number <= leafCount; ++number) {
        const Clip leaf = board.clip()["N" + std::to_string(number)];
        board.scope().onClick(leaf, [&board, &leafcount, leaf] {
            board.playsound(board.sounds().click);
            leaf.gotoAndStop(2);
            board.scope().after(100ms, [leaf] { leaf.gotoAndStop(1); });
            if (++leafcount == leafCount) board.set(pumpReleased);
            if (!board.is(pumpReleased)) board.clip()["mcBuds"].gotoAndStop(leafcount + 1);
        });
    }
    board.follow([&board] {
        if (board.is(pumpReleased)) board.clip()["mcBuds"].gotoAndStop(leafCount + 1);
    });
}

std::function<void(Play&)> pumpAndTake(int socket, Item handle) {
    return [socket, handle](Play& play) {
        const Clip clip = handleIn(play, socket);
        clip.setVisible(!play.is(handle.flag));
        if (socket == 1) play.clip()["mcCatch"].setVisible(!play.is(pumpReleased));
        pump(play, socket, [&play, clip, socket, handle] {
            if (clip.glowing()) return;
            play.set(gauges.at(socket - 1).flag);
            clip.setGlow(stage::Glow{});
            play.offer(clip, handle);
        });
    };
}

void pumpLast(Board& board) {
    pump(board, static_cast<int>(gauges.size()), [&board] { board.solve(); });
}

}  // namespace vantorels::levels::zik::level02
