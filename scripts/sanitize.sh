#!/usr/bin/env bash
# Builds the program and the test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the suite headless. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESEPULT_SANITIZE=ON \
    >/dev/null
cmake --build build-asan -j "$(nproc)"
supp="$PWD/scripts/lsan.supp"
# Leak checking is opt-in (LESEPULT_ASAN_LEAKS=1, with scripts/lsan.supp) until the widget
# tests are known clean of reports from Qt's and fontconfig's process-long caches.
leaks="${LESEPULT_ASAN_LEAKS:-0}"
export ASAN_OPTIONS="detect_leaks=$leaks:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Benchmarks measure nothing useful under the sanitizers; their code paths run in the tests.
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 -E '^bench_' "$@")
