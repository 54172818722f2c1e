// playtest: plays the real game with no window. docs/playtest.md describes it.

#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/bench.h"
#include "playtest/drive.h"
#include "playtest/walk.h"
#include "playtest/words.h"

namespace vantorels::playtest {
namespace {

constexpr const char* driveCommands = R"(Commands, one a line; each is answered with one line of JSON:
  open LEVEL                  tap through the hub to that level's title screen
  tap PATH | tap X Y          PATH is clip names joined by dots
  drag X Y X Y [X Y...]      one stroke through each point in turn
  hold X Y MS                 press there, keep the finger down for MS, and let go
  wait MS                     only this, hold and open let time pass; the first touch on a new screen waits
                              the moment that its ways out take to come to life
  back | background | foreground
  shot FILE                   a PNG, 1600 by 960
  state)";

struct DriveArguments {
    std::filesystem::path data;
    std::filesystem::path settings;
};

struct WalkArguments {
    std::string level;
    WalkOptions options;
    std::string seeds;
    std::filesystem::path walkthrough;
    std::filesystem::path report;
};

struct BenchArguments {
    std::vector<std::string> levels;
    bool verbose = false;
};

int runDrive(const DriveArguments& arguments) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Game game(
        {.storage = arguments.data,
         .settings = arguments.settings.empty() ? platform::Settings{} : platform::readSettings(arguments.settings),
         .epochMillis = std::chrono::duration_cast<Millis>(now).count()});
    drive(game, std::cin, std::cout);
    return 0;
}

void printFailure(const Report& report) {
    std::cerr << report.failure << '\n';
    constexpr std::size_t worthShowing = 3;
    const std::size_t count = report.disturbances.size();
    for (std::size_t index = count - std::min(count, worthShowing); index < count; ++index) {
        std::cerr << "    chaos at " << report.disturbances[index] << '\n';
    }
}

int runSeeds(const LevelName& level, const Walkthrough& steps, const WalkArguments& arguments) {
    const std::vector<std::string> ends = split(arguments.seeds, "-");
    if (ends.size() != 2 || toNumber<int>(ends[0]) > toNumber<int>(ends[1])) {
        throw Failure("--seeds takes a range, such as 1-200");
    }
    int walks = 0;
    int failures = 0;
    WalkOptions options = arguments.options;
    for (std::int64_t seed = toNumber<int>(ends[0]); seed <= toNumber<int>(ends[1]); ++seed, ++walks) {
        options.chaos = seed;
        const Report report = walk(level, steps, options);
        if (report.finished) continue;
        printFailure(report);
        ++failures;
    }
    std::cout << level.text() << ": finished with " << walks - failures << " of " << walks << " seeds\n";
    return failures == 0 ? 0 : 1;
}

int runWalk(const WalkArguments& arguments) {
    const LevelName level = LevelName::parse(arguments.level);
    const Walkthrough steps =
        readWalkthrough(arguments.walkthrough.empty() ? level.walkthroughFile() : arguments.walkthrough);
    if (!arguments.seeds.empty()) return runSeeds(level, steps, arguments);

    const Report report = walk(level, steps, arguments.options);
    if (report.finished) {
        std::cout << level.text() << ": finished\n";
    } else {
        printFailure(report);
    }
    if (!arguments.report.empty() && !(std::ofstream(arguments.report) << report.json() << std::endl)) {
        throw Failure("cannot write " + arguments.report.string());
    }
    return report.finished ? 0 : 1;
}

int runBench(const BenchArguments& arguments) {
    Bench bench(arguments.verbose ? &std::cerr : nullptr);
    for (const std::string& name : arguments.levels) {
        const LevelName level = LevelName::parse(name);
        std::cout << bench.play(level, readWalkthrough(level.walkthroughFile())) << '\n';
    }
    return 0;
}

int run(int argc, char** argv) {
    CLI::App program("Plays the game with no window, on a virtual clock, as a finger would.");
    program.require_subcommand(1);

    DriveArguments driving;
    CLI::App* drive = program.add_subcommand("drive", "Play by hand, with commands from the standard input");
    drive->add_option("--data", driving.data, "The app's storage folder")->required();
    drive->add_option("--settings", driving.settings, "A settings file");
    drive->footer(driveCommands);

    WalkArguments walking;
    WalkOptions& options = walking.options;
    CLI::App* walk = program.add_subcommand("walk", "Play a level's walkthrough from a fresh start");
    walk->add_option("level", walking.level, "Such as zik1 or qo2")->required();
    walk->add_flag("--skip", options.skip, "Press every skip button in place of solving");
    auto* chaos = walk->add_option("--chaos", options.chaos, "Disturb it as players do, from this seed");
    auto* shots = walk->add_option("--shots", options.shots, "Write numbered PNGs into this folder");
    walk->add_option("--shot-scale", options.shotScale, "1 gives 800 by 480")->check(CLI::Range(0.1, 4.0));
    auto* touches = walk->add_option("--touches", options.touches,
                                     "Write every touch into this file, with its time, to play it again in a window");
    auto* report = walk->add_option("--report", walking.report, "Write what was observed into this file, as JSON");
    walk->add_option("--seeds", walking.seeds, "One chaos run for each seed of A-B")
        ->excludes(chaos, shots, report, touches);
    walk->add_option("--walkthrough", walking.walkthrough, "Play this file in place of the level's own");

    BenchArguments benching;
    CLI::App* bench = program.add_subcommand("bench", "Time the painting of a level's walkthrough at 1920 by 1080");
    bench->add_option("level", benching.levels, "Such as zik1 or qo2; several are played in one process")->required();
    bench->add_flag("--verbose", benching.verbose, "List every frame's time on the standard error");

    CLI11_PARSE(program, argc, argv);
    if (*bench) return runBench(benching);
    return *drive ? runDrive(driving) : runWalk(walking);
}

}  // namespace
}  // namespace vantorels::playtest

int main(int argc, char** argv) {
    try {
        return vantorels::playtest::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
