#!/usr/bin/env bash
# Response times of Lesepult under Xvfb, side by side with other Bible programs when they are
# installed: start-up to the painted main window and memory with one text open (bibletime),
# a one-word search over the whole Bible (diatheke with its index), and the times of the
# reading and search windows (lesepult-bench views). Runs alternate; medians and ratios at
# the end. RUNS=N (default 5), WORD=W (default Jerusalem).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-5}
WORD=${WORD:-Jerusalem}
cmake --build build --target Lesepult lesepult-bench btdtool translations >/dev/null
bench=build/bin/lesepult-bench
program=build/program
web=$program/WEB.btd

work=$(mktemp -d)
display=:$((40 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

# Lesepult as a returning reader who turned the good word and the tip off.
lp=$work/lesepult
mkdir -p "$lp/config/Lesepult" "$lp/data" "$lp/run" "$lp/cache"
chmod 700 "$lp/run"
cat >"$lp/config/Lesepult/Lesepult.conf" <<'CONF'
[FirstTurn]
DialogWait=FALSE

[Options]
Show%20Good%20Word%20at%20Startup=0
Show%20Tips%20at%20Startup=0
CONF
lesepult() {
    HOME=$lp XDG_CONFIG_HOME=$lp/config XDG_DATA_HOME=$lp/data XDG_RUNTIME_DIR=$lp/run \
        XDG_CACHE_HOME=$lp/cache "$@"
}
bt=$work/bibletime
mkdir -p "$bt"
have_bibletime=$(command -v bibletime || true)
have_diatheke=$(command -v diatheke || true)
module=engWEB2015eb
if [ -n "$have_diatheke" ] && ! diatheke -b "$module" -s lucene -k "$WORD" | grep -q matches; then
    echo "building the search index of $module (once) ..."
    # mkfastmod comes with Debian's libsword-utils; without an index there is nothing to compare.
    if ! mkfastmod "$module" >/dev/null 2>&1 ||
        ! diatheke -b "$module" -s lucene -k "$WORD" | grep -q matches; then
        echo "no search index for $module (is libsword-utils installed?): diatheke left out" >&2
        have_diatheke=
    fi
fi

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
# Bash's own clock: starting date(1) after the command would count its start as well.
seconds() {
    local s e
    s=${EPOCHREALTIME//[.,]/}
    "$@" >/dev/null 2>&1
    e=${EPOCHREALTIME//[.,]/}
    echo "scale=1; ($e - $s) / 1000" | bc
}
declare -A series
add() { series[$1]="${series[$1]:-} $2"; }

# One start of each first: their first start writes configuration and caches.
lesepult "$bench" launch --title '^Lesepult$' -- "$program/Lesepult" >/dev/null 2>&1 || true
[ -n "$have_bibletime" ] && { HOME=$bt "$bench" launch --title 'BibleTime' -- bibletime >/dev/null 2>&1 || true; }

for ((i = 1; i <= RUNS; i++)); do
    echo "run $i of $RUNS" >&2
    out=$(lesepult "$bench" launch --title '^Lesepult$' --key F3 -- "$program/Lesepult" 2>/dev/null) ||
        echo "Lesepult: $out" >&2
    add lesepult_start "$(field settled_ms <<<"$out")"
    add lesepult_rss "$(field rss_kb <<<"$out")"
    add lesepult_pss "$(field pss_kb <<<"$out")"
    if [ -n "$have_bibletime" ]; then
        out=$(HOME=$bt "$bench" launch --title 'BibleTime' -- bibletime --ignore-session \
              --open-default-bible "Genesis 1:1" 2>/dev/null) || echo "bibletime: $out" >&2
        add bibletime_start "$(field settled_ms <<<"$out")"
        add bibletime_rss "$(field rss_kb <<<"$out")"
        add bibletime_pss "$(field pss_kb <<<"$out")"
    fi
    add btdtool_search "$(seconds build/bin/btdtool search "$web" "$WORD")"
    if [ -n "$have_diatheke" ]; then
        add diatheke_lucene "$(seconds diatheke -b "$module" -s lucene -k "$WORD")"
    fi
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {if (NR==0) print "-"; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
declare -A med
echo
echo "medians of $RUNS runs (ms, kB):"
for k in $(printf '%s\n' "${!series[@]}" | sort); do
    med[$k]=$(median <<<"${series[$k]}")
    printf '  %-18s %10s   (%s )\n' "$k" "${med[$k]}" "${series[$k]}"
done
ratio() { [ -n "${med[$1]:-}" ] && [ -n "${med[$2]:-}" ] && printf '  %-40s %s\n' "$3" "$(echo "scale=3; ${med[$1]} / ${med[$2]}" | bc)"; }
echo "ratios:"
ratio lesepult_start bibletime_start "start-up Lesepult / BibleTime" || true
ratio lesepult_rss bibletime_rss "memory (RSS) Lesepult / BibleTime" || true
ratio lesepult_pss bibletime_pss "memory (PSS) Lesepult / BibleTime" || true
ratio diatheke_lucene btdtool_search "search: diatheke lucene / btdtool" || true
# Single runs between two desktop programs catch both searches cold; hyperfine, when
# installed, times them warm, many times over, without a shell between.
if [ -n "$have_diatheke" ] && command -v hyperfine >/dev/null; then
    hyperfine -N -w 5 -r 30 --export-json "$work/search.json" \
        "build/bin/btdtool search $web $WORD" "diatheke -b $module -s lucene -k $WORD" >/dev/null 2>&1
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print("  %-40s %.3f   (%.1f ms / %.1f ms, means of 30)" % ("search, warm: diatheke lucene / btdtool", r[1]["mean"]/r[0]["mean"], r[1]["mean"]*1000, r[0]["mean"]*1000))' "$work/search.json" || true
fi
if [ -n "${med[lesepult_start]:-}" ]; then
    echo "  start-up without the 500 ms pause:       $(echo "${med[lesepult_start]} - 500" | bc) ms"
fi

echo
echo "in the program, input event to painted result (ms):"
lesepult "$bench" views --folder "$program" --runs "$RUNS" --word "$WORD" 2>/dev/null
