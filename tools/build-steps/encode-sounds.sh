#!/bin/sh
# The web page's sounds: encode-sounds.sh CLIPS WAVES SOUNDS HEADERS
# Each clip of CLIPS goes to SOUNDS as Opus, made from its wave file in WAVES, for the browser to decode; and its
# header alone, the sample rate and count, to HEADERS, which the page packs in place of the whole clips, so that the
# game knows each sound's length before it has come.
set -eu
clips=$1 waves=$2 sounds=$3 headers=$4
# Kbit/s that Opus aims at, mono; it spends about 44 on the music, which keeps it clear, and which is most of the
# page's sounds.
bitrate=32
# A clip file's header: "FFSC", the sample rate and the sample count.
header_bytes=12

rm -rf "$sounds" "$headers"
mkdir -p "$sounds" "$headers"
for clip in "$clips"/*.clip; do
  name=$(basename "$clip" .clip)
  head -c $header_bytes "$clip" >"$headers/$name.clip"
  opusenc --quiet --bitrate $bitrate "$waves/$name.wav" "$sounds/$name.opus"
done
