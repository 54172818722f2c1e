#include "storage/amf.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace vantorels::storage {
namespace {

using namespace std::string_literals;

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

const std::string listOfOne = "\x09\x03\x01";

TEST(Amf, ReadsAndWritesTheStandardBytes) {
    const std::pair<Value, std::string> cases[] = {
        {Undefined{}, "\x00"s},
        {Value{}, "\x01"},
        {false, "\x02"},
        {true, "\x03"},
        {127, "\x04\x7F"},
        {128, "\x04\x81\x00"s},
        {0x3FFF, "\x04\xFF\x7F"},
        {0x4000, "\x04\x81\x80\x00"s},
        {0x1FFFFF, "\x04\xFF\xFF\x7F"},
        {0x200000, "\x04\x80\xC0\x80\x00"s},
        {0xFFFFFFF, "\x04\xBF\xFF\xFF\xFF"},
        {-1, "\x04\xFF\xFF\xFF\xFF"},
        {-0x10000000, "\x04\xC0\x80\x80\x00"s},
        {-1.5, "\x05\xBF\xF8\0\0\0\0\0\0"s},
        {"", "\x06\x01"},
        {"é", "\x06\x05\xC3\xA9"},
        {Array{1, true}, "\x09\x05\x01\x04\x01\x03"},
        {Object{{"k", Value{}}}, "\x0A\x0B\x01\x03k\x01\x01"},
    };
    for (const auto& [value, bytes] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(writeAmf(value), bytes);
        EXPECT_EQ(readAmf(bytes), value);
    }
}

TEST(Amf, AnIntegerBeyond29BitsKeepsItsValue) {
    for (const int value : {0x10000000, -0x10000001, INT_MAX, INT_MIN})
        EXPECT_EQ(readAmf(writeAmf(value)).value().integer(), value);
}

TEST(Amf, FollowsStringTraitAndObjectReferences) {
    const std::string bytes =
        "\x09\x09\x01"              // a list of four, object 0
        "\x0A\x1B\x01\x03x"         // object 1: dynamic, with the sealed member x, string 0
        "\x06\x05hi"                //   x is "hi", string 1
        "\x02\x09\x03\x01\x03\x01"  //   the key of string 1 holds a list, object 2
        "\x0A\x01\x06\x00\x01"      // the same traits; x is string 0
        "\x0A\x02"                  // object 1 again
        "\x09\x04"s;                // object 2 again
    const Object first{{"x", "hi"}, {"hi", Array{Value(true)}}};
    EXPECT_EQ(readAmf(bytes), Value(Array{first, Object{{"x", "x"}}, first, Array{Value(true)}}));
}

TEST(Amf, RefusesEveryTruncation) {
    const std::string bytes = writeAmf(Object{{"list", Array{1, 2.5, "three", Object{{"deep", 70'000}}}}, {"z", true}});
    ASSERT_TRUE(readAmf(bytes));
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(readAmf(bytes.substr(0, size))) << size;
}

// Each list holds the one before it twice.
std::string doublingLists(int count) {
    std::string bytes{'\x09', static_cast<char>(2 * count + 1), '\x01', '\x09', '\x01', '\x01'};
    for (int i = 1; i < count; ++i) bytes += "\x09\x05\x01" + repeated({'\x09', static_cast<char>(2 * i)}, 2);
    return bytes;
}

TEST(Amf, RefusesHostileInput) {
    ASSERT_TRUE(readAmf(doublingLists(8)));
    const std::string twentyDeep = repeated(listOfOne, 20);
    const std::pair<const char*, std::string> cases[] = {
        {"bytes after the value", "\x01\x01"},
        {"a date", "\x08\x01\0\0\0\0\0\0\0\0"s},
        {"a string that is not there", "\x06\x00"s},
        {"traits that are not there", "\x0A\x01\x01"},
        {"an object that is not there", listOfOne + "\x0A\x02"},
        {"a list that holds itself", listOfOne + "\x09\x00"s},
        {"an object that holds itself", "\x0A\x0B\x01\x03k\x0A\x00\x01"s},
        {"an object with its own encoding", "\x0A\x07\x03k"},
        {"a key given twice", "\x0A\x0B\x01\x03k\x09\x01\x01\x00\x09\x02\x01"s},
        {"a list with named entries", "\x09\x01\x03k\x01\x01"},
        {"a huge list", "\x09\xFF\xFF\xFF\xFF\x01"},
        {"a huge string", "\x06\xFF\xFF\xFF\xFF"},
        {"a huge number of sealed members", "\x0A\xFF\xFF\xFF\xF3\x01"},
        {"deep nesting", repeated(listOfOne, 100'000) + "\x01"},
        {"deep nesting through a reference", "\x09\x05\x01" + twentyDeep + "\x01" + twentyDeep + "\x09\x02"},
        {"lists that double", doublingLists(30)},
        {"a long string named often",
         "\x09\xFF\x7F\x01\x06\xFF\x7F" + std::string(8191, 'x') + repeated("\x06\x00"s, 8190)},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(readAmf(bytes)) << what;
}

TEST(Value, GivesNoNumberThatItsUserCouldNotHold) {
    EXPECT_EQ(Value(7.0).integer(), 7);
    EXPECT_EQ(Value(7).number(), 7.0);
    for (const Value& value : {Value(7.5), Value(3e9), Value(std::nan("")), Value("7"), Value(true)})
        EXPECT_FALSE(value.integer());
    EXPECT_FALSE(Value(HUGE_VAL).number());
}

}  // namespace
}  // namespace vantorels::storage
