#include "playtest/walkthrough.h"

#include <fstream>
#include <span>
#include <sstream>

#include "playtest/words.h"

namespace vantorels::playtest {
namespace {

using Words = std::span<const std::string>;

std::vector<int> numbers(Words words) {
    std::vector<int> all;
    for (const std::string& word : words) all.push_back(toNumber<int>(word));
    return all;
}

void addTaps(Words words, std::vector<Action>& actions) {
    std::string prefix;
    for (const std::string& word : words) {
        if (word.ends_with(':')) {
            prefix = word.substr(0, word.size() - 1) + ".";
            continue;
        }
        const std::size_t star = word.find('*');
        const int times = star == word.npos ? 1 : toNumber<std::uint8_t>(word.substr(star + 1));
        actions.insert(actions.end(), times, Tap{prefix + word.substr(0, star)});
    }
}

void addAction(const std::string& text, std::vector<Action>& actions) {
    const std::vector<std::string> all = split(text);
    if (all.empty()) return;
    const std::string& verb = all.front();
    const Words words = Words(all).subspan(1);

    if (verb == "tap" && !words.empty()) {
        addTaps(words, actions);
    } else if (verb == "use" && words.size() == 2) {
        actions.push_back(Use{numbers(split(words[0], "|")), words[1]});
    } else if (verb == "dials" && words.size() >= 2) {
        const std::size_t colon = words[0].find(':');
        const std::string prefix = colon == text.npos ? "" : words[0].substr(colon + 1);
        // `dials CLIP:k 7 12 by b`: the dials k1, k2 are turned by the buttons b1, b2.
        const bool byButtons = words.size() >= 4 && words.end()[-2] == "by";
        const Words faces = byButtons ? words.subspan(1, words.size() - 3) : words.subspan(1);
        actions.push_back(
            Dials{words[0].substr(0, colon), prefix, numbers(faces), byButtons ? std::string(words.back()) : ""});
    } else if (verb == "drag" && words.size() == 2) {
        actions.push_back(Drag{words[0], words[1]});
    } else if (verb == "drag" && words.size() == 3) {
        actions.push_back(Drag{words[0], Point{toNumber<double>(words[1]), toNumber<double>(words[2])}});
    } else if (verb == "trace" && words.size() >= 2) {
        actions.push_back(Trace{{words.begin(), words.end()}});
    } else if (verb == "wait" && words.size() == 1) {
        actions.push_back(Wait{stage::Millis{toNumber<std::uint32_t>(words[0])}});
    } else if (verb == "await" && words.size() == 2) {
        actions.push_back(AwaitFrame{words[0], toNumber<int>(words[1])});
    } else {
        throw Failure("'" + verb + "' with " + std::to_string(words.size()) + " arguments is no action");
    }
}

struct Entry {
    int line = 0;
    std::string text;
};

bool isVerb(std::string_view word) {
    return word == "tap" || word == "use" || word == "dials" || word == "drag" || word == "trace" || word == "wait" ||
           word == "await";
}

// One entry for each step, without comments and with its further lines joined on.
std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = split(line);
        if (words.empty()) continue;
        if (line.starts_with(words.front()) || entries.empty()) {
            entries.push_back({number, line});
        } else {
            entries.back().text += (isVerb(words.front()) ? " ; " : " ") + line;
        }
    }
    return entries;
}

Step stepOf(const Entry& entry) {
    std::istringstream text(entry.text);
    Step step{.line = entry.line};
    text >> step.screen >> step.flag;
    if (step.flag.empty() || step.flag == ";" || isVerb(step.flag)) throw Failure("a step needs a flag, or '-'");
    if (step.flag == "-") step.flag.clear();
    for (std::string action; std::getline(text, action, ';');) addAction(action, step.actions);
    return step;
}

}  // namespace

Walkthrough parseWalkthrough(std::string_view text) {
    Walkthrough steps;
    for (const Entry& entry : entriesOf(text)) {
        try {
            steps.push_back(stepOf(entry));
        } catch (const Failure& failure) {
            throw Failure("walkthrough line " + std::to_string(entry.line) + ": " + failure.what());
        }
    }
    if (steps.empty()) throw Failure("the walkthrough has no steps");
    return steps;
}

Walkthrough readWalkthrough(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw Failure("cannot read " + file.string());
    return parseWalkthrough((std::ostringstream() << in.rdbuf()).str());
}

}  // namespace vantorels::playtest
