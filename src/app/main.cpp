// The game in a window.
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "platform/curl_web.h"
#include "platform/main_loop.h"
#include "platform/speakers.h"

namespace {

using namespace vantorels;

struct Options {
    std::string data;
    std::string settings;
    bool fullscreen = false;
};

void play(const Options& options) {
    using namespace platform;
    const Settings settings = options.settings.empty() ? readDefaultSettings() : readSettings(options.settings);
    const Package package = Package::besideProgram();
    Window window({.title = "Vantorels", .fullscreen = options.fullscreen});

    storage::SaveFolder saves(options.data.empty() ? defaultStorageFolder() : std::filesystem::path(options.data));
    DesktopDevice device;
    const std::unique_ptr<Audio> audio = openSpeakers();
    const std::unique_ptr<Web> web = makeCurlWeb();
    const Services services{device, *audio, *web, saves, settings, package};

    stage::Stage stage;
    app::App game(stage, services);
    const Lifecycle lifecycle{.back = [&] { game.back(); },
                              .background = [&] { game.background(); },
                              .foreground = [&] { game.foreground(); },
                              .close = [&] { game.close(); }};
    MainLoop(window, stage, *web, device, lifecycle).run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Vantorels, a detective escape-room game. Play with the mouse; Escape is the back key.",
                     "vantorels");
    command.set_version_flag("--version", "vantorels " VERSION);
    command.add_option("--data", options.data, "Keep saved games here (default: ~/.local/share/vantorels)")
        ->type_name("DIR");
    command
        .add_option("--settings", options.settings,
                    "Read this settings file (default: ~/.config/vantorels/settings.json)")
        ->type_name("FILE");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    CLI11_PARSE(command, argc, argv);

    try {
        play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vantorels: " << error.what() << '\n';
        return 1;
    }
}
