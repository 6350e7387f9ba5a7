#!/usr/bin/env bash
# The short fuzz run of CI: every target for a few seconds, so that neither the fuzz build nor
# an easy crash can slip in unnoticed. Longer runs: scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" exec bash scripts/fuzz.sh "$@"
