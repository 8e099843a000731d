#!/usr/bin/env bash
# Fails on an include that points against scene -> game -> platform <- host, or host -> server -> platform, and on one
# that climbs the game's floors.
cd "$(dirname "$0")/../../src" || exit 1

# The game's floors, from the bottom: each sees the floors below it and none above.
floors=(core shell backend shopfloor services cards management lifecycle)
game=$(IFS='|' && echo "${floors[*]}")
host_libraries='SDL|GLES|EGL|AL/|pango|cairo|librsvg|sqlite3|curl/|emscripten'
status=0

# forbid FOLDERS PATTERN
forbid() {
    # shellcheck disable=SC2086
    if grep -srnE "^#include [\"<]($2)" ${1//|/ } | grep .; then
        echo "error: the includes above cross a layer the wrong way" >&2
        status=1
    fi
}

forbid platform "($game|scene|host|server|app)/|$host_libraries"
forbid "$game" "(scene|host|server|app)/|$host_libraries|nlohmann|glm/"
forbid scene "server/"
# The server runs without a screen, a sound card or a browser.
forbid server "($game|scene|host|app)/|SDL|GLES|EGL|AL/|pango|cairo|librsvg|emscripten"
forbid scene "(host|app)/|$host_libraries"
forbid host "($game|scene|app)/"
# The game never links libpq: only the shared server and the tests open a PostgreSQL store.
forbid "host|app|$game|scene|platform" "server/store/(PostgresStore|OpenStore)\\.h|libpq"
# What the hosts share sees neither host's own folder nor a library of one platform.
forbid "host/HostParts.h|host/HostParts.cpp|host/audio|host/backend|host/device|host/input|host/render|host/text" "host/(desktop|web)/|SDL|pango|cairo|librsvg|curl/|emscripten"

for ((i = 0; i < ${#floors[@]} - 1; i++)); do
    above=$(IFS='|' && echo "${floors[*]:i+1}")
    # shellcheck disable=SC2086
    if grep -srnE "^#include [\"<]($above)/" ${floors[i]}; then
        echo "error: the includes above climb the game's floors" >&2
        status=1
    fi
done
exit $status
