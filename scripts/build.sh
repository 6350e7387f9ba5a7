#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/program). LESEPULT_WERROR=ON
# in the environment makes every warning an error (the test script sets it); unset, the
# folder keeps what it was configured with.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${LESEPULT_WERROR:+-DLESEPULT_WERROR=$LESEPULT_WERROR} >/dev/null
cmake --build build -j "$(nproc)" "$@"
