#!/usr/bin/env bash
# Fails when a tracked C++ file does not follow .clang-format.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[[ "${1:-}" == "--fix" ]] && mode=(-i)
if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format fehlt (scripts/setup-debian.sh installiert es)" >&2
    exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 clang-format "${mode[@]}" --style=file
echo "check-format: $(git ls-files '*.cpp' '*.h' | wc -l) Dateien geprüft"
