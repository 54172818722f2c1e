#include "movie/byte_stream.h"

#include <bit>
#include <cmath>

namespace vantorels::movie {
namespace {

// A real is an integer: an even one is twice its hundredths, and these two announce its bits.
constexpr std::int64_t floatFollows = 1;
constexpr std::int64_t doubleFollows = -1;

double checked(double value) {
    require(std::abs(value) <= mostMagnitude, "a number is huge or undefined");
    return value;
}

bool isHundredths(double value) {
    return std::round(value * 100) / 100 == value;
}

}  // namespace

void ByteWriter::natural(std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) byte(value | 0x80);
    byte(value);
}

void ByteWriter::integer(std::int64_t value) {
    natural(static_cast<std::uint64_t>(value) << 1 ^ (value >> 63));
}

void ByteWriter::real(double value) {
    if (isHundredths(checked(value))) return integer(2 * std::llround(value * 100));
    integer(doubleFollows);
    fixedWidth(std::bit_cast<std::uint64_t>(value), sizeof(double));
}

void ByteWriter::roughReal(double value) {
    if (isHundredths(checked(value))) return real(value);
    integer(floatFollows);
    fixedWidth(std::bit_cast<std::uint32_t>(static_cast<float>(value)), sizeof(float));
}

void ByteWriter::text(std::string_view value) {
    natural(value.size());
    append(value);
}

void ByteWriter::fixedWidth(std::uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) byte(bits >> 8 * i);
}

std::uint8_t ByteReader::byte() {
    require(!rest_.empty(), "it ends early");
    const std::uint8_t value = rest_.front();
    rest_.remove_prefix(1);
    return value;
}

std::uint64_t ByteReader::natural() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 56; shift += 7) {
        const std::uint64_t next = byte();
        value |= (next & 0x7F) << shift;
        if (next < 0x80) return value;
    }
    throw UnsoundMovie("a count is negative or huge");
}

std::int64_t ByteReader::integer() {
    const auto folded = static_cast<std::int64_t>(natural());
    return folded >> 1 ^ -(folded & 1);
}

double ByteReader::real() {
    const std::int64_t head = integer();
    if (head == floatFollows)
        return checked(std::bit_cast<float>(static_cast<std::uint32_t>(fixedWidth(sizeof(float)))));
    if (head == doubleFollows) return checked(std::bit_cast<double>(fixedWidth(sizeof(double))));
    return checked(static_cast<double>(head / 2) / 100);
}

std::string_view ByteReader::text() {
    const std::uint64_t size = natural();
    require(size <= rest_.size(), "it ends early");
    const auto value = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return value;
}

std::uint64_t ByteReader::fixedWidth(int byteCount) {
    std::uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) bits |= std::uint64_t{byte()} << 8 * i;
    return bits;
}

}  // namespace vantorels::movie
