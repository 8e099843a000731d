#!/usr/bin/env bash
# Makes SQLite's single-file source from Debian's source package, for builds that can't link the system's library.
# usage: sqlite-source.sh FOLDER    (leaves FOLDER/sqlite3.c and FOLDER/sqlite3.h)
set -euo pipefail
out=$(realpath -m "$1")
[ -f "$out/sqlite3.c" ] && [ -f "$out/sqlite3.h" ] && exit 0

as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
if ! apt-get source --print-uris sqlite3 >/dev/null 2>&1; then
    echo "Adding Debian's source packages to apt's sources"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${as_root[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
    "${as_root[@]}" apt-get update
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only sqlite3 >/dev/null 2>&1)
tar -xJf "$work"/sqlite3_*.orig.tar.xz -C "$work"
tree=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'sqlite3-*')
(cd "$tree" && ./configure --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
mkdir -p "$out"
cp "$tree/sqlite3.c" "$tree/sqlite3.h" "$out/"
echo "SQLite's source is in $out"
