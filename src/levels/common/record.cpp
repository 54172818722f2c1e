#include "levels/common/record.h"

#include <algorithm>
#include <limits>

namespace vantorels::levels {
namespace {

using storage::Array;
using storage::member;

std::string slotKey(int index) {
    return "inven" + std::to_string(index + 1);
}

}  // namespace

bool Record::is(const Needs& needs) const {
    return std::ranges::all_of(
        needs.flags, [this](const std::string& flag) { return member(data_, flag).boolean().value_or(false); });
}

void Record::set(const std::string& flag) {
    data_[flag] = true;
    for (const Derived& derived : derived_) {
        if (!is(derived.flag) && is(derived.from)) set(derived.flag);
    }
}

std::string Record::labelname() const {
    return member(data_, "labelname").text().value_or("");
}

void Record::setLabelname(const std::string& label) {
    data_["labelname"] = label;
    data_["saved"] = "saved";
}

int Record::number(std::string_view key, int fallback) const {
    return member(data_, key).integer().value_or(fallback);
}

int Record::timeCount() const {
    return std::clamp(member(data_, "timeCount").integer().value_or(0), 0, std::numeric_limits<int>::max() - 1);
}

void Record::addShownHint(int hint) {
    const Array* stored = member(data_, "arrShownHint2").array();
    Array shown = stored ? *stored : Array{};
    if (std::ranges::find(shown, storage::Value(hint)) == shown.end()) shown.emplace_back(hint);
    data_["arrShownHint2"] = std::move(shown);
}

std::vector<int> Record::inventory() const {
    std::vector<int> items;
    for (int index = 0; index < inventaryitemcount; ++index) {
        const Array* entry = member(data_, slotKey(index)).array();
        if (!entry || entry->size() < 4 || !entry->front().boolean().value_or(false)) continue;
        if (const auto id = (*entry)[2].integer()) items.push_back(*id);
    }
    return items;
}

void Record::setInventory(const std::vector<int>& items) {
    for (int index = 0; index < inventaryitemcount; ++index) {
        const bool placed = index < std::ssize(items);
        data_[slotKey(index)] = placed ? Array{true, true, items[index], "i" + std::to_string(items[index])} : Array{};
    }
}

}  // namespace vantorels::levels
