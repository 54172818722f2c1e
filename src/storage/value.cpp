#include "storage/value.h"

#include <cmath>
#include <limits>

namespace vantorels::storage {
namespace {

template <typename Kind>
std::optional<Kind> as(const Value::Kinds& held) {
    const auto* value = std::get_if<Kind>(&held);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(held_) || std::holds_alternative<Undefined>(held_);
}

std::optional<bool> Value::boolean() const {
    return as<bool>(held_);
}

std::optional<int> Value::integer() const {
    using Range = std::numeric_limits<int>;
    const auto real = number();
    if (!real || *real != std::trunc(*real) || *real < Range::min() || *real > Range::max()) return std::nullopt;
    return static_cast<int>(*real);
}

std::optional<double> Value::number() const {
    if (const auto* whole = std::get_if<int>(&held_)) return *whole;
    const auto* real = std::get_if<double>(&held_);
    if (!real || !std::isfinite(*real)) return std::nullopt;
    return *real;
}

std::optional<std::string> Value::text() const {
    return as<std::string>(held_);
}

const Array* Value::array() const {
    return std::get_if<Array>(&held_);
}

const Object* Value::object() const {
    return std::get_if<Object>(&held_);
}

bool Value::operator==(const Value& other) const {
    return held_ == other.held_;
}

const Value& member(const Object& object, std::string_view key) {
    static const Value missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : found->second;
}

}  // namespace vantorels::storage
