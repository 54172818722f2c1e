// The gantry crane of the quarry yard: twelve numbered blocks in a row of twelve bays, and a carriage with two
// grabbers side by side that steps along above them. Lowered over two full bays, the grabbers take the blocks, or
// trade the ones they carry for them; lowered over two empty bays, they set their blocks down.
#pragma once

#include <array>
#include <string>

#include "levels/common/puzzle.h"

namespace vantorels::levels::zik::level10 {

class CraneYard {
public:
    static constexpr int bays = 12;
    static constexpr int stops = bays - 1;  // at stop k the grabbers hang over bays k + 1 and k + 2
    static constexpr int none = 13;         // the frame of an empty bay or grabber
    static constexpr std::array<int, bays> goal{1, 4, 10, 9, 2, 5, 6, 8, 11, 3, 12, 7};

    // Bay k holds block k, the grabbers are empty, and the carriage is down over the first two bays.
    CraneYard();

    int bay(int number) const { return bays_.at(number - 1); }
    int held(int grabber) const { return held_.at(grabber - 1); }
    int stop() const { return stop_; }
    bool lowered() const { return lowered_; }
    bool solved() const;

    // Each returns whether the carriage moved. One that is down sets down first whatever fits the bays below it.
    bool left();
    bool right();
    // Lowers a raised carriage and grabs: it stays down if the bays below were both empty and it has set its blocks
    // down there, and goes up again otherwise. A lowered one grabs and goes up.
    void lowerOrRaise();

private:
    // Returns whether both bays below were empty.
    bool grab();
    void release();

    std::array<int, bays> bays_{};
    std::array<int, 2> held_{none, none};
    int stop_ = 0;
    bool lowered_ = true;
};

class Crane final : public Puzzle {
public:
    // Where the carriage hangs in the crane's clip.
    static Point carriageAt(int stop, bool lowered);
    static std::string bayName(int bay) { return "q" + std::to_string(bay); }
    static std::string grabberName(int grabber) { return "h" + std::to_string(grabber); }
    static constexpr const char* carriage = "hold_mc";
    static constexpr const char* leftButton = "left_arrw";
    static constexpr const char* rightButton = "right_arrw";
    static constexpr const char* moveButton = "move_arrw";
    // The lines that fall from the raised grabbers onto the two blocks below them.
    static constexpr const char* plumb = "plumb";

    static constexpr double pitch = 36;  // from bay to bay
    static constexpr double lift = 62;   // how far the carriage rises
    static constexpr Point home{-180, 26};
    // The middle of a bay's block, and where a grabber hangs from the carriage.
    static Point bayAt(int bay) { return {home.x - pitch / 2 + pitch * (bay - 1), home.y + 44}; }
    static Point grabberAt(int grabber) { return {pitch * (grabber - 1.5), 0}; }

    void showStart(const stage::Clip& clip) const override;
    void showGoal(const stage::Clip& clip) const override;
    void play(Board& board) const override;
};

}  // namespace vantorels::levels::zik::level10
