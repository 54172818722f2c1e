# Language level, warnings, and what keeps builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

option(VANTORELS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O1)
endif()

if(VANTORELS_SANITIZE)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# The standard headers that nearly every file includes, parsed once for each library instead of once for each file.
set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <numbers> <optional> <set> <span>
    <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets the cache keep files built with a precompiled header, which it otherwise refuses.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
