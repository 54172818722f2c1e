#include "levels/common/statement.h"

#include <stdexcept>

#include "levels/common/play.h"

namespace vantorels::levels {
namespace {

class FunctionPuzzle final : public Puzzle {
public:
    explicit FunctionPuzzle(std::function<void(Board&)> play) : play_(std::move(play)) {}
    void play(Board& board) const override { play_(board); }

private:
    std::function<void(Board&)> play_;
};

Statement begin(Screen screen, std::string clip) {
    Statement statement(std::move(screen));
    return clip.empty() ? statement : statement.with(std::move(clip));
}

}  // namespace

Statement& Statement::marks(std::string flag) {
    screen_.marks.push_back(std::move(flag));
    return *this;
}

Statement& Statement::marks(std::string flag, Needs once) {
    screen_.marksOnce.push_back({std::move(flag), std::move(once)});
    return *this;
}

Statement& Statement::reveals(std::string clue, Needs once) {
    screen_.reveals.push_back({std::move(clue), std::move(once)});
    return *this;
}

Statement& Statement::lying(Item item, std::string clip) {
    screen_.lying.push_back({item, std::move(clip)});
    return *this;
}

Statement& Statement::entersSilently() {
    screen_.entersSilently = true;
    return *this;
}

Statement& Statement::broughtUp() {
    screen_.broughtUp = true;
    return *this;
}

Statement& Statement::takenFromScene() {
    if (screen_.kind != Screen::Kind::CloseUp || screen_.lying.empty())
        throw std::invalid_argument(screen_.label + " has nothing lying to be taken from its scene");
    screen_.lyingOnScene = true;
    return *this;
}

Statement& Statement::leadsTo(std::string label, Needs needs) {
    return passage({std::move(label), std::move(needs)});
}

Statement& Statement::passage(Passage passage) {
    screen_.passages.push_back(std::move(passage));
    return *this;
}

Statement& Statement::shownWhen(Needs needs) {
    screen_.shownWhen = std::move(needs);
    return *this;
}

Statement& Statement::opensWhen(Needs needs) {
    screen_.opensWhen = std::move(needs);
    return *this;
}

Statement& Statement::closedWhen(Needs needs) {
    screen_.closedWhen = std::move(needs);
    return *this;
}

Statement& Statement::shows(std::string child, Needs when) {
    screen_.indicators.push_back({std::move(child), std::move(when)});
    return *this;
}

Statement& Statement::hides(std::string child, Needs when) {
    screen_.indicators.push_back({.child = std::move(child), .when = std::move(when), .shown = false});
    return *this;
}

Statement& Statement::onShow(std::function<void(Play&)> script) {
    screen_.script = std::move(script);
    return *this;
}

Statement& Statement::with(std::string clip) {
    screen_.fixtures.push_back({.clip = std::move(clip)});
    return *this;
}

Statement& Statement::click(std::string flag, std::string target) {
    return phase(Click{std::move(flag), std::move(target)});
}

Statement& Statement::press(std::string button, std::string flag) {
    return phase(Click{.flag = std::move(flag), .target = std::move(button), .onPress = true});
}

Statement& Statement::drop(Item item, std::string flag, std::string target) {
    return drop({{item}, std::move(flag), std::move(target)});
}

Statement& Statement::lend(Item item, std::string flag, std::string target) {
    return drop({.items = {item}, .flag = std::move(flag), .target = std::move(target), .lent = true});
}

Statement& Statement::drop(Drop drop) {
    return phase(std::move(drop));
}

Statement& Statement::sockets(Sockets sockets) {
    return phase(std::move(sockets));
}

Statement& Statement::buttons(const Needs& flags, const std::string& part, Millis delay) {
    return sockets({.places = inTurn({}, flags, part), .pressDelay = delay});
}

Statement& Statement::lock(Lock lock) {
    return phase(std::move(lock));
}

Statement& Statement::awaits(Needs condition, std::string flag, Needs alongside) {
    return phase(Await{std::move(flag), std::move(alongside)}).needs(std::move(condition));
}

Statement& Statement::awaitsEachTime(Needs condition) {
    return phase(Await{.again = true}).needs(std::move(condition));
}

Phase& Statement::skipped() {
    const auto* solve = std::get_if<Solve>(&phase().task);
    if (!solve || solve->skip.empty()) throw std::invalid_argument("only a puzzle with a skip button can be skipped");
    return phase();
}

Statement& Statement::markedAtEnd() {
    const Task& task = phase().task;
    const auto* await = std::get_if<Await>(&task);
    const auto* click = std::get_if<Click>(&task);
    if (!(await && !await->flag.empty()) && !(click && !click->flag.empty()))
        throw std::invalid_argument("only a wait or a click with a flag can be marked at its end");
    phase().markedAtEnd = true;
    return *this;
}

Statement& Statement::puzzle(std::function<void(Board&)> play, Solve solve) {
    return puzzle(FunctionPuzzle(std::move(play)), std::move(solve));
}

Statement& Statement::needs(Needs needs) {
    phase().needs = std::move(needs);
    return *this;
}

Statement& Statement::waitsForClue(Needs clue) {
    phase().needs = clue;
    phase().badge = std::move(clue);
    return *this;
}

Statement& Statement::restsAt(std::string label, int frame) {
    phase().rest = {std::move(label), frame};
    return *this;
}

Statement& Statement::playsFrom(std::string label, int frame) {
    phase().playFrom = {std::move(label), frame};
    return *this;
}

Statement& Statement::lasts(int frames) {
    phase().frames = frames;
    return *this;
}

Statement& Statement::after(Millis delay) {
    phase().delay = delay;
    return *this;
}

Statement& Statement::keepsInput() {
    phase().blocksInput = false;
    return *this;
}

Statement& Statement::keepsInputUntilItPlays() {
    phase().liveThroughDelay = true;
    return *this;
}

Statement& Statement::skipKeepsInput() {
    skipped().skipBlocksInput = false;
    return *this;
}

Statement& Statement::skipKeepsInputUntilItPlays() {
    skipped().skipLiveThroughDelay = true;
    return *this;
}

Statement& Statement::sound(std::string name) {
    phase().sound = std::move(name);
    return *this;
}

Statement& Statement::soundAfter(Millis wait) {
    phase().soundAfter = wait;
    return *this;
}

Statement& Statement::whileWaiting(std::function<void(Play&)> script) {
    phase().script = std::move(script);
    return *this;
}

Statement& Statement::repeats(Millis pause) {
    phase().repeats = pause;
    return *this;
}

Statement& Statement::sets(std::string flag) {
    phase().sets.push_back(std::move(flag));
    return *this;
}

Statement& Statement::goesTo(std::string label) {
    phase().goesTo = std::move(label);
    return *this;
}

Statement& Statement::gives(Item item, std::string child) {
    phase().rewards.push_back({item, std::move(child)});
    return *this;
}

Statement& Statement::handsBack(Item worked, Item taken) {
    phase().rewards.push_back({.item = worked, .madeFrom = taken.id});
    return *this;
}

Statement& Statement::usesUp(Item item, Needs when) {
    bool asItPlays = false;
    if (when.empty()) {
        const auto* await = std::get_if<Await>(&phase().task);
        asItPlays = await && await->flag.empty() && !await->again;
        when = phase().done();
    }
    if (when.empty()) throw std::invalid_argument(screen_.label + " uses an item up without a flag that says when");
    screen_.spent.push_back({.item = item, .when = std::move(when), .asItPlays = asItPlays});
    return *this;
}

Statement& Statement::usesUpIfHeld(Item item, Needs when) {
    usesUp(item, std::move(when));
    screen_.spent.back().onlyThen = true;
    return *this;
}

Statement& Statement::emptied(Item container, Needs when) {
    usesUp(container, std::move(when));
    screen_.spent.back().emptied = true;
    return *this;
}

Statement& Statement::usesUpOnClose(Item item) {
    if (screen_.kind != Screen::Kind::InnerView)
        throw std::invalid_argument(screen_.label + " is no inner view, to use an item up as it closes");
    screen_.spent.push_back({.item = item, .onClose = true});
    return *this;
}

Statement& Statement::hint(int number, std::optional<Needs> needs) {
    phase().hintNeeds = std::move(needs);
    for (Phase& earlier : fixture().phases) {
        if (earlier.hint == 0) earlier.hint = number;
    }
    return *this;
}

Statement& Statement::hintSays(HintSign sign) {
    phase().hintSign = sign;
    return *this;
}

Statement& Statement::hintUntil(Needs needless) {
    phase().hintUntil = std::move(needless);
    return *this;
}

Statement& Statement::hintAfterwards(Needs needless) {
    phase().hintAfterwards = std::move(needless);
    return *this;
}

Statement& Statement::endsAt(std::string label, int frame) {
    fixture().last = {std::move(label), frame};
    return *this;
}

Statement& Statement::whenDone(std::function<void(Play&)> script) {
    fixture().script = std::move(script);
    return *this;
}

Statement& Statement::jumps(Jump jump) {
    fixture().jump = std::move(jump);
    return *this;
}

Statement& Statement::endsLevelAfterPlay(Millis wait) {
    fixture().playsOnUntilTheEnd = true;
    return endsLevel(wait);
}

Statement& Statement::endsLevel(Millis wait) {
    fixture().endsLevel = wait;
    return *this;
}

Statement& Statement::offeredOnScene() {
    fixture().offeredOnScene = true;
    return *this;
}

Statement& Statement::phase(Task task) {
    fixture().phases.push_back({.task = std::move(task)});
    return *this;
}

Fixture& Statement::fixture() {
    if (screen_.fixtures.empty()) throw std::invalid_argument(screen_.label + " names no clip");
    return screen_.fixtures.back();
}

Phase& Statement::phase() {
    if (fixture().phases.empty()) throw std::invalid_argument(fixture().clip + " has no task yet");
    return fixture().phases.back();
}

Statement scene(std::string label, std::string back) {
    return Statement({.kind = Screen::Kind::Scene, .label = std::move(label), .back = std::move(back)});
}

Statement closeUp(std::string label, std::string back, std::string clip) {
    return begin({.kind = Screen::Kind::CloseUp, .label = std::move(label), .back = std::move(back)}, std::move(clip));
}

Statement innerView(std::string label, Item opener, std::string clip) {
    return innerView(std::move(label), {opener}, std::move(clip));
}

Statement innerView(std::string label, std::initializer_list<Item> openers, std::string clip) {
    return begin({.kind = Screen::Kind::InnerView, .label = std::move(label), .openers = openers}, std::move(clip));
}

std::vector<Socket> inTurn(const std::vector<Item>& items, const Needs& flags, const std::string& part) {
    std::vector<Socket> sockets;
    for (const std::string& flag : flags.flags)
        sockets.push_back({items, flag, part + std::to_string(sockets.size() + 1)});
    return sockets;
}

void ShowsFound::operator()(Play& play) const {
    bool all = true;
    for (const Reward& piece : pieces) {
        play.clip()[clip][piece.child].setVisible(play.is(piece.item.flag));
        all = all && play.is(piece.item.flag);
    }
    if (all) play.set(allSeen);
}

ShowsFound showsFound(std::string clip, std::vector<Reward> pieces, std::string allSeen) {
    return {std::move(clip), std::move(pieces), std::move(allSeen)};
}

Needs numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    Needs all;
    for (int number = first; number <= last; ++number) all.flags.push_back(prefix + std::to_string(number) + suffix);
    return all;
}

}  // namespace vantorels::levels
