#!/usr/bin/env bash
# Builds tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them headless;
# any sanitizer report fails the run. It shares build-fuzz/ with the fuzz targets (clang;
# every object carries ASan, UBSan and the fuzzer's coverage counters, which cost the tests
# little), so CI compiles the sanitized libraries once for both.
#
#   bash scripts/sanitize.sh                   the whole suite, benchmarks left out (what CI
#                                              runs: some 600 more objects than the core)
#   SANITIZE_SCOPE=core bash scripts/sanitize.sh   the core tests (label "core": readers,
#                                              data, lists, importer, plain classes)
#   bash scripts/sanitize.sh -R settings       ctest's arguments pick tests
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLESEPULT_FUZZ=ON >/dev/null
if [ "${SANITIZE_SCOPE:-all}" = all ]; then
    target=check_targets # the tests and what they start; no benchmarks, demos, screenshots
    select=(-E '^bench_') # benchmarks measure nothing useful here; their paths run in tests
else
    target=check_core_targets
    select=(-L core)
fi
cmake --build build-fuzz -j "$(nproc)" --target "$target"

# Leak checking is opt-in (LESEPULT_ASAN_LEAKS=1, with scripts/lsan.supp): Qt, fontconfig and
# the sound and speech libraries keep caches for the whole process that look like leaks.
export ASAN_OPTIONS="detect_leaks=${LESEPULT_ASAN_LEAKS:-0}:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-fuzz && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 "${select[@]}" "$@")
