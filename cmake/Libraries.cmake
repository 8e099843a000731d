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
# The backend's web server.
find_package(Boost 1.81 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(HOST_LIBS REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo librsvg-2.0 openal libcurl)
pkg_check_modules(STORE_LIBS REQUIRED IMPORTED_TARGET sqlite3)
# Only the server and the tests link it, so the game builds without it.
pkg_check_modules(POSTGRES_LIBS QUIET IMPORTED_TARGET libpq)
