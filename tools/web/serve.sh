#!/usr/bin/env bash
# Serves the built page on every address of this machine, gzip-compressed, and says where a phone on the same
# network can open it.
# usage: serve.sh FOLDER [PORT]
set -euo pipefail
folder=$1
port=${2:-8000}
"$(dirname "$0")/addresses.sh" "$port"
exec python3 "$(dirname "$0")/serve.py" "$folder" "$port"
