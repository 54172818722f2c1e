// Choosing a language, and bringing text clips into it.
#pragma once

#include <string_view>

#include "hub/hub_record.h"
#include "stage/clip.h"

namespace vantorels::hub {

// Sends every named text clip in the subtree to the frame of that language.
void showLanguage(const stage::Clip& subtree, std::string_view languge);

// Wires a panel's choices `l1` to `l21` and marks the current one. A tap puts its language in force and saves it at
// once; the panel's heading and the confirm button follow, and then `chosen`, if there is one, runs.
void languageStart(const stage::Clip& panel, const stage::Clip& confirm, HubRecord& record, stage::Script chosen = {});

}  // namespace vantorels::hub
