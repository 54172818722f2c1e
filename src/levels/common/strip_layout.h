// How the inventory strip lies on the stage, shared by its drawing and its workings.
#pragma once

#include "movie/geometry.h"

namespace vantorels::levels {

// Down the side bar at the right, or along the foot of the stage.
enum class StripLayout { Column, Row };

struct StripShape {
    double scale;  // of the slot list, from its own units to the stage's
    Point cell;    // one slot, in the list's units
    double shown;  // how much of the list's length is in view, in its own units
    int slotsInView;
    double margin;      // kept clear at either end of the strip, on the stage, for the tabs that say more lie that way
    Rect room;          // what the strip leaves free for the scenes, on the stage
    double sceneScale;  // a scene, drawn for the side bar's room, is shrunk by this to fit its own
};

// Where the side bar begins.
inline constexpr double sideBarLeft = 718;

// Its slots stand between the two end tabs, so that neither tab covers an item.
inline constexpr double columnMargin = 24;
inline constexpr StripShape stripInColumn{.scale = 0.6,
                                          .cell = {116, (stageHeight - 2 * columnMargin) / 0.6 / 6},
                                          .shown = (stageHeight - 2 * columnMargin) / 0.6,
                                          .slotsInView = 6,
                                          .margin = columnMargin,
                                          .room = {0, 0, sideBarLeft, stageHeight},
                                          .sceneScale = 1};

// A row as tall as a slot of the column is wide, and a scroll bar beneath. A scene keeps its proportions, so it
// leaves a margin at either side.
inline constexpr double rowHeight = 80;
inline constexpr double rowSceneScale = (stageHeight - rowHeight) / stageHeight;
inline constexpr double rowSceneWidth = sideBarLeft * rowSceneScale;
inline constexpr StripShape stripInRow{
    .scale = 0.6,
    .cell = {800.0 / 6, 116},
    .shown = stageWidth / 0.6,
    .slotsInView = 10,
    .margin = 0,
    .room = {(stageWidth - rowSceneWidth) / 2, 0, rowSceneWidth, stageHeight - rowHeight},
    .sceneScale = rowSceneScale};

constexpr const StripShape& shapeOf(StripLayout layout) {
    return layout == StripLayout::Row ? stripInRow : stripInColumn;
}

}  // namespace vantorels::levels
