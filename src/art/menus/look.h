// What gives each case menu a look of its own.
#pragma once

#include <string_view>
#include <vector>

#include "art/picture.h"

namespace vantorels::art::menus {

struct Look {
    std::string_view key;  // the series' key, which the keys of its texts are made from
    std::string_view name;
    std::string_view crest;  // an icon
    Material cover;          // of its case files and level buttons
    Material metal;          // of its lettering and rims
    Color night;             // its deepest shade

    // It fills the stage. Its subject is on the right: the title and the card lie over the left 500 units.
    Picture scene;
    Path badge;                               // the outline of a level button, about 62 by 68 around the origin
    Picture (*mount)(const Picture& emblem);  // shows an emblem on the card, within 170 by 190 around the origin

    int buttonsOnPage;
    struct Emblem {
        std::string_view icon;
        Material material;
    };
    std::vector<Emblem> emblems;  // one for each level

    // The names and the stretch that the menu's code expects.
    std::string_view titleButton = "Titlecontinue";
    std::string_view homeButton = "Home_btn";
    std::string_view helpButton = "helpbtn1";
    double stretch = 1;

    int levelCount() const { return static_cast<int>(emblems.size()); }
};

Look holvaneLook();
Look prandelLook();
Look zikLook();
Look qoLook();

}  // namespace vantorels::art::menus
