# The libraries of the web build. Only header-only libraries are taken from the system, through a folder that holds
# nothing else, so that none of the system's own C headers is seen.

set(FF_SYSTEM_HEADERS ${PROJECT_BINARY_DIR}/system-headers)
foreach(folder fmt glm nlohmann CLI)
    file(MAKE_DIRECTORY ${FF_SYSTEM_HEADERS})
    file(CREATE_LINK /usr/include/${folder} ${FF_SYSTEM_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(ff_header_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${name} SYSTEM INTERFACE ${FF_SYSTEM_HEADERS})
    target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
# fmt without std::locale, which would bring every one of the standard library's facets into the page's code: the
# page formats nothing by a locale's rules ("{:L}"), and the separator here stands only for that.
ff_header_library(fmt::fmt FMT_HEADER_ONLY "FMT_STATIC_THOUSANDS_SEPARATOR=','")
ff_header_library(glm::glm)
ff_header_library(nlohmann_json::nlohmann_json)
ff_header_library(CLI11::CLI11)

# tools/build-steps/sqlite-source.sh makes this from Debian's source package.
set(FF_SQLITE_SOURCE ${PROJECT_SOURCE_DIR}/build/sqlite CACHE PATH "The folder with sqlite3.c and sqlite3.h")
if(NOT EXISTS ${FF_SQLITE_SOURCE}/sqlite3.c)
    message(FATAL_ERROR "No SQLite source in ${FF_SQLITE_SOURCE}: run tools/build-steps/sqlite-source.sh ${FF_SQLITE_SOURCE}")
endif()
enable_language(C)
add_library(ff_sqlite STATIC ${FF_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(ff_sqlite SYSTEM PUBLIC ${FF_SQLITE_SOURCE})
# Without what the game never asks of it: extensions, the JSON functions, progress callbacks, shared caches, the
# deprecated calls, the columns' declared types and the count of memory in use.
target_compile_definitions(
    ff_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0
                      SQLITE_OMIT_DEPRECATED SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_DECLTYPE
                      SQLITE_OMIT_JSON)
target_compile_options(ff_sqlite PRIVATE -w)

# What the host links: OpenGL ES 3 on WebGL 2, whose calls go to WebGL as they are (the renderer keeps every array in a
# buffer). The page plays its sounds with Web Audio and keeps the data folder in IndexedDB itself.
add_library(ff_web_libraries INTERFACE)
target_link_options(ff_web_libraries INTERFACE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
add_library(PkgConfig::HOST_LIBS ALIAS ff_web_libraries)
add_library(PkgConfig::STORE_LIBS ALIAS ff_sqlite)
