// Runs one level alone on a stage, from any saved game, for rules that a walkthrough cannot reach.
#pragma once

#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "levels/common/level.h"
#include "render/image.h"
#include "support/recording_audio.h"
#include "support/temp_folder.h"

namespace vantorels::test {

using namespace std::chrono_literals;

// The first board among a close-up's tasks, as the kind of puzzle that it is. Fails with an exception if it has none.
template <typename Kind>
const Kind& puzzleOf(const levels::Room& room, std::string_view label) {
    const levels::Screen* screen = room.find(label);
    if (!screen) throw std::invalid_argument("no screen " + std::string(label));
    for (const levels::Fixture& fixture : screen->fixtures)
        for (const levels::Phase& phase : fixture.phases)
            if (const auto* solve = std::get_if<levels::Solve>(&phase.task))
                return dynamic_cast<const Kind&>(*solve->puzzle);
    throw std::invalid_argument("no puzzle on " + std::string(label));
}

// How far apart two paintings of the same box are: the mean difference of their colour channels, from 0 to 1.
double apart(const render::Image& one, const render::Image& other);
// How pale a painting is on the whole: the mean of its colour channels, from 0 to 255.
double meanLightness(const render::Image& image);
// How many of a painting's pixels are plainly green, as a right answer's lamp burns.
int greenPixels(const render::Image& image);

// For the pictures of a board that are pieces of one picture, each painted as a whole tile: the least that the inside
// of one, within the tile's rim, stands apart from the other's turned or mirrored, where the two differ most. Below
// `turnedAlike` the two are one piece turned, told apart by nothing but where their marks sit: the eye reads such a
// pair as one square with a rivet and a patch of colour.
double apartTurned(const render::Image& one, const render::Image& other);
constexpr double turnedAlike = 0.15;
// The same, with the light across each painting taken away, so that only its marks and edges are left: two corners of
// one lit picture, told apart by nothing but how pale the light falls on them, count as one piece turned.
double apartTurnedInTheirMarks(const render::Image& one, const render::Image& other);
// The same, for two pieces as the eye takes them in at a glance, fine lines run together into the bands that they make
// and the light over each taken away: two pieces of a ringed lens, above and below its middle, whose rings bow one way
// and the other, count as one piece mirrored unless a mark sets one apart.
double apartTurnedAtAGlance(const render::Image& one, const render::Image& other);

// A line of moves or taps, split at its blanks.
std::vector<std::string> words(const std::string& line);
// The numbers of the places that a walkthrough taps on a board's close-up, in its line
// `LABEL FLAG tap CLIP: n4 n1 ...` and the indented lines that go on from it; empty if it has no such line.
std::vector<int> boardTaps(const std::string& walkthrough, std::string_view label);

// The empty places that a clip shows, at any depth.
std::vector<stage::Clip> showingPlaces(const stage::Clip& clip);

class LevelRig : private levels::LevelHost {
public:
    using Make = std::unique_ptr<levels::LevelContainer> (*)(levels::Room);

    LevelRig(Make make, levels::Room room, movie::Movie movie);
    ~LevelRig() override;  // fails the test if the stage has recorded a fault

    // Starts the level from its file, as far as its title.
    void start();
    // Saves a game on that screen with those flags and items, starts the level and presses Continue.
    void resume(const std::string& label, const levels::Needs& flags = {}, const std::vector<int>& items = {});

    // These act as a finger does, and fail the test if the clip cannot be reached. Paths start at the level clip.
    Point pointOn(std::string_view path) const;
    Point slotOf(int item) const;
    void tap(Point point);
    // Like a finger, it waits a moment for a clip that is not yet alive, such as a way out just after arriving.
    void tap(std::string_view path);
    void use(int item, std::string_view path);
    void turnDials(const std::string& prefix, const std::vector<int>& values);
    // Opens an item's inner view and taps those of its parts in turn, a while apart, leaving the view open. Fails the
    // test if the view does not open.
    void tapInView(int opener, const std::vector<std::string>& parts);
    // Opens an item's inner view, takes what it holds, lets a while pass and closes it again. Fails the test if the
    // view does not open, or is no longer shown when its close button is to be tapped.
    void takeFromView(int opener, std::string_view taken);
    // From that screen, with those flags and only the opener held: takes what its view holds, and fails the test
    // unless the view waited for its close button and the side bar then holds that alone.
    void expectViewKeptUntilClosed(const std::string& from, const levels::Needs& done, int opener,
                                   std::string_view taken, int takenId);
    // From that screen with those flags: makes the taps one after another, a while apart, and fails the test if any
    // of the sounds plays meanwhile.
    void expectSilentTaps(const std::string& label, const levels::Needs& flags, const std::vector<std::string>& paths,
                          const std::vector<std::string>& sounds, stage::Millis between = 2s);
    // Lets the item go on that path, where something else must come first: fails the test unless the drop is refused
    // with the sign that says "this first", and no red that says "not here" is seen for that long from the drop.
    // `meanwhile` looks at the answer as it first shows.
    void expectThisFirst(int item, std::string_view path, const std::function<void()>& meanwhile = {},
                         stage::Millis time = 1s);
    void wait(stage::Millis time = 3s) { stage.advance(time); }
    // For a board that is won by what its tiles show: shows each of the tile's pictures in turn on that one tile, so
    // that all are painted alike, and fails the test for any two that look alike.
    void expectNoTwoPicturesAlike(std::string_view tile, int pictures);
    // For a board whose pictures are pieces of one picture: fails the test for any two whose insides, within the
    // tile's rim, are the same piece turned or mirrored, told apart by nothing but where their marks sit. The eye
    // reads such a pair as one square with a rivet and a patch of colour; each piece holds a mark of its own.
    void expectNoPictureATurnOfAnother(std::string_view tile, int pictures);
    // How much of that area the clip's picture makes, as painted now: the mean difference of the colour channels
    // between the stage painted with the clip and without it, from 0 to 1.
    double paintedShare(const stage::Clip& clip, const Rect& area);
    // That area of the stage, as painted now.
    render::Image paintedArea(const Rect& area);
    // The bubble that shows what comes first, as painted now, the stage at twice its size: the thing that it shows,
    // and where the blue ring about that thing reaches, within the bubble's rim, which is blue too. The ring is empty
    // where none is painted; the test fails if no bubble shows.
    struct PaintedBubble {
        render::Image shown;
        Rect thing;
        Rect ring;
    };
    PaintedBubble paintedBubble();
    // Whether the empty place shown in `clip` is a loose fitting's seat, as the player sees it: a socket as wide as it
    // is tall, for the fitting's face alone, over the ends of a red and a blue wire. The bare outline of a loose
    // button, a round cap over a stub and two wires, reads as a magnifying glass.
    testing::AssertionResult waitsOnAWiredSeat(std::string_view clip);

    stage::Clip operator[](std::string_view path) const { return gameMc[path]; }
    std::string screen() const { return gameMc.label(); }
    bool is(const levels::Needs& flags) const { return level().record().is(flags); }
    std::vector<int> inventory() const { return level().record().inventory(); }
    // Every key of the record that holds true: the flags that are set, whatever their names.
    std::set<std::string> flagsSet() const;
    // Waits that long in short steps, from now: every clip seen meanwhile that glows in that colour, by its path.
    std::set<std::string> glowingOver(movie::Color colour, stage::Millis time);
    int timesPlayed(std::string_view sound) const { return audio.timesPlayed(movie_->sounds.find(sound)->second); }
    // How many copies of that sound loop on now.
    int looping(std::string_view sound) const { return audio.looping(movie_->sounds.find(sound)->second); }
    levels::Level& level() const { return static_cast<levels::Level&>(*level_); }

    stage::Stage stage;
    stage::Clip gameMc;
    RecordingAudio audio;
    TempFolder folder;
    storage::SaveFolder saves{folder.path()};
    std::vector<std::string> calls;  // what the level has asked of its menu and the hub

private:
    std::optional<Point> reachable(std::string_view path) const;
    int totalCoins() const override { return 70; }
    std::string languge() const override { return "english"; }
    bool android() const override { return true; }
    void gameURL() override { calls.emplace_back("gameURL"); }
    void makersHomePage() override { calls.emplace_back("makersHomePage"); }
    void WalkThroughfun(int level) override { calls.push_back("WalkThroughfun " + std::to_string(level)); }
    void rateusFun(int level) override { calls.push_back("rateusFun " + std::to_string(level)); }
    void skippuzzlefun(int puzzle) override { calls.push_back("skippuzzlefun " + std::to_string(puzzle)); }
    void popMcFun() override;
    void More_object(stage::Clip) override { calls.emplace_back("More_object"); }
    void rootcallfunction() override;
    void add_promo1() override { calls.emplace_back("add_promo1"); }
    void add_promo() override { calls.emplace_back("add_promo"); }

    Make make_;
    levels::Room room_;
    movie::MoviePtr movie_;
    stage::Clip root_;
    std::unique_ptr<levels::LevelContainer> level_;
};

}  // namespace vantorels::test
