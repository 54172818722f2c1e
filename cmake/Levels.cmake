# Finds the level folders and lists them for the app, the packer and the tests, so that adding a level edits no list.

# Under src/levels, these files draw: they go into the packer and not into the game.
set(LEVEL_ART_FILES "/src/levels/(.*/)?(art/.*|art|[^/]*_art)\\.cpp$")

file(GLOB rooms CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src/levels src/levels/*/level*/room.cpp)
set(rows "")
foreach(room ${rooms})
    string(REGEX MATCH "^([a-z]+)/(level0?([0-9]+))/" matched ${room})
    set(row "LEVEL(${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3})")
    if(NOT CMAKE_MATCH_2 MATCHES "^level[0-9][0-9]$")
        message(FATAL_ERROR "src/levels/${room}: a level's folder carries its number in two digits, such as level07")
    endif()
    string(APPEND rows "${row}\n")
endforeach()

# One row for each level: LEVEL(series, folder, number), such as LEVEL(zik, level01, 1).
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/level_list.inc CONTENT "${rows}")
