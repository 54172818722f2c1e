#include <algorithm>
#include <bit>
#include <deque>

#include "storage/amf.h"
#include "storage/amf_marker.h"

namespace vantorels::storage {
namespace {

using amf::Marker;

constexpr int mostDepth = 32;
constexpr std::size_t mostMemory = 8 << 20;
constexpr std::size_t memberMemory = sizeof(Object::value_type) + 4 * sizeof(void*);

struct Refused {};

void require(bool condition) {
    if (!condition) throw Refused{};
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Value whole() {
        Value result;
        read(result, 0);
        require(rest_.empty());
        return result;
    }

private:
    struct Traits {
        std::vector<std::string_view> sealedKeys;
        bool dynamic = false;
    };

    // An array or object that a reference may name.
    struct Container {
        const Value* value = nullptr;  // null until its end has been read
        std::size_t memory = 0;
        int height = 0;
    };

    // Every allocation is paid for beforehand, a reference at the price of the copy that it stands for.
    void spend(std::size_t memory) {
        require(memory <= mostMemory - spent_);
        spent_ += memory;
    }

    std::string_view take(std::size_t count) {
        require(count <= rest_.size());
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    // Up to three bytes of seven bits, then one of eight.
    std::uint32_t u29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t next = byte();
            value = value << 7 | (next & 0x7F);
            if (next < 0x80) return value;
        }
        return value << 8 | byte();
    }

    int integer() {
        const int value = static_cast<int>(u29());
        return value > amf::mostInteger ? value - amf::integerSpan : value;
    }

    double real() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        return std::bit_cast<double>(bits);
    }

    std::string_view string() {
        const std::uint32_t header = u29();
        if (!(header & amf::inlineValue)) {
            require(header >> 1 < strings_.size());
            return strings_[header >> 1];
        }
        const auto text = take(header >> 1);
        spend(sizeof(text));
        if (!text.empty()) strings_.push_back(text);
        return text;
    }

    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    const Traits& traits(std::uint32_t header) {
        if (!(header & amf::inlineTraits)) {
            require(header >> 2 < traits_.size());
            return traits_[header >> 2];
        }
        require(!(header & amf::externalTraits));
        string();  // the class name means nothing to a record
        const std::size_t count = header >> 4;
        spend(sizeof(Traits) + count * sizeof(std::string_view));
        Traits read{.dynamic = (header & amf::dynamicTraits) != 0};
        for (std::size_t i = 0; i < count; ++i) read.sealedKeys.push_back(string());
        return traits_.emplace_back(std::move(read));
    }

    // These read a value into its final place, where later references will find it, and give the number of
    // containers nested in it.

    int read(Value& into, int depth) {
        switch (const Marker marker{byte()}) {
            case Marker::Undefined: into = Undefined{}; return 0;
            case Marker::Null: return 0;
            case Marker::False: into = false; return 0;
            case Marker::True: into = true; return 0;
            case Marker::Integer: into = integer(); return 0;
            case Marker::Double: into = real(); return 0;
            case Marker::String: into = copyOf(string()); return 0;
            case Marker::Array:
            case Marker::Object: return readContainer(marker, into, depth);
        }
        throw Refused{};
    }

    int readContainer(Marker marker, Value& into, int depth) {
        const std::uint32_t header = u29();
        if (!(header & amf::inlineValue)) return readReference(header >> 1, into, depth);

        require(depth < mostDepth);
        const std::size_t index = containers_.size();
        const std::size_t spentBefore = spent_;
        spend(sizeof(Container));
        containers_.emplace_back();
        const int height = 1 + (marker == Marker::Array ? readArray(header >> 1, into, depth + 1)
                                                        : readObject(traits(header), into, depth + 1));
        containers_[index] = {.value = &into, .memory = spent_ - spentBefore, .height = height};
        return height;
    }

    int readReference(std::size_t index, Value& into, int depth) {
        require(index < containers_.size());
        const Container& earlier = containers_[index];
        require(earlier.value && depth + earlier.height <= mostDepth);
        spend(earlier.memory);
        into = *earlier.value;
        return earlier.height;
    }

    int readArray(std::size_t count, Value& into, int depth) {
        require(string().empty());  // a dense list has no named entries
        require(count <= rest_.size());
        spend(count * sizeof(Value));
        Array array(count);
        int height = 0;
        for (Value& entry : array) height = std::max(height, read(entry, depth));
        into = std::move(array);
        return height;
    }

    int readObject(const Traits& traits, Value& into, int depth) {
        Object object;
        int height = 0;
        const auto readMember = [&](std::string_view key) {
            spend(memberMemory);
            const auto [member, isNew] = object.try_emplace(copyOf(key));
            require(isNew && !key.empty());
            height = std::max(height, read(member->second, depth));
        };
        for (const auto key : traits.sealedKeys) readMember(key);
        if (traits.dynamic) {
            for (auto key = string(); !key.empty(); key = string()) readMember(key);
        }
        into = std::move(object);
        return height;
    }

    std::string_view rest_;
    std::size_t spent_ = 0;
    std::vector<std::string_view> strings_;
    std::deque<Traits> traits_;  // an object's traits stay in place while its members add more
    std::vector<Container> containers_;
};

}  // namespace

std::optional<Value> readAmf(std::string_view bytes) {
    try {
        return Reader(bytes).whole();
    } catch (const Refused&) {
        return std::nullopt;
    }
}

}  // namespace vantorels::storage
