# Checks that includes point down the list of layers, that nothing in the game includes art, and that no level
# includes another (the packer redraws a level only when its own folder or shared code has changed).
# cmake -P tests/layering.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(src ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

# Lowest first.
set(layers storage movie stage render platform art levels/common levels/puzzles "levels/[a-z]+/framework"
           "levels/[a-z]+/level[0-9]+" casemenus hub app)
set(art "(^|/)(art/|art\\.|[^/]*_art\\.)")

function(rank_of path result)
    set(rank 0)
    foreach(layer IN LISTS layers)
        if(path MATCHES "^${layer}/")
            set(${result} ${rank} PARENT_SCOPE)
            return()
        endif()
        math(EXPR rank "${rank} + 1")
    endforeach()
    message(FATAL_ERROR "${path} is in no layer")
endfunction()

file(GLOB_RECURSE files RELATIVE ${src} ${src}/*.h ${src}/*.cpp)
if(NOT files)
    message(FATAL_ERROR "there are no sources in ${src}")
endif()

foreach(file IN LISTS files)
    rank_of(${file} own)
    file(STRINGS ${src}/${file} includes REGEX "^#include \".*/")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "\\1")
    foreach(included IN LISTS includes)
        rank_of(${included} other)
        string(REGEX MATCH "^levels/[a-z]+/level[0-9]+/" level ${included})
        if(other GREATER own)
            message(SEND_ERROR "${file} includes ${included}, from a higher layer")
        elseif(level AND other EQUAL own AND NOT file MATCHES "^${level}")
            message(SEND_ERROR "${file} includes ${included}: what two levels share belongs in a lower layer")
        elseif(included MATCHES "${art}" AND NOT file MATCHES "${art}")
            message(SEND_ERROR "${file} is a part of the game and includes ${included}, which only the packer has")
        endif()
    endforeach()
endforeach()
