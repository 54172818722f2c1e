// Small rooms of the first case, each on a save file of its own, for the rules that every level shares: the screens
// and items that a rule needs, drawn in a study with a few props.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/kit.h"
#include "levels/common/art/level_art.h"
#include "levels/zik/framework/art.h"

namespace vantorels::test {

// A level of that case alone on the save file, with the items that its screens do not hand out themselves.
inline levels::Room smallRoom(std::string saveFile, std::vector<levels::Screen> screens,
                              std::vector<levels::Item> items = {}) {
    return {
        .number = 1, .saveFile = std::move(saveFile), .screens = std::move(screens), .otherItems = std::move(items)};
}

// An item of a small room, drawn as that icon.
struct ItemIcon {
    levels::Item item;
    std::string_view icon;
    art::Material colour;
};

// The room's movie: each item as its icon and the scene "main1" a study, laid out by `furnish` with the rest of the
// room's screens; the study is the level's cover too.
inline movie::Movie smallMovie(levels::Room room, const std::vector<ItemIcon>& items,
                               const std::function<void(levels::LevelArt&, levels::ScreenArt& study)>& furnish) {
    levels::LevelArt art(std::move(room));
    for (const ItemIcon& drawn : items) art.item(drawn.item, art::icon(drawn.icon, drawn.colour));
    furnish(art, art.scene("main1", art::study()));
    return art.finish(levels::zik::look(), art.screen("main1").still());
}

}  // namespace vantorels::test
