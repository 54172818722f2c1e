// The two mechanisms of the studio that no other level has: the sorting machine of the props room, whose chutes drop
// their pieces into a hole that feeds a turning ring of sockets, and the counter panel of the gallery.
#pragma once

#include "levels/common/play.h"
#include "levels/common/puzzle.h"
#include "levels/puzzles/layout.h"

namespace vantorels::levels::qo::level10 {

// Four chute segments, each turned by its button through its positions; a piece falls into the hole when the
// segments stand in its release setting, and goes from the hole into the socket that the hole feeds when they stand
// in the fill setting and that socket is the empty one of the piece's kind. A ring button moves every socket's
// contents one place on. Each showing starts afresh, but until then the machine stands as it was left: the scene's copy
// shows it so, and the close-up is seen turning back to the start as it opens.
struct ChuteRules {
    struct Release {
        std::vector<int> setting;  // by segment; 0 for any
        int piece = 0;             // 2 to 7, as the hole shows it
    };
    static constexpr int emptyHole = 1;
    static constexpr int sockets = 6;

    std::vector<int> positions;  // of each segment
    std::vector<Release> releases;
    std::vector<int> fill;    // the setting in which the hole empties into the fed socket
    std::vector<int> kindOf;  // of each piece 2 to 7, at index piece - 2: the socket kind it fills
    int fed = sockets;        // the socket that the hole feeds

    struct State {
        std::vector<int> segments;  // positions from 1
        std::vector<bool> fallen;   // by release
        int hole = emptyHole;
        std::vector<int> ring;  // by socket: its kind 1 to 6 while empty, kind + 6 once filled

        bool operator==(const State&) const = default;
    };

    State start() const;
    // What a press on a segment lets fall: the index of the release, if any.
    std::optional<int> released(const State& state) const;
    // Each returns false if nothing changes.
    bool turnSegment(State& state, int segment) const;
    bool drop(State& state) const;
    bool fillFromHole(State& state) const;
    // The segment over which a release's piece waits, from 1: the last that its setting names.
    int chuteOf(int release) const;
    // Whether a tap on the hole would put its piece away now.
    bool canFill(const State& state) const;
    void turnRing(State& state) const;
    bool solved(const State& state) const;
    // The step that the hint shows, from 1: for each release in turn, 2k - 1 lets its piece fall and 2k puts it into
    // its socket. A piece in the hole is always the next to put away.
    int hintStep(const State& state) const;
};

class ChuteMachine final : public Puzzle {
public:
    ChuteMachine(ChuteRules rules, int hint) : rules_(std::move(rules)), hint_(hint) {}

    const ChuteRules& rules() const { return rules_; }
    int hint() const { return hint_; }
    // The chart's row for each release, and below them the row of the fill setting; each lights when it is the answer.
    std::string rule(int row) const { return "rule" + std::to_string(row); }
    int fillRow() const { return static_cast<int>(rules_.releases.size()) + 1; }
    static std::string button(int segment) { return "b" + std::to_string(segment); }
    static std::string segment(int segment) { return "w" + std::to_string(segment); }
    static std::string piece(int release) { return "h" + std::to_string(release); }
    static std::string socket(int socket) { return "n" + std::to_string(socket); }
    static constexpr const char* hole = "hole";
    // Lit while a press would act: round the segment under a piece that its setting now lets fall, that piece, and
    // the hole while it can put its piece away. The segment's and the hole's carry the tap cue.
    static std::string segmentReady(int segment) { return "wready" + std::to_string(segment); }
    static std::string pieceReady(int release) { return "hready" + std::to_string(release); }
    static constexpr const char* holeReady = "holeready";
    static constexpr const char* ringButton = "r1";
    static constexpr Millis ringTurn = 500ms;  // the sockets' slide to the next place, with input off

    void showStart(const stage::Clip& clip) const override { show(clip, rules_.start()); }
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void show(const stage::Clip& clip, const ChuteRules::State& state) const;
    void showReady(const stage::Clip& clip, const ChuteRules::State& state) const;
    // How the machine was left, for this stretch of play.
    ChuteRules::State left(Play& play) const;
    void leave(Play& play, const ChuteRules::State& state) const;
    void turnBack(Board& board, const ChuteRules::State& was) const;
    // Says why the hole keeps its piece: the segments are off the fill setting, or the socket at the pipe is not
    // the piece's.
    void keepsPiece(Board& board, const ChuteRules::State& state) const;

    ChuteRules rules_;
    int hint_;
};

// Five counters, each stepped on by the button below it; once they read the goal, two buttons light up, and the
// panel opens when both have been pressed. Nothing of it outlasts the showing, so the button flags are cleared as it
// is set out.
struct CounterRules {
    std::vector<int> values;  // how many faces each counter has
    Layout goal;
    std::vector<std::string> buttonFlags;  // for the buttons of the second stage
};

class CounterPanel final : public Puzzle {
public:
    explicit CounterPanel(CounterRules rules) : rules_(std::move(rules)) {}

    const CounterRules& rules() const { return rules_; }
    static std::string counter(int counter) { return "n" + std::to_string(counter); }
    static std::string stepper(int counter) { return "s" + std::to_string(counter); }
    static std::string button(int button) { return "btn" + std::to_string(button); }
    static constexpr const char* secondStage = "stage2";  // frame 1 dark, frame 2 lit once the counters read right
    static constexpr Millis checkDelay = 300ms;           // from a press to the reading of the counters
    // From the second button to the opening, with input off; a skip opens the panel at once.
    static constexpr Millis openingWait = 1000ms;

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    CounterRules rules_;
};

// A window that shows one symbol at a time, stepped through with a forward and a back button; OK confirms the
// symbol shown as the next of the answer and lights its lamp. A wrong one puts every lamp out and starts again, and
// the last one counts only once the clue is found: until then it lights nothing, and the next OK starts again.
struct SelectorRules {
    int faces = 0;
    std::vector<int> answer;  // faces, from 1; a lamp for each face
};

class Selector final : public Puzzle {
public:
    explicit Selector(SelectorRules rules) : rules_(std::move(rules)) {}

    const SelectorRules& rules() const { return rules_; }
    static constexpr const char* window = "glass";
    static constexpr const char* forward = "fwdbtn";
    static constexpr const char* back = "bwdbtn";
    static constexpr const char* ok = "okbtn";
    static std::string lamp(int face) { return "l" + std::to_string(face); }  // frame 1 dark, frame 2 lit
    // forward and back: frame 1 ready, frame 2 dimmed at the end it cannot pass

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;

private:
    void showFace(const stage::Clip& clip, int face) const;

    SelectorRules rules_;
};

}  // namespace vantorels::levels::qo::level10
