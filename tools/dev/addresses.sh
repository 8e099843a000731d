#!/usr/bin/env bash
# Says where the game is served on this machine, and where a phone on the same network can open it.
# usage: addresses.sh PORT
port=$1
echo "Play at http://localhost:$port"
for address in $(hostname -I 2>/dev/null); do
    [[ $address == *:* ]] && address="[$address]"
    echo "  or, from a phone on the same network, http://$address:$port"
done
echo "A plain-http address on the network plays, but can't be installed or opened offline. Ctrl+C stops."
