#!/usr/bin/env bash
# Serves the built page on every address of this machine, gzip-compressed, and says where a phone on the same
# network can open it.
# usage: serve.sh FOLDER [PORT]
set -euo pipefail
folder=$1
port=${2:-8000}
echo "Play at http://localhost:$port"
for address in $(hostname -I 2>/dev/null); do
    [[ $address == *:* ]] && address="[$address]"
    echo "  or, from a phone on the same network, http://$address:$port"
done
echo "A plain-http address on the network plays, but can't be installed or opened offline. Ctrl+C stops."
exec python3 "$(dirname "$0")/serve.py" "$folder" "$port"
