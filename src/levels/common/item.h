// A thing that can be picked up.
#pragma once

#include <string_view>

namespace vantorels::levels {

struct Item {
    int id = 0;             // also the frame that shows it in a slot, until a later look of its room has come
    std::string_view name;  // the same in every language
    std::string_view flag;  // set when it lands in the inventory
};

}  // namespace vantorels::levels
