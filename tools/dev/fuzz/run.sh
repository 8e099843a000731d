#!/bin/sh
# Fuzzes the save reader with libFuzzer under the address and undefined-behaviour sanitizers. Needs clang.
# Usage: tools/dev/fuzz/run.sh [seconds]. The corpus and any finding stay in build/fuzz/.
set -eu
seconds=${1:-600}
root=$(cd "$(dirname "$0")/../../.." && pwd)
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"

compile() {
    clang++ -std=c++20 -O1 -g -I"$root/src" -fsanitize=address,undefined -fno-sanitize-recover=all "$@"
}

for source in platform/data/nrbf/NrbfReader platform/data/nrbf/NrbfWriter core/save/SaveFormat core/save/SavedMembers; do
    compile -fsanitize=fuzzer-no-link -c "$root/src/$source.cpp"
done
compile -c "$root/tools/dev/fuzz/Faults.cpp"
compile "$root/tools/dev/fuzz/SaveSeed.cpp" ./*.o -lfmt -o save-seed
compile -fsanitize=fuzzer "$root/tools/dev/fuzz/SaveFuzzer.cpp" ./*.o -lfmt -o save-fuzzer

./save-seed >corpus/seed
./save-fuzzer -max_total_time="$seconds" -max_len=32768 -timeout=5 -malloc_limit_mb=64 -print_final_stats=1 corpus
