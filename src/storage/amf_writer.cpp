#include <bit>

#include "storage/amf.h"
#include "storage/amf_marker.h"

namespace vantorels::storage {
namespace {

using amf::Marker;

// Records are small, so everything is written out in full, with no references.
class Writer {
public:
    void write(const Value& value) {
        std::visit([this](const auto& held) { put(held); }, value.held());
    }

    std::string take() { return std::move(bytes_); }

private:
    void byte(std::uint64_t value) { bytes_ += static_cast<char>(value); }
    void mark(Marker marker) { bytes_ += static_cast<char>(marker); }

    void u29(std::size_t value) {
        const bool fourBytes = value >= 1 << 21;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (fourBytes || value >> shift) byte(value >> shift | 0x80);
        }
        byte(value & ((1 << lastBits) - 1));
    }

    void string(std::string_view text) {
        u29(text.size() << 1 | amf::inlineValue);
        bytes_ += text;
    }

    void put(std::nullptr_t) { mark(Marker::Null); }
    void put(Undefined) { mark(Marker::Undefined); }
    void put(bool value) { mark(value ? Marker::True : Marker::False); }

    void put(int value) {
        if (value < amf::leastInteger || value > amf::mostInteger) return put(static_cast<double>(value));
        mark(Marker::Integer);
        u29(value < 0 ? value + amf::integerSpan : value);
    }

    void put(double value) {
        mark(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8) byte(std::bit_cast<std::uint64_t>(value) >> shift);
    }

    void put(const std::string& text) {
        mark(Marker::String);
        string(text);
    }

    void put(const Array& array) {
        mark(Marker::Array);
        u29(array.size() << 1 | amf::inlineValue);
        string("");  // no named entries
        for (const Value& entry : array) write(entry);
    }

    void put(const Object& object) {
        mark(Marker::Object);
        u29(amf::inlineValue | amf::inlineTraits | amf::dynamicTraits);
        string("");  // no class name
        for (const auto& [key, value] : object) {
            if (key.empty()) continue;
            string(key);
            write(value);
        }
        string("");
    }

    std::string bytes_;
};

}  // namespace

std::string writeAmf(const Value& value) {
    Writer writer;
    writer.write(value);
    return writer.take();
}

}  // namespace vantorels::storage
