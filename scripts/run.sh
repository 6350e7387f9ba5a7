#!/usr/bin/env bash
# Builds Lesepult with its translations and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --build build --target translations skins
exec build/program/Lesepult "$@"
