// The real game with no window, on a virtual clock. It can be ended and started again from its files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>

#include "app/app.h"

namespace vantorels::playtest {

using stage::Clip;
using stage::Millis;
using namespace std::chrono_literals;

class Game final : private platform::Device {
public:
    struct Setup {
        std::filesystem::path storage;
        platform::Settings settings;
        std::int64_t epochMillis = 1'700'000'000'000;
        std::uint64_t luck = 0;
        // With one, time passes in slices of a sixtieth of a second, and it is called after each.
        std::function<void(Game&)> afterSlice;
        // Where every touch is written, a line each: the time since the first start, what it was, and where.
        std::ostream* touches = nullptr;
    };

    enum class Touch { Move, Press, Release };

    explicit Game(Setup setup);

    void start();
    void close();  // as closing the window does
    void kill();   // nothing is saved

    // These throw Failure once the app has ended.
    stage::Stage& stage() const;
    app::App& app() const;
    Clip hub() const { return app().hubClip(); }
    Clip level() const { return app().levelClip(); }

    // Hands the pointer to the stage, as the window does.
    void touch(Touch touch, Point point);

    void pass(Millis time);
    // Lets time pass, a timeline frame or so at a time, until the condition holds; false if it never did.
    bool passUntil(const std::function<bool()>& condition, Millis patience);
    // Throws Failure if the stage has recorded a fault since the last look, and ends the app if it has asked to quit.
    void check();
    // Called by every check, and so after all that the player does and all time that passes.
    void watch(std::function<void()> watcher) { watcher_ = std::move(watcher); }

private:
    std::int64_t epochMillis() const override;
    double random() override;
    void openOutside(const std::string&) override {}
    void quit() override { quitting_ = true; }

    void deliverReplies();

    Setup setup_;
    const std::int64_t firstEpochMillis_ = setup_.epochMillis;
    std::mt19937_64 luck_;
    platform::SilentAudio audio_;
    std::unique_ptr<platform::Web> web_;
    storage::SaveFolder saves_;
    platform::Package package_;
    platform::Services services_;
    std::unique_ptr<stage::Stage> stage_;
    std::unique_ptr<app::App> app_;

    std::function<void()> watcher_;
    std::size_t faultsSeen_ = 0;
    bool quitting_ = false;
    bool webStalled_ = false;
};

}  // namespace vantorels::playtest
