#include "levels/level_rig.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "levels/common/tasks.h"
#include "render/painter.h"

namespace vantorels::test {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;) all.push_back(word);
    return all;
}

std::vector<stage::Clip> showingPlaces(const stage::Clip& clip) {
    std::vector<stage::Clip> places;
    const std::function<void(const stage::Clip&)> find = [&](const stage::Clip& within) {
        for (const stage::Clip& child : within.children()) {
            if (child.name() == levels::emptyPlaceName && child.showing()) places.push_back(child);
            find(child);
        }
    };
    find(clip);
    return places;
}

std::vector<int> boardTaps(const std::string& walkthrough, std::string_view label) {
    std::ifstream file(walkthrough);
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> step = words(line);
        if (step.size() > 3 && step[0] == label && step[2] == "tap") {
            std::vector<int> taps;
            // A long line goes on in the indented lines below it.
            for (std::string more = line.substr(line.find(':') + 1);;) {
                for (const std::string& tap : words(more)) taps.push_back(std::stoi(tap.substr(1)));
                if (file.peek() != ' ' || !std::getline(file, more)) break;
            }
            return taps;
        }
    }
    return {};
}

LevelRig::LevelRig(Make make, levels::Room room, movie::Movie movie)
    : make_(make), room_(std::move(room)), movie_(std::make_shared<movie::Movie>(std::move(movie))) {}

LevelRig::~LevelRig() {
    EXPECT_THAT(stage.faults(), testing::IsEmpty());
}

std::set<std::string> LevelRig::flagsSet() const {
    std::set<std::string> flags;
    for (const auto& [key, value] : level().record().data())
        if (value.boolean().value_or(false)) flags.insert(key);
    return flags;
}

std::set<std::string> LevelRig::glowingOver(movie::Color colour, stage::Millis time) {
    std::set<std::string> seen;
    const std::function<void(const stage::Clip&)> look = [&](const stage::Clip& clip) {
        if (!clip.visible()) return;
        if (clip.glowing() && clip.glow()->color == colour) seen.insert(clip.path());
        for (const stage::Clip& child : clip.children()) look(child);
    };
    constexpr stage::Millis step{50};
    for (stage::Millis waited{0};; waited += step) {
        look(gameMc);
        if (waited >= time) break;
        wait(std::min(step, time - waited));
    }
    return seen;
}

void LevelRig::start() {
    level_ = make_(room_);
    root_.remove();
    root_ = stage.root().add(movie_->root, "movie");
    const stage::Clip container = root_.find("gamecontainer");
    gameMc = (container ? container : root_)["gameMc"];
    // As a case menu stretches it.
    root_.setPose({.scaleY = 1 / gameMc.toStage({0, 1}).y});
    level_->init({.stage = stage, .gameMc = gameMc, .sndAD = movie_, .host = *this, .audio = audio, .saves = saves});
    gameMc.gotoAndStop("add");
}

void LevelRig::resume(const std::string& label, const levels::Needs& flags, const std::vector<int>& items) {
    levels::Record record({}, room_.derived);
    record.setLabelname(label);
    record.setInventory(items);
    for (const std::string& flag : flags.flags) record.set(flag);
    saves.writeRecord(room_.saveFile, record.data());
    start();
    tap("btnContinue");
}

std::optional<Point> LevelRig::reachable(std::string_view path) const {
    const stage::Clip clip = gameMc[path];
    const Rect bounds = clip.bounds();
    constexpr int grid = 15;
    if (stage.clipAt(bounds.centre()) == clip) return bounds.centre();
    for (int cell = 0; cell < grid * grid; ++cell) {
        const Point point = bounds.cell(cell, grid, grid).centre();
        if (stage.clipAt(point) == clip) return point;
    }
    return std::nullopt;
}

Point LevelRig::pointOn(std::string_view path) const {
    if (const std::optional<Point> point = reachable(path)) return *point;
    ADD_FAILURE() << path << " cannot be reached on " << screen();
    return gameMc[path].bounds().centre();
}

void LevelRig::tap(std::string_view path) {
    const stage::Clip clip = gameMc[path];
    for (int tries = 0; tries < 10 && clip.showing() && !clip.input(); ++tries) stage.advance(50ms);
    tap(pointOn(path));
}

Point LevelRig::slotOf(int item) const {
    const std::vector<int> held = inventory();
    const auto slot = std::ranges::find(held, item) - held.begin() + 1;
    return pointOn("mcContent.mcContainer.i" + std::to_string(slot));
}

void LevelRig::tap(Point point) {
    stage.pointerMove(point);
    stage.pointerPress(point);
    stage.pointerRelease(point);
}

void LevelRig::use(int item, std::string_view path) {
    const Point target = gameMc[path].bounds().centre();
    stage.pointerPress(slotOf(item));
    stage.pointerMove(target);
    stage.pointerRelease(target);
}

void LevelRig::tapInView(int opener, const std::vector<std::string>& parts) {
    tap(slotOf(opener));
    wait(1s);
    ASSERT_EQ(screen(), level().room().innerViewOf(opener, level().record())->label);
    for (const std::string& part : parts) {
        tap(part);
        wait();
    }
}

void LevelRig::takeFromView(int opener, std::string_view taken) {
    tap(slotOf(opener));
    const std::string view = screen();
    ASSERT_EQ(level().room().innerViewOf(opener, level().record())->label, view);
    wait();
    tap(taken);
    wait(5s);
    ASSERT_EQ(screen(), view) << "the view waits for its close button";
    tap("closeBtn");
    wait();
}

void LevelRig::expectViewKeptUntilClosed(const std::string& from, const levels::Needs& done, int opener,
                                         std::string_view taken, int takenId) {
    SCOPED_TRACE(taken);
    resume(from, done, {opener});
    takeFromView(opener, taken);
    EXPECT_EQ(screen(), from);
    EXPECT_THAT(inventory(), testing::ElementsAre(takenId));
}

void LevelRig::expectThisFirst(int item, std::string_view path, const std::function<void()>& meanwhile,
                               stage::Millis time) {
    const int refused = timesPlayed("refused");
    use(item, path);
    std::set<std::string> red = glowingOver(levels::refusalColour, 60ms);
    EXPECT_EQ(timesPlayed("refused"), refused + 1) << path << " refuses the drop";
    EXPECT_FALSE(gameMc[levels::refusedSignName].visible()) << "not here, on " << path;
    EXPECT_TRUE(gameMc[levels::firstSignName].visible()) << "this first, where it was let go on " << path;
    if (meanwhile) meanwhile();
    red.merge(glowingOver(levels::refusalColour, time));
    EXPECT_THAT(red, testing::IsEmpty()) << "no red, which says not here, on " << path;
}

void LevelRig::expectSilentTaps(const std::string& label, const levels::Needs& flags,
                                const std::vector<std::string>& paths, const std::vector<std::string>& sounds,
                                stage::Millis between) {
    SCOPED_TRACE(label);
    resume(label, flags);
    wait(1s);
    std::vector<int> before;
    for (const std::string& sound : sounds) before.push_back(timesPlayed(sound));
    for (const std::string& path : paths) {
        tap(path);
        wait(between);
    }
    for (std::size_t index = 0; index < sounds.size(); ++index)
        EXPECT_EQ(timesPlayed(sounds[index]), before[index]) << sounds[index] << " after " << paths.front();
}

void LevelRig::turnDials(const std::string& prefix, const std::vector<int>& values) {
    int number = 0;
    for (const int value : values) {
        const std::string path = prefix + std::to_string(++number);
        const stage::Clip dial = gameMc[path];
        for (int turns = dial.frameCount(); turns > 0 && dial.frame() != value; --turns) tap(path);
    }
}

void LevelRig::popMcFun() {
    calls.emplace_back("popMcFun");
    audio.stopAll();
    level_->pause();
}

void LevelRig::rootcallfunction() {
    calls.emplace_back("rootcallfunction");
    level_->saveData();
    level_->removeLevel();
    root_.remove();
}

double apart(const render::Image& one, const render::Image& other) {
    double sum = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const std::uint32_t a = one.row(y)[x], b = other.row(y)[x];
            for (const int shift : {0, 8, 16}) sum += std::abs(int(a >> shift & 255) - int(b >> shift & 255));
        }
    }
    return sum / (3.0 * 255 * one.width * one.height);
}

double meanLightness(const render::Image& image) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.row(y)[x];
            sum += ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3.0;
        }
    return sum / std::max(1, image.width * image.height);
}

int greenPixels(const render::Image& image) {
    int green = 0;
    for (const std::uint32_t pixel : image.pixels) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        if (g > 120 && g > r + 40 && g > b + 20) ++green;
    }
    return green;
}

void LevelRig::expectNoTwoPicturesAlike(std::string_view tile, int pictures) {
    const stage::Clip clip = gameMc[tile];
    const Rect place = clip.bounds();
    std::vector<render::Image> faces;
    for (int picture = 1; picture <= pictures; ++picture) {
        clip.gotoAndStop(picture);
        faces.push_back(paintedArea(place));
    }
    for (std::size_t one = 0; one < faces.size(); ++one)
        for (std::size_t other = one + 1; other < faces.size(); ++other)
            EXPECT_GT(apart(faces[one], faces[other]), 0.04)
                << tile << ": picture " << one + 1 << " looks like picture " << other + 1 << " ("
                << apart(faces[one], faces[other]) << ")";
}

namespace {

// A square painting turned by quarters (the first four ways) or, for the others, mirrored first.
render::Image turned(const render::Image& image, int way) {
    render::Image other = image;
    const int last = image.width - 1;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            int tx = way >= 4 ? last - x : x, ty = y;
            for (int quarter = 0; quarter < way % 4; ++quarter) tx = std::exchange(ty, last - tx);
            other.row(ty)[tx] = image.row(y)[x];
        }
    return other;
}

// How far apart two square paintings are where they differ most, seen in blocks of a few pixels: what the eye takes
// in of a small tile without bending closer, so that an edge a pixel off counts for little and a mark for much.
double mostApart(const render::Image& one, const render::Image& other) {
    constexpr int block = 4;
    double most = 0;
    for (int top = 0; top + block <= one.height; top += 2)
        for (int left = 0; left + block <= one.width; left += 2) {
            double sum[2][3] = {};
            for (int y = top; y < top + block; ++y)
                for (int x = left; x < left + block; ++x)
                    for (int channel = 0; channel < 3; ++channel) {
                        sum[0][channel] += one.row(y)[x] >> (8 * channel) & 255;
                        sum[1][channel] += other.row(y)[x] >> (8 * channel) & 255;
                    }
            double off = 0;
            for (int channel = 0; channel < 3; ++channel) off += std::abs(sum[0][channel] - sum[1][channel]);
            most = std::max(most, off / (3.0 * 255 * block * block));
        }
    return most;
}

// The square within a tile's rim, which is an eighth of the tile's side.
render::Image insideRim(const render::Image& tile, int tileSide) {
    const int rim = int(std::ceil(tileSide / 8.0));
    const int side = tileSide - 2 * rim;
    render::Image inside = render::Image::transparent(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) inside.row(y)[x] = tile.row(rim + y)[rim + x];
    return inside;
}

// How far one tile lies from the nearest of the other's seven other turns and mirrorings, within their rims, by the
// given measure of two squares of one side.
template <typename Measure>
double leastApartTurned(const render::Image& one, const render::Image& other, Measure apart) {
    const int side = std::min({one.width, one.height, other.width, other.height});
    const render::Image inside = insideRim(one, side), otherInside = insideRim(other, side);
    double least = 1;
    for (int way = 1; way < 8; ++way) least = std::min(least, apart(inside, turned(otherInside, way)));
    return least;
}

}  // namespace

double apartTurned(const render::Image& one, const render::Image& other) {
    return leastApartTurned(one, other, mostApart);
}

namespace {

// Each channel less its mean over a window a sixth of the side across, about the middle of its range: the shading
// goes, and the marks stay.
render::Image withoutItsLight(const render::Image& image) {
    const int reach = std::max(1, image.width / 12);
    render::Image marks = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            double sum[3] = {};
            int count = 0;
            for (int v = std::max(0, y - reach); v <= std::min(image.height - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(image.width - 1, x + reach); ++u, ++count)
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += image.row(v)[u] >> (8 * channel) & 255;
            std::uint32_t pixel = image.row(y)[x] & 0xFF000000u;
            for (int channel = 0; channel < 3; ++channel) {
                const double own = image.row(y)[x] >> (8 * channel) & 255;
                const auto level = static_cast<std::uint32_t>(std::clamp(128 + own - sum[channel] / count, 0.0, 255.0));
                pixel |= level << (8 * channel);
            }
            marks.row(y)[x] = pixel;
        }
    return marks;
}

}  // namespace

double apartTurnedInTheirMarks(const render::Image& one, const render::Image& other) {
    return apartTurned(withoutItsLight(one), withoutItsLight(other));
}

namespace {

// A square painting seen from afar, in blocks a fifth of its side across, half a block apart, each less the
// painting's mean colour: the light over the whole goes, and fine lines run together into the bands that they make.
std::vector<std::array<double, 3>> atAGlance(const render::Image& image, int& across) {
    const int block = std::max(2, image.width / 5), step = block / 2;
    across = (image.width - block) / step + 1;
    double mean[3] = {};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int channel = 0; channel < 3; ++channel) mean[channel] += image.row(y)[x] >> (8 * channel) & 255;
    for (double& channel : mean) channel /= double(image.width) * image.height;
    std::vector<std::array<double, 3>> blocks;
    for (int top = 0; top < across * step; top += step)
        for (int left = 0; left < across * step; left += step) {
            std::array<double, 3> sum{};
            for (int y = top; y < top + block; ++y)
                for (int x = left; x < left + block; ++x)
                    for (int channel = 0; channel < 3; ++channel)
                        sum[channel] += (image.row(y)[x] >> (8 * channel) & 255) - mean[channel];
            for (double& channel : sum) channel /= 255.0 * block * block;
            blocks.push_back(sum);
        }
    return blocks;
}

}  // namespace

double apartTurnedAtAGlance(const render::Image& one, const render::Image& other) {
    return leastApartTurned(one, other, [](const render::Image& inside, const render::Image& otherInside) {
        int across = 0;
        const auto seen = atAGlance(inside, across);
        const auto otherSeen = atAGlance(otherInside, across);
        double most = 0;
        for (std::size_t at = 0; at < seen.size(); ++at) {
            double off = 0;
            for (int channel = 0; channel < 3; ++channel) off += std::abs(seen[at][channel] - otherSeen[at][channel]);
            most = std::max(most, off / 3);
        }
        return most;
    });
}

void LevelRig::expectNoPictureATurnOfAnother(std::string_view tile, int pictures) {
    const stage::Clip clip = gameMc[tile];
    const Rect place = clip.bounds();
    std::vector<render::Image> tiles;
    for (int picture = 1; picture <= pictures; ++picture) {
        clip.gotoAndStop(picture);
        tiles.push_back(paintedArea({std::floor(place.x), std::floor(place.y), place.w, place.h}));
    }
    for (std::size_t one = 0; one < tiles.size(); ++one)
        for (std::size_t other = one + 1; other < tiles.size(); ++other) {
            const double apart = apartTurned(tiles[one], tiles[other]);
            EXPECT_GT(apart, turnedAlike) << tile << ": picture " << one + 1 << " is picture " << other + 1
                                          << " turned or mirrored (" << apart << ")";
        }
}

double LevelRig::paintedShare(const stage::Clip& clip, const Rect& area) {
    const render::Image with = paintedArea(area);
    const bool shown = clip.visible();
    clip.setVisible(false);
    const render::Image without = paintedArea(area);
    clip.setVisible(shown);
    return apart(with, without);
}

render::Image LevelRig::paintedArea(const Rect& area) {
    render::Painter painter(800, 480);
    painter.paint(stage);
    render::Image part = render::Image::transparent(int(area.w), int(area.h));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) part.row(y)[x] = painter.image().row(int(area.y) + y)[int(area.x) + x];
    return part;
}

LevelRig::PaintedBubble LevelRig::paintedBubble() {
    const stage::Clip bubble = gameMc[levels::firstWhatName];
    if (!bubble.visible()) {
        ADD_FAILURE() << "no bubble shows";
        return {};
    }
    render::Painter painter(1600, 960);
    painter.paint(stage);
    PaintedBubble painted{painter.image(), bubble.find(levels::firstThingName).bounds(), {}};
    const Rect& cut = painted.thing;
    for (int y = int(cut.y * 2); y < int(cut.bottom() * 2); ++y)
        for (int x = int(cut.x * 2); x < int(cut.right() * 2); ++x) {
            if (distance(Point{x / 2.0, y / 2.0}, cut.centre()) > levels::firstBubbleRadius * 0.8) continue;
            const std::uint32_t pixel = painted.shown.row(y)[x];
            if (std::abs(int(pixel >> 16 & 255) - int(levels::wantColour.r)) < 40 &&
                std::abs(int(pixel >> 8 & 255) - int(levels::wantColour.g)) < 40 &&
                std::abs(int(pixel & 255) - int(levels::wantColour.b)) < 40)
                painted.ring = painted.ring.united({x / 2.0, y / 2.0, 0.5, 0.5});
        }
    return painted;
}

testing::AssertionResult LevelRig::waitsOnAWiredSeat(std::string_view clip) {
    const stage::Clip place = gameMc[clip].find(levels::emptyPlaceName);
    if (!place || !place.showing()) return testing::AssertionFailure() << clip << " shows no empty place";
    const Rect socket = place.bounds();
    if (std::abs(socket.h / socket.w - 1) > 0.1)
        return testing::AssertionFailure()
               << clip << "'s place is " << socket.w << " by " << socket.h << ", not a round socket";
    const render::Image seat = paintedArea({socket.x - socket.w * 0.2, socket.y, socket.w * 1.4, socket.h * 1.6});
    int red = 0;
    int blue = 0;
    for (int y = 0; y < seat.height; ++y)
        for (int x = 0; x < seat.width; ++x) {
            const std::uint32_t pixel = seat.row(y)[x];
            const int r = pixel >> 16 & 255, g = pixel >> 8 & 255, b = pixel & 255;
            red += r > 90 && r > 2 * g && r > 2 * b;
            blue += b > 70 && b > r + 30 && b > g + 20;
        }
    if (red <= 10 || blue <= 10)
        return testing::AssertionFailure()
               << clip << "'s seat shows " << red << " red and " << blue << " blue pixels of wire";
    return testing::AssertionSuccess();
}

}  // namespace vantorels::test
