#!/usr/bin/env bash
# Installs those packages of the named groups of packages.txt that are missing.
# usage: install-packages.sh GROUP...
set -euo pipefail
list="$(dirname "$0")/../../packages.txt"

wanted=()
for group in "$@"; do
    read -ra packages <<<"$(awk -v group="[$group]" '/^\[/ { inside = $0 == group; next } inside && !/^#/' "$list" | xargs)"
    if [ ${#packages[@]} = 0 ]; then
        echo "packages.txt has no group '$group'" >&2
        exit 2
    fi
    wanted+=("${packages[@]}")
done

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. If the build fails, install its equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
done
[ ${#missing[@]} = 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
