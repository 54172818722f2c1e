#include "levels/zik/level22/puzzles.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "levels/common/play.h"
#include "levels/common/tasks.h"
#include "render/overlap.h"

namespace vantorels::levels::zik::level22 {

using stage::Clip;

namespace {

bool on(const Clip& first, const Clip& second) {
    return render::overlapsByPixel(first, second);
}

}  // namespace

// ---- The swipe maze

namespace {

enum class Way { None, Right, Left, Down, Up };

// One visit's maze. The last pointer position outlives it: it belongs to the maze's description.
class Maze {
public:
    Maze(Board& board, Point& lastPointer)
        : board_(board), clip_(board.clip()), ball_(clip_["ball"]), base_(clip_["base"]), pointer_(lastPointer) {
        for (int piece = 1; piece <= 9; ++piece) pieces_[piece - 1] = clip_[SwipeMaze::pieceName(piece)];
    }

    void arm() {
        stage::Scope& scope = board_.scope();
        scope.onPress(ball_, [this] { press(); });
        scope.on(board_.gameMc(), stage::Pointer::Move, [this](const stage::PointerEvent& event) { moved(event); });
        scope.on(board_.gameMc(), stage::Pointer::Release, [this](const stage::PointerEvent&) {
            if (swiping_) reset();
        });
        scope.everyFrame([this] { frame(); });
    }

private:
    Clip piece(int number) const { return pieces_.at(number - 1); }
    int at(int number) const { return piece(number).frame(); }
    Clip sensor(const char* name) const { return ball_[name]; }

    void press() {
        if (done_) return;
        pressed_ = true;
        pressAt_ = ball_.position();
        if (way_ != Way::None) return;
        swiping_ = true;
        triggers_ = true;
    }

    void moved(const stage::PointerEvent& event) {
        if (done_) return;
        if (triggers_) checkTriggers();
        if (swiping_) step(event.position);
    }

    // A release, a wall or the reset button: no way is in force, and the finger no longer steers.
    void reset() {
        way_ = Way::None;
        swiping_ = false;
    }

    void clear(Way way) {
        if (way_ == way) way_ = Way::None;
    }

    void forEachPiece(const std::function<void(int number, const Clip& piece)>& act) const {
        for (int number = 1; number <= 9; ++number) act(number, piece(number));
    }

    void turn(int by) {
        ball_.setPosition(ball_.position() + Point{45.0 * by, 0});
        forEachPiece([by](int, const Clip& piece) {
            const int count = piece.frameCount();
            piece.gotoAndStop((piece.frame() - 1 + by + count) % count + 1);
        });
        triggers_ = false;
    }

    static void advanceToLast(const Clip& piece) { piece.gotoAndStop(std::min(piece.frame() + 1, piece.frameCount())); }

    void checkTriggers() {
        const Clip toTurn = clip_["w5hit"];
        const Clip counted = clip_["w8hit"];
        const Clip last = clip_["w9hit"];
        const bool right = way_ == Way::Right;
        const bool left = way_ == Way::Left;
        if (right && on(sensor("r1"), toTurn)) {
            turn(1);
        } else if (left && count_ < 6 && on(sensor("l1"), toTurn)) {
            turn(-1);
        } else if (left && count_ > 5 && on(sensor("l1"), toTurn)) {
            forEachPiece(
                [](int number, const Clip& piece) { number == 3 ? piece.gotoAndStop(3) : advanceToLast(piece); });
        } else if (right && on(sensor("r1"), counted)) {
            turn(1);
            ++count_;
        } else if (left && on(sensor("l1"), counted)) {
            turn(-1);
        } else if (right && on(sensor("r1"), last)) {
            forEachPiece([](int number, const Clip& piece) {
                if (number == 2) return piece.gotoAndStop(5);
                if (number == 3 || number == 4 || number == 7) return piece.gotoAndStop(1);
                advanceToLast(piece);
            });
        } else if (left && on(sensor("l1"), last)) {
            turn(-1);
        }
        align();
    }

    // Stop marks on the pieces hold the ball on a piece's line, so that it can turn there.
    void align() {
        struct Row {
            int piece;
            int frameOf;
            int frame;
            const char* sensor;
            Way clears;
            bool alongX;
        };
        static constexpr std::array<Row, 12> rows{{{2, 2, 1, "d1", Way::Down, false},
                                                   {2, 2, 1, "r1", Way::Right, true},
                                                   {6, 2, 2, "r1", Way::Right, true},
                                                   {6, 6, 2, "l1", Way::Left, true},
                                                   {3, 3, 3, "r1", Way::Right, true},
                                                   {3, 3, 3, "l1", Way::Left, true},
                                                   {4, 4, 1, "r1", Way::Right, true},
                                                   {4, 4, 1, "u1", Way::Right, false},
                                                   {7, 7, 1, "l1", Way::Left, true},
                                                   {7, 7, 1, "d1", Way::Down, false},
                                                   {2, 2, 5, "l1", Way::Left, true},
                                                   {2, 2, 5, "u1", Way::Down, false}}};
        const Clip hit = sensor("hit");
        for (const Row& row : rows) {
            const Clip piece = this->piece(row.piece);
            const Clip mark = piece.find(row.sensor);
            if (at(row.frameOf) != row.frame || !mark || !on(hit, piece) || !on(sensor(row.sensor), mark)) continue;
            clear(row.clears);
            Point position = ball_.position();
            (row.alongX ? position.x : position.y) = row.alongX ? piece.position().x : piece.position().y;
            ball_.setPosition(position);
        }
    }

    void step(Point onStage) {
        const Point inLevel = board_.gameMc().fromStage(onStage);
        const Point previous = pointer_;
        pointer_ = {std::trunc(inLevel.x), std::trunc(inLevel.y)};
        const auto word = [](double before, double now, const char* less, const char* more) {
            return before > now ? less : before < now ? more : "none";
        };
        const std::string across = word(previous.x, pointer_.x, "left", "right");
        const std::string down = word(previous.y, pointer_.y, "up", "down");
        if (const Clip text = board_.gameMc().find("xText")) text.setText(across);
        if (const Clip text = board_.gameMc().find("yText")) text.setText(down);
        if (down == "none" && across != "none") way_ = across == "right" ? Way::Right : Way::Left;
        if (across == "none" && down != "none") way_ = down == "down" ? Way::Down : Way::Up;
        if (way_ == Way::None) return;
        if (blocked()) return reset();
        static constexpr double stride = 2;
        const Point by = way_ == Way::Right  ? Point{stride, 0}
                         : way_ == Way::Left ? Point{-stride, 0}
                         : way_ == Way::Down ? Point{0, stride}
                                             : Point{0, -stride};
        ball_.setPosition(ball_.position() + by);
    }

    bool blocked() const {
        const bool gateShut = at(6) != 2;
        const bool thirdShut = at(3) != 3;
        const bool firstShut = at(1) != 1 && at(2) != 1;
        const bool lastShut = at(7) != 1;
        switch (way_) {
            case Way::Right: return !on(sensor("r1"), base_);
            case Way::Left: return !on(sensor("l1"), base_) || (firstShut && on(sensor("l1"), piece(1)));
            case Way::Down:
                return !on(sensor("d1"), base_) || (thirdShut && on(sensor("d1"), piece(3))) ||
                       (gateShut && on(sensor("d1"), piece(6))) || (lastShut && on(ball_, piece(7)));
            case Way::Up:
                return !on(sensor("u1"), base_) || (firstShut && on(sensor("u1"), piece(1))) ||
                       (gateShut && on(sensor("u1"), piece(6))) || (thirdShut && on(sensor("u1"), piece(3))) ||
                       (lastShut && on(ball_, piece(7)));
            case Way::None: return false;
        }
        return false;
    }

    void frame() {
        if (done_ || !pressed_) return;
        if (!on(sensor("hit"), base_)) ball_.setPosition(pressAt_);
        if (!ball_.overlaps(clip_["b_hit"])) return;
        done_ = true;
        reset();
        triggers_ = false;
        board_.solve();
    }

    Board& board_;
    Clip clip_;
    Clip ball_;
    Clip base_;
    std::array<Clip, 9> pieces_;
    Point& pointer_;
    Point pressAt_;
    Way way_ = Way::None;
    bool pressed_ = false;
    bool swiping_ = false;
    bool triggers_ = false;
    bool done_ = false;
    int count_ = 0;
};

}  // namespace

void SwipeMaze::showStart(const Clip& clip) const {
    clip.find("ball").setPosition(MazeTrack::start);
    clip.find("ball").show();
    for (int piece = 1; piece <= 9; ++piece) clip.find(pieceName(piece)).gotoAndStop(1);
}

void SwipeMaze::showGoal(const Clip& clip) const {
    clip.find("ball").hide();
}

void SwipeMaze::play(Board& board) const {
    showStart(board.clip());
    if (board.watches()) return;
    board.keep<Maze>(board, lastPointer_).arm();
}

// ---- The laptop

double DodgeCourse::barY(int frame) {
    return start.y - swing * std::cos(2 * std::numbers::pi * (frame - 1) / period);
}

Rect DodgeCourse::berth(int stretch) {
    // Clear of the post's edge and its outline by as much again as the outline is thick.
    constexpr double clearance = barHalfWidth + 4;
    const double from = stretch == 0 ? screen.x + 8 : bars.at(stretch - 1) + clearance;
    const double to = bars.at(stretch) - clearance;
    return {from, start.y - runnerHalfHeight - 4, to - from, 2 * runnerHalfHeight + 8};
}

namespace {

class Dodge {
public:
    explicit Dodge(Board& board) : board_(board), clip_(board.clip()), runner_(clip_["player"]) {}

    void begin() {
        stage::Scope& scope = board_.scope();
        scope.onPress(key(true), [this] { hold(&left_); });
        scope.onPress(key(false), [this] { hold(&right_); });
        scope.on(board_.gameMc(), stage::Pointer::Release, [this](const stage::PointerEvent&) { letGo(); });
        scope.everyFrame([this] { frame(); });
        restart();
    }

private:
    Clip key(bool left) const { return clip_[LaptopDodge::keyName(left)]; }

    void hold(bool* way) {
        if (won_) return;
        *way = true;
        down_ = true;
        // Taps made in quick succession add up: each moves the boat as far as a lone one.
        nudge_ += DodgeCourse::nudge;
        showKeys();
    }

    // A release ends the hold, though a short tap still moves the boat its few frames.
    void letGo() {
        down_ = false;
        if (nudge_ == 0) release();
    }

    void release() {
        left_ = right_ = false;
        showKeys();
    }

    void showKeys() const {
        key(true).gotoAndStop(left_ ? 2 : 1);
        key(false).gotoAndStop(right_ && !left_ ? 2 : 1);
    }

    void restart() {
        if (won_) return;
        down_ = false;
        nudge_ = 0;
        release();
        runner_.gotoAndStop(1);
        runner_.setPosition(DodgeCourse::start);
        for (int bar = 1; bar <= 4; ++bar) clip_[LaptopDodge::barName(bar)].play();
    }

    void frame() {
        if (won_) return;
        Point at = runner_.position();
        if (left_ && at.x >= DodgeCourse::leftLimit) {
            at.x -= DodgeCourse::speed;
        } else if (right_ && at.x <= DodgeCourse::rightLimit) {
            at.x += DodgeCourse::speed;
        } else if (left_ || right_) {
            nudge_ = 0;
            release();
        }
        if (nudge_ > 0 && --nudge_ == 0 && !down_) release();
        runner_.setPosition(at);
        if (runner_.frame() == 1 && runner_.overlaps(clip_["end"])) {
            won_ = true;
            release();
            board_.solve();
            return;
        }
        for (int bar = 1; bar <= 4; ++bar) {
            const Clip post = clip_[LaptopDodge::barName(bar)];
            if (!on(runner_, post)) continue;
            if (runner_.frame() == 2) return;
            // Every post stops where it stands at the blow, and the one that struck the boat flashes on it, until the
            // run starts again: the crash shows what hit the boat, and where. The posts standing still, the wreck
            // stays in touch with the post, so only the blow itself brings the run start.
            for (int other = 1; other <= 4; ++other) clip_[LaptopDodge::barName(other)].stop();
            flash(post);
            runner_.gotoAndStop(2);
            board_.scope().after(DodgeCourse::again, [this] {
                restart();
                backAtStart();
            });
            return;
        }
    }

    // The wreck is taken back to the start: the boat shows there with a light round it that fades, so that the eye
    // finds it where it went.
    void backAtStart() {
        if (won_) return;
        runner_.setGlow(stage::Glow{.blur = 14});
        board_.scope().after(DodgeCourse::again / 2, [runner = runner_] { runner.setGlow(std::nullopt); });
    }

    void flash(const Clip& post) {
        const auto lit = [post](bool on) {
            post.setGlow(on ? std::optional<stage::Glow>({.color = refusalColour, .blur = 12}) : std::nullopt);
        };
        for (int step = 0; step < 6; ++step)
            board_.scope().after(DodgeCourse::again * step / 6, [lit, step] { lit(step % 2 == 0); });
        board_.scope().after(DodgeCourse::again, [lit] { lit(false); });
    }

    Board& board_;
    Clip clip_;
    Clip runner_;
    bool left_ = false;
    bool right_ = false;
    bool down_ = false;  // a finger is still on a key
    int nudge_ = 0;      // frames that the last press moves the boat whatever
    bool won_ = false;
};

}  // namespace

void LaptopDodge::showGoal(const Clip& clip) const {
    for (int bar = 1; bar <= 4; ++bar) clip.find(barName(bar)).stop();
}

void LaptopDodge::play(Board& board) const {
    if (board.watches()) {
        // The scene's copy stands still: the bars move only while the game is played up close.
        for (int bar = 1; bar <= 4; ++bar) board.clip()[barName(bar)].gotoAndStop(1);
        return;
    }
    board.keep<Dodge>(board).begin();
}

}  // namespace vantorels::levels::zik::level22
