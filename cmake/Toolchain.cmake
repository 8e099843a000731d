# Compiler settings shared by every target, and the helpers that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Game values are computed in float exactly as written, so a seeded run is the same everywhere.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    get_directory_property(options COMPILE_OPTIONS)
    list(REMOVE_ITEM options -Wshadow=local)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
else()
    # GCC 12 raises these inside the standard library's strings and vectors when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-array-bounds)
endif()
if(EMSCRIPTEN)
    # That compiler takes coroutines from std::experimental, and says so at every one.
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions)
    # A copy or a fill is one instruction, where one of 512 bytes or more was a call out to the page's script. Every
    # browser that runs WebAssembly's exceptions runs these too.
    add_compile_options(-mbulk-memory)
    add_link_options(-mbulk-memory)
    # A phone fetches the page's code whole on its first visit: it is compiled for size, which takes a sixth off the
    # WebAssembly that travels. The link still optimises it for speed. At -Oz it is no smaller, and slower.
    add_compile_options(-Os)
    # Left to itself, the size-compiled code calls glm for each sum of two vectors; forced inline, a product of two
    # transforms is a run of arithmetic.
    add_compile_definitions(GLM_FORCE_INLINE)
endif()
if(FF_WERROR OR "$ENV{CI}" STREQUAL "true")
    add_compile_options(-Werror)
endif()

if(FF_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include(CheckLinkerFlag)
if(NOT EMSCRIPTEN)
    check_linker_flag(CXX -fuse-ld=mold FF_HAS_MOLD)
endif()
if(FF_HAS_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(FF_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <platform/Compat.h> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every source file below the given folders.
function(ff_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Declares a static library made of the given folders.
function(ff_add_library name)
    ff_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${FF_COMMON_HEADERS})
endfunction()
