#!/usr/bin/env bash
# Builds what Lesepult needs (the target "program": the program, the installer, btdtool, the
# translations, skins, content, add-ins and help; not the test suite) and starts it from its
# program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target program
exec build/program/Lesepult "$@"
