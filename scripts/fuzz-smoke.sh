#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a few seconds,
# so that the fuzz build cannot break unnoticed. Longer runs: FUZZ_SECONDS=600.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-10}"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLESEPULT_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() { # name, seed folder (may be absent), extra options
    local name="$1" seeds="$2"
    shift 2
    mkdir -p "$work/$name"
    [ -d "$seeds" ] && cp -r "$seeds/." "$work/$name/"
    echo "== $name: ${seconds} s"
    local rc=0
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/tests/$name" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$@" "$work/$name" \
        >"$work/$name.log" 2>&1 || rc=$?
    grep -E '^stat::number_of_executed_units|^INFO: Done|ERROR|SUMMARY' "$work/$name.log" || true
    # libFuzzer's exit code tells a crash, a timeout or running out of memory.
    if [ "$rc" -ne 0 ]; then
        tail -n 60 "$work/$name.log"
        return "$rc"
    fi
}
run btdfuzz tests/fuzz/seeds
run listfuzz tests/fuzz/seeds
run rtffuzz tests/platform/richtext/fuzz/seeds -dict=tests/platform/richtext/fuzz/rtf.dict
