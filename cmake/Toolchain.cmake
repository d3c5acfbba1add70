# Compiler settings shared by every target, and the helper that turns a folder into a library.

option(LUMBROOK_SANITIZE "Build with the address, leak and undefined-behaviour sanitizers" OFF)
option(LUMBROOK_FUZZ "Build the fuzzers of tests/fuzz with Clang, instrumented for libFuzzer and the sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

# Records are filled with designated initializers that leave most fields at their defaults.
if(LUMBROOK_FUZZ)
    # Clang has warnings of its own, which need not stop a fuzzing build.
    add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endif()
# The same seed has to give the same run whatever the optimiser does.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside std::string and std::optional once it has inlined them.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(LUMBROOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(LUMBROOK_FUZZ)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -gline-tables-only")
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with precompiled headers and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(LUMBROOK_STANDARD_HEADERS
    <algorithm> <any> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numbers> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <variant> <vector> <fmt/format.h>)

# lumbrook_library(NAME FOLDER [FILE...]): a static library of every source below FOLDER, plus the given files.
function(lumbrook_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${LUMBROOK_STANDARD_HEADERS})
endfunction()
