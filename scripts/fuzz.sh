#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/, writes the seed corpus with our
# own writers and runs every target for a bounded time, one after the other. Prints the
# inputs run per target; fails on the first crash, hang or sanitizer report (the input
# is kept in build-fuzz/artifacts/).
#
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh          nightly: ten minutes per target
#   FUZZ_RUNS=1000000 bash scripts/fuzz.sh         at most that many inputs per target
#   FUZZ_CORPUS=~/lesepult-corpus bash scripts/fuzz.sh   keeps the corpus between runs
#   bash scripts/fuzz.sh btdfuzz listfuzz          only these targets
# An input that runs longer than FUZZ_TIMEOUT seconds (default 30: a busy machine or nice
# slows a run, and the settings store loads about 7000 keys) counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
runs="${FUZZ_RUNS:--1}"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(btdfuzz listfuzz skinfuzz settingsfuzz linefuzz xmlfuzz rtffuzz bgffuzz notepadfuzz
    midifuzz)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLESEPULT_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
corpus="${FUZZ_CORPUS:-$work/corpus}"
artifacts="build-fuzz/artifacts"
mkdir -p "$corpus" "$artifacts"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/fuzzseeds "$work/seeds"
cp tests/platform/richtext/fuzz/seeds/* "$work/seeds/rtffuzz/"

summary=()
for name in "${targets[@]}"; do
    mkdir -p "$corpus/$name"
    options=(-max_total_time="$seconds" -runs="$runs" -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2048 -detect_leaks=0
        -print_final_stats=1 -artifact_prefix="$artifacts/$name-")
    [ "$name" = rtffuzz ] && options+=(-dict=tests/platform/richtext/fuzz/rtf.dict)
    # A whole store (about 7000 keys) takes 50 ms to load under the sanitizers; short inputs
    # of a few sections reach the same checks a hundred times as often.
    [ "$name" = settingsfuzz ] && options+=(-max_len=4096)
    echo "== $name"
    rc=0
    # Leak checking stays off: Qt keeps caches for the whole process that look like leaks.
    # The readers allocate thousands of small texts per input; recording no allocation stack,
    # filling no fresh memory and a smaller quarantine run them about three times as fast.
    # Bad accesses are still caught with their stack; rerun a kept input with plain
    # ASAN_OPTIONS to see where its memory came from.
    QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=detect_leaks=0:malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=16 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/tests/$name" "${options[@]}" "$corpus/$name" "$work/seeds/$name" \
        >"$work/$name.log" 2>&1 || rc=$?
    inputs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -n 1)"
    time="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p;s/.*Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$name.log" | tail -n 1)"
    echo "$name: ${inputs:-?} inputs in ${time:-?} s, exit $rc"
    summary+=("$(printf '%-14s %12s inputs  %6s s  %s' "$name" "${inputs:-?}" "${time:-?}" \
        "$([ "$rc" -eq 0 ] && echo ok || echo FAILED)")")
    # libFuzzer's exit code tells a crash, a timeout or running out of memory.
    if [ "$rc" -ne 0 ]; then
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$work/$name.log" || true
        tail -n 60 "$work/$name.log"
        printf '%s\n' "${summary[@]}"
        exit "$rc"
    fi
done
echo "== inputs per target"
printf '%s\n' "${summary[@]}"
