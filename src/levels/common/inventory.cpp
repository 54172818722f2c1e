#include "levels/common/inventory.h"

#include <algorithm>

namespace vantorels::levels {

Inventory::Inventory(Record& record, std::vector<Item> known) : record_(record), known_(std::move(known)) {
    for (const int id : record_.inventory()) {
        if (std::ranges::find(known_, id, &Item::id) != known_.end() && !holds(id)) held_.push_back(id);
    }
    record_.setInventory(held_);
}

bool Inventory::holds(int id) const {
    return std::ranges::find(held_, id) != held_.end();
}

std::optional<Item> Inventory::inSlot(int index) const {
    for (const int id : held_) {
        if (leaving(id) || index-- > 0) continue;
        const auto found = std::ranges::find(known_, id, &Item::id);
        return found == known_.end() ? std::optional<Item>() : *found;
    }
    return {};
}

void Inventory::add(const Item& item) {
    if (!holds(item.id)) held_.push_back(item.id);
    record_.setInventory(held_);
    record_.set(std::string(item.flag));
}

void Inventory::remove(int id) {
    if (std::erase(held_, id) != 0) record_.setInventory(held_);
    bringBack(id);
    leaving_.erase(id);
}

void Inventory::replace(int id, const Item& item) {
    const auto place = std::ranges::find(held_, id);
    if (place == held_.end() || holds(item.id)) return add(item);
    *place = item.id;
    bringBack(id);
    leaving_.erase(id);
    record_.setInventory(held_);
    record_.set(std::string(item.flag));
}

void Inventory::release(int id) {
    if (holds(id)) leaving_.insert(id);
}

}  // namespace vantorels::levels
