#include "playtest/drive.h"

#include <istream>
#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "playtest/camera.h"
#include "playtest/level_view.h"
#include "playtest/menus.h"
#include "playtest/words.h"

namespace vantorels::playtest {
namespace {

using Json = nlohmann::ordered_json;

class Driver {
public:
    explicit Driver(Game& game) : game_(game), finger_(game) {}

    Json obey(std::string_view line) {
        const std::vector<std::string> words = split(line);
        const auto is = [&](std::string_view verb, std::size_t arguments) {
            return words.size() == arguments + 1 && words[0] == verb;
        };
        const auto point = [&](int first) {
            return Point{toNumber<double>(words[first]), toNumber<double>(words[first + 1])};
        };

        Json answer{{"ok", true}};
        if (words[0] == "tap" || words[0] == "drag" || words[0] == "hold") settle();
        if (is("open", 1)) {
            Menus(game_, {}).open(LevelName::parse(words[1]));
        } else if (is("tap", 1)) {
            finger_.tap(locate(game_.level(), words[1]).showing() ? game_.level() : game_.hub(), words[1]);
        } else if (is("tap", 2)) {
            finger_.tap(point(1));
        } else if (words.size() >= 5 && words.size() % 2 == 1 && words[0] == "drag") {
            // A stroke through every point in turn, so that a line may bend without the finger lifting.
            finger_.pull(point(1), point(3), 0ms);
            int last = 3;
            for (; last + 2 < static_cast<int>(words.size()); last += 2)
                finger_.slide(point(last), point(last + 2), 0ms);
            finger_.lift(point(last));
        } else if (is("hold", 3)) {
            // The finger stays down while time passes, as on a key that acts only while it is held.
            finger_.pull(point(1), point(1), 0ms);
            game_.pass(Millis{toNumber<std::uint32_t>(words[3])});
            finger_.lift(point(1));
        } else if (is("wait", 1)) {
            game_.pass(Millis{toNumber<std::uint32_t>(words[1])});
        } else if (is("back", 0)) {
            game_.app().back();
        } else if (is("background", 0)) {
            game_.app().background();
        } else if (is("foreground", 0)) {
            game_.app().foreground();
        } else if (words.size() > 1 && words[0] == "shot") {
            // The file's name may hold blanks.
            line.remove_prefix(line.find_first_not_of(blanks, line.find("shot") + words[0].size()));
            shoot(line.substr(0, line.find_last_not_of(blanks) + 1));
        } else if (is("state", 0)) {
            answer.update(state());
        } else {
            throw Failure("'" + std::string(line) + "' is not understood; see playtest drive --help");
        }
        game_.check();
        notice();
        return answer;
    }

private:
    // A finger does not touch a screen in the instant that it appears: its ways out come to life a moment after it,
    // and a tap before then would be lost. So the first touch on a new screen comes no sooner than that moment after
    // the screen was first seen: time that has passed since, waiting or looking, counts.
    void settle() {
        notice();
        if (!std::exchange(fresh_, false)) return;
        const Millis since = game_.stage().now() - seenAt_;
        if (since < settling) game_.pass(settling - since);
    }

    // Whether the level has come to another screen since the last look.
    void notice() {
        const Clip level = game_.level();
        const std::string screen = level ? level.label() : std::string();
        if (screen != seen_) {
            fresh_ = true;
            seenAt_ = game_.stage().now();
        }
        seen_ = screen;
    }

    void shoot(const std::filesystem::path& file) {
        if (!camera_) camera_.emplace(2);
        camera_->shoot(game_.stage(), file);
    }

    Json state() const {
        const Clip level = game_.level();
        return {{"hub", game_.hub().label()},
                {"screen", level ? Json(level.label()) : Json()},
                {"input", (level ? level : game_.hub()).input()},
                {"coins", game_.app().totalCoins()},
                {"inventory", LevelView(game_).inventory()},
                {"clock", game_.stage().now().count()}};
    }

    static constexpr Millis settling{450};

    Game& game_;
    Finger finger_;
    std::optional<Camera> camera_;
    std::string seen_;    // the screen at the end of the last command
    bool fresh_ = false;  // it has not been touched yet
    Millis seenAt_{};     // when it was first seen
};

}  // namespace

void drive(Game& game, std::istream& commands, std::ostream& answers) {
    game.start();
    Driver driver(game);
    for (std::string line; std::getline(commands, line);) {
        Json answer;
        try {
            answer = driver.obey(line);
        } catch (const Failure& failure) {
            answer = {{"ok", false}, {"error", failure.what()}};
        }
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    game.close();
}

}  // namespace vantorels::playtest
