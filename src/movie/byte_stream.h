// The numbers and texts that a movie file is made of.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorels::movie {

// Says what is wrong with a movie.
class UnsoundMovie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* fault) {
    if (!condition) throw UnsoundMovie(fault);
}

// No coordinate, scale or other real number in a movie is further from zero.
inline constexpr double mostMagnitude = 1e6;

class ByteWriter {
public:
    void byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void natural(std::uint64_t value);  // seven bits a byte
    void integer(std::int64_t value);
    void real(double value);       // exactly
    void roughReal(double value);  // to seven digits, which no eye can tell apart
    void text(std::string_view value);
    void append(std::string_view bytes) { bytes_ += bytes; }

    const std::string& bytes() const { return bytes_; }

private:
    void fixedWidth(std::uint64_t bits, int byteCount);

    std::string bytes_;
};

// Every read throws UnsoundMovie if the bytes run out or the value is out of range.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint8_t byte();
    std::uint64_t natural();
    std::int64_t integer();
    double real();
    std::string_view text();

    std::string_view rest() const { return rest_; }

private:
    std::uint64_t fixedWidth(int byteCount);

    std::string_view rest_;
};

}  // namespace vantorels::movie
