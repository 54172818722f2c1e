// The items that the player holds, packed from the top of the strip.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "levels/common/record.h"

namespace vantorels::levels {

// Every change is in the record at once.
class Inventory {
public:
    // Restores the record's items, less any that the level does not have.
    Inventory(Record& record, std::vector<Item> known);

    int size() const { return static_cast<int>(held_.size() - leaving_.size()); }  // the slots that are taken
    bool full() const { return std::ssize(held_) >= inventaryitemcount; }
    bool holds(int id) const;
    std::optional<Item> inSlot(int index) const;  // slots count from 0

    void add(const Item& item);
    void remove(int id);
    // The item takes the slot of the one that it is made from, which goes.
    void replace(int id, const Item& item);

    // An item that is put aside keeps its slot and is not seen there. That is never saved, so nothing can be lost so.
    void putAside(int id) { aside_.insert(id); }
    void bringBack(int id) { aside_.erase(id); }
    bool aside(int id) const { return aside_.contains(id); }

    // An item spent while it is looked into is held until its view closes, but it gives up its slot at once, and the
    // items after it close up, so that what was made of it does not sit below an empty slot.
    void release(int id);
    bool leaving(int id) const { return leaving_.contains(id); }

private:
    Record& record_;
    std::vector<Item> known_;
    std::vector<int> held_;
    std::set<int> aside_;
    std::set<int> leaving_;
};

}  // namespace vantorels::levels
