#!/usr/bin/env bash
# Runs a test on a private X server with a notification-area host (trayer), so that tray icons
# are really embedded. Exits 77 (skipped) when no X server or tray host can be started.
set -u
test="$1"
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed, no X server to start"; exit 77; }
command -v trayer >/dev/null || { echo "SKIP: trayer is not installed, no tray host"; exit 77; }

scratch=$(mktemp -d)
xvfb=""
tray=""
cleanup() {
    [ -n "$tray" ] && kill "$tray" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "SKIP: Xvfb could not start an X server"; exit 77; }
export DISPLAY=":$(head -n1 "$scratch/display")"

trayer --edge top --align right --widthtype request --height 24 --transparent false \
    >"$scratch/trayer.log" 2>&1 &
tray=$!
sleep 0.5
kill -0 "$tray" 2>/dev/null || { echo "SKIP: trayer did not start:"; cat "$scratch/trayer.log"; exit 77; }

# Under AddressSanitizer: the X keyboard library hands strndup a buffer that is not
# NUL-terminated, which the strict string check reports; nothing of ours is involved.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
QT_QPA_PLATFORM=xcb "$test"
