# add_layer(name FOLDERS ... [ONLY regex] [EXCEPT regex] [USES ...] [QUICK])
#
# One static library of every source below the folders. QUICK is for code that is long and runs briefly (tables,
# drawings, tests): it is not worth the optimiser's time.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "QUICK" "ONLY;EXCEPT" "FOLDERS;USES")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_FOLDERS})
    if(layer_ONLY)
        list(FILTER sources INCLUDE REGEX "${layer_ONLY}")
    endif()
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${layer_EXCEPT}")
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${layer_USES})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
    if(layer_QUICK)
        target_compile_options(${name} PRIVATE -O0)
    endif()
endfunction()
