#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless; with LESEPULT_SANITIZE=1 runs it
# again built with AddressSanitizer and UndefinedBehaviorSanitizer; then builds the fuzz
# targets with clang and runs each briefly (LESEPULT_SKIP_FUZZ=1 leaves that out). A compiler
# warning fails the build (LESEPULT_WERROR=OFF in the environment allows it).
set -euo pipefail
cd "$(dirname "$0")/.."
LESEPULT_WERROR="${LESEPULT_WERROR:-ON}" bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 "$@")
if [ "${LESEPULT_SANITIZE:-0}" = 1 ]; then
    bash scripts/sanitize.sh "$@"
fi
if [ "${LESEPULT_SKIP_FUZZ:-0}" != 1 ]; then
    bash scripts/fuzz-smoke.sh
fi
