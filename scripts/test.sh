#!/usr/bin/env bash
# Checks the formatting; builds everything and runs the whole test suite headless; then builds
# the suite again with AddressSanitizer and UndefinedBehaviorSanitizer and runs it
# (LESEPULT_SANITIZE=0 leaves that out); then runs each fuzz target briefly in the same
# sanitized build (LESEPULT_SKIP_FUZZ=1 leaves that out). A compiler warning fails the build
# (LESEPULT_WERROR=OFF in the environment allows it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-format.sh
LESEPULT_WERROR="${LESEPULT_WERROR:-ON}" bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 "$@")
if [ "${LESEPULT_SANITIZE:-1}" != 0 ]; then
    bash scripts/sanitize.sh "$@"
fi
if [ "${LESEPULT_SKIP_FUZZ:-0}" != 1 ]; then
    bash scripts/fuzz-smoke.sh
fi
