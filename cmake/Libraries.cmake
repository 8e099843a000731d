# Every library comes from the system; packages.txt names the packages. The web build has the header-only ones
# from the system too, and builds SQLite from its source; the browser stands in for the rest.

if(EMSCRIPTEN)
    include(cmake/WebLibraries.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(HOST_LIBS REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo librsvg-2.0 openal libcurl)
pkg_check_modules(STORE_LIBS REQUIRED IMPORTED_TARGET sqlite3)
# The server's, which the game builds without: packages.txt's server group.
find_package(Boost 1.81 QUIET CONFIG)
find_package(OpenSSL QUIET)
find_package(ZLIB QUIET)
pkg_check_modules(POSTGRES_LIBS QUIET IMPORTED_TARGET libpq)
if(Boost_FOUND AND OpenSSL_FOUND AND ZLIB_FOUND AND POSTGRES_LIBS_FOUND)
    set(FF_HAS_SERVER_LIBRARIES ON)
endif()
