// A level's progress, kept in the form in which it is saved. It is the only copy: there are no fields to fall out of
// step with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/common/room.h"
#include "storage/value.h"

namespace vantorels::levels {

inline constexpr int inventaryitemcount = 34;

class Record {
public:
    Record() = default;
    Record(storage::Object data, std::vector<Derived> derived) : data_(std::move(data)), derived_(std::move(derived)) {}

    const storage::Object& data() const { return data_; }
    void clear() { data_.clear(); }

    bool is(const Needs& needs) const;
    void set(const std::string& flag);
    void unset(const std::string& flag) { data_[flag] = false; }

    // There is a game to continue.
    bool saved() const { return data_.contains("saved"); }
    std::string labelname() const;
    void setLabelname(const std::string& label);

    int number(std::string_view key, int fallback) const;
    void setNumber(const std::string& key, int value) { data_[key] = value; }

    int timeCount() const;
    void countSecond() { data_["timeCount"] = timeCount() + 1; }

    void addShownHint(int hint);

    // The ids of the items held, from the top of the strip down.
    std::vector<int> inventory() const;
    void setInventory(const std::vector<int>& items);

private:
    storage::Object data_;
    std::vector<Derived> derived_;
};

}  // namespace vantorels::levels
