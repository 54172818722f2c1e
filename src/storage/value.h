// What a save record can hold.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantorels::storage {

class Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};

class Value {
public:
    using Kinds = std::variant<std::nullptr_t, Undefined, bool, int, double, std::string, Array, Object>;

    Value() = default;
    Value(Undefined value) : held_(value) {}
    Value(bool value) : held_(value) {}
    Value(int value) : held_(value) {}
    Value(double value) : held_(value) {}
    Value(const char* value) : held_(std::string(value)) {}
    Value(std::string value) : held_(std::move(value)) {}
    Value(Array value) : held_(std::move(value)) {}
    Value(Object value) : held_(std::move(value)) {}

    const Kinds& held() const { return held_; }
    bool isNull() const;  // null or undefined

    // Each gives nothing when the value is of another kind, so that a damaged record falls back to a default.
    std::optional<bool> boolean() const;
    std::optional<int> integer() const;    // also a real that is a whole number within range
    std::optional<double> number() const;  // an integer or a finite real
    std::optional<std::string> text() const;
    const Array* array() const;
    const Object* object() const;

    bool operator==(const Value&) const;

private:
    Kinds held_;
};

// The member of that name; null when it is missing.
const Value& member(const Object& object, std::string_view key);

}  // namespace vantorels::storage
