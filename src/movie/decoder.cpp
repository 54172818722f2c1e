#include <algorithm>
#include <cmath>
#include <utility>

#include "movie/encoding.h"
#include "movie/workload.h"

namespace vantorels::movie {
namespace {

constexpr std::size_t mostMemory = 64 << 20;
constexpr std::size_t sharingMemory = 96;  // what keeping one more shared thing costs, beyond its own size
constexpr std::size_t mostTextBytes = 16 << 10;
constexpr double mostTextSize = 2000;
constexpr int mostFrames = 20'000;
constexpr double mostSoundSeconds = 300;
constexpr double mostNoteSeconds = 3000;  // of all the notes of one sound, which the mixer has to synthesise
constexpr double mostPitch = 48'000;
constexpr double mostGlide = 1000;
constexpr double mostVolume = 100;

// Braced lists are evaluated from left to right, so they read the fields in the order of the file.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : in_(bytes) {}

    Movie whole() {
        repeat(sizeof(Path), [this] { paths_.push_back(path()); });
        repeat(sizeof(Shape) + sharingMemory, [this] { shapes_.push_back(admitted(Shape(list(&Decoder::mark)))); });
        repeat(sizeof(Timeline) + sharingMemory, [this] { timelines_.push_back(admitted(timeline())); });

        Movie movie{.root = entryOf(timelines_)};
        repeat(sharingMemory, [&] { movie.library.insert({string(), entryOf(timelines_)}); });
        repeat(sizeof(Sound) + sharingMemory, [&] {
            movie.sounds.insert({string(), std::make_shared<const Sound>(sound())});
        });
        require(in_.rest().empty(), "there are bytes after its end");
        return movie;
    }

private:
    // Every allocation is paid for beforehand.
    void spend(std::size_t memory) {
        require(memory <= mostMemory - spent_, "it needs too much memory");
        spent_ += memory;
    }

    std::size_t count(std::size_t memoryEach) {
        const std::uint64_t value = in_.natural();
        require(value <= in_.rest().size(), "it ends early");
        spend(value * memoryEach);
        return value;
    }

    void repeat(std::size_t memoryEach, const auto& readOne) {
        for (std::size_t left = count(memoryEach); left > 0; --left) readOne();
    }

    template <typename Item, typename... Arguments>
    std::vector<Item> list(Item (Decoder::*readOne)(Arguments...), Arguments... arguments) {
        const std::size_t size = count(sizeof(Item));
        std::vector<Item> items;
        items.reserve(size);
        while (items.size() < size) items.push_back((this->*readOne)(arguments...));
        return items;
    }

    // A table holds only what has been read so far, so nothing can contain itself.
    template <typename Entry>
    const Entry& entryOf(const std::vector<Entry>& table) {
        const std::uint64_t index = in_.natural();
        require(index < table.size(), "an index points nowhere");
        return table[index];
    }

    template <typename Shown>
    std::shared_ptr<const Shown> admitted(Shown shown) {
        auto shared = std::make_shared<const Shown>(std::move(shown));
        workload_.admit(*shared);
        return shared;
    }

    template <typename Enum>
    Enum upTo(Enum last) {
        const std::uint8_t value = in_.byte();
        require(value <= static_cast<std::uint8_t>(last), "a kind is unknown");
        return static_cast<Enum>(value);
    }

    bool flag() { return upTo(true); }

    double within(double least, double most, const char* fault) {
        const double value = in_.real();
        require(value >= least && value <= most, fault);
        return value;
    }

    std::string string() {
        const auto value = in_.text();
        require(value.size() <= mostTextBytes, "a text is too long");
        spend(value.size());
        return std::string(value);
    }

    Point point() { return {in_.real(), in_.real()}; }
    Rect rect() { return {in_.real(), in_.real(), in_.real(), in_.real()}; }
    Color color() { return {in_.byte(), in_.byte(), in_.byte(), in_.byte()}; }
    ColorStop colorStop() { return {in_.real(), color()}; }
    Path::Verb verb() { return upTo(Path::Verb::Close); }

    Path path() {
        const auto verbs = list(&Decoder::verb);
        require(verbs.empty() || verbs.front() == Path::Verb::Move, "a path has no start");
        const double step = std::ldexp(1, -upTo(finestGrid));
        Point pen;
        const auto next = [&] {
            spend(sizeof(Point));
            pen.x += static_cast<double>(in_.integer()) * step;
            pen.y += static_cast<double>(in_.integer()) * step;
            require(std::abs(pen.x) <= mostMagnitude && std::abs(pen.y) <= mostMagnitude, "a path's point is huge");
            return pen;
        };
        Path read;
        for (const Path::Verb verb : verbs) {
            switch (verb) {
                case Path::Verb::Move: read.moveTo(next()); break;
                case Path::Verb::Line: read.lineTo(next()); break;
                case Path::Verb::Cubic: {
                    const Point points[] = {next(), next(), next()};
                    read.curveTo(points[0], points[1], points[2]);
                    break;
                }
                case Path::Verb::Close: read.close(); break;
            }
        }
        return read;
    }

    Path copyOfPath() {
        const Path& original = entryOf(paths_);
        spend(original.verbs().size() + original.points().size() * sizeof(Point));
        return original;
    }

    Paint paint() {
        const PaintTag tag = upTo(PaintTag::Radial);
        if (tag == PaintTag::Color) return color();
        if (tag == PaintTag::Linear) return LinearGradient{point(), point(), list(&Decoder::colorStop)};
        return RadialGradient{point(), in_.real(), list(&Decoder::colorStop)};
    }

    Text text() {
        return {.text = string(),
                .box = rect(),
                .style = {.size = within(0, mostTextSize, "a text's size is out of range"),
                          .color = color(),
                          .align = upTo(Align::Right),
                          .face = upTo(Face::Mono),
                          .bold = flag(),
                          .wraps = flag(),
                          .outline = color()},
                .locale = string()};
    }

    Group group() {
        Group read{.shape = entryOf(shapes_),
                   .matrix = {in_.real(), in_.real(), in_.real(), in_.real(), in_.real(), in_.real()},
                   .alpha = in_.real()};
        if (flag()) read.clip = copyOfPath();
        read.intangible = flag();
        return read;
    }

    Mark mark() {
        const MarkTag tag = upTo(MarkTag::Group);
        if (tag == MarkTag::Fill) return Fill{copyOfPath(), paint(), flag()};
        if (tag == MarkTag::Stroke) return Stroke{copyOfPath(), paint(), in_.real()};
        if (tag == MarkTag::Text) return text();
        return group();
    }

    int frame(int frameCount) {
        const std::uint64_t value = in_.natural();
        if (value < 1 || std::cmp_greater(value, frameCount))
            throw UnsoundMovie("frame " + std::to_string(value) + " is not one of " + std::to_string(frameCount));
        return static_cast<int>(value);
    }

    Label label(int frameCount) { return {string(), frame(frameCount)}; }

    Key key() {
        return {.frame = frame(mostFrames),
                .pose = {in_.real(), in_.real(), in_.real(), in_.real(), in_.real(), in_.real(), in_.real()},
                .ease = upTo(Ease::Hold)};
    }

    Symbol symbol() {
        const SymbolTag tag = upTo(SymbolTag::Timeline);
        if (tag == SymbolTag::Shape) return entryOf(shapes_);
        if (tag == SymbolTag::Timeline) return entryOf(timelines_);
        spend(sizeof(Text) + sharingMemory);
        return std::make_shared<const Text>(text());
    }

    Placement placement(int frameCount) {
        Placement read{.symbol = symbol(),
                       .name = string(),
                       .firstFrame = frame(frameCount),
                       .lastFrame = frame(frameCount),
                       .keys = list(&Decoder::key),
                       .startFrame = frame(mostFrames),
                       .visible = flag(),
                       .takesInput = flag(),
                       .synced = flag()};
        require(read.firstFrame <= read.lastFrame, "a child leaves before it comes");
        require(std::ranges::is_sorted(read.keys, {}, &Key::frame), "a child's keys are out of order");
        return read;
    }

    Timeline timeline() {
        const int frameCount = frame(mostFrames);
        Timeline read{.frameCount = frameCount,
                      .labels = list(&Decoder::label, frameCount),
                      .children = list(&Decoder::placement, frameCount),
                      .autoplay = flag(),
                      .stops = list(&Decoder::frame, frameCount),
                      .window = flag() ? std::optional(rect()) : std::nullopt,
                      .innerScaleY = in_.real(),
                      .className = string()};
        require(std::ranges::is_sorted(read.labels, {}, &Label::frame), "labels are out of order");
        return read;
    }

    double seconds() { return within(0, mostSoundSeconds, "a time in a sound is out of range"); }

    Note note() {
        return {.wave = upTo(Wave::Noise),
                .start = seconds(),
                .length = seconds(),
                .pitch = within(1, mostPitch, "a note's pitch is out of range"),
                .glide = within(1 / mostGlide, mostGlide, "a note's glide is out of range"),
                .volume = within(0, mostVolume, "a note's volume is out of range"),
                .attack = seconds()};
    }

    Sound sound() {
        Sound read{.notes = list(&Decoder::note), .length = seconds()};
        double noteSeconds = 0;
        for (const Note& note : read.notes) noteSeconds += note.length;
        require(noteSeconds <= mostNoteSeconds, "a sound has too many notes");
        return read;
    }

    ByteReader in_;
    std::size_t spent_ = 0;
    Workload workload_;
    std::vector<Path> paths_;
    std::vector<ShapePtr> shapes_;
    std::vector<TimelinePtr> timelines_;
};

}  // namespace

Movie decode(std::string_view bytes) {
    return Decoder(bytes).whole();
}

}  // namespace vantorels::movie
