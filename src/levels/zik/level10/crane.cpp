#include "levels/zik/level10/crane.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "levels/common/play.h"

namespace vantorels::levels::zik::level10 {

CraneYard::CraneYard() {
    std::iota(bays_.begin(), bays_.end(), 1);
}

bool CraneYard::solved() const {
    return bays_ == goal && held_ == std::array{none, none};
}

bool CraneYard::left() {
    if (stop_ == 0) return false;
    if (lowered_) release();
    --stop_;
    return true;
}

bool CraneYard::right() {
    if (stop_ == stops - 1) return false;
    if (lowered_) release();
    ++stop_;
    return true;
}

void CraneYard::lowerOrRaise() {
    if (lowered_) {
        grab();
        lowered_ = false;
        return;
    }
    if (grab()) {
        release();
        return;
    }
    lowered_ = false;
}

bool CraneYard::grab() {
    lowered_ = true;
    bool bothEmpty = true;
    for (int grabber = 0; grabber < 2; ++grabber) {
        int& below = bays_[stop_ + grabber];
        if (below == none) continue;
        bothEmpty = false;
        std::swap(below, held_[grabber]);
    }
    return bothEmpty;
}

void CraneYard::release() {
    for (int grabber = 0; grabber < 2; ++grabber) {
        int& below = bays_[stop_ + grabber];
        if (below == none && held_[grabber] != none) below = std::exchange(held_[grabber], none);
    }
}

Point Crane::carriageAt(int stop, bool lowered) {
    return home + Point{pitch * stop, lowered ? 0 : -lift};
}

void Crane::showStart(const stage::Clip& clip) const {
    const CraneYard start;
    for (int bay = 1; bay <= CraneYard::bays; ++bay) clip[bayName(bay)].gotoAndStop(start.bay(bay));
    for (int grabber = 1; grabber <= 2; ++grabber) clip[carriage][grabberName(grabber)].gotoAndStop(CraneYard::none);
    clip[carriage].setPosition(carriageAt(0, true));
    clip[carriage][plumb].setVisible(false);
}

void Crane::showGoal(const stage::Clip& clip) const {
    for (int bay = 1; bay <= CraneYard::bays; ++bay) clip[bayName(bay)].gotoAndStop(CraneYard::goal.at(bay - 1));
    for (int grabber = 1; grabber <= 2; ++grabber) clip[carriage][grabberName(grabber)].gotoAndStop(CraneYard::none);
}

namespace {

constexpr Millis stepTime = 300ms;
constexpr Millis dropTime = 250ms;

struct Working {
    CraneYard yard;
    bool armsLive = true;  // the arrows answer, but not while a lowering is under way
};

void showBlocks(const stage::Clip& clip, const CraneYard& yard) {
    for (int bay = 1; bay <= CraneYard::bays; ++bay) clip[Crane::bayName(bay)].gotoAndStop(yard.bay(bay));
    for (int grabber = 1; grabber <= 2; ++grabber)
        clip[Crane::carriage][Crane::grabberName(grabber)].gotoAndStop(yard.held(grabber));
}

void glide(Board& board, const CraneYard& yard, Millis time, stage::Script done = {}) {
    const stage::Clip plumb = board.clip()[Crane::carriage][Crane::plumb];
    board.scope().tween(
        board.clip()[Crane::carriage],
        {.position = Crane::carriageAt(yard.stop(), yard.lowered()), .time = time, .ease = Ease::QuadOut},
        [plumb, raised = !yard.lowered(), done = std::move(done)] {
            plumb.setVisible(raised);
            if (done) done();
        });
}

}  // namespace

void Crane::play(Board& board) const {
    Working& work = board.keep<Working>();
    const stage::Clip clip = board.clip();
    showStart(clip);
    const auto test = [&board, &work] {
        if (work.yard.solved()) board.solve();
    };
    const auto step = [&board, &work, clip, test](bool rightwards) {
        if (!work.armsLive) return;
        const bool moved = rightwards ? work.yard.right() : work.yard.left();
        if (!moved) {
            test();
            return;
        }
        showBlocks(clip, work.yard);
        test();
        glide(board, work.yard, stepTime, test);
    };
    board.scope().onPress(clip[leftButton], [step] { step(false); });
    board.scope().onPress(clip[rightButton], [step] { step(true); });
    board.scope().onPress(clip[moveButton], [&board, &work, clip, test] {
        board.enablefalse();
        work.armsLive = false;
        const bool wasLowered = work.yard.lowered();
        work.yard.lowerOrRaise();
        const CraneYard after = work.yard;
        const auto rise = [&board, &work, clip, after, test] {
            showBlocks(clip, after);
            glide(board, after, stepTime, [&board, &work, test] {
                work.armsLive = true;
                board.enabletrue();
                test();
            });
        };
        if (wasLowered) {
            rise();
            return;
        }
        // Down first, then the blocks change hands at the bottom.
        clip[carriage][plumb].setVisible(false);
        board.scope().tween(clip[carriage], {.position = carriageAt(after.stop(), true), .time = dropTime},
                            [&board, &work, clip, after, rise, test] {
                                showBlocks(clip, after);
                                if (!after.lowered()) {
                                    board.scope().after(200ms, rise);
                                    return;
                                }
                                work.armsLive = true;
                                board.enabletrue();
                                test();
                            });
    });
}

}  // namespace vantorels::levels::zik::level10
