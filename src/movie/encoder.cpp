#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "movie/encoding.h"

namespace vantorels::movie {
namespace {

// Numbered entries, of which equal ones are kept once.
class Table {
public:
    std::size_t add(const ByteWriter& entry) {
        const auto [found, isNew] = indices_.try_emplace(entry.bytes(), indices_.size());
        if (isNew) entries_ += entry.bytes();
        return found->second;
    }

    void writeTo(ByteWriter& out) const {
        out.natural(indices_.size());
        out.append(entries_);
    }

private:
    std::unordered_map<std::string, std::size_t> indices_;
    std::string entries_;
};

void putRough(ByteWriter& out, std::initializer_list<double> values) {
    for (const double value : values) out.roughReal(value);
}

void putExact(ByteWriter& out, std::initializer_list<double> values) {
    for (const double value : values) out.real(value);
}

void put(ByteWriter& out, Color color) {
    for (const std::uint8_t channel : {color.r, color.g, color.b, color.a}) out.byte(channel);
}

void put(ByteWriter& out, const std::vector<ColorStop>& stops) {
    out.natural(stops.size());
    for (const ColorStop& stop : stops) {
        out.roughReal(stop.offset);
        put(out, stop.color);
    }
}

void put(ByteWriter& out, const LinearGradient& gradient) {
    putRough(out, {gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y});
    put(out, gradient.stops);
}

void put(ByteWriter& out, const RadialGradient& gradient) {
    putRough(out, {gradient.centre.x, gradient.centre.y, gradient.radius});
    put(out, gradient.stops);
}

void put(ByteWriter& out, const Paint& paint) {
    out.byte(paint.index());
    std::visit([&out](const auto& kind) { put(out, kind); }, paint);
}

void put(ByteWriter& out, const Text& text) {
    const TextStyle& style = text.style;
    out.text(text.text);
    putRough(out, {text.box.x, text.box.y, text.box.w, text.box.h, style.size});
    put(out, style.color);
    out.byte(static_cast<std::uint8_t>(style.align));
    out.byte(static_cast<std::uint8_t>(style.face));
    out.byte(style.bold);
    out.byte(style.wraps);
    put(out, style.outline);
    out.text(text.locale);
}

// Poses are exact, because the game compares them with numbers of its own.
void put(ByteWriter& out, const Key& key) {
    const Pose& pose = key.pose;
    out.natural(key.frame);
    putExact(out, {pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha, pose.shear});
    out.byte(static_cast<std::uint8_t>(key.ease));
}

void put(ByteWriter& out, const Sound& sound) {
    out.natural(sound.notes.size());
    for (const Note& note : sound.notes) {
        out.byte(static_cast<std::uint8_t>(note.wave));
        putExact(out, {note.start, note.length, note.pitch, note.glide, note.volume, note.attack});
    }
    out.real(sound.length);
}

// A small path may be shown much enlarged, so its grid has some thousands of steps across it.
int gridFor(const std::vector<Point>& points) {
    double span = 0;
    for (const Point& point : points) {
        require(std::abs(point.x) <= mostMagnitude && std::abs(point.y) <= mostMagnitude,
                "a path's point is huge or undefined");
        span = std::max({span, std::abs(point.x - points.front().x), std::abs(point.y - points.front().y)});
    }
    return span == 0 ? finestGrid : std::clamp(11 - std::ilogb(span), coarsestGrid, finestGrid);
}

// Each point is a step from the one before, so a moved copy of a path compresses to almost nothing.
void put(ByteWriter& out, const Path& path) {
    out.natural(path.verbs().size());
    for (const Path::Verb verb : path.verbs()) out.byte(static_cast<std::uint8_t>(verb));
    const int grid = gridFor(path.points());
    out.byte(grid);
    std::int64_t penX = 0;
    std::int64_t penY = 0;
    for (const Point& point : path.points()) {
        const std::int64_t x = std::llround(point.x * (1 << grid));
        const std::int64_t y = std::llround(point.y * (1 << grid));
        out.integer(x - penX);
        out.integer(y - penY);
        penX = x;
        penY = y;
    }
}

class Encoder {
public:
    std::string whole(const Movie& movie) {
        ByteWriter index;
        index.natural(indexOf(movie.root));
        index.natural(movie.library.size());
        for (const auto& [name, timeline] : movie.library) {
            index.text(name);
            index.natural(indexOf(timeline));
        }
        index.natural(movie.sounds.size());
        for (const auto& [name, sound] : movie.sounds) {
            require(sound != nullptr, "a sound is null");
            index.text(name);
            put(index, *sound);
        }

        ByteWriter out;
        for (const Table* table : {&paths_, &shapes_, &timelines_}) table->writeTo(out);
        out.append(index.bytes());
        return out.bytes();
    }

private:
    std::size_t indexOf(const Path& path) {
        ByteWriter entry;
        put(entry, path);
        return paths_.add(entry);
    }
    std::size_t indexOf(const ShapePtr& shape) { return indexIn(shapes_, shape); }
    std::size_t indexOf(const TimelinePtr& timeline) { return indexIn(timelines_, timeline); }

    // What an entry holds enters its table first, so indices only ever point backwards.
    template <typename Shared>
    std::size_t indexIn(Table& table, const Shared& shared) {
        require(shared != nullptr, "a shape or a timeline is null");
        if (const auto found = visited_.find(shared.get()); found != visited_.end()) return found->second;
        ByteWriter entry;
        write(entry, *shared);
        return visited_[shared.get()] = table.add(entry);
    }

    void write(ByteWriter& out, const Fill& fill) {
        out.natural(indexOf(fill.path));
        put(out, fill.paint);
        out.byte(fill.evenOdd);
    }

    void write(ByteWriter& out, const Stroke& stroke) {
        out.natural(indexOf(stroke.path));
        put(out, stroke.paint);
        out.roughReal(stroke.width);
    }

    void write(ByteWriter& out, const Text& text) { put(out, text); }

    void write(ByteWriter& out, const Group& group) {
        const Matrix& matrix = group.matrix;
        out.natural(indexOf(group.shape));
        putRough(out, {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty, group.alpha});
        out.byte(group.clip.has_value());
        if (group.clip) out.natural(indexOf(*group.clip));
        out.byte(group.intangible);
    }

    void write(ByteWriter& out, const Shape& shape) {
        out.natural(shape.marks().size());
        for (const Mark& mark : shape.marks()) {
            out.byte(mark.index());
            std::visit([&](const auto& kind) { write(out, kind); }, mark);
        }
    }

    void write(ByteWriter& out, const Placement& child) {
        out.byte(child.symbol.index());
        std::visit(Overloaded{[&](const TextFieldPtr& field) {
                                  require(field != nullptr, "a text field is null");
                                  put(out, *field);
                              },
                              [&](const auto& shared) { out.natural(indexOf(shared)); }},
                   child.symbol);
        out.text(child.name);
        out.natural(child.firstFrame);
        out.natural(child.lastFrame);
        out.natural(child.keys.size());
        for (const Key& key : child.keys) put(out, key);
        out.natural(child.startFrame);
        for (const bool flag : {child.visible, child.takesInput, child.synced}) out.byte(flag);
    }

    void write(ByteWriter& out, const Timeline& timeline) {
        out.natural(timeline.frameCount);
        out.natural(timeline.labels.size());
        for (const Label& label : timeline.labels) {
            out.text(label.name);
            out.natural(label.frame);
        }
        out.natural(timeline.children.size());
        for (const Placement& child : timeline.children) write(out, child);
        out.byte(timeline.autoplay);
        out.natural(timeline.stops.size());
        for (const int frame : timeline.stops) out.natural(frame);
        out.byte(timeline.window.has_value());
        if (const auto& window = timeline.window) putExact(out, {window->x, window->y, window->w, window->h});
        out.real(timeline.innerScaleY);
        out.text(timeline.className);
    }

    Table paths_;
    Table shapes_;
    Table timelines_;
    std::unordered_map<const void*, std::size_t> visited_;
};

}  // namespace

std::string encode(const Movie& movie) {
    return Encoder().whole(movie);
}

}  // namespace vantorels::movie
